// The trial-wedge input file and the ground profile, the answer file and the texts of
// the window.

#include "wdg_dat/wedge_file.h"

#include <cmath>

#include "platform/cp932.h"
#include "platform/items.h"
#include "platform/number_box.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace wdg {
namespace {

// Values read from a file pass through this format into the box texts, so digits past the third
// decimal are gone after loading. The pitch has its own one-decimal format.
constexpr const char* kValueFormat = "###0.000";
constexpr const char* kPitchFormat = "###0.0";

// The order of the values on lines 2 to 14 of the file (-1: the delta option, -2: the
// seismic option).
constexpr int kFileOrderV2[] = {kH,        kB,  kAlpha, kDelta,    -1, kPhi,  kGamma,
                                kGammaSub, kHw, kKh,    kGammaSat, -2, kPitch};

// Val gives 0 for text without a leading number. Where such text has to be told from a real 0, the
// checks use plat::BoxNumber instead.
double Num(const std::string& text) { return vb::Val(text); }

}  // namespace

// The two options are not set here and keep what WedgeFields gives them. The sample ground rises
// 2.5 over 3 m, then runs level for 20 m under a load of 10.
WedgeFields DefaultFields() {
  WedgeFields f;
  f.jk[kH] = "5.000";
  f.jk[kB] = "2.000";
  f.jk[kAlpha] = "0.000";
  f.jk[kDelta] = "15.000";
  f.jk[kPhi] = "35.000";
  f.jk[kGamma] = "18.000";
  f.jk[kGammaSub] = "10.000";
  f.jk[kGammaSat] = "20.000";
  f.jk[kHw] = "0.000";
  f.jk[kKh] = "0.000";
  f.jk[kPitch] = "1.0";
  for (int i = 0; i < kGroundRows; ++i) f.tkx[i] = f.tky[i] = f.tkj[i] = "0.000";
  f.tkx[0] = "3.000", f.tky[0] = "2.500", f.tkj[0] = "0.000";
  f.tkx[1] = "20.000", f.tky[1] = "0.000", f.tkj[1] = "10.000";
  return f;
}

// Point 0 is the wall foot, point 1 the start of the ground, and each used row adds the end point
// of its stretch. Point 1 is not assigned here, so the running sums rest on the initial values in
// GroundProfile. The default rows give x = 3, 23 and then 1023 for points 2 to 4.
GroundProfile BuildGroundProfile(const WedgeFields& f) {
  GroundProfile p;
  int n = 0;
  for (int i = 0; i < kGroundRows; ++i) {
    const double dx = Num(f.tkx[i]);
    const double dy = Num(f.tky[i]);
    // A row with only a load counts as empty too. Rows (3, 2.5), (0, 0), (20, 0) give n = 2.
    if (dx == 0 && dy == 0) continue;  // an empty row leaves no gap
    p.x[n + 2] = p.x[n + 1] + dx;
    p.y[n + 2] = p.y[n + 1] + dy;
    // The load stands at the end point of its stretch: q[k] belongs to the ground between points
    // k-1 and k.
    p.q[n + 2] = dx == 0 ? 0 : Num(f.tkj[i]);  // a vertical row carries no load
    ++n;
  }
  // With delta taken as beta' the wall back counts as vertical.
  const double alpha = f.delta_option == 1 ? 0 : Num(f.jk[kAlpha]);
  const double H = Num(f.jk[kH]);
  // The foot lies H below the ground start, shifted by the wall's slope: H = 5 and α = 10° give x
  // = 0.882, y = -5.
  p.x[0] = H * std::tan(alpha * 3.14159265358979 / 180);
  p.y[0] = -H;
  p.q[0] = 0;
  // A level, unloaded stretch of 1000 m closes the ground. Its end, point n + 2, is the last one
  // used, and n does not count it.
  p.x[n + 2] = p.x[n + 1] + 1000;
  p.y[n + 2] = p.y[n + 1];
  p.q[n + 2] = 0;
  p.n = n;
  return p;
}

