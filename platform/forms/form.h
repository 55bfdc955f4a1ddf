// Forms: the Form base class, default instances reachable by name, and the Load / Unload statements.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/property.h"

namespace vb {

class FormHandleBase;
class MDIForm;

constexpr int16_t vbModeless = 0;
constexpr int16_t vbModal = 1;
// QueryUnload's UnloadMode: closed from the window menu, or by the Unload statement in code.
constexpr int16_t vbFormControlMenu = 0;
constexpr int16_t vbFormCode = 1;
// A modal dialog's answer (ModalResult), as its buttons give it.
constexpr int16_t mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7;
// BorderStyle of a form.
constexpr int16_t vbBSNone = 0, vbFixedSingle = 1, vbSizable = 2, vbFixedDialog = 3, vbFixedToolWindow = 4,
                  vbSizableToolWindow = 5;
// ZOrder's positions: in front of the sibling windows, or behind them.
constexpr int16_t vbBringToFront = 0, vbSendToBack = 1;

// The hash of the tables of forms and controls by name, looked up by a name's view as by the name.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

// A rectangle in a form's units (twips).
struct Rect {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const Rect&) const = default;
};

// The frame of a bordered window round its inner area, in twips: 4 pixels of border each side, and a
// title bar of 26 pixels above.
constexpr double kFormFrameWidth = 120, kFormFrameHeight = 510;

class Form : public Component {
 public:
  Form();
  ~Form() override;

  // The form's name ("Input_F"); a default instance gets the name it is declared with.
  std::string Name;

  Prop<std::string> Caption{this, "Caption"};
  Prop<double> Left{this, "Left"};
  Prop<double> Top{this, "Top"};
  // The outer size, title bar and borders included, and the inner area within them. A new outer size
  // keeps the frame between the two, so the inner area follows it: a layout that gives only the outer
  // size gets the inner area its frame leaves (a borderless form all of it). A layout may give the inner
  // area as well, before or after the outer size; both then stand as given. A layout that gives only the
  // inner area gets the outer size its frame adds.
  Prop<double> Width{this, "Width", 4800};
  Prop<double> Height{this, "Height", 3600};
  Prop<double> ScaleWidth{this, "ScaleWidth", 4800 - kFormFrameWidth};
  Prop<double> ScaleHeight{this, "ScaleHeight", 3600 - kFormFrameHeight};
  // Setting Visible is Show (True) or Hide (False).
  Prop<bool> Visible{this, "Visible", false, &Form::SetVisible};
  Prop<bool> Enabled{this, "Enabled", true};
  Prop<Color> BackColor{this, "BackColor", vbButtonFace};
  Prop<double> FontSize{this, "FontSize", 9};
  Prop<int16_t> WindowState{this, "WindowState"};
  Prop<int16_t> MousePointer{this, "MousePointer"};
  Prop<bool> KeyPreview{this, "KeyPreview"};
  Prop<std::string> Tag{this, "Tag"};
  // The window's frame: vbBSNone (no border, no caption), vbSizable ...
  Prop<int16_t> BorderStyle{this, "BorderStyle", vbSizable, &Form::SetBorderStyle};
  Prop<bool> StayOnTop{this, "StayOnTop"};         // kept above the other windows
  Prop<bool> AlphaBlend{this, "AlphaBlend"};       // translucent at AlphaBlendValue (0 clear - 255 opaque)
  Prop<int16_t> AlphaBlendValue{this, "AlphaBlendValue", 255};
  // A window of an MDI frame (see MDIForm): it lives in the frame's client area.
  Prop<bool> MDIChild{this, "MDIChild"};
  // The window's icon: the name of a picture among the program's resources ("Icon_Sigma"), empty for the
  // program's own. On screen the host finds it as the Qt resource ":/icons/<name>.png", which the program
  // links in; a name it cannot find shows no icon of its own.
  Prop<std::string> Icon{this, "Icon"};
  // Set non-zero while the form runs through ShowModal: the form hides and ShowModal returns the value.
  Prop<int16_t> ModalResult{this, "ModalResult", mrNone, &Form::SetModalResult};

  // Events. Load runs once per load; Unload (and QueryUnload before it) can keep the form by Cancel <> 0.
  std::function<void()> Load, Activate, Deactivate, Resize, Click, DblClick;
  std::function<void(int16_t& Cancel)> Unload;
  std::function<void(int16_t& Cancel, int16_t UnloadMode)> QueryUnload;
  std::function<void(int16_t& KeyAscii)> KeyPress;
  std::function<void(int16_t& KeyCode, int16_t Shift)> KeyDown, KeyUp;
  std::function<void(int16_t Shift, int32_t Delta, double X, double Y, bool& Handled)> MouseWheel;
  // The window is about to take a new outer size (the user drags its border): the handler may change
  // NewWidth and NewHeight, or refuse the change with Resize = false. Code that sets Width and Height
  // itself is not asked: the program's own sizes are not refused.
  std::function<void(double& NewWidth, double& NewHeight, bool& Resize)> CanResize;

