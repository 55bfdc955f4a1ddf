// The options a shop chooses beside the sizes, drawn from the entry form's own lists on a new installation:
// every shape the entry form offers and the development knows is entered again and again, each time with
// one joint per shown end drawn from that end's list (any entry of it) and, beside an angle-flanged one,
// its angle's size and steel from theirs, the seam and the inner seam from theirs, each shown end's
// top/bottom setting with an amount, the division kinds and the options frames' choices, and a size drawn
// into each box about the one the check proposed. On some draws the options are chosen before the sizes
// (so that a joint that moves a check's bounds is drawn into them), on the others after. Every item either
// develops, is registered with its plasma area and handed over, or is refused by its check with its
// message: none is registered undeveloped ("展開エラー"), none ends the run, and none is left out of the
// hand-over. The draws are chosen by index in each list, the same in either language, so that the same
// draws in Japanese and in English store the same rows and hand over the same bytes.
// The block form's and the secondary-material form's kinds are entered with the lists of their frames
// drawn the same way, in both languages.
// The draws are fixed by a seed per shape, and each shape is walked through 23 rounds of them: the seed of
// its name alone, then mixed with 1 to 7 and with the numbers whose draws once reached a fault.
// HELMCAM_SWEEP_SEED=<n> walks the one round mixed with n.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/input_blk_k_f_entry.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/handover/nest_folders.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/files/text_file.h"
#include "platform/forms/forms.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace option_sweep_test {
namespace {

namespace fs = std::filesystem;

// Draws of one shape: half with the options chosen before the sizes, half after.
constexpr int kDraws = 24;

// Whether a development row of the catalogue names the shape.
bool Developed(const std::string& shape) {
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Tenkai_Row& row : family.tenkai)
      for (const char* name : row.names)
        if (name != nullptr && shape == name) return true;
  return false;
}

struct Sweep_Case {
  std::string family, shape;
};
void PrintTo(const Sweep_Case& c, std::ostream* os) { *os << c.shape; }

std::vector<Sweep_Case> Developed_Entry_Shapes() {
  std::vector<Sweep_Case> out;
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Family_Shape& shape : family.shapes)
      if (shape.check != nullptr && Developed(shape.name)) out.push_back({family.stem, shape.name});
  return out;
}

// The hopper's divided shapes are the plain hopper with its split options pressed.
struct Split_Path {
  const char* shape;
  bool top_bottom, ends;
};
constexpr Split_Path Hopper_Splits[] = {
    {"ﾎｯﾊﾟｰ天地分割", true, false}, {"ﾎｯﾊﾟｰﾂﾏ分割", false, true}, {"ﾎｯﾊﾟｰ縦分割", true, true}};

// The rounds a shape is walked through. Round 0 is the seed of the shape's name alone; round r mixes r in.
std::vector<uint32_t> Sweep_Rounds() {
  if (const char* extra = std::getenv("HELMCAM_SWEEP_SEED"); extra != nullptr && *extra != '\0')
    return {static_cast<uint32_t>(std::strtoul(extra, nullptr, 10))};
  // Mixes 1-7, then mixes whose draws once reached a fault, one or two for each kind of item they found it on.
  return {0, 1, 2, 3, 4, 5, 6, 7, 18, 22, 27, 31, 32, 46, 47, 55, 60, 64, 88, 106, 133, 137, 142, 801, 859, 961, 992, 1042, 1213, 1313};
}

uint32_t Seed_Of(const std::string& shape, uint32_t round) {
  uint32_t h = 2166136261u;
  for (const unsigned char c : shape) h = (h ^ c) * 16777619u;
  if (round != 0)
    for (int k = 0; k < 4; ++k) h = (h ^ ((round >> (8 * k)) & 0xffu)) * 16777619u;
  return h ^ 0x9e3779b9u;
}

// One round for the sweeps that walk a shape once: the first of the rounds.
uint32_t Seed_Of(const std::string& shape) { return Seed_Of(shape, Sweep_Rounds().front()); }

