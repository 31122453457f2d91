// The shared car records, the paint value and the money record.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/storage/JsonRecord.h"
#include "rules/records/CarData.h"
#include "rules/records/CarPaint.h"
#include "rules/records/Money.h"
#include "support/TestWorld.h"

namespace {

using engine::json::ToJson;

// Pins down the arithmetic, list handling and saved text of the car records, and the copying rules
// of the paint value. Damage comes first, since the repair and current values are computed from
// it. The car tests then treat parts as shared records told apart by pointer, not by id. The saved
// text is compared character by character and read back, so a renamed or reordered member shows up
// here.
TEST(CarRecordsTest, PartDamageIsKeptWithinZeroAndOne) {
  struct Case {
    float set;
    float damage;
    CarPartCondition::Type condition;
  } cases[] = {
      {-0.5f, 0, CarPartCondition::Type::Good},
      {0, 0, CarPartCondition::Type::Good},
      {0.4f, 0.4f, CarPartCondition::Type::Normal},
      {0.41f, 0.41f, CarPartCondition::Type::Bad},
      {0.8f, 0.8f, CarPartCondition::Type::Bad},
      {0.81f, 0.81f, CarPartCondition::Type::Broken},
      {3, 1, CarPartCondition::Type::Broken},
      {std::numeric_limits<float>::quiet_NaN(), 0, CarPartCondition::Type::Good},
      {std::numeric_limits<float>::infinity(), 1, CarPartCondition::Type::Broken},
  };
  // Each value goes in through the constructor and through SetDamage, as both must clamp alike.
  // The upper limits belong to the milder class: 0.4 is still Normal and 0.8 still Bad. NaN has to
  // become a real 0, because NaN would not even equal itself in these checks.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    CarPartData made("door", c.set);
    EXPECT_EQ(made.damage, c.damage);
    CarPartData part("door");
    part.SetDamage(c.set);
    EXPECT_EQ(part.damage, c.damage);
    EXPECT_EQ(part.Condition(), c.condition);
  }
  CarPartData part("door", 0.5f);
  part.Recycle();
  EXPECT_EQ(part.damage, 1.0f);
  part.Repair();
  EXPECT_EQ(part.damage, 0.0f);
}

TEST(CarRecordsTest, PartValuesRoundUp) {
  CarPartData part("door", 0.25f);
  EXPECT_EQ(part.GetRepairValue(101), 26);  // 25.25 rounded up
  // What is left after the repair value: 101 - 26 = 75, not 75.75 rounded up, so the two always
  // add up to the whole price here.
  EXPECT_EQ(part.GetCurrentValue(101), 75);
  EXPECT_EQ(part.GerRepairTime(30), 8);  // 7.5 rounded up
  CarPartData perfect("door");
  EXPECT_EQ(perfect.GetRepairValue(500), 0);
  EXPECT_EQ(perfect.GetCurrentValue(500), 500);
}

TEST(CarRecordsTest, CarBookkeepingSaturatesAndKeepsRecordIdentity) {
  CarData car;
  car.AddCost(INT32_MAX - 1);
  // The plain sum would pass INT32_MAX, and signed overflow is undefined in C++, so the cost has
  // to stop at the maximum.
  car.AddCost(100);
  EXPECT_EQ(car.costs, INT32_MAX);
  car.AddTime(30);
  car.AddTime(15);
  EXPECT_EQ(car.repairTime, 45);

  auto door = std::make_shared<CarPartData>("door");
  // Same id and damage as the first door but another record, which lets the checks below tell
  // identity from equality.
  auto twin = std::make_shared<CarPartData>("door");
  car.AddPart(door);
  car.AddPart(twin);
  car.AddPart(door);                         // no duplicate test
  EXPECT_EQ(car.GetPartData("door"), door);  // the first with that id
  EXPECT_EQ(car.GetPartData("hood"), nullptr);
  car.RemovePart(std::make_shared<CarPartData>("door"));  // equal, but not in the list
  EXPECT_EQ(car.parts.size(), 3u);
  car.RemovePart(door);  // the first occurrence only
  ASSERT_EQ(car.parts.size(), 2u);
  // From door, twin, door only the leading entry went, and the order of the rest is kept.
  EXPECT_EQ(car.parts[0], twin);
  EXPECT_EQ(car.parts[1], door);
}

