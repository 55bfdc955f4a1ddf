// Ruza started as its user starts it on a new home folder, then again on what a shop's hands, editors and
// killed runs leave of its own files: the settings texts an editor saved with a line in another encoding,
// Ruza.mdb damaged (a text for a counter, 0 bytes, another file under its name, each table and column of
// its template lost or holding a text), and the language file of runs that never closed. Every box shown
// is recorded; none may speak the database engine's English or hold its SQL, and Ruza stays open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_database.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/db/connection.h"
#include "platform/db/damaged_database.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/headless_dialog_host.h"
#include "platform/files/ini_file.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"
#include "platform/forms/form.h"
#include "platform/text/cp932.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// Every box answered as Enter answers it (the settings question of a first start with Cancel), and kept.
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

// 3 January 2027, 01:02:03: the log's clock, which names the copies of files Ruza could not read whole.
std::tm Fixed_Clock() {
  std::tm t{};
  t.tm_year = 127;
  t.tm_mon = 0;
  t.tm_mday = 3;
  t.tm_hour = 1;
  t.tm_min = 2;
  t.tm_sec = 3;
  return t;
}

// What a start showed and left.
struct Start {
  std::string escaped;  // the text of an error that left the start or the close, "" when none did
  bool running = false;  // the main window stood after the idle step
  std::vector<std::string> boxes;
  std::vector<std::string> log;  // oldest first
  bool Logged(const std::string& line) const {
    for (const std::string& l : log)
      if (l == line) return true;
    return false;
  }
};

class RuzaStartFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = vb::testing::FreshTestFolder() / "home";
    fs::create_directories(home);
    setenv("HELMCAM_HOME", home.c_str(), 1);
    setenv("HELMCAM_LANG", "ja", 1);
  }
  void TearDown() override {
    vb::Forms::Reset();
    Reset_All_State();
    unsetenv("HELMCAM_LANG");
  }
  fs::path Ruza(const char* name) const { return home / "Ruza" / name; }

  // Ruza's start: the main window made and shown, its idle step; `close` the normal close after it, else
  // the run is left as a kill leaves it (nothing of the close done).
  Start Run(bool close = true, const std::function<void()>& before_idle = {}) {
    vb::Forms::Reset();
    Reset_All_State();
    Install_Ruza();
    LogClock = Fixed_Clock;
    Boxes_Kept boxes;
    vb::ScopedDialogHost kept(boxes);
    Start s;
    try {
      TfrmNestMain& main = *frmNestMain;
      main.Show();
      if (before_idle) before_idle();
      main.StartupIdle();
      s.running = frmNestMain.IsLoaded() && !main.Destroyed();
    } catch (const std::exception& e) {
      s.escaped = e.what();
    }
    for (auto it = MessageLog.rbegin(); it != MessageLog.rend(); ++it) s.log.push_back(it->Caption);
    if (close) {
      try {
        if (frmNestMain.IsLoaded()) vb::Unload(*frmNestMain);
      } catch (const std::exception& e) {
        if (s.escaped.empty()) s.escaped = std::string("at the close: ") + e.what();
      }
    }
    s.boxes = boxes.shown;
    vb::Forms::Reset();
    Reset_All_State();
    return s;
  }

  fs::path home;
};

// ---- the settings texts ----

std::size_t Lines_In(const std::string& bytes) {
  std::size_t n = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++n;
  return n;
}

