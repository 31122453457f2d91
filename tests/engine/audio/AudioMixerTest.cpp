// The mixer: voices summed over each other, volumes, pitch by resampling, the end of a clip,
// loops, voice stealing, the one music voice and the clipping of the sum.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {

using engine::AudioBus;
using engine::AudioClip;
using engine::AudioMixer;

// A mono clip of `frames` frames at `level` (as a 16-bit value) and the given rate.
std::shared_ptr<const AudioClip> Constant(int16_t level, size_t frames, int rate = 1000) {
  // The parentheses matter: braces around frames and level would make a list of two samples
  // instead of `frames` copies of `level`.
  return std::make_shared<AudioClip>("c", rate, 1, std::vector<int16_t>(frames, level));
}

std::shared_ptr<const AudioClip> Ramp(std::vector<int16_t> levels, int rate = 1000) {
  return std::make_shared<AudioClip>("r", rate, 1, std::move(levels));
}

// Left channel of `frames` mixed frames.
std::vector<float> MixLeft(AudioMixer& mixer, int frames) {
  // Two floats per frame, left then right. The 99.0 fill lies outside the range of mixed sound, so
  // a left sample that Mix fails to write shows up as 99 and can't pass for silence.
  std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);
  mixer.Mix(out.data(), frames);
  std::vector<float> left;
  for (int i = 0; i < frames; ++i)
    left.push_back(out[2 * static_cast<size_t>(i)]);
  return left;
}

// 8192 / 32768 is a power of two, so the sums and products built from it below are exact in a
// float.
constexpr int16_t kQuarter = 8192;  // 0.25

TEST(AudioMixer, VoicesAddUpAndVolumesScaleThem) {
  AudioMixer mixer(1000);
  mixer.Play(Constant(kQuarter, 10), 1.0f);
  mixer.Play(Constant(kQuarter, 10), 0.5f);
  // 1.0 * 0.25 + 0.5 * 0.25 = 0.375. Each MixLeft call also moves both voices on by one frame, so
  // the three calls here use three of the ten frames and the clips can't run out midway.
  EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.375f);

  mixer.SetMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.1875f);

  mixer.SetBusVolume(AudioBus::Effects, 0.0f);
  EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.0f);
  EXPECT_EQ(mixer.PlayingCount(), 2);  // silenced, not stopped
}

TEST(AudioMixer, MixOverwritesTheBufferAndSilenceIsZero) {
  AudioMixer mixer(1000);
  for (float v : MixLeft(mixer, 4))
    EXPECT_EQ(v, 0.0f);
}

TEST(AudioMixer, TheSumIsClippedToFullScale) {
  AudioMixer mixer(1000);
  for (int i = 0; i < 3; ++i)
    mixer.Play(Constant(20000, 4));
  // This voice adds -1.0 to three effects that together reach about 1.83. Clipping after each
  // voice would cut the effects to 1.0 first and leave 0.0; the expected 0.83 needs the whole sum
  // to be made before it is clipped.
  mixer.Play(Constant(-32768, 4), 1.0f, 1.0f, false, AudioBus::Music);
  auto left = MixLeft(mixer, 1);
  EXPECT_FLOAT_EQ(left[0], 0.83105469f);  // 3 * 20000 / 32768 - 1
  // Without this the old voices would still have frames left and would add to the next sum.
  mixer.StopAll();
  for (int i = 0; i < 3; ++i)
    mixer.Play(Constant(20000, 4));
  EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 1.0f);
  mixer.StopAll();
  for (int i = 0; i < 3; ++i)
    mixer.Play(Constant(-20000, 4));
  EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], -1.0f);
}

TEST(AudioMixer, AVoiceEndsWithItsClipAndALoopWrapsAround) {
  AudioMixer mixer(1000);
  auto once = mixer.Play(Ramp({kQuarter, kQuarter, kQuarter}));
  // Asking for five frames from a three-frame clip makes the end fall inside one Mix call: indexes
  // 0 to 2 carry sound, 3 and 4 must be zero, and the id is dead once the call returns.
  auto left = MixLeft(mixer, 5);
  EXPECT_GT(left[2], 0.0f);
  EXPECT_EQ(left[3], 0.0f);
  EXPECT_FALSE(mixer.IsPlaying(once));

  auto loop = mixer.Play(Ramp({0, kQuarter}), 1.0f, 1.0f, true);
  left = MixLeft(mixer, 5);
  // The read position goes 0, 1, 0, 1, 0, with no silent frame at the seam.
  EXPECT_EQ(left, (std::vector<float>{0.0f, 0.25f, 0.0f, 0.25f, 0.0f}));
  EXPECT_TRUE(mixer.IsPlaying(loop));
}

