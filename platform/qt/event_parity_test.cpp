// The events a user's real input raises on screen are those the headless forms raise for the same action,
// in the same order: every case drives one control with real Qt input (mouse and key events through the
// application, as the window system delivers them) and compares what the handlers heard with what they
// hear when a test does the same through the forms' own user actions.
#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWheelEvent>
#include <map>

#include "platform/forms/grids.h"
#include "platform/forms/panels.h"
#include "platform/forms/small_controls.h"
#include "platform/forms/viewport3d.h"
#include "platform/qt/qt_test_support.h"

namespace vb::testing {
namespace {

// The one record that the handlers below append to. Both kinds of run clear it just before the
// action and copy it before the form closes, so events from showing and closing the form stay out
// of the comparison.
std::vector<std::string> g_heard;

// Every event of a control, as "Name.Event" (keys and buttons with their codes).
void Hear(Control& c) {
  // The name is copied into the handlers, so they do not refer back to this function's argument
  // once it has returned.
  const std::string n = c.Name;
  auto said = [n](const std::string& what) { g_heard.push_back(n + "." + what); };
  c.Click = [said] { said("Click"); };
  c.DblClick = [said] { said("DblClick"); };
  c.Change = [said] { said("Change"); };
  c.GotFocus = [said] { said("GotFocus"); };
  c.LostFocus = [said] { said("LostFocus"); };
  c.KeyPress = [said](int16_t& k) { said("KeyPress " + std::to_string(k)); };
  c.KeyDown = [said](int16_t& k, int16_t s) { said("KeyDown " + std::to_string(k) + " " + std::to_string(s)); };
  c.KeyUp = [said](int16_t& k, int16_t s) { said("KeyUp " + std::to_string(k) + " " + std::to_string(s)); };
  // The position is left out of the text on purpose: many cases click the middle of a widget on
  // screen and pass 0, 0 to the headless form, so positions would differ where the events agree.
  c.MouseDown = [said](int16_t b, int16_t s, double, double) { said("MouseDown " + std::to_string(b) + " " + std::to_string(s)); };
  c.MouseUp = [said](int16_t b, int16_t s, double, double) { said("MouseUp " + std::to_string(b) + " " + std::to_string(s)); };
  c.MouseWheel = [said](int16_t, int32_t delta, double, double, bool& handled) {
    said("MouseWheel " + std::to_string(delta));
    handled = true;
  };
}

// One control of every kind the programs' forms use that a user clicks or types into (menus, tool bars, tabs,
// splitters and the status bar are the host's own bars). T2 holds the focus before each case.
class ParityForm : public Form {
 public:
  TextBox T1{this, "T1"};
  TextBox T2{this, "T2"};
  CommandButton B{this, "B"};
  CheckBox K{this, "K"};
  Frame Fr{this, "Fr"};
  // The options are made as children of the frame, not of the form, so their positions below are
  // measured inside it.
  OptionButton O1{Fr, "O1"};
  OptionButton O2{Fr, "O2"};
  ComboBox C{this, "C"};
  ListBox Lb{this, "Lb"};
  PictureBox Pic{this, "Pic"};
  Label La{this, "La"};
  TextBox M{this, "M"};
  ListView Lv{this, "Lv"};
  HScrollBar Sb{this, "Sb"};
  StringGrid G{this, "G"};
  TreeView Tv{this, "Tv"};
  Panel Pn{this, "Pn"};
  Image Im{this, "Im"};
  Viewport3D V3{this, "V3"};
  SpinEdit Sp{this, "Sp"};

