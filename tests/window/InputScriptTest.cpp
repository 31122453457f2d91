// The replay script's text format and the desktop device's language names (plain logic that
// lives with the window code).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/DesktopDevice.h"
#include "engine/sdl/InputScript.h"
#include "support/TempDir.h"

namespace {

using Kind = engine::ScriptEvent::Kind;

// The script text has nine good lines, numbered 3 to 11, followed by ten bad ones. A bad line adds
// a message to the errors and no event, and parsing goes on after it, so one mistake does not lose
// the rest of a script.
TEST(InputScript, ReadsEveryKindOfLineAndSkipsBadOnes) {
  const char* text =
      "# a comment\n"
      "\n"
      "0.5 down 10 20\n"
      "f3 move 11.5 21\n"
      "0.75 up 12 22   # trailing comment\n"
      "f10 click 100 200\n"
      "1 finger 2 down 5 6\n"
      "1.25 wheel -2\n"
      "2 key escape\n"
      "3 quit\n"
      "f40 tap Hud/Safe/Bar/SettingsButton\n"
      "bad down 1 2\n"
      "-1 down 1 2\n"
      "4 down 1\n"
      "4 finger 11 down 1 2\n"
      "4 key space\n"
      "4 jump\n"
      "4 up 1 2 extra\n"
      "4 tap\n"
      "f2147483647 click 1 1\n"
      "1e300 quit\n";
  std::vector<std::string> errors;
  auto script = engine::InputScript::Parse(text, &errors, "demo.txt");
  const auto& e = script.Events();
  ASSERT_EQ(e.size(), 10u);
  EXPECT_EQ(errors.size(), 10u);
  // Line numbers in messages count from 1 and include comments and blank lines, so the first bad
  // line is 12 and not 10. The name given to Parse stands in front.
  EXPECT_NE(errors.front().find("demo.txt:12:"), std::string::npos) << errors.front();

  EXPECT_EQ(e[0].kind, Kind::Down);
  EXPECT_DOUBLE_EQ(e[0].seconds, 0.5);
  EXPECT_EQ(e[0].position, glm::vec2(10, 20));
  // A time written with an f is a frame number and lands in frame; a plain number lands in
  // seconds.
  EXPECT_EQ(e[1].frame, 3);
  EXPECT_EQ(e[1].kind, Kind::Move);
  EXPECT_EQ(e[2].kind, Kind::Up);
  // A click is a press and, a frame later, a release at the same place.
  EXPECT_EQ(e[3].kind, Kind::Down);
  EXPECT_EQ(e[4].kind, Kind::Up);
  EXPECT_EQ(e[3].frame, 10);
  EXPECT_EQ(e[4].frame, 11);
  EXPECT_EQ(e[4].position, glm::vec2(100, 200));
  EXPECT_EQ(e[5].pointer, 2);
  EXPECT_EQ(e[6].kind, Kind::Wheel);
  EXPECT_FLOAT_EQ(e[6].wheel, -2.0f);
  EXPECT_EQ(e[7].key, "escape");
  EXPECT_EQ(e[8].kind, Kind::Quit);
  EXPECT_EQ(e[9].kind, Kind::Tap);
  EXPECT_EQ(e[9].target, "Hud/Safe/Bar/SettingsButton");
}

// Load reports in two ways: error says why the whole file was refused, while errors collects the
// bad lines of a file that was still loaded.
TEST(InputScript, OnlyAReadableFileOfBoundedSizeIsLoaded) {
  test::TempDir dir;
  std::ofstream(dir / "ok.txt") << "f1 click 5 5\nnonsense\n";
  // One byte over the limit. The content is a single long comment, which would parse without
  // errors, so only the size can be the reason for refusing it.
  std::ofstream(dir / "big.txt") << std::string(engine::InputScript::kMaxBytes + 1, '#');
  std::string error;
  std::vector<std::string> errors;
  auto ok = engine::InputScript::Load(dir / "ok.txt", &error, &errors);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->Events().size(), 2u);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find((dir / "ok.txt").string() + ":2:"), std::string::npos) << errors[0];

  struct Case {
    std::filesystem::path file;
    const char* why;
  } cases[] = {{dir.Path(), "not a file"},
               {dir / "missing.txt", "no such file"},
               {"/dev/zero", "not a file"},
               {dir / "big.txt", "longer than"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    // Cleared for each case, so a message left by the case before cannot satisfy the checks below.
    error.clear();
    EXPECT_FALSE(engine::InputScript::Load(c.file, &error));
    EXPECT_NE(error.find(c.file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

// Due hands over events strictly in script order and stops at the first that is not yet due, even
// if a later one is.
TEST(InputScript, HandsOutEventsOnceWhenTheirFrameOrTimeHasCome) {
  auto script = engine::InputScript::Parse("f2 down 1 1\n0.5 up 1 1\nf4 wheel 1\n");
  std::vector<Kind> seen;
  auto take = [&](int frame, double seconds) {
    script.Due(frame, seconds, [&](const engine::ScriptEvent& e) { seen.push_back(e.kind); });
  };
  take(0, 0.0);
  EXPECT_TRUE(seen.empty());
  take(2, 0.1);
  EXPECT_EQ(seen, std::vector<Kind>{Kind::Down});
  // Events are in order: the wheel at frame 4 waits behind the release at 0.5 s.
  take(5, 0.4);
  EXPECT_EQ(seen.size(), 1u);
  // At 0.6 s the release is due, and the wheel behind it follows in the same call, since frame 6
  // is past its frame 4.
  take(6, 0.6);
  EXPECT_EQ(seen, (std::vector<Kind>{Kind::Down, Kind::Up, Kind::Wheel}));
  EXPECT_TRUE(script.Finished());
  take(7, 1.0);
  EXPECT_EQ(seen.size(), 3u);
}

TEST(InputScript, ReadsStepsByNameWithTheWaitsBetweenThem) {
  const char* text =
      "tap StartButton\n"
      "wait 1.5\n"
      "wait 0.5\n"
      "drag PartCard0 CarArea   # onto the car\n"
      "tap \"Whole car\"\n"
      "shot out/after.png\n"
      "2.5 tap Ok\n"
      "quit\n"
      "tap\n"
      "drag OnlyOne\n"
      "wait soon\n"
      "tap \"unclosed\n";
  std::vector<std::string> errors;
  auto script = engine::InputScript::Parse(text, &errors);
  const auto& e = script.Events();
  // Six of the eight good lines become events; the two waits only lengthen the delay of the step
  // after them. The last four lines lack a name, a second name, a number and a closing quote.
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(errors.size(), 4u);
  EXPECT_EQ(e[0].kind, Kind::Tap);
  EXPECT_EQ(e[0].target, "StartButton");
  EXPECT_DOUBLE_EQ(e[0].delay, 0.0);
  // Waits add up before the next step.
  EXPECT_EQ(e[1].kind, Kind::Drag);
  EXPECT_EQ(e[1].target, "PartCard0");
  EXPECT_EQ(e[1].target2, "CarArea");
  // 1.5 + 0.5 seconds. The drag uses the sum up, so later steps start again from a delay of 0.
  EXPECT_DOUBLE_EQ(e[1].delay, 2.0);
  EXPECT_EQ(e[2].target, "Whole car") << "a name in quotes keeps its spaces";
  EXPECT_EQ(e[3].kind, Kind::Shot);
  EXPECT_EQ(e[3].target, "out/after.png");
  // A step with a time is an event at that time, not a step.
  EXPECT_EQ(e[4].kind, Kind::Tap);
  EXPECT_DOUBLE_EQ(e[4].seconds, 2.5);
  // A negative delay marks an event that has its own time, which tells it apart from a step with
  // no wait, whose delay is 0.
  EXPECT_LT(e[4].delay, 0.0);
  EXPECT_EQ(e[5].kind, Kind::Quit);
  EXPECT_DOUBLE_EQ(e[5].delay, 0.0);
}

// Case does not matter, and a region may be part of the code, as in pt-BR. The country decides
// only between the two Chinese names here, and an unknown or empty code falls back to English.
TEST(DesktopDevice, NamesLanguagesByTheirCodes) {
  const struct {
    const char* code;
    const char* country;
    const char* name;
  } cases[] = {
      {"ru", "", "Russian"},
      {"en", "GB", "English"},
      {"DE", "", "German"},
      {"pt-BR", "", "Portuguese"},
      {"nb", "NO", "Norwegian"},
      {"zh", "CN", "ChineseSimplified"},
      {"zh", "TW", "ChineseTraditional"},
      {"tlh", "", "English"},
      {"", "", "English"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::DesktopDevice::LanguageNameOf(c.code, c.country), c.name) << c.code;
}

}  // namespace
