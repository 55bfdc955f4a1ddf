// The radiused beam wrap as a shop enters it on a new installation: the sizes typed after a click into
// each box, the joints chosen, the piece developed, and each plate's contour walked back to its start.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <iterator>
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

// The square-cornered wrap skewed at both ends (F3, F4 on side 1, W3 short of F3 + W1 and F4 + W2 on
// side 2) as the random sweep drew it, on the joints a new installation gives (TFD, whose straight of 18
// takes a level length of 18 or less at its end): sizes typed box by box in the order the form shows
// them. Each plate's contour comes back to its start within the half millimetre the hand-over holds
// them to.
struct Square_Wrap_Case {
  const char* what;
  // H1 H2 H3 F1 F2 L1 L2 L3 C2 C1 C3 C5 C6 C4 W1 W2 W3 F3 F4, the form's order.
  std::vector<std::string> sizes;
};

void PrintTo(const Square_Wrap_Case& c, std::ostream* os) { *os << c.what; }

class Square_Wrap_Program_Test : public Beam_Wrap_Program_Test,
                                 public ::testing::WithParamInterface<Square_Wrap_Case> {};

TEST_P(Square_Wrap_Program_Test, SkewedAtBothEndsCloses) {
  const Square_Wrap_Case& c = GetParam();
  SCOPED_TRACE(c.what);
  Answers host;
  vb::ScopedDialogHost guard(host);
  Input_F_Entry& f = *Input_F_E;
  Shape_Name = "ﾊﾘﾏｷ_両角";
  Silent_Check = -1;
  Shape_Reselect();
  Silent_Check = 0;
  using namespace Sym;
  const int boxes[] = {H1, H2, H3, F1, F2, L1, L2, L3, C2, C1, C3, C5, C6, C4, W1, W2, W3, F3, F4};
  ASSERT_EQ(c.sizes.size(), std::size(boxes));
  for (std::size_t k = 0; k < c.sizes.size(); ++k) {
    vb::TextBox& box = f.Size[Size_Box(boxes[k])];
    box.UserClick();
    box.Text = "";
    box.Type(c.sizes[k] + "\r");
  }
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  for (int16_t end = 0; end < 4; ++end) {
    vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
    if (joint.Visible && joint.Enabled && joint.Text.get().empty()) joint.UserSelect(std::string_view(Word_TFD));
  }
  ASSERT_EQ(Figure_Ready, -1);
  for (std::size_t k = 0; k < c.sizes.size(); ++k) EXPECT_EQ(f.Size[Size_Box(boxes[k])].Text.get(), c.sizes[k]) << k;
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  const std::vector<double> gaps = Stored_Gaps();
  ASSERT_EQ(gaps.size(), 4u);
  for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.5) << "contour " << k + 1;
}

// How far each case's plates missed their start before they were laid as they fold.
INSTANTIATE_TEST_SUITE_P(
    SweptSizes, Square_Wrap_Program_Test,
    ::testing::Values(
        Square_Wrap_Case{"end 2 without collars, bottom level past the middle (4.4 mm open)",
                         {"436", "146", "200", "278", "59", "293", "317", "114", "30", "245", "99", "0", "3", "5",
                          "319", "1000", "356", "251", "51"}},
        Square_Wrap_Case{"the same without the bottom level past the middle (99 mm)",
                         {"436", "146", "200", "278", "59", "293", "317", "114", "30", "245", "99", "0", "3", "0",
                          "319", "1000", "356", "251", "51"}},
        Square_Wrap_Case{"end 1 without collars (638 mm)",
                         {"147", "166", "166", "48", "178", "102", "355", "328", "0", "15", "17", "137", "241", "104",
                          "104", "267", "844", "90", "46"}},
        Square_Wrap_Case{"end 1 without collars, C4 268 (697 mm)",
                         {"98", "103", "219", "123", "399", "179", "212", "367", "0", "1", "6", "19", "77", "268", "975",
                          "758", "221", "169", "173"}},
        Square_Wrap_Case{"collars of one length at end 2 (20.8 mm)",
                         {"454", "103", "112", "77", "313", "800", "428", "880", "28", "452", "123", "53", "53", "89",
                          "365", "1180", "600", "100", "170"}},
        Square_Wrap_Case{"collars of one length at end 2, C4 141 (263 mm)",
                         {"414", "586", "136", "386", "282", "896", "815", "337", "102", "790", "535", "139", "139",
                          "141", "956", "288", "757", "297", "103"}},
        Square_Wrap_Case{"collars at end 2 beside a bottom level over the rest of leg 3 (13.5 mm)",
                         {"363", "518", "146", "65", "39", "554", "839", "127", "41", "322", "338", "126", "126", "1",
                          "441", "817", "687", "52", "154"}},
        Square_Wrap_Case{"bottom level past the middle over the whole run of leg 3 (0.53 mm)",
                         {"555", "336", "416", "244", "251", "261", "335", "141", "30", "213", "138", "0", "99", "123",
                          "470", "498", "599", "280", "257"}}));

}  // namespace
}  // namespace beam_wrap_plates_program_test
}  // namespace mrx6
