/*
 * Checks ListenerList, which calls subscribed listeners in order and has to survive changes made
 * by the listeners it is calling, and Subscription, the handle that holds a place in such a list.
 * Listeners write their names to a shared log, so comparing the log shows who was called, in what
 * order and how often. The ListenerListTest cases unsubscribe by pointer; the Subscription tests
 * let the handle's lifetime do it.
 */
#include "rules/records/ListenerList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A listener whose reaction a test can set: onCall may change the list, or notify again, while the
// walk is under way.
struct Listener {
  std::string name;
  std::vector<std::string>* log = nullptr;
  std::function<void()> onCall;
  ListenerList<Listener>* list = nullptr;

  ~Listener() {
    // Listeners leave the list when they are destroyed, as components do.
    if (list) list->Unsubscribe(this);
  }
  void Call() {
    // Logged before onCall runs, so the names from a nested notification come after the one that
    // caused it.
    log->push_back(name);
    if (onCall) onCall();
  }
};

class ListenerListTest : public ::testing::Test {
 public:
  // Wires the listener to the list for its destructor but does not subscribe it; tests do that
  // themselves to control the order.
  std::unique_ptr<Listener> Make(const std::string& name) {
    auto l = std::make_unique<Listener>();
    l->name = name;
    l->log = &log;
    l->list = &list;
    return l;
  }
  void Notify() {
    list.Notify([](Listener& l) { l.Call(); });
  }

  ListenerList<Listener> list;
  std::vector<std::string> log;
};