// Every message answered with its first button (OK, Yes), as in either language; the refusals (OK alone)
// and the development's errors kept.
class Shop_Answers : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    said.push_back(title + ": " + prompt);
    if ((buttons & 7) == vb::vbOKOnly) refusals.push_back(prompt);
    if (title == "展開エラー" || title == "Development error") undeveloped.push_back(prompt);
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
  std::vector<std::string> said, refusals, undeveloped;
};

// What one run of a shape's draws left.
struct Outcome {
  std::vector<std::string> faults;
  int registered = 0, developed = 0;
  std::map<std::string, std::string> rows, files;
};

class Option_Draws : public testing::FreshCADLinkTest {
 protected:
  void SetUp() override {
    ::setenv("HELMCAM_LANG", "ja", 1);
    FreshCADLinkTest::SetUp();
    old_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  }
  void TearDown() override {
    ::setenv("PATH", old_path.c_str(), 1);
    Silent_Check = 0;
    FreshCADLinkTest::TearDown();
    ::unsetenv("HELMCAM_LANG");
    std::error_code ec;
    if (!HasFailure()) fs::remove_all(home, ec);
  }

  // 終了, then a new installation on a new home folder started in `language`.
  void Fresh_Start(const char* language) {
    Start_F->CB_Exit.UserClick();
    vb::Forms::Reset();
    Reset_Tested_State();
    std::error_code ec;
    if (!HasFailure()) fs::remove_all(home, ec);
    home = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home.c_str(), 1);
    ::setenv("HELMCAM_LANG", language, 1);
    Date_Today = [] { return std::string("2024-09-30"); };
    vb::MkDirs(Default_Data_Folder());
    testing::New_DataMdb(fs::path(Default_Data_Folder()) / "Data.mdb");
    testing::New_Data3D(home / "3DData.mdb");
    Install_MRX6();
    Start();
  }

  void Ruza_Stand_In() {
    const fs::path ruza = home / "bin" / "ruza";
    fs::create_directories(ruza.parent_path());
    vb::WriteFileBytes(ruza, "#!/bin/sh\nexit 0\n");
    fs::permissions(ruza, fs::perms::owner_all);
    ::setenv("PATH", ((home / "bin").string() + ":" + MRX6_PROGRAM_FOLDER + ":" + old_path).c_str(), 1);
  }

  // 新規物件 with the first entry of each list the job form leaves unchosen: the same job in either
  // language.
  static void Job_Made() {
    Start_F->CB_Bukken.UserClick();
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    f.TB_BNum.Text = "A-001";
    f.CBox_Place.Text = "第一工場増築工事";
    for (vb::ComboBox* box : {&f.CB_Siyo[0], &f.CB_Siyo[1], &f.CB_AirType, &f.CB_Lib, &f.CB_Angle_Color, &f.CB_Tepp_Zai,
                              &f.CB_Angle_Zai, &f.CB_Pak, &f.CB_Syo_Zai, &f.CB_Siel_Zai})
      if (box->ListIndex < 0 && box->ListCount() > 0) box->UserSelect(0);
    f.CB_Input.UserClick();
    ASSERT_GT(Bukken_ID, 0);
  }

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

  static bool Reachable(const vb::Control& c) { return c.EffectiveVisible(false) && c.EffectiveEnabled(); }
  static bool Shown(const vb::Control& c) { return c.EffectiveVisible(false); }

  // A choice among `count`: drawn, or while choices are being made again the one made before.
  int Pick(int count) {
    if (replay_at < replay.size()) return replay[replay_at++];
    const int at = count <= 0 ? 0 : static_cast<int>(rng() % static_cast<uint32_t>(count));
    picks.push_back(at);
    return at;
  }

  // A choice of an angle flange's size or steel: from a stream of its own, so that the other choices
  // are drawn as they were without them.
  int Pick_Flange(int count) {
    if (flange_replay_at < flange_replay.size()) return flange_replay[flange_replay_at++];
    const int at = count <= 0 ? 0 : static_cast<int>(flange_rng() % static_cast<uint32_t>(count));
    flange_picks.push_back(at);
    return at;
  }

  // One entry of the list drawn, by its place in the list; the choice written as "name #index".
  void Drawn_From(vb::ComboBox& box, const std::string& name, std::string& chosen, bool flange = false) {
    if (!Reachable(box) || box.ListCount() == 0) return;
    int16_t at = static_cast<int16_t>(flange ? Pick_Flange(box.ListCount()) : Pick(box.ListCount()));
    if (at >= 0) box.UserSelect(at);
    chosen += name + " #" + std::to_string(at) + ", ";
  }

  // The options of the shape drawn from the form's lists: each shown end's joint, the seams, each shown
  // end's top/bottom setting and amount, the division kinds, the options frames' あり/なし.
  std::string Options_Drawn() {
    Input_F_Entry& f = *Input_F_E;
    std::string chosen;
    // An end with an angle flange offers its angle's size and steel beside its joint.
    for (int16_t end = 0; end < 4; ++end) {
      Drawn_From(f.CB_Kuti[static_cast<int16_t>(3 * end)], "joint " + std::to_string(end + 1), chosen);
      Drawn_From(f.CB_Kuti[static_cast<int16_t>(3 * end + 1)], "flange " + std::to_string(end + 1), chosen, true);
      Drawn_From(f.CB_Kuti[static_cast<int16_t>(3 * end + 2)], "steel " + std::to_string(end + 1), chosen, true);
    }
    if (Shown(f.Frame1[1])) Drawn_From(f.CB_Haze, "seam", chosen);
    if (Shown(f.F_Haze2)) Drawn_From(f.CB_Haze2, "inner seam", chosen);
    for (int16_t end = 0; end < 4; ++end) {
      if (!Shown(f.F_Tenchi[end])) continue;
      Drawn_From(f.CBox_Tenchi[end], "top/bottom " + std::to_string(end + 1), chosen);
      if (Reachable(f.TB_Tenchi[end])) {
        const std::string amount = std::to_string(10 * Pick(6));
        f.TB_Tenchi[end].UserClick();
        f.TB_Tenchi[end].Text = "";
        f.TB_Tenchi[end].Type(amount + "\r");
        chosen += "amount " + amount + ", ";
      }
    }
    if (Shown(f.F_BunKatu)) Drawn_From(f.CB_Bunkatu, "division 1", chosen);
    if (Shown(f.F_Bunkatu2)) Drawn_From(f.CB_Bunkatu2, "division 2", chosen);
    if (Shown(f.F_Yoko_Ho)) Drawn_From(f.CB_Yoko_Ho, "reinforcement", chosen);
    const auto either = [&](vb::Frame& frame, vb::OptionButton& yes, vb::OptionButton& no, const char* name) {
      if (!Shown(frame) || !Reachable(yes) || !Reachable(no)) return;
      const bool on = Pick(2) == 1;
      (on ? yes : no).UserClick();
      chosen += std::string(name) + (on ? " on, " : " off, ");
    };
    either(f.F_Yoko_Ho, f.OB_Ho_Yoko_Ari, f.OB_Ho_Yoko_Nasi, "reinforcement across");
    either(f.F_Tate_Ho, f.OB_Ho_Tate_Ari, f.OB_Ho_Tate_Nasi, "reinforcement along");
    either(f.F_Guide, f.OB_Guide_Ari, f.OB_Guide_Nasi, "guide");
    either(f.F_Thilot, f.OB_Ho_Thilot_Ari, f.OB_Ho_Thilot_Nasi, "pilot");
    return chosen;
  }

  // The proposals taken (Enter in each box, a plain size in an empty one), then in each box a size drawn
  // from a fifth of it to three times it (from 0 to 300 where it is 0); a size its check refuses is typed
  // back as the box had it.
  static void Proposals_Taken() {
    Input_F_Entry& f = *Input_F_E;
    Sizes_Typed({});
    for (int16_t i = 0; i <= 25; ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible || !box.Text.get().empty()) continue;
      box.UserClick();
      box.Type(std::string(f.LabelN[i].Caption.get() == "θ" ? "45" : "100") + "\r");
    }
  }
  void Sizes_Drawn() {
    Input_F_Entry& f = *Input_F_E;
    for (int16_t i = 0; i <= 25; ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible || f.LabelN[i].Caption.get().rfind("θ", 0) == 0) continue;
      const std::string before = box.Text.get();
      const double now = vb::Val(before);
      const double u = static_cast<double>(rng() % 1000000u) / 1000000.0;
      // A box left at 0 (a straight part, an offset) is drawn from 0 to 300.
      const double drawn = now <= 0 ? std::round(300 * u) : std::round(now / 5 + (now * 3 - now / 5) * u);
      host.refusals.clear();
      box.UserClick();
      box.Text = "";
      box.Type(vb::CStr(drawn) + "\r");
      if (host.refusals.empty() || Size_Index != i) continue;
      box.Text = "";
      box.Type(before + "\r");
    }
  }

  // One draw: the item registered, or refused by its check with its message.
  void One_Draw(const std::string& shape, int draw, int number, Outcome& out) {
    Input_F_Entry& f = *Input_F_E;
    Item_Number("OP", std::to_string(number));
    Chosen(shape);
    if (Shape_Name != shape || !f.Size[0].Visible) return;
    host.refusals.clear();
    host.undeveloped.clear();
    // The joints and settings are offered once the item is complete ("+"): chosen first, they are chosen
    // on the item the proposals complete, and the sizes drawn after them are completed again.
    const bool options_first = draw % 2 == 0;
    const auto completed = [&] {
      if (Shape_Name != shape) return false;
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
      return Figure_Ready == -1;  // else refused at completion, with its message
    };
    std::string chosen;
    picks.clear();
    replay.clear();
    replay_at = 0;
    flange_picks.clear();
    flange_replay.clear();
    flange_replay_at = 0;
    Proposals_Taken();
    if (options_first) {
      if (!completed()) return;
      chosen = Options_Drawn();
    }
    Sizes_Drawn();
    if (Figure_Ready != -1) {
      // The sizes changed make the item incomplete; completed again, it is given the same choices back
      // where the completion put its defaults in their place.
      if (!completed()) return;
      if (options_first) {
        replay = picks;
        replay_at = 0;
        flange_replay = flange_picks;
        flange_replay_at = 0;
        Options_Drawn();
        replay.clear();
        flange_replay.clear();
      }
    }
    if (!options_first) chosen = Options_Drawn();
    if (Figure_Ready != -1 && !completed()) return;
    std::ostringstream sizes;
    for (int16_t i = 0; i <= 25; ++i)
      if (f.Size[i].Visible) sizes << f.LabelN[i].Caption.get() << ' ' << f.Size[i].Text.get() << ", ";
    std::string joints;
    for (int16_t end = 0; end < 4; ++end)
      if (f.CB_Kuti[static_cast<int16_t>(3 * end)].Visible)
        joints += f.CB_Kuti[static_cast<int16_t>(3 * end)].Text.get() + " ";
    host.undeveloped.clear();
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    f.CB_Out.UserClick();
    if (Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32() <= before) return;
    ++out.registered;
    const std::string what = round_name + "draw " + std::to_string(draw) + (options_first ? " (options first)" : "") + ": " +
                             sizes.str() + chosen + "[" + joints + "]";
    if (host.undeveloped.empty()) {
      ++out.developed;
      ids.emplace_back(Nyuryoku_ID, what);
      return;
    }
    for (const std::string& said : host.undeveloped) {
      const std::string fault = "registered undeveloped: " + what + " " + said;
      out.faults.push_back(fault);
    }
  }

  // Every table of the job database, row by row, as text.
  static std::map<std::string, std::string> All_Rows() {
    std::map<std::string, std::string> out;
    for (const std::string& table : db::Tables(Data_Con)) {
      std::ostringstream text;
      db::Recordset rs;
      rs.Open(Data_Con, "SELECT * FROM [" + table + "]");
      for (; !rs.Eof(); rs.MoveNext()) {
        for (int c = 0; c < rs.FieldCount(); ++c) text << (c == 0 ? "" : "|") << rs[c].AsString("NULL");
        text << '\n';
      }
      rs.Close();
      out[table] = text.str();
    }
    return out;
  }

  // The shop's first specification and job, on which every round of draws is entered.
  void Job_Ready(bool first_choices) {
    host = Shop_Answers();
    ids.clear();
    Time_Now = [] { return std::string("10:11:12"); };
    Ruza_Stand_In();
    First_Specification();
    if (first_choices) {
      Job_Made();
    } else {
      First_Job();
    }
  }

  // One round of the shape's draws on the entry form opened anew, numbered from `first_number` on.
  void Round_Drawn(const std::string& shape, int draws, uint32_t round, int first_number, Outcome& out) {
    rng.seed(Seed_Of(shape, round));
    flange_rng.seed(Seed_Of(shape, round) ^ 0x5bd1e995u);
    round_name = "round " + std::to_string(round) + ", ";
    Start_F->CB_KakuInput.UserClick();
    for (int draw = 0; draw < draws; ++draw) {
      try {
        One_Draw(shape, draw, first_number + draw, out);
      } catch (const std::exception& e) {
        out.faults.push_back(round_name + "draw " + std::to_string(draw) + " ended by " + e.what());
      }
    }
    Input_F_E->CB_Cancel.UserClick();
  }

  // Each thickness group handed over once, with every item the rounds registered; with `keep_files` the
  // files each group wrote are kept. A group of more pieces than its transfer limit has its limit raised
  // in the form first, as a shop with a big job does.
  void Handed_Over(Outcome& out, bool keep_files) {
    if (ids.empty()) return;
    for (int16_t group = 0; group <= 2; ++group) {
      if (!SelectNest_F.IsLoaded() || !SelectNest_F->Visible) Start_F->CB_Purazuma.UserClick();
      SelectNest_F->CB_ItaBun[group].UserClick();
      if (vb::Val(SelectNest_F->TB_Limitt[group].Text.get()) < static_cast<double>(ids.size())) {
        SelectNest_F->TB_Limitt[group].UserClick();
        SelectNest_F->TB_Limitt[group].Text = "";
        SelectNest_F->TB_Limitt[group].Type("32767");
        SelectNest_F->CB_Limitt_Save.UserClick();
      }
      if (SelectNest_F->List_Data.ListCount() == 0) continue;
      SelectNest_F->CB_CKOnOFF[0].UserClick();
      SelectNest_F->CB_Send.UserClick();
      if (keep_files && !NestPath_Text.empty() && fs::is_directory(NestPath_Text))
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(NestPath_Text)))
          out.files[std::to_string(group + 1) + "/" + e.path().filename().string()] = vb::ReadFileBytes(e.path());
    }
    if (SelectNest_F.IsLoaded() && SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();
    for (const auto& [id, what] : ids)
      if (!Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsBool(false))
        out.faults.push_back("not handed over: " + what);
  }

  // One job of the shape's draws in one round, handed over, with every table's rows and the files.
  Outcome Walked(const std::string& shape, int draws, bool first_choices, uint32_t round = Sweep_Rounds().front()) {
    Outcome out;
    vb::ScopedDialogHost guard(host);
    Job_Ready(first_choices);
    Round_Drawn(shape, draws, round, 1, out);
    Handed_Over(out, true);
    out.rows = All_Rows();
    return out;
  }

  Shop_Answers host;
  std::mt19937 rng, flange_rng;
  std::vector<int> picks, replay, flange_picks, flange_replay;
  std::size_t replay_at = 0, flange_replay_at = 0;
  std::vector<std::pair<double, std::string>> ids;
  std::string old_path, round_name;
};

