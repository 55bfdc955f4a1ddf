#include "mrx6/sketch/figure_scale.h"

#include <cctype>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/catalogue_fixture.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/figure_test_fixture.h"
#include "mrx6/sketch/sketch_state_reset.h"

namespace mrx6 {
namespace {

using FigureTest = testing::With_Shape_Rows<testing::FigureTest>;
using Scale = FigureTest;

// K/B rounded to single precision, as the bands that divide the constant by the governing size give it.
double KB(double k, double B) { return static_cast<float>(k / B); }
// C per metre of governing size, in double precision.
double Q(double c, double B) { return c / (B / 1000); }

struct Case {
  const char* what;
  const char* shape;
  float B;
  std::function<void()> setup;
  double expected;
};

// A row's test name: its description with every run of other characters than letters and digits as
// one underscore.
std::string Case_Name(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* p = info.param.what; *p != '\0'; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p)) != 0) name += *p;
    else if (!name.empty() && name.back() != '_') name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}
// Test output names the row by its description, not by the bytes of the case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

void Check(const Case& c) {
  SCOPED_TRACE(c.what);
  Shape_Name = c.shape;
  Scale_BaseSize = c.B;
  if (c.setup) c.setup();
  const double scale = Figure_Scale(0);
  EXPECT_EQ(scale, c.expected);
  EXPECT_EQ(Scale_Factor, static_cast<float>(c.expected));
}

// A case of a test that runs several from the program's start: the sketch's state back, the shapes' rows
// registered as the start-up registers them, and the sketch drawn for the entry form ("False") or the
// printed sheet ("True").
void From_Start(const char* print_mode) {
  Reset_Sketch_State();
  testing::Program_Shape_Rows();
  Print_Mode = print_mode;
}

