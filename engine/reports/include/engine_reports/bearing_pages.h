// The bearing capacity page nnSHIJI.PDT with its drawing collection nnSHIJI.PZA (the
// foundation drawing of every case, variant and ground section, and the N-value chart of
// a Meyerhof section), and the eccentric inclined load page nnHENSIN.PDT with its copy
// nnHENSIN.PPP, from which the main program's completion step starts. Both pages only
// read the records of the stability and bearing phases.
#pragma once

#include <array>
#include <string>

#include "engine_checks/bearing.h"
#include "engine_control/drawing_records.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"

namespace engine {

// ---- A base reaction that was not formed ---------------------------------------------

// Why the reaction of a variant was not formed (the bearing phase set its negative field):
// the resultant at or before the front toe or behind the heel, or a reaction below zero.
// The pages and the bearing table print these in place of formulas that cannot hold.
struct UnformedReaction {
  const char* reaction;  // in place of the distribution
  const char* ground;    // in place of the ground-section blocks
};
// nullptr for a reaction that was formed.
const UnformedReaction* unformed_reaction(const BaseReaction& r);
// Whether the resultant was placed on the base, so that its inclination θ was computed:
// not where it lies outside the base with no reaction formed, nor without a vertical force.
bool resultant_placed(const BaseReaction& r);

// A resultant behind the heel under the uniform reaction ("偏心量 e<0 の場合の反力" 0):
// the reaction is formed (p = V/B) on a resultant outside the base. The pages and the
// summaries print the closing box's warning (kBehindHeelWarning) beside it, and every
// verdict resting on it carries kBehindHeelMark, so that no bare OK stands for it.
bool reaction_behind_heel(const BaseReaction& r);
inline constexpr const char* kBehindHeelMark = "※";

// A uniform reaction spread at 30° either way (the spread option for e<0 set to θ = 0):
// the inclination is not used, so the page and 各ケースの支持力.CSV print kThetaZeroNote
// in place of its formula.
bool theta_taken_zero(const BaseReaction& r);
inline constexpr const char* kThetaZeroNote = "反力は等分布とするため、θは 0°とする。";
// The θ the spread used, the one every page and list prints beside the reaction: 0 where
// theta_taken_zero, else the resultant's inclination.
inline double spread_theta(const BaseReaction& r) {
  return theta_taken_zero(r) ? r.theta1_deg : r.theta;
}

// ---- nnSHIJI.PDT -------------------------------------------------------------------

// shiji_pdt: the page and its collection; a file that cannot be created shows its box and
// neither file is written. Returns 0 (1 when nothing was written).
int shiji_pdt();

int shiji_reaction_block(PageWriter& page, int tide, int situation, int variant, int variants,
                         const BaseReaction& r, int first, int headed);
int shiji_ground_block(PageWriter& page, DrawingWriter& pza, int tide, int situation, int variant,
                       int explanations_done);
int shiji_explanations(PageWriter& page);
int shiji_spread(PageWriter& page, const BaseReaction& r, const LoadSpread& ls,
                 const SectionLevels& lv, int show_resultant, int second);
int shiji_finite_mound(PageWriter& page, const FiniteMoundLoad& fm, const BaseReaction& r,
                       const SectionLevels& lv);
int shiji_mound_limit(PageWriter& page, const MoundLimit& ml, const BaseReaction& r,
                      const SectionLevels& lv);
// The ground sections' capacities with their verdicts; behind_heel marks each verdict
// (reaction_behind_heel).
int shiji_sand(PageWriter& page, const SandBearing& sb, int case_no, int section,
               DrawingWriter& pza, bool behind_heel = false);
int shiji_clay(PageWriter& page, const ClayBearing& cb, bool behind_heel = false);
int shiji_scp(PageWriter& page, const ScpBearing& sc, bool behind_heel = false);
int shiji_rock(PageWriter& page, const RockBearing& rb, bool behind_heel = false);

// nvalue_chart_pzk: the chart JIBF<case><letter>.PZK of the N-value profile (φ against
// elevation) into the collection and its drawing line into the page. A profile with fewer
// than two rows has no layer: nothing is written. Returns 0.
int nvalue_chart_pzk(PageWriter& page, const SptCopy& spt, int case_no, int section,
                     DrawingWriter& pza);

// ---- Foundation drawings (JIB<case><letter><variant>.PZK) -----------------------------

struct SketchPoint {
  double x = 0.0, y = 0.0;  // model: m from the front toe, level
  int X = 0, Y = 0;         // drawing units
};

// The working state of one foundation drawing: filled by a point routine, read by the
// drawing routine of the same layout.
struct BearingSketch {
  std::array<SketchPoint, 256> p{};
  int count = 0;
  double x_min = 0.0, x_max = 0.0, y_min = 0.0, y_max = 0.0;
  double scale = 0.0;
  double k = 0.0;  // pressure scale, kN/m2 per metre
  bool first_drawn = false, second_drawn = false;  // layered layout
};
extern BearingSketch bearing_sketch;

// jib_name: the drawing's name, which jib_pzk writes and the page's drawing line names.
std::string jib_name(int case_no, int section, int variant);

int jib_pzk(DrawingWriter& pza, int case_no, int level_sel, int section, int variant,
            const BaseReaction& r, const SectionLevels& lv, const FiniteMoundLoad& fm,
            const LoadSpread& first, const LoadSpread& second);

int jib_points_layers(int section, int level_sel, const BaseReaction& r, const SectionLevels& lv,
                      const LoadSpread& first, const LoadSpread& second);
int jib_draw_layers(DrawingWriter& pza, int section, int level_sel, const BaseReaction& r,
                    const SectionLevels& lv, const LoadSpread& first, const LoadSpread& second);
int jib_points_finite(int section, int level_sel, const BaseReaction& r, const SectionLevels& lv,
                      const FiniteMoundLoad& fm);
int jib_draw_finite(DrawingWriter& pza, int section, int level_sel, const BaseReaction& r,
                    const SectionLevels& lv, const FiniteMoundLoad& fm);
int jib_points_mound(int section, int level_sel, const BaseReaction& r, const SectionLevels& lv,
                     const LoadSpread& first, const LoadSpread& second);
int jib_draw_mound(DrawingWriter& pza, int section, int level_sel, const BaseReaction& r,
                   const SectionLevels& lv, const LoadSpread& first, const LoadSpread& second);

// jib_load_arrows: arrows every `spacing` units between x1 and x2 from the load line (y1 at
// x1, y2 at x2) down to the base row yb. Returns -1 when the figure is too narrow.
int jib_load_arrows(int x1, int x2, int yb, int y1, int y2, int spacing, DrawingWriter& pza);

// ---- nnHENSIN.PDT ------------------------------------------------------------------

// hensin_pdt: the page, then its byte copy nnHENSIN.PPP. Returns 0 (1 when the page could
// not be created).
int hensin_pdt();
int base_reaction_table(PageWriter& page, const BaseReaction& r);

// add_bearing_reports: registers "shiji_pdt" and "hensin_pdt" with the report set.
void add_bearing_reports(EnginePhases& phases);

}  // namespace engine
