// The map room's layout: the town picture covering the screen with a marker on each place, the
// buttons along the bottom, and the offer dialog.
#include "engine/core/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "rooms/business/BusinessBuild.h"
#include "rooms/business/MapController.h"
#include "rooms/business/MapOfferScreen.h"
#include "rooms/business/MapOfferView.h"
#include "rooms/business/MapScreen.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/SafeArea.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/UiIcons.h"
#include "rooms/workshop/CarRenderer.h"
#include "rules/business/MapPlaces.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;
using namespace business_widgets;

namespace {

// The marker's width and height. The disc's radius and the layout's markerHalf are worked out from
// it.
constexpr float kMarker = 132;
constexpr glm::vec2 kPriceTag{176, 54};
constexpr glm::vec2 kMapButton{300, 112};

// One marker: the ring of remaining time around a disc with the car's mark, the price below.
engine::Node* MakeMarkerTemplate(engine::Node* parent) {
  // Builds the marker that MapScreen keeps as offerViewTemplate. MapOfferView receives the parts
  // that change from offer to offer: the ring, the car mark and the price.
  const engine::Theme& theme = Theme();
  engine::Node* marker = Place(parent, "OfferTemplate", {0.5f, 0.5f}, {0, 0}, {kMarker, kMarker});
  auto* view = marker->AddComponent<MapOfferView>();
  view->positionOffset = 36;
  engine::Node* body = Fill(marker, "Body");
  view->body = body;
  auto* track = Fill(body, "Track")->AddComponent<engine::Image>();
  track->picture = ui_icons::Ring();
  // A dim full ring below the coloured one, so the part of the time already used up still shows as
  // a track.
  track->color = {0.08f, 0.09f, 0.1f, 0.55f};
  auto* ring = Fill(body, "Ring")->AddComponent<engine::Image>();
  ring->picture = ui_icons::Ring();
  ring->color = theme.accent;
  // A radial fill draws the ring as an arc, which lets the view show the remaining time through
  // progressView.
  ring->fill = engine::Image::Fill::Radial;
  view->progressView = ring;
  // A light disc, so the mark reads in any car colour. The whole marker is the button.
  engine::Node* disc = Fill(body, "Disc", 20);
  const engine::Color light{0.97f, 0.96f, 0.92f, 1};
  // The disc is inset by 20 on each side, so it is 132 - 40 = 92 wide, and a corner radius of 46
  // makes it a circle.
  engine::Image* discImage = Panel(disc, light, (kMarker - 40) / 2);
  auto* button = body->AddComponent<engine::Button>();
  // The button sits on the body, so the whole marker takes the press, but only the disc changes
  // colour.
  button->target = discImage;
  button->normalColor = light;
  button->pressedColor = Darker(light, 0.85f);
  auto* car = Fill(disc, "Car", 12)->AddComponent<engine::Image>();
  car->picture = ui_icons::CarSide();
  car->preserveAspect = true;
  view->carView = car;
  // With its pivot at the top centre the tag hangs from the marker's bottom edge, its top 4 units
  // inside the marker.
  engine::Node* tag = Place(body, "Price", {0.5f, 0}, {0, 4}, kPriceTag, {0.5f, 1});
  // Half of the height of 54, so the ends are fully round.
  Panel(tag, theme.panel, kPriceTag.y / 2);
  view->priceLabel =
      Words(Fill(tag, "Amount", 6), "", theme.fontSmall, theme.cash, engine::HAlign::Center, true);
  view->priceLabel->wrap = false;
  return marker;
}

// Builds the map room in layers: the picture with an area for each place, the numbers MapLayout
// needs to keep markers clear of other controls, the marker template, and the buttons. Without
// assets the room still works as a plain coloured field with no places.
void BuildMapScreen(engine::Scene& scene, const Shell& shell, Business& business) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "MapScreen", Business::kMap);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<MapScreen>();
  screen->canvas = canvas;
  screen->screenLabel = shell.screenLabel;

  // The scene may have no platform services; assets and places are then null, and each use below
  // checks for it.
  engine::Assets* assets = scene.Services().platform ? scene.Services().platform->assets : nullptr;
  std::shared_ptr<const MapPlaces> places = assets ? MapPlaces::Find(*assets) : nullptr;
  auto* layout = root->AddComponent<MapLayout>();
  layout->screen = screen;
  engine::Node* pictureNode = Place(root, "Picture", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
  auto* picture = pictureNode->AddComponent<engine::Image>();
  // The picture takes the presses that land beside the markers, so nothing under the map does.
  picture->acceptsInput = true;
  // A plain ground colour for when no picture is found. With a picture it becomes white below, so
  // that the picture keeps its own colours.
  picture->color = {0.86f, 0.9f, 0.8f, 1};
  if (places) {
    // Taken even if the picture itself cannot be found, since the places are measured in its
    // pixels. Both numbers are divisors below, so neither may be 0.
    layout->pictureSize = {static_cast<float>(places->width), static_cast<float>(places->height)};
    if (assets && !places->picture.empty()) {
      picture->picture = assets->FindPicture(places->picture);
      if (picture->picture) picture->color = {1, 1, 1, 1};
    }
    for (const MapPlace& place : places->places) {
      // Picture pixels from the top-left become fractions from the bottom-left.
      const glm::vec2 size = layout->pictureSize;
      // On a 1920 x 1080 picture, a place at x 480, y 270, 192 wide and 108 high runs from (0.25,
      // 0.65) to (0.35, 0.75): 1 - 378 / 1080 is the bottom edge and 1 - 270 / 1080 the top. As
      // fractions the areas follow the picture at any size.
      engine::Node* area = Span(pictureNode, "Place_" + place.id,
                                {place.x / size.x, 1 - (place.y + place.height) / size.y},
                                {(place.x + place.width) / size.x, 1 - place.y / size.y});
      // The areas are stored in the order of places->places, so the same index means the same
      // place in both lists.
      screen->areas.push_back(area->GetComponent<engine::Rect>());
    }
  }
  layout->picture = pictureNode->GetComponent<engine::Rect>();
  layout->insetTop = HudClearance();
  layout->hud = shell.hud;
  // The height of the button row with its margin, plus one spacing, so the bottom inset ends just
  // above the buttons.
  layout->insetBottom = theme.margin + kMapButton.y + theme.spacing;
  layout->insetSides = theme.margin;
  layout->markerHalf = {kMarker / 2, kMarker / 2};
  // Room for the price tag below a marker: 54 + 4 = 58.
  layout->markerBelow = kPriceTag.y + 4;
  screen->offerViewTemplate = MakeMarkerTemplate(root);

  // The ways out, along the bottom of the safe area.
  engine::Node* safe = root->CreateChild("Safe");
  auto* safeArea = safe->AddComponent<SafeArea>();
  safeArea->rect = safe->AddComponent<engine::Rect>();
  engine::Node* bar = Fill(safe, "Bar", theme.margin);
  // The left edge of the next button. Each call moves it on by 300 plus one spacing, so the
  // buttons stand in the order of the calls.
  float x = 0;
  auto button = [&](const std::string& name, const std::string& caption, const engine::Color& color,
                    std::function<void()> click) {
    engine::Node* node = Place(bar, name, {0, 0}, {x, 0}, kMapButton, {0, 0});
    engine::Label* label = nullptr;
    MakeButton(node, caption, color, std::move(click), &label);
    // Dark buttons get the light text colour. Only the red channel is tested, so a new button
    // colour should be checked against this limit of 0.5.
    if (color.r < 0.5f) label->color = theme.text;
    x += kMapButton.x + theme.spacing;
    return node;
  };
  button("WorkshopButton", LocalizationValues::LabelWorkshop(), theme.buttonNormal,
         [screen] { screen->WorkshopClicked(); });
  // Back leaves the map the same way as the workshop button.
  engine::BackHandler::Add(canvas, [screen] { screen->WorkshopClicked(); });
  button("GarageButton", LocalizationValues::LabelGarage(), theme.secondary,
         [screen] { screen->GarageClicked(); });
  // The screen keeps this button's node. It is the last in the row, so switching it off leaves no
  // gap between the others.
  screen->museumButton = button("MuseumButton", LocalizationValues::LabelMuseum(), theme.secondary,
                                [screen] { screen->MuseumClicked(); });
  business.mapScreen = screen;
}

