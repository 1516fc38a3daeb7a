// form1: controls, layout and event reactions of the trial-wedge window.

#include "wdg_dat/form1.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <system_error>

#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/process.h"
#include "platform/screen_module.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace wdg {
namespace {

constexpr const char* kTitle = "試行くさび";
constexpr const char* kRevuriStopped =
    "試行くさびの計算ができませんでした。入力データを確認してください。";
constexpr const char* kKsbFilter = "試行くさびファイル (*.ksb)|*.ksb";
constexpr const char* kKeepQuestion =
    "計算していない入力があります。\n次回の起動時に表示するよう、入力を保存しますか？";

// The condition boxes in the order of the first column, with caption and symbol.
struct BoxRow {
  int box;
  const char* caption;
  const char* symbol;
};
constexpr BoxRow kFirstColumn[] = {
    {kH, "土圧作用高(m)", "Ｈ"},          {kB, "壁体底面幅(m)", "Ｂ"},
    {kAlpha, "壁面傾斜角(°)", "α"},       {kDelta, "壁面摩擦角(°)", "δ"},
    {kPhi, "内部摩擦角(°)", "φ"},         {kGamma, "空中重量(kN/m³)", "γ"},
    {kGammaSub, "水中重量(kN/m³)", "γ’"}, {kGammaSat, "飽和重量(kN/m³)", "γt"},
    {kHw, "水位WL(m)", "Ｈｗ"},
};

// The result view's input values: lbl_ans index and symbol, in display order.
struct AnsRow {
  int index;
  const char* symbol;
};
constexpr AnsRow kAnsInputs[] = {{0, "Ｈ"}, {11, "Ｂ"}, {1, "α"},   {2, "δ"},    {3, "φ"},
                                 {4, "γ"},  {5, "γ’"},  {14, "γt"}, {6, "Ｈｗ"}, {10, "Kh"}};
constexpr AnsRow kAnsBars[] = {{7, " W"}, {8, " ω"}, {9, " Pa"}, {12, " Pah"}, {13, " Pav"}};

// A caption's width in twips in the font it is shown in.
int TextWidth(pq::Label& label, const char* text) {
  const QFontMetrics fm(label.Widget()->font());
  return pq::PixelsToTwips(fm.horizontalAdvance(QString::fromUtf8(text)) + 4);
}

void ShowMessage(const std::string& text, plat::Icon icon = plat::Icon::Exclamation) {
  plat::MsgBox(text, plat::Buttons::OK, icon, kTitle);
}

// What a child's exit code other than 0 and 1 tells the user (those two are the
// programs' own answers; anything else is a crash or a missing program).
std::string AbnormalEnd(const char* program, int code) {
  if (code == plat::kStartFailed)
    return plat::CFormat("%s を起動できません。プログラムフォルダを確認してください。", program);
  return plat::CFormat("%s が異常終了しました。(終了コード %d)", program, code);
}

}  // namespace

Form1::Form1() : Form1(Options{}) {}

Form1::Form1(Options options)
    : folder_(options.program_folder.empty() ? plat::ProgramFolder() : options.program_folder),
      lock_folder_(options.lock_folder.empty() ? folder_ : options.lock_folder) {
  BuildControls();
  ConnectEvents();
  stored_ = Fields();
}

