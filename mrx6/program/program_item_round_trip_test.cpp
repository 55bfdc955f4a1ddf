// A square item entered on Input_F as a user enters it, registered, listed, loaded back and registered
// again unchanged as a modification: every row of every item table must come back the same. The real
// elbow checks and figures run, and the job is a shop's job made through the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "mrx6/checks/branch/check_frame.h"
#include "mrx6/checks/elbow/elbow_check.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/round/round_checks.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/straight/straight_checks.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/closing_plates.h"
#include "mrx6/entry/consumables_rows.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/entry_state_reset.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_3d_rows.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/program/item_value_fixture.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/entry/kaikou2_f_entry.h"
#include "mrx6/entry/kaikou_f_entry.h"
#include "mrx6/entry/renzoku_form.h"
#include "mrx6/entry/shape_recalc.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/figures/branch/figure_registry.h"
#include "mrx6/figures/elbow/figure_registry.h"
#include "mrx6/figures/box/box_figure.h"
#include "mrx6/figures/satellite_figures.h"
#include "mrx6/figures/round/store_figures.h"
#include "mrx6/figures/straight/straight_figure.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/shell/bukken_form.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/shell_test_fixture.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6::testing {
namespace {

using Rows = std::vector<std::vector<db::Value>>;

constexpr const char* kItemTables[] = {"Data_角_単体設定", "Data_角_ｻｲｽﾞ",     "Data_角_接続口",
                                       "Data_角_補強",     "Data_角_天平地平", "Data_角_㎡数",
                                       "Data_角_消耗品関連", "Data_角_開口",   "Data_角_展開設定"};

class ItemRoundTrip : public ShellTest {
 protected:
  // The block of the entry form the sizes are typed into (the shell fixture hands the forms one).
  static Item_Size& Entry_Sizes() { return Input_F->Sizes(); }
  // The test program links the whole entry library: every value it holds starts from the program's start.
  void Reset_Tested_State() override { Reset_Entry_State(); }

  void SetUp() override {
    ShellTest::SetUp();
    Time_Now = [] { return std::string("10:20:30"); };
    // As the program starts: the checks of the families entered here and the figures in the dispatcher's
    // table, 登録 and the list on the records.
    Register_Elbow_Checks();
    Register_Straight_Checks();
    Register_Branch_Checks();
    Register_Elbow_Figures();
    Item_Records_Install();
    // The entry form with its procedures and the shapes' rows, as the program's start-up makes them.
    Input_F_Install();
    Register_Shape_Families(MRX6_Catalogue());
    New_Default_Databases();
    Start();
    Shop_Data();
    Shop_Item_Lists();
    Spec_LoadAll();
    New_Job();
    // The entry form exists from the start, so the menu reaches it through its own hooks.
    Input_F.Instance();
    Start_F->CB_KakuInput.UserClick();
    ASSERT_TRUE(Input_F->Visible);
  }

  // 新規物件 of the menu: a job on the shop's standard spec set.
  void New_Job() {
    Start_F->CB_Bukken.UserClick();
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    f.TB_BNum.Text = "A-001";
    f.CBox_Place.Text = "第一工場増築工事";
    f.TB_Floor.Text = "3";
    f.CB_AirType.UserSelect("RA");
    f.CBox_YourN.Text = "山田設備";
    f.CB_Siyo[0].UserSelect("標準仕様");
    f.CB_Input.UserClick();
    ASSERT_GT(Bukken_ID, 0);
  }

  // Every row of every item table, all columns by position.
  static std::vector<Rows> Snapshot() {
    std::vector<Rows> all;
    for (const char* t : kItemTables) {
      db::Recordset rs;
      rs.Open(Data_Con, std::string("SELECT * FROM ") + t);
      Rows rows;
      for (; !rs.Eof(); rs.MoveNext()) {
        std::vector<db::Value> v;
        v.reserve(static_cast<std::size_t>(rs.FieldCount()));
        for (int i = 0; i < rs.FieldCount(); ++i) v.push_back(rs[i].Get());
        rows.push_back(std::move(v));
      }
      all.push_back(std::move(rows));
    }
    return all;
  }
  static std::vector<std::string> Columns(const char* table) {
    db::Recordset rs;
    rs.Open(Data_Con, std::string("SELECT * FROM ") + table);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(rs.FieldCount()));
    for (int i = 0; i < rs.FieldCount(); ++i) names.push_back(rs[i].Name());
    return names;
  }
  // Types a size into the box that has the focus and presses Enter, as a user goes box after box.
  static void Type_Sizes(const std::vector<std::pair<const char*, const char*>>& sizes) {
    auto& f = *Input_F_E;
    for (const auto& [symbol, value] : sizes) {
      SCOPED_TRACE(symbol);
      const int16_t box = Size_Index;
      ASSERT_LE(box, 25);
      ASSERT_EQ(f.LabelN[box].Caption.get(), symbol);
      f.Size[box].Text = "";
      f.Size[box].Type(std::string(value) + "\r");
    }
  }

  // The item number typed box after box with Enter, the spare number left as it is.
  static void Type_Item_Number(const char* number1, const char* number2) {
    auto& f = *Input_F_E;
    f.TB_TanpinNbr1.Text = "";
    f.TB_TanpinNbr1.Type(std::string(number1) + "\r");
    f.TB_TanpinNbr2.Text = "";
    f.TB_TanpinNbr2.Type(std::string(number2) + "\r");
    f.TB_YobiNo.Type("\r");
  }

  // A 短管 as a user enters it: the shape buttons, the item number and the sizes, completed with quantity 1.
  static void Enter_Short_Duct(const char* number1, const char* number2,
                               const std::vector<std::pair<const char*, const char*>>& sizes) {
    auto& f = *Input_F_E;
    f.CB_Tyoku.UserClick();
    f.CBs_Choku[1].UserClick();
    Type_Item_Number(number1, number2);
    Type_Sizes(sizes);
    f.Size[26].Type("1+");
  }

  // A segmented round elbow 丸ｴﾙﾎﾞ_内繋ぎ as a user enters it: the round palette, the elbow button and its
  // first kind, the item number ME 1 and the sizes typed box after box.
  static void Enter_Round_Elbow() {
    auto& f = *Input_F_E;
    f.CB_Select_Input.UserClick();
    f.CB_Maru_Erubo[0].UserClick();
    f.CB_Maru_Erubo_Kei[0].UserClick();
    ASSERT_EQ(Shape_Name, "丸ｴﾙﾎﾞ_内繋ぎ");
    Type_Item_Number("ME", "1");
    ASSERT_EQ(Size_Index, 0);
    for (const char* value : {"250", "125", "80", "50", "90", "5"}) {
      const int16_t box = Size_Index;
      ASSERT_LE(box, 25);
      f.Size[box].Text = "";
      f.Size[box].Type(std::string(value) + "\r");
    }
  }
};

// The straight duct's own check is not built: this one does what every check does first, it puts the
// shape's boxes on the sketch, so that the user can type into them. Nothing else of the shape is worked
// out, so its sizes reach no size slot and its rows carry zero sizes.
void Straight_Boxes_Check() {
  for (int16_t i = 0; i <= Size_Last; ++i) Input_F->Size[i].Visible = true;
}

using Sizes = std::vector<std::pair<const char*, const char*>>;

// One shape as a user enters it: the palette (and kind) buttons, the sizes in entry order, then the
// joints and options chosen once the item is complete. `joints` holds joint, steel size and material
// of ends 1 and 2 ("" leaves a combo as the form fills it).
struct Shape_Case {
  const char* name;
  std::function<void(Input_F_Form&)> pick;
  Sizes sizes;
  std::array<const char*, 6> joints;
  std::function<void(Input_F_Form&)> options;
  // What the options show on the form after the load.
  std::function<void(Input_F_Form&)> expect_options;
  // The box texts after the load where they are not the typed sizes.
  Sizes loaded{};
  // The θ2 slot (Sita2) an item registers while an earlier item's value is still in the size block.
  std::optional<double> carried_sita2{};
  // Header columns the choices set, by name: the ids of the masters (分割数 2 "2分割", 内貼 2 "50t",
  // 定尺板寸法 1 "3尺", 向き 1 "右" and 2 "左"); a set Yes/No flag reads -1.
  std::vector<std::pair<const char*, double>> header{};
};

// The value of a column of the newest row of item table `t` in a snapshot.
db::Value Newest(const std::vector<Rows>& snapshot, std::size_t t, const char* column) {
  const std::vector<std::string> names = [t] {
    db::Recordset rs;
    rs.Open(Data_Con, std::string("SELECT * FROM ") + kItemTables[t]);
    std::vector<std::string> n;
    n.reserve(static_cast<std::size_t>(rs.FieldCount()));
    for (int i = 0; i < rs.FieldCount(); ++i) n.push_back(rs[i].Name());
    return n;
  }();
  const auto col = static_cast<std::size_t>(std::find(names.begin(), names.end(), column) - names.begin());
  if (col >= names.size() || snapshot[t].empty()) throw std::runtime_error(std::string("no column ") + column);
  return snapshot[t].back()[col];
}

