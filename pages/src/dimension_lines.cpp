/*
 * Lets the user mark block vertices as change points for five kinds of dimension line, stored per
 * kind in the design model as parallel X and Y arrays with a count. The page builds one row of
 * controls per kind, and the selected option button decides what a click on the figure does. A
 * mouse click goes through the page to the free function of the same name, which edits the model
 * and reports whether it changed, so that the page repaints only then. The form must be handed
 * over through Build before any handler runs, since they all reach the model and the status bar
 * through it.
 */
#include "pages/dimension_lines.h"

#include <algorithm>
#include <array>
#include <string>

#include "geometry/block_points.h"
#include "mainwindow/form1.h"
#include "platform/message.h"

namespace pages {
namespace {

constexpr double kPickRadius = 1.0;         // m: a click takes a vertex or a point within it
constexpr double kSamePointRadius = 0.001;  // m: a vertex already registered

struct Kind {
  const char* register_caption;
  const char* release_caption;
  const char* release_all_caption;
  int colour;
  const char* question;
};
// The row position is the kind number, which also indexes the DimensionLine arrays in the model,
// so reordering rows would attach captions to other stored points.
constexpr std::array<Kind, kDimensionKinds> kKinds{{
    {"上部登録", "上部解除", "上部全解除", 11, "全ての上部構成点を削除します。"},
    {"下部登録", "下部解除", "下部全解除", 10, "全ての下部構成点を削除します。"},
    {"  右側内  登録", "  右側内  解除", "   右側内     全解除", 13,
     "全ての左側構成点を削除します。"},
    {"  右側外  登録", "  右側外  解除", "   右側外     全解除", 14,
     "全ての右側構成点を削除します。"},
    {"標高登録", "標高解除", "標高全解除", 15, "全ての標高位置構成点を削除します。"},
}};

// Two entries per kind, register then release, in the same order as the option buttons: index 2 *
// kind + 0 or 1.
constexpr std::array<const char*, 2 * kDimensionKinds> kHints{
    "ブロック分割図の上部に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の上部に表示する寸法線の変化点を解除します。",
    "ブロック分割図の下部に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の下部に表示する寸法線の変化点を解除します。",
    "ブロック分割図の左側に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の左側に表示する寸法線の変化点を解除します。",
    "ブロック分割図の右側に表示する寸法線の変化点を登録してください。",
    "ブロック分割図の右側に表示する寸法線の変化点を解除します。",
    "ブロック分割図に表示する標高位置を登録してください。",
    "ブロック分割図に表示する標高位置を解除します。",
};

constexpr const char* kLimitMessage =
    "寸法線用変化点数が最大値(50)に達しています。これ以上の登録はできません。";

// Closes the gap so that the points stay contiguous and in order. With 4 points and n = 1, points
// 2 and 3 move to 1 and 2, slot 3 is zeroed and the count becomes 3. Needs at least one stored
// point and n below the count.
void RemovePoint(model::DesignModel& m, int kind, int n) {
  const int count = std::min<int>(m.DimensionLineCounts[kind], 51);
  auto& xs = m.DimensionLineXs[kind];
  auto& ys = m.DimensionLineYs[kind];
  for (int j = n; j + 1 < count; ++j) {
    xs[j] = xs[j + 1];
    ys[j] = ys[j + 1];
  }
  xs[count - 1] = 0;
  ys[count - 1] = 0;
  m.DimensionLineCounts[kind] = static_cast<int16_t>(count - 1);
}

}  // namespace

// Gives nullptr for an index outside the table, including the -1 that means no option is selected.
const char* DimensionModeHint(int index) {
  return index >= 0 && index < 2 * kDimensionKinds ? kHints[index] : nullptr;
}

const char* ReleaseAllQuestion(int kind) { return kKinds.at(kind).question; }

bool EditDimensionPointsByMouse(model::DesignModel& m, const geometry::FigureView& view,
                                int& sn_mode, int selected_option, int button, double x, double y) {
  // Converted to model coordinates first, because the pick radii are in metres.
  const double X = geometry::UnmapX(view, static_cast<float>(x));
  const double Y = geometry::UnmapY(view, static_cast<float>(y));
  if (button == 1) {
    // The mode is the option index plus one, leaving 0 for "none". A mode already set is kept.
    if (sn_mode == 0 && selected_option >= 0) sn_mode = selected_option + 1;
  } else if (button == 2) {
    sn_mode = 0;
  }
  if (sn_mode < 1 || sn_mode > 2 * kDimensionKinds) return false;
  // Odd modes register and even ones release. Option 3 gives mode 4, hence kind 1 and release.
  const int kind = (sn_mode - 1) / 2;
  const bool release = sn_mode % 2 == 0;
  // Reset before the work starts, so each early return below also leaves no mode pending.
  sn_mode = 0;

  if (release) {
    const int16_t n =
        geometry::PickDimensionPoint(m, X, Y, kPickRadius, static_cast<int16_t>(kind));
    if (n < 0) return false;
    RemovePoint(m, kind, n);
    return true;
  }
  double vx = 0, vy = 0;
  // The vertex's own coordinates are stored, not the clicked ones; a click with no vertex in reach
  // changes nothing.
  if (geometry::SnapToBlockPoint(m, X, Y, kPickRadius, vx, vy, -1) != 1) return false;
  // Duplicates are looked for within this kind only, so one vertex may serve several kinds.
  // Testing this before the limit means clicking a registered point of a full kind shows no
  // message.
  if (geometry::PickDimensionPoint(m, vx, vy, kSamePointRadius, static_cast<int16_t>(kind)) >= 0)
    return false;
  const int count = m.DimensionLineCounts[kind];
  if (count >= kDimensionPointLimit) {
    plat::MsgBox(kLimitMessage, plat::Buttons::OK, plat::Icon::Exclamation,
                 model::kApplicationTitle);
    return false;
  }
  m.DimensionLineXs[kind][count] = vx;
  m.DimensionLineYs[kind][count] = vy;
  m.DimensionLineCounts[kind] = static_cast<int16_t>(count + 1);
  return true;
}

// Asks nothing itself; the confirmation belongs to the caller.
void ClearDimensionPoints(model::DesignModel& m, int kind) {
  m.DimensionLineCounts[kind] = 0;
  m.DimensionLineXs[kind].fill(0);
  m.DimensionLineYs[kind].fill(0);
}

// ---- the page ----------------------------------------------------------------------

void DimensionLinePage::Build(mainwindow::Form1& form) {
  form_ = &form;
  plat::qt::Parent page = form.tab_gm(6).Page(0);
  for (int k = 0; k < kDimensionKinds; ++k) {
    const Kind& kind = kKinds[k];
    const int top = 600 + 600 * k;
    plat::qt::Label& legend = lbl_SP.Load(k, page);
    legend.Move(120, top + 60, 300, 300);
    legend.SetFont("ＭＳ ゴシック", 12);
    legend.SetForeColor(plat::QBColor(kind.colour));
    legend.SetCaption("■");
    for (int r = 0; r < 2; ++r) {
      // Must match the hint table and the mode arithmetic: kind 2 has options 4 (register) and 5
      // (release).
      const int i = 2 * k + r;
      plat::qt::OptionButton& o = opt_SP.Load(i, page, true);
      o.Move(420 + 1140 * r, top, 1080, 420);
      o.SetCaption(r == 0 ? kind.register_caption : kind.release_caption);
      // The index is captured by value because the loop variable is gone when the event fires; the
      // captured page must outlive its controls.
      o.GotFocus = [this, i] { opt_SP_GotFocus(i); };
    }
    plat::qt::CommandButton& b = cmd_SP.Load(k, page);
    b.Move(2700, top, 1560, 420);
    b.SetCaption(kind.release_all_caption);
    b.Click = [this, k] { cmd_SP_Click(k); };
  }
}

// The -1 for no selection keeps a left click from starting a mode.
int DimensionLinePage::SelectedOption() const {
  for (int i = 0; i < 2 * kDimensionKinds; ++i)
    if (opt_SP(i).Value()) return i;
  return -1;
}

void DimensionLinePage::opt_SP_GotFocus(int index) {
  if (const char* hint = DimensionModeHint(index)) form_->stv_gm->SetPanelText(1, hint);
}

void DimensionLinePage::ShowDimensionModeHint() {
  const int i = SelectedOption();
  if (i == 0 || i == 1) opt_SP_GotFocus(i);
}

void DimensionLinePage::cmd_SP_Click(int kind) {
  model::DesignModel& m = form_->Model();
  // With nothing registered for this kind there is nothing to confirm, so no question appears.
  if (m.DimensionLineCounts[kind] == 0) return;
  form_->stv_gm->SetPanelText(1, "");
  const bool yes = plat::MsgBox(ReleaseAllQuestion(kind), plat::Buttons::YesNo,
                                plat::Icon::Exclamation, "削除確認") == plat::Answer::Yes;
  if (yes) {
    ClearDimensionPoints(m, kind);
    form_->pic_gm_Paint();
  }
  // Whatever the answer, the next click on the figure does what the selected option says.
  opt_SP_GotFocus(SelectedOption());
}

void DimensionLinePage::EditDimensionPointsByMouse(int button, double x, double y) {
  // The mode is held by the form and passed by reference, so the edit can set and reset it there.
  if (pages::EditDimensionPointsByMouse(form_->Model(), form_->View(), form_->sn_mode,
                                        SelectedOption(), button, x, y))
    form_->pic_gm_Paint();
}

}  // namespace pages
