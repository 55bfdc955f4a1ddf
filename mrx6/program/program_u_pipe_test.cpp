// The U pipe as a shop enters it on a new installation: the sizes typed along the Enter chain, the joints
// chosen, the piece developed. Whatever the sizes, the check leaves a U pipe whose plates close, or it
// refuses: an outer straight that runs to an end must hold the joint's straight there, a flat bend is
// repaired to a height with which both its outer straights keep their room, and a largest outer radius
// of a fraction of a millimetre is a sharp corner.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace u_pipe_program_test {
namespace {

// How far each contour of the developed part ends from where it began (a piece start then its start
// point, to the piece's end mark; arcs by their chords).
std::vector<double> Outline_Gaps(int part = 1) {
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

// Every message answered OK, the refusals kept.
class Refusals_Taken : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int, const std::string&) override {
    said.push_back(prompt);
    return vb::vbOK;
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> said;
};

class U_Pipe_Program_Test : public testing::FreshCADLinkTest {
 protected:
  void SetUp() override {
    FreshCADLinkTest::SetUp();
    First_Specification();
    First_Job();
    Start_F->CB_KakuInput.UserClick();
  }
  // The U pipe chosen as its button leaves the form, the joints TFD at both ends.
  static void Chosen() {
    Shape_Name = "U字管";
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
  }
  static void Joints() {
    Input_F_Entry& f = *Input_F_E;
    for (int16_t end = 0; end < 4; ++end) {
      vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
      if (joint.Visible && joint.Enabled && joint.Text.get().empty()) joint.UserSelect(std::string_view(Word_TFD));
    }
  }
  // The boxes along the Enter chain, each given the next size of `sizes` (an empty one keeps what the
  // check put there; a box the check refuses takes the size the check leaves in it), then the piece
  // completed.
  static void Typed(const std::vector<std::string>& sizes) {
    Input_F_Entry& f = *Input_F_E;
    std::vector<bool> typed(26, false);
    std::size_t k = 0;
    for (int steps = 0; Size_Index <= 25 && steps < 60; ++steps) {
      const int16_t i = Size_Index;
      // A box met again (a repair sends the focus back to it) keeps what the check left in it.
      std::string text;
      if (!typed[static_cast<std::size_t>(i)] && k < sizes.size()) text = sizes[k++];
      typed[static_cast<std::size_t>(i)] = true;
      if (!text.empty()) f.Size[i].Text = "";
      f.Size[i].Type(text + "\r");
      if (Size_Index == i) f.Size[i].Type("\r");
      if (Size_Index == i) break;
    }
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
  }
};

// Sizes (along the chain: H1 H2 H3 L1 θ1 C1 C2 R1 R2 θ2 C3 C4 R3 R4 W1) that leave one outer straight
// too short, or a bend too flat for the design's repair, and what the check must leave instead.
TEST_F(U_Pipe_Program_Test, SizesTheCheckLetsThroughGiveClosedPlates) {
  struct Case {
    const char* what;
    std::vector<std::string> sizes;
  };
  const Case cases[] = {
      // Leg 1 high beside a low middle at 35°: its outer straight 13.4 would be shorter than the joint's.
      {"leg 1's outer straight",
       {"282", "150", "167", "694", "35", "125", "125", "", "", "15", "125", "125", "", "", "299"}},
      // The same at leg 2.
      {"leg 2's outer straight",
       {"150", "282", "167", "694", "15", "125", "125", "", "", "35", "125", "125", "", "", "299"}},
      // A bend of 1°: both outer straights hold their room only for a middle height within about 6 mm.
      {"a flat bend", {"269", "269", "123", "300", "1", "125", "125", "", "", "45", "125", "125", "", "", "300"}},
      // Leg 1 low beside a high middle at 44°: the outer straight on the middle part is 0.025, its
      // largest radius 0.06.
      {"a largest outer radius below 1",
       {"70", "121", "218", "733", "44", "125", "125", "", "", "44", "125", "125", "", "", "301"}},
  };
  Refusals_Taken host;
  vb::ScopedDialogHost guard(host);
  Input_F_Entry& f = *Input_F_E;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Chosen();
    host.said.clear();
    Typed(c.sizes);
    std::string said;
    for (const std::string& m : host.said) said += m + "; ";
    if (Figure_Ready == -1) Joints();
    // A repair at the joints' choice is entered once more, as the user takes it.
    if (Figure_Ready != -1) Typed({});
    if (Figure_Ready != -1) {
      ADD_FAILURE() << "not completed: " << said;
      continue;
    }
    const NumSet_M& s = Check_Sizes;
    EXPECT_GT(TyokuSun_W1, 0);
    // Each leg's outer straight holds its joint's straight and a millimetre; the middle's are not below 0;
    // the outer radii are sharp corners or radii of 1 and more.
    EXPECT_GE(s.Outer_C1, TyokuSun_W1 + 1);
    EXPECT_GE(s.Outer_C4, TyokuSun_W2 + 1);
    EXPECT_GE(s.Outer_C2, 0);
    EXPECT_GE(s.Outer_C3, 0);
    for (const double r : {s.R2, s.R4}) EXPECT_TRUE(r == 0 || r >= 1) << r;
    f.CB_Tenkai.UserClick();
    EXPECT_EQ(Tenkai_Error_Text, "");
    const auto gaps = Outline_Gaps();
    EXPECT_EQ(gaps.size(), 4u);
    for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.01) << "contour " << k + 1;
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
}

