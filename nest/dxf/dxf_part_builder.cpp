// The parts built from a DXF pool: loose lines and arcs chained into outlines, outlines placed in the
// outline that holds them, every outermost outline listed as one part, and each part written into a shape
// store with its holes, piercing lines, corner marks and marks.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "nest/dxf/dxf_reader.h"
#include "nest/shape/part_table.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ruza_folders.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/forms/list_view.h"
#include "platform/text/cp932.h"

namespace nest {

DPoint DXFPartOrigin;
int32_t DXFWrittenCount = 0;
bool DXFFirstSegment = false;

namespace {

// Two points meet when they differ by less than a tenth of a millimetre in x and in y.
bool Meet(const DPoint& a, const DPoint& b) { return IsNear01(a.x, b.x) && IsNear01(a.y, b.y); }

int32_t Trunc(double v) { return static_cast<int32_t>(std::trunc(v)); }
IPoint Whole(const DPoint& p) { return {Trunc(p.x), Trunc(p.y)}; }
DPoint Minus(const DPoint& a, const DPoint& b) { return {a.x - b.x, a.y - b.y}; }

constexpr double kDegrees = 180.0 / kPi;
constexpr uint32_t kMarkJoint = 0x8;
constexpr int16_t kPreviewPartsPen = 143;
constexpr int16_t kCircleLinesPen = 0x4087;

// The walk of a chain from its head: the head, then each next record until the chain ends or comes
// back to the head.
template <typename F>
void ForChain(T_DXFPrimitiveData* head, F f) {
  T_DXFPrimitiveData* r = head;
  do {
    f(r);
    r = r->Next;
  } while (r != nullptr && r != head);
}

ArcRecord ArcOf(const T_DXFPrimitiveData& r) {
  ArcRecord arc;
  arc.cx = r.Centre.x;
  arc.cy = r.Centre.y;
  arc.radius = r.Radius;
  arc.start = r.StartAngle;
  arc.end = r.EndAngle;
  arc.sweep = r.Sweep;
  return arc;
}

// The machine's circle sizes: without piercing and made a dot (whole millimetres), the single-line pierce
// length and the largest circle pierced with a single line.
struct PiercingSizes {
  int32_t NoPiercing = 0;
  int32_t Dot = 0;
  double LineLength = 2.5;
  double LineCircle = 50.0;
};

PiercingSizes CurrentPiercing() {
  PiercingSizes s;
  if (CurrentMachineSetting == nullptr) return s;
  const RecordImage& m = CurrentMachineSetting->Record();
  s.NoPiercing = m.U16(machine_offset::CircleNoPiercing);
  s.Dot = m.U16(machine_offset::CircleDot);
  s.LineLength = m.Double(machine_offset::PiercingLineLength);
  s.LineCircle = m.Double(machine_offset::PiercingLineCircle);
  return s;
}

using Wide = __int128;

// floor(v / d) for d > 0.
Wide FloorDiv(Wide v, Wide d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

// The sum of floor((a·i + b) / m) for i = 0 .. n - 1, m > 0: the lattice points under a line, counted in
// as many steps as Euclid's algorithm takes on a and m, not one per i.
Wide FloorSum(Wide n, Wide m, Wide a, Wide b) {
  Wide sum = 0;
  if (a < 0) {
    const Wide q = FloorDiv(a, m);
    sum += n * (n - 1) / 2 * q;
    a -= q * m;
  }
  if (b < 0) {
    const Wide q = FloorDiv(b, m);
    sum += n * q;
    b -= q * m;
  }
  while (n > 0) {
    if (a >= m) {
      sum += n * (n - 1) / 2 * (a / m);
      a %= m;
    }
    if (b >= m) {
      sum += n * (b / m);
      b %= m;
    }
    const Wide top = a * n + b;
    if (top < m) break;
    n = top / m;
    b = top % m;
    std::swap(m, a);
  }
  return sum;
}

}  // namespace

// ---- regions ----

// A whole point (x, y) stands for the square from it to (x + 1, y + 1) and lies in the region when the
// middle of that square does. Row by row the middles inside are those left of the edges crossing upward
// less those left of the edges crossing downward; summed over the rows an edge crosses, its share is a
// sum of whole parts of a line, which FloorSum takes at once. So the count costs a few steps per vertex
// whatever the part's size. It is exact for an outline that does not cross itself (either way round);
// where an outline crosses itself the windings add up.
double DXFRegion::InsideCount() const {
  Wide sum = 0;
  const std::size_t n = points_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const IPoint& a = points_[i];
    const IPoint& b = points_[(i + 1) % n];
    const Wide dy = static_cast<Wide>(b.y) - a.y;
    if (dy == 0) continue;
    const Wide dx = static_cast<Wide>(b.x) - a.x;
    // The rows y (middles at y + 0.5) from the lower end up to the row below the upper end. In row
    // y the middles left of the edge are those with x < X(y + 0.5) - 0.5, which is
    // (2·a.x·dy + dx·(2·(y - a.y) + 1) - dy) / (2·dy); their number, from any column left of the whole
    // outline, is the ceiling of it. The columns' start is the same for every edge and cancels out.
    const Wide low = std::min(a.y, b.y);
    const Wide rows = dy > 0 ? dy : -dy;
    Wide top = 2 * static_cast<Wide>(a.x) * dy + dx * (2 * (low - a.y) + 1) - dy;
    Wide step = 2 * dx;
    Wide den = 2 * dy;
    if (den < 0) {
      top = -top;
      step = -step;
      den = -den;
    }
    // ceil(v / d) = -floor(-v / d).
    const Wide ceilings = -FloorSum(rows, den, -step, -top);
    sum += dy > 0 ? ceilings : -ceilings;
  }
  if (sum < 0) sum = -sum;
  return static_cast<double>(sum);
}

bool DXFRegion::Contains(const IPoint& p) const {
  const double px = p.x + 0.5;
  const double py = p.y + 0.5;
  int32_t winding = 0;
  const std::size_t n = points_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const IPoint& a = points_[i];
    const IPoint& b = points_[(i + 1) % n];
    const double cross = (b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y);
    if (a.y <= py) {
      if (b.y > py && cross > 0) ++winding;
    } else if (b.y <= py && cross < 0) {
      --winding;
    }
  }
  return winding != 0;
}