// The ids of the shop's names: 共板 1, FG 2 (工法); L-25 1, L-30 2; SS 1, SUS 2.
double Joint_Id(const char* name) {
  const std::string n = name;
  if (n == "共板" || n == "L-25" || n == "SS") return 1;
  if (n == "FG" || n == "L-30" || n == "SUS") return 2;
  return 0;
}

void Select(vb::ComboBox& c, const char* item) {
  if (*item) c.UserSelect(std::string_view(item));
}

TEST_F(ItemRoundTrip, EnteredItemsLoadBackAndRegisterAgainUnchanged) {
  // Sizes the checks accept: an elbow's R1 at most the shorter leg F, R2 at most F + W; a divided elbow
  // needs π·R1/2 of inner arc for 100 mm per piece (π·150/2 = 235.6 >= 200 for two pieces); the taper's
  // straights S at most the opposite leg F - 50 = 50 and R2 at most F2 + W2 = 500; the silencer's
  // straights L shorter than the opposite leg by the lining and 50.
  const std::vector<Shape_Case> cases = {
      {"ｴﾙﾎﾞ",
       [](Input_F_Form& f) { f.CBb_Erubo.UserClick(); },
       {{"W1", "500"}, {"H1", "300"}, {"W2", "500"}, {"H2", "300"}, {"F1", "250"}, {"F2", "250"}, {"R1", "150"},
        {"R2", "650"}},
       {"共板", "", "", "共板", "", ""},
       [](Input_F_Form& f) {
         f.OB_Muki[0].UserClick();  // 右
         f.OB_Guide_Ari.UserClick();
       },
       [](Input_F_Form& f) {
         EXPECT_TRUE(f.OB_Muki[0].Value);
         EXPECT_TRUE(f.OB_Guide_Ari.Value);
         EXPECT_EQ(f.CB_Bunkatu.Text.get(), "無");
       },
       {},
       std::nullopt,
       {{"向きID", 1}, {"ｶﾞｲﾄﾞﾌﾗｸﾞ", -1}, {"分割数", 1}}},
      {"ｴﾙﾎﾞ 2分割",
       [](Input_F_Form& f) { f.CBb_Erubo.UserClick(); },
       {{"W1", "500"}, {"H1", "300"}, {"W2", "500"}, {"H2", "300"}, {"F1", "250"}, {"F2", "250"}, {"R1", "150"},
        {"R2", "650"}},
       {"FG", "L-30", "SUS", "FG", "L-25", "SUS"},  // one steel material for the whole item
       [](Input_F_Form& f) { f.CB_Bunkatu.UserSelect(std::string_view("2分割")); },
       [](Input_F_Form& f) {
         EXPECT_TRUE(f.OB_Muki[1].Value);
         EXPECT_EQ(f.CB_Bunkatu.Text.get(), "2分割");
       },
       {},
       std::nullopt,
       {{"向きID", 2}, {"分割数", 2}}},
      {"内ﾃｰﾊﾟｰｴﾙﾎﾞ",
       [](Input_F_Form& f) {
         f.CBb_Erubo.UserClick();
         f.CB_EruTeper[0].UserClick();
       },
       {{"W1", "600"}, {"H1", "300"}, {"W2", "400"}, {"H2", "300"}, {"F1", "100"}, {"F2", "100"}, {"S1", "50"},
        {"S2", "50"}, {"R2", "500"}},
       {"共板", "", "", "FG", "L-25", "SS"},
       [](Input_F_Form& f) { f.CB_Tepp_Size[0].UserSelect(std::string_view("0.8")); },
       [](Input_F_Form& f) { EXPECT_EQ(f.CB_Tepp_Size[0].Text.get(), "0.8"); },
       {}},
      {"消音ｴﾙﾎﾞ内Ｒ",
       [](Input_F_Form& f) { f.CBb_S_Erubo.UserClick(); },
       {{"W1", "500"}, {"H1", "300"}, {"W2", "500"}, {"F1", "800"}, {"F2", "800"}, {"L1", "300"}, {"L2", "300"}},
       {"共板", "", "", "共板", "", ""},
       [](Input_F_Form& f) { f.OB_Uchibari[1].UserClick(); },  // 50ｔ lining
       [](Input_F_Form& f) {
         EXPECT_TRUE(f.OB_Uchibari[1].Value);
         EXPECT_FALSE(f.OB_Uchibari[0].Value);
       },
       {},
       std::nullopt,
       {{"内貼ID", 2}}},
      {"可変ｴﾙﾎﾞ_内",
       [](Input_F_Form& f) { f.CB_FErubo.UserClick(); },
       {{"W1", "500"}, {"H1", "300"}, {"W2", "500"}, {"H2", "300"}, {"C1", "400"}, {"C2", "400"}, {"θ", "60"},
        {"R1", "100"}, {"R2", "600"}, {"F1", "100"}, {"F2", "100"}},
       {"共板", "", "", "共板", "", ""},
       nullptr,
       nullptr},
      {"定尺",
       [](Input_F_Form& f) {
         f.CB_Tyoku.UserClick();
         f.CBs_Choku[0].UserClick();
         // The plate size first: choosing it later takes the completion back.
         f.CB_Choku_Size.UserSelect(std::string_view("3尺"));
       },
       {{"W1", "500"}, {"H1", "300"}},
       {"FG", "L-25", "SS", "FG", "L-25", "SS"},
       nullptr,
       [](Input_F_Form& f) { EXPECT_EQ(f.CB_Choku_Size.Text.get(), "3尺"); },
       // Without its check nothing moves the typed sizes into the size block: the rows hold 0, and the
       // load shows what is stored.
       {{"W1", "0"}, {"H1", "0"}},
       std::nullopt,
       {{"定尺板寸法ID", 1}}},
  };
  // The stand-in in place of the straight-piece check the set-up registered.
  Register_Check(Route_Check_Name("定尺"), &Straight_Boxes_Check);

  int n = 0;
  for (const Shape_Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& f = *Input_F_E;
    const std::string nbr2 = std::to_string(++n);
    const std::string free_text = "3F-" + nbr2;
    // The shape button ends on the item number; the user types it, the free text, then the sizes.
    c.pick(f);
    f.TB_TanpinNbr1.Text = "";
    f.TB_TanpinNbr1.Type("EA\r");
    f.TB_TanpinNbr2.Text = "";
    f.TB_TanpinNbr2.Type(nbr2 + "\r");
    f.TB_YobiNo.Text = "";
    f.TB_YobiNo.Type(free_text + "\r");
    ASSERT_EQ(Size_Index, 0);
    Type_Sizes(c.sizes);
    ASSERT_EQ(Size_Index, 26);
    f.Size[26].Type("2+");
    ASSERT_EQ(Figure_Ready, -1);
    for (int16_t k = 0; k < 6; ++k) Select(f.CB_Kuti[k], c.joints[static_cast<std::size_t>(k)]);
    if (c.options) c.options(f);
    const std::string shape = Shape_Name;
    const std::string thickness = f.CB_Tepp_Size[0].Text;
    std::array<std::string, 6> kuti;
    for (int16_t k = 0; k < 6; ++k) kuti[static_cast<std::size_t>(k)] = f.CB_Kuti[k].Text;

    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    f.CB_Out.UserClick();
    const double id = Data_Con.Scalar("SELECT MAX(入力ＩＤ) FROM Data_角_単体設定").AsDouble();
    ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), n);
    const std::vector<Rows> stored = Snapshot();
    // What the user chose is what was written: numbers, quantity, shape, ends, the typed sizes.
    EXPECT_EQ(Newest(stored, 0, "単品番号1").AsString(), "EA");
    EXPECT_EQ(Newest(stored, 0, "単品番号2").AsString(), nbr2);
    EXPECT_EQ(Newest(stored, 0, "単品予備").AsString(), free_text);
    EXPECT_EQ(Newest(stored, 0, "数量").AsDouble(), 2);
    EXPECT_EQ(Newest(stored, 0, "形状名ID").AsDouble(),
              Data_Con.Scalar("SELECT 形状名ID FROM [Spec_形状名（角）] WHERE 形状名 = ?", {shape}).AsDouble());
    for (const auto& [column, value] : c.header) EXPECT_EQ(Newest(stored, 0, column).AsDouble(), value) << column;
    for (int e = 0; e < 2; ++e) {
      const std::string end = std::to_string(e + 1);
      const auto k = 3 * static_cast<std::size_t>(e);
      EXPECT_EQ(Newest(stored, 2, (end + "工法ID").c_str()).AsDouble(), Joint_Id(kuti[k].c_str())) << end;
      EXPECT_EQ(Newest(stored, 2, (end + "鋼材ｻｲｽﾞID").c_str()).AsDouble(), Joint_Id(c.joints[k + 1])) << end;
      EXPECT_EQ(Newest(stored, 2, (end + "鋼材材質ID").c_str()).AsDouble(), Joint_Id(c.joints[k + 2])) << end;
    }
    if (c.loaded.empty()) {
      EXPECT_EQ(Newest(stored, 1, "W1").AsDouble(), std::stod(c.sizes[0].second));
      EXPECT_EQ(Newest(stored, 1, "H1").AsDouble(), std::stod(c.sizes[1].second));
    }

    // 修正・削除: the newest item heads the list; 選　択 loads it, silently.
    const std::size_t boxes_before = dialogs.Transcript().size();
    f.CB_ReDel.UserClick();
    ASSERT_TRUE(DataSelect_F->Visible);
    ASSERT_EQ(DataSelect_F->List_IDs.at(0), id);
    DataSelect_F->CB_Load.UserClick();
    EXPECT_EQ(dialogs.Transcript().size(), boxes_before);
    EXPECT_FALSE(DataSelect_F.IsLoaded());
    EXPECT_EQ(Shape_Name, shape);
    EXPECT_EQ(Nyuryoku_ID, id);
    EXPECT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);
    EXPECT_EQ(Silent_Check, 0);
    EXPECT_EQ(f.TB_TanpinNbr1.Text.get(), "EA");
    EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), nbr2);
    EXPECT_EQ(f.TB_YobiNo.Text.get(), free_text);
    EXPECT_EQ(f.Size[26].Text.get(), "2");
    for (const auto& [symbol, value] : c.loaded.empty() ? c.sizes : c.loaded) {
      const int16_t box = [&, &wanted = symbol] {  // clang before 16 cannot capture a binding by name
        for (int16_t i = 0; i <= Size_Last; ++i)
          if (f.LabelN[i].Caption.get() == wanted) return i;
        return int16_t{-1};
      }();
      ASSERT_GE(box, 0) << symbol;
      EXPECT_EQ(f.Size[box].Text.get(), value) << symbol;
    }
    for (int16_t k = 0; k < 6; ++k) EXPECT_EQ(f.CB_Kuti[k].Text.get(), kuti[static_cast<std::size_t>(k)]) << "CB_Kuti " << k;
    EXPECT_EQ(f.CB_Tepp_Zai.Text.get(), "亜鉛");
    EXPECT_EQ(f.CB_Tepp_Size[0].Text.get(), thickness);
    if (c.expect_options) c.expect_options(f);

    // 修  正 with nothing changed writes the same rows under the same ids.
    dialogs.Answer(vb::vbOK, "修正しますか?", "確認");
    f.CB_Out.UserClick();
    EXPECT_EQ(f.CB_Out.Caption.get(), Cap_Touroku);
    std::vector<Rows> again = Snapshot();
    if (c.carried_sita2) {
      const std::vector<std::string> names = Columns("Data_角_ｻｲｽﾞ");
      const auto sita2 = static_cast<std::size_t>(std::find(names.begin(), names.end(), "Sita2") - names.begin());
      ASSERT_LT(sita2, names.size());
      EXPECT_EQ(stored[1].back().at(sita2).AsDouble(), *c.carried_sita2);
      EXPECT_EQ(again[1].back().at(sita2).AsDouble(), 0);
      again[1].back()[sita2] = stored[1].back()[sita2];
    }
    for (std::size_t t = 0; t < stored.size(); ++t) {
      SCOPED_TRACE(kItemTables[t]);
      ASSERT_EQ(again[t].size(), stored[t].size());
      const std::vector<std::string> names = Columns(kItemTables[t]);
      for (std::size_t r = 0; r < stored[t].size(); ++r)
        for (std::size_t col = 0; col < stored[t][r].size(); ++col)
          EXPECT_EQ(again[t][r][col], stored[t][r][col]) << names[col];
    }
  }
}

