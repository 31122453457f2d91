/*
 * Decides when a video placement may be shown and remembers when each is due again. AfterRead
 * corrects the designer's settings, and the constructor runs Validate over the stored record. A
 * caller asks Ready, which creates the placement's item on first use, and then calls Show, which
 * moves that item's due moment ahead and saves. If no item was stored or created before, Show
 * starts no cooldown. Moments are UTC file-time ticks, 10,000,000 to a second, while configured
 * cooldowns are whole seconds.
 */
#include "rules/services/Ads.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/RecordStore.h"

std::shared_ptr<const AdsConfig> AdsConfig::Find(engine::Assets& assets) {
  return assets.Config<AdsConfig>(PATH);
}

Ads::Ads(engine::KeyValueStore& store, engine::Assets& assets, const engine::Clock* clock)
    : config(AdsConfig::Find(assets)), store_(store), clock_(clock) {
  // Loaded in the body because data is declared before store_: in the initializer list Load would
  // run before store_ is bound.
  data = std::make_shared<Data>(Load());
  if (clock_ == nullptr) engine::Log::Warning("Ads: no clock given; cooldowns run from 0");
  Validate();
}

Ads::Data Ads::Load() const {
  return engine::LoadRecord<Data>(store_, KEY);
}

void Ads::Save() const {
  engine::SaveRecord(store_, KEY, data);
}

const AdsConfig::AdConfig* AdsConfig::GetItem(AdPlacement placement) const {
  for (const AdConfig& item : items)
    if (item.placement == placement) return &item;
  return nullptr;
}

void AdsConfig::AfterRead() {
  auto warn = [](const std::string& text) { engine::Log::Warning("Ads config: " + text); };
  if (minDay < 0) {
    warn("minDay " + std::to_string(minDay) + " is below 0; 0 is used");
    minDay = 0;
  }
  std::vector<AdConfig> kept;
  for (AdConfig item : items) {
    const int32_t value = static_cast<int32_t>(item.placement);
    const char* name = AdPlacementName(item.placement);
    if (*name == '\0') {
      warn("an entry of the unknown placement " + std::to_string(value) + " is dropped");
      continue;
    }
    bool repeated = false;
    for (const AdConfig& earlier : kept)
      repeated = repeated || earlier.placement == item.placement;
    if (repeated) {
      warn(std::string("a second entry of ") + name + " is dropped; the first one holds");
      continue;
    }
    if (item.cooldown < 0) {
      warn(std::string("the cooldown of ") + name + " is below 0; 0 is used");
      item.cooldown = 0;
    } else if (item.cooldown > kMaxCooldown) {
      warn(std::string("the cooldown of ") + name +
           " is more than seven days; seven days are used");
      item.cooldown = kMaxCooldown;
    }
    // Interstitials (no reward, no choice) are only for the day end.
    const AdType own =
        item.placement == AdPlacement::DayEnd ? AdType::Interstitial : AdType::Rewarded;
    const bool knownType = item.type == AdType::Interstitial || item.type == AdType::Rewarded;
    // Rewarded is accepted everywhere, even at the day end, while Interstitial passes only there.
    // So CarSale with Interstitial becomes Rewarded, and DayEnd with the unknown type 7 becomes
    // Interstitial.
    if (!knownType || (item.type == AdType::Interstitial && own != AdType::Interstitial)) {
      warn(std::string("the type of ") + name + " is not allowed there; " +
           (own == AdType::Rewarded ? "rewarded" : "interstitial") + " is used");
      item.type = own;
    }
    kept.push_back(item);
  }
  items = std::move(kept);
}

// ---- the record -----------------------------------------------------------------------------

Ads::Data::Ad* Ads::Data::GetItem(const std::string& id) {
  for (Ad& item : items)
    if (item.id == id) return &item;
  return nullptr;
}

bool Ads::Data::Ready(const std::string& id, int64_t now) {
  Ad* item = GetItem(id);
  if (item == nullptr) {
    items.push_back(Ad{id, now});
    // Taken after the push_back, which may move the vector's items and so invalidate pointers from
    // an earlier GetItem.
    item = &items.back();
  }
  return now >= item->next;
}

