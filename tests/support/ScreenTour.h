#pragma once
// A player's way to every screen of the main scene, the same for the headless layout test and
// the real window's screenshots: each stop names the save the game starts from, the canvas that
// must show once it is reached, and what the player does to get there (taps by name, as the
// play driver and --script do, and now and then a dialog opened through its controller where
// reaching it by play would take a whole day's work).
//
//   test::TourDriver tour(ui, loop, [&](int n, float dt) { loop.Run(n, dt); });
//   test::WriteTourSave(store, assets, stop.save);  // before the main scene is built
//   stop.open(tour);
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Assets.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/PlayTargets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "rooms/business/CarSaleScreen.h"
#include "rooms/business/MapController.h"
#include "rooms/orders/JobResultScreen.h"
#include "rooms/progression/ProgressController.h"
#include "rooms/ui/CarUnlockedScreen.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/LevelupScreen.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/workshop/WorkshopScreen.h"
#include "rules/business/JobInfoResult.h"
#include "rules/business/Jobs.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Garage.h"
#include "rules/progression/History.h"
#include "rules/progression/Progress.h"
#include "rules/text/Localization.h"
#include "support/TutorialSeen.h"

namespace test {

// Plays the main scene through its interface: `steps` runs frames (the headless loop, or the
// window, which draws them too).
class TourDriver {
 public:
  using Steps = std::function<void(int frames, float dt)>;
  TourDriver(engine::UiSystem& ui, engine::FrameLoop& loop, Steps steps)
      : ui_(ui), loop_(loop), steps_(std::move(steps)) {}

  engine::Scene& Current() { return *loop_.CurrentScene(); }
  engine::UiSystem& Ui() { return ui_; }
  template <class T>
  T* Find(const std::string& node) {
    engine::Node* n = Current().FindNode(node);
    return n ? n->GetComponent<T>() : nullptr;
  }
  void Frames(int n, float dt = 1.0f / 60.0f) { steps_(n, dt); }
  void Seconds(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f)
      Frames(1, 0.1f);
  }

  // A press and a release where the player sees the widget or the 3D object of that name (a
  // node path such as "Hud/Safe/Bar/Day" names the node below its top node); false when
  // nothing of that name shows.
  bool Tap(const std::string& name) {
    std::optional<glm::vec2> at;
    if (const size_t slash = name.find('/'); slash != std::string::npos) {
      engine::Node* top = Current().FindNode(name.substr(0, slash));
      engine::Node* node = top ? top->Find(name.substr(slash + 1)) : nullptr;
      if (node && node->ActiveInHierarchy()) at = engine::play::WidgetPoint(node);
    } else {
      at = engine::play::FindPoint(ui_, name);
    }
    if (!at) {
      ADD_FAILURE() << "nothing called " << name << " shows";
      return false;
    }
    ui_.Queue(engine::UiSystem::PointerAction::Down, 0, *at);
    ui_.Queue(engine::UiSystem::PointerAction::Up, 0, *at);
    Frames(3);
    return true;
  }

  // The title's Start, then the day's opening overlay comes and goes.
  void Start() {
    Tap("StartButton");
    Seconds(6);
  }

 private:
  engine::UiSystem& ui_;
  engine::FrameLoop& loop_;
  Steps steps_;
};

// The saves a stop starts from.
enum class TourSave {
  NewPlayer,  // a new game: the first level, the story's first mission ahead
  Advanced,   // level 7, the story done, every room open, jobs offered, cash to spend
};

// Writes the records of `save` into an empty store, before the main scene is built on it. Every
// hint of the guide counts as seen: its messages would open over the screens looked at.
inline void WriteTourSave(engine::KeyValueStore& store, engine::Assets& assets, TourSave save) {
  store.Set("Tutorial", TutorialSeenRecord(assets));
  if (save == TourSave::NewPlayer) return;
  store.Set("Experience", R"({"level":6,"exp":2200,"unlockedCarTemplates":)"
                          R"(["minnowFactory","larkspurFactory"],"repairedCars":[]})");
  store.Set("Missions", R"({"missionIndex":12,"active":false,"money":0,"parts":[]})");
  store.Set("Progress", R"({"day":4,"time":120,"stats":[]})");
}

struct TourStop {
  const char* name;
  TourSave save;
  const char* canvas;  // shows once the stop is reached
  std::function<void(TourDriver&)> open;
};

