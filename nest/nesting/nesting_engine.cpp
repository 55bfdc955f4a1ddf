#include "nest/nesting/nesting_engine.h"

#include <cmath>

#include "nest/model/parts_model.h"
#include "nest/model/sheet_model.h"
#include "nest/shape/part_table.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/message_log.h"

namespace nest {

double NestingMargin = 0.0;
Nesting_Seams NestingSeams;

namespace {

// A pass run ahead on another thread logs nothing: a full table is noted, and the run takes that pass
// again on its own thread, where the error is logged as ever.
thread_local bool Running_Ahead = false;
thread_local bool Ahead_Error = false;

void Nesting_System_Error(int32_t code) {
  if (Running_Ahead) {
    Ahead_Error = true;
    return;
  }
  LogSystemError(code);
}

}  // namespace

void Nesting_Run_Ahead(bool ahead) {
  Running_Ahead = ahead;
  Ahead_Error = false;
}

bool Nesting_Ahead_Error() { return Ahead_Error; }

// --- Nesting copy ---

void T_AntPartsClass::Clear() {
  State = 0;
  Parts = nullptr;
  Sheet = nullptr;
  Next = nullptr;
  Prev = nullptr;
  Mirrored = 0;
  TieMirror = 0;
}

void T_AntPartsClass::LoadParts(T_DuctPartsDataClass* part) {
  Clear();
  Parts = part;
  CopyNumber = part->CopyNumber;
  const double m = NestingMargin;
  // One millimetre more on the part as drawn, none on its narrowest-width turn.
  W = Trunc16(std::trunc(part->Width) + m + 1.0);
  H = Trunc16(std::trunc(part->Height) + m + 1.0);
  State = kAntWaiting;
  const ShapeRecord r = part->PartsRecord;
  AltW = Trunc16(std::trunc(r ? r.Double(kPartMinWidth) : 0.0) + m);
  AltH = Trunc16(std::trunc(r ? r.Double(kPartMinWidthHeight) : 0.0) + m);
  AltAngle = r ? r.Double(kPartMinWidthAngle) : 0.0;
  OrigW = W;
  OrigH = H;
  Angle = OrigAngle = r ? r.Double(kPartAngle) : 0.0;
  X = Y = 0;
}

void T_AntPartsClass::LoadPlaced(ShapeRecord record) {
  SetPlaceState(kAntPlaced);
  X = Trunc16(std::trunc(record.Double(kPartX)) + record.Double(kPartBoxMinX) - NestingMargin);
  Y = Trunc16(std::trunc(record.Double(kPartY)) + record.Double(kPartBoxMinY) - NestingMargin);
  Angle = record.Double(kPartAngle);
  Mirrored = record.HasFlag(kPartMirrored) ? 1 : 0;
  Parts = PartsDataOfHandle(record.U32(kPartData));
}

void T_AntPartsClass::SetOrientation(int32_t mode) {
  switch (mode) {
    case 0:
      Angle = 0;
      W = OrigW;
      H = OrigH;
      break;
    case 1:
      if (Angle == 90.0) return;
      Angle = 90;
      W = OrigH;
      H = OrigW;
      break;
    case 2:
      Angle = AltAngle;
      W = AltW;
      H = AltH;
      break;
    default:
      break;
  }
}

void T_AntPartsClass::Rotate() {
  Angle += 90.0;
  if (Angle >= 180.0) Angle -= 180.0;
  std::swap(W, H);
}

void T_AntPartsClass::Restore() {
  W = OrigW;
  H = OrigH;
  Angle = OrigAngle;
  Mirrored = 0;
}

// --- Nesting sheet ---

T_AntSheetClass::T_AntSheetClass() { Rects.resize(1); }

void T_AntSheetClass::SetSize(int32_t w, int32_t h) {
  UsableW = static_cast<uint16_t>(w);
  UsableH = static_cast<uint16_t>(h);
  Margin = static_cast<uint16_t>(std::trunc(NestingMargin));
  Reset();
}

void T_AntSheetClass::Reset() {
  // Only the live rectangles have a state to clear; a slot is numbered anew as a rectangle takes it.
  for (const uint16_t i : LiveSlots) {
    Rects[i]->State = 0;
    PruneBoxes.Live[i] = 0;
  }
  LiveSlots.clear();
  ListCount = 0;
  RectsChanged = true;
  PlacedCount = 0;
  UsedX = UsedY = 0;
  Material = Thickness = 0;
  UseState = 0;
  AddFreeRect(UsableW, UsableH, 1, 0, 0);
}

T_AntPartsClass* T_AntSheetClass::FirstParts() {
  WalkCursor = 1;
  WalkRemaining = PlacedCount;
  return NextParts();
}

T_AntPartsClass* T_AntSheetClass::NextParts() {
  if (WalkRemaining == 0 || Copies == nullptr) return nullptr;
  for (; WalkCursor <= kAntCopySlots; ++WalkCursor) {
    if (WalkCursor >= Copies->size()) continue;
    T_AntPartsClass* c = (*Copies)[WalkCursor].get();
    if (c != nullptr && c->Sheet == this) {
      ++WalkCursor;
      --WalkRemaining;
      return c;
    }
  }
  Nesting_System_Error(31);
  return nullptr;
}

bool T_AntSheetClass::AddFreeRect(int32_t w, int32_t h, int16_t state, int32_t x, int32_t y) {
  // Slivers narrower than 10 mm hold no part worth placing.
  if (w < 10 || h < 10) return true;
  T_AntWorkClass* r = nullptr;
  // The first slot not live: the first gap in the live ones, or the one after the last slot.
  int32_t i = 1;
  for (const uint16_t live : LiveSlots) {
    if (live != i) break;
    ++i;
  }
  if (i <= kAntRectSlots) {
    if (i >= static_cast<int32_t>(Rects.size())) {
      Rects.push_back(std::make_unique<T_AntWorkClass>());
      r = Rects.back().get();
      r->Sheet = this;
    } else {
      r = Rects[static_cast<std::size_t>(i)].get();
    }
    r->Slot = static_cast<int16_t>(i);
  }
  if (r == nullptr) {
    Nesting_System_Error(28);
    return false;
  }
  r->W = static_cast<int16_t>(w);
  r->H = static_cast<int16_t>(h);
  r->X = static_cast<int16_t>(x);
  r->Y = static_cast<int16_t>(y);
  r->Left = r->X;
  r->Bottom = r->Y;
  r->Right = static_cast<int16_t>(x + w);
  r->Top = static_cast<int16_t>(y + h);
  SetRectState(*r, state);
  KeepEdges(*r);
  RectsChanged = true;
  return true;
}

void T_AntSheetClass::SetRectState(T_AntWorkClass& r, int16_t state) {
  const bool was = r.IsLive();
  r.State = state;
  if (was == r.IsLive()) return;
  const auto at = std::lower_bound(LiveSlots.begin(), LiveSlots.end(), static_cast<uint16_t>(r.Slot));
  if (was) {
    LiveSlots.erase(at);
  } else {
    LiveSlots.insert(at, static_cast<uint16_t>(r.Slot));
  }
}

namespace {

bool Between(int32_t v, int32_t lo, int32_t hi) { return lo < v && v < hi; }

// Whether the spans lo1..hi1 and lo2..hi2 overlap by more than a touch.
bool Overlap(int32_t lo1, int32_t hi1, int32_t lo2, int32_t hi2) {
  return Between(lo1, lo2, hi2) || Between(hi1, lo2, hi2) || Between(lo2, lo1, hi1) || Between(hi2, lo1, hi1) ||
         (lo1 == lo2 && hi1 == hi2);
}

}  // namespace

void T_AntSheetClass::SplitFreeRect(T_AntWorkClass& r, int32_t left, int32_t bottom, int32_t right, int32_t top) {
  RectsChanged = true;
  const bool ox = Overlap(r.Left, r.Right, left, right);
  if (Between(bottom, r.Bottom, r.Top) && ox) AddFreeRect(r.W, bottom - r.Bottom, 2, r.X, r.Y);
  if (Between(top, r.Bottom, r.Top) && ox) AddFreeRect(r.W, r.Top - top, 2, r.X, top);
  const bool oy = Overlap(r.Bottom, r.Top, bottom, top);
  if (left > r.Left && left <= r.Right && oy) AddFreeRect(left - r.Left, r.H, 2, r.X, r.Y);
  if (oy && ((r.Left >= left && r.Right <= right) || (left >= r.Left && left < r.Right && r.Right < right))) {
    SetRectState(r, 0);
  } else if (right > r.Left && right <= r.Right && oy) {
    // What is left of the rectangle is its part right of the box.
    r.Left = r.X = static_cast<int16_t>(right);
    r.W = static_cast<int16_t>(r.Right - right);
    SetRectState(r, r.W < 10 ? 0 : 2);
  }
  KeepEdges(r);
}

void T_AntSheetClass::KeepEdges(const T_AntWorkClass& r) {
  Pruning& p = PruneBoxes;
  const auto slot = static_cast<std::size_t>(r.Slot);
  if (p.Live.size() <= slot) {
    // Whole vectors of places, those past the last slot holding nothing live.
    const std::size_t size = (slot / kPruneLanes + 1) * kPruneLanes;
    p.Left.resize(size);
    p.Bottom.resize(size);
    p.Right.resize(size);
    p.Top.resize(size);
    p.Live.resize(size);
  }
  p.Left[slot] = r.Left;
  p.Bottom[slot] = r.Bottom;
  p.Right[slot] = r.Right;
  p.Top[slot] = r.Top;
  p.Live[slot] = r.IsLive() ? 1 : 0;
}

void T_AntSheetClass::PruneNew() {
  RectsChanged = true;
  // The edges of every slot are kept side by side as rectangles come, shrink and go (KeepEdges), so
  // that each new one is held against all of them at once, the slots not live holding nothing; a new
  // one pruned is no longer live for those looked at after it, in slot order, so that of two equal new
  // rectangles the first goes and the second stays.
  Pruning& p = PruneBoxes;
  PruneNewAt.clear();
  if (LiveSlots.empty()) return;
  // Up to the vector of the last live slot: those after it hold nothing live.
  const std::size_t padded = (LiveSlots.back() / kPruneLanes + 1) * kPruneLanes;
  const int16_t* left = p.Left.data();
  const int16_t* bottom = p.Bottom.data();
  const int16_t* right = p.Right.data();
  const int16_t* top = p.Top.data();
  int16_t* live = p.Live.data();
  for (const uint16_t slot : LiveSlots)
    if (Rects[slot]->State == 2) PruneNewAt.push_back(slot);
  std::size_t pruned = 0;
  for (const uint16_t at : PruneNewAt) {
    const int16_t l = left[at], b = bottom[at], r = right[at], t = top[at];
    live[at] = 0;  // not held against itself
    // One holder is enough: the search stops after the vector that finds one.
    int16_t holders = 0;
    for (std::size_t from = 0; from < padded && holders == 0; from += kPruneLanes)
      for (std::size_t j = from; j < from + kPruneLanes; ++j)
        holders = static_cast<int16_t>(holders | (static_cast<int>(left[j] <= l) & static_cast<int>(right[j] >= r) &
                                                  static_cast<int>(bottom[j] <= b) & static_cast<int>(top[j] >= t) & live[j]));
    if (holders != 0) {
      Rects[at]->State = 0;
      ++pruned;
    } else {
      live[at] = 1;
    }
  }
  // The new rectangles kept, for the placement to make old.
  std::size_t kept_new = 0;
  for (const uint16_t at : PruneNewAt)
    if (live[at] != 0) PruneNewAt[kept_new++] = at;
  PruneNewAt.resize(kept_new);
  if (pruned == 0) return;
  std::size_t kept = 0;
  for (const uint16_t slot : LiveSlots)
    if (live[slot] != 0) LiveSlots[kept++] = slot;
  LiveSlots.resize(kept);
}

void T_AntSheetClass::Place(T_AntPartsClass& copy, T_AntWorkClass& f) {
  const int32_t left = f.X, bottom = f.Y, right = f.X + copy.W, top = f.Y + copy.H;
  UsedX = static_cast<int16_t>(std::max<int32_t>(UsedX, right));
  UsedY = static_cast<int16_t>(std::max<int32_t>(UsedY, top));
  copy.SetPlaceState(kAntPlaced);
  copy.X = f.X;
  copy.Y = f.Y;
  copy.Sheet = this;
  ++PlacedCount;
  f.State = 2;
  RectsChanged = true;
  // Rectangles added by the splits are new (state 2); only the older ones (state 1) are split, in slot
  // order.
  // A rectangle apart from the box, below, above or right of it or left of it without touching it,
  // is left as it is.
  PlaceSplits.clear();
  for (const uint16_t i : LiveSlots) {
    const T_AntWorkClass& r = *Rects[i];
    if (r.State == 1 && r.Right >= left && r.Left < right && Overlap(r.Bottom, r.Top, bottom, top))
      PlaceSplits.push_back(i);
  }
  for (const uint16_t i : PlaceSplits) SplitFreeRect(*Rects[i], left, bottom, right, top);
  PruneNew();
  SplitFreeRect(f, left, bottom, right, top);
  PruneNew();
  // The new rectangles are those the last pruning kept.
  for (const uint16_t slot : PruneNewAt) Rects[slot]->State = 1;
}

int32_t T_AntSheetClass::CollectFreeRects(int32_t size_mode, int32_t position_mode) {
  if (!RectsChanged && size_mode == ListSizeMode && position_mode == ListPositionMode) return ListCount;
  // The frontier is of the rectangles whatever their order: listed anew in other modes only, they keep it.
  if (RectsChanged) FrontierStale = true;
  RectsChanged = false;
  ListSizeMode = size_mode;
  ListPositionMode = position_mode;
  ListCount = 0;
  for (const uint16_t i : LiveSlots) List[++ListCount] = i;
  const int32_t n = ListCount;
  if (ListKeys.size() < static_cast<std::size_t>(n)) ListKeys.resize(static_cast<std::size_t>(n));
  for (int32_t i = 1; i <= n; ++i)
    ListKeys[static_cast<std::size_t>(i) - 1] = {ListKey(size_mode, position_mode, *Rects[List[i]]), List[i]};
  // Few rectangles are listed at a time: an insertion sort, stable as the slots come in order.
  auto first = ListKeys.begin(), last = ListKeys.begin() + n;
  if (n > 32) {
    std::sort(first, last, [](const List_Key& x, const List_Key& y) {
      return x.Key != y.Key ? x.Key < y.Key : x.Slot < y.Slot;
    });
  } else {
    for (auto it = first + (n > 0 ? 1 : 0); it < last; ++it) {
      const List_Key k = *it;
      auto hole = it;
      for (; hole > first && (hole - 1)->Key > k.Key; --hole) *hole = *(hole - 1);
      *hole = k;
    }
  }
  for (int32_t i = 1; i <= n; ++i) List[i] = ListKeys[static_cast<std::size_t>(i) - 1].Slot;
  if (ListRects.size() < static_cast<std::size_t>(n) + 1) ListRects.resize(static_cast<std::size_t>(n) + 1);
  for (int32_t i = 1; i <= n; ++i) {
    const T_AntWorkClass& r = *Rects[List[i]];
    ListRects[static_cast<std::size_t>(i)] = {r.W, r.H, (r.State & 1) != 0};
  }
  return n;
}

uint64_t T_AntSheetClass::ListKey(int32_t size_mode, int32_t position_mode, const T_AntWorkClass& r) {
  // The size sorts and then the position sorts, each stable with the last one the main key, order the
  // list by the position keys, then the size keys, then slot: one sort of those keys gives the same
  // list. Lengths are signed 16-bit; they are shifted to unsigned so as to keep their order.
  auto up = [](int16_t v) { return static_cast<uint64_t>(static_cast<uint16_t>(v + 32768)); };
  auto down = [&](int16_t v) { return 0xFFFF - up(v); };
  uint64_t size = 0, position = 0;
  switch (size_mode) {
    case 1: size = down(r.W) << 16; break;
    case 2: size = down(r.H) << 16; break;
    case 3: size = down(r.W) << 16 | down(r.H); break;
    case 4: size = down(r.H) << 16 | down(r.W); break;
    default: break;
  }
  switch (position_mode) {
    case 1: position = up(r.X) << 16; break;
    case 2: position = up(r.Y) << 16; break;
    case 3: position = up(r.X) << 16 | up(r.Y); break;
    case 4: position = up(r.Y) << 16 | up(r.X); break;
    default: break;
  }
  return position << 32 | size;
}

void T_AntSheetClass::CollectFrontier() {
  FrontierStale = false;
  Frontier.clear();
  for (int32_t i = 1; i <= ListCount; ++i) {
    const Listed_Rect& r = ListRects[static_cast<std::size_t>(i)];
    Frontier.push_back({r.W, r.H});
  }
  std::sort(Frontier.begin(), Frontier.end(), [](const Frontier_Point& a, const Frontier_Point& b) {
    return a.W != b.W ? a.W > b.W : a.H > b.H;
  });
  // Of those as wide or wider, keep only one higher than every one before it.
  std::size_t kept = 0;
  int16_t highest = -1;
  for (const Frontier_Point& p : Frontier) {
    if (p.H <= highest) continue;
    highest = p.H;
    Frontier[kept++] = p;
  }
  Frontier.resize(kept);
}

bool T_AntSheetClass::TryPlace(int32_t list_index, int32_t order_index) {
  T_AntWorkClass& f = *Rects[List[list_index]];
  T_AntPartsClass& c = *(*Copies)[(*Order)[order_index]];
  if ((f.State & 1) != 0 && f.W >= c.W && f.H >= c.H) {
    Place(c, f);
    return true;
  }
  return false;
}

void T_AntSheetClass::PlaceAlike(T_AntPartsClass& copy, int16_t x, int16_t y) {
  UsedX = static_cast<int16_t>(std::max<int32_t>(UsedX, x + copy.W));
  UsedY = static_cast<int16_t>(std::max<int32_t>(UsedY, y + copy.H));
  copy.SetPlaceState(kAntPlaced);
  copy.X = x;
  copy.Y = y;
  copy.Sheet = this;
  ++PlacedCount;
}

// --- Tie table ---

void T_TiePairDataClass::Clear() {
  for (auto& e : Entries) e = nullptr;
  Count = 0;
}

// --- The pairing's work sheet ---

namespace {

// The sheet model as the pairing's work sheet: a sheet without machine setting, large enough for any pair.
class T_SheetModelWorkSheet : public T_NestingWorkSheet {
 public:
  T_SheetModelWorkSheet() { sheet_.SetSize(10000, 10000); }
  void SetMachineSetting(T_MachineSettingClass* machine) override { sheet_.SetMachineSetting(machine); }
  void Clear() override {
    sheet_.ResetForNesting();
    shapes_.clear();
  }
  int32_t AddShape(const T_AntPartsClass& copy, DPoint corner, bool selected) override {
    NestedPlacement entry;
    entry.Data = copy.Parts;
    entry.Angle = copy.RelAngle;
    entry.Mirrored = copy.TieMirror;
    entry.Target = corner;
    const ShapeRecord p = sheet_.PlaceNested(entry, selected);
    if (!p) return 0;
    shapes_.push_back(p);
    return static_cast<int32_t>(shapes_.size());
  }
  DPoint MeasureFreeShift(bool left_first) override {
    DPoint d;
    sheet_.MeasureFreeShift(d, left_first);
    return d;
  }
  void SelectShape(int32_t index) override {
    if (index >= 1 && index <= static_cast<int32_t>(shapes_.size())) SetPartsSelected(shapes_[index - 1], true);
  }
  void GetSelectedBounds(DRect& box) override { sheet_.GetSelectedBounds(box); }

