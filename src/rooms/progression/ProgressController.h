#pragma once
// The working day as the player plays it. While the day runs, one game minute passes per
// second of play (TICK), at most one a frame, booked on the clock and on the car in the
// workshop (GameData::PassTime); a fast-forward runs the clock 4 or 8 times as fast, still a
// minute at a time, so nothing that listens to the clock misses a minute, and it stops at the
// day's end. Ending the day shows the summary; closing it shows the day-end video when one is
// offered, then the next day starts with its event.
//
// Entry point for the rooms: Show() is the player's request to end the day (the workshop's
// end-of-day button). It asks first unless the day is over already.
//
// States: running (the clock ticks) -> ended (the day's time is used up, the clock shows it)
// -> summary (ShowDayEnd) -> video (the DayEnd placement, when ready) -> DayEnd(): the next
// day, running again. Every start of the main scene begins running on the saved day and time.
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

class ConfirmScreen;
class InfoScreen;
class IAdsController;
class ProgressDayEndScreen;
class ProgressDayStartScreen;
class ProgressHistoryScreen;
class ProgressHud;

class ProgressController : public engine::Component {
 public:
  // Seconds of play per game minute at 1x.
  static constexpr float TICK = 1.0f;
  // The fast-forward speeds, in the order the button steps through them.
  static constexpr int32_t kSpeeds[] = {1, 4, 8};

  enum class State { Running, Ended, Summary, Video };

  ConfirmScreen* confirmScreen = nullptr;
  InfoScreen* infoScreen = nullptr;
  ProgressDayStartScreen* dayStartScreen = nullptr;
  ProgressDayEndScreen* dayEndScreen = nullptr;
  ProgressHistoryScreen* historyScreen = nullptr;
  ProgressHud* hud = nullptr;

  // From the game controller at start-up: the action that opens the workshop (may be empty)
  // and the videos (null: the DayEnd video is never ready and the next day starts at once).
  void Init(std::function<void()> showWorkshop, IAdsController* ads = nullptr);
  void SetAds(IAdsController* ads) { ads_ = ads; }

  // The player asks to end the day: the summary at once when the day is over, else after a
  // yes to "end the day now?". Ignored while the summary or the video is up.
  void Show();
  // The day starts (or goes on): the clock runs at 1x, the day-start overlay shows.
  void ShowDayStart();
  // The clock stops and the summary of the day shows; the music fades out.
  void ShowDayEnd();
  // The next day: the summary goes, the day changes (with the history entry), the day's
  // event runs, the day starts, unused assets are released and the music comes back.
  void DayEnd();
  // The day's event: a rent charged and told, a question, a message, or an action.
  void Check();
  void ShowHistory();
  // The HUD clock: ends the day as Show() does once the wait is unlocked, or once the day is
  // over in any case; before that it says from which level it opens.
  void ClockClicked();

  State GetState() const;
  bool DayStarted() const { return dayStarted_; }
  // The fast-forward: 1, 4 or 8 game minutes per second; a new day starts at 1.
  int32_t Speed() const { return speed_; }
  void SetSpeed(int32_t speed);
  void NextSpeed();

 protected:
  void Start() override;
  void Update() override;

 private:
  // The summary's button: the video when it may and can be shown, then DayEnd.
  void SummaryClosed();
  void ScheduleTick(double now);
  void RefreshHud();

  std::function<void()> showWorkshop_;
  IAdsController* ads_ = nullptr;
  bool dayStarted_ = false;
  bool videoPlaying_ = false;
  double nextTickTime_ = 0;
  int32_t speed_ = 1;
};
