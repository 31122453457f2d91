// Every screen of the player's tour (support/ScreenTour.h) laid out on a phone held sideways
// (844 x 390 dp, in a browser's safe area and in a desktop window of that size), on 16:9 and on
// a 4:3 tablet, held to the layout rules:
// - everything stays on the screen, and every button, text and badge inside the safe area;
// - buttons are at least 48 dp each way and texts read well (ScreenRules.h);
// - no button overlaps another, and nothing covers a button: no text or panel drawn over it,
//   no badge or caption of another button reaching under it.
// Only what the player sees counts: the screens above the topmost dim (a dialog hides what lies
// below it), in scroll lists the part inside the list's view. A failure names the screen size,
// the stop and the elements.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "ScreenRules.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TrueTypeMetrics.h"
#include "support/ScreenTour.h"

namespace {

struct ScreenCase {
  const char* name;
  glm::vec2 size;
  float pixelsPerDp;
  // The safe area's insets in dp: left, right, bottom (top is none in landscape).
  float insetSides = 0, insetBottom = 0;
};

// The phone in a browser (844 x 390 CSS pixels at a device pixel ratio of 3, with the insets of
// a notched phone held sideways), the same size as a desktop window, 16:9 at a small phone's
// density and as desktop windows, and a 4:3 tablet.
const ScreenCase kScreens[] = {
    {"Phone844x390", {2532, 1170}, 3.0f, 44, 21}, {"Window844x390", {844, 390}, 0},
    {"SmallPhone1280x720", {1280, 720}, 2.0f},    {"Window1280x720", {1280, 720}, 0},
    {"Window1920x1080", {1920, 1080}, 0},         {"Tablet1024x768", {1024, 768}, 132.0f / 160},
};

struct Case {
  ScreenCase screen;
  const test::TourStop* stop;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.screen.name << " " << c.stop->name;
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const ScreenCase& screen : kScreens)
    for (const test::TourStop& stop : test::Tour())
      cases.push_back({screen, &stop});
  return cases;
}

const engine::FontMetrics& Font() {
  static engine::TrueTypeMetrics metrics;
  static const bool loaded = metrics.Load(std::string(SPANNER_SOURCE_DIR) + "/assets");
  EXPECT_TRUE(loaded) << "the interface font could not be read";
  return metrics;
}

// One element a player sees: its box on the screen (cut to the scroll list it is in), what it is
// and where it sits among the others.
struct Element {
  engine::Node* node;
  std::string name;
  engine::Box2 box;
  bool button = false;
  bool inButton = false;  // a caption, a badge or an icon of a button
  bool layer = false;     // a full-screen layer (a dim, a touch area, a room's backdrop)
};

bool IsAncestor(const engine::Node* a, const engine::Node* b) {
  for (const engine::Node* n = b->Parent(); n; n = n->Parent())
    if (n == a) return true;
  return false;
}

bool Drawn(const engine::Node* node) {
  if (const auto* label = node->GetComponent<engine::Label>())
    if (label->IsActiveAndEnabled() && !label->text.empty()) return true;
  if (const auto* image = node->GetComponent<engine::Image>())
    if (image->IsActiveAndEnabled() && (image->picture || image->color.a > 0.01f)) return true;
  return false;
}

class LayoutRules : public test::MainSceneFixture, public ::testing::WithParamInterface<Case> {
 public:
  LayoutRules() : test::MainSceneFixture(GetParam().screen.size) {}

 protected:
  void SetUp() override {
    const ScreenCase& screen = GetParam().screen;
    const float dp = std::max(1.0f, screen.pixelsPerDp);
    safeArea = engine::Box2{{screen.insetSides * dp, screen.insetBottom * dp},
                            {screen.size.x - screen.insetSides * dp, screen.size.y}};
    ui.SetPixelsPerDp(screen.pixelsPerDp);
    ui.SetFontMetrics(&Font());
    test::WriteTourSave(store, assets, GetParam().stop->save);
    Build();
  }

