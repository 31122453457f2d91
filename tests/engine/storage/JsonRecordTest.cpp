/*
 * Checks how records are written as JSON and read back. Each record lists its keys and members in
 * a Fields template, and reading and writing both go through that list, so the two cannot drift
 * apart. Strict reading stops with a message and the path of the faulty value, while lenient
 * reading keeps what it can and collects the faults. The small records here cover plain values,
 * shared pointers, lists and nesting.
 */
#include "engine/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Color.h"
#include "support/SampleRecords.h"

namespace {

using ProgressRecord = test::ProgressRecord;

// Written as its number. The gap between 0 and 7 shows that the value is stored, not the position
// in the list.
enum class Kind { A = 0, B = 7 };

struct Part {
  std::string id;
  float damage = 0;
  // The visitor gets each member by reference, so it can read or assign it. The order of the calls
  // is the order of the keys in the text.
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("damage", damage);
  }
};

// Several defaults differ from zero, so a test can tell a key that was missing from one that was
// read as zero or empty.
struct Everything {
  bool flag = true;
  int64_t big = 0;
  Kind kind = Kind::A;
  std::string name = "default";
  engine::Color color{1, 1, 1, 1};
  // Null by default: it is written as a Part with default values, and it stays null when the key
  // is missing on reading.
  std::shared_ptr<Part> car;
  std::vector<std::shared_ptr<Part>> parts;
  std::vector<std::string> names;
  template <class V>
  void Fields(V& v) {
    v("flag", flag);
    v("big", big);
    v("kind", kind);
    v("name", name);
    v("color", color);
    v("car", car);
    v("parts", parts);
    v("names", names);
  }
};

// A record that nests itself, like a car model's node tree.
struct TreeNode {
  std::string name;
  std::vector<TreeNode> children;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("children", children);
  }
};

TEST(JsonRecord, ATreeNestedTooDeeplyIsRefusedNotAStackOverflow) {
  std::string text;
  // Each round opens one object and one list, and the second loop closes them all, so the text is
  // valid JSON and only its depth is at fault.
  for (int i = 0; i < 10000; ++i)
    text += R"({"name":"n","children":[)";
  for (int i = 0; i < 10000; ++i)
    text += "]}";
  TreeNode root;
  engine::json::ReadError error;
  EXPECT_FALSE(engine::json::FromJson(text, root, &error));
  EXPECT_EQ(error.message, "nested too deeply");
  // rfind from position 0 tests for a prefix; the rest of the path depends on where the depth
  // limit lies.
  EXPECT_EQ(error.path.rfind("children[0].children[0]", 0), 0u) << error.path;
  // Leniently (a save), the part above the limit is kept.
  std::vector<engine::json::ReadError> faults;
  TreeNode lenient;
  ASSERT_TRUE(engine::json::FromJsonLenient(text, lenient, faults));
  EXPECT_EQ(lenient.name, "n");
  // The whole part below the limit counts as one fault, not one per level.
  ASSERT_EQ(faults.size(), 1u);
  // A tree of ordinary depth reads.
  std::string shallow;
  for (int i = 0; i < 30; ++i)
    shallow += R"({"name":"n","children":[)";
  for (int i = 0; i < 30; ++i)
    shallow += "]}";
  EXPECT_TRUE(engine::json::FromJson(shallow, root));
}

TEST(JsonRecord, ProgressExampleIsByteExact) {
  ProgressRecord r;
  r.day = 3;
  r.time = 125;
  r.stats.push_back({2, -150});
  // The whole text is compared, so key order, the lack of spaces and the sign of -150 all count.
  EXPECT_EQ(engine::json::ToJson(r), R"({"day":3,"time":125,"stats":[{"type":2,"value":-150}]})");
}

TEST(JsonRecord, AbsentValuesAreWrittenEmptyAndZero) {
  Everything e;
  // The default name is "default", so it is cleared here to see how an empty string is written.
  e.name.clear();
  EXPECT_EQ(engine::json::ToJson(e),
            R"({"flag":true,"big":0,"kind":0,"name":"","color":{"r":1,"g":1,"b":1,"a":1},)"
            R"("car":{"id":"","damage":0},"parts":[],"names":[]})");
}

TEST(JsonRecord, FloatsReadBackToTheSameBits) {
  for (float f : {0.1f, 1.0f / 3.0f, 1e-7f, 3.4028235e38f, -0.0f, 0.7f, 123456.79f}) {
    Part p{"x", f};
    Part back;
    ASSERT_TRUE(engine::json::FromJson(engine::json::ToJson(p), back));
    // Compared by bits because -0.0f == 0.0f is true, and a plain comparison would miss a lost
    // sign.
    EXPECT_EQ(std::memcmp(&back.damage, &f, sizeof f), 0) << engine::json::ToJson(p);
  }
  // The text is short, not the digits of the float widened to a double, which would begin
  // 0.100000001.
  EXPECT_EQ(engine::json::ToJson(Part{"a", 0.1f}), R"({"id":"a","damage":0.1})");
}

