// The badges: each works out its own visibility from the models when it starts and again on
// the notifications it listens to.
#include "engine/scene/Node.h"
#include "rooms/orders/NotificationDayEnd.h"
#include "rooms/orders/NotificationMission.h"
#include "rooms/orders/NotificationRepair.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Progress.h"

namespace {

// Touches the node only when its state differs, so repeated checks cause no needless activation.
void SetShown(engine::Node* node, bool shown) {
  if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

}  // namespace

// ---- the day's end --------------------------------------------------------------------------

void NotificationDayEnd::Start() {
  if (!GameData::Initialized()) return;
  progress_ = GameData::progress().Listen(this);
  // Sets the badge for the present state, without waiting for the first notification.
  Check();
}

void NotificationDayEnd::OnDestroy() {
  progress_.Reset();
}

void NotificationDayEnd::Check() {
  // Before GameData is initialized the badge is hidden; the short circuit keeps progress() from
  // being called too early.
  SetShown(badge ? badge : GetNode(), GameData::Initialized() && GameData::progress().DayEnded());
}

void NotificationDayEnd::OnTimeChanged(int32_t) {
  Check();
}

void NotificationDayEnd::OnDayChanged(int32_t) {
  Check();
}

// ---- orders ---------------------------------------------------------------------------------

void NotificationMission::Start() {
  if (!GameData::Initialized()) return;
  warehouse_ = GameData::warehouse().Listen(this);
  jobs_ = GameData::jobs().Listen(this);
  progress_ = GameData::progress().Listen(this);
  Check();
}

void NotificationMission::OnDestroy() {
  warehouse_.Reset();
  jobs_.Reset();
  progress_.Reset();
}

void NotificationMission::Check() {
  // Leaves both badges as they are until there are models to ask.
  if (!GameData::Initialized()) return;
  // Waiting needs an empty workshop, while running depends on the orders alone. With a car in and
  // a job active, only the question badge shows.
  const bool waiting =
      !GameData::warehouse().HasCar() && (GameData::HaveMission() || GameData::HaveJobs());
  const bool running = GameData::missions().Active() || GameData::jobs().Active();
  SetShown(notification, waiting);
  SetShown(question, running);
}

// ---- a new car ------------------------------------------------------------------------------

void NotificationRepair::Start() {
  if (!GameData::Initialized()) return;
  warehouse_ = GameData::warehouse().Listen(this);
  Check();
}

void NotificationRepair::OnDestroy() {
  warehouse_.Reset();
}

void NotificationRepair::LateUpdate() {
  // OnPartRepaired only sets the flag, so several repairs in one frame lead to a single check
  // here, after their time has been booked.
  if (!again_) return;
  again_ = false;
  Check();
}

void NotificationRepair::Check() {
  // NewCar turns false once time has been spent on the car, which takes the badge away.
  SetShown(badge ? badge : GetNode(), GameData::Initialized() && GameData::warehouse().NewCar());
}
