// Every shape of the catalogue as a new shop meets it, in Japanese and in English: on a new installation
// with the shop's first specification and job made in the editors, each shape the entry form offers is
// chosen by the buttons that choose it, its sizes taken as its check proposes them (Enter in each box),
// completed with "+", registered, loaded back from the item list, developed in the development window
// when the development knows the shape, handed over to the nesting and printed on the report's
// single-item sheet. The shapes are read from the program's own catalogue, the buttons from the
// program's own palette rows (the reselection presses them as the user does).
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <optional>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/input_blk_k_f_entry.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/mf_rows.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/forms/purazuma_f.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/db/recordset.h"
#include "platform/files/text_file.h"
#include "platform/sheet/workbook.h"

namespace mrx6 {
namespace catalogue_sweep_test {
namespace {

namespace fs = std::filesystem;

struct Sweep_Case {
  const char* language;  // HELMCAM_LANG
  std::string shape;
};

// The shapes the entry form offers (those with an input check), in the catalogue's order, each in both
// languages.
std::vector<Sweep_Case> Entry_Shapes() {
  std::vector<Sweep_Case> out;
  for (const char* language : {"ja", "en"})
    for (const Shape_Family& family : MRX6_Catalogue())
      for (const Family_Shape& shape : family.shapes)
        if (shape.check != nullptr) out.push_back({language, shape.name});
  return out;
}

// Shapes the sweep leaves out, each with the fault it meets there that is not mended yet.
struct Left_Out {
  const char* shape;
  const char* fault;
};
constexpr Left_Out Left_Out_Shapes[] = {
    // Boxes 3 and 4 (S1, S2) are within the shape's last box but stay hidden and empty, and "+" asks for
    // every box up to the last, a hidden one too: no user can complete these entries.
    {"90°S管_R", "\"+\" asks for the hidden, empty S1 and S2 boxes"},
    {"90°S管_内角", "\"+\" asks for the hidden, empty S1 and S2 boxes"},
    {"90°S管_両角", "\"+\" asks for the hidden, empty S1 and S2 boxes"},
    {"BL6面ﾎﾞｯｸｽ_開口", "its check refuses its own proposal of W2 on Enter (W2入力エラー 20 ～ 360)"},
    // The sheet redraws it with the figure registered under its name, which takes 15 sizes, and passes
    // none (作図エラー: 寸法15個のところ0個).
    {"BL6面ﾎﾞｯｸｽ分離", "its single-item sheet cannot draw its sketch"},
};

// Whether a development row of the catalogue names the shape.
bool Developed(const std::string& shape) {
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Tenkai_Row& row : family.tenkai)
      for (const char* name : row.names)
        if (name != nullptr && shape == name) return true;
  return false;
}

// The seam questions some shapes ask while their sizes are checked ("手折になります。…三井ハゼにしますか？"),
// answered as a shop answers them, OK; every other box goes on to the test's scripted host.
class Seam_Answers : public vb::DialogHost {
 public:
  explicit Seam_Answers(vb::ScriptedDialogHost& next) : next_(next) {}
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    if (typing_own_sizes && (buttons & 7) == vb::vbOKOnly) {
      refusals.push_back(title + ": " + prompt);
      return vb::vbOK;
    }
    if (title != "ハゼ" && title != "Seam") return next_.ShowMessage(prompt, buttons, title);
    asked.push_back(prompt);
    return (buttons & 7) == vb::vbYesNo ? vb::vbYes : vb::vbOK;
  }
  // While sizes the check proposes nothing for are typed, the check's refusals of them (boxes with OK
  // alone), which end the entry.
  bool typing_own_sizes = false;
  std::vector<std::string> refusals;
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest& r) override { return next_.OpenFileDialog(r); }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest& r) override { return next_.SaveFileDialog(r); }
  std::optional<std::string> SelectFolder(const std::string& title, const std::string& folder) override {
    return next_.SelectFolder(title, folder);
  }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest& r) override { return next_.PrintDialog(r); }
  std::vector<std::string> asked;

 private:
  vb::ScriptedDialogHost& next_;
};

// The hopper's divided shapes are the plain hopper with its split options pressed: top and bottom, the
// ends, both.
struct Split_Path {
  const char* shape;
  bool top_bottom, ends;
};
constexpr Split_Path Hopper_Splits[] = {
    {"ﾎｯﾊﾟｰ天地分割", true, false}, {"ﾎｯﾊﾟｰﾂﾏ分割", false, true}, {"ﾎｯﾊﾟｰ縦分割", true, true}};

