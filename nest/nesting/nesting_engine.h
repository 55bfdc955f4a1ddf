// The automatic nesting engine. Every piece to nest is stood for by the rectangle that encloses it plus
// the spacing margin (a nesting copy); the engine never looks inside that rectangle. A nesting sheet
// keeps the list of maximal free rectangles left on it; a copy goes to the lower left corner of the first
// listed rectangle that holds it, and the free rectangles are split around it and pruned afterwards.
// The pieces of one duct item that fit into each other are tied into groups first (piece_pairing.cpp);
// many passes in different orders, turns and rectangle preferences look for the sheets of least used
// length (nesting_passes.cpp), and the best is handed to the sheet list.
//
// Every length is a whole millimetre in a 16-bit integer, taken from doubles by truncation toward zero.
// Tables are 1-based slots searched in slot order; a full table is a numbered system error.
#pragma once
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "nest/shape/geometry.h"
#include "nest/shape/shape_record.h"

namespace nest {

// Lengths are whole millimetres in 16 bits; the fraction is cut off, never rounded.
inline int16_t Trunc16(double v) { return static_cast<int16_t>(static_cast<int32_t>(std::trunc(v))); }

class T_DuctDataClass;
class T_DuctPartsDataClass;
struct Pass_Result;
class T_MachineSettingClass;
class T_ShapeDataClass;
class T_AntSheetClass;

// The margin of the sheet-table entry of the group being nested: the spacing between parts and the
// sheet's edge allowance at once.
extern double NestingMargin;

constexpr int32_t kAntCopySlots = 3000;
constexpr int32_t kAntRectSlots = 3000;
constexpr int32_t kAntSheetSlots = 999;
constexpr int32_t kTieEntries = 10;

// The placing state of a copy (low three bits of its state word) and the group flags above it.
constexpr uint16_t kAntWaiting = 0x1;
constexpr uint16_t kAntPlaced = 0x2;
constexpr uint16_t kAntGrouped = 0x4;
constexpr uint16_t kAntPlaceMask = 0x7;
constexpr uint16_t kAntWholeLeader = 0x100;  // leader of a group holding every piece of its item
constexpr uint16_t kAntPartLeader = 0x200;   // leader of a group holding some of its item's pieces
constexpr uint16_t kAntChainGoesOn = 0x400;  // another member follows this one in its group
constexpr uint16_t kAntLeader = kAntWholeLeader | kAntPartLeader;

// Group codes.
constexpr int16_t kTiePair = 43;
constexpr int16_t kTieVariableElbow = 7;
constexpr int16_t kTieRound = 105;

// One nesting copy: a piece of a part, or the leader of a group of pieces.
class T_AntPartsClass {
 public:
  uint16_t State = 0;
  uint16_t Slot = 0;
  int16_t W = 0, H = 0;
  int16_t OrigW = 0, OrigH = 0;
  int16_t X = 0, Y = 0;
  int16_t AltW = 0, AltH = 0;
  int16_t CopyNumber = 0;
  int16_t TieCode = 0;
  int16_t RelX = 0, RelY = 0;
  double Angle = 0, OrigAngle = 0, AltAngle = 0, RelAngle = 0;
  T_DuctPartsDataClass* Parts = nullptr;
  T_AntSheetClass* Sheet = nullptr;
  T_AntPartsClass* Next = nullptr;
  T_AntPartsClass* Prev = nullptr;
  uint8_t Mirrored = 0;
  uint8_t TieMirror = 0;

  uint16_t PlaceState() const { return State & kAntPlaceMask; }
  void SetPlaceState(uint16_t s) { State = static_cast<uint16_t>((State & ~kAntPlaceMask) | s); }
  bool IsWaiting() const { return (State & kAntWaiting) != 0; }
  bool IsPlaced() const { return (State & kAntPlaced) != 0; }
  bool IsGrouped() const { return (State & kAntGrouped) != 0; }
  bool IsLeader() const { return (State & kAntLeader) != 0; }
  bool IsFree() const { return State == 0; }

  void Clear();
  void LoadParts(T_DuctPartsDataClass* part);
  // A part already placed on a sheet: its Parts record in the sheet's store.
  void LoadPlaced(ShapeRecord record);
  void SetOrientation(int32_t mode);
  void Rotate();
  void Restore();

