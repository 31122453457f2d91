/*
 * Writes a formatted number to its lettering and reads the text back; without lettering it does
 * nothing.
 */
#include "rooms/garage/GarageLotNumber.h"

#include "engine/core/TextFormat.h"
#include "engine/scene/CloneMap.h"
#include "rooms/kit/Lettering.h"

void GarageLotNumber::Setup(const std::string& format, int32_t number) {
  if (numberTitle) numberTitle->SetText(engine::FormatText(format, {number}));
}

const std::string& GarageLotNumber::Text() const {
  // Static, so the returned reference stays valid after the call.
  static const std::string kNone;
  return numberTitle ? numberTitle->Text() : kNone;
}

void GarageLotNumber::OnCopied(const engine::CloneMap& map) {
  numberTitle = map.Map(numberTitle);
}
