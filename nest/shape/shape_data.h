// Ruza's geometry store. A store holds parts; a part is a chain of records (shape_record.h) from its Parts
// record to its End record, placed end to end in the store's block memory. Every operation on a chain is
// one walk over it with a handler per record kind taken from one of the store's handler tables: the walk
// visits the records whose pen shares a bit with the walk's pen mask and whose layer bits meet the store's
// layer mask, and each handler says whether the walk goes on (4), met the End (1), found what it looks
// for (2) or failed (8).
//
// The part and sheet models and the drawing sink stand above this library: what the store needs of them
// goes through the service interfaces below, which those libraries register when Ruza starts.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nest/shape/geometry.h"
#include "nest/shape/shape_memory.h"
#include "nest/shape/shape_record.h"

namespace vb {
class IniFile;
}

namespace nest {

class T_DuctPartsDataClass;
class T_DuctSheetDataClass;
class T_DrawClass;
class T_ShapeDataClass;

// The handler tables, in the order the store keeps them.
enum ShapeTable : int32_t {
  kTableCopy = 0,
  kTableBox = 1,
  kTableInterference = 2,
  kTableSegment = 3,
  kTableRotate = 4,
  kTableMirror = 5,
  kTableDump = 6,
  kTableSave = 7,
  kTableLoad = 8,
  kTableRestore = 9,
  kTableCutPoint = 10,
  kTableSegmentCount = 11,
  kTableCutSegments = 12,
  kTablePartFrame = 13,
  kTableMarkingArea = 14,
  kTableJointPick = 15,
  kTableJointSplit = 16,
  kTableJointIntervals = 17,
  kTableProbe = 18,
};
constexpr int32_t kShapeTableCount = 19;

// Handler results.
constexpr int32_t kWalkEnd = 1;
constexpr int32_t kWalkFound = 2;
constexpr int32_t kWalkGoOn = 4;
constexpr int32_t kWalkError = 8;

// Slots of the part table: 1..999; slot 0 is never used.
constexpr int32_t kPartsSlots = 1000;
constexpr int32_t kLastPartsSlot = 999;

// A box: min x, min y, max x, max y.
constexpr double kBoxReset = 100000000.0;

// The job texts of a part's header that the store hands on.
enum class PartsHeaderText { GenbaName, KeitouName, 伝票NO, 物件NO, 客先名, 発注者 };

// One saved placement of a sheet: the part, the mirrored byte, the angle, the position entry (the box's
// distance from the machine's origin corner) and the two sheet-layout values.
struct SavedPlacement {
  T_DuctPartsDataClass* Data = nullptr;
  uint8_t Mirrored = 0;
  double Angle = 0.0;
  int16_t PositionX = 0;
  int16_t PositionY = 0;
  int16_t Layout1 = 0;
  int16_t Layout2 = 0;
};

// One result of the nesting engine: the part, its angle, the mirrored byte and the point its box goes to.
struct NestedPlacement {
  T_DuctPartsDataClass* Data = nullptr;
  double Angle = 0.0;
  uint8_t Mirrored = 0;
  DPoint Target;
};

// What the store asks of a part's data object and of its owner sheet (the part and sheet models).
class ShapeModelServices {
 public:
  virtual ~ShapeModelServices() = default;
  // The Parts record of the part in the part list's store, and its setting.
  virtual ShapeRecord PartsRecordOf(T_DuctPartsDataClass* data) = 0;
  virtual void SetPartsRecordOf(T_DuctPartsDataClass* data, ShapeRecord part) = 0;
  // A piece goes back to the part list: one more remaining, one fewer placed.
  virtual void ReturnPiece(T_DuctPartsDataClass* data) = 0;
  virtual std::string HeaderText(T_DuctPartsDataClass* data, PartsHeaderText which) = 0;
  virtual int32_t HeaderJobID(T_DuctPartsDataClass* data) = 0;
  virtual bool HeaderMirror(T_DuctPartsDataClass* data) = 0;
  virtual int32_t HeaderDuctKind(T_DuctPartsDataClass* data) = 0;
  virtual std::string PartsName(T_DuctPartsDataClass* data) = 0;
  // The sheet takes a removed part's area and count off.
  virtual void SheetTakePartOff(T_DuctSheetDataClass* sheet, ShapeRecord part) = 0;
  // After removals: the sheet re-arranges its parts (unless it has a frame) and rebuilds its rectangles.
  virtual void SheetRefresh(T_DuctSheetDataClass* sheet) = 0;
  // Every part gone: the sheet's part count, area and counters cleared.
  virtual void SheetClearParts(T_DuctSheetDataClass* sheet) = 0;
  // The part's origin for a saved position entry and its box.
  virtual DPoint SheetPlacePosition(T_DuctSheetDataClass* sheet, int16_t x, int16_t y, const DRect& box) = 0;
};

// What the store asks of its drawing sink.
class ShapeDrawServices {
 public:
  virtual ~ShapeDrawServices() = default;
  // Draws the part once in XOR mode (drawing it twice erases it).
  virtual void DrawParts(T_DrawClass* sink, ShapeRecord part) = 0;
  // Selects the part and redraws it as selected.
  virtual void SelectParts(T_DrawClass* sink, ShapeRecord part) = 0;
  // The two corners of the rubber band, in world units.
  virtual void GetRubberBand(T_DrawClass* sink, DPoint& a, DPoint& b) = 0;
  // Clears the picture and draws every part of the sink's store again.
  virtual void RedrawAll(T_DrawClass* /*sink*/) {}
  // Draws one part again as its flags say.
  virtual void RedrawParts(T_DrawClass* /*sink*/, ShapeRecord /*part*/) {}
  // The part becomes the sink's current part (its position is the pen's origin).
  virtual void SetCurrentParts(T_DrawClass* /*sink*/, ShapeRecord /*part*/) {}
};

void Register_Shape_Model_Services(ShapeModelServices* services);
void Register_Shape_Draw_Services(ShapeDrawServices* services);
ShapeModelServices* GetShapeModelServices();
ShapeDrawServices* GetShapeDrawServices();

// The stock-part file open for saving or loading a part's chain (the part model holds it).
extern vb::IniFile* StockPartsFile;

// The 4-byte fields of a part record that name its data object and its store.
uint32_t PartsDataHandle(T_DuctPartsDataClass* data);
T_DuctPartsDataClass* PartsDataOfHandle(uint32_t handle);
// The part model forgets a data object it destroys.
void ForgetPartsData(T_DuctPartsDataClass* data);
T_ShapeDataClass* ShapeStoreOfHandle(uint32_t handle);

// The interference rectangles of a store: whole-number boxes of its parts, entry i of part i.
class T_InterferenceRectClass {
 public:
  struct Rect {
    int32_t left = 0, bottom = 0, right = 0, top = 0;
  };
  static constexpr int32_t kEntries = 1001;

