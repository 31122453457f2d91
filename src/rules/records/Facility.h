#pragma once
// What the four upgradable facilities (workshop, garage, paintshop, warehouse) share: a stored
// record with a level that only rises, and a designer table with one entry per level.
//
// `Facility<Model>` is the base of such a model. The model keeps its own public `data` (a
// record with an int32_t `level`, saved under `Model::KEY`) and `config` (with
// `CanUpgrade(level)` and `UpgradePrice(level)`); the base gives it `Level`, `CanUpgrade`,
// `UpgradePrice`, `Upgrade` and the record's load and save. `FacilityLevels` has the table
// look-ups the configs share.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/storage/RecordStore.h"
#include "rules/records/Money.h"

namespace FacilityLevels {

// Whether a facility at `level` has an upgrade left in a table of `entries` entries, of which
// the last `top` describe the top level itself rather than an upgrade from it (0 when entry i
// is the upgrade from level i to i + 1, 1 when entry i is level i itself).
inline bool CanUpgrade(int32_t level, size_t entries, size_t top = 0) {
  return level >= 0 && static_cast<size_t>(level) + top < entries;
}

// The entry of `level`, clamped into the table (a level past the top reads the last entry);
// `empty` for an empty table.
template <class Entry>
Entry Clamped(const std::vector<Entry>& levels, int32_t level, Entry empty = Entry{}) {
  if (levels.empty()) return empty;
  const size_t last = levels.size() - 1;
  return levels[std::min(static_cast<size_t>(std::max(level, 0)), last)];
}

// The entry of `level`, or `outside` for a level the table has no entry for.
template <class Entry>
Entry Within(const std::vector<Entry>& levels, int32_t level, Entry outside = Entry{}) {
  if (level < 0 || static_cast<size_t>(level) >= levels.size()) return outside;
  return levels[static_cast<size_t>(level)];
}

}  // namespace FacilityLevels

template <class Model>
class Facility {
 public:
  int32_t Level() const { return Self().data->level; }
  // Whether the designer's table has an upgrade from the current level, and its price (only
  // meaningful while CanUpgrade).
  bool CanUpgrade() const { return Self().config->CanUpgrade(Level()); }
  Money UpgradePrice() const { return Self().config->UpgradePrice(Level()); }
  // One level up (never past the largest level there is), then saved.
  void Upgrade() {
    int32_t& level = Self().data->level;
    if (level < std::numeric_limits<int32_t>::max()) ++level;
    Save();
  }

 protected:
  explicit Facility(engine::KeyValueStore& store) : store_(store) {}

  // The record stored under Model::KEY, or a new one.
  template <class Data>
  Data Load() const {
    return engine::LoadRecord<Data>(store_, Model::KEY);
  }
  // Saves the record under Model::KEY (written once, as it then is, when the store commits).
  void Save() const { engine::SaveRecord(store_, Model::KEY, Self().data); }

  engine::KeyValueStore& store_;

 private:
  const Model& Self() const { return static_cast<const Model&>(*this); }
  Model& Self() { return static_cast<Model&>(*this); }
};
