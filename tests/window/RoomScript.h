#pragma once
// A room's committed script played by the game's binary on a save the test prepares, once in
// every language and window size it is checked in:
//
//   class PaintshopWindow : public test::RoomScript {};
//   TEST_F(PaintshopWindow, Repaints) {
//     PlayEveryCase({{"English", "1280x720"}, {"German", "1024x768"}}, "paintshop.txt",
//                   [] { /* GameData operations for the save */ },
//                   {"paintshop", "paint-", {"open", "spray"}},
//                   [&] { EXPECT_EQ(Stored("Paintshop").value("level", -1), 2); });
//   }
//
// Each case runs in an empty folder; its shots are kept as paintshop-German-1024x768-open.png.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PreparedSave.h"
#include "support/GameRun.h"

namespace test {

class RoomScript : public GameRun {
 protected:
  struct Case {
    const char* language;
    const char* size;  // the window, "1280x720"
  };
  // The shots a script writes ("<from><name>.png") and the name each is kept under
  // ("<room>-<language>-<size>-<name>.png").
  struct Shots {
    std::string room;
    std::string from;
    std::vector<const char*> names;
  };

  // For every case, in a fresh folder: `prepare` makes the save (through PrepareSave), the
  // game plays `script` at the case's size in its language and finds everything the script
  // taps, the shots are kept, and `check` reads what the game saved. A fatal failure ends the
  // run at that case.
  void PlayEveryCase(const std::vector<Case>& cases, const std::string& script,
                     const std::function<void()>& prepare, const Shots& shots,
                     const std::function<void()>& check) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.language) + " " + c.size);
      Fresh();
      ASSERT_NO_FATAL_FAILURE(PrepareSave(dir_, prepare));
      ASSERT_EQ(RunScript(script, std::string("--window ") + c.size + " --language " + c.language),
                0)
          << Output();
      EXPECT_EQ(Output().find("nothing called"), std::string::npos) << Output();
      const std::string prefix = shots.room + "-" + c.language + "-" + c.size + "-";
      for (const char* name : shots.names)
        Keep(shots.from + name + ".png", prefix + name + ".png");
      ASSERT_NO_FATAL_FAILURE(check());
    }
  }

  // A statistic of the day in the saved "Progress" (0 when it has none).
  static int32_t Stat(const nlohmann::json& progress, int type) {
    for (const auto& s : progress.at("stats"))
      if (s.at("type").get<int>() == type) return s.at("value").get<int32_t>();
    return 0;
  }
};

}  // namespace test
