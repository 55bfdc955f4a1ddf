/*
 * Works out the order in which the parts of one sheet are cut and the point where each contour
 * starts, and writes both back to the sheet and its shape records. MakeRoute lets Setup copy sizes
 * and machine switches, collects nodes, searches from the origin corner for the nearest group
 * again and again, and passes the kept route to StoreRoute. Parts, nodes, groups and routes refer
 * to one another by index in fixed-size tables counted from 1, so index 0 means none or no room.
 * The tables live in one shared object, which is why Setup clears their counts before a new
 * search.
 */
#include "nest/nc/cutting_route.h"

#include <algorithm>
#include <numeric>

#include "nest/model/sheet_model.h"
#include "nest/nc/nc_front.h"
#include "nest/shape/cut_chains.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/message_log.h"

namespace nest {

namespace mo = machine_offset;

namespace {

// The machine record's switches the route reads.
constexpr std::size_t kRouteMarkPartName = 5595;      // part names are marked
constexpr std::size_t kRouteMarkRibs = 5597;          // rib lines are marked
constexpr std::size_t kRouteAlternatePerPart = 5602;  // marking and cutting alternate part by part
constexpr std::size_t kRouteDXFPiercing = 5631;       // a DXF machine also gets piercing lines

// The parts a route takes: every part with cut geometry, marking or outline pens.
constexpr int16_t kPenMaskRouteParts = 0x78;
// The two marking masks overlap in the 0x02 bit and are joined with OR, so with both switches on
// the mask is 0x12 | 0x26 = 0x36.
constexpr int16_t kPenMaskPartNames = 0x12;
constexpr int16_t kPenMaskRibs = 0x26;

// Logged by ExpandPerPart when the node table or the expanded route has no room left.
constexpr int32_t kRouteFullError = 36;

// Owns the shared route object; empty until CuttingRote is first called and again after
// Reset_Cutting_Route_State.
std::unique_ptr<T_CuttingRoteClass> cutting_rote_instance;

}  // namespace

// The tables get their full size here and are not resized below, so references to their entries
// stay valid while nodes and groups are added. Slot 0 is left unused in each counted table, which
// makes size - 1 the last index that can be filled.
T_CuttingRoteClass::T_CuttingRoteClass()
    : Parts(kRouteParts),
      Nodes(kRouteNodes),
      Groups(kRouteNodes),
      Route(kRouteNodes),
      Best(kRouteNodes),
      expanded_(kRouteNodes) {}

T_CuttingRoteClass::~T_CuttingRoteClass() = default;

// Runs one of two modes. Normally every possible cut start is a node and the search picks one per
// part. When marking and cutting alternate, the search orders the marking chains alone and
// ExpandPerPart then puts the cut starts behind each of them.
void T_CuttingRoteClass::MakeRoute(T_DuctSheetDataClass* sheet) {
  if (sheet == nullptr) return;
  Setup(sheet);
  const bool alternate = MachineSetting != nullptr && MachineSetting->Record().Flag(kRouteAlternatePerPart);
  if (alternate) {
    CollectMarkingChains();
    // A group size of 1 turns the search into a nearest-node walk; the threshold then has no
    // effect, because BuildGroups refuses a second member before it could matter.
    SearchRoute(1, 0.0);
    ExpandPerPart();
    // SearchRoute has already kept the marking-only route as the best. The expanded one is a
    // different path and is usually longer, so without this reset KeepBest could reject it and the
    // cut starts would be lost.
    BestLength = kRouteNoLength;
    KeepBest();
  } else {
    CollectCutStarts();
    SearchRoute(1, 0.0);
  }
  StoreRoute();
}

// Must run before anything is collected, since the collectors, the search and StoreRoute all read
// the fields set here. UsedWidth is taken as the sheet holds it and decides where the last cut
// lies, so it has to be up to date by then.
void T_CuttingRoteClass::Setup(T_DuctSheetDataClass* sheet) {
  Sheet = sheet;
  Store = sheet->Store.get();
  // Comes before the copies below, because it refreshes sheet fields such as MirrorX from the
  // machine record.
  sheet->LoadMachineSetting();
  MachineSetting = sheet->MachineSetting;
  SheetWidth = sheet->Width;
  SheetHeight = sheet->Height;
  UsedWidth = sheet->UsedWidth;
  UsedHeight = sheet->UsedHeight;
  MirrorX = sheet->MirrorX;
  MirrorY = sheet->MirrorY;
  // These values also serve a sheet without a machine setting: x runs forward and no lead-in is
  // added.
  XDirection = 1.0;
  LeadInLength = 0;
  if (MachineSetting != nullptr) {
    const RecordImage& r = MachineSetting->Record();
    XDirection = r.Flag(mo::XMirrored) ? -1.0 : 1.0;
    LeadInLength = MachineSetting->GetSheet(sheet->Material, sheet->Thickness).CutLine;
    // A DXF machine without piercing lines gets its contours as drawn.
    if (r.U16(mo::MachineType) == kMachineTypeDXF && !r.Flag(kRouteDXFPiercing)) LeadInLength = 0;
  }
  // The corner the head starts from: a 3000 x 1500 sheet mirrored only in x gives (3000, 0).
  Origin = {MirrorX ? SheetWidth : 0.0, MirrorY ? SheetHeight : 0.0};
  BestLength = kRouteNoLength;
  Stop = 0;
  // Nothing of an earlier sheet's route may be stored for this one.
  PartsCount = NodeCount = GroupCount = RouteCount = BestCount = 0;
  OriginNode = 0;
}

// Room for kRouteParts - 1 parts. Once full, PartsCount stays at kRouteParts however many more
// parts come, and StoreRoute clamps it to the last filled slot. The callers pass a returned 0 on
// to AddNode, whose nodes then can never be chosen.
int32_t T_CuttingRoteClass::RegisterParts(ShapeRecord part) {
  ++PartsCount;
  if (PartsCount >= kRouteParts) {
    PartsCount = kRouteParts;  // the part stays out of the route
    return 0;
  }
  PartEntry& e = Parts[static_cast<std::size_t>(PartsCount)];
  e.Record = part;
  e.Position = {part.Double(kPartX), part.Double(kPartY)};
  e.SkipJoints = false;
  return PartsCount;
}

// Returns 0 and stores nothing when the table is full. Part 0 marks the origin, the last cut and
// parts that could not be registered; such nodes get no candidate flag, so BuildGroups passes over
// them. For the others the joint bits of the record decide whether the node may be picked itself
// and whether it pulls in the nodes before it.
int32_t T_CuttingRoteClass::AddNode(int32_t part, const DPoint& start, const DPoint& end, ShapeRecord record) {
  if (NodeCount + 1 >= kRouteNodes) return 0;
  const int32_t index = ++NodeCount;
  Node& n = Nodes[static_cast<std::size_t>(index)];
  n.Part = static_cast<uint16_t>(part);
  n.Start = start;
  n.End = end;
  n.Record = record;
  n.Flags = 0;
  if (part != 0) {
    n.Flags = kNodeCandidate;
    const uint32_t joint = record ? record.JointWord() : 0;
    if (joint & kJointNotCut) n.Flags |= kNodeNotCut;
    if (joint & kJointCountedWithCut) n.Flags |= kNodeTakePreceding;
  }
  return index;
}

// Adds a node for each cut start of each part, in contour order. AppendPrecedingNodes depends on
// this order, as it takes the neighbours right before a node in the table.
void T_CuttingRoteClass::CollectCutStarts() {
  PartsCount = NodeCount = 0;
  std::vector<ShapeRecord> parts;
  for (ShapeRecord p = Store->FindNextParts({}, kPenMaskRouteParts); p; p = Store->FindNextParts(p, kPenMaskRouteParts)) {
    parts.push_back(p);
  }
  for (ShapeRecord p : parts) {
    const int32_t index = RegisterParts(p);
    // Joints are skipped as starts only when the part has at least one counted cut segment.
    const bool skip = CountCutSegments(p, true) > 0;
    if (index != 0) Parts[static_cast<std::size_t>(index)].SkipJoints = skip;
    ShapeRecord cursor = p;
    DPoint start;
    // GetNextCutPoint moves the cursor on and fills start, so repeating the same call walks the
    // whole part until it returns an empty record.
    for (ShapeRecord r = Store->GetNextCutPoint(cursor, start, skip); r; r = Store->GetNextCutPoint(cursor, start, skip)) {
      AddNode(index, start, start, r);
    }
  }
}

// Adds one node per part, running from the start to the end of its marking, so the search charges
// the travel to the first mark and continues from the last. The nodes carry no shape record, and
// StoreRoute therefore uses them for the order only.
void T_CuttingRoteClass::CollectMarkingChains() {
  PartsCount = NodeCount = 0;
  int16_t mask = 0;
  if (MachineSetting != nullptr) {
    if (MachineSetting->Record().Flag(kRouteMarkPartName)) mask |= kPenMaskPartNames;
    if (MachineSetting->Record().Flag(kRouteMarkRibs)) mask |= kPenMaskRibs;
  }
  std::vector<ShapeRecord> parts;
  for (ShapeRecord p = Store->FindNextParts({}, kPenMaskRouteParts); p; p = Store->FindNextParts(p, kPenMaskRouteParts)) {
    parts.push_back(p);
  }
  for (ShapeRecord p : parts) {
    const int32_t index = RegisterParts(p);
    if (index != 0) Parts[static_cast<std::size_t>(index)].SkipJoints = CountCutSegments(p, true) > 0;
    DPoint start, end;
    Store->GetChainStartEnd(p, mask, start, end);
    AddNode(index, start, end, {});
  }
}

// The route begins with the origin node, so OrderGroup can read the end of the last entry even
// before a part is taken. OriginNode has to be set first.
void T_CuttingRoteClass::ResetCandidates() {
  for (int32_t i = 1; i <= NodeCount; ++i) {
    Node& n = Nodes[static_cast<std::size_t>(i)];
    if (n.Part != 0) n.Flags = static_cast<uint16_t>((n.Flags & ~kNodeUsed) | kNodeCandidate);
  }
  RouteCount = 0;
  AppendToRoute(OriginNode);
}

void T_CuttingRoteClass::AppendToRoute(int32_t node) {
  if (RouteCount + 1 >= kRouteNodes) return;
  Route[static_cast<std::size_t>(++RouteCount)] = node;
}

// Each free node in table order seeds a group and gathers later matches that start within the
// threshold of the seed's end, up to size members and one per part. The distance is measured from
// the seed, not from the member added last. Nodes flagged as not cut join no group; they reach the
// route only through AppendPrecedingNodes.
void T_CuttingRoteClass::BuildGroups(double threshold, int32_t size) {
  for (int32_t g = 1; g <= GroupCount; ++g) Groups[static_cast<std::size_t>(g)].Count = 0;
  GroupCount = 0;
  const auto free_candidate = [this](const Node& n) {
    return (n.Flags & (kNodeNotCut | kNodeUsed | kNodeCandidate)) == kNodeCandidate;
  };
  for (int32_t c = 1; c <= NodeCount; ++c) {
    Node& nc = Nodes[static_cast<std::size_t>(c)];
    if (!free_candidate(nc)) continue;
    // Taken at once, so that the node cannot join a group seeded by a later one.
    nc.Flags = static_cast<uint16_t>((nc.Flags & ~kNodeCandidate) | kNodeUsed);
    const int32_t g = AddGroup(c);
    if (g == 0) continue;
    Group& group = Groups[static_cast<std::size_t>(g)];
    for (int32_t e = 1; e <= NodeCount; ++e) {
      Node& ne = Nodes[static_cast<std::size_t>(e)];
      if (e == c || !free_candidate(ne) || ne.Part == nc.Part) continue;
      if (GetDistance(nc.End, ne.Start) > threshold) continue;
      if (group.Count >= size || group.Count >= kRouteGroupMembers) continue;
      bool same_part = false;
      for (int32_t m = 0; m < group.Count; ++m) {
        if (Nodes[group.Members[static_cast<std::size_t>(m)]].Part == ne.Part) same_part = true;
      }
      if (same_part) continue;
      group.Members[group.Count++] = static_cast<uint16_t>(e);
      ne.Flags = static_cast<uint16_t>((ne.Flags & ~kNodeCandidate) | kNodeUsed);
      // Key holds the outermost start x of the members in the sense of Beyond; LookBehind compares
      // groups by it.
      if (Beyond(ne.Start.x, group.Key)) group.Key = ne.Start.x;
    }
  }
}

int32_t T_CuttingRoteClass::AddGroup(int32_t node) {
  if (GroupCount + 1 >= kRouteNodes) return 0;
  Group& g = Groups[static_cast<std::size_t>(++GroupCount)];
  g.Count = 1;
  g.Members[0] = static_cast<uint16_t>(node);
  g.Key = Nodes[static_cast<std::size_t>(node)].Start.x;
  return GroupCount;
}

// Larger groups win over nearer ones: a smaller size is looked at only when no group of the
// present size is left. Emptied groups have a count of 0 and never match. The result 0 means that
// nothing is left to route.
int32_t T_CuttingRoteClass::FindNearestGroup(const DPoint& point) const {
  for (int32_t size = group_size_; size >= 1; --size) {
    int32_t best = 0;
    double best_distance = 0;
    for (int32_t g = 1; g <= GroupCount; ++g) {
      const Group& group = Groups[static_cast<std::size_t>(g)];
      if (group.Count != size) continue;
      for (int32_t m = 0; m < group.Count; ++m) {
        const double d = GetDistance(point, Nodes[group.Members[static_cast<std::size_t>(m)]].Start);
        if (best == 0 || d < best_distance) {
          best = g;
          best_distance = d;
        }
      }
    }
    if (best != 0) return best;
  }
  return 0;
}

// Tries every order of the members, starting from the end of the route so far, and keeps the
// shortest; on a tie the earlier order stays. The group must not be empty, since the end of its
// last member is returned. The work grows with the factorial of the count, which
// kRouteGroupMembers bounds.
DPoint T_CuttingRoteClass::OrderGroup(int32_t group) {
  Group& g = Groups[static_cast<std::size_t>(group)];
  const DPoint from = Nodes[static_cast<std::size_t>(Route[static_cast<std::size_t>(RouteCount)])].End;
  std::array<int32_t, kRouteGroupMembers> order{};
  std::iota(order.begin(), order.begin() + g.Count, 0);
  std::array<int32_t, kRouteGroupMembers> best_order = order;
  double best = -1;
  do {
    double length = 0;
    DPoint at = from;
    for (int32_t i = 0; i < g.Count; ++i) {
      const Node& n = Nodes[g.Members[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])]];
      length += GetDistance(at, n.Start);
      at = n.End;
    }
    if (best < 0 || length < best) {
      best = length;
      best_order = order;
    }
  } while (std::next_permutation(order.begin(), order.begin() + g.Count));
  std::array<uint16_t, kRouteGroupMembers> members = g.Members;
  for (int32_t i = 0; i < g.Count; ++i) {
    g.Members[static_cast<std::size_t>(i)] = members[static_cast<std::size_t>(best_order[static_cast<std::size_t>(i)])];
  }
  return Nodes[g.Members[static_cast<std::size_t>(g.Count - 1)]].End;
}

