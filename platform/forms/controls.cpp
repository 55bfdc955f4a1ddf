/*
 * Carries the behaviour of the form's controls: the User and Press methods play a user's input,
 * and property setters react to values assigned by that input or by the program. Input first
 * passes RequireUserReachable, then moves the focus where that applies, raises the handlers and
 * ends in a control's own OnUserClick or OnKey. Setters check a value, store it and then raise
 * Click or Change, so handlers see the new state. Store writes a property without running its
 * setter, and the code relies on this to keep linked properties such as ListIndex, Text and the
 * selection in step without extra events. Text positions are counted in characters, not bytes.
 */
#include "platform/forms/controls.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <filesystem>

#include "platform/forms/actions.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/text/utf8.h"
#include "platform/text/vb_number.h"

namespace vb {

namespace {

// Next moves i past one whole character, so n counts characters however many bytes each takes.
int32_t CharCount(std::string_view s) {
  int32_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) utf8::Next(s, i);
  return n;
}

// The text's characters [from, from + count) as bytes offsets.
std::string CharSlice(std::string_view s, int32_t from, int32_t count) {
  // Callers may pass a count larger than what is left, so the end relies on OffsetOf stopping at
  // the end of the text.
  const std::size_t a = utf8::OffsetOf(s, static_cast<std::size_t>(from));
  const std::size_t b = a + utf8::OffsetOf(s.substr(a), static_cast<std::size_t>(count));
  return std::string(s.substr(a, b - a));
}

RuntimeError InvalidValue(const Control& c, const std::string& what) {
  return RuntimeError(c.FullName() + ": invalid property value (" + what + ")");
}

}  // namespace

// ---- Control --------------------------------------------------------------------------------------

Place::Place(Control& container) : form(&container.Parent()), container(&container) {
  // Place is built before the control's constructor runs, so a wrong container is refused before
  // anything is registered with the form.
  if (!container.IsContainer()) throw RuntimeError(container.FullName() + " cannot hold controls");
}

Control::Control(Place where, std::string name, int16_t index)
    : Name(std::move(name)), Index(index), form_(where.form) {
  // Stored directly, since Place has already checked the container. It must be set before Register
  // makes the control known to the form.
  Container.Store(where.container);
  form_->Register(*this);
}

// The form has to outlive its controls, because each one still calls into it here.
Control::~Control() { form_->Unregister(*this); }

// A non-zero quiet_ makes the controls of a loaded form count as not live for the time being.
bool Control::Live() const { return form_->IsLoaded() && form_->quiet_ == 0; }

// An Index below 0 means no array element: Size with index 27 on Input_F gives "Input_F.Size(27)",
// and with -1 "Input_F.Size".
std::string Control::FullName() const {
  std::string s = form_->Name + "." + Name;
  if (Index >= 0) s += "(" + std::to_string(Index) + ")";
  return s;
}

// Null puts the control directly on the form. All checks come before Store, so a refused move
// leaves the old container in place.
void Control::SetContainer(Component& owner, Prop<Control*>& self, Control* value) {
  auto& c = static_cast<Control&>(owner);
  if (value) {
    if (!value->IsContainer()) throw RuntimeError(value->FullName() + " cannot hold controls");
    if (&value->Parent() != &c.Parent()) {
      throw RuntimeError(c.FullName() + " cannot move into " + value->FullName() + " of another form");
    }
    // Starts at the new container itself and climbs. A cycle would keep the loops of
    // EffectiveVisible and EffectiveEnabled from ending.
    for (const Control* p = value; p; p = p->Container) {
      if (p == &c) throw RuntimeError(c.FullName() + " cannot be put inside itself");
    }
  }
  self.Store(value);
}

