// What an item stores and hands over is its own, whatever the language and whatever door registered it:
// on a new installation's data (its own lists, with one spec set made), an item entered in Japanese and
// corrected by an English user keeps the rows, the material code and the hand-over files it had; and the
// pieces of a block store the plasma area of their own development, not that of the item before them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/item_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/dataselectmf_f.h"
#include "mrx6/forms/dataselectmf_f.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/entry/kaikou_f_entry.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/entry/shape_recalc.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/item_settings_load.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/program/block_entry_step.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/handover/nest_folders.h"
#include "mrx6/handover/nest_transfer.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/program_install.h"
#include "mrx6/program/program_state_reset.h"
#include "mrx6/shell/dataapp_form.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/bukken_form.h"
#include "mrx6/shell/shell_test_fixture.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/shell/entry_item.h"
#include "platform/db/recordset.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

class StoredValuesTest : public testing::ShellTest {
 protected:
  void Reset_Tested_State() override { Reset_All_State(); }
  void SetUp() override {
    ShellTest::SetUp();
    Program_Start("ja");
    // A new shop makes its spec set before its first job; the lists stay as the installation made them.
    db::Transaction tr(Data_Con);
    Shop_Spec_Set_Rows();
    tr.Commit();
    Spec_LoadAll();
  }
  void TearDown() override {
    ShellTest::TearDown();
    ::unsetenv("HELMCAM_LANG");
  }

  // The program started as main() starts it, in the language the environment asks for.
  void Program_Start(const char* language) {
    ::setenv("HELMCAM_LANG", language, 1);
    Install_MRX6();
    Start();
    Spec_LoadAll();
    Date_Today = [] { return std::string("2024-09-30"); };
    Time_Now = [] { return std::string("10:11:12"); };
  }
  // 終了, then the program started again on the same home folder in another language.
  void Restart(const char* language) {
    Start_F->CB_Exit.UserClick();
    vb::Forms::Reset();
    Reset_Tested_State();
    Program_Start(language);
  }

  void New_Job() {
    Start_F->CB_Bukken.UserClick();
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    f.TB_BNum.Text = "A-001";
    f.CBox_Place.Text = "第一工場増築工事";
    f.CB_AirType.UserSelect("RA");
    f.CB_Siyo[0].UserSelect("標準仕様");
    f.CB_Input.UserClick();
    ASSERT_GT(Bukken_ID, 0);
  }

  // The item number SA-`number` typed, no spare number.
  static void Item_Number(const std::string& number) {
    Input_F_Entry& f = *Input_F_E;
    f.TB_TanpinNbr1.Text = "";
    f.TB_TanpinNbr1.Type("SA\r");
    f.TB_TanpinNbr2.Text = "";
    f.TB_TanpinNbr2.Type(number + "\r");
    f.TB_YobiNo.Type("\r");
  }
  // Every size box the form walks to with Enter typed by its symbol, the quantity 1 completed with "+".
  static void Sizes_Completed(const std::map<std::string, std::string>& sizes) {
    Input_F_Entry& f = *Input_F_E;
    while (Size_Index <= 25) {
      const auto it = sizes.find(f.LabelN[Size_Index].Caption.get());
      ASSERT_NE(it, sizes.end()) << f.LabelN[Size_Index].Caption.get();
      f.Size[Size_Index].Text = "";
      f.Size[Size_Index].Type(it->second + "\r");
    }
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
  }

  // A short duct W1 x H1, L1 long, completed with "+", its ends' joints chosen from their lists (共板 at
  // both ends unless named).
  static void Short_Duct(const std::string& number, const char* w1, const char* h1, const char* l1,
                         const std::string* joint0 = nullptr, const std::string* joint1 = nullptr) {
    Straight_Kind(1, "短管", number, {{"W1", w1}, {"H1", h1}, {"L1", l1}}, joint0, joint1);
  }
  // A straight duct of the kind palette's button `kind` (the shape named), its sizes by their symbols.
  static void Straight_Kind(int16_t kind, const char* shape, const std::string& number,
                            const std::map<std::string, std::string>& sizes, const std::string* joint0,
                            const std::string* joint1) {
    Input_F_Entry& f = *Input_F_E;
    Item_Number(number);
    f.CB_Tyoku.UserClick();
    f.CBs_Choku[kind].UserClick();
    ASSERT_EQ(Shape_Name, shape);
    Sizes_Completed(sizes);
    f.CB_Kuti[0].UserSelect(std::string_view(joint0 ? *joint0 : Word_TFD));
    f.CB_Kuti[3].UserSelect(std::string_view(joint1 ? *joint1 : Word_TFD));
  }

  // The box of the box palette, numbered SA-`number`, its opening entered on the opening form by choosing
  // the first shape of the list and typing the position and sizes.
  static void Box_With_Square_Opening(const std::string& number) {
    Input_F_Entry& f = *Input_F_E;
    Item_Number(number);
    f.CBF_Box.UserClick();
    f.CB_Box[0].UserClick();
    ASSERT_EQ(Shape_Name, "6面ﾎﾞｯｸｽ");
    Sizes_Completed({{"W1", "600"}, {"H1", "400"}, {"L1", "500"}});
    f.CB_Kaikou.UserClick();
    Kaikou_F_Entry& k = Kaikou_F_E();
    ASSERT_TRUE(k.Visible);
    k.CBox_Kei[0].SetFocus();
    k.CBox_Kei[0].UserSelect(int16_t{0});
    ASSERT_EQ(k.CBox_Kei[0].Text.get(), Word_Open_Square);
    k.CBox_Kei[0].PressKey(13);
    k.TB_X[0].Type("200\r");
    k.TB_Y[0].Type("150\r");
    k.TB_Size1[0].Type("200\r");
    k.TB_Size2[0].Type("100\r");
    k.CB_Exit.UserClick();
  }

