// The variable elbow as a user enters it in the program: the kind chosen on the elbow palette, the sizes
// typed with Enter, developed into its four plates and shown in the 3D viewer from the mesh its
// development writes. And the plain elbow with a square inner corner whose top plate drops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/elbow/drop_inner.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/dialogs/scripted_dialog_host.h"

namespace mrx6 {
namespace angle_elbow_program_test {
namespace {

using testing::ProgramTest;

class AngleElbowProgramTest : public ProgramTest {
 protected:
  // A 可変ｴﾙﾎﾞ_半径 of 60°, 400 × 300 at both ends, inner radius 200 and outer 600, 共板 at both ends:
  // every size box the check asks for typed, the rest taken as the check offers them.
  void Enter_Variable_Elbow(Input_F_Entry& f) {
    f.CB_FErubo.UserClick();
    f.CB_KhenEru[0].UserClick();
    ASSERT_EQ(Shape_Name, "可変ｴﾙﾎﾞ_半径");
    Item_Number("KE", "1");
    const std::map<std::string, std::string> typed{{"W1", "400"}, {"H1", "300"}, {"W2", "400"}, {"H2", "300"},
                                                   {"R1", "200"}, {"R2", "600"}, {"θ", "60"}};
    while (Size_Index <= 25) {
      const std::string symbol = f.LabelN[Size_Index].Caption.get();
      const auto it = typed.find(symbol);
      if (it != typed.end()) f.Size[Size_Index].Text = "";
      const int16_t before = Size_Index;
      f.Size[Size_Index].Type((it == typed.end() ? std::string() : it->second) + "\r");
      ASSERT_NE(Size_Index, before) << symbol << " was refused";
    }
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));
  }
};

TEST_F(AngleElbowProgramTest, AnEnteredVariableElbowIsDevelopedAndReachesThe3DViewer) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Enter_Variable_Elbow(f);
  ASSERT_EQ(Entry_Sizes()[38], 60);

  // The viewer is the suite's program found on PATH: here one that only exits, so no window opens.
  const std::filesystem::path bin = home / "bin";
  std::filesystem::create_directories(bin);
  std::ofstream(bin / "glimmark") << "#!/bin/sh\nexit 0\n";
  std::filesystem::permissions(bin / "glimmark", std::filesystem::perms::owner_all);
  const char* const old_path = std::getenv("PATH");
  const std::string path = old_path ? old_path : "";
  setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  std::vector<std::vector<std::string>> viewer;
  std::vector<bool> started;
  Viewer_Start = [&viewer, &started, real = Viewer_Start](const std::vector<std::string>& args) {
    viewer.push_back(args);
    started.push_back(real(args));
    return started.back();
  };
  f.CB_3D.UserClick();
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(started, std::vector<bool>{true});
  ASSERT_TRUE(std::filesystem::exists(Mesh3D_File()));
  std::ifstream in(Mesh3D_File(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str().rfind("[3DData]", 0), 0u);
  // End 1 a plain joint 30 wide: kind 1, 400 × 300.
  EXPECT_NE(text.str().find("Joint1 =  1, 1, 30, 400, 300"), std::string::npos);
  ASSERT_EQ(viewer.size(), 1u);
  ASSERT_EQ(viewer[0].size(), 2u);
  EXPECT_EQ(viewer[0][1], "1");
  EXPECT_EQ(Mesh3D_Mode, 0);

  // The development window shows the same piece.
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
  // The top, bottom, outer and inner plate, each an outline of its own.
  int plates = 0;
  for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[1]); ++i) {
    if (Item_Zahyou(1, i) == Op::Piece_End) ++plates;
  }
  EXPECT_EQ(plates, 4);
}

