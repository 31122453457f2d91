#pragma once
// What a sale does with the car: the owner of the car being sold (the workshop for its car, the
// garage for a parked one) decides, the sale dialog only asks. Each operation sells the car at
// the amount of its way (plain, after a video, for premium currency) and books it through
// GameData.
class ICarSaleLogic {
 public:
  virtual ~ICarSaleLogic() = default;
  virtual void Sale() = 0;
  virtual void SaleVideo() = 0;
  virtual void SalePremium() = 0;
};
