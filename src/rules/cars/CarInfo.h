#pragma once
// Every price, reward and text the player sees for a whole car, computed from its record and
// the current value of the parts fitted to it.
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "rules/records/CarData.h"
#include "rules/records/Money.h"

class CarInfo {
 public:
  static constexpr float saleVideoRewardRate = 0.1f;
  static constexpr float salePremiumRewardRate = 0.25f;
  static constexpr int32_t salePremiumPriceAmount = 10;

  // A null record reads as an empty car.
  CarInfo(CarDataPtr data, int32_t currentPrice);

  const CarDataPtr& Data() const { return data_; }
  int32_t CurrentPrice() const { return currentPrice_; }

  const std::string& Id() const { return car().id; }
  std::string Title() const;
  // In kilometres (the record keeps thousands); saturates.
  int32_t Mileage() const;
  const engine::Color& Color() const { return car().color; }
  Money Price() const { return Money::Cash(car().price); }
  Money Costs() const { return Money::Cash(car().costs); }
  int32_t Condition() const { return car().condition; }
  bool Repaired() const { return car().repaired; }
  // The completion bonus: condition x 100 once repaired.
  int32_t Exp() const;
  int32_t SellPrice() const;
  Money SellPriceBase() const { return Money::Cash(SellPrice()); }
  Money SellPriceVideo() const;
  Money SellPricePremium() const;
  Money SellPricePremiumPrice() const { return Money::Premium(salePremiumPriceAmount); }
  std::string SellText() const;
  std::string SellVideoText() const;
  std::string SellPremiumText() const;
  std::string RepairExpText() const;
  std::string RepairTimeText() const;
  std::string GetConditionTitle() const;

 private:
  const CarData& car() const;

  CarDataPtr data_;
  int32_t currentPrice_ = 0;
};