// An elbow whose second end is closed by wrapping (ｸﾞﾙ巻き) takes a plate of that end's W·H more sheet.
// Typed W1 400 and H1 200, the elbow check proposes W2 400, H2 200, F1 = F2 = 200, R1 200 and R2 600,
// which the user takes with Enter. With R2 > 0 the developed length is L = (W1 + W2)/2 + F1 + F2 = 800;
// the sheet is L·(W1 + H1 + W2 + H2)/10⁶ = 800·1200/10⁶ = 0.96 m², times the shop's elbow coefficient
// 1.1 = 1.056; the closed end adds W2·H2/10⁶ = 400·200/10⁶ = 0.08 (no coefficient on the plate):
// 1.136, shown "1.14". The same elbow with 共板 at both ends shows "1.06".
// A short duct entered through its own check: the typed sizes reach the size block and the stored
// row, the load shows them again, and registering the loaded item again writes the same rows.
TEST_F(ItemRoundTrip, AShortDuctKeepsItsTypedSizesThroughRegistrationAndReload) {
  Register_BL_Box_Figures();
  Register_Garari_Figure();
  Register_Tee_Cross_Figures();
  Register_Straight_Figures();
  Register_Box_Figures();
  auto& f = *Input_F_E;
  f.CB_Tyoku.UserClick();
  f.CBs_Choku[1].UserClick();
  ASSERT_EQ(Shape_Name, "短管");
  f.TB_TanpinNbr1.Text = "";
  f.TB_TanpinNbr1.Type("EB\r");
  f.TB_TanpinNbr2.Text = "";
  f.TB_TanpinNbr2.Type("1\r");
  f.TB_YobiNo.Type("\r");
  ASSERT_EQ(Size_Index, 0);
  Type_Sizes({{"W1", "600"}, {"H1", "250"}, {"L1", "800"}});
  ASSERT_EQ(Size_Index, 26);
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  Select(f.CB_Kuti[0], "共板");
  Select(f.CB_Kuti[3], "共板");
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  const std::vector<Rows> stored = Snapshot();
  EXPECT_EQ(Newest(stored, 1, "W1").AsDouble(), 600);
  EXPECT_EQ(Newest(stored, 1, "H1").AsDouble(), 250);
  EXPECT_EQ(Newest(stored, 1, "L1").AsDouble(), 800);

  f.CB_ReDel.UserClick();
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(Shape_Name, "短管");
  EXPECT_EQ(Sumi_Size.W1, 600);
  EXPECT_EQ(Sumi_Size.L1, 800);
  dialogs.Answer(vb::vbOK, "修正しますか?", "確認");
  f.CB_Out.UserClick();
  const std::vector<Rows> again = Snapshot();
  for (std::size_t t = 0; t < stored.size(); ++t) {
    SCOPED_TRACE(kItemTables[t]);
    EXPECT_EQ(again[t], stored[t]);
  }
}

// A two-way branch R-S entered through its own check: the elbow leg and the outlet and offsets of the S
// leg reach the size block and the stored row, the load shows them again, and registering the loaded
// item again writes the same rows. The S-leg fit is not in place, so the leg's own boxes hold 0.
TEST_F(ItemRoundTrip, ATwoWayBranchKeepsItsSizesThroughRegistrationAndReload) {
  Register_Branch_Figures();
  // The S leg's sizes go through as typed: the leg fits that would derive them are held out.
  Mata_SKan_Shin = Mata_SKan_Shin_Tate = Mata_SKan_Uchi = Mata_SKan_Soto = nullptr;
  auto& f = *Input_F_E;
  f.CBb_2_Mata.UserClick();
  ASSERT_EQ(Shape_Name, "２又_R-S");
  f.TB_TanpinNbr1.Text = "";
  f.TB_TanpinNbr1.Type("EB\r");
  f.TB_TanpinNbr2.Text = "";
  f.TB_TanpinNbr2.Type("1\r");
  f.TB_YobiNo.Type("\r");
  ASSERT_EQ(Size_Index, 0);
  const Sizes sizes = {{"W1", "600"}, {"H1", "300"}, {"S1", "300"}, {"S2", "300"}, {"W2", "400"},
                       {"H2", "300"}, {"F1", "200"}, {"F2", "200"}, {"R1", "200"}, {"R2", "500"},
                       {"W3", "400"}, {"H3", "300"}, {"F3", "-50"}, {"F4", "50"}, {"L1", "0"},
                       {"C1", "0"},   {"C2", "0"},   {"R5", "0"},   {"R6", "0"}};
  Type_Sizes(sizes);
  ASSERT_EQ(Size_Index, 26);
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  EXPECT_EQ(Fure_Kind, "芯ﾌﾚ");
  for (int16_t end = 0; end < 3; ++end) Select(f.CB_Kuti[static_cast<int16_t>(3 * end)], "共板");
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  const std::vector<Rows> stored = Snapshot();
  for (const char* column : {"W1", "S1", "W2", "F1", "R1", "R2", "W3", "F3", "F4"}) {
    const auto typed = std::find_if(sizes.begin(), sizes.end(), [&](const auto& p) { return std::string(p.first) == column; });
    EXPECT_EQ(Newest(stored, 1, column).AsDouble(), std::stod(typed->second)) << column;
  }

  f.CB_ReDel.UserClick();
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(Shape_Name, "２又_R-S");
  for (const auto& [symbol, value] : sizes) {
    const int16_t box = Size_Map[static_cast<std::size_t>(Size_Symbol_Index(symbol))];
    EXPECT_EQ(f.Size[box].Text.get(), value) << symbol;
  }
  dialogs.Answer(vb::vbOK, "修正しますか?", "確認");
  f.CB_Out.UserClick();
  const std::vector<Rows> again = Snapshot();
  for (std::size_t t = 0; t < stored.size(); ++t) {
    SCOPED_TRACE(kItemTables[t]);
    EXPECT_EQ(again[t], stored[t]);
  }
}

