#pragma once
// The real game binary in a window, for the rooms the workshop leads to: a save prepared
// through GameData (a car in the workshop, parts in the warehouse, levels taken, money), a
// committed script played against it, the screenshots kept for a person to look at and the
// saved records read back.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/storage/SqliteStore.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/facade/GameData.h"
#include "support/WindowPixels.h"

namespace test {

class RoomWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("spanner-room-") + info->name() + "-" + std::to_string(::getpid()));
    Fresh();
  }
  void TearDown() override {
    if (!std::getenv("SPANNER_KEEP_ROOM_DIR")) std::filesystem::remove_all(dir_);
  }
  void Fresh() {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }

  // Writes a save: a new game, then `prepare` with the game's models on it.
  void Prepare(const std::function<void()>& prepare) {
    auto store = engine::SqliteStore::Open(dir_ / "save.db");
    ASSERT_TRUE(store && store->Ok());
    engine::Assets assets(std::string(SPANNER_SOURCE_DIR) + "/assets");
    engine::Random random(3);
    engine::Platform platform{store.get(), &assets, nullptr, nullptr, &random};
    GameData::Init(platform);
    prepare();
    GameData::Reset();
    CarTemplates::Reset();
    MaterialManager::Reset();
    store->Flush();
  }

  // Plays a committed script of tests/window/scripts; the exit status of the game.
  int Run(const std::string& script, const std::string& args) {
    const std::filesystem::path source =
        std::filesystem::path(SPANNER_SOURCE_DIR) / "tests/window/scripts" / script;
    const std::string command = std::string("SDL_AUDIODRIVER=dummy \"") + SPANNER_GAME_BINARY +
                                "\" --data-dir \"" + dir_.string() + "\" --script \"" +
                                source.string() + "\" " + args + " > \"" +
                                (dir_ / "out.txt").string() + "\" 2>&1";
    // Relative shot files of the script land in the test's folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    const int status = std::system(command.c_str());
    std::filesystem::current_path(before);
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
  std::optional<engine::Picture> Load(const std::string& file) const {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load((dir_ / file).string().c_str(), &w, &h, &n, 4);
    if (!data) return std::nullopt;
    engine::Picture p;
    p.width = w;
    p.height = h;
    p.pixels.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return p;
  }
  // Keeps a shot of the script for a person to look at, and checks it is a drawn scene.
  std::optional<engine::Picture> Keep(const std::string& file, const std::string& name) {
    auto picture = Load(file);
    EXPECT_TRUE(picture) << file << "\n" << Output();
    if (!picture) return std::nullopt;
    EXPECT_GT(test::CountColours(*picture), 200) << file;
    test::SaveShot(*picture, name);
    return picture;
  }

  std::filesystem::path dir_;
};

}  // namespace test
