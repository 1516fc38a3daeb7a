// The wall-body and anchor pages of whole runs (the bench sets, their H30 variants and
// caisson_tsunami_sf), read as a checking engineer would: every weight of the self-weight
// page lies inside its block, and the rich sets' wave-absorbing block E weighs, floats and
// swings at its own centroid about each check point; a tension the engine sized passes
// the check it was sized for (the push wave's by its moment switch, both settings, and the
// ordinary ones in 必要アンカー張力.CSV, whose H30 cells are the ratios m·Sd/Rd or "----");
// no bond length stands for a bond stress of 0, and every length and allowable load
// reproduces from its printed terms; the push wave's lever arms stand under heads that read
// as they are; the body-length section stays on one sheet with its headings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "geometry/block_points.h"
#include "geometry/outline.h"
#include "model/testing/data_sets.h"
#include "platform/cp932.h"
#include "platform/textfile.h"
#include "test_support/example_run.h"
#include "test_support/program_folder.h"
#include "test_support/report_runs.h"
#include "test_support/scratch.h"
#include "viewer_core/layout.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.141592653589793;
double r3(double v) { return std::round(v * 1000.0) / 1000.0; }
double r1(double v) { return std::round(v * 10.0) / 10.0; }
std::optional<double> Number(const std::string& t) {
  static const std::regex number(R"(^\s*(-?[0-9]+(\.[0-9]+)?)\s*$)");
  std::smatch m;
  if (!std::regex_match(t, m, number)) return std::nullopt;
  return std::stod(m[1]);
}

// The template placements of one page in order.
std::vector<const viewer::Placement*> Placements(const viewer::Page& page) {
  std::vector<const viewer::Placement*> list;
  for (const viewer::PageItem& item : page.items)
    if (const auto* p = std::get_if<viewer::Placement>(&item)) list.push_back(p);
  return list;
}
std::string Field(const viewer::Placement& p, int nn) {
  const auto it = p.fields.find(nn);
  return it == p.fields.end() ? std::string() : it->second;
}
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The check point a label names: "a点", "c点(-10.000m)", "Sec.3(-10.000m)" (-1: none).
int PointOfLabel(const std::string& text) {
  static const std::regex label(R"(^\s*(?:Sec\.([0-9]+)|([a-o])点))");
  std::smatch m;
  if (!std::regex_search(text, m, label)) return -1;
  return m[1].matched ? std::stoi(m[1]) - 1 : m[2].str()[0] - 'a';
}

class BodyAnchorPages : public ::testing::TestWithParam<std::string> {
 protected:
  const test_support::ReportRun& Run() { return test_support::RunReports(GetParam()); }
  std::unique_ptr<model::DesignModel> Model() {
    return model::fixtures::MakeDataSet(GetParam(), QW_SOURCE_DIR);
  }
};

// ---- weights at their blocks' centroids -------------------------------------------------

// The element and total rows of the self-weight tables with their centroid fields (x, y).
const std::map<std::string, std::pair<int, int>> kCentroidFields = {
    {"VQZ_BK01.PFM", {4, 5}}, {"VQZ_BK02.PFM", {4, 5}}, {"VQZ_BK03.PFM", {4, 5}},
    {"VQZ_BK12.PFM", {4, 5}}, {"VQZ_BK13.PFM", {4, 5}}, {"VQZ_BK14.PFM", {4, 5}},
    {"VQZ_BK23.PFM", {4, 5}}, {"VQZ_BK24.PFM", {4, 5}}, {"VQZ_BK27.PFM", {4, 5}},
    {"VQZ_BK28.PFM", {4, 5}}, {"VQZ_BK30.PFM", {4, 5}}, {"VQZ_BK31.PFM", {4, 5}},
    {"VQZ_BK09.PFM", {3, 4}}, {"VQZ_BK10.PFM", {3, 4}}, {"VQZ_BK16.PFM", {3, 4}},
    {"VQZ_BK17.PFM", {3, 4}}, {"VQZ_BK52.PFM", {7, 9}}, {"VQZ_BK53.PFM", {7, 9}},
    {"VQZ_BK54.PFM", {3, 5}}};

