#pragma once
// The settings: pages chosen by tabs (the page last chosen opens again), the sound, music,
// videos and quick bolts switches with their on marks, the drawing quality (a button that shows
// the choice and moves to the next), a button per language and per social link made from
// templates, the quit button, and the page of the hints seen (opened from the title band,
// filled by the tutorial guide).
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "rooms/ui/UiScreen.h"
#include "rules/records/Subscription.h"
#include "rules/services/ISettingsListener.h"
#include "rules/services/Settings.h"

class SettingsController;
class SettingsLanguageView;
class SettingsSocialView;

class SettingsScreen : public UiScreen, public ISettingsListener {
 public:
  // The pages, in tab order.
  static constexpr int32_t kSoundPage = 0;
  static constexpr int32_t kLanguagePage = 1;
  static constexpr int32_t kLinksPage = 2;
  static constexpr int32_t kGraphicsPage = 3;
  // Filled by the tutorial guide: the hints seen so far.
  static constexpr int32_t kHintsPage = 4;

  std::vector<engine::Node*> menuItems;
  engine::Node* soundItem = nullptr;
  engine::Node* musicItem = nullptr;
  // Shown while videos are offered.
  engine::Node* videosItem = nullptr;
  // The quick bolts switch's on mark (one tap on a bolt does all of a part's bolts).
  engine::Node* quickBoltsItem = nullptr;
  // Shows the chosen quality ("Automatic (low)", "Low", "High").
  engine::Label* qualityLabel = nullptr;
  // Templates (kept inactive) and the parents their copies go under.
  engine::Node* socialTemplate = nullptr;
  engine::Node* socialViewsContainer = nullptr;
  engine::Node* languageTemplate = nullptr;
  engine::Node* languageViewsContainer = nullptr;

  void Init(SettingsController* controller);
  void Show();
  void Hide();
  void ChangeMenuItem(int32_t index);
  int32_t MenuItemIndex() const { return menuItemIndex_; }

  void SoundButtonClicked();
  void MusicButtonClicked();
  void VideosButtonClicked();
  void QuickBoltsButtonClicked();
  void QualityButtonClicked();
  // `low`: what automatic draws now.
  void ShowQuality(Settings::Quality chosen, bool low);
  void LeaveButtonClicked();

  void OnSoundChanged(bool value) override;
  void OnMusicChanged(bool value) override;
  void OnVideosChanged(bool value) override;

  const std::vector<SettingsSocialView*>& SocialViews() const { return socialViews_; }
  const std::vector<SettingsLanguageView*>& LanguageViews() const { return languageViews_; }

 protected:
  void OnDestroy() override;

 private:
  SettingsController* controller_ = nullptr;
  int32_t menuItemIndex_ = 0;
  std::vector<SettingsSocialView*> socialViews_;
  std::vector<SettingsLanguageView*> languageViews_;
  Subscription subscription_;
};
