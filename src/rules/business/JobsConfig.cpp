/*
 * Generates the client jobs offered to the player. For each job it draws three condition classes,
 * then an unlocked car variant, and has the car made from both. Fee, time, experience and
 * difficulty are then derived from that car and the sum of the classes. The draws share one random
 * source, so changing their order changes which jobs a given random sequence yields.
 */
#include "rules/business/JobsConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "rules/business/ClientsConfig.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"

namespace {

// Redraws of an all-perfect set before giving up on the curve.
constexpr int kMaxConditionDraws = 64;

}  // namespace

const CarConditions& JobsConfig::Conditions(engine::Assets& assets) const {
  if (!conditions.conditions.empty()) return conditions;
  // Looked up once and then held in shared_, which also keeps the returned reference valid as long
  // as this config lives.
  if (!shared_) shared_ = CarConditions::Find(assets);
  return *shared_;
}

std::vector<int32_t> JobsConfig::CreateConditions(const CarConditions& table,
                                                  engine::Random& random) const {
  std::vector<int32_t> result(3, 0);
  for (int attempt = 0; attempt < kMaxConditionDraws; ++attempt) {
    int32_t sum = 0;
    for (int32_t& slot : result) {
      const float r = random.Value();
      const int32_t index = engine::RoundToInt(jobConditionsCurve.Evaluate(r));
      slot = static_cast<int32_t>(table.GetConditionAt(index).type);
      sum += slot;
    }
    // A sum of 0 means three perfect parts and nothing to repair, so the whole set is drawn again;
    // 0, 2, 1 is accepted.
    if (sum > 0) return result;
  }
  // A curve or table that only yields perfect cars would redraw for ever: make the body
  // worn so the job still has something to do.
  engine::Log::Warning("Jobs: the condition curve gives only perfect cars; a worn body is used");
  result[0] = 1;
  return result;
}

CarTemplatePtr JobsConfig::GetCarTemplateRandom(const std::vector<std::string>& unlockedTemplates,
                                                engine::Random& random) const {
  if (unlockedTemplates.empty()) return nullptr;
  const auto count = static_cast<int32_t>(unlockedTemplates.size());
  // The upper bound is not drawn, so the index stays inside the list.
  const int32_t index = random.Range(0, count);
  CarTemplatePtr item = CarTemplates::GetItem(unlockedTemplates[static_cast<size_t>(index)]);
  if (item) return item;
  engine::Log::Warning("Jobs: unlocked variant \"" + unlockedTemplates[static_cast<size_t>(index)] +
                       "\" does not exist; the first one that does is used");
  // Takes the first match in list order instead of drawing again, so the search ends even if no id
  // exists.
  for (const std::string& id : unlockedTemplates)
    if (CarTemplatePtr other = CarTemplates::GetItem(id)) return other;
  return nullptr;
}

std::vector<JobDataPtr> JobsConfig::CreateJobs(const std::vector<std::string>& unlockedTemplates,
                                               engine::Assets& assets,
                                               engine::Random& random) const {
  return CreateJobs(maxJobsPerDay, unlockedTemplates, assets, random);
}

std::vector<JobDataPtr> JobsConfig::CreateJobs(int32_t count,
                                               const std::vector<std::string>& unlockedTemplates,
                                               engine::Assets& assets,
                                               engine::Random& random) const {
  std::vector<JobDataPtr> jobs;
  const CarConditions& table = Conditions(assets);
  for (int32_t n = 0; n < count; ++n) {
    std::vector<int32_t> classes = CreateConditions(table, random);
    int32_t sum = 0;
    for (int32_t c : classes)
      sum += c;
    CarTemplatePtr carTemplate = GetCarTemplateRandom(unlockedTemplates, random);
    if (!carTemplate) {
      engine::Log::Warning("Jobs: no unlocked car variant exists; no jobs are offered");
      // Later rounds would search the same list in vain; the jobs made so far are returned.
      break;
    }
    CarDataPtr car = CarConfig::Find(assets, carTemplate->carId)
                         ->CreateCarData(*carTemplate, classes, table, random);
    // The round is not repeated, so fewer than count jobs may come back.
    if (!car) continue;
    auto job = std::make_shared<JobData>();
    job->templateId = carTemplate->id;
    job->carData = car;
    // Range yields 0 to 35 here; adding 1 gives the portrait numbers 1 to 36.
    job->clientId = random.Range(0, ClientsConfig::COUNT) + 1;
    // The lower limit of 1 keeps the range from being empty when dialogsCount is 0; text 0 is then
    // used.
    job->dialogIndex = random.Range(0, std::max(dialogsCount, 1));
    // Multiplied in 64 bits so that a large setting cannot overflow before the clamp; a sum of 4
    // at 35 per point gives 140.
    job->exp = static_cast<int32_t>(std::clamp<int64_t>(int64_t{sum} * conditionExp, 0, INT32_MAX));
    // The fee is the gap between the variant's price and this car's price, so a more run-down car,
    // priced lower, pays more.
    job->fee = engine::ClampedSub(carTemplate->price, car->price);
    job->time = engine::RoundToInt(timeRate * static_cast<float>(car->time));
    job->conditions = classes;
    // Truncated, so a curve value of 1.9 counts as 1; the clamp ensures that the cast below gets a
    // value from 0 to Expert.
    const int32_t difficulty =
        std::clamp(engine::TruncToInt(difficultyCurve.Evaluate(static_cast<float>(sum))), 0,
                   static_cast<int32_t>(Mission::Difficulty::Expert));
    job->difficulty = static_cast<Mission::Difficulty>(difficulty);
    jobs.push_back(std::move(job));
  }
  return jobs;
}
