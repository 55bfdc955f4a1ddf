// Ruza started on MRX6's sample hand-over (nest/exchange/testdata/handover_sample) whose job database
// has been damaged: each table of the job database's layout removed in turn, then each column of every
// table whose loss the start-up notices removed, and filled with a text. Whatever the damage, the start
// returns to the window with no error escaping it, and it either reads the hand-over as from the whole
// database or says in its log which table (and column) of Data.mdb is at fault. The cases come from the
// layout itself (formats/job_schema.h), so a table or column the hand-over reader comes to read is swept
// with no list kept here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "formats/job_schema.h"
#include "nest/exchange/handover_reader.h"
#include "nest/model/parts_model.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/db/connection.h"
#include "platform/db/damaged_database.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"
#include "platform/forms/form.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

fs::path Sample() {
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  return fs::path(source != nullptr ? source : ".") / "nest" / "exchange" / "testdata" / "handover_sample";
}

// The shop's user at a first start: the settings dialogs are not opened, every other box is taken.
class Answer_Go_On : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string&) override {
    const bool settings = prompt.find("設定しますか") != std::string::npos;
    switch (buttons & 7) {
      case vb::vbYesNo:
      case vb::vbYesNoCancel: return settings ? vb::vbNo : vb::vbYes;
      case vb::vbOKCancel: return settings ? vb::vbCancel : vb::vbOK;
      default: return vb::vbOK;
    }
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
};

// What a start made of the hand-over: every plate's values taken from the job database, the pieces
// read, and the log's error and warning lines.
struct Start {
  std::string escaped;  // the text of an error that left the start-up, "" when none did
  std::vector<std::string> plates;
  int32_t pieces = 0;
  std::vector<std::string> faults;

  bool Names(const std::string& table, const std::string& column = {}) const {
    for (const std::string& line : faults) {
      if (line.find("Data.mdb") != std::string::npos && line.find(table) != std::string::npos &&
          (column.empty() || line.find(column) != std::string::npos))
        return true;
    }
    return false;
  }
};

class DamagedJobDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = vb::testing::FreshTestFolder() / "home";
    const fs::path folder = home / "NESTData" / "1";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(Sample() / "handover"))
      fs::copy_file(entry.path(), folder / entry.path().filename());
    job = home / "Data" / "Main" / "Data.mdb";
    fs::create_directories(job.parent_path());
    std::string address = job.parent_path().string();
    address.resize(200, ' ');
    vb::WriteFileBytes(folder / "DBAddress.dat", address);
    vb::WriteFileBytes(home / "NestPath.dat", folder.string() + "\r\n");
    setenv("HELMCAM_HOME", home.c_str(), 1);
    setenv("HELMCAM_HEADLESS", "1", 1);
  }
  void TearDown() override {
    unsetenv("HELMCAM_HEADLESS");
    Reset_All_State();
  }

  // Ruza started as its user starts it, on the sample's Data.mdb with `damage` done to it first.
  template <class Damage>
  Start Run(Damage&& damage) {
    Reset_All_State();
    Install_Ruza();
    fs::copy_file(Sample() / "job" / "Data.mdb", job, fs::copy_options::overwrite_existing);
    {
      db::Connection con;
      con.Open(job);
      damage(con);
    }
    Start s;
    try {
      TfrmNestMain& main = *frmNestMain;
      main.Show();
      main.StartupIdle();
    } catch (const std::exception& e) {
      s.escaped = e.what();
    }
    if (DuctData != nullptr && DuctData->Headers != nullptr) {
      for (int32_t i = 1; i <= DuctData->HeaderCount && i <= DuctData->Headers->Capacity; ++i) {
        const T_DuctPartsHeaderDataClass* h = DuctData->Headers->Slots[static_cast<std::size_t>(i)];
        if (h == nullptr) continue;
        s.plates.push_back(std::to_string(h->DuctID) + " " + std::to_string(h->JobID) + " " + std::to_string(h->Haze) +
                           " " + std::to_string(h->DuctPartsNumber) + " " + std::to_string(h->DivisionCount) + " " +
                           std::to_string(h->ItemArea) + " " + std::to_string(h->ItemPlasmaArea) + " " +
                           std::to_string(h->PieceCount) + " " + h->伝票NO.Text() + " " + h->物件NO.Text() + " " +
                           h->客先名.Text() + " " + h->発注者.Text());
      }
      s.pieces = DuctData->PiecesRead;
    }
    for (const LogItem& item : MessageLog) {
      if (item.ImageIndex == kLogImageError || item.ImageIndex == kLogImageWarning) s.faults.push_back(item.Caption);
    }
    try {
      if (frmNestMain.IsLoaded()) vb::Unload(*frmNestMain);
    } catch (const std::exception& e) {
      if (s.escaped.empty()) s.escaped = std::string("at the close: ") + e.what();
    }
    return s;
  }

  fs::path home, job;
  Answer_Go_On user;
  vb::ScopedDialogHost answering{user};
};