// Relies on OrderGroup having sorted the members already.
void T_CuttingRoteClass::AppendGroup(int32_t group) {
  Group& g = Groups[static_cast<std::size_t>(group)];
  const std::array<uint16_t, kRouteGroupMembers> members = g.Members;
  const int32_t count = g.Count;
  // Emptied before the loop, so that RemovePartFromGroups skips this group while its copied
  // members are being appended.
  g.Count = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t node = members[static_cast<std::size_t>(i)];
    if (Nodes[static_cast<std::size_t>(node)].Flags & kNodeTakePreceding) AppendPrecedingNodes(node);
    AppendToRoute(node);
    // Takes the part's other starts out of the remaining groups; otherwise the same part would be
    // visited again from another start.
    if (Nodes[static_cast<std::size_t>(node)].Part != 0) RemovePartFromGroups(Nodes[static_cast<std::size_t>(node)].Part);
  }
}

void T_CuttingRoteClass::AppendPrecedingNodes(int32_t node) {
  // The run of still-free nodes of the same part right before this one in the table; of a longer run the
  // 99 nearest the node are cut.
  const uint16_t part = Nodes[static_cast<std::size_t>(node)].Part;
  int32_t first = node;
  while (first - 1 >= 1 && node - (first - 1) <= kRoutePrecedingLimit) {
    const Node& p = Nodes[static_cast<std::size_t>(first - 1)];
    if (p.Part != part || (p.Flags & kNodeCandidate) == 0) break;
    --first;
  }
  for (int32_t i = first; i < node; ++i) AppendToRoute(i);
}

