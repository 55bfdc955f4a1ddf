#include "platform/qt/qt_forms_host.h"
#include "platform/text/cp932.h"
#include "platform/text/error.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QWindow>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDrag>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/dialogs/msgbox.h"
#include "platform/forms/forms.h"
#include "platform/forms/list_columns.h"
#include "platform/picture/picture_scene.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_view3d.h"
#include "platform/forms/viewport3d.h"
#include "platform/qt/scene_painter.h"
#include "platform/text/utf8.h"

namespace vb {

namespace {

constexpr double kTwips = scene::kTwipsPerPixel;

QColor ColorOf(Color c) {
  const uint32_t rgb = scene::Rgb24(c);
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

int Px(double twips) { return static_cast<int>(std::lround(twips / kTwips)); }

// The font of every window: the Japanese Gothic face, whose half-width katakana are half as wide as the
// full-width ones, at the pixel size of the point size on the 15-twips-a-pixel screen the forms are designed
// on.
QFont FontOf(double points, bool bold) {
  QFont f(scene::kJapaneseFont);
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20 / kTwips))));
  f.setBold(bold);
  return f;
}

// A text box's IMEMode as the input method hints of its widget. Off asks for Latin keys only, without
// prediction; Qt has no hint that opens a Japanese input method in a given mode, so Hiragana (like NoOp)
// leaves the input method free, as the user last set it.
Qt::InputMethodHints InputMethodHints(int16_t ime_mode) {
  if (ime_mode == vbIMEOff) return Qt::ImhLatinOnly | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText;
  return Qt::ImhNone;
}

// Texts with the CR LF line breaks the program's code writes, as Qt shows them.
QString Shown(std::string_view s) {
  QString q = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return q;
}

// Caret positions: the model counts characters of its text (CR LF two of them); Qt counts UTF-16 units
// of what it shows (a multi-line box shows CR LF as one LF).
int QtIndex(std::string_view text, int32_t chars, bool multiline) {
  int q = 0;
  int32_t n = 0;
  for (std::size_t i = 0; i < text.size() && n < chars; ++n) {
    const char32_t c = utf8::Next(text, i);
    const bool cr_of_crlf = multiline && c == U'\r' && i < text.size() && text[i] == '\n';
    q += cr_of_crlf ? 0 : (c > 0xFFFF ? 2 : 1);
  }
  return q;
}

int32_t ModelIndex(std::string_view text, int qt, bool multiline) {
  int q = 0;
  int32_t n = 0;
  for (std::size_t i = 0; i < text.size() && q < qt; ++n) {
    const char32_t c = utf8::Next(text, i);
    const bool cr_of_crlf = multiline && c == U'\r' && i < text.size() && text[i] == '\n';
    q += cr_of_crlf ? 0 : (c > 0xFFFF ? 2 : 1);
  }
  return n;
}

// The key codes the program's handlers test (vbKeyA = 65, vbKeyReturn = 13 ...) of a Qt key; 0 for keys
// without one.
int16_t VbKeyCode(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>(65 + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<int16_t>(48 + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<int16_t>(vbKeyF1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return vbKeyDelete;
    default: return 0;
  }
}

int16_t VbShift(Qt::KeyboardModifiers m) {
  return static_cast<int16_t>((m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
                              (m & Qt::AltModifier ? vbAltMask : 0));
}

int16_t VbButton(Qt::MouseButtons b) {
  return static_cast<int16_t>((b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0));
}

enum class Kind {
  Label, Frame, Button, Text, MultiText, Combo, List, Option, Check, Picture, Line, Shape, Scroll, Timer, Image, Report,
  MenuBar, ToolBar, Panel, Category, Status, Splitter, Pages, Sheet, UpDown, Date, Progress, Grid, Tree, View3D,
  NonVisual,  // actions, menu items, tool buttons, popup menus, image lists: shown by what they belong to
  Other
};

Kind KindOf(Control& c) {
  if (dynamic_cast<Viewport3D*>(&c)) return Kind::View3D;
  if (dynamic_cast<Label*>(&c)) return Kind::Label;
  if (dynamic_cast<Frame*>(&c)) return Kind::Frame;
  if (dynamic_cast<CommandButton*>(&c)) return Kind::Button;
  if (auto* t = dynamic_cast<TextBox*>(&c)) return t->MultiLine ? Kind::MultiText : Kind::Text;
  if (dynamic_cast<ComboBox*>(&c)) return Kind::Combo;
  if (dynamic_cast<ListControl*>(&c)) return Kind::List;
  if (dynamic_cast<OptionButton*>(&c)) return Kind::Option;
  if (dynamic_cast<CheckBox*>(&c)) return Kind::Check;
  if (dynamic_cast<PictureBox*>(&c)) return Kind::Picture;
  if (dynamic_cast<vb::Line*>(&c)) return Kind::Line;
  if (dynamic_cast<vb::Shape*>(&c)) return Kind::Shape;
  if (dynamic_cast<ScrollBar*>(&c)) return Kind::Scroll;
  if (dynamic_cast<Timer*>(&c)) return Kind::Timer;
  if (dynamic_cast<Image*>(&c)) return Kind::Image;
  if (dynamic_cast<ListView*>(&c)) return Kind::Report;
  if (dynamic_cast<MainMenu*>(&c)) return Kind::MenuBar;
  if (dynamic_cast<ToolBar*>(&c)) return Kind::ToolBar;
  if (dynamic_cast<vb::Panel*>(&c)) return Kind::Panel;
  if (dynamic_cast<CategoryPanel*>(&c)) return Kind::Category;
  if (dynamic_cast<StatusBar*>(&c)) return Kind::Status;
  if (dynamic_cast<Splitter*>(&c)) return Kind::Splitter;
  if (dynamic_cast<PageControl*>(&c)) return Kind::Pages;
  if (dynamic_cast<TabSheet*>(&c)) return Kind::Sheet;
  if (dynamic_cast<UpDown*>(&c)) return Kind::UpDown;
  if (dynamic_cast<DateTimePicker*>(&c)) return Kind::Date;
  if (dynamic_cast<ProgressBar*>(&c)) return Kind::Progress;
  if (dynamic_cast<StringGrid*>(&c)) return Kind::Grid;
  if (dynamic_cast<TreeView*>(&c)) return Kind::Tree;
  if (dynamic_cast<Action*>(&c) || dynamic_cast<MenuItem*>(&c) || dynamic_cast<ToolButton*>(&c) ||
      dynamic_cast<vb::PopupMenu*>(&c) || dynamic_cast<ImageList*>(&c)) {
    return Kind::NonVisual;
  }
  return Kind::Other;
}

// Controls without a window of their own, drawn on their container's surface beneath every windowed
// control, as the forms are laid out for.
bool Lightweight(Kind k) { return k == Kind::Label || k == Kind::Line || k == Kind::Shape || k == Kind::Image; }

// The rectangle (pixels in the container) of a span given in the container's units: twips, or the
// scale of the picture box the control stands in.
QRect RectIn(const Control* container, double left, double top, double width, double height) {
  ScaleFrame f;
  if (auto* pic = dynamic_cast<const PictureBox*>(container)) f = pic->Frame();
  const double x1 = (left - f.left) * f.twips_per_x / kTwips, x2 = (left + width - f.left) * f.twips_per_x / kTwips;
  const double y1 = (top - f.top) * f.twips_per_y / kTwips, y2 = (top + height - f.top) * f.twips_per_y / kTwips;
  const long l = std::lround(std::min(x1, x2)), t = std::lround(std::min(y1, y2));
  return QRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(std::lround(std::max(x1, x2)) - l),
               static_cast<int>(std::lround(std::max(y1, y2)) - t));
}

// A point of a widget in the units the control's mouse events give: the picture box's scale, else twips.
QPointF ModelPoint(const Control& c, QPointF px) {
  if (dynamic_cast<const Viewport3D*>(&c)) return px;  // a 3D view reports pixels
  if (auto* pic = dynamic_cast<const PictureBox*>(&c)) {
    const ScaleFrame f = pic->Frame();
    return {px.x() * kTwips / f.twips_per_x + f.left, px.y() * kTwips / f.twips_per_y + f.top};
  }
  return {px.x() * kTwips, px.y() * kTwips};
}

// ---- Widgets that draw the model themselves ---------------------------------------------------------

class FormWindow : public QWidget {
 public:
  FormWindow(QtFormsHost::Impl* host, Form* form) : host_(host), form_(form) {
    setAttribute(Qt::WA_QuitOnClose, false);
  }
  void Detach() { form_ = nullptr; }
  Form* form() const { return form_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  QtFormsHost::Impl* host_;
  Form* form_;
};

class PictureView : public QWidget {
 public:
  using QWidget::QWidget;
  PictureBox* pic = nullptr;

 private:
  // The file picture decoded once per path; an unreadable file gives a null pixmap (nothing shown).
  std::string picture_path_;
  QPixmap picture_;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!pic) return;
    QPainter p(this);
    if (pic->Picture.get() != picture_path_) {
      picture_path_ = pic->Picture.get();
      picture_ = picture_path_.empty() ? QPixmap() : QPixmap(QString::fromStdString(picture_path_));
    }
    PaintPicture(p, *pic, &picture_);
    if (pic->BorderStyle == 1) {
      p.setPen(QColor(0x69, 0x69, 0x69));
      p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
};

// Line and Shape controls: drawn in their rectangle, transparent to the mouse, as VB's are.
// Option buttons and check boxes answer a click anywhere in their rectangle, as users know them from
// Windows (Qt's own take only the box and the caption's text).
template <class Button>
class WholeAreaButton : public Button {
 public:
  using Button::Button;

 protected:
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};
using OptionView = WholeAreaButton<QRadioButton>;
using CheckView = WholeAreaButton<QCheckBox>;

// A command button whose caption is too wide for one line breaks it between words onto further lines,
// so that the forms' long captions show whole; a caption that fits is drawn as Qt draws it.
class ButtonView : public QPushButton {
 public:
  using QPushButton::QPushButton;
  // A graphical button's picture fills it inside its bevel, a few pixels in from each edge.
  void FitIcon() { setIconSize(QSize(std::max(1, width() - 8), std::max(1, height() - 8))); }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QPushButton::resizeEvent(e);
    FitIcon();
  }
  void paintEvent(QPaintEvent* e) override {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect area = rect();
    const QFontMetrics fm(font());
    bool fits = true;
    for (const QString& line : text().split('\n')) fits = fits && fm.horizontalAdvance(line) <= area.width();
    if (fits) {
      QPushButton::paintEvent(e);
      return;
    }
    QStylePainter p(this);
    const QString caption = opt.text;
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    p.setPen(opt.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
  }
};

class LineView : public QWidget {
 public:
  using QWidget::QWidget;
  vb::Line* line = nullptr;
  QPointF from, to;  // the ends in the widget's pixels

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!line || line->BorderStyle == 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(ColorOf(line->BorderColor), std::max<int>(1, line->BorderWidth));
    if (line->BorderWidth <= 1 && line->BorderStyle >= 2 && line->BorderStyle <= 5) {
      static const Qt::PenStyle styles[] = {Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
      pen.setStyle(styles[line->BorderStyle - 2]);
    }
    p.setPen(pen);
    p.drawLine(from, to);
  }
};

class ShapeView : public QWidget {
 public:
  using QWidget::QWidget;
  vb::Shape* shape = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!shape) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double bw = std::max<int>(1, shape->BorderWidth);
    QRectF r = QRectF(rect()).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    const int kind = shape->Kind;
    if (kind == 1 || kind == 3 || kind == 5) {  // the square kinds: the largest square, centred
      const double side = std::min(r.width(), r.height());
      r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    QPainterPath path;
    if (kind == 2 || kind == 3) {
      path.addEllipse(r);
    } else if (kind == 4 || kind == 5) {
      const double round = std::min(r.width(), r.height()) / 6;
      path.addRoundedRect(r, round, round);
    } else {
      path.addRect(r);
    }
    if (shape->BackStyle == 1) p.fillPath(path, ColorOf(shape->BackColor));
    static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::BDiagPattern,
                                             Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    if (shape->FillStyle == 0) {
      p.fillPath(path, ColorOf(shape->FillColor));
    } else if (shape->FillStyle >= 2 && shape->FillStyle <= 7) {
      p.fillPath(path, QBrush(ColorOf(shape->FillColor), hatches[shape->FillStyle - 2]));
    }
    if (shape->BorderStyle != 0) p.strokePath(path, QPen(ColorOf(shape->BorderColor), bw));
  }
};

// A panel: its bevel and its caption in the middle.
class PanelView : public QFrame {
 public:
  using QFrame::QFrame;
  QString caption;
  int alignment = 2;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    if (caption.isEmpty()) return;
    QPainter p(this);
    const Qt::Alignment h = alignment == 0 ? Qt::AlignLeft : alignment == 1 ? Qt::AlignRight : Qt::AlignHCenter;
    p.drawText(contentsRect().adjusted(4, 0, -4, 0), h | Qt::AlignVCenter, caption);
  }
};

// The status bar: its panels side by side (the last one takes the rest), or its simple text.
class StatusView : public QWidget {
 public:
  using QWidget::QWidget;
  StatusBar* bar = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!bar) return;
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    if (bar->SimplePanel || bar->PanelCount() == 0) {
      p.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(bar->SimpleText.get()));
      return;
    }
    int x = 0;
    for (int i = 0; i < bar->PanelCount(); ++i) {
      const StatusPanel& sp = bar->Panel(i);
      const int w = i + 1 == bar->PanelCount() ? width() - x : Px(sp.Width);
      const QRect cell(x, 1, w - 2, height() - 2);
      p.setPen(QColor(0xA0, 0xA0, 0xA0));
      p.drawRect(cell);
      p.setPen(palette().color(QPalette::WindowText));
      const Qt::Alignment h = sp.Alignment == 1 ? Qt::AlignRight : sp.Alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
      p.drawText(cell.adjusted(4, 0, -4, 0), h | Qt::AlignVCenter, QString::fromStdString(sp.Text));
      x += w;
    }
  }
};

// A splitter: dragging it moves the model's splitter by the distance dragged.
class SplitterView : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void(double twips)> dragged;
  bool horizontal = true;

 protected:
  void mousePressEvent(QMouseEvent* e) override { from_ = e->globalPosition(); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const QPointF d = e->globalPosition() - from_;
    const double px = horizontal ? d.x() : d.y();
    if (px != 0 && dragged) dragged(px * kTwips);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window).darker(110));
  }

 private:
  QPointF from_;
};

// A page control: the tab bar on top (or at the bottom), the pages and docked windows below it.
class PagesView : public QWidget {
 public:
  explicit PagesView(QWidget* parent) : QWidget(parent), bar(new QTabBar(this)) {}
  QTabBar* bar;
  bool bottom = false;
  // A tab set: the control is only its strip of tabs, down its right edge.
  bool strip = false;
  QRect PageArea() const {
    if (strip) return QRect();
    const int h = bar->sizeHint().height();
    return bottom ? QRect(0, 0, width(), height() - h) : QRect(0, h, width(), height() - h);
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (strip) {
      bar->setShape(QTabBar::RoundedEast);
      bar->setGeometry(0, 0, width(), height());
    } else {
      bar->setShape(QTabBar::RoundedNorth);
      const int h = bar->sizeHint().height();
      bar->setGeometry(0, bottom ? height() - h : 0, width(), h);
    }
    if (relayout) relayout();
  }

 public:
  std::function<void()> relayout;
};

constexpr const char* kDragFormat = "application/x-helmcam-control";

