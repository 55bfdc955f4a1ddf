// Docking of windows, as a docking view keeps it: whether a window floats or is docked, where it is
// docked, whether other windows dock into it, and the sizes it takes when floated or docked at an edge.
// A form or control that can dock derives from Dockable as well; the view does the docking on screen,
// the model only keeps the state so that it can be saved and restored.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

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

class Dockable {
 public:
  virtual ~Dockable() = default;
  DockState Dock;
  // A dock site's description of its docked clients (any bytes), and the restore from such a description;
  // a window that is no dock site has none.
  virtual std::string DockClientsData() const { return {}; }
  virtual void RestoreDockClients(std::string_view /*data*/) {}
};

}  // namespace vb
