// Hair, clothes and headwear of the portraits.
#include "Parts.h"

#include <algorithm>
#include <cmath>

namespace portraitgen {

namespace {

// S is the mask size in pixels, but it also serves as a far edge in layout coordinates. Raster
// enlarges by 1.2 about (128, 122), so layout x from about 21 to 235 and y from about 20 to 234
// land in the picture. Shapes that run to 0 or S therefore reach past its edges.
const int S = kPortraitSize;
const Color kWhite = Rgb(255, 255, 255);

// Eases from 0 at e0 to 1 at e1 with no kink at either end, and stays flat outside. The two edges
// must differ, since their distance is the divisor. Smooth(0.55, 1.0, 0.775) has t = 0.5 and gives
// 0.5.
double Smooth(double e0, double e1, double x) {
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The hairline: y of the hair's lower edge across the forehead, dropping to the temples.
double Hairline(const Traits& t, const Layout& l, double x) {
  // dx is 0 at the middle of the face and -1 or 1 at its sides. HairTop asks for x out to two half
  // widths, where Smooth has already levelled off.
  double dx = (x - l.cx) / l.rx;
  double ad = std::abs(dx);
  // y grows downwards, so subtracting moves up. With cy 112 and ry 48 the forehead line is at 88
  // and the temples at about 108.
  double top = l.cy - l.ry * 0.5;
  double temple = l.cy - l.ry * 0.08;
  switch (t.hairStyle) {
    case HairStyle::SidePart:
      // Slants the line so that it hangs lower on the right of the picture: for ry 48 it is
      // shifted by about -3.7 at dx = -1 and 8.7 at dx = 1.
      top += l.ry * 0.13 * (dx + 0.4);
      break;
    case HairStyle::Bob:
      // A wavy fringe that jumps straight down to the side hair at 0.86 of the half width. It
      // returns here because the temple blend below would smooth that step away.
      return ad > 0.86 ? l.cy + l.ry * 0.45 : l.cy - l.ry * 0.36 + 3 * std::sin(x * 0.4);
    case HairStyle::Long:
      top = l.cy - l.ry * 0.62 + l.ry * 0.28 * Smooth(0.0, 0.7, ad);
      // Two blends: the parting falls gently from 0.62 ry above the centre to 0.34 above, then the
      // sides drop steeply to 0.35 below it. With cy 112 and ry 48 that is y 82, 96 and 129.
      return top + (l.cy + l.ry * 0.35 - top) * Smooth(0.72, 0.95, ad);
    case HairStyle::Buzz:
      top = l.cy - l.ry * 0.6;
      break;
    case HairStyle::Ponytail:
    case HairStyle::Bun:
      top = l.cy - l.ry * 0.6;
      temple = l.cy - l.ry * 0.2;
      break;
    case HairStyle::Afro:
    case HairStyle::Curly:
      top = l.cy - l.ry * 0.45 + 2.5 * std::sin(x * 0.5);
      break;
    default:
      break;
  }
  // The line keeps its forehead height over the inner 55 percent of the half width and reaches the
  // temple height at the face's edge.
  return top + (temple - top) * Smooth(0.55, 1.0, ad);
}

// The hair cap is an ellipse a little larger than the skull, cut off below the hairline. The
// cutting polygon spans two half widths each way, so it stays wider than the ellipse as long as
// grow is below 2.
Mask HairTop(const Traits& t, const Layout& l, double grow) {
  Mask top = Raster(Ellipse(l.cx, l.cy - l.ry * 0.12, l.rx * grow, l.ry * (grow - 0.08)), S, S);
  top.Intersect(Raster(
      Above([&](double x) { return Hairline(t, l, x); }, l.cx - 2 * l.rx, l.cx + 2 * l.rx), S, S));
  return top;
}

}  // namespace

// Runs before the clothes, ears and face are painted, so what shows in the end is the hair that
// sticks out beyond them. The darker tone sets it apart from the front hair. Styles without a case
// have nothing behind the head.
void PaintHairBack(Image& img, const Traits& t, const Layout& l) {
  Color back = t.hair.Scaled(0.82);
  switch (t.hairStyle) {
    case HairStyle::Long: {
      Path p;
      p.Add(RoundedRect(l.cx - l.rx * 1.28, l.cy - l.ry * 0.7, l.cx + l.rx * 1.28,
                        l.cy + l.ry * 1.6, l.rx * 0.55));
      p.Add(Ellipse(l.cx, l.cy - l.ry * 0.25, l.rx * 1.2, l.ry * 0.95));
      Fill(img, p, back);
      break;
    }
    case HairStyle::Bob: {
      Path p;
      p.Add(RoundedRect(l.cx - l.rx * 1.24, l.cy - l.ry * 0.8, l.cx + l.rx * 1.24,
                        l.cy + l.ry * 0.72, l.rx * 0.45));
      p.Add(Ellipse(l.cx, l.cy - l.ry * 0.2, l.rx * 1.2, l.ry * 1.0));
      Fill(img, p, back);
      break;
    }
    case HairStyle::Afro: {
      Path p;
      p.Add(Ellipse(l.cx, l.cy - l.ry * 0.28, l.rx * 1.55, l.ry * 1.2));
      // Eighteen round tufts, 20 degrees apart, sit near the rim of the big ellipse and make its
      // outline bumpy. They share one path with it, so the whole shape is painted in one go.
      for (int k = 0; k < 18; ++k) {
        double a = 2 * kPi * k / 18;
        p.Add(Ellipse(l.cx + l.rx * 1.48 * std::cos(a),
                      l.cy - l.ry * 0.28 - l.ry * 1.12 * std::sin(a), 13, 13));
      }
      Fill(img, p, back);
      break;
    }
    case HairStyle::Ponytail: {
      Contour tail = Ellipse(l.cx + l.rx * 1.05, l.cy + l.ry * 0.25, l.rx * 0.3, l.ry * 0.62, -0.3);
      Fill(img, tail, back);
      Fill(img, Ellipse(l.cx + l.rx * 0.95, l.cy - l.ry * 0.22, 6, 6), t.accent);
      break;
    }
    case HairStyle::Bun:
      // The front hair later covers up to 1.14 ry above the face centre, so the bun shows from
      // there to its top at 1.45 ry.
      Fill(img, Ellipse(l.cx, l.cy - l.ry * 1.05, l.rx * 0.48, l.ry * 0.4), back);
      Fill(img, RoundedRect(l.cx - 12, l.cy - l.ry * 0.8, l.cx + 12, l.cy - l.ry * 0.7, 3),
           t.accent);
      break;
    default:
      break;
  }
}

// Bald, Buzz and Curly paint themselves completely and return; the other styles share the cap and
// highlight at the end. The face mask is used for the bald shine alone.
void PaintHairFront(Image& img, const Traits& t, const Layout& l, const Mask& face) {
  Color hair = t.hair;
  Color shine = t.hair.Mixed(kWhite, 0.25);
  switch (t.hairStyle) {
    case HairStyle::Bald: {
      // A fringe of hair round the sides and a shine on top.
      Mask sides =
          Raster(SuperEllipse(l.cx, l.cy, l.rx * 1.05, l.ry * 1.03, t.squareness, t.taper), S, S);
      // Taking an ellipse out of a slightly enlarged face outline leaves thin rims, and the band
      // below keeps them from 0.45 ry above the face centre to just under eye level.
      sides.Subtract(Raster(Ellipse(l.cx, l.cy - l.ry * 0.2, l.rx * 0.9, l.ry * 0.95), S, S));
      sides.Intersect(Raster(
          Contour{
              {0, l.cy - l.ry * 0.45}, {S, l.cy - l.ry * 0.45}, {S, l.eyeY + 4}, {0, l.eyeY + 4}},
          S, S));
      img.Paint(sides, hair);
      img.Paint(
          Raster(Ellipse(l.cx - l.rx * 0.3, l.cy - l.ry * 0.72, l.rx * 0.3, l.ry * 0.12, -0.3), S,
                 S),
          kWhite.WithAlpha(0.35), &face);
      return;
    }
    case HairStyle::Buzz: {
      Mask top = HairTop(t, l, 1.04);
      img.Paint(top, hair.Mixed(t.skin, 0.3).WithAlpha(0.9));
      return;
    }
    case HairStyle::Curly: {
      Mask top = HairTop(t, l, 1.1);
      Path curls;
      for (int k = 0; k <= 10; ++k) {
        // The angles run from about 14 to 166 degrees, and the sine is subtracted because y grows
        // downwards, so the curls follow the top of the head from side to side.
        double a = kPi * (0.08 + 0.84 * k / 10.0);
        curls.Add(Ellipse(l.cx + l.rx * 1.02 * std::cos(a),
                          l.cy - l.ry * 0.2 - l.ry * 0.9 * std::sin(a), 11, 11));
      }
      // The curls join the cap's mask before painting, so cap and curls become one flat shape with
      // no seams.
      top.Union(Raster(curls, S, S));
      img.Paint(top, hair);
      for (int k = 0; k < 7; ++k) {
        double a = kPi * (0.2 + 0.6 * k / 6.0);
        Fill(img,
             Ellipse(l.cx + l.rx * 0.7 * std::cos(a), l.cy - l.ry * 0.2 - l.ry * 0.78 * std::sin(a),
                     3.5, 3.5),
             shine.WithAlpha(0.5));
      }
      return;
    }
    default:
      break;
  }
  Mask top = HairTop(t, l, t.hairStyle == HairStyle::Afro ? 1.12 : 1.1);
  // The raised front is merged into the cap before painting, so the highlight, which is clipped to
  // this mask, can run over it as well.
  if (t.hairStyle == HairStyle::Quiff)
    top.Union(Raster(
        Ellipse(l.cx - l.rx * 0.15, l.cy - l.ry * 0.98, l.rx * 0.75, l.ry * 0.34, -0.18), S, S));
  img.Paint(top, hair);
  // A highlight sweep across the crown.
  Mask sweep = Raster(Stroke(Bezier({l.cx - l.rx * 0.55, l.cy - l.ry * 0.72},
                                    {l.cx - l.rx * 0.2, l.cy - l.ry * 0.92},
                                    {l.cx + l.rx * 0.25, l.cy - l.ry * 0.92},
                                    {l.cx + l.rx * 0.5, l.cy - l.ry * 0.78}, 16),
                             4),
                      S, S);
  img.Paint(sweep, shine.WithAlpha(0.45), &top);
  if (t.hairStyle == HairStyle::SidePart)
    Fill(img,
         Stroke({{l.cx - l.rx * 0.35, l.cy - l.ry * 1.02}, {l.cx - l.rx * 0.42, l.cy - l.ry * 0.6}},
                1.6),
         t.hair.Scaled(0.7), &top);
}

void PaintClothes(Image& img, const Traits& t, const Layout& l) {
  double top = l.bodyTop, cx = l.cx, n = l.neckHalf;
  Color cloth = t.clothes;
  Contour body;
  // The shoulders run down to S + 10, which is below the picture even before the zoom, so the
  // bottom edge of the body is not seen.
  CubicTo(body, {cx - 118, S + 10}, {cx - 116, top + 40}, {cx - 100, top + 6}, {cx - 50, top}, 20);
  body.push_back({cx + 50, top});
  CubicTo(body, {}, {cx + 100, top + 6}, {cx + 116, top + 40}, {cx + 118, S + 10}, 20);
  // The hood goes on before the neck and torso, which cover its middle and lower part and leave a
  // rim behind the neck.
  if (t.clothing == Clothing::Hoodie)
    Fill(img, Ellipse(cx, top + 2, n + 26, 20), cloth.Scaled(0.82));
  // Neck, with the chin's shadow on it.
  Mask neck =
      Fill(img, RoundedRect(cx - n, l.cy + l.ry * 0.4, cx + n, top + 20, 6), t.skin.Scaled(0.93));
  img.Paint(Raster(Ellipse(cx, l.cy + l.ry * 0.95, l.rx * 0.75, 11), S, S), t.skin.Scaled(0.78),
            &neck);

  // With overalls the torso is the shirt underneath, so it takes the accent colour; the bib and
  // straps get the clothes colour.
  Color shirt = t.clothing == Clothing::Overalls ? t.accent : cloth;
  // The neck reaches 20 units below the top of the body and the torso now covers that piece. Each
  // outfit below paints its own opening in skin colour to bring the neck back.
  Mask torso = Fill(img, body, shirt);
  Mask sideShade = torso;
  // What remains after removing this central ellipse is the shoulders and arms, which get the
  // darker tone.
  sideShade.Subtract(Raster(Ellipse(cx, S + 20, 84, 100), S, S));
  img.Paint(sideShade, shirt.Scaled(0.86));

  switch (t.clothing) {
    case Clothing::TShirt:
      // The ellipse is centred on the torso's top edge and clipped to the torso, so its lower half
      // forms the round neckline.
      img.Paint(Raster(Ellipse(cx, top, n + 5, 13), S, S), t.skin.Scaled(0.9), &torso);
      Fill(img,
           Stroke(Bezier({cx - n - 6, top}, {cx - n, top + 17}, {cx + n, top + 17},
                         {cx + n + 6, top}, 16),
                  4),
           cloth.Scaled(0.78));
      Fill(img, Ellipse(cx + 40, top + 38, 9, 9), t.accent);
      Fill(img, Ellipse(cx + 40, top + 38, 4, 4), kWhite.WithAlpha(0.8));
      break;
    case Clothing::WorkShirt: {
      Fill(img, Contour{{cx - n - 2, top - 2}, {cx + n + 2, top - 2}, {cx, top + 28}},
           t.skin.Scaled(0.9));
      Color collar = cloth.Mixed(kWhite, 0.2);
      Fill(img,
           Contour{{cx - n - 4, top - 6},
                   {cx - 16, top + 22},
                   {cx - 1, top + 28},
                   {cx - n + 4, top - 2}},
           collar);
      Fill(img,
           Contour{{cx + n + 4, top - 6},
                   {cx + n - 4, top - 2},
                   {cx + 1, top + 28},
                   {cx + 16, top + 22}},
           collar);
      Fill(img, Stroke({{cx, top + 28}, {cx, S}}, 1.6), cloth.Scaled(0.7));
      for (int k = 0; k < 3; ++k)
        Fill(img, Ellipse(cx + 3.5, top + 38 + 16 * k, 2, 2), kWhite.WithAlpha(0.85));
      Fill(img, RoundedRect(cx - 52, top + 30, cx - 28, top + 52, 3), cloth.Scaled(0.85));
      Fill(img, Stroke({{cx - 52, top + 36}, {cx - 28, top + 36}}, 1.4), cloth.Scaled(0.7));
      break;
    }
    case Clothing::Overalls: {
      img.Paint(Raster(Ellipse(cx, top, n + 5, 13), S, S), t.skin.Scaled(0.9), &torso);
      Fill(img, RoundedRect(cx - 36, top + 34, cx + 36, S + 20, 8), cloth);
      for (int side : {-1, 1}) {
        // The strap is built around the origin so that it turns about its own middle, about 24
        // degrees, and is moved to the shoulder afterwards. Moving it first would swing it around
        // the picture's corner.
        Contour strap = RoundedRect(-6, -30, 6, 30, 3);
        strap = Rotated(strap, {0, 0}, side * -0.42);
        for (auto& p : strap)
          p = {p.x + cx + side * 44, p.y + top + 18};
        Fill(img, strap, cloth);
        Fill(img, Ellipse(cx + side * 28, top + 42, 4, 4), Rgb(230, 190, 80));
      }
      Fill(img, RoundedRect(cx - 16, top + 48, cx + 16, top + 66, 3), cloth.Scaled(0.85));
      break;
    }
    case Clothing::Hoodie:
      img.Paint(Raster(Ellipse(cx, top, n + 3, 12), S, S), t.skin.Scaled(0.9), &torso);
      for (int side : {-1, 1})
        Fill(img, Stroke({{cx + side * 9, top + 8}, {cx + side * 11, top + 40}}, 2.4),
             kWhite.WithAlpha(0.9));
      Fill(img, RoundedRect(cx - 34, top + 50, cx + 34, S + 10, 10), cloth.Scaled(0.9));
      break;
    case Clothing::Coverall:
    // Count is no outfit and MakeTraits cannot pick it; it shares this case so that the switch
    // covers every value.
    case Clothing::Count: {
      Fill(img, Contour{{cx - n - 2, top - 2}, {cx + n + 2, top - 2}, {cx, top + 20}},
           t.skin.Scaled(0.9));
      Fill(img, Contour{{cx - n - 6, top - 6}, {cx - n - 14, top + 14}, {cx - 2, top + 20}},
           cloth.Scaled(0.8));
      Fill(img, Contour{{cx + n + 6, top - 6}, {cx + 2, top + 20}, {cx + n + 14, top + 14}},
           cloth.Scaled(0.8));
      Fill(img, Stroke({{cx, top + 20}, {cx, S}}, 2.2), cloth.Scaled(0.6));
      Fill(img, RoundedRect(cx + 18, top + 30, cx + 56, top + 46, 4), Rgb(250, 250, 245));
      Fill(img, RoundedRect(cx + 18, top + 30, cx + 24, top + 46, 2), t.accent);
      Fill(img, Stroke({{cx + 29, top + 38}, {cx + 50, top + 38}}, 2.4), Rgb(90, 90, 100));
      break;
    }
  }
}

// Painted last of all, over hair and glasses. The cap returns at the end of its block, so the code
// after it draws the beanie.
void PaintHeadwear(Image& img, const Traits& t, const Layout& l) {
  if (t.headwear == Headwear::None) return;
  Color c = t.accent;
  double band = l.cy - l.ry * 0.42;
  if (t.headwear == Headwear::Cap) {
    Mask crown = Raster(Ellipse(l.cx, l.cy - l.ry * 0.36, l.rx * 1.13, l.ry * 0.86), S, S);
    // Cuts the crown off flat at the band; the polygon is wider than the picture, so the band's
    // height is the one edge that matters.
    crown.Intersect(Raster(Contour{{0, -10}, {S, -10}, {S, band}, {0, band}}, S, S));
    img.Paint(crown, c);
    img.Paint(Raster(Ellipse(l.cx + l.rx * 0.55, l.cy - l.ry * 0.75, l.rx * 0.5, l.ry * 0.5), S, S),
              c.Scaled(0.88), &crown);
    Mask brim = Raster(Ellipse(l.cx, band, l.rx * 1.28, l.ry * 0.2), S, S);
    // Keeps the lower half of the brim's ellipse plus 2 units above the band, an overlap that
    // hides the seam with the crown.
    brim.Intersect(Raster(Contour{{0, band - 2}, {S, band - 2}, {S, S}, {0, S}}, S, S));
    img.Paint(brim, c.Scaled(0.72));
    Fill(img, Ellipse(l.cx, l.cy - l.ry * 1.2, 4, 2.6), c.Scaled(0.8));
    Fill(img, Ellipse(l.cx, band - l.ry * 0.3, 8, 8), kWhite.WithAlpha(0.9));
    Fill(img, Ellipse(l.cx, band - l.ry * 0.3, 4.5, 4.5), t.clothes);
    return;
  }
  Mask crown = Raster(Ellipse(l.cx, l.cy - l.ry * 0.38, l.rx * 1.12, l.ry * 0.84), S, S);
  crown.Intersect(Raster(Contour{{0, -10}, {S, -10}, {S, band}, {0, band}}, S, S));
  img.Paint(crown, c);
  // The fold reaches from 14 above the band to 4 below, so it covers the crown's cut edge.
  Mask fold =
      Raster(RoundedRect(l.cx - l.rx * 1.16, band - 14, l.cx + l.rx * 1.16, band + 4, 6), S, S);
  img.Paint(fold, c.Scaled(0.82));
  // Thirteen ribs, the outermost at 1.02 half widths, stay inside the fold's 1.16.
  for (int k = -6; k <= 6; ++k)
    Fill(img,
         Stroke({{l.cx + k * l.rx * 0.17, band - 11}, {l.cx + k * l.rx * 0.17, band + 1}}, 1.4),
         c.Scaled(0.68), &fold);
  Fill(img, Ellipse(l.cx, l.cy - l.ry * 1.2, 10, 10), c.Mixed(kWhite, 0.4));
}

}  // namespace portraitgen
