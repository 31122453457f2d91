#pragma once
// Builds the shop's screens into the main scene and hands them to the workshop: the parts
// catalogue, the tool store, the diagnosis and the tuning screen, wired to the shell's dialogs
// and to the back stack. Call after BuildWorkshop and before the workshop's Init.
#include "engine/scene/Scene.h"

struct Shell;
class WorkshopController;
class CatalogueScreen;
class StoreScreen;
class CarConditionScreen;
class TuningScreen;

struct Shop {
  CatalogueScreen* catalogue = nullptr;
  StoreScreen* store = nullptr;
  CarConditionScreen* diagnosis = nullptr;
  TuningScreen* tuning = nullptr;
};

struct ShopBuildOptions {
  // Load the shipped sounds (off in tests that bring their own).
  bool loadClips = true;
};

Shop BuildShop(engine::Scene& scene, const Shell& shell, WorkshopController* workshop,
               const ShopBuildOptions& options = {});

// The screens, one per file (CatalogueBuild.cpp, StoreBuild.cpp, DiagnosisBuild.cpp,
// TuningBuild.cpp).
CatalogueScreen* BuildCatalogueScreen(engine::Scene& scene, const Shell& shell);
StoreScreen* BuildStoreScreen(engine::Scene& scene, const Shell& shell);
CarConditionScreen* BuildCarConditionScreen(engine::Scene& scene, const Shell& shell);
TuningScreen* BuildTuningScreen(engine::Scene& scene, const Shell& shell,
                                const ShopBuildOptions& options);
