// The sale dialog's layout: the car's name over three cards, one per way to sell (plain, after a
// video, for premium), each with what the player gets and the button that sells; Close below.
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "rooms/business/BusinessBuild.h"
#include "rooms/business/CarSaleScreen.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/UiIcons.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;
using namespace business_widgets;

namespace {

// The height of every button here, and the figure the areas above them are measured with: 112 plus
// two paddings clears a button and leaves a gap on both sides of it.
constexpr float kButtonHeight = 112;

// What BuildCarSale still has to fill or wire in a card after MakeCard has laid it out.
struct Card {
  engine::Node* node;
  engine::Label* label;
  PriceView* price;
  engine::Node* extra;   // between the price and the button
  engine::Node* button;  // the button's slot
};

// Lays out one card in a third of the row, so index must be 0 to 2: index 1 spans anchors 1/3 to
// 2/3. The label and the button slot are left empty for the caller.
Card MakeCard(engine::Node* cards, const std::string& name, int index) {
  const engine::Theme& theme = Theme();
  const float from = static_cast<float>(index) / 3.0f;
  const float to = static_cast<float>(index + 1) / 3.0f;
  Card card{};
  // Half a spacing is taken off each side, so two neighbouring cards stand one full spacing apart.
  card.node =
      Span(cards, name, {from, 0}, {to, 1}, {theme.spacing / 2, 0}, {-theme.spacing / 2, 0});
  Panel(card.node, theme.panelLight, theme.cornerRadius * 1.5f);
  card.label = Words(Span(card.node, "Label", {0, 1}, {1, 1}, {theme.padding, -88},
                          {-theme.padding, -theme.padding}),
                     "", theme.fontLarge, theme.text, engine::HAlign::Center, true);
  // Hung from the card's top edge: it starts 96 down and is 84 high, so it ends at 180. The price
  // inside is 90 high and centred, reaching 183, which still clears the extra area that starts at
  // 184.
  engine::Node* amount = Place(card.node, "Amount", {0.5f, 1}, {0, -96}, {320, 84}, {0.5f, 1});
  card.price =
      MakePrice(Place(amount, "Price", {0.5f, 0.5f}, {0, 0}, {300, 90}), theme.fontTitle, true);
  card.price->amount->minFontSize = theme.minFontSize;
  // Stretches with the card between fixed margins: the bottom one clears the button and its
  // padding, the top one the amount. Moving either of those means changing these offsets too.
  card.extra = Span(card.node, "Extra", {0, 0}, {1, 1},
                    {theme.padding, kButtonHeight + 2 * theme.padding}, {-theme.padding, -184});
  card.button = Span(card.node, "Button", {0, 0}, {1, 0}, {theme.padding, theme.padding},
                     {-theme.padding, theme.padding + kButtonHeight});
  return card;
}

}  // namespace

void BuildCarSale(engine::Scene& scene, const Shell& shell, Business& business) {
  (void)shell;
  const engine::Theme& theme = Theme();
  Frame frame = MakeFrame(scene, "CarSaleScreen", Shell::kDialogs + 5, {1560, 760});
  auto* screen = frame.canvas->GetNode()->AddComponent<CarSaleScreen>();
  screen->canvas = frame.canvas;
  screen->titleLabel = frame.title;

  // The row stops above the band that holds Close and below the title, whatever height the panel
  // has.
  engine::Node* cards =
      Span(frame.panel, "Cards", {0, 0}, {1, 1}, {theme.padding, kButtonHeight + 2 * theme.padding},
           {-theme.padding, -(kTitleBand + theme.padding)});

  Card plain = MakeCard(cards, "Plain", 0);
  screen->sellLabel = plain.label;
  screen->sell = plain.price;
  screen->sellButton = MakeButton(plain.button, Localization::GetText("CarSale_sellButton"),
                                  theme.buttonNormal, [screen] { screen->SellButtonClicked(); });

  Card video = MakeCard(cards, "Video", 1);
  screen->sellVideoLabel = video.label;
  screen->sellVideo = video.price;
  screen->videoNote =
      Words(video.extra, "", theme.fontSmall, theme.textDim, engine::HAlign::Center);
  engine::Label* videoCaption = nullptr;
  screen->sellVideoButton = MakeButton(
      video.button, Localization::GetText("CarSale_videoButton"), theme.secondary,
      [screen] { screen->SellVideoButtonClicked(); }, &videoCaption);
  videoCaption->color = theme.text;
  // Only the left edge moves, by the icon's width of 72, so the caption keeps to the space beside
  // the icon instead of running under it.
  if (auto* rect = videoCaption->GetNode()->GetComponent<engine::Rect>()) rect->offsetMin.x += 72;
  engine::Node* play =
      Place(video.button, "Icon", {0, 0.5f}, {theme.padding, 0}, {72, 72}, {0, 0.5f});
  auto* playIcon = play->AddComponent<engine::Image>();
  playIcon->picture = ui_icons::Video();
  playIcon->preserveAspect = true;

  Card premium = MakeCard(cards, "Premium", 2);
  screen->sellPremiumLabel = premium.label;
  screen->sellPremium = premium.price;
  // The caption stays empty because the price view added below takes its place in the middle of
  // the button.
  screen->sellPremiumButton = MakeButton(premium.button, "", theme.buttonNormal,
                                         [screen] { screen->SellPremiumButtonClicked(); });
  engine::Node* cost = Place(premium.button, "Cost", {0.5f, 0.5f}, {0, 0}, {180, 80});
  screen->sellPremiumPrice = MakePrice(cost, theme.fontLarge, false);
  screen->sellPremiumPrice->amount->color = theme.textDark;

  engine::Node* close =
      Place(frame.panel, "Close", {0.5f, 0}, {0, theme.padding}, {380, kButtonHeight}, {0.5f, 0});
  engine::Label* closeLabel = nullptr;
  MakeButton(
      close, LocalizationValues::LabelClose(), theme.secondary, [screen] { screen->Hide(); },
      &closeLabel);
  closeLabel->color = theme.text;
  // Back does just what Close does: it hides the dialog and sells nothing.
  engine::BackHandler::Add(frame.canvas, [screen] { screen->Hide(); });
  business.carSaleScreen = screen;
}
