/*
 * Paints small RGBA pictures from functions that give a colour for a point of the unit square, and
 * keeps each under a name. The named getters, Painted and Find all go through Cached, which runs
 * Paint when the name is new and otherwise hands out the stored picture. Paint calls the shape on
 * a grid of samples in each pixel and averages them, so shapes need only answer inside or outside
 * and leave smooth edges to it. Within a shape the order of tests is its layering: the first match
 * wins.
 */
#include "rooms/ui/UiIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include <glm/glm.hpp>

namespace ui_icons {

namespace {

constexpr int kSize = 128;
// Gives 16 samples a pixel, so an opaque shape's edge fades in steps of 1/16; a 128 by 128 icon
// costs 262144 calls of its shape.
constexpr int kSamples = 4;  // per axis

// Straight colour and alpha, each meant to run from 0 to 1; Paint clamps what falls outside when
// it writes bytes.
struct Rgba {
  float r, g, b, a;
};

// A shape answers the colour at a point of the unit square (y up), or alpha 0 outside.
using Shape = std::function<Rgba(glm::vec2)>;

std::shared_ptr<const engine::Picture> Paint(const Shape& shape, int width = kSize,
                                             int height = kSize) {
  auto picture = std::make_shared<engine::Picture>();
  picture->width = width;
  picture->height = height;
  picture->pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at the centres of the pixel's sub-cells: at offsets 0.125, 0.375, 0.625
          // and 0.875. The y is flipped because row 0 is the top of the picture, while shapes
          // count y upwards.
          const glm::vec2 p{
              (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) /
                  static_cast<float>(width),
              1.0f - (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) /
                         static_cast<float>(height)};
          const Rgba c = shape(p);
          // Colour is weighted by alpha so that samples outside the shape, which are black with
          // alpha 0, do not darken its edge. With 8 of 16 samples white, r and a both sum to 8:
          // the colour stays 8 / 8 = 1 and the alpha becomes 8 / 16, stored as 128.
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      const size_t i =
          (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
      const float n = kSamples * kSamples;
      auto byte = [](float v) {
        // std::lround returns long, and std::clamp needs all its arguments of one type, hence the
        // L suffixes.
        return static_cast<uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L));
      };
      // Straight (not premultiplied) alpha.
      picture->pixels[i + 0] = byte(a > 0 ? r / a : 0);
      picture->pixels[i + 1] = byte(a > 0 ? g / a : 0);
      picture->pixels[i + 2] = byte(a > 0 ? b / a : 0);
      picture->pixels[i + 3] = byte(a / n);
    }
  return picture;
}

// Pulls the point into the box shrunk by the radius and measures how far it moved; only near a
// corner does that distance round the outline. The box must be at least two radii wide and high,
// or the clamp's limits cross. For the banknote, the corner (0.04, 0.2) is pulled to (0.12, 0.28),
// about 0.113 away, which is over 0.08 and so outside.
bool InRoundedBox(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius) {
  const glm::vec2 c = glm::clamp(p, min + radius, max - radius);
  return glm::length(p - c) <= radius && p.x >= min.x && p.y >= min.y && p.x <= max.x &&
         p.y <= max.y;
}

constexpr Rgba kNone{0, 0, 0, 0};

Rgba CashShape(glm::vec2 p) {
  // A green banknote with a lighter border and a coin-like medallion in the middle.
  if (!InRoundedBox(p, {0.04f, 0.2f}, {0.96f, 0.8f}, 0.08f)) return kNone;
  if (!InRoundedBox(p, {0.1f, 0.26f}, {0.9f, 0.74f}, 0.05f)) return {0.62f, 0.9f, 0.55f, 1};
  const float d = glm::length(p - glm::vec2(0.5f, 0.5f));
  if (d < 0.15f) return {0.75f, 0.95f, 0.68f, 1};
  if (d < 0.19f) return {0.2f, 0.5f, 0.2f, 1};
  return {0.3f, 0.68f, 0.3f, 1};
}

