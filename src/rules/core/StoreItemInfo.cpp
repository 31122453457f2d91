/*
 * Supplies a store entry's picture name and purchase text.
 */
#include "rules/core/StoreItemInfo.h"

#include "engine/core/TextFormat.h"
#include "rules/text/LocalizationValues.h"

const std::string& StoreItemInfo::Preview() const {
  // Static, so the returned reference stays valid without a tool.
  static const std::string none;
  return config ? config->icon : none;
}

std::string StoreItemInfo::PurchaseDescr() const {
  return engine::FormatText(LocalizationValues::StoreItemPurchaseDescr(), {Title()});
}
