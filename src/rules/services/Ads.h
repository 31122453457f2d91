#pragma once
// The video placements' cooldowns, kept across runs on the device clock, and the switch that
// suppresses interstitial videos. Saved under "Ads".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/services/AdsConfig.h"

namespace engine {
class Assets;
class Clock;
class KeyValueStore;
}  // namespace engine

class Ads {
 public:
  static constexpr const char* KEY = "Ads";

  struct Data {
    struct Ad {
      // The placement's name ("DayEnd", ...).
      std::string id;
      // Earliest moment of the next showing, as a UTC file time (100 ns since 1601).
      int64_t next = 0;

      template <class V>
      void Fields(V& v) {
        v("id", id);
        v("next", next);
      }
    };

    // One entry per placement asked about, in the order first asked.
    std::vector<Ad> items;
    bool interstitialDisabled = false;

    // The first item with that id, or null.
    Ad* GetItem(const std::string& id);
    // An id never asked about gets an item due now (not saved here); then whether now is at or
    // after its next moment.
    bool Ready(const std::string& id, int64_t now);
    // Starts the cooldown of an existing item; nothing for an unknown id.
    void Show(const std::string& id, float cooldown, int64_t now);

    template <class V>
    void Fields(V& v) {
      v("items", items);
      v("interstitialDisabled", interstitialDisabled);
    }
  };

  // "Now" comes from the clock's UTC file time; without a clock it is 0, with a warning.
  Ads(engine::KeyValueStore& store, engine::Assets& assets, const engine::Clock* clock = nullptr);
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;

  std::shared_ptr<const AdsConfig> config;
  std::shared_ptr<Data> data;

  Money BonusMoneyVideoAmount() const { return config->bonusMoneyVideoAmount; }
  // Videos may be shown from the configured day on.
  bool CanShow(int32_t day) const { return day >= config->minDay; }
  std::vector<AdsConfig::AdConfig> GetItems() const { return config->items; }
  // Interstitial for a placement without an entry.
  AdType GetAdType(AdPlacement placement) const;
  // False for an interstitial while those are disabled; otherwise the cooldown test.
  bool Ready(AdPlacement placement);
  // Starts the placement's cooldown and saves; nothing for a placement without an entry.
  void Show(AdPlacement placement);
  void DisableIntestital();

 private:
  Data Load() const;
  void Save() const;
  int64_t Now() const;
  // Drops stored items whose id names no placement, with a warning.
  void Validate();

  engine::KeyValueStore& store_;
  const engine::Clock* clock_ = nullptr;
};
