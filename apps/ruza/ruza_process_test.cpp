// Real Ruza processes, run headless in a home folder of their own: the single-instance rule between them,
// the command line, and what a start makes of a fresh home folder. A headless Ruza writes its log lines
// ("LOG <image> <text>", image 2 information, 4 warning, 5 error) and its boxes ("BOX <caption>: <text> ->
// <answer>") to standard output, "RUNNING <pid>" after its idle start-up step and "ENDED <pid>" last.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "nest/exchange/job_tables_fixture.h"
#include "platform/db/connection.h"
#include "platform/files/ini_file.h"
#include "platform/files/text_file.h"
#include "platform/files/test_folder.h"
#include "platform/process/launch.h"
#include "platform/process/local_socket.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Ruza {
  int pid = 0;
  fs::path out;
  std::string Output() const { return Slurp(out); }
  // Ended: reaped here, or already reaped by a later start of another program.
  bool Ended() const {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
  }
};

class RuzaProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = vb::testing::FreshTestFolder() / "home";
    fs::create_directories(home_);
    setenv("HELMCAM_HOME", home_.c_str(), 1);
    setenv("HELMCAM_HEADLESS", "1", 1);
  }
  void TearDown() override {
    // Nothing is left running: the last Ruza is asked to close like any other.
    for (Ruza& r : started_) {
      if (!r.Ended()) vb::SendLocalMessage(home_ / "Ruza.lock", "close");
      for (int i = 0; i < 100 && !r.Ended(); ++i) std::this_thread::sleep_for(50ms);
      if (!r.Ended()) kill(r.pid, SIGKILL);
    }
  }

  Ruza Start(const std::vector<std::string>& args) {
    const char* exe = std::getenv("RUZA_EXECUTABLE");
    EXPECT_NE(exe, nullptr);
    Ruza r;
    r.out = home_.parent_path() / ("ruza" + std::to_string(started_.size()) + ".out");
    std::vector<std::string> sh = {"-c", "out=$1; shift; exec \"$@\" > \"$out\" 2>&1", "sh", r.out.string(), exe};
    sh.insert(sh.end(), args.begin(), args.end());
    r.pid = vb::Launch("/bin/sh", sh);
    started_.push_back(r);
    return r;
  }
  // Waits until the output holds `text` (false after 20 s).
  static bool WaitFor(const Ruza& r, const std::string& text) {
    for (int i = 0; i < 400; ++i) {
      if (Has(r.Output(), text)) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
  static bool WaitEnd(const Ruza& r) {
    for (int i = 0; i < 400; ++i) {
      if (r.Ended()) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
  void Close(const Ruza& r) {
    ASSERT_TRUE(vb::SendLocalMessage(home_ / "Ruza.lock", "close"));
    ASSERT_TRUE(WaitEnd(r));
    EXPECT_TRUE(Has(r.Output(), "ENDED")) << r.Output();
  }

  fs::path home_;
  std::vector<Ruza> started_;
};

// A first start in an empty home folder: the three folders are made, the language file that this run
// writes at its close is not reported missing, the default layout file is written and read, the settings were defaulted (the
// question is asked), NestPath.dat is missing (an error line naming it), and the fallback, the suite's own
// folder, is the home folder, which exists. The program's parameters are logged as boot commands after
// that.
TEST_F(RuzaProcessTest, AFreshHomeFolder) {
  Ruza r = Start({"再起動"});
  ASSERT_TRUE(WaitFor(r, "RUNNING")) << r.Output();
  for (const char* folder : {"Ruza", "Temp", "CSV"}) EXPECT_TRUE(fs::is_directory(home_ / folder)) << folder;
  const std::string out = r.Output();
  const std::string h = home_.string();
  const std::vector<std::string> lines = {
      "BOX 確認: 設定が初期化されました。設定しますか？",
      "LOG 2 ファイルを読み込みました。(File load )( " + h + "/Ruza/Ruza.ini )",
      "LOG 5 ファイルが見つかりませんでした。( " + h + "/NestPath.dat )",
      "LOG 2 フォルダーを設定しました。( " + h + " )",
      "LOG 2 Boot Command: ( 再起動 )",
      "RUNNING",
  };
  std::size_t at = 0;
  EXPECT_FALSE(Has(out, "/Ruza/Ruza.lng )")) << out;
  for (const std::string& line : lines) {
    const std::size_t found = out.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << out;
    at = found + line.size();
  }
  Close(r);
}

// What a first start leaves behind at its normal close: the settings records at their sizes, Ruza.mdb as a
// SQLite file, the default layout (3,471 bytes with the 89-byte dock description of a Windows installation
// for MyPanel, which is 40 bytes here: "DOCK1", "frmDuctPartsList" and "frmDuctSheetList", each with its line
// feed), and Ruza.lng with the main window's section and every word. A second start reads them all back
// without the question and leaves the settings as they were.
TEST_F(RuzaProcessTest, AFirstStartWritesRuzasFilesAndASecondReadsThemBack) {
  Ruza first = Start({});
  ASSERT_TRUE(WaitFor(first, "RUNNING")) << first.Output();
  Close(first);
  const fs::path ruza = home_ / "Ruza";
  EXPECT_EQ(fs::file_size(ruza / "MainSetting.ini"), 4368u);
  for (int m = 1; m <= 9; ++m) {
    EXPECT_EQ(fs::file_size(ruza / ("MachinSetting0" + std::to_string(m) + ".ini")), 5712u) << m;
  }
  EXPECT_FALSE(fs::exists(ruza / "MachinSetting00.ini"));
  EXPECT_EQ(fs::file_size(ruza / "LaserSetting.dat"), 4610u);
  // One byte less again: the general settings open at 328, in view, where a Windows installation's stood at
  // 1529.
  EXPECT_EQ(fs::file_size(ruza / "Ruza.ini"), 3471u - 2 * 89 + 2 * 40 - 1);
  EXPECT_EQ(Slurp(ruza / "Ruza.mdb").substr(0, 16), std::string("SQLite format 3\0", 16));

  const vb::IniFile language = vb::IniFile::Load(ruza / "Ruza.lng", vb::TextEncoding::CP932);
  EXPECT_EQ(language.Sections(), (std::vector<std::string>{"frmNestMain", "Message"}));
  // The main window's texts in the order it holds its controls: frames and tab sheets, the status
  // panel, the page tabs, the old command panel's buttons, then its actions and menu items; the list
  // boxes and the log's list view have no texts in the file.
  const std::vector<std::string> keys = language.Keys("frmNestMain");
  ASSERT_GE(keys.size(), 27u);
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 11),
            (std::vector<std::string>{"Caption", "Panel_DockSite", "Panel_Statas_展開フォルダー名", "Panel_Bottom",
                                      "TabSheet_Message", "TabSheet_Log", "TabSheet_Debug", "PageControl_Message(0)",
                                      "PageControl_Message(1)", "PageControl_Message(2)", "Button_OldCommand(0)"}));
  EXPECT_EQ(keys[26], "Button_OldCommand(16)");
  EXPECT_EQ(language.Get("frmNestMain", "TabSheet_Log"), "ログ");
  EXPECT_EQ(language.Get("frmNestMain", "Button_OldCommand(7)"), "ＮＣ");
  EXPECT_EQ(language.Get("frmNestMain", "Action_自動ネスティングすべて"), "自動ネスティング　すべて");
  EXPECT_EQ(language.Get("frmNestMain", "Menu_ファイル_13"), "終了(&X)");
  std::vector<std::string> word_keys;
  for (int i = 0; i < 194; ++i) {
    char key[8];
    std::snprintf(key, sizeof key, "%03d", i);
    word_keys.push_back(key);
  }
  EXPECT_EQ(language.Keys("Message"), word_keys);
  EXPECT_EQ(language.Get("Message", "156"), "ファイルが見つかりませんでした。");
  EXPECT_EQ(language.Get("Message", "192"), "プリンタ情報が更新されました。");
  EXPECT_EQ(language.Get("Message", "193"), "に図面にない値があります。");

  const std::string settings = Slurp(ruza / "MainSetting.ini");
  Ruza second = Start({});
  ASSERT_TRUE(WaitFor(second, "RUNNING")) << second.Output();
  const std::string out = second.Output();
  for (const char* file : {"Ruza.lng", "Ruza.ini"}) {
    EXPECT_TRUE(Has(out, "LOG 2 ファイルを読み込みました。(File load )( " + (ruza / file).string() + " )")) << out;
  }
  EXPECT_FALSE(Has(out, "設定が初期化されました。")) << out;
  Close(second);
  EXPECT_EQ(Slurp(ruza / "MainSetting.ini"), settings);
  // One byte less again: the general settings open at 328, in view, where a Windows installation's stood at
  // 1529.
  EXPECT_EQ(fs::file_size(ruza / "Ruza.ini"), 3471u - 2 * 89 + 2 * 40 - 1);
}

// NestPath.dat: empty names no folder (no line, nothing read); a path without a line break is the
// whole folder; a Windows folder lies in the home folder, and one that is not there is an error line.
TEST_F(RuzaProcessTest, TheHandOverFolderFromNestPath) {
  fs::create_directories(home_ / "NESTData" / "3");
  // The folder holds a hand-over of no plates: the job database MRX6 names, no kinds and no geometry.
  {
    const fs::path data = home_ / "Data" / "Main";
    fs::create_directories(data);
    db::Connection con;
    con.Open(data / "Data.mdb", db::OpenMode::Create);
    nest::testing::Complete_Job_Tables(con);  // the tables the reader reads, with no rows
    con.Close();
    std::string address = data.string();
    address.resize(200, ' ');
    vb::WriteFileBytes(home_ / "NESTData" / "3" / "DBAddress.dat", address);
    const double end_mark = 255.0;
    const std::string end(reinterpret_cast<const char*>(&end_mark), sizeof end_mark);
    vb::WriteFileBytes(home_ / "NESTData" / "3" / "種類.dat", end);
    vb::WriteFileBytes(home_ / "NESTData" / "3" / "座標.dat", end);
  }
  struct Case {
    std::string content;
    std::string expected;    // a line that must be there
    std::string unexpected;  // one that must not
  };
  const std::string h = home_.string();
  const Case cases[] = {
      {"", "RUNNING", "フォルダー"},
      {h + "/NESTData/3", "LOG 2 フォルダーを設定しました。( " + h + "/NESTData/3 )", "LOG 5"},
      {"C:\\MRX\\Data\r\n", "LOG 5 フォルダーが見つかりませんでした。( " + h + "/MRX/Data )", "設定しました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    std::ofstream(home_ / "NestPath.dat", std::ios::binary) << c.content;
    Ruza r = Start({});
    ASSERT_TRUE(WaitFor(r, "RUNNING")) << r.Output();
    EXPECT_TRUE(Has(r.Output(), c.expected)) << r.Output();
    EXPECT_FALSE(Has(r.Output(), c.unexpected)) << r.Output();
    EXPECT_FALSE(Has(r.Output(), "NestPath.dat")) << r.Output();
    Close(r);
  }
}

// A second normal start asks the running Ruza to close through its normal close and goes on only once
// it has ended.
TEST_F(RuzaProcessTest, ASecondNormalStartClosesTheFirst) {
  Ruza first = Start({});
  ASSERT_TRUE(WaitFor(first, "RUNNING")) << first.Output();
  Ruza second = Start({"再起動"});
  ASSERT_TRUE(WaitFor(second, "RUNNING")) << second.Output();
  EXPECT_TRUE(first.Ended());
  EXPECT_TRUE(Has(first.Output(), "ENDED")) << first.Output();
  EXPECT_TRUE(Has(second.Output(), "Boot Command: ( 再起動 )"));
  Close(second);
}

// The Ruza a later start replaced does not linger as a zombie of the program that started it: this test,
// which started both and waits for neither, finds the first one gone from the process table.
TEST_F(RuzaProcessTest, TheReplacedRuzaIsReapedAtOnce) {
  Ruza first = Start({});
  ASSERT_TRUE(WaitFor(first, "RUNNING")) << first.Output();
  Ruza second = Start({"再起動"});
  ASSERT_TRUE(WaitFor(second, "RUNNING")) << second.Output();
  ASSERT_TRUE(WaitFor(first, "ENDED")) << first.Output();
  const fs::path entry = "/proc/" + std::to_string(first.pid);
  for (int i = 0; i < 100 && fs::exists(entry); ++i) std::this_thread::sleep_for(20ms);
  std::string state = fs::exists(entry) ? Slurp(entry / "stat") : std::string();
  EXPECT_FALSE(fs::exists(entry)) << state;
  Close(second);
}

// "/Reboot" first does not close the running Ruza: it waits until that one ends by itself.
TEST_F(RuzaProcessTest, RebootOnlyWaits) {
  Ruza first = Start({});
  ASSERT_TRUE(WaitFor(first, "RUNNING")) << first.Output();
  Ruza second = Start({"/Reboot"});
  std::this_thread::sleep_for(1500ms);
  EXPECT_FALSE(first.Ended());
  EXPECT_FALSE(Has(second.Output(), "RUNNING")) << second.Output();
  Close(first);
  ASSERT_TRUE(WaitFor(second, "RUNNING")) << second.Output();
  Close(second);
}

// The switches count only in their exact spelling: in lower case they are boot commands and nothing
// else ("/reboot" first is a normal start that closes the running one, Ruza.lng stays); "/LangReset"
// counts in any position and deletes Ruza.lng with a warning line.
TEST_F(RuzaProcessTest, SwitchesCountOnlyInTheirExactSpelling) {
  fs::create_directories(home_ / "Ruza");
  std::ofstream(home_ / "Ruza" / "Ruza.lng") << "[frmNestMain]\r\n";
  Ruza first = Start({});
  ASSERT_TRUE(WaitFor(first, "RUNNING")) << first.Output();
  Ruza lower = Start({"/reboot", "/langreset", "/csv"});
  ASSERT_TRUE(WaitFor(lower, "RUNNING")) << lower.Output();
  EXPECT_TRUE(first.Ended());
  for (const char* p : {"/reboot", "/langreset", "/csv"}) {
    EXPECT_TRUE(Has(lower.Output(), std::string("LOG 2 Boot Command: ( ") + p + " )")) << p;
  }
  EXPECT_TRUE(fs::exists(home_ / "Ruza" / "Ruza.lng"));
  EXPECT_FALSE(Has(lower.Output(), "削除")) << lower.Output();

  Ruza reset = Start({"再起動", "/LangReset"});
  ASSERT_TRUE(WaitFor(reset, "RUNNING")) << reset.Output();
  EXPECT_TRUE(lower.Ended());
  EXPECT_FALSE(fs::exists(home_ / "Ruza" / "Ruza.lng"));
  EXPECT_TRUE(Has(reset.Output(), "LOG 4 ファイルを削除しました。( Delete File ) ( " + (home_ / "Ruza" / "Ruza.lng").string() + " )"))
      << reset.Output();
  Close(reset);
}

// A folder that cannot be made shows its English box and ends the program before its idle step.
TEST_F(RuzaProcessTest, AFolderErrorEndsWithItsBox) {
  struct Case {
    const char* blocked;  // a file standing where the folder should go
    const char* box;
  };
  const Case cases[] = {{"Ruza", "BOX Error: Ruza Floder Error! -> OK"},
                        {"Temp", "BOX Error: Ruza Temp Floder Error! -> OK"},
                        {"CSV", "BOX Error: Ruza CSV Floder Error! -> OK"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    fs::remove_all(home_);
    fs::create_directories(home_);
    std::ofstream(home_ / c.blocked) << "not a folder";
    Ruza r = Start({});
    ASSERT_TRUE(WaitEnd(r));
    const std::string out = r.Output();
    EXPECT_TRUE(Has(out, c.box)) << out;
    EXPECT_TRUE(Has(out, "ENDED")) << out;
    EXPECT_FALSE(Has(out, "RUNNING")) << out;
    EXPECT_FALSE(Has(out, "Boot Command")) << out;
  }
}

}  // namespace
