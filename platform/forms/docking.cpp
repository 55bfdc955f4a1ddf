/*
 * Keeps both ends of a docking link in step: the client's pointer to its site and the site's list
 * of clients change together in Add and Remove. Neither end owns the other, so whichever is
 * destroyed first unlinks itself. A user's drop or float asks the event handlers first, then goes
 * through ManualDock or ManualFloat, which ask nobody. Saved clients are names only, looked up
 * again on loading.
 */
#include "platform/forms/docking.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/text/error.h"

namespace vb {

namespace {
constexpr std::string_view kDockDataMark = "DOCK1\n";

// The dock site's form or control, for the news to the host.
Component* ComponentOf(Dockable& d) { return dynamic_cast<Component*>(&d); }
}  // namespace

Dockable::~Dockable() {
  if (site_) site_->Remove(*this);
}

std::string Dockable::DockName() const {
  if (auto* f = dynamic_cast<const Form*>(this)) return f->Name;
  if (auto* c = dynamic_cast<const Control*>(this)) return c->Name;
  return {};
}

void Dockable::ManualDock(DockSite& site) {
  // Docking again where it already is keeps its place in the order and sends no news.
  if (site_ == &site) return;
  if (site_) site_->Remove(*this);
  // Set before Add, whose "Dock" news must find the new state in place.
  Dock.Docked = true;
  Dock.Host = site.HostKind();
  Dock.HostName = site.SiteControl().Name;
  site.Add(*this);
}

void Dockable::ManualFloat(double left, double top) {
  if (site_) site_->Remove(*this);
  Dock.Docked = false;
  Dock.Host = DockHost::None;
  Dock.HostName.clear();
  // Twips per pixel: an UndockWidth of 200 gives 3000; 0 passes no size at all.
  const double tw = 15;
  if (auto* f = dynamic_cast<Form*>(this)) {
    f->Move(left, top, Dock.UndockWidth > 0 ? std::optional<double>(Dock.UndockWidth * tw) : std::nullopt,
            Dock.UndockHeight > 0 ? std::optional<double>(Dock.UndockHeight * tw) : std::nullopt);
  } else if (auto* c = dynamic_cast<Control*>(this)) {
    c->Move(left, top, Dock.UndockWidth > 0 ? std::optional<double>(Dock.UndockWidth * tw) : std::nullopt,
            Dock.UndockHeight > 0 ? std::optional<double>(Dock.UndockHeight * tw) : std::nullopt);
  }
  if (Component* c = ComponentOf(*this)) c->NotifyChanged("Dock");
}

DockSite::~DockSite() {
  // Otherwise a client that outlives the site would call Remove on it from its own destructor.
  for (Dockable* d : clients_) d->site_ = nullptr;
}

void DockSite::Add(Dockable& d) {
  d.site_ = this;
  clients_.push_back(&d);
  if (Component* c = ComponentOf(d)) c->NotifyChanged("Dock");
  ClientsChanged();
}

void DockSite::Remove(Dockable& d) {
  clients_.erase(std::remove(clients_.begin(), clients_.end(), &d), clients_.end());
  d.site_ = nullptr;
  ClientsChanged();
}

void DockSite::ClientsChanged() { self_.NotifyChanged("DockClients"); }

void Dockable::BeginDockDrag() {
  DragObject = {};
  Raise(StartDock, DragObject);
}

bool DockSite::UserDockDrop(Dockable& client, double X, double Y) {
  if (!AcceptsDocking || &client == dynamic_cast<Dockable*>(&self_)) return false;
  client.BeginDockDrag();
  bool accept = true;
  Raise(DockOver, client, X, Y, accept);
  if (!accept) return false;
  // A drop on the site it is already in skips UnDock and ManualDock changes nothing, yet DockDrop
  // and EndDock still fire.
  if (DockSite* from = client.HostDockSite(); from && from != this) {
    bool allow = true;
    // Asked while the client is still listed, so a handler that sees a count of 1 knows the last
    // one is leaving.
    Raise(from->UnDock, client, this, allow);
    if (!allow) return false;
  }
  client.ManualDock(*this);
  Raise(DockDrop, client, X, Y);
  Raise(client.EndDock, this);
  return true;
}

bool DockSite::UserFloat(Dockable& client, double left, double top) {
  client.BeginDockDrag();
  if (DockSite* from = client.HostDockSite()) {
    bool allow = true;
    Raise(from->UnDock, client, nullptr, allow);
    if (!allow) return false;
  }
  client.ManualFloat(left, top);
  Raise(client.EndDock, nullptr);
  return true;
}

std::string DockSite::SaveDockClients() const {
  std::string out(kDockDataMark);
  for (const Dockable* d : clients_) out += d->DockName() + "\n";
  return out;
}

// Adds to the clients already docked. "DOCK1\nA\nB\n" docks A, then B, so the saved order returns.
void DockSite::LoadDockClients(std::string_view data) {
  if (data.substr(0, kDockDataMark.size()) != kDockDataMark) return;  // not ours: nothing docks
  data.remove_prefix(kDockDataMark.size());
  while (!data.empty()) {
    const std::size_t end = data.find('\n');
    const std::string name(data.substr(0, end));
    // The last name may lack its newline: then the rest is taken and the loop ends.
    data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    Dockable* d = nullptr;
    for (Form* f : Forms::Loaded()) {
      if (f->Name == name) d = dynamic_cast<Dockable*>(f);
    }
    // A control is tried only when no dockable loaded form has the name.
    if (!d && self_.Parent().HasControl(name)) {
      vb::Control& c = self_.Parent().Control(name);
      d = dynamic_cast<Dockable*>(&c);
    }
    if (d && d != dynamic_cast<Dockable*>(&self_)) d->ManualDock(*this);
  }
}

}  // namespace vb