struct Box {
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  bool Holds(double x, double y) const {
    constexpr double kPrinted = 0.0015;  // three decimals and the rounding of the sums
    return x >= x0 - kPrinted && x <= x1 + kPrinted && y >= y0 - kPrinted && y <= y1 + kPrinted;
  }
};

// Per block letter the box of its outline.
std::map<char, Box> BlockBoxes(model::DesignModel& m) {
  std::map<char, Box> boxes;
  for (int slot = 0; slot < 20; ++slot) {
    if (m.Blocks[slot].TypeCode < 0) continue;
    geometry::BuildBlockOutline(m, slot);
    int16_t first = 0, end = 0;
    geometry::GetBlockPointRange(m, static_cast<int16_t>(slot), first, end);
    Box& b = boxes[static_cast<char>('A' + m.BlockNos[slot])];
    for (int16_t j = first; j < end; ++j) {
      double x = 0, y = 0;
      geometry::GetBlockPoint(m, static_cast<int16_t>(slot), j, x, y);
      if (std::fabs(x) > 9998.0) continue;
      b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
      b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
    }
  }
  return boxes;
}

// What the self-weight page places outside its block: one line per element or total.
std::vector<std::string> CentroidFaults(const viewer::Page& page,
                                        const std::map<char, Box>& boxes) {
  static const std::regex block_head(R"(《(.):)");
  std::vector<std::string> faults;
  char letter = 0;
  for (const viewer::Placement* p : Placements(page)) {
    std::smatch m;
    const std::string head = Field(*p, 0);
    if (std::regex_search(head, m, block_head)) letter = m[1].str()[0];
    const auto fields = kCentroidFields.find(p->template_name);
    if (fields == kCentroidFields.end() || letter == 0) continue;
    const auto x = Number(Field(*p, fields->second.first));
    const auto y = Number(Field(*p, fields->second.second));
    const auto box = boxes.find(letter);
    if (!x || !y || box == boxes.end()) continue;
    if (!box->second.Holds(*x, *y))
      faults.push_back(std::string("block ") + letter + " weight at (" + std::to_string(*x) + ", " +
                       std::to_string(*y) + ") outside its block, line " +
                       std::to_string(p->line_no));
  }
  return faults;
}

TEST_P(BodyAnchorPages, EveryWeightLiesInsideItsBlock) {
  const test_support::ReportRun& run = Run();
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  auto m = Model();
  ASSERT_TRUE(m);
  const auto boxes = BlockBoxes(*m);
  int pages = 0;
  for (std::size_t i = 0; i < run.pages.size(); ++i) {
    if (!EndsWith(run.page_files[i], "JIJYU.PDT") ||
        run.page_files[i].find("TSU") != std::string::npos)
      continue;
    ++pages;
    for (const std::string& f : CentroidFaults(*run.pages[i], boxes)) ADD_FAILURE() << f;
  }
  EXPECT_EQ(pages, 1);
}

// Block E of the rich sets (直立消波ブロック: reference (-3, -12), B 3 × H 4 × L 2, W 450 kN
// a piece, V 20 m3, centroid (-1.5, -10) absolute; γw 10.3) about check points a (0.5, -12)
// and c (2.5, -10): weight W/L = 225.000, buoyancy B·H·(γa − γa') with γa = r(W/BHL) =
// 18.750 and γa' = r((W − γw·V)/BHL) = 10.167: 102.996, arms Gx − x (-2.000 and -4.000) and,
// for the inertia, Gy − y (2.000 and 0.000), each moment its force times its arm.
class RichBodyPages : public BodyAnchorPages {};