  T_InterferenceRectClass();
  void Clear();
  int32_t AddRect(const Rect& rect, ShapeRecord part);
  // The sheet frame adds four border strips, any other part its whole-number box; the part keeps its index.
  int32_t AddParts(ShapeRecord part);
  // True when no part is selected; the union rectangle covers the rectangles of the selected parts.
  bool UnionOfSelected();
  // The next unselected part whose rectangle overlaps (or touches) the union moved by (dx, dy).
  ShapeRecord FindOverlap(bool restart, int32_t dx, int32_t dy);

  int32_t Count = 0;
  int32_t Cursor = 0;
  std::array<Rect, kEntries> Rects{};
  std::array<ShapeRecord, kEntries> Parts{};
  ShapeRecord LastVisited;
  Rect Union;
  Rect Probe;
};

class T_ShapeDataClass {
 public:
  using Handler = int32_t (T_ShapeDataClass::*)(ShapeRecord);
  using SegmentHookFn = void (T_ShapeDataClass::*)(ShapeRecord);

  explicit T_ShapeDataClass(T_DuctSheetDataClass* owner);
  T_ShapeDataClass();
  ~T_ShapeDataClass();
  T_ShapeDataClass(const T_ShapeDataClass&) = delete;
  T_ShapeDataClass& operator=(const T_ShapeDataClass&) = delete;

  // Life of a store.
  bool Create();
  void Setup();
  void Clear(T_DuctSheetDataClass* owner);
  void Clear();
  void Destroy();
  uint32_t Handle() const { return handle_; }