  // The member's offset within its group, kept in its part's display-order entry.
  void LoadTieOffset();
  void SaveTieOffset();
  void SetGroupSize(int32_t w, int32_t h, double angle);
  void Regroup(bool reload);
  void PlaceGroup(const T_MachineSettingClass* machine);
  void PlaceMember(T_AntPartsClass* member, const T_MachineSettingClass* machine);
};

// One free rectangle of a nesting sheet.
class T_AntWorkClass {
 public:
  int16_t State = 0;  // 0 unused slot, 1 live, 2 live and new since the last placement
  int16_t Slot = 0;
  int16_t W = 0, H = 0, X = 0, Y = 0;
  int16_t Left = 0, Bottom = 0, Right = 0, Top = 0;
  T_AntSheetClass* Sheet = nullptr;

  bool IsLive() const { return State == 1 || State == 2; }
};

using AntCopySlots = std::vector<std::unique_ptr<T_AntPartsClass>>;  // index 0 unused

// One nesting sheet: the free rectangles left on it and the copies placed on it.
class T_AntSheetClass {
 public:
  uint16_t WalkCursor = 0, WalkRemaining = 0;
  uint16_t UseState = 0;  // 0 unused, 1 used by the pass now running, 2 holds the best result so far
  uint16_t Number = 0;
  uint16_t ListCount = 0;
  std::vector<uint16_t> List = std::vector<uint16_t>(kAntRectSlots + 1, 0);
  uint16_t PlacedCount = 0;
  uint16_t UsableW = 0, UsableH = 0;
  int16_t UsedX = 0, UsedY = 0;
  uint16_t Material = 0, Thickness = 0;
  uint16_t Margin = 0;
  // Rects[i] is slot i; a slot past the end of the vector is empty (index 0 unused).
  std::vector<std::unique_ptr<T_AntWorkClass>> Rects;
  AntCopySlots* Copies = nullptr;
  const std::vector<uint16_t>* Order = nullptr;
  // The list stands as collected while no free rectangle changed and the sort modes are the same.
  bool RectsChanged = true;
  int32_t ListSizeMode = -1, ListPositionMode = -1;
  // Beside each listed rectangle (same index as List), its size and whether a copy may go into it as
  // the list was collected: what a pass asks of every rectangle for every copy, kept side by side.
  struct Listed_Rect {
    int16_t W = 0, H = 0;
    bool Open = false;
  };
  std::vector<Listed_Rect> ListRects;
  // The listed rectangles no other listed one is wider and higher than at once, widest first (and so
  // lowest first): a copy fits some listed rectangle exactly when it fits one of these.
  struct Frontier_Point {
    int16_t W = 0, H = 0;
  };
  std::vector<Frontier_Point> Frontier;
  // Made only for those who ask whether the list holds a copy, once after each collection.
  bool FrontierStale = true;
  void KeepFrontier() {
    if (FrontierStale) CollectFrontier();
  }
  // Whether a copy of w x h fits some listed rectangle, as it lies or, with `turn`, turned.
  bool ListHolds(int16_t w, int16_t h, bool turn) const { return FrontierHolds(w, h) || (turn && FrontierHolds(h, w)); }
  bool FrontierHolds(int16_t w, int16_t h) const {
    // The widest point comes first and the highest last; the points at least w wide come first, and
    // one of them is high enough when the last of them is.
    // The frontier is short: a walk from the widest point is quicker than a search.
    for (const Frontier_Point& p : Frontier) {
      if (p.W < w) return false;
      if (p.H >= h) return true;
    }
    return false;
  }

  T_AntSheetClass();

  void SetSize(int32_t w, int32_t h);
  void Reset();
  T_AntPartsClass* FirstParts();
  T_AntPartsClass* NextParts();

  bool AddFreeRect(int32_t w, int32_t h, int16_t state, int32_t x, int32_t y);
  void SplitFreeRect(T_AntWorkClass& r, int32_t left, int32_t bottom, int32_t right, int32_t top);
  void PruneNew();
  void Place(T_AntPartsClass& copy, T_AntWorkClass& rect);
  int32_t CollectFreeRects(int32_t size_mode, int32_t position_mode);
  // What a rectangle is listed by in those modes, the least first; of equal keys the lower slot first.
  struct List_Key {
    uint64_t Key;
    uint16_t Slot;
  };
  static uint64_t ListKey(int32_t size_mode, int32_t position_mode, const T_AntWorkClass& r);
  bool TryPlace(int32_t list_index, int32_t order_index);
  // The copy put with its lower left corner at x, y as an earlier filling of a sheet alike put it: the
  // sheet counts it and grows its used size as Place does, its free rectangles left as they stand, for
  // the sheet is closed once it is filled so.
  void PlaceAlike(T_AntPartsClass& copy, int16_t x, int16_t y);

