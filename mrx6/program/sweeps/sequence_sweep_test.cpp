// An item is stored and handed over as it was typed, whatever the shop entered, loaded or looked at
// before it. Every shape the entry form offers and the development knows is entered with its options
// drawn as the option sweep draws them, in a shuffled order, one after another on one running program,
// and between the items the shop does what it does: loads an earlier item for correction and goes back
// or registers it again, opens the development window and goes back, presses 3D, opens the opening form
// and goes back, lets a check refuse a size of another shape, presses another shape's palette button
// (square or round) without registering, registers an item as consecutive pieces, and enters an item of
// the block form or of the secondary-material form (every kind of each once a round, its frames' lists
// drawn as the option sweep draws them) from the main menu. Afterwards each item's stored rows (every
// table of the item and of the closing plates it owns, or of a block and the square pieces it was turned
// into, ids and dates aside) and the files its hand-over of its own writes are compared with those of the
// same item entered alone on a new installation: none may differ. The copy of an item the program makes
// (3D on an item loaded for correction writes it into the 3D database) must hold what the item stores.
// The shapes are shuffled by a seed per round and cut into runs of a few items, each run one test.
// HELMCAM_SWEEP_SEED=<n> walks round n alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "formats/handover_files.h"
#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_db.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/renzoku_form.h"
#include "mrx6/forms/kaikou2_f.h"
#include "mrx6/forms/kaikou_f.h"
#include "mrx6/handover/nest_items.h"
#include "mrx6/program/sweeps/option_draws_fixture.h"
#include "mrx6/shell/start_f.h"

namespace mrx6 {
namespace sequence_sweep_test {
namespace {

using namespace option_draws;  // NOLINT(google-build-using-namespace): the option sweep's own draws

// Items in one run of the program.
constexpr std::size_t kRunLength = 12;

std::vector<uint32_t> Sequence_Rounds() {
  if (const char* extra = std::getenv("HELMCAM_SWEEP_SEED"); extra != nullptr && *extra != '\0')
    return {static_cast<uint32_t>(std::strtoul(extra, nullptr, 10))};
  return {1, 2};
}

// One run: the round whose seed shuffled the shapes, and which stretch of the shuffled list it enters.
struct Run_Case {
  uint32_t round = 0;
  std::size_t first = 0;
  std::vector<std::string> shapes;  // the run's shapes in the order entered
};
void PrintTo(const Run_Case& c, std::ostream* os) { *os << "round " << c.round << " from " << c.first; }

std::vector<Run_Case> Runs() {
  std::vector<std::string> shapes;
  for (const Sweep_Case& c : Developed_Entry_Shapes()) shapes.push_back(c.shape);
  for (const Split_Path& split : Hopper_Splits) shapes.emplace_back(split.shape);
  std::vector<Run_Case> out;
  for (const uint32_t round : Sequence_Rounds()) {
    std::vector<std::string> order = shapes;
    std::mt19937 shuffle(round * 2654435761u);
    std::shuffle(order.begin(), order.end(), shuffle);
    for (std::size_t first = 0; first < order.size(); first += kRunLength) {
      Run_Case run{round, first, {}};
      for (std::size_t i = first; i < std::min(order.size(), first + kRunLength); ++i) run.shapes.push_back(order[i]);
      out.push_back(run);
    }
  }
  return out;
}

// How an item is registered: as one item, or as consecutive pieces of one each.
struct Plan {
  std::string shape;
  int draw = 0;        // its place in the round's shuffled list: its number and which draw it is
  uint32_t round = 0;  // the round of its option draws
  int pieces = 1;      // more than 1: registered as that many consecutive pieces
  std::string Letters() const { return "Q" + std::to_string(draw); }
};

// An item of the block form or of the secondary-material form, entered from the main menu between the
// run's items: which of the form's kind buttons (by its place among them), and its number 2, which
// also says whether its lists are drawn before its sizes are typed again (odd) or after (even).
struct Form_Plan {
  bool block = false;
  std::size_t kind = 0;
  uint32_t round = 0;
  int number = 0;
  std::size_t before_item = 0;  // entered before the run's item of this index
  std::string Seed_Name() const { return std::string(block ? "block " : "secondary ") + std::to_string(kind); }
};

// Kinds of each form a run enters: run j of a round the kinds j, j + runs, j + 2 runs, ... of each form,
// so that a round enters every kind of either form once (the secondary-material form has 44 kinds).
constexpr std::size_t kFormKindsPerRun = 4;

// What an item left: whether it was registered, its rows piece by piece, its hand-over's files.
struct Left {
  bool registered = false;
  std::vector<std::string> said;  // what the program said while the item was entered
  std::string drawn;              // the sizes and options drawn, as the draws name them
  std::vector<std::map<std::string, std::string>> rows;  // per piece, table and column → value
  std::map<std::string, std::string> files;              // piece/file → bytes
};

// A hand-over file with the item's 入力ＩＤ in its kind and display-order records blanked: the id the
// database gave, not what was typed.
std::string Ids_Blanked(const std::string& name, std::string bytes) {
  std::size_t record = 0, id_at = 0;
  if (name == formats::Handover_File_Name(formats::Handover_File::種類)) {
    record = formats::Kind_Record_Bytes;
    id_at = formats::kind::Input_ID * formats::Double_Bytes;
  } else if (name == formats::Handover_File_Name(formats::Handover_File::表示順)) {
    record = formats::Order_Record_Bytes;
    id_at = formats::order::Input_ID * formats::Double_Bytes;
  } else {
    return bytes;
  }
  for (std::size_t at = 0; at + record <= bytes.size(); at += record)
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at + id_at), formats::Double_Bytes, '\0');
  return bytes;
}

// Columns that name a row or item, not what was typed: the ids the database gives and the moment of entry.
bool Identity(const std::string& column) {
  static const std::set<std::string> names = {"入力ＩＤ", "入力ID",     "関連No",   "入力日付",
                                           "入力時間", "ID", "丸副入力ID", "ﾌﾞﾛｯｸ入力ID", "ﾌﾞﾛｯｸID"};
  return names.count(column) != 0;
}

class SequenceSweepTest : public Option_Draws, public ::testing::WithParamInterface<Run_Case> {
 protected:
  // The shop's first specification and job on the program as it stands, the entry form open.
  void Job_Opened() {
    host = Shop_Answers();
    Time_Now = [] { return std::string("10:11:12"); };
    Ruza_Stand_In();
    const fs::path viewer = home / "bin" / "glimmark";
    vb::WriteFileBytes(viewer, "#!/bin/sh\nexit 0\n");
    fs::permissions(viewer, fs::perms::owner_all);
    First_Specification();
    First_Job();
    Start_F->CB_KakuInput.UserClick();
  }

