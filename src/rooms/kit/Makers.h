#pragma once
// The kit's makers: what a prop table row can be. Each builds its prop in its own frame from
// the engine's primitives (see Prop.h for how a row places it): `size` is the prop's overall
// size and the row's paint its main paint; details take the kit's common paints (Palette.h).
#include "rooms/kit/Prop.h"

namespace kit {

// ---- Plain primitives: the prop is the shape, `size` big, in the row's paint.
void Box(const PropSite& site);
void Rounded(const PropSite& site);   // edges rounded by a tenth of the smallest side
void Cylinder(const PropSite& site);  // axis up; size.x across, size.y high
// A floor marking or a mat: size.x by size.z, flat on the floor, casting no shadow.
void Decal(const PropSite& site);
// Every other tile of a 1 m checkerboard over size.x by size.z, flat on the floor.
void Tiles(const PropSite& site);
// Lines 2 cm wide every metre over size.x by size.z, flat on the floor.
void Grid(const PropSite& site);

// A box that casts no shadow: ceiling beams (the key light stands for lamps under them), wall
// panelling, stripes and rails flat on a wall.
void Trim(const PropSite& site);
// Brickwork's mortar lines over a wall, size.x by size.y, on the wall's face (front -z).
void Bricks(const PropSite& site);

// ---- Light fittings. They hang from the ceiling (the shell's height) down to `at.y`.
void Bulb(const PropSite& site);        // a bare bulb under a shade of size.x across
void StripLamp(const PropSite& site);   // a tube fitting size.x long on two cords
void PanelLight(const PropSite& site);  // a glowing panel under the ceiling, size.x by size.z
void Skylight(const PropSite& site);    // daylight through the ceiling: a framed glowing pane

// ---- Furniture and equipment.
void Bench(const PropSite& site);       // workbench: top, shelf, legs, a vice and a toolbox
void Cabinet(const PropSite& site);     // roller tool cabinet with drawers and castors
void Locker(const PropSite& site);      // tall two-door steel cupboard
void ToolBoard(const PropSite& site);   // pegboard with spanners and screwdrivers (on a wall)
void TyreStack(const PropSite& site);   // tyres of size.x across, stacked size.y high
void TyreRack(const PropSite& site);    // a steel rack with two rows of standing tyres
void Shelf(const PropSite& site);       // steel shelving with boxes and cans
void OilDrum(const PropSite& site);     // a ribbed drum
void Compressor(const PropSite& site);  // an air tank on wheels with its motor
void FloorJack(const PropSite& site);   // a trolley jack with its handle
void LiftPlates(const PropSite& site);  // an in-ground lift: two runways flush with the floor
void Plant(const PropSite& site);       // a potted plant
void Sofa(const PropSite& site);        // a two-seat sofa
void Table(const PropSite& site);       // a table with a top in the row's paint
void Stool(const PropSite& site);

// ---- Things on a wall (their back at -size.z / 2 .. size.z / 2 of `at`, front towards -z).
void Sign(const PropSite& site);        // a board with two glowing stripes of lettering
void Screen(const PropSite& site);      // a flat screen showing a diagnosis
void Clock(const PropSite& site);       // a round wall clock
void Poster(const PropSite& site);      // a framed picture
void RollerDoor(const PropSite& site);  // a slatted roller shutter with its drum box
void Extinguisher(const PropSite& site);

}  // namespace kit
