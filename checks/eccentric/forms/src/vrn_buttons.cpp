// The slope-stability data files behind the two VRN buttons of frmHarbors: the table's rows
// as the export takes them.
#include "checks_eccentric_forms/hsk_forms.h"

namespace checks_eccentric {

std::vector<vrn::BishopVrnRow> BishopVrnRows(const model::HskTable& table) {
  std::vector<vrn::BishopVrnRow> rows;
  for (const model::HskRow& r : table.Rows)
    rows.push_back(
        {r.CaseNo, r.Surcharge, r.B, r.HDesign, r.Q, r.TwoBPrime, r.Reversed, r.AllowableF});
  return rows;
}

}  // namespace checks_eccentric
