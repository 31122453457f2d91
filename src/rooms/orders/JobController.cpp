/*
 * Links the client jobs kept in GameData with the job dialogs and the workshop. `index_` picks the
 * offer being browsed, and the dialog gets its two buttons as actions that lead back to Accept,
 * Reject or Hide. Taking, rejecting and finishing a job go through GameData, so the running job is
 * read from there each time and not stored here. The remaining methods answer the workshop's
 * questions about parts from the car it holds and that car's or the job's template. Init must
 * supply the workshop first; without it the car counts as absent.
 */
#include "rooms/orders/JobController.h"

#include <algorithm>

#include "engine/core/TextFormat.h"
#include "rooms/orders/JobInfoScreen.h"
#include "rooms/orders/JobResultScreen.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/business/JobInfo.h"
#include "rules/business/JobInfoResult.h"
#include "rules/business/Jobs.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Progress.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

namespace {

// Static because Jobs returns a reference: a local empty list would be gone before the caller
// reads it.
const std::vector<JobDataPtr>& NoJobs() {
  static const std::vector<JobDataPtr> none;
  return none;
}

}  // namespace

// ---- state ----------------------------------------------------------------------------------

const std::vector<JobDataPtr>& JobController::Jobs() const {
  return GameData::Initialized() ? GameData::jobs().Items() : NoJobs();
}

// Clamps because the list can have become shorter than `index_`: with 3 offers an index of 5 gives
// the last one. The empty check must come first, since std::clamp needs a lower bound that is not
// above the upper one, and an empty list would make that 0 to -1.
JobDataPtr JobController::Job() const {
  const auto& jobs = Jobs();
  if (jobs.empty()) return nullptr;
  return jobs[static_cast<size_t>(std::clamp(index_, 0, static_cast<int32_t>(jobs.size()) - 1))];
}

bool JobController::Active() const {
  return GameData::Initialized() && GameData::jobs().Active();
}

JobDataPtr JobController::Current() const {
  return GameData::Initialized() ? GameData::jobs().Current() : nullptr;
}

int32_t JobController::JobsCount() const {
  return static_cast<int32_t>(Jobs().size());
}

// No browsing while a job runs. With 3 offers, index 0 allows only the next one and index 2 only
// the previous one.
bool JobController::PrevAvailable() const {
  return !Active() && index_ > 0;
}

bool JobController::NextAvailable() const {
  return !Active() && index_ < JobsCount() - 1;
}

// ---- start ----------------------------------------------------------------------------------

void JobController::Init(WorkshopController* workshop) {
  workshop_ = workshop;
  if (jobScreen) jobScreen->Init(this);
}

void JobController::Start() {
  if (GameData::Initialized()) progress_ = GameData::progress().Listen(this);
}

void JobController::OnDestroy() {
  // Ends the subscription with the component, so progress does not call a listener that is gone.
  progress_.Reset();
}

void JobController::OnTimeChanged(int32_t) {}

void JobController::OnDayChanged(int32_t) {
  // Today's offers; a job in progress goes on. Nothing happens before jobs unlock.
  GameData::FillJobs();
  // The old index would point at an unrelated offer in the new list.
  index_ = 0;
}

void JobController::ShowError(const std::string& text) const {
  if (infoScreen)
    infoScreen->Show(LocalizationValues::LabelError(), text, LocalizationValues::LabelOk(), {});
}

// ---- the dialogs ------------------------------------------------------------------------------

void JobController::NewJob() {
  index_ = 0;
  ChangeJob();
}

// Shows the browsed offer, with close on the left and start on the right. Job has already clamped
// its choice; storing the clamped index keeps the title in step with it, so index 1 of 3 reads
// "(2/3)". The type is written `::JobInfo` because the method of the same name hides it inside
// this class.
void JobController::ChangeJob() {
  JobDataPtr job = Job();
  if (!job || !jobScreen) return;
  index_ = std::clamp(index_, 0, JobsCount() - 1);
  ::JobInfo info;
  info.title = engine::FormatText("{0} ({1}/{2})",
                                  {LocalizationValues::MissionNewTitle(), index_ + 1, JobsCount()});
  info.data = job;
  info.leftTitle = LocalizationValues::LabelClose();
  info.leftAction = [this] { Hide(); };
  info.rightTitle = LocalizationValues::LabelStart();
  info.rightAction = [this] { Accept(); };
  jobScreen->Show(info);
}

void JobController::Prev() {
  if (index_ > 0) --index_;
  ChangeJob();
}

void JobController::Next() {
  if (index_ < JobsCount() - 1) ++index_;
  ChangeJob();
}

// The same dialog for the running job, with other actions: the left button now gives the job up
// and the right one merely closes.
void JobController::JobInfo() {
  JobDataPtr job = Current();
  if (!job || !jobScreen) return;
  ::JobInfo info;
  info.title = LocalizationValues::MissionAboutTitle();
  info.data = job;
  info.leftTitle = LocalizationValues::LabelReject();
  info.leftAction = [this] { Reject(); };
  info.rightTitle = LocalizationValues::LabelOk();
  info.rightAction = [this] { Hide(); };
  jobScreen->Show(info);
}