Rgba PremiumShape(glm::vec2 p) {
  // A cut gem: a crown over a point, facets in lighter and darker gold.
  const float x = p.x - 0.5f;
  const float y = p.y;
  // The crown's half width grows from 0.22 at its top to 0.418 at y 0.58, where the point takes
  // over at 0.42 and narrows to nothing at y 0.12. The two must keep matching there, or the gem's
  // outline gets a step.
  const bool crown = y >= 0.58f && y <= 0.8f && std::abs(x) <= 0.22f + (0.8f - y) * 0.9f;
  const bool point = y >= 0.12f && y < 0.58f && std::abs(x) <= (y - 0.12f) / 0.46f * 0.42f;
  if (!crown && !point) return kNone;
  if (crown) return std::abs(x) < 0.12f ? Rgba{1.0f, 0.93f, 0.55f, 1} : Rgba{0.98f, 0.8f, 0.25f, 1};
  return x < 0 ? Rgba{0.95f, 0.72f, 0.15f, 1} : Rgba{0.82f, 0.55f, 0.08f, 1};
}

Rgba GearShape(glm::vec2 p) {
  const glm::vec2 d = p - glm::vec2(0.5f);
  const float r = glm::length(d);
  const float angle = std::atan2(d.y, d.x);
  // The cosine runs through eight periods in a full turn, which makes eight teeth; a higher
  // threshold than 0.25 would make them narrower. The outer radius is 0.44 on a tooth and 0.34
  // between teeth.
  const float teeth = std::cos(angle * 8.0f) > 0.25f ? 0.44f : 0.34f;
  if (r > teeth || r < 0.14f) return kNone;
  return {0.95f, 0.95f, 0.93f, 1};
}

// A padlock: a shackle over a rounded body, dark on a light disc so it reads on any button.
Rgba LockShape(glm::vec2 p) {
  const glm::vec2 c{0.5f, 0.5f};
  const float disc = glm::length(p - c);
  if (disc > 0.5f) return kNone;
  const Rgba ink{0.12f, 0.12f, 0.14f, 1};
  const bool body = p.x > 0.27f && p.x < 0.73f && p.y > 0.2f && p.y < 0.52f;
  const float shackle = glm::length(p - glm::vec2(0.5f, 0.55f));
  // The ring is cut off at y 0.5, just below the body's top at 0.52, so the shackle runs into the
  // body without a gap.
  const bool ring = p.y > 0.5f && shackle > 0.11f && shackle < 0.19f;
  if (body || ring) return ink;
  return disc > 0.46f ? ink : Rgba{0.98f, 0.84f, 0.35f, 1};
}

Rgba Stripes(glm::vec2 p, Rgba top, Rgba middle, Rgba bottom) {
  if (!InRoundedBox(p, {0.04f, 0.18f}, {0.96f, 0.82f}, 0.06f)) return kNone;
  if (p.y > 0.6f) return top;
  if (p.y > 0.4f) return middle;
  return bottom;
}

Rgba RussianFlag(glm::vec2 p) {
  return Stripes(p, {1, 1, 1, 1}, {0.0f, 0.22f, 0.65f, 1}, {0.84f, 0.17f, 0.12f, 1});
}

Rgba GermanFlag(glm::vec2 p) {
  return Stripes(p, {0.08f, 0.08f, 0.08f, 1}, {0.87f, 0.0f, 0.0f, 1}, {1.0f, 0.81f, 0.0f, 1});
}

Rgba EnglishFlag(glm::vec2 p) {
  // Blue field, white diagonals and cross, red cross.
  if (!InRoundedBox(p, {0.04f, 0.18f}, {0.96f, 0.82f}, 0.06f)) return kNone;
  // Rescales the flag's box to -0.5..0.5 on both axes, so the diagonals run from corner to corner.
  // Widths are then in the box's proportions: the red limits 0.07 and 0.1 both come to 0.064 in
  // the picture, which makes the two bars equally thick.
  const glm::vec2 q = (p - glm::vec2(0.5f)) / glm::vec2(0.92f, 0.64f);
  const float diag = std::min(std::abs(q.x - q.y), std::abs(q.x + q.y));
  // Red is tested before the wider white cross, which therefore shows only as a border around it.
  if (std::abs(q.x) < 0.07f || std::abs(q.y) < 0.1f) return {0.8f, 0.1f, 0.15f, 1};
  if (std::abs(q.x) < 0.13f || std::abs(q.y) < 0.18f) return {1, 1, 1, 1};
  if (diag < 0.09f) return {1, 1, 1, 1};
  return {0.0f, 0.14f, 0.45f, 1};
}

