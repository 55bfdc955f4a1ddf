/*
 * Menu items and tool buttons act as views of an optional linked Action: their Shown methods read
 * the action's properties or the control's own, and OnUserClick ends in Action::Run or in the
 * control's Click. A key press joins the same path through RunShortCut, which tries menu items
 * before bare actions. No menu tree is stored; children are found by scanning the form's controls
 * for a matching Container.
 */
#include "platform/forms/actions.h"

#include "platform/forms/form.h"
#include "platform/text/error.h"

namespace vb {

namespace {

constexpr double kBarHeight = 26 * 15;  // a menu bar or tool bar, in twips

// Scans the whole form but keeps direct children alone, in the order of Controls(); an item two
// levels down is left out.
template <class T>
std::vector<T*> ChildrenOf(const Control& box) {
  std::vector<T*> out;
  for (Control* c : box.Parent().Controls()) {
    if (c->Container.get() != &box) continue;
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

bool Usable(const Control& c) { return c.Enabled && c.Visible; }

}  // namespace

int32_t ImageList::Add(std::string_view picture_file) {
  files_.emplace_back(picture_file);
  NotifyChanged("Images");
  return Count() - 1;
}

std::string ImageList::File(int32_t index) const {
  return index >= 0 && index < Count() ? files_[static_cast<std::size_t>(index)] : std::string();
}

// Unchecking leaves the rest of the group as it is, so a group can end with none checked. The
// others are cleared with Store, which does not come back into this setter.
void Action::SetChecked(Component& owner, Prop<bool>& self, bool value) {
  auto& a = static_cast<Action&>(owner);
  self.Store(value);
  if (!value || a.GroupIndex == 0) return;
  for (Control* c : a.Parent().Controls()) {
    auto* other = dynamic_cast<Action*>(c);
    if (other && other != &a && other->GroupIndex == a.GroupIndex) other->Checked.Store(false);
  }
}

bool Action::Run() {
  // Update goes first because its handler may change the Enabled and Visible tested next.
  Raise(Update);
  if (!Usable(*this)) return false;
  // Assigning the property runs SetChecked, so the group is settled before Execute reads Checked.
  if (AutoCheck) Checked = !Checked;
  Raise(Execute);
  return true;
}

MainMenu::MainMenu(Place where, std::string name, int16_t index) : Control(where, std::move(name), index) {
  Height = kBarHeight;
  Align = vbAlignTop;
}

void PopupMenu::Popup(double X, double Y, Control* over) {
  Raise(OnPopup);
  open_ = true;
  over_ = over;
  x_ = X;
  y_ = Y;
  NotifyChanged("Popup");
}

void PopupMenu::Close() {
  // A repeated Close sends no second notice.
  if (!open_) return;
  open_ = false;
  NotifyChanged("Popup");
}

// Shifts a point inside the control by its Left and Top: (50, 60) over a control at (100, 1000)
// opens at (150, 1060).
void PopupAt(PopupMenu& menu, Control& over, double X, double Y) { menu.Popup(over.Left + X, over.Top + Y, &over); }

std::vector<MenuItem*> MenuItemsOf(const Control& menu) { return ChildrenOf<MenuItem>(menu); }

std::vector<MenuItem*> MenuItem::Items() const { return MenuItemsOf(*this); }

// An item's own caption, when it has one, stands in place of the action's (an access key or padding only
// the menu shows); the rest comes from the action.
std::string MenuItem::ShownCaption() const {
  return Action.get() && Caption.get().empty() ? Action->Caption.get() : Caption.get();
}
std::string MenuItem::ShownHint() const { return Action.get() ? Action->Hint.get() : Hint.get(); }
int32_t MenuItem::ShownImageIndex() const { return Action.get() ? Action->ImageIndex.get() : ImageIndex.get(); }
std::string MenuItem::ShownShortCut() const { return Action.get() ? Action->ShortCut.get() : ShortCut.get(); }
bool MenuItem::ShownChecked() const { return Action.get() ? Action->Checked.get() : Checked.get(); }
bool MenuItem::ShownEnabled() const { return Enabled && (!Action.get() || Action->Enabled); }
bool MenuItem::ShownVisible() const { return Visible && (!Action.get() || Action->Visible); }

void MenuItem::OnUserClick() {
  if (!ShownEnabled() || !ShownVisible() || IsSeparator()) return;
  // Walks up through the nested items, so a choice deep in a submenu closes its popup before the
  // command runs.
  for (Control* c = Container; c; c = c->Container) {
    if (auto* popup = dynamic_cast<vb::PopupMenu*>(c)) popup->Close();
  }
  if (Action.get()) {
    Action->Run();
  } else {
    Raise(Click);
  }
}

ToolBar::ToolBar(Place where, std::string name, int16_t index) : Control(where, std::move(name), index) {
  Height = kBarHeight;
  Align = vbAlignTop;
}

std::vector<ToolButton*> ToolBar::Buttons() const { return ChildrenOf<ToolButton>(*this); }

std::string ToolButton::ShownCaption() const {
  return Action.get() && Caption.get().empty() ? Action->Caption.get() : Caption.get();
}
std::string ToolButton::ShownHint() const { return Action.get() ? Action->Hint.get() : Hint.get(); }
int32_t ToolButton::ShownImageIndex() const { return Action.get() ? Action->ImageIndex.get() : ImageIndex.get(); }
bool ToolButton::ShownDown() const { return Action.get() ? Action->Checked.get() : Down.get(); }
bool ToolButton::ShownEnabled() const { return Enabled && (!Action.get() || Action->Enabled); }
bool ToolButton::ShownVisible() const { return Visible && (!Action.get() || Action->Visible); }

void ToolButton::OnUserClick() {
  if (Style == tbsSeparator || !ShownEnabled()) return;
  // With an action, Down stays untouched; the pressed look comes from the action's Checked through
  // ShownDown.
  if (Action.get()) {
    Action->Run();
    return;
  }
  if (Style == tbsCheck) Down = !Down;
  Raise(Click);
  if (Style == tbsDropDown && DropdownMenu.get()) PopupAt(*DropdownMenu.get(), *this, 0, Height);
}

bool RunShortCut(Form& form, std::string_view shortcut) {
  // Items without a shortcut hold "", which an empty key would match.
  if (shortcut.empty()) return false;
  for (Control* c : form.Controls()) {
    if (auto* item = dynamic_cast<MenuItem*>(c)) {
      if (item->ShownShortCut() == shortcut && item->ShownEnabled() && item->EffectiveVisible(false)) {
        item->UserClick();
        return true;
      }
    }
  }
  // Reached when no usable menu item has the key. Run returns false for a disabled or hidden
  // action, and the search goes on.
  for (Control* c : form.Controls()) {
    auto* a = dynamic_cast<Action*>(c);
    if (a && a->ShortCut.get() == shortcut && a->Run()) return true;
  }
  return false;
}

}  // namespace vb
