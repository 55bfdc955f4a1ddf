// The rain caps 陣笠_丸 and 陣笠_角, each rolled or folded from flat sheet and closed by a joining seam
// (繋ぎハゼ) along one cut.
//
// "陣笠_丸" is a cone, base diameter W1, height H1: one plate, the flat sector of its surface with a
// joining-seam flange on each straight edge, S side (TunagiHazeSiro_S) and W side (TunagiHazeSiro_W).
// "陣笠_角" is a four-sided pyramid over W1 × L1, apex H1 above the centre, with an optional skirt S1
// hanging from the base edges: the four faces laid out as a fan about the apex, a skirt rectangle with
// corner tabs under each base edge, and seam flaps along the two free hips; one plate (Jingasa_Itadori 0,
// "1枚取り") or two equal halves (1, "2枚取り").
//
// The flat pattern leaves a gap between the two free edges (the sector's, the fan's). Both flaps must lie
// in it, or the cap cannot be rolled: each development narrows the widths that do not fit and shows the
// width it used in the development window's seam box (TB_Jingasa) and in the setting. A flange end
// outside the plate or two flaps that cross after that fit end the run with a development error naming
// both widths; a negative stored width, and "4枚取り", which has no pattern, are development errors too.
#pragma once
#include <array>

#include "platform/geometry/point2.h"

namespace mrx6 {

struct Size_View;

// The entries.
void Tenkai_JingasaMaru(const Size_View& sizes);
void Tenkai_JingasaKaku(const Size_View& sizes);
// The two plate takings of 陣笠_角, from the work record below; the marking is handed the part's sizes.
void JingasaKaku_1Mai(const Size_View& sizes);
void JingasaKaku_2Mai(const Size_View& sizes);

// ---- The square cap's work record: the fan, skirt, tab and flap geometry one run computes and its
// plates read. The point and move lists are cleared at the start of every run; the single values keep
// what the last run left until a run computes them again.
using Jk_Pt = vb::Point2;
struct Dev5_JkWork_Rec {
  double HalfW = 0, HalfL = 0;
  double Hip = 0;                  // apex to base corner
  double FaceW = 0, FaceL = 0;     // apex angles of the faces over W1 and over L1
  double Fan = 0, Gap = 0;         // the angle the four faces cover, and what is left of 360
  double SeamS = 0, SeamW = 0;     // the seam widths developed
  double FlapAngS = 0, FlapAngW = 0;  // apex angle between a free hip and its flap's inner edge
  double SeamMaxS = 0, SeamMaxW = 0;  // the widest seams that fit
  // Skirt diagonals, the turn of the base line at each corner, and the corner tabs.
  double DiagW = 0, DiagL = 0, CornerAng = 0;
  double TabAng = 0, TabW = 0, TabSet = 0, Tab45 = 0, TabPTop = 0, TabP45 = 0, TabQTop = 0;
  // The W flap along P5-P4 and the S flap along P5-P0.
  double WDiag = 0, WApexBase = 0, WSlant = 0, WSet = 0, WBaseTop = 0;
  double SDiag = 0, SApexBase = 0, SSlant = 0, SSet = 0, SBaseTop = 0;

  // Points by their numbers (Q, K, WF, SF from 1; element 0 unused there).
  std::array<Jk_Pt, 6> P{};   // base corners P0-P4, apex P5
  std::array<Jk_Pt, 9> Q{};   // skirt corners away from the base
  std::array<Jk_Pt, 9> K{};   // corner-tab points
  std::array<Jk_Pt, 3> WF{}, SF{};
  // Relative moves of the outline: main D0-D13, tabs T1-T12, flaps WD1-WD3 and SD1-SD3.
  std::array<Jk_Pt, 14> D{};
  std::array<Jk_Pt, 13> T{};
  std::array<Jk_Pt, 4> WD{}, SD{};
};
extern Dev5_JkWork_Rec Dev5_JkWork;

void Reset_Rain_Caps_State();

}  // namespace mrx6
