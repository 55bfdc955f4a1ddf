// Every shape of the catalogue stores, develops and hands over the same in English as in Japanese. For each
// shape the entry form offers, two new installations are started as main() starts them, one with
// HELMCAM_LANG=ja and one with HELMCAM_LANG=en; on each the shop makes its first specification in the
// editors and its first job, enters the shape as its check proposes the sizes (Enter in each box, a plain
// size in a box the check leaves empty), completes it with "+", registers it, loads it back from the item
// list, opens it in the development window, registers it again as a correction, and hands it over to the
// nesting. Every question on the way is answered with the first button of its box (OK of OK/Cancel, Yes of
// Yes/No): the same button in both languages, whatever its text. Both runs must ask as many questions, with
// the same buttons, draw the same plates in the development window and leave the same rows in every table
// of the job database and the same hand-over files, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/entry/dataselectmf_f.h"
#include "mrx6/entry/input_blk_k_f_entry.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/forms/dataselectmf_f.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/handover/nest_folders.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/program/sweeps/fresh_installs_fixture.h"
#include "mrx6/shell/job_header.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/files/text_file.h"
#include "platform/forms/forms.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace language_sweep_test {
namespace {

namespace fs = std::filesystem;

// The first answer of a box's button set: what a user gives who presses the left button every time.
int First_Button(int buttons) {
  switch (buttons & 7) {
    case vb::vbOKCancel: return vb::vbOK;
    case vb::vbAbortRetryIgnore: return vb::vbAbort;
    case vb::vbYesNoCancel:
    case vb::vbYesNo: return vb::vbYes;
    case vb::vbRetryCancel: return vb::vbRetry;
    default: return vb::vbOK;
  }
}

// The position of an answer in its box (1 for the left button), so that OK of the Japanese OK/Cancel and
// Yes of the English Yes/No count as the same press.
int Button_Position(int buttons, int answer) {
  switch (buttons & 7) {
    case vb::vbOKCancel: return answer == vb::vbOK ? 1 : 2;
    case vb::vbYesNo: return answer == vb::vbYes ? 1 : 2;
    case vb::vbYesNoCancel: return answer == vb::vbYes ? 1 : answer == vb::vbNo ? 2 : 3;
    case vb::vbAbortRetryIgnore: return answer == vb::vbAbort ? 1 : answer == vb::vbRetry ? 2 : 3;
    case vb::vbRetryCancel: return answer == vb::vbRetry ? 1 : 2;
    default: return 1;
  }
}

// Answers every message box with its first button and keeps what was asked; file and print dialogs are
// cancelled.
class Left_Button_Host : public vb::DialogHost {
 public:
  struct Asked {
    std::string text;   // title: prompt
    int buttons = 0;    // how many buttons the box offered
    int position = 0;   // which was pressed
  };
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    const int answer = First_Button(buttons);
    const int count = (buttons & 7) == vb::vbOKOnly ? 1 : ((buttons & 7) == vb::vbYesNoCancel ||
                                                          (buttons & 7) == vb::vbAbortRetryIgnore) ? 3 : 2;
    asked.push_back({title + ": " + prompt, count, Button_Position(buttons, answer)});
    return answer;
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }

  std::vector<Asked> asked;
};

// How a walk sets the shape's options beside its sizes: as the entry leaves them, or with the top/bottom
// setting of its first shown end chosen as the fifth of its list (地上り, "Bot Up") with an offset of 30,
// and an S1 of 50 where the shape proposes none: a hopper so set off and flared folds its end plate by
// hand, and asks whether to seam it 三井. Or the job's plate material chosen as the seventh of the job
// form's list (ﾎﾞﾝﾃﾞ, "Bonding"), which the entry gives a thickness of its own.
enum class Options { As_Left, Top_Bottom, Bonded_Plate };

struct Sweep_Case {
  std::string shape;
  Options options = Options::As_Left;
};

void PrintTo(const Sweep_Case& c, std::ostream* os) {
  *os << c.shape
      << (c.options == Options::Top_Bottom ? ", top/bottom set" : c.options == Options::Bonded_Plate ? ", bonded plate" : "");
}

// The shapes the entry form offers (those with an input check), in the catalogue's order, each with
// either options.
std::vector<Sweep_Case> Entry_Shapes() {
  std::vector<Sweep_Case> out;
  for (const Options options : {Options::As_Left, Options::Top_Bottom, Options::Bonded_Plate})
    for (const Shape_Family& family : MRX6_Catalogue())
      for (const Family_Shape& shape : family.shapes)
        if (shape.check != nullptr) out.push_back({shape.name, options});
  return out;
}

