// The pieces of one duct item that fit into each other are tied into a group before the passes start:
// the two cheeks of an elbow, the plates of a hopper, the gores of a round elbow as the development laid
// them out. A leader copy encloses the group and is placed like any other copy; its members follow it.
#include <cmath>

#include "nest/model/parts_model.h"
#include "nest/nesting/nesting_engine.h"
#include "nest/shape/geometry.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/message_log.h"

namespace nest {

namespace {

// Duct kinds that pair.
constexpr int32_t kKindElbow = 3;
constexpr int32_t kKindVariableElbow = 7;
constexpr int32_t kKindSPipeR = 10;
constexpr int32_t kKindHopper = 43;
constexpr int32_t kKindRoundElbow = 105;
constexpr int32_t kKindRoundSPipe = 113;

// A chain of members never holds more pieces than a copy table; the bound keeps a broken chain finite.
constexpr int32_t kChainLimit = kAntCopySlots;

// An absent row or an index past its end reads as 0.0, so a short row never fails here. Where a
// missing row must stop the pairing, ReadItemRows has to catch it first.
double Field(const std::optional<DuctFieldRow>& row, std::size_t i) {
  return row && i < row->size() ? (*row)[i] : 0.0;
}

}  // namespace

// --- Copies within groups ---

void T_AntPartsClass::LoadTieOffset() {
  if (Parts == nullptr || Parts->OrderEntry == nullptr) return;
  const PartsOrderEntry& e = *Parts->OrderEntry;
  RelX = Trunc16(e.A);
  RelY = Trunc16(e.B);
  RelAngle = e.C;
  TieMirror = e.Flag;
}

// Counterpart of LoadTieOffset: the order entry keeps the offset so that Regroup with reload can
// fetch it again. A copy without a part or an order entry keeps its offset in its own fields only.
void T_AntPartsClass::SaveTieOffset() {
  if (Parts == nullptr || Parts->OrderEntry == nullptr) return;
  PartsOrderEntry& e = *Parts->OrderEntry;
  e.A = RelX;
  e.B = RelY;
  e.C = RelAngle;
  e.Flag = TieMirror;
}

// Takes the size without margin and adds the margin itself, so callers must pass net sizes. The
// alternative orientation has the shorter side as its width: 400 x 200 with a margin of 10 becomes
// 410 x 210, with 210 x 410 at angle + 90 beside it. A leader already placed is left unchanged.
void T_AntPartsClass::SetGroupSize(int32_t w, int32_t h, double angle) {
  if (IsPlaced()) return;
  W = OrigW = Trunc16(w + NestingMargin);
  H = OrigH = Trunc16(h + NestingMargin);
  Angle = OrigAngle = angle;
  if (H < W) {
    AltW = H;
    AltH = W;
    AltAngle = angle + 90.0;
  } else {
    AltW = W;
    AltH = H;
    AltAngle = angle;
  }
  X = Y = 0;
  SetPlaceState(kAntWaiting);
}

// Puts an untied or released group back under its leader, all or nothing. The first loop only
// looks: one placed member is enough to leave the whole group as it is, before any state has been
// changed.
void T_AntPartsClass::Regroup(bool reload) {
  if (IsPlaced()) return;
  int32_t guard = 0;
  for (T_AntPartsClass* m = Next; m != nullptr && guard < kChainLimit; m = m->Next, ++guard) {
    if (m->IsPlaced()) return;
  }
  guard = 0;
  for (T_AntPartsClass* m = Next; m != nullptr && guard < kChainLimit; m = m->Next, ++guard) {
    m->SetPlaceState(kAntGrouped);
    if (reload) m->LoadTieOffset();
    m->Restore();
    // Untying clears this flag, and PlaceGroup stops at the first member without it, so each
    // member with a successor needs it again.
    if (m->Next != nullptr) m->State |= kAntChainGoesOn;
  }
  SetPlaceState(kAntWaiting);
  Restore();
}

// Turns the member's offset within the group into a sheet position. Size and offset are swapped
// when the leader is turned, and the size once more when the member is itself turned in the group.
// With the leader at X 100, W 300 and 90 degrees, a member of 80 x 120 at offset (20, 0) becomes
// 120 x 80 at (0, 20) and lands at x = 100 + 300 - 120 = 280, y = Y + 20.
void T_AntPartsClass::PlaceMember(T_AntPartsClass* m, const T_MachineSettingClass* machine) {
  int32_t mw = m->W, mh = m->H;
  int32_t rx = m->RelX, ry = m->RelY;
  const auto la = static_cast<int32_t>(std::trunc(Angle));
  if (la == 90 || la == 270) {
    std::swap(mw, mh);
    std::swap(rx, ry);
  }
  if (m->RelAngle == 90.0 || m->RelAngle == 270.0) std::swap(mw, mh);
  // On a machine measuring from the far edge the group is laid out from that edge.
  if (machine != nullptr && machine->Record().Flag(machine_offset::XMirrored)) rx = W - mw - rx;
  // The swaps above must come first: mw and mh are measured here along the sheet's axes, as are
  // the leader's W and H.
  if (machine != nullptr && machine->Record().Flag(machine_offset::YMirrored)) ry = H - mh - ry;
  int32_t x = 0, y = 0;
  if (la == 0 || la == 180) {
    x = X + rx;
    y = Y + ry;
  } else if (la == 90 || la == 270) {
    // A turned group is measured from the leader's right side. With XMirrored on, rx is already W
    // - mw - rx, so the two reversals cancel and x becomes X plus the swapped offset.
    x = X + W - (mw + rx);
    y = Y + ry;
  } else {
    x = X + m->RelX;
    y = Y + m->RelY;
  }
  m->SetPlaceState(kAntPlaced);
  m->X = static_cast<int16_t>(x);
  m->Y = static_cast<int16_t>(y);
  m->Sheet = Sheet;
  if (Sheet != nullptr) ++Sheet->PlacedCount;
  m->Angle = Angle + m->RelAngle;
  m->Mirrored = m->TieMirror;
}

// Needs a leader that already has its sheet, position and angle, as the members take theirs from
// it. The chain ends at the first member without kAntChainGoesOn, even if Next is set.
void T_AntPartsClass::PlaceGroup(const T_MachineSettingClass* machine) {
  int32_t guard = 0;
  for (T_AntPartsClass* m = Next; m != nullptr && guard < kChainLimit; m = m->Next, ++guard) {
    PlaceMember(m, machine);
    if ((m->State & kAntChainGoesOn) == 0) break;
  }
  // The leader was counted as one placed copy and PlaceMember counted each member, so the leader's
  // own count is taken back: 1 + 2 - 1 = 2 for a pair. Clearing its place state also keeps
  // PlaceGroups from placing the group twice.
  if (Sheet != nullptr) --Sheet->PlacedCount;
  SetPlaceState(0);
}

// --- Tie table ---

void T_TiePairDataClass::Build(T_AntPartsClass* copy) {
  // Collects one waiting copy per piece number of the same item. Count covers the partners only,
  // not the starting copy, so zero means there is nothing to tie.
  Clear();
  // The table has a place for piece numbers 0 to 9 only: a piece numbered higher nests alone.
  const int32_t own = copy->Parts->PartsNumber;
  if (own >= kTieEntries) return;
  Entries[own] = copy;
  for (std::size_t i = 1; i < Copies->size(); ++i) {
    T_AntPartsClass* c = (*Copies)[i].get();
    if (c == copy || !c->IsWaiting() || c->IsLeader() || c->Parts == nullptr) continue;
    if (c->Parts->Header != copy->Parts->Header) continue;
    const int32_t n = c->Parts->PartsNumber;
    // The first waiting copy of a number wins. Further copies of the same piece stay waiting, and
    // TieAll can start another group from them when it reaches their slots.
    if (n >= kTieEntries || Entries[n] != nullptr) continue;
    Entries[n] = c;
    ++Count;
  }
}

// --- The pre-pass ---

void T_AutoNestingClass::TieAll(int32_t mode) {
  if (!MachineFlag(machine_offset::PairUse)) return;
  TieTable.Copies = &Copies;
  // Leaders made on the way take slots at the end; they are visited too and passed over.
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    T_AntPartsClass& c = *Copies[i];
    // Key 0 passes over leaders and copies that an earlier turn has already grouped, so a piece is
    // not tied twice.
    const int32_t key = c.IsWaiting() && !c.IsLeader() && c.Parts != nullptr ? c.Parts->Header->DuctKindID : 0;
    switch (key) {
      case kKindElbow:
        if (MachineFlag(machine_offset::PairElbow)) TieElbow(c);
        break;
      case kKindVariableElbow:
        if (MachineFlag(machine_offset::PairVariableElbow)) TieVariableElbow(c);
        break;
      case kKindSPipeR:
        if (MachineFlag(machine_offset::PairSPipeR)) TieSPipeR(c);
        break;
      case kKindHopper:
        if (MachineFlag(machine_offset::PairHopper)) TieHopper(c);
        break;
      case kKindRoundElbow:
      case kKindRoundSPipe:
        if (MachineFlag(machine_offset::PairRoundElbow)) TieRound(c, mode);
        break;
      default:
        break;
    }
  }
}

