#pragma once
// The one look of the interface: colours, font sizes and spacing, in design units of the
// 1920 x 1080 reference. Touch targets are large: every button is at least minTouchSize wide
// and high, and no text is drawn smaller than minFontSize; the interface's scale turns those
// two into at least 48 dp and 12 dp on the screen (UiSystem.h).
#include "engine/core/Color.h"

namespace engine {

struct Theme {
  // Colours
  Color background{0.11f, 0.12f, 0.14f, 1.0f};
  Color panel{0.17f, 0.19f, 0.22f, 1.0f};  // panels are opaque; only the dim behind is not
  Color panelLight{0.24f, 0.26f, 0.30f, 1.0f};
  Color overlay{0.0f, 0.0f, 0.0f, 0.6f};
  Color text{0.95f, 0.95f, 0.93f, 1.0f};
  Color textDim{0.66f, 0.68f, 0.72f, 1.0f};
  Color textDark{0.10f, 0.10f, 0.12f, 1.0f};
  Color accent{0.98f, 0.66f, 0.15f, 1.0f};  // primary buttons, highlights
  Color buttonNormal{0.98f, 0.66f, 0.15f, 1.0f};
  Color buttonPressed{0.80f, 0.50f, 0.08f, 1.0f};
  Color buttonDisabled{0.40f, 0.41f, 0.44f, 1.0f};
  Color secondary{0.30f, 0.47f, 0.70f, 1.0f};  // secondary buttons, tabs
  Color success{0.34f, 0.72f, 0.36f, 1.0f};
  Color danger{0.86f, 0.30f, 0.27f, 1.0f};
  // Gains and losses in summaries and charts: blue and vermilion, apart for every kind of
  // colour sight (and always shown with a sign or a direction too).
  Color gain{0.36f, 0.68f, 0.98f, 1.0f};
  Color loss{0.95f, 0.42f, 0.22f, 1.0f};
  Color cash{0.45f, 0.82f, 0.38f, 1.0f};
  Color premium{0.98f, 0.80f, 0.22f, 1.0f};
  Color sliderTrack{0.30f, 0.32f, 0.36f, 1.0f};
  Color sliderFill{0.98f, 0.66f, 0.15f, 1.0f};

  // Font sizes
  float fontSmall = 28.0f;
  float fontNormal = 36.0f;
  float fontLarge = 48.0f;
  float fontTitle = 64.0f;
  float minFontSize = 24.0f;  // what shrinking to fit may go down to

  // Spacing and sizes
  float spacing = 16.0f;  // between neighbouring elements
  float padding = 24.0f;  // inside panels
  float margin = 32.0f;   // from the screen's safe edge
  float buttonHeight = 112.0f;
  float minTouchSize = 108.0f;
  float cornerRadius = 14.0f;
  float iconSize = 64.0f;

  static const Theme& Default();
};

}  // namespace engine
