// A save whose values are of the right type but out of their range (hand-edited or damaged):
// every one is brought back into range on load, with a warning, and the rest is kept.
#include <gtest/gtest.h>

#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Garage.h"
#include "rules/progression/Progress.h"
#include "rules/progression/Workshop.h"
#include "support/TestWorld.h"

namespace {

// Every record goes into the store and is flushed before Init, because the models take their
// values from there when the world starts.
TEST(LoadRangeTest, SavedValuesOutsideTheirRangeAreClampedOnLoad) {
  test::TestWorld world;
  // Some values lie below their range and some above it: condition 9 comes down to 5, while
  // mileage -5 goes up to 0.
  world.Store().Set(
      "Warehouse",
      R"({"level":-3,"money":120,"premium":4,)"
      R"("car":{"id":"hatch","condition":9,"mileage":-5,"price":-1,"time":-2,)"
      R"("costs":-7,"repairTime":-9,"colorType":-1,"color":{"r":2,"g":-1,"b":0.5,"a":1},)"
      R"("parts":[{"id":"door","damage":-0.5},{"id":"hood","damage":1.5}]},)"
      R"("carParts":[{"carId":"hatch","parts":[{"id":"wing","damage":7}]}]})");
  // 2147483647 is the largest 32-bit int, so adding one day to it would overflow. The loaded day
  // stops one short, at 2147483646.
  world.Store().Set("Progress", R"({"day":2147483647,"time":-40})");
  world.Store().Set("Garage", R"({"level":-1})");
  world.Store().Set("Workshop", R"({"level":-8})");
  world.Store().Set("Missions", R"({"missionIndex":0,"money":-100})");
  world.Store().Set(
      "Experience",
      R"({"unlockedCarTemplates":["hatch_base"],"repairedCars":[{"carId":"hatch","count":-4}]})");
  world.Store().Flush();
  // The capture has to exist before Init, since the warnings are raised while the records load.
  test::LogCapture log;
  world.Init();

  Warehouse& w = GameData::warehouse();
  EXPECT_EQ(w.Level(), 0);
  EXPECT_EQ(w.Cash(), 120) << "the rest of the record is kept";
  ASSERT_TRUE(w.HasCar());
  const CarData& car = *w.Car();
  EXPECT_EQ(car.condition, 5);
  EXPECT_EQ(car.mileage, 0);
  EXPECT_EQ(car.price, 0);
  EXPECT_EQ(car.time, 0);
  EXPECT_EQ(car.costs, 0);
  EXPECT_EQ(car.repairTime, 0);
  EXPECT_EQ(car.colorType, 0);
  // Each channel is clamped on its own: r goes from 2 to 1 and g from -1 to 0, while b and a are
  // in range and stay as saved.
  EXPECT_EQ(car.color, (engine::Color{1, 0, 0.5f, 1}));
  ASSERT_EQ(car.parts.size(), 2u);
  EXPECT_EQ(car.parts[0]->damage, 0.0f);
  EXPECT_EQ(car.parts[1]->damage, 1.0f);
  // Stored parts follow the same 0..1 range as parts on the car, so the wing's damage of 7 becomes
  // 1.
  EXPECT_EQ(w.GetParts("hatch").at(0)->damage, 1.0f);

  // The last day still has a day after it to show.
  EXPECT_EQ(GameData::progress().Day(), 2147483646);
  EXPECT_EQ(GameData::progress().TimeRaw(), 0);
  EXPECT_EQ(GameData::garage().data->level, 0);
  EXPECT_EQ(GameData::workshop().data->level, 0);
  EXPECT_EQ(GameData::missions().data->money, 0);
  // The lower bound here is 1, not 0: a count of -4 loads as 1.
  EXPECT_EQ(GameData::experience().data->repairedCars.at(0).count, 1);

  // The warnings quote the value as it was saved, not the one it was clamped to.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "part damage -0.5 is outside 0..1"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "day 2147483647"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "car mileage -5"));
}

TEST(LoadRangeTest, OneBadByteInAPartIdKeepsTheRestOfTheWarehouse) {
  test::TestWorld world;
  // The id needs a real 0xFF byte, which is never valid in UTF-8, so this is an escaped literal
  // and not a raw one. The escape ends at the "o", which is not a hex digit.
  world.Store().Set("Warehouse",
                    "{\"level\":1,\"money\":114858,\"premium\":7,"
                    "\"carParts\":[{\"carId\":\"hatch\",\"parts\":["
                    "{\"id\":\"do\xffor\",\"damage\":0.5},{\"id\":\"hood\",\"damage\":0.25}]}]}");
  world.Store().Flush();
  test::LogCapture log;
  world.Init();
  EXPECT_EQ(GameData::warehouse().Cash(), 114858);
  EXPECT_EQ(GameData::warehouse().Premium(), 7);
  EXPECT_EQ(GameData::warehouse().Level(), 1);
  // The part with the damaged id still counts, so neither stored part is lost.
  EXPECT_EQ(GameData::warehouse().GetParts("hatch").size(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "carParts[0].parts[0].id"));
  // The damaged text is kept, and the key now reads cleanly.
  EXPECT_NE(world.Committed("Warehouse.unreadable").find("do\xffor"), std::string::npos);
  // A second load of the same store must find nothing to set aside, so no second numbered copy
  // appears.
  world.Restart();
  EXPECT_EQ(GameData::warehouse().Cash(), 114858);
  EXPECT_EQ(world.Committed("Warehouse.unreadable.2"), "");
}

}  // namespace