bool T_AutoNestingClass::PairAllowed(const T_AntPartsClass& a) const {
  // Stock and DXF parts have no hand-over reader and no item to pair with.
  return a.Parts != nullptr && !a.Parts->IsNotHandedOver();
}

// Takes the first free copy in slot order. As tied copies no longer wait, several sets of the same
// item each get a partner of their own while there are enough.
T_AntPartsClass* T_AutoNestingClass::FindPartner(const T_AntPartsClass& a, int32_t piece_number) const {
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    T_AntPartsClass* c = Copies[i].get();
    if (!c->IsWaiting() || c->IsLeader() || c->IsPlaced() || c->Parts == nullptr) continue;
    if (c->Parts->Header == a.Parts->Header && c->Parts->PartsNumber == piece_number) return c;
  }
  return nullptr;
}

// Fills the rows that the tie methods read through Field. They are reset first so that no values
// of the previous item remain. A requested row whose hook is not set counts as missing, and only
// the first missing row is logged.
bool T_AutoNestingClass::ReadItemRows(const T_AntPartsClass& a, bool size, bool tenchi, bool tantai) {
  T_DuctDataClass* reader = DuctData != nullptr ? DuctData : a.Parts->Header->owner;
  const int32_t id = a.Parts->Header->DuctID;
  SizeRow.reset();
  TenchiRow.reset();
  TantaiRow.reset();
  if (size && NestingSeams.GetKakuSizeFields) SizeRow = NestingSeams.GetKakuSizeFields(reader, id);
  if (tenchi && NestingSeams.GetKakuTenchiFields) TenchiRow = NestingSeams.GetKakuTenchiFields(reader, id);
  if (tantai && NestingSeams.GetKakuTantaiFields) TantaiRow = NestingSeams.GetKakuTantaiFields(reader, id);
  if (size && !SizeRow) {
    LogError("エルボ抱き合わせ：KakuSizeFieldsが取得できませんでした。");
    return false;
  }
  if (tenchi && !TenchiRow) {
    LogError("エルボ抱き合わせ：KakuTenchiFieldsが取得できませんでした。");
    return false;
  }
  if (tantai && !TantaiRow) {
    LogError("エルボ抱き合わせ：KakuTantaiFieldsが取得できませんでした。");
    return false;
  }
  return true;
}

