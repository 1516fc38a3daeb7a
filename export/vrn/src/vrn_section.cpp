/*
 * Builds the 19-point cross-section of wall, blocks and rubble mound that the sliding and trial
 * exports share, and holds their common input checks and the writer for one row's file.
 * SetMoundPoints must run before SetOuterBoundary, which reads the toes it set. The side cases
 * then decide which points are dropped and which segments join the rest, so both steps need the
 * same case numbers. The sea lies towards negative x.
 */
#include "export_vrn/vrn_section.h"

#include <cmath>

#include "model/design_model.h"
#include "model/rounding.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace vrn {

namespace {

std::string SurchargeWord(int16_t surcharge) { return surcharge != 0 ? "上載あり" : "上載なし"; }

bool Level(double a, double b) { return std::fabs(a - b) < 0.0001; }

// Cases 1 to 3 have no block and compare the wall base with the mound top; 4 to 8 place the mound
// top against the block. With zw -5, bh 2 and top -4 the block top is -3, above the mound, while
// its foot is below it: case 5. The order matters: a block of height 0 level with the mound gives
// 4, not 7.
int16_t SideCase(double zw, double top, double bw, double bh) {
  if (std::fabs(bw) < 0.0001) {
    if (Level(zw, top)) return 1;
    return zw < top ? 2 : 3;
  }
  const double block_top = zw + bh;
  if (Level(block_top, top)) return 4;
  if (block_top < top) return 6;
  if (Level(zw, top)) return 7;
  return zw > top ? 8 : 5;
}

// Both ends are included; the points stay in the list so that segment indices still fit.
void Drop(VrnPointList& p, int from, int to) {
  for (int k = from; k <= to; ++k) p.numbers[k] = -1;
}

using Pair = std::pair<int16_t, int16_t>;

void AddAll(VrnSegmentList& s, std::initializer_list<Pair> pairs) {
  for (const Pair& p : pairs) s.Add(1, p.first, p.second);
}

}  // namespace

void SetMoundPoints(SectionPoints& p, const model::DesignModel& m, const MoundSection& s, double x0,
                    double y0, double b, double x2) {
  auto& x = p.x;
  auto& y = p.y;
  x[0] = x0, y[0] = y0;
  x[1] = x0 + b, y[1] = y0;
  x[2] = x2, y[2] = y0;
  x[11] = x[1], y[11] = y0 + s.block_land_h;
  // The land block hangs on point 1 and the sea block on point 0. Points 14 and 18 lie on the
  // outer block faces at mound top level, and the shoulders are measured from them, so they must
  // be set first.
  x[12] = x[1] + s.block_land_w, y[12] = y0 + s.block_land_h;
  x[13] = x[12], y[13] = y0;
  x[14] = x[12], y[14] = s.top_land;
  x[15] = x0, y[15] = y0 + s.block_sea_h;
  x[16] = x0 - s.block_sea_w, y[16] = y0 + s.block_sea_h;
  x[17] = x[16], y[17] = y0;
  x[18] = x[16], y[18] = s.top_sea;
  x[3] = x[18] - s.shoulder_sea, y[3] = s.top_sea;
  // The slope is horizontal run per unit of height: a top of -4, a bottom of -10 and a slope of 2
  // put the toe 12 beyond the shoulder.
  x[4] = x[3] - model::funRound(m, (s.top_sea - s.bottom_sea) * s.slope_sea, 0.001, 0);
  y[4] = s.bottom_sea;
  x[7] = x[14] + s.shoulder_land, y[7] = s.top_land;
  x[8] = x[7] + model::funRound(m, (s.top_land - s.bottom_land) * s.slope_land, 0.001, 0);
  y[8] = s.bottom_land;
}