// The divided beam wrap's middle piece is developed as a U pipe cut at the division joints in the middle
// of each S's leg. A leg that tapers from a tall end to a low middle run on a flat S leaves the outer
// straight beside the division joint short of the joint's straight, or below 0: the check sets the
// middle height back to one with which both S's hold it, and every piece then closes.
TEST_F(U_Pipe_Program_Test, TheDividedWrapsPiecesCloseAtTheDivisionJoints) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> sizes;
    const char* refused;  // the box the refusal names
  };
  using namespace Sym;
  const Case cases[] = {
      // Both S's outer straights beside their division joints came out below 0, and the U piece missed
      // its start by -25.68, -34.97 mm.
      {"both S's",
       {{W1, "749"}, {H1, "375"}, {H2, "232"}, {H3, "71"}, {F1, "100"}, {F2, "206"}, {L1, "913"}, {L2, "898"},
        {L3, "590"}, {S1, "144"}, {S2, "14"}},
       "H3"},
      // A tall end 1 and a low end 2: the first S asks for a taller middle, the second for a lower one, and
      // no height holds both; the U piece missed by -44.83, -69.02 mm.
      {"no middle height holds both",
       {{W1, "1219"}, {H1, "592"}, {H2, "139"}, {H3, "177"}, {F1, "95"}, {F2, "207"}, {L1, "1291"}, {L2, "91"},
        {L3, "1240"}, {S1, "270"}, {S2, "70"}},
       "L1"},
  };
  Refusals_Taken host;
  vb::ScopedDialogHost guard(host);
  Input_F_Entry& f = *Input_F_E;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Shape_Name = "ﾊﾘﾏｷ_分割";
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    ASSERT_EQ(Shape_Name, "ﾊﾘﾏｷ_分割");
    // The proposals along the chain first, then the sizes typed after a click into their boxes.
    f.Size[Size_Box(W1)].UserClick();
    Typed({});
    host.said.clear();
    for (const auto& [sym, text] : c.sizes) {
      vb::TextBox& box = f.Size[Size_Box(sym)];
      box.UserClick();
      box.Text = "";
      box.Type(text + "\r");
    }
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    // A refusal leaves the height that holds in its box: the user takes it with Enter and completes.
    for (int again = 0; again < 3 && Figure_Ready != -1; ++again) Typed({});
    if (Figure_Ready == -1) Joints();
    for (int again = 0; again < 3 && Figure_Ready != -1; ++again) Typed({});
    std::string said;
    for (const std::string& m : host.said) said += m + "; ";
    std::string shown;
    for (int16_t i = 0; i <= 25; ++i)
      if (f.Size[i].Visible) shown += std::string(f.LabelN[i].Caption.get()) + " " + f.Size[i].Text.get() + ", ";
    ASSERT_EQ(Figure_Ready, -1) << said << shown;
    EXPECT_NE(said.find(std::string("分割継手の外側の直線が取れません。") + c.refused), std::string::npos) << said;
    EXPECT_GT(TyokuSun_W3, 0);
    f.CB_Tenkai.UserClick();
    EXPECT_EQ(Tenkai_Error_Text, "");
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
}