// Writes the version 2 layout: the version line, 13 value lines, 30 profile points and the ground
// rows. Nothing is checked here, and the profile is taken as given, so it need not match f; a
// caller that needs them to agree builds it from f first.
bool WriteWedgeFile(const std::filesystem::path& path, const WedgeFields& f,
                    const GroundProfile& profile) {
  plat::TextWriter out;
  if (!out.Open(path, plat::TextWriter::Mode::Atomic)) return false;
  plat::ItemWriter w(out);
  w.Str("Ver").Int(2).EndLine();
  // ReadWedgeFile takes the items in this same order, so a change here needs the same change there
  // and a new version number.
  for (int box : kFileOrderV2) {
    if (box == -1) {
      w.Int(f.delta_option == 0 ? 0 : 1).EndLine();
    } else if (box == -2) {
      w.Int(f.kh_option == 0 ? 0 : 1).EndLine();
    } else {
      w.Dbl(Num(f.jk[box])).EndLine();
    }
  }
  // All 30 points go out, used or not, because n is not in the file and the reader counts on a
  // fixed number of lines.
  for (int k = 0; k < 30; ++k) w.Dbl(profile.x[k]).Dbl(profile.y[k]).Dbl(profile.q[k]).EndLine();
  // The rows follow as entered, empty ones included; the boxes are restored from these and not
  // from the profile.
  for (int i = 0; i < kGroundRows; ++i)
    w.Dbl(Num(f.tkx[i])).Dbl(Num(f.tky[i])).Dbl(Num(f.tkj[i])).EndLine();
  return out.Commit();
}

namespace {

// The items of the file under the names its messages give them.
const char* ItemName(int box) {
  switch (box) {
    case kH: return "土圧作用高 Ｈ";
    case kB: return "壁体底面幅 Ｂ";
    case kAlpha: return "壁面傾斜角 α";
    case kDelta: return "壁面摩擦角 δ";
    case kPhi: return "内部摩擦角 φ";
    case kGamma: return "空中重量 γ";
    case kGammaSub: return "水中重量 γ’";
    case kHw: return "水位 Ｈｗ";
    case kKh: return "設計水平震度 Ｋh";
    case kGammaSat: return "飽和重量 γt";
    default: return "計算ピッチ";
  }
}

// A file that cannot be used: the message names the line and the item.
struct Unusable {
  // The whole sentence for the user. ReadWedgeFile catches it and hands it out through its error
  // argument.
  std::string message;
};

// The item reader with the name of each item, for the message of the line that fails.
class Items {
 public:
  explicit Items(plat::ItemReader& r) : r_(r) {}
  // The line is noted only after a successful read; a failed one leaves through Fail, which takes
  // the line from the exception.
  double Dbl(const std::string& name) {
    try {
      const double v = r_.Dbl();
      line_ = r_.LineNo();
      return v;
    } catch (const plat::ItemError& e) {
      Fail(e, name);
    }
  }
  int Int(const std::string& name) {
    try {
      const int v = r_.Int();
      line_ = r_.LineNo();
      return v;
    } catch (const plat::ItemError& e) {
      Fail(e, name);
    }
  }
  std::string Str(const std::string& name) {
    try {
      std::string v = r_.Str();
      line_ = r_.LineNo();
      return v;
    } catch (const plat::ItemError& e) {
      Fail(e, name);
    }
  }
  int Line() const { return line_; }  // the line of the item read last

 private:
  // Turns the reader's exception into a user message: item number 0 is reported as the file ending
  // early, any other as text that is not a number.
  [[noreturn]] static void Fail(const plat::ItemError& e, const std::string& name) {
    const std::string where = std::to_string(e.LineNo()) + " 行目（" + name + "）";
    if (e.ItemNo() == 0) throw Unusable{where + "がありません（ファイルが途中で終わっています）。"};
    throw Unusable{where + "が数値として読めません。"};
  }
  plat::ItemReader& r_;
  int line_ = 0;
};

// Indexed by the column number that WedgeProblem carries.
const char* const kColumns[3] = {"⊿X(m)", "⊿Y(m)", "ｑ(kN/m2)"};

}  // namespace