  // 終了, then the program started on a new home folder (a new installation) in another language.
  void Fresh_Start(const char* language) {
    Start_F->CB_Exit.UserClick();
    vb::Forms::Reset();
    Reset_Tested_State();
    home = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home.c_str(), 1);
    Program_Start(language);
    db::Transaction tr(Data_Con);
    Shop_Spec_Set_Rows();
    tr.Commit();
    Spec_LoadAll();
  }

  static void Register() {
    Input_F_Entry& f = *Input_F_E;
    Touroku_Done = 0;
    f.CB_Out.UserClick();
    ASSERT_EQ(Touroku_Done, -1);
  }

  // Every row the job database holds in the tables, column by column, as text.
  static std::string Rows_Of(std::initializer_list<const char*> tables) {
    std::ostringstream out;
    for (const char* table : tables) {
      db::Recordset rs;
      rs.Open(Data_Con, std::string("SELECT * FROM [") + table + "]");
      for (; !rs.Eof(); rs.MoveNext()) {
        out << table;
        for (int c = 0; c < rs.FieldCount(); ++c) out << '|' << rs[c].AsString("NULL");
        out << '\n';
      }
    }
    return out.str();
  }
  // The job's square items.
  static std::string Item_Rows() {
    return Rows_Of({"Data_角_単体設定", "Data_角_ｻｲｽﾞ", "Data_角_接続口", "Data_角_天平地平", "Data_角_補強", "Data_角_㎡数",
                    "Data_角_消耗品関連", "Data_角_展開設定"});
  }
  // The job's secondary materials.
  static std::string MF_Rows() {
    return Rows_Of({"Data_丸副_単体設定", "Data_丸副_ｻｲｽﾞ", "Data_丸副_接続口", "Data_丸副_ｷｬﾝﾊﾞｽ", "Data_丸副_補強",
                    "Data_丸副_消耗品関連"});
  }

  // The stored item loaded for correction and opened in the development window with 展開図: the outlines
  // of its first part, the window closed again without storing the item.
  std::vector<double> Developed_Again() {
    Input_F_Entry& f = *Input_F_E;
    f.CB_ReDel.UserClick();
    DataSelect_F->CB_Load.UserClick();
    f.CB_Tenkai.UserClick();
    std::vector<double> outlines;
    if (!vb::Forms::IsLoaded("Purazuma_F")) return outlines;
    for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[1]); ++i) outlines.push_back(Item_Zahyou(1, i));
    Leave_Without_Storing();
    return outlines;
  }

  // 戻る of the development window on an item being corrected, its question answered "do not store" (OK/Cancel
  // in Japanese, Yes/No in English).
  void Leave_Without_Storing() {
    dialogs.Answer(UI_Language == "英語" ? vb::vbNo : vb::vbCancel);
    Purazuma_F->CB_Cancel.UserClick();
  }

  // Nest転送 of the job's items; the files of the hand-over folder by name.
  std::map<std::string, std::string> Handed_Over(bool again = false) {
    Start_F->CB_Purazuma.UserClick();
    SelectNest_F_Form& form = *SelectNest_F;
    EXPECT_TRUE(form.Visible);
    form.TB_SavePath.Text = "物件B";
    // The job's folder of the first hand-over is overwritten by the next.
    if (again) dialogs.Answer(vb::vbYes);
    // No Ruza is installed beside the test: the hand-over is made, and starting Ruza is refused.
    dialogs.Answer(vb::vbOK);
    form.CB_Send.UserClick();
    std::map<std::string, std::string> files;
    if (NestPath_Text.empty()) return files;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(NestPath_Text))) {
      std::ifstream in(e.path(), std::ios::binary);
      files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  }

  // The job handed over twice: the first time its own way, from each item's rows alone, the entry form's
  // sketch left as it was; the second time each item loaded again the user's way right before its
  // development (its ends blanked or not with their joints as the load leaves them from the stored rows),
  // sketch drawn. Each way develops `shapes` in order, and the files are the same byte for byte.
  void Expect_Handed_Over_As_The_User_Loads(const std::vector<std::string>& shapes) {
    // The hooks below observe the developments in this process: a hand-over in the middle of a
    // transaction of the job database develops here, a large one too, not in copies of the process.
    db::Transaction held(Data_Con);
    const auto develop = Tenkai_Call;
    std::vector<std::string> undrawn;
    const std::size_t sketch = Input_F->Pic1.DisplayList().size();
    Tenkai_Call = [&](int16_t& mode) {
      if (Input_F->Pic1.DisplayList().size() == sketch) undrawn.push_back(Development_Item().shape);
      develop(mode);
    };
    const std::map<std::string, std::string> unseen = Handed_Over();
    if (SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();
    EXPECT_EQ(undrawn, shapes);

    // The user's load draws each sketch.
    std::vector<std::string> drawn;
    Tenkai_Call = [&](int16_t& mode) {
      double id = Nyuryoku_ID;
      const int16_t names = Load_Stored_Names;
      Load_Stored_Names = 0;
      Silent_Check = -1;
      // Loaded from the item list, as the user does: onto the entry form, the form drawn on.
      vb::Form* const opener = Target_Form;
      const std::string opener_name = Input_Form_Name;
      Target_Form = &Input_F.Instance();
      Input_Form_Name = "Input_F";
      ASSERT_TRUE(DataKaku_Load(Input_F->Sizes(), id));
      Kaikou_Load(id);
      TenkaiSetting_Load(id);
      Development_Item_Of_Entry_Form();
      const Item item = Item_Of_Entry_Form(*Input_F);
      Material_Classify_Item(item);
      Handover_Connection_Sizes(item);
      Silent_Check = 0;
      Load_Stored_Names = names;
      if (!Input_F->Pic1.DisplayList().empty()) drawn.push_back(Shape_Name);
      Target_Form = opener;
      Input_Form_Name = opener_name;
      develop(mode);
    };
    const std::map<std::string, std::string> seen = Handed_Over(true);
    Tenkai_Call = develop;
    EXPECT_EQ(drawn, undrawn);
    ASSERT_FALSE(unseen.empty());
    ASSERT_EQ(seen.size(), unseen.size());
    for (const auto& [name, bytes] : unseen) {
      SCOPED_TRACE(name);
      ASSERT_EQ(seen.count(name), 1u);
      EXPECT_TRUE(seen.at(name) == bytes);
    }
  }
  // A shape registered by Every_Developed_Shape_Registered and the id it was stored under.
  struct Registered_Item {
    std::string shape;
    double id = 0;
  };
  // On the open entry form, one item of each shape the development serves that a new installation can
  // take, entered with the sizes its check offers and 共板 at each end whose joint is still open, and
  // registered: its shape and id, in the order of the families' rows.
  void Every_Developed_Shape_Registered(std::vector<Registered_Item>& registered) {
    static const std::set<std::string, std::less<>> not_taken = {
        // A box without an offered size.
        "S管_3分割", "器具短管", "器具短管内ﾋｮｯﾄｺ", "器具短管ﾌﾚ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ", "内共板面指定",
        // Not a shape of the entry.
        "可変ｴﾙﾎﾞ",
        // Not registered with the offered sizes.
        "角丸", "勾配_ｴﾙﾎﾞ",
        // A question before the entry is complete.
        "勾配ｴﾙﾎﾞ立",
    };
    Input_F_Entry& f = *Input_F_E;
    for (const Shape_Family& family : Shape_Families())
      for (const Tenkai_Row& row : family.tenkai)
        for (const char* name : row.names) {
          if (name == nullptr || not_taken.contains(name)) continue;
          SCOPED_TRACE(name);
          Item_Number(std::to_string(registered.size() + 1));
          Shape_Name = name;
          Shape_Reselect();
          // A hopper is split by the buttons of its plate division, as the user splits it.
          const std::string_view split = name;
          if (split == "ﾎｯﾊﾟｰ天地分割" || split == "ﾎｯﾊﾟｰ縦分割") f.CB_Tenbun[1].UserClick();
          if (split == "ﾎｯﾊﾟｰﾂﾏ分割" || split == "ﾎｯﾊﾟｰ縦分割") f.CB_TumaBun[1].UserClick();
          ASSERT_EQ(Shape_Name, name);
          while (Size_Index <= 25) {
            const int16_t before = Size_Index;
            f.Size[Size_Index].Type("\r");
            ASSERT_NE(Size_Index, before) << f.LabelN[before].Caption.get();
          }
          f.Size[26].Type("1+");
          ASSERT_EQ(Figure_Ready, -1);
          for (int16_t end = 0; end < 4; ++end) {
            vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
            if (joint.Visible && joint.Enabled && joint.Text.get().empty()) joint.UserSelect(std::string_view(Word_TFD));
          }
          dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
          Register();
          registered.push_back({name, Nyuryoku_ID});
        }
  }
};

// The item as a Japanese user stores and hands it over, then loaded for correction by an English user:
// the boxes show the English names, and the correction stores the same rows, the development classifies
// the material as in Japanese (亜鉛, the first of the new installation's materials: row 1 of the plate-kind
// codes), the development window draws the same plates and the hand-over writes the same files byte for
// byte.
TEST_F(StoredValuesTest, AnItemCorrectedInEnglishStoresAndHandsOverWhatItDidInJapanese) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Short_Duct("1", "500", "300", "600");
  ASSERT_EQ(Input_F_E->CB_Tepp_Zai.Text.get(), "亜鉛");
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  Register();
  const std::string japanese_rows = Item_Rows();
  const std::vector<double> japanese_outlines = Developed_Again();
  ASSERT_FALSE(japanese_outlines.empty());
  Input_F_E->CB_Cancel.UserClick();
  const std::map<std::string, std::string> japanese_files = Handed_Over();
  ASSERT_FALSE(japanese_files.empty());
  EXPECT_EQ(Item_MaterialID, 1);
  if (SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();

  Restart("en");
  ASSERT_EQ(UI_Language, "英語");
  Item_MaterialID = 0;
  Start_F->CB_LoadBukken.UserClick();
  DataApp_F->List_Data.UserSelect(int16_t{0});
  DataApp_F->CB_Load.UserClick();
  ASSERT_GT(Bukken_ID, 0);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_ReDel.UserClick();
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);
  // What the English user sees.
  EXPECT_EQ(f.CB_Tepp_Zai.Text.get(), "Zinc");
  EXPECT_EQ(f.CB_Kuti[0].Text.get(), "TFD");
  EXPECT_EQ(f.CB_Lib.Text.get(), "Nothing");

  dialogs.Answer(vb::vbYes, "Does it correct?", "Confirmation");
  Register();
  EXPECT_EQ(Item_Rows(), japanese_rows);

  // Developed on the entry form, the plates are those of the Japanese development.
  EXPECT_EQ(Developed_Again(), japanese_outlines);

  // Loaded again, its thickness changed and chosen back (the item is classified for development anew each
  // time) and opened in
  // the development window: the material is classified by the name behind the box, not by the English
  // name it shows.
  f.CB_ReDel.UserClick();
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(f.CB_Tepp_Zai.Text.get(), "Zinc");
  ASSERT_EQ(f.CB_Tepp_Size[0].Text.get(), "0.6");
  f.CB_Tepp_Size[0].UserSelect("0.8");
  Item_MaterialID = 0;
  f.CB_Tepp_Size[0].UserSelect("0.6");
  f.CB_Tenkai.UserClick();
  ASSERT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
  EXPECT_EQ(Item_MaterialID, 1);
  Leave_Without_Storing();
  Item_MaterialID = 0;
  f.CB_Cancel.UserClick();
  const std::map<std::string, std::string> english_files = Handed_Over(true);
  EXPECT_EQ(Item_MaterialID, 1);
  ASSERT_EQ(english_files.size(), japanese_files.size());
  for (const auto& [name, bytes] : japanese_files) {
    SCOPED_TRACE(name);
    ASSERT_EQ(english_files.count(name), 1u);
    EXPECT_TRUE(english_files.at(name) == bytes);
  }
}

// A silencer elbow with common-plate ends (消音ｴﾙﾎﾞ内Ｒ, whose plates the development lays by its ends' joint
// names) registered and handed over in Japanese, then loaded and developed by an English user, who sees the
// joints' English names: handed over after that, the files are the Japanese ones byte for byte, for the
// hand-over develops with the item's Japanese names whatever the last development on the screen named.
TEST_F(StoredValuesTest, ASilencerElbowDevelopedInEnglishHandsOverWhatItDidInJapanese) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("1");
  Shape_Name = "消音ｴﾙﾎﾞ内Ｒ";
  Shape_Reselect();
  ASSERT_EQ(Shape_Name, "消音ｴﾙﾎﾞ内Ｒ");
  while (Size_Index <= 25) {
    const int16_t before = Size_Index;
    f.Size[Size_Index].Type("\r");
    ASSERT_NE(Size_Index, before) << f.LabelN[before].Caption.get();
  }
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view(Word_TFD));
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  Register();
  f.CB_Cancel.UserClick();
  const std::map<std::string, std::string> japanese_files = Handed_Over();
  ASSERT_FALSE(japanese_files.empty());
  if (SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();

  Restart("en");
  ASSERT_EQ(UI_Language, "英語");
  Start_F->CB_LoadBukken.UserClick();
  DataApp_F->List_Data.UserSelect(int16_t{0});
  DataApp_F->CB_Load.UserClick();
  ASSERT_GT(Bukken_ID, 0);
  Start_F->CB_KakuInput.UserClick();
  ASSERT_FALSE(Developed_Again().empty());
  EXPECT_EQ(Input_F_E->CB_Kuti[3].Text.get(), "TFD");
  Input_F_E->CB_Cancel.UserClick();
  const std::map<std::string, std::string> english_files = Handed_Over(true);
  ASSERT_EQ(english_files.size(), japanese_files.size());
  for (const auto& [name, bytes] : japanese_files) {
    SCOPED_TRACE(name);
    ASSERT_EQ(english_files.count(name), 1u);
    EXPECT_TRUE(english_files.at(name) == bytes);
  }
}

