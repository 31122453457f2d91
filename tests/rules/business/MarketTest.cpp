// The car market's rules: how many offers the curve asks for, the shuffle bag of variants, the
// offers' cars and lifetimes, and the estimate shown with an offer.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Random.h"
#include "rules/business/MapConfig.h"
#include "rules/business/MapPlaces.h"
#include "rules/business/OfferEstimate.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"
#include "support/TestCars.h"
#include "support/TestWorld.h"

namespace {

// Tests how the market config turns curves, unlocked variants and random draws into offers, and
// how an offer is then aged and valued. Flat builds a curve with one value from 0 to 1000, so the
// expected numbers don't depend on where the config reads it. The fixture's context passes assets,
// random source, clock and unlocked variants into each call, while the bag of variants lives in
// the config and carries over from one draw to the next. Map places are tested on their own, from
// an asset.
engine::Curve Flat(float value) {
  return engine::Curve({{0, value}, {1000, value}});
}

class MarketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteTestCars(world);
    world.WriteAsset("CarTemplates/testcar_c",
                     R"({"id":"testcar_c","carId":"testcar","order":2,"price":1900,
                         "parts":["engine","wheel"]})");
    // A variant whose car model has no asset, for the case where the variant is found but no car
    // can be built.
    world.WriteAsset("CarTemplates/ghost_a",
                     R"({"id":"ghost_a","carId":"ghost","order":0,"price":100,"parts":[]})");
    // Comes after the variants are written, so that the registry can find them.
    CarTemplates::Init(&world.Assets());
    // The context only points at the fixture's assets and random source. Both are declared before
    // it and therefore outlive it.
    context.assets = &world.Assets();
    context.random = &random;
    context.unlockedTemplates = {"testcar_a"};
    config.offersMaxCountCurve = Flat(3);
    config.conditionsCurveMax = Flat(5);
    // Equal ends make each offer last exactly 60.
    config.offerTimeRange = {60, 60};
  }

  test::CarRegistryGuard guard;
  test::TestWorld world;
  engine::Random random{5};
  MapConfig::Context context;
  MapConfig config;
};

// Halves round to the even neighbour, so 2.5 asks for 2 offers and 3.5 for 4. Offers still on the
// map are subtracted: 3 with 1 left makes 2, and 3 with 5 left makes none instead of a negative
// count.
TEST_F(MarketTest, TheCurveAsksForItsRoundedValueLessTheOffersLeft) {
  struct Case {
    float curve;
    int32_t current;
    size_t made;
  } cases[] = {{2.5f, 0, 2}, {3.5f, 0, 4}, {3.0f, 5, 0}, {3.0f, 3, 0}, {3.0f, 1, 2}, {0.0f, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.curve << " with " << c.current << " left");
    config.offersMaxCountCurve = Flat(c.curve);
    EXPECT_EQ(config.GetOffers(c.current, 300, 0, context).size(), c.made);
  }
}

// Three draws from three variants must give three different ids, round after round. Independent
// random draws would soon repeat one within a round.
TEST_F(MarketTest, TheBagDrawsEveryUnlockedVariantOnceBeforeAnyTwice) {
  context.unlockedTemplates = {"testcar_a", "testcar_b", "testcar_c"};
  for (int round = 0; round < 4; ++round) {
    std::set<std::string> drawn;
    for (int i = 0; i < 3; ++i)
      drawn.insert(config.GetCarTemplateRandom(context)->id);
    EXPECT_EQ(drawn.size(), 3u) << "round " << round;
  }
  // A variant unlocked while the bag still holds ids comes with the next filling.
  context.unlockedTemplates = {"testcar_a"};
  config.GetCarTemplateRandom(context);
  context.unlockedTemplates = {"testcar_a", "testcar_c"};
  // The bag is empty again after its single id was drawn, so the next draw refills it from the
  // longer list and two draws must give both variants.
  EXPECT_EQ(config.Templates().size(), 0u);
  std::set<std::string> next;
  for (int i = 0; i < 2; ++i)
    next.insert(config.GetCarTemplateRandom(context)->id);
  EXPECT_EQ(next, (std::set<std::string>{"testcar_a", "testcar_c"}));
}

TEST_F(MarketTest, NothingToDrawGivesNoOfferAndAWarning) {
  test::LogCapture log;
  struct Case {
    const char* what;
    std::vector<std::string> unlocked;
    const char* warning;
  } cases[] = {{"nothing unlocked", {}, "no unlocked car variant"},
               {"an id of no variant", {"nonesuch"}, "does not exist"},
               {"a variant whose model is missing", {"ghost_a"}, "is missing"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so that no ids left in a bag by one case are drawn in the next.
    MapConfig fresh = config;
    context.unlockedTemplates = c.unlocked;
    EXPECT_EQ(fresh.CreateOffer(0, context), nullptr);
    EXPECT_TRUE(fresh.GetOffers(0, 100, 0, context).empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning));
  }
}

