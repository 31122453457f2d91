#pragma once
// A number standing in a room: a parking lot's ("001") or a car's year on its stand ("1983").
// Setup formats the number and shows it on the lettering.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace kit {
class Lettering;
}

class GarageLotNumber : public engine::Component {
 public:
  GarageLotNumber() = default;
  GarageLotNumber(const GarageLotNumber& other) = default;

  kit::Lettering* numberTitle = nullptr;

  // numberTitle shows `number` formatted with `format` ("{0:000}" gives 001).
  void Setup(const std::string& format, int32_t number);
  // What it shows now.
  const std::string& Text() const;

 protected:
  void OnCopied(const engine::CloneMap& map) override;
};
