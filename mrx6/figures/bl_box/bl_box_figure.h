// The sketches of the BL boxes, the boxes with a fold seam (折りシロ) along the edge of their open face:
// BL5面ﾎﾞｯｸｽ open at the bottom, BL6面ﾎﾞｯｸｽ with a bottom plate and a rectangular neck under it, and
// BL6面ﾎﾞｯｸｽ分割, the BL6 box made in pieces along its length. Each draws a front view (x across the box,
// y up from the lower end of the neck) and a side view along the length (drawn at most 1500 long), and
// shows the sheet area. A printed sheet shows a schematic of fixed proportions on which the item's values
// are printed. Every BL sketch is drawn at the scale of a 500 box, whatever its sizes.
#pragma once

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// W1 × L1 × H1 the body; W2 × L2 × H2 the neck, F1 in from the right side and F2 from the front end
// (all 0 for BL5面ﾎﾞｯｸｽ); C1 a depth from the open bottom (BL5面ﾎﾞｯｸｽ); R1 the fold seam's width.
Figure_Worked Byouga_BLBox(double& W1, double& L1, double& H1, double& W2, double& L2, double& H2, double& F1, double& F2,
                  double& C1, double& R1);
// What the front view works out from the same sizes before it draws, and runs first: the largest size,
// and the sizes it leaves in the item.
Figure_Worked BL_Box_Sizes(double W1, double L1, double H1, double W2, double L2, double H2, double F1, double F2,
                           double C1, double R1);
// The side view along the length, with the division lines of the count chosen for the box.
void Byouga_BLBox_Side(double& L1, double& L2, double& H1, double& H2, double& F1, double& F2, double& C1,
                       double& R1);

// BL6面ﾎﾞｯｸｽ分割 from the item's sizes: the front view and area, and on the entry form the side view with
// its pieces (first C1, last C2, the middle ones C3 each).
void Byouga_BL6Box_Bunkatu(const Figure_Item& item);
// What the divided box's sketch works out from the item's sizes before it draws, and runs first: the
// largest size and, on the entry form, the enables (a division, no reinforcement).
void BL6Box_Bunkatu_Sizes(const Figure_Item& item);
// The side view of the divided box; on printed sheets also that of BL6面ﾎﾞｯｸｽ, 800 high.
void Byouga_BL6Box_Side(const Figure_Item& item);
// The front view of the BL6 boxes on printed sheets, 600 high above the side view.
void Byouga_BL6Box_Print(const Figure_Item& item);
// The side view and then the front view of BL5面ﾎﾞｯｸｽ on printed sheets.
void Byouga_BL5Box_Print(const Figure_Item& item);
void Byouga_BL5Box_Print_Side(const Figure_Item& item);

// The front view that the BL boxes share, its neck from y0 up h2 and its body h1 above that; BL5 boxes
// have no neck (h2 0, W2 and F1 ignored). `ticks` draws the fold seam's ticks at the open edge.
struct BL_Front {
  double W1 = 0, W2 = 0, F1 = 0;
  double y0 = 0, h2 = 0, h1 = 0;
  bool six = false;
};
void BL_Front_Outline(const BL_Front& f, bool ticks);
// Its W1 and H1 lines and, for the six-face box, F1 and H2 (`h2_off` from the neck) and, unless
// `w2_off` is negative, W2 below the neck.
void BL_Front_Dims(const BL_Front& f, double h2_off, double w2_off);
// The fold seam's text and the entry box of its width, at fixed places of the entry form's picture.
void BL_Fold_Seam_Box();
// The BL box's sheet area in square metres before the coefficient: the body (a bottom plate when it has a
// neck) and the neck's four sides, each kept as a Single; neither the neck opening nor the open face
// is deducted.
double BL_Box_Area(bool six, double W1, double L1, double H1, double W2, double L2, double H2);
// The larger of W1 and H1 as the largest size (the length does not count).
void BL_Largest_Size(double W1, double H1);

void Register_BL_Box_Figures();

}  // namespace mrx6
