#pragma once
// A fixed label of a designer-made screen: shows the text of its key once it first becomes
// active. Texts do not change within a run (a new language reloads the scene), so it never
// refreshes itself.
#include <string>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

class LocalizationLabel : public engine::Component {
 public:
  std::string key;
  engine::Label* value = nullptr;

 protected:
  void Start() override;
  void OnCopied(const engine::CloneMap& map) override { value = map.Map(value); }
};