std::shared_ptr<DXFRegion> T_DXFPrimitiveData::GetRegion(std::vector<IPoint>* points_out) {
  std::vector<IPoint> points;
  T_DXFPrimitiveData* head = this;
  if (Kind == kDXFCircle) {
    // A circle stands for the square around it.
    const double r = Radius;
    for (const DPoint& p : {DPoint{Centre.x - r, Centre.y - r}, DPoint{Centre.x + r, Centre.y - r},
                            DPoint{Centre.x + r, Centre.y + r}, DPoint{Centre.x - r, Centre.y + r},
                            DPoint{Centre.x - r, Centre.y - r}}) {
      points.push_back(Whole(p));
    }
  } else {
    DPoint current;
    T_DXFPrimitiveData* r = head;
    do {
      switch (r->Kind) {
        case kDXFMove:
        case kDXFLine:
          current = r->Second;
          points.push_back(Whole(current));
          break;
        case kDXFLineTo:
          current = {current.x + r->Second.x, current.y + r->Second.y};
          points.push_back(Whole(current));
          break;
        case kDXFArc: {
          const ArcRecord arc = ArcOf(*r);
          SetArcDivisionHalfMM(arc);
          const int32_t n = r->Direction == 1 ? ArcPointsCW(arc) : ArcPointsCCW(arc);
          for (int32_t i = 0; i < n; ++i) points.push_back(Whole(GetArcPoint(i)));
          current = r->Second;
          break;
        }
        default:
          WarningNumber("GetRgn01", r->Kind);
          break;
      }
      r = r->Next;
      // An open chain encloses nothing.
      if (r == nullptr) return nullptr;
    } while (r != head);
  }
  if (points.size() <= 2) {
    WarningNumber("GetRgn02", static_cast<int32_t>(points.size()));
    return nullptr;
  }
  auto region = std::make_shared<DXFRegion>(points);
  if (points_out != nullptr) *points_out = std::move(points);
  ForChain(head, [&](T_DXFPrimitiveData* rec) { rec->Region = region; });
  return region;
}