TEST(AudioMixer, PitchAndSampleRateChangeHowFastAClipIsRead) {
  // The step through the clip per output frame is clipRate / 1000 * pitch. A step of 2 reads
  // frames 0 and 2 and is then past the end. A step of 0.5 lands at 0, 0.5, 1, 1.5 and 2, where
  // the halves are the mean of two neighbours, such as (0 + 0.25) / 2 = 0.125.
  const struct {
    const char* what;
    int clipRate;
    float pitch;
    std::vector<float> expected;  // left channel of a 0, 0.25, 0.5, 0.75 ramp
  } cases[] = {
      {"as recorded", 1000, 1.0f, {0.0f, 0.25f, 0.5f, 0.75f, 0.0f}},
      {"pitch 2 skips every other frame", 1000, 2.0f, {0.0f, 0.5f, 0.0f, 0.0f, 0.0f}},
      {"half the output rate reads between frames", 500, 1.0f, {0.0f, 0.125f, 0.25f, 0.375f, 0.5f}},
      {"pitch 0.5 does the same", 1000, 0.5f, {0.0f, 0.125f, 0.25f, 0.375f, 0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AudioMixer mixer(1000);
    mixer.Play(Ramp({0, 8192, 16384, 24576}, c.clipRate), 1.0f, c.pitch);
    EXPECT_EQ(MixLeft(mixer, 5), c.expected);
  }
}

TEST(AudioMixer, PitchChangesWhilePlayingAndOutOfRangeValuesAreClamped) {
  AudioMixer mixer(1000);
  auto id = mixer.Play(Constant(kQuarter, 100), 7.0f, 100.0f);
  EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.25f);  // volume clamped to 1
  mixer.Advance(11);                             // 12 * kMaxPitch = 96 frames read
  EXPECT_TRUE(mixer.IsPlaying(id));
  mixer.SetPitch(id, 0.0f);  // clamped to the lowest pitch, the voice keeps going
  // Ninety-six of the 100 frames are read by now. The checks pin the lowest pitch from both sides:
  // these 60 steps must cover less than four frames for the voice to live on, yet about three for
  // the single step at pitch 1 to finish it.
  mixer.Advance(60);
  EXPECT_TRUE(mixer.IsPlaying(id));
  mixer.SetPitch(id, 1.0f);  // 99 read, the last frame goes next
  mixer.Advance(1);
  EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST(AudioMixer, AdvanceKeepsTheSameTimeAsMixing) {
  AudioMixer mixed(1000);
  AudioMixer advanced(1000);
  // At 1.5 frames a step, 166 steps reach 249 of 250 frames and step 167 reaches 250.5. The end
  // therefore falls on the same output frame for both mixers only if Advance counts exactly as Mix
  // does.
  auto a = mixed.Play(Constant(1, 250), 1.0f, 1.5f);
  auto b = advanced.Play(Constant(1, 250), 1.0f, 1.5f);
  MixLeft(mixed, 166);
  advanced.Advance(166);
  EXPECT_TRUE(mixed.IsPlaying(a));
  EXPECT_TRUE(advanced.IsPlaying(b));
  MixLeft(mixed, 1);
  advanced.Advance(1);
  EXPECT_FALSE(mixed.IsPlaying(a));
  EXPECT_FALSE(advanced.IsPlaying(b));
}

TEST(AudioMixer, WhenEveryVoiceIsBusyTheOldestGivesWay) {
  AudioMixer mixer(1000);
  std::vector<engine::VoiceId> ids;
  for (int i = 0; i < AudioMixer::kEffectVoices; ++i)
    ids.push_back(mixer.Play(Constant(1, 100)));
  // The effect voices are now full, so this call has to take over the voice started first,
  // ids.front(), and still return a usable id.
  auto newest = mixer.Play(Constant(1, 100));
  EXPECT_NE(newest, 0u);
  EXPECT_FALSE(mixer.IsPlaying(ids.front()));
  EXPECT_TRUE(mixer.IsPlaying(ids[1]));
  EXPECT_TRUE(mixer.IsPlaying(newest));
  EXPECT_EQ(mixer.PlayingCount(), AudioMixer::kEffectVoices);
  // The stolen id stays dead: changing it touches nothing.
  mixer.Stop(ids.front());
  EXPECT_EQ(mixer.PlayingCount(), AudioMixer::kEffectVoices);
}

TEST(AudioMixer, MusicHasOneVoiceAndItsOwnVolume) {
  AudioMixer mixer(1000);
  auto first = mixer.Play(Constant(kQuarter, 100), 1.0f, 1.0f, false, AudioBus::Music);
  auto second = mixer.Play(Constant(kQuarter, 100), 1.0f, 1.0f, false, AudioBus::Music);
  EXPECT_FALSE(mixer.IsPlaying(first));
  EXPECT_TRUE(mixer.IsPlaying(second));
  auto effect = mixer.Play(Constant(kQuarter, 100));
  // One music voice and one effect give 0.25 + 0.25. If the replaced music were still sounding,
  // the result would be 0.75.
  EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.5f);
  mixer.SetBusVolume(AudioBus::Music, 0.0f);
  EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.25f);
  mixer.SetMasterVolume(0.0f);
  EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.0f);
  EXPECT_TRUE(mixer.IsPlaying(effect));
}

TEST(AudioMixer, NothingToPlayGivesNoVoice) {
  AudioMixer mixer(1000);
  // Zero is the id for no voice, given both for a null clip and for a clip with no frames, and
  // asking about it is allowed.
  EXPECT_EQ(mixer.Play(nullptr), 0u);
  EXPECT_EQ(mixer.Play(Constant(0, 0)), 0u);
  EXPECT_FALSE(mixer.IsPlaying(0));
  EXPECT_EQ(mixer.PlayingCount(), 0);
}

}  // namespace
