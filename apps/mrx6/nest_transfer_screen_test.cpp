// The hand-over to Ruza end to end on a screen (a virtual X server in CTest): MRX6 starts on a fresh home
// folder, the user creates a job, and the job's three straight ducts in two thickness groups go to Ruza
// through the transfer form: the user sees the 0.5t group, leaves its rows selected, presses ネスティング,
// and the items are developed into a NESTData folder, flagged, and the real Ruza of the build tree is
// started on it (headless, so that it leaves the screen to MRX6). Then the restore form, opened over the
// transfer form, gives one item back. Screenshots of both forms go to the test output folder.
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "apps/mrx6/child_programs_fixture.h"
#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/handover/nest_restore_f.h"
#include "mrx6/handover/select_nest_f.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;
using testing::Mrx6ScreenTest;
using vb::testing::Screenshot;

class NestTransferScreenTest : public Mrx6ScreenTest {
 protected:
  void SetUp() override {
    Mrx6ScreenTest::SetUp();
    // Ruza is found in the build tree, in its own folder beside MRX6's: PATH holds only the system's folders.
    ruza = fs::path(std::getenv("RUZA_EXECUTABLE"));
    old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "/usr/bin:/bin", 1);
    setenv("HELMCAM_HEADLESS", "1", 1);
  }
  void TearDown() override {
    for (pid_t pid : testing::Children_Running(ruza)) testing::End_Child(pid);
    unsetenv("HELMCAM_HEADLESS");
    setenv("PATH", old_path.c_str(), 1);
    Mrx6ScreenTest::TearDown();
  }

  // A straight duct of the current job, written as the entry side writes one: its header row and a row in
  // each table the item's load reads.
  static double Straight_Duct(const char* nbr2, int thickness_id, double quantity, double w, double h) {
    const double shape = Data_Con.Scalar("SELECT 形状名ID FROM [Spec_形状名（角）] WHERE 形状名 = '定尺'").AsDouble();
    Data_Con.Execute(
        "INSERT INTO Data_角_単体設定 (ﾃﾞｰﾀＩＤ, 形状名ID, 板厚ＩＤ1, 単品番号1, 単品番号2, 数量, 入力日付, 入力時間) "
        "VALUES (?, ?, ?, 'SA', ?, ?, '2026-12-18', '09:30:00')",
        {Bukken_ID, shape, thickness_id, nbr2, quantity});
    const double id = static_cast<double>(Data_Con.LastInsertId());
    for (const char* t : {"Data_角_ｻｲｽﾞ", "Data_角_接続口", "Data_角_天平地平", "Data_角_㎡数", "Data_角_展開設定"})
      Data_Con.Execute(std::string("INSERT INTO ") + t + " (入力ＩＤ) VALUES (?)", {id});
    Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = ?, H1 = ?, L1 = 1820 WHERE 入力ＩＤ = ?", {w, h, id});
    return id;
  }
  static bool Flag(double id) {
    return Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsBool(false);
  }
  // The command line of the Ruza this test's MRX6 started; empty when none started within five seconds.
  std::vector<std::string> Ruza_Started_With() {
    for (int i = 0; i < 250; ++i) {
      const std::vector<pid_t> running = testing::Children_Running(ruza);
      if (!running.empty()) return testing::Arguments(running.front());
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
  }
  // The shop's own limits of the items a transfer takes, in place of the starting ones, saved.
  void Save_Limits(SelectNest_F_Form& f, const char* limit) {
    for (int16_t k = 0; k < 3; ++k) {
      Click(Widget<QLineEdit>(f.TB_Limitt[k]));
      Select_All_Here();
      Type_Here(limit);
    }
    Click(Widget<QPushButton>(f.CB_Limitt_Save));
  }
  static QStringList Rows(QListWidget& list) {
    QStringList rows;
    for (int i = 0; i < list.count(); ++i) rows << list.item(i)->text();
    return rows;
  }

  fs::path ruza;
  std::string old_path;
};

