#pragma once
// The garage: the parked cars, in parking order, and its upgrade level. Saved under "Garage".
#include <cstdint>
#include <memory>
#include <vector>

#include "core/CarData.h"
#include "progression/GarageConfig.h"

namespace engine {
class Assets;
class KeyValueStore;
}  // namespace engine

class Garage {
 public:
  static constexpr const char* KEY = "Garage";

  struct GarageData {
    int32_t level = 0;
    std::vector<CarDataPtr> cars;

    template <class V>
    void Fields(V& v) {
      v("level", level);
      v("cars", cars);
    }
  };

  Garage(engine::KeyValueStore& store, engine::Assets& assets);
  Garage(const Garage&) = delete;
  Garage& operator=(const Garage&) = delete;

  std::shared_ptr<const GarageConfig> config;
  std::shared_ptr<GarageData> data;

 private:
  GarageData Load() const;
  void Save() const;

  engine::KeyValueStore& store_;
};
