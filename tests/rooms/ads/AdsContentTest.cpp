// The shipped ads content: every placement is configured once, safely, with a service id, and
// the remote log sends nothing until someone sets an address.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "rooms/ads/AdsProviderVantorConfig.h"
#include "rooms/services/RemoteLogger.h"
#include "rules/services/AdsConfig.h"
#include "support/TestWorld.h"

namespace {

TEST(AdsContentTest, EveryPlacementIsConfiguredOnceWithAServiceId) {
  test::LogCapture log;
  engine::Assets assets(SPANNER_DEFAULT_ASSET_DIR);
  auto ads = AdsConfig::Find(assets);
  auto vantor = AdsProviderVantorConfig::Find(assets);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.messages.empty()) << "read without a warning: " << log.messages.front().text;
  // Four entries in the list and an entry found for each of the four placements together mean one
  // entry apiece: a second entry for one placement would leave another missing or raise the count
  // to five.
  ASSERT_EQ(ads->items.size(), 4u);
  for (AdPlacement p : {AdPlacement::DayEnd, AdPlacement::CarSale, AdPlacement::MoneyBonus,
                        AdPlacement::CarDiagnose}) {
    SCOPED_TRACE(AdPlacementName(p));
    // Asserted rather than expected, since the cooldown is read through this pointer next.
    ASSERT_NE(ads->GetItem(p), nullptr);
    EXPECT_GT(ads->GetItem(p)->cooldown, 0);
    EXPECT_FALSE(vantor->GetPlacementId(p).empty());
  }
  EXPECT_EQ(ads->GetItem(AdPlacement::DayEnd)->type, AdType::Interstitial);
  EXPECT_GT(ads->bonusMoneyVideoAmount.amount, 0);
  EXPECT_GE(ads->minDay, 1) << "a new player's first day has no video";
  EXPECT_FALSE(vantor->GetGameId().empty());
}

TEST(AdsContentTest, TheRemoteLogHasNoAddressAsShipped) {
  engine::Assets assets(SPANNER_DEFAULT_ASSET_DIR);
  EXPECT_EQ(RemoteLoggerConfig::Find(assets)->url, "");
}

}  // namespace
