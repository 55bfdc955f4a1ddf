/*
 * Turns the text of DXF drawings into records of a fixed-size pool that the preview and the later
 * steps work on. A drawing is loaded as a list of lines and read as pairs of group code and value;
 * the values collect in numbered slots, and an entity is made from them when the next code 0 shows
 * that its groups are complete. Blocks are cut out to files of their own while the list is read,
 * and an insert switches the reading to such a file until its ENDBLK. Layers carry a role that
 * each new record copies, and a later change of role reaches the records in a separate step. The
 * group table and role names are shared by all readers and must be filled before the first drawing
 * is read.
 */
#include "nest/dxf/dxf_reader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ui_words.h"
#include "platform/forms/list_view.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_string.h"

namespace nest {

// Shared by all readers and changed while reading: the countdowns for codes 10 and 20 live here,
// so two readings must not overlap.
std::array<DXFGroupEntry, kGroupCodes> DXFGroupTable{};
std::array<std::string, 3> DXFRoleNames;
std::string CurrentDXFFileName;
// The polyline being built. It holds bare pointers to pool records, so it means something only as
// long as those records stay in use.
DXFPolylineState DXFPolyline;

namespace {

// The group codes the reader keeps, and where each goes.
struct GroupRow {
  // The group code itself is the index into DXFGroupTable, so it must lie below kGroupCodes.
  int32_t code;
  uint8_t kind;
  // Index into Strings, Doubles or Integers, depending on the kind. The handlers use these numbers
  // directly (code 8 is Strings[6], code 40 is Doubles[6]), so a slot moved here must be moved
  // there too. The X and Y lists do not use it.
  uint16_t slot;
};
constexpr GroupRow kGroupRows[] = {
    {0, kGroupCommand, 0}, {1, kGroupString, 1}, {2, kGroupString, 2},  {3, kGroupString, 3},
    {5, kGroupString, 4},  {6, kGroupString, 5}, {8, kGroupString, 6},  {62, kGroupString, 7},
    {10, kGroupXList, 0},  {20, kGroupYList, 0}, {11, kGroupDouble, 1}, {21, kGroupDouble, 3},
    {30, kGroupDouble, 4}, {31, kGroupDouble, 5}, {40, kGroupDouble, 6}, {41, kGroupDouble, 7},
    {50, kGroupDouble, 8}, {51, kGroupDouble, 9}, {70, kGroupInteger, 0}, {72, kGroupInteger, 1},
    {73, kGroupInteger, 2}, {90, kGroupInteger, 3},
};

// The UI words of the role names: cut, mark, not used.
constexpr int32_t kRoleWords[3] = {86, 40, 95};

// Role pens: white, cyan, red; width 1, solid.
constexpr TColor kRoleColours[3] = {clWhite, clAqua, clRed};

// The one layer that takes every entity when the main settings do not tell layers apart.
constexpr const char* kAllLayersName = "dxf_group";
constexpr double kMaxReasonable = 1e300;

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

// The platform's conversions: blanks around the number allowed, anything else is no number.
bool ToInteger(std::string_view text, int32_t& out) {
  // The text must be used up to its end: " 10 " gives 10, while "10a" and a blank line are
  // refused. On refusal the caller's value stays as it was.
  const std::string t = Trim(text);
  if (t.empty()) return false;
  char* end = nullptr;
  // strtol reports an overflow only through errno and does not clear it on success, so an old
  // ERANGE would otherwise refuse a good number.
  errno = 0;
  const long v = std::strtol(t.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int32_t>(v);
  return true;
}

bool ToDouble(std::string_view text, double& out) {
  const std::string t = Trim(text);
  if (t.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // strtod also accepts words such as "inf" and "nan"; they are refused here, because one such
  // value would spoil the box and every offset derived from it.
  if (*end != '\0' || !std::isfinite(v) || std::fabs(v) > kMaxReasonable) return false;
  out = v;
  return true;
}

// A file of lines in the ANSI code page (CP932); a line that is no CP932 text stays as it is read.
std::vector<std::string> LoadLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Adds the bytes from start up to, but not including, end as one line.
  auto add = [&](std::size_t end) {
    const std::string_view raw(bytes.data() + start, end - start);
    try {
      lines.push_back(vb::FromCP932(raw));
    } catch (const std::exception&) {
      lines.emplace_back(raw);
    }
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      add(i);
      // CR LF counts as one line end. Taken as two, it would put an empty line after each line and
      // break the pairing of code and value.
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  // A last line without a line end still counts, while a line end at the very end of the file adds
  // no empty line.
  if (start < bytes.size()) add(bytes.size());
  return lines;
}

// Writes each line with CR LF, replacing what the file held. A line that cannot be converted to
// CP932 goes out byte for byte, the counterpart of what LoadLines does, so a block survives the
// trip through its file.
bool SaveLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  for (const std::string& line : lines) {
    try {
      out << vb::ToCP932(line);
    } catch (const std::exception&) {
      out << line;
    }
    out << "\r\n";
  }
  return static_cast<bool>(out);
}

// Compares byte by byte. The casts are needed because tolower is undefined for the negative values
// that a signed char can have.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

// Numbers start at 1 and are padded to two digits: 3 gives Block03.dxf, 100 gives Block100.dxf.
std::string BlockFileName(std::size_t number) {
  char name[32];
  std::snprintf(name, sizeof name, "Block%02zu.dxf", number);
  return name;
}

double Radians(double degrees) { return degrees * kPi / 180.0; }

}  // namespace

// Must run before a drawing is read, and again after Reset_DXF_Reader_State. The role names are
// fetched here once, so the UI words have to be available by then.
void InitDXFGroupTable() {
  DXFGroupTable.fill(DXFGroupEntry{});
  for (const GroupRow& row : kGroupRows) {
    DXFGroupEntry& e = DXFGroupTable[static_cast<std::size_t>(row.code)];
    e.Kind = row.kind;
    e.Slot = row.slot;
  }
  for (int32_t i = 0; i < 3; ++i) DXFRoleNames[static_cast<std::size_t>(i)] = GetWord(kRoleWords[i]);
}

// ---- the records ----

void T_DXFPrimitiveData::Clear() {
  // Index is left alone, since it names the slot and is set only when the record is first
  // allocated. The coordinates and the text also stay, so whoever makes the next record here must
  // set those its kind uses.
  Flags = 0;
  OutputJointBits = 0;
  Kind = 0;
  Previous = Next = Owner = nullptr;
  Layer = nullptr;
  ListItem = -1;
  PartsRecord = {};
  Region.reset();
  Direction = 0;
  Hole = 0;
  Name.clear();
}

// Turns the piece to run the other way: an arc stored from 0 to 90 degrees with direction 0
// becomes one from 90 to 0 with direction 1. The sweep keeps its value, and the links to
// neighbours are not touched.
void T_DXFPrimitiveData::Reverse() {
  std::swap(First, Second);
  std::swap(StartAngle, EndAngle);
  Direction = Direction == 0 ? 1 : 0;
}

// ---- the pool ----

T_DXFPrimitive::T_DXFPrimitive(T_DrawClass* sink) : Sink(sink) {
  // A sink that has a store lends it to the pool; otherwise the pool owns one. PreviewStore is
  // therefore a plain pointer, and a borrowed store must outlive the pool.
  if (sink != nullptr && sink->Store != nullptr) {
    PreviewStore = sink->Store;
  } else {
    own_store_ = std::make_unique<T_ShapeDataClass>();
    PreviewStore = own_store_.get();
  }
  // The loop runs to kDXFLayers inclusive: the extra entry at the end takes whatever does not fit
  // into the table.
  for (int16_t i = 0; i <= kDXFLayers; ++i) Layers[static_cast<std::size_t>(i)].Index = i;
}

T_DXFPrimitive::~T_DXFPrimitive() = default;

// Leaves the box inside out, so that the first point sets both sides: after a reset, ExtendBounds
// with (5, 3) makes MinX and MaxX 5, MinY and MaxY 3.
void T_DXFPrimitive::ResetBox() {
  MinX = MinY = kBoxReset;
  MaxX = MaxY = -kBoxReset;
}

// Each real layer gets a pen of its own behind kDXFLayerPenBase, coloured by its role, and keeps a
// pointer to it, so that ShowLayerRole can recolour one layer alone. The roles must be valid
// before this runs, since they index the colours.
void T_DXFPrimitive::ResetPens() {
  for (int32_t i = 0; i < kPenTableEntries; ++i) Pens[static_cast<std::size_t>(i)] = kDefaultPenTable[static_cast<std::size_t>(i)];
  for (int32_t i = 0; i < kDXFLayers; ++i) {
    T_DXFLayer& layer = Layers[static_cast<std::size_t>(i)];
    PenEntry& pen = Pens[static_cast<std::size_t>(kDXFLayerPenBase) + static_cast<std::size_t>(i)];
    pen = {kRoleColours[layer.Role], 1, psSolid, bsClear};
    layer.Pen = &pen;
  }
  // The overflow entry has no pen, which is why users of Pen test it for null.
  Layers[kDXFLayers].Pen = nullptr;
  if (Sink != nullptr) Sink->SetColorTable(Pens.data(), kDXFPenTableEntries);
}

void T_DXFPrimitive::Reset() {
  LayerCount = 0;
  for (T_DXFLayer& layer : Layers) {
    layer.Name.clear();
    layer.Role = kRoleCut;
  }
  // The loop above gave every entry the cut role; the overflow entry must go back to not used, or
  // entities on surplus layers would end up in the parts.
  Layers[kDXFLayers].Role = kRoleNotUsed;
  LayerOverflowWarned = false;
  // The records stay allocated for reuse. Pointers to them held elsewhere remain valid but then
  // point at cleared records.
  for (auto& r : Records) {
    if (r) r->Clear();
  }
  RecordCount = 0;
  CurrentRole = kRoleCut;
  CurrentLayerIndex = 0;
  // With a borrowed store this empties the sink's own shapes as well.
  PreviewStore->Clear();
  ResetPens();
  FileOffset = {};
  ResetBox();
  PartRows.clear();
  LayerRows.clear();
}

// Hands out the lowest free slot and stamps it with the current file, layer and role, so the layer
// must be selected first. The record is not yet marked in use: the caller has to set kDXFInUse
// before another record is asked for. When all slots are taken the result is null, which the
// handlers pass on as a failure that ends the reading.
T_DXFPrimitiveData* T_DXFPrimitive::NewPrimitive() {
  for (int32_t slot = 0; slot < kDXFRecordSlots; ++slot) {
    auto& r = Records[static_cast<std::size_t>(slot)];
    if (!r) {
      r = std::make_unique<T_DXFPrimitiveData>();
      r->Index = static_cast<int16_t>(slot);
    } else if (r->InUse()) {
      continue;
    } else {
      r->Clear();
    }
    ++RecordCount;
    r->FileName = CurrentDXFFileName;
    r->LayerIndex = CurrentLayerIndex;
    r->Layer = &Layers[std::min<std::size_t>(CurrentLayerIndex, kDXFLayers)];
    r->Role = CurrentRole;
    return r.get();
  }
  LogSystemError(40);
  return nullptr;
}

// Null or an already free record is ignored, which keeps RecordCount right on a second call.
// Neighbours that link to the record are not changed; the reader uses this only for a lone move
// that has none.
void T_DXFPrimitive::FreePrimitive(T_DXFPrimitiveData* record) {
  if (record == nullptr || !record->InUse()) return;
  record->Clear();
  --RecordCount;
}

std::vector<T_DXFPrimitiveData*> T_DXFPrimitive::RecordsInUse() const {
  std::vector<T_DXFPrimitiveData*> out;
  // The search stops once RecordCount records are found, so a count that is too low would silently
  // drop the last ones. The order is that of the slots, which differs from the order of making
  // once a freed slot has been reused.
  for (int32_t slot = 0; slot < kDXFRecordSlots && static_cast<int32_t>(out.size()) < RecordCount; ++slot) {
    T_DXFPrimitiveData* r = Records[static_cast<std::size_t>(slot)].get();
    if (r != nullptr && r->InUse()) out.push_back(r);
  }
  return out;
}

// Moves, circles and texts are made with kDXFHead; lines, arcs and relative steps are not.
std::vector<T_DXFPrimitiveData*> T_DXFPrimitive::HeadsInUse() const {
  std::vector<T_DXFPrimitiveData*> out;
  for (T_DXFPrimitiveData* r : RecordsInUse()) {
    if (r->IsHead()) out.push_back(r);
  }
  return out;
}

void T_DXFPrimitive::ExtendBounds(const DPoint& p) {
  MinX = std::min(MinX, p.x);
  MaxX = std::max(MaxX, p.x);
  MinY = std::min(MinY, p.y);
  MaxY = std::max(MaxY, p.y);
}

// Starts a chain: Second holds the absolute point, and the steps that follow are relative to it.
T_DXFPrimitiveData* T_DXFPrimitive::NewMove(const DPoint& point) {
  T_DXFPrimitiveData* r = NewPrimitive();
  if (r == nullptr) return nullptr;
  r->Kind = kDXFMove;
  r->Flags = kDXFHead | kDXFMadeChained | kDXFInUse;
  r->First = {};
  r->Second = point;
  ExtendBounds(point);
  return r;
}

// Second is a distance, not a place, so the box cannot be extended here. The caller does it with
// the absolute vertex.
T_DXFPrimitiveData* T_DXFPrimitive::NewLineTo(const DPoint& step) {
  T_DXFPrimitiveData* r = NewPrimitive();
  if (r == nullptr) return nullptr;
  r->Kind = kDXFLineTo;
  r->Flags = kDXFMadeChained | kDXFInUse;
  r->First = {};
  r->Second = step;
  return r;
}

T_DXFPrimitiveData* T_DXFPrimitive::NewLine(const DPoint& a, const DPoint& b) {
  T_DXFPrimitiveData* r = NewPrimitive();
  if (r == nullptr) return nullptr;
  r->Kind = kDXFLine;
  r->Flags = kDXFInUse;
  r->First = a;
  r->Second = b;
  ExtendBounds(a);
  ExtendBounds(b);
  return r;
}

T_DXFPrimitiveData* T_DXFPrimitive::NewCircle(const DPoint& centre, double radius) {
  T_DXFPrimitiveData* r = NewPrimitive();
  if (r == nullptr) return nullptr;
  r->Kind = kDXFCircle;
  r->Flags = kDXFHead | kDXFMadeChained | kDXFInUse;
  r->Centre = centre;
  r->Radius = radius;
  // A circle starts and ends at its rightmost point. Centre (10, 5) with radius 2 gives (12, 5),
  // and a box from (8, 3) to (12, 7).
  r->First = r->Second = {centre.x + radius, centre.y};
  r->StartAngle = 0.0;
  r->EndAngle = 360.0;
  r->Sweep = 360.0;
  ExtendBounds({centre.x - radius, centre.y - radius});
  ExtendBounds({centre.x + radius, centre.y + radius});
  return r;
}

T_DXFPrimitiveData* T_DXFPrimitive::NewArc(const DPoint& centre, double radius, double start, double end) {
  T_DXFPrimitiveData* r = NewPrimitive();
  if (r == nullptr) return nullptr;
  r->Kind = kDXFArc;
  r->Flags = kDXFInUse;
  r->Centre = centre;
  r->Radius = radius;
  r->StartAngle = start;
  r->EndAngle = end;
  // A DXF arc runs counter-clockwise from its start angle to its end angle; an end of exactly 0 is the
  // full turn back to the x axis.
  if (end == 0.0) {
    // From 270 to 0 the sweep is 90 and the end is kept as 360; from 0 to 0 it is a full 360.
    r->Sweep = 360.0 - start;
    r->EndAngle = 360.0;
  } else if (end >= start) {
    r->Sweep = end - start;
  } else {
    // The arc passes the x axis: from 350 to 10 the sweep is 10 + 360 - 350 = 20.
    r->Sweep = end + 360.0 - start;
  }
  r->First = {centre.x + radius * std::cos(Radians(start)), centre.y + radius * std::sin(Radians(start))};
  r->Second = {centre.x + radius * std::cos(Radians(end)), centre.y + radius * std::sin(Radians(end))};
  r->Direction = 0;
  ExtendBounds(r->First);
  ExtendBounds(r->Second);
  return r;
}

// A text borrows fields of the other kinds: First holds the width and height of a character cell,
// Second the position, Sweep the rotation. The box is not extended, so texts do not influence
// where the next drawing lies.
T_DXFPrimitiveData* T_DXFPrimitive::NewText(const DPoint& position, const DPoint& cell, double rotation,
                                            std::string_view text) {
  T_DXFPrimitiveData* r = NewPrimitive();
  if (r == nullptr) return nullptr;
  r->Kind = kDXFText;
  r->Flags = kDXFHead | kDXFMadeChained | kDXFInUse;
  r->First = cell;
  r->Second = position;
  r->Radius = 16.0;
  r->Sweep = rotation;
  r->Text = std::string(text);
  return r;
}

// ---- layers ----

void T_DXFPrimitive::SelectLayer(std::string_view name) {
  // Names are compared exactly, including case. Known layers are looked up before the table's
  // limit is tested, so they still work when it is full, and a layer met again keeps the role it
  // has.
  for (int32_t i = 0; i < LayerCount; ++i) {
    T_DXFLayer& layer = Layers[static_cast<std::size_t>(i)];
    if (layer.Name == name) {
      CurrentLayerIndex = static_cast<uint16_t>(i);
      CurrentRole = layer.Role;
      return;
    }
  }
  if (LayerCount >= kDXFLayers) {
    // The table holds 32 layers: whatever lies on further layers is kept out of the parts.
    if (!LayerOverflowWarned) WarningDetail("DXF LAYER > 32", name);
    // One warning is enough until the next Reset; otherwise each entity on a surplus layer would
    // raise it again.
    LayerOverflowWarned = true;
    CurrentLayerIndex = kDXFLayers;
    CurrentRole = kRoleNotUsed;
    return;
  }
  T_DXFLayer& layer = Layers[static_cast<std::size_t>(LayerCount)];
  layer.Name = std::string(name);
  layer.Role = kRoleCut;
  CurrentLayerIndex = static_cast<uint16_t>(LayerCount);
  CurrentRole = kRoleCut;
  ++LayerCount;
}

// Row i stands for layer i, and LayerRows is what the role functions below look up. It is filled
// even without a list view, so roles can be changed without one.
void T_DXFPrimitive::FillLayerList() {
  LayerRows.clear();
  if (LayerListView != nullptr) LayerListView->ClearItems();
  for (int32_t i = 0; i < LayerCount; ++i) {
    T_DXFLayer& layer = Layers[static_cast<std::size_t>(i)];
    LayerRows.push_back(&layer);
    if (LayerListView != nullptr) {
      LayerListView->AddItem(std::to_string(i), {layer.Name, DXFRoleNames[static_cast<std::size_t>(layer.Role)]},
                             layer.Role);
    }
  }
}

// Expects a row already checked by the caller. Brings the layer's pen, the role name in column 2
// and the row's image into line with the role.
void T_DXFPrimitive::ShowLayerRole(int32_t row) {
  T_DXFLayer* layer = LayerRows[static_cast<std::size_t>(row)];
  if (layer->Pen != nullptr) *layer->Pen = {kRoleColours[layer->Role], 1, psSolid, bsClear};
  if (LayerListView != nullptr && row < LayerListView->ItemCount()) {
    LayerListView->SetCellText(row, 2, DXFRoleNames[static_cast<std::size_t>(layer->Role)]);
    LayerListView->SetItemImage(row, layer->Role);
  }
}

// Moves the role one step toward not used and stops there, which also keeps it a valid index for
// the colours and names. The result is true even when the role was already the last one; false
// means that there is no such row. Records keep their old role until ApplyLayerRoles runs.
bool T_DXFPrimitive::RaiseLayerRole(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(LayerRows.size())) return false;
  T_DXFLayer* layer = LayerRows[static_cast<std::size_t>(row)];
  layer->Role = std::min<int16_t>(static_cast<int16_t>(layer->Role + 1), kRoleNotUsed);
  ShowLayerRole(row);
  return true;
}

bool T_DXFPrimitive::LowerLayerRole(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(LayerRows.size())) return false;
  T_DXFLayer* layer = LayerRows[static_cast<std::size_t>(row)];
  layer->Role = std::max<int16_t>(static_cast<int16_t>(layer->Role - 1), kRoleCut);
  ShowLayerRole(row);
  return true;
}