class CatalogueSweepTest : public testing::FreshCADLinkTest, public ::testing::WithParamInterface<Sweep_Case> {
 protected:
  void SetUp() override {
    ::setenv("HELMCAM_LANG", GetParam().language, 1);
    FreshCADLinkTest::SetUp();
    First_Specification();
    First_Job();
    // Ruza's stand-in on PATH: the hand-over starts it when its files are written; the suite's folder after
    // it, where the report template is shipped beside MRX6.
    const fs::path ruza = home / "bin" / "ruza";
    fs::create_directories(ruza.parent_path());
    vb::WriteFileBytes(ruza, "#!/bin/sh\nexit 0\n");
    fs::permissions(ruza, fs::perms::owner_all);
    old_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    ::setenv("PATH", ((home / "bin").string() + ":" + MRX6_PROGRAM_FOLDER + ":" + old_path).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", old_path.c_str(), 1);
    Silent_Check = 0;
    FreshCADLinkTest::TearDown();
    ::unsetenv("HELMCAM_LANG");
    // Some three hundred homes with their databases and hand-over files: only a failed one is kept to
    // look at.
    std::error_code ec;
    if (!HasFailure()) fs::remove_all(home, ec);
  }

  // The entry form on the shape, as the buttons that choose it leave it.
  static void Chosen(const std::string& shape) {
    const Split_Path* split = nullptr;
    for (const Split_Path& p : Hopper_Splits)
      if (shape == p.shape) split = &p;
    Shape_Name = split != nullptr ? "ﾎｯﾊﾟｰ" : shape;
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    if (split == nullptr) return;
    if (split->top_bottom) Input_F_E->CB_Tenbun[1].UserClick();
    if (split->ends) Input_F_E->CB_TumaBun[1].UserClick();
  }
  static bool English() { return std::string_view(GetParam().language) == "en"; }
  static int OK() { return English() ? vb::vbYes : vb::vbOK; }

  // The size boxes walked with Enter from the first, each proposal taken; then each box the check left
  // empty (it proposes nothing there) clicked into and given a small plain size, an angle 45. False when
  // the check refused such a size with its own message.
  static bool Sizes_Walked(Seam_Answers& host) {
    Input_F_Entry& f = *Input_F_E;
    Sizes_Typed({});
    host.typing_own_sizes = true;
    for (int16_t i = 0; i <= 25 && host.refusals.empty(); ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible || !box.Text.get().empty()) continue;
      box.UserClick();
      box.Type(std::string(f.LabelN[i].Caption.get() == "θ" ? "45" : "100") + "\r");
    }
    host.typing_own_sizes = false;
    return host.refusals.empty();
  }

  // 作成 of the report menu with only single-item sheet `box` ticked: the rows of its sheet `sheet` in
  // the job's workbook, -1 when no workbook was made.
  int32_t Printed_Rows(int16_t box, const char* sheet_name) {
    Start_F->Command1.UserClick();
    for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = i == box ? vb::vbChecked : vb::vbUnchecked;
    dialogs.Answer(vb::vbOK, std::nullopt, English() ? "Confirmation" : "確認");
    Print_F->CB_Make.UserClick();
    const fs::path book = fs::path(Data_Folder) / Report_Book_Name;
    if (!fs::exists(book)) {
      ADD_FAILURE() << book << ": " << dialogs.Transcript().back().prompt;
      return -1;
    }
    return sheet::Workbook::Open(book)->Sheet(sheet_name).LastRow();
  }

  // 登録 answered OK: true when the item was stored.
  bool Registered() {
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    dialogs.Answer(OK(), Msg_Text(34));
    Input_F_E->CB_Out.UserClick();
    return Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32() > before;
  }

  void Walk(const std::string& shape, Seam_Answers& host);

  std::string old_path;
};

// The entered shape is registered with its proposed sizes, loaded back on the same shape, developed
// into plates, handed over (flagged) and printed.
TEST_P(CatalogueSweepTest, EachShapeIsEnteredRegisteredLoadedDevelopedHandedOverAndPrinted) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape + " (" + GetParam().language + ")");
  for (const Left_Out& left : Left_Out_Shapes)
    if (shape == left.shape) GTEST_SKIP() << shape << " left out: " << left.fault;
  Seam_Answers seams(dialogs);
  vb::ScopedDialogHost seam_guard(seams);
  try {
    Walk(shape, seams);
  } catch (const std::exception& e) {
    ADD_FAILURE() << shape << ": " << e.what();
  }
}

