/*
 * Stores the trial settings and the elements chosen for each study point as comma-separated text
 * under the design's data file base, and reads them back. Saving builds all lines in memory, with
 * each count ahead of the items it counts, and ReadFile takes the items in that same order, so the
 * two must change together. Loading parses into copies and hands them to the caller only once the
 * whole file is accepted. A bad item raises an exception that carries its line, which the loader
 * turns into a message box and a status.
 */
#include "checks_trials/trial_settings.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/items.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace fs = std::filesystem;

namespace trials {

namespace {

// A settings file that does not follow its layout, at a line.
struct Damage : std::runtime_error {
  // LoadTrialSettings uses the line alone; the text does not reach its message box.
  Damage(const std::string& what, int line) : std::runtime_error(what), line(line) {}
  int line;
};

// One number item by the shared item rules; an empty item counts as missing.
double Number(plat::ItemReader& r) {
  bool quoted = false;
  const std::string item = r.Str(quoted);
  double v = 0;
  if (quoted || !plat::ParseNumber(item, v))
    throw Damage("not a number: \"" + item + "\"", r.LineNo());
  return v;
}

// One whole number within lo..hi.
int Index(plat::ItemReader& r, int lo, int hi, const char* what) {
  const double v = Number(r);
  // The tests run on the double, before the cast, so a huge value is refused instead of
  // overflowing the int. A fraction such as 2.5 differs from its floor and is refused too.
  if (v != std::floor(v) || v < lo || v > hi)
    throw Damage(std::string(what) + " out of " + std::to_string(lo) + " to " + std::to_string(hi),
                 r.LineNo());
  return static_cast<int>(v);
}

// The empty item after a line's closing comma.
void LineEnd(plat::ItemReader& r) {
  // Lists are written with a comma after each item, so vertices 0 and 3 end the line in "2,0,3,"
  // and an empty item follows the 3. A count that is too low meets a further number here and
  // throws.
  if (!r.Str().empty()) throw Damage("more items than counted", r.LineNo());
}

// Flags are only set to 1 here and unlisted slots keep what they hold, so the table must come in
// cleared. A throw leaves s and t half filled, which is why the caller passes copies.
void ReadFile(plat::ItemReader& r, TrialSettings& s, TrialElementTable& t) {
  s.Count = static_cast<int16_t>(Index(r, -32768, 32767, "trial count"));
  s.Pitch = Number(r);
  s.Judge = static_cast<int16_t>(Index(r, -32768, 32767, "judge flag"));
  const int n = Index(r, 0, kTrialRecords, "study-point count");
  for (int g = 0; g < n; ++g) {
    TrialElementRecord& rec = t.Records[Index(r, 0, kTrialRecords - 1, "study point")];
    const int e = Index(r, 0, kTrialSlots, "element count");
    for (int k = 0; k < e; ++k) {
      const int slot = Index(r, 0, kTrialSlots - 1, "block slot");
      const int kind = Index(r, kVertexMove, kMemberDeform, "element kind");
      rec.Kinds[slot] = static_cast<int16_t>(kind);
      // The other kinds are written without a closing comma, so LineEnd must not run for them.
      if (kind != kVertexMove) continue;
      const int c = Index(r, 0, kTrialVertices, "vertex count");
      for (int v = 0; v < c; ++v)
        rec.VertexFlags[slot][Index(r, 0, kTrialVertices - 1, "vertex")] = 1;
      LineEnd(r);
    }
    const int m = Index(r, 0, kTrialCheckPoints, "check-point count");
    for (int k = 0; k < m; ++k)
      rec.EarthPressureFlags[Index(r, 0, kTrialCheckPoints - 1, "check point")] = 1;
    LineEnd(r);
  }
  if (!r.AtEof()) throw Damage("items after the last study point", r.LineNo() + 1);
}

}  // namespace

fs::path TrialSettingsPath(const model::DesignModel& m) {
  return fs::path(m.DataFileBase + kTrialSettingsExtension);
}

bool SaveTrialSettings(const TrialSettings& settings, const TrialElementTable& table,
                       const model::DesignModel& m) {
  std::vector<std::string> lines = {std::to_string(settings.Count),
                                    vb::GeneralNumber(settings.Pitch),
                                    std::to_string(settings.Judge)};
  // A negative count is written as 0, and a count above the table size is cut so that Records[h]
  // stays in range.
  const int n = std::min<int>(std::max<int>(m.CheckPointCount, 0), kTrialRecords);
  lines.push_back(std::to_string(n));
  for (int h = 0; h < n; ++h) {
    const TrialElementRecord& rec = table.Records[h];
    lines.push_back(std::to_string(h));
    // Collected apart because their number has to be written first.
    std::vector<std::string> elements;
    for (int j = 0; j < kUsedSlots; ++j) {
      const int kind = rec.Kinds[j];
      if (kind < 0) continue;
      std::string line = std::to_string(j);
      line.append(",").append(std::to_string(kind));
      if (kind == kVertexMove) {
        std::string vertices;
        int c = 0;
        for (int v = 0; v < kTrialVertices; ++v)
          if (rec.VertexFlags[j][v] == 1) {
            vertices += std::to_string(v) + ",";
            ++c;
          }
        line.append(",").append(std::to_string(c)).append(",").append(vertices);
      }
      elements.push_back(line);
    }
    lines.push_back(std::to_string(elements.size()));
    lines.insert(lines.end(), elements.begin(), elements.end());
    std::string flags;
    int count = 0;
    for (int k = 0; k < kUsedRecords; ++k)
      if (rec.EarthPressureFlags[k] == 1) {
        flags += std::to_string(k) + ",";
        ++count;
      }
    lines.push_back(std::to_string(count) + "," + flags);
  }
  const fs::path path = TrialSettingsPath(m);
  if (plat::WriteAllLines(path, lines, plat::TextWriter::Mode::Atomic)) return true;
  plat::MsgBox("寸法トライアル設定ファイルを保存できませんでした。\r\n [" + path.string() + "]",
               plat::Buttons::OK, plat::Icon::Exclamation, kTrialTitle);
  return false;
}

TrialReadStatus LoadTrialSettings(TrialSettings& settings, TrialElementTable& table,
                                  const model::DesignModel& m) {
  const fs::path path = TrialSettingsPath(m);
  std::error_code ec;
  // With the error code, a failed query returns false instead of throwing and so counts as
  // missing. Neither argument has been changed yet.
  if (!fs::is_regular_file(path, ec)) return kTrialMissing;
  // Clearing the caller's own table first means a damaged file leaves no elements, as the message
  // says, while settings keeps its earlier values.
  ClearTrialElements(table);
  TrialSettings s = settings;
  TrialElementTable t = table;
  int line = 0;
  plat::TextReader text;
  if (text.Open(path)) {
    plat::ItemReader r(text);
    try {
      ReadFile(r, s, t);
      settings = s;
      table = t;
      return kTrialRead;
    } catch (const plat::ItemError& e) {
      line = std::min(e.LineNo(), static_cast<int>(text.LineCount()));
    } catch (const Damage& e) {
      line = std::min(e.line, static_cast<int>(text.LineCount()));
    }
  }
  // Bytes that are no CP932 text name no line: the box then names the file alone.
  const std::string where = line > 0 ? "  " + std::to_string(line) + " 行目" : "";
  plat::MsgBox("寸法トライアル設定ファイルが正しくありません。\r\n [" + path.string() + "]" + where +
                   "\r\n\r\n設定要素なしで開きます。",
               plat::Buttons::OK, plat::Icon::Exclamation, kTrialTitle);
  return kTrialDamaged;
}

}  // namespace trials
