/*
 * Both views point at string literals, so they never dangle.
 */
#include "rules/records/Version.h"

std::string_view GameTitle() {
  return "Spanner Street";
}
std::string_view GameVersion() {
  return "0.1.0";
}
