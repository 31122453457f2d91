#pragma once
// The overlay shown while a video is being fetched: it covers the screen, takes the presses
// meant for what lies below, and plays its animation while shown.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
class Scene;
}

// The overlay's designer animation: a ring that fills over `period` seconds and starts again,
// with the dots of `dots` lighting up one after another.
class AdLoadingAnimation : public engine::Component {
 public:
  engine::Image* ring = nullptr;
  std::vector<engine::Image*> dots;
  float period = 2.0f;

  void Play();
  void Stop();
  bool Playing() const { return SequenceRunning(sequence_); }

 private:
  void Apply(float t);
  engine::SequenceId sequence_ = 0;
};

class AdLoadingScreen : public engine::Component {
 public:
  engine::Canvas* canvas = nullptr;
  AdLoadingAnimation* anim = nullptr;

  // The overlay of the scene, if it has one.
  static AdLoadingScreen* Find(const engine::Scene& scene);

  void Show();
  void Hide();
  bool Visible() const { return canvas && canvas->Visible(); }
};
