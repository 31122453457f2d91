#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TrueTypeMetrics.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

using test::UiFixture;

TEST_F(UiFixture, RectsAreAnchoredToTheirParentAndScaledToTheScreen) {
  ui.SetScreen({2400, 1080});  // a wide phone: height decides the scale, the canvas is wider
  EXPECT_FLOAT_EQ(ui.Scale(), 1.0f);
  EXPECT_FLOAT_EQ(ui.CanvasSize().x, 2400.0f);
  ui.SetScreen({960, 540});
  EXPECT_FLOAT_EQ(ui.Scale(), 0.5f);

  Canvas* canvas = MakeCanvas("screen");
  Node* panel = scene->CreateNode("panel", canvas->GetNode());
  auto* pr = panel->AddComponent<Rect>();
  pr->anchorMin = {0.5f, 0.0f};
  pr->anchorMax = {1.0f, 1.0f};
  pr->offsetMin = {10, 20};
  pr->offsetMax = {-10, -20};
  Node* plain = scene->CreateNode("plain", panel);  // no Rect: takes the panel's box
  Node* button = scene->CreateNode("button", plain);
  auto* br = button->AddComponent<Rect>();
  br->Place({1, 1}, {-100, -50}, {200, 100});  // top-right corner, pivot at its centre
  ui.Layout();
  EXPECT_EQ(pr->CanvasBox(), (Box2{{970, 20}, {1910, 1060}}));
  EXPECT_EQ(pr->ScreenBox(), (Box2{{485, 10}, {955, 530}}));
  EXPECT_EQ(br->CanvasBox(), (Box2{{1710, 960}, {1910, 1060}}));
  br->SetAnchoredPosition({-150, -50});
  ui.Layout();
  EXPECT_EQ(br->CanvasBox(), (Box2{{1660, 960}, {1860, 1060}}));
}

TEST_F(UiFixture, SafeAreaFitCoversExactlyTheSafeArea) {
  struct Case {
    Box2 safe;
    glm::vec2 anchorMin, anchorMax;
  };
  const Case cases[] = {
      {Box2::FromXYWH(0, 0, 2400, 1080), {0, 0}, {1, 1}},
      {Box2::FromXYWH(120, 0, 2160, 1040), {0.05f, 0}, {0.95f, 1040.0f / 1080}},
  };
  Canvas* canvas = MakeCanvas("screen");
  auto* r = scene->CreateNode("safe", canvas->GetNode())->AddComponent<Rect>();
  for (const auto& c : cases) {
    ui.SetScreen({2400, 1080}, c.safe);
    r->FitToSafeArea(ui.SafeArea(), ui.ScreenSize());
    EXPECT_NEAR(r->anchorMin.x, c.anchorMin.x, 1e-6f);
    EXPECT_NEAR(r->anchorMax.x, c.anchorMax.x, 1e-6f);
    EXPECT_NEAR(r->anchorMax.y, c.anchorMax.y, 1e-6f);
    ui.Layout();
    EXPECT_NEAR(r->ScreenBox().min.x, c.safe.min.x, 1e-3f);
    EXPECT_NEAR(r->ScreenBox().max.y, c.safe.max.y, 1e-3f);
  }
}

TEST(TextLayoutTest, WrapsAtSpacesBreaksLongWordsAndShrinksToFit) {
  ApproxFontMetrics m;  // 0.55 per character, 0.3 per space, lines 1.2 high
  TextLayoutResult r;
  TextLayoutOptions o;
  o.fontSize = 10;
  const std::string text = "aaaa bbbb cccc";  // each word 22 wide, "aaaa bbbb" 47
  LayoutText(text, 50, 100, o, m, r);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(text.substr(r.lines[0].begin, r.lines[0].length), "aaaa bbbb");
  EXPECT_EQ(text.substr(r.lines[1].begin, r.lines[1].length), "cccc");
  EXPECT_TRUE(r.fits);

  LayoutText("abcdefghij", 30, 100, o, m, r);  // 55 wide in a 30 box: broken between letters
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].length, 5u);
  EXPECT_TRUE(r.brokenWord);
  LayoutText(text, 50, 100, o, m, r);
  EXPECT_FALSE(r.brokenWord) << "breaking at spaces cuts no word";

  LayoutText("line one\nline two", 1000, 100, o, m, r);
  EXPECT_EQ(r.lines.size(), 2u) << "a newline always breaks";

  o.wrap = false;
  LayoutText(text, 50, 100, o, m, r);
  EXPECT_EQ(r.lines.size(), 1u);
  EXPECT_FALSE(r.fits);

  o.shrinkToFit = true;
  o.minFontSize = 4;
  LayoutText(text, 50, 100, o, m, r);
  EXPECT_TRUE(r.fits);
  EXPECT_LT(r.fontSize, 10.0f);
  EXPECT_LE(r.width, 50.0f);

  // Cyrillic letters are one character each, not two bytes.
  EXPECT_FLOAT_EQ(m.TextWidth("\xD0\x94\xD0\xB0", 10), 11.0f);
}

