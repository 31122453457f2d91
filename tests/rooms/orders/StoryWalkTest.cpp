// The rest of the story, missions four to twelve, played one after another as a player plays
// them, from the second day with what the first three orders left: the days ended through the
// game's own day flow until each order's first day, the order taken at the task button, every
// worn part of it (and whatever sits on it) taken off bolt by bolt, repaired, or scrapped and
// bought new from the order's catalogue, put back, the engine started once its group is whole,
// and the completion dialog closed with the level-ups that follow. The camera is turned round
// the car by drags wherever a part or a bolt is out of sight. After each order the saved
// records say it was paid, its experience counted and the next one is the current order; the
// cash never runs short, so every shipped order can be finished with the money the story gives.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "OrdersFixture.h"
#include "engine/frame/PlayTargets.h"
#include "engine/render/Camera.h"
#include "engine/render/HitVolume.h"
#include "engine/render/Raycast.h"
#include "engine/ui/ScrollList.h"
#include "rooms/orders/JobInfoScreen.h"
#include "rooms/services/Touhpad.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/shop/CatalogueScreen.h"
#include "rooms/shop/CatalogueView.h"
#include "rooms/ui/LevelupScreen.h"
#include "rooms/ui/PriceView.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarAnimationEngine.h"
#include "rooms/workshop/CarPartObject.h"
#include "rooms/workshop/RepairPartView.h"
#include "rooms/workshop/RepairScreen.h"
#include "rooms/workshop/RepairScreenParts.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/business/Mission.h"
#include "rules/business/Missions.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Progress.h"
#include "rules/text/Localization.h"

namespace {

class StoryWalk : public test::OrdersFixture {
 public:
  void SetUp() override {
    // The second day after the first three orders, as the player leaves it: 5,000 to start,
    // the three fees and the two level rewards, less the battery's and the brake's repairs,
    // the coil's and the new wheel.
    test::RecordingStore& store = play.Store();
    store.Set("Warehouse", R"({"level":0,"money":8504,"premium":110,"car":{},"carParts":[],)"
                           R"("tools":[]})");
    store.Set("Missions", R"({"missionIndex":3,"active":false,"money":0,"parts":[]})");
    store.Set("Progress", R"({"day":1,"time":47,"stats":[]})");
    store.Set("Experience",
              R"({"level":2,"exp":370,"unlockedCarTemplates":["minnowFactory","minnowSport"],)"
              R"("repairedCars":[{"carId":"minnow","count":3}]})");
    store.Set("Tutorial", R"({"tutorialSteps":["welcome","tasks","missionStart","parts","bolts",)"
                          R"("partsChanged","partRepaired","missionComplete","dayEnd",)"
                          R"("missingPart","catalogue","engineStart"]})");
    store.Flush();
    play.Restart();
    play.Enter();
    play.Frames(5);
  }

  Car* GetCar() { return play.Workshop().GetCar(); }
  CarPartObject* Part(const std::string& id) { return GetCar()->GetPart(id); }
  RepairScreen* Repair() { return play.Workshop().repairScreen; }

  // Whatever the guide or a day's event says in passing is read and closed.
  void CloseMessages() {
    for (int i = 0; i < 10; ++i) {
      play.Frames(2);
      if (Message()->Visible() || play.ScreenVisible("InfoScreen")) {
        ASSERT_TRUE(play.Tap("Ok"));
      } else if (play.ScreenVisible("ConfirmScreen")) {
        ASSERT_TRUE(play.Tap("No"));
      } else {
        return;
      }
    }
  }

  // The day ends as the player ends it: the wait button, yes, the summary, next.
  void EndDay() {
    const int32_t day = GameData::progress().Day();
    ASSERT_TRUE(play.Tap("WaitButton"));
    if (play.ScreenVisible("ConfirmScreen")) {
      ASSERT_TRUE(play.Tap("Yes"));
    }
    ASSERT_TRUE(play.RunUntil([&] { return play.Showing("Next"); }, 200));
    ASSERT_TRUE(play.Tap("Next"));
    ASSERT_TRUE(play.RunUntil([&] { return GameData::progress().Day() == day + 1; }, 200));
    play.Frames(10);
    CloseMessages();
  }

