/*
 * Carries out the choices made on the settings screen by passing them to the game's settings, the
 * renderer or the device. Start finds the config, hands itself to the screen and applies the saved
 * quality. Sound, music and videos are just switched here, as the screen listens to the settings
 * for those, while a quality change is pushed to the screen directly. Changing the language and
 * quitting go through the confirm screen and do nothing without one.
 */
#include "rooms/ui/SettingsController.h"

#include "engine/assets/Assets.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/TextFormat.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneServices.h"
#include "rooms/ui/ConfirmScreen.h"
#include "rooms/ui/SettingsScreen.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"
#include "rules/text/LocalizationValues.h"

std::shared_ptr<const SettingsConfig> SettingsConfig::Find(engine::Assets& assets) {
  return assets.Config<SettingsConfig>(PATH);
}

void SettingsController::Start() {
  // Must come before Init, which makes the language and link buttons from the config; one set
  // beforehand is kept.
  if (!config) {
    const engine::Platform* platform = Services().platform;
    if (platform && platform->assets) config = SettingsConfig::Find(*platform->assets);
  }
  if (settingsScreen) settingsScreen->Init(this);
  ApplyQuality();
}

void SettingsController::ApplyQuality() {
  if (!GameData::Initialized()) return;
  const Settings::Quality chosen = GameData::settings().GetQuality();
  engine::RenderSettings* render = GetScene() ? Services().render : nullptr;
  // The cast relies on both quality enums giving the same values to the same choices.
  if (render) render->quality = static_cast<engine::RenderQuality>(chosen);
  // What is really drawn can differ from the choice when that is automatic, so the screen gets
  // both. Without a renderer, default render settings answer instead.
  const engine::RenderQuality drawn =
      render ? render->Effective() : engine::RenderSettings{}.Effective();
  if (settingsScreen) settingsScreen->ShowQuality(chosen, drawn == engine::RenderQuality::Low);
}

void SettingsController::ChangeQuality() {
  if (!GameData::Initialized()) return;
  GameData::settings().QualityTurn();
  ApplyQuality();
}

void SettingsController::ChangeSound() {
  if (GameData::Initialized()) GameData::settings().SoundTurn();
}

void SettingsController::ChangeMusic() {
  if (GameData::Initialized()) GameData::settings().MusicTurn();
}

void SettingsController::ChangeVideos() {
  if (GameData::Initialized()) GameData::settings().VideosTurn();
}

void SettingsController::ChangeLanguage(const SettingsConfig::Language& language) {
  if (!confirmScreen) return;
  // The callback runs later, so it keeps a copy of the id and not the reference to the caller's
  // language.
  const LanguageId id = language.language;
  confirmScreen->Show(
      LocalizationValues::SettingsLanguageChangeTitle(),
      engine::FormatText(LocalizationValues::SettingsLanguageChangeDescr(), {language.title}),
      LocalizationValues::LabelYes(), LocalizationValues::LabelNo(), [this, id] {
        if (!GameData::Initialized()) return;
        GameData::settings().SetLanguage(id);
        // The language is stored before the reload, so the new scene looks up its texts in it.
        if (reloadScene) {
          reloadScene();
        } else {
          engine::Log::Warning("settings: the language changed but nothing reloads the scene");
        }
      });
}

void SettingsController::OpenSocial(const std::string& url) {
  const engine::Platform* platform = Services().platform;
  if (!platform || !platform->device) {
    engine::Log::Warning("settings: no device to open " + url);
    return;
  }
  platform->device->OpenUrl(url);
}

void SettingsController::QuitGame() {
  if (!confirmScreen) return;
  engine::Device* device = Services().platform ? Services().platform->device : nullptr;
  confirmScreen->Show(LocalizationValues::MapLeaveTitle(), LocalizationValues::MapLeaveDescr(),
                      LocalizationValues::LabelYes(), LocalizationValues::LabelNo(), [device] {
                        if (device) device->Quit();
                      });
}
