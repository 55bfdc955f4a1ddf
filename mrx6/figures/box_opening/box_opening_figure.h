// The sketches of the boxes with one round opening in a side face: 6面ﾎﾞｯｸｽ_開口 and 5面ﾎﾞｯｸｽ_開口 (a
// plan and the opening face, L1 long and H1 high) and BL5面ﾎﾞｯｸｽ_開口 and BL6面ﾎﾞｯｸｽ_開口 (the BL front
// view and the opening face along the length, drawn 1500 long). The opening-face views judge whether
// the opening keeps 10 from every edge of its face (Kaikou_NG) and, on the entry form, write it as the
// first opening of its face, so that registration, the 3D view and the development find it like an
// opening entered on the opening form.
#pragma once

#include "mrx6/checks/shape_dispatch.h"

namespace mrx6 {

// R1 the opening's diameter, its centre F1 from the left end and F2 from the lower edge of the face. Both
// return the sizes the sketch leaves in the item.
Figure_Worked Byouga_Box_Kaikou(double& W1, double& H1, double& L1, double& C1, double& F1, double& F2, double& R1);
void Byouga_Box_Kaikou_Side(double& W1, double& H1, double& L1, double& C1, double& F1, double& F2, double& R1);
// The BL boxes: the opening's centre S1 along the length and S2 up from the body's lower edge; F1 and
// F2 keep their meaning of neck offsets.
Figure_Worked Byouga_BLBox_Kaikou(double& W1, double& L1, double& H1, double& W2, double& L2, double& H2, double& F1,
                         double& F2, double& S1, double& S2, double& R1);
void Byouga_BLBox_Kaikou_Side(double& L1, double& L2, double& H1, double& H2, double& F1, double& F2, double& S1,
                              double& S2, double& R1);

void Register_Box_Opening_Figures();
void Register_BL_Box_Opening_Figures();

}  // namespace mrx6
