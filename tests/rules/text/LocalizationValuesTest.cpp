/*
 * Checks that each listed LocalizationValues property returns the text stored under its intended
 * key. One table pairs the getters with their keys and is used twice: first to generate a language
 * file in which the texts differ from key to key, then, after Init has loaded it, to call the
 * getters and compare. A second test calls two getters on an empty table to check the missing-key
 * form. Both depend on the shared Localization state, which the fixture resets before and after
 * each test.
 */
#include "rules/text/LocalizationValues.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/LocalizationTestSupport.h"

namespace {

// One row of the table below. A new property needs a row here to be covered, as nothing in these
// tests detects a getter that is not listed.
struct Property {
  // A plain function pointer is enough because the properties are called without an object. The
  // call happens in the test, after Init, so the table itself can be built before any language is
  // loaded.
  std::string (*get)();
  // Written out instead of derived from the property name, because there is no single rule:
  // WarehouseEmptyDescr reads "Warehouse_empty", and WorkshopPartsNotAttached reads
  // "WorkshopParts_notattached" with a small "a".
  const char* key;
};

// Every property with the key it must read; several keys do not follow the property's name.
const Property kProperties[] = {
    {&LocalizationValues::LabelExp, "Label_exp"},
    {&LocalizationValues::LevelupTitle, "Levelup_title"},
    {&LocalizationValues::LevelupDescr, "Levelup_descr"},
    {&LocalizationValues::LabelGreat, "Label_great"},
    {&LocalizationValues::Language, "Language"},
    {&LocalizationValues::CarPaintTitle, "CarPaint_title"},
    {&LocalizationValues::CarPaintDescr, "CarPaint_descr"},
    {&LocalizationValues::CarPartPurchaseTitle, "CarPartPurchase_title"},
    {&LocalizationValues::CarPartPurchaseDescr, "CarPartPurchase_descr"},
    {&LocalizationValues::CarPartRepairTitle, "CarPartRepair_title"},
    {&LocalizationValues::CarPartRepairDescr, "CarPartRepair_descr"},
    {&LocalizationValues::CarPartRecycleTitle, "CarPartRecycle_title"},
    {&LocalizationValues::CarPartRecycleDescr, "CarPartRecycle_descr"},
    {&LocalizationValues::CarRepairTitle, "CarRepair_title"},
    {&LocalizationValues::CarRepairDescr, "CarRepair_descr"},
    {&LocalizationValues::CarSaleNormal, "CarSale_normal"},
    {&LocalizationValues::CarSaleVideo, "CarSale_video"},
    {&LocalizationValues::CarSalePremium, "CarSale_premium"},
    {&LocalizationValues::CarSuspensionTitle, "CarSuspension_title"},
    {&LocalizationValues::CarSuspensionDescr, "CarSuspension_descr"},
    {&LocalizationValues::CarTemplateTitle, "CarTemplate_title"},
    {&LocalizationValues::CarTemplateDescr, "CarTemplate_descr"},
    {&LocalizationValues::CarTemplateNotRepaired, "CarTemplate_notRepaired"},
    {&LocalizationValues::CarToolApplyTitle, "CarToolApply_title"},
    {&LocalizationValues::CarToolApplyDescr, "CarToolApply_descr"},
    {&LocalizationValues::CarToolApplyError, "CarToolApply_error"},
    {&LocalizationValues::CarUnlockedTitle, "CarUnlocked_title"},
    {&LocalizationValues::CarUnlockedDescr, "CarUnlocked_descr"},
    {&LocalizationValues::CarUnlockConditionLevel, "CarUnlockCondition_level"},
    {&LocalizationValues::CarUnlockConditionCount, "CarUnlockCondition_count"},
    {&LocalizationValues::GarageUpgradeTitle, "GarageUpgrade_title"},
    {&LocalizationValues::GarageUpgradeDescr, "GarageUpgrade_descr"},
    {&LocalizationValues::LabelYes, "Label_yes"},
    {&LocalizationValues::LabelNo, "Label_no"},
    {&LocalizationValues::LabelOk, "Label_ok"},
    {&LocalizationValues::LabelStart, "Label_start"},
    {&LocalizationValues::LabelClose, "Label_close"},
    {&LocalizationValues::LabelCancel, "Label_cancel"},
    {&LocalizationValues::LabelReject, "Label_reject"},
    {&LocalizationValues::LabelNext, "Label_next"},
    {&LocalizationValues::LabelError, "Label_error"},
    {&LocalizationValues::LabelMap, "Label_map"},
    {&LocalizationValues::LabelWorkshop, "Label_workshop"},
    {&LocalizationValues::LabelWarehouse, "Label_warehouse"},
    {&LocalizationValues::LabelGarage, "Label_garage"},
    {&LocalizationValues::LabelPaintshop, "Label_paintshop"},
    {&LocalizationValues::LabelCatalogue, "Label_catalogue"},
    {&LocalizationValues::LabelMuseum, "Label_museum"},
    {&LocalizationValues::LabelWait, "Label_wait"},
    {&LocalizationValues::LabelTuning, "Label_tuning"},
    {&LocalizationValues::LabelDay, "Label_day"},
    {&LocalizationValues::LabelStore, "Label_store"},
    {&LocalizationValues::LockedTitle, "Locked_title"},
    {&LocalizationValues::LockedDescr, "Locked_descr"},
    {&LocalizationValues::MapLeaveTitle, "MapLeave_title"},
    {&LocalizationValues::MapLeaveDescr, "MapLeave_descr"},
    {&LocalizationValues::MissionNewTitle, "MissionNew_title"},
    {&LocalizationValues::MissionAboutTitle, "MissionAbout_title"},
    {&LocalizationValues::MissionCompleteTitle, "MissionComplete_title"},
    {&LocalizationValues::MissionCustomRejectDescr, "MissionCustomReject_descr"},
    {&LocalizationValues::MissionEmptyTitle, "MissionEmpty_title"},
    {&LocalizationValues::MissionEmptyDescr, "MissionEmpty_descr"},
    {&LocalizationValues::MoveCarTitle, "MoveCar_title"},
    {&LocalizationValues::MoveCarWorkshopDescr, "MoveCarWorkshop_descr"},
    {&LocalizationValues::MoveCarGarageDescr, "MoveCarGarage_descr"},
    {&LocalizationValues::MoveCarErrorWorkshopDescr, "MoveCarErrorWorkshop_descr"},
    {&LocalizationValues::MoveCarErrorGarageDescr, "MoveCarErrorGarage_descr"},
    {&LocalizationValues::MuseumCarUnlockTitle, "MuseumCarUnlock_title"},
    {&LocalizationValues::MuseumCarUnlockDescr, "MuseumCarUnlock_descr"},
    {&LocalizationValues::PaintshopUpgradeTitle, "PaintshopUpgrade_title"},
    {&LocalizationValues::ProgressDay_Hours, "ProgressDay_hours"},
    {&LocalizationValues::ProgressDay_Minutes, "ProgressDay_minutes"},
    {&LocalizationValues::ProgressDayEnd_Title, "ProgressDayEnd_title"},
    {&LocalizationValues::ProgressDayEnd_Descr, "ProgressDayEnd_descr"},
    {&LocalizationValues::ProgressDayEndAction_Descr, "ProgressDayEndAction_descr"},
    {&LocalizationValues::ProgressDayEndFinishTitle, "ProgressDayEndFinish_title"},
    {&LocalizationValues::PurchaseCarCompleteTitle, "PurchaseCarComplete_title"},
    {&LocalizationValues::PurchaseCarCompleteDescr, "PurchaseCarComplete_descr"},
    {&LocalizationValues::SettingsLanguageChangeTitle, "SettingsLanguageChange_title"},
    {&LocalizationValues::SettingsLanguageChangeDescr, "SettingsLanguageChange_descr"},
    {&LocalizationValues::StoreItemInfoTitle, "StoreItemInfo_title"},
    {&LocalizationValues::StoreItemPurchaseTitle, "StoreItemPurchase_title"},
    {&LocalizationValues::StoreItemPurchaseDescr, "StoreItemPurchase_descr"},
    {&LocalizationValues::StoreItemDescrEngineKit, "StoreItemDescr_engineKit"},
    {&LocalizationValues::StoreItemInfoEngineKit, "StoreItemInfo_engineKit"},
    {&LocalizationValues::TutorialCarPartDescr, "TutorialCarPart_descr"},
    {&LocalizationValues::WarehouseUpgradeTitle, "WarehouseUpgrade_title"},
    {&LocalizationValues::WarehouseUpgradeDescr, "WarehouseUpgrade_descr"},
    {&LocalizationValues::WarehouseFullDescr, "WarehouseFull_descr"},
    {&LocalizationValues::WarehouseEmptyDescr, "Warehouse_empty"},
    {&LocalizationValues::WarehouseCarEmptyDescr, "Warehouse_carEmpty"},
    {&LocalizationValues::WorkshopBoltsAttach, "WorkshopBolts_attach"},
    {&LocalizationValues::WorkshopBoltsDetach, "WorkshopBolts_detach"},
    {&LocalizationValues::WorkshopPartsAttached, "WorkshopParts_attached"},
    {&LocalizationValues::WorkshopPartsNotAttached, "WorkshopParts_notattached"},
    {&LocalizationValues::WorkshopPartsChild, "WorkshopParts_child"},
    {&LocalizationValues::WorkshopUpgradeTitle, "WorkshopUpgrade_title"},
    {&LocalizationValues::WorkshopUpgradeDescr, "WorkshopUpgrade_descr"},
};

// The getters read the process-wide table, so a language left over from another test would change
// their results. The second test in particular relies on SetUp leaving the table empty.
class LocalizationValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { Localization::Reset(); }
  void TearDown() override { Localization::Reset(); }
};

