// The orders' content as shipped: the twelve story missions load, each has its client's
// portrait and its words in every language, the first three teach taking a part off and
// repairing it bolt by bolt, buying in the catalogue and starting the engine, with the guide's
// steps for them; every step's texts exist in every language and every finger and pointer it
// names is one the game builds. Then the settings' hints page: what it lists and what a replay
// does.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "OrdersFixture.h"
#include "engine/assets/Assets.h"
#include "rooms/orders/TutorialHintsView.h"
#include "rooms/ui/SettingsScreen.h"
#include "rules/business/ClientsConfig.h"
#include "rules/business/Missions.h"
#include "rules/facade/GameData.h"
#include "rules/services/Tutorial.h"
#include "rules/text/LocalizationData.h"
#include "support/LocalizationTestSupport.h"

namespace {

class OrdersContent : public test::OrdersFixture {
 public:
  // Every language's texts by key.
  std::vector<std::pair<std::string, std::set<std::string>>> Languages() {
    std::vector<std::pair<std::string, std::set<std::string>>> out;
    for (LanguageId language : ShippedLanguages(play.Assets())) {
      const std::string name(LanguageName(language));
      auto text = play.Assets().FindText("Localization/" + name);
      auto data = text ? LocalizationData::Parse(*text, name) : std::nullopt;
      std::set<std::string> keys;
      if (data)
        for (const auto& item : data->items)
          if (!item.value.empty()) keys.insert(item.key);
      out.emplace_back(name, keys);
    }
    return out;
  }
  std::vector<TutorialStep> StepsOf(int32_t mission) {
    std::vector<TutorialStep> out;
    for (const TutorialStep& step : GameData::tutorial().config->steps)
      if (step.mission == mission) out.push_back(step);
    return out;
  }
};

TEST_F(OrdersContent, TwelveMissionsEachWithItsClientAndWordsInEveryLanguage) {
  Missions& missions = GameData::missions();
  ASSERT_EQ(missions.Count(), 12);
  const auto languages = Languages();
  ASSERT_GE(languages.size(), 3u) << "English, Russian and German";
  int32_t lastDay = 0;
  for (int32_t i = 0; i < missions.Count(); ++i) {
    SCOPED_TRACE(Missions::AssetName(i));
    MissionPtr mission = missions.GetMission(i);
    ASSERT_TRUE(mission) << "it loads and fits its car";
    EXPECT_TRUE(mission->Template());
    EXPECT_NE(ClientsConfig::GetPortrait(play.Assets(), mission->clientId), nullptr);
    EXPECT_GE(mission->minDay, lastDay) << "offered in order";
    lastDay = mission->minDay;
    EXPECT_FALSE(mission->damagedParts.empty()) << "something to do";
    for (const auto& [language, keys] : languages) {
      EXPECT_TRUE(keys.count(mission->name + "_start")) << language;
      EXPECT_TRUE(keys.count(mission->name + "_finish")) << language;
    }
  }
  // The first order is the tutorial day's; the story's first and last clients are the same.
  EXPECT_EQ(missions.GetMission(0)->minDay, 0);
  EXPECT_EQ(missions.GetMission(0)->clientId, missions.GetMission(11)->clientId);
}

TEST_F(OrdersContent, TheFirstThreeTeachTheWorkshopInOrderWithTheGuidesSteps) {
  Missions& missions = GameData::missions();
  auto kinds = [](const std::vector<TutorialStep>& steps) {
    std::set<std::string> out;
    for (const TutorialStep& s : steps) {
      if (!s.pointerId.empty()) out.insert("pointer " + s.pointerId);
      if (!s.fingerId.empty()) out.insert("finger " + s.fingerId);
      if (s.screenType != TutorialScreenType::None)
        out.insert("screen " + std::to_string(static_cast<int>(s.screenType)));
    }
    return out;
  };
  // 1. One worn engine part, repairable: off bolt by bolt, repaired, back on.
  MissionPtr first = missions.GetMission(0);
  ASSERT_EQ(first->damagedParts.size(), 1u);
  EXPECT_LT(first->damagedParts[0].damage, 1.0f);
  EXPECT_EQ(first->types, (std::vector<CarPart::Type>{CarPart::Type::Engine}));
  const std::set<std::string> taught = kinds(StepsOf(0));
  for (const char* kind :
       {"pointer task", "pointer parts", "finger bolt", "finger card", "screen 3"})
    EXPECT_TRUE(taught.count(kind)) << kind;
  bool repaired = false;
  for (const TutorialStep& s : StepsOf(0))
    repaired = repaired || s.type == TutorialStepType::PartRepaired;
  EXPECT_TRUE(repaired);
  // 2. A part missing: bought in the catalogue, which the guide points at.
  MissionPtr second = missions.GetMission(1);
  EXPECT_TRUE(std::any_of(second->damagedParts.begin(), second->damagedParts.end(),
                          [](const Mission::PartDamage& d) { return d.damage >= 1; }));
  EXPECT_TRUE(kinds(StepsOf(1)).count("pointer catalogue"));
  // 3. An engine that only cranks: started, repaired, started again; the guide points at the
  //    ignition.
  MissionPtr third = missions.GetMission(2);
  EXPECT_EQ(third->types, (std::vector<CarPart::Type>{CarPart::Type::Engine}));
  EXPECT_TRUE(std::all_of(third->damagedParts.begin(), third->damagedParts.end(),
                          [](const Mission::PartDamage& d) { return d.damage < 1; }));
  EXPECT_TRUE(kinds(StepsOf(2)).count("pointer ignition"));
}

TEST_F(OrdersContent, EveryStepsTextsExistAndEveryFingerAndPointerIsBuilt) {
  const auto languages = Languages();
  std::set<std::string> names;
  for (const TutorialStep& step : GameData::tutorial().config->steps) {
    SCOPED_TRACE(step.name);
    EXPECT_TRUE(names.insert(step.name).second) << "names are unique";
    for (const auto& [language, keys] : languages)
      for (const std::string& key : {step.title, step.descr, step.ok})
        EXPECT_TRUE(keys.count(key)) << language << " " << key;
    if (!step.fingerId.empty()) {
      const auto& items = O().tutorialScreen->items;
      EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const TutorialScreen::Item& i) {
        return i.id == step.fingerId;
      })) << step.fingerId;
    }
    if (!step.pointerId.empty() && step.fingerId.empty()) {
      const auto& elements = O().tutorialPointerScreen->elements;
      EXPECT_TRUE(std::any_of(
          elements.begin(), elements.end(),
          [&](const TutorialPointerScreen::Element& e) { return e.id == step.pointerId; }))
          << step.pointerId;
    }
    if (!step.nextStep.empty()) {
      const auto& steps = GameData::tutorial().config->steps;
      EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [&](const TutorialStep& s) {
        return s.name == step.nextStep;
      })) << "the chain goes on to a step there is";
    }
  }
}

