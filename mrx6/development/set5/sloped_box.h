// The sloped box "勾配ﾎﾞｯｸｽ": a closed box H1 deep whose side profile has a bottom W1, a low end L1 (0: the
// slope starts at the bottom), a top that rises to L2 over W1 − C1, a flat top C1 at L2 (0: none) and the
// high end L2. The two profile faces are the side plates; the band of width H1 round the profile is the
// body, in one to four plates by the division pattern held in TumaIta_Bunkatu (1 "1", 2 "2A", 3 "2B",
// 4 "4"). Openings by face: 1 the top (slope and flat together), 2 the bottom, 3 and 4 the side plates,
// 5 the low end, 6 the high end.
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

struct Size_View;

// The sloped box's work area, set by its entry: the developed length of the sloped top and its angle
// (degrees) of the prepared sizes, and the seam kinds of the body and its joints.
extern double Dev5_KBoxSlope, Dev5_KBoxAngle;
extern std::string Dev5_KBoxHontaiS, Dev5_KBoxHontaiW, Dev5_KBoxTunagiS, Dev5_KBoxTunagiW;

// The entry: the side plates with the prepared sizes, the division pattern by the girth (kept in
// TumaIta_Bunkatu), the correction taken off, the body by the pattern, the marking.
void Tenkai_KoubaiBox(const Size_View& sizes);

// The body plates of each pattern; they follow the side plates, so the first is plate 3 of the part.
void KoubaiBox_Hontai1();
void KoubaiBox_Hontai2A();
void KoubaiBox_Hontai2B();
void KoubaiBox_Hontai4();

// The openings of the faces that body plate `kase` (1-9, the plates of the patterns in order) carries,
// placed along the strip into Kaikou_PosTable and cut; any other value places nothing.
void KoubaiBox_KaikouSet(int16_t kase);

void Reset_Sloped_Box_State();

}  // namespace mrx6
