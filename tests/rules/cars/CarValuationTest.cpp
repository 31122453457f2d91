// Sale prices of a car, prices of a part in the workshop and in the warehouse, and the paint
// materials.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "rules/cars/CarInfo.h"
#include "rules/cars/CarPart.h"
#include "rules/cars/CarPartInfoWorkshop.h"
#include "rules/cars/MaterialManager.h"
#include "rules/core/WarehouseConfig.h"
#include "rules/core/WarehousePartInfo.h"
#include "rules/progression/Progress.h"
#include "rules/text/Localization.h"
#include "support/LogCapture.h"

namespace {

// Checks the amounts, conditions and texts worked out from plain car and part records, then the
// paint materials. The helper below builds a bare "minnow" record, and the car tests wrap it in a
// CarInfo together with the car's current value. Part tests pair a damage record with a catalogue
// part and read both the workshop and the warehouse view of it. Localization is state shared by
// the whole process: several tests expect bare keys, so the one that loads English has to unload
// it again.
CarDataPtr Car(int condition, bool repaired, int mileage = 0) {
  auto car = std::make_shared<CarData>();
  car->id = "minnow";
  car->condition = condition;
  car->repaired = repaired;
  car->mileage = mileage;
  return car;
}

TEST(CarInfoTest, SalePricesRoundHalfToEven) {
  struct Case {
    int current, condition;
    bool repaired;
    int exp, base, video, premium;
  };
  // The bonus is rounded by itself and then added: 10% of 25 is 2.5, which goes to the even 2 and
  // gives 27, while rounding the sum 27.5 to even would give 28. A repaired car first gains 100
  // per condition class, so 12345 with class 3 becomes 12645; an unrepaired one gains nothing. The
  // last row expects amounts past INT32_MAX to stop there instead of wrapping.
  for (const Case& c :
       {Case{12345, 3, true, 300, 12645, 13909, 15806}, Case{25, 0, true, 0, 25, 27, 31},
        Case{12345, 3, false, 0, 12345, 13579, 15431},
        Case{INT32_MAX, 5, true, 500, INT32_MAX, INT32_MAX, INT32_MAX}}) {
    CarInfo info(Car(c.condition, c.repaired), c.current);
    EXPECT_EQ(info.Exp(), c.exp);
    EXPECT_EQ(info.SellPriceBase(), Money::Cash(c.base));
    EXPECT_EQ(info.SellPriceVideo(), Money::Cash(c.video)) << c.current;
    EXPECT_EQ(info.SellPricePremium(), Money::Cash(c.premium)) << c.current;
    EXPECT_EQ(info.SellPricePremiumPrice(), Money::Premium(10));
  }
}

TEST(CarInfoTest, RecordValuesAndTexts) {
  CarDataPtr car = Car(2, true, 87);
  car->price = 900;
  car->costs = 120;
  CarInfo info(car, 1000);
  EXPECT_EQ(info.Mileage(), 87000);
  EXPECT_EQ(info.Price(), Money::Cash(900));
  EXPECT_EQ(info.Costs(), Money::Cash(120));
  EXPECT_EQ(info.Title(), ".minnow");  // no language loaded: the key shows
  EXPECT_EQ(info.GetConditionTitle(), ".CarCondition_2");
  // The record counts in thousands, so 3000000 would become 3000000000, which does not fit an
  // int32_t; the result is held at the maximum.
  EXPECT_EQ(CarInfo(Car(0, false, 3000000), 0).Mileage(), INT32_MAX);
  CarInfo empty(nullptr, 0);  // no record: an empty car, not a crash
  EXPECT_EQ(empty.SellPrice(), 0);
  EXPECT_EQ(empty.Id(), "");
}

TEST(CarInfoTest, TextsCarryTheBonusesRewardAndTimes) {
  engine::Assets assets(std::string(SPANNER_SOURCE_DIR) + "/assets");
  // Resets the language when the test ends, even if the ASSERT below returns early. Otherwise
  // later tests that expect keys such as ".trashBag" could meet loaded texts. Being declared after
  // the assets, it is also destroyed before them.
  struct Unload {
    ~Unload() { Localization::Reset(); }
  } unload;
  ASSERT_TRUE(Localization::Init(assets, LanguageId::English));
  CarDataPtr car = Car(3, true);
  car->repairTime = 95;
  CarInfo info(car, 1000);
  EXPECT_EQ(info.SellText(), "Sell");
  EXPECT_EQ(info.SellVideoText(), "Sell +10%");
  EXPECT_EQ(info.SellPremiumText(), "Sell +25%");
  EXPECT_EQ(info.RepairExpText(), "+300 XP");
  // Compared through the same formatter, so a change of the time format does not break this test.
  EXPECT_EQ(info.RepairTimeText(), Progress::GetTimeText(95));
  EXPECT_EQ(info.GetConditionTitle(), Localization::GetText("CarCondition_3"));
  EXPECT_EQ(info.Title(), "Minnow");
  // A record with a class below zero (a damaged save) shows no negative reward.
  EXPECT_EQ(CarInfo(Car(-2, true), 0).RepairExpText(), "+0 XP");

  CarPart part;
  part.id = "hood";
  part.price = 240;
  CarPartInfoWorkshop workshop(95, std::make_shared<CarPartData>("hood", 0.5f), part);
  EXPECT_EQ(workshop.Title(), "Hood");
  EXPECT_EQ(workshop.CarPartRepairDescr(),
            "Repair Hood? It will take " + Progress::GetTimeText(95) + ".");
  EXPECT_EQ(workshop.CarPartRecycleDescr(), "Sell Hood for scrap?");
  WarehousePartInfo stored(part, std::make_shared<CarPartData>("hood", 0.5f));
  EXPECT_EQ(stored.CarPartRecycleDescr(), "Sell Hood for scrap?");
}

TEST(CarPartInfoWorkshopTest, PricesFromDamage) {
  CarPart part;
  part.id = "door";
  part.price = 1000;
  part.preview = "Textures/Previews/minnow/door";
  struct Case {
    float damage;
    int repair, sell;
    CarPartCondition::Type condition;
    bool canRepair;
  };
  // Both prices are taken from half the part's price: with 1000 and damage 0.55, repair is 500 *
  // 0.55 = 275 and sale 500 * 0.45 = 225. Fractions go up on both sides, so damage 0.551 turns
  // 275.5 into 276 and 224.5 into 225. Only Normal and Bad parts can be repaired: a Good one needs
  // nothing and a Broken one is past it.
  for (const Case& c : {Case{0.55f, 275, 225, CarPartCondition::Type::Bad, true},
                        Case{0.551f, 276, 225, CarPartCondition::Type::Bad, true},
                        Case{0, 0, 500, CarPartCondition::Type::Good, false},
                        Case{0.85f, 425, 75, CarPartCondition::Type::Broken, false},
                        Case{0.2f, 100, 400, CarPartCondition::Type::Normal, true}}) {
    CarPartInfoWorkshop info(12, std::make_shared<CarPartData>("door", c.damage), part);
    EXPECT_EQ(info.RepairPrice(), Money::Cash(c.repair)) << c.damage;
    EXPECT_EQ(info.SellPrice(), Money::Cash(c.sell)) << c.damage;
    EXPECT_EQ(info.Condition(), c.condition);
    EXPECT_EQ(info.CanRepair(), c.canRepair);
    EXPECT_EQ(info.RepairTime(), 12);
    EXPECT_EQ(info.Preview(), part.preview);
  }
}

TEST(WarehousePartInfoTest, StoredPartAndTrashItem) {
  CarPart part;
  part.id = "door";
  part.price = 1000;
  auto data = std::make_shared<CarPartData>("door", 0.85f);
  WarehousePartInfo stored(part, data);
  // The warehouse must agree with the workshop: 500 * 0.15 = 75, as in the 0.85 row above.
  EXPECT_EQ(stored.SellPrice(), Money::Cash(75));
  EXPECT_EQ(stored.Condition(), CarPartCondition::Type::Broken);
  EXPECT_FALSE(stored.CanRepair());
  // Compares shared pointers, so the view has to hand back the very record it was given, not an
  // equal copy.
  EXPECT_EQ(stored.Data(), data);

  WarehouseConfig config;
  config.trashItemId = "trashBag";
  config.trashItemPreview = "Textures/Trash";
  config.trashItemPrice = 20;
  // The record is undamaged, yet the trash item must still come out as Broken and sell for the
  // full configured 20, so neither value follows from the damage.
  auto unknown = std::make_shared<CarPartData>("gone", 0);
  WarehousePartInfo trash = WarehousePartInfo::GetTrashItem(config, unknown);
  EXPECT_EQ(trash.SellPrice(), Money::Cash(20));
  EXPECT_EQ(trash.Condition(), CarPartCondition::Type::Broken);
  EXPECT_EQ(trash.Title(), ".trashBag");
  EXPECT_EQ(trash.Preview(), "Textures/Trash");
  EXPECT_EQ(trash.Data(), unknown);
}

TEST(MaterialManagerTest, MaterialsFinishesAndColours) {
  MaterialManager m;
  m.statusMaterials = {{"S0", {}, 0, 0, {}}, {"S1", {}, 0, 0, {}}};
  m.conditionMaterials = {{"C0", {}, 0, 0, {}}, {"C1", {}, 0, 0, {}}, {"C2", {}, 0, 0, {}}};
  // Each pair is metallic first, then glossiness, as the checks on type 1 below show. Swapping
  // them would compile without complaint.
  m.bodyMatSettings = {{0.1f, 0.2f}, {0.7f, 0.9f}, {0, 0}, {1, 1}};
  // Asks for entry 0 of the status list three times over. The results point into the manager's own
  // vector, so they hold only while that vector is not resized.
  auto three = m.GetMaterials(true, 0, 3);
  ASSERT_EQ(three.size(), 3u);
  for (const CarMaterial* p : three)
    EXPECT_EQ(p, &m.statusMaterials[0]);
  EXPECT_TRUE(m.GetMaterials(false, 2, 0).empty());
  // Capture starts after the valid request for zero materials, so the single error counted belongs
  // to index 7, which lies outside the three condition materials.
  test::LogCapture log;
  EXPECT_TRUE(m.GetMaterials(false, 7, 2).empty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);

  EXPECT_EQ(m.ColorTypesCount(), 4);
  CarMaterial body = m.GetBodyMaterial(engine::Color{0.5f, 0.5f, 0.5f, 1});
  m.UpdateMaterial(body, 1);
  EXPECT_EQ(body.glossiness, 0.9f);
  EXPECT_EQ(body.metallic, 0.7f);
  m.UpdateMaterial(body, 4);  // no such type: unchanged
  EXPECT_EQ(body.glossiness, 0.9f);

  engine::Random random(4);
  CarMaterial a = m.GetBodyMaterial(random);
  CarMaterial b = m.GetBodyMaterial(random);
  EXPECT_EQ(a.name, m.bodyMat.name);
  EXPECT_EQ(a.color.a, 1);
  // Two draws from one generator must differ; the fixed seed makes the outcome the same on every
  // run.
  EXPECT_NE(a.color, b.color);
  EXPECT_EQ(m.GetWheelsMaterial().color, m.defaultWheelsColor);
  EXPECT_EQ(m.FindMaterial("Windows"), &m.windowsMat);
  EXPECT_EQ(m.FindMaterial("nothing"), nullptr);
}

TEST(MaterialManagerTest, RandomBodyColourCoversHueSaturationAndBrightness) {
  MaterialManager m;
  engine::Random random(8);
  // Each minimum starts at the top of the 0 to 1 range and each maximum at the bottom, so the
  // first sample replaces them.
  float minV = 1, maxV = 0, minS = 1, maxS = 0;
  for (int i = 0; i < 500; ++i) {
    engine::Color c = m.GetRandomBodyColor(random);
    engine::Hsv hsv = engine::RgbToHsv(c);
    minV = std::fmin(minV, hsv.v);
    maxV = std::fmax(maxV, hsv.v);
    minS = std::fmin(minS, hsv.s);
    maxS = std::fmax(maxS, hsv.s);
    ASSERT_EQ(c.a, 1);
  }
  // With 500 samples a full range comes within 0.05 of both ends, while a generator limited to,
  // say, 0.2 to 0.8 would fail.
  EXPECT_LT(minV, 0.05f);
  EXPECT_GT(maxV, 0.95f);
  EXPECT_LT(minS, 0.05f);
  EXPECT_GT(maxS, 0.95f);
}

}  // namespace
