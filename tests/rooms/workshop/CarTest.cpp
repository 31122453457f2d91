// The 3D car built from a model and a record: registry and orders, attach and detach with
// their looks, assembly per variant, slots and blocking parents, prices, suspension, bolts,
// variants and paint.
#include <gtest/gtest.h>

#include "engine/render/HitVolume.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "rooms/workshop/CarAnimationOpen.h"
#include "rooms/workshop/CarBolt.h"
#include "rooms/workshop/CarBoltView.h"
#include "rooms/workshop/CarFixture.h"
#include "rooms/workshop/CarJacks.h"
#include "rooms/workshop/CarLayers.h"
#include "rooms/workshop/CarShadow.h"

namespace {

using T = CarPart::Type;

std::vector<std::string> Ids(const std::vector<CarPartObject*>& parts) {
  std::vector<std::string> ids;
  for (const CarPartObject* p : parts)
    ids.push_back(p->id);
  return ids;
}

class CarTest : public test::CarTestBase {};

TEST_F(CarTest, BuildsTheRegistryInModelOrderAndSortsTypeListsLikeADictionary) {
  Car* car = Make(test::TestCarData());
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->Id(), "tcar");
  EXPECT_EQ(Ids(car->Parts()),
            (std::vector<std::string>{"frame", "pillar", "door", "doorSport", "roof", "floor",
                                      "hood", "arm", "Axle", "wheelL", "wheelR", "sill", "block",
                                      "head", "fan"}));
  // "arm" before "Axle": dictionary order, not character codes.
  EXPECT_EQ(Ids(car->GetParts(T::Chassis)),
            (std::vector<std::string>{"arm", "Axle", "sill", "wheelL", "wheelR"}));
  EXPECT_EQ(Ids(car->GetParts(T::Engine)), (std::vector<std::string>{"block", "fan", "head"}));
  const auto all = car->GetParts();
  ASSERT_EQ(all.size(), 15u);
  EXPECT_EQ(all.front()->id, "door");  // body first, sorted
  EXPECT_EQ(all.back()->id, "head");
  EXPECT_EQ(car->GetPart("ghost"), nullptr);
  EXPECT_EQ(car->GetPart("roof")->type, T::Body);
  // Centre raised by a quarter of the height.
  EXPECT_FLOAT_EQ(car->Center().y, 0.5f);
}

TEST_F(CarTest, DictionaryOrderOfIds) {
  const std::vector<std::pair<std::string, std::string>> ordered = {
      {"arm", "Axle"}, {"a", "A"}, {"wheel", "wheelL"}, {"hub2", "hubA"}, {"Bb", "bc"}};
  for (const auto& [a, b] : ordered) {
    EXPECT_TRUE(Car::IdLess(a, b)) << a << " < " << b;
    EXPECT_FALSE(Car::IdLess(b, a)) << b << " < " << a;
  }
  EXPECT_FALSE(Car::IdLess("same", "same"));
}

TEST_F(CarTest, TheRecordDecidesWhatIsOnTheCarAndIsSharedNotCopied) {
  CarDataPtr data = test::TestCarData({"door", "roof"});
  data->parts.push_back(std::make_shared<CarPartData>("ghost", 0.5f));
  Car* car = Make(data);
  EXPECT_EQ(car->Data(), data);
  CarPartObject* frame = car->GetPart("frame");
  EXPECT_EQ(frame->Data(), data->GetPartData("frame"));  // the very record
  CarPartObject* door = car->GetPart("door");
  EXPECT_TRUE(door->Missing());
  EXPECT_FALSE(door->GetNode()->ActiveSelf());
  EXPECT_FALSE(car->GetPart("doorSport")->Attached());
  // A record no part has stays in the record.
  EXPECT_NE(data->GetPartData("ghost"), nullptr);

  // Adding the record does not show the part; attaching does.
  auto record = std::make_shared<CarPartData>("door", 0.5f);
  car->AddPart(record);
  EXPECT_FALSE(door->GetNode()->ActiveSelf());
  door->Attach(record);
  EXPECT_TRUE(door->GetNode()->ActiveSelf());
  EXPECT_EQ(door->Data(), record);
  car->RemovePart(record);
  EXPECT_EQ(data->GetPartData("door"), nullptr);
  door->Detach();
  EXPECT_FALSE(door->GetNode()->ActiveSelf());
  EXPECT_EQ(car->GetMissingParent(*door), nullptr);  // frame is on
}

