/*
 * Supplies a part type's fixed name and a part's localised title.
 */
#include "rules/cars/CarPart.h"

#include "rules/text/Localization.h"

const char* CarPart::TypeName(Type type) {
  switch (type) {
    case Type::Body:
      return "Body";
    case Type::Chassis:
      return "Chassis";
    case Type::Engine:
      return "Engine";
  }
  // Reached by numbers outside the enum, which CarModel::Check reports as unknown types.
  return "Unknown";
}

std::string CarPart::Title() const {
  return Localization::GetText(id);
}