  ParityForm() {
    Caption = "Parity";
    ScaleWidth = 9000;
    ScaleHeight = 9000;
    Move(0, 0, 9120, 9510);
    T1.Move(150, 150, 2400, 360);
    T2.Move(150, 600, 2400, 360);
    B.Caption = "OK";
    B.Move(3000, 150, 1200, 450);
    K.Caption = "check";
    K.Move(3000, 750, 1500, 300);
    Fr.Caption = "frame";
    Fr.Move(5000, 150, 2250, 1500);
    O1.Caption = "one";
    O1.Move(150, 450, 900, 300);
    O2.Caption = "two";
    O2.Move(1200, 450, 900, 300);
    C.Style = 2;
    C.Move(150, 1050, 2400, 360);
    for (const char* item : {"a", "b", "c"}) C.AddItem(item);
    Lb.Move(150, 1500, 2400, 1200);
    for (const char* item : {"x", "y", "z"}) Lb.AddItem(item);
    Pic.Move(3000, 1800, 1500, 1200);
    La.Caption = "label";
    La.Move(5000, 1800, 1500, 300);
    M.MultiLine = true;
    M.Move(5000, 2250, 2000, 900);
    Lv.Move(150, 3000, 4000, 1500);
    Lv.AddColumn("name", 2000);
    Lv.AddColumn("size", 1500);
    for (const char* row : {"r2", "r1", "r0"}) Lv.AddItem(row, {"1"});
    Sb.Min = 0;
    Sb.Max = 10;
    Sb.Move(4500, 3300, 2400, 300);
    // Columns run from 0 to 2 and rows from 0 to 3, with row 0 as the heading. The cases click
    // column 1 of row 2 and column 2 of the heading, so the grid must not get smaller than that.
    G.ColCount = 3;
    G.RowCount = 4;
    G.Move(150, 4650, 3600, 1800);
    Tv.Move(4000, 4650, 2400, 1800);
    for (const char* node : {"n0", "n1", "n2"}) Tv.AddNode(-1, node);
    Pn.Move(6600, 4650, 1800, 900);
    Im.Move(6600, 5700, 1800, 900);
    V3.Move(150, 6600, 2400, 1800);
    Sp.Move(3000, 6600, 1500, 360);
    // Runs after the controls are set up, so the handlers are not there to hear the changes made
    // above.
    for (vb::Control* c : Controls()) Hear(*c);
    // Hear does not cover this event, which carries the column first and then the row.
    G.SelectCell = [](int32_t col, int32_t row, bool&) {
      g_heard.push_back("G.SelectCell " + std::to_string(col) + " " + std::to_string(row));
    };
    // Set through the list view's own type, whereas Hear assigns through Control&; the recorded
    // text is the same in both.
    Lv.Click = [] { g_heard.push_back("Lv.Click"); };
  }
};

inline auto& Parity_F = DefaultInstance<ParityForm>("Parity_F");

struct Case {
  // Also the key under which the second test looks up its expected order, so the two spellings
  // must stay equal.
  const char* name;
  std::function<void(ParityForm&, QtFormsHost&)> real;  // the user's input on screen
  std::function<void(ParityForm&)> model;               // the same action through the headless forms
};

// Shorthand for the table below: the Qt widget with which the host shows a control.
QWidget* W(QtFormsHost& h, const Control& c) { return h.WidgetOf(c); }

void RealDoubleClick(QWidget* w, QPoint at) {
  // What the window system delivers for a double click: press, release, the second press as a double
  // click, release.
  QTest::mousePress(w, Qt::LeftButton, {}, at);
  QTest::mouseRelease(w, Qt::LeftButton, {}, at);
  // This stands for the second press alone, which is why the first press and both releases are
  // sent separately.
  QTest::mouseDClick(w, Qt::LeftButton, {}, at);
  // The release after the double click gives the second MouseUp in the expected order: MouseDown,
  // MouseUp, Click, DblClick, MouseUp.
  QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

const std::vector<Case>& Cases() {
  // Built once and shared by both tests. The lambdas capture nothing and are given the form and
  // the host for each run, so no case holds on to a form that has been closed. Where the model
  // passes a real position it is in form units, 15 to a pixel: the point (10, 8) on screen is 150,
  // 120.
  static const std::vector<Case> cases = {
      {"click into a text box",
       [](ParityForm& f, QtFormsHost& h) { QTest::mouseClick(W(h, f.T1), Qt::LeftButton, {}, QPoint(10, 8)); },
       [](ParityForm& f) { f.T1.UserMouseClick(vbLeftButton, 0, 150, 120); }},
      {"shift-click into a multi-line box",
       [](ParityForm& f, QtFormsHost& h) {
         // A text edit is a scroll area in Qt, and the mouse events over its text go to the
         // viewport, not to the outer widget. The list, tree and grid cases click the viewport for
         // the same reason.
         auto* e = qobject_cast<QPlainTextEdit*>(W(h, f.M));
         QTest::mouseClick(e->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 8));
       },
       [](ParityForm& f) { f.M.UserMouseClick(vbLeftButton, vbShiftMask, 150, 120); }},
      {"click a button",
       [](ParityForm& f, QtFormsHost& h) { QTest::mouseClick(W(h, f.B), Qt::LeftButton); },
       [](ParityForm& f) { f.B.UserMouseClick(vbLeftButton, 0, 0, 0); }},
      {"right-click a button",
       [](ParityForm& f, QtFormsHost& h) { QTest::mouseClick(W(h, f.B), Qt::RightButton); },
       [](ParityForm& f) { f.B.UserMouseClick(vbRightButton, 0, 0, 0); }},
      {"click a check box",
       [](ParityForm& f, QtFormsHost& h) { QTest::mouseClick(W(h, f.K), Qt::LeftButton); },
       [](ParityForm& f) { f.K.UserMouseClick(vbLeftButton, 0, 0, 0); }},
      {"click an option",
       [](ParityForm& f, QtFormsHost& h) { QTest::mouseClick(W(h, f.O2), Qt::LeftButton); },
       [](ParityForm& f) { f.O2.UserMouseClick(vbLeftButton, 0, 0, 0); }},
      {"click a frame",
       [](ParityForm& f, QtFormsHost& h) { QTest::mouseClick(W(h, f.Fr), Qt::LeftButton, {}, QPoint(140, 80)); },
       [](ParityForm& f) { f.Fr.UserMouseClick(vbLeftButton, 0, 0, 0); }},
      {"click a label",
       [](ParityForm& f, QtFormsHost& h) { QTest::mouseClick(W(h, f.La), Qt::LeftButton); },
       [](ParityForm& f) { f.La.UserMouseClick(vbLeftButton, 0, 0, 0); }},
      {"click a picture box",
       [](ParityForm& f, QtFormsHost& h) { QTest::mouseClick(W(h, f.Pic), Qt::LeftButton); },
       [](ParityForm& f) { f.Pic.UserMouseClick(vbLeftButton, 0, 0, 0); }},
      {"double-click a picture box",
       [](ParityForm& f, QtFormsHost& h) { RealDoubleClick(W(h, f.Pic), QPoint(20, 20)); },
       [](ParityForm& f) { f.Pic.UserMouseDblClick(0, 0, 0); }},
      {"turn the wheel over a picture box",
       [](ParityForm& f, QtFormsHost& h) {
         QWidget* w = W(h, f.Pic);
         const QPointF at(20, 20);
         // Qt counts a wheel turn in eighths of a degree, so -120 is one notch of 15 degrees
         // towards the user. The model passes the same number, and the recorded text contains it.
         QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
         // sendEvent delivers at once and does not take ownership, so the event can live on the
         // stack.
         QApplication::sendEvent(w, &wheel);
       },
       [](ParityForm& f) { f.Pic.UserMouseWheel(-120); }},
      {"click a list's second row",
       [](ParityForm& f, QtFormsHost& h) {
         auto* l = qobject_cast<QListWidget*>(W(h, f.Lb));
         // Items count from 0, so item 1 is the second row. Its rectangle is in viewport
         // coordinates, which is what the click needs.
         QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
       },
       [](ParityForm& f) { f.Lb.UserMouseClickItem(1); }},
      {"double-click a list's third row",
       [](ParityForm& f, QtFormsHost& h) {
         auto* l = qobject_cast<QListWidget*>(W(h, f.Lb));
         RealDoubleClick(l->viewport(), l->visualItemRect(l->item(2)).center());
       },
       [](ParityForm& f) { f.Lb.UserMouseDblClickItem(2); }},
      {"click a report list's row",
       [](ParityForm& f, QtFormsHost& h) {
         // The report list is a QTreeWidget on screen, with its rows as top-level items.
         auto* t = qobject_cast<QTreeWidget*>(W(h, f.Lv));
         QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->topLevelItem(1)).center());
       },
       [](ParityForm& f) { f.Lv.UserMouseClickItem(1); }},
      {"choose from a combo's list",
       [](ParityForm& f, QtFormsHost& h) {
         auto* cb = qobject_cast<QComboBox*>(W(h, f.C));
         QTest::mouseClick(cb, Qt::LeftButton);
         // The list opens in a popup that may not be visible yet when the click returns. If it
         // never shows, the assertion leaves only this lambda, and OnScreen still closes the form.
         ASSERT_TRUE(QTest::qWaitFor([cb] { return cb->view()->isVisible(); }));
         // The pointer goes down on the item and moves on it before the button comes up: a combo box takes
         // no release that follows the opening of its list too closely without a move.
         QAbstractItemView* popup = cb->view();
         // Row 2 is the third item, "c", the same one that the model selects by its index.
         const QPoint item = popup->visualRect(popup->model()->index(2, 0)).center();
         QTest::mousePress(popup->viewport(), Qt::LeftButton, {}, item);
         QTest::mouseMove(popup->viewport(), item + QPoint(2, 0));
         QTest::mouseRelease(popup->viewport(), Qt::LeftButton, {}, item + QPoint(2, 0));
       },
       [](ParityForm& f) { f.C.UserSelect(int16_t{2}); }},
      {"click a scroll bar's right arrow",
       [](ParityForm& f, QtFormsHost& h) {
         auto* s = qobject_cast<QScrollBar*>(W(h, f.Sb));
         QStyleOptionSlider opt;
         // initFrom fills in only what widgets have in common, such as the rectangle and state.
         // Orientation, range and position are set by hand because the style works out the parts
         // of a scroll bar from them.
         opt.initFrom(s);
         opt.orientation = s->orientation();
         opt.minimum = s->minimum();
         opt.maximum = s->maximum();
         opt.sliderPosition = s->value();
         // Asking the style for the arrow's place keeps the case independent of how a given style
         // lays out its scroll bars.
         const QRect arrow = s->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, s);
         QTest::mouseClick(s, Qt::LeftButton, {}, arrow.center());
       },
       [](ParityForm& f) { f.Sb.UserScroll(1); }},
      {"click a grid's cell",
       [](ParityForm& f, QtFormsHost& h) {
         auto* t = qobject_cast<QTableWidget*>(W(h, f.G));
         // Qt's index takes the row first and the model's call takes the column first: index(2, 1)
         // here is cell (1, 2) below, recorded as "G.SelectCell 1 2".
         QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(2, 1)).center());
       },
       [](ParityForm& f) { f.G.UserMouseClickCell(1, 2); }},
      {"click a grid's heading cell",
       [](ParityForm& f, QtFormsHost& h) {
         auto* t = qobject_cast<QTableWidget*>(W(h, f.G));
         // The heading is row 0 of the table itself, not a separate header widget, so it is
         // clicked like another cell.
         QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 2)).center());
       },
       [](ParityForm& f) { f.G.UserMouseClickCell(2, 0); }},
      {"click a tree's node",
       [](ParityForm& f, QtFormsHost& h) {
         auto* t = qobject_cast<QTreeWidget*>(W(h, f.Tv));
         // Top-level item 1 is "n1", matching TopNodes()[1] on the headless side.
         QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->topLevelItem(1)).center());
       },
       [](ParityForm& f) { f.Tv.UserMouseClickNode(f.Tv.TopNodes()[1]); }},
      {"click a panel",
       [](ParityForm& f, QtFormsHost& h) { QTest::mouseClick(W(h, f.Pn), Qt::LeftButton, {}, QPoint(20, 20)); },
       [](ParityForm& f) { f.Pn.UserMouseClick(vbLeftButton, 0, 0, 0); }},
      {"double-click an image",
       [](ParityForm& f, QtFormsHost& h) { RealDoubleClick(W(h, f.Im), QPoint(20, 20)); },
       [](ParityForm& f) { f.Im.UserMouseDblClick(0, 0, 0); }},
      {"click the 3D view",
       [](ParityForm& f, QtFormsHost& h) { QTest::mouseClick(W(h, f.V3), Qt::LeftButton, {}, QPoint(20, 20)); },
       [](ParityForm& f) { f.V3.UserMouseClick(vbLeftButton, 0, 0, 0); }},
      {"right-click the 3D view",
       [](ParityForm& f, QtFormsHost& h) { QTest::mouseClick(W(h, f.V3), Qt::RightButton, {}, QPoint(20, 20)); },
       [](ParityForm& f) { f.V3.UserMouseClick(vbRightButton, 0, 0, 0); }},
      {"click into a spin edit",
       [](ParityForm& f, QtFormsHost& h) { QTest::mouseClick(W(h, f.Sp), Qt::LeftButton, {}, QPoint(10, 8)); },
       [](ParityForm& f) { f.Sp.UserMouseClick(vbLeftButton, 0, 150, 120); }},
      {"spin a spin edit up with the arrow key",
       [](ParityForm& f, QtFormsHost& h) {
         // T2 has the focus when a case starts, so the click brings it to the spin edit before the
         // key is sent. The model clicks first as well, to raise the same focus and mouse events.
         QTest::mouseClick(W(h, f.Sp), Qt::LeftButton, {}, QPoint(10, 8));
         QTest::keyClick(W(h, f.Sp), Qt::Key_Up);
       },
       [](ParityForm& f) {
         f.Sp.UserMouseClick(vbLeftButton, 0, 150, 120);
         f.Sp.UserSpin(1);
       }},
      {"type a digit into a spin edit",
       [](ParityForm& f, QtFormsHost& h) {
         QTest::mouseClick(W(h, f.Sp), Qt::LeftButton, {}, QPoint(10, 8));
         QTest::keyClick(W(h, f.Sp), Qt::Key_7);
       },
       [](ParityForm& f) {
         f.Sp.UserMouseClick(vbLeftButton, 0, 150, 120);
         // 55 is the key's code and also the character code of '7', so KeyDown, KeyPress and KeyUp
         // all carry the same number here, unlike for a letter.
         f.Sp.UserKeyDown(55);
         f.Sp.PressKey('7');
         f.Sp.UserKeyUp(55);
       }},
      {"type a letter",
       [](ParityForm& f, QtFormsHost& h) { QTest::keyClick(W(h, f.T2), Qt::Key_A); },
       [](ParityForm& f) {
         // The key code and the character differ for a letter: the A key is 65, while the 'a' it
         // makes is 97. The record therefore reads KeyDown 65, KeyPress 97, Change, KeyUp 65.
         f.T2.UserKeyDown(65);
         f.T2.PressKey('a');
         f.T2.UserKeyUp(65);
       }},
      {"press Enter in a text box",
       [](ParityForm& f, QtFormsHost& h) { QTest::keyClick(W(h, f.T2), Qt::Key_Return); },
       [](ParityForm& f) {
         f.T2.UserKeyDown(vbKeyReturn);
         // Enter also makes a character, the carriage return with code 13, so a KeyPress belongs
         // between the key going down and coming up.
         f.T2.PressKey(13);
         f.T2.UserKeyUp(vbKeyReturn);
       }},
      {"Tab to the next box",
       [](ParityForm& f, QtFormsHost& h) { QTest::keyClick(W(h, f.T2), Qt::Key_Tab); },
       [](ParityForm& f) { f.B.SetFocus(); }},
  };
  return cases;
}