// The openings of a short duct entered as a user enters them: 開口入力 on the entry form, two openings on
// face 1 and one that does not fit, one on face 2, back to face 1, 戻る; registered with the item, and
// shown again on the form after the item is loaded back.
TEST_F(ItemRoundTrip, OpeningsOfAShortDuctAreEnteredRegisteredAndShownAgain) {
  Register_BL_Box_Figures();
  Register_Garari_Figure();
  Register_Tee_Cross_Figures();
  Register_Straight_Figures();
  Register_Box_Figures();
  Kaikou_F_Install();
  ASSERT_EQ(Kaikou_Form, "Kaikou_F");
  auto& f = *Input_F_E;
  Enter_Short_Duct("EK", "1", {{"W1", "600"}, {"H1", "250"}, {"L1", "800"}});
  ASSERT_EQ(Shape_Name, "短管");
  ASSERT_EQ(Figure_Ready, -1);
  Select(f.CB_Kuti[0], "共板");
  Select(f.CB_Kuti[3], "共板");

  f.CB_Kaikou.UserClick();
  ASSERT_TRUE(Kaikou_F.IsLoaded());
  Kaikou_F_Entry& k = Kaikou_F_E();
  ASSERT_TRUE(k.Visible);
  EXPECT_FALSE(f.Enabled);
  for (int16_t i = 0; i <= 6; ++i) EXPECT_EQ(static_cast<bool>(k.OB_Men[i].Visible), i <= 3) << i;
  // Face 1 is the 600-wide plate, 800 long from the duct end.
  auto row = [&k](int16_t r, const char* shape, const char* x, const char* y, const char* w, const char* h) {
    k.CBox_Kei[r].SetFocus();
    k.CBox_Kei[r].Text = shape;
    k.CBox_Kei[r].PressKey(13);
    k.TB_X[r].Type(std::string(x) + "\r");
    k.TB_Y[r].Type(std::string(y) + "\r");
    k.TB_Size1[r].Type(std::string(w) + "\r");
    if (*h) k.TB_Size2[r].Type(std::string(h) + "\r");
  };
  row(0, "四角", "200", "300", "150", "100");
  row(1, "丸", "500", "300", "200", "");
  EXPECT_EQ(k.TB_X2[1].Text.get(), "300");
  EXPECT_EQ(k.TB_Y2[1].Text.get(), "300");
  dialogs.Answer(vb::vbOK, "開口が板サイズを超えます。", "サイズエラー");
  row(2, "四角", "760", "300", "100", "100");  // 760 + 50 is past the far end
  EXPECT_EQ(k.CBox_Kei[2].Text.get(), "");
  k.OB_Men[1].UserClick();
  row(0, "丸", "400", "300", "100", "");
  k.OB_Men[0].UserClick();
  EXPECT_EQ(k.CBox_Kei[0].Text.get(), "四角");
  EXPECT_EQ(k.TB_X[1].Text.get(), "500");
  k.CB_Exit.UserClick();
  EXPECT_FALSE(Kaikou_F.IsLoaded());
  EXPECT_TRUE(f.Enabled);
  EXPECT_EQ(Target_Form, &f);

  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  const double id = Data_Con.Scalar("SELECT MAX(入力ＩＤ) FROM Data_角_単体設定").AsDouble();
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_開口 WHERE 入力ＩＤ = ?", {id}).AsInt32(), 3);
  EXPECT_EQ(Data_Con.Scalar("SELECT 開口座標Ｘ2 FROM Data_角_開口 WHERE 入力ＩＤ = ? AND 開口面 = 2", {id}).AsDouble(), 400);

  f.CB_ReDel.UserClick();
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(Nyuryoku_ID, id);
  f.CB_Kaikou.UserClick();
  Kaikou_F_Entry& again = Kaikou_F_E();
  EXPECT_EQ(again.CBox_Kei[0].Text.get(), "四角");
  EXPECT_EQ(again.TB_Size2[0].Text.get(), "100");
  EXPECT_EQ(again.CBox_Kei[1].Text.get(), "丸");
  EXPECT_FALSE(again.TB_Size2[1].Visible);
  again.OB_Men[1].UserClick();
  EXPECT_EQ(again.TB_X[0].Text.get(), "400");
  again.CB_Exit.UserClick();
}

// The same with the opening form that places openings from a base point: one measured from the upper
// right corner to its own corner, one at the centre of the face; registered with their base point and
// origin, and shown again from the same corner after the item is loaded back.
TEST_F(ItemRoundTrip, OpeningsFromBasePointsAreRegisteredAndShownAgainAsEntered) {
  Register_BL_Box_Figures();
  Register_Garari_Figure();
  Register_Tee_Cross_Figures();
  Register_Straight_Figures();
  Register_Box_Figures();
  Kaikou_F_Install();
  Kaikou_Form = "Kaikou2_F";
  auto& f = *Input_F_E;
  Enter_Short_Duct("EK", "2", {{"W1", "500"}, {"H1", "250"}, {"L1", "1000"}});
  ASSERT_EQ(Figure_Ready, -1);
  Select(f.CB_Kuti[0], "共板");
  Select(f.CB_Kuti[3], "共板");

  f.CB_Kaikou.UserClick();
  ASSERT_TRUE(Kaikou2_F.IsLoaded());
  Kaikou2_F_Entry& k = Kaikou2_F_E();
  auto choose = [](vb::ComboBox& box, int16_t index) {
    box.SetFocus();
    box.ListIndex = index;
    box.PressKey(13);
  };
  // Face 1 is 1000 × 500: a 200 × 100 opening 100 from the right and 50 from the top to its corner.
  choose(k.CBox_Kei[0], 0);
  choose(k.CBox_Kijyun[0], 3);
  choose(k.CBox_KaikouKiten[0], 1);
  k.TB_X[0].Type("100\r");
  k.TB_Y[0].Type("50\r");
  k.TB_Size1[0].Type("200\r");
  k.TB_Size2[0].Type("100\r");
  // A round one at the centre.
  choose(k.CBox_Kei[1], 1);
  choose(k.CBox_Kijyun[1], 4);
  k.TB_Size1[1].Type("80\r");
  EXPECT_EQ(k.TB_X2[1].Text.get(), "500");
  k.CB_Exit.UserClick();
  EXPECT_TRUE(f.Enabled);

  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  const double id = Data_Con.Scalar("SELECT MAX(入力ＩＤ) FROM Data_角_単体設定").AsDouble();
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT 開口座標Ｘ, 開口座標Ｙ, 基準点, 開口基点 FROM Data_角_開口 WHERE 入力ＩＤ = ? ORDER BY 基準点", {id});
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs[0].AsDouble(), 800);  // the centre: 1000 − 100 − 200 / 2 from the left
  EXPECT_EQ(rs[1].AsDouble(), 400);
  EXPECT_EQ(rs[2].AsInt16(), 4);
  EXPECT_EQ(rs[3].AsInt16(), 2);
  rs.MoveNext();
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs[0].AsDouble(), 500);
  EXPECT_EQ(rs[1].AsDouble(), 250);
  EXPECT_EQ(rs[2].AsInt16(), 5);
  EXPECT_EQ(rs[3].AsInt16(), 1);  // Enter on E chose the centre in the (hidden) origin list
  rs.Close();

  f.CB_ReDel.UserClick();
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(Nyuryoku_ID, id);
  f.CB_Kaikou.UserClick();
  Kaikou2_F_Entry& again = Kaikou2_F_E();
  EXPECT_EQ(again.CBox_Kijyun[0].Text.get(), "D");
  EXPECT_EQ(again.CBox_KaikouKiten[0].Text.get(), "角");
  EXPECT_EQ(again.TB_X[0].Text.get(), "100");
  EXPECT_EQ(again.TB_Y[0].Text.get(), "50");
  EXPECT_EQ(again.CBox_Kei[1].Text.get(), "丸");
  EXPECT_EQ(again.CBox_Kijyun[1].Text.get(), "E");
  EXPECT_FALSE(again.TB_X[1].Visible);
  again.CB_Exit.UserClick();
}

