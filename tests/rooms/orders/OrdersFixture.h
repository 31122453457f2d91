#pragma once
// The workshop with everything around it (the orders, the tutorial guide, the level-up flow,
// the working day), played through the play driver, and what a test of them keeps asking: which
// step of the guide shows, whether a pointer lies over the element it names, the mission
// dialog's state.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"
#include "rooms/orders/MissionInfoScreen.h"
#include "rooms/orders/TutorialController.h"
#include "rooms/orders/TutorialPointerScreen.h"
#include "rooms/orders/TutorialScreen.h"
#include "rooms/ui/InfoScreen.h"
#include "support/PlayDriver.h"

namespace test {

inline PlayDriver::Options WithOrders(glm::vec2 screen = {1920, 1080}) {
  PlayDriver::Options options;
  options.orders = true;
  options.screen = screen;
  return options;
}

class OrdersFixture : public ::testing::Test {
 public:
  explicit OrdersFixture(glm::vec2 screen = {1920, 1080}) : play(WithOrders(screen)) {}

  const Orders& O() { return play.GetOrders(); }
  TutorialPointerScreen* Pointer() { return O().tutorialPointerScreen; }
  TutorialScreen* Hint() { return O().tutorialScreen; }
  InfoScreen* Message() { return O().tutorialInfoScreen; }
  MissionInfoScreen* MissionDialog() { return O().missionInfoScreen; }

  // Frames until the guide shows something (a hint waits half a second, a pointer the end of
  // its frame).
  void Settle() { play.Frames(40); }

  // The guide's message shows with that title; OK closes it.
  void CloseMessage(const std::string& title) {
    Settle();
    ASSERT_TRUE(Message()->Visible()) << "no message; wanted \"" << title << "\"";
    EXPECT_EQ(Message()->titleLabel->text, title);
    ASSERT_TRUE(play.Tap("Ok"));
    EXPECT_FALSE(Message()->Visible());
  }
  // The hint shows with its finger; OK closes it.
  void CloseHint(const std::string& title, const std::string& finger) {
    Settle();
    ASSERT_TRUE(Hint()->Visible()) << "no hint; wanted \"" << title << "\"";
    EXPECT_EQ(Hint()->titleLabel->text, title);
    ASSERT_NE(Hint()->ShownItem(), nullptr);
    EXPECT_EQ(Hint()->ShownItem()->id, finger);
    ASSERT_TRUE(play.Tap("Ok"));
    EXPECT_FALSE(Hint()->Visible());
  }
  // The pointer lies over the element of that name; the player taps that element (the tap
  // lands on the pointer's button, which presses it).
  void FollowPointer(const std::string& target) {
    Settle();
    ASSERT_TRUE(Pointer()->Visible()) << "no pointer; wanted one over " << target;
    const TutorialPointerScreen::Element* element = Pointer()->ShownElement();
    ASSERT_NE(element, nullptr);
    ASSERT_EQ(element->target->GetNode()->Name(), target);
    const engine::Box2 over = element->button->GetRect()->ScreenBox();
    const engine::Box2 box = element->target->ScreenBox();
    EXPECT_NEAR(over.min.x, box.min.x, 1.0f);
    EXPECT_NEAR(over.min.y, box.min.y, 1.0f);
    EXPECT_NEAR(over.max.x, box.max.x, 1.0f);
    EXPECT_NEAR(over.max.y, box.max.y, 1.0f);
    ASSERT_TRUE(play.Tap(target));
    EXPECT_FALSE(Pointer()->Visible());
  }
  void TapBolts(const std::string& part, int count) {
    for (int i = 0; i < count; ++i) {
      SCOPED_TRACE(part + " bolt " + std::to_string(i));
      ASSERT_TRUE(play.TapObject(part + "_bolt" + std::to_string(i)));
    }
  }

  PlayDriver play;
};

}  // namespace test