void Form1::BuildControls() {
  form.SetCaption(kTitle);
  form.Resize(10260, 6660);

  img_gm.Move(300, 180, 3810, 4260);
  img_gm.SetBackColor(0xFFFFFF);

  fra_deruta.SetCaption("δ値");
  fra_deruta.Move(300, 4560, 3810, 900);
  opt_dlt.Load(0, fra_deruta).SetCaption("入力値");
  opt_dlt(0).Move(150, 240, 3500, 270);
  opt_dlt.Load(1, fra_deruta).SetCaption("換算地表面傾斜角を利用 δ＝β’");
  opt_dlt(1).Move(150, 540, 3500, 270);
  opt_dlt(0).SetValue(true);

  struct Btn {
    pq::CommandButton& b;
    const char* caption;
    int left;
  } buttons[] = {{Cmd_Open, "開く", 300},
                 {Cmd_Save, "保存", 1260},
                 {cmd_end, "終了", 2220},
                 {cmd_cal, "計算", 3180}};
  for (auto& b : buttons) {
    b.b.SetCaption(b.caption);
    b.b.Move(b.left, 5580, 930, 375);
  }
  // Enter in a box calculates; Esc ends the program, as 終了 (asking for what was not
  // calculated). The result view marks its own (ShowResultView).
  cmd_cal.SetDefault(true);
  cmd_end.SetCancel(true);

  fra_jkn.Move(4380, 240, 5595, 5835);
  fra_jkn.SetBorder(false);
  const WedgeFields start = DefaultFields();
  auto add_box = [&](int box, const char* caption, const char* symbol, int x, int y,
                     int caption_width) {
    pq::Label& c = lbl_jk.Load(box, fra_jkn);
    c.SetCaption(caption);
    c.Move(x, y + 30, caption_width, 240);
    pq::Label& s = lbl_kgo.Load(box, fra_jkn);
    s.SetCaption(symbol);
    s.Move(x + caption_width, y + 30, 450, 240);
    pq::TextBox& t = txt_jk.Load(box, fra_jkn);
    t.Move(x + caption_width + 450, y, 1000, 300);
    t.SetAlignment(pq::Align::Right);
    t.SetText(start.jk[box]);
  };
  for (int r = 0; r < 9; ++r) {
    const BoxRow& row = kFirstColumn[r];
    add_box(row.box, row.caption, row.symbol, 0, r * 330, 1500);
  }
  add_box(kKh, "設計水平震度", "Ｋh", 3000, 0, 1150);
  Fra_kh.SetCaption("地震時水位以下慣性力");
  Fra_kh.Move(3000, 360, 2595, 900);
  Opt_kh.Load(0, Fra_kh).SetCaption("設計水平震度使用");
  Opt_kh(0).Move(120, 240, 2400, 270);
  Opt_kh.Load(1, Fra_kh).SetCaption("見かけの水平震度使用");
  Opt_kh(1).Move(120, 540, 2400, 270);
  Opt_kh(0).SetValue(true);
  add_box(kPitch, "計算ピッチ(0.1～1.0°)", "", 3000, 1350, 1900);
  lbl_kgo(kPitch).SetVisible(false);
  txt_jk(kPitch).Move(4900, 1350, 695, 300);

  lbl_tk.SetCaption("地表面形状");
  lbl_tk.Move(0, 3030, 1500, 240);
  const char* heads[] = {"⊿X(m)", "⊿Y(m)", "ｑ(kN/m2)"};
  int jkn_width = 5595;
  for (int block = 0; block < 2; ++block) {
    const int x0 = block * 2800;
    for (int c = 0; c < 3; ++c) {
      pq::Label& h = lbl_tkh.Load(block * 3 + c, fra_jkn);
      h.SetCaption(heads[c]);
      h.SetAlignment(pq::Align::Center);
      // A head wider than its column in the font shown spreads evenly over both sides.
      const int w = std::max(800, TextWidth(h, heads[c]));
      const int left = x0 + 400 + c * 800 - (w - 800) / 2;
      h.Move(left, 3300, w, 240);
      jkn_width = std::max(jkn_width, left + w);
    }
    for (int r = 0; r < 10; ++r) {
      const int i = block * 10 + r;
      const int y = 3560 + r * 225;
      pq::Label& no = lbl_tkn.Load(i, fra_jkn);
      no.SetCaption(std::to_string(i + 1));
      no.SetAlignment(pq::Align::Right);
      no.Move(x0, y + 10, 350, 210);
      pq::ControlArray<pq::TextBox>* cols[] = {&txt_tkx, &txt_tky, &txt_tkj};
      const std::string* texts[] = {start.tkx, start.tky, start.tkj};
      for (int c = 0; c < 3; ++c) {
        pq::TextBox& t = cols[c]->Load(i, fra_jkn);
        t.Move(x0 + 400 + c * 800, y, 790, 225);
        t.SetAlignment(pq::Align::Right);
        t.SetText(texts[c][i]);
      }
    }
  }

  fra_jkn.Move(fra_jkn.Left(), fra_jkn.Top(), jkn_width, fra_jkn.Height());

  fra_ans.Move(60, 60, 8175, 5895);
  fra_ans.SetBorder(false);
  fra_ans.SetBackColor(0xF0F0F0);
  pic_ans.Move(180, 180, 5040, 4200);
  pic_ans.SetBackColor(0x000000);
  for (pq::Label* l : {&lbl_ckx, &lbl_cky}) {
    l->SetForeColor(0xFFFFFF);
    l->SetFont("ＭＳ ゴシック", 9);
  }
  lbl_ckx.Move(60, 30, 1500, 240);
  lbl_cky.Move(60, 270, 1500, 240);
  for (int r = 0; r < 10; ++r) {
    const AnsRow& row = kAnsInputs[r];
    pq::Label& s = lbl_ansk.Load(row.index, fra_ans);
    s.SetCaption(row.symbol);
    s.Move(5460, 180 + r * 310, 700, 290);
    pq::Label& v = lbl_ans.Load(row.index, fra_ans);
    v.SetAlignment(pq::Align::Right);
    v.SetBorder(true);
    v.Move(6200, 180 + r * 310, 1500, 290);
  }
  // The five result bars: a framed caption with its value inside, both centred on one
  // line so that they share a baseline, apart enough for every frame to show whole.
  for (int k = 0; k < 5; ++k) {
    const AnsRow& row = kAnsBars[k];
    const int top = 3330 + k * 500;
    pq::Label& c = lbl_ansk.Load(row.index, fra_ans);
    c.SetCaption(row.symbol);
    c.SetFont("ＭＳ Ｐゴシック", 12, true);
    c.Move(5460, top, 2600, 460);
    auto* caption = static_cast<QLabel*>(c.Widget());
    caption->setFrameStyle(QFrame::Box | QFrame::Plain);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pq::Label& v = lbl_ans.Load(row.index, fra_ans);
    v.SetFont("ＭＳ Ｐゴシック", 12, true);
    v.Move(6000, top, 2000, 460);
    static_cast<QLabel*>(v.Widget())->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  cmd_prn.SetCaption("帳票印刷");
  cmd_prn.Move(180, 4620, 1500, 400);
  cmd_ans.SetCaption("条件設定");
  cmd_ans.Move(1800, 4620, 1500, 400);
  fra_ans.SetVisible(false);
  // The result frame stands above every control of the input view it covers.
  fra_ans.Widget()->raise();
}

void Form1::ConnectEvents() {
  form.LoadEvent = [this] { form1_Load(); };
  form.QueryUnload = [this](bool& cancel, int mode) { form1_QueryUnload(cancel, mode); };
  cmd_cal.Click = [this] { cmd_cal_Click(); };
  cmd_ans.Click = [this] { cmd_ans_Click(); };
  Cmd_Open.Click = [this] { Cmd_Open_Click(); };
  Cmd_Save.Click = [this] { Cmd_Save_Click(); };
  cmd_prn.Click = [this] { cmd_prn_Click(); };
  cmd_end.Click = [this] { cmd_end_Click(); };
  for (int i : {0, 1}) opt_dlt(i).Click = [this, i] { opt_dlt_Click(i); };
  pic_ans.Paint = [this] { pic_ans_Paint(); };
  pic_ans.MouseMove = [this](int b, int s, double x, double y) { pic_ans_MouseMove(b, s, x, y); };
  img_gm.Paint = [this] { img_gm_Paint(); };
  for (int i = 0; i < kConditionBoxes; ++i) {
    txt_jk(i).GotFocus = [this, i] { txt_jk_GotFocus(i); };
    txt_jk(i).LostFocus = [this, i] { txt_jk_LostFocus(i); };
    txt_jk(i).Validate = [this, i](bool& cancel) { txt_jk_Validate(i, cancel); };
  }
  for (int i = 0; i < kGroundRows; ++i) {
    for (pq::TextBox* t : {&txt_tkx(i), &txt_tky(i), &txt_tkj(i)}) {
      t->GotFocus = [this, t] { txt_tk_GotFocus(*t); };
      t->LostFocus = [this, t] { txt_tk_LostFocus(*t); };
    }
  }
}

bool Form1::Start() {
  form.Show();
  return !end_now;
}

WedgeFields Form1::Fields() const {
  WedgeFields f;
  for (int i = 0; i < kConditionBoxes; ++i) f.jk[i] = txt_jk(i).Text();
  for (int i = 0; i < kGroundRows; ++i) {
    f.tkx[i] = txt_tkx(i).Text();
    f.tky[i] = txt_tky(i).Text();
    f.tkj[i] = txt_tkj(i).Text();
  }
  f.delta_option = opt_dlt(0).Value() ? 0 : 1;
  f.kh_option = Opt_kh(0).Value() ? 0 : 1;
  return f;
}

void Form1::ApplyFields(const WedgeFields& f) {
  for (int i = 0; i < kConditionBoxes; ++i) txt_jk(i).SetText(f.jk[i]);
  for (int i = 0; i < kGroundRows; ++i) {
    txt_tkx(i).SetText(f.tkx[i]);
    txt_tky(i).SetText(f.tky[i]);
    txt_tkj(i).SetText(f.tkj[i]);
  }
  // Selecting an option from code runs its Click reaction.
  opt_dlt(f.delta_option == 0 ? 0 : 1).SetValue(true);
  Opt_kh(f.kh_option == 0 ? 0 : 1).SetValue(true);
}

UserScale Form1::AnswerScale() const {
  return WedgeScale(vb::Val(txt_jk(kH).Text()), answer.y, pic_ans.ScaleWidth(),
                    pic_ans.ScaleHeight());
}

void Form1::MakeFolderCurrent() {
  std::error_code ec;
  std::filesystem::current_path(folder_, ec);
}

void Form1::ShowResultView(bool on) {
  fra_ans.SetVisible(on);
  fra_jkn.SetVisible(!on);
  // The controls of the input view under the result frame take no focus meanwhile.
  for (pq::Control* c : {static_cast<pq::Control*>(&img_gm), static_cast<pq::Control*>(&fra_deruta),
                         static_cast<pq::Control*>(&Cmd_Open), static_cast<pq::Control*>(&Cmd_Save),
                         static_cast<pq::Control*>(&cmd_end), static_cast<pq::Control*>(&cmd_cal)})
    c->SetVisible(!on);
  // Enter and Esc go to the buttons of the view shown.
  (on ? cmd_ans : cmd_cal).SetDefault(true);
  (on ? cmd_ans : cmd_end).SetCancel(true);
  if (on) pic_ans.Refresh();
}

// ---- event reactions -------------------------------------------------------------------

void Form1::form1_Load() {
  if (!lock_.Acquire("WDG_DAT", lock_folder_)) {
    plat::MsgBox("このアプリケーションは既に起動しています。", plat::Buttons::OK,
                 plat::Icon::Critical, "ロードエラー");
    end_now = true;
    form.Unload();
    return;
  }
  MakeFolderCurrent();
  form.Resize(10260, 6660);
  // Fixed single border without minimize and maximize boxes.
  QWidget* w = form.Widget();
  w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowCloseButtonHint);
  w->setFixedSize(w->size());
  form.CenterOnScreen();
  fra_ans.Move(60, 60, 8175, 5895);
  // The input of the last run; the first start has none and keeps the defaults.
  const std::filesystem::path last = folder_ / kInputFile;
  std::error_code ec;
  if (std::filesystem::exists(last, ec)) {
    WedgeFields f = Fields();
    std::string error;
    if (ReadWedgeFile(last, f, &error)) {
      ApplyFields(f);
    } else {
      ShowMessage("前回の入力 REVURI.DAT を読み込めません。初期値で始めます。\n" + error);
    }
  }
  stored_ = Fields();
  fra_ans.SetVisible(false);
}