// f is filled while reading, so after a false return it may hold a mix of old and new values;
// callers pass a copy and apply it only on success. It must come in filled, because version 0 does
// not set every row.
bool ReadWedgeFile(const std::filesystem::path& path, WedgeFields& f, std::string* error) {
  plat::TextReader in;
  if (!in.Open(path)) {
    if (error) *error = in.Error().empty() ? "ファイルを開けません。" : in.Error();
    return false;
  }
  plat::ItemReader reader(in);
  Items r(reader);
  // The source line of each value, kept so that the range check after reading can still name it; 0
  // means the value came from no line.
  int box_line[kConditionBoxes] = {};
  int row_line[kGroundRows] = {};
  try {
    int version = 0;
    double H = 0;
    // Read as text because it decides the layout: "Ver" is followed by a version number, anything
    // else has to be H itself.
    const std::string first = r.Str("版番号または土圧作用高 Ｈ");
    if (first == "Ver") {
      version = r.Int("版番号");
      if (version < 0) throw Unusable{std::to_string(r.Line()) + " 行目の版番号が正しくありません。"};
      H = r.Dbl(ItemName(kH));
    } else if (const std::optional<double> h = vb::WholeNumber(first)) {
      H = *h;  // a version-0 file starts with H
    } else {
      throw Unusable{"1 行目（土圧作用高 Ｈ）が数値として読めません。"};
    }
    box_line[kH] = r.Line();
    f.jk[kH] = vb::Format(H, kValueFormat);
    for (int box : {kB, kAlpha, kDelta}) {
      f.jk[box] = vb::Format(r.Dbl(ItemName(box)), kValueFormat);
      box_line[box] = r.Line();
    }
    f.delta_option = r.Int("δ値の選択") == 0 ? 0 : 1;
    for (int box : {kPhi, kGamma, kGammaSub, kHw, kKh}) {
      f.jk[box] = vb::Format(r.Dbl(ItemName(box)), kValueFormat);
      box_line[box] = r.Line();
    }
    // Older files lack the saturated weight, the seismic option and the pitch. The weight is
    // derived: a submerged 10.000 gives 20.000.
    if (version < 2) {
      f.jk[kGammaSat] = vb::Format(Num(f.jk[kGammaSub]) + 10, kValueFormat);
      // A derived weight out of range is reported at the line it came from: a submerged 95 passes,
      // but its 105 is refused.
      box_line[kGammaSat] = box_line[kGammaSub];
      f.kh_option = 0;
      f.jk[kPitch] = "1.0";
    } else {
      f.jk[kGammaSat] = vb::Format(r.Dbl(ItemName(kGammaSat)), kValueFormat);
      box_line[kGammaSat] = r.Line();
      f.kh_option = r.Int("地震時水位以下慣性力の選択") == 0 ? 0 : 1;
      f.jk[kPitch] = vb::Format(r.Dbl(ItemName(kPitch)), kPitchFormat);
      box_line[kPitch] = r.Line();
    }
    const int profile_lines = version == 0 ? 20 : 30;
    // The stored profile is read only to get past it, 60 or 90 numbers; BuildGroundProfile makes
    // it anew from the rows.
    for (int k = 0; k < profile_lines * 3; ++k)
      r.Dbl("地表面形状の点 " + std::to_string(k / 3) + " の " + (k % 3 == 0 ? "x" : k % 3 == 1 ? "y" : "q"));
    const int rows = version == 0 ? 10 : 20;  // version 0 leaves rows 11 to 20 as they are
    for (int i = 0; i < rows; ++i) {
      const std::string row = "地表面形状 " + std::to_string(i + 1) + " 行目の";
      f.tkx[i] = vb::Format(r.Dbl(row + kColumns[0]), kValueFormat);
      f.tky[i] = vb::Format(r.Dbl(row + kColumns[1]), kValueFormat);
      f.tkj[i] = vb::Format(r.Dbl(row + kColumns[2]), kValueFormat);
      row_line[i] = r.Line();
    }
    // A value no window accepts is no input either.
    if (const auto problem = CheckWedgeFields(f)) {
      const int line = problem->box >= 0 ? box_line[problem->box] : row_line[problem->row];
      throw Unusable{(line > 0 ? std::to_string(line) + " 行目の値が使えません。" : std::string()) +
                     problem->message};
    }
  } catch (const Unusable& e) {
    if (error) *error = e.message;
    return false;
  }
  return true;
}

