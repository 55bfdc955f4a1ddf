// The steps the boxes with one round opening on a face share, whichever family the box is of: the
// opening's fit, which is the figure's verdict (Kaikou_NG), turned into a message once the figure has drawn
// the face, and the opening's default place on its face.
#pragma once

namespace mrx6 {

// An opening that does not fit sends the user back to the box just entered.
void Opening_Fit_Test();

// The opening's diameter, and its centre on the L1 × H1 face (`along` on L1, `across` on H1): an empty
// box puts the opening in the middle of the face, its diameter half the face's smaller side.
void Opening_Position(int along, double& along_value, int across, double& across_value);

}  // namespace mrx6
