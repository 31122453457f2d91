#pragma once
// One variant of a car model (an asset of the folder "CarTemplates"): which of the model's
// parts it has, its price and colour, its suspension height, and when the player unlocks it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "rules/records/CarData.h"
#include "rules/records/Money.h"

struct CarTemplate {
  struct PartDifficulty {
    std::string partId;
    // How many of the template's parts lie in the part's subtree, itself included.
    int32_t difficulty = 1;

    template <class V>
    void Fields(V& v) {
      v("partId", partId);
      v("difficulty", difficulty);
    }
  };

  struct UnlockCondition {
    // 0-based experience level from which the variant unlocks.
    int32_t minLevel = 0;
    // Cars of this model the player must have completed.
    int32_t repairedCarsCount = 0;

    template <class V>
    void Fields(V& v) {
      v("minLevel", minLevel);
      v("repairedCarsCount", repairedCarsCount);
    }
  };

  std::string id;
  std::string carId;
  int32_t order = 0;
  bool factory = false;
  engine::Color color{1, 1, 1, 1};
  int32_t price = 0;
  float clearence = 0;
  Money unlockPrice;
  // Ids of the model's parts in this variant, each once, in ascending order.
  std::vector<std::string> parts;
  std::vector<PartDifficulty> partsDifficulty;
  UnlockCondition unlockCondition;

  // The model's title for the factory variant, the variant's own title otherwise.
  std::string Title() const;
  std::string CarTitle() const;
  bool LevelReady(int32_t level) const { return level >= unlockCondition.minLevel; }
  bool CarsReady(int32_t repairedCars) const {
    return repairedCars >= unlockCondition.repairedCarsCount;
  }
  // What the player still needs: the level (counted from 1) or the cars of this model.
  std::string GetLockedTitle(int32_t level, int32_t repairedCars) const;
  // Part id -> difficulty; a part listed twice keeps its first entry.
  std::map<std::string, int32_t> GetPartsDifficulty() const;
  // A pristine car of this variant: every part undamaged, the template's colour and height,
  // the default window and wheel colours.
  CarDataPtr CreateCarData() const;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("carId", carId);
    v("order", order);
    v("factory", factory);
    v("color", color);
    v("price", price);
    v("clearence", clearence);
    v("unlockPrice", unlockPrice);
    v("parts", parts);
    v("partsDifficulty", partsDifficulty);
    v("unlockCondition", unlockCondition);
  }
};
using CarTemplatePtr = std::shared_ptr<const CarTemplate>;