  // Building a part.
  ShapeRecord NewPartsHeader();
  ShapeRecord BeginParts(ShapeRecord image);
  ShapeRecord AddParts(ShapeRecord image);
  ShapeRecord AddMove(const DPoint& point, uint32_t joint);
  ShapeRecord AddMoveTo(const DPoint& step, uint32_t joint);
  ShapeRecord AddLineTo(const DPoint& step, uint32_t joint);
  ShapeRecord AddLine(const DPoint& p1, const DPoint& p2, uint32_t joint);
  ShapeRecord AddCircle(double cx, double cy, double radius, uint32_t joint);
  ShapeRecord AddCircleHere(double radius);
  ShapeRecord AddArc(const ArcRecord& arc, uint32_t joint);
  // The seven doubles I, J, X, Y, radius, start and end angle as a raw image of 56 bytes.
  ShapeRecord AddArcData(std::string_view image, uint32_t joint);
  ShapeRecord AddBox(const DPoint& corner1, const DPoint& corner2, uint32_t joint);
  ShapeRecord AddText(const DPoint& position, std::string_view text, int32_t colour);
  ShapeRecord AddTextV(const DPoint& position, double width_factor, double height_factor, double size, double angle,
                       std::string_view text);
  ShapeRecord AddTextVRecord(std::string_view image);
  ShapeRecord AddPen(int16_t index);
  ShapeRecord AddControl(int32_t code, int16_t parameter1, int16_t parameter2, int16_t pen);
  ShapeRecord AddControlCurrentPen(int32_t code, int16_t parameter1, int16_t parameter2);
  void EndParts();
  ShapeRecord AddEnd();
  bool ContinueChain();
  ShapeRecord InsertLineTo(const DPoint& step, uint32_t joint, ShapeRecord after);
  ShapeRecord Alloc(int32_t size);
  void SetCurrentRecord(ShapeRecord record) { CurrentRecord = record; }

  // Walking.
  int32_t WalkParts(ShapeRecord start, int16_t mask);
  void SelectTable(int32_t table) { TableSelector = table; }
  void SkipRecords(int32_t n);
  ShapeRecord FindNextParts(ShapeRecord previous, int16_t mask);
  void ComputePartsBounds(int16_t mask, DRect& out, bool store_relative);
  int32_t RegisterParts(ShapeRecord part);
  // The part in a slot (none for an empty slot or one outside 1..999).
  ShapeRecord PartsAt(int32_t slot) const;

  // Whole parts: copying, selecting, moving, removing, placing, saving and loading.
  ShapeRecord CopyParts(ShapeRecord source);
  void CopyAllParts(T_ShapeDataClass& source);
  void MarkCurrentPlaced();
  void SetSelectedAll(bool flag);
  void SelectAll() { SetSelectedAll(true); }
  void DeselectAll() { SetSelectedAll(false); }
  int32_t SelectInRubberBand(bool draw);
  void SetGrabPoint(const DPoint& point);
  void MoveSelected(const DPoint& delta, bool draw);
  void CommitSelected();
  void GetSelectedBounds(DRect& out);
  int32_t RemoveSelected(bool draw);
  int32_t RemoveMovingParts(bool give_back);
  int32_t RemoveAll();
  int32_t RemovePartsOutside(const DRect& rect);
  // The record placed, or none when the entry has no part.
  ShapeRecord PlaceSavedParts(const SavedPlacement& entry);
  ShapeRecord PlaceNestedParts(const NestedPlacement& entry, bool selected);
  int32_t SaveParts(ShapeRecord part);
  int32_t LoadParts(T_DuctPartsDataClass* data);
  std::string GetFirstGenbaName();
  std::string GetFirstKeitouName();
  std::string GetFirst伝票NO();
  std::string GetFirst物件NO();
  std::string GetFirst客先名();
  std::string GetFirst発注者();
  int32_t GetFirstJobID();
  bool HasNoFrame() const { return !HasFrame; }

  // Transforms.
  void RotateCurrentTo(double angle);
  void RotateToPartsAngle();
  void TurnCurrent();
  void RotateAround(double a, const DPoint& point);
  void RotateSelected(double a, const DPoint& point);
  void RollbackSelected();
  void RecomputeParts(ShapeRecord part);
  void RecomputeAllBoxes();
  void MirrorCurrent();
  void UnmirrorCurrent();
  void MirrorSelected(bool draw);
  void UnmirrorSelected(bool draw);
  void RestoreOriginal(ShapeRecord part);
  void RestoreCurrentParts() { RestoreOriginal(CurrentParts); }
  void FindMinRectAngle();