  // The item of `plan` drawn and registered (as consecutive pieces where it says so). False when its
  // check refused it or 登録 stored nothing.
  bool Entered(const Plan& plan, const std::function<void()>& before_register = {}) {
    rng.seed(Seed_Of(plan.shape, plan.round));
    flange_rng.seed(Seed_Of(plan.shape, plan.round) ^ 0x5bd1e995u);
    Palette_For(plan.shape);
    host.said.clear();
    drawn.clear();
    const std::optional<std::string> what = Item_Drawn(plan.shape, plan.draw, plan.Letters(), true);
    if (!what) return false;
    drawn = *what;
    if (before_register) before_register();
    if (!Input_F_E->Visible || Figure_Ready != -1) return false;
    Input_F_Entry& f = *Input_F_E;
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    if (plan.pieces > 1) {
      f.CB_Input_Continue.UserClick();
      f.Size[26].Text = std::to_string(plan.pieces);
      f.CB_Out.UserClick();
      if (vb::Forms::IsLoaded("連続登録2_F")) 連続登録2_F->CB_DXF_Make.UserClick();
      if (vb::Forms::IsLoaded("連続登録2_F")) 連続登録2_F->CB_Return.UserClick();
      if (Renban_Mode != 0) f.CB_Input_Continue.UserClick();
    } else {
      f.CB_Out.UserClick();
    }
    return Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32() > before;
  }

  // The palette of the shape's kind shown, as the shop shows it before choosing a shape of the other kind.
  static void Palette_For(const std::string& shape) {
    Input_F_Entry& f = *Input_F_E;
    if (f.F_Maru.Visible.get() != Family_Rows_Of(shape).circular_entry) f.CB_Select_Input.UserClick();
  }

  // The 入力ＩＤ of each piece of the item, in number order.
  static std::vector<double> Piece_Ids(const Plan& plan) {
    std::vector<double> out;
    db::Recordset rs;
    rs.Open(Data_Con,
            "SELECT 入力ＩＤ FROM Data_角_単体設定 WHERE 単品番号1 = ? AND 関連No = 0 ORDER BY 単品番号2, 入力ＩＤ",
            {plan.Letters()});
    for (; !rs.Eof(); rs.MoveNext()) out.push_back(rs[0].AsDouble());
    rs.Close();
    return out;
  }

  // One stored item's rows, and those of the items it owns (its closing plates), column by column.
  static std::map<std::string, std::string> Rows_Of(double id) {
    std::map<std::string, std::string> out;
    std::vector<double> owned;
    {
      db::Recordset rs;
      rs.Open(Data_Con, "SELECT 入力ＩＤ FROM Data_角_単体設定 WHERE 関連No = ? ORDER BY 入力ＩＤ", {id});
      for (; !rs.Eof(); rs.MoveNext()) owned.push_back(rs[0].AsDouble());
      rs.Close();
    }
    const auto rows = [&out](double item, const std::string& prefix) {
      for (const Item_Part_Table& part : Kaku_Item_Tables) {
        const char* table = part.table;
        db::Recordset rs;
        rs.Open(Data_Con, std::string("SELECT * FROM [") + table + "] WHERE 入力ＩＤ = ?", {item});
        for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row)
          for (int c = 0; c < rs.FieldCount(); ++c) {
            const std::string column = rs.FieldName(c);
            if (Identity(column)) continue;
            out[prefix + table + "[" + std::to_string(row) + "]." + column] = rs[c].AsString("NULL");
          }
        rs.Close();
      }
    };
    rows(id, "");
    for (std::size_t k = 0; k < owned.size(); ++k) rows(owned[k], "plate " + std::to_string(k + 1) + " ");
    return out;
  }