TEST_F(ItemRoundTrip, AClosedEndAddsItsPlateToTheSheetAreaWhenEnteredAndWhenLoaded) {
  Exec("UPDATE 仕様_㎡係数 SET [05t] = 1.1, [06t] = 1.1, [08t] = 1.1, [10t] = 1.1, [12t] = 1.1, [16t] = 1.1 "
       "WHERE 仕様名 = 'エルボ類'");
  Spec_LoadAll();
  // The shop's joint master names the wrapped end, so that the item's ends can be stored.
  Exec("INSERT INTO Spec_工法 (工法ＩＤ, 工法名) VALUES (21, 'ｸﾞﾙ巻き')");
  auto& f = *Input_F;
  auto enter_elbow = [&f](const char* nbr2, const char* end2) {
    f.CBb_Erubo.UserClick();
    f.TB_TanpinNbr1.Text = "";
    f.TB_TanpinNbr1.Type("EA\r");
    f.TB_TanpinNbr2.Text = "";
    f.TB_TanpinNbr2.Type(std::string(nbr2) + "\r");
    f.TB_YobiNo.Type("\r");
    Type_Sizes({{"W1", "400"}, {"H1", "200"}});
    while (Size_Index < 26) {
      const int16_t box = Size_Index;
      f.Size[box].Type("\r");
      ASSERT_GT(Size_Index, box);
    }
    const std::pair<int16_t, const char*> proposed[] = {{2, "400"}, {3, "200"}, {4, "200"},
                                                         {5, "200"}, {6, "200"}, {7, "600"}};
    for (const auto& [box, value] : proposed) ASSERT_EQ(f.Size[box].Text.get(), value) << f.LabelN[box].Caption.get();
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    // The ends are offered once the item is complete.
    f.CB_Kuti[0].UserSelect(std::string_view("共板"));
    f.CB_Kuti[3].UserSelect(std::string_view(end2));
  };
  auto register_item = [this, &f] {
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    f.CB_Out.UserClick();
    return Data_Con.Scalar("SELECT MAX(入力ＩＤ) FROM Data_角_単体設定").AsDouble();
  };
  auto stored_area = [](double id) {
    return Data_Con.Scalar("SELECT ㎡数 FROM Data_角_㎡数 WHERE 入力ＩＤ = ?", {id}).AsDouble();
  };

  enter_elbow("1", "ｸﾞﾙ巻き");
  EXPECT_EQ(Guru_Flag, -1);
  EXPECT_EQ(f.LB_Heibei.Caption.get(), "1.14");
  const double closed = register_item();
  EXPECT_DOUBLE_EQ(stored_area(closed), 1.14);
  EXPECT_EQ(Guru_Flag, 0);  // registration clears it for the next item

  enter_elbow("2", "共板");
  EXPECT_EQ(Guru_Flag, 0);
  EXPECT_EQ(f.LB_Heibei.Caption.get(), "1.06");
  const double open = register_item();
  EXPECT_DOUBLE_EQ(stored_area(open), 1.06);

  // Loading an item sets the flag from its stored ends, whatever the item before it had: the closed one
  // (second in the list, the newest first), then the open one again.
  const std::pair<int16_t, std::pair<int16_t, const char*>> loads[] = {{1, {-1, "1.14"}}, {0, {0, "1.06"}}};
  for (const auto& [line, expected] : loads) {
    SCOPED_TRACE(line);
    f.CB_ReDel.UserClick();
    ASSERT_TRUE(DataSelect_F->Visible);
    DataSelect_F->List_Data.ListIndex = line;
    DataSelect_F->CB_Load.UserClick();
    EXPECT_EQ(Nyuryoku_ID, line == 1 ? closed : open);
    EXPECT_EQ(Guru_Flag, expected.first);
    EXPECT_EQ(f.LB_Heibei.Caption.get(), expected.second);
  }
}

// ---- Side reinforcement (横補強 and 縦補強) of an elbow. The job-spec refresh that decides per item
// whether the job's 仕様 calls for it is not built yet: these tests leave what it leaves for an item of
// these sizes, as the figure tests do. The spacing of horizontal reinforcements is the job's, from the
// shop's reinforcement set.

// One Data_角_補強 row: the piece's kind (補強ID), steel size and material ids, flag, W, H, L, the fourth
// length, direction id, count and the weight of one piece.
struct Steel_Row {
  int kind = 0, size = 0, material = 0;
  bool flag = false;
  double w = 0, h = 0, l = 0, l2 = 0;
  int direction = 0;
  double count = 0, weight = 0;
};

std::vector<Steel_Row> Steel_Rows(double id) {
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT * FROM Data_角_補強 WHERE 入力ＩＤ = ? ORDER BY rowid", {id});
  std::vector<Steel_Row> rows;
  for (; !rs.Eof(); rs.MoveNext()) {
    rows.push_back({rs[1].AsInt16(), rs[2].AsInt16(), rs[3].AsInt16(), rs[4].AsBool(), rs[5].AsDouble(),
                    rs[6].AsDouble(), rs[7].AsDouble(), rs[8].AsDouble(), rs[9].AsInt16(), rs[10].AsDouble(),
                    rs[11].AsDouble()});
  }
  return rows;
}

void Expect_Steel_Rows(const std::vector<Steel_Row>& got, const std::vector<Steel_Row>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(got[i].kind, want[i].kind);
    EXPECT_EQ(got[i].size, want[i].size);
    EXPECT_EQ(got[i].material, want[i].material);
    EXPECT_EQ(got[i].flag, want[i].flag);
    EXPECT_EQ(got[i].w, want[i].w);
    EXPECT_EQ(got[i].h, want[i].h);
    EXPECT_EQ(got[i].l, want[i].l);
    EXPECT_EQ(got[i].l2, want[i].l2);
    EXPECT_EQ(got[i].direction, want[i].direction);
    EXPECT_EQ(got[i].count, want[i].count);
    EXPECT_NEAR(got[i].weight, want[i].weight, 1e-9);
  }
}

class ItemReinforcement : public ItemRoundTrip {
 protected:
  void SetUp() override {
    ItemRoundTrip::SetUp();
    // The shop's reinforcement set (low pressure) calls for horizontal reinforcement on sizes above 350 and
    // lays it at most 300 apart; a panel takes no vertical reinforcement up to 250, one up to 400 and two
    // up to 1000.
    Shop_Reinforcement_Set("[横補強　低圧] = 350, [横補強　間隔] = 300, [縦補強　低圧0本] = 250, "
                           "[縦補強　低圧1本] = 400, [縦補強　低圧2本] = 1000");
    ASSERT_EQ(Job_Hokyo_Yoko, -1);  // a new job has both kinds of reinforcement ticked
    ASSERT_EQ(Job_Hokyo_Tate[0], -1);
  }

  // The shop edits the job's reinforcement set; the job is read again, as choosing it from the job list does.
  void Shop_Reinforcement_Set(const std::string& assignments) {
    Exec("UPDATE 仕様_補強設定 SET " + assignments + " WHERE rowid = 1");
    Spec_LoadAll();
    ASSERT_TRUE(DataMain_Load());
  }

  // An elbow as a user enters it, with FG ends (L-30 at end 1, L-25 at end 2, both SUS).
  static void Enter_Elbow(int nbr, const Sizes& sizes, const char* quantity) {
    auto& f = *Input_F_E;
    f.CBb_Erubo.UserClick();
    f.TB_TanpinNbr1.Text = "";
    f.TB_TanpinNbr1.Type("EA\r");
    f.TB_TanpinNbr2.Text = "";
    f.TB_TanpinNbr2.Type(std::to_string(nbr) + "\r");
    f.TB_YobiNo.Type("\r");
    Type_Sizes(sizes);
    ASSERT_EQ(Size_Index, 26);
    f.Size[26].Type(std::string(quantity) + "+");
    ASSERT_EQ(Figure_Ready, -1);
    const char* joints[] = {"FG", "L-30", "SUS", "FG", "L-25", "SUS"};
    for (int16_t k = 0; k < 6; ++k) Select(f.CB_Kuti[k], joints[k]);
  }

