/*
 * Runs Siyo_Set, Choku_List_Set, Siyo_Refresh and Input_Size_Read on a new 展開Data.mdb and checks
 * what they leave in the entry forms' controls and in the shared globals. The fixture stores the
 * shop's lists and the job's values; a test then names the active form, sets the shape globals
 * where the call needs them, and makes the call. Siyo_Set fills the lists and Siyo_Refresh chooses
 * entries in them, so the refresh tests call them in that order. Since results land in globals and
 * in forms that stay filled between calls, many tests plant a stale value first and check whether
 * it was replaced or kept.
 */
#include "mrx6/shell/spec_apply.h"

#include <string>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/program/program_install.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/spec_test_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/error.h"

namespace mrx6 {
namespace {

using testing::SpecTest;
using Words = std::vector<std::string>;

// The joint list that every end of the straight-duct group offers, in its fixed order.
const Words List_A = {"共板", "FG",    "共板FG", "内共板", "内FG",     "切放",    "相FG",  "ﾄﾞﾝ付共板", "ﾄﾞﾝ付FG",
                      "KD共板", "KDFG", "内曲げ", "外曲げ", "ﾒｯﾂ", "ﾐﾐ付共板", "ﾊｾﾞ抜き", "差込S", "差込W"};

class ApplyTest : public SpecTest {
 protected:
  // The order matters: the folder and the database exist before TenkaiDB_Open, the name lists and
  // the 仕様_ｻｲｽﾞ rows are written before Spec_LoadAll, and the job's values come last so that
  // loading cannot replace them.
  void SetUp() override {
    SpecTest::SetUp();
    // The program's own procedures, the refresh's classification among them, on a new 展開Data.mdb.
    Install_MRX6();
    // TenkaiDB_Open is handed nothing but the word "Open", so the folder and file name are in
    // these globals beforehand.
    Tenkai_Folder = (dir / "Tenkai").string();
    Tenkai_DBName = "展開Data.mdb";
    std::filesystem::create_directories(Tenkai_Folder);
    testing::New_TenkaiMdb(std::filesystem::path(Tenkai_Folder) / Tenkai_DBName);
    std::string open = "Open";
    TenkaiDB_Open(open);
    testing::Shape_Rows_On_The_Plain_Forms();
    // The order of the names counts as well as their text: the tests expect the combo boxes to
    // show them in this order, and the presets pick steel sizes and plates by position.
    Name_List("ﾊｾﾞ名称", {"ﾎﾞﾀﾝ", "ﾋﾟｯﾂ", "BP", "三井"});
    Name_List("ﾘﾌﾞ名称", {"ﾘﾌﾞ無", "ﾘﾌﾞ有"});
    Name_List("ｱﾝｸﾞﾙｻｲｽﾞ", {"3*25", "3*30", "3*40", "5*40", "4*50"});
    Name_List("ｱﾝｸﾞﾙ材質", {"SS", "SUS"});
    Name_List("板圧", {"0.5", "0.6", "0.8", "1.0", "1.2", "1.6"});
    Name_List("鉄板材質", {"亜鉛", "SUS"});
    Exec("DELETE FROM 仕様_ｻｲｽﾞ");  // the shop's lists in place of the installation's
    Exec("INSERT INTO 仕様_ｻｲｽﾞ (伸びLｻｲｽﾞ, 短管Lｻｲｽﾞ) VALUES (10, 100), (20, 150)");
    Spec_LoadAll();

    Job_Siyo_Name = "標準仕様";
    Job_Keitou = "SA";
    Job_Siel_Zai = "ｼﾘｺﾝ";
    Job_Siel_Place = {1, 0, -1};
    Job_Length = {50, 150, 1000, 300, 400, 20};
    Sonota_Rec.Value[6] = 600;
    Job_YokoHokyo = {1000, 800, 1820};
    Teisyaku_Names = {"3尺", "4尺", "6尺", "ｽﾘｯﾀ1", "ｽﾘｯﾀ2", "ｽﾘｯﾀ3"};
    // Each row holds a running number, the Use flag, the Init flag, then the length with 共板 and
    // the length with FG. 4尺 is thus in use, marked initial, and 1210 or 1200 long. The rows run
    // parallel to Teisyaku_Names.
    Teisyaku_List = {{{1, 1, 0, 910, 900}, {2, 1, 1, 1210, 1200}, {3, 1, 0, 1820, 1800},
                      {4, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {6, 0, 0, 0, 0}}};
  }
  // Sets the form's name and Target_Form together, so that code going by either one meets the same
  // form. The returned reference keeps the concrete type, which gives the test access to that
  // form's own controls.
  template <class F>
  static F& Active(vb::FormHandle<F>& form, const char* name) {
    Input_Form_Name = name;
    Target_Form = &*form;
    return *form;
  }
  static void Shape(const char* name, int16_t ends) {
    Shape_Name = name;
    Setu_Count = ends;
    // Blank names, one for each end, so that a name found after the call was written by the call.
    Setu_Names.assign(static_cast<std::size_t>(ends), "");
  }
};

TEST_F(ApplyTest, SquareFormListsTheJobsSpecification) {
  auto& f = Active(Input_F, "Input_F");
  Shape("定尺", 2);
  // A leftover entry: the exact comparison of CB_Haze below holds only if Siyo_Set empties the box
  // before filling it.
  f.CB_Haze.AddItem("古い");
  Siyo_Set();

  EXPECT_EQ(f.TB_Siyo.Text, "標準仕様");
  EXPECT_EQ(f.LB_Keitou[1].Caption, "SA");
  EXPECT_EQ(f.TB_Siel.Text, "ｼﾘｺﾝ");
  for (int16_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Job_Siel_Place is {1, 0, -1}: 1 and -1 both tick their box, so any nonzero value must count
    // as set, not just VB's True. The boxes are for display and stay disabled.
    EXPECT_EQ(f.Chk_Siel[i].Value, i == 1 ? vb::vbUnchecked : vb::vbChecked);
    EXPECT_FALSE(f.Chk_Siel[i].Enabled);
  }
  EXPECT_EQ(f.CB_Haze.Items(), (Words{"ﾎﾞﾀﾝ", "ﾋﾟｯﾂ", "BP", "三井"}));
  EXPECT_EQ(f.CB_Haze2.Items(), f.CB_Haze.Items());
  EXPECT_EQ(f.CB_Lib.Items(), (Words{"ﾘﾌﾞ無", "ﾘﾌﾞ有"}));
  EXPECT_EQ(f.CB_Tepp_Zai.Items(), (Words{"亜鉛", "SUS"}));
  for (int16_t i = 0; i < 3; ++i) EXPECT_EQ(f.CB_Tepp_Size[i].Items(), (Words{"0.5", "0.6", "0.8", "1.0", "1.2", "1.6"}));
  // Steel size and material lists on all four ends, whatever the number of ends.
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    // CB_Kuti holds three boxes per end: 3k the joint kind, 3k + 1 the steel size, 3k + 2 the
    // material. The second end (k = 1) therefore has boxes 3, 4 and 5.
    EXPECT_EQ(f.CB_Kuti[3 * k + 1].Items(), (Words{"3*25", "3*30", "3*40", "5*40", "4*50"}));
    EXPECT_EQ(f.CB_Kuti[3 * k + 2].Items(), (Words{"SS", "SUS"}));
  }
  // Joint kinds of the straight-duct group on the two ends, 共板 by default.
  EXPECT_EQ(f.CB_Kuti[0].Items(), List_A);
  EXPECT_EQ(f.CB_Kuti[3].Items(), List_A);
  // Box 6 is the third end's joint kind. With Setu_Count at 2 it stays empty, although that end's
  // steel lists were filled above.
  EXPECT_EQ(f.CB_Kuti[6].ListCount(), 0);
  EXPECT_EQ(Setu_Names, (Words{"共板", "共板"}));
  // Standard lengths in use, the one marked initial shown; the straight length stays empty.
  EXPECT_EQ(f.CB_Choku_Size.Items(), (Words{"3尺", "4尺", "6尺"}));
  EXPECT_EQ(f.CB_Choku_Size.Text, "4尺");
  // Zero-based: 4尺 is the second row of Teisyaku_List.
  EXPECT_EQ(Teisyaku_Index, 1);
  EXPECT_EQ(f.TB_Choku_Size.Text, "");
  EXPECT_EQ(R_Min, 150);
  // The 600 that SetUp put into Sonota_Rec.Value[6].
  EXPECT_EQ(Haze_Conv_L, 600);
  EXPECT_EQ(Yoko_Hokyo[1], 1820);
}

TEST_F(ApplyTest, ShapesWithTheirOwnJointLists) {
  const Words inner_tfd = {"共板", "FG", "共板FG", "切放", "ﾄﾞﾝ付共板", "ﾄﾞﾝ付FG", "KD共板", "KDFG",
                           "ﾒｯﾂ", "ﾐﾐ付共板", "ﾊｾﾞ抜き"};
  const Words bl6 = {"共板", "FG", "内曲げ", "外曲げ", "共板FG", "内共板", "ﾄﾞﾝ付共板", "ﾄﾞﾝ付FG", "KD共板", "KDFG",
                     "ﾒｯﾂ"};
  const Words s90 = {"共板", "FG", "共板FG", "内共板", "切放", "相FG", "ﾄﾞﾝ付共板", "ﾄﾞﾝ付FG", "KD共板", "KDFG",
                     "ﾒｯﾂ", "ﾐﾐ付共板", "ﾊｾﾞ抜き"};
  const Words henkei = {"共板", "FG", "共板FG", "内共板", "内FG", "切放", "相FG", "ﾄﾞﾝ付共板", "ﾄﾞﾝ付FG", "KD共板",
                        "KDFG", "内曲げ", "外曲げ", "ﾒｯﾂ", "ﾐﾐ付共板", "ﾊｾﾞ抜き"};
  struct Case {
    const char* shape;
    int16_t ends;
    std::size_t names_before;  // entries of Setu_Names before the call
    std::vector<Words> lists;  // CB_Kuti(0), (3), (6), (9)
    Words names;
  };
  // The default joint is not simply the first entry: the separated BL box starts on 外曲げ, the
  // fourth of its list. The last two rows enter with too few and too many names, and must leave
  // exactly one per end.
  const Case cases[] = {
      {"内共板面指定", 2, 2, {inner_tfd, inner_tfd, {}, {}}, {"共板", "共板"}},
      {"BL6面ﾎﾞｯｸｽ分離", 1, 1, {bl6, {}, {}, {}}, {"外曲げ"}},
      {"S90", 2, 2, {s90, s90, {}, {}}, {"共板", "共板"}},
      {"変形短管", 3, 1, {henkei, henkei, henkei, {}}, {"共板", "共板", "共板"}},  // Setu_Names re-dimensioned
      {"Y管", 3, 5, {List_A, List_A, List_A, {}}, {"共板", "共板", "共板"}},
  };
  auto& f = Active(Input_F, "Input_F");
  // The cases share one form, so lists must also disappear: after the two ends of 内共板面指定, the
  // single end of the next shape requires box 3 to be empty again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Shape_Name = c.shape;
    Setu_Count = c.ends;
    // Set by hand instead of through Shape, to give the array a length that may differ from
    // Setu_Count and a content that must be overwritten.
    Setu_Names.assign(c.names_before, "x");
    Siyo_Set();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(f.CB_Kuti[3 * k].Items(), c.lists[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(Setu_Names, c.names);
  }
}

TEST_F(ApplyTest, StandardLengthChoice) {
  struct Case {
    const char* name;
    std::array<int16_t, 6> use, init;
    Words items;
    const char* text;
    int16_t index;  // Teisyaku_Index afterwards (5 before)
  };
  // With no initial row, the text is empty and the index keeps its old value. With two, the later
  // one wins (6尺, index 2). An initial row that is not in use is still shown as text and indexed,
  // though the list does not offer it.
  const Case cases[] = {
      {"none initial", {1, 1, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0}, {"3尺", "4尺", "ｽﾘｯﾀ1"}, "", 5},
      {"two initial", {1, 1, 1, 0, 0, 0}, {0, 1, 1, 0, 0, 0}, {"3尺", "4尺", "6尺"}, "6尺", 2},
      {"initial not in use", {1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, {"3尺"}, "4尺", 1},
  };
  auto& f = Active(Input_F, "Input_F");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t i = 0; i < 6; ++i) {
      Teisyaku_List[i].Use = c.use[i];
      Teisyaku_List[i].Init = c.init[i];
    }
    Teisyaku_Index = 5;
    // A typed length must be cleared in every case, even where no standard length is chosen.
    f.TB_Choku_Size.Text = "1820";
    Choku_List_Set();
    EXPECT_EQ(f.CB_Choku_Size.Items(), c.items);
    EXPECT_EQ(f.CB_Choku_Size.Text, c.text);
    EXPECT_EQ(Teisyaku_Index, c.index);
    EXPECT_EQ(f.TB_Choku_Size.Text, "");
  }
}

TEST_F(ApplyTest, BlockFormListsAndInputFJointsFollowTheShape) {
  Shape("短管", 1);
  auto& b = Active(Input_Blk_K_F, "Input_Blk_K_F");
  Siyo_Set();
  EXPECT_EQ(b.TB_Siyo.Text, "標準仕様");
  EXPECT_EQ(b.CB_Haze.Items(), (Words{"ﾎﾞﾀﾝ", "ﾋﾟｯﾂ", "BP", "三井"}));
  EXPECT_EQ(b.CB_Tepp_Size.Items(), (Words{"0.5", "0.6", "0.8", "1.0", "1.2", "1.6"}));
  EXPECT_EQ(b.CB_Angle_Size.ListCount(), 5);
  EXPECT_EQ(b.CB_Kouhou.Items(), (Words{"共板", "FG"}));
  EXPECT_EQ(Kouhou_Name, "共板");
  // The block form adds ﾌﾟﾗｽﾞﾏ after the standard lengths in use; the square form's list has no
  // such entry.
  EXPECT_EQ(b.CB_Choku_Size.Items(), (Words{"3尺", "4尺", "6尺", "ﾌﾟﾗｽﾞﾏ"}));
  // The table has two rows, 10 and 20; the remaining six of the eight entries show 0.
  EXPECT_EQ(b.CB_Nobi.Items(), (Words{"10", "20", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(b.CB_Tankan_Size.ListCount(), 19);
  EXPECT_EQ(b.CB_Lib.Items(), (Words{"ﾘﾌﾞ無", "ﾘﾌﾞ有"}));
  EXPECT_TRUE(b.Chk_Siel[2].Value == vb::vbChecked && !b.Chk_Siel[2].Enabled);
  EXPECT_EQ(R_Min, 150);
  // The joint lists of Input_F follow Shape_Name all the same: 短管 offers ｸﾞﾙ巻き after 外曲げ.
  EXPECT_EQ(Input_F->CB_Kuti[0].ListCount(), 19);
  // 外曲げ is at position 12 of List_A, so the extra entry lands at 13 and raises the count from 18
  // to 19.
  EXPECT_EQ(Input_F->CB_Kuti[0].List(13), "ｸﾞﾙ巻き");
  EXPECT_EQ(Input_F->TB_Siyo.Text, "");  // the square form's own controls are left alone
}

TEST_F(ApplyTest, RoundFormListsAndNoFormFillsNothing) {
  Shape("定尺", 1);
  auto& m = Active(InputMF_F, "InputMF_F");
  Siyo_Set();
  EXPECT_EQ(m.TB_Siyo.Text, "標準仕様");
  EXPECT_EQ(m.LB_Keitou[1].Caption, "SA");
  EXPECT_EQ(m.CB_Tepp_Zai.Items(), (Words{"亜鉛", "SUS"}));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(m.CB_Kisei_Angle_Zai[i].Items(), (Words{"SS", "SUS"}));
    EXPECT_EQ(m.CB_Kisei_Angle_Size[i].ListCount(), 5);
  }
  EXPECT_EQ(m.CB_Angle_Size.ListCount(), 5);

  // No active form: only the joint lists of Input_F are rebuilt.
  Input_Form_Name = "";
  // Target_Form points to the square form while the name is empty, which shows that the name
  // decides whether a form's own controls are filled.
  Target_Form = &*Input_F;
  Input_F->TB_Siyo.Text = "前の仕様";
  Input_F->CB_Haze.AddItem("古い");
  Siyo_Set();
  EXPECT_EQ(Input_F->TB_Siyo.Text, "前の仕様");
  EXPECT_EQ(Input_F->CB_Haze.Items(), Words{"古い"});
  EXPECT_EQ(Input_F->CB_Kuti[0].Items(), List_A);
}

// The presets of Input_F, for sizes on either side of each band edge. Thickness bands 450, 750, 1500,
// 2200, 3000 (plates 0.5 .. 1.2); joint method 共板 up to the second band, FG beyond; steel sizes by the
// same edges (3*25 .. 4*50).
TEST_F(ApplyTest, RefreshPresetsTheSquareFormByBand) {
  Job_ItaThick = {450, 750, 1500, 2200, 3000};
  // Joint codes by thickness band: 1 gives 共板 and 2 gives FG. A size of 750 is still in the second
  // band and gets 共板; 751 falls in the third and gets FG.
  Job_Kouhou_Tei = {1, 1, 2, 2, 2};
  Job_Angle_Size = {450, 750, 1500, 2200, 3000};
  Job_Angle_Kubun = {1, 2, 3, 4, 5};
  Job_Tepp_Zai = "亜鉛";
  Job_Angle_Zai = "SUS";
  Job_Lib = "ﾘﾌﾞ有";
  Job_Haze = "ﾋﾟｯﾂ";
  auto& f = Active(Input_F, "Input_F");
  Shape("定尺", 2);
  // Fills the lists and makes 4尺 the current standard length; the refresh below relies on both.
  Siyo_Set();
  int classified = 0;
  // Counts the calls and still runs the real classification. The init capture copies the old
  // function before the assignment; calling Kei_Classify by its global name here would make the
  // wrapper call itself without end.
  Kei_Classify = [&, real = Kei_Classify](const Item& item) {
    ++classified;
    real(item);
  };

  struct Case {
    double size;
    const char* plate;
    const char* joint;
    const char* steel;
    const char* length;  // 4尺: 1210 with 共板, 1200 with FG
  };
  // The rows must stay in this order: 3001 matches no band, so its expected values are those left
  // by the 3000 row.
  const Case cases[] = {
      {450, "0.5", "共板", "3*25", "1210"}, {451, "0.6", "共板", "3*30", "1210"},
      {750, "0.6", "共板", "3*30", "1210"}, {751, "0.8", "FG", "3*40", "1200"},
      {1500, "0.8", "FG", "3*40", "1200"},  {1501, "1.0", "FG", "5*40", "1200"},
      {2200, "1.0", "FG", "5*40", "1200"},  {2201, "1.2", "FG", "4*50", "1200"},
      {3000, "1.2", "FG", "4*50", "1200"},
      {3001, "1.2", "FG", "4*50", "1200"},  // beyond every band: left as the last refresh set it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // The largest size selects the plate, while each end's own size selects that end's joint and
    // steel. All are set alike here so that one number drives every column.
    MaxSize_List[0] = c.size;
    EndSize_List[0] = EndSize_List[1] = c.size;
    // Nonzero beforehand, so the zeros checked below prove that the refresh resets these globals.
    Haze_NG = -1;
    TyokuSun_W1 = TyokuSun_W4 = 99;
    Siyo_Refresh(Input_F->Sizes());
    EXPECT_EQ(Haze_NG, 0);
    EXPECT_EQ(TyokuSun_W1, 0);
    EXPECT_EQ(TyokuSun_W4, 0);
    EXPECT_EQ(f.CB_Tepp_Size[0].Text, c.plate);
    EXPECT_EQ(f.CB_Tepp_Zai.Text, "亜鉛");
    for (int e = 0; e < 2; ++e) {
      EXPECT_EQ(f.CB_Kuti[3 * e].Text, c.joint) << e;
      EXPECT_EQ(f.CB_Kuti[3 * e + 1].Text, c.steel) << e;
      EXPECT_EQ(f.CB_Kuti[3 * e + 2].Text, "SUS") << e;
    }
    EXPECT_EQ(f.TB_Choku_Size.Text, c.length);
    EXPECT_EQ(f.CB_Lib.Text, "ﾘﾌﾞ有");
    EXPECT_EQ(f.CB_Haze.Text, "ﾋﾟｯﾂ");
  }
  EXPECT_EQ(classified, 10);
}

TEST_F(ApplyTest, RefreshOfTheOtherFormsKeepsTheStraightLengths) {
  struct Case {
    const char* form;
    bool cleared;
  };
  // The empty name takes the same path as the square form: lengths cleared and the item classified
  // once. The other names, an unknown one included, skip both but still reset Haze_NG.
  const Case cases[] = {{"", true}, {"InputMF_F", false}, {"Input_Blk_K_F", false}, {"Other", false}};
  Shape("定尺", 1);
  Active(Input_Blk_K_F, "Input_Blk_K_F");
  Siyo_Set();  // the block form's lists, which its refresh chooses in
  // Saved once, outside the loop, so that each case wraps the original function and not the
  // previous case's wrapper, whose counter no longer exists.
  const auto classify = Kei_Classify;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    int classified = 0;
    Kei_Classify = [&, real = classify](const Item& item) {
      ++classified;
      real(item);
    };
    Input_Form_Name = c.form;
    Haze_NG = -1;
    TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = TyokuSun_W4 = 5;
    Siyo_Refresh(Input_F->Sizes());
    EXPECT_EQ(Haze_NG, 0);
    EXPECT_EQ(TyokuSun_W3, c.cleared ? 0 : 5);
    EXPECT_EQ(classified, c.cleared ? 1 : 0);
  }
}

TEST_F(ApplyTest, SizeBoxesIntoTheSizeBlock) {
  auto& f = Active(Input_F, "Input_F");
  // Size_Map gives, for each slot of the size block, the number of the box it is read from. Slots
  // without a box of their own point to the spare one.
  Size_Map.fill(Spare_Box);
  Size_Map[0] = 0;
  Size_Map[1] = 1;
  Size_Map[2] = 2;
  // Slot and box numbers need not agree: slot 38, the last one read, takes its value from box 5.
  Size_Map[38] = 5;
  // The texts cover a number followed by a unit (12.5), no number at all (0), an empty box (0) and
  // a leading blank (300).
  f.Size[0].Text = "12.5mm";
  f.Size[1].Text = "abc";
  f.Size[2].Text = "";
  f.Size[5].Text = " 300";
  f.Size[99].Text = "";
  // A marker value: a slot that was read shows its box's number or 0, and one that was not still
  // shows 4.
  Input_F->Sizes().fill(4);
  Input_Size_Read();
  EXPECT_EQ(Input_F->Sizes()[0], 12.5);
  EXPECT_EQ(Input_F->Sizes()[1], 0);
  EXPECT_EQ(Input_F->Sizes()[2], 0);
  EXPECT_EQ(Input_F->Sizes()[3], 0);  // the spare box, empty
  EXPECT_EQ(Input_F->Sizes()[38], 300);
  EXPECT_EQ(Input_F->Sizes()[39], 4);  // beyond slot 38 nothing is touched
  EXPECT_EQ(Input_F->Sizes()[69], 4);
}

// The boxes are read into the block of the form they stand on; a form that holds none (the printed
// sheet) is refused by name and nothing is read.
TEST_F(ApplyTest, SizeBoxesOfAFormWithoutASizeBlockAreRefused) {
  Active(Input_F, "Input_F");
  Input_F->Sizes().fill(4);
  // Input_Form_Name still says "Input_F", so the refusal has to come from the form that
  // Target_Form points to.
  Target_Form = &Print_F.Instance();
  try {
    Input_Size_Read();
    // Reached only if the call did not throw. It records the failure without ending the test, so
    // the check of the size block after the handler still runs.
    ADD_FAILURE() << "no error";
  } catch (const vb::RuntimeError& e) {
    EXPECT_NE(std::string(e.what()).find("Print_F"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Input_F->Sizes()[0], 4);
}

}  // namespace
}  // namespace mrx6
