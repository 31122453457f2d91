/*
 * Loads JSON, text and pictures from below one root folder and shares them as pointers to const.
 * The Find methods look in their own cache first, then let PathOf turn the name into a path, read
 * the file and check it. Only a success is cached, so a name that failed is read, and logged,
 * again at the next call. Entries stay until ReleaseUnused finds that nobody else holds them.
 */
#include "engine/assets/Assets.h"

#include <stb_image.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Returns nullopt when the file is missing or cannot be opened; an empty file gives an empty
// string.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;  // e.g. a folder
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace

Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path Assets::PathOf(std::string_view name, std::string_view extension) const {
  std::filesystem::path relative{std::string(name)};
  // An empty path means the name was refused, and callers must test for it. An absolute name has
  // to be refused here because joining it to root_ would drop the root.
  if (name.empty() || relative.is_absolute()) return {};
  for (const auto& piece : relative)
    if (piece == ".." || piece == ".") return {};
  std::filesystem::path path = root_ / relative;
  // Appended rather than replaced, so a dot in the name survives: "a.b" with ".json" becomes
  // "a.b.json".
  path += extension;
  return path;
}

bool Assets::Exists(std::string_view name) const {
  std::error_code ec;
  for (const char* ext : {".json", ".txt", ".png"}) {
    auto path = PathOf(name, ext);
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) return true;
  }
  return false;
}

std::shared_ptr<const nlohmann::json> Assets::FindJson(std::string_view name) {
  if (auto it = json_.find(name); it != json_.end()) return it->second;
  auto path = PathOf(name, ".json");
  auto text = path.empty() ? std::nullopt : ReadFile(path);
  if (!text) {
    Log::Error("asset \"" + std::string(name) + "\" not found (" + path.string() + ")");
    return nullptr;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, tested below.
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) {
    Log::Error("asset \"" + std::string(name) + "\" is not valid JSON (" + path.string() + ")");
    return nullptr;
  }
  auto value = std::make_shared<const nlohmann::json>(std::move(parsed));
  json_.emplace(std::string(name), value);
  return value;
}

std::shared_ptr<const std::string> Assets::FindText(std::string_view name) {
  if (auto it = texts_.find(name); it != texts_.end()) return it->second;
  // When both files exist, the .json one wins.
  for (const char* ext : {".json", ".txt"}) {
    auto path = PathOf(name, ext);
    // A refusal depends on the name alone, so the other extension would be refused as well.
    if (path.empty()) break;
    if (auto text = ReadFile(path)) {
      auto value = std::make_shared<const std::string>(std::move(*text));
      texts_.emplace(std::string(name), value);
      return value;
    }
  }
  Log::Error("text asset \"" + std::string(name) + "\" not found");
  return nullptr;
}

std::shared_ptr<const Picture> Assets::FindPicture(std::string_view name) {
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  auto path = PathOf(name, ".png");
  auto bytes = path.empty() ? std::nullopt : ReadFile(path);
  if (!bytes) {
    Log::Error("picture \"" + std::string(name) + "\" not found (" + path.string() + ")");
    return nullptr;
  }
  // This limit also keeps the size within an int, which the decoder's length parameter needs.
  if (bytes->size() > size_t{64} * 1024 * 1024) {
    Log::Error("picture \"" + std::string(name) + "\" is a file of more than 64 MB");
    return nullptr;
  }
  int w = 0, h = 0, channels = 0;
  // The size a picture declares is checked before it is decoded: a small file may claim a
  // picture of gigabytes.
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                             static_cast<int>(bytes->size()), &w, &h, &channels)) {
    Log::Error("picture \"" + std::string(name) + "\" cannot be decoded: " + stbi_failure_reason());
    return nullptr;
  }
  // The area is computed in 64 bits because the product of two ints can overflow: 65536 x 65536 is
  // 4294967296.
  if (w > kMaxPictureSide || h > kMaxPictureSide ||
      static_cast<int64_t>(w) * h > kMaxPicturePixels) {
    Log::Error("picture \"" + std::string(name) + "\" is " + std::to_string(w) + "x" +
               std::to_string(h) + ", more than the " + std::to_string(kMaxPictureSide) +
               " pixels a side (and " + std::to_string(kMaxPicturePixels) +
               " in all) a picture may have");
    return nullptr;
  }
  // The final 4 asks for four channels whatever the file has, so a 2x3 picture always yields 24
  // bytes.
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                        static_cast<int>(bytes->size()), &w, &h, &channels, 4);
  if (!data) {
    Log::Error("picture \"" + std::string(name) + "\" cannot be decoded: " + stbi_failure_reason());
    return nullptr;
  }
  auto picture = std::make_shared<Picture>();
  picture->width = w;
  picture->height = h;
  picture->pixels.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  // The decoder owns its buffer, so it is freed once the pixels are copied.
  stbi_image_free(data);
  pictures_.emplace(std::string(name), picture);
  return picture;
}

// The names keep the folder but lose the extension, so they can go straight to FindJson:
// "cars/a.json" is listed as "cars/a". A missing or refused folder gives an empty list.
std::vector<std::string> Assets::ListFolder(std::string_view folder) const {
  std::vector<std::string> names;
  auto dir = PathOf(folder, "");
  std::error_code ec;
  if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return names;
  // Iterated with error codes throughout: a file vanishing meanwhile must not throw.
  std::filesystem::directory_iterator it(dir, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc) || it->path().extension() != ".json") continue;
    names.push_back(std::string(folder) + "/" + it->path().stem().string());
  }
  if (ec)
    Log::Error("asset folder \"" + std::string(folder) + "\" cannot be read: " + ec.message());
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

void Assets::ReleaseUnused() {
  auto prune = [](auto& map) {
    for (auto it = map.begin(); it != map.end();) {
      // A count of 1 means the cache is the last owner. Erasing a picture still in use would make
      // the next Find load a second copy.
      if (it->second.use_count() == 1) {
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  };
  prune(json_);
  prune(texts_);
  prune(pictures_);
  // The configs keep their pointer inside a struct, so prune does not fit them and the loop is
  // written out.
  for (auto it = configs_.begin(); it != configs_.end();) {
    if (it->second.value.use_count() == 1) {
      it = configs_.erase(it);
    } else {
      ++it;
    }
  }
}

size_t Assets::LoadedCount() const {
  return json_.size() + texts_.size() + pictures_.size() + configs_.size();
}

}  // namespace engine