// Copies the roles of the layers to the records already made. A text is marked rather than cut: on
// a cut layer it gets the mark role, while on a layer not used it stays out like everything else.
void T_DXFPrimitive::ApplyLayerRoles() {
  for (T_DXFPrimitiveData* r : RecordsInUse()) {
    const int16_t role = r->Layer != nullptr ? r->Layer->Role : kRoleCut;
    r->Role = r->Kind == kDXFText && role != kRoleNotUsed ? kRoleMark : role;
  }
}

// ---- the reader ----

T_DXFClass::T_DXFClass(T_DrawClass* sink) : pool_(std::make_unique<T_DXFPrimitive>(sink)) {
  // Entry 0 is not used: coordinates are stored from index 1 up, and Point reads entry 1.
  // StoreGroup enlarges the lists when a polyline needs more room.
  XList.assign(1000, 0.0);
  YList.assign(1000, 0.0);
  Reset();
}

T_DXFClass::~T_DXFClass() = default;

void T_DXFClass::Reset() {
  FileName.clear();
  PolylineFirstOnly = false;
  PolylineHasSegment = false;
  pool_->Reset();
}

// Gives 1 when the path is no regular file or a record could not be made. A drawing that breaks
// off with a read error still gives 0, with the records made up to there kept.
int32_t T_DXFClass::ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return 1;
  FileName = path;
  // Must be set before the groups are read, as each new record copies this name.
  CurrentDXFFileName = path.filename().string();
  MainList = LoadLines(path);
  CurrentList = &MainList;
  pool_->Preview = true;
  // Reading the same file again makes new records but no second entry, so AddXcopyLines copies it
  // only once.
  const bool known = std::any_of(FileList.begin(), FileList.end(), [&](const std::filesystem::path& p) {
    return EqualsIgnoreCase(p.string(), path.string());
  });
  if (!known) FileList.push_back(path);
  return ReadGroups();
}

