#pragma once
// The titles of the parts in every language the game ships (keyed by part id).
#include <map>
#include <string>

struct Titles {
  std::string en;
  std::string ru;
  std::string de;
};

const std::map<std::string, Titles>& PartTitles();
