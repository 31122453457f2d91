// Story missions: the mission asset and its car, the model's progress through the list and
// what it makes of a stored index that does not fit the missions there are.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "rules/business/MissionInfo.h"
#include "rules/business/Missions.h"
#include "rules/cars/CarTemplates.h"
#include "support/TestCars.h"

namespace {

using test::LogCapture;
using test::TestWorld;

// Missions are read from assets that SetUp writes into a TestWorld, and Open() builds a Missions
// over that world's store and assets. Progress lives in the store, so a second Open() in the same
// test picks up where the first one left off. The tests drive the cycle of Accept, then Reject or
// Finish, and compare the statuses this listener collected in order. The later tests put an unfit
// index into the store or an unfit mission into the assets first, then open Missions and look at
// both the result and the log.
class RecordingMissionsListener : public IMissionsListener {
 public:
  std::vector<Missions::Status> calls;
  void OnMissionChanged(Missions::Status status) override { calls.push_back(status); }
};

class MissionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two damages sit on either side of the limit: hood at 1.0 is to be absent from the car,
    // door at 0.99 is still a part of it. The required spoiler is in the model below but not in
    // the template testcar_a.
    world.WriteAsset("Missions/Mission001", R"({"template":"testcar_a","fee":1500,"exp":150,
      "carColor":{"r":1,"g":0,"b":0,"a":1},"minDay":0,"difficulty":1,"clientId":4,
      "types":[2],"damagedParts":[{"id":"hood","damage":1.0},{"id":"door","damage":0.99}],
      "requiredParts":["spoiler"]})");
    // Gives no types and no fee, and minDay 2 holds it back until the second day.
    world.WriteAsset("Missions/Mission002", R"({"template":"testcar_b","minDay":2})");
    // A gap: Mission004 is never reached.
    world.WriteAsset("Missions/Mission004", R"({"template":"testcar_b"})");
    // Comes before the write of Cars/testcar below, so that the model with the spoiler is the one
    // that stands.
    test::WriteTestCars(world);
    // The test car with a spoiler, a part of the model that no variant carries.
    world.WriteAsset("Cars/testcar", R"({"height":1.5,"year":1970,
      "mileageCurve":{"keys":[{"x":0,"y":10},{"x":1,"y":300}]},
      "carModel":{"name":"testcar","children":[
        {"name":"hood","part":{"id":"hood","type":0,"groupId":"hood","price":300}},
        {"name":"door","part":{"id":"door","type":0,"groupId":"door","price":400}},
        {"name":"spoiler","part":{"id":"spoiler","type":0,"groupId":"spoiler","price":250}},
        {"name":"wheel","part":{"id":"wheel","type":1,"groupId":"wheel","price":200}},
        {"name":"engine","part":{"id":"engine","type":2,"groupId":"engine","price":1500}}
      ]}})");
    // Writing an asset starts the assets afresh: the variants read them again.
    CarTemplates::Init(&world.Assets());
  }
  // Each call builds a new Missions that reads its state from the store, so anything a test puts
  // in the store must be there before the call.
  std::unique_ptr<Missions> Open() {
    return std::make_unique<Missions>(world.Store(), &world.Assets());
  }
  // Declared before world, so it is built first and destroyed last, after the world is gone.
  test::CarRegistryGuard guard;
  TestWorld world;
};

