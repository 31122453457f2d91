// Part and car condition classes, damage draws, repair times and the worn-car generators.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Random.h"
#include "rules/cars/CarModel.h"
#include "rules/records/CarPartCondition.h"
#include "support/CarFixtures.h"
#include "support/LogCapture.h"

namespace {

using Type = CarPartCondition::Type;

TEST(CarPartConditionTest, ClassOfDamageAtTheThresholds) {
  struct Case {
    float damage;
    Type type;
  };
  for (const Case& c :
       {Case{0, Type::Good}, Case{0.4f, Type::Normal}, Case{0.4000001f, Type::Bad},
        Case{0.8f, Type::Bad}, Case{0.8000001f, Type::Broken}, Case{1, Type::Broken}})
    EXPECT_EQ(CarPartCondition::GetCondition(c.damage), c.type) << c.damage;
}

TEST(CarPartConditionTest, DrawnDamageStaysInItsClass) {
  engine::Random random(7);
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(CarPartCondition::GetDamage(0, random), 0);
    float normal = CarPartCondition::GetDamage(1, random);
    EXPECT_TRUE(normal >= 0 && normal <= 0.4f) << normal;
    EXPECT_EQ(CarPartCondition::GetCondition(CarPartCondition::GetDamage(2, random)), Type::Bad);
    float broken = CarPartCondition::GetDamage(3, random);
    EXPECT_TRUE(broken > 0.8f && broken <= 1) << broken;
    EXPECT_EQ(CarPartCondition::GetDamage(4, random), 1);
    EXPECT_EQ(CarPartCondition::GetDamage(9, random), 0);
    EXPECT_EQ(CarPartCondition::GetDamage(-1, random), 0);
  }
}

TEST(CarPartConditionTest, RepairValueRoundsUp) {
  CarPartData part("p", 0.3333f);
  EXPECT_EQ(part.GetRepairValue(1000), 334);
  EXPECT_EQ(part.GetCurrentValue(1000), 666);
}

TEST(CarConditionTest, DrawFollowsTheWeights) {
  engine::Random random(11);
  CarCondition mild{CarCondition::Type::Good, {5, 3, 2, 0, 0}};
  int bad = 0;
  for (int i = 0; i < 5000; ++i) {
    float d = mild.GetDamage(mild.GetCondSumWeights() - mild.MissingWeight(), random);
    ASSERT_LE(d, 0.8f);  // never broken
    if (CarPartCondition::GetCondition(d) == Type::Bad) ++bad;
  }
  EXPECT_NEAR(bad / 5000.0, 0.2, 0.03);
  // Only broken weight: every draw is broken.
  CarCondition wreck{CarCondition::Type::Junk, {0, 0, 0, 4, 6}};
  for (int i = 0; i < 100; ++i)
    EXPECT_GT(wreck.GetDamage(4, random), 0.8f);
}

TEST(CarConditionTest, ShortWeightListsAreSafe) {
  engine::Random random(1);
  CarCondition shortList{CarCondition::Type::Ok, {2, 2}};
  EXPECT_EQ(shortList.MissingWeight(), 0);
  EXPECT_EQ(shortList.GetCondSumWeights(), 4);
  // A sum beyond the listed weights walks off the end and gives a good part.
  for (int i = 0; i < 50; ++i)
    EXPECT_LE(shortList.GetDamage(100, random), 0.8f);
}

TEST(CarConditionsTest, ConditionIndexRoundsHalfToEvenAndClampsOutOfRange) {
  CarConditions c = test::Conditions({{1, 0, 0, 0, 0},
                                      {1, 0, 0, 0, 0},
                                      {1, 0, 0, 0, 0},
                                      {1, 0, 0, 0, 0},
                                      {1, 0, 0, 0, 0},
                                      {1, 0, 0, 0, 0}});
  EXPECT_EQ(c.GetCondition(1.5f).type, CarCondition::Type::Ok);
  EXPECT_EQ(c.GetCondition(2.5f).type, CarCondition::Type::Ok);
  EXPECT_EQ(c.GetCondition(3.5f).type, CarCondition::Type::Awful);
  test::LogCapture log;
  EXPECT_EQ(c.GetCondition(9).type, CarCondition::Type::Junk);
  EXPECT_EQ(c.GetConditionAt(-3).type, CarCondition::Type::Perfect);
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
  CarConditions empty;
  EXPECT_EQ(empty.GetCondition(2).MissingWeight(), 0);
}

