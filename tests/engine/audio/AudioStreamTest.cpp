// Streamed OGG clips: a voice that decodes while it mixes must sound exactly like the same
// clip decoded whole (pieces of any size, pitch, loops, a silent stretch before it mixes), it
// waits at its place while the output waits to play, a damaged file stops without harm, and
// the game's long files stream while short ones decode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::AudioBus;
using engine::AudioClip;
using engine::AudioMixer;
using Bytes = std::vector<uint8_t>;

Bytes ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Bytes Tone() {
  return ReadAll(SPANNER_SOURCE_DIR "/tests/engine/audio/data/tone.ogg");
}

// Mixes `total` frames in pieces of the given sizes (repeated) and returns them.
std::vector<float> MixInPieces(AudioMixer& mixer, int total, const std::vector<int>& pieces) {
  std::vector<float> out(static_cast<size_t>(total) * 2, 0.0f);
  int done = 0;
  for (size_t k = 0; done < total; ++k) {
    const int n = std::min(pieces[k % pieces.size()], total - done);
    mixer.Mix(out.data() + 2 * static_cast<size_t>(done), n);
    done += n;
  }
  return out;
}

TEST(AudioStream, AStreamedClipKeepsOnlyItsBytesAndKnowsItsLength) {
  std::string error;
  auto clip = AudioClip::StreamOgg("tone", Tone(), &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_TRUE(clip->Streamed());
  EXPECT_TRUE(clip->Samples().empty());
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->SampleRate(), 22050);
  auto decoded = AudioClip::FromOgg("tone", Tone());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(clip->Frames(), decoded->Frames());
}

TEST(AudioStream, SoundsExactlyLikeTheClipDecodedWhole) {
  const struct {
    const char* what;
    float pitch;
    bool loop;
    int silentFirst;  // output frames advanced without mixing before the comparison
    std::vector<int> pieces;
  } cases[] = {
      {"once, in pieces of every size", 1.0f, false, 0, {700, 1, 3000, 4096, 17}},
      {"faster, across the end", 1.7f, false, 0, {512}},
      {"slower", 0.6f, false, 0, {2048, 333}},
      {"looping three times round", 1.0f, true, 0, {1500, 4096}},
      {"looping at a high pitch", 7.5f, true, 0, {4096}},
      {"after a silent stretch", 1.0f, false, 4000, {1024}},
      {"looping after a silent stretch past the end", 1.3f, true, 15000, {900}},
  };
  const auto decoded = AudioClip::FromOgg("tone", Tone());
  const auto streamed = AudioClip::StreamOgg("tone", Tone());
  ASSERT_TRUE(decoded && streamed);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AudioMixer whole(48000), stream(48000);
    const auto a = whole.Play(decoded, 0.8f, c.pitch, c.loop, AudioBus::Music);
    const auto b = stream.Play(streamed, 0.8f, c.pitch, c.loop, AudioBus::Music);
    whole.Advance(c.silentFirst);
    stream.Advance(c.silentFirst);
    // Long enough to reach the end (or go round the loop several times).
    const int total = 3 * static_cast<int>(decoded->LengthSeconds() * 48000 / c.pitch) + 100;
    const auto expected = MixInPieces(whole, total, {4096});
    const auto got = MixInPieces(stream, total, c.pieces);
    size_t differ = 0;
    for (size_t i = 0; i < expected.size(); ++i)
      if (std::abs(expected[i] - got[i]) > 1e-4f) ++differ;
    EXPECT_EQ(differ, 0u);
    EXPECT_GT(*std::max_element(got.begin(), got.end()), 0.1f);
    EXPECT_EQ(whole.IsPlaying(a), stream.IsPlaying(b));
    EXPECT_EQ(stream.IsPlaying(b), c.loop);
  }
}

// An output that cannot play yet (the browser before the first touch).
class WaitingOutput : public engine::SilentOutput {
 public:
  bool Waiting() const override { return true; }
};

TEST(AudioStream, WhileTheOutputWaitsTheMusicHoldsItsPlaceAndEffectsRunOut) {
  const auto streamed = AudioClip::StreamOgg("tone", Tone());
  const auto effect = AudioClip::FromOgg("tone", Tone());
  ASSERT_TRUE(streamed && effect);
  engine::Audio audio(nullptr, std::make_unique<WaitingOutput>());
  AudioMixer& mixer = audio.Mixer();
  const auto music = mixer.Play(streamed, 0.8f, 1.0f, true, AudioBus::Music);
  const auto shot = mixer.Play(effect, 0.8f);
  // Longer than the clip: unheld, the music would be part-way round its loop.
  for (int i = 0; i < 40; ++i)
    audio.Update(0.1f);
  EXPECT_TRUE(mixer.IsPlaying(music));
  EXPECT_FALSE(mixer.IsPlaying(shot)) << "an effect ends while nobody hears it";

  // When the sound starts, the music starts from its beginning.
  AudioMixer fresh(mixer.SampleRate());
  fresh.Play(streamed, 0.8f, 1.0f, true, AudioBus::Music);
  const int total = static_cast<int>(streamed->LengthSeconds() * mixer.SampleRate()) / 2;
  EXPECT_EQ(MixInPieces(mixer, total, {1024}), MixInPieces(fresh, total, {1024}));
}

TEST(AudioStream, ADamagedFileStopsQuietlyAndAGarbageFileIsRefused) {
  Bytes damaged = Tone();
  // Scribble over the audio pages after the headers: the decoder skips or stops there.
  for (size_t i = damaged.size() / 2; i < damaged.size(); i += 7)
    damaged[i] = static_cast<uint8_t>(damaged[i] ^ 0x5A);
  test::LogCapture log;
  if (auto clip = AudioClip::StreamOgg("damaged", damaged)) {
    AudioMixer mixer(48000);
    const auto id = mixer.Play(clip, 1.0f, 1.0f, false, AudioBus::Music);
    const auto out = MixInPieces(mixer, 48000, {1024});
    EXPECT_FALSE(mixer.IsPlaying(id));
    for (float v : out)
      ASSERT_TRUE(v >= -1.0f && v <= 1.0f);
  }
  std::string error;
  const Bytes tone = Tone();
  for (const Bytes& bad : {Bytes{}, Bytes(5000, 0x4F), Bytes(tone.begin(), tone.begin() + 60)}) {
    EXPECT_FALSE(AudioClip::StreamOgg("bad", bad, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(AudioStream, LongGameFilesStreamShortOnesDecodeAndABadOneIsNamed) {
  engine::Assets assets(SPANNER_SOURCE_DIR "/assets");
  engine::Audio audio(&assets);
  auto music = audio.Clip("Music/garage_groove");
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->Streamed());
  EXPECT_GT(music->LengthSeconds(), AudioClip::kStreamAboveSeconds);
  auto button = audio.Clip("Sounds/button");
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->Streamed());

  test::TempDir dir;
  std::filesystem::create_directories(dir / "Music");
  std::ofstream(dir / "Music/broken.ogg", std::ios::binary) << "OggS but not really a file";
  engine::Assets broken(dir.Path());
  engine::Audio brokenAudio(&broken);
  test::LogCapture log;
  EXPECT_FALSE(brokenAudio.Clip("Music/broken"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, {"Music/broken", "broken.ogg"})) << log.All();
}

}  // namespace
