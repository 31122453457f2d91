/*
 * Turns outline shapes into anti-aliased pixels. The builders return closed contours in pixel
 * units with y pointing down, Rasterize turns them into a Mask of coverage from 0 to 1, and
 * Image::Paint lays a colour through that mask. Direction matters because the fill is non-zero:
 * overlapping contours that run the same way merge, while a reversed one can cut a hole. Masks
 * must match the size of the mask or image they are used with. Colours stay premultiplied until
 * ToRgba8 divides the alpha out for SavePng.
 */
#include "paint/Painter.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace paint {

Color Rgb(int r, int g, int b) {
  return Color{r / 255.0, g / 255.0, b / 255.0, 1.0};
}

// The negated sine leads from the right over the top, which gives the counter-clockwise order. A
// positive rotation turns clockwise on screen because y points down. The first point is not
// repeated, as Rasterize closes the contour itself.
Contour Ellipse(double cx, double cy, double rx, double ry, double rotation, int segments) {
  Contour c;
  double cr = std::cos(rotation), sr = std::sin(rotation);
  for (int i = 0; i < segments; ++i) {
    double t = 2.0 * kPi * i / segments;
    double x = rx * std::cos(t), y = -ry * std::sin(t);
    c.push_back({cx + x * cr - y * sr, cy + x * sr + y * cr});
  }
  return c;
}

Contour RoundedRect(double x0, double y0, double x1, double y1, double radius) {
  // Limited to half the shorter side so that the arcs cannot cross: a 100 by 40 box with radius 30
  // gets 20.
  radius = std::min({radius, (x1 - x0) / 2, (y1 - y0) / 2});
  Contour c;
  const int steps = 12;
  // Corner centres, visited counter-clockwise on screen: top-right, top-left, bottom-left,
  // bottom-right.
  const Vec2 centres[4] = {{x1 - radius, y0 + radius},
                           {x0 + radius, y0 + radius},
                           {x0 + radius, y1 - radius},
                           {x1 - radius, y1 - radius}};
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i <= steps; ++i) {
      double t = (k + static_cast<double>(i) / steps) * kPi / 2;
      c.push_back({centres[k].x + radius * std::cos(t), centres[k].y - radius * std::sin(t)});
    }
  }
  return c;
}

Contour SuperEllipse(double cx, double cy, double rx, double ry, double n, double taper) {
  Contour c;
  const int segments = 160;
  for (int i = 0; i < segments; ++i) {
    double t = 2.0 * kPi * i / segments;
    double ct = std::cos(t), st = std::sin(t);
    // The sign is put back by hand because std::pow of a negative base with a fractional exponent
    // is NaN.
    double x = rx * (ct < 0 ? -1 : 1) * std::pow(std::abs(ct), 2.0 / n);
    double y = -ry * (st < 0 ? -1 : 1) * std::pow(std::abs(st), 2.0 / n);
    // The narrowing grows with the square of the depth: with taper 0.4 the outline keeps 0.9 of
    // its width halfway down the lower half.
    if (y > 0) x *= 1.0 - taper * std::pow(y / ry, 2.0);
    c.push_back({cx + x, cy + y});
  }
  return c;
}

