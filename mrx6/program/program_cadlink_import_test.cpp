// The CAD-link import in the program as it starts: members a reader left in LINKBUZAI listed in the
// CAD-link list window, chosen, and walked by 転送開始 into the member record, what the filling sees of
// each member recorded on its way into the program's own; the end of the run, the error list, and a run
// that fails half-way.
#include <gtest/gtest.h>

#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/cadlink/import/cadlink_f.h"
#include "mrx6/cadlink/import/cadlinkerr_f.h"
#include "mrx6/cadlink/import/import_run.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/shell/entry_item.h"
#include "platform/forms/runtime.h"

namespace mrx6 {
namespace {

using Row = std::vector<std::pair<std::string, db::Value>>;

// What the filling saw of one member.
struct Seen {
  Link_Member_Type member;
  std::array<Link_Hole_Type, 11> holes;
  int16_t running = 0;
  bool entry_loaded = false, entry_visible = true, start_enabled = true, exit_enabled = true;
  int16_t pointer = 0;
};

class CADLinkImportTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    CADLink_Fill = [this, real = CADLink_Fill] {
      seen.push_back({Link_Member, Link_Hole, CADLink_Running, Input_F.IsLoaded(),
                      Input_F.IsLoaded() && Input_F->Visible.get(), CADLink_F->CB_Start.Enabled.get(),
                      CADLink_F->CB_Exit.Enabled.get(), vb::Screen.MousePointer});
      real();
    };
  }

  // LINKBUZAI as a reader leaves it, and the list window the reader then shows.
  static void Read_Members(const std::vector<Row>& rows) {
    LinkBuzai_OpenClose("OPEN");
    int id = 1;
    for (Row row : rows) {
      row.insert(row.begin(), {"ID", id++});
      LinkBuzai_AddValues(row);
    }
    LinkBuzai_OpenClose("CLOSE");
    CADLink_SOFT_F->CADLink_転送();
    ASSERT_TRUE(CADLink_F.IsLoaded());
    ASSERT_TRUE(CADLink_F->Visible.get());
  }

  static int Items() { return Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(); }

  void Start_Expecting_End() {
    dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
    CADLink_F->CB_Start.UserClick();
  }

  std::vector<Seen> seen;
};

