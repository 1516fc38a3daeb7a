/*
 * Holds the program's single HensinModule and carries N, F and Phi between its Eval slots and the
 * rows of an HSK table. The two rewrite functions return a changed copy of the table and leave the
 * one they were given alone. Slot k belongs to row k throughout, so rows must keep their order
 * between loading and rewriting.
 */
#include "checks_eccentric/hsk_rows.h"

#include <algorithm>

#include "platform/message.h"

namespace checks_eccentric {

HensinModule& Hensin() {
  static HensinModule module;
  return module;
}

bool ReadHskTableOrSay(const std::filesystem::path& folder, model::HskTable& table) {
  const model::HskReadResult read = model::ReadHskTable(folder / model::kHskTableFile, table);
  if (read.Status == model::HskReadStatus::Missing)
    plat::MsgBox(model::HskMissingMessage(), plat::Buttons::OK, plat::Icon::Critical);
  else if (read.Status == model::HskReadStatus::Damaged)
    plat::MsgBox(model::HskDamagedMessage(read.Line), plat::Buttons::OK, plat::Icon::Exclamation,
                 model::kHskTitle);
  return read.Status == model::HskReadStatus::Ok;
}

void LoadEvalItems(const model::HskTable& table, HensinModule& h) {
  // Rows beyond kEvalSlots are not loaded, and slots beyond the last row keep what they held.
  const std::size_t n = std::min<std::size_t>(table.Rows.size(), kEvalSlots);
  for (std::size_t k = 0; k < n; ++k) {
    h.Eval[k].N = table.Rows[k].N;
    h.Eval[k].F = table.Rows[k].FishingF;
    h.Eval[k].Phi = table.Rows[k].Phi;
  }
}

// Rows without an entry in bishop_f get F 0, and rows without a slot get N 0 and Phi 45.
model::HskTable BishopRewrite(const model::HskTable& read, const std::vector<double>& bishop_f,
                              const HensinModule& h) {
  model::HskTable out = read;
  for (std::size_t k = 0; k < out.Rows.size(); ++k) {
    model::HskRow& r = out.Rows[k];
    r.BishopF = k < bishop_f.size() ? bishop_f[k] : 0.0;
    r.N = k < h.Eval.size() ? h.Eval[k].N : 0.0;
    r.FishingF = 0;
    r.Phi = k < h.Eval.size() ? h.Eval[k].Phi : 45.0;
  }
  return out;
}

model::HskTable FishingRewrite(const model::HskTable& read, const HensinModule& h) {
  model::HskTable out = read;
  // Unlike in BishopRewrite, rows past the last slot keep the values they were read with.
  for (std::size_t k = 0; k < out.Rows.size() && k < h.Eval.size(); ++k) {
    model::HskRow& r = out.Rows[k];
    r.BishopF = 0;
    r.N = h.Eval[k].N;
    r.FishingF = h.Eval[k].F;
    r.Phi = h.Eval[k].Phi;
  }
  return out;
}

std::array<std::string, 16> BuildCaseNames(const model::DesignModel& m, bool fishing, int method) {
  std::array<std::string, 16> names;
  for (int c = 0; c < 16; ++c) {
    // Four tide levels by four situations: case 6 takes tide 1 and situation 2.
    const std::string& tide = m.TideLevelNames[c / 4];
    const std::string& situation = fishing ? model::SituationName(m, c % 4, 0)
                                           : model::SituationShortName(m, c % 4, method);
    names[c] = m.HeadingOrder == 1 ? situation + " " + tide : tide + " " + situation;
  }
  return names;
}

std::string SurchargeLabel(int flag) { return flag == 1 ? "上載あり" : "上載なし"; }

}  // namespace checks_eccentric
