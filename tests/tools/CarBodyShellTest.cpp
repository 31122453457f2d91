// Every committed car model, in every variant, has a closed body: looking at the outside of its
// sides, front, rear, hood, roof and boot (the points of its description's envelope), straight
// on and from each of the car's offer points, the first opaque surface is the body's skin and
// never the seats, the engine bay's far side or the background through a missing panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "carmodels/Builder.h"
#include "engine/assets/Assets.h"
#include "engine/core/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/MemoryStore.h"
#include "rooms/workshop/Car.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "support/FirstOpaque.h"

namespace {

glm::vec3 Vec(const Float3& v) {
  return {v.x, v.y, v.z};
}

class CarBodyShellTest : public ::testing::TestWithParam<std::string> {
 protected:
  CarBodyShellTest() : assets_(std::string(SPANNER_SOURCE_DIR) + "/assets") {
    platform_.store = &store_;
    platform_.assets = &assets_;
    CarTemplates::Init(&assets_);
    MaterialManager::Init(assets_);
    scene_ = std::make_unique<engine::Scene>(
        "Shell", engine::SceneServices{nullptr, nullptr, &platform_, nullptr});
  }
  ~CarBodyShellTest() override {
    scene_.reset();
    CarTemplates::Reset();
    MaterialManager::Reset();
  }

  engine::Assets assets_;
  engine::MemoryStore store_;
  engine::Platform platform_;
  std::unique_ptr<engine::Scene> scene_;
};

TEST_P(CarBodyShellTest, EveryVariantIsClosedFromOutsideAndFromItsOfferPoints) {
  int variants = 0;
  for (const ModelPlan& plan : GameModels()) {
    if (plan.id != GetParam()) continue;
    const std::vector<EnvelopePoint> envelope = BodyEnvelope(plan);
    ASSERT_GT(envelope.size(), 300u) << plan.id;
    for (const CarTemplatePtr& variant : CarTemplates::GetItems()) {
      if (variant->carId != plan.id) continue;
      SCOPED_TRACE(variant->id);
      ++variants;
      Car* car = Car::Create(variant->CreateCarData(), scene_->CreateNode("Place"));
      ASSERT_NE(car, nullptr);
      ASSERT_FALSE(car->offerPoints.empty());
      // The body rides on the variant's suspension height.
      const glm::vec3 raise{0, car->Clearence(), 0};
      int holes = 0;
      auto check = [&](glm::vec3 eye, const EnvelopePoint& e, const char* from) {
        const glm::vec3 to = Vec(e.point) + raise - eye;
        const float length = glm::length(to);
        const glm::vec3 dir = to / length;
        const auto seen = test::FirstOpaque(*scene_, {eye, dir}, length + 5.0f);
        // How far behind the skin, measured across it: a slanting look goes deeper for the
        // same recess.
        if (seen && (seen->distance - length) * std::fabs(glm::dot(dir, Vec(e.normal))) <= e.depth)
          return;
        if (++holes > 8) return;
        ADD_FAILURE() << variant->id << " " << e.face << " at (" << e.point.x << ", " << e.point.y
                      << ", " << e.point.z << ") seen " << from << ": "
                      << (seen ? seen->What() + " " + std::to_string(seen->distance - length) +
                                     " m behind the skin"
                               : std::string("nothing (the background)"));
      };
      for (const EnvelopePoint& e : envelope) {
        // Straight on, from outside.
        check(Vec(e.point) + raise + Vec(e.normal) * 3.0f, e, "straight on");
        // From every offer point that faces this side of the body.
        for (const engine::Node* offer : car->offerPoints) {
          const glm::vec3 eye = offer->Position();
          if (glm::dot(Vec(e.normal), glm::normalize(eye - Vec(e.point))) > 0.2f)
            check(eye, e, offer->Name().c_str());
        }
      }
      EXPECT_EQ(holes, 0);
      scene_->DestroyNow(car->GetNode()->Parent());
    }
  }
  EXPECT_EQ(variants, 3) << "each model comes in three variants";
}

INSTANTIATE_TEST_SUITE_P(Models, CarBodyShellTest,
                         ::testing::Values("minnow", "larkspur", "bramble"));

TEST(CarBodyShellModels, EveryModelIsChecked) {
  std::vector<std::string> ids;
  for (const ModelPlan& plan : GameModels())
    ids.push_back(plan.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"minnow", "larkspur", "bramble"}));
}

}  // namespace
