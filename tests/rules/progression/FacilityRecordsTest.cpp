// The stored records of the experience and facility models: their text, their defaults and how
// a stored text is read.
#include <gtest/gtest.h>

#include "engine/storage/JsonRecord.h"
#include "engine/storage/RecordStore.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Garage.h"
#include "rules/progression/Paintshop.h"
#include "rules/progression/Workshop.h"
#include "support/TestWorld.h"

namespace {

using engine::json::ToJson;
using test::TestWorld;

// What the model's Load reads from a store holding `stored` under its key.
template <class Record>
Record Read(const char* key, const std::string& stored) {
  // A world for each call keeps one stored text from reaching the next read. The record is
  // returned by value, so it outlives that world.
  TestWorld world;
  world.Store().Set(key, stored);
  world.Store().Flush();
  return engine::LoadRecord<Record>(world.Store(), key);
}

TEST(FacilityRecordsTest, KeysAreFixed) {
  // Saved games are found by these names. Changing one would leave the text already stored under
  // the old key unread, and the player would start from the defaults.
  EXPECT_STREQ(Workshop::KEY, "Workshop");
  EXPECT_STREQ(Garage::KEY, "Garage");
  EXPECT_STREQ(Paintshop::KEY, "Paintshop");
  EXPECT_STREQ(Experience::KEY, "Experience");
}

TEST(FacilityRecordsTest, NewModelsStartFromDefaultsWithoutWriting) {
  // The models are built straight on the store and the assets, without Init, so the writes checked
  // below could come from their constructors alone.
  TestWorld world;
  Workshop workshop(world.Store(), world.Assets());
  Paintshop paintshop(world.Store(), world.Assets());
  Garage garage(world.Store(), world.Assets());
  Experience experience(world.Store(), world.Assets());
  EXPECT_TRUE(world.Store().writes.empty());
  // The texts are compared whole, which fixes the member names, their order and the fact that
  // empty lists are written out.
  EXPECT_EQ(ToJson(*workshop.data), R"({"level":0})");
  EXPECT_EQ(ToJson(*paintshop.data), R"({"level":0})");
  EXPECT_EQ(ToJson(*garage.data), R"({"level":0,"cars":[]})");
  EXPECT_EQ(ToJson(*experience.data),
            R"({"level":0,"exp":0,"unlockedCarTemplates":[],"repairedCars":[]})");
}

TEST(FacilityRecordsTest, StoredTextIsReadMemberByMember) {
  // A member the record does not know, here "extra", is passed over and does not spoil the rest.
  EXPECT_EQ(Read<Workshop::Data>("Workshop", R"({"level":2,"extra":true})").level, 2);
  EXPECT_EQ(Read<Paintshop::Data>("Paintshop", "{}").level, 0);
  // Empty text reads like an empty object: both give the default level.
  EXPECT_EQ(Read<Paintshop::Data>("Paintshop", "").level, 0);

  auto exp = Read<ExperienceData>(
      "Experience", R"({"exp":120,"unlockedCarTemplates":["hatch_base","coupe_base"],)"
                    R"("repairedCars":[{"carId":"hatch","count":2}]})");
  EXPECT_EQ(exp.level, 0);  // missing: the default
  EXPECT_EQ(exp.exp, 120);
  EXPECT_EQ(exp.unlockedCarTemplates, (std::vector<std::string>{"hatch_base", "coupe_base"}));
  ASSERT_EQ(exp.repairedCars.size(), 1u);
  EXPECT_EQ(exp.repairedCars[0].carId, "hatch");
  EXPECT_EQ(exp.repairedCars[0].count, 2);
  // Writing fills in what the stored text lacked, so "level":0 now appears although the input had
  // no level.
  EXPECT_EQ(ToJson(exp),
            R"({"level":0,"exp":120,"unlockedCarTemplates":["hatch_base","coupe_base"],)"
            R"("repairedCars":[{"carId":"hatch","count":2}]})");
}

TEST(FacilityRecordsTest, ParkedCarsKeepTheirOrderAndFields) {
  // This text is compared with the written one character by character, so it must follow the
  // writer's own form: the same member order, no spaces, and short numbers such as 0.1 even though
  // that has no exact binary value.
  const std::string text =
      std::string(R"({"level":1,"cars":[)") + test::kNoCarJson +
      R"(,{"id":"coupe","templateId":)"
      R"("coupe_gt","condition":3,"mileage":120,"price":900,"time":60,"costs":50,"repairTime":20,)"
      R"("repaired":true,"diagnosed":false,"color":{"r":1,"g":0.5,"b":0.25,"a":1},)"
      R"("windowsColor":{"r":0,"g":0,"b":0,"a":0.5},"wheelsColor":{"r":0.1,"g":0.1,"b":0.1,"a":1},)"
      R"("colorType":1,"clearence":0.05,"parts":[{"id":"door","damage":0.25}]}]})";
  auto garage = Read<Garage::GarageData>("Garage", text);
  // Stops here if a car is missing, since the next lines index the second one.
  ASSERT_EQ(garage.cars.size(), 2u);
  EXPECT_EQ(garage.cars[1]->id, "coupe");
  // Exact comparison works because 0.25 can be held exactly in a float.
  EXPECT_EQ(garage.cars[1]->parts[0]->damage, 0.25f);
  EXPECT_EQ(ToJson(garage), text);
}

TEST(FacilityRecordsTest, ConfigsAreReadFromTheirAssets) {
  TestWorld world;
  world.WriteAsset(
      "Workshop",
      R"({"levels":[{"minLevel":2,"price":{"type":1,"amount":50}}],"mapUnlockLevel":4})");
  world.WriteAsset("Garage", R"({"levels":[300,800]})");
  world.WriteAsset(
      "Paintshop",
      R"({"bodyPaintPrices":[1,2],"levels":[{"mode":1,"colorType":2,"upgradePrice":9}]})");
  world.WriteAsset("Experience", R"({"levels":[{"exp":100,"moneyReward":500,"premiumReward":5}]})");
  // Find reads the config from the assets directly, so no world.Init is needed.
  auto workshop = WorkshopConfig::Find(world.Assets());
  ASSERT_EQ(workshop->levels.size(), 1u);
  EXPECT_EQ(workshop->levels[0].price, Money::Premium(50));
  EXPECT_EQ(workshop->waitUnlockLevel, 1);  // not in the asset: the default
  EXPECT_EQ(workshop->mapUnlockLevel, 4);
  auto garage = GarageConfig::Find(world.Assets());
  // The asset gives just the prices, so the five lots per level are the default, as is the
  // paintshop's unlock level of 3 below.
  EXPECT_EQ(garage->lotsPerLevel, 5);
  EXPECT_EQ(garage->levels, (std::vector<int32_t>{300, 800}));
  auto paintshop = PaintshopConfig::Find(world.Assets());
  // Only the prices and levels were written for the paintshop, so this gate keeps its default
  // while the entry below comes from the asset.
  EXPECT_EQ(paintshop->unlockLevel, 3);
  EXPECT_EQ(paintshop->levels.at(0).colorType, 2);
  auto experience = ExperienceConfig::Find(world.Assets());
  // The last member of the entry is checked, and at() throws instead of reading past the end if
  // the list came back empty.
  EXPECT_EQ(experience->levels.at(0).premiumReward, 5);
}

}  // namespace