// Writes 0 over the part's nodes as a mark for CompactGroup, which works because real nodes are
// numbered from 1.
void T_CuttingRoteClass::RemovePartFromGroups(int32_t part) {
  for (int32_t g = 1; g <= GroupCount; ++g) {
    Group& group = Groups[static_cast<std::size_t>(g)];
    if (group.Count == 0) continue;
    bool removed = false;
    for (int32_t m = 0; m < group.Count; ++m) {
      if (Nodes[group.Members[static_cast<std::size_t>(m)]].Part == part) {
        group.Members[static_cast<std::size_t>(m)] = 0;
        removed = true;
      }
    }
    if (removed) CompactGroup(g);
  }
}

// Closes the gaps in order and computes Key anew, as the member that set it may be gone. A group
// left with no members keeps its old Key, but its count of 0 hides it from both searches.
void T_CuttingRoteClass::CompactGroup(int32_t group) {
  Group& g = Groups[static_cast<std::size_t>(group)];
  int32_t kept = 0;
  for (int32_t m = 0; m < g.Count; ++m) {
    const uint16_t node = g.Members[static_cast<std::size_t>(m)];
    if (node != 0) g.Members[static_cast<std::size_t>(kept++)] = node;
  }
  for (int32_t m = kept; m < g.Count; ++m) g.Members[static_cast<std::size_t>(m)] = 0;
  g.Count = static_cast<uint16_t>(kept);
  for (int32_t m = 0; m < kept; ++m) {
    const double x = Nodes[g.Members[static_cast<std::size_t>(m)]].Start.x;
    if (m == 0 || Beyond(x, g.Key)) g.Key = x;
  }
}

