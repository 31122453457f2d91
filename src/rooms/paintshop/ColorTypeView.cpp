/*
 * Steps a colour type index between 0 and the count minus one, and redraws the name, the count and
 * both buttons after each change. The button handlers report the new index through the callback;
 * Setup does not, so a value set from outside is not echoed back.
 */
#include "rooms/paintshop/ColorTypeView.h"

#include <algorithm>

#include "engine/core/TextFormat.h"
#include "rooms/services/SoundBox.h"
#include "rules/text/Localization.h"

void ColorTypeView::Init(int32_t colorTypesCount) {
  // At least one type, so the last index is never below 0.
  colorTypesCount_ = std::max(1, colorTypesCount);
  Refresh();
}

void ColorTypeView::Setup(int32_t type) {
  colorType_ = type;
  Refresh();
}

void ColorTypeView::PrevButtonClicked() {
  if (colorType_ <= 0) return;
  SoundBox::PlayButtonSound();
  --colorType_;
  Refresh();
  if (callback_) callback_(colorType_);
}

void ColorTypeView::NextButtonClicked() {
  // With 3 types the step stops at index 2.
  if (colorType_ >= colorTypesCount_ - 1) return;
  SoundBox::PlayButtonSound();
  ++colorType_;
  Refresh();
  if (callback_) callback_(colorType_);
}

void ColorTypeView::Refresh() {
  if (colorTypeLabel)
    colorTypeLabel->text =
        Localization::GetText(engine::FormatText("CarPaintColorType_{0}", {colorType_}));
  if (countLabel)
    countLabel->text = colorTypesCount_ > 1
                           ? engine::FormatText("{0} / {1}", {colorType_ + 1, colorTypesCount_})
                           : "";
  if (prevButton) prevButton->SetInteractable(colorType_ > 0);
  if (nextButton) nextButton->SetInteractable(colorType_ < colorTypesCount_ - 1);
}
