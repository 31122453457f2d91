/*
 * Fills the job dialog from a JobInfo and sends its buttons back to the controller. Show keeps a
 * copy of the info, which the car's picture and the two action buttons read afterwards. The arrows
 * ask the controller for another offer, and it answers by calling Show again with new content.
 */
#include "rooms/orders/JobInfoScreen.h"

#include <algorithm>

#include "engine/core/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "rooms/orders/JobController.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/PriceView.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarRenderer.h"

void JobInfoScreen::Init(JobController* controller) {
  controller_ = controller;
}

// Blends linearly from good to bad: condition 2 gives t = 0.4, so red is 0.34 + 0.52 * 0.4 =
// 0.548. Values outside 0 to 5 take the nearer end colour.
engine::Color JobInfoScreen::ConditionColor(int32_t condition) const {
  const float t = std::clamp(static_cast<float>(condition) / 5.0f, 0.0f, 1.0f);
  return {goodMat.r + (badMat.r - goodMat.r) * t, goodMat.g + (badMat.g - goodMat.g) * t,
          goodMat.b + (badMat.b - goodMat.b) * t, goodMat.a + (badMat.a - goodMat.a) * t};
}

void JobInfoScreen::Show(const JobInfo& info) {
  // Stored first, because RenderCar below reads `info_`.
  info_ = info;
  if (titleLabel) titleLabel->SetText(info.title);
  if (descrLabel) descrLabel->SetText(info.DialogText());
  const engine::Platform* platform = Services().platform;
  if (clientView && platform && platform->assets)
    clientView->picture = info.Client(*platform->assets);
  for (size_t i = 0; i < conditionViews.size(); ++i) {
    // A missing entry counts as 0 and gets the good colour.
    const int32_t condition =
        info.data && i < info.data->conditions.size() ? info.data->conditions[i] : 0;
    if (conditionViews[i]) conditionViews[i]->color = ConditionColor(condition);
  }
  if (fee) fee->Setup(info.Fee());
  if (timeLabel) timeLabel->SetText(info.TimeText());
  if (leftLabel) leftLabel->SetText(info.leftTitle);
  if (rightLabel) rightLabel->SetText(info.rightTitle);
  UpdateViews();
  RenderCar();
  SoundBox::PlayScreenShowSound();
  ShowCanvas();
}

void JobInfoScreen::RenderCar() {
  if (!carRenderer || !info_.data || !info_.data->carData) return;
  Car* car = carRenderer->Show(info_.data->carData);
  if (!car || car->offerPoints.empty() || !car->offerPoints[0]) return;
  // Before Render, so that the picture shows the hood in this state.
  car->OpenHood(false);
  const engine::Node* point = car->offerPoints[0];
  carRenderer->Render(point->Position(), point->Rotation());
}

void JobInfoScreen::Hide() {
  HideCanvas();
}

void JobInfoScreen::UpdateViews() {
  const bool prev = controller_ && controller_->PrevAvailable();
  const bool next = controller_ && controller_->NextAvailable();
  if (prevButton) prevButton->SetInteractable(prev);
  if (nextButton) nextButton->SetInteractable(next);
}

void JobInfoScreen::LeftButtonClicked() {
  // Runs a copy: the action may lead to Show, which overwrites `info_` and would destroy the
  // function while it runs.
  if (std::function<void()> action = info_.leftAction) action();
}

void JobInfoScreen::RightButtonClicked() {
  if (std::function<void()> action = info_.rightAction) action();
}

void JobInfoScreen::PrevButtonClicked() {
  if (controller_) controller_->Prev();
  // Show has already done this if an offer came up; the call here also covers a controller that
  // had none to show.
  UpdateViews();
}

void JobInfoScreen::NextButtonClicked() {
  if (controller_) controller_->Next();
  UpdateViews();
}