// A list box's rows are the program's text with TAB characters between its columns: under a row of
// heading labels each column starts under its heading, as vb::List_Row_Cells lays it out (without the
// blanks that padded it for a fixed font's tab stops); a list without headings shows its rows as Qt does.
class TabbedRows : public QStyledItemDelegate {
 public:
  TabbedRows(QObject* parent, const ListControl* list) : QStyledItemDelegate(parent), list_(list) {}
  void Detach() { list_ = nullptr; }

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QString text = index.data(Qt::DisplayRole).toString();
    const auto* view = qobject_cast<const QFrame*>(option.widget);
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QFontMetrics fm(opt.font);
    const Control* container = list_ ? list_->Container.get() : nullptr;
    ScaleFrame f;
    if (auto* pic = dynamic_cast<const PictureBox*>(container)) f = pic->Frame();
    const std::vector<List_Cell> cells =
        list_ && view && text.contains(QLatin1Char('\t'))
            ? List_Row_Cells(*list_, text.toStdString(),
                             [&](std::string_view t) {
                               return fm.horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()))) *
                                      kTwips / f.twips_per_x;
                             })
            : std::vector<List_Cell>();
    if (cells.empty()) {
      QStyledItemDelegate::paint(p, option, index);
      return;
    }
    opt.text.clear();
    const QStyle* style = option.widget->style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, p, option.widget);
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, option.widget);
    const QRect box = RectIn(container, list_->Left, list_->Top, list_->Width, list_->Height);
    const std::vector<double> stops = List_Heading_Lefts(*list_);
    auto px = [&](double left) {
      return option.rect.left() + RectIn(container, left, list_->Top, 0, 0).left() - box.left() - view->frameWidth();
    };
    p->save();
    p->setFont(opt.font);
    const QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    p->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    int x = area.left();
    for (const List_Cell& c : cells) {
      x = std::max(x, px(c.left));
      const std::size_t next = static_cast<std::size_t>(c.heading) + 1;
      const int end = next < stops.size() ? px(stops[next]) - 2 : area.right();
      const QString column = QString::fromStdString(c.text);
      p->drawText(QRect(x, area.top(), std::max(0, end - x), area.height()),
                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, column);
      x += fm.horizontalAdvance(column) + fm.horizontalAdvance(QLatin1Char(' '));
    }
    p->restore();
  }

 private:
  const ListControl* list_;
};

}  // namespace

// ---- The host's state ------------------------------------------------------------------------------

namespace {
std::function<std::string(const helmcam::Error&)>& Error_Words() {
  static std::function<std::string(const helmcam::Error&)> words;
  return words;
}
}  // namespace

void SetErrorWords(std::function<std::string(const helmcam::Error&)> words) { Error_Words() = std::move(words); }

struct QtFormsHost::Impl : QObject {
  struct View {
    Form* form = nullptr;
    Control* control = nullptr;
    Kind kind = Kind::Other;
    QWidget* widget = nullptr;
    QTimer* timer = nullptr;
    int pulling = 0;  // > 0 while the widget's caret is being read into the model
  };
  struct FormView {
    Form* form = nullptr;
    FormWindow* window = nullptr;
    double border_w = 0, border_h = 0;  // twips between the outer size and the inner area at load
    double client_w = 0, client_h = 0;  // the inner area now, twips
  };
  struct ModalRun {
    Form* form;
    QEventLoop* loop;
  };

