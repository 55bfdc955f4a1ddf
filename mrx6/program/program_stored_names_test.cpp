// Items whose options are chosen from the entry forms' lists are stored, developed and handed over the
// same whatever language the screen shows: each case is walked on a new installation started in Japanese
// and again on one started in English, by the same choices (a list item by its place, the same in both
// languages), then registered and handed over. The rows of every table of the job database and the
// hand-over files must be the same, byte for byte, and the seam allowances the item is developed with
// are those the new installation's seam table gives for the seam chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/input_blk_k_f_entry.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/handover/nest_folders.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/program/sweeps/fresh_installs_fixture.h"
#include "platform/files/text_file.h"
#include "platform/forms/forms.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

// Answers every message box with its first button (OK, Yes: the same place in both languages).
class First_Button_Host : public vb::DialogHost {
 public:
  int ShowMessage(const std::string&, int buttons, const std::string&) override {
    switch (buttons & 7) {
      case vb::vbOKCancel: return vb::vbOK;
      case vb::vbYesNoCancel:
      case vb::vbYesNo: return vb::vbYes;
      case vb::vbAbortRetryIgnore: return vb::vbAbort;
      case vb::vbRetryCancel: return vb::vbRetry;
      default: return vb::vbOK;
    }
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
};

// What one language's walk left.
struct Outcome {
  std::map<std::string, std::string> rows;   // by table
  std::map<std::string, std::string> files;  // by name
  std::vector<double> plates;                 // the development window's outlines, part by part
  double seam_s = -1, seam_w = -1;           // the seam allowances the item was handed over with
};

// The place of the item of `list` that the Japanese screen shows as `japanese`: the list stands in the
// same order in English, so the same place is the same choice there.
int16_t Place_Of(const vb::ListControl& list, const std::string& japanese) {
  for (int16_t i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == japanese || Stored_Word(list.ItemData(i)) == japanese) return i;
  return -1;
}

class StoredNamesTest : public fresh_installs::Fresh_Installs {
 protected:
  // The shop's first specification and job, the item entered by `enter` (which registers it), and the
  // job handed over to Ruza's stand-in.
  Outcome Walked(const std::function<void(Outcome&)>& enter) {
    Outcome out;
    First_Button_Host host;
    vb::ScopedDialogHost guard(host);
    Time_Now = [] { return std::string("10:11:12"); };
    Ruza_Stand_In();
    First_Specification();
    First_Job();
    enter(out);
    Start_F->CB_Purazuma.UserClick();
    SelectNest_F->CB_Send.UserClick();
    // The allowances the hand-over developed the (last) item with.
    out.seam_s = HazeSiro_S;
    out.seam_w = HazeSiro_W;
    if (!NestPath_Text.empty() && fs::is_directory(NestPath_Text))
      for (const fs::directory_entry& e : fs::directory_iterator(fs::path(NestPath_Text))) {
        std::ifstream in(e.path(), std::ios::binary);
        out.files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
      }
    if (SelectNest_F.IsLoaded() && SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();
    out.rows = All_Rows();
    return out;
  }

  // The walk in Japanese, then in English on a new installation: the same rows and files.
  void Same_In_Both(const std::function<void(Outcome&)>& enter, Outcome& ja, Outcome& en) {
    ja = Walked(enter);
    ASSERT_FALSE(HasFatalFailure());
    Fresh_Start("en");
    ASSERT_EQ(UI_Language, "英語");
    en = Walked(enter);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(ja.files.empty()) << "nothing was handed over";
    EXPECT_EQ(en.rows.size(), ja.rows.size());
    for (const auto& [table, rows] : ja.rows) {
      SCOPED_TRACE(table);
      ASSERT_EQ(en.rows.count(table), 1u);
      EXPECT_EQ(en.rows.at(table), rows);
    }
    EXPECT_EQ(en.plates, ja.plates) << "the development window drew other plates";
    EXPECT_EQ(en.files.size(), ja.files.size());
    for (const auto& [name, bytes] : ja.files) {
      SCOPED_TRACE(name);
      ASSERT_EQ(en.files.count(name), 1u);
      EXPECT_TRUE(en.files.at(name) == bytes) << name << ": " << en.files.at(name).size() << " bytes in English, "
                                              << bytes.size() << " in Japanese";
    }
  }

  // The square entry form on `shape` (the hopper's top/bottom split is the hopper with its split pressed),
  // its item numbered.
  static Input_F_Entry& Square_Entry(const std::string& shape, bool top_bottom_split = false) {
    Start_F->CB_KakuInput.UserClick();
    Input_F_Entry& f = *Input_F_E;
    Item_Number("SA", "1");
    Shape_Name = shape;
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    if (top_bottom_split) f.CB_Tenbun[1].UserClick();
    return f;
  }

  // The sizes typed by their symbols, the others as the checks propose them, and a box the checks leave
  // empty given 100 (an angle 45), as a shop enters them: the job's specification is then applied.
  static void Sizes_Entered(Input_F_Entry& f, const std::map<std::string, std::string>& typed) {
    Sizes_Typed(typed);
    for (int16_t i = 0; i <= 25; ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible || !box.Text.get().empty()) continue;
      box.UserClick();
      box.Type(std::string(f.LabelN[i].Caption.get() == "θ" ? "45" : "100") + "\r");
    }
  }

