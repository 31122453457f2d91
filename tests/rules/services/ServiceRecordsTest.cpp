// The stored records of the tutorial, settings and advertising models.
#include <gtest/gtest.h>

#include "engine/storage/JsonRecord.h"
#include "engine/storage/RecordStore.h"
#include "rules/services/Ads.h"
#include "rules/services/Settings.h"
#include "rules/services/Tutorial.h"
#include "support/TestWorld.h"

namespace {

using engine::json::ToJson;
using test::TestWorld;

// Puts the text in a store of its own and loads it straight as a record, without the model that
// normally owns it, so corrections made by a model do not show here. Members the text lacks come
// from `defaults`. The record is returned by value, as the world ends with the call.
template <class Record>
Record Read(const char* key, const std::string& stored, Record defaults = Record{}) {
  TestWorld world;
  world.Store().Set(key, stored);
  world.Store().Flush();
  return engine::LoadRecord<Record>(world.Store(), key, defaults);
}

// Keys, member names and their order are fixed here as literal text. A renamed key or member would
// make existing saves read as defaults.
TEST(ServiceRecordsTest, NewRecordsAndTheirText) {
  EXPECT_STREQ(Tutorial::KEY, "Tutorial");
  EXPECT_STREQ(Settings::KEY, "Settings");
  EXPECT_STREQ(Ads::KEY, "Ads");
  EXPECT_EQ(ToJson(Read<Tutorial::Data>("Tutorial", "")), R"({"tutorialSteps":[]})");
  EXPECT_EQ(
      ToJson(Read<Settings::Data>("Settings", "")),
      R"({"music":true,"sound":true,"language":10,"videos":true,"quickBolts":false,"quality":0})");
  EXPECT_EQ(ToJson(Read<Ads::Data>("Ads", "")), R"({"items":[],"interstitialDisabled":false})");
}

TEST(ServiceRecordsTest, StoredTextIsReadMemberByMember) {
  EXPECT_EQ(Read<Tutorial::Data>("Tutorial", R"({"tutorialSteps":["intro","firstRepair"]})")
                .tutorialSteps,
            (std::vector<std::string>{"intro", "firstRepair"}));

  // The defaults passed in differ from those of the type, which shows that a missing member takes
  // the caller's value and not the built-in one.
  Settings::Data deviceDefaults;
  deviceDefaults.language = LanguageId::German;
  auto settings = Read<Settings::Data>("Settings", R"({"music":false})", deviceDefaults);
  EXPECT_FALSE(settings.music);
  EXPECT_TRUE(settings.sound);
  EXPECT_EQ(settings.language, LanguageId::German);  // no language stored: the device's
  // Enum members are stored as plain numbers: language 30 is Russian, and quality 0, 1 and 2 are
  // Automatic, Low and High. Renumbering an enum would change the meaning of existing saves.
  EXPECT_EQ(Read<Settings::Data>("Settings", R"({"language":30})").language, LanguageId::Russian);
  EXPECT_EQ(Read<Settings::Data>("Settings", R"({"quality":2})").quality, Settings::Quality::High);
  // Saves from before the quality (and from before videos and quick bolts) keep what they hold
  // and take the defaults for the rest.
  const auto before = Read<Settings::Data>(
      "Settings", R"({"music":true,"sound":false,"language":30,"videos":false,"quickBolts":true})");
  EXPECT_FALSE(before.sound);
  EXPECT_FALSE(before.videos);
  EXPECT_TRUE(before.quickBolts);
  EXPECT_EQ(before.quality, Settings::Quality::Automatic);
  const auto older =
      Read<Settings::Data>("Settings", R"({"music":false,"sound":true,"language":10,"quality":1})");
  EXPECT_EQ(older.quality, Settings::Quality::Low);
  EXPECT_TRUE(older.videos);
  EXPECT_FALSE(older.quickBolts);

  // The first moment lies far above 2^53, where a double can no longer hold every whole number, so
  // it has to be read as a 64-bit integer. The -1 must come through unchanged as well.
  const std::string adsText =
      R"({"items":[{"id":"DayEnd","next":133500000000000000},{"id":"CarSale","next":-1}],)"
      R"("interstitialDisabled":true})";
  auto ads = Read<Ads::Data>("Ads", adsText);
  ASSERT_EQ(ads.items.size(), 2u);
  EXPECT_EQ(ads.items[0].next, 133500000000000000LL);  // 64-bit file times
  EXPECT_EQ(ads.items[1].id, "CarSale");
  EXPECT_TRUE(ads.interstitialDisabled);
  // Writing the record again must give the same text to the character, so loading and saving loses
  // nothing and reorders nothing.
  EXPECT_EQ(ToJson(ads), adsText);
}

// The range is tested through the Settings model itself, with one value above the known qualities
// and one below. Only the quality is replaced: music, which the text lacks, still reads as its
// default of true.
TEST(ServiceRecordsTest, AStoredQualityOutOfRangeDrawsAutomatically) {
  for (const char* text : {R"({"quality":7})", R"({"quality":-1})"}) {
    SCOPED_TRACE(text);
    TestWorld world;
    world.Store().Set(Settings::KEY, text);
    // In place before the constructor, which is where the stored quality is checked and the
    // warning given.
    test::LogCapture log;
    Settings settings(world.Store(), LanguageId::English);
    EXPECT_EQ(settings.GetQuality(), Settings::Quality::Automatic);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Settings.quality"));
    EXPECT_TRUE(settings.Music());
  }
}

// Shows which number in an asset stands for which enum value: placement 2 is MoneyBonus, ad type 1
// is Rewarded, screen 12 is Warehouse, step type 1 is PartsChanged, and money of type 0 is cash.
TEST(ServiceRecordsTest, ConfigsAreReadFromTheirAssets) {
  TestWorld world;
  world.WriteAsset("Ads", R"({"minDay":5,"bonusMoneyVideoAmount":{"type":0,"amount":300},)"
                          R"("items":[{"placement":2,"type":1,"cooldown":600}]})");
  world.WriteAsset("Tutorial",
                   R"({"steps":[{"name":"intro","type":0,"nextStep":"parts","title":"T",)"
                   R"("screenType":12},{"name":"parts","type":1}]})");
  // Find works on the assets alone, so the world needs no Init here.
  auto ads = AdsConfig::Find(world.Assets());
  auto tutorial = TutorialConfig::Find(world.Assets());
  EXPECT_EQ(ads->minDay, 5);
  EXPECT_EQ(ads->bonusMoneyVideoAmount, Money::Cash(300));
  ASSERT_EQ(ads->items.size(), 1u);
  EXPECT_EQ(ads->items[0].placement, AdPlacement::MoneyBonus);
  EXPECT_EQ(ads->items[0].type, AdType::Rewarded);
  ASSERT_EQ(tutorial->steps.size(), 2u);
  EXPECT_EQ(tutorial->steps[0].screenType, TutorialScreenType::Warehouse);
  EXPECT_EQ(tutorial->steps[0].mission, -1);  // not in the asset: any mission
  EXPECT_EQ(tutorial->steps[1].type, TutorialStepType::PartsChanged);
}

}  // namespace
