// Toolbar button 14 (壁体の3次元表示): the 3-D scene export of the open design case.
#pragma once

namespace mainwindow {

class Form1;

// Sets Form1::OnScene3D, unless another part of the program has set it: the pages are
// stored into the model, the scene script is written into ThreeJs of the program folder
// and its page is handed to the shell (ShellOpenTarget).
void ConnectSceneExport(Form1& f);

}  // namespace mainwindow