// True only if the size fits neither upright nor turned. On a usable 3600 x 1830, a group of 1800
// x 3000 fits turned, while 1900 x 3000 fits neither way.
bool T_AutoNestingClass::IsTooLarge(int32_t u, int32_t v) const {
  return !(u <= UsableW && v <= UsableH) && !(v <= UsableW && u <= UsableH);
}

// Lays piece a still at a_rel, slides piece b towards it from b_start and ties both under a new
// leader. The angles are set before AddShape because the shapes are turned by them. The early
// returns come before any state change, so both pieces go on waiting and nest alone.
void T_AutoNestingClass::BuildPair(T_AntPartsClass& a, T_AntPartsClass& b, int16_t code, double a_angle,
                                   double b_angle, DPoint a_rel, DPoint b_start, bool keep_lift) {
  a.RelAngle = a_angle;
  b.RelAngle = b_angle;
  a.RelX = Trunc16(a_rel.x);
  a.RelY = Trunc16(a_rel.y);
  if (!MachineFlag(machine_offset::PairMirror) && (a.TieMirror != 0 || b.TieMirror != 0)) return;
  if (!WorkSheet) return;
  WorkSheet->Clear();
  const int32_t a_shape = WorkSheet->AddShape(a, a_rel, false);
  WorkSheet->AddShape(b, b_start, true);
  T_AntPartsClass* leader = AllocParts();
  if (leader == nullptr) return;
  const DPoint d = WorkSheet->MeasureFreeShift(false);
  // The second piece starts one millimetre up so that the slide begins clear of the first.
  const double lift = keep_lift ? 0.0 : 1.0;
  // The slide is cut to whole millimetres towards zero. With b_start.y = 1 and no vertical slide,
  // the piece ends at 0 once the lift is taken off, or at 1 when keep_lift is set.
  b.RelX = Trunc16(b_start.x + std::trunc(d.x));
  b.RelY = Trunc16(b_start.y - lift + std::trunc(d.y));
  a.TieCode = b.TieCode = code;
  a.Next = &b;
  b.Prev = &a;
  a.State |= kAntChainGoesOn;
  a.SetPlaceState(kAntGrouped);
  b.SetPlaceState(kAntGrouped);
  a.SetOrientation(0);
  b.SetOrientation(0);
  // Only the second shape was selected for the slide. Adding the first now makes the bounds cover
  // both pieces.
  WorkSheet->SelectShape(a_shape);
  DRect box;
  WorkSheet->GetSelectedBounds(box);
  // The far edge is truncated before the subtraction, so the size can come out smaller than the
  // plain difference: 0.5 to 100.9 gives trunc(100 - 0.5) = 99.
  const auto u = static_cast<int32_t>(std::trunc(std::trunc(box.x2) - box.x1));
  const auto v = static_cast<int32_t>(std::trunc(std::trunc(box.y2) - box.y1));
  if (IsTooLarge(u, v)) {
    // The pair is too large for the sheet: both pieces nest alone.
    leader->Clear();
    a.SetPlaceState(kAntWaiting);
    b.SetPlaceState(kAntWaiting);
    return;
  }
  // Saved only once the pair is known to fit, so a rejected pair leaves the order entries
  // untouched.
  a.SaveTieOffset();
  b.SaveTieOffset();
  // This assignment replaces the whole state, so it must precede SetGroupSize, which sets the
  // leader waiting.
  leader->State = kAntWholeLeader;
  leader->SetGroupSize(u, v, 0.0);
  leader->Next = &a;
  // The leader gets kTiePair whatever code its members carry. Untie looks at the leader's code, so
  // variable elbows come apart by the same path as the other pairs.
  leader->TieCode = kTiePair;
}

