// Whether the texts a form shows on screen fit their controls, measured with the font each widget draws
// with (QFontMetrics). Header only, for the screen tests of the programs.
#pragma once
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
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
#include <QTableWidget>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/forms.h"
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

// Where a heading's text stands across its column (pixels from the column's left edge, then past its
// end): `needs` wide, placed by the heading's alignment, never wider than the column, which cuts it.
inline std::pair<int, int> Heading_Span(int column_width, int needs, Qt::Alignment alignment) {
  const int shown = std::min(needs, column_width);
  const int left = (alignment & Qt::AlignRight)     ? column_width - shown
                   : (alignment & Qt::AlignHCenter) ? (column_width - shown) / 2
                                                    : 0;
  return {left, left + shown};
}

// What the user sees of `list`'s rows, in the pixels of its top-level window: its viewport, cut by every
// widget that holds it (a page, a docked window by its dock panel, the main window).
inline QRect Seen_Of(const QAbstractScrollArea& list) {
  const QWidget* top = list.window();
  const QWidget* viewport = list.viewport();
  QRect seen(viewport->mapTo(top, QPoint(0, 0)), viewport->size());
  for (const QWidget* w = viewport->parentWidget(); w != nullptr && w != top; w = w->parentWidget())
    seen &= QRect(w->mapTo(top, QPoint(0, 0)), w->size());
  return seen & top->rect();
}

// The headings of the form's lists the user cannot read whole with each list at its left edge, its window
// at the size it has: a heading whose text, in the header's font with the header's margins (a grid's
// heading row: the cells' margins), runs past what is seen of the list (Seen_Of) — past a list narrower
// than its page, or past the edge of the dock a list stands in. Each with its text and where it stands
// against what is seen.
inline std::vector<std::string> Headings_Out_Of_View(QtFormsHost& host, const vb::Form& f) {
  std::vector<std::string> out;
  const auto check = [&](const vb::Control& c, const QAbstractScrollArea& list, int column, const QString& text,
                         int left, int width, int needs, Qt::Alignment alignment) {
    const QRect seen = Seen_Of(list);
    const int origin = list.viewport()->mapTo(list.window(), QPoint(0, 0)).x();
    const auto [from, to] = Heading_Span(width, needs, alignment);
    const int x0 = origin + left + from, x1 = origin + left + to;
    if (x0 >= seen.left() && x1 <= seen.left() + seen.width()) return;
    out.push_back(c.FullName() + " heading " + std::to_string(column) + " \"" + text.toStdString() + "\" at " +
                  std::to_string(x0) + ".." + std::to_string(x1) + " px, seen " + std::to_string(seen.left()) + ".." +
                  std::to_string(seen.left() + seen.width()) + " px");
  };
  for (const vb::Control* c : f.Controls()) {
    QWidget* w = host.WidgetOf(*c);
    if (!w || !w->isVisible()) continue;
    if (auto* list = qobject_cast<QTreeWidget*>(w)) {
      const QHeaderView* header = list->header();
      if (header == nullptr || header->isHidden() || list->headerItem() == nullptr) continue;
      const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
      for (int i = 0; i < list->columnCount(); ++i) {
        const QString text = list->headerItem()->text(i);
        if (header->isSectionHidden(i) || header->sectionSize(i) == 0 || text.trimmed().isEmpty()) continue;
        check(*c, *list, i, text, header->sectionPosition(i), header->sectionSize(i),
              Widest_Line(*header, text) + 2 * margin, Qt::Alignment(list->headerItem()->textAlignment(i)));
      }
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
      const auto* grid = dynamic_cast<const vb::StringGrid*>(c);
      if (grid == nullptr) continue;
      const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
      for (int row = 0; row < std::min<int>(grid->FixedRows, table->rowCount()); ++row) {
        for (int col = 0; col < table->columnCount(); ++col) {
          const QTableWidgetItem* item = table->item(row, col);
          const int width = table->columnWidth(col);
          if (item == nullptr || width == 0 || item->text().trimmed().isEmpty()) continue;
          check(*c, *table, col, item->text(), table->horizontalHeader()->sectionPosition(col), width,
                Widest_Line(*table, item->text()) + 2 * margin, Qt::Alignment(item->textAlignment()));
        }
      }
    }
  }
  return out;
}

// `look` on every page the user can choose of each page control of the form on screen, each page chosen
// by its tab as a user chooses it; the pages shown before are chosen again after. What `look` tells is
// returned, each line after the page's caption.
inline std::vector<std::string> On_Every_Page(QtFormsHost& host, vb::Form& f,
                                              const std::function<std::vector<std::string>()>& look) {
  std::vector<std::string> told = look();
  for (vb::Control* c : f.Controls()) {
    auto* pages = dynamic_cast<vb::PageControl*>(c);
    QWidget* w = pages ? host.WidgetOf(*pages) : nullptr;
    if (pages == nullptr || w == nullptr || !w->isVisible() || !pages->EffectiveEnabled()) continue;
    const int16_t shown = pages->PageIndex;
    const std::vector<vb::TabSheet*> all = pages->Pages();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (static_cast<int16_t>(i) == shown || !all[i]->TabVisible) continue;
      pages->UserSelectPage(static_cast<int16_t>(i));
      QCoreApplication::processEvents();
      for (const std::string& line : look()) told.push_back(all[i]->Caption.get() + ": " + line);
    }
    if (shown >= 0 && pages->PageIndex != shown && all[static_cast<std::size_t>(shown)]->TabVisible) {
      pages->UserSelectPage(shown);
      QCoreApplication::processEvents();
    }
  }
  return told;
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
