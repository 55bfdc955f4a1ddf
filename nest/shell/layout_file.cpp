/*
 * Carries window placement, docking and column widths between the live forms and one in-memory ini
 * file. Opening fills that file from disk, the save and load functions work on it in memory, and
 * only closing writes it back, so values saved after the last close are lost. While no file is
 * open, writes do nothing and reads give the caller's fallback. Forms and dock panels share one
 * path through DockTarget, while other controls are handled by their kind name. The main window
 * pointer must be set before docked windows are loaded, because named dock sites are looked up in
 * it.
 */
#include "nest/shell/layout_file.h"

#include <algorithm>
#include <charconv>

#include "nest/shell/message_log.h"
#include "nest/shell/ui_words.h"
#include "nest/shell/settings_text.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/forms/docking.h"
#include "platform/forms/form.h"
#include "platform/forms/grids.h"
#include "platform/forms/list_view.h"
#include "platform/forms/runtime.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace nest {
namespace fs = std::filesystem;

// Empty means closed. A file that was missing on disk still leaves an empty IniFile here, so that
// values written during the run are kept until it is closed.
std::optional<vb::IniFile> LayoutFile;
fs::path LayoutFilePath;
// Not owned. While it is null, windows are not centred and a window with a named dock site is not
// docked on loading.
vb::Form* NestMainWindow = nullptr;