// Finds a group that would be left behind if the head went on to the given one. The limit starts
// kRouteLookBehind back from the group's first member, against the x direction, and moves to each
// hit, so the outermost group wins. Returns 0 when none lies past the limit.
int32_t T_CuttingRoteClass::LookBehind(int32_t group) const {
  const Group& g = Groups[static_cast<std::size_t>(group)];
  double threshold = Nodes[g.Members[0]].Start.x - kRouteLookBehind * XDirection;
  int32_t candidate = 0;
  for (int32_t h = 1; h <= GroupCount; ++h) {
    const Group& other = Groups[static_cast<std::size_t>(h)];
    if (h == group || other.Count == 0) continue;
    if (Beyond(other.Key, threshold)) {
      threshold = other.Key;
      candidate = h;
    }
  }
  return candidate;
}

// The last cut runs at the inner edge of the used area: with a 3000 wide sheet and 1000 used, x is
// 1000, or 2000 when mirrored. The nearer end is taken, and the top one on a tie.
DPoint T_CuttingRoteClass::LastCutPoint(const DPoint& current) const {
  const double x = MirrorX ? SheetWidth - UsedWidth : UsedWidth;
  const DPoint bottom{x, 0.0};
  const DPoint top{x, SheetHeight};
  return GetDistance(current, bottom) < GetDistance(current, top) ? bottom : top;
}