bool Form1::RefuseFields(const WedgeFields& f) {
  const auto problem = CheckWedgeFields(f);
  if (!problem) return false;
  ShowMessage(problem->message);
  if (problem->box >= 0) {
    txt_jk(problem->box).SetFocus();
  } else {
    pq::ControlArray<pq::TextBox>* cols[] = {&txt_tkx, &txt_tky, &txt_tkj};
    (*cols[problem->col])(problem->row).SetFocus();
  }
  return true;
}

// Closing with input that was not calculated asks whether REVURI.DAT keeps it for the
// next start (what the program shows when it starts again); a value the window refuses
// is never stored.
void Form1::form1_QueryUnload(bool& cancel, int) {
  if (end_now) return;
  const WedgeFields f = Fields();
  if (SameInput(f, stored_)) return;
  const plat::Answer a = plat::MsgBox(kKeepQuestion, plat::Buttons::YesNoCancel,
                                      plat::Icon::Question, kTitle);
  if (a == plat::Answer::No) return;
  if (a != plat::Answer::Yes || RefuseFields(f)) {
    cancel = true;
    return;
  }
  if (!WriteWedgeFile(folder_ / kInputFile, f, BuildGroundProfile(f))) {
    ShowMessage("REVURI.DAT を書き込めません。", plat::Icon::Critical);
    cancel = true;
    return;
  }
  stored_ = f;
}

