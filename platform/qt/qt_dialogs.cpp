#include "platform/qt/qt_dialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "platform/dialogs/msgbox.h"
#include "platform/qt/qt_forms_host.h"
#include "platform/text/ui_language.h"

namespace vb {

namespace {

QString Shown(const std::string& s) {
  QString q = QString::fromStdString(s);
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return q;
}

std::string Trimmed(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The folder and preset name the dialog opens with.
QString StartPath(const FileDialogRequest& r) {
  if (r.file_name.empty()) return QString::fromStdString(r.initial_folder);
  if (r.initial_folder.empty()) return QString::fromStdString(r.file_name);
  return QString::fromStdString(r.initial_folder + "/" + r.file_name);
}

std::optional<std::string> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

}  // namespace

std::string QtFileFilter(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const auto bar = filter.find('|', from);
    parts.push_back(filter.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  std::string out;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string text = Trimmed(parts[i]);
    std::string patterns = Trimmed(parts[i + 1]);
    if (patterns.empty()) continue;
    // The program's filters separate patterns with ';', Qt with spaces, and Qt reads them from the
    // description's last brackets: a bracketed pattern list already in the description gives way to Qt's own.
    for (char& c : patterns) {
      if (c == ';') c = ' ';
    }
    if (!text.empty() && text.back() == ')') {
      const auto open = text.rfind('(');
      if (open != std::string::npos) text = Trimmed(text.substr(0, open));
    }
    if (!out.empty()) out += ";;";
    out += (text.empty() ? patterns : text) + " (" + patterns + ")";
  }
  return out;
}

namespace qt {

int RunMessageBox(QWidget* parent, const std::string& prompt, int buttons, const std::string& title) {
  struct Choice {
    QMessageBox::StandardButton button;
    int answer;
  };
  std::vector<Choice> set;
  switch (buttons & 7) {
    case vbOKCancel: set = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
      set = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
      break;
    case vbYesNoCancel:
      set = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
      break;
    case vbYesNo: set = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: set = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: set = {{QMessageBox::Ok, vbOK}}; break;
  }
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (buttons & 0x70) {
    case vbCritical: icon = QMessageBox::Critical; break;
    case vbQuestion: icon = QMessageBox::Question; break;
    case vbExclamation: icon = QMessageBox::Warning; break;
    case vbInformation: icon = QMessageBox::Information; break;
    default: break;
  }
  QMessageBox box(icon, Shown(title), Shown(prompt), QMessageBox::NoButton, parent);
  box.setWindowModality(Qt::ApplicationModal);
  std::vector<QAbstractButton*> shown;
  shown.reserve(set.size());
  for (const Choice& c : set) shown.push_back(box.addButton(c.button));
  // vbDefaultButton2 / 3 (256, 512) pick the default among the buttons in their order.
  const std::size_t default_index = static_cast<std::size_t>((buttons >> 8) & 3);
  if (default_index < shown.size()) box.setDefaultButton(static_cast<QPushButton*>(shown[default_index]));
  // Esc answers Cancel where there is one, OK on a lone OK; the other sets must be answered by a button.
  for (std::size_t i = 0; i < set.size(); ++i) {
    if (set[i].answer == vbCancel || set.size() == 1) box.setEscapeButton(shown[i]);
  }
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (std::size_t i = 0; i < set.size(); ++i) {
    if (shown[i] == clicked) return set[i].answer;
  }
  // Closed without a button (the window closed, the program quitting): the answer that does nothing,
  // Cancel or No where the set has one, else its first button.
  for (const Choice& c : set) {
    if (c.answer == vbCancel) return vbCancel;
  }
  for (const Choice& c : set) {
    if (c.answer == vbNo) return vbNo;
  }
  return set.front().answer;
}

namespace {
// A file dialog as users know the Windows common dialog: its own title when the program gives none, the
// preset name in the name box selected, so that a name or a whole path the user types takes its place.
std::optional<std::string> RunFileDialog(QWidget* parent, const FileDialogRequest& r, bool save) {
  // The folder the dialog opens in, and the name alone in its name box.
  const QFileInfo start(StartPath(r));
  const bool named = !r.file_name.empty();
  QFileDialog dialog(parent, QString::fromStdString(r.title), named ? start.path() : start.filePath(),
                     QString::fromStdString(QtFileFilter(r.filter)));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (named) dialog.selectFile(start.fileName());
  dialog.setWindowModality(Qt::ApplicationModal);
  if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) {
    // Once the dialog is up, the keyboard is in the name box and its preset name selected. Without the
    // focus there, the dialog takes a typed "/" for a move to that folder, puts the preset name back and
    // appends the rest of the path to it.
    QTimer::singleShot(0, name, [name, window = &dialog] {
      window->activateWindow();
      name->setFocus(Qt::OtherFocusReason);
      name->selectAll();
    });
    // What is typed there is the file: no completion from the folder's names turns a typed path into
    // another (Enter on a completed folder would open that folder instead of choosing the file).
    name->setCompleter(nullptr);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(dialog.selectedFiles().front());
}
}  // namespace

std::optional<std::string> RunOpenFileDialog(QWidget* parent, const FileDialogRequest& r) {
  return RunFileDialog(parent, r, false);
}

std::optional<std::string> RunSaveFileDialog(QWidget* parent, const FileDialogRequest& r) {
  return RunFileDialog(parent, r, true);
}

std::optional<std::string> RunFolderDialog(QWidget* parent, const std::string& title, const std::string& initial) {
  return Chosen(QFileDialog::getExistingDirectory(parent, QString::fromStdString(title), QString::fromStdString(initial)));
}

std::optional<PrintChoice> RunPrintDialog(QWidget* parent, const PrintDialogRequest& r) {
  const bool english = UiLanguage() == Ui_Language::English;
  const auto say = [english](const char* japanese, const char* en) { return QString::fromUtf8(english ? en : japanese); };
  QDialog dialog(parent);
  dialog.setObjectName("printDialog");
  dialog.setWindowTitle(say("印刷", "Print"));
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setMinimumWidth(480);  // room for a PDF file's whole path
  auto* printers = new QListWidget(&dialog);
  printers->setObjectName("printers");
  for (const std::string& name : r.printers) printers->addItem(QString::fromStdString(name));
  // The last row prints into a file; it is where the dialog opens when there is no default queue.
  printers->addItem(say("PDF ファイル", "PDF file"));
  const int pdf_row = printers->count() - 1;
  int start = pdf_row;
  for (int i = 0; i < pdf_row; ++i) {
    if (r.printers[static_cast<std::size_t>(i)] == r.default_printer) start = i;
  }
  printers->setCurrentRow(start);
  auto* file = new QLineEdit(QString::fromStdString(r.pdf_file), &dialog);
  file->setObjectName("pdfFile");
  auto* browse = new QPushButton(say("参照...", "Browse..."), &dialog);
  browse->setObjectName("browse");
  auto* file_row = new QHBoxLayout;
  file_row->addWidget(file, 1);
  file_row->addWidget(browse);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  auto* form = new QFormLayout;
  form->addRow(say("プリンタ:", "Printer:"), printers);
  form->addRow(say("ファイル名:", "File name:"), file_row);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(buttons);
  // The file's name counts only for the PDF row; OK needs a name there.
  const auto follow = [&] {
    const bool to_file = printers->currentRow() == pdf_row;
    file->setEnabled(to_file);
    browse->setEnabled(to_file);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!to_file || !file->text().trimmed().isEmpty());
  };
  QObject::connect(printers, &QListWidget::currentRowChanged, &dialog, follow);
  QObject::connect(file, &QLineEdit::textChanged, &dialog, follow);
  QObject::connect(printers, &QListWidget::itemDoubleClicked, &dialog, [&] {
    if (buttons->button(QDialogButtonBox::Ok)->isEnabled()) dialog.accept();
  });
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&] {
    FileDialogRequest save{"", QFileInfo(file->text()).path().toStdString(), QFileInfo(file->text()).fileName().toStdString(),
                           "PDF (*.pdf)|*.pdf"};
    if (auto chosen = RunSaveFileDialog(&dialog, save)) file->setText(QString::fromStdString(*chosen));
  });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  follow();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const int row = printers->currentRow();
  if (row >= 0 && row < pdf_row) return PrintChoice{r.printers[static_cast<std::size_t>(row)], ""};
  return PrintChoice{"", file->text().trimmed().toStdString()};
}

}  // namespace qt
}  // namespace vb