  // The elbow W 500 × H 300 at both ends, F 250, R1 150, R2 650, quantity 2, entered with horizontal
  // reinforcement ticked; the shop's master holds L型補強 as kind 8 for the user to take.
  void Enter_Reinforced_Elbow() {
    Exec("INSERT INTO Spec_補強名称 (補強ID, 補強名, 転送名称) VALUES (8, 'L型補強', 'L型')");
    Enter_Elbow(1,
                {{"W1", "500"}, {"H1", "300"}, {"W2", "500"}, {"H2", "300"}, {"F1", "250"}, {"F2", "250"},
                 {"R1", "150"}, {"R2", "650"}},
                "2");
    Input_F_E->OB_Ho_Yoko_Ari.UserClick();
  }

  double Register(const char* question) {
    dialogs.Answer(vb::vbOK, question, "確認");
    Input_F->CB_Out.UserClick();
    return Data_Con.Scalar("SELECT MAX(入力ＩＤ) FROM Data_角_単体設定").AsDouble();
  }
};

// A stored elbow with both kinds of side reinforcement loads back with them on the form and, registered
// again unchanged, writes the same rows; the item loaded and the item its rows give are the item typed.
//
// W 500 × H 300 at both ends, F 250, R1 150, R2 = R1 + W = 650, quantity 2. Outer length
// π·650/2 + (250 + 500 − 650)·2 = 1021.02 + 200 = 1221.02; against the spacing 300 that is
// Int(1221.02 / 300) = 4 horizontal reinforcements at 90/5 = 18° steps, each W = len(θ) = 500 (equal
// widths) and H = 300 (equal heights). Two vertical reinforcements at 1/3 and 2/3 of the width:
// Σ (i/3·500 + 150)·π/2 + (250 + 250 − 2·150) = (316.67 + 483.33)·π/2 + 400 = 1656.64, one entry of
// L = 2·1656 = 3312.
// The user takes L型補強 (kind 8 in the shop's master), not the kind the job's 仕様 offers first.
// Weights, L-30 (flange 30, 1.36 kg/m) and L-25 (25, 1.12 kg/m): a full FG frame is 2·(W + H + 2a), an
// L型補強 W + H + a, the vertical one (kind 10) its length L.
// The vertical counts come from the shop's set per panel: the width 500 is above 400 and within 1000, two;
// the height 300 above 250 and within 400, one. The second elbow's 400 and 200 give one and none.
TEST_F(ItemReinforcement, AStoredItemWithReinforcementLoadsAndSavesUnchanged) {
  auto& f = *Input_F_E;
  Enter_Reinforced_Elbow();
  f.CB_Yoko_Ho.UserSelect(std::string_view("L型補強"));
  f.OB_Ho_Tate_Ari.UserClick();
  const Item typed = Item_Of_Entry_Form(*Input_F);
  ASSERT_TRUE(typed.options.across && typed.options.along);
  const double id = Register("登録しますか?");

  // FG ends: SUS (2) as chosen; the side pieces: the largest end steel L-30 (2), the job's SS (1); no
  // direction (なし, 0); two pieces each for the quantity 2.
  const Steel_Row yoko{8, 2, 1, false, 500, 300, 0, 0, 0, 2, (0.5 + 0.3 + 0.030) * 1.36};
  const std::vector<Steel_Row> expected = {
      {1, 2, 2, false, 500, 300, 0, 0, 0, 2, 2 * (0.5 + 0.3 + 2 * 0.030) * 1.36},
      {1, 1, 2, false, 500, 300, 0, 0, 0, 2, 2 * (0.5 + 0.3 + 2 * 0.025) * 1.12},
      yoko, yoko, yoko, yoko,
      {10, 2, 1, false, 0, 0, 3312, 0, 0, 2, 3.312 * 1.36},
  };
  Expect_Steel_Rows(Steel_Rows(id), expected);
  const std::vector<Rows> stored = Snapshot();
  const std::pair<const char*, double> header[] = {{"横補強ﾌﾗｸﾞ", -1}, {"横補強名称", 8}, {"縦補強ﾌﾗｸﾞ", -1},
                                                   {"縦補強数", 2},     {"縦補強数1", 2}, {"縦補強数2", 1},
                                                   {"縦補強数3", 0},    {"横補強仕様ﾌﾗｸﾞ", -1}};
  for (const auto& [column, value] : header) EXPECT_EQ(Newest(stored, 0, column).AsDouble(), value) << column;

  // A smaller elbow after it, with other reinforcement (四方補強, one vertical), so that the form holds
  // other values when the first is loaded: W 400 × H 200, F 200, R1 200, R2 600.
  Enter_Elbow(2,
              {{"W1", "400"}, {"H1", "200"}, {"W2", "400"}, {"H2", "200"}, {"F1", "200"}, {"F2", "200"},
               {"R1", "200"}, {"R2", "600"}},
              "1");
  f.OB_Ho_Yoko_Ari.UserClick();
  f.CB_Yoko_Ho.UserSelect(std::string_view("四方補強"));
  f.OB_Ho_Tate_Ari.UserClick();
  const double other = Register("登録しますか?");
  ASSERT_EQ(TateHo_Num, (std::vector<int16_t>{1, 0}));
  const std::vector<Rows> both = Snapshot();

  // 修正・削除, the first item (second in the list, the newest first). The refresh inside the load gives
  // its sizes their vertical reinforcements again: two across its width 500, one across its height 300.
  f.CB_ReDel.UserClick();
  ASSERT_TRUE(DataSelect_F->Visible);
  ASSERT_EQ(DataSelect_F->List_IDs.at(1), id);
  DataSelect_F->List_Data.ListIndex = 1;
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(Nyuryoku_ID, id);
  EXPECT_EQ(Item_Differences(typed, As_Compared(Item_Of_Entry_Form(*Input_F), typed)), std::vector<std::string>{});
  Item from_rows = As_Compared(Item_Of_Stored(id), typed);
  from_rows.layout = typed.layout;
  EXPECT_EQ(Item_Differences(typed, from_rows), std::vector<std::string>{});
  EXPECT_TRUE(f.OB_Ho_Yoko_Ari.Value);
  EXPECT_EQ(f.CB_Yoko_Ho.Text.get(), "L型補強");
  EXPECT_EQ(Yoko_Hokyo_Kind, "L型補強");
  EXPECT_EQ(Yoko_Hokyo_Su, 4);
  EXPECT_TRUE(f.OB_Ho_Tate_Ari.Value);
  EXPECT_EQ(Tate_Hokyo, -1);
  EXPECT_EQ(Tate_Hokyo_Su, 2);
  EXPECT_EQ(TateHo_Num, (std::vector<int16_t>{2, 1}));

  EXPECT_EQ(Register("修正しますか?"), other);
  Expect_Steel_Rows(Steel_Rows(id), expected);
  // Every row of both items as it was. The modification writes the first item's part rows anew, so they
  // now follow the second item's: compare item by item.
  auto by_item = [](std::vector<Rows> tables) {
    for (Rows& rows : tables)
      std::stable_sort(rows.begin(), rows.end(),
                       [](const auto& a, const auto& b) { return a[0].AsDouble() < b[0].AsDouble(); });
    return tables;
  };
  const std::vector<Rows> again = by_item(Snapshot()), before = by_item(both);
  for (std::size_t t = 0; t < before.size(); ++t) {
    SCOPED_TRACE(kItemTables[t]);
    EXPECT_EQ(again[t], before[t]);
  }
}