  // The item completed with "+" (quantity 1): the form then offers its ends' joints and its seam.
  static void Completed(Input_F_Entry& f) {
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1) << Shape_Name << " was not completed";
  }

  // The item opened in the development window with 展開図: its parts' outlines, then 戻る.
  static void Developed_On_Screen(Input_F_Entry& f, Outcome& out) {
    ASSERT_TRUE(f.CB_Tenkai.Enabled) << Shape_Name << " offers no development";
    f.CB_Tenkai.UserClick();
    ASSERT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
    for (int p = 1; p <= Part_Count[0]; ++p)
      for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[static_cast<std::size_t>(p)]); ++i)
        out.plates.push_back(Item_Zahyou(p, i));
    EXPECT_FALSE(out.plates.empty());
    Purazuma_F->CB_Cancel.UserClick();
  }

  // The item registered and the form left.
  static void Registered(Input_F_Entry& f) {
    ASSERT_EQ(Figure_Ready, -1) << Shape_Name << " was not completed";
    f.CB_Out.UserClick();
    f.CB_Cancel.UserClick();
  }

  // The seam chosen from the seam list as the Japanese screen names it.
  static void Seam_Chosen(Input_F_Entry& f, const std::string& seam) {
    const int16_t place = Place_Of(f.CB_Haze, seam);
    ASSERT_GE(place, 0) << seam;
    f.CB_Haze.UserSelect(place);
  }

  // The joint of end `end` (1-4) chosen from its list by its stored name, with its steel size.
  static void Joint_Chosen(Input_F_Entry& f, int end, const std::string& joint, const std::string& steel = {}) {
    vb::ComboBox& list = f.CB_Kuti[static_cast<int16_t>(3 * (end - 1))];
    const int16_t place = Place_Of(list, joint);
    ASSERT_GE(place, 0) << joint << " at end " << end;
    list.UserSelect(place);
    if (steel.empty()) return;
    vb::ComboBox& size = f.CB_Kuti[static_cast<int16_t>(3 * (end - 1) + 1)];
    const int16_t at = Place_Of(size, steel);
    ASSERT_GE(at, 0) << steel << " at end " << end;
    size.UserSelect(at);
  }
};

