// The entry form's size boxes of the shapes, from their rows the program registers.
#include "mrx6/sketch/size_slots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue_fixture.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/sketch/size_slots_fixture.h"

namespace mrx6 {
namespace {

class SizeSlots : public testing::SizeSlotsTest, protected testing::Entry_Sizes_Handed {
 protected:
  void SetUp() override {
    testing::SizeSlotsTest::SetUp();
    // The shapes' rows, as the program's start-up registers them first.
    testing::Shape_Rows_On_The_Plain_Forms();
    Target_Form = &Input_F.Instance();
  }
  void TearDown() override {
    Reset_Sketch_State();
    testing::SizeSlotsTest::TearDown();
  }
};

TEST_F(SizeSlots, ShapeRowsPutTheirSymbolsOnBoxesInOrder) {
  struct Case {
    const char* shape;
    const char* boxes;
    int16_t last;
  } cases[] = {
      {"ｴﾙﾎﾞ", "W1 H1 W2 H2 F1 F2 R1 R2", 7},
      {"T管", "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2", 9},
      {"T管両R", "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 R1 R2", 11},
      {"T管Rﾃｰﾊﾟｰ", "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 R1 C2", 11},
      {"T管ﾃｰﾊﾟｰR", "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 R2 C1", 11},
      {"T管両ﾃｰﾊﾟｰ", "W1 H1 W2 W3 L1 L2 S1 S2 F1 F2 C1 C2", 11},
      // One row serving three names, one of them with a full-width Ｒ.
      {"消音ｴﾙﾎﾞ内Ｒ", "W1 H1 W2 F1 F2 L1 C1 C3 C4 C2 L2", 10},
      {"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "W1 H1 W2 F1 F2 L1 C1 C3 C4 C2 L2", 10},
      {"90°S管_両角", "W1 H1 F1 R1 R3", 4},
      {"勾配角度ｴﾙﾎﾞ_内", "W1 H1 W2 H2 Sita1 C1 C2 R1 R2 F1 F2 UP", 11},
      // The longest row fills boxes 0-25.
      {"３又", "Sita1 Sita2 W1 H1 S1 S3 S2 W2 H2 C1 C2 R1 R2 W3 H3 C3 C4 R3 R4 W4 H4 F1 F2 L1 L2 L3", 25},
      {"ﾊﾘﾏｷ_分割", "H1 H2 H3 F1 F2 L1 L2 L3 S1 S2 Sita1 C1 C4 R2 R1 Sita2 C5 C7 R3 R4 W1", 20},
      {"ﾌｰﾄﾞ箱形", "W1 L1 H1", 2},
      {"切板_丸", "R1", 0},
      {"丸H管", "W1 W2 W3 W4 C1 C2 C3 C4 L3 C5 L4 S1 S2 S3", 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Shape_Name = c.shape;
    Set_SizeSlots(Entry_Sizes());
    EXPECT_EQ(Boxes(), Split(c.boxes));
    EXPECT_EQ(Mapped_Count(), static_cast<int>(Split(c.boxes).size()));  // every other entry is 99
    EXPECT_EQ(Size_Last, c.last);
  }
}

TEST_F(SizeSlots, NamesMatchOnlyAsExactText) {
  Shape_Name = "ｴﾙﾎﾞ";
  Set_SizeSlots(Entry_Sizes());
  ASSERT_EQ(Size_Last, 7);
  // Full-width katakana, a half-width R where the row has a full-width one, a trailing blank: other shapes.
  for (const char* other : {"エルボ", "消音ｴﾙﾎﾞ内R", "ｴﾙﾎﾞ "}) {
    SCOPED_TRACE(other);
    Shape_Name = other;
    Set_SizeSlots(Entry_Sizes());
    EXPECT_EQ(Mapped_Count(), 0);
    EXPECT_EQ(Size_Last, 7);  // kept from the elbow
  }
}

TEST_F(SizeSlots, TwoWayBranchRSFollowsOffsetKindAndDirection) {
  struct Case {
    double f3, f4;
    const char* fure_before;
    const char* muki;
    const char* fure_after;
    const char* tail;  // boxes 17 on; nullptr: nothing mapped
    int16_t last;
  } cases[] = {
      {-5, 10, "外ﾌﾚ", "立上げ", "芯ﾌﾚ", "C5 R3 R5", 19},
      {0, 0, "内ﾌﾚ", "横", "芯ﾌﾚ", "R5 R6", 18},
      {-5, -5, "芯ﾌﾚ", "立下げ", "内ﾌﾚ", "R5 R6", 18},
      {5, 5, "芯ﾌﾚ", "立下げ", "外ﾌﾚ", "R5", 17},
      // F3 > 0 with F4 <= 0 keeps the kind it had.
      {10, -5, "外ﾌﾚ", "横", "外ﾌﾚ", "R5 R6", 18},
      // A direction that fits no row maps nothing.
      {0, 0, "外ﾌﾚ", "", "芯ﾌﾚ", nullptr, 3},
  };
  const std::string base = "W1 H1 S1 S2 W2 H2 F1 F2 R1 R2 W3 H3 F3 F4 L1 C1 C2";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.f3) + " " + std::to_string(c.f4) + " " + c.muki);
    Size_Last = 3;
    Entry_Sizes()[Sym::F3] = c.f3;
    Entry_Sizes()[Sym::F4] = c.f4;
    Fure_Kind = c.fure_before;
    Muki_Tate = c.muki;
    Shape_Name = "２又_R-S";
    Set_SizeSlots(Entry_Sizes());
    EXPECT_EQ(Fure_Kind, c.fure_after);
    if (c.tail == nullptr) {
      EXPECT_EQ(Mapped_Count(), 0);
    } else {
      EXPECT_EQ(Boxes(), Split(base + " " + c.tail));
    }
    EXPECT_EQ(Size_Last, c.last);
  }
}

TEST_F(SizeSlots, RoundElbowRadiusBoxFollowsInputSetting) {
  Shape_Name = "丸ｴﾙﾎﾞ_内繋ぎ";
  MaruInput_Pattern = 1;
  Set_SizeSlots(Entry_Sizes());
  EXPECT_EQ(Boxes(), Split("W1 R1 S1 S2 Sita1 C1"));
  EXPECT_EQ(Size_Last, 5);
  MaruInput_Pattern = 2;
  Set_SizeSlots(Entry_Sizes());
  EXPECT_EQ(Boxes(), Split("W1 R2 S1 S2 Sita1 C1"));
  Shape_Name = "丸異径ｴﾙﾎﾞ";
  Set_SizeSlots(Entry_Sizes());
  EXPECT_EQ(Boxes(), Split("W1 W2 R2 S1 S2 Sita1 C1"));
  EXPECT_EQ(Size_Last, 6);
  MaruInput_Pattern = 0;
  Set_SizeSlots(Entry_Sizes());
  EXPECT_EQ(Mapped_Count(), 0);
  EXPECT_EQ(Size_Last, 6);
}

TEST_F(SizeSlots, CaptionsAndWidthsOnTheEntryForm) {
  Input_F_Form& f = *Input_F;
  f.Size[4].Width = 100;
  Shape_Name = "勾配角度ｴﾙﾎﾞ_内";
  Set_SizeSlots(Entry_Sizes());
  const char* captions[] = {"W1", "H1", "W2", "H2", "θ", "C1", "C2", "R1", "R2", "F1", "F2", "UP"};
  for (int i = 0; i <= 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.LabelN[i].Caption.get(), captions[i]);
    EXPECT_EQ(f.Size[i].Width, i == 4 ? 900 : 615);
  }
  // The absent symbols' captions all go to the spare label; the last absent one is Sita2.
  EXPECT_EQ(f.LabelN[99].Caption.get(), "θ");

