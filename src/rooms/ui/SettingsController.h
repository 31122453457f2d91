#pragma once
// What the settings screen's buttons do: switch sound and music, change the language (after a
// confirmation, then the main scene is loaded again so every text is looked up anew), open a
// social page and quit the game (after a confirmation). It also applies the drawing quality
// to the window's renderer when it starts and when the player changes it.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "rules/services/SettingsConfig.h"

class SettingsScreen;
class ConfirmScreen;

class SettingsController : public engine::Component {
 public:
  std::shared_ptr<const SettingsConfig> config;
  SettingsScreen* settingsScreen = nullptr;
  ConfirmScreen* confirmScreen = nullptr;
  // Loads the main scene again after a language change; the app sets it (the scene side does
  // not know how scenes are loaded).
  std::function<void()> reloadScene;

  void ChangeSound();
  void ChangeMusic();
  // "Offer videos": off, no video placement is ever ready.
  void ChangeVideos();
  // The next drawing quality (automatic, low, high), saved and applied at once.
  void ChangeQuality();
  void ChangeLanguage(const SettingsConfig::Language& language);
  void OpenSocial(const std::string& url);
  void QuitGame();

 protected:
  void Start() override;

 private:
  void ApplyQuality();
};
