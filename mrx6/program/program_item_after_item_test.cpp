// An item is stored as it was typed, whatever was entered, loaded or shown before it. On a new
// installation an item is entered first (alone), then another item with what a shop does about it, then
// the first item again with the same sizes and choices: its stored rows (every table that keys on the item,
// its id, number and time aside) and the plates its development gives are the same both times.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/input_blk_k_f_entry.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "platform/db/recordset.h"
#include "platform/forms/forms.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace item_after_item_test {
namespace {

// Every message answered with its first button (OK, Yes) unless an answer is given for its prompt, each
// written down.
class Shop_Answers : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    said.push_back(title + ": " + prompt);
    if (const auto it = answers.find(prompt); it != answers.end()) return it->second;
    switch (buttons & 7) {
      case vb::vbYesNo:
      case vb::vbYesNoCancel: return vb::vbYes;
      case vb::vbRetryCancel: return vb::vbRetry;
      default: return vb::vbOK;
    }
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> said;
  std::map<std::string, int> answers;
};

// What differs between two entries of one item by nature: its id, its number and when it was stored.
constexpr std::string_view Own_Columns[] = {"入力ＩＤ", "入力ID", "単品番号2", "入力日付", "入力時間"};

// One item's stored rows as "table.column = value" lines.
std::map<std::string, std::string> Stored_Rows(double id) {
  std::map<std::string, std::string> out;
  for (const Item_Part_Table& part : Kaku_Item_Tables) {
    const char* table = part.table;
    db::Recordset rs;
    rs.Open(Data_Con, std::string("SELECT * FROM [") + table + "]");
    int row = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      if (rs[0].AsDouble(0) != id) continue;
      for (int c = 1; c < rs.FieldCount(); ++c) {
        const std::string name = rs.FieldName(c);
        bool own = false;
        for (std::string_view o : Own_Columns) own = own || name == o;
        if (!own) out[std::string(table) + "#" + std::to_string(row) + "." + name] = rs[c].AsString("NULL");
      }
      ++row;
    }
    rs.Close();
  }
  return out;
}

std::string Differences(const std::map<std::string, std::string>& alone, const std::map<std::string, std::string>& after) {
  std::ostringstream text;
  for (const auto& [key, value] : alone) {
    const auto it = after.find(key);
    if (it == after.end()) text << "\n  " << key << ": " << value << " / (none)";
    else if (it->second != value) text << "\n  " << key << ": " << value << " / " << it->second;
  }
  for (const auto& [key, value] : after)
    if (alone.find(key) == alone.end()) text << "\n  " << key << ": (none) / " << value;
  return text.str();
}

// The item entered after another stores what it stored when it was entered first.
void Expect_Same(double alone, double after) {
  const std::string d = Differences(Stored_Rows(alone), Stored_Rows(after));
  EXPECT_TRUE(d.empty()) << "stored alone / stored after the other item:" << d;
}

class ItemAfterItemTest : public testing::FreshCADLinkTest {
 protected:
  void SetUp() override {
    FreshCADLinkTest::SetUp();
    guard.emplace(host);
    First_Specification();
    First_Job();
    Start_F->CB_KakuInput.UserClick();
  }
  void TearDown() override {
    guard.reset();
    Silent_Check = 0;
    FreshCADLinkTest::TearDown();
  }

  // The shape put on the form as the program puts a stored item's shape on it again.
  // A divided hopper is the hopper with its top/bottom or end plates divided by their buttons.
  static void Chosen(const std::string& shape) {
    const bool top_bottom = shape == "ﾎｯﾊﾟｰ縦分割", ends = top_bottom || shape == "ﾎｯﾊﾟｰﾂﾏ分割";
    Shape_Name = ends ? "ﾎｯﾊﾟｰ" : shape;
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    if (top_bottom) Input_F_E->CB_Tenbun[1].UserClick();
    if (ends) Input_F_E->CB_TumaBun[1].UserClick();
  }

  // The shape on the form, each box typed where `typed` names its symbol and its proposal taken
  // elsewhere, completed with "+".
  static void Entered(const std::string& shape, const std::map<std::string, std::string>& typed,
                      const std::string& number) {
    Input_F_Entry& f = *Input_F_E;
    Item_Number("SQ", number);
    Chosen(shape);
    ASSERT_EQ(Shape_Name, shape);
    Sizes_Typed(typed);
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1) << shape << " is not completed";
  }

  // 登録; the id of the item stored.
  static double Registered() {
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    Input_F_E->CB_Out.UserClick();
    EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before + 1);
    return Data_Con.Scalar("SELECT MAX(入力ＩＤ) FROM Data_角_単体設定").AsDouble();
  }

  // The item `id` chosen in the item list and loaded back for correction.
  static void Loaded(double id) {
    Input_F_E->CB_ReDel.UserClick();
    DataSelect_F_Form& list = *DataSelect_F;
    for (std::size_t line = 0; line < list.List_IDs.size(); ++line)
      if (list.List_IDs[line] == id) list.List_Data.ListIndex = static_cast<int16_t>(line);
    list.CB_Load.UserClick();
  }

  // 展開図, then 戻る of the development window; the number of plates part 1 develops into.
  static int Developed_And_Back() {
    Input_F_E->CB_Tenkai.UserClick();
    EXPECT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
    const int plates = Plates();
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
    return plates;
  }

  // The plates of part 1 of the last development: one end mark (253) closes each plate's outline.
  static int Plates() {
    int n = 0;
    for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[1]); ++i)
      if (Item_Zahyou(1, i) == 253) ++n;
    return n;
  }

  // The end's top/bottom setting chosen by its stored name, with an amount.
  static void Top_Bottom(int16_t end, std::string_view setting, const std::string& amount) {
    Input_F_Entry& f = *Input_F_E;
    ASSERT_TRUE(f.F_Tenchi[end].EffectiveVisible(false)) << "end " << end + 1 << " has no top/bottom setting";
    f.CBox_Tenchi[end].UserSelect(std::string_view(Shown_Word(std::string(setting))));
    f.TB_Tenchi[end].UserClick();
    f.TB_Tenchi[end].Text = "";
    f.TB_Tenchi[end].Type(amount + "\r");
  }

  // A round palette button pressed, its item completed and not registered.
  static void Round_Button_Completed(vb::CommandButton& button) {
    Input_F_Entry& f = *Input_F_E;
    if (!f.F_Maru.Visible.get()) f.CB_Select_Input.UserClick();
    button.UserClick();
    Sizes_Typed({});
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
  }

  Shop_Answers host;
  std::optional<vb::ScopedDialogHost> guard;
};


