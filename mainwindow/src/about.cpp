// frmAbout: the about box.
#include "mainwindow/about.h"

#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QPlainTextEdit>
#include <QWidget>
#include <algorithm>
#include <ctime>

#include "mainwindow/help.h"
#include "mainwindow/startup.h"
#include "platform/canvas.h"

namespace mainwindow {

// The version box is built in two passes: the constructor creates the controls at fixed design
// positions, and the load handler fills in the texts, measures them and lays everything out again.
// Measuring needs the final captions and fonts, so it has to come last. Positions are in twips
// while Qt's font metrics are in pixels, which is why the layout converts between the two. A click
// on the link recolours it and hands the home page with a time query to the shell; OK unloads the
// box.
const char* const kMakerNotice =
    "本プログラムは重力式係船岸の安定計算を支援する設計計算プログラムです。\n"
    "計算結果は入力されたデータと設計条件に基づくものです。設計への適用に当たっては、"
    "技術者が入力データ、適用基準および結果の妥当性を確認して下さい。\n"
    "本プログラムの使用により生じた損害について、作成者は責任を負いかねます。";
const char* const kMakerContact[2] = {
    "Quorvin6 開発チーム", "お問い合わせ: 本プログラムの導入元の担当窓口へお願いします。"};

frmAbout::frmAbout(const std::filesystem::path& program_folder) : Form("frmAbout") {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  Resize(4950, 3855);
  const std::string icon = (program_folder / "pictures" / "icon.png").string();
  picIcon = std::make_unique<plat::qt::PictureBox>(*this, "picIcon");
  picIcon->Move(240, 120, 480, 480);
  picIcon->SetPicture(icon);
  Widget()->setWindowIcon(QIcon(QString::fromStdString(icon)));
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
  // A QWidget hands out its font for reading only, so a copy is underlined and then set back.
  QFont link = Text5->Widget()->font();
  link.setUnderline(true);
  Text5->Widget()->setFont(link);
  Text5->Widget()->setCursor(Qt::PointingHandCursor);
  Text5->Click = [this] { Text5_Click(); };
  cmdOK = std::make_unique<plat::qt::CommandButton>(*this, "cmdOK");
  cmdOK->Move(3600, 3240, 1080, 375);
  cmdOK->SetCaption("OK");
  // OK is also the cancel button: Enter and Esc both close the box.
  cmdOK->SetDefault(true);
  cmdOK->SetCancel(true);
  cmdOK->Click = [this] { cmdOk_Click(); };
  LoadEvent = [this] { Form_Load(); };
}

// The version text is taken from Program() when the box loads, not when it is constructed. It is
// empty if SYSVER.DAT gave none, and the label then shows its prefix alone. FitToText must follow
// the captions, since it measures them.
void frmAbout::Form_Load() {
  SetCaption(std::string(kProgramTitle) + "のﾊﾞｰｼﾞｮﾝ情報");
  lblVersion->SetCaption("ﾊﾞｰｼﾞｮﾝ " + Program().version_text);
  lblTitle(0).SetCaption(kProgramTitle);
  Text1->SetText(kMakerNotice);
  FitToText();
}

// Finds one inner width, the space between the two margins, that is wide enough for the title,
// version, contact and link rows, then stacks the rows with a running top and sizes the window
// around them. The box can grow past the design size but its inner width does not go below 4440.
void frmAbout::FitToText() {
  using plat::qt::PixelsToTwips;
  constexpr int kMargin = 240, kTextLeft = 1050, kGap = 90;
  auto text_width = [](plat::qt::Control& c, const std::string& text) {
    const QFontMetrics fm(c.Widget()->font());
    return PixelsToTwips(fm.horizontalAdvance(QString::fromStdString(text)) + 4);
  };
  auto line_height = [](plat::qt::Control& c, int at_least) {
    return std::max(at_least, PixelsToTwips(QFontMetrics(c.Widget()->font()).height() + 2));
  };

  plat::qt::Label& title = lblTitle(0);
  int inner = 4440;  // the design width within the margins
  // Title and version start at 1050, which is 810 inside the margin, so a title 4000 twips wide
  // needs an inner width of 4810 and widens the box.
  inner = std::max(inner, kTextLeft - kMargin + text_width(title, title.Caption()));
  inner = std::max(inner, kTextLeft - kMargin + text_width(*lblVersion, lblVersion->Caption()));
  for (int i = 0; i < 2; ++i)
    inner = std::max(inner, text_width(lblContact(i), lblContact(i).Caption()));
  // The link and the OK button share a row: the button's 1080 and a gap of 240 are added to the
  // link's width so that they cannot overlap.
  inner = std::max(inner, text_width(*Text5, Text5->Caption()) + 1080 + kMargin);

  int top = 120;
  const int title_height = line_height(title, 360);
  title.Move(kTextLeft, top, kMargin + inner - kTextLeft, title_height);
  top += title_height + 60;
  const int version_height = line_height(*lblVersion, 270);
  lblVersion->Move(kTextLeft, top, kMargin + inner - kTextLeft, version_height);
  // With the minimum heights this is exactly 900 (120 + 360 + 60 + 270 + 90); taller fonts push
  // the contact lines further down.
  top = std::max(900, top + version_height + kGap);
  for (int i = 0; i < 2; ++i) {
    const int h = line_height(lblContact(i), 270);
    lblContact(i).Move(kMargin, top, inner, h);
    top += h;
  }
  top += kGap;

  // The notice box takes the height of its wrapped text, so that it needs no scrolling.
  auto* edit = static_cast<QPlainTextEdit*>(Text1->Widget());
  const QFontMetrics fm(edit->font());
  const int frame = edit->frameWidth();
  const int margin = static_cast<int>(edit->document()->documentMargin() + 0.5);
  // The wrapping width must not exceed what the edit control itself offers, or the text would
  // break into more lines there than measured here. Hence frame and document margin are taken off
  // on both sides, with 2 pixels to spare.
  const int text_px = plat::qt::TwipsToPixels(inner) - 2 * frame - 2 * margin - 2;
  const QRect wrapped = fm.boundingRect(QRect(0, 0, text_px, 1 << 20), Qt::TextWordWrap,
                                        QString::fromStdString(Text1->Text()));
  // Rounds up to whole lines: a wrapped height of 50 with a font height of 16 gives (50 + 15) / 16
  // = 4 lines.
  const int lines = std::max(1, (wrapped.height() + fm.height() - 1) / fm.height());
  const int text_height =
      std::max(1290, PixelsToTwips(lines * fm.lineSpacing() + 2 * frame + 2 * margin + 4));
  Text1->Move(kMargin, top, inner, text_height);
  top += text_height + 120;

  const int link_height = line_height(*Text5, 270);
  Text5->Move(kMargin, top, text_width(*Text5, Text5->Caption()), link_height);
  cmdOK->Move(kMargin + inner - 1080, top, 1080, 375);
  top += std::max(link_height, 375) + kMargin;

  // The box has no menu or bars: its client area is the whole window inside the frame.
  const int frame_w = Width() - PixelsToTwips(Widget()->width());
  const int frame_h = Height() - PixelsToTwips(Widget()->height());
  // Only the frame is added to the height, because top already includes the bottom margin.
  Resize(inner + 2 * kMargin + frame_w, top + frame_h);
}

void frmAbout::cmdOk_Click() { Unload(); }

void frmAbout::Text5_Click() {
  Text5->SetForeColor(plat::MakeRgb(128, 0, 128));  // visited
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  OpenWithShell(std::string(kHomePage) + TimeStampQuery(local), kProgramTitle);
}

}  // namespace mainwindow
