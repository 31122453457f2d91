/*
 * Puts a method name in front of a fixed text key, so a mistyped name fails to compile where a
 * mistyped key would only show at run time. Each method hands a literal key to
 * Localization::GetText and returns the result as a new string. Nothing is kept here, so the next
 * call after a change of language gives the new text, while a string taken earlier keeps the old
 * one. Before the first Init a call gives the key behind a dot, as in ".Label_exp".
 */
#include "rules/text/LocalizationValues.h"

#include "rules/text/Localization.h"

std::string LocalizationValues::LabelExp() {
  return Localization::GetText("Label_exp");
}
// Many keys pair a subject with "_title" or "_descr"; the two are separate entries, so one can be
// missing while the other shows.
std::string LocalizationValues::LevelupTitle() {
  return Localization::GetText("Levelup_title");
}
std::string LocalizationValues::LevelupDescr() {
  return Localization::GetText("Levelup_descr");
}
std::string LocalizationValues::LabelGreat() {
  return Localization::GetText("Label_great");
}
// The name as text, where Localization::Language gives the enumeration value. Init matches this
// same entry with LanguageFromName, so the file must hold the exact name, such as "English", and
// not a translated one.
std::string LocalizationValues::Language() {
  return Localization::GetText("Language");
}
std::string LocalizationValues::CarPaintTitle() {
  return Localization::GetText("CarPaint_title");
}
std::string LocalizationValues::CarPaintDescr() {
  return Localization::GetText("CarPaint_descr");
}
std::string LocalizationValues::CarPartPurchaseTitle() {
  return Localization::GetText("CarPartPurchase_title");
}
std::string LocalizationValues::CarPartPurchaseDescr() {
  return Localization::GetText("CarPartPurchase_descr");
}
std::string LocalizationValues::CarPartRepairTitle() {
  return Localization::GetText("CarPartRepair_title");
}
std::string LocalizationValues::CarPartRepairDescr() {
  return Localization::GetText("CarPartRepair_descr");
}
std::string LocalizationValues::CarPartRecycleTitle() {
  return Localization::GetText("CarPartRecycle_title");
}
std::string LocalizationValues::CarPartRecycleDescr() {
  return Localization::GetText("CarPartRecycle_descr");
}
std::string LocalizationValues::CarRepairTitle() {
  return Localization::GetText("CarRepair_title");
}
std::string LocalizationValues::CarRepairDescr() {
  return Localization::GetText("CarRepair_descr");
}
// The three sale texts end in the kind of sale and have no "_title" or "_descr" entry here.
std::string LocalizationValues::CarSaleNormal() {
  return Localization::GetText("CarSale_normal");
}
std::string LocalizationValues::CarSaleVideo() {
  return Localization::GetText("CarSale_video");
}
std::string LocalizationValues::CarSalePremium() {
  return Localization::GetText("CarSale_premium");
}
std::string LocalizationValues::CarSuspensionTitle() {
  return Localization::GetText("CarSuspension_title");
}
std::string LocalizationValues::CarSuspensionDescr() {
  return Localization::GetText("CarSuspension_descr");
}
std::string LocalizationValues::CarTemplateTitle() {
  return Localization::GetText("CarTemplate_title");
}
std::string LocalizationValues::CarTemplateDescr() {
  return Localization::GetText("CarTemplate_descr");
}
// The capital R belongs to the key: the table compares keys character by character, so
// "notrepaired" would be another entry.
std::string LocalizationValues::CarTemplateNotRepaired() {
  return Localization::GetText("CarTemplate_notRepaired");
}
std::string LocalizationValues::CarToolApplyTitle() {
  return Localization::GetText("CarToolApply_title");
}
std::string LocalizationValues::CarToolApplyDescr() {
  return Localization::GetText("CarToolApply_descr");
}
std::string LocalizationValues::CarToolApplyError() {
  return Localization::GetText("CarToolApply_error");
}
std::string LocalizationValues::CarUnlockedTitle() {
  return Localization::GetText("CarUnlocked_title");
}
std::string LocalizationValues::CarUnlockedDescr() {
  return Localization::GetText("CarUnlocked_descr");
}
// GetText fills in no placeholders, so a "{0}" in this text comes back as written and is left for
// the caller to format.
std::string LocalizationValues::CarUnlockConditionLevel() {
  return Localization::GetText("CarUnlockCondition_level");
}
std::string LocalizationValues::CarUnlockConditionCount() {
  return Localization::GetText("CarUnlockCondition_count");
}
std::string LocalizationValues::GarageUpgradeTitle() {
  return Localization::GetText("GarageUpgrade_title");
}
std::string LocalizationValues::GarageUpgradeDescr() {
  return Localization::GetText("GarageUpgrade_descr");
}
std::string LocalizationValues::LabelYes() {
  return Localization::GetText("Label_yes");
}
std::string LocalizationValues::LabelNo() {
  return Localization::GetText("Label_no");
}
std::string LocalizationValues::LabelOk() {
  return Localization::GetText("Label_ok");
}
std::string LocalizationValues::LabelStart() {
  return Localization::GetText("Label_start");
}
std::string LocalizationValues::LabelClose() {
  return Localization::GetText("Label_close");
}
std::string LocalizationValues::LabelCancel() {
  return Localization::GetText("Label_cancel");
}
std::string LocalizationValues::LabelReject() {
  return Localization::GetText("Label_reject");
}
std::string LocalizationValues::LabelNext() {
  return Localization::GetText("Label_next");
}
std::string LocalizationValues::LabelError() {
  return Localization::GetText("Label_error");
}
// The labels of screens, such as this one and LabelWorkshop, are looked up by literal keys and not
// derived from TutorialScreenType, so a label for a new screen needs its own method and entry.
std::string LocalizationValues::LabelMap() {
  return Localization::GetText("Label_map");
}
std::string LocalizationValues::LabelWorkshop() {
  return Localization::GetText("Label_workshop");
}
std::string LocalizationValues::LabelWarehouse() {
  return Localization::GetText("Label_warehouse");
}
std::string LocalizationValues::LabelGarage() {
  return Localization::GetText("Label_garage");
}
std::string LocalizationValues::LabelPaintshop() {
  return Localization::GetText("Label_paintshop");
}
std::string LocalizationValues::LabelCatalogue() {
  return Localization::GetText("Label_catalogue");
}
std::string LocalizationValues::LabelMuseum() {
  return Localization::GetText("Label_museum");
}
std::string LocalizationValues::LabelWait() {
  return Localization::GetText("Label_wait");
}
std::string LocalizationValues::LabelTuning() {
  return Localization::GetText("Label_tuning");
}
std::string LocalizationValues::LabelDay() {
  return Localization::GetText("Label_day");
}
std::string LocalizationValues::LabelStore() {
  return Localization::GetText("Label_store");
}
std::string LocalizationValues::LockedTitle() {
  return Localization::GetText("Locked_title");
}
std::string LocalizationValues::LockedDescr() {
  return Localization::GetText("Locked_descr");
}
std::string LocalizationValues::MapLeaveTitle() {
  return Localization::GetText("MapLeave_title");
}
std::string LocalizationValues::MapLeaveDescr() {
  return Localization::GetText("MapLeave_descr");
}
std::string LocalizationValues::MissionNewTitle() {
  return Localization::GetText("MissionNew_title");
}
std::string LocalizationValues::MissionAboutTitle() {
  return Localization::GetText("MissionAbout_title");
}
std::string LocalizationValues::MissionCompleteTitle() {
  return Localization::GetText("MissionComplete_title");
}
// Has a description key alone; no method here gives a title for it.
std::string LocalizationValues::MissionCustomRejectDescr() {
  return Localization::GetText("MissionCustomReject_descr");
}
std::string LocalizationValues::MissionEmptyTitle() {
  return Localization::GetText("MissionEmpty_title");
}
std::string LocalizationValues::MissionEmptyDescr() {
  return Localization::GetText("MissionEmpty_descr");
}
// The one title among the MoveCar keys; the four methods below give descriptions, one each for
// workshop and garage and one for the error of each.
std::string LocalizationValues::MoveCarTitle() {
  return Localization::GetText("MoveCar_title");
}
std::string LocalizationValues::MoveCarWorkshopDescr() {
  return Localization::GetText("MoveCarWorkshop_descr");
}
std::string LocalizationValues::MoveCarGarageDescr() {
  return Localization::GetText("MoveCarGarage_descr");
}
// "Error" sits inside the subject and the key still ends in "_descr", unlike "CarToolApply_error",
// where it is the ending.
std::string LocalizationValues::MoveCarErrorWorkshopDescr() {
  return Localization::GetText("MoveCarErrorWorkshop_descr");
}
std::string LocalizationValues::MoveCarErrorGarageDescr() {
  return Localization::GetText("MoveCarErrorGarage_descr");
}
std::string LocalizationValues::MuseumCarUnlockTitle() {
  return Localization::GetText("MuseumCarUnlock_title");
}
std::string LocalizationValues::MuseumCarUnlockDescr() {
  return Localization::GetText("MuseumCarUnlock_descr");
}
// Title only; the garage, warehouse and workshop upgrades have a description as well.
std::string LocalizationValues::PaintshopUpgradeTitle() {
  return Localization::GetText("PaintshopUpgrade_title");
}
// DurationText reads this same key by its own literal, so a renamed key must change in both
// places. There the text receives the whole hours, 2 for 150 minutes.
std::string LocalizationValues::ProgressDay_Hours() {
  return Localization::GetText("ProgressDay_hours");
}
// Shares its key with DurationText too, which fills in the minutes left over, 30 for 150, and does
// not read the text when none are left.
std::string LocalizationValues::ProgressDay_Minutes() {
  return Localization::GetText("ProgressDay_minutes");
}
std::string LocalizationValues::ProgressDayEnd_Title() {
  return Localization::GetText("ProgressDayEnd_title");
}
std::string LocalizationValues::ProgressDayEnd_Descr() {
  return Localization::GetText("ProgressDayEnd_descr");
}
std::string LocalizationValues::ProgressDayEndAction_Descr() {
  return Localization::GetText("ProgressDayEndAction_descr");
}
std::string LocalizationValues::ProgressDayEndFinishTitle() {
  return Localization::GetText("ProgressDayEndFinish_title");
}
std::string LocalizationValues::PurchaseCarCompleteTitle() {
  return Localization::GetText("PurchaseCarComplete_title");
}
std::string LocalizationValues::PurchaseCarCompleteDescr() {
  return Localization::GetText("PurchaseCarComplete_descr");
}
// The language of this text depends on the moment of the call: taken before Localization::Init it
// is in the old language, taken after a successful one it is in the language just loaded.
std::string LocalizationValues::SettingsLanguageChangeTitle() {
  return Localization::GetText("SettingsLanguageChange_title");
}
std::string LocalizationValues::SettingsLanguageChangeDescr() {
  return Localization::GetText("SettingsLanguageChange_descr");
}
std::string LocalizationValues::StoreItemInfoTitle() {
  return Localization::GetText("StoreItemInfo_title");
}
std::string LocalizationValues::StoreItemPurchaseTitle() {
  return Localization::GetText("StoreItemPurchase_title");
}
std::string LocalizationValues::StoreItemPurchaseDescr() {
  return Localization::GetText("StoreItemPurchase_descr");
}
// Here the ending names the item, not the role of the text: "StoreItemDescr_engineKit" and
// "StoreItemInfo_engineKit" are two texts with the same ending. Another item would need its own
// keys and methods.
std::string LocalizationValues::StoreItemDescrEngineKit() {
  return Localization::GetText("StoreItemDescr_engineKit");
}
std::string LocalizationValues::StoreItemInfoEngineKit() {
  return Localization::GetText("StoreItemInfo_engineKit");
}
std::string LocalizationValues::TutorialCarPartDescr() {
  return Localization::GetText("TutorialCarPart_descr");
}
std::string LocalizationValues::WarehouseUpgradeTitle() {
  return Localization::GetText("WarehouseUpgrade_title");
}
std::string LocalizationValues::WarehouseUpgradeDescr() {
  return Localization::GetText("WarehouseUpgrade_descr");
}
std::string LocalizationValues::WarehouseFullDescr() {
  return Localization::GetText("WarehouseFull_descr");
}
// The key does not follow from the method name: it is "Warehouse_empty", while the method above
// uses "WarehouseFull_descr". Search the language files for the key, not for the name.
std::string LocalizationValues::WarehouseEmptyDescr() {
  return Localization::GetText("Warehouse_empty");
}
std::string LocalizationValues::WarehouseCarEmptyDescr() {
  return Localization::GetText("Warehouse_carEmpty");
}
std::string LocalizationValues::WorkshopBoltsAttach() {
  return Localization::GetText("WorkshopBolts_attach");
}
std::string LocalizationValues::WorkshopBoltsDetach() {
  return Localization::GetText("WorkshopBolts_detach");
}
std::string LocalizationValues::WorkshopPartsAttached() {
  return Localization::GetText("WorkshopParts_attached");
}
// All lower case after the underscore, unlike "CarTemplate_notRepaired"; an entry spelled
// "notAttached" would not be found and the result would be ".WorkshopParts_notattached".
std::string LocalizationValues::WorkshopPartsNotAttached() {
  return Localization::GetText("WorkshopParts_notattached");
}
std::string LocalizationValues::WorkshopPartsChild() {
  return Localization::GetText("WorkshopParts_child");
}
std::string LocalizationValues::WorkshopUpgradeTitle() {
  return Localization::GetText("WorkshopUpgrade_title");
}
// The key must stand in the file that was loaded: texts are not filled in one by one from the
// default language, so a missing one shows as its key even when the default file has it.
std::string LocalizationValues::WorkshopUpgradeDescr() {
  return Localization::GetText("WorkshopUpgrade_descr");
}
