#pragma once
// English and Russian titles of the parts (keyed by part id).
#include <map>
#include <string>
#include <utility>

// id -> (English, Russian).
const std::map<std::string, std::pair<std::string, std::string>>& PartTitles();
