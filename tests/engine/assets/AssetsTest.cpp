/*
 * Runs engine::Assets against a real folder of small files that the fixture writes before each
 * test. Every test then builds its own Assets on root_, so nothing loaded in one test can serve
 * another. The two config structs hand their fields to a visitor, and Config uses that to fill
 * them from JSON over their defaults. Around this the tests check what is kept between calls, how
 * failures are reported, which names are refused and when loaded assets are dropped.
 */
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>

#include "engine/core/Color.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Serves as the element of ShopConfig::upgrades and is also loaded by itself from Cars/b, an empty
// object that leaves both fields at their defaults.
struct Upgrade {
  int32_t level = 0;
  int32_t price = 0;
  template <class V>
  void Fields(V& v) {
    v("level", level);
    v("price", price);
  }
};

struct ShopConfig {
  // Differs from the 900 in the JSON files, so a test can tell a default from a value that was
  // read.
  int32_t startCash = 500;
  engine::Color tint{1, 1, 1, 1};
  std::vector<Upgrade> upgrades;
  // The string beside each field is its JSON key and also the name used in errors: a bad price in
  // the second element is reported as upgrades[1].price.
  template <class V>
  void Fields(V& v) {
    v("startCash", startCash);
    v("tint", tint);
    v("upgrades", upgrades);
  }
};

// An asset folder written for the test: configs, a folder of cars, a text and pictures.
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One level below the temporary directory, so that "../Secret.json" lands outside the root but
    // still inside that directory.
    root_ = dir_ / "assets";
    Write("Shop.json", R"({"startCash":900,"upgrades":[{"level":1,"price":100}]})");
    // Everything before the second price is valid, so a reader that filled the config in place
    // would leave startCash at 900.
    Write("BadShop.json",
          R"({"startCash":900,"upgrades":[{"level":1},{"level":2,"price":"a lot"}]})");
    Write("Broken.json", R"({"startCash": 900,)");
    // The mix of upper and lower case tells ordinal order from alphabetical order; the text file
    // and the subfolder must not be listed.
    Write("Cars/b.json", "{}");
    Write("Cars/a.json", "{}");
    Write("Cars/B2.json", "{}");
    Write("Cars/readme.txt", "not an asset of the folder");
    Write("Cars/old/c.json", "{}");
    Write("Texts/Greeting.txt", "hello\nworld");
    Write("Pictures/bad.png", "this is no picture");
    // This file exists and holds valid JSON, so a failed lookup shows that the name was refused,
    // not that the file was missing.
    Write("../Secret.json", R"({"startCash":1})");
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 255, 128};  // red, half-transparent blue
    fs::create_directories(root_ / "Pictures");
    // The last argument is the row stride: 2 pixels of 4 bytes make 8.
    ASSERT_TRUE(stbi_write_png((root_ / "Pictures/dot.png").c_str(), 2, 1, 4, pixels, 8));
  }

  void Write(const std::string& name, const std::string& text) {
    fs::path path = root_ / name;
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(path, std::ios::binary) << text;
  }

  test::TempDir dir_;
  fs::path root_;
};

TEST_F(AssetsTest, ConfigReadsFieldsOverDefaultsAndIsKept) {
  engine::Assets assets(root_);
  // Starts non-empty to show that a successful load clears it.
  std::string error = "not cleared";
  auto shop = assets.Config<ShopConfig>("Shop", &error);
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(shop->startCash, 900);
  EXPECT_EQ(shop->tint, (engine::Color{1, 1, 1, 1}));  // absent: the default
  ASSERT_EQ(shop->upgrades.size(), 1u);
  EXPECT_EQ(shop->upgrades[0].price, 100);
  EXPECT_EQ(assets.Config<ShopConfig>("Shop"), shop) << "loaded once and kept";
}

TEST_F(AssetsTest, ErrorsNameTheAssetAndTheField) {
  struct Case {
    const char* name;
    std::vector<std::string_view> named;  // what the error must mention
  };
  const Case cases[] = {
      {"BadShop", {"\"BadShop\"", "upgrades[1].price", "expected an integer"}},
      {"Missing", {"\"Missing\"", "missing"}},
      {"Broken", {"\"Broken\"", "not JSON"}},
      {"Cars", {"\"Cars\""}},  // a folder is not an asset
  };
  for (const Case& c : cases) {
    // A new Assets for each case, so every error comes from a first load.
    engine::Assets assets(root_);
    test::LogCapture log;
    std::string error;
    auto config = assets.Config<ShopConfig>(c.name, &error);
    ASSERT_NE(config, nullptr) << c.name;
    // BadShop sets startCash to 900 before its fault, yet the result must hold 500: one bad field
    // discards the whole read.
    EXPECT_EQ(config->startCash, 500) << "the defaults, untouched by a half-read: " << c.name;
    EXPECT_TRUE(config->upgrades.empty()) << c.name;
    for (std::string_view piece : c.named)
      EXPECT_NE(error.find(piece), std::string::npos) << error << " lacks " << piece;
    EXPECT_GE(log.Count(engine::LogType::Error), 1) << c.name;
    // Asked again: the same defaults and the same error, without reading the file again.
    std::string again;
    EXPECT_EQ(assets.Config<ShopConfig>(c.name, &again), config);
    EXPECT_EQ(again, error);
  }
}