namespace tour_detail {

// A worn car in the workshop, cash for whatever a stop buys, today's job offers, and a car
// parked in the garage.
inline void Stock(TourDriver& t, bool withCar = true) {
  if (withCar && !GameData::warehouse().HasCar()) {
    CarDataPtr car = CarTemplates::GetItem("larkspurFactory")->CreateCarData();
    for (const CarPartDataPtr& part : car->parts)
      part->SetDamage(0.45f);
    GameData::TryPurchaseCar(car, Money::Cash(0));
  }
  GameData::warehouse().SetMoney(Money::Type::Cash, 2000000);
  GameData::FillJobs();
  if (GameData::garage().Cars() == 0)
    GameData::garage().AddCar(CarTemplates::GetItem("larkspurFactory")->CreateCarData());
  t.Frames(2);
}

// Every part of the workshop's car model in the warehouse, for a full browser.
inline void StorePartsOf(TourDriver& t, const std::string& carId) {
  for (const CarPart* part : CarConfig::Find(*GameData::Platform().assets, carId)->carModel.Parts())
    GameData::warehouse().AddPart(carId, std::make_shared<CarPartData>(part->id, 0.5f));
  t.Frames(1);
}

inline void Advanced(TourDriver& t) {
  Stock(t);
  t.Start();
}

// With the workshop empty: a client's job needs the place.
inline void AdvancedEmpty(TourDriver& t) {
  Stock(t, false);
  t.Start();
}

}  // namespace tour_detail