namespace {

// What the dock keys need of a form or of a control: its name, placement and visibility, and its docking.
struct DockTarget {
  // The name is copied, but the properties are references into the form or control, so a target
  // must not outlive it. Here targets are built as temporaries for a single save or load call.
  std::string name;
  vb::Prop<double>& left;
  vb::Prop<double>& top;
  vb::Prop<double>& width;
  vb::Prop<double>& height;
  vb::Prop<bool>& visible;
  vb::Prop<int16_t>* window_state;  // forms only
  vb::Dockable* dockable;           // nullptr: floats, no dock site
};

DockTarget TargetOf(vb::Form& f) {
  return {f.Name, f.Left, f.Top, f.Width, f.Height, f.Visible, &f.WindowState, dynamic_cast<vb::Dockable*>(&f)};
}

DockTarget TargetOf(vb::Control& c) {
  return {c.Name, c.Left, c.Top, c.Width, c.Height, c.Visible, nullptr, dynamic_cast<vb::Dockable*>(&c)};
}

// The model keeps twips; the layout file pixels.
int32_t Pixels(double twips) { return vb::CLng(twips / vb::Screen.TwipsPerPixelX); }
// The inverse of Pixels, except that Pixels rounds to a whole number. At 15 twips a pixel, 100
// pixels become 1500 twips.
double Twips(int32_t pixels) { return pixels * vb::Screen.TwipsPerPixelX; }

void WriteBool(std::string_view section, std::string_view key, bool on) { WriteLayoutInteger(section, key, on ? 1 : 0); }

void SaveDock(const DockTarget& t) {
  const std::string& s = t.name;
  bool visible = t.visible;
  // Stands in for a form or control that is not dockable, so that the same docking keys are
  // written for it with their default values.
  const vb::DockState floating;
  const vb::DockState& dock = t.dockable != nullptr ? t.dockable->Dock : floating;
  WriteLayoutInteger(s, "Left", Pixels(t.left));
  WriteLayoutInteger(s, "Top", Pixels(t.top));
  WriteLayoutInteger(s, "Width", Pixels(t.width));
  WriteLayoutInteger(s, "Height", Pixels(t.height));
  WriteBool(s, "Docking", dock.Docked);
  // The name stays empty in three cases: the window floats, it is itself a dock site, or it is
  // docked in some other host. In the last case Docking=1 with an empty name sends it to the
  // layout dock panel on loading.
  std::string site_name;
  if (dock.Docked && !dock.IsDockSite) {
    // A list in the dock tab set (or docked nowhere) comes back into the tab set, shown.
    if (dock.Host == vb::DockHost::TabSet || dock.Host == vb::DockHost::None) {
      site_name = kDockTabSet;
      visible = true;
    }
  }
  WriteLayoutString(s, "DockSiteName", site_name);
  WriteBool(s, "DockSite", dock.IsDockSite);
  if (dock.IsDockSite) WriteLayoutStream(s, "DockSiteData", t.dockable->DockClientsData());
  WriteBool(s, "Visible", visible);
  WriteLayoutInteger(s, "UndockWidth", dock.UndockWidth);
  WriteLayoutInteger(s, "UndockHeight", dock.UndockHeight);
  WriteLayoutInteger(s, "LRDockWidth", dock.LRDockWidth);
  WriteLayoutInteger(s, "TBDockHeight", dock.TBDockHeight);
  if (t.window_state != nullptr) WriteLayoutInteger(s, "WindowState", *t.window_state);
}

// Sets only the docking record and moves nothing. When it is called twice in a row, the second
// host replaces the first.
void DockInto(vb::Dockable& d, std::string_view host) {
  d.Dock.Docked = true;
  d.Dock.Host = host == kDockTabSet ? vb::DockHost::TabSet : vb::DockHost::Other;
  d.Dock.HostName = std::string(host);
}

// The current placement serves as the fallback for each missing key, so a partial section changes
// only what it names. Visible, Docking, DockSite and WindowState have fixed fallbacks instead:
// shown, floating, no dock site and state 0. The Visible flag is applied here only when the window
// is docked; for a floating window, the caller has to act on the returned value.
bool LoadDock(const DockTarget& t) {
  const std::string& s = t.name;
  t.left = Twips(ReadLayoutInteger(s, "Left", Pixels(t.left)));
  t.top = Twips(ReadLayoutInteger(s, "Top", Pixels(t.top)));
  t.width = Twips(ReadLayoutInteger(s, "Width", Pixels(t.width)));
  t.height = Twips(ReadLayoutInteger(s, "Height", Pixels(t.height)));
  vb::DockState floating;
  vb::DockState& dock = t.dockable != nullptr ? t.dockable->Dock : floating;
  dock.UndockWidth = ReadLayoutInteger(s, "UndockWidth", dock.UndockWidth);
  dock.UndockHeight = ReadLayoutInteger(s, "UndockHeight", dock.UndockHeight);
  dock.LRDockWidth = ReadLayoutInteger(s, "LRDockWidth", dock.LRDockWidth);
  dock.TBDockHeight = ReadLayoutInteger(s, "TBDockHeight", dock.TBDockHeight);
  if (t.window_state != nullptr) {
    const int32_t state = ReadLayoutInteger(s, "WindowState", 0);
    // A window saved minimized comes back maximized.
    *t.window_state = static_cast<int16_t>(state == 1 ? 2 : state);
  }
  const bool visible = ReadLayoutInteger(s, "Visible", 1) != 0;
  const bool docking = ReadLayoutInteger(s, "Docking", 0) != 0;
  const bool dock_site = ReadLayoutInteger(s, "DockSite", 0) != 0;
  // A dock site is tested for first, so Docking=1 in the same section has no effect. MyPanel in
  // the default layout has both set: its clients are restored from the data, and the panel itself
  // is not docked anywhere.
  if (dock_site) {
    const std::string data = ReadLayoutStream(s, "DockSiteData");
    if (!data.empty() && t.dockable != nullptr) t.dockable->RestoreDockClients(data);
  } else if (docking && t.dockable != nullptr) {
    // Three outcomes: an empty name leaves the window in the layout dock panel, a known site takes
    // it by way of that panel, and an unknown site leaves both its docking and its visibility as
    // they were.
    const std::string site = ReadLayoutString(s, "DockSiteName", "");
    if (site.empty()) {
      DockInto(*t.dockable, kLayoutDockPanel);
      t.visible = visible;
    } else if (NestMainWindow != nullptr && (site == kDockTabSet || NestMainWindow->HasControl(site))) {
      DockInto(*t.dockable, kLayoutDockPanel);
      t.visible = visible;
      // The final host must be recorded last. With DockSiteName=DockTabSet, as for
      // frmDuctProperty, the host goes from Other for the layout panel to TabSet.
      DockInto(*t.dockable, site);
      // A dock site of the main window takes the window in.
      if (NestMainWindow->HasControl(site)) {
        // The tab set's name passes the outer test even when the main window has no control of
        // that name, which is why HasControl is asked again before this lookup.
        vb::Control& named = NestMainWindow->Control(site);
        auto* into = dynamic_cast<vb::DockSite*>(&named);
        // Hides the bool of the same name above; here it is the site seen as a dockable, needed to
        // ask whether it acts as a dock site at all.
        auto* docking = dynamic_cast<vb::Dockable*>(&named);
        if (into != nullptr && docking != nullptr && docking->Dock.IsDockSite) t.dockable->ManualDock(*into);
      }
    }
  }
  // Applied a second time so that the stored width wins over any width the docking steps have set.
  // Without the key, the width reached by now is kept.
  t.width = Twips(ReadLayoutInteger(s, "Width", Pixels(t.width)));
  return visible;
}

vb::PropBase* FindProp(vb::Control& c, std::string_view name) {
  for (vb::PropBase* p : c.Properties()) {
    if (name == p->Name()) return p;
  }
  return nullptr;
}

// Gives null both when the property is missing and when it holds another value type, since a
// dynamic_cast of null is null. Callers then skip the value rather than fail.
template <class T>
vb::Prop<T>* PropOf(vb::Control& c, std::string_view name) {
  return dynamic_cast<vb::Prop<T>*>(FindProp(c, name));
}

// The kinds whose layout is kept, taken by their exact kind name.
enum class LayoutKind { Box, PageControl, CategoryPanel, TabSheet, ListView, StringGrid };
struct LayoutKindRow {
  std::string_view type;
  LayoutKind kind;
};
constexpr LayoutKindRow kLayoutKinds[] = {
    {"Panel", LayoutKind::Box},
    {"Frame", LayoutKind::Box},  // the forms model's frame is the panel of a window
    {"Splitter", LayoutKind::Box},
    {"PageControl", LayoutKind::PageControl},
    {"CategoryPanel", LayoutKind::CategoryPanel},
    {"TabSheet", LayoutKind::TabSheet},
    {"ListView", LayoutKind::ListView},
    {"StringGrid", LayoutKind::StringGrid},
};

// The pointer leads into the constant table, so it stays valid for the whole run. Null means that
// the layout of this kind is not kept, and both saving and loading then return without touching
// the control.
const LayoutKind* LayoutKindOf(const vb::Control& c) {
  for (const LayoutKindRow& row : kLayoutKinds) {
    if (row.type == c.TypeName()) return &row.kind;
  }
  return nullptr;
}

// A string grid's column widths, in the layout file's pixels.
std::vector<int32_t> GridColumnWidths(const vb::StringGrid& grid) {
  std::vector<int32_t> widths;
  // A negative column count is raised to 0 first; cast to an unsigned size, it would ask for an
  // enormous reservation.
  widths.reserve(static_cast<std::size_t>(std::max<int32_t>(grid.ColCount, 0)));
  for (int32_t i = 0; i < grid.ColCount; ++i) widths.push_back(Pixels(grid.ColWidths(i)));
  return widths;
}

// The whole text must be one number that fits 32 bits: "+5" gives 5, while "", "12px" and
// "3000000000" are refused. After a refusal, value may already hold the leading digits, as 12 for
// "12px", so it is to be used only on true.
bool ParseWhole(std::string_view text, int32_t& value) {
  const char* b = text.data();
  const char* e = b + text.size();
  if (b != e && *b == '+') ++b;
  const auto [end, ec] = std::from_chars(b, e, value);
  return ec == std::errc() && end == e && b != e;
}

std::string Hex(std::string_view bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  // The bytes are taken as unsigned so that one above 0x7F does not turn into a negative index.
  // "DOCK1" and its line feed come out as 444F434B310A.
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 0xF];
  }
  return out;
}

}  // namespace

