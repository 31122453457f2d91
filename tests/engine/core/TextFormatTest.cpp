#include "engine/core/TextFormat.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

using engine::FormatArg;
using engine::FormatText;

std::string Number(const FormatArg& arg, std::string_view format) {
  std::string out = "<";
  EXPECT_TRUE(engine::FormatNumber(out, arg, format)) << format;
  return out.substr(1);
}

TEST(TextFormat, EveryFormatTheGameUses) {
  // The clock, the model year, client portraits, the price sign and the remote log's escapes.
  EXPECT_EQ(FormatText("{0:00}:{1:00}", {540 / 60, 540 % 60}), "09:00");
  EXPECT_EQ(FormatText("{0:00}:{1:00}", {1439 / 60, 1439 % 60}), "23:59");
  EXPECT_EQ(FormatText("{0:00}", {125}), "125");
  EXPECT_EQ(FormatText("{0:0000}", {1969}), "1969");
  EXPECT_EQ(FormatText("{0:0000}", {7}), "0007");
  EXPECT_EQ(FormatText("{0}{1:000}", {"Client", 7}), "Client007");
  EXPECT_EQ(FormatText("{0}{1:000}", {"Client", 36}), "Client036");
  EXPECT_EQ(FormatText("%{0:x2}", {10}), "%0a");
  EXPECT_EQ(FormatText("%{0:x2}", {255}), "%ff");
  EXPECT_EQ(FormatText("%{0:x2}", {1081}), "%439");
  EXPECT_EQ(FormatText("{0}%", {87}), "87%");
  EXPECT_EQ(FormatText("CarCondition_{0}", {3}), "CarCondition_3");
  EXPECT_EQ(FormatText("{0}/{1}", {"Localization", "English"}), "Localization/English");
}

TEST(TextFormat, NumberFormatsTable) {
  struct Case {
    FormatArg value;
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      // Sign sections: positive, negative, zero.
      {5, "+#;-#;0", "+5"},
      {-5, "+#;-#;0", "-5"},
      {0, "+#;-#;0", "0"},
      {1500, "+#;-#;0", "+1500"},
      {INT32_MIN, "+#;-#;0", "-2147483648"},
      // Zero padding keeps every digit of a longer number and puts the sign first.
      {-7, "000", "-007"},
      {0, "00", "00"},
      {123456, "00", "123456"},
      {INT64_MIN, "0", "-9223372036854775808"},
      // One decimal: halves away from zero, taken at float precision for floats.
      {12.5f, "0.0", "12.5"},
      {0.25, "0.0", "0.3"},
      {-0.25, "0.0", "-0.3"},
      {2.675, "0.00", "2.68"},  // 2.67499999... as a double, 2.675 at 15 digits
      {0.15f * 100.0f, "0.0", "15.0"},
      {9.96f, "0.0", "10.0"},
      {-0.04f, "0.0", "0.0"},  // rounds to zero: no minus sign
      {3, "0.0", "3.0"},
      {2.5, "0", "3"},
      {-2.5, "00", "-03"},
      {0.5, "#", "1"},
      {1.5, "0.##", "1.5"},
      {1.0, "0.##", "1"},
      {0.0, "#", ""},
      // Copied characters around and between the placeholders.
      {42, "[0]", "[42]"},
      {5551234, "000-0000", "555-1234"},
      // Hexadecimal and decimal with a minimum number of digits.
      {0, "x2", "00"},
      {-1, "x2", "ffffffff"},
      {171, "X4", "00AB"},
      {-42, "d5", "-00042"},
      {7, "D", "7"},
      {1.005, "F2", "1.01"},
      // Plain numbers: integers in decimal, floats as their shortest text.
      {0.1f, "", "0.1"},
      {0.1, "", "0.1"},
      {-0.0f, "", "0"},
      {1e20f, "", "1E+20"},
      {INT64_MAX, "", "9223372036854775807"},
      {"text", "000", "text"},  // strings ignore a number format
  };
  for (const Case& c : cases)
    EXPECT_EQ(Number(c.value, c.format), c.expected) << c.format;
}

TEST(TextFormat, NonFiniteNumbersAreNamed) {
  EXPECT_EQ(Number(std::numeric_limits<double>::quiet_NaN(), "0.0"), "NaN");
  EXPECT_EQ(Number(-std::numeric_limits<float>::infinity(), ""), "-Infinity");
}

TEST(TextFormat, BracesAlignmentAndRepeatedArguments) {
  EXPECT_EQ(FormatText("{{{0}}}", {1}), "{1}");
  EXPECT_EQ(FormatText("{1} {0} {1}", {"a", "b"}), "b a b");
  EXPECT_EQ(FormatText("[{0,4}][{0,-4}]", {7}), "[   7][7   ]");
  EXPECT_EQ(FormatText("[{0,3}]", {"ок"}), "[ ок]");  // width counts letters, not bytes
  EXPECT_EQ(FormatText("no placeholders", {}), "no placeholders");
  EXPECT_EQ(FormatText("", {1}), "");
}

TEST(TextFormat, BadFormatsShowTheTextAndWarnOncePerText) {
  const char* bad[] = {
      "{0",             // unclosed
      "a } b",          // stray closing brace
      "{1}",            // no argument 1
      "{x}",            // no index
      "{}",             // empty placeholder
      "{0:0,0}",        // grouping is not supported
      "{0:0.0.0}",      // two points
      "{0:E2}",         // unknown standard format
      "{0:x2}",         // hex of a fraction (the argument below is a float)
      "{0:0;0;0;0}",    // four sections
      "{0,abc}",        // bad alignment
      "{99999999999}",  // index out of any range
  };
  for (const char* format : bad) {
    test::LogCapture log;
    EXPECT_EQ(FormatText(format, {1.5f}), format);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << format;
    // The same faulty text again: still shown as it is, but not logged twice.
    EXPECT_EQ(FormatText(format, {2.5f}), format);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << format;
  }
}

TEST(TextFormat, FormatNumberRefusesUnknownFormatsWithoutWriting) {
  std::string out = "kept";
  EXPECT_FALSE(engine::FormatNumber(out, 1, "0%"));
  EXPECT_FALSE(engine::FormatNumber(out, 1.5, "d2"));
  EXPECT_FALSE(engine::FormatNumber(out, 1, "N0"));
  EXPECT_EQ(out, "kept");
}

}  // namespace
