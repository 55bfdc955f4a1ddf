// The paddle's, the hopper's, the louvre chamber's and the radiused hopper's faces on the opening sketch
// (the descriptor's openings).
#pragma once
#include <cstdint>

namespace mrx6 {

struct Opening_Face;

class Input_F_Form;

struct Opening_Item;

// The faces of the paddle, the hopper and the radiused hopper (paddle_faces.cpp), on the edge tables
// of mrx6/entry/opening_faces.h.
void Kaikou_Men_Hagoita(const Opening_Face& shown);
void Kaikou_Men_Hopper(const Opening_Face& shown);
void Kaikou_Men_HopperR(const Opening_Face& shown);

// The paddle's printed opening position. Its openings are measured from the joint end 20 below the drawn
// plate, so the Y lines start there; on a side plate (faces 3 and 4) X runs across its top, from the edge
// the openings are measured from to the far edge.
void Paddle_Print_Dims(double x, double y, double xr, double yt);
// The paddle's sides (faces 3-5) when its ends differ in width or it has no lengths F1, F2.
uint8_t Paddle_More_Faces(const Opening_Item& item);
// The paddle's FG seam heights, which its faces keep clear, when an opening form opens on it.
void Paddle_Open(const Input_F_Form& entry);
// The louvre chamber's top and bottom (faces 2, 3) where they have no deflection.
uint8_t Louvre_More_Faces(const Opening_Item& item);
// The radiused hopper's printed opening position: X along its top (at L1).
void Hopper_R_Print_Dims(double x, double y, double xr, double yt);

}  // namespace mrx6
