#pragma once
// The town map the market shows (asset "Map/Places"): the picture, its size, the part of it that
// stays on every screen shape, and the places where offers' markers stand. Rectangles are in
// picture pixels from the top-left corner.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Assets;
}

struct MapRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
    v("width", width);
    v("height", height);
  }
};

struct MapPlace {
  std::string id;
  // The localisation key of the place's name.
  std::string title;
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("title", title);
    v("x", x);
    v("y", y);
    v("width", width);
    v("height", height);
  }
};

struct MapPlaces {
  static constexpr const char* PATH = "Map/Places";

  std::string picture;
  int32_t width = 1920;
  int32_t height = 1080;
  MapRect safeArea;
  std::vector<MapPlace> places;

  template <class V>
  void Fields(V& v) {
    v("picture", picture);
    v("width", width);
    v("height", height);
    v("safeArea", safeArea);
    v("places", places);
  }

  // The asset with every place that does not fit the picture dropped with a warning (an
  // empty or negative size, a rectangle outside the picture, an id given twice); a missing
  // asset gives no places and a logged error.
  static std::shared_ptr<const MapPlaces> Find(engine::Assets& assets);
};
