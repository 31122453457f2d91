/*
 * Keeps the designer's values and the player's progress apart: config is shared as const, while
 * data can be changed through its pointer.
 */
#pragma once
// The paintshop facility: its upgrade level and configuration. Saved under "Paintshop".
#include <cstdint>
#include <memory>

#include "progression/PaintshopConfig.h"

namespace engine {
class Assets;
class KeyValueStore;
}  // namespace engine

class Paintshop {
 public:
  static constexpr const char* KEY = "Paintshop";

  struct Data {
    int32_t level = 0;

    template <class V>
    void Fields(V& v) {
      v("level", level);
    }
  };

  Paintshop(engine::KeyValueStore& store, engine::Assets& assets);
  Paintshop(const Paintshop&) = delete;
  Paintshop& operator=(const Paintshop&) = delete;

  std::shared_ptr<const PaintshopConfig> config;
  std::shared_ptr<Data> data;

 private:
  Data Load() const;
  void Save() const;

  // A reference, so the store has to live at least as long as this object.
  engine::KeyValueStore& store_;
};