TEST(CarConditionsTest, RepairTimeByGroupOrDefault) {
  CarConditions c = test::Conditions({}, 30);
  c.partGroups = {{"door", 100}, {"wheel", 20}, {"door", 999}};
  EXPECT_EQ(c.GetRepairTime("none", 0.25f), 8);  // 7.5 to even
  EXPECT_EQ(c.GetRepairTime("none", 0.15f), 4);  // 4.5 to even
  EXPECT_EQ(c.GetRepairTime("door", 0.5f), 50);  // the first entry counts
  EXPECT_EQ(c.GetRepairTime("wheel", 1), 20);
}

TEST(CarConditionsTest, CheckReportsMalformedClasses) {
  CarConditions c = test::Conditions({{1, 0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0, 3}});
  c.conditions[2].type = CarCondition::Type::Junk;
  c.partGroups = {{"a", 5}, {"a", 6}, {"b", -1}};
  std::string all;
  for (const auto& e : c.Check())
    all += e + "\n";
  EXPECT_NE(all.find("3 classes instead of 6"), std::string::npos) << all;
  EXPECT_NE(all.find("conditions[1].weights has 4 entries instead of 5"), std::string::npos) << all;
  EXPECT_NE(all.find("conditions[2].type is 5 instead of 2"), std::string::npos) << all;
  EXPECT_NE(all.find("conditions[2].weights give no weight to present parts"), std::string::npos);
  EXPECT_NE(all.find("lists \"a\" twice"), std::string::npos) << all;
  EXPECT_NE(all.find("\"b\" has a negative time"), std::string::npos) << all;
}

// --- generators -------------------------------------------------------------------------

TEST(CarGeneratorTest, MissingShareOfLeafPartsIsRemoved) {
  struct Case {
    int32_t missingWeight;
    int candidates;
    int missing;
  };
  // Out of a weight sum of 10: ceil(0.1 x 23) = 3; a tenth of ten is exactly one part (the
  // share is worked out in float, where 0.1 x 10 is 1, not a hair above it); no missing
  // weight, no missing parts; 3 of 10 of 7 is ceil(2.1) = 3.
  for (const Case& k : {Case{1, 23, 3}, Case{1, 10, 1}, Case{0, 10, 0}, Case{3, 7, 3}}) {
    CarNode model = test::Model("car", test::Leaves(k.candidates));
    CarTemplate t = test::TemplateOf(model);
    test::SetDifficulties(t);
    std::vector<int32_t> weights = {10 - k.missingWeight, 0, 0, 0, k.missingWeight};
    CarConditions c = test::Conditions({weights, weights});
    engine::Random random(3);
    for (int run = 0; run < 20; ++run) {
      CarDataPtr car = CarModel::CreateCarData(model, t, 1, 42, c, random);
      int present = k.candidates - k.missing;
      ASSERT_EQ(car->parts.size(), static_cast<size_t>(present))
          << k.missingWeight << " of " << k.candidates;
      EXPECT_EQ(car->price, 100 * present);  // the rest are good parts at full value
      EXPECT_EQ(car->time, 0);
      EXPECT_EQ(car->condition, 1);
      EXPECT_EQ(car->mileage, 42);
    }
  }
}