TEST_P(RichBodyPages, WaveBlockWeighsAtItsCentroidAboutEachCheckPoint) {
  const test_support::ReportRun& run = Run();
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  auto m = Model();
  ASSERT_TRUE(m);
  const model::WaveBlockPart& e = m->Blocks[4].WaveBlock;
  const double bhl = e.Width * e.Height * e.Length;
  const double weight = e.Weight / e.Length;
  const double buoyancy =
      e.Width * e.Height *
      (r3(e.Weight / bhl) - r3((e.Weight - m->WaterUnitWeight * e.Volume) / bhl));
  // Template: the force, arm and moment fields of a row of block E, and whether its arm is
  // vertical.
  struct Row {
    const char* page;
    const char* name;
    int force, arm, moment;
    bool vertical;
    double expected_force;  // 0: its factored value, not checked here
  } rows[] = {{"JIJYU.PDT", "VQZ_BV02.PFM", 4, 5, 6, false, weight},
              {"JIJYU.PDT", "VQZ_BV14.PFM", 5, 6, 7, false, 0.0},
              {"JIJYU.PDT", "VQZ_BH02.PFM", 5, 6, 7, true, 0.0},
              {"FURYOKU.PDT", "VQZ_BV02.PFM", 4, 5, 6, false, buoyancy}};
  int checked = 0;
  for (std::size_t i = 0; i < run.pages.size(); ++i) {
    const std::string& file = run.page_files[i];
    if (file.find("TSU") != std::string::npos) continue;
    const auto placements = Placements(*run.pages[i]);
    for (std::size_t k = 0; k < placements.size(); ++k) {
      const viewer::Placement& p = *placements[k];
      for (const Row& row : rows) {
        if (!EndsWith(file, row.page) || p.template_name != row.name || Field(p, 1) != "E")
          continue;
        // The check point: the label of the sum row after the point's rows.
        int j = -1;
        for (std::size_t n = k + 1; n < placements.size() && j < 0; ++n)
          if (Field(*placements[n], 1) != "E" && Field(*placements[n], 1).size() > 1)
            j = PointOfLabel(Field(*placements[n], 1));
        ASSERT_TRUE(j == 0 || j == 2) << file << " line " << p.line_no;
        const model::CheckPoint& c = m->CheckPoints[j];
        const double arm = row.vertical ? e.CentroidY - c.Y : e.CentroidX - c.X;
        const auto force = Number(Field(p, row.force));
        ASSERT_TRUE(force) << file << " line " << p.line_no;
        if (row.expected_force > 0) {
          EXPECT_NEAR(*force, row.expected_force, 0.0005) << file << " line " << p.line_no;
        }
        const auto printed_arm = Number(Field(p, row.arm));
        ASSERT_TRUE(printed_arm);
        EXPECT_NEAR(*printed_arm, arm, 0.0005) << file << " line " << p.line_no;
        EXPECT_NEAR(*Number(Field(p, row.moment)), r3(*force * arm), 0.0015)
            << file << " line " << p.line_no;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

// ---- the push wave's anchor ------------------------------------------------------------

// One check point of the push wave's overturning page.
struct TsunamiPoint {
  int point = -1;
  double mr = 0, mo = 0;                   // 小計
  std::string anchor_resist, anchor_over;  // アンカー張力
  double mr_a = 0, mo_a = 0;               // 合計
  double f = 0;
  std::string verdict;
};

std::vector<TsunamiPoint> TsunamiPoints(const viewer::Page& page) {
  std::vector<TsunamiPoint> points;
  for (const viewer::Placement* p : Placements(page)) {
    const std::string f0 = Field(*p, 0), f1 = Field(*p, 1);
    if (p->template_name == "1行.PFM" && f0.find("基準(") != std::string::npos) {
      points.push_back({});
      points.back().point = PointOfLabel(f0);
    }
    if (points.empty()) continue;
    TsunamiPoint& t = points.back();
    if (p->template_name == "VXM_TSUAN02.PFM") {
      if (f1.find("小  計") != std::string::npos)
        t.mr = *Number(Field(*p, 2)), t.mo = *Number(Field(*p, 3));
      if (f1 == "アンカー張力") t.anchor_resist = Field(*p, 2), t.anchor_over = Field(*p, 3);
      if (f1.find("合  計") != std::string::npos)
        t.mr_a = *Number(Field(*p, 2)), t.mo_a = *Number(Field(*p, 3));
    }
    if (p->template_name == "VXM_TSUAN03.PFM") {
      t.f = Number(Field(*p, 3)).value_or(0.0);
      t.verdict = Field(*p, 5);
    }
  }
  return points;
}

// The anchor page of the push wave: the required tension per point, the design T, TV, TH
// and the rows of the lever arms.
struct TsunamiAnchorPage {
  std::map<int, double> required;
  double t = 0, tv = 0, th = 0;
  struct Arm {
    double dx, dy, mtv, mth;
  };
  std::map<int, Arm> arms;
  std::string arm_head;  // the template of the lever arms' head
};

TsunamiAnchorPage ReadTsunamiAnchorPage(const viewer::Page& page) {
  static const std::regex required(R"(^\s+(\S+点|Sec\.[0-9]+)\s+(-?[0-9.]+) \(kN/m\))");
  static const std::regex design(R"(^\s+\[.*\]\s+([0-9.]+) \(kN/m\))");
  static const std::regex component(R"(T([VH]) = T・(?:sin|cos)α = .*=\s+([0-9.]+) \(kN/m\))");
  TsunamiAnchorPage a;
  std::string previous;
  for (const viewer::Placement* p : Placements(page)) {
    for (const auto& [nn, text] : p->fields) {
      std::smatch m;
      if (p->template_name == "1行.PFM" && std::regex_search(text, m, required))
        a.required[PointOfLabel(m[1])] = std::stod(m[2]);
      if (p->template_name == "4行.PFM" && nn == 1 && std::regex_search(text, m, design))
        a.t = std::stod(m[1]);
      if (std::regex_search(text, m, component)) (m[1] == "V" ? a.tv : a.th) = std::stod(m[2]);
    }
    if (p->template_name == "VQZ_TBL46.PFM") {
      a.arms[PointOfLabel(Field(*p, 1))] = {*Number(Field(*p, 5)), *Number(Field(*p, 6)),
                                            *Number(Field(*p, 7)), *Number(Field(*p, 8))};
      if (a.arm_head.empty()) a.arm_head = previous;
    }
    previous = p->template_name;
  }
  return a;
}

// What the push wave's pages say against the closed forms of its anchor, with dx = x − xa
// and dy = y − ya from the reference point of each plane: T(point) = (Fa·Mo − Mr)/(sinθ·dx
// + Fa·cosθ·dy) under the moment switch 0, (Fa·Mo − Mr)/(sinθ·dx + cosθ·dy) under 1,
// rounded up to 0.01; T their greatest rounded up to 1 (or raised by whole units until the
// points sized for pass); TV = r(sinθ·T), TH = r(cosθ·T); MTV = r(TV·dx), MTH = r(TH·dy);
// switch 0: Mr' = Mr + MTV, Mo' = Mo − MTH, the anchor row MTV | −MTH; switch 1: Mr' = Mr +
// MTV + MTH, Mo' = Mo, the anchor row MTV + MTH | ----; F' = Mr'/Mo' rounded down; a sized
// tension passes every point it was sized for. The arms' head names them as x − xa, y − ya.
std::vector<std::string> TsunamiAnchorFaults(const test_support::ReportRun& run,
                                             const model::DesignModel& m) {
  std::vector<std::string> faults;
  const viewer::Page *over = nullptr, *anchor = nullptr;
  for (std::size_t i = 0; i < run.pages.size(); ++i) {
    if (EndsWith(run.page_files[i], "TSU_TENTOU.PDT")) over = run.pages[i];
    if (EndsWith(run.page_files[i], "TSU_ANCHOR.PDT")) anchor = run.pages[i];
  }
  if (!over || !anchor) return faults;
  const TsunamiAnchorPage a = ReadTsunamiAnchorPage(*anchor);
  const double th = m.AnchorAngle * kPi / 180.0, fa = m.TsunamiOverturnSafetyFactor;
  const bool resisting = m.AnchorMomentAsResisting != 0;
  const bool sized = !(m.AnchorDesignTensionTsunamiPush > 0.0001);
  if (a.arm_head != "VXM_TSUAN04.PFM") faults.push_back("lever arms under the head " + a.arm_head);
  if (std::fabs(a.tv - r3(std::sin(th) * a.t)) > 0.0005 ||
      std::fabs(a.th - r3(std::cos(th) * a.t)) > 0.0005)
    faults.push_back("TV, TH not from T = " + std::to_string(a.t));
  double t_max = 0.0;
  for (const TsunamiPoint& p : TsunamiPoints(*over)) {
    const std::string where = "point " + std::to_string(p.point) + ": ";
    const model::TsunamiCheckPoint& c = m.TsunamiCheckPoints[p.point];
    const double dx = c.X - m.AnchorX, dy = c.Y - m.AnchorY;
    const double den = resisting ? std::sin(th) * dx + std::cos(th) * dy
                                 : std::sin(th) * dx + fa * std::cos(th) * dy;
    // Rounded up to 0.01 by the rounding rule, which forgives a thousandth of the unit.
    const double q = (fa * p.mo - p.mr) / den / 0.01;
    const double t_point = den > 0 && q > 0 ? (std::floor(q - 0.001) + 1.0) * 0.01 : 0.0;
    if (a.required.count(p.point) && std::fabs(a.required.at(p.point) - t_point) > 0.0005)
      faults.push_back(where + "required " + std::to_string(a.required.at(p.point)) +
                       ", the closed form " + std::to_string(t_point));
    t_max = std::max(t_max, t_point);
    if (!a.arms.count(p.point)) continue;
    const TsunamiAnchorPage::Arm& arm = a.arms.at(p.point);
    if (std::fabs(arm.dx - dx) > 0.0005 || std::fabs(arm.dy - dy) > 0.0005)
      faults.push_back(where + "arms " + std::to_string(arm.dx) + ", " + std::to_string(arm.dy));
    // M(TV) and M(TH) as printed (their rounding at a tie is the engine's rule's).
    if (std::fabs(arm.mtv - a.tv * dx) > 0.0005 + 1e-9 ||
        std::fabs(arm.mth - a.th * dy) > 0.0005 + 1e-9)
      faults.push_back(where + "M(TV), M(TH) not TV·dx, TH·dy");
    const double mtv = arm.mtv, mth = arm.mth;
    const auto resist = Number(p.anchor_resist), over_row = Number(p.anchor_over);
    if (!resist || std::fabs(*resist - (resisting ? mtv + mth : mtv)) > 0.0005 ||
        (resisting ? p.anchor_over != "----" : !over_row || std::fabs(*over_row + mth) > 0.0005))
      faults.push_back(where + "anchor row " + p.anchor_resist + " | " + p.anchor_over);
    const double mr_a = resisting ? p.mr + mtv + mth : p.mr + mtv;
    const double mo_a = resisting ? p.mo : p.mo - mth;
    if (std::fabs(p.mr_a - mr_a) > 0.0015 || std::fabs(p.mo_a - mo_a) > 0.0015)
      faults.push_back(where + "totals " + std::to_string(p.mr_a) + " / " + std::to_string(p.mo_a));
    // Rounded down (towards zero) to 0.001, forgiving a thousandth of the unit.
    const double units = std::fabs(mr_a / mo_a) / 0.001;
    const double f = std::copysign(std::floor(units + 0.001) * 0.001, mr_a / mo_a);
    if (mo_a > 0.0001 && std::fabs(p.f - f) > 0.0005)
      faults.push_back(where + "F' " + std::to_string(p.f) + ", its terms give " +
                       std::to_string(f));
    if (sized && t_point > 0 && p.verdict.find("OUT") != std::string::npos)
      faults.push_back(where +
                       "the tension sized for it fails its check: F' = " + std::to_string(p.f));
  }
  if (sized && a.t < std::ceil(t_max - 1e-9)) faults.push_back("T below its points' tensions");
  return faults;
}

TEST_P(BodyAnchorPages, PushWaveAnchorPassesTheCheckItWasSizedFor) {
  const test_support::ReportRun& run = Run();
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  auto m = Model();
  ASSERT_TRUE(m);
  for (const std::string& f : TsunamiAnchorFaults(run, *m)) ADD_FAILURE() << f;
}

// The same wall with the moment of the anchor on the overturning side (switch 0): the
// tension is sized and checked by that form.
TEST(BodyAnchorPagesVariant, PushWaveAnchorUnderTheOtherMomentSwitch) {
  auto m = model::fixtures::MakeDataSet("caisson_tsunami_sf", QW_SOURCE_DIR);
  ASSERT_TRUE(m);
  m->AnchorMomentAsResisting = 0;
  test_support::ProgramFolderCopy folder("qw_reports_caisson_tsunami_sf_m0");
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path(), "caisson_tsunami_sf_m0"));
  test_support::ReportRun run;
  run.reports = std::make_unique<viewer::ReportFolder>(
      folder.path(), std::vector<fs::path>{folder.path() / "templates"});
  for (const auto& pf : run.reports->Pages()) {
    run.pages.push_back(&pf.page);
    run.page_files.push_back(pf.file_name);
  }
  const auto faults = TsunamiAnchorFaults(run, *m);
  for (const std::string& f : faults) ADD_FAILURE() << f;
  // The point the tension was sized for, b, checked with M(TH) overturning.
  bool anchored = false;
  for (std::size_t i = 0; i < run.pages.size(); ++i)
    if (EndsWith(run.page_files[i], "TSU_TENTOU.PDT"))
      for (const TsunamiPoint& p : TsunamiPoints(*run.pages[i]))
        anchored = anchored || (p.point == 1 && p.anchor_over != "----" &&
                                p.verdict.find("OK") != std::string::npos);
  EXPECT_TRUE(anchored);
}

// ---- lengths, allowable loads, the CSV ----------------------------------------------------

// The bond lengths and allowable loads of the anchor pages against their printed terms:
// the allowable of a tie-rod anchor rounded to 0.1, of an EHD anchor rounded down to 0.1.
std::vector<std::string> LengthAndAllowableFaults(const viewer::Page& page, const std::string& file,
                                                  bool ehd) {
  static const std::regex tus(R"((?:引張荷重|降伏点荷重)\s+(Tus|Tys)\s+=\s+([0-9.]+) +\(kN/本\))");
  static const std::regex by_factor(R"(Tas = 1/([0-9.]+)・Tus = +([0-9.]+) \(kN/本\))");
  static const std::regex by_fraction(R"(Tas = ([0-9.]+)・Tys = +([0-9.]+) \(kN/本\))");
  static const std::regex by_factors(
      R"(Ta = ([0-9.]+)/\(([0-9.]+)×([0-9.]+)\)× *([0-9.]+) = +([0-9.]+) \(kN/本\))");
  std::vector<std::string> faults;
  std::map<std::string, double> load;  // Tus, Tys as printed
  for (const viewer::Placement* p : Placements(page)) {
    const std::string where = file + " line " + std::to_string(p->line_no) + ": ";
    const std::string& t = p->template_name;
    if (t == "VXM_ANK1.PFM" || t == "VXM_ANK5.PFM" || t == "VXM_ANK3.PFM") {
      const bool ground = t == "VXM_ANK3.PFM";
      const auto tau = Number(Field(*p, ground ? 4 : 3));
      const auto length = Number(Field(*p, ground ? 5 : 4));
      const double per_anchor = Number(Field(*p, 1)).value_or(0.0);
      if (!tau) continue;
      if (*tau < 0.0001) {
        if (length)
          faults.push_back(where + "a length " + std::to_string(*length) +
                           " for a bond stress of 0");
        continue;
      }
      if (!length) {
        faults.push_back(where + "no length for a bond stress of " + std::to_string(*tau));
        continue;
      }
      const double d = Number(Field(*p, ground ? 3 : 2)).value_or(0.0);
      const double expected =
          ground ? per_anchor * 1000.0 * Number(Field(*p, 2)).value_or(0.0) / (kPi * d * *tau)
          : t == "VXM_ANK1.PFM" ? per_anchor * 1000.0 / (kPi * d * *tau)
                                : per_anchor * 1000.0 / (d * *tau);
      if (std::fabs(*length - r1(expected)) > 0.05)
        faults.push_back(where + "length " + std::to_string(*length) + ", its terms give " +
                         std::to_string(expected));
      continue;
    }
    for (const auto& [nn, text] : p->fields) {
      std::smatch m;
      if (std::regex_search(text, m, tus)) load[m[1]] = std::stod(m[2]);
      double allowable = -1, printed = 0;
      if (std::regex_search(text, m, by_factor) && load.count("Tus"))
        allowable = load["Tus"] / std::stod(m[1]), printed = std::stod(m[2]);
      else if (std::regex_search(text, m, by_fraction) && load.count("Tys"))
        allowable = std::stod(m[1]) * load["Tys"], printed = std::stod(m[2]);
      else if (std::regex_search(text, m, by_factors))
        allowable = std::stod(m[1]) / (std::stod(m[2]) * std::stod(m[3])) * std::stod(m[4]),
        printed = std::stod(m[5]);
      const double rounded = ehd ? std::floor(allowable * 10.0 + 0.001) / 10.0 : r1(allowable);
      if (allowable >= 0 && std::fabs(rounded - printed) > 0.05)
        faults.push_back(where + text + " (its terms give " + std::to_string(allowable) + ")");
    }
  }
  return faults;
}

TEST_P(BodyAnchorPages, LengthsAndAllowableLoadsReproduceFromTheirTerms) {
  const test_support::ReportRun& run = Run();
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  auto m = Model();
  ASSERT_TRUE(m);
  for (std::size_t i = 0; i < run.pages.size(); ++i)
    if (run.page_files[i].find("ANCHOR") != std::string::npos)
      for (const std::string& f :
           LengthAndAllowableFaults(*run.pages[i], run.page_files[i], m->AnchorKind == 1))
        ADD_FAILURE() << f;
}

// 必要アンカー張力.CSV: the cells of the checks under heads of the method (F, or under H30
// m･Sd/Rd); a ratio m·Sd/Rd of 0 or less, which would read as met, is no ratio; where the
// run sized the tension of a situation, every point that asked for one passes with it.
std::vector<std::string> AnchorCsvFaults(const fs::path& folder, const model::DesignModel& m) {
  std::vector<std::string> faults;
  const auto lines = plat::ReadAllLines(folder / "必要アンカー張力.CSV");
  if (!lines) return faults;
  const bool h30 = m.PartialFactorMethod == 2;
  const std::string ratio_head = h30 ? "m･Sd/Rd" : "F";
  std::map<std::string, int> situation = {
      {"常  時", 0}, {"地震時", 1}, {"引波時", 2}, {"津波時", 3}};
  int s = -1;
  bool rows = false;
  for (const std::string& line : *lines) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string c; std::getline(in, c, ',');) cells.push_back(c);
    if (cells.size() > 25 && cells[6] == "V") {
      for (std::size_t c : {11u, 12u, 24u, 25u})
        if (cells[c].rfind(ratio_head, 0) != 0 || (!h30 && cells[c].rfind("m･", 0) == 0))
          faults.push_back("head " + cells[c] + " over the method's " + ratio_head);
      rows = true;
      continue;
    }
    if (!rows || cells.size() < 26) continue;
    if (situation.count(cells[2])) s = situation[cells[2]];
    for (std::size_t c : {11u, 12u, 24u, 25u}) {
      const auto v = Number(cells[c]);
      if (!v && cells[c] != "----" && cells[c] != "OUT")
        faults.push_back("cell " + cells[c] + ": " + line);
      if (h30 && v && *v <= 0.0) faults.push_back("ratio " + cells[c] + " reads as met: " + line);
    }
    const bool sized = s >= 0 && !(m.AnchorDesignTensions[static_cast<std::size_t>(s)] > 0.0001);
    for (int k = 0; k < 2 && sized; ++k) {
      const auto t = Number(cells[17 + k]), f = Number(cells[24 + k]), need = Number(cells[14 + k]);
      if (!t || *t <= 0.0 || !f) continue;
      if (h30 ? *f > 1.0 + 0.0001 : (need && *f < *need - 0.0001))
        faults.push_back("the tension sized for it fails: " + line);
    }
  }
  return faults;
}

