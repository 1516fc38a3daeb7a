/*
 * Keeps two parallel accounts of a drawing: a list of records without coordinates, and a label
 * sheet that receives the geometry and the label brackets and is settled last.
 */
#include "model/pzk_sheet.h"

namespace model {

void PzkDrawing::Line(int x1, int y1, int x2, int y2, int style, int pen) {
  records_.push_back({'L', style, pen, {}});
  sheet_.AddLine(x1, y1, x2, y2, breakable_);
}

void PzkDrawing::Text(int x, int y, int w, int h, int angle, int pen, std::string_view text) {
  records_.push_back({'K', 0, pen, std::string(text)});
  sheet_.AddText(x, y, w, h, angle, plat::DrawingTextBytes(text));
}

void PzkDrawing::BeginLabel(const plat::LabelSearch& search, bool lines_move,
                            bool clear_of_hatches) {
  sheet_.BeginLabel(search, lines_move, clear_of_hatches);
}

void PzkDrawing::BeginLabel(const std::vector<plat::LabelPlace>& places, bool lines_move,
                            bool clear_of_hatches) {
  sheet_.BeginLabel(places, lines_move, clear_of_hatches);
}

const plat::LabelSheet& PzkDrawing::Settled() {
  // The open label must end before settling; the returned reference is to the member sheet, not a
  // copy.
  sheet_.EndLabel();
  plat::SettleLabels(sheet_);
  return sheet_;
}

}  // namespace model
