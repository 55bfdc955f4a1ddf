#include "mrx6/handover/nest_restore_f.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/common/form_captions.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/transfer_form_fixture.h"

namespace mrx6 {
namespace {

using testing::Blanks;

// SA 1-3 transferred, and two transferred round items entered on the secondary-material form of the job,
// SUS on the 0.6 plate, one piece each, stored on 2024-06-01 at 10:00:00: a plasma-cut elbow R 7 (C1 200,
// angle 90) and a plasma-cut S-pipe R 8 (C1 150); a third elbow R 9 (C1 100, angle 45) not transferred.
class NestRestoreTest : public testing::TransferFormTest {
 protected:
  void SetUp() override {
    TransferFormTest::SetUp();
    for (double id : ids) Set(id, "ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ", true);
    Date_Today = [] { return std::string("2024-06-01"); };
    Time_Now = [] { return std::string("10:00:00"); };
    Start_F->CB_MFINput.UserClick();
    Round_Item("7", 0, {{"C1", "200"}, {"R1", "300"}, {"θ", "90"}});
    Round_Item("8", 1, {{"C1", "150"}, {"F1", "120"}, {"S1", "100"}, {"L1", "300"}, {"S2", "100"}});
    Round_Item("9", 0, {{"C1", "100"}, {"R1", "300"}, {"θ", "45"}});
    InputMF_F_E().CB_Cancel.UserClick();
    // R 7 and R 8 as a transfer leaves them.
    for (std::size_t i : {0u, 1u})
      Data_Con.Execute("UPDATE Data_丸副_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = ? WHERE 丸副入力ID = ?", {true, round_ids[i]});
  }
  // R-`nbr2` of the form's plasma-cut kind `kind` (0 the elbow, 1 the S-pipe), its sizes in the boxes whose
  // captions name their symbols, SUS on the 0.6 plate, one piece, registered.
  void Round_Item(const char* nbr2, int16_t kind, std::initializer_list<std::pair<const char*, const char*>> sizes) {
    InputMF_F_Entry& mf = InputMF_F_E();
    mf.TB_TanpinNbr1.Text = "R";
    mf.TB_TanpinNbr2.Text = nbr2;
    mf.CB_Maru[kind].UserClick();
    for (int16_t box = 0; box < 13; ++box)
      for (const auto& [symbol, size] : sizes)
        if (mf.LabelN[box].Caption.get() == symbol) mf.Size[box].Text = size;
    mf.CB_Tepp_Zai.UserSelect(std::string_view("SUS"));
    mf.CB_Tepp_Size.UserSelect(std::string_view("0.6"));
    mf.Size[13].Text = "";
    mf.Size[13].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    mf.CB_Out.UserClick();
    round_ids.push_back(Data_Con.Scalar("SELECT MAX(丸副入力ID) FROM Data_丸副_単体設定").AsDouble());
  }
  bool Round_Flag(double id) {
    return Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_丸副_単体設定 WHERE 丸副入力ID = ?", {id}).AsBool(false);
  }
  // The transfer form from the main menu, then its 転送ﾌﾗｸﾞ復帰.
  Select_CheckNest_F_Form& Open_Restore() {
    Start_F->CB_Purazuma.UserClick();
    SelectNest_F->CB_Reset.UserClick();
    return *Select_CheckNest_F;
  }

