#pragma once
// A story mission: one hand-made customer order, an asset of the folder "Missions"
// ("Missions/Mission001" is the first). It names the car variant, which parts come damaged or
// missing, which part types may be worked on, and what it pays. Its difficulty scale is
// shared with the client jobs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "rules/cars/CarPart.h"
#include "rules/cars/CarTemplate.h"
#include "rules/records/CarData.h"
#include "rules/records/Money.h"

namespace engine {
class Assets;
class Random;
}  // namespace engine

class Mission {
 public:
  enum class Difficulty : int32_t { Easy = 0, Normal = 1, Hard = 2, Expert = 3 };

  struct PartDamage {
    std::string id;
    // 1 or more: the part is missing.
    float damage = 0;

    template <class V>
    void Fields(V& v) {
      v("id", id);
      v("damage", damage);
    }
  };

  // The asset name ("Mission001"); set when the asset is found, not stored in it.
  std::string name;

  // Id of the car variant of the mission car (stored as "template").
  std::string templateId;
  int32_t fee = 1000;
  int32_t exp = 100;
  engine::Color carColor{1, 1, 1, 1};
  // First day on which the mission is offered.
  int32_t minDay = 0;
  Difficulty difficulty = Difficulty::Easy;
  int32_t clientId = 1;
  // Part types that may be worked on; empty means all three.
  std::vector<CarPart::Type> types;
  std::vector<PartDamage> damagedParts;
  // Parts outside the template that the finished car must carry.
  std::vector<std::string> requiredParts;

  // The name of a difficulty ("Easy", ...), as text keys use it; "Easy" for a value outside it.
  static const char* DifficultyName(Difficulty difficulty);
  // Inside Easy..Expert (Easy, with a warning, for anything else).
  static Difficulty ClampDifficulty(Difficulty difficulty, const char* where);

  // The mission's variant, or null (with a warning) when it names none that exists.
  CarTemplatePtr Template() const;
  Money Fee() const { return Money::Cash(fee); }
  std::string StartMessage() const;
  std::string FinishMessage() const;
  bool IsPartAvailable(const std::string& partId) const;
  bool PartIsDamaged(const std::string& partId) const;
  bool ViewModeAvailable(int32_t index) const;
  // A new mission car every call: the template's parts, damaged or left out as listed, the
  // template's price and height, the mission's colour and a freshly drawn mileage. Null when
  // the variant does not exist.
  CarDataPtr CreateCarData(engine::Assets& assets, engine::Random& random) const;

  template <class V>
  void Fields(V& v) {
    v("template", templateId);
    v("fee", fee);
    v("exp", exp);
    v("carColor", carColor);
    v("minDay", minDay);
    v("difficulty", difficulty);
    v("clientId", clientId);
    v("types", types);
    v("damagedParts", damagedParts);
    v("requiredParts", requiredParts);
  }
};
using MissionPtr = std::shared_ptr<const Mission>;
