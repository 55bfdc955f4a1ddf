// The intrinsic controls of the headless forms. See forms.h for how a form is built from them.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/forms/property.h"
#include "platform/picture/picture.h"

namespace vb {

class Form;
class Control;
class PopupMenu;

// Fires an event at once, nested in the caller. The handler is copied first, so a handler that rewires
// its own event while it runs does not pull the ground from under itself.
template <class F, class... A>
void Raise(const F& handler, A&&... args) {
  if (handler) {
    F h = handler;
    h(std::forward<A>(args)...);
  }
}

// Where a control stands: directly on a form (`this` in a form class) or inside a container control
// (a Frame or PictureBox) of that form.
struct Place {
  Place(Form* form) : form(form) {}
  Place(Control& container);
  Form* form;
  Control* container = nullptr;
};

// System colours (high bit set), the defaults the forms are designed with.
constexpr Color vbButtonFace = static_cast<Color>(0x8000000Fu);
constexpr Color vbButtonText = static_cast<Color>(0x80000012u);
constexpr Color vbWindowBackground = static_cast<Color>(0x80000005u);
constexpr Color vbWindowText = static_cast<Color>(0x80000008u);

// Key codes for KeyDown / KeyUp and the Shift mask.
constexpr int16_t vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyEscape = 27, vbKeySpace = 32;
constexpr int16_t vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36;
constexpr int16_t vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40, vbKeyDelete = 46;
constexpr int16_t vbKeyF1 = 112;
constexpr int16_t vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4;
// Mouse buttons.
constexpr int16_t vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4;
// A text box's IMEMode: what the Japanese input method does while the box has the focus. NoOp leaves it
// as the user set it; Off closes it (the box takes plain Latin keys); Hiragana opens it in hiragana.
constexpr int16_t vbIMENoOp = 0, vbIMEOff = 2, vbIMEHiragana = 4;

// How a control sits in its container (VB: Align): fixed, or against an edge of the space the controls
// aligned before it left over (see Form::Realign); alClient fills what is left.
constexpr int16_t vbAlignNone = 0, vbAlignTop = 1, vbAlignBottom = 2, vbAlignLeft = 3, vbAlignRight = 4,
                  vbAlignClient = 5;

// Drag-and-drop: DragMode, and the State DragOver reports.
constexpr int16_t vbManual = 0, vbAutomatic = 1;
constexpr int16_t vbEnter = 0, vbLeave = 1, vbOver = 2;
// The action of Control::Drag.
constexpr int16_t vbBeginDrag = 1, vbEndDrag = 2;  // 0 cancels (VB names it vbCancel, as the message box answer)

class Control : public Component {
 public:
  // `index` is the element's index in a control array, -1 for a control on its own.
  Control(Place where, std::string name, int16_t index = -1);
  ~Control() override;

  virtual const char* TypeName() const = 0;
  // The form the control is on (VB: Parent).
  Form& Parent() const { return *form_; }
  // "Input_F.Size(3)": the control as messages name it.
  std::string FullName() const;

  const std::string Name;
  const int16_t Index;

  // The Frame or PictureBox the control stands in; nullptr: the form itself.
  Prop<Control*> Container{this, "Container", nullptr, &Control::SetContainer};
  Prop<double> Left{this, "Left"};
  Prop<double> Top{this, "Top"};
  Prop<double> Width{this, "Width"};
  Prop<double> Height{this, "Height"};
  Prop<bool> Visible{this, "Visible", true};    // the control's own flag; see EffectiveVisible()
  Prop<bool> Enabled{this, "Enabled", true};
  Prop<Color> BackColor{this, "BackColor", vbButtonFace};
  Prop<Color> ForeColor{this, "ForeColor", vbButtonText};
  Prop<std::string> FontName{this, "FontName"};
  Prop<double> FontSize{this, "FontSize", 9};
  Prop<bool> FontBold{this, "FontBold"};
  Prop<int16_t> TabIndex{this, "TabIndex"};
  Prop<bool> TabStop{this, "TabStop", true};
  Prop<std::string> Tag{this, "Tag"};
  Prop<std::string> ToolTipText{this, "ToolTipText"};