// How far each stored outline contour ends from its start, walked as the nesting program reads it.
std::vector<double> Stored_Outline_Gaps() {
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

// Every message answered OK and kept.
class Messages_Taken : public vb::DialogHost {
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

// The sizes typed along the Enter chain, box by box, each box not in `typed` taken as the check offers it;
// a box the chain comes back to after a refusal takes the value it shows, which must pass. The box of
// each symbol.
std::map<std::string, int16_t> Type_Along_The_Chain(Input_F_Entry& f, const std::map<std::string, std::string>& typed) {
  std::map<std::string, int16_t> boxes;
  for (int guard_steps = 0; Size_Index <= 25 && guard_steps < 80; ++guard_steps) {
    const std::string symbol = f.LabelN[Size_Index].Caption.get();
    const bool again = boxes.count(symbol) != 0;
    boxes[symbol] = Size_Index;
    const auto it = again ? typed.end() : typed.find(symbol);
    if (it != typed.end()) f.Size[Size_Index].Text = "";
    const int16_t before = Size_Index;
    f.Size[Size_Index].Type((it == typed.end() ? std::string() : it->second) + "\r");
    if (again && Size_Index == before) {
      ADD_FAILURE() << symbol << " refused what it shows";
      break;
    }
  }
  return boxes;
}

// A 可変ｴﾙﾎﾞ_内 with a sharp outer corner: an inner edge whose outer edge would fall past the end of the
// plate is raised until that edge is above 20 (C6 = C2 + (W1/cos θ − W2)/tan θ, C5 = C1 + (W2/cos θ −
// W1)/tan θ), the user taking the raised value with Enter, and the sizes develop into plates that close.
TEST_F(AngleElbowProgramTest, AnInnerEdgeElbowWithASharpOuterCornerRaisesTheShortLegAndCloses) {
  struct Case {
    std::map<std::string, std::string> typed;
    const char* raised;  // the box raised by the typed angle, and the least it takes there
    const char* least;
  } cases[] = {
      // Typed in box order: C1 at the offered 45° takes C2 along, which 45° already leaves short (C2 −
      // 104.85, raised to 125); 37° then asks C2 − 166.19 above 20.
      {{{"W1", "126"}, {"H1", "426"}, {"W2", "283"}, {"H2", "426"}, {"θ", "37"}, {"C1", "104"}, {"C2", "104"},
        {"R1", "310.82"}, {"R2", "0"}, {"F1", "156"}, {"F2", "69"}},
       "C2", "187"},
  };
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.least);
    Messages_Taken host;
    vb::ScopedDialogHost guard(host);
    f.CB_FErubo.UserClick();
    f.CB_KhenEru[1].UserClick();
    ASSERT_EQ(Shape_Name, "可変ｴﾙﾎﾞ_内");
    Item_Number("KE", "1");
    const std::map<std::string, int16_t> boxes = Type_Along_The_Chain(f, c.typed);
    ASSERT_FALSE(host.said.empty());
    EXPECT_EQ(host.said.back(), std::string(c.least) + "以上入力して下さい。");
    ASSERT_TRUE(boxes.count(c.raised));
    EXPECT_EQ(f.Size[boxes.at(c.raised)].Text.get(), c.least);
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Tenkai.UserClick();
    EXPECT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    const auto gaps = Stored_Outline_Gaps();
    EXPECT_EQ(gaps.size(), 4u);
    for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.01) << "contour " << k + 1;
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
}