  explicit Impl(QtFormsHost* host) : host(host) {
    QApplication::setFont(FontOf(9, false));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { QtFocusMoved(now); });
  }
  ~Impl() override {
    for (auto& [form, fv] : forms) delete fv.window;
    for (auto& [c, v] : views) delete v.timer;
    for (const QPointer<QObject>& w : doomed) delete w.data();
  }

  QtFormsHost* host;
  std::unordered_map<const Component*, FormView> forms;
  std::unordered_map<const Component*, View> views;
  std::unordered_map<const QObject*, const Component*> owners;  // widget (and inner editor) -> its control or form
  std::vector<QPointer<QObject>> doomed;                          // widgets of unloaded forms, deleted later
  std::vector<ModalRun> modal;
  int depth = 0;           // program code on the stack (user events, modal runs, DoEvents)
  int pushing_focus = 0;   // > 0 while the host moves Qt's focus for the model
  int ime_passing = 0;     // > 0 while a cleared input-method event passes to the editor
  std::function<void(const std::string&)> on_error;
  std::function<void()> on_all_unloaded;
  const Form* main_form = nullptr;
  int fitting_child = 0;  // > 0 while a child window's form takes the size the window has
  std::unordered_map<const Form*, QMdiArea*> mdi_areas;          // an MDI frame's client area
  std::unordered_map<const Form*, QPointer<QMdiSubWindow>> mdi_subs;  // a child's frame in it
  QPointer<QMenu> open_popup;
  Form* loading_menus_of = nullptr;  // a form whose views are being built
  Control* drag_source = nullptr;
  QPoint drag_from;
  // The control of ours being dragged over a view now, and where it was last: a leave event carries
  // neither, yet the control left behind must hear of it to take away what it drew for the drag.
  Control* dragged_over = nullptr;
  QPointF dragged_at;
  Control* double_clicked = nullptr;  // the control a double click's second press went to, until its release
  // Forms loaded hidden whose windows are not built yet. A program loads most of its forms at start and
  // shows few of them: building every widget of every hidden form would keep the first window waiting.
  // A waiting form gets its window, from its state at that moment, when it is first shown or asked for.
  std::unordered_set<const Form*> waiting;

  // Only a plain hidden window waits: a frame, a child of a frame and a dockable form take part in other
  // windows' layout, and a timer runs whether its form is shown or not.
  static bool MayWait(const Form& f) {
    if (f.Visible || f.MDIChild || dynamic_cast<const MDIForm*>(&f) || dynamic_cast<const Dockable*>(&f)) return false;
    for (Control* c : f.Controls()) {
      if (dynamic_cast<Timer*>(c)) return false;
    }
    return true;
  }

  void Load(Form& f) {
    if (MayWait(f)) {
      waiting.insert(&f);
      return;
    }
    FormLoaded(f);
  }

  // The window of a waiting form, built now; true when it was waiting.
  bool Realize(const Form& f) {
    if (waiting.erase(&f) == 0) return false;
    auto& form = const_cast<Form&>(f);
    FormLoaded(form);
    if (FormView* fv = FindForm(&form)) SyncForm(*fv, "ActiveControl");
    return true;
  }

  // A change on a waiting form or one of its controls: only showing it, or a timer in it, needs a window
  // now; anything else is read from the form when its window is built.
  bool AbsorbedWhileWaiting(Component& c, std::string_view p) {
    if (auto* f = dynamic_cast<Form*>(&c); f && waiting.count(f)) {
      if ((p == "Visible" && f->Visible) || p == "MDIChild" || p == "Dock") Realize(*f);
      return true;
    }
    if (auto* ctl = dynamic_cast<Control*>(&c); ctl && waiting.count(&ctl->Parent())) {
      if (dynamic_cast<Timer*>(ctl)) Realize(ctl->Parent());
      return true;
    }
    return false;
  }

  View* FindView(const Component* c) {
    auto it = views.find(c);
    return it == views.end() ? nullptr : &it->second;
  }
  FormView* FindForm(const Component* f) {
    auto it = forms.find(f);
    return it == forms.end() ? nullptr : &it->second;
  }
  // The control a widget (or an editor inside it) shows, nullptr when none.
  View* ViewOfWidget(const QObject* w) {
    auto it = owners.find(w);
    return it == owners.end() ? nullptr : FindView(it->second);
  }

  // ---- Running program code -------------------------------------------------------------------------

  void RunUserCode(const std::function<void()>& code) {
    ++depth;
    // Work held until a window was drawn runs before the first event that comes, whichever it is.
    if (depth == 1 && !held_until_drawn.empty()) Guarded([this] { Run_Held_Work(); });
    Guarded(code);
    --depth;
    AfterUserCode();
  }

  // The top of every event: an error of the program's own is shown and the program goes on. No exception
  // may cross Qt's event loop, so a fault from the standard library is shown too, marked as one the
  // program did not expect.
  void Guarded(const std::function<void()>& code) {
    try {
      code();
    } catch (const helmcam::Error& e) {
      ReportError(Error_Words() ? Error_Words()(e) : std::string(e.what()));
    } catch (const std::exception& e) {
      ReportError(std::string("Internal error: ") + e.what());
    }
  }

  // ---- Work held until a window has been drawn (WhenWindowDrawn) --------------------------------------

  std::vector<std::function<void()>> held_until_drawn;
  // Watches the application's events for the first expose of a top-level window while work is held.
  class Drawn_Watch : public QObject {
   public:
    explicit Drawn_Watch(Impl* impl) : impl_(impl) {}

   protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() != QEvent::Expose) return false;
      auto* window = qobject_cast<QWindow*>(watched);
      if (!window || !window->isTopLevel() || !window->isExposed()) return false;
      QCoreApplication::instance()->removeEventFilter(this);
      watching_ = false;
      // Queued behind the expose, so that the window is painted first.
      QMetaObject::invokeMethod(
          this, [impl = impl_] { impl->RunUserCode([] {}); }, Qt::QueuedConnection);
      return false;
    }

   public:
    void Watch() {
      if (watching_) return;
      watching_ = true;
      QCoreApplication::instance()->installEventFilter(this);
    }

   private:
    Impl* impl_;
    bool watching_ = false;
  };
  std::unique_ptr<Drawn_Watch> drawn_watch;

  void Hold_Until_Drawn(std::function<void()> work) {
    held_until_drawn.push_back(std::move(work));
    if (!drawn_watch) drawn_watch = std::make_unique<Drawn_Watch>(this);
    drawn_watch->Watch();
  }

  // In the order given; a piece that fails is reported, and what follows it runs at the next event.
  void Run_Held_Work() {
    while (!held_until_drawn.empty()) {
      std::function<void()> work = std::move(held_until_drawn.front());
      held_until_drawn.erase(held_until_drawn.begin());
      work();
    }
  }

  void ReportError(const std::string& text) {
    if (on_error) {
      on_error(text);
    } else {
      QMessageBox::critical(QApplication::activeWindow(), QString::fromStdString(App_Title()),
                            QString::fromStdString(text));
    }
  }

  // Between user events, when no form code is running: the forms unloaded meanwhile go, and the program
  // ends once no form is loaded.
  void AfterUserCode() {
    if (depth > 0) return;
    Forms::DisposeUnloaded();
    SyncMousePointer();
    const auto loaded = Forms::Loaded();
    const bool main_gone = main_form && std::find(loaded.begin(), loaded.end(), main_form) == loaded.end();
    if ((loaded.empty() || main_gone) && on_all_unloaded) on_all_unloaded();
  }

  void SyncMousePointer() {
    const bool busy = Screen.MousePointer == vbHourglass;
    const bool shown = QApplication::overrideCursor() != nullptr;
    if (busy && !shown) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!busy && shown) QApplication::restoreOverrideCursor();
  }

  // ---- Forms ----------------------------------------------------------------------------------------

  void FormLoaded(Form& f) {
    if (FindForm(&f)) return;
    FormView& fv = forms[&f];
    fv.form = &f;
    fv.window = new FormWindow(this, &f);
    // Named after the form and its controls, so that an outside script (the shop walk) finds a window and
    // a control's widget as the program names them.
    fv.window->setObjectName(QString::fromStdString(f.Name));
    fv.border_w = std::max(0.0, f.Width - f.ScaleWidth);
    fv.border_h = std::max(0.0, f.Height - f.ScaleHeight);
    fv.client_w = f.ScaleWidth;
    fv.client_h = f.ScaleHeight;
    owners[fv.window] = &f;
    for (Control* c : f.Controls()) CreateView(*c, fv.window);
    // The menus and bars are built once below, not again for every property of every item.
    loading_menus_of = &f;
    for (Control* c : f.Controls()) {
      if (View* v = FindView(c)) SyncAll(*v);
    }
    loading_menus_of = nullptr;
    Restack(f);
    RefreshTabOrder(f);
    if (dynamic_cast<MDIForm*>(&f)) {
      auto* area = new QMdiArea(fv.window);
      area->lower();
      mdi_areas[&f] = area;
      PlaceMdiArea(f);
      // Children loaded before their frame go into it now.
      for (Form* other : Forms::Loaded()) {
        if (other->MDIChild) {
          if (FormView* ov = FindForm(other)) EnterMdi(*ov);
        }
      }
    } else if (f.MDIChild) {
      EnterMdi(fv);
    }
    RebuildMenus(f);
    for (const char* p : {"Caption", "Icon", "Left", "ScaleWidth", "BackColor", "Enabled", "BorderStyle", "AlphaBlend", "Visible"}) {
      SyncForm(fv, p);
    }
  }

  // ---- MDI, window kinds ------------------------------------------------------------------------------

  QMdiArea* AreaOfFrame() {
    for (auto& [f, area] : mdi_areas) return area;
    return nullptr;
  }

  void PlaceMdiArea(Form& frame) {
    auto it = mdi_areas.find(&frame);
    if (it == mdi_areas.end()) return;
    const Rect r = frame.ClientRect();
    it->second->setGeometry(Px(r.Left), Px(r.Top), Px(r.Width), Px(r.Height));
    it->second->lower();
  }

  void EnterMdi(FormView& fv) {
    QMdiArea* area = AreaOfFrame();
    if (!area || mdi_subs.count(fv.form)) return;
    QMdiSubWindow* sub = area->addSubWindow(fv.window);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    mdi_subs[fv.form] = sub;
    sub->move(Px(fv.form->Left), Px(fv.form->Top));
    sub->resize(std::max(1, Px(fv.form->Width)), std::max(1, Px(fv.form->Height)));
    if (!fv.form->Visible) sub->hide();
  }

  QMdiSubWindow* SubOf(const Form& f) {
    auto it = mdi_subs.find(&f);
    return it == mdi_subs.end() ? nullptr : it->second.data();
  }

  void SyncWindowFlags(FormView& fv) {
    Form& f = *fv.form;
    FormWindow* w = fv.window;
    if (SubOf(f) || w->parentWidget()) return;  // inside a frame or dock site: no window of its own
    Qt::WindowFlags flags = Qt::Window;
    if (f.BorderStyle == vbBSNone) flags |= Qt::FramelessWindowHint;
    if (f.BorderStyle == vbFixedToolWindow || f.BorderStyle == vbSizableToolWindow) flags |= Qt::Tool;
    if (f.StayOnTop) flags |= Qt::WindowStaysOnTopHint;
    if (w->windowFlags() == flags) return;
    const bool shown = w->isVisible();
    w->setWindowFlags(flags);  // Qt hides a window whose flags change
    if (shown) w->show();
  }

  // A dockable form goes into the widget of its dock site, or back to a window of its own.
  void SyncDocking(FormView& fv) {
    auto* d = dynamic_cast<Dockable*>(fv.form);
    if (!d) return;
    DockSite* site = d->HostDockSite();
    View* sv = site ? FindView(&site->SiteControl()) : nullptr;
    if (sv && sv->widget) {
      LayoutDockSite(*sv);
    } else if (fv.window->parentWidget()) {
      fv.window->setParent(nullptr, Qt::Window);
      fv.window->move(Px(fv.form->Left), Px(fv.form->Top));
      // Out of its site the window takes the form's own size again, not the one the site last gave it
      // (nothing, when the site had closed to nothing as its last client left). As in the site, that
      // whole size is its inner area: the window's frame is the window system's, around it.
      fv.border_w = fv.border_h = 0;
      fv.client_w = fv.form->Width;
      fv.client_h = fv.form->Height;
      fv.window->resize(std::max(1, Px(fv.client_w)), std::max(1, Px(fv.client_h)));
      FitDocked(*fv.form, fv.window->size());  // its controls follow, as after a resize by the user
      SyncWindowFlags(fv);
      if (fv.form->Visible) ShowWindow(fv);
    }
  }

  // The site's docked forms: one above another in a panel, the active tab's in a page control.
  void LayoutDockSite(View& sv) {
    auto* site = dynamic_cast<DockSite*>(sv.control);
    if (!site) return;
    std::vector<FormView*> clients;
    for (Dockable* d : site->DockClients()) {
      if (auto* f = dynamic_cast<Form*>(d)) {
        if (FormView* fv = FindForm(f)) clients.push_back(fv);
      }
    }
    if (sv.kind == Kind::Pages) {
      auto* pv = static_cast<PagesView*>(sv.widget);
      auto* pc = static_cast<PageControl*>(sv.control);
      SyncTabs(sv);
      if (pv->strip) {
        // The chosen tab's window stands beside the strip at its own size, over what lies there, as
        // long as its tab is chosen; the others are only their tabs.
        QWidget* beside = pv->parentWidget();
        for (FormView* fv : clients) {
          const bool shown = dynamic_cast<Dockable*>(fv->form) == pc->ActiveClient();
          if (fv->window->parentWidget() != beside) fv->window->setParent(beside, Qt::Widget);
          if (shown) {
            const QRect place(pv->geometry().right() + 1, pv->y(), std::max(1, Px(fv->form->Width)),
                              std::max(1, std::min(Px(fv->form->Height), pv->height())));
            fv->window->setGeometry(place);
            FitDocked(*fv->form, place.size());
            fv->window->raise();
          }
          fv->window->setVisible(shown);
        }
        return;
      }
      for (FormView* fv : clients) {
        if (fv->window->parentWidget() != pv) fv->window->setParent(pv, Qt::Widget);
        fv->window->setGeometry(pv->PageArea());
        FitDocked(*fv->form, pv->PageArea().size());
        fv->window->setVisible(dynamic_cast<Dockable*>(fv->form) == pc->ActiveClient());
      }
      return;
    }
    const int n = static_cast<int>(clients.size());
    const QRect area = sv.widget->contentsRect();
    for (int i = 0; i < n; ++i) {
      FormWindow* w = clients[static_cast<std::size_t>(i)]->window;
      if (w->parentWidget() != sv.widget) w->setParent(sv.widget, Qt::Widget);
      const int top = area.top() + area.height() * i / n, bottom = area.top() + area.height() * (i + 1) / n;
      w->setGeometry(area.left(), top, area.width(), bottom - top);
      FitDocked(*clients[static_cast<std::size_t>(i)]->form, w->size());
      w->setVisible(clients[static_cast<std::size_t>(i)]->form->Visible);
    }
  }

  // A docked form takes the size its site gives it: the inner area follows (its aligned controls with it)
  // and Resize fires, as for a window the user resized.
  void FitDocked(Form& f, QSize px) {
    const double w = px.width() * kTwips, h = px.height() * kTwips;
    if (f.ScaleWidth == w && f.ScaleHeight == h) return;
    RunUserCode([&f, w, h] {
      f.ScaleWidth = w;
      f.ScaleHeight = h;
      Raise(f.Resize);
    });
  }

  // A page control's tabs: its pages with visible tabs, then its docked windows.
  void SyncTabs(View& v) {
    auto* pv = static_cast<PagesView*>(v.widget);
    auto* pc = static_cast<PageControl*>(v.control);
    const QSignalBlocker block(pv->bar);
    while (pv->bar->count() > 0) pv->bar->removeTab(0);
    const auto pages = pc->Pages();
    int current = -1;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const int t = pv->bar->addTab(Shown(pages[i]->Caption.get()));
      pv->bar->setTabData(t, static_cast<int>(i));
      pv->bar->setTabVisible(t, pages[i]->TabVisible);
      if (static_cast<int>(i) == pc->PageIndex && !pc->ActiveClient()) current = t;
      if (View* sheet = FindView(pages[i]); sheet && sheet->widget) {
        sheet->widget->setGeometry(pv->PageArea());
        sheet->widget->setVisible(static_cast<int>(i) == pc->PageIndex && !pc->ActiveClient());
      }
    }
    int k = 0;
    for (Dockable* d : pc->DockClients()) {
      // A docked window's tab reads its caption, as its title bar did.
      const auto* f = dynamic_cast<Form*>(d);
      const int t = pv->bar->addTab(f ? Shown(f->Caption.get()) : QString::fromStdString(d->DockName()));
      pv->bar->setTabData(t, -2 - k++);
      if (d == pc->ActiveClient()) current = t;
    }
    if (current >= 0) pv->bar->setCurrentIndex(current);
  }

  QIcon IconOf(ImageList* images, int32_t index) {
    const std::string file = images ? images->File(index) : std::string();
    return file.empty() ? QIcon() : QIcon(QString::fromStdString(file));
  }

  void FillMenu(QMenu* menu, const std::vector<MenuItem*>& items, ImageList* images) {
    for (MenuItem* item : items) {
      if (!item->ShownVisible()) continue;
      if (item->IsSeparator()) {
        menu->addSeparator();
        continue;
      }
      const QString caption = QString::fromStdString(item->ShownCaption());
      const auto children = item->Items();
      if (!children.empty()) {
        QMenu* sub = menu->addMenu(IconOf(images, item->ShownImageIndex()), caption);
        sub->setEnabled(item->ShownEnabled());
        FillMenu(sub, children, images);
        continue;
      }
      QAction* a = menu->addAction(IconOf(images, item->ShownImageIndex()), caption);
      ConfigureItem(a, item);
    }
  }

  void ConfigureItem(QAction* a, MenuItem* item) {
    a->setEnabled(item->ShownEnabled());
    a->setCheckable(item->ShownChecked() || (item->Action.get() && item->Action->AutoCheck));
    a->setChecked(item->ShownChecked());
    a->setStatusTip(QString::fromStdString(item->ShownHint()));
    a->setToolTip(QString::fromStdString(item->ShownHint()));
    if (!item->ShownShortCut().empty()) {
      a->setShortcut(QKeySequence(QString::fromStdString(item->ShownShortCut())));
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, [this, item] { RunUserCode([item] { item->UserClick(); }); });
  }

  // The form's menu bars and tool bars, built again from their items (an item, action or button changed).
  void RebuildMenus(Form& f) {
    for (Control* c : f.Controls()) {
      View* v = FindView(c);
      if (!v || !v->widget) continue;
      if (v->kind == Kind::MenuBar) {
        auto* bar = static_cast<QMenuBar*>(v->widget);
        auto* menu = static_cast<MainMenu*>(c);
        bar->clear();
        // The drop-downs of before go once Qt is done with them (a rebuild may come from one of their items).
        for (QMenu* old : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
          old->hide();
          old->deleteLater();
        }
        for (MenuItem* top : MenuItemsOf(*menu)) {
          if (!top->ShownVisible()) continue;
          const auto children = top->Items();
          if (children.empty()) {
            QAction* a = bar->addAction(QString::fromStdString(top->ShownCaption()));
            ConfigureItem(a, top);
          } else {
            QMenu* sub = bar->addMenu(QString::fromStdString(top->ShownCaption()));
            sub->setEnabled(top->ShownEnabled());
            FillMenu(sub, children, menu->Images.get());
          }
        }
      } else if (v->kind == Kind::ToolBar) {
        auto* q = static_cast<QToolBar*>(v->widget);
        auto* tb = static_cast<ToolBar*>(c);
        q->clear();
        const bool any_icon = tb->Images.get() && tb->Images->Count() > 0;
        q->setToolButtonStyle(!any_icon ? Qt::ToolButtonTextOnly
                              : tb->ShowCaptions ? (tb->List ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextUnderIcon)
                                                 : Qt::ToolButtonIconOnly);
        for (ToolButton* b : tb->Buttons()) {
          if (!b->ShownVisible()) continue;
          if (b->Style == tbsSeparator) {
            q->addSeparator();
            continue;
          }
          QAction* a = q->addAction(IconOf(tb->Images.get(), b->ShownImageIndex()), QString::fromStdString(b->ShownCaption()));
          a->setEnabled(b->ShownEnabled());
          a->setCheckable(b->Style == tbsCheck || (b->Action.get() && (b->Action->AutoCheck || b->Action->Checked)));
          a->setChecked(b->ShownDown());
          a->setToolTip(QString::fromStdString(b->ShownHint()));
          connect(a, &QAction::triggered, this, [this, b] { RunUserCode([b] { b->UserClick(); }); });
        }
      }
    }
  }

  void ShowPopup(vb::PopupMenu& menu) {
    if (open_popup) open_popup->close();
    if (!menu.IsOpen()) return;
    FormView* fv = FindForm(&menu.Parent());
    if (!fv) return;
    auto* q = new QMenu(fv->window);
    q->setAttribute(Qt::WA_DeleteOnClose);
    FillMenu(q, MenuItemsOf(menu), menu.Images.get());
    vb::PopupMenu* m = &menu;
    connect(q, &QMenu::aboutToHide, this, [this, m, q] {
      if (open_popup == q && FindView(m)) RunUserCode([m] { m->Close(); });
    });
    open_popup = q;
    q->popup(fv->window->mapToGlobal(QPoint(Px(menu.PopupX()), Px(menu.PopupY()))));
  }

  void NonVisualChanged(View& v, std::string_view p) {
    if (auto* menu = dynamic_cast<vb::PopupMenu*>(v.control); menu && p == "Popup") {
      ShowPopup(*menu);
      return;
    }
    if (v.form != loading_menus_of) RebuildMenus(*v.form);
  }

  void FormUnloaded(Form& f) {
    EndModal(&f);
    std::vector<const Component*> gone;
    for (auto& [c, v] : views) {
      if (v.form == &f) gone.push_back(c);
    }
    for (const Component* c : gone) DropView(*FindView(c));
    if (QMdiSubWindow* sub = SubOf(f)) {
      if (sub->mdiArea()) sub->mdiArea()->removeSubWindow(sub);
      Doom(sub);
    }
    mdi_subs.erase(&f);
    if (auto it = mdi_areas.find(&f); it != mdi_areas.end()) {
      for (auto& [child, sub] : mdi_subs) {
        if (sub && sub->mdiArea() == it->second) {
          it->second->removeSubWindow(sub);
          if (FormView* cv = FindForm(child)) cv->window->setParent(nullptr, Qt::Window);
        }
      }
      mdi_areas.erase(it);
    }
    if (FormView* fv = FindForm(&f)) {
      fv->window->hide();
      fv->window->Detach();
      owners.erase(fv->window);
      Doom(fv->window);
      forms.erase(&f);
    }
    // Code outside the host's own events may have unloaded it (a test, a start-up timer): the check for
    // the end of the program comes from the event loop all the same.
    QTimer::singleShot(0, this, [this] { AfterUserCode(); });
  }

  void Doom(QObject* o) {
    doomed.erase(std::remove_if(doomed.begin(), doomed.end(), [](const QPointer<QObject>& p) { return p.isNull(); }),
                 doomed.end());
    doomed.emplace_back(o);
    o->deleteLater();
  }

  void SyncForm(FormView& fv, std::string_view p) {
    Form& f = *fv.form;
    FormWindow* w = fv.window;
    if (p == "Caption") {
      w->setWindowTitle(Shown(f.Caption.get()));
    } else if (p == "Icon") {
      const QString file = ":/icons/" + QString::fromStdString(f.Icon.get()) + ".png";
      const QIcon icon = !f.Icon.get().empty() && QFile::exists(file) ? QIcon(file) : QIcon();
      w->setWindowIcon(icon);
      if (QMdiSubWindow* sub = SubOf(f)) sub->setWindowIcon(icon);
    } else if (p == "ZOrder") {
      RestackWindow(fv);
    } else if (SubOf(f) && fitting_child > 0 && (p == "Left" || p == "Top" || p == "Width" || p == "Height" ||
                                                  p == "ScaleWidth" || p == "ScaleHeight")) {
      // The form takes the size its child window has: nothing to give back.
    } else if (QMdiSubWindow* sub = SubOf(f); sub && (p == "Left" || p == "Top" || p == "Width" || p == "Height")) {
      sub->setGeometry(Px(f.Left), Px(f.Top), std::max(1, Px(f.Width)), std::max(1, Px(f.Height)));
    } else if (p == "Left" || p == "Top") {
      w->move(Px(f.Left), Px(f.Top));
      if (w->isVisible()) KeepInView(fv);
    } else if (p == "Width" || p == "Height" || p == "ScaleWidth" || p == "ScaleHeight") {
      // The inner area is the window's client size; a new outer size keeps the border it had.
      if (p == "Width") fv.client_w = std::max(0.0, f.Width - fv.border_w);
      if (p == "Height") fv.client_h = std::max(0.0, f.Height - fv.border_h);
      if (p == "ScaleWidth") fv.client_w = f.ScaleWidth;
      if (p == "ScaleHeight") fv.client_h = f.ScaleHeight;
      w->resize(std::max(1, Px(fv.client_w)), std::max(1, Px(fv.client_h)));
    } else if (p == "BackColor") {
      QPalette pal = w->palette();
      pal.setColor(QPalette::Window, ColorOf(f.BackColor));
      w->setPalette(pal);
      w->setAutoFillBackground(true);
    } else if (p == "Enabled") {
      w->setEnabled(f.Enabled);
    } else if (p == "Visible") {
      if (f.Visible) {
        ShowWindow(fv);
      } else {
        w->hide();
        if (QMdiSubWindow* sub = SubOf(f)) sub->hide();
        EndModal(&f);
      }
    } else if (p == "WindowState") {
      if (f.Visible) ShowWindow(fv);
    } else if (p == "ActiveControl") {
      PushFocus(f);
    } else if (p == "BorderStyle" || p == "StayOnTop") {
      SyncWindowFlags(fv);
    } else if (p == "AlphaBlend" || p == "AlphaBlendValue") {
      w->setWindowOpacity(f.AlphaBlend ? std::clamp<int>(f.AlphaBlendValue, 0, 255) / 255.0 : 1.0);
    } else if (p == "Dock") {
      SyncDocking(fv);
    } else if (p == "ClientRect") {
      PlaceMdiArea(f);
    } else if (p == "MousePointer") {
      if (f.MousePointer == vbHourglass) {
        w->setCursor(Qt::WaitCursor);
      } else {
        w->unsetCursor();
      }
    }
  }

  void ShowWindow(FormView& fv) {
    FormWindow* w = fv.window;
    if (QMdiSubWindow* sub = SubOf(*fv.form)) {
      w->show();
      if (fv.form->WindowState == 2) {
        sub->showMaximized();
      } else if (fv.form->WindowState == 1) {
        sub->showMinimized();
      } else {
        sub->showNormal();
      }
      sub->raise();
      if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
      PushFocus(*fv.form);
      return;
    }
    if (w->parentWidget()) {  // docked: shown in its site
      w->show();
      PushFocus(*fv.form);
      return;
    }
    switch (fv.form->WindowState) {
      case 1: w->showMinimized(); break;
      case 2:
        // Maximised by the window manager; where none maximises it (or until it does), the window stands
        // whole on the screen, not at the place a maximised Windows window keeps (-8, -8).
        if (const QPoint at = IntoFreeArea(w, QRect(w->pos(), w->frameGeometry().size())); at != w->pos()) w->move(at);
        w->showMaximized();
        break;
      default:
        w->showNormal();
        KeepInView(fv);
        break;
    }
    w->raise();
    w->activateWindow();
    PushFocus(*fv.form);
  }

  // A window of its own comes on screen whole where the program placed it: one that would stand (partly)
  // off the screen's free area moves in until it is all in view (its top left corner first, when it is
  // larger than the screen), and a tool window kept over another window's menu bar moves down below that
  // bar, so that the menus stay reachable. The form's own Left and Top stay as the program gave them.
  void KeepInView(FormView& fv) {
    Form& f = *fv.form;
    FormWindow* w = fv.window;
    if (SubOf(f) || w->parentWidget() || f.WindowState != 0 || !w->isVisible()) return;
    const QRect frame = w->frameGeometry();
    QPoint at = frame.topLeft();
    if (f.BorderStyle == vbFixedToolWindow || f.BorderStyle == vbSizableToolWindow) {
      for (auto& [other, ov] : forms) {
        if (ov.window == w || !ov.window->isVisible() || ov.window->parentWidget()) continue;
        for (auto* bar : ov.window->findChildren<QMenuBar*>()) {
          if (!bar->isVisible()) continue;
          const QRect covered(bar->mapToGlobal(QPoint(0, 0)), bar->size());
          if (QRect(at, frame.size()).intersects(covered)) at.setY(covered.bottom() + 1);
        }
      }
    }
    at = IntoFreeArea(w, QRect(at, frame.size()));
    if (at != frame.topLeft()) w->move(at);
  }

  // Where a window's frame comes to stand whole in its screen's free area: moved in as little as it
  // takes, its top left corner first when it is larger than the screen.
  static QPoint IntoFreeArea(QWidget* w, const QRect& frame) {
    QPoint at = frame.topLeft();
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (screen) {
      const QRect free = screen->availableGeometry();
      at.setX(std::max(free.left(), std::min(at.x(), free.right() + 1 - frame.width())));
      at.setY(std::max(free.top(), std::min(at.y(), free.bottom() + 1 - frame.height())));
    }
    return at;
  }

  // ZOrder: the window goes in front of (or behind) its siblings, a child within its frame; nothing
  // is activated and the focus stays where it is.
  void RestackWindow(FormView& fv) {
    Form& f = *fv.form;
    if (!f.Visible) return;
    QWidget* w = SubOf(f);
    if (!w) w = fv.window;
    const bool front = f.StackingOrder() > 0;
    if (front) {
      w->raise();
    } else {
      w->lower();
    }
  }

  // The user (or the window system) gave a form's own window a new inner size. A form that rules its size
  // (CanResize) is asked through UserResize; the window then shows the size the form kept or took. The
  // other forms keep the size their code gives them.
  void WindowResized(Form& f, QSize px) {
    FormView* fv = FindForm(&f);
    if (!fv) return;
    if (QMdiSubWindow* sub = SubOf(f)) {
      ChildResized(*fv, *sub, px);
      return;
    }
    if (!f.CanResize || fv->window->parentWidget()) return;
    if (px.width() == std::max(1, Px(fv->client_w)) && px.height() == std::max(1, Px(fv->client_h))) return;
    const double w = px.width() * kTwips + fv->border_w, h = px.height() * kTwips + fv->border_h;
    RunUserCode([&f, w, h] { f.UserResize(w, h); });
    QPointer<FormWindow> window = fv->window;
    // Refused or changed: the window goes back to the form's size once Qt is done with this resize.
    QTimer::singleShot(0, this, [this, window] {
      if (!window || !window->form()) return;
      if (FormView* again = FindForm(window->form())) {
        const QSize want(std::max(1, Px(again->client_w)), std::max(1, Px(again->client_h)));
        if (window->size() != want) window->resize(want);
      }
    });
  }

  // A child window of a frame that the user or the frame resized (its maximise button, tiling): the form
  // takes the child's place and inner area, its aligned controls follow, and Resize fires, as the
  // program's child windows expect of their frame.
  void ChildResized(FormView& fv, QMdiSubWindow& sub, QSize px) {
    Form& f = *fv.form;
    const double w = px.width() * kTwips, h = px.height() * kTwips;
    if (f.ScaleWidth == w && f.ScaleHeight == h) return;
    const QRect outer = sub.geometry();
    ++fitting_child;
    RunUserCode([&f, outer, w, h] {
      f.Move(outer.x() * kTwips, outer.y() * kTwips, outer.width() * kTwips, outer.height() * kTwips);
      f.ScaleWidth = w;
      f.ScaleHeight = h;
      Raise(f.Resize);
    });
    --fitting_child;
  }

  void PushFocus(Form& f) {
    Control* c = f.ActiveControl();
    View* v = c ? FindView(c) : nullptr;
    if (!v || !v->widget || v->widget->hasFocus()) return;
    ++pushing_focus;
    v->widget->setFocus(Qt::OtherFocusReason);
    --pushing_focus;
  }

  // The window's close box: QueryUnload as from the window menu, then Unload; either may keep the form.
  void UserClose(Form& f) {
    RunUserCode([&f] {
      int16_t cancel = 0;
      auto query = f.QueryUnload;
      Raise(query, cancel, vbFormControlMenu);
      if (cancel != 0) return;
      f.QueryUnload = nullptr;  // asked already, with the close box's mode
      const bool unloaded = vb::Unload(f);
      if (!f.QueryUnload) f.QueryUnload = query;
      (void)unloaded;
    });
  }

  // A window the user brought to the front makes its form the active one (Activate fires).
  void WindowActivated(Form& f) {
    if (!f.IsLoaded() || !f.Visible || Forms::ActiveForm() == &f) return;
    if (!modal.empty() && modal.back().form != &f) return;  // no other form comes forward over a modal one
    RunUserCode([&f] { f.Show(); });
  }

  void ShowModal(Form& f) {
    FormView* fv = FindForm(&f);
    if (!fv || !f.Visible) return;
    QPointer<FormWindow> w = fv->window;
    QEventLoop loop;
    modal.push_back({&f, &loop});
    // Qt takes a window's modality when it is shown: shown again, now modal.
    if (w->windowModality() != Qt::ApplicationModal) {
      w->hide();
      w->setWindowModality(Qt::ApplicationModal);
      ShowWindow(*fv);
    }
    ++depth;  // the code that showed the form waits below: nothing is disposed while it does
    if (f.IsLoaded() && f.Visible) loop.exec();
    --depth;
    modal.erase(std::find_if(modal.begin(), modal.end(), [&loop](const ModalRun& r) { return r.loop == &loop; }));
    if (w && w->form()) w->setWindowModality(Qt::NonModal);
  }

  void EndModal(const Form* f) {
    for (const ModalRun& r : modal) {
      if (r.form == f) r.loop->quit();
    }
  }

  // ---- Controls -------------------------------------------------------------------------------------

  QWidget* ParentWidget(const Control& c) {
    if (const Control* box = c.Container.get()) {
      if (View* v = FindView(box); v && v->widget) return v->widget;
    }
    FormView* fv = FindForm(&c.Parent());
    return fv ? fv->window : nullptr;
  }

  void CreateView(Control& c, QWidget* parent) {
    View& v = views[&c];
    v.form = &c.Parent();
    v.control = &c;
    v.kind = KindOf(c);
    QWidget* w = nullptr;
    switch (v.kind) {
      case Kind::Label: {
        auto* l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        w = l;
        break;
      }
      case Kind::Frame: w = new QGroupBox(parent); break;
      case Kind::Button: {
        auto* b = new ButtonView(parent);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, b] { UserClicked(b); });
        w = b;
        break;
      }
      case Kind::Text: {
        auto* e = new QLineEdit(parent);
        connect(e, &QLineEdit::cursorPositionChanged, this, [this, e] { PullSelection(e); });
        connect(e, &QLineEdit::selectionChanged, this, [this, e] { PullSelection(e); });
        w = e;
        break;
      }
      case Kind::MultiText: {
        auto* e = new QPlainTextEdit(parent);
        e->setTabChangesFocus(true);
        connect(e, &QPlainTextEdit::cursorPositionChanged, this, [this, e] { PullSelection(e); });
        connect(e, &QPlainTextEdit::selectionChanged, this, [this, e] { PullSelection(e); });
        w = e;
        break;
      }
      case Kind::Combo: {
        auto* cb = new QComboBox(parent);
        cb->setInsertPolicy(QComboBox::NoInsert);
        connect(cb, &QComboBox::activated, this, [this, cb](int index) { UserChose(cb, index); });
        w = cb;
        break;
      }
      case Kind::List: {
        auto* lw = new QListWidget(parent);
        lw->setItemDelegate(new TabbedRows(lw, static_cast<ListControl*>(&c)));
        connect(lw, &QListWidget::itemSelectionChanged, this, [this, lw] { UserListSelection(lw); });
        w = lw;
        break;
      }
      case Kind::Option: {
        auto* r = new OptionView(parent);
        r->setAutoExclusive(false);  // the model clears the other options of the group
        connect(r, &QRadioButton::clicked, this, [this, r] { UserClicked(r); });
        w = r;
        break;
      }
      case Kind::Check: {
        auto* k = new CheckView(parent);
        connect(k, &QCheckBox::clicked, this, [this, k] { UserClicked(k); });
        w = k;
        break;
      }
      case Kind::Picture: {
        auto* p = new PictureView(parent);
        p->pic = static_cast<PictureBox*>(&c);
        p->setMouseTracking(true);
        w = p;
        break;
      }
      case Kind::Line: {
        auto* l = new LineView(parent);
        l->line = static_cast<vb::Line*>(&c);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = l;
        break;
      }
      case Kind::Shape: {
        auto* s = new ShapeView(parent);
        s->shape = static_cast<vb::Shape*>(&c);
        s->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = s;
        break;
      }
      case Kind::Scroll: {
        auto* s = new QScrollBar(dynamic_cast<VScrollBar*>(&c) ? Qt::Vertical : Qt::Horizontal, parent);
        connect(s, &QScrollBar::valueChanged, this, [this, s](int value) { UserScrolled(s, value, false); });
        connect(s, &QScrollBar::sliderMoved, this, [this, s](int value) { UserScrolled(s, value, true); });
        w = s;
        break;
      }
      case Kind::Timer: {
        v.timer = new QTimer(this);
        QTimer* t = v.timer;
        owners[t] = &c;
        connect(t, &QTimer::timeout, this, [this, t] { TimerFired(t); });
        break;
      }
      case Kind::Image: {
        auto* l = new QLabel(parent);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = l;
        break;
      }
      case Kind::Report: {
        auto* t = new QTreeWidget(parent);
        t->setRootIsDecorated(false);
        t->setUniformRowHeights(true);
        t->header()->setStretchLastSection(false);  // each column keeps the width it was given
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        connect(t, &QTreeWidget::itemSelectionChanged, this, [this, t] { UserReportSelection(t); });
        w = t;
        break;
      }
      case Kind::MenuBar: {
        auto* bar = new QMenuBar(parent);
        bar->setNativeMenuBar(false);
        w = bar;
        break;
      }
      case Kind::ToolBar: {
        auto* bar = new QToolBar(parent);
        bar->setMovable(false);
        w = bar;
        break;
      }
      case Kind::Panel: w = new PanelView(parent); break;
      case Kind::Category: {
        auto* g = new QGroupBox(parent);
        g->setCheckable(true);  // the check is the fold: checked shows the contents
        connect(g, &QGroupBox::clicked, this, [this, g](bool open) {
          if (View* cv = ViewOfWidget(g)) {
            auto* cp = static_cast<CategoryPanel*>(cv->control);
            RunUserCode([cp, open] { cp->Collapsed = !open; });
          }
        });
        w = g;
        break;
      }
      case Kind::Status: {
        auto* sv = new StatusView(parent);
        sv->bar = static_cast<StatusBar*>(&c);
        w = sv;
        break;
      }
      case Kind::Splitter: {
        auto* sp = new SplitterView(parent);
        auto* model = static_cast<Splitter*>(&c);
        sp->dragged = [this, model](double twips) {
          if (FindView(model)) RunUserCode([model, twips] { model->UserDrag(twips); });
        };
        w = sp;
        break;
      }
      case Kind::Pages: {
        auto* pv = new PagesView(parent);
        auto* pc = static_cast<PageControl*>(&c);
        pv->relayout = [this, pc] {
          if (View* pcv = FindView(pc)) LayoutDockSite(*pcv);
        };
        connect(pv->bar, &QTabBar::tabBarClicked, this, [this, pv, pc](int tab) {
          if (tab < 0 || !FindView(pc)) return;
          const int data = pv->bar->tabData(tab).toInt();
          RunUserCode([pc, data] {
            if (data >= 0) {
              pc->SetActiveClient(nullptr);
              pc->UserSelectPage(static_cast<int16_t>(data));
            } else {
              Dockable* client = pc->DockClients()[static_cast<std::size_t>(-2 - data)];
              // On a tab set a second click on the chosen tab puts its window away again.
              pc->SetActiveClient(pc->TabPosition == 3 && client == pc->ActiveClient() ? nullptr : client);
            }
          });
          if (View* again = FindView(pc)) LayoutDockSite(*again);
        });
        w = pv;
        break;
      }
      case Kind::Sheet: w = new QWidget(parent); break;
      case Kind::UpDown: {
        auto* box = new QWidget(parent);
        auto* model = static_cast<UpDown*>(&c);
        for (bool up : {true, false}) {
          auto* b = new QToolButton(box);
          b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
          b->setObjectName(up ? "up" : "down");
          connect(b, &QToolButton::clicked, this, [this, model, up] {
            if (FindView(model)) RunUserCode([model, up] { model->UserClickArrow(up); });
          });
        }
        w = box;
        break;
      }
      case Kind::Date: {
        auto* d = new QDateEdit(parent);
        d->setCalendarPopup(true);
        d->setDisplayFormat("yyyy/MM/dd");
        auto* model = static_cast<DateTimePicker*>(&c);
        connect(d, &QDateEdit::dateChanged, this, [this, model, d](QDate date) {
          if (!FindView(model)) return;
          RunUserCode([model, date] { model->UserPick(date.year(), date.month(), date.day()); });
          if (View* again = FindView(model)) SyncContent(*again, "Date");
          (void)d;
        });
        w = d;
        break;
      }
      case Kind::Progress: w = new QProgressBar(parent); break;
      case Kind::Grid: {
        auto* t = new QTableWidget(parent);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        auto* model = static_cast<StringGrid*>(&c);
        // The left button chooses the cell as it goes down, as a list chooses its row.
        connect(t, &QTableWidget::cellPressed, this, [this, model](int row, int col) {
          if (!(QApplication::mouseButtons() & Qt::LeftButton)) return;
          if (!FindView(model) || col < model->FixedCols || row < model->FixedRows) return;
          RunUserCode([model, row, col] { model->UserSelectCell(col, row); });
        });
        // A fixed column names the rows beside it: it stays in sight while the first column after it is
        // current. Qt scrolls every column alike and, to bring a current cell a few pixels wider than the
        // room left into view, would move the names partly out of the grid.
        connect(t->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this, model, t] {
          if (FindView(model)) KeepFixedColumnsShown(*t, model->FixedCols);
        });
        connect(t, &QTableWidget::currentCellChanged, this, [this, model, t] {
          if (FindView(model)) KeepFixedColumnsShown(*t, model->FixedCols);
        });
        connect(t, &QTableWidget::cellChanged, this, [this, model, t](int row, int col) {
          if (!FindView(model)) return;
          const std::string text = t->item(row, col) ? t->item(row, col)->text().toStdString() : std::string();
          RunUserCode([model, row, col, text] { model->UserEditCell(col, row, text); });
          if (View* again = FindView(model)) SyncContent(*again, "Cells");
        });
        w = t;
        break;
      }
      case Kind::Tree: {
        auto* t = new QTreeWidget(parent);
        t->setHeaderHidden(true);
        auto* model = static_cast<TreeView*>(&c);
        // The left button chooses the node as it goes down, as a list chooses its row.
        connect(t, &QTreeWidget::itemPressed, this, [this, model](QTreeWidgetItem* item) {
          if (!(QApplication::mouseButtons() & Qt::LeftButton) || !FindView(model)) return;
          const int id = item->data(0, Qt::UserRole).toInt();
          RunUserCode([model, id] { model->UserSelect(id); });
        });
        connect(t, &QTreeWidget::itemExpanded, this, [this, model](QTreeWidgetItem* item) { TreeFold(model, item, true); });
        connect(t, &QTreeWidget::itemCollapsed, this, [this, model](QTreeWidgetItem* item) { TreeFold(model, item, false); });
        w = t;
        break;
      }
      case Kind::View3D:
        // A view inside another is drawn by the outer one's widget.
        if (!dynamic_cast<Viewport3D*>(c.Container.get())) w = NewViewport3DWidget(static_cast<Viewport3D&>(c), parent);
        break;
      case Kind::NonVisual: break;
      case Kind::Other: w = new QWidget(parent); break;
    }
    v.widget = w;
    if (!w) return;
    w->setObjectName(QString::fromStdString(c.FullName()));
    owners[w] = &c;
    w->installEventFilter(this);
    w->setAcceptDrops(true);  // only the program's own drags are taken (see the drop events)
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
      // A list's rows and a multi-line box's text lie on the viewport, which takes the mouse: its
      // presses, moves and releases are the control's.
      owners[area->viewport()] = &c;
      area->viewport()->installEventFilter(this);
    }
    if (v.kind == Kind::Report) {
      auto* t = static_cast<QTreeWidget*>(w);
      auto* lv = static_cast<ListView*>(&c);
      connect(t->header(), &QHeaderView::sectionClicked, this, [this, lv](int col) {
        if (FindView(lv) && col < lv->ColumnCount()) RunUserCode([lv, col] { lv->UserColumnClick(col); });
      });
      connect(t, &QTreeWidget::itemChanged, this, [this, lv, t](QTreeWidgetItem* item, int col) {
        if (col != 0 || !FindView(lv) || !lv->Checkboxes) return;
        const int row = t->indexOfTopLevelItem(item);
        if (row < 0 || row >= lv->ItemCount() || (item->checkState(0) == Qt::Checked) == lv->ItemChecked(row)) return;
        // The model's answer rebuilds the rows, so it runs once Qt has finished with the item it changed.
        QTimer::singleShot(0, this, [this, lv, row] {
          if (!FindView(lv) || row >= lv->ItemCount()) return;
          RunUserCode([lv, row] { lv->UserToggleCheck(row); });
          if (View* v2 = FindView(lv)) SyncContent(*v2, "Items");
        });
      });
    }
    if (auto* cl = dynamic_cast<CheckListBox*>(&c)) {
      auto* lw = static_cast<QListWidget*>(w);
      connect(lw, &QListWidget::itemChanged, this, [this, cl, lw](QListWidgetItem* item) {
        if (!FindView(cl)) return;
        const int row = lw->row(item);
        if (row < 0 || row >= cl->ListCount() || (item->checkState() == Qt::Checked) == cl->Checked(static_cast<int16_t>(row))) return;
        RunUserCode([cl, row] { cl->UserToggleCheck(static_cast<int16_t>(row)); });
      });
    }
    if (auto* be = dynamic_cast<ButtonEdit*>(&c)) {
      auto* le = static_cast<QLineEdit*>(w);
      QAction* button = le->addAction(QIcon(), QLineEdit::TrailingPosition);
      button->setText(QString::fromStdString(be->ButtonCaption.get()));
      button->setObjectName("button");
      connect(button, &QAction::triggered, this, [this, be] {
        if (FindView(be)) RunUserCode([be] { be->UserClickButton(); });
      });
    }
    w->setFocusPolicy(c.CanFocus() ? (c.TabStop ? Qt::StrongFocus : Qt::ClickFocus) : Qt::NoFocus);
  }

  void DropView(View& v) {
    const Component* c = v.control;
    if (v.timer) {
      v.timer->stop();
      owners.erase(v.timer);
      Doom(v.timer);
    }
    if (QWidget* w = v.widget) {
      // What stands inside goes to the window until the model says where (a removed container's
      // controls move to its own container).
      if (FormView* fv = FindForm(v.form)) {
        for (auto& [other, ov] : views) {
          if (ov.widget && ov.widget->parentWidget() == w) ov.widget->setParent(fv->window);
        }
      }
      // Windows docked inside go back to being windows: they are not the site's to delete.
      for (auto& [form, fv] : forms) {
        if (fv.window->parentWidget() && w->isAncestorOf(fv.window)) {
          fv.window->hide();
          fv.window->setParent(nullptr, Qt::Window);
        }
      }
      if (auto* sv = dynamic_cast<StatusView*>(w)) sv->bar = nullptr;
      w->hide();
      if (auto* p = dynamic_cast<PictureView*>(w)) p->pic = nullptr;
      if (auto* l = dynamic_cast<LineView*>(w)) l->line = nullptr;
      if (auto* lw = qobject_cast<QListWidget*>(w)) {
        if (auto* rows = dynamic_cast<TabbedRows*>(lw->itemDelegate())) rows->Detach();
      }
      if (auto* s = dynamic_cast<ShapeView*>(w)) s->shape = nullptr;
      owners.erase(w);
      if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->lineEdit()) owners.erase(cb->lineEdit());
      if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) owners.erase(area->viewport());
      Doom(w);
    }
    views.erase(c);
  }

  void ControlAdded(Control& c) {
    FormView* fv = FindForm(&c.Parent());
    if (!fv || FindView(&c)) return;
    CreateView(c, ParentWidget(c));
    SyncAll(*FindView(&c));
    Restack(c.Parent());
    RefreshTabOrder(c.Parent());
  }

  void ControlRemoved(Control& c) {
    if (View* v = FindView(&c)) DropView(*v);
  }

  // Windowed controls above the drawn ones, each group in creation order (later on top).
  void Restack(Form& f) {
    const auto& all = f.Controls();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      View* v = FindView(*it);
      if (v && v->widget && Lightweight(v->kind)) v->widget->lower();
    }
  }

  void RefreshTabOrder(Form& f) {
    std::vector<Control*> order;
    for (Control* c : f.Controls()) {
      View* v = FindView(c);
      if (v && v->widget && c->CanFocus()) order.push_back(c);
    }
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) { return a->TabIndex < b->TabIndex; });
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
      QWidget::setTabOrder(FindView(order[i])->widget, FindView(order[i + 1])->widget);
    }
  }

  // Tab and Shift+Tab go by the controls' TabIndex, as the form sets it, to the next control that can take
  // the focus from the keyboard. Qt's own focus chain, which RefreshTabOrder arranges, loses that order
  // around compound widgets (an editable combo and its line edit): a row typed with Tab went elsewhere.
  // False when no control of the form can take it (Qt then moves the focus its own way).
  bool TabTo(Form& f, bool next) {
    std::vector<Control*> order;
    for (Control* c : f.Controls()) {
      View* v = FindView(c);
      if (!v || !v->widget || !c->CanFocus()) continue;
      QWidget* w = v->widget;
      if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) order.push_back(c);
    }
    if (order.empty()) return false;
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) { return a->TabIndex < b->TabIndex; });
    // The control whose widget holds the focus, or holds the widget that does (an editable combo's line edit).
    const View* current = nullptr;
    for (QObject* w = QApplication::focusWidget(); w != nullptr && current == nullptr; w = w->parent())
      if (const View* v = ViewOfWidget(w); v != nullptr && v->form == &f) current = v;
    std::size_t at = next ? order.size() - 1 : 0;  // none: the first (or, backwards, the last) is next
    for (std::size_t i = 0; current != nullptr && i < order.size(); ++i)
      if (order[i] == current->control) at = i;
    const std::size_t to = next ? (at + 1) % order.size() : (at + order.size() - 1) % order.size();
    FindView(order[to])->widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }

  void SyncAll(View& v) {
    for (const char* p : {"Container", "Visible", "Enabled", "BackColor", "FontSize", "Caption", "Text", "List",
                          "Value", "Locked", "ToolTipText", "Interval", "Picture", "Style", "Alignment", "Columns", "Items", "SelectedIndex",
                          "MultiSelect", "HideColumnHeaders", "FullRowSelect", "MousePointer", "Panels", "SimpleText", "Min", "Max",
                          "Position", "Date", "Cells", "Nodes", "PageIndex", "DockClients", "Checked", "ButtonVisible",
                          "BevelOuter", "Collapsed", "IMEMode"}) {
      Sync(v, p);
    }
  }

  void Sync(View& v, std::string_view p) {
    Control& c = *v.control;
    QWidget* w = v.widget;
    if (v.kind == Kind::Timer) {
      if (p == "Enabled" || p == "Interval") SyncTimer(v);
      return;
    }
    if (v.kind == Kind::NonVisual) {
      NonVisualChanged(v, p);
      return;
    }
    if (v.kind == Kind::View3D) {
      // The outer view draws the insets: any change of one shows in its picture.
      if (auto* outer = dynamic_cast<Viewport3D*>(c.Container.get())) {
        if (View* ov = FindView(outer); ov && ov->widget) ov->widget->update();
        return;
      }
      if (w && p == "Revision") w->update();
    }
    if (!w) return;
    if (p == "Container" || p == "Left" || p == "Top" || p == "Width" || p == "Height" || p == "X1" || p == "Y1" ||
        p == "X2" || p == "Y2" || p == "BorderWidth") {
      Place(v, p == "Container");
      if (v.kind == Kind::Line || v.kind == Kind::Shape) w->update();
    } else if (p == "Picture" && v.kind == Kind::Picture) {
      w->update();
    } else if (p == "Visible") {
      if (v.kind == Kind::Sheet) {
        if (View* pv = FindView(c.Container.get())) SyncTabs(*pv);
      } else {
        w->setVisible(c.Visible);
      }
    } else if (p == "MousePointer") {
      switch (c.MousePointer) {
        case vbDefault: w->unsetCursor(); break;
        case vbHourglass: w->setCursor(Qt::WaitCursor); break;
        case 2: w->setCursor(Qt::CrossCursor); break;
        case 3: w->setCursor(Qt::IBeamCursor); break;
        case 7: w->setCursor(Qt::SizeVerCursor); break;
        case 9: w->setCursor(v.kind == Kind::Splitter && (c.Align == vbAlignTop || c.Align == vbAlignBottom) ? Qt::SizeVerCursor : Qt::SizeHorCursor); break;
        case 15: w->setCursor(Qt::SizeAllCursor); break;
        case 99: w->setCursor(Qt::PointingHandCursor); break;
        default: w->setCursor(Qt::ArrowCursor); break;
      }
    } else if (p == "Enabled") {
      w->setEnabled(c.Enabled);
    } else if (p == "BackColor" || p == "ForeColor" || p == "BackStyle" || p == "BorderColor" || p == "FillColor" ||
               p == "FillStyle" || p == "BorderStyle" || p == "Shape") {
      SyncColors(v);
    } else if (p == "FontSize" || p == "FontBold" || p == "FontName") {
      w->setFont(FontOf(c.FontSize, c.FontBold));
    } else if (p == "ToolTipText") {
      w->setToolTip(QString::fromStdString(c.ToolTipText.get()));
    } else if (p == "TabIndex") {
      RefreshTabOrder(*v.form);
    } else if (p == "TabStop") {
      if (c.CanFocus()) w->setFocusPolicy(c.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    } else if (p == "DisplayList") {
      w->update();
      // A new scale moves what stands in the picture box.
      for (auto& [other, ov] : views) {
        if (ov.control->Container.get() == &c && ov.widget) Place(ov, false);
      }
    } else {
      SyncContent(v, p);
    }
  }

  void Place(View& v, bool reparent) {
    Control& c = *v.control;
    QWidget* w = v.widget;
    if (reparent) {
      QWidget* parent = ParentWidget(c);
      if (parent && w->parentWidget() != parent) {
        w->setParent(parent);
        w->setVisible(c.Visible);
        Restack(*v.form);
      }
    }
    if (auto* line = dynamic_cast<vb::Line*>(&c)) {
      // The widget covers the line with room for its width; the line is drawn inside it.
      const int m = std::max<int>(1, line->BorderWidth);
      const QRect from = RectIn(c.Container.get(), line->X1, line->Y1, 0, 0);
      const QRect to = RectIn(c.Container.get(), line->X2, line->Y2, 0, 0);
      const QRect box = QRect(from.topLeft(), to.topLeft()).normalized().adjusted(-m, -m, m + 1, m + 1);
      auto* view = static_cast<LineView*>(w);
      view->from = QPointF(from.topLeft() - box.topLeft());
      view->to = QPointF(to.topLeft() - box.topLeft());
      w->setGeometry(box);
      return;
    }
    if (v.kind == Kind::Sheet) {
      if (View* pv = FindView(c.Container.get()); pv && pv->kind == Kind::Pages) {
        w->setGeometry(static_cast<PagesView*>(pv->widget)->PageArea());
        return;
      }
    }
    if (v.kind == Kind::Splitter) static_cast<SplitterView*>(w)->horizontal = c.Align != vbAlignTop && c.Align != vbAlignBottom;
    w->setGeometry(RectIn(c.Container.get(), c.Left, c.Top, c.Width, c.Height));
    if (v.kind == Kind::Panel) LayoutDockSite(v);
    if (v.kind == Kind::UpDown) {
      const int h = w->height() / 2;
      if (auto* up = w->findChild<QToolButton*>("up")) up->setGeometry(0, 0, w->width(), h);
      if (auto* down = w->findChild<QToolButton*>("down")) down->setGeometry(0, h, w->width(), w->height() - h);
    }
  }

  void SyncColors(View& v) {
    Control& c = *v.control;
    QWidget* w = v.widget;
    QPalette pal = w->palette();
    const QColor back = ColorOf(c.BackColor), fore = ColorOf(c.ForeColor);
    switch (v.kind) {
      case Kind::Label:
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::WindowText, fore);
        w->setAutoFillBackground(static_cast<Label&>(c).BackStyle == 1);
        static_cast<QLabel*>(w)->setFrameStyle(static_cast<Label&>(c).BorderStyle == 1 ? QFrame::Panel | QFrame::Sunken
                                                                                        : QFrame::NoFrame);
        break;
      case Kind::Frame:
      case Kind::Option:
      case Kind::Check:
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::WindowText, fore);
        w->setAutoFillBackground(true);
        if (v.kind == Kind::Frame) static_cast<QGroupBox*>(w)->setFlat(static_cast<Frame&>(c).BorderStyle == 0);
        break;
      case Kind::Button:
        pal.setColor(QPalette::Button, back);
        pal.setColor(QPalette::ButtonText, fore);
        break;
      case Kind::Text:
      case Kind::MultiText:
      case Kind::Combo:
      case Kind::List:
        pal.setColor(QPalette::Base, back);
        pal.setColor(QPalette::Text, fore);
        break;
      default: break;
    }
    w->setPalette(pal);
    w->update();
  }

  void SyncTimer(View& v) {
    auto& t = static_cast<Timer&>(*v.control);
    if (t.Enabled && t.Interval > 0) {
      if (!v.timer->isActive() || v.timer->interval() != t.Interval) v.timer->start(t.Interval);
    } else {
      v.timer->stop();
    }
  }

  void SyncContent(View& v, std::string_view p) {
    Control& c = *v.control;
    QWidget* w = v.widget;
    const QSignalBlocker block(w);
    switch (v.kind) {
      case Kind::Label: {
        auto& l = static_cast<Label&>(c);
        auto* q = static_cast<QLabel*>(w);
        if (p == "Caption") q->setText(Shown(l.Caption.get()));
        if (p == "Alignment" || p == "Caption") {
          const Qt::Alignment h = l.Alignment == 1 ? Qt::AlignRight : l.Alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
          q->setAlignment(h | Qt::AlignTop);
          // A label wraps its caption within its width unless it sizes itself to one line.
          q->setWordWrap(!l.AutoSize || l.WordWrap);
        }
        break;
      }
      case Kind::Frame:
        if (p == "Caption") static_cast<QGroupBox*>(w)->setTitle(Shown(static_cast<Frame&>(c).Caption.get()));
        break;
      case Kind::Button: {
        auto& b = static_cast<CommandButton&>(c);
        auto* q = static_cast<QPushButton*>(w);
        if (p == "Caption") q->setText(Shown(b.Caption.get()));
        if (p == "Picture") {
          const QPixmap picture = b.Picture->empty() ? QPixmap() : QPixmap(QString::fromStdString(b.Picture.get()));
          q->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
          static_cast<ButtonView*>(q)->FitIcon();
        }
        break;
      }
      case Kind::Option: {
        auto& o = static_cast<OptionButton&>(c);
        auto* r = static_cast<QRadioButton*>(w);
        if (p == "Caption") r->setText(Shown(o.Caption.get()));
        if (p == "Value") r->setChecked(o.Value);
        break;
      }
      case Kind::Check: {
        auto& k = static_cast<CheckBox&>(c);
        auto* q = static_cast<QCheckBox*>(w);
        if (p == "Caption") q->setText(Shown(k.Caption.get()));
        if (p == "Value") {
          q->setTristate(k.Value == vbGrayed);
          q->setCheckState(k.Value == vbChecked ? Qt::Checked : k.Value == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
        }
        break;
      }
      case Kind::Text:
      case Kind::MultiText: {
        auto& t = static_cast<TextBox&>(c);
        if (p == "Text" || p == "SelStart" || p == "SelLength") PushEdit(v);
        if (p == "IMEMode") w->setInputMethodHints(InputMethodHints(t.IMEMode));
        if (v.kind == Kind::Text) {
          auto* e = static_cast<QLineEdit*>(w);
          if (auto* be = dynamic_cast<ButtonEdit*>(&c)) {
            if (auto* b = e->findChild<QAction*>("button")) b->setVisible(be->ButtonVisible);
          }
          if (p == "Locked") e->setReadOnly(t.Locked);
          if (p == "PasswordChar" || p == "Text") e->setEchoMode(t.PasswordChar->empty() ? QLineEdit::Normal : QLineEdit::Password);
          if (p == "Alignment" || p == "Text") {
            e->setAlignment((t.Alignment == 1 ? Qt::AlignRight : t.Alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft) |
                            Qt::AlignVCenter);
          }
        } else if (p == "Locked" || p == "BorderStyle") {
          auto* e = static_cast<QPlainTextEdit*>(w);
          e->setReadOnly(t.Locked);
          e->setFrameStyle(t.BorderStyle == 0 ? QFrame::NoFrame : QFrame::StyledPanel | QFrame::Sunken);
        }
        break;
      }
      case Kind::Combo: {
        auto& cb = static_cast<ComboBox&>(c);
        auto* q = static_cast<QComboBox*>(w);
        if (p == "Style" || p == "List" || p == "Text") {
          const bool editable = cb.Style != 2;
          if (q->isEditable() != editable) {
            q->setEditable(editable);
            if (QLineEdit* e = q->lineEdit()) {
              q->setCompleter(nullptr);  // the model decides what typing makes of the text
              owners[e] = &c;
              e->installEventFilter(this);
              connect(e, &QLineEdit::cursorPositionChanged, this, [this, e] { PullSelection(e); });
              connect(e, &QLineEdit::selectionChanged, this, [this, e] { PullSelection(e); });
            }
          }
        }
        if (p == "List" || p == "Style") {
          QStringList items;
          for (const std::string& s : cb.Items()) items << QString::fromStdString(s);
          q->clear();
          q->addItems(items);
        }
        if (p == "List" || p == "ListIndex" || p == "Style") q->setCurrentIndex(cb.ListIndex);
        if (q->isEditable() && (p == "List" || p == "ListIndex" || p == "Text" || p == "SelStart" || p == "SelLength" ||
                                p == "Style")) {
          PushEdit(v);
        }
        if (p == "Locked" && q->lineEdit()) q->lineEdit()->setReadOnly(cb.Locked);
        break;
      }
      case Kind::List: {
        auto& lc = static_cast<ListControl&>(c);
        auto* q = static_cast<QListWidget*>(w);
        auto* lb = dynamic_cast<ListBox*>(&c);
        const bool multi = lb && lb->MultiSelect != 0;
        auto* checks = dynamic_cast<CheckListBox*>(&c);
        if (p == "List" || p == "MultiSelect" || (checks && p == "Checked")) {
          q->clear();
          for (const std::string& s : lc.Items()) q->addItem(QString::fromStdString(s));
          if (checks) {
            for (int i = 0; i < q->count(); ++i) {
              q->item(i)->setFlags(q->item(i)->flags() | Qt::ItemIsUserCheckable);
              q->item(i)->setCheckState(checks->Checked(static_cast<int16_t>(i)) ? Qt::Checked : Qt::Unchecked);
            }
          }
          q->setSelectionMode(!lb || lb->MultiSelect == 0  ? QAbstractItemView::SingleSelection
                              : lb->MultiSelect == 1      ? QAbstractItemView::MultiSelection
                                                          : QAbstractItemView::ExtendedSelection);
        }
        if (p == "List" || p == "ListIndex" || p == "Selected" || p == "MultiSelect") {
          if (multi) {
            // Emptying the widget tells of the selection it loses while rows still stand that the model
            // no longer has: only the rows both have are matched.
            for (int i = 0; i < q->count() && i < lb->ListCount(); ++i)
              q->item(i)->setSelected(lb->Selected(static_cast<int16_t>(i)));
          } else {
            q->setCurrentRow(lc.ListIndex, QItemSelectionModel::ClearAndSelect);
            if (lc.ListIndex < 0) q->clearSelection();
          }
        }
        break;
      }
      case Kind::Scroll: {
        auto& s = static_cast<ScrollBar&>(c);
        auto* q = static_cast<QScrollBar*>(w);
        if (p == "Min" || p == "Max" || p == "Value" || p == "SmallChange" || p == "LargeChange") {
          q->setRange(std::min(s.Min.get(), s.Max.get()), std::max(s.Min.get(), s.Max.get()));
          q->setInvertedAppearance(s.Min > s.Max);
          q->setSingleStep(s.SmallChange);
          q->setPageStep(s.LargeChange);
          q->setValue(s.Value);
        }
        break;
      }
      case Kind::Report: {
        auto& lv = static_cast<ListView&>(c);
        auto* q = static_cast<QTreeWidget*>(w);
        if (p == "Columns") {
          QStringList heads;
          for (const ColumnHeader& h : lv.Columns()) heads << QString::fromStdString(h.Text);
          q->setColumnCount(std::max<int>(1, lv.ColumnCount()));
          q->setHeaderLabels(heads);
          for (int i = 0; i < lv.ColumnCount(); ++i) {
            const ColumnHeader& h = lv.Columns()[static_cast<std::size_t>(i)];
            // A column is never narrower than its heading needs in the list's font: a heading the
            // language file made longer than the designed width shows whole, the list scrolling sideways.
            // A column designed with no width is one the user is not to see, and stays so.
            q->setColumnWidth(i, h.Width > 0 ? std::max(Px(h.Width), q->header()->sectionSizeHint(i)) : 0);
            q->headerItem()->setTextAlignment(i, h.Alignment == 1 ? Qt::AlignRight : h.Alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
          }
        }
        if (p == "Columns" || p == "Items") {
          q->clear();
          QList<QTreeWidgetItem*> rows;
          for (int r = 0; r < lv.ItemCount(); ++r) {
            auto* item = new QTreeWidgetItem;
            for (int col = 0; col < std::max<int>(1, lv.ColumnCount()); ++col) {
              item->setText(col, QString::fromStdString(lv.CellText(r, col)));
              if (col < lv.ColumnCount()) {
                const int16_t a = lv.Columns()[static_cast<std::size_t>(col)].Alignment;
                item->setTextAlignment(col, (a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
              }
            }
            if (lv.Checkboxes) item->setCheckState(0, lv.ItemChecked(r) ? Qt::Checked : Qt::Unchecked);
            const ListItem& li = lv.Item(r);
            const bool row_coloured = li.ForeColor != vbWindowText || li.BackColor != vbWindowBackground;
            for (int col = 0; col < std::max<int>(1, lv.ColumnCount()); ++col) {
              const Color fore = lv.CellForeColor(r, col);
              if (row_coloured || fore != vbWindowText) item->setForeground(col, ColorOf(fore));
              if (row_coloured) item->setBackground(col, ColorOf(li.BackColor));
            }
            if (li.ImageIndex >= 0) item->setIcon(0, IconOf(lv.SmallImages.get(), li.ImageIndex));
            rows << item;
          }
          q->addTopLevelItems(rows);
          if (lv.MultiSelect) {
            for (int r = 0; r < lv.ItemCount(); ++r) q->topLevelItem(r)->setSelected(lv.ItemSelected(r));
          }
        }
        if (p == "MultiSelect") {
          q->setSelectionMode(lv.MultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
        }
        if (p == "HideColumnHeaders") q->setHeaderHidden(lv.HideColumnHeaders);
        if (p == "FullRowSelect") q->setAllColumnsShowFocus(lv.FullRowSelect);
        if (p == "MakeVisible" && lv.ShownItem() >= 0 && lv.ShownItem() < q->topLevelItemCount()) {
          q->scrollToItem(q->topLevelItem(lv.ShownItem()));
        }
        if ((p == "Columns" || p == "Items" || p == "SelectedIndex") && !lv.MultiSelect) {
          q->clearSelection();
          if (lv.SelectedIndex >= 0 && lv.SelectedIndex < q->topLevelItemCount()) {
            q->setCurrentItem(q->topLevelItem(lv.SelectedIndex));
          }
        }
        break;
      }
      case Kind::Image: {
        auto& im = static_cast<Image&>(c);
        auto* q = static_cast<QLabel*>(w);
        if (p == "Picture" || p == "Stretch") {
          q->setScaledContents(im.Stretch);
          q->setPixmap(im.Picture->empty() ? QPixmap() : QPixmap(QString::fromStdString(im.Picture.get())));
        }
        break;
      }
      case Kind::Shape:
      case Kind::Line: w->update(); break;
      case Kind::Panel: {
        auto& pn = static_cast<vb::Panel&>(c);
        auto* q = static_cast<PanelView*>(w);
        q->caption = Shown(pn.Caption.get());
        q->alignment = pn.Alignment;
        q->setFrameStyle(pn.BevelOuter == 0 ? QFrame::NoFrame : QFrame::Panel | (pn.BevelOuter == 2 ? QFrame::Sunken : QFrame::Raised));
        QPalette pal = q->palette();
        pal.setColor(QPalette::Window, ColorOf(c.BackColor));
        q->setPalette(pal);
        q->setAutoFillBackground(true);
        if (p == "DockClients") LayoutDockSite(v);
        q->update();
        break;
      }
      case Kind::Category: {
        auto& cp = static_cast<CategoryPanel&>(c);
        auto* q = static_cast<QGroupBox*>(w);
        q->setTitle(Shown(cp.Caption.get()));
        q->setChecked(!cp.Collapsed);
        for (QObject* o : q->children()) {
          if (auto* cw = qobject_cast<QWidget*>(o)) cw->setVisible(!cp.Collapsed && (!ViewOfWidget(cw) || ViewOfWidget(cw)->control->Visible));
        }
        break;
      }
      case Kind::Status: w->update(); break;
      case Kind::Pages: {
        auto& pc = static_cast<PageControl&>(c);
        static_cast<PagesView*>(w)->bottom = pc.TabPosition == 1;
        static_cast<PagesView*>(w)->strip = pc.TabPosition == 3;
        LayoutDockSite(v);
        break;
      }
      case Kind::Progress: {
        auto& pb = static_cast<ProgressBar&>(c);
        auto* q = static_cast<QProgressBar*>(w);
        q->setRange(std::min(pb.Min.get(), pb.Max.get()), std::max(pb.Min.get(), pb.Max.get()));
        q->setValue(pb.Position);
        q->setTextVisible(false);
        break;
      }
      case Kind::Date: {
        auto& dp = static_cast<DateTimePicker&>(c);
        static_cast<QDateEdit*>(w)->setDate(QDate(dp.Year(), dp.Month(), dp.Day()));
        break;
      }
      case Kind::Grid: {
        auto& g = static_cast<StringGrid&>(c);
        auto* q = static_cast<QTableWidget*>(w);
        if (p == "Cells" || p == "ColCount" || p == "RowCount" || p == "FixedCols" || p == "FixedRows" || p == "Editing") {
          q->setColumnCount(g.ColCount);
          q->setRowCount(g.RowCount);
          for (int col = 0; col < g.ColCount; ++col) q->setColumnWidth(col, Px(g.ColWidths(col)));
          for (int row = 0; row < g.RowCount; ++row) {
            q->setRowHeight(row, Px(g.DefaultRowHeight));
            for (int col = 0; col < g.ColCount; ++col) {
              auto* item = new QTableWidgetItem(QString::fromStdString(g.Cells(col, row)));
              const bool fixed = col < g.FixedCols || row < g.FixedRows;
              if (fixed) item->setBackground(QColor(0xF0, 0xF0, 0xF0));
              if (fixed || !g.Editing) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
              q->setItem(row, col, item);
            }
          }
        }
        if (g.Row < q->rowCount() && g.Col < q->columnCount()) q->setCurrentCell(g.Row, g.Col);
        KeepFixedColumnsShown(*q, g.FixedCols);
        break;
      }
      case Kind::Tree: {
        auto& t = static_cast<TreeView&>(c);
        auto* q = static_cast<QTreeWidget*>(w);
        if (p == "Nodes" || p == "Images") {
          q->clear();
          std::function<void(QTreeWidgetItem*, int32_t)> add = [&](QTreeWidgetItem* parent, int32_t id) {
            const TreeNode& n = t.Node(id);
            auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(q);
            item->setText(0, QString::fromStdString(n.Text));
            item->setData(0, Qt::UserRole, n.Id);
            for (int32_t child : n.Children) add(item, child);
            item->setExpanded(n.Expanded);
          };
          for (int32_t id : t.TopNodes()) add(nullptr, id);
        }
        q->clearSelection();
        for (QTreeWidgetItemIterator it(q); *it; ++it) {
          const int32_t id = (*it)->data(0, Qt::UserRole).toInt();
          if (id == t.Selected) q->setCurrentItem(*it);
          // A node's picture follows its state: the chosen node shows its selected picture, an open one
          // its open picture.
          const int32_t image = t.ShownImage(id);
          (*it)->setIcon(0, image >= 0 ? IconOf(t.Images.get(), image) : QIcon());
        }
        break;
      }
      default: break;
    }
  }

  // A grid whose current cell lies in its fixed columns or in the first column after them stays at its
  // left edge: scrolling it would only hide fixed columns. Further right Qt brings the cell into view.
  static void KeepFixedColumnsShown(QTableWidget& q, int fixed_cols) {
    if (fixed_cols <= 0 || q.currentColumn() > fixed_cols) return;
    q.horizontalScrollBar()->setValue(0);
  }

  // ---- Text editing ---------------------------------------------------------------------------------

  QLineEdit* LineEditOf(View& v) {
    if (v.kind == Kind::Text) return static_cast<QLineEdit*>(v.widget);
    if (v.kind == Kind::Combo) return static_cast<QComboBox*>(v.widget)->lineEdit();
    return nullptr;
  }
  bool IsEditor(View& v) { return LineEditOf(v) || v.kind == Kind::MultiText; }

  // The model's text and caret into the editor.
  void PushEdit(View& v) {
    if (v.pulling > 0) return;
    auto& e = static_cast<EditControl&>(*v.control);
    const std::string& text = e.Text.get();
    const bool multi = v.kind == Kind::MultiText;
    const QString shown = multi ? Shown(text) : QString::fromStdString(text);
    const int start = QtIndex(text, e.SelStart, multi);
    const int end = QtIndex(text, e.SelStart + e.SelLength, multi);
    ++v.pulling;  // the editor's caret signals are the host's own doing here
    if (QLineEdit* le = LineEditOf(v)) {
      const QSignalBlocker block(le);
      if (le->text() != shown) le->setText(shown);
      if (end > start) {
        // Selected from its end back to its start: the caret stands at the start, so a text longer than
        // its box shows from its first character, as the forms' boxes did, and keeps doing so when the box
        // loses the focus (Qt scrolls a line to its caret and leaves the caret where it stood).
        le->setSelection(end, start - end);
      } else {
        le->setCursorPosition(start);
      }
    } else if (auto* pe = dynamic_cast<QPlainTextEdit*>(v.widget)) {
      const QSignalBlocker block(pe);
      if (pe->toPlainText() != shown) pe->setPlainText(shown);
      QTextCursor cursor = pe->textCursor();
      cursor.setPosition(start);
      cursor.setPosition(end, QTextCursor::KeepAnchor);
      pe->setTextCursor(cursor);
    }
    --v.pulling;
  }

  // Qt deselects a line that loses the focus and leaves its caret where the selection ended, the line
  // scrolled to its tail: a box whose whole text was selected (by the form, or by Qt itself when it passes
  // the focus on from a control being hidden) would show its last digits once the user moved on. The
  // caret goes to the selection's start first, so the box shows its first characters, and the model keeps
  // the selection it had, as a box that loses the focus keeps it.
  void LeavingEditor(QObject* target) {
    View* v = ViewOfWidget(target);
    QLineEdit* le = v ? LineEditOf(*v) : nullptr;
    if (!le || le != target || !le->hasSelectedText()) return;
    const QSignalBlocker block(le);
    le->setCursorPosition(le->selectionStart());
  }

  // The editor's caret and selection into the model (a user moved them with the mouse or the arrows).
  void PullSelection(QObject* editor) {
    View* v = ViewOfWidget(editor);
    if (!v || v->pulling > 0 || !IsEditor(*v)) return;
    auto& e = static_cast<EditControl&>(*v->control);
    const std::string& text = e.Text.get();
    const bool multi = v->kind == Kind::MultiText;
    int start = 0, end = 0;
    if (QLineEdit* le = LineEditOf(*v)) {
      if (le->text() != QString::fromStdString(text)) return;
      if (le->hasSelectedText()) {
        start = le->selectionStart();
        end = start + static_cast<int>(le->selectedText().size());
      } else {
        start = end = le->cursorPosition();
      }
    } else {
      auto* pe = static_cast<QPlainTextEdit*>(v->widget);
      if (pe->toPlainText() != Shown(text)) return;
      start = pe->textCursor().selectionStart();
      end = pe->textCursor().selectionEnd();
    }
    const int32_t s = ModelIndex(text, start, multi), n = ModelIndex(text, end, multi) - s;
    ++v->pulling;
    e.SelStart.Store(s);
    e.SelLength.Store(n);
    --v->pulling;
  }

  // ---- What the user does ---------------------------------------------------------------------------

  void UserClicked(QWidget* w) {
    View* v = ViewOfWidget(w);
    if (!v) return;
    Control* c = v->control;
    RunUserCode([c] { c->UserClick(); });
    // Qt toggled the box by itself; it shows the model's value whatever the handlers made of it.
    if (View* again = ViewOfWidget(w)) SyncContent(*again, "Value");
  }

  void UserChose(QComboBox* cb, int index) {
    View* v = ViewOfWidget(cb);
    if (!v) return;
    auto* lc = static_cast<ListControl*>(v->control);
    RunUserCode([lc, index] { lc->UserSelect(static_cast<int16_t>(index)); });
    if (View* again = ViewOfWidget(cb)) {
      SyncContent(*again, "ListIndex");
      SyncContent(*again, "Text");
    }
  }

  void UserReportSelection(QTreeWidget* t) {
    View* v = ViewOfWidget(t);
    if (!v) return;
    auto* lv = static_cast<ListView*>(v->control);
    if (lv->MultiSelect) {
      // The marks are read off the view first: each mark the model takes rebuilds the view's rows.
      std::vector<bool> marks;
      for (int r = 0; r < lv->ItemCount() && r < t->topLevelItemCount(); ++r) marks.push_back(t->topLevelItem(r)->isSelected());
      const int current = t->currentItem() ? t->indexOfTopLevelItem(t->currentItem()) : -1;
      RunUserCode([lv, marks, current] {
        lv->SetFocus();
        for (int r = 0; r < static_cast<int>(marks.size()) && r < lv->ItemCount(); ++r) {
          if (marks[static_cast<std::size_t>(r)] != lv->ItemSelected(r)) lv->SetItemSelected(r, marks[static_cast<std::size_t>(r)]);
        }
        if (current >= 0 && current < lv->ItemCount()) lv->SelectedIndex = current;
      });
      return;
    }
    const QList<QTreeWidgetItem*> chosen = t->selectedItems();
    const int row = chosen.isEmpty() ? -1 : t->indexOfTopLevelItem(chosen.front());
    if (row >= 0 && row < lv->ItemCount()) RunUserCode([lv, row] { lv->UserSelect(row); });
    if (View* again = ViewOfWidget(t)) SyncContent(*again, "SelectedIndex");  // the view shows what the model chose
  }

  void TreeFold(TreeView* model, QTreeWidgetItem* item, bool expand) {
    if (!FindView(model)) return;
    const int id = item->data(0, Qt::UserRole).toInt();
    // The program's handlers may rebuild the tree's items (a node's picture changes as it opens), which
    // the tree must not see while it is still inside its own expanding or collapsing: they run once the
    // tree is done with the user's input.
    QTimer::singleShot(0, this, [this, model, id, expand] { TreeFoldDone(model, id, expand); });
  }

  void TreeFoldDone(TreeView* model, int id, bool expand) {
    if (!FindView(model)) return;
    RunUserCode([model, id, expand] { model->UserExpand(id, expand); });
    if (View* again = FindView(model)) {
      // The view shows what the model decided (a refused expansion folds back). The program's handlers
      // may have rebuilt the tree's items (a node's picture changed), so the item is found again by id.
      const QSignalBlocker block(again->widget);
      auto* tree = static_cast<QTreeWidget*>(again->widget);
      for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toInt() != id) continue;
        (*it)->setExpanded(model->NodeCount() > 0 && model->Node(id).Expanded);
        break;
      }
    }
  }

  void UserListSelection(QListWidget* lw) {
    View* v = ViewOfWidget(lw);
    if (!v) return;
    auto* lc = static_cast<ListControl*>(v->control);
    auto* lb = dynamic_cast<ListBox*>(lc);
    if (lb && lb->MultiSelect != 0) {
      RunUserCode([lb, lw] {
        lb->SetFocus();
        for (int i = 0; i < lw->count() && i < lb->ListCount(); ++i) {
          const auto k = static_cast<int16_t>(i);
          if (lw->item(i)->isSelected() != lb->Selected(k)) lb->SetSelected(k, lw->item(i)->isSelected());
        }
      });
    } else {
      const int row = lw->selectedItems().isEmpty() ? -1 : lw->row(lw->selectedItems().front());
      if (row < 0) {
        if (View* again = ViewOfWidget(lw)) SyncContent(*again, "ListIndex");  // a list keeps its choice
        return;
      }
      RunUserCode([lc, row] { lc->UserSelect(static_cast<int16_t>(row)); });
    }
    if (View* again = ViewOfWidget(lw)) SyncContent(*again, "Selected");
  }

  void UserScrolled(QScrollBar* s, int value, bool dragging) {
    View* v = ViewOfWidget(s);
    if (!v) return;
    auto* sb = static_cast<ScrollBar*>(v->control);
    RunUserCode([sb, value, dragging] {
      if (dragging) {
        Raise(sb->Scroll);
      } else {
        sb->Value = static_cast<int16_t>(value);
      }
    });
  }

  void TimerFired(QTimer* t) {
    View* v = ViewOfWidget(t);
    if (!v) return;
    auto* timer = static_cast<Timer*>(v->control);
    RunUserCode([timer] { timer->Elapse(); });
  }

  // Qt's focus moved (a click, Tab): the model's focus follows (LostFocus, GotFocus).
  void QtFocusMoved(QWidget* now) {
    if (pushing_focus > 0 || !now) return;
    View* v = nullptr;
    for (QObject* o = now; o && !v && !dynamic_cast<FormWindow*>(o); o = o->parent()) v = ViewOfWidget(o);
    if (!v || !v->control->CanFocus() || v->control->HasFocus()) return;
    Control* c = v->control;
    RunUserCode([c] { c->SetFocus(); });
  }

  static CommandButton* FindButton(Form& f, bool want_default) {
    for (Control* c : f.Controls()) {
      auto* b = dynamic_cast<CommandButton*>(c);
      if (b && (want_default ? b->Default.get() : b->Cancel.get()) && b->EffectiveVisible() && b->EffectiveEnabled()) {
        return b;
      }
    }
    return nullptr;
  }

  // A key pressed in a control's widget. Returns whether the key is used up (Qt does nothing more).
  bool KeyPressed(QObject* target, QKeyEvent* e) {
    View* v = ViewOfWidget(target);
    if (!v) return false;
    const int key = e->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;  // Qt moves the focus; the model follows
    Control* c = v->control;
    Form& f = *v->form;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter presses the form's default button and Esc its cancel button, unless a button has the focus.
    if ((enter || key == Qt::Key_Escape) && v->kind != Kind::Button) {
      if (CommandButton* b = FindButton(f, enter)) {
        RunUserCode([b] { b->Value = true; });
        return true;
      }
      if (!enter && f.InModalResultRun()) {
        RunUserCode([&f] { f.UserEscape(); });
        return true;
      }
    }
    if (auto* spin = dynamic_cast<SpinEdit*>(c); spin && (key == Qt::Key_Up || key == Qt::Key_Down)) {
      RunUserCode([spin, key] { spin->UserSpin(key == Qt::Key_Up ? 1 : -1); });
      return true;
    }
    const bool editor = IsEditor(*v);
    if (editor) PullSelection(target);
    const int16_t code = VbKeyCode(key);
    const int16_t shift = VbShift(e->modifiers());
    if (code != 0) RunUserCode([c, code, shift] { c->UserKeyDown(code, shift); });
    if (!ViewOfWidget(target)) return true;  // the handler unloaded the form
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    auto* edit = dynamic_cast<EditControl*>(c);
    if (editor && ctrl && (key == Qt::Key_V || key == Qt::Key_X)) {
      // Paste and cut change the text as a whole (Change, no KeyPress per character).
      const std::string clip = QApplication::clipboard()->text().toStdString();
      RunUserCode([edit, key, clip] {
        if (edit->Locked) return;
        if (key == Qt::Key_X) QApplication::clipboard()->setText(QString::fromStdString(std::string(edit->SelText)));
        edit->SelText = key == Qt::Key_V ? std::string_view(clip) : std::string_view();
      });
      return true;
    }
    if (editor && ctrl && (key == Qt::Key_C || key == Qt::Key_A)) return false;
    if (editor && key == Qt::Key_Delete) {
      RunUserCode([edit] {
        if (edit->Locked) return;
        if (edit->SelLength == 0) edit->SelLength = 1;
        edit->SelText = "";
      });
      return true;
    }
    std::vector<int16_t> keys;
    if (enter) {
      keys = {13};
    } else if (key == Qt::Key_Backspace) {
      keys = {8};
    } else if (key == Qt::Key_Escape) {
      keys = {27};
    } else {
      for (char32_t cp : e->text().toUcs4()) {
        if (const int16_t k = KeyAsciiOf(cp)) keys.push_back(k);  // the run time's CP932 key code
      }
    }
    if (keys.empty()) return false;  // arrows, Home, End ...: the widget moves as Qt does
    TypeKeys(target, keys);
    return true;
  }

  // The key comes up: KeyUp, after the KeyPress and Change its going down made. The window system's
  // repeats of a held key are not releases; Tab's release belongs to the focus move it made.
  bool KeyReleased(QObject* target, QKeyEvent* e) {
    View* v = ViewOfWidget(target);
    if (!v || e->isAutoRepeat() || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
    const int16_t code = VbKeyCode(e->key());
    if (code == 0) return false;
    Control* c = v->control;
    // An arrow on a spin edit spins it and is no key of its own, going down or coming up.
    if (dynamic_cast<SpinEdit*>(c) && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) return true;
    const int16_t shift = VbShift(e->modifiers());
    RunUserCode([c, code, shift] {
      if (c->EffectiveVisible(false) && c->EffectiveEnabled()) c->UserKeyUp(code, shift);
    });
    return false;
  }

  void TypeKeys(QObject* target, const std::vector<int16_t>& keys) {
    for (int16_t k : keys) {
      View* v = ViewOfWidget(target);
      if (!v) return;
      Control* c = v->control;
      const bool option = v->kind == Kind::Option;
      RunUserCode([c, k, option] {
        c->PressKey(k);
        if (option && k == ' ') c->UserClick();  // Space chooses the focused option
      });
    }
    if (View* v = ViewOfWidget(target); v && IsEditor(*v)) PushEdit(*v);
  }

  // Text an input method (kana-kanji conversion) commits is typed key by key as well.
  bool InputMethod(QObject* target, QInputMethodEvent* e) {
    View* v = ViewOfWidget(target);
    if (!v || !IsEditor(*v) || e->commitString().isEmpty() || ime_passing > 0) return false;
    QInputMethodEvent cleared;  // ends the editor's composition without inserting anything
    ++ime_passing;
    QCoreApplication::sendEvent(target, &cleared);
    --ime_passing;
    std::vector<int16_t> keys;
    for (char32_t cp : e->commitString().toUcs4()) {
      if (const int16_t k = KeyAsciiOf(cp)) keys.push_back(k);
    }
    TypeKeys(target, keys);
    return true;
  }

  // The controls the mouse reports on: every kind the user points at, as the program's handlers expect,
  // but the combo box and the scroll bar (VB gives them no mouse events; their choice and value
  // come through their own signals) and the bars, tabs and arrows the host builds itself.
  static bool ReportsMouse(Kind k) {
    switch (k) {
      case Kind::Label: case Kind::Frame: case Kind::Button: case Kind::Text: case Kind::MultiText: case Kind::List:
      case Kind::Option: case Kind::Check: case Kind::Picture: case Kind::Image: case Kind::Report: case Kind::Panel:
      case Kind::Status: case Kind::Grid: case Kind::Tree: case Kind::View3D: case Kind::Other:
        return true;
      default: return false;
    }
  }
  // Where the Click of a left click comes from: the host raises it as the button comes up inside the
  // control, unless the widget tells of the click itself (buttons, options and check boxes through their
  // clicked signal, lists through the row chosen).
  static bool ClickedByWidget(Kind k) {
    return k == Kind::Button || k == Kind::Option || k == Kind::Check || k == Kind::List || k == Kind::Report ||
           k == Kind::Grid || k == Kind::Tree;
  }

  // The mouse over a control: MouseDown, MouseUp and MouseMove as the handlers expect them, and Click as
  // the left button comes up where it went down. Qt has moved the focus before the press comes here, so a
  // click into a control without the focus is LostFocus, GotFocus, MouseDown, MouseUp, Click. A double
  // click's second press is DblClick alone, and its release MouseUp without a second Click.
  bool Mouse(QObject* target, QMouseEvent* e) {
    View* v = ViewOfWidget(target);
    if (!v || !ReportsMouse(v->kind)) return false;
    Control* c = v->control;
    const bool by_widget = ClickedByWidget(v->kind);
    const QPointF at = ModelPoint(*c, e->position());
    const int16_t shift = VbShift(e->modifiers());
    switch (e->type()) {
      case QEvent::MouseButtonPress: {
        const int16_t button = VbButton(e->button());
        double_clicked = nullptr;
        RunUserCode([c, button, shift, at, by_widget] {
          // A control Qt gives no focus (a picture box drawn by the host takes it from the model).
          if (!by_widget && c->CanFocus()) c->SetFocus();
          Raise(c->MouseDown, button, shift, at.x(), at.y());
        });
        break;
      }
      case QEvent::MouseButtonRelease: {
        const int16_t button = VbButton(e->button());
        const bool inside = static_cast<QWidget*>(target)->rect().contains(e->position().toPoint());
        const bool second = double_clicked == c;
        double_clicked = nullptr;
        RunUserCode([c, button, shift, at, inside, by_widget, second] {
          Raise(c->MouseUp, button, shift, at.x(), at.y());
          if (inside && button == vbLeftButton && !by_widget && !second) Raise(c->Click);
        });
        break;
      }
      case QEvent::MouseButtonDblClick:
        if (e->button() != Qt::LeftButton) break;
        double_clicked = c;
        RunUserCode([c] { Raise(c->DblClick); });
        break;
      case QEvent::MouseMove: {
        const int16_t buttons = VbButton(e->buttons());
        RunUserCode([c, buttons, shift, at] { Raise(c->MouseMove, buttons, shift, at.x(), at.y()); });
        break;
      }
      default: break;
    }
    return false;
  }

  bool Wheel(QObject* target, QWheelEvent* e) {
    View* v = ViewOfWidget(target);
    if (!v) return false;
    Control* c = v->control;
    const QPointF at = ModelPoint(*c, e->position());
    const int16_t shift = VbShift(e->modifiers());
    const int32_t delta = e->angleDelta().y();
    bool handled = false;
    RunUserCode([c, shift, delta, at, &handled] {
      Raise(c->MouseWheel, shift, delta, at.x(), at.y(), handled);
      if (!handled) Raise(c->Parent().MouseWheel, shift, delta, at.x(), at.y(), handled);
    });
    return handled;
  }

  // The menu opens under the pointer: its place is taken in the form's window, where the menu is shown,
  // in the form's units, whatever the control's own units are (a 3D view's pixels, a picture's scale) and
  // however deep in frames and panels the control stands.
  bool ContextMenu(QObject* target, QContextMenuEvent* e) {
    View* v = ViewOfWidget(target);
    if (!v || !v->control->PopupMenu.get()) return false;
    Control* c = v->control;
    FormView* fv = FindForm(&c->Parent());
    if (!fv) return false;
    const QPoint in_form = fv->window->mapFromGlobal(e->globalPos());
    const double x = in_form.x() * kTwips, y = in_form.y() * kTwips;
    RunUserCode([c, x, y] { c->PopupMenu.get()->Popup(x, y, c); });
    return true;
  }

  // Drag-and-drop of the program's own controls: an automatic drag starts when the left button moves a
  // few pixels; the widget under the pointer asks its control's DragOver and takes the drop.
  bool DragStart(QObject* target, QMouseEvent* e) {
    View* v = ViewOfWidget(target);
    if (!v || v->control->DragMode != vbAutomatic) return false;
    if (e->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton) {
      drag_source = v->control;
      drag_from = e->position().toPoint();
      return false;
    }
    if (e->type() == QEvent::MouseMove && drag_source == v->control && (e->buttons() & Qt::LeftButton) &&
        (e->position().toPoint() - drag_from).manhattanLength() >= QApplication::startDragDistance()) {
      Control* source = drag_source;
      drag_source = nullptr;
      RunDrag(*v, source);
      return true;
    }
    return false;
  }

  // The window system's drag of `source` from its widget, until the button is let go: a drop nowhere (or
  // refused) ends the drag on the source with no target.
  void RunDrag(View& v, Control* source) {
    auto* drag = new QDrag(v.widget);
    auto* mime = new QMimeData;
    mime->setData(kDragFormat, QByteArray::number(reinterpret_cast<quintptr>(source)));
    drag->setMimeData(mime);
    const Qt::DropAction done = drag->exec(Qt::MoveAction);
    dragged_over = nullptr;
    if (done == Qt::IgnoreAction && FindView(source)) RunUserCode([source] { Raise(source->EndDrag, nullptr, 0.0, 0.0); });
  }

  // A drag begun by program code runs once that code has returned, as its mouse event ends; a control
  // unloaded meanwhile is not dragged.
  void BeginDrag(Control& c) {
    drag_source = nullptr;
    QTimer::singleShot(0, this, [this, source = &c] {
      View* v = FindView(source);
      if (v && v->widget && (QApplication::mouseButtons() & Qt::LeftButton)) RunDrag(*v, source);
    });
  }

  Control* DraggedControl(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(kDragFormat)) return nullptr;
    // The drag carries the address of one of our own controls; it is only used once a live view owns it.
    auto* c = reinterpret_cast<Control*>(mime->data(kDragFormat).toULongLong());  // NOLINT(performance-no-int-to-ptr)
    return FindView(c) ? c : nullptr;  // a control unloaded meanwhile is gone
  }

  bool DragEvent(QObject* target, QEvent* e) {
    View* v = ViewOfWidget(target);
    if (!v) return false;
    Control* c = v->control;
    if (e->type() == QEvent::DragLeave) {
      // The pointer left this view during a drag (to another view, or the drag was given up): its
      // DragOver hears vbLeave at the last place the drag was seen there.
      Control* source = FindView(dragged_over) ? dragged_over : nullptr;
      if (!source) return false;
      const QPointF at = dragged_at;
      bool accept = static_cast<bool>(c->DragDrop);
      RunUserCode([c, source, at, &accept] { Raise(c->DragOver, *source, at.x(), at.y(), vbLeave, accept); });
      return false;
    }
    auto* de = static_cast<QDropEvent*>(e);
    Control* source = DraggedControl(de->mimeData());
    if (!source) return false;  // not ours: the widget does what it does with such drops
    const QPointF at = ModelPoint(*c, de->position());
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
      dragged_over = source;
      dragged_at = at;
      bool accept = static_cast<bool>(c->DragDrop);
      const int16_t state = e->type() == QEvent::DragEnter ? vbEnter : vbOver;
      RunUserCode([c, source, at, state, &accept] { Raise(c->DragOver, *source, at.x(), at.y(), state, accept); });
      if (accept) {
        de->acceptProposedAction();
      } else {
        de->ignore();
      }
      return true;
    }
    de->acceptProposedAction();
    dragged_over = nullptr;  // a drop ends the drag without a leave
    RunUserCode([c, source, at] {
      Raise(c->DragDrop, *source, at.x(), at.y());
      Raise(source->EndDrag, c, at.x(), at.y());
    });
    return true;
  }

  // The viewport of a list or multi-line box, other than a report list's (whose wheel, drops and menus
  // have long come from its viewport).
  bool IsInnerViewport(QObject* target) {
    View* v = ViewOfWidget(target);
    return v && v->widget != target && v->kind != Kind::Report && qobject_cast<QAbstractScrollArea*>(v->widget);
  }

  bool eventFilter(QObject* target, QEvent* e) override {
    const bool mouse = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
                       e->type() == QEvent::MouseButtonDblClick || e->type() == QEvent::MouseMove;
    if (!mouse && IsInnerViewport(target)) return false;  // the rest reaches the control's own widget
    switch (e->type()) {
      case QEvent::Wheel: return Wheel(target, static_cast<QWheelEvent*>(e));
      case QEvent::ContextMenu: return ContextMenu(target, static_cast<QContextMenuEvent*>(e));
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::DragLeave:
      case QEvent::Drop: return DragEvent(target, e);
      case QEvent::FocusOut:
        LeavingEditor(target);
        return false;
      case QEvent::KeyPress: return KeyPressed(target, static_cast<QKeyEvent*>(e));
      case QEvent::KeyRelease: return KeyReleased(target, static_cast<QKeyEvent*>(e));
      case QEvent::InputMethod: return InputMethod(target, static_cast<QInputMethodEvent*>(e));
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        if (DragStart(target, static_cast<QMouseEvent*>(e))) return true;
        return Mouse(target, static_cast<QMouseEvent*>(e));
      default: return false;
    }
  }
};

void FormWindow::closeEvent(QCloseEvent* e) {
  e->ignore();  // the model decides; the window goes when the form unloads
  if (form_) host_->UserClose(*form_);
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (form_) host_->WindowResized(*form_, e->size());
}

bool FormWindow::focusNextPrevChild(bool next) {
  if (form_ && host_->TabTo(*form_, next)) return true;
  return QWidget::focusNextPrevChild(next);
}

bool FormWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && form_) host_->WindowActivated(*form_);
  return QWidget::event(e);
}

