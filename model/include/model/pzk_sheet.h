// The records of one of the main program's drawings (the fishing-port figures), held until
// the drawing is complete and laid out by the drawings' one label rule (platform
// drawing_labels.h): a text stands clear of every other text and of the lines that are not
// its own, inside its sheet; grid lines (Breakable) are broken about the texts over them;
// lines are clipped to the sheet. The writer formats the records itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing_labels.h"

namespace model {

// A record as written: a line (L) with its style and pen, a text (K) with its pen and
// text. Where it stands after the layout is its mark's (PzkDrawing::Settled).
struct PzkRecord {
  char letter = 0;
  int style = 0, pen = 0;
  std::string text;
};

class PzkDrawing {
 public:
  explicit PzkDrawing(int height_lines) { sheet_.height = height_lines; }
  void Line(int x1, int y1, int x2, int y2, int style, int pen);
  void Text(int x, int y, int w, int h, int angle, int pen, std::string_view text);
  // A label: the records until EndLabel; lines_move: its lines move with its texts.
  void BeginLabel(const plat::LabelSearch& search, bool lines_move = false,
                  bool clear_of_hatches = false);
  void BeginLabel(const std::vector<plat::LabelPlace>& places, bool lines_move = false,
                  bool clear_of_hatches = false);
  // The label being written is held inside the frame besides the sheet.
  void LabelFrame(const plat::SheetBox& frame) { sheet_.LabelFrame(frame); }
  void EndLabel() { sheet_.EndLabel(); }
  // While on, lines are grid lines, broken about the texts they meet.
  void Breakable(bool on) { breakable_ = on; }
  // The records, in the order written.
  const std::vector<PzkRecord>& Records() const { return records_; }
  // The drawing laid out: each record's mark (the same place in its marks) says where it
  // now stands, for a line whether it is left out or broken into pieces.
  const plat::LabelSheet& Settled();

 private:
  plat::LabelSheet sheet_;
  std::vector<PzkRecord> records_;
  bool breakable_ = false;
};

}  // namespace model
