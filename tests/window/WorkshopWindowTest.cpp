// The workshop in the real game window, played by the committed scripts under
// tests/window/scripts/: a new game whose workshop holds a worn car, a part taken off bolt by
// bolt and put back, and the saved records checked afterwards.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "RoomScript.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "rules/facade/GameData.h"
#include "support/WindowPixels.h"

namespace {

class WorkshopWindow : public test::RoomScript {
 protected:
  // A new game, as the first order will bring it: a worn car of the starting variant in the
  // workshop, every part of it at `damage`; `stored` parts of it lie in the warehouse at their
  // own damage; `levels` level-ups already taken.
  void NewGameWithCar(float damage, const std::map<std::string, float>& stored = {},
                      int levels = 0) {
    test::PrepareSave(dir_, [&] {
      CarTemplatePtr starter = CarTemplates::GetItem("minnowFactory");
      ASSERT_TRUE(starter);
      CarDataPtr car = starter->CreateCarData();
      for (const CarPartDataPtr& part : car->parts)
        part->SetDamage(damage);
      GameData::TryPurchaseCar(car, Money::Cash(0));
      for (const auto& [id, wear] : stored)
        for (const CarPartDataPtr& part : car->parts)
          if (part->id == id) {
            part->SetDamage(wear);
            GameData::DetachPart(part);
            break;
          }
      for (int i = 0; i < levels; ++i)
        GameData::Levelup(Money::Cash(0), Money::Premium(0));
    });
  }

  static bool HasPart(const nlohmann::json& parts, const std::string& id) {
    for (const auto& p : parts)
      if (p.value("id", "") == id) return true;
    return false;
  }
};

TEST_F(WorkshopWindow, AScriptTakesTheHoodOffAndPutsItBack) {
  ASSERT_NO_FATAL_FAILURE(NewGameWithCar(0.3f));
  ASSERT_EQ(RunScript("workshop-hood.txt", "--window 1280x720"), 0) << Output();
  Keep("hood-off.png", "workshop-script-hood-off.png");
  Keep("hood-on.png", "workshop-script-hood-on.png");
  const std::string out = Output();
  EXPECT_EQ(out.find("nothing called"), std::string::npos) << out;

  // The saved game: the hood is back on the car, the warehouse holds none of the car's parts,
  // and no money moved.
  const nlohmann::json warehouse = Stored("Warehouse");
  ASSERT_TRUE(warehouse.is_object());
  const nlohmann::json& car = warehouse["car"];
  EXPECT_EQ(car.value("id", ""), "minnow");
  EXPECT_TRUE(HasPart(car["parts"], "hood")) << car["parts"].dump();
  for (const auto& entry : warehouse["carParts"])
    EXPECT_TRUE(entry["parts"].empty()) << entry.dump();
  EXPECT_EQ(warehouse.value("money", -1), 5000);
}

TEST_F(WorkshopWindow, TheWorkshopsScreensInEveryLanguage) {
  for (const char* language : {"English", "Russian", "German"}) {
    SCOPED_TRACE(language);
    const std::string prefix = std::string("workshop-") + language + "-";
    // A new game: no car yet.
    Fresh();
    ASSERT_EQ(
        RunScript("workshop-empty.txt", std::string("--window 1280x720 --language ") + language), 0)
        << Output();
    Keep("empty.png", prefix + "empty.png");
    Keep("orders.png", prefix + "orders.png");
    Fresh();
    ASSERT_NO_FATAL_FAILURE(NewGameWithCar(0.35f,
                                           {{"mirrorL", 0.95f},
                                            {"mirrorR", 0.3f},
                                            {"plateF", 0.1f},
                                            {"plateR", 0.6f},
                                            {"grille", 0.5f},
                                            {"headlightL", 0.0f},
                                            {"taillightL", 0.85f},
                                            {"windshield", 0.2f}},
                                           2));
    ASSERT_EQ(
        RunScript("workshop-shots.txt", std::string("--window 1280x720 --language ") + language), 0)
        << Output();
    EXPECT_EQ(Output().find("nothing called"), std::string::npos) << Output();
    for (const char* shot : {"whole-car", "locked", "part-group", "part-status", "bolts",
                             "upgrade-ask", "upgrade-after", "upgrade-done"})
      Keep(std::string(shot) + ".png", prefix + shot + ".png");
    // The fade may be all but black; it is kept, not judged by its colours.
    if (auto fade = LoadPng(dir_ / "upgrade-fade.png"))
      test::SaveShot(*fade, prefix + "upgrade-fade.png");
    // The upgrade was paid and saved.
    const nlohmann::json workshop = Stored("Workshop");
    ASSERT_TRUE(workshop.is_object());
    EXPECT_EQ(workshop.value("level", -1), 1);
  }
}

}  // namespace
