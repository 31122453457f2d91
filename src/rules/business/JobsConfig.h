#pragma once
// The designer's settings of the job generator.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "rules/business/JobData.h"
#include "rules/cars/CarConditions.h"
#include "rules/cars/CarTemplate.h"

namespace engine {
class Assets;
class Random;
}  // namespace engine

struct JobsConfig {
  static constexpr const char* PATH = "Jobs";

  // Condition classes, indexed by the rounded value of jobConditionsCurve.
  CarConditions conditions;
  // A uniform draw in [0, 1] to an index into conditions.conditions.
  engine::Curve jobConditionsCurve;
  // The sum of the three drawn classes to a difficulty (truncated).
  engine::Curve difficultyCurve;
  // Offers made at each day change.
  int32_t maxJobsPerDay = 3;
  // Experience level (0-based) from which jobs are offered.
  int32_t unlockLevel = 6;
  // Number of client request texts.
  int32_t dialogsCount = 10;
  // Experience per point of summed condition class.
  int32_t conditionExp = 35;
  // Time budget per minute of the car's repair time.
  float timeRate = 3.0f;

  static std::shared_ptr<const JobsConfig> Find(engine::Assets& assets);

  // Today's offers: maxJobsPerDay new jobs for cars of the unlocked variants.
  std::vector<JobDataPtr> CreateJobs(const std::vector<std::string>& unlockedTemplates,
                                     engine::Assets& assets, engine::Random& random) const;
  // `count` new jobs; fewer (with a warning) when no unlocked variant exists.
  std::vector<JobDataPtr> CreateJobs(int32_t count,
                                     const std::vector<std::string>& unlockedTemplates,
                                     engine::Assets& assets, engine::Random& random) const;
  // One of the unlocked variants, drawn uniformly; null when none of them exists.
  CarTemplatePtr GetCarTemplateRandom(const std::vector<std::string>& unlockedTemplates,
                                      engine::Random& random) const;
  // Three condition classes (body, chassis, engine), never all perfect. Drawn from the
  // classes of the "Jobs" asset, or of the market's "CarConditions" when it lists none.
  std::vector<int32_t> CreateConditions(const CarConditions& table, engine::Random& random) const;
  // The table the job cars are made with: the asset's own, else the market's.
  const CarConditions& Conditions(engine::Assets& assets) const;

  template <class V>
  void Fields(V& v) {
    v("conditions", conditions);
    v("jobConditionsCurve", jobConditionsCurve);
    v("difficultyCurve", difficultyCurve);
    v("maxJobsPerDay", maxJobsPerDay);
    v("unlockLevel", unlockLevel);
    v("dialogsCount", dialogsCount);
    v("conditionExp", conditionExp);
    v("timeRate", timeRate);
  }

 private:
  mutable std::shared_ptr<const CarConditions> shared_;
};