  // Interference of parts, and marking texts against an area.
  void BuildInterferenceRects();
  bool MarkInterference(int16_t mask, bool redraw);
  bool ClearInterference(bool redraw);
  int32_t InterferenceWalk(ShapeRecord part);
  int32_t ProbeParts(ShapeRecord part);
  int32_t ProbeSlot(int32_t index);
  bool ProbePartInterference(ShapeRecord target);
  int32_t FindRectInterference(const DPoint& point);
  ShapeRecord FindPartAtMarker(ShapeRecord marker);
  int32_t GetFoundSegmentMeasure(double& length, double& angle);
  void GetFoundSegmentEnds(DPoint& start, DPoint& end);
  uint8_t CheckMarkingArea(int32_t width, int32_t height);

  // Cut chains, lead-ins and joint marks.
  ShapeRecord GetNextCutPoint(ShapeRecord& cursor, DPoint& start, bool skip_joints);
  ShapeRecord GetNextCutPointAll(ShapeRecord& cursor, DPoint& start);
  void GetChainStartEnd(ShapeRecord part, int16_t mask, DPoint& start, DPoint& end);
  // Restarts the part's cut contour at `target`: 0 when it starts there (or would, with `test_only`), 1
  // when the target is no start the contour can take and nothing changed.
  int32_t SetChainStart(ShapeRecord from, ShapeRecord target, const DPoint& start, ShapeRecord& previous,
                        bool test_only);
  int32_t AddLeadIn(ShapeRecord record, double length, DPoint& offset);
  void CollectCutSegments();
  void SetJointMarks();

  // Curves as line chains, the sheet frame and axes, the part-number text and the dump.
  int32_t AddCircleAsLines(const DPoint& centre, double radius, uint32_t joint);
  int32_t AddArcAsLines(const DPoint& centre, double radius, double start, double end, uint32_t joint, bool clockwise,
                        int32_t division, bool with_move);
  void AddSheetFrame(double width, double height);
  void AddSheetAxes(double x_length, double y_length);
  void AddPartsNumberText();
  static void ScaleTextHeight(double& width_factor, double& height_factor, double& size);
  void DumpToList(std::vector<std::string>& list);

  // Micro-joints.
  int32_t PickJoint(const DPoint& point);
  void SplitForJoints();
  void PlaceJointsByPitch();
  int32_t CountCircleSegments(ShapeRecord from);

  // Every part in slot order, each becoming the current part; stops after as many parts as the count said.
  template <typename F>
  void ForEachParts(F f);

  // Walk state.
  double CurX = 0.0, CurY = 0.0;
  double OriginX = 0.0, OriginY = 0.0;
  double BoxMinX = 0.0, BoxMinY = 0.0, BoxMaxX = 0.0, BoxMaxY = 0.0;
  ShapeRecord Cursor;
  ShapeRecord Handled;
  ShapeRecord Found;
  ShapeRecord CurrentRecord;
  bool PenUpPending = false;

  // Work fields of particular walks.
  DPoint ProbePoint;
  double RotCos = 1.0, RotSin = 0.0;
  double LastTurnAngle = 0.0;
  double MirrorFactor = 1.0;
  bool MirrorDirection = false;
  bool WasMirrored = false;
  std::string SaveStream;
  ShapeRecord CopyTarget;  // the part a copy walk builds

  // Interference: the collect switch, what was hit, the two walks' running points and origins, and the
  // segments A (of the part walked) and B (of the part probed).
  bool CollectHits = false;
  bool HitAny = false;
  int32_t WalkedIndex = 0;
  ShapeRecord WalkedParts;  // the part whose segments are swept, never swept against itself
  int32_t SweepStart = 1;
  int32_t HitIndex = 0;
  ShapeRecord ProbeTarget;
  DPoint WalkRun, WalkOrigin;
  DPoint ProbeRun, ProbeOrigin;
  DPoint SegmentAStart, SegmentAEnd;
  DPoint SegmentBStart, SegmentBEnd;
  double MarkingPartsAngle = 0.0;
  int32_t AreaWidth = 0, AreaHeight = 0;
  uint8_t OutOfArea = 0;