Rgba NewsIcon(glm::vec2 p) {
  // A page with a headline and text lines.
  if (!InRoundedBox(p, {0.2f, 0.1f}, {0.8f, 0.9f}, 0.06f)) return kNone;
  const Rgba ink{0.3f, 0.47f, 0.7f, 1};
  if (p.y > 0.68f && p.y < 0.8f && p.x > 0.3f && p.x < 0.7f) return ink;
  for (float line : {0.55f, 0.42f, 0.29f})
    if (p.y > line - 0.035f && p.y < line + 0.035f && p.x > 0.3f && p.x < 0.7f) return ink;
  return {0.96f, 0.96f, 0.94f, 1};
}

Rgba CommunityIcon(glm::vec2 p) {
  // Two people side by side.
  const Rgba c{0.95f, 0.95f, 0.93f, 1};
  for (float cx : {0.34f, 0.66f}) {
    if (glm::length(p - glm::vec2(cx, 0.66f)) < 0.13f) return c;
    // Scales an ellipse to a unit circle; the test on y keeps its upper half as the shoulders.
    // They reach y 0.48 and the head starts at 0.53, which leaves a neck gap.
    const glm::vec2 body = (p - glm::vec2(cx, 0.18f)) / glm::vec2(0.22f, 0.3f);
    if (p.y > 0.18f && glm::length(body) < 1.0f) return c;
  }
  return kNone;
}

Rgba VideoIcon(glm::vec2 p) {
  if (!InRoundedBox(p, {0.08f, 0.2f}, {0.92f, 0.8f}, 0.14f)) return kNone;
  const float x = p.x - 0.4f, y = p.y - 0.5f;
  // The play triangle has its upright side at x 0.4, 0.156 to either side of the middle, and its
  // tip at x 0.66.
  if (x > 0 && x < 0.26f && std::abs(y) < (0.26f - x) * 0.6f) return {0.95f, 0.95f, 0.93f, 1};
  return {0.86f, 0.3f, 0.27f, 1};
}

Rgba RingShape(glm::vec2 p) {
  const float r = glm::length(p - glm::vec2(0.5f));
  if (r > 0.5f || r < 0.36f) return kNone;
  return {1, 1, 1, 1};
}

Rgba CarShape(glm::vec2 p) {
  // A car from the side, facing right: white body and roof (tinted by the image's colour),
  // light windows, dark wheels with light hubs.
  for (float cx : {0.27f, 0.74f}) {
    // The wheels come before the body, tested from hub to arch. The arch returns transparent at
    // once, which cuts a gap out of the body that would otherwise fill it.
    const float d = glm::length(p - glm::vec2(cx, 0.3f));
    if (d < 0.05f) return {0.85f, 0.85f, 0.85f, 1};
    if (d < 0.12f) return {0.12f, 0.12f, 0.14f, 1};
    if (d < 0.145f) return kNone;  // the wheel arch
  }
  if (InRoundedBox(p, {0.05f, 0.3f}, {0.95f, 0.55f}, 0.08f)) return {1, 1, 1, 1};
  // The cabin: a trapezoid over the body with two windows.
  if (p.y >= 0.54f && p.y <= 0.76f) {
    // Runs from 0 at the cabin's foot to 1 at the roof, so the sides lean in from 0.22..0.74 to
    // 0.32..0.62. The foot at 0.54 overlaps the body's top at 0.55 to hide the seam.
    const float t = (p.y - 0.54f) / 0.22f;
    const float left = 0.22f + 0.1f * t, right = 0.74f - 0.12f * t;
    if (p.x >= left && p.x <= right) {
      const bool window = p.y > 0.58f && p.y < 0.72f && p.x > left + 0.04f && p.x < right - 0.04f &&
                          std::abs(p.x - 0.49f) > 0.025f;
      return window ? Rgba{0.78f, 0.86f, 0.92f, 1} : Rgba{1, 1, 1, 1};
    }
  }
  return kNone;
}

