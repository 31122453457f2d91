#pragma once
// A reference to a component that notices when the component is destroyed: Get() gives null
// from then on. Used where a pointer is kept across frames by something that does not own the
// component (pointer capture of the interface, listener lists).
#include <memory>

#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component)  // NOLINT: implicit on purpose, like a pointer
      : ptr_(component) {
    if (component) alive_ = static_cast<const Component*>(component)->AliveToken();
  }
  T* Get() const { return alive_.expired() ? nullptr : ptr_; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  void Reset() { *this = Ref(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const bool> alive_;
};

}  // namespace engine
