// The variable elbow as a user enters it in the program: the kind chosen on the elbow palette, the sizes
// typed with Enter, developed into its four plates and shown in the 3D viewer from the mesh its
// development writes.
#include <gtest/gtest.h>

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
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/program/program_fixture.h"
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
  ASSERT_EQ(Input_Size[38], 60);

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
    std::map<std::string, int16_t> boxes;
    for (int guard_steps = 0; Size_Index <= 25 && guard_steps < 80; ++guard_steps) {
      const std::string symbol = f.LabelN[Size_Index].Caption.get();
      // A box come back to after a refusal takes the value it shows.
      const bool again = boxes.count(symbol) != 0;
      boxes[symbol] = Size_Index;
      const auto it = again ? c.typed.end() : c.typed.find(symbol);
      if (it != c.typed.end()) f.Size[Size_Index].Text = "";
      const int16_t before = Size_Index;
      f.Size[Size_Index].Type((it == c.typed.end() ? std::string() : it->second) + "\r");
      if (again) ASSERT_NE(Size_Index, before) << symbol << " refused what it shows";
    }
    ASSERT_FALSE(host.said.empty());
    EXPECT_EQ(host.said.back(), std::string(c.least) + "以上入力して下さい。");
    ASSERT_TRUE(boxes.count(c.raised));
    EXPECT_EQ(f.Size[boxes[c.raised]].Text.get(), c.least);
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

}  // namespace
}  // namespace angle_elbow_program_test
}  // namespace mrx6
