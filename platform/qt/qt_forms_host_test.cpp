#include "platform/qt/qt_forms_host.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>

#include "platform/forms/actions.h"
#include "platform/forms/viewport3d.h"
#include "platform/qt/qt_test_support.h"

namespace vb::testing {
namespace {

// What the forms' handlers did, in order (kept outside the forms: a default instance goes when unloaded).
std::vector<std::string> g_log;

// A small entry form with one control of each common kind. Layout in twips; the pixel positions the
// tests expect are these numbers divided by 15.
class SampleForm : public Form {
 public:
  Label L_Title{this, "L_Title"};
  TextBox TB_Code{this, "TB_Code"};
  ComboBox CB_Kind{this, "CB_Kind"};
  ListBox LB_Items{this, "LB_Items"};
  Frame F_Dir{this, "F_Dir"};
  OptionButton OB_Left{F_Dir, "OB_Left"};
  OptionButton OB_Right{F_Dir, "OB_Right"};
  CheckBox CK_Seal{this, "CK_Seal"};
  PictureBox Pic{this, "Pic"};
  Label L_InPic{Pic, "L_InPic"};
  ControlArray<Label> LN{this, "LN", {0}};
  CommandButton CB_OK{this, "CB_OK"};
  CommandButton CB_Close{this, "CB_Close"};
  CommandButton CB_Fail{this, "CB_Fail"};
  TextBox TB_Memo{this, "TB_Memo"};
  Timer TM_Blink{this, "TM_Blink"};

  SampleForm() {
    Caption = "寸法入力";
    ScaleWidth = 9000;
    ScaleHeight = 6000;
    Move(0, 0, 9120, 6480);
    L_Title.Caption = "ﾀﾞｸﾄ寸法";
    L_Title.Move(150, 150, 3000, 300);
    TB_Code.Move(150, 600, 2400, 360);
    CB_Kind.Style = 2;
    CB_Kind.Move(150, 1200, 2400, 360);
    for (const char* item : {"共板", "ｱﾝｸﾞﾙ", "差込"}) CB_Kind.AddItem(item);
    LB_Items.Move(150, 1800, 2400, 1200);
    for (const char* item : {"ｴﾙﾎﾞ", "ﾚｼﾞｭｰｻ", "直管"}) LB_Items.AddItem(item);
    F_Dir.Caption = "向き";
    F_Dir.Move(3000, 150, 2250, 1500);
    OB_Left.Caption = "左";
    OB_Left.Move(150, 450, 900, 300);
    OB_Right.Caption = "右";
    OB_Right.Move(1200, 450, 900, 300);
    CK_Seal.Caption = "ｼｰﾙ";
    CK_Seal.Move(3000, 1800, 1500, 300);
    Pic.Move(5400, 2000, 3000, 2250);
    L_InPic.Move(150, 150, 600, 300);
    LN[0].Caption = "W1";
    LN[0].Move(150, 3300, 600, 300);
    CB_OK.Caption = "登  録";
    CB_OK.Move(7500, 5250, 1200, 450);
    CB_Close.Caption = "戻る";
    CB_Close.Move(6150, 5250, 1200, 450);
    CB_Fail.Caption = "!";
    CB_Fail.Move(4800, 5250, 1200, 450);
    TB_Memo.MultiLine = true;
    TB_Memo.Move(150, 4200, 2400, 900);
    TM_Blink.Enabled = false;
    TM_Blink.Tick = [this] { L_Title.Caption = "tick " + std::to_string(++ticks); };

    TB_Code.KeyPress = [](int16_t& KeyAscii) {
      g_log.push_back("KeyPress " + std::to_string(KeyAscii));
      if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii = static_cast<int16_t>(KeyAscii - 'a' + 'A');
      if (KeyAscii == '-') KeyAscii = 0;
    };
    TB_Code.Change = [this] { g_log.push_back("Change " + TB_Code.Text); };
    TB_Code.GotFocus = [] { g_log.push_back("TB_Code GotFocus"); };
    TB_Code.LostFocus = [] { g_log.push_back("TB_Code LostFocus"); };
    CB_OK.Click = [this] { g_log.push_back("CB_OK " + TB_Code.Text); };
    CB_Kind.Click = [this] { g_log.push_back("CB_Kind " + CB_Kind.Text); };
    LB_Items.Click = [this] { g_log.push_back("LB_Items " + LB_Items.Text); };
    OB_Left.Click = [] { g_log.push_back("OB_Left"); };
    OB_Right.Click = [] { g_log.push_back("OB_Right"); };
    CK_Seal.Click = [this] { g_log.push_back("CK_Seal " + std::to_string(CK_Seal.Value)); };
    L_Title.Click = [] { g_log.push_back("L_Title"); };
    CB_Close.Click = [this] {
      vb::Unload(*this);
      g_log.push_back("after Unload " + Caption);  // the form's code runs on after its own Unload
    };
    CB_Fail.Click = [] { throw RuntimeError("Sample_F.CB_Fail: 型が一致しません"); };
    QueryUnload = [this](int16_t& Cancel, int16_t UnloadMode) {
      g_log.push_back("QueryUnload " + std::to_string(UnloadMode));
      Cancel = keep_open ? 1 : 0;
    };
  }

  // A red line across, a filled blue box, a green circle and a caption, in twips.
  void Draw() {
    Pic.Cls();
    Pic.state.DrawWidth = 3;
    Pic.Line(0, 750, 3000, 750, vbRed);
    Pic.Box(300, 1200, 1200, 1950, vbBlue, true);
    Pic.Circle(2250, 1500, 450, vbGreen);
    Pic.CurrentX = 1500;
    Pic.CurrentY = 150;
    Pic.Print("ﾀﾞｸﾄ ダクト");
  }