void SetOuterBoundary(SectionPoints& p, const model::DesignModel& m, const MoundSection& s,
                      double xmin, double ymin) {
  auto& x = p.x;
  auto& y = p.y;
  // The side lies 1.5 times the distance from xmin to point 2 beyond xmin, but at least 50 beyond
  // the sea toe before the rounding to 10. With xmin -10, point 2 at 10 and the toe at -20, the
  // first rule gives -40 and the second moves it to -70.
  double xl = model::funRound(m, xmin - 1.5 * (x[2] - xmin), 1, 2);
  if (x[4] - xl < 50) xl = x[4] - 50;
  xl = model::funRound(m, xl, 10, 2);
  // A vertical slope puts the ground line at mound top level, so that segment 3-5 runs level;
  // AddSectionSegments has to make the same choice.
  x[5] = xl, y[5] = VerticalSlope(s.slope_sea) ? s.top_sea : s.bottom_sea;
  const double r = std::sqrt((xmin - x[2]) * (xmin - x[2]) + (ymin - y[2]) * (ymin - y[2]));
  double yd = model::funRound(m, ymin - 1.5 * r, 1, 1);
  if (y[5] - yd < 50) yd = y[5] - 50;
  yd = model::funRound(m, yd, 10, 2);
  x[6] = xl, y[6] = yd;
  x[9] = model::funRound(m, x[8] + 50, 10, 2);
  y[9] = VerticalSlope(s.slope_land) ? s.top_land : s.bottom_land;
  x[10] = x[9], y[10] = yd;
}

// The centre is rounded in place, so the caller goes on with the rounded values. A window reaching
// past sea_end is shifted, not cut: it stays 8 wide, while cx itself does not move.
SearchWindow CentreWindow(const model::DesignModel& m, double& cx, double& cy, double sea_end) {
  cx = model::funRound(m, cx, 2, 0);
  cy = model::funRound(m, cy, 2, 1);
  SearchWindow w{cx - 4, cx + 4, cy - 4, cy + 4};
  if (w.xmax > sea_end) {
    w.xmax = model::funRound(m, sea_end, 2, 2);
    w.xmin = w.xmax - 8;
  }
  return w;
}

int16_t LandSideCase(double zw, double top, double bw, double bh) {
  return SideCase(zw, top, bw, bh);
}
int16_t SeaSideCase(double zw, double top, double bw, double bh) {
  return SideCase(zw, top, bw, bh);
}

// Expects all 19 points in the list in their own order. Point 14 or 18 stays without a block in
// cases 2 and 3, where it marks the step between wall base and mound top; in cases 4 and 7 it
// falls on a block corner and is dropped.
void DropUnusedPoints(VrnPointList& p, int16_t land, int16_t sea) {
  if (land == 1) Drop(p, 11, 14);
  if (land == 2 || land == 3) Drop(p, 11, 13);
  if (land == 4 || land == 7) Drop(p, 14, 14);
  if (sea == 1) Drop(p, 15, 18);
  if (sea == 2 || sea == 3) Drop(p, 15, 17);
  if (sea == 4 || sea == 7) Drop(p, 18, 18);
}

void AddSectionSegments(VrnSegmentList& s, bool sea_vertical, bool land_vertical, int16_t land,
                        int16_t sea) {
  AddAll(s, {{0, 1}, {7, 8}, {8, 4}, {4, 3}});
  AddAll(s, {sea_vertical ? Pair{3, 5} : Pair{4, 5}});
  AddAll(s, {{5, 6}, {6, 10}, {10, 9}});
  AddAll(s, {land_vertical ? Pair{9, 7} : Pair{9, 8}});
  switch (land) {
    case 1:
      AddAll(s, {{1, 7}});
      break;
    case 2:
    case 3:
      AddAll(s, {{1, 14}, {14, 7}});
      break;
    case 4:
      AddAll(s, {{1, 11}, {11, 12}, {12, 13}, {13, 1}, {12, 7}});
      break;
    // The mound top meets the outer block face between its corners, so the face is split at point
    // 14 and the surface line starts there.
    case 5:
      AddAll(s, {{1, 11}, {11, 12}, {12, 14}, {14, 13}, {13, 1}, {14, 7}});
      break;
    case 6:
      AddAll(s, {{1, 11}, {11, 12}, {12, 13}, {13, 1}, {12, 14}, {14, 7}});
      break;
    case 7:
      AddAll(s, {{1, 11}, {11, 12}, {12, 13}, {13, 1}, {13, 7}});
      break;
    case 8:
      AddAll(s, {{1, 11}, {11, 12}, {12, 13}, {13, 1}, {13, 14}, {14, 7}});
      break;
  }
  switch (sea) {
    case 1:
      AddAll(s, {{0, 3}});
      break;
    case 2:
    case 3:
      AddAll(s, {{0, 18}, {18, 3}});
      break;
    case 4:
      AddAll(s, {{0, 15}, {15, 16}, {16, 17}, {17, 0}, {16, 3}});
      break;
    case 5:
      AddAll(s, {{0, 15}, {15, 16}, {16, 18}, {18, 17}, {17, 0}, {18, 3}});
      break;
    case 6:
      AddAll(s, {{0, 15}, {15, 16}, {16, 17}, {17, 0}, {16, 18}, {18, 3}});
      break;
    case 7:
      AddAll(s, {{0, 15}, {15, 16}, {16, 17}, {17, 0}, {17, 3}});
      break;
    case 8:
      AddAll(s, {{0, 15}, {15, 16}, {16, 17}, {17, 0}, {17, 18}, {18, 3}});
      break;
  }
  // The sides and the bottom of the outer boundary are entered a second time, as kind 2.
  s.Add(2, 5, 6);
  s.Add(2, 6, 10);
  s.Add(2, 10, 9);
}