// A short duct long enough for the shop's horizontal spacing and above its size limit, entered with both
// kinds of reinforcement, gets them from the job's 仕様 alone: nothing is set by hand.
//
// 短管 W 700 × H 300 × L 2000 with the spacing 1000: Int(2000 / 1000) = 2 bands at 2000/3 and 4000/3
// (666.67 and 1333.33), each W 700 × H 300. The width 700 (above 400, within 1000) takes two vertical
// reinforcements, the height 300 (above 250, within 400) one, each the duct's length on both faces of its
// side: the one entry is 2 × (2 + 1) × 2000 = 12000 long.
TEST_F(ItemReinforcement, AShortDuctGetsItsReinforcementFromTheJobSpecification) {
  Register_Straight_Figures();
  Shop_Reinforcement_Set("[横補強　間隔] = 1000");
  auto& f = *Input_F_E;
  Enter_Short_Duct("EC", "1", {{"W1", "700"}, {"H1", "300"}, {"L1", "2000"}});
  ASSERT_EQ(Shape_Name, "短管");
  ASSERT_EQ(Figure_Ready, -1);
  // The 仕様 chose both; the user only confirms them.
  EXPECT_TRUE(f.OB_Ho_Yoko_Ari.Value);
  EXPECT_TRUE(f.OB_Ho_Tate_Ari.Value);
  f.OB_Ho_Yoko_Ari.UserClick();
  f.OB_Ho_Tate_Ari.UserClick();
  EXPECT_EQ(Yoko_Hokyo_Need, -1);
  EXPECT_EQ(TateHo_Num, (std::vector<int16_t>{2, 1}));

  // Drawn: a band across the width at each third of the length, two vertical lines at W/3 and 2W/3.
  const auto& ops = Input_F->Pic1.DisplayList();
  auto drawn = [&ops](double x1, double y1, double x2, double y2) {
    const double px1 = Figure_Origin_X + Figure_ScaleX(x1), py1 = Figure_Origin_Y - Figure_ScaleY(y1);
    const double px2 = Figure_Origin_X + Figure_ScaleX(x2), py2 = Figure_Origin_Y - Figure_ScaleY(y2);
    return std::any_of(ops.begin(), ops.end(), [&](const vb::DrawOp& op) {
      const auto* l = std::get_if<vb::LineOp>(&op.op);
      auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
      return l != nullptr && ((near(l->x1, px1) && near(l->y1, py1) && near(l->x2, px2) && near(l->y2, py2)) ||
                              (near(l->x1, px2) && near(l->y1, py2) && near(l->x2, px1) && near(l->y2, py1)));
    });
  };
  for (double x : {2000.0 / 3, 4000.0 / 3}) EXPECT_TRUE(drawn(x, 0, x, 700)) << x;
  for (double y : {700.0 / 3, 1400.0 / 3}) EXPECT_TRUE(drawn(0, y, 2000, y)) << y;

  // FG ends as on the elbows; the bands are 四方補強 (kind 2), weighed as full frames of the largest
  // end steel L-30, the vertical ones (kind 10) by their length.
  const char* joints[] = {"FG", "L-30", "SUS", "FG", "L-25", "SUS"};
  for (int16_t k = 0; k < 6; ++k) Select(f.CB_Kuti[k], joints[k]);
  const double id = Register("登録しますか?");
  const Steel_Row band{2, 2, 1, false, 700, 300, 0, 0, 0, 1, 2 * (0.7 + 0.3 + 2 * 0.030) * 1.36};
  Expect_Steel_Rows(Steel_Rows(id), {
                                        {1, 2, 2, false, 700, 300, 0, 0, 0, 1, 2 * (0.7 + 0.3 + 2 * 0.030) * 1.36},
                                        {1, 1, 2, false, 700, 300, 0, 0, 0, 1, 2 * (0.7 + 0.3 + 2 * 0.025) * 1.12},
                                        band,
                                        band,
                                        {10, 2, 1, false, 0, 0, 12000, 0, 0, 1, 12.0 * 1.36},
                                    });
  const std::vector<Rows> stored = Snapshot();
  const std::pair<const char*, double> header[] = {{"横補強ﾌﾗｸﾞ", -1}, {"縦補強ﾌﾗｸﾞ", -1}, {"縦補強数", 3},
                                                   {"縦補強数1", 2},   {"縦補強数2", 1},   {"横補強仕様ﾌﾗｸﾞ", -1}};
  for (const auto& [column, value] : header) EXPECT_EQ(Newest(stored, 0, column).AsDouble(), value) << column;

  // A smaller short duct after it, under the 仕様's limits (W 300 × H 200 × L 500), so that the form holds
  // its sizes when the first is loaded for correction: the load's refresh gives the first its bands and
  // vertical reinforcements again from its own sizes, and the modification stores it as it was. The
  // smaller one starts with no reinforcement across of the first one's: none is offered it, nothing said.
  Enter_Short_Duct("EC", "2", {{"W1", "300"}, {"H1", "200"}, {"L1", "500"}});
  ASSERT_EQ(Figure_Ready, -1);
  EXPECT_FALSE(f.OB_Ho_Yoko_Ari.Value);
  for (int16_t k = 0; k < 6; ++k) Select(f.CB_Kuti[k], joints[k]);
  const double other = Register("登録しますか?");
  ASSERT_EQ(Yoko_Hokyo_Need, 0);
  const std::vector<Rows> both = Snapshot();
  f.CB_ReDel.UserClick();
  ASSERT_EQ(DataSelect_F->List_IDs.at(1), id);
  DataSelect_F->List_Data.UserSelect(int16_t{1});
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(Nyuryoku_ID, id);
  EXPECT_TRUE(f.OB_Ho_Yoko_Ari.Value);
  EXPECT_EQ(Yoko_Hokyo_Need, -1);
  EXPECT_EQ(Yoko_Hokyo_Su, 2);
  EXPECT_TRUE(f.OB_Ho_Tate_Ari.Value);
  EXPECT_EQ(Tate_Hokyo_Su, 3);
  // The stored counts, as many as the stored 縦補強数 3.
  EXPECT_EQ(TateHo_Num, (std::vector<int16_t>{2, 1, 0}));
  EXPECT_EQ(Register("修正しますか?"), other);
  const std::vector<Rows> again = Snapshot();
  // The modification writes the first item's part rows anew after the second's: compare item by item.
  auto by_item = [](Rows rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a[0].AsDouble() < b[0].AsDouble(); });
    return rows;
  };
  for (std::size_t t = 0; t < both.size(); ++t) {
    SCOPED_TRACE(kItemTables[t]);
    EXPECT_EQ(by_item(again[t]), by_item(both[t]));
  }
}

// Horizontal reinforcements of a divided elbow are laid out piece by piece: Int(outer length / n /
// spacing) in each piece, spaced evenly inside its angle, the piece boundaries skipped.
//
// W 500 at both ends, H1 300, H2 200, F 600, R1 300, R2 = R1 + W = 800, quantity 1. Outer length
// π·800/2 + (600 + 500 − 800)·2 = 1256.64 + 600 = 1856.64. Each reinforcement is W = len(θ) = 500 long
// and H(θ) = H1 + (H2 − H1)·θ/90 = 300 − 100·θ/90 high, cut down to whole millimetres, laid from 90° (end 2)
// down to 0° (end 1). The heights differ, so the kind is ﾊﾞﾗ補強 (separate frames; 3 in the shop's
// master, weighed as a full frame 2·(W + H + 2a)) and the division and side pieces carry the flag.
// The user joins the pieces by FG: each division joint i (1 … n − 1) takes two angles of W 500 and
// H = H1 − (H1 − H2)·i/n.
// The shop's set takes no vertical reinforcement up to 1000, so the panels of 500 and 300 have none.
TEST_F(ItemReinforcement, EachPieceOfADividedElbowCarriesItsOwnReinforcements) {
  Exec("INSERT INTO Spec_補強名称 (補強ID, 補強名, 転送名称) VALUES (3, 'ﾊﾞﾗ補強', 'ﾊﾞﾗ')");
  Shop_Reinforcement_Set("[縦補強　低圧0本] = 1000");
  struct Case {
    const char* division;
    int pieces;
    std::vector<double> joint_heights;
    // Heights of each piece's reinforcements, the piece at end 2 first.
    std::vector<std::vector<double>> heights;
  };
  const Case cases[] = {
      // Joint at 300 − 100/2 = 250. 928.32 per piece: Int(928.32 / 300) = 3 each, 45/4 = 11.25° apart:
      // θ 78.75, 67.5, 56.25 | 33.75, 22.5, 11.25 → 212.5, 225, 237.5 | 262.5, 275, 287.5.
      {"2分割", 2, {250}, {{212, 225, 237}, {262, 275, 287}}},
      // Joints at 266.7 and 233.3. 618.88 per piece: 2 each, 30/3 = 10° apart: θ 80, 70 | 50, 40 | 20, 10
      // → 211.1, 222.2 | 244.4, 255.6 | 277.8, 288.9.
      {"3分割", 3, {266, 233}, {{211, 222}, {244, 255}, {277, 288}}},
  };
  auto& f = *Input_F_E;
  int nbr = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.division);
    Enter_Elbow(++nbr,
                {{"W1", "500"}, {"H1", "300"}, {"W2", "500"}, {"H2", "200"}, {"F1", "600"}, {"F2", "600"},
                 {"R1", "300"}, {"R2", "800"}},
                "1");
    f.CB_Bunkatu.UserSelect(std::string_view(c.division));
    ASSERT_EQ(Bunkatu_Su[0], c.pieces);
    const char* joint[] = {"FG", "L-30", "SUS"};
    for (int16_t k = 0; k < 3; ++k) Select(f.CB_Kuti[6 + k], joint[k]);
    f.OB_Ho_Yoko_Ari.UserClick();
    const double id = Register("登録しますか?");

    // The ends (flag 0 on end pieces), then the division joints, then the side pieces piece by piece.
    std::vector<Steel_Row> expected = {
        {1, 2, 2, false, 500, 300, 0, 0, 0, 1, 2 * (0.5 + 0.3 + 2 * 0.030) * 1.36},
        {1, 1, 2, false, 500, 200, 0, 0, 0, 1, 2 * (0.5 + 0.2 + 2 * 0.025) * 1.12},
    };
    for (double h : c.joint_heights)
      for (int angle = 0; angle < 2; ++angle)
        expected.push_back({1, 2, 2, true, 500, h, 0, 0, 0, 1, 2 * (0.5 + h / 1000 + 2 * 0.030) * 1.36});
    for (const std::vector<double>& piece : c.heights)
      for (double h : piece)
        expected.push_back({3, 2, 1, true, 500, h, 0, 0, 0, 1, 2 * (0.5 + h / 1000 + 2 * 0.030) * 1.36});
    Expect_Steel_Rows(Steel_Rows(id), expected);
  }
}