  // Events. A control array wires these to its own handlers, which take the element's Index.
  std::function<void()> Click, DblClick, Change, GotFocus, LostFocus;
  std::function<void(int16_t& KeyAscii)> KeyPress;
  std::function<void(int16_t& KeyCode, int16_t Shift)> KeyDown, KeyUp;
  std::function<void(int16_t Button, int16_t Shift, double X, double Y)> MouseDown, MouseMove, MouseUp;
  // The wheel turned over the control: Delta is +120 a notch away from the user, -120 towards; a handler
  // that uses it sets Handled.
  std::function<void(int16_t Shift, int32_t Delta, double X, double Y, bool& Handled)> MouseWheel;
  // Drag-and-drop: a control dragged over this one (State vbEnter, vbOver, vbLeave) may refuse it by
  // clearing Accept; a drop that was accepted fires DragDrop on the target and EndDrag on the source
  // (Target nullptr: dropped nowhere or refused).
  std::function<void(Control& Source, double X, double Y, int16_t State, bool& Accept)> DragOver;
  std::function<void(Control& Source, double X, double Y)> DragDrop;
  std::function<void(Control* Target, double X, double Y)> EndDrag;

  // Placement against the container's edges (vbAlignTop ...); the form lays them out in Realign.
  Prop<int16_t> Align{this, "Align", vbAlignNone, &Control::SetAlign};
  // The pointer over this control (vbDefault, vbArrow, vbHourglass ... as Screen.MousePointer).
  Prop<int16_t> MousePointer{this, "MousePointer"};
  // vbAutomatic: pressing the left button on the control starts dragging it.
  Prop<int16_t> DragMode{this, "DragMode"};
  // The menu a right click opens over the control (nullptr none).
  Prop<vb::PopupMenu*> PopupMenu{this, "PopupMenu", nullptr};

  void Move(double left, std::optional<double> top = std::nullopt, std::optional<double> width = std::nullopt,
            std::optional<double> height = std::nullopt);
  // Moves the keyboard focus here (LostFocus on the control that had it, then GotFocus). On a control,
  // container or form that is hidden or disabled, or on a control that cannot take the focus, it does
  // nothing and reports nothing.
  void SetFocus();
  bool HasFocus() const;
  // Visible through every container; with `include_form`, the form must be visible too.
  bool EffectiveVisible(bool include_form = true) const;
  bool EffectiveEnabled() const;  // enabled, every container and the form too
  virtual bool CanFocus() const { return false; }
  virtual bool IsContainer() const { return false; }

  // What a user does, for tests. A user cannot reach a control that is disabled or hidden inside its
  // form (the form itself may be hidden): that is a RuntimeError naming the control.
  // UserClick moves the focus here when the control can take it, then clicks as the control's kind does.
  void UserClick();
  void UserDblClick();
  // A key typed with this control focused: the form's KeyPress first when its KeyPreview is on, then the
  // control's; a key that is still non-zero is then taken by the control (a text box inserts it).
  // KeyAscii is the character's CP932 code as the Japanese run time passed it (vb::KeyAsciiOf: ASCII as
  // is, half-width katakana one byte, double-byte characters negative; 8 Backspace, 13 Enter).
  void PressKey(int16_t KeyAscii);
  // KeyDown then KeyUp with a key code (vbKeyReturn, vbKeyDown ...).
  void PressKeyDown(int16_t KeyCode, int16_t Shift = 0);
  // The two halves of a key stroke, as the keyboard gives them: the key going down (the form's KeyDown
  // first when its KeyPreview is on), and coming up again. A key that makes a character is typed between
  // the two (PressKey): KeyDown, KeyPress, Change, KeyUp.
  void UserKeyDown(int16_t KeyCode, int16_t Shift = 0);
  void UserKeyUp(int16_t KeyCode, int16_t Shift = 0);
  // Focuses the control, then presses each character's key; "\r" (or "\n") presses Enter.
  void Type(std::string_view text);
  // A mouse button pressed and released at (X, Y) with Shift / Ctrl / Alt held (vbShiftMask ...):
  // MouseDown, MouseUp, and for the left button Click; the right button opens the PopupMenu.
  void UserMouseClick(int16_t Button, int16_t Shift, double X, double Y);
  // A double click with the left button: the first click as UserMouseClick, then DblClick, and MouseUp as
  // the button comes up the second time (the second press raises no MouseDown and no Click).
  void UserMouseDblClick(int16_t Shift, double X, double Y);
  // The wheel turned by `Delta` over the control; returns whether a handler used it.
  bool UserMouseWheel(int32_t Delta, int16_t Shift = 0, double X = 0, double Y = 0);
  // Drags this control onto `target` and drops it at (X, Y) there: the target's DragOver (vbEnter) may
  // refuse; then DragDrop on the target and EndDrag here. Returns whether the drop was taken.
  bool UserDragDrop(Control& target, double X = 0, double Y = 0);
  // VB's Drag method: vbBeginDrag starts dragging this control by program (a control whose DragMode is
  // manual), the host's drag carrying it to where the user lets go. Cancel (0) and vbEndDrag are taken
  // and do nothing: the host's drag ends with the button.
  void Drag(int16_t Action = vbBeginDrag);