// The first alignment binds new setters to Width, Height and Visible. They stay bound after Align
// returns to vbAlignNone, which is why each tests Align again before it lays out the form.
void Control::SetAlign(Component& owner, Prop<int16_t>& self, int16_t value) {
  auto& c = static_cast<Control&>(owner);
  if (value < vbAlignNone || value > vbAlignClient) throw InvalidValue(c, "Align " + std::to_string(value));
  self.Store(value);
  if (value != vbAlignNone) {
    // An aligned control's size and visibility move its neighbours.
    auto relayout = [](Component& o, Prop<double>& p, double v) {
      p.Store(v);
      if (static_cast<Control&>(o).Align != vbAlignNone) static_cast<Control&>(o).Parent().Realign();
    };
    c.Width.Bind(relayout);
    c.Height.Bind(relayout);
    c.Visible.Bind([](Component& o, Prop<bool>& p, bool v) {
      p.Store(v);
      if (static_cast<Control&>(o).Align != vbAlignNone) static_cast<Control&>(o).Parent().Realign();
    });
  }
  // Also runs when the alignment is dropped, so the other aligned controls can take up the freed
  // room.
  c.form_->Realign();
}

// Reachability is checked once, at the start; a handler that hides the control midway does not
// stop the later steps. The click itself, or the popup menu for the right button, follows MouseUp.
void Control::UserMouseClick(int16_t Button, int16_t Shift, double X, double Y) {
  RequireUserReachable("click");
  if (CanFocus()) SetFocus();
  Raise(MouseDown, Button, Shift, X, Y);
  Raise(MouseUp, Button, Shift, X, Y);
  if (Button == vbLeftButton) OnUserClick();
  if (Button == vbRightButton && PopupMenu.get() != nullptr) PopupAt(*PopupMenu.get(), *this, X, Y);
}

// The second press shows up as DblClick and a closing MouseUp, without a second MouseDown.
void Control::UserMouseDblClick(int16_t Shift, double X, double Y) {
  UserMouseClick(vbLeftButton, Shift, X, Y);
  Raise(DblClick);
  Raise(MouseUp, vbLeftButton, Shift, X, Y);
}

// The control's handler gets the first chance. The form's handler is asked when that one leaves
// handled false.
bool Control::UserMouseWheel(int32_t Delta, int16_t Shift, double X, double Y) {
  RequireUserReachable("turn the wheel over");
  bool handled = false;
  Raise(MouseWheel, Shift, Delta, X, Y, handled);
  if (!handled) Raise(form_->MouseWheel, Shift, Delta, X, Y, handled);
  return handled;
}

void Control::Drag(int16_t Action) {
  if (Action != vbBeginDrag) return;
  if (FormsHost* host = CurrentFormsHost()) host->BeginDrag(*this);
}

// The target's DragOver may change the initial answer. EndDrag is raised on the source either way,
// with a null target when the drop was refused.
bool Control::UserDragDrop(Control& target, double X, double Y) {
  RequireUserReachable("drag");
  target.RequireUserReachable("drop onto");
  bool accept = static_cast<bool>(target.DragDrop);  // a control without a drop handler takes nothing
  Raise(target.DragOver, *this, X, Y, vbEnter, accept);
  if (accept) Raise(target.DragDrop, *this, X, Y);
  Raise(EndDrag, accept ? &target : nullptr, X, Y);
  return accept;
}

// Goes through the property setters, so an aligned control lays out the form again for a given
// width and once more for a given height. Omitted values stay as they are.
void Control::Move(double left, std::optional<double> top, std::optional<double> width,
                   std::optional<double> height) {
  Left = left;
  if (top) Top = *top;
  if (width) Width = *width;
  if (height) Height = *height;
}

// With include_form false the form's own Visible is left out, so simulated input and shortcuts
// also work on a form that is not shown.
bool Control::EffectiveVisible(bool include_form) const {
  for (const Control* c = this; c; c = c->Container) {
    if (!c->Visible) return false;
  }
  return !include_form || form_->Visible;
}

// Unlike EffectiveVisible, this always takes the form into account: a disabled form disables
// everything on it.
bool Control::EffectiveEnabled() const {
  for (const Control* c = this; c; c = c->Container) {
    if (!c->Enabled) return false;
  }
  return form_->Enabled;
}

void Control::SetFocus() {
  // VB raises an error here; the program's handlers never let a focus move fail them, so a
  // move to a control that cannot take the focus is quietly dropped.
  if (!CanFocus() || !form_->IsLoaded() || !EffectiveVisible() || !EffectiveEnabled()) return;
  form_->MoveFocus(this);
}

bool Control::HasFocus() const { return form_->ActiveControl() == this; }