  // The user gives the window the outer size width x height (twips). CanResize is asked first; the size it
  // lets through is taken: Width and Height, the inner area by as much (its aligned controls follow), then
  // Resize fires. Returns whether the window took a new size; refused, it keeps the one it has.
  bool UserResize(double width, double height);

  // Runs the form modally for an answer: ModalResult starts at mrNone, the form shows modally, and the
  // answer is the ModalResult that ended the run; a form closed or hidden without one answers mrCancel.
  // Headless, the forms host returns at once (a test host answers in its ShowModal): a form still shown
  // then answers mrNone.
  int16_t ShowModal();
  // What Esc does: presses the form's Cancel button when it has a usable one, else, in a ShowModal run,
  // answers mrCancel.
  void UserEscape();
  bool InModalResultRun() const { return modal_result_runs_ > 0; }

  // Lays out the aligned controls (Align) of the form and of every container on it: first the top ones,
  // then bottom, left, right and client ones, each kind in creation order. Top and bottom ones take the
  // full width of what is left, left and right ones its height, a client one the rest. Runs by itself when the inner area or an aligned control changes.
  void Realign();
  // The inner area the aligned controls left over (an MDI frame's client area).
  Rect ClientRect() const { return client_rect_; }

  // Loads the form when needed, makes it visible and active (Activate fires when it was not the active
  // form; the first focusable control in tab order gets the focus when none has it). Modal: the forms
  // host runs the form (headless: returns at once), and the form active before is activated again.
  void Show(int16_t modal = vbModeless);
  void Hide();
  // Puts the shown window in front of its sibling windows (vbBringToFront) or behind them (vbSendToBack)
  // without activating it: the active form, the focus, Activate and Deactivate, and the window's size and
  // place stay as they are. An MDI child moves among the frame's children (MDIForm::MDIChildrenFrontToBack),
  // another form among the program's windows. Show also brings a window to the front, and activates it.
  // Nothing for a form that is not shown.
  void ZOrder(int16_t position = vbBringToFront);
  // Where the window stands among its siblings: a window with a higher value is in front.
  int64_t StackingOrder() const { return stacking_; }
  void Refresh() {}
  void Move(double left, std::optional<double> top = std::nullopt, std::optional<double> width = std::nullopt,
            std::optional<double> height = std::nullopt);

  bool IsLoaded() const { return loaded_; }
  vb::Control* ActiveControl() const { return active_control_; }

  // Controls by name, as generic code addresses "the target form". A control array needs its index; a
  // missing name, a missing index or an index on a single control is a RuntimeError naming form, control
  // and index.
  vb::Control& Control(std::string_view name) const;
  vb::Control& Control(std::string_view name, int index) const;
  // The same, as a given kind of control (a RuntimeError when it is another kind).
  template <class T>
  T& ControlAs(std::string_view name) const {
    return Cast<T>(Control(name));
  }
  template <class T>
  T& ControlAs(std::string_view name, int index) const {
    return Cast<T>(Control(name, index));
  }
  ControlArrayBase* Array(std::string_view name) const;
  bool HasControl(std::string_view name) const;
  // Every control (array elements included) in creation order, and the containment through Container.
  const std::vector<vb::Control*>& Controls() const { return controls_; }

 private:
  friend class vb::Control;
  friend class ControlArrayBase;
  friend class FormHandleBase;
  friend class MDIForm;
  friend void Load(Form&);
  friend bool Unload(Form&);

  template <class T>
  static T& Cast(vb::Control& c) {
    if (auto* t = dynamic_cast<T*>(&c)) return *t;
    WrongKind(c);
  }
  [[noreturn]] static void WrongKind(const vb::Control& c);
  static void SetVisible(Component& owner, Prop<bool>& self, bool value);
  static void SetModalResult(Component& owner, Prop<int16_t>& self, int16_t value);
  static void SetScale(Component& owner, Prop<double>& self, double value);
  static void SetOuter(Component& owner, Prop<double>& self, double value);
  static void SetBorderStyle(Component& owner, Prop<int16_t>& self, int16_t value);
  // Lays out the controls of `aligned` that stand in `container` (nullptr: the form) within `area`.
  Rect AlignWithin(const std::vector<vb::Control*>& aligned, const vb::Control* container, Rect area);

  void Register(vb::Control& c);
  void Unregister(vb::Control& c);
  void RegisterArray(ControlArrayBase& a);
  void UnregisterArray(ControlArrayBase& a);
  void MoveFocus(vb::Control* to);
  void ShowForm(int16_t modal);

