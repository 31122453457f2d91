// The interface font with a bad font file: the file is named in an error, the built-in font
// bakes in its place and text still has widths; a bad bold face leaves the regular one. Needs
// no window, only ImGui's atlas.
#include <gtest/gtest.h>
#include <imgui.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/sdl/UiFonts.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

std::vector<unsigned char> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UiFontsTest : public ::testing::Test {
 protected:
  void SetUp() override { context_ = ImGui::CreateContext(); }
  void TearDown() override { ImGui::DestroyContext(context_); }
  ImGuiContext* context_ = nullptr;
};

TEST_F(UiFontsTest, ABrokenFontFileIsNamedAndTheBuiltInFontTakesOver) {
  test::TempDir root;
  std::filesystem::create_directories(root / "Fonts");
  const auto good = ReadAll(SPANNER_SOURCE_DIR "/assets/Fonts/DejaVuSans.ttf");
  // Cut short: the directory is there, the tables are not.
  std::ofstream(root / "Fonts/DejaVuSans.ttf", std::ios::binary)
      .write(reinterpret_cast<const char*>(good.data()), 4000);
  test::LogCapture log;
  engine::UiFonts fonts;
  EXPECT_FALSE(fonts.Load(root.Path()));
  EXPECT_TRUE(fonts.UsingBuiltIn());
  EXPECT_TRUE(log.Has(engine::LogType::Error, {"DejaVuSans.ttf", "cannot be used"})) << log.All();
  EXPECT_TRUE(log.Has(engine::LogType::Error, {"built-in font"})) << log.All();

  ASSERT_TRUE(fonts.Prepare(engine::Theme::Default(), 1.0f));
  EXPECT_NE(fonts.Nearest(36, false), nullptr);
  EXPECT_NE(fonts.Nearest(36, true), nullptr);
  EXPECT_GT(fonts.TextWidth("Start", 36), 36.0f);
}

TEST_F(UiFontsTest, ABadBoldFaceLeavesTheRegularOne) {
  test::LogCapture log;
  engine::UiFonts fonts;
  EXPECT_TRUE(fonts.Use(ReadAll(SPANNER_SOURCE_DIR "/assets/Fonts/DejaVuSans.ttf"),
                        std::vector<unsigned char>(5000, 0x42), "test font"));
  EXPECT_FALSE(fonts.UsingBuiltIn());
  EXPECT_TRUE(log.Has(engine::LogType::Error, {"test font (bold)", "not a TrueType font"}))
      << log.All();
  ASSERT_TRUE(fonts.Prepare(engine::Theme::Default(), 2.0f / 3.0f));
  ImFont* bold = fonts.Nearest(24, true);
  ASSERT_NE(bold, nullptr);
  // Baked from the regular face at the theme's size for this scale: 36 * 2/3.
  EXPECT_FLOAT_EQ(bold->FontSize, 24.0f);
  // The same scale again bakes nothing.
  EXPECT_FALSE(fonts.Prepare(engine::Theme::Default(), 2.0f / 3.0f));
}

}  // namespace