// Sums only the travel between nodes, from the end of one to the start of the next; the way from a
// node's own start to its end is the same in any order and is left out.
double T_CuttingRoteClass::PathLength(const std::vector<int32_t>& list, int32_t count) const {
  double length = 0;
  for (int32_t i = 2; i <= count; ++i) {
    length += GetDistance(Nodes[static_cast<std::size_t>(list[static_cast<std::size_t>(i - 1)])].End,
                          Nodes[static_cast<std::size_t>(list[static_cast<std::size_t>(i)])].Start);
  }
  return length;
}

// A route of the origin alone is not kept, so a sheet without parts leaves BestCount at 0. The
// copy takes one entry more than the count because slot 0 is included.
void T_CuttingRoteClass::KeepBest() {
  if (RouteCount < 2) return;
  const double length = PathLength(Route, RouteCount);
  if (length >= BestLength) return;
  std::copy(Route.begin(), Route.begin() + RouteCount + 1, Best.begin());
  BestCount = RouteCount;
  BestLength = length;
}

void T_CuttingRoteClass::TakeGroup(int32_t group, DPoint& current) {
  current = OrderGroup(group);
  AppendGroup(group);
}

// Expects the part nodes to be in the table already. Setting Stop ends the walk early; what has
// been routed by then is still kept, and StoreRoute puts the parts not reached behind it.
void T_CuttingRoteClass::SearchRoute(int32_t size, double threshold) {
  group_size_ = std::clamp(size, 1, kRouteGroupMembers);
  OriginNode = AddNode(0, Origin, Origin, {});
  ResetCandidates();
  BuildGroups(threshold, group_size_);
  DPoint current = Origin;
  if (const int32_t first = FindNearestGroup(current); first != 0) {
    TakeGroup(first, current);
    while (!Stop) {
      int32_t g = FindNearestGroup(current);
      if (g == 0) break;
      // The group left behind replaces the nearest one for this round only; the nearest stays in
      // the table for a later round.
      if (const int32_t behind = LookBehind(g); behind != 0) g = behind;
      TakeGroup(g, current);
    }
  }
  // Added after the walk, so that it cannot be picked before the parts. If a table is full, the
  // route simply ends without it.
  if (Sheet != nullptr && Sheet->LastCut) {
    const DPoint at = LastCutPoint(current);
    const int32_t node = AddNode(0, at, at, {});
    if (node != 0) {
      if (const int32_t g = AddGroup(node); g != 0) TakeGroup(g, current);
    }
  }
  KeepBest();
}

