/*
 * Turns the results of the seismic coefficient trial into one circular-slip file and a text file
 * listing the valid steps. WriteTrialVrn reads the result file into blocks of steps, builds the
 * content from them, writes the .VRN and then passes the same blocks on for the .SDD. The section
 * drawn is that of the last valid step, while the search range for the circle centre covers the
 * windows of all valid steps. Invalid steps are skipped in both outputs.
 */
#include "export_vrn/vrn_trial.h"

#include <algorithm>
#include <cmath>

#include "export_vrn/vrn_section.h"
#include "model/design_model.h"
#include "model/fixed_text.h"
#include "platform/items.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace vrn {

namespace {

namespace fs = std::filesystem;

// The 1-based line of the first bytes that are no CP932 text.
int FirstUndecodableLine(const std::string& bytes) {
  int line = 1;
  std::size_t start = 0;
  while (start <= bytes.size()) {
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    plat::TextReader one;
    if (!one.OpenBytes(bytes.substr(start, end - start))) return line;
    start = end + 1;
    ++line;
  }
  return line - 1;
}

// NaN fails the first comparison and infinities the range, so the integer casts made after this
// check keep the value.
bool Whole(double v, double low, double high) {
  return std::floor(v) == v && v >= low && v <= high;
}

}  // namespace

// Expects headers of three numbers (tide 0 to 3, surcharge 0 or 1, step count), each followed by
// that many lines of six numbers. The caller's blocks are replaced only when the whole file has
// been read; any error leaves them as they were.
KhBearingRead ReadKhBearingFile(const fs::path& folder, std::vector<KhBearingBlock>& blocks) {
  const std::optional<std::string> bytes = plat::ReadFileBytes(folder / kKhBearingFile);
  if (!bytes) return {KhBearingStatus::Missing, 0};
  plat::TextReader in;
  if (!in.OpenBytes(*bytes)) return {KhBearingStatus::Damaged, FirstUndecodableLine(*bytes)};
  std::vector<KhBearingBlock> read;
  std::string line;
  while (in.ReadLine(line)) {
    const int header_line = in.LineNo();
    const auto h = plat::LineNumbers(line);
    if (!h || h->size() != 3 || !Whole((*h)[0], 0, 3) || !Whole((*h)[1], 0, 1) ||
        !Whole((*h)[2], 0, kKhTrialStepLimit))
      return {KhBearingStatus::Damaged, header_line};
    KhBearingBlock b;
    b.tide = static_cast<int16_t>((*h)[0]);
    b.surcharge = static_cast<int16_t>((*h)[1]);
    const int n = static_cast<int>((*h)[2]);
    // A count of 0 is accepted and gives a block without steps.
    for (int k = 0; k < n; ++k) {
      if (!in.ReadLine(line)) return {KhBearingStatus::Damaged, header_line + k + 1};
      const auto s = plat::LineNumbers(line);
      if (!s || s->size() != 6 || ((*s)[1] != 0 && (*s)[1] != 1))
        return {KhBearingStatus::Damaged, in.LineNo()};
      b.steps.push_back(
          {(*s)[0], static_cast<int16_t>((*s)[1]), (*s)[2], (*s)[3], (*s)[4], (*s)[5]});
    }
    read.push_back(std::move(b));
  }
  blocks = std::move(read);
  return {KhBearingStatus::Ok, 0};
}

std::string KhBearingMessage(const KhBearingRead& read) {
  // A missing file has no line to name; the other text relies on read.line, so it fits only a
  // damaged file.
  if (read.status == KhBearingStatus::Missing)
    return std::string("震度トライアルの結果ファイル ") + kKhBearingFile +
           " がありません。\r\n震度トライアルデータは作成しません。";
  return std::string("震度トライアルの結果ファイル ") + kKhBearingFile + " の " +
         std::to_string(read.line) +
         " 行目が正しくありません。\r\n震度トライアルデータは作成しません。";
}