// A 可変ｴﾙﾎﾞ_高さ with a sharp outer corner: end 2 stands at θ = asin((S2 − S1)/W2) to S1 / sin θ = L2 from
// the bend centre, end 1 at L1 = L2 cos θ + S3, and the outer edges are C5 = ((L2 + W2)/cos θ − (L1 + W1))/tan θ,
// C6 = ((L1 + W1)/cos θ − (L2 + W2))/tan θ. An offset S3 that leaves an outer edge at 20 or below puts the outer
// corner past an end of the plate: it is refused with the range that keeps both above 20 (and the inner edges
// at 40), the box shows a value inside it, and Enter takes that value, which develops into plates that close.
TEST_F(AngleElbowProgramTest, AHeightElbowsOffsetKeepsBothOuterEdgesAbove20AndCloses) {
  struct Case {
    std::map<std::string, std::string> typed;                // along the Enter chain
    std::vector<std::pair<std::string, std::string>> clicked;  // then after a click into each box, in turn
    const char* range;  // the refusal's range
    const char* shown;  // what the S3 box then shows
  } cases[] = {
      // θ 55.336°, L2 257.75, L2 cos θ 146.598: C6 above 20 needs S3 above (L2 + W2 + 20 tan θ) cos θ −
      // 146.598 − W1 = 106.96, C1 at 40 at least S3 at most L2 / cos θ − 146.598 − 40 tan θ = 248.73. S3 53 left C6 at −45.6. The box
      // shows the offset the shape starts from, L2 − L2 cos θ = 111.15.
      {{{"W1", "137"}, {"H1", "200"}, {"W2", "400"}, {"H2", "200"}, {"S1", "212"}, {"S2", "541"}, {"S3", "53"},
        {"R1", "65"}, {"R2", "0"}, {"F1", "169"}, {"F2", "137"}},
       {},
       "107～248", "111"},
      // θ 61.045°, L2 242.285: C5 above 20 needs S3 below (L2 + W2)/cos θ − 117.295 − W1 − 20 tan θ = 98.51;
      // C2 at 40 at least 40 sin θ = 35. S3 216 left C5 at −45.0; the start offset 124.99 is past the range,
      // so the box shows its end, 98. S2 is typed after W2, whose entry sets S2 again.
      {{{"W1", "579"}, {"H1", "514"}, {"H2", "514"}, {"S1", "212"}, {"R1", "41"}, {"R2", "0"}, {"F1", "282"},
        {"F2", "199"}},
       {{"W2", "160"}, {"S2", "352"}, {"S3", "216"}},
       "36～98", "98"},
  };
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    Messages_Taken host;
    vb::ScopedDialogHost guard(host);
    f.CB_FErubo.UserClick();
    f.CB_KhenEru[3].UserClick();
    ASSERT_EQ(Shape_Name, "可変ｴﾙﾎﾞ_高さ");
    Item_Number("KH", "1");
    const std::map<std::string, int16_t> boxes = Type_Along_The_Chain(f, c.typed);
    for (const auto& [symbol, text] : c.clicked) {
      ASSERT_TRUE(boxes.count(symbol)) << symbol;
      vb::TextBox& box = f.Size[boxes.at(symbol)];
      box.UserClick();
      box.Text = "";
      box.Type(text + "\r");
    }
    if (!c.clicked.empty()) f.Size[boxes.at("S3")].Type("\r");
    const std::string refusal = std::string("S3は､") + c.range + "の間で入力して下さい。";
    EXPECT_NE(std::find(host.said.begin(), host.said.end(), refusal), host.said.end());
    ASSERT_TRUE(boxes.count("S3"));
    EXPECT_EQ(f.Size[boxes.at("S3")].Text.get(), c.shown);
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Tenkai.UserClick();
    EXPECT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    const auto gaps = Stored_Outline_Gaps();
    EXPECT_EQ(gaps.size(), 4u);
    // Within what the straights cut down to hundredths leave, up to 0.01 on each side of the corner.
    for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.02) << "contour " << k + 1;
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
}



// A 可変ｴﾙﾎﾞ_内 with a sharp inner corner whose inner edge of leg 2 is as long as its joint's straight (a TFD
// joint takes 18): that end of the inner plate is all straight lead, its corners cut square and the seam run
// on through. The inner plate has a piece per leg, and the cuts of each end are those of the piece at that
// end; taken from the first piece at both, the plate missed its start by the seam's two steps (20 mm).
TEST_F(AngleElbowProgramTest, AnInnerEdgeAsLongAsItsJointBesideASharpInnerCornerCloses) {
  const std::vector<std::map<std::string, std::string>> cases = {
      {{"W1", "370"}, {"H1", "213"}, {"W2", "461"}, {"H2", "213"}, {"θ", "45"}, {"C1", "38"}, {"C2", "18"},
       {"R1", "0"}, {"F1", "142"}, {"F2", "168"}},
      {{"W1", "509"}, {"H1", "127"}, {"W2", "622"}, {"H2", "127"}, {"θ", "49"}, {"C1", "52"}, {"C2", "18"},
       {"R1", "0"}, {"F1", "271"}, {"F2", "39"}},
  };
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  for (const auto& typed : cases) {
    SCOPED_TRACE(typed.at("W1"));
    Messages_Taken host;
    vb::ScopedDialogHost guard(host);
    f.CB_FErubo.UserClick();
    f.CB_KhenEru[1].UserClick();
    ASSERT_EQ(Shape_Name, "可変ｴﾙﾎﾞ_内");
    Item_Number("KE", "2");
    const std::map<std::string, int16_t> boxes = Type_Along_The_Chain(f, typed);
    EXPECT_EQ(host.said, std::vector<std::string>{});
    EXPECT_EQ(f.Size[boxes.at("C2")].Text.get(), "18");
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    for (int16_t end = 0; end < 4; ++end) {
      vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
      if (joint.Visible && joint.Enabled) joint.UserSelect(std::string_view(Word_TFD));
    }
    f.CB_Tenkai.UserClick();
    EXPECT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    const auto gaps = Stored_Outline_Gaps();
    EXPECT_EQ(gaps.size(), 4u);
    // Within what the straights cut down to hundredths leave.
    for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.02) << "contour " << k + 1;
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
}


