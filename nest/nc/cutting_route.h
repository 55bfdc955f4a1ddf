// The cutting route of a sheet: in which order its parts are cut and where on each part's contour the cut
// starts. Candidate start points are collected from the parts' chains; the route is a greedy walk from the
// machine's origin corner to the nearest part, except that a part lying more than 100 mm behind the
// nearest one along the machine's X axis is taken first, so the head sweeps along X instead of leaving
// parts behind. The result goes back into the sheet: the part order into its order tables, and each
// chosen start into the part's chain (re-linked to start there, with its lead-in).
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "nest/shape/geometry.h"
#include "nest/shape/shape_record.h"

namespace nest {

class T_DuctSheetDataClass;
class T_MachineSettingClass;
class T_ShapeDataClass;

// Table sizes: entries 1..limit - 1 are real, entry 0 never is.
constexpr int32_t kRouteParts = 200;
constexpr int32_t kRouteNodes = 40000;
constexpr int32_t kRouteGroupMembers = 6;
constexpr int32_t kRoutePrecedingLimit = 99;
constexpr double kRouteLookBehind = 100.0;
constexpr double kRouteNoLength = 100000000.0;

// Node flags.
constexpr uint16_t kNodeCandidate = 0x1;
constexpr uint16_t kNodeUsed = 0x2;
constexpr uint16_t kNodeNotCut = 0x100;
constexpr uint16_t kNodeTakePreceding = 0x200;

class T_CuttingRoteClass {
 public:
  struct Node {
    uint16_t Flags = 0;
    uint16_t Part = 0;
    DPoint Start, End;
    ShapeRecord Record;
  };
  struct Group {
    uint16_t Count = 0;
    std::array<uint16_t, kRouteGroupMembers> Members{};
    double Key = 0;
  };
  struct PartEntry {
    ShapeRecord Record;
    DPoint Position;
    bool SkipJoints = false;
    bool Ordered = false;  // entered in the sheet's order tables by the route being stored
  };

  T_CuttingRoteClass();
  ~T_CuttingRoteClass();
  T_CuttingRoteClass(const T_CuttingRoteClass&) = delete;
  T_CuttingRoteClass& operator=(const T_CuttingRoteClass&) = delete;

  // The whole route of one sheet: its order tables and its parts' cut starts.
  void MakeRoute(T_DuctSheetDataClass* sheet);

  // The steps of a route, in the order MakeRoute takes them.
  void Setup(T_DuctSheetDataClass* sheet);
  int32_t RegisterParts(ShapeRecord part);
  int32_t AddNode(int32_t part, const DPoint& start, const DPoint& end, ShapeRecord record);
  void CollectCutStarts();
  void CollectMarkingChains();
  void ResetCandidates();
  void BuildGroups(double threshold, int32_t size);
  int32_t AddGroup(int32_t node);
  int32_t FindNearestGroup(const DPoint& point) const;
  DPoint OrderGroup(int32_t group);
  void AppendGroup(int32_t group);
  void AppendPrecedingNodes(int32_t node);
  void RemovePartFromGroups(int32_t part);
  void CompactGroup(int32_t group);
  int32_t LookBehind(int32_t group) const;
  DPoint LastCutPoint(const DPoint& current) const;
  double PathLength(const std::vector<int32_t>& list, int32_t count) const;
  void KeepBest();
  void SearchRoute(int32_t size, double threshold);
  void ExpandPerPart();
  void StoreRoute();

  // What the route is built on.
  T_DuctSheetDataClass* Sheet = nullptr;
  T_ShapeDataClass* Store = nullptr;
  T_MachineSettingClass* MachineSetting = nullptr;
  double SheetWidth = 0, SheetHeight = 0, UsedWidth = 0, UsedHeight = 0;
  double XDirection = 1.0;
  DPoint Origin;
  double BestLength = kRouteNoLength;
  double LeadInLength = 0;
  uint8_t MirrorX = 0, MirrorY = 0;
  uint8_t Stop = 0;

  // The tables (1-based).
  std::vector<PartEntry> Parts;
  int32_t PartsCount = 0;
  std::vector<Node> Nodes;
  int32_t NodeCount = 0;
  std::vector<Group> Groups;
  int32_t GroupCount = 0;
  std::vector<int32_t> Route;
  int32_t RouteCount = 0;
  int32_t OriginNode = 0;
  std::vector<int32_t> Best;
  int32_t BestCount = 0;

 private:
  void TakeGroup(int32_t group, DPoint& current);
  void AppendToRoute(int32_t node);
  // The key of a group: the extreme start x of its members in the X direction.
  bool Beyond(double x, double than) const { return XDirection >= 0 ? x < than : x > than; }
  std::vector<int32_t> expanded_;
  int32_t group_size_ = 1;
};

// The route maker of the program (made on first use).
T_CuttingRoteClass& CuttingRote();

void Reset_Cutting_Route_State();

}  // namespace nest
