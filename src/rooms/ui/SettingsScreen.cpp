// The settings screen and its language and link buttons.
#include "rooms/ui/SettingsScreen.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Platform.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/SettingsController.h"
#include "rooms/ui/SettingsLanguageView.h"
#include "rooms/ui/SettingsSocialView.h"
#include "rooms/ui/UiIcons.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"
#include "rules/text/LanguageId.h"
#include "rules/text/Localization.h"

namespace {
// Pictures painted by the game come before asset files of the same name. An empty name, or no
// scene or assets to search, gives null.
std::shared_ptr<const engine::Picture> Picture(const engine::Component& c,
                                               const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto painted = ui_icons::Find(name)) return painted;
  if (!c.GetScene()) return nullptr;
  const engine::Platform* platform = c.Services().platform;
  return platform && platform->assets ? platform->assets->FindPicture(name) : nullptr;
}

// Each Init wires the button once; a copy of a wired view starts unwired (events are not
// copied).
int Wire(engine::Button* button, int handler, std::function<void()> click) {
  if (!button) return 0;
  // Dropping the earlier handler keeps one press from calling back twice after a repeated Init.
  // The returned id must be stored for the next call; 0 means nothing is wired.
  if (handler) button->onClick.Remove(handler);
  return button->onClick.Add(std::move(click));
}

void SetShown(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}
}  // namespace

void SettingsScreen::Init(SettingsController* controller) {
  controller_ = controller;
  // Subscribes once at most. If the game data was not running yet, a later Init can still do it.
  if (GameData::Initialized() && !subscription_.Active()) {
    subscription_ = GameData::settings().Listen(this);
  }
  // Stays null without a controller, so the button callbacks below can use the controller
  // unchecked. They hold it as a plain pointer, so it must live as long as the buttons can be
  // pressed.
  const SettingsConfig* config =
      controller && controller->config ? controller->config.get() : nullptr;
  if (config && GetScene()) {
    if (socialTemplate && socialViewsContainer) {
      for (const SettingsConfig::Social& social : config->socials) {
        engine::Node* copy = GetScene()->Copy(*socialTemplate, socialViewsContainer);
        // The templates are kept inactive, so each copy has to be switched on.
        copy->SetActive(true);
        auto* view = copy->GetComponent<SettingsSocialView>();
        // A copy whose template lacks the view component stays in the container but is neither
        // filled nor listed.
        if (!view) continue;
        view->Init(social, [controller](const std::string& url) { controller->OpenSocial(url); });
        socialViews_.push_back(view);
      }
    }
    if (languageTemplate && languageViewsContainer) {
      for (const SettingsConfig::Language& language : config->languages) {
        engine::Node* copy = GetScene()->Copy(*languageTemplate, languageViewsContainer);
        copy->SetName("Language" + std::string(LanguageName(language.language)));
        copy->SetActive(true);
        auto* view = copy->GetComponent<SettingsLanguageView>();
        if (!view) continue;
        view->Init(language, [controller](const SettingsConfig::Language& chosen) {
          controller->ChangeLanguage(chosen);
        });
        languageViews_.push_back(view);
      }
    }
  }
  // Sets the on marks from the current values, as the player may not have changed anything yet.
  if (GameData::Initialized()) {
    OnSoundChanged(GameData::settings().Sound());
    OnMusicChanged(GameData::settings().Music());
    OnVideosChanged(GameData::settings().Videos());
  }
}

void SettingsScreen::QuickBoltsButtonClicked() {
  SoundBox::PlayButtonSound();
  if (!GameData::Initialized()) return;
  Settings& settings = GameData::settings();
  // Switched here without the controller. The listener methods of this screen do not cover quick
  // bolts, so the mark is updated by hand right after.
  settings.SetQuickBolts(!settings.QuickBolts());
  SetShown(quickBoltsItem, settings.QuickBolts());
}

void SettingsScreen::Show() {
  // Read again at each opening, since Init does not set this mark.
  if (GameData::Initialized()) SetShown(quickBoltsItem, GameData::settings().QuickBolts());
  // Applies the remembered page, 0 at first, so that exactly one page is active when the canvas
  // appears.
  ChangeMenuItem(menuItemIndex_);
  SoundBox::PlayScreenShowSound();
  ShowCanvas();
}

