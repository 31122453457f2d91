#pragma once
// One designer-made tutorial hint and the moment it waits for.
#include <cstdint>
#include <string>

// The moment a step waits for.
enum class TutorialStepType : int32_t {
  Screen = 0,
  PartsChanged = 1,
  PartRepaired = 2,
  MissionStart = 3,
  MissionComplete = 4
};

// The screen in front. The numbers are stored by designer records; there is no 9.
enum class TutorialScreenType : int32_t {
  None = 0,
  Workshop = 1,
  WorkshopParts = 2,
  WorkshopBolts = 3,
  Catalogue = 4,
  Map = 5,
  Garage = 6,
  Paintshop = 7,
  Museum = 8,
  Store = 10,
  Tuning = 11,
  Warehouse = 12
};

struct TutorialStep {
  // The step's identity, unique among the steps; the saved game records it once shown.
  std::string name;
  TutorialStepType type = TutorialStepType::Screen;
  // Name of the step shown right after this one; empty for none.
  std::string nextStep;
  // Localisation keys of the title, the text and the button text.
  std::string title;
  std::string descr;
  std::string ok;
  // Story mission number the step belongs to; negative means any.
  int32_t mission = -1;
  // Screen that must be in front; None means any.
  TutorialScreenType screenType = TutorialScreenType::None;
  std::string fingerId;
  std::string pointerId;

  // Whether the step fits the mission number and the screen in front. A MissionComplete step
  // waits for the number of its mission plus one (the count of missions finished).
  bool InCondition(int32_t cMission, TutorialScreenType cScreen) const {
    const int32_t wanted = type == TutorialStepType::MissionComplete ? mission + 1 : mission;
    const bool missionFits = mission < 0 || cMission == wanted;
    const bool screenFits = screenType == TutorialScreenType::None || cScreen == screenType;
    return missionFits && screenFits;
  }

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("type", type);
    v("nextStep", nextStep);
    v("title", title);
    v("descr", descr);
    v("ok", ok);
    v("mission", mission);
    v("screenType", screenType);
    v("fingerId", fingerId);
    v("pointerId", pointerId);
  }
};