  bool keep_open = false;
  int ticks = 0;
};

inline auto& Sample_F = DefaultInstance<SampleForm>("Sample_F");

class QtFormsHostTest : public QtHostTest {
 protected:
  void SetUp() override {
    QtHostTest::SetUp();
    g_log.clear();
  }
  template <class W>
  W* Widget(const Control& c) {
    auto* w = qobject_cast<W*>(host_->WidgetOf(c));
    EXPECT_NE(w, nullptr) << c.FullName();
    return w;
  }
  SampleForm& ShowSample() {
    SampleForm& f = *Sample_F;
    f.Show();  // the text box, first in tab order, takes the focus
    g_log.clear();
    return f;
  }
};

TEST_F(QtFormsHostTest, WidgetsStandAtTheirTwipsDividedBy15InsideTheirContainers) {
  SampleForm& f = ShowSample();
  QWidget* window = host_->WindowOf(f);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QString("寸法入力"));
  EXPECT_EQ(window->size(), QSize(600, 400));  // the inner area 9000 x 6000 twips

  struct Case {
    const Control& control;
    QRect rect;
    const Control* container;  // nullptr: the window
  };
  const Case cases[] = {
      {f.L_Title, {10, 10, 200, 20}, nullptr},
      {f.TB_Code, {10, 40, 160, 24}, nullptr},
      {f.F_Dir, {200, 10, 150, 100}, nullptr},
      {f.OB_Right, {80, 30, 60, 20}, &f.F_Dir},  // relative to the frame
      {f.Pic, {360, 133, 200, 150}, nullptr},   // 2000 / 15 = 133.3
      {f.L_InPic, {10, 10, 40, 20}, &f.Pic},
      {f.CB_OK, {500, 350, 80, 30}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control.FullName());
    QWidget* w = host_->WidgetOf(c.control);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), c.rect);
    EXPECT_EQ(w->parentWidget(), c.container ? host_->WidgetOf(*c.container) : window);
  }

  // In a picture box with its own scale, a control stands where that scale puts it:
  // 3000 twips / 100 units = 30 twips a unit = 2 pixels a unit.
  f.Pic.Scale(0, 0, 100, 75);
  f.L_InPic.Move(50, 25, 20, 10);
  EXPECT_EQ(host_->WidgetOf(f.L_InPic)->geometry(), QRect(100, 50, 40, 20));

  Screenshot(window, "sample_form.png");
}

TEST_F(QtFormsHostTest, TheJapaneseFontShowsHalfWidthKatakanaAtHalfTheWidth) {
  SampleForm& f = ShowSample();
  QWidget* label = host_->WidgetOf(f.L_Title);
  EXPECT_EQ(QFontInfo(label->font()).family(), QString("IPAGothic"));
  EXPECT_EQ(label->font().pixelSize(), 12);  // 9 points = 180 twips = 12 pixels
  const QFontMetrics m(label->font());
  EXPECT_EQ(m.horizontalAdvance("ｱｲｳｴｵ") * 2, m.horizontalAdvance("アイウエオ"));
  EXPECT_EQ(static_cast<QLabel*>(label)->text(), QString("ﾀﾞｸﾄ寸法"));
}

TEST_F(QtFormsHostTest, ChangesFromCodeShowAtOnce) {
  SampleForm& f = ShowSample();
  f.Caption = "寸法入力 2";
  f.L_Title.Caption = "行1\r\n行2";
  f.TB_Code.Text = "500";
  f.CB_Kind.AddItem("ﾎﾞﾀﾝ");
  f.CB_Kind.ListIndex = 3;
  f.LB_Items.ListIndex = 2;
  f.OB_Right.Value = true;
  f.CK_Seal.Value = vbChecked;
  f.CB_OK.Enabled = false;
  f.TB_Code.Left = 1500;
  f.OB_Left.Container = nullptr;  // out of the frame onto the form
  f.OB_Left.Move(4500, 4500);
  f.F_Dir.Visible = false;
  Label& n1 = f.LN.Load(1);
  n1.Caption = "W2";
  n1.Move(900, 3300);
  n1.Visible = true;

  EXPECT_EQ(host_->WindowOf(f)->windowTitle(), QString("寸法入力 2"));
  EXPECT_EQ(Widget<QLabel>(f.L_Title)->text(), QString("行1\n行2"));
  EXPECT_EQ(Widget<QLineEdit>(f.TB_Code)->text(), QString("500"));
  auto* combo = Widget<QComboBox>(f.CB_Kind);
  EXPECT_EQ(combo->count(), 4);
  EXPECT_EQ(combo->currentText(), QString("ﾎﾞﾀﾝ"));
  EXPECT_EQ(Widget<QListWidget>(f.LB_Items)->currentRow(), 2);
  EXPECT_TRUE(Widget<QRadioButton>(f.OB_Right)->isChecked());
  EXPECT_FALSE(Widget<QRadioButton>(f.OB_Left)->isChecked());
  EXPECT_EQ(Widget<QCheckBox>(f.CK_Seal)->checkState(), Qt::Checked);
  EXPECT_FALSE(host_->WidgetOf(f.CB_OK)->isEnabled());
  EXPECT_EQ(host_->WidgetOf(f.TB_Code)->x(), 100);
  EXPECT_EQ(host_->WidgetOf(f.OB_Left)->parentWidget(), host_->WindowOf(f));
  EXPECT_EQ(host_->WidgetOf(f.OB_Left)->pos(), QPoint(300, 300));
  EXPECT_TRUE(host_->WidgetOf(f.OB_Left)->isVisible());
  EXPECT_FALSE(host_->WidgetOf(f.F_Dir)->isVisible());
  EXPECT_FALSE(host_->WidgetOf(f.OB_Right)->isVisible());  // hidden with its frame
  auto* loaded = Widget<QLabel>(n1);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->text(), QString("W2"));
  EXPECT_EQ(loaded->geometry(), QRect(60, 220, 40, 20));  // the size copied from LN(0)
  EXPECT_TRUE(loaded->isVisible());

  // Only the code's own events ran: mirroring fired nothing back into the model.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Change 500", "CB_Kind ﾎﾞﾀﾝ", "LB_Items 直管", "OB_Right", "CK_Seal 1"}));
  f.LN.Unload(1);
  EXPECT_EQ(host_->WidgetOf(n1), nullptr);
}

