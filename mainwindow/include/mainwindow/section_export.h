// ファイル > ブロック構成点の取り出し: the section plot, its DXF by Carvex, then the 3-D
// drawing CSV files, closed by one box.
#pragma once

namespace mainwindow {

class Form1;

// MakeBlkXY: the whole section export on the model as it stands (the input pages are not
// stored first, the model is not changed).
void MakeBlkXY(Form1& f);

// ConnectSectionExport: registers MakeBlkXY as the hook of the menu item.
void ConnectSectionExport();

}  // namespace mainwindow