DPoint T_DXFClass::Point() const { return {XList[1], YList[1]}; }

// The code must lie within the table; ReadGroups checks that. Slots keep their value until the
// next group of the same code, even across entities. A value that is no number throws, which ends
// the reading of the drawing.
void T_DXFClass::StoreGroup(int32_t code, const std::string& value) {
  DXFGroupEntry& e = DXFGroupTable[static_cast<std::size_t>(code)];
  switch (e.Kind) {
    case kGroupCommand:
      Strings[e.Slot] = value;
      // After a command, only the first 10 and the first 20 are kept, at index 1, where Point
      // looks. A polyline raises the countdown again with code 90.
      DXFGroupTable[10].Countdown = 1;
      DXFGroupTable[20].Countdown = 1;
      break;
    case kGroupString:
      Strings[e.Slot] = value;
      break;
    case kGroupDouble: {
      double v = 0.0;
      if (!ToDouble(value, v)) throw std::runtime_error("number");
      Doubles[e.Slot] = v;
      break;
    }
    case kGroupXList:
    case kGroupYList: {
      double v = 0.0;
      if (!ToDouble(value, v)) throw std::runtime_error("number");
      if (e.Countdown > 0) {
        std::vector<double>& list = e.Kind == kGroupXList ? XList : YList;
        // The drawing's offset is added here for codes 10 and 20 only. Points from codes 11 and 21
        // are stored raw, and the handlers add it themselves.
        const double offset = e.Kind == kGroupXList ? pool_->FileOffset.x : pool_->FileOffset.y;
        const auto at = static_cast<std::size_t>(e.Countdown);
        if (list.size() <= at) list.resize(at + 1, 0.0);
        // The countdown is the index, so a list fills from the top: with 4 vertices announced, the
        // first x goes to entry 4 and the last to entry 1. Values beyond the announced number are
        // ignored.
        list[at] = v + offset;
        --e.Countdown;
      }
      break;
    }
    case kGroupInteger: {
      int32_t v = 0;
      if (!ToInteger(value, v)) throw std::runtime_error("number");
      Integers[e.Slot] = v;
      // The count has to come before the vertices, since it decides where they go. A negative
      // count is taken as 0, and no coordinates are stored.
      if (code == 90) {
        // Every vertex of a polyline has its place, however many it has.
        DXFGroupTable[10].Countdown = std::max(v, 0);
        DXFGroupTable[20].Countdown = std::max(v, 0);
      }
      break;
    }
    default:
      break;
  }
}

