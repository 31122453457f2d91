#pragma once
// The game's name and version, shown in the window title and the log.
#include <string_view>

std::string_view GameTitle();
std::string_view GameVersion();
