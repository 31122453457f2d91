// The engine cranking and running over time, driven through the car.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "rooms/workshop/CarAnimationEngine.h"
#include "rooms/workshop/CarFixture.h"

namespace {

using State = CarAnimationEngine::State;

// Only the factory variant, which has engine parts (the sport one has none, so its engine
// would always count as assembled and repaired).
class CarEngineTest : public test::CarTestBase {
 protected:
  void SetUp() override {
    test::CarTestBase::SetUp();
    std::filesystem::remove(dir_ / "CarTemplates/tcarSport.json");
    CarTemplates::Init(assets_.get());
  }
  Car* MakeWithStarter(CarDataPtr data) {
    Car* car = Make(std::move(data));
    // A starter sound 1.5 seconds long.
    car->engine->starterSound.clip =
        std::make_shared<engine::AudioClip>("starter", 1000, 1, std::vector<int16_t>(1500, 0));
    Frame(0.01f);
    return car;
  }
  float Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f)
      Frame(0.1f);
    return seconds;
  }
};

TEST_F(CarEngineTest, AMissingEnginePartKeepsItStill) {
  Car* car = MakeWithStarter(test::TestCarData({"head"}));
  car->EngineRun(true);
  EXPECT_EQ(car->engine->GetState(), State::Idle);
  EXPECT_FALSE(car->EngineActive());
}

TEST_F(CarEngineTest, ADamagedEngineOnlyCranksForTheStarterSound) {
  CarDataPtr data = test::TestCarData();
  data->GetPartData("head")->SetDamage(0.3f);
  Car* car = MakeWithStarter(data);
  car->EngineRun(true);
  EXPECT_EQ(car->engine->GetState(), State::Starting);
  EXPECT_TRUE(car->EngineActive());
  Run(1.4f);
  EXPECT_EQ(car->engine->GetState(), State::Starting);
  Run(0.2f);
  EXPECT_EQ(car->engine->GetState(), State::Idle);
}

TEST_F(CarEngineTest, ARepairedEngineRunsAndStopsByItself) {
  Car* car = MakeWithStarter(test::TestCarData());
  engine::Node* block = car->engine->GetNode();
  const glm::vec3 rest = block->LocalPosition();
  car->EngineRun(true);
  EXPECT_FLOAT_EQ(car->engine->Speed(), 5);  // half speed while cranking
  Run(0.5f);
  EXPECT_EQ(car->engine->GetState(), State::Starting);
  Run(0.6f);
  EXPECT_EQ(car->engine->GetState(), State::Running);
  EXPECT_TRUE(car->engine->Animate());
  // Shaking, and a running engine cannot be shut.
  EXPECT_NE(block->LocalPosition(), rest);
  car->EngineRun(false);
  car->EngineRun(true);
  EXPECT_EQ(car->engine->GetState(), State::Running);
  Run(4.7f);
  EXPECT_EQ(car->engine->GetState(), State::Running);
  Run(0.4f);  // 6 seconds in all
  EXPECT_EQ(car->engine->GetState(), State::Idle);
  EXPECT_FALSE(car->engine->Animate());
  EXPECT_FLOAT_EQ(car->engine->Speed(), 10);
  EXPECT_EQ(block->LocalPosition(), rest);
}

TEST_F(CarEngineTest, ShutWhileCrankingStopsTheStarter) {
  Car* car = MakeWithStarter(test::TestCarData());
  car->EngineRun(true);
  Run(0.5f);
  car->EngineRun(false);
  EXPECT_EQ(car->engine->GetState(), State::Idle);
  EXPECT_FALSE(car->engine->starterSound.IsPlaying());
  Run(2);
  EXPECT_EQ(car->engine->GetState(), State::Idle);
}

}  // namespace