  // Each given item handed over alone (its thickness group chosen, only its row ticked): its files.
  static void Handed_Over_Each(const std::vector<double>& ids, std::map<std::string, std::string>& files) {
    for (std::size_t piece = 0; piece < ids.size(); ++piece) {
      const double id = ids[piece];
      const int thickness =
          Data_Con.Scalar("SELECT 板厚ＩＤ1 FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsInt32();
      const int16_t group = thickness <= 3 ? 0 : thickness <= 5 ? 1 : 2;
      if (!SelectNest_F.IsLoaded() || !SelectNest_F->Visible) Start_F->CB_Purazuma.UserClick();
      SelectNest_F->CB_ItaBun[group].UserClick();
      SelectNest_F->CB_CKOnOFF[1].UserClick();
      bool listed = false;
      for (std::size_t row = 0; row < Nest_Item_List.size(); ++row)
        if (Nest_Item_List[row].Key == id) {
          SelectNest_F->List_Data.SetSelected(static_cast<int16_t>(row), true);
          listed = true;
        }
      if (!listed) {
        files[std::to_string(piece) + "/"] = "not listed";
        continue;
      }
      NestPath_Text.clear();
      SelectNest_F->CB_Send.UserClick();
      if (!NestPath_Text.empty() && fs::is_directory(NestPath_Text))
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(NestPath_Text))) {
          std::ifstream in(e.path(), std::ios::binary);
          files[std::to_string(piece) + "/" + e.path().filename().string()] =
              Ids_Blanked(e.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }
    if (SelectNest_F.IsLoaded() && SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();
  }

  // The item's rows piece by piece, as the database holds them now.
  static Left Rows_Left(const Plan& plan, bool registered) {
    Left out;
    out.registered = registered;
    for (const double id : Piece_Ids(plan)) out.rows.push_back(Rows_Of(id));
    return out;
  }

  // The item entered alone on a new installation, then handed over.
  Left Alone(const Plan& plan) {
    Fresh_Start("ja");
    vb::ScopedDialogHost guard(host);
    Job_Opened();
    const bool registered = Entered(plan);
    Left out = Rows_Left(plan, registered);
    out.said = host.said;
    out.drawn = drawn;
    Input_F_E->CB_Cancel.UserClick();
    Handed_Over_Each(Piece_Ids(plan), out.files);
    return out;
  }

  // ---- Items of the block form and of the secondary-material form ------------------------------------

  // The first column (the item id) of every row of an item table.
  static std::set<double> Ids_Of(const char* table) {
    std::set<double> out;
    db::Recordset rs;
    rs.Open(Data_Con, std::string("SELECT * FROM [") + table + "]");
    for (; !rs.Eof(); rs.MoveNext()) out.insert(rs[0].AsDouble());
    rs.Close();
    return out;
  }

  // The item of `plan` entered on its form, opened from the main menu (the entry form closed first), and
  // registered, the form closed again: the ids its registration gave in the form's item table. `what`
  // names the kind pressed; empty where the form has no kind of that place, when nothing is entered.
  std::vector<double> Form_Entered(const Form_Plan& plan, std::string& what) {
    what.clear();
    if (vb::Forms::IsLoaded("Input_F") && Input_F_E->Visible) Input_F_E->CB_Cancel.UserClick();
    rng.seed(Seed_Of(plan.Seed_Name(), plan.round));
    more_rng.seed(Seed_Of(plan.Seed_Name(), plan.round) ^ 0x27d4eb2fu);
    replay.clear();
    replay_at = 0;
    more_replay.clear();
    more_replay_at = 0;
    host.said.clear();
    form_chosen.clear();
    const char* table = plan.block ? "Data_ﾌﾞﾛｯｸ_単体設定" : "Data_丸副_単体設定";
    const std::set<double> before = Ids_Of(table);
    const auto entered = [&](auto& f, const std::vector<vb::CommandButton*>& kinds, const char* fill,
                             const char* complete, const std::vector<vb::ComboBox*>& lists) {
      if (plan.kind < kinds.size()) {
        vb::CommandButton& kind = *kinds[plan.kind];
        f.TB_TanpinNbr1.Text = "F";
        f.TB_TanpinNbr2.Text = std::to_string(plan.number);
        const bool completed = Form_Kind_Drawn(f, kind, fill, complete, lists, plan.number % 2 == 1);
        std::ostringstream sizes;
        for (int16_t i = 0; i <= 12; ++i)
          if (f.Size[i].Visible) sizes << f.LabelN[i].Caption.get() << ' ' << f.Size[i].Text.get() << ", ";
        what = kind.FullName() + (plan.number % 2 == 1 ? " (options before)" : "") + ": " + sizes.str() + form_chosen;
        if (completed) f.CB_Out.UserClick();
      }
      f.CB_Cancel.UserClick();
    };
    if (plan.block) {
      Start_F->CB_Blk_K_Input.UserClick();
      Input_Blk_K_F_Entry& b = Input_Blk_K_F_E();
      std::vector<vb::CommandButton*> kinds;
      for (const int16_t index : b.CB_Blk_K.Indexes()) kinds.push_back(&b.CB_Blk_K[index]);
      entered(b, kinds, "500", "1+", Lists_Of_Block());
    } else {
      Start_F->CB_MFINput.UserClick();
      InputMF_F_Entry& mf = InputMF_F_E();
      std::vector<vb::CommandButton*> kinds;
      for (vb::ControlArray<vb::CommandButton>* group : {&mf.CB_Maru, &mf.CB_Maru_Kisei, &mf.CB_Fureki, &mf.CB_FG})
        for (const int16_t index : group->Indexes()) kinds.push_back(&(*group)[index]);
      entered(mf, kinds, "100", "3+", Lists_Of_Secondary());
    }
    std::vector<double> out;
    for (const double id : Ids_Of(table))
      if (before.count(id) == 0) out.push_back(id);
    return out;
  }

  // The square items a block item was turned into, in id order.
  static std::vector<double> Block_Squares(double block_id) {
    std::vector<double> out;
    db::Recordset rs;
    rs.Open(Data_Con, "SELECT 入力ＩＤ FROM Data_角_単体設定 WHERE ﾌﾞﾛｯｸID = ? ORDER BY 入力ＩＤ", {block_id});
    for (; !rs.Eof(); rs.MoveNext()) out.push_back(rs[0].AsDouble());
    rs.Close();
    return out;
  }

  // A form item's rows, one map per id its registration gave: every table of its kind, and for a block
  // the rows of the square items it was turned into.
  static Left Form_Rows_Left(const Form_Plan& plan, const std::vector<double>& ids) {
    static constexpr std::pair<const char*, const char*> block_tables[] = {
        {"Data_ﾌﾞﾛｯｸ_単体設定", "ﾌﾞﾛｯｸ入力ID"}, {"Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ", "ﾌﾞﾛｯｸ入力ID"}, {"Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ", "ﾌﾞﾛｯｸ入力ID"}};
    static constexpr std::pair<const char*, const char*> secondary_tables[] = {
        {"Data_丸副_単体設定", "丸副入力ID"}, {"Data_丸副_接続口", "丸副入力ID"}, {"Data_丸副_ｻｲｽﾞ", "丸副入力ID"},
        {"Data_丸副_ｷｬﾝﾊﾞｽ", "丸副入力ID"},   {"Data_丸副_ﾌｰﾄﾞ", "丸副入力ID"},   {"Data_丸副_ﾌﾚｷ", "丸副入力ID"},
        {"Data_丸副_金網", "丸副入力ID"},     {"Data_丸副_ﾌﾗﾝｼﾞ類", "丸副入力ID"}, {"Data_丸副_消耗品関連", "入力ID"},
        {"Data_丸副_補強", "入力ID"}};
    Left out;
    out.registered = !ids.empty();
    for (const double id : ids) {
      std::map<std::string, std::string> rows;
      const auto read = [&](const auto& tables) {
        for (const auto& [table, key] : tables) {
          db::Recordset rs;
          rs.Open(Data_Con, std::string("SELECT * FROM [") + table + "] WHERE [" + key + "] = ?", {id});
          for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row)
            for (int c = 0; c < rs.FieldCount(); ++c) {
              const std::string column = rs.FieldName(c);
              if (Identity(column)) continue;
              rows[std::string(table) + "[" + std::to_string(row) + "]." + column] = rs[c].AsString("NULL");
            }
          rs.Close();
        }
      };
      if (plan.block) read(block_tables);
      else read(secondary_tables);
      if (plan.block) {
        const std::vector<double> squares = Block_Squares(id);
        for (std::size_t k = 0; k < squares.size(); ++k)
          for (const auto& [name, value] : Rows_Of(squares[k])) rows["square " + std::to_string(k + 1) + " " + name] = value;
      }
      out.rows.push_back(rows);
    }
    return out;
  }

  // The square items of a block handed over, each alone.
  static void Form_Handed_Over(const Form_Plan& plan, const std::vector<double>& ids, Left& left) {
    if (!plan.block) return;
    std::vector<double> squares;
    for (const double id : ids)
      for (const double square : Block_Squares(id)) squares.push_back(square);
    Handed_Over_Each(squares, left.files);
  }

  // The form item entered alone on a new installation, then handed over.
  Left Form_Alone(const Form_Plan& plan) {
    Fresh_Start("ja");
    vb::ScopedDialogHost guard(host);
    Job_Opened();
    std::string what;
    const std::vector<double> ids = Form_Entered(plan, what);
    Left out = Form_Rows_Left(plan, ids);
    out.said = host.said;
    out.drawn = what;
    Form_Handed_Over(plan, ids, out);
    return out;
  }

  // The form items of a run, each placed before one of the run's items.
  static std::vector<Form_Plan> Form_Plans(const Run_Case& run, std::size_t runs_a_round) {
    std::vector<Form_Plan> out;
    const std::size_t j = run.first / kRunLength;
    for (const bool block : {true, false})
      for (std::size_t n = 0; n < kFormKindsPerRun; ++n) {
        Form_Plan plan;
        plan.block = block;
        plan.kind = j + n * runs_a_round;
        plan.round = run.round;
        plan.number = 100 + static_cast<int>(out.size());
        plan.before_item = (1 + 3 * out.size()) % std::max<std::size_t>(1, run.shapes.size());
        out.push_back(plan);
      }
    return out;
  }

  // ---- What the shop does between items -------------------------------------------------------------

  // The entry form open again after 戻る.
  static void Entry_Reopened() {
    if (!vb::Forms::IsLoaded("Input_F") || !Input_F_E->Visible) Start_F->CB_KakuInput.UserClick();
  }

  // 修正・削除 and one of the job's items loaded; false when none was.
  bool Earlier_Loaded() {
    Input_F_Entry& f = *Input_F_E;
    f.CB_ReDel.UserClick();
    if (!vb::Forms::IsLoaded("DataSelect_F") || !DataSelect_F->Visible) return false;
    const int16_t count = DataSelect_F->List_Data.ListCount();
    if (count == 0) {
      DataSelect_F->CB_Exit.UserClick();
      return false;
    }
    const auto line = static_cast<int16_t>(actions() % static_cast<uint32_t>(count));
    DataSelect_F->List_Data.ListIndex = line;
    loaded_id = DataSelect_F->List_IDs[static_cast<std::size_t>(line)];
    DataSelect_F->CB_Load.UserClick();
    if (vb::Forms::IsLoaded("DataSelect_F") && DataSelect_F->Visible) DataSelect_F->CB_Exit.UserClick();
    return f.CB_Out.Caption.get() == Cap_Syusei;
  }

  // The development window opened on the item the form holds, then 戻る.
  static std::string Development_Looked_At() {
    Input_F_Entry& f = *Input_F_E;
    if (!Reachable(f.CB_Tenkai)) return "";
    f.CB_Tenkai.UserClick();
    if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
    return "development window, ";
  }

  // The rows of the item `id` on `con` in the tables the program's copy of an item holds (header, ends,
  // sizes, top/bottom, openings, development settings), column by column, ids and dates aside.
  static std::map<std::string, std::string> Copy_Rows(db::Connection& con, double id) {
    std::map<std::string, std::string> out;
    for (const char* table : {"Data_角_単体設定", "Data_角_ｻｲｽﾞ", "Data_角_接続口", "Data_角_天平地平", "Data_角_開口",
                              "Data_角_展開設定"}) {
      db::Recordset rs;
      rs.Open(con, std::string("SELECT * FROM [") + table + "] WHERE 入力ＩＤ = ?", {id});
      for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row)
        for (int c = 0; c < rs.FieldCount(); ++c) {
          const std::string column = rs.FieldName(c);
          if (Identity(column)) continue;
          out[std::string(table) + "[" + std::to_string(row) + "]." + column] = rs[c].AsString("NULL");
        }
      rs.Close();
    }
    return out;
  }

