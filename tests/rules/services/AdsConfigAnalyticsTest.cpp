// What a designer may get wrong in the "Ads" asset, and the play events the facade sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/AnalyticsService.h"
#include "rules/cars/CarInfo.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/services/Ads.h"
#include "rules/services/Analytics.h"
#include "support/TestWorld.h"

namespace {

// Six entries go in and four remain. An unknown type becomes the one that fits the placement, a
// negative cooldown or minimum day becomes 0, and a cooldown that is too long is cut to
// kMaxCooldown.
TEST(AdsConfigTest, UnsafeValuesBecomeSafeOnesWithAWarning) {
  test::TestWorld world;
  world.WriteAsset("Ads", R"({"minDay":-2,"items":[
    {"placement":7,"type":1,"cooldown":60},
    {"placement":0,"type":5,"cooldown":-30},
    {"placement":1,"type":0,"cooldown":2000000000},
    {"placement":2,"type":1,"cooldown":600},
    {"placement":2,"type":1,"cooldown":5},
    {"placement":3,"type":1,"cooldown":120}]})");
  // The warnings are given while Init reads the asset, so the capture must already be in place.
  test::LogCapture log;
  world.Init();
  const AdsConfig& config = *GameData::ads().config;
  EXPECT_EQ(config.minDay, 0);
  ASSERT_EQ(config.items.size(), 4u) << "the unknown placement and the repeated one went";
  EXPECT_EQ(config.items[0].placement, AdPlacement::DayEnd);
  EXPECT_EQ(config.items[0].type, AdType::Interstitial);
  EXPECT_EQ(config.items[0].cooldown, 0);
  EXPECT_EQ(config.items[1].placement, AdPlacement::CarSale);
  EXPECT_EQ(config.items[1].type, AdType::Rewarded) << "no interstitial but at the day end";
  EXPECT_EQ(config.items[1].cooldown, AdsConfig::kMaxCooldown);
  EXPECT_EQ(config.items[2].cooldown, 600) << "the first entry of a placement holds";
  for (const char* piece :
       {"unknown placement 7", "second entry of MoneyBonus", "minDay", "cooldown of DayEnd",
        "cooldown of CarSale", "type of CarSale", "type of DayEnd"})
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, piece)) << piece;

  // The longest cooldown still ends: seven days later the sale video is back.
  Ads& ads = GameData::ads();
  ASSERT_TRUE(ads.Ready(AdPlacement::CarSale));
  GameData::StartAdCooldown(AdPlacement::CarSale);
  // The clock counts ticks of 100 ns, ten million to the second. The factor is widened to 64 bits
  // first, since seven days are 604,800 seconds or about 6 * 10^12 ticks, far beyond 32 bits. The
  // clock lands exactly on the end of the cooldown, which already counts as ready.
  world.clock.SetUtcNow(world.clock.UtcNowFileTime() +
                        int64_t{AdsConfig::kMaxCooldown} * 10'000'000);
  EXPECT_TRUE(ads.Ready(AdPlacement::CarSale));
}

// Remembers every event as one line of text.
class RecordingAnalytics : public engine::AnalyticsService {
 public:
  void LevelEvent(engine::AnalyticsLevelEvent event, int32_t value) override {
    events.push_back(std::string(engine::AnalyticsLevelEventName(event)) + " " +
                     std::to_string(value));
  }
  void CustomEvent(std::string_view name,
                   const std::vector<engine::AnalyticsParam>& params) override {
    std::string line(name);
    for (const auto& p : params) {
      line += " " + p.name + "=";
      // get_if gives null when the value is not a number. The other branch then relies on it being
      // a string, as std::get throws for any other type.
      if (const auto* n = std::get_if<int64_t>(&p.value)) {
        line += std::to_string(*n);
      } else {
        line += std::get<std::string>(p.value);
      }
    }
    events.push_back(line);
  }
  std::vector<std::string> events;
};

// The purchase and the refused upgrade send nothing. Comparing the whole list at the end also
// catches an extra event, a repeated one or a changed order, which a search for single lines would
// miss.
TEST(AnalyticsTest, TheFacadeSendsEachEventOnceTheOperationIsDone) {
  test::TestWorld world;
  world.Init();
  RecordingAnalytics analytics;
  Analytics::SetService(&analytics);

  auto car = std::make_shared<CarData>();
  car->id = "hatch";
  // The repair event below is expected to report this value.
  car->condition = 2;
  ASSERT_TRUE(GameData::TryPurchaseCar(car, Money::Cash(100)));
  GameData::RepairCar(CarInfo(car, 900));
  GameData::Levelup(Money::Cash(10), Money());
  EXPECT_FALSE(GameData::TryUpgradeWarehouse(Money::Cash(1'000'000))) << "cannot afford: no event";
  ASSERT_TRUE(GameData::TryUpgradeWarehouse(Money::Cash(1000)));
  // The service is shared static state that points to a local of this test, so it is taken out
  // before that local goes. The level-up that follows must then work without a service, and a line
  // it added would show in the comparison.
  Analytics::SetService(nullptr);
  GameData::Levelup(Money(), Money());  // no service: nowhere to go

  EXPECT_EQ(analytics.events, (std::vector<std::string>{
                                  "car_repaired id=hatch level=0 condition=2",
                                  "level_up 0",
                                  "warehouse_upgraded index=1 level=1",
                              }));
}

}  // namespace
