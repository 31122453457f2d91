// The car card's layout: the facts on the left, the part groups on the right, the buttons
// along the bottom (close, the move the owner allows, sell).
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BackHandler.h"
#include "rooms/business/BusinessBuild.h"
#include "rooms/business/CarInfoScreen.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;
using namespace business_widgets;

namespace {
constexpr float kButtonHeight = 112;
// Must equal the number of fact() calls below, as each row gets 1/kFacts of the height: too small
// a number pushes the last rows out through the bottom.
constexpr int kFacts = 6;
}  // namespace

// Lays the card out and connects it to CarInfoScreen. Captions are translated once, here; the
// value labels start empty and are written by each CarInfoScreen::Show.
void BuildCarInfo(engine::Scene& scene, Business& business) {
  const engine::Theme& theme = Theme();
  Frame frame = MakeFrame(scene, "CarInfoScreen", Shell::kDialogs + 4, {1480, 800});
  auto* screen = frame.canvas->GetNode()->AddComponent<CarInfoScreen>();
  screen->canvas = frame.canvas;
  screen->modelLabel = frame.title;
  const float pad = theme.padding;
  const float top = kTitleBand + pad;
  // Room for the button bar with one padding below it and one above.
  const float bottom = kButtonHeight + 2 * pad;

  // The facts: a caption on the left of each row, its value on the right.
  engine::Node* facts =
      Span(frame.panel, "Facts", {0, 0}, {0.55f, 1}, {pad * 1.5f, bottom}, {-pad, -top});
  int row = 0;
  // Each call takes the next row down through the shared counter, so the order of the calls is the
  // order on screen. It returns the empty value half for the caller to fill.
  auto fact = [&](const std::string& name, const std::string& key) {
    // Rows count from the top while fractions count from the bottom: row 0 of 6 spans 5/6 to 1,
    // and row 5 spans 0 to 1/6.
    const float from = 1.0f - static_cast<float>(row + 1) / kFacts;
    const float to = 1.0f - static_cast<float>(row) / kFacts;
    ++row;
    engine::Node* node = Span(facts, name, {0, from}, {1, to});
    Words(Span(node, "Key", {0, 0}, {0.5f, 1}), Localization::GetText(key), theme.fontNormal,
          theme.textDim, engine::HAlign::Left);
    return Span(node, "Value", {0.5f, 0}, {1, 1});
  };
  auto value = [&](engine::Node* node) {
    return Words(node, "", theme.fontNormal, theme.text, engine::HAlign::Right, true);
  };
  screen->templateLabel = value(fact("Variant", "CarInfo_variant"));
  screen->mileageLabel = value(fact("Mileage", "MapOffer_mileage"));
  engine::Node* colour = fact("Colour", "MapOffer_colour");
  engine::Node* swatch = Place(colour, "Swatch", {1, 0.5f}, {0, 0}, {120, 44}, {1, 0.5f});
  // White is a start value; Show replaces it with the car's colour.
  screen->colorView = Panel(swatch, {1, 1, 1, 1}, 10);
  screen->repairedLabel = value(fact("Finished", "CarInfo_finished"));
  auto money = [&](engine::Node* node) {
    PriceView* price = MakePrice(Place(node, "Amount", {1, 0.5f}, {0, 0}, {300, 70}, {1, 0.5f}),
                                 theme.fontLarge, false);
    price->amount->minFontSize = theme.minFontSize;
    return price;
  };
  screen->price = money(fact("Paid", "CarInfo_paid"));
  screen->costs = money(fact("Spent", "CarInfo_spent"));

  // The part groups, each on a light card with its state.
  engine::Node* groups =
      Span(frame.panel, "Groups", {0.55f, 0}, {1, 1}, {pad, bottom}, {-pad * 1.5f, -top});
  Panel(groups, theme.panelLight, theme.cornerRadius);
  engine::Node* inner = Fill(groups, "Inner", theme.spacing);
  Words(Span(inner, "Head", {0, 0.75f}, {1, 1}), Localization::GetText("CarInfo_groups"),
        theme.fontNormal, theme.textDim, engine::HAlign::Left);
  // Three groups, to match the size of conditionLabels. The heading has the top quarter, so the
  // groups take 0.5 to 0.75, 0.25 to 0.5 and 0 to 0.25.
  for (int i = 0; i < 3; ++i) {
    const float from = 0.75f - static_cast<float>(i + 1) * 0.25f;
    engine::Node* node = Span(inner, "Group" + std::to_string(i), {0, from}, {1, from + 0.25f});
    Words(Span(node, "Key", {0, 0}, {0.45f, 1}),
          Localization::GetText("Workshop_group_" + std::to_string(i)), theme.fontNormal,
          theme.text, engine::HAlign::Left);
    // The index is the one Show casts to CarPart::Type, so the captions Workshop_group_0 to
    // Workshop_group_2 have to follow that order too.
    screen->conditionLabels[static_cast<size_t>(i)] =
        Words(Span(node, "Value", {0.45f, 0}, {1, 1}), "", theme.fontNormal, theme.text,
              engine::HAlign::Right, true);
  }

  // Close on the left, the move in the middle (garage or workshop: an owner allows one), sell
  // on the right.
  engine::Node* bar = Span(frame.panel, "Buttons", {0, 0}, {1, 0}, {pad * 1.5f, pad},
                           {-pad * 1.5f, pad + kButtonHeight});
  // Half a spacing is taken off both sides of a slot, which leaves one full spacing between
  // neighbours.
  auto slot = [&](const std::string& name, float from, float to) {
    return Span(bar, name, {from, 0}, {to, 1}, {theme.spacing / 2, 0}, {-theme.spacing / 2, 0});
  };
  // Filled in by MakeButton, so the label can be recoloured only after that call.
  engine::Label* closeLabel = nullptr;
  MakeButton(
      slot("Close", 0, 1.0f / 3), LocalizationValues::LabelClose(), theme.secondary,
      [screen] { screen->Hide(); }, &closeLabel);
  closeLabel->color = theme.text;
  // Both move buttons occupy the middle slot. Show hides the one whose action is empty, so an
  // owner should pass one move at most; with two, the buttons would lie on top of each other.
  screen->moveGarageButton =
      MakeButton(slot("MoveGarage", 1.0f / 3, 2.0f / 3), Localization::GetText("CarInfo_toGarage"),
                 theme.buttonNormal, [screen] { screen->MoveGarageClicked(); });
  screen->moveWorkshopButton = MakeButton(
      slot("MoveWorkshop", 1.0f / 3, 2.0f / 3), Localization::GetText("CarInfo_toWorkshop"),
      theme.buttonNormal, [screen] { screen->MoveWorkshopClicked(); });
  screen->sellButton = MakeButton(slot("Sell", 2.0f / 3, 1), Localization::GetText("CarInfo_sell"),
                                  theme.buttonNormal, [screen] { screen->SellClicked(); });
  // Back does the same as the close button: the card goes and no action runs.
  engine::BackHandler::Add(frame.canvas, [screen] { screen->Hide(); });
  business.carInfoScreen = screen;
}
