/*
 * Offers the workshop's configuration and level as two shared objects: the first is const, the
 * second is open to change by whoever holds the pointer.
 */
#pragma once
// The workshop facility: its upgrade level and configuration. Saved under "Workshop".
#include <cstdint>
#include <memory>

#include "progression/WorkshopConfig.h"

namespace engine {
class Assets;
class KeyValueStore;
}  // namespace engine

class Workshop {
 public:
  static constexpr const char* KEY = "Workshop";

  struct Data {
    int32_t level = 0;

    template <class V>
    void Fields(V& v) {
      v("level", level);
    }
  };

  Workshop(engine::KeyValueStore& store, engine::Assets& assets);
  // A copy would share the same data object, since only the pointer would be copied.
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;

  std::shared_ptr<const WorkshopConfig> config;
  std::shared_ptr<Data> data;

 private:
  Data Load() const;
  void Save() const;

  engine::KeyValueStore& store_;
};
