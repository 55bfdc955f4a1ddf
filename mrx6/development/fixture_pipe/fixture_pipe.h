// Fixture stubs: short rectangular pipes whose connection end 1 joins an air terminal. The plain stub
// ("器具短管", "器具短管内ﾋｮｯﾄｺ") is W1 × H1 and L1 long, taken as four, two or one plate by the item's
// plate taking (Kigu_Itadori 1, 2, 3); the offset stub ("器具短管ﾌﾚ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ") narrows or widens
// from W1 at the bottom to W2 at the top over a slanted stretch between two straight runs, and is taken as
// a top and a bottom plate with two side plates.
//
// Every plate stands with its bottom edge on y = 0 and connection end 1 at its top, L1 − A high, where A is
// the straight collar the end takes. An end joined "内ﾋｮｯﾄｺ" ends in an inner collar instead: each face's
// top rises by the collar profile (lead, collar, tail) of the stepped-notch edge. The bottom band C1 of the
// plates carries no seam.
//
// A profile that does not span its face, a four-plate stub with a negative band, or an offset stub whose
// widths and offsets do not meet would leave a contour open, which a shop cannot cut: the development stops
// with a development error naming the item.
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

struct Size_View;

// One face of the plain stub in the order the one-plate layout unrolls them: its width, the collar's
// width, and the lead, tail and rise of its collar profile (the profile's step is C6 on every face).
struct KiguTan_Face {
  double width = 0, collar = 0, lead = 0, tail = 0, rise = 0;
};
// Faces 1-4 (index 0 unused) of the current item.
struct KiguTan_Faces {
  KiguTan_Face f[5];
};
KiguTan_Faces KiguTan_Faces_Of(const Size_View& s);

void Tenkai_KiguTan(const Size_View& s);
void KiguTan_4Mai(const Size_View& s, const std::string& cut);
void KiguTan_2Mai(const Size_View& s, const std::string& cut);
void KiguTan_1Mai(const Size_View& s, const std::string& cut);

// Fills Cut_Slots 0-11 for the plate whose rise is off, from the sizes, the end-1 joint and the ear word of
// the double seam.
void KiguTanFure_Cuts(const Size_View& s, const double& off);
void Tenkai_KiguTan_Fure(const Size_View& s);

void Register_Tenkai_KiguTan();

}  // namespace mrx6
