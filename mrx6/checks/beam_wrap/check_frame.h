// The shared frame of the beam-wrap and U-pipe checks: the sizes they keep from one pass to the next
// (and from one of these shapes to the next), and the one way they read a box, refuse an entry and
// write a derived value back. A refused entry shows its message titled "入力ｴﾗｰ", puts the last accepted
// value back into the box, sends the focus there and marks the pass as failed.
#pragma once
#include <array>
#include <initializer_list>
#include <string_view>

namespace mrx6 {

// The sizes of the wrap, U-pipe, split S-pipe, two-way branch, box-with-opening, transition, sleeve,
// fixture-pipe, hood and hopper checks, in millimetres (angles in degrees). A size keeps its last accepted
// value between passes and from one of these shapes to the next; a first pass writes a shape's defaults
// over it.
struct NumSet_M {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0;
  double L1 = 0, L2 = 0, L3 = 0, L = 0;
  double F1 = 0, F2 = 0, F3 = 0, F4 = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0, C7 = 0, C8 = 0;
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0, R5 = 0, R6 = 0, R7 = 0, R8 = 0;
  // A branch's split of W1 between its two legs (straight parts of a hopper); the straight lengths at
  // the ends of a split S-pipe or a wrap. A three-way branch splits W1 into S1 (left), S2 (centre) and S3
  // (right).
  double S1 = 0, S2 = 0, S3 = 0;
  double UP = 0;  // the rise of a sloped hopper
  // The two angle sizes (θ1, θ2): the bend angles of the first and the second bend pair of a wrap or
  // U-pipe, of leg 1 and leg 2 of a branch.
  double Sita1 = 0, Sita2 = 0;
  // The four bend angles of a branch's S-shaped second leg, as its fit leaves them (element 0 unused).
  std::array<double, 5> Leg2_Angle{};
  // The outer side of a branch's angled elbow leg: from end 1 to its outer corner, and from there on;
  // Leg3_Straight and Leg4_Straight the same of the right leg of a three-way branch.
  double Leg1_Straight = 0, Leg2_Straight = 0, Leg3_Straight = 0, Leg4_Straight = 0;
  // What a leg fit leaves of the offset leg: the run of its side A and of its side B.
  double Run_A = 0, Run_B = 0;
  double R1max = 0, R2max = 0, R3max = 0, R4max = 0;
  double Outer_C1 = 0, Outer_C2 = 0, Outer_C3 = 0, Outer_C4 = 0;

  // The split S-pipes: the sizes at the second joint of the three-piece pipe, the bend angle θ with its
  // copies θ3 and θ4 (θ2 is Sita2), the radius limits of R1 and R2 (and of R3, R4 on a wrap), the bend
  // length Lb, the fitted radius Rfit (Rfit2 its copy) and the four centre-line lengths T1-T4 of the
  // two-piece pipe; the centre-line offset Fc, the middle piece Lm, the radii R1t, R2t that follow from
  // the tangent lengths (C1c, C4c their copies) and the bend lengths A1-A4, B1-B4 of the three-piece
  // pipe.
  double W4 = 0, H4 = 0;
  double Sita = 0, Sita3 = 0, Sita4 = 0;
  double Rmax1 = 0, Rmax2 = 0, Rmax3 = 0, Rmax4 = 0;
  double Lb = 0, Rfit = 0, Rfit2 = 0;
  double T1 = 0, T2 = 0, T3 = 0, T4 = 0;
  double Fc = 0, Lm = 0, R1t = 0, R2t = 0, C1c = 0, C4c = 0;
  double A1 = 0, A2 = 0, A3 = 0, A4 = 0, B1 = 0, B2 = 0, B3 = 0, B4 = 0;
  // The wraps: the offsets of the faces opposite F1 and F2, and the bend angles of R1-R4.
  double D1 = 0, D2 = 0;
  double Ang1 = 0, Ang2 = 0, Ang3 = 0, Ang4 = 0;
};
extern NumSet_M Check_Sizes;
void Reset_Check_Sizes_State();

// Message icons of the frame's refusals: none, or the exclamation mark.
inline constexpr int Frame_No_Icon = 0;
inline constexpr int Frame_Exclaim = 48;

// Whether the symbol's box holds any text.
bool Filled(int sym);
// Whether the box just entered is the box of one of the symbols.
bool Entered_Any(std::initializer_list<int> syms);
// The frame's refusal: the message, the box shows the kept value, the focus goes there, the pass fails.
void Frame_Refuse(int sym, const double& kept, std::string_view message, int icon);
// A refusal that puts a replacement into the size and its box.
void Frame_Replace(int sym, double& value, double replacement, std::string_view message, int icon);
// A plain size with a lower limit that a silent pass never refuses: a filled box below the limit is
// refused with the message unless the pass is silent; otherwise its number is taken.
void Accept_Or_Silent(int sym, double& value, double least, std::string_view message, int icon);

// The middle section of a wrap runs below both raised faces: H3's own box takes it only under F1 + H1 and
// F2 + H2. An end height or offset typed into its box (`sym`, at least `own_least`, the box's own least)
// that would bring a filled H3 up to its face (`other` the face's other part: the offset beside a height,
// the height beside an offset, in the box `other_sym`; an empty one follows by its own rule) is refused
// with the least whole size that keeps H3 below, and the box shows the kept value again: H3 would be
// refused as it stands. Returns whether it refused.
bool Face_Below_Middle(int sym, const double& kept, int other_sym, double other, double own_least);

// The three lengths of a beam wrap and their sum L: a box above 0 is taken, one of 0 or less is ignored;
// an empty side box gets its default length (shown when that box was just entered), an empty middle box
// 300.
void Wrap_Lengths(NumSet_M& s);

}  // namespace mrx6