bool T_DXFPrimitiveData::IsInside(const DXFRegion& region) {
  switch (Kind) {
    case kDXFLine:
      return region.Contains(Whole(GetSegmentMidpoint(First, Second)));
    case kDXFCircle: {
      const double r = Radius;
      for (const DPoint& p : {DPoint{Centre.x - r, Centre.y}, DPoint{Centre.x + r, Centre.y},
                              DPoint{Centre.x, Centre.y - r}, DPoint{Centre.x, Centre.y + r}}) {
        if (!region.Contains(Whole(p))) return false;
      }
      Hole = 1;
      return true;
    }
    case kDXFArc:
      return region.Contains(Whole(Second));
    case kDXFText:
      // A point a little into the text along its line: the text's start may touch the outline.
      return region.Contains(Whole(PolarPoint(Second, Sweep, 40.0)));
    default:
      WarningNumber("Is内包", Kind);
      return region.Contains(Whole(Second));
  }
}

void T_DXFPrimitiveData::SetOwner(T_DXFPrimitiveData* owner) {
  ForChain(this, [&](T_DXFPrimitiveData* r) { r->Owner = owner; });
}

void T_DXFPrimitiveData::LineToLineTo() {
  Kind = kDXFLineTo;
  Second = Minus(Second, First);
  First = {};
}

bool T_DXFPrimitiveData::MarkCorners() {
  std::shared_ptr<DXFRegion> region = GetRegion();
  if (!region) return false;
  bool marked = false;
  bool convex_start = false;
  IPoint current;
  T_DXFPrimitiveData* r = this;
  do {
    switch (r->Kind) {
      case kDXFMove:
        current = Whole(r->Second);
        break;
      case kDXFLineTo: {
        // A point a little behind the start of the step, on its own line: outside the outline when the
        // corner at the start is convex.
        const double theta = GetVectorAngle(r->Second);
        const IPoint probe{current.x - Trunc(5.0 * std::cos(theta)), current.y - Trunc(5.0 * std::sin(theta))};
        if (!region->Contains(probe)) {
          if (r->Previous != nullptr && r->Previous->Kind == kDXFLineTo) {
            r->OutputJointBits |= kJointCutLine;
            marked = true;
          }
          if (r->Previous == this) convex_start = true;
        }
        current = {current.x + Trunc(r->Second.x), current.y + Trunc(r->Second.y)};
        break;
      }
      case kDXFLine:
      case kDXFArc:
        current = Whole(r->Second);
        break;
      default:
        break;
    }
    if (r->Next == this && r->Kind == kDXFLineTo && convex_start) {
      OutputJointBits |= kJointCutLine;
      marked = true;
    }
    r = r->Next;
  } while (r != nullptr && r != this);
  return marked;
}

bool T_DXFPrimitiveData::IsArcPiece() const {
  const T_DXFPrimitiveData* next = Next;
  if (next == nullptr || next->Kind != kDXFLineTo || (next->Second.x == 0.0 && next->Second.y == 0.0)) return false;
  double a1 = GetVectorAngle(Second) * kDegrees;
  double a2 = GetVectorAngle(next->Second) * kDegrees;
  auto difference = [&] { return static_cast<double>(Trunc(std::fabs(a1 - a2))); };
  double d = difference();
  // Directions either side of the x axis: compare them turned half a turn, then a quarter.
  for (double turn : {180.0, 90.0}) {
    if (d <= 180.0) break;
    a1 = std::fmod(a1 + turn, 360.0);
    a2 = std::fmod(a2 + turn, 360.0);
    d = difference();
  }
  if (d <= 9.001) return true;
  if (d >= 25.0) return false;
  return GetVectorLength(next->Second) < 12.0;
}