 protected:
  virtual void OnUserClick() { Raise(Click); }
  virtual void OnKey(int16_t /*KeyAscii*/) {}
  bool Live() const override;
  void RequireUserReachable(const char* action) const;
  static void SetAlign(Component& owner, Prop<int16_t>& self, int16_t value);

 private:
  static void SetContainer(Component& owner, Prop<Control*>& self, Control* value);
  Form* form_;
};

class Label : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "Label"; }
  Prop<std::string> Caption{this, "Caption"};
  Prop<int16_t> Alignment{this, "Alignment"};  // 0 left, 1 right, 2 centre
  Prop<bool> AutoSize{this, "AutoSize"};
  Prop<bool> WordWrap{this, "WordWrap"};
  Prop<int16_t> BorderStyle{this, "BorderStyle"};
  Prop<int16_t> BackStyle{this, "BackStyle", 1};  // 0 transparent, 1 opaque
};

class Frame : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "Frame"; }
  bool IsContainer() const override { return true; }
  Prop<std::string> Caption{this, "Caption"};
  Prop<int16_t> BorderStyle{this, "BorderStyle", 1};
};

class CommandButton : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "CommandButton"; }
  bool CanFocus() const override { return true; }
  Prop<std::string> Caption{this, "Caption"};
  // The picture a graphical button shows (VB: Style graphical, Picture = LoadPicture(path)): the path of an
  // image file, empty for none. Headless it is only the path; the on-screen button draws it above its
  // caption, scaled into the button, and a file it cannot read leaves the button without a picture.
  Prop<std::string> Picture{this, "Picture"};
  // Value = true presses the button from code: Click fires every time, and Value reads False again.
  Prop<bool> Value{this, "Value", false, &CommandButton::SetValue};
  Prop<bool> Default{this, "Default"};
  Prop<bool> Cancel{this, "Cancel"};
  // Non-zero: pressing the button also sets the form's ModalResult to this (mrOk, mrCancel ...).
  Prop<int16_t> ModalResult{this, "ModalResult"};

 protected:
  void OnUserClick() override { Value = true; }
  void OnKey(int16_t KeyAscii) override;  // Enter and Space press the focused button

 private:
  static void SetValue(Component& owner, Prop<bool>& self, bool value);
};

// Option buttons form a group per container (a frame, a picture box, or the form itself): setting one
// to True clears the others of its group, then fires its Click. Setting True when it is already True
// does nothing; setting False fires nothing.
class OptionButton : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "OptionButton"; }
  bool CanFocus() const override { return true; }
  Prop<std::string> Caption{this, "Caption"};
  Prop<bool> Value{this, "Value", false, &OptionButton::SetValue};
  Prop<int16_t> Alignment{this, "Alignment"};

 protected:
  void OnUserClick() override { Value = true; }

 private:
  static void SetValue(Component& owner, Prop<bool>& self, bool value);
};

