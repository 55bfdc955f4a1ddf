// What the marking-text builders of the hopper-like families share: the anchor rules of their plates,
// the top and bottom plates' rows, the side plates' rows at rule S, and the pieces the rows are written
// with. Each family builds its own plates' rows on these (its marking_texts.h): the top and bottom plates
// with the W×H size text, the side plates with the H×W one, each anchored at the middle of its plate's
// base edge, moved past the plate's offset and seam allowance where the plate starts further in.
//
// The shared anchor rules:
//   T (top and bottom of the hopper group): h/2, plus |S8| when the offset S8 leans toward the narrower end
//     (S0 >= S2 with S8 < 0, or S0 < S2 with S8 > 0).
//   S (side plates of the hoppers): h/2, plus S52 when it is positive, plus HazeSiro_W when S52 is not 0
//     and the straight length S28 reaches the reference straight length.
//   H (side plates of the paddles): as S, but the seam allowance counts whatever S52.
#pragma once
#include <cstddef>
#include <string>

#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/marking/texts.h"

namespace mrx6 {

struct Size_View;

// The size keys of line 1 for the top-and-bottom and the side plates.
extern const std::string Marking_Key_WH;
extern const std::string Marking_Key_HW;

// The seam allowance of the side (W) or top (S) plates when `when` holds, else 0.
double Marking_Seam_W_If(bool when);
double Marking_Seam_S_If(bool when);
// v when positive, else 0.
double Marking_Positive(double v);

// The anchors across a plate h wide by the part's sizes: the top plates' (T), moved by a leaning F1; the
// sides' (S), moved by a top offset and by its seam allowance where there is an offset and the straight S1
// reaches ref_straight; and the same with the allowance whenever S1 reaches it (H).
double Marking_Rule_T(const Size_View& s, double h);
double Marking_Rule_S(const Size_View& s, double h, double ref_straight);
double Marking_Rule_H(const Size_View& s, double h, double ref_straight);

// Entries 1 and 2, the top and bottom plates, at the anchors passed in.
Marking_Texts TenChi_Texts(double top_x, double top_y, double top_angle, double bottom_x, double bottom_y,
                           double bottom_angle);
// Entries 3 and 4, the left and right plates, both at rule S with h = H.
Marking_Texts Sayu_Texts(const Size_View& s, double ref_straight);

// The same rows stored in the part's marking record (Marking_Texts_Store).
void Making_TenChi(const Size_View& s, double top_x, double top_y, double top_angle, double bottom_x,
                   double bottom_y, double bottom_angle);
void Making_Sayu(const Size_View& s, double ref_straight);

}  // namespace mrx6
