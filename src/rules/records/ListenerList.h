#pragma once
// An ordered list of listeners without duplicates, as every model keeps one.
//
// Notify() calls the listeners that were subscribed when it started, in subscription order. A
// listener that unsubscribes during a notification (itself or another one, also by being
// destroyed, as long as its destructor unsubscribes) is not called afterwards; one that
// subscribes during a notification is first called by the next one. Notifications may nest.
// Walking the list allocates nothing, so models can notify from the frame loop.
#include <algorithm>
#include <cstddef>
#include <vector>

template <class Listener>
class ListenerList {
 public:
  // Adds the listener at the end unless it is already there.
  void Subscribe(Listener* listener) {
    if (listener == nullptr || Contains(listener)) return;
    listeners_.push_back(listener);
  }

  // Removes the listener if it is there.
  void Unsubscribe(Listener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end() || listener == nullptr) return;
    if (walking_ > 0) {
      // A walk is using the indices: leave a hole, closed when the last walk ends.
      *it = nullptr;
      holes_ = true;
    } else {
      listeners_.erase(it);
    }
  }

  bool Contains(const Listener* listener) const {
    return listener != nullptr &&
           std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
  }

  size_t Count() const {
    return static_cast<size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](auto* l) { return l != nullptr; }));
  }

  // Calls call(listener) on each listener in subscription order.
  template <class Call>
  void Notify(Call&& call) {
    ++walking_;
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
      if (Listener* listener = listeners_[i]) call(*listener);
    }
    if (--walking_ == 0 && holes_) {
      listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr),
                       listeners_.end());
      holes_ = false;
    }
  }

 private:
  std::vector<Listener*> listeners_;
  int walking_ = 0;
  bool holes_ = false;
};
