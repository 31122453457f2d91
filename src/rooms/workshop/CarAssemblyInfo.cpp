/*
 * Looks up the status text; an assembled, repaired type uses the key CarAssembly_2.
 */
#include "rooms/workshop/CarAssemblyInfo.h"

#include "engine/core/TextFormat.h"
#include "rules/text/Localization.h"

std::string CarAssemblyInfo::StatusText() const {
  return Localization::GetText(
      engine::FormatText("CarAssembly_{0}", {static_cast<int32_t>(Status())}));
}