// The bands of the entry form's sketch at their edges, one named test per row.
const Case kEntryFormBands[] = {
    {"elbow at 500 is in the 5 band", "ｴﾙﾎﾞ", 500, nullptr, 5},
    {"elbow just above 500", "ｴﾙﾎﾞ", 500.5f, nullptr, 4.5},
    {"elbow at 1000", "ｴﾙﾎﾞ", 1000, nullptr, 3.5},
    {"elbow above the bands: 3500/B in single precision", "ｴﾙﾎﾞ", 1050, nullptr, KB(3500, 1050)},
    {"T pipe: 3.5 up to 700", "T管両R", 650, nullptr, 3.5},
    {"T pipe: 3.8 up to 800, above the 3.5 band", "T管両R", 750, nullptr, 3.8},
    {"plain T pipe has no row", "T管", 500, nullptr, 3},
    {"an unknown name", "ZZZ", 500, nullptr, 3},
    {"half-width and full-width names differ", "ｴﾙﾎﾞ", 500, [] { Shape_Name = "エルボ"; }, 3},
    {"straight at 700", "定尺", 700, nullptr, 5.5},
    {"straight above 700", "定尺", 700.5f, nullptr, KB(3500, 700.5)},
    {"louvre box, small, IS[1] 1500", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", 400, [] { Input_F->Sizes()[1] = 1500; }, 3.8},
    {"louvre box, small, IS[1] 1600", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", 400, [] { Input_F->Sizes()[1] = 1600; }, 3.3},
    {"inner TFD face, opening entry", "内共板面指定", 800, [] { UtiTomoMen_Kaikou = 1; }, KB(3500, 800)},
    {"inner TFD face, own sketch", "内共板面指定", 800, [] { UtiTomoMen_Kaikou = 0; }, 3.8},
    {"variable elbow 500, IS[0] 200", "可変ｴﾙﾎﾞ_内", 500, [] { Input_F->Sizes()[0] = 200; }, 6},
    {"variable elbow 500, IS[0] 201", "可変ｴﾙﾎﾞ_内", 500, [] { Input_F->Sizes()[0] = 201; }, 4.7},
    {"U pipe, long legs", "U字管", 250, [] { Input_F->Sizes()[12] = 600; }, 3},
    {"U pipe, short legs", "U字管", 250, [] { Input_F->Sizes()[12] = 500; }, 4},
    {"winding, 400 < B <= 500, IS[15] 1000", "ﾊﾘﾏｷ_R", 450, [] { Input_F->Sizes()[15] = 1000; }, 4},
    {"winding both square, B 300, IS[15] 1100", "ﾊﾘﾏｷ_両角", 300, [] { Input_F->Sizes()[15] = 1100; }, 4.4},
    {"branch R-S standing", "２又_R-S", 400, [] { Muki_Tate = "立上げ"; }, 5},
    {"branch R-S across", "２又_R-S", 400, [] { Muki_Tate = "横"; }, 5.5},
    {"branch R-R standing", "２又_R-R", 400, [] { Muki_Tate = "立下げ"; }, 5.2},
    {"branch C-C 650, IS[0] 200", "２又_C-C", 650, [] { Input_F->Sizes()[0] = 200; }, 5},
    {"round FG top band", "丸FG", 150, nullptr, 18},
    {"round FG above 1050", "丸FG", 1051, nullptr, KB(4600, 1051)},
    {"hood box", "ﾌｰﾄﾞ箱形", 1000, nullptr, 6},
    {"fixture pipe 1000", "器具短管ﾌﾚ", 1000, nullptr, 2.2},
    {"wide elbow: every band divides", "広角ｴﾙﾎﾞ", 2500, nullptr, KB(5500, 2500)},
};

class EntryFormBand : public FigureTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EntryFormBand, AtItsEdge) {
  Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scale, EntryFormBand, ::testing::ValuesIn(kEntryFormBands), Case_Name);


// The bands of the printed sheet at their edges, one named test per row.
const Case kPrintedSheetBands[] = {
    {"plain T pipe has no row", "T管", 500, nullptr, 1},
    {"unknown name", "ZZZ", 500, nullptr, 1},
    {"straight sheet, 500 in the q(1.2) band", "定尺", 500, [] { Kaikou_On = 0; }, Q(1.2, 500)},
    {"straight opening sheet, 900", "定尺", 900, [] { Kaikou_On = -1; }, KB(1500, 900)},
    {"elbow 1000", "ｴﾙﾎﾞ", 1000, nullptr, Q(1.3, 1000)},
    {"branch R-S, PS[0] 600, PS[12] 700 within 750", "２又_R-S", 1000,
     [] { Print_Size[0] = 600, Print_Size[12] = 700; }, 2.1},
    {"branch R-S, PS[0] 600, PS[12] 800 above 750", "２又_R-S", 1000,
     [] { Print_Size[0] = 600, Print_Size[12] = 800; }, KB(1650, 1000)},
    {"three-way, PS[0] 1000", "３又", 2000, [] { Print_Size[0] = 1000; }, KB(1800, 2000)},
    {"three-way, PS[0] 1001", "３又", 2000, [] { Print_Size[0] = 1001; }, KB(1900, 2000)},
    {"hopper 250, own length 800", "ﾎｯﾊﾟｰ", 250, [] { Hopper_PrintLength = 800; }, 0.8},
    {"hopper 250, own length 1200", "ﾎｯﾊﾟｰ", 250, [] { Hopper_PrintLength = 1200; }, 1},
    {"hopper R, PS[2] 300, PS[12] 500", "ﾎｯﾊﾟｰR", 9999, [] { Print_Size[2] = 300, Print_Size[12] = 500; }, 3.3},
    {"hopper R, PS[2] 1001", "ﾎｯﾊﾟｰR", 900, [] { Print_Size[2] = 1001; }, Q(1.8, 900)},
    {"round RT 600, PS[0] 500", "丸RT管", 600, [] { Print_Size[0] = 500; }, 2.3},
    {"round RT 600, PS[0] 400", "丸RT管", 600, [] { Print_Size[0] = 400; }, 3},
    {"round RT 700, PS[0] 500", "丸RT管", 700, [] { Print_Size[0] = 500; }, 1.8},
    {"Y pipe with both legs", "Y管", 600, [] { Print_Size[8] = 100, Print_Size[9] = 100; }, Q(1.8, 600)},
    {"Y pipe with one leg", "Y管", 600, [] { Print_Size[8] = 100; }, Q(1.6, 600)},
    {"deformed box on the opening sheet", "変形ﾎﾞｯｸｽ_T", 800, [] { Kaikou_On = -1; }, KB(1600, 800)},
    {"deformed box on the square sheet", "変形ﾎﾞｯｸｽ_T", 800, [] { Kaikou_On = 0; }, 1.8},
    {"U pipe compares the input sizes", "U字管", 200, [] { Input_F->Sizes()[12] = 501, Print_Size[12] = 0; }, 1.7},
};

class PrintedSheetBand : public FigureTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PrintedSheetBand, AtItsEdge) {
  Print_Mode = "True";
  Print_Size.fill(0);
  Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scale, PrintedSheetBand, ::testing::ValuesIn(kPrintedSheetBands), Case_Name);