  // 3D pressed. On an item loaded for correction the program copies the item into the 3D database: the
  // copy must store what the item stores in the job (every column both hold); a difference is kept for
  // the report.
  std::string Three_D_Pressed() {
    if (!Reachable(Input_F_E->CB_3D)) return "";
    const double before = Data3D_No;
    Input_F_E->CB_3D.UserClick();
    if (loaded_id > 0 && Input_F_E->CB_Out.Caption.get() == Cap_Syusei && Data3D_No != before) {
      const std::map<std::string, std::string> copy = Copy_Rows(Data3D_Con, Data3D_No);
      const std::map<std::string, std::string> stored = Copy_Rows(Data_Con, loaded_id);
      std::string lines;
      for (const auto& [name, value] : stored)
        if (const auto it = copy.find(name); it != copy.end() && it->second != value)
          lines += "\n    " + name + " " + it->second + " (stored " + value + ")";
      if (copy.empty()) lines += "\n    no rows copied";
      if (!lines.empty())
        copy_faults.push_back("the copy of item " + Input_F_E->TB_TanpinNbr1.Text.get() + " (" + Shape_Name +
                              ") before item " + std::to_string(next_draw) + ":" + lines);
    }
    return "3D, ";
  }

  static std::string Openings_Looked_At() {
    if (!Reachable(Input_F_E->CB_Kaikou)) return "";
    Input_F_E->CB_Kaikou.UserClick();
    if (vb::Forms::IsLoaded("Kaikou_F") && Kaikou_F->Visible) Kaikou_F->CB_Exit.UserClick();
    if (vb::Forms::IsLoaded("Kaikou2_F") && Kaikou2_F->Visible) Kaikou2_F->CB_Exit.UserClick();
    return "opening form, ";
  }

