/*
 * Loads the town map's places and keeps only those that lie inside the picture and have an id not
 * yet used.
 */
#include "rules/business/MapPlaces.h"

#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

bool Fits(const MapPlace& p, const MapPlaces& map) {
  // Touching the edge is allowed: x 1900 with width 20 fits a picture 1920 wide.
  return p.width > 0 && p.height > 0 && p.x >= 0 && p.y >= 0 &&
         p.x + p.width <= static_cast<float>(map.width) &&
         p.y + p.height <= static_cast<float>(map.height);
}

}  // namespace

std::shared_ptr<const MapPlaces> MapPlaces::Find(engine::Assets& assets) {
  std::shared_ptr<const MapPlaces> stored = assets.Config<MapPlaces>(PATH);
  // The stored asset is shared and const, so corrections go into a copy.
  auto map = std::make_shared<MapPlaces>(*stored);
  if (map->width <= 0 || map->height <= 0) {
    engine::Log::Warning("asset \"" + std::string(PATH) + "\": the picture has no size");
    map->width = 1920;
    map->height = 1080;
  }
  std::set<std::string> ids;
  std::vector<MapPlace> kept;
  for (const MapPlace& p : map->places) {
    // The size is tested first, so a place that does not fit leaves its id free for a later one.
    if (!Fits(p, *map) || !ids.insert(p.id).second) {
      engine::Log::Warning("asset \"" + std::string(PATH) + "\": place \"" + p.id +
                           "\" is left out (outside the picture, empty or listed twice)");
      continue;
    }
    kept.push_back(p);
  }
  map->places = std::move(kept);
  return map;
}
