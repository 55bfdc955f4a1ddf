// The louvre box's and the deformed boxes' faces on the opening sketch (the descriptor's openings).
#pragma once
#include <cstdint>

namespace mrx6 {

struct Opening_Face;

struct Opening_Item;

// The U- and L-shaped deformed boxes: faces 1-7 and 1-6 (deformed_box_faces.cpp).
void Kaikou_Men_HBoxU(const Opening_Face& shown);
void Kaikou_Men_HBoxL(const Opening_Face& shown);

// Its top and bottom (faces 2, 3) where they have no deflection F3, F4, and face 4 when C1 is 1.
uint8_t Louvre_Box_More_Faces(const Opening_Item& item);

}  // namespace mrx6
