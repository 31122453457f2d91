#pragma once
// What a player points at, found by name: the play tests' driver and the game's --script use
// it to tap and drag by name instead of by coordinates.
//   - A widget: the node of that name on a visible canvas (topmost canvas first), or a label
//     showing exactly that text; it must be active and not faded out. Its point is the centre
//     of its laid-out rectangle.
//   - A 3D object: the active node of that name carrying a hit volume (a car part, a bolt, the
//     radio), seen through the main camera; its point is a screen point whose ray (cast on the
//     camera's layers) hits that very object first: the centre of its hit volume when nothing
//     covers it, else another point of its volume, else a point of a child's own volume that
//     belongs to it (a bolt's floating marker).
// Points are screen pixels with the origin at the bottom-left (the interface's convention).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class UiSystem;
class Widget;
class Node;
class Scene;

namespace play {

// The widget node of that name or text, or null.
Node* FindWidget(UiSystem& ui, std::string_view nameOrText);
// The centre of a laid-out widget node.
std::optional<glm::vec2> WidgetPoint(const Node* node);
// The 3D node of that name that a tap can hit, or null.
Node* FindObject(const Scene& scene, std::string_view name);
// Where a 3D node shows on the screen through the main camera.
std::optional<glm::vec2> ObjectPoint(const Scene& scene, const UiSystem& ui, const Node* node);
// A widget first, then a 3D object; none when neither is found or shows.
std::optional<glm::vec2> FindPoint(UiSystem& ui, std::string_view name);
// The names of the visible canvases, lowest drawing order first.
std::vector<std::string> VisibleScreens(UiSystem& ui);

}  // namespace play
}  // namespace engine
