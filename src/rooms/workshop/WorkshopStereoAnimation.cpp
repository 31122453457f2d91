/*
 * Animates the radio in time with a beat clock: the speaker cones kick out, the body hops and
 * sways, and the dial glows. Play records the rest pose and starts the clock, Update turns elapsed
 * time into beat, sway and glow, and Pose applies them relative to that rest pose. Stop puts the
 * recorded pose back, so it relies on Play having run first.
 */
#include "rooms/workshop/WorkshopStereoAnimation.h"

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace {
constexpr float kTau = 6.2831853f;

engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
}  // namespace

// The running state (rest pose, phase, playing flag, dial ownership) is left out, so a copy has to
// record its own in Play.
WorkshopStereoAnimation::WorkshopStereoAnimation(const WorkshopStereoAnimation& other)
    : engine::Component(other),
      speakers(other.speakers),
      body(other.body),
      dial(other.dial),
      dialOff(other.dialOff),
      dialOn(other.dialOn),
      beatsPerSecond(other.beatsPerSecond),
      kick(other.kick),
      bob(other.bob),
      roll(other.roll) {}

void WorkshopStereoAnimation::Play() {
  if (playing_) return;
  // The rest pose is wherever the nodes are when the music starts.
  speakerRest_.clear();
  // A null speaker still gets an entry, which keeps both lists matched by index.
  for (engine::Node* s : speakers)
    speakerRest_.push_back(s ? s->LocalScale() : glm::vec3(1.0f));
  if (body) {
    bodyRest_ = body->LocalPosition();
    bodyRotationRest_ = body->LocalRotation();
  }
  if (dial && !dialOwned_) {
    dial->MakeMaterialsOwn();
    dialOwned_ = true;
  }
  playing_ = true;
  phase_ = 0;
  // The same pose Update computes at phase 0: full beat, no sway, glow 0.85 + 0.15 = 1.
  Pose(1.0f, 0.0f, 1.0f);
}

void WorkshopStereoAnimation::Stop() {
  // Even when nothing was playing, the dial still has to show its off colour.
  if (!playing_) {
    SetDial(0.0f);
    return;
  }
  playing_ = false;
  for (size_t i = 0; i < speakers.size() && i < speakerRest_.size(); ++i)
    if (speakers[i]) speakers[i]->SetLocalScale(speakerRest_[i]);
  if (body) {
    body->SetLocalPosition(bodyRest_);
    body->SetLocalRotation(bodyRotationRest_);
  }
  SetDial(0.0f);
}

void WorkshopStereoAnimation::Update() {
  if (!playing_) return;
  // Counts beats. The wrap at 64 is a whole number of two-beat sways, so the motion doesn't jump.
  phase_ += GetTime().DeltaTime() * beatsPerSecond;
  // Keep the phase small so float precision holds over a long session.
  if (phase_ >= 64.0f) phase_ -= 64.0f;
  // A sharp kick at the start of every beat that dies away before the next one.
  const float f = phase_ - std::floor(phase_);
  // Halfway through a beat, 0.5 cubed leaves 0.125 of the kick.
  const float beat = (1.0f - f) * (1.0f - f) * (1.0f - f);
  // A slow sway over two beats, and the dial breathing a little with the music.
  const float sway = std::sin(kTau * phase_ * 0.5f);
  const float glow = 0.85f + 0.15f * beat;
  Pose(beat, sway, glow);
}

void WorkshopStereoAnimation::Pose(float beat, float sway, float glow) {
  for (size_t i = 0; i < speakers.size() && i < speakerRest_.size(); ++i) {
    if (!speakers[i]) continue;
    const glm::vec3& rest = speakerRest_[i];
    const float out = 1.0f + kick * beat;
    const float wide = 1.0f + 0.06f * beat;
    speakers[i]->SetLocalScale({rest.x * wide, rest.y * wide, rest.z * out});
  }
  if (body) {
    // Offsets start from the rest pose each time, so they never accumulate.
    body->SetLocalPosition(bodyRest_ + glm::vec3(0, bob * beat, 0));
    body->SetLocalRotation(bodyRotationRest_ *
                           glm::angleAxis(glm::radians(roll * sway), glm::vec3(0, 0, 1)));
  }
  SetDial(glow);
}

void WorkshopStereoAnimation::SetDial(float glow) {
  if (!dial) return;
  if (engine::Material* m = dial->MaterialAt(0)) m->color = Mix(dialOff, dialOn, glow);
}

void WorkshopStereoAnimation::OnCopied(const engine::CloneMap& map) {
  map.MapAll(speakers);
  body = map.Map(body);
  dial = map.Map(dial);
}