  int32_t RectSlotCount() const { return static_cast<int32_t>(Rects.size()) - 1; }

 private:
  // The edges of every slot as pruning looks at them, side by side, and whether it is live; in whole
  // vectors of kPruneLanes places.
  static constexpr std::size_t kPruneLanes = 16;
  struct Pruning {
    std::vector<int16_t> Left, Bottom, Right, Top, Live;
  };
  Pruning PruneBoxes;
  // The slots of the live rectangles in slot order, kept as rectangles come and go; and those a
  // placement splits.
  std::vector<uint16_t> LiveSlots, PlaceSplits;
  void SetRectState(T_AntWorkClass& r, int16_t state);
  void KeepEdges(const T_AntWorkClass& r);
  std::vector<uint16_t> PruneNewAt;  // the new ones among them; after pruning, the slots of those kept
  std::vector<List_Key> ListKeys;
  void CollectFrontier();
};

// The pieces of one item by piece number while a round tie is being formed.
class T_TiePairDataClass {
 public:
  T_AntPartsClass* Entries[kTieEntries] = {};
  int16_t Count = 0;
  AntCopySlots* Copies = nullptr;

  void Clear();
  // Enters `copy` and every other waiting piece of its header whose piece number is still free.
  void Build(T_AntPartsClass* copy);
};

// One row of the job database as the hand-over reader gives it, fields by position from 0.
using DuctFieldRow = std::vector<double>;

// The piece pairing's work sheet: the shapes of a pair are laid out on it and the second one slid against
// the first. The engine's own is a sheet of the sheet model; a test may stand in a plain one.
class T_NestingWorkSheet {
 public:
  virtual ~T_NestingWorkSheet() = default;
  virtual void SetMachineSetting(T_MachineSettingClass* machine) = 0;
  virtual void Clear() = 0;
  // The copy's part shape turned to its RelAngle, mirrored when its TieMirror is set, its box's lower
  // left corner at `corner`; gives back its index on the sheet (0 when it could not be added).
  virtual int32_t AddShape(const T_AntPartsClass& copy, DPoint corner, bool selected) = 0;
  // Slides the selected shapes towards the origin corner until one more step would come closer to the
  // other shapes than the margin; gives back the displacement.
  virtual DPoint MeasureFreeShift(bool left_first) = 0;
  virtual void SelectShape(int32_t index) = 0;
  virtual void GetSelectedBounds(DRect& box) = 0;
};

// What the engine asks of the libraries above it: the hand-over reader's job-database rows, the sheet
// list window's free sheet slots and its taking of a nesting sheet, and the work sheet of the pairing.
struct Nesting_Seams {
  std::function<std::optional<DuctFieldRow>(T_DuctDataClass* reader, int32_t input_id)> GetKakuSizeFields;
  std::function<std::optional<DuctFieldRow>(T_DuctDataClass* reader, int32_t input_id)> GetKakuTenchiFields;
  std::function<std::optional<DuctFieldRow>(T_DuctDataClass* reader, int32_t input_id)> GetKakuTantaiFields;
  std::function<int32_t()> FreeSheetCount;
  // True when no sheet could be made.
  std::function<bool(T_AntSheetClass* sheet)> AddNestedSheet;
  // Ruza's is MakeSheetModelWorkSheet; left empty, the engine makes that one too.
  std::function<std::unique_ptr<T_NestingWorkSheet>()> MakeWorkSheet;
};
extern Nesting_Seams NestingSeams;

// The work sheet of the sheet model: a sheet without machine setting, large enough for any pair.
std::unique_ptr<T_NestingWorkSheet> MakeSheetModelWorkSheet();

class T_AutoNestingClass {
 public:
  int32_t BestLength = 2147483647;
  int32_t PassLength = 0;
  int32_t BestArea = 2147483647;
  int32_t PassArea = 0;
  uint16_t MinUnplaced = 9999;
  T_TiePairDataClass TieTable;
  std::unique_ptr<T_NestingWorkSheet> WorkSheet;
  AntCopySlots Copies;  // index 0 unused; a slot past the end is empty
  uint16_t UsableW = 0, UsableH = 0;
  uint16_t Material = 0, Thickness = 0;
  uint16_t SheetsMade = 0;
  uint16_t OrderCount = 0;
  std::vector<uint16_t> Order = std::vector<uint16_t>(kAntCopySlots + 1, 0);
  AntCopySlots Best;  // by the slot numbers of Copies; holes are null
  std::vector<std::unique_ptr<T_AntSheetClass>> Sheets;  // index 0 unused
  T_AntSheetClass* CurrentSheet = nullptr;
  T_MachineSettingClass* MachineSetting = nullptr;
  std::optional<DuctFieldRow> SizeRow, TenchiRow, TantaiRow;
  T_DuctDataClass* DuctData = nullptr;
  uint8_t SheetLimitHit = 0;
  // Threads the passes of a run share: 0 for every core the program may run on, 1 to run them one
  // after the other. The sheets are the same whatever the number.
  int32_t PassThreads = 0;
  // Sheets the pass now running has opened.
  int32_t PassSheets = 0;
  // The used length the pass now running has to come within to be kept (the best so far). A pass
  // sure to come out longer is given up as soon as that is known; it scores as a pass that left
  // copies unplaced, which is what it is given up with.
  int32_t PassBound = INT32_MAX;
  bool PassGivenUp = false;