// Walks CurrentList pair by pair. The list and LineIndex can both change within Dispatch, when a
// block is inserted or ends, so the loop looks at them afresh each time.
int32_t T_DXFClass::ReadGroups() {
  T_DXFPrimitive& pool = *pool_;
  Handler = nullptr;
  Stop = false;
  SectionNamePending = false;
  InEntities = false;
  LineIndex = 0;
  SavedLineIndex = 0;
  // Each file lies right of and above the ones read before, by twice their extent.
  if (!pool.BoxIsReset()) {
    // This needs the box of the drawing before, so it must come ahead of ResetBox. If that one ran
    // from (0, 0) to (120.7, 80.2), x moves on by 240; y, which ENDSEC had set to 80.2, moves on
    // by 160 to 240.2.
    pool.FileOffset.x += 2.0 * std::trunc(std::fabs(pool.MaxX - pool.MinX));
    pool.FileOffset.y += 2.0 * std::trunc(std::fabs(pool.MaxY - pool.MinY));
  }
  // Block files are numbered by position in this list, so each drawing starts again at 1 and
  // overwrites the files of the one before.
  BlockNames.clear();
  pool.ResetBox();

  try {
    while (LineIndex < static_cast<int32_t>(CurrentList->size()) && !Stop) {
      int32_t code = 0;
      if (!ToInteger((*CurrentList)[static_cast<std::size_t>(LineIndex++)], code)) throw std::runtime_error("code");
      if (LineIndex >= static_cast<int32_t>(CurrentList->size())) throw std::runtime_error("end");
      const std::string value = (*CurrentList)[static_cast<std::size_t>(LineIndex++)];
      GroupCode = code;
      if (code >= 0 && code < kGroupCodes) StoreGroup(code, value);
      if (code == 0) {
        // The entity whose group codes have all been read is made now.
        if (InEntities) {
          // The finished entity is made before Dispatch sees the new command, because Dispatch
          // sets the next handler and resets some of the slots this entity still needs.
          if (Handler != nullptr) {
            const EntityHandler h = Handler;
            Handler = nullptr;
            if (!(this->*h)()) return 1;
          }
        } else if (Handler == &T_DXFClass::OnText) {
          // Outside the ENTITIES section a text is still made; other entities found there are not.
          Handler = nullptr;
          if (!OnText()) return 1;
        }
        Dispatch(value);
      } else if (code == 2 && SectionNamePending) {
        SectionNamePending = false;
        // The name of a section is the first code 2 after SECTION; the flag keeps later codes 2
        // from being taken for it.
        if (value == "ENTITIES") InEntities = true;
      }
    }
  } catch (const std::runtime_error&) {
    char text[64];
    // LineIndex already stands behind the line last read, so it is that line's number counted from
    // 1. Within an inserted block it counts the lines of the block's list.
    std::snprintf(text, sizeof text, "DXF READ ERROR ( %d )", LineIndex);
    LogError(text);
  }
  return 0;
}

