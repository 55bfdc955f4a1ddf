// Openings (開口) in a flat pattern: the rectangles, circles and ovals entered for a face of the item are
// cut into the plate that carries that face, each as an opening mark (5, x, y) followed by its own
// contour in the outline list of the open part. The position stored with an opening is measured on the
// entered duct; the size corrections (core/size_hosei.h) make some plates larger, so the opening moves
// by half its face's correction to stay where the shop measured it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/common/opening_state.h"

namespace mrx6 {

// Opening centres already placed on the plate by their callers (side plates, elbows), by face 0-7 and
// opening 0-9: x and y. An entry is placed only when a caller writes a centre into it; an emptied entry
// is not an opening at the plate's origin.
struct Kaikou_Pos_Rec {
  double X = 0;
  double Y = 0;
  bool Placed = false;
  Kaikou_Pos_Rec() = default;
  Kaikou_Pos_Rec(double x, double y) : X(x), Y(y), Placed(true) {}
};
extern std::array<std::array<Kaikou_Pos_Rec, 10>, 8> Kaikou_PosTable;
// A flat list of openings for the round developments; kind, X, Y, W and H. Entries 0-151: a flange ring
// of the 150 bolt holes its entry admits puts its inner circle into entry 151.
inline constexpr int Kaikou_FlatList_Size = 152;
extern std::array<Kaikou_Rec, Kaikou_FlatList_Size> Kaikou_FlatList;

// Every opening of the face (1-7; any other face has none) at the face origin on the plate. refX and
// refY choose the stored pair (1: X, Y; 2: X2, Y2); turn -1 lays the face turned a quarter, so that the
// opening's X runs along the plate's y and its width and height change places.
void Kaikou_Outline(int16_t face, double originX, double originY, int16_t refX, int16_t refY, int16_t turn);
// The same with the centres of Kaikou_PosTable: only the openings their caller placed. A caller stops
// placing at the first blank row of the face, so a row entered after it is not cut at all rather than at
// the plate's origin, where nobody entered it.
void Kaikou_Outline_Pos(int16_t face, int16_t refX, int16_t refY, int16_t turn);
// Entries 0 to last of Kaikou_FlatList: rectangles and circles only, no correction shift.
void Kaikou_Outline_List(int16_t last);
// Adds the correction shift of the development shape and face to the opening centre.
void Kaikou_PosHosei(double& x, double& y, int16_t face);
// The opening shifts more than one family's descriptor names: the deformed boxes' (the W faces 1 and 2 by
// half the W correction both ways, the others along by half the H correction), and none for the shapes
// developed from their entered sizes.
void Deformed_Box_Opening_Shift(double& x, double& y, int16_t face);
void No_Opening_Shift(double& x, double& y, int16_t face);
// One oval about (x, y): a horizontal or vertical slot of two half circles, or a circle when the form
// leaves no straight part.
void Kaikou_Oval(double x, double y, double width, double height, const std::string& kind, int16_t turn);
// An arc entry of the code's turn ("2" or "3") to (dx, dy) about (cx, cy), relative to the current point
// of the outline; nothing for a zero move.
void Arc_Add(double dx, double dy, double cx, double cy, const std::string& code);

void Reset_Tenkai_Openings_State();

}  // namespace mrx6
