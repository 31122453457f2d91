#pragma once
// The client jobs in the workshop: browsing today's offers at the task button (the client's
// portrait and words, the car, the wear of each part group, the fee and the time budget),
// taking one, the job's info while it runs, giving the car back (only once it is worth at
// least what it was when it came), the payment by speed when the car is complete, and the
// workshop's rule set while the job runs. At every day change today's offers are made anew.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "rooms/workshop/WorkshopPeers.h"
#include "rules/business/JobData.h"
#include "rules/progression/IProgressListener.h"
#include "rules/records/Subscription.h"

class InfoScreen;
class JobInfoScreen;
class JobResultScreen;

class JobController : public engine::Component, public IOrderController, public IProgressListener {
 public:
  JobInfoScreen* jobScreen = nullptr;
  JobResultScreen* jobResultScreen = nullptr;
  InfoScreen* infoScreen = nullptr;

  // Today's offers, the one browsed, the job in progress.
  const std::vector<JobDataPtr>& Jobs() const;
  JobDataPtr Job() const;
  bool Active() const;
  JobDataPtr Current() const;
  int32_t JobsCount() const;
  int32_t Index() const { return index_; }
  bool PrevAvailable() const;
  bool NextAvailable() const;

  void Init(WorkshopController* workshop) override;
  void Info() override { JobInfo(); }
  void New() override { NewJob(); }
  void NewJob();
  void Prev();
  void Next();
  void ChangeJob();
  void JobInfo();
  void Accept();
  void Reject();
  void Hide();

  std::vector<CatalogueItemInfo> GetCatalogueItems() override;
  std::vector<CarPartObject*> GetAssemblyParts(const CarTemplate& carTemplate,
                                               CarPart::Type type) override;
  CarAssemblyInfo GetAssemblyInfo(CarPart::Type type) override;
  std::vector<std::string> GetAvailableTemplates() override;
  void RepairComplete(std::function<void()> callback) override;
  bool ModeAvaialble(int32_t index) override;
  bool CanMovePart(const std::string& partId) override;
  bool CanRecyclePart(const std::string& partId) override;

  void OnTimeChanged(int32_t time) override;
  void OnDayChanged(int32_t day) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowError(const std::string& text) const;

  WorkshopController* workshop_ = nullptr;
  int32_t index_ = 0;
  Subscription progress_;
};
