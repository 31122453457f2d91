#include "Town.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

namespace mapgen {

using namespace paint;

namespace {

constexpr int W = kMapWidth;
constexpr int H = kMapHeight;

// A fixed little generator, so the picture never changes between runs.
class Dice {
 public:
  explicit Dice(uint32_t seed) : s_(seed) {}
  double Next() {
    s_ = s_ * 1664525u + 1013904223u;
    return static_cast<double>(s_ >> 8) / static_cast<double>(1u << 24);
  }
  double Range(double a, double b) { return a + (b - a) * Next(); }
  int Pick(int n) { return static_cast<int>(Next() * n) % n; }

 private:
  uint32_t s_;
};

// Shapes of one colour are collected and painted together (one coverage mask per layer).
class Layers {
 public:
  explicit Layers(Image& image) : image_(image) {}
  void Add(const Color& color, Contour c) { Layer(color).Add(std::move(c)); }
  void Add(const Color& color, const Path& p) {
    for (const Contour& c : p.contours)
      Layer(color).Add(c);
  }
  // Paints every layer in the order its colour was first used, and forgets them.
  void Flush() {
    for (auto& [order, entry] : layers_)
      if (!entry.second.contours.empty()) image_.Paint(Rasterize(entry.second, W, H), entry.first);
    layers_.clear();
    index_.clear();
  }

 private:
  Path& Layer(const Color& color) {
    const auto key = Key(color);
    auto it = index_.find(key);
    if (it == index_.end()) {
      const int order = static_cast<int>(layers_.size());
      it = index_.emplace(key, order).first;
      layers_[order] = {color, Path{}};
    }
    return layers_[it->second].second;
  }
  static uint64_t Key(const Color& c) {
    auto q = [](double v) { return static_cast<uint64_t>(std::lround(v * 1000)) & 0xffff; };
    return q(c.r) | q(c.g) << 16 | q(c.b) << 32 | q(c.a) << 48;
  }