TEST_F(CarTest, PartLooksFollowDamageAndStatus) {
  CarDataPtr data = test::TestCarData();
  data->GetPartData("door")->SetDamage(0.5f);
  Car* car = Make(data);
  CarPartObject* frame = car->GetPart("frame");
  CarPartObject* door = car->GetPart("door");
  auto* frameMesh = frame->GetNode()->GetComponent<engine::MeshRenderer>();
  auto* doorMesh = door->GetNode()->GetComponent<engine::MeshRenderer>();
  ASSERT_EQ(frameMesh->materials.size(), 3u);  // Body, Windows, Chrome
  // Painted: the car's own body and window instances, the shared chrome.
  EXPECT_EQ(frameMesh->materials[0], car->BodyMaterial());
  EXPECT_EQ(frameMesh->materials[1], car->WindowMaterial());
  EXPECT_EQ(frameMesh->materials[2], CarMaterialLibrary::Get().Find("Chrome"));
  // Damage 0.5 is class 2.
  EXPECT_EQ(doorMesh->materials[0]->name, "C2");

  car->ShowStatus(true);
  for (const auto& m : frameMesh->materials)
    EXPECT_EQ(m->name, "S0");  // a perfect part shows status 0
  EXPECT_EQ(doorMesh->materials[0]->name, "S2");
  car->ShowStatus(false);
  EXPECT_EQ(frameMesh->materials[0], car->BodyMaterial());

  // A worn frame takes its condition's look, but its glass stays glass.
  frame->Data()->SetDamage(0.5f);
  frame->Attach(frame->Data());
  EXPECT_EQ(frameMesh->materials[0]->name, "C2");
  EXPECT_EQ(frameMesh->materials[1], car->WindowMaterial());
  EXPECT_EQ(frameMesh->materials[2]->name, "C2");

  door->Repair();
  EXPECT_EQ(data->GetPartData("door")->damage, 0);
  EXPECT_EQ(doorMesh->materials[0], car->BodyMaterial());
  // Bolt seats keep their own look.
  auto* boltMesh = frame->Bolts()[0]->GetNode()->GetComponent<engine::MeshRenderer>();
  EXPECT_NE(boltMesh->materials[0]->name, "S0");
}

TEST_F(CarTest, ACarBuiltUnderAnInactiveNodeIsPaintedAllTheSame) {
  parent_->SetActive(false);
  Car* car = Make(test::TestCarData());
  parent_->SetActive(true);
  auto* frameMesh = car->GetPart("frame")->GetNode()->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(frameMesh->materials[0], car->BodyMaterial());
}

TEST_F(CarTest, EachCarHasItsOwnPaint) {
  Car* a = Make(test::TestCarData());
  Car* b = Make(test::TestCarData());
  a->PaintBody(engine::Color{0, 0, 1, 1});
  EXPECT_EQ(a->BodyMaterial()->color.b, 1);
  EXPECT_FLOAT_EQ(b->BodyMaterial()->color.r, 0.8f);
  // Finish of colour type 1 from the record, through the shading parameters.
  EXPECT_FLOAT_EQ(b->BodyMaterial()->GetFloat("_Glossiness"), 0.8f);
  EXPECT_FLOAT_EQ(b->BodyMaterial()->GetFloat("_Metallic"), 0.9f);
  a->Paint(CarPaint(0, {1, 1, 0, 1}, {0, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1}));
  EXPECT_FLOAT_EQ(a->BodyMaterial()->metallic, 0.1f);
  EXPECT_FLOAT_EQ(a->WindowMaterial()->color.a, 1);
  EXPECT_FLOAT_EQ(a->WheelsMaterial()->color.r, 0.2f);
  // The record is untouched.
  EXPECT_FLOAT_EQ(a->Data()->color.r, 0.8f);
  EXPECT_EQ(a->Data()->colorType, 1);

  b->ShowLocked();
  for (auto* r : b->root->GetComponentsInChildren<engine::MeshRenderer>())
    for (const auto& m : r->materials)
      EXPECT_EQ(m, CarMaterialLibrary::Get().Locked());
  auto* aFrame = a->GetPart("frame")->GetNode()->GetComponent<engine::MeshRenderer>();
  EXPECT_NE(aFrame->materials[0], CarMaterialLibrary::Get().Locked());
}

