// An automatic nesting run: many passes over the copies in different orientations, part orders and free
// rectangle preferences. A pass that places every copy is scored by the total used length of its sheets
// (then by area); the best pass is handed to the sheet list. Nothing is random: the same parts and
// settings always give the same sheets.
#include <algorithm>
#include <climits>

#include "nest/model/parts_model.h"
#include "nest/nesting/nesting_engine.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/progress_form.h"
#include "platform/forms/runtime.h"

namespace nest {

namespace {

constexpr int32_t kProgressPasses = 750;

}  // namespace

int32_t T_AutoNestingClass::Run() {
  NestingPause = false;
  NestingCancel = false;
  if (WorkSheet) WorkSheet->SetMachineSetting(MachineSetting);
  BestLength = INT32_MAX;
  BestArea = INT32_MAX;
  MinUnplaced = 9999;
  ResetSheets();
  if (MachineFlag(machine_offset::NestingStandard)) {
    RunStandard();
  } else {
    RunSameDirection();
  }
  if (NestingCancel) {
    DeleteLeaders();
    GiveBackWaiting();
  } else if (SheetLimitHit != 0) {
    GiveBackAll();
    WarningBox("自動ネスティング時の最大シート数を超えました。", "");
  } else {
    DeliverSheets();
  }
  return 0;
}

void T_AutoNestingClass::RunStandard() {
  if (RunMethod(true) != 0) return;
  if (MachineFlag(machine_offset::NestingStanding)) {
    RunStanding();
    if (SheetLimitHit != 0) return;
  }
  if (MinUnplaced != 0) {
    GiveBackWaitingOrPlaced();
    WarningBox("すべての部品が、配置されませんでした。", "");
  }
}

void T_AutoNestingClass::RunSameDirection() {
  if (RunMethod(false) != 0) return;
  if (MinUnplaced != 0) {
    GiveBackWaitingOrPlaced();
    WarningBox("すべての部品が、配置されませんでした。", "");
  }
}

// The passes of one method; nonzero when the run ended early (sheet limit or cancel).
int32_t T_AutoNestingClass::RunMethod(bool standard) {
  TieAll(0);
  frmProgress->SetSubMax(kProgressPasses);
  int32_t position = 1;
  frmProgress->SetSubPosition(position);
  const int32_t orientations = standard ? 3 : 1;
  for (int32_t a = 0; a < orientations; ++a) {
    for (int32_t d = 0; d <= 4; ++d) {
      for (int32_t e = 0; e <= 4; ++e) {
        for (int32_t f = 0; f <= 4; ++f) {
          PassPartFirst(a, standard, d, e, f);
          if (SheetLimitHit != 0) return 1;
          PassRectFirst(a, standard, d, e, f);
          if (SheetLimitHit != 0) return 1;
          vb::DoEvents();
          frmProgress->SetSubPosition(++position);
          // The pause flag is set only while the stop question is open inside the event processing
          // above; on one thread it has been answered by the time the run looks again.
          if (NestingCancel) {
            UnplaceAll();
            DeleteLeaders();
            return 1;
          }
        }
      }
    }
  }
  DeleteLeaders();
  return 0;
}

// The order list sorted by part sort mode d: stably by height and then by width (d 0), by width and then
// by height (d 1), by width (d 2) or by height (d 3), the last sort the main key; slot order otherwise.
// Stable sorts of a list in slot order give the order of the keys with the slot number as the last key,
// so one sort of composed keys gives the same list.
void T_AutoNestingClass::SortOrder(int32_t d) {
  if (d < 0 || d > 3 || OrderCount < 2) return;
  SortKeys.resize(OrderCount);
  for (int32_t k = 1; k <= OrderCount; ++k) {
    const T_AntPartsClass& c = *Copies[Order[k]];
    // Descending sizes as ascending keys.
    const uint64_t w = static_cast<uint64_t>(32767 - c.W), h = static_cast<uint64_t>(32767 - c.H);
    uint64_t key = 0;
    switch (d) {
      case 0: key = w << 32 | h << 16; break;
      case 1: key = h << 32 | w << 16; break;
      case 2: key = w << 32; break;
      default: key = h << 32; break;
    }
    SortKeys[k - 1] = key | Order[k];
  }
  std::sort(SortKeys.begin(), SortKeys.end());
  for (int32_t k = 1; k <= OrderCount; ++k) Order[k] = static_cast<uint16_t>(SortKeys[k - 1] & 0xFFFF);
}

int32_t T_AutoNestingClass::CollectWaiting(int32_t d) {
  OrderCount = 0;
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    if (Copies[i]->IsWaiting()) Order[++OrderCount] = static_cast<uint16_t>(i);
  }
  SortOrder(d);
  return OrderCount;
}