TEST_F(MissionsTest, TheMissionCarHasTheListedDamageAndTheTemplatesValues) {
  auto missions = Open();
  MissionPtr mission = missions->Mission();
  ASSERT_TRUE(mission);
  EXPECT_EQ(mission->name, "Mission001");
  EXPECT_EQ(mission->Fee(), Money::Cash(1500));
  // The fixed seed makes each run draw the same, yet no check rests on a drawn number: the mileage
  // only has to be non-negative.
  engine::Random random(9);
  CarDataPtr car = mission->CreateCarData(world.Assets(), random);
  ASSERT_TRUE(car);
  EXPECT_EQ(car->id, "testcar");
  EXPECT_EQ(car->templateId, "testcar_a");
  EXPECT_EQ(car->price, test::kTestCarPrice);
  EXPECT_EQ(car->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(car->GetPartData("hood"), nullptr);  // damage 1: missing
  ASSERT_TRUE(car->GetPartData("door"));
  EXPECT_FLOAT_EQ(car->GetPartData("door")->damage, 0.99f);
  ASSERT_TRUE(car->GetPartData("engine"));
  // The engine is not in damagedParts, so it comes undamaged.
  EXPECT_FLOAT_EQ(car->GetPartData("engine")->damage, 0.0f);
  EXPECT_GE(car->mileage, 0);
  // Every call builds a new record.
  EXPECT_NE(mission->CreateCarData(world.Assets(), random), car);
}

TEST_F(MissionsTest, PartAndViewQueries) {
  // The Missions from Open() is gone at the end of this statement; the test relies on the mission
  // staying valid without it.
  MissionPtr mission = Open()->Mission();
  EXPECT_TRUE(mission->IsPartAvailable("wheel"));
  EXPECT_TRUE(mission->IsPartAvailable("spoiler"));  // required, outside the template
  EXPECT_FALSE(mission->IsPartAvailable("roofrack"));
  EXPECT_TRUE(mission->PartIsDamaged("hood"));
  EXPECT_FALSE(mission->PartIsDamaged("wheel"));
  // The asset lists type 2 alone, so view 0 is refused.
  EXPECT_TRUE(mission->ViewModeAvailable(2));
  EXPECT_FALSE(mission->ViewModeAvailable(0));
  EXPECT_TRUE(Open()->GetMission(1)->ViewModeAvailable(0));  // no types: every view
  EXPECT_EQ(mission->StartMessage(), ".Mission001_start");
  EXPECT_EQ(mission->FinishMessage(), ".Mission001_finish");

  // The info reads difficulty and fee from the mission it holds: difficulty 1 becomes the Normal
  // label.
  MissionInfo info{"t", "d", mission, "Label_start", nullptr, "", nullptr};
  EXPECT_EQ(info.DifficultyText(), ".MissionDifficulty_Normal");
  EXPECT_EQ(info.Fee(), Money::Cash(1500));
}

TEST_F(MissionsTest, MissionsAreOfferedInOrderFromTheirFirstDay) {
  auto missions = Open();
  RecordingMissionsListener listener;
  missions->Subscribe(&listener);
  // Mission001 and Mission002: counting ends at the first number without an asset, 003.
  EXPECT_EQ(missions->Count(), 2);
  EXPECT_TRUE(missions->Available(0));

  auto part = std::make_shared<CarPartData>("wheel", 0.5f);
  missions->Accept(4000, {part});
  EXPECT_TRUE(missions->Active());
  EXPECT_EQ(missions->Money(), 4000);
  // The vectors compare pointers, so Parts() must hold the very record that was handed in.
  EXPECT_EQ(missions->Parts(), (std::vector<CarPartDataPtr>{part}));
  missions->Reject();
  EXPECT_FALSE(missions->Active());
  EXPECT_EQ(missions->Id(), 0);  // the same mission again

  missions->Accept(100, {});
  // Finish moves the index on, from 0 to 1, where Reject left it at 0.
  missions->Finish();
  EXPECT_EQ(missions->Id(), 1);
  // Mission002 has minDay 2: day 1 is too early, day 2 itself is enough.
  EXPECT_FALSE(missions->Available(1));
  EXPECT_TRUE(missions->Available(2));
  // Accept, Reject, Accept give these three; Finish adds no status.
  EXPECT_EQ(listener.calls,
            (std::vector<Missions::Status>{Missions::Status::Started, Missions::Status::Cancelled,
                                           Missions::Status::Started}));
  missions->Accept(100, {});
  missions->Finish();
  EXPECT_EQ(missions->Mission(), nullptr);  // the line is done
  EXPECT_FALSE(missions->Available(100));
  // The listener is declared after missions and so destroyed before it; without this, missions
  // would be left with a dangling pointer.
  missions->Unsubscribe(&listener);

  // Opened over the same store while the first Missions still exists, so the index 2 must have
  // been saved by Finish already.
  auto again = Open();
  EXPECT_EQ(again->Id(), 2);
  EXPECT_FALSE(again->Active());
}

TEST_F(MissionsTest, AStoredIndexOutsideTheListIsBroughtBack) {
  struct Case {
    const char* stored;
    int32_t index;
    bool active;
  };
  // With two missions the index may run from 0 to 2, where 2 means that all are done. So 40 comes
  // down to 2 and -5 goes up to 0, and only an index that still points at a mission may stay
  // active.
  const Case cases[] = {
      {R"({"missionIndex":40,"active":false})", 2, false},
      {R"({"missionIndex":-5,"active":true})", 0, true},
      // Past the last mission while active: the mission cannot go on.
      {R"({"missionIndex":2,"active":true})", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    world.Store().Set(Missions::KEY, c.stored);
    LogCapture log;
    auto missions = Open();
    EXPECT_EQ(missions->Id(), c.index);
    EXPECT_EQ(missions->Active(), c.active);
    // Each correction has to leave a message, also the third, where only the active flag changes.
    EXPECT_FALSE(log.messages.empty());
  }
}

TEST_F(MissionsTest, AMissionWithAnUnknownVariantGivesNoCar) {
  world.WriteAsset("Missions/Mission001", R"({"template":"no_such_car"})");
  test::WriteTestCars(world);
  LogCapture log;
  engine::Random random(1);
  // The mission itself is still handed out here; the unknown variant shows only when the car is
  // built, as a null and a warning.
  EXPECT_EQ(Open()->Mission()->CreateCarData(world.Assets(), random), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"no_such_car\""));
}

TEST_F(MissionsTest, AMissionNamingWhatItsCarCannotHaveIsALoadErrorNamingTheAsset) {
  struct Case {
    const char* asset;
    const char* named;
  };
  // One fault per asset: two part ids the model lacks, and the part types just outside 0 to 2 on
  // both sides.
  const Case cases[] = {
      {R"({"template":"testcar_a","damagedParts":[{"id":"wing","damage":0.5}]})", "\"wing\""},
      {R"({"template":"testcar_a","requiredParts":["turbo"]})", "\"turbo\""},
      {R"({"template":"testcar_a","types":[3]})", "part type 3"},
      {R"({"template":"testcar_a","types":[-1]})", "part type -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asset);
    world.WriteAsset("Missions/Mission001", c.asset);
    CarTemplates::Init(&world.Assets());
    LogCapture log;
    auto missions = Open();
    // Mission002 is intact, yet it is not offered in place of the refused first mission.
    EXPECT_EQ(missions->Mission(), nullptr) << "a mission that cannot be completed is not offered";
    EXPECT_FALSE(missions->Available(100));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"Missions/Mission001\""));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.named));
  }
}

}  // namespace
