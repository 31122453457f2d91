// Room titles, fades, the safe area and the sound effects.
#include <cmath>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"
#include "rooms/ui/FadeScreen.h"
#include "rooms/ui/SafeArea.h"
#include "rooms/ui/ScreenLabel.h"
#include "rooms/ui/UiFixture.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"

namespace {

class ScreensTest : public test::UiFixture {
 protected:
  ScreenLabel* MakeTitle() {
    engine::Node* node = scene->CreateNode("Title");
    auto* title = node->AddComponent<ScreenLabel>();
    title->canvasGroup = node->AddComponent<engine::Group>();
    title->label = AddLabel(node, "Label");
    return title;
  }
};

TEST_F(ScreensTest, TitleWaitsShowTimeThenFadesFrameByFrame) {
  ScreenLabel* title = MakeTitle();
  Frame(0.25f);
  title->Show("Garage");
  EXPECT_EQ(title->label->text, "Garage");
  std::vector<float> opacities;
  for (int i = 0; i < 20; ++i) {
    Frame(0.25f);
    if (opacities.empty() && title->canvasGroup->alpha == 1.0f) continue;
    opacities.push_back(title->canvasGroup->alpha);
  }
  // The wait of 3 s ends on the 12th frame; then 1, 0.75, 0.5, 0.25 and exactly 0.
  ASSERT_GE(opacities.size(), 4u);
  EXPECT_FLOAT_EQ(opacities[0], 0.75f);
  EXPECT_FLOAT_EQ(opacities[1], 0.5f);
  EXPECT_FLOAT_EQ(opacities[2], 0.25f);
  EXPECT_EQ(opacities[3], 0.0f);
  EXPECT_EQ(opacities.back(), 0.0f);

  // Frame by frame: full opacity through the frame of the call and twelve frames more.
  title->Show("Map");
  for (int i = 0; i < 13; ++i) {
    Frame(0.25f);
    EXPECT_EQ(title->canvasGroup->alpha, 1.0f) << "frame " << i;
  }
  Frame(0.25f);
  EXPECT_FLOAT_EQ(title->canvasGroup->alpha, 0.75f);
}

TEST_F(ScreensTest, SecondTitleRestartsTheWaitAtFullOpacity) {
  ScreenLabel* title = MakeTitle();
  Frame(0.5f);
  title->Show("Workshop");
  for (int i = 0; i < 6; ++i)
    Frame(0.5f);  // 2.5 s
  title->Show("Map");
  EXPECT_EQ(title->label->text, "Map");
  EXPECT_EQ(title->canvasGroup->alpha, 1.0f);
  for (int i = 0; i < 5; ++i)
    Frame(0.5f);  // the frame of the call, then 2 s
  EXPECT_EQ(title->canvasGroup->alpha, 1.0f) << "the first call's fade must not run";
  Frame(0.5f);
  Frame(0.5f);  // 3 s: the wait ends, the fade starts at 1
  EXPECT_EQ(title->canvasGroup->alpha, 1.0f);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(title->canvasGroup->alpha, 0.5f);
  Frame(0.5f);
  Frame(0.5f);
  EXPECT_EQ(title->canvasGroup->alpha, 0.0f);

  // A fade interrupted midway: the new title is at full opacity at once.
  title->Show("Garage");
  for (int i = 0; i < 8; ++i)
    Frame(0.5f);
  EXPECT_LT(title->canvasGroup->alpha, 1.0f);
  title->Show("Museum");
  EXPECT_EQ(title->canvasGroup->alpha, 1.0f);
}

TEST_F(ScreensTest, SafeAreaAnchorsAreFractionsOfTheScreen) {
  engine::Node* node = scene->CreateNode("Safe");
  auto* safe = node->AddComponent<SafeArea>();
  safe->rect = node->AddComponent<engine::Rect>();
  safe->rect->offsetMin = {5, 5};

  safe->Fit({0, 0, 2400, 1080}, 2400, 1080);
  EXPECT_EQ(safe->rect->anchorMin, glm::vec2(0, 0));
  EXPECT_EQ(safe->rect->anchorMax, glm::vec2(1, 1));

  // A notch of 120 px on the left and a home bar of 60 px at the bottom.
  safe->Fit({120, 60, 2280, 1020}, 2400, 1080);
  EXPECT_FLOAT_EQ(safe->rect->anchorMin.x, 0.05f);
  EXPECT_FLOAT_EQ(safe->rect->anchorMin.y, 60.0f / 1080.0f);
  EXPECT_FLOAT_EQ(safe->rect->anchorMax.x, 1.0f);
  EXPECT_FLOAT_EQ(safe->rect->anchorMax.y, 1.0f);

  // The same area again changes nothing, even where the anchors were moved since.
  safe->rect->anchorMin = {0.3f, 0.3f};
  safe->Fit({120, 60, 2280, 1020}, 2400, 1080);
  EXPECT_EQ(safe->rect->anchorMin, glm::vec2(0.3f, 0.3f));
}

TEST_F(ScreensTest, FadeScreenShowsAndPlaysItsAnimationFromTheStart) {
  engine::Canvas* canvas = HiddenCanvas("Fade");
  auto* fade = canvas->GetNode()->AddComponent<FadeScreen>();
  fade->canvas = canvas;
  fade->anim = canvas->GetNode()->AddComponent<FadeAnimation>();
  fade->anim->group = canvas->GetNode()->AddComponent<engine::Group>();
  fade->anim->from = 0;
  fade->anim->to = 1;
  fade->anim->duration = 0.4f;
  Frame();
  fade->Show();
  EXPECT_TRUE(fade->Visible());
  EXPECT_EQ(fade->anim->group->alpha, 0.0f);
  Frame(0.2f);  // the frame of the call
  Frame(0.2f);
  EXPECT_FLOAT_EQ(fade->anim->group->alpha, 0.5f);
  fade->Show();  // again: from the beginning
  EXPECT_EQ(fade->anim->group->alpha, 0.0f);
  Frame(0.2f);
  Frame(0.2f);
  Frame(0.2f);
  EXPECT_EQ(fade->anim->group->alpha, 1.0f);
  EXPECT_FALSE(fade->anim->Playing());
  fade->Hide();
  EXPECT_FALSE(fade->Visible());
}

TEST_F(ScreensTest, SoundBoxPlaysEffectsOverEachOtherAndFollowsTheSoundSetting) {
  SoundBox* box = AddSoundBox();
  Frame();
  EXPECT_EQ(SoundBox::Instance(), box);
  SoundBox::PlaySound(test::TestClip("a"));
  SoundBox::PlaySound(test::TestClip("b"));
  EXPECT_EQ(audio.Mixer().PlayingCount(), 2) << "the second clip must not cut the first";
  SoundBox::PlayMoneySound();
  SoundBox::PlayButtonSound();
  EXPECT_EQ(audio.Mixer().PlayingCount(), 4);

  EXPECT_EQ(audio.MasterVolume(), 1.0f);
  GameData::settings().SetSound(false);
  EXPECT_EQ(audio.MasterVolume(), 0.0f);
  GameData::settings().SetMusic(false);  // the music switch leaves the volume alone
  EXPECT_EQ(audio.MasterVolume(), 0.0f);
  GameData::settings().SoundTurn();
  EXPECT_EQ(audio.MasterVolume(), 1.0f);

  // A second box is not the shared one; once the first is gone the shared one is gone too.
  AddSoundBox();
  Frame();
  EXPECT_EQ(SoundBox::Instance(), box);
  scene->Destroy(box->GetNode());
  Frame();
  EXPECT_EQ(SoundBox::Instance(), nullptr);
  SoundBox::PlayButtonSound();  // harmless without a box
}

TEST_F(ScreensTest, SoundOffAtStartSilencesEverything) {
  GameData::settings().SetSound(false);
  AddSoundBox();
  Frame();
  EXPECT_EQ(audio.MasterVolume(), 0.0f);
}

}  // namespace