int32_t T_AutoNestingClass::DropPlacedFromOrder() {
  int32_t kept = 0;
  for (int32_t k = 1; k <= OrderCount; ++k) {
    if (Copies[Order[k]]->IsWaiting()) Order[++kept] = Order[k];
  }
  OrderCount = static_cast<uint16_t>(kept);
  return kept;
}

int32_t T_AutoNestingClass::CollectLeaders(int32_t d) {
  OrderCount = 0;
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    if (Copies[i]->IsWaiting() && Copies[i]->IsLeader()) Order[++OrderCount] = static_cast<uint16_t>(i);
  }
  if (d == 0 || d == 1) SortOrder(d);
  return OrderCount;
}

void T_AutoNestingClass::UnplaceAll() {
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    T_AntPartsClass& c = *Copies[i];
    if (c.IsPlaced()) {
      c.SetPlaceState(kAntWaiting);
      c.Sheet = nullptr;
    }
  }
}

void T_AutoNestingClass::SetOrientationAll(int32_t a) {
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    T_AntPartsClass& c = *Copies[i];
    if (c.IsWaiting() && !c.IsGrouped()) c.SetOrientation(a);
  }
}

void T_AutoNestingClass::StandAll() {
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    T_AntPartsClass& c = *Copies[i];
    if (!c.IsWaiting()) continue;
    c.Restore();
    if (c.W > c.H) c.Rotate();
  }
}

bool T_AutoNestingClass::AnyTooTall() const {
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    if (Copies[i]->IsWaiting() && Copies[i]->H > UsableH) return true;
  }
  return false;
}

bool T_AutoNestingClass::NewSheet() {
  SheetLimitHit = 1;
  T_AntSheetClass* found = nullptr;
  for (int32_t i = 1; i <= kAntSheetSlots; ++i) {
    if (i >= static_cast<int32_t>(Sheets.size())) {
      Sheets.push_back(std::make_unique<T_AntSheetClass>());
      found = Sheets.back().get();
      found->Number = static_cast<uint16_t>(i);
      ++SheetsMade;
      break;
    }
    if (Sheets[i]->UseState == 0) {
      found = Sheets[i].get();
      break;
    }
  }
  if (found == nullptr) return true;
  SheetLimitHit = 0;
  found->SetSize(UsableW, UsableH);
  found->Copies = &Copies;
  found->Order = &Order;
  found->UseState = 1;
  CurrentSheet = found;
  return false;
}

void T_AutoNestingClass::AddSheetTotals() {
  PassLength += CurrentSheet->UsedX;
  PassArea += static_cast<int32_t>(CurrentSheet->UsedX) * CurrentSheet->UsedY;
}

bool T_AutoNestingClass::PlaceWithTurn(int32_t i, int32_t k, bool turn) {
  // Tried as it lies, then turned; turned back when it fits neither way. Only the outcome is looked at
  // first, so that a copy that fits neither way is not turned twice for nothing.
  const T_AntWorkClass& f = *CurrentSheet->Rects[CurrentSheet->List[i]];
  T_AntPartsClass& c = *Copies[Order[k]];
  if ((f.State & 1) == 0) return false;
  if (f.W >= c.W && f.H >= c.H) return CurrentSheet->TryPlace(i, k);
  if (!turn || f.W < c.H || f.H < c.W) return false;
  c.Rotate();
  return CurrentSheet->TryPlace(i, k);
}

int32_t T_AutoNestingClass::PassPartFirst(int32_t a, bool turn, int32_t d, int32_t e, int32_t f) {
  return Pass(a, turn, d, e, f, false);
}

int32_t T_AutoNestingClass::PassRectFirst(int32_t a, bool turn, int32_t d, int32_t e, int32_t f) {
  return Pass(a, turn, d, e, f, true);
}

