// What one item leaves for the next on the entry form of a new installation: each item is stored as it
// was typed, whatever was registered, loaded or looked at before it. Each case is two items on a new
// start, the second's stored value compared with what it stores entered first.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace next_item_test {
namespace {

class NextItemTest : public testing::FreshCADLinkTest {
 protected:
  void SetUp() override {
    FreshCADLinkTest::SetUp();
    First_Specification();
    First_Job();
    Start_F->CB_KakuInput.UserClick();
  }

  // The shape's palette button pressed (the palette of its kind shown first), the item numbered, the
  // typed sizes entered and the others proposed, completed with "+" and registered; its 入力ＩＤ.
  // The palette buttons that choose a shape, pressed on the entry form as it is loaded now (戻る unloads
  // the form).
  using Press = void (*)(Input_F_Entry&);

  double Registered(Press press, bool round, const std::string& number,
                    const std::map<std::string, std::string>& typed = {}) {
    Input_F_Entry& f = *Input_F_E;
    if (f.F_Maru.Visible.get() != round) f.CB_Select_Input.UserClick();
    press(f);
    Item_Number("N", number);
    Sizes_Typed(typed);
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    EXPECT_EQ(Figure_Ready, -1) << Shape_Name << " not completed";
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    f.CB_Out.UserClick();
    return Data_Con.Scalar("SELECT 入力ＩＤ FROM Data_角_単体設定 WHERE 単品番号1 = 'N' AND 単品番号2 = ?",
                           {vb::Val(number)})
        .AsDouble(0);
  }

  // The first item of the list loaded for correction, then 戻る and the entry form opened again.
  static void First_Loaded_And_Left() {
    Input_F_E->CB_ReDel.UserClick();
    DataSelect_F->List_Data.ListIndex = 0;
    DataSelect_F->CB_Load.UserClick();
    Input_F_E->CB_Cancel.UserClick();
    Start_F->CB_KakuInput.UserClick();
  }

  static std::string Stored(const char* column, double id) {
    return Data_Con.Scalar(std::string("SELECT ") + column + " FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id})
        .AsString("NULL");
  }
};

// An elbow 1000 wide on the new installation's 補強 set (across from 750) is one the job's specification
// reinforces; a closing plate, a round T pipe or a variable elbow typed by its height has no reinforcement
// of its own, entered after it or after it was loaded as entered first.
TEST_F(NextItemTest, ReinforcementTheSpecificationRequiresIsTheItemsOwn) {
  const double elbow = Registered([](Input_F_Entry& f) { f.CBb_Erubo.UserClick(); }, false, "1", {{"W1", "1000"}});
  EXPECT_EQ(Stored("横補強仕様ﾌﾗｸﾞ", elbow), "-1");
  struct Case {
    const char* name;
    Press press;
    bool round;
  } cases[] = {{"closing plate", [](Input_F_Entry& f) { f.CBF_Mekura.UserClick(); }, false},
               {"round T pipe", [](Input_F_Entry& f) { f.CB_Maru_TKan[0].UserClick(); }, true},
               {"variable elbow by its height",
                [](Input_F_Entry& f) {
                  f.CB_FErubo.UserClick();
                  f.CB_KhenEru[3].UserClick();
                },
                false}};
  int number = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Stored("横補強仕様ﾌﾗｸﾞ", Registered(c.press, c.round, std::to_string(number++))), "0") << "after the elbow";
    First_Loaded_And_Left();
    EXPECT_EQ(Stored("横補強仕様ﾌﾗｸﾞ", Registered(c.press, c.round, std::to_string(number++))), "0")
        << "after the elbow loaded";
  }
}

// A silencer elbow with a square inside and the sizes the form proposes, completed: its reinforcement kind
// list stands beside あり/なし. あり chosen on it is dropped again (the size takes none, and the form says
// so); the same elbow entered next offers the list as the first did.
TEST_F(NextItemTest, TheReinforcementKindListIsOfferedAsOnTheFirstItem) {
  Input_F_Entry& f = *Input_F_E;
  const auto offered = [&] { return f.CB_Yoko_Ho.EffectiveVisible(false) && f.CB_Yoko_Ho.EffectiveEnabled(); };
  const auto silencer = [](Input_F_Entry& f) {
    f.CBb_S_Erubo.UserClick();
    f.CBs_S_Erubo[1].UserClick();
  };
  silencer(f);
  Item_Number("N", "1");
  Sizes_Typed({});
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  ASSERT_TRUE(offered()) << "first item";
  dialogs.Answer(vb::vbOK, "このｻｲｽﾞの時は\r横補強入りません！", "お知らせ");
  f.OB_Ho_Yoko_Ari.UserClick();
  EXPECT_TRUE(f.OB_Ho_Yoko_Nasi.Value.get());
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 1);
  silencer(f);
  Sizes_Typed({});
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  EXPECT_TRUE(offered()) << "after an item whose reinforcement was dropped";
}

}  // namespace
}  // namespace next_item_test
}  // namespace mrx6
