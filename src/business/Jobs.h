#pragma once
// The client jobs: today's offers and the job in progress. Saved under "Jobs".
#include <memory>
#include <vector>

#include "business/JobData.h"
#include "business/JobsConfig.h"

namespace engine {
class Assets;
class KeyValueStore;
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

 private:
  Data Load() const;
  void Save() const;

  engine::KeyValueStore& store_;
};