  Image& image_;
  std::map<uint64_t, int> index_;
  std::map<int, std::pair<Color, Path>> layers_;
};

Contour Box(double x0, double y0, double x1, double y1, double r = 2.0) {
  return RoundedRect(x0, y0, x1, y1, r);
}

Contour Circle(double cx, double cy, double r) {
  return Ellipse(cx, cy, r, r, 0.0, 40);
}

// A smooth line through the given points (Catmull-Rom turned into Bézier pieces).
std::vector<Vec2> Smooth(const std::vector<Vec2>& p, int steps = 16) {
  std::vector<Vec2> out;
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    const Vec2 a = p[i > 0 ? i - 1 : i], b = p[i], c = p[i + 1],
               d = p[i + 2 < p.size() ? i + 2 : i + 1];
    const Vec2 c1{b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6};
    const Vec2 c2{c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6};
    std::vector<Vec2> piece = Bezier(b, c1, c2, c, steps);
    out.insert(out.end(), piece.begin() + (out.empty() ? 0 : 1), piece.end());
  }
  return out;
}

// Palette: soft, warm and readable at phone size.
const Color kLand = Rgb(226, 234, 204);
const Color kMeadow = Rgb(206, 224, 178);
const Color kWater = Rgb(128, 190, 224);
const Color kShallow = Rgb(176, 218, 238);
const Color kSand = Rgb(238, 226, 184);
const Color kRoadEdge = Rgb(182, 180, 168);
const Color kRoad = Rgb(252, 249, 240);
const Color kRail = Rgb(104, 100, 112);
const Color kTreeDark = Rgb(86, 150, 92);
const Color kTreeLight = Rgb(122, 184, 110);
const Color kShadow = Rgb(40, 50, 40).WithAlpha(0.18);
const Color kRoofs[] = {Rgb(214, 112, 82),  Rgb(226, 150, 96),  Rgb(150, 120, 160),
                        Rgb(120, 150, 180), Rgb(232, 196, 120), Rgb(196, 96, 96)};
const Color kWalls = Rgb(246, 240, 228);

struct Road {
  std::vector<Vec2> points;
  double width;
};

std::vector<Road> Roads() {
  return {
      // The avenues.
      {{{-20, 430}, {1690, 430}}, 28},
      {{{1040, -20}, {1040, 1100}}, 28},
      // The south road and the coast road.
      {Smooth({{120, 760}, {600, 760}, {1000, 740}, {1420, 760}}), 22},
      {Smooth({{1420, -20}, {1540, 260}, {1510, 520}, {1480, 800}, {1470, 1100}}), 22},
      // Country road to the farm and the scrapyard lane.
      {Smooth({{760, 430}, {560, 380}, {420, 330}, {260, 340}, {-20, 300}}), 16},
      {Smooth({{300, 760}, {340, 880}, {430, 1100}}), 14},
      // Old town streets.
      {{{780, 250}, {1320, 250}}, 16},
      {{{780, 340}, {1320, 340}}, 14},
      {{{780, 520}, {1320, 520}}, 14},
      {{{780, 250}, {780, 600}}, 14},
      {{{910, 250}, {910, 600}}, 14},
      {{{1170, 250}, {1170, 600}}, 14},
      {{{1300, 250}, {1300, 600}}, 14},
      // Suburb streets.
      {{{580, 760}, {580, 1000}}, 14},
      {{{700, 760}, {700, 1000}}, 14},
      {{{820, 760}, {820, 1000}}, 14},
      {{{580, 880}, {820, 880}}, 14},
      // Industrial yard and the harbour quay.
      {{{1320, 330}, {1530, 330}}, 14},
      {{{1470, 900}, {1700, 900}}, 18},
  };
}

void PaintWater(Layers& L) {
  // The sea along the east coast, a sandy shore, a shallow band.
  std::vector<Vec2> coast =
      Smooth({{1700, -20}, {1660, 240}, {1720, 520}, {1690, 760}, {1650, 1100}});
  Contour sea = coast;
  sea.push_back({1940, 1100});
  sea.push_back({1940, -20});
  L.Add(kSand, Stroke(coast, 46));
  L.Add(kShallow, Stroke(coast, 22));
  L.Add(kWater, sea);
  // The river, from the hills in the north through the town to the sea.
  std::vector<Vec2> river = Smooth({{700, -20},
                                    {740, 200},
                                    {690, 400},
                                    {720, 560},
                                    {830, 650},
                                    {1100, 662},
                                    {1400, 690},
                                    {1700, 690}});
  L.Add(kShallow, Stroke(river, 58));
  L.Add(kWater, Stroke(river, 42));
  // The pond in the park.
  L.Add(kShallow, Ellipse(1120, 880, 96, 56));
  L.Add(kWater, Ellipse(1120, 880, 84, 46));
}

void PaintFields(Layers& L) {
  // Meadow patches break up the plain land.
  for (auto [x, y, rx, ry] : {std::array<double, 4>{300, 150, 300, 120},
                              {260, 640, 200, 90},
                              {1300, 140, 260, 90},
                              {900, 980, 260, 90}})
    L.Add(kMeadow, Ellipse(x, y, rx, ry));
  // The farm: strips of crops, a red barn with a white roof cross, a silo.
  const Color crops[] = {Rgb(236, 210, 120), Rgb(170, 206, 120), Rgb(206, 170, 120),
                         Rgb(150, 190, 110)};
  for (int i = 0; i < 7; ++i) {
    const double x = 70 + i * 58;
    L.Add(crops[i % 4], Rotated(Box(x, 210, x + 50, 300, 4), {x + 25, 255}, -0.12));
  }
  L.Add(kShadow, Box(398, 358, 476, 410, 3));
  L.Add(Rgb(196, 70, 60), Box(390, 350, 468, 402, 3));
  L.Add(Rgb(250, 246, 236), Stroke({{390, 350}, {468, 402}}, 4));
  L.Add(Rgb(250, 246, 236), Stroke({{468, 350}, {390, 402}}, 4));
  L.Add(Rgb(200, 204, 210), Circle(500, 372, 18));
  L.Add(Rgb(170, 174, 182), Circle(500, 372, 9));
}

void PaintRoads(Layers& L) {
  const std::vector<Road> roads = Roads();
  for (const Road& r : roads)
    L.Add(kRoadEdge, Stroke(r.points, r.width + 6));
  L.Flush();
  for (const Road& r : roads)
    L.Add(kRoad, Stroke(r.points, r.width));
  // Dashed centre lines on the avenues.
  for (double x = 10; x < 1680; x += 44)
    if (std::abs(x - 1040) > 30) L.Add(Rgb(236, 200, 110), Box(x, 428, x + 22, 432, 1));
  for (double y = 10; y < 1080; y += 44)
    if (std::abs(y - 430) > 30) L.Add(Rgb(236, 200, 110), Box(1038, y, 1042, y + 22, 1));
}

void PaintRail(Layers& L) {
  std::vector<Vec2> rail =
      Smooth({{-20, 200}, {900, 205}, {1300, 205}, {1420, 300}, {1450, 600}, {1560, 770}});
  // Sleepers, then the two rails.
  for (size_t i = 0; i + 1 < rail.size(); i += 2) {
    const Vec2 a = rail[i], b = rail[i + 1];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len < 1e-6) continue;
    const double nx = -dy / len * 9, ny = dx / len * 9;
    L.Add(Rgb(150, 130, 110), Stroke({{a.x - nx, a.y - ny}, {a.x + nx, a.y + ny}}, 3));
  }
  L.Flush();
  L.Add(kRail, Stroke(rail, 3));
  std::vector<Vec2> offset;
  for (size_t i = 0; i + 1 < rail.size(); ++i) {
    const double dx = rail[i + 1].x - rail[i].x, dy = rail[i + 1].y - rail[i].y;
    const double len = std::max(std::hypot(dx, dy), 1e-6);
    offset.push_back({rail[i].x - dy / len * 6, rail[i].y + dx / len * 6});
  }
  L.Add(kRail, Stroke(offset, 3));
  // The station: a long platform roof and a ticket hall.
  L.Add(kShadow, Box(946, 222, 1146, 246, 4));
  L.Add(Rgb(120, 150, 180), Box(940, 216, 1140, 240, 4));
  L.Add(kShadow, Box(996, 156, 1090, 196, 4));
  L.Add(Rgb(214, 112, 82), Box(990, 150, 1084, 190, 4));
  L.Add(Rgb(250, 246, 236), Circle(1037, 170, 9));
}

