// The orders in the real game window, played by the committed script
// tests/window/scripts/orders-first-mission.txt: a new game from the title to the payment of
// its first mission, the guide's pointers and hints on the way, and the saved records checked
// afterwards. The shots are kept for a person to look at (SPANNER_SHOT_DIR).
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/storage/SqliteStore.h"
#include "support/WindowPixels.h"

namespace {

namespace fs = std::filesystem;

class OrdersWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           (std::string("spanner-orders-") + info->name() + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  int Run(const std::string& script, const std::string& args) {
    const fs::path source = fs::path(SPANNER_SOURCE_DIR) / "tests/window/scripts" / script;
    const std::string command = std::string("SDL_AUDIODRIVER=dummy \"") + SPANNER_GAME_BINARY +
                                "\" --data-dir \"" + dir_.string() + "\" --script \"" +
                                source.string() + "\" " + args + " > \"" +
                                (dir_ / "out.txt").string() + "\" 2>&1";
    // Relative shot files of the script land in the test's folder.
    const fs::path before = fs::current_path();
    fs::current_path(dir_);
    const int status = std::system(command.c_str());
    fs::current_path(before);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Output() const {
    std::ifstream in(dir_ / "out.txt");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  nlohmann::json Stored(const std::string& key) const {
    auto store = engine::SqliteStore::Open(dir_ / "save.db");
    if (!store || !store->Ok()) return {};
    const std::optional<std::string> text = store->Get(key);
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  }
  void Keep(const std::string& file, const std::string& name) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load((dir_ / file).string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr) << file << "\n" << Output();
    engine::Picture picture;
    picture.width = w;
    picture.height = h;
    picture.pixels.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    EXPECT_GT(test::CountColours(picture), 200) << file;
    test::SaveShot(picture, name);
  }

  fs::path dir_;
};

TEST_F(OrdersWindow, TheFirstMissionOfANewGameFromTheTitleToItsPayment) {
  ASSERT_EQ(Run("orders-first-mission.txt", "--window 1280x720 --language English"), 0) << Output();
  EXPECT_EQ(Output().find("nothing called"), std::string::npos) << Output();
  for (const char* shot : {"welcome", "pointer-orders", "mission", "pointer-repair", "hint-bolts",
                           "hint-card", "complete", "levelup", "hint-day-end", "after"})
    Keep(std::string(shot) + ".png", std::string("orders-first-mission-") + shot + ".png");

  // The mission is done and the next one is current; none is in progress.
  const nlohmann::json missions = Stored("Missions");
  ASSERT_TRUE(missions.is_object()) << Output();
  EXPECT_EQ(missions.value("missionIndex", -1), 1);
  EXPECT_FALSE(missions.value("active", true));
  // Its experience, the level it brought and the restored minnow counted.
  const nlohmann::json experience = Stored("Experience");
  EXPECT_EQ(experience.value("exp", -1), 100);
  EXPECT_EQ(experience.value("level", -1), 1);
  ASSERT_EQ(experience["repairedCars"].size(), 1u) << experience.dump();
  EXPECT_EQ(experience["repairedCars"][0].value("carId", ""), "minnow");
  EXPECT_EQ(experience["repairedCars"][0].value("count", 0), 1);
  // The client took the car; the warehouse keeps no part of it; the cash is the start, less the
  // battery's repair, plus the fee of 600 and the level's reward of 500.
  const nlohmann::json warehouse = Stored("Warehouse");
  EXPECT_EQ(warehouse["car"].value("id", ""), "") << warehouse["car"].dump();
  for (const auto& entry : warehouse["carParts"])
    EXPECT_TRUE(entry["parts"].empty()) << entry.dump();
  const int32_t cash = warehouse.value("money", -1);
  EXPECT_GT(cash, 5000 + 600 + 500 - 200) << warehouse.dump();
  EXPECT_LT(cash, 5000 + 600 + 500);
  EXPECT_EQ(warehouse.value("premium", -1), 105);
  // The guide recorded what it showed.
  const nlohmann::json tutorial = Stored("Tutorial");
  EXPECT_EQ(tutorial["tutorialSteps"].size(), 9u) << tutorial.dump();
}

}  // namespace
