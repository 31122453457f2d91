/*
 * Builds a tool's localised title from its id.
 */
#include "rules/core/Tool.h"

#include "rules/text/Localization.h"

std::string Tool::Title() const {
  return Localization::GetText("StoreItemTitle_" + id);
}
