/*
 * Builds parts as chains of shape records in block memory and walks those chains through tables of
 * handlers. A part starts with NewPartsHeader and BeginParts, is filled by the Add methods and is
 * closed by EndParts, which measures its box with a walk. Alloc hands out the bytes, and a new
 * record's next link is aimed at once at the place behind it, so records chain up in the order
 * they are added. Head, the free position, CurrentParts and the walk fields are shared by all
 * these methods, so a store builds one part at a time. Data objects and stores are named in 4-byte
 * fields by numbers from two handle tables that serve every store.
 */
#include "nest/shape/shape_data.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "nest/shell/message_log.h"
#include "nest/shell/shell_utilities.h"
#include "platform/files/record_bytes.h"

namespace nest {

vb::IniFile* StockPartsFile = nullptr;

namespace {

// Borrowed pointers: null until registered, and never deleted here.
ShapeModelServices* model_services = nullptr;
ShapeDrawServices* draw_services = nullptr;

// The iteration of FindNextParts: one for all stores.
int32_t find_slot = 1;
// Occupied slots still to be met, so that the search can stop before slot 999.
int32_t find_remaining = 0;

// Numbers for the 4-byte fields that name a data object or a store; 0 is none.
template <typename T>
class HandleTable {
 public:
  // Adding a known pointer again returns the number it already has. A new one takes the first
  // empty slot, so numbers are reused: with slots A, empty, C, adding D gives i = 1 and handle 2.
  uint32_t Add(T* p) {
    if (p == nullptr) return 0;
    if (auto it = by_pointer_.find(p); it != by_pointer_.end()) return it->second;
    std::size_t i = 0;
    while (i < slots_.size() && slots_[i] != nullptr) ++i;
    if (i == slots_.size()) slots_.push_back(nullptr);
    slots_[i] = p;
    const auto handle = static_cast<uint32_t>(i + 1);
    by_pointer_[p] = handle;
    return handle;
  }
  // The slot is emptied but not erased, because erasing it would shift the later entries and
  // change the handles that records already hold.
  void Remove(T* p) {
    if (auto it = by_pointer_.find(p); it != by_pointer_.end()) {
      slots_[it->second - 1] = nullptr;
      by_pointer_.erase(it);
    }
  }
  // Null comes back for 0, for a number past the table and for a slot whose object was removed.
  T* Get(uint32_t handle) const { return handle == 0 || handle > slots_.size() ? nullptr : slots_[handle - 1]; }

