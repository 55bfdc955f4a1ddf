// Every table of the job database's format, as formats/job_schema.h lists them, damaged in turn on the
// job of three straight ducts: the table removed, each of its columns removed, each number column holding a
// text. On each damage MRX6 is started anew and its readers of the job database are worked as the shop
// works them: the start-up, 既存物件 → 選択, the entry form's item list with 選択, the job report and
// プラズマ転送 with every item. Whatever a reader refuses, no error reaches the top of the event (on the
// screen that is a box naming nothing), no box is nameless or speaks the database engine's English, and a
// table the start-up cannot do without is named when it is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/job_schema.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/transfer_form_fixture.h"
#include "mrx6/shell/dataapp_form.h"
#include "mrx6/shell/start_f.h"
#include "platform/db/connection.h"
#include "platform/db/quote_ident.h"
#include "platform/db/schema.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/headless_dialog_host.h"
#include "platform/forms/runtime.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

// Every box answered with its default button, as a user pressing Enter answers it, and kept.
class Boxes_Kept : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    shown.push_back(title + ": " + prompt);
    return vb::Default_Answer(buttons);
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> shown;
};

// What a box must not say: a file left unnamed, or the engine's and the layer's own English.
std::string Fault_Of(const std::string& box) {
  static constexpr const char* nameless[] = {": を読み書きできません", "\r を読み書きできません", ":  を読み書き"};
  for (const char* n : nameless)
    if (box.find(n) != std::string::npos) return "names no file";
  static constexpr const char* english[] = {"[SQL:", "no such table", "no such column", "has no row", "Type mismatch",
                                            "No field named", "No such table", "is not a number", "SQLITE"};
  for (const char* e : english)
    if (box.find(e) != std::string::npos) return std::string("speaks the engine's English (") + e + ")";
  return "";
}

bool Numeric(db::ColumnType type) {
  return type != db::ColumnType::Counter && db::Holds_Number(type);
}

class DamagedDbSweep : public testing::TransferFormTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    TransferFormTest::SetUp();
    DB_OpenClose("Close");
    DB3D_OpenClose("Close");
    good = home / "good.mdb";
    fs::copy_file(Data_File(), good);
  }
  static fs::path Data_File() { return fs::path(Default_Data_Folder()) / "Data.mdb"; }

  // The database of the job as it was, `damage` run on it, then MRX6 started anew on it and its readers
  // worked; each fault found, a line apiece.
  std::string Faults_After(const std::vector<std::string>& damage, const std::string& table_named) {
    vb::Forms::Reset();
    Reset_All_State();
    fs::remove(Data_File());
    fs::copy_file(good, Data_File());
    {
      db::Connection con;
      con.Open(Data_File());
      for (const std::string& sql : damage) con.Execute(sql);
    }
    Install_MRX6();
    Boxes_Kept boxes;
    vb::ScopedDialogHost kept(boxes);
    std::string faults;
    const auto step = [&](const char* name, const std::function<void()>& work) {
      try {
        work();
      } catch (const helmcam::Error& e) {
        faults += std::string(name) + ": escapes: " + e.what() + "\n";
      }
    };
    bool started = false;
    step("start", [&] { started = Start_F->Form_Initialize(); });
    if (started) {
      step("既存物件", [&] {
        Start_F->CB_LoadBukken.UserClick();
        if (vb::Forms::IsLoaded("DataApp_F") && DataApp_F->List_Data.ListCount() > 0) {
          DataApp_F->List_Data.UserSelect(int16_t{0});
          DataApp_F->CB_Load.UserClick();
        }
        if (vb::Forms::IsLoaded("DataApp_F")) vb::Unload(*DataApp_F);
      });
      if (Bukken_ID > 0) {
        step("単品選択", [&] {
          Start_F->CB_KakuInput.UserClick();
          if (!vb::Forms::IsLoaded("Input_F")) return;
          Input_F_E->CB_ReDel.UserClick();
          if (vb::Forms::IsLoaded("DataSelect_F") && DataSelect_F->Visible) DataSelect_F->CB_Load.UserClick();
          if (vb::Forms::IsLoaded("DataSelect_F")) vb::Unload(*DataSelect_F);
          if (vb::Forms::IsLoaded("Input_F")) Input_F_E->CB_Cancel.UserClick();
        });
        step("帳票", [&] {
          Start_F->Command1.UserClick();
          if (!Print_F.IsLoaded()) return;
          for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = i == 0 ? vb::vbChecked : vb::vbUnchecked;
          Print_F->CB_Make.UserClick();
          if (Print_F.IsLoaded()) vb::Unload(*Print_F);
        });
        step("プラズマ転送", [&] {
          Start_F->CB_Purazuma.UserClick();
          if (!vb::Forms::IsLoaded("SelectNest_F") || !SelectNest_F->Visible) return;
          SelectNest_F->CB_CKOnOFF[0].UserClick();
          SelectNest_F->CB_Send.UserClick();
        });
      }
    }
    for (const std::string& box : boxes.shown)
      if (const std::string fault = Fault_Of(box); !fault.empty()) faults += "a box " + fault + ": " + box + "\n";
    if (!table_named.empty()) {
      const bool named = std::any_of(boxes.shown.begin(), boxes.shown.end(),
                                     [&](const std::string& box) { return box.find(table_named) != std::string::npos; });
      if (!named) faults += "no box names the table " + table_named + "\n";
    }
    vb::Forms::Reset();
    DB_OpenClose("Close");
    DB3D_OpenClose("Close");
    return faults;
  }

  fs::path good;
};