std::vector<Vec2> Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps) {
  std::vector<Vec2> out;
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps, u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    out.push_back(
        {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
  }
  return out;
}

void CubicTo(Contour& c, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps) {
  if (!c.empty()) p0 = c.back();
  auto pts = Bezier(p0, p1, p2, p3, steps);
  c.insert(c.end(), pts.begin() + (c.empty() ? 0 : 1), pts.end());
}

Contour Reversed(Contour c) {
  std::reverse(c.begin(), c.end());
  return c;
}

Contour Rotated(Contour c, Vec2 centre, double angle) {
  double cr = std::cos(angle), sr = std::sin(angle);
  for (auto& p : c) {
    double x = p.x - centre.x, y = p.y - centre.y;
    p = {centre.x + x * cr - y * sr, centre.y + x * sr + y * cr};
  }
  return c;
}

Path Stroke(const std::vector<Vec2>& points, double width) {
  Path path;
  double h = width / 2;
  // Each segment is its own quad and each joint a disc; the union is taken by the caller's
  // non-zero fill, so every piece is built counter-clockwise.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Vec2 a = points[i], b = points[i + 1];
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::hypot(dx, dy);
    // Coincident points give no direction to divide by; their discs still cover the spot.
    if (len < 1e-9) continue;
    double nx = -dy / len * h, ny = dx / len * h;
    Contour q = {
        {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    // Make it counter-clockwise on screen (negative signed area with y down).
    double area = 0;
    for (size_t k = 0; k < 4; ++k) {
      const Vec2& p = q[k];
      const Vec2& r = q[(k + 1) % 4];
      area += p.x * r.y - r.x * p.y;
    }
    // Pieces of opposite direction would cancel to winding 0 where they overlap and leave holes.
    // From (0,0) to (10,0) at width 2 the sum is -40, already counter-clockwise.
    if (area > 0) q = Reversed(q);
    path.Add(q);
  }
  for (const auto& p : points)
    path.Add(Ellipse(p.x, p.y, h, h, 0, 24));
  return path;
}

Mask& Mask::Union(const Mask& o) {
  // Coverages combine like independent chances, so the result stays within 0 to 1: 0.5 with 0.5
  // gives 0.75.
  for (size_t i = 0; i < a_.size(); ++i)
    a_[i] = 1.0f - (1.0f - a_[i]) * (1.0f - o.a_[i]);
  return *this;
}

Mask& Mask::Intersect(const Mask& o) {
  for (size_t i = 0; i < a_.size(); ++i)
    a_[i] *= o.a_[i];
  return *this;
}

Mask& Mask::Subtract(const Mask& o) {
  for (size_t i = 0; i < a_.size(); ++i)
    a_[i] *= 1.0f - o.a_[i];
  return *this;
}

namespace {

void AddSpan(std::vector<float>& row, double x0, double x1, float weight) {
  double w = static_cast<double>(row.size());
  x0 = std::clamp(x0, 0.0, w);
  x1 = std::clamp(x1, 0.0, w);
  if (x1 <= x0) return;
  size_t i0 = static_cast<size_t>(x0), i1 = static_cast<size_t>(x1);
  if (i0 == i1) {
    row[i0] += static_cast<float>(x1 - x0) * weight;
    return;
  }
  row[i0] += static_cast<float>(static_cast<double>(i0 + 1) - x0) * weight;
  for (size_t i = i0 + 1; i < i1; ++i)
    row[i] += weight;
  if (i1 < row.size()) row[i1] += static_cast<float>(x1 - static_cast<double>(i1)) * weight;
}

}  // namespace

Mask Rasterize(const Path& path, int width, int height) {
  Mask m(width, height);
  const int sub = 5;
  double ymin = 1e9, ymax = -1e9;
  for (const auto& c : path.contours)
    for (const auto& p : c)
      ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  // An empty path keeps the starting extremes, so y0 exceeds y1, no row is visited and the mask
  // stays zero.
  int y0 = std::max(0, static_cast<int>(std::floor(ymin)));
  int y1 = std::min(height, static_cast<int>(std::ceil(ymax)) + 1);
  std::vector<std::pair<double, int>> xs;
  std::vector<float> row(static_cast<size_t>(width));
  for (int y = y0; y < y1; ++y) {
    std::fill(row.begin(), row.end(), 0.0f);
    for (int s = 0; s < sub; ++s) {
      double sy = y + (s + 0.5) / sub;
      xs.clear();
      for (const auto& c : path.contours) {
        for (size_t i = 0; i < c.size(); ++i) {
          const Vec2& a = c[i];
          const Vec2& b = c[(i + 1) % c.size()];
          // Half-open test: a vertex exactly on the sample line is not counted twice where the
          // outline passes through it, and horizontal edges never match, so the division below
          // cannot be by zero.
          bool down = a.y <= sy && b.y > sy;
          bool up = b.y <= sy && a.y > sy;
          if (!down && !up) continue;
          double x = a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y);
          xs.push_back({x, down ? 1 : -1});
        }
      }
      std::sort(xs.begin(), xs.end());
      int winding = 0;
      double start = 0;
      for (const auto& [x, dir] : xs) {
        int before = winding;
        winding += dir;
        // Crossings at 2 and 4 going down, then 6 and 9 going up, yield the single span 2 to 9, so
        // overlaps are not added twice.
        if (before == 0 && winding != 0) start = x;
        if (before != 0 && winding == 0) AddSpan(row, start, x, 1.0f / sub);
      }
    }
    for (int x = 0; x < width; ++x)
      m.At(x, y) = std::min(1.0f, row[static_cast<size_t>(x)]);
  }
  return m;
}

Mask Rasterize(const Contour& contour, int width, int height) {
  Path p;
  p.Add(contour);
  return Rasterize(p, width, height);
}

void Image::Paint(const Mask& mask, const Color& color, const Mask* clip) {
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      float cov = mask.At(x, y) * static_cast<float>(color.a);
      if (clip) cov *= clip->At(x, y);
      if (cov <= 0.0f) continue;
      float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
      p[0] = static_cast<float>(color.r) * cov + p[0] * (1 - cov);
      p[1] = static_cast<float>(color.g) * cov + p[1] * (1 - cov);
      p[2] = static_cast<float>(color.b) * cov + p[2] * (1 - cov);
      p[3] = cov + p[3] * (1 - cov);
    }
  }
}