TEST_P(BodyAnchorPages, RequiredTensionCsvWritesTheChecksOfItsMethod) {
  const test_support::ReportRun& run = Run();
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  auto m = Model();
  ASSERT_TRUE(m);
  for (const std::string& f : AnchorCsvFaults(run.folder->path(), *m)) ADD_FAILURE() << f;
}

// ---- the body-length section on one sheet --------------------------------------------------

// A body-length section ("n.m アンカー体長") with both its tables and its conclusion on the
// sheet of its heading.
std::vector<std::string> SectionSplitFaults(const std::vector<viewer::Sheet>& sheets) {
  static const std::regex section(R"(^[0-9]+\.[0-9]+ アンカー体長$)");
  std::vector<std::string> faults;
  for (std::size_t n = 0; n < sheets.size(); ++n) {
    bool open = false, bond = false, ground = false, close = false;
    for (const viewer::SheetItem& item : sheets[n].items) {
      if (item.kind == viewer::SheetItem::Kind::Heading && std::regex_match(item.heading, section))
        open = true, bond = ground = close = false;
      for (const viewer::FilledLine& l : item.lines) {
        bond = bond || l.text.find("テンドン付着長  l") != std::string::npos;
        ground = ground || l.text.find("アンカー体長  l") != std::string::npos;
        close = close || l.text.find("したがって、アンカー体長") != std::string::npos;
      }
    }
    if (open && !(bond && ground && close))
      faults.push_back("sheet " + std::to_string(n + 1) +
                       ": the body-length section leaves its sheet");
  }
  return faults;
}

