#pragma once
// Where the player's photos go: each picture is written as the next numbered PNG of a folder
// ("photo_0001.png", "photo_0002.png", ...). A file already there is never overwritten: the
// number moves on past it, also when another program put it there after the folder was read.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"

namespace engine {

class PhotoAlbum {
 public:
  virtual ~PhotoAlbum() = default;
  // Saves the picture; returns the name to show the player (the folder's shown name and the
  // file's, "Photos/photo_0001.png"), or "" with the reason in `error`.
  virtual std::string Save(const Picture& picture, std::string* error) = 0;
};

class FolderPhotoAlbum : public PhotoAlbum {
 public:
  // `folder` is made on the first save; `shownFolder` is how the player knows it.
  explicit FolderPhotoAlbum(std::filesystem::path folder, std::string shownFolder = "Photos");

  std::string Save(const Picture& picture, std::string* error) override;
  const std::filesystem::path& Folder() const { return folder_; }

  // "photo_0001.png" for 1; more digits past 9999.
  static std::string FileName(int64_t number);

 private:
  // The number after the highest photo in the folder.
  int64_t FirstFree() const;

  std::filesystem::path folder_;
  std::string shownFolder_;
  int64_t next_ = 0;  // 0: the folder has not been read yet
};

}  // namespace engine