// Runs one case either without a host or on screen and returns what was heard. Both ways begin
// with Fresh and end with Close, so the two lists start from the same state and can be compared
// directly.
class EventParityTest : public QtHostTest {
 protected:
  // The form shown afresh with the focus on T2, and nothing heard yet.
  ParityForm& Fresh() {
    ParityForm& f = *Parity_F;
    f.Show();
    f.T2.SetFocus();
    // Cleared last, because showing the form and moving the focus to T2 can raise events of their
    // own.
    g_heard.clear();
    return f;
  }
  void Close() {
    // The form has to be unloaded before DisposeUnloaded can find it among the unloaded ones.
    vb::Unload(*Parity_F);
    Forms::DisposeUnloaded();
  }
  // What the headless forms raise for the case, with no host on screen.
  std::vector<std::string> Headless(const Case& c) {
    // The host is taken away before the form is shown and put back only after it is closed, so the
    // form spends its whole life without one. Changing the order would show it under one host and
    // close it under another.
    SetFormsHost(nullptr);
    ParityForm& f = Fresh();
    c.model(f);
    // Copied before Close, since unloading may still reach the handlers.
    std::vector<std::string> heard = g_heard;
    Close();
    SetFormsHost(host_.get());
    return heard;
  }
  std::vector<std::string> OnScreen(const Case& c) {
    ParityForm& f = Fresh();
    // Keyboard focus in Qt belongs to the active window, so the form is activated and the pending
    // events are worked off before the input starts.
    Activate(f);
    QApplication::processEvents();
    // A second clearing after the one in Fresh: activation can raise focus events that the
    // headless run does not have.
    g_heard.clear();
    c.real(f, *host_);
    // Lets events that the input has queued reach the handlers before the record is read.
    QApplication::processEvents();
    std::vector<std::string> heard = g_heard;
    Close();
    return heard;
  }
};