TEST(JsonRecord, ReadingKeepsDefaultsForMissingAndIgnoresUnknown) {
  Everything e;
  ASSERT_TRUE(engine::json::FromJson(R"({"big":9007199254740993,"kind":7,"extra":[1,2],)"
                                     R"("parts":[{"id":"door"},{"damage":0.5}]})",
                                     e));
  EXPECT_TRUE(e.flag);
  // This is 2^53 + 1, which a double cannot hold; a reader passing integers through double would
  // give ...992.
  EXPECT_EQ(e.big, 9007199254740993LL);
  EXPECT_EQ(e.kind, Kind::B);
  EXPECT_EQ(e.name, "default");
  ASSERT_EQ(e.parts.size(), 2u);
  EXPECT_EQ(e.parts[0]->id, "door");
  EXPECT_EQ(e.parts[1]->damage, 0.5f);
  EXPECT_EQ(e.car, nullptr);
}

TEST(JsonRecord, MalformedTextFailsWithThePathAndLeavesTheRecord) {
  struct Case {
    const char* text;
    const char* path;
  };
  // The path names the innermost value that failed, with list positions in brackets. Text that
  // does not parse at all has an empty path.
  for (const Case& c :
       {Case{"{\"flag\":1}", "flag"}, Case{"{\"parts\":[{\"damage\":\"x\"}]}", "parts[0].damage"},
        Case{"{\"big\":1.5}", "big"}, Case{"{\"names\":{}}", "names"}, Case{"not json", ""},
        Case{"{\"car\":[]}", "car"}}) {
    Everything e;
    // None of the texts contains a name, so this value must survive each failed read.
    e.name = "kept";
    engine::json::ReadError error;
    EXPECT_FALSE(engine::json::FromJson(c.text, e, &error)) << c.text;
    EXPECT_EQ(error.path, c.path) << c.text;
    EXPECT_EQ(e.name, "kept");
  }
  ProgressRecord p;
  engine::json::ReadError error;
  // 4294967296 is 2^32. It must be refused and not cut to 32 bits, which would give day 0.
  EXPECT_FALSE(engine::json::FromJson(R"({"day":4294967296})", p, &error));
  EXPECT_EQ(error.path, "day");
}

TEST(JsonRecord, ReadingNeverChangesASharedRecord) {
  auto shared = std::make_shared<Part>(Part{"hood", 0.25f});
  Everything e;
  e.car = shared;
  // e.car and shared are the same object before this call. The reader gives e a Part of its own
  // that starts from the old values, so the id "hood" carries over, damage becomes 1, and the
  // other holder still sees 0.25.
  ASSERT_TRUE(engine::json::FromJson(R"({"car":{"damage":1}})", e));
  EXPECT_EQ(shared->damage, 0.25f);
  EXPECT_EQ(e.car->id, "hood");
  EXPECT_EQ(e.car->damage, 1.0f);
}

TEST(JsonRecord, StringsAreAlwaysWrittenAsReadableJson) {
  // Escapes, control characters, valid UTF-8 kept, invalid bytes replaced: it all reads back.
  const std::string valid = "quote \" slash \\ tab \t nul " + std::string(1, '\0') +
                            " \x7f ok \xd0\xbe\xd0\xba \xf0\x9f\x94\xa7";
  Part p{valid, 0};
  Part back;
  ASSERT_TRUE(engine::json::FromJson(engine::json::ToJson(p), back)) << engine::json::ToJson(p);
  // Both sides are std::string, so the text after the zero byte is compared as well.
  EXPECT_EQ(back.id, valid);

  const char* invalid[] = {"\xff", "\xc0\xaf", "\xed\xa0\x80", "\xe2\x82", "\xf4\x90\x80\x80"};
  for (const char* bytes : invalid) {
    Part bad{std::string("a") + bytes + "b", 0};
    ASSERT_TRUE(engine::json::FromJson(engine::json::ToJson(bad), back)) << bytes;
    EXPECT_EQ(back.id.front(), 'a');
    // The letters on both sides must survive: a broken sequence may not swallow the character that
    // follows it.
    EXPECT_EQ(back.id.back(), 'b');
    EXPECT_NE(back.id.find("\xef\xbf\xbd"), std::string::npos) << bytes;
  }
}

TEST(JsonRecord, NumbersBeyondAFloatAreAReadErrorNotInfinity) {
  Part p;
  engine::json::ReadError error;
  // 1e39 is a valid double but lies above the largest float, about 3.4e38, so a plain conversion
  // could not keep it finite.
  EXPECT_FALSE(engine::json::FromJson(R"({"damage":1e39})", p, &error));
  EXPECT_EQ(error.path, "damage");
  EXPECT_FALSE(engine::json::FromJson(R"({"damage":-1e300})", p, &error));
  // The largest float itself, as written by us, still reads.
  EXPECT_TRUE(engine::json::FromJson(R"({"damage":3.4028235e+38})", p, &error));
}

}  // namespace