// The open layout is dropped without being written, so anything worth keeping must go through
// CloseLayoutFile first.
void ClearGlobalProcessState() {
  NestMainWindow = nullptr;
  LayoutFile.reset();
  LayoutFilePath.clear();
  LanguageFile.reset();
  LanguageFilePath.clear();
  ClearMessageLogRegistrations();
}

void CentreOnMainWindow(vb::Form& form) {
  if (NestMainWindow == nullptr) return;
  // The offset is half the difference in size: a main window at 2000 with width 15000 puts a form
  // of width 11000 at 4000. A form larger than the main window gets a negative offset and sticks
  // out equally on both sides.
  form.Move(NestMainWindow->Left + (NestMainWindow->Width - form.Width) / 2,
            NestMainWindow->Top + (NestMainWindow->Height - form.Height) / 2);
}

// The pointer is set after the clearing, which would otherwise null it again. The window must stay
// alive until DoneGlobalProcess or another clearing.
void InitGlobalProcess(vb::Form& main_window) {
  ClearGlobalProcessState();
  NestMainWindow = &main_window;
}

void DoneGlobalProcess() { ClearGlobalProcessState(); }

int32_t OpenLayoutFile(const fs::path& path) {
  // A second open changes nothing: the new path is ignored, and the result tells whether the file
  // of the first path is on disk.
  if (LayoutFile) {
    LogSystemError(3);
    return vb::File_Exists(LayoutFilePath) ? 0 : 1;
  }
  // Stored before reading because closing writes to this path and warnings about bad values name
  // it, whether or not the file exists yet.
  LayoutFilePath = path;
  if (vb::File_Exists(path)) {
    bool nothing_read = false;
    LayoutFile = LoadSettingsIni(path, &nothing_read);
    // A file of which not a line reads is taken as a missing one is: the default layout.
    if (nothing_read) LayoutFile = vb::IniFile::Parse(DefaultLayoutText());
    return 0;
  }
  LayoutFile = vb::IniFile();
  return 1;
}