  // Past the day's end nothing can be worked on: back to the car, the day ended, the group
  // opened again.
  void KeepWorking(int32_t group) {
    if (!GameData::progress().DayEnded()) return;
    ASSERT_TRUE(play.Tap("CarButton"));
    EndDay();
    ASSERT_TRUE(play.Tap("RepairButton"));
    OpenGroup(group);
  }

  void OpenGroup(int32_t group) {
    if (play.Workshop().ViewModeIndex() != group) {
      ASSERT_TRUE(play.Tap("GroupTab" + std::to_string(group)));
    }
    ASSERT_EQ(play.Workshop().ViewModeIndex(), group);
  }

  // The card of that part in the repair screen's list, paged to (the worn one first when a
  // new one lies beside it); none when it is not there.
  std::string Card(const std::string& id, bool worn) {
    RepairScreenParts* parts = Repair()->parts;
    while (parts->CurrentPageIndex() > 0)
      if (!play.Tap("PrevPage")) return {};
    for (int page = 0; page < std::max(1, parts->Pages()); ++page) {
      if (page > 0) {
        if (!play.Tap("NextPage")) return {};
      }
      for (RepairPartView* view : parts->Views()) {
        if (!view->GetNode()->ActiveSelf() || !view->Info()) continue;
        const CarPartDataPtr& data = view->Info()->Data();
        if (data && data->id == id && (data->damage > 0) == worn) return view->GetNode()->Name();
      }
    }
    return {};
  }

  // Turns the camera the way the player would to see the object (behind a wheel, below a
  // wall): the nearest turn, as a drag over the car, from which it shows. Where to look is
  // found by turning the camera there and back without a frame; the player's drag then turns
  // it for real.
  std::optional<glm::vec2> TurnToSee(const std::string& name) {
    WorkshopCamera* cam = play.Workshop().cam;
    const glm::vec2 screen = play.Ui().ScreenSize();
    const glm::vec2 perPixel(cam->xSpeed * cam->deltaScale / screen.x,
                             -cam->ySpeed * cam->deltaScale / screen.y);
    auto turn = [&](glm::vec2 degrees) { cam->Move(degrees / perPixel); };
    std::vector<glm::vec2> drags;
    for (int dy : {0, -300, 300, -600, 600})
      for (int k = 0; k <= 11; ++k)
        for (int sign : {1, -1}) {
          if (k == 0 && sign < 0) continue;
          drags.emplace_back(sign * k * 160, dy);
        }
    // Looked for in the middle of the object first, then at its edges too.
    for (int rings : {0, 1, 4})
      for (const glm::vec2& drag : drags) {
        const glm::vec2 from(cam->X(), cam->Y());
        cam->Move(drag);
        const bool seen = Sight(name, rings).has_value();
        turn(from - glm::vec2(cam->X(), cam->Y()));
        if (!seen) continue;
        if (drag == glm::vec2(0.0f)) return Sight(name, rings);
        // The drag, in pieces that keep to the screen.
        const glm::vec2 middle = screen * 0.5f;
        const int pieces = static_cast<int>(std::ceil(
            std::max(std::abs(drag.x) / (0.4f * screen.x), std::abs(drag.y) / (0.4f * screen.y))));
        for (int i = 0; i < pieces; ++i)
          play.DragAt(middle, middle + drag / static_cast<float>(pieces), 1);
        return Sight(name, rings);
      }
    return std::nullopt;
  }

