// The workshop in the real game window, played by the committed scripts under
// tests/window/scripts/: a new game whose workshop holds a worn car, a part taken off bolt by
// bolt and put back, and the saved records checked afterwards.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/storage/SqliteStore.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/facade/GameData.h"
#include "support/WindowPixels.h"

namespace {

namespace fs = std::filesystem;

class WorkshopWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           (std::string("spanner-workshop-") + info->name() + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A new game, as the first order will bring it: a worn car of the starting variant in the
  // workshop, every part of it at `damage`; `stored` parts of it lie in the warehouse at their
  // own damage; `levels` level-ups already taken.
  void NewGameWithCar(float damage, const std::map<std::string, float>& stored = {},
                      int levels = 0) {
    auto store = engine::SqliteStore::Open(dir_ / "save.db");
    ASSERT_TRUE(store && store->Ok());
    engine::Assets assets(std::string(SPANNER_SOURCE_DIR) + "/assets");
    engine::Random random(3);
    engine::Platform platform{store.get(), &assets, nullptr, nullptr, &random};
    GameData::Init(platform);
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
    GameData::Reset();
    CarTemplates::Reset();
    MaterialManager::Reset();
    store->Flush();
  }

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
  std::optional<nlohmann::json> Stored(const std::string& key) const {
    auto store = engine::SqliteStore::Open(dir_ / "save.db");
    if (!store || !store->Ok()) return std::nullopt;
    auto text = store->Get(key);
    if (!text || !nlohmann::json::accept(*text)) return std::nullopt;
    return nlohmann::json::parse(*text);
  }
  std::optional<engine::Picture> Load(const fs::path& file) const {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    if (!data) return std::nullopt;
    engine::Picture p;
    p.width = w;
    p.height = h;
    p.pixels.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return p;
  }
  // Keeps a shot of the script for a person to look at, and checks it is a drawn scene.
  void Keep(const std::string& file, const std::string& name) {
    auto picture = Load(dir_ / file);
    ASSERT_TRUE(picture) << file << "\n" << Output();
    EXPECT_GT(test::CountColours(*picture), 200) << file;
    test::SaveShot(*picture, name);
  }

  static bool HasPart(const nlohmann::json& parts, const std::string& id) {
    for (const auto& p : parts)
      if (p.value("id", "") == id) return true;
    return false;
  }

  fs::path dir_;
};

TEST_F(WorkshopWindow, AScriptTakesTheHoodOffAndPutsItBack) {
  NewGameWithCar(0.3f);
  ASSERT_EQ(Run("workshop-hood.txt", "--window 1280x720"), 0) << Output();
  Keep("hood-off.png", "workshop-script-hood-off.png");
  Keep("hood-on.png", "workshop-script-hood-on.png");
  const std::string out = Output();
  EXPECT_EQ(out.find("nothing called"), std::string::npos) << out;

  // The saved game: the hood is back on the car, the warehouse holds none of the car's parts,
  // and no money moved.
  auto warehouse = Stored("Warehouse");
  ASSERT_TRUE(warehouse);
  const nlohmann::json& car = (*warehouse)["car"];
  EXPECT_EQ(car.value("id", ""), "minnow");
  EXPECT_TRUE(HasPart(car["parts"], "hood")) << car["parts"].dump();
  for (const auto& entry : (*warehouse)["carParts"])
    EXPECT_TRUE(entry["parts"].empty()) << entry.dump();
  EXPECT_EQ(warehouse->value("money", -1), 5000);
}

TEST_F(WorkshopWindow, TheWorkshopsScreensInEveryLanguage) {
  for (const char* language : {"English", "Russian", "German"}) {
    SCOPED_TRACE(language);
    const std::string prefix = std::string("workshop-") + language + "-";
    // A new game: no car yet.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_EQ(Run("workshop-empty.txt", std::string("--window 1280x720 --language ") + language), 0)
        << Output();
    Keep("empty.png", prefix + "empty.png");
    Keep("orders.png", prefix + "orders.png");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    NewGameWithCar(0.35f,
                   {{"mirrorL", 0.95f},
                    {"mirrorR", 0.3f},
                    {"plateF", 0.1f},
                    {"plateR", 0.6f},
                    {"grille", 0.5f},
                    {"headlightL", 0.0f},
                    {"taillightL", 0.85f},
                    {"windshield", 0.2f}},
                   2);
    ASSERT_EQ(Run("workshop-shots.txt", std::string("--window 1280x720 --language ") + language), 0)
        << Output();
    EXPECT_EQ(Output().find("nothing called"), std::string::npos) << Output();
    for (const char* shot : {"whole-car", "locked", "part-group", "part-status", "bolts",
                             "upgrade-ask", "upgrade-after", "upgrade-done"})
      Keep(std::string(shot) + ".png", prefix + shot + ".png");
    // The fade may be all but black; it is kept, not judged by its colours.
    if (auto fade = Load(dir_ / "upgrade-fade.png"))
      test::SaveShot(*fade, prefix + "upgrade-fade.png");
    // The upgrade was paid and saved.
    auto workshop = Stored("Workshop");
    ASSERT_TRUE(workshop);
    EXPECT_EQ(workshop->value("level", -1), 1);
  }
}

}  // namespace
