// The steel items' and hoods' sketches on the secondary-material form as a user meets them: a bracket's
// check while its sizes are typed with Enter, the gable hood's parts completed from the box just
// entered, and stored items loaded back silently with the sizes they were stored with.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "mrx6/common/entry_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/entry/dataselectmf_f.h"
#include "mrx6/entry/mf_sketch_entry_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {
namespace {

class SteelSketchEntryTest : public testing::MF_Sketch_Entry_Test {
 protected:
  // The sizes put into their boxes as the stored item's, the quantity and "+", then 登録.
  void Register(std::initializer_list<std::pair<int, const char*>> sizes) {
    for (auto [slot, text] : sizes) Box_Of(slot).Text = text;
    F().Size[13].Text = "1";
    int16_t plus = 43;
    F().Size_KeyPress(13, plus);
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    F().CB_Out.UserClick();
  }
  static void Load_Newest() {
    F().CB_ReDel.UserClick();
    DataSelectMF_F_E().CB_Load.UserClick();
  }
  void Gable_Hood() {
    F().CB_FG[21].UserClick();
    F().CB_Hood_Kata.ListIndex = 1;
    ASSERT_EQ(MF_Hood_Name, "ﾌｰﾄﾞ山形");
  }
};

TEST_F(SteelSketchEntryTest, ABracketsHoleDistancesAreCheckedAsTheyAreTyped) {
  F().CB_FG[1].UserClick();
  ASSERT_EQ(MF_FG_Name, "ﾌﾞﾗｹｯﾄ1");
  Type(Sym::W1, "1000");
  Type(Sym::H1, "900");
  Type(Sym::W2, "400");
  // 400 + 600 reach the width: the message, and the focus goes on to the next box as after any entry.
  dialogs.Answer(vb::vbOK, "W2+W3がW1を超えています！", "入力ｴﾗｰ");
  Type(Sym::W3, "600");
  EXPECT_TRUE(Box_Of(Sym::H2).HasFocus());
  EXPECT_EQ(Box_Of(Sym::W3).Text.get(), "600");
  EXPECT_EQ(F().Sizes()[Sym::W3], 600);
  // The standing excess is shown again at the next entry; a wider bracket ends it.
  dialogs.Answer(vb::vbOK, "W2+W3がW1を超えています！", "入力ｴﾗｰ");
  Type(Sym::H2, "300");
  Type(Sym::W1, "1001");
  EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(SteelSketchEntryTest, TheGableHoodCompletesItsPartsFromTheBoxJustEntered) {
  Gable_Hood();
  Type(Sym::W1, "500");
  Type(Sym::L1, "1000");
  Type(Sym::H1, "500");
  Type(Sym::C2, "300");
  EXPECT_EQ(Box_Of(Sym::C1).Text.get(), "350");
  EXPECT_EQ(Box_Of(Sym::C3).Text.get(), "350");
  EXPECT_EQ(F().Sizes()[Sym::C3], 350);
  EXPECT_TRUE(Box_Of(Sym::C5).HasFocus());
  Type(Sym::C5, "0");
  EXPECT_EQ(Box_Of(Sym::C4).Text.get(), "250");
  EXPECT_EQ(Box_Of(Sym::C6).Text.get(), "250");
  Type(Sym::C1, "400");
  EXPECT_EQ(Box_Of(Sym::C3).Text.get(), "300");
  dialogs.Answer(vb::vbOK, "C1+C2+C3がL1を超えています！", "入力ｴﾗｰ");
  Box_Of(Sym::C3).Text = "301";
  Type(Sym::C4, "250");
}

TEST_F(SteelSketchEntryTest, AStoredItemComesBackWithItsOwnSizesAndNoMessage) {
  // A gable hood whose top face is off centre and whose W parts exceed W1 (a failed check does not stop
  // the registration).
  Gable_Hood();
  Register({{Sym::W1, "500"}, {Sym::L1, "1000"}, {Sym::H1, "500"}, {Sym::C1, "300"}, {Sym::C2, "200"},
            {Sym::C3, "500"}, {Sym::C4, "100"}, {Sym::C5, "200"}, {Sym::C6, "300"}, {Sym::S1, "150"}, {Sym::S2, "300"}});
  const double hood = Data_Con.Scalar("SELECT MAX(丸副入力ID) FROM Data_丸副_単体設定").AsDouble(0);
  // A bracket whose holes reach past its width.
  F().TB_TanpinNbr2.Text = "2";
  F().CB_FG[1].UserClick();
  Register({{Sym::W1, "1000"}, {Sym::H1, "900"}, {Sym::W2, "400"}, {Sym::W3, "600"}, {Sym::H2, "300"}, {Sym::H3, "300"}});
  const std::size_t shown = dialogs.Transcript().size();

  Load_Newest();  // the bracket
  EXPECT_EQ(MF_FG_Name, "ﾌﾞﾗｹｯﾄ1");
  EXPECT_EQ(Box_Of(Sym::W3).Text.get(), "600");
  EXPECT_EQ(dialogs.Transcript().size(), shown);

  // The hood: its parts as stored, not completed from C2, C5 or S2 as the load passes their boxes.
  F().CB_ReDel.UserClick();
  auto& list = DataSelectMF_F_E();
  list.List_Data.ListIndex = 1;
  list.CB_Load.UserClick();
  ASSERT_EQ(MF_Hood_Name, "ﾌｰﾄﾞ山形");
  const std::pair<int, const char*> stored[] = {{Sym::C1, "300"}, {Sym::C3, "500"}, {Sym::C4, "100"},
                                                {Sym::C6, "300"}, {Sym::S1, "150"}, {Sym::S2, "300"}};
  for (auto [slot, text] : stored) EXPECT_EQ(Box_Of(slot).Text.get(), text) << slot;
  EXPECT_EQ(dialogs.Transcript().size(), shown);
  EXPECT_EQ(Silent_Check, 0);
  // Stored again as it came back.
  dialogs.Answer(vb::vbOK, "修正しますか?", "確認");
  F().CB_Out.UserClick();
  EXPECT_EQ(Data_Con.Scalar("SELECT C1 FROM Data_丸副_ｻｲｽﾞ WHERE 丸副入力ID = ?", {hood}).AsDouble(0), 300);
  EXPECT_EQ(Data_Con.Scalar("SELECT C3 FROM Data_丸副_ｻｲｽﾞ WHERE 丸副入力ID = ?", {hood}).AsDouble(0), 500);
}

}  // namespace
}  // namespace mrx6
