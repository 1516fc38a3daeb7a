// The Bishop data files of the eccentric-load result dialog: one VRN file (3300 for
// Belmoss2007, 3400 for Belmoss６) per row of the eccentric-load table, modelling the
// rubble mound, the bearing layer and the foot-protection blocks under the last check
// point with the row's strip load q over 2b' and its horizontal force H.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "export_vrn/vrn_file.h"
#include "model/side_files.h"

namespace vrn {

// The 26 mound and soil inputs in the order of the dialog's boxes Txt_Sbr(0..25) (and of
// the .SBB file): 0 Ws, 1 ns, 2 Wl, 3 nl, 4 Zw, 5-9 rubble φ, γsat, γwet, c0, k,
// 10-14 bearing layer the same, 15 Ts, 16 Bs, 17 Tl, 18 Bl, 19 bs, 20 hs, 21 bl, 22 hl,
// 23 γf, 24 rubble γsub, 25 bearing layer γsub.
using MoundValues = model::SbbValues;

struct MoundSection;
// The section's mound from the dialog's 26 values (wall base Zw, both sides' levels,
// shoulders, slopes and blocks).
MoundSection MoundOfValues(const MoundValues& v);

// One row of the Bishop-result dialog as the export uses it.
struct BishopVrnRow {
  int16_t case_no = 0;    // 0-15; situation case_no mod 4
  int16_t surcharge = 0;  // 0 without, else with the surcharge on the wall
  double b = 0;           // base width B (m)
  double design_h = 0;    // H for the slope-stability analysis (kN/m)
  double q = 0;           // strip load (kN/m2)
  double two_b = 0;       // loaded width 2b' (m)
  int16_t reverse = 0;    // 1: reversed eccentricity, the strip ends at the heel
  double allowable_f = 0;
};

// The file of one row: the section under the check point (xT, yT) and the row's loads.
VrnContent BishopRowContent(const model::DesignModel& m, const std::array<int16_t, 3>& date,
                            const std::array<int16_t, 3>& time, const BishopVrnRow& row,
                            const std::string& title, const MoundValues& mound, double xT,
                            double yT);

// WriteBishopVrn: edition 1 (3300) or 2 (3400). Refuses without a check point and with a
// rubble top not above its bottom, asks on a zero shoulder width; then writes one file
// per row, "<ExportBase>-Bishop-<case><case name>-<上載あり|上載なし>.VRN", each
// atomically, and ends with the message listing them. A name longer than 255 bytes or a
// file that cannot be written stops the export with its box (earlier files stay, no
// closing message).
VrnExportEnd WriteBishopVrn(const model::DesignModel& m, const std::array<int16_t, 3>& date,
                            const std::array<int16_t, 3>& time,
                            const std::vector<BishopVrnRow>& rows,
                            const std::array<std::string, 16>& case_names, const MoundValues& mound,
                            int16_t edition);

// The two Belmoss buttons of the Bishop-result dialog (Command3), after the dialog has
// saved its .SBB file: index 1 writes the Belmoss６ files (edition 2); index 0 refuses
// under the model's H30 partial factors, else writes the Belmoss2007 files (edition 1)
// and, when that export ended done and a seismic-coefficient trial was run
// (SeismicTrialRange.Switch 1), the trial's .VRN and .SDD with "震度トライアルデータ作成終了"
// once they were written. Returns how the Bishop export ended.
VrnExportEnd RunBelmossButton(int index, const model::DesignModel& m,
                              const std::array<int16_t, 3>& date,
                              const std::array<int16_t, 3>& time,
                              const std::vector<BishopVrnRow>& rows,
                              const std::array<std::string, 16>& case_names,
                              const MoundValues& mound);

}  // namespace vrn