// A shop working in English stores and hands over what a shop working in Japanese does: on a new
// installation each, the same items entered through the forms, their joints chosen from the lists the
// program fills with its words (shown "Don FG", "TFD" in English, ﾄﾞﾝ付FG and 共板 behind them), a
// straight duct on a standard length of those lists, the flanged ends with their steel and so their
// reinforcement rows, a box with an opening chosen from the opening form's shape list, a chamber whose
// common-plate ends are closed by plates, and a canvas joint of the secondary materials with its two
// joints, store the same rows and hand over the same files byte for byte.
TEST_F(StoredValuesTest, ItemsEnteredInEitherLanguageStoreAndHandOverTheSame) {
  std::map<std::string, std::string> rows, mf_rows;
  std::map<std::string, std::map<std::string, std::string>> files;
  for (const char* language : {"ja", "en"}) {
    SCOPED_TRACE(language);
    if (std::string(language) == "en") Fresh_Start("en");
    const std::string confirm = std::string(language) == "en" ? "Does it register?" : "登録しますか?";
    const std::string title = std::string(language) == "en" ? "Confirmation" : "確認";
    const int answer = std::string(language) == "en" ? vb::vbYes : vb::vbOK;
    New_Job();
    Start_F->CB_KakuInput.UserClick();
    Short_Duct("1", "500", "300", "600", &Word_Don_FG, &Word_FG);
    ASSERT_EQ(Stored_Name(Input_F_E->CB_Kuti[0]), "ﾄﾞﾝ付FG");
    // The flanges' steel: the first size and material of the lists.
    for (int16_t k : {1, 2, 4, 5}) Input_F_E->CB_Kuti[k].UserSelect(int16_t{0});
    dialogs.Answer(answer, confirm, title);
    Register();
    Short_Duct("2", "700", "400", "800");
    dialogs.Answer(answer, confirm, title);
    Register();
    // A straight duct on the installation's standard length, shown "3 width" in English, 3尺 behind it.
    Straight_Kind(0, "定尺", "3", {{"W1", "500"}, {"H1", "300"}}, nullptr, nullptr);
    ASSERT_EQ(Stored_Name(kStandardLengths, Input_F_E->CB_Choku_Size), "3尺");
    dialogs.Answer(answer, confirm, title);
    Register();
    // A box 600 x 400, 500 long, with a square opening 200 x 100 on its face 1 (600 x 500), chosen from
    // the opening form's shape list: shown "□" in English, 四角 behind it.
    Box_With_Square_Opening("4");
    dialogs.Answer(answer, confirm, title);
    Register();
    // A chamber 600 x 400, 500 long, with 共板 ends, both closed by the plates the entry offers.
    Item_Number("5");
    Input_F_E->CB_Cyanba.UserClick();
    ASSERT_EQ(Shape_Name, "ﾁｬﾝﾊﾞｰ");
    Sizes_Completed({{"W1", "600"}, {"H1", "400"}, {"L1", "500"}});
    for (int16_t k : {0, 3}) Input_F_E->CB_Kuti[k].UserSelect(std::string_view(Word_TFD));
    dialogs.Answer(answer, confirm, title);
    Register();
    Input_F_E->CB_Cancel.UserClick();

    Start_F->CB_MFINput.UserClick();
    InputMF_F_Entry& mf = InputMF_F_E();
    mf.TB_TanpinNbr1.Text = "SA";
    mf.TB_TanpinNbr2.Text = "1";
    mf.CB_FG[41].UserClick();  // canvas joint
    for (const auto& [symbol, size] : {std::pair{"W1", "800"}, {"H1", "600"}, {"L1", "150"}})
      mf.Size[Size_Map[static_cast<std::size_t>(Size_Symbol_Index(symbol))]].Text = size;
    mf.Size[13].Text = "";
    mf.Size[13].Type("2+");
    mf.CB_Kuti[0].UserSelect(std::string_view(Word_FG));
    mf.CB_Kuti[1].UserSelect(std::string_view(Word_Don_FG));
    mf.CB_Angle_Zai.UserSelect(int16_t{0});
    mf.CB_Angle_Size.UserSelect(int16_t{0});
    // The secondary-material form asks in Japanese in either language.
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    mf.CB_Out.UserClick();
    ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_丸副_ｷｬﾝﾊﾞｽ").AsInt32(), 1);
    mf.CB_Cancel.UserClick();

    rows[language] = Item_Rows() + Rows_Of({"Data_角_開口"});
    mf_rows[language] = MF_Rows();
    files[language] = Handed_Over();
    ASSERT_FALSE(files[language].empty());
    if (SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();
  }
  // The flanged ends' reinforcement rows are there to compare, and the box's opening: shape 1, 四角 of
  // the opening shapes, its W and H 200 and 100.
  EXPECT_NE(rows["ja"].find("Data_角_補強|"), std::string::npos);
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_開口 WHERE 開口形状ID = 1 AND Ｗ（φ）ｻｲｽﾞ = 200 AND Ｈｻｲｽﾞ = 100")
                .AsInt32(),
            1);
  EXPECT_EQ(rows["en"], rows["ja"]);
  // The canvas's joints: FG 2 and ﾄﾞﾝ付FG 9 of the joint methods.
  EXPECT_NE(mf_rows["ja"].find("Data_丸副_ｷｬﾝﾊﾞｽ|"), std::string::npos);
  EXPECT_EQ(mf_rows["en"], mf_rows["ja"]);
  // One part for each item, three for the chamber: its body and a 閉止板共板 for each end.
  ASSERT_EQ(files["ja"].count("展開帳票.dat"), 1u);
  EXPECT_EQ(files["ja"].at("展開帳票.dat").size(), (4 + 3) * 128u + 8);
  ASSERT_EQ(files["en"].size(), files["ja"].size());
  for (const auto& [name, bytes] : files["ja"]) {
    SCOPED_TRACE(name);
    ASSERT_EQ(files["en"].count(name), 1u);
    EXPECT_TRUE(files["en"].at(name) == bytes);
  }
}

// A wire net of iron on FG joints, entered by an English shop, loaded back for correction and registered
// again: it keeps its material 鉄 (row 2 of the net materials) and its method FG (row 2 of the joint
// methods); the load does not take the English words for the names stored behind the options.
TEST_F(StoredValuesTest, AnIronNetOnFlangesCorrectedInEnglishKeepsItsMaterialAndMethod) {
  Fresh_Start("en");
  ASSERT_EQ(UI_Language, "英語");
  New_Job();
  Start_F->CB_MFINput.UserClick();
  InputMF_F_Entry& mf = InputMF_F_E();
  mf.TB_TanpinNbr1.Text = "SA";
  mf.TB_TanpinNbr2.Text = "1";
  mf.CB_FG[31].UserClick();  // wire net
  for (int16_t b = 0; b <= 12; ++b) {
    vb::TextBox& box = mf.Size[b];
    if (!box.Visible) continue;
    box.UserClick();
    box.Type((box.Text.get().empty() ? std::string("300") : std::string()) + "\r");
  }
  mf.Size[13].Text = "";
  mf.Size[13].Type("2+");
  mf.OB_Ami_Kouhou[1].UserClick();
  mf.OB_Ami_Zai[1].UserClick();
  mf.CB_Angle_Zai.UserSelect(int16_t{0});
  mf.CB_Angle_Size.UserSelect(int16_t{0});
  // The secondary-material form asks in Japanese in either language.
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  mf.CB_Out.UserClick();
  const auto net = [] {
    return Rows_Of({"Data_丸副_金網"});
  };
  const std::string registered = net();
  ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_丸副_金網 WHERE 材質1ID = 2 AND 工法ID = 2").AsInt32(), 1)
      << registered;

  mf.CB_ReDel.UserClick();
  DataSelectMF_F->CB_Load.UserClick();
  EXPECT_TRUE(mf.OB_Ami_Zai[1].Value.get());
  EXPECT_TRUE(mf.OB_Ami_Kouhou[1].Value.get());
  dialogs.Answer(vb::vbOK);
  mf.CB_Out.UserClick();
  EXPECT_EQ(net(), registered);
  mf.CB_Cancel.UserClick();
}

