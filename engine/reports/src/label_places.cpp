// The report drawings' labels: their collections laid out by the label rule, and the
// places their labels search.
#include "engine_reports/label_places.h"

namespace engine {

// Prepares report drawings whose labels may be moved, and hands each label its alternative places
// as offsets from its own position. Layout is switched on before opening, and label text goes
// between BeginLabel and EndLabel.
bool open_report_drawings(DrawingWriter& drawing, const std::filesystem::path& path,
                          std::string_view topic) {
  drawing.LayOutLabels(true);
  return open_drawing_collection(drawing, path, topic);
}

std::vector<LabelPlace> leftward_places(int reach) {
  std::vector<LabelPlace> places;
  // A reach of 60 gives offsets -25 and -50; below 25 the list is empty.
  for (int d = 25; d <= reach; d += 25) places.push_back({-d, 0, kKeepAngle});
  return places;
}

void label_text(DrawingWriter& out, const LabelSearch& search, int x, int y, int w, int h,
                int angle, int pen, std::string_view text) {
  out.BeginLabel(search);
  out.Text(x, y, w, h, angle, pen, text);
  out.EndLabel();
}

void place_label(DrawingWriter& out, const std::vector<LabelSpot>& spots, int size, int pen,
                 std::string_view text, const TextBox& frame) {
  // The first spot is where the text is drawn; the rest become offsets from it. An empty list
  // falls back to a default spot.
  const LabelSpot first = spots.empty() ? LabelSpot{} : spots.front();
  std::vector<LabelPlace> places;
  places.reserve(spots.size());
  for (std::size_t i = 1; i < spots.size(); ++i)
    places.push_back({spots[i].x - first.x, spots[i].y - first.y, spots[i].angle});
  out.BeginLabel(places);
  out.LabelFrame(frame);
  out.Text(first.x, first.y, size, size, first.angle, pen, text);
  out.EndLabel();
}

}  // namespace engine
