#pragma once
// A small anti-aliased 2D painter: shapes become polygons, polygons become coverage masks
// (non-zero winding, sub-scanline sampling with exact horizontal coverage), and masks are
// painted in colour onto an RGBA image. Masks combine (union, intersection, difference) for
// clipping, so a shade can be kept inside the face it falls on.
#include <cstdint>
#include <string>
#include <vector>

namespace paint {

constexpr double kPi = 3.14159265358979323846;

struct Vec2 {
  double x;
  double y;
};

using Contour = std::vector<Vec2>;

struct Path {
  std::vector<Contour> contours;
  Path& Add(Contour c) {
    contours.push_back(std::move(c));
    return *this;
  }
};

// Shape builders. Contours run counter-clockwise on screen unless reversed.
Contour Ellipse(double cx, double cy, double rx, double ry, double rotation = 0.0,
                int segments = 96);
Contour RoundedRect(double x0, double y0, double x1, double y1, double radius);
// |x/rx|^n + |y/ry|^n = 1; n = 2 is an ellipse, larger n gives a squarer shape. `taper`
// narrows the lower half towards the bottom (a chin).
Contour SuperEllipse(double cx, double cy, double rx, double ry, double n, double taper);
// Appends a cubic Bézier from the contour's last point (or p0 when empty) to p3.
void CubicTo(Contour& c, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps = 24);
Contour Reversed(Contour c);
// A thick line along `points` with round ends.
Path Stroke(const std::vector<Vec2>& points, double width);
// Points of a cubic Bézier, for strokes.
std::vector<Vec2> Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps = 24);
Contour Rotated(Contour c, Vec2 centre, double angle);

struct Color {
  double r, g, b, a = 1.0;
  Color Scaled(double k) const { return Color{r * k, g * k, b * k, a}; }
  Color Mixed(const Color& o, double t) const {
    return Color{r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a};
  }
  Color WithAlpha(double alpha) const { return Color{r, g, b, alpha}; }
};
Color Rgb(int r, int g, int b);

class Mask {
 public:
  Mask(int width, int height)
      : w_(width), h_(height), a_(static_cast<size_t>(width) * height, 0.0f) {}
  int Width() const { return w_; }
  int Height() const { return h_; }
  float At(int x, int y) const { return a_[static_cast<size_t>(y) * w_ + x]; }
  float& At(int x, int y) { return a_[static_cast<size_t>(y) * w_ + x]; }

  Mask& Union(const Mask& o);
  Mask& Intersect(const Mask& o);
  Mask& Subtract(const Mask& o);

 private:
  int w_, h_;
  std::vector<float> a_;
};

Mask Rasterize(const Path& path, int width, int height);
Mask Rasterize(const Contour& contour, int width, int height);

// Premultiplied RGBA in floats.
class Image {
 public:
  Image(int width, int height)
      : w_(width), h_(height), px_(static_cast<size_t>(width) * height * 4, 0.0f) {}
  int Width() const { return w_; }
  int Height() const { return h_; }
  // Paints `color` through `mask`, optionally clipped by `clip`.
  void Paint(const Mask& mask, const Color& color, const Mask* clip = nullptr);
  void MultiplyAlpha(const Mask& mask);
  // Copies `src` scaled down by whole-pixel box filtering into this image at (x, y).
  void Blit(const Image& src, int x, int y, int scale);
  std::vector<uint8_t> ToRgba8() const;
  bool SavePng(const std::string& path) const;

 private:
  int w_, h_;
  std::vector<float> px_;
};

}  // namespace paint