// Starts from piece 1 only, so a pair is built once and not again from piece 2. All three rows
// must be there, although only the TantaiRow value is used to choose the layout.
void T_AutoNestingClass::TieElbow(T_AntPartsClass& a) {
  if (!PairAllowed(a) || a.Parts->PartsNumber != 1) return;
  if (!ReadItemRows(a, true, true, true)) return;
  T_AntPartsClass* b = FindPartner(a, 2);
  if (b == nullptr) return;
  bool f = static_cast<int32_t>(std::trunc(Field(TantaiRow, 16))) != 0;
  if (a.Parts->Header->Mirror != 0) f = !f;
  if (f) {
    // Piece 1 lies turned by 270 degrees here, so its extent along x is H, and the second piece
    // starts just beyond it. In the other layout that extent is W.
    BuildPair(a, *b, kTiePair, 270.0, 180.0, {0, 0}, {static_cast<double>(a.H), 1.0}, false);
  } else {
    BuildPair(a, *b, kTiePair, 0.0, 90.0, {0, 0}, {static_cast<double>(a.W), 1.0}, false);
  }
}

void T_AutoNestingClass::TieVariableElbow(T_AntPartsClass& a) {
  if (!MachineFlag(machine_offset::PairMirror)) return;
  if (!PairAllowed(a) || a.Parts->PartsNumber != 1) return;
  if (!ReadItemRows(a, true, true, true)) return;
  // The width test applies only when PlateNumber is 0. Sums of 400 and 100 give exactly 4 and
  // still pair, while 401 and 100 do not. One zero sum against a positive one is refused; two zero
  // sums pass.
  if (a.Parts->Header->PlateNumber == 0) {
    const double s1 = Field(SizeRow, 25) + Field(SizeRow, 34);
    const double s2 = Field(SizeRow, 26) + Field(SizeRow, 35);
    const double big = std::max(s1, s2), small = std::min(s1, s2);
    // Cheeks of very different widths do not nest into each other.
    if (small <= 0.0 ? big > 0.0 : big / small > 4.0) return;
  }
  TieVariableElbowPair(a, static_cast<int32_t>(std::trunc(Field(TantaiRow, 16))) != 0);
}

