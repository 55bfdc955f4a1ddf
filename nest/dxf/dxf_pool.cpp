// The pool of primitive records a DXF drawing is read into, and its layers: every entity the reader hands
// over becomes records here, on the layer it names, with the role (cut, mark, not used) the layer has.
#include <algorithm>
#include <cmath>

#include "nest/dxf/dxf_reader.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ui_words.h"
#include "platform/forms/list_view.h"

namespace nest {

// Indexed by a layer's role. The strings stay empty until InitDXFRoleNames has run, so call that
// before a layer list is filled.
std::array<std::string, 3> DXFRoleNames;

namespace {

// The UI words of the role names: cut, mark, not used.
constexpr int32_t kRoleWords[3] = {86, 40, 95};

// Role pens: white, cyan, red; width 1, solid.
constexpr TColor kRoleColours[3] = {clWhite, clAqua, clRed};

double Radians(double degrees) { return degrees * kPi / 180.0; }

}  // namespace

void InitDXFRoleNames() {
  for (int32_t i = 0; i < 3; ++i) DXFRoleNames[static_cast<std::size_t>(i)] = GetWord(kRoleWords[i]);
}

// ---- the records ----

void T_DXFPrimitiveData::Clear() {
  // Zero flags are what make the slot free for NewPrimitive. Index stays, as it is set once when
  // the slot is made, and so do the points, radius, angles and text, so a maker has to set those
  // its kind reads. RecordCount is left to the caller.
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

// Turns the record to run from its old end to its old start. Sweep is an amount without a sign, so
// it stays: an arc from 0 to 90 becomes 90 to 0 with Direction 1 and still sweeps 90.
void T_DXFPrimitiveData::Reverse() {
  std::swap(First, Second);
  std::swap(StartAngle, EndAngle);
  Direction = Direction == 0 ? 1 : 0;
}

// ---- the pool ----

T_DXFPrimitive::T_DXFPrimitive(T_DrawClass* sink) : Sink(sink) {
  if (sink != nullptr && sink->Store != nullptr) {
    PreviewStore = sink->Store;
  } else {
    // Without a sink that has a store the pool owns one, so PreviewStore is never null and Reset
    // can clear it unasked.
    own_store_ = std::make_unique<T_ShapeDataClass>();
    PreviewStore = own_store_.get();
  }
  // The loop includes kDXFLayers itself: the table has one entry more than the named layers, for
  // records of layers that found no room.
  for (int16_t i = 0; i <= kDXFLayers; ++i) Layers[static_cast<std::size_t>(i)].Index = i;
}

T_DXFPrimitive::~T_DXFPrimitive() = default;

void T_DXFPrimitive::ResetBox() {
  // The box starts inside out, so the first point given to ExtendBounds becomes both its minimum
  // and its maximum.
  MinX = MinY = kBoxReset;
  MaxX = MaxY = -kBoxReset;
}

// Each layer's colour comes from its role, so the roles must be set before this runs.
void T_DXFPrimitive::ResetPens() {
  for (int32_t i = 0; i < kPenTableEntries; ++i) Pens[static_cast<std::size_t>(i)] = kDefaultPenTable[static_cast<std::size_t>(i)];
  for (int32_t i = 0; i < kDXFLayers; ++i) {
    T_DXFLayer& layer = Layers[static_cast<std::size_t>(i)];
    PenEntry& pen = Pens[static_cast<std::size_t>(kDXFLayerPenBase) + static_cast<std::size_t>(i)];
    pen = {kRoleColours[layer.Role], 1, psSolid, bsClear};
    // The layer points into Pens, which lets ShowLayerRole recolour it in place.
    layer.Pen = &pen;
  }
  Layers[kDXFLayers].Pen = nullptr;
  if (Sink != nullptr) Sink->SetColorTable(Pens.data(), kDXFPenTableEntries);
}

void T_DXFPrimitive::Reset() {
  LayerCount = 0;
  for (T_DXFLayer& layer : Layers) {
    layer.Name.clear();
    layer.Role = kRoleCut;
  }
  // The loop above made every entry a cut layer, the overflow entry too, so its role is put back
  // here.
  Layers[kDXFLayers].Role = kRoleNotUsed;
  LayerOverflowWarned = false;
  // Slots are emptied but kept for reuse. Pointers to old records then refer to blank ones, which
  // is why PartRows is cleared as well.
  for (auto& r : Records) {
    if (r) r->Clear();
  }
  RecordCount = 0;
  CurrentRole = kRoleCut;
  CurrentLayerIndex = 0;
  PreviewStore->Clear();
  ResetPens();
  FileOffset = {};
  ResetBox();
  PartRows.clear();
  LayerRows.clear();
}

// Takes the lowest free slot, so a freed slot is filled before later ones. The record is counted
// here but not yet marked in use: the caller must set kDXFInUse before the next call, or the same
// slot would be handed out and counted twice.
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

void T_DXFPrimitive::FreePrimitive(T_DXFPrimitiveData* record) {
  // Ignoring a record that is already free keeps RecordCount right. Only this record's links are
  // cleared; neighbours that point to it must be unlinked by the caller.
  if (record == nullptr || !record->InUse()) return;
  record->Clear();
  --RecordCount;
}

std::vector<T_DXFPrimitiveData*> T_DXFPrimitive::RecordsInUse() const {
  std::vector<T_DXFPrimitiveData*> out;
  // Stops as soon as RecordCount records are found, so the count has to match the flags exactly.
  // The result is in slot order.
  for (int32_t slot = 0; slot < kDXFRecordSlots && static_cast<int32_t>(out.size()) < RecordCount; ++slot) {
    T_DXFPrimitiveData* r = Records[static_cast<std::size_t>(slot)].get();
    if (r != nullptr && r->InUse()) out.push_back(r);
  }
  return out;
}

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

T_DXFPrimitiveData* T_DXFPrimitive::NewMove(const DPoint& point) {
  T_DXFPrimitiveData* r = NewPrimitive();
  if (r == nullptr) return nullptr;
  r->Kind = kDXFMove;
  r->Flags = kDXFHead | kDXFMadeChained | kDXFInUse;
  r->First = {};
  // For a Move, Second is a position in the drawing; for a LineTo it is a step from the point
  // before, which is why NewLineTo leaves the box alone.
  r->Second = point;
  ExtendBounds(point);
  return r;
}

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
  // Neither head nor chained yet: a line is loose until it is joined to others, unlike a circle or
  // a text, which is complete by itself.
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
  // A circle starts and ends at its rightmost point: centre (100, 100) with radius 40 gives (140,
  // 100) for both.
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
    r->Sweep = 360.0 - start;
    r->EndAngle = 360.0;
  } else if (end >= start) {
    r->Sweep = end - start;
  } else {
    // The arc passes the x axis: from 350 to 10 it sweeps 10 + 360 - 350 = 20 degrees.
    r->Sweep = end + 360.0 - start;
  }
  r->First = {centre.x + radius * std::cos(Radians(start)), centre.y + radius * std::sin(Radians(start))};
  r->Second = {centre.x + radius * std::cos(Radians(end)), centre.y + radius * std::sin(Radians(end))};
  r->Direction = 0;
  ExtendBounds(r->First);
  ExtendBounds(r->Second);
  return r;
}