bool T_DXFPrimitiveData::WriteRecord(T_ShapeDataClass& store, bool preview) {
  Flags |= kDXFWritten;
  uint32_t joint = 0;
  if (Role == kRoleMark) {
    joint = kMarkJoint;
  } else if (Role == kRoleNotUsed) {
    if (!preview) return false;
  } else if (Role != kRoleCut) {
    return false;
  }
  if (preview) store.AddPen(static_cast<int16_t>(LayerIndex + kDXFLayerPenBase));
  const DPoint& o = DXFPartOrigin;
  switch (Kind) {
    case kDXFMove:
      store.AddMove(Minus(Second, o), joint | OutputJointBits);
      break;
    case kDXFLineTo:
      if (preview) {
        store.AddLineTo(Second, joint);
      } else {
        uint32_t j = joint;
        if (DXFFirstSegment) j |= kJointCutLine;
        DXFFirstSegment = false;
        j |= OutputJointBits;
        if (IsArcPiece()) {
          j = (j & ~kJointCutLine) | kJointCurveSegment;
        } else {
          j &= ~kJointCurveSegment;
        }
        store.AddLineTo(Second, j);
      }
      break;
    case kDXFLine:
      store.AddLine(Minus(Second, o), Minus(First, o), joint);
      break;
    case kDXFCircle: {
      const double r = Radius;
      const DPoint c = Minus(Centre, o);
      if (Role == kRoleMark) {
        store.AddMove({c.x + r, c.y}, 0x20);
        store.AddCircle(-r, 0.0, r, 0x20);
        break;
      }
      if (Role != kRoleCut) return false;
      const PiercingSizes s = CurrentPiercing();
      const double d = 2.0 * r;
      if (d <= s.Dot) {
        store.AddMove(c, 0x0802);
        store.AddLineTo({0.1, 0.0}, 0x0800);
        break;
      }
      const bool pierce = d > s.NoPiercing;
      const DPoint in = s.LineCircle >= r ? DPoint{s.LineLength, 0.0} : DPoint{2.5, 4.3};
      const DPoint out = s.LineCircle >= 2.0 * r ? DPoint{s.LineLength, 0.0} : DPoint{2.5, 4.3};
      // The cut of a circle starts and ends at its rightmost point; a hole is pierced inside it, an
      // outer circle outside.
      if (!pierce) {
        store.AddMove({c.x + r, c.y}, 0x0802);
      } else if (Hole != 0) {
        store.AddMove({c.x + r - in.x, c.y + in.y}, 0x0800);
        store.AddLineTo({in.x, -in.y}, 0x0C02);
      } else {
        store.AddMove({c.x + r + in.x, c.y + in.y}, 0x0002);
        store.AddLineTo({-in.x, -in.y}, 0x0402);
      }
      const int16_t pen = store.CurrentPen;
      store.CurrentPen = kCircleLinesPen;
      store.AddCircleAsLines(c, r, 0x0400);
      store.CurrentPen = kPenCut;
      store.AddCircle(-r, 0.0, r, joint);
      store.CurrentPen = pen;
      if (pierce) store.AddLineTo(Hole != 0 ? DPoint{-out.x, -out.y} : DPoint{out.x, -out.y}, 0x0400);
      break;
    }
    case kDXFArc:
      store.AddArcAsLines(Minus(Centre, o), Radius, StartAngle, EndAngle, 0, Direction == 1, 72, preview);
      break;
    case kDXFText: {
      double w = First.x;
      double h = First.y;
      double size = Radius;
      T_ShapeDataClass::ScaleTextHeight(w, h, size);
      store.AddTextV(Minus(Second, o), w, h, size, Sweep, Text);
      break;
    }
    default:
      LogSystemError(35);
      return false;
  }
  ++DXFWrittenCount;
  return true;
}

// ---- chains ----

