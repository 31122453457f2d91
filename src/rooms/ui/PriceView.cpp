/*
 * Fills a price display from one sum of money, passing over widgets that are not set.
 */
#include "rooms/ui/PriceView.h"

#include "engine/core/TextFormat.h"

void PriceView::Setup(Money price) {
  if (amount) {
    amount->SetText(sign ? engine::FormatText("{0:+#;-#;0}", {price.amount})
                         : std::to_string(price.amount));
  }
  // Any type other than Premium takes the cash settings.
  const Settings& settings = price.type == Money::Type::Premium ? premium : cash;
  if (view) view->picture = settings.icon;
  if (colorize) {
    if (amount) amount->material = settings.mat;
    if (view) view->material = settings.mat;
  }
}