// The flag decides which cheek lies still at 0 degrees and which is turned by 90 and slid. The
// pair keeps the one millimetre lift in its stored offset.
void T_AutoNestingClass::TieVariableElbowPair(T_AntPartsClass& a, bool f) {
  T_AntPartsClass* b = FindPartner(a, 2);
  if (b == nullptr) return;
  T_AntPartsClass& first = f ? a : *b;
  T_AntPartsClass& second = f ? *b : a;
  BuildPair(first, second, kTieVariableElbow, 0.0, 90.0, {0, 0}, {static_cast<double>(first.W), 1.0}, true);
}

// Needs the PairMirror switch as well as PairSPipeR, because BuildPair refuses a pair with a
// mirrored member when that switch is off.
void T_AutoNestingClass::TieSPipeR(T_AntPartsClass& a) {
  if (!PairAllowed(a) || a.Parts->PartsNumber != 1) return;
  if (!ReadItemRows(a, true, true, true)) return;
  T_AntPartsClass* b = FindPartner(a, 2);
  if (b == nullptr) return;
  // The second piece of an S-pipe bend is its mirror image.
  b->TieMirror = 1;
  BuildPair(a, *b, kTiePair, 0.0, 0.0, {0, 0}, {static_cast<double>(a.W), 1.0}, false);
}

// Pairs piece 1 with 2 and piece 3 with 4, starting from the odd one. An item can therefore give
// two separate groups.
void T_AutoNestingClass::TieHopper(T_AntPartsClass& a) {
  if (!MachineFlag(machine_offset::PairMirror)) return;
  if (!PairAllowed(a)) return;
  const int32_t piece = a.Parts->PartsNumber;
  if (piece != 1 && piece != 3) return;
  if (!ReadItemRows(a, true, true, false)) return;
  double s1 = Field(SizeRow, 1), s2 = Field(SizeRow, 2), s3 = Field(SizeRow, 3), s4 = Field(SizeRow, 4),
         s5 = Field(SizeRow, 5), s25 = Field(SizeRow, 25), s26 = Field(SizeRow, 26);
  const double s29 = Field(SizeRow, 29), s30 = Field(SizeRow, 30);
  const double t9 = Field(TenchiRow, 9), t12 = Field(TenchiRow, 12);
  // The difference is truncated first, so 10.9 still passes and 11 does not.
  if (std::abs(std::trunc(s29 - s30)) > 10) return;
  double l1 = 0, l2 = 0;
  if (piece == 1) {
    l1 = GetLength(s3, t9);
    l2 = GetLength(s3, t12);
    if (std::abs(s25) < 1e-9 && std::abs(s26) < 1e-9) return;
  } else {
    // For pieces 3 and 4 the other pair of values is loaded into the same variables, so the steps
    // below serve both cases. The lengths must be taken before s25 and s26 are overwritten.
    l1 = GetLength(s3, s25);
    l2 = GetLength(s3, s26);
    s25 = t12;
    s26 = t9;
    s1 = s2;
    s4 = s5;
    if (t9 == 0 && t12 == 0) return;
  }
  T_AntPartsClass* b = FindPartner(a, piece + 1);
  if (b == nullptr) return;
  if (a.Parts->Header->Mirror != 0) std::swap(s25, s26);
  double a_angle = 0, b_angle = 180;
  // The larger value decides which piece is turned by 180 degrees: -50 against 30 turns the first,
  // equal values turn the second. s1 and s4 swap along with the turn so that the comparisons below
  // still match the layout.
  if (std::abs(std::trunc(s25)) > std::abs(std::trunc(s26))) {
    a_angle = 180;
    b_angle = 0;
    std::swap(s1, s4);
  }
  // The second piece starts beyond the first with margin and 5 mm to spare, and the slide closes
  // the gap. With a margin of 10 and W = 211 it starts at 226.
  const double x = NestingMargin + 5.0 + a.W;
  double y = 0, z = 0;
  // At most one piece is raised, by the difference of the lengths. With l1 = 500, l2 = 420, s1 =
  // 300 and s4 = 200 the second starts 80 higher; z raises the first in the opposite case. If the
  // comparisons disagree, neither is raised.
  if (l1 > l2 && s1 > s4) y = std::abs(std::trunc(l1 - l2));
  if (l1 <= l2 && s1 < s4) z = std::abs(std::trunc(l1 - l2));
  a.TieMirror = 1;
  BuildPair(a, *b, kTiePair, a_angle, b_angle, {0, std::trunc(z)}, {std::trunc(x), std::trunc(y) + 1.0}, false);
}

