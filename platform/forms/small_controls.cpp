#include "platform/forms/small_controls.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/text/error.h"

namespace vb {

namespace {
bool ParseInt(std::string_view s, int32_t& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysIn(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && LeapYear(y) ? 29 : days[m - 1];
}
std::string DateText(int y, int m, int d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", y, m, d);
  return buf;
}
bool ParseDate(std::string_view s, int& y, int& m, int& d) {
  if (s.size() != 10 || s[4] != '/' || s[7] != '/') return false;
  int32_t a = 0, b = 0, c = 0;
  if (!ParseInt(s.substr(0, 4), a) || !ParseInt(s.substr(5, 2), b) || !ParseInt(s.substr(8, 2), c)) return false;
  if (a < 1 || b < 1 || b > 12 || c < 1 || c > DaysIn(a, b)) return false;
  y = a;
  m = b;
  d = c;
  return true;
}
}  // namespace

// ---- SpinEdit --------------------------------------------------------------------------------------

SpinEdit::SpinEdit(Place where, std::string name, int16_t index) : TextBox(where, std::move(name), index) {
  Text.Store("0");
}

int32_t SpinEdit::Clamp(int32_t v) const {
  if (MinValue == 0 && MaxValue == 0) return v;
  return std::clamp<int32_t>(v, std::min(MinValue.get(), MaxValue.get()), std::max(MinValue.get(), MaxValue.get()));
}

int32_t SpinEdit::Value() const {
  int32_t v = 0;
  return ParseInt(Text.get(), v) ? Clamp(v) : last_;
}

void SpinEdit::SetValue(int32_t value) {
  last_ = Clamp(value);
  Text = std::to_string(last_);
}

void SpinEdit::UserSpin(int32_t steps) {
  RequireUserReachable("spin");
  SetFocus();
  if (Locked) return;
  SetValue(Value() + steps * Increment);
}

void SpinEdit::OnKey(int16_t KeyAscii) {
  const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
  if (!digit && KeyAscii != '-' && KeyAscii != 8) return;
  TextBox::OnKey(KeyAscii);
  int32_t v = 0;
  if (ParseInt(Text.get(), v)) last_ = Clamp(v);
}

// ---- UpDown ----------------------------------------------------------------------------------------

void UpDown::SetPosition(Component& owner, Prop<int32_t>& self, int32_t value) {
  auto& u = static_cast<UpDown&>(owner);
  const int32_t lo = std::min(u.Min.get(), u.Max.get()), hi = std::max(u.Min.get(), u.Max.get());
  value = std::clamp(value, lo, hi);
  if (EditControl* e = u.Associate.get()) e->Text = std::to_string(value);
  if (self.get() == value) return;
  self.Store(value);
  Raise(u.Change);
}

void UpDown::UserClickArrow(bool up) {
  RequireUserReachable("click");
  bool allow = true;
  Raise(Changing, allow, up);
  if (!allow) return;
  int32_t next = Position + (up ? Increment : -Increment);
  if (Wrap) {
    if (next > Max) next = Min;
    if (next < Min) next = Max;
  }
  Position = next;
}

// ---- DateTimePicker --------------------------------------------------------------------------------

DateTimePicker::DateTimePicker(Place where, std::string name, int16_t index) : Control(where, std::move(name), index) {
  BackColor.Store(vbWindowBackground);
}

void DateTimePicker::SetDate(Component& owner, Prop<std::string>& self, std::string value) {
  auto& p = static_cast<DateTimePicker&>(owner);
  int y = 0, m = 0, d = 0;
  if (!ParseDate(value, y, m, d)) throw RuntimeError(p.FullName() + ": \"" + value + "\" is no date (yyyy/mm/dd)");
  if (self.get() == value) return;
  self.Store(std::move(value));
  Raise(p.Change);
}

void DateTimePicker::UserPick(int year, int month, int day) {
  RequireUserReachable("pick a date in");
  SetFocus();
  Date = DateText(year, month, day);
}

int DateTimePicker::Year() const {
  int y = 0, m = 0, d = 0;
  ParseDate(Date.get(), y, m, d);
  return y;
}
int DateTimePicker::Month() const {
  int y = 0, m = 0, d = 0;
  ParseDate(Date.get(), y, m, d);
  return m;
}
int DateTimePicker::Day() const {
  int y = 0, m = 0, d = 0;
  ParseDate(Date.get(), y, m, d);
  return d;
}

// ---- ProgressBar -----------------------------------------------------------------------------------

void ProgressBar::SetPosition(Component& owner, Prop<int32_t>& self, int32_t value) {
  auto& b = static_cast<ProgressBar&>(owner);
  self.Store(std::clamp(value, std::min(b.Min.get(), b.Max.get()), std::max(b.Min.get(), b.Max.get())));
}

double ProgressBar::Fraction() const {
  if (Max == Min) return 0;
  return static_cast<double>(Position - Min) / static_cast<double>(Max - Min);
}

// ---- CheckListBox ----------------------------------------------------------------------------------

void CheckListBox::Sync() {
  // Items added or removed since: marks follow their items by position, new ones unchecked.
  checked_.resize(items_.size(), false);
}

bool CheckListBox::Checked(int16_t index) const {
  CheckIndex(index, "Checked");
  return static_cast<std::size_t>(index) < checked_.size() && checked_[static_cast<std::size_t>(index)];
}

void CheckListBox::SetChecked(int16_t index, bool checked) {
  CheckIndex(index, "Checked");
  Sync();
  if (checked_[static_cast<std::size_t>(index)] == checked) return;
  checked_[static_cast<std::size_t>(index)] = checked;
  NotifyChanged("Checked");
  Raise(ClickCheck);
}

void CheckListBox::UserToggleCheck(int16_t index) {
  RequireUserReachable("check an item of");
  SetFocus();
  SetChecked(index, !Checked(index));
}

int16_t CheckListBox::CheckedCount() const {
  int16_t n = 0;
  for (int16_t i = 0; i < ListCount(); ++i) n += Checked(i) ? 1 : 0;
  return n;
}

// ---- ButtonEdit ------------------------------------------------------------------------------------

void ButtonEdit::UserClickButton() {
  RequireUserReachable("click the button of");
  if (!ButtonVisible) throw RuntimeError(FullName() + ": its button is hidden: a user cannot click it");
  SetFocus();
  Raise(ButtonClick);
}

}  // namespace vb
