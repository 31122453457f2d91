#pragma once
// One case of a window test that keeps pictures: the language, the suffix the pictures' names
// end in, and the window's size. The suffix names the case too ("en-4x3" runs as en_4x3).
//
//   const test::ShotCase kCases[] = {{LanguageId::English, "en", 1280, 720}, ...};
//   INSTANTIATE_TEST_SUITE_P(Screens, MyShots, ::testing::ValuesIn(kCases), test::ShotCaseName);
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <glm/glm.hpp>

#include "rules/text/LanguageId.h"

namespace test {

struct ShotCase {
  LanguageId language;
  const char* suffix;
  int width, height;

  glm::ivec2 Size() const { return {width, height}; }
};

inline void PrintTo(const ShotCase& c, std::ostream* os) {
  *os << c.suffix;
}

inline std::string ShotCaseName(const ::testing::TestParamInfo<ShotCase>& row) {
  std::string name = row.param.suffix;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

}  // namespace test
