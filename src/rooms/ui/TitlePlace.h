#pragma once
// Where the room's title (ScreenLabel) stands while it shows: centred under the HUD when
// nothing is there, else in the widest free stretch of that line near the middle, clear of the
// HUD (and what hangs under its clock) and of the room's buttons and panels; when the line has
// no stretch wide enough for the title, a lower line. Put it on the title's canvas node; it
// places `title` each layout while the title is visible, and looks at the other visible
// canvases as they were laid out last.
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Box2.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

class TitlePlace : public engine::Widget {
 public:
  engine::Rect* title = nullptr;
  engine::Label* label = nullptr;
  engine::Group* group = nullptr;  // the title's fade
  glm::vec2 preferred{900.0f, 100.0f};
  float top = 170.0f;  // from the top of the safe area, below the HUD's row
  float gap = 16.0f;

  void BeforeLayout() override;

 private:
  struct Span {
    float min, max;
  };
  void Collect(const engine::Node* node, const glm::vec2& canvas);
  // The free stretch of [from, to] on the line [bottom, topY] nearest `centre`, at least
  // `width` wide, or none (min > max).
  Span Free(float bottom, float topY, float from, float to, float centre, float width);

  // Reused: the frame allocates nothing once they have grown.
  std::vector<engine::Box2> boxes_;
  std::vector<Span> blocked_;
};
