// The sloped angle elbow (勾配角度ｴﾙﾎﾞ_R, 勾配角度ｴﾙﾎﾞ_内): an angle elbow whose top surface rises by the
// slope height h in one of six directions. Its top, bottom, outer and inner side plate go into one part.
// The side plates are flat strips with sloped top and bottom edges; the top plate of the straight-inner
// kind is warped by its corner heights and laid out like the dropping plate with a chamfer.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Size_View;

// The slope values of the elbow being developed: side-plate heights at end 1 and 2, the drops of the
// side plates' top edges, the four corner heights with the bottom drop, the two top-plate connection
// edges measured on the slope, the drops along the plate being developed and the side plate's corners.
struct Koubai_Values {
  double SotoH1 = 0, SotoH2 = 0, UchiH1 = 0, UchiH2 = 0, SotoDrop = 0, UchiDrop = 0;
  double HgtOut1 = 0, HgtOut2 = 0, HgtIn1 = 0, HgtIn2 = 0;
  double EndLen1 = 0, EndLen2 = 0;
  double DropOut = 0, DropIn = 0;
  double TumaDeg1 = 0, TumaDeg2 = 0;
};
extern Koubai_Values Koubai_M;

// The slope values from the entered sizes, the direction (左/右) and the slope-direction code; a code
// other than 1, 2, 3, 5, 6, 7 is a development error.
void Koubai_Heights(const Size_View& s);

// The top plate with the straight inner side (inner radius 1), warped by its corner heights; the
// element of the plate areas it fills.
void TenIta_KoubaiUchiChoku(const Size_View& s, int16_t& plate);
// The top plate with both radii (inner radius above 1), warped by its corner heights and laid out in
// three fans from true lengths; it sets the plate's cut kinds, which a dropping bottom plate then uses.
void KoubaiErubo_PlateR(const Size_View& s, int16_t& plate);
// The flat bottom plate of a sloped elbow, with its own cut kinds and no ribs.
void TenChiIta_HiraKoubai(const Size_View& s, int16_t& tenchi);

// Develops the item.
void Tenkai_KoubaiErubo(const Size_View& s);
void Register_Tenkai_KoubaiErubo();

}  // namespace mrx6