// With free false, the file is written but stays open, so that saving can go on afterwards.
// Without an open file, nothing is written, not even the folder.
void CloseLayoutFile(bool free) {
  if (!LayoutFile) return;
  vb::MkDirs(LayoutFilePath.parent_path());
  LayoutFile->SetLineEnding("\r\n");
  SaveSettingsIni(*LayoutFile, LayoutFilePath);
  if (free) LayoutFile.reset();
}

void FreeLayoutFile() { CloseLayoutFile(true); }

void WriteLayoutInteger(std::string_view section, std::string_view key, int32_t value) {
  if (LayoutFile) LayoutFile->SetInt(section, key, value);
}

void WriteLayoutString(std::string_view section, std::string_view key, std::string_view text) {
  if (LayoutFile) LayoutFile->Set(section, key, text);
}

void WriteLayoutStream(std::string_view section, std::string_view key, std::string_view bytes) {
  if (LayoutFile) LayoutFile->Set(section, key, Hex(bytes));
}

std::string ReadLayoutString(std::string_view section, std::string_view key, std::string_view fallback) {
  if (!LayoutFile) return std::string(fallback);
  return LayoutFile->Get(section, key, fallback);
}

int32_t ReadLayoutInteger(std::string_view section, std::string_view key, int32_t fallback) {
  // A missing key takes the fallback silently, whereas a key that is present but empty, such as
  // "Left=", goes on to the parser and ends in the warning.
  if (!LayoutFile || !LayoutFile->HasKey(section, key)) return fallback;
  const std::string text = LayoutFile->Get(section, key);
  int32_t value = 0;
  if (ParseWhole(text, value)) return value;
  // A value edited into something that is no whole number must not keep Ruza from starting.
  WarningDetail(LayoutFilePath.filename().string() + " [" + std::string(section) + "] " + std::string(key) + "=" +
                    text,
                GetWord(95));
  return fallback;
}

std::string ReadLayoutStream(std::string_view section, std::string_view key) {
  if (!LayoutFile) return {};
  return LayoutFile->GetBinary(section, key);
}

void SaveDockState(vb::Form& form) { SaveDock(TargetOf(form)); }
void SaveDockState(vb::Control& control) { SaveDock(TargetOf(control)); }
bool LoadDockState(vb::Form& form) { return LoadDock(TargetOf(form)); }
bool LoadDockState(vb::Control& control) { return LoadDock(TargetOf(control)); }