// An offer made at 100 ends at 160. Progress is the share of time left, (160 - 130) / 60 = 0.5 at
// 130, held within 0 to 1. The offer is spent at the very moment it ends, not one later.
TEST_F(MarketTest, OffersCarryACarOfTheCurvesConditionAndRunOutOnTheRunningClock) {
  context.now = 100;
  config.conditionsCurveMax = Flat(1);
  for (int i = 0; i < 5; ++i) {
    MapOfferPtr offer = config.CreateOffer(0, context);
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->carData, nullptr);
    EXPECT_EQ(offer->carData->templateId, "testcar_a");
    EXPECT_EQ(offer->carData->condition, 1);
    EXPECT_FLOAT_EQ(offer->startTime, 100);
    EXPECT_FLOAT_EQ(offer->endTime, 160);
    EXPECT_FLOAT_EQ(offer->Progress(100), 1.0f);
    EXPECT_FLOAT_EQ(offer->Progress(130), 0.5f);
    EXPECT_FLOAT_EQ(offer->Progress(500), 0.0f);
    EXPECT_FLOAT_EQ(offer->Progress(50), 1.0f);  // a clock reporting an earlier time
    EXPECT_FALSE(offer->Spent(159));
    EXPECT_TRUE(offer->Spent(160));
    // An offer whose car is gone counts as spent even with time left.
    offer->carData = nullptr;
    EXPECT_TRUE(offer->Spent(120));
  }
  // A curve outside the condition scale keeps to it.
  config.conditionsCurveMax = Flat(-3);
  // Conditions run from 1 to 5: a curve value of -3 still gives 1, and 40 never gives more than 5.
  EXPECT_EQ(config.CreateOffer(0, context)->carData->condition, 1);
  config.conditionsCurveMax = Flat(40);
  for (int i = 0; i < 20; ++i)
    EXPECT_LE(config.CreateOffer(0, context)->carData->condition, 5);
}

TEST_F(MarketTest, TheEstimateCountsPartsCostsAndTheProfitRange) {
  CarConfigPtr model = CarConfig::Find(world.Assets(), "testcar");
  CarTemplatePtr t = CarTemplates::GetItem("testcar_a");  // 2400: door, engine, hood, wheel
  CarData car;
  car.id = "testcar";
  car.templateId = "testcar_a";
  car.condition = 3;
  car.price = 1000;
  car.time = 90;
  car.parts = {std::make_shared<CarPartData>("engine", 0.9f),  // broken: scrap 75, new 1500
               std::make_shared<CarPartData>("hood", 0.5f),    // worn: repair 75
               std::make_shared<CarPartData>("wheel", 0.0f)};  // the door is missing: 400
  // The sale is 2400 + 3 * 100 = 2700, and the new parts are the engine at 1500 and the missing
  // door at 400. Time is 90 / 720 = 0.125 of a working day. The low profit charges 100 for each
  // day begun, so this fraction already costs a full day: -200 high, -300 low.
  OfferEstimate e = EstimateOffer(car, *t, model->carModel, 720, 100);
  EXPECT_EQ(e.missingParts, 1);
  EXPECT_EQ(e.brokenParts, 1);
  EXPECT_EQ(e.wornParts, 1);
  EXPECT_EQ(e.repairCost, 75);
  EXPECT_EQ(e.newPartsCost, 1900);
  EXPECT_EQ(e.scrapValue, 75);
  EXPECT_EQ(e.saleWhenDone, 2700);  // the variant's value and 100 per condition class
  EXPECT_FLOAT_EQ(e.workingDays, 0.125f);
  EXPECT_EQ(e.profitHigh, 2700 - 1000 - 1900);
  EXPECT_EQ(e.profitLow, 2700 - 1000 - 1900 - 100);  // one working day begun
  EXPECT_FALSE(e.GoodDeal());

  car.price = 500;
  // 800 / 720 is just over one day, so two are charged: 2700 - 500 - 1900 = 300 at best and 300 -
  // 200 = 100 at worst. Both ends are now above 0, and the deal counts as good.
  car.time = 800;  // two working days
  e = EstimateOffer(car, *t, model->carModel, 720, 100);
  EXPECT_EQ(e.profitHigh, 300);
  EXPECT_EQ(e.profitLow, 100);
  EXPECT_TRUE(e.GoodDeal());
}

TEST_F(MarketTest, PlacesOutsideThePictureOrListedTwiceAreLeftOutWithAWarning) {
  test::LogCapture log;
  // Three entries must go: the second farm repeats an id, the pier reaches 950 + 120 = 1070 in a
  // picture 1000 wide, and flat has no width.
  world.WriteAsset("Map/Places", R"({"picture":"Textures/Map/Town","width":1000,"height":500,
    "safeArea":{"x":100,"y":50,"width":800,"height":400},
    "places":[
      {"id":"farm","title":"MapPlace_farm","x":100,"y":60,"width":120,"height":80},
      {"id":"farm","title":"MapPlace_farm","x":400,"y":60,"width":120,"height":80},
      {"id":"pier","title":"MapPlace_pier","x":950,"y":60,"width":120,"height":80},
      {"id":"flat","title":"MapPlace_flat","x":300,"y":300,"width":0,"height":80},
      {"id":"yard","title":"MapPlace_yard","x":600,"y":300,"width":100,"height":100}]})");
  auto places = MapPlaces::Find(world.Assets());
  ASSERT_EQ(places->places.size(), 2u);
  EXPECT_EQ(places->places[0].id, "farm");
  // Shows that the first farm was kept and not the later one at 400.
  EXPECT_FLOAT_EQ(places->places[0].x, 100);
  EXPECT_EQ(places->places[1].id, "yard");
  EXPECT_EQ(places->safeArea.width, 800);
  for (const char* id : {"farm", "pier", "flat"})
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, std::string("\"") + id + "\"")) << id;

  // Without the asset: no places and an error, never a crash.
  test::TestWorld empty;
  // Find still returns an object here, so callers can read its empty list without a null check.
  EXPECT_TRUE(MapPlaces::Find(empty.Assets())->places.empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Map/Places"));
}

}  // namespace