  // Cut chains: the found cut record and its start, the cut-segment list (entries 1..199,999) and the
  // candidate list (100 entries), the part frame and the contour start.
  struct CutSegment {
    ShapeRecord Record;
    DPoint Start;
  };
  static constexpr int32_t kCutSegmentLimit = 200000;
  static constexpr int32_t kCandidateLimit = 100;
  ShapeRecord FoundCut;
  DPoint FoundCutStart;
  std::vector<CutSegment> CutSegments;  // index 0 unused
  int32_t CutSegmentCount = 0;
  std::array<CutSegment, kCandidateLimit> Candidates{};
  int32_t CandidateCount = 0;
  std::array<DPoint, 4> PartFrame{};
  ShapeRecord ContourStart;
  DPoint ContourStartPoint;
  ShapeRecord Farthest;
  DPoint FarthestPoint;
  std::vector<std::string>* DumpList = nullptr;

  // Micro-joints.
  int32_t StraightSinceMove = 0;
  int32_t CircleSegmentsLeft = 0;
  int32_t HalfCircleCountdown = 0;
  int32_t OpeningJoints = 0;
  int32_t CircleHalfSize = 0;
  bool MoveNotCut = false;
  bool CircleMode = false;
  uint8_t CircleCountdown = 0;
  bool FirstAfterMove = false;
  int32_t PitchRemaining = 0;
  int32_t Pitch = 0;
  DPoint PickPoint;
  DPoint FoundPickPoint;
  uint32_t FoundPickJoint = 0;
  bool PickFound = false;

  // Handler tables (entry k for kind k) and the one the next walk uses.
  std::array<std::array<Handler, 17>, kShapeTableCount> Handlers{};
  int32_t TableSelector = kTableCopy;
  SegmentHookFn SegmentHook = nullptr;

  // Block memory.
  T_MemoryBlockDataClass* FirstBlock = nullptr;
  ShapeRecord Head;
  std::unique_ptr<T_MemoryClass> Memory;

  // The part table, the current part and the Parts template.
  std::array<ShapeRecord, kPartsSlots> PartsTable{};
  ShapeRecord CurrentParts;
  RecordBuffer PartsTemplate{static_cast<std::size_t>(RecordSize(kKindParts))};

  T_DuctSheetDataClass* Owner = nullptr;
  int16_t CurrentPen = 0;
  uint16_t PartsCount = 0;
  int16_t InterferencePenMask = 0;
  int16_t HitPen = 0;
  int16_t LastPenIndex = 0;
  int16_t LayerMask = 1;
  std::unique_ptr<T_LinearFunctionClass> Line1;
  std::unique_ptr<T_LinearFunctionClass> Line2;
  T_DrawClass* Sink = nullptr;
  bool HasFrame = false;
  std::unique_ptr<T_InterferenceRectClass> InterferenceRects;