  // A point of the object where a tap reaches it, or none: on the screen, the first thing the
  // camera's ray through it meets is the object (or its bolt's marker), and no button or
  // panel lies over it. Points are tried from the middle of its volume outwards, `rings`
  // rings of them.
  std::optional<glm::vec2> Sight(const std::string& name, int rings) {
    const engine::Scene& scene = play.Scene();
    engine::Node* object = engine::play::FindObject(scene, name);
    const engine::Camera* camera = engine::Camera::Main(scene);
    if (!object || !camera) return std::nullopt;
    std::vector<const engine::Node*> shapes{object};
    for (size_t i = 0; i < object->ChildCount(); ++i)
      shapes.push_back(object->Child(i));
    const glm::vec2 screen = play.Ui().ScreenSize();
    for (int ring = 0; ring <= rings; ++ring)
      for (const engine::Node* shape : shapes) {
        const auto* v = shape->GetComponent<engine::HitVolume>();
        if (!v || !v->Enabled() || !shape->ActiveInHierarchy()) continue;
        const glm::vec3 half =
            v->shape == engine::HitVolume::Shape::Box ? v->size * 0.5f : glm::vec3(v->radius);
        for (int i = -ring; i <= ring; ++i)
          for (int j = -ring; j <= ring; ++j)
            for (int k = -ring; k <= ring; ++k) {
              if (std::max({std::abs(i), std::abs(j), std::abs(k)}) != ring) continue;
              const glm::vec3 f(static_cast<float>(i), static_cast<float>(j),
                                static_cast<float>(k));
              const glm::vec3 local = v->center + half * f / (static_cast<float>(rings) + 1.0f);
              const glm::vec3 p = camera->WorldToScreenPoint(shape->TransformPoint(local), screen);
              if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y) continue;
              const glm::vec2 point(p.x, p.y);
              auto hit = engine::Raycast(scene, camera->ScreenPointToRay(point, screen),
                                         camera->farClip, camera->layerMask);
              if (!hit || !Within(hit->node, object)) continue;
              engine::Widget* over = play.Ui().HitTest(point);
              if (over && over->GetNode()->GetComponent<Touhpad>()) return point;
            }
      }
    return std::nullopt;
  }
  static bool Within(const engine::Node* node, const engine::Node* object) {
    for (const engine::Node* n = node; n; n = n->Parent())
      if (n == object) return true;
    return false;
  }

  // Taps the object, turning the camera to it when it is out of sight.
  bool TapFromSomeSide(const std::string& name) {
    // A tap aims where the object is once the camera has arrived.
    play.RunUntil([&] { return !play.Workshop().cam->Animating(); }, 120);
    std::optional<glm::vec2> point = Sight(name, 1);
    if (!point) point = TurnToSee(name);
    if (!point) return false;
    play.TapAt(*point);
    return true;
  }

  void TapBoltsOf(const std::string& id) {
    const int32_t count = Part(id)->BoltsCount();
    for (int32_t i = 0; i < count; ++i)
      ASSERT_TRUE(TapFromSomeSide(id + "_bolt" + std::to_string(i))) << "bolt " << i;
  }

  // Off the car bolt by bolt, with what sits on it first.
  void TakeOff(const std::string& id, int32_t group) {
    for (CarPartObject* child : Part(id)->childParts)
      if (child->Attached()) {
        TakeOff(child->id, group);
        if (HasFatalFailure()) return;
        taken_.push_back(child->id);
      }
    KeepWorking(group);
    SCOPED_TRACE("off: " + id);
    ASSERT_TRUE(TapFromSomeSide(id)) << "no side of the car shows it";
    // A part without bolts (a window) comes off with the tap.
    if (Part(id)->BoltsCount() > 0) {
      ASSERT_TRUE(play.ScreenVisible("BoltsScreen")) << play.Text("Descr");
      TapBoltsOf(id);
    }
    ASSERT_FALSE(Part(id)->Attached());
    ASSERT_TRUE(play.ScreenVisible("RepairScreen"));
  }

  // A card onto an area of the repair screen, confirmed.
  void DropCard(const std::string& id, bool worn, const char* area, int32_t group) {
    KeepWorking(group);
    SCOPED_TRACE(std::string(area) + ": " + id);
    const std::string card = Card(id, worn);
    ASSERT_FALSE(card.empty());
    ASSERT_TRUE(play.Drag(card, area));
    ASSERT_TRUE(play.Tap("Yes"));
  }

  void Buy(const std::string& id, int32_t group) {
    KeepWorking(group);
    SCOPED_TRACE("buy: " + id);
    ASSERT_TRUE(play.Tap("CatalogueButton"));
    ASSERT_TRUE(play.ScreenVisible("CatalogueScreen"));
    CatalogueScreen* catalogue = play.GetShop().catalogue;
    bool found = false;
    for (CatalogueView* view : catalogue->Views())
      if (view->GetNode()->ActiveSelf() && view->Info() && view->Info()->Id() == id) {
        catalogue->scroll->ScrollIntoView(view->GetNode()->GetComponent<engine::Rect>());
        play.Frame();
        ASSERT_TRUE(play.Tap(view->GetNode()->Name()));
        found = true;
        break;
      }
    ASSERT_TRUE(found) << "the order's catalogue sells it";
    const int32_t cash = GameData::warehouse().Cash();
    ASSERT_TRUE(play.Tap("Yes"));
    EXPECT_EQ(GameData::warehouse().Cash(), cash - Part(id)->price) << "affordable";
    ASSERT_TRUE(play.Tap("CloseButton"));
    ASSERT_TRUE(play.ScreenVisible("RepairScreen"));
  }

