// A few days of a career played by the headless player on the shipped content: the career
// moves on and every invariant holds after every day.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Random.h"
#include "engine/storage/MemoryStore.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/History.h"
#include "rules/text/Localization.h"
#include "sim/CareerPlayer.h"

namespace {

TEST(CareerTest, AShortCareerProgressesAndKeepsEveryInvariant) {
  engine::MemoryStore store;
  engine::Assets assets(SPANNER_DEFAULT_ASSET_DIR);
  engine::ManualClock clock;
  engine::RecordingDevice device;
  engine::Random random(1);
  engine::Platform platform{&store, &assets, &clock, &device, &random};
  GameData::Init(platform);
  Localization::Init(assets, LanguageId::English);

  CareerPlayer player(assets, random);
  CareerPlayer::DayReport previous;
  CareerPlayer::DayReport last;
  for (int day = 0; day < 6; ++day) {
    last = player.PlayDay();
    EXPECT_EQ(last.day, day);
    EXPECT_EQ(CareerPlayer::CheckInvariants(previous, store), std::vector<std::string>{})
        << "after day " << day;
    previous = last;
  }
  // The story missions of the first days were played and paid.
  EXPECT_GE(last.carsCompleted, 3);
  EXPECT_GE(last.level, 2);
  EXPECT_GT(last.cash, 0);

  GameData::Reset();
  CarTemplates::Reset();
  Localization::Reset();
}

TEST(CareerTest, TheHistoryOfFortyDaysShowsTheLastThirtyInOrder) {
  engine::MemoryStore store;
  engine::Assets assets(SPANNER_DEFAULT_ASSET_DIR);
  engine::ManualClock clock;
  engine::RecordingDevice device;
  engine::Random random(1);
  engine::Platform platform{&store, &assets, &clock, &device, &random};
  GameData::Init(platform);
  Localization::Init(assets, LanguageId::English);

  CareerPlayer player(assets, random);
  std::vector<int32_t> profits;
  for (int day = 0; day < 40; ++day) {
    const CareerPlayer::DayReport report = player.PlayDay();
    int32_t profit = 0;
    for (int32_t value : report.stats)
      profit += value;
    profits.push_back(profit);
  }
  // Every day the player ended is there, once, in order, with the sum of its statistics.
  ASSERT_EQ(GameData::history().Days().size(), 40u);
  const std::vector<History::Entry> shown = GameData::history().Last(30);
  ASSERT_EQ(shown.size(), 30u);
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].day, static_cast<int32_t>(i) + 10);
    EXPECT_EQ(shown[i].profit, profits[i + 10]) << "day " << shown[i].day;
    EXPECT_GE(shown[i].cash, 0);
  }

  GameData::Reset();
  CarTemplates::Reset();
  Localization::Reset();
}

}  // namespace
