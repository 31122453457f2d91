// The music: the shuffled playlist, the music switch and the fades.
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "rooms/services/MusicBox.h"
#include "rooms/ui/UiFixture.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"

namespace {

class MusicBoxTest : public test::UiFixture {
 protected:
  MusicBox* AddMusic(int clipCount, float startVolume = 0.8f) {
    MusicBox* box = scene->CreateNode("Music")->AddComponent<MusicBox>();
    box->source = engine::AudioSource(&audio);
    box->source.music = true;
    box->source.SetVolume(startVolume);
    for (int i = 0; i < clipCount; ++i)
      box->clips.push_back(test::TestClip("track" + std::to_string(i), 10.0f));
    return box;
  }
};

TEST_F(MusicBoxTest, EveryRoundOfThePlaylistHoldsEachClipOnce) {
  MusicBox* box = AddMusic(3);
  std::vector<std::string> order;
  for (int i = 0; i < 30; ++i)
    order.push_back(box->GetClip()->Name());
  for (size_t round = 0; round < order.size(); round += 3) {
    std::set<std::string> names(order.begin() + static_cast<long>(round),
                                order.begin() + static_cast<long>(round) + 3);
    EXPECT_EQ(names.size(), 3u) << "round starting at " << round;
  }
  // The rounds are shuffled, not the designer's order every time.
  std::set<std::vector<std::string>> rounds;
  for (size_t round = 0; round < order.size(); round += 3)
    rounds.insert(
        {order.begin() + static_cast<long>(round), order.begin() + static_cast<long>(round) + 3});
  EXPECT_GT(rounds.size(), 1u);

  MusicBox* empty = AddMusic(0);
  EXPECT_EQ(empty->GetClip(), nullptr);
}

TEST_F(MusicBoxTest, PlaysWhileMusicIsOnAndTheSwitchStopsAndRestarts) {
  MusicBox* box = AddMusic(2);
  Frame();
  Frame();
  EXPECT_TRUE(box->source.IsPlaying());
  EXPECT_TRUE(MusicBox::Active());

  MusicBox::Turn();
  EXPECT_FALSE(GameData::settings().Music());
  EXPECT_FALSE(box->source.IsPlaying()) << "turning music off stops the clip at once";
  Frame();
  EXPECT_FALSE(box->source.IsPlaying()) << "and nothing starts again while it is off";

  const auto before = box->source.clip;
  GameData::settings().SetMusic(true);
  EXPECT_TRUE(box->source.IsPlaying());
  EXPECT_NE(box->source.clip, before) << "the next clip of the playlist";

  // Play with music off does nothing; Stop stops.
  MusicBox::Stop();
  EXPECT_FALSE(box->source.IsPlaying());
  GameData::settings().SetMusic(false);
  MusicBox::Play();
  EXPECT_FALSE(box->source.IsPlaying());
}

TEST_F(MusicBoxTest, NoClipsPlaysNothingAndDoesNotFail) {
  MusicBox* box = AddMusic(0);
  for (int i = 0; i < 5; ++i)
    Frame();
  MusicBox::Play();
  EXPECT_FALSE(box->source.IsPlaying());
}

TEST_F(MusicBoxTest, WithSoundOffTheMusicIsSilentButTheSourcePlays) {
  GameData::settings().SetSound(false);
  AddSoundBox();
  MusicBox* box = AddMusic(2);
  Frame();
  Frame();
  EXPECT_EQ(audio.MasterVolume(), 0.0f);
  EXPECT_TRUE(box->source.IsPlaying()) << "the playlist keeps advancing";
}

TEST_F(MusicBoxTest, FadesRunFromTheStartVolumeAndTheOneEndingLastWins) {
  MusicBox* box = AddMusic(1, 0.8f);
  Frame(0.1f);
  EXPECT_FLOAT_EQ(box->StartVolume(), 0.8f);

  MusicBox::Fade(false, 0.5f);
  EXPECT_FLOAT_EQ(box->source.Volume(), 0.8f) << "a fade out starts at the start volume";
  Frame(0.1f);  // the frame of the call
  Frame(0.1f);
  EXPECT_NEAR(box->source.Volume(), 0.8f * 0.8f, 1e-5f);
  Frame(0.1f);  // 0.2 s into the fade out
  MusicBox::Fade(true, 0.5f);
  // Both run; each sets the volume every frame. The fade in ends last and decides.
  for (int i = 0; i < 8; ++i)
    Frame(0.1f);
  EXPECT_FLOAT_EQ(box->source.Volume(), 0.8f);

  // Out alone ends at exactly 0 and a new clip does not bring the volume back.
  MusicBox::Fade(false, 0.3f);
  for (int i = 0; i < 6; ++i)
    Frame(0.1f);
  EXPECT_EQ(box->source.Volume(), 0.0f);
  box->PlayTrack();
  EXPECT_EQ(box->source.Volume(), 0.0f);
}

}  // namespace
