#include "mrx6/development/set5/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/development/set5/fixture.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6::set5_test {
namespace {

using Frame_Test = Set5_Test;

// Every shape of the set has its row in the development table, under the procedure its entry is
// registered by; a shape whose plates are not built yet ends as a development error naming it, and
// stores nothing.
TEST_F(Frame_Test, EveryShapeOfTheSetIsRouted) {
  const std::vector<std::string> shapes = {"広角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ", "片Rﾊｺﾞｲﾀ", "半円ﾊｺﾞｲﾀ", "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型",
                                           "短管_管末勾配", "額縁", "Y管", "勾配ﾎﾞｯｸｽ", "ﾌｰﾄﾞR", "ﾌｰﾄﾞ角", "陣笠_丸",
                                           "陣笠_角", "消音短管", "勾配閉止板_FG", "勾配閉止板_共板", "変形短管"};
  const std::vector<std::string> built = {"額縁",     "消音短管",   "勾配閉止板_FG", "勾配閉止板_共板", "陣笠_丸",
                                          "陣笠_角", "片Rﾊｺﾞｲﾀ", "半円ﾊｺﾞｲﾀ",   "ﾌｰﾄﾞR",          "ﾌｰﾄﾞ角",
                                          "Y管",      "変形短管", "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", "勾配ﾎﾞｯｸｽ", "短管_管末勾配"};
  // Built, but these sizes give them no turn angle: the run reports the sizes.
  const std::vector<std::string> no_turn = {"広角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ"};
  // Built, but the sizes below are none their checks would let through: a plate laid from them does not
  // come back to its start, and the run refuses it, naming the shape.
  const std::vector<std::string> open = {"Y管", "ﾌｰﾄﾞR", "変形短管", "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型"};
  Heishiban_Set.共板立上シロ = 30;
  Heishiban_Set.共板返しシロ = 10;
  Teisyaku_Itadori = 0;
  for (const std::string& shape : shapes) {
    SCOPED_TRACE(shape);
    const Tenkai_Row* row = Tenkai_Row_Of(shape);
    ASSERT_NE(row, nullptr);
    bool entry_named = false;
    for (const Dev5_Entry_Row& e : Dev5_Rows()) entry_named = entry_named || std::string(e.proc) == row->proc;
    EXPECT_TRUE(entry_named);
    // A frame collar 600 × 400 in members of 100, a silencer duct 1000 long with ends of 100, a plate
    // 400 wide and 300 / 200 high.
    Item(shape, {{Sym::W1, 600}, {Sym::H1, 400}, {Sym::W2, 800}, {Sym::H2, 600}, {Sym::F1, 100}, {Sym::F2, 100},
                 {Sym::F3, 100}, {Sym::F4, 100}, {Sym::L1, 1000}, {Sym::L2, 100}, {Sym::L3, 100}, {Sym::S1, 50}});
    Run();
    if (std::find(open.begin(), open.end(), shape) != open.end()) {
      EXPECT_EQ(Tenkai_Error_Text.rfind(shape + "の板が閉じません（外形の終点が始点から ", 0), 0u) << Tenkai_Error_Text;
      EXPECT_EQ(Part_Count[0], 0);
      EXPECT_EQ(Item_Zahyou.Used_End(1), 0);
    } else if (std::find(built.begin(), built.end(), shape) != built.end()) {
      EXPECT_EQ(Tenkai_Error_Text, "");
      EXPECT_EQ(Part_Count[0], 1);
    } else if (std::find(no_turn.begin(), no_turn.end(), shape) != no_turn.end()) {
      EXPECT_EQ(Tenkai_Error_Text, shape + "はこの寸法では展開できません。寸法を見直してください。");
      EXPECT_EQ(Item_Zahyou.Used_End(1), 0);
    } else {
      EXPECT_EQ(Tenkai_Error_Text, shape + "はまだ展開できません。");
      EXPECT_EQ(Part_Count[0], 0);
      EXPECT_EQ(Item_Zahyou.Used_End(1), 0);
    }
  }
}

// Each entry copies only its own symbols: what it leaves keeps the last development's value.
TEST_F(Frame_Test, AnEntryCopiesOnlyItsSymbols) {
  for (std::size_t s = 0; s < Entered_Sizes.size(); ++s) Entered_Sizes[s] = 100 + static_cast<double>(s);
  Shape("勾配閉止板_FG");
  Dev5.Dims = {};
  Dev5.Dims.W2 = Dev5.Dims.L1 = -1;
  Dev5_Start(Part_View, Dev5_Entry::KoubaiHeishiban);
  EXPECT_EQ(Dev5.Dims.W1, 100);
  EXPECT_EQ(Dev5.Dims.H1, 101);
  EXPECT_EQ(Dev5.Dims.H2, 103);
  EXPECT_EQ(Dev5.Dims.W2, -1);
  EXPECT_EQ(Dev5.Dims.L1, -1);

  // The silencer duct takes W1, H1, L1-L4 and S1, and draws its far half with copies of W1 and H1.
  Shape("消音短管");
  TyokuSun_W1 = 20;
  TyokuSun_W2 = 30;
  Dev5.Dims = {};
  Dev5.Dims.C1 = -1;
  Dev5_Start(Part_View, Dev5_Entry::SirentTankan);
  EXPECT_EQ(Dev5.Dims.W2, 100);
  EXPECT_EQ(Dev5.Dims.H2, 101);
  EXPECT_EQ(Dev5.Dims.L4, 115);
  EXPECT_EQ(Dev5.Dims.S1, 128);
  EXPECT_EQ(Dev5.Dims.C1, -1);
  EXPECT_EQ(Dev5.TyokuSun1, 20);
  EXPECT_EQ(Dev5.TyokuSun2, 30);
  EXPECT_EQ(Dev5.EndNo1, 1);
  EXPECT_EQ(Dev5.EndNo2, 2);

  // The sloped-end short duct takes the flange margin of end 1 as its first straight length.
  Shape("短管_管末勾配");
  FG_Siro[1].FG_W = 15;
  Dev5_Start(Part_View, Dev5_Entry::Tankan_KanmatuKoubai);
  EXPECT_EQ(Dev5.TyokuSun1, 15);
  EXPECT_EQ(Dev5.TyokuSun2, 30);
}

// Taken in one piece up to ﾂﾏ板長さ　1枚取 itself, in two beyond it; the count chosen stays for later
// developments of the item, and a count already chosen is kept.
TEST_F(Frame_Test, SidePlateSplitRule) {
  Tuma_Set.ﾂﾏ板長さ_1枚取 = 1200;
  TumaIta_Bunkatu = 0;
  EXPECT_EQ(Dev5_Tuma_Split(1200), 1);
  EXPECT_EQ(TumaIta_Bunkatu, 1);
  TumaIta_Bunkatu = 0;
  EXPECT_EQ(Dev5_Tuma_Split(1200.01), 2);
  EXPECT_EQ(TumaIta_Bunkatu, 2);
  EXPECT_EQ(Dev5_Tuma_Split(500), 2);
  TumaIta_Bunkatu = 3;
  EXPECT_EQ(Dev5_Tuma_Split(500), 3);
}

TEST_F(Frame_Test, CutKindsOfTheFirstNineEdgesClear) {
  for (std::size_t e = 1; e <= 13; ++e) Dev5.EdgeCutS[e] = Dev5.EdgeCutE[e] = "ハゼ勾配カット";
  Edge_CutKind_Clear5();
  for (std::size_t e = 1; e <= 13; ++e) {
    EXPECT_EQ(Dev5.EdgeCutS[e].empty(), e <= 9) << e;
    EXPECT_EQ(Dev5.EdgeCutE[e].empty(), e <= 9) << e;
  }
}

// A plate in the layout every plate of the set keeps; the part end stands at the count, which stays.
TEST_F(Frame_Test, PlateLayoutAndPartEnd) {
  Lists_Empty();
  Kind_Now = {};
  Dev5_Plate p(2);
  p.Start(5, 0);
  p.Edge(0, 100, Dev5_Mark_Both);
  p.Edge(200, 0);
  p.Edge(0, -100);
  p.Edge(-200, 0);
  p.Close();
  p.Shape_Start(5, 0);
  p.Draw(200, 0);
  p.Jump(0, 100);
  p.Shape_End();
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt),
            (std::vector<double>{99, 4, 5, 0, 3073, 0, 100, 1, 200, 0, 1, 0, -100, 1, -200, 0, 253}));
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt), (std::vector<double>{99, 4, 5, 0, 1, 200, 0, 20, 0, 100, 254}));
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (std::vector<double>{99, 253}));
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (std::vector<double>{99, 253}));
  EXPECT_DOUBLE_EQ(Kind_Now[10], 0.02);
  EXPECT_EQ(Edge_Angle1, 180);
  EXPECT_EQ(Edge_Angle2, 180);
  const double count = Outline_Cnt;
  Dev5_Part_End();
  EXPECT_EQ(Outline_Cnt, count);
  EXPECT_EQ(Outline_List[static_cast<std::size_t>(count)], 254);
}

}  // namespace
}  // namespace mrx6::set5_test