void Form1::cmd_cal_Click() {
  MakeFolderCurrent();
  const WedgeFields f = Fields();
  // Nothing is written or run on a value that cannot be used.
  if (RefuseFields(f)) return;
  const std::filesystem::path input = folder_ / kInputFile;
  // REVURI reads its input from REVURI.DAT; a run that gives no answer puts back what the
  // file held, so that it keeps the input of the last run that did.
  const std::optional<std::string> before = plat::ReadFileBytes(input);
  const GroundProfile built = BuildGroundProfile(f);
  if (!WriteWedgeFile(input, f, built)) {
    ShowMessage("REVURI.DAT を書き込めません。", plat::Icon::Critical);
    return;
  }
  auto put_back = [&] {
    if (before) {
      plat::TextWriter w;
      if (w.Open(input, plat::TextWriter::Mode::Atomic) && w.WriteRaw(*before) && w.Commit()) return;
      ShowMessage("REVURI.DAT を元に戻せません。", plat::Icon::Critical);
    } else {
      std::error_code ec;
      plat::RemoveFile(input, ec);
    }
  };
  plat::ClearScreenModuleReport(folder_);
  const int code = pq::RunAndWaitDisabled(form.Widget(), folder_ / kCalculator, {}, folder_);
  if (code != 0) put_back();
  // Without its screen module REVURI said everything on its console: the module and what
  // REVURI said are the message, not the input.
  if (const auto report = plat::TakeScreenModuleReport(folder_)) {
    ShowMessage(plat::ScreenModuleReportText(*report), plat::Icon::Critical);
    if (code == 1) {
      form.Activate();
      return;
    }
  }
  if (code == 1) {
    // REVURI has no window: its own message went to its console, so the window says
    // that the run stopped.
    ShowMessage(kRevuriStopped);
    form.Activate();
    return;
  }
  if (code != 0) {
    std::string text = AbnormalEnd(kCalculator, code);
    const std::string lost = plat::ScreenModuleReportLostText(folder_, code);
    if (!lost.empty()) text += "\r\n\r\n" + lost;
    ShowMessage(text, plat::Icon::Critical);
    return;
  }
  const auto a = ReadWedgeAnswer(folder_);
  if (!a) {
    put_back();
    ShowMessage("計算結果 REVURI.ANS を読み込めません。", plat::Icon::Critical);
    return;
  }
  profile = built;
  stored_ = f;
  answer = *a;
  const ResultTexts t = BuildResultTexts(f, answer);
  for (int i : lbl_ans.Indices()) lbl_ans(i).SetCaption(t.ans[i]);
  ShowResultView(true);
}

