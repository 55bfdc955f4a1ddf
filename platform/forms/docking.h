// Docking of windows, as a docking view keeps it: whether a window floats or is docked, where it is
// docked, whether other windows dock into it, and the sizes it takes when floated or docked at an edge.
// A form or control that can dock derives from Dockable as well. A dock site is a control (a Panel, or a
// PageControl whose clients are tabs) that windows dock into: the model keeps which windows are in it and
// runs the events a user's drag runs (DockOver, DockDrop, UnDock, EndDock); the view shows them there.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls.h"

namespace vb {

class DockSite;

// Where a docked window sits.
enum class DockHost {
  None,    // docked, but in no window (as a window whose dock site went away)
  TabSet,  // in the tab set of a main window's dock area
  Other,   // in another window or panel (HostName)
};

struct DockState {
  bool Docked = false;          // false: floating
  DockHost Host = DockHost::None;
  std::string HostName;         // the window or panel it is docked in
  bool IsDockSite = false;      // other windows dock into this one
  int32_t UndockWidth = 0;      // size when floated, in pixels
  int32_t UndockHeight = 0;
  int32_t LRDockWidth = 0;      // width when docked at a left or right edge
  int32_t TBDockHeight = 0;     // height when docked at a top or bottom edge
};

// What a window's drag shows while it moves to a dock site or to float: its outline, or the window
// itself drawn see-through.
struct DragDockObject {
  bool Transparent = false;
};

class Dockable {
 public:
  virtual ~Dockable();
  DockState Dock;
  // A dock site's description of its docked clients (any bytes), and the restore from such a description;
  // a window that is no dock site has none.
  virtual std::string DockClientsData() const { return {}; }
  virtual void RestoreDockClients(std::string_view /*data*/) {}

  // The site the window is docked in now (nullptr: floating, or docked by name only).
  DockSite* HostDockSite() const { return site_; }
  // The form's or control's name.
  std::string DockName() const;
  // Docks into `site` (leaving the site it was in) without asking anyone, as code does.
  void ManualDock(DockSite& site);
  // Floats at (left, top) in twips, UndockWidth x UndockHeight pixels when those are set.
  void ManualFloat(double left, double top);
  // A drag of the window begins: the window may change what the drag shows.
  std::function<void(DragDockObject& Object)> StartDock;
  // A drag of the window ended: docked into `target` (nullptr: floats).
  std::function<void(DockSite* Target)> EndDock;
  // What the drag under way (or the last one) shows, as StartDock left it.
  DragDockObject DragObject;
  // A user's drag begins: a fresh drag object that StartDock may change.
  void BeginDockDrag();

 private:
  friend class DockSite;
  DockSite* site_ = nullptr;
};

// The docking side of a site control (a Panel or PageControl derives from it).
class DockSite {
 public:
  explicit DockSite(Control& self) : self_(self) {}
  virtual ~DockSite();
  DockSite(const DockSite&) = delete;

  Control& SiteControl() const { return self_; }
  // Whether windows dock into it (Delphi: DockSite).
  bool AcceptsDocking = true;
  // TabSet: the clients are tabs (one shows at a time); Other: they stand side by side.
  virtual DockHost HostKind() const { return DockHost::Other; }

  const std::vector<Dockable*>& DockClients() const { return clients_; }
  int32_t DockClientCount() const { return static_cast<int32_t>(clients_.size()); }

  // A window dragged over the site may be refused (Accept = false).
  std::function<void(Dockable& Source, double X, double Y, bool& Accept)> DockOver;
  // A window was dropped into the site (it is docked there when this fires).
  std::function<void(Dockable& Source, double X, double Y)> DockDrop;
  // A client is leaving (NewTarget nullptr: to float); Allow = false keeps it.
  std::function<void(Dockable& Client, DockSite* NewTarget, bool& Allow)> UnDock;

  // What a user does: drops `client` into the site at (X, Y): DockOver may refuse, the site it leaves
  // may keep it (UnDock); then it docks, DockDrop fires here and EndDock on the client. Returns whether
  // it docked.
  bool UserDockDrop(Dockable& client, double X = 0, double Y = 0);
  // Drags a client out to float at (left, top): UnDock may keep it; EndDock(nullptr) on the client.
  static bool UserFloat(Dockable& client, double left, double top);

  // The clients as bytes of this program's own (their names in docking order), and the restore: each
  // name that is a loaded form or a control of the site's form that can dock docks again; others are
  // skipped.
  std::string SaveDockClients() const;
  void LoadDockClients(std::string_view data);

 protected:
  virtual void ClientsChanged();

 private:
  friend class Dockable;
  void Add(Dockable& d);
  void Remove(Dockable& d);
  Control& self_;
  std::vector<Dockable*> clients_;
};

}  // namespace vb
