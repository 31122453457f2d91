// The workshop radio: its animation follows the music setting, tapping it switches the music,
// the camera's tap finds it in every room level, and it stops listening when destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "rooms/services/MusicBox.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/UiFixture.h"
#include "rooms/workshop/WorkshopRoom.h"
#include "rooms/workshop/WorkshopStereo.h"
#include "rooms/workshop/WorkshopStereoAnimation.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"

namespace {

class WorkshopStereoTest : public test::UiFixture {
 protected:
  MusicBox* AddMusic() {
    MusicBox* box = scene->CreateNode("Music")->AddComponent<MusicBox>();
    box->source = engine::AudioSource(&audio);
    box->source.music = true;
    for (int i = 0; i < 3; ++i)
      box->clips.push_back(test::TestClip("track" + std::to_string(i), 10.0f));
    return box;
  }
  WorkshopStereo* AddStereo() {
    return WorkshopStereo::Build(scene->CreateNode("Shelf"), {0, 1, 0});
  }
  static engine::Node* Cone(WorkshopStereo* stereo) { return stereo->anim->speakers.at(0); }
  static float DialRed(WorkshopStereo* stereo) {
    return stereo->anim->dial->MaterialAt(0)->color.r;
  }
};

TEST_F(WorkshopStereoTest, StartsPlayingExactlyWhenTheMusicIsOn) {
  for (bool music : {true, false}) {
    SCOPED_TRACE(music ? "music on" : "music off");
    GameData::settings().SetMusic(music);
    WorkshopStereo* stereo = AddStereo();
    ASSERT_NE(stereo->anim, nullptr);
    Frame();
    EXPECT_EQ(stereo->anim->Playing(), music);
    scene->Destroy(stereo->GetNode()->Parent());
    Frame();
  }
}

TEST_F(WorkshopStereoTest, FirstRunRestartsTheMusicWithTheNextClip) {
  MusicBox* box = AddMusic();
  Frame();
  const auto first = box->source.clip;
  ASSERT_TRUE(box->source.IsPlaying());
  AddStereo();
  Frame();
  EXPECT_TRUE(box->source.IsPlaying());
  EXPECT_NE(box->source.clip, first);

  // With the music off the radio starts nothing.
  GameData::settings().SetMusic(false);
  AddStereo();
  Frame();
  EXPECT_FALSE(box->source.IsPlaying());
}

TEST_F(WorkshopStereoTest, AnimationFollowsTheSwitchAndRestsWhenStopped) {
  WorkshopStereo* stereo = AddStereo();
  engine::Node* body = stereo->anim->body;
  const glm::vec3 coneRest = Cone(stereo)->LocalScale();
  const glm::vec3 bodyRest = body->LocalPosition();
  Frame();
  ASSERT_TRUE(stereo->anim->Playing());

  // Playing moves the cones and lights the dial.
  bool moved = false;
  for (int i = 0; i < 10 && !moved; ++i) {
    Frame(0.07f);
    moved = Cone(stereo)->LocalScale().z > coneRest.z * 1.05f;
  }
  EXPECT_TRUE(moved) << "the cones kick with the beat";
  const float lit = DialRed(stereo);

  GameData::settings().SetMusic(false);
  EXPECT_FALSE(stereo->anim->Playing());
  EXPECT_EQ(Cone(stereo)->LocalScale(), coneRest);
  EXPECT_EQ(body->LocalPosition(), bodyRest);
  EXPECT_LT(DialRed(stereo), lit) << "the dial dims";
  Frame();
  EXPECT_EQ(Cone(stereo)->LocalScale(), coneRest) << "nothing moves while off";

  // Notified again with the same value: still off; then on again.
  GameData::settings().SetMusic(false);
  EXPECT_FALSE(stereo->anim->Playing());
  GameData::settings().SetMusic(true);
  EXPECT_TRUE(stereo->anim->Playing());
}

TEST_F(WorkshopStereoTest, TurnSwitchesTheMusicThroughTheSettings) {
  MusicBox* box = AddMusic();
  WorkshopStereo* stereo = AddStereo();
  Frame();
  ASSERT_TRUE(box->source.IsPlaying());

  stereo->Turn();
  EXPECT_FALSE(GameData::settings().Music());
  EXPECT_NE(world.Committed(Settings::KEY).find("\"music\":false"), std::string::npos);
  EXPECT_FALSE(box->source.IsPlaying());
  EXPECT_FALSE(stereo->anim->Playing());

  stereo->Turn();
  EXPECT_TRUE(GameData::settings().Music());
  EXPECT_NE(world.Committed(Settings::KEY).find("\"music\":true"), std::string::npos);
  EXPECT_TRUE(box->source.IsPlaying());
  EXPECT_TRUE(stereo->anim->Playing());
}

TEST_F(WorkshopStereoTest, TheRoomCameraHitsTheRadioInEveryLevel) {
  WorkshopRoom* room = WorkshopRoom::Build(scene->CreateNode("Workshop"), 0);
  room->cam->orbitAnimation = false;
  Frame();
  std::vector<WorkshopStereo*> stereos;
  for (engine::Node* level : room->rooms) {
    auto* stereo = level->GetComponentInChildren<WorkshopStereo>(true);
    ASSERT_NE(stereo, nullptr) << level->Name();
    stereos.push_back(stereo);
  }
  for (int level = 0; level < WorkshopRoom::kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    room->ChangeRoom(level);
    Frame();
    engine::Node* radio = stereos[static_cast<size_t>(level)]->GetNode();
    const glm::vec3 centre = radio->TransformPoint({0, 0.18f, 0});
    const glm::vec3 screen = room->cam->cam->WorldToScreenPoint(centre, room->cam->screenSize);
    // In the first view, inside the picture and in front of the camera.
    EXPECT_GT(screen.z, 0);
    EXPECT_GT(screen.x, 0);
    EXPECT_LT(screen.x, room->cam->screenSize.x);
    EXPECT_GT(screen.y, 0);
    EXPECT_LT(screen.y, room->cam->screenSize.y);
    EXPECT_EQ(room->cam->Cast({screen.x, screen.y}), radio);
    // Beside the radio there is nothing to tap.
    EXPECT_EQ(room->cam->Cast({screen.x, screen.y + 80}), nullptr);
  }
}

TEST_F(WorkshopStereoTest, DestroyedRadioNoLongerListens) {
  // Subscribed behind the radios: it hears every notification only if the walk over the
  // listeners gets past them.
  struct Probe : ISettingsListener {
    std::vector<bool> heard;
    void OnSoundChanged(bool) override {}
    void OnMusicChanged(bool value) override { heard.push_back(value); }
  } probe;

  WorkshopStereo* stereo = AddStereo();
  Frame();
  GameData::settings().Subscribe(&probe);
  scene->Destroy(stereo->GetNode());
  Frame();
  ASSERT_EQ(scene->FindNode("Stereo"), nullptr);
  // Would reach freed memory if the radio were still subscribed.
  GameData::settings().MusicTurn();
  GameData::settings().MusicTurn();
  EXPECT_EQ(probe.heard, (std::vector<bool>{false, true}));
  GameData::settings().Unsubscribe(&probe);

  // A listener ahead of the radio destroys it in the middle of a notification: the radio is
  // not called any more, and the listeners behind it still are.
  struct Destroyer : ISettingsListener {
    engine::Scene* scene = nullptr;
    engine::Node* victim = nullptr;
    void OnSoundChanged(bool) override {}
    void OnMusicChanged(bool) override {
      if (victim) scene->DestroyNow(victim);
      victim = nullptr;
    }
  } destroyer;
  destroyer.scene = scene.get();
  GameData::settings().Subscribe(&destroyer);
  WorkshopStereo* second = AddStereo();
  Frame();
  ASSERT_TRUE(second->anim->Playing());
  probe.heard.clear();
  GameData::settings().Subscribe(&probe);
  destroyer.victim = second->GetNode();
  GameData::settings().MusicTurn();
  EXPECT_EQ(scene->FindNode("Stereo"), nullptr);
  GameData::settings().MusicTurn();
  EXPECT_EQ(probe.heard, (std::vector<bool>{false, true}));
  EXPECT_TRUE(GameData::settings().Music());
  GameData::settings().Unsubscribe(&probe);
  GameData::settings().Unsubscribe(&destroyer);
}

TEST_F(WorkshopStereoTest, ACopiedRadioAnimatesItsOwnParts) {
  WorkshopStereo* stereo = AddStereo();
  engine::Node* copyNode = scene->Copy(*stereo->GetNode(), scene->CreateNode("OtherShelf"));
  auto* copy = copyNode->GetComponent<WorkshopStereo>();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->anim, nullptr);
  EXPECT_EQ(copy->anim->GetNode(), copyNode);
  EXPECT_TRUE(copy->anim->body->IsChildOf(copyNode));
  EXPECT_TRUE(Cone(copy)->IsChildOf(copyNode));
  Frame();
  ASSERT_TRUE(stereo->anim->Playing());
  ASSERT_TRUE(copy->anim->Playing());
  // Each dial has its own material: dimming one leaves the other lit.
  const float lit = DialRed(stereo);
  copy->anim->Stop();
  EXPECT_EQ(DialRed(stereo), lit);
  EXPECT_LT(DialRed(copy), lit);
}

}  // namespace
