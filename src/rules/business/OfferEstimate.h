#pragma once
// What a market offer is likely worth to the player, worked out from the valuation rules the
// game already uses: how many parts are missing, broken or worn, how long the repairs take,
// what they and the new parts cost, and the profit range of restoring the car and selling it
// plainly. An estimate, never a promise: both ends follow the plain path (repair what can be
// repaired, buy new what is broken or missing, scrap the broken); the low end also pays the
// workshop's running cost for every working day the repairs take (days begun count whole).
#include <cstdint>

#include "rules/records/CarData.h"

struct CarTemplate;
struct CarNode;

struct OfferEstimate {
  int32_t missingParts = 0;
  int32_t brokenParts = 0;
  // Worn but repairable (neither perfect nor broken).
  int32_t wornParts = 0;
  // Minutes of repair work (the car record's estimate) and working days of `dayMinutes`.
  int32_t repairMinutes = 0;
  float workingDays = 0;
  // Repairing every worn part; buying every missing and broken part; scrapping the broken.
  int32_t repairCost = 0;
  int32_t newPartsCost = 0;
  int32_t scrapValue = 0;
  int32_t buyPrice = 0;
  // The plain sale of the finished car: the variant's value plus the completion bonus.
  int32_t saleWhenDone = 0;
  int32_t profitLow = 0;
  int32_t profitHigh = 0;

  // Even the cautious end leaves a profit.
  bool GoodDeal() const { return profitLow > 0; }
};

// `model` is the car's model (its part prices), `dayMinutes` the length of a working day and
// `dailyCost` what a working day costs the workshop (e.g. the rent spread over its days).
OfferEstimate EstimateOffer(const CarData& car, const CarTemplate& carTemplate,
                            const CarNode& model, int32_t dayMinutes, int32_t dailyCost);
