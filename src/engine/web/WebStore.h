#pragma once
// The save in the browser: a SnapshotStore on the page's local storage. Every flush writes the
// whole save as one string under one name, so it survives a reload and a closed tab, and a
// commit is all or nothing. Local storage is synchronous (a flush is on record when it
// returns, with no callback to wait for) and needs no file system of its own in the
// WebAssembly module; the save is far below its size limit.
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/SnapshotStore.h"

namespace engine {

class LocalStorageMedium : public SnapshotStore::Medium {
 public:
  // `name` is the storage item that holds the save.
  explicit LocalStorageMedium(std::string name) : name_(std::move(name)) {}
  // False when the page has no usable local storage (private mode with storage off).
  static bool Available();

  std::optional<std::string> Read() override;
  bool Write(std::string_view text) override;
  // Under name + ".unreadable-N", the first N not yet taken.
  bool KeepAside(std::string_view text) override;
  // The item an unreadable save was kept under at start; empty when none was.
  const std::string& KeptAside() const { return keptAside_; }

 private:
  std::string name_;
  std::string keptAside_;
};

// The medium comes first among the bases, so it exists when SnapshotStore reads it.
struct WebStoreMedium {
  LocalStorageMedium medium{"SpannerStreet.save"};
};

class WebStore : private WebStoreMedium, public SnapshotStore {
 public:
  WebStore() : SnapshotStore(medium) {}
  const std::string& KeptAside() const { return medium.KeptAside(); }
};

}  // namespace engine
