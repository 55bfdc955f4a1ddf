// The S90 offset pipe as a shop enters it on a new installation: the sizes typed after a click into each
// box, the joints chosen, the piece developed, and each plate's contour walked back to its start.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/s90/state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace s90_plates_program_test {
namespace {

class Answers : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    said.push_back(title + ": " + prompt);
    return (buttons & 7) == vb::vbYesNo || (buttons & 7) == vb::vbYesNoCancel ? vb::vbYes : vb::vbOK;
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> said;
};

class S90_Program_Test : public testing::FreshCADLinkTest {
 protected:
  void SetUp() override {
    FreshCADLinkTest::SetUp();
    First_Specification();
    First_Job();
    Start_F->CB_KakuInput.UserClick();
  }
};

// How far each contour of the stored part ends from its start (4 start, 1-3 relative moves).
std::vector<double> Stored_Gaps() {
  std::vector<double> gaps;
  const int last = static_cast<int>(Item_Zahyou_Last[1]);
  for (int i = 2; i < last; ++i) {
    if (Item_Zahyou(1, i) != Op::Piece_Start || Item_Zahyou(1, i + 1) != Op::Start_Point) continue;
    double x = 0, y = 0;
    int j = i + 4;
    for (; j <= last && Item_Zahyou(1, j) != Op::Piece_End;) {
      const int kind = static_cast<int>(Item_Zahyou(1, j)) % 256;
      x += Item_Zahyou(1, j + 1), y += Item_Zahyou(1, j + 2);
      j += kind == 2 || kind == 3 ? 5 : 3;
    }
    gaps.push_back(std::hypot(x, y));
    i = j;
  }
  return gaps;
}

// A rising top over a leg narrower than the middle run at bend 1 and wider at bend 2, both straights of
// each leg different (end 1's inner straight 0, end 2's outer one 35): the sizes the random sweep drew. The
// top rises by H2 - H1 (地平 at both ends); its unfolded sides are as long as the side plates' top edges
// they are seamed to, and every contour comes back to its start.
TEST_F(S90_Program_Test, ARisingTopOverLegsOfUnequalStraightsCloses) {
  Answers host;
  vb::ScopedDialogHost guard(host);
  Input_F_Entry& f = *Input_F_E;
  Shape_Name = "S90";
  Silent_Check = -1;
  Shape_Reselect();
  Silent_Check = 0;
  Sizes_Typed({});
  using namespace Sym;
  const std::vector<std::pair<int, std::string>> sizes = {
      {W1, "55"}, {H1, "304"}, {W2, "220"}, {H2, "768"}, {F1, "35"}, {W3, "75"}, {F2, "331"}, {L1, "2081"},
      {R1, "35"}, {R2, "90"}, {R3, "88"}, {R4, "353"}};
  for (const auto& [sym, text] : sizes) {
    vb::TextBox& box = f.Size[Size_Box(sym)];
    box.UserClick();
    box.Text = "";
    box.Type(text + "\r");
  }
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  for (int16_t end = 0; end < 4; ++end) {
    vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
    if (joint.Visible && joint.Enabled && joint.Text.get().empty()) joint.UserSelect(std::string_view(Word_TFD));
  }
  ASSERT_EQ(Figure_Ready, -1);
  for (const auto& [sym, text] : sizes) EXPECT_EQ(f.Size[Size_Box(sym)].Text.get(), text);
  EXPECT_EQ(Tenchi_Top[0], 464);
  EXPECT_EQ(Tenchi_Bottom[0], 0);
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  const std::vector<double> gaps = Stored_Gaps();
  ASSERT_EQ(gaps.size(), 4u);
  for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.01) << "contour " << k + 1;
  // Each side's run (the joint straights of 18 off both legs): side A 20 + a quarter of R 72 + 1756 + a
  // quarter of R 88 + 225, side B 0 + a quarter of R 17 + 1711 + a quarter of R 353 + 35; the top edge of
  // the side plate seamed to it rises 464 over it.
  const S90_Module& m = S90_M;
  const double side_a = 20 + PI * 72 / 2 + 1756 + PI * 88 / 2 + 225;
  const double side_b = PI * 17 / 2 + 1711 + PI * 353 / 2 + 35;
  EXPECT_NEAR(m.S90_SideA, side_a, 1e-9);
  EXPECT_NEAR(m.S90_SideB, side_b, 1e-9);
  // The S plate's drawn side: its straight steps and the arcs fitted through the unfolded points.
  const auto arcs = [](std::initializer_list<const S90_Fit_Set*> sets) {
    double sum = 0;
    for (const S90_Fit_Set* set : sets)
      for (int i = 1; i <= set->Cnt; ++i) sum += set->Arc[static_cast<std::size_t>(i)].Len;
    return sum;
  };
  const auto step = [](const S90_Stretch& t, int i) { return t.Fl[static_cast<std::size_t>(i)].Step; };
  const double drawn_a = step(m.S90_A1, m.S90_A1_Extra) + step(m.S90_A2, m.S90_A2_Mid) +
                         step(m.S90_A2, m.S90_A2_Shift2) + step(m.S90_A3, m.S90_A3_Extra) +
                         step(m.S90_A3, m.S90_A3_Leg) + arcs({&m.S90_Fit_A1, &m.S90_Fit_A2, &m.S90_Fit_A3});
  const double drawn_b = step(m.S90_B1, m.S90_B1_Mid) + step(m.S90_B3, m.S90_B3_Leg) +
                         arcs({&m.S90_Fit_B1, &m.S90_Fit_B2, &m.S90_Fit_B3});
  EXPECT_NEAR(drawn_a, std::hypot(side_a, 464), 0.1);
  EXPECT_NEAR(drawn_b, std::hypot(side_b, 464), 0.1);
  if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
}

}  // namespace
}  // namespace s90_plates_program_test
}  // namespace mrx6