// Draws of the divided beam wrap as a shop enters them: the proposals taken, the piece completed and its
// joints chosen (or the joints chosen after the sizes), the sizes typed box by box (one the check refuses
// typed back as the box had it), the piece completed again and its joints chosen once more. What the
// check lets through develops with every contour of its three parts closed.
struct Wrap_Draw {
  const char* what;
  std::vector<std::pair<const char*, const char*>> sizes;  // by the box's caption, in the form's order
  std::vector<const char*> joints;                          // ends 1 to 4
  const char* shape = "ﾊﾘﾏｷ_分割";
  bool joints_after = false;  // the joints chosen once the sizes are in, on the completed piece
};

class Divided_Wrap_Draws : public U_Pipe_Program_Test {
 protected:
  static void Joints_Of(const Wrap_Draw& d) {
    Input_F_Entry& f = *Input_F_E;
    for (std::size_t end = 0; end < 4 && end < d.joints.size(); ++end) {
      vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
      if (joint.Visible && joint.Enabled) joint.UserSelect(std::string_view(d.joints[end]));
    }
  }
  static bool Completed() {
    Input_F_Entry& f = *Input_F_E;
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    return Figure_Ready == -1;
  }
  // Entered as the draw was; returns what the check said.
  std::string Entered(const Wrap_Draw& d) {
    Input_F_Entry& f = *Input_F_E;
    Shape_Name = d.shape;
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    EXPECT_EQ(Shape_Name, d.shape);
    host.said.clear();
    testing::FreshCADLinkTest::Sizes_Typed({});
    if (!d.joints_after && Completed()) Joints_Of(d);
    for (const auto& [caption, text] : d.sizes) {
      for (int16_t i = 0; i <= 25; ++i) {
        if (!f.Size[i].Visible || f.LabelN[i].Caption.get() != caption) continue;
        const std::string before = f.Size[i].Text.get();
        const std::size_t said = host.said.size();
        f.Size[i].UserClick();
        f.Size[i].Text = "";
        f.Size[i].Type(std::string(text) + "\r");
        if (host.said.size() > said && Size_Index == i) {
          f.Size[i].Text = "";
          f.Size[i].Type(before + "\r");
        }
        break;
      }
    }
    if ((Figure_Ready != -1 || d.joints_after) && Completed()) Joints_Of(d);
    if (Figure_Ready != -1) Completed();
    std::string all;
    for (const std::string& m : host.said) all += m + "; ";
    return all;
  }
  // Developed: no development error, every contour of each of its parts closed.
  static void Expect_Closed_Parts(int expected_parts = 3) {
    Input_F_Entry& f = *Input_F_E;
    f.CB_Tenkai.UserClick();
    EXPECT_EQ(Tenkai_Error_Text, "");
    int parts = 0;
    for (int part = 1; part < Tenkai_Part_Slots; ++part) {
      const auto gaps = Outline_Gaps(part);
      if (gaps.empty()) continue;
      ++parts;
      for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.01) << "part " << part << " contour " << k + 1;
    }
    EXPECT_EQ(parts, expected_parts);  // the divided wrap's end elbow, U piece and end elbow
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
  static std::string Shown_Sizes() {
    std::string shown;
    for (int16_t i = 0; i <= 25; ++i)
      if (Input_F_E->Size[i].Visible)
        shown += std::string(Input_F_E->LabelN[i].Caption.get()) + " " + Input_F_E->Size[i].Text.get() + ", ";
    return shown;
  }
  // Each draw entered in turn, the check letting it through (the first it refuses ends the test), then
  // `developed` checks what it left.
  template <std::size_t N, class Check>
  void Each_Draw(const Wrap_Draw (&draws)[N], Check developed) {
    vb::ScopedDialogHost guard(host);
    for (const Wrap_Draw& d : draws) {
      SCOPED_TRACE(d.what);
      const std::string said = Entered(d);
      ASSERT_EQ(Figure_Ready, -1) << said << Shown_Sizes();
      SCOPED_TRACE(said + Shown_Sizes());
      developed();
    }
  }
  Refusals_Taken host;
};

