#pragma once
// What the rooms ask of the game's root controller: to open another room. Each Show… opens
// that room through its controller; HasRoom tells whether the room is in the game yet, so a
// button that leads to a room still missing can say so instead of leading nowhere.
enum class GameRoom { Workshop, Garage, Paintshop, Map, Museum, Warehouse };

class IGameController {
 public:
  virtual ~IGameController() = default;

  virtual bool HasRoom(GameRoom room) const = 0;
  virtual void ShowMap() = 0;
  virtual void ShowWorkshop() = 0;
  virtual void ShowGarage() = 0;
  virtual void ShowPaintshop() = 0;
  virtual void ShowMuseum() = 0;
  virtual void ShowWarehouse() = 0;
};
