// The curved side plates of an elbow-family piece (TumaIta_Erubo_R, declared with the other plates the
// elbow driver calls in elbow/plates.h): the outer plate "Soto" rolled along the outer radius and the
// inner plate "Uchi". In the flat pattern x runs across the plate (the duct height) and y along it; the
// contour is long edge 1 drawn upwards piece by piece from connection end 2, connection end 1 across the
// top, long edge 2 back down and connection end 2 across the bottom. The pieces of each edge come from the
// side's profile table (Erubo_SotoEdge / Erubo_UchiEdge), their cuts from the curved-plate cut selection.
//
// A plate that cannot close (a piece of an inner taper plate that no rule draws, a connection end 2 that no
// rule draws, a side other than "Soto" and "Uchi") or that would overrun the piece and rib tables is a
// development error: a shop cannot cut an open contour.
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

struct Size_View;

// The kind of connection end 2 of a curved plate of the current piece: 3 an ordinary connection end, 1
// and 2 the joined end of a branch piece with the single (Mata23_Set.抱き合せ部_S) or double
// (Mata23_Set.抱き合せ部_W) extension; 0 when no end 2 is drawn. `split` chooses as the outer plate taken
// in two pieces does (a ２又_R-C as a ２又_R-S, every rise of a ２又_R-R other than "横" as "立上げ").
int16_t Tuma_Erubo_End2Kind(const std::string& Side, bool split);
// Draws connection end 2 of that kind across the bottom of the plate, right to left.
void Tuma_Erubo_End2(int16_t kind, const std::string& Side, double Width2, double SetuTyoku2, int16_t EndNo2);
// The extension's area (m²) of a joined end 2 of that kind.
double Tuma_Erubo_End2Area(int16_t kind, double Width2);

// Whether the plate's rib lines are computed: never on the tapered outer plates, on a plate without outer
// radius or with a negative inner one, or on the divided beam wrap.
bool Tuma_Erubo_RibsWanted(const Size_View& s);
// Fills TumaRib_Pt1 and TumaRib_Pt2 with the rib ends of the whole plate on long edges 1 and 2.
void Tuma_Erubo_RibPoints(const Size_View& s, const std::string& Side, double ArcLen, double Ang1, double Ang2,
                          int16_t RibCount);
// Appends ribs first..last in the zigzag across the plate, from rib first's point on its own side.
void Tuma_Erubo_RibZigzag(int16_t first, int16_t last);

// The start abscissa of the shape points and ribs: the top plate's offset when positive, the seam
// allowance `allowance` when the plate is level and its last corner uncut, else 0.
double Tuma_Erubo_StartX(const Size_View& s, double allowance);

}  // namespace mrx6