void T_DXFClass::Dispatch(const std::string& command) {
  T_DXFPrimitive& pool = *pool_;
  if (command == "LINE") {
    Handler = &T_DXFClass::OnLine;
  } else if (command == "VERTEX") {
    Handler = &T_DXFClass::OnVertex;
  } else if (command == "TEXT") {
    Handler = &T_DXFClass::OnText;
    // Width factor and rotation may be left out of a text. Without these defaults it would take
    // the values of an earlier entity, such as the start angle of an arc, which shares slot 8.
    Doubles[7] = 1.0;
    Doubles[8] = 0.0;
    // An omitted justification is the left one, not that of the text before.
    Integers[1] = 0;
  } else if (command == "CIRCLE") {
    Handler = &T_DXFClass::OnCircle;
  } else if (command == "ARC") {
    Handler = &T_DXFClass::OnArc;
  } else if (command == "LWPOLYLINE") {
    Handler = &T_DXFClass::OnLWPolyline;
    // Without flags of its own, a polyline would otherwise be closed or open like the one before.
    Integers[0] = 0;
  } else if (command == "POLYLINE") {
    // Only sets the stage: the first record is made by the first VERTEX that follows.
    PolylineState = 0;
  } else if (command == "SEQEND") {
    PolylineState = 1;
    // SEQEND goes through the vertex handler too, so the closing step is made when the next code 0
    // arrives.
    Handler = &T_DXFClass::OnVertex;
  } else if (command == "INSERT") {
    OnInsert();
  } else if (command == "BLOCK") {
    OnBlock();
  } else if (command == "ENDBLK") {
    OnEndBlock();
  } else if (command == "SECTION") {
    SectionNamePending = true;
  } else if (command == "ENDSEC") {
    // The next file starts above what this one drew.
    if (InEntities && !pool.BoxIsReset()) pool.FileOffset.y = pool.MaxY;
    InEntities = false;
    SectionNamePending = false;
    Handler = nullptr;
  } else if (command == "VIEWPORT") {
    Stop = true;
  }
}

