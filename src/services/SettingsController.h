#pragma once
// What the settings screen's buttons do: switch sound and music, change the language (after a
// confirmation, then the main scene is loaded again so every text is looked up anew), open a
// social page and quit the game (after a confirmation). It also applies the drawing quality
// to the window's renderer when it starts and when the player changes it.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "services/SettingsConfig.h"

class SettingsScreen;
class ConfirmScreen;

class SettingsController : public engine::Component {
 public:
  std::shared_ptr<const SettingsConfig> config;
  SettingsScreen* settingsScreen = nullptr;
  ConfirmScreen* confirmScreen = nullptr;

  void ChangeSound();
  void ChangeMusic();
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