// A hand-over develops its items from their rows, drawing nothing, and develops what the user's load
// leaves for the development, sketch drawn. Handed over twice on a new
// installation, the second time each item loaded again the user's way right before its development (its
// ends blanked or not with their joints as the load leaves them from the stored rows, as the hand-over
// develops them), the files are the same byte for byte: short ducts with flanged and common-plate ends,
// straight ducts on a standard length with common-plate and with flanged ends, a box with an opening, a
// variable elbow, and chambers whose two ends the entry closes by plates, with common-plate and with
// flanged ends.
TEST_F(StoredValuesTest, AHandOverDrawsNothingAndDevelopsWhatTheUsersLoadWould) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const auto Registered = [this] {
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    Register();
  };
  Short_Duct("1", "500", "300", "600", &Word_Don_FG, &Word_FG);
  for (int16_t k : {1, 2, 4, 5}) f.CB_Kuti[k].UserSelect(int16_t{0});
  Registered();
  Short_Duct("2", "700", "400", "800");
  Registered();
  Straight_Kind(0, "定尺", "3", {{"W1", "500"}, {"H1", "300"}}, nullptr, nullptr);
  Registered();
  Box_With_Square_Opening("4");
  Registered();
  // A straight duct 600 x 400 on a standard length with FG ends and their steel.
  Straight_Kind(0, "定尺", "8", {{"W1", "600"}, {"H1", "400"}}, &Word_FG, &Word_FG);
  for (int16_t k : {1, 2, 4, 5}) f.CB_Kuti[k].UserSelect(int16_t{0});
  Registered();
  // A 可変ｴﾙﾎﾞ_半径 of 60°, 400 x 300 at both ends, radii 200 and 600; the other boxes as the check offers.
  Item_Number("5");
  f.CB_FErubo.UserClick();
  f.CB_KhenEru[0].UserClick();
  ASSERT_EQ(Shape_Name, "可変ｴﾙﾎﾞ_半径");
  const std::map<std::string, std::string> typed{{"W1", "400"}, {"H1", "300"}, {"W2", "400"}, {"H2", "300"},
                                                 {"R1", "200"}, {"R2", "600"}, {"θ", "60"}};
  while (Size_Index <= 25) {
    const auto it = typed.find(f.LabelN[Size_Index].Caption.get());
    if (it != typed.end()) f.Size[Size_Index].Text = "";
    const int16_t before = Size_Index;
    f.Size[Size_Index].Type((it == typed.end() ? std::string() : it->second) + "\r");
    ASSERT_NE(Size_Index, before);
  }
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view(Word_TFD));
  Registered();
  // A chamber 600 x 400, 500 long, with 共板 ends and one 700 x 500, 600 long, with FG ends and their
  // steel: the entry closes both ends of a chamber by plates.
  const std::string* const chamber_joints[] = {&Word_TFD, &Word_FG};
  const std::map<std::string, std::string> chamber_sizes[] = {{{"W1", "600"}, {"H1", "400"}, {"L1", "500"}},
                                                              {{"W1", "700"}, {"H1", "500"}, {"L1", "600"}}};
  for (std::size_t c = 0; c < 2; ++c) {
    Item_Number(std::to_string(6 + c));
    f.CB_Cyanba.UserClick();
    ASSERT_EQ(Shape_Name, "ﾁｬﾝﾊﾞｰ");
    Sizes_Completed(chamber_sizes[c]);
    for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view(*chamber_joints[c]));
    if (c == 1)
      for (int16_t k : {1, 2, 4, 5}) f.CB_Kuti[k].UserSelect(int16_t{0});
    ASSERT_EQ(f.CK_Mekura[0].Value.get(), vb::vbChecked);
    ASSERT_EQ(f.CK_Mekura[1].Value.get(), vb::vbChecked);
    Registered();
  }
  f.CB_Cancel.UserClick();

  Expect_Handed_Over_As_The_User_Loads({"短管", "短管", "定尺", "6面ﾎﾞｯｸｽ", "定尺", "可変ｴﾙﾎﾞ_半径", "ﾁｬﾝﾊﾞｰ", "ﾁｬﾝﾊﾞｰ"});
}

// One item of every shape the development knows, each entered as a user who accepts the sizes its check
// offers (Enter in every box the form walks to), both ends 共板, and handed over: its own way and the
// user's way, the files are the same byte for byte. The tapers, hoppers and centre branches are among them:
// their angled ends are cut on the slope cut a new installation's seam-cut settings start with; the louvre
// chamber and ﾊｺﾞｲﾀ register their ｸﾞﾙ巻き end; the hand-over's load finds the top/bottom
// settings the hoppers' and the chamber's figures preset. A new installation cannot take some shapes that
// way: some checks offer no size for a box they need; some fittings are not registered with the sizes
// offered; and the upright sloped elbow asks before it folds its end plate by hand. 可変ｴﾙﾎﾞ is a name the
// development serves but no button of the entry gives and the shape master does not hold.
TEST_F(StoredValuesTest, AHandOverOfEveryDevelopedShapeDevelopsWhatTheUsersLoadWould) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  std::vector<Registered_Item> items;
  ASSERT_NO_FATAL_FAILURE(Every_Developed_Shape_Registered(items));
  std::vector<std::string> entered;
  for (const Registered_Item& item : items) entered.push_back(item.shape);
  Input_F_E->CB_Cancel.UserClick();
  ASSERT_FALSE(entered.empty());
  Expect_Handed_Over_As_The_User_Loads(entered);
}

// What a figure leaves for the completion of an entry and the job-spec check, compared as numbers.
struct Sizes_Left {
  std::array<double, 3> max_sizes{};
  std::array<double, 4> legs{};
  int32_t seam_length = 0;
  int16_t seam_kind = 0;
  std::vector<double> lengths;
  std::array<double, 2> division_lengths{};
  double panels = 0;
  std::vector<double> panel_lengths;
  std::array<int16_t, 3> enables{};
  std::vector<double> size_block;
  std::array<double, 4> tops{}, bottoms{};
  bool operator==(const Sizes_Left&) const = default;
};

Sizes_Left Sizes_Now() {
  Sizes_Left left{MaxSize_List, Leg_MaxSize, Haze_CheckLen, Haze_CheckLenKind, Item_Length, Bunkatu_Len,
                  TateHo_Count, TateHo_Len, {Bunkatu_Enable, YokoHo_Enable, TateHo_Enable}, {},
                  Tenchi_Top, Tenchi_Bottom};
  for (std::size_t k = 0; k < Input_F->Sizes().size(); ++k) left.size_block.push_back(Input_F->Sizes()[k]);
  return left;
}

// The item stored under `id` loaded for correction as the user picks it from the list: its figure runs
// once (after the options it reads are restored), and the figure's sizes part leaves the values the
// whole figure leaves, the ends' 天地 offsets among them, and draws nothing.
void Expect_Loaded(double id, const std::string& shape) {
  Input_F_Entry& f = *Input_F_E;
  f.CB_ReDel.UserClick();
  const std::vector<double>& listed = DataSelect_F->List_IDs;
  const auto line = std::find(listed.begin(), listed.end(), id) - listed.begin();
  ASSERT_LT(line, static_cast<std::ptrdiff_t>(listed.size()));
  DataSelect_F->List_Data.UserSelect(static_cast<int16_t>(line));
  const std::size_t before = Figure_Runs();
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);
  EXPECT_EQ(Shape_Name, shape);
  EXPECT_EQ(Figure_Runs() - before, 1u);
  const std::size_t drawn = Figure_Runs();
  // The load drew the item last: the values the sizes part is to give are put back as they stand before
  // any figure has run, so that one it leaves to the drawing shows.
  MaxSize_List = {};
  Item_Length.assign(Item_Length.size(), 0.0);
  Haze_CheckLen = 0, Haze_CheckLenKind = 0;
  Bunkatu_Len = {};
  TateHo_Count = 0;
  TateHo_Len.assign(TateHo_Len.size(), 0.0);
  Tenchi_Top = Tenchi_Bottom = {0, 0, 0, 0};
  ASSERT_TRUE(kaku_records::Shape_Sizes(Input_F->Sizes()));
  EXPECT_EQ(Figure_Runs(), drawn);
  const Sizes_Left worked_out = Sizes_Now();
  Tenchi_Top = Tenchi_Bottom = {0, 0, 0, 0};
  Shape_Recalc(Input_F->Sizes());
  EXPECT_EQ(Figure_Runs(), drawn + 1);
  EXPECT_TRUE(worked_out == Sizes_Now());
}