// Every stop, in an order a person can follow through the screenshots.
inline const std::vector<TourStop>& Tour() {
  using namespace tour_detail;
  using S = TourSave;
  static const std::vector<TourStop> stops = {
      {"title", S::NewPlayer, "TitleCanvas", [](TourDriver& t) { t.Frames(30); }},
      {"workshop-new", S::NewPlayer, "WorkshopScreen", [](TourDriver& t) { t.Start(); }},
      {"workshop", S::Advanced, "WorkshopScreen", Advanced},
      {"workshop-title", S::Advanced, "WorkshopScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Find<WorkshopScreen>("WorkshopScreen")->ShowTitle();
         t.Frames(5);
       }},
      {"repair", S::Advanced, "RepairScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("RepairButton");
         t.Seconds(2);
       }},
      {"bolts", S::Advanced, "BoltsScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("RepairButton");
         t.Seconds(2);
         t.Tap("hood");
         t.Seconds(1.5f);
         t.Tap("hood_bolt0");
         t.Seconds(0.5f);
       }},
      {"catalogue", S::Advanced, "CatalogueScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("RepairButton");
         t.Seconds(2);
         t.Tap("CatalogueButton");
         t.Seconds(0.5f);
       }},
      {"store", S::Advanced, "StoreScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("StoreButton");
         t.Seconds(0.5f);
       }},
      {"diagnosis", S::Advanced, "CarConditionScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("DiagnosisButton");
         t.Seconds(0.5f);
       }},
      {"tuning", S::Advanced, "TuningScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("TuningButton");
         t.Seconds(0.5f);
       }},
      {"car-card", S::Advanced, "CarInfoScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("InfoButton");
         t.Seconds(0.5f);
       }},
      {"sale", S::Advanced, "CarSaleScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("InfoButton");
         t.Seconds(0.5f);
         t.Tap("CarInfoScreen/Panel/Buttons/Sell");
         t.Seconds(0.5f);
       }},
      {"settings-sound", S::Advanced, "SettingsScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("SettingsButton");
         t.Seconds(0.3f);
       }},
      {"settings-language", S::Advanced, "SettingsScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("SettingsButton");
         t.Tap("SettingsScreen/Panel/Tab1");
         t.Seconds(0.3f);
       }},
      {"settings-links", S::Advanced, "SettingsScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("SettingsButton");
         t.Tap("SettingsScreen/Panel/Tab2");
         t.Seconds(0.3f);
       }},
      {"settings-graphics", S::Advanced, "SettingsScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("SettingsButton");
         t.Tap("SettingsScreen/Panel/Tab3");
         t.Seconds(0.3f);
       }},
      {"settings-hints", S::Advanced, "SettingsScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("SettingsButton");
         t.Tap("HintsButton");
         t.Seconds(0.3f);
       }},
      {"paintshop", S::Advanced, "PaintshopScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("PaintshopButton");
         t.Seconds(2.5f);
       }},
      {"warehouse", S::Advanced, "WarehouseScreen",
       [](TourDriver& t) {
         Advanced(t);
         StorePartsOf(t, "larkspur");
         t.Tap("WarehouseButton");
         t.Seconds(1.5f);
       }},
      {"map", S::Advanced, "MapScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("MapButton");
         t.Seconds(1.5f);
       }},
      {"map-offer", S::Advanced, "MapOfferScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("MapButton");
         t.Seconds(1.5f);
         auto* map = t.Find<MapController>("MapController");
         if (!map->Offers().empty()) map->ShowOffer(map->Offers().front());
         t.Seconds(0.5f);
       }},
      {"garage", S::Advanced, "GarageScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("MapButton");
         t.Seconds(1.5f);
         t.Tap("GarageButton");
         t.Seconds(1.5f);
       }},
      {"garage-photo", S::Advanced, "GaragePhotoMode",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("MapButton");
         t.Seconds(1.5f);
         t.Tap("GarageButton");
         t.Seconds(1.5f);
         t.Tap("PhotoButton");
         t.Seconds(0.5f);
       }},
      {"museum", S::Advanced, "MuseumScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("MapButton");
         t.Seconds(1.5f);
         t.Tap("MuseumButton");
         t.Seconds(1.5f);
       }},
      {"mission", S::NewPlayer, "MissionInfoScreen",
       [](TourDriver& t) {
         t.Start();
         t.Tap("TaskButton");
         t.Seconds(0.5f);
       }},
      {"job-offer", S::Advanced, "JobInfoScreen",
       [](TourDriver& t) {
         AdvancedEmpty(t);
         t.Tap("TaskButton");
         t.Seconds(0.5f);
       }},
      {"job-running", S::Advanced, "WorkshopScreen",
       [](TourDriver& t) {
         AdvancedEmpty(t);
         t.Tap("TaskButton");
         t.Seconds(0.5f);
         t.Tap("JobInfoScreen/Panel/Right");
         t.Seconds(8);
       }},
      {"job-result", S::Advanced, "JobResultScreen",
       [](TourDriver& t) {
         Advanced(t);
         const std::vector<JobDataPtr>& jobs = GameData::jobs().Items();
         const JobDataPtr job = jobs.empty() ? nullptr : jobs.front();
         t.Find<JobResultScreen>("JobResultScreen")
             ->Show(JobInfoResult{job, job ? job->time * 3 / 4 : 0, 0.25f}, {});
         t.Seconds(2);
       }},
      {"day-end-question", S::Advanced, "ConfirmScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Tap("Hud/Safe/Bar/Clock");
         t.Seconds(0.3f);
       }},
      {"day-summary", S::Advanced, "ProgressDayEndScreen",
       [](TourDriver& t) {
         Advanced(t);
         for (int type = 0; type < 7; ++type)
           GameData::progress().AddStat(static_cast<Progress::StatType>(type),
                                        (type % 2 ? -1 : 1) * 10000 * (type + 1));
         t.Tap("Hud/Safe/Bar/Clock");
         t.Seconds(0.3f);
         t.Tap("ConfirmScreen/Panel/Yes");
         t.Seconds(2);
       }},
      {"history", S::Advanced, "ProgressHistoryScreen",
       [](TourDriver& t) {
         Advanced(t);
         for (int32_t d = 0; d < 30; ++d)
           GameData::history().Record(History::Entry{d, 250000 + 1000 * d, d % 3 ? 12000 : -8000});
         t.Tap("Hud/Safe/Bar/Day");
         t.Seconds(0.5f);
       }},
      {"level-up", S::Advanced, "LevelupScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Find<LevelupScreen>("LevelupScreen")
             ->Show(8, Money::Cash(10000), Money::Premium(25), {});
         t.Seconds(0.5f);
       }},
      {"car-unlocked", S::Advanced, "CarUnlockedScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Find<CarUnlockedScreen>("CarUnlockedScreen")
             ->Show(*CarTemplates::GetItem("minnowSport"), {});
         t.Seconds(0.5f);
       }},
      {"purchase", S::Advanced, "ConfirmScreenPurchase",
       [](TourDriver& t) {
         Advanced(t);
         t.Find<ConfirmScreenPurchase>("ConfirmScreenPurchase")
             ->Show(Localization::GetText("CarPartPurchase_title"),
                    Localization::GetText("Workshop_upgrade"), Money::Cash(15000), {});
         t.Seconds(0.5f);
       }},
      {"not-enough-money", S::Advanced, "NotEnoughMoneyScreen",
       [](TourDriver& t) {
         Advanced(t);
         t.Find<NotEnoughMoneyScreen>("NotEnoughMoneyScreen")->Show();
         t.Seconds(0.5f);
       }},
  };
  return stops;
}

}  // namespace test
