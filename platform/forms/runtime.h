// The run-time objects around the forms: the forms host (how an on-screen view mirrors the headless
// model and runs modal forms), DoEvents, Screen and App.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

class Component;
class Control;
class Form;

// A point on the screen, in pixels.
struct ScreenPixel {
  int32_t X = 0;
  int32_t Y = 0;
};

// What the on-screen view (or a test) is told of, and the two things only it can do. Every method has a
// headless default: nothing is mirrored, a modal Show returns at once and DoEvents does nothing.
class FormsHost {
 public:
  virtual ~FormsHost() = default;
  // A form was loaded (its controls exist; walk Form::Controls() in creation order) or unloaded.
  virtual void FormLoaded(Form&) {}
  virtual void FormUnloaded(Form&) {}
  // A control array element was loaded or unloaded at run time.
  virtual void ControlAdded(Control&) {}
  virtual void ControlRemoved(Control&) {}
  // A property of a form or control changed (the name is the property's, e.g. "Left", "Text"; "List"
  // for a change of a list's items, "DisplayList" for a drawing on a picture box).
  virtual void PropertyChanged(Component&, const char* /*property*/) {}
  // `form` was shown modally: it is loaded, visible and active. On screen this waits until the form is
  // hidden or unloaded; the headless default returns at once, and a test host may drive the form here.
  virtual void ShowModal(Form&) {}
  // Lets the view process pending user events during a long run.
  virtual void DoEvents() {}
  // The program began dragging `control` itself (Control::Drag): on screen the window system's drag
  // follows the pointer from here and ends in the target's DragDrop and the source's EndDrag; the
  // headless default starts nothing (tests call the drop events themselves).
  virtual void BeginDrag(Control&) {}
  // The system clipboard's text. A host without one answers false / nullopt, and the run time keeps the
  // text itself.
  virtual bool SetClipboardText(const std::string& /*text*/) { return false; }
  virtual std::optional<std::string> GetClipboardText() { return std::nullopt; }
  // The mouse pointer of the window system, a move of it, and where a control's top left corner stands
  // on the screen. A host without a screen answers nullopt / false.
  virtual std::optional<ScreenPixel> CursorPosition() { return std::nullopt; }
  virtual bool MoveCursor(ScreenPixel) { return false; }
  virtual std::optional<ScreenPixel> ScreenOrigin(const Control&) { return std::nullopt; }
  // Takes work to run once a window has been drawn (WhenWindowDrawn); false leaves it to run at once, as
  // a host without a screen does.
  virtual bool HoldUntilWindowDrawn(std::function<void()>& /*work*/) { return false; }
};

void SetFormsHost(FormsHost* host);
FormsHost* CurrentFormsHost();

// Keeps the on-screen view alive during long runs; nothing headless.
void DoEvents();

// Work that the window about to be shown need not wait for: on screen it runs as soon as a window of the
// program has been drawn, before the program handles any further event (a click that comes first finds
// it done), in the order it was given; without a screen at once. Only for work whose results nothing
// reads before the next event.
void WhenWindowDrawn(std::function<void()> work);

// Screen: mouse pointer and size (1920 x 1080 pixels at 15 twips a pixel).
constexpr int16_t vbDefault = 0;
constexpr int16_t vbArrow = 1;
constexpr int16_t vbHourglass = 11;
struct ScreenObject {
  int16_t MousePointer = vbDefault;
  double TwipsPerPixelX = 15;
  double TwipsPerPixelY = 15;
  double Width = 1920 * 15;
  double Height = 1080 * 15;
  Form* ActiveForm() const;
  Control* ActiveControl() const;
};
extern ScreenObject Screen;

// Clipboard: the text put on it goes to the system clipboard on screen; headless the run time keeps it,
// so what was copied can be read back.
struct ClipboardObject {
  void SetText(const std::string& text);
  std::string GetText() const;
  void Clear() { SetText(""); }
};
extern ClipboardObject Clipboard;

// App: the application's title is the one the message boxes show for an empty title.
struct AppTitle {
  operator const std::string&() const;
  AppTitle& operator=(std::string_view title);
};
struct AppObject {
  std::string Path;     // the suite's home folder, set at start-up
  std::string EXEName;
  bool PrevInstance = false;  // set by the start-up's single-instance check
  AppTitle Title;
};
extern AppObject App;

}  // namespace vb
