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
#include <cstddef>
#include <cstdint>
#include <string>

namespace mrx6 {

struct Size_View;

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

  // The separated BL box: the short pipe's sides and its options (R1 折りシロ, R2 短管ﾊｾﾞ, R3 短管板取,
  // R4 短管開口補正), half the opening correction, the joining-seam allowances the body plates count in
  // their areas and those strip terms, the opening face of the body, and the pipe's own seam allowances
  // by its seam (the item's stay as they are).
  double Box_L2 = 0, Box_R3 = 0, Box_R4 = 0, Kaikou_Half = 0;
  double Box_TunagiSiro_S = 0, Box_TunagiSiro_W = 0, Area_TunagiS = 0, Area_TunagiW = 0;
  std::array<Kaikou_Face_Rec, 9> Kaikou_Faces_BL{};
  double Tankan_HazeSiro_S = 0, Tankan_HazeSiro_W = 0;
  // Connection end 1 of a plate: its end number, the corner values and cut kinds of its edge.
  int16_t Box_EndNo1 = 0;
  double Setu_Angle1 = 0, Setu_Angle2 = 0;
  std::string Setu_Cut1, Setu_Cut2;

  // The louvre chamber box: its straight parts S1, S2; the net straight and joint of end 1; the cut kinds
  // at the ends of the six long edges of the plate in hand (1-12, in outline order); the straight parts
  // beyond the joint (D1) and at end 2, the offsets of the edges, the run of the sloped part, the offsets
  // of the plate in hand and its sloped edges; the heights of the split side pieces (end 1 upper/lower,
  // end 2 upper/lower); the plate counter and the joint strip of the plate.
  double Box_S1 = 0, Box_S2 = 0;
  double Garari_ChokuNet = 0;
  std::string Garari_Joint1;
  std::array<std::string, 13> Garari_Cut{};
  double Garari_Straight1 = 0, Garari_Straight2 = 0;
  double Garari_OffF1 = 0, Garari_OffF2 = 0, Garari_OffF3 = 0, Garari_OffF4 = 0;
  double Garari_Run = 0, Garari_SideOff = 0, Garari_FaceOff = 0, Garari_SlantA = 0, Garari_SlantB = 0;
  double Garari_Div1A = 0, Garari_Div1B = 0, Garari_Div2A = 0, Garari_Div2B = 0;
  double Garari_PlateNo = 0, Garari_JointArea = 0;
};
extern Box_Unit_Data Box_Unit;

// Develops the U box into the open part: face plates 1 and 2, the band plates from 3 on, the marking.
// A plate taking other than 0-4, a corner radius that the size correction leaves below 0, and an opening
// of the bottom face that a split band would cut through are development errors.
void Tenkai_HBox_U(const Size_View& sizes);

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
void Tenkai_HBox_L(const Size_View& sizes);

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
void Tenkai_BL5Box_4Mai(const Size_View& sizes);

// The straight duct "内共板面指定" whose faces are each finished 共板 or as an inner flange at each end:
// plates 天, 地, 左, 右 with their ribs, areas and marking. Straight parts that leave no body between them
// are a development error.
void Tenkai_UtiTomoMen(const Size_View& sizes);

// The unseamed lengths of the box seams by Boxハゼ抜きパターン: patterns 1 and 2 unseam the plate ends,
// pattern 2 also the overlap-avoiding lengths; another pattern or an end-plate allowance of 0 leaves none.
void Box_Nuki_Set();
// The box size correction (first row of the six-face box rows) of the item's seam family (BP, 三井; none
// for another seam) at its thickness into u.Haze_Type and u.Box_Hosei1; returns it.
double Box_Hosei_Set(Box_Unit_Data& u);
// The same for a row of the box groups (1 six-face, 2 five-face, 3 BL; row 1 or 2), setting u.Haze_Type
// only.
double Box_Hosei_Set(Box_Unit_Data& u, std::size_t group, std::size_t row);

// Sets the opening-face record r to `face` and hands it to the opening drawer at its y origin.
void Box_Face_Openings(Kaikou_Face_Rec& r, const Kaikou_Face_Rec& face);

// The rectangle w × h (w along x) as the plate's area increments (Area_X, Area_Y, Area_Cnt); its area in
// m² into Area_Poly and returned.
double Box_Rect_Area(double w, double h);

// The openings of `face` on one part of a face cut across at `joint` (along the face, from where the face
// begins): each is cut from the part that holds it (first: the part before the joint), its centre laid
// turned a quarter at (its Y2, offset + its X2). An opening across the joint belongs to neither part and
// is a development error rather than an opening lost from the box.
void Split_Face_Openings(int16_t face, double joint, bool first, double offset);

// The separated BL six-face box "BL6面ﾎﾞｯｸｽ分離", developed in two parts. The box part: the two end plates, the
// second with the cut-out the short pipe stands in, the body round the four sides by the box plate taking
// (Box_ItaTori 1-5; another leaves the end plates alone) and the marking. The body of kind 4 cuts its
// face-1 openings from the plate that holds each; one across the cut is a development error.
void Tenkai_BL6Box_Bunri1(const Size_View& sizes);
void Tenkai_BL6Bunri_Body1();
void Tenkai_BL6Bunri_Body2();
void Tenkai_BL6Bunri_Body3();
void Tenkai_BL6Bunri_Body4();
void Tenkai_BL6Bunri_Body5();
// The pipe part: the short pipe in one, two or four plates (短管板取; another value is a development error), its
// seams with the allowances of its own seam (短管ﾊｾﾞ) for the item's material, the item's own seam
// allowances left as they were.
void Tenkai_BL6Bunri_Tankan(const Size_View& sizes);
void Tenkai_BL6Bunri_Tankan1();
void Tenkai_BL6Bunri_Tankan2();
void Tenkai_BL6Bunri_Tankan4();

// The box-type louvre chamber "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型": top and bottom, the two sides whole or split in an
// upper and a lower piece (板分割 C1 1), the front plate at end 2 whole or in two pieces, their areas and
// marking. A seam-omission pattern other than 1 and 2 leaves every end seamed.
void Tenkai_Garari_Box(const Size_View& sizes);
void Garari_Cut_Clear();
// The side plates, called by Tenkai_Garari_Box after it has set the side in hand (the argument, the side
// number, is not read).
void Garari_Side_Plate(double side);
void Garari_Side_Plate_Div(double side);

// Registers the variant boxes with the development run (core/run.h).
void Register_Tenkai_Variant_Box();

void Reset_Box_Unit_State();

}  // namespace mrx6