// Rebuilds the route as origin, then for each part its marking node, its leading uncut segments in
// contour order and one cut start. The result is collected in expanded_ and copied at the end, so
// running out of room leaves Route as the search made it.
void T_CuttingRoteClass::ExpandPerPart() {
  const bool last_cut = MachineSetting != nullptr && Sheet != nullptr &&
                        MachineSetting->GetSheet(Sheet->Material, Sheet->Thickness).LastCut != 0;
  // The last-cut node only shows where the head goes after the last part; it is not part of the result.
  const int32_t parts_end = last_cut && RouteCount >= 2 ? RouteCount - 1 : RouteCount;
  int32_t count = 0;
  const auto append = [&](int32_t node) {
    // A 0 from AddNode counts as failure here, so a full node table and a full route end the same
    // way.
    if (node == 0 || count + 1 >= kRouteNodes) return false;
    expanded_[static_cast<std::size_t>(++count)] = node;
    return true;
  };
  append(Route[1]);
  for (int32_t i = 2; i <= parts_end; ++i) {
    const int32_t chain = Route[static_cast<std::size_t>(i)];
    const Node marking = Nodes[static_cast<std::size_t>(chain)];
    bool ok = append(chain);
    if (marking.Part != 0 && ok) {
      const PartEntry& part = Parts[marking.Part];
      DPoint previous = marking.End;
      ShapeRecord cursor = part.Record;
      DPoint start;
      ShapeRecord cut = Store->GetNextCutPointAll(cursor, start);
      while (cut && (cut.JointWord() & kJointNotCut) != 0 && ok) {
        ok = append(AddNode(marking.Part, start, start, cut));
        // Saved before the next call overwrites start.
        previous = start;
        cut = Store->GetNextCutPointAll(cursor, start);
      }
      // The start after which the head has least to travel: from where the marking (or the uncut
      // segments) ended, and on to the next part's marking; after the last part only the first leg counts.
      const bool has_next = i < RouteCount;
      const DPoint next = has_next ? Nodes[static_cast<std::size_t>(Route[static_cast<std::size_t>(i) + 1])].Start : DPoint{};
      ShapeRecord best_record = cut;
      DPoint best_start = start;
      double best = -1;
      for (ShapeRecord r = cut; r && ok; r = Store->GetNextCutPoint(cursor, start, part.SkipJoints)) {
        // With the head at x 0 and the next marking at x 100 on one line, a start at 50 costs 50 +
        // 50 = 100 and one at 120 costs 120 + 20 = 140, so the first is taken.
        const double cost = GetDistance(previous, start) + (has_next ? GetDistance(start, next) : 0.0);
        if (best < 0 || cost < best) {
          best = cost;
          best_record = r;
          best_start = start;
        }
      }
      if (best_record && ok) ok = append(AddNode(marking.Part, best_start, best_start, best_record));
    }
    if (!ok) {
      LogSystemError(kRouteFullError);
      return;
    }
  }
  std::copy(expanded_.begin(), expanded_.begin() + count + 1, Route.begin());
  RouteCount = count;
}

