// The radiused beam wrap as a shop enters it on a new installation: the sizes typed after a click into
// each box, the joints chosen, the piece developed, and each plate's contour walked back to its start.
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
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/numeric.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace beam_wrap_plates_program_test {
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

class Beam_Wrap_Program_Test : public testing::FreshCADLinkTest {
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

// Sides offset by a little over a millimetre beside runs of a metre bend on radii of tens of metres
// (R3 78674): the sizes the random sweep drew. The sizes stand as typed, and each plate's contour comes
// back to its start.
TEST_F(Beam_Wrap_Program_Test, NearlyStraightSidesOnLargeRadiiClose) {
  Answers host;
  vb::ScopedDialogHost guard(host);
  Input_F_Entry& f = *Input_F_E;
  Shape_Name = "ﾊﾘﾏｷ_R";
  Silent_Check = -1;
  Shape_Reselect();
  Silent_Check = 0;
  using namespace Sym;
  const std::vector<std::pair<int, std::string>> sizes = {
      {H1, "314"}, {H2, "54"}, {H3, "117"}, {F1, "186"}, {F2, "66"}, {L1, "999"}, {L2, "453"}, {L3, "1034"},
      {S1, "89"}, {S2, "62"}, {Sita1, "0"}, {R2, "577"}, {R1, "1002"}, {Sita2, "0"}, {R3, "78674"},
      {R4, "3568"}, {W1, "213"}};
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
  for (const auto& [sym, text] : sizes) EXPECT_EQ(f.Size[Size_Box(sym)].Text.get(), text) << sym;
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  const std::vector<double> gaps = Stored_Gaps();
  ASSERT_EQ(gaps.size(), 4u);
  for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.01) << "contour " << k + 1;
}

}  // namespace
}  // namespace beam_wrap_plates_program_test
}  // namespace mrx6