constexpr int16_t vbUnchecked = 0, vbChecked = 1, vbGrayed = 2;

// A check box's Value is 0, 1 or 2; a change fires Click (from code too), the same value fires nothing.
class CheckBox : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "CheckBox"; }
  bool CanFocus() const override { return true; }
  Prop<std::string> Caption{this, "Caption"};
  Prop<int16_t> Value{this, "Value", vbUnchecked, &CheckBox::SetValue};
  Prop<int16_t> Alignment{this, "Alignment"};

 protected:
  void OnUserClick() override { Value = Value == vbChecked ? vbUnchecked : vbChecked; }
  void OnKey(int16_t KeyAscii) override;  // Space toggles

 private:
  static void SetValue(Component& owner, Prop<int16_t>& self, int16_t value);
};

// The text editing shared by text boxes and combo boxes. Text set from code fires Change when it
// differs and puts the caret at the start; SelStart, SelLength and SelText count characters.
class EditControl : public Control {
 public:
  EditControl(Place where, std::string name, int16_t index = -1);
  bool CanFocus() const override { return true; }

  Prop<std::string> Text{this, "Text", "", &EditControl::SetText};
  Prop<bool> Locked{this, "Locked"};       // the user cannot change the text; code can
  Prop<int32_t> MaxLength{this, "MaxLength"};  // characters a user can type, 0: no limit; code is not limited
  Prop<int32_t> SelStart{this, "SelStart", 0, &EditControl::SetSelStart};
  Prop<int32_t> SelLength{this, "SelLength", 0, &EditControl::SetSelLength};

  // SelText reads the selected text; assigning replaces the selection and fires Change.
  class SelTextRef {
   public:
    explicit SelTextRef(EditControl* owner) : owner_(owner) {}
    SelTextRef(const SelTextRef&) = delete;
    operator std::string() const;
    SelTextRef& operator=(std::string_view text);

   private:
    EditControl* owner_;
  };
  SelTextRef SelText{this};

 protected:
  // Assigns the text from code (a combo box also keeps its ListIndex in step).
  virtual void AssignText(std::string text);
  virtual bool TypingAllowed() const { return true; }
  virtual bool AcceptsReturn() const { return false; }
  void OnKey(int16_t KeyAscii) override;
  // Stores the text, puts the caret at `caret` with nothing selected, and fires Change when it changed.
  void ReplaceText(std::string text, int32_t caret);
  // Runs after every change of the text, before Change fires.
  virtual void AfterTextChange() {}

 private:
  static void SetText(Component& owner, Prop<std::string>& self, std::string value);
  static void SetSelStart(Component& owner, Prop<int32_t>& self, int32_t value);
  static void SetSelLength(Component& owner, Prop<int32_t>& self, int32_t value);
};

class TextBox : public EditControl {
 public:
  using EditControl::EditControl;
  const char* TypeName() const override { return "TextBox"; }
  Prop<bool> MultiLine{this, "MultiLine"};
  Prop<std::string> PasswordChar{this, "PasswordChar"};
  Prop<int16_t> Alignment{this, "Alignment"};
  Prop<int16_t> ScrollBars{this, "ScrollBars"};
  Prop<int16_t> IMEMode{this, "IMEMode", vbIMENoOp};
  Prop<int16_t> BorderStyle{this, "BorderStyle", 1};  // 0 none, 1 the sunken edit frame

 protected:
  bool AcceptsReturn() const override { return MultiLine; }
};

// The list of a combo box or list box. ListIndex set from code (or by the user) fires Click when it
// changes and shows the chosen item as the Text (without Change); -1 chooses nothing. A ListIndex outside
// -1 .. ListCount - 1 is a RuntimeError. List(i) outside the list reads "" as the run time did.
class ListControl : public EditControl {
 public:
  using EditControl::EditControl;

  Prop<int16_t> ListIndex{this, "ListIndex", -1, &ListControl::SetListIndex};
  Prop<bool> Sorted{this, "Sorted"};  // AddItem without an index keeps the list in text order
  // For rows of TAB-joined fields under a row of heading labels: the heading (counted left to right) under
  // which each field stands, where a row's fields do not simply follow its headings (list_columns.h).
  std::vector<int16_t> Field_Headings;

