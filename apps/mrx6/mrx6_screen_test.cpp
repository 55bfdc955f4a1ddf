// MRX6 end to end on a screen (a virtual X server in CTest): the program starts as main() starts it, on a
// fresh data folder, and a user creates a job by typing and clicking in the Qt widgets of the main menu
// and the job header form. Screenshots of both go to the test output folder for a person to look at.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <string>
#include <vector>

#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/forms/inputmf_f.h"
#include "platform/db/password_setting.h"

namespace mrx6 {
namespace {

using testing::Mrx6ScreenTest;
using vb::testing::Screenshot;

TEST_F(Mrx6ScreenTest, AJobIsCreatedByTypingAndClickingInTheHeaderForm) {
  std::string data_file;
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    QWidget& menu_window = Window(menu);
    Activate(menu_window);
    // The menu's inner area 15330 x 10320 twips at 15 twips a pixel; 新規物件 at (2280, 4200), 3135 x 735.
    EXPECT_EQ(menu_window.size(), QSize(1022, 688));
    auto& new_job = Widget<QPushButton>(menu.CB_Bukken);
    EXPECT_EQ(new_job.geometry(), QRect(152, 280, 209, 49));
    EXPECT_EQ(new_job.text(), QString("新規物件"));
    EXPECT_EQ(Widget<QLabel>(menu.L_DBName).text(), QString("Main"));  // the default data folder, made now
    EXPECT_EQ(Widget<QLabel>(menu.L_BName).text(), QString());
    Screenshot(&menu_window, "mrx6_main_menu.png");

    // The shop's spec sets and name lists, as its settings leave them; the form reads them when it opens.
    data_file = Data_ConStr;
    Shop_Data();
    Spec_LoadAll();

    Click(new_job);
    ASSERT_TRUE(vb::Forms::IsLoaded("Set_Bukken_F"));
    Set_Bukken_F_Form& form = *Set_Bukken_F;
    QWidget& form_window = Window(form);
    EXPECT_EQ(form_window.windowTitle(), QString("物件仕様"));
    Activate(form_window);
    EXPECT_EQ(Widget<QPushButton>(form.CB_Input).text(), QString("登  録"));

    // Job number, then Enter: the ring skips the hidden voucher box and goes on to the site name.
    Click(Widget<QLineEdit>(form.TB_BNum));
    Type_Here("A-001");
    Enter_Here();
    auto& site = Widget<QComboBox>(form.CBox_Place);
    EXPECT_TRUE(form.CBox_Place.HasFocus());
    ASSERT_TRUE(Has_Qt_Focus(site));
    EXPECT_EQ(form.CBox_Place.Text, "なし");  // the site list's first entry, typed over
    Select_All_Here();
    Type_Japanese(site, "第一工場増築工事");
    // Enter twice: past the item-mark box to the floor.
    Enter_Here();
    Enter_Here();
    EXPECT_TRUE(form.TB_Floor.HasFocus());
    ASSERT_TRUE(Has_Qt_Focus(Widget<QLineEdit>(form.TB_Floor)));
    Type_Here("3");
    Choose(Widget<QComboBox>(form.CB_AirType), "RA");
    auto& client = Widget<QComboBox>(form.CBox_YourN);
    Click(*client.lineEdit());
    ASSERT_TRUE(form.CBox_YourN.HasFocus());
    Select_All_Here();  // the box opens on the table's first name, なし
    Type_Japanese(client, "山田設備");
    // Choosing the specification set moves the focus on to the save button.
    Choose(Widget<QComboBox>(form.CB_Siyo[0]), "高圧仕様");
    auto& save = Widget<QPushButton>(form.CB_Input);
    EXPECT_TRUE(form.CB_Input.HasFocus());
    EXPECT_TRUE(save.hasFocus());

    // What was typed and chosen is in the model, and the widgets show the model.
    EXPECT_EQ(form.TB_BNum.Text, "A-001");
    EXPECT_EQ(form.CBox_Place.Text, "第一工場増築工事");
    EXPECT_EQ(site.currentText(), QString("第一工場増築工事"));
    EXPECT_EQ(form.TB_Floor.Text, "3");
    EXPECT_EQ(form.CB_AirType.Text, "RA");
    EXPECT_EQ(form.CBox_YourN.Text, "山田設備");
    EXPECT_EQ(form.CB_Siyo[0].ListIndex, 1);
    Screenshot(&form_window, "mrx6_job_header.png");

    Click(save);
    EXPECT_FALSE(vb::Forms::IsLoaded("Set_Bukken_F"));
    ASSERT_GT(Bukken_ID, 0);
    // The prefix of the job's item marks: the site's first 6 characters, the system, the floor.
    EXPECT_EQ(Bukken_Prefix, "第一工場増築RA3");
    EXPECT_EQ(menu.L_BName.Caption, " 第一工場増築工事");
    EXPECT_EQ(Widget<QLabel>(menu.L_BName).text(), QString(" 第一工場増築工事"));
    EXPECT_FALSE(Widget<QPushButton>(menu.CB_Set).isEnabled());  // specs are not edited under an open job

    EXPECT_EQ(Header("SELECT 物件No FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsString(), "A-001");
    EXPECT_EQ(Header("SELECT 階 FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsString(), "3");
    EXPECT_EQ(Header("SELECT 系統ID FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsInt32(), 2);  // RA, the second system
    EXPECT_EQ(Header("SELECT 仕様ID FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsInt32(), 2);  // the second spec set
    EXPECT_EQ(Header("SELECT G.現場名 FROM Data_ﾒｲﾝ_設定 AS M JOIN Spec_現場名 AS G ON G.物件名ID = M.物件名ID "
                     "WHERE M.ﾃﾞｰﾀＩＤ = ?")
                  .AsString(),
              "第一工場増築工事");
    EXPECT_EQ(Header("SELECT C.客先名 FROM Data_ﾒｲﾝ_設定 AS M JOIN Spec_客先名 AS C ON C.客先名ID = M.客先名ID "
                     "WHERE M.ﾃﾞｰﾀＩＤ = ?")
                  .AsString(),
              "山田設備");
    Screenshot(&menu_window, "mrx6_main_menu_with_job.png");

    Click(Widget<QPushButton>(menu.CB_Exit));
    EXPECT_TRUE(Program_Ended);
  });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(Data_Con.IsOpen());  // 終了 closed the job database

  // The job is in the file the program left behind.
  ASSERT_FALSE(data_file.empty());
  db::Connection stored;
  stored.Open(data_file, db::OpenMode::MustExist, db::PasswordSetting());
  EXPECT_EQ(stored.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定").AsInt32(), 1);
  EXPECT_EQ(stored.Scalar("SELECT 物件No FROM Data_ﾒｲﾝ_設定").AsString(), "A-001");
}

// The large forms are built once the menu is on the screen; the first click on the menu finds them
// loaded hidden and set up: on a machine whose 3D database is gone, the entry form has no 3D button.
TEST_F(Mrx6ScreenTest, TheFirstClickOnTheMenuFindsTheLargeFormsLoadedAndSetUp) {
  vb::MkDirs(Default_Data_Folder());
  testing::New_DataMdb(std::filesystem::path(Default_Data_Folder()) / "Data.mdb");
  const int code = Run_Mrx6([&] {
    Input_F_Form& f = Entry_Form_Of_A_New_Job();
    EXPECT_FALSE(f.CB_3D.Visible);
    EXPECT_FALSE(Host()->WidgetOf(f.CB_3D)->isVisible());
    for (const char* name : {"InputMF_F", "Print_F"}) {
      EXPECT_TRUE(vb::Forms::IsLoaded(name)) << name;
      EXPECT_FALSE(vb::Forms::Get(name).Visible) << name;
    }
    EXPECT_EQ(SizeBox_Dims[0], f.Size[0].Width);
    EXPECT_EQ(SizeBox_Dims[1], f.Size[0].Height);
  });
  EXPECT_EQ(code, 0);
}

TEST_F(Mrx6ScreenTest, OnAFreshDataFolderSavingWithoutSpecSetsIsRefusedInAMessageBox) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    Activate(Window(menu));
    Click(Widget<QPushButton>(menu.CB_Bukken));
    Set_Bukken_F_Form& form = *Set_Bukken_F;
    Activate(Window(form));
    EXPECT_EQ(Widget<QComboBox>(form.CB_Siyo[0]).count(), 0);  // no spec set is named yet
    auto& site = Widget<QComboBox>(form.CBox_Place);
    Click(*site.lineEdit());
    Select_All_Here();
    Type_Japanese(site, "新しい現場");

    QString title, text;
    QObject answering;
    vb::testing::WhenReady(&answering, [] { return vb::testing::VisibleMessageBox() != nullptr; }, [&] {
      QMessageBox* box = vb::testing::VisibleMessageBox();
      title = box->windowTitle();
      text = box->text();
      Screenshot(box, "mrx6_no_spec_set_message.png");
      Click(*box->button(QMessageBox::Ok));
    });
    Click(Widget<QPushButton>(form.CB_Input));
    EXPECT_EQ(title, QString("確認"));
    EXPECT_EQ(text, QString("選択されていない項目があります。"));
    // Nothing stored; the form stays open with what was typed.
    EXPECT_EQ(Jobs(), 0);
    EXPECT_EQ(Bukken_ID, 0);
    ASSERT_TRUE(vb::Forms::IsLoaded("Set_Bukken_F"));
    EXPECT_EQ(form.CBox_Place.Text, "新しい現場");

    // Closing the menu's window ends the program, the header form with it.
    Window(menu).close();
    EXPECT_TRUE(Program_Ended);
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(vb::Forms::Loaded().empty());
}


TEST_F(Mrx6ScreenTest, AnElbowIsTypedIntoItsSketchAndRegistered) {
  std::string data_file;
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    Activate(Window(menu));
    data_file = Data_ConStr;
    Shop_Data();
    Shop_Item_Lists();
    Spec_LoadAll();
    Create_Job(menu);

    Click(Widget<QPushButton>(menu.CB_KakuInput));
    Input_F_Form& f = *Input_F;
    QWidget& window = Window(f);
    Activate(window);
    // The inner area 15480 x 11045 twips (10595 and the sketch's frame strip of 450) at 15 twips a pixel.
    EXPECT_EQ(window.size(), QSize(1032, 736));
    auto& elbow = Widget<QPushButton>(f.CBb_Erubo);
    EXPECT_EQ(elbow.text(), QString("ｴﾙﾎﾞ"));
    Click(elbow);
    ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");

    // The shape button leaves the keyboard in the first item-number box: item number, free text, then
    // the sizes box after box on the sketch, each closed by Enter.
    ASSERT_TRUE(Has_Qt_Focus(Widget<QLineEdit>(f.TB_TanpinNbr1)));
    Select_All_Here();
    Type_Here("EA");
    Enter_Here();
    ASSERT_TRUE(Has_Qt_Focus(Widget<QLineEdit>(f.TB_TanpinNbr2)));
    Select_All_Here();
    Type_Here("1");
    Enter_Here();
    ASSERT_TRUE(Has_Qt_Focus(Widget<QLineEdit>(f.TB_YobiNo)));
    Type_Here("3F-1");
    Enter_Here();
    // Sizes the elbow's check accepts: R1 at most the shorter leg F (150 <= 250), R2 at most F + W
    // (650 <= 250 + 500).
    const std::pair<const char*, const char*> sizes[] = {{"W1", "500"}, {"H1", "300"}, {"W2", "500"}, {"H2", "300"},
                                                         {"F1", "250"}, {"F2", "250"}, {"R1", "150"}, {"R2", "650"}};
    QWidget& sketch = *Host()->WidgetOf(f.Pic1);
    for (const auto& [symbol, value] : sizes) {
      SCOPED_TRACE(symbol);
      const int16_t box = Size_Index;
      ASSERT_LE(box, 25);
      EXPECT_EQ(f.LabelN[box].Caption.get(), symbol);
      auto& edit = Widget<QLineEdit>(f.Size[box]);
      ASSERT_TRUE(Has_Qt_Focus(edit));
      // The box stands on the sketch, beside its symbol.
      EXPECT_EQ(edit.parentWidget(), &sketch);
      EXPECT_TRUE(sketch.rect().contains(edit.geometry()));
      EXPECT_EQ(Widget<QLabel>(f.LabelN[box]).text(), QString(symbol));
      Type_Here(value);
      Enter_Here();
    }
    auto& quantity = Widget<QLineEdit>(f.Size[26]);
    ASSERT_TRUE(Has_Qt_Focus(quantity));
    EXPECT_TRUE(window.rect().contains(quantity.geometry()));
    // The quantity, then "+": the item is complete and the connection panel comes up.
    Type_Here("2+");
    ASSERT_EQ(Figure_Ready, -1);
    auto& save = Widget<QPushButton>(f.CB_Out);
    EXPECT_TRUE(save.hasFocus());
    Choose(Widget<QComboBox>(f.CB_Kuti[0]), "共板");
    Choose(Widget<QComboBox>(f.CB_Kuti[3]), "共板");
    // The spare box takes values meant for symbols the elbow lacks; the user never sees it.
    EXPECT_FALSE(Host()->WidgetOf(f.Size[99]) && Host()->WidgetOf(f.Size[99])->isVisible());
    Screenshot(&window, "mrx6_entry_elbow.png");
    Expect_Laid_Out(f, window);

    // The confirmation is answered OK; any other message box is a failure, shown and closed.
    std::vector<std::string> boxes;
    QTimer answering;
    answering.setInterval(10);
    QObject::connect(&answering, &QTimer::timeout, [&] {
      QMessageBox* box = vb::testing::VisibleMessageBox();
      if (!box) return;
      boxes.push_back(box->text().toStdString());
      if (box->text() != QString("登録しますか?")) ADD_FAILURE() << box->text().toStdString();
      Click(*box->buttons().front());
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) Click(*ok);
    });
    answering.start();
    EXPECT_TRUE(window.rect().contains(save.geometry()));
    EXPECT_FALSE(save.geometry().intersects(sketch.geometry()));
    Click(save);
    answering.stop();
    EXPECT_EQ(boxes, std::vector<std::string>{"登録しますか?"});

    const db::Value shape = Data_Con.Scalar("SELECT 形状名ID FROM [Spec_形状名（角）] WHERE 形状名 = 'ｴﾙﾎﾞ'");
    ASSERT_FALSE(shape.IsNull());
    ASSERT_EQ(Header("SELECT COUNT(*) FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsInt32(), 1);
    EXPECT_EQ(Header("SELECT 形状名ID FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsDouble(), shape.AsDouble());
    EXPECT_EQ(Header("SELECT 単品番号1 FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsString(), "EA");
    EXPECT_EQ(Header("SELECT 単品番号2 FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsDouble(), 1);
    EXPECT_EQ(Header("SELECT 単品予備 FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsString(), "3F-1");
    EXPECT_EQ(Header("SELECT 数量 FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ?").AsDouble(), 2);
    for (const auto& [symbol, value] : sizes) {
      EXPECT_EQ(Header((std::string("SELECT S.") + symbol +
                        " FROM Data_角_ｻｲｽﾞ AS S JOIN Data_角_単体設定 AS I ON I.入力ＩＤ = S.入力ＩＤ "
                        "WHERE I.ﾃﾞｰﾀＩＤ = ?")
                           .c_str())
                    .AsDouble(),
                std::stod(value))
          << symbol;
    }
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

// The secondary-material form: 副資材入力 from the menu, the item number FA-1 typed into its two boxes.
class SecondaryMaterialScreenTest : public Mrx6ScreenTest {
 protected:
  static InputMF_F_Form& Secondary_Material_Form_With_Item_Number(Start_F_Form& menu) {
    Click(Widget<QPushButton>(menu.CB_MFINput));
    InputMF_F_Form& f = *InputMF_F;
    Activate(Window(f));
    Click(Widget<QLineEdit>(f.TB_TanpinNbr1));
    Select_All_Here();
    Type_Here("FA");
    Enter_Here();
    Select_All_Here();
    Type_Here("1");
    return f;
  }
};

// 副資材入力 opens the secondary-material form; a square flange is chosen and its sizes typed on the sketch.
TEST_F(SecondaryMaterialScreenTest, ASquareFlangeIsChosenOnTheSecondaryMaterialForm) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    Activate(Window(menu));
    Shop_Data();
    Spec_LoadAll();
    Create_Job(menu);

    InputMF_F_Form& f = Secondary_Material_Form_With_Item_Number(menu);
    QWidget& window = Window(f);
    EXPECT_EQ(window.windowTitle(), QString("副資材入力"));
    auto& flange = Widget<QPushButton>(f.CB_FG[0]);
    EXPECT_EQ(flange.text(), QString("角ＦＧ"));
    Click(flange);
    ASSERT_EQ(MF_FG_Name, "FG_穴無");
    EXPECT_TRUE(Host()->WidgetOf(f.F_FG_Ana)->isVisible());
    EXPECT_FALSE(Host()->WidgetOf(f.F_Hood)->isVisible());
    Click(Widget<QRadioButton>(f.OB_Ana[0]));
    EXPECT_EQ(MF_FG_Name, "FG_穴有");
    Expect_Laid_Out(f, window);
    QCoreApplication::processEvents();
    Screenshot(&window, "mrx6_inputmf_f_square_flange.png");
  });
  EXPECT_EQ(code, 0);
}

// On the secondary-material form the quantity box stands on its own where the user clicks it: a quantity
// typed after a click goes into the quantity, and the sizes a plasma-cut reducer does not have are stored
// as 0, not as the quantity.
TEST_F(SecondaryMaterialScreenTest, AQuantityTypedAfterAClickOnTheSecondaryMaterialFormIsTheQuantity) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    Activate(Window(menu));
    Shop_Data();
    Shop_Item_Lists();
    Spec_LoadAll();
    Create_Job(menu);
    InputMF_F_Form& f = Secondary_Material_Form_With_Item_Number(menu);
    QWidget& window = Window(f);
    Click(Widget<QPushButton>(f.CB_Maru[4]));
    ASSERT_EQ(MF_Maru_Name, "丸_ﾚｼﾞｭｰｻｰ");
    // C1, C2, S1, L1 and S2, box after box.
    Click(Widget<QLineEdit>(f.Size[0]));
    for (const char* value : {"300", "200", "50", "400", "50"}) {
      Select_All_Here();
      Type_Here(value);
      Enter_Here();
    }
    // The quantity where the user sees it: the box under the mouse at the middle of the quantity box.
    QWidget& quantity = Widget<QLineEdit>(f.Size[13]);
    ASSERT_TRUE(quantity.isVisible());
    EXPECT_EQ(Widget<QLabel>(f.LabelN[22]).text(), QString("数量"));
    EXPECT_TRUE(Widget<QLabel>(f.LabelN[22]).isVisible());
    // The label stands just left of the box, on its row.
    const QRect label = Widget<QLabel>(f.LabelN[22]).geometry(), box = quantity.geometry();
    EXPECT_LE(label.right(), box.left());
    EXPECT_GE(label.right(), box.left() - 20);
    EXPECT_TRUE(label.top() < box.bottom() && box.top() < label.bottom()) << "the label is not on the box's row";
    EXPECT_FALSE(Host()->WidgetOf(f.Size[99])->isVisible());
    QWidget* under_mouse = window.childAt(quantity.mapTo(&window, quantity.rect().center()));
    ASSERT_NE(under_mouse, nullptr);
    Click(*under_mouse);
    Select_All_Here();
    Type_Here("3");
    EXPECT_EQ(f.Size[13].Text.get(), "3");
    EXPECT_EQ(f.Size[99].Text.get(), "");
    Type_Here("+");
    ASSERT_EQ(Figure_Ready, -1);
    Click_Answering(Widget<QPushButton>(f.CB_Out));
    const db::Value id = Data_Con.Scalar("SELECT MAX(丸副入力ID) FROM Data_丸副_単体設定 WHERE ﾃﾞｰﾀID = ?", {Bukken_ID});
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(Data_Con.Scalar("SELECT 数量 FROM Data_丸副_単体設定 WHERE 丸副入力ID = ?", {id}).AsDouble(), 3.0);
    const auto size = [&](const std::string& column) {
      return Data_Con.Scalar("SELECT " + column + " FROM Data_丸副_ｻｲｽﾞ WHERE 丸副入力ID = ?", {id}).AsDouble();
    };
    for (const char* absent : {"W1", "H1", "C3", "R1"}) EXPECT_EQ(size(absent), 0.0) << absent;  // no reducer size
    EXPECT_EQ(size("C1"), 300.0);
    EXPECT_EQ(size("C2"), 200.0);
    EXPECT_EQ(size("L1"), 400.0);
    Screenshot(&window, "mrx6_inputmf_f_reducer_quantity.png");
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

// A size box clicked into with the mouse becomes the box being entered, as one reached by Enter does: the
// sketch's check then judges the value typed there against that box's own symbol.
TEST_F(Mrx6ScreenTest, ASizeBoxClickedIntoIsTheBoxBeingEntered) {
  const int code = Run_Mrx6([&] {
    Input_F_Form& f = Entry_Form_Of_A_New_Job();
    Start_F_Form& menu = *Start_F;
    Click(Widget<QPushButton>(f.CBb_Erubo));
    ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Has_Qt_Focus(Widget<QLineEdit>(f.TB_TanpinNbr1)); }));
    for (int i = 0; i < 3; ++i) Enter_Here();  // past the item-number boxes, onto the sketch
    const int16_t first = Size_Index;
    ASSERT_EQ(f.LabelN[first].Caption.get(), "W1");
    Type_Here("500");
    Enter_Here();
    ASSERT_NE(Size_Index, first);

    // Back to W1 by a click, then on to a box further on the sketch that Enter has not reached.
    auto& w1 = Widget<QLineEdit>(f.Size[first]);
    QTest::mouseClick(&w1, Qt::LeftButton, {}, QPoint(4, w1.height() / 2));
    EXPECT_EQ(Size_Index, first);
    EXPECT_TRUE(Has_Qt_Focus(w1));
    int16_t r1 = -1;
    for (int16_t i = 0; i <= 25; ++i) {
      if (f.Size.Exists(i) && f.LabelN.Exists(i) && f.LabelN[i].Caption.get() == "R1") r1 = i;
    }
    ASSERT_GE(r1, 0);
    auto& r1_box = Widget<QLineEdit>(f.Size[r1]);
    ASSERT_TRUE(r1_box.isVisible());
    QTest::mouseClick(&r1_box, Qt::LeftButton, {}, QPoint(4, r1_box.height() / 2));
    EXPECT_EQ(Size_Index, r1);
    EXPECT_TRUE(Has_Qt_Focus(r1_box));
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

// The round T's branch offset F2, clicked into with the mouse, is held within the main pipe as when Enter
// reaches it: with the main pipe 250 and the branch 150, 0 and 50 are refused with the check's message
// and the box keeps the focus.
TEST_F(Mrx6ScreenTest, ARoundTeesBranchOffsetClickedIntoRefusesAnOffsetOffThePipe) {
  const int code = Run_Mrx6([&] {
    Input_F_Form& f = Entry_Form_Of_A_New_Job();
    Start_F_Form& menu = *Start_F;
    Click(Widget<QPushButton>(f.CB_Select_Input));  // to the round shapes
    Click(Widget<QPushButton>(f.CB_Maru_TKan[0]));
    ASSERT_EQ(Shape_Name, "丸T管");
    // The shape button leaves the keyboard in the first item-number box, once the window is active.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Has_Qt_Focus(Widget<QLineEdit>(f.TB_TanpinNbr1)); }));
    for (int i = 0; i < 3; ++i) Enter_Here();
    ASSERT_EQ(f.LabelN[Size_Index].Caption.get(), "W1");
    Type_Here("250");
    Enter_Here();
    ASSERT_EQ(f.LabelN[Size_Index].Caption.get(), "W2");
    Type_Here("150");
    Enter_Here();
    int16_t f2 = -1;
    for (int16_t i = 0; i <= 25; ++i) {
      if (f.Size.Exists(i) && f.LabelN.Exists(i) && f.LabelN[i].Caption.get() == "F2") f2 = i;
    }
    ASSERT_GE(f2, 0);
    ASSERT_NE(Size_Index, f2);
    auto& box = Widget<QLineEdit>(f.Size[f2]);
    for (const char* typed : {"0", "50"}) {
      SCOPED_TRACE(typed);
      Activate(Window(f));  // a click into a window brings it forward, as the window system does
      QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(4, box.height() / 2));
      ASSERT_TRUE(Has_Qt_Focus(box));
      ASSERT_EQ(Size_Index, f2);
      Select_All_Here();
      Type_Here(typed);
      std::vector<std::string> boxes;
      QTimer answering;
      answering.setInterval(10);
      QObject::connect(&answering, &QTimer::timeout, [&] {
        if (QMessageBox* shown = vb::testing::VisibleMessageBox()) {
          boxes.push_back(shown->text().toStdString());
          Click(*shown->buttons().front());
        }
      });
      answering.start();
      Enter_Here();
      answering.stop();
      EXPECT_EQ(boxes, std::vector<std::string>{"75以上を入力して下さい！"});
      EXPECT_EQ(Size_Index, f2);
      EXPECT_NE(box.text(), QString(typed));
    }
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
