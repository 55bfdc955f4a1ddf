#include "mrx6/handover/nest_restore_f.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/common/form_captions.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/transfer_form_fixture.h"

namespace mrx6 {
namespace {

using testing::Blanks;

// SA 1-3 transferred, and two transferred round items of the installation's round shapes: an elbow R 7
// (C1 200, angle 90) and an S-pipe R 8 (C1 150, C2 120), SUS on the 0.6 plate (its size 2), one piece each,
// stored on 2024-06-01 at 10:00:00; a third round item not transferred.
class NestRestoreTest : public testing::TransferFormTest {
 protected:
  void SetUp() override {
    TransferFormTest::SetUp();
    for (double id : ids) Set(id, "ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ", true);
    const auto id_of = [](const char* table, const char* id, const char* column, const char* name) {
      return Data_Con.Scalar(std::string("SELECT [") + id + "] FROM [" + table + "] WHERE [" + column + "] = ?", {name})
          .AsDouble();
    };
    const double elbow = id_of("Spec_形状名（丸副）", "形状名ID", "形状名", "丸_ｴﾙﾎﾞ");
    const double s_pipe = id_of("Spec_形状名（丸副）", "形状名ID", "形状名", "丸_S");
    const double sus = id_of("Spec_ﾀﾞｸﾄ材質", "ﾀﾞｸﾄ材質ＩＤ", "材質名", "SUS");
    struct Round {
      double shape;
      double nbr2;
      double c1, c2, sita;
      bool transferred;
    };
    for (const Round& r : {Round{elbow, 7, 200, 0, 90, true}, Round{s_pipe, 8, 150, 120, 0, true},
                           Round{elbow, 9, 100, 0, 45, false}}) {
      const double id = Round_Item(r.shape, r.nbr2);
      Data_Con.Execute(
          "UPDATE Data_丸副_単体設定 SET 鉄板材質 = ?, 鉄板寸度 = 2, 数量 = 1, ﾌﾟﾗｽﾞﾏ変換設定ﾌﾗｸﾞ = 1, ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = ?, "
          "入力日付 = '2024-06-01', 入力時間 = '10:00:00' WHERE 丸副入力ID = ?",
          {sus, r.transferred, id});
      Data_Con.Execute("UPDATE Data_丸副_ｻｲｽﾞ SET C1 = ?, C2 = ?, Sita = ? WHERE 丸副入力ID = ?", {r.c1, r.c2, r.sita, id});
      round_ids.push_back(id);
    }
  }
  // A round item R-`nbr2` of the job with a row in each of its part tables, as the round entry stores one.
  static double Round_Item(double shape, double nbr2) {
    db::Transaction tr(Data_Con);
    Data_Con.Execute("INSERT INTO Data_丸副_単体設定 (ﾃﾞｰﾀID, 丸副名ID, 単品No1, 単品No2) VALUES (?, ?, 'R', ?)",
                     {Bukken_ID, shape, nbr2});
    const double id = static_cast<double>(Data_Con.LastInsertId());
    for (const char* t : {"Data_丸副_接続口", "Data_丸副_ｻｲｽﾞ", "Data_丸副_ｷｬﾝﾊﾞｽ", "Data_丸副_ﾌｰﾄﾞ", "Data_丸副_ﾌﾚｷ",
                          "Data_丸副_金網", "Data_丸副_ﾌﾗﾝｼﾞ類"})
      Data_Con.Execute(std::string("INSERT INTO ") + t + " (丸副入力ID) VALUES (?)", {id});
    for (const char* t : {"Data_丸副_消耗品関連", "Data_丸副_補強"})
      Data_Con.Execute(std::string("INSERT INTO ") + t + " (入力ID) VALUES (?)", {id});
    tr.Commit();
    return id;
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