TEST_F(QtFormsHostTest, TypingGoesThroughKeyPressWhichMayChangeOrDiscardTheKey) {
  SampleForm& f = ShowSample();
  Activate(f);
  auto* edit = Widget<QLineEdit>(f.TB_Code);
  QTest::mouseClick(edit, Qt::LeftButton);
  EXPECT_TRUE(f.TB_Code.HasFocus());

  QTest::keyClicks(edit, "ab-1c");
  // 'a' 97, 'b' 98, '-' 45 (discarded), '1' 49, 'c' 99; letters upper-cased by the handler.
  EXPECT_EQ(f.TB_Code.Text, "AB1C");
  EXPECT_EQ(edit->text(), QString("AB1C"));
  EXPECT_EQ(g_log, (std::vector<std::string>{"KeyPress 97", "Change A", "KeyPress 98", "Change AB",
                                             "KeyPress 45", "KeyPress 49", "Change AB1", "KeyPress 99",
                                             "Change AB1C"}));

  // The caret moved by Qt is where the model inserts, deletes and backspaces.
  QTest::keyClick(edit, Qt::Key_Home);
  EXPECT_EQ(f.TB_Code.SelStart, 0);
  QTest::keyClick(edit, Qt::Key_Right);
  QTest::keyClicks(edit, "x");
  EXPECT_EQ(f.TB_Code.Text, "AXB1C");
  QTest::keyClick(edit, Qt::Key_Delete);
  EXPECT_EQ(f.TB_Code.Text, "AX1C");
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(f.TB_Code.Text, "AX1");
  EXPECT_EQ(edit->text(), QString("AX1"));
  EXPECT_EQ(edit->cursorPosition(), 3);
  // Enter reaches KeyPress as 13 and inserts nothing in a single-line box.
  g_log.clear();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(g_log, (std::vector<std::string>{"KeyPress 13"}));
  EXPECT_EQ(f.TB_Code.Text, "AX1");
}

TEST_F(QtFormsHostTest, AMultiLineBoxShowsCrLfAsOneLineBreakAndCountsItAsTwoCharacters) {
  SampleForm& f = ShowSample();
  Activate(f);
  f.TB_Memo.Text = "ab\r\ncd";
  auto* memo = Widget<QPlainTextEdit>(f.TB_Memo);
  EXPECT_EQ(memo->toPlainText(), QString("ab\ncd"));
  QTest::mouseClick(memo->viewport(), Qt::LeftButton);
  QTextCursor at = memo->textCursor();
  at.setPosition(3);  // Qt: a, b, LF, then before c
  memo->setTextCursor(at);
  EXPECT_EQ(f.TB_Memo.SelStart, 4);  // the model: a, b, CR, LF, then before c
  QTest::keyClicks(memo, "x");
  QTest::keyClick(memo, Qt::Key_Return);
  EXPECT_EQ(f.TB_Memo.Text, "ab\r\nx\r\ncd");
  EXPECT_EQ(memo->toPlainText(), QString("ab\nx\ncd"));
  EXPECT_EQ(memo->textCursor().position(), 5);  // model caret 7 (a b CR LF x CR LF)
}

TEST_F(QtFormsHostTest, ATimerTicksWhileEnabledWithAnInterval) {
  SampleForm& f = ShowSample();
  f.TM_Blink.Interval = 10;
  EXPECT_EQ(host_->WidgetOf(f.TM_Blink), nullptr);  // no widget, a QTimer
  QTest::qWait(50);
  EXPECT_EQ(f.ticks, 0);  // not enabled yet
  f.TM_Blink.Enabled = true;
  // A long run that keeps the window alive with DoEvents lets the timer tick meanwhile.
  QElapsedTimer clock;
  clock.start();
  while (f.ticks < 2 && clock.elapsed() < 2000) vb::DoEvents();
  EXPECT_GE(f.ticks, 2);
  EXPECT_EQ(Widget<QLabel>(f.L_Title)->text(), QString::fromStdString(f.L_Title.Caption.get()));
  f.TM_Blink.Enabled = false;
  const int stopped_at = f.ticks;
  QTest::qWait(50);
  EXPECT_EQ(f.ticks, stopped_at);
}

TEST_F(QtFormsHostTest, ClicksAndChoicesReachTheModel) {
  SampleForm& f = ShowSample();
  Activate(f);
  f.TB_Code.Text = "500";
  QTest::mouseClick(host_->WidgetOf(f.TB_Code), Qt::LeftButton);
  g_log.clear();

  QTest::mouseClick(host_->WidgetOf(f.CB_OK), Qt::LeftButton);
  auto* right = Widget<QRadioButton>(f.OB_Right);
  QTest::mouseClick(right, Qt::LeftButton);
  QTest::mouseClick(right, Qt::LeftButton);  // an option already chosen stays chosen, no second Click
  QTest::mouseClick(host_->WidgetOf(f.CK_Seal), Qt::LeftButton);
  QTest::mouseClick(host_->WidgetOf(f.CK_Seal), Qt::LeftButton);
  QTest::mouseClick(host_->WidgetOf(f.L_Title), Qt::LeftButton);

  auto* list = Widget<QListWidget>(f.LB_Items);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());

  auto* combo = Widget<QComboBox>(f.CB_Kind);
  combo->showPopup();
  QAbstractItemView* popup = combo->view();
  QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(popup->model()->index(2, 0)).center());

  EXPECT_EQ(g_log, (std::vector<std::string>{"TB_Code LostFocus", "CB_OK 500", "OB_Right", "CK_Seal 1", "CK_Seal 0",
                                             "L_Title", "LB_Items ﾚｼﾞｭｰｻ", "CB_Kind 差込"}));
  EXPECT_TRUE(f.OB_Right.Value);
  EXPECT_TRUE(right->isChecked());
  EXPECT_EQ(f.LB_Items.ListIndex, 1);
  EXPECT_EQ(f.CB_Kind.ListIndex, 2);
  EXPECT_EQ(combo->currentIndex(), 2);

  // An error escaping a handler is reported, and the program goes on.
  QTest::mouseClick(host_->WidgetOf(f.CB_Fail), Qt::LeftButton);
  EXPECT_EQ(errors_, (std::vector<std::string>{"Sample_F.CB_Fail: 型が一致しません"}));
  // A program that words its errors for the user is asked for the words of each one.
  SetErrorWords([](const helmcam::Error& e) { return std::string("データベースエラー: ") + e.what(); });
  QTest::mouseClick(host_->WidgetOf(f.CB_Fail), Qt::LeftButton);
  SetErrorWords(nullptr);
  EXPECT_EQ(errors_.back(), "データベースエラー: Sample_F.CB_Fail: 型が一致しません");
}

