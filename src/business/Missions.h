#pragma once
// The story missions: which one is current and what an active one has to put back when it is
// cancelled. Saved under "Missions".
#include <cstdint>
#include <memory>
#include <vector>

#include "core/CarData.h"

namespace engine {
class KeyValueStore;
}

class Missions {
 public:
  static constexpr const char* KEY = "Missions";

  struct Data {
    // The current story mission, counted from 0; +1 for each finished one.
    int32_t missionIndex = 0;
    // A mission is accepted and in progress.
    bool active = false;
    // Cash when the active mission was accepted.
    int32_t money = 0;
    // The stored parts of the mission car's model when the mission was accepted.
    std::vector<CarPartDataPtr> parts;

    template <class V>
    void Fields(V& v) {
      v("missionIndex", missionIndex);
      v("active", active);
      v("money", money);
      v("parts", parts);
    }
  };

  explicit Missions(engine::KeyValueStore& store);
  Missions(const Missions&) = delete;
  Missions& operator=(const Missions&) = delete;

  std::shared_ptr<Data> data;

 private:
  Data Load() const;
  void Save() const;

  engine::KeyValueStore& store_;
};
