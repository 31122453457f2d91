#pragma once
// One language button of the settings screen: its icon and title; a press asks for the change.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/services/SettingsConfig.h"

class SettingsLanguageView : public engine::Component {
 public:
  engine::Image* view = nullptr;
  // Pressing it calls ButtonClicked (wired by Init).
  engine::Button* button = nullptr;
  engine::Label* label = nullptr;

  void Init(const SettingsConfig::Language& language,
            std::function<void(const SettingsConfig::Language&)> callback);
  void ButtonClicked();
  const SettingsConfig::Language& GetLanguage() const { return language_; }

 protected:
  void OnCopied(const engine::CloneMap& map) override;

 private:
  int clickHandler_ = 0;
  SettingsConfig::Language language_;
  std::function<void(const SettingsConfig::Language&)> callback_;
};