// Finds the next run of at least two neighbouring piece numbers from start on. With entries 0, 1,
// 2, 4 and 5 the first call gives 0 to 2 and a call from 3 gives 4 to 5. Single entries are
// skipped, and first and last stay unchanged when nothing is found.
bool T_AutoNestingClass::FindTieRun(int32_t start, int32_t& first, int32_t& last) const {
  for (int32_t i = start; i < kTieEntries - 1; ++i) {
    if (TieTable.Entries[i] == nullptr || TieTable.Entries[i + 1] == nullptr) continue;
    first = i;
    last = i + 1;
    while (last + 1 < kTieEntries && TieTable.Entries[last + 1] != nullptr) ++last;
    return true;
  }
  return false;
}

// Makes one leader for each run in the table, which need not contain the copy it was started from.
// Pieces outside a run stay waiting.
void T_AutoNestingClass::TieRound(T_AntPartsClass& c, int32_t mode) {
  if (!PairAllowed(c)) return;
  TieTable.Copies = &Copies;
  TieTable.Build(&c);
  if (TieTable.Count == 0) return;
  // Count leaves out the starting piece, hence the one added.
  const int32_t n = TieTable.Count + 1;
  int32_t start = 0, first = 0, last = 0;
  while (FindTieRun(start, first, last)) {
    T_AntPartsClass* leader = AllocParts();
    if (leader == nullptr) return;
    leader->State = c.Parts->Header->PieceCount == n ? kAntWholeLeader : kAntPartLeader;
    leader->TieCode = kTieRound;
    int16_t base_x = 0, base_y = 0;
    T_AntPartsClass* prev = nullptr;
    for (int32_t j = first; j <= last; ++j) {
      T_AntPartsClass* m = TieTable.Entries[j];
      m->LoadTieOffset();
      m->SetPlaceState(kAntGrouped);
      m->TieCode = kTieRound;
      m->Next = nullptr;
      if (prev == nullptr) {
        // The first gore becomes the origin of the group. Its stored position is kept aside
        // because the later gores are measured from it after its own offset is set to zero.
        base_x = m->RelX;
        base_y = m->RelY;
        m->RelX = m->RelY = 0;
        leader->Next = m;
        m->Prev = nullptr;
      } else {
        m->RelX = static_cast<int16_t>(m->RelX - base_x);
        m->RelY = static_cast<int16_t>(m->RelY - base_y);
        prev->Next = m;
        m->Prev = prev;
        prev->State |= kAntChainGoesOn;
      }
      prev = m;
    }
    const T_AntPartsClass& e = *prev;
    // The last gore alone gives the group's size, so the offsets must grow along the run for the
    // leader to enclose the others. W and H already hold the margin, which is taken off because
    // SetGroupSize adds it again.
    leader->SetGroupSize(static_cast<int32_t>(std::trunc(e.RelX + e.W - NestingMargin)),
                         static_cast<int32_t>(std::trunc(e.RelY + e.H - NestingMargin)), 0.0);
    // Must follow SetGroupSize, which sets up the two orientations to choose from.
    leader->SetOrientation(mode);
    start = last + 1;
  }
}

