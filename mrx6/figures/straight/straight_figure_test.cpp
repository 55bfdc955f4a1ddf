// The straight pieces' sketch: what it writes for registration and the job-spec check, its display
// list on the entry form and on a printed sheet, its reinforcements and accessories, its sheet area and
// the section of 勾配_短管.
#include <variant>
#include <vector>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/figures/elbow/test_fixture.h"
#include "mrx6/figures/straight/straight_figure.h"
#include "mrx6/common/check_state.h"
#include "mrx6/shapes/shape_rows_fixture.h"
#include "mrx6/shapes/straight/rows.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/sketch/figure_controls.h"

namespace mrx6 {
namespace straight_figure_test {
namespace {

class StraightFigure : public testing::ElbowFigureTest {
 protected:
  void SetUp() override {
    testing::Plain_Entry_Forms();
    ElbowFigureTest::SetUp();
    testing::Family_Shape_Rows(straight_rows::Family);
    Setu_Names = {"FG", "FG"};
    Koubai_Muki = 0;
    // The shape buttons show the slope picture for the sloped shapes only.
    Input_F->PBox_Incline.Visible = false;
  }
  void Run(const char* shape, double W, double H, double L, double S = 0) {
    Shape_Name = shape;
    Set_SizeSlots(Entry_Sizes());
    Store_Figure_Worked(Byouga_Tyokkan(W, H, L, S), Entry_Sizes());
  }
  // The horizontal lines of the picture as long as `length` model mm, at the picture height Y.
  static int Horizontal_Lines(double length, double Y) {
    int n = 0;
    for (const vb::LineOp& l : Lines())
      n += std::fabs(l.y1 - Y) < 1e-6 && std::fabs(l.y2 - Y) < 1e-6 && std::fabs(std::fabs(l.x2 - l.x1) - Pic_Scale(length)) < 1e-6;
    return n;
  }
  static bool Has_Text_Containing(const std::string& part) {
    for (const vb::TextOp& t : Texts())
      if (t.text.find(part) != std::string::npos) return true;
    return false;
  }
  static void Ask_For_Reinforcement(double run_length, double pitch) {
    Job_Hokyo_Yoko = -1;
    Yoko_Hokyo = {-1, static_cast<int16_t>(pitch)};
    Yoko_Hokyo_Need = -1;
    YokoHo_Span = run_length;
    Yoko_Hokyo_Kind = "四方補強";
  }
};

TEST_F(StraightFigure, ShortDuctOnTheEntryForm) {
  Run("短管", 700, 300, 2000);
  // The sizes into their slots, the scale by the longer of W and L.
  EXPECT_EQ(Entry_Sizes()[0], 700);
  EXPECT_EQ(Entry_Sizes()[1], 300);
  EXPECT_EQ(Entry_Sizes()[12], 2000);
  EXPECT_EQ(Entry_Sizes()[40], 0);
  EXPECT_FLOAT_EQ(Scale_BaseSize, 2000);
  // The two long sides; the ends are the joint symbols.
  EXPECT_TRUE(Has_Line(0, 0, 2000, 0));
  EXPECT_TRUE(Has_Line(0, 700, 2000, 700));
  // The L line reaches 20 past each end, 300 picture units below the duct: 2040 long.
  EXPECT_EQ(Horizontal_Lines(2040, Figure_Origin_Y + 300), 1);
  for (int symbol : {Sym::W1, Sym::H1, Sym::L1}) EXPECT_TRUE(Input_F->Size[Slot(symbol)].Visible.get()) << symbol;
  EXPECT_TRUE(Input_F->L_SetuNum[0].Visible.get());
  EXPECT_TRUE(Input_F->L_SetuNum[1].Visible.get());
  EXPECT_FALSE(Input_F->PBox_Incline.Visible.get());
  // What the check and registration read.
  EXPECT_EQ(YokoHo_Enable, -1);
  EXPECT_EQ(TateHo_Enable, -1);
  EXPECT_EQ(MaxSize_List[0], 700);
  EXPECT_EQ(Leg_MaxSize[0], 700);
  EXPECT_EQ(Haze_CheckLen, 2000);
  EXPECT_EQ(Haze_CheckLenKind, 0);
  EXPECT_EQ(Item_Length[0], 2000);
  Write(Input_F->Pic1, "straight_short_duct");
}

// The hand-over's loads draw their items for no one. Unseen, the figure must still work out every value
// and show every box, label and frame the checks and the development read, as it does seen, and only
// leave out the strokes, the texts and the boxes' captions; seen again, it draws.
TEST_F(StraightFigure, AnUnseenSketchShowsWhatTheChecksReadAndDrawsNothing) {
  struct Read {
    std::vector<bool> shown;
    std::vector<double> sizes;
    std::vector<double> lengths;
    double max_size;
    bool operator==(const Read&) const = default;
  };
  const auto read = [] {
    Read r;
    for (const vb::TextBox& box : Input_F->Size) r.shown.push_back(box.Visible);
    for (const vb::Label& label : Input_F->LabelN) r.shown.push_back(label.Visible);
    for (const vb::Label& label : Input_F->L_SetuNum) r.shown.push_back(label.Visible);
    for (const vb::Frame& frame : Input_F->F_Tenchi) r.shown.push_back(frame.Visible);
    r.sizes.assign(Input_F->Sizes().begin(), Input_F->Sizes().end());
    r.lengths = Item_Length;
    r.max_size = MaxSize_List[0];
    return r;
  };
  const auto blank = [] {
    Input_F->Pic1.Cls();
    for (vb::TextBox& box : Input_F->Size) box.Visible = false;
    for (vb::Label& label : Input_F->LabelN) label.Visible = false, label.Caption = "";
    for (vb::Label& label : Input_F->L_SetuNum) label.Visible = false;
  };
  blank();
  Run("短管", 700, 300, 2000);
  const Read seen = read();
  ASSERT_FALSE(Lines().empty());
  ASSERT_EQ(Input_F->LabelN[Slot(Sym::L1)].Caption.get(), "L1");
  blank();
  {
    const Sketch_Unseen unseen(true);
    Run("短管", 700, 300, 2000);
    const Read r = read();
    EXPECT_EQ(r.shown, seen.shown);
    EXPECT_EQ(r.sizes, seen.sizes);
    EXPECT_EQ(r.lengths, seen.lengths);
    EXPECT_EQ(r.max_size, seen.max_size);
    // Nothing on the picture but the clears.
    for (const vb::DrawOp& op : Ops()) EXPECT_TRUE(std::holds_alternative<vb::ClsOp>(op.op)) << op.op.index();
    EXPECT_EQ(Input_F->LabelN[Slot(Sym::L1)].Caption.get(), "");
  }
  Run("短管", 700, 300, 2000);
  EXPECT_TRUE(read() == seen);
  EXPECT_FALSE(Lines().empty());
  EXPECT_EQ(Input_F->LabelN[Slot(Sym::L1)].Caption.get(), "L1");
}

TEST_F(StraightFigure, WhichShapesShowTheLengthAndTheSlope) {
  struct Case {
    const char* shape;
    bool length_line, sloped;
  } cases[] = {
      {"定尺", false, false}, {"短管", true, false}, {"ﾁｬﾝﾊﾞｰ", true, false},
      {"勾配_直管", false, true}, {"勾配_短管", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Run(c.shape, 500, 300, 1820, c.sloped ? 50 : 0);
    EXPECT_EQ(Horizontal_Lines(1860, Figure_Origin_Y + 300), c.length_line ? 1 : 0);
    EXPECT_EQ(Input_F->Size[Slot(Sym::L1)].Visible.get(), c.length_line);
    EXPECT_EQ(YokoHo_Enable, c.sloped ? 0 : -1);
    EXPECT_EQ(TateHo_Enable, c.sloped ? 0 : -1);
    EXPECT_EQ(Input_F->PBox_Incline.Visible.get(), c.sloped);
    if (!c.sloped) continue;
    // The UP box stands below the middle of the duct, the slope picture on it.
    vb::TextBox& up = Input_F->Size[Slot(Sym::UP)];
    EXPECT_TRUE(up.Visible.get());
    EXPECT_GT(up.Top.get(), PY(250));
    EXPECT_DOUBLE_EQ(Input_F->PBox_Incline.Left.get(), PX(910));
    EXPECT_DOUBLE_EQ(Input_F->PBox_Incline.Top.get(), PY(250));
  }
}

TEST_F(StraightFigure, LegSizesOfTheSlopedPlate) {
  struct Case {
    double W, H, S, leg;
  } cases[] = {
      {700, 300, 50, std::sqrt(700.0 * 700 + 50 * 50)},  // 701.78: the sloped plate is the wider
      {300, 300, 50, 350},                               // H + S above W
      {500, 300, 50, std::sqrt(500.0 * 500 + 50 * 50)},  // 502.494
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.W << " x " << c.H << " S " << c.S);
    Run("勾配_直管", c.W, c.H, 4000, c.S);
    EXPECT_DOUBLE_EQ(Leg_MaxSize[0], c.leg);
    EXPECT_DOUBLE_EQ(Leg_MaxSize[1], c.leg);
    EXPECT_EQ(MaxSize_List[0], std::max(c.W, c.H));
  }
  EXPECT_NEAR(Leg_MaxSize[0], 502.494, 1e-3);
}

TEST_F(StraightFigure, HorizontalReinforcementBandsAndRecords) {
  Ask_For_Reinforcement(2000, 900);
  Run("短管", 700, 300, 2000);
  // Two bands across the width at L/3 and 2L/3.
  EXPECT_TRUE(Has_Line(2000.0 / 3, 0, 2000.0 / 3, 700));
  EXPECT_TRUE(Has_Line(2 * 2000.0 / 3, 0, 2 * 2000.0 / 3, 700));
  EXPECT_NEAR(2000.0 / 3, 666.67, 0.01);
  ASSERT_EQ(Yoko_Hokyo_Su, 2);
  ASSERT_EQ(Yoko_Hokyo_List.size(), 2u);
  for (const Yoko_Hokyo_Rec& r : Yoko_Hokyo_List) {
    EXPECT_EQ(r.Name, "四方補強      ");
    EXPECT_EQ(r.W, 700);
    EXPECT_EQ(r.H, 300);
  }
  // A run length equal to the pitch marks nothing and leaves the count as the dispatcher set it.
  Input_F->Pic1.Cls();
  Yoko_Hokyo_Su = 0;
  Yoko_Hokyo_List.clear();
  Ask_For_Reinforcement(900, 900);
  Run("短管", 700, 300, 2000);
  EXPECT_FALSE(Has_Line(1000, 0, 1000, 700));
  EXPECT_EQ(Yoko_Hokyo_Su, 0);
  EXPECT_TRUE(Yoko_Hokyo_List.empty());
}

TEST_F(StraightFigure, DividedDuctFillsEveryReinforcementRecord) {
  // Two pieces of 1000, each with Int(1000 / 400) = 2 reinforcements.
  Bunkatu_Su[0] = 2;
  Ask_For_Reinforcement(1000, 400);
  Run("定尺", 600, 400, 2000);
  EXPECT_EQ(Item_Length[0], 1000);
  ASSERT_EQ(Yoko_Hokyo_Su, 4);
  ASSERT_EQ(Yoko_Hokyo_List.size(), 4u);
  for (const Yoko_Hokyo_Rec& r : Yoko_Hokyo_List) {
    EXPECT_EQ(r.Name, "四方補強      ");
    EXPECT_EQ(r.W, 600);
    EXPECT_EQ(r.H, 400);
  }
}

TEST_F(StraightFigure, TheJobSpecCheckSwitchesReinforcementOnForTheNextRun) {
  // The job: horizontal reinforcement for items above 600 at a pitch of 900; no vertical bar on a face
  // up to 500, one up to 800, two up to 1200. The entry form has both kinds chosen.
  Job_Hokyo_Yoko = -1;
  Job_YokoHokyo = {600, 0, 0};
  Yoko_Hokyo = {-1, 900};
  Yoko_Hokyo_Kind = "四方補強";
  Job_Hokyo_Tate = {-1, 0};
  Job_TateHokyo_Tei = {500, 800, 1200};
  Tate_Hokyo = -1;
  // A check run: the sketch, then the job-spec check on what it left.
  Run("短管", 700, 300, 2000);
  EXPECT_EQ(Yoko_Hokyo_Su, 0);
  Bunkatu_Defaults_Set(Entry_Sizes());
  EXPECT_EQ(Yoko_Hokyo_Need, -1);    // 700 above 600
  EXPECT_EQ(YokoHo_Span, 2000);      // one piece of 2000
  EXPECT_EQ(TateHo_Num, (std::vector<int16_t>{1, 0}));  // the 700 faces take one bar, the 300 faces none
  // The next run draws and lists them.
  Input_F->Pic1.Cls();
  Run("短管", 700, 300, 2000);
  EXPECT_TRUE(Has_Line(2000.0 / 3, 0, 2000.0 / 3, 700));
  EXPECT_TRUE(Has_Line(4000.0 / 3, 0, 4000.0 / 3, 700));
  ASSERT_EQ(Yoko_Hokyo_Su, 2);
  EXPECT_EQ(Yoko_Hokyo_List[1].W, 700);
  EXPECT_TRUE(Has_Line(0, 350, 2000, 350));
  EXPECT_EQ(Tate_Hokyo_Su, 1);
  EXPECT_EQ(Tate_Hokyo_Len[0], 2000);
  // Ends 1 and 2, two reinforcements, the vertical bar.
  EXPECT_EQ(Accessory_Last, 4);
}

TEST_F(StraightFigure, VerticalReinforcementLines) {
  Job_Hokyo_Tate = {-1, 0};
  Tate_Hokyo = -1;
  struct Case {
    std::vector<int16_t> counts;
    std::vector<double> ys;
    int16_t su;
    double length;
  } cases[] = {
      {{1, 0}, {300}, 1, 2000},
      {{2, 0}, {200, 400}, 2, 4000},
      {{2, 1}, {200, 400}, 3, 6000},
      {{0, 1}, {}, 1, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.counts[0] << ", " << c.counts[1]);
    Input_F->Pic1.Cls();
    TateHo_Num = c.counts;
    Run("短管", 600, 300, 2000);
    for (double y : c.ys) EXPECT_TRUE(Has_Line(0, y, 2000, y)) << y;
    EXPECT_FALSE(Has_Line(0, 300, 2000, 300) && c.ys.size() != 1);
    EXPECT_EQ(Tate_Hokyo_Su, c.su);
    EXPECT_EQ(Tate_Hokyo_Len[0], c.length);
  }
}

TEST_F(StraightFigure, AccessoryEntriesCarryTheSlopeSide) {
  Ask_For_Reinforcement(2000, 900);
  Job_Hokyo_Tate = {-1, 0};
  Tate_Hokyo = -1;
  TateHo_Num = {1, 0};
  Tate_Hokyo_Su = 1;  // as the previous run of the same item left it
  struct Case {
    int16_t muki;
    const char *end1, *end2;
  } cases[] = {{0, "左", "右"}, {4, "右", "左"}, {2, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.muki);
    Koubai_Muki = c.muki;
    Run("勾配_短管", 500, 300, 2000, 50);
    // Ends 1 and 2, the two reinforcements, the vertical one.
    ASSERT_EQ(Accessory_Last, 4);
    EXPECT_EQ(Accessory_List[0].Dir, c.end1);
    EXPECT_EQ(Accessory_List[1].Dir, c.end2);
    EXPECT_EQ(Accessory_List[0].W, 500);
    EXPECT_EQ(Accessory_List[0].H, 300);
    EXPECT_EQ(Accessory_List[0].Extra, 50);
    EXPECT_EQ(Accessory_List[2].Dir, c.end1);
    EXPECT_EQ(Accessory_List[3].Name, "四方補強      ");
    EXPECT_EQ(Accessory_List[2].Flag, 0);
    EXPECT_EQ(Accessory_List[4].Name, "縦補強");
  }
}

TEST_F(StraightFigure, SheetArea) {
  Size_Entered = -1;
  struct Case {
    const char* name;
    const char* shape;
    double W, H, L;
    float coefficient;
    bool end1_closed;
    const char* caption;
  } cases[] = {
      {"short duct, end 1 closed", "短管", 700, 300, 2000, 1.0f, true, "4.21"},   // 4 + 0.21
      {"coefficient 1.1", "短管", 700, 300, 2000, 1.1f, true, "4.61"},            // 4.4 + 0.21
      {"standard length", "定尺", 500, 300, 1820, 1.0f, false, "2.91"},            // 1600 x 1820 = 2.912
      {"short duct", "短管", 500, 300, 1000, 1.0f, false, "1.60"},                 // 1600 x 1000
      {"chamber", "ﾁｬﾝﾊﾞｰ", 1000, 800, 500, 1.2f, false, "2.16"},                 // 1.8 x 1.2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Heibei_Keisu = {c.coefficient, 1, 1};
    Input_F->CK_Mekura[0].Visible = true;
    Input_F->CK_Mekura[0].Value = c.end1_closed ? vb::vbChecked : vb::vbUnchecked;
    Run(c.shape, c.W, c.H, c.L);
    EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), c.caption);
  }
  // A run that neither completes the entry nor follows an option change keeps the label.
  Size_Entered = 0;
  Run("短管", 300, 200, 500);
  EXPECT_EQ(Input_F->LB_Heibei.Caption.get(), "2.16");
}

TEST_F(StraightFigure, SectionOfTheSlopedShortDuct) {
  struct Case {
    int16_t muki;
    double p1x, p2x;
    const char *lower, *upper;
  } cases[] = {{0, 50, 0, "300", "350"}, {4, 0, 50, "350", "300"}, {2, 0, 0, "350", "350"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.muki);
    Input_F->Pic1.Cls();
    Koubai_Muki = c.muki;
    Run("勾配_短管", 500, 300, 1000, 50);
    Input_F->Size[Slot(Sym::H1)].Text = "300";
    Byouga_KoubaiTankan_Side(500, 300, 50);
    EXPECT_DOUBLE_EQ(Figure_Origin_X, Input_F->Pic1.Width.get() * 2.0 / 3.0);
    // P1 (p1x, 0), P2 (p2x, 500), P3 (350, 500), P4 (350, 0): the four edges and the two diagonals.
    EXPECT_TRUE(Has_Line(c.p1x, 0, c.p2x, 500));
    EXPECT_TRUE(Has_Line(c.p2x, 500, 350, 500));
    EXPECT_TRUE(Has_Line(350, 500, 350, 0));
    EXPECT_TRUE(Has_Line(350, 0, c.p1x, 0));
    EXPECT_TRUE(Has_Line(c.p1x, 0, 350, 500));
    EXPECT_TRUE(Has_Line(c.p2x, 500, 350, 0));
    EXPECT_TRUE(Printed(c.lower));
    EXPECT_TRUE(Printed(c.upper));
    EXPECT_TRUE(Input_F->L_Tenchi[1].Visible.get());
  }
  Write(Input_F->Pic1, "straight_sloped_short_duct");
  // No edge texts while the H1 box is empty.
  Input_F->Pic1.Cls();
  Input_F->Size[Slot(Sym::H1)].Text = "";
  Byouga_KoubaiTankan_Side(500, 300, 50);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(StraightFigure, PrintedSheetPrintsTheValues) {
  Use_Print_Form();
  Shape_Name = "勾配_短管";
  Set_SizeSlots(Entry_Sizes());
  const std::pair<int, double> values[] = {{Sym::W1, 500}, {Sym::H1, 300}, {Sym::L1, 1000}, {Sym::UP, 50}};
  for (const auto& [symbol, v] : values) Size_Value[static_cast<std::size_t>(Slot(symbol))] = v;
  Print_Setu_Texts[0] = {"FG", "F", "False"};
  Print_Setu_Texts[1] = {"共板", "T", "False"};
  double W = 500, H = 300, L = 1000, S = 50;
  Byouga_Tyokkan(W, H, L, S);
  EXPECT_TRUE(Has_Text_Containing("500"));
  EXPECT_TRUE(Has_Text_Containing("300"));
  EXPECT_TRUE(Has_Text_Containing("1000"));
  EXPECT_TRUE(Printed("勾配_上50"));  // direction and rise run together
  EXPECT_TRUE(Printed("F"));
  EXPECT_TRUE(Printed("T"));
  // Nothing of the entry form is touched.
  EXPECT_FALSE(Input_F->PBox_Incline.Visible.get());
  EXPECT_FALSE(Input_F->Size[Slot(Sym::UP)].Visible.get());
  Write(Print_F->Pic1, "straight_sloped_short_duct_print");

  // A length without a value is left out of the sheet.
  Print_F->Pic1.Cls();
  Size_Value[static_cast<std::size_t>(Slot(Sym::L1))] = 0;
  Byouga_Tyokkan(W, H, L, S);
  EXPECT_FALSE(Has_Text_Containing("1000"));
}

}  // namespace
}  // namespace straight_figure_test
}  // namespace mrx6
