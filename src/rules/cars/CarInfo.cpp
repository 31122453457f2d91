/*
 * Derives a car's sale amounts and display texts on demand from its record and a current price
 * fixed at construction. The sale amounts build on one another: Exp feeds SellPrice, which feeds
 * the video and premium amounts, so a change to the bonus moves them together.
 */
#include "rules/cars/CarInfo.h"

#include "engine/core/Numbers.h"
#include "engine/core/TextFormat.h"
#include "rules/text/DurationText.h"
#include "rules/text/Localization.h"

namespace {

// SellPrice plus the rounded share, in float like the rest of the sale arithmetic.
int32_t WithBonus(int32_t price, float rate) {
  // At price 1250 and rate 0.1 the share is 125, giving 1375.
  return engine::ClampedAdd(price, engine::RoundToInt(static_cast<float>(price) * rate));
}

}  // namespace

CarInfo::CarInfo(CarDataPtr data, int32_t currentPrice)
    : data_(std::move(data)), currentPrice_(currentPrice) {}

const CarData& CarInfo::car() const {
  // Shared by the instances without a record; static because callers keep references into it.
  static const CarData empty;
  return data_ ? *data_ : empty;
}

std::string CarInfo::Title() const {
  return Localization::GetText(car().id);
}

int32_t CarInfo::Mileage() const {
  // Widened before multiplying, since signed overflow in 32 bits would be undefined.
  int64_t km = static_cast<int64_t>(car().mileage) * 1000;
  if (km > INT32_MAX) return INT32_MAX;
  if (km < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(km);
}

int32_t CarInfo::Exp() const {
  if (!car().repaired) return 0;
  int64_t exp = static_cast<int64_t>(car().condition) * 100;
  return exp > INT32_MAX ? INT32_MAX : (exp < INT32_MIN ? INT32_MIN : static_cast<int32_t>(exp));
}

int32_t CarInfo::SellPrice() const {
  return engine::ClampedAdd(currentPrice_, Exp());
}

Money CarInfo::SellPriceVideo() const {
  return Money::Cash(WithBonus(SellPrice(), saleVideoRewardRate));
}

Money CarInfo::SellPricePremium() const {
  return Money::Cash(WithBonus(SellPrice(), salePremiumRewardRate));
}

std::string CarInfo::SellText() const {
  return Localization::GetText("CarSale_normal");
}

std::string CarInfo::SellVideoText() const {
  // Written out separately from saleVideoRewardRate (0.1), so the two have to change together; the
  // same holds for 25 and salePremiumRewardRate below.
  return engine::FormatText(Localization::GetText("CarSale_video"), {10});
}

std::string CarInfo::SellPremiumText() const {
  return engine::FormatText(Localization::GetText("CarSale_premium"), {25});
}

std::string CarInfo::RepairExpText() const {
  int32_t exp = Exp();
  return engine::FormatText(Localization::GetText("Label_exp"), {exp > 0 ? exp : 0});
}

std::string CarInfo::RepairTimeText() const {
  return DurationText(car().repairTime);
}

std::string CarInfo::GetConditionTitle() const {
  // Condition 2 looks up the key "CarCondition_2".
  return Localization::GetText(engine::FormatText("CarCondition_{0}", {car().condition}));
}