  // Handlers (one per kind and table).
  int32_t GoOn(ShapeRecord r);
  int32_t StopAtEnd(ShapeRecord r);
  int32_t BoxParts(ShapeRecord r);
  int32_t BoxMove(ShapeRecord r);
  int32_t BoxMoveTo(ShapeRecord r);
  int32_t BoxLine(ShapeRecord r);
  int32_t BoxLineTo(ShapeRecord r);
  int32_t BoxEnd(ShapeRecord r);
  int32_t CopyPartsRecord(ShapeRecord r);
  int32_t CopyRecord(ShapeRecord r);
  int32_t CopyEnd(ShapeRecord r);
  int32_t SavePartsRecord(ShapeRecord r);
  int32_t SaveRecord(ShapeRecord r);
  int32_t SaveEnd(ShapeRecord r);
  int32_t LoadPartsRecord(ShapeRecord r);
  int32_t LoadRecord(ShapeRecord r);
  int32_t LoadEnd(ShapeRecord r);
  int32_t RotateParts(ShapeRecord r);
  int32_t RotateStep(ShapeRecord r);
  int32_t RotateLine(ShapeRecord r);
  int32_t RotateCircle(ShapeRecord r);
  int32_t RotateArc(ShapeRecord r);
  int32_t RotateTextV(ShapeRecord r);
  int32_t MirrorParts(ShapeRecord r);
  int32_t MirrorStep(ShapeRecord r);
  int32_t MirrorCircle(ShapeRecord r);
  int32_t MirrorTextV(ShapeRecord r);
  int32_t RestoreStep(ShapeRecord r);
  int32_t RestoreLine(ShapeRecord r);
  int32_t RestoreCircle(ShapeRecord r);
  int32_t RestoreArc(ShapeRecord r);
  int32_t RestoreTextV(ShapeRecord r);
  void NoSegmentHook(ShapeRecord r);
  void CandidateHook(ShapeRecord r);
  int32_t InterferenceParts(ShapeRecord r);
  int32_t InterferenceMove(ShapeRecord r);
  int32_t InterferenceMoveTo(ShapeRecord r);
  int32_t InterferenceLine(ShapeRecord r);
  int32_t InterferenceLineTo(ShapeRecord r);
  int32_t InterferenceBox(ShapeRecord r);
  int32_t SegmentParts(ShapeRecord r);
  int32_t SegmentMove(ShapeRecord r);
  int32_t SegmentMoveTo(ShapeRecord r);
  int32_t SegmentLine(ShapeRecord r);
  int32_t SegmentLineTo(ShapeRecord r);
  int32_t SegmentBox(ShapeRecord r);
  int32_t MarkingParts(ShapeRecord r);
  int32_t MarkingTextV(ShapeRecord r);
  int32_t CutPointParts(ShapeRecord r);
  int32_t CutPointMove(ShapeRecord r);
  int32_t CutPointMoveTo(ShapeRecord r);
  int32_t CutPointLineTo(ShapeRecord r);
  int32_t CollectParts(ShapeRecord r);
  int32_t CollectMove(ShapeRecord r);
  int32_t CollectMoveTo(ShapeRecord r);
  int32_t CollectLine(ShapeRecord r);
  int32_t CollectLineTo(ShapeRecord r);
  int32_t PartFrameParts(ShapeRecord r);
  int32_t DumpRecord(ShapeRecord r);
  int32_t PickParts(ShapeRecord r);
  int32_t PickMove(ShapeRecord r);
  int32_t PickMoveTo(ShapeRecord r);
  int32_t PickLine(ShapeRecord r);
  int32_t PickLineTo(ShapeRecord r);
  int32_t SplitParts(ShapeRecord r);
  int32_t SplitControl(ShapeRecord r);
  int32_t SplitMove(ShapeRecord r);
  int32_t SplitLineTo(ShapeRecord r);
  int32_t PitchParts(ShapeRecord r);
  int32_t PitchMove(ShapeRecord r);
  int32_t PitchLineTo(ShapeRecord r);

 private:
  void FillHandlerTables();
  // The tables of the interference, cut-chain, dump and micro-joint walks.
  void FillInterferenceTables();
  void FillCutChainTables();
  void FillDumpTable();
  void FillJointTables();
  // One segment of the walked part (A) swept against the parts after it, or against the probe target.
  int32_t InterferenceSegment(const DPoint& step);
  int32_t SegmentTest(const DPoint& start, const DPoint& end, ShapeRecord r);
  bool AppendCutSegment(ShapeRecord r, const DPoint& start);
  void OppositeJoints();
  void OneStrokeEdgeJoints();
  void OpeningsRule(ShapeRecord r);
  void HalveForJoint(ShapeRecord r);
  ShapeRecord AddPrimitive(uint8_t kind, uint32_t joint);
  // Sets a new record's next link to the free position behind it.
  void LinkToFree(ShapeRecord r) const;
  void Extend(double x, double y);
  void MirrorSelectedParts(bool draw, bool on);
  void EmptySlotOf(ShapeRecord part);
  std::string FirstPlacedText(PartsHeaderText which);

  uint32_t handle_ = 0;
  T_MemoryBlockDataClass* free_block_ = nullptr;
  int32_t free_offset_ = 0;
};

template <typename F>
void T_ShapeDataClass::ForEachParts(F f) {
  int32_t remaining = PartsCount;
  for (int32_t slot = 1; slot <= kLastPartsSlot && remaining > 0; ++slot) {
    const ShapeRecord p = PartsTable[static_cast<std::size_t>(slot)];
    if (!p) continue;
    --remaining;
    CurrentParts = p;
    f(p);
  }
}

// The next record of the chain whose pen shares a bit with the mask (mask 0: simply the next); never past
// an End record.
ShapeRecord FindNextRecord(ShapeRecord record, int16_t mask);

void Reset_Shape_Data_State();

}  // namespace nest
