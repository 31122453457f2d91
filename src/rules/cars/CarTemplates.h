#pragma once
// The registry of every car variant: all assets of the folder "CarTemplates", by id and by
// car model. Loaded on the first call of any operation and kept until Reset.
#include <map>
#include <string>
#include <vector>

#include "rules/cars/CarTemplate.h"

namespace engine {
class Assets;
}

class CarTemplates {
 public:
  static constexpr const char* FOLDER = "CarTemplates";

  CarTemplates() = delete;

  // The assets the registry is loaded from; forgets a registry loaded before.
  static void Init(engine::Assets* assets);
  // Forgets the registry and the assets (for tests).
  static void Reset();

  // The template with that id, or null.
  static CarTemplatePtr GetItem(const std::string& id);
  // All templates, by `order`.
  static std::vector<CarTemplatePtr> GetItems();
  // The model's templates by `order`; empty for a car id without templates.
  static std::vector<CarTemplatePtr> GetItemsByCar(const std::string& carId);
  // Sorts by `order` ascending, in place, and returns the list; null entries go last.
  static std::vector<CarTemplatePtr>& GetOrderedTemplates(std::vector<CarTemplatePtr>& list);
  // Loads the registry if it is not loaded: every template in folder order, then the content
  // checks (a template against its model, duplicate ids, models without templates), whose
  // errors are logged and kept in Errors().
  static void Check();
  static const std::vector<std::string>& Errors();

 private:
  struct State;
  static State& Get();
};