// Returns nothing when no step is valid. Otherwise p holds the points of the last valid step, as
// every valid step overwrites them, and last points into blocks for its loads.
std::optional<VrnContent> TrialVrnContent(const model::DesignModel& m,
                                          const std::array<int16_t, 3>& date,
                                          const std::array<int16_t, 3>& time, const MoundValues& v,
                                          const std::vector<KhBearingBlock>& blocks, double X0,
                                          double Y0) {
  const MoundSection sec = MoundOfValues(v);
  SectionPoints p;
  double cx = 0, cy = 0;
  // The limits start reversed, so that for coordinates within 999 of zero the first valid step
  // sets all four.
  double cxmin = 999, cxmax = -999, cymin = 999, cymax = -999;
  const KhBearingStep* last = nullptr;
  for (const KhBearingBlock& b : blocks) {
    for (const KhBearingStep& step : b.steps) {
      if (step.valid != 1) continue;
      SetMoundPoints(p, m, sec, X0, Y0, step.b, X0 + step.x);
      // No centre on one line (P2 at the rubble bottom): the first valid step takes the
      // midpoint, a later one keeps the centre before it.
      if (!last) cx = (p.x[2] + p.x[4]) / 2, cy = Y0;
      SlopeOffsetCorner(p.x[2], p.y[2], p.x[4], p.y[4], cx, cy);
      // The window is held on the sea side of X0, and cx and cy come back rounded; these are the
      // values a later step without a centre of its own falls back on.
      const SearchWindow w = CentreWindow(m, cx, cy, X0);
      // The boundary is sized from this step's window, not from the combined range.
      SetOuterBoundary(p, m, sec, w.xmin, w.ymin);
      cxmin = std::min(cxmin, w.xmin);
      cxmax = std::max(cxmax, w.xmax);
      cymin = std::min(cymin, w.ymin);
      cymax = std::max(cymax, w.ymax);
      last = &step;
    }
  }
  if (!last) return std::nullopt;
  const auto& x = p.x;
  const auto& y = p.y;
  const int16_t land = LandSideCase(sec.zw, sec.top_land, sec.block_land_w, sec.block_land_h);
  const int16_t sea = SeaSideCase(sec.zw, sec.top_sea, sec.block_sea_w, sec.block_sea_h);

  VrnContent c;
  // Same order as in the sliding export: points, drops, segments, then the merge that rewrites
  // segment ends.
  for (int k = 0; k < 19; ++k) c.points.Add(x[k], y[k]);
  DropUnusedPoints(c.points, land, sea);
  AddSectionSegments(c.segments, VerticalSlope(sec.slope_sea), VerticalSlope(sec.slope_land), land,
                     sea);
  MergeVrnPoints(c.points, c.segments);

  c.date = date;
  c.time = time;
  // The surcharge covers the width from the check point to point 2 of the last valid step.
  c.surcharge_xmin = X0;
  c.surcharge_xmax = X0 + last->x;
  c.surcharge_q1 = c.surcharge_q2 = last->q;
  c.horizontal_y = sec.zw;
  c.horizontal_h = last->h;
  c.rounding_rule = m.RoundingRule;
  c.water_weight = m.WaterUnitWeight;
  c.bishop_given = 1;
  c.centre_x = {cxmin, cxmax, 2};
  c.centre_y = {cymin, cymax, 2};
  c.direction = 3;
  c.pass_switch = 1;
  c.pass_x = x[2];
  c.pass_y = y[2];
  c.formula = 2;
  // Any method but the safety-factor method writes the H19 arrangement of the level-1
  // earthquake situation (the export never runs under H30).
  c.factor_method = m.PartialFactorMethod == 0 ? 0 : 1;
  if (c.factor_method == 1) {
    const auto& f = m.PsfH19.PsfH19Rows4;  // [1] w', [2] tanφ', [3] c', [4] a
    c.factors[7] = f[2][1];
    c.factors[8] = f[3][1];
    c.factors[9] = f[4][1];
    // The w' factor fills 12 to 15 as well as 18, and the c' factor both 8 and 17, so a change to
    // one row of the table reaches several entries.
    for (int k = 12; k <= 15; ++k) c.factors[k] = f[1][1];
    c.factors[17] = f[3][1];
    c.factors[18] = f[1][1];
  }
  // Unlike the sliding export, the block weight is used unchanged for all three weights, with no
  // water weight taken off.
  const double gb = v[23];
  c.blocks.push_back({0,
                      0,
                      kRubbleColour,
                      (x[4] + x[8]) / 2,
                      (y[0] + y[4]) / 2,
                      {v[6], v[7], v[24], v[9], v[8], v[5]},
                      {x[8], x[4]},
                      {y[0], y[4]},
                      {0, 4, 0, 1}});
  c.blocks.push_back({1,
                      1,
                      kBearingColour,
                      (x[5] + x[9]) / 2,
                      y[4] - 2,
                      {v[11], v[12], v[25], v[14], v[13], v[10]},
                      {x[9], x[5]},
                      {y[5], y[6]},
                      {0, 3, 0, 1}});
  if (land >= 4 && gb > 0.0001)
    c.blocks.push_back({2,
                        2,
                        kBlockColour,
                        (x[11] + x[12]) / 2,
                        (y[12] + y[13]) / 2,
                        {gb, gb, gb, std::nullopt, std::nullopt, std::nullopt},
                        {x[12], x[11]},
                        {y[12], y[13]},
                        {3, 4, 0, 0}});
  // The sea block is numbered 3 even if the land block is absent, so its numbers do not depend on
  // the other side.
  if (sea >= 4 && gb > 0.0001)
    c.blocks.push_back({3,
                        3,
                        kBlockColour,
                        (x[15] + x[16]) / 2,
                        (y[16] + y[17]) / 2,
                        {gb, gb, gb, std::nullopt, std::nullopt, std::nullopt},
                        {x[15], x[16]},
                        {y[16], y[17]},
                        {3, 4, 0, 0}});
  return c;
}

