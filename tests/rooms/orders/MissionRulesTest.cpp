// The story mission's rule set, asked as the workshop and its screens ask it (IWorkshopLogic):
// which part groups may be worked on and which parts may come off or be scrapped (the tutorial
// day allows only the mission's damaged parts), what the catalogue may offer (the mission's
// variant and the parts it requires, not the other variants' parts), and when a group counts
// as done. Then saved orders whose car no longer fits its model: the workshop opens them.
#include <algorithm>
#include <string>
#include <vector>

#include "OrdersFixture.h"
#include "rooms/orders/JobController.h"
#include "rooms/orders/JobInfoScreen.h"
#include "rooms/orders/MissionController.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Progress.h"
#include "support/TutorialSeen.h"

namespace {

class MissionRules : public test::OrdersFixture {
 protected:
  // The game at that story mission on that day, past the tutorial's hints, the mission taken.
  void StartMission(int32_t index, int32_t day) {
    test::RecordingStore& store = play.Store();
    store.Set("Warehouse", R"({"level":0,"money":5000,"premium":100,"car":{},"carParts":[],)"
                           R"("tools":[]})");
    store.Set("Missions", R"({"missionIndex":)" + std::to_string(index) +
                              R"(,"active":false,"money":0,"parts":[]})");
    store.Set("Progress", R"({"day":)" + std::to_string(day) + R"(,"time":0,"stats":[]})");
    store.Set("Tutorial", test::TutorialSeenRecord(play.Assets()));
    store.Set("Experience", R"({"level":3,"exp":700,"unlockedCarTemplates":)"
                            R"(["minnowFactory","minnowSport"],"repairedCars":[]})");
    store.Flush();
    play.Restart();
    play.Enter();
    ASSERT_TRUE(play.Tap("TaskButton"));
    ASSERT_TRUE(MissionDialog()->Visible());
    ASSERT_TRUE(play.Tap("Yes"));
    ASSERT_TRUE(GameData::missions().Active());
    ASSERT_TRUE(play.Workshop().HasCar());
    ASSERT_EQ(play.Workshop().Logic(), O().missionController);
  }
  IWorkshopLogic& Rules() { return *play.Workshop().Logic(); }
  // Whether the refusal dialog shows that text; closes it.
  bool Refused(const std::string& key) {
    const bool shown = play.GetShell().infoScreen->Visible() &&
                       play.GetShell().infoScreen->descrLabel->text == Localization::GetText(key);
    play.GetShell().infoScreen->OkButtonClicked();
    return shown;
  }
};

TEST_F(MissionRules, OnlyTheMissionsGroupsAndOnTheTutorialDayOnlyItsDamagedParts) {
  struct Case {
    const char* name;
    int32_t day;
    const char* part;
    bool move;
    bool recycle;
    const char* refusal;  // of the move, when refused
  };
  // The first mission: the engine only, its battery worn.
  const Case cases[] = {
      {"the worn battery, tutorial day", 0, "battery", true, false, nullptr},
      {"another engine part, tutorial day", 0, "radiator", false, true, "TutorialCarPart_descr"},
      {"a body part, tutorial day", 0, "hood", false, true, "MissionPartType_descr"},
      {"the worn battery, a later day", 1, "battery", true, true, nullptr},
      {"another engine part, a later day", 1, "radiator", true, true, nullptr},
      {"a body part, a later day", 1, "hood", false, true, "MissionPartType_descr"},
      {"a chassis part, a later day", 1, "wheelFL", false, true, "MissionPartType_descr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartMission(0, c.day);
    EXPECT_FALSE(Rules().ModeAvaialble(0));
    EXPECT_FALSE(Rules().ModeAvaialble(1));
    EXPECT_TRUE(Rules().ModeAvaialble(2));
    EXPECT_EQ(play.Workshop().ViewModeIndex(), 2) << "the view opens on the engine";
    EXPECT_EQ(Rules().CanMovePart(c.part), c.move);
    if (c.refusal) {
      EXPECT_TRUE(Refused(c.refusal));
    }
    EXPECT_EQ(Rules().CanRecyclePart(c.part), c.recycle);
    if (!c.recycle) {
      EXPECT_TRUE(Refused("TutorialCarPart_descr"));
    }
    // On the car: a refused part stays where it is.
    if (!c.move) {
      CarPartObject* part = play.Workshop().GetCar()->GetPart(c.part);
      play.Workshop().DetachPart(part);
      play.GetShell().infoScreen->OkButtonClicked();
      EXPECT_TRUE(part->Attached());
      EXPECT_EQ(play.Workshop().CurrentView(), WorkshopController::View::Car);
    }
  }
}

TEST_F(MissionRules, TheCatalogueOffersTheVariantsPartsAndTheRequiredOnesOnly) {
  // The seventh mission: a factory minnow that must leave with a spoiler (no factory part).
  StartMission(6, 5);
  const std::vector<CatalogueItemInfo> items = Rules().GetCatalogueItems();
  std::vector<std::string> ids;
  for (const CatalogueItemInfo& item : items) {
    ids.push_back(item.Id());
    EXPECT_EQ(item.CarId, "minnow");
  }
  CarTemplatePtr factory = CarTemplates::GetItem("minnowFactory");
  CarTemplatePtr sport = CarTemplates::GetItem("minnowSport");
  std::vector<std::string> wanted;
  for (CarPartObject* p : play.Workshop().GetCar()->GetParts())
    if (std::find(factory->parts.begin(), factory->parts.end(), p->id) != factory->parts.end() ||
        p->id == "spoiler")
      wanted.push_back(p->id);
  EXPECT_EQ(ids, wanted) << "body, chassis, engine; the variant's parts and the spoiler";
  EXPECT_NE(std::find(ids.begin(), ids.end(), "spoiler"), ids.end());
  // The sport variant is unlocked, yet its own parts are not offered for the client's car.
  for (const std::string& id : sport->parts) {
    if (std::find(factory->parts.begin(), factory->parts.end(), id) != factory->parts.end() ||
        id == "spoiler")
      continue;
    EXPECT_EQ(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  }
  // The spoiler counts for the body: not assembled until it is on.
  const std::vector<CarPartObject*> body = Rules().GetAssemblyParts(*factory, CarPart::Type::Body);
  EXPECT_NE(std::find_if(body.begin(), body.end(),
                         [](const CarPartObject* p) { return p->id == "spoiler"; }),
            body.end());
  EXPECT_FALSE(Rules().GetAssemblyInfo(CarPart::Type::Body).assembled);
  EXPECT_EQ(Rules().GetAvailableTemplates(), (std::vector<std::string>{"minnowFactory"}));
}

TEST_F(MissionRules, CancellingPutsTheCashBackAndTheSameMissionIsOfferedAgain) {
  StartMission(1, 1);
  const int32_t cash = GameData::warehouse().Cash();
  // Meanwhile: money spent on the catalogue's wheel.
  ASSERT_TRUE(GameData::TryPurchasePart("wheelFL", "minnow", Money::Cash(400)));
  ASSERT_TRUE(play.Tap("TaskButton"));
  ASSERT_TRUE(MissionDialog()->Visible());
  EXPECT_EQ(MissionDialog()->titleLabel->text, "Current order");
  ASSERT_TRUE(play.Tap("No"));  // give up
  EXPECT_FALSE(GameData::missions().Active());
  EXPECT_EQ(GameData::warehouse().Cash(), cash);
  EXPECT_TRUE(GameData::warehouse().GetParts("minnow").empty());
  EXPECT_FALSE(play.Workshop().HasCar());
  ASSERT_TRUE(play.Tap("TaskButton"));
  EXPECT_EQ(MissionDialog()->titleLabel->text, "New order");
  EXPECT_EQ(MissionDialog()->descrLabel->text.rfind("Rosa sent me", 0), 0u);
}

// Saved orders whose car does not fit its model any more (a part the model lacks, a part on a
// missing carrier): the workshop mends the record on opening and goes on under the order.
TEST_F(MissionRules, SavedOrdersWhoseCarNoLongerFitsOpenCleanly) {
  const std::string car = R"({"id":"minnow","templateId":"minnowFactory","parts":[)"
                          R"({"id":"battery","damage":0.7},{"id":"flux_capacitor","damage":0},)"
                          R"({"id":"wheelFL","damage":0}],"price":5000})";
  struct Case {
    const char* name;
    std::string missions;
    std::string jobs;
  };
  const Case cases[] = {
      {"a mission", R"({"missionIndex":0,"active":true,"money":5000,"parts":[]})", ""},
      {"a job", "",
       R"({"active":true,"item":{"templateId":"minnowFactory","carData":)" + car +
           R"(,"clientId":4,"dialogIndex":2,"fee":900,"exp":70,"time":300,)"
           R"("conditions":[0,1,2],"difficulty":0},"items":[]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RecordingStore& store = play.Store();
    store.Set("Warehouse", R"({"level":0,"money":5000,"premium":100,"car":)" + car +
                               R"(,"carParts":[],"tools":[]})");
    if (!c.missions.empty()) store.Set("Missions", c.missions);
    if (!c.jobs.empty()) {
      store.Set("Jobs", c.jobs);
      store.Set("Missions", R"({"missionIndex":12,"active":false,"money":0,"parts":[]})");
    }
    store.Set("Tutorial", test::TutorialSeenRecord(play.Assets()));
    store.Flush();
    play.Restart();
    play.Enter();
    ASSERT_TRUE(play.Workshop().HasCar());
    EXPECT_EQ(play.Workshop().Logic(), c.jobs.empty()
                                           ? static_cast<IWorkshopLogic*>(O().missionController)
                                           : static_cast<IWorkshopLogic*>(O().jobController));
    const CarDataPtr& saved = GameData::warehouse().Car();
    EXPECT_EQ(saved->GetPartData("flux_capacitor"), nullptr) << "a part the model lacks is gone";
    EXPECT_EQ(saved->GetPartData("wheelFL"), nullptr) << "a wheel on no hub is stored";
    const std::vector<CarPartDataPtr> stored = GameData::warehouse().GetParts("minnow");
    EXPECT_EQ(stored.size(), 1u);
    // The order's info and the repair view open as usual.
    ASSERT_TRUE(play.Tap("TaskButton"));
    EXPECT_EQ(c.jobs.empty() ? MissionDialog()->Visible() : O().jobInfoScreen->Visible(), true);
    play.GetShell().infoScreen->OkButtonClicked();
    if (MissionDialog()->Visible()) MissionDialog()->Hide();
    O().jobInfoScreen->Hide();
    ASSERT_TRUE(play.Tap("RepairButton"));
    EXPECT_TRUE(play.ScreenVisible("RepairScreen"));
    // A restart made a new store: the next case starts from it.
    play.Store().Set("Jobs", R"({"active":false,"items":[]})");
    play.Store().Set("Missions", R"({"missionIndex":0,"active":false,"money":0,"parts":[]})");
    play.Store().Flush();
  }
}

}  // namespace