// All four channels shrink together; scaling alpha alone would brighten the colour once ToRgba8
// divides by it.
void Image::MultiplyAlpha(const Mask& mask) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      for (int k = 0; k < 4; ++k)
        px_[(static_cast<size_t>(y) * w_ + x) * 4 + k] *= mask.At(x, y);
}

void Image::Blit(const Image& src, int x0, int y0, int scale) {
  // Leftover columns and rows are dropped: a source 1001 wide at scale 4 gives 250. The scale must
  // be at least 1.
  int w = src.w_ / scale, h = src.h_ / scale;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int dx = x0 + x, dy = y0 + y;
      if (dx < 0 || dy < 0 || dx >= w_ || dy >= h_) continue;
      float sum[4] = {0, 0, 0, 0};
      for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i)
          for (int k = 0; k < 4; ++k)
            sum[k] += src.px_[((static_cast<size_t>(y) * scale + j) * src.w_ +
                               static_cast<size_t>(x) * scale + i) *
                                  4 +
                              k];
      float* p = &px_[(static_cast<size_t>(dy) * w_ + dx) * 4];
      float n = static_cast<float>(scale * scale);
      float a = sum[3] / n;
      // The averaged block is laid over what is already there, not written in its place; averaging
      // premultiplied values keeps clear pixels from tinting it.
      for (int k = 0; k < 4; ++k)
        p[k] = sum[k] / n + p[k] * (1 - a);
    }
  }
}

std::vector<uint8_t> Image::ToRgba8() const {
  std::vector<uint8_t> out(px_.size());
  for (size_t i = 0; i < px_.size(); i += 4) {
    float a = px_[i + 3];
    for (int k = 0; k < 3; ++k) {
      // Almost clear pixels become black instead of being divided by nearly zero. A stored 0.25 at
      // alpha 0.5 gives 0.5, written as 128.
      float v = a > 1e-6f ? px_[i + k] / a : 0.0f;
      out[i + k] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
    out[i + 3] = static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
  }
  return out;
}

bool Image::SavePng(const std::string& path) const {
  auto rgba = ToRgba8();
  return stbi_write_png(path.c_str(), w_, h_, 4, rgba.data(), w_ * 4) != 0;
}

}  // namespace paint