// One table of the layout: removed, and when its loss is noticed, each of its columns removed and each
// of its number columns holding a text.
class DamagedJobTableTest : public DamagedJobDatabaseTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(DamagedJobTableTest, LostOrHoldingTextItIsReadAsBeforeOrNamed) {
  const db::TableDef& table = formats::Job_Db_Tables(formats::Job_Db_Version).at(GetParam());
  SCOPED_TRACE(table.name);
  const Start whole = Run([](db::Connection&) {});
  ASSERT_EQ(whole.escaped, "");
  // The sample's six plates and their pieces, read whole and with no fault.
  ASSERT_EQ(whole.plates.size(), 6u);
  ASSERT_GT(whole.pieces, 0);
  for (const std::string& line : whole.faults) {
    EXPECT_EQ(line.find("Data.mdb"), std::string::npos) << line;
    EXPECT_EQ(line.find("システムエラー"), std::string::npos) << line;
  }

  // A start that reads the hand-over otherwise than from the whole database names what it lacked.
  auto check = [&whole](const Start& s, const std::string& table_name, const std::string& column) {
    EXPECT_EQ(s.escaped, "");
    const bool otherwise = s.plates != whole.plates || s.pieces != whole.pieces;
    if (otherwise) EXPECT_TRUE(s.Names(table_name, column)) << "the start read the hand-over otherwise, and its log does not name it";
    return otherwise || s.Names(table_name);
  };

  bool present = true;
  const Start removed = Run([&](db::Connection& con) {
    present = db::TableExists(con, table.name);
    if (present) db::damage::Drop_Table(con, table.name);
  });
  if (!present || !check(removed, table.name, "")) return;
  for (const db::ColumnDef& column : table.columns) {
    {
      SCOPED_TRACE(column.name + " removed");
      check(Run([&](db::Connection& con) { db::damage::Drop_Column(con, table.name, column.name); }), table.name,
            column.name);
    }
    if (!Holds_Number(column.type)) continue;
    SCOPED_TRACE(column.name + " holding text");
    check(Run([&](db::Connection& con) { db::damage::Put_Text(con, table.name, column.name, "x"); }), table.name,
          column.name);
  }
}

std::vector<std::size_t> Table_Indexes() {
  std::vector<std::size_t> out(formats::Job_Db_Tables(formats::Job_Db_Version).size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = i;
  return out;
}
INSTANTIATE_TEST_SUITE_P(Layout, DamagedJobTableTest, ::testing::ValuesIn(Table_Indexes()));

// The tables the start notices the loss of: the four item tables and the job header with its two
// names. Fewer would mean the sweep above no longer reaches the reader.
TEST_F(DamagedJobDatabaseTest, TheItemAndJobTablesAreMissed) {
  for (const char* table : {"Data_角_単体設定", "Data_角_ｻｲｽﾞ", "Data_角_天平地平", "Data_角_㎡数", "Data_ﾒｲﾝ_設定",
                            "Spec_発注者名称", "Spec_客先名"}) {
    SCOPED_TRACE(table);
    const Start s = Run([&](db::Connection& con) { db::damage::Drop_Table(con, table); });
    EXPECT_EQ(s.escaped, "");
    EXPECT_TRUE(s.Names(table, "")) << "no line names the table";
    EXPECT_TRUE(s.plates.empty());
  }
}

// A run that ends without its close (a later start's End) destroys the main window with the hand-over
// still held: the hand-over goes first, while the data sets it read through are there, so nothing it
// closes is gone before it.
TEST_F(DamagedJobDatabaseTest, TheHandOverGoesBeforeTheDataSetsItReadThrough) {
  Reset_All_State();
  Install_Ruza();
  fs::copy_file(Sample() / "job" / "Data.mdb", job, fs::copy_options::overwrite_existing);
  TfrmNestMain& main = *frmNestMain;
  main.Show();
  main.StartupIdle();
  ASSERT_NE(DuctData, nullptr);
  ASSERT_NE(DuctData->TantaiTable, nullptr);
  main.FormDestroy();
  EXPECT_EQ(DuctData, nullptr);
}

}  // namespace
}  // namespace nest
