#pragma once
// A list of handlers called in the order they were added. Invoke walks the handlers that were
// there when it started: a handler may add or remove handlers (itself included) while it runs;
// removed ones are not called any more, added ones are called from the next Invoke on.
// Copying an event gives an empty one: handlers usually capture the object they were made for.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) {
    Clear();
    return *this;
  }

  // Returns an id for Remove; an empty handler is ignored and gives 0.
  int Add(Handler handler) {
    if (!handler) return 0;
    int id = nextId_++;
    (depth_ > 0 ? added_ : entries_).push_back(Entry{id, std::move(handler), false});
    return id;
  }
  void Remove(int id) {
    for (auto& e : entries_)
      if (e.id == id) e.removed = true;
    for (auto& e : added_)
      if (e.id == id) e.removed = true;
    if (depth_ == 0) Compact();
  }
  void Clear() {
    for (auto& e : entries_)
      e.removed = true;
    for (auto& e : added_)
      e.removed = true;
    if (depth_ == 0) Compact();
  }
  bool Empty() const {
    for (const auto& e : entries_)
      if (!e.removed) return false;
    for (const auto& e : added_)
      if (!e.removed) return false;
    return true;
  }

  void Invoke(Args... args) {
    ++depth_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      if (entries_[i].removed) continue;
      entries_[i].handler(args...);
    }
    if (--depth_ == 0) Compact();
  }

 private:
  struct Entry {
    int id;
    Handler handler;
    bool removed;
  };
  void Compact() {
    for (auto& e : added_)
      entries_.push_back(std::move(e));
    added_.clear();
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }

  std::vector<Entry> entries_;
  std::vector<Entry> added_;
  int nextId_ = 1;
  int depth_ = 0;
};

}  // namespace engine