// Has to be called before a record is made, since NewPrimitive copies the layer selected at that
// moment. Without main settings everything goes onto the one common layer.
void T_DXFClass::SelectEntityLayer() {
  const bool by_layer = MainSetting != nullptr && MainSetting->Record().Flag(main_offset::DXFReadLayers);
  pool_->SelectLayer(by_layer ? std::string_view(Strings[6]) : std::string_view(kAllLayersName));
}

bool T_DXFClass::OnLine() {
  SelectEntityLayer();
  const DPoint off = pool_->FileOffset;
  if (pool_->NewLine(Point(), {Doubles[1] + off.x, Doubles[3] + off.y}) == nullptr) {
    WarningNumber("SetLineData", 0);
    return false;
  }
  return true;
}

bool T_DXFClass::OnCircle() {
  SelectEntityLayer();
  if (pool_->NewCircle(Point(), Doubles[6]) == nullptr) {
    WarningNumber("SetCircleData", 0);
    return false;
  }
  return true;
}

bool T_DXFClass::OnArc() {
  SelectEntityLayer();
  return pool_->NewArc(Point(), Doubles[6], Doubles[8], Doubles[9]) != nullptr;
}

bool T_DXFClass::OnLWPolyline() {
  SelectEntityLayer();
  // The vertices stand in reverse order: the first read at index n, the last at 1.
  const int32_t n = std::min<int32_t>(Integers[3], static_cast<int32_t>(XList.size()) - 1);
  for (int32_t i = 1; i < n; ++i) {
    if (pool_->NewLine({XList[i], YList[i]}, {XList[i + 1], YList[i + 1]}) == nullptr) return false;
  }
  // Closed only when the flags say closed and nothing else.
  if (n >= 2 && Integers[0] == 1) {
    // With 4 vertices the loop makes 1-2, 2-3 and 3-4, and this piece joins 4 back to 1.
    if (pool_->NewLine({XList[n], YList[n]}, {XList[1], YList[1]}) == nullptr) return false;
  }
  return true;
}