class OptionSweepTest : public Option_Draws, public ::testing::WithParamInterface<Sweep_Case> {};

std::string Listed(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "\n  " + line;
  return all;
}

TEST_P(OptionSweepTest, OptionsDrawnFromTheFormsListsDevelopAndAreHandedOver) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  // Every round on the one job of one installation, each on the entry form opened anew, and the job
  // handed over once: a round is its draws alone.
  Outcome out;
  vb::ScopedDialogHost guard(host);
  Job_Ready(false);
  int number = 1;
  for (const uint32_t round : Sweep_Rounds()) {
    Round_Drawn(shape, kDraws, round, number, out);
    number += kDraws;
  }
  Handed_Over(out, false);
  EXPECT_TRUE(out.faults.empty()) << shape << ":" << Listed(out.faults);
  RecordProperty("registered", out.registered);
  RecordProperty("developed", out.developed);
}

// Draws of one shape in each language: fewer, as each is made twice.
constexpr int kLanguageDraws = 10;

class OptionLanguageSweepTest : public OptionSweepTest {};

TEST_P(OptionLanguageSweepTest, TheSameOptionsStoreAndHandOverTheSameInEnglishAsInJapanese) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  Outcome ja, en;
  try {
    ja = Walked(shape, kLanguageDraws, true);
    ASSERT_FALSE(HasFatalFailure());
    Fresh_Start("en");
    ASSERT_EQ(UI_Language, "英語");
    en = Walked(shape, kLanguageDraws, true);
  } catch (const std::exception& e) {
    FAIL() << shape << ": " << e.what();
  }
  RecordProperty("registered", ja.registered);
  EXPECT_EQ(en.registered, ja.registered);
  EXPECT_EQ(en.developed, ja.developed);
  for (const auto& [table, rows] : ja.rows) {
    SCOPED_TRACE(table);
    ASSERT_EQ(en.rows.count(table), 1u);
    EXPECT_EQ(en.rows.at(table), rows);
  }
  EXPECT_EQ(en.rows.size(), ja.rows.size());
  EXPECT_EQ(en.files.size(), ja.files.size());
  for (const auto& [name, bytes] : ja.files) {
    SCOPED_TRACE(name);
    ASSERT_EQ(en.files.count(name), 1u);
    if (en.files.at(name) == bytes) continue;
    ADD_FAILURE() << name << " differs";
  }
}

