/*
 * Copies, places, selects, moves, removes, saves and loads whole parts, each a chain of records
 * that begins with a Parts record. Work inside a chain goes through SelectTable, which picks a set
 * of handlers, and WalkParts, which runs them over the records; the handlers share CopyTarget and
 * SaveStream. Work on the table of parts goes through ForEachParts with a callback that tests
 * flags. Callbacks that measure a part rely on it being the current one, because
 * ComputePartsBounds takes no part argument. Placing keeps the order copy, mirror, turn, measure,
 * position.
 */
#include "nest/shape/part_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "nest/shell/message_log.h"
#include "platform/files/ini_file.h"

namespace nest {

// -3.7 gives -3, where a floor would give -4. The truncated value must fit in int32_t, as C++
// leaves the cast undefined otherwise.
int32_t TruncToInt(double v) { return static_cast<int32_t>(std::trunc(v)); }

// Only the first matching slot is emptied and the other parts keep their slots, so gaps can appear
// in the table. PartsCount is not touched; the removing methods lower it themselves after their
// walk.
void T_ShapeDataClass::EmptySlotOf(ShapeRecord part) {
  for (auto& slot : PartsTable) {
    if (slot == part) {
      slot = {};
      return;
    }
  }
}

// --- Copying ---

int32_t T_ShapeDataClass::CopyPartsRecord(ShapeRecord r) {
  CopyTarget = BeginParts(r);
  if (!CopyTarget) return kWalkError;
  // The raised count goes into the source as well as the copy, so copying changes the record it
  // reads: a source at 2 leaves both at 3.
  const auto count = static_cast<int16_t>(r.I16(kPartCopyCount) + 1);
  r.SetI16(kPartCopyCount, count);
  CopyTarget.SetI16(kPartCopyCount, count);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::CopyRecord(ShapeRecord r) {
  const ShapeRecord n = Alloc(r.Size());
  if (!n) return kWalkError;
  // The memcpy overwrites the whole record, including the back link that Alloc left in it. That
  // link is read first and put back afterwards; otherwise the copy would carry the back link of
  // the source record.
  const uint32_t prev = n.PrevLink();
  std::memcpy(n.Bytes(), r.Bytes(), static_cast<std::size_t>(r.Size()));
  n.SetPrevLink(prev);
  LinkToFree(n);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::CopyEnd(ShapeRecord r) {
  if (CopyRecord(r) == kWalkError) return kWalkError;
  if (CopyTarget) CopyTarget.SetU32(kPartEndLink, Head.Link());
  return kWalkEnd;
}

// The walk hands its result back through CopyTarget, so that is cleared first: an empty source or
// a failed BeginParts then gives an empty record, not the previous copy. A finished copy also
// becomes CurrentParts, which the placing methods need when they turn it.
ShapeRecord T_ShapeDataClass::CopyParts(ShapeRecord source) {
  CopyTarget = {};
  if (!source) return {};
  SelectTable(kTableCopy);
  WalkParts(source, kPenAll);
  if (CopyTarget) CurrentParts = CopyTarget;
  return CopyTarget;
}

void T_ShapeDataClass::CopyAllParts(T_ShapeDataClass& source) {
  // The countdown ends the scan once all counted parts were met: with two parts in slots 1 and 5,
  // the loop stops after 5. Empty slots do not use up the count.
  int32_t remaining = source.PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0; ++slot) {
    const ShapeRecord p = source.PartsAt(slot);
    if (!p) continue;
    --remaining;
    CopyParts(p);
  }
  HasFrame = source.HasFrame;
}

void T_ShapeDataClass::MarkCurrentPlaced() {
  if (CurrentParts) SetPartsPlaced(CurrentParts, true);
}

// --- Selection and moving ---

void T_ShapeDataClass::SetSelectedAll(bool flag) {
  ForEachParts([&](ShapeRecord p) { SetPartsSelected(p, flag); });
}

int32_t T_ShapeDataClass::SelectInRubberBand(bool draw) {
  ShapeDrawServices* sink = GetShapeDrawServices();
  if (sink == nullptr || Sink == nullptr) return 0;
  DPoint a;
  DPoint b;
  sink->GetRubberBand(Sink, a, b);
  const double left = std::min(a.x, b.x);
  const double right = std::max(a.x, b.x);
  const double bottom = std::min(a.y, b.y);
  const double top = std::max(a.y, b.y);
  int32_t count = 0;
  ShapeRecord last;
  ForEachParts([&](ShapeRecord p) {
    if ((static_cast<uint16_t>(p.Pen()) & 0xFF80) == 0) return;
    DRect box;
    ComputePartsBounds(kPenOutline, box, false);
    // The comparisons are strict, so a box that touches the band is left out: with left at 20, a
    // box starting at 20 fails and one at 20.5 passes.
    if (box.x1 > left && box.x2 < right && box.y1 > bottom && box.y2 < top) {
      ++count;
      last = p;
      if (draw) sink->SelectParts(Sink, p);
    }
  });
  if (count > 0) CurrentParts = last;
  return count;
}

// Prepares a drag: RotateAround needs the grab offset to keep the grabbed point in place, and
// RollbackSelected returns to the position and angle saved here.
void T_ShapeDataClass::SetGrabPoint(const DPoint& point) {
  ForEachParts([&](ShapeRecord p) {
    if (!IsPartsSelected(p)) return;
    SetGrabOffset(p, point);
    SavePositionAndAngle(p);
  });
}

void T_ShapeDataClass::MoveSelected(const DPoint& delta, bool draw) {
  ShapeDrawServices* sink = GetShapeDrawServices();
  ForEachParts([&](ShapeRecord p) {
    if (!IsPartsSelected(p)) return;
    p.SetDouble(kPartX, p.Double(kPartX) + delta.x);
    p.SetDouble(kPartY, p.Double(kPartY) + delta.y);
    // The whole-number box is derived from the position, so it has to be renewed after the move,
    // together with the part's interference rectangle if there is a table.
    SetIntegerBox(p, InterferenceRects.get());
    if (draw && sink != nullptr && Sink != nullptr) sink->DrawParts(Sink, p);
  });
}

namespace {

void SetIntegerBoxFrom(ShapeRecord p, const DRect& box) {
  p.SetI32(kPartIntLeft, TruncToInt(box.x1));
  p.SetI32(kPartIntBottom, TruncToInt(box.y1));
  p.SetI32(kPartIntRight, TruncToInt(box.x2));
  p.SetI32(kPartIntTop, TruncToInt(box.y2));
}

void StoreBox(ShapeRecord p, const DRect& box) {
  p.SetDouble(kPartBoxMinX, box.x1);
  p.SetDouble(kPartBoxMinY, box.y1);
  p.SetDouble(kPartBoxMaxX, box.x2);
  p.SetDouble(kPartBoxMaxY, box.y2);
}

}  // namespace

// Makes the present position and angle the saved ones, so a later rollback returns here. With the
// turned flag cleared, RollbackSelected no longer has an angle to restore.
void T_ShapeDataClass::CommitSelected() {
  ForEachParts([&](ShapeRecord p) {
    if (!IsPartsSelected(p)) return;
    ClearGrabOffset(p);
    SavePositionAndAngle(p);
    DRect box;
    ComputePartsBounds(kPenMaskJoint, box, true);
    SetIntegerBoxFrom(p, box);
    SetPartsTurned(p, false);
  });
}

void T_ShapeDataClass::GetSelectedBounds(DRect& out) {
  // The start box is inside out, so the first selected part replaces all four sides. Parts
  // spanning x 0 to 10 and 5 to 30 give 0 to 30. With nothing selected, the caller gets the
  // inverted box.
  out = {kBoxReset, kBoxReset, -kBoxReset, -kBoxReset};
  ForEachParts([&](ShapeRecord p) {
    if (!IsPartsSelected(p)) return;
    DRect box;
    ComputePartsBounds(kPenMaskPartBox, box, false);
    out.x1 = std::min(out.x1, box.x1);
    out.y1 = std::min(out.y1, box.y1);
    out.x2 = std::max(out.x2, box.x2);
    out.y2 = std::max(out.y2, box.y2);
  });
}

// --- Removing ---

int32_t T_ShapeDataClass::RemoveSelected(bool draw) {
  ShapeDrawServices* sink = GetShapeDrawServices();
  ShapeModelServices* model = GetShapeModelServices();
  int32_t removed = 0;
  ForEachParts([&](ShapeRecord p) {
    if (!IsPartsSelected(p)) return;
    if (draw && sink != nullptr && Sink != nullptr) sink->DrawParts(Sink, p);
    if (T_DuctPartsDataClass* data = PartsDataOf(p); data != nullptr && model != nullptr) {
      model->ReturnPiece(data);
      if (Owner != nullptr) model->SheetTakePartOff(Owner, p);
    }
    EmptySlotOf(p);
    ++removed;
  });
  // The count is lowered once after the walk, and the sheet is refreshed once for all parts. The
  // result is negative, as a change to the count: removing 3 of 10 leaves 7 and returns -3.
  PartsCount = static_cast<uint16_t>(PartsCount - removed);
  if (removed > 0 && Owner != nullptr && model != nullptr) model->SheetRefresh(Owner);
  return -removed;
}

// Goes by the moving flag and passes over parts without a data object. With give_back false the
// pieces are not returned to the model, but the parts still leave the sheet and the table.
int32_t T_ShapeDataClass::RemoveMovingParts(bool give_back) {
  ShapeModelServices* model = GetShapeModelServices();
  int32_t removed = 0;
  ForEachParts([&](ShapeRecord p) {
    T_DuctPartsDataClass* data = PartsDataOf(p);
    if (data == nullptr || !IsPartsMoving(p)) return;
    if (model != nullptr) {
      if (give_back) model->ReturnPiece(data);
      if (Owner != nullptr) model->SheetTakePartOff(Owner, p);
    }
    EmptySlotOf(p);
    ++removed;
  });
  PartsCount = static_cast<uint16_t>(PartsCount - removed);
  if (removed > 0 && Owner != nullptr && model != nullptr) model->SheetRefresh(Owner);
  CurrentParts = {};
  return -removed;
}

int32_t T_ShapeDataClass::RemoveAll() {
  ShapeModelServices* model = GetShapeModelServices();
  const int32_t former = PartsCount;
  ForEachParts([&](ShapeRecord p) {
    if (T_DuctPartsDataClass* data = PartsDataOf(p); data != nullptr && model != nullptr) model->ReturnPiece(data);
    EmptySlotOf(p);
  });
  if (Owner != nullptr && model != nullptr) model->SheetClearParts(Owner);
  PartsCount = 0;
  return former;
}

// The selection flag serves as the removal list, so any earlier selection is lost. Parts without a
// data object are unselected before the box test and therefore stay. The result is 0 however many
// parts go.
int32_t T_ShapeDataClass::RemovePartsOutside(const DRect& rect) {
  ForEachParts([&](ShapeRecord p) {
    SetPartsSelected(p, false);
    if (PartsDataOf(p) == nullptr) return;
    DRect box;
    ComputePartsBounds(kPenMaskPartBox, box, false);
    if (IsRectApart(rect, box)) SetPartsSelected(p, true);
  });
  RemoveSelected(false);
  return 0;
}

// --- Placing ---

ShapeRecord T_ShapeDataClass::PlaceSavedParts(const SavedPlacement& entry) {
  ShapeModelServices* model = GetShapeModelServices();
  if (model == nullptr || entry.Data == nullptr) return {};
  const ShapeRecord p = CopyParts(model->PartsRecordOf(entry.Data));
  if (!p) return {};
  // The mirror walk changes base values, from which the turn computes the working ones, so it has
  // to come first. It must also precede SetPartsMirror: MirrorParts compares that flag with
  // MirrorDirection and would leave a part already flagged as mirrored untouched.
  if (entry.Mirrored != 0) {
    MirrorDirection = true;
    SelectTable(kTableMirror);
    WalkParts(p, kPenAll);
  }
  RotateCurrentTo(entry.Angle);
  DRect box;
  ComputePartsBounds(kPenMaskPartBox, box, false);
  StoreBox(p, box);
  if (Owner != nullptr) {
    const DPoint origin = model->SheetPlacePosition(Owner, entry.PositionX, entry.PositionY, box);
    p.SetDouble(kPartX, origin.x);
    p.SetDouble(kPartY, origin.y);
  }
  p.SetDouble(kPartSavedX, p.Double(kPartX));
  p.SetDouble(kPartSavedY, p.Double(kPartY));
  SetPartsAngle(p, entry.Angle);
  SetPartsMirror(p, entry.Mirrored != 0);
  p.SetI16(kPartLayout1, entry.Layout1);
  p.SetI16(kPartLayout2, entry.Layout2);
  SetPartsPlaced(p, true);
  return p;
}

ShapeRecord T_ShapeDataClass::PlaceNestedParts(const NestedPlacement& entry, bool selected) {
  ShapeModelServices* model = GetShapeModelServices();
  if (model == nullptr || entry.Data == nullptr) return {};
  const ShapeRecord p = CopyParts(model->PartsRecordOf(entry.Data));
  if (!p) return {};
  SetPartsSelected(p, selected);
  p.SetDouble(kPartAngle, entry.Angle);
  if (entry.Mirrored != 0) {
    MirrorDirection = true;
    SelectTable(kTableMirror);
    WalkParts(p, kPenAll);
  }
  RotateToPartsAngle();
  DRect box;
  ComputePartsBounds(kPenMaskPartBox, box, false);
  StoreBox(p, box);
  // The lower left corner of the box is to land on Target: with Target.x 500 and box.x1 -20 the
  // part goes to 520, and 520 - 20 is 500.
  p.SetDouble(kPartX, entry.Target.x - box.x1);
  p.SetDouble(kPartY, entry.Target.y - box.y1);
  return p;
}

// --- Saving and loading a part's chain ---

int32_t T_ShapeDataClass::SavePartsRecord(ShapeRecord r) {
  SaveStream.assign(reinterpret_cast<const char*>(r.Bytes()), static_cast<std::size_t>(r.Size()));
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::SaveRecord(ShapeRecord r) {
  SaveStream.append(reinterpret_cast<const char*>(r.Bytes()), static_cast<std::size_t>(r.Size()));
  return kWalkGoOn;
}

// The end record completes the stream, which is then written as one value. If the walk stops
// before this handler, nothing reaches the file; without a StockPartsFile the bytes are discarded.
int32_t T_ShapeDataClass::SaveEnd(ShapeRecord r) {
  SaveRecord(r);
  if (StockPartsFile != nullptr) StockPartsFile->SetBinary("Shape", "Data", SaveStream);
  SaveStream.clear();
  return kWalkEnd;
}

int32_t T_ShapeDataClass::SaveParts(ShapeRecord part) {
  SaveStream.clear();
  SelectTable(kTableSave);
  WalkParts(part, kPenAll);
  return 0;
}

int32_t SavePartsOfRecord(ShapeRecord part) {
  T_ShapeDataClass* store = ShapeStoreOfHandle(part.U32(kPartStore));
  return store != nullptr ? store->SaveParts(part) : 0;
}

int32_t T_ShapeDataClass::LoadPartsRecord(ShapeRecord r) {
  CopyTarget = BeginParts(r);
  return CopyTarget ? kWalkGoOn : kWalkError;
}

int32_t T_ShapeDataClass::LoadRecord(ShapeRecord r) { return CopyRecord(r); }

int32_t T_ShapeDataClass::LoadEnd(ShapeRecord) {
  EndParts();
  return kWalkEnd;
}

// Reads back what SaveEnd wrote. The first byte of each record is its kind, which gives both its
// size and its handler; stepping goes by that size, not by the links inside the records.
int32_t T_ShapeDataClass::LoadParts(T_DuctPartsDataClass* data) {
  if (StockPartsFile == nullptr || !StockPartsFile->HasKey("Shape", "Data")) return 0;
  const std::string stream = StockPartsFile->GetBinary("Shape", "Data");
  std::vector<uint8_t> bytes(stream.begin(), stream.end());
  CopyTarget = {};
  const auto& table = Handlers[kTableLoad];
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const uint8_t kind = bytes[pos];
    const auto size = static_cast<std::size_t>(RecordSize(kind));
    // A size of 0 would keep pos in place forever, and a cut-off record would be read past the
    // buffer: at pos 90 of 100 bytes, a 24-byte record ends the loop.
    if (size == 0 || pos + size > bytes.size()) break;
    const Handler handler = table[kind];
    // Records the save never writes (Pointer, circle at the pen) have no entry and are passed over.
    if (handler != nullptr && kind != kKindPointer) {
      // A record before the Parts record has no part to go into.
      if (kind != kKindParts && !CopyTarget) break;
      const int32_t result = (this->*handler)(ShapeRecord(bytes.data() + pos));
      if ((result & kWalkGoOn) == 0) break;
    }
    pos += size;
  }
  // Data object and record are linked both ways: the model gets the new record, and the record
  // gets the handle through which PartsDataOf finds the data.
  if (CopyTarget) {
    if (ShapeModelServices* model = GetShapeModelServices(); model != nullptr && data != nullptr) {
      model->SetPartsRecordOf(data, CopyTarget);
    }
    CopyTarget.SetU32(kPartData, PartsDataHandle(data));
  }
  return 0;
}

// --- Job texts of the first placed part ---

std::string T_ShapeDataClass::FirstPlacedText(PartsHeaderText which) {
  std::string text;
  // The callback cannot end the walk, so found turns the remaining calls into no-ops. It is set
  // before the data is looked up: if the first placed part has none, the text stays empty and
  // later parts are not asked.
  bool found = false;
  ShapeModelServices* model = GetShapeModelServices();
  ForEachParts([&](ShapeRecord p) {
    if (found || !IsPartsPlaced(p)) return;
    found = true;
    if (T_DuctPartsDataClass* data = PartsDataOf(p); data != nullptr && model != nullptr) {
      text = model->HeaderText(data, which);
    }
  });
  return text;
}

std::string T_ShapeDataClass::GetFirstGenbaName() { return FirstPlacedText(PartsHeaderText::GenbaName); }
std::string T_ShapeDataClass::GetFirstKeitouName() { return FirstPlacedText(PartsHeaderText::KeitouName); }
std::string T_ShapeDataClass::GetFirst伝票NO() { return FirstPlacedText(PartsHeaderText::伝票NO); }
std::string T_ShapeDataClass::GetFirst物件NO() { return FirstPlacedText(PartsHeaderText::物件NO); }
std::string T_ShapeDataClass::GetFirst客先名() { return FirstPlacedText(PartsHeaderText::客先名); }
std::string T_ShapeDataClass::GetFirst発注者() { return FirstPlacedText(PartsHeaderText::発注者); }

int32_t T_ShapeDataClass::GetFirstJobID() {
  int32_t id = 0;
  bool found = false;
  ShapeModelServices* model = GetShapeModelServices();
  ForEachParts([&](ShapeRecord p) {
    if (found || !IsPartsPlaced(p)) return;
    found = true;
    if (T_DuctPartsDataClass* data = PartsDataOf(p); data != nullptr && model != nullptr) id = model->HeaderJobID(data);
  });
  return id;
}

// --- Accessors of one part record ---

void SetPartsSelected(ShapeRecord part, bool flag) { part.SetFlag(kPartSelected, flag); }
void SetPartsMoving(ShapeRecord part, bool flag) { part.SetFlag(kPartMoving, flag); }
void SetPartsTurned(ShapeRecord part, bool flag) { part.SetFlag(kPartTurned, flag); }
void SetPartsInterfering(ShapeRecord part, bool flag) { part.SetFlag(kPartInterfering, flag); }
void SetPartsMirror(ShapeRecord part, bool flag) { part.SetFlag(kPartMirrored, flag); }
void SetPartsPlaced(ShapeRecord part, bool flag) { part.SetFlag(kPartPlaced, flag); }
void SetPartsHidden(ShapeRecord part, bool flag) { part.SetFlag(kPartHidden, flag); }
// The mask is widened before it is inverted, so the upper 16 flag bits survive: flags 0x10007 with
// mask 0x3 become 0x10004.
void ClearPartsFlags(ShapeRecord part, uint16_t mask) { part.SetFlags(part.Flags() & ~static_cast<uint32_t>(mask)); }
bool IsPartsSelected(ShapeRecord part) { return part.HasFlag(kPartSelected); }
bool IsPartsMoving(ShapeRecord part) { return part.HasFlag(kPartMoving); }
bool IsPartsTurned(ShapeRecord part) { return part.HasFlag(kPartTurned); }
bool IsPartsInterfering(ShapeRecord part) { return part.HasFlag(kPartInterfering); }
bool IsPartsMirror(ShapeRecord part) { return part.HasFlag(kPartMirrored); }
bool IsPartsPlaced(ShapeRecord part) { return part.HasFlag(kPartPlaced); }
bool IsPartsOutline(ShapeRecord part) { return (part.Pen() & kPenOutline) != 0; }
bool HasPenBits(ShapeRecord part, int16_t mask) { return (part.Pen() & mask) != 0; }
// Compares the whole pen value, unlike the bit tests above, so one further bit makes this false.
bool IsSheetFrame(ShapeRecord part) { return part.Pen() == kPenSheetFrame; }

bool IsHeaderMirror(ShapeRecord part) {
  ShapeModelServices* model = GetShapeModelServices();
  T_DuctPartsDataClass* data = PartsDataOf(part);
  return model != nullptr && data != nullptr && model->HeaderMirror(data);
}

bool IsDuctKind(ShapeRecord part, int32_t kind) {
  ShapeModelServices* model = GetShapeModelServices();
  T_DuctPartsDataClass* data = PartsDataOf(part);
  return model != nullptr && data != nullptr && model->HeaderDuctKind(data) == kind;
}

// Negates the four ways of lying apart. Boxes that only share an edge count as overlapping: right
// 100 against r.left 100 gives true, 99 against 100 gives false. Both boxes need left <= right and
// bottom <= top, which SetIntegerBox ensures for the part.
bool IsPartsRectOverlap(ShapeRecord part, const T_InterferenceRectClass::Rect& r) {
  const int32_t left = part.I32(kPartIntLeft);
  const int32_t bottom = part.I32(kPartIntBottom);
  const int32_t right = part.I32(kPartIntRight);
  const int32_t top = part.I32(kPartIntTop);
  return !(right < r.left || top < r.bottom || r.right < left || r.top < bottom);
}

void SetGrabOffset(ShapeRecord part, const DPoint& point) {
  part.SetDouble(kPartGrabX, point.x - part.Double(kPartX));
  part.SetDouble(kPartGrabY, point.y - part.Double(kPartY));
}

void ClearGrabOffset(ShapeRecord part) {
  part.SetDouble(kPartGrabX, 0.0);
  part.SetDouble(kPartGrabY, 0.0);
}

void RestoreSavedPosition(ShapeRecord part) {
  part.SetDouble(kPartX, part.Double(kPartSavedX));
  part.SetDouble(kPartY, part.Double(kPartSavedY));
}

// Only the field changes; the primitives keep their turned values until a rotation walk such as
// RotateToPartsAngle follows.
void RestoreSavedAngle(ShapeRecord part) { part.SetDouble(kPartAngle, part.Double(kPartSavedAngle)); }

void SavePositionAndAngle(ShapeRecord part) {
  part.SetDouble(kPartSavedX, part.Double(kPartX));
  part.SetDouble(kPartSavedY, part.Double(kPartY));
  part.SetDouble(kPartSavedAngle, part.Double(kPartAngle));
}

// One step is enough for angles from -360 to 720: 450 becomes 90 and -30 becomes 330. Callers have
// to stay within that range.
void SetPartsAngle(ShapeRecord part, double angle) {
  if (angle > 360.0) {
    angle -= 360.0;
  } else if (angle < 0.0) {
    angle += 360.0;
  }
  part.SetDouble(kPartAngle, angle);
}

double GetPartsWidth(ShapeRecord part) { return part.Double(kPartBoxMaxX) - part.Double(kPartBoxMinX); }
double GetPartsHeight(ShapeRecord part) { return part.Double(kPartBoxMaxY) - part.Double(kPartBoxMinY); }

void SetIntegerBox(ShapeRecord part, T_InterferenceRectClass* rectangles) {
  const double x = part.Double(kPartX);
  const double y = part.Double(kPartY);
  int32_t x1 = TruncToInt(x + part.Double(kPartBoxMinX));
  int32_t x2 = TruncToInt(x + part.Double(kPartBoxMaxX));
  int32_t y1 = TruncToInt(y + part.Double(kPartBoxMinY));
  int32_t y2 = TruncToInt(y + part.Double(kPartBoxMaxY));
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  part.SetI32(kPartIntLeft, x1);
  part.SetI32(kPartIntBottom, y1);
  part.SetI32(kPartIntRight, x2);
  part.SetI32(kPartIntTop, y2);
  if (rectangles != nullptr) {
    const int16_t index = part.I16(kPartRectIndex);
    // An index of 0 or outside the table updates no rectangle; the part's own box is set
    // regardless.
    if (index >= 1 && index < T_InterferenceRectClass::kEntries) {
      rectangles->Rects[static_cast<std::size_t>(index)] = {x1, y1, x2, y2};
    }
  }
}

ShapeRecord InsertLineToInPart(ShapeRecord part, const DPoint& step, uint32_t joint, ShapeRecord after) {
  T_ShapeDataClass* store = ShapeStoreOfHandle(part.U32(kPartStore));
  return store != nullptr ? store->InsertLineTo(step, joint, after) : ShapeRecord{};
}

void ShowShapeError(ShapeRecord part, int32_t number) {
  ShapeModelServices* model = GetShapeModelServices();
  T_DuctPartsDataClass* data = PartsDataOf(part);
  const std::string name = model != nullptr && data != nullptr ? model->PartsName(data) : std::string();
  char number_text[16];
  // Sixteen bytes hold the longest int32_t with its sign and closing zero. The width pads short
  // numbers, so 7 becomes three blanks and a 7.
  std::snprintf(number_text, sizeof number_text, "%4d", number);
  ErrorWordsBox(135, 136, 0, 0, name + " [ " + number_text + " ] ");
}

T_DuctPartsDataClass* PartsDataOf(ShapeRecord part) { return PartsDataOfHandle(part.U32(kPartData)); }

}  // namespace nest