// The action is a phrase for the message, as in "is hidden: a user cannot click it". A control
// both hidden and disabled is reported as hidden.
void Control::RequireUserReachable(const char* action) const {
  if (!EffectiveVisible(false)) throw RuntimeError(FullName() + " is hidden: a user cannot " + action + " it");
  if (!EffectiveEnabled()) throw RuntimeError(FullName() + " is disabled: a user cannot " + action + " it");
}

// Plays a click without MouseDown and MouseUp; UserMouseClick raises those as well.
void Control::UserClick() {
  RequireUserReachable("click");
  if (CanFocus()) SetFocus();
  OnUserClick();
}

void Control::UserDblClick() {
  UserClick();
  Raise(DblClick);
}

// Each handler may rewrite KeyAscii, and the next step gets the result. If the form turns 97 into
// 65, the control sees "A"; a 0 from either handler swallows the key before OnKey.
void Control::PressKey(int16_t KeyAscii) {
  RequireUserReachable("type into");
  if (form_->KeyPreview) {
    Raise(form_->KeyPress, KeyAscii);
    if (KeyAscii == 0) return;
  }
  Raise(KeyPress, KeyAscii);
  if (KeyAscii != 0) OnKey(KeyAscii);
}

// KeyCode is passed by value, so a KeyDown handler that sets it to 0 does not hold back KeyUp.
void Control::PressKeyDown(int16_t KeyCode, int16_t Shift) {
  UserKeyDown(KeyCode, Shift);
  UserKeyUp(KeyCode, Shift);
}

void Control::UserKeyDown(int16_t KeyCode, int16_t Shift) {
  RequireUserReachable("type into");
  if (form_->KeyPreview) Raise(form_->KeyDown, KeyCode, Shift);
  if (KeyCode != 0) Raise(KeyDown, KeyCode, Shift);
}

void Control::UserKeyUp(int16_t KeyCode, int16_t Shift) {
  RequireUserReachable("type into");
  if (form_->KeyPreview) Raise(form_->KeyUp, KeyCode, Shift);
  if (KeyCode != 0) Raise(KeyUp, KeyCode, Shift);
}

// Sends the text key by key, so handlers can filter each character. When a character cannot be
// typed, those before it have already been entered.
void Control::Type(std::string_view text) {
  RequireUserReachable("type into");
  SetFocus();
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = utf8::Next(text, i);
    // Next has already moved i past the line feed, so text[i - 2] is the byte before it. A line
    // feed on its own still counts as Enter.
    if (cp == U'\n' && i >= 2 && text[i - 2] == '\r') continue;  // CR LF is one Enter
    const int16_t key = cp == U'\n' ? int16_t{13} : KeyAsciiOf(cp);
    if (key == 0) throw RuntimeError(FullName() + ": a character outside the Japanese code page cannot be typed");
    PressKey(key);
  }
}

// ---- Buttons --------------------------------------------------------------------------------------

void CommandButton::SetValue(Component& owner, Prop<bool>&, bool value) {
  // True acts as a click and is not stored, so assigning it again clicks again.
  if (!value) return;
  auto& b = static_cast<CommandButton&>(owner);
  Raise(b.Click);
  // Read after Click, so a handler can still change the button's ModalResult before it reaches the
  // form.
  if (b.ModalResult != mrNone) b.Parent().ModalResult = b.ModalResult;
}

void CommandButton::OnKey(int16_t KeyAscii) {
  if (KeyAscii == 13 || KeyAscii == 32) Value = true;
}

// A group is the option buttons sharing one Container. The others are cleared with Store and raise
// no Click, and this happens before the new choice announces itself, so its handler finds one
// button set.
void OptionButton::SetValue(Component& owner, Prop<bool>& self, bool value) {
  if (value == self.get()) return;
  auto& me = static_cast<OptionButton&>(owner);
  if (value) {
    for (Control* c : me.Parent().Controls()) {
      auto* other = dynamic_cast<OptionButton*>(c);
      if (other && other != &me && other->Container.get() == me.Container.get()) other->Value.Store(false);
    }
  }
  self.Store(value);
  if (value) Raise(me.Click);
}

// Click fires for a change made by code as well as by the user, but not when the value stays the
// same.
void CheckBox::SetValue(Component& owner, Prop<int16_t>& self, int16_t value) {
  auto& me = static_cast<CheckBox&>(owner);
  if (value < 0 || value > 2) throw InvalidValue(me, "Value " + std::to_string(value));
  if (value == self.get()) return;
  self.Store(value);
  Raise(me.Click);
}