// The block form's and the secondary-material form's kinds, each entered twice with the options of its
// frames drawn from their lists (after the sizes, then before them on the item completed once), registered
// in Japanese and in English on two new installations: none ends the run or is registered undeveloped,
// and both languages store the same rows.
class OptionFormsSweepTest : public Option_Draws {
 protected:
  std::vector<vb::ComboBox*> Lists_Of_Block() {
    Input_Blk_K_F_Form& b = *Input_Blk_K_F;
    return {&b.CB_Haze, &b.CB_Lib, &b.CB_Choku_Size, &b.CB_Tankan_Size, &b.CB_Nobi, &b.CB_Kouhou,
            &b.CB_Angle_Size, &b.CB_Angle_Zai};
  }
  std::vector<vb::ComboBox*> Lists_Of_Secondary() {
    InputMF_F_Form& m = *InputMF_F;
    std::vector<vb::ComboBox*> out = {&m.CB_Maru_Bun, &m.CB_Maru_Kouhou, &m.CB_Ana_Basyo, &m.CB_Ana_Kazu,
                                      &m.CB_Hood_Kata, &m.CB_Hood_Kuchi, &m.CB_Hood_Siage, &m.CB_Hood_Bun,
                                      &m.CB_Kyan_Zai, &m.CB_Kyan_Spec, &m.CB_Angle_Zai, &m.CB_Angle_Size};
    for (int16_t k = 0; k <= 3; ++k) out.push_back(&m.CB_Kisei_Kouhou[k]);
    for (int16_t k = 0; k <= 1; ++k) out.push_back(&m.CB_Kuti[k]), out.push_back(&m.CB_Ana_Size[k]),
                                      out.push_back(&m.CB_Ana_Point[k]);
    return out;
  }
  void Lists_Drawn(const std::vector<vb::ComboBox*>& lists) {
    std::string chosen;
    for (vb::ComboBox* box : lists) Drawn_From(*box, box->FullName(), chosen);
  }
  // Each kind of the form entered twice; `sizes` the form's boxes, `complete` its completion text.
  template <typename Form>
  int Kinds_Entered(Form& f, const std::vector<vb::CommandButton*>& kinds, const std::string& fill,
                    const std::string& complete, const char* table, const std::vector<vb::ComboBox*>& lists,
                    std::vector<std::string>& faults) {
    int registered = 0, number = 0;
    for (vb::CommandButton* kind : kinds) {
      for (int pass = 0; pass < 2; ++pass) {
        const std::string what = kind->FullName() + (pass == 0 ? " (options after)" : " (options before)");
        try {
          host.undeveloped.clear();
          f.TB_TanpinNbr1.Text = "K";
          f.TB_TanpinNbr2.Text = std::to_string(++number);
          kind->UserClick();
          for (int16_t i = 0; i <= 12; ++i) {
            vb::TextBox& box = f.Size[i];
            if (!box.Visible) continue;
            box.UserClick();
            box.Type((box.Text.get().empty() ? std::string(f.LabelN[i].Caption.get() == "θ" ? "45" : fill)
                                             : std::string()) + "\r");
          }
          const auto completed = [&] {
            f.Size[13].Text = "";
            f.Size[13].Type(complete);
            return Figure_Ready == -1;
          };
          if (!completed()) continue;
          Lists_Drawn(lists);
          if (pass == 1) {
            // The sizes typed again after the choices, and the item completed again.
            for (int16_t i = 0; i <= 12; ++i) {
              vb::TextBox& box = f.Size[i];
              if (!box.Visible || vb::Val(box.Text.get()) <= 0) continue;
              const std::string before = box.Text.get();
              box.UserClick();
              box.Text = "";
              box.Type(vb::CStr(std::round(vb::Val(before) * (1 + Pick(5) / 10.0))) + "\r");
            }
            if (!completed()) continue;
          }
          const int before = Data_Con.Scalar(std::string("SELECT COUNT(*) FROM ") + table).AsInt32();
          f.CB_Out.UserClick();
          registered += Data_Con.Scalar(std::string("SELECT COUNT(*) FROM ") + table).AsInt32() - before;
          for (const std::string& said : host.undeveloped) faults.push_back(what + ": registered undeveloped: " + said);
        } catch (const std::exception& e) {
          faults.push_back(what + " ended by " + e.what());
        }
      }
    }
    return registered;
  }
  Outcome Forms_Walked() {
    Outcome out;
    host = Shop_Answers();
    vb::ScopedDialogHost guard(host);
    Time_Now = [] { return std::string("10:11:12"); };
    First_Specification();
    Job_Made();
    rng.seed(Seed_Of("forms"));
    Start_F->CB_Blk_K_Input.UserClick();
    Input_Blk_K_F_Entry& b = Input_Blk_K_F_E();
    std::vector<vb::CommandButton*> kinds;
    for (const int16_t index : b.CB_Blk_K.Indexes()) kinds.push_back(&b.CB_Blk_K[index]);
    out.registered += Kinds_Entered(b, kinds, "500", "1+", "Data_ﾌﾞﾛｯｸ_単体設定", Lists_Of_Block(), out.faults);
    b.CB_Cancel.UserClick();
    Start_F->CB_MFINput.UserClick();
    InputMF_F_Entry& mf = InputMF_F_E();
    kinds.clear();
    for (vb::ControlArray<vb::CommandButton>* group : {&mf.CB_Maru, &mf.CB_Maru_Kisei, &mf.CB_Fureki, &mf.CB_FG})
      for (const int16_t index : group->Indexes()) kinds.push_back(&(*group)[index]);
    out.registered += Kinds_Entered(mf, kinds, "100", "3+", "Data_丸副_単体設定", Lists_Of_Secondary(), out.faults);
    mf.CB_Cancel.UserClick();
    out.rows = All_Rows();
    return out;
  }
};

