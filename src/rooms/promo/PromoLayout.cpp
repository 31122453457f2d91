// The layouts of the loading overlay and the promotion video, and the ads' place in a scene.
#include <algorithm>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"
#include "rooms/ads/AdLoadingScreen.h"
#include "rooms/ads/AdsController.h"
#include "rooms/promo/AdsScene.h"
#include "rooms/promo/PromoStand.h"
#include "rooms/promo/PromoVideoScreen.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/ShellWidgets.h"
#include "rules/text/Localization.h"

using namespace shell_widgets;

namespace {

using engine::Color;
using engine::Node;

// Makes the full-size layer of one act. The acts all fill the same root and would cover one
// another, so each starts at alpha 0 and shows only once its group's alpha is raised.
engine::Group* Scene(Node* parent, const char* name) {
  Node* node = Fill(parent, name);
  auto* group = node->AddComponent<engine::Group>();
  group->blocksInput = false;
  group->alpha = 0;
  return group;
}

// A rounded label chip: text on a panel.
engine::Label* Chip(Node* parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                    const std::string& text, const Color& back, const Color& ink, glm::vec2 pivot) {
  Node* chip = Place(parent, name, anchor, at, size, pivot);
  // Half the height as the radius gives round ends: a chip 76 high gets a radius of 38.
  Panel(chip, back, size.y / 2);
  engine::Label* label = Text(Fill(chip, "Text", 12), text, Theme().fontNormal, ink);
  label->bold = true;
  label->wrap = false;
  // The label is returned, not the chip. It sits on a child node, so a caller that wants to hide
  // the whole chip has to go to the label's parent.
  return label;
}

// A caption over the bottom-left of a scene: a title and a line under it.
Node* Caption(Node* parent, const char* title, const char* descr) {
  // The two strings are localization keys, not texts to show.
  const engine::Theme& theme = Theme();
  Node* band = Place(parent, "Caption", {0, 0}, {theme.margin * 2, 110}, {1300, 230}, {0, 0});
  Panel(band, {0.06f, 0.07f, 0.09f, 0.82f}, theme.cornerRadius * 2);
  Node* accent = Place(band, "Accent", {0, 0.5f}, {0, 0}, {12, 170}, {0, 0.5f});
  Panel(accent, theme.accent, 6);
  // In the band's 230 units the title takes 112 to 202 and the line under it 30 to 100, which
  // leaves 12 between them. A change to one height has to keep that gap.
  engine::Label* t =
      Text(Place(band, "Title", {0, 1}, {48, -28}, {1200, 90}, {0, 1}),
           Localization::GetText(title), theme.fontTitle, theme.text, engine::HAlign::Left);
  t->bold = true;
  Text(Place(band, "Descr", {0, 0}, {48, 30}, {1200, 70}, {0, 0}), Localization::GetText(descr),
       theme.fontNormal, theme.textDim, engine::HAlign::Left);
  // The band is returned for a caller that needs its rect, as BuildRestore does; the other acts
  // drop it.
  return band;
}

void BuildRestore(PromoVideoScreen* video, Node* root) {
  video->actRestore = Scene(root, "Restore");
  Node* act = video->actRestore->GetNode();
  // Only the empty image is made here, and the screen keeps the pointer to give it a picture.
  video->restorePicture = Fill(act, "Picture")->AddComponent<engine::Image>();
  video->restoreCaption =
      Caption(act, "Promo_restore_title", "Promo_restore_descr")->GetComponent<engine::Rect>();
}

void BuildShine(PromoVideoScreen* video, Node* root) {
  const engine::Theme& theme = Theme();
  video->actShine = Scene(root, "Shine");
  Node* act = video->actShine->GetNode();
  // Before comes first so that After lies on top of it. After's horizontal fill then decides how
  // much of Before is still covered.
  video->beforePicture = Fill(act, "Before")->AddComponent<engine::Image>();
  video->afterPicture = Fill(act, "After")->AddComponent<engine::Image>();
  video->afterPicture->fill = engine::Image::Fill::Horizontal;
  Node* line = act->CreateChild("Wipe");
  auto* rect = line->AddComponent<engine::Rect>();
  // Both anchors share one x, so the line is 8 wide (-4 to 4) and keeps that width wherever the
  // two anchors are moved together. Its height follows the screen.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {0, 1};
  rect->offsetMin = {-4, 0};
  rect->offsetMax = {4, 0};
  Panel(line, theme.accent, 0);
  video->wipeLine = rect;
  // Each chip is pinned by its own upper corner, which makes the two margins mirror each other.
  Chip(act, "AfterChip", {0, 1}, {theme.margin * 2, -180}, {260, 76},
       Localization::GetText("Promo_after"), theme.success, theme.textDark, {0, 1});
  Chip(act, "BeforeChip", {1, 1}, {-theme.margin * 2, -180}, {260, 76},
       Localization::GetText("Promo_before"), theme.danger, theme.text, {1, 1});
  Caption(act, "Promo_shine_title", "Promo_shine_descr");
}

// The town seen from above: grass, a river, roads with their markings, houses and trees, and
// the offers that land on it.
void BuildMap(PromoVideoScreen* video, Node* root) {
  // Apart from the grass, which fills the act, the map is laid out in fixed units from the lower
  // left corner on a width of 1920. Later children cover earlier ones, so the order of the steps
  // is the order of the layers.
  const engine::Theme& theme = Theme();
  video->actMap = Scene(root, "Map");
  Node* act = video->actMap->GetNode();
  Panel(Fill(act, "Grass"), {0.45f, 0.62f, 0.38f, 1}, 0);
  Panel(Place(act, "River", {0, 0}, {0, 0}, {1920, 120}, {0, 0}), {0.30f, 0.55f, 0.78f, 1}, 0);
  Panel(Place(act, "Bank", {0, 0}, {0, 120}, {1920, 14}, {0, 0}), {0.78f, 0.72f, 0.52f, 1}, 0);
  const Color road{0.33f, 0.34f, 0.37f, 1};
  const Color mark{0.95f, 0.92f, 0.80f, 1};
  // These are the centre lines of the roads, each 64 wide: the row at 300 covers 268 to 332 and
  // the column at 260 covers 228 to 292. The block tables below are fitted to these edges.
  const float rows[] = {300, 620, 900};
  const float columns[] = {260, 760, 1240, 1680};
  for (int i = 0; i < 3; ++i) {
    Node* r =
        Place(act, "RoadRow" + std::to_string(i), {0, 0}, {0, rows[i]}, {1920, 64}, {0, 0.5f});
    Panel(r, road, 0);
    // A dash of 40 every 80 units: the 24 dashes stand at 40, 120 and so on up to 1880, which
    // covers the road's 1920.
    for (int d = 0; d < 24; ++d)
      Panel(Place(r, "Mark" + std::to_string(d), {0, 0.5f}, {40.0f + 80.0f * d, 0}, {40, 6}), mark,
            3);
  }
  // The columns start at 134, the top of the bank (120 + 14), so none runs over the river. Coming
  // after the rows, they also hide the rows' dashes at the crossings.
  for (int i = 0; i < 4; ++i) {
    Node* c = Place(act, "RoadColumn" + std::to_string(i), {0, 0}, {columns[i], 134}, {64, 1080},
                    {0.5f, 0});
    Panel(c, road, 0);
  }
  // Houses in the blocks between the roads: a roof colour per house, in a fixed pattern.
  const Color roofs[] = {{0.72f, 0.30f, 0.24f, 1},
                         {0.55f, 0.40f, 0.30f, 1},
                         {0.36f, 0.45f, 0.62f, 1},
                         {0.82f, 0.76f, 0.66f, 1}};
  // Left edge, width, bottom and height of the blocks, kept clear of the roads. The second block
  // spans 330 to 720, between the road edges at 292 and 728. Moving a road means changing these
  // tables too.
  const float blockX[] = {40, 330, 830, 1310, 1750};
  const float blockW[] = {180, 390, 370, 330, 150};
  const float blockY[] = {170, 370, 690, 970};
  const float blockH[] = {90, 210, 170, 90};
  // Runs on across all blocks, so the node names stay unique and the sizes and colours do not
  // start over in each block.
  int n = 0;
  for (int by = 0; by < 4; ++by) {
    for (int bx = 0; bx < 5; ++bx) {
      // One house per 110 units, rounded down: a width of 390 gives 3 and 150 gives 1.
      const int houses = static_cast<int>(blockW[bx] / 110);
      for (int h = 0; h < houses; ++h, ++n) {
        // Widths go 80, 90, 100, so at the 110 spacing at least 10 stays free between neighbours.
        const float w = 80 + 10 * (n % 3);
        // Heights go 70, 82, 94, 106, cut to the block's height less 20. In the blocks 90 high
        // every house is therefore 70.
        const float hgt = std::min(blockH[by] - 20, 70.0f + 12 * (n % 4));
        Node* house = Place(act, "House" + std::to_string(n), {0, 0},
                            {blockX[bx] + 20 + h * 110, blockY[by] + 10}, {w, hgt}, {0, 0});
        Panel(house, roofs[n % 4], 6);
        Panel(Place(house, "Ridge", {0.5f, 0.5f}, {0, 0}, {w - 16, 6}), Darker(roofs[n % 4], 0.7f),
              3);
      }
      // Every other block gets a tree near its upper right corner, as on a chessboard. Each block
      // has at least one house, so n has moved on and the tree names differ.
      if ((bx + by) % 2 == 0) {
        Panel(Place(act, "Tree" + std::to_string(n), {0, 0},
                    {blockX[bx] + blockW[bx] - 40, blockY[by] + blockH[by] - 40}, {50, 50}),
              {0.24f, 0.45f, 0.24f, 1}, 25);
      }
    }
  }
  // The offers: a pin with a car price, landing one after another.
  const glm::vec2 spots[] = {{520, 470}, {1010, 800}, {1480, 460}, {300, 820}, {1800, 780}};
  // Paired with the spots by index. Another pin needs an entry in both arrays and a higher loop
  // limit.
  const int prices[] = {2400, 3150, 1800, 4700, 2950};
  for (int i = 0; i < 5; ++i) {
    // The pivot at the bottom centre puts the foot of the pin, not its middle, on the spot.
    Node* pin = Place(act, "Pin" + std::to_string(i), {0, 0}, spots[i], {240, 190}, {0.5f, 0});
    // A group for each pin lets it fade apart from the others and from the act.
    auto* group = pin->AddComponent<engine::Group>();
    group->blocksInput = false;
    Panel(Place(pin, "Stem", {0.5f, 0}, {0, 0}, {10, 70}, {0.5f, 0}), theme.textDark, 5);
    // The head covers 56 to 126: it overlaps the top 14 units of the stem and ends where the price
    // tag begins (190 - 64).
    Node* head = Place(pin, "Head", {0.5f, 0}, {0, 56}, {70, 70}, {0.5f, 0});
    Panel(head, theme.accent, 35);
    Panel(Place(head, "Dot", {0.5f, 0.5f}, {0, 0}, {26, 26}), theme.textDark, 13);
    Node* tag = Place(pin, "Tag", {0.5f, 1}, {0, 0}, {240, 64}, {0.5f, 1});
    Panel(tag, {0.06f, 0.07f, 0.09f, 0.9f}, 32);
    PriceView* price = MakePrice(Fill(tag, "Price", 14), theme.fontNormal, true);
    price->Setup(Money::Cash(prices[i]));
    // Both lists grow together, so the same index means the same pin in each.
    video->pins.push_back(pin->GetComponent<engine::Rect>());
    video->pinGroups.push_back(group);
  }
  // Added last so that the caption lies over the houses and roads.
  Caption(act, "Promo_map_title", "Promo_map_descr");
}

void BuildEnd(PromoVideoScreen* video, Node* root) {
  const engine::Theme& theme = Theme();
  video->actEnd = Scene(root, "End");
  Node* act = video->actEnd->GetNode();
  Panel(Fill(act, "Back"), {0.09f, 0.10f, 0.13f, 1}, 0);
  Node* logo = Place(act, "Logo", {0.5f, 0.5f}, {0, 120}, {1400, 170});
  // The name is put on the logo node itself and the rule is its child, so whatever moves endLogo
  // moves both. The texts below are siblings and stay where they are.
  engine::Label* name = Text(logo, "SPANNER STREET", theme.fontTitle * 2, theme.accent);
  name->bold = true;
  name->wrap = false;
  Panel(Place(logo, "Rule", {0.5f, 0}, {0, -20}, {560, 10}), theme.accent, 5);
  video->endLogo = logo->GetComponent<engine::Rect>();
  Text(Place(act, "Tagline", {0.5f, 0.5f}, {0, -70}, {1400, 80}),
       Localization::GetText("Promo_end_title"), theme.fontLarge, theme.text)
      ->bold = true;
  Text(Place(act, "Descr", {0.5f, 0.5f}, {0, -160}, {1400, 60}),
       Localization::GetText("Promo_end_descr"), theme.fontNormal, theme.textDim);
}

// What stays over every scene: the badge, the countdown, the progress line, the skip button.
void BuildChrome(PromoVideoScreen* video, Node* root) {
  const engine::Theme& theme = Theme();
  Chip(root, "Badge", {0, 1}, {theme.margin, -theme.margin}, {300, 64},
       Localization::GetText("Promo_badge"), {0, 0, 0, 0.55f}, theme.text, {0, 1});
  // The first badge is 300 wide, so an offset of 320 leaves a gap of 20 beside it.
  engine::Label* test =
      Chip(root, "TestBadge", {0, 1}, {theme.margin + 320, -theme.margin}, {300, 64},
           Localization::GetText("Promo_test"), theme.premium, theme.textDark, {0, 1});
  // Chip returned the label; its parent is the whole chip, which stays hidden until something
  // turns it on.
  video->testBadge = test->GetNode()->Parent();
  video->testBadge->SetActive(false);

  Node* clock =
      Place(root, "Countdown", {1, 1}, {-theme.margin, -theme.margin}, {124, 124}, {1, 1});
  Panel(clock, {0, 0, 0, 0.6f}, 62);
  // A full disc with a radial fill, and the smaller disc after it covers its middle. What remains
  // visible is a ring 11 wide, (112 - 90) / 2.
  Node* ring = Place(clock, "Ring", {0.5f, 0.5f}, {0, 0}, {112, 112});
  video->countdownRing = Panel(ring, theme.accent, 56);
  video->countdownRing->fill = engine::Image::Fill::Radial;
  Panel(Place(clock, "Inner", {0.5f, 0.5f}, {0, 0}, {90, 90}), {0.08f, 0.09f, 0.11f, 1}, 45);
  video->countdownLabel = Text(Place(clock, "Seconds", {0.5f, 0.5f}, {0, 0}, {90, 70}), "15",
                               theme.fontLarge, theme.text);
  video->countdownLabel->bold = true;
  video->countdownLabel->wrap = false;

  Node* track = Place(root, "Progress", {0, 0}, {0, 0}, {1920, 10}, {0, 0});
  // Anchoring the right edge to the screen makes the track fit any width. The offset has to be
  // reset as well, or the 1920 it was placed with would be added beyond that edge.
  track->GetComponent<engine::Rect>()->anchorMax = {1, 0};
  track->GetComponent<engine::Rect>()->offsetMax = {0, 10};
  Panel(track, {0, 0, 0, 0.5f}, 0);
  video->progressBar = Panel(Fill(track, "Fill"), theme.accent, 0);
  video->progressBar->fill = engine::Image::Fill::Horizontal;

  Node* skip =
      Place(root, "SkipButton", {1, 0}, {-theme.margin, theme.margin + 20}, {360, 100}, {1, 0});
  engine::Label* caption = nullptr;
  // The caption is handed back through the last argument, so it can be styled only after this
  // call.
  video->skipButton = MakeButton(
      skip, Localization::GetText("Promo_skip"), {0.06f, 0.07f, 0.09f, 0.85f},
      [video] { video->SkipClicked(); }, &caption);
  // The same colour with less alpha, so a button that cannot be pressed yet looks fainter.
  video->skipButton->disabledColor = {0.06f, 0.07f, 0.09f, 0.6f};
  caption->color = theme.text;
  caption->fontSize = theme.fontNormal;
  video->skipLabel = caption;
}

AdLoadingScreen* BuildLoading(engine::Scene& scene) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "AdLoading", AdsScene::kLoading);
  Node* root = canvas->GetNode();
  // The dimming comes first, to lie behind the panel.
  Dim(root);
  auto* screen = root->AddComponent<AdLoadingScreen>();
  screen->canvas = canvas;
  // While a video loads, back closes nothing under it.
  engine::BackHandler::Add(canvas, {});
  auto* anim = root->AddComponent<AdLoadingAnimation>();
  screen->anim = anim;
  Node* panel = Place(root, "Panel", {0.5f, 0.5f}, {0, 0}, {720, 320});
  Panel(panel, theme.panel, theme.cornerRadius * 2);
  // Built like a ring: the accent disc fills radially over a pale one, and the inner disc of 92
  // leaves a band of 14 visible.
  Node* ring = Place(panel, "Spinner", {0.5f, 1}, {0, -44}, {120, 120}, {0.5f, 1});
  Panel(ring, theme.panelLight, 60);
  anim->ring = Panel(Fill(ring, "Ring"), theme.accent, 60);
  anim->ring->fill = engine::Image::Fill::Radial;
  Panel(Place(ring, "Inner", {0.5f, 0.5f}, {0, 0}, {92, 92}), theme.panel, 46);
  // The dots stand at 8, 30 and 52, evenly about the middle of the strip's 60 units.
  Node* dots = Place(ring, "Dots", {0.5f, 0.5f}, {0, 0}, {60, 16});
  for (int i = 0; i < 3; ++i)
    anim->dots.push_back(
        Panel(Place(dots, "Dot" + std::to_string(i), {0, 0.5f}, {8.0f + 22.0f * i, 0}, {14, 14}),
              theme.text, 7));
  engine::Label* label = Text(Place(panel, "Text", {0.5f, 0}, {0, 50}, {640, 80}, {0.5f, 0}),
                              Localization::GetText("Ads_loading"), theme.fontLarge, theme.text);
  label->bold = true;
  return screen;
}

}  // namespace