void T_DXFPrimitive::LinkChains() {
  for (auto& slot : Records) {
    T_DXFPrimitiveData* r = slot.get();
    if (r == nullptr) continue;
    if (r->InUse() && (r->Flags & kDXFMadeChained) != 0) continue;
    r->Flags &= static_cast<uint16_t>(~(kDXFLinked | kDXFLinkedToo | kDXFHead | kDXFWritten));
    r->Previous = r->Next = nullptr;
  }
  LinkRole(kRoleCut);
  LinkRole(kRoleMark);
}

void T_DXFPrimitive::LinkRole(int16_t role) {
  const std::vector<T_DXFPrimitiveData*> all = RecordsInUse();
  auto candidate = [role](const T_DXFPrimitiveData* r) {
    return r->Role == role && r->Kind != kDXFText && (r->Flags & (kDXFLinked | kDXFLinkedToo | kDXFMadeChained)) == 0;
  };
  while (true) {
    const auto first = std::find_if(all.begin(), all.end(), candidate);
    if (first == all.end()) return;
    T_DXFPrimitiveData* p = *first;
    p->Flags |= kDXFHead | kDXFLinkedToo;
    T_DXFPrimitiveData* q = p;
    bool linked = true;
    while (linked) {
      linked = false;
      for (T_DXFPrimitiveData* r : all) {
        if (!candidate(r)) continue;
        if (!Meet(r->First, q->Second)) {
          if (!Meet(r->Second, q->Second)) continue;
          r->Reverse();
        }
        r->Previous = q;
        q->Next = r;
        r->Flags |= kDXFLinked | kDXFLinkedToo;
        q = r;
        linked = true;
        break;
      }
    }
    if (Meet(p->First, q->Second)) {
      q->Next = p;
      p->Previous = q;
    }
  }
}

bool T_DXFPrimitive::InsertArcStart(T_DXFPrimitiveData* arc) {
  T_DXFPrimitiveData* move = NewPrimitive();
  if (move == nullptr) return false;
  const int16_t index = move->Index;
  *move = *arc;
  move->Index = index;
  move->Kind = kDXFMove;
  move->Second = arc->First;
  move->First = {};
  move->Next = arc;
  if (arc->Previous != nullptr) arc->Previous->Next = move;
  arc->Previous = move;
  arc->Flags &= static_cast<uint16_t>(~kDXFHead);
  return true;
}

void T_DXFPrimitive::ClassifyChains() {
  DXFPartOrigin = {};
  for (T_DXFPrimitiveData* h : HeadsInUse()) {
    if (h->Kind == kDXFArc) InsertArcStart(h);
  }
  const std::vector<T_DXFPrimitiveData*> heads = HeadsInUse();
  for (T_DXFPrimitiveData* h : heads) {
    const std::shared_ptr<DXFRegion> region = h->GetRegion();
    if (!region) continue;
    for (T_DXFPrimitiveData* other : heads) {
      if (other == h || !other->IsInside(*region)) continue;
      other->SetOwner(h);
      other->Role = other->Kind == kDXFText ? kRoleMark : kRoleCut;
      if (h->Kind == kDXFCircle) h->Hole = 0;
    }
  }
  // Whatever lies inside belongs to the outermost outline that holds it.
  for (T_DXFPrimitiveData* h : heads) {
    if (h->Owner != nullptr || !h->Region) continue;
    for (T_DXFPrimitiveData* other : heads) {
      if (other != h && other->IsInside(*h->Region)) other->SetOwner(h);
    }
  }
  FillPartsList();
}