// Every developed shape entered and registered as above, then loaded for correction one after another as
// the user picks it from the list: each load draws the item's figure from the stored sizes only, and
// once: the figure works out beforehand what the completion's 仕様 refresh reads (the largest size, the
// lengths, the reinforcement enables and spans), and the item is drawn after the options the load
// restores, which the figures read (the reinforcement kind, the blanked ends, the slope). The palette
// buttons the load presses set the shape up without drawing its default sketch. What a figure works out
// beforehand is what its drawing leaves, for the item's stored sizes.
TEST_F(StoredValuesTest, EveryDevelopedShapeLoadsDrawingOnlyItsStoredSizes) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  std::vector<Registered_Item> items;
  ASSERT_NO_FATAL_FAILURE(Every_Developed_Shape_Registered(items));
  ASSERT_FALSE(items.empty());
  Input_F_Entry& f = *Input_F_E;
  const std::set<std::string> drawn_once{"定尺",     "短管",      "ﾁｬﾝﾊﾞｰ",   "勾配_直管", "勾配_短管",
                                          "6面ﾎﾞｯｸｽ", "5面ﾎﾞｯｸｽ",  "閉止板FG", "切板_角",   "閉止板共板",
                                          "切板_丸",  "切板_角角", "切板_角直", "切板_角R",  "ｴﾙﾎﾞ",
                                          "内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ", "消音ｴﾙﾎﾞ内Ｒ",
                                          "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内",
                                          "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角", "丸短管", "丸両角度短管",
                                          "丸FG", "丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き",
                                          "丸ｴﾙﾎﾞ_外繋ぎ", "丸ｴﾙﾎﾞ_横繋ぎ", "丸異径ｴﾙﾎﾞ", "ﾎｯﾊﾟｰ", "ﾊｺﾞｲﾀ",
                                          "勾配_ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割",
                                          "S管_R", "S管_R_中直", "S管_内角", "S管_両角", "S管_ﾀｲｺ",
                                          "丸S管", "丸S管_一筆書き", "丸異径S管", "丸H管", "丸Oｶﾗｰ", "丸WOT",
                                          "丸ﾋﾟﾝｷｰ", "丸Oﾋﾟﾝｷｰ", "丸Y管", "丸RT管",
                                          "T管両R", "T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ", "ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ",
                                          "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ",
                                          "丸R管", "丸T管", "丸ｸﾛｽ管", "丸TY管", "丸RTY管", "丸WRTYB管", "丸WRE管",
                                          "変形ﾎﾞｯｸｽ_T", "BL5面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ分割",
                                          "BL6面ﾎﾞｯｸｽ分離", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型",
                                          "２又_C-C", "２又_S-S", "２又_S-C", "２又_KR-S", "２又_KR-KR", "３又",
                                          "２又_R-C", "２又_R-R", "２又_R-S",
                                          "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ",
                                          "ﾊﾘﾏｷ_両角", "ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "ﾊﾘﾏｷ_分割", "U字管",
                                          "ﾄﾞﾚﾝ直直", "ﾄﾞﾚﾝR直", "ﾄﾞﾚﾝRR", "角度ﾎｯﾊﾟｰ",
                                          "片Rﾊｺﾞｲﾀ", "半円ﾊｺﾞｲﾀ", "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", "短管_管末勾配", "広角ｴﾙﾎﾞ", "広角内角ｴﾙﾎﾞ",
                                          "額縁", "Y管", "勾配ﾎﾞｯｸｽ", "勾配閉止板_FG", "勾配閉止板_共板", "ﾌｰﾄﾞR", "ﾌｰﾄﾞ角",
                                          "陣笠_丸", "陣笠_角", "消音短管",
                                          "変形短管", "変形ﾎﾞｯｸｽ_U", "変形ﾎﾞｯｸｽ_L",
                                          "S90",
                                          "ﾎｯﾊﾟｰR", "ﾎｯﾊﾟｰ2枚取り", "S管_2分割", "勾配_S管_R", "勾配角度ｴﾙﾎﾞ_R",
                                          "勾配角度ｴﾙﾎﾞ_内"};
  std::set<std::string> loaded_once;
  for (const Registered_Item& item : items) {
    SCOPED_TRACE(item.shape);
    ASSERT_NO_FATAL_FAILURE(Expect_Loaded(item.id, item.shape));
    loaded_once.insert(item.shape);
  }
  // Each of these shapes is taken; 勾配_直管 is no shape the development knows, so the sweep registers none.
  std::set<std::string> developed = drawn_once;
  developed.erase("勾配_直管");
  EXPECT_EQ(loaded_once, developed);
  f.CB_Cancel.UserClick();
}

// A 角丸, which the sweep above cannot take (its check offers no notch width, and asks for one of at least
// 5), entered with the notch 15 and the other sizes offered: loaded for correction it is drawn once, its
// figure's sizes part leaving what the whole figure leaves, and handed over it develops what the user's
// load does.
TEST_F(StoredValuesTest, ASquareToRoundLoadsDrawingOnceAndHandsOverWhatTheUsersLoadWould) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("1");
  Shape_Name = "角丸";
  Shape_Reselect();
  while (Size_Index <= 25) {
    const int16_t before = Size_Index;
    const bool notch = f.LabelN[Size_Index].Caption.get() == "C2";
    if (notch) f.Size[Size_Index].Text = "";
    f.Size[Size_Index].Type(notch ? "15\r" : "\r");
    ASSERT_NE(Size_Index, before) << f.LabelN[before].Caption.get();
  }
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Kuti[0].UserSelect(std::string_view(Word_TFD));
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  Register();
  ASSERT_NO_FATAL_FAILURE(Expect_Loaded(Nyuryoku_ID, "角丸"));
  // W1 400, H1 300 and the round end's 200 offered: the largest is the width, end 1's governing side too.
  EXPECT_EQ(MaxSize_List[0], 400);
  EXPECT_EQ(Leg_MaxSize[0], 400);
  f.CB_Cancel.UserClick();
  Expect_Handed_Over_As_The_User_Loads({"角丸"});
}

// The duct whose end faces choose their integral flange, which the sweep above cannot take, entered 500 x
// 300 and 2000 long with 共板 ends, end 1's 左 face turned in: its load draws it once, and hands over what
// the user's load would.
TEST_F(StoredValuesTest, AnInnerFlangeFaceDuctLoadsDrawingOnce) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("1");
  Shape_Name = "内共板面指定";
  Shape_Reselect();
  ASSERT_EQ(Shape_Name, "内共板面指定");
  Sizes_Completed({{"W1", "500"}, {"H1", "300"}, {"L1", "2000"}});
  for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view(Word_TFD));
  f.CB_L_SelectMen[2].UserClick();
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  Register();
  ASSERT_NO_FATAL_FAILURE(Expect_Loaded(Nyuryoku_ID, "内共板面指定"));
  EXPECT_EQ(Input_F->Sizes()[Sym::R3], 1);
  f.CB_Cancel.UserClick();
  Expect_Handed_Over_As_The_User_Loads({"内共板面指定"});
}

// Two elbows with the sizes their check offers and 共板 ends, one whose end 1 is raised at the bottom by 50
// (地上り; the form mirrors it at end 2 as 地下り by 50), one level at the top of both ends (天平). Loaded
// for correction, the first shows its ends' settings as they were entered; handed over, each loads the
// settings of its ends from the stored rows and the files are those of the user's load byte for byte.
TEST_F(StoredValuesTest, ElbowsWithTopAndBottomSettingsLoadThemAndHandOverWhatTheUsersLoadWould) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  struct Setting {
    const char* name;
    const char* offset;
  };
  const Setting settings[] = {{"地上り", "50"}, {"天平", nullptr}};
  std::vector<double> ids;
  for (const Setting& setting : settings) {
    SCOPED_TRACE(setting.name);
    Item_Number(std::to_string(ids.size() + 1));
    Shape_Name = "ｴﾙﾎﾞ";
    Shape_Reselect();
    while (Size_Index <= 25) {
      const int16_t before = Size_Index;
      f.Size[Size_Index].Type("\r");
      ASSERT_NE(Size_Index, before) << f.LabelN[before].Caption.get();
    }
    ASSERT_TRUE(f.F_Tenchi[0].Visible && f.F_Tenchi[1].Visible);
    f.CBox_Tenchi[0].UserSelect(setting.name);
    if (setting.offset != nullptr) f.TB_Tenchi[0].Type(std::string(setting.offset) + "\r");
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    for (int16_t end = 0; end < 2; ++end) f.CB_Kuti[static_cast<int16_t>(3 * end)].UserSelect(std::string_view(Word_TFD));
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    Register();
    ids.push_back(Nyuryoku_ID);
  }
  f.CB_ReDel.UserClick();
  const std::vector<double>& listed = DataSelect_F->List_IDs;
  const auto line = std::find(listed.begin(), listed.end(), ids[0]) - listed.begin();
  ASSERT_LT(line, static_cast<std::ptrdiff_t>(listed.size()));
  DataSelect_F->List_Data.UserSelect(static_cast<int16_t>(line));
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);
  EXPECT_EQ(f.CBox_Tenchi[0].Text.get(), "地上り");
  EXPECT_EQ(f.TB_Tenchi[0].Text.get(), "50");
  EXPECT_EQ(f.CBox_Tenchi[1].Text.get(), "地下り");
  EXPECT_EQ(f.TB_Tenchi[1].Text.get(), "50");
  f.CB_Cancel.UserClick();
  Expect_Handed_Over_As_The_User_Loads({"ｴﾙﾎﾞ", "ｴﾙﾎﾞ"});
}

// A hand-over develops each item as its rows hold it, whatever the entry form held last: an elbow with its
// bottom raised by 50 at end 1 (top and bottom offsets its figure works out), a straight duct on a
// standard length with FG ends and their steel, and a 6面ﾎﾞｯｸｽ with a square opening are handed over
// right after they are registered; then a chamber of other sizes, with its own ends and closing plates,
// is typed on the entry form and left unregistered, and the job handed over again: the files are the
// same byte for byte.
TEST_F(StoredValuesTest, AHandOverDevelopsTheStoredItemsWhateverTheEntryFormHeldLast) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("1");
  Shape_Name = "ｴﾙﾎﾞ";
  Shape_Reselect();
  while (Size_Index <= 25) {
    const int16_t before = Size_Index;
    f.Size[Size_Index].Type("\r");
    ASSERT_NE(Size_Index, before) << f.LabelN[before].Caption.get();
  }
  f.CBox_Tenchi[0].UserSelect("地上り");
  f.TB_Tenchi[0].Type("50\r");
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  for (int16_t end = 0; end < 2; ++end) f.CB_Kuti[static_cast<int16_t>(3 * end)].UserSelect(std::string_view(Word_TFD));
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  Register();
  Straight_Kind(0, "定尺", "2", {{"W1", "600"}, {"H1", "400"}}, &Word_FG, &Word_FG);
  for (int16_t k : {1, 2, 4, 5}) f.CB_Kuti[k].UserSelect(int16_t{0});
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  Register();
  Box_With_Square_Opening("3");
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  Register();
  f.CB_Cancel.UserClick();
  const std::map<std::string, std::string> registered = Handed_Over();
  if (SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();
  for (const char* name : {"座標.dat", "種類.dat", "展開帳票.dat", "ﾏｰｷﾝｸﾞ.dat"})
    ASSERT_FALSE(registered.count(name) == 0 || registered.at(name).empty()) << name;

  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& again = *Input_F_E;
  Item_Number("9");
  again.CB_Cyanba.UserClick();
  ASSERT_EQ(Shape_Name, "ﾁｬﾝﾊﾞｰ");
  Sizes_Completed({{"W1", "900"}, {"H1", "250"}, {"L1", "750"}});
  for (int16_t k : {0, 3}) again.CB_Kuti[k].UserSelect(std::string_view(Word_FG));
  for (int16_t k : {1, 2, 4, 5}) again.CB_Kuti[k].UserSelect(int16_t{0});
  again.CB_Cancel.UserClick();
  const std::map<std::string, std::string> after_another = Handed_Over(true);
  ASSERT_EQ(after_another.size(), registered.size());
  for (const auto& [name, bytes] : registered) {
    SCOPED_TRACE(name);
    ASSERT_EQ(after_another.count(name), 1u);
    EXPECT_TRUE(after_another.at(name) == bytes);
  }
}

