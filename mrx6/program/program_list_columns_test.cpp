// The lists whose rows are TAB-joined fields under a row of heading labels, filled as a new shop fills
// them: the CAD-link list after a CADEWA file is read, the Nest転送 list and its restore form after the
// import, and the job list. Each field is measured where the list lays it out, a character taking the
// width of its CP932 bytes at a half-width character (90 twips) each, as a fixed-pitch 9-point face
// shows it: every field stands under its own heading, none pushed off by the one before, none running
// into the next heading; in Japanese and in English.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "mrx6/common/ui_language.h"
#include "mrx6/handover/nest_restore_f.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/shell/dataapp_form.h"
#include "platform/forms/list_columns.h"
#include "platform/text/cp932.h"

namespace mrx6 {
namespace {

using testing::Cadewa_Header;

double Fixed_Pitch(std::string_view text) { return 90.0 * static_cast<double>(vb::ToCP932(std::string(text)).size()); }

// The caption of the label whose left edge is `left` among those heading the list.
std::string Heading_Caption(const vb::ListControl& list, double left) {
  std::string caption;
  double nearest = -1;
  for (const vb::Control* c : list.Parent().Controls()) {
    const auto* l = dynamic_cast<const vb::Label*>(c);
    if (!l || !l->Visible || l->Left != left || l->Top + l->Height > list.Top + 60) continue;
    if (l->Top + l->Height > nearest) nearest = l->Top + l->Height, caption = l->Caption.get();
  }
  return caption;
}

// Every row's fields where their headings stand; `under` maps a field's text to the heading it must
// stand under (Japanese captions). Every heading shows whole before the next one, the last before the
// list's right edge.
void Rows_Under_Headings(const vb::ListControl& list, const std::map<std::string, std::string>& under) {
  const std::vector<double> stops = vb::List_Heading_Lefts(list);
  ASSERT_GE(stops.size(), 2u) << list.FullName();
  for (std::size_t h = 0; h < stops.size(); ++h) {
    const double end = h + 1 < stops.size() ? stops[h + 1] : list.Left + list.Width;
    const std::string caption = Heading_Caption(list, stops[h]);
    EXPECT_LE(stops[h] + Fixed_Pitch(caption), end) << list.FullName() << " heading " << caption;
  }
  ASSERT_GT(list.ListCount(), 0) << list.FullName();
  std::map<std::string, std::string> found;
  for (int16_t r = 0; r < list.ListCount(); ++r) {
    SCOPED_TRACE(list.FullName() + " row " + std::to_string(r) + ": " + list.List(r));
    const std::vector<vb::List_Cell> cells = vb::List_Row_Cells(list, list.List(r), Fixed_Pitch);
    ASSERT_FALSE(cells.empty());
    for (std::size_t k = 0; k < cells.size(); ++k) {
      const vb::List_Cell& c = cells[k];
      const auto h = static_cast<std::size_t>(c.heading);
      if (k == 0 || cells[k - 1].heading != c.heading) EXPECT_EQ(c.left, stops[h]) << c.text;
      if (h + 1 < stops.size() && !c.text.empty()) EXPECT_LE(c.left + Fixed_Pitch(c.text), stops[h + 1]) << c.text;
      if (under.count(c.text) != 0) found[c.text] = Heading_Caption(list, stops[h]);
    }
  }
  if (UI_Language != "英語") EXPECT_EQ(found, under) << list.FullName();
}

class ListColumnsTest : public testing::FreshCADLinkTest {
 protected:
  void Lists_Of_A_New_Shop() {
    First_Specification();
    Start_F->CB_Bukken.UserClick();
    Set_Bukken_F_Form& job = *Set_Bukken_F;
    job.TB_BNum.Text = "A-001";
    job.CBox_Place.Text = "第一工場増築工事";
    job.TB_Floor.Text = "3F";
    for (vb::ComboBox* box : {&job.CB_Siyo[0], &job.CB_Siyo[1], &job.CB_AirType, &job.CB_Lib, &job.CB_Angle_Color,
                              &job.CB_Tepp_Zai, &job.CB_Angle_Zai, &job.CB_Pak, &job.CB_Syo_Zai, &job.CB_Siel_Zai})
      if (box->ListIndex < 0 && box->ListCount() > 0) box->UserSelect(0);
    job.CB_Input.UserClick();
    ASSERT_GT(Bukken_ID, 0);

    const Cadewa_Header chamber{.code = "160101", .name = "SA-12", .number = "34", .end1 = "1", .end2 = "1"};
    const Cadewa_Header straight{.code = "140101", .name = "EA", .number = "5", .end1 = "1", .end2 = "1"};
    Read_PL2({{chamber, {"700", "450", "700", "450", "800"}}, {straight, {"400", "250", "400", "250", "1500"}}});
    ASSERT_TRUE(CADLink_F.IsLoaded());
    const bool en = UI_Language == "英語";
    Rows_Under_Headings(CADLink_F->List_Data, {{"SA-12", "単品番号"}, {"34", "単品番号"}, {en ? "" : "ﾁｬﾝﾊﾞｰ", "形状名"}});
    EXPECT_EQ(Transfer(false), std::vector<std::string>{});
    CADLink_F->CB_Exit.UserClick();

    Start_F->CB_Purazuma.UserClick();
    Rows_Under_Headings(SelectNest_F->List_Data, {{"SA-12", "単品番号"}, {"34", "単品番号"}, {"短管", "形状名"}, {"1", "数量"}});
    // The thickness and quantity headings in the user's language, whole words.
    const std::vector<std::string> thickness_quantity = {en ? "Thickness" : "板厚", en ? "Quantity" : "数量"};
    EXPECT_EQ((std::vector<std::string>{SelectNest_F->Label1[4].Caption.get(), SelectNest_F->Label1[5].Caption.get()}),
              thickness_quantity);
    // The items as a transfer to Ruza leaves them, for the restore form to list.
    Data_Con.Execute("UPDATE Data_角_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = ?", {true});
    SelectNest_F->CB_Reset.UserClick();
    Rows_Under_Headings(Select_CheckNest_F->List_Data, {{"EA", "単品番号"}, {"5", "単品番号"}, {"短管", "形状名"}});
    EXPECT_EQ((std::vector<std::string>{Select_CheckNest_F->Label1[4].Caption.get(), Select_CheckNest_F->Label1[5].Caption.get()}),
              thickness_quantity);
    Select_CheckNest_F->CB_Exit.UserClick();
    SelectNest_F->CB_Exit.UserClick();

    Start_F->CB_LoadBukken.UserClick();
    Rows_Under_Headings(DataApp_F->List_Data, {{"A-001", "物件番号"}, {"第一工場増築工事", "現場名"}, {"3F", "階"}});
  }
};

TEST_F(ListColumnsTest, EveryListOfANewShopShowsItsFieldsUnderTheirHeadings) { Lists_Of_A_New_Shop(); }

class EnglishListColumnsTest : public ListColumnsTest {
 protected:
  void SetUp() override {
    ::setenv("HELMCAM_LANG", "en", 1);
    ListColumnsTest::SetUp();
  }
  void TearDown() override {
    ListColumnsTest::TearDown();
    ::unsetenv("HELMCAM_LANG");
  }
};

TEST_F(EnglishListColumnsTest, EveryListOfANewShopShowsItsFieldsUnderTheirHeadings) {
  ASSERT_EQ(UI_Language, "英語");
  Lists_Of_A_New_Shop();
}

}  // namespace
}  // namespace mrx6
