// The story's second and third missions played as the guide leads them, the day after the
// first: the postman's missing wheel bought in the catalogue the pointer opens, his squealing
// brake repaired; then the music teacher's engine that only cranks, started from the pointer,
// its worn ignition coil repaired, started again and running. Both orders are completed and
// paid, so the content teaches what it says it does and can be finished.
#include <string>

#include "OrdersFixture.h"
#include "engine/ui/ScrollList.h"
#include "rooms/shop/CatalogueScreen.h"
#include "rooms/shop/CatalogueView.h"
#include "rooms/ui/LevelupScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarAnimationEngine.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/business/Missions.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/text/Localization.h"

namespace {

class StoryPlay : public test::OrdersFixture {
 public:
  void SetUp() override {
    // The day after the first mission, with what the guide showed on its way.
    test::RecordingStore& store = play.Store();
    store.Set("Missions", R"({"missionIndex":1,"active":false,"money":0,"parts":[]})");
    store.Set("Progress", R"({"day":1,"time":0,"stats":[]})");
    store.Set("Experience", R"({"level":1,"exp":100,"unlockedCarTemplates":["minnowFactory"],)"
                            R"("repairedCars":[{"carId":"minnow","count":1}]})");
    store.Set("Tutorial", R"({"tutorialSteps":["welcome","tasks","missionStart","parts","bolts",)"
                          R"("partsChanged","partRepaired","missionComplete","dayEnd"]})");
    store.Flush();
    play.Restart();
    play.Enter();
    play.Frames(5);
  }
  // Takes a part off bolt by bolt, repairs it and puts it back on; its card is `card` of the
  // list.
  void RepairPart(const std::string& id, const std::string& card = "PartCard0") {
    ASSERT_TRUE(play.TapObject(id)) << id;
    TapBolts(id, play.Workshop().GetCar()->GetPart(id)->BoltsCount());
    ASSERT_TRUE(play.Drag(card, "RepairArea"));
    ASSERT_TRUE(play.Tap("Yes"));
    ASSERT_TRUE(play.Drag(card, "CarArea"));
    TapBolts(id, play.Workshop().GetCar()->GetPart(id)->BoltsCount());
  }
  bool TapEntry(const std::string& partId) {
    CatalogueScreen* catalogue = play.GetShop().catalogue;
    for (CatalogueView* view : catalogue->Views())
      if (view->GetNode()->ActiveSelf() && view->Info() && view->Info()->Id() == partId) {
        catalogue->scroll->ScrollIntoView(view->GetNode()->GetComponent<engine::Rect>());
        play.Frame();
        return play.Tap(view->GetNode()->Name());
      }
    return false;
  }
  void AwaitCompletion(const std::string& finish) {
    ASSERT_TRUE(play.RunUntil([&] { return MissionDialog()->Visible(); }, 400));
    EXPECT_EQ(MissionDialog()->titleLabel->text, "Order complete!");
    EXPECT_EQ(MissionDialog()->descrLabel->text, Localization::GetText(finish));
    ASSERT_TRUE(play.Tap("Yes"));
    play.Frames(3);
    while (play.GetShell().levelupScreen->Visible() || play.ScreenVisible("CarUnlockedScreen"))
      ASSERT_TRUE(play.Tap("Ok"));
    while (Message()->Visible())
      ASSERT_TRUE(play.Tap("Ok"));
  }
};

TEST_F(StoryPlay, TheCatalogueMissionAndTheEngineStartMissionAreLedAndCompleted) {
  // The postman: only the chassis, the wheel missing.
  ASSERT_TRUE(play.Tap("TaskButton"));
  EXPECT_EQ(MissionDialog()->descrLabel->text.rfind("Rosa sent me", 0), 0u);
  ASSERT_TRUE(play.Tap("Yes"));
  ASSERT_TRUE(play.Tap("RepairButton"));
  EXPECT_EQ(play.Workshop().ViewModeIndex(), 1);
  FollowPointer("CatalogueButton");
  ASSERT_TRUE(play.ScreenVisible("CatalogueScreen"));
  CloseMessage("The catalogue");
  const int32_t cash = GameData::warehouse().Cash();
  ASSERT_TRUE(TapEntry("wheelFL"));
  ASSERT_TRUE(play.Tap("Yes"));
  EXPECT_LT(GameData::warehouse().Cash(), cash);
  ASSERT_TRUE(play.Tap("CloseButton"));
  ASSERT_TRUE(play.ScreenVisible("RepairScreen"));
  RepairPart("brakeFL", "PartCard1");  // the new wheel's card comes first
  ASSERT_TRUE(play.Drag("PartCard0", "CarArea"));
  TapBolts("wheelFL", play.Workshop().GetCar()->GetPart("wheelFL")->BoltsCount());
  AwaitCompletion("Mission002_finish");
  EXPECT_EQ(GameData::missions().Id(), 2);

  // The music teacher, the same day: the engine only cranks until its coil is repaired.
  ASSERT_TRUE(play.Tap("TaskButton"));
  EXPECT_EQ(MissionDialog()->descrLabel->text, Localization::GetText("Mission003_start"));
  ASSERT_TRUE(play.Tap("Yes"));
  ASSERT_TRUE(play.Tap("RepairButton"));
  EXPECT_EQ(play.Workshop().ViewModeIndex(), 2);
  FollowPointer("IgnitionButton");
  CarAnimationEngine* engine = play.Workshop().GetCar()->engine;
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(engine->GetState(), CarAnimationEngine::State::Starting) << "it cranks";
  ASSERT_TRUE(play.RunUntil([&] { return !engine->Active(); }, 600));
  EXPECT_NE(engine->GetState(), CarAnimationEngine::State::Running);
  RepairPart("ignitionCoil");
  // The last bolt completes the car: the spin and the dialog follow; started again, it runs.
  AwaitCompletion("Mission003_finish");
  EXPECT_EQ(GameData::missions().Id(), 3);
  EXPECT_EQ(GameData::experience().Level(), 2) << "the map opens at the level this brings";
}

}  // namespace
