// The labels of the report drawings. Every drawing of a report collection is laid out by
// the drawings' one label rule (platform drawing_labels.h) as its DrawingWriter ends it: a
// text stands clear of every other text, of the lines that are not its own and of the
// arrowheads, circles and fills, inside its sheet; hatch strokes and centre lines
// (DrawingWriter::Breakable) are broken about the texts; lines are clipped to the sheet.
// Here: how a report writer opens such a collection, and the places its labels search.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine_control/drawing_records.h"

namespace engine {

// A drawing collection of the report pages: open_drawing_collection (its box when it
// cannot be created) with every drawing laid out by the label rule.
bool open_report_drawings(DrawingWriter& drawing, const std::filesystem::path& path,
                          std::string_view topic);

// A label of one text: where written, or the nearest clear place of the search.
void label_text(DrawingWriter& out, const LabelSearch& search, int x, int y, int w, int h,
                int angle, int pen, std::string_view text);
// Places to the left along a line, steps of 25 up to `reach`.
std::vector<LabelPlace> leftward_places(int reach);
// The diagrams' numbers: near their place, steps of 10 up to 200 each way.
inline constexpr LabelSearch kNumberSearch{200, 200, 10, 1, 1};
// A level's text beside the right end of its line: along the line first (a step across
// weighing one, up or down six), 1000 each way, 100 up or down.
inline constexpr LabelSearch kAlongLevelLine{1000, 100, 25, 1, 6};
// A load's value over its load: up first (a step across weighing three).
inline constexpr LabelSearch kOverLoad{600, 300, 25, 3, 1};
// A soil layer's values: across its layer first (a step up or down weighing three).
inline constexpr LabelSearch kAcrossLayer{1200, 150, 25, 1, 3};

// A label of one text written at the first of its spots (absolute places, a spot's angle
// its text's), moved by the layout to the first of the others that stands clear of the
// finished drawing, inside the frame.
struct LabelSpot {
  int x = 0, y = 0, angle = 0;
};
void place_label(DrawingWriter& out, const std::vector<LabelSpot>& spots, int size, int pen,
                 std::string_view text, const TextBox& frame);

}  // namespace engine
