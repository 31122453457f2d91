// Sources as components use them, and the audio system: clips by asset name, time passing
// on the silent output, the master volume.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "support/LogCapture.h"

namespace {

using engine::Audio;
using engine::AudioClip;
using engine::AudioSource;

// The default level of 8192 is 0.25 at full volume, and `frames` / 48000 is the length in seconds.
std::shared_ptr<const AudioClip> Clip(size_t frames, int16_t level = 8192) {
  // At the silent output's default 48 kHz.
  return std::make_shared<AudioClip>("c", 48000, 1, std::vector<int16_t>(frames, level));
}

TEST(AudioSource, PlayRestartsStopEndsOneShotsTooAndIsPlayingIgnoresThem) {
  Audio audio;
  AudioSource source(&audio);
  source.clip = Clip(4800);  // 0.1 s
  source.Play();
  audio.Update(0.06f);
  source.Play();  // from the beginning again
  // The updates add up to 0.12 s, longer than the clip, so it is still playing only because the
  // second Play went back to the start. The count of 1 shows that the restart replaced the old
  // voice instead of adding one.
  audio.Update(0.06f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(audio.Mixer().PlayingCount(), 1);

  source.PlayOneShot(Clip(48000));
  source.PlayOneShot(Clip(48000));
  EXPECT_EQ(audio.Mixer().PlayingCount(), 3);
  // The restarted clip has now had 0.06 + 0.05 = 0.11 s and is over, while the one-shots have had
  // 0.05 s of their 1 s.
  audio.Update(0.05f);
  EXPECT_FALSE(source.IsPlaying());  // the clip ended; the one-shots still sound
  EXPECT_EQ(audio.Mixer().PlayingCount(), 2);

  source.Stop();
  EXPECT_EQ(audio.Mixer().PlayingCount(), 0);
}

TEST(AudioSource, VolumeAndPitchReachWhatIsPlaying) {
  Audio audio;
  AudioSource source(&audio);
  source.clip = Clip(48000);
  source.Play();
  source.PlayOneShot(Clip(48000), 0.5f);
  float out[2];
  audio.Mixer().Mix(out, 1);
  // The clip gives 0.25 and the one-shot 0.5 * 0.25 = 0.125.
  EXPECT_FLOAT_EQ(out[0], 0.375f);
  // The source volume multiplies a one-shot's own volume and doesn't replace it: 0.125 + 0.0625 =
  // 0.1875. Replacing it would give 0.25.
  source.SetVolume(0.5f);
  audio.Mixer().Mix(out, 1);
  EXPECT_FLOAT_EQ(out[0], 0.1875f);

  source.SetPitch(2.0f);
  // The count of 0 afterwards shows that the new pitch reached the one-shot as well; at pitch 1 it
  // would have half a second left.
  audio.Update(0.5f);  // a second of clip read in half a second
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(audio.Mixer().PlayingCount(), 0);
}

TEST(AudioSource, MusicSourcesShareTheOneMusicVoice) {
  Audio audio;
  AudioSource a(&audio);
  AudioSource b(&audio);
  // The flag is set before Play, and both sources then compete for the single music voice, so the
  // later Play silences the other source.
  a.music = b.music = true;
  a.clip = b.clip = Clip(48000);
  a.Play();
  b.Play();
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_TRUE(b.IsPlaying());
}

TEST(AudioSource, ADestroyedSourceFallsSilentAndACopyPlaysNothingYet) {
  Audio audio;
  // Held by pointer so that the source can be destroyed in the middle of the test while the Audio
  // it plays through lives on.
  auto source = std::make_unique<AudioSource>(&audio);
  source->clip = Clip(48000);
  source->loop = true;
  source->SetVolume(0.3f);
  source->Play();
  source->PlayOneShot(Clip(48000));
  // The copy takes the clip, loop flag and volume but not the running voices. If it shared them,
  // stopping or destroying one source would affect the sound of the other.
  AudioSource copy(*source);
  EXPECT_FALSE(copy.IsPlaying());
  EXPECT_FLOAT_EQ(copy.Volume(), 0.3f);
  EXPECT_TRUE(copy.loop);
  // The clip loops and would never end by itself, so a count of 0 means that the destructor
  // stopped it, along with the one-shot.
  source.reset();
  EXPECT_EQ(audio.Mixer().PlayingCount(), 0);
  copy.Play();
  EXPECT_TRUE(copy.IsPlaying());
}

TEST(Audio, TheSilentOutputKeepsTimeOverShortFrames) {
  Audio audio;
  AudioSource source(&audio);
  source.clip = Clip(4800);  // 0.1 s
  source.Play();
  // 1/60 s frames do not divide into whole samples; the rest is carried over.
  for (int i = 0; i < 5; ++i)
    audio.Update(1.0f / 60.0f);
  EXPECT_TRUE(source.IsPlaying());
  // Five frames make about 0.083 s and the sixth reaches about 0.1 s, right at the end of the
  // clip. The extra millisecond moves clear of that edge, where rounding could decide either way.
  audio.Update(1.0f / 60.0f);
  audio.Update(0.001f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, MasterVolumeZeroSilencesButTimeRunsOn) {
  Audio audio;
  audio.SetMasterVolume(0.0f);
  AudioSource source(&audio);
  source.clip = Clip(4800);
  source.Play();
  float out[2];
  audio.Mixer().Mix(out, 1);
  EXPECT_EQ(out[0], 0.0f);
  // Longer than the 0.1 s clip, so the muted voice has to run out just as an audible one would.
  audio.Update(0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

// Gives each test its own asset root under the system's temporary folder and removes it
// afterwards. The test name is part of the path, which keeps the tests of this fixture apart.
class AudioClips : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("spanner-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "Sounds");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  // `file` is relative to the root, and its folder must exist already, because an ofstream doesn't
  // create folders; SetUp makes only Sounds.
  void Write(const std::string& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(root_ / file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path root_;
};

std::vector<uint8_t> SmallWav() {
  std::vector<uint8_t> b = {'R',  'I',  'F', 'F', 40,   0,    0, 0, 'W', 'A',  'V', 'E',
                            'f',  'm',  't', ' ', 16,   0,    0, 0, 1,   0,    1,   0,
                            0x40, 0x1F, 0,   0,   0x80, 0x3E, 0, 0, 2,   0,    16,  0,
                            'd',  'a',  't', 'a', 4,    0,    0, 0, 0,   0x40, 0,   0x40};
  return b;
}

TEST_F(AudioClips, LoadsByAssetNameKeepsThemAndReportsMissingOnesOnce) {
  Write("Sounds/button.wav", SmallWav());
  Write("Sounds/broken.wav", {'n', 'o', 'p', 'e'});
  engine::Assets assets(root_);
  Audio audio(&assets);
  test::LogCapture log;

  auto button = audio.Clip("Sounds/button");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->Frames(), 2u);
  EXPECT_EQ(button->SampleRate(), 8000);
  // Comparing shared pointers compares addresses, so this asks for the very same clip object, not
  // an equal one loaded again.
  EXPECT_EQ(audio.Clip("Sounds/button"), button);

  EXPECT_FALSE(audio.Clip("Sounds/none"));
  EXPECT_FALSE(audio.Clip("Sounds/none"));
  EXPECT_FALSE(audio.Clip("Sounds/broken"));
  EXPECT_FALSE(audio.Clip("../outside"));
  // Four failed requests but three errors: the second request for Sounds/none adds nothing, while
  // the broken file and the name that leads out of the root report one each.
  EXPECT_EQ(log.Count(engine::LogType::Error), 3) << log.All();
  EXPECT_TRUE(log.Has(engine::LogType::Error, {"Sounds/none", "missing"}));
  EXPECT_TRUE(log.Has(engine::LogType::Error, {"Sounds/broken", "RIFF"}));
}

TEST_F(AudioClips, FallsBackToOggWhenThereIsNoWav) {
  std::filesystem::copy_file(SPANNER_SOURCE_DIR "/tests/engine/audio/data/tone.ogg",
                             root_ / "Sounds/tone.ogg");
  engine::Assets assets(root_);
  Audio audio(&assets);
  auto tone = audio.Clip("Sounds/tone");
  ASSERT_TRUE(tone);
  EXPECT_EQ(tone->SampleRate(), 22050);
}

}  // namespace