 private:
  std::vector<T*> slots_;
  std::map<T*, uint32_t> by_pointer_;
};

// The table is made on the first call, so it exists even for a store constructed during the static
// initialisation of another source file.
HandleTable<T_DuctPartsDataClass>& PartsDataHandles() {
  static HandleTable<T_DuctPartsDataClass> table;
  return table;
}
HandleTable<T_ShapeDataClass>& StoreHandles() {
  static HandleTable<T_ShapeDataClass> table;
  return table;
}

}  // namespace

void Register_Shape_Model_Services(ShapeModelServices* services) { model_services = services; }
void Register_Shape_Draw_Services(ShapeDrawServices* services) { draw_services = services; }
ShapeModelServices* GetShapeModelServices() { return model_services; }
ShapeDrawServices* GetShapeDrawServices() { return draw_services; }

// Asking for a handle also registers the object, so ForgetPartsData has to run before the object
// dies or the table keeps a dangling pointer.
uint32_t PartsDataHandle(T_DuctPartsDataClass* data) { return PartsDataHandles().Add(data); }
T_DuctPartsDataClass* PartsDataOfHandle(uint32_t handle) { return PartsDataHandles().Get(handle); }
void ForgetPartsData(T_DuctPartsDataClass* data) { PartsDataHandles().Remove(data); }
T_ShapeDataClass* ShapeStoreOfHandle(uint32_t handle) { return StoreHandles().Get(handle); }

// The two handle tables are left alone, so handles already written into records still resolve
// afterwards.
void Reset_Shape_Data_State() {
  model_services = nullptr;
  draw_services = nullptr;
  StockPartsFile = nullptr;
  find_slot = 1;
  find_remaining = 0;
}

ShapeRecord ShapeRecord::Prev() const { return ShapeRecord(ResolveRecordLink(PrevLink())); }
ShapeRecord ShapeRecord::Next() const { return ShapeRecord(ResolveRecordLink(NextLink())); }
// Gives 0 for an empty record, the same value that the chain uses for no link.
uint32_t ShapeRecord::Link() const { return p_ != nullptr ? RecordLinkOf(p_) : 0; }

T_InterferenceRectClass::T_InterferenceRectClass() { Clear(); }

// Old rectangles stay in the arrays; only entries 1 to Count are valid.
void T_InterferenceRectClass::Clear() {
  Count = 0;
  Cursor = 0;
  LastVisited = {};
}

int32_t T_InterferenceRectClass::AddRect(const Rect& rect, ShapeRecord part) {
  // Entry 0 stays unused, so with 1001 entries the last index given out is 1000. At Count = 1000
  // the test 1001 >= 1001 refuses the rectangle and returns 0, which is no valid index.
  if (Count + 1 >= kEntries) return 0;
  ++Count;
  Rects[static_cast<std::size_t>(Count)] = rect;
  Parts[static_cast<std::size_t>(Count)] = part;
  return Count;
}

// --- Life of a store ---

T_ShapeDataClass::T_ShapeDataClass(T_DuctSheetDataClass* owner) {
  // The handle is taken first because AddParts writes it into each part it stores.
  handle_ = StoreHandles().Add(this);
  ShapeRecord t = PartsTemplate.Record();
  // NewPartsHeader does not reset these four fields, so they get their zero here, once for the
  // life of the template.
  for (int32_t off : {kPartIntLeft, kPartIntBottom, kPartIntRight, kPartIntTop}) t.SetI32(off, 0);
  // Create reports failure with true, so the normal path goes on to Setup and Clear.
  if (Create()) return;
  Setup();
  Clear(owner);
}

T_ShapeDataClass::T_ShapeDataClass() : T_ShapeDataClass(nullptr) {}

T_ShapeDataClass::~T_ShapeDataClass() {
  Destroy();
  StoreHandles().Remove(this);
}

bool T_ShapeDataClass::Create() {
  Memory = std::make_unique<T_MemoryClass>();
  Line1 = std::make_unique<T_LinearFunctionClass>();
  Line2 = std::make_unique<T_LinearFunctionClass>();
  SaveStream.clear();
  return false;
}

// Unlike Clear, this also fills the handler tables and drops the sink and the interference
// rectangles. It leaves Head and LayerMask to Clear, which the constructor calls next.
void T_ShapeDataClass::Setup() {
  PartsCount = 0;
  LastPenIndex = 0;
  FirstBlock = nullptr;
  free_block_ = nullptr;
  free_offset_ = 0;
  CurrentParts = {};
  PartsTable.fill(ShapeRecord{});
  Sink = nullptr;
  ProbePoint = {};
  InterferenceRects.reset();
  FillHandlerTables();
  SegmentHook = &T_ShapeDataClass::NoSegmentHook;
}

// Empties the store for reuse. The table, Head, CurrentParts and the free position all refer to
// bytes in the blocks, so they are dropped together with the memory reset; one left behind would
// refer to bytes that new records overwrite. The handler tables and the sink are kept.
void T_ShapeDataClass::Clear(T_DuctSheetDataClass* owner) {
  PartsCount = 0;
  LayerMask = 1;
  FirstBlock = nullptr;
  free_block_ = nullptr;
  free_offset_ = 0;
  Head = {};
  CurrentParts = {};
  Owner = owner;
  ProbePoint = {};
  MirrorDirection = false;
  // Memory is null once Destroy has run, hence the test.
  if (Memory != nullptr) Memory->Reset();
  HasFrame = false;
  PartsTable.fill(ShapeRecord{});
}

void T_ShapeDataClass::Clear() { Clear(nullptr); }

void T_ShapeDataClass::Destroy() {
  PartsTable.fill(ShapeRecord{});
  Head = {};
  CurrentParts = {};
  Memory.reset();
  Line1.reset();
  Line2.reset();
  InterferenceRects.reset();
  SaveStream.clear();
}

// --- Building ---

ShapeRecord T_ShapeDataClass::Alloc(int32_t size) {
  if (Memory == nullptr) return {};
  // A record is placed only if at least a header's worth of bytes stays free behind it. LinkToFree
  // aims the next link at that place and a walk may read a kind and a link there, so it must still
  // lie inside the block.
  int32_t rest = Memory->GetFree() - size;
  if (rest < kHeaderSize) {
    T_MemoryBlockDataClass* block = Memory->GetNewBlock();
    if (block == nullptr) {
      LogSystemError(20);
      return {};
    }
    rest = block->Size - size;
    // The last record was linked to the free position of the old block. Its link is moved to the
    // start of the new block, otherwise the chain would break at the block change.
    if (Head) Head.SetNextLink(MakeRecordLink(*block, 0));
    if (FirstBlock == nullptr) FirstBlock = block;
    free_block_ = block;
    free_offset_ = 0;
  }
  Memory->SetFree(rest);
  // A reused block still holds old records: a new record starts from zero bytes.
  uint8_t* bytes = free_block_->Data() + free_offset_;
  std::memset(bytes, 0, static_cast<std::size_t>(size));
  ShapeRecord r(bytes);
  // This links back to whatever was allocated last, even the End of another part; AddParts and
  // InsertLineTo therefore set their own previous link afterwards.
  r.SetPrevLink(Head ? Head.Link() : 0);
  Head = r;
  free_offset_ += size;
  return r;
}

// Must run after Alloc has moved the free offset past the record. The link points at bytes not yet
// used, and the next record added there joins the chain without this one being touched again.
void T_ShapeDataClass::LinkToFree(ShapeRecord r) const { r.SetNextLink(MakeRecordLink(*free_block_, free_offset_)); }

// Returns the store's one template and not a new record: a second call resets what the caller
// wrote after the first. Fields not named here keep their earlier values, and the kind is set only
// in BeginParts.
ShapeRecord T_ShapeDataClass::NewPartsHeader() {
  ShapeRecord t = PartsTemplate.Record();
  t.SetSubLayer(0);
  t.SetJointWord(0);
  t.SetPen(0);
  t.SetI16(kRecPenHigh, 0);
  t.SetLayer(1);
  t.SetPrevLink(0);
  t.SetNextLink(0);
  t.SetFlags(0);
  for (int32_t off : {kPartX, kPartY, kPartGrabX, kPartGrabY, kPartLeadInX, kPartLeadInY, kPartLastLeadInX,
                      kPartLastLeadInY, kPartAngle}) {
    t.SetDouble(off, 0.0);
  }
  t.SetU32(kPartZero28, 0);
  t.SetU32(kPartData, 0);
  t.SetI16(kPartLayout1, 0);
  return t;
}

ShapeRecord T_ShapeDataClass::AddParts(ShapeRecord image) {
  ShapeRecord r = Alloc(RecordSize(kKindParts));
  if (!r) return {};
  std::memcpy(r.Bytes(), image.Bytes(), static_cast<std::size_t>(RecordSize(kKindParts)));
  RegisterParts(r);
  // The copied image has overwritten both links. A part's chain begins here, so the previous link
  // is 0 and the next one is set anew.
  r.SetPrevLink(0);
  LinkToFree(r);
  r.SetU32(kPartStore, handle_);
  CurrentRecord = r;
  return r;
}

// Besides storing the header, this makes it the current part and takes its pen as the pen of the
// records that follow. The position and angle at the start are kept in separate fields.
ShapeRecord T_ShapeDataClass::BeginParts(ShapeRecord image) {
  ShapeRecord r = AddParts(image);
  if (!r) return {};
  r.SetKind(kKindParts);
  r.SetDouble(kPartBeginAngle, r.Double(kPartAngle));
  r.SetDouble(kPartSavedX, r.Double(kPartX));
  r.SetDouble(kPartSavedY, r.Double(kPartY));
  CurrentPen = r.Pen();
  CurrentParts = r;
  return r;
}

// Common start of the Add methods. The new record takes the current pen and the store's layer
// mask, so a walk under the same mask meets it. An empty record means that no block could be had,
// and callers must test for it before writing fields.
ShapeRecord T_ShapeDataClass::AddPrimitive(uint8_t kind, uint32_t joint) {
  ShapeRecord r = Alloc(RecordSize(kind));
  if (!r) return {};
  r.SetKind(kind);
  r.SetSubLayer(0);
  r.SetJointWord(joint);
  r.SetPen(CurrentPen);
  r.SetI16(kRecPenHigh, 0);
  r.SetLayer(LayerMask);
  LinkToFree(r);
  return r;
}

namespace {

// Each value goes into a working field and a base field. The box walk reads only the working one.
void SetStep(ShapeRecord r, const DPoint& p) {
  r.SetDouble(kStepX, p.x);
  r.SetDouble(kStepY, p.y);
  r.SetDouble(kStepBaseX, p.x);
  r.SetDouble(kStepBaseY, p.y);
}

void SetTwoPoints(ShapeRecord r, const DPoint& p1, const DPoint& p2) {
  r.SetDouble(kLineX1, p1.x);
  r.SetDouble(kLineY1, p1.y);
  r.SetDouble(kLineX2, p2.x);
  r.SetDouble(kLineY2, p2.y);
  r.SetDouble(kLineBaseX1, p1.x);
  r.SetDouble(kLineBaseY1, p1.y);
  r.SetDouble(kLineBaseX2, p2.x);
  r.SetDouble(kLineBaseY2, p2.y);
}

}  // namespace

// The point is measured from the part's origin, while AddMoveTo and AddLineTo take a step from the
// running point.
ShapeRecord T_ShapeDataClass::AddMove(const DPoint& point, uint32_t joint) {
  ShapeRecord r = AddPrimitive(kKindMove, joint);
  if (r) SetStep(r, point);
  return r;
}

ShapeRecord T_ShapeDataClass::AddMoveTo(const DPoint& step, uint32_t joint) {
  ShapeRecord r = AddPrimitive(kKindMoveTo, joint);
  if (r) SetStep(r, step);
  return r;
}

ShapeRecord T_ShapeDataClass::AddLineTo(const DPoint& step, uint32_t joint) {
  ShapeRecord r = AddPrimitive(kKindLineTo, joint);
  if (r) SetStep(r, step);
  return r;
}

// Both ends are measured from the part's origin, so the line does not depend on the running point.
ShapeRecord T_ShapeDataClass::AddLine(const DPoint& p1, const DPoint& p2, uint32_t joint) {
  ShapeRecord r = AddPrimitive(kKindLine, joint);
  if (r) SetTwoPoints(r, p1, p2);
  return r;
}

ShapeRecord T_ShapeDataClass::AddCircle(double cx, double cy, double radius, uint32_t joint) {
  ShapeRecord r = AddPrimitive(kKindCircle, joint);
  if (!r) return r;
  r.SetDouble(kCircleX, cx);
  r.SetDouble(kCircleY, cy);
  r.SetDouble(kCircleRadius, radius);
  r.SetDouble(kCircleBaseX, cx);
  r.SetDouble(kCircleBaseY, cy);
  return r;
}

ShapeRecord T_ShapeDataClass::AddCircleHere(double radius) {
  ShapeRecord r = AddPrimitive(kKindCircleHere, 0);
  if (r) r.SetDouble(kCircleRadius, radius);
  return r;
}

ShapeRecord T_ShapeDataClass::AddArc(const ArcRecord& arc, uint32_t joint) {
  ShapeRecord r = AddPrimitive(kKindArc, joint);
  if (!r) return r;
  const double values[7] = {arc.cx, arc.cy, arc.px, arc.py, arc.radius, arc.start, arc.end};
  constexpr int32_t working[7] = {kArcI, kArcJ, kArcX, kArcY, kArcRadius, kArcStart, kArcEnd};
  // The 0 marks the radius, which has no base field.
  constexpr int32_t base[7] = {kArcBaseI, kArcBaseJ, kArcBaseX, kArcBaseY, 0, kArcBaseStart, kArcBaseEnd};
  for (int i = 0; i < 7; ++i) {
    r.SetDouble(working[i], values[i]);
    if (base[i] != 0) r.SetDouble(base[i], values[i]);
  }
  return r;
}

ShapeRecord T_ShapeDataClass::AddArcData(std::string_view image, uint32_t joint) {
  ArcRecord arc;
  double values[7] = {};
  // Copying the bytes avoids reading doubles from an unaligned image. A short image leaves the
  // other values at 0: 40 bytes fill the centre, the point and the radius, and both angles stay 0.
  // Bytes past 56 are ignored.
  std::memcpy(values, image.data(), std::min(image.size(), sizeof values));
  arc.cx = values[0];
  arc.cy = values[1];
  arc.px = values[2];
  arc.py = values[3];
  arc.radius = values[4];
  arc.start = values[5];
  arc.end = values[6];
  return AddArc(arc, joint);
}

ShapeRecord T_ShapeDataClass::AddBox(const DPoint& corner1, const DPoint& corner2, uint32_t joint) {
  ShapeRecord r = AddPrimitive(kKindBox, joint);
  if (r) SetTwoPoints(r, corner1, corner2);
  return r;
}

ShapeRecord T_ShapeDataClass::AddText(const DPoint& position, std::string_view text, int32_t colour) {
  ShapeRecord r = AddPrimitive(kKindText, 0);
  if (!r) return r;
  r.SetDouble(kTextX, position.x);
  r.SetDouble(kTextY, position.y);
  r.SetDouble(kTextBaseX, position.x);
  r.SetDouble(kTextBaseY, position.y);
  r.SetI32(kTextColour, colour);
  r.SetI16(kTextSize, 10);
  std::string units = vb::ToUtf16LE(text);
  std::size_t n = std::min<std::size_t>(units.size(), kTextBytes);
  // A character of two code units is kept whole or not at all.
  if (n >= 2 && n < units.size()) {
    // Low byte first. If the cut falls inside U+1F600, stored as 3D D8 00 DE, the last unit kept
    // is 0xD83D, a high surrogate without its partner, and its two bytes are dropped.
    const auto last = static_cast<uint16_t>(static_cast<uint8_t>(units[n - 2]) | static_cast<uint8_t>(units[n - 1]) << 8);
    if (last >= 0xD800 && last <= 0xDBFF) n -= 2;
  }
  std::memcpy(r.Bytes() + kTextChars, units.data(), n);
  // The length counts UTF-16 code units and not bytes, so a surrogate pair counts as 2.
  r.SetI16(kTextLength, static_cast<int16_t>(n / 2));
  return r;
}

namespace {

// The first `max_chars` characters of CP932 bytes (a lead byte takes its trail byte with it), at most
// `max_bytes` bytes; the number of characters kept goes to `chars`.
std::string CutCP932(std::string_view bytes, int32_t max_chars, int32_t max_bytes, int32_t& chars) {
  std::size_t i = 0;
  chars = 0;
  while (i < bytes.size() && chars < max_chars) {
    const auto c = static_cast<uint8_t>(bytes[i]);
    const std::size_t w = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 2 : 1;
    // Stops before a character that does not fit whole. The bytes 41 82 A0 with a limit of 2 bytes
    // give just 41 and a count of 1, since the second character would end at byte 3. A lead byte
    // at the very end without its trail byte is dropped too.
    if (i + w > static_cast<std::size_t>(max_bytes) || i + w > bytes.size()) break;
    i += w;
    ++chars;
  }
  return std::string(bytes.substr(0, i));
}

}  // namespace

ShapeRecord T_ShapeDataClass::AddTextV(const DPoint& position, double width_factor, double height_factor, double size,
                                       double angle, std::string_view text) {
  ShapeRecord r = AddPrimitive(kKindTextV, 0);
  if (!r) return r;
  r.SetDouble(kTextVX, position.x);
  r.SetDouble(kTextVY, position.y);
  r.SetDouble(kTextVAngle, angle);
  r.SetDouble(kTextVBaseX, position.x);
  r.SetDouble(kTextVBaseY, position.y);
  r.SetDouble(kTextVBaseAngle, angle);
  r.SetDouble(kTextVWidthFactor, width_factor);
  r.SetDouble(kTextVHeightFactor, height_factor);
  // The fraction is cut off, not rounded: 12.9 is stored as 12.
  r.SetI16(kTextVSize, static_cast<int16_t>(std::trunc(size)));
  int32_t chars = 0;
  const std::string kept = CutCP932(ToFullWidth(text), kTextMaxChars, kTextBytes, chars);
  std::memcpy(r.Bytes() + kTextVChars, kept.data(), kept.size());
  // Here the length counts characters, so a two-byte character counts as 1.
  r.SetI16(kTextVLength, static_cast<int16_t>(chars));
  r.SetI16(kTextVMirror, 0);
  return r;
}

ShapeRecord T_ShapeDataClass::AddTextVRecord(std::string_view image) {
  ShapeRecord r = Alloc(RecordSize(kKindTextV));
  if (!r) return r;
  // The image covers the whole record, links included, so the previous link that Alloc set is
  // saved and put back after the copy. A short image leaves zeros behind it, as Alloc cleared the
  // bytes.
  const uint32_t prev = r.PrevLink();
  std::memcpy(r.Bytes(), image.data(), std::min<std::size_t>(image.size(), RecordSize(kKindTextV)));
  r.SetPrevLink(prev);
  r.SetKind(kKindTextV);
  r.SetSubLayer(0);
  r.SetJointWord(0);
  r.SetPen(CurrentPen);
  r.SetLayer(LayerMask);
  r.SetDouble(kTextVBaseX, r.Double(kTextVX));
  r.SetDouble(kTextVBaseY, r.Double(kTextVY));
  r.SetDouble(kTextVBaseAngle, r.Double(kTextVAngle));
  LinkToFree(r);
  return r;
}

ShapeRecord T_ShapeDataClass::AddPen(int16_t index) {
  ShapeRecord r = AddPrimitive(kKindPen, 0);
  if (!r) return r;
  // Going through uint16_t keeps a negative index within 16 bits: -1 is stored as 65535.
  // LastPenIndex keeps the signed value.
  r.SetU32(kPenIndex, static_cast<uint16_t>(index));
  LastPenIndex = index;
  return r;
}

ShapeRecord T_ShapeDataClass::AddControl(int32_t code, int16_t parameter1, int16_t parameter2, int16_t pen) {
  ShapeRecord r = AddPrimitive(kKindControl, 0);
  if (!r) return r;
  r.SetPen(pen);
  // Layer 1 replaces the store's layer mask that AddPrimitive wrote.
  r.SetLayer(1);
  r.SetI32(kControlCode, code);
  r.SetI16(kControlParam1, parameter1);
  r.SetI16(kControlParam2, parameter2);
  return r;
}

ShapeRecord T_ShapeDataClass::AddControlCurrentPen(int32_t code, int16_t parameter1, int16_t parameter2) {
  return AddControl(code, parameter1, parameter2, CurrentPen);
}

// The End gets its own pen and layer because WalkParts calls a handler only when both tests pass.
// An End that failed them would be passed over, and as its next link leads to the place behind it,
// the walk could run on into the next part.
ShapeRecord T_ShapeDataClass::AddEnd() {
  ShapeRecord r = AddPrimitive(kKindEnd, 0);
  if (!r) return r;
  r.SetPen(kPenAll);
  r.SetLayer(1);
  return r;
}

// The End must be in the chain before the box is measured, since the walk stops there. The box is
// stored twice: absolute here, and relative to the part's position by ComputePartsBounds.
void T_ShapeDataClass::EndParts() {
  ShapeRecord end = AddEnd();
  if (!CurrentParts) return;
  if (end) CurrentParts.SetU32(kPartEndLink, end.Link());
  DRect box;
  ComputePartsBounds(kPenMaskPartBox, box, true);
  CurrentParts.SetDouble(kPartBoxMinX, box.x1);
  CurrentParts.SetDouble(kPartBoxMinY, box.y1);
  CurrentParts.SetDouble(kPartBoxMaxX, box.x2);
  CurrentParts.SetDouble(kPartBoxMaxY, box.y2);
}

// Re-opens the part whose End is the last record allocated; false means success. The former End
// already links to the free position, so records added next continue the chain. EndParts has to
// run again to store the new end link and box.
bool T_ShapeDataClass::ContinueChain() {
  if (Head && Head.Kind() == kKindEnd) {
    Head.SetKind(kKindPointer);
    return false;
  }
  LogSystemError(44);
  return true;
}

// The bytes come from the free end of the store, but the record is linked in behind `after`, which
// must not be empty and which lends it sub-layer, pen and layer.
ShapeRecord T_ShapeDataClass::InsertLineTo(const DPoint& step, uint32_t joint, ShapeRecord after) {
  ShapeRecord r = Alloc(RecordSize(kKindLineTo));
  if (!r) return r;
  r.SetKind(kKindLineTo);
  r.SetSubLayer(after.SubLayer());
  r.SetJointWord(joint);
  r.SetPen(after.Pen());
  r.SetLayer(after.Layer());
  SetStep(r, step);
  const uint32_t link = r.Link();
  // The old successor and its link are read before `after` is changed; in the other order the rest
  // of the chain would be lost.
  const ShapeRecord next = after.Next();
  r.SetPrevLink(after.Link());
  r.SetNextLink(after.NextLink());
  if (next) next.SetPrevLink(link);
  after.SetNextLink(link);
  return r;
}

// --- Walking ---

int32_t T_ShapeDataClass::WalkParts(ShapeRecord start, int16_t mask) {
  int32_t result = kWalkEnd;
  bool go_on = true;
  Cursor = start;
  // The table is picked once, so a handler that selects another one does not affect the walk in
  // progress.
  const auto& table = Handlers[static_cast<std::size_t>(TableSelector)];
  while (go_on && Cursor) {
    const uint8_t kind = Cursor.Kind();
    // The kind indexes the handler table, so an unknown one has to end the walk before the lookup.
    if (kind > kLastKind) {
      LogSystemError(19);
      return kWalkError;
    }
    // Handled is a member so that a handler can move it on with SkipRecords; the walk then
    // continues behind the record it was moved to.
    Handled = Cursor;
    const Handler handler = table[kind];
    const int16_t pen = Handled.Pen();
    // A record that fails a test is passed over but its link is still followed: with mask 6, pen 4
    // is handled and pen 1 is not. A negative pen has its top bit set and could match many masks,
    // so it is ruled out separately.
    if (handler != nullptr && (pen & mask) != 0 && (Handled.Layer() & LayerMask) != 0 && pen >= 0) {
      // Records passed over leave the result as it was. After a stop, Handled is still the record
      // that caused it, unless it was skipped on, and Cursor is the one behind.
      result = (this->*handler)(Handled);
      go_on = (result & kWalkGoOn) != 0;
    }
    // Unwritten memory behind the last record has kind 0 and no link: the walk ends there.
    Cursor = kind == 0 ? ShapeRecord{} : Handled.Next();
  }
  return result;
}

void T_ShapeDataClass::SkipRecords(int32_t n) {
  for (int32_t i = 0; i < n && Handled; ++i) Handled = Handled.Next();
}

ShapeRecord FindNextRecord(ShapeRecord record, int16_t mask) {
  ShapeRecord r = record.Next();
  while (r && r.Kind() != kKindEnd && mask != 0 && (r.Pen() & mask) == 0) r = r.Next();
  // The End is returned even when its pen misses the mask, so callers must check the kind.
  return r;
}

// An empty `previous` restarts the search; otherwise its value is not used, as the position lives
// in the two file-level variables. Starting a search in one store therefore ends the one running
// in another.
ShapeRecord T_ShapeDataClass::FindNextParts(ShapeRecord previous, int16_t mask) {
  if (!previous) {
    find_slot = 1;
    find_remaining = PartsCount;
  }
  while (find_remaining > 0 && find_slot <= kLastPartsSlot) {
    const ShapeRecord p = PartsTable[static_cast<std::size_t>(find_slot++)];
    if (!p) continue;
    --find_remaining;
    if ((p.Pen() & mask) != 0) return p;
  }
  return {};
}

ShapeRecord T_ShapeDataClass::PartsAt(int32_t slot) const {
  if (slot < 1 || slot > kLastPartsSlot) return {};
  return PartsTable[static_cast<std::size_t>(slot)];
}

// Takes the lowest empty slot, so slot order need not be the order of adding. Returns 0 when all
// 999 slots are taken.
int32_t T_ShapeDataClass::RegisterParts(ShapeRecord part) {
  for (int32_t slot = 1; slot <= kLastPartsSlot; ++slot) {
    if (!PartsTable[static_cast<std::size_t>(slot)]) {
      PartsTable[static_cast<std::size_t>(slot)] = part;
      ++PartsCount;
      return slot;
    }
  }
  LogSystemError(22);
  return 0;
}

// Independent tests, because the first point after a reset must set all four sides: (5, 7)
// replaces both the 100000000 and the -100000000 of each axis.
void T_ShapeDataClass::Extend(double x, double y) {
  if (x < BoxMinX) BoxMinX = x;
  if (x > BoxMaxX) BoxMaxX = x;
  if (y < BoxMinY) BoxMinY = y;
  if (y > BoxMaxY) BoxMaxY = y;
}

// Without a current part, or with no line in it that passes the mask, the box stays inverted, its
// minimum above its maximum. The table selector stays on the box table afterwards.
void T_ShapeDataClass::ComputePartsBounds(int16_t mask, DRect& out, bool store_relative) {
  BoxMinX = BoxMinY = kBoxReset;
  BoxMaxX = BoxMaxY = -kBoxReset;
  if (CurrentParts) {
    SelectTable(kTableBox);
    WalkParts(CurrentParts, mask);
  }
  out = {BoxMinX, BoxMinY, BoxMaxX, BoxMaxY};
  if (store_relative && CurrentParts) {
    const double x = CurrentParts.Double(kPartX);
    const double y = CurrentParts.Double(kPartY);
    // For a part at x = 100 whose box starts at 110, the stored value is 10.
    CurrentParts.SetDouble(kPartRelMinX, BoxMinX - x);
    CurrentParts.SetDouble(kPartRelMinY, BoxMinY - y);
    CurrentParts.SetDouble(kPartRelMaxX, BoxMaxX - x);
    CurrentParts.SetDouble(kPartRelMaxY, BoxMaxY - y);
  }
}

// --- Handlers shared by every table, and the box walk ---

int32_t T_ShapeDataClass::GoOn(ShapeRecord) { return kWalkGoOn; }
int32_t T_ShapeDataClass::StopAtEnd(ShapeRecord) { return kWalkEnd; }
// Setup aims SegmentHook here, so the pointer holds a callable function from then on.
void T_ShapeDataClass::NoSegmentHook(ShapeRecord) {}

int32_t T_ShapeDataClass::BoxParts(ShapeRecord r) {
  OriginX = r.Double(kPartX);
  OriginY = r.Double(kPartY);
  PenUpPending = false;
  return kWalkGoOn;
}

// PenUpPending says that the end of the last line is not yet in the box. A move adds that point
// first and only then jumps, so a move that no line follows does not widen the box. From origin 0,
// a Move to (10, 10), a LineTo of (5, 0) and a Move to (100, 100) give x from 10 to 15.
int32_t T_ShapeDataClass::BoxMove(ShapeRecord r) {
  if (PenUpPending) {
    Extend(CurX, CurY);
    PenUpPending = false;
  }
  CurX = OriginX + r.Double(kStepX);
  CurY = OriginY + r.Double(kStepY);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::BoxMoveTo(ShapeRecord r) {
  if (PenUpPending) {
    Extend(CurX, CurY);
    PenUpPending = false;
  }
  CurX += r.Double(kStepX);
  CurY += r.Double(kStepY);
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::BoxLine(ShapeRecord r) {
  if (PenUpPending) Extend(CurX, CurY);
  CurX = OriginX + r.Double(kLineX1);
  CurY = OriginY + r.Double(kLineY1);
  Extend(CurX, CurY);
  CurX = OriginX + r.Double(kLineX2);
  CurY = OriginY + r.Double(kLineY2);
  // The line's end is left pending for the next record, or the End, to add.
  PenUpPending = true;
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::BoxLineTo(ShapeRecord r) {
  // Adds the start of the step, which is either a move's target or the pending end of the line
  // before, so the flag needs no test.
  Extend(CurX, CurY);
  CurX += r.Double(kStepX);
  CurY += r.Double(kStepY);
  PenUpPending = true;
  return kWalkGoOn;
}

int32_t T_ShapeDataClass::BoxEnd(ShapeRecord) {
  if (PenUpPending) Extend(CurX, CurY);
  return kWalkEnd;
}

void T_ShapeDataClass::FillHandlerTables() {
  for (auto& table : Handlers) {
    // An empty entry means that a walk with this table passes over that kind.
    table.fill(nullptr);
    // Every walk passes a re-opened part's Pointer and stops at the End.
    table[kKindPointer] = &T_ShapeDataClass::GoOn;
    // Only a default: the box, copy, save and load tables replace it below with an End handler of
    // their own.
    table[kKindEnd] = &T_ShapeDataClass::StopAtEnd;
  }
  auto& box = Handlers[kTableBox];
  box[kKindParts] = &T_ShapeDataClass::BoxParts;
  box[kKindMove] = &T_ShapeDataClass::BoxMove;
  box[kKindMoveTo] = &T_ShapeDataClass::BoxMoveTo;
  box[kKindLine] = &T_ShapeDataClass::BoxLine;
  box[kKindLineTo] = &T_ShapeDataClass::BoxLineTo;
  box[kKindEnd] = &T_ShapeDataClass::BoxEnd;

  auto& copy = Handlers[kTableCopy];
  copy[kKindParts] = &T_ShapeDataClass::CopyPartsRecord;
  copy[kKindEnd] = &T_ShapeDataClass::CopyEnd;
  for (uint8_t k : {kKindControl, kKindMove, kKindMoveTo, kKindLine, kKindLineTo, kKindCircle, kKindArc, kKindBox,
                    kKindBoxHere, kKindText, kKindTextV, kKindPen}) {
    copy[k] = &T_ShapeDataClass::CopyRecord;
  }

  auto& save = Handlers[kTableSave];
  save[kKindParts] = &T_ShapeDataClass::SavePartsRecord;
  save[kKindEnd] = &T_ShapeDataClass::SaveEnd;
  for (uint8_t k : {kKindControl, kKindMove, kKindMoveTo, kKindLine, kKindLineTo, kKindCircle, kKindArc, kKindBox,
                    kKindBoxHere, kKindText, kKindTextV, kKindPen}) {
    save[k] = &T_ShapeDataClass::SaveRecord;
  }

  auto& load = Handlers[kTableLoad];
  load[kKindParts] = &T_ShapeDataClass::LoadPartsRecord;
  load[kKindEnd] = &T_ShapeDataClass::LoadEnd;
  for (uint8_t k : {kKindControl, kKindMove, kKindMoveTo, kKindLine, kKindLineTo, kKindCircle, kKindArc, kKindBox,
                    kKindBoxHere, kKindText, kKindTextV, kKindPen}) {
    load[k] = &T_ShapeDataClass::LoadRecord;
  }

  auto& rotate = Handlers[kTableRotate];
  rotate[kKindParts] = &T_ShapeDataClass::RotateParts;
  for (uint8_t k : {kKindMove, kKindMoveTo, kKindLineTo, kKindBoxHere}) rotate[k] = &T_ShapeDataClass::RotateStep;
  rotate[kKindLine] = &T_ShapeDataClass::RotateLine;
  // A box stores its two corners in the same fields as a line's ends, so the line handler serves
  // both.
  rotate[kKindBox] = &T_ShapeDataClass::RotateLine;
  rotate[kKindCircle] = &T_ShapeDataClass::RotateCircle;
  rotate[kKindArc] = &T_ShapeDataClass::RotateArc;
  rotate[kKindTextV] = &T_ShapeDataClass::RotateTextV;

  auto& mirror = Handlers[kTableMirror];
  mirror[kKindParts] = &T_ShapeDataClass::MirrorParts;
  for (uint8_t k : {kKindMove, kKindMoveTo, kKindLineTo}) mirror[k] = &T_ShapeDataClass::MirrorStep;
  mirror[kKindCircle] = &T_ShapeDataClass::MirrorCircle;
  mirror[kKindTextV] = &T_ShapeDataClass::MirrorTextV;

  auto& restore = Handlers[kTableRestore];
  for (uint8_t k : {kKindMove, kKindMoveTo, kKindLineTo, kKindBoxHere}) restore[k] = &T_ShapeDataClass::RestoreStep;
  restore[kKindLine] = &T_ShapeDataClass::RestoreLine;
  restore[kKindBox] = &T_ShapeDataClass::RestoreLine;
  restore[kKindCircle] = &T_ShapeDataClass::RestoreCircle;
  restore[kKindArc] = &T_ShapeDataClass::RestoreArc;
  restore[kKindTextV] = &T_ShapeDataClass::RestoreTextV;

  // These calls must come after the loop at the top, which would wipe their entries.
  FillInterferenceTables();
  FillCutChainTables();
  FillDumpTable();
  FillJointTables();
}

}  // namespace nest