// One pop-up menu on controls that count their pointer in other units than the form's twips, or stand
// inside a container: a 3D view (pixels), a picture with a scale of its own inside a frame, a list in a frame.
class PopupForm : public Form {
 public:
  PopupMenu Popup1{this, "Popup1"};
  MenuItem Popup_Open{Popup1, "Popup_Open"};
  Viewport3D View{this, "View"};
  Frame F_Pic{this, "F_Pic"};
  PictureBox Pic{F_Pic, "Pic"};
  Frame F_List{this, "F_List"};
  ListBox LB{F_List, "LB"};

  PopupForm() {
    Caption = "Pop-up";
    Move(0, 0, 9120, 6480);
    Popup_Open.Caption = "開く";
    View.Move(1500, 1500, 3000, 2250);
    F_Pic.Move(5000, 300, 3600, 2700);
    Pic.Move(300, 450, 3000, 2000);
    Pic.Scale(0, 0, 100, 100);
    F_List.Move(5000, 3300, 3600, 2700);
    LB.Move(300, 450, 3000, 2000);
    for (vb::Control* c : std::initializer_list<vb::Control*>{&View, &Pic, &LB}) c->PopupMenu = &Popup1;
  }
};

// A right click opens the control's pop-up menu under the pointer, whatever the control counts its
// pointer in and however deep it stands.
TEST_F(QtFormsHostTest, APopupMenuOpensAtThePointer) {
  PopupForm f;
  f.Show();
  Activate(f);
  for (Control* c : std::initializer_list<Control*>{&f.View, &f.Pic, &f.LB}) {
    SCOPED_TRACE(c->FullName());
    QWidget* w = host_->WidgetOf(*c);
    ASSERT_NE(w, nullptr);
    const QPoint at(40, 30);
    QTest::mouseClick(w->window()->windowHandle(), Qt::RightButton, {}, w->mapTo(w->window(), at));
    QCoreApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(f.Popup1.IsOpen());
    EXPECT_EQ(f.Popup1.PopupComponent(), c);
    const QPoint pointer = w->mapToGlobal(at), corner = menu->geometry().topLeft();
    EXPECT_LE((corner - pointer).manhattanLength(), 2) << "menu at " << corner.x() << "," << corner.y() << ", pointer at "
                                                       << pointer.x() << "," << pointer.y();
    menu->close();
    QCoreApplication::processEvents();
  }
  vb::Unload(f);
}

// A log list: columns with their widths (twips / 15) and alignments, rows on top shown at once, a row
// clicked reaches the model as its choice.
class LogForm : public Form {
 public:
  ListView ListView_Log{this, "ListView_Log"};
  LogForm() {
    Caption = "Log";
    Move(0, 0, 9120, 4500);
    ListView_Log.Move(150, 150, 8400, 3000);
    ListView_Log.AddColumn("メッセージ", 4500);
    ListView_Log.AddColumn("時刻", 1500, 1);
    ListView_Log.Click = [this] { g_log.push_back("row " + std::to_string(ListView_Log.SelectedIndex)); };
  }
};
inline auto& Log_F = DefaultInstance<LogForm>("Log_F");

TEST_F(QtFormsHostTest, AReportListShowsItsColumnsAndRows) {
  LogForm& f = *Log_F;
  f.Show();
  f.ListView_Log.AddItem("older", {"10:00:00"});
  f.ListView_Log.AddItem("newer", {"10:00:05", "hidden detail"}, -1, 0);
  auto* tree = Widget<QTreeWidget>(f.ListView_Log);
  ASSERT_EQ(tree->columnCount(), 2);
  EXPECT_EQ(tree->headerItem()->text(0).toStdString(), "メッセージ");
  EXPECT_EQ(tree->columnWidth(0), 300);
  EXPECT_EQ(tree->columnWidth(1), 100);
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(), "newer");
  EXPECT_EQ(tree->topLevelItem(0)->text(1).toStdString(), "10:00:05");
  EXPECT_TRUE(tree->topLevelItem(1)->textAlignment(1) & Qt::AlignRight);

  Activate(f);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(1)).center());
  EXPECT_EQ(f.ListView_Log.SelectedIndex, 1);
  EXPECT_EQ(g_log, std::vector<std::string>{"row 1"});
  f.ListView_Log.ClearItems();
  EXPECT_EQ(tree->topLevelItemCount(), 0);
}