// ---- QtFormsHost ------------------------------------------------------------------------------------

QtFormsHost::QtFormsHost()
    : impl_(std::make_unique<Impl>(this)),
      previous_forms_host_(CurrentFormsHost()),
      previous_dialog_host_(CurrentDialogHost()) {
  SetFormsHost(this);
  SetDialogHost(this);
  for (Form* f : Forms::Loaded()) impl_->Load(*f);
}

QtFormsHost::~QtFormsHost() {
  if (CurrentFormsHost() == this) SetFormsHost(previous_forms_host_);
  if (CurrentDialogHost() == this) SetDialogHost(previous_dialog_host_);
}

QWidget* QtFormsHost::WindowOf(const Form& form) const {
  impl_->Realize(form);
  auto* fv = impl_->FindForm(&form);
  return fv ? fv->window : nullptr;
}

QWidget* QtFormsHost::WidgetOf(const Control& control) const {
  auto* v = impl_->FindView(&control);
  if (v == nullptr && !impl_->waiting.empty()) {
    // A control of a waiting form gets its widget now. The control is only compared, never read: a caller
    // may ask after one that is gone (an unloaded array element), which has no widget.
    for (const Form* f : std::vector<const Form*>(impl_->waiting.begin(), impl_->waiting.end())) {
      const auto& controls = f->Controls();
      if (std::find(controls.begin(), controls.end(), &control) != controls.end()) impl_->Realize(*f);
    }
    v = impl_->FindView(&control);
  }
  return v ? v->widget : nullptr;
}

