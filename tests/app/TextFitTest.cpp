// Every text of every shipped language fits its place on every screen of the main scene, at
// 16:9, 19.5:9, a phone held sideways (844 x 390 dp in its safe area) and 4:3 with the
// interface's density rule, measured with the real font: no text
// overflows its box, cuts a word in two or is drawn below 12 dp (the text rule of
// ScreenRules.h, which the size test holds the screens to as well). A failure names the
// language, the screen, the key and the element.
//
// What is checked:
// - every canvas of the scene, each shown as built, and the states listed in kStates (pages,
//   tabs: one line each);
// - every dialog of the scene (each InfoScreen and ConfirmScreen, found by type) with every
//   text that can go into its title, its text and its buttons, placeholders filled with the
//   longest the game passes (a car or part name, a repair time, a language, a file);
// - the HUD with every weekday, a long day number, the largest balances and a two-digit level;
//   the room title with every room's name; the save-error screen for every fault; the turn
//   message in portrait.
//
// How a new screen joins: a screen the main scene builds is checked as built with no change
// here (its canvas is found in the scene), and a new dialog class that derives from InfoScreen
// or ConfirmScreen gets every dialog text. A screen whose texts appear only in some state (a
// tab, a filled list, a card) adds one line to kStates that puts it in that state; a key whose
// placeholder takes a name rather than a number is added to kNamed in Filled().
#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "ScreenRules.h"
#include "app/SaveErrorScreen.h"
#include "engine/core/TextFormat.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/TrueTypeMetrics.h"
#include "rooms/garage/GarageController.h"
#include "rooms/museum/MuseumController.h"
#include "rooms/museum/MuseumScreen.h"
#include "rooms/ui/ConfirmScreen.h"
#include "rooms/ui/DayView.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/LevelView.h"
#include "rooms/ui/MoneyView.h"
#include "rooms/ui/MoneyViewPlayer.h"
#include "rooms/ui/PhotoMode.h"
#include "rooms/ui/ScreenLabel.h"
#include "rooms/ui/SettingsScreen.h"
#include "rooms/warehouse/WarehouseController.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarPart.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Garage.h"
#include "rules/text/DurationText.h"
#include "rules/text/LocalizationData.h"
#include "support/LocalizationTestSupport.h"

namespace {

struct ScreenCase {
  const char* name;
  glm::vec2 size;
  float pixelsPerDp;
  // The safe area's insets in dp at the sides and at the bottom.
  float insetSides = 0, insetBottom = 0;
};

// Phones at the density of their class and a tablet: 16:9 (1536 x 864 design units), the
// narrowest canvas the layouts are made for (a small 16:9 phone, 1440 x 810), 19.5:9
// (1872 x 864), a notched phone held sideways in its browser (844 x 390 dp, 1688 x 780, in the
// safe area the browser gives) and 4:3 (1920 x 1440).
const ScreenCase kScreens[] = {
    {"Phone16x9", {1920, 1080}, 2.5f},        {"SmallPhone16x9", {1280, 720}, 2.0f},
    {"Phone19x9", {2340, 1080}, 2.5f},        {"Phone844x390", {2532, 1170}, 3.0f, 44, 21},
    {"Tablet4x3", {1024, 768}, 132.0f / 160},
};

struct Case {
  LanguageId language;
  ScreenCase screen;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << LanguageName(c.language) << " " << c.screen.name;
}

std::vector<Case> Cases() {
  engine::Assets assets(std::string(SPANNER_SOURCE_DIR) + "/assets");
  std::vector<Case> cases;
  for (LanguageId language : ShippedLanguages(assets))
    for (const ScreenCase& screen : kScreens)
      cases.push_back({language, screen});
  return cases;
}

// The interface font's metrics, read once.
const engine::FontMetrics& Font() {
  static engine::TrueTypeMetrics metrics;
  static const bool loaded = metrics.Load(std::string(SPANNER_SOURCE_DIR) + "/assets");
  EXPECT_TRUE(loaded) << "the interface font could not be read";
  return metrics;
}

bool Matches(const std::string& key, const char* pattern) {
  return std::regex_match(key, std::regex(pattern));
}

// Where a text goes, by its key. Whatever is not a title, a button, a room's name or a weekday
// is a dialog's text: the place for sentences, and the strictest test of a name too.
enum class Place { Title, Text, Button, RoomName, Weekday, Skip, Name, PriceCaption };

Place PlaceOf(const std::string& key) {
  if (key == "Language") return Place::Skip;
  if (Matches(key, "RepairCard_.*")) return Place::PriceCaption;
  if (Matches(key, "Label_(map|workshop|warehouse|garage|paintshop|catalogue|museum|tuning|store)"))
    return Place::RoomName;
  if (Matches(key,
              "Label_(yes|no|ok|great|start|close|cancel|reject|next|wait)|"
              "CarSale_(normal|video|premium|sellButton|videoButton)|"
              "CarInfo_(toGarage|toWorkshop|sell)|MapOffer_buy"))
    return Place::Button;
  if (Matches(key, ".*_title|Label_error")) return Place::Title;
  if (Matches(key, "ProgressDay_[0-6]")) return Place::Weekday;
  if (Matches(key, "Label_day|Label_exp|ProgressDay_(hours|minutes)")) return Place::Skip;  // HUD
  return Place::Text;
}

class TextFit : public test::MainSceneFixture, public ::testing::WithParamInterface<Case> {
 public:
  TextFit() : test::MainSceneFixture(GetParam().screen.size) {}

