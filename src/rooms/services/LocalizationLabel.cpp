/*
 * Fills a label once with the localized text of its key, or warns when none is set.
 */
#include "rooms/services/LocalizationLabel.h"

#include "engine/core/Log.h"
#include "rules/text/Localization.h"

void LocalizationLabel::Start() {
  if (value == nullptr) {
    engine::Log::Warning("LocalizationLabel \"" + key + "\" has no label to fill");
    return;
  }
  value->SetText(Localization::GetText(key));
}
