/*
 * Fills the mission dialog from a MissionInfo and runs the action of the button pressed. Show
 * keeps a copy of the info, from which the button handlers later take their actions. Back goes
 * through the same handlers.
 */
#include "rooms/orders/MissionInfoScreen.h"

#include "engine/core/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/PriceView.h"

void MissionInfoScreen::Show(const MissionInfo& info) {
  info_ = info;
  if (titleLabel) titleLabel->SetText(info.title);
  if (descrLabel) descrLabel->SetText(info.descr);
  const engine::Platform* platform = Services().platform;
  if (iconView && platform && platform->assets) iconView->picture = info.Client(*platform->assets);
  if (difficultyLabel) difficultyLabel->SetText(info.DifficultyText());
  if (fee) fee->Setup(info.Fee());
  auto button = [](engine::Button* b, engine::Label* label, const std::string& title) {
    // This active state is also what Back reads to tell whether there is a second button.
    if (b) b->GetNode()->SetActive(!title.empty());
    if (label) label->SetText(title);
  };
  button(yesButton, yesLabel, info.yesTitle);
  button(noButton, noLabel, info.noTitle);
  SoundBox::PlayScreenShowSound();
  ShowCanvas();
}

void MissionInfoScreen::Hide() {
  HideCanvas();
}

void MissionInfoScreen::YesButtonClicked() {
  if (!Visible()) return;
  Hide();
  // Copied to a local because the action may open this dialog again, and Show would then overwrite
  // info_ while its function is still running.
  if (std::function<void()> action = info_.yesAction) action();
}

void MissionInfoScreen::NoButtonClicked() {
  if (!Visible()) return;
  Hide();
  if (std::function<void()> action = info_.noAction) action();
}

void MissionInfoScreen::Back() {
  if (noButton && noButton->GetNode()->ActiveSelf())
    NoButtonClicked();
  else if (backPressesYes)
    YesButtonClicked();
}