  T_AutoNestingClass();
  ~T_AutoNestingClass();
  T_AutoNestingClass(const T_AutoNestingClass&) = delete;
  T_AutoNestingClass& operator=(const T_AutoNestingClass&) = delete;

  // Records and placement.
  void ResetParts();
  void ResetSheets();
  void ResetAll();
  void SetSheetSize(int32_t material, int32_t thickness);
  bool FitsSheet(const T_DuctPartsDataClass& part) const;
  bool AddParts(T_DuctPartsDataClass* part);
  T_AntPartsClass* AllocParts();
  bool AddSheetParts(T_ShapeDataClass& store);
  T_AntPartsClass* CopyAt(int32_t slot) const;
  int32_t CopySlotCount() const { return static_cast<int32_t>(Copies.size()) - 1; }

  // Pairing.
  void TieAll(int32_t mode);
  int32_t Untie(int32_t k);
  void RegroupAll(bool reload);
  void PlaceGroups();
  void ReleaseLeaders();
  void DeleteLeaders();
  void DissolveGroups();
  T_AntPartsClass* FindPartner(const T_AntPartsClass& a, int32_t piece_number) const;
  void TieElbow(T_AntPartsClass& a);
  void TieVariableElbow(T_AntPartsClass& a);
  void TieVariableElbowPair(T_AntPartsClass& a, bool f);
  void TieSPipeR(T_AntPartsClass& a);
  void TieHopper(T_AntPartsClass& a);
  void TieRound(T_AntPartsClass& a, int32_t mode);
  bool FindTieRun(int32_t start, int32_t& first, int32_t& last) const;
  void UntiePair(T_AntPartsClass& leader);
  void UntieRound(T_AntPartsClass& leader);
  bool IsTooLarge(int32_t u, int32_t v) const;

  // Passes and result.
  int32_t Run();
  void RunStandard();
  void RunSameDirection();
  void RunStanding();
  int32_t PassPartFirst(int32_t a, bool turn, int32_t d, int32_t e, int32_t f);
  int32_t PassRectFirst(int32_t a, bool turn, int32_t d, int32_t e, int32_t f);
  int32_t CollectWaiting(int32_t d);
  int32_t CollectLeaders(int32_t d);
  void UnplaceAll();
  void SetOrientationAll(int32_t a);
  void StandAll();
  bool AnyTooTall() const;
  bool NewSheet();
  void AddSheetTotals();
  bool Evaluate(int32_t n);
  void SaveBest();
  void GiveBackAll();
  void GiveBackWaiting();
  void GiveBackWaitingOrPlaced();
  void DeliverSheets();
  int32_t RebuildSheet(T_ShapeDataClass& store);
  void LoadSheetPlacement(T_ShapeDataClass& store);