// Fills the sheet's order tables and turns each part's contour to its chosen start. If a part has
// several nodes with usable starts, each is applied in turn and the lead-in values of the last one
// remain in its record.
void T_CuttingRoteClass::StoreRoute() {
  // Each registered part stands at its own index, so an order entry reaches every part by the index the
  // route gives it, whatever an earlier route left in the tables.
  const int32_t registered = std::min(PartsCount, kRouteParts - 1);
  for (int32_t i = 1; i <= registered; ++i) {
    Parts[static_cast<std::size_t>(i)].Ordered = false;
    Sheet->OrderParts[static_cast<std::size_t>(i)] = Parts[static_cast<std::size_t>(i)].Record;
  }
  int32_t k = 0;
  int32_t previous_part = 0;
  const auto enter = [&](int32_t index) {
    PartEntry& entry = Parts[static_cast<std::size_t>(index)];
    // A part visited through several nodes is entered only at its first one.
    if (entry.Ordered || k + 1 > kSheetPartsLimit) return;
    ++k;
    Sheet->OrderIndex[static_cast<std::size_t>(k)] = static_cast<uint16_t>(index);
    entry.Ordered = true;
  };
  for (int32_t i = 1; i <= BestCount; ++i) {
    const Node& n = Nodes[static_cast<std::size_t>(Best[static_cast<std::size_t>(i)])];
    if (n.Part == 0) continue;
    const PartEntry& part = Parts[n.Part];
    if (n.Part != previous_part) {
      enter(n.Part);
      previous_part = n.Part;
    }
    if (!n.Record) continue;
    const uint32_t joint = n.Record.JointWord();
    if (joint & kJointNoJoint) continue;
    // Shape data is relative to the part: a start at (120, 50) on a part placed at (100, 40)
    // becomes (20, 10).
    DPoint relative{n.Start.x - part.Position.x, n.Start.y - part.Position.y};
    Store->SetCurrentRecord(part.Record);
    // A start the part's cut contour cannot be turned to (outside it, or inside one of its curves) leaves
    // the part to be cut from its contour's own start, without a lead-in in the middle of the contour.
    ShapeRecord previous;
    if (Store->SetChainStart(part.Record, n.Record, relative, previous, true) != 0) continue;
    const bool jointed = (joint & kJointMark) != 0;
    DPoint offset;
    if (!jointed) Store->AddLeadIn(n.Record, LeadInLength, offset);
    // The contour is set again from the start shifted by the lead-in: (20, 10) with an offset of
    // (2, 0) gives (18, 10).
    relative = {relative.x - offset.x, relative.y - offset.y};
    Store->SetChainStart(part.Record, n.Record, relative, previous, false);
    part.Record.SetDouble(kPartLeadInX, offset.x);
    part.Record.SetDouble(kPartLeadInY, offset.y);
    DPoint last_offset;
    if (!jointed && previous) Store->AddLeadIn(previous, LeadInLength, last_offset);
    part.Record.SetDouble(kPartLastLeadInX, last_offset.x);
    part.Record.SetDouble(kPartLastLeadInY, last_offset.y);
  }
  // A registered part the route did not reach is still cut, once, after the others.
  for (int32_t i = 1; i <= registered; ++i) enter(i);
}

// Creates the object on first use and returns the same one afterwards, tables included.
T_CuttingRoteClass& CuttingRote() {
  if (!cutting_rote_instance) cutting_rote_instance = std::make_unique<T_CuttingRoteClass>();
  return *cutting_rote_instance;
}

// References obtained from CuttingRote earlier must not be used after this; the next call builds a
// new object.
void Reset_Cutting_Route_State() { cutting_rote_instance.reset(); }

}  // namespace nest