 protected:
  void SetUp() override {
    // A new game on a device set to the language: the game picks it by itself.
    device.language = LanguageName(GetParam().language);
    const ScreenCase& screen = GetParam().screen;
    const float dp = std::max(1.0f, screen.pixelsPerDp);
    safeArea = engine::Box2{{screen.insetSides * dp, screen.insetBottom * dp},
                            {screen.size.x - screen.insetSides * dp, screen.size.y}};
    ui.SetPixelsPerDp(GetParam().screen.pixelsPerDp);
    ui.SetFontMetrics(&Font());
    Build();
    ASSERT_EQ(Localization::Language(), GetParam().language)
        << "a new game on a device in " << device.language << " is not in that language";
    auto text = assets.FindText("Localization/" + device.language);
    ASSERT_NE(text, nullptr);
    auto data = LocalizationData::Parse(*text, device.language);
    ASSERT_TRUE(data);
    for (const auto& item : data->items) {
      items_.emplace_back(item.key, item.value);
      byText_.emplace(item.value, item.key);
    }
    longestName_ = LongestName();
  }

  const char* Language() const { return LanguageName(GetParam().language).data(); }

  // The key whose text a label shows, for the failure message.
  std::string KeyOf(const std::string& text) const {
    auto it = byText_.find(text);
    return it == byText_.end() ? "(composed text)" : "\"" + it->second + "\"";
  }

  // Checks one label as it is laid out now; `key` names its text ("" to look it up).
  // The smallest a text may be drawn: 12 dp, or where the screen is too small for the scale to
  // reach the 12 dp rule (past the smallest canvas the layouts are made for, UiSystem.h), the
  // theme's smallest size, the least the interface promises there.
  float MinPixels() const {
    return std::min(ui.MinTextPixels(), ui.theme.minFontSize * ui.Scale());
  }

  void CheckLabel(const std::string& screen, const engine::Label& label, std::string key = {}) {
    if (!label.text.empty() && label.IsActiveAndEnabled()) ++checked_;
    const std::string problem = test::TextProblem(ui, label, MinPixels());
    if (problem.empty()) return;
    if (key.empty()) key = KeyOf(label.text);
    ADD_FAILURE() << Language() << ", " << screen << ": " << key << " (\"" << label.text
                  << "\") in " << test::NodePath(label.GetNode()) << " " << problem;
  }