 private:
  friend class PassSpeculation;
  // The copies, their groups and the sheet size of `from`, the sheets left empty: a pass on this engine
  // runs as it would on `from`.
  void TakePassState(const T_AutoNestingClass& from);
  // What the pass that follows does first to the copies (orientation `a`).
  void PassPrologue(int32_t a);
  // A pass that ran elsewhere and is not taken: the score it had and the sheets it opened.
  void SkipPass(int32_t unplaced, int32_t sheets);
  int32_t FreeSheetSlots() const;
  // While a pass runs, the sheet slot it opened last (1 before the first), from which NewSheet looks:
  // every slot before it is in use, a pass freeing none. 0 outside a pass: NewSheet looks from slot 1.
  int32_t NewSheetFrom = 0;
  // The part-first and rectangle-first passes differ only in their rounds.
  int32_t Pass(int32_t a, bool turn, int32_t d, int32_t e, int32_t f, bool rect_first);
  // A pass without its score: `scored` false when it ran out of sheets, and Evaluate is not to follow.
  int32_t PassRounds(int32_t a, bool turn, int32_t d, int32_t e, int32_t f, bool rect_first, bool& scored);
  // The pass just run, before Evaluate, taken out of this engine (its sheets replaced by empty ones);
  // nullptr when a copy lies on a sheet the pass did not open.
  std::unique_ptr<Pass_Result> TakePassResult();
  // Makes this engine stand as if it had run the pass of `r` itself, its score taken; false, with
  // nothing changed, when the pass does not fit this engine.
  bool AdoptPass(Pass_Result& r, int32_t unplaced);
  bool PlaceWithTurn(int32_t i, int32_t k, bool turn);
  bool PairAllowed(const T_AntPartsClass& a) const;
  bool ReadItemRows(const T_AntPartsClass& a, bool size, bool tenchi, bool tantai);
  void BuildPair(T_AntPartsClass& a, T_AntPartsClass& b, int16_t code, double a_angle, double b_angle, DPoint a_rel,
                 DPoint b_start, bool keep_lift);
  bool MachineFlag(std::size_t offset) const;
  int32_t RunMethod(bool standard);
  void SortOrder(int32_t d);
  std::vector<uint64_t> SortKeys;
  // The keys of the last sort (of mode LastSortMode, -1 before any) in their sorted order, or of the
  // last list found in it, and each slot's key of the sort under way: a list whose keys all stand in
  // the last sort is in that order.
  std::vector<uint64_t> LastSortKeys;
  int32_t LastSortMode = -1;
  std::vector<uint64_t> SlotSortKey;
  std::vector<uint64_t> SortFound;
  // Beside the order list (same index) while a pass runs: each copy's size, and the round of the pass
  // that placed it (0 while it waits; rounds are counted over the whole pass). Only a copy placed
  // changes within a round, so the rounds read these rather than each copy again for every rectangle.
  // Without groups the list stays as it is from sheet to sheet, the copies placed keeping their places,
  // and loses them only when the pass ends: what a sheet looks at is found through the trees below,
  // never by going through the whole list.
  std::vector<int16_t> OrderW, OrderH;
  std::vector<int32_t> OrderRound;
  // The copies of the order list by place: for each range of places the least width and height of the
  // copies still waiting (turned upright when they may turn), so that the first copy that a rectangle
  // holds, or that some listed rectangle holds, is found without looking at every copy before it.
  struct Fit_Tree {
    int32_t Leaves = 0;
    struct Node {
      int16_t X, Y;
    };
    std::vector<Node> Nodes;  // the root at 1, the children of i at 2i and 2i + 1
    void Build(const std::vector<int16_t>& w, const std::vector<int16_t>& h, int32_t count, bool turn);
    void Remove(int32_t place);
    // The first place up to `last` whose copy fits a rectangle of x by y (turned upright when the
    // copies may turn), 0 for none.
    int32_t First(int16_t x, int16_t y, int32_t last) const;
    // The first place from `from` up to `last` whose copy some rectangle listed on `sheet` holds, as
    // it lies or, with `turn`, turned; 0 for none.
    int32_t FirstHeld(const T_AntSheetClass& sheet, bool turn, int32_t from, int32_t last) const;
  };
  Fit_Tree RoundTree;
  // The places of the order list counted by a round as it began (the copies then waiting), so that the
  // round's last place, the n-th of them, n dropping by one with every copy the round places, is the
  // one before it: the places are linked in order, each to the counted place before and after it.
  struct Place_Count {
    int32_t Total = 0;
    std::vector<int32_t> Prev, Next;  // 0 before the first place and count + 1 after the last
    void Build(int32_t count);
    void Remove(int32_t place);
    // The last counted place, 0 for none.
    int32_t Last() const { return Prev.back(); }
    // The counted place before `place` (itself counted), 0 for none.
    int32_t Before(int32_t place) const { return Prev[static_cast<std::size_t>(place)]; }
  };
  Place_Count RoundCount;
  std::vector<int32_t> RoundPlaced;  // the places the round under way has placed
  // The passes of the method run so far without groups, each by the order list it began with: a pass
  // that begins with the same list, in the same orientation, rectangle modes and variant, places every
  // copy as that one did. Its outcome: the copies it left unplaced, its used length and area, the
  // sheets it opened, and whether it was given up.
  struct Pass_Start {
    std::vector<uint16_t> Order;
    std::vector<int16_t> W, H;
  };
  struct Pass_Memo {
    std::size_t Start;
    int32_t A, E, F;
    bool RectFirst, Turn;
    int32_t Unplaced, Length, Area, Sheets;
    bool GivenUp;
  };
  std::vector<Pass_Start> PassStarts;
  std::vector<Pass_Memo> PassMemos;
  // The passes of the method run so far without groups, each by its start (as a Pass_Memo), with every
  // sheet it closed: the copies in the order placed (their places in the order list, corner and whether
  // turned), what it leaves for the sheets after it (the copies it took and whether turned, in place
  // order), and the pairs of rectangle modes (bit size mode * 5 + position mode) that fill it alike from
  // the same copies waiting: such a pass puts every copy there into the same rectangle. A sheet starts
  // empty, so a pass of the same start that has so far left the same copies waiting as one of these
  // takes its next sheet from it when its modes fill that sheet alike, instead of looking for a place
  // for each copy again.
  static constexpr int32_t kListModes = 25;
  struct Traced_Place {
    uint16_t Place;
    int16_t X, Y;
    bool Turned;
  };
  struct Traced_Sheet {
    std::vector<Traced_Place> Places;
    std::vector<uint16_t> Taken;  // place * 2 + turned, ascending
    uint32_t Alike = 0;
  };
  struct Pass_Trace {
    std::size_t Start;
    int32_t A;
    bool RectFirst, Turn;
    int32_t Modes;
    std::vector<std::shared_ptr<const Traced_Sheet>> Sheets;
  };
  std::vector<Pass_Trace> PassTraces;
  // In a rectangle-first round: the copy (its place in the order list, 0 for none) that goes into the
  // rectangle of each slot as found while FitSeen[slot] was FitTime, which moves on with every copy
  // placed and every round begun, so that a rectangle is looked at once whichever list comes to it.
  std::vector<uint32_t> FitSeen;
  std::vector<int32_t> FitFound;
  uint32_t FitTime = 0;
  // The place of the order list as it stands among PassStarts, added when new.
  std::size_t PassStartOf();
  // The sizes of the copies of the order list taken anew, every one of them waiting, and the trees
  // over them.
  void ListOrderSizes(bool turn);
  // CollectWaiting and ListOrderSizes at the start of a pass without groups, taken from the last start
  // of the same part order and turning that found the same copies waiting in the same sizes.
  int32_t CollectWaitingStart(int32_t d, bool turn);
  struct Waiting_Start {
    std::vector<int16_t> Waiting;  // slot, width and height of each copy waiting, in slot order
    std::vector<uint16_t> Order;
    std::vector<int16_t> W, H;
    int32_t Leaves = 0;
    std::vector<Fit_Tree::Node> Nodes;
  };
  Waiting_Start WaitingStarts[5][2];
  std::vector<int16_t> WaitingNow;
  // The copies placed left out of the order list.
  void DropPlacedFromOrder();
};

// On a thread that runs passes ahead of the run: a system error of the engine is noted for the thread
// (Nesting_Ahead_Error) instead of logged. Each call clears the note.
void Nesting_Run_Ahead(bool ahead);
bool Nesting_Ahead_Error();

void Reset_Nesting_Engine_State();

}  // namespace nest
