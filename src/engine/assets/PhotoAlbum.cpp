/*
 * Encodes a picture as PNG in memory, then writes it under the next free numbered name in a
 * folder. Save checks and encodes before it touches the disk, so a bad picture leaves no folder or
 * file behind. The first save that gets as far as the disk scans the folder for the highest number
 * in use; next_ then carries the count from save to save, so later ones do not scan again.
 */
#include "engine/assets/PhotoAlbum.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kPrefix = "photo_";
constexpr const char* kExtension = ".png";
// A folder full of names taken by something else ends the search instead of looping on.
constexpr int kMaxTries = 1000;

// The encoder may hand over the PNG in several pieces, so each call appends to the vector passed
// as context.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// The number of a photo's file name, or 0 for any other name.
int64_t NumberOf(const std::string& name) {
  const size_t prefix = std::strlen(kPrefix);
  const size_t extension = std::strlen(kExtension);
  // A name needs at least one character between prefix and extension: "photo_.png" is exactly 6 +
  // 4 long and is refused here.
  if (name.size() <= prefix + extension || name.compare(0, prefix, kPrefix) != 0 ||
      name.compare(name.size() - extension, extension, kExtension) != 0)
    return 0;
  int64_t number = 0;
  for (size_t i = prefix; i < name.size() - extension; ++i) {
    const char c = name[i];
    // The bound is tested before multiplying, so neither the next number * 10 + digit nor
    // FirstFree's highest + 1 can overflow. "photo_0012.png" gives 12.
    if (c < '0' || c > '9' || number > INT64_MAX / 20) return 0;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

FolderPhotoAlbum::FolderPhotoAlbum(std::filesystem::path folder, std::string shownFolder)
    : folder_(std::move(folder)), shownFolder_(std::move(shownFolder)) {}

std::string FolderPhotoAlbum::FileName(int64_t number) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%04lld", static_cast<long long>(number));
  return std::string(kPrefix) + digits + kExtension;
}

// Gaps are not filled: with photos 1 and 7 the result is 8. A folder that is empty or cannot be
// read gives 1, and Save's exclusive open still steps past whatever is there.
int64_t FolderPhotoAlbum::FirstFree() const {
  int64_t highest = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
    highest = std::max(highest, NumberOf(it->path().filename().string()));
  return highest + 1;
}

std::string FolderPhotoAlbum::Save(const Picture& picture, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    Log::Warning("Photo not saved: " + why);
    return std::string();
  };
  // Widened to 64 bits before multiplying, since two large int sides could overflow an int.
  const int64_t pixels = static_cast<int64_t>(picture.width) * picture.height;
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<size_t>(pixels) * 4)
    return fail("there is no picture to save");

  std::vector<unsigned char> png;
  if (!stbi_write_png_to_func(AppendBytes, &png, picture.width, picture.height, 4,
                              picture.pixels.data(), picture.width * 4))
    return fail("the picture cannot be encoded");

  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return fail("the folder " + folder_.string() + " cannot be made: " + ec.message());
  if (next_ <= 0) next_ = FirstFree();

  for (int tries = 0; tries < kMaxTries; ++tries, ++next_) {
    const std::string name = FileName(next_);
    const std::filesystem::path file = folder_ / name;
    // "x": made here or not at all, so nothing already there is written over.
    std::FILE* out = std::fopen(file.string().c_str(), "wbx");
    if (out == nullptr) {
      // Only a taken name moves on to the next number; another failure, such as a missing
      // permission, would repeat for each name, so it ends the save.
      if (errno == EEXIST) continue;
      return fail("cannot write " + file.string() + ": " + std::strerror(errno));
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
    // Buffered bytes may reach the disk only at fclose, so its result counts as much as fwrite's.
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
      // Takes away the partial file. next_ has not moved, so the next save tries the same number
      // again.
      std::filesystem::remove(file, ec);
      return fail("cannot write " + file.string() + " (is the disk full?)");
    }
    ++next_;
    return shownFolder_.empty() ? name : shownFolder_ + "/" + name;
  }
  return fail("no free photo name in " + folder_.string());
}

}  // namespace engine