// Refuses silently without an offer or with a job running. If a car is already there, the error
// shows, nothing is taken and the dialog stays open.
void JobController::Accept() {
  JobDataPtr job = Job();
  if (!job || Active()) return;
  if (GameData::warehouse().HasCar()) {
    ShowError(LocalizationValues::MoveCarErrorWorkshopDescr());
    return;
  }
  GameData::JobAccept(job);
  Hide();
}

// The car may go back once it is worth at least its delivered price: delivered at 5000, it is
// refused at 4800 and accepted at 5000. A job without car data counts as delivered at 0.
void JobController::Reject() {
  JobDataPtr job = Current();
  if (!Active() || !job) return;
  // A car the workshop could not build (its model is gone) cannot be worth less than it was:
  // it may always go back.
  Car* car = workshop_ ? workshop_->GetCar() : nullptr;
  const int32_t delivered = job->carData ? job->carData->price : 0;
  if (car && car->GetCurrentPrice() < delivered) {
    ShowError(LocalizationValues::MissionCustomRejectDescr());
    return;
  }
  GameData::JobReject();
  Hide();
}

void JobController::Hide() {
  if (jobScreen) jobScreen->Hide();
}

// ---- the rule set ---------------------------------------------------------------------------

namespace {

bool Listed(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Goes by the job's template, not the car's own, and pairs each listed part with the template's
// car id. Without a job, a car or a known template the list is empty.
std::vector<CatalogueItemInfo> JobController::GetCatalogueItems() {
  std::vector<CatalogueItemInfo> items;
  Car* car = workshop_ ? workshop_->GetCar() : nullptr;
  JobDataPtr job = Current();
  CarTemplatePtr variant = job ? CarTemplates::GetItem(job->templateId) : nullptr;
  if (!car || !variant) return items;
  for (CarPartObject* p : car->GetParts())
    if (Listed(variant->parts, p->id)) items.push_back(CatalogueItemInfo{p, variant->carId});
  return items;
}

// Parts of one type that the given template names; other parts on the car are left out.
std::vector<CarPartObject*> JobController::GetAssemblyParts(const CarTemplate& carTemplate,
                                                            CarPart::Type type) {
  Car* car = workshop_ ? workshop_->GetCar() : nullptr;
  if (!car) return {};
  std::vector<CarPartObject*> out;
  for (CarPartObject* p : car->GetParts(type))
    if (Listed(carTemplate.parts, p->id)) out.push_back(p);
  return out;
}

// Both flags start true and a single part can clear them. A detached part clears both; an attached
// but damaged one clears only `repaired`. If the template names no part of this type, both stay
// true. Without a car or a known template the untouched default is returned.
CarAssemblyInfo JobController::GetAssemblyInfo(CarPart::Type type) {
  CarAssemblyInfo info;
  Car* car = workshop_ ? workshop_->GetCar() : nullptr;
  CarTemplatePtr own = car ? CarTemplates::GetItem(car->Data()->templateId) : nullptr;
  if (!own) return info;
  info.assembled = info.repaired = true;
  for (const CarPartObject* p : GetAssemblyParts(*own, type)) {
    info.assembled = info.assembled && p->Attached();
    info.repaired = info.repaired && p->Attached() && p->Damage() == 0;
  }
  return info;
}

// The car's present template is the sole choice, so a job offers no other variant to build.
std::vector<std::string> JobController::GetAvailableTemplates() {
  Car* car = workshop_ ? workshop_->GetCar() : nullptr;
  if (!car) return {};
  return {car->Data()->templateId};
}

// Without a job it just passes control on. Otherwise the result is taken first, because JobFinish
// ends the job whose progress and car it is made from. With a result screen the callback waits for
// its OK button; without one it runs at once.
void JobController::RepairComplete(std::function<void()> callback) {
  JobDataPtr job = Current();
  if (!job) {
    if (callback) callback();
    return;
  }
  const CarDataPtr& car = GameData::warehouse().Car();
  const JobInfoResult result{job, car ? car->repairTime : 0,
                             std::clamp(GameData::JobProgress(), 0.0f, 1.0f)};
  if (jobResultScreen)
    jobResultScreen->Show(result, std::move(callback));
  else if (callback)
    callback();
  // Paid, counted and the car handed back while the result shows.
  GameData::JobFinish(result);
  SoundBox::PlayMoneySound();
}

bool JobController::ModeAvaialble(int32_t) {
  return true;
}

// A full warehouse blocks the move and tells the player why, so callers need no message of their
// own.
bool JobController::CanMovePart(const std::string&) {
  if (GameData::warehouse().Full()) {
    ShowError(LocalizationValues::WarehouseFullDescr());
    return false;
  }
  return true;
}

bool JobController::CanRecyclePart(const std::string&) {
  return true;
}
