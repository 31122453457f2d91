// The shop in the real game window, played by tests/window/scripts/shop-shots.txt: the
// diagnosis, the catalogue, the tool store and tuning on a worn car, in every language, with
// the screenshots kept for a person to look at and the saved records checked afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/storage/SqliteStore.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/core/Tools.h"
#include "rules/facade/GameData.h"
#include "support/GameRun.h"
#include "support/TutorialSeen.h"

namespace {

namespace fs = std::filesystem;

class ShopWindow : public test::GameRun {
 protected:
  void Fresh() {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  // A game three levels on (tuning is open, the sport variant unlocked) with a car of the
  // starting variant in the workshop: worn, the air filter and the battery missing; or
  // `finished`, with the sport parts new in the warehouse.
  void NewGameWithCar(bool finished = false) {
    auto store = engine::SqliteStore::Open(dir_ / "save.db");
    ASSERT_TRUE(store && store->Ok());
    engine::Assets assets(std::string(SPANNER_SOURCE_DIR) + "/assets");
    engine::Random random(3);
    engine::Platform platform{store.get(), &assets, nullptr, nullptr, &random};
    // A player past the tutorial: the guide stays out of the shop's screens.
    store->Set("Tutorial", test::TutorialSeenRecord(assets));
    GameData::Init(platform);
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
    GameData::Reset();
    CarTemplates::Reset();
    MaterialManager::Reset();
    Tools::Reset();
    store->Flush();
  }
};

TEST_F(ShopWindow, TheShopsScreensInEveryLanguageAtTwoSizes) {
  for (const char* window : {"1280x720", "1024x768"})
    for (const char* language : {"English", "Russian", "German"}) {
      SCOPED_TRACE(std::string(language) + " " + window);
      Fresh();
      NewGameWithCar();
      ASSERT_EQ(RunScript("shop-shots.txt",
                          std::string("--window ") + window + " --language " + language),
                0)
          << Output();
      EXPECT_EQ(Output().find("nothing called"), std::string::npos) << Output();
      const std::string prefix = std::string("shop-") + language + "-" + window + "-";
      for (const char* shot :
           {"whole-car", "diagnosis-offer", "catalogue", "catalogue-buy", "store", "store-buy",
            "store-bought", "tuning-suspension", "tuning-preview", "tuning-version",
            "tuning-version-next", "diagnosis-list"})
        Keep(std::string(shot) + ".png", prefix + shot + ".png");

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
    }
}

TEST_F(ShopWindow, AFinishedCarIsRebuiltAsItsSportVersion) {
  NewGameWithCar(true);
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