// Houses filling a rectangle between streets.
void PaintBlock(Layers& L, Dice& dice, double x0, double y0, double x1, double y1, double size) {
  for (double y = y0 + 6; y + size * 0.6 < y1; y += size * 0.95) {
    for (double x = x0 + 6; x + size * 0.6 < x1; x += size * 1.05) {
      const double w = std::min(size * dice.Range(0.65, 0.95), x1 - x - 4);
      const double h = std::min(size * dice.Range(0.55, 0.85), y1 - y - 4);
      const Color roof = kRoofs[dice.Pick(6)];
      L.Add(kShadow, Box(x + 5, y + 5, x + w + 5, y + h + 5, 3));
      L.Add(roof, Box(x, y, x + w, y + h, 3));
      L.Add(roof.Scaled(0.86), Box(x, y + h * 0.5, x + w, y + h, 3));
    }
  }
}

void PaintTownBlocks(Layers& L) {
  Dice dice(20241224);
  // Old town: the cells between its streets, the market square left open.
  const double xs[] = {780, 910, 1040, 1170, 1300};
  const double ys[] = {250, 340, 430, 520, 600};
  for (int i = 0; i + 1 < 5; ++i)
    for (int j = 0; j + 1 < 5; ++j) {
      const double x0 = xs[i] + 12, x1 = xs[i + 1] - 12, y0 = ys[j] + 12, y1 = ys[j + 1] - 12;
      if (i == 2 && j == 0) continue;  // the market square
      PaintBlock(L, dice, x0, y0, x1, y1, 40);
    }
  // The suburbs: detached houses in gardens.
  for (double x : {590.0, 710.0})
    for (double y : {770.0, 890.0})
      PaintBlock(L, dice, x + 6, y + 6, x + 104, y + 104, 46);
  // East of the old town, between the avenue and the river.
  PaintBlock(L, dice, 1322, 446, 1480, 520, 40);
  PaintBlock(L, dice, 1322, 540, 1470, 630, 40);
  // Industrial sheds with saw-tooth roofs, by the coast road.
  for (int i = 0; i < 3; ++i) {
    const double x = 1330 + i * 62;
    L.Add(kShadow, Box(x + 6, 356, x + 60, 416, 3));
    L.Add(Rgb(168, 176, 186), Box(x, 350, x + 54, 410, 3));
    for (int k = 0; k < 4; ++k)
      L.Add(Rgb(140, 150, 162), Box(x + 2, 354 + k * 14, x + 52, 360 + k * 14, 1));
    L.Add(kShadow, Box(x + 6, 256, x + 60, 316, 3));
    L.Add(Rgb(176, 168, 156), Box(x, 250, x + 54, 310, 3));
  }
  // A chimney and a water tower.
  L.Add(Rgb(196, 96, 96), Box(1510, 248, 1524, 312, 2));
  L.Add(Rgb(120, 150, 180), Circle(1510, 390, 16));
}

