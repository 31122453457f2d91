#pragma once
// One link button of the settings screen: its icon; a press opens the link.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rules/services/SettingsConfig.h"

class SettingsSocialView : public engine::Component {
 public:
  engine::Image* view = nullptr;
  // Pressing it calls ButtonClicked (wired by Init).
  engine::Button* button = nullptr;

  void Init(const SettingsConfig::Social& social, std::function<void(const std::string&)> callback);
  void ButtonClicked();
  const SettingsConfig::Social& GetSocial() const { return social_; }

 protected:
  void OnCopied(const engine::CloneMap& map) override;

 private:
  int clickHandler_ = 0;
  SettingsConfig::Social social_;
  std::function<void(const std::string&)> callback_;
};
