/*
 * Draws the tool case icons from plain shapes. ShippedIcons lists the designs, and PaintIcon
 * paints one on an enlarged canvas from back to front: shadow, handle, case, latches, car
 * profiles, then the badge with its piston. Shapes become masks through Fill and are painted over
 * what is already there, so the order of calls decides what stays visible. The result is scaled
 * down to the icon size at the end.
 */
#include "toolicons/ToolIcons.h"

namespace toolicons {

namespace {

using paint::Color;
using paint::Contour;
using paint::Image;
using paint::Mask;
using paint::Rasterize;
using paint::Rgb;

// Painted four times larger, then filtered down.
constexpr int kScale = 4;
// The coordinates in PaintIcon are fixed numbers on this canvas, centred on x = 512, so they do
// not follow when either factor changes.
constexpr int S = kIconSize * kScale;

Contour Rect(double x0, double y0, double x1, double y1, double r) {
  return paint::RoundedRect(x0, y0, x1, y1, r);
}

Mask Fill(const Contour& c) {
  return Rasterize(c, S, S);
}

// A car in profile inside the box (x0, y0)-(x1, y1), facing right: body, cabin, two wheels.
void PaintProfile(Image& image, Profile profile, double x0, double y0, double x1, double y1,
                  const Color& ink) {
  const double w = x1 - x0;
  const double h = y1 - y0;
  // X and Y map fractions of the box to canvas positions, with Y growing downwards, so one outline
  // serves any box size.
  auto X = [&](double f) { return x0 + w * f; };
  auto Y = [&](double f) { return y0 + h * f; };
  Contour body;
  switch (profile) {
    case Profile::Hatch:
      body = {{X(0.02), Y(0.78)}, {X(0.04), Y(0.42)}, {X(0.22), Y(0.38)}, {X(0.34), Y(0.06)},
              {X(0.70), Y(0.06)}, {X(0.86), Y(0.38)}, {X(0.98), Y(0.46)}, {X(0.98), Y(0.78)}};
      break;
    case Profile::Saloon:
      body = {{X(0.0), Y(0.78)},  {X(0.01), Y(0.46)}, {X(0.20), Y(0.40)}, {X(0.32), Y(0.08)},
              {X(0.64), Y(0.08)}, {X(0.78), Y(0.40)}, {X(1.0), Y(0.46)},  {X(1.0), Y(0.78)}};
      break;
    case Profile::Pickup:
      body = {{X(0.0), Y(0.80)},  {X(0.0), Y(0.36)},  {X(0.50), Y(0.36)}, {X(0.54), Y(0.04)},
              {X(0.78), Y(0.04)}, {X(0.86), Y(0.36)}, {X(1.0), Y(0.42)},  {X(1.0), Y(0.80)}};
      break;
  }
  image.Paint(Fill(body), ink);
  // The tyres have a radius of a quarter of the height around 0.78, so they reach 1.03, slightly
  // below the box. In a box 90 high that is about 3 pixels.
  const double r = h * 0.2;
  const double front = profile == Profile::Pickup ? 0.82 : 0.78;
  for (double f : {0.2, front}) {
    image.Paint(Fill(paint::Ellipse(X(f), Y(0.78), r * 1.25, r * 1.25)), ink);
    image.Paint(Fill(paint::Ellipse(X(f), Y(0.78), r * 0.45, r * 0.45)), Color{0, 0, 0, 0.35});
  }
}

// An engine piston: the crown with its ring grooves, the rod and the big end.
void PaintPiston(Image& image, double cx, double top, double size, const Color& metal,
                 const Color& dark) {
  // This is half the crown's width, so the crown is as wide as size: 240 gives 120 to each side of
  // cx.
  const double w = size * 0.5;
  const double crown = size * 0.42;
  // The rod first, under the crown.
  const Contour rod = {{cx - w * 0.26, top + crown * 0.9},
                       {cx + w * 0.26, top + crown * 0.9},
                       {cx + w * 0.14, top + size * 0.82},
                       {cx - w * 0.14, top + size * 0.82}};
  image.Paint(Fill(rod), dark);
  image.Paint(Fill(paint::Ellipse(cx, top + size * 0.84, size * 0.15, size * 0.15)), dark);
  image.Paint(Fill(paint::Ellipse(cx, top + size * 0.84, size * 0.07, size * 0.07)), metal);
  // The dark block hides the top of the rod, which starts at 0.9 of the crown's height. The
  // smaller metal block over it leaves a dark outline.
  image.Paint(Fill(Rect(cx - w, top, cx + w, top + crown, size * 0.06)), dark);
  image.Paint(Fill(Rect(cx - w * 0.86, top + size * 0.03, cx + w * 0.86, top + crown - size * 0.03,
                        size * 0.04)),
              metal);
  for (int g = 0; g < 3; ++g) {
    // For a size of 240 the grooves start 16.8, 34.8 and 52.8 below the top and are 7.2 high, well
    // inside the crown's 100.8.
    const double y = top + size * (0.07 + g * 0.075);
    image.Paint(Fill(Rect(cx - w, y, cx + w, y + size * 0.03, 0)), dark);
  }
  // The gudgeon pin.
  image.Paint(Fill(paint::Ellipse(cx, top + crown * 0.72, size * 0.06, size * 0.06)), dark);
}

}  // namespace

// The general kit shows all three profiles, and the others show the one car they fit.
std::vector<IconDesign> ShippedIcons() {
  return {
      {"engineKitMinnow", Rgb(52, 120, 196), {Profile::Hatch}},
      {"engineKitLarkspur", Rgb(186, 58, 52), {Profile::Saloon}},
      {"engineKitBramble", Rgb(58, 132, 78), {Profile::Pickup}},
      {"engineKit", Rgb(222, 168, 42), {Profile::Hatch, Profile::Saloon, Profile::Pickup}},
  };
}

Image PaintIcon(const IconDesign& design) {
  Image image(S, S);
  const Color ink = Rgb(34, 36, 42);
  const Color light = Rgb(244, 244, 238);
  const Color metal = Rgb(196, 202, 210);
  const Color caseDark = design.caseColor.Scaled(0.72);

  // The case's shadow on the ground.
  image.Paint(Fill(paint::Ellipse(512, 900, 400, 46)), Color{0, 0, 0, 0.28});
  // The handle over the lid.
  image.Paint(
      paint::Rasterize(paint::Stroke({{380, 330}, {380, 232}, {644, 232}, {644, 330}}, 52), S, S),
      ink);
  // The case: a darker rim, the body, a lighter upper half, the lid's seam.
  const Mask rim = Fill(Rect(108, 300, 916, 880, 86));
  image.Paint(rim, caseDark);
  const Mask body = Fill(Rect(128, 318, 896, 860, 70));
  image.Paint(body, design.caseColor);
  const Mask upper = Fill(Rect(128, 318, 896, 560, 70));
  image.Paint(upper, design.caseColor.Mixed(Rgb(255, 255, 255), 0.16), &body);
  image.Paint(Fill(Rect(108, 446, 916, 476, 0)), caseDark, &rim);
  // The latches on the seam.
  for (double x : {212.0, 742.0}) {
    image.Paint(Fill(Rect(x, 432, x + 70, 532, 14)), ink);
    image.Paint(Fill(Rect(x + 12, 444, x + 58, 490, 8)), metal);
  }
  // The car models it fits, on the lid.
  const size_t n = design.profiles.size();
  const double width = n == 1 ? 300 : 170;
  const double gap = 22;
  // Centres the row on 512. One car is 300 wide and starts at 362; three take 3 * 170 + 2 * 22 =
  // 554 and start at 235.
  double x = 512 - (width * n + gap * (n - 1)) / 2;
  for (Profile p : design.profiles) {
    // The box ends at 424, above the seam at 446, so the tyres' small overhang stays on the lid.
    PaintProfile(image, p, x, 334, x + width, 424, light);
    x += width + gap;
  }
  // The badge with the piston.
  image.Paint(Fill(paint::Ellipse(512, 668, 168, 168)), caseDark);
  image.Paint(Fill(paint::Ellipse(512, 668, 150, 150)), light);
  PaintPiston(image, 512, 548, 240, metal, ink);

  Image out(kIconSize, kIconSize);
  out.Blit(image, 0, 0, kScale);
  return out;
}

}  // namespace toolicons
