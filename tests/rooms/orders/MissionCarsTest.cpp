// The shipped missions' cars as they are delivered: none brings a part mounted on one it
// leaves out (the workshop would have to move it into the warehouse, and the order would
// read as something else), and every part an order asks for has a part on the car to go on.
// The story walk plays them; this says which mission and part when one is authored wrong.
#include <algorithm>
#include <string>

#include "OrdersFixture.h"
#include "engine/core/Random.h"
#include "rules/business/Mission.h"
#include "rules/business/Missions.h"
#include "rules/cars/CarConfig.h"
#include "rules/facade/GameData.h"

namespace {

class MissionCars : public test::OrdersFixture {};

TEST_F(MissionCars, NoPartRidesOnAMissingOneAndWhatIsAskedForHasAPlace) {
  Missions& missions = GameData::missions();
  engine::Random random(3);
  for (int32_t i = 0; i < missions.Count(); ++i) {
    MissionPtr mission = missions.GetMission(i);
    ASSERT_TRUE(mission);
    SCOPED_TRACE(mission->name);
    CarDataPtr car = mission->CreateCarData(play.Assets(), random);
    ASSERT_TRUE(car);
    auto delivered = [&car](const std::string& id) {
      return std::any_of(car->parts.begin(), car->parts.end(),
                         [&id](const CarPartDataPtr& p) { return p->id == id; });
    };
    const auto parts = CarConfig::Find(play.Assets(), car->id)->carModel.Parts();
    for (const CarPart* part : parts) {
      if (!mission->IsPartAvailable(part->id) || delivered(part->id)) continue;
      for (const std::string& child : part->childs)
        EXPECT_FALSE(delivered(child)) << child << " is delivered on the missing " << part->id;
    }
    for (const std::string& id : mission->requiredParts) {
      const bool carried = std::any_of(parts.begin(), parts.end(), [&](const CarPart* p) {
        return delivered(p->id) &&
               std::find(p->childs.begin(), p->childs.end(), id) != p->childs.end();
      });
      EXPECT_TRUE(carried) << id << " has nothing on the car to go on";
    }
  }
}

}  // namespace