// --- Groups during the passes ---

int32_t T_AutoNestingClass::Untie(int32_t k) {
  // Takes apart the group whose leader stands at position k of Order. The result is 2 when a group
  // was untied and 0 when nothing changed.
  if (!MachineFlag(machine_offset::PairUse)) return 0;
  T_AntPartsClass* leader = CopyAt(Order[k]);
  if (leader == nullptr) return 0;
  // Pair groups of every kind come apart only under the hopper switch.
  if (leader->TieCode == kTiePair && MachineFlag(machine_offset::PairHopper)) {
    UntiePair(*leader);
    return 2;
  }
  if (leader->TieCode == kTieRound && MachineFlag(machine_offset::PairRoundElbow)) {
    UntieRound(*leader);
    return 2;
  }
  return 0;
}

// Clearing the leader's whole state also removes its leader flag, so ReleaseLeaders and
// DissolveGroups pass it over. The links between the members stay in place.
void T_AutoNestingClass::UntiePair(T_AntPartsClass& leader) {
  leader.State = 0;
  int32_t guard = 0;
  for (T_AntPartsClass* m = leader.Next; m != nullptr && guard < kChainLimit; m = m->Next, ++guard) {
    m->SetPlaceState(kAntWaiting);
    m->State &= static_cast<uint16_t>(~kAntChainGoesOn);
    m->Restore();
  }
}

// Walks forward to the last gore and then frees the members backwards through Prev. The forward
// walk depends on kAntChainGoesOn, so it must finish before the flags are cleared; count bounds
// the way back.
void T_AutoNestingClass::UntieRound(T_AntPartsClass& leader) {
  int32_t count = 0;
  T_AntPartsClass* last = leader.Next;
  while (last != nullptr && count < kChainLimit) {
    ++count;
    if ((last->State & kAntChainGoesOn) == 0 || last->Next == nullptr) break;
    last = last->Next;
  }
  leader.State = 0;
  for (T_AntPartsClass* m = last; m != nullptr && count > 0; m = m->Prev, --count) {
    m->SetPlaceState(kAntWaiting);
    m->State &= static_cast<uint16_t>(~kAntChainGoesOn);
    m->Restore();
  }
}

void T_AutoNestingClass::RegroupAll(bool reload) {
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    if (Copies[i]->IsLeader()) Copies[i]->Regroup(reload);
  }
}

void T_AutoNestingClass::PlaceGroups() {
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    if (Copies[i]->IsLeader() && Copies[i]->IsPlaced()) Copies[i]->PlaceGroup(MachineSetting);
  }
}

// A whole leader loses only its place state and keeps its flag and links, so RegroupAll can set
// the group waiting again. A part leader is emptied and cannot come back.
void T_AutoNestingClass::ReleaseLeaders() {
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    T_AntPartsClass& c = *Copies[i];
    if ((c.State & kAntWholeLeader) != 0) {
      c.SetPlaceState(0);
    } else if ((c.State & kAntPartLeader) != 0) {
      // Groups of part of an item live through the first pass of a run only.
      c.Clear();
    }
  }
}

// Clears leaders of both kinds but leaves their members' states alone. The slots stay in the
// table, so slot numbers held elsewhere do not shift.
void T_AutoNestingClass::DeleteLeaders() {
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    if (Copies[i]->IsLeader()) Copies[i]->Clear();
  }
}

// Unlike DeleteLeaders, this also sends grouped members back to waiting, so they can nest alone.
// Only whole leaders are cleared here, not part leaders.
void T_AutoNestingClass::DissolveGroups() {
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    T_AntPartsClass& c = *Copies[i];
    if ((c.State & kAntChainGoesOn) != 0 || c.IsGrouped()) {
      c.State &= static_cast<uint16_t>(~kAntChainGoesOn);
      c.SetPlaceState(kAntWaiting);
    } else if ((c.State & kAntWholeLeader) != 0) {
      c.Clear();
    }
  }
}

}  // namespace nest
