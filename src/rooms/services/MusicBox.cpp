/*
 * Keeps music going by polling: whenever the setting is on and the source is silent, Update starts
 * the next clip from a shuffled queue. GetClip refills that queue from the clip list when it runs
 * out. The static calls go to one shared box and do nothing when there is none, while a change of
 * the setting arrives through the subscription made in Start and starts or stops the source. Fades
 * run as sequences that move the source's volume between zero and the level found in Start.
 */
#include "rooms/services/MusicBox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneServices.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"

namespace {
engine::Ref<MusicBox>& SharedBox() {
  static engine::Ref<MusicBox> box;
  return box;
}

constexpr const char* kTracks[] = {"Music/garage_groove", "Music/lofi_break",
                                   "Music/sunny_tune_up"};
}  // namespace

MusicBox::MusicBox() {
  source.music = true;
}

// Replaces the clip list and leaves out tracks that do not load. Clips already queued are still
// played first.
void MusicBox::LoadDefaultClips(engine::Audio* audio) {
  engine::Audio& a = audio ? *audio : engine::Audio::Shared();
  clips.clear();
  for (const char* name : kTracks)
    if (auto clip = a.Clip(name)) clips.push_back(std::move(clip));
}

void MusicBox::Awake() {
  // A later box does not take over while the first one exists; OnDestroy frees the place.
  if (!SharedBox()) SharedBox() = engine::Ref<MusicBox>(this);
}

void MusicBox::Start() {
  // Read before any fade from here on, as this is the full level that fades start from or return
  // to.
  startVolume_ = source.Volume();
  if (!GameData::Initialized()) return;
  subscription_ = GameData::settings().Listen(this);
}

void MusicBox::OnDestroy() {
  subscription_.Reset();
  source.Stop();
  if (SharedBox().Get() == this) SharedBox().Reset();
}

void MusicBox::Update() {
  if (Active() && !source.IsPlaying()) PlayTrack();
}

MusicBox* MusicBox::Instance() {
  return SharedBox().Get();
}

bool MusicBox::Active() {
  return GameData::Initialized() && GameData::settings().Music();
}

engine::Random* MusicBox::GetRandom() const {
  if (random) return random;
  const engine::Platform* platform = GetScene() ? Services().platform : nullptr;
  return platform ? platform->random : nullptr;
}

// Each entry is drawn once per round, so nothing repeats within a round, though the last clip of
// one round can also open the next.
std::shared_ptr<const engine::AudioClip> MusicBox::GetClip() {
  if (queue_.empty()) {
    std::vector<std::shared_ptr<const engine::AudioClip>> list = clips;
    engine::Random* rnd = GetRandom();
    while (!list.empty()) {
      const int32_t count = static_cast<int32_t>(list.size());
      // Without a random source the round keeps the designer's order.
      const size_t index = rnd ? static_cast<size_t>(rnd->Range(0, count)) : 0;
      queue_.push_back(list[index]);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }
  }
  if (queue_.empty()) return nullptr;
  auto clip = std::move(queue_.front());
  queue_.pop_front();
  return clip;
}

void MusicBox::PlayTrack() {
  auto clip = GetClip();
  if (!clip) return;  // nothing to play: the source stays silent
  source.clip = std::move(clip);
  source.Play();
}

// Moves on to the next clip even if one is playing; it does not resume the old one.
void MusicBox::DoPlay() {
  if (!Active()) return;
  source.Stop();
  PlayTrack();
}

// Fades start from silence or from the full level, whatever the volume is at that moment.
void MusicBox::DoFade(bool fadeIn, float time) {
  const float target = startVolume_;
  const float from = fadeIn ? 0.0f : target;
  const float to = fadeIn ? target : 0.0f;
  // Without an active component or a positive time, the final volume is set at once.
  if (!IsActiveAndEnabled() || !(time > 0)) {
    source.SetVolume(to);
    return;
  }
  float timer = 0;
  bool first = true;
  StartSequence(engine::Sequence()
                    .Repeat([this, timer, first, from, to, time](float dt) mutable {
                      // The first step's time is not counted, so the fade begins exactly at its
                      // starting volume. With a time of 0.5 and steps of 0.1, the volume is 0, 20
                      // and 40 percent of the way along in the first three steps.
                      if (!first) timer += dt;
                      first = false;
                      if (timer >= time) return false;
                      source.SetVolume(from + (to - from) * (timer / time));
                      return true;
                    })
                    .Do([this, to] { source.SetVolume(to); }));
}

void MusicBox::Play() {
  if (MusicBox* box = Instance()) box->DoPlay();
}

void MusicBox::Stop() {
  if (MusicBox* box = Instance()) box->source.Stop();
}

void MusicBox::Turn() {
  if (GameData::Initialized()) GameData::settings().MusicTurn();
}

void MusicBox::Fade(bool fadeIn, float time) {
  if (MusicBox* box = Instance()) box->DoFade(fadeIn, time);
}

void MusicBox::OnSoundChanged(bool) {}

void MusicBox::OnMusicChanged(bool value) {
  if (value)
    DoPlay();
  else
    source.Stop();
}