// A 可変ｴﾙﾎﾞ_芯 whose centre lines leave an inner edge of a few millimetres: with the legs 1 and 2 at L1 and
// L2 from the bend centre, C1 = (L2 / cos θ − L1) / tan θ and C2 = (L1 / cos θ − L2) / tan θ, where the
// centre lines give L1 = (C3 + C4 / cos θ) / tan θ − W1 / 2 and L2 likewise. At 19° with C3 = C4 = 49 that
// is C2 = 2.1, shorter than the joint's straight, and the plates did not close (5.2 mm). Such centre lines
// are refused as those that leave no inner radius are, the boxes showing centre lines that leave every
// edge above 20, which Enter takes and which develop into plates that close.
TEST_F(AngleElbowProgramTest, CentreLinesLeavingAnInnerEdgeOf20OrLessAreRefused) {
  // The sizes along the Enter chain, then the angle, C3 and C4 after a click into each box.
  const std::map<std::string, std::string> typed = {
      {"W1", "352"}, {"H1", "267"}, {"W2", "340"}, {"H2", "267"}, {"F1", "186"}, {"F2", "9"}};
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Messages_Taken host;
  vb::ScopedDialogHost guard(host);
  f.CB_FErubo.UserClick();
  f.CB_KhenEru[2].UserClick();
  ASSERT_EQ(Shape_Name, "可変ｴﾙﾎﾞ_芯");
  Item_Number("KC", "1");
  const std::map<std::string, int16_t> boxes = Type_Along_The_Chain(f, typed);
  ASSERT_TRUE(host.said.empty()) << host.said.front();
  for (const auto& [symbol, text] : {std::pair{"θ", "19"}, {"C3", "49"}, {"C4", "49"}}) {
    vb::TextBox& box = f.Size[boxes.at(symbol)];
    box.UserClick();
    box.Text = "";
    box.Type(std::string(text) + "\r");
  }
  // The refused centre line's box takes what it shows.
  f.Size[Size_Index].Type("\r");
  // Both centre lines typed short are refused each time, and nothing else is said.
  ASSERT_FALSE(host.said.empty());
  for (const std::string& said : host.said) EXPECT_EQ(said, "内Rが取れません。C3・C4を長く入力して下さい！");
  const double c3 = vb::Val(f.Size[boxes.at("C3")].Text.get()), c4 = vb::Val(f.Size[boxes.at("C4")].Text.get());
  const double co = std::cos(19 * PI / 180), ta = std::tan(19 * PI / 180);
  const double l1 = (c3 + c4 / co) / ta - 352.0 / 2, l2 = (c4 + c3 / co) / ta - 340.0 / 2;
  EXPECT_GT((l2 / co - l1) / ta, 20);
  EXPECT_GT((l1 / co - l2) / ta, 20);
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  for (int16_t end = 0; end < 4; ++end) {
    vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
    if (joint.Visible && joint.Enabled) joint.UserSelect(std::string_view(Word_TFD));
  }
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  ASSERT_EQ(Part_Count[0], 1);
  const auto gaps = Stored_Outline_Gaps();
  EXPECT_EQ(gaps.size(), 4u);
  for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.02) << "contour " << k + 1;
}

// The options a shop chooses once the item is complete: the joints of ends 1 and 2 by name, the seam and the
// inner seam by their place in their lists, and each end's top/bottom setting by its place with its amount.
struct Chosen_Options {
  std::vector<std::string> joints;
  int16_t seam = -1, inner_seam = -1;
  std::vector<std::pair<int16_t, std::string>> tenchi;
};
void Options_Chosen(Input_F_Entry& f, const Chosen_Options& o) {
  for (std::size_t end = 0; end < o.joints.size(); ++end)
    f.CB_Kuti[static_cast<int16_t>(3 * end)].UserSelect(std::string_view(o.joints[end]));
  if (o.seam >= 0) f.CB_Haze.UserSelect(o.seam);
  if (o.inner_seam >= 0) f.CB_Haze2.UserSelect(o.inner_seam);
  for (std::size_t end = 0; end < o.tenchi.size(); ++end) {
    const auto& [setting, amount] = o.tenchi[end];
    if (setting < 0) continue;
    const auto k = static_cast<int16_t>(end);
    f.CBox_Tenchi[k].UserSelect(setting);
    if (!f.TB_Tenchi[k].Visible || !f.TB_Tenchi[k].Enabled) continue;
    f.TB_Tenchi[k].UserClick();
    f.TB_Tenchi[k].Text = "";
    f.TB_Tenchi[k].Type(amount + "\r");
  }
}

