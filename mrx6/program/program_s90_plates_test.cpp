// The S90 offset pipe as a shop enters it on a new installation: the sizes typed after a click into each
// box, the joints chosen, the piece developed, and each plate's contour walked back to its start. The
// other offset pieces whose bends a joint's straight shortens (the divided S pipes, the two-way branch's
// elbow legs) are entered alike.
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
std::vector<double> Stored_Gaps(int part = 1) {
  std::vector<double> gaps;
  const int last = static_cast<int>(Item_Zahyou_Last[static_cast<std::size_t>(part)]);
  for (int i = 2; i < last; ++i) {
    if (Item_Zahyou(part, i) != Op::Piece_Start || Item_Zahyou(part, i + 1) != Op::Start_Point) continue;
    double x = 0, y = 0;
    int j = i + 4;
    for (; j <= last && Item_Zahyou(part, j) != Op::Piece_End;) {
      const int kind = static_cast<int>(Item_Zahyou(part, j)) % 256;
      x += Item_Zahyou(part, j + 1), y += Item_Zahyou(part, j + 2);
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

// Draws the random sweep of the entry form's options found registered undeveloped: sizes whose bend legs
// or straights are no longer than the straight a joint chosen after them takes off the piece (a ﾒｯﾂ's 30,
// a ﾊｾﾞ抜き's, a ﾐﾐ付共板's 18 at a division, a flanged joint's at an elbow leg). Each is typed, its joints
// chosen by name (and a top/bottom setting by its place in the list, with its amount), and completed: the
// check brings the short size to one that carries the joint, with its message, and the item then develops
// with every contour of every part back at its start.
struct Short_Leg_Draw {
  const char* shape;
  std::vector<std::pair<int, std::string>> sizes;
  std::vector<const char*> joints;  // by end; "" leaves the end's joint as it is
  std::vector<std::pair<int16_t, int16_t>> tenchi;  // end, place in its list
  int16_t tenchi_amount_end = -1;
  const char* tenchi_amount = "";
  bool options_first = false;  // the sizes typed again once the joints are chosen
  int parts = 1;
};

TEST_F(S90_Program_Test, SizesShorterThanAJointsStraightAreBroughtUpAndTheItemDevelops) {
  using namespace Sym;
  const Short_Leg_Draw draws[] = {
      {"S管_3分割",
       {{W1, "242"}, {H1, "100"}, {F1, "227"}, {W2, "236"}, {H2, "231"}, {L1, "383"}, {C1, "98.02"},
        {C4, "98.02"}, {W3, "242"}, {H3, "205"}, {W4, "236"}, {H4, "191"}, {R1, "84.98"}, {R2, "87.97"}},
       {"外曲げ", "ﾊｾﾞ抜き", "FG", "共板"}, {}, -1, "", false, 3},
      {"S管_2分割",
       {{W1, "334"}, {H1, "451"}, {W2, "600"}, {H2, "836"}, {F1, "300"}, {L1, "576"}, {S1, "42"}, {S2, "62"},
        {W3, "467"}, {H3, "561"}, {R1, "80"}, {R2, "128"}},
       {"ﾒｯﾂ", "切放", "ﾐﾐ付共板"}, {{0, 2}, {1, 6}}, -1, "", true, 2},
      {"S90",
       {{W1, "232"}, {H1, "499"}, {W2, "106"}, {H2, "996"}, {F1, "28"}, {W3, "190"}, {F2, "279"}, {L1, "1419"},
        {R1, "28"}, {R2, "218"}, {R3, "279"}, {R4, "385"}},
       {"ﾒｯﾂ", "ﾒｯﾂ"}},
      {"２又_R-R",
       {{W1, "409"}, {H1, "674"}, {S1, "204.5"}, {S2, "204.5"}, {W2, "725"}, {H2, "653"}, {F1, "42"}, {F2, "265"},
        {R1, "42"}, {R2, "77"}, {W3, "840"}, {H3, "320"}, {F3, "241"}, {F4, "123"}, {R3, "29"}, {R4, "184"}},
       {"ﾊｾﾞ抜き", "共板FG", "共板FG"}, {{0, 7}, {2, 1}}, 0, "40", false, 2},
      {"２又_R-S",
       {{W1, "506"}, {H1, "88"}, {S1, "56"}, {S2, "450"}, {W2, "139"}, {H2, "684"}, {F1, "48"}, {F2, "104"},
        {R1, "0"}, {R2, "72"}, {W3, "1516"}, {H3, "831"}, {F3, "866"}, {F4, "1932"}},
       {"ﾊｾﾞ抜き", "共板", "内FG"}, {{0, 2}, {2, 1}}, -1, "", true, 2},
  };
  for (const Short_Leg_Draw& d : draws) {
    SCOPED_TRACE(d.shape);
    Answers host;
    vb::ScopedDialogHost guard(host);
    Input_F_Entry& f = *Input_F_E;
    Shape_Name = d.shape;
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    ASSERT_EQ(Shape_Name, d.shape);
    Sizes_Typed({});
    const auto typed = [&] {
      for (const auto& [sym, text] : d.sizes) {
        vb::TextBox& box = f.Size[Size_Box(sym)];
        box.UserClick();
        box.Text = "";
        box.Type(text + "\r");
      }
    };
    const auto complete = [&] {
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
    };
    typed();
    complete();
    for (std::size_t end = 0; end < d.joints.size(); ++end) {
      vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
      if (*d.joints[end] != '\0' && joint.Visible) joint.UserSelect(std::string_view(d.joints[end]));
    }
    for (const auto& [end, at] : d.tenchi) f.CBox_Tenchi[end].UserSelect(at);
    if (d.tenchi_amount_end >= 0) {
      vb::TextBox& amount = f.TB_Tenchi[d.tenchi_amount_end];
      amount.UserClick();
      amount.Text = "";
      amount.Type(std::string(d.tenchi_amount) + "\r");
    }
    if (d.options_first) typed();
    if (Figure_Ready != -1) complete();
    ASSERT_EQ(Figure_Ready, -1);
    // A size typed was brought to another, with the check's message.
    bool moved = false;
    for (const auto& [sym, text] : d.sizes) moved = moved || f.Size[Size_Box(sym)].Text.get() != text;
    EXPECT_TRUE(moved);
    EXPECT_FALSE(host.said.empty());
    f.CB_Tenkai.UserClick();
    EXPECT_EQ(Tenkai_Error_Text, "");
    // The top and bottom plates and the two side plates of each part, each back at its start.
    for (int part = 1; part <= d.parts; ++part) {
      const std::vector<double> gaps = Stored_Gaps(part);
      EXPECT_GE(gaps.size(), 4u) << "part " << part;
      for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.01) << "part " << part << " contour " << k + 1;
    }
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
}

}  // namespace
}  // namespace s90_plates_program_test
}  // namespace mrx6
