/*
 * Builds the four shop screens one after the other, gives each a Back handler on its own canvas,
 * and stores the pointers in the workshop when there is one. The caller gets the same pointers in
 * the returned Shop, so it can reach the screens without a workshop too.
 */
#include "rooms/shop/ShopBuild.h"

#include "engine/ui/BackHandler.h"
#include "rooms/shop/CarConditionScreen.h"
#include "rooms/shop/CatalogueScreen.h"
#include "rooms/shop/StoreScreen.h"
#include "rooms/shop/TuningScreen.h"
#include "rooms/workshop/WorkshopController.h"

Shop BuildShop(engine::Scene& scene, const Shell& shell, WorkshopController* workshop,
               const ShopBuildOptions& options) {
  Shop shop;
  shop.catalogue = BuildCatalogueScreen(scene, shell);
  shop.store = BuildStoreScreen(scene, shell);
  shop.diagnosis = BuildCarConditionScreen(scene, shell);
  shop.tuning = BuildTuningScreen(scene, shell, options);
  // Back does what each screen's own close button does.
  CatalogueScreen* catalogue = shop.catalogue;
  // The handler captures its own copy of the pointer, since `shop` is a local of this function.
  engine::BackHandler::Add(catalogue->canvas, [catalogue] { catalogue->Back(); });
  StoreScreen* store = shop.store;
  engine::BackHandler::Add(store->canvas, [store] { store->Back(); });
  CarConditionScreen* diagnosis = shop.diagnosis;
  engine::BackHandler::Add(diagnosis->canvas, [diagnosis] { diagnosis->Back(); });
  TuningScreen* tuning = shop.tuning;
  engine::BackHandler::Add(tuning->canvas, [tuning] { tuning->Back(); });
  if (workshop) {
    workshop->catalogueScreen = shop.catalogue;
    workshop->storeScreen = shop.store;
    workshop->carConditionScreen = shop.diagnosis;
    workshop->tuningScreen = shop.tuning;
  }
  return shop;
}
