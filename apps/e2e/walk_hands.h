// The shop walk's hands and eyes inside a running program: a script runs on a thread of its own and works
// the program's windows only as a user does, through Qt input events (mouse clicks, key presses, committed
// input-method text) sent to the program's own widgets, found by the names the screen host gives them
// ("Form" for a window, "Form.Control" or "Form.Control(3)" for a control). Everything the script sees is
// written to a log in the walk's output folder for the walk's checker to judge.
#pragma once
#include <QApplication>
#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

class QMessageBox;

namespace walk {

// A step met the screen not as a user would need it; the step is recorded as failed and the walk goes on.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The program has closed (its main window went, or its exit was chosen): its GUI thread runs nothing more.
// The step that meets it ends there without a fault and the script stops, as a user's session ends with the
// program.
struct Program_Closed : std::runtime_error {
  Program_Closed() : std::runtime_error("the program has closed") {}
};

// The folder the walk writes its logs, pictures and markers to.
std::string Out_Dir();
// Whether the walk was told to leave the step out (SHOP_WALK_SKIP, step names joined by commas).
bool Step_Left_Out(const std::string& name);

// Runs `call` on the program's GUI thread and waits until it has run, inside whatever event loop is turning
// there, a modal dialog's included. Throws Program_Closed when the program closes before it runs.
void Run_On_Gui(std::function<void()> call);
// Runs `f` on the program's GUI thread and waits for its result (see Run_On_Gui).
template <class F>
auto On_Gui(F f) -> std::invoke_result_t<F> {
  using R = std::invoke_result_t<F>;
  if constexpr (std::is_void_v<R>) {
    Run_On_Gui(f);
  } else {
    R r{};
    Run_On_Gui([&] { r = f(); });
    return r;
  }
}
// Posts `f` to the GUI thread without waiting: an input that may open a modal dialog, whose loop would
// keep it from returning. Throws Program_Closed once the program has closed.
void Post(std::function<void()> f);

// The program's application object is going (called on the GUI thread from its destructor): every wait
// of the script ends with Program_Closed, and the program waits, a while at most, for the script to write
// its end, which the programs that started it wait for.
void Program_Closing();
// The script has written its end.
void Script_Ended();

// The log: one JSON object a line in <out>/<program>.log.
void Log(const std::string& program, const std::string& kind, const std::string& name, const std::string& detail);

class Hands {
 public:
  explicit Hands(std::string program) : program_(std::move(program)) {}

  // A named step: runs `body`; a Stuck or any error ends the step as failed, with its reason. A step
  // left out is logged as skipped and not run (false).
  bool Step(const std::string& name, const std::function<void()>& body);
  // Something seen on screen, for the checker.
  void See(const std::string& key, const std::string& value);
  // A check judged here (widgets only the running program can look at).
  void Check(bool ok, const std::string& what);

  // The visible window or control widget of that name (waits up to `seconds`).
  QWidget* Find(const std::string& name, double seconds = 10);
  QWidget* Find_Now(const std::string& name);
  std::vector<QWidget*> Find_All(const std::string& name);
  bool Wait_For(const std::function<bool()>& condition, double seconds);

  // Input, as a user gives it.
  void Click(const std::string& name);
  void Click_Widget(QWidget* w);
  void Click_At(QWidget* w, QPoint at);
  void Double_Click_At(QWidget* w, QPoint at);
  // Clicks into the box, selects what it holds and types over it (ASCII as key presses, anything else
  // committed through the input method as a Japanese user's converter does).
  void Type_Into(const std::string& name, const std::string& text);
  void Type_Keys(QWidget* w, const std::string& text);
  void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
  // Opens the window's menu that holds the item (its text without the accelerator) and clicks the item.
  void Menu_Pick(QWidget* window, const std::string& item);
  // Right-clicks the widget at `at` as the window system delivers a click (through its window, which
  // turns a right press into the context-menu request), waits for the pop-up menu and clicks the item.
  void Popup_Pick(QWidget* w, QPoint at, const std::string& item);
  // Whether the widget stands whole and visible inside its window, where a user can reach it.
  bool In_View(QWidget* w);
  // Opens a combo box's list and clicks the entry.
  void Choose(const std::string& name, const std::string& entry);
  void Choose_Row(const std::string& name, int row);
  // Brings a window forward so that keys reach it.
  void Activate(QWidget* window);
  // Lets the program work on what it was given: returns once the GUI thread has handled every input and
  // what they queued in turn, or stands in a modal window an input opened (a question, a dialog).
  void Settle();
  // Answers the message box shown with its Cancel button, whatever the language calls it.
  void Press_Box_Cancel();

  // Message boxes: the one on screen now (its text) or empty; pressing a button by its text (or the first).
  std::string Box_Text();
  bool Wait_Box(double seconds);
  void Press_Box(const std::string& button = "");
  // Any box the script did not expect: logged as unexpected and answered with its first button.
  void Clear_Unexpected_Boxes();

  // Texts on screen.
  std::string Text_Of(const std::string& name);
  std::vector<std::string> List_Rows(const std::string& name);

  // Pictures: the widget as it is drawn, and the whole screen. Returns the count of pixels that differ
  // from the picture's most common colour.
  long Shot(QWidget* w, const std::string& file);
  long Shot_Screen(const std::string& file);
  // The same picture; the count of pixels beyond its two most common colours (a sheet's background and
  // its outline), which only what is drawn on the sheet makes.
  long Shot_Detail(QWidget* w, const std::string& file);
  // What the windows hold now, for a person writing the script.
  void Dump(const std::string& file);

  const std::string& Program() const { return program_; }
  int Failures() const { return failures_; }

 private:
  std::string program_;
  std::string step_;
  int failures_ = 0;
};

// A list's rows as text (a report view's columns joined by tabs), on the GUI thread.
std::vector<std::string> Rows_Of(QWidget* list);
long Ink(const QImage& image);
long Ink_Beyond(const QImage& image, int colours);
std::string Utf8(const QString& s);
QString Q(const std::string& s);

}  // namespace walk
