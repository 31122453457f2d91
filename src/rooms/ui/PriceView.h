#pragma once
// A sum of money: the currency's icon and the amount, optionally with an explicit sign and in
// the currency's colour.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/records/Money.h"

class PriceView : public engine::Component {
 public:
  struct Settings {
    std::shared_ptr<const engine::Picture> icon;
    std::shared_ptr<engine::Material> mat;
  };

  engine::Image* view = nullptr;
  engine::Label* amount = nullptr;
  bool sign = false;
  bool colorize = false;
  Settings cash;
  Settings premium;

  void Setup(Money price);
};