TEST_F(CarTest, AssemblyStatePerVariant) {
  struct Case {
    std::vector<std::string> leaveOut;
    float damage;
    CarPart::Type type;
    CarAssemblyInfo::Type status;
  };
  const std::vector<Case> cases = {
      {{}, 0, T::Body, CarAssemblyInfo::Type::Ok},
      {{}, 0.3f, T::Body, CarAssemblyInfo::Type::NotRepaired},
      {{"door"}, 0, T::Body, CarAssemblyInfo::Type::NotAssembled},
      {{"roof"}, 0, T::Body, CarAssemblyInfo::Type::NotAssembled},
      {{"wheelL"}, 0, T::Chassis, CarAssemblyInfo::Type::NotAssembled},
      // The sport variant has no engine parts: its engine is always assembled and repaired.
      {{"block"}, 0, T::Engine, CarAssemblyInfo::Type::Ok},
      {{}, 0.9f, T::Engine, CarAssemblyInfo::Type::Ok},
  };
  for (const Case& c : cases) {
    Car* car = Make(test::TestCarData(c.leaveOut, c.damage));
    EXPECT_EQ(car->GetAssemblyInfo(c.type).Status(), c.status)
        << "type " << static_cast<int>(c.type) << " damage " << c.damage;
  }
  // doorSport fitted instead of door: the sport variant's body is complete.
  Car* sport = Make(test::TestCarData({"door"}));
  auto record = std::make_shared<CarPartData>("doorSport", 0);
  sport->AddPart(record);
  sport->GetPart("doorSport")->Attach(record);
  EXPECT_TRUE(sport->GetAssemblyInfo(T::Body).Ready());
  EXPECT_EQ(sport->GetAssemblyParts(*CarTemplates::GetItem("tcarSport"), T::Body).size(), 6u);
}

TEST_F(CarTest, AModelWithoutVariantsIsNeverAssembled) {
  CarTemplates::Reset();
  Car* car = Make(test::TestCarData());
  EXPECT_FALSE(car->GetAssemblyInfo(T::Body).assembled);
  EXPECT_FALSE(car->GetAssemblyInfo(T::Body).repaired);
}

TEST_F(CarTest, AssemblyInfoStatus) {
  EXPECT_EQ((CarAssemblyInfo{false, true}).Status(), CarAssemblyInfo::Type::NotAssembled);
  EXPECT_EQ((CarAssemblyInfo{true, false}).Status(), CarAssemblyInfo::Type::NotRepaired);
  EXPECT_TRUE((CarAssemblyInfo{true, true}).Ready());
  EXPECT_EQ((CarAssemblyInfo{true, true}).StatusText(), ".CarAssembly_2");
}

TEST_F(CarTest, SlotsAndBlockingParents) {
  Car* car = Make(test::TestCarData({"frame", "pillar", "door"}));
  CarPartObject* door = car->GetPart("door");
  CarPartObject* sport = car->GetPart("doorSport");
  EXPECT_EQ(car->GetAttachedPart(*door), nullptr);
  auto record = std::make_shared<CarPartData>("doorSport", 0);
  sport->Attach(record);
  EXPECT_EQ(car->GetAttachedPart(*door), sport);
  EXPECT_EQ(car->GetAttachedPart(*sport), sport);

  // roof sits on frame and pillar: blocked only while both are off, named by id order.
  CarPartObject* roof = car->GetPart("roof");
  EXPECT_EQ(car->GetMissingParent(*roof), car->GetPart("frame"));
  car->GetPart("pillar")->Attach(std::make_shared<CarPartData>("pillar", 0));
  EXPECT_EQ(car->GetMissingParent(*roof), nullptr);
  // No part lists the frame, and the head's parent is of its own type.
  EXPECT_EQ(car->GetMissingParent(*car->GetPart("frame")), nullptr);
  car->GetPart("block")->Detach();
  EXPECT_EQ(car->GetMissingParent(*car->GetPart("head")), car->GetPart("block"));
}

TEST_F(CarTest, PricesAndConditionTexts) {
  struct Case {
    float damage;
    bool missing;
    int32_t current;
    int32_t repair;
    const char* text;
    CarPartCondition::Type condition;
  };
  // The frame is worth 1000.
  const std::vector<Case> cases = {
      {0.25f, false, 750, 250, "75%", CarPartCondition::Type::Normal},
      {0, false, 1000, 0, "100%", CarPartCondition::Type::Good},
      {0.5f, false, 500, 500, "50%", CarPartCondition::Type::Bad},
      // Worked in 32-bit floats: 1 - 0.4 is a hair above 0.6, so the text rounds up to 61.
      {0.4f, false, 600, 400, "61%", CarPartCondition::Type::Normal},
      {0.8f, false, 200, 800, "20%", CarPartCondition::Type::Bad},
      {0.999f, false, 1, 999, "1%", CarPartCondition::Type::Broken},
      {0, true, 0, 0, "0%", CarPartCondition::Type::Missing},
  };
  for (const Case& c : cases) {
    CarDataPtr data = test::TestCarData(c.missing ? std::vector<std::string>{"frame"}
                                                  : std::vector<std::string>{});
    if (!c.missing) data->GetPartData("frame")->SetDamage(c.damage);
    Car* car = Make(data);
    const CarPartObject* frame = car->GetPart("frame");
    EXPECT_EQ(frame->CurrentPrice(), c.current) << c.damage;
    EXPECT_EQ(frame->RepairPrice(), c.repair) << c.damage;
    EXPECT_EQ(frame->ConditionText(), c.text) << c.damage;
    EXPECT_EQ(frame->Condition(), c.condition) << c.damage;
  }
  Car* car = Make(test::TestCarData({}, 0.5f));
  // Half of every part's price: the model totals 4490 with doorSport (400) not on the car.
  EXPECT_EQ(car->GetCurrentPrice(), (4490 - 400) / 2);
  EXPECT_EQ(car->GetRepairPrice(T::Engine), (800 + 400 + 90) / 2);
  EXPECT_EQ(car->GetCarInfo().CurrentPrice(), car->GetCurrentPrice());
}

