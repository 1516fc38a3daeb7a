// FrmFU: the floating-stability window. The handlers call the plain rules of
// checks_floating/dialog_logic.h and the calculations; the window holds no calculation.
#include "checks_floating_forms/frm_fu.h"

#include <ctime>
#include <filesystem>

#include "checks_floating/dialog_logic.h"
#include "checks_floating/eccentric.h"
#include "checks_floating/side_files.h"
#include "checks_floating/symmetric.h"
#include "mainwindow/life_cycle.h"
#include "platform/canvas.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace floating {

namespace {

// The boxes are 300 high, so this step leaves 30 between neighbours.
constexpr int kBoxRow = 330;
// The index is shared with the result labels and the value arrays: 0 to 5 fill the left column and
// 6 to 11 the right. kJudgedRow, the hidden thickness labels and the Gx and Cx colouring all rely
// on these positions, so a reordering has to reach them too.
const char* const kValueNames[12] = {"ＧＭ", "0.05ｄ", "きっ水", "Gx", "Gy", "Cx", "Cy",
                                     "バラスト材厚さ", "安定材１厚さ", "安定材２厚さ", "乾舷",
                                     "据付余裕高"};
// The rows of the result frame that carry a judgement: GM, freeboard, installation margin.
constexpr int kJudgedRow[3] = {0, 10, 11};

void Say(const std::string& text, plat::Icon icon = plat::Icon::Exclamation) {
  plat::MsgBox(text, plat::Buttons::OK, icon, model::kApplicationTitle);
}

}  // namespace