TEST_F(QtFormsHostTest, FocusFollowsBothWays) {
  SampleForm& f = ShowSample();
  Activate(f);
  f.CB_OK.SetFocus();
  EXPECT_TRUE(host_->WidgetOf(f.CB_OK)->hasFocus());
  QTest::mouseClick(host_->WidgetOf(f.TB_Code), Qt::LeftButton);
  EXPECT_TRUE(f.TB_Code.HasFocus());
  QTest::keyClick(host_->WidgetOf(f.TB_Code), Qt::Key_Tab);  // Qt moves on in tab order: TB_Code, CB_Kind
  EXPECT_TRUE(f.CB_Kind.HasFocus());
  EXPECT_TRUE(host_->WidgetOf(f.CB_Kind)->hasFocus());
  EXPECT_EQ(g_log, (std::vector<std::string>{"TB_Code LostFocus", "TB_Code GotFocus", "TB_Code LostFocus"}));
}

// A form that orders its boxes by TabIndex across editable combos (rows of combo, box, box made column
// by column): Tab and Shift+Tab follow the TabIndex order, through the combos' own line edits too.
class RowsForm : public Form {
 public:
  ControlArray<ComboBox> CB_Kind{this, "CB_Kind", {Range(0, 1)}};
  ControlArray<TextBox> TB_A{this, "TB_A", {Range(0, 1)}};
  ControlArray<TextBox> TB_B{this, "TB_B", {Range(0, 1)}};
  RowsForm() {
    Move(0, 0, 6120, 2480);
    ScaleWidth = 6000;
    ScaleHeight = 2000;
    int16_t tab = 0;
    for (int16_t r = 0; r <= 1; ++r) {
      CB_Kind[r].Move(150, 150 + r * 600, 1500, 360);  // Style 0: an editable combo
      CB_Kind[r].AddItem("四角");
      TB_A[r].Move(1800, 150 + r * 600, 1200, 360);
      TB_B[r].Move(3150, 150 + r * 600, 1200, 360);
      for (vb::Control* c : std::initializer_list<vb::Control*>{&CB_Kind[r], &TB_A[r], &TB_B[r]}) c->TabIndex = tab++;
    }
  }
};
inline auto& Rows_F = DefaultInstance<RowsForm>("Rows_F");

TEST_F(QtFormsHostTest, TabFollowsTabIndexAcrossEditableCombos) {
  RowsForm& f = *Rows_F;
  f.Show();
  Activate(f);
  host_->WidgetOf(f.CB_Kind[0])->setFocus();
  const std::vector<const vb::Control*> forward{&f.TB_A[0], &f.TB_B[0], &f.CB_Kind[1], &f.TB_A[1], &f.TB_B[1], &f.CB_Kind[0]};
  for (const vb::Control* want : forward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(want->HasFocus()) << "Tab to " << want->FullName();
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_TRUE(f.TB_B[1].HasFocus());
  Unload(f);
}

// Work held until a window is drawn waits while the window is shown and runs once it has been exposed;
// work held after that runs before the next event that reaches the program, a click ahead of its Click.
TEST_F(QtFormsHostTest, WorkHeldUntilAWindowIsDrawnRunsBeforeTheNextEvent) {
  SampleForm& f = *Sample_F;
  bool exposed_when_run = false;
  WhenWindowDrawn([&] {
    g_log.push_back("held");
    exposed_when_run = host_->WindowOf(f)->windowHandle()->isExposed();
  });
  f.Show();
  EXPECT_TRUE(std::find(g_log.begin(), g_log.end(), "held") == g_log.end()) << "ran before the window was drawn";
  EXPECT_TRUE(QTest::qWaitFor([] { return std::find(g_log.begin(), g_log.end(), "held") != g_log.end(); }, 5000));
  EXPECT_TRUE(exposed_when_run);

  g_log.clear();
  WhenWindowDrawn([] { g_log.push_back("held"); });
  QTest::mouseClick(host_->WidgetOf(f.CB_OK), Qt::LeftButton);
  ASSERT_FALSE(g_log.empty());
  EXPECT_EQ(g_log.front(), "held");
  EXPECT_EQ(g_log.back(), "CB_OK ");
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "held"), 1);
}

TEST_F(QtFormsHostTest, TheClipboardIsTheSystemClipboard) {
  Clipboard.SetText("ﾀﾞｸﾄ 24");
  EXPECT_EQ(QApplication::clipboard()->text(), QString("ﾀﾞｸﾄ 24"));
  QApplication::clipboard()->setText("直管");
  EXPECT_EQ(Clipboard.GetText(), "直管");
}

TEST_F(QtFormsHostTest, ThePictureBoxDrawsTheSameGeometryAsThePngWriter) {
  SampleForm& f = ShowSample();
  f.Draw();
  QWidget* pic = host_->WidgetOf(f.Pic);
  const QImage shown = pic->grab().toImage();
  const auto png = OutputDir() / "sample_picture_writer.png";
  WritePng(f.Pic, png.string());
  const QImage written(QString::fromStdString(png.string()));
  ASSERT_EQ(shown.size(), QSize(200, 150));
  ASSERT_EQ(written.size(), shown.size());

  struct Point {
    int x, y;
    QColor color;
    const char* what;
  };
  const Point points[] = {
      {100, 50, Qt::red, "on the line at y 750 / 15 = 50, 3 pixels wide"},
      {3, 50, Qt::red, "its left end"},
      {50, 105, Qt::blue, "inside the box (20, 80)-(80, 130)"},
      {180, 100, Qt::green, "the circle about (150, 100), radius 450 / 15 = 30, at its right"},
      {150, 70, Qt::green, "the circle at its top"},
      {150, 100, Qt::white, "the circle's centre, not filled"},
      {100, 120, Qt::white, "between box and circle"},
  };
  for (const Point& p : points) {
    SCOPED_TRACE(p.what);
    EXPECT_EQ(shown.pixelColor(p.x, p.y), p.color);
    EXPECT_EQ(written.pixelColor(p.x, p.y), p.color);
  }

  // A drawing after the window is up shows as soon as it is painted.
  f.Pic.Line(0, 2100, 3000, 2100, vbBlack);  // y = 140
  EXPECT_EQ(pic->grab().toImage().pixelColor(100, 140), QColor(Qt::black));
  Screenshot(pic, "sample_picture_screen.png");
}