  // The card back onto the car, bolt by bolt.
  void PutOn(const std::string& id, int32_t group) {
    KeepWorking(group);
    SCOPED_TRACE("on: " + id);
    const std::string card = Card(id, false);
    ASSERT_FALSE(card.empty());
    cashBeforeLast_ = GameData::warehouse().Cash();
    ASSERT_TRUE(play.Drag(card, "CarArea"));
    if (Part(id)->BoltsCount() > 0) {
      ASSERT_TRUE(play.ScreenVisible("BoltsScreen"));
      TapBoltsOf(id);
    }
    ASSERT_TRUE(Part(id)->Attached());
    ASSERT_EQ(Part(id)->Damage(), 0.0f);
  }

  // A part of the order that lies in the warehouse (or is missing) made good: repaired, or
  // scrapped and bought new; bought when missing.
  void Fix(const std::string& id, int32_t group) {
    auto it = todo_.find(id);
    if (it == todo_.end()) return;
    const float damage = it->second;
    todo_.erase(it);
    if (damage >= 1.0f) {
      Buy(id, group);
    } else if (damage > 0.8f) {
      DropCard(id, true, "RecycleArea", group);
      if (HasFatalFailure()) return;
      Buy(id, group);
    } else if (damage > 0.0f) {
      DropCard(id, true, "RepairArea", group);
    }
  }

  // A part of the order made good and put on, with what had to come off for it (made good too
  // when it is the order's) put back.
  void MakeGood(const std::string& id, int32_t group) {
    taken_.clear();
    if (Part(id)->Attached()) {
      TakeOff(id, group);
      if (HasFatalFailure()) return;
    }
    Fix(id, group);
    if (HasFatalFailure()) return;
    PutOn(id, group);
    for (auto it = taken_.rbegin(); it != taken_.rend() && !HasFatalFailure(); ++it) {
      Fix(*it, group);
      if (!HasFatalFailure()) PutOn(*it, group);
    }
  }

  // The order's parts not made good yet, with their damage (1 when missing or asked for).
  std::map<std::string, float> todo_;
  std::vector<std::string> taken_;
  // The cash before the last part went on: the completion pays the fee on top of it.
  int32_t cashBeforeLast_ = 0;
};