void CheckBox::OnKey(int16_t KeyAscii) {
  if (KeyAscii == 32) OnUserClick();
}

// ---- Text editing ---------------------------------------------------------------------------------

EditControl::EditControl(Place where, std::string name, int16_t index) : Control(where, std::move(name), index) {
  BackColor.Store(vbWindowBackground);
  ForeColor.Store(vbWindowText);
}

// The setter is static, so it hands over to AssignText, which ComboBox and ListBox define in their
// own way.
void EditControl::SetText(Component& owner, Prop<std::string>&, std::string value) {
  static_cast<EditControl&>(owner).AssignText(std::move(value));
}

// Assigning the same text keeps the caret and raises nothing. Otherwise AfterTextChange runs
// before Change, so a combo's ListIndex already fits the text when the handler reads it. MaxLength
// is not applied here.
void EditControl::AssignText(std::string text) {
  if (text == Text.get()) return;
  Text.Store(std::move(text));
  SelStart.Store(0);
  SelLength.Store(0);
  AfterTextChange();
  Raise(Change);
}

// A start past the end is cut to the text's length: 10 in "abc" becomes 3. Moving the start drops
// the selection.
void EditControl::SetSelStart(Component& owner, Prop<int32_t>& self, int32_t value) {
  auto& me = static_cast<EditControl&>(owner);
  if (value < 0) throw InvalidValue(me, "SelStart " + std::to_string(value));
  self.Store(std::min(value, CharCount(me.Text.get())));
  me.SelLength.Store(0);
}

// Cut to what follows SelStart: with five characters and SelStart 3, a length of 10 becomes 2.
void EditControl::SetSelLength(Component& owner, Prop<int32_t>& self, int32_t value) {
  auto& me = static_cast<EditControl&>(owner);
  if (value < 0) throw InvalidValue(me, "SelLength " + std::to_string(value));
  self.Store(std::min(value, CharCount(me.Text.get()) - me.SelStart));
}

EditControl::SelTextRef::operator std::string() const {
  return CharSlice(owner_->Text.get(), owner_->SelStart, owner_->SelLength);
}

// Replaces the selection and leaves the caret behind the new text: "abcdef" with start 2 and
// length 3, given "X", becomes "abXf" with the caret at 3.
EditControl::SelTextRef& EditControl::SelTextRef::operator=(std::string_view text) {
  const std::string& t = owner_->Text.get();
  const int32_t start = owner_->SelStart, length = owner_->SelLength;
  std::string next = CharSlice(t, 0, start) + std::string(text) + CharSlice(t, start + length, CharCount(t));
  owner_->ReplaceText(std::move(next), start + CharCount(text));
  return *this;
}

void EditControl::ReplaceText(std::string text, int32_t caret) {
  // Compared before the text is moved away. The caret is set even when the text stays equal, as
  // when a selected letter is typed over with itself.
  const bool changed = text != Text.get();
  Text.Store(std::move(text));
  SelStart.Store(caret);
  SelLength.Store(0);
  if (changed) {
    AfterTextChange();
    Raise(Change);
  }
}

// Works on the text as cut around the selection: in "abcd" with start 2 and one character
// selected, typing "X" gives "abXd" and caret 3.
void EditControl::OnKey(int16_t KeyAscii) {
  if (!TypingAllowed() || Locked) return;
  const std::string& t = Text.get();
  const int32_t length = CharCount(t);
  const int32_t start = std::min<int32_t>(SelStart, length);
  const int32_t selected = std::min<int32_t>(SelLength, length - start);
  const std::string before = CharSlice(t, 0, start);
  const std::string after = CharSlice(t, start + selected, length);
  if (KeyAscii == 8) {  // Backspace: the selection, or the character before the caret
    if (selected > 0) {
      ReplaceText(before + after, start);
    } else if (start > 0) {
      ReplaceText(CharSlice(t, 0, start - 1) + after, start - 1);
    }
    return;
  }
  std::string insert;
  if (KeyAscii == 13) {
    if (!AcceptsReturn()) return;  // a single-line box takes no Enter
    // The line break is two characters, so the caret moves by 2; the MaxLength test below does not
    // apply to it.
    insert = "\r\n";
  } else if (KeyAscii > 0 && KeyAscii < 32) {
    return;  // other control keys insert nothing
  } else {
    // Selected characters are about to go, so they do not count: a full box still accepts a key
    // that replaces a selection.
    if (MaxLength > 0 && length - selected >= MaxLength) return;
    insert = CharOfKeyAscii(KeyAscii);
    if (insert.empty()) return;  // no character of the code page
  }
  ReplaceText(before + insert + after, start + CharCount(insert));
}