bool T_DXFClass::OnText() {
  SelectEntityLayer();
  DPoint position = Point();
  const double h = Doubles[6];
  const double w = h * Doubles[7];
  const double rotation = Doubles[8];
  const std::string& text = Strings[1];
  if (Integers[1] == 1) {
    const auto c = static_cast<double>(vb::Len(text));
    // The text is centred on its alignment point: 4 characters of height 5 with width factor 0.8
    // have cells 4 wide, so it starts 4 * 4 * 0.5 = 8 to the left.
    position = {Doubles[1] - c * w * 0.5 + pool_->FileOffset.x, Doubles[3] + pool_->FileOffset.y};
  }
  return pool_->NewText(position, {w, h}, rotation, text) != nullptr;
}

// Stage 0 takes the first vertex, 2 each later one, 1 the end. A square (0,0), (10,0), (10,10),
// (0,10) becomes a move to (0,0), the steps (10,0), (0,10), (-10,0), and at the end (0,-10) back
// to the start.
bool T_DXFClass::OnVertex() {
  SelectEntityLayer();
  T_DXFPrimitive& pool = *pool_;
  DXFPolylineState& pl = DXFPolyline;
  DPoint v = Point();
  switch (PolylineState) {
    case 0: {
      T_DXFPrimitiveData* move = pool.NewMove(v);
      if (move == nullptr) return false;
      pl.FirstVertex = v;
      pl.PreviousVertex = v;
      pl.FirstRecord = pl.LastRecord = move;
      pl.Closed = false;
      PolylineState = 2;
      PolylineFirstOnly = true;
      PolylineHasSegment = false;
      return true;
    }
    case 1:
      // The drawing repeated its first vertex, so the ring is already closed and another step
      // would have no length.
      if (pl.Closed) return true;
      if (PolylineFirstOnly && !PolylineHasSegment) {
        // A polyline of a single vertex leaves nothing to cut, so its move goes back to the pool.
        pool.FreePrimitive(pl.FirstRecord);
        PolylineFirstOnly = false;
        return true;
      }
      // Every polyline ends closed back to its first vertex.
      v = pl.FirstVertex;
      PolylineFirstOnly = false;
      PolylineHasSegment = false;
      [[fallthrough]];
    case 2: {
      if (IsSamePoint(v, pl.FirstVertex)) pl.Closed = true;
      T_DXFPrimitiveData* step = pool.NewLineTo({v.x - pl.PreviousVertex.x, v.y - pl.PreviousVertex.y});
      if (step == nullptr) return false;
      pool.ExtendBounds(v);
      step->Previous = pl.LastRecord;
      pl.LastRecord->Next = step;
      pl.PreviousVertex = v;
      if (pl.Closed) {
        // The last step and the first move are linked both ways. The chain is now a ring, so a
        // walk along Next must stop on meeting its start again rather than wait for null.
        step->Next = pl.FirstRecord;
        pl.FirstRecord->Previous = step;
      } else {
        pl.LastRecord = step;
        PolylineHasSegment = true;
      }
      return true;
    }
    default:
      WarningNumber("group_data_vertex", PolylineState);
      return true;
  }
}