TEST_F(CADLinkImportTest, ChosenMembersReachTheFillingOneByOne) {
  New_Job();
  CADLink_Soft = "CADEWA";
  Read_Members({
      {{"Buzai_Code", 30001}, {"Haze", db::Null}, {"Zai", 3}, {"Num", db::Null}, {"WA", 400}, {"HA", 300}, {"La", 1000},
       {"Windward_Shape_Fg1", 4}, {"Windward_Shape_Fg2", 4}},
      {{"Buzai_Code", 12345}, {"Keitou_Name", "X"}},  // not a member code the import takes
      {{"Buzai_Code", 99950801}, {"Keitou_Name", "EA"}, {"Num", 5}, {"Haze", 2}, {"Zai", db::Null}, {"WA", 800},
       {"HA", 400}, {"La", 600},
       {"Open_hole_Info_A05", "1"}, {"Open_hole_Info_B05", 200}, {"Open_hole_Info_C05", 100},
       {"Open_hole_Size_A05", 2}, {"Open_hole_Size_B05", 50}, {"Open_hole_Size_C05", 60}},
      {{"Buzai_Code", 30001}, {"Keitou_Name", "not chosen"}},
      {{"Buzai_Code", 10008}, {"Keitou_Name", "SA"}, {"Keitou_No", 4}, {"Num", 0}, {"Windward_Shape_Fg1", 4},
       {"Windward_Shape_Fg2", 1}, {"Buzai_Fure_Size1", -25}, {"Buzai_Agari_Fg1", -1}, {"Ri", -150}, {"WA", 300},
       {"WB", 300}, {"HA", 250}, {"HB", 250}, {"Lx", 300}, {"Ly", 200}},
  });
  CADLink_F->List_Data.SetSelected(3, false);
  Start_Expecting_End();

  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(Items(), 3);  // each registered by the program's filling
  const Link_Member_Type& a = seen[0].member;
  EXPECT_EQ(a.CADLink_BuzaiCode, 30001);
  EXPECT_EQ(a.Keitou_Name, "Link");  // no system name
  EXPECT_EQ(a.Keitou_No, 1);         // the first member without a number
  EXPECT_EQ(a.Num, 1);               // no quantity
  EXPECT_EQ(a.Haze, 0);
  EXPECT_EQ(a.Zai, 3);               // a Null seam code leaves the material as it is
  EXPECT_EQ(a.Link_Size.WA, 400);
  EXPECT_EQ(a.Link_Size.La, 1000);
  EXPECT_EQ(a.Link_Size.T3, 0);

  const Seen& b = seen[1];
  EXPECT_EQ(b.member.CADLink_BuzaiCode, 70002);  // the chamber box is taken as the six-face box
  EXPECT_EQ(b.member.Keitou_No, 2);              // the passed-over row took no number
  EXPECT_EQ(b.member.Num, 5);
  EXPECT_EQ(b.member.Haze, 2);
  EXPECT_EQ(b.member.Zai, 0);
  for (int s = 0; s <= 3; ++s) EXPECT_EQ(b.holes[static_cast<std::size_t>(s)].Open_hole_Info_A, 0) << s;
  EXPECT_EQ(b.holes[4].Open_hole_Info_A, 1);
  EXPECT_EQ(b.holes[4].Open_hole_Info_B, 200);
  EXPECT_EQ(b.holes[4].Open_hole_Size_A, 3);  // face code 2 of a box is face 3
  EXPECT_EQ(b.holes[4].Open_hole_Size_C, 60);
  EXPECT_EQ(b.holes[0].Open_hole_Size_A, 1);  // an empty entry (face code 0) gets face 1

  const Link_Member_Type& c = seen[2].member;
  EXPECT_EQ(c.CADLink_BuzaiCode, 10008);
  EXPECT_EQ(c.Keitou_No, 4);
  EXPECT_EQ(c.Num, 1);                  // a quantity of 0 is 1
  EXPECT_EQ(c.Windward_Shape_Fg2, 100);  // the elbow with side plates
  EXPECT_EQ(c.Buzai_Fure_Size1, -25);    // offsets keep their sign
  EXPECT_EQ(c.Buzai_Agari_Fg1, 0);       // flags only when greater than 0
  EXPECT_EQ(c.Link_Size.Ri, 150);

  // During the run: the flag up, the entry form loaded but hidden, the list window's buttons locked.
  for (const Seen& s : seen) {
    EXPECT_EQ(s.running, -1);
    EXPECT_TRUE(s.entry_loaded);
    EXPECT_FALSE(s.entry_visible);
    EXPECT_FALSE(s.start_enabled);
    EXPECT_FALSE(s.exit_enabled);
    EXPECT_EQ(s.pointer, vb::vbHourglass);
  }
  // After it: all back, every entry deselected, the check list offered.
  EXPECT_EQ(CADLink_Running, 0);
  EXPECT_EQ(vb::Screen.MousePointer, vb::vbDefault);
  EXPECT_FALSE(Input_F.IsLoaded());
  EXPECT_TRUE(CADLink_F->CB_Start.Enabled);
  EXPECT_TRUE(CADLink_F->CB_Check.Enabled);
  EXPECT_EQ(CADLink_F->List_Data.SelCount(), 0);
  EXPECT_EQ(Renban_Mode, 0);
  EXPECT_EQ(Link_MinR, 100);
  EXPECT_EQ(Link_MinR_Branch, 50);
  EXPECT_TRUE(CADLink_ErrList.empty());

  // A second 転送開始 without choosing again transfers nothing.
  seen.clear();
  Start_Expecting_End();
  EXPECT_TRUE(seen.empty());
}