void QtFormsHost::RunUserCode(const std::function<void()>& code) { impl_->RunUserCode(code); }
void QtFormsHost::SetErrorHandler(std::function<void(const std::string&)> handler) { impl_->on_error = std::move(handler); }
void QtFormsHost::StopModalRuns() {
  for (const Impl::ModalRun& r : impl_->modal) r.loop->quit();
}
void QtFormsHost::SetAllUnloadedHandler(std::function<void()> handler) { impl_->on_all_unloaded = std::move(handler); }
void QtFormsHost::SetMainForm(const Form* form) { impl_->main_form = form; }

void QtFormsHost::FormLoaded(Form& form) { impl_->Load(form); }
void QtFormsHost::FormUnloaded(Form& form) {
  if (impl_->waiting.erase(&form) == 0) impl_->FormUnloaded(form);
}
void QtFormsHost::ControlAdded(Control& control) { impl_->ControlAdded(control); }
void QtFormsHost::ControlRemoved(Control& control) { impl_->ControlRemoved(control); }

void QtFormsHost::PropertyChanged(Component& component, const char* property) {
  if (!impl_->waiting.empty() && impl_->AbsorbedWhileWaiting(component, property)) return;
  if (auto* fv = impl_->FindForm(&component)) {
    impl_->SyncForm(*fv, property);
  } else if (auto* v = impl_->FindView(&component)) {
    impl_->Sync(*v, property);
  }
}