// A hand-over reads its items from their rows and leaves the entry form as the user left it: with a
// registered straight duct in the job and a chamber typed on the open entry form but not registered, the
// form shows the chamber after the hand-over as before it: its shape, number, boxes, ends, top/bottom
// settings and sketch, and the item it makes of them.
TEST_F(StoredValuesTest, AHandOverLeavesTheEntryFormsShapeAndBoxesAsTheyWere) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Straight_Kind(0, "定尺", "1", {{"W1", "600"}, {"H1", "400"}}, &Word_FG, &Word_FG);
  for (int16_t k : {1, 2, 4, 5}) f.CB_Kuti[k].UserSelect(int16_t{0});
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  Register();
  Item_Number("9");
  f.CB_Cyanba.UserClick();
  ASSERT_EQ(Shape_Name, "ﾁｬﾝﾊﾞｰ");
  Sizes_Completed({{"W1", "900"}, {"H1", "250"}, {"L1", "750"}});
  for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view(Word_TFD));
  const auto shown = [&f] {
    std::vector<std::string> v{Shape_Name, f.TB_TanpinNbr2.Text.get()};
    for (int16_t i = 0; i <= 26; ++i) v.push_back(f.Size[i].Text.get());
    for (int16_t k = 0; k < 12; ++k) v.push_back(f.CB_Kuti[k].Text.get());
    for (int16_t e = 0; e < 4; ++e) v.push_back(f.CBox_Tenchi[e].Text.get());
    return v;
  };
  const std::vector<std::string> before = shown();
  const std::size_t sketch = f.Pic1.DisplayList().size();
  ASSERT_GT(sketch, 0u);
  const Item typed = Item_Of_Entry_Form(*Input_F);
  const std::map<std::string, std::string> files = Handed_Over();
  ASSERT_FALSE(files.empty());
  if (SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();
  ASSERT_TRUE(Input_F.IsLoaded());
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(f.Pic1.DisplayList().size(), sketch);
  EXPECT_TRUE(Item_Of_Entry_Form(*Input_F) == typed);
  EXPECT_EQ(Shape_Name, "ﾁｬﾝﾊﾞｰ");
  EXPECT_EQ(f.Size[Size_Map[Sym::W1]].Text.get(), "900");
}

// A louvre chamber with the sizes its check offers, end 1 raised at the bottom by 50 (地上り; the chamber
// shows end 1 alone and holds its setting for end 2). Loaded for correction, end 2 holds end 1's setting
// and offset again, and end 1's top/bottom offsets are worked out from the loaded heights by the raised
// bottom's rule: the bottom up by 50, the top by 50 + H2 - H1.
TEST_F(StoredValuesTest, ALouvreChamberLoadsEnd1sSettingHeldForEnd2) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("1");
  Shape_Name = "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ";
  Shape_Reselect();
  while (Size_Index <= 25) {
    const int16_t before = Size_Index;
    f.Size[Size_Index].Type("\r");
    ASSERT_NE(Size_Index, before) << f.LabelN[before].Caption.get();
  }
  ASSERT_TRUE(f.F_Tenchi[0].Visible);
  f.CBox_Tenchi[0].UserSelect("地上り");
  f.TB_Tenchi[0].Type("50\r");
  const double h1 = vb::Val(f.Size[Size_Map[Sym::H1]].Text.get()), h2 = vb::Val(f.Size[Size_Map[Sym::H2]].Text.get());
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Kuti[0].UserSelect(std::string_view(Word_TFD));  // end 1, the only end it enters
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  Register();
  const double id = Nyuryoku_ID;
  ASSERT_GT(id, 0);

  Tenchi_Names = {"", "", "", ""};
  Tenchi_Values = {0, 0, 0, 0};
  Tenchi_Top = {0, 0, 0, 0};
  Tenchi_Bottom = {0, 0, 0, 0};
  f.CB_ReDel.UserClick();
  const std::vector<double>& listed = DataSelect_F->List_IDs;
  const auto line = std::find(listed.begin(), listed.end(), id) - listed.begin();
  ASSERT_LT(line, static_cast<std::ptrdiff_t>(listed.size()));
  DataSelect_F->List_Data.UserSelect(static_cast<int16_t>(line));
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);
  EXPECT_EQ(Tenchi_Names[1], "地上り");
  EXPECT_EQ(Tenchi_Values[1], 50);
  EXPECT_EQ(f.TB_Tenchi[1].Text.get(), "50");
  EXPECT_EQ(Tenchi_Bottom[0], 50);
  EXPECT_EQ(Tenchi_Top[0], 50 + h2 - h1);
  f.CB_Cancel.UserClick();
}

// The sloped elbows and the three-piece S pipe, which the sweep above cannot take: 勾配_ｴﾙﾎﾞ and 勾配ｴﾙﾎﾞ立
// (whose question before it folds its end plate by hand is answered OK) with the sizes their check offers,
// S管_3分割 with end 1 of 400 x 400 shifted 1000 across a run of 1400 to end 2 of 300 x 300, each division
// joint the section of the end beside it and the rest as offered; each with 共板 ends and registered, then
// loaded for correction one after another: each load draws the item once, its sizes part leaving what its
// drawing leaves.
TEST_F(StoredValuesTest, TheSlopedElbowsAndTheThreePieceSPipeLoadDrawingOnce) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  struct Entered {
    const char* shape;
    std::map<std::string, std::string> typed;
    const char* question;
  };
  const Entered entered[] = {
      {"勾配_ｴﾙﾎﾞ", {}, nullptr},
      {"勾配ｴﾙﾎﾞ立", {}, "ツマ板（W板）が手折りになります。よろしいですか？"},
      {"S管_3分割",
       {{"W1", "400"}, {"H1", "400"}, {"F1", "1000"}, {"W2", "300"}, {"H2", "300"}, {"L1", "1400"}, {"W3", "400"},
        {"H3", "400"}, {"W4", "300"}, {"H4", "300"}},
       nullptr},
  };
  std::vector<double> ids;
  for (const Entered& item : entered) {
    SCOPED_TRACE(item.shape);
    Item_Number(std::to_string(ids.size() + 1));
    if (item.question != nullptr) dialogs.Answer(vb::vbOK, item.question, "確認");
    Shape_Name = item.shape;
    Shape_Reselect();
    ASSERT_EQ(Shape_Name, item.shape);
    while (Size_Index <= 25) {
      const auto it = item.typed.find(f.LabelN[Size_Index].Caption.get());
      if (it != item.typed.end()) f.Size[Size_Index].Text = "";
      const int16_t before = Size_Index;
      f.Size[Size_Index].Type((it == item.typed.end() ? std::string() : it->second) + "\r");
      ASSERT_NE(Size_Index, before) << f.LabelN[before].Caption.get();
    }
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view(Word_TFD));
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    Register();
    ids.push_back(Nyuryoku_ID);
  }
  for (std::size_t k = 0; k < ids.size(); ++k) {
    SCOPED_TRACE(entered[k].shape);
    ASSERT_NO_FATAL_FAILURE(Expect_Loaded(ids[k], entered[k].shape));
  }
  f.CB_Cancel.UserClick();
}

