// The garage and the museum in the real game window, played by the committed script
// tests/window/scripts/garage-museum.txt: a player with a restored car in the workshop and one
// already parked parks the first, sells the second from the garage, takes a photo of the
// parked car and unlocks a variant in the museum; the saved records and the photo are checked
// afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RoomScript.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Garage.h"

namespace {

class GarageWindow : public test::RoomScript {
 protected:
  // A saved game at level index 4 with two minnows restored (the minnow's sport variant is
  // ready to unlock), a restored larkspur in the workshop and a restored minnow parked.
  void PlayerWithCars() {
    test::PrepareSave(dir_, [] {
      GameData::experience().AddExp(1600);
      for (int i = 0; i < 4; ++i)
        GameData::Levelup(Money::Cash(0), Money::Premium(0));
      for (int i = 0; i < 2; ++i)
        GameData::experience().RepairCar("minnow");
      CarDataPtr parked = CarTemplates::GetItem("minnowFactory")->CreateCarData();
      parked->repaired = true;
      CarDataPtr workshop = CarTemplates::GetItem("larkspurFactory")->CreateCarData();
      workshop->repaired = true;
      GameData::TryPurchaseCar(parked, Money::Cash(0));
      GameData::MoveCarToGarage(parked);
      GameData::TryPurchaseCar(workshop, Money::Cash(0));
      GameData::MoneyBonus(Money::Cash(20000 - GameData::warehouse().Cash()));
    });
  }
};

TEST_F(GarageWindow, ParksSellsPhotographsAndUnlocks) {
  ASSERT_NO_FATAL_FAILURE(PlayerWithCars());
  ASSERT_EQ(Stored("Garage").at("cars").size(), 1u);
  ASSERT_EQ(Stored("Warehouse").at("car").at("id").get<std::string>(), "larkspur");
  ASSERT_EQ(RunScript("garage-museum.txt", "--language English --screenshot after.png"), 0)
      << Output();
  EXPECT_EQ(Output().find("nothing called"), std::string::npos) << Output();

  // The workshop's larkspur is parked; the minnow that was parked is sold, for the cash the
  // day's car statistic holds.
  const nlohmann::json garage = Stored("Garage");
  ASSERT_EQ(garage.at("cars").size(), 1u) << garage.dump();
  EXPECT_EQ(garage.at("cars").at(0).at("id").get<std::string>(), "larkspur");
  const nlohmann::json warehouse = Stored("Warehouse");
  EXPECT_EQ(warehouse.at("car").at("id").get<std::string>(), "") << warehouse.dump();
  const int32_t sold = Stat(Stored("Progress"), 1);
  EXPECT_GT(sold, 0);
  EXPECT_EQ(warehouse.at("money").get<int32_t>(), 20000 + sold);

  // The free unlock, and the photo beside the save.
  const auto unlocked =
      Stored("Experience").at("unlockedCarTemplates").get<std::vector<std::string>>();
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "minnowSport"), unlocked.end());
  const std::optional<engine::Picture> photo = LoadPng(dir_ / "Photos" / "photo_0001.png");
  ASSERT_TRUE(photo) << Output();
  EXPECT_EQ(photo->width, 1280);
  Keep("Photos/photo_0001.png", "garage-script-photo.png");
  Keep("after.png", "garage-script-after.png");
}

}  // namespace
