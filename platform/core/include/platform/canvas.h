// The drawing surface of the system's forms: coordinates in twips (or a user scale),
// y growing downwards, a pen with colour, width and style, and a current position.
// The Qt painter implements it on screen; RecordingCanvas logs every call for tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// 0xRRGGBB.
using Rgb = uint32_t;

constexpr Rgb MakeRgb(int r, int g, int b) {
  return (static_cast<Rgb>(r & 255) << 16) | (static_cast<Rgb>(g & 255) << 8) |
         static_cast<Rgb>(b & 255);
}

// The classic 16-colour palette (0 black ... 9 light blue, 10 light green, 11 light
// cyan, 12 light red, 13 light magenta, 14 yellow, 15 bright white). Out-of-range
// indices give black.
Rgb QBColor(int index);

enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };
enum class DrawMode { CopyPen = 13, XorPen = 7, Invert = 6 };

struct PointD {
  double x = 0;
  double y = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetForeColor(Rgb color) = 0;
  virtual void SetFillColor(Rgb color) = 0;
  virtual void SetDrawWidth(int pixels) = 0;
  virtual void SetDrawStyle(DrawStyle style) = 0;
  virtual void SetDrawMode(DrawMode mode) = 0;
  virtual void SetFont(std::string_view name, double size_points, bool bold = false) = 0;

  virtual Rgb ForeColor() const = 0;
  virtual int DrawWidth() const = 0;

  // Clears to the background colour and moves the current position to (0, 0).
  virtual void Cls() = 0;
  // A line from (x1, y1) to (x2, y2); the current position becomes (x2, y2).
  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  // A line from the current position to (x, y).
  virtual void LineTo(double x, double y) = 0;
  // A rectangle with corners (x1, y1) and (x2, y2), outlined or filled in the fore colour.
  virtual void Box(double x1, double y1, double x2, double y2, bool filled) = 0;
  // A circle of radius r (in the same units) around (x, y).
  virtual void Circle(double x, double y, double r) = 0;
  // One dot in the fore colour at (x, y), as wide as the pen.
  virtual void PSet(double x, double y) = 0;
  // A polygon, outlined in the fore colour and, when filled, filled in the fill colour.
  virtual void Polygon(const std::vector<PointD>& points, bool filled) = 0;
  // Text at the current position; afterwards the current position moves to the start
  // of the next line (x back to where the text began, y one text height down).
  virtual void Print(std::string_view utf8) = 0;

  virtual double CurrentX() const = 0;
  virtual double CurrentY() const = 0;
  virtual void SetCurrentX(double x) = 0;
  virtual void SetCurrentY(double y) = 0;

  virtual double TextWidth(std::string_view utf8) const = 0;
  virtual double TextHeight(std::string_view utf8) const = 0;
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
};

// Logs every call as one line of text with integer coordinates (truncated toward
// zero) and the pen state at the time, for tests:
//   "Line 10 20 30 40 color=FFFFFF width=1 style=0"
class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(double scale_width = 12000, double scale_height = 9000);

  struct Call {
    std::string op;            // Cls, Line, LineTo, Box, BoxF, Circle, PSet, Polygon, PolygonF, Print
    std::vector<long> coords;  // integer coordinates in call order
    std::string text;          // Print's text
    Rgb color = 0;             // fore colour
    Rgb fill = 0;              // fill colour
    int width = 1;
    DrawStyle style = DrawStyle::Solid;
    DrawMode mode = DrawMode::CopyPen;
  };

  const std::vector<Call>& Calls() const { return calls_; }
  std::vector<std::string> Lines() const;  // one formatted line per call
  void Clear() { calls_.clear(); }

  void SetForeColor(Rgb color) override { color_ = color; }
  void SetFillColor(Rgb color) override { fill_ = color; }
  void SetDrawWidth(int pixels) override { width_ = pixels; }
  void SetDrawStyle(DrawStyle style) override { style_ = style; }
  void SetDrawMode(DrawMode mode) override { mode_ = mode; }
  void SetFont(std::string_view, double size_points, bool) override { font_size_ = size_points; }
  Rgb ForeColor() const override { return color_; }
  int DrawWidth() const override { return width_; }

  void Cls() override;
  void Line(double x1, double y1, double x2, double y2) override;
  void LineTo(double x, double y) override;
  void Box(double x1, double y1, double x2, double y2, bool filled) override;
  void Circle(double x, double y, double r) override;
  void PSet(double x, double y) override;
  void Polygon(const std::vector<PointD>& points, bool filled) override;
  void Print(std::string_view utf8) override;

  double CurrentX() const override { return cur_x_; }
  double CurrentY() const override { return cur_y_; }
  void SetCurrentX(double x) override { cur_x_ = x; }
  void SetCurrentY(double y) override { cur_y_ = y; }

  // A fixed metric: 120 twips per CP932 byte, 240 twips per line.
  double TextWidth(std::string_view utf8) const override;
  double TextHeight(std::string_view utf8) const override;
  double ScaleWidth() const override { return scale_w_; }
  double ScaleHeight() const override { return scale_h_; }

 private:
  void Record(std::string op, std::vector<long> coords, std::string text = {});
  std::vector<Call> calls_;
  Rgb color_ = 0;
  Rgb fill_ = 0;
  int width_ = 1;
  DrawStyle style_ = DrawStyle::Solid;
  DrawMode mode_ = DrawMode::CopyPen;
  double font_size_ = 9;
  double cur_x_ = 0, cur_y_ = 0;
  double scale_w_, scale_h_;
};

}  // namespace plat