  std::vector<vb::Control*> controls_;
  // Controls by name, hashed: the figures look their boxes and pictures up by name many times a sketch,
  // and an ordered map compared the long names byte by byte on every step of the way.
  std::unordered_map<std::string, vb::Control*, NameHash, std::equal_to<>> singles_;
  std::unordered_map<std::string, ControlArrayBase*, NameHash, std::equal_to<>> arrays_;
  vb::Control* active_control_ = nullptr;
  int16_t next_tab_index_ = 0;
  bool loaded_ = false;
  int quiet_ = 0;  // while > 0 the host hears nothing of this form (a control array element being built)
  int modal_result_runs_ = 0;  // > 0 while ShowModal waits for an answer
  int realigning_ = 0;
  // Whether code set the inner area's width, height, the outer width, height (see Width).
  bool inner_w_set_ = false, inner_h_set_ = false, outer_w_set_ = false, outer_h_set_ = false;
  Rect client_rect_;
  FormHandleBase* handle_ = nullptr;
  int64_t stacking_ = 0;   // the window's place front to back (see StackingOrder)
  uint64_t activated_ = 0;  // when the form was last shown or activated: a later one has a higher value
};

// The Load and Unload statements. Load runs the form's Load event once per load. Unload asks
// QueryUnload and Unload (either may cancel: the result is false and the form stays), then hides the
// form; a default instance is then released, so its next reference builds it afresh (fresh controls,
// Load again).
void Load(Form& form);
bool Unload(Form& form);

// The pointer-like handle of a default instance: `Input_F->Size[3]` builds and loads the form on first
// use, as referring to an unloaded form did.
class FormHandleBase {
 public:
  explicit FormHandleBase(std::string name);
  FormHandleBase(const FormHandleBase&) = delete;
  virtual ~FormHandleBase() = default;
  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return instance_ != nullptr; }
  // The instance, built and loaded when needed.
  Form& Instance();
  // The instance when loaded, else nullptr (does not load).
  Form* Peek() const { return instance_.get(); }
  // What a program gives every instance of this form it builds: a value the form shares with other forms
  // and that outlives the form's unloads (the item its entry forms type into). Set at start-up, it replaces
  // the last one set; it is given to the instance loaded now, and to each later build before its Load runs.
  void Hand_Each_Build(std::function<void(Form&)> give);

 protected:
  virtual std::unique_ptr<Form> Build() const = 0;

 private:
  friend bool Unload(Form&);
  void Release();
  std::string name_;
  std::unique_ptr<Form> instance_;
  std::function<void(Form&)> give_;
};

template <class F>
class FormHandle : public FormHandleBase {
 public:
  using FormHandleBase::FormHandleBase;
  F* operator->() { return &static_cast<F&>(Instance()); }
  F& operator*() { return static_cast<F&>(Instance()); }
  operator F&() { return static_cast<F&>(Instance()); }

  // The form class F holds the controls and the layout; the library that owns the form's event procedures
  // derives D from F, attaches them in D's constructor and has its installer call Build_As<D>() once at
  // start-up. From then on every build of the default instance (the first one and each after an Unload)
  // makes a D; before it, F alone.
  template <class D>
  void Build_As() {
    static_assert(std::is_base_of_v<F, D>, "a form is built as its own class or one derived from it");
    build_ = [] { return std::unique_ptr<Form>(std::make_unique<D>()); };
  }

 protected:
  std::unique_ptr<Form> Build() const override { return build_ ? build_() : std::make_unique<F>(); }

 private:
  std::unique_ptr<Form> (*build_)() = nullptr;
};

// The one default instance of form class F, under the form's name:
//   inline auto& Input_F = vb::DefaultInstance<InputForm>("Input_F");
template <class F>
FormHandle<F>& DefaultInstance(const char* name) {
  static FormHandle<F> handle(name);
  return handle;
}

// Unload through a handle: nothing when the form is not loaded.
inline bool Unload(FormHandleBase& handle) {
  Form* f = handle.Peek();
  return f ? Unload(*f) : true;
}

namespace Forms {
// The default instance of that name, loaded when needed; an unknown name is a RuntimeError.
Form& Get(std::string_view name);
bool Exists(std::string_view name);
bool IsLoaded(std::string_view name);
// Every loaded form, in load order.
std::vector<Form*> Loaded();
Form* ActiveForm();
// Destroys the default instances unloaded so far. Their code may still be running in a handler that
// unloaded its own form, so only call this where no form code is on the stack: the on-screen host's event
// loop between user events, and tests between cases.
void DisposeUnloaded();
// For tests: unloads every loaded form (Unload events run; a Cancel is overridden), then disposes them.
void Reset();
}  // namespace Forms

}  // namespace vb
