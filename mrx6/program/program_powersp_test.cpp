// A POWER-SP link database read through the program as it starts: CADLink on the menu, the setting 選択,
// POWER_SP and the file. No Access file can be made here, so mdb-export is a stand-in on PATH that prints
// an export recorded by hand after the table's layout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/cadlink/powersp_read.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/start_f.h"
#include "platform/db/recordset.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

class PowerSPProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    tools_ = vb::HomeFolder() / "tools";
    std::filesystem::create_directories(tools_);
    ::setenv("PATH", (tools_.string() + ":" + path_).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", path_.c_str(), 1);
    ProgramTest::TearDown();
  }
  // The stand-in prints `export` for the table LINKBUZAI of the file it is given, and fails otherwise.
  void Stand_In(const std::string& export_text) {
    const std::filesystem::path script = tools_ / "mdb-export";
    vb::WriteFileBytes(tools_ / "export.csv", export_text);
    vb::WriteFileBytes(script, "#!/bin/sh\n[ \"$2\" = LINKBUZAI ] && [ -f \"$1\" ] || exit 1\nexec cat \"" +
                                   (tools_ / "export.csv").string() + "\"\n");
    ::chmod(script.c_str(), 0755);
  }
  static std::string Header() {
    std::string h;
    for (const db::ColumnDef& c : LinkBuzai_Def(false).columns) h += (h.empty() ? "" : ",") + c.name;
    return h + "\n";
  }
  // A record of 175 cells with the given cells set, the rest empty.
  static std::string Record(std::initializer_list<std::pair<int, const char*>> cells, int count = 175) {
    std::vector<std::string> f(static_cast<size_t>(count));
    for (const auto& [at, text] : cells) f[static_cast<size_t>(at)] = text;
    std::string line;
    for (size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
    return line + "\n";
  }
  void Run(const std::string& message = "") {
    const std::filesystem::path file = vb::HomeFolder() / "LINK.mdb";
    vb::WriteFileBytes(file, "Standard Jet DB");
    CADLink_Settings.CAD設定5 = 1;
    Start_F->CB_CADLink.UserClick();
    dialogs.AnswerOpenFile(file.string());
    if (!message.empty()) dialogs.Answer(vb::vbOK, message, "CADLinkエラー");
    CADLink_SOFT_F->CB_Power_SP.UserClick();
  }
  static std::vector<std::vector<db::Value>> Rows() {
    db::Connection con;
    con.Open(BuzaiDB_Path());
    db::Recordset rs;
    rs.Open(con, "SELECT ID, Buzai_Code, Keitou_Name, WA, La, Num FROM LINKBUZAI ORDER BY ID");
    std::vector<std::vector<db::Value>> rows;
    for (; !rs.Eof(); rs.MoveNext()) rows.push_back({rs[0].Get(), rs[1].Get(), rs[2].Get(), rs[3].Get(), rs[4].Get(), rs[5].Get()});
    return rows;
  }

  std::string path_;
  std::filesystem::path tools_;
};

// Positions: 0 ID, 1 Buzai_Code, 2 Keitou_Name, 23 WA, 106 La.
TEST_F(PowerSPProgramTest, TheExportIsCopiedByPositionWithTextThatIsNoNumberLeftEmpty) {
  Stand_In(Header() + Record({{0, "7"}, {1, "30001"}, {2, "\"SA,1\""}, {23, "400"}, {106, "1000"}}) +
           Record({{0, "8"}, {1, "30001"}, {2, "\"EA\""}, {23, "abc"}}) +  // text in a number column
           Record({{0, "9"}, {1, "10010101"}}, 30));                        // a ragged, short record
  Run();
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][0].AsDouble(), 7);
  EXPECT_EQ(rows[0][2].AsString(), "SA,1");
  EXPECT_EQ(rows[0][3].AsDouble(), 400);
  EXPECT_EQ(rows[0][4].AsDouble(), 1000);
  EXPECT_EQ(rows[0][5].AsDouble(), 1);
  EXPECT_TRUE(rows[1][3].IsNull());
  EXPECT_EQ(rows[1][2].AsString(), "EA");
  EXPECT_EQ(rows[2][1].AsDouble(), 10010101);
  EXPECT_EQ(rows[2][5].AsDouble(), 1);
  EXPECT_EQ(CADLink_Soft, "POWERSP");
  EXPECT_FALSE(CADLink_SOFT_F.IsLoaded());
}

TEST_F(PowerSPProgramTest, AnotherLayoutOrAFailedExportLeavesTheTable) {
  Stand_In(Header() + Record({{0, "7"}, {1, "30001"}}));
  Run();
  ASSERT_EQ(Rows().size(), 1u);
  Stand_In("ID,Buzai_Code,Name\n1,2,x\n");
  Run("POWER-SPリンクファイルの形式が違います。");
  EXPECT_EQ(Rows().size(), 1u);
  // An export that fails (the machine's own mdb-export, or none on a file it cannot read): no such file.
  std::filesystem::remove(tools_ / "mdb-export");
  Run("CADLinkファイルがありません。");
  EXPECT_EQ(Rows().size(), 1u);
}

// Without mdbtools an Access file cannot be read at all: the message names the program to install, in the
// user's language, and the rows of the last import stay.
TEST_F(PowerSPProgramTest, NoExportProgramIsNamed) {
  Stand_In(Header() + Record({{0, "7"}, {1, "30001"}}));
  Run();
  ASSERT_EQ(Rows().size(), 1u);
  std::filesystem::remove(tools_ / "mdb-export");
  ::setenv("PATH", tools_.string().c_str(), 1);  // nothing else on the path
  Run(PowerSP_No_Export_Program);
  EXPECT_EQ(Rows().size(), 1u);
  UI_Language = "英語";
  Run(PowerSP_No_Export_Program_English);
  EXPECT_EQ(Rows().size(), 1u);
}

}  // namespace
}  // namespace mrx6
