/*
 * Screens call the static operations, which look up the shared box and play one of its clips
 * through its audioSource; without a box they do nothing. Awake claims the shared place, Start
 * ties the master volume to the sound setting, and OnDestroy undoes the claim and the
 * subscription.
 */
#include "rooms/services/SoundBox.h"

#include "engine/scene/Ref.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"

namespace {
// The shared instance; a Ref so a destroyed box (a scene reload) is never used.
engine::Ref<SoundBox>& SharedBox() {
  static engine::Ref<SoundBox> box;
  return box;
}
}  // namespace

void SoundBox::Awake() {
  // A later box leaves a living first one in place.
  if (!SharedBox()) SharedBox() = engine::Ref<SoundBox>(this);
}

void SoundBox::Start() {
  if (!GameData::Initialized()) return;
  subscription_ = GameData::settings().Listen(this);
  // Applies the present value, so the volume is right before any change is reported.
  ApplySound(GameData::settings().Sound());
}

void SoundBox::OnDestroy() {
  subscription_.Reset();
  // Destroying a second box must not take the shared one away.
  if (SharedBox().Get() == this) SharedBox().Reset();
}

void SoundBox::LoadDefaultClips() {
  engine::Audio& a = GetAudio();
  buttonSound = a.Clip("Sounds/button");
  screenShowSound = a.Clip("Sounds/screen_show");
  screenHideSound = a.Clip("Sounds/screen_hide");
  moneySound = a.Clip("Sounds/money");
}

engine::Audio& SoundBox::GetAudio() const {
  return audio ? *audio : engine::Audio::Shared();
}

SoundBox* SoundBox::Instance() {
  return SharedBox().Get();
}

void SoundBox::Play(const std::shared_ptr<const engine::AudioClip>& clip) {
  // A clip that was never set is skipped silently.
  if (clip) audioSource.PlayOneShot(clip);
}

void SoundBox::PlaySound(std::shared_ptr<const engine::AudioClip> clip) {
  if (SoundBox* box = Instance()) box->Play(clip);
}

void SoundBox::PlayButtonSound() {
  if (SoundBox* box = Instance()) box->Play(box->buttonSound);
}

void SoundBox::PlayScreenShowSound() {
  if (SoundBox* box = Instance()) box->Play(box->screenShowSound);
}

void SoundBox::PlayScreenHideSound() {
  if (SoundBox* box = Instance()) box->Play(box->screenHideSound);
}

void SoundBox::PlayMoneySound() {
  if (SoundBox* box = Instance()) box->Play(box->moneySound);
}

void SoundBox::ApplySound(bool on) {
  GetAudio().SetMasterVolume(on ? 1.0f : 0.0f);
}

void SoundBox::OnSoundChanged(bool value) {
  ApplySound(value);
}

void SoundBox::OnMusicChanged(bool) {}