TEST_F(CADLinkImportTest, RevitStraightDuctsOfAStandardLength) {
  New_Job();
  CADLink_Soft = "Revit";
  const Row tfd{{"Buzai_Code", 30001}, {"Windward_Shape_Fg1", 4}, {"Windward_Shape_Fg2", 4}, {"La", 1820},
                {"Open_hole_Info_A01", "1"}, {"Open_hole_Size_A01", 5}, {"WA", 400}, {"HA", 300}};
  Row fg = tfd;
  fg[1].second = 1;
  fg[2].second = 1;
  Row mixed = tfd;
  mixed[2].second = 1;
  Row other_length = tfd;
  other_length[3].second = 1800;
  Read_Members({tfd, fg, mixed, other_length});
  CADLink_F_Form& f = *CADLink_F;
  ASSERT_TRUE(f.F_Teisyaku.Visible);
  f.CK_Tei_Flag.UserClick();
  f.TB_CAD_Tei_Size[0].Text = "1820";
  f.TB_CAD_Tei_Size[1].Text = "0";
  f.TB_CAD_Tei_Size[2].Text = "0";
  f.TB_CAD_Tei_Size[3].Text = "1820";  // the second FG length
  f.CB_Start.UserClick();
  ASSERT_EQ(seen.size(), 4u);
  // What the program's filling makes of them. A straight duct records the sizes of its faces 1-4 only,
  // so the opening on face 5 has no place on any of them. The angle set of the shop's 標準仕様 has
  // no class limits (a new installation brings no set: the shop makes its own), so an FG end of 400 × 300
  // has no angle size and its steel size stays empty: the ducts with FG ends are refused by the
  // registration, the two 共板 ones are items.
  EXPECT_EQ(CADLink_ErrList,
            (std::vector<std::string>{
                "警告　開口転送不可  Link  1", "警告　アングルサイズ  Link  2", "警告　アングルサイズ  Link  2",
                "警告　開口転送不可  Link  2",
                "不可　転送不可 鋼材サイズ1 鋼材サイズ2 以上の項目にエラーがあるため登録・修正できません。  Link  2",
                "警告　アングルサイズ  Link  3", "警告　開口転送不可  Link  3",
                "不可　転送不可 鋼材サイズ2 以上の項目にエラーがあるため登録・修正できません。  Link  3",
                "警告　開口転送不可  Link  4"}));
  EXPECT_EQ(Items(), 2);
  EXPECT_EQ(seen[0].member.CADLink_BuzaiCode, 30010);
  EXPECT_EQ(seen[1].member.CADLink_BuzaiCode, 30010);
  EXPECT_EQ(seen[2].member.CADLink_BuzaiCode, 30001);  // 共板 at one end, FG at the other
  EXPECT_EQ(seen[3].member.CADLink_BuzaiCode, 30001);
  EXPECT_EQ(seen[0].holes[0].Open_hole_Size_A, 5);     // Revit faces are face numbers already
}

// Members that pass the import's filter but that no filling family takes (10104, 70005): each is listed
// as not transferable, the error list shows them, and its OK only closes it.
TEST_F(CADLinkImportTest, MembersNoFamilyTakesAreListed) {
  New_Job();
  Read_Members({{{"Buzai_Code", 10104}, {"Keitou_Name", "SA"}, {"Keitou_No", 7}},
                {{"Buzai_Code", 12345}},
                {{"Buzai_Code", 70005}}});
  CADLink_F->CB_Start.UserClick();
  ASSERT_TRUE(CADLinkERR_F.IsLoaded());
  EXPECT_TRUE(CADLinkERR_F->Visible);
  CADLinkERR_F_Form& e = *CADLinkERR_F;
  ASSERT_EQ(e.L_CADLinkERR.ListCount(), 2);
  EXPECT_EQ(e.L_CADLinkERR.List(0), "不可　転送不可  SA  7");
  EXPECT_EQ(e.L_CADLinkERR.List(1), "不可　転送不可  Link  1");
  e.CB_OK.UserClick();
  EXPECT_FALSE(CADLinkERR_F.IsLoaded());
  EXPECT_TRUE(CADLink_F->Visible);
}

TEST_F(CADLinkImportTest, NoJobNoRun) {
  Read_Members({{{"Buzai_Code", 30001}}});
  Renban_Mode = 1;
  dialogs.Answer(vb::vbOK, "データが選択されていません。データを新規作成・選択してから再度クリックして下さい。", "印刷選択エラー");
  CADLink_F->CB_Start.UserClick();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(Renban_Mode, 0);
  EXPECT_EQ(CADLink_F->List_Data.SelCount(), 1);
}

