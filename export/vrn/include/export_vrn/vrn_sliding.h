// The straight-line sliding dialog's slope-stability export: one VRN file (form 3400, for
// Belmoss６) per case row, the sliding line fixed from its start point under the wall to
// the sea-side toe of the rubble mound.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "export_vrn/vrn_file.h"

namespace model {
struct DesignModel;
}

namespace vrn {

// One case row of the straight-line sliding dialog, V and H as its grid shows them.
struct SlidingVrnRow {
  int16_t case_no = 0;    // 0-15; situation case_no mod 4
  int16_t surcharge = 0;  // 0 without, else with the surcharge on the wall
  double v = 0, h = 0;    // kN/m
  double b = 0;           // base width B (m)
  double b_prime = 0;     // b' (m)
};

// What the export reads of the dialog.
struct SlidingVrnInputs {
  // The texts of the boxes Txt_Sbr(0..30), each read as its leading number: 0 Zb, 1 Tl,
  // 2 Ul, 3 Bl, 4 nl, 5 rubble φ, 6 γsat, 7 γsub, 8 kh, 9 Ts, 10 Us, 11 Bs, 12 ns,
  // 13, 14, 21, 22 the first factor of situations 0-3, 15 BbL, 16 HbL, 17 BbS, 18 HbS,
  // 19 block γ, 20 (not read), 23-26 γR and 27-30 γS of situations 0-3.
  std::array<std::string, 31> texts;
  int16_t start_option = 0;  // Opt_Sbr: 0 壁体底面端部 (start at B), 1 荷重分布幅端部 (at b')
  std::vector<SlidingVrnRow> rows;
  std::array<std::string, 16> case_names;
  std::array<int16_t, 3> date{};  // of the calculation run (two-digit year)
  std::array<int16_t, 3> time{};
};

// The file of one row under the check point (X0, Y0).
VrnContent SuberiRowContent(const model::DesignModel& m, const SlidingVrnInputs& in,
                            const SlidingVrnRow& row, const std::string& title, double X0,
                            double Y0);

// WriteSuberiVrn: the 3400 form (edition 2, the only one defined). Refuses without a check
// point and with a rubble top not above its bottom, asks on a zero shoulder width; then
// one file per row, "<ExportBase>-直線すべり-<case><case name>-<上載あり|上載なし>.VRN", each
// atomically, and the closing message listing them. A name longer than 255 bytes or a
// file that cannot be written stops the export with its box (earlier files stay).
VrnExportEnd WriteSuberiVrn(const model::DesignModel& m, const SlidingVrnInputs& in,
                            int16_t edition);

}  // namespace vrn