T_DXFPrimitiveData* T_DXFPrimitive::NewText(const DPoint& position, const DPoint& cell, double rotation,
                                            std::string_view text) {
  T_DXFPrimitiveData* r = NewPrimitive();
  if (r == nullptr) return nullptr;
  r->Kind = kDXFText;
  r->Flags = kDXFHead | kDXFMadeChained | kDXFInUse;
  // A text reuses the geometry fields: First is the cell size, Second the position, Radius the
  // font size and Sweep the rotation.
  r->First = cell;
  r->Second = position;
  r->Radius = 16.0;
  r->Sweep = rotation;
  r->Text = std::string(text);
  return r;
}

// ---- layers ----

void T_DXFPrimitive::SelectLayer(std::string_view name) {
  // The layer chosen here is stamped on the records made afterwards, so select it before making
  // them. Names must match exactly, case included.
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
    // Stays set until Reset, so a drawing with many surplus layers warns once.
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

void T_DXFPrimitive::FillLayerList() {
  // The rows are rebuilt even without a list view, because RaiseLayerRole and LowerLayerRole find
  // their layer through them and return false while they are empty.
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

// The row is not checked here; both callers do so first.
void T_DXFPrimitive::ShowLayerRole(int32_t row) {
  T_DXFLayer* layer = LayerRows[static_cast<std::size_t>(row)];
  if (layer->Pen != nullptr) *layer->Pen = {kRoleColours[layer->Role], 1, psSolid, bsClear};
  if (LayerListView != nullptr && row < LayerListView->ItemCount()) {
    LayerListView->SetCellText(row, 2, DXFRoleNames[static_cast<std::size_t>(layer->Role)]);
    LayerListView->SetItemImage(row, layer->Role);
  }
}

bool T_DXFPrimitive::RaiseLayerRole(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(LayerRows.size())) return false;
  T_DXFLayer* layer = LayerRows[static_cast<std::size_t>(row)];
  // Stops at not used, and still returns true there: false means only that the row does not exist.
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

// Records keep the role they were made with, so a role changed in the list reaches them only
// through this call, which has to come before output.
void T_DXFPrimitive::ApplyLayerRoles() {
  for (T_DXFPrimitiveData* r : RecordsInUse()) {
    const int16_t role = r->Layer != nullptr ? r->Layer->Role : kRoleCut;
    // A text is never cut: on a cut layer it becomes a mark, and only a layer not used keeps its
    // own role for it.
    r->Role = r->Kind == kDXFText && role != kRoleNotUsed ? kRoleMark : role;
  }
}

}  // namespace nest