void T_DXFPrimitive::ConvertLines() {
  auto convert_after = [](T_DXFPrimitiveData* from, T_DXFPrimitiveData* head) {
    for (T_DXFPrimitiveData* r = from; r != nullptr && r != head && !r->IsHead(); r = r->Next) {
      if (r->Kind == kDXFLine) r->LineToLineTo();
    }
  };
  for (int16_t role : {kRoleCut, kRoleMark}) {
    std::vector<T_DXFPrimitiveData*> failed;
    while (true) {
      const std::vector<T_DXFPrimitiveData*> heads = HeadsInUse();
      const auto it = std::find_if(heads.begin(), heads.end(), [&](T_DXFPrimitiveData* h) {
        return h->Role == role && h->Kind == kDXFLine && std::find(failed.begin(), failed.end(), h) == failed.end();
      });
      if (it == heads.end()) break;
      T_DXFPrimitiveData* head = *it;
      T_DXFPrimitiveData* copy = NewPrimitive();
      if (copy == nullptr) {
        failed.push_back(head);
        continue;
      }
      const int16_t index = copy->Index;
      *copy = *head;
      copy->Index = index;
      // The head becomes the move to the line's start, the copy the step along it.
      head->Kind = kDXFMove;
      head->Second = head->First;
      head->First = {};
      copy->Flags &= static_cast<uint16_t>(~kDXFHead);
      copy->LineToLineTo();
      copy->Previous = head;
      copy->Next = head->Next;
      if (head->Next != nullptr && head->Next != head) head->Next->Previous = copy;
      if (head->Next == head) copy->Next = head;
      if (head->Previous == head) head->Previous = copy;
      head->Next = copy;
      convert_after(copy->Next, head);
    }
    for (T_DXFPrimitiveData* h : HeadsInUse()) {
      if (h->Role == role) convert_after(h->Next, h);
    }
  }
}

void T_DXFPrimitive::MarkInnerStarts() {
  const std::vector<T_DXFPrimitiveData*> heads = HeadsInUse();
  for (T_DXFPrimitiveData* top : heads) {
    if (top->Owner != nullptr) continue;
    for (T_DXFPrimitiveData* h : heads) {
      if (h->Owner == top && h->Kind == kDXFMove) h->OutputJointBits |= kJointNotCut;
    }
  }
}

// ---- the parts list and the preview ----

void T_DXFPrimitive::FillPartsList() {
  PreviewStore->Clear();
  PartCounter = 0;
  PartRows.clear();
  if (PartsListView != nullptr) PartsListView->ClearItems();
  for (T_DXFPrimitiveData* h : HeadsInUse()) {
    if (h->Owner == nullptr && (h->Flags & kDXFWritten) == 0) AddPreviewPart(h);
  }
}

void T_DXFPrimitive::AddPreviewPart(T_DXFPrimitiveData* head) {
  ++PartCounter;
  const bool managed = MainSetting != nullptr && MainSetting->Record().Flag(main_offset::DXFNewRowsManaged);
  head->ListItem = static_cast<int32_t>(PartRows.size());
  PartRows.push_back(head);
  if (PartsListView != nullptr) {
    const int32_t row = PartsListView->AddItem(std::to_string(PartCounter),
                                               {head->Name, "1", head->FileName, managed ? "■" : ""}, 0);
    PartsListView->SetItemChecked(row, true);
  }

  T_ShapeDataClass& store = *PreviewStore;
  ShapeRecord t = store.NewPartsHeader();
  t.SetPen(kPreviewPartsPen);
  SetPartsAngle(t, 0.0);
  head->PartsRecord = store.BeginParts(t);
  store.AddPen(1);
  DXFPartOrigin = {};
  WriteChain(head, store, true);
  for (T_DXFPrimitiveData* h : HeadsInUse()) {
    if (h->Owner != head) continue;
    if (h->Kind == kDXFText) {
      head->Name = h->Text;
      if (PartsListView != nullptr) PartsListView->SetCellText(head->ListItem, 1, h->Text);
    }
    WriteChain(h, store, true);
  }
  store.EndParts();
  if (!store.ContinueChain()) {
    // The part's number at the middle of its box.
    const ShapeRecord p = head->PartsRecord;
    const DPoint middle{(p.Double(kPartBoxMinX) + p.Double(kPartBoxMaxX)) / 2.0,
                        (p.Double(kPartBoxMinY) + p.Double(kPartBoxMaxY)) / 2.0};
    store.CurrentPen = kPenSelected;
    store.AddText(middle, std::to_string(PartCounter), 0);
    store.CurrentPen = kPreviewPartsPen;
    store.EndParts();
  }
}