// The seam lists of the square entry form as a new installation's seam master gives them, in the words
// of the screen's language.
std::vector<std::string> Listed(const vb::ComboBox& list) {
  std::vector<std::string> out;
  for (int16_t i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
  return out;
}
const std::vector<std::string> Seams_Japanese{"BP", "三井", "ｽﾎﾟｯﾄ溶接"};
const std::vector<std::string> Seams_English{"BP", "Pittsburgh", "Spot welding"};

// A seam other than the button punch chosen on the English screen keeps its allowances: the straight's
// plates take the 三井 seam's 8 and 25 mm, and spot welding its 15 mm, as in Japanese. The English screen
// lists the seams in English and shows the one chosen so; the item stores its Japanese name.
TEST_F(StoredNamesTest, SeamChosenInEnglishKeepsItsAllowances) {
  struct Case {
    const char* shape;
    const char* seam;
    const char* english;  // as the English screen shows it
    double s, w;  // the new installation's seam table for a straight of 0.5 zinc: S and W
  };
  for (const Case& c : {Case{"定尺", "三井", "Pittsburgh", 8, 25}, Case{"定尺", "ｽﾎﾟｯﾄ溶接", "Spot welding", -1, 15},
                        Case{"ｴﾙﾎﾞ", "三井", "Pittsburgh", -1, -1}}) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.seam);
    Outcome ja, en;
    Same_In_Both(
        [&c](Outcome& out) {
          Input_F_Entry& f = Square_Entry(c.shape);
          Sizes_Entered(f, std::string(c.shape) == "定尺" ? std::map<std::string, std::string>{{"W1", "500"}, {"H1", "300"}}
                                                     : std::map<std::string, std::string>{});
          Completed(f);
          const bool english = UI_Language == "英語";
          EXPECT_EQ(Listed(f.CB_Haze), english ? Seams_English : Seams_Japanese);
          if (f.CB_Haze2.Visible) EXPECT_EQ(Listed(f.CB_Haze2), english ? Seams_English : Seams_Japanese);
          Seam_Chosen(f, c.seam);
          EXPECT_EQ(f.CB_Haze.Text.get(), english ? c.english : c.seam);
          Developed_On_Screen(f, out);
          Registered(f);
        },
        ja, en);
    if (HasFatalFailure()) return;
    if (c.s >= 0) EXPECT_EQ(ja.seam_s, c.s);
    if (c.w >= 0) EXPECT_EQ(ja.seam_w, c.w);
    EXPECT_GT(ja.seam_w, 0);
    EXPECT_EQ(en.seam_s, ja.seam_s);
    EXPECT_EQ(en.seam_w, ja.seam_w);
    Fresh_Start("ja");
  }
}

// The block form lists its seams as the entry form does: the words of the screen's language with the stored
// names behind them, so that a block seamed 三井 on the English screen stores the 三井 seam, as in Japanese,
// where a list of shown words looked up by the Japanese name would store none.
TEST_F(StoredNamesTest, TheBlockFormListsItsSeamsInTheScreensLanguageAndStoresTheirNames) {
  Outcome ja, en;
  Same_In_Both(
      [](Outcome&) {
        Start_F->CB_Blk_K_Input.UserClick();
        Input_Blk_K_F_Entry& b = Input_Blk_K_F_E();
        b.TB_TanpinNbr1.Text = "B";
        b.TB_TanpinNbr2.Text = "1";
        b.CB_Blk_K[0].UserClick();
        const bool english = UI_Language == "英語";
        EXPECT_EQ(Listed(b.CB_Haze), english ? Seams_English : Seams_Japanese);
        for (int16_t i = 0; i <= 12; ++i) {
          vb::TextBox& box = b.Size[i];
          if (!box.Visible) continue;
          box.UserClick();
          const std::string symbol = b.LabelN[i].Caption.get();
          box.Type((box.Text.get().empty() ? std::string(symbol == "θ" ? "45" : symbol == "W1" ? "1200" : "500")
                                           : std::string()) + "\r");
        }
        b.Size[13].Text = "";
        b.Size[13].Type("1+");
        ASSERT_EQ(Figure_Ready, -1);
        const int16_t place = Place_Of(b.CB_Haze, "三井");
        ASSERT_GE(place, 0);
        b.CB_Haze.UserSelect(place);
        EXPECT_EQ(b.CB_Haze.Text.get(), english ? "Pittsburgh" : "三井");
        b.CB_Out.UserClick();
        b.CB_Cancel.UserClick();
        EXPECT_EQ(Data_Con.Scalar("SELECT Spec_ﾊｾﾞ.ﾊｾﾞ種類 FROM Data_ﾌﾞﾛｯｸ_単体設定 INNER JOIN Spec_ﾊｾﾞ ON "
                                  "Spec_ﾊｾﾞ.ﾊｾﾞID = Data_ﾌﾞﾛｯｸ_単体設定.ﾊｾﾞID")
                      .AsString(""),
                  "三井");
      },
      ja, en);
}