 private:
  T_DuctSheetDataClass sheet_{nullptr};
  std::vector<ShapeRecord> shapes_;
};

}  // namespace

std::unique_ptr<T_NestingWorkSheet> MakeSheetModelWorkSheet() { return std::make_unique<T_SheetModelWorkSheet>(); }

// --- Engine ---

T_AutoNestingClass::T_AutoNestingClass() {
  Copies.resize(1);
  Best.resize(1);
  Sheets.resize(1);
  WorkSheet = NestingSeams.MakeWorkSheet ? NestingSeams.MakeWorkSheet() : MakeSheetModelWorkSheet();
  ResetAll();
  SheetsMade = 0;
}

T_AutoNestingClass::~T_AutoNestingClass() = default;

T_AntPartsClass* T_AutoNestingClass::CopyAt(int32_t slot) const {
  return slot >= 1 && slot < static_cast<int32_t>(Copies.size()) ? Copies[slot].get() : nullptr;
}

void T_AutoNestingClass::ResetParts() {
  for (std::size_t i = 1; i < Copies.size(); ++i) Copies[i]->Clear();
  for (std::size_t i = 1; i < Best.size(); ++i) {
    if (Best[i]) Best[i]->Clear();
  }
  OrderCount = 0;
}

void T_AutoNestingClass::ResetSheets() {
  for (std::size_t i = 1; i < Sheets.size(); ++i) Sheets[i]->Reset();
}

void T_AutoNestingClass::ResetAll() {
  ResetParts();
  ResetSheets();
  UsableW = UsableH = 0;
  Material = Thickness = 0;
}

void T_AutoNestingClass::SetSheetSize(int32_t material, int32_t thickness) {
  uint16_t w = 0, h = 0;
  uint16_t m = 0;
  if (MachineSetting != nullptr) {
    MachineSetting->GetSheetSize(material, thickness, w, h);
    m = MachineSetting->GetSheetMargin(material, thickness);
  }
  Material = static_cast<uint16_t>(material);
  Thickness = static_cast<uint16_t>(thickness);
  NestingMargin = m;
  // The margin is taken off once, not once per side.
  UsableW = static_cast<uint16_t>(std::trunc(w - NestingMargin));
  UsableH = static_cast<uint16_t>(std::trunc(h - NestingMargin));
}

bool T_AutoNestingClass::FitsSheet(const T_DuctPartsDataClass& part) const {
  const double m = NestingMargin;
  const double w = part.Width + m + 5, h = part.Height + m + 5;
  if ((w <= UsableW && h <= UsableH) || (h <= UsableW && w <= UsableH)) return true;
  const ShapeRecord r = part.PartsRecord;
  if (!r) return false;
  const double n = r.Double(kPartMinWidth) + m, k = r.Double(kPartMinWidthHeight) + m;
  return (n <= UsableW && k <= UsableH) || (k <= UsableW && n <= UsableH);
}

T_AntPartsClass* T_AutoNestingClass::AllocParts() {
  for (int32_t i = 1; i <= kAntCopySlots; ++i) {
    if (i >= static_cast<int32_t>(Copies.size())) {
      Copies.push_back(std::make_unique<T_AntPartsClass>());
      Copies.back()->Slot = static_cast<uint16_t>(i);
      return Copies.back().get();
    }
    if (Copies[i]->IsFree()) {
      Copies[i]->Clear();
      return Copies[i].get();
    }
  }
  Nesting_System_Error(29);
  return nullptr;
}

bool T_AutoNestingClass::AddParts(T_DuctPartsDataClass* part) {
  T_AntPartsClass* c = AllocParts();
  if (c == nullptr) return true;
  c->LoadParts(part);
  return false;
}

bool T_AutoNestingClass::AddSheetParts(T_ShapeDataClass& store) {
  for (int32_t i = 1; i <= store.PartsCount; ++i) {
    const ShapeRecord p = store.PartsAt(i);
    if (!p) continue;
    T_DuctPartsDataClass* data = PartsDataOfHandle(p.U32(kPartData));
    if (data == nullptr) continue;
    if (AddParts(data)) return true;
  }
  return false;
}

bool T_AutoNestingClass::MachineFlag(std::size_t offset) const {
  return MachineSetting != nullptr && MachineSetting->Record().Flag(offset);
}

// The seams stay as the libraries above installed them.
void Reset_Nesting_Engine_State() { NestingMargin = 0.0; }

}  // namespace nest