// A repeated Subscribe neither adds a second call nor moves the listener to the end. A null
// pointer and a repeated Unsubscribe are ignored too.
TEST_F(ListenerListTest, KeepsSubscriptionOrderAndIgnoresASecondSubscription) {
  auto a = Make("a");
  auto b = Make("b");
  list.Subscribe(a.get());
  list.Subscribe(b.get());
  list.Subscribe(a.get());
  list.Subscribe(nullptr);
  Notify();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  list.Unsubscribe(a.get());
  list.Unsubscribe(a.get());
  Notify();
  // The log is not cleared in between, so the last "b" is the whole second round.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(ListenerListTest, ChangesDuringANotificationDoNotBreakTheWalk) {
  struct Case {
    const char* what;
    // Receives a, b and c after they are subscribed in that order; first and second are the logs
    // of two successive notifications.
    std::function<void(ListenerListTest&, Listener&, Listener&, Listener&)> setup;
    std::vector<std::string> first;
    std::vector<std::string> second;
  } cases[] = {
      {"a unsubscribes itself",
       [](ListenerListTest& t, Listener& a, Listener&, Listener&) {
         a.onCall = [&] { t.list.Unsubscribe(&a); };
       },
       {"a", "b", "c"},
       {"b", "c"}},
      {"a unsubscribes the next one",
       [](ListenerListTest& t, Listener& a, Listener& b, Listener&) {
         // In the second round b is already gone, so this Unsubscribe has no effect.
         a.onCall = [&] { t.list.Unsubscribe(&b); };
       },
       {"a", "c"},
       {"a", "c"}},
      {"b unsubscribes one already called",
       [](ListenerListTest& t, Listener& a, Listener& b, Listener&) {
         // Removing an entry the walk has passed must not shift the rest, or c would be skipped.
         b.onCall = [&] { t.list.Unsubscribe(&a); };
       },
       {"a", "b", "c"},
       {"b", "c"}},
      {"b subscribes a listener that is first called next time",
       [](ListenerListTest& t, Listener&, Listener& b, Listener& c) {
         // The loop has subscribed all three, so c is taken off to let b add it during the walk.
         t.list.Unsubscribe(&c);
         b.onCall = [&] { t.list.Subscribe(&c); };
       },
       {"a", "b"},
       {"a", "b", "c"}},
      {"a notifies again from inside",
       [](ListenerListTest& t, Listener& a, Listener&, Listener& c) {
         // Trace: the outer walk logs a, which removes c and starts an inner walk logging a and b;
         // the outer walk then goes on to b and skips c, giving a, a, b, b. The flag is behind a
         // shared_ptr because a lambda's call operator is const and could not change a plain bool
         // copy.
         a.onCall = [&, done = std::make_shared<bool>(false)] {
           // Stops the inner call of a from notifying again without end.
           if (*done) return;
           *done = true;
           t.list.Unsubscribe(&c);
           t.Notify();
         };
       },
       {"a", "a", "b", "b"},
       {"a", "b"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    // New listeners for each case. Their destructors unsubscribe them at the end of the round, so
    // the next case begins with an empty list.
    auto a = Make("a");
    auto b = Make("b");
    auto l3 = Make("c");
    list.Subscribe(a.get());
    list.Subscribe(b.get());
    list.Subscribe(l3.get());
    c.setup(*this, *a, *b, *l3);
    Notify();
    EXPECT_EQ(log, c.first);
    log.clear();
    Notify();
    EXPECT_EQ(log, c.second);
  }
}

TEST_F(ListenerListTest, AListenerDestroyedDuringANotificationIsNotCalled) {
  auto a = Make("a");
  auto b = Make("b");
  auto c = Make("c");
  list.Subscribe(a.get());
  list.Subscribe(b.get());
  list.Subscribe(c.get());
  // a's notification destroys b (a screen closing another one); b must not be reached.
  a->onCall = [&] { b.reset(); };
  Notify();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
  // Destroying b unsubscribed it in the middle of the walk, which leaves a and c.
  EXPECT_EQ(list.Count(), 2u);
}

// A listener that holds its place by a Subscription instead of unsubscribing by hand.
struct Holder {
  std::vector<std::string>* log = nullptr;
  std::string name;
  // Declared last and so destroyed first: the holder leaves the list while its name is still
  // alive.
  Subscription subscription;
  void Call() { log->push_back(name); }
};

TEST(Subscription, UnsubscribesWhenResetMovedOrDestroyedAndSurvivesItsList) {
  std::vector<std::string> log;
  // Held by pointer so that the test can destroy the list before the handle, near the end.
  auto list = std::make_unique<ListenerList<Holder>>();
  auto notify = [&] { list->Notify([](Holder& h) { h.Call(); }); };
  auto a = std::make_unique<Holder>(Holder{&log, "a", {}});
  Holder b{&log, "b", {}};
  a->subscription = list->Listen(a.get());
  b.subscription = list->Listen(&b);
  EXPECT_TRUE(a->subscription.Active());
  notify();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

  // Destroying the holder takes it off the list.
  a.reset();
  log.clear();
  notify();
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));

  // A moved handle still owns the place; the emptied one does nothing when reset.
  Subscription moved = std::move(b.subscription);
  b.subscription.Reset();
  EXPECT_EQ(list->Count(), 1u);
  EXPECT_FALSE(b.subscription.Active());
  moved.Reset();
  EXPECT_EQ(list->Count(), 0u);

  // Replacing a handle unsubscribes what it held; a null listener gives an empty handle.
  b.subscription = list->Listen(&b);
  b.subscription = list->Listen(nullptr);
  EXPECT_EQ(list->Count(), 0u);

  // Listening again while the handle holds the place keeps the listener subscribed.
  b.subscription = list->Listen(&b);
  // The new handle is made before the old one is released. If that release gave up the shared
  // place, the count would fall to 0.
  b.subscription = list->Listen(&b);
  EXPECT_EQ(list->Count(), 1u);
  EXPECT_TRUE(b.subscription.Active());
  b.subscription.Reset();
  EXPECT_EQ(list->Count(), 0u);

  // The list (the model) goes first: the handle forgets it and its destruction is safe.
  b.subscription = list->Listen(&b);
  list.reset();
  EXPECT_FALSE(b.subscription.Active());
  // Resetting a handle whose list is gone has to do nothing, not reach for the destroyed list.
  b.subscription.Reset();
}

TEST(Subscription, ResetDuringANotificationSkipsTheListener) {
  std::vector<std::string> log;
  ListenerList<Holder> list;
  Holder a{&log, "a", {}};
  Holder b{&log, "b", {}};
  a.subscription = list.Listen(&a);
  b.subscription = list.Listen(&b);
  list.Notify([&](Holder& h) {
    h.Call();
    // Resets b's handle while a is being called, before the walk reaches b.
    if (&h == &a) b.subscription.Reset();
  });
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  EXPECT_EQ(list.Count(), 1u);
}

}  // namespace
