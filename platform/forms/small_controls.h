// Small input controls: spin edits and up-downs, date pickers, progress bars, check list boxes and edits
// with a button.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/controls.h"

namespace vb {

// A whole-number box with up and down arrows. Value is kept within MinValue..MaxValue (both 0: no limit);
// the text shows it. A change fires Change; typing goes through the text and is read back by Value.
class SpinEdit : public TextBox {
 public:
  SpinEdit(Place where, std::string name, int16_t index = -1);
  const char* TypeName() const override { return "SpinEdit"; }
  Prop<int32_t> MinValue{this, "MinValue"};
  Prop<int32_t> MaxValue{this, "MaxValue"};
  Prop<int32_t> Increment{this, "Increment", 1};
  // The number in the box (text that is no number reads as the last good value).
  int32_t Value() const;
  void SetValue(int32_t value);
  // The user clicks the up (+1 increment) or down arrow.
  void UserSpin(int32_t steps);

 protected:
  void OnKey(int16_t KeyAscii) override;  // digits, a leading minus and Backspace only

 private:
  int32_t Clamp(int32_t v) const;
  int32_t last_ = 0;
};

// Up and down arrows beside another control (Associate), whose text shows Position.
class UpDown : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "UpDown"; }
  Prop<int32_t> Min{this, "Min", 0};
  Prop<int32_t> Max{this, "Max", 100};
  Prop<int32_t> Increment{this, "Increment", 1};
  Prop<bool> Wrap{this, "Wrap"};
  Prop<int32_t> Position{this, "Position", 0, &UpDown::SetPosition};
  Prop<EditControl*> Associate{this, "Associate", nullptr};
  // The user clicks an arrow: `up` true adds Increment. AllowChange = false keeps the position.
  std::function<void(bool& AllowChange, bool Up)> Changing;
  void UserClickArrow(bool up);

 private:
  static void SetPosition(Component& owner, Prop<int32_t>& self, int32_t value);
};

// A date (yyyy/mm/dd) with a calendar drop-down. Date is "yyyy/mm/dd"; a text that is no real date is a
// RuntimeError. A change fires Change.
class DateTimePicker : public Control {
 public:
  DateTimePicker(Place where, std::string name, int16_t index = -1);
  const char* TypeName() const override { return "DateTimePicker"; }
  bool CanFocus() const override { return true; }
  Prop<std::string> Date{this, "Date", "2000/01/01", &DateTimePicker::SetDate};
  Prop<bool> Checked{this, "Checked", true};
  Prop<bool> ShowCheckbox{this, "ShowCheckbox"};
  void UserPick(int year, int month, int day);
  int Year() const;
  int Month() const;
  int Day() const;

 private:
  static void SetDate(Component& owner, Prop<std::string>& self, std::string value);
};

// A progress bar: Position within Min..Max (clamped, as VB's bar is).
class ProgressBar : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "ProgressBar"; }
  Prop<int32_t> Min{this, "Min", 0};
  Prop<int32_t> Max{this, "Max", 100};
  Prop<int32_t> Position{this, "Position", 0, &ProgressBar::SetPosition};
  Prop<int32_t> Step{this, "Step", 10};
  void StepIt() { Position = Position + Step; }
  // The share done, 0 - 1.
  double Fraction() const;

 private:
  static void SetPosition(Component& owner, Prop<int32_t>& self, int32_t value);
};

// A list box whose items carry check boxes. Checking from code or by the user fires ClickCheck (not
// Click).
class CheckListBox : public ListBox {
 public:
  using ListBox::ListBox;
  const char* TypeName() const override { return "CheckListBox"; }
  bool Checked(int16_t index) const;
  void SetChecked(int16_t index, bool checked);
  std::function<void()> ClickCheck;
  void UserToggleCheck(int16_t index);
  int16_t CheckedCount() const;

 private:
  void Sync();
  std::vector<bool> checked_;
};

// A text box with a button at its right end (Delphi: TButtonedEdit); the button fires ButtonClick.
class ButtonEdit : public TextBox {
 public:
  using TextBox::TextBox;
  const char* TypeName() const override { return "ButtonEdit"; }
  Prop<std::string> ButtonCaption{this, "ButtonCaption", "..."};
  Prop<bool> ButtonVisible{this, "ButtonVisible", true};
  std::function<void()> ButtonClick;
  void UserClickButton();
};

}  // namespace vb
