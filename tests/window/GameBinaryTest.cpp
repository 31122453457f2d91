// The game itself in a real window: it starts on a fresh data folder, draws, takes scripted
// input, writes screenshots and leaves its save behind.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/SqliteStore.h"
#include "support/GameRun.h"
#include "support/TutorialSeen.h"
#include "support/WindowPixels.h"

namespace {

namespace fs = std::filesystem;

class GameBinary : public test::GameRun {};

TEST_F(GameBinary, StartsOnAFreshSaveDrawsAndKeepsTheWarehouse) {
  const fs::path shot = dir_ / "shot.png";
  ASSERT_EQ(Run("--frames 120 --screenshot \"" + shot.string() + "\""), 0) << Output();
  auto picture = LoadPng(shot);
  ASSERT_TRUE(picture) << Output();
  test::SaveShot(*picture, "game-title.png");
  EXPECT_EQ(picture->width, 1280);
  EXPECT_EQ(picture->height, 720);
  // A drawn scene has many colours; a blank or cleared window has one or two.
  EXPECT_GT(test::CountColours(*picture), 200);
  // The game's name is there: letters in the theme's accent at the top left.
  EXPECT_GT(test::CountNear(*picture, {40, 40, 700, 80}, {250, 168, 38}, 40), 2000);

  const auto warehouse = StoredText("Warehouse");
  ASSERT_TRUE(warehouse);
  EXPECT_NE(warehouse->find("\"money\""), std::string::npos) << *warehouse;
}

TEST_F(GameBinary, TheTitlesLanguageButtonAsksAndThenChangesTheLanguage) {
  // The title's language button opens the settings on their language page; choosing Russian
  // asks first, and yes changes the language. The first press is a click where the button is
  // (the lower-left menu), the rest tap the elements by name.
  std::ofstream(dir_ / "click.txt") << "# press the language button\nf20 click 250 620\n"
                                       "f30 tap SettingsScreen/Panel/Page1/Languages/"
                                       "LanguageRussian\nf40 tap ConfirmScreen/Panel/Yes\n";
  const fs::path shot = dir_ / "after.png";
  ASSERT_EQ(Run("--language English --frames 70 --script \"" + (dir_ / "click.txt").string() +
                "\" --screenshot \"" + shot.string() + "\""),
            0)
      << Output();
  const auto settings = StoredText("Settings");
  ASSERT_TRUE(settings);
  // Russian is 30 in the platform's numbering; English is 10.
  EXPECT_NE(settings->find("\"language\":30"), std::string::npos) << *settings;
  auto picture = LoadPng(shot);
  ASSERT_TRUE(picture);
  test::SaveShot(*picture, "game-after-click.png");
}

TEST_F(GameBinary, TheSettingsSwitchTurnsVideoOffersOffForGood) {
  {
    // A player past the tutorial, so its welcome does not stand over the settings button.
    auto store = engine::SqliteStore::Open(dir_ / "save.db");
    ASSERT_TRUE(store->Ok());
    engine::Assets assets(std::string(SPANNER_SOURCE_DIR) + "/assets");
    store->Set("Tutorial", test::TutorialSeenRecord(assets));
    ASSERT_TRUE(store->Flush());
  }
  // Start, the gear at the top right, then the "Offer videos" switch of the sound page; each
  // step waits for the one before it, however slow the frames.
  std::ofstream(dir_ / "videos.txt")
      << "wait 1\ntap TitleCanvas/Menu/StartButton\nwait 1\n"
         "tap Hud/Safe/Bar/SettingsButton\nwait 1\n"
         "tap SettingsScreen/Panel/Page0/Videos/Track\nwait 1\nquit\n";
  const fs::path shot = dir_ / "videos.png";
  ASSERT_EQ(Run("--language English --script \"" + (dir_ / "videos.txt").string() +
                "\" --screenshot \"" + shot.string() + "\""),
            0)
      << Output();
  const auto settings = StoredText("Settings");
  ASSERT_TRUE(settings);
  EXPECT_NE(settings->find("\"videos\":false"), std::string::npos) << *settings;
  auto picture = LoadPng(shot);
  ASSERT_TRUE(picture);
  test::SaveShot(*picture, "game-settings-videos-off.png");
  // The switch's track is grey now, not the green of the two above it.
  EXPECT_LT(test::CountNear(*picture, {890, 395, 120, 50}, {87, 184, 92}, 30), 50);
  EXPECT_GT(test::CountNear(*picture, {890, 312, 120, 50}, {87, 184, 92}, 30), 1000);
}

TEST_F(GameBinary, RefusesBadArgumentsWithUsage) {
  const std::string folder = "--script \"" + dir_.string() + "\"";
  for (const std::string& args :
       {std::string("--frames zero"), std::string("--window 10x10"),
        std::string("--language Klingon"), std::string("--bogus"), std::string("--remote-log"),
        folder, std::string("--script /dev/zero")}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(Run(args), 2);
    EXPECT_NE(Output().find("spanner-street:"), std::string::npos) << Output();
  }
  EXPECT_NE(Output().find("/dev/zero: not a file"), std::string::npos) << Output();
}

TEST_F(GameBinary, ASaveHeldByAnotherCopyIsToldInTheWindowAndNoCareerStarts) {
  auto other = engine::SqliteStore::Open(dir_ / "save.db");  // "another copy" holds it
  ASSERT_TRUE(other->Ok());
  const fs::path shot = dir_ / "in-use.png";
  EXPECT_EQ(Run("--frames 10 --mute --screenshot \"" + shot.string() + "\""), 1) << Output();
  EXPECT_NE(Output().find("another copy of the game is running"), std::string::npos) << Output();
  auto picture = LoadPng(shot);
  ASSERT_TRUE(picture) << Output();
  test::SaveShot(*picture, "game-save-in-use.png");
  // The message panel with its accent-coloured button, over the plain background.
  EXPECT_GT(test::CountNear(*picture, {480, 492, 320, 76}, {250, 168, 38}, 40), 10000);
  EXPECT_GT(test::CountColours(*picture), 20);
  EXPECT_EQ(other->Get("Warehouse"), std::nullopt) << "no career was started";
}

TEST_F(GameBinary, AnOversizedWindowIsCappedAndTheLastDayIsShownWithoutWrapping) {
  {
    auto store = engine::SqliteStore::Open(dir_ / "save.db");
    ASSERT_TRUE(store->Ok());
    store->Set("Progress", R"({"day":2147483647,"time":0,"stats":[]})");
    ASSERT_TRUE(store->Flush());
  }
  const fs::path shot = dir_ / "big.png";
  ASSERT_EQ(Run("--window 16384x16384 --frames 3 --mute --screenshot \"" + shot.string() + "\""), 0)
      << Output();
  auto picture = LoadPng(shot);
  ASSERT_TRUE(picture) << Output();
  EXPECT_LE(picture->width, 3840);
  EXPECT_LE(picture->height, 2160);
  EXPECT_NE(Output().find("more than this display and GL allow"), std::string::npos) << Output();
  EXPECT_NE(Output().find("day 2147483647 is outside"), std::string::npos) << Output();
}

}  // namespace