// One pass; a = -1 is the standing pass: copies stand upright, no groups and no dissolving.
int32_t T_AutoNestingClass::Pass(int32_t a, bool turn, int32_t d, int32_t e, int32_t f, bool rect_first) {
  const bool standing = a < 0;
  int32_t n = 0;
  if (!standing) {
    UnplaceAll();
    for (std::size_t i = 1; i < Copies.size(); ++i) {
      if (Copies[i]->IsWaiting()) ++n;
    }
    RegroupAll(true);
    SetOrientationAll(a);
  } else {
    for (std::size_t i = 1; i < Copies.size(); ++i) {
      if (Copies[i]->IsWaiting()) ++n;
    }
  }
  PassLength = PassArea = 0;
  bool first_sheet = true;
  while (n > 0) {
    // A new sheet: turns made on the sheet before are undone.
    if (!first_sheet && !standing) {
      RegroupAll(false);
      SetOrientationAll(a);
    }
    first_sheet = false;
    n = CollectWaiting(d);
    if (NewSheet()) return n;  // every nesting sheet is in use: no score for this pass
    T_AntSheetClass& sheet = *CurrentSheet;
    for (;;) {
      int32_t placed = 0;
      if (!rect_first) {
        for (int32_t k = 1; k <= n; ++k) {
          T_AntPartsClass& c = *Copies[Order[k]];
          if (!c.IsWaiting()) continue;
          const int32_t count = sheet.CollectFreeRects(e, f);
          // A copy larger than every listed rectangle, either way it may lie, is not tried in each.
          const bool may_fit = (c.W <= sheet.ListMaxW && c.H <= sheet.ListMaxH) ||
                               (turn && c.H <= sheet.ListMaxW && c.W <= sheet.ListMaxH);
          for (int32_t i = 1; may_fit && i <= count; ++i) {
            if (PlaceWithTurn(i, k, turn)) {
              --n;
              ++placed;
              break;
            }
          }
        }
      } else {
        const int32_t count = sheet.CollectFreeRects(e, f);
        // No copy fits a rectangle narrower or lower than the smallest side of every copy waiting.
        int32_t smallest = INT32_MAX;
        for (int32_t k = 1; k <= n; ++k) {
          const T_AntPartsClass& c = *Copies[Order[k]];
          if (c.IsWaiting()) smallest = std::min<int32_t>(smallest, std::min(c.W, c.H));
        }
        for (int32_t i = 1; i <= count; ++i) {
          const T_AntWorkClass& r = *sheet.Rects[sheet.List[i]];
          if (std::min(r.W, r.H) < smallest) continue;
          for (int32_t k = 1; k <= n; ++k) {
            if (Copies[Order[k]]->IsWaiting() && PlaceWithTurn(i, k, turn)) {
              --n;
              ++placed;
              break;
            }
          }
        }
      }
      bool dissolved = false;
      if (placed == 0 && !standing) {
        const int32_t leaders = CollectLeaders(d);
        if (leaders == 0) {
          n = CollectWaiting(d);
          break;
        }
        for (int32_t k = 1; k <= leaders && !dissolved; ++k) dissolved = Untie(k) == 2;
      }
      // After a round that placed something the waiting copies are those of the list less the ones
      // placed, their sizes as they were: the list keeps its order without them.
      n = placed > 0 ? DropPlacedFromOrder() : CollectWaiting(d);
      if (placed == 0 && !dissolved) break;
      if (n == 0) break;
    }
    // Closing the sheet; on a sheet still empty nothing more can be placed and the pass ends.
    if (sheet.PlacedCount == 0) break;
    AddSheetTotals();
    if (!standing) PlaceGroups();
  }
  if (!standing) ReleaseLeaders();
  Evaluate(n);
  return n;
}

void T_AutoNestingClass::RunStanding() {
  UnplaceAll();
  DissolveGroups();
  StandAll();
  if (AnyTooTall()) return;
  Pass(-1, false, 1, 2, 1, false);
}

