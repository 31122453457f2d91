#pragma once
// An ordered list of listeners without duplicates, as every model keeps one.
//
// Notify() calls the listeners that were subscribed when it started, in subscription order. A
// listener that unsubscribes during a notification (itself or another one, also by being
// destroyed) is not called afterwards; one that subscribes during a notification is first
// called by the next one. Notifications may nest. Walking the list allocates nothing, so
// models can notify from the frame loop.
//
// Listen() subscribes and returns a Subscription that unsubscribes when it goes out of scope;
// components hold one per model they listen to instead of remembering by hand.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "rules/records/Subscription.h"

template <class Listener>
class ListenerList {
 public:
  ListenerList() : state_(std::make_shared<State>()) {}
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;

  // Adds the listener at the end unless it is already there.
  void Subscribe(Listener* listener) {
    if (listener == nullptr || Contains(listener)) return;
    state_->listeners.push_back(listener);
  }

  // Removes the listener if it is there.
  void Unsubscribe(Listener* listener) { state_->Remove(listener); }

  // Subscribes and returns the handle that unsubscribes (an empty handle for null).
  [[nodiscard]] Subscription Listen(Listener* listener) {
    if (listener == nullptr) return {};
    Subscribe(listener);
    return Subscription(state_, listener, &DropListener);
  }

  bool Contains(const Listener* listener) const {
    const auto& list = state_->listeners;
    return listener != nullptr && std::find(list.begin(), list.end(), listener) != list.end();
  }

  size_t Count() const {
    const auto& list = state_->listeners;
    return static_cast<size_t>(
        std::count_if(list.begin(), list.end(), [](auto* l) { return l != nullptr; }));
  }

  // Calls call(listener) on each listener in subscription order.
  template <class Call>
  void Notify(Call&& call) {
    State& state = *state_;
    ++state.walking;
    const size_t count = state.listeners.size();
    for (size_t i = 0; i < count; ++i) {
      if (Listener* listener = state.listeners[i]) call(*listener);
    }
    if (--state.walking == 0 && state.holes) {
      state.listeners.erase(std::remove(state.listeners.begin(), state.listeners.end(), nullptr),
                            state.listeners.end());
      state.holes = false;
    }
  }

 private:
  // Shared with the subscriptions, which hold it weakly: a handle that outlives the list
  // finds it gone and does nothing.
  struct State {
    std::vector<Listener*> listeners;
    int walking = 0;
    bool holes = false;

    void Remove(Listener* listener) {
      if (listener == nullptr) return;
      auto it = std::find(listeners.begin(), listeners.end(), listener);
      if (it == listeners.end()) return;
      if (walking > 0) {
        // A walk is using the indices: leave a hole, closed when the last walk ends.
        *it = nullptr;
        holes = true;
      } else {
        listeners.erase(it);
      }
    }
  };

  static void DropListener(void* state, void* listener) {
    static_cast<State*>(state)->Remove(static_cast<Listener*>(listener));
  }

  std::shared_ptr<State> state_;
};