// For example, if LabelNo read "Label_yes" by mistake, it would return "text of Label_yes" where
// "text of Label_no" is expected.
TEST_F(LocalizationValuesTest, EachPropertyReadsItsOwnKey) {
  // A table where every key has a text of its own, so a property reading the wrong key shows.
  LocalizationTempAssets files;
  std::string items;
  // Keys seen so far, kept only to find duplicates in the table.
  std::set<std::string> keys;
  for (const auto& p : kProperties) {
    // insert reports false when the key is already present. The comparison further down could not
    // find this: two rows with the same key expect the same text, so both would pass. The check is
    // not fatal, so one run lists all the duplicates.
    EXPECT_TRUE(keys.insert(p.key).second) << "two properties read " << p.key;
    // WriteLanguage adds the "Language" item itself, and a second one would be a repeated key. The
    // skip comes after the insert, so this key still takes part in the duplicate check.
    if (std::string(p.key) == "Language") continue;
    // The comma goes before each item except the first, because JSON allows no trailing comma.
    // Testing `items` instead of a row number keeps this right wherever the skipped row stands.
    if (!items.empty()) items += ",";
    // Builds, for example, {"key":"Label_exp","value":"text of Label_exp"}. Nothing is escaped, so
    // a key containing a quote or a backslash would break the JSON.
    items += std::string("{\"key\":\"") + p.key + "\",\"value\":\"text of " + p.key + "\"}";
  }
  files.WriteLanguage("English", items);
  files.Write("Localization", "{}");
  // Fatal, because without a loaded table each comparison below would fail and hide the real
  // cause.
  ASSERT_TRUE(Localization::Init(files.Assets(), LanguageId::English));

  for (const auto& p : kProperties) {
    // "Language" is the one key whose text was not generated above; it holds the name of the
    // language the file was written for.
    std::string expected =
        std::string(p.key) == "Language" ? "English" : "text of " + std::string(p.key);
    // The key is printed on failure because the getter is only a pointer here and would not
    // identify the row.
    EXPECT_EQ(p.get(), expected) << p.key;
  }
}

// No Init is called, so both lookups miss. The expected text shows the key and not the property
// name, which is why two properties whose names differ from their keys are used.
TEST_F(LocalizationValuesTest, PropertiesShowTheMissingKeyLikeGetText) {
  EXPECT_EQ(LocalizationValues::WarehouseEmptyDescr(), ".Warehouse_empty");
  EXPECT_EQ(LocalizationValues::ProgressDay_Hours(), ".ProgressDay_hours");
}

}  // namespace