TEST_F(OptionFormsSweepTest, BlockAndSecondaryKindsWithTheirOptionsStoreTheSameInEitherLanguage) {
  Outcome ja, en;
  try {
    ja = Forms_Walked();
    ASSERT_FALSE(HasFatalFailure());
    Fresh_Start("en");
    ASSERT_EQ(UI_Language, "英語");
    en = Forms_Walked();
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  EXPECT_GT(ja.registered, 0);
  RecordProperty("registered", ja.registered);
  EXPECT_TRUE(ja.faults.empty()) << Listed(ja.faults);
  EXPECT_TRUE(en.faults.empty()) << Listed(en.faults);
  EXPECT_EQ(en.registered, ja.registered);
  for (const auto& [table, rows] : ja.rows) {
    SCOPED_TRACE(table);
    ASSERT_EQ(en.rows.count(table), 1u);
    EXPECT_EQ(en.rows.at(table), rows);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionLanguageSweepTest, ::testing::ValuesIn(Developed_Entry_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           return info.param.family + "_" + std::to_string(info.index);
                         });

INSTANTIATE_TEST_SUITE_P(Catalogue, OptionSweepTest, ::testing::ValuesIn(Developed_Entry_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           return info.param.family + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace option_sweep_test
}  // namespace mrx6
