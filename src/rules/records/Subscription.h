#pragma once
// A listener's place in a model's listener list, held as a value: it unsubscribes when it is
// reset, replaced or destroyed. It is safe in either order of destruction: when the model (and
// its list) goes first, the handle only forgets it.
//
//   class HudMoney : public engine::Component, public IWarehouseListener {
//     void Start() override { warehouse_ = GameData::warehouse().Listen(this); }
//     Subscription warehouse_;   // leaves the list with the component
//   };
#include <memory>
#include <utility>

class Subscription {
 public:
  // Removes `listener` from the list whose shared state is `state`.
  using Drop = void (*)(void* state, void* listener);

  Subscription() = default;
  Subscription(const std::shared_ptr<void>& state, void* listener, Drop drop)
      : state_(state), listener_(listener), drop_(drop) {}
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      // Listening again with the same listener (`sub = model.Listen(this)` while `sub` still
      // holds that place) keeps the place: dropping the old handle would unsubscribe the new.
      const bool samePlace = listener_ == other.listener_ && !state_.owner_before(other.state_) &&
                             !other.state_.owner_before(state_);
      if (samePlace) {
        state_.reset();
        listener_ = nullptr;
        drop_ = nullptr;
      }
      Reset();
      state_ = std::move(other.state_);
      listener_ = std::exchange(other.listener_, nullptr);
      drop_ = std::exchange(other.drop_, nullptr);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  // Unsubscribes now (nothing when the list is gone or nothing was subscribed).
  void Reset() {
    if (std::shared_ptr<void> state = state_.lock()) {
      if (drop_ && listener_) drop_(state.get(), listener_);
    }
    state_.reset();
    listener_ = nullptr;
    drop_ = nullptr;
  }

  // True while the listener is subscribed through this handle and the list exists.
  bool Active() const { return listener_ != nullptr && !state_.expired(); }

 private:
  std::weak_ptr<void> state_;
  void* listener_ = nullptr;
  Drop drop_ = nullptr;
};