void PaintLandmarks(Layers& L) {
  Dice dice(7);
  // Market square: paving, a fountain, striped stalls.
  L.Add(Rgb(234, 220, 192), Box(1054, 262, 1156, 328, 6));
  L.Add(kShallow, Circle(1105, 295, 16));
  L.Add(kWater, Circle(1105, 295, 9));
  for (int i = 0; i < 4; ++i) {
    const double x = 1062 + i * 24;
    L.Add(i % 2 ? Rgb(220, 90, 80) : Rgb(250, 246, 236), Box(x, 266, x + 16, 280, 2));
  }
  L.Flush();
  // Used-car lot by the avenue: tarmac, rows of cars, bunting.
  L.Add(Rgb(176, 176, 172), Box(420, 456, 610, 560, 6));
  const Color cars[] = {Rgb(220, 70, 60),   Rgb(70, 120, 200), Rgb(240, 200, 70),
                        Rgb(250, 250, 250), Rgb(60, 160, 110), Rgb(40, 40, 48)};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 6; ++col) {
      const double x = 432 + col * 29, y = 468 + row * 30;
      L.Add(cars[(row * 6 + col * 5) % 6], Box(x, y, x + 20, y + 13, 4));
      L.Add(Rgb(180, 210, 230), Box(x + 5, y + 3, x + 12, y + 10, 2));
    }
  L.Add(Rgb(250, 246, 236), Stroke({{420, 454}, {515, 446}, {610, 454}}, 2));
  L.Flush();
  // Gas station: canopy, pumps, a round sign.
  L.Add(kShadow, Box(278, 466, 378, 516, 4));
  L.Add(Rgb(60, 160, 110), Box(272, 460, 372, 510, 4));
  for (int i = 0; i < 3; ++i)
    L.Add(Rgb(250, 246, 236), Box(286 + i * 30, 476, 300 + i * 30, 494, 2));
  L.Add(Rgb(240, 200, 70), Circle(392, 470, 10));
  L.Flush();
  // Scrapyard: gravel behind a fence, heaps of wrecks, a crane arm.
  L.Add(Rgb(196, 188, 170), Box(280, 858, 560, 1010, 8));
  L.Add(Rgb(140, 124, 100),
        Stroke({{280, 858}, {560, 858}, {560, 1010}, {280, 1010}, {280, 858}}, 4));
  const Color rust[] = {Rgb(160, 96, 70), Rgb(120, 120, 126), Rgb(150, 130, 90), Rgb(110, 90, 80)};
  for (int i = 0; i < 26; ++i) {
    const double x = dice.Range(300, 530), y = dice.Range(878, 985);
    L.Add(rust[dice.Pick(4)],
          Rotated(Box(x, y, x + 24, y + 12, 4), {x + 12, y + 6}, dice.Range(-0.8, 0.8)));
  }
  L.Add(Rgb(240, 190, 60), Stroke({{520, 1000}, {520, 900}, {450, 870}}, 6));
  L.Flush();
  // Harbour: quay, piers, containers, a gantry crane, boats.
  L.Add(Rgb(200, 200, 196), Box(1520, 760, 1700, 1030, 6));
  for (int i = 0; i < 3; ++i)
    L.Add(Rgb(200, 200, 196), Box(1690, 790 + i * 80, 1800, 812 + i * 80, 3));
  L.Flush();
  const Color boxes[] = {Rgb(214, 112, 82), Rgb(70, 120, 200), Rgb(60, 160, 110),
                         Rgb(240, 200, 70)};
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 3; ++col) {
      const double x = 1540 + col * 46, y = 880 + row * 23;
      if ((row + col) % 5 == 4) continue;
      L.Add(boxes[(row + col * 3) % 4], Box(x, y, x + 40, y + 18, 2));
    }
  L.Add(kShadow, Box(1586, 784, 1600, 870, 2));
  L.Add(Rgb(240, 190, 60), Box(1578, 776, 1592, 862, 2));
  L.Add(Rgb(240, 190, 60), Box(1640, 776, 1654, 862, 2));
  L.Add(Rgb(240, 190, 60), Box(1560, 770, 1740, 786, 3));
  const std::array<double, 2> boats[] = {{1770, 760}, {1820, 850}, {1760, 930}};
  for (auto [x, y] : boats)
    L.Add(Rgb(250, 250, 250), Ellipse(x, y, 28, 10, -0.2));
  L.Flush();
  for (auto [x, y] : boats)
    L.Add(Rgb(214, 112, 82), Ellipse(x - 4, y, 10, 5, -0.2));

  L.Flush();
  // Villas on the hill: contour rings, big houses with blue pools.
  L.Add(Rgb(214, 228, 186), Ellipse(1380, 80, 240, 90));
  L.Add(Rgb(202, 220, 172), Ellipse(1380, 80, 170, 60));
  int villa = 0;
  for (auto [x, y] : {std::array<double, 2>{1230, 50}, {1340, 28}, {1450, 56}}) {
    L.Add(kShadow, Box(x + 6, y + 6, x + 76, y + 52, 5));
    L.Add(kWalls, Box(x, y, x + 70, y + 46, 5));
    L.Add(kRoofs[(villa++ * 2 + 1) % 6], Box(x + 6, y + 6, x + 64, y + 30, 4));
    L.Add(Rgb(96, 190, 230), Box(x + 78, y + 10, x + 104, y + 36, 6));
    L.Add(Rgb(250, 250, 250), Stroke({{x + 78, y + 10},
                                      {x + 104, y + 10},
                                      {x + 104, y + 36},
                                      {x + 78, y + 36},
                                      {x + 78, y + 10}},
                                     2));
  }
  L.Flush();
  // The player's workshop on Spanner Street: a wide orange roof with a spanner on it.
  L.Add(kShadow, Box(398, 788, 566, 854, 5));
  L.Add(Rgb(240, 140, 50), Box(390, 780, 558, 846, 5));
  L.Add(Rgb(214, 118, 40), Box(390, 813, 558, 846, 5));
  L.Add(Rgb(250, 246, 236), Stroke({{440, 828}, {508, 798}}, 8));
  L.Add(Rgb(250, 246, 236), Circle(510, 797, 10));
  L.Add(Rgb(240, 140, 50), Circle(515, 792, 5));
  L.Add(Rgb(250, 246, 236), Circle(438, 829, 8));
  L.Flush();
  // A sports ground south of the river.
  L.Add(Rgb(150, 200, 120), Box(1320, 790, 1450, 960, 8));
  L.Add(Rgb(250, 250, 246),
        Stroke({{1330, 800}, {1440, 800}, {1440, 950}, {1330, 950}, {1330, 800}}, 3));
  L.Add(Rgb(250, 250, 246), Stroke({{1330, 875}, {1440, 875}}, 3));
  L.Add(Rgb(250, 250, 246), Stroke(Ellipse(1385, 875, 18, 18), 3));
}