// Each settings text Ruza reads at its start, written by a first run, then edited by a shop: a value
// changed in Shift_JIS, a comment added by an editor that saves UTF-8, and a line of bytes that are
// neither. The start reads the change and the comment, tells the one line it cannot read (the file, the
// line's number, where the file as it was is kept) and goes on; the close writes back what it read, the
// comment too, and the next start reads it all without a word.
TEST_F(RuzaStartFilesTest, ASettingsLineNeitherShiftJisNorUtf8IsToldByFileAndLineAndTheRestIsRead) {
  struct Case {
    const char* file;
    const char* language;
    const char* old_text;  // a value of the first run's file, in Shift_JIS
    const char* new_text;  // the shop's change of it
  };
  const Case cases[] = {
      {"Ruza.ini", "ja", "[frmNestMain]\r\nLeft=133\r\n", "[frmNestMain]\r\nLeft=200\r\n"},
      {"Ruza.lng", "ja", "078=注意\r\n", "078=ご注意\r\n"},
      {"Ruza_en.lng", "en", "078=Caution\r\n", "078=Take care\r\n"},
      {"PrinterName.txt", "ja", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fs::remove_all(home);
    fs::create_directories(home);
    setenv("HELMCAM_LANG", c.language, 1);
    const bool english = std::string(c.language) == "en";
    ASSERT_EQ(Run().escaped, "");
    const fs::path file = Ruza(c.file);
    std::string bytes = vb::ReadFileBytes(file);
    if (*c.old_text) {
      const std::string old_bytes = vb::ToCP932(c.old_text);
      const std::size_t at = bytes.find(old_bytes);
      ASSERT_NE(at, std::string::npos) << c.old_text;
      bytes.replace(at, old_bytes.size(), vb::ToCP932(c.new_text));
    }
    // The comment in UTF-8 (not Shift_JIS: 編 is E7 B7 A8 there, 95 D2 in Shift_JIS), then the bad line.
    const std::size_t bad_line = Lines_In(bytes) + 2;
    bytes += ";編集メモ\r\n\x80\xFF\x80=1\r\n";
    vb::WriteFileBytes(file, bytes);
    const std::string edited = bytes;

    const Start s = Run(true, [&] {
      // What the start read of the shop's change.
      if (std::string(c.file) == "Ruza.ini") EXPECT_DOUBLE_EQ(frmNestMain->Left.get(), 200 * 15);
    });
    EXPECT_EQ(s.escaped, "");
    EXPECT_TRUE(s.running);
    const std::string copy = (home / "Ruza" / (fs::path(c.file).stem().string() + "_270103_010203" +
                                               fs::path(c.file).extension().string())).string();
    const std::string caution = english ? "Caution" : "注意";
    const std::string told =
        english ? caution + ": Line " + std::to_string(bad_line) + " of " + file.string() +
                      " is neither Shift_JIS (CP932) nor UTF-8 and cannot be read: the other lines are read.\n"
                      "The file as it was is kept as " + copy + "."
                : caution + ": " + file.string() + " の " + std::to_string(bad_line) +
                      " 行目は Shift_JIS (CP932) でも UTF-8 でもないため読み込めません。ほかの行は読み込みます。\n元のファイルは " +
                      copy + " に残します。";
    // The settings question of the first start, answered with Cancel, comes after the files are read.
    ASSERT_FALSE(s.boxes.empty());
    EXPECT_EQ(s.boxes.front(), told);
    EXPECT_EQ(vb::ReadFileBytes(copy), edited);
    // The close wrote the file again, the comment kept (in Shift_JIS, as the file is), the bad line gone.
    // (The printer list is made again from the system's printers where they are others.)
    if (std::string(c.file) == "PrinterName.txt") continue;
    const std::string written = vb::ReadFileBytes(file);
    EXPECT_NE(written.find(vb::ToCP932(";編集メモ")), std::string::npos);
    EXPECT_EQ(written.find("\x80\xFF"), std::string::npos);
    if (*c.new_text) EXPECT_NE(written.find(vb::ToCP932(c.new_text)), std::string::npos);
    const Start again = Run();
    EXPECT_EQ(again.escaped, "");
    for (const std::string& box : again.boxes) EXPECT_EQ(box.find(c.file), std::string::npos) << box;
  }
}

// A layout file saved as UTF-16 is no text Ruza reads: told as such, the default layout taken. A comment
// holding a character Shift_JIS has no form for survives the close, the file then written in UTF-8.
TEST_F(RuzaStartFilesTest, AUtf16LayoutIsToldAndACharacterShiftJisLacksIsKept) {
  ASSERT_EQ(Run().escaped, "");
  const fs::path file = Ruza("Ruza.ini");
  const std::string first = vb::ReadFileBytes(file);
  vb::WriteFileBytes(file, std::string("\xFF\xFE[\0f\0r\0m\0]\0\r\0\n\0", 18));
  const Start s = Run();
  EXPECT_EQ(s.escaped, "");
  ASSERT_FALSE(s.boxes.empty());
  EXPECT_EQ(s.boxes.front(), "注意: " + file.string() + " は UTF-16 で書かれているため読み込めません。このファイルなしで続けます。\n元のファイルは " +
                                 Ruza("Ruza_270103_010203.ini").string() + " に残します。");
  EXPECT_EQ(vb::ReadFileBytes(file), first);  // the default layout, as a first start writes it

  vb::WriteFileBytes(file, first + "; café\r\n");  // UTF-8 as a whole: é has no Shift_JIS form
  EXPECT_EQ(Run().boxes.size(), 0u);
  EXPECT_NE(vb::ReadFileBytes(file).find("; café\r\n"), std::string::npos);
  EXPECT_EQ(Run().boxes.size(), 0u);
}

// ---- Ruza.mdb ----

// The rows a run of three ducts leaves: D_Ductcam up to DuctIndex 41, the parts up to 41 and NC sheet 7.
void Add_Run_Rows(const fs::path& file) {
  db::Connection con;
  con.Open(file);
  con.Execute("INSERT INTO D_Ductcam (DuctIndex, NestIndex, DXFIndex) VALUES (39, 5, 2), (40, 5, 2), (41, 6, 3)");
  con.Execute("INSERT INTO D_DuctcamParts (DuctIndex, NestIndex, DXFIndex) VALUES (41, 6, 3)");
  con.Execute("INSERT INTO D_NCData (NCDataName, NestIndex) VALUES ('N0007', 7)");
  con.Execute("UPDATE M_Condition SET DuctIndex = 41, DXFIndex = 3, NestIndex = 7");
}

int32_t Counter(const fs::path& file, const char* column) {
  db::Connection con;
  con.Open(file);
  return con.Scalar(std::string("SELECT ") + column + " FROM M_Condition").AsInt32();
}

// A counter of M_Condition holding a text, or its column lost: one box names the file, the table, the
// column and the text in the user's language, Ruza stays open, the counting goes on past the largest
// number its rows hold, and the close writes that number back (in a column made again where it was lost).
TEST_F(RuzaStartFilesTest, ACounterThatDoesNotReadIsNamedAndTheCountingGoesOnPastTheRows) {
  struct Case {
    const char* language;
    bool drop;  // the column lost, else a text in it
    const char* told;  // after the file's name and a line break
  };
  const Case cases[] = {
      {"ja", false, "表 M_Condition の列 DuctIndex に番号でない値「x」があります。記録にある最大の番号 41 の次から数えます。"},
      {"en", false, "The column DuctIndex of the table M_Condition holds \"x\", which is no counter. Counting goes on after "
                    "the largest number stored, 41."},
      {"ja", true, "表 M_Condition に列 DuctIndex がありません。記録にある最大の番号 41 の次から数えます。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + (c.drop ? " lost" : " text"));
    setenv("HELMCAM_LANG", c.language, 1);
    fs::remove_all(home);
    fs::create_directories(home);
    ASSERT_EQ(Run().escaped, "");
    const fs::path file = Ruza("Ruza.mdb");
    Add_Run_Rows(file);
    {
      db::Connection con;
      con.Open(file);
      if (c.drop) db::damage::Drop_Column(con, "M_Condition", "DuctIndex");
      else con.Execute("UPDATE M_Condition SET DuctIndex = 'x'");
    }
    const Start s = Run();
    EXPECT_EQ(s.escaped, "");
    EXPECT_TRUE(s.running);
    EXPECT_EQ(s.boxes, std::vector<std::string>{(std::string(c.language) == "en" ? "Caution: " : "注意: ") + file.string() +
                                                "\n" + c.told});
    EXPECT_EQ(Counter(file, "DuctIndex"), 41);
    EXPECT_EQ(Counter(file, "DXFIndex"), 3);
    EXPECT_EQ(Counter(file, "NestIndex"), 7);
  }
}

// A Ruza.mdb of 0 bytes, or another file under its name, is set aside and made anew, as one without
// M_Condition is; it has no NC sheets to carry over, which one box says in the user's language, naming the
// file and where the old one is kept; the engine's words and the statement go to the log alone.
TEST_F(RuzaStartFilesTest, AnEmptyOrForeignRuzaMdbIsSetAsideNamedAndMadeAnew) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* cause;
  };
  const Case cases[] = {
      {"0 bytes", "", "表 D_NCData がありません。"},
      {"another file", "PK\x03\x04 this is an archive, not a database, and long enough to look at",
       "データベースではありません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(home);
    fs::create_directories(home);
    ASSERT_EQ(Run().escaped, "");
    const fs::path file = Ruza("Ruza.mdb");
    vb::WriteFileBytes(file, c.bytes);
    const Start s = Run();
    EXPECT_EQ(s.escaped, "");
    EXPECT_TRUE(s.running);
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(home / "Ruza"))
      if (e.path().filename().string().starts_with("Ruza_") && e.path().extension() == ".mdb") kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(vb::ReadFileBytes(kept[0]), c.bytes);
    EXPECT_EQ(s.boxes, std::vector<std::string>{"注意: " + file.string() + " は Ruza のデータベースとして読み込めません。" + c.cause +
                                                "\n新しく作りました。元のファイルは " + kept[0].string() + " に残します。"});
    db::Connection con;
    con.Open(file);
    EXPECT_TRUE(db::TableExists(con, "M_Condition"));
    EXPECT_TRUE(db::ColumnExists(con, "D_NCData", "切断長"));
  }
}