VrnExportEnd WriteTrialVrn(const model::DesignModel& m, const std::array<int16_t, 3>& date,
                           const std::array<int16_t, 3>& time, const MoundValues& mound) {
  double X0 = 0, Y0 = 0;
  if (!LastCheckPoint(m, X0, Y0)) return VrnExportEnd::Stopped;
  std::vector<KhBearingBlock> blocks;
  // The result file is looked for in the program folder, not beside the exported data.
  const KhBearingRead read = ReadKhBearingFile(m.ProgramFolder, blocks);
  if (read.status != KhBearingStatus::Ok) {
    plat::MsgBox(KhBearingMessage(read), plat::Buttons::OK, plat::Icon::Exclamation);
    return VrnExportEnd::Stopped;
  }
  const auto content = TrialVrnContent(m, date, time, mound, blocks, X0, Y0);
  if (!content) {
    plat::MsgBox("震度トライアルに有効な結果がないため、VRNデータを作成しません。",
                 plat::Buttons::OK, plat::Icon::Information);
    return VrnExportEnd::Stopped;
  }
  // The trial file is named as the data file itself: no length check of its own.
  const std::string path = m.ExportBase + ".VRN";
  if (!WriteVrnFile(path, VrnForm::V3200, VrnWriterKind::Trial, *content)) {
    ShowVrnWriteFailure(path);
    return VrnExportEnd::Stopped;
  }
  // The .VRN is already on disk here and stays there even if the second file fails.
  return WriteTrialSdd(m, mound[4], X0, blocks);
}

// Every block gets its heading line, even one without a valid step. The tide number indexes the
// name and level tables, which is why the reader limits it to 0 to 3.
std::vector<std::string> TrialSddLines(const model::DesignModel& m, double zb, double x0,
                                       const std::vector<KhBearingBlock>& blocks) {
  auto field = [](double v) { return model::funFmtNum(v, 10, 3, 0, 0); };
  std::vector<std::string> lines;
  for (const KhBearingBlock& b : blocks) {
    lines.push_back(
        m.TideLevelNames[b.tide] + " " + vb::Format(m.TideLevels[b.tide], "0.000") + "m " +
        (b.surcharge == 0 ? "壁体上の上載荷重を考慮しない場合" : "壁体上の上載荷重を考慮した場合"));
    for (const KhBearingStep& s : b.steps) {
      if (s.valid != 1) continue;
      // The fields are the coefficient, the surcharge from x0 to x0 + x with its load q, the level
      // zb, then h with its point. For x0 10 and x 3.5 the third and seventh fields are both 13.5.
      lines.push_back(model::funFmtNum(s.kh, 1, 3, 0, 0) + "," + field(x0) + "," + field(x0 + s.x) +
                      "," + field(s.q) + "," + field(zb) + "," + field(s.h) + "," +
                      field(x0 + s.x) + "," + field(zb));
    }
  }
  return lines;
}

VrnExportEnd WriteTrialSdd(const model::DesignModel& m, double zb, double x0,
                           const std::vector<KhBearingBlock>& blocks) {
  const std::string path = m.ExportBase + ".SDD";
  // A name that is too long skips only this file and still ends as Done, whereas a failed write
  // ends as Stopped.
  if (VrnNameTooLong(path)) {
    ShowVrnNameTooLong();
    return VrnExportEnd::Done;
  }
  if (!plat::WriteAllLines(path, TrialSddLines(m, zb, x0, blocks),
                           plat::TextWriter::Mode::AtomicNoSync)) {
    ShowVrnWriteFailure(path);
    return VrnExportEnd::Stopped;
  }
  return VrnExportEnd::Done;
}

}  // namespace vrn
