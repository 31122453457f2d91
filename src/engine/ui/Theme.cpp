/*
 * Hands out one shared read-only theme, built on first use.
 */
#include "engine/ui/Theme.h"

namespace engine {

const Theme& Theme::Default() {
  static const Theme theme;
  return theme;
}

}  // namespace engine
