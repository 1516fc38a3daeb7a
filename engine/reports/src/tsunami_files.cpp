// The tsunami result file VXMRES_T.DAT for the main program's results window and the
// table (津波押波時)各外力算定および転倒照査.CSV with every intermediate value.
#include <algorithm>
#include <string>

#include "engine_checks/stability.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/tables.h"
#include "engine_reports/body_reports.h"
#include "engine_reports/infill_tsunami_reports.h"
#include "engine_reports/result_files.h"
#include "platform/cp932.h"
#include "platform/textfile.h"

namespace engine {

using plat::CFormat;

namespace {


// Writes text whose lines end "\n" as CR LF lines; the last piece without "\n" stays open.
class LineOut {
 public:
  // Only a reference is kept, so the writer must outlive this object.
  explicit LineOut(plat::TextWriter& out) : out_(out) {}
  LineOut& operator<<(const std::string& text) {
    // Text is gathered until a line end arrives, so one line may be put together from several
    // calls and one call may hold several lines: "a\nb" writes line a and keeps b for the next
    // call.
    pending_ += text;
    std::size_t nl;
    while ((nl = pending_.find('\n')) != std::string::npos) {
      out_.WriteLine(pending_.substr(0, nl));
      pending_.erase(0, nl + 1);
    }
    return *this;
  }
  // The open rest reaches the writer only here, which is why both users close a block around the
  // object before they call Commit.
  ~LineOut() {
    if (!pending_.empty()) out_.Write(pending_);
  }

