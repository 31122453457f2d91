// The warehouse browser in the real game window, played by tests/window/scripts/warehouse.txt:
// stored parts of two models and of a model no longer shipped, one sold for scrap, the slots
// enlarged, in English and German at 16:9 and 4:3, and the saved warehouse checked afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RoomScript.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"

namespace {

class WarehouseWindow : public test::RoomScript {
 protected:
  // Parts of the starting model (one its model no longer has), of another model and of one no
  // longer shipped.
  static void GameWithParts() {
    Warehouse& w = GameData::warehouse();
    w.SetCash(3000);
    const std::pair<const char*, float> minnow[] = {{"hood", 0.1f},    {"doorFL", 0.5f},
                                                    {"battery", 0.9f}, {"wheelFL", 0.3f},
                                                    {"oldSpoiler", 1}, {"grille", 0}};
    for (const auto& [id, damage] : minnow)
      w.AddPart("minnow", std::make_shared<CarPartData>(id, damage));
    w.AddPart("larkspur", std::make_shared<CarPartData>("hood", 0.2f));
    w.AddPart("roadster", std::make_shared<CarPartData>("hood", 0.0f));
  }
  static std::vector<std::string> Ids(const nlohmann::json& warehouse, const std::string& carId) {
    std::vector<std::string> ids;
    for (const nlohmann::json& entry : warehouse["carParts"])
      if (entry.value("carId", "") == carId)
        for (const nlohmann::json& p : entry["parts"])
          ids.push_back(p.value("id", ""));
    return ids;
  }
};

TEST_F(WarehouseWindow, AScriptSellsAPartAndEnlargesTheWarehouseInEveryLanguageAndSize) {
  const Shots shots{
      "warehouse", "store-", {"open", "sell", "sold", "next", "old", "upgraded", "back"}};
  const std::vector<Case> cases = {{"English", "1280x720"},
                                   {"German", "1280x720"},
                                   {"English", "1024x768"},
                                   {"German", "1024x768"}};
  PlayEveryCase(cases, "warehouse.txt", GameWithParts, shots, [this] {
    // The hood went for scrap, the rest is kept, the old model's part as well; the warehouse is
    // one level larger.
    const nlohmann::json stored = Stored("Warehouse");
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(Ids(stored, "minnow"),
              (std::vector<std::string>{"doorFL", "battery", "wheelFL", "oldSpoiler", "grille"}));
    EXPECT_EQ(Ids(stored, "roadster"), std::vector<std::string>{"hood"});
    EXPECT_EQ(stored.value("level", -1), 1);
    EXPECT_LT(stored.value("money", -1), 3000);
  });
}

}  // namespace
