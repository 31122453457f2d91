// Photo mode played from the garage and the museum: the interface steps aside, the camera turns
// under a drag, the shutter saves the frame drawn as the next numbered PNG, a file put there by
// someone else is never written over, and back brings the room's screen and the HUD again.
#include <stb_image.h>

#include <fstream>
#include <iterator>

#include "GaragePlayFixture.h"
#include "engine/core/TextFormat.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/PhotoMode.h"
#include "rules/text/Localization.h"

namespace {

using test::GaragePlay;

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The size of a PNG file, or 0 x 0 when it does not decode.
glm::ivec2 PngSize(const std::filesystem::path& file) {
  int w = 0, h = 0, n = 0;
  if (stbi_info(file.string().c_str(), &w, &h, &n) == 0) return {0, 0};
  return {w, h};
}

TEST_F(GaragePlay, APhotoTakenTwiceGivesTwoFilesAndNeverWritesOverOne) {
  auto& play = Play();
  Park("larkspurFactory");
  play.Enter();
  OpenGarage();
  engine::Canvas* hud = play.GetShell().hud;
  ASSERT_TRUE(hud->Visible());

  ASSERT_TRUE(play.Tap("PhotoButton"));
  auto* mode = play.Scene().FindNode("GaragePhotoMode")->GetComponent<PhotoMode>();
  EXPECT_TRUE(mode->Visible());
  EXPECT_FALSE(play.ScreenVisible("GarageScreen"));
  EXPECT_FALSE(hud->Visible()) << "the interface steps aside";
  // A drag turns the camera; it does not drift away on its own meanwhile.
  const float yaw = Garage().cam->X();
  play.DragAt({700, 500}, {1100, 500});
  EXPECT_GT(std::abs(Garage().cam->X() - yaw), 1.0f);
  EXPECT_FALSE(Garage().cam->orbitAnimation);

  ASSERT_TRUE(play.Tap("ShutterButton"));
  const std::filesystem::path first = PhotoFolder() / "photo_0001.png";
  ASSERT_TRUE(std::filesystem::exists(first));
  EXPECT_EQ(PngSize(first), glm::ivec2(64, 36));
  EXPECT_EQ(frames_.grabbed, 1);
  EXPECT_EQ(mode->Message(), engine::FormatText(Localization::GetText("Photo_saved"),
                                                {std::string("Photos/photo_0001.png")}));
  EXPECT_TRUE(play.Showing("ShutterButton")) << "the shutter is back after the picture";

  // Someone else's file with the next number: the photo takes the one after it.
  const std::filesystem::path theirs = PhotoFolder() / "photo_0002.png";
  { std::ofstream(theirs, std::ios::binary) << "not ours"; }
  ASSERT_TRUE(play.Tap("ShutterButton"));
  EXPECT_EQ(Bytes(theirs), "not ours");
  ASSERT_TRUE(std::filesystem::exists(PhotoFolder() / "photo_0003.png"));
  EXPECT_NE(Bytes(first), Bytes(PhotoFolder() / "photo_0003.png")) << "two pictures, two files";
  EXPECT_EQ(mode->LastPhoto(), "Photos/photo_0003.png");

  // Back closes photo mode only: the garage's screen and the HUD return, the drift too.
  play.Ui().Back();
  play.Frame();
  EXPECT_FALSE(mode->Visible());
  EXPECT_TRUE(play.ScreenVisible("GarageScreen"));
  EXPECT_TRUE(hud->Visible());
  EXPECT_TRUE(Garage().Shown());
  EXPECT_TRUE(Garage().cam->orbitAnimation);

  // The museum has the same mode; its photos go on numbering.
  play.Ui().Back();
  play.Frame();
  OpenMuseum();
  ASSERT_TRUE(play.Tap("PhotoButton"));
  ASSERT_TRUE(play.Tap("ShutterButton"));
  EXPECT_TRUE(std::filesystem::exists(PhotoFolder() / "photo_0004.png"));
  ASSERT_TRUE(play.Tap("CloseButton"));
  EXPECT_TRUE(play.ScreenVisible("MuseumScreen"));
}

}  // namespace