TEST_F(NestTransferScreenTest, ThreeItemsInTwoGroupsGoToRuzaThroughTheTransferForm) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = Menu_With_New_Job();
    const double sa1 = Straight_Duct("1", 1, 2, 500, 300);  // 0.5t
    const double sa2 = Straight_Duct("2", 1, 1, 400, 250);  // 0.5t
    const double sa3 = Straight_Duct("3", 4, 3, 600, 300);  // 1.0t

    // Every message box is written down and answered with its first button.
    std::vector<std::string> boxes;
    QTimer answering;
    answering.setInterval(10);
    QObject::connect(&answering, &QTimer::timeout, [&] {
      QMessageBox* box = vb::testing::VisibleMessageBox();
      if (!box) return;
      boxes.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
      Click(*box->buttons().front());
    });
    answering.start();

    Click(Widget<QPushButton>(menu.CB_Purazuma));
    SelectNest_F_Form& f = *SelectNest_F;
    QWidget& window = Window(f);
    Activate(window);
    EXPECT_EQ(window.windowTitle(), QString("Nest転送"));
    auto& list = Widget<QListWidget>(f.List_Data);
    // The 0.5t group: both rows, each selected; 2 + 1 pieces.
    const QString date = QString::fromUtf8("\t  2026-12-18 09:30:00 ");
    const QString head = QString::fromUtf8("  SA") + QString(28, ' ') + "\t    ";
    const QString tail = QString::fromUtf8("\t  定尺") + QString(26, ' ') + "\t  なし" + QString(6, ' ') + "\t  0.5" +
                         QString(3, ' ');
    EXPECT_EQ(Rows(list), (QStringList{head + "1" + QString(5, ' ') + tail + "\t  500   \t 300   \t  2   " + date,
                                       head + "2" + QString(5, ' ') + tail + "\t  400   \t 250   \t  1   " + date}));
    EXPECT_EQ(list.selectedItems().size(), 2);
    EXPECT_EQ(Widget<QLabel>(f.L_Num).text(), QString("3"));
    EXPECT_EQ(Widget<QPushButton>(f.CB_ItaBun[0]).text(), QString::fromUtf8("0.5t ～ 0.8t"));
    Screenshot(&window, "mrx6_select_nest.png");
    Expect_Laid_Out(f, window);

    // The shop sets its own limits in place of the starting ones.
    Save_Limits(f, "300");
    EXPECT_EQ(NEST転送制限1, 300);

    Click(Widget<QPushButton>(f.CB_Send));
    ASSERT_TRUE(boxes.empty()) << boxes.front();
    const fs::path folder = vb::HomeFolder() / "NESTData" / "1";
    EXPECT_EQ(vb::ReadFileBytes(vb::HomeFolder() / "NESTData" / "FolderNo.dat"), std::string("\x01\x00", 2));
    EXPECT_EQ(vb::ReadFileBytes(vb::HomeFolder() / "NestPath.dat"), folder.string());
    for (const char* file : {"座標.dat", "種類.dat", "ﾏｰｷﾝｸﾞ.dat", "ﾘﾌﾞ線.dat", "展開帳票.dat", "表示順.dat", "DBAddress.dat"})
      EXPECT_TRUE(fs::exists(folder / file)) << file;
    // Two straight ducts of one part each: two 2,434-byte marking records, then one end marker, 255.0.
    const std::string marking = vb::ReadFileBytes(folder / "ﾏｰｷﾝｸﾞ.dat");
    ASSERT_EQ(marking.size(), 2u * 2434 + 8);
    double end = 0;
    std::memcpy(&end, marking.data() + 2 * 2434, sizeof end);
    EXPECT_EQ(end, 255.0);
    // Ruza finds the job database in the data folder, padded with blanks to 200 characters.
    EXPECT_EQ(vb::ReadFileBytes(folder / "DBAddress.dat"), Data_Folder + std::string(200 - Data_Folder.size(), ' '));
    EXPECT_TRUE(Flag(sa1));
    EXPECT_TRUE(Flag(sa2));
    EXPECT_FALSE(Flag(sa3));
    // MRX6 was started without arguments and CSV is off: Ruza gets none.
    EXPECT_EQ(Ruza_Started_With(), std::vector<std::string>{ruza.string()});
    // The form now shows the group that still has items: 1.0t, SA 3.
    EXPECT_EQ(ItaBun_Group, 1);
    ASSERT_EQ(list.count(), 1);
    EXPECT_TRUE(list.item(0)->text().startsWith(head + "3"));

    // The restore form comes up modal over the transfer form; SA 2 goes back.
    QTimer::singleShot(0, [&] {
      Select_CheckNest_F_Form& r = *Select_CheckNest_F;
      QWidget& restore = Window(r);
      EXPECT_EQ(QApplication::activeModalWidget(), &restore);
      auto& rows = Widget<QListWidget>(r.List_Data);
      EXPECT_EQ(rows.count(), 2);
      Screenshot(&restore, "mrx6_select_checknest.png");
      Click(Widget<QPushButton>(r.CB_CKOnOFF[1]));
      QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, rows.visualItemRect(rows.item(1)).center());
      Click(Widget<QPushButton>(r.CB_RePair));
    });
    Click(Widget<QPushButton>(f.CB_Reset));
    EXPECT_FALSE(Flag(sa2));
    EXPECT_TRUE(Flag(sa1));
    // The transfer form lists SA 2 again, in the 0.5t group.
    EXPECT_EQ(ItaBun_Group, 0);
    ASSERT_EQ(list.count(), 1);
    EXPECT_TRUE(list.item(0)->text().startsWith(head + "2"));
    answering.stop();
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

// A large selection is developed on every core of the machine while the screen stays MRX6's: each of a
// hundred straight ducts arrives once, in list order and numbered in turn, and every one is flagged.
TEST_F(NestTransferScreenTest, AHundredItemsDevelopSideBySideAndArriveInOrder) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = Menu_With_New_Job();
    std::vector<double> items;
    for (int i = 1; i <= 100; ++i)
      items.push_back(Straight_Duct(std::to_string(i).c_str(), 1, 1, 300 + i, 200 + i));
    Click(Widget<QPushButton>(menu.CB_Purazuma));
    SelectNest_F_Form& f = *SelectNest_F;
    Activate(Window(f));
    ASSERT_EQ(Widget<QListWidget>(f.List_Data).selectedItems().size(), 100);
    Save_Limits(f, "300");
    const std::vector<std::string> boxes = Click_Answering(Widget<QPushButton>(f.CB_Send));
    ASSERT_TRUE(boxes.empty()) << boxes.front();
    // One part an item: a 2,434-byte marking record each, the part's running number second, then 255.0.
    const std::string marking = vb::ReadFileBytes(vb::HomeFolder() / "NESTData" / "1" / "ﾏｰｷﾝｸﾞ.dat");
    ASSERT_EQ(marking.size(), 100u * 2434 + 8);
    for (std::size_t i = 0; i < 100; ++i) {
      double number = 0;
      std::memcpy(&number, marking.data() + i * 2434 + 8, sizeof number);
      EXPECT_EQ(number, static_cast<double>(i + 1)) << i;
    }
    for (double id : items) EXPECT_TRUE(Flag(id)) << id;
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