// What a box must not say: the engine's or the data layer's English, a statement.
std::string Fault_Of(const std::string& box) {
  static constexpr const char* english[] = {"[SQL:", "SQL", "no such table", "no such column", "Type mismatch",
                                            "No field named", "is not a number", "cannot be opened", "Statement"};
  for (const char* e : english)
    if (box.find(e) != std::string::npos) return std::string("speaks the engine's English (") + e + ")";
  return "";
}

// Every table of Ruza.mdb's template, on a file that holds a run's rows in each: the table removed, each
// of its columns removed, each number column holding a text. Ruza starts and closes with nothing escaping,
// stays open, and a box it shows names the file and speaks the user's language.
class RuzaDatabaseSweep : public RuzaStartFilesTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(RuzaDatabaseSweep, EachTableAndColumnLostOrHoldingTextIsToldOrMended) {
  const db::TableDef& table = RuzaDatabaseTables().at(GetParam());
  SCOPED_TRACE(table.name);
  ASSERT_EQ(Run().escaped, "");
  const fs::path file = Ruza("Ruza.mdb");
  Add_Run_Rows(file);
  {
    // One row in every table, so that a text put into a column is there to be read.
    db::Connection con;
    con.Open(file);
    for (const db::TableDef& t : RuzaDatabaseTables())
      if (con.Scalar("SELECT COUNT(*) FROM " + db::QuoteIdent(t.name)).AsDouble() == 0)
        con.Execute("INSERT INTO " + db::QuoteIdent(t.name) + " DEFAULT VALUES");
  }
  const fs::path good = home / "good.mdb";
  fs::copy_file(file, good);
  const auto check = [&](const std::function<void(db::Connection&)>& damage) {
    fs::copy_file(good, file, fs::copy_options::overwrite_existing);
    {
      db::Connection con;
      con.Open(file);
      damage(con);
    }
    const Start s = Run();
    EXPECT_EQ(s.escaped, "");
    EXPECT_TRUE(s.running);
    for (const std::string& box : s.boxes) {
      EXPECT_EQ(Fault_Of(box), "") << box;
      EXPECT_NE(box.find(file.string()), std::string::npos) << "a box names not the file: " << box;
    }
  };
  {
    SCOPED_TRACE("the table removed");
    check([&](db::Connection& con) { db::damage::Drop_Table(con, table.name); });
  }
  for (const db::ColumnDef& column : table.columns) {
    if (column.type == db::ColumnType::Counter || table.columns.size() < 2) continue;
    {
      SCOPED_TRACE(column.name + " removed");
      check([&](db::Connection& con) { db::damage::Drop_Column(con, table.name, column.name); });
    }
    if (!db::Holds_Number(column.type)) continue;
    SCOPED_TRACE(column.name + " holding text");
    check([&](db::Connection& con) { db::damage::Put_Text(con, table.name, column.name, "x"); });
  }
}