// The block form lists its plate materials and ribs in the screen's language, each by its specification
// table's name, with the stored name behind: a block of ｶﾞﾙﾊﾞ with ribs registered on the English screen
// stores those ids, and its pieces the same rows, as in Japanese, where a list of Japanese names on an
// English screen showed 亜鉛 and 無.
TEST_F(StoredNamesTest, TheBlockFormListsItsMaterialsAndRibsInTheScreensLanguageAndStoresTheirIds) {
  const std::vector<std::string> materials_japanese{"亜鉛", "ｶﾞﾙﾊﾞ", "SUS304", "塩ﾋﾞ片面", "塩ﾋﾞ両面",
                                                    "鋼板", "ﾎﾞﾝﾃﾞ", "SUS430", "ｽｰﾊﾟｰﾀﾞｲﾏ", "SS"};
  const std::vector<std::string> materials_english{"Zinc",  "Galvalume", "SUS304", "PVC one side", "PVC both sides",
                                                   "Steel", "Bonding",   "SUS430", "Super Dyma",   "SS"};
  const std::vector<std::string> ribs_japanese{"無", "有"}, ribs_english{"Nothing", "Ribbed"};
  Outcome ja, en;
  Same_In_Both(
      [&](Outcome&) {
        Start_F->CB_Blk_K_Input.UserClick();
        Input_Blk_K_F_Entry& b = Input_Blk_K_F_E();
        b.TB_TanpinNbr1.Text = "B";
        b.TB_TanpinNbr2.Text = "1";
        b.CB_Blk_K[4].UserClick();
        const bool english = UI_Language == "英語";
        EXPECT_EQ(Listed(b.CB_Tepp_Zai), english ? materials_english : materials_japanese);
        EXPECT_EQ(Listed(b.CB_Lib), english ? ribs_english : ribs_japanese);
        for (int16_t i = 0; i <= 12; ++i) {
          vb::TextBox& box = b.Size[i];
          if (!box.Visible) continue;
          box.UserClick();
          const std::string symbol = b.LabelN[i].Caption.get();
          box.Type((box.Text.get().empty() ? std::string(symbol == "W1" ? "800" : symbol == "H1" ? "400" : "2400")
                                           : std::string()) + "\r");
        }
        b.Size[13].Text = "";
        b.Size[13].Type("1+");
        ASSERT_EQ(Figure_Ready, -1);
        // The job's own material and rib, as the screen shows them.
        EXPECT_EQ(b.CB_Tepp_Zai.Text.get(), english ? "Zinc" : "亜鉛");
        EXPECT_EQ(b.CB_Lib.Text.get(), english ? "Nothing" : "無");
        const int16_t material = Place_Of(b.CB_Tepp_Zai, "ｶﾞﾙﾊﾞ");
        const int16_t rib = Place_Of(b.CB_Lib, "有");
        ASSERT_GE(material, 0);
        ASSERT_GE(rib, 0);
        b.CB_Tepp_Zai.UserSelect(material);
        b.CB_Lib.UserSelect(rib);
        EXPECT_EQ(b.CB_Tepp_Zai.Text.get(), english ? "Galvalume" : "ｶﾞﾙﾊﾞ");
        EXPECT_EQ(b.CB_Lib.Text.get(), english ? "Ribbed" : "有");
        b.CB_Out.UserClick();
        b.CB_Cancel.UserClick();
        EXPECT_EQ(Data_Con.Scalar("SELECT Spec_ﾀﾞｸﾄ材質.材質名 FROM Data_ﾌﾞﾛｯｸ_単体設定 INNER JOIN Spec_ﾀﾞｸﾄ材質 ON "
                                  "Spec_ﾀﾞｸﾄ材質.ﾀﾞｸﾄ材質ＩＤ = Data_ﾌﾞﾛｯｸ_単体設定.材質ID")
                      .AsString(""),
                  "ｶﾞﾙﾊﾞ");
        EXPECT_EQ(Data_Con.Scalar("SELECT Spec_ﾘﾌﾞ.ﾘﾌﾞ名称 FROM Data_ﾌﾞﾛｯｸ_単体設定 INNER JOIN Spec_ﾘﾌﾞ ON "
                                  "Spec_ﾘﾌﾞ.ﾘﾌﾞID = Data_ﾌﾞﾛｯｸ_単体設定.ﾘﾌﾞID")
                      .AsString(""),
                  "有");
        // Every piece of the block is an item of the same material and rib.
        EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定 k INNER JOIN Spec_ﾀﾞｸﾄ材質 m ON "
                                  "m.ﾀﾞｸﾄ材質ＩＤ = k.ﾀﾞｸﾄ材質ＩＤ INNER JOIN Spec_ﾘﾌﾞ r ON r.ﾘﾌﾞID = k.ﾘﾌﾞＩＤ "
                                  "WHERE m.材質名 <> 'ｶﾞﾙﾊﾞ' OR r.ﾘﾌﾞ名称 <> '有'")
                      .AsString(""),
                  "0");
        EXPECT_NE(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsString(""), "0");
      },
      ja, en);
}