// The last check point serves as the origin of the section. On failure x and y are left untouched.
bool LastCheckPoint(const model::DesignModel& m, double& x, double& y) {
  const int n = m.CheckPointCount;
  if (n < 1 || n > static_cast<int>(m.CheckPoints.size())) {
    plat::MsgBox("検討点が設定されていないため、VRNデータを作成できません。", plat::Buttons::OK,
                 plat::Icon::Exclamation, "エラー");
    return false;
  }
  x = m.CheckPoints[n - 1].X;
  y = m.CheckPoints[n - 1].Y;
  return true;
}

bool MoundLevelsInOrder(double top_sea, double bottom_sea, double top_land, double bottom_land) {
  // Equal levels are refused as well, since a mound needs some height on both sides.
  if (top_sea > bottom_sea && top_land > bottom_land) return true;
  plat::MsgBox("捨石天端高と下端高が逆転しています。\r\n寸法を正しく入力して下さい。",
               plat::Buttons::OK, plat::Icon::None, "エラー");
  return false;
}

bool ConfirmShoulderWidths(double sea, double land) {
  if (sea != 0.0 && land != 0.0) return true;
  return plat::MsgBox("法肩幅が0.0となっています。\r\nこのまま作成しますか？", plat::Buttons::YesNo,
                      plat::Icon::Question, "入力確認") == plat::Answer::Yes;
}

bool WriteRowVrn(const model::DesignModel& m, int16_t case_no, int16_t surcharge,
                 const std::array<std::string, 16>& case_names, std::string_view file_word,
                 std::string_view title_word, VrnForm form, VrnWriterKind kind,
                 const std::function<VrnContent(const std::string& title)>& content,
                 std::string& list) {
  // A case number outside 0 to 15 leaves the case text empty; the number itself still goes into
  // the file name.
  const bool named = case_no >= 0 && case_no < 16;
  const std::string case_text = named ? vb::TrimBlanks(case_names[case_no]) : std::string();
  const std::string word = SurchargeWord(surcharge);
  // Appended piece by piece: a literal before a chain of temporaries makes g++ 12 report a
  // false -Wrestrict.
  std::string suffix = "-";
  suffix += file_word;
  suffix += '-';
  suffix += std::to_string(case_no);
  suffix += case_text;
  suffix += '-';
  suffix += word;
  suffix += ".VRN";
  const std::string path = m.ExportBase + suffix;
  if (VrnNameTooLong(path)) {
    ShowVrnNameTooLong();
    return false;
  }
  std::string title = std::string(title_word) + "-" + case_text + "-" + word;
  if (!m.JobName.empty()) title = m.JobName + "-" + title;
  // The content is built only once the name has passed the length check, and the list gains the
  // name only after a successful write.
  if (!WriteVrnFile(path, form, kind, content(title))) {
    ShowVrnWriteFailure(path);
    return false;
  }
  list += "\r\n" + m.ExportTitle + suffix;
  return true;
}

}  // namespace vrn