void Form1::cmd_ans_Click() { ShowResultView(false); }

void Form1::Cmd_Open_Click() {
  dlg1.Filter = kKsbFilter;
  dlg1.InitDir = folder_.string();
  dlg1.FileName.clear();
  dlg1.FileMustExist = true;
  dlg1.OverwritePrompt = false;
  dlg1.HideReadOnly = true;
  if (!dlg1.ShowOpen()) return;
  // A damaged file changes nothing in the window.
  WedgeFields f = Fields();
  std::string error;
  if (ReadWedgeFile(dlg1.FileName, f, &error)) {
    ApplyFields(f);
  } else {
    ShowMessage("試行くさびファイルを読み込めません。\n" + dlg1.FileTitle() + "\n" + error);
  }
}

void Form1::Cmd_Save_Click() {
  dlg1.Filter = kKsbFilter;
  dlg1.InitDir = folder_.string();
  dlg1.FileName.clear();
  dlg1.FileMustExist = false;
  dlg1.OverwritePrompt = true;
  if (!dlg1.ShowSave()) return;
  // The profile last built: Save does not rebuild it.
  if (!WriteWedgeFile(dlg1.FileName, Fields(), profile))
    ShowMessage("試行くさびファイルを保存できません。\n" + dlg1.FileName, plat::Icon::Critical);
}