// Options chosen on either screen develop into the same plates: a divided hopper
// with both ends level at the top, a fork with a KD flange, an unseamed end and an inner flange, and an
// elbow entered on the block form.
TEST_F(StoredNamesTest, OptionsChosenInEnglishDevelopAsInJapanese) {
  struct Case {
    const char* name;
    std::function<void(Outcome&)> enter;
  };
  const Case cases[] = {
      {"ﾎｯﾊﾟｰ天地分割, both ends 天平",
       [](Outcome& out) {
         Input_F_Entry& f = Square_Entry("ﾎｯﾊﾟｰ", true);
         Sizes_Entered(f, {{"W1", "900"}, {"H1", "500"}, {"W2", "500"}, {"H2", "300"}, {"L1", "800"}, {"S1", "63"}, {"S2", "63"}});
         for (int16_t end = 0; end < 2; ++end) {
           if (!f.CBox_Tenchi[end].Visible) continue;
           const int16_t place = Place_Of(f.CBox_Tenchi[end], "天平");
           ASSERT_GE(place, 0);
           f.CBox_Tenchi[end].UserSelect(place);
         }
         Completed(f);
         Developed_On_Screen(f, out);
         Registered(f);
       }},
      {"２又_R-S with KDFG L-30, ﾊｾﾞ抜き and 内FG L-25",
       [](Outcome& out) {
         Input_F_Entry& f = Square_Entry("２又_R-S");
         Sizes_Entered(f, {{"W1", "700"}, {"H1", "450"}});
         Completed(f);
         Joint_Chosen(f, 1, "KDFG", "L-30");
         Joint_Chosen(f, 2, "ﾊｾﾞ抜き");
         Joint_Chosen(f, 3, "内FG", "L-25");
         Developed_On_Screen(f, out);
         Registered(f);
       }},
      {"角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1 on the block form",
       [](Outcome&) {
         Start_F->CB_Blk_K_Input.UserClick();
         Input_Blk_K_F_Entry& b = Input_Blk_K_F_E();
         b.TB_TanpinNbr1.Text = "B";
         b.TB_TanpinNbr2.Text = "1";
         b.CB_Blk_K[0].UserClick();
         for (int16_t i = 0; i <= 12; ++i) {
           vb::TextBox& box = b.Size[i];
           if (!box.Visible) continue;
           box.UserClick();
           const std::string symbol = b.LabelN[i].Caption.get();
           box.Type((box.Text.get().empty() ? std::string(symbol == "θ" ? "45" : symbol == "W1" ? "1200" : "500")
                                            : std::string()) + "\r");
         }
         b.Size[13].Text = "";
         b.Size[13].Type("1+");
         ASSERT_EQ(Figure_Ready, -1);
         b.CB_Out.UserClick();
         b.CB_Cancel.UserClick();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome ja, en;
    Same_In_Both(c.enter, ja, en);
    if (HasFatalFailure()) return;
    Fresh_Start("ja");
  }
}

}  // namespace
}  // namespace mrx6
