/*
 * Gathers the open dialog's texts, start option and load rows into one struct and hands it to the
 * export writer.
 */
#include "checks_sliding_forms/sliding_vrn.h"

#include "checks_sliding_forms/frm_suberi.h"
#include "export_vrn/vrn_sliding.h"

namespace sliding {

bool SlidingVrnAvailable() { return true; }

void WriteSlidingVrn(frmSuberi& dialog) {
  vrn::SlidingVrnInputs in;
  for (int k = 0; k < static_cast<int>(in.texts.size()); ++k)
    in.texts[k] = dialog.Txt_Sbr(k).Text();
  in.start_option = dialog.Opt_Sbr(0).Value() ? 0 : 1;
  const SlidingRecords& r = dialog.Records();
  for (int k = 0; k < r.count; ++k) {
    const SlidingCase& c = r.rows[k];
    in.rows.push_back({c.CaseNo, c.Surcharge, c.V, c.H, c.B, c.BPrime});
  }
  in.case_names = r.labels;
  // Date and time come from the engine run's header, not from CheckedDate and CheckedTime.
  in.date = r.header.Date;
  in.time = r.header.Time;
  vrn::WriteSuberiVrn(dialog.Model(), in, 2);
}

}  // namespace sliding