// A variable elbow of equal heights whose end 2 is set 30 higher (天上り) has a top and bottom plate that
// drop as much as one of two heights does, and the development divides such a plate along its sides only
// up to 9999 inside and 19998 outside. Centre lines of 12000 at 45° (C1 and C2 above 12000 each) or an
// inner edge of 12000 pass those runs: they were let through beside equal heights and the item registered
// without its development. They are refused as beside two heights, with the longest whole one that keeps
// the runs, which the box then shows and Enter takes, and the plates develop and close. An inner edge C1
// typed takes C2 along, and both come down together: beside two heights the C1 box alone was lowered by
// what the sides ran over, to below 0 (−755), and refused again when typed back.
TEST_F(AngleElbowProgramTest, ARiseSetAtEnd2HoldsTheDroppingPlatesRunsAsTwoHeightsDo) {
  struct Case {
    int16_t kind;  // the elbow palette's button
    const char* box;
    const char* h2;
    bool rise_set;  // end 2 set 30 higher
  } cases[] = {{2, "C3", "200", true}, {1, "C1", "200", true}, {1, "C1", "260", false}};
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " H2 " + c.h2);
    Messages_Taken host;
    vb::ScopedDialogHost guard(host);
    f.CB_FErubo.UserClick();
    f.CB_KhenEru[c.kind].UserClick();
    Item_Number("KR", std::to_string(++n));
    const std::map<std::string, int16_t> boxes =
        Type_Along_The_Chain(f, {{"W1", "400"}, {"H1", "200"}, {"W2", "600"}, {"H2", c.h2}});
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    if (c.rise_set) {
      // 天上り, the seventh of the top/bottom settings, on end 2.
      Options_Chosen(f, {{}, -1, -1, {{-1, ""}, {6, "30"}}});
      ASSERT_EQ(f.CBox_Tenchi[1].Text.get(), "天上り");
      ASSERT_EQ(Tenchi_Top[0], 30);
    }
    host.said.clear();
    vb::TextBox& box = f.Size[boxes.at(c.box)];
    box.UserClick();
    box.Text = "";
    box.Type("12000\r");
    ASSERT_EQ(host.said.size(), 1u);
    const std::string said = host.said.front();
    const std::string tail = "以下入力して下さい。";
    ASSERT_GT(said.size(), tail.size());
    ASSERT_EQ(said.substr(said.size() - tail.size()), tail);
    const std::string most = said.substr(0, said.size() - tail.size());
    EXPECT_LT(vb::Val(most), 12000);
    EXPECT_EQ(box.Text.get(), most);
    EXPECT_EQ(Size_Index, boxes.at(c.box));
    // The longest: one more is refused with the same length.
    box.Text = "";
    box.Type(vb::CStr(vb::Val(most) + 1) + "\r");
    ASSERT_EQ(host.said.size(), 2u);
    EXPECT_EQ(host.said.back(), said);
    host.said.clear();
    box.Type("\r");
    EXPECT_EQ(host.said, std::vector<std::string>{});
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Tenkai.UserClick();
    EXPECT_EQ(Tenkai_Error_Text, "");
    const auto gaps = Stored_Outline_Gaps();
    EXPECT_EQ(gaps.size(), 4u);
    for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.02) << "contour " << k + 1;
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
  }
}

