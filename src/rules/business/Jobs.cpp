/*
 * Keeps the record of today's offers and the job in progress in step with the store and the
 * listeners. The constructor loads the record and then repairs or drops jobs that no longer fit
 * the game. After that, Fill, Accept and Finish each change the record, save it and only then
 * notify, so a listener that reads it sees the new state.
 */
#include "rules/business/Jobs.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/LoadClamp.h"
#include "engine/storage/RecordStore.h"
#include "rules/business/ClientsConfig.h"
#include "rules/cars/CarTemplates.h"

std::shared_ptr<const JobsConfig> JobsConfig::Find(engine::Assets& assets) {
  return assets.Config<JobsConfig>(PATH);
}

// config is declared before assets_ and so is initialised first; it must use the parameter, not
// the member.
Jobs::Jobs(engine::KeyValueStore& store, engine::Assets& assets)
    : config(JobsConfig::Find(assets)), store_(store), assets_(assets) {
  data = std::make_shared<Data>(Load());
  // Works on data, so it has to follow the load. Its repairs stay in memory until the next Save.
  Validate();
}

Jobs::Data Jobs::Load() const {
  return engine::LoadRecord<Data>(store_, KEY);
}

void Jobs::Save() const {
  engine::SaveRecord(store_, KEY, data);
}

namespace {

// Repairs what can be repaired in place; false when the job cannot be played at all. Variant
// ids are only judged when there are variants to judge them by.
bool ValidateJob(JobData& job, bool checkTemplates, const char* where) {
  if (!job.carData || job.carData->id.empty()) {
    engine::Log::Warning(std::string(where) + ": a job without a car is dropped");
    return false;
  }
  // A job whose variant is gone can still be played if its car names another variant that exists;
  // with neither, the job is given up.
  if (checkTemplates && !CarTemplates::GetItem(job.templateId)) {
    const std::string& carTemplate = job.carData->templateId;
    if (carTemplate != job.templateId && CarTemplates::GetItem(carTemplate)) {
      engine::Log::Warning(std::string(where) + ": job variant \"" + job.templateId +
                           "\" does not exist; the car's own variant \"" + carTemplate +
                           "\" is used");
      job.templateId = carTemplate;
    } else {
      engine::Log::Warning(std::string(where) + ": job variant \"" + job.templateId +
                           "\" does not exist");
      return false;
    }
  }
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // With kMax as the upper bound, only negative values are out of range here.
  engine::ClampLoaded(job.fee, 0, kMax, "job fee");
  engine::ClampLoaded(job.exp, 0, kMax, "job experience");
  engine::ClampLoaded(job.time, 0, kMax, "job time");
  engine::ClampLoaded(job.dialogIndex, 0, kMax, "job dialog");
  job.clientId = ClientsConfig::ClampClientId(job.clientId, where);
  job.difficulty = Mission::ClampDifficulty(job.difficulty, where);
  if (job.conditions.size() != 3) {
    engine::Log::Warning(std::string(where) + ": a job with " +
                         std::to_string(job.conditions.size()) + " condition classes gets three");
    // Keeps the classes already there and fills up with 0, so {2} becomes {2, 0, 0}; surplus ones
    // are cut off.
    job.conditions.resize(3, 0);
  }
  return true;
}

}  // namespace

void Jobs::Validate() {
  if (data->items.empty() && !data->active) return;
  const bool checkTemplates = !CarTemplates::GetItems().empty();
  auto& items = data->items;
  // The test also repairs: jobs that stay may have been changed in place. Null entries are caught
  // before they are dereferenced.
  items.erase(std::remove_if(items.begin(), items.end(),
                             [&](JobDataPtr& job) {
                               return !job || !ValidateJob(*job, checkTemplates, "Jobs");
                             }),
              items.end());
  if (data->active) {
    if (!data->item || !ValidateJob(*data->item, checkTemplates, "Jobs")) {
      // The car stays in the workshop as an ordinary car; only the job ends.
      engine::Log::Warning("Jobs: the job in progress cannot go on; it is no longer active");
      data->active = false;
    }
  }
}

void Jobs::Fill(const std::vector<std::string>& unlockedTemplates, engine::Random& random) {
  data->items = config->CreateJobs(unlockedTemplates, assets_, random);
  Save();
  listeners_.Notify([](IJobsListener& l) { l.OnJobsFilled(); });
}

void Jobs::Accept(const JobDataPtr& job) {
  data->active = true;
  // Copied before the erase below, because job may refer to an element of items itself and would
  // then no longer name the accepted job.
  data->item = job;
  auto& items = data->items;
  auto it = std::find(items.begin(), items.end(), job);
  if (it != items.end()) items.erase(it);
  Save();
  listeners_.Notify([](IJobsListener& l) { l.OnJobStarted(); });
}

void Jobs::Finish() {
  // Only the flag changes, so listeners can still read the finished job through Current().
  data->active = false;
  Save();
  listeners_.Notify([](IJobsListener& l) { l.OnJobFinished(); });
}