// ---- Lists ----------------------------------------------------------------------------------------

void ListControl::SetListIndex(Component& owner, Prop<int16_t>& self, int16_t value) {
  // -1 means no choice. ShowSelection comes before Click, so the handler reads the matching Text;
  // choosing the current index again raises nothing.
  auto& me = static_cast<ListControl&>(owner);
  if (value < -1 || value >= me.ListCount()) {
    throw InvalidValue(me, "ListIndex " + std::to_string(value) + " of " + std::to_string(me.ListCount()) + " items");
  }
  if (value == self.get()) return;
  self.Store(value);
  me.ShowSelection();
  Raise(me.Click);
}

// Text is written with Store, so Change is not raised and AfterTextChange does not look the item
// up again, which among duplicates would move ListIndex to the first one.
void ListControl::ShowSelection() {
  Text.Store(ListIndex >= 0 ? items_[ListIndex] : std::string());
  SelStart.Store(0);
  SelLength.Store(0);
}

void ListControl::CheckIndex(int16_t index, const char* what) const {
  if (index < 0 || index >= ListCount()) {
    throw RuntimeError(FullName() + ": " + what + " index " + std::to_string(index) + " is outside the list of " +
                       std::to_string(ListCount()) + " items");
  }
}

// The index may equal ListCount, which appends; this is why CheckIndex is not used. A given index
// takes precedence over Sorted.
void ListControl::AddItem(std::string_view item, std::optional<int16_t> index) {
  if (index && (*index < 0 || *index > ListCount())) {
    throw RuntimeError(FullName() + ": AddItem index " + std::to_string(*index) + " is outside the list of " +
                       std::to_string(ListCount()) + " items");
  }
  // Keeps the positions and the count within int16_t.
  if (ListCount() == INT16_MAX) throw RuntimeError(FullName() + ": the list is full");
  std::size_t pos = items_.size();
  if (index) {
    pos = static_cast<std::size_t>(*index);
  } else if (Sorted) {
    // Relies on the items already being in order. A new item goes behind its equals: "b" added to
    // "a", "b", "c" lands at 2.
    pos = static_cast<std::size_t>(std::upper_bound(items_.begin(), items_.end(), item) - items_.begin());
  }
  if (pos == items_.size()) {
    // The lists the forms fill item by item grow at the end, where nothing moves.
    items_.emplace_back(item);
    item_data_.push_back(0);
    selected_.push_back(false);
  } else {
    // The three vectors run in parallel, so every insertion or removal must touch all of them at
    // the same position.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(pos), std::string(item));
    item_data_.insert(item_data_.begin() + static_cast<std::ptrdiff_t>(pos), 0);
    selected_.insert(selected_.begin() + static_cast<std::ptrdiff_t>(pos), false);
  }
  new_index_ = static_cast<int16_t>(pos);
  if (ListIndex >= new_index_) ListIndex.Store(static_cast<int16_t>(ListIndex + 1));  // the choice moves with its item
  NotifyChanged("List");
}

// The choice follows its item without a Click: removing item 1 turns ListIndex 4 into 3, and
// removing the chosen item leaves -1.
void ListControl::RemoveItem(int16_t index) {
  CheckIndex(index, "RemoveItem");
  items_.erase(items_.begin() + index);
  item_data_.erase(item_data_.begin() + index);
  selected_.erase(selected_.begin() + index);
  if (ListIndex == index) {
    ListIndex.Store(-1);
    if (!TypingAllowed()) ShowSelection();  // a combo's edit text stays; a list shows no choice
  } else if (ListIndex > index) {
    ListIndex.Store(static_cast<int16_t>(ListIndex - 1));
  }
  NotifyChanged("List");
}