void T_DXFPrimitive::SelectPart(T_DXFPrimitiveData* head) {
  PreviewStore->DeselectAll();
  if (head == nullptr || !head->PartsRecord) return;
  SetPartsSelected(head->PartsRecord, true);
  if (Sink != nullptr) {
    Sink->DrawPartsSelected(head->PartsRecord);
    Sink->DrawAllParts();
  }
}

void T_DXFPrimitive::WriteChain(T_DXFPrimitiveData* head, T_ShapeDataClass& store, bool preview) {
  ForChain(head, [&](T_DXFPrimitiveData* r) { r->WriteRecord(store, preview); });
}

int32_t T_DXFPrimitive::WritePart(T_ShapeDataClass& store, T_DXFPrimitiveData* base) {
  DXFPartOrigin = base->Second;
  DXFWrittenCount = 0;
  DXFFirstSegment = false;
  Preview = false;
  store.AddControlCurrentPen(1, 0, 0);
  store.AddPen(1);
  const std::vector<T_DXFPrimitiveData*> heads = HeadsInUse();
  // Holes and inner cuts first, then the outline.
  for (T_DXFPrimitiveData* h : heads) {
    if (h->Owner == base && h->Role == kRoleCut && (h->Flags & kDXFWritten) == 0) WriteChain(h, store, false);
  }
  if (!base->MarkCorners()) DXFFirstSegment = true;
  if (!base->Region) WarningBox("このDXFデータは、一筆書きでない。", "");
  WriteChain(base, store, false);
  store.AddControlCurrentPen(2, 0, 0);
  store.AddControlCurrentPen(4, 0, 0);
  store.CurrentPen = 22;
  store.AddPen(7);
  for (T_DXFPrimitiveData* h : heads) {
    if (h->Owner == base && h->Role == kRoleMark && (h->Flags & kDXFWritten) == 0) WriteChain(h, store, false);
  }
  store.AddControlCurrentPen(8, 0, 0);
  return DXFWrittenCount;
}

// ---- through the reader ----

void T_DXFClass::BuildParts() {
  T_DXFPrimitive& pool = Pool();
  pool.LinkChains();
  pool.ClassifyChains();
  pool.ConvertLines();
  pool.MarkInnerStarts();
}

void T_DXFClass::ClearWritten() {
  for (T_DXFPrimitiveData* r : Pool().RecordsInUse()) r->Flags &= static_cast<uint16_t>(~kDXFWritten);
}

int16_t T_DXFClass::OutputPart(T_ShapeDataClass& store, T_DXFPrimitiveData* head) {
  return static_cast<int16_t>(Pool().WritePart(store, head));
}

double T_DXFClass::GetPartArea(T_DXFPrimitiveData* head) {
  std::vector<IPoint> points;
  const std::shared_ptr<DXFRegion> region = head->GetRegion(&points);
  if (!region) return 0.0;
  return (region->InsideCount() + GetPolygonLengthMinusCount(points.data(), static_cast<int32_t>(points.size()))) * 0.000001;
}

void T_DXFClass::DumpDebug() {
  std::string out = vb::ToCP932(" Index   LN 分 PC  State    Pre Next Base") + "\r\n";
  for (T_DXFPrimitiveData* r : Pool().RecordsInUse()) {
    char line[96];
    std::snprintf(line, sizeof line, "[ %4d ] %2d %2d %2d   %04X ", r->Index, r->LayerIndex, r->Role, r->Kind, r->Flags);
    std::string text = line;
    for (const T_DXFPrimitiveData* link : {r->Previous, r->Next, r->Owner}) {
      if (link == nullptr) {
        text += "     ";
      } else {
        std::snprintf(line, sizeof line, " %4d", link->Index);
        text += line;
      }
    }
    out += text + "\r\n";
  }
  try {
    vb::Write_File_Whole(AppFolder / "Debug_DXF.txt", out);
  } catch (const vb::FileError&) {
    // the dump only helps whoever looks into a fault; one that cannot be written stops nothing
  }
}

void Reset_DXF_Part_Builder_State() {
  DXFPartOrigin = {};
  DXFWrittenCount = 0;
  DXFFirstSegment = false;
}

}  // namespace nest