// A 可変ｴﾙﾎﾞ_内 whose inner edge at end 1 is as long as its joint's straight (ﾊｾﾞ抜き takes 50) but whose
// straight F1 of 72 carries that joint: the leg stays whole and the inner wall runs C1 − t + (F1 − 50) + R1·θ
// + C2 − t + (F2 − j2) with t = R1·tan(θ/2), no end of it all lead. Its inner plate was cut as though end 1
// were all lead (square corners there), and beside a dropping plate (end 1 lowered 20 and end 2 raised 30,
// or the two heights alone) it was open by up to 4 mm. It develops, every contour closed and the inner side
// plate as long as the inner wall it wraps.
TEST_F(AngleElbowProgramTest, AnInnerEdgeAsLongAsItsJointBesideAStraightThatCarriesItClosesOnADroppingPlate) {
  struct Case {
    int16_t setting1, setting2;  // the places of the ends' top/bottom settings
  } cases[] = {{4, 6}, {0, 0}};
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    Messages_Taken host;
    vb::ScopedDialogHost guard(host);
    f.CB_FErubo.UserClick();
    f.CB_KhenEru[1].UserClick();
    Item_Number("KN", std::to_string(++n));
    Type_Along_The_Chain(f, {{"W1", "400"}, {"H1", "385"}, {"W2", "497"}, {"H2", "371"}, {"C1", "50"}, {"C2", "76"},
                             {"θ", "45"}, {"R1", "115.882250993909"}, {"R2", "321"}, {"F1", "72"}, {"F2", "60"}});
    EXPECT_EQ(host.said, std::vector<std::string>{});
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    Options_Chosen(f, {{"ﾊｾﾞ抜き", "ﾄﾞﾝ付FG"}, 1, 0, {{c.setting1, "20"}, {c.setting2, "30"}}});
    ASSERT_NE(Tenchi_Top[0], 0);
    f.CB_Tenkai.UserClick();
    EXPECT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    const auto gaps = Stored_Outline_Gaps();
    EXPECT_EQ(gaps.size(), 4u);
    for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.02) << "contour " << k + 1;
    const SKan_Module& m = SKan_M;
    ASSERT_EQ(m.Piece_TyokuSun1, 50);
    const double j2 = m.Piece_TyokuSun2, r1 = 115.882250993909, t = r1 * std::tan(22.5 * PI / 180);
    const double leg2 = 60 >= j2 ? 76 - t + (60 - j2) : 76 - j2 - t;
    EXPECT_NEAR(m.Kakudo_InLen, (50 - t) + (72 - 50) + r1 * PI / 4 + leg2, 0.02);
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
    // The next item chooses its joints after its sizes again.
    for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(int16_t{0});
  }
}

// A plain ｴﾙﾎﾞ of widths 20 and 31 round an outer radius of 86, the largest the check takes beside a square
// inner corner ((W1 + W2) + √(2·W1·W2) = 86.2: the outer arc passes a tenth of a millimetre outside the
// corner), end 2 standing 260 higher than end 1: the top plate, laid about the corner, drops 260. Its
// outer edge climbs that evenly over its plan, the straights 31 + 465 − 86 and 20 + 1000 − 86 less the
// TFD joints' 18 at each end and the quarter arc of 86. The developed edge, its straight steps and its
// fitted arcs, must be as long as that, or it does not meet the outer side plate it is seamed to (it
// came out 5.5 mm short), and every contour comes back to its start.
TEST_F(AngleElbowProgramTest, ASquareCorneredElbowBesideItsLargestOuterRadiusDropsIntoAPlateAsLongAsItsOuterEdge) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Messages_Taken host;
  vb::ScopedDialogHost guard(host);
  f.CBb_Erubo.UserClick();
  ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  Item_Number("E", "1");
  const std::map<std::string, int16_t> boxes = Type_Along_The_Chain(
      f, {{"W1", "20"}, {"H1", "300"}, {"W2", "31"}, {"H2", "560"}, {"F1", "465"}, {"F2", "1000"}, {"R1", "0"},
          {"R2", "86"}});
  EXPECT_EQ(host.said, std::vector<std::string>{});
  EXPECT_EQ(f.Size[boxes.at("R2")].Text.get(), "86");
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  for (int16_t end = 0; end < 4; ++end) {
    vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
    if (joint.Visible && joint.Enabled) joint.UserSelect(std::string_view(Word_TFD));
  }
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  ASSERT_EQ(Part_Count[0], 1);
  const auto gaps = Stored_Outline_Gaps();
  // Top, bottom, the inner side and the outer side in two (a new installation sets no one-piece length).
  EXPECT_EQ(gaps.size(), 5u);
  for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.5) << "contour " << k + 1;
  // The bottom plate lies flat: the top plate is the one the development laid as a fan.
  const Ochi_Division& D = Ochi_Div;
  double developed = 0;
  for (int16_t i = 1; i <= D.N; ++i)
    if (i <= D.c1 || i > D.I) developed += Ochi_Dev[static_cast<std::size_t>(i)].len;
  for (int16_t j = 0; j < Ochi_ArcCount; ++j) {
    const Ochi_Arc_Rec& a = Ochi_Arc[static_cast<std::size_t>(j)];
    developed += a.r * a.angle * PI / 180;
  }
  const double plan = (31 + 465 - 86 - 18) + (20 + 1000 - 86 - 18) + PI * 86 / 2;
  EXPECT_NEAR(developed, std::hypot(plan, 260), 0.5);
  if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
}

}  // namespace
}  // namespace angle_elbow_program_test
}  // namespace mrx6
