#pragma once
// The game's offline stand-in for the video service: a 15-second promotion of the game itself,
// played full screen with our own interface and 3D set, with no network at all. It keeps the
// service's contract: it is initialised with a game id and a test flag, has a video ready for
// every non-empty placement id while it is not playing, and reports start and finish. A
// countdown runs in the corner; from 5 seconds on a skip button closes it (a skipped video
// pays nothing); played to the end it reports finished.
//
// The scenes: a car turning on a stand ("restore classic cars"), the same car worn and
// restored with a wipe between them, the town map with offers popping up, the end card.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/services/VideoAdService.h"

namespace engine {
class Button;
class Canvas;
class Group;
class Image;
class Label;
class Rect;
}  // namespace engine
class PromoStand;

class PromoVideoScreen : public engine::Component, public engine::VideoAdService {
 public:
  PromoVideoScreen() = default;
  PromoVideoScreen(const PromoVideoScreen&) = delete;

  // --- designer references (PromoLayout.cpp) ---
  engine::Canvas* canvas = nullptr;
  PromoStand* stand = nullptr;
  engine::Group* actRestore = nullptr;
  engine::Group* actShine = nullptr;
  engine::Group* actMap = nullptr;
  engine::Group* actEnd = nullptr;
  engine::Image* restorePicture = nullptr;
  engine::Rect* restoreCaption = nullptr;
  engine::Image* beforePicture = nullptr;
  engine::Image* afterPicture = nullptr;
  engine::Rect* wipeLine = nullptr;
  std::vector<engine::Rect*> pins;
  std::vector<engine::Group*> pinGroups;
  engine::Rect* endLogo = nullptr;
  engine::Image* countdownRing = nullptr;
  engine::Label* countdownLabel = nullptr;
  engine::Button* skipButton = nullptr;
  engine::Label* skipLabel = nullptr;
  engine::Image* progressBar = nullptr;
  engine::Node* testBadge = nullptr;

  float duration = 15.0f;
  float skipAfter = 5.0f;
  // Where the sounds come from; null: engine::Audio::Shared.
  engine::Audio* audio = nullptr;
  engine::AudioSource source;

  // --- the video service ---
  void SetDebugMode(bool debug) override { debug_ = debug; }
  void Initialize(const std::string& gameId, bool testMode) override;
  bool Initialized() const override { return initialized_; }
  bool IsReady(const std::string& placementId) const override;
  void Show(const std::string& placementId) override;
  void Abandon() override;

  bool Playing() const { return playing_; }
  float Elapsed() const { return elapsed_; }
  // The skip button (pressable from skipAfter on).
  void SkipClicked();
  // The picture at `t` seconds into the video (the timeline drives it every frame).
  void Apply(float t);

 protected:
  void OnDisable() override;

 private:
  void PlayCues(float from, float to);
  // The video covers the whole screen: the cameras that draw to it rest while it plays.
  void RestScreenCameras();
  void WakeScreenCameras();
  void Close();
  void End(engine::VideoAdResult result);

  bool initialized_ = false;
  bool debug_ = false;
  bool testMode_ = false;
  bool playing_ = false;
  float elapsed_ = 0;
  std::string placement_;
  engine::SequenceId sequence_ = 0;
  int shownSeconds_ = -1;
  int shownSkip_ = -1;
  bool standShown_ = false;
  bool wreckShown_ = false;
  std::vector<engine::Ref<engine::Camera>> resting_;
  std::vector<glm::vec2> pinHomes_;
  glm::vec2 captionHome_{0.0f};
  glm::vec2 logoHome_{0.0f};
};