TEST_F(QtFormsHostTest, TheCloseBoxAsksQueryUnloadAndTheModelDecides) {
  SampleForm& f = ShowSample();
  f.keep_open = true;
  host_->WindowOf(f)->close();
  EXPECT_TRUE(Forms::IsLoaded("Sample_F"));
  EXPECT_TRUE(host_->WindowOf(f)->isVisible());

  f.keep_open = false;
  host_->WindowOf(f)->close();
  EXPECT_FALSE(Forms::IsLoaded("Sample_F"));
  EXPECT_EQ(host_->WindowOf(f), nullptr);
  // Asked once each time, as from the window's close box (vbFormControlMenu 0).
  EXPECT_EQ(g_log, (std::vector<std::string>{"QueryUnload 0", "QueryUnload 0"}));
}

TEST_F(QtFormsHostTest, AHandlerThatUnloadsItsOwnFormRunsToItsEnd) {
  SampleForm& f = ShowSample();
  Activate(f);
  QTest::mouseClick(host_->WidgetOf(f.CB_Close), Qt::LeftButton);
  EXPECT_EQ(g_log, (std::vector<std::string>{"TB_Code LostFocus", "QueryUnload 1", "after Unload 寸法入力"}));
  EXPECT_FALSE(Forms::IsLoaded("Sample_F"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The next reference builds the form afresh, with new windows.
  EXPECT_TRUE(Sample_F->TB_Code.Text == "");
  EXPECT_NE(host_->WindowOf(*Sample_F), nullptr);
}

// A form shown modally by the sample form's code; its default button hides it.
class AskForm : public Form {
 public:
  TextBox TB_Note{this, "TB_Note"};
  CommandButton CB_Yes{this, "CB_Yes"};
  AskForm() {
    Caption = "確認";
    TB_Note.Move(120, 720, 2400, 360);
    CB_Yes.Caption = "はい";
    CB_Yes.Move(120, 120, 1200, 450);
    CB_Yes.Default = true;
    CB_Yes.Click = [this] {
      g_log.push_back("CB_Yes");
      Hide();
    };
  }
};
inline auto& Ask_F = DefaultInstance<AskForm>("Ask_F");

TEST_F(QtFormsHostTest, AModalFormHoldsTheCallerUntilItHides) {
  SampleForm& f = ShowSample();
  bool was_modal = false;
  WhenReady(
      &context_, [&] { return host_->WindowOf(*Ask_F) && host_->WindowOf(*Ask_F)->isVisible(); },
      [&] {
        QWidget* w = host_->WindowOf(*Ask_F);
        was_modal = w->isModal();
        g_log.push_back("shown");
        // Enter in the text box presses the form's default button.
        QTest::keyClick(host_->WidgetOf(Ask_F->TB_Note), Qt::Key_Return);
      });
  f.CB_OK.Click = [] {
    Ask_F->Show(vbModal);
    g_log.push_back("back");
  };
  host_->RunUserCode([&] { f.CB_OK.UserClick(); });
  // The click moved the focus to CB_OK first.
  EXPECT_EQ(g_log, (std::vector<std::string>{"TB_Code LostFocus", "shown", "CB_Yes", "back"}));
  EXPECT_TRUE(was_modal);
  EXPECT_FALSE(host_->WindowOf(*Ask_F)->isVisible());
}

// A window that may not become narrower than 720 or lower than 570 pixels (outer size; the frame is 16
// by 39 pixels, so its inner area may not go below 704 x 531): a user's smaller size is refused and the
// window goes back to the size it had; the smallest allowed size is taken by the form.
TEST_F(QtFormsHostTest, AWindowThatRefusesASizeGoesBackToItsOwn) {
  class Sized : public Form {
   public:
    int resizes = 0;
    Sized() {
      Move(0, 0, 800 * 15, 600 * 15);
      ScaleWidth = 784 * 15;
      ScaleHeight = 561 * 15;
      Resize = [this] { ++resizes; };
      CanResize = [](double& w, double& h, bool& resize) {
        if (w < 720 * 15 || h < 570 * 15) resize = false;
      };
    }
  } f;
  f.Show();
  QWidget* w = host_->WindowOf(f);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  ASSERT_EQ(w->size(), QSize(784, 561));

  w->resize(703, 561);  // 719 wide outside
  EXPECT_TRUE(QTest::qWaitFor([&] { return w->size() == QSize(784, 561); }, 2000)) << w->width();
  EXPECT_DOUBLE_EQ(f.Width, 800 * 15);
  EXPECT_EQ(f.resizes, 0);

  w->resize(704, 531);  // 720 x 570 outside
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.resizes == 1; }, 2000));
  QTest::qWait(50);
  EXPECT_DOUBLE_EQ(f.Width, 720 * 15);
  EXPECT_DOUBLE_EQ(f.Height, 570 * 15);
  EXPECT_EQ(w->size(), QSize(704, 531));
  EXPECT_TRUE(errors_.empty());
}

// A form's icon is a picture among the program's resources by name; a name without a picture shows none.
TEST_F(QtFormsHostTest, AFormShowsTheIconItNames) {
  Form f;
  f.Icon = "Icon_Test";
  f.Show();
  QWidget* w = host_->WindowOf(f);
  EXPECT_FALSE(w->windowIcon().isNull());
  f.Icon = "Icon_Missing";
  EXPECT_TRUE(w->windowIcon().isNull());
}