  // One of the looks at a completed item the form holds.
  std::string Looked_At() {
    switch (actions() % 3) {
      case 0: return Development_Looked_At();
      case 1: return Three_D_Pressed();
      default: return Openings_Looked_At();
    }
  }

  // Another shape chosen, its proposals taken, then in one box a size too small for most typed.
  std::string Size_Refused(const std::vector<std::string>& all) {
    Input_F_Entry& f = *Input_F_E;
    const std::string& other = all[actions() % all.size()];
    Chosen(other);
    if (Shape_Name != other || !f.Size[0].Visible) return "";
    Sizes_Typed({});
    std::vector<int16_t> boxes;
    for (int16_t i = 0; i <= 25; ++i)
      if (f.Size[i].Visible && f.LabelN[i].Caption.get().rfind("θ", 0) != 0) boxes.push_back(i);
    if (boxes.empty()) return "";
    const int16_t box = boxes[actions() % boxes.size()];
    f.Size[box].UserClick();
    f.Size[box].Text = "";
    f.Size[box].Type("1\r");
    return "size 1 typed into " + f.LabelN[box].Caption.get() + " of " + other + ", ";
  }

  // A palette button pressed (square or round), its proposals taken and the item completed, not
  // registered.
  std::string Other_Button_Pressed() {
    Input_F_Entry& f = *Input_F_E;
    std::vector<std::pair<std::string, vb::CommandButton*>> buttons = {
        {"丸 nipple", &f.CB_Maru_Nipple[0]}, {"丸 R", &f.CB_Maru_RKan[0]},       {"丸 elbow", &f.CB_Maru_Erubo[0]},
        {"丸 S", &f.CB_Maru_SKan[0]},        {"丸 T", &f.CB_Maru_TKan[0]},       {"丸 Y", &f.CB_Maru_YKan[0]},
        {"丸 RT", &f.CB_Maru_RTKan[0]},      {"丸 cross", &f.CB_Maru_CrossKan[0]}, {"straight", &f.CB_Tyoku},
        {"elbow", &f.CBb_Erubo},             {"hopper", &f.CB_Hopper},           {"S", &f.CBb_S},
        {"tee", &f.CB_TKan},                 {"box", &f.CBF_Box}};
    const auto& [name, button] = buttons[actions() % buttons.size()];
    const bool round = name.rfind("丸", 0) == 0;
    if (f.F_Maru.Visible.get() != round) f.CB_Select_Input.UserClick();
    button->UserClick();
    if (f.Size[0].Visible) {
      Sizes_Typed({});
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
    }
    return name + " pressed, ";
  }

