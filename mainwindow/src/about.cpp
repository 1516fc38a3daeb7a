// frmAbout: the about box.
#include "mainwindow/about.h"

#include <QCursor>
#include <QFont>
#include <QWidget>
#include <ctime>

#include "mainwindow/help.h"
#include "mainwindow/startup.h"
#include "platform/canvas.h"

namespace mainwindow {

const char* const kMakerNotice =
    "本プログラムは重力式係船岸の安定計算を支援する設計計算プログラムです。\n"
    "計算結果は入力されたデータと設計条件に基づくものです。設計への適用に当たっては、"
    "技術者が入力データ、適用基準および結果の妥当性を確認して下さい。\n"
    "本プログラムの使用により生じた損害について、作成者は責任を負いかねます。";
const char* const kMakerContact[2] = {
    "Quorvin6 開発チーム", "お問い合わせ: 本プログラムの導入元の担当窓口へお願いします。"};

frmAbout::frmAbout() : Form("frmAbout") {
  Resize(4950, 3855);
  plat::qt::Label& title = lblTitle.Load(0, *this);
  title.Move(1050, 120, 3600, 360);
  title.SetFont("ＭＳ Ｐゴシック", 12, true);
  lblVersion = std::make_unique<plat::qt::Label>(*this, "lblVersion");
  lblVersion->Move(1050, 540, 3600, 270);
  for (int i = 0; i < 2; ++i) {
    plat::qt::Label& l = lblContact.Load(i, *this);
    l.Move(240, 900 + i * 270, 4440, 270);
    l.SetCaption(kMakerContact[i]);
  }
  Text1 = std::make_unique<plat::qt::TextBox>(*this, "Text1", -1, true);
  Text1->Move(240, 1500, 4440, 1290);
  Text1->SetLocked(true);
  Text5 = std::make_unique<plat::qt::Label>(*this, "Text5");
  Text5->Move(240, 2910, 3000, 270);
  Text5->SetCaption(kHomePage);
  Text5->SetForeColor(plat::MakeRgb(0, 0, 255));
  QFont link = Text5->Widget()->font();
  link.setUnderline(true);
  Text5->Widget()->setFont(link);
  Text5->Widget()->setCursor(Qt::PointingHandCursor);
  Text5->Click = [this] { Text5_Click(); };
  cmdOK = std::make_unique<plat::qt::CommandButton>(*this, "cmdOK");
  cmdOK->Move(3600, 3240, 1080, 375);
  cmdOK->SetCaption("OK");
  cmdOK->SetDefault(true);
  cmdOK->Click = [this] { cmdOk_Click(); };
  // OK is also the cancel button: Enter and Esc both close the box.
  KeyPress = [this](int key) {
    if (key == 13 || key == 27) cmdOk_Click();
  };
  LoadEvent = [this] { Form_Load(); };
}

void frmAbout::Form_Load() {
  SetCaption(std::string(kProgramTitle) + "のﾊﾞｰｼﾞｮﾝ情報");
  lblVersion->SetCaption("ﾊﾞｰｼﾞｮﾝ " + Program().version_text);
  lblTitle(0).SetCaption(kProgramTitle);
  Text1->SetText(kMakerNotice);
}

void frmAbout::cmdOk_Click() { Unload(); }

void frmAbout::Text5_Click() {
  Text5->SetForeColor(plat::MakeRgb(128, 0, 128));  // visited
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  ShellOpenTarget(std::string(kHomePage) + TimeStampQuery(local));
}

}  // namespace mainwindow