  // No shape: everything goes to the spare label, which ends with UP; the widths of the boxes up to
  // the kept Size_Last are set again.
  f.Size[11].Width = 100;
  Shape_Name.clear();
  Set_SizeSlots(Entry_Sizes());
  EXPECT_EQ(Mapped_Count(), 0);
  EXPECT_EQ(f.LabelN[99].Caption.get(), "UP");
  EXPECT_EQ(f.Size[11].Width, 615);  // its label still reads "UP" from the shape before
}

TEST_F(SizeSlots, PrintedSheetsGetTheMapButNoCaptionsOrWidths) {
  Input_F_Form& f = *Input_F;
  f.LabelN[0].Caption = "old";
  f.Size[0].Width = 100;
  Print_Mode = "True";
  Shape_Name = "短管";
  Set_SizeSlots(Entry_Sizes());
  EXPECT_EQ(Boxes(), Split("W1 H1 L1"));
  EXPECT_EQ(Size_Last, 2);
  EXPECT_EQ(f.LabelN[0].Caption.get(), "old");
  EXPECT_EQ(f.Size[0].Width, 100);
}

// A Size_Last left by a long square shape must not reach past the boxes of the smaller forms.
TEST_F(SizeSlots, StaleLastBoxStaysWithinTheSmallerForms) {
  Shape_Name = "３又";
  Set_SizeSlots(Entry_Sizes());
  ASSERT_EQ(Size_Last, 25);

  Shape_Name.clear();
  Target_Form = &InputMF_F.Instance();
  Input_Form_Name = "InputMF_F";
  MF_FG_Name = "未登録の金物";  // listed nowhere: Size_Last stays 25
  InputMF_F_Form& mf = *InputMF_F;
  mf.Size[13].Width = 100;
  ASSERT_NO_THROW(Set_SizeSlots(Entry_Sizes()));
  EXPECT_EQ(Size_Last, 25);
  EXPECT_EQ(mf.LabelN[99].Caption.get(), "UP");
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(mf.Size[i].Width, 615) << i;
  EXPECT_EQ(mf.Size[13].Width, 100);  // box 13 has no label: left alone

  Target_Form = &Input_Blk_K_F.Instance();
  Input_Form_Name = "Input_Blk_K_F";
  MF_FG_Name.clear();
  ASSERT_NO_THROW(Set_SizeSlots(Entry_Sizes()));
}