TEST_F(EventParityTest, RealInputRaisesWhatTheHeadlessFormsRaiseInTheSameOrder) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // The headless run serves as the expectation, so a new case needs no list of events written by
    // hand.
    const std::vector<std::string> expected = Headless(c);
    // Two empty lists would compare equal, so a case whose model raises nothing must fail here.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(OnScreen(c), expected);
  }
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// The order itself, as the program's handlers are written for: a click into a box that has not the focus
// moves the focus first, then the button goes down and up, then Click; a list, a grid and a tree choose their
// row, cell or node as the button goes down (a grid's heading cell is not chosen); a key goes down, makes its
// character, and comes up; an arrow key on a spin edit only spins it.
TEST_F(EventParityTest, TheOrderIsTheOrderTheHandlersExpect) {
  // Written out by hand, unlike in the parity test, which would also pass if both sides changed
  // their order in the same way. The numbers after MouseDown and MouseUp are the button and the
  // shift state, so "1 0" is the left button with no key held. Clicking a label leaves the focus
  // on T2, so its list has no focus events.
  const std::map<std::string, std::vector<std::string>> want = {
      {"click into a text box", {"T2.LostFocus", "T1.GotFocus", "T1.MouseDown 1 0", "T1.MouseUp 1 0", "T1.Click"}},
      {"click a label", {"La.MouseDown 1 0", "La.MouseUp 1 0", "La.Click"}},
      {"double-click a picture box",
       {"T2.LostFocus", "Pic.GotFocus", "Pic.MouseDown 1 0", "Pic.MouseUp 1 0", "Pic.Click", "Pic.DblClick",
        "Pic.MouseUp 1 0"}},
      {"click a list's second row", {"T2.LostFocus", "Lb.GotFocus", "Lb.MouseDown 1 0", "Lb.Click", "Lb.MouseUp 1 0"}},
      {"click a grid's cell",
       {"T2.LostFocus", "G.GotFocus", "G.MouseDown 1 0", "G.SelectCell 1 2", "G.Click", "G.MouseUp 1 0"}},
      {"click a grid's heading cell", {"T2.LostFocus", "G.GotFocus", "G.MouseDown 1 0", "G.MouseUp 1 0"}},
      {"click a tree's node",
       {"T2.LostFocus", "Tv.GotFocus", "Tv.MouseDown 1 0", "Tv.Change", "Tv.Click", "Tv.MouseUp 1 0"}},
      {"spin a spin edit up with the arrow key",
       {"T2.LostFocus", "Sp.GotFocus", "Sp.MouseDown 1 0", "Sp.MouseUp 1 0", "Sp.Click", "Sp.Change"}},
      {"type a letter", {"T2.KeyDown 65 0", "T2.KeyPress 97", "T2.Change", "T2.KeyUp 65 0"}},
      {"Tab to the next box", {"T2.LostFocus", "B.GotFocus"}},
  };
  for (const Case& c : Cases()) {
    auto it = want.find(c.name);
    // Cases without a written order are covered by the parity test alone.
    if (it == want.end()) continue;
    SCOPED_TRACE(c.name);
    // Only the screen run is compared here; the parity test already ties the headless order to it.
    EXPECT_EQ(OnScreen(c), it->second);
  }
}

}  // namespace
}  // namespace vb::testing