void QtFormsHost::ShowModal(Form& form) {
  impl_->Realize(form);
  impl_->ShowModal(form);
}

void QtFormsHost::BeginDrag(Control& control) { impl_->BeginDrag(control); }

bool QtFormsHost::HoldUntilWindowDrawn(std::function<void()>& work) {
  impl_->Hold_Until_Drawn(std::move(work));
  return true;
}

void QtFormsHost::DoEvents() {
  ++impl_->depth;  // the long run that asked is still on the stack
  impl_->SyncMousePointer();
  QCoreApplication::processEvents();
  --impl_->depth;
}

bool QtFormsHost::SetClipboardText(const std::string& text) {
  QApplication::clipboard()->setText(QString::fromStdString(text));
  return true;
}

std::optional<std::string> QtFormsHost::GetClipboardText() {
  return QApplication::clipboard()->text().toStdString();
}

std::optional<ScreenPixel> QtFormsHost::CursorPosition() {
  const QPoint at = QCursor::pos();
  return ScreenPixel{at.x(), at.y()};
}

bool QtFormsHost::MoveCursor(ScreenPixel at) {
  QCursor::setPos(at.X, at.Y);
  return true;
}

std::optional<ScreenPixel> QtFormsHost::ScreenOrigin(const Control& control) {
  QWidget* w = WidgetOf(control);
  if (!w) return std::nullopt;
  const QPoint at = w->mapToGlobal(QPoint(0, 0));
  return ScreenPixel{at.x(), at.y()};
}