using fresh_installs::Developed;
using fresh_installs::Hopper_Splits;
using fresh_installs::Split_Path;

// What one language's run left: the questions, every table's rows and the hand-over files.
struct Outcome {
  bool offered = true;  // a button of the palettes gives the shape
  bool registered = false;
  bool top_bottom = false;  // a top/bottom setting was chosen
  std::vector<Left_Button_Host::Asked> asked;
  std::map<std::string, std::string> rows;   // by table
  std::map<std::string, std::string> files;  // by name
  std::vector<double> outlines;               // the development window's first part
};

// Two new installations, the first started by the set-up in Japanese, the second by Fresh_Start.
using Two_Installations = fresh_installs::Fresh_Installs;

class LanguageSweepTest : public Two_Installations, public ::testing::WithParamInterface<Sweep_Case> {
 protected:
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

  // The shop's first specification and job, then the shape entered, registered and handed over, every
  // question answered with its first button.
  Outcome Walked(const std::string& shape) {
    Outcome out;
    Left_Button_Host host;
    vb::ScopedDialogHost guard(host);
    Time_Now = [] { return std::string("10:11:12"); };
    Ruza_Stand_In();
    First_Specification();
    First_Job(GetParam().options == Options::Bonded_Plate);
    Start_F->CB_KakuInput.UserClick();
    Input_F_Entry& f = *Input_F_E;
    Item_Number("SA", "1");
    Chosen(shape);
    EXPECT_EQ(Shape_Name, shape);
    if (!f.Size[0].Visible) {
      out.offered = false;
      return out;
    }
    Sizes_Typed({});
    for (int16_t i = 0; i <= 25; ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible || !box.Text.get().empty()) continue;
      box.UserClick();
      box.Type(std::string(f.LabelN[i].Caption.get() == "θ" ? "45" : "100") + "\r");
    }
    if (GetParam().options == Options::Top_Bottom) {
      for (int16_t end = 0; end < 4; ++end) {
        if (!f.F_Tenchi[end].Visible || !f.CBox_Tenchi[end].Visible || f.CBox_Tenchi[end].ListCount() < 5) continue;
        f.CBox_Tenchi[end].UserSelect(int16_t{4});
        if (f.TB_Tenchi[end].Visible && f.TB_Tenchi[end].Text.get().empty()) f.TB_Tenchi[end].Type("30\r");
        out.top_bottom = true;
        break;
      }
      // A hopper's end plate bends by hand where the ends are set off in height and the hopper flares.
      for (int16_t i = 0; out.top_bottom && i <= 25; ++i) {
        vb::TextBox& box = f.Size[i];
        if (!box.Visible || f.LabelN[i].Caption.get() != "S1" || vb::Val(box.Text.get()) != 0) continue;
        box.UserClick();
        box.Type("50\r");
      }
    }
    f.Size[26].Type("1+");
    if (Figure_Ready == -1) {
      const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
      f.CB_Out.UserClick();
      out.registered = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32() > before;
    }
    // Loaded back and opened in the development window: the outlines of its first part, and 戻る asks
    // whether to store the window's settings with the item (the first button stores them); then 修正.
    if (out.registered && Developed(shape)) {
      f.CB_ReDel.UserClick();
      if (DataSelect_F.IsLoaded()) DataSelect_F->CB_Load.UserClick();
      if (f.CB_Tenkai.Enabled) f.CB_Tenkai.UserClick();
      if (vb::Forms::IsLoaded("Purazuma_F")) {
        for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[1]); ++i) out.outlines.push_back(Item_Zahyou(1, i));
        Purazuma_F->CB_Cancel.UserClick();
      }
      f.CB_Out.UserClick();
    }
    f.CB_Cancel.UserClick();
    if (out.registered && Developed(shape)) {
      Start_F->CB_Purazuma.UserClick();
      SelectNest_F->CB_Send.UserClick();
      if (!NestPath_Text.empty() && fs::is_directory(NestPath_Text))
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(NestPath_Text))) {
          std::ifstream in(e.path(), std::ios::binary);
          out.files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
      if (SelectNest_F.IsLoaded() && SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();
    }
    out.asked = host.asked;
    out.rows = All_Rows();
    return out;
  }
};