TEST_F(Divided_Wrap_Draws, DrawsTheCheckLetsThroughDevelopWithClosedParts) {
  const Wrap_Draw draws[] = {
      // C7 and R4 416.25: the end elbow's arc took the whole straight, end 2's 内曲げ straight of 20 with it.
      {"an inner bend at end 2 beside right-angled S's",
       {{"H1", "117"}, {"H2", "400"}, {"H3", "229"}, {"F1", "513"}, {"F2", "1155"}, {"L1", "173"}, {"L2", "512"},
        {"L3", "1147"}, {"C1", "0"}, {"R2", "0"}, {"R1", "0"}, {"C5", "416.25"}, {"C7", "416.25"},
        {"R3", "416.25"}, {"R4", "416.25"}, {"W1", "640"}},
       {"ﾐﾐ付共板", "内曲げ", "ﾐﾐ付共板", "ﾐﾐ付共板"}},
      // The same once L1 holds end 1's straight, with straight 4 of the first S typed 0: the U piece's
      // sharp turn 1 has no straight along the middle run, and the piece missed its start by 8, 0 mm.
      {"no straight along the middle run beside a sharp corner",
       {{"H1", "117"}, {"H2", "400"}, {"H3", "229"}, {"F1", "513"}, {"F2", "1155"}, {"L1", "350"}, {"L2", "512"},
        {"L3", "1147"}, {"C4", "0"}, {"R1", "0"}, {"C5", "416.25"}, {"C7", "416.25"}, {"R3", "416.25"},
        {"R4", "416.25"}, {"W1", "640"}},
       {"ﾐﾐ付共板", "内曲げ", "ﾐﾐ付共板", "ﾐﾐ付共板"}},
      // C7 8 beside end 2's ﾐﾐ付共板: the end elbow's leg came out below 0 and its port was cut at 94.8°.
      {"a right-angled second S whose end straight is shorter than end 2's joint straight",
       {{"H1", "312"}, {"H2", "156"}, {"H3", "388"}, {"F1", "582"}, {"F2", "654"}, {"L1", "2080"}, {"L2", "423"},
        {"L3", "288"}, {"C1", "1435"}, {"C4", "220"}, {"R2", "97"}, {"R1", "97"}, {"C5", "8"}, {"C7", "8"},
        {"R3", "1"}, {"R4", "1"}, {"W1", "1110"}},
       {"ﾄﾞﾝ付共板", "ﾐﾐ付共板", "FG", "FG"}},
      // R3 proposed as 1 (its straights below 50) beside R2 typed 0.
      {"a sharp corner at R2 beside a corner without arc proposed at R3",
       {{"H1", "110"}, {"H2", "212"}, {"H3", "200"}, {"F1", "338"}, {"F2", "764"}, {"L1", "345"}, {"L2", "101"},
        {"L3", "418"}, {"C1", "158"}, {"C4", "13"}, {"R2", "0"}, {"R1", "69"}, {"C5", "32"}, {"C7", "71"},
        {"R4", "71"}, {"W1", "580"}},
       {"差込W", "内FG", "FG", "FG"}},
      // S2 246 leaves the second S 274 of L3 for an offset of 214 below a leg of 374: the split
      // calculation finds no bend (θ 0, every straight 0), which beside a 切放 end 2 (no allowance) was
      // let through, and the pieces missed their starts by 36, 0 mm.
      {"an end straight that leaves the second S no bend",
       {{"H1", "424"}, {"H2", "410"}, {"H3", "338"}, {"F1", "523"}, {"F2", "214"}, {"L1", "979"}, {"L2", "590"},
        {"L3", "520"}, {"S1", "52"}, {"S2", "246"}, {"R2", "330.562"}, {"R1", "330.562"}, {"R3", "0"}, {"R4", "0"},
        {"W1", "393"}},
       {"KDFG", "切放", "共板", "FG"}},
      // The first S's middle bend a corner without arc (R2 1) on inner straights of 18.171 beside the
      // ﾐﾐ付共板 division joint's 18: the U piece took the corner's largest radius, 0.2, for the corner and
      // laid neither an arc nor its diagonal, and missed its start by -0.17, -18.2 mm.
      {"a corner without arc beside a joint that leaves its straight a fraction of a millimetre",
       {{"H1", "582"}, {"H2", "442"}, {"H3", "528"}, {"F1", "475"}, {"F2", "702"}, {"L1", "590"}, {"L2", "662"},
        {"L3", "1236"}, {"R2", "1"}, {"R1", "1"}, {"C5", "435"}, {"C7", "228"}, {"R3", "87"}, {"R4", "76"},
        {"W1", "137"}},
       {"内共板", "内FG", "ﾐﾐ付共板", "共板"}},
      // C7 28 typed beside end 2's 共板, then ﾒｯﾂ (a straight of 30) chosen: the box was read back below
      // the joint's straight and the end elbow's port was cut at 90.3°.
      {"a joint chosen after a right-angled S's end straight that it does not fit",
       {{"H1", "382"}, {"H2", "264"}, {"H3", "238"}, {"F1", "505"}, {"F2", "987"}, {"L1", "850"}, {"L2", "870"},
        {"L3", "520"}, {"C1", "270"}, {"C4", "270"}, {"R2", "133.5"}, {"R1", "133.5"}, {"C5", "241"}, {"C7", "28"},
        {"R3", "170"}, {"R4", "1"}, {"W1", "1246"}},
       {"共板FG", "ﾒｯﾂ", "ﾐﾐ付共板", "ﾐﾐ付共板"},
       "ﾊﾘﾏｷ_分割",
       true},
      // End 2's ﾒｯﾂ (a straight of 30) chosen after the sizes: the check put L3 back to its rule for the
      // right-angled second S, but C5 and C7 kept the 28.25 of the refused length, which the next pass
      // read back, and the end elbow's port was cut at 90.2°.
      {"a joint chosen after the sizes that the right-angled S's end straight cannot hold",
       {{"H1", "356"}, {"H2", "79"}, {"H3", "100"}, {"F1", "109"}, {"F2", "1082"}, {"L1", "911"}, {"L2", "447"},
        {"L3", "146"}, {"S1", "169"}, {"R2", "526.013"}, {"R1", "526.013"}, {"R3", "0"}, {"R4", "1"}, {"W1", "247"}},
       {"ﾄﾞﾝ付共板", "ﾒｯﾂ", "共板", "FG"},
       "ﾊﾘﾏｷ_分割",
       true},
      // The split second S's straights 0.021 beside the 共板 division joint's 18, its corners chamfered (R3,
      // R4 1): the pieces missed their starts by -17.97, 0.29 mm.
      {"a flat split second S beside a joint's straight at its division",
       {{"H1", "593"}, {"H2", "291"}, {"H3", "297"}, {"F1", "210"}, {"F2", "292"}, {"L1", "725"}, {"L2", "101"},
        {"L3", "294"}, {"S1", "40"}, {"R2", "194.671"}, {"R1", "170"}, {"R3", "1"}, {"R4", "1"}, {"W1", "1266"}},
       {"ﾐﾐ付共板", "外曲げ", "ﾐﾐ付共板", "共板"}},
      // The same on the first S (straights 0.044): the end elbow's chamfer ran backwards, its port cut at
      // 257.6°.
      {"a flat split first S beside a joint's straight at its division",
       {{"H1", "400"}, {"H2", "200"}, {"H3", "317"}, {"F1", "239"}, {"F2", "1072"}, {"L1", "350"}, {"L2", "728"},
        {"L3", "736"}, {"R2", "1"}, {"R1", "1"}, {"C5", "309"}, {"C7", "233"}, {"R3", "309"}, {"R4", "233"},
        {"W1", "785"}},
       {"外曲げ", "KD共板", "共板", "共板"}},
  };
  Each_Draw(draws, [] {
    // Each S's end straight holds its end's joint straight; the U piece's inner corners at the middle run
    // are not one sharp and one without arc.
    const NumSet_M& s = Check_Sizes;
    EXPECT_GE(s.C1, End_Joint_Straight(1));
    EXPECT_GE(s.C7, End_Joint_Straight(2));
    // The inner straights either side of each division joint hold its straight too.
    for (const double c : {s.C2, s.C3}) EXPECT_GE(c, End_Joint_Straight(3));
    for (const double c : {s.C8, s.C6}) EXPECT_GE(c, End_Joint_Straight(4));
    EXPECT_GT(s.Sita1, 0);
    EXPECT_GT(s.Sita2, 0);
    EXPECT_FALSE((s.R2 == 0 && s.R3 == 1) || (s.R2 == 1 && s.R3 == 0)) << s.R2 << " " << s.R3;
    Expect_Closed_Parts();
  });
}