  // The elements of the visible canvases from the topmost one with a full-screen dim up, in
  // drawing order.
  std::vector<Element> Elements() {
    ui.Layout();
    const glm::vec2 screen = ui.ScreenSize();
    std::vector<Element> out;
    for (engine::Canvas* canvas : ui.SortedCanvases()) {
      std::vector<engine::Node*> nodes;
      test::VisibleNodes(canvas->GetNode(), nodes);
      for (engine::Node* node : nodes) {
        const auto* rect = node->GetComponent<engine::Rect>();
        if (!rect || node == canvas->GetNode() || !Drawn(node)) continue;
        Element e{node, canvas->GetNode()->Name() + "/" + test::NodePath(node), rect->ScreenBox()};
        const auto* button = node->GetComponent<engine::Button>();
        e.button = button && button->IsActiveAndEnabled();
        for (const engine::Node* n = node->Parent(); n; n = n->Parent()) {
          if (const auto* b = n->GetComponent<engine::Button>(); b && b->IsActiveAndEnabled())
            e.inButton = true;
          if (const auto* list = n->GetComponent<engine::ScrollList>(); list && list->GetRect())
            e.box = e.box.Intersect(list->GetRect()->ScreenBox());
        }
        if (e.box.Width() < 1 || e.box.Height() < 1) continue;  // scrolled out of its list
        const bool covers =
            e.box.Width() >= screen.x - 1 && e.box.Height() >= screen.y - 1 && !e.button;
        // A backdrop across the whole screen may run past its edges, and so does the title's
        // band, past its corner.
        const bool across = (e.box.Width() >= screen.x - 1 || e.box.Height() >= screen.y - 1) &&
                            !e.button && !node->GetComponent<engine::Label>();
        const bool band = node->Name() == "Band" && canvas->GetNode()->Name() == "TitleCanvas";
        e.layer = covers || across || band || node->Name() == "Touhpad" ||
                  (node->Name() == "Picture" && canvas->GetNode()->Name() == "MapScreen");
        // A dim hides what lies below it.
        if (covers && node->Name() == "Dim") out.clear();
        out.push_back(e);
      }
    }
    return out;
  }

  void CheckRules() {
    Frames(2);
    const std::string where = std::string(GetParam().screen.name) + " " + GetParam().stop->name;
    const std::vector<Element> elements = Elements();
    const glm::vec2 screen = ui.ScreenSize();
    const float touch = ui.MinTouchPixels() - 0.5f;
    auto inside = [](const engine::Box2& box, const engine::Box2& area) {
      return box.min.x >= area.min.x - 0.5f && box.min.y >= area.min.y - 0.5f &&
             box.max.x <= area.max.x + 0.5f && box.max.y <= area.max.y + 0.5f;
    };
    int buttons = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
      const Element& e = elements[i];
      if (e.layer) continue;
      EXPECT_TRUE(inside(e.box, {{0, 0}, screen}))
          << where << ": " << e.name << " runs off the screen";
      const auto* label = e.node->GetComponent<engine::Label>();
      if (e.button || e.inButton || label) {
        EXPECT_TRUE(inside(e.box, *safeArea)) << where << ": " << e.name << " leaves the safe area";
      }
      if (label) {
        const std::string problem = test::TextProblem(ui, *label);
        EXPECT_EQ(problem, "") << where << ": " << e.name << " \"" << label->text << "\"";
      }
      if (!e.button) continue;
      ++buttons;
      const engine::Box2 full = e.node->GetComponent<engine::Rect>()->ScreenBox();
      EXPECT_GE(full.Width(), touch)
          << where << ": " << e.name << " is " << full.Width() << " px wide";
      EXPECT_GE(full.Height(), touch)
          << where << ": " << e.name << " is " << full.Height() << " px high";
      // Nothing over the button, nothing of another button under it.
      for (size_t j = 0; j < elements.size(); ++j) {
        const Element& other = elements[j];
        if (j == i || other.layer || IsAncestor(e.node, other.node) ||
            IsAncestor(other.node, e.node))
          continue;
        if (j < i && !other.button && !other.inButton) continue;  // a panel behind the button
        if (j < i && other.button) continue;  // the pair was looked at from the other side
        const engine::Box2 common = e.box.Intersect(other.box);
        if (common.Width() > 1 && common.Height() > 1)
          ADD_FAILURE() << where << ": " << other.name << " overlaps the button " << e.name;
      }
    }
    EXPECT_GT(buttons, 0) << where << ": no button was checked";
  }
};

TEST_P(LayoutRules, TheScreenFitsItsSafeAreaWithNothingOverItsButtons) {
  test::TourDriver tour(ui, *loop, [this](int n, float dt) { loop->Run(n, dt); });
  GetParam().stop->open(tour);
  ASSERT_TRUE(Visible(GetParam().stop->canvas))
      << GetParam().stop->name << " did not reach " << GetParam().stop->canvas;
  CheckRules();
}

INSTANTIATE_TEST_SUITE_P(Tour, LayoutRules, ::testing::ValuesIn(Cases()), [](const auto& row) {
  std::string name = std::string(row.param.screen.name) + "_" + row.param.stop->name;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
});

}  // namespace
