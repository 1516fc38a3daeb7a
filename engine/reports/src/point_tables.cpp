// The per-check-point tables of the self-weight and buoyancy pages: weights with their
// moments, the design weights for sliding, overturning and the mean value, and the
// inertia forces. Each table is kept on one sheet ("$R" with its line count + 1).
#include <string>

#include "body_report_text.h"
#include "engine_reports/body_reports.h"
#include "platform/cp932.h"

namespace engine {

namespace {

using body_text::above;
using body_text::point_count;
using body_text::point_name;
using plat::CFormat;

// When this is false, the tables print a separate template in place of the carry row, and their
// line counts must allow for it.
bool carried() { return related_block_ok == 1; }

// Keeps the count between 0 and kSumRows, so the loops stay inside the row arrays whatever the sum
// holds.
int rows(const PointSum& p) { return std::min(std::max(p.count, 0), kSumRows); }

// Σ (c_i + 1) over the check points.
int row_lines(const WeightSum& sums) {
  int n = 0;
  // The 1 is the point's sum row, which is printed even when the point has no rows of its own.
  for (int i = 0; i < point_count(); ++i) n += rows(sums.point[i]) + 1;
  return n;
}

std::string label_with_level(int i) {
  return CFormat(" %s(%+7.3fm)", point_name(i).c_str(), eng.check_point[i].pos_y);
}

// The one-side form shows side 2 only, so side 1 is ignored there. point_weight_table uses this
// test both to count lines and to print them, which keeps the two in step.
bool carry_x(const PointSum& p, int sides) {
  return sides == kBothSides ? above(p.carry_x1) || above(p.carry_x2) : above(p.carry_x2);
}

const char* kKind[] = {"滑動用", "転倒用", "平均値", "支持力用"};
const char* kSituation[] = {"永続状態", "変動状態(レベル1地震動)", "変動状態(引き波)",
                            "偶発状態(津波引波)"};

std::string weight_heading(int code) {
  const bool pf = eng.cond.PartialFactorMethod != 0;
  const char* k = pf ? "(特性値)" : "";
  switch (code) {
    case 1:
    case 2: return CFormat("検討点毎の重量%s", k);
    case 3: return CFormat("検討点毎の浮力%s", k);
    case 4: return CFormat("検討点毎の浮力%s(岩着)", k);
    default: break;
  }
  // From code 6 on, the codes run through the four kinds for each situation in turn. Code 6 gives
  // j = 1, sliding in the permanent state; code 11 gives j = 6, index 1 in both tables,
  // overturning under the level 1 earthquake. Code 21 is the last one the tables can name.
  const int j = code - 5;
  if (j <= 0) return "浮力およびモーメント(特性値)";
  return CFormat("浮力およびモーメント(%s:%s)", kKind[(j - 1) % 4], kSituation[(j - 1) / 4]);
}

int weight_heading_level(int code) { return code == 1 ? 1 : code <= 4 ? 2 : 3; }

// An arm and its moment from field f: the one-side form writes side 2 there; the both-sides
// form writes side 1 there and side 2 in the two fields after.
void arm_and_moment(PageWriter& page, int f, bool both, const char* arm_format, double arm1,
                    double moment1, double arm2, double moment2) {
  page.Field(f, CFormat(arm_format, both ? arm1 : arm2));
  page.Field(f + 1, CFormat("%10.3f", both ? moment1 : moment2));
  if (both) {
    page.Field(f + 2, CFormat(arm_format, arm2));
    page.Field(f + 3, CFormat("%10.3f", moment2));
  }
}

// The sum of the moments at field f, with side 2 two fields on in the both-sides form.
void moment_sums(PageWriter& page, int f, bool both, double moment1, double moment2) {
  // A sum has no arm, so callers pass the moment's field, one past the field they give
  // arm_and_moment: 6 here against 5 there in the weight table.
  page.Field(f, CFormat("%10.3f", both ? moment1 : moment2));
  if (both) page.Field(f + 2, CFormat("%10.3f", moment2));
}

}  // namespace

// Prints weights when variant is 0 and buoyancy otherwise, for one side or both. The sums must
// already suit heading_code, since the code changes only the title and symbols and the values are
// printed as they come.
int point_weight_table(const WeightSum& sums, int sides, int variant, int heading_code,
                       PageWriter& page) {
  const bool both = sides == kBothSides;
  const int n = point_count();
  // The whole height is worked out before the first row, because KeepTogether has to come ahead of
  // the table. In the one-side form, three points with 2, 1 and 0 rows give 4 + 6, plus 2 link
  // rows when nothing is carried: 12 lines, so 13 are asked for.
  int lines = (both ? 5 : 4) + row_lines(sums);
  // Link rows stand between points, so the last point has none. These conditions must match those
  // at the end of the printing loop.
  for (int i = 0; i + 1 < n; ++i)
    if (!carried() || carry_x(sums.point[i], sides)) ++lines;
  page.KeepTogether(lines + 1);
  page.Heading(weight_heading_level(heading_code), weight_heading(heading_code));
  page.Template(0, "1行.PFM");
  page.Template(0, both ? "VQZ_BV05.PFM" : "VQZ_BV01.PFM");
  const bool h19 = eng.cond.PartialFactorMethod == 1;
  // The subscript follows the stage: d for design values from code 6 on, k for characteristic
  // values under method 1, and none otherwise.
  const char* w = variant == 0 ? (heading_code >= 6 ? "W$Sd$Z" : h19 ? "W$Sk$Z" : "W")
                               : (heading_code >= 6 ? "P$SBd$Z" : h19 ? "P$SBk$Z" : "P$SB$Z");
  page.Field(1, w);
  page.Field(2, std::string(w) + "・x");
  const char* row = both ? "VQZ_BV06.PFM" : "VQZ_BV02.PFM";
  for (int i = 0; i < n; ++i) {
    const PointSum& p = sums.point[i];
    for (int r = 0; r < rows(p); ++r) {
      page.Template(0, row);
      page.Field(1, p.letter[r]);
      page.Field(2, p.name[r]);
      page.Field(4, CFormat("%10.3f", p.w_design[r]));
      arm_and_moment(page, 5, both, "%7.3f", p.arm_x1[r], p.mom_x1[r], p.arm_x2[r], p.mom_x2[r]);
    }
    page.Template(0, both ? "VQZ_BV07.PFM" : "VQZ_BV03.PFM");
    page.Field(1, label_with_level(i));
    page.Field(4, CFormat("%10.3f", p.sum_w));
    moment_sums(page, 6, both, p.sum_mom_x1, p.sum_mom_x2);
    if (i + 1 == n) break;
    if (!carried()) {
      page.Template(0, both ? "VQZ_BV08.PFM" : "VQZ_BV04.PFM");
    } else if (carry_x(p, sides)) {
      // The carry row reuses the row template with letter, name and weight left blank. It shows
      // the shift dx and the moment that the shift adds.
      page.Template(0, row);
      arm_and_moment(page, 5, both, "%8.3f", p.dx1, p.carry_x1, p.dx2, p.carry_x2);
    }
  }
  page.Template(0, "1行.PFM");
  return 0;
}

int sliding_design_table(const WeightSum& sums, int heading_level, int situation,
                         PageWriter& page) {
  const int n = point_count();
  // Sliding has no moments, so there is no carry row to count. When nothing is carried, the link
  // template follows each point, the last included, hence n and not n - 1.
  int lines = (heading_level > 0 ? 5 : 3) + row_lines(sums) + (carried() ? 0 : n);
  page.KeepTogether(lines + 1);
  if (heading_level > 0) {
    page.Heading(heading_level, body_text::situation_name(situation));
    page.Template(0, "1行.PFM");
  }
  page.Template(0, "1行.PFM");
  page.Template(0, "1行.PFM");
  page.Field(0, "［滑動］");
  page.Template(0, "VQZ_BV09.PFM");
  for (int i = 0; i < n; ++i) {
    const PointSum& p = sums.point[i];
    for (int r = 0; r < rows(p); ++r) {
      page.Template(0, "VQZ_BV10.PFM");
      page.Field(1, p.letter[r]);
      page.Field(2, p.name[r]);
      page.Field(3, CFormat("%10.3f", p.w_base[r]));
      page.Field(4, CFormat("%4.2f", p.factor[r]));
      page.Field(5, CFormat("%10.3f", p.w_design[r]));
    }
    page.Template(0, "VQZ_BV11.PFM");
    page.Field(1, label_with_level(i));
    page.Line(CFormat("05\t%10.3f", p.sum_w));
    if (!carried()) page.Template(0, "VQZ_BV12.PFM");
  }
  page.Template(0, "1行.PFM");
  return 0;
}

// Kind 1 is the overturning table, and any other value gives the mean-value one. Both share their
// row and sum templates, and only the title and table head differ.
int moment_design_table(const WeightSum& sums, int sides, int kind, PageWriter& page) {
  const bool both = sides == kBothSides;
  const bool overturning = kind == 1;
  const int n = point_count();
  int lines = (overturning && !both ? 3 : 4) + row_lines(sums);
  for (int i = 0; i < n; ++i) {
    // Unlike the weight table, this one prints the link template after the last point too when
    // nothing is carried. A carry row still needs a following point.
    if (!carried())
      ++lines;
    else if (i + 1 < n && (above(sums.point[i].carry_x1) || above(sums.point[i].carry_x2)))
      ++lines;
  }
  page.KeepTogether(lines + 1);
  page.Template(0, "1行.PFM");
  page.Field(0, overturning ? "［転倒］" : "［支持力:平均値］");
  page.Template(0, overturning ? (both ? "VQZ_BV18.PFM" : "VQZ_BV13.PFM")
                               : (both ? "VQZ_BV22.PFM" : "VQZ_BV17.PFM"));
  const char* row = both ? "VQZ_BV19.PFM" : "VQZ_BV14.PFM";
  for (int i = 0; i < n; ++i) {
    const PointSum& p = sums.point[i];
    for (int r = 0; r < rows(p); ++r) {
      page.Template(0, row);
      page.Field(1, p.letter[r]);
      page.Field(2, p.name[r]);
      page.Field(3, CFormat("%10.3f", p.w_base[r]));
      page.Field(4, CFormat("%4.2f", p.factor[r]));
      page.Field(5, CFormat("%10.3f", p.w_design[r]));
      arm_and_moment(page, 6, both, "%7.3f", p.arm_x1[r], p.mom_x1[r], p.arm_x2[r], p.mom_x2[r]);
    }
    page.Template(0, both ? "VQZ_BV20.PFM" : "VQZ_BV15.PFM");
    page.Field(1, label_with_level(i));
    page.Field(5, CFormat("%10.3f", p.sum_w));
    moment_sums(page, 7, both, p.sum_mom_x1, p.sum_mom_x2);
    if (!carried()) {
      page.Template(0, both ? "VQZ_BV21.PFM" : "VQZ_BV16.PFM");
    } else if (i + 1 < n && (above(p.carry_x1) || above(p.carry_x2))) {
      page.Template(0, row);
      arm_and_moment(page, 6, both, "%7.3f", p.dx1, p.carry_x1, p.dx2, p.carry_x2);
    }
  }
  page.Template(0, "1行.PFM");
  return 0;
}

// The both-sides form needs the two levels of every check point to agree; the engine keeps
// one level per check point (y1 = y2), so it is always possible.
int inertia_table(const WeightSum& sums, int sides, int heading_level, int set_code,
                  PageWriter& page) {
  const bool both = sides == kBothSides;
  const bool mean = set_code == 7;
  const int n = point_count();
  // Set 0 has a heading and a blank row. The design sets have one row for the Kh formula, plus two
  // when a heading comes first.
  const int head = set_code == 0 ? 2 : heading_level > 0 ? 3 : 1;
  // One row stands between each pair of points whether or not moments are carried, so n - 1 is
  // enough; max covers the case of no points.
  const int lines = head + (both || mean ? 3 : 2) + row_lines(sums) + std::max(n - 1, 0);
  page.KeepTogether(lines + 1);
  // The Kh line above the table is taken from the first point, while each row prints its own
  // point's kh_design.
  const PointSum& first = sums.point[0];
  const bool pf = eng.cond.PartialFactorMethod != 0;
  if (set_code == 0) {
    page.Heading(heading_level <= 1 ? 1 : 2,
                 pf ? "慣性力およびモーメント(特性値)" : "検討点毎の慣性力");
    page.Template(0, "1行.PFM");
    if (both) page.Field(0, CFormat("  Kh = %1.3f", first.kh_design));
  } else {
    if (heading_level > 0) {
      page.Heading(heading_level, "慣性力およびモーメント(設計用値:変動状態(レベル1地震動))");
      page.Template(0, "1行.PFM");
    }
    // Set codes 5 to 8 pick these in order, so code 7 gives the mean value. The mask holds the
    // index within 0 to 3.
    static const char* const kCheck[] = {"[滑動]", "[転倒]", "[平均値]", "[支持力]"};
    page.Template(0, "1行.PFM");
    page.Field(
        0, formula_format(" %s  γ$SKh$Z・Kh = %1.2f × %1.3f = %1.3f", kCheck[(set_code - 5) & 3],
                          kh_factor_of(sums, 0), first.kh, first.kh_design));
  }
  page.Template(0, both ? (mean ? "VQZ_BH10.PFM" : "VQZ_BH06.PFM")
                        : (mean ? "VQZ_BH05.PFM" : "VQZ_BH01.PFM"));
  const bool h19 = eng.cond.PartialFactorMethod == 1;
  if (set_code == 0) {
    page.Field(1, h19 ? "W$Sk$Z" : "W");
    page.Field(2, h19 ? "P$SFk$Z" : "P$SF$Z");
    page.Field(3, h19 ? "P$SFk$Z・y" : "P$SF$Z・y");
  } else {
    // Sets 5 and 6 label the weight as a design value. From 7 on it is labelled as the
    // characteristic one.
    page.Field(1, set_code <= 6 ? "W$Sd$Z" : "W$Sk$Z");
    page.Field(2, "P$SFd$Z");
    page.Field(3, "P$SFd$Z・y");
  }
  const char* row = both ? "VQZ_BH07.PFM" : "VQZ_BH02.PFM";
  for (int i = 0; i < n; ++i) {
    const PointSum& p = sums.point[i];
    for (int r = 0; r < rows(p); ++r) {
      page.Template(0, row);
      page.Field(1, p.letter[r]);
      page.Field(2, p.name[r]);
      page.Field(3, CFormat("%10.3f", p.w_design[r]));
      page.Field(4, CFormat("%5.3f", p.kh_design));
      page.Field(5, CFormat("%10.3f", p.h_design[r]));
      arm_and_moment(page, 6, both, "%8.3f", p.arm_y1[r], p.mom_y1[r], p.arm_y2[r], p.mom_y2[r]);
    }
    if (both) {
      page.Template(0, "VQZ_BH08.PFM");
      page.Field(1, CFormat(" %s", point_name(i).c_str()));
    } else {
      page.Template(0, "VQZ_BH03.PFM");
      page.Field(1, label_with_level(i));
    }
    page.Field(5, CFormat("%10.3f", p.sum_h));
    moment_sums(page, 7, both, p.sum_mom_y1, p.sum_mom_y2);
    if (i + 1 == n) break;
    if (!carried()) {
      page.Template(0, both ? "VQZ_BH09.PFM" : "VQZ_BH04.PFM");
    } else {
      // The carry row is printed even when the carried moment is zero, as the line count expects.
      // The weight table leaves such a row out.
      page.Template(0, row);
      arm_and_moment(page, 6, both, "%8.3f", p.dy1, p.carry_y1, p.dy2, p.carry_y2);
    }
  }
  page.Template(0, "1行.PFM");
  return 0;
}

// A value of 0 means that the check is named: (0, 1, 0) names sliding and bearing.
std::string checks_with_unit_factors(int sliding, int overturning, int bearing) {
  return body_text::join_names({{sliding == 0, "滑動"}, {overturning == 0, "転倒"},
                                {bearing == 0, "支持力"}});
}

}  // namespace engine