 private:
  plat::TextWriter& out_;
  std::string pending_;
};

bool open_or_box(plat::TextWriter& out, const char* file) { return open_report_table(out, file); }

// F of Mr / Mo: "----" where Mo of zero or less formed none, whose 0 would read as a failure.
std::string factor_cell(double f, int judge) {
  // The judge code decides, not the value of f, so a factor that was formed is printed even if it
  // is small.
  return formed_cell(!judge_not_made(judge), f, "%1.3f");
}

std::string plane_label(int i) {
  return check_point_name(i) + CFormat("<%+7.3fm 面>", eng.tsunami_point[i].y);
}
std::string spaced_label(int i) {
  return check_point_name(i) + CFormat(" < %+7.3fm 面 >", eng.tsunami_point[i].y);
}

// Used when the points are not chained: each point gets its own label, headings, piece rows and
// sum row, and nothing passes from one point to the next.
void direct_table(LineOut& o, const WeightSum& sums) {
  for (int i = 0; i < tsunami_points(); ++i) {
    const PointSum& s = sums.point[i];
    o << std::string(",") + spaced_label(i) + "\n";
    o << ",,,,,,,,,,山と港外,,谷と港内,,,,山と港外,,谷と港内,\n";
    o << ",,要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y\n";
    for (int j = 0; j < s.count; ++j)
      o << point_sum_row_csv(",,", s, j) + "\n";
    // The blank cells keep each sum under its product column, with the arm columns between them
    // left empty.
    o << CFormat(",,,,,,,,,%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f\n", s.sum_w, s.sum_mom_x1,
                 s.sum_mom_x2, s.sum_h, s.sum_mom_y1, s.sum_mom_y2);
  }
}

// Used when the points are chained: the headings stand once at the top, and each point adds its
// piece rows, its sums and a row with the offsets and the moments carried on.
void chained_table(LineOut& o, const WeightSum& sums) {
  // Kh stands in the common heading, so it is read from the first point only.
  o << CFormat(",,,,,,,,,山と港外,,谷と港内,,,Kh=%1.3f,山と港外,,谷と港内,\n", sums.point[0].kh_design);
  o << ",要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y\n";
  for (int i = 0; i < tsunami_points(); ++i) {
    const PointSum& s = sums.point[i];
    for (int j = 0; j < s.count; ++j)
      o << point_sum_row_csv(",", s, j) + "\n";
    o << std::string(",") + spaced_label(i) + "," +
             CFormat(",,,,,,%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f\n", s.sum_w, s.sum_mom_x1,
                     s.sum_mom_x2, s.sum_h, s.sum_mom_y1, s.sum_mom_y2);
    o << CFormat(",,,,,,,,,%1.3f,%1.3f,%1.3f,%1.3f,,,%1.3f,%1.3f,%1.3f,%1.3f\n", s.dx1, s.carry_x1, s.dx2,
                 s.carry_x2, s.dy1, s.carry_y1, s.dy2, s.carry_y2);
  }
}

void weight_table(LineOut& o, const WeightSum& sums) {
  // The piece rows start with one comma in the chained layout and two in the direct one, to match
  // the headings of each.
  if (tsunami_chain.ok == 1)
    chained_table(o, sums);
  else
    direct_table(o, sums);
}

}  // namespace

// The texts begin with a blank so that they can follow a case line directly. lift matters only for
// formula 3, where 0 means computed from the velocity and any other value from the inundation
// depth; an unknown formula gives an empty text.
std::string tsunami_formula_label(int formula, int lift) {
  switch (formula) {
    case 0: return " [谷本式：浮力は揚圧力に含む：揚圧力は浮力を含んだ値]";
    case 1: return " [修正谷本式]";
    case 2: return " [静水圧差式]";
    case 3: return lift == 0 ? " [水工研式:流速より計算]" : " [水工研式:浸水深より計算]";
    default: return "";
  }
}

// Returns 1 if the file cannot be opened, otherwise 0. Each active case takes three heading lines
// and then one line per check point.
int write_tsunami_result_file() {
  plat::TextWriter out;
  if (!open_or_box(out, kTsunamiResultFile)) return 1;
  {
    LineOut o(out);
    // The standard is written one lower than it is held, so 1 goes out as 0. A reader of the file
    // has to count from zero.
    o << CFormat("%d,%d,%d,", eng.tsunami_point_count, eng.cond.standard - 1,
                 eng.cond.PartialFactorMethod) +
             quoted_item(eng.cond.title) + "\n";
    for (int k = 0; k < kTsunamiCases; ++k) {
      if (!tsunami_case_on(k)) continue;
      const TsunamiTideRecord& tc = eng.tsunami.tide[k];
      // Cases that are off are left out without a placeholder, so this number is what tells the
      // reader which case follows.
      o << CFormat("%d\n", k);
      o << CFormat("%8.3f , ", tc.tt_level) + quoted_item(tc.tt_name) + "\n";
      o << tsunami_formula_label(tc.tt_formula, tc.tt_overflow) + "\n";
      for (int i = 0; i < tsunami_points(); ++i) {
        const TsunamiOverturning& v = tsunami_overturning_rec[k][i];
        // The order is fixed by position: reference point, then moments, factor and judge without
        // the anchor, the same four with it, and the allowable factor last. Unlike the CSV, a
        // factor that was not formed is written as a number here, next to its judge code.
        o << CFormat("%1.3f,%1.3f", eng.tsunami_point[i].x, eng.tsunami_point[i].y) +
                 CFormat(",%1.3f,%1.3f,%1.3f,%d,%1.3f,%1.3f,%1.3f,%d,%1.3f\n", v.mr, v.mo, v.f, v.judge,
                         v.mr_a, v.mo_a, v.f_a, v.judge_a, v.fa);
      }
    }
  }
  // The LineOut has been destroyed by now, so its last text is already in the writer.
  out.Commit();
  return 0;
}

// The return value is 0 on every path, also when the table cannot be opened.
int tsunami_csv() {
  plat::TextWriter out;
  if (!open_or_box(out, kTsunamiCsv)) return 0;
  {
    LineOut o(out);
    o << "【津波押波時】検討点毎の津波・揚圧力\n";
    for (int k = 0; k < kTsunamiCases; ++k) {
      if (!tsunami_case_on(k)) continue;
      const TsunamiTideRecord& tc = eng.tsunami.tide[k];
      o << CFormat("%s %+7.3fm [%s]\n", tc.tt_name.c_str(), tc.tt_level, tsunami_formula_name(tc.tt_formula));
      o << "\n";
      o << ",【津波強度】\n,no,3 or 4,KntNo,Lv,p\n";
      const WavePressureProfile& pr = tsunami_profiles[k];
      for (int j = 0; j < pr.count; ++j) {
        // A segment takes two rows: the upper end with its numbers, then the lower end with blank
        // cells in their place.
        o << CFormat(",%d,%d,%d,%f,%f\n", j, pr.kind[j], pr.point[j], pr.level_top[j], pr.p_top[j]);
        o << CFormat(",  ,  ,  ,%f,%f\n", pr.level_bottom[j], pr.p_bottom[j]);
      }
      o << "\n,【津波波力およびモーメント】\n,no,,p,h,P,y,M\n";
      for (int i = 0; i < tsunami_points(); ++i) {
        const TsunamiWaveForce& f = tsunami_forces[k][i];
        // Kind 3 is counted with half of p × h, the others in full: p 30 and h 2 give 30 for kind
        // 3 and 60 otherwise.
        for (int j = 0; j < f.count; ++j)
          o << CFormat(",%d,", f.number[j]) + (f.kind[j] == 3 ? "0.5," : "1.0,") +
                   CFormat("%1.3f,%1.3f,%1.3f,%1.3f,%1.3f\n", f.p[j], f.h[j], f.force[j], f.arm[j], f.moment[j]);
        o << std::string(",") + plane_label(i) + CFormat(",,,,%1.3f,,%1.3f\n", f.sum_force, f.sum_moment);
        // The offset and carried moment stand between two points, so the last point has no such
        // row.
        if (i < tsunami_points() - 1) o << CFormat(",,,,,,%1.3f,%1.3f\n", f.dz, f.carry);
      }
      o << "\n\n,【揚圧力およびモーメント】\n,検討点,,,yk,B,pu,x,pu・x\n";
      for (int i = 0; i < tsunami_points(); ++i) {
        const TsunamiUplift& u = tsunami_uplifts[k][i];
        o << std::string(",") + plane_label(i) + "," +
                 CFormat(",0.5,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f\n", u.q, u.width, u.force, u.arm, u.moment);
      }
      o << "\n\n";
    }
    o << "\n\n【津波押波時】検討点毎の自重\n";
    // The weights are written once, outside the case loops, because they are the same for all
    // cases.
    weight_table(o, tsunami_weights_rec.sums);
    o << "\n";
    o << "\n\n【津波押波時】検討点毎の浮力\n";
    for (int k = 0; k < kTsunamiCases; ++k) {
      // Cases without a buoyancy of their own have no table here, though they still appear in the
      // overturning section below.
      if (tsunami_buoyancy_rec[k].flag != 1) continue;
      const TsunamiTideRecord& tc = eng.tsunami.tide[k];
      o << CFormat("%s %+7.3fm  [%d]\n", tc.tt_name.c_str(), tc.tt_level, k);
      weight_table(o, tsunami_buoyancy_rec[k].sums);
      o << "\n";
    }
    o << "\n\n【津波押波時】検討点毎の転倒照査\n";
    for (int k = 0; k < kTsunamiCases; ++k) {
      if (!tsunami_case_on(k)) continue;
      const TsunamiTideRecord& tc = eng.tsunami.tide[k];
      o << CFormat("%s %+7.3fm  [%d]", tc.tt_name.c_str(), tc.tt_level, k) +
               tsunami_formula_label(tc.tt_formula, tc.tt_overflow) + "\n";
      // The anchor's columns hold its moments M(TV), M(TH).
      o << ",,W,Pu,Wf,Ph,MR,MD,F,sw,,MTV,MTH,MR,MD,F,sw\n";
      // Each row fills two groups parted by an empty cell: the check without the anchor, then six
      // anchor cells. The dashes must stay six as well, or the columns shift.
      for (int i = 0; i < tsunami_points(); ++i) {
        const TsunamiOverturning& v = tsunami_overturning_rec[k][i];
        // The label contains a comma between x and y, so it is quoted to remain one cell.
        o << ",\"" + check_point_name(i) + " " +
                 CFormat("<%+7.3f,%+7.3f>", eng.tsunami_point[i].x, eng.tsunami_point[i].y) + "\"" +
                 CFormat(",%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,", v.mw, v.mu, v.mb, v.mp, v.mr, v.mo) +
                 factor_cell(v.f, v.judge) + CFormat(",%2d,,", v.judge);
        // Without the anchor at this point there is no check with it: its cells are "----".
        if (v.anchor == 1)
          o << CFormat("%1.3f,%1.3f,%1.3f,%1.3f,", v.mtv, v.mth, v.mr_a, v.mo_a) +
                   factor_cell(v.f_a, v.judge_a) + CFormat(",%d\n", v.judge_a);
        else
          o << "----,----,----,----,----,----\n";
      }
      o << "\n";
    }
    o << "\n\n";
  }
  // As in the result file, this follows the end of the LineOut block.
  out.Commit();
  return 0;
}

}  // namespace engine