  // Every visible label of a canvas, as it is now.
  void CheckCanvas(const std::string& screen, engine::Canvas* canvas) {
    ui.Layout();
    std::vector<engine::Node*> nodes;
    test::VisibleNodes(canvas->GetNode(), nodes);
    for (engine::Node* node : nodes)
      if (const auto* label = node->GetComponent<engine::Label>()) CheckLabel(screen, *label);
  }

  // Each text of a place in one label, placeholders filled; the label is left empty. A label
  // of the same box and look as one already checked for the place is passed over.
  void CheckPlace(const std::string& screen, engine::Label* label, Place place) {
    if (label == nullptr) return;
    ui.Layout();
    const glm::vec2 box = label->GetRect()->CanvasBox().Size();
    const std::string look = std::to_string(static_cast<int>(place)) + " " + std::to_string(box.x) +
                             " " + std::to_string(box.y) + " " + std::to_string(label->fontSize) +
                             " " + std::to_string(label->minFontSize) + (label->bold ? " b" : "") +
                             (label->wrap ? " w" : "") + (label->shrinkToFit ? " s" : "");
    if (!checkedLooks_.insert(look).second) return;
    for (const auto& [key, value] : items_)
      if (place == Place::Name ? names_.count(key) > 0 : PlaceOf(key) == place) {
        label->SetText(Filled(key, value));
        CheckLabel(screen, *label, "\"" + key + "\"");
      }
    label->SetText("");
  }

  // A text with its placeholders filled with the longest the game passes there.
  std::string Filled(const std::string& key, const std::string& value) const {
    std::vector<int> indices;
    if (!LocalizationData::Placeholders(value, indices) || indices.empty()) return value;
    static const char* kNamed =
        "CarUnlocked_descr|MuseumCarUnlock_descr|CarTemplate_descr|CarUnlockCondition_count|"
        "CarPartPurchase_descr|CarPartRepair_descr|CarPartRecycle_descr|CarToolApply_descr|"
        "StoreItemPurchase_descr|StoreItemDescr_engineKit|WorkshopBolts_.*|WorkshopParts_.*";
    std::string name = "999";
    if (Matches(key, kNamed)) name = longestName_;
    if (key == "SettingsLanguageChange_descr") name = "English";
    if (key == "SaveDamaged_descr") name = "save.db.corrupt-10";
    if (Matches(key, "SaveOpen_.*")) name = "/home/player/.local/share/SpannerStreet/save.db";
    const std::string second = key == "CarPartRepair_descr" ? DurationText(23 * 60 + 59) : "99";
    return engine::FormatText(value, {name, second, "99"});
  }