  std::vector<double> round_ids;
};

TEST_F(NestRestoreTest, ListsTransferredSquareItemsFirstThenRoundOnesAllSelected) {
  Select_CheckNest_F_Form& f = Open_Restore();
  EXPECT_TRUE(f.Visible);
  ASSERT_EQ(f.List_Data.ListCount(), 5);
  EXPECT_EQ(f.List_Data.SelCount(), 5);
  EXPECT_EQ(Nest_Item_LastKaku, 2);
  EXPECT_EQ(Nest_Item_Last, 4);
  EXPECT_EQ(Nest_Item_LastMaru, 4);
  EXPECT_EQ(Nest_Item_List[0].Key, ids[0]);
  EXPECT_EQ(Nest_Item_List[4].Key, round_ids[1]);
  // Square widths 30, 6, 30, 10, 6, 6, 6, 4, 20 with four blanks before item number 2.
  // The job's plate material 亜鉛 is 4 bytes in CP932: 6 blanks fill its 10-byte field.
  EXPECT_EQ(f.List_Data.List(0), "  SA" + Blanks(28) + "\t    1" + Blanks(5) + "\t  定尺" + Blanks(26) + "\t  亜鉛" +
                                     Blanks(6) + "\t  0.5" + Blanks(3) + "\t  500" + Blanks(3) + "\t  300" +
                                     Blanks(3) + "\t  2" + Blanks(3) + "\t  2024-05-06 07:08:09 ");
  // Round widths 6, 6, 14, 10, ...: the elbow shows C1 and its angle, the S-pipe C1 and 0.
  // "丸_ｴﾙﾎﾞ" is 7 bytes: 丸 2, _ 1, ｴﾙﾎﾞ 4.
  const std::string tail = "\t  SUS" + Blanks(7) + "\t  0.6" + Blanks(3);
  const std::string date = "\t  1" + Blanks(3) + "\t  2024-06-01 10:00:00 ";
  EXPECT_EQ(f.List_Data.List(3), "  R" + Blanks(5) + "\t  7" + Blanks(5) + "\t  丸_ｴﾙﾎﾞ" + Blanks(7) + tail + "\t  200" +
                                     Blanks(3) + "\t  90" + Blanks(4) + date);
  EXPECT_EQ(f.List_Data.List(4), "  R" + Blanks(5) + "\t  8" + Blanks(5) + "\t  丸_S" + Blanks(10) + tail + "\t  150" +
                                     Blanks(3) + "\t  0" + Blanks(5) + date);
}

TEST_F(NestRestoreTest, RestoreClearsTheChosenFlagsOfBothKindsAndRefreshesTheTransferForm) {
  Select_CheckNest_F_Form& f = Open_Restore();
  // OFF then 復帰: nothing changes, the form closes.
  f.CB_CKOnOFF[1].UserClick();
  EXPECT_EQ(f.List_Data.SelCount(), 0);
  f.CB_RePair.UserClick();
  EXPECT_FALSE(vb::Forms::IsLoaded("Select_CheckNest_F"));
  for (double id : ids) EXPECT_TRUE(Flag(id));
  EXPECT_TRUE(Round_Flag(round_ids[0]));
  EXPECT_EQ(SelectNest_F->List_Data.ListCount(), 0);

  // SA 2 and the S-pipe.
  Select_CheckNest_F_Form& again = Open_Restore();
  again.CB_CKOnOFF[1].UserClick();
  again.List_Data.SetSelected(1, true);
  again.List_Data.SetSelected(4, true);
  again.CB_RePair.UserClick();
  EXPECT_TRUE(Flag(ids[0]));
  EXPECT_FALSE(Flag(ids[1]));
  EXPECT_TRUE(Flag(ids[2]));
  EXPECT_TRUE(Round_Flag(round_ids[0]));
  EXPECT_FALSE(Round_Flag(round_ids[1]));
  // The transfer form lists SA 2 again, in its own entries.
  ASSERT_EQ(SelectNest_F->List_Data.ListCount(), 1);
  EXPECT_EQ(Nest_Item_List[0].Key, ids[1]);
  EXPECT_EQ(Nest_Item_List[0].Quantity, 3);

  // ｷｬﾝｾﾙ also gives the transfer form its own list back.
  Open_Restore().CB_Exit.UserClick();
  EXPECT_EQ(SelectNest_F->List_Data.ListCount(), 1);
  EXPECT_EQ(Nest_Item_List.size(), 1u);
}

TEST_F(NestRestoreTest, ShapesThatCannotBeDevelopedAreNeverListed) {
  Data_Con.Execute("UPDATE [Spec_形状名（角）] SET 展開ﾌﾗｸﾞ = 0 WHERE 形状名 = '定尺'");
  Select_CheckNest_F_Form& f = Open_Restore();
  EXPECT_EQ(f.List_Data.ListCount(), 2);
  EXPECT_EQ(Nest_Item_LastKaku, -1);
  EXPECT_EQ(Nest_Item_Last, 1);
}

TEST_F(NestRestoreTest, EnglishCaptions) {
  Caption_Strict = true;
  UI_Language = "英語";
  Select_CheckNest_F_Form& f = *Select_CheckNest_F;
  vb::Load(f);
  EXPECT_EQ(f.Caption.get(), "Ruza transmission");
  EXPECT_EQ(f.Label1[1].Caption.get(), "Name of shape");
  EXPECT_EQ(f.Label1[6].Caption.get(), "Date");
  EXPECT_EQ(f.CB_RePair.Caption.get(), "Return flag");
  EXPECT_EQ(f.CB_Exit.Caption.get(), "Return");
  EXPECT_EQ(f.Label1[7].Caption.get(), "H");
}

}  // namespace
}  // namespace mrx6