TEST_F(CarTest, SuspensionHeightLowersAndTilts) {
  CarDataPtr data = test::TestCarData();
  data->clearence = 0.1f;
  Car* car = Make(data);
  engine::Node* frame = car->GetPart("frame")->GetNode();
  engine::Node* hood = car->GetPart("hood")->GetNode();
  engine::Node* wheel = car->GetPart("wheelL")->GetNode();
  EXPECT_NEAR(frame->LocalPosition().y, 0.6f, 1e-5f);  // 0.5 + clearence
  EXPECT_NEAR(wheel->LocalPosition().y, 0.3f, 1e-5f);  // does not move
  car->ClearenceChange(0.2f);
  EXPECT_NEAR(frame->LocalPosition().y, 0.7f, 1e-5f);
  EXPECT_NEAR(hood->LocalPosition().y, 1.0f, 1e-5f);
  // The hood tilts by angleRange.y = 20 degrees at the top of the range.
  EXPECT_NEAR(glm::degrees(glm::angle(hood->LocalRotation())), 20.0f, 1e-3f);
  car->ClearenceChange(-5);  // rate clamped to 0: angleRange.x
  EXPECT_NEAR(glm::degrees(glm::angle(hood->LocalRotation())), 10.0f, 1e-3f);
  car->ClearenceReset();
  EXPECT_NEAR(frame->LocalPosition().y, 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(data->clearence, 0.1f);
  // Camera points are raised by the record's height.
  EXPECT_NEAR(car->GetCameraPoint(2).y, 0.7f, 1e-5f);
  EXPECT_NEAR(car->GetCameraPoint(2).z, 1.0f, 1e-5f);
}

TEST_F(CarTest, CarriedChildrenFollowTheirParent) {
  Car* car = Make(test::TestCarData());
  CarPartObject* head = car->GetPart("head");
  EXPECT_EQ(head->GetNode()->Parent(), car->GetPart("block")->GetNode());
  EXPECT_FALSE(head->canLowered);
  // Kept its place in the world.
  EXPECT_NEAR(head->GetNode()->Position().y, 0.7f, 1e-5f);
  car->ClearenceChange(0.1f);
  EXPECT_NEAR(head->GetNode()->Position().y, 0.8f, 1e-5f);
}

TEST_F(CarTest, BoltsStartHiddenAndFlipWhenTouched) {
  Car* car = Make(test::TestCarData());
  CarPartObject* frame = car->GetPart("frame");
  ASSERT_EQ(frame->BoltsCount(), 2);
  // Point: the mean of the bolts (frame at y 0.5: bolts at (1, .5, 0) and (-1, .5, 2)).
  EXPECT_NEAR(frame->Point().x, 0, 1e-5f);
  EXPECT_NEAR(frame->Point().z, 1, 1e-5f);
  CarPartObject* roof = car->GetPart("roof");
  EXPECT_EQ(roof->BoltsCount(), 0);
  EXPECT_EQ(roof->Point(), roof->GetNode()->Position());

  CarBolt* bolt = frame->Bolts()[0];
  EXPECT_FALSE(bolt->Shown());
  frame->ShowBolts(true);
  EXPECT_TRUE(bolt->Shown());
  EXPECT_TRUE(bolt->col->Enabled());
  EXPECT_EQ(bolt->view->materials[0], bolt->inactive);
  EXPECT_TRUE(bolt->boltView->GetNode()->ActiveSelf());
  // The line runs from the seat to the marker, moved once by its offset.
  EXPECT_NEAR(bolt->line->points[0].y, 0.5f, 1e-5f);
  EXPECT_NEAR(bolt->line->points[1].y, 0.6f, 1e-5f);
  bolt->Attach();
  EXPECT_FALSE(bolt->Arg());
  EXPECT_FALSE(bolt->col->Enabled());
  EXPECT_FALSE(bolt->boltView->GetNode()->ActiveSelf());
  EXPECT_EQ(bolt->view->materials[0], bolt->active);
  frame->ShowBolts(false);
  EXPECT_EQ(bolt->view->materials[0], bolt->active);
  EXPECT_TRUE(bolt->col->Enabled());
  EXPECT_NEAR(bolt->line->points[1].y, 0.6f, 1e-5f);  // the marker moved only once
  frame->HideBolts();
  EXPECT_FALSE(bolt->Shown());
}

TEST_F(CarTest, VariantSwitching) {
  Car* car = Make(test::TestCarData({}, 0, "tcarSport"));
  EXPECT_EQ(car->Template()->id, "tcarSport");
  car->TemplateChange("");
  EXPECT_EQ(car->Template()->id, "tcarFactory");
  car->TemplateChange("nothing");
  EXPECT_EQ(car->Template(), nullptr);
  car->TemplateReset();
  EXPECT_EQ(car->Template()->id, "tcarSport");
  EXPECT_EQ(car->Data()->templateId, "tcarSport");
}

TEST_F(CarTest, ShadowNeedsTheFloorAndJacksStandUnderMissingWheels) {
  Car* car = Make(test::TestCarData({"floor", "wheelR"}));
  EXPECT_FALSE(car->shadow->GetNode()->ActiveSelf());
  EXPECT_EQ(car->shadow->AttachedParts(), 0);
  ASSERT_EQ(car->jacks->jacksItems.size(), 2u);
  EXPECT_EQ(car->jacks->AttachedPartsCount(), (std::vector<int32_t>{1, 0}));
  EXPECT_FALSE(car->jacks->jacksItems[0]->ActiveSelf());
  EXPECT_TRUE(car->jacks->jacksItems[1]->ActiveSelf());

  car->GetPart("floor")->Attach(std::make_shared<CarPartData>("floor", 0));
  car->GetPart("wheelR")->Attach(std::make_shared<CarPartData>("wheelR", 0));
  car->GetPart("wheelL")->Detach();
  car->CheckParts();
  EXPECT_TRUE(car->shadow->GetNode()->ActiveSelf());
  EXPECT_TRUE(car->jacks->jacksItems[0]->ActiveSelf());
  EXPECT_FALSE(car->jacks->jacksItems[1]->ActiveSelf());
}

TEST_F(CarTest, OpenersSwingAndOpenAtOnce) {
  Car* car = Make(test::TestCarData());
  ASSERT_EQ(car->hoods.size(), 1u);
  CarAnimationOpen* door = car->hoods[0];
  // Never shown yet: the first Open takes the closed pose first.
  car->OpenHood(true);
  EXPECT_TRUE(door->State());
  EXPECT_NEAR(glm::degrees(glm::angle(door->GetNode()->LocalRotation())), 60, 1e-3f);
  car->OpenHood(false);
  EXPECT_NEAR(glm::angle(door->GetNode()->LocalRotation()), 0, 1e-4f);

  Frame(0.01f);  // starts the components
  door->Open();  // toggles with a swing over one second
  Frame(0.25f);
  Frame(0.25f);
  const float half = glm::degrees(glm::angle(door->GetNode()->LocalRotation()));
  EXPECT_GT(half, 10);
  EXPECT_LT(half, 55);
  // A new swing starts from where the first got to.
  door->Open();
  Frame(0.2f);
  Frame(0.2f);
  EXPECT_LT(glm::degrees(glm::angle(door->GetNode()->LocalRotation())), half);
  for (int i = 0; i < 5; ++i)
    Frame(0.25f);
  EXPECT_NEAR(glm::angle(door->GetNode()->LocalRotation()), 0, 1e-4f);
  EXPECT_FALSE(door->State());
}

TEST_F(CarTest, PartsAreHitVolumesOnTheLayerOfTheirType) {
  Car* car = Make(test::TestCarData());
  engine::Node* roof = car->GetPart("roof")->GetNode();
  auto* volume = roof->GetComponent<engine::HitVolume>();
  ASSERT_NE(volume, nullptr);
  EXPECT_EQ(roof->Layer(), CarLayers::kBody);
  EXPECT_EQ(car->GetPart("block")->GetNode()->Layer(), CarLayers::kEngine);
  EXPECT_EQ(car->GetPart("frame")->Bolts()[0]->GetNode()->Layer(), CarLayers::kBolts);
}

}  // namespace