// The control's name is the key prefix, which lets several controls share the section of their
// form: Panel_Bottom yields Panel_BottomTop, Panel_BottomLeft and so on.
void SaveControlLayout(vb::Control& c, std::string_view section) {
  const LayoutKind* kind = LayoutKindOf(c);
  if (kind == nullptr) return;
  const std::string& n = c.Name;
  switch (*kind) {
    case LayoutKind::Box:
    case LayoutKind::PageControl:
      WriteLayoutInteger(section, n + "Top", Pixels(c.Top));
      WriteLayoutInteger(section, n + "Left", Pixels(c.Left));
      WriteLayoutInteger(section, n + "Width", Pixels(c.Width));
      // This spelling of the key is part of the file format. Saving, loading and the default
      // layout must agree on it, or stored heights are no longer found.
      WriteLayoutInteger(section, n + "Hieght", Pixels(c.Height));
      if (*kind == LayoutKind::PageControl) {
        if (auto* page = PropOf<int16_t>(c, "PageIndex")) WriteLayoutInteger(section, n + "PageIndex", *page);
      }
      break;
    case LayoutKind::CategoryPanel:
      // The bare control name is the key, with no suffix; 1 means collapsed.
      if (auto* collapsed = PropOf<bool>(c, "Collapsed")) WriteBool(section, n, *collapsed);
      break;
    case LayoutKind::TabSheet:
      break;  // a tab sheet's caption is only read back
    case LayoutKind::ListView: {
      std::vector<int32_t> widths;
      // The cast relies on the exact kind name found in the table, as does the one for string
      // grids below.
      for (const vb::ColumnHeader& column : static_cast<vb::ListView&>(c).Columns()) widths.push_back(Pixels(column.Width));
      SaveColumnWidths(section, n + "ListColumn", widths);
      break;
    }
    case LayoutKind::StringGrid:
      SaveColumnWidths(section, n + "Column", GridColumnWidths(static_cast<vb::StringGrid&>(c)));
      break;
  }
}

void LoadControlLayout(vb::Control& c, std::string_view section) {
  const LayoutKind* kind = LayoutKindOf(c);
  if (kind == nullptr) return;
  const std::string& n = c.Name;
  switch (*kind) {
    case LayoutKind::Box:
    case LayoutKind::PageControl:
      c.Top = Twips(ReadLayoutInteger(section, n + "Top", Pixels(c.Top)));
      c.Left = Twips(ReadLayoutInteger(section, n + "Left", Pixels(c.Left)));
      c.Width = Twips(ReadLayoutInteger(section, n + "Width", Pixels(c.Width)));
      c.Height = Twips(ReadLayoutInteger(section, n + "Hieght", Pixels(c.Height)));
      if (*kind == LayoutKind::PageControl) {
        if (auto* page = PropOf<int16_t>(c, "PageIndex")) {
          *page = static_cast<int16_t>(ReadLayoutInteger(section, n + "PageIndex", *page));
        }
      }
      break;
    case LayoutKind::CategoryPanel:
      if (auto* collapsed = PropOf<bool>(c, "Collapsed")) {
        *collapsed = ReadLayoutInteger(section, n, *collapsed ? 1 : 0) != 0;
      }
      break;
    case LayoutKind::TabSheet:
      // Without a key the sheet keeps the caption it has.
      if (auto* caption = PropOf<std::string>(c, "Caption")) *caption = ReadLayoutString(section, n, caption->get());
      break;
    case LayoutKind::ListView: {
      auto& view = static_cast<vb::ListView&>(c);
      const std::vector<int32_t> widths =
          LoadListViewColumnWidths(section, n, static_cast<std::size_t>(view.ColumnCount()));
      // The width list was built for this same column count, so each index has an entry.
      for (int32_t i = 0; i < view.ColumnCount(); ++i) view.SetColumnWidth(i, Twips(widths[static_cast<std::size_t>(i)]));
      break;
    }
    case LayoutKind::StringGrid: {
      auto& grid = static_cast<vb::StringGrid&>(c);
      // Unlike a list view, a grid passes its present widths as fallbacks, so columns without a
      // key keep theirs to the nearest pixel.
      const std::vector<int32_t> widths = LoadStringGridColumnWidths(section, n, GridColumnWidths(grid));
      for (std::size_t i = 0; i < widths.size(); ++i) grid.SetColWidths(static_cast<int32_t>(i), Twips(widths[i]));
      break;
    }
  }
}

void SaveColumnWidths(std::string_view section, std::string_view key_prefix, const std::vector<int32_t>& widths) {
  // Indexes count from 0. Keys of columns that no longer exist are not removed; loading ignores
  // them because it asks only for the columns present.
  for (std::size_t i = 0; i < widths.size(); ++i) {
    WriteLayoutInteger(section, std::string(key_prefix) + std::to_string(i), widths[i]);
  }
}

std::vector<int32_t> LoadListViewColumnWidths(std::string_view section, std::string_view name, std::size_t columns) {
  std::vector<int32_t> widths;
  for (std::size_t i = 0; i < columns; ++i) {
    widths.push_back(ReadLayoutInteger(section, std::string(name) + "ListColumn" + std::to_string(i), 50));
  }
  return widths;
}

