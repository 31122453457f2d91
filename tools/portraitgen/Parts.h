#pragma once
// The pieces of a portrait, each painted onto the image in the order the bust is built up.
#include "Portrait.h"

namespace portraitgen {

// Where the face sits and how big it is, shared by every piece.
struct Layout {
  double cx = 128, cy = 112;  // face centre
  double rx = 40, ry = 48;    // face half size
  double eyeY = 112, noseY = 128, mouthY = 142, bodyTop = 188;
  double neckHalf = 17;
};

Layout MakeLayout(const Traits& t);
// The bust is drawn in a 256-unit layout and enlarged about this point to fill the frame.
constexpr double kZoom = 1.2;
constexpr Vec2 kZoomCentre{128, 122};
// Rasterises layout coordinates into the portrait (with the zoom).
Mask Raster(const Path& p, int width, int height);
Mask Raster(const Contour& c, int width, int height);
Mask Fill(Image& img, const Contour& c, const Color& color, const Mask* clip = nullptr);
Mask Fill(Image& img, const Path& p, const Color& color, const Mask* clip = nullptr);
// Everything above the curve y = f(x) (a hairline), as a polygon across the image.
template <class F>
Contour Above(F f, double x0, double x1) {
  Contour c;
  const int steps = 64;
  for (int i = 0; i <= steps; ++i) {
    double x = x0 + (x1 - x0) * i / steps;
    c.push_back({x, f(x)});
  }
  c.push_back({x1, -10});
  c.push_back({x0, -10});
  return c;
}

void PaintHairBack(Image& img, const Traits& t, const Layout& l);
void PaintHairFront(Image& img, const Traits& t, const Layout& l, const Mask& face);
void PaintClothes(Image& img, const Traits& t, const Layout& l);
void PaintHeadwear(Image& img, const Traits& t, const Layout& l);

}  // namespace portraitgen