TEST_P(LanguageSweepTest, EachShapeStoresAndHandsOverTheSameInEnglishAsInJapanese) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  Outcome ja, en;
  try {
    ja = Walked(shape);
    ASSERT_FALSE(HasFatalFailure());
    Fresh_Start("en");
    ASSERT_EQ(UI_Language, "英語");
    en = Walked(shape);
  } catch (const std::exception& e) {
    FAIL() << shape << ": " << e.what();
  }
  if (!ja.offered) GTEST_SKIP() << shape << ": no button of the palettes offers it";
  if (GetParam().options == Options::Top_Bottom && !ja.top_bottom && !en.top_bottom)
    GTEST_SKIP() << shape << ": no top/bottom setting to choose";
  RecordProperty("registered", ja.registered ? "yes" : "no");
  RecordProperty("files", static_cast<int>(ja.files.size()));
  EXPECT_EQ(en.offered, ja.offered);
  EXPECT_EQ(en.top_bottom, ja.top_bottom);
  std::string asked;
  for (const auto& a : ja.asked) asked += a.text + "\n";
  RecordProperty("asked", asked);
  EXPECT_EQ(en.registered, ja.registered);

  // The same questions by their buttons: as many, each with as many buttons, the same one pressed.
  std::ostringstream ja_asked, en_asked;
  for (const auto& a : ja.asked) ja_asked << a.buttons << a.position << " ";
  for (const auto& a : en.asked) en_asked << a.buttons << a.position << " ";
  std::ostringstream both;
  for (const auto& a : ja.asked) both << "\n  ja " << a.text;
  for (const auto& a : en.asked) both << "\n  en " << a.text;
  EXPECT_EQ(en_asked.str(), ja_asked.str()) << both.str();

  for (const auto& [table, rows] : ja.rows) {
    SCOPED_TRACE(table);
    ASSERT_EQ(en.rows.count(table), 1u);
    EXPECT_EQ(en.rows.at(table), rows);
  }
  EXPECT_EQ(en.rows.size(), ja.rows.size());
  EXPECT_EQ(en.outlines, ja.outlines);
  if (ja.registered && Developed(shape)) EXPECT_FALSE(ja.outlines.empty());
  EXPECT_EQ(en.files.size(), ja.files.size());
  for (const auto& [name, bytes] : ja.files) {
    SCOPED_TRACE(name);
    ASSERT_EQ(en.files.count(name), 1u);
    EXPECT_TRUE(en.files.at(name) == bytes) << name << " differs";
  }
}