// Builds the controls and wires their handlers; the values follow in Form_Load, through LoadEvent.
// The model and the case are kept as references, so both must outlive the window.
FrmFU::FrmFU(model::DesignModel& m, FloatingCase& fc) : Form("FrmFU"), m_(m), fc_(fc) {
  using namespace plat::qt;
  SetCaption("ケーソン浮遊時安定計算");
  Resize(11700, 7950);
  // Inputs.
  Frame& in = Frame1.Load(0, *this);
  in.Move(120, 60, 5520, 7080);
  in.SetCaption("入力条件");
  for (int i = 0; i < kInputBoxes; ++i) {
    Label& l = Lbl_Inp.Load(i, in);
    l.Move(120, 300 + kBoxRow * i + 30, 2900, 270);
    l.SetCaption(FloatingBoxLabel(i));
    TextBox& t = Txt_Inp.Load(i, in);
    t.Move(3060, 300 + kBoxRow * i, 2280, 300);
    if (!IsNameBox(i)) t.SetAlignment(Align::Right);
    t.GotFocus = [&t] { t.SelectAll(); };
    // The handler runs long after the loop has ended, so i is captured by value, while the box is
    // captured by reference and must stay where Txt_Inp holds it.
    t.LostFocus = [&t, i] { t.SetText(ReformatFloatingBox(i, t.Text())); };
  }
  // Caisson selector.
  Frame& sel = Frame1.Load(1, *this);
  sel.Move(5760, 60, 5760, 780);
  sel.SetCaption("対象ケーソン");
  Label1 = std::make_unique<Label>(sel, "Label1");
  Label1->Move(120, 330, 480, 300);
  Label2 = std::make_unique<Label>(sel, "Label2");
  Label2->Move(600, 330, 2880, 300);
  Label3 = std::make_unique<Label>(sel, "Label3");
  Label3->Move(3480, 330, 900, 300);
  for (int k = 0; k < 2; ++k) {
    CommandButton& b = cmdFU.Load(k, sel);
    b.Move(4440 + 600 * k, 270, 540, 390);
    b.SetCaption(k == 0 ? "<" : ">");
    b.Click = [this, k] { cmdFU_Click(k); };
  }
  // Mat option.
  Frame& mat = Frame1.Load(2, *this);
  mat.Move(5760, 900, 5760, 900);
  mat.SetCaption("きっ水/浮力計算時");
  for (int k = 0; k < 2; ++k) {
    OptionButton& o = Opt_Mat.Load(k, mat);
    o.Move(240, 270 + 300 * k, 5000, 270);
    o.SetCaption(k == 0 ? "フーチング部のマット厚を考慮しない" : "フーチング部のマット厚を考慮する");
  }
  Opt_Mat(0).SetValue(true);
  Check1 = std::make_unique<CheckBox>(*this, "Check1");
  Check1->Move(5880, 1900, 2640, 300);
  Check1->SetCaption("海水注入による検討");
  for (int k = 0; k < 2; ++k) {
    Label& n = Lbl_Note.Load(k, *this);
    n.Move(8580, 1870 + 240 * k, 2900, 240);
    n.SetCaption(k == 0 ? "※ 単重=10.1として下さい" : "※ 安定材２は無効");
    n.SetForeColor(plat::QBColor(12));
  }
  // Results as the caption says: each value in two rows, the upper before and the lower
  // after adding stabiliser, its judgement beside it; six values a column, two columns.
  Frame& res = Frame1.Load(3, *this);
  res.Move(5760, 2400, 5760, 4440);
  res.SetCaption("計算結果   上段：投入前  下段：投入後");
  constexpr int kGroupWidth = 2820, kNameWidth = 1260, kValueWidth = 900, kJudgeWidth = 600;
  constexpr int kFirstRow = 570, kPairStep = 600, kRowHeight = 270;
  // Value i goes to column i / 6 and row i % 6. Item 10, for example, starts at 120 + 2820 = 2940
  // from the left and at 570 + 4 * 600 = 2970 from the top.
  auto left = [](int i) { return 120 + kGroupWidth * (i / 6); };
  auto upper = [](int i) { return kFirstRow + kPairStep * (i % 6); };
  for (int g = 0; g < 2; ++g) {
    Label& h = Lbl_Head.Load(g, res);
    h.Move(120 + kGroupWidth * g + kNameWidth + kValueWidth, 270, kJudgeWidth, kRowHeight);
    h.SetCaption("判定");
    h.SetAlignment(Align::Center);
  }
  for (int i = 0; i < 12; ++i) {
    Label& n = Lbl_KekName.Load(i, res);
    // Half a row down puts the name midway beside its upper and lower value.
    n.Move(left(i), upper(i) + kRowHeight / 2, kNameWidth, kRowHeight);
    n.SetCaption(kValueNames[i]);
    Label& u = Lbl_KekOrg.Load(i, res);
    u.Move(left(i) + kNameWidth, upper(i), kValueWidth, kRowHeight);
    u.SetAlignment(Align::Right);
    Label& l = Lbl_Kek.Load(i, res);
    l.Move(left(i) + kNameWidth, upper(i) + kRowHeight, kValueWidth, kRowHeight);
    l.SetAlignment(Align::Right);
    if (i >= 7 && i <= 9) u.SetVisible(false);  // no thicknesses before filling
  }
  for (int k = 0; k < 3; ++k) {
    const int i = kJudgedRow[k];
    Label& u = Lbl_HanOrg.Load(k, res);
    u.Move(left(i) + kNameWidth + kValueWidth, upper(i), kJudgeWidth, kRowHeight);
    u.SetAlignment(Align::Center);
    Label& l = Lbl_Han.Load(k, res);
    l.Move(left(i) + kNameWidth + kValueWidth, upper(i) + kRowHeight, kJudgeWidth, kRowHeight);
    l.SetAlignment(Align::Center);
  }
  // Where the fills of the last run went, as the page says it.
  Lbl_Fill = std::make_unique<Label>(res, "Lbl_Fill");
  Lbl_Fill->Move(120, 4140, 5520, 240);
  Command1 = std::make_unique<CommandButton>(*this, "Command1");
  Command1->Move(6960, 6900, 1920, 495);
  Command1->SetCaption("計   算");
  Command1->SetDefault(true);  // Enter in a box calculates
  Command1->Click = [this] { Command1_Click(); };
  Command2 = std::make_unique<CommandButton>(*this, "Command2");
  Command2->Move(9240, 6900, 1920, 495);
  Command2->SetCaption("戻   る");
  Command2->Click = [this] { Command2_Click(); };
  LoadEvent = [this] { Form_Load(); };
}

void FrmFU::Form_Load() {
  caissonSlots = ListCaissons(m_);
  // Kept parallel to caissonSlots: entry k describes the caisson in caissonSlots[k]. Rebuilding
  // the list also drops the flags that Command1_Click has raised.
  asymmetricFlags.clear();
  for (int16_t s : caissonSlots) asymmetricFlags.push_back(IsAsymmetricCaisson(m_, s) ? 1 : 0);
  for (int i = 0; i < 12; ++i) {
    Lbl_KekOrg(i).SetCaption("");
    Lbl_Kek(i).SetCaption("");
  }
  for (int k = 0; k < 3; ++k) {
    Lbl_HanOrg(k).SetCaption("");
    Lbl_Han(k).SetCaption("");
  }
  // The defaults come first, so that an untitled model, for which no file is read, still has texts
  // for its boxes.
  FloatingSideInputs in = DefaultFloatingSideInputs();
  bool stored = false;
  if (!mainwindow::IsUntitled(m_)) {
    const auto path = FloatingInputsPath(m_, false);
    const SideFileStatus st = ReadFloatingInputs(path, in);
    if (st == SideFileStatus::Damaged) Say(DamagedFloatingInputsMessage(path));
    stored = st == SideFileStatus::Read;
  }
  const FloatingBoxTexts texts = FloatingBoxTextsOf(in);
  for (int i = 0; i < kInputBoxes; ++i) Txt_Inp(i).SetText(texts[static_cast<std::size_t>(i)]);
  // Only inputs that were really read move the mat option and the check box; otherwise both keep
  // their present state, which after the constructor is the first option.
  if (stored) {
    Opt_Mat(in.matOption != 0 ? 1 : 0).SetValue(true);
    Check1->SetValue(in.seaWater == 1 ? 1 : 0);
  }
  // The lists are filled by now, as ShowCaissonSelector needs: it indexes both of them with
  // currentCaisson.
  currentCaisson = 0;
  ShowCaissonSelector();
}