namespace {
// A dialog waits in its own event loop with the asking code below it on the stack.
struct Waiting {
  explicit Waiting(int& depth) : depth(depth) { ++depth; }
  ~Waiting() { --depth; }
  int& depth;
};
}  // namespace

int QtFormsHost::ShowMessage(const std::string& prompt, int buttons, const std::string& title) {
  Waiting w(impl_->depth);
  return qt::RunMessageBox(QApplication::activeWindow(), prompt, buttons, title);
}

std::optional<std::string> QtFormsHost::OpenFileDialog(const FileDialogRequest& request) {
  Waiting w(impl_->depth);
  return qt::RunOpenFileDialog(QApplication::activeWindow(), request);
}

std::optional<std::string> QtFormsHost::SaveFileDialog(const FileDialogRequest& request) {
  Waiting w(impl_->depth);
  return qt::RunSaveFileDialog(QApplication::activeWindow(), request);
}

std::optional<std::string> QtFormsHost::SelectFolder(const std::string& title, const std::string& initial_folder) {
  Waiting w(impl_->depth);
  return qt::RunFolderDialog(QApplication::activeWindow(), title, initial_folder);
}

std::optional<PrintChoice> QtFormsHost::PrintDialog(const PrintDialogRequest& request) {
  Waiting w(impl_->depth);
  return qt::RunPrintDialog(QApplication::activeWindow(), request);
}

}  // namespace vb
