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

}  // namespace