std::vector<int32_t> LoadStringGridColumnWidths(std::string_view section, std::string_view name,
                                                const std::vector<int32_t>& current) {
  std::vector<int32_t> widths;
  for (std::size_t i = 0; i < current.size(); ++i) {
    widths.push_back(ReadLayoutInteger(section, std::string(name) + "Column" + std::to_string(i), current[i]));
  }
  return widths;
}

namespace {

// Returns a copy, so changes to it do not reach the form. A form that is not dockable yields the
// default state and counts as floating.
vb::DockState DockOf(vb::Form& f) {
  auto* d = dynamic_cast<vb::Dockable*>(&f);
  return d != nullptr ? d->Dock : vb::DockState{};
}

}  // namespace

// Keeps the form's address, so the form must outlive the entry. The callback may be empty;
// otherwise it is called at once, so that the check mark matches the window from the start.
void InitDockFormEntry(DockFormEntry& entry, vb::Form& form, std::function<void(bool)> set_action_checked) {
  entry.Form = &form;
  entry.SetActionChecked = std::move(set_action_checked);
  if (entry.SetActionChecked) entry.SetActionChecked(IsDockFormShown(entry));
}

// For a floating window, or one docked in a known host, Visible decides. A dock site counts as not
// shown, and a window marked as docked without a host counts as shown whatever its Visible says.
bool IsDockFormShown(const DockFormEntry& entry) {
  const vb::DockState dock = DockOf(*entry.Form);
  if (!dock.Docked) return entry.Form->Visible;
  if (dock.IsDockSite) return false;
  if (dock.Host != vb::DockHost::None) return entry.Form->Visible;
  return true;
}

bool ToggleDockForm(DockFormEntry& entry) {
  const vb::DockState dock = DockOf(*entry.Form);
  const bool floating = !dock.Docked;
  // A dock site, or a window docked without a host, is left as it is, check mark included. The
  // result tells only whether the window floated, so false does not mean that nothing was toggled.
  if (floating || (dock.Host != vb::DockHost::None && !dock.IsDockSite)) {
    const bool shown = !entry.Form->Visible;
    entry.Form->Visible = shown;
    if (entry.SetActionChecked) entry.SetActionChecked(shown);
    return floating;
  }
  return false;
}

void ResetDockForm(DockFormEntry& entry) {
  vb::Form& f = *entry.Form;
  f.Visible = true;
  if (entry.SetActionChecked) entry.SetActionChecked(true);
  // Floating or docked, the list comes back floating on the screen from (100, 100), 300 x 500.
  if (auto* d = dynamic_cast<vb::Dockable*>(&f)) {
    // Only the docking record is cleared, and the size kept for undocking is not used; the fixed
    // placement below takes its place.
    d->Dock.Docked = false;
    d->Dock.Host = vb::DockHost::None;
    d->Dock.HostName.clear();
  }
  f.Move(Twips(100), Twips(100), Twips(300), Twips(500));
}

