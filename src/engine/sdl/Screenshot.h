#pragma once
// Reads what has been drawn on the screen and writes it as a PNG.
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "engine/assets/Assets.h"

namespace engine {

// The default framebuffer's pixels (RGBA, rows from the top, alpha forced opaque).
Picture ReadScreen(const glm::ivec2& size);
bool WritePng(const Picture& picture, const std::filesystem::path& file, std::string* error);

}  // namespace engine