// A click on a row of a list whose rows can be marked together marks that row alone, as a plain click
// does, and makes it the chosen row.
TEST_F(QtFormsHostTest, AClickOnAMultiSelectListMarksThatRowAlone) {
  class Rows : public Form {
   public:
    ListView List{this, "List"};
    int clicks = 0;
    Rows() {
      List.MultiSelect = true;
      List.Move(150, 150, 4000, 2000);
      List.AddColumn("番号", 3000);
      for (const char* text : {"1", "2", "3"}) List.AddItem(text);
      List.SetItemSelected(0, true);
      List.Click = [this] { ++clicks; };
    }
  } f;
  f.Show();
  auto* tree = qobject_cast<QTreeWidget*>(host_->WidgetOf(f.List));
  ASSERT_NE(tree, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host_->WindowOf(f)));
  EXPECT_EQ(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(2)).center());
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.List.ItemSelected(0));
  EXPECT_FALSE(f.List.ItemSelected(1));
  EXPECT_TRUE(f.List.ItemSelected(2));
  EXPECT_EQ(f.List.SelectedIndex.get(), 2);
  EXPECT_EQ(f.clicks, 1);
  EXPECT_TRUE(tree->topLevelItem(2)->isSelected());
  EXPECT_FALSE(tree->topLevelItem(0)->isSelected());
}

// A row far down a list made visible is scrolled into the list's view.
TEST_F(QtFormsHostTest, MakeVisibleScrollsTheRowIntoView) {
  class Rows : public Form {
   public:
    ListView List{this, "List"};
    Rows() {
      List.Move(150, 150, 4000, 2000);
      List.AddColumn("番号", 3000);
      for (int i = 0; i < 100; ++i) List.AddItem(std::to_string(i));
    }
  } f;
  f.Show();
  auto* tree = qobject_cast<QTreeWidget*>(host_->WidgetOf(f.List));
  ASSERT_NE(tree, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host_->WindowOf(f)));
  QTreeWidgetItem* row = tree->topLevelItem(80);
  EXPECT_FALSE(tree->viewport()->rect().intersects(tree->visualItemRect(row)));
  f.List.MakeVisible(80);
  QCoreApplication::processEvents();
  EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualItemRect(row)));
}

// A list box whose rows are columns joined by TAB shows each column under the label that heads it; a
// column's leading blanks (which lined it up on a fixed font's tab stops) do not push it off its heading.
class HeadedListForm : public Form {
 public:
  ControlArray<Label> Head{this, "Head", {0, 1, 2}};
  Label L_Title{this, "L_Title"};
  ListBox List_Rows{this, "List_Rows"};
  HeadedListForm() {
    Caption = "一覧";
    Move(0, 0, 9120, 5000);
    L_Title.Caption = "一覧表";  // a title higher up is no heading
    L_Title.Move(1500, 0, 3000, 255);
    // Created out of their left-to-right order, as a form's heading array often is.
    const double lefts[] = {3000, 150, 1650};
    const char* captions[] = {"材質", "番号", "形状名"};
    for (int16_t i = 0; i < 3; ++i) {
      Head[i].Caption = captions[i];
      Head[i].Move(lefts[i], 600, 1200, 255);
    }
    List_Rows.Move(150, 900, 6000, 2400);
  }
};
inline auto& HeadedList_F = DefaultInstance<HeadedListForm>("HeadedList_F");

TEST_F(QtFormsHostTest, TabJoinedRowsLineUpUnderTheirHeadings) {
  HeadedListForm& f = *HeadedList_F;
  f.List_Rows.AddItem("EA-1\t          ｴﾙﾎﾞ\t   SUS");
  f.List_Rows.AddItem("1234567890\tﾚｼﾞｭｰｻ\tZ");
  // A number written as its system and its number, two columns under the one heading 番号.
  f.List_Rows.AddItem("SA\t  1\t  ｴﾙﾎﾞ\t  SUS");
  // Fields padded with blanks to their byte widths, as the hand-over and CAD-link lists write them: the
  // padding of the system name does not push the number, and so every column after it, off its heading.
  f.List_Rows.AddItem("  SA                            \t    1     \t  ｴﾙﾎﾞ      \t  SUS   ");
  f.Show();
  auto* list = Widget<QListWidget>(f.List_Rows);
  QCoreApplication::processEvents();
  Screenshot(host_->WindowOf(f), "list_headed_columns.png");
  const QImage shot = list->viewport()->grab().toImage();
  // The heading's left edge in the rows' pixels: its twips from the list's left, / 15, less the frame.
  auto column_x = [&](const Label& head) { return static_cast<int>((head.Left - f.List_Rows.Left) / 15) - list->frameWidth(); };
  // The leftmost inked pixel of a row from x on.
  auto first_ink = [&](int row, int from) {
    const QRect band = list->visualItemRect(list->item(row));
    for (int x = std::max(0, from); x < shot.width(); ++x) {
      for (int y = band.top() + 1; y < band.bottom(); ++y) {
        if (qGray(shot.pixel(x, y)) < 128) return x;
      }
    }
    return -1;
  };
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    // Number under 番号, shape under 形状名, material under 材質: each column's first ink at its heading's
    // left edge, with nothing in the 15 pixels before it.
    for (int16_t head : {1, 2, 0}) {
      const int x = column_x(f.Head[head]);
      const int ink = first_ink(row, x - 15);
      EXPECT_GE(ink, x - 1) << f.Head[head].Caption.get();
      EXPECT_LE(ink, x + 4) << f.Head[head].Caption.get();
    }
  }
  EXPECT_EQ(f.List_Rows.List(0), "EA-1\t          ｴﾙﾎﾞ\t   SUS");  // the item's text is the program's
}

// A form a program loads hidden at start and shows later (most of MRX6's are).
class HiddenForm : public Form {
 public:
  Label L_Name{this, "L_Name"};
  TextBox TB_Size{this, "TB_Size"};
  ControlArray<Label> LN{this, "LN", {0}};
  HiddenForm() {
    Caption = "ｴﾙﾎﾞ";
    Move(0, 0, 4500, 3000);
    L_Name.Move(150, 150, 1500, 300);
    TB_Size.Move(150, 600, 1500, 360);
    LN[0].Move(150, 1200, 600, 300);
  }
};