// A plain straight stores no top/bottom drops, whatever drops the item before it was given by its ends
// raised 50 (天上り): a hopper, an S pipe, a three-way branch, each left unregistered for the straight, or
// registered, loaded back for correction, developed and left with 戻る without storing.
TEST_F(ItemAfterItemTest, AStraightAfterRaisedEndsStoresNoDrops) {
  host.answers["変更した設定を保存しますか?"] = vb::vbNo;
  const std::map<std::string, std::string> straight{{"W1", "500"}, {"H1", "300"}};
  Entered("定尺", straight, "1");
  const double alone = Registered();
  for (const char* column : {"天板UP（1）", "地板UP（1）", "天板UP（2）", "地板UP（2）", "天板UP（3）", "地板UP（3）"})
    EXPECT_EQ(Data_Con.Scalar(std::string("SELECT ") + column + " FROM Data_角_天平地平 WHERE 入力ＩＤ = ?", {alone})
                  .AsDouble(),
              0)
        << column;

  const struct {
    const char* shape;
    std::map<std::string, std::string> sizes;
  } befores[] = {{"ﾎｯﾊﾟｰ", {{"W1", "600"}, {"H1", "300"}, {"W2", "400"}, {"H2", "300"}}}, {"S管_R", {}}, {"３又", {}}};
  int number = 1;
  for (const auto& before : befores) {
    for (const bool loaded : {false, true}) {
      SCOPED_TRACE(std::string(before.shape) + (loaded ? " loaded and developed" : " left unregistered"));
      Entered(before.shape, before.sizes, std::to_string(++number));
      int raised = 0;
      for (int16_t end = 0; end < 4; ++end)
        if (Input_F_E->F_Tenchi[end].EffectiveVisible(false)) {
          Top_Bottom(end, Stored_Top_Up, "50");
          ++raised;
        }
      ASSERT_GT(raised, 0);
      if (loaded) {
        const double id = Registered();
        Loaded(id);
        ASSERT_EQ(Shape_Name, before.shape);
        Developed_And_Back();
      }
      Entered("定尺", straight, std::to_string(++number));
      Expect_Same(alone, Registered());
    }
  }
}

// The division joint and the division steel are the item's: a closing plate divides nothing and takes no
// steel (分割工法 and 分割鋼材ｻｲｽﾞ 0), whatever the hopper before it was joined with.
TEST_F(ItemAfterItemTest, AClosingPlateAfterAJoinedHopperStoresNoDivisionJointOrSteel) {
  Entered("閉止板共板", {}, "1");
  const double alone = Registered();
  for (const char* column : {"分割工法1", "分割工法2", "分割鋼材ｻｲｽﾞ1", "分割鋼材ｻｲｽﾞ2"})
    EXPECT_EQ(Data_Con.Scalar(std::string("SELECT ") + column + " FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {alone})
                  .AsInt32(),
              0)
        << column;

  Entered("ﾎｯﾊﾟｰ", {}, "2");
  Input_F_Entry& f = *Input_F_E;
  // Each end of the hopper joined with the last joint its list offers, an angle flange's size and steel the
  // first of theirs.
  for (int16_t end = 0; end < 2; ++end) {
    vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
    joint.UserSelect(static_cast<int16_t>(joint.ListCount() - 1));
    for (int16_t k : {1, 2}) {
      vb::ComboBox& box = f.CB_Kuti[static_cast<int16_t>(3 * end + k)];
      if (box.EffectiveVisible(false) && box.ListCount() > 0) box.UserSelect(0);
    }
  }
  Registered();

  Entered("閉止板共板", {}, "3");
  const double after = Registered();
  Expect_Same(alone, after);
}

// The square rain cap's plate taking is its own: a new cap starts on one plate (器具短管板取種類 0) and
// develops into one plate, whatever item was loaded before it.
TEST_F(ItemAfterItemTest, TheSquareRainCapsPlateTakingIsItsOwn) {
  host.answers["変更した設定を保存しますか?"] = vb::vbNo;
  Entered("陣笠_角", {}, "1");
  const int one_plate = Developed_And_Back();
  const double alone = Registered();
  EXPECT_EQ(Data_Con.Scalar("SELECT 器具短管板取種類 FROM Data_角_展開設定 WHERE 入力ＩＤ = ?", {alone}).AsInt32(), 0);

  // A T pipe stores its fixture-stub plate taking (1) in the same column; loaded for correction and left.
  Entered("T管ﾃｰﾊﾟｰR", {}, "2");
  const double tee = Registered();
  ASSERT_EQ(Data_Con.Scalar("SELECT 器具短管板取種類 FROM Data_角_展開設定 WHERE 入力ＩＤ = ?", {tee}).AsInt32(), 1);
  Loaded(tee);
  ASSERT_EQ(Shape_Name, "T管ﾃｰﾊﾟｰR");

  Entered("陣笠_角", {}, "3");
  EXPECT_EQ(Developed_And_Back(), one_plate);
  Expect_Same(alone, Registered());
}

// A square shape put on the form after a round one is entered on the square palette, with its seam frame
// and its seams offered: with the second seam and the second thickness of their lists chosen, it stores the
// seam, the thickness and the margins it stores when entered first.
TEST_F(ItemAfterItemTest, ASquareShapeAfterARoundOneOffersItsSeamAndStoresAsAlone) {
  const struct {
    const char* round;
    const char* square;
  } cases[] = {{"丸RT管", "２又_R-C"}, {"丸R管", "ﾊﾘﾏｷ_R"}};
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.square) + " after " + c.round);
    Input_F_Entry& f = *Input_F_E;
    const auto seam_and_thickness = [&f] {
      ASSERT_TRUE(f.Frame1[1].EffectiveVisible(false));
      ASSERT_TRUE(f.CB_Haze.EffectiveVisible(false));
      ASSERT_GT(f.CB_Haze.ListCount(), 1);
      f.CB_Haze.UserSelect(int16_t{1});
      ASSERT_GT(f.CB_Tepp_Size[0].ListCount(), 1);
      f.CB_Tepp_Size[0].UserSelect(int16_t{1});
    };
    Entered(c.square, {}, std::to_string(++number));
    seam_and_thickness();
    const double alone = Registered();
    Entered(c.round, {}, std::to_string(++number));
    Registered();
    Entered(c.square, {}, std::to_string(++number));
    seam_and_thickness();
    Expect_Same(alone, Registered());
  }
}

