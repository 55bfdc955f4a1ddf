// For the tests of the libraries below the development that read the shapes' rows (the entry forms'
// lists the shell fills, the checks' coefficients, the size boxes the sketch maps): the rows registered
// as the program's start-up registers them first, on the entry forms without the entry's procedures, as
// those libraries see them (a test of the program before may have attached them). Header only, for the
// program's tests.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/entry_state_reset.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/shapes/shape_rows_fixture.h"

namespace mrx6::testing {

// The rows alone, for a fixture of a library below whose own set-up has just reset the state they stand
// in: registered after that set-up, before the test chooses its shape.
inline void Program_Shape_Rows() { Register_Shape_Families(MRX6_Catalogue()); }

inline void Shape_Rows_On_The_Plain_Forms() {
  Program_Shape_Rows();
  Plain_Entry_Forms();
}

// A fixture of the entry's own, started as the entry's test program starts (the entry form built with
// the entry's procedures, Input_F_Install), with the rows registered as the program's start-up registers
// them, taken off again after the test.
template <class Fixture>
class Entry_With_Shape_Rows : public Fixture {
 protected:
  void SetUp() override {
    Input_F_Install();
    Fixture::SetUp();
    Program_Shape_Rows();
  }
  void TearDown() override {
    Reset_Entry_State();
    Fixture::TearDown();
  }
};

// A fixture of a library below the development, run on the plain entry forms with the shapes' rows
// registered after its own set-up, as the program's start-up registers them first.
template <class Fixture>
class With_Shape_Rows : public Fixture {
 protected:
  void SetUp() override {
    Plain_Entry_Forms();
    Fixture::SetUp();
    Program_Shape_Rows();
  }
};

}  // namespace mrx6::testing
