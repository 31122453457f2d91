// mapgen: paints the town map the market's offers appear on, and writes its places.
//   mapgen [--assets DIR] [--preview FILE]
// Writes Textures/Map/Town.png (the picture) and Map/Places.json (the places: id, the key of
// its name, and its rectangle in picture pixels). --preview also writes the picture with the
// places and the part that every screen shape keeps visible outlined, for review.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Town.h"

namespace fs = std::filesystem;

namespace {

// What stays visible when the picture fills a screen and is cropped to it: 4:3 crops the
// sides, 19.5:9 the top and bottom.
constexpr double kSafeX0 = 260, kSafeX1 = 1660, kSafeY0 = 110, kSafeY1 = 970;

bool WritePlaces(const fs::path& path) {
  nlohmann::ordered_json places = nlohmann::ordered_json::array();
  for (const mapgen::Place& p : mapgen::Places())
    places.push_back({{"id", p.id},
                      {"title", "MapPlace_" + p.id},
                      {"x", p.x},
                      {"y", p.y},
                      {"width", p.w},
                      {"height", p.h}});
  nlohmann::ordered_json doc = {{"picture", "Textures/Map/Town"},
                                {"width", mapgen::kMapWidth},
                                {"height", mapgen::kMapHeight},
                                {"safeArea",
                                 {{"x", kSafeX0},
                                  {"y", kSafeY0},
                                  {"width", kSafeX1 - kSafeX0},
                                  {"height", kSafeY1 - kSafeY0}}},
                                {"places", places}};
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << doc.dump(2) << '\n';
  return static_cast<bool>(file);
}

bool CheckPlaces() {
  bool ok = true;
  const auto places = mapgen::Places();
  for (size_t i = 0; i < places.size(); ++i) {
    const mapgen::Place& a = places[i];
    if (a.x < kSafeX0 || a.y < kSafeY0 || a.x + a.w > kSafeX1 || a.y + a.h > kSafeY1) {
      std::fprintf(stderr, "place %s leaves the part every screen shows\n", a.id.c_str());
      ok = false;
    }
    for (size_t j = i + 1; j < places.size(); ++j) {
      const mapgen::Place& b = places[j];
      if (a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) {
        std::fprintf(stderr, "places %s and %s overlap\n", a.id.c_str(), b.id.c_str());
        ok = false;
      }
    }
  }
  return ok;
}

void Outline(paint::Image& image, double x0, double y0, double x1, double y1,
             const paint::Color& color) {
  image.Paint(paint::Rasterize(paint::Stroke({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}, 3),
                               image.Width(), image.Height()),
              color);
}

}  // namespace

int main(int argc, char** argv) {
  fs::path root = SPANNER_DEFAULT_ASSET_DIR;
  std::string preview;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--assets" && i + 1 < argc) {
      root = argv[++i];
    } else if (a == "--preview" && i + 1 < argc) {
      preview = argv[++i];
    } else {
      std::fprintf(stderr, "usage: mapgen [--assets DIR] [--preview FILE]\n");
      return 2;
    }
  }
  if (!CheckPlaces()) return 1;
  paint::Image town = mapgen::PaintTown();
  const fs::path picture = root / "Textures" / "Map" / "Town.png";
  fs::create_directories(picture.parent_path());
  if (!town.SavePng(picture.string())) {
    std::fprintf(stderr, "cannot write %s\n", picture.string().c_str());
    return 1;
  }
  if (!WritePlaces(root / "Map" / "Places.json")) {
    std::fprintf(stderr, "cannot write the places\n");
    return 1;
  }
  if (!preview.empty()) {
    Outline(town, kSafeX0, kSafeY0, kSafeX1, kSafeY1, paint::Rgb(40, 40, 40));
    for (const mapgen::Place& p : mapgen::Places())
      Outline(town, p.x, p.y, p.x + p.w, p.y + p.h, paint::Rgb(220, 40, 160));
    town.SavePng(preview);
  }
  std::printf("wrote %s and the places\n", picture.string().c_str());
  return 0;
}
