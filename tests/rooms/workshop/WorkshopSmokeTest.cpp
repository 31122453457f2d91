/*
 * Takes one worn car through a whole round of work, from the repair screen to the hood, its two
 * bolts and the drag of its card back onto the car; its checks are the taps and drags alone, while
 * the screens and the bolt's state are printed for a person to read.
 */
#include <gtest/gtest.h>

#include "engine/frame/PlayTargets.h"
#include "engine/render/HitVolume.h"
#include "engine/scene/Node.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopController.h"
#include "support/PlayDriver.h"

TEST(WorkshopSmoke, Opens) {
  test::PlayDriver play;
  play.GiveCar("minnowFactory", 0.3f);
  play.Enter();
  ASSERT_TRUE(play.Tap("RepairButton"));
  play.Frames(5);
  ASSERT_TRUE(play.TapObject("hood"));
  play.Frames(5);
  ASSERT_TRUE(play.TapObject("hood_bolt0"));
  ASSERT_TRUE(play.TapObject("hood_bolt1"));
  play.Frames(5);
  for (auto& s : play.Screens())
    printf("screen %s\n", s.c_str());
  // With both bolts undone the hood is a card, ready to go back on.
  ASSERT_TRUE(play.Drag("PartCard0", "CarArea"));
  play.Frames(5);
  for (auto& s : play.Screens())
    printf("screen %s\n", s.c_str());
  engine::Node* n = engine::play::FindObject(play.Scene(), "hood_bolt0");
  printf("node %p\n", static_cast<void*>(n));
  engine::Node* any = play.Scene().FindNode("hood_bolt0");
  printf("any %p active %d vol %d\n", static_cast<void*>(any), any->ActiveInHierarchy(),
         any->GetComponent<engine::HitVolume>()->Enabled());
  auto p = play.ObjectPoint("hood_bolt0");
  printf("point %d\n", p.has_value());
}
