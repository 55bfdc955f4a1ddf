#include "platform/forms/panels.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/text/error.h"

namespace vb {

namespace {
constexpr double kStatusHeight = 22 * 15;
constexpr double kSplitterSize = 3 * 15;
}  // namespace

Panel::Panel(Place where, std::string name, int16_t index)
    : Control(where, std::move(name), index), DockSite(static_cast<Control&>(*this)) {}

void Panel::ClientsChanged() { NotifyChanged("DockClients"); }

StatusBar::StatusBar(Place where, std::string name, int16_t index) : Control(where, std::move(name), index) {
  Height = kStatusHeight;
  Align = vbAlignBottom;
}

int32_t StatusBar::AddPanel(double width, std::string_view text, int16_t alignment) {
  panels_.push_back({std::string(text), width, alignment});
  NotifyChanged("Panels");
  return PanelCount() - 1;
}

const StatusPanel& StatusBar::Panel(int32_t index) const {
  if (index < 0 || index >= PanelCount()) {
    throw RuntimeError(FullName() + ": panel " + std::to_string(index) + " is outside the " +
                       std::to_string(PanelCount()) + " panels");
  }
  return panels_[static_cast<std::size_t>(index)];
}

void StatusBar::SetPanelText(int32_t index, std::string_view text) {
  (void)Panel(index);
  panels_[static_cast<std::size_t>(index)].Text = std::string(text);
  NotifyChanged("Panels");
}

Splitter::Splitter(Place where, std::string name, int16_t index) : Control(where, std::move(name), index) {
  Width = kSplitterSize;
  Height = kSplitterSize;
  Align.Bind(&Splitter::SetSplitterAlign);
  Align = vbAlignLeft;
  MousePointer = 9;  // the sizing pointer
}

// A splitter that turns keeps its thickness: the width of a splitter between columns becomes the height
// of one between rows, and back, in place of the length it had along its edge.
void Splitter::SetSplitterAlign(Component& owner, Prop<int16_t>& self, int16_t value) {
  auto& s = static_cast<Splitter&>(owner);
  const auto rows = [](int16_t a) { return a == vbAlignTop || a == vbAlignBottom; };
  const auto columns = [](int16_t a) { return a == vbAlignLeft || a == vbAlignRight; };
  const bool to_rows = columns(self) && rows(value), to_columns = rows(self) && columns(value);
  const double thickness = to_rows ? s.Width : s.Height;
  SetAlign(owner, self, value);
  if (to_rows) s.Height = thickness;
  if (to_columns) s.Width = thickness;
}

Control* Splitter::ResizedControl() const {
  Control* found = nullptr;
  for (Control* c : Parent().Controls()) {
    if (c == this) break;
    if (c->Container.get() == Container.get() && c->Align == Align && c->Visible && !dynamic_cast<Splitter*>(c)) {
      found = c;
    }
  }
  return found;
}

bool Splitter::UserDrag(double delta) {
  RequireUserReachable("drag");
  Control* target = ResizedControl();
  if (!target || delta == 0) return false;
  const bool horizontal = Align == vbAlignLeft || Align == vbAlignRight;
  const double size = horizontal ? target->Width : target->Height;
  const double grow = (Align == vbAlignLeft || Align == vbAlignTop) ? delta : -delta;
  // The space beyond the splitter: what the client area has left besides the resized control.
  double beyond = 0;
  if (Container.get() == nullptr) {
    const Rect r = Parent().ClientRect();
    beyond = horizontal ? r.Width : r.Height;
  } else {
    // Within a container: its size less the aligned controls of that direction.
    beyond = horizontal ? Container->Width : Container->Height;
    for (Control* c : Parent().Controls()) {
      if (c->Container.get() == Container.get() && c->Visible && c->Align == Align) {
        beyond -= horizontal ? c->Width : c->Height;
      }
    }
  }
  double next = size + grow;
  next = std::min(next, size + beyond - MinSize);
  next = std::max(next, static_cast<double>(MinSize));
  if (next == size) return false;
  bool accept = true;
  Raise(CanResize, next, accept);
  if (!accept || next == size) return false;
  if (horizontal) {
    target->Width = next;
  } else {
    target->Height = next;
  }
  Parent().Realign();
  Raise(Moved);
  return true;
}

PageControl::PageControl(Place where, std::string name, int16_t index)
    : Control(where, std::move(name), index), DockSite(static_cast<Control&>(*this)) {}

std::vector<TabSheet*> PageControl::Pages() const {
  std::vector<TabSheet*> out;
  for (Control* c : Parent().Controls()) {
    if (c->Container.get() != this) continue;
    if (auto* t = dynamic_cast<TabSheet*>(c)) out.push_back(t);
  }
  return out;
}

TabSheet* PageControl::ActivePage() const {
  const auto pages = Pages();
  return PageIndex >= 0 && PageIndex < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(PageIndex.get())]
                                                                     : nullptr;
}

void PageControl::SetActivePage(TabSheet& page) {
  const auto pages = Pages();
  const auto it = std::find(pages.begin(), pages.end(), &page);
  if (it == pages.end()) throw RuntimeError(page.FullName() + " is no page of " + FullName());
  PageIndex = static_cast<int16_t>(it - pages.begin());
}

void PageControl::SetPageIndex(Component& owner, Prop<int16_t>& self, int16_t value) {
  auto& pc = static_cast<PageControl&>(owner);
  const auto pages = pc.Pages();
  if (value < -1 || value >= static_cast<int>(pages.size())) {
    throw RuntimeError(pc.FullName() + ": page " + std::to_string(value) + " is outside the " +
                       std::to_string(pages.size()) + " pages");
  }
  if (self.get() == value) return;
  self.Store(value);
  pc.active_client_ = nullptr;
  for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->Visible = static_cast<int>(i) == value;
  Raise(pc.Change);
}

void PageControl::UserSelectPage(int16_t index) {
  RequireUserReachable("choose a page of");
  const auto pages = Pages();
  if (index < 0 || index >= static_cast<int>(pages.size())) {
    throw RuntimeError(FullName() + ": page " + std::to_string(index) + " is outside the " +
                       std::to_string(pages.size()) + " pages");
  }
  if (!pages[static_cast<std::size_t>(index)]->TabVisible) {
    throw RuntimeError(pages[static_cast<std::size_t>(index)]->FullName() + ": its tab is hidden: a user cannot choose it");
  }
  if (PageIndex == index) return;
  bool allow = true;
  Raise(Changing, allow);
  if (allow) PageIndex = index;
}

void PageControl::SetActiveClient(Dockable* client) {
  if (client && std::find(DockClients().begin(), DockClients().end(), client) == DockClients().end()) {
    throw RuntimeError(FullName() + ": " + client->DockName() + " is not docked here");
  }
  active_client_ = client;
  NotifyChanged("DockClients");
}

void PageControl::ClientsChanged() {
  const auto& clients = DockClients();
  if (std::find(clients.begin(), clients.end(), active_client_) == clients.end()) {
    // A tab set's strip shows a window only once its tab is chosen; pages show the one docked last.
    active_client_ = clients.empty() || TabPosition == 3 ? nullptr : clients.back();
  }
  NotifyChanged("DockClients");
}

}  // namespace vb