TEST_F(AssetsTest, NamesThatLeaveTheRootAreRefused) {
  engine::Assets assets(root_);
  test::LogCapture log;
  // "Cars/../Shop" would end up inside the root and is refused all the same. The absolute path
  // matters because joining one to root_ with the path operator would drop root_ altogether.
  for (const char* name : {"../Secret", "Cars/../../Secret", "Cars/../Shop", "/etc/hostname", ""}) {
    EXPECT_EQ(assets.FindJson(name), nullptr) << name;
    EXPECT_EQ(assets.FindText(name), nullptr) << name;
    EXPECT_FALSE(assets.Exists(name)) << name;
    EXPECT_TRUE(assets.PathOf(name, ".json").empty()) << name;
  }
  EXPECT_TRUE(assets.ListFolder("..").empty());
  EXPECT_NE(assets.FindJson("Shop"), nullptr);
}

TEST_F(AssetsTest, ListFolderGivesTheJsonAssetsInOrdinalOrder) {
  engine::Assets assets(root_);
  // The names keep the folder and lose ".json", so they can be passed straight to FindJson. 'B'
  // (0x42) sorts before 'a' (0x61).
  EXPECT_EQ(assets.ListFolder("Cars"), (std::vector<std::string>{"Cars/B2", "Cars/a", "Cars/b"}));
  EXPECT_TRUE(assets.ListFolder("NoSuchFolder").empty());
  EXPECT_TRUE(assets.ListFolder("Shop").empty());  // a file, not a folder
}

TEST_F(AssetsTest, TextsAndPictures) {
  engine::Assets assets(root_);
  auto text = assets.FindText("Texts/Greeting");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(*text, "hello\nworld");

  auto picture = assets.FindPicture("Pictures/dot");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 2);
  EXPECT_EQ(picture->height, 1);
  // The blue stays 255 beside an alpha of 128: colours are not multiplied by alpha.
  EXPECT_EQ(picture->pixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));

  test::LogCapture log;
  // A picture that fails gives null, unlike Config, which falls back to an object with the
  // defaults.
  EXPECT_EQ(assets.FindPicture("Pictures/bad"), nullptr);
  EXPECT_EQ(assets.FindPicture("Pictures/none"), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, {"\"Pictures/bad\"", "decoded"})) << log.All();
  EXPECT_TRUE(log.Has(engine::LogType::Error, {"\"Pictures/none\"", "not found"})) << log.All();

  // A tiny grey file that claims a picture of 20000 x 20000 (1.6 GB once decoded to RGBA) is
  // refused before it is decoded.
  const uint8_t grey[] = {7};
  ASSERT_TRUE(stbi_write_png((root_ / "Pictures/grey.png").c_str(), 1, 1, 1, grey, 1));
  std::ifstream in(root_ / "Pictures/grey.png", std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(png.size(), 24u);
  // A PNG opens with an 8-byte signature, then the header chunk's length and tag, 4 bytes each, so
  // the width is at 16 and the height at 20. The upper two bytes of both are already zero in a 1 x
  // 1 file; 0x4e20 is 20000.
  for (int i : {16, 20}) {  // the header's width and height, big-endian
    png[static_cast<size_t>(i) + 2] = static_cast<char>(0x4e);
    png[static_cast<size_t>(i) + 3] = static_cast<char>(0x20);
  }
  Write("Pictures/huge.png", png);
  EXPECT_EQ(assets.FindPicture("Pictures/huge"), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, {"\"Pictures/huge\"", "20000x20000", "more than"}))
      << log.All();
}

TEST_F(AssetsTest, ReleaseUnusedDropsOnlyWhatNobodyHolds) {
  engine::Assets assets(root_);
  auto held = assets.FindJson("Shop");
  // While held keeps the object alive, a reloaded copy could not have this address, so comparing
  // addresses detects a reload.
  const nlohmann::json* heldAddress = held.get();
  // The result is discarded at once, which leaves this asset with no holder outside assets.
  assets.FindJson("Cars/a");
  auto heldPicture = assets.FindPicture("Pictures/dot");
  assets.FindText("Texts/Greeting");
  auto heldConfig = assets.Config<ShopConfig>("Shop");
  assets.Config<Upgrade>("Cars/b");
  const size_t loaded = assets.LoadedCount();

  assets.ReleaseUnused();
  // Loading Cars/b as a config also loaded its JSON text, so that text goes together with the one
  // of Cars/a.
  EXPECT_EQ(assets.LoadedCount(), loaded - 4);  // two JSON texts, the text, one config
  EXPECT_EQ(assets.FindJson("Shop").get(), heldAddress) << "a held asset stays loaded";
  EXPECT_EQ(assets.Config<ShopConfig>("Shop"), heldConfig);

  held.reset();
  heldPicture.reset();
  heldConfig.reset();
  assets.ReleaseUnused();
  EXPECT_EQ(assets.LoadedCount(), 0u);
  // Released assets load again on the next use.
  EXPECT_EQ(assets.Config<ShopConfig>("Shop")->startCash, 900);
}

}  // namespace