TEST_F(Scale, SecondaryMaterialKindsReplaceTheShapeInOrder) {
  const Case cases[] = {
      {"ready-made round fitting: the factor is B itself", "定尺", 400, [] { MF_Kisei_Name = "ﾌﾚｷ一般"; }, 400},
      {"round S", "", 1000, [] { MF_Maru_Name = "丸_S"; }, KB(3500, 1000)},
      {"round other, small", "", 400, [] { MF_Maru_Name = "丸_ｴﾙﾎﾞ"; }, 6},
      {"flange on the entry form", "", 400, [] { MF_FG_Name = "FG_穴有"; }, 3.5},
      {"hood after a round kind wins", "", 3, [] { MF_Maru_Name = "丸_S", MF_Hood_Name = "ﾌｰﾄﾞ箱形"; }, 3},
  };
  for (const Case& c : cases) {
    From_Start("False");
    Check(c);
  }
  const Case printed[] = {
      {"bracket", "", 500, [] { MF_FG_Name = "ﾌﾞﾗｹｯﾄ2"; }, 1.5},
      {"duct foot", "", 500, [] { MF_FG_Name = "ﾀﾞｸﾄ足"; }, 3},
      {"hood other: half of B", "", 3, [] { MF_Hood_Name = "ﾌｰﾄﾞ山形"; }, 1.5},
      {"net", "", 3, [] { MF_Hood_Name = "金網"; }, 2},
      {"round other", "", 500, [] { MF_Maru_Name = "丸_T"; }, Q(1.1, 500)},
  };
  for (const Case& c : printed) {
    From_Start("True");
    Check(c);
  }
}

TEST_F(Scale, BlockDuctsFitTheBlockFormsPicture) {
  Input_Blk_K_F->Pic1.SetScaleWidth(10000);
  Input_Blk_K_F->Pic1.SetScaleHeight(6200);
  // (10000 - 5000) / 300 = 16.67, cut down to one decimal.
  Check({"across", "角ﾌﾞﾛｯｸ_直管", 300, [] { Blk_Scale_Axis = "縮尺_横"; }, 16.6});
  // (6200 - 2200) / 400 = 10.
  Check({"upright", "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1", 400, [] { Blk_Scale_Axis = "縮尺_縦"; }, 10});
  Check({"no axis: the entry default stands", "角ﾌﾞﾛｯｸ_S管", 400, [] { Blk_Scale_Axis = ""; }, 3});
  Check({"no size yet: the entry default stands", "角ﾌﾞﾛｯｸ_S管", 0, [] { Blk_Scale_Axis = "縮尺_縦"; }, 3});
  Print_Mode = "True";
  Check({"printed straight block", "角ﾌﾞﾛｯｸ_直管", 300, nullptr, 1.7});
  Check({"printed block elbow 1000", "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2", 1000, nullptr, 1.65});
  Check({"printed block elbow 7000", "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2", 7000, nullptr, Q(3.9, 7000)});
}

