// For the tests of the entry forms' lists that the shell fills: the shapes' rows registered as the
// program's start-up registers them first, on the entry forms without the entry's procedures, as the
// shell sees them (a test of the program before may have attached them). Header only, for the program's
// tests.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"

namespace mrx6::testing {

inline void Shape_Rows_On_The_Plain_Forms() {
  Register_Shape_Families(MRX6_Catalogue());
  Input_F.Build_As<Input_F_Form>();
  InputMF_F.Build_As<InputMF_F_Form>();
  Input_Blk_K_F.Build_As<Input_Blk_K_F_Form>();
}

}  // namespace mrx6::testing