// A nearly straight S, hundreds of metres long for an offset of a few hundred millimetres, bends by a
// tenth of a degree on radii of a hundred kilometres. The item keeps its angle to 0.001° as the box shows
// it, while its straights are those of the angle worked out: the U piece's legs laid at the kept angle
// (0.052° for 0.05242°, 0.116° for 0.1164°) ran off those straights, and the piece was registered open
// by -0.54, 0 mm and -0.59, 0 mm. Sizes as the option sweep drew them.
TEST_F(Divided_Wrap_Draws, ANearlyStraightSClosesItsPieces) {
  const Wrap_Draw draws[] = {
      {"a second S of 300 m",
       {{"H1", "505"}, {"H2", "50"}, {"H3", "187"}, {"F1", "351"}, {"F2", "206"}, {"L1", "530"}, {"L2", "673"},
        {"L3", "300590"}},
       {"FG", "共板FG", "ﾐﾐ付共板", "FG"}},
      {"both S's of hundreds of metres",
       {{"H1", "501"}, {"H2", "310"}, {"H3", "658"}, {"F1", "99999"}, {"F2", "571"}, {"L1", "156289"}, {"L2", "233"},
        {"L3", "390953"}, {"S1", "36"}, {"S2", "112"}, {"W1", "1276"}},
       {"共板FG", "切放", "共板", "ﾐﾐ付共板"}},
  };
  Each_Draw(draws, [] {
    EXPECT_LT(Check_Sizes.Sita2, 1);
    Expect_Closed_Parts();
  });
}

