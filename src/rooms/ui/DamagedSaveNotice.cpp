/*
 * Fills the information dialog with the localized damaged-save texts, the kept file's name put
 * into the description, and shows it when the component starts.
 */
#include "rooms/ui/DamagedSaveNotice.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "rooms/ui/InfoScreen.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

void DamagedSaveNotice::Start() {
  // Returning here leaves told_ false, so Told stays false when no dialog was shown.
  if (told_ || infoScreen == nullptr || keptFile.empty()) return;
  told_ = true;
  engine::Log::Warning("told the player that the damaged save was kept as " + keptFile);
  infoScreen->Show(Localization::GetText("SaveDamaged_title"),
                   engine::FormatText(Localization::GetText("SaveDamaged_descr"), {keptFile}),
                   LocalizationValues::LabelOk(), {});
}