namespace {

int Count(const std::string& text, const std::string& piece) {
  int n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++n;
  return n;
}

// Our one line about sound, and none of the sound library's own: the probe of a machine
// without a sound card stays quiet.
TEST_F(GameBinary, TheSoundProbeSaysAtMostOurOneLine) {
  const std::string command = std::string("SDL_AUDIODRIVER=alsa \"") + SPANNER_GAME_BINARY +
                              "\" --data-dir \"" + dir_.string() + "\" --frames 5 > \"" +
                              (dir_ / "out.txt").string() + "\" 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << Output();
  EXPECT_EQ(Count(Output(), "ALSA lib"), 0) << Output();
  EXPECT_LE(Count(Output(), "running without sound"), 1) << Output();
}

// A save that is not a database: the game starts a new one, keeps the old file beside it and
// tells the player (in a dialog, and in the log).
TEST_F(GameBinary, ADamagedSaveIsKeptAndTold) {
  std::ofstream(dir_ / "save.db") << "not a database at all";
  const fs::path shot = dir_ / "shot.png";
  ASSERT_EQ(Run("--frames 30 --screenshot \"" + shot.string() + "\""), 0) << Output();
  EXPECT_TRUE(fs::exists(dir_ / "save.db.corrupt-1"));
  EXPECT_EQ(Count(Output(), "told the player that the damaged save was kept as save.db.corrupt-1"),
            1)
      << Output();
  auto picture = LoadPng(shot);
  ASSERT_TRUE(picture);
  test::SaveShot(*picture, "game-damaged-save.png");
  // Started afresh: the new save holds the warehouse.
  EXPECT_TRUE(StoredText("Warehouse"));
}

}  // namespace