void SettingsScreen::Hide() {
  HideCanvas();
}

void SettingsScreen::ChangeMenuItem(int32_t index) {
  // An index outside the list leaves the current page as it is. With five pages, 0 to 4 pass; the
  // check for negatives comes before the cast to an unsigned type.
  if (index < 0 || static_cast<size_t>(index) >= menuItems.size()) return;
  for (size_t i = 0; i < menuItems.size(); ++i)
    SetShown(menuItems[i], static_cast<int32_t>(i) == index);
  menuItemIndex_ = index;
}

void SettingsScreen::SoundButtonClicked() {
  if (controller_) controller_->ChangeSound();
}

void SettingsScreen::MusicButtonClicked() {
  if (controller_) controller_->ChangeMusic();
}

void SettingsScreen::VideosButtonClicked() {
  if (controller_) controller_->ChangeVideos();
}

void SettingsScreen::QualityButtonClicked() {
  SoundBox::PlayButtonSound();
  if (controller_) controller_->ChangeQuality();
}

void SettingsScreen::ShowQuality(Settings::Quality chosen, bool low) {
  if (!qualityLabel) return;
  // The low flag matters just for the automatic choice: automatic with low true gives the
  // automatic_low key, while a chosen High gives the high key whatever the flag says.
  const char* key = chosen == Settings::Quality::Low    ? "Settings_quality_low"
                    : chosen == Settings::Quality::High ? "Settings_quality_high"
                    : low                               ? "Settings_quality_automatic_low"
                                                        : "Settings_quality_automatic_high";
  qualityLabel->SetText(Localization::GetText(key));
}

void SettingsScreen::LeaveButtonClicked() {
  if (controller_) controller_->QuitGame();
}

// Called by the settings when the value changes, and by Init for the first state; the click itself
// does not touch the mark.
void SettingsScreen::OnSoundChanged(bool value) {
  SetShown(soundItem, value);
}

void SettingsScreen::OnMusicChanged(bool value) {
  SetShown(musicItem, value);
}

void SettingsScreen::OnVideosChanged(bool value) {
  SetShown(videosItem, value);
}

// Ends the subscription so the settings do not call a screen that is gone.
void SettingsScreen::OnDestroy() {
  subscription_.Reset();
}

void SettingsLanguageView::Init(const SettingsConfig::Language& language,
                                std::function<void(const SettingsConfig::Language&)> callback) {
  // Kept as the view's own copy, because a press comes long after Init has returned and hands this
  // value to the callback.
  language_ = language;
  callback_ = std::move(callback);
  if (view) view->picture = Picture(*this, language.icon);
  if (label) label->SetText(language.title);
  clickHandler_ = Wire(button, clickHandler_, [this] { ButtonClicked(); });
}

void SettingsLanguageView::OnCopied(const engine::CloneMap& map) {
  // Points the fields at the copy's own widgets; otherwise Init on the copy would fill and wire
  // those of the template.
  view = map.Map(view);
  label = map.Map(label);
  button = map.Map(button);
  // The id belongs to the original's button, so Wire must not try to remove it from this one.
  clickHandler_ = 0;
}

void SettingsLanguageView::ButtonClicked() {
  SoundBox::PlayButtonSound();
  if (callback_) callback_(language_);
}

void SettingsSocialView::Init(const SettingsConfig::Social& social,
                              std::function<void(const std::string&)> callback) {
  social_ = social;
  callback_ = std::move(callback);
  if (view) view->picture = Picture(*this, social.icon);
  clickHandler_ = Wire(button, clickHandler_, [this] { ButtonClicked(); });
}

void SettingsSocialView::OnCopied(const engine::CloneMap& map) {
  view = map.Map(view);
  button = map.Map(button);
  // As for the language view, the copy starts with no handler and Init wires its own button.
  clickHandler_ = 0;
}

void SettingsSocialView::ButtonClicked() {
  SoundBox::PlayButtonSound();
  if (callback_) callback_(social_.url);
}