// Every kind button of the secondary-material form's four groups and of the block form, from the forms'
// own button arrays, on the new job of each installation: each kind chosen, its size boxes clicked into
// and typed (a box the kind leaves empty takes 100 on the secondary-material form and 500 on the block
// form, an angle 45), completed with "+" and registered; then each secondary material loaded back from
// its list and registered again as a correction. Every question is answered with its first button. The
// questions, the rows of every table after the registrations and again after the corrections are the same
// in both languages. The job's plate material is the first of the job form's list, or ﾎﾞﾝﾃﾞ, which takes a
// thickness of its own.
class LanguageFormsSweepTest : public Two_Installations, public ::testing::WithParamInterface<bool> {
 protected:
  struct Forms_Outcome {
    std::vector<Left_Button_Host::Asked> asked;
    int registered = 0;
    std::map<std::string, std::string> rows, corrected;
  };
  Forms_Outcome Walked() {
    Forms_Outcome out;
    Left_Button_Host host;
    vb::ScopedDialogHost guard(host);
    Time_Now = [] { return std::string("10:11:12"); };
    First_Specification();
    First_Job(GetParam());

    Start_F->CB_MFINput.UserClick();
    InputMF_F_Entry& mf = InputMF_F_E();
    int number = 0;
    for (vb::ControlArray<vb::CommandButton>* group : {&mf.CB_Maru, &mf.CB_Maru_Kisei, &mf.CB_Fureki, &mf.CB_FG}) {
      for (const int16_t index : group->Indexes()) {
        SCOPED_TRACE((*group)[index].FullName());
        mf.TB_TanpinNbr1.Text = "M";
        mf.TB_TanpinNbr2.Text = std::to_string(++number);
        (*group)[index].UserClick();
        for (int16_t b = 0; b <= 12; ++b) {
          vb::TextBox& box = mf.Size[b];
          if (!box.Visible) continue;
          box.UserClick();
          box.Type((box.Text.get().empty() ? std::string(mf.LabelN[b].Caption.get() == "θ" ? "45" : "100")
                                           : std::string()) + "\r");
        }
        mf.Size[13].Text = "";
        mf.Size[13].Type("3+");
        if (Figure_Ready != -1) continue;
        const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_丸副_単体設定").AsInt32();
        mf.CB_Out.UserClick();
        out.registered += Data_Con.Scalar("SELECT COUNT(*) FROM Data_丸副_単体設定").AsInt32() - before;
      }
    }
    mf.CB_Cancel.UserClick();

    Start_F->CB_Blk_K_Input.UserClick();
    Input_Blk_K_F_Entry& b = Input_Blk_K_F_E();
    for (const int16_t index : b.CB_Blk_K.Indexes()) {
      SCOPED_TRACE(b.CB_Blk_K[index].FullName());
      b.TB_TanpinNbr1.Text = "B";
      b.TB_TanpinNbr2.Text = std::to_string(++number);
      b.CB_Blk_K[index].UserClick();
      for (int16_t i = 0; i <= 12; ++i) {
        vb::TextBox& box = b.Size[i];
        if (!box.Visible) continue;
        box.UserClick();
        box.Type((box.Text.get().empty() ? std::string(b.LabelN[i].Caption.get() == "θ" ? "45" : "500")
                                         : std::string()) + "\r");
      }
      b.Size[13].Text = "";
      b.Size[13].Type("1+");
      if (Figure_Ready != -1) continue;
      const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾌﾞﾛｯｸ_単体設定").AsInt32();
      b.CB_Out.UserClick();
      out.registered += Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾌﾞﾛｯｸ_単体設定").AsInt32() - before;
    }
    b.CB_Cancel.UserClick();
    out.rows = All_Rows();

    // Each secondary material corrected: loaded from its line of the list and registered again.
    Start_F->CB_MFINput.UserClick();
    std::vector<double> ids;
    {
      db::Recordset rs;
      rs.Open(Data_Con, "SELECT 丸副入力ＩＤ FROM Data_丸副_単体設定 ORDER BY 丸副入力ＩＤ");
      for (; !rs.Eof(); rs.MoveNext()) ids.push_back(rs[0].AsDouble(0));
      rs.Close();
    }
    for (const double id : ids) {
      SCOPED_TRACE(id);
      mf.CB_ReDel.UserClick();
      if (!DataSelectMF_F.IsLoaded()) break;
      const std::vector<double>& listed = DataSelectMF_F_E().List_IDs;
      const auto line = std::find(listed.begin(), listed.end(), id);
      if (line == listed.end()) {
        DataSelectMF_F->CB_Exit.UserClick();
        continue;
      }
      DataSelectMF_F->List_Data.UserSelect(static_cast<int16_t>(line - listed.begin()));
      DataSelectMF_F->CB_Load.UserClick();
      mf.CB_Out.UserClick();
    }
    mf.CB_Cancel.UserClick();
    out.corrected = All_Rows();
    out.asked = host.asked;
    return out;
  }
};

TEST_P(LanguageFormsSweepTest, EverySecondaryMaterialAndBlockKindStoresTheSameInEnglishAsInJapanese) {
  Forms_Outcome ja, en;
  try {
    ja = Walked();
    ASSERT_FALSE(HasFatalFailure());
    Fresh_Start("en");
    ASSERT_EQ(UI_Language, "英語");
    en = Walked();
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  EXPECT_GT(ja.registered, 0);
  RecordProperty("registered", ja.registered);
  EXPECT_EQ(en.registered, ja.registered);
  std::ostringstream ja_asked, en_asked, both;
  for (const auto& a : ja.asked) ja_asked << a.buttons << a.position << " ", both << "\n  ja " << a.text;
  for (const auto& a : en.asked) en_asked << a.buttons << a.position << " ", both << "\n  en " << a.text;
  EXPECT_EQ(en_asked.str(), ja_asked.str()) << both.str();
  for (const auto* pair : {&ja.rows, &ja.corrected}) {
    const auto& other = pair == &ja.rows ? en.rows : en.corrected;
    SCOPED_TRACE(pair == &ja.rows ? "registered" : "corrected");
    for (const auto& [table, rows] : *pair) {
      SCOPED_TRACE(table);
      ASSERT_EQ(other.count(table), 1u);
      EXPECT_EQ(other.at(table), rows);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, LanguageFormsSweepTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "bonded_plate" : "first_plate");
                         });

INSTANTIATE_TEST_SUITE_P(Catalogue, LanguageSweepTest, ::testing::ValuesIn(Entry_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           const Options o = info.param.options;
                           return std::string(o == Options::As_Left      ? "as_left_"
                                              : o == Options::Top_Bottom ? "top_bottom_"
                                                                         : "bonded_plate_") +
                                  std::to_string(info.index);
                         });

}  // namespace
}  // namespace language_sweep_test
}  // namespace mrx6