// The hoods, the sleeves and the fixture pipes, which the sweep above does not take (the hoods and sleeves
// have no development rows, the fixture pipes' checks offer no sizes), each entered with typed sizes, 共板
// ends, registered and loaded for correction: each load draws its figure once, and what its sizes part
// works out beforehand is what the whole figure leaves, end 1's 天地 offsets among it (the offset fixture
// pipes show the frames, H1 above H2).
TEST_F(StoredValuesTest, TheHoodsSleevesAndFixturePipesLoadDrawingOnce) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  struct Shape_Case {
    const char* name;
    std::map<std::string, std::string> typed;  // the sizes by symbol; Enter in any other box
  };
  const std::map<std::string, std::string> offset{{"W1", "400"}, {"H1", "300"}, {"W2", "300"}, {"H2", "200"},
                                                  {"L1", "300"}, {"F1", "50"},  {"F2", "50"},  {"S1", "50"},
                                                  {"C1", "50"},  {"S2", "50"}};
  std::map<std::string, std::string> offset_collar = offset;
  offset_collar.insert({{"C2", "20"}, {"W3", "260"}, {"C3", "20"}, {"H3", "160"}, {"C4", "50"}});
  const Shape_Case cases[] = {
      {"ﾌｰﾄﾞ箱形", {{"W1", "600"}, {"L1", "1000"}, {"H1", "400"}}},
      {"ﾌｰﾄﾞ山形", {{"W1", "600"}, {"L1", "1200"}, {"H1", "500"}, {"C1", "300"}, {"C2", "600"}, {"C3", "300"},
                    {"C4", "200"}, {"C5", "200"}, {"C6", "200"}, {"S1", "300"}, {"S2", "200"}}},
      {"ｽﾘｰﾌﾞ_ﾂﾊﾞ無", {{"W1", "400"}, {"H1", "300"}, {"L1", "200"}}},
      {"ｽﾘｰﾌﾞ_ﾂﾊﾞ付", {{"W1", "400"}, {"H1", "300"}, {"L1", "600"}, {"C1", "50"}}},
      {"器具短管", {{"W1", "300"}, {"H1", "200"}, {"L1", "150"}, {"C1", "50"}}},
      {"器具短管内ﾋｮｯﾄｺ", {{"W1", "400"}, {"H1", "300"}, {"C2", "50"}, {"W2", "300"}, {"C3", "50"}, {"C4", "50"},
                          {"H2", "200"}, {"C5", "50"}, {"L1", "150"}, {"C6", "50"}, {"C1", "50"}}},
      {"器具短管ﾌﾚ", offset},
      {"器具短管ﾌﾚ内ﾋｮｯﾄｺ", offset_collar},
  };
  std::vector<std::pair<std::string, double>> items;
  for (const Shape_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number(std::to_string(items.size() + 1));
    Shape_Name = c.name;
    Shape_Reselect();
    ASSERT_EQ(Shape_Name, c.name);
    while (Size_Index <= 25) {
      const int16_t before = Size_Index;
      const auto it = c.typed.find(f.LabelN[Size_Index].Caption.get());
      if (it != c.typed.end()) f.Size[Size_Index].Text = "";
      f.Size[Size_Index].Type((it == c.typed.end() ? std::string() : it->second) + "\r");
      ASSERT_NE(Size_Index, before) << f.LabelN[before].Caption.get();
    }
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    for (int16_t end = 0; end < 4; ++end) {
      vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
      if (joint.Visible && joint.Enabled && joint.Text.get().empty()) joint.UserSelect(std::string_view(Word_TFD));
    }
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    Register();
    items.emplace_back(c.name, Nyuryoku_ID);
  }
  for (const auto& [shape, id] : items) {
    SCOPED_TRACE(shape);
    ASSERT_NO_FATAL_FAILURE(Expect_Loaded(id, shape));
    if (shape.find("ﾌﾚ") != std::string::npos) {
      // End 1 300 high on end 2 200 high, levelled at the bottom by the default 地平: the top 100 down.
      EXPECT_TRUE(f.F_Tenchi[0].Visible);
      EXPECT_EQ(f.CBox_Tenchi[0].Text.get(), Word_Bot_Even);
      EXPECT_EQ(Tenchi_Top[0], -100);
      EXPECT_EQ(Tenchi_Bottom[0], 0);
    }
  }
  f.CB_Cancel.UserClick();
}

// One contour of a development stream, walked from its start point: its corner points, and the length of
// each straight segment under the flag that marks its edge.
struct Walked_Contour {
  std::vector<std::pair<double, double>> points;
  std::vector<std::pair<double, double>> segments;  // (flagged code, length)

  bool Closed() const {
    return std::fabs(points.back().first - points.front().first) < 1e-9 &&
           std::fabs(points.back().second - points.front().second) < 1e-9;
  }
  double Extent(bool y) const {
    double lo = 1e300, hi = -1e300;
    for (const auto& p : points) {
      lo = std::min(lo, y ? p.second : p.first);
      hi = std::max(hi, y ? p.second : p.first);
    }
    return hi - lo;
  }
  // The area enclosed, by the shoelace formula.
  double Area() const {
    double twice = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      twice += points[i].first * points[i + 1].second - points[i + 1].first * points[i].second;
    return std::fabs(twice) / 2;
  }
};

// The plates of stored part `part` of an item without openings: every group from 99 to its end mark (253
// in the outlines, after the part header 98, n; 254 in the inner shape, which has no header), walked from
// its start point (4, x, y) by its straight segments (code, dx, dy); the inner shape's pen-up moves (20)
// move without a segment.
std::vector<Walked_Contour> Plates_Of(const Tenkai_Item_Stream& stream, int part, double end_mark) {
  std::vector<Walked_Contour> plates;
  int j = end_mark == Op::Piece_End ? 2 : 0;
  while (stream(part, j) == Op::Piece_Start) {
    Walked_Contour c;
    double x = stream(part, j + 2), y = stream(part, j + 3);
    c.points.push_back({x, y});
    for (j += 4; stream(part, j) != end_mark; j += 3) {
      const double code = stream(part, j), dx = stream(part, j + 1), dy = stream(part, j + 2);
      x += dx;
      y += dy;
      c.points.push_back({x, y});
      if (code != Op::Kei_Pen_Move || end_mark != Op::Kei_Piece_End) c.segments.push_back({code, std::hypot(dx, dy)});
    }
    plates.push_back(c);
    ++j;
  }
  return plates;
}

// A Double of a hand-over file at byte `at`.
double Double_At(const std::string& bytes, std::size_t at) {
  double v = 0;
  std::memcpy(&v, bytes.data() + at, sizeof v);
  return v;
}

// Chambers whose two ends are closed by plates, as the entry offers them, each handed over on a new
// installation: W 600 x H 400, L 500 long, with 共板 ends, and W 700 x H 500, L 600 long, with FG ends.
// Worked out by hand:
// - three parts: the body, then a closing plate for each end, 閉止板共板 or 閉止板FG by its joint;
// - the body wrapped by four plates (the chamber takes no plate-taking of its own): W, W, H, H, each as
//   long as the chamber, its seams single on the W plates and double on the H plates (the allowances
//   of the installation's settings), its two connection edges each as long as its face;
// - the plate areas W·L, W·L, H·L, H·L with L the chamber's length (the development takes the ends'
//   flange margins off the length and the area counts them again), and W·H for each closing plate (the
//   closing plates of a chamber count their face alone, and the installation counts no seam or joint
//   strips): 0.30, 0.30, 0.20, 0.20 and 0.24 m², and 0.42, 0.42, 0.30, 0.30 and 0.35 m²;
// - the report: both widths W and both heights H on every part, the body of sheet kind 1 and the
//   closing plates of kind 2.
TEST_F(StoredValuesTest, AChamberHandsOverItsFourPlatesAndAClosingPlateForEachEnd) {
  struct Chamber {
    const std::string* joint;
    double w, h, l;
    const char* plate;
    std::vector<double> body_areas, plate_area;
  };
  const Chamber chambers[] = {
      {&Word_TFD, 600, 400, 500, "閉止板共板", {0.30, 0.30, 0.20, 0.20}, {0.24}},
      {&Word_FG, 700, 500, 600, "閉止板FG", {0.42, 0.42, 0.30, 0.30}, {0.35}},
  };
  const auto shape_id = [](const char* name) {
    return Data_Con.Scalar("SELECT 形状名ＩＤ FROM [Spec_形状名(角）] WHERE 形状名 = ?", {std::string(name)}).AsDouble();
  };
  for (std::size_t c = 0; c < std::size(chambers); ++c) {
    const Chamber& ch = chambers[c];
    SCOPED_TRACE(*ch.joint);
    // Each on a new installation of its own, the only item of its job.
    if (c > 0) Fresh_Start("ja");
    New_Job();
    Start_F->CB_KakuInput.UserClick();
    Input_F_Entry& f = *Input_F_E;
    Item_Number("1");
    f.CB_Cyanba.UserClick();
    ASSERT_EQ(Shape_Name, "ﾁｬﾝﾊﾞｰ");
    Sizes_Completed({{"W1", vb::CStr(ch.w)}, {"H1", vb::CStr(ch.h)}, {"L1", vb::CStr(ch.l)}});
    for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view(*ch.joint));
    if (*ch.joint == Word_FG)
      for (int16_t k : {1, 2, 4, 5}) f.CB_Kuti[k].UserSelect(int16_t{0});
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    Register();
    const double id = Nyuryoku_ID;
    f.CB_Cancel.UserClick();
    const std::map<std::string, std::string> files = Handed_Over();
    if (SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();
    ASSERT_EQ(files.count("種類.dat"), 1u);
    ASSERT_EQ(files.count("展開帳票.dat"), 1u);

    const std::string& kinds = files.at("種類.dat");
    const std::string& reports = files.at("展開帳票.dat");
    ASSERT_EQ(kinds.size(), 3 * 312u + 8);
    ASSERT_EQ(reports.size(), 3 * 128u + 8);
    for (std::size_t p = 0; p < 3; ++p) {
      SCOPED_TRACE(p + 1);
      const std::size_t k = 312 * p, r = 128 * p;
      EXPECT_EQ(Double_At(kinds, k + 8 * 2), 1);  // quantity
      EXPECT_EQ(Double_At(kinds, k + 8 * 3), id);
      EXPECT_EQ(Double_At(kinds, k + 8 * 4), shape_id(p == 0 ? "ﾁｬﾝﾊﾞｰ" : ch.plate));
      EXPECT_EQ(Double_At(kinds, k + 8 * 5), static_cast<double>(p + 1));  // part index
      std::vector<double> areas = p == 0 ? ch.body_areas : ch.plate_area;
      areas.resize(8, 0.0);
      for (std::size_t a = 0; a < 8; ++a) EXPECT_NEAR(Double_At(kinds, k + 8 * (9 + a)), areas[a], 1e-9) << a + 1;
      // 単品番号2, then W1, W2, H1, H2 and the sheet kind.
      const std::vector<double> report{Double_At(reports, r + 80),  Double_At(reports, r + 88),
                                       Double_At(reports, r + 96),  Double_At(reports, r + 104),
                                       Double_At(reports, r + 112), Double_At(reports, r + 120)};
      EXPECT_EQ(report, (std::vector<double>{1, ch.w, ch.w, ch.h, ch.h, p == 0 ? 1.0 : 2.0}));
    }

    // The flat patterns, as the item just handed over leaves them.
    ASSERT_EQ(Part_Count[0], 3);
    const std::vector<Walked_Contour> body = Plates_Of(Item_Zahyou, 1, Op::Piece_End);
    const std::vector<Walked_Contour> body_inner = Plates_Of(Item_Kei, 1, Op::Kei_Piece_End);
    ASSERT_EQ(body.size(), 4u);
    ASSERT_EQ(body_inner.size(), 4u);
    const double faces[] = {ch.w, ch.w, ch.h, ch.h};
    // The item's seam allowances as the installation's settings give them: told apart, so that each
    // plate shows which seam it takes.
    ASSERT_NE(HazeSiro_S, HazeSiro_W);
    const double seams[] = {HazeSiro_S, HazeSiro_S, HazeSiro_W, HazeSiro_W};
    for (std::size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE("plate " + std::to_string(i + 1));
      EXPECT_TRUE(body[i].Closed());
      // Across: the face and a seam allowance on either side.
      EXPECT_NEAR(body[i].Extent(false), faces[i] + 2 * seams[i], 1e-9);
      // The connection edge of each end as long as the face it closes (the run marked at both of its ends).
      std::vector<double> ends;
      for (const auto& [code, length] : body[i].segments)
        if (code == Op::Line_Mark_Both) ends.push_back(length);
      EXPECT_EQ(ends, (std::vector<double>{faces[i], faces[i]}));
      // The plate's body in the inner shape: the face by the chamber's length.
      EXPECT_NEAR(body_inner[i].Extent(false), faces[i], 1e-9);
      EXPECT_NEAR(body_inner[i].Extent(true), ch.l, 1e-9);
    }
    // A new installation gives a closing plate no rise, return or flange margin of its own, so each
    // closing plate is the end itself: closed, W x H, as long around as the end and W·H in area.
    ASSERT_EQ(Heishiban_Set.共板立上シロ, 0);
    ASSERT_EQ(Heishiban_Set.共板返しシロ, 0);
    ASSERT_EQ(Heishiban_Set.フランジふかしシロ, 0);
    for (int p : {2, 3}) {
      SCOPED_TRACE("part " + std::to_string(p));
      const std::vector<Walked_Contour> plate = Plates_Of(Item_Zahyou, p, Op::Piece_End);
      ASSERT_EQ(plate.size(), 1u);
      EXPECT_TRUE(plate[0].Closed());
      EXPECT_NEAR(plate[0].Extent(false), ch.w, 1e-9);
      EXPECT_NEAR(plate[0].Extent(true), ch.h, 1e-9);
      double around = 0;
      for (const auto& seg : plate[0].segments) around += seg.second;
      EXPECT_NEAR(around, 2 * (ch.w + ch.h), 1e-9);
      EXPECT_NEAR(plate[0].Area(), ch.w * ch.h, 1e-6);
    }
  }
}

