// The warehouse browser in the real game window, played by committed scripts.
#include "RoomWindowFixture.h"
#include "rules/core/Warehouse.h"

namespace {

class WarehouseWindow : public test::RoomWindowFixture {
 protected:
  // Stored parts of two shipped models (one a part its model no longer has) and of a model no
  // longer shipped.
  void GameWithParts() {
    Prepare([] {
      Warehouse& w = GameData::warehouse();
      w.SetCash(20000);
      const std::pair<const char*, float> minnow[] = {{"hood", 0.1f},
                                                      {"doorFL", 0.5f},
                                                      {"battery", 0.9f},
                                                      {"wheelFL", 0.3f},
                                                      {"oldSpoiler", 1}};
      for (const auto& [id, damage] : minnow)
        w.AddPart("minnow", std::make_shared<CarPartData>(id, damage));
      w.AddPart("larkspur", std::make_shared<CarPartData>("hood", 0.2f));
      w.AddPart("roadster", std::make_shared<CarPartData>("hood", 0.0f));
    });
  }
};

TEST_F(WarehouseWindow, Look) {
  GameWithParts();
  ASSERT_EQ(Run("warehouse-look.txt", "--window 1280x720"), 0) << Output();
  for (const char* shot : {"wlook-open", "wlook-next", "wlook-old"})
    Keep(std::string(shot) + ".png", std::string("warehouse-") + shot + ".png");
}

}  // namespace