// Call it once per scene, as each call adds new canvases and a new controller. The controller
// comes last because it is given both screens. The returned pointers lead to components on the
// scene's nodes, so they are of no use once the scene is gone.
AdsScene BuildAds(engine::Scene& scene, engine::Audio* audio) {
  AdsScene ads;
  ads.loading = BuildLoading(scene);

  engine::Canvas* canvas = MakeCanvas(scene, "PromoVideo", AdsScene::kVideo);
  Node* root = canvas->GetNode();
  // The video takes every press: nothing below reacts while it plays.
  Panel(Fill(root, "Back"), {0.05f, 0.06f, 0.08f, 1}, 0)->acceptsInput = true;
  auto* video = root->AddComponent<PromoVideoScreen>();
  video->canvas = canvas;
  // Back does what the skip button does (nothing in the first seconds), never more.
  engine::BackHandler::Add(canvas, [video] { video->SkipClicked(); });
  video->audio = audio;
  // The 3D set gets a scene node of its own instead of a place under the canvas.
  video->stand = scene.CreateNode("PromoSet")->AddComponent<PromoStand>();
  // The acts come in front of the backdrop and the chrome comes after them, which keeps the badge,
  // the countdown and the skip button on top of whichever act is showing.
  BuildRestore(video, root);
  BuildShine(video, root);
  BuildMap(video, root);
  BuildEnd(video, root);
  BuildChrome(video, root);
  ads.video = video;

  ads.controller = scene.CreateNode("AdsController")->AddComponent<AdsController>();
  // The controller gets the video screen as its ad service, so this line is where another service
  // would be put in.
  ads.controller->service = video;
  ads.controller->loadingScreen = ads.loading;
  return ads;
}
