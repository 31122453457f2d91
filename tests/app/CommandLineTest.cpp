// The game's command line: what each option sets, and the clear error a bad one gets.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// error may be left out by tests that expect success; it defaults to null and goes straight
// through to CommandLine::Parse.
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string* error = nullptr) {
  return CommandLine::Parse(args, error);
}

TEST(CommandLineTest, OptionsSetWhatTheySay) {
  const auto cl = Parse({"--data-dir", "/tmp/x", "--language", "German", "--frames", "30",
                         "--window", "1920x1080", "--dpi", "400", "--seed", "7", "--mute"});
  ASSERT_TRUE(cl);
  EXPECT_EQ(cl->dataDir, "/tmp/x");
  EXPECT_EQ(cl->language, "German");
  EXPECT_EQ(cl->frames, 30);
  EXPECT_EQ(cl->width, 1920);
  EXPECT_EQ(cl->height, 1080);
  EXPECT_EQ(cl->dpi, 400);
  EXPECT_EQ(cl->seed, 7u);
  EXPECT_TRUE(cl->mute);
  const auto plain = Parse({});
  // Stops the test here on a failed parse, before an empty optional is dereferenced.
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->seed) << "without --seed the game seeds from the clock";
}

TEST(CommandLineTest, ABadOptionIsRefusedWithItsReason) {
  // Covers a missing value, a wrong one and an unknown option: 12abc shows that a leading number
  // is not enough, 100x100 lies below the smallest window and 5000 above the highest dpi.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--seed"}, "--seed needs a number (0 or more)"},
      {{"--seed", "-1"}, "--seed needs a number (0 or more)"},
      {{"--seed", "12abc"}, "--seed needs a number (0 or more)"},
      {{"--frames", "0"}, "--frames needs a positive number"},
      {{"--window", "100x100"}, "--window needs a size such as 1280x720 (at least 320x240)"},
      {{"--dpi", "5000"}, "--dpi needs the screen's dots per inch (50 to 1000)"},
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--quality", "medium"}, "--quality needs automatic, low or high"},
      {{"--bogus"}, "unknown option --bogus"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    // Fresh for each case, so a message left by the previous one cannot pass for this one's.
    std::string error;
    EXPECT_FALSE(Parse(c.args, &error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