// Everything is reset with Store, so neither Click nor Change is raised.
void ListControl::Clear() {
  items_.clear();
  item_data_.clear();
  selected_.clear();
  new_index_ = -1;
  ListIndex.Store(-1);
  Text.Store("");
  SelStart.Store(0);
  SelLength.Store(0);
  NotifyChanged("List");
}

// An index outside the list gives "", whereas ItemData raises an error.
std::string ListControl::List(int16_t index) const {
  return index >= 0 && index < ListCount() ? items_[index] : std::string();
}

void ListControl::SetList(int16_t index, std::string_view item) {
  CheckIndex(index, "List");
  items_[index] = std::string(item);
  NotifyChanged("List");
}

int32_t ListControl::ItemData(int16_t index) const {
  CheckIndex(index, "ItemData");
  return item_data_[index];
}

void ListControl::SetItemData(int16_t index, int32_t value) {
  CheckIndex(index, "ItemData");
  item_data_[index] = value;
}

// Compares exactly, including case, and returns the first of several equal items.
int16_t ListControl::FindItem(std::string_view item) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] == item) return static_cast<int16_t>(i);
  }
  return -1;
}

void ListControl::UserSelect(int16_t index) {
  RequireUserReachable("choose in");
  SetFocus();
  // The setter checks the range and raises Click; picking the item already chosen stays silent.
  ListIndex = index;
}

void ListControl::UserMouseClickItem(int16_t index, int16_t Button, int16_t Shift, double X, double Y) {
  RequireUserReachable("click");
  CheckIndex(index, "UserMouseClickItem");
  SetFocus();
  Raise(MouseDown, Button, Shift, X, Y);
  // The choice is made between the two mouse events, so Click arrives before MouseUp here, unlike
  // in Control::UserMouseClick. Other buttons leave the choice alone.
  if (Button == vbLeftButton) ListIndex = index;
  Raise(MouseUp, Button, Shift, X, Y);
}

void ListControl::UserMouseDblClickItem(int16_t index, int16_t Shift, double X, double Y) {
  UserMouseClickItem(index, vbLeftButton, Shift, X, Y);
  Raise(DblClick);
  Raise(MouseUp, vbLeftButton, Shift, X, Y);
}

void ListControl::UserSelect(std::string_view item) {
  const int16_t i = FindItem(item);
  if (i < 0) throw RuntimeError(FullName() + " has no item \"" + std::string(item) + "\"");
  UserSelect(i);
}

// With Style 2 the text has to be an item of the list or empty. An accepted text raises Change but
// no Click.
void ComboBox::AssignText(std::string text) {
  if (Style == 2 && !text.empty() && FindItem(text) < 0) {
    throw RuntimeError(FullName() + ": 'Text' property is read-only (\"" + text + "\" is not in the list)");
  }
  EditControl::AssignText(std::move(text));
}

// Runs after typing as well as assignment; text that matches no item gives -1. Store keeps this
// from raising Click or rewriting the text.
void ComboBox::AfterTextChange() { ListIndex.Store(FindItem(Text.get())); }

// A list box treats text as a choice: a matching item is selected through ListIndex, with its
// Click, and unknown text is ignored.
void ListBox::AssignText(std::string text) {
  const int16_t i = FindItem(text);
  if (i >= 0) ListIndex = i;
}

void ListBox::ShowSelection() {
  ListControl::ShowSelection();
  // With single selection the flags mirror ListIndex; with MultiSelect they stand on their own and
  // are left alone.
  if (MultiSelect == 0) {
    std::fill(selected_.begin(), selected_.end(), false);
    if (ListIndex >= 0) selected_[ListIndex] = true;
  }
}

bool ListBox::Selected(int16_t index) const {
  CheckIndex(index, "Selected");
  return MultiSelect != 0 ? selected_[index] : index == ListIndex;
}

void ListBox::SetSelected(int16_t index, bool selected) {
  CheckIndex(index, "Selected");
  // With single selection, deselecting a row other than the current one does nothing.
  if (MultiSelect == 0) {
    if (selected) {
      ListIndex = index;
    } else if (ListIndex == index) {
      ListIndex = -1;
    }
    return;
  }
  if (selected_[index] == selected) return;
  selected_[index] = selected;
  NotifyChanged("Selected");
  // ListIndex moves to the row even when it was deselected. Store avoids the setter's own Click,
  // so one change raises one Click.
  ListIndex.Store(index);
  ListControl::ShowSelection();
  Raise(Click);
}