TEST_P(BodyAnchorPages, BodyLengthSectionStaysWithItsHeadings) {
  const test_support::ReportRun& run = Run();
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  for (const std::string& f : SectionSplitFaults(run.sheets)) ADD_FAILURE() << f;
}

// The section of five rows as the anchor pages wrote it before ("$R  11", which ends in its
// first table) and as they write it now (all of it: 14 + 2 × 5 lines), 49 lines down a
// sheet: the old one leaves its second table for the next sheet.
TEST(BodyAnchorPageChecks, CatchABodyLengthSectionThatSplits) {
  test_support::ScratchFolder dir("body_anchor_section_checks");
  auto laid_out = [&](const char* keep) {
    plat::TextWriter out;
    EXPECT_TRUE(out.Open(dir.path() / "30ANCHORSEL.PDT"));
    for (const char* l :
         {"アンカーの選定", "  26  12  27  12   0   0        t", "$M0 アンカーの選定"})
      out.WriteLine(l);
    // 49 lines used: the chapter heading (2), five tables of 9 and the spacer of 2.
    for (int k = 0; k < 5; ++k) out.WriteLine("$0  9行.PFM"), out.WriteLine("00  x");
    for (const char* l : {"$2  2行.PFM", keep, "$M1 アンカー体長", "$0  1行.PFM",
                          "$M2 テンドン付着長", "$0  VXM_ANK0.PFM"})
      out.WriteLine(l);
    for (int k = 0; k < 5; ++k)  // four situations and the push wave
      for (const char* l : {"$0  VXM_ANK1.PFM", "00  [常　時]", "01   100.000", "02   32.0",
                            "03   0.80", "04    1243.4"})
        out.WriteLine(l);
    out.WriteLine("$M2 アンカー体長");
    out.WriteLine("$0  VXM_ANK2.PFM");
    for (int k = 0; k < 5; ++k)
      for (const char* l : {"$0  VXM_ANK3.PFM", "00  [常　時]", "01   100.000", "02   2.5",
                            "03  135.0", "04   0.10", "05    5894.6"})
        out.WriteLine(l);
    for (const char* l :
         {"$2  4行.PFM", "01     アンカー体長       6.0 (m)", "02     最小アンカー体長   3.0 (m)",
          "03     したがって、アンカー体長  6.0 (m)"})
      out.WriteLine(l);
    EXPECT_TRUE(out.Commit());
    viewer::ReportFolder reports(dir.path(), {test_support::ProgramFolder() / "templates"});
    std::vector<const viewer::Page*> pages;
    for (const auto& p : reports.Pages()) pages.push_back(&p.page);
    return SectionSplitFaults(viewer::LayoutPages(pages, reports));
  };
  EXPECT_EQ(laid_out("$R  11").size(), 1u);
  EXPECT_TRUE(laid_out("$R  24").empty());
}

std::vector<std::string> Sets() {
  std::vector<std::string> sets = test_support::ReportDataSets();
  for (const char* s : {"rich0", "rich2", "rich2_h30", "caisson_tsunami_sf"})
    if (std::find(sets.begin(), sets.end(), s) == sets.end()) sets.push_back(s);
  return sets;
}

INSTANTIATE_TEST_SUITE_P(DataSets, BodyAnchorPages, ::testing::ValuesIn(Sets()),
                         [](const auto& info) { return info.param; });

// The sets with block E.
std::vector<std::string> RichSets() {
  std::vector<std::string> sets;
  for (const std::string& s : Sets())
    if (s.rfind("rich", 0) == 0) sets.push_back(s);
  return sets;
}

INSTANTIATE_TEST_SUITE_P(DataSets, RichBodyPages, ::testing::ValuesIn(RichSets()),
                         [](const auto& info) { return info.param; });

}  // namespace