void Form1::cmd_prn_Click() {
  MakeFolderCurrent();
  const int code =
      pq::RunAndWaitDisabled(form.Widget(), folder_ / kViewer, {kViewerArgument}, folder_);
  if (code == 1) form.Activate();
  if (code != 0 && code != 1) ShowMessage(AbnormalEnd(kViewer, code), plat::Icon::Critical);
}

void Form1::cmd_end_Click() { form.Unload(); }

void Form1::opt_dlt_Click(int index) {
  const bool entered = index == 0;
  txt_jk(kAlpha).SetVisible(entered);
  txt_jk(kDelta).SetVisible(entered);
  lbl_ans(1).SetVisible(entered);
  diagram_image = entered ? 1 : 2;
  img_gm.Refresh();
}

void Form1::pic_ans_Paint() {
  plat::Canvas& c = pic_ans.Canvas();
  PaintWedge(c, AnswerScale(), profile, answer, vb::Val(txt_jk(kH).Text()),
             vb::Val(txt_jk(kHw).Text()));
}

void Form1::pic_ans_MouseMove(int, int, double x, double y) {
  const UserScale s = AnswerScale();
  lbl_ckx.SetCaption(CursorText("X", s.FromTwipsX(x)));
  lbl_cky.SetCaption(CursorText("Y", s.FromTwipsY(y)));
}

// The diagram of the wall and the wedge with the symbols of the boxes: image 1 with the
// wall friction angle as entered, image 2 with delta = beta'.
void Form1::img_gm_Paint() {
  plat::Canvas& c = img_gm.Canvas();
  c.SetDrawWidth(1);
  c.SetForeColor(plat::QBColor(8));
  c.SetFillColor(plat::QBColor(7));
  c.Polygon({{500, 900}, {1200, 900}, {1350, 3500}, {500, 3500}}, true);  // wall
  c.SetForeColor(plat::QBColor(0));
  c.Line(1200, 900, 1900, 500);  // first ground row
  c.Line(1900, 500, 3700, 500);
  c.Line(200, 3500, 3700, 3500);
  c.SetForeColor(plat::QBColor(12));
  c.Line(1350, 3500, 3000, 500);  // failure plane
  c.SetForeColor(plat::QBColor(9));
  c.Line(200, 2400, 3700, 2400);  // water level
  c.SetForeColor(plat::QBColor(0));
  auto text = [&c](double x, double y, const char* t) {
    c.SetCurrentX(x);
    c.SetCurrentY(y);
    c.Print(t);
  };
  text(2500, 3150, "ω");
  text(200, 2000, "Ｈ");
  text(200, 2900, "Ｈｗ");
  text(2300, 250, "ｑ");
  text(2650, 1800, "φ");
  text(200, 3650, "Ｂ");
  if (diagram_image == 1) {
    text(1350, 1500, "α");
    text(1450, 2700, "δ");
    text(1450, 3000, "Pa");
  } else {
    c.SetDrawStyle(plat::DrawStyle::Dot);
    c.Line(1200, 900, 2600, 500);  // the converted ground line
    c.SetDrawStyle(plat::DrawStyle::Solid);
    text(1500, 1000, "β’");
    text(1450, 2700, "δ＝β’");
    text(1450, 3000, "Pa");
  }
}

void Form1::txt_jk_GotFocus(int index) { txt_jk(index).SelectAll(); }

void Form1::txt_jk_LostFocus(int index) {
  txt_jk(index).SetText(FormatBox(index, txt_jk(index).Text()));
}

void Form1::txt_jk_Validate(int index, bool& cancel) {
  if (index != kPitch || PitchAccepted(txt_jk(index).Text())) return;
  plat::MsgBox(kPitchMessage, plat::Buttons::OK, plat::Icon::None, kTitle);
  cancel = true;
}

void Form1::txt_tk_GotFocus(pq::TextBox& box) { box.SelectAll(); }

void Form1::txt_tk_LostFocus(pq::TextBox& box) { box.SetText(FormatValue(box.Text())); }

}  // namespace wdg