// To be called after each change of currentCaisson. With an empty list there is no slot to index,
// so the letter and the name are left alone.
void FrmFU::ShowCaissonSelector() {
  const int n = static_cast<int>(caissonSlots.size());
  if (n > 0) {
    const int slot = caissonSlots[static_cast<std::size_t>(currentCaisson)];
    std::string letter = "   ";
    // Slot 0 shows as A and slot 2 as C, in the middle of the three blanks.
    letter[1] = static_cast<char>('A' + slot);
    Label1->SetCaption(letter);
    Label2->SetCaption(m_.Blocks[static_cast<std::size_t>(slot)].Caisson.Name);
    // Light red marks a caisson flagged for the eccentric calculation, light blue the others.
    Label2->SetForeColor(plat::QBColor(asymmetricFlags[static_cast<std::size_t>(currentCaisson)] ? 12 : 9));
  }
  std::string place = " ";
  place += vb::Format(currentCaisson + 1, "0");
  place += "/";
  place += vb::Format(n, "0");
  place += " ";
  Label3->SetCaption(place);
  for (int k = 0; k < 2; ++k) cmdFU(k).SetVisible(n > 1);
}

void FrmFU::cmdFU_Click(int index) {
  const int n = static_cast<int>(caissonSlots.size());
  if (n == 0) return;
  // Both directions wrap round. Adding n first keeps the left side of % from going negative: from
  // 0 of 3, going back gives (0 + 3 - 1) % 3 = 2.
  currentCaisson = index == 0 ? (currentCaisson + n - 1) % n : (currentCaisson + 1) % n;
  ShowCaissonSelector();
}

void FrmFU::Command2_Click() { Unload(); }

// Used for the half of the frame that a run has no values for. The judgements go back to black, so
// that no verdict colour of an earlier run stays on the dashes.
void FrmFU::ShowDashes(bool upper) {
  for (int i = 0; i < 12; ++i) (upper ? Lbl_KekOrg : Lbl_Kek)(i).SetCaption("----");
  for (int k = 0; k < 3; ++k) {
    plat::qt::Label& j = (upper ? Lbl_HanOrg : Lbl_Han)(k);
    j.SetCaption("----");
    j.SetForeColor(plat::QBColor(0));
  }
}

// Places what FloatingResultRowOf returns; the texts, verdicts and colours are decided there.
// upper picks the labels for the values before adding stabiliser.
void FrmFU::ShowFloatingResults(const FloatingOutputs& values, bool upper, const FloatingInputs& in,
                                bool colourGxCx) {
  const FloatingResultRow row = FloatingResultRowOf(values, in, colourGxCx);
  auto& labels = upper ? Lbl_KekOrg : Lbl_Kek;
  auto& verdicts = upper ? Lbl_HanOrg : Lbl_Han;
  for (int i = 0; i < 12; ++i) labels(i).SetCaption(row.values[static_cast<std::size_t>(i)]);
  for (int k = 0; k < 3; ++k) {
    verdicts(k).SetCaption(row.verdicts[static_cast<std::size_t>(k)]);
    verdicts(k).SetForeColor(plat::QBColor(row.verdictColours[static_cast<std::size_t>(k)]));
  }
  // A negative colour means that Gx and Cx, items 3 and 5 of kValueNames, keep the colour they
  // have.
  if (row.gxCxColour >= 0) {
    labels(3).SetForeColor(plat::QBColor(row.gxCxColour));
    labels(5).SetForeColor(plat::QBColor(row.gxCxColour));
  }
}

