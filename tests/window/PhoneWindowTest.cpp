// The game's binary in a window the size of a phone held sideways (844 x 390), played by
// tests/window/scripts/phone-rooms.txt through every room by the names of their buttons, in
// English and Russian: each tap must find its button on the screen (a button under another or
// off the screen fails the script), and the saved game shows what the round did.
#include <string>

#include "PreparedSave.h"
#include "engine/storage/SqliteStore.h"
#include "rules/cars/CarTemplates.h"
#include "rules/facade/GameData.h"
#include "support/GameRun.h"

namespace {

class PhoneWindow : public test::GameRun {};

TEST_F(PhoneWindow, AScriptReachesEveryRoomAndEndsTheDayAt844x390) {
  for (const char* language : {"English", "Russian"}) {
    SCOPED_TRACE(language);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // A player with every room open, the story done, on the fifth day's morning, a worn car in
    // the workshop; video offers off, so the day's end does not wait on one.
    test::PrepareSave(dir_, [] {
      CarDataPtr car = CarTemplates::GetItem("larkspurFactory")->CreateCarData();
      GameData::TryPurchaseCar(car, Money::Cash(0));
    });
    {
      auto store = engine::SqliteStore::Open(dir_ / "save.db");
      ASSERT_TRUE(store && store->Ok());
      store->Set("Experience", R"({"level":6,"exp":2200,"unlockedCarTemplates":)"
                               R"(["minnowFactory","larkspurFactory"],"repairedCars":[]})");
      store->Set("Missions", R"({"missionIndex":12,"active":false,"money":0,"parts":[]})");
      store->Set("Progress", R"({"day":4,"time":120,"stats":[]})");
      auto settings = nlohmann::json::parse(store->Get("Settings").value_or("{}"), nullptr, false);
      if (!settings.is_object()) settings = nlohmann::json::object();
      settings["videos"] = false;
      store->Set("Settings", settings.dump());
      ASSERT_TRUE(store->Flush());
    }
    ASSERT_EQ(RunScript("phone-rooms.txt",
                        std::string("--window 844x390 --seed 5 --language ") + language),
              0)
        << Output();
    EXPECT_EQ(Output().find("nothing called"), std::string::npos) << Output();
    EXPECT_EQ(Stored("Settings")["quickBolts"], true) << "the quick bolts switch was reached";
    EXPECT_EQ(Stored("Progress")["day"], 5) << "the day ended from the workshop's button";
    for (const char* shot :
         {"phone-workshop.png", "phone-settings.png", "phone-paintshop.png", "phone-map.png",
          "phone-garage.png", "phone-museum.png", "phone-warehouse.png", "phone-day-end.png"})
      Keep(shot, std::string(language) + "-" + shot);
  }
}

}  // namespace
