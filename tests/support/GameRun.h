#pragma once
// Tests that run a program of the project in a folder of their own: the game's binary on a save
// the test prepares, with a script from tests/window/scripts, or another tool such as
// spanner-sim. The folder holds the save, the program's output and the script's shots, and is
// removed when the test ends.
//
//   class MyWindow : public test::GameRun {};
//   TEST_F(MyWindow, BuysACar) {
//     ASSERT_EQ(RunScript("market-buy-sell.txt", "--seed 3"), 0) << Output();
//     EXPECT_EQ(Stored("Warehouse")["money"], 1234);
//     Keep("after.png", "market-after.png");
//   }
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <stb_image.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/storage/SqliteStore.h"
#include "support/WindowPixels.h"

namespace test {

class GameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("spanner-") + info->test_suite_name() + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '-';
    dir_ = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Empties the folder for another run in the same test.
  void Fresh() const {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }

  // Runs a command line in the test's folder (relative files land there), its output kept for
  // Output(); returns its exit code.
  int RunCommand(const std::string& command) const {
    const std::string line = "cd \"" + dir_.string() + "\" && " + command + " > \"" +
                             (dir_ / "out.txt").string() + "\" 2>&1";
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
#ifdef SPANNER_GAME_BINARY
  // The game on the test's save, without sound.
  int Run(const std::string& args) const {
    return RunCommand(std::string("SDL_AUDIODRIVER=dummy \"") + SPANNER_GAME_BINARY +
                      "\" --data-dir \"" + dir_.string() + "\" " + args);
  }
  // The game playing a committed script of tests/window/scripts.
  int RunScript(const std::string& script, const std::string& args = "") const {
    const std::filesystem::path source =
        std::filesystem::path(SPANNER_SOURCE_DIR) / "tests/window/scripts" / script;
    return Run("--script \"" + source.string() + "\" " + args);
  }
#endif
  std::string Output() const {
    std::ifstream in(dir_ / "out.txt");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  // A record of the test's save as stored, or none.
  std::optional<std::string> StoredText(const std::string& key) const {
    auto store = engine::SqliteStore::Open(dir_ / "save.db");
    if (!store || !store->Ok()) return std::nullopt;
    return store->Get(key);
  }
  // The same read as JSON; null when it is missing or not JSON.
  nlohmann::json Stored(const std::string& key) const {
    const std::optional<std::string> text = StoredText(key);
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  }

  // A PNG the program wrote, or none.
  static std::optional<engine::Picture> LoadPng(const std::filesystem::path& file) {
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
  // Keeps a shot of the test's folder for a person to look at (as `name`), and checks it shows a
  // drawn scene.
  void Keep(const std::string& file, const std::string& name) const {
    const std::optional<engine::Picture> picture = LoadPng(dir_ / file);
    ASSERT_TRUE(picture) << file << "\n" << Output();
    EXPECT_GT(CountColours(*picture), 200) << file;
    SaveShot(*picture, name);
  }

  std::filesystem::path dir_;
};

}  // namespace test