// Takes the whole block off the main list, so its entities are not made where it is defined, only
// where it is inserted. A list that ends before ENDBLK throws and ends the reading.
void T_DXFClass::OnBlock() {
  BlockList.clear();
  std::string name;
  bool named = false;
  while (true) {
    if (LineIndex + 1 >= static_cast<int32_t>(MainList.size())) throw std::runtime_error("block");
    const std::string& code = MainList[static_cast<std::size_t>(LineIndex++)];
    const std::string& value = MainList[static_cast<std::size_t>(LineIndex++)];
    BlockList.push_back(code);
    BlockList.push_back(value);
    // The block's own name comes first; a later name is that of a block it inserts.
    if (code == "  2" && !named) {
      name = value;
      named = true;
    }
    // ENDBLK is kept as the last pair of the block, since it is what takes the reading back to the
    // main list after an insert.
    if (value == "ENDBLK") break;
  }
  // Added even when the block has no name, so that entry i always belongs to the file numbered i +
  // 1.
  BlockNames.push_back(name);
  SaveLines(TempFolder / BlockFileName(BlockNames.size()), BlockList);
}

// Looks ahead at the insert's groups, because the block must be known before its lines replace the
// current ones. LineIndex is not moved: the main loop reads the same groups again later, with no
// handler waiting for them. The look ahead ends at the next code 0 or at a code that is no number.
void T_DXFClass::ReadInsertGroups() {
  for (int32_t i = LineIndex; i + 1 < static_cast<int32_t>(CurrentList->size()); i += 2) {
    int32_t code = 0;
    if (!ToInteger((*CurrentList)[static_cast<std::size_t>(i)], code) || code == 0) return;
    const std::string& value = (*CurrentList)[static_cast<std::size_t>(i) + 1];
    double v = 0.0;
    switch (code) {
      case 2: Strings[2] = value; break;
      case 6: Strings[5] = value; break;
      case 8: Strings[6] = value; break;
      case 10:
        if (ToDouble(value, v)) XList[1] = v;
        break;
      case 20:
        if (ToDouble(value, v)) YList[1] = v;
        break;
      default:
        WarningNumber("group_data_next_000_code_sarch", code);
        break;
    }
  }
}

void T_DXFClass::OnInsert() {
  ReadInsertGroups();
  if (CurrentList == &BlockList) {
    // A block inside an inserted block is not followed: the block list and the way back to the main list
    // would both be lost. Reading goes on in the outer block.
    WarningDetail("DXF INSERT", Strings[2]);
    return;
  }
  const auto it = std::find_if(BlockNames.begin(), BlockNames.end(),
                               [&](const std::string& n) { return EqualsIgnoreCase(n, Strings[2]); });
  // An insert of an unknown block, or of one whose file is not there, is passed over, and reading
  // goes on behind it.
  if (it == BlockNames.end()) return;
  const std::filesystem::path file = TempFolder / BlockFileName(static_cast<std::size_t>(it - BlockNames.begin()) + 1);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return;
  BlockList = LoadLines(file);
  CurrentList = &BlockList;
  // Must be saved before LineIndex is set to 0; OnEndBlock picks up the main list from here.
  SavedLineIndex = LineIndex;
  LineIndex = 0;
  SelectEntityLayer();
  pool_->NewMove(Point());
}

void T_DXFClass::OnEndBlock() {
  // ENDBLK has a meaning only while an inserted block is being read.
  if (CurrentList != &BlockList) return;
  CurrentList = &MainList;
  LineIndex = SavedLineIndex;
}

// Adds one copy command for each drawing read. The destination is joined to the file name as it
// stands, so it must end with its own separator.
void AddXcopyLines(const T_DXFClass& reader, std::vector<std::string>& list, std::string_view destination) {
  for (const std::filesystem::path& p : reader.FileList) {
    list.push_back("xcopy " + p.string() + " " + std::string(destination) + p.filename().string() + " /i /y");
  }
}

// Empties the shared state, including the polyline's pointers into a pool that may be gone.
// InitDXFGroupTable has to run before the next drawing, as the table then no longer knows where a
// group goes.
void Reset_DXF_Reader_State() {
  DXFGroupTable.fill(DXFGroupEntry{});
  for (std::string& s : DXFRoleNames) s.clear();
  CurrentDXFFileName.clear();
  DXFPolyline = {};
}

}  // namespace nest
