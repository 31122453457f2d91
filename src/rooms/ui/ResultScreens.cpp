// The information dialogs with extra content: car restored, car unlocked, level up.
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "rooms/ui/CarRepairScreen.h"
#include "rooms/ui/CarUnlockedScreen.h"
#include "rooms/ui/LevelupScreen.h"
#include "rooms/ui/PriceView.h"
#include "rules/progression/Progress.h"
#include "rules/text/LocalizationValues.h"

// The base dialog gets its texts first, then the extra fields are filled; each is optional, so a
// layout may leave some out.
void CarRepairScreen::Show(const CarInfo& carInfo, std::function<void()> callback) {
  InfoScreen::Show(LocalizationValues::CarRepairTitle(), LocalizationValues::CarRepairDescr(),
                   LocalizationValues::LabelGreat(), std::move(callback));
  if (expLabel) expLabel->SetText(carInfo.RepairExpText());
  if (costs) costs->Setup(carInfo.Costs());
  // A car with no data shows the text for a time of 0 instead of reading through a null pointer.
  if (timeLabel)
    timeLabel->SetText(Progress::GetTimeText(carInfo.Data() ? carInfo.Data()->repairTime : 0));
}

void CarUnlockedScreen::Show(const CarTemplate& carTemplate, std::function<void()> callback) {
  InfoScreen::Show(
      LocalizationValues::CarUnlockedTitle(),
      engine::FormatText(LocalizationValues::CarUnlockedDescr(), {carTemplate.Title()}),
      LocalizationValues::LabelGreat(), std::move(callback));
}

void LevelupScreen::Show(int32_t level, Money cash, Money premium, std::function<void()> callback) {
  InfoScreen::Show(LocalizationValues::LevelupTitle(),
                   engine::FormatText(LocalizationValues::LevelupDescr(), {level}),
                   LocalizationValues::LabelGreat(), std::move(callback));
  if (cashView) cashView->Setup(cash);
  if (premiumView) {
    // An amount of 0 or less hides the whole premium node, so a level without such a reward shows
    // no empty row. The cash view has no such check and shows even 0.
    premiumView->GetNode()->SetActive(premium.amount > 0);
    premiumView->Setup(premium);
  }
}
