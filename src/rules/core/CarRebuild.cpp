/*
 * Plans a rebuild by comparing the car's parts with the variant's, then searching the stored
 * records for the rest. It only fills a plan; neither the car nor the stored list changes.
 */
#include "rules/core/CarRebuild.h"

#include <algorithm>
#include <set>

CarRebuild PlanRebuild(const CarData& car, const CarTemplate& variant, const CarNode& model,
                       const std::vector<CarPartDataPtr>& stored) {
  CarRebuild plan;
  std::set<std::string> known;
  for (const CarPart* p : model.Parts())
    known.insert(p->id);
  const std::set<std::string> wanted(variant.parts.begin(), variant.parts.end());
  std::set<std::string> onCar;
  for (const CarPartDataPtr& d : car.parts) {
    if (!d || !known.count(d->id)) continue;
    if (wanted.count(d->id))
      onCar.insert(d->id);
    else
      plan.takeOff.push_back(d);
  }
  for (const std::string& id : variant.parts) {
    // An id unknown to the model is skipped entirely, so it never makes the rebuild impossible.
    if (onCar.count(id) || !known.count(id)) continue;
    auto it = std::find_if(stored.begin(), stored.end(), [&](const CarPartDataPtr& d) {
      // A record already chosen is passed over, so an id listed twice needs two stored records.
      return d && d->id == id && d->damage <= 0 &&
             std::find(plan.fit.begin(), plan.fit.end(), d) == plan.fit.end();
    });
    if (it == stored.end())
      plan.lacking.push_back(id);
    else
      plan.fit.push_back(*it);
  }
  return plan;
}