  // Adds an item at `index` (default: the end, or its sorted place); items from there on move down.
  void AddItem(std::string_view item, std::optional<int16_t> index = std::nullopt);
  void RemoveItem(int16_t index);
  void Clear();
  int16_t ListCount() const { return static_cast<int16_t>(items_.size()); }
  std::string List(int16_t index) const;
  void SetList(int16_t index, std::string_view item);
  int32_t ItemData(int16_t index) const;
  void SetItemData(int16_t index, int32_t value);
  int16_t NewIndex() const { return new_index_; }  // the index of the item added last
  const std::vector<std::string>& Items() const { return items_; }
  // The first index whose item is exactly `item`, -1 when none.
  int16_t FindItem(std::string_view item) const;

  // The user picks an item (by index or by its text, which must be in the list).
  void UserSelect(int16_t index);
  void UserSelect(std::string_view item);
  // The user clicks the item `index` with the mouse at (X, Y): the focus comes here, MouseDown, the left
  // button chooses the item as the button goes down (Click when the choice changes), then MouseUp.
  void UserMouseClickItem(int16_t index, int16_t Button = vbLeftButton, int16_t Shift = 0, double X = 0, double Y = 0);
  // A double click on the item: the click, DblClick, and MouseUp as the button comes up the second time.
  void UserMouseDblClickItem(int16_t index, int16_t Shift = 0, double X = 0, double Y = 0);

 protected:
  void CheckIndex(int16_t index, const char* what) const;
  virtual void ShowSelection();

  std::vector<std::string> items_;
  std::vector<int32_t> item_data_;
  std::vector<bool> selected_;  // a multi-select list box's marks
  int16_t new_index_ = -1;

 private:
  static void SetListIndex(Component& owner, Prop<int16_t>& self, int16_t value);
};

// Style 0 drop-down combo (editable), 1 simple combo, 2 drop-down list (the text is always an item).
// Setting Text fires Change, never Click; ListIndex follows to the first item equal to the text (-1 when
// none). On a drop-down list a text that is no item is a RuntimeError, as in the run time.
class ComboBox : public ListControl {
 public:
  using ListControl::ListControl;
  const char* TypeName() const override { return "ComboBox"; }
  Prop<int16_t> Style{this, "Style"};

 protected:
  void AssignText(std::string text) override;
  bool TypingAllowed() const override { return Style != 2; }
  void AfterTextChange() override;
};

// Text reads the chosen item; assigning a text chooses the first item equal to it (Click when the choice
// changes) and leaves the choice alone when no item matches. With MultiSelect, Selected(i) marks items.
class ListBox : public ListControl {
 public:
  using ListControl::ListControl;
  const char* TypeName() const override { return "ListBox"; }
  Prop<int16_t> MultiSelect{this, "MultiSelect"};  // 0 none, 1 simple, 2 extended

  bool Selected(int16_t index) const;
  // Marks or unmarks an item; Click fires when that changes anything. Without MultiSelect it chooses the
  // item (ListIndex) or, unmarking the chosen one, chooses none.
  void SetSelected(int16_t index, bool selected);
  int16_t SelCount() const;

 protected:
  void AssignText(std::string text) override;
  bool TypingAllowed() const override { return false; }
  void ShowSelection() override;
};

// The picture box is a control and a drawing surface (vb::Picture). Its Width and Height (twips) are the
// picture's size; ForeColor, BackColor and FontSize set on the control are the drawing state's too.
class PictureBox : public Control, public Picture {
 public:
  PictureBox(Place where, std::string name, int16_t index = -1);
  const char* TypeName() const override { return "PictureBox"; }
  bool IsContainer() const override { return true; }
  bool CanFocus() const override { return true; }
  using Control::BackColor;
  Prop<int16_t> BorderStyle{this, "BorderStyle", 1};
  // The file picture the box shows under its drawing (VB: Picture = LoadPicture(path)): the path of an
  // image file, empty for none. Headless it is only the path; the on-screen view decodes and shows it,
  // and a file it cannot read leaves the box without a picture.
  Prop<std::string> Picture{this, "Picture"};
  std::function<void()> Paint;
};