// These repeat the captions the window puts beside its boxes; keep both alike so that a message
// leads to the right box.
const char* BoxCaption(int box) {
  switch (box) {
    case kH: return "土圧作用高(m)";
    case kB: return "壁体底面幅(m)";
    case kAlpha: return "壁面傾斜角(°)";
    case kDelta: return "壁面摩擦角(°)";
    case kPhi: return "内部摩擦角(°)";
    case kGamma: return "空中重量(kN/m³)";
    case kGammaSub: return "水中重量(kN/m³)";
    case kGammaSat: return "飽和重量(kN/m³)";
    case kHw: return "水位WL(m)";
    case kKh: return "設計水平震度";
    default: return "計算ピッチ(0.1～1.0°)";
  }
}

namespace {

plat::NumberRange BoxRange(int box) {
  switch (box) {
    case kH: return {0, 100, true, false};
    case kAlpha:
    case kDelta: return {-90, 90, true, true};
    case kPhi: return {0, 90, true, true};
    case kKh: return {0, 1};
    case kPitch: return {0.1, 10};
    default: return {0, 100};  // B, the unit weights, Hw
  }
}

// The first refused box in this order is the one reported, so the user is led down the window, not
// through the file's order.
constexpr int kWindowOrder[] = {kH,        kB,  kAlpha, kDelta, kPhi,  kGamma,
                                kGammaSub, kGammaSat, kHw, kKh, kPitch};

}  // namespace

// Returns only the first problem. A box of 0 or more names a condition box; -1 means a ground cell
// given by row and column. The window uses this to set the focus.
std::optional<WedgeProblem> CheckWedgeFields(const WedgeFields& f) {
  for (int box : kWindowOrder) {
    if (f.delta_option == 1 && (box == kAlpha || box == kDelta)) continue;  // hidden, unused
    const std::string label = std::string("「") + BoxCaption(box) + "」";
    const std::optional<double> v = plat::BoxNumber(f.jk[box]);
    if (!v) return WedgeProblem{box, 0, 0, plat::NotANumberMessage(label)};
    // Tested before the general range so that the pitch gets the same message as on leaving its
    // box.
    if (box == kPitch && !PitchAccepted(f.jk[box])) return WedgeProblem{box, 0, 0, kPitchMessage};
    if (auto why = plat::RangeRefusal(label, *v, BoxRange(box))) return WedgeProblem{box, 0, 0, *why};
  }
  // ⊿X cannot be negative, so the ground never runs back towards the wall; ⊿Y may be, for falling
  // ground.
  const plat::NumberRange ranges[3] = {{0, 1000}, {-100, 100}, {0, 1000}};
  for (int i = 0; i < kGroundRows; ++i) {
    const std::string* cells[3] = {&f.tkx[i], &f.tky[i], &f.tkj[i]};
    for (int c = 0; c < 3; ++c) {
      const std::string label =
          "地表面形状 " + std::to_string(i + 1) + " 行目の「" + kColumns[c] + "」";
      std::string why;
      if (!plat::CheckNumberBox(label, *cells[c], ranges[c], &why)) return WedgeProblem{-1, i, c, why};
    }
  }
  return std::nullopt;
}

