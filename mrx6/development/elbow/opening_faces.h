// The elbow's faces on the opening sketch.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Opening_Face;

struct Opening_Item;

// Faces of the elbow and the taper elbows (elbow_faces.cpp): the plate lengths
// (Kaikou_Erubo_Len, mrx6/entry/opening_faces.h), then the face; faces 1 and 2 are the flat plates,
// drawn by layout A (end 2 left of leg 1) or B (its mirror) by the elbow's direction.
void Kaikou_Men_Erubo(const Opening_Face& shown);
void Kaikou_Men_EruTeperIn(const Opening_Face& shown);
void Kaikou_Men_EruTeperOut(const Opening_Face& shown);
void Kaikou_Men_EruTeperBoth(const Opening_Face& shown);
void Kaikou_Men_EruboFlatA(const Opening_Face& shown);
void Kaikou_Men_EruboFlatB(const Opening_Face& shown);
void Kaikou_Men_EruTeperFlatA(const Opening_Face& shown);
void Kaikou_Men_EruTeperFlatB(const Opening_Face& shown);

// The bottom (face 5) of an elbow whose second end is closed by wrapping (ｸﾞﾙ巻き), a face of its own.
uint8_t Elbow_More_Faces(const Opening_Item& item);

}  // namespace mrx6