void Ads::Data::Show(const std::string& id, float cooldown, int64_t now) {
  Ad* item = GetItem(id);
  if (item == nullptr) return;
  // Seconds to 100-nanosecond ticks, kept inside the 64-bit range (2^63 itself is not).
  constexpr double kLimit = 9.2e18;
  // Computed in double so that a huge cooldown cannot overflow a signed integer; the branches
  // below bring the result back into range. A cooldown of 30 adds 300,000,000 ticks.
  const double next = static_cast<double>(now) + static_cast<double>(cooldown) * 1e7;
  // A NaN would fail both comparisons below and reach a cast that is undefined for it.
  if (std::isnan(next)) {
    item->next = now;
  } else if (next >= kLimit) {
    item->next = std::numeric_limits<int64_t>::max();
  } else if (next <= -kLimit) {
    item->next = std::numeric_limits<int64_t>::min();
  } else {
    item->next = static_cast<int64_t>(next);
  }
}

// ---- the model ------------------------------------------------------------------------------

void Ads::Validate() {
  auto& items = data->items;
  auto unknown = [](const Data::Ad& item) { return !AdPlacementFromName(item.id).has_value(); };
  for (const Data::Ad& item : items)
    if (unknown(item))
      engine::Log::Warning("Ads: stored cooldown of unknown placement \"" + item.id +
                           "\" is dropped");
  // Changes only the record in memory; the store is not told before the next Save.
  items.erase(std::remove_if(items.begin(), items.end(), unknown), items.end());
}

int64_t Ads::Now() const {
  return clock_ ? clock_->UtcNowFileTime() : 0;
}

AdType Ads::GetAdType(AdPlacement placement) const {
  const AdsConfig::AdConfig* item = config->GetItem(placement);
  // A placement without an entry counts as an interstitial, so interstitialDisabled blocks it too.
  return item ? item->type : AdType::Interstitial;
}

bool Ads::Ready(AdPlacement placement) {
  if (GetAdType(placement) == AdType::Interstitial && data->interstitialDisabled) return false;
  const int64_t now = Now();
  const char* name = AdPlacementName(placement);
  if (Data::Ad* item = data->GetItem(name)) {
    // A cooldown cannot lie further ahead than a whole cooldown from now: the device clock was
    // set back since it was saved. Without this the placement would not come back for as long
    // as the clock was moved.
    const AdsConfig::AdConfig* entry = config->GetItem(placement);
    // Widened before multiplying: seven days are 604,800 seconds, or 6,048,000,000,000 ticks,
    // beyond 32 bits. Without an entry the span is 0, so a due moment in the future is pulled back
    // to now.
    const int64_t cooldownTicks =
        static_cast<int64_t>(entry ? std::max(entry->cooldown, 0) : 0) * 10'000'000;
    // Compares by subtraction, since now + cooldownTicks itself could overflow.
    const int64_t latest = now > INT64_MAX - cooldownTicks ? INT64_MAX : now + cooldownTicks;
    if (item->next > latest) {
      engine::Log::Warning(std::string("Ads: the saved cooldown of ") + name +
                           " lies beyond a whole cooldown from now (the clock was set back); "
                           "it ends a cooldown from now");
      // With a 60-second cooldown and a saved moment two hours ahead, the wait shrinks to 60
      // seconds. The change stays in memory until a later Save.
      item->next = latest;
    }
  }
  return data->Ready(name, now);
}

void Ads::Show(AdPlacement placement) {
  const AdsConfig::AdConfig* item = config->GetItem(placement);
  if (item == nullptr) return;
  // The float loses nothing here: it holds whole numbers exactly up to 16,777,216, and AfterRead
  // caps cooldowns at 604,800.
  data->Show(AdPlacementName(placement), static_cast<float>(item->cooldown), Now());
  Save();
}

void Ads::DisableIntestital() {
  data->interstitialDisabled = true;
  Save();
}
