// The photo album: numbered PNG files in a folder made on the first save, the numbering going
// on after the highest photo already there, a name taken meanwhile skipped and never written
// over, other files left alone, and a picture that cannot be a PNG refused with a reason.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <fstream>
#include <iterator>

#include "engine/assets/PhotoAlbum.h"
#include "support/TempDir.h"

namespace engine {
namespace {

Picture Solid(int w, int h, uint8_t value) {
  Picture p;
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, value);
  return p;
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PhotoAlbumTest, PhotosAreNumberedOnFromTheHighestAndNothingIsWrittenOver) {
  test::TempDir dir;
  const std::filesystem::path folder = dir.Path() / "Photos";
  std::filesystem::create_directories(folder);
  // What is there already: a photo of an earlier run, and files that are not photos.
  { std::ofstream(folder / "photo_0007.png") << "earlier"; }
  { std::ofstream(folder / "photo_x.png") << "not a number"; }
  { std::ofstream(folder / "notes.txt") << "mine"; }

  FolderPhotoAlbum album(folder);
  std::string error;
  EXPECT_EQ(album.Save(Solid(4, 3, 200), &error), "Photos/photo_0008.png") << error;
  int w = 0, h = 0, n = 0;
  ASSERT_NE(stbi_info((folder / "photo_0008.png").string().c_str(), &w, &h, &n), 0);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 3);

  // Another program takes the next name after the folder was read: it is skipped.
  { std::ofstream(folder / "photo_0009.png") << "theirs"; }
  EXPECT_EQ(album.Save(Solid(4, 3, 10), &error), "Photos/photo_0010.png");
  EXPECT_EQ(Bytes(folder / "photo_0009.png"), "theirs");
  EXPECT_EQ(Bytes(folder / "photo_0007.png"), "earlier");
  EXPECT_EQ(Bytes(folder / "notes.txt"), "mine");

  // A new album on the same folder goes on from there.
  FolderPhotoAlbum again(folder, "");
  EXPECT_EQ(again.Save(Solid(1, 1, 0), &error), "photo_0011.png");
  EXPECT_EQ(FolderPhotoAlbum::FileName(12345), "photo_12345.png");
}

TEST(PhotoAlbumTest, APictureThatCannotBeSavedIsRefusedWithAReason) {
  test::TempDir dir;
  FolderPhotoAlbum album(dir.Path() / "Photos");
  struct Case {
    const char* what;
    Picture picture;
  };
  Picture short_ = Solid(4, 4, 1);
  short_.pixels.resize(10);
  const Case cases[] = {
      {"an empty picture", Picture{}},
      {"a negative size", Picture{-2, 3, {}}},
      {"fewer pixels than its size", short_},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(album.Save(c.picture, &error), "");
    EXPECT_FALSE(error.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Photos" / "photo_0001.png"));

  // A folder that cannot be made (a file stands in its place).
  { std::ofstream(dir.Path() / "Blocked") << "a file"; }
  FolderPhotoAlbum blocked(dir.Path() / "Blocked" / "Photos");
  std::string error;
  EXPECT_EQ(blocked.Save(Solid(2, 2, 5), &error), "");
  EXPECT_NE(error.find("cannot be made"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