// A scale worked out outside a figure's run reads the item it is handed: keyed on the item's sizes with
// none handed it is refused naming the shape, not read off the form drawn on last; keyed on the governing
// size alone it needs no item.
TEST_F(Scale, OutsideAFiguresRunItReadsTheItemItIsHanded) {
  Read_Back_Released();
  ASSERT_EQ(Target_Form, &Input_F.Instance());  // drawn on the entry form,
  Input_F->Sizes()[12] = 600;                    // whose U pipe has long legs
  Check({"straight: the governing size alone", "定尺", 700, nullptr, 5.5});
  Shape_Name = "U字管";
  Scale_BaseSize = 250;
  try {
    Figure_Scale(0);
    ADD_FAILURE() << "a scale keyed on the item's legs was worked out with no item";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("U字管"), std::string::npos) << e.what();
  }
  Item_Size handed{};
  handed[12] = 500;  // short legs
  const Figure_Item item(handed);
  const Drawn_Item_Held held(item);
  EXPECT_EQ(Figure_Scale(0), 4);
}

// A governing size of 0 (no size typed yet) used to divide by zero or give 0 and collapse the sketch;
// a direction other than the three words left the branches at 0. The bands that divide by B take their
// constant per metre instead, an unknown direction the "横" rule.
TEST_F(Scale, NoZeroOrInfiniteScale) {
  const Case cases[] = {
      {"wide elbow with B 0: 4000 per metre", "広角ｴﾙﾎﾞ", 0, nullptr, KB(4000, 1000)},
      {"drain with B 0", "ﾄﾞﾚﾝRR", 0, nullptr, KB(1800, 1000)},
      {"deformed box T with B 0", "変形ﾎﾞｯｸｽ_T", 0, nullptr, KB(3700, 1000)},
      {"branch R-S, direction unknown", "２又_R-S", 400, [] { Muki_Tate = ""; }, 5.5},
      {"branch R-R, direction unknown", "２又_R-R", 1000, [] { Muki_Tate = "斜め"; }, 2.5},
      {"a ready-made fitting with B 0: the entry default", "", 0, [] { MF_Kisei_Name = "丸_90"; }, 3},
  };
  for (const Case& c : cases) {
    From_Start("False");
    Check(c);
  }
  From_Start("True");
  Check({"printed elbow with B 0: q(1.1) per metre is 1.1", "ｴﾙﾎﾞ", 0, nullptr, 1.1});
  Check({"printed wide elbow with B infinite", "広角ｴﾙﾎﾞ", std::numeric_limits<float>::infinity(), nullptr, 2});

  // A sweep over shapes of every kind of band: never 0, never beyond the finite numbers. Each scale is
  // asked as a figure drawing an item with no size typed asks it.
  const Item_Size untyped{};
  const Figure_Item item(untyped);
  const Drawn_Item_Held drawn(item);
  const char* shapes[] = {"定尺", "消音短管", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", "内共板面指定", "ｴﾙﾎﾞ",
                          "可変ｴﾙﾎﾞ_芯", "広角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ", "勾配_ｴﾙﾎﾞ", "ﾄﾞﾚﾝRR", "ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰR",
                          "6面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ", "変形ﾎﾞｯｸｽ_U", "変形ﾎﾞｯｸｽ_T", "S管_R", "ﾊﾘﾏｷ_両角", "U字管",
                          "角丸", "陣笠_角", "器具短管", "２又_R-S", "２又_R-R", "２又_S-S", "２又_C-C",
                          "２又_KR-KR", "２又_R-C", "３又", "Y管", "丸FG", "丸RT管", "丸WRTYB管", "角ﾌﾞﾛｯｸ_直管"};
  const float sizes[] = {0, 0.5f, 300, 1000, 5000, 1e6f, std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};
  for (const char* mode : {"False", "True"}) {
    for (int16_t kaikou : {0, -1}) {
      for (const char* shape : shapes) {
        for (float B : sizes) {
          Print_Mode = mode;
          Kaikou_On = kaikou;
          Shape_Name = shape;
          Scale_BaseSize = B;
          const double s = Figure_Scale(0);
          EXPECT_TRUE(s > 0 && std::isfinite(s)) << mode << " " << shape << " B " << B << ": " << s;
        }
      }
    }
  }
}