// A long compound word: shrinking to fit tries smaller sizes before cutting it, and says so
// when even the smallest size has to cut it.
TEST(TextLayoutTest, ShrinkingKeepsLongWordsWholeWhileItCan) {
  ApproxFontMetrics m;
  TextLayoutResult r;
  TextLayoutOptions o;
  o.fontSize = 10;
  o.shrinkToFit = true;
  o.minFontSize = 5;
  const std::string word = "Kofferraumdeckel";  // 16 letters: 88 wide at 10, 44 at 5
  LayoutText("Ein " + word, 60, 100, o, m, r);
  EXPECT_FALSE(r.brokenWord);
  EXPECT_LT(r.fontSize, 10.0f) << "the box is high enough for the cut word at full size";
  EXPECT_LE(r.width, 60.0f);
  LayoutText(word, 40, 100, o, m, r);
  EXPECT_TRUE(r.brokenWord);
  EXPECT_FLOAT_EQ(r.fontSize, 5.0f);

  // A compound with a hyphen may break after it, and only there; a sign is no hyphen.
  o.shrinkToFit = false;
  const std::string compound = "Motor-Reparaturset";  // 6 and 12 letters
  LayoutText(compound, 70, 100, o, m, r);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(compound.substr(r.lines[0].begin, r.lines[0].length), "Motor-");
  EXPECT_EQ(compound.substr(r.lines[1].begin, r.lines[1].length), "Reparaturset");
  EXPECT_FALSE(r.brokenWord);
  LayoutText(compound, 200, 100, o, m, r);
  EXPECT_EQ(r.lines.size(), 1u) << "no break where the line has room";
  LayoutText("-20 +5", 20, 100, o, m, r);
  EXPECT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].length, 3u) << "\"-20\" stays whole";
}

// Bold text is measured with the bold face where the metrics have one.
TEST(TextLayoutTest, BoldTextIsMeasuredWithTheBoldFace) {
  struct WideBold : ApproxFontMetrics {
    float BoldTextWidth(std::string_view utf8, float size) const override {
      return 1.5f * TextWidth(utf8, size);
    }
  } m;
  TextLayoutResult r;
  TextLayoutOptions o;
  o.fontSize = 10;
  o.wrap = false;
  LayoutText("abcd", 30, 100, o, m, r);  // 22 wide, 33 in bold
  EXPECT_TRUE(r.fits);
  o.bold = true;
  LayoutText("abcd", 30, 100, o, m, r);
  EXPECT_FLOAT_EQ(r.width, 33.0f);
  EXPECT_FALSE(r.fits);
}

TEST_F(UiFixture, DrawListFollowsCanvasOrderTreeOrderGroupsAndClipping) {
  Canvas* top = MakeCanvas("top", 5);
  Canvas* bottom = MakeCanvas("bottom", 1);
  Canvas* hidden = MakeCanvas("hidden", 9);
  MakeBox(hidden->GetNode(), "h", {0, 0}, {10, 10})->AddComponent<Image>();
  hidden->Hide();
  auto* panel = MakeBox(bottom->GetNode(), "panel", {0, 0}, {400, 400});
  panel->AddComponent<Image>();
  auto* label = panel->AddComponent<Label>();
  label->text = "Title";
  Node* faded = MakeBox(panel, "faded", {0, 0}, {50, 50});
  faded->AddComponent<Group>()->alpha = 0.5f;
  faded->AddComponent<Image>();
  Node* gone = MakeBox(panel, "gone", {0, 0}, {50, 50});
  gone->AddComponent<Group>()->alpha = 0.0f;
  gone->AddComponent<Image>();
  MakeBox(top->GetNode(), "t", {0, 0}, {10, 10})->AddComponent<Image>();

  UiDrawList list;
  list.Collect(ui);
  ASSERT_EQ(list.Items().size(), 4u);
  EXPECT_EQ(list.Items()[0].image->GetNode(), panel);
  EXPECT_EQ(list.Items()[1].label, label);
  EXPECT_EQ(list.Items()[2].image->GetNode(), faded);
  EXPECT_FLOAT_EQ(list.Items()[2].opacity, 0.5f);
  EXPECT_EQ(list.Items()[3].canvas, top);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The interface font read without a window: every letter the shipped languages use has its
// own glyph (none falls back to "?"), bold is wider, and bad UTF-8 does not run past the text.
TEST(TrueTypeMetricsTest, MeasuresTheShippedLettersWithTheirOwnGlyphs) {
  TrueTypeMetrics font;
  ASSERT_TRUE(font.Load(std::string(SPANNER_SOURCE_DIR) + "/assets"));
  const float question = font.TextWidth("?", 100);
  EXPECT_GT(question, 20.0f);
  EXPECT_LT(question, 80.0f);
  for (const char* letter : {"ä", "ö", "ü", "ß", "Ä", "Ü", "ж", "Ы", "щ", "–", "„"})
    EXPECT_NE(font.TextWidth(letter, 100), question) << letter << " is drawn as ?";
  EXPECT_FLOAT_EQ(font.TextWidth("Straße", 50), 2.0f * font.TextWidth("Straße", 25));
  EXPECT_FLOAT_EQ(font.TextWidth("ab", 40), font.TextWidth("a", 40) + font.TextWidth("b", 40));
  EXPECT_GT(font.BoldTextWidth("Werkstatt", 40), font.TextWidth("Werkstatt", 40));
  const std::string cut = std::string("ab") + '\xD0';  // a two-byte letter cut short
  EXPECT_GT(font.TextWidth(cut, 40), font.TextWidth("ab", 40));

  TrueTypeMetrics missing;
  EXPECT_FALSE(missing.Load("/nonexistent"));
  EXPECT_FLOAT_EQ(missing.TextWidth("abc", 10), ApproxFontMetrics().TextWidth("abc", 10));
}

}  // namespace
}  // namespace engine
