// Fades, room titles and the safe area.
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "rooms/ui/FadeScreen.h"
#include "rooms/ui/SafeArea.h"
#include "rooms/ui/ScreenLabel.h"

// Any running fade is stopped first, so two sequences never write the same alpha.
void FadeAnimation::Play() {
  StopSequence(sequence_);
  sequence_ = 0;
  if (!group) return;
  group->alpha = from;
  // With no positive duration, or on an inactive component, the fade jumps straight to its end
  // value; this also keeps the division below from a zero duration.
  if (!(duration > 0) || !IsActiveAndEnabled()) {
    group->alpha = to;
    return;
  }
  float timer = 0;
  bool first = true;
  sequence_ = StartSequence(engine::Sequence()
                                .Repeat([this, timer, first](float dt) mutable {
                                  // The first step's dt is not counted, so the fade starts exactly
                                  // at from.
                                  if (!first) timer += dt;
                                  first = false;
                                  if (timer >= duration) return false;
                                  // Linear blend: from 1 to 0 over 2 seconds, a timer of 0.5 gives
                                  // 1 - 0.25 = 0.75.
                                  group->alpha = from + (to - from) * (timer / duration);
                                  return true;
                                })
                                .Do([this] { group->alpha = to; }));
}

void FadeAnimation::Stop() {
  StopSequence(sequence_);
  sequence_ = 0;
}

void FadeScreen::Show() {
  ShowCanvas();
  if (anim) anim->Play();
}

void FadeScreen::Hide() {
  HideCanvas();
}

void ScreenLabel::Show(const std::string& title) {
  StopSequence(sequence_);
  sequence_ = 0;
  if (label) label->SetText(title);
  if (canvasGroup) canvasGroup->alpha = 1.0f;
  // An inactive label keeps the new title at full opacity, with no fade started.
  if (!IsActiveAndEnabled()) return;
  float timer = 0;
  bool first = true;
  sequence_ = StartSequence(engine::Sequence()
                                .Wait(showTime)
                                .Repeat([this, timer, first](float dt) mutable {
                                  if (!first) timer += dt;
                                  first = false;
                                  if (timer >= hideTime) return false;
                                  if (canvasGroup) canvasGroup->alpha = 1.0f - timer / hideTime;
                                  return true;
                                })
                                .Do([this] {
                                  if (canvasGroup) canvasGroup->alpha = 0.0f;
                                }));
}

void SafeArea::Start() {
  const engine::UiSystem* ui = Services().ui;
  if (!ui) return;
  const engine::Box2& s = ui->SafeArea();
  Fit(Area{s.min.x, s.min.y, s.Width(), s.Height()}, ui->ScreenSize().x, ui->ScreenSize().y);
}

void SafeArea::Update() {
  Start();
}

void SafeArea::Fit(const Area& safeArea, float screenWidth, float screenHeight) {
  // Update comes here through Start on each run, so an unchanged area must cost no more than this
  // comparison.
  if (safeArea == lastSafeArea_) return;
  if (!rect || !(screenWidth > 0) || !(screenHeight > 0)) return;
  // Anchors are fractions of the screen: x 100 and width 1800 on a 2000 pixel wide screen give
  // 0.05 and 0.95.
  rect->anchorMin = {safeArea.x / screenWidth, safeArea.y / screenHeight};
  rect->anchorMax = {(safeArea.x + safeArea.width) / screenWidth,
                     (safeArea.y + safeArea.height) / screenHeight};
  // Stored after the anchors are set, so a call that returned early for want of a rect or a screen
  // size is tried again.
  lastSafeArea_ = safeArea;
}
