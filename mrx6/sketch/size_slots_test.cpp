#include "mrx6/sketch/size_slots.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/sketch_text.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/sketch/size_slots_fixture.h"

namespace mrx6 {
namespace {

using SizeSlots = testing::SizeSlotsTest;

// The item shown: none typed yet, as when a form first shows a shape.
const Item_Size No_Sizes{};

TEST_F(SizeSlots, KindNamesOfTheSecondaryMaterialForm) {
  Target_Form = &InputMF_F.Instance();
  Input_Form_Name = "InputMF_F";
  struct Case {
    std::string* kind;
    const char* name;
    const char* boxes;
    int16_t last;
  } cases[] = {
      {&MF_Maru_Name, "丸_ｸﾛｽ", "C1 C2 C3 C4 L1 S1 S2 F1 F2", 8},
      {&MF_Maru_Name, "丸_ｴﾙﾎﾞ", "C1 R1 Sita1", 2},
      // Ready-made fittings keep their other boxes, but only box 0 counts.
      {&MF_Kisei_Name, "丸_Rｸﾛｽ", "C1 C2 C3 C4", 0},
      {&MF_Kisei_Name, "ﾌﾚｷ一般", "C1", 0},
      {&MF_FG_Name, "ﾌﾞﾗｹｯﾄ3", "W1 H1 W2 W3 H2 H3 L1 L2", 7},
      {&MF_FG_Name, "ｽﾞﾘ止め", "L1 L2 L3 C1 C2", 4},
      {&MF_Hood_Name, "ﾌｰﾄﾞ箱形", "W1 L1 H1", 2},
      {&MF_Hood_Name, "ﾌｰﾄﾞ山形", "W1 L1 H1 C2 C5 C1 C3 C4 C6 S1 S2", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MF_Maru_Name.clear();
    MF_Kisei_Name.clear();
    MF_FG_Name.clear();
    MF_Hood_Name.clear();
    *c.kind = c.name;
    Set_SizeSlots(No_Sizes);
    EXPECT_EQ(Boxes(), Split(c.boxes));
    EXPECT_EQ(Size_Last, c.last);
  }
}

TEST_F(SizeSlots, BlockFormShapes) {
  Target_Form = &Input_Blk_K_F.Instance();
  Input_Form_Name = "Input_Blk_K_F";
  Input_Blk_K_F_Form& f = *Input_Blk_K_F;
  Shape_Name = "角ﾌﾞﾛｯｸ_S管";
  Set_SizeSlots(No_Sizes);
  EXPECT_EQ(Boxes(), Split("W1 H1 F1 F2 R1 Sita1"));
  EXPECT_EQ(Size_Last, 5);
  EXPECT_EQ(Blk_Size_Last, 5);
  EXPECT_EQ(f.LabelN[5].Caption.get(), "θ");
  EXPECT_EQ(f.Size[5].Width, 900);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(f.Size[i].Width, 615) << i;

  Shape_Name = "角ﾌﾞﾛｯｸ_T管";  // no block row
  Set_SizeSlots(No_Sizes);
  EXPECT_EQ(Mapped_Count(), 0);
  EXPECT_EQ(Blk_Size_Last, 0);
  EXPECT_EQ(Size_Last, 5);

  // Off the block form the block table is not read and Blk_Size_Last stays.
  Blk_Size_Last = 4;
  Input_Form_Name = "Input_F";
  Shape_Name = "角ﾌﾞﾛｯｸ_直管";
  Set_SizeSlots(No_Sizes);
  EXPECT_EQ(Mapped_Count(), 0);
  EXPECT_EQ(Blk_Size_Last, 4);
}


TEST_F(SizeSlots, SymbolNamesAndCaptions) {
  EXPECT_EQ(Size_Symbol_Name(Sym::W1), "W1");
  EXPECT_EQ(Size_Symbol_Name(Sym::R12), "R12");
  EXPECT_EQ(Size_Symbol_Name(Sym::UP), "UP");
  EXPECT_EQ(Size_Symbol_Caption(Sym::Sita1), "θ");
  EXPECT_EQ(Size_Symbol_Caption(Sym::Sita2), "θ");
  EXPECT_EQ(Size_Symbol_Caption(Sym::C7), "C7");
  EXPECT_EQ(Size_Symbol_Index("S3"), 30);
  EXPECT_EQ(Size_Symbol_Index("X1"), -1);
}

// The shape rows name the sizes they hand a sketch as the entry form names them: the rows' names of the
// 41 symbols are the form's, slot for slot.
TEST_F(SizeSlots, RowsNameTheSymbolsAsTheFormDoes) {
  for (int k = 0; k < Size_Symbol_Count; ++k) {
    EXPECT_EQ(Sketch_Slot_Names[static_cast<std::size_t>(k)], Size_Symbol_Name(k)) << k;
    EXPECT_EQ(Sketch_Slot_Of(Size_Symbol_Name(k)), k);
  }
  EXPECT_EQ(Sketch_Slot_Of("SitaR1"), Size_Slot::SitaR1);
  EXPECT_EQ(Sketch_Slot_Of("Sin_Fure"), Size_Slot::Sin_Fure);
}

// A name is a symbol exactly when it is one of the symbols' names: every text of up to three characters
// from the names' letters and digits (and others near them), and the longer near misses, against a
// search of the names.
TEST_F(SizeSlots, OnlyASymbolsOwnNameIsThatSymbol) {
  auto by_search = [](std::string_view name) {
    for (int k = 0; k < Size_Symbol_Count; ++k)
      if (Size_Symbol_Name(k) == name) return k;
    return -1;
  };
  const std::string chars = "WHFLRSCUPitaxw0123456789 ";
  std::vector<std::string> names = {"",       "Sita1", "Sita2", "Sita",  "Sita0", "Sita3", "Sita12", "sita1",
                                    "SITA1",  "UP",    "UP1",   "U",     "up",    "R12 ",  "R012",   "R100",
                                    "W１",    "Ｗ1",   "Rx",    "R-1",   "R+1"};
  for (char a : chars) {
    names.emplace_back(1, a);
    for (char b : chars) {
      names.push_back(std::string{a, b});
      for (char c : chars) names.push_back(std::string{a, b, c});
    }
  }
  for (const std::string& name : names) EXPECT_EQ(Size_Symbol_Index(name), by_search(name)) << '"' << name << '"';
}

}  // namespace
}  // namespace mrx6