  // What the shop does before the next item; the words for the report.
  std::string Between(const std::vector<std::string>& all) {
    std::string done;
    switch (actions() % 8) {
      case 0: break;  // the next item straight after
      case 1:
      case 2:
      case 3: {
        if (!Earlier_Loaded()) break;
        const std::string loaded = Input_F_E->TB_TanpinNbr1.Text.get();
        done += "item " + loaded + " loaded, ";
        // Its copy made, as 3D makes it in the 3D database, and held to what the item stores.
        if (const std::string copied = Three_D_Pressed(); !copied.empty()) done += "copied by " + copied;
        if (actions() % 2 == 0) done += Looked_At();
        Entry_Reopened();
        if (actions() % 2 == 0) {
          Input_F_E->CB_Out.UserClick();
          done += "registered again, ";
          corrected[loaded] += "loaded and registered again before item " + std::to_string(next_draw) + ", ";
        } else {
          Input_F_E->CB_Cancel.UserClick();
          done += "戻る, ";
        }
        Entry_Reopened();
        break;
      }
      case 4:
      case 5: done += Size_Refused(all); break;
      default: done += Other_Button_Pressed(); break;
    }
    return done;
  }

  Shop_Answers host;
  std::mt19937 actions;
  // What became of an item after it was registered, by its number 1.
  std::map<std::string, std::string> corrected;
  int next_draw = 0;
  std::string drawn;
  double loaded_id = 0;                 // the item last loaded for correction
  std::vector<std::string> copy_faults;  // where a copy of a loaded item stored other than the item
};