// The Line control: from (X1, Y1) to (X2, Y2) in the container's units.
class Line : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "Line"; }
  Prop<double> X1{this, "X1"}, Y1{this, "Y1"}, X2{this, "X2"}, Y2{this, "Y2"};
  Prop<Color> BorderColor{this, "BorderColor", vbWindowText};
  Prop<int16_t> BorderWidth{this, "BorderWidth", 1};
  Prop<int16_t> BorderStyle{this, "BorderStyle", 1};
};

// The Shape control. Its kind (VB: Shape) is `Kind`: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded
// rectangle, 5 rounded square.
class Shape : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "Shape"; }
  Prop<int16_t> Kind{this, "Shape"};
  Prop<Color> BorderColor{this, "BorderColor", vbWindowText};
  Prop<Color> FillColor{this, "FillColor", vbBlack};
  Prop<int16_t> FillStyle{this, "FillStyle", 1};
  Prop<int16_t> BorderWidth{this, "BorderWidth", 1};
  Prop<int16_t> BorderStyle{this, "BorderStyle", 1};
  Prop<int16_t> BackStyle{this, "BackStyle"};
};

// Scroll bars: Value within Min..Max (either order); a change fires Change, a value outside is a
// RuntimeError. HScrollBar and VScrollBar differ only in how they are shown.
class ScrollBar : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "ScrollBar"; }
  bool CanFocus() const override { return true; }
  Prop<int16_t> Min{this, "Min", 0};
  Prop<int16_t> Max{this, "Max", 32767};
  Prop<int16_t> Value{this, "Value", 0, &ScrollBar::SetValue};
  Prop<int16_t> SmallChange{this, "SmallChange", 1};
  Prop<int16_t> LargeChange{this, "LargeChange", 1};
  std::function<void()> Scroll;

  // The user moves the bar to `value` (an arrow, the track or the keys): the focus comes here, then the
  // value changes (Change).
  void UserScroll(int16_t value);

 private:
  static void SetValue(Component& owner, Prop<int16_t>& self, int16_t value);
};
class HScrollBar : public ScrollBar {
 public:
  using ScrollBar::ScrollBar;
  const char* TypeName() const override { return "HScrollBar"; }
};
class VScrollBar : public ScrollBar {
 public:
  using ScrollBar::ScrollBar;
  const char* TypeName() const override { return "VScrollBar"; }
};

// The Timer control. Its event (VB: Timer) is `Tick`; the on-screen host calls Elapse() every Interval
// milliseconds, and a test calls it to run the event once.
class Timer : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "Timer"; }
  Prop<int32_t> Interval{this, "Interval"};
  std::function<void()> Tick;
  // Runs Tick when the timer is enabled with a non-zero interval.
  void Elapse();
};

// Image: shows a picture file (VB: Picture = LoadPicture(path)).
class Image : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "Image"; }
  Prop<std::string> Picture{this, "Picture"};
  Prop<bool> Stretch{this, "Stretch"};
};

// Drive and folder lists, minimal: Drive / Path set from code fires Change when it differs. The folder
// list lists the sub-folders of Path (sorted) in List / ListCount.
class DriveListBox : public ListControl {
 public:
  using ListControl::ListControl;
  const char* TypeName() const override { return "DriveListBox"; }
  Prop<std::string> Drive{this, "Drive", "/", &DriveListBox::SetDrive};

 protected:
  bool TypingAllowed() const override { return false; }

 private:
  static void SetDrive(Component& owner, Prop<std::string>& self, std::string value);
};

class DirListBox : public ListControl {
 public:
  using ListControl::ListControl;
  const char* TypeName() const override { return "DirListBox"; }
  Prop<std::string> Path{this, "Path", "", &DirListBox::SetPath};

 protected:
  bool TypingAllowed() const override { return false; }

 private:
  static void SetPath(Component& owner, Prop<std::string>& self, std::string value);
};

}  // namespace vb