// A chamber's ends are closed by the plates its closing-plate boxes chose when it was registered: the
// entry ticks both, and an end the user unticks is registered open, without a closing-plate item. Loaded
// again, the chamber's form ticks both boxes as the entry does, whatever the item stores; the hand-over
// closes the ends the item stores as closed. Three chambers 600 x 400, 500 long, with 共板 ends, closed at
// both ends, at end 1 alone and at neither, hand over the body and a 閉止板共板 for each closed end, as
// many closing plates as were registered: parts 1, 2, 3; parts 1, 2; and the body alone, an item that is
// not split, as part 0.
TEST_F(StoredValuesTest, AChamberHandsOverTheClosingPlatesItWasRegisteredWith) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  const std::vector<std::vector<int16_t>> unticked = {{}, {1}, {0, 1}};
  for (const std::vector<int16_t>& open : unticked) {
    Item_Number("1");
    f.CB_Cyanba.UserClick();
    ASSERT_EQ(Shape_Name, "ﾁｬﾝﾊﾞｰ");
    Sizes_Completed({{"W1", "600"}, {"H1", "400"}, {"L1", "500"}});
    for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view(Word_TFD));
    for (int16_t end : open) {
      ASSERT_EQ(f.CK_Mekura[end].Value.get(), vb::vbChecked);
      f.CK_Mekura[end].UserClick();
      ASSERT_EQ(f.CK_Mekura[end].Value.get(), vb::vbUnchecked);
    }
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    Register();
  }
  f.CB_Cancel.UserClick();
  // The three chambers and their three closing-plate items.
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 6);

  const std::map<std::string, std::string> files = Handed_Over();
  if (SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();
  ASSERT_EQ(files.count("種類.dat"), 1u);
  const std::string& kinds = files.at("種類.dat");
  // Shape id and part index of each part handed over.
  std::vector<std::pair<double, double>> parts;
  for (std::size_t k = 0; k + 312 <= kinds.size(); k += 312) parts.push_back({Double_At(kinds, k + 8 * 4), Double_At(kinds, k + 8 * 5)});
  const auto shape_id = [](const char* name) {
    return Data_Con.Scalar("SELECT 形状名ＩＤ FROM [Spec_形状名(角）] WHERE 形状名 = ?", {std::string(name)}).AsDouble();
  };
  const double body = shape_id("ﾁｬﾝﾊﾞｰ"), plate = shape_id("閉止板共板");
  EXPECT_EQ(parts, (std::vector<std::pair<double, double>>{{body, 1}, {plate, 2}, {plate, 3}, {body, 1}, {plate, 2}, {body, 0}}));
}

// Items registered one after another through the entry form and the block conversion each store the
// plasma area of their own plates. The new installation develops a 共板 end without a flange margin, so
// a short or straight duct W x H, L long, is taken as four plates W·L, W·L, H·L, H·L (or the same strips
// joined), each rounded to 0.01 m²:
//   short 700 x 400 x 800:    0.56 + 0.56 + 0.32 + 0.32 = 1.76
//   straight 500 x 300 x 1210: 0.605 and 0.363 round to 0.61 and 0.36: 0.61 + 0.61 + 0.36 + 0.36 = 1.94
//   short 500 x 300 x 400:    0.20 + 0.20 + 0.12 + 0.12 = 0.64
//   short 500 x 300 x 600:    0.30 + 0.30 + 0.18 + 0.18 = 0.96
TEST_F(StoredValuesTest, EveryDoorStoresTheItemsOwnPlasmaArea) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Short_Duct("1", "700", "400", "800");
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  Register();
  Input_F_E->CB_Cancel.UserClick();

  // A block straight cut into a straight and a short piece, registered from the block form.
  auto& b = testing::Block_Straight_Entered();
  ASSERT_TRUE(b.Visible);
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  b.CB_Out.UserClick();
  b.CB_Cancel.UserClick();

  Start_F->CB_KakuInput.UserClick();
  Short_Duct("2", "500", "300", "600");
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  Register();

  // Each item by its sizes, in the order registered, with its stored plasma area.
  struct Row {
    double w1, h1, l1, plasma;
  };
  std::vector<Row> stored;
  db::Recordset rs;
  rs.Open(Data_Con,
          "SELECT z.W1, z.H1, z.L1, m.ﾌﾟﾗｽﾞﾏ㎡数 FROM Data_角_ｻｲｽﾞ AS z INNER JOIN Data_角_㎡数 AS m "
          "ON m.入力ＩＤ = z.入力ＩＤ ORDER BY z.入力ＩＤ");
  for (; !rs.Eof(); rs.MoveNext())
    stored.push_back({rs[0].AsDouble(0), rs[1].AsDouble(0), rs[2].AsDouble(0), rs[3].AsDouble(-1)});
  const Row expected[] = {{700, 400, 800, 1.76}, {500, 300, 1210, 1.94}, {500, 300, 400, 0.64}, {500, 300, 600, 0.96}};
  ASSERT_EQ(stored.size(), std::size(expected));
  for (std::size_t i = 0; i < stored.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(stored[i].w1, expected[i].w1);
    EXPECT_EQ(stored[i].h1, expected[i].h1);
    EXPECT_EQ(stored[i].l1, expected[i].l1);
    EXPECT_NEAR(stored[i].plasma, expected[i].plasma, 1e-9);
  }
}

// The secondary-material form fills its material list with the program's words; in either language the
// name behind each chosen word is its Japanese form, the name of the same material of the new
// installation (亜鉛 1, SUS304 3, SUS430 8, ﾎﾞﾝﾃﾞ 7, 鋼板 6, SS 10), so the item is stored with that
// material whatever language it was chosen in.
TEST_F(StoredValuesTest, TheMaterialWordsOfAListStandForTheMaterialsOfTheirJapaneseForms) {
  const std::string* const words[] = {&Word_Zinc, &Word_SUS304, &Word_SUS430, &Word_Bonding, &Word_Steel, &Word_SS};
  const int16_t ids[] = {1, 3, 8, 7, 6, 10};
  for (const char* language : {"ja", "en"}) {
    if (std::string(language) == "en") Restart("en");
    // The plasma tee's plate material list, refilled with every material word.
    New_Job();
    Start_F->CB_MFINput.UserClick();
    InputMF_F_E().CB_FG[21].UserClick();
    vb::ComboBox& box = InputMF_F->CB_Tepp_Zai;
    box.Clear();
    for (const std::string* word : words) Add_Word(box, *word);
    for (std::size_t i = 0; i < std::size(words); ++i) {
      SCOPED_TRACE(std::string(language) + " " + *words[i]);
      box.UserSelect(static_cast<int16_t>(i));
      EXPECT_EQ(box.Text.get(), *words[i]);
      EXPECT_EQ(Item_Spec_ID("[Spec_ﾀﾞｸﾄ材質]", "ﾀﾞｸﾄ材質ＩＤ", "材質名", Stored_Name(box)), ids[i]);
    }
    InputMF_F_E().CB_Cancel.UserClick();
  }
  EXPECT_EQ(Word_Bonding, "Bonding");
}

}  // namespace
}  // namespace mrx6