// A round short pipe as a user enters it: the round short-pipe button and its first kind, the sizes typed
// box after box with Enter, a refused angle that takes the focus back, 登録, and the list's load, which
// re-runs the check silently on the same boxes and shows no box.
TEST_F(ItemRoundTrip, ARoundShortPipeIsCheckedRegisteredAndLoadedBackSilently) {
  // As the round family's installer registers them.
  Register_Round_Checks();
  Register_Round_Figures();
  auto& f = *Input_F_E;
  f.CB_Select_Input.UserClick();  // the round palette
  ASSERT_TRUE(f.F_Maru.Visible);
  f.CB_Maru_Nipple[0].UserClick();
  f.CB_Maru_Nipple_Kei[0].UserClick();
  ASSERT_EQ(Shape_Name, "丸短管");
  f.TB_TanpinNbr1.Text = "";
  f.TB_TanpinNbr1.Type("MT\r");
  f.TB_TanpinNbr2.Text = "";
  f.TB_TanpinNbr2.Type("1\r");
  f.TB_YobiNo.Type("\r");
  ASSERT_EQ(Size_Index, 0);
  const auto type = [&f](const char* value) {
    const int16_t box = Size_Index;
    f.Size[box].Text = "";
    f.Size[box].Type(std::string(value) + "\r");
  };
  type("200");
  ASSERT_EQ(Size_Index, 1);
  EXPECT_EQ(std::string(f.Size[2].Text), "90");
  type("150");
  dialogs.Answer(vb::vbOK, "15°～ 90°内で入力して下さい！", vb::App_Title());
  type("10");
  ASSERT_EQ(Size_Index, 2);  // the refused angle has the focus again, corrected
  EXPECT_EQ(std::string(f.Size[2].Text), "90");
  type("60");
  type("8");
  EXPECT_EQ(std::string(f.Size[4].Text), "15");
  type("15");
  const std::vector<std::string> typed = {"200", "150", "60", "8", "15"};
  for (int16_t k = 0; k < 5; ++k) EXPECT_EQ(std::string(f.Size[k].Text), typed[static_cast<std::size_t>(k)]) << k;
  // 200 / tan 60 = 115.47: the long side is 150 + 115.
  const std::vector<double> sizes = {Entry_Sizes()[0], Entry_Sizes()[12], Entry_Sizes()[13], Entry_Sizes()[38], Entry_Sizes()[31], Entry_Sizes()[32]};
  EXPECT_EQ(sizes, (std::vector<double>{200, 150, 265, 60, 8, 15}));
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  const std::vector<Rows> stored = Snapshot();
  EXPECT_EQ(Newest(stored, 1, "W1").AsDouble(), 200);
  EXPECT_EQ(Newest(stored, 1, "L1").AsDouble(), 150);
  EXPECT_EQ(Newest(stored, 1, "L2").AsDouble(), 265);
  const std::size_t shown = dialogs.Transcript().size();

  f.CB_ReDel.UserClick();
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(Shape_Name, "丸短管");
  EXPECT_EQ(dialogs.Transcript().size(), shown);
  for (int16_t k = 0; k < 5; ++k) EXPECT_EQ(std::string(f.Size[k].Text), typed[static_cast<std::size_t>(k)]) << k;
  const std::vector<double> again = {Entry_Sizes()[0], Entry_Sizes()[12], Entry_Sizes()[13], Entry_Sizes()[38], Entry_Sizes()[31], Entry_Sizes()[32]};
  EXPECT_EQ(again, sizes);
}

// A segmented round elbow as a user enters it: the round elbow button and its first kind, the sizes typed
// box after box, 登録, and the list's load, whose silent re-run draws the same sketch again.
TEST_F(ItemRoundTrip, ARoundElbowIsRegisteredAndLoadedBackWithTheSameSketch) {
  Register_Round_Checks();
  Register_Round_Figures();
  auto& f = *Input_F_E;
  ASSERT_NO_FATAL_FAILURE(Enter_Round_Elbow());
  // The gores the development cuts: 125 · tan 11.25° and (125 + 250) · tan 11.25°.
  EXPECT_NEAR(Entry_Sizes()[Sym::L1], 125 * std::tan(11.25 * M_PI / 180), 1e-9);
  EXPECT_NEAR(Entry_Sizes()[Sym::L4], 2 * 375 * std::tan(11.25 * M_PI / 180), 1e-9);
  EXPECT_EQ(Entry_Sizes()[Sym::Sita2], 11.25);
  using Line = std::array<double, 4>;
  const auto lines = [&f] {
    std::vector<Line> out;
    for (const vb::DrawOp& op : f.Pic1.DisplayList())
      if (const auto* l = std::get_if<vb::LineOp>(&op.op)) out.push_back({l->x1, l->y1, l->x2, l->y2});
    return out;
  };
  const std::vector<Line> drawn = lines();
  ASSERT_GT(drawn.size(), 20u);
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  const std::vector<Rows> stored = Snapshot();
  EXPECT_EQ(Newest(stored, 1, "W1").AsDouble(), 250);

  Input_F->Pic1.Cls();
  f.CB_ReDel.UserClick();
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(Shape_Name, "丸ｴﾙﾎﾞ_内繋ぎ");
  EXPECT_EQ(lines(), drawn);
}

// A stored item opens in the input its shape belongs to, whatever input the form is in: a round elbow
// in round input, a short duct in square input.
TEST_F(ItemRoundTrip, AStoredItemLoadsIntoTheInputOfItsShape) {
  Register_BL_Box_Figures();
  Register_Garari_Figure();
  Register_Tee_Cross_Figures();
  Register_Straight_Figures();
  Register_Box_Figures();
  Register_Round_Checks();
  Register_Round_Figures();
  auto& f = *Input_F_E;
  Enter_Short_Duct("EK", "1", {{"W1", "600"}, {"H1", "250"}, {"L1", "800"}});
  ASSERT_EQ(Figure_Ready, -1);
  Select(f.CB_Kuti[0], "共板");
  Select(f.CB_Kuti[3], "共板");
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();

  ASSERT_NO_FATAL_FAILURE(Enter_Round_Elbow());
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();

  f.CB_Select_Input.UserClick();  // back to the square palette
  ASSERT_TRUE(f.F_Kaku.Visible);
  f.CB_ReDel.UserClick();
  ASSERT_EQ(DataSelect_F->List_Data.ListCount(), 2);
  DataSelect_F->CB_Load.UserClick();  // the newest, the round elbow
  ASSERT_EQ(Shape_Name, "丸ｴﾙﾎﾞ_内繋ぎ");
  EXPECT_TRUE(f.F_Maru.Visible);
  EXPECT_FALSE(f.F_Kaku.Visible);

  f.CB_ReDel.UserClick();
  DataSelect_F->List_Data.ListIndex = 1;
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(Shape_Name, "短管");
  EXPECT_TRUE(f.F_Kaku.Visible);
  EXPECT_FALSE(f.F_Maru.Visible);
}


// A kind typed into the kind list's box instead of chosen from it is the item's kind as well: the header
// stores it and the horizontal reinforcement is built and listed as it. The elbow of the first test
// (four horizontal pieces of W 500 × H 300), its list preset to the job's 四方補強, the box cleared and
// L型補強 typed: each piece a frame W + H + a of L-30 (1.36 kg/m) under kind 8.
TEST_F(ItemReinforcement, AKindTypedIntoTheListIsTheKindStoredAndBuilt) {
  auto& f = *Input_F_E;
  Enter_Reinforced_Elbow();
  f.CB_Yoko_Ho.UserSelect(std::string_view("四方補強"));
  f.CB_Yoko_Ho.SelStart = 0;
  f.CB_Yoko_Ho.SelLength = static_cast<int32_t>(f.CB_Yoko_Ho.Text->size());
  f.CB_Yoko_Ho.Type("L型補強");
  ASSERT_EQ(f.CB_Yoko_Ho.Text.get(), "L型補強");
  EXPECT_EQ(Item_Of_Entry_Form(*Input_F).options.across_kind, "L型補強");
  const double id = Register("登録しますか?");
  EXPECT_EQ(Data_Con.Scalar("SELECT 横補強名称 FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsInt32(), 8);
  int16_t across = 0;
  for (const Steel_Row& r : Steel_Rows(id))
    if (r.kind == 8) ++across;
  EXPECT_EQ(across, 4);
}
}  // namespace
}  // namespace mrx6::testing