int16_t ListBox::SelCount() const {
  if (MultiSelect == 0) return ListIndex >= 0 ? 1 : 0;
  return static_cast<int16_t>(std::count(selected_.begin(), selected_.end(), true));
}

void DriveListBox::SetDrive(Component& owner, Prop<std::string>& self, std::string value) {
  if (value == self.get()) return;
  self.Store(std::move(value));
  Raise(static_cast<DriveListBox&>(owner).Change);
}

void DirListBox::SetPath(Component& owner, Prop<std::string>& self, std::string value) {
  if (value == self.get()) return;
  auto& me = static_cast<DirListBox&>(owner);
  self.Store(std::move(value));
  std::vector<std::string> dirs;
  std::error_code ec;
  // With the error code, a folder that cannot be read gives an empty list instead of an exception.
  // Each increment sets ec anew, so a failed is_directory leaves out that entry alone.
  for (std::filesystem::directory_iterator it(self.get(), ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec)) dirs.push_back(it->path().string());
  }
  // The order in which a directory is read is unspecified, so the names are sorted before they are
  // added.
  std::sort(dirs.begin(), dirs.end());
  me.Clear();
  for (const auto& d : dirs) me.AddItem(d);
  Raise(me.Change);
}

// ---- Picture box, scroll bar, timer ---------------------------------------------------------------

PictureBox::PictureBox(Place where, std::string name, int16_t index) : Control(where, std::move(name), index) {
  // The control starts from the drawing surface's own defaults, so both tell the same.
  Control::BackColor.Store(Picture::BackColor);
  // The defaults are copied with Store before the setters are bound, so the surface is not written
  // back to itself.
  ForeColor.Store(state.ForeColor);
  FontSize.Store(state.FontSize);
  Width.Store(PictureWidth());
  Height.Store(PictureHeight());
  // The new value is stored first because SetPictureSize reads both dimensions from the
  // properties.
  auto size = [](Component& owner, Prop<double>& self, double v) {
    self.Store(v);
    auto& p = static_cast<PictureBox&>(owner);
    p.SetPictureSize(p.Width, p.Height);
  };
  Width.Bind(size);
  Height.Bind(size);
  // Control and Picture each have a BackColor, so the names are qualified; this setter keeps the
  // two equal.
  Control::BackColor.Bind([](Component& owner, Prop<Color>& self, Color v) {
    self.Store(v);
    static_cast<PictureBox&>(owner).Picture::BackColor = v;
  });
  ForeColor.Bind([](Component& owner, Prop<Color>& self, Color v) {
    self.Store(v);
    static_cast<PictureBox&>(owner).state.ForeColor = v;
  });
  FontSize.Bind([](Component& owner, Prop<double>& self, double v) {
    self.Store(v);
    static_cast<PictureBox&>(owner).state.FontSize = v;
  });
  // The hook gets this back as a void pointer, and it must be cast to the very type it was passed
  // as, PictureBox, since the class has several bases.
  SetChangedHook([](void* self) { static_cast<PictureBox*>(self)->NotifyChanged("DisplayList"); }, this);
}

void ScrollBar::SetValue(Component& owner, Prop<int16_t>& self, int16_t value) {
  auto& me = static_cast<ScrollBar&>(owner);
  // Min may be larger than Max: with Min 100 and Max 0, a Value of 30 is accepted.
  const int16_t lo = std::min(me.Min.get(), me.Max.get()), hi = std::max(me.Min.get(), me.Max.get());
  if (value < lo || value > hi) throw InvalidValue(me, "Value " + std::to_string(value));
  if (value == self.get()) return;
  self.Store(value);
  Raise(me.Change);
}

void ScrollBar::UserScroll(int16_t value) {
  RequireUserReachable("scroll");
  SetFocus();
  Value = value;
}

// Keeps no time itself: each call counts as one elapsed interval, and a disabled timer or an
// Interval of 0 lets it pass.
void Timer::Elapse() {
  if (Enabled && Interval > 0) Raise(Tick);
}

}  // namespace vb
