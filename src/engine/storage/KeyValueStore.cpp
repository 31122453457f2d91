#include "engine/storage/KeyValueStore.h"

namespace engine {

std::optional<std::string> KeyValueStore::Get(std::string_view key) {
  return DoGet(key);
}

bool KeyValueStore::Set(std::string_view key, std::string_view value) {
  return DoSet(key, value);
}

bool KeyValueStore::Flush() {
  if (transactionDepth_ > 0) {
    flushPending_ = true;
    return true;
  }
  flushPending_ = false;
  bool ok = DoCommit();
  if (ok) ++commits_;
  return ok;
}

KeyValueStore::Transaction::Transaction(KeyValueStore& store) : store_(store) {
  ++store_.transactionDepth_;
}

KeyValueStore::Transaction::~Transaction() {
  if (--store_.transactionDepth_ == 0 && store_.flushPending_) store_.Flush();
}

}  // namespace engine
