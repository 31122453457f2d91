/*
 * Turns a client number into a set of traits, and the traits into a round 256-pixel portrait.
 * MakeTraits picks colours and styles by stepping through the tables and draws the face's
 * measurements from a generator seeded with the number, so the same number gives the same traits.
 * PaintPortrait derives a Layout from them and paints from back to front, each piece covering what
 * came before. Shapes pass through Raster, which applies the zoom, except the round frame. The
 * masks that Fill returns serve as clips for details such as irises, teeth and shading.
 */
#include "Portrait.h"

#include <cmath>

#include "Parts.h"
#include "engine/core/Random.h"

namespace portraitgen {

namespace {

const int S = kPortraitSize;

// The table lengths are repeated as plain numbers in MakeTraits: 8 skins, 8 hair colours, 6
// irises, 10 clothes and 12 backgrounds. Change both together, or entries go unused or are read
// past the end.
const Color kSkins[] = {Rgb(255, 224, 196), Rgb(241, 194, 160), Rgb(224, 172, 125),
                        Rgb(198, 140, 98),  Rgb(160, 105, 70),  Rgb(120, 78, 52),
                        Rgb(92, 60, 42),    Rgb(236, 188, 150)};
// The grey and the white must stay at positions 6 and 7, because MakeTraits marks clients with
// those hair colours as older.
const Color kHair[] = {Rgb(38, 32, 32),    Rgb(72, 46, 30),    Rgb(112, 74, 42),
                       Rgb(140, 62, 36),   Rgb(222, 184, 112), Rgb(198, 102, 46),
                       Rgb(158, 158, 164), Rgb(226, 224, 220)};
const Color kIris[] = {Rgb(100, 65, 35), Rgb(55, 40, 30),   Rgb(70, 120, 170),
                       Rgb(80, 130, 80), Rgb(140, 110, 60), Rgb(110, 125, 135)};
const Color kClothes[] = {
    Rgb(40, 62, 112),  Rgb(190, 58, 50),  Rgb(50, 112, 72),   Rgb(214, 164, 50), Rgb(40, 140, 140),
    Rgb(228, 122, 42), Rgb(72, 102, 152), Rgb(108, 114, 120), Rgb(122, 82, 150), Rgb(132, 92, 60)};
const Color kBackgrounds[] = {Rgb(250, 220, 180), Rgb(190, 220, 240), Rgb(200, 235, 200),
                              Rgb(245, 205, 215), Rgb(230, 215, 245), Rgb(250, 238, 190),
                              Rgb(205, 230, 230), Rgb(240, 210, 190), Rgb(215, 228, 205),
                              Rgb(200, 210, 240), Rgb(250, 225, 210), Rgb(225, 240, 215)};

const Color kWhite = Rgb(255, 255, 255);
const Color kInk = Rgb(40, 30, 30);

}  // namespace

Traits MakeTraits(int number) {
  // Maps the number to 0..35, also for zero and negatives: 1 gives 0, 37 gives 0 and 0 gives 35.
  // The second % is needed because the remainder of a negative number is negative.
  int i = ((number - 1) % 36 + 36) % 36;
  // The seed uses the number itself, not i, so client 37 repeats the colours and styles of client
  // 1 but gets its own face measurements. The order of the draws below matters: adding or moving
  // one changes the later traits of every client.
  engine::Random random(0xC11E47ULL + static_cast<uint64_t>(number) * 7919ULL);
  auto range = [&](double lo, double hi) {
    return random.Range(static_cast<float>(lo), static_cast<float>(hi));
  };
  Traits t;
  // 5 shares no factor with 8, so neighbouring clients get different skins; i / 12 shifts the
  // pattern every dozen. For i = 0, 1, 2 the entries are 0, 5, 2.
  t.skin = kSkins[(i * 5 + i / 12) % 8];
  int hairIndex = (i * 3 + 1 + i / 8) % 8;
  t.hair = kHair[hairIndex];
  t.older = hairIndex >= 6;
  t.iris = kIris[(i * 5 + 2) % 6];
  int clothes = (i * 7 + 3) % 10;
  t.clothes = kClothes[clothes];
  // The accent lies 4 to 6 places further round the table of ten, so it can't match the clothes.
  // For i = 0 the clothes are entry 3 and the accent entry 7.
  t.accent = kClothes[(clothes + 4 + i % 3) % 10];
  t.background = kBackgrounds[(i * 5 + 2) % 12];
  // 7 shares no factor with the 11 styles, so any 11 neighbouring values of i show each style
  // once.
  t.hairStyle = static_cast<HairStyle>((i * 7) % static_cast<int>(HairStyle::Count));
  t.clothing = static_cast<Clothing>(i % static_cast<int>(Clothing::Count));
  const Beard beards[7] = {Beard::None,   Beard::None,      Beard::Stubble, Beard::Full,
                           Beard::Goatee, Beard::Moustache, Beard::None};
  t.beard = beards[(i * 5) % 7];
  bool longHair = t.hairStyle == HairStyle::Bob || t.hairStyle == HairStyle::Ponytail ||
                  t.hairStyle == HairStyle::Bun || t.hairStyle == HairStyle::Long;
  // These hair styles keep a full beard but lose the other kinds.
  if (longHair && t.beard != Beard::Full) t.beard = Beard::None;
  t.glasses = i % 3 == 1 ? (i % 2 == 0 ? Glasses::Round : Glasses::Square) : Glasses::None;
  if (i % 6 == 2) t.headwear = Headwear::Cap;
  if (i % 6 == 5) t.headwear = Headwear::Beanie;
  // Runs after the headwear is chosen and takes it away again, since these styles rise higher than
  // a cap or beanie would cover.
  if (t.hairStyle == HairStyle::Afro || t.hairStyle == HairStyle::Bun ||
      t.hairStyle == HairStyle::Quiff)
    t.headwear = Headwear::None;
  t.mouth = static_cast<Mouth>(i % 3);
  t.faceRx = range(36, 43);
  t.faceRy = range(45, 51);
  t.squareness = range(2.0, 3.1);
  t.taper = range(0.12, 0.34);
  t.eyeSpacing = range(14.5, 17.5);
  t.eyeSize = range(0.92, 1.12);
  t.browTilt = range(-0.08, 0.18);
  t.browThickness = range(3.0, 5.2);
  t.noseSize = range(0.85, 1.3);
  t.mouthWidth = range(0.85, 1.2);
  t.blush = random.Value() < 0.35f;
  // Repeats the skin formula from above, so freckles go with the first two skins; keep the two in
  // step. The random draw is skipped for the other skins, which shifts the earring's draw by one.
  t.freckles = (i * 5 + i / 12) % 8 <= 1 && random.Value() < 0.5f;
  t.earring = random.Value() < 0.22f;
  return t;
}

// The features hang from the face centre downwards, each placed from the one before. With faceRy
// 48 the eyes are at about 113, the nose 129, the mouth 143, and the body starts at 186, 26 below
// the chin. The centre keeps the struct's default.
Layout MakeLayout(const Traits& t) {
  Layout l;
  l.rx = t.faceRx;
  l.ry = t.faceRy;
  l.eyeY = l.cy + l.ry * 0.02;
  l.noseY = l.eyeY + l.ry * 0.33;
  l.mouthY = l.noseY + l.ry * 0.3;
  l.bodyTop = l.cy + l.ry + 26;
  l.neckHalf = l.rx * 0.42;
  return l;
}

// Works on a copy, so the caller's path stays in layout coordinates. Each point moves away from
// kZoomCentre: (228, 122) becomes (248, 122). Width and height are pixels and are not scaled.
Mask Raster(const Path& p, int width, int height) {
  Path zoomed = p;
  for (auto& c : zoomed.contours)
    for (auto& v : c)
      v = {kZoomCentre.x + (v.x - kZoomCentre.x) * kZoom,
           kZoomCentre.y + (v.y - kZoomCentre.y) * kZoom};
  return Rasterize(zoomed, width, height);
}

Mask Raster(const Contour& c, int width, int height) {
  Path p;
  p.Add(c);
  return Raster(p, width, height);
}

// The returned mask is the whole shape, even where clip kept paint off the image.
Mask Fill(Image& img, const Contour& c, const Color& color, const Mask* clip) {
  Mask m = Raster(c, S, S);
  img.Paint(m, color, clip);
  return m;
}

Mask Fill(Image& img, const Path& p, const Color& color, const Mask* clip) {
  Mask m = Raster(p, S, S);
  img.Paint(m, color, clip);
  return m;
}

namespace {

Contour FaceShape(const Traits& t, const Layout& l, double grow = 1.0) {
  return SuperEllipse(l.cx, l.cy, l.rx * grow, l.ry * grow, t.squareness, t.taper);
}

void PaintEars(Image& img, const Traits& t, const Layout& l) {
  for (int side : {-1, 1}) {
    double x = l.cx + side * l.rx * 0.97;
    // The ears are painted before the face, which hides their inner halves. Here and below, side
    // is -1 for the left of the picture and 1 for the right, and mirrors the offsets.
    Fill(img, Ellipse(x, l.eyeY + 6, 8.5, 12.5), t.skin.Scaled(0.95));
    Fill(img, Ellipse(x + side * 1.5, l.eyeY + 6, 4.5, 7.5), t.skin.Scaled(0.8));
    if (t.earring) Fill(img, Ellipse(x + side * 1.5, l.eyeY + 19, 2.6, 2.6), Rgb(236, 196, 80));
  }
}

void PaintEyes(Image& img, const Traits& t, const Layout& l) {
  double s = t.eyeSize;
  for (int side : {-1, 1}) {
    double ex = l.cx + side * t.eyeSpacing;
    Mask sclera = Fill(img, Ellipse(ex, l.eyeY, 7.2 * s, 5.4 * s), Rgb(252, 250, 246));
    // Iris and pupil are clipped to the white of the eye. Both eyes use the same small shift to
    // the right, so they look the same way.
    img.Paint(Raster(Ellipse(ex + 0.5, l.eyeY + 0.3, 4.3 * s, 4.3 * s), S, S), t.iris, &sclera);
    img.Paint(Raster(Ellipse(ex + 0.5, l.eyeY + 0.3, 2.2 * s, 2.2 * s), S, S), kInk, &sclera);
    Fill(img, Ellipse(ex + 2.0, l.eyeY - 1.5, 1.3 * s, 1.3 * s), kWhite);
    // Upper lid line.
    auto lid = Bezier({ex - 7.6 * s, l.eyeY + 0.5}, {ex - 4 * s, l.eyeY - 6.5 * s},
                      {ex + 4 * s, l.eyeY - 6.5 * s}, {ex + 7.6 * s, l.eyeY + 0.2}, 16);
    Fill(img, Stroke(lid, 1.8), t.skin.Scaled(0.42));
    if (t.older) {
      // The wrinkles start 10.5 units out from the eye's middle, clear of the lid line, which ends
      // at 7.6; both scale with the eye.
      double ox = ex + side * 10.5 * s;
      Fill(img, Stroke({{ox, l.eyeY - 1}, {ox + side * 3.5, l.eyeY - 2.5}}, 1.0),
           t.skin.Scaled(0.75));
      Fill(img, Stroke({{ox, l.eyeY + 2}, {ox + side * 3.5, l.eyeY + 3}}, 1.0),
           t.skin.Scaled(0.75));
    }
  }
}

void PaintBrows(Image& img, const Traits& t, const Layout& l) {
  Color brow = t.hair.Scaled(t.older ? 0.85 : 0.8);
  double by = l.eyeY - 12.5 * t.eyeSize;
  for (int side : {-1, 1}) {
    double ex = l.cx + side * t.eyeSpacing;
    auto arch = Bezier({ex - 8.5, by + 1.5}, {ex - 3, by - 2.2}, {ex + 3, by - 2.2},
                       {ex + 8.5, by + 1.5}, 12);
    // Outer ends sit a little lower for a friendly look.
    double angle = side * t.browTilt;
    // Turns the brow about (ex, by). Because the angle changes sign with the side, a tilt of 0.1
    // lowers both outer ends by about 0.85, and a negative tilt raises them.
    for (auto& p : arch) {
      double x = p.x - ex, y = p.y - by;
      p = {ex + x * std::cos(angle) - y * std::sin(angle),
           by + x * std::sin(angle) + y * std::cos(angle)};
    }
    Fill(img, Stroke(arch, t.browThickness), brow);
  }
}

void PaintNose(Image& img, const Traits& t, const Layout& l) {
  double n = t.noseSize;
  Fill(img, Ellipse(l.cx, l.noseY - 7 * n, 3.2 * n, 8 * n), t.skin.Scaled(0.95).WithAlpha(0.7));
  Fill(img, Ellipse(l.cx, l.noseY, 6 * n, 4.2 * n), t.skin.Scaled(0.84));
  Fill(img, Ellipse(l.cx - 1.5, l.noseY - 1.5, 2.2 * n, 1.4 * n),
       t.skin.Mixed(kWhite, 0.35).WithAlpha(0.7));
}

void PaintMouth(Image& img, const Traits& t, const Layout& l) {
  double w = 11.0 * t.mouthWidth;
  double y = l.mouthY;
  Color lip = t.skin.Scaled(0.55).Mixed(Rgb(170, 60, 60), 0.35);
  if (t.mouth == Mouth::Smile) {
    auto line = Bezier({l.cx - w, y - 2}, {l.cx - w * 0.5, y + 5}, {l.cx + w * 0.5, y + 5},
                       {l.cx + w, y - 2}, 20);
    Fill(img, Stroke(line, 3.0), lip);
    return;
  }
  // The grin and the open mouth share one shape and differ in depth.
  double depth = t.mouth == Mouth::Open ? 13 : 9;
  Contour shape;
  CubicTo(shape, {l.cx - w, y - 3}, {l.cx - w * 0.4, y - 1}, {l.cx + w * 0.4, y - 1},
          {l.cx + w, y - 3}, 16);
  CubicTo(shape, {}, {l.cx + w * 0.8, y + depth}, {l.cx - w * 0.8, y + depth}, {l.cx - w, y - 3},
          16);
  Mask mouth = Fill(img, shape, Rgb(96, 34, 40));
  img.Paint(Raster(RoundedRect(l.cx - w, y - 6, l.cx + w, y + 2.6, 2), S, S), Rgb(250, 248, 242),
            &mouth);
  // The tongue's centre lies just below the lowest point of the mouth, about 10 against 9 units
  // down when open, so clipping leaves its rounded top.
  img.Paint(Raster(Ellipse(l.cx, y + depth * 0.78, w * 0.5, 4), S, S), Rgb(222, 110, 120), &mouth);
  Path outline = Stroke(Bezier({l.cx - w - 0.5, y - 3}, {l.cx - w * 0.4, y - 1},
                               {l.cx + w * 0.4, y - 1}, {l.cx + w + 0.5, y - 3}, 16),
                        1.2);
  Fill(img, outline, lip);
}

void PaintBeard(Image& img, const Traits& t, const Layout& l) {
  if (t.beard == Beard::None) return;
  Color hair = t.hair.Scaled(0.92);
  // Slightly larger than the painted face, so a beard covers the edge of the chin instead of
  // leaving a line of skin.
  Mask face = Raster(FaceShape(t, l, 1.03), S, S);
  auto moustache = [&](double alpha) {
    Path m;
    m.Add(Ellipse(l.cx - 6.5, l.mouthY - 7.5, 8, 2.8, 0.2));
    m.Add(Ellipse(l.cx + 6.5, l.mouthY - 7.5, 8, 2.8, -0.2));
    Fill(img, m, hair.WithAlpha(alpha));
  };
  if (t.beard == Beard::Moustache) {
    moustache(1.0);
    return;
  }
  if (t.beard == Beard::Goatee) {
    Fill(img, Ellipse(l.cx, l.mouthY + 15, 5 * t.mouthWidth, 5.5), hair, &face);
    moustache(1.0);
    return;
  }
  Mask jaw = face;
  jaw.Intersect(Raster(Contour{{0, l.eyeY + 8}, {S, l.eyeY + 8}, {S, S}, {0, S}}, S, S));
  double cut = t.beard == Beard::Stubble ? 0.78 : 0.7;
  // The nose and mouth are already painted, so the beard needs this opening around them or it
  // would cover them.
  jaw.Subtract(Raster(Ellipse(l.cx, l.mouthY - 9, l.rx * cut, l.ry * 0.3), S, S));
  if (t.beard == Beard::Stubble) {
    img.Paint(jaw, hair.Mixed(t.skin, 0.45).WithAlpha(0.45));
    return;
  }
  img.Paint(jaw, hair);
  moustache(1.0);
}

void PaintGlasses(Image& img, const Traits& t, const Layout& l) {
  if (t.glasses == Glasses::None) return;
  Color frame = t.older ? Rgb(120, 90, 60) : t.accent.Scaled(0.6);
  for (int side : {-1, 1}) {
    double ex = l.cx + side * t.eyeSpacing;
    Contour outer, inner;
    if (t.glasses == Glasses::Round) {
      outer = Ellipse(ex, l.eyeY, 11, 10.5);
      inner = Ellipse(ex, l.eyeY, 8.8, 8.3);
    } else {
      outer = RoundedRect(ex - 12, l.eyeY - 9, ex + 12, l.eyeY + 9, 4);
      inner = RoundedRect(ex - 9.8, l.eyeY - 6.8, ex + 9.8, l.eyeY + 6.8, 2.5);
    }
    Fill(img, inner, kWhite.WithAlpha(0.18));
    Path ring;
    // The inner outline runs the opposite way, so the two windings cancel and the lens stays open
    // in the frame.
    ring.Add(outer).Add(Reversed(inner));
    Fill(img, ring, frame);
    double edge = ex + side * (t.glasses == Glasses::Round ? 10.5 : 11.5);
    Fill(img, Stroke({{edge, l.eyeY - 2}, {l.cx + side * l.rx * 0.98, l.eyeY - 3}}, 2.2), frame);
  }
  // Half the bridge's length. It ends 1 unit inside the outer edge of each frame, so no gap shows:
  // with spacing 16 and round glasses it is 6, while the frame starts at 5.
  double in = t.eyeSpacing - (t.glasses == Glasses::Round ? 10 : 11);
  Fill(img,
       Stroke(Bezier({l.cx - in, l.eyeY - 2}, {l.cx - 2, l.eyeY - 5}, {l.cx + 2, l.eyeY - 5},
                     {l.cx + in, l.eyeY - 2}, 8),
              2.2),
       frame);
}

}  // namespace

Image PaintPortrait(const Traits& t) {
  Layout l = MakeLayout(t);
  Image img(S, S);
  Contour circle = Ellipse(S / 2.0, S / 2.0, S / 2.0 - 2, S / 2.0 - 2, 0, 192);
  // Rasterised without the zoom, so the frame keeps its radius of 126 pixels whatever kZoom is.
  Mask frame = Rasterize(circle, S, S);
  img.Paint(frame, t.background);
  Fill(img, Ellipse(S / 2.0 - 26, S / 2.0 - 34, 104, 100), t.background.Mixed(kWhite, 0.22),
       &frame);

  PaintHairBack(img, t, l);
  PaintClothes(img, t, l);
  PaintEars(img, t, l);
  // This mask clips the shading below and is passed on to PaintHairFront.
  Mask face = Fill(img, FaceShape(t, l), t.skin);
  // Soft shade down one side of the face and under the hairline.
  img.Paint(Raster(Ellipse(l.cx + l.rx * 1.05, l.cy + 8, l.rx * 0.5, l.ry * 1.2), S, S),
            t.skin.Scaled(0.9).WithAlpha(0.6), &face);
  if (t.blush)
    for (int side : {-1, 1})
      Fill(img, Ellipse(l.cx + side * (t.eyeSpacing + 6), l.noseY + 3, 7.5, 4.5),
           Rgb(240, 120, 120).WithAlpha(0.22));
  // Four spots per cheek, 3.5 apart, with every second one 3 units lower.
  if (t.freckles)
    for (int side : {-1, 1})
      for (int k = 0; k < 4; ++k)
        Fill(img,
             Ellipse(l.cx + side * (t.eyeSpacing - 3 + 3.5 * k), l.noseY - 2 + (k % 2) * 3, 1.1,
                     1.1),
             t.skin.Scaled(0.72));
  // The order counts from here on: the beard goes over the mouth, the front hair over the brows,
  // the glasses over the hair, and the headwear over everything.
  PaintNose(img, t, l);
  PaintMouth(img, t, l);
  PaintBeard(img, t, l);
  PaintEyes(img, t, l);
  PaintBrows(img, t, l);
  PaintHairFront(img, t, l, face);
  PaintGlasses(img, t, l);
  PaintHeadwear(img, t, l);
  // Hair and clothes are not clipped to the circle while painting, so the part outside it is
  // removed here at the end.
  img.MultiplyAlpha(frame);
  return img;
}

}  // namespace portraitgen
