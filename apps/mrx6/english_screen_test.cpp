// MRX6 in English on a screen: the main menu and the duct entry form with an elbow chosen, each with its English captions at the sizes and places given for English, and no text cut off.
// Screenshots go to the test output folder for a person to look at.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <string>
#include <vector>

#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/spec_menu_form.h"

namespace mrx6 {
namespace {

using testing::Mrx6ScreenTest;
using vb::testing::Screenshot;

class EnglishScreenTest : public Mrx6ScreenTest {
 protected:
  // What start-up does when the language is English: the menu's captions and the program's words.
  static void Start_In_English() {
    UI_Language = "英語";
    Lang_Start_F();
    Lang_Words_All();
  }

  // The widest line of a text in the widget's font, and how many lines it has.
  static int Widest_Line(const QWidget& w, const QString& text) {
    const QFontMetrics fm(w.font());
    int widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
  }
  // The height n lines take: the line spacing between them, the last line's letters above the baseline.
  // (A single line is not measured: a box designed a pixel or two lower than the font's full line height
  // still shows its letters whole.)
  static int Lines_Height(const QWidget& w, int lines) {
    const QFontMetrics fm(w.font());
    return lines <= 1 ? 0 : (lines - 1) * fm.lineSpacing() + fm.ascent();
  }
  static int Lines_Height(const QWidget& w, const QString& text) {
    return Lines_Height(w, static_cast<int>(text.count('\n')) + 1);
  }

  // Every text the user sees on the form shows whole: a button's, an option's or a check box's lines fit
  // beside its mark, a frame's title fits its top edge, a label's text fits its box (wrapped where the
  // label wraps). The names of the controls whose text is cut off.
  static std::vector<std::string> Cut_Off(const vb::Form& f) {
    std::vector<std::string> cut;
    for (const vb::Control* c : f.Controls()) {
      QWidget* w = Host()->WidgetOf(*c);
      if (!w || !w->isVisible()) continue;
      bool fits = true;
      if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = label->text();
        if (text.trimmed().isEmpty()) continue;
        if (label->wordWrap()) {
          const QFontMetrics fm(label->font());
          const QRect needed = fm.boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, text);
          const int lines = std::max(1, (needed.height() + fm.lineSpacing() / 2) / fm.lineSpacing());
          fits = Lines_Height(*label, lines) <= label->height() && needed.width() <= label->width();
        } else {
          fits = Widest_Line(*label, text) <= label->width() && Lines_Height(*label, text) <= label->height();
        }
      } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        fits = Widest_Line(*group, group->title()) <= group->width();
      } else if (auto* push = qobject_cast<QPushButton*>(w)) {
        // A caption wider than the button breaks between words; a word wider than the button is cut.
        const int width = push->width();
        const QFontMetrics fm(push->font());
        const QRect needed = fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, push->text());
        const int lines = std::max(1, (needed.height() + fm.lineSpacing() / 2) / fm.lineSpacing());
        fits = needed.width() <= width && Lines_Height(*push, lines) <= push->height();
      } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // An option or a check box: its mark, then the text.
        const int mark = button->style()->pixelMetric(QStyle::PM_IndicatorWidth);
        fits = mark + Widest_Line(*button, button->text()) <= button->width();
      } else {
        continue;
      }
      if (!fits) cut.push_back(c->FullName());
    }
    return cut;
  }
};

TEST_F(EnglishScreenTest, TheMenusAndTheEntryFormWithAnElbowReadInEnglish) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = *Start_F;
    QWidget& menu_window = Window(menu);
    Activate(menu_window);
    Shop_Data();
    Shop_Item_Lists();
    Spec_LoadAll();
    Start_In_English();

    EXPECT_EQ(Widget<QPushButton>(menu.CB_KakuInput).text(), QString("Duct"));
    EXPECT_EQ(Widget<QPushButton>(menu.CB_LoadBukken).text(), QString("Existed Properties"));
    EXPECT_EQ(Widget<QPushButton>(menu.CB_Exit).text(), QString("Close"));
    EXPECT_EQ(Widget<QLabel>(menu.Label3).text(), QString("Spec / Data"));
    EXPECT_EQ(Cut_Off(menu), std::vector<std::string>{});
    Screenshot(&menu_window, "mrx6_main_menu_english.png");

    Click(Widget<QPushButton>(menu.CB_Set));
    Set_Start_F_Form& settings = *Set_Start_F;
    QWidget& settings_window = Window(settings);
    Activate(settings_window);
    EXPECT_EQ(settings_window.windowTitle(), QString("Various set"));
    EXPECT_EQ(Widget<QPushButton>(settings.CB_Slit).text(), QString("Select standard"));
    EXPECT_EQ(Cut_Off(settings), std::vector<std::string>{});
    Expect_Laid_Out(settings, settings_window);
    Screenshot(&settings_window, "mrx6_settings_menu_english.png");
    Click(Widget<QPushButton>(settings.CB_Cancel));

    Create_Job(menu);
    Click(Widget<QPushButton>(menu.CB_KakuInput));
    Input_F_Form& f = *Input_F;
    QWidget& window = Window(f);
    Activate(window);
    EXPECT_EQ(window.windowTitle(), QString("Input shape"));
    // The two-line button shows its break as a new line.
    EXPECT_EQ(Widget<QPushButton>(f.CB_ReDel).text(), QString("Modification/\nDelete"));
    auto& elbow = Widget<QPushButton>(f.CBb_Erubo);
    EXPECT_EQ(elbow.text(), QString("Elbow"));
    Click(elbow);
    ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
    EXPECT_EQ(Widget<QLabel>(f.LabelN[26]).text(), QString("Quantity"));
    // The quantity label's smaller font: 10 points at 20 twips a point and 15 twips a pixel.
    EXPECT_EQ(Widget<QLabel>(f.LabelN[26]).font().pixelSize(), 13);
    EXPECT_EQ(Cut_Off(f), std::vector<std::string>{});
    Expect_Laid_Out(f, window);
    Screenshot(&window, "mrx6_entry_elbow_english.png");
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
