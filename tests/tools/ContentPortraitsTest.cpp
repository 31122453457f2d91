// The committed client portraits: exactly the pictures the jobs and missions look up, in the
// shape the UI expects, and all different from each other.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"

namespace {

const char* kAssets = SPANNER_SOURCE_DIR "/assets";
constexpr int kClients = 36;

std::string ClientName(int n) {
  return fmt::format("Clients/{}{:03}", "Client", n);
}

class ContentPortraits : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    assets_ = new engine::Assets(kAssets);
    for (int n = 1; n <= kClients; ++n)
      pictures_.push_back(assets_->FindPicture(ClientName(n)));
  }
  static void TearDownTestSuite() {
    pictures_.clear();
    delete assets_;
    assets_ = nullptr;
  }
  static engine::Assets* assets_;
  static std::vector<std::shared_ptr<const engine::Picture>> pictures_;
};

engine::Assets* ContentPortraits::assets_ = nullptr;
std::vector<std::shared_ptr<const engine::Picture>> ContentPortraits::pictures_;

uint8_t Alpha(const engine::Picture& p, int x, int y) {
  return p.pixels[(static_cast<size_t>(y) * p.width + x) * 4 + 3];
}

TEST_F(ContentPortraits, EveryClientNumberHasASquareRgbaPortrait) {
  for (int n = 1; n <= kClients; ++n) {
    SCOPED_TRACE(ClientName(n));
    const auto& p = pictures_[static_cast<size_t>(n - 1)];
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, 256);
    EXPECT_EQ(p->height, 256);
    // Stored as 8-bit RGBA (PNG colour type 6), so the round frame keeps its transparency.
    std::ifstream file(assets_->PathOf(ClientName(n), ".png"), std::ios::binary);
    char header[26] = {};
    file.read(header, sizeof header);
    EXPECT_EQ(header[24], 8) << "bit depth";
    EXPECT_EQ(header[25], 6) << "colour type";
    // A round portrait: the corners are clear, the middle is solid.
    EXPECT_EQ(Alpha(*p, 0, 0), 0);
    EXPECT_EQ(Alpha(*p, 255, 255), 0);
    EXPECT_EQ(Alpha(*p, 128, 128), 255);
    EXPECT_EQ(Alpha(*p, 128, 250), 255);
  }
}

TEST_F(ContentPortraits, NumberingCoversExactlyOneToThirtySix) {
  EXPECT_FALSE(assets_->Exists(ClientName(0)));
  EXPECT_FALSE(assets_->Exists(ClientName(kClients + 1)));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(kAssets) + "/Clients"))
    if (entry.path().extension() == ".png") ++files;
  EXPECT_EQ(files, kClients);
}

TEST_F(ContentPortraits, NoTwoClientsLookAlike) {
  // Mean absolute difference of the colour channels, on every second pixel.
  auto difference = [](const engine::Picture& a, const engine::Picture& b) {
    long total = 0, count = 0;
    for (int y = 0; y < a.height; y += 2)
      for (int x = 0; x < a.width; x += 2)
        for (int k = 0; k < 3; ++k) {
          size_t i = (static_cast<size_t>(y) * a.width + x) * 4 + k;
          total += std::abs(int{a.pixels[i]} - int{b.pixels[i]});
          ++count;
        }
    return static_cast<double>(total) / static_cast<double>(count);
  };
  for (int i = 0; i < kClients; ++i)
    for (int j = i + 1; j < kClients; ++j) {
      ASSERT_TRUE(pictures_[i] && pictures_[j]);
      EXPECT_GT(difference(*pictures_[i], *pictures_[j]), 6.0)
          << ClientName(i + 1) << " and " << ClientName(j + 1) << " are nearly the same picture";
    }
}

}  // namespace