  // The longest car, variant, part or tool name in the language.
  std::string LongestName() {
    std::vector<std::string> keys;
    for (const std::string& path : assets.ListFolder("Cars")) {
      const std::string id = path.substr(path.find('/') + 1);
      keys.push_back(id);
      if (auto config = CarConfig::Find(assets, id))
        for (const CarPart* part : config->carModel.Parts())
          keys.push_back(part->id);
    }
    for (const std::string& path : assets.ListFolder("CarTemplates"))
      keys.push_back(path.substr(path.find('/') + 1));
    std::string longest;
    for (const auto& [key, value] : items_) {
      const bool tool = key.rfind("StoreItemTitle_", 0) == 0;
      if (!tool && std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
      names_.insert(key);
      if (Font().TextWidth(value, 1) > Font().TextWidth(longest, 1)) longest = value;
    }
    return longest;
  }

  std::vector<std::pair<std::string, std::string>> items_;  // the language file, in order
  std::map<std::string, std::string> byText_;
  std::string longestName_;
  std::set<std::string> names_;  // the keys of car, variant, part and tool names
  std::set<std::string> checkedLooks_;
  int checked_ = 0;  // labels with a text that were checked
};

// States of screens that the screens' own build does not show: one line each.
struct State {
  const char* name;
  const char* canvas;
  std::function<void(TextFit&)> show;
};

// The warehouse browser on a model's page with every part of the model stored, and a part it
// no longer has (the scrap item).
void StoreEveryPart(TextFit& t, const std::string& carId) {
  Warehouse& warehouse = GameData::warehouse();
  for (const Warehouse::Data::CarPartsPtr& stored : warehouse.GetParts())
    if (stored) warehouse.RemoveParts(stored->carId);
  for (const CarPart* part : CarConfig::Find(t.assets, carId)->carModel.Parts())
    warehouse.AddPart(carId, std::make_shared<CarPartData>(part->id, 0.5f));
  warehouse.AddPart(carId, std::make_shared<CarPartData>("noSuchPart", 1.0f));
  t.Find<WarehouseController>("Warehouse")->Show();
}

// The garage opened on `lot` (counted from 0) with a parked car on the first lot and a record
// of a model that is gone on the second.
void OpenGarage(TextFit& t, int lot) {
  Garage& garage = GameData::garage();
  if (garage.Cars() == 0) {
    garage.AddCar(CarTemplates::GetItem("brambleWorkhorse")->CreateCarData());
    auto gone = std::make_shared<CarData>();
    gone->id = "gone";
    garage.AddCar(gone);
  }
  auto* controller = t.Find<GarageController>("Garage");
  controller->Show();
  for (int i = 0; i < lot; ++i)
    controller->NextCar();
}

// The museum on a model's variant, at an experience level.
void OpenMuseum(TextFit& t, int model, int variant, int level) {
  GameData::experience().data->level = level;
  auto* museum = t.Find<MuseumController>("Museum");
  museum->Show();
  for (int i = 0; i < model; ++i)
    museum->NextCar();
  for (int i = 0; i < variant; ++i)
    museum->NextCarMod();
}

const State kStates[] = {
    {"settings, language page", "SettingsScreen",
     [](TextFit& t) { t.Find<SettingsScreen>("SettingsScreen")->ChangeMenuItem(1); }},
    {"settings, links page", "SettingsScreen",
     [](TextFit& t) { t.Find<SettingsScreen>("SettingsScreen")->ChangeMenuItem(2); }},
    {"settings, graphics page", "SettingsScreen",
     [](TextFit& t) {
       t.Find<SettingsScreen>("SettingsScreen")->ChangeMenuItem(SettingsScreen::kGraphicsPage);
     }},
    {"settings, hints page", "SettingsScreen",
     [](TextFit& t) {
       t.Find<SettingsScreen>("SettingsScreen")->ChangeMenuItem(SettingsScreen::kHintsPage);
     }},
    {"warehouse, every minnow part", "WarehouseScreen",
     [](TextFit& t) { StoreEveryPart(t, "minnow"); }},
    {"warehouse, every larkspur part", "WarehouseScreen",
     [](TextFit& t) { StoreEveryPart(t, "larkspur"); }},
    {"warehouse, every bramble part", "WarehouseScreen",
     [](TextFit& t) { StoreEveryPart(t, "bramble"); }},
    {"garage, a parked car", "GarageScreen", [](TextFit& t) { OpenGarage(t, 0); }},
    {"garage, a car whose model is gone", "GarageScreen", [](TextFit& t) { OpenGarage(t, 1); }},
    {"garage, an empty lot", "GarageScreen", [](TextFit& t) { OpenGarage(t, 2); }},
    {"museum, an owned variant", "MuseumScreen", [](TextFit& t) { OpenMuseum(t, 0, 0, 0); }},
    {"museum, a variant ready to unlock", "MuseumScreen",
     [](TextFit& t) {
       OpenMuseum(t, 0, 1, 4);
       GameData::experience().data->repairedCars = {{"minnow", 2}};
       t.Find<MuseumScreen>("MuseumScreen")->UpdateViews();
     }},
    {"museum, locked below its level, for premium", "MuseumScreen",
     [](TextFit& t) { OpenMuseum(t, 0, 2, 0); }},
    {"museum, locked for its cars, for premium", "MuseumScreen",
     [](TextFit& t) { OpenMuseum(t, 0, 2, 9); }},
    {"garage photo mode with a saved photo", "GaragePhotoMode",
     [](TextFit& t) {
       t.Find<PhotoMode>("GaragePhotoMode")
           ->ShowMessage(engine::FormatText(Localization::GetText("Photo_saved"),
                                            {"Photos/photo_10000.png"}));
     }},
    {"garage photo mode, no photo", "GaragePhotoMode",
     [](TextFit& t) {
       t.Find<PhotoMode>("GaragePhotoMode")->ShowMessage(Localization::GetText("Photo_failed"));
     }},
};

TEST_P(TextFit, EveryScreenAsBuiltInEachStateAndTheHudWithItsLongestTexts) {
  int canvases = 0;
  for (engine::Component* c : Current().Registered<engine::Canvas>()) {
    auto* canvas = static_cast<engine::Canvas*>(c);
    const bool shown = canvas->Visible();
    canvas->Show();
    CheckCanvas(canvas->GetNode()->Name(), canvas);
    if (!shown) canvas->Hide();
    ++canvases;
  }
  EXPECT_GE(canvases, 10) << "the walk missed the shell's screens";
  for (const State& state : kStates) {
    auto* canvas = Find<engine::Canvas>(state.canvas);
    ASSERT_NE(canvas, nullptr) << state.name;
    canvas->Show();
    state.show(*this);
    CheckCanvas(state.name, canvas);
    canvas->Hide();
  }

  // The HUD with its longest texts, and the room title with every room's name.
  Tap("TitleCanvas", "Menu/StartButton");
  auto* hud = Find<engine::Canvas>("Hud");
  ASSERT_TRUE(hud->Visible());
  auto* day = Current().FindComponent<DayView>();
  ASSERT_NE(day, nullptr);
  for (int weekday = 0; weekday < 7; ++weekday) {
    day->ShowDay(997 + weekday);  // day 998 onwards: three digits
    CheckCanvas("HUD on day " + std::to_string(998 + weekday), hud);
  }
  // The largest cash there can be, premium in the millions (it comes in tens), level 99.
  auto* money = Current().FindComponent<MoneyViewPlayer>();
  ASSERT_NE(money, nullptr);
  money->cash->ChangeMoney(2147483647);
  money->premium->ChangeMoney(9999999);
  Current().FindComponent<LevelView>()->ShowLevel(98, 0.5f);
  CheckCanvas("HUD with the largest balances", hud);

  auto* title = Current().FindComponent<ScreenLabel>();
  ASSERT_NE(title, nullptr);
  for (const auto& [key, value] : items_)
    if (PlaceOf(key) == Place::RoomName) {
      title->Show(value);
      ui.Layout();
      CheckLabel("room title", *title->label, "\"" + key + "\"");
    }
  EXPECT_GE(checked_, 30) << "too few texts were checked";
}

TEST_P(TextFit, EveryDialogWithEveryTextItCanShow) {
  auto infos = Current().FindComponents<InfoScreen>(true);
  auto confirms = Current().FindComponents<ConfirmScreen>(true);
  ASSERT_GE(infos.size() + confirms.size(), 5u);
  for (InfoScreen* info : infos) {
    const std::string name = info->GetNode()->Name();
    info->Show("", "", "", {});
    CheckPlace(name + " title", info->titleLabel, Place::Title);
    CheckPlace(name + " text", info->descrLabel, Place::Text);
    CheckPlace(name + " button", info->okLabel, Place::Button);
    info->OkButtonClicked();
  }
  for (ConfirmScreen* confirm : confirms) {
    const std::string name = confirm->GetNode()->Name();
    confirm->Show("", "", "", "", {});
    CheckPlace(name + " title", confirm->titleLabel, Place::Title);
    CheckPlace(name + " text", confirm->descrLabel, Place::Text);
    CheckPlace(name + " yes", confirm->yesLabel, Place::Button);
    CheckPlace(name + " no", confirm->noLabel, Place::Button);
    confirm->Hide();
  }
  EXPECT_GE(checked_, 200) << "too few texts were checked";
}

TEST_P(TextFit, TheSaveErrorScreenForEveryFaultAndTheTurnMessageInPortrait) {
  // Held upright, a phone or a tablet shows only the message to turn it.
  ui.SetScreen({GetParam().screen.size.y, GetParam().screen.size.x});
  Frames(2);
  auto* turn = Find<engine::Canvas>("TurnDeviceScreen");
  ASSERT_TRUE(turn->Visible());
  CheckCanvas("turn message", turn);
  ui.SetScreen(GetParam().screen.size);

  constexpr int kSaveErrorScene = 2;
  for (engine::SaveFault fault :
       {engine::SaveFault::InUse, engine::SaveFault::Locked, engine::SaveFault::ReadOnly,
        engine::SaveFault::DiskFull, engine::SaveFault::Failed}) {
    loop->Scenes().Register(kSaveErrorScene, "SaveError", [fault](engine::Scene& scene) {
      SaveErrorScreen::Build(scene, fault, "/home/player/.local/share/SpannerStreet/save.db");
    });
    loop->Scenes().LoadNow(kSaveErrorScene);
    Frames(1);
    CheckCanvas(std::string("save error ") + engine::SaveFaultName(fault),
                Find<engine::Canvas>("SaveErrorCanvas"));
  }
}

// The busiest screen: the repair view with part cards, every part, car and tool name in a
// card's title and both price captions under it.
TEST_P(TextFit, TheRepairScreenWithEveryNameOnItsCards) {
  // The save of a game with a worn car in the workshop and one part of each group off it.
  TearDown();
  GameData::Init(platform);
  CarTemplatePtr carTemplate = CarTemplates::GetItem("brambleFactory");
  ASSERT_TRUE(carTemplate);
  CarDataPtr car = carTemplate->CreateCarData();
  for (const CarPartDataPtr& part : car->parts)
    part->SetDamage(0.5f);
  GameData::TryPurchaseCar(car, Money::Cash(0));
  for (const char* id : {"mirrorL", "wheelFL", "battery"})
    for (const CarPartDataPtr& part : car->parts)
      if (part->id == id) {
        GameData::DetachPart(part);
        break;
      }
  GameData::Reset();
  Build();

  Tap("TitleCanvas", "Menu/StartButton");
  Frames(60);
  Tap("WorkshopScreen", "RepairButton");
  Frames(90);
  auto* repair = Find<engine::Canvas>("RepairScreen");
  ASSERT_TRUE(repair && repair->Visible());
  for (engine::Canvas* canvas : ui.SortedCanvases())
    CheckCanvas(std::string("repair view, ") + canvas->GetNode()->Name(), canvas);
  engine::Node* card = repair->GetNode()->Find("Safe/CardPanel/PartsList/Cards/PartCard0");
  ASSERT_TRUE(card && card->ActiveInHierarchy()) << "no part card is shown";
  CheckPlace("part card title", card->Find("CardTitle")->GetComponent<engine::Label>(),
             Place::Name);
  CheckPlace("part card price", card->Find("PriceCaption")->GetComponent<engine::Label>(),
             Place::PriceCaption);
}

// The shop's screens filled: the catalogue's entries, the store's tools, the diagnosis's offer
// and its list with every part name, both tuning modes with their longest states.
TEST_P(TextFit, TheShopScreensFilledWithTheirLongestTexts) {
  TearDown();
  GameData::Init(platform);
  CarDataPtr car = CarTemplates::GetItem("brambleFactory")->CreateCarData();
  for (const CarPartDataPtr& part : car->parts)
    part->SetDamage(0.45f);
  GameData::TryPurchaseCar(car, Money::Cash(0));
  for (int i = 0; i < 3; ++i)
    GameData::Levelup(Money::Cash(0), Money::Premium(0));
  GameData::UnlockCarTemplate("brambleTrail");
  GameData::Reset();
  Build();
  Tap("TitleCanvas", "Menu/StartButton");
  Frames(60);
  auto fill = [&](const std::string& screen, const char* canvasName) {
    auto* canvas = Find<engine::Canvas>(canvasName);
    ASSERT_TRUE(canvas && canvas->Visible()) << screen;
    CheckCanvas(screen, canvas);
  };
  auto label = [&](const char* canvasName, const std::string& path) {
    engine::Node* node = Current().FindNode(canvasName)->Find(path);
    return node ? node->GetComponent<engine::Label>() : nullptr;
  };

  Tap("WorkshopScreen", "StoreButton");
  Frames(5);
  fill("tool store", "StoreScreen");
  engine::Label* toolTitle =
      label("StoreScreen", "StorePanel/Tools/Content/StoreItem0/StoreTitle0");
  for (const auto& [key, value] : items_)
    if (key.rfind("StoreItemTitle_", 0) == 0) {
      toolTitle->SetText(value);
      ui.Layout();
      CheckLabel("store title", *toolTitle, key);
    }
  Tap("StoreScreen", "StorePanel/CloseButton");

  Tap("WorkshopScreen", "DiagnosisButton");
  fill("diagnosis offer", "CarConditionScreen");
  engine::Label* why = label("CarConditionScreen", "DiagnosisPanel/Offer/Reason");
  for (const char* key : {"Diagnosis_notReady", "Diagnosis_videosOff"}) {
    why->SetText(Localization::GetText(key));
    ui.Layout();
    CheckLabel("diagnosis offer", *why, key);
  }
  Tap("CarConditionScreen", "DiagnosisPanel/CloseButton");
  GameData::DiagnoseCar();
  Tap("WorkshopScreen", "DiagnosisButton");
  for (int group = 0; group < 3; ++group) {
    Tap("CarConditionScreen", "DiagnosisPanel/GroupTab" + std::to_string(group));
    fill("diagnosis list " + std::to_string(group), "CarConditionScreen");
  }
  CheckPlace(
      "diagnosis line",
      label("CarConditionScreen", "DiagnosisPanel/Diagnosis/Parts/Content/DiagnosisPart0/Title"),
      Place::Name);
  Tap("CarConditionScreen", "DiagnosisPanel/CloseButton");

  Tap("WorkshopScreen", "TuningButton");
  fill("tuning, suspension", "TuningScreen");
  Tap("TuningScreen", "TuningPanel/VersionTab");
  fill("tuning, version", "TuningScreen");
  Tap("TuningScreen", "TuningPanel/VersionMode/Variant/NextTemplate");
  fill("tuning, another version", "TuningScreen");
  // Every state the status can show, the lacking parts the longest list there is: all the
  // variant's parts that its factory sister lacks.
  engine::Label* status = label("TuningScreen", "TuningPanel/VersionMode/Status/Content/Text");
  std::string lacking;
  const CarTemplatePtr factory = CarTemplates::GetItem("brambleFactory");
  for (const std::string& id : CarTemplates::GetItem("brambleTrail")->parts)
    if (std::find(factory->parts.begin(), factory->parts.end(), id) == factory->parts.end())
      lacking += (lacking.empty() ? "" : ", ") + Localization::GetText(id);
  for (const std::string& text :
       {Localization::GetText("Tuning_onlyOne"), Localization::GetText("Tuning_versionCurrent"),
        Localization::GetText("Tuning_versionReady"),
        Localization::GetText("CarTemplate_notRepaired"),
        engine::FormatText(Localization::GetText("Tuning_versionLacking"), {lacking})}) {
    status->SetText(text);
    ui.Layout();
    CheckLabel("tuning status", *status);
  }

  Tap("TuningScreen", "TuningPanel/CloseButton");

  Tap("WorkshopScreen", "RepairButton");
  Frames(60);
  Tap("RepairScreen", "CatalogueButton");
  Frames(10);
  for (int group = 0; group < 3; ++group) {
    Tap("CatalogueScreen", "CataloguePanel/GroupTab" + std::to_string(group));
    fill("catalogue " + std::to_string(group), "CatalogueScreen");
  }
  CheckPlace("catalogue entry",
             label("CatalogueScreen", "CataloguePanel/Parts/Content/CatalogueItem0/Title"),
             Place::Name);
}

// The order dialogs and the guide with every text of theirs: each story mission's words and
// each client's request in its dialog, each job result, and every hint of the guide in its
// message panel, its pointer's bubble and the settings' hints page.
TEST_P(TextFit, TheOrderDialogsAndTheGuideWithEveryTextTheyShow) {
  struct Spot {
    const char* canvas;
    const char* label;
    const char* keys;  // the keys whose texts go there
  };
  const Spot places[] = {
      {"MissionInfoScreen", "Panel/Words/Text", "Mission[0-9]{3}_(start|finish)"},
      {"MissionInfoScreen", "Panel/TitleBand/Title", "Mission(New|About|Complete)_title"},
      {"MissionInfoScreen", "Panel/Difficulty/Value", "MissionDifficulty_.*"},
      {"MissionInfoScreen", "Panel/Yes/Caption", "Label_(start|ok|great)"},
      {"MissionInfoScreen", "Panel/No/Caption", "Label_(close|reject)"},
      {"JobInfoScreen", "Panel/Words/Text", "MissionCustom_[0-9]+"},
      {"JobInfoScreen", "Panel/Left/Caption", "Label_(close|reject)"},
      {"JobInfoScreen", "Panel/Right/Caption", "Label_(start|ok)"},
      {"JobResultScreen", "Panel/Descr", "MissionCustomDescr_[0-9]"},
      {"TutorialScreen", "Panel/TitleBand/Title", "Tutorial_.*_title"},
      {"TutorialScreen", "Panel/Descr", "Tutorial_.*_descr"},
      {"TutorialPointerScreen", "Bubble/Head", "Tutorial_.*_title"},
      {"TutorialPointerScreen", "Bubble/Descr", "Tutorial_.*_descr"},
  };
  for (const Spot& place : places) {
    SCOPED_TRACE(std::string(place.canvas) + " " + place.label);
    auto* canvas = Find<engine::Canvas>(place.canvas);
    ASSERT_NE(canvas, nullptr);
    engine::Node* node = canvas->GetNode()->Find(place.label);
    ASSERT_NE(node, nullptr);
    auto* label = node->GetComponent<engine::Label>();
    ASSERT_NE(label, nullptr);
    canvas->Show();
    // Where the pointer's bubble stands does not change its size.
    node->SetActive(true);
    for (engine::Node* n = node->Parent(); n != canvas->GetNode(); n = n->Parent())
      n->SetActive(true);
    for (const auto& [key, value] : items_)
      if (Matches(key, place.keys)) {
        label->SetText(Filled(key, value));
        ui.Layout();
        CheckLabel(place.canvas, *label, "\"" + key + "\"");
      }
    label->SetText("");
    canvas->Hide();
  }
  // The result's experience with the most a job can pay, a title with the offers' count.
  auto* result = Find<engine::Canvas>("JobResultScreen");
  result->Show();
  auto* exp = result->GetNode()->Find("Panel/Results/Exp")->GetComponent<engine::Label>();
  exp->SetText(engine::FormatText(Localization::GetText("Label_exp"), {9999}));
  ui.Layout();
  CheckLabel("job result", *exp, "\"Label_exp\"");
  auto* offer = Find<engine::Canvas>("JobInfoScreen");
  offer->Show();
  auto* title = offer->GetNode()->Find("Panel/TitleBand/Title")->GetComponent<engine::Label>();
  title->SetText(
      engine::FormatText("{0} ({1}/{2})", {Localization::GetText("MissionNew_title"), 3, 3}));
  ui.Layout();
  CheckLabel("job offer", *title, "\"MissionNew_title\"");
  EXPECT_GE(checked_, 60) << "too few texts were checked";
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::ValuesIn(Cases()), [](const auto& row) {
  return std::string(LanguageName(row.param.language)) + "_" + row.param.screen.name;
});

}  // namespace
