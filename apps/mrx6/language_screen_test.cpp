// MRX6 started on a desktop whose locale is English, nothing else set: the suite's language choice picks
// English at start-up, and the main menu, the duct entry form, the development window and the transfer
// form to Ruza show English captions, each whole in its control as the screen's font draws it.
// Screenshots go to the test output folder for a person to look at.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/handover/select_nest_f.h"
#include "platform/qt/qt_caption_fit.h"

namespace mrx6 {
namespace {

using testing::Mrx6ScreenTest;
using vb::testing::Screenshot;

class LanguageScreenTest : public Mrx6ScreenTest {
 protected:
  // The desktop in English: no setting of the suite's own, an English locale.
  void SetUp() override {
    Mrx6ScreenTest::SetUp();
    for (const char* name : {"HELMCAM_LANG", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* v = std::getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
      ::unsetenv(name);
    }
    ::setenv("LANG", "en_US.UTF-8", 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    Mrx6ScreenTest::TearDown();
  }

  static std::vector<std::string> Cut_Off(const vb::Form& f) { return vb::testing::Cut_Off(*Host(), f); }
  static std::vector<std::string> Japanese_Left(const vb::Form& f) {
    return vb::testing::Japanese_Left(*Host(), f);
  }
  // The text a control shows on screen.
  static std::string Text(const vb::Control& c) {
    QWidget* w = Host()->WidgetOf(c);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().toStdString();
    throw testing::Script_Stopped("no text shown for " + c.FullName());
  }
  static std::string Title(QWidget& window) { return window.windowTitle().toStdString(); }

  // The shop's data and a new job, made through the menu.
  static void Start_Job(Start_F_Form& menu) {
    Shop_Data();
    Shop_Item_Lists();
    Spec_LoadAll();
    Create_Job(menu);
  }

  // On the entry form with the straight duct chosen: the item number and free text, then W1, H1 and L1
  // box after box, the quantity closed by "+", and both ends joined by TFD, whose joint methods are
  // listed by their English names.
  static void Type_Straight_Duct(Input_F_Form& f) {
    for (const char* text : {"SA", "1", "3F-1"}) {
      Select_All_Here();
      Type_Here(text);
      Enter_Here();
    }
    for (const char* value : {"500", "300", "1820"}) {
      Type_Here(value);
      Enter_Here();
    }
    Type_Here("2+");
    if (Figure_Ready != -1) throw testing::Script_Stopped("the straight duct is not complete");
    for (int16_t joint : {0, 3}) Choose(Widget<QComboBox>(f.CB_Kuti[joint]), "TFD");
  }

  // Every message box is written down and answered with its first button. The boxes met on the way are
  // the program's business, not its language's: they are only shown.
  void Answer_Boxes() {
    answering_.setInterval(10);
    QObject::connect(&answering_, &QTimer::timeout, [this] {
      QMessageBox* box = vb::testing::VisibleMessageBox();
      if (!box) return;
      std::cout << "Message box: " << box->windowTitle().toStdString() << ": " << box->text().toStdString() << "\n";
      Click(*box->buttons().front());
    });
    answering_.start();
  }

  QTimer answering_;

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(LanguageScreenTest, AnEnglishDesktopGetsTheMenuTheEntryFormAndTheTransferFormInEnglish) {
  const int code = Run_Mrx6([&] {
    ASSERT_EQ(UI_Language, "英語");
    Start_F_Form& menu = *Start_F;
    QWidget& menu_window = Window(menu);
    Activate(menu_window);
    EXPECT_EQ(Text(menu.CB_Bukken), "New Properties");
    EXPECT_EQ(Text(menu.CB_Purazuma), "Nesting");
    EXPECT_EQ(Text(menu.Label5), "Set Cut");
    EXPECT_EQ(Cut_Off(menu), std::vector<std::string>{});
    EXPECT_EQ(Japanese_Left(menu), std::vector<std::string>{});
    Screenshot(&menu_window, "mrx6_language_main_menu.png");
    Start_Job(menu);
    Answer_Boxes();

    // The entry form with a straight duct chosen: its palette, its specification column and the straight
    // duct's option frame in English, none cut off.
    Click(Widget<QPushButton>(menu.CB_KakuInput));
    Input_F_Form& f = *Input_F;
    QWidget& entry = Window(f);
    Activate(entry);
    Click(Widget<QPushButton>(f.CB_Tyoku));
    EXPECT_EQ(Title(entry), "Input shape");
    EXPECT_EQ(Text(f.CB_Cancel), "Return");
    EXPECT_EQ(Text(f.CB_Kaikou), "Opening");
    EXPECT_EQ(Text(f.Frame3), "Item No.");
    EXPECT_EQ(Text(f.Frame1[1]), "Seam");
    EXPECT_EQ(Text(f.F_Haze2), "In seam");
    EXPECT_EQ(Text(f.F_Choku), "Shape set up");
    EXPECT_EQ(Text(f.CBs_Choku[1]), "Short");
    EXPECT_EQ(Text(f.CBs_Choku[3]), "Odd short");
    EXPECT_EQ(Cut_Off(f), std::vector<std::string>{});
    // The job's site name is the shop's own text, in whatever language it was typed.
    const std::vector<std::string> site{"Input_F.L_BName \"第一工場増築工事\""};
    EXPECT_EQ(Japanese_Left(f), site);
    Screenshot(&entry, "mrx6_language_entry_straight.png");

    // The item complete: the connection panel is in English too.
    Type_Straight_Duct(f);
    EXPECT_EQ(Text(f.L_SetuNum[0]), "End 1");
    EXPECT_EQ(Text(f.LB_SetuEnd[1]), "End 2");
    EXPECT_EQ(Cut_Off(f), std::vector<std::string>{});
    EXPECT_EQ(Japanese_Left(f), site);
    Screenshot(&entry, "mrx6_language_entry_straight_ready.png");

    // The duct registered, then the transfer form to Ruza lists it under English headings.
    Click(Widget<QPushButton>(f.CB_Out));
    Click(Widget<QPushButton>(f.CB_Cancel));
    Activate(menu_window);
    Click(Widget<QPushButton>(menu.CB_Purazuma));
    SelectNest_F_Form& t = *SelectNest_F;
    QWidget& transfer = Window(t);
    Activate(transfer);
    EXPECT_EQ(Title(transfer), "Ruza transmission");
    EXPECT_EQ(Text(t.Label1[4]), "Thickness");
    EXPECT_EQ(Text(t.Label1[5]), "Quantity");
    EXPECT_EQ(Text(t.CB_Send), "Nesting");
    EXPECT_EQ(Text(t.Label_Eng1[0]), "Number of transfer");
    EXPECT_EQ(Widget<QListWidget>(t.List_Data).count(), 1);
    EXPECT_EQ(Cut_Off(t), std::vector<std::string>{});
    EXPECT_EQ(Japanese_Left(t), std::vector<std::string>{});
    Screenshot(&transfer, "mrx6_language_transfer.png");
    Click(Widget<QPushButton>(t.CB_Exit));
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

TEST_F(LanguageScreenTest, TheDevelopmentWindowOfAStraightDuctReadsEnglish) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    Activate(Window(menu));
    Start_Job(menu);
    Answer_Boxes();
    Click(Widget<QPushButton>(menu.CB_KakuInput));
    Input_F_Form& f = *Input_F;
    Activate(Window(f));
    Click(Widget<QPushButton>(f.CB_Tyoku));
    Type_Straight_Duct(f);

    Click(Widget<QPushButton>(f.CB_Tenkai));
    Purazuma_F_Form& p = *Purazuma_F;
    QWidget& development = Window(p);
    Activate(development);
    EXPECT_EQ(Title(development), "Purazuma");
    EXPECT_EQ(Text(p.CB_Cancel), "Return");
    EXPECT_EQ(Text(p.CB_Inf), "Setting change");
    EXPECT_EQ(Text(p.F_M2), "According to board ㎡");
    EXPECT_EQ(Text(p.Frame2), "Junction  Common set up");
    EXPECT_EQ(Text(p.L_Kind[0]), "W1");
    EXPECT_EQ(Text(p.CB_TenkaiLine), "Deployment line ON");
    EXPECT_EQ(Text(p.CB_Zahyo_Save), "To coordinates");
    EXPECT_EQ(Cut_Off(p), std::vector<std::string>{});
    // "コ" of the U-shaped plate taking is the letter whose shape it draws, in English as well.
    EXPECT_EQ(Japanese_Left(p), std::vector<std::string>{"Purazuma_F.CB_TyokuIta(2) \"コ type\""});
    Screenshot(&development, "mrx6_language_development.png");
    Click(Widget<QPushButton>(p.CB_Cancel));
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

// Every form that has English captions, opened as its menu opens it once a job is loaded: each shows its
// English texts whole. (The menu, the entry form, the development window and the transfer form are taken
// through their own steps above.)
TEST_F(LanguageScreenTest, EveryEnglishFormShowsItsCaptionsWhole) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    Activate(Window(menu));
    Start_Job(menu);
    Answer_Boxes();
    static const char* const forms[] = {
        "Set_Bukken_F", "DataApp_F", "DataSelect_F", "DBInf_F", "DataCopy_F", "Btn1_F", "Btn2_F",
        "Print_F", "Select_CheckNest_F", "Kaikou_F", "連続登録2_F", "Set_Start_F", "Set_Main_F",
        "Set_ItaThick_F", "Set_Kouhou_F", "Set_Hokyo_F", "Set_Pak_F", "Set_Angle_F", "Set_Sonota_F",
        "Set_Slit_F", "Set_Heibei_F", "展開設定_F",
        "展開BLボックス板取り設定_F", "展開L寸サイズ設定_F", "展開ダクトサイズ設定_F", "展開ツマ板設定_F",
        "展開ハゼカット設定_F", "展開ハゼシロ設定_F", "展開ボックス板取り設定_F", "展開マーキング設定_F",
        "展開㎡設定1_F", "展開内共板設定_F", "展開円弧分割設定_F", "展開切断設定_F", "展開形状別詳細設定_F",
        "展開接合部サイズ設定_F", "展開接合部形状別直寸法設定_F", "展開接合部設定_F", "展開板取り設定_F"};
    for (const char* name : forms) {
      SCOPED_TRACE(name);
      if (!vb::Forms::Exists(name)) {
        ADD_FAILURE() << "the program has no form " << name;
        continue;
      }
      vb::Form& form = vb::Forms::Get(name);
      // The job list is captioned by the menu's button that opens it, not by its own load.
      if (std::string(name) == "DataApp_F") {
        Click(Widget<QPushButton>(menu.CB_LoadBukken));
      } else {
        form.Show();
      }
      QWidget* window = Host()->WindowOf(form);
      if (!window || !window->isVisible()) {
        ADD_FAILURE() << name << " did not come on screen";
        continue;
      }
      const std::vector<std::string> cut = Cut_Off(form);
      EXPECT_EQ(cut, std::vector<std::string>{});
      // Controls whose captions the English lists leave as designed are shown for a person to judge.
      for (const std::string& j : Japanese_Left(form)) std::cout << "Left in Japanese: " << j << "\n";
      Screenshot(window, std::string("mrx6_language_") + name + ".png");
      vb::Unload(form);
    }
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
