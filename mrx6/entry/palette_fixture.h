// A GoogleTest fixture for the frame and palettes of Input_F: the entry-form fixture of the option
// handlers (fresh form and state on a new installation's job of system SA, scripted message boxes, item
// number "SA"-"1"), plus the frame's own state, the caption words, and a recording check for the shapes a
// test names, so that a test sees each check run and the state it saw. Header only, for the test
// executable.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/sketch/tanpin_no.h"
#include "mrx6/entry/ends_options_fixture.h"
#include "mrx6/shell/job_header.h"

namespace mrx6::testing {

class PaletteTest : public EndsOptionsTest {
 protected:
  // One check run as the check saw it.
  struct Run {
    std::string shape;
    std::string first_pass;
    int16_t size_entered;
  };
  static inline std::vector<Run> runs;
  static void Recording_Check() {
    runs.push_back({Shape_Name, First_Pass, Size_Entered});
    if (on_check) on_check();
  }

  void SetUp() override {
    EndsOptionsTest::SetUp();
    Lang_Caption_Words();
    MRX_Flag = 0;
    CADLink_Running = 0;
    Figure_Ready = 0;
    Target_Form = &Input_F.Instance();
    Input_Form_Name = "Input_F";
    Shape_Name.clear();
    runs.clear();
  }
  void TearDown() override {
    Silent_Check = 0;
    Input_Kind.clear();  // a test that ends on the round palette leaves no trace for the next
    EndsOptionsTest::TearDown();
  }

  // Routes these shapes to the recording check.
  static void Record(std::initializer_list<const char*> shapes) {
    for (const char* shape : shapes) {
      const std::string_view check = Route_Check_Name(shape);
      if (!check.empty()) Register_Check(check, &Recording_Check);
    }
  }

  static bool Red(const vb::Control& c) { return c.BackColor == vb::RGB(255, 0, 0); }
};

}  // namespace mrx6::testing