// The offer dialog: the picture on the left, the facts and the estimate on the right.
void BuildOfferScreen(engine::Scene& scene, const Shell& shell, Business& business) {
  // Builds the dialog around MapOfferScreen, with the car picture on the left 56 % and the facts
  // on the rest. The labels start empty for the screen to fill; the captions are translated here.
  const engine::Theme& theme = Theme();
  Frame frame = MakeFrame(scene, "MapOfferScreen", Shell::kDialogs + 5, {1680, 960});
  auto* screen = frame.canvas->GetNode()->AddComponent<MapOfferScreen>();
  screen->canvas = frame.canvas;
  screen->infoScreen = shell.infoScreen;
  screen->notEnoughMoneyScreen = shell.notEnoughMoneyScreen;
  screen->modelLabel = frame.title;
  const float pad = theme.padding;

  // The car, paged through its camera points.
  engine::Node* view =
      Span(frame.panel, "View", {0, 0}, {0.56f, 1}, {pad, pad}, {-pad / 2, -(kTitleBand + pad)});
  Panel(view, {0.33f, 0.36f, 0.41f, 1}, theme.cornerRadius);
  engine::Node* carNode = Fill(view, "Car", 6);
  screen->carView = carNode->AddComponent<engine::Image>();
  screen->carView->preserveAspect = true;
  // The dialog shows the renderer's own texture, so the car renderer has to be built before the
  // map. Without one the view stays an empty panel.
  if (business.carRenderer && business.carRenderer->rendererCamera)
    screen->carView->renderTarget = business.carRenderer->rendererCamera->target;
  // Both arrows share this builder. x is measured from the anchored edge, so the right arrow needs
  // a negative value to move inwards.
  auto arrow = [&](const std::string& name, glm::vec2 anchor, glm::vec2 pivot, float x,
                   std::shared_ptr<const engine::Picture> icon, std::function<void()> click) {
    engine::Node* node = Place(view, name, anchor, {x, 0}, {112, 112}, pivot);
    engine::Button* b = MakeButton(node, "", theme.panel, std::move(click));
    // MakeButton must have run first, as the image found here comes from it. A radius of 56 on a
    // 112 square makes a circle.
    node->GetComponent<engine::Image>()->cornerRadius = 56;
    // The panel colour at 35 % opacity, so an arrow that cannot be used fades but keeps its place.
    b->disabledColor = {theme.panel.r, theme.panel.g, theme.panel.b, 0.35f};
    Fill(node, "Icon", 26)->AddComponent<engine::Image>()->picture = std::move(icon);
    return b;
  };
  screen->prevButton = arrow("Prev", {0, 0.5f}, {0, 0.5f}, theme.spacing, ui_icons::ArrowLeft(),
                             [screen] { screen->PrevClicked(); });
  screen->nextButton = arrow("Next", {1, 0.5f}, {1, 0.5f}, -theme.spacing, ui_icons::ArrowRight(),
                             [screen] { screen->NextClicked(); });
  engine::Node* point = Place(view, "Point", {0.5f, 0}, {0, theme.spacing}, {150, 52}, {0.5f, 0});
  Panel(point, {0.1f, 0.11f, 0.13f, 0.7f}, 26);
  screen->pointLabel = Words(Fill(point, "Text", 4), "", theme.fontSmall, theme.text);

  // The facts, the estimate, and the two buttons.
  engine::Node* info =
      Span(frame.panel, "Info", {0.56f, 0}, {1, 1}, {pad / 2, pad}, {-pad, -(kTitleBand + pad)});
  // The rows end one spacing above the two buttons, which are 112 high.
  engine::Node* rows = Span(info, "Rows", {0, 0}, {1, 1}, {0, 112 + theme.spacing}, {0, 0});
  // Takes fractions from the top, as the rows are read, and turns them round for Span, which
  // counts from the bottom: the price row at 0.3 to 0.42 becomes 0.58 to 0.7.
  auto row = [&](const std::string& name, float top, float bottom) {
    return Span(rows, name, {0, 1 - bottom}, {1, 1 - top});
  };
  auto fact = [&](const std::string& name, float top, float bottom, const std::string& key) {
    engine::Node* node = row(name, top, bottom);
    Words(Span(node, "Key", {0, 0}, {0.45f, 1}), Localization::GetText(key), theme.fontNormal,
          theme.textDim, engine::HAlign::Left);
    return Span(node, "Value", {0.45f, 0}, {1, 1});
  };
  screen->mileageLabel = Words(fact("Mileage", 0.0f, 0.1f, "MapOffer_mileage"), "",
                               theme.fontNormal, theme.text, engine::HAlign::Right, true);
  screen->conditionLabel = Words(fact("Condition", 0.1f, 0.2f, "MapOffer_condition"), "",
                                 theme.fontNormal, theme.text, engine::HAlign::Right, true);
  engine::Node* colour = fact("Colour", 0.2f, 0.3f, "MapOffer_colour");
  engine::Node* swatch = Place(colour, "Swatch", {1, 0.5f}, {0, 0}, {120, 44}, {1, 0.5f});
  screen->colorView = Panel(swatch, {1, 1, 1, 1}, 10);
  // This row is 0.12 high where the others are 0.1, to hold the larger price.
  engine::Node* priceValue = fact("Price", 0.3f, 0.42f, "MapOffer_price");
  screen->price = MakePrice(Place(priceValue, "Amount", {1, 0.5f}, {0, 0}, {300, 80}, {1, 0.5f}),
                            theme.fontTitle, true);
  screen->price->amount->minFontSize = theme.minFontSize;

  // The card ends at 0.56 and the price row begins at 0.58, which leaves a narrow gap between
  // them.
  engine::Node* estimate = Span(rows, "Estimate", {0, 0}, {1, 0.56f});
  screen->estimate = estimate;
  Panel(estimate, theme.panelLight, theme.cornerRadius);
  engine::Node* inner = Fill(estimate, "Inner", theme.spacing);
  // Uses the same fractions from the top as row(), but within the card. The profit line starts at
  // 0.76, not at 0.74 where the days end, to stand a little apart.
  auto line = [&](const std::string& name, float top, float bottom, const engine::Color& color,
                  float size) {
    return Words(Span(inner, name, {0, 1 - bottom}, {1, 1 - top}), "", size, color,
                 engine::HAlign::Left);
  };
  engine::Label* head = line("Head", 0.0f, 0.2f, theme.textDim, theme.fontNormal);
  head->SetText(Localization::GetText("MapOffer_estimate"));
  screen->missingLabel = line("Missing", 0.2f, 0.38f, theme.text, theme.fontNormal);
  screen->brokenLabel = line("Broken", 0.38f, 0.56f, theme.text, theme.fontNormal);
  screen->daysLabel = line("Days", 0.56f, 0.74f, theme.text, theme.fontNormal);
  screen->profitLabel = line("Profit", 0.76f, 1.0f, theme.accent, theme.fontLarge);
  screen->profitLabel->bold = true;
  // The badge sits at the right end of the title band, where it is seen first; the title
  // keeps clear of it on both sides, so it stays centred.
  engine::Node* band = frame.panel->Find("TitleBand");
  // The band is found by its node name, so that name has to stay the one TitleBand gives it.
  engine::Node* badge = Place(band, "GoodDeal", {1, 0.5f}, {-pad, 0}, {260, 64}, {1, 0.5f});
  Panel(badge, theme.success, 32);
  auto* titleRect = frame.title->GetNode()->GetComponent<engine::Rect>();
  // The title already starts one padding in. Adding 260 + pad puts its right end one padding clear
  // of the badge, and taking the same off the left keeps it centred.
  titleRect->offsetMin.x += 260 + pad;
  titleRect->offsetMax.x -= 260 + pad;
  Words(Fill(badge, "Text", 6), Localization::GetText("MapOffer_goodDeal"), theme.fontSmall,
        theme.textDark, engine::HAlign::Center, true);
  // Kept by the screen as a node, so the badge can be switched on and off as one piece.
  screen->goodDealBadge = badge;

  // Buy and Close each take half the width and give up half a spacing, so one spacing lies between
  // them. The y anchors are both 0, which makes 112 the height.
  engine::Node* buy = Span(info, "Buy", {0, 0}, {0.5f, 0}, {0, 0}, {-theme.spacing / 2, 112});
  MakeButton(buy, Localization::GetText("MapOffer_buy"), theme.buttonNormal,
             [screen] { screen->YesClicked(); });
  engine::Node* close = Span(info, "Close", {0.5f, 0}, {1, 0}, {theme.spacing / 2, 0}, {0, 112});
  engine::Label* closeLabel = nullptr;
  MakeButton(
      close, LocalizationValues::LabelClose(), theme.secondary, [screen] { screen->Hide(); },
      &closeLabel);
  closeLabel->color = theme.text;
  // Closing by back or by the button only hides the dialog; buying goes through YesClicked alone.
  engine::BackHandler::Add(frame.canvas, [screen] { screen->Hide(); });
  business.mapOfferScreen = screen;
}

}  // namespace

// Both screens are built first, because the controller takes them from `business`. The caller must
// already have put the car renderer there, as the offer dialog and the controller use it.
void BuildMap(engine::Scene& scene, const Shell& shell, Business& business) {
  BuildMapScreen(scene, shell, business);
  BuildOfferScreen(scene, shell, business);
  auto* controller = scene.CreateNode("MapController")->AddComponent<MapController>();
  engine::Assets* assets = scene.Services().platform ? scene.Services().platform->assets : nullptr;
  // Without assets the controller keeps the config it was created with.
  if (assets) controller->config = MapConfig::Load(*assets);
  controller->mapScreen = business.mapScreen;
  controller->mapOfferScreen = business.mapOfferScreen;
  controller->infoScreen = shell.infoScreen;
  controller->carRenderer = business.carRenderer;
  business.mapController = controller;
}
