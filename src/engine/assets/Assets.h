#pragma once
// Named content assets under one root folder (assets/ of the source tree, or the folder the
// game was installed with). A name is a path without extension: "Warehouse" is
// "<root>/Warehouse.json", "Cars/hatch" is "<root>/Cars/hatch.json", "Textures/Previews/x" is
// "<root>/Textures/Previews/x.png". Assets are loaded on first use and kept until released.
//
// Names come from content and code, never from the player; still, a name that would leave the
// root folder ("..", an absolute path) is refused.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"

namespace engine {

// A decoded picture: RGBA8 pixels, rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

class Assets {
 public:
  explicit Assets(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // The parsed JSON asset, or null with a logged error naming the asset when it is missing or
  // not JSON.
  std::shared_ptr<const nlohmann::json> FindJson(std::string_view name);
  // The text of "<name>.json" or "<name>.txt" as stored.
  std::shared_ptr<const std::string> FindText(std::string_view name);
  // A PNG picture; one larger than the limits below is refused with an error naming it.
  std::shared_ptr<const Picture> FindPicture(std::string_view name);
  static constexpr int kMaxPictureSide = 4096;
  static constexpr int64_t kMaxPicturePixels = 4096LL * 4096;
  bool Exists(std::string_view name) const;

  // Names ("Folder/item") of the JSON assets directly inside a folder, in ordinal order.
  std::vector<std::string> ListFolder(std::string_view folder) const;

  // A configuration record read from a JSON asset with the record reader (JsonRecord.h),
  // starting from T's defaults. When the asset is missing or a field is malformed, the error
  // names the asset and the field, is logged, and the defaults are returned; `error` (if given)
  // receives the message. Kept after the first load.
  template <class T>
  std::shared_ptr<const T> Config(std::string_view name, std::string* error = nullptr) {
    Key key{std::type_index(typeid(T)), std::string(name)};
    if (auto it = configs_.find(key); it != configs_.end()) {
      if (error) *error = it->second.error;
      return std::static_pointer_cast<const T>(it->second.value);
    }
    auto record = std::make_shared<T>();
    std::string message;
    if (auto j = FindJson(name)) {
      json::ReadError readError;
      if (!json::FromJsonValue(*j, *record, &readError))
        message = "asset \"" + std::string(name) + "\": field " + readError.Text();
    } else {
      message = "asset \"" + std::string(name) + "\" is missing or is not JSON";
    }
    if (!message.empty()) Log::Error(message);
    if (error) *error = message;
    configs_[key] = Entry{record, message};
    return record;
  }

  // Drops every kept asset that nobody else holds any more.
  void ReleaseUnused();
  size_t LoadedCount() const;

  // Resolves a name to a file under the root with the given extension; empty when refused.
  std::filesystem::path PathOf(std::string_view name, std::string_view extension) const;

 private:
  struct Key {
    std::type_index type;
    std::string name;
    bool operator<(const Key& o) const { return type != o.type ? type < o.type : name < o.name; }
  };
  struct Entry {
    std::shared_ptr<const void> value;
    std::string error;
  };

  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> json_;
  std::map<std::string, std::shared_ptr<const std::string>, std::less<>> texts_;
  std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures_;
  std::map<Key, Entry> configs_;
};

}  // namespace engine