void PaintTrees(Layers& L) {
  Dice dice(99);
  std::vector<Vec2> trees;
  auto scatter = [&](double x0, double y0, double x1, double y1, int n) {
    for (int i = 0; i < n; ++i)
      trees.push_back({dice.Range(x0, x1), dice.Range(y0, y1)});
  };
  scatter(30, 20, 640, 170, 70);      // the woods in the north-west
  scatter(860, 720, 1320, 1000, 40);  // the park
  scatter(1180, 150, 1560, 180, 10);  // below the villas
  scatter(40, 560, 260, 720, 18);     // a copse by the gas station
  scatter(40, 800, 260, 1060, 20);    // behind the scrapyard
  // Keep the pond clear.
  std::vector<Vec2> kept;
  for (const Vec2& t : trees)
    if (std::hypot((t.x - 1120) / 110, (t.y - 880) / 70) > 1.0) kept.push_back(t);
  for (const Vec2& t : kept)
    L.Add(kShadow, Circle(t.x + 4, t.y + 5, 12));
  L.Flush();
  for (const Vec2& t : kept)
    L.Add(kTreeDark, Circle(t.x, t.y, 12));
  L.Flush();
  for (const Vec2& t : kept)
    L.Add(kTreeLight, Circle(t.x - 3, t.y - 4, 6.5));
  // Park paths.
  L.Add(Rgb(238, 226, 184),
        Stroke(Smooth({{860, 760}, {980, 820}, {1010, 930}, {1180, 980}, {1300, 950}}), 8));
}

}  // namespace

Image PaintTown() {
  Image image(W, H);
  Layers L(image);
  L.Add(kLand, Box(-10, -10, W + 10, H + 10, 0.5));
  L.Flush();
  PaintFields(L);
  L.Flush();
  PaintWater(L);
  L.Flush();
  PaintRoads(L);
  L.Flush();
  PaintRail(L);
  L.Flush();
  PaintTownBlocks(L);
  L.Flush();
  PaintLandmarks(L);
  L.Flush();
  PaintTrees(L);
  L.Flush();
  return image;
}

std::vector<Place> Places() {
  return {
      {"farm", 300, 250, 160, 100},      {"gasstation", 262, 530, 130, 80},
      {"usedcarlot", 430, 580, 160, 80}, {"scrapyard", 300, 860, 150, 90},
      {"suburbs", 600, 780, 200, 90},    {"station", 960, 120, 170, 70},
      {"villas", 1230, 120, 200, 70},    {"market", 1060, 350, 110, 70},
      {"oldtown", 800, 450, 120, 130},   {"industrial", 1330, 420, 170, 90},
      {"park", 880, 780, 150, 110},      {"harbour", 1480, 800, 160, 100},
  };
}

}  // namespace mapgen