// A refused size leaves the form open on its item; the next shape chosen is a new item with the direction
// its own button gives, not the one the wide-angle elbow's button chose (左): a short duct, whose button
// gives none, stores 向きID 1 (右), as when it is entered first.
TEST_F(ItemAfterItemTest, AShortDuctAfterARefusedWideAngleElbowSizeStoresItsOwnDirection) {
  Entered("短管", {{"W1", "500"}, {"H1", "300"}, {"L1", "600"}}, "1");
  const double alone = Registered();
  EXPECT_EQ(Data_Con.Scalar("SELECT 向きID FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {alone}).AsInt32(), 1);

  Entered("広角ｴﾙﾎﾞ", {}, "2");
  Input_F_Entry& f = *Input_F_E;
  // A size of 1 typed into each box in turn until the check refuses one with its message.
  bool refused = false;
  for (int16_t i = 0; i <= 25 && !refused; ++i) {
    vb::TextBox& box = f.Size[i];
    if (!box.Visible || f.LabelN[i].Caption.get().rfind("θ", 0) == 0) continue;
    const std::size_t said = host.said.size();
    box.UserClick();
    box.Text = "";
    box.Type("1\r");
    refused = host.said.size() > said;
  }
  ASSERT_TRUE(refused);

  Entered("短管", {{"W1", "500"}, {"H1", "300"}, {"L1", "600"}}, "3");
  Expect_Same(alone, Registered());
}

// A size typed again once the item is complete redraws its sketch, and the item stores the area of the
// sizes it stores: a round reducer whose cone is made 500 long after its proposals were completed stores
// its two straight ends and the cone by its mean girth, pi (W2 S2 + W1 S1 + (W1 + W2) / 2 L1), both when it
// is registered and when it is loaded again after a large straight and registered again.
TEST_F(ItemAfterItemTest, AReducerStoresTheAreaOfTheSizesItStores) {
  const auto stored_area = [](double id) {
    return Data_Con.Scalar("SELECT ㎡数 FROM Data_角_㎡数 WHERE 入力ＩＤ = ?", {id}).AsDouble();
  };
  Input_F_Entry& f = *Input_F_E;
  Entered("丸R管", {}, "1");
  std::map<std::string, double> size;
  int16_t cone = -1;
  for (int16_t i = 0; i <= 25; ++i)
    if (f.Size[i].Visible) {
      size[f.LabelN[i].Caption.get()] = vb::Val(f.Size[i].Text.get());
      if (f.LabelN[i].Caption.get() == "L1") cone = i;
    }
  ASSERT_GE(cone, 0);
  f.Size[cone].UserClick();
  f.Size[cone].Text = "";
  f.Size[cone].Type("500\r");
  ASSERT_EQ(Figure_Ready, -1);
  size["L1"] = 500;
  // W1 and W2 the diameters of the large and the small end, S1 and S2 their straight lengths.
  const double area = PI * (size["W2"] * size["S2"] + size["W1"] * size["S1"] + (size["W1"] + size["W2"]) / 2 * 500) / 1e6;
  const double reducer = Registered();
  EXPECT_NEAR(stored_area(reducer), area, 0.005);

  Entered("定尺", {{"W1", "1500"}, {"H1", "1000"}}, "2");
  Registered();
  Loaded(reducer);
  ASSERT_EQ(Shape_Name, "丸R管");
  f.CB_Out.UserClick();
  EXPECT_NEAR(stored_area(reducer), area, 0.005);
}

// The job's specification on a new installation requires horizontal reinforcement on a side above 750. A
// short duct completed at 500 x 300 and made 900 wide afterwards, without completing it again, is one the
// specification requires it for (横補強仕様ﾌﾗｸﾞ), registered and when registered again after a straight.
TEST_F(ItemAfterItemTest, AShortDuctWidenedAfterItsCompletionIsOneTheSpecificationReinforces) {
  const auto required = [](double id) {
    return Data_Con.Scalar("SELECT 横補強仕様ﾌﾗｸﾞ FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsInt32();
  };
  Input_F_Entry& f = *Input_F_E;
  Entered("短管", {{"W1", "500"}, {"H1", "300"}, {"L1", "600"}}, "1");
  int16_t width = -1;
  for (int16_t i = 0; i <= 25; ++i)
    if (f.Size[i].Visible && f.LabelN[i].Caption.get() == "W1") width = i;
  ASSERT_GE(width, 0);
  f.Size[width].UserClick();
  f.Size[width].Text = "";
  f.Size[width].Type("900\r");
  ASSERT_EQ(Figure_Ready, -1);
  const double duct = Registered();
  EXPECT_NE(required(duct), 0);

  Entered("定尺", {{"W1", "500"}, {"H1", "300"}}, "2");
  Registered();
  Loaded(duct);
  ASSERT_EQ(Shape_Name, "短管");
  f.CB_Out.UserClick();
  EXPECT_NE(required(duct), 0);
}

// A straight 1252 x 552 reinforced across, its second end joined with the seventh joint of its list (相FG,
// an angle flange): loaded after a round Y pipe and registered again, it stores the rows it stored.
TEST_F(ItemAfterItemTest, AReinforcedStraightRegisteredAgainAfterARoundYPipeKeepsItsReinforcement) {
  Input_F_Entry& f = *Input_F_E;
  Entered("定尺", {{"W1", "1252"}, {"H1", "552"}}, "1");
  f.CB_Kuti[3].UserSelect(int16_t{6});
  if (f.CB_Kuti[4].EffectiveVisible(false) && f.CB_Kuti[4].ListCount() > 2) f.CB_Kuti[4].UserSelect(int16_t{2});
  ASSERT_TRUE(f.OB_Ho_Yoko_Ari.EffectiveVisible(false));
  f.OB_Ho_Yoko_Ari.UserClick();
  const double straight = Registered();
  const std::map<std::string, std::string> first = Stored_Rows(straight);
  ASSERT_GT(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_補強 WHERE 入力ＩＤ = ?", {straight}).AsInt32(), 1);

  Entered("丸Y管", {{"W1", "698"}, {"W2", "145"}, {"L1", "681"}, {"L2", "115"}, {"F1", "143"}, {"F2", "401"}}, "2");
  Registered();
  Loaded(straight);
  ASSERT_EQ(Shape_Name, "定尺");
  f.CB_Out.UserClick();
  const std::string d = Differences(first, Stored_Rows(straight));
  EXPECT_TRUE(d.empty()) << "stored first / registered again:" << d;
}

// A straight has no end straights of its own: registered after its development window was opened and
// left with 戻る, it stores none (直寸法 0) as when it is registered without looking, though its joint has a
// flange margin (共板, 18) the window shows.
TEST_F(ItemAfterItemTest, AStraightLookedAtInItsDevelopmentWindowStoresNoEndStraights) {
  host.answers["変更した設定を保存しますか?"] = vb::vbNo;
  const std::map<std::string, std::string> straight{{"W1", "500"}, {"H1", "300"}};
  Entered("定尺", straight, "1");
  const double alone = Registered();
  EXPECT_GT(Data_Con.Scalar("SELECT FGｼﾛ_W1 FROM Data_角_展開設定 WHERE 入力ID = ?", {alone}).AsDouble(), 0);
  for (const char* column : {"直寸法_W1", "直寸法_W2"})
    EXPECT_EQ(Data_Con.Scalar(std::string("SELECT ") + column + " FROM Data_角_展開設定 WHERE 入力ID = ?", {alone})
                  .AsDouble(),
              0)
        << column;
  Entered("定尺", straight, "2");
  Developed_And_Back();
  Expect_Same(alone, Registered());
}

// A round shape's seam margin is its own: a round elbow stores the seam margin it stores alone after a
// round Y pipe was pressed and completed before it.
TEST_F(ItemAfterItemTest, ARoundElbowAfterARoundYPipeStoresItsOwnSeamMargin) {
  Input_F_Entry& f = *Input_F_E;
  f.CB_Select_Input.UserClick();
  Entered("丸ｴﾙﾎﾞ_横繋ぎ", {}, "1");
  const double alone = Registered();
  Item_Number("SQ", "2");
  Round_Button_Completed(f.CB_Maru_YKan[0]);
  Entered("丸ｴﾙﾎﾞ_横繋ぎ", {}, "3");
  Expect_Same(alone, Registered());
}

// A three-way branch, a Y pipe and a square rain cap give no direction of their own: each stores the
// direction it stores alone (右) after an elbow left the form with one, by a refused size of a double
// tapered or a wide-angle elbow (左) or by the elbow button's item completed and not registered.
TEST_F(ItemAfterItemTest, ShapesWithoutADirectionStoreTheirOwnAfterAnElbow) {
  const auto refused = [this](const char* elbow, int number) {
    Entered(elbow, {}, std::to_string(number));
    Input_F_Entry& f = *Input_F_E;
    bool said = false;
    for (int16_t i = 0; i <= 25 && !said; ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible || f.LabelN[i].Caption.get().rfind("θ", 0) == 0) continue;
      const std::size_t before = host.said.size();
      box.UserClick();
      box.Text = "";
      box.Type("1\r");
      said = host.said.size() > before;
    }
    ASSERT_TRUE(said) << elbow;
  };
  const auto pressed = [](int number) {
    Input_F_Entry& f = *Input_F_E;
    Item_Number("SQ", std::to_string(number));
    f.CBb_Erubo.UserClick();
    Sizes_Typed({});
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
  };
  int number = 0;
  for (const char* shape : {"３又", "Y管", "陣笠_角"}) {
    Entered(shape, {}, std::to_string(++number));
    const double alone = Registered();
    EXPECT_EQ(Data_Con.Scalar("SELECT 向きID FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {alone}).AsInt32(), 1);
    for (int before = 0; before < 3; ++before) {
      SCOPED_TRACE(std::string(shape) + " after " + (before == 0 ? "a refused 両ﾃｰﾊﾟｰｴﾙﾎﾞ"
                                                     : before == 1 ? "a refused 広角ｴﾙﾎﾞ" : "the elbow button"));
      if (before == 2) pressed(++number);
      else refused(before == 0 ? "両ﾃｰﾊﾟｰｴﾙﾎﾞ" : "広角ｴﾙﾎﾞ", ++number);
      Entered(shape, {}, std::to_string(++number));
      Expect_Same(alone, Registered());
    }
  }
}

// A divided hopper's end 1 is joined as typed: it stores the flange margin and the end straight of its
// joint, whatever box the item before it was.
TEST_F(ItemAfterItemTest, ADividedHopperAfterADividedBoxStoresItsOwnFlangeMargin) {
  int number = 0;
  for (const char* hopper : {"ﾎｯﾊﾟｰ縦分割", "ﾎｯﾊﾟｰﾂﾏ分割"}) {
    SCOPED_TRACE(hopper);
    Entered(hopper, {}, std::to_string(++number));
    const double alone = Registered();
    Entered("BL6面ﾎﾞｯｸｽ分割", {}, std::to_string(++number));
    Registered();
    Entered(hopper, {}, std::to_string(++number));
    Expect_Same(alone, Registered());
  }
}


// A new shape starts on an empty size block: a cut plate, whose sizes the entry classifies while they are
// proposed, takes no width of the silencer elbow before it for its own and stores the plate taking it
// stores when entered first.
TEST_F(ItemAfterItemTest, ACutPlateAfterAnElbowStoresItsOwnPlateTaking) {
  Entered("切板_丸", {}, "1");
  const double alone = Registered();
  Entered("消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", {}, "2");
  Registered();
  Entered("切板_丸", {}, "3");
  Expect_Same(alone, Registered());
}

// A two-way branch of two bent legs loaded for correction is redrawn from its stored sizes, and its second
// leg's largest inner radius with them: registered again it stores the area it stored first.
TEST_F(ItemAfterItemTest, ABentTwoWayBranchRegisteredAgainStoresItsArea) {
  Input_F_Entry& f = *Input_F_E;
  Entered("２又_KR-KR", {}, "1");
  const double branch = Registered();
  const std::map<std::string, std::string> first = Stored_Rows(branch);
  Loaded(branch);
  ASSERT_EQ(Shape_Name, "２又_KR-KR");
  f.CB_Out.UserClick();
  const std::string d = Differences(first, Stored_Rows(branch));
  EXPECT_TRUE(d.empty()) << "stored first / registered again:" << d;
}


// A division chosen on a complete item and undone by the next completion ("+" finds the item needs none)
// leaves nothing of it: the item stores what it stores when no division was chosen (no division angle,
// no inner joint for end 3 with its consumables, margins and straight), and the same once loaded for
// correction and registered again. Every shape of the square form whose completion undoes a chosen
// division.
TEST_F(ItemAfterItemTest, ADivisionTheCompletionUndoesLeavesNothingOfIt) {
  Input_F_Entry& f = *Input_F_E;
  int number = 0;
  int undone = 0;
  for (const char* shape : {"ｴﾙﾎﾞ", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ", "可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内",
                            "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ", "消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "ﾎｯﾊﾟｰ"}) {
    SCOPED_TRACE(shape);
    Entered(shape, {}, std::to_string(++number));
    const double plain = Registered();
    Entered(shape, {}, std::to_string(++number));
    if (!f.F_BunKatu.EffectiveVisible(false) || f.CB_Bunkatu.ListCount() < 2) {
      Registered();
      continue;
    }
    f.CB_Bunkatu.UserSelect(int16_t{1});
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    ASSERT_EQ(f.CB_Bunkatu.ListIndex.get(), 0) << "the completion keeps the division";
    ++undone;
    const double chosen = Registered();
    Expect_Same(plain, chosen);
    Loaded(chosen);
    ASSERT_EQ(Shape_Name, shape);
    f.CB_Out.UserClick();
    Expect_Same(plain, chosen);
  }
  EXPECT_EQ(undone, 9);
}

// A division the check refuses as it is chosen leaves nothing of it either: a 可変ｴﾙﾎﾞ_内 joined FG at end 1
// whose halves are too short for their joints' straights (W1 209, W2 74, R2 25) is told so when given
// 2分割, and stores what it stores undivided (no inner joint for end 3), both when registered and when
// loaded for correction and registered again.
TEST_F(ItemAfterItemTest, ADivisionTheCheckRefusesLeavesNothingOfIt) {
  Input_F_Entry& f = *Input_F_E;
  const std::map<std::string, std::string> sizes{{"W1", "209"}, {"H1", "369"}, {"W2", "74"},  {"H2", "369"},
                                                 {"C1", "125"}, {"C2", "24"},  {"θ", "45"},  {"R2", "25"},
                                                 {"F1", "300"}, {"F2", "133"}};
  const auto entered = [&](const std::string& number) {
    Entered("可変ｴﾙﾎﾞ_内", sizes, number);
    f.CB_Kuti[0].UserSelect(std::string_view("FG"));
  };
  entered("1");
  const double plain = Registered();
  entered("2");
  host.said.clear();
  f.CB_Bunkatu.UserSelect(int16_t{1});
  ASSERT_FALSE(host.said.empty());
  EXPECT_NE(host.said.back().find("このｻｲｽﾞでは分割展開できません！"), std::string::npos) << host.said.back();
  EXPECT_EQ(f.CB_Bunkatu.ListIndex.get(), 0);
  const double refused = Registered();
  Expect_Same(plain, refused);
  Loaded(refused);
  ASSERT_EQ(Shape_Name, "可変ｴﾙﾎﾞ_内");
  f.CB_Out.UserClick();
  Expect_Same(plain, refused);
}

// A ﾒｯﾂ end is developed from its set-back, which the development then stores as the end's return
// margin: a silencer duct joined so at end 1, loaded for correction and registered again, is developed as
// it was and stores the plasma area (and every row) it stored.
TEST_F(ItemAfterItemTest, ASilencerDuctWithAMetzEndRegisteredAgainStoresItsRows) {
  Input_F_Entry& f = *Input_F_E;
  Entered("消音短管", {{"W1", "912"}, {"H1", "562"}, {"L1", "2787"}, {"L2", "118"}, {"L3", "21"}}, "1");
  f.CB_Kuti[0].UserSelect(std::string_view(Shown_Word(std::string(Stored_Metz))));
  ASSERT_EQ(Figure_Ready, -1);
  const double duct = Registered();
  const std::map<std::string, std::string> first = Stored_Rows(duct);
  Loaded(duct);
  ASSERT_EQ(Shape_Name, "消音短管");
  f.CB_Out.UserClick();
  const std::string d = Differences(first, Stored_Rows(duct));
  EXPECT_TRUE(d.empty()) << "stored first / registered again:" << d;
}


// The span a straight's horizontal reinforcement is spaced over is the straight's: an elbow or a hopper
// completed after a straight 1252 x 552 reinforced across is offered its reinforcement kinds without a
// word, with the reinforcement off, and stores what it stores when entered first.
TEST_F(ItemAfterItemTest, AnItemAfterAReinforcedStraightIsOfferedItsOwnReinforcement) {
  Input_F_Entry& f = *Input_F_E;
  int number = 0;
  for (const char* shape : {"可変ｴﾙﾎﾞ_芯", "ﾎｯﾊﾟｰ"}) {
    SCOPED_TRACE(shape);
    Entered(shape, {}, std::to_string(++number));
    ASSERT_TRUE(f.F_Yoko_Ho.EffectiveVisible(false));
    ASSERT_TRUE(f.CB_Yoko_Ho.EffectiveVisible(false));
    ASSERT_FALSE(f.OB_Ho_Yoko_Ari.Value.get());
    const double alone = Registered();

    Entered("定尺", {{"W1", "1252"}, {"H1", "552"}}, std::to_string(++number));
    f.OB_Ho_Yoko_Ari.UserClick();
    ASSERT_TRUE(f.OB_Ho_Yoko_Ari.Value.get());
    Registered();

    host.said.clear();
    Entered(shape, {}, std::to_string(++number));
    EXPECT_TRUE(host.said.empty()) << host.said.front();
    EXPECT_TRUE(f.CB_Yoko_Ho.EffectiveVisible(false));
    EXPECT_FALSE(f.OB_Ho_Yoko_Ari.Value.get());
    Expect_Same(alone, Registered());
  }
}

// The reinforcement kind is the item's. A hopper with divided end plates whose division the check refuses
// (its straight S1 102 too long to divide) is offered its reinforcement with no kind chosen, and is refused
// until one is (補強形状), alone and after a straight 1252 x 552 reinforced across as Wﾊﾞﾗ補強 was
// registered; given 四方補強 it stores what it stores alone.
TEST_F(ItemAfterItemTest, AHopperOfferedReinforcementAfterAReinforcedStraightHasNoKindUntilOneIsChosen) {
  Input_F_Entry& f = *Input_F_E;
  const auto given_its_kind = [&](const std::string& number) {
    Entered("ﾎｯﾊﾟｰﾂﾏ分割", {{"W1", "834"}, {"H1", "281"}, {"W2", "924"}, {"H2", "631"}, {"L1", "289"}, {"S1", "102"}},
            number);
    f.CB_Kuti[0].UserSelect(std::string_view("KD共板"));
    f.CB_Kuti[3].UserSelect(std::string_view("差込W"));
    f.CB_Bunkatu.UserSelect(int16_t{1});
    ASSERT_TRUE(f.CB_Yoko_Ho.EffectiveVisible(false));
    EXPECT_EQ(f.CB_Yoko_Ho.Text.get(), "");
    host.said.clear();
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    f.CB_Out.UserClick();
    EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before) << "registered without a kind";
    ASSERT_FALSE(host.said.empty());
    EXPECT_NE(host.said.back().find(Cap_Hokyo), std::string::npos) << host.said.back();
    f.CB_Yoko_Ho.UserSelect(std::string_view("四方補強"));
  };
  given_its_kind("1");
  const double alone = Registered();

  Entered("定尺", {{"W1", "1252"}, {"H1", "552"}}, "2");
  if (!f.OB_Ho_Yoko_Ari.Value.get()) f.OB_Ho_Yoko_Ari.UserClick();
  f.CB_Yoko_Ho.UserSelect(std::string_view("Wﾊﾞﾗ補強"));
  Registered();

  given_its_kind("3");
  Expect_Same(alone, Registered());
}

// The sloped elbows of the kind buttons offer no division: entered after a BL box divided in three, each
// stores no division (分割数 1, 無), as when entered first.
TEST_F(ItemAfterItemTest, ASlopedElbowAfterADividedBoxStoresNoDivision) {
  Input_F_Entry& f = *Input_F_E;
  const auto divisions = [](double id) {
    return Data_Con.Scalar("SELECT 分割数 FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsInt32();
  };
  int number = 0;
  for (const char* shape : {"勾配角度ｴﾙﾎﾞ_内", "勾配角度ｴﾙﾎﾞ_R", "勾配ｴﾙﾎﾞ立"}) {
    SCOPED_TRACE(shape);
    Entered(shape, {}, std::to_string(++number));
    const double alone = Registered();
    EXPECT_EQ(divisions(alone), 1);
    Entered("BL6面ﾎﾞｯｸｽ分割", {}, std::to_string(++number));
    ASSERT_GT(f.CB_Bunkatu.ListCount(), 2);
    f.CB_Bunkatu.UserSelect(int16_t{2});
    if (Figure_Ready != -1) {
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
    }
    ASSERT_GT(divisions(Registered()), 1);
    Entered(shape, {}, std::to_string(++number));
    Expect_Same(alone, Registered());
  }
}

// A ready-made round fitting and a flange have no connection allowance: they store none, whatever
// allowance a plasma-cut fitting entered before them was given, on the form still open or opened again.
TEST_F(ItemAfterItemTest, AFittingWithoutAConnectionAllowanceStoresNone) {
  Input_F_E->CB_Cancel.UserClick();
  int number = 0;
  // The kind pressed on the secondary-material form, its boxes filled, completed and registered: the
  // connection allowance it stored.
  const auto registered = [&](vb::CommandButton& kind, const std::string& allowance = "") {
    InputMF_F_Entry& f = InputMF_F_E();
    f.TB_TanpinNbr1.Text = "MF";
    f.TB_TanpinNbr2.Text = std::to_string(++number);
    kind.UserClick();
    for (int16_t i = 0; i <= 12; ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible) continue;
      box.UserClick();
      box.Type((box.Text.get().empty() ? std::string(f.LabelN[i].Caption.get() == "θ" ? "45" : "100") : "") + "\r");
    }
    if (!allowance.empty()) {
      EXPECT_TRUE(f.TB_Set_Siro.Visible.get());
      f.TB_Set_Siro.UserClick();
      f.TB_Set_Siro.Text = "";
      f.TB_Set_Siro.Type(allowance + "\r");
    }
    f.Size[13].Text = "";
    f.Size[13].Type("3+");
    EXPECT_EQ(Figure_Ready, -1);
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_丸副_単体設定").AsInt32();
    f.CB_Out.UserClick();
    EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_丸副_単体設定").AsInt32(), before + 1);
    return Data_Con
        .Scalar("SELECT 接続ｼﾛ FROM Data_丸副_単体設定 WHERE 丸副入力ID = (SELECT MAX(丸副入力ID) FROM Data_丸副_単体設定)")
        .AsDouble(-1);
  };
  Start_F->CB_MFINput.UserClick();
  InputMF_F_Entry& f = InputMF_F_E();
  EXPECT_EQ(registered(f.CB_Maru_Kisei[7]), 0);
  EXPECT_EQ(registered(f.CB_FG[6]), 0);
  EXPECT_EQ(registered(f.CB_Maru[1], "80"), 80);
  EXPECT_EQ(registered(f.CB_Maru_Kisei[7]), 0);
  EXPECT_EQ(registered(f.CB_Maru[1]), 60);
  f.CB_Cancel.UserClick();
  Start_F->CB_MFINput.UserClick();
  EXPECT_EQ(registered(InputMF_F_E().CB_FG[6]), 0);
  EXPECT_EQ(registered(InputMF_F_E().CB_Maru_Kisei[7]), 0);
}

// The copy 3D makes of an item loaded for correction holds the return margin of its ﾒｯﾂ end that the item
// stores (the ﾒｯﾂ set-back of a new installation's angle table, -5), not the 0 its classification gives
// the end until a development runs.
TEST_F(ItemAfterItemTest, TheThreeDCopyOfALoadedItemHoldsItsMetzReturnMargin) {
  Input_F_Entry& f = *Input_F_E;
  Entered("両ﾃｰﾊﾟｰｴﾙﾎﾞ", {}, "1");
  f.CB_Kuti[3].UserSelect(std::string_view(Shown_Word(std::string(Stored_Metz))));
  if (Figure_Ready != -1) {
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
  }
  ASSERT_EQ(Figure_Ready, -1);
  const double elbow = Registered();
  const auto margin = [](db::Connection& con, double id) {
    return con.Scalar("SELECT FG返しｼﾛ_W2 FROM Data_角_展開設定 WHERE 入力ID = ?", {id}).AsDouble(99);
  };
  EXPECT_EQ(margin(Data_Con, elbow), -5);
  Loaded(elbow);
  ASSERT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);
  f.CB_3D.UserClick();
  ASSERT_GT(Data3D_No, 0);
  EXPECT_EQ(margin(Data3D_Con, Data3D_No), -5);
}

// A short duct wrapped at end 1 marks its plates where it did when it was entered and looked at in its
// development window, when it is loaded back for correction and looked at again after a hopper (whose
// end-1 corners keep another allowance than the duct's) was developed in between.
TEST_F(ItemAfterItemTest, AWrappedShortDuctLoadedAfterAHopperMarksItsPlatesAsWhenEntered) {
  Input_F_Entry& f = *Input_F_E;
  host.answers["変更した設定を保存しますか?"] = vb::vbNo;
  // The joints are offered once the item is complete.
  Entered("短管", {{"W1", "1320"}, {"H1", "291"}}, "1");
  f.CB_Kuti[0].UserSelect("ｸﾞﾙ巻き");
  ASSERT_EQ(Setu_Names[0], "ｸﾞﾙ巻き");
  if (Figure_Ready != -1) {
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
  }
  ASSERT_EQ(Figure_Ready, -1);
  ASSERT_GT(Developed_And_Back(), 0);
  const auto entered = Item_Marking;
  ASSERT_NE(entered[1].Marking[3].Len2, 0) << "the left plate carries its text";
  const double wrapped = Registered();
  Entered("角度ﾎｯﾊﾟｰ", {}, "2");
  ASSERT_GT(Developed_And_Back(), 0);
  Loaded(wrapped);
  ASSERT_GT(Developed_And_Back(), 0);
  for (std::size_t part = 1; part < entered.size(); ++part)
    for (std::size_t n = 0; n < entered[part].Marking.size(); ++n) {
      SCOPED_TRACE("part " + std::to_string(part) + " entry " + std::to_string(n));
      EXPECT_EQ(Item_Marking[part].Marking[n].X1, entered[part].Marking[n].X1);
      EXPECT_EQ(Item_Marking[part].Print[n].X1, entered[part].Print[n].X1);
      EXPECT_EQ(Item_Marking[part].Ref_Point[n], entered[part].Ref_Point[n]);
    }
  EXPECT_TRUE(Item_Marking == entered);
}


// A block's pieces are square items that carry the block's joint: on 共板 ends the block's angle steel,
// though a 共板 end shows no steel on the entry form, and on FG ends the FG kind of their division joints.
// A piece loaded for correction and registered again stores the rows it stored, and the copy 3D makes of
// it holds the same steel and division joints; not the nothing a hidden list gives, nor the 共板 kind of
// the ends the form showed before the stored joints were put back.
class ItemAfterItemBlockTest : public ItemAfterItemTest {
 protected:
  using Typed = std::map<std::string, std::string>;
  static Typed Wide_Elbow() { return {{"W1", "1471"}, {"H1", "520"}, {"R1", "162"}, {"F1", "1449"}, {"F2", "642"}}; }
  // The block of the kind button `kind` entered from the main menu with `typed` (its other sizes as
  // proposed), `joint` and the entry `angle_size` of its angle steel list (none chosen when negative), and
  // registered; its id, 0 when none was registered.
  static double Block_Registered(std::string_view joint, const std::string& number, const Typed& typed,
                                 int16_t kind, int angle_size) {
    Start_F->CB_Blk_K_Input.UserClick();
    Input_Blk_K_F_Entry& b = Input_Blk_K_F_E();
    b.TB_TanpinNbr1.Text = "BK";
    b.TB_TanpinNbr2.Text = number;
    b.CB_Blk_K[kind].UserClick();
    for (int16_t i = 0; i <= 12; ++i) {
      vb::TextBox& box = b.Size[i];
      if (!box.Visible) continue;
      box.UserClick();
      const auto it = typed.find(b.LabelN[i].Caption.get());
      if (it != typed.end()) box.Text = "";
      box.Type((it != typed.end() ? it->second : std::string()) + "\r");
    }
    b.Size[13].Text = "";
    b.Size[13].Type("1+");
    EXPECT_EQ(Figure_Ready, -1);
    b.CB_Kouhou.UserSelect(std::string_view(Shown_Word(std::string(joint))));
    if (angle_size >= 0) b.CB_Angle_Size.UserSelect(angle_size);
    b.CB_Out.UserClick();
    b.CB_Cancel.UserClick();
    return Data_Con.Scalar("SELECT MAX(ﾌﾞﾛｯｸ入力ID) FROM Data_ﾌﾞﾛｯｸ_単体設定").AsDouble(0);
  }
  // The square items the block was turned into, in id order.
  static std::vector<double> Pieces_Of(double block) {
    std::vector<double> pieces;
    db::Recordset rs;
    rs.Open(Data_Con, "SELECT 入力ＩＤ FROM Data_角_単体設定 WHERE ﾌﾞﾛｯｸID = ? ORDER BY 入力ＩＤ", {block});
    for (; !rs.Eof(); rs.MoveNext()) pieces.push_back(rs[0].AsDouble());
    return pieces;
  }
  // The block entered and registered with `joint` (of the kind button `kind`, with the angle steel entry
  // `angle_size`, as for Block_Registered), each of its pieces then loaded, copied by 3D and registered
  // again. `division` is the kind the joint gives a division joint: the FG kind 2, the 共板 kind 1;
  // `as_registered` looks at each piece as the block registered it.
  void Pieces_Kept(std::string_view joint, int division, const Typed& typed = Wide_Elbow(), int16_t kind = 0,
                   int angle_size = -1, const std::function<void(double piece)>& as_registered = {}) {
    Input_F_E->CB_Cancel.UserClick();
    Input_F_Entry& f = *Input_F_E;
    // Both ends' steel (size and material of end 1, then of end 2) and the first two division joints.
    const auto joined = [](db::Connection& con, double id) {
      db::Recordset rs;
      rs.Open(
          con,
          "SELECT E.[1鋼材ｻｲｽﾞID], E.[1鋼材材質ID], E.[2鋼材ｻｲｽﾞID], E.[2鋼材材質ID], H.分割工法1, H.分割工法2 "
          "FROM Data_角_接続口 AS E INNER JOIN Data_角_単体設定 AS H ON E.入力ＩＤ = H.入力ＩＤ WHERE E.入力ＩＤ = ?",
          {id});
      std::vector<int> out;
      if (!rs.Eof())
        for (int c = 0; c < 6; ++c) out.push_back(rs[c].AsInt32(-1));
      return out;
    };
    const double block = Block_Registered(joint, division == 1 ? "1" : "2", typed, kind, angle_size);
    ASSERT_GT(block, 0);
    const auto block_steel = [&](const char* column) {
      return Data_Con.Scalar(std::string("SELECT ") + column + " FROM Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ WHERE ﾌﾞﾛｯｸ入力ID = ?", {block})
          .AsInt32(-1);
    };
    const int size = block_steel("接合設定ｻｲｽﾞID"), material = block_steel("接合設定材質ID");
    ASSERT_GT(size, 0);
    ASSERT_GT(material, 0);
    const std::vector<double> pieces = Pieces_Of(block);
    ASSERT_FALSE(pieces.empty());
    Start_F->CB_KakuInput.UserClick();
    for (const double piece : pieces) {
      SCOPED_TRACE(piece);
      const std::vector<int> stored = joined(Data_Con, piece);
      ASSERT_EQ(stored.size(), 6u);
      EXPECT_EQ(std::vector<int>(stored.begin(), stored.begin() + 4),
                (std::vector<int>{size, material, size, material}));
      const bool divided = stored[4] != 0;
      if (divided) EXPECT_EQ(stored[4], division);
      const std::map<std::string, std::string> first = Stored_Rows(piece);
      if (as_registered) as_registered(piece);
      Loaded(piece);
      ASSERT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);
      f.CB_3D.UserClick();
      ASSERT_GT(Data3D_No, 0);
      EXPECT_EQ(joined(Data3D_Con, Data3D_No), stored) << "the 3D copy";
      Loaded(piece);
      f.CB_Out.UserClick();
      const std::string d = Differences(first, Stored_Rows(piece));
      EXPECT_TRUE(d.empty()) << "stored first / registered again:" << d;
    }
  }
};

TEST_F(ItemAfterItemBlockTest, ABlocksPieceLoadedForCorrectionKeepsTheBlocksAngleSteel) {
  Pieces_Kept(Stored_Kind_TFD, 1);
}

TEST_F(ItemAfterItemBlockTest, ABlocksPieceLoadedForCorrectionKeepsItsFGDivisionJoints) {
  Pieces_Kept(Stored_Kind_FG, 2);
}

// A narrow, tall piece takes a vertical reinforcement: the copy and the registration after a load store
// its length and the rivets it takes, which only the figure of the sizes works out.
TEST_F(ItemAfterItemBlockTest, ABlocksPieceLoadedForCorrectionKeepsItsVerticalReinforcement) {
  const Typed narrow_tall = {{"W1", "154"}, {"H1", "943"}, {"R1", "266"}, {"F1", "266"}, {"F2", "779"}};
  Pieces_Kept(Stored_Kind_TFD, 1, narrow_tall);
}

// The block's angle steel is the steel of every piece of the block, chosen above the smallest here: each
// piece stores it as its division steel and as the steel of its flange rings and vertical reinforcements,
// weighed by that steel, and keeps all of it when it is loaded and registered again.
TEST_F(ItemAfterItemBlockTest, ABlocksPieceLoadedForCorrectionKeepsItsDivisionSteel) {
  const Typed tall = {{"W1", "157"}, {"H1", "751"}, {"R1", "266"}, {"F1", "1746"}, {"F2", "1181"}, {"F3", "524"}};
  // The fifth angle of a new installation: L-65, a 65 mm leg at 5.91 kg/m.
  const int l65 = Data_Con.Scalar("SELECT 補強鋼材ｻｲｽﾞＩＤ FROM Spec_補強_ｻｲｽﾞ WHERE 鋼材ｻｲｽﾞ = 'L-65'").AsInt32(-1);
  ASSERT_GT(l65, 0);
  constexpr double leg = 0.065, kg_per_m = 5.91;
  int rings = 0, verticals = 0;
  const auto steel_of_block = [&](double piece) {
    EXPECT_EQ(Data_Con.Scalar("SELECT 分割鋼材ｻｲｽﾞ1 FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {piece}).AsInt32(-1), l65)
        << "division steel";
    db::Recordset rs;
    rs.Open(Data_Con,
            "SELECT K.補強名, R.鋼材ｻｲｽﾞID, R.Wｻｲｽﾞ, R.Ｈｻｲｽﾞ, R.Lｻｲｽﾞ, R.重量 FROM Data_角_補強 AS R "
            "INNER JOIN Spec_補強名称 AS K ON K.補強ID = R.補強ID WHERE R.入力ＩＤ = ?",
            {piece});
    for (; !rs.Eof(); rs.MoveNext()) {
      const std::string kind = rs[0].AsString();
      SCOPED_TRACE(kind);
      EXPECT_EQ(rs[1].AsInt32(-1), l65);
      const double w = rs[2].AsDouble(0) / 1000, h = rs[3].AsDouble(0) / 1000, l = rs[4].AsDouble(0) / 1000;
      if (kind == "FG") {
        // A flange ring round the end: its four sides, each corner closed by the angle's leg.
        ++rings;
        EXPECT_NEAR(rs[5].AsDouble(), 2 * (w + h + 2 * leg) * kg_per_m, 1e-6);
      } else if (kind == "縦補強") {
        ++verticals;
        EXPECT_NEAR(rs[5].AsDouble(), l * kg_per_m, 1e-6);
      } else {
        ADD_FAILURE() << "a steel piece the block gives none of";
      }
    }
  };
  Pieces_Kept(Stored_Kind_FG, 2, tall, 1, 4, steel_of_block);
  EXPECT_GT(rings, 0);
  EXPECT_GT(verticals, 0);
}


// A block's FG elbow piece has the flange margin its FG joint and the block's angle steel give, and a
// straight length at each end no shorter than it, as the same elbow entered on the form has (a straight
// length is worked out again for the joint an end is given); loaded for correction, developed and stored
// again from the development window, it keeps them, and its legs.
TEST_F(ItemAfterItemBlockTest, ABlocksFGElbowPieceDevelopedAgainKeepsItsFlangeAndStraightLengths) {
  Input_F_E->CB_Cancel.UserClick();
  const Typed big = {{"W1", "1391"}, {"H1", "625"}, {"R1", "1062"}, {"F1", "2124"}, {"F2", "1062"}, {"F3", "1258"}};
  const double block = Block_Registered(Stored_Kind_FG, "2", big, 2, 3);  // the third kind, L-50
  ASSERT_GT(block, 0);
  static constexpr const char* margins[] = {"FGｼﾛ_W1", "FGｼﾛ_W2", "直寸法_W1", "直寸法_W2"};
  const auto margins_of = [](double id) {
    std::vector<double> out;
    for (const char* column : margins)
      out.push_back(
          Data_Con.Scalar(std::string("SELECT ") + column + " FROM Data_角_展開設定 WHERE 入力ＩＤ = ?", {id}).AsDouble(-1));
    return out;
  };
  std::vector<double> elbows;
  for (const double piece : Pieces_Of(block))
    if (Data_Con.Scalar("SELECT S.形状名 FROM Data_角_単体設定 AS H INNER JOIN [Spec_形状名(角）] AS S "
                        "ON S.形状名ID = H.形状名ID WHERE H.入力ＩＤ = ?",
                        {piece})
            .AsString() == "ｴﾙﾎﾞ")
      elbows.push_back(piece);
  ASSERT_FALSE(elbows.empty());
  Start_F->CB_KakuInput.UserClick();
  std::map<std::string, std::string> piece_sizes;
  for (const double piece : elbows) {
    SCOPED_TRACE(piece);
    const std::vector<double> m = margins_of(piece);
    EXPECT_GT(m[0], 0);
    EXPECT_GT(m[1], 0);
    EXPECT_GE(m[2], m[0]);
    EXPECT_GE(m[3], m[1]);
    const std::map<std::string, std::string> first = Stored_Rows(piece);
    Loaded(piece);
    ASSERT_EQ(Input_F_E->CB_Out.Caption.get(), Cap_Syusei);
    ASSERT_GT(Developed_And_Back(), 0);
    EXPECT_EQ(Input_F_E->CB_Out.Caption.get(), Cap_Touroku) << "stored again from the development window";
    const std::string d = Differences(first, Stored_Rows(piece));
    EXPECT_TRUE(d.empty()) << "stored first / developed and stored again:" << d;
  }

  // The first elbow piece entered on the form with FG ends of L-50.
  Input_F_Entry& f = *Input_F_E;
  const double piece = elbows.front();
  Typed typed;
  for (const char* symbol : {"W1", "H1", "W2", "H2", "R1", "F1", "F2"})
    typed[symbol] = Data_Con.Scalar(std::string("SELECT ") + symbol + " FROM Data_角_ｻｲｽﾞ WHERE 入力ＩＤ = ?", {piece})
                        .AsString();
  Entered("ｴﾙﾎﾞ", typed, "1");
  for (const int16_t joint : {0, 3}) f.CB_Kuti[joint].UserSelect(std::string_view(Shown_Word(std::string(Stored_Kind_FG))));
  for (const int16_t steel : {1, 4}) f.CB_Kuti[steel].UserSelect(std::string_view("L-50"));
  EXPECT_EQ(margins_of(Registered()), margins_of(piece));
}

}  // namespace
}  // namespace item_after_item_test
}  // namespace mrx6
