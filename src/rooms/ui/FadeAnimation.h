#pragma once
// A designer animation of an overlay: the group's opacity runs from `from` to `to` over
// `duration` seconds each time it is played (from the beginning).
#include "engine/scene/Component.h"
#include "engine/ui/Group.h"

class FadeAnimation : public engine::Component {
 public:
  engine::Group* group = nullptr;
  float from = 0.0f;
  float to = 1.0f;
  float duration = 0.5f;

  void Play();
  void Stop();
  bool Playing() const { return SequenceRunning(sequence_); }

 private:
  engine::SequenceId sequence_ = 0;
};