namespace {

// The default layout, section by section; each section ends with an empty line.
constexpr std::string_view kDefaultLayout = R"([frmNestMain]
Left=133
Top=44
Width=1033
Height=908
Docking=0
DockSiteName=
DockSite=0
Visible=1
UndockWidth=1033
UndockHeight=784
LRDockWidth=1033
TBDockHeight=784
WindowState=0
Panel_BottomTop=809
Panel_BottomLeft=0
Panel_BottomWidth=1017
Panel_BottomHieght=61

[frmDuctPartsList]
Left=1
Top=24
Width=265
Height=337
Docking=1
DockSiteName=
DockSite=0
Visible=1
UndockWidth=265
UndockHeight=337
LRDockWidth=265
TBDockHeight=603
WindowState=0
ListViewListColumn0=47
ListViewListColumn1=80
ListViewListColumn2=47
ListViewListColumn3=36
ListViewListColumn4=37
ListViewListColumn5=46
PageControl_ListTop=0
PageControl_ListLeft=0
PageControl_ListWidth=265
PageControl_ListHieght=181
PageControl_ListPageIndex=0

[frmDuctSheetList]
Left=1
Top=388
Width=265
Height=389
Docking=1
DockSiteName=
DockSite=0
Visible=1
UndockWidth=265
UndockHeight=389
LRDockWidth=265
TBDockHeight=603
WindowState=0
ListViewListColumn0=50
ListViewListColumn1=50
ListViewListColumn2=50
ListViewListColumn3=50
ListViewListColumn4=50
ListViewListColumn5=50
PageControl_ListTop=0
PageControl_ListLeft=0
PageControl_ListWidth=265
PageControl_ListHieght=127
PageControl_ListPageIndex=0

[frmDuctProperty]
Left=0
Top=0
Width=202
Height=630
Docking=1
DockSiteName=DockTabSet
DockSite=0
Visible=1
UndockWidth=202
UndockHeight=630
LRDockWidth=202
TBDockHeight=360
WindowState=0
StringGrid_PartsColumn0=100
StringGrid_PartsColumn1=100
StringGrid_SheetColumn0=120
StringGrid_SheetColumn1=100

[MyPanel]
Left=25
Top=28
Width=267
Height=779
Docking=1
DockSiteName=
DockSite=1
DockSiteData=@DOCKDATA@
Visible=1
UndockWidth=146
UndockHeight=628
LRDockWidth=146
TBDockHeight=628

[frm集計表]
Left=50
Top=50
Width=720
Height=570
Docking=0
DockSiteName=
DockSite=0
Visible=0
UndockWidth=720
UndockHeight=570
LRDockWidth=720
TBDockHeight=570
WindowState=0

[frmDXFMain]
Left=25
Top=25
Width=1172
Height=679
Docking=0
DockSiteName=
DockSite=0
Visible=0
UndockWidth=1040
UndockHeight=679
LRDockWidth=1040
TBDockHeight=679
WindowState=0
ListView_PartsListColumn0=90
ListView_PartsListColumn1=200
ListView_PartsListColumn2=70
ListView_PartsListColumn3=260
ListView_PartsListColumn4=50

[frmNCDataView]
Left=-8
Top=-8
Width=1040
Height=784
Docking=0
DockSiteName=
DockSite=0
Visible=0
UndockWidth=769
UndockHeight=753
LRDockWidth=769
TBDockHeight=753
WindowState=2
StringGridColumn0=120
StringGridColumn1=120

[frm全体設定]
Left=328
Top=134
Width=777
Height=748
Docking=0
DockSiteName=
DockSite=0
Visible=0
UndockWidth=777
UndockHeight=748
LRDockWidth=777
TBDockHeight=748
WindowState=0
PageControlTop=9
PageControlLeft=200
PageControlWidth=561
PageControlHieght=637
PageControlPageIndex=1
CategoryPanel_全体=1
CategoryPanel_シート=1
CategoryPanel_ネスティング=0

[frm機械設定]
Left=328
Top=220
Width=777
Height=700
Docking=0
DockSiteName=
DockSite=0
Visible=0
UndockWidth=777
UndockHeight=700
LRDockWidth=777
TBDockHeight=700
WindowState=0
PageControlTop=0
PageControlLeft=0
PageControlWidth=560
PageControlHieght=553
PageControlPageIndex=6
CategoryPanel_テーブル=1
CategoryPanel_シート=1
CategoryPanel_自動ネスティング=1
CategoryPanel_ＮＣデータ=0

)";

}  // namespace

std::string DefaultLayoutText() {
  // The dock data goes in as hexadecimal digits, so its own line feeds appear as 0A and the
  // newline replacement that follows cannot alter them.
  std::string text = vb::Replace(kDefaultLayout, "@DOCKDATA@", Hex(kDefaultMyPanelDockData));
  return vb::Replace(text, "\n", "\r\n");
}

// Writes straight to disk and leaves any open layout untouched. The text needs the Japanese code
// page because section names such as [frm全体設定] are not ASCII.
void WriteDefaultLayoutFile(const fs::path& path) {
  vb::MkDirs(path.parent_path());
  vb::WriteTextFile(path, DefaultLayoutText(), vb::TextEncoding::CP932);
}

// Narrower than ClearGlobalProcessState: the language file and the message log registrations stay.
// Here, too, an open layout is dropped without being saved.
void Reset_Layout_File_State() {
  NestMainWindow = nullptr;
  LayoutFile.reset();
  LayoutFilePath.clear();
}

}  // namespace nest
