// Panels and the controls that divide a window: aligned panels (dock sites too), the status bar, the
// splitter between two aligned panels, page controls with their tab sheets, and collapsible category
// panels. Sizes are the form's units (twips), as every control's.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/docking.h"

namespace vb {

// A panel: a container with an optional caption and bevel, usually aligned to an edge. Windows dock
// into it when Dock.IsDockSite is set; they stand one above another in docking order.
class Panel : public Control, public Dockable, public DockSite {
 public:
  Panel(Place where, std::string name, int16_t index = -1);
  const char* TypeName() const override { return "Panel"; }
  bool IsContainer() const override { return true; }
  Prop<std::string> Caption{this, "Caption"};
  Prop<int16_t> BevelOuter{this, "BevelOuter", 1};  // 0 none, 1 raised, 2 lowered
  Prop<int16_t> Alignment{this, "Alignment", 2};    // the caption: 0 left, 1 right, 2 centre

  std::string DockClientsData() const override { return Dock.IsDockSite ? SaveDockClients() : std::string(); }
  void RestoreDockClients(std::string_view data) override { LoadDockClients(data); }

 protected:
  void ClientsChanged() override;
};

// A panel whose contents fold away under its caption bar.
class CategoryPanel : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "CategoryPanel"; }
  bool IsContainer() const override { return true; }
  Prop<std::string> Caption{this, "Caption"};
  Prop<bool> Collapsed{this, "Collapsed"};
};

// The status bar at the bottom of a window: one simple text, or panels of given widths (the last one
// takes what is left).
struct StatusPanel {
  std::string Text;
  double Width = 0;
  int16_t Alignment = 0;
};
class StatusBar : public Control {
 public:
  StatusBar(Place where, std::string name, int16_t index = -1);
  const char* TypeName() const override { return "StatusBar"; }
  Prop<bool> SimplePanel{this, "SimplePanel"};
  Prop<std::string> SimpleText{this, "SimpleText"};

  int32_t AddPanel(double width, std::string_view text = "", int16_t alignment = 0);
  int32_t PanelCount() const { return static_cast<int32_t>(panels_.size()); }
  const StatusPanel& Panel(int32_t index) const;
  void SetPanelText(int32_t index, std::string_view text);
  const std::vector<StatusPanel>& Panels() const { return panels_; }

 private:
  std::vector<StatusPanel> panels_;
};

// A splitter lies between an aligned control and what is beside it and resizes that control when the
// user drags it. It is aligned like the control it resizes and stands right after it (the nearest
// visible control before it in creation order with the same Align in the same container).
class Splitter : public Control {
 public:
  Splitter(Place where, std::string name, int16_t index = -1);
  const char* TypeName() const override { return "Splitter"; }
  // The smallest size left to the resized control and to the space beyond the splitter.
  Prop<double> MinSize{this, "MinSize", 30 * 15};
  // Before a resize: NewSize may be changed, Accept = false refuses the drag.
  std::function<void(double& NewSize, bool& Accept)> CanResize;
  std::function<void()> Moved;

  // The control the splitter resizes (nullptr when none stands before it).
  Control* ResizedControl() const;
  // The user drags the splitter by `delta` (twips; towards the right or the bottom is positive). The new
  // size is kept within MinSize on both sides, CanResize may change or refuse it, then the control is
  // resized, the form realigns and Moved fires. Returns whether anything changed.
  bool UserDrag(double delta);

 private:
  static void SetSplitterAlign(Component& owner, Prop<int16_t>& self, int16_t value);
};

// A page of a PageControl: a container with the tab's caption. TabVisible = false hides the tab.
class TabSheet : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "TabSheet"; }
  bool IsContainer() const override { return true; }
  Prop<std::string> Caption{this, "Caption"};
  Prop<bool> TabVisible{this, "TabVisible", true};
  Prop<int32_t> ImageIndex{this, "ImageIndex", -1};
};

// Pages under tabs. Its pages are the TabSheets it contains, in creation order; PageIndex (-1 none) is the
// shown one among them. Windows docked into it are further tabs after the pages (a tab set).
class PageControl : public Control, public Dockable, public DockSite {
 public:
  PageControl(Place where, std::string name, int16_t index = -1);
  const char* TypeName() const override { return "PageControl"; }
  bool IsContainer() const override { return true; }
  bool CanFocus() const override { return true; }
  DockHost HostKind() const override { return DockHost::TabSet; }

  // Setting it shows that page (a hidden tab's page too, as code may); Changing may refuse a user's
  // change, Change fires after any change.
  Prop<int16_t> PageIndex{this, "PageIndex", -1, &PageControl::SetPageIndex};
  // 0 top, 1 bottom; 3 a tab set's strip: only tabs, down its right edge, the chosen docked window shown
  // beside the strip at its own size.
  Prop<int16_t> TabPosition{this, "TabPosition"};
  std::function<void(bool& AllowChange)> Changing;

  std::vector<TabSheet*> Pages() const;
  int32_t PageCount() const { return static_cast<int32_t>(Pages().size()); }
  TabSheet* ActivePage() const;
  void SetActivePage(TabSheet& page);
  // The user clicks the tab of page `index` (a hidden tab cannot be clicked).
  void UserSelectPage(int16_t index);
  // The docked window shown (tab set), nullptr when none.
  Dockable* ActiveClient() const { return active_client_; }
  void SetActiveClient(Dockable* client);

  std::string DockClientsData() const override { return Dock.IsDockSite ? SaveDockClients() : std::string(); }
  void RestoreDockClients(std::string_view data) override { LoadDockClients(data); }

 protected:
  void ClientsChanged() override;

 private:
  static void SetPageIndex(Component& owner, Prop<int16_t>& self, int16_t value);
  Dockable* active_client_ = nullptr;
};

}  // namespace vb
