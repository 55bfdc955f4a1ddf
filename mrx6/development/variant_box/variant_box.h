// The variant boxes: boxes whose side profile is not a rectangle, developed as two profile-shaped face
// plates and a band (ツマ板) as wide as the box is deep that runs once round the profile and is seamed to
// both faces. The U box "変形ﾎﾞｯｸｽ_U" stands two columns on a common bottom with a valley between them;
// its band is taken in one to six plates by the item's plate taking (Box_ItaTori: 1 "1枚取り",
// 2 "2枚取り", 3 "3･4枚取り", 4 "5・6枚取り", 0 chosen here by the band length and stored back).
//
// The entry procedure and its band routines share one set of working values (Box_Unit below). The entry
// empties it before it fills it, so a band routine reads only what its own entry set in the same run and
// nothing of an earlier item.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

// Where the openings of one face lie on a band plate: the face, the stored pair the plate's x and y take
// (1: X, Y; 2: X2, Y2), the y origin along the plate and the quarter turn (-1) or none (0).
struct Kaikou_Face_Rec {
  int16_t Face = 0;
  int16_t RefX = 0;
  int16_t RefY = 0;
  double Offset = 0;
  int16_t Turn = 0;
};

// The working values of the box developments.
struct Box_Unit_Data {
  // Size copies of the development sizes; the band takes the box size correction off some of them.
  double Box_W1 = 0, Box_H1 = 0, Box_L1 = 0;
  // The duct with chosen inner-flange faces: the end-2 sizes, the straight parts of its two ends and the
  // body between them.
  double Box_W2 = 0, Box_H2 = 0, Box_Choku1 = 0, Box_Choku2 = 0, Box_BodyLen = 0;
  double Box_F1 = 0, Box_F2 = 0, Box_F3 = 0, Box_F4 = 0;
  double Box_R1 = 0, Box_R2 = 0;
  double Box_C1 = 0, Box_C2 = 0, Box_C3 = 0;
  // Seam kinds: the body seams join the band to a face, the joining seams two band plates.
  std::string BoxHontaiHaze_S, BoxHontaiHaze_W, BoxTunagiHaze_S, BoxTunagiHaze_W;
  // Unseamed lengths (ハゼ抜き) at seam ends, and the overlap-avoiding ones.
  double Nuki_W = 0, Nuki_S = 0, Nuki_Kasane_W = 0, Nuki_Kasane_S = 0;
  // Seam family of the size corrections (1 BP, 2 三井, 0 none) and the box corrections looked up for it.
  int16_t Haze_Type = 0;
  double Box_Hosei1 = 0, Box_Hosei2 = 0;
  // Profile values after the correction.
  double U_W1R1 = 0, U_F3R2 = 0, U_Bottom = 0, U_HalfL = 0, U_HalfL_R1 = 0, U_HalfL_R2 = 0;
  double Arc_R1 = 0, Arc_R2 = 0;
  // The L box: the straight parts of F1 and C2 beside its inner corner.
  double L_F1R1 = 0, L_C2R1 = 0;
  // The band segments round the profile from index 1, the band length at the end of each, their number
  // and the whole band.
  std::array<double, 11> Tuma_Len{}, Tuma_Pos{};
  int16_t Tuma_Cnt = 0;
  double Tuma_Total = 0;
  double Tuma_F2Idx = 0;
  // The opening faces of the band plates.
  std::array<Kaikou_Face_Rec, 9> Kaikou_Faces{};
  // Plate work values: the face plate being built and its bottom-corner cuts; the contour of the current
  // plate as increments from index 1, their polygon area, the corner segments and the joining strip (m²).
  int16_t Face_Loop = 0;
  std::string Face_Cut_A, Face_Cut_B;
  std::array<double, 51> Area_X{}, Area_Y{};
  int16_t Area_Cnt = 0;
  double Area_Poly = 0, Area_SegA = 0, Area_SegB = 0, Area_Tunagi = 0;
};
extern Box_Unit_Data Box_Unit;

// Develops the U box into the open part: face plates 1 and 2, the band plates from 3 on, the marking.
// A plate taking other than 0-4, a corner radius that the size correction leaves below 0, and an opening
// of the bottom face that a split band would cut through are development errors.
void Tenkai_HBox_U();

// The band routines of the U box, called by Tenkai_HBox_U alone after it has set the working values:
// kinds 1 and 2, kind 3 with a rounded bottom corner or with square ones, kind 4 likewise.
void Tenkai_HBoxU_Tuma1();
void Tenkai_HBoxU_Tuma2();
void Tenkai_HBoxU_Tuma34R();
void Tenkai_HBoxU_Tuma34();
void Tenkai_HBoxU_Tuma56R();
void Tenkai_HBoxU_Tuma56();

// Develops the L box "変形ﾎﾞｯｸｽ_L" into the open part: side plates 1 (the profile mirrored) and 2, the band
// from plate 3 on in one, two, three or five plates (Box_ItaTori 1-4, 0 chosen by the band length and
// stored back), the marking. A plate taking other than 0-4 and a corner radius that the size correction
// leaves below 0 are development errors.
void Tenkai_HBox_L();

// The band routines of the L box, called by Tenkai_HBox_L alone: one plate, two, three with a square or
// a rounded outer corner, five likewise.
void Tenkai_HBoxL_Band1();
void Tenkai_HBoxL_Band2();
void Tenkai_HBoxL_Band3();
void Tenkai_HBoxL_Band3R();
void Tenkai_HBoxL_Band4R();
void Tenkai_HBoxL_Band4();

// The BL five-face box "BL5面ﾎﾞｯｸｽ" taken in four plates (its plate taking 6): the long side and top
// folded in one plate, the other long side, the two ends; their bare areas and their marking.
void Tenkai_BL5Box_4Mai();

// The straight duct "内共板面指定" whose faces are each finished 共板 or as an inner flange at each end:
// plates 天, 地, 左, 右 with their ribs, areas and marking. Straight parts that leave no body between them
// are a development error.
void Tenkai_UtiTomoMen();

// Registers the variant boxes with the development run (core/run.h).
void Register_Tenkai_Variant_Box();

void Reset_Box_Unit_State();

}  // namespace mrx6
