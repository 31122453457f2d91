#pragma once
// A small car model for the business and progression tests: one car, "testcar", with two body
// parts, a wheel and an engine, its factory variant "testcar_a" and a second variant
// "testcar_b", and a table of condition classes.
#include "support/TestWorld.h"

namespace test {

// Writes the car assets into the world and points the car registry at the world's assets.
// Call it after the world's last WriteAsset (which forgets the loaded assets).
void WriteTestCars(TestWorld& world);

// Forgets the car registry when a test ends, so no test sees another's assets.
struct CarRegistryGuard {
  CarRegistryGuard() = default;
  ~CarRegistryGuard();
  CarRegistryGuard(const CarRegistryGuard&) = delete;
  CarRegistryGuard& operator=(const CarRegistryGuard&) = delete;
};

// The sum of the part prices of "testcar_a".
inline constexpr int kTestCarPrice = 2400;

}  // namespace test