TEST(CarGeneratorTest, OnlyPartsOfDifficultyOneGoMissing) {
  // Two leaves and three parts that carry others: with a missing share of 90 % only the two
  // leaves can go, and generation goes on with the rest.
  std::vector<CarNode> parts = test::Leaves(5);
  CarNode model = test::Model("car", parts);
  CarTemplate t = test::TemplateOf(model);
  test::SetDifficulties(t, {{"p00", 2}, {"p01", 3}, {"p02", 2}});
  CarConditions c = test::Conditions({{1, 0, 0, 0, 9}});
  engine::Random random(5);
  for (int run = 0; run < 20; ++run) {
    CarDataPtr car = CarModel::CreateCarData(model, t, 0, 0, c, random);
    ASSERT_EQ(car->parts.size(), 3u);
    EXPECT_EQ(car->parts[0]->id, "p00");
    EXPECT_EQ(car->parts[1]->id, "p01");
    EXPECT_EQ(car->parts[2]->id, "p02");
  }
}

TEST(CarGeneratorTest, RecordSumsValueAndRepairTimeOfThePartsItKeeps) {
  std::vector<CarNode> parts = {test::PartNode("door", CarPart::Type::Body, "door", 1000),
                                test::PartNode("wheel", CarPart::Type::Chassis, "wheel", 300),
                                test::PartNode("extra", CarPart::Type::Body, "extra", 50)};
  parts[0].active = false;  // an inactive node is still a part of the model
  CarNode model = test::Model("car", parts);
  CarTemplate t = test::TemplateOf(model);
  t.parts = {"door", "wheel"};  // "extra" belongs to another variant
  t.clearence = 0.05f;
  test::SetDifficulties(t);
  CarConditions c = test::Conditions({{0, 1, 1, 1, 0}}, 30);
  c.partGroups = {{"door", 120}};
  engine::Random random(9);
  for (int run = 0; run < 50; ++run) {
    CarDataPtr car = CarModel::CreateCarData(model, t, 0, 7, c, random);
    ASSERT_EQ(car->parts.size(), 2u);
    EXPECT_EQ(car->id, "car");
    EXPECT_EQ(car->templateId, "carFactory");
    EXPECT_EQ(car->clearence, 0.05f);
    EXPECT_EQ(car->color.a, 1);
    int price = 0;
    int time = 0;
    for (const auto& p : car->parts) {
      int base = p->id == "door" ? 1000 : 300;
      price += p->GetCurrentValue(base);
      if (p->damage <= 0.8f) time += c.GetRepairTime(p->id == "door" ? "door" : "wheel", p->damage);
    }
    EXPECT_EQ(car->price, price);
    EXPECT_EQ(car->time, time);
  }
}

TEST(CarGeneratorTest, ClassPerPartTypeKeepsTypeOrderAndLeavesConditionZero) {
  std::vector<CarNode> parts;
  for (auto type : {CarPart::Type::Engine, CarPart::Type::Body, CarPart::Type::Chassis}) {
    std::string prefix = std::string(1, CarPart::TypeName(type)[0]);
    for (CarNode& n : test::Leaves(4, type, prefix))
      parts.push_back(n);
  }
  CarNode model = test::Model("car", parts);
  CarTemplate t = test::TemplateOf(model);
  test::SetDifficulties(t);
  // Body perfect, chassis all broken, engine (index 7: out of range) uses the last class.
  CarConditions c = test::Conditions({{1, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}});
  engine::Random random(2);
  test::LogCapture log;
  CarDataPtr car = CarModel::CreateCarData(model, t, {0, 1, 7}, c, random);
  EXPECT_EQ(car->condition, 0);
  EXPECT_EQ(car->mileage, 0);
  // Engine parts: missing share 1/1 of 4 parts, all leaves, so all of them go.
  ASSERT_EQ(car->parts.size(), 8u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(car->parts[i]->id[0], 'B');
    EXPECT_EQ(car->parts[i]->damage, 0);
    EXPECT_EQ(car->parts[i + 4]->id[0], 'C');
    EXPECT_GT(car->parts[i + 4]->damage, 0.8f);
  }
  // Broken parts keep less than a fifth of their value.
  EXPECT_GE(car->price, 400);
  EXPECT_LT(car->price, 480);
  EXPECT_EQ(car->time, 0);  // broken parts add no repair time
  EXPECT_TRUE(log.Has(engine::LogType::Error, {"no condition class 7"}));
}

}  // namespace