TEST_P(DamagedDbSweep, EveryReaderRefusesByNameAndNothingEscapes) {
  const db::TableDef* def = nullptr;
  for (const db::TableDef& t : formats::Job_Db_Tables(formats::Job_Db_Version))
    if (t.name == GetParam()) def = &t;
  ASSERT_NE(def, nullptr);
  const std::string table = db::QuoteIdent(def->name);
  // The opening makes these again where a file lacks them (the round, block and report tables, the
  // take-off's).
  const bool completed = def->name.starts_with("拾い転送") || def->name == "Data_拾いＩＤ" ||
                         std::find(std::begin(formats::Job_Db_Completed_Tables), std::end(formats::Job_Db_Completed_Tables),
                                   def->name) != std::end(formats::Job_Db_Completed_Tables);
  {
    SCOPED_TRACE("the table removed");
    // A table the opening does not make again is one the start-up cannot do without: it says which.
    EXPECT_EQ(Faults_After({"DROP TABLE " + table}, completed ? "" : def->name), "");
  }
  for (const db::ColumnDef& c : def->columns) {
    // The row's key stays, and a table keeps one column at least.
    if (c.type == db::ColumnType::Counter || c.primary_key || def->columns.size() < 2) continue;
    SCOPED_TRACE("the column " + c.name);
    const std::string column = db::QuoteIdent(c.name);
    // An index on the column goes with it, as it must before the engine drops the column, and so do the
    // take-off's stored queries, which the opening makes again where a file lacks them.
    std::vector<std::string> removal;
    {
      db::Connection con;
      con.Open(good);
      db::Recordset views;
      views.Open(con, "SELECT name FROM sqlite_master WHERE type = 'view'");
      for (; !views.Eof(); views.MoveNext()) removal.push_back("DROP VIEW " + db::QuoteIdent(views[0].AsString("")));
      views.Close();
      db::Recordset rs;
      rs.Open(con, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL",
              {def->name});
      for (; !rs.Eof(); rs.MoveNext())
        if (rs[1].AsString("").find(c.name) != std::string::npos) removal.push_back("DROP INDEX " + db::QuoteIdent(rs[0].AsString("")));
      rs.Close();
    }
    removal.push_back("ALTER TABLE " + table + " DROP COLUMN " + column);
    EXPECT_EQ(Faults_After(removal, ""), "") << "removed";
    if (Numeric(c.type)) EXPECT_EQ(Faults_After({"UPDATE " + table + " SET " + column + " = 'x'"}, ""), "") << "text";
  }
}

std::vector<std::string> Table_Names() {
  std::vector<std::string> names;
  for (const db::TableDef& t : formats::Job_Db_Tables(formats::Job_Db_Version)) names.push_back(t.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(JobTables, DamagedDbSweep, ::testing::ValuesIn(Table_Names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "table" + std::to_string(info.index); });

}  // namespace
}  // namespace mrx6
