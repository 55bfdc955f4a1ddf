// For a family's check and figure tests: the family's shape rows registered as the shape rows library holds
// them (<stem>/rows.h: the rows the entry form, the checks and the figures read, none of the development's
// part), on the entry forms without the entry's procedures, as the libraries below the entry see them.
// Header only; its tests link nothing above the figures.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"

namespace mrx6::testing {

// The entry forms as the libraries below the entry build them, for a fixture that builds them itself.
inline void Plain_Entry_Forms() {
  Input_F.Build_As<Input_F_Form>();
  InputMF_F.Build_As<InputMF_F_Form>();
  Input_Blk_K_F.Build_As<Input_Blk_K_F_Form>();
}

// The family's rows alone, for a fixture whose own set-up has just reset the state they stand in:
// registered after that set-up, before the test chooses its shape.
inline void Family_Shape_Rows(const Shape_Family& family) { Register_Shape_Families({&family, 1}); }

// A fixture of a library below the development, run on the plain entry forms with the family's rows
// registered after its own set-up.
template <class Fixture, const Shape_Family& Family>
class With_Family_Rows : public Fixture {
 protected:
  void SetUp() override {
    Plain_Entry_Forms();
    Fixture::SetUp();
    Family_Shape_Rows(Family);
  }
};

}  // namespace mrx6::testing