TEST_F(StoryWalk, MissionsFourToTwelveArePlayedToTheirPayment) {
  Missions& missions = GameData::missions();
  for (int32_t index = 3; index < missions.Count(); ++index) {
    MissionPtr mission = missions.GetMission(index);
    ASSERT_TRUE(mission);
    SCOPED_TRACE(mission->name);
    // Its first day: before it, the task button has no order (or, from the jobs' level, the
    // day's client jobs, which the story leaves for later).
    while (GameData::progress().Day() < mission->minDay) {
      ASSERT_TRUE(play.Tap("TaskButton"));
      if (GameData::HaveJobs()) {
        ASSERT_TRUE(O().jobInfoScreen->Visible());
        ASSERT_TRUE(play.Tap("Left"));
      } else {
        EXPECT_EQ(play.Text("Title"), "No orders");
        ASSERT_TRUE(play.Tap("Ok"));
      }
      EndDay();
      ASSERT_FALSE(HasFatalFailure());
    }
    // Offered at the task button, and taken: the cash is remembered for a cancel.
    ASSERT_TRUE(play.Tap("TaskButton"));
    ASSERT_TRUE(MissionDialog()->Visible());
    EXPECT_EQ(MissionDialog()->titleLabel->text, "New order");
    EXPECT_EQ(MissionDialog()->descrLabel->text, mission->StartMessage());
    EXPECT_TRUE(MissionDialog()->noButton->GetNode()->ActiveSelf()) << "it may be declined";
    const int32_t cash = GameData::warehouse().Cash();
    ASSERT_TRUE(play.Tap("Yes"));
    ASSERT_TRUE(missions.Active());
    EXPECT_EQ(play.Saved("Missions").value("money", -1), cash);
    ASSERT_TRUE(play.Workshop().HasCar());
    const std::string carId = GetCar()->Id();
    ASSERT_TRUE(play.Tap("RepairButton"));
    ASSERT_TRUE(play.ScreenVisible("RepairScreen"));

    const int32_t exp = GameData::experience().Exp();
    const int32_t repaired = GameData::experience().CarRepairedCount(carId);
    // The order's work by group, the engine's first: its worn, broken and missing parts and
    // the parts it asks for.
    todo_.clear();
    for (const Mission::PartDamage& d : mission->damagedParts)
      todo_[d.id] = d.damage;
    for (const std::string& id : mission->requiredParts)
      todo_[id] = 1.0f;
    std::vector<std::pair<int32_t, std::vector<std::string>>> work;
    for (int32_t group : {2, 0, 1}) {
      std::vector<std::string> parts;
      for (const auto& [id, damage] : todo_)
        if (static_cast<int32_t>(Part(id)->type) == group) parts.push_back(id);
      if (parts.empty()) continue;
      EXPECT_TRUE(mission->ViewModeAvailable(group)) << "its work is in a group it allows";
      work.emplace_back(group, parts);
    }
    for (size_t w = 0; w < work.size(); ++w) {
      const int32_t group = work[w].first;
      OpenGroup(group);
      for (const std::string& id : work[w].second)
        if (todo_.count(id)) {
          MakeGood(id, group);
          ASSERT_FALSE(HasFatalFailure());
        }
      if (w + 1 == work.size()) break;
      EXPECT_FALSE(MissionDialog()->Visible()) << "complete before all its work is done";
      // The engine whole again: started, it runs.
      if (group == 2) {
        KeepWorking(group);
        ASSERT_TRUE(play.Tap("IgnitionButton"));
        CarAnimationEngine* engine = GetCar()->engine;
        ASSERT_TRUE(play.RunUntil(
            [&] { return engine->GetState() == CarAnimationEngine::State::Running; }, 300));
        // Nothing comes off a running engine's car: it runs its time out.
        ASSERT_TRUE(play.RunUntil([&] { return !engine->Active(); }, 600));
      }
    }
    // The last part on: the spin, then the completion dialog with the fee, paid while it shows.
    ASSERT_TRUE(play.RunUntil([&] { return MissionDialog()->Visible(); }, 400));
    EXPECT_EQ(MissionDialog()->titleLabel->text, "Order complete!");
    EXPECT_EQ(MissionDialog()->descrLabel->text, mission->FinishMessage());
    EXPECT_EQ(MissionDialog()->fee->amount->text, std::to_string(mission->fee));
    const nlohmann::json saved = play.Saved("Missions");
    EXPECT_EQ(saved.value("missionIndex", -1), index + 1);
    EXPECT_FALSE(saved.value("active", true));
    EXPECT_EQ(play.Saved("Experience").value("exp", -1), exp + mission->exp);
    EXPECT_EQ(GameData::experience().CarRepairedCount(carId), repaired + 1);
    const nlohmann::json warehouse = play.Saved("Warehouse");
    EXPECT_EQ(warehouse.value("money", -1), cashBeforeLast_ + mission->fee);
    EXPECT_EQ(warehouse["car"].value("id", "?"), "") << "the client has the car back";
    // Great: the level-ups and the variants they unlock, then whatever the guide says.
    ASSERT_TRUE(play.Tap("Yes"));
    play.Frames(3);
    for (int i = 0; i < 10 && (play.GetShell().levelupScreen->Visible() ||
                               play.ScreenVisible("CarUnlockedScreen"));
         ++i)
      ASSERT_TRUE(play.Tap("Ok"));
    CloseMessages();
  }
  // The story is told: the task button leads to the client jobs from now on.
  EXPECT_EQ(missions.Mission(), nullptr);
  EXPECT_FALSE(GameData::HaveMission());
  EXPECT_GE(GameData::warehouse().Cash(), 8504) << "the story paid for itself";
}

}  // namespace