// The differences between an item entered in the run and alone, one line each.
std::vector<std::string> Differences(const Left& run, const Left& alone) {
  std::vector<std::string> out;
  if (run.drawn != alone.drawn) out.push_back("drawn in the run: " + run.drawn + "\n    drawn alone: " + alone.drawn);
  if (run.registered != alone.registered) {
    out.push_back(std::string("registered ") + (run.registered ? "in the run" : "alone") + " only");
    for (const std::string& said : run.said) out.push_back("said in the run: " + said);
    for (const std::string& said : alone.said) out.push_back("said alone: " + said);
  }
  if (run.rows.size() != alone.rows.size())
    out.push_back("pieces " + std::to_string(run.rows.size()) + " (alone " + std::to_string(alone.rows.size()) + ")");
  for (std::size_t p = 0; p < std::min(run.rows.size(), alone.rows.size()); ++p) {
    std::set<std::string> columns;
    for (const auto& [name, value] : run.rows[p]) columns.insert(name);
    for (const auto& [name, value] : alone.rows[p]) columns.insert(name);
    for (const std::string& name : columns) {
      const auto a = run.rows[p].find(name);
      const auto b = alone.rows[p].find(name);
      const std::string x = a == run.rows[p].end() ? "(none)" : a->second;
      const std::string y = b == alone.rows[p].end() ? "(none)" : b->second;
      if (x != y) out.push_back("piece " + std::to_string(p + 1) + " " + name + " " + x + " (alone " + y + ")");
    }
  }
  std::set<std::string> names;
  for (const auto& [name, bytes] : run.files) names.insert(name);
  for (const auto& [name, bytes] : alone.files) names.insert(name);
  for (const std::string& name : names) {
    const auto a = run.files.find(name);
    const auto b = alone.files.find(name);
    if (a == run.files.end() || b == alone.files.end())
      out.push_back("file " + name + (a == run.files.end() ? " handed over alone only" : " handed over in the run only"));
    else if (a->second != b->second)
      out.push_back("file " + name + " " + std::to_string(a->second.size()) + " bytes (alone " +
                    std::to_string(b->second.size()) + ")");
  }
  return out;
}

TEST_P(SequenceSweepTest, EachItemStoresAndHandsOverAsItDoesAlone) {
  const Run_Case& run = GetParam();
  std::vector<std::string> all;
  for (const Sweep_Case& c : Developed_Entry_Shapes()) all.push_back(c.shape);
  actions.seed(run.round * 40503u + static_cast<uint32_t>(run.first));
  std::vector<Plan> plans;
  std::vector<std::string> done;
  std::vector<bool> registered;
  std::vector<std::vector<std::string>> said;
  std::vector<std::string> drawns;
  std::vector<Left> in_run;
  const std::size_t shapes_a_round = all.size() + std::size(Hopper_Splits);
  const std::vector<Form_Plan> form_plans = Form_Plans(run, (shapes_a_round + kRunLength - 1) / kRunLength);
  std::vector<std::vector<double>> form_ids(form_plans.size());
  std::vector<std::string> form_whats(form_plans.size()), form_after(form_plans.size());
  std::vector<std::vector<std::string>> form_said(form_plans.size());
  std::vector<Left> form_in_run;
  {
    vb::ScopedDialogHost guard(host);
    Job_Opened();
    for (std::size_t k = 0; k < run.shapes.size(); ++k) {
      for (std::size_t m = 0; m < form_plans.size(); ++m) {
        if (form_plans[m].before_item != k) continue;
        form_after[m] = k == 0 ? std::string("a new start") : run.shapes[k - 1];
        try {
          form_ids[m] = Form_Entered(form_plans[m], form_whats[m]);
        } catch (const std::exception& e) {
          ADD_FAILURE() << form_plans[m].Seed_Name() << " after " << form_after[m] << ": ended by " << e.what();
        }
        form_said[m] = host.said;
        Entry_Reopened();
      }
      Plan plan{run.shapes[k], static_cast<int>(run.first + k), run.round, actions() % 6 == 0 ? 2 : 1};
      std::string before;
      bool stored = false;
      try {
        Entry_Reopened();
        next_draw = plan.draw;
        before = Between(all);
        Entry_Reopened();
        const bool look = actions() % 3 == 0;
        stored = Entered(plan, [&] {
          if (look) before += "then " + Looked_At();
        });
        Entry_Reopened();
      } catch (const std::exception& e) {
        ADD_FAILURE() << plan.shape << " after " << before << ": ended by " << e.what();
        Entry_Reopened();
      }
      plans.push_back(plan);
      done.push_back(before);
      registered.push_back(stored);
      said.push_back(host.said);
      drawns.push_back(drawn);
    }
    for (std::size_t k = 0; k < plans.size(); ++k) {
      in_run.push_back(Rows_Left(plans[k], registered[k]));
      in_run.back().said = said[k];
      in_run.back().drawn = drawns[k];
    }
    for (std::size_t m = 0; m < form_plans.size(); ++m) {
      form_in_run.push_back(Form_Rows_Left(form_plans[m], form_ids[m]));
      form_in_run.back().said = form_said[m];
      form_in_run.back().drawn = form_whats[m];
    }
    Input_F_E->CB_Cancel.UserClick();
    for (std::size_t k = 0; k < plans.size(); ++k) Handed_Over_Each(Piece_Ids(plans[k]), in_run[k].files);
    for (std::size_t m = 0; m < form_plans.size(); ++m) Form_Handed_Over(form_plans[m], form_ids[m], form_in_run[m]);
  }
  int differ = 0;
  for (std::size_t k = 0; k < plans.size(); ++k) {
    Left alone;
    try {
      alone = Alone(plans[k]);
    } catch (const std::exception& e) {
      ADD_FAILURE() << plans[k].shape << " alone: ended by " << e.what();
      continue;
    }
    const std::vector<std::string> lines = Differences(in_run[k], alone);
    if (lines.empty()) continue;
    ++differ;
    std::string text;
    // What was drawn, where the run drew as alone: the sizes and options that reduce the difference.
    if (in_run[k].drawn == alone.drawn) text += "\n    drawn: " + alone.drawn;
    for (const std::string& line : lines) text += "\n    " + line;
    ADD_FAILURE() << "round " << run.round << " item " << plans[k].draw << " " << plans[k].shape
                  << (plans[k].pieces > 1 ? " (consecutive pieces)" : "") << " after "
                  << (k == 0 ? std::string("a new start") : plans[k - 1].shape) << ", " << done[k]
                  << (corrected.count(plans[k].Letters()) != 0 ? "; later " + corrected[plans[k].Letters()] : "")
                  << text;
  }
  for (std::size_t m = 0; m < form_plans.size(); ++m) {
    if (form_whats[m].empty()) continue;  // no kind of that place on the form: nothing entered
    Left alone;
    try {
      alone = Form_Alone(form_plans[m]);
    } catch (const std::exception& e) {
      ADD_FAILURE() << form_plans[m].Seed_Name() << " alone: ended by " << e.what();
      continue;
    }
    const std::vector<std::string> lines = Differences(form_in_run[m], alone);
    if (lines.empty()) continue;
    ++differ;
    std::string text;
    if (form_in_run[m].drawn == alone.drawn) text += "\n    drawn: " + alone.drawn;
    for (const std::string& line : lines) text += "\n    " + line;
    ADD_FAILURE() << "round " << run.round << " " << form_plans[m].Seed_Name() << " after " << form_after[m] << text;
  }
  for (const std::string& fault : copy_faults) ADD_FAILURE() << "round " << run.round << ": " << fault;
  RecordProperty("differ", differ);
}

