// A text box's IMEMode on its widget: the input method hints Qt passes to the desktop's input method.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/qt/qt_test_support.h"

namespace vb::testing {
namespace {

class ImeForm : public Form {
 public:
  TextBox TB_Name{this, "TB_Name"};
  TextBox TB_Length{this, "TB_Length"};
  TextBox TB_Memo{this, "TB_Memo"};
  ImeForm() {
    Move(0, 0, 4000, 3000);
    TB_Name.Move(150, 150, 2400, 360);
    TB_Length.Move(150, 600, 2400, 360);
    TB_Memo.MultiLine = true;
    TB_Memo.Move(150, 1050, 2400, 900);
  }
};
inline auto& Ime_F = DefaultInstance<ImeForm>("Ime_F");

using QtImeTest = QtHostTest;

TEST_F(QtImeTest, OffAsksForLatinKeysAndTheOtherModesLeaveTheInputMethodFree) {
  const Qt::InputMethodHints off = Qt::ImhLatinOnly | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText;
  ImeForm& f = *Ime_F;
  f.TB_Length.IMEMode = vbIMEOff;  // set before the window exists
  f.TB_Name.IMEMode = vbIMEHiragana;
  f.Show();
  EXPECT_EQ(host_->WidgetOf(f.TB_Length)->inputMethodHints(), off);
  EXPECT_EQ(host_->WidgetOf(f.TB_Name)->inputMethodHints(), Qt::ImhNone);
  EXPECT_TRUE(host_->WidgetOf(f.TB_Name)->testAttribute(Qt::WA_InputMethodEnabled));
  // Changed while shown, on a multi-line box too.
  f.TB_Memo.IMEMode = vbIMEOff;
  EXPECT_EQ(host_->WidgetOf(f.TB_Memo)->inputMethodHints() & off, off);
  f.TB_Length.IMEMode = vbIMENoOp;
  EXPECT_EQ(host_->WidgetOf(f.TB_Length)->inputMethodHints(), Qt::ImhNone);
  // Text set from code keeps the hints.
  f.TB_Memo.Text = "1820";
  EXPECT_EQ(host_->WidgetOf(f.TB_Memo)->inputMethodHints() & off, off);
}

}  // namespace
}  // namespace vb::testing
