// Whether the texts a form shows on screen fit their controls, measured with the font each widget draws
// with (QFontMetrics). Header only, for the screen tests of the programs.
#pragma once
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/qt/qt_forms_host.h"

namespace vb::testing {

// The widest line of a text in the widget's font.
inline int Widest_Line(const QWidget& w, const QString& text) {
  const QFontMetrics fm(w.font());
  int widest = 0;
  for (const QString& line : text.split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}
// The height n lines take: the line spacing between them, the last line's letters above the baseline.
// (A single line is not measured: a box designed a pixel or two lower than the font's full line height
// still shows its letters whole.)
inline int Lines_Height(const QWidget& w, int lines) {
  const QFontMetrics fm(w.font());
  return lines <= 1 ? 0 : (lines - 1) * fm.lineSpacing() + fm.ascent();
}
inline int Lines_Height(const QWidget& w, const QString& text) {
  return Lines_Height(w, static_cast<int>(text.count('\n')) + 1);
}

// The width an option's or a check box's style leaves its text beside the mark and the gap after it.
inline int Text_Room(const QAbstractButton& button) {
  QStyleOptionButton opt;
  opt.initFrom(&button);
  opt.text = button.text();
  opt.icon = button.icon();
  opt.iconSize = button.iconSize();
  const bool check = qobject_cast<const QCheckBox*>(&button) != nullptr;
  return button.style()
      ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, &button)
      .width();
}

// The headings of a list cut off by their columns: each with the width its text and the header's margins
// on both sides need, in the header's font, and the column's width.
inline std::vector<std::string> Headings_Cut_Off(const QTreeWidget& list) {
  std::vector<std::string> cut;
  const QHeaderView* header = list.header();
  if (header == nullptr || header->isHidden() || list.headerItem() == nullptr) return cut;
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  for (int i = 0; i < list.columnCount(); ++i) {
    // A column of no width is one the list keeps out of sight.
    if (header->isSectionHidden(i) || header->sectionSize(i) == 0) continue;
    const QString text = list.headerItem()->text(i);
    if (text.trimmed().isEmpty()) continue;
    const int needs = Widest_Line(*header, text) + 2 * margin;
    if (needs > header->sectionSize(i)) {
      cut.push_back("heading " + std::to_string(i) + " \"" + text.toStdString() + "\" (" + std::to_string(needs) +
                    " of " + std::to_string(header->sectionSize(i)) + " px)");
    }
  }
  return cut;
}

// The width a combo's style leaves the chosen word: the field beside the drop-down arrow.
inline int Combo_Text_Room(const QComboBox& combo) {
  QStyleOptionComboBox opt;
  opt.initFrom(&combo);
  opt.editable = combo.isEditable();
  opt.frame = combo.hasFrame();
  return combo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &combo).width();
}

// Every text the user sees on the form shows whole: a button's lines fit it, an option's or a check box's
// fit beside its mark and the gap after it, a frame's title fits its top edge, a list's headings fit their
// columns, a label's text fits its box (wrapped where the label wraps), every word of a combo's list fits its
// field. The names of the controls whose text is cut off, each with its text, the width it needs and the
// control's size. Controls `excused` names (or that stand in one it names) show data, not captions, and
// are not measured.
inline std::vector<std::string> Cut_Off(QtFormsHost& host, const vb::Form& f,
                                        const std::function<bool(const vb::Control&)>& excused = {}) {
  std::vector<std::string> cut;
  for (const vb::Control* c : f.Controls()) {
    QWidget* w = host.WidgetOf(*c);
    if (!w || !w->isVisible()) continue;
    bool skip = false;
    for (const vb::Control* k = c; excused && k && !skip; k = k->Container.get()) skip = excused(*k);
    if (skip) continue;
    bool fits = true;
    QString text;
    int needs = 0;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      text = label->text();
      if (text.trimmed().isEmpty()) continue;
      if (label->wordWrap()) {
        const QFontMetrics fm(label->font());
        const QRect needed = fm.boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, text);
        const int lines = std::max(1, (needed.height() + fm.lineSpacing() / 2) / fm.lineSpacing());
        fits = Lines_Height(*label, lines) <= label->height() && needed.width() <= label->width();
        needs = needed.width();
      } else {
        needs = Widest_Line(*label, text);
        fits = needs <= label->width() && Lines_Height(*label, text) <= label->height();
      }
    } else if (auto* list = qobject_cast<QTreeWidget*>(w)) {
      // A list's headings each fit their columns.
      for (const std::string& heading : Headings_Cut_Off(*list)) cut.push_back(c->FullName() + " " + heading);
      continue;
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      text = group->title();
      needs = Widest_Line(*group, text);
      fits = needs <= group->width();
    } else if (auto* push = qobject_cast<QPushButton*>(w)) {
      // A caption wider than the button breaks between words; a word wider than the button is cut.
      text = push->text();
      const int width = push->width();
      const QFontMetrics fm(push->font());
      const QRect needed = fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text);
      const int lines = std::max(1, (needed.height() + fm.lineSpacing() / 2) / fm.lineSpacing());
      needs = needed.width();
      fits = needed.width() <= width && Lines_Height(*push, lines) <= push->height();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w);
               button && (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))) {
      // An option or a check box: the style draws its mark, a gap, then the text in what is left. What it
      // needs is told for the whole control: the text with the mark and the gap.
      text = button->text();
      needs = Widest_Line(*button, text);
      const int room = Text_Room(*button);
      fits = needs <= room;
      needs += button->width() - room;
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      // A combo shows the word chosen from its list in its field: each word of the list must fit there,
      // whichever the user chooses. The widest word that does not fit is told.
      const int room = Combo_Text_Room(*combo);
      const QFontMetrics fm(combo->font());
      for (int i = 0; i < combo->count(); ++i) {
        const QString word = combo->itemText(i);
        const int width = fm.horizontalAdvance(word);
        if (width > room && width > needs) text = word, needs = width;
      }
      if (needs == 0) continue;
      fits = false;
      needs += combo->width() - room;
    } else {
      continue;
    }
    if (!fits) {
      cut.push_back(c->FullName() + " \"" + text.toStdString() + "\" (" + std::to_string(needs) + " of " +
                    std::to_string(w->width()) + " x " + std::to_string(w->height()) + " px)");
    }
  }
  return cut;
}

// The names of the controls on screen that still show Japanese text (kana or kanji), each with its text:
// a form in English shows none, save where its caption list leaves a control as designed.
inline std::vector<std::string> Japanese_Left(QtFormsHost& host, const vb::Form& f) {
  std::vector<std::string> left;
  for (const vb::Control* c : f.Controls()) {
    QWidget* w = host.WidgetOf(*c);
    if (!w || !w->isVisible()) continue;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      text = label->text();
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      text = group->title();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      text = button->text();
    } else {
      continue;
    }
    const bool japanese = std::any_of(text.begin(), text.end(), [](QChar ch) {
      const char16_t u = ch.unicode();
      return (u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF66 && u <= 0xFF9F);
    });
    if (japanese) left.push_back(c->FullName() + " \"" + text.toStdString() + "\"");
  }
  return left;
}

}  // namespace vb::testing