// The undivided wrap at right angles: an end straight typed as long as its joint's straight (C1 50 beside
// a ﾊｾﾞ抜き's 50) leaves the end bend nothing to turn on. R1 50 stood, the plate laid the bend without
// it and its side plate with it, and the item was registered open by 0, -8 mm: the bend is a sharp
// corner, as the check says (内R取れません！0にします。).
TEST_F(Divided_Wrap_Draws, AnUndividedWrapsEndBendTakesNoRadiusOnAStraightTheJointTakesWhole) {
  const Wrap_Draw d{"ﾊｾﾞ抜き at end 1",
                    {{"H1", "57"}, {"H2", "200"}, {"H3", "52"}, {"F1", "275"}, {"F2", "285"}, {"L1", "150"},
                     {"L2", "291"}, {"L3", "343"}, {"C1", "50"}, {"C2", "24"}, {"R2", "0"}, {"R1", "50"},
                     {"C3", "229"}, {"C4", "62"}, {"R3", "116.5"}, {"R4", "62"}, {"W1", "789"}},
                    {"ﾊｾﾞ抜き", "ﾒｯﾂ"},
                    "ﾊﾘﾏｷ_R"};
  vb::ScopedDialogHost guard(host);
  const std::string said = Entered(d);
  ASSERT_EQ(Figure_Ready, -1) << said << Shown_Sizes();
  EXPECT_NE(said.find("内R取れません！0にします。"), std::string::npos) << said;
  EXPECT_EQ(Check_Sizes.R1, 0);
  Expect_Closed_Parts(1);
}

}  // namespace
}  // namespace u_pipe_program_test
}  // namespace mrx6
