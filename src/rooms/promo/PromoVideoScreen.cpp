/*
 * Plays a timed promotion in which everything on screen is computed from the elapsed seconds. Show
 * checks readiness, connects the stand's pictures, resets the clock and starts a sequence; each
 * step of it advances the clock, plays the sounds passed on the way and calls Apply to pose
 * scenes, pins, countdown and skip button. Playing to the end or skipping goes through End, which
 * closes the screen and then reports the result, while Abandon and OnDisable close it without a
 * report. Cameras switched off at the start are remembered and switched on again by Close.
 */
#include "rooms/promo/PromoVideoScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "rooms/promo/PromoStand.h"
#include "rules/text/Localization.h"

namespace {

// When each scene starts and ends, in seconds of the video.
constexpr float kShineStart = 5.0f;
constexpr float kMapStart = 10.0f;
constexpr float kEndStart = 13.2f;
// Scenes fade through the dark over this long at each cut.
constexpr float kCut = 0.3f;

// One sound of the track: the second of the video at which it starts, the clip's name and its
// volume.
struct Cue {
  float at;
  const char* clip;
  float volume;
};
// The sound track, played on the promotion's own source through the mixer.
constexpr Cue kCues[] = {
    {0.1f, "Sounds/engine_starter", 0.7f},    {1.0f, "Sounds/engine_run", 0.45f},
    {3.0f, "Sounds/impact_wrench_hit", 0.8f}, {3.35f, "Sounds/impact_wrench_hit", 0.8f},
    {3.7f, "Sounds/impact_wrench_hit", 0.8f}, {5.3f, "Sounds/part_repair", 0.7f},
    {6.0f, "Sounds/paint_spray", 0.7f},       {8.7f, "Sounds/complete_repair", 0.8f},
    {10.4f, "Sounds/money", 0.45f},           {10.82f, "Sounds/money", 0.45f},
    {11.24f, "Sounds/money", 0.45f},          {11.66f, "Sounds/money", 0.45f},
    {12.08f, "Sounds/money", 0.45f},          {13.3f, "Sounds/levelup", 0.8f},
};

float Clamp01(float v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// Input is clamped first, so a time before the start gives 0 and one after the end gives 1.
// Between them the curve is flat at both ends: 0.25 gives about 0.16, 0.5 gives 0.5.
float Smooth(float v) {
  v = Clamp01(v);
  return v * v * (3 - 2 * v);
}

// Overshoots a little and settles: pins landing on the map.
float EaseOutBack(float v) {
  v = Clamp01(v);
  const float c = 1.70158f;
  const float u = v - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}

// Opacity of a scene shown from `start` to `end`: in and out through the dark at the cuts.
float SceneAlpha(float t, float start, float end) {
  // A scene starting at 0 has no fade-in, so the video opens at full opacity. For a scene from 5
  // to 10 the result is 0 at 5, 0.5 at 5.15, 1 from 5.3 to 9.7 and 0 again at 10; neighbouring
  // scenes meet at 0 and never overlap.
  const float in = start <= 0 ? 1.0f : Clamp01((t - start) / kCut);
  const float out = Clamp01((end - t) / kCut);
  return std::min(in, out);
}

// Offsets count from the stored home and not from the current position, so calls on every frame do
// not add up.
void Move(engine::Rect* rect, const glm::vec2& home, const glm::vec2& by) {
  if (rect) rect->SetAnchoredPosition(home + by);
}

}  // namespace

void PromoVideoScreen::Initialize(const std::string& gameId, bool testMode) {
  initialized_ = true;
  testMode_ = testMode;
  if (debug_)
    engine::Log::Info("promotion: ready for \"" + gameId + "\"" + (testMode ? " (test)" : ""));
}

bool PromoVideoScreen::IsReady(const std::string& placementId) const {
  return initialized_ && !playing_ && !placementId.empty() && canvas != nullptr;
}

void PromoVideoScreen::Show(const std::string& placementId) {
  // A refused request still reports a finish, so a caller waiting for the result is not left
  // hanging.
  if (!IsReady(placementId) || !IsActiveAndEnabled()) {
    ReportError("no video ready for \"" + placementId + "\"");
    ReportFinish(placementId, engine::VideoAdResult::Failed);
    return;
  }
  if (stand) {
    stand->Prepare();
    if (restorePicture) restorePicture->renderTarget = stand->ShinePicture();
    if (afterPicture) afterPicture->renderTarget = stand->ShinePicture();
    if (beforePicture) beforePicture->renderTarget = stand->WreckPicture();
  }
  // Homes are read before Apply first moves anything and kept for later shows. Reading them again
  // would be wrong after a skip at 6 seconds, say, when the pins still sit 140 above their places.
  if (pinHomes_.size() != pins.size()) {
    pinHomes_.clear();
    for (engine::Rect* pin : pins)
      pinHomes_.push_back(pin ? pin->AnchoredPosition() : glm::vec2(0.0f));
    if (restoreCaption) captionHome_ = restoreCaption->AnchoredPosition();
    if (endLogo) logoHome_ = endLogo->AnchoredPosition();
  }
  source = engine::AudioSource(audio);
  playing_ = true;
  placement_ = placementId;
  elapsed_ = 0;
  // The value -1 matches no real count, so the first Apply writes both labels and sets the skip
  // button even when the last video ended on the same numbers.
  shownSeconds_ = -1;
  shownSkip_ = -1;
  if (testBadge) testBadge->SetActive(testMode_);
  Apply(0);
  if (canvas) canvas->Show();
  RestScreenCameras();
  // Starts below zero because PlayCues leaves out the lower bound; a cue placed at exactly 0 would
  // otherwise be lost.
  PlayCues(-1.0f, 0.0f);
  // Sounds are played before the end is tested, so a cue falling in the last step is still heard.
  // Once the repeat returns false, the next step reports the video as finished.
  sequence_ = StartSequence(engine::Sequence()
                                .Repeat([this](float dt) {
                                  const float from = elapsed_;
                                  elapsed_ += dt;
                                  PlayCues(from, elapsed_);
                                  if (elapsed_ >= duration) return false;
                                  Apply(elapsed_);
                                  return true;
                                })
                                .Do([this] { End(engine::VideoAdResult::Finished); }));
  ReportStart(placementId);
}

void PromoVideoScreen::SkipClicked() {
  // The time is tested here as well as through the button's state, so a call before skipAfter has
  // no effect.
  if (playing_ && elapsed_ >= skipAfter) End(engine::VideoAdResult::Skipped);
}

void PromoVideoScreen::Abandon() {
  if (playing_) Close();
}

void PromoVideoScreen::OnDisable() {
  // The scene is going: nobody is told any more.
  if (playing_) Close();
}

// Shared by every way out of a playing video. It reports nothing itself; End adds the report.
void PromoVideoScreen::Close() {
  StopSequence(sequence_);
  sequence_ = 0;
  playing_ = false;
  source.Stop();
  if (canvas) canvas->Hide();
  if (stand) stand->SetShown(false, false);
  standShown_ = wreckShown_ = false;
  WakeScreenCameras();
}

void PromoVideoScreen::RestScreenCameras() {
  resting_.clear();
  if (!GetScene()) return;
  for (engine::Camera* camera : GetScene()->FindComponents<engine::Camera>()) {
    // Cameras drawing into a target, such as the stand's, must keep running. Cameras that are
    // already off are not recorded, so waking does not turn them on by mistake.
    if (camera->target || !camera->IsActiveAndEnabled()) continue;
    camera->SetEnabled(false);
    resting_.emplace_back(camera);
  }
}

void PromoVideoScreen::WakeScreenCameras() {
  for (const engine::Ref<engine::Camera>& camera : resting_)
    if (camera) camera->SetEnabled(true);
  resting_.clear();
}

void PromoVideoScreen::End(engine::VideoAdResult result) {
  // The placement is copied and the screen closed before the report, so a listener may call Show
  // again at once: the screen is ready by then, and the new placement cannot overwrite the one
  // being reported.
  const std::string placement = placement_;
  Close();
  ReportFinish(placement, result);
}

void PromoVideoScreen::PlayCues(float from, float to) {
  engine::Audio& sounds = audio ? *audio : engine::Audio::Shared();
  for (const Cue& cue : kCues) {
    // Leaving out the lower bound and including the upper one plays each cue once across adjoining
    // steps. A long step from 2.9 to 3.4 plays both the 3.0 and the 3.35 cue.
    if (cue.at > from && cue.at <= to) {
      if (auto clip = sounds.Clip(cue.clip)) source.PlayOneShot(clip, cue.volume);
    }
  }
}

void PromoVideoScreen::Apply(float t) {
  // The 3D set draws only while a scene shows it.
  const bool standShown = t < kMapStart + kCut;
  // With the cut at 0.3, the wreck is drawn from 4.7, just before its scene fades in, until 10.3,
  // just after that scene has gone.
  const bool wreckShown = t >= kShineStart - kCut && standShown;
  // Nodes are switched only on a change, or at time 0, where the stand has to be shown whatever
  // the remembered flags say.
  if (stand && (standShown != standShown_ || wreckShown != wreckShown_ || t == 0)) {
    stand->SetShown(standShown, wreckShown);
    standShown_ = standShown;
    wreckShown_ = wreckShown;
  }
  // Starts at 28 degrees and turns 40 degrees a second for the first five seconds, then 5 a
  // second: 228 degrees at 5 seconds, 253 at 10.
  if (stand)
    stand->Turn(28.0f + 40.0f * std::min(t, kShineStart) + 5.0f * std::max(t - kShineStart, 0.0f));

  if (actRestore) actRestore->alpha = SceneAlpha(t, 0.0f, kShineStart);
  if (actShine) actShine->alpha = SceneAlpha(t, kShineStart, kMapStart);
  if (actMap) actMap->alpha = SceneAlpha(t, kMapStart, kEndStart);
  // The end is set a second past the duration, so the card is still fully opaque when the video
  // stops.
  if (actEnd) actEnd->alpha = SceneAlpha(t, kEndStart, duration + 1.0f);

  // Scene 1: the caption slides in.
  Move(restoreCaption, captionHome_, {-120.0f * (1 - Smooth((t - 0.3f) / 0.8f)), 0});
  // Scene 2: the restored car wipes over the wreck, left to right.
  const float wipe = Smooth((t - kShineStart - 0.8f) / 2.8f);
  // The wipe stays at 0 until 5.8 seconds, reaches half at 7.2 and is complete at 8.6.
  if (afterPicture) afterPicture->SetFillAmount(wipe);
  if (wipeLine) {
    // Both anchors take the wipe's fraction, which keeps the line on the edge of the filled
    // picture; it is hidden at either end.
    wipeLine->anchorMin.x = wipeLine->anchorMax.x = wipe;
    wipeLine->GetNode()->SetActive(wipe > 0.001f && wipe < 0.999f);
  }
  // Scene 3: the offers land on the map one after another.
  for (size_t i = 0; i < pins.size() && i < pinHomes_.size(); ++i) {
    // Pin 0 starts at 10.4 seconds, pin 1 at 10.82, and each lands in 0.45. These starts match the
    // times of the money sounds in kCues, so change both together.
    const float p = Clamp01((t - kMapStart - 0.4f - 0.42f * static_cast<float>(i)) / 0.45f);
    Move(pins[i], pinHomes_[i], {0, 140.0f * (1 - EaseOutBack(p))});
    // Fully opaque after a third of the fall, about 0.15 seconds.
    if (i < pinGroups.size() && pinGroups[i]) pinGroups[i]->alpha = Clamp01(p * 3);
  }
  // Scene 4: the name rises into place.
  Move(endLogo, logoHome_, {0, -40.0f * (1 - Smooth((t - kEndStart) / 0.6f))});

  // The countdown, the progress line and the skip button.
  const float left = std::max(duration - t, 0.0f);
  if (countdownRing) countdownRing->SetFillAmount(duration > 0 ? left / duration : 0);
  if (progressBar) progressBar->SetFillAmount(duration > 0 ? Clamp01(t / duration) : 1);
  // Rounded up, so 14.2 seconds left reads 15 and 0 appears only when no time is left.
  const int seconds = static_cast<int>(std::ceil(left));
  if (countdownLabel && seconds != shownSeconds_) {
    countdownLabel->SetText(std::to_string(seconds));
    shownSeconds_ = seconds;
  }
  // Counts 5 down to 1 and becomes 0 exactly when skipAfter is reached, which is also when
  // SkipClicked starts to work.
  const int skipIn = t < skipAfter ? static_cast<int>(std::ceil(skipAfter - t)) : 0;
  if (skipIn != shownSkip_) {
    shownSkip_ = skipIn;
    if (skipLabel) {
      skipLabel->SetText(skipIn > 0 ? engine::FormatText(Localization::GetText("Promo_skip_in"),
                                                         {std::to_string(skipIn)})
                                    : Localization::GetText("Promo_skip"));
    }
    if (skipButton) skipButton->SetInteractable(skipIn == 0);
  }
}
