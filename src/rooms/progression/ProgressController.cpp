#include "rooms/progression/ProgressController.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Time.h"
#include "rooms/ads/IAdsController.h"
#include "rooms/progression/ProgressDayEndScreen.h"
#include "rooms/progression/ProgressDayStartScreen.h"
#include "rooms/progression/ProgressHistoryScreen.h"
#include "rooms/progression/ProgressHud.h"
#include "rooms/services/MusicBox.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/ConfirmScreen.h"
#include "rooms/ui/InfoScreen.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Progress.h"
#include "rules/progression/ProgressEvent.h"
#include "rules/progression/Workshop.h"
#include "rules/text/LocalizationValues.h"

void ProgressController::Init(std::function<void()> showWorkshop, IAdsController* ads) {
  showWorkshop_ = std::move(showWorkshop);
  ads_ = ads;
}

void ProgressController::Start() {
  ShowDayStart();
  if (showWorkshop_) showWorkshop_();
}

ProgressController::State ProgressController::GetState() const {
  if (videoPlaying_) return State::Video;
  if (!dayStarted_) return State::Summary;
  if (GameData::Initialized() && GameData::progress().DayEnded()) return State::Ended;
  return State::Running;
}

// --- the clock ---

void ProgressController::Update() {
  if (!dayStarted_ || !GameData::Initialized()) return;
  if (GameData::progress().DayEnded()) return;
  const double now = GetTime().PlayTime();
  if (now < nextTickTime_) return;
  // One minute at a time, whatever the speed: a listener waiting for a time of day sees it.
  GameData::PassTime(1);
  const double interval = static_cast<double>(TICK) / speed_;
  nextTickTime_ += interval;
  // Far behind (a long frame): no burst of minutes to catch up, the next one a tick from now.
  if (nextTickTime_ <= now) nextTickTime_ = now + interval;
}

void ProgressController::ScheduleTick(double now) {
  nextTickTime_ = now + static_cast<double>(TICK) / speed_;
}

void ProgressController::SetSpeed(int32_t speed) {
  if (std::find(std::begin(kSpeeds), std::end(kSpeeds), speed) == std::end(kSpeeds)) {
    engine::Log::Warning("ProgressController: no speed " + std::to_string(speed) + "x; 1x kept");
    speed = 1;
  }
  if (speed == speed_) return;
  speed_ = speed;
  ScheduleTick(GetTime().PlayTime());
  RefreshHud();
}

void ProgressController::NextSpeed() {
  const auto* it = std::find(std::begin(kSpeeds), std::end(kSpeeds), speed_);
  const auto* next =
      it == std::end(kSpeeds) || it + 1 == std::end(kSpeeds) ? std::begin(kSpeeds) : it + 1;
  SetSpeed(*next);
}

// --- the day's end ---

void ProgressController::Show() {
  if (!GameData::Initialized() || GetState() == State::Summary || GetState() == State::Video)
    return;
  if (GameData::progress().DayEnded()) {
    ShowDayEnd();
    return;
  }
  if (!confirmScreen) {
    ShowDayEnd();
    return;
  }
  confirmScreen->Show(LocalizationValues::ProgressDayEnd_Title(),
                      LocalizationValues::ProgressDayEnd_Descr(), LocalizationValues::LabelYes(),
                      LocalizationValues::LabelNo(), [this] {
                        // The day may have ended while the question was up; the summary only
                        // once.
                        if (GetState() != State::Summary && GetState() != State::Video)
                          ShowDayEnd();
                      });
}

void ProgressController::ClockClicked() {
  if (!GameData::Initialized()) return;
  SoundBox::PlayButtonSound();
  if (GameData::progress().DayEnded() || GameData::WaitUnlocked()) {
    Show();
    return;
  }
  if (infoScreen)
    infoScreen->Show(LocalizationValues::LockedTitle(), GameData::workshop().WaitUnlockLevelText(),
                     LocalizationValues::LabelOk(), {});
}

void ProgressController::ShowDayEnd() {
  if (!GameData::Initialized()) return;
  dayStarted_ = false;
  const Progress& progress = GameData::progress();
  if (dayEndScreen) {
    dayEndScreen->Show(progress.Day(), progress.GetStats(), [this] { SummaryClosed(); });
  }
  MusicBox::Fade(false, 1.0f);
  RefreshHud();
}

void ProgressController::SummaryClosed() {
  // A second press, or one while the video plays, must not change the day twice.
  if (GetState() != State::Summary) return;
  // The ads given at Init (tests), else the game's.
  IAdsController* ads = ads_ ? ads_ : IAdsController::Find();
  if (GameData::CanShowAds() && ads && ads->Ready(AdPlacement::DayEnd)) {
    videoPlaying_ = true;
    if (dayEndScreen && dayEndScreen->nextButton) dayEndScreen->nextButton->SetInteractable(false);
    std::weak_ptr<const bool> alive = AliveToken();
    // The day goes on whatever the video's result.
    ads->Show(AdPlacement::DayEnd, [this, alive](AdResult) {
      if (alive.expired()) return;
      videoPlaying_ = false;
      DayEnd();
    });
    return;
  }
  DayEnd();
}

void ProgressController::DayEnd() {
  if (!GameData::Initialized()) return;
  if (dayEndScreen) {
    dayEndScreen->Hide();
    if (dayEndScreen->nextButton) dayEndScreen->nextButton->SetInteractable(true);
  }
  if (historyScreen && historyScreen->Visible()) historyScreen->Close();
  // The history entry and the new day, one commit; the listeners hear the clock go back to
  // the day's start, then the new day.
  GameData::ChangeDay();
  Check();
  ShowDayStart();
  if (const engine::Platform* platform = Services().platform; platform && platform->assets)
    platform->assets->ReleaseUnused();
  MusicBox::Play();
  MusicBox::Fade(true, 0.5f);
}

void ProgressController::ShowDayStart() {
  dayStarted_ = true;
  // Every day starts at the normal pace, its first minute a whole tick away.
  speed_ = 1;
  ScheduleTick(GetTime().PlayTime());
  if (dayStartScreen && GameData::Initialized()) dayStartScreen->Show(GameData::progress().Day());
  RefreshHud();
}

// --- the day's event ---

void ProgressController::Check() {
  if (!GameData::Initialized()) return;
  ProgressEventPtr event = GameData::progress().GetEvent();
  if (!event) return;
  // The rent is money leaving: its sound comes with the charge.
  auto apply = [event] {
    event->Apply();
    if (dynamic_cast<const ProgressEventRent*>(event.get())) SoundBox::PlayMoneySound();
  };
  switch (event->type) {
    case ProgressEvent::Type::Custom:
      apply();
      break;
    case ProgressEvent::Type::Confirm:
      if (confirmScreen) {
        confirmScreen->Show(event->TitleText(), event->DescrText(), LocalizationValues::LabelYes(),
                            LocalizationValues::LabelNo(), apply);
      }
      break;
    case ProgressEvent::Type::Info:
    default:
      if (event->type != ProgressEvent::Type::Info)
        engine::Log::Warning("Day event of unknown presentation " +
                             std::to_string(static_cast<int32_t>(event->type)) +
                             " is shown as a message");
      apply();
      if (infoScreen) infoScreen->Show(event->TitleText(), event->DescrText(), event->OkText(), {});
      break;
  }
}

void ProgressController::ShowHistory() {
  SoundBox::PlayButtonSound();
  if (historyScreen) historyScreen->Show();
}

void ProgressController::RefreshHud() {
  if (hud) hud->Refresh();
}