// The boxes are the shape's own family's row: a start-up whose catalogue lacks the family maps none of
// its shapes, while the families it keeps still map theirs.
TEST_F(SizeSlots, ShapeBoxesComeFromTheRegisteredFamily) {
  Shape_Name = "ｴﾙﾎﾞ";
  Set_SizeSlots(Entry_Sizes());
  ASSERT_EQ(Boxes(), Split("W1 H1 W2 H2 F1 F2 R1 R2"));

  const std::vector<Shape_Family> without = testing::Catalogue_Without({"elbow"});
  Register_Shape_Families(without);
  Size_Last = 3;
  Set_SizeSlots(Entry_Sizes());
  EXPECT_EQ(Mapped_Count(), 0);
  EXPECT_EQ(Size_Last, 3);
  EXPECT_EQ(Input_F->LabelN[99].Caption.get(), "UP");  // every caption on the spare label
  Shape_Name = "S管_R";
  Set_SizeSlots(Entry_Sizes());
  EXPECT_EQ(Boxes(), Split("W1 H1 F1 W2 H2 L1 S1 S2"));
  EXPECT_EQ(Size_Last, 7);
}

// Every box list a family gives names real symbols, each once, within the 26 boxes of the entry form:
// the map holds one entry per listed symbol, on boxes 0 to the last in list order.
TEST_F(SizeSlots, EveryFamilyRowFitsTheEntryForm) {
  MaruInput_Pattern = 1;
  Entry_Sizes()[Sym::F3] = -5;
  Entry_Sizes()[Sym::F4] = -5;
  Muki_Tate = "横";
  for (const Shape_Family& family : Shape_Families()) {
    for (const Family_Shape& shape : family.shapes) {
      if (shape.size_slots.boxes == nullptr) continue;
      SCOPED_TRACE(shape.name);
      std::string list = shape.size_slots.boxes;
      if (const auto rx = list.find("Rx"); rx != std::string::npos) list.replace(rx, 2, "R1");
      if (shape.size_slots.more_boxes) list += " R5 R6";
      Shape_Name = shape.name;
      Set_SizeSlots(Entry_Sizes());
      const std::vector<std::string> boxes = Split(list);
      EXPECT_EQ(Boxes(), boxes);
      EXPECT_EQ(Mapped_Count(), static_cast<int>(boxes.size()));
      EXPECT_EQ(Size_Last, static_cast<int16_t>(boxes.size() - 1));
      EXPECT_LE(Size_Last, 25);
    }
  }
}

}  // namespace
}  // namespace mrx6