// Compares by value, since leaving a box reformats it: "5" and "5.000" are the same input. If
// either text is no number, the texts themselves must match.
bool SameInput(const WedgeFields& a, const WedgeFields& b) {
  auto same = [](const std::string& x, const std::string& y) {
    const std::optional<double> u = plat::BoxNumber(x), v = plat::BoxNumber(y);
    return u && v ? *u == *v : x == y;
  };
  for (int i = 0; i < kConditionBoxes; ++i)
    if (!same(a.jk[i], b.jk[i])) return false;
  for (int i = 0; i < kGroundRows; ++i)
    if (!same(a.tkx[i], b.tkx[i]) || !same(a.tky[i], b.tky[i]) || !same(a.tkj[i], b.tkj[i]))
      return false;
  return a.delta_option == b.delta_option && a.kh_option == b.kh_option;
}

// The eight numbers are taken by position. One that is missing or unreadable voids the whole
// answer, so no half-filled result reaches the window.
std::optional<WedgeAnswer> ReadWedgeAnswer(const std::filesystem::path& folder) {
  plat::TextReader in;
  if (!in.Open(folder / kAnswerFile)) return std::nullopt;
  plat::ItemReader r(in);
  WedgeAnswer a;
  try {
    a.omega = r.Dbl();
    a.Pa = r.Dbl();
    a.Pah = r.Dbl();
    a.Pav = r.Dbl();
    a.W = r.Dbl();
    a.x = r.Dbl();
    a.y = r.Dbl();
    a.delta = r.Dbl();
  } catch (const plat::ItemError&) {
    return std::nullopt;
  }
  return a;
}

// Text that is no number comes back unchanged, so the user still sees what was typed and the check
// can refuse it.
std::string FormatValue(const std::string& text) {
  const std::optional<double> v = plat::BoxNumber(text);
  return v ? vb::Format(*v, kValueFormat) : text;
}

std::string FormatBox(int box, const std::string& text) {
  const std::optional<double> v = plat::BoxNumber(text);
  return v ? vb::Format(*v, box == kPitch ? kPitchFormat : kValueFormat) : text;
}

// Both limits are accepted. Text without a number reads as 0 and is refused.
bool PitchAccepted(const std::string& text) {
  const double v = Num(text);
  return !(v < 0.1 || v > 10);
}

// The indices are those of the window's result labels, not of the condition boxes.
ResultTexts BuildResultTexts(const WedgeFields& f, const WedgeAnswer& a) {
  ResultTexts t;
  // The boxes' texts as leaving them shows them (Enter calculates from a box not yet left).
  t.ans[0] = FormatBox(kH, f.jk[kH]);
  t.ans[11] = FormatBox(kB, f.jk[kB]);
  t.ans[1] = FormatBox(kAlpha, f.jk[kAlpha]);
  t.ans[3] = FormatBox(kPhi, f.jk[kPhi]);
  t.ans[4] = FormatBox(kGamma, f.jk[kGamma]);
  t.ans[5] = FormatBox(kGammaSub, f.jk[kGammaSub]);
  t.ans[6] = FormatBox(kHw, f.jk[kHw]);
  t.ans[10] = FormatBox(kKh, f.jk[kKh]);
  t.ans[14] = FormatBox(kGammaSat, f.jk[kGammaSat]);
  // δ comes from the answer and not from its box, which is hidden when δ is taken as β’.
  t.ans[2] = vb::Format(a.delta, kValueFormat);
  t.ans[7] = vb::Format(a.W, kValueFormat) + "(kN/m)";
  t.ans[8] = vb::Format(a.omega, kPitchFormat) + "(°)  ";
  t.ans[9] = vb::Format(a.Pa, kValueFormat) + "(kN/m)";
  t.ans[12] = vb::Format(a.Pah, kValueFormat) + "(kN/m)";
  t.ans[13] = vb::Format(a.Pav, kValueFormat) + "(kN/m)";
  return t;
}

// Padding the number to 7 places keeps the text from changing length as the mouse moves.
std::string CursorText(const char* axis, double value) {
  return std::string(axis) + ":" + plat::Cp932Pad(vb::Format(value, "####0.00"), 7, false);
}

}  // namespace wdg
