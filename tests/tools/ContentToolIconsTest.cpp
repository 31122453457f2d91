// The committed icons of the tool store are exactly what tools/toolicons paints, and every
// shipped tool shows one of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/assets/Assets.h"
#include "rules/core/Tools.h"
#include "toolicons/ToolIcons.h"

namespace {

// Repaints each shipped design and compares it with the committed picture of the same name,
// letting each channel value differ by at most 1. The names gathered on the way form the set in
// which each tool's icon must then be found, so the designs have to be walked before the tools.
TEST(ContentToolIcons, TheCommittedIconsAreWhatThePainterPaintsAndEveryToolHasOne) {
  engine::Assets assets(SPANNER_SOURCE_DIR "/assets");
  std::set<std::string> painted;
  for (const toolicons::IconDesign& design : toolicons::ShippedIcons()) {
    SCOPED_TRACE(design.name);
    const std::string name = "Textures/Tools/" + design.name;
    painted.insert(name);
    auto committed = assets.FindPicture(name);
    ASSERT_NE(committed, nullptr) << "run build/dev/tools/toolicons/toolicons";
    const std::vector<uint8_t> pixels = toolicons::PaintIcon(design).ToRgba8();
    ASSERT_EQ(committed->width, toolicons::kIconSize);
    ASSERT_EQ(committed->height, toolicons::kIconSize);
    size_t differing = 0;
    for (size_t i = 0; i < pixels.size(); ++i)
      if (std::abs(int{pixels[i]} - int{committed->pixels[i]}) > 1) ++differing;
    EXPECT_EQ(differing, 0u) << "the committed icon is not what toolicons paints now";
  }
  Tools::Init(&assets);
  for (const ToolPtr& tool : Tools::GetItems())
    EXPECT_TRUE(painted.count(tool->icon)) << tool->id << " shows " << tool->icon;
  // With no tools loaded the loop above would pass without checking anything.
  EXPECT_FALSE(Tools::GetItems().empty());
  Tools::Reset();
}

}  // namespace
