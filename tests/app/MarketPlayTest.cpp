// The car market played through its buttons: offers made, counting down on the running clock,
// run out, bought and cleared by a new day; the count curve and the variant bag on the map; more
// offers than places; buying with exact cash, one short, into a busy workshop, and a second tap
// on Buy.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "MarketFixture.h"
#include "engine/render/Camera.h"
#include "rooms/garage/GarageController.h"
#include "rooms/museum/MuseumController.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/ScreenLabel.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarAnimationOpen.h"
#include "rooms/workshop/CarRenderer.h"
#include "rooms/workshop/WorkshopScreen.h"
#include "rules/cars/CarTemplates.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Workshop.h"
#include "rules/services/Tutorial.h"
#include "rules/text/Localization.h"
#include "support/TestWorld.h"

namespace {

using test::MarketFixture;

// Runs on the fixture's default record: level index 2, where the map is open, with minnowFactory
// the one unlocked variant and 50000 cash. Tests set the map's config before the check that is to
// read it, because opening the map already makes offers.
class MarketPlay : public MarketFixture {
 protected:
  // Gives 0 both when no entry of the type exists and when its value is zero. Purchases are booked
  // as negative amounts and sales as positive ones, so a single car bought for p reads -p.
  int32_t CarsStat() {
    for (const ProgressStat& s : GameData::progress().GetStats())
      if (s.type == Progress::StatType::Cars) return s.value;
    return 0;
  }
};

TEST_F(MarketPlay, OffersAreMadeCountDownRunOutAndGoWithTheDay) {
  MapController* map = Map();
  // Equal ends give each offer exactly 60 seconds, which makes the ring fractions below
  // predictable. It has to be set before the map opens, since the offers are made then.
  map->config.offerTimeRange = {60, 60};
  EXPECT_TRUE(map->Offers().empty()) << "the market starts empty";
  Tap("TitleCanvas", "Menu/StartButton");
  // Offers live in memory only: making them writes nothing to the save.
  const char* keys[] = {"Warehouse",  "Garage",   "Workshop", "Paintshop", "Missions", "Jobs",
                        "Experience", "Progress", "Tutorial", "Settings",  "Ads"};
  // Taken after Start and before the Map button, so that a write made by Start is already in the
  // snapshot and a difference can come only from opening the map. The optional keeps a missing
  // record apart from an empty one.
  std::map<std::string, std::optional<std::string>> saved;
  for (const char* key : keys)
    saved[key] = store.Get(key);
  Tap("WorkshopScreen", "MapButton");
  for (const char* key : keys) {
    EXPECT_EQ(store.Get(key), saved[key]) << key;
  }
  ASSERT_TRUE(Screen()->Visible());
  EXPECT_FALSE(Find<WorkshopScreen>("WorkshopScreen")->Visible()) << "the workshop is left";
  EXPECT_EQ(GameData::tutorial().CurrentScreen(), TutorialScreenType::Map);
  // The label component may sit on the ScreenLabel node itself or on its Title child; the first
  // lookup gives null in the second case.
  auto* title = Find<ScreenLabel>("ScreenLabel")
                    ? Find<ScreenLabel>("ScreenLabel")
                    : Current().FindNode("ScreenLabel")->Find("Title")->GetComponent<ScreenLabel>();
  EXPECT_EQ(title->label->text, "Map");
  EXPECT_FLOAT_EQ(title->canvasGroup->alpha, 1.0f);
  // The shipped curve asks for three at the start of the day.
  ASSERT_EQ(map->Offers().size(), 3u);
  ASSERT_EQ(Shown().size(), 3u);
  for (MapOfferView* view : Shown()) {
    // The tap that opened the map has already run two frames of 1/60 s, so about 0.0006 of the 60
    // seconds is gone and an exact 1 would fail.
    EXPECT_NEAR(view->progressView->fillAmount, 1.0f, 0.01f);
    EXPECT_EQ(view->priceLabel->text, std::to_string(view->Offer()->carData->price));
  }

  // Half the lifetime on the running clock: every ring is half full. The device's clock going
  // back an hour changes nothing.
  const int64_t now = Current().GetTime().UtcNowFileTime();
  // File time counts in units of 100 ns, so 36,000,000,000 of them are 3600 seconds. The source
  // returns a fixed value, which leaves the running clock as the one thing that moves in the
  // waits.
  Current().GetTime().SetUtcSource([now] { return now - 36'000'000'000LL; });
  Wait(30);
  for (MapOfferView* view : Shown())
    EXPECT_NEAR(view->progressView->fillAmount, 0.5f, 0.02f);

  // Run out: the rings are empty, the offers stay (and can be opened) until the next check.
  Wait(31);
  // 61 seconds have now passed out of 60. The fill must stop at zero: the plain fraction would be
  // about -0.017.
  EXPECT_EQ(Shown().size(), 3u);
  for (MapOfferView* view : Shown())
    EXPECT_FLOAT_EQ(view->progressView->fillAmount, 0.0f);
  // A copy, taken before the check changes the list. The count is three before and after, so only
  // comparing the offers themselves shows that they were replaced.
  const std::vector<MapOfferPtr> old = map->Offers();
  GameData::PassTime(1);  // a change of the time of day runs the check
  EXPECT_EQ(map->Offers().size(), 3u) << "fresh offers replace the spent ones";
  for (const MapOfferPtr& offer : map->Offers())
    EXPECT_EQ(std::count(old.begin(), old.end(), offer), 0);
  EXPECT_EQ(Shown().size(), 3u);

  // A new day withdraws every offer; the map stays empty until the next check.
  GameData::ChangeDay();
  EXPECT_TRUE(map->Offers().empty());
  EXPECT_TRUE(Shown().empty());
  // Showing the map runs the check as well, even though it is already open here.
  map->Show();
  EXPECT_EQ(map->Offers().size(), 3u);
}

TEST_F(MarketPlay, TheMapKeepsTheCurvesRoundedCountAndNeverWithdrawsWhenItFalls) {
  MapController* map = Map();
  OpenMap();
  // Clears the three offers made on opening. Offers are not withdrawn when the target falls, so
  // the first case would otherwise stay at three instead of two.
  GameData::ChangeDay();
  // The cases build on each other, so their order matters. Halves round to the even number: 2.5
  // gives 2 and 3.5 gives 4. A target of 1 then leaves the four alone, and 6 adds two more.
  struct Case {
    float curve;
    size_t live;
  } cases[] = {{2.5f, 2}, {3.5f, 4}, {1.0f, 4}, {6.0f, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curve);
    map->config.offersMaxCountCurve = Flat(c.curve);
    map->CheckOffers();
    EXPECT_EQ(map->Offers().size(), c.live);
    EXPECT_EQ(Shown().size(), c.live);
  }
}

TEST_F(MarketPlay, EveryUnlockedVariantComesOnceBeforeAnyComesTwice) {
  // Together with minnowFactory from the stored record this makes three variants for a target of
  // three, so one filling of the map uses each exactly once. The unlocks come before the map opens
  // because opening draws the first round.
  GameData::UnlockCarTemplate("minnowSport");
  GameData::UnlockCarTemplate("larkspurFactory");
  MapController* map = Map();
  map->config.offersMaxCountCurve = Flat(3);
  OpenMap();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // A set drops repeats, so a variant drawn twice would leave two names and fail the comparison.
    std::set<std::string> variants;
    for (const MapOfferPtr& offer : map->Offers())
      variants.insert(offer->carData->templateId);
    EXPECT_EQ(variants, (std::set<std::string>{"minnowFactory", "minnowSport", "larkspurFactory"}));
    // Without the new day three offers would still be live, the target would be met, and the check
    // would draw nothing.
    GameData::ChangeDay();
    map->CheckOffers();
  }
}

TEST_F(MarketPlay, OffersBeyondThePlacesHaveNoMarkerButCountAndRunOut) {
  MapController* map = Map();
  const size_t places = Screen()->views.size();
  ASSERT_GE(places, 10u);
  map->config.offersMaxCountCurve = Flat(static_cast<float>(places + 5));
  map->config.offerTimeRange = {40, 40};
  OpenMap();
  EXPECT_EQ(map->Offers().size(), places + 5);
  EXPECT_EQ(Shown().size(), places);
  size_t withMarker = 0;
  for (const MapOfferPtr& offer : map->Offers())
    withMarker += Screen()->ViewOf(offer) ? 1 : 0;
  EXPECT_EQ(withMarker, places);
  // If only offers with a marker counted, this second check would see five too few and make five
  // more.
  map->CheckOffers();
  EXPECT_EQ(map->Offers().size(), places + 5) << "the surplus counts toward the target";
  // A target of zero stops the next check from refilling the map. It does not withdraw live offers
  // by itself, so an empty list afterwards proves that the 40 seconds ran out.
  map->config.offersMaxCountCurve = Flat(0);
  Wait(41);
  map->CheckOffers();
  EXPECT_TRUE(map->Offers().empty()) << "offers without a marker run out like the others";
  EXPECT_TRUE(Shown().empty());
}

TEST_F(MarketPlay, NothingToOfferLeavesTheMapEmptyWithAWarning) {
  // Starts capturing before the reload, so the warning is caught whether it comes while loading or
  // when the map opens.
  test::LogCapture log;
  // Level index 2 keeps the map open, so the empty list comes from the unknown variant and not
  // from the level lock.
  store.Set("Experience", R"({"level":2,"exp":0,"unlockedCarTemplates":["nonesuch"]})");
  loop->Scenes().LoadNow(static_cast<int>(Scene::Main));
  Frames(2);
  OpenMap();
  EXPECT_TRUE(Map()->Offers().empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "does not exist"));
}

TEST_F(MarketPlay, TheOfferDialogShowsTheCarFromEachPointAndTheEstimate) {
  OpenMap();
  MapOfferView* view = Shown().at(0);
  const MapOfferPtr offer = view->Offer();
  TapMarker(view);
  MapOfferScreen* dialog = OfferScreen();
  ASSERT_TRUE(dialog->Visible());
  EXPECT_EQ(Map()->LastOffer(), offer);
  const CarInfo& info = dialog->GetCarInfo();
  EXPECT_EQ(info.Data(), offer->carData);
  EXPECT_EQ(dialog->modelLabel->text, info.Title());
  EXPECT_EQ(dialog->mileageLabel->text, std::to_string(info.Mileage()) + " km");
  EXPECT_EQ(dialog->conditionLabel->text, info.GetConditionTitle());
  EXPECT_EQ(dialog->price->amount->text, std::to_string(offer->carData->price));

  // Three camera points: the arrows page through them, the last with the hood open.
  const int32_t points = Map()->TotalPoints();
  ASSERT_EQ(points, 3);
  const auto& target = Map()->carRenderer->rendererCamera->target;
  EXPECT_FALSE(dialog->prevButton->interactable);
  EXPECT_TRUE(dialog->nextButton->interactable);
  EXPECT_EQ(dialog->pointLabel->text, "1 / 3");
  // The version goes up with each picture drawn. The two taps run four frames between them but may
  // add only two, so the car is drawn on a change of point and not every frame.
  const uint64_t drawn = target->Version();
  Tap("MapOfferScreen", "Panel/View/Next");
  Tap("MapOfferScreen", "Panel/View/Next");
  EXPECT_EQ(dialog->ViewIndex(), 2);
  EXPECT_EQ(target->Version(), drawn + 2) << "one picture per point shown";
  EXPECT_FALSE(dialog->nextButton->interactable);
  EXPECT_EQ(dialog->pointLabel->text, "3 / 3");
  Car* car = Map()->GetCar();
  ASSERT_NE(car, nullptr);
  ASSERT_FALSE(car->hoods.empty());
  // Read at the last point, while the hood is open; stepping back to the second point must change
  // it.
  const glm::quat open = car->hoods.front()->GetNode()->LocalRotation();
  Tap("MapOfferScreen", "Panel/View/Prev");
  EXPECT_NE(car->hoods.front()->GetNode()->LocalRotation(), open) << "closed again";

  // The estimate is the valuation's, for this car.
  const std::optional<OfferEstimate> e = Map()->Estimate(*offer->carData);
  // Stops the test when there is no estimate, since the lines below dereference it.
  ASSERT_TRUE(e);
  EXPECT_TRUE(dialog->estimate->ActiveSelf());
  EXPECT_EQ(dialog->missingLabel->text, "Missing parts: " + std::to_string(e->missingParts));
  EXPECT_EQ(dialog->brokenLabel->text, "Broken parts: " + std::to_string(e->brokenParts));
  // Compared with the estimate's own verdict, so the check holds whether or not this car is a good
  // deal.
  EXPECT_EQ(dialog->goodDealBadge->ActiveSelf(), e->GoodDeal());
  EXPECT_EQ(e->buyPrice, offer->carData->price);
  EXPECT_LE(e->profitLow, e->profitHigh);

  Back();
  EXPECT_FALSE(dialog->Visible()) << "back closes the dialog, the map stays";
  EXPECT_TRUE(Screen()->Visible());
  Back();
  EXPECT_FALSE(Screen()->Visible()) << "back from the map goes to the workshop";
  EXPECT_TRUE(Find<WorkshopScreen>("WorkshopScreen")->Visible());
}

TEST_F(MarketPlay, BuyingWithExactCashSucceedsAndOneShortDoesNot) {
  OpenMap();
  MapOfferView* view = Shown().at(0);
  const MapOfferPtr offer = view->Offer();
  // Held separately because a purchase clears the offer's carData, and the car is still needed for
  // the checks after it.
  const CarDataPtr car = offer->carData;
  Warehouse& warehouse = GameData::warehouse();

  warehouse.SetMoney(Money::Type::Cash, car->price - 1);
  TapMarker(view);
  Tap("MapOfferScreen", "Panel/Info/Buy");
  EXPECT_TRUE(Find<NotEnoughMoneyScreen>("NotEnoughMoneyScreen")->Visible());
  EXPECT_FALSE(warehouse.HasCar());
  EXPECT_EQ(warehouse.Cash(), car->price - 1);
  EXPECT_EQ(CarsStat(), 0);
  EXPECT_EQ(offer->carData, car) << "the offer stays";
  Tap("NotEnoughMoneyScreen", "Panel/Close");

  warehouse.SetMoney(Money::Type::Cash, car->price);
  TapMarker(view);
  // Two taps on Buy in one frame: the first buys, the second finds the dialog gone.
  ui.Layout();
  // Worked out by hand because Tap runs two frames after its press, which would put the two
  // presses in different frames.
  const glm::vec2 at = Current()
                           .FindNode("MapOfferScreen")
                           ->Find("Panel/Info/Buy")
                           ->GetComponent<engine::Rect>()
                           ->ScreenBox()
                           .Center();
  for (int i = 0; i < 2; ++i) {
    ui.Queue(engine::UiSystem::PointerAction::Down, 0, at);
    ui.Queue(engine::UiSystem::PointerAction::Up, 0, at);
  }
  Frames(2);
  OfferScreen()->YesClicked();  // and once more from code: nothing
  EXPECT_EQ(warehouse.Car(), car);
  EXPECT_EQ(warehouse.Cash(), 0);
  // Booked once, as an expense: a second purchase would have made it twice the price.
  EXPECT_EQ(CarsStat(), -car->price);
  auto* info = Find<InfoScreen>("InfoScreen");
  EXPECT_TRUE(info->Visible());
  EXPECT_EQ(info->titleLabel->text, Localization::GetText("PurchaseCarComplete_title"));
  // Bought: its marker stays until the next check and does nothing.
  EXPECT_EQ(offer->carData, nullptr);
  info->OkButtonClicked();
  TapMarker(view);
  EXPECT_FALSE(OfferScreen()->Visible());
  // Runs the check that drops the bought offer and frees its marker.
  GameData::PassTime(1);
  EXPECT_EQ(Screen()->ViewOf(offer), nullptr);
  EXPECT_EQ(std::count(Map()->Offers().begin(), Map()->Offers().end(), offer), 0);

  // With the workshop busy nothing is charged and the offer stays.
  warehouse.SetMoney(Money::Type::Cash, 50000);
  // The workshop still holds the car bought above, and the cash is set high so that only the full
  // workshop can stop this purchase.
  MapOfferView* next = Shown().at(0);
  TapMarker(next);
  Tap("MapOfferScreen", "Panel/Info/Buy");
  EXPECT_TRUE(info->Visible());
  EXPECT_EQ(info->descrLabel->text, Localization::GetText("MoveCarErrorWorkshop_descr"));
  EXPECT_EQ(warehouse.Cash(), 50000);
  // A cleared carData marks a sold offer, so a record still in place means the car can still be
  // bought.
  EXPECT_NE(next->Offer()->carData, nullptr);
}

TEST_F(MarketPlay, TheGarageAndMuseumButtonsOpenTheirRoomsAndBackReturnsToTheMap) {
  OpenMap();
  EXPECT_TRUE(Screen()->museumButton->ActiveSelf()) << "the museum is in the game";
  auto* garage = Find<GarageController>("Garage");
  auto* museum = Find<MuseumController>("Museum");
  // Both rooms are entered from the map's own bar, so Back has to remember the map rather than
  // fall through to the workshop.
  Tap("MapScreen", "Safe/Bar/GarageButton");
  EXPECT_TRUE(garage->Shown());
  EXPECT_TRUE(Visible("GarageScreen"));
  EXPECT_FALSE(Screen()->Visible());
  Back();
  EXPECT_FALSE(garage->Shown());
  EXPECT_TRUE(Screen()->Visible()) << "back from the garage is the map";
  Tap("MapScreen", "Safe/Bar/MuseumButton");
  EXPECT_TRUE(museum->Shown());
  EXPECT_TRUE(Visible("MuseumScreen"));
  Back();
  EXPECT_FALSE(museum->Shown());
  EXPECT_TRUE(Screen()->Visible()) << "back from the museum is the map";
}

TEST_F(MarketPlay, TheMapIsLockedBelowItsLevel) {
  // The record is read when the scene loads, so the reload has to follow the change.
  store.Set("Experience", R"({"level":0,"exp":0,"unlockedCarTemplates":["minnowFactory"]})");
  loop->Scenes().LoadNow(static_cast<int>(Scene::Main));
  Frames(2);
  OpenMap();
  EXPECT_FALSE(Screen()->Visible());
  auto* info = Find<InfoScreen>("InfoScreen");
  EXPECT_TRUE(info->Visible());
  // Compared with the rule's own text, so the message and the level that unlocks the map cannot
  // drift apart.
  EXPECT_EQ(info->descrLabel->text, GameData::workshop().MapUnlockLevelText());
}

}  // namespace