inline auto& Hidden_F = DefaultInstance<HiddenForm>("Hidden_F");

bool HasTopLevel(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == name) return true;
  }
  return false;
}

TEST_F(QtFormsHostTest, AHiddenFormGetsItsWindowWhenFirstShownWithWhatWasSetMeanwhile) {
  HiddenForm& f = *Hidden_F;  // loaded, not shown
  f.Caption = "ｴﾙﾎﾞ 2";
  f.L_Name.Caption = "R200";
  f.TB_Size.Text = "500";
  f.TB_Size.Left = 300;
  Label& n1 = f.LN.Load(1);
  n1.Caption = "H";
  n1.Visible = true;
  EXPECT_FALSE(HasTopLevel("Hidden_F"));  // no window is built for a form nobody has seen

  f.Show();
  ASSERT_TRUE(HasTopLevel("Hidden_F"));
  QWidget* w = host_->WindowOf(f);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QString("ｴﾙﾎﾞ 2"));
  EXPECT_EQ(Widget<QLabel>(f.L_Name)->text(), QString("R200"));
  EXPECT_EQ(Widget<QLineEdit>(f.TB_Size)->text(), QString("500"));
  EXPECT_EQ(host_->WidgetOf(f.TB_Size)->x(), 20);
  EXPECT_EQ(Widget<QLabel>(n1)->text(), QString("H"));
  // Shown once, it follows the code at once as every shown form does.
  f.L_Name.Caption = "R300";
  EXPECT_EQ(Widget<QLabel>(f.L_Name)->text(), QString("R300"));
  vb::Unload(f);
  EXPECT_EQ(host_->WindowOf(f), nullptr);
}

TEST_F(QtFormsHostTest, AHiddenFormAskedForItsWidgetsOrUnloadedUnseenIsWhole) {
  HiddenForm& f = *Hidden_F;
  f.TB_Size.Text = "350";
  // A caller that asks for a widget of a form never shown gets it, with the form's state.
  auto* box = Widget<QLineEdit>(f.TB_Size);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), QString("350"));
  EXPECT_FALSE(host_->WindowOf(f)->isVisible());
  vb::Unload(f);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the unloaded window goes
  ASSERT_FALSE(HasTopLevel("Hidden_F"));

  HiddenForm& again = *Hidden_F;  // a new instance, unloaded again before anybody saw it
  again.TB_Size.Text = "1";
  vb::Unload(again);
  EXPECT_FALSE(HasTopLevel("Hidden_F"));
}

}  // namespace
// A form with the two kinds of box a program fills: a text box and an editable combo, each narrower than
// the numbers written into it, and a box for the focus to go to.
class LongTextForm : public Form {
 public:
  TextBox TB_Long{this, "TB_Long"};
  ComboBox CB_Long{this, "CB_Long"};
  TextBox TB_Other{this, "TB_Other"};
  LongTextForm() {
    Caption = "寸法";
    ScaleWidth = 6000;
    ScaleHeight = 3000;
    Move(0, 0, 6120, 3480);
    TB_Long.Move(150, 150, 900, 360);
    CB_Long.Style = 0;
    CB_Long.Move(150, 750, 1200, 360);
    TB_Other.Move(150, 1350, 900, 360);
  }
};
inline auto& LongText_F = DefaultInstance<LongTextForm>("LongText_F");

// A number longer than its box, written by the program, shows its first characters: written while
// another box has the focus, written into the current box and selected whole as the forms select the box
// the user is in, and after the focus has left that box. A shop reads a radius from its head, not its tail
// ("975.10377524833" in a box four digits wide read "524833").
TEST_F(QtFormsHostTest, ABoxTheProgramFillsShowsItsTextFromTheStart) {
  LongTextForm& f = *LongText_F;
  f.Show();
  Activate(f);
  const std::string text = "975.10377524833";
  for (EditControl* box : std::initializer_list<EditControl*>{&f.TB_Long, &f.CB_Long}) {
    SCOPED_TRACE(box->Name);
    QLineEdit* edit = host_->WidgetOf(*box)->findChild<QLineEdit*>();
    if (!edit) edit = qobject_cast<QLineEdit*>(host_->WidgetOf(*box));
    ASSERT_NE(edit, nullptr);
    ASSERT_LT(edit->width(), edit->fontMetrics().horizontalAdvance(QString::fromStdString(text)));
    // Written while the user is in another box.
    f.TB_Other.SetFocus();
    box->Text = text;
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->text().toStdString(), text);
    EXPECT_EQ(edit->cursorPosition(), 0);
    // The current box, its whole text selected, so that typing replaces it.
    box->SetFocus();
    box->SelStart = 0;
    box->SelLength = static_cast<int32_t>(text.size());
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->selectedText().toStdString(), text);
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_EQ(box->SelText.operator std::string(), text);
    // The user goes on to the next box.
    f.TB_Other.SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_EQ(box->SelStart.get(), 0);
    box->Text = "";
  }
  // The box the user is in is hidden (a sketch redrawn for other sizes): Qt passes the focus on to the next
  // box, selecting its text whole as a Tab does, and the user then goes elsewhere.
  f.TB_Long.Text = text;
  f.TB_Other.SetFocus();
  QCoreApplication::processEvents();
  f.TB_Other.Visible = false;
  QCoreApplication::processEvents();
  f.CB_Long.SetFocus();
  QCoreApplication::processEvents();
  auto* passed = qobject_cast<QLineEdit*>(host_->WidgetOf(f.TB_Long));
  EXPECT_EQ(passed->cursorPosition(), 0);
  EXPECT_EQ(f.TB_Long.SelStart.get(), 0);
  Unload(f);
}

}  // namespace vb::testing