// A block's pieces take the block's angle steel for their flange angles, whatever a check run while a piece
// stands on the entry form finds in its steel boxes, which the form hides where the block put the joint in:
// the block of the first kind that the first round enters on a new installation, its lists drawn as the
// sweep draws them (a straight and an elbow piece, FG), is stored whole, and each piece's flange angles
// are of the steel its ends store.
class BlockSteelTest : public SequenceSweepTest {};

TEST_F(BlockSteelTest, ABlocksPiecesFlangeAnglesTakeTheBlocksSteel) {
  Form_Plan plan;
  plan.block = true;
  plan.kind = 0;
  plan.round = 1;
  plan.number = 100;
  const Left alone = Form_Alone(plan);
  ASSERT_TRUE(alone.registered) << alone.drawn << "\n" << ::testing::PrintToString(alone.said);
  ASSERT_EQ(alone.rows.size(), 1u);
  int pieces = 0, frames = 0;
  for (int k = 1; alone.rows[0].count("square " + std::to_string(k) + " Data_角_接続口[0].1鋼材材質ID") != 0; ++k) {
    const std::string piece = "square " + std::to_string(k) + " ";
    const std::string material = alone.rows[0].at(piece + "Data_角_接続口[0].1鋼材材質ID");
    ++pieces;
    EXPECT_NE(material, "0") << piece;
    for (int row = 0; alone.rows[0].count(piece + "Data_角_補強[" + std::to_string(row) + "].補強ID") != 0; ++row) {
      const std::string at = piece + "Data_角_補強[" + std::to_string(row) + "].";
      // The flange angles (kinds 1-4, FG to 相FG) take the ends' steel.
      const int kind = std::stoi(alone.rows[0].at(at + "補強ID"));
      if (kind < 1 || kind > 4) continue;
      ++frames;
      EXPECT_EQ(alone.rows[0].at(at + "鋼材材質ID"), material) << at;
    }
  }
  EXPECT_EQ(pieces, 2);
  EXPECT_GT(frames, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, SequenceSweepTest, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<Run_Case>& info) {
                           return "round" + std::to_string(info.param.round) + "_" + std::to_string(info.param.first);
                         });

}  // namespace
}  // namespace sequence_sweep_test
}  // namespace mrx6
