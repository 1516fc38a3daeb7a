/*
 * Keeps the floating check's inputs in a .KFD file and its draught and mat values in a .KFU file,
 * both plain text with one value per line. The reader and the writer of the inputs share a fixed
 * order of 22 lines, so a change to one needs the same change in the other. The reader also takes
 * shorter files and fills what they lack from the defaults. Both writers build the file through a
 * TextWriter and report success only from its Commit.
 */
#include "checks_floating/side_files.h"

#include <optional>
#include <vector>

#include "model/design_model.h"
#include "platform/items.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace floating {

FloatingSideInputs DefaultFloatingSideInputs() {
  FloatingSideInputs d;
  // The position in the list is the index used by the calculation: [10] and [11] are the allowed
  // freeboard and installation margin (1.0 each), [12] the mound depth, [13] to [15] the extra
  // load.
  d.inputs = {0.0, 22.6, 0.0, 18.0, 0.005, 0.01, 0.0, 0.0, 0.0, 22.6, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0};
  d.names = {"コンクリート", "砂", "押さえｺﾝｸﾘｰﾄ", ""};
  return d;
}

std::filesystem::path FloatingInputsPath(const model::DesignModel& m, bool untitled) {
  if (untitled) return std::filesystem::path(m.ProgramFolder) / "UNTITLED.KFD";
  // The extension is appended, not replaced, so a base name with a dot stays whole: "a.b" gives
  // "a.b.KFD".
  return std::filesystem::path(m.DataFileBase + ".KFD");
}

std::filesystem::path FloatingResultPath(const model::DesignModel& m, bool untitled) {
  if (untitled) return std::filesystem::path(m.ProgramFolder) / "UNTITLED.KFU";
  return std::filesystem::path(m.DataFileBase + ".KFU");
}

std::string DamagedFloatingInputsMessage(const std::filesystem::path& path) {
  return "浮遊時検討の入力ファイル " + path.filename().string() +
         " が読めません。初期値を表示します。";
}

SideFileStatus ReadFloatingInputs(const std::filesystem::path& path, FloatingSideInputs& out) {
  // Set before anything can fail, so the caller holds usable defaults after Missing and Damaged
  // too.
  out = DefaultFloatingSideInputs();
  const auto lines = plat::ReadAllLines(path);
  // A file that is there but is no CP932 text is damaged, not missing.
  std::error_code ec;
  if (!lines) return std::filesystem::exists(path, ec) ? SideFileStatus::Damaged : SideFileStatus::Missing;
  const std::vector<std::string>& l = *lines;
  if (l.size() < 11) return SideFileStatus::Damaged;
  // Lines go into a copy that reaches out only when every number was readable; a damaged file
  // never leaves a mixture.
  FloatingSideInputs r = DefaultFloatingSideInputs();
  bool ok = true;
  // A bad line only clears ok and reads as 0; the verdict falls once, after the last line.
  auto num = [&](std::size_t line) {  // 1-based line
    const auto v = plat::LineNumber(l[line - 1]);
    if (!v) ok = false;
    return v.value_or(0.0);
  };
  r.inputs[0] = num(1);
  r.inputs[1] = num(2);
  r.names[0] = l[2];
  r.inputs[2] = num(4);
  r.inputs[3] = num(5);
  r.names[1] = l[5];
  r.inputs[4] = num(7);
  r.inputs[5] = num(8);
  r.inputs[6] = num(9);
  r.inputs[7] = num(10);
  r.matOption = num(11) != 0 ? 1 : 0;
  if (l.size() >= 15) {
    r.inputs[8] = num(12);
    r.inputs[9] = num(13);
    r.names[2] = l[13];
    r.inputs[10] = num(15);
  }
  if (l.size() >= 17) {
    r.inputs[11] = num(16);
    r.inputs[12] = num(17);
  }
  if (l.size() >= 21) {
    r.names[3] = l[17];
    r.inputs[13] = num(19);
    r.inputs[14] = num(20);
    r.inputs[15] = num(21);
  }
  // Here only 1 switches the option on, whereas for matOption above any non-zero number does.
  if (l.size() >= 22) r.seaWater = num(22) == 1 ? 1 : 0;
  if (!ok) return SideFileStatus::Damaged;
  out = r;
  return SideFileStatus::Read;
}

bool WriteFloatingInputs(const std::filesystem::path& path, const FloatingSideInputs& in) {
  plat::TextWriter w;
  if (!w.Open(path, plat::TextWriter::Mode::Atomic)) return false;
  plat::ItemWriter items(w);
  auto num = [&](double v) {
    items.Dbl(v);
    items.EndLine();
  };
  const FloatingInputs& v = in.inputs;
  num(v[0]);
  num(v[1]);
  items.TextLine(in.names[0]);
  num(v[2]);
  num(v[3]);
  items.TextLine(in.names[1]);
  num(v[4]);
  num(v[5]);
  num(v[6]);
  num(v[7]);
  items.Int(in.matOption);
  items.EndLine();
  num(v[8]);
  num(v[9]);
  items.TextLine(in.names[2]);
  num(v[10]);
  num(v[11]);
  num(v[12]);
  items.TextLine(in.names[3]);
  num(v[13]);
  num(v[14]);
  num(v[15]);
  items.Int(in.seaWater);
  items.EndLine();
  return w.Commit();
}

// Four lines: the constant 1, the draught as text with three decimals (7.5 becomes 7.500), the mat
// thickness and the mat unit weight.
bool WriteFloatingResultFile(const std::filesystem::path& path, double draft,
                             double matThickness, double matUnitWeight) {
  plat::TextWriter w;
  if (!w.Open(path, plat::TextWriter::Mode::AtomicNoSync)) return false;
  plat::ItemWriter items(w);
  items.Int(1);
  items.EndLine();
  items.TextLine(vb::Format(draft, "0.000"));
  items.Dbl(matThickness);
  items.EndLine();
  items.Dbl(matUnitWeight);
  items.EndLine();
  return w.Commit();
}

}  // namespace floating
