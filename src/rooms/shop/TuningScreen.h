#pragma once
// The tuning screen: the car in the workshop with two modes behind tabs, the suspension height
// and the variant. The camera turns by dragging anywhere over the car. Opening a mode starts
// from the car's stored value; leaving it (another tab, back) drops a preview that was not
// applied. It opens from the workshop screen and returns to the whole car.
#include <cstdint>
#include <vector>

#include "rooms/ui/UiScreen.h"
#include "rooms/workshop/WorkshopPeers.h"

class ScreenLabel;
class ToggleView;
class Touhpad;
class TuningScreenMode;

class TuningScreen : public UiScreen, public ITuningScreen {
 public:
  Touhpad* touhpad = nullptr;
  ScreenLabel* screenLabel = nullptr;
  // One per mode, in tab order.
  std::vector<ToggleView*> toggles;
  std::vector<TuningScreenMode*> modes;

  void Init(WorkshopController* controller) override;
  void Show() override;
  void ChangeMode(int32_t index);
  void BackClicked();
  void Back() { BackClicked(); }
  int32_t ModeIndex() const { return modeIndex_; }

 private:
  WorkshopController* controller_ = nullptr;
  int32_t modeIndex_ = -1;
};