std::vector<std::size_t> Template_Table_Indexes() {
  std::vector<std::size_t> out(RuzaDatabaseTables().size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = i;
  return out;
}
INSTANTIATE_TEST_SUITE_P(Template, RuzaDatabaseSweep, ::testing::ValuesIn(Template_Table_Indexes()));

// ---- the language file ----

// Runs on a new home that never closed (killed, or gone with the desktop's session) wrote no language
// file: the starts after them say nothing of it, and the first that closes writes it. Once a run has
// closed, a language file lost is told at the next start.
TEST_F(RuzaStartFilesTest, TheLanguageFileOfRunsThatNeverClosedIsNotMissedAndALostOneIs) {
  const std::string missing = "ファイルが見つかりませんでした。( " + Ruza("Ruza.lng").string() + " )";
  for (int run = 0; run < 2; ++run) {
    const Start s = Run(false);
    EXPECT_EQ(s.escaped, "");
    EXPECT_FALSE(s.Logged(missing)) << "run " << run;
  }
  EXPECT_FALSE(fs::exists(Ruza("Ruza.lng")));
  EXPECT_FALSE(Run().Logged(missing));
  ASSERT_TRUE(fs::exists(Ruza("Ruza.lng")));
  EXPECT_TRUE(Run().Logged("ファイルを読み込みました。(File load )( " + Ruza("Ruza.lng").string() + " )"));
  fs::remove(Ruza("Ruza.lng"));
  EXPECT_TRUE(Run().Logged(missing));
}

}  // namespace
}  // namespace nest