bool T_AutoNestingClass::Evaluate(int32_t n) {
  MinUnplaced = static_cast<uint16_t>(std::min<int32_t>(MinUnplaced, n));
  // A shorter pass wins only when it is more than 5 mm shorter; one of equal length wins by less area.
  const bool better = n == 0 && (static_cast<int64_t>(PassLength) + 5 < BestLength ||
                                 (PassLength == BestLength && PassArea < BestArea));
  if (better) {
    BestLength = PassLength;
    BestArea = PassArea;
    for (std::size_t i = 1; i < Sheets.size(); ++i) {
      if (Sheets[i]->UseState == 2) Sheets[i]->Reset();
    }
    for (std::size_t i = 1; i < Sheets.size(); ++i) {
      if (Sheets[i]->UseState == 1) Sheets[i]->UseState = 2;
    }
    SaveBest();
  } else {
    for (std::size_t i = 1; i < Sheets.size(); ++i) {
      if (Sheets[i]->UseState == 1) Sheets[i]->Reset();
    }
  }
  return better;
}

void T_AutoNestingClass::SaveBest() {
  if (Best.size() < Copies.size()) Best.resize(Copies.size());
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    if (!Copies[i]->IsPlaced()) continue;
    if (!Best[i]) Best[i] = std::make_unique<T_AntPartsClass>();
    *Best[i] = *Copies[i];
  }
}

void T_AutoNestingClass::GiveBackAll() {
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    if (Copies[i]->Parts != nullptr) Copies[i]->Parts->ReturnFromSheet();
  }
}

// The pieces of copies still to place go back; members of groups left unplaced count too, so that no
// piece is lost from the part list.
void T_AutoNestingClass::GiveBackWaiting() {
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    const T_AntPartsClass& c = *Copies[i];
    if (c.Parts != nullptr && !c.IsPlaced() && (c.IsWaiting() || c.IsGrouped())) c.Parts->ReturnFromSheet();
  }
}

void T_AutoNestingClass::GiveBackWaitingOrPlaced() {
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    const T_AntPartsClass& c = *Copies[i];
    if (c.Parts != nullptr && c.PlaceState() != 0) c.Parts->ReturnFromSheet();
  }
}

void T_AutoNestingClass::DeliverSheets() {
  int32_t b = 0;
  for (std::size_t i = 1; i < Sheets.size(); ++i) {
    if (Sheets[i]->UseState == 2) ++b;
  }
  const int32_t free = NestingSeams.FreeSheetCount ? NestingSeams.FreeSheetCount() : 0;
  if (free < b) {
    DeleteLeaders();
    GiveBackAll();
    WarningBox("シートの上限を超えたので、ネスティングを中止します。", "");
    return;
  }
  int32_t delivered = 0;
  for (std::size_t i = 1; i < Sheets.size() && delivered < b; ++i) {
    T_AntSheetClass& s = *Sheets[i];
    if (s.UseState != 2) continue;
    s.Material = Material;
    s.Thickness = Thickness;
    s.Copies = &Best;
    if (!NestingSeams.AddNestedSheet || NestingSeams.AddNestedSheet(&s)) return;
    ++delivered;
  }
}

void T_AutoNestingClass::LoadSheetPlacement(T_ShapeDataClass& store) {
  int32_t k = 0;
  for (int32_t slot = 1, seen = 0; slot <= kLastPartsSlot && seen < store.PartsCount; ++slot) {
    const ShapeRecord p = store.PartsAt(slot);
    if (!p) continue;
    ++seen;
    if (PartsDataOfHandle(p.U32(kPartData)) == nullptr) continue;
    ++k;
    if (static_cast<int32_t>(Best.size()) <= k) Best.resize(k + 1);
    if (!Best[k]) Best[k] = std::make_unique<T_AntPartsClass>();
    Best[k]->Clear();
    Best[k]->Slot = static_cast<uint16_t>(k);
    Best[k]->LoadPlaced(p);
  }
}

int32_t T_AutoNestingClass::RebuildSheet(T_ShapeDataClass& store) {
  ResetParts();
  LoadSheetPlacement(store);
  store.Clear(store.Owner);
  for (std::size_t i = 1; i < Best.size(); ++i) {
    const T_AntPartsClass* c = Best[i].get();
    if (c == nullptr || !c->IsPlaced()) continue;
    SavedPlacement entry;
    entry.Data = c->Parts;
    entry.Mirrored = c->Mirrored;
    entry.Angle = c->Angle;
    entry.PositionX = c->X;
    entry.PositionY = c->Y;
    store.PlaceSavedParts(entry);
  }
  return 0;
}

}  // namespace nest
