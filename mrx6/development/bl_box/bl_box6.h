// The BL six-face box "BL6面ﾎﾞｯｸｽ": a closed box W1 × L1 × H1 with a collar (a short duct W2 × L2 × H2)
// standing on one large face, set back from the box edges by F1 across and F2 along, so a flat shoulder
// surrounds it; the collar's open end carries a fold margin. The development pattern (BLBox_Itadori)
// chooses the plates: one wrap plate round the box with its two end plates (1), or the W1 plate, the end
// plates and two side plates (2 with the single body seam on the W1 plate, 3 with the double). The
// collar-separated kinds 4 to 6 make the box and the collar apart: the box closed on all six faces, the
// collar face cut with the collar's hole, its four walls taken as the six-face box takes them (one plate
// joined at the middle of a W1 face, 4; one plate joined at a corner, 5; two plates, 6), and the collar a
// short duct of one plate joined at a corner, its foot seamed onto the collar face round the hole and its
// open end with the fold margin.
//
// Each plate writes its own area (its net outline plus the fold-margin strips) into the part's kind
// record; no sheet-area procedure runs for this box.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace mrx6 {

struct Size_View;

// The entry: the whole box into the open part.
void Tenkai_BL6Box(const Size_View& sizes);
// Pattern 1: the wrap plate, then the end plates (`seam` is handed to them).
void Tenkai_BL6Box_U(const Size_View& sizes, const std::string& seam, double fold);
// Patterns 2 and 3: seamA on the W1 plate's edges, seamB on the edges of the other plates that meet it.
void Tenkai_BL6Box_Bara(const Size_View& sizes, const std::string& seamA, const std::string& seamB, double fold);
// The two end plates, each the collar's end wall, the end shoulder and the box end wall; `seam` is the
// seam of their edge along the W1 face.
void Tenkai_BL6Box_End(const Size_View& sizes, const std::string& seam, double fold);

// Patterns 4 to 6: the collar face (area slot 9), face 2 (10), the walls (11 on), then the collar.
// Returns the number of plates. A collar that does not lie inside its face is a development error.
int16_t Tenkai_BL6Box_Bunri(const Size_View& sizes, double fold);
// A collar made apart from the box must stand inside its face (0 <= F1 <= W1 - W2, 0 <= F2 <= L1 - L2,
// sizes above 0): a development error otherwise. Shared with the split box.
void BL6_Bunri_Collar_Check(const Size_View& sizes);
// The six-face box's plate taking (core/body_plates.h) that takes the walls of pattern 4, 5 or 6; 0 otherwise.
int16_t BL6_Bunri_Box_Kind(int16_t pattern);
// The separate collar: one plate round W2, L2, W2, L2, H2 high, joined at a corner with the single and the
// double joining seam, its foot a single body seam with V notches at the folds, the fold margin along its
// open end; its area (with the fold strip) into the kind record's slot `slot`.
void Tenkai_BL6Box_Collar(const Size_View& sizes, double fold, int slot);

// The steps that cross a shoulder `width` wide where the collar wall stops short of the box end by the
// set-back s: above 5 a plain step of s - 5 along the collar top and a slant 5 along and the width across;
// above 0 and up to 5 the slant alone, s along, so outline and net outline close alike; 0 or less the
// straight step across on the collar's edge line. `along` and `across` give the directions (+1 or -1);
// with `straightFirst` the step along the collar top comes before the slant. Shared with the split box.
std::vector<std::pair<double, double>> BL_Shoulder_Steps(double s, double width, double along, double across,
                                                         bool straightFirst);

// The net outline of an end wall with the collar standing on it: the collar wall H2 high from (A, 0), the
// box end's sides A and B from it across C, the box wall H1 over W1, and back down to the collar, W2 wide;
// its area with the fold strip W2 × fold into the kind record's slot `slot`, then the wall's collar
// line, the box end line and the lines between them. Shared with the split box.
void BL_End_Wall_Net(double A, double B, double C, double W1, double H1, double W2, double H2, double fold, int slot);

// Registers the BL six-face box with the development run (core/run.h).
void Register_Tenkai_BL6Box();

}  // namespace mrx6
