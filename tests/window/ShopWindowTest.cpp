// The shop in the real game window, played by tests/window/scripts/shop-shots.txt: the
// diagnosis, the catalogue, the tool store and tuning on a worn car, in every language, with
// the screenshots kept for a person to look at and the saved records checked afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RoomScript.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "rules/facade/GameData.h"

namespace {

class ShopWindow : public test::RoomScript {
 protected:
  // A game three levels on (tuning is open, the sport variant unlocked) with a car of the
  // starting variant in the workshop: worn, the air filter and the battery missing; or
  // `finished`, with the sport parts new in the warehouse.
  static void GameWithCar(bool finished) {
    CarTemplatePtr starter = CarTemplates::GetItem("minnowFactory");
    ASSERT_TRUE(starter);
    CarDataPtr car = starter->CreateCarData();
    if (!finished) {
      std::erase_if(car->parts, [](const CarPartDataPtr& p) {
        return p->id == "airFilter" || p->id == "battery";
      });
      for (const CarPartDataPtr& part : car->parts)
        part->SetDamage(part->id == "block" || part->id == "head" ? 0.7f : 0.25f);
    }
    car->repaired = finished;
    GameData::TryPurchaseCar(car, Money::Cash(0));
    if (finished)
      for (const char* id :
           {"bumperFSport", "bumperRSport", "intakeSport", "mufflerSport", "spoiler",
            "wheelFLAlloy", "wheelFRAlloy", "wheelRLAlloy", "wheelRRAlloy"})
        GameData::TryPurchasePart(id, "minnow", Money::Cash(0));
    for (int i = 0; i < 3; ++i)
      GameData::Levelup(Money::Cash(0), Money::Premium(0));
    GameData::UnlockCarTemplate("minnowSport");
  }
};

TEST_F(ShopWindow, TheShopsScreensInEveryLanguageAtTwoSizes) {
  const Shots shots{"shop",
                    "",
                    {"whole-car", "diagnosis-offer", "catalogue", "catalogue-buy", "store",
                     "store-buy", "store-bought", "tuning-suspension", "tuning-preview",
                     "tuning-version", "tuning-version-next", "diagnosis-list"}};
  const std::vector<Case> cases = {{"English", "1280x720"}, {"Russian", "1280x720"},
                                   {"German", "1280x720"},  {"English", "1024x768"},
                                   {"Russian", "1024x768"}, {"German", "1024x768"}};
  const auto wornCar = [] { GameWithCar(false); };
  PlayEveryCase(cases, "shop-shots.txt", wornCar, shots, [this] {
    // The saved game: a part bought in the catalogue lies in the warehouse, a kit is owned,
    // the car is diagnosed, the previewed height was never stored.
    const nlohmann::json warehouse = Stored("Warehouse");
    ASSERT_TRUE(warehouse.is_object());
    EXPECT_EQ(warehouse["tools"].size(), 1u) << warehouse.dump();
    EXPECT_TRUE(warehouse["car"].value("diagnosed", false));
    EXPECT_FLOAT_EQ(warehouse["car"].value("clearence", 1.0f), 0.0f);
    size_t stored = 0;
    for (const auto& entry : warehouse["carParts"])
      stored += entry["parts"].size();
    EXPECT_EQ(stored, 1u) << warehouse.dump();
  });
}

TEST_F(ShopWindow, AFinishedCarIsRebuiltAsItsSportVersion) {
  ASSERT_NO_FATAL_FAILURE(test::PrepareSave(dir_, [] { GameWithCar(true); }));
  ASSERT_EQ(RunScript("shop-rebuild.txt", "--window 1280x720"), 0) << Output();
  EXPECT_EQ(Output().find("nothing called"), std::string::npos) << Output();
  for (const char* shot : {"rebuild-next", "rebuild-ask", "rebuild-done", "rebuild-whole"})
    Keep(std::string(shot) + ".png", std::string("shop-") + shot + ".png");
  // The record names the sport version and holds its parts; the factory ones are stored.
  const nlohmann::json warehouse = Stored("Warehouse");
  ASSERT_TRUE(warehouse.is_object());
  const nlohmann::json& car = warehouse["car"];
  EXPECT_EQ(car.value("templateId", ""), "minnowSport");
  auto has = [](const nlohmann::json& parts, const std::string& id) {
    for (const auto& p : parts)
      if (p.value("id", "") == id) return true;
    return false;
  };
  EXPECT_TRUE(has(car["parts"], "spoiler"));
  EXPECT_TRUE(has(car["parts"], "wheelFLAlloy"));
  EXPECT_FALSE(has(car["parts"], "bumperF"));
  nlohmann::json stored = nlohmann::json::array();
  for (const auto& entry : warehouse["carParts"])
    for (const auto& p : entry["parts"])
      stored.push_back(p);
  EXPECT_EQ(stored.size(), 8u) << stored.dump();
  EXPECT_TRUE(has(stored, "bumperF"));
  EXPECT_EQ(warehouse.value("money", -1), 5000);
}

}  // namespace
