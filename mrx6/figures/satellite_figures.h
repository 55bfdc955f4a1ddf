// The registrars of the square-duct satellites' sketches: the BL boxes (bl_box/bl_box_figure.h), the
// louvre chamber (louvre_chamber/garari_figure.cpp) and the T and cross pipes (tee_cross/).
#pragma once

#include "mrx6/figures/bl_box/bl_box_figure.h"

namespace mrx6 {

void Register_Garari_Figure();
void Register_Tee_Cross_Figures();

}  // namespace mrx6