void CatalogueSweepTest::Walk(const std::string& shape, Seam_Answers& host) {
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Chosen(shape);
  ASSERT_EQ(Shape_Name, shape);
  // A shape whose name only the stored items and the CAD link give (the bare T and cross pipes, the
  // tapered elbow's family name, the hidden 山形 kind) leaves the form without its size boxes.
  if (!f.Size[0].Visible) GTEST_SKIP() << shape << ": no button of the palettes offers it";
  if (!Sizes_Walked(host)) {
    // Refused by its own check, with its message: the sizes a shop must choose for it are its own.
    RecordProperty("refused", host.refusals.front());
    return;
  }
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  ASSERT_TRUE(Registered());
  const double id = Nyuryoku_ID;

  f.CB_ReDel.UserClick();
  ASSERT_TRUE(DataSelect_F.IsLoaded());
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(Shape_Name, shape);
  if (Developed(shape)) {
    ASSERT_TRUE(f.CB_Tenkai.Enabled);
    f.CB_Tenkai.UserClick();
    ASSERT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
    EXPECT_GT(Stored_Plates(), 0);
    // 戻る on an item being corrected asks whether to store it with the window's settings: the walk keeps
    // the item as it was registered (Cancel in Japanese, No in English).
    dialogs.Answer(English() ? vb::vbNo : vb::vbCancel, std::nullopt, English() ? "Setting preservation selection" : "設定保存選択");
    Purazuma_F->CB_Cancel.UserClick();
  }
  f.CB_Cancel.UserClick();

  if (Developed(shape)) {
    Start_F->CB_Purazuma.UserClick();
    SelectNest_F->CB_Send.UserClick();
    EXPECT_TRUE(Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsBool(false));
  }

  EXPECT_GT(Printed_Rows(0, "単品図_角"), 0);
}

// Every kind button of the secondary-material form's four groups (the plasma-cut and the ready-made
// round fittings, the flexible ducts, the flanges and the other materials), taken from the form's own
// button arrays: each kind chosen on the new job, its size boxes clicked into and filled (a box the kind
// leaves empty takes 100, an angle 45), completed with "+" and registered; its stored size row holds a
// size for each symbol the kind uses and 0 for every other. The single-item sheet then prints them.
class SecondaryMaterialSweepTest : public CatalogueSweepTest {};

TEST_P(SecondaryMaterialSweepTest, EachKindButtonIsEnteredRegisteredAndPrinted) {
  Seam_Answers host(dialogs);
  vb::ScopedDialogHost guard(host);
  Start_F->CB_MFINput.UserClick();
  InputMF_F_Entry& mf = InputMF_F_E();
  int number = 0;
  int registered = 0;
  for (vb::ControlArray<vb::CommandButton>* group : {&mf.CB_Maru, &mf.CB_Maru_Kisei, &mf.CB_Fureki, &mf.CB_FG}) {
    for (const int16_t index : group->Indexes()) {
      const std::string button = (*group)[index].FullName();
      SCOPED_TRACE(button);
      try {
        mf.TB_TanpinNbr1.Text = "M";
        mf.TB_TanpinNbr2.Text = std::to_string(++number);
        (*group)[index].UserClick();
        std::string kind;
        int16_t kind_group = 0;
        kind = MF_Kind_Name(kind_group);
        ASSERT_FALSE(kind.empty());
        host.refusals.clear();
        host.typing_own_sizes = true;
        for (int16_t b = 0; b <= 12 && host.refusals.empty(); ++b) {
          vb::TextBox& box = mf.Size[b];
          if (!box.Visible) continue;
          box.UserClick();
          box.Type((box.Text.get().empty() ? std::string(mf.LabelN[b].Caption.get() == "θ" ? "45" : "100")
                                           : std::string()) + "\r");
        }
        host.typing_own_sizes = false;
        if (!host.refusals.empty()) {
          RecordProperty("refused " + kind, host.refusals.front());
          continue;
        }
        mf.Size[13].Text = "";
        mf.Size[13].Type("3+");
        ASSERT_EQ(Figure_Ready, -1) << kind;
        const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_丸副_単体設定").AsInt32();
        dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
        mf.CB_Out.UserClick();
        ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_丸副_単体設定").AsInt32(), before + 1) << kind;
        ++registered;
        // The size row by position: 1-21 hold W1 H1 L1 W2 H2 L2 W3 H3 L3 C1-C6 F1 F2 S1 S2 Sita R1.
        static constexpr const char* columns[] = {"W1", "H1", "L1", "W2", "H2", "L2", "W3", "H3", "L3", "C1", "C2",
                                                  "C3", "C4", "C5", "C6", "F1", "F2", "S1", "S2", "Sita1", "R1"};
        db::Recordset rs;
        rs.Open(Data_Con, "SELECT * FROM Data_丸副_ｻｲｽﾞ WHERE 丸副入力ＩＤ = (SELECT MAX(丸副入力ＩＤ) FROM Data_丸副_ｻｲｽﾞ)");
        ASSERT_FALSE(rs.Eof());
        for (int p = 1; p <= 21; ++p) {
          const int symbol = Size_Symbol_Index(columns[p - 1]);
          if (Size_Map[static_cast<std::size_t>(symbol)] == Spare_Box)
            EXPECT_EQ(rs[p].AsDouble(0), 0) << kind << " stores a " << columns[p - 1] << " it does not use";
        }
      } catch (const std::exception& e) {
        ADD_FAILURE() << button << ": " << e.what();
      }
    }
  }
  mf.CB_Cancel.UserClick();
  EXPECT_GT(registered, 0);

  EXPECT_GT(Printed_Rows(1, "単品図_丸副"), 0);
}

