// A fixture for the two-way branch checks: the check fixture with a recording figure under every branch
// shape, recording S-leg fits, a horizontal branch with leg 1 on the left, and helpers that walk a
// typical entry and check the boxes after each step. Header only, for the test executable.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/branch/check_frame.h"
#include "mrx6/checks/branch/branch_checks.h"
#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6::testing {

class BranchCheckTest : public CheckTest {
 protected:
  BranchCheckTest() : CheckTest({Register_Branch_Checks}) {}
  void SetUp() override {
    CheckTest::SetUp();
    // The branch figures name their sizes and are handed them by name: the recorders name them as they
    // do, in their parameter order.
    using namespace Sym;
    using namespace Size_Slot;
    using namespace Handed;
    const std::pair<const char*, std::vector<int16_t>> named[] = {
        {"２又_R-R", {S1, S2, W1, H1, W2, H2, W3, H3, F1, F2, F3, F4, R1, R2, R3, R4, Error}},
        {"２又_R-S", {S1, S2, W1, H1, W2, H2, W3, H3, L1, F1, F2, F3, F4, R1, R2, R3, R4, R5, R6, Split_Length,
                     C1, C2, C3, C4, C5, Offset_Angle1, Offset_Angle2, Offset_Angle3, Offset_Angle4, Error}},
        {"２又_S-S", {S1, S2, W1, H1, W2, H2, W3, H3, L1, L2, L3, F1, F2, F3, F4, C1, C2, C3, C4, C6,
                     C7, C8, R1, R2, R3, R4, R5, R6, R7, R8, SitaR1, SitaR2, SitaR3, SitaR4, Offset_Angle1,
                     Offset_Angle2, Offset_Angle3, Offset_Angle4, Offset_Side}},
        {"２又_S-C", {S1, S2, W1, H1, W2, H2, W3, H3, L1, L2, L3, F1, F2, F3, F4, C1, C2, C3, C4, C5,
                     C6, R1, R2, R3, R4, SitaR1, SitaR2, SitaR3, SitaR4}},
        {"２又_KR-KR", {S1, S2, W1, H1, W2, H2, W3, H3, Sita1, Sita2, R1, R2, R3, R4, C1, C2, C3, C4,
                       C5, C6, C7, C8, R1_Max, R2_Max, R3_Max, R4_Max, Error}},
    };
    for (const auto& [name, slots] : named) {
      const std::string shape = name;
      Register_Figure(shape, slots, [this, shape](Figure_Args args) {
        figures.push_back({shape, std::vector<double>(args.begin(), args.end())});
      });
    }
    Register_Figure("２又_C-C", {S1, S2, W1, H1, W2, H2, W3, H3, L1, L2, F1, F2, F3, F4, C1, C2, C3, C4},
                    [this](Figure_Args args) {
                      figures.push_back({"２又_C-C", std::vector<double>(args.begin(), args.end())});
                    });
    for (auto [fit, name] : {std::pair{&Mata_SKan_Shin, "Shin"}, std::pair{&Mata_SKan_Shin_Tate, "Shin_Tate"},
                             std::pair{&Mata_SKan_Uchi, "Uchi"}, std::pair{&Mata_SKan_Soto, "Soto"}}) {
      const std::string fit_name = name;
      *fit = [this, fit_name](std::span<double> values) {
        fits.push_back({fit_name, std::vector<double>(values.begin(), values.end())});
      };
    }
    Muki_Tate = "横";
    Muki_LR = "左";
    Muki_LR2 = "左";
    Fure_Kind = "芯ﾌﾚ";
  }

  // Every fit call: which fit and the values handed over.
  struct Fit_Call {
    std::string fit;
    std::vector<double> values;
  };
  std::vector<Fit_Call> fits;

  NumSet_M& s = Check_Sizes;

  // A plain box (no icon, the program's title) that must show exactly this text.
  void Expect_Plain(const std::string& text) { dialogs.Answer(vb::vbOK, text); }
  // The style of the last box shown.
  int Last_Buttons() { return dialogs.Transcript().back().buttons; }
  std::size_t Boxes_Shown() { return dialogs.Transcript().size(); }

  // The texts every box of the shape shows, by symbol; a symbol not named must show nothing.
  void Expect_Boxes(const std::map<int, std::string>& shown, std::initializer_list<int> all) {
    for (int sym : all) {
      SCOPED_TRACE(std::string(Size_Symbol_Name(sym)));
      const auto found = shown.find(sym);
      EXPECT_EQ(Shown(sym), found == shown.end() ? "" : found->second);
    }
  }
};

}  // namespace mrx6::testing