// Whatever can be refused from the inputs is refused before the page is opened, so a rejected box
// or caisson leaves the files as they were. After that come the calculation, the display and last
// the side files, which store what this run used.
void FrmFU::Command1_Click() {
  if (caissonSlots.empty()) return;
  const auto cur = static_cast<std::size_t>(currentCaisson);
  const int slot = caissonSlots[cur];
  // 1-2. The boxes: nothing runs on a box that cannot be used.
  FloatingBoxTexts texts;
  for (int i = 0; i < kInputBoxes; ++i) texts[static_cast<std::size_t>(i)] = Txt_Inp(i).Text();
  const int16_t matOption = Opt_Mat(0).Value() ? 0 : 1;
  const int16_t seaWater = Check1->Value() == 1 ? 1 : 0;
  if (const auto problem = CheckFloatingBoxes(texts, FloatingLimitsOf(m_, slot), seaWater)) {
    Say(problem->message);
    Txt_Inp(problem->box).SetFocus();
    return;
  }
  // Converted only after CheckFloatingBoxes has found no problem, so the texts are known to be
  // usable here.
  const FloatingSideInputs side = ReadFloatingBoxes(texts, matOption, seaWater);
  // 3. An off-centre load sends the caisson to the eccentric calculation from now on.
  if (!asymmetricFlags[cur] && LoadIsOffCentre(m_, slot, side.inputs)) asymmetricFlags[cur] = 1;
  // This method only raises the flag and never lowers it. Once an off-centre load has been seen,
  // the caisson stays with the eccentric calculation until Form_Load rebuilds the flags, even if
  // the load is centred again.
  const bool eccentric = asymmetricFlags[cur] != 0;
  if (const std::string why = CheckFloatingCaisson(m_, slot, seaWater, !eccentric); !why.empty()) {
    Say(why);
    return;
  }
  // From here on, each way out has to set the pointer back to 0, or the hourglass stays on the
  // window.
  SetMousePointer(11);
  // 4. The page, kept only when the calculation ran.
  const std::string name = FloatingPageName(m_, currentCaisson);
  const std::filesystem::path pagePath = std::filesystem::path(m_.ProgramFolder) / name;
  // The calculation is handed this writer for its own lines, so the page must be open and carry
  // its head before the run starts.
  plat::TextWriter page;
  if (!page.Open(pagePath, plat::TextWriter::Mode::AtomicNoSync)) {
    SetMousePointer(0);
    Say("帳票ファイル " + name + " を作成できません。");
    return;
  }
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  // The year is counted from 1900 and the month from 0, hence the two additions in the head below.
  localtime_r(&now, &t);
  for (const std::string& l :
       FloatingPageHead(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec))
    page.WriteLine(l);
  // 5. The calculation.
  FloatingOutputs before{}, after{};
  // Only the symmetric calculation receives before; after an eccentric run it still holds the
  // zeros it was created with.
  FloatingRun run = eccentric ? CalcFloatingEccentric(m_, fc_, slot, page, side.inputs, side.names,
                                                      after, matOption, seaWater)
                              : CalcFloatingSymmetric(m_, fc_, slot, page, side.inputs, side.names,
                                                      after, before, matOption, seaWater);
  // Leaving here discards the page and touches neither the result labels nor the side files, so
  // the window goes on showing the previous run.
  if (run.status == -1) {
    page.Abandon();
    SetMousePointer(0);
    Say(run.message);
    return;
  }
  // A failed commit does not end the run: the results are still shown and the side files written,
  // but FloatingReportMade is not set.
  const bool pageWritten = page.Commit();
  if (!run.message.empty()) Say(run.message);
  if (!pageWritten) Say("帳票ファイル " + name + " を作成できません。");
  Lbl_Fill->SetCaption(FloatingFillNote(fc_, eccentric));
  // 6. The rows by status.
  if (run.status == 0) {
    // Status 0 has values before adding stabiliser only, so the lower half is dashed; status 1
    // fills both halves.
    ShowDashes(false);
    ShowFloatingResults(before, true, side.inputs, false);
  } else if (run.status == 1) {
    ShowFloatingResults(before, true, side.inputs, false);
    ShowFloatingResults(after, false, side.inputs, false);
  } else {
    // Any other status has only the values after adding stabiliser, and this is the one place that
    // asks for the Gx and Cx colouring.
    ShowDashes(true);
    ShowFloatingResults(after, false, side.inputs, true);
  }
  // 7-8. The flag and the side files.
  if (pageWritten) m_.FloatingReportMade = -1;
  const bool untitled = mainwindow::IsUntitled(m_);
  // Item 2 is the draft in the order of kValueNames. It is taken from the values the window shows:
  // before for status 0, after otherwise.
  const double draft = run.status == 0 ? before[2] : after[2];
  const auto kfu = FloatingResultPath(m_, untitled);
  // Form_Load builds its path with the same function, so the inputs of a model that has a name are
  // found again at the next load.
  const auto kfd = FloatingInputsPath(m_, untitled);
  SetMousePointer(0);
  // The two files are written independently: if this one fails, the user is told and the inputs
  // are still saved.
  if (!WriteFloatingResultFile(kfu, draft, side.inputs[6], side.inputs[7]))
    Say("ファイル " + kfu.string() + " を書き込めません。");
  if (!WriteFloatingInputs(kfd, side)) Say("ファイル " + kfd.string() + " を書き込めません。");
}

}  // namespace floating