TEST(CarRecordsTest, CarTextHasEveryMemberInOrder) {
  CarData car;
  car.id = "hatch";
  car.templateId = "hatch_base";
  car.condition = 2;
  car.mileage = 120;
  car.price = 2500;
  car.time = 90;
  car.costs = 40;
  car.repairTime = 15;
  car.repaired = true;
  car.color = {1, 0.5f, 0.25f, 1};
  car.colorType = 1;
  car.clearence = 0.1f;
  car.parts.push_back(std::make_shared<CarPartData>("door", 0.75f));
  // The colours and the damage are exact in binary; 0.1f is not, so it must be written in the
  // short form 0.1 and still read back as the same float. Members not set above appear with their
  // defaults.
  const std::string text =
      R"({"id":"hatch","templateId":"hatch_base","condition":2,"mileage":120,"price":2500,)"
      R"("time":90,"costs":40,"repairTime":15,"repaired":true,"diagnosed":false,)"
      R"("color":{"r":1,"g":0.5,"b":0.25,"a":1},"windowsColor":{"r":0,"g":0,"b":0,"a":0},)"
      R"("wheelsColor":{"r":0,"g":0,"b":0,"a":0},"colorType":1,"clearence":0.1,)"
      R"("parts":[{"id":"door","damage":0.75}]})";
  EXPECT_EQ(ToJson(car), text);
  CarData read;
  ASSERT_TRUE(engine::json::FromJson(text, read));
  EXPECT_EQ(ToJson(read), text);
  EXPECT_EQ(read.clearence, 0.1f);
  EXPECT_EQ(ToJson(CarData()), test::kNoCarJson);
  EXPECT_EQ(ToJson(ToolData("engineKit")), R"({"id":"engineKit"})");
  EXPECT_EQ(ToJson(Money::Premium(10)), R"({"type":1,"amount":10})");
}

TEST(CarRecordsTest, PaintsOwnTheirColours) {
  const engine::Color red{1, 0, 0, 1};
  const engine::Color blue{0, 0, 1, 1};
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
  CarPaint original(2, red, blue, grey);
  EXPECT_EQ(original.BodyColor(), red);
  EXPECT_EQ(original.WindowsColor(), blue);
  EXPECT_EQ(original.WheelsColor(), grey);
  EXPECT_EQ(original.BodyColorType(), 2);

  CarPaint edited = original;
  // With two arguments Change takes a colour slot, 0 for body, 1 for windows and 2 for wheels;
  // with one it sets the body's colour type.
  edited.Change(0, grey);
  edited.Change(5);
  edited.Change(7, red);                 // no such colour: nothing
  EXPECT_EQ(original.BodyColor(), red);  // copies never share colours
  EXPECT_EQ(edited.BodyColor(), grey);

  CarPaint reset = edited;
  // Resetting the body brings back its colour type as well, from 5 to 2; the other slots leave the
  // type alone, which is why edited still has 5 at the end.
  reset.Reset(0, original);
  EXPECT_EQ(reset.BodyColor(), red);
  EXPECT_EQ(reset.BodyColorType(), 2);
  edited.Change(1, red);
  edited.Change(2, red);
  edited.Reset(2, original);
  EXPECT_EQ(edited.WheelsColor(), grey);
  EXPECT_EQ(edited.WindowsColor(), red);  // only index 2 was reset
  // Index 3 names no slot, so nothing may change.
  edited.Reset(3, original);
  EXPECT_EQ(edited.WindowsColor(), red);
  EXPECT_EQ(edited.BodyColorType(), 5);
}

}  // namespace
