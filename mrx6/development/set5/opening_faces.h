// The sloped box's, the rounded paddles' and the silencer box's faces on the opening sketch.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Opening_Face;

struct Opening_Item;

// The variant short pipe's faces 1-4 (deformed_duct_faces.cpp).
void Kaikou_Men_HenkeiTankan(const Opening_Face& shown);

// The sloped box's top (face 5) when it has a length L1.
uint8_t Sloped_Box_More_Faces(const Opening_Item& item);
// The rounded paddles' printed opening position: X 300 below the bottom edge; on the one-round paddle's
// face 2 Y runs up the near side, its rounded corner being on the left.
void Half_Round_Paddle_Print_Dims(double x, double y, double xr, double yt);
void One_R_Paddle_Print_Dims(double x, double y, double xr, double yt);
// The silencer box's printed opening position on faces 1-3, each measured from its own edge.
void Silencer_Box_Print_Dims(double x, double y, double xr, double yt);

}  // namespace mrx6
