#pragma once
// The video placements' cooldowns, kept across runs on the device clock, and the switch that
// suppresses interstitial videos. Saved under "Ads".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/AdsConfig.h"

namespace engine {
class Assets;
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

    template <class V>
    void Fields(V& v) {
      v("items", items);
      v("interstitialDisabled", interstitialDisabled);
    }
  };

  Ads(engine::KeyValueStore& store, engine::Assets& assets);
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;

  std::shared_ptr<const AdsConfig> config;
  std::shared_ptr<Data> data;

 private:
  Data Load() const;
  void Save() const;

  engine::KeyValueStore& store_;
};
