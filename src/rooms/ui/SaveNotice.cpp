/*
 * Polls the store's fault on each update and shows a dialog when there is a fault the player has
 * not confirmed yet. A fault is identified by the store's serial and its episode number, which the
 * dialog's callback writes to the static fields.
 */
#include "rooms/ui/SaveNotice.h"

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "rooms/ui/InfoScreen.h"
#include "rules/facade/GameData.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

const char* SaveNotice::TextKey(engine::SaveFault fault) {
  switch (fault) {
    case engine::SaveFault::DiskFull:
      return "SaveFailed_diskFull";
    case engine::SaveFault::Locked:
    case engine::SaveFault::InUse:
      return "SaveFailed_locked";
    case engine::SaveFault::ReadOnly:
      return "SaveFailed_readOnly";
    case engine::SaveFault::None:
    case engine::SaveFault::Failed:
      break;
  }
  return "SaveFailed_error";
}

uint64_t SaveNotice::toldStore_ = 0;
int SaveNotice::toldEpisode_ = 0;

void SaveNotice::Update() {
  if (!store && GameData::Initialized()) store = GameData::Platform().store;
  // Until a store and a screen are there, each update ends here and the next tries again.
  if (!store || !screen) return;
  const engine::SaveFault fault = store->Fault();
  if (fault == engine::SaveFault::None) return;
  if (toldStore_ == store->Serial() && toldEpisode_ == store->FaultEpisodes()) return;
  // Waits while the dialog is up, be it with this notice or another message.
  if (screen->Visible()) return;
  engine::Log::Warning(std::string("telling the player the game could not be saved: ") +
                       engine::SaveFaultName(fault));
  // Told once the player has read it: a scene reloaded while it shows tells it again.
  screen->Show(Localization::GetText("SaveFailed_title"), Localization::GetText(TextKey(fault)),
               LocalizationValues::LabelOk(),
               [serial = store->Serial(), episode = store->FaultEpisodes()] {
                 // Values captured when the dialog opened, so an episode that starts meanwhile is
                 // still told.
                 toldStore_ = serial;
                 toldEpisode_ = episode;
               });
}
