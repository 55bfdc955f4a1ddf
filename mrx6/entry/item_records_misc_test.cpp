#include <gtest/gtest.h>

#include "mrx6/entry/item_records_fixture.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/sketch/lang_spec.h"
#include "platform/text/vb_number.h"

namespace mrx6::testing {
namespace {

class ItemRecordsMiscTest : public ItemRecordsTest {};

TEST_F(ItemRecordsMiscTest, SideLengthsCountByTheNextStepUp) {
  const std::pair<double, double> cases[] = {
      {50, 100}, {100, 100}, {101, 150}, {120.3, 150}, {149.6, 150}, {150, 150}, {150.4, 200}, {2499, 2500},
      {2500, 2500}, {2501, 2500}, {0.1 + 0.2 + 149.7, 150}};
  for (const auto& [length, step] : cases) {
    SCOPED_TRACE(length);
    EXPECT_EQ(Syoumou_Step(length), step);
    EXPECT_EQ(Syoumou_Count("BN", length), step / 50);  // the master counts S / 50 bolts
  }
  Data_Con.Execute("DELETE FROM [Spec_ｻｲｽﾞ（ｸﾘｯﾌﾟ）] WHERE ｻｲｽﾞ = 200");
  EXPECT_THROW(Syoumou_Count("ｸﾘｯﾌﾟ", 180), Item_Record_Error);
}

TEST_F(ItemRecordsMiscTest, ConsumablesByJointKind) {
  struct Case {
    const char* first;
    const char* second;
    std::vector<double> expect;  // BN, Clip, Packing, Hex, Corner, Rivet, FG_W, FG_H
  };
  // Ends 400 x 200 and 300 x 150 (a non-straight shape keeps both ends' own sizes).
  const Case cases[] = {
      {"共板", "共板", {4, 4 + 2 + 3 + 1.5, 1200, 0, 8, 0, 0, 0}},
      {"ﾄﾞﾝ付共板", "FG", {0, 4 + 2, 0, 4, 4, (16 + 8) + (12 + 6), 400, 200}},
      {"共板FG", "KDFG", {4, 4 + 2, 1200, 4, 4, (16 + 8) + (12 + 6), 400, 200}},
      {"", "FG", {0, 0, 0, 0, 0, 12 + 6, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "/" + c.second);
    Two_End_Item("ｴﾙﾎﾞ", c.first, c.second);
    Data_Con.Execute("DELETE FROM Data_角_消耗品関連");
    Syoumou_Row_Save(Item_Of_Entry_Form(*Input_F), vb::Val(Input_F->Size[26].Text));
    const Syoumou_Rec_Type& r = Syoumou_Rec;
    EXPECT_EQ((std::vector<double>{r.BN, r.Clip, r.Packing, r.Hex, double(r.Corner), r.Rivet, r.FG_W, r.FG_H}), c.expect);
    EXPECT_EQ(Count("Data_角_消耗品関連"), 1);
  }
  // No listed joint and no guide vane: no row, even with reinforcement rivets.
  End(0, "", "", "");
  End(1, "", "", "");
  Input_F->OB_Ho_Tate_Ari.Value = true;
  Tate_Hokyo = -1;  // what the button's click sets
  Tate_Hokyo_Len[0] = 500;
  Data_Con.Execute("DELETE FROM Data_角_消耗品関連");
  Syoumou_Row_Save(Item_Of_Entry_Form(*Input_F), vb::Val(Input_F->Size[26].Text));
  EXPECT_EQ(Syoumou_Rec.Rivet, 50);  // ﾘﾍﾞｯﾄ100 of 500 = 500 / 10
  EXPECT_EQ(Count("Data_角_消耗品関連"), 0);
}

TEST_F(ItemRecordsMiscTest, SpecIdsFollowVisibilityAndTheAccessoryRules) {
  Straight_Item();
  auto& f = *Input_F_E;
  f.CB_Haze2.Text = "三井";                 // hidden: 0
  f.CK_Mekura[1].Visible = false;
  f.CK_Mekura[1].Value = vb::vbChecked;     // ticked but hidden: 0
  f.CB_Bunkatu.Text = "2分割";
  Shape_Name = "短管";                      // not 定尺: the straight plate size is not looked up
  Accessory_List = {Frame("KDFG", 1, 1, "L-30"), Frame("Wﾊﾞﾗ補強", 1, 1, "L-25"), Frame("", 1, 1, "L-25")};
  Accessory_List[1].Dir = "左";
  Accessory_Last = 2;
  Spec_IDs = Spec_ID_Resolve(Item_Of_Entry_Form(*Input_F), Item_Steel_Of_Figure());
  EXPECT_EQ(Spec_IDs.Haze2_ID, 0);
  EXPECT_EQ(Spec_IDs.Kuti_IDs[1].Mekura, 0);
  EXPECT_EQ(Spec_IDs.Bunkatu_ID, 2);
  EXPECT_EQ(Spec_IDs.Choku_Size_ID, 0);
  EXPECT_EQ(Spec_IDs.Muki_ID, 1);  // no direction chosen: 右
  const int16_t ss = Id("Spec_補強_材質", "補強材質ＩＤ", "材質名", "SS400");
  const int16_t sus = Id("Spec_補強_材質", "補強材質ＩＤ", "材質名", "SUS304");
  ASSERT_EQ(Spec_IDs.Hokyo_IDs.size(), 3u);
  // KDFG is stored as ﾄﾞﾝ付FG with the ends' steel material; a reinforcement takes the job's.
  EXPECT_EQ((std::vector<int16_t>{Spec_IDs.Hokyo_IDs[0].Hokyo_ID, Spec_IDs.Hokyo_IDs[0].Kouzai_Size_ID,
                                  Spec_IDs.Hokyo_IDs[0].Kouzai_Zai_ID, Spec_IDs.Hokyo_IDs[0].Hokyo_Muki_ID}),
            (std::vector<int16_t>{3, 2, ss, 0}));
  EXPECT_EQ((std::vector<int16_t>{Spec_IDs.Hokyo_IDs[1].Hokyo_ID, Spec_IDs.Hokyo_IDs[1].Kouzai_Zai_ID,
                                  Spec_IDs.Hokyo_IDs[1].Hokyo_Muki_ID}),
            (std::vector<int16_t>{7, sus, 2}));
  EXPECT_EQ(Spec_IDs.Hokyo_IDs[2].Hokyo_ID, 0);  // after the first unnamed entry

  // While the program drives the form, hidden joint combos are read too.
  f.CB_Kuti[6].Visible = false;
  f.CB_Kuti[6].Text = "共板";
  Auto_Input_ID = 5;
  Spec_IDs = Spec_ID_Resolve(Item_Of_Entry_Form(*Input_F), Item_Steel_Of_Figure());
  EXPECT_EQ(Spec_IDs.Kuti_IDs[2].Kouhou_ID, 1);
  Auto_Input_ID = 0;
  Spec_IDs = Spec_ID_Resolve(Item_Of_Entry_Form(*Input_F), Item_Steel_Of_Figure());
  EXPECT_EQ(Spec_IDs.Kuti_IDs[2].Kouhou_ID, 0);

  f.CB_Haze.Text = "ﾎﾞﾀﾝ";
  EXPECT_THROW(Spec_ID_Resolve(Item_Of_Entry_Form(*Input_F), Item_Steel_Of_Figure()), Item_Record_Error);
}

// In English the material combo shows a material by its English name; the name looked up is the one
// behind the box, and the English name itself names no material.
TEST_F(ItemRecordsMiscTest, InEnglishTheNameBehindTheBoxIsLookedUpNotTheNameItShows) {
  Data_Con.Execute("UPDATE Spec_ﾀﾞｸﾄ材質 SET 材質名_英語 = 'Galvanised' WHERE 材質名 = 'ｶﾞﾙﾊﾞ'");
  const int16_t galva = Id("Spec_ﾀﾞｸﾄ材質", "ﾀﾞｸﾄ材質ＩＤ", "材質名", "ｶﾞﾙﾊﾞ");
  UI_Language = "英語";
  auto& f = *Input_F_E;
  f.CB_Tepp_Zai.Text = "ｶﾞﾙﾊﾞ";
  Show_English(kMaterials, f.CB_Tepp_Zai);
  ASSERT_EQ(f.CB_Tepp_Zai.Text.get(), "Galvanised");
  EXPECT_EQ(Item_Spec_ID("[Spec_ﾀﾞｸﾄ材質]", "ﾀﾞｸﾄ材質ＩＤ", "材質名", Stored_Name(kMaterials, f.CB_Tepp_Zai)), galva);
  EXPECT_THROW(Item_Spec_ID("[Spec_ﾀﾞｸﾄ材質]", "ﾀﾞｸﾄ材質ＩＤ", "材質名", "Galvanised"), Item_Record_Error);
  UI_Language = "日本語";
}

}  // namespace
}  // namespace mrx6::testing