// A run that fails half-way gives the flag, the pointer, the entry form and the window's buttons back.
TEST_F(CADLinkImportTest, AFailedRunRestoresTheForms) {
  New_Job();
  Read_Members({{{"Buzai_Code", 30001}}, {{"Buzai_Code", 30001}}});
  // The entry form failing on the second member: nothing in the program fails so on its own.
  CADLink_Fill = [real = CADLink_Fill, n = 0]() mutable {
    if (++n == 2) throw helmcam::Error("the entry form failed");
    real();
  };
  EXPECT_THROW(CADLink_F->CB_Start.UserClick(), helmcam::Error);
  EXPECT_EQ(CADLink_Running, 0);
  EXPECT_EQ(vb::Screen.MousePointer, vb::vbDefault);
  EXPECT_FALSE(Input_F.IsLoaded());
  EXPECT_TRUE(CADLink_F->CB_Start.Enabled);
  EXPECT_TRUE(CADLink_F->CB_Exit.Enabled);
  EXPECT_FALSE(BuzaiDB_Con.IsOpen());
}

// The angle size of each flanged end by the job's size classes, as the program's filling leaves it on the
// entry form it registers: seen when 登録 is pressed.
TEST_F(CADLinkImportTest, AngleSizesOfTheFlangedEnds) {
  New_Job();
  Job_Angle_Size = {300, 450, 600, 750, 900};
  // The classes name the angles of a new installation's steel list: 1 "L-25", 2 "L-30".
  Job_Angle_Kubun = {1, 1, 2, 2, 25};
  struct At_Registration {
    std::string zai, end1_steel;
  };
  std::vector<At_Registration> registered;
  bool watching = false;
  CADLink_Fill = [&, real = CADLink_Fill] {
    Input_F_Entry& f = *Input_F_E;
    if (!watching) {
      watching = true;
      f.CB_Out.Click = [&f, &registered, out = f.CB_Out.Click] {
        registered.push_back({Item_Of_Entry_Form(f).flange_material, f.CB_Kuti[1].Text.get()});
        out();
      };
    }
    real();
  };
  Read_Members({
      // 500 is over 300 and 450, not over 600: the third size, class 2. End 2 is 共板, which takes no
      // angle; end 3 (1000) is over every size, end 4 (800) of the fifth, class 25, which the list does not
      // hold: no angle for either, a warning each.
      {{"Buzai_Code", 30001}, {"Keitou_Name", "SA"}, {"Keitou_No", 1}, {"Windward_Shape_Fg1", 1},
       {"Windward_Shape_Fg2", 4}, {"Windward_Shape_Fg3", 2}, {"Windward_Shape_Fg4", 103}, {"WA", 500}, {"HA", 300},
       {"WB", 1000}, {"WC", 1000}, {"WD", 800}, {"La", 1000}},
      // An end of joint code 0 ends the walk: end 3, over every size, gives no warning. Without a joint
      // at end 1 the registration refuses the duct.
      {{"Buzai_Code", 30001}, {"Keitou_Name", "SA"}, {"Keitou_No", 2}, {"Windward_Shape_Fg2", 4},
       {"Windward_Shape_Fg3", 2}, {"WA", 500}, {"HA", 300}, {"WC", 1000}, {"La", 1000}},
  });
  CADLink_F->CB_Start.UserClick();
  ASSERT_EQ(registered.size(), 2u);
  // The item's angle material is the job's.
  EXPECT_FALSE(Job_Angle_Zai.empty());
  EXPECT_EQ(registered[0].zai, Job_Angle_Zai);
  EXPECT_EQ(registered[0].end1_steel, "L-30");
  EXPECT_EQ(Items(), 1);
  ASSERT_TRUE(CADLinkERR_F.IsLoaded());
  EXPECT_EQ(CADLinkERR_F->L_CADLinkERR.Items(),
            (std::vector<std::string>{"警告　アングルサイズ  SA  1", "警告　アングルサイズ  SA  1",
                                      "不可　転送不可 接合工法1 以上の項目にエラーがあるため登録・修正できません。  SA  2"}));
}

}  // namespace
}  // namespace mrx6
