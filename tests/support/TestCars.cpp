/*
 * Writes one small car model, its two variants and a table of conditions into a test world as JSON
 * assets, then starts the car registry on the object that loads them. The registry is global
 * state, so a guard clears it when the test's scope ends.
 */
#include "support/TestCars.h"

#include "rules/cars/CarTemplates.h"

namespace test {

namespace {

const char* const kModel = R"({"height":1.5,"year":1970,
  "clearenceRange":{"x":0.1,"y":0.3},
  "mileageCurve":{"keys":[{"x":0,"y":10},{"x":1,"y":300}]},
  "carModel":{"name":"testcar","children":[
    {"name":"hood","part":{"id":"hood","type":0,"groupId":"hood","price":300}},
    {"name":"door","part":{"id":"door","type":0,"groupId":"door","price":400}},
    {"name":"wheel","part":{"id":"wheel","type":1,"groupId":"wheel","price":200}},
    {"name":"engine","part":{"id":"engine","type":2,"groupId":"engine","price":1500}}
  ]}})";

// The "engine" group here matches the groupId of the engine part in kModel; the other three groups
// have no entry of their own.
const char* const kConditions = R"({"defaultRepairTime":30,"conditions":[
  {"type":0,"weights":[1,0,0,0,0]},
  {"type":1,"weights":[3,1,0,0,0]},
  {"type":2,"weights":[1,2,1,0,0]},
  {"type":3,"weights":[0,1,2,1,0]},
  {"type":4,"weights":[0,0,1,2,1]},
  {"type":5,"weights":[0,0,0,1,2]}],
  "partGroups":[{"partGroupId":"engine","repairTime":120}]})";

}  // namespace

void WriteTestCars(TestWorld& world) {
  world.WriteAsset("Cars/testcar", kModel);
  world.WriteAsset("CarConditions", kConditions);
  // The price is the sum of the parts in kModel, 400 + 1500 + 300 + 200 = 2400, and equals
  // kTestCarPrice, so the three have to change together.
  world.WriteAsset("CarTemplates/testcar_a",
                   R"({"id":"testcar_a","carId":"testcar","order":0,"factory":true,"price":2400,
                       "parts":["door","engine","hood","wheel"],
                       "partsDifficulty":[{"partId":"door"},{"partId":"engine"},
                                          {"partId":"hood"},{"partId":"wheel"}]})");
  // This variant has no hood, and its price is its own figure: its parts add up to 2100, not 2000.
  world.WriteAsset("CarTemplates/testcar_b",
                   R"({"id":"testcar_b","carId":"testcar","order":1,"price":2000,
                       "parts":["door","engine","wheel"],
                       "partsDifficulty":[{"partId":"door"},{"partId":"engine"},
                                          {"partId":"wheel"}],
                       "unlockCondition":{"minLevel":2,"repairedCarsCount":1}})");
  // Must follow the writes: each WriteAsset destroys the world's assets object, so a pointer taken
  // earlier would dangle.
  CarTemplates::Init(&world.Assets());
}

// Declare the guard after the TestWorld: locals are destroyed in reverse order, so the registry is
// cleared while the assets still exist.
CarRegistryGuard::~CarRegistryGuard() {
  CarTemplates::Reset();
}

}  // namespace test