// The printed louvre chambers chose their small-size factor by the length of the hopper printed last.
// Now their own length (L1 less 40, as the hopper's) chooses, whatever was printed before.
TEST_F(Scale, PrintedLouvreChamberDependsOnlyOnItself) {
  Print_Mode = "True";
  Hopper_PrintLength = 100;  // a small hopper printed before: would give 3.3
  Print_Size[12] = 840;      // the chamber's own length: 800 after the 40, in the 0.8 group
  Check({"louvre chamber 250", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", 250, nullptr, 0.8});
  Check({"louvre box 450", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", 450, nullptr, 2.5});
  Hopper_PrintLength = 5000;
  Check({"louvre chamber after a big hopper", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", 250, nullptr, 0.8});
  Check({"above 500 no length is read", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", 600, nullptr, Q(2.1, 600)});
}

// A shape's ladders are its descriptor's: with the elbow's and the hopper's families left out of the
// catalogue an elbow and a paddle (ﾊｺﾞｲﾀ) take the defaults, 3 on the entry form and 1 on the sheet,
// while the sloped box, whose family shares the paddle's ladder, keeps it; registered again, the elbow
// at 500 is in its 5 band (q(1.1) on the sheet) and the paddle at 800 in its 3.5 band.
TEST_F(Scale, TheShapesDescriptorRowChoosesItsLadders) {
  const std::vector<Shape_Family> without = testing::Catalogue_Without({"elbow", "hopper"});
  for (const bool registered : {false, true}) {
    SCOPED_TRACE(registered);
    Register_Shape_Families(registered ? MRX6_Catalogue() : std::span<const Shape_Family>(without));
    Print_Mode = "False";
    Check({"entry elbow", "ｴﾙﾎﾞ", 500, nullptr, registered ? 5.0 : 3.0});
    Check({"entry paddle", "ﾊｺﾞｲﾀ", 800, nullptr, registered ? 3.5 : 3});
    Check({"entry sloped box", "勾配ﾎﾞｯｸｽ", 800, nullptr, 3.5});
    Print_Mode = "True";
    Check({"printed elbow", "ｴﾙﾎﾞ", 500, nullptr, registered ? Q(1.1, 500) : 1});
  }
}

TEST_F(Scale, StoredFactorKeepsSinglePrecision) {
  Shape_Name = "ｸﾛｽ管両R";
  Scale_BaseSize = 400;  // 4.2
  EXPECT_EQ(Figure_Scale(0), 4.2);
  // The stored factor is the Single nearest 4.2, so 250 of it is 1049.99995...; Pic_Scale recomputes
  // the exact 4.2.
  EXPECT_EQ(Figure_ScaleX(250), static_cast<double>(4.2f) * 250);
  EXPECT_NE(Figure_ScaleX(250), 1050);
  EXPECT_EQ(Figure_ScaleY(250), Figure_ScaleX(250));
  EXPECT_EQ(Pic_Scale(250), 1050);
  // Pic_Scale follows the governing size at every call.
  Scale_BaseSize = 800;  // 4
  EXPECT_EQ(Pic_Scale(250), 1000);
}

}  // namespace
}  // namespace mrx6