TEST_F(OrdersContent, TheHintsPageListsTheHintsSeenByRoomAndShowsOneAgain) {
  play.Store().Set("Tutorial", R"({"tutorialSteps":["welcome","tasks","map","bolts","parts"]})");
  play.Store().Flush();
  play.Restart();
  play.Enter();
  play.Frames(5);
  SettingsScreen* settings = play.GetShell().settingsScreen;
  settings->Show();
  settings->ChangeMenuItem(SettingsScreen::kHintsPage);
  play.Frames(2);
  std::vector<std::string> rows;
  for (const TutorialHintsView::Row& row : O().hintsView->Rows())
    rows.push_back((row.stepId.empty() ? "# " : "") + row.text);
  EXPECT_EQ(rows, (std::vector<std::string>{"# Workshop", "Welcome to Spanner Street",
                                            "Your first order", "# Repair view", "Worn parts",
                                            "# Bolt mode", "Bolts", "# Map", "The town market"}));

  // A hint shown again: the settings close, the hint shows, the saved tutorial stays as it was.
  const std::string saved = play.Committed("Tutorial");
  ASSERT_TRUE(play.Tap("Worn parts"));
  EXPECT_FALSE(settings->Visible());
  play.Frames(2);
  ASSERT_TRUE(Message()->Visible());
  EXPECT_EQ(Message()->titleLabel->text, "Worn parts");
  ASSERT_TRUE(play.Tap("Ok"));
  EXPECT_EQ(play.Committed("Tutorial"), saved);
  // The welcome again: only the welcome, not the pointer that follows it in the game.
  settings->Show();
  play.Frames(2);
  ASSERT_TRUE(play.Tap("Welcome to Spanner Street"));
  play.Frames(2);
  ASSERT_TRUE(play.Tap("Ok"));
  play.Frames(3);
  EXPECT_FALSE(Pointer()->Visible());
  EXPECT_EQ(play.Committed("Tutorial"), saved);
}

TEST_F(OrdersContent, TheHintsPageOfANewGameSaysThatItWillFill) {
  SettingsScreen* settings = play.GetShell().settingsScreen;
  settings->Show();
  settings->ChangeMenuItem(SettingsScreen::kHintsPage);
  play.Frames(2);
  EXPECT_TRUE(O().hintsView->Rows().empty());
  EXPECT_TRUE(play.Showing(Localization::GetText("Hints_empty")));
}

}  // namespace
