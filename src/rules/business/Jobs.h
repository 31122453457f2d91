#pragma once
// The client jobs: today's offers and the job in progress. Saved under "Jobs".
#include <memory>
#include <vector>

#include <string>

#include "rules/business/IJobsListener.h"
#include "rules/business/JobData.h"
#include "rules/business/JobsConfig.h"
#include "rules/records/ListenerList.h"

namespace engine {
class Assets;
class KeyValueStore;
class Random;
}  // namespace engine

class Jobs {
 public:
  static constexpr const char* KEY = "Jobs";

  struct Data {
    // A job is in progress.
    bool active = false;
    // The job in progress, or the last one; left in place when the job ends.
    JobDataPtr item;
    // Today's offers not yet taken.
    std::vector<JobDataPtr> items;

    template <class V>
    void Fields(V& v) {
      v("active", active);
      v("item", item);
      v("items", items);
    }
  };

  Jobs(engine::KeyValueStore& store, engine::Assets& assets);
  Jobs(const Jobs&) = delete;
  Jobs& operator=(const Jobs&) = delete;

  std::shared_ptr<const JobsConfig> config;
  std::shared_ptr<Data> data;

  void Subscribe(IJobsListener* listener) { listeners_.Subscribe(listener); }
  void Unsubscribe(IJobsListener* listener) { listeners_.Unsubscribe(listener); }
  // Subscribes; the handle unsubscribes when it goes.
  [[nodiscard]] Subscription Listen(IJobsListener* listener) { return listeners_.Listen(listener); }

  bool Active() const { return data->active; }
  const JobDataPtr& Current() const { return data->item; }
  // The live list of today's offers.
  const std::vector<JobDataPtr>& Items() const { return data->items; }

  bool Unlocked(int32_t level) const { return level >= config->unlockLevel; }
  // Replaces today's offers with new ones for the unlocked variants; saves; OnJobsFilled.
  void Fill(const std::vector<std::string>& unlockedTemplates, engine::Random& random);
  // The job becomes the one in progress and leaves the offers; saves; OnJobStarted.
  void Accept(const JobDataPtr& job);
  // Saves; OnJobFinished.
  void Finish();

 private:
  Data Load() const;
  void Save() const;
  // Brings stored jobs that do not fit the game back into it, with a warning for each.
  void Validate();

  engine::KeyValueStore& store_;
  engine::Assets& assets_;
  ListenerList<IJobsListener> listeners_;
};