Rgba ArrowShape(glm::vec2 p, bool right) {
  // A bold chevron.
  const float x = right ? p.x : 1.0f - p.x;
  const float y = std::abs(p.y - 0.5f);
  const float edge = 0.72f - y * 0.8f;  // the chevron's tip points the way
  if (y > 0.34f) return kNone;
  // Keeps a band 0.22 wide behind the edge, which lies at x 0.72 in the middle and falls back to
  // 0.448 at the chevron's ends.
  if (x < edge && x > edge - 0.22f) return {1, 1, 1, 1};
  return kNone;
}

// The name alone is the key: a later call with a known name gets the first picture, whatever shape
// it passes. Entries are not dropped, and the map has no lock, so calls must not overlap between
// threads.
std::shared_ptr<const engine::Picture> Cached(const std::string& name, const Shape& shape) {
  static std::map<std::string, std::shared_ptr<const engine::Picture>, std::less<>> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  auto picture = Paint(shape);
  cache.emplace(name, picture);
  return picture;
}

}  // namespace

// The names used here match the keys in Find where both offer an icon, so the two routes share one
// picture.
std::shared_ptr<const engine::Picture> Cash() {
  return Cached("cash", CashShape);
}
std::shared_ptr<const engine::Picture> Premium() {
  return Cached("premium", PremiumShape);
}
std::shared_ptr<const engine::Picture> Gear() {
  return Cached("gear", GearShape);
}

std::shared_ptr<const engine::Picture> Lock() {
  return Cached("lock", LockShape);
}

std::shared_ptr<const engine::Picture> Ring() {
  return Cached("ring", RingShape);
}
std::shared_ptr<const engine::Picture> CarSide() {
  return Cached("car", CarShape);
}
std::shared_ptr<const engine::Picture> ArrowLeft() {
  return Cached("arrow_left", [](glm::vec2 p) { return ArrowShape(p, false); });
}
std::shared_ptr<const engine::Picture> ArrowRight() {
  return Cached("arrow_right", [](glm::vec2 p) { return ArrowShape(p, true); });
}
std::shared_ptr<const engine::Picture> Video() {
  return Cached("social_video", VideoIcon);
}

std::shared_ptr<const engine::Picture> Painted(
    const std::string& name, const std::function<engine::Color(glm::vec2)>& shape) {
  // Capturing `shape` by reference holds because Cached paints before it returns and does not keep
  // the function. The name shares one cache with the built-in icons, so "cash" would bring back
  // the banknote once that is painted.
  return Cached(name, [&shape](glm::vec2 p) {
    const engine::Color c = shape(p);
    return Rgba{c.r, c.g, c.b, c.a};
  });
}

std::shared_ptr<const engine::Picture> Find(std::string_view name) {
  constexpr std::string_view prefix = "Textures/Ui/";
  // substr cuts at the end of a shorter name, so such a name simply fails the comparison.
  // "Textures/Ui/gear" leaves "gear" to look up.
  if (name.substr(0, prefix.size()) != prefix) return nullptr;
  const std::string_view icon = name.substr(prefix.size());
  static const std::map<std::string, Rgba (*)(glm::vec2), std::less<>> shapes = {
      {"cash", CashShape},           {"premium", PremiumShape},
      {"gear", GearShape},           {"flag_english", EnglishFlag},
      {"flag_russian", RussianFlag}, {"flag_german", GermanFlag},
      {"social_news", NewsIcon},     {"social_community", CommunityIcon},
      {"social_video", VideoIcon}};
  auto it = shapes.find(icon);
  if (it == shapes.end()) return nullptr;
  return Cached(std::string(icon), it->second);
}

}  // namespace ui_icons