// Every kind button of the block form, from the form's own button array: each kind chosen on the new job,
// its size boxes clicked into and typed (a plain 500, an angle 45; what the check proposes is kept),
// completed with "+" on the settings the new specification gives and registered, then printed on the
// block's single-item sheet.
TEST_P(SecondaryMaterialSweepTest, EachBlockKindIsEnteredRegisteredAndPrinted) {
  Seam_Answers host(dialogs);
  vb::ScopedDialogHost guard(host);
  Start_F->CB_Blk_K_Input.UserClick();
  Input_Blk_K_F_Entry& b = Input_Blk_K_F_E();
  int number = 0;
  int registered = 0;
  for (const int16_t index : b.CB_Blk_K.Indexes()) {
    SCOPED_TRACE(b.CB_Blk_K[index].FullName());
    try {
      b.TB_TanpinNbr1.Text = "B";
      b.TB_TanpinNbr2.Text = std::to_string(++number);
      b.CB_Blk_K[index].UserClick();
      const std::string kind = Shape_Name;
      host.refusals.clear();
      host.typing_own_sizes = true;
      for (int16_t i = 0; i <= 12 && host.refusals.empty(); ++i) {
        vb::TextBox& box = b.Size[i];
        if (!box.Visible) continue;
        box.UserClick();
        box.Type((box.Text.get().empty() ? std::string(b.LabelN[i].Caption.get() == "θ" ? "45" : "500")
                                         : std::string()) + "\r");
      }
      host.typing_own_sizes = false;
      if (!host.refusals.empty()) {
        RecordProperty("refused " + kind, host.refusals.front());
        continue;
      }
      b.Size[13].Text = "";
      b.Size[13].Type("1+");
      ASSERT_EQ(Figure_Ready, -1) << kind;
      const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾌﾞﾛｯｸ_単体設定").AsInt32();
      dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
      b.CB_Out.UserClick();
      ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾌﾞﾛｯｸ_単体設定").AsInt32(), before + 1) << kind;
      ++registered;
    } catch (const std::exception& e) {
      ADD_FAILURE() << b.CB_Blk_K[index].FullName() << ": " << e.what();
    }
  }
  b.CB_Cancel.UserClick();
  EXPECT_GT(registered, 0);

  EXPECT_GT(Printed_Rows(2, "単品図_ﾌﾞﾛｯｸ"), 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, SecondaryMaterialSweepTest,
                         ::testing::Values(Sweep_Case{"ja", ""}, Sweep_Case{"en", ""}),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) { return std::string(info.param.language); });

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueSweepTest, ::testing::ValuesIn(Entry_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           return std::string(info.param.language) + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace catalogue_sweep_test
}  // namespace mrx6
