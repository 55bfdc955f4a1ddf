// An automatic nesting run: many passes over the copies in different orientations, part orders and free
// rectangle preferences. A pass that places every copy is scored by the total used length of its sheets
// (then by area); the best pass is handed to the sheet list. Nothing is random: the same parts and
// settings always give the same sheets.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>
#include <unordered_map>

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

// The cores the program may run on, which may be fewer than the machine has: passes run ahead on more
// threads than that only take turns on the same cores.
int32_t Usable_Cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

int32_t T_AutoNestingClass::Run() {
  NestingPause = false;
  NestingCancel = false;
  if (WorkSheet) WorkSheet->SetMachineSetting(MachineSetting);
  BestLength = INT32_MAX;
  BestArea = INT32_MAX;
  MinUnplaced = 9999;
  ResetSheets();
  // With no copy waiting (a group whose kinds all have quantity 0, a sheet with nothing on it) there is
  // nothing to place: the run makes no sheet and asks nothing. The passes take a list of at least one
  // copy.
  bool any_waiting = false;
  for (std::size_t i = 1; i < Copies.size() && !any_waiting; ++i) any_waiting = Copies[i]->IsWaiting();
  if (!any_waiting) {
    MinUnplaced = 0;
    return 0;
  }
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

// One pass of a method, in the order the method runs them. Outside the file's unnamed namespace: the
// engine's friend PassSpeculation holds a list of them.
struct Pass_Spec {
  int32_t a, d, e, f;
  bool rect_first;
};

namespace {

// The order of the passes of a method: for each orientation, part order, rectangle size mode and
// rectangle position mode, the part-first pass and then the rectangle-first one.
std::vector<Pass_Spec> Method_Passes(bool standard) {
  std::vector<Pass_Spec> passes;
  const int32_t orientations = standard ? 3 : 1;
  for (int32_t a = 0; a < orientations; ++a)
    for (int32_t d = 0; d <= 4; ++d)
      for (int32_t e = 0; e <= 4; ++e)
        for (int32_t f = 0; f <= 4; ++f) {
          passes.push_back({a, d, e, f, false});
          passes.push_back({a, d, e, f, true});
        }
  return passes;
}

// The slot of a copy among `slots`, 0 for none: the one its slot number names, as every copy made
// there keeps it, or else the one found by looking.
std::size_t Slot_Of(const AntCopySlots& slots, const T_AntPartsClass* p) {
  if (p == nullptr) return 0;
  if (p->Slot < slots.size() && slots[p->Slot].get() == p) return p->Slot;
  for (std::size_t i = 1; i < slots.size(); ++i)
    if (slots[i].get() == p) return i;
  return 0;
}

// Whether two engines' copies start the next pass alike: every field a pass reads before it writes it.
// Where a copy lies (X, Y, its sheet) is written when it is placed and read only after.
bool Same_Pass_Start(const AntCopySlots& x, const AntCopySlots& y) {
  if (x.size() != y.size()) return false;
  for (std::size_t i = 1; i < x.size(); ++i) {
    const T_AntPartsClass& p = *x[i];
    const T_AntPartsClass& q = *y[i];
    if (p.State != q.State || p.Slot != q.Slot || p.W != q.W || p.H != q.H || p.OrigW != q.OrigW ||
        p.OrigH != q.OrigH || p.AltW != q.AltW || p.AltH != q.AltH || p.CopyNumber != q.CopyNumber ||
        p.TieCode != q.TieCode || p.RelX != q.RelX || p.RelY != q.RelY || p.Angle != q.Angle ||
        p.OrigAngle != q.OrigAngle || p.AltAngle != q.AltAngle || p.RelAngle != q.RelAngle || p.Parts != q.Parts ||
        p.Mirrored != q.Mirrored || p.TieMirror != q.TieMirror || Slot_Of(x, p.Next) != Slot_Of(y, q.Next) ||
        Slot_Of(x, p.Prev) != Slot_Of(y, q.Prev))
      return false;
  }
  return true;
}

}  // namespace

// A pass as another engine left it, before its score was taken: its copies (links as slot numbers, a
// sheet as its place among the pass's sheets, 0 for none), its sheets in the order it opened them, the
// order list and its totals. The run takes it as the pass it would have run itself.
struct Pass_Result {
  struct Links {
    std::size_t next = 0, prev = 0, sheet = 0;
  };
  std::vector<T_AntPartsClass> copies;  // index 0 unused
  std::vector<Links> links;
  std::vector<std::unique_ptr<T_AntSheetClass>> sheets;
  std::size_t current = 0;  // the sheet the pass opened last, as a place in `sheets`
  std::vector<uint16_t> order;
  uint16_t order_count = 0;
  int32_t length = 0, area = 0, sheet_count = 0;
};

// What a pass run on a copy of the engine came to.
struct Pass_Outcome {
  int32_t unplaced = 0;
  int32_t length = 0, area = 0;
  int32_t sheets = 0;
  bool limit = false;          // it ran out of nesting sheets
  bool system_error = false;   // a table of the engine was full
  bool changes_state = false;  // it leaves the copies otherwise than the next pass would find them
  bool given_up = false;       // it stopped as it could no longer be kept
  std::size_t twin = SIZE_MAX; // the earlier pass whose outcome it takes, SIZE_MAX for none
  // The pass itself, kept when it might score better than the run's best: the run takes it as it
  // stands instead of running it again.
  std::unique_ptr<Pass_Result> result;
};

// The passes of a method from one of them on, run ahead on the other cores, each on its own copy of the
// engine as it stood before that pass. The run takes the outcomes in pass order; a pass that changes
// the copies for the passes after it (a group dissolved) or that ran out of sheets is run again on the
// engine itself, and one that scores better is taken over whole, its sheets in the slots the engine
// would have opened, so the engine ends exactly as a run of the passes one by one.
class PassSpeculation {
 public:
  PassSpeculation(const T_AutoNestingClass& engine, const std::vector<Pass_Spec>& passes, bool turn,
                  std::size_t first, int32_t threads)
      : passes_(passes), turn_(turn), next_(first), outcomes_(passes.size()), ready_(passes.size(), 0) {
    best_length_ = engine.BestLength;
    base_ = std::make_unique<T_AutoNestingClass>();
    base_->TakePassState(engine);
    for (int32_t a = 0; a < 3; ++a) {
      starts_[a] = std::make_unique<T_AutoNestingClass>();
      starts_[a]->TakePassState(*base_);
      starts_[a]->PassPrologue(a);
    }
    FindTwins(first);
    // Each thread's engine takes every pass from the same copies, so that a pass that begins as one
    // the thread ran before takes that one's outcome there too.
    for (int32_t t = 0; t < threads; ++t) engines_.push_back(std::make_unique<T_AutoNestingClass>());
    for (int32_t t = 0; t < threads; ++t) workers_.emplace_back([this, t] { Work(*engines_[t]); });
  }
  PassSpeculation(const PassSpeculation&) = delete;
  PassSpeculation& operator=(const PassSpeculation&) = delete;
  ~PassSpeculation() {
    stop_ = true;
    for (std::thread& w : workers_) w.join();
  }

  // The outcome of pass k once it is there; no worker touches it after.
  Pass_Outcome& Wait(std::size_t k) {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return ready_[k] != 0; });
    Pass_Outcome& o = outcomes_[k];
    if (o.twin != SIZE_MAX) {
      done_.wait(lock, [&] { return ready_[o.twin] != 0; });
      const Pass_Outcome& t = outcomes_[o.twin];
      o.unplaced = t.unplaced;
      o.length = t.length;
      o.area = t.area;
      o.sheets = t.sheets;
      o.limit = t.limit;
      o.system_error = t.system_error;
      o.changes_state = t.changes_state;
      o.given_up = t.given_up;
    }
    return o;
  }
  // The run's best length now: a pass longer than it can never score better later, the best only
  // shrinking, and is not kept whole.
  void Best(int32_t length) { best_length_ = length; }

 private:
  // A pass that begins as an earlier one of the method does comes out as that one did (see PassRounds):
  // the same orientation, rectangle modes and variant, and a part order that lists the copies alike,
  // without groups. Such a pass takes the earlier one's outcome instead of running.
  void FindTwins(std::size_t first) {
    twins_.assign(passes_.size(), SIZE_MAX);
    std::vector<std::vector<int16_t>> lists;
    int32_t list_of[3][5];
    for (int32_t a = 0; a < 3; ++a) {
      T_AutoNestingClass& start = *starts_[a];
      bool leaders = false;
      for (std::size_t i = 1; i < start.Copies.size() && !leaders; ++i) leaders = start.Copies[i]->IsLeader();
      for (int32_t d = 0; d < 5; ++d) {
        list_of[a][d] = -1;
        if (leaders) continue;
        start.CollectWaiting(d);
        std::vector<int16_t> list;
        for (int32_t k = 1; k <= start.OrderCount; ++k) {
          const T_AntPartsClass& c = *start.Copies[start.Order[k]];
          list.insert(list.end(), {static_cast<int16_t>(start.Order[k]), c.W, c.H});
        }
        const auto found = std::find(lists.begin(), lists.end(), list);
        list_of[a][d] = static_cast<int32_t>(found - lists.begin());
        if (found == lists.end()) lists.push_back(std::move(list));
      }
    }
    std::map<std::tuple<int32_t, int32_t, int32_t, int32_t, bool>, std::size_t> first_of;
    for (std::size_t k = first; k < passes_.size(); ++k) {
      const Pass_Spec& p = passes_[k];
      if (p.a < 0 || p.a > 2 || p.d < 0 || p.d > 4 || list_of[p.a][p.d] < 0) continue;
      const auto [at, fresh] = first_of.emplace(std::make_tuple(p.a, list_of[p.a][p.d], p.e, p.f, p.rect_first), k);
      if (!fresh) twins_[k] = at->second;
    }
  }

  void Work(T_AutoNestingClass& engine) {
    for (std::size_t k = next_++; k < passes_.size() && !stop_; k = next_++) {
      const Pass_Spec& p = passes_[k];
      if (twins_[k] != SIZE_MAX) {
        {
          std::lock_guard<std::mutex> lock(mutex_);
          outcomes_[k].twin = twins_[k];
          ready_[k] = 1;
        }
        done_.notify_all();
        continue;
      }
      engine.TakePassState(*base_);
      // No pass scores better than this, so that the copy keeps no best of its own.
      engine.BestLength = INT32_MIN;
      engine.BestArea = INT32_MIN;
      // The run's best may only have shrunk since: a pass given up against it is given up against the
      // best when the run takes it too.
      engine.PassBound = best_length_;
      Pass_Outcome o;
      Nesting_Run_Ahead(true);
      bool scored = false;
      o.unplaced = engine.PassRounds(p.a, turn_, p.d, p.e, p.f, p.rect_first, scored);
      o.system_error = Nesting_Ahead_Error();
      o.length = engine.PassLength;
      o.area = engine.PassArea;
      o.sheets = engine.PassSheets;
      o.limit = engine.SheetLimitHit != 0;
      o.given_up = engine.PassGivenUp;
      if (scored && o.unplaced == 0 && !o.limit && !o.system_error && o.length <= best_length_)
        o.result = engine.TakePassResult();
      if (scored) engine.Evaluate(o.unplaced);
      if (k + 1 < passes_.size()) {
        const int32_t a = passes_[k + 1].a;
        engine.PassPrologue(a);
        o.changes_state = !Same_Pass_Start(engine.Copies, starts_[a]->Copies);
      }
      {
        std::lock_guard<std::mutex> lock(mutex_);
        outcomes_[k] = std::move(o);
        ready_[k] = 1;
      }
      done_.notify_all();
    }
  }
  const std::vector<Pass_Spec>& passes_;
  const bool turn_;
  std::atomic<std::size_t> next_;
  std::atomic<bool> stop_{false};
  std::atomic<int32_t> best_length_{INT32_MAX};
  std::unique_ptr<T_AutoNestingClass> base_;
  std::unique_ptr<T_AutoNestingClass> starts_[3];
  std::vector<std::unique_ptr<T_AutoNestingClass>> engines_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable done_;
  std::vector<Pass_Outcome> outcomes_;
  std::vector<char> ready_;
  std::vector<std::size_t> twins_;  // the earlier pass each one begins as, SIZE_MAX for none
};

void T_AutoNestingClass::TakePassState(const T_AutoNestingClass& from) {
  MachineSetting = from.MachineSetting;
  DuctData = from.DuctData;
  UsableW = from.UsableW;
  UsableH = from.UsableH;
  Material = from.Material;
  Thickness = from.Thickness;
  SheetLimitHit = 0;
  if (Copies.size() > from.Copies.size()) Copies.resize(from.Copies.size());
  while (Copies.size() < from.Copies.size()) Copies.push_back(std::make_unique<T_AntPartsClass>());
  for (std::size_t i = 1; i < from.Copies.size(); ++i) *Copies[i] = *from.Copies[i];
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    T_AntPartsClass& c = *Copies[i];
    c.Next = c.Next != nullptr ? Copies[Slot_Of(from.Copies, c.Next)].get() : nullptr;
    c.Prev = c.Prev != nullptr ? Copies[Slot_Of(from.Copies, c.Prev)].get() : nullptr;
    c.Sheet = nullptr;
  }
  Order = from.Order;
  OrderCount = from.OrderCount;
  TieTable.Copies = &Copies;
  for (std::size_t i = 1; i < Sheets.size(); ++i)
    if (Sheets[i]->UseState != 0) Sheets[i]->Reset();
}

void T_AutoNestingClass::PassPrologue(int32_t a) {
  UnplaceAll();
  RegroupAll(true);
  SetOrientationAll(a);
}

int32_t T_AutoNestingClass::FreeSheetSlots() const {
  int32_t best = 0;
  for (std::size_t i = 1; i < Sheets.size(); ++i)
    if (Sheets[i]->UseState == 2) ++best;
  return kAntSheetSlots - best;
}

void T_AutoNestingClass::SkipPass(int32_t unplaced, int32_t sheets) {
  MinUnplaced = static_cast<uint16_t>(std::min<int32_t>(MinUnplaced, unplaced));
  // The sheets the pass would have opened here, as NewSheet opens them; they stand empty after it.
  int32_t taken = 0;
  for (int32_t i = 1; i <= kAntSheetSlots && taken < sheets; ++i) {
    if (i >= static_cast<int32_t>(Sheets.size())) {
      Sheets.push_back(std::make_unique<T_AntSheetClass>());
      Sheets.back()->Number = static_cast<uint16_t>(i);
      Sheets.back()->SetSize(UsableW, UsableH);
      Sheets.back()->Reset();
      ++SheetsMade;
      ++taken;
    } else if (Sheets[i]->UseState == 0) {
      ++taken;
    }
  }
}

// The passes of one method; nonzero when the run ended early (sheet limit or cancel).
int32_t T_AutoNestingClass::RunMethod(bool standard) {
  PassStarts.clear();
  PassMemos.clear();
  PassTraces.clear();
  TieAll(0);
  frmProgress->SetSubMax(kProgressPasses);
  int32_t position = 1;
  frmProgress->SetSubPosition(position);
  const std::vector<Pass_Spec> passes = Method_Passes(standard);
  const int32_t threads = PassThreads > 0 ? PassThreads : Usable_Cores();
  std::unique_ptr<PassSpeculation> ahead;
  for (std::size_t k = 0; k < passes.size(); ++k) {
    const Pass_Spec& p = passes[k];
    // The first pass ends the groups of part of an item, and the last one leaves the copies to the
    // standing pass: both run here.
    bool run_here = true;
    bool changes_state = false;
    if (threads > 1 && k > 0 && k + 1 < passes.size()) {
      if (!ahead) ahead = std::make_unique<PassSpeculation>(*this, passes, standard, k, threads);
      Pass_Outcome& o = ahead->Wait(k);
      changes_state = o.changes_state;
      const bool better = o.unplaced == 0 && (static_cast<int64_t>(o.length) + 5 < BestLength ||
                                              (o.length == BestLength && o.area < BestArea));
      // A pass given up ahead without a sheet sure to be left for each copy it had still to place
      // might have run out of sheets here.
      run_here = o.changes_state || o.limit || o.system_error || o.sheets > FreeSheetSlots() ||
                 (o.given_up && o.sheets + o.unplaced + 1 > FreeSheetSlots());
      if (!run_here && !better) SkipPass(o.unplaced, o.sheets);
      if (!run_here && better) run_here = !(o.result && AdoptPass(*o.result, o.unplaced));
      o.result.reset();
    }
    if (run_here) {
      if (p.rect_first) PassRectFirst(p.a, standard, p.d, p.e, p.f);
      else PassPartFirst(p.a, standard, p.d, p.e, p.f);
      if (SheetLimitHit != 0) return 1;
      if (changes_state) ahead.reset();  // the passes after it start from the copies as it leaves them
    }
    if (ahead) ahead->Best(BestLength);
    if (!p.rect_first) continue;
    vb::DoEvents();
    frmProgress->SetSubPosition(++position);
    // The pause flag is set only while the stop question is open inside the event processing
    // above; on one thread it has been answered by the time the run looks again.
    if (NestingCancel) {
      ahead.reset();
      UnplaceAll();
      DeleteLeaders();
      return 1;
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
  // A pass sorts the copies still waiting again and again as they are placed, mostly with the sizes they
  // had at the last sort. The keys are distinct (the slot is part of each, and no slot is 0), so when
  // every key stands in the last sort, that sort's keys taken in their order are this list sorted.
  if (LastSortMode == d) {
    if (SlotSortKey.size() < Copies.size()) SlotSortKey.resize(Copies.size(), 0);
    for (uint64_t key : SortKeys) SlotSortKey[key & 0xFFFF] = key;
    SortFound.clear();
    for (uint64_t key : LastSortKeys) {
      const std::size_t slot = key & 0xFFFF;
      if (slot < SlotSortKey.size() && SlotSortKey[slot] == key) SortFound.push_back(key);
    }
    for (uint64_t key : SortKeys) SlotSortKey[key & 0xFFFF] = 0;
    if (SortFound.size() == SortKeys.size()) {
      for (int32_t k = 1; k <= OrderCount; ++k) Order[k] = static_cast<uint16_t>(SortFound[k - 1] & 0xFFFF);
      // The keys found are this list sorted, as good a last sort as the whole one and no longer than
      // the list: the lists that follow, the copies still waiting, are looked up in it and not in every
      // key the pass began with.
      LastSortKeys.swap(SortFound);
      return;
    }
  }
  std::sort(SortKeys.begin(), SortKeys.end());
  LastSortKeys = SortKeys;
  LastSortMode = d;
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

void T_AutoNestingClass::ListOrderSizes(bool turn) {
  const std::size_t n = OrderCount;
  OrderW.resize(n + 1);
  OrderH.resize(n + 1);
  OrderRound.assign(n + 1, 0);
  for (std::size_t k = 1; k <= n; ++k) {
    const T_AntPartsClass& c = *Copies[Order[k]];
    OrderW[k] = c.W;
    OrderH[k] = c.H;
  }
  RoundTree.Build(OrderW, OrderH, OrderCount, turn);
  RoundCount.Build(OrderCount);
  RoundPlaced.clear();
}

int32_t T_AutoNestingClass::CollectWaitingStart(int32_t d, bool turn) {
  if (d < 0 || d > 4) {
    const int32_t n = CollectWaiting(d);
    ListOrderSizes(turn);
    return n;
  }
  // The list and its sizes follow from the copies waiting and their sizes alone: passes of many
  // rectangle modes begin alike, and the sort and the tree of the first serve the others.
  WaitingNow.resize(3 * Copies.size());
  std::size_t listed = 0;
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    const T_AntPartsClass& c = *Copies[i];
    if (!c.IsWaiting()) continue;
    WaitingNow[listed] = static_cast<int16_t>(i);
    WaitingNow[listed + 1] = c.W;
    WaitingNow[listed + 2] = c.H;
    listed += 3;
  }
  WaitingNow.resize(listed);
  Waiting_Start& s = WaitingStarts[d][turn ? 1 : 0];
  if (!s.Order.empty() && s.Waiting == WaitingNow) {
    const std::size_t n = s.Order.size() - 1;
    std::copy(s.Order.begin() + 1, s.Order.end(), Order.begin() + 1);
    OrderCount = static_cast<uint16_t>(n);
    OrderW = s.W;
    OrderH = s.H;
    OrderRound.assign(n + 1, 0);
    RoundTree.Leaves = s.Leaves;
    RoundTree.Nodes = s.Nodes;
    RoundCount.Build(OrderCount);
    RoundPlaced.clear();
    return OrderCount;
  }
  const int32_t n = CollectWaiting(d);
  ListOrderSizes(turn);
  s.Waiting = WaitingNow;
  s.Order.assign(Order.begin(), Order.begin() + 1 + n);
  s.W = OrderW;
  s.H = OrderH;
  s.Leaves = RoundTree.Leaves;
  s.Nodes = RoundTree.Nodes;
  return n;
}

std::size_t T_AutoNestingClass::PassStartOf() {
  const std::size_t n = OrderCount;
  for (std::size_t i = 0; i < PassStarts.size(); ++i) {
    const Pass_Start& p = PassStarts[i];
    if (p.Order.size() == n && std::equal(p.Order.begin(), p.Order.end(), Order.begin() + 1) &&
        std::equal(p.W.begin(), p.W.end(), OrderW.begin() + 1) &&
        std::equal(p.H.begin(), p.H.end(), OrderH.begin() + 1))
      return i;
  }
  PassStarts.push_back({std::vector<uint16_t>(Order.begin() + 1, Order.begin() + 1 + static_cast<std::ptrdiff_t>(n)),
                        std::vector<int16_t>(OrderW.begin() + 1, OrderW.begin() + 1 + static_cast<std::ptrdiff_t>(n)),
                        std::vector<int16_t>(OrderH.begin() + 1, OrderH.begin() + 1 + static_cast<std::ptrdiff_t>(n))});
  return PassStarts.size() - 1;
}

void T_AutoNestingClass::DropPlacedFromOrder() {
  // Every entry is written to the next free place, which moves on only past those kept: the copies
  // placed are mixed among the others without a pattern to guess. Once a pass, not once a sheet.
  std::size_t kept = 1;
  uint16_t* order = Order.data();
  int16_t* w = OrderW.data();
  int16_t* h = OrderH.data();
  const int32_t* round = OrderRound.data();
  const std::size_t count = OrderCount;
  for (std::size_t k = 1; k <= count; ++k) {
    order[kept] = order[k];
    w[kept] = w[k];
    h[kept] = h[k];
    kept += round[k] == 0 ? 1 : 0;
  }
  OrderCount = static_cast<uint16_t>(kept - 1);
  std::fill(OrderRound.begin(), OrderRound.begin() + static_cast<std::ptrdiff_t>(std::min(kept, OrderRound.size())), 0);
}

void T_AutoNestingClass::Fit_Tree::Build(const std::vector<int16_t>& w, const std::vector<int16_t>& h, int32_t count,
                                         bool turn) {
  Leaves = 1;
  while (Leaves < count + 1) Leaves *= 2;
  Nodes.assign(2 * static_cast<std::size_t>(Leaves), {INT16_MAX, INT16_MAX});
  for (int32_t k = 1; k <= count; ++k) {
    const int16_t a = w[static_cast<std::size_t>(k)], b = h[static_cast<std::size_t>(k)];
    Nodes[static_cast<std::size_t>(Leaves + k)] = {turn ? std::min(a, b) : a, turn ? std::max(a, b) : b};
  }
  for (std::size_t i = static_cast<std::size_t>(Leaves) - 1; i >= 1; --i)
    Nodes[i] = {std::min(Nodes[2 * i].X, Nodes[2 * i + 1].X), std::min(Nodes[2 * i].Y, Nodes[2 * i + 1].Y)};
}

void T_AutoNestingClass::Fit_Tree::Remove(int32_t place) {
  std::size_t i = static_cast<std::size_t>(Leaves + place);
  Nodes[i] = {INT16_MAX, INT16_MAX};
  // Up to the first range whose least sizes stay as they were: those above it stay too.
  for (i /= 2; i >= 1; i /= 2) {
    const Node n = {std::min(Nodes[2 * i].X, Nodes[2 * i + 1].X), std::min(Nodes[2 * i].Y, Nodes[2 * i + 1].Y)};
    if (n.X == Nodes[i].X && n.Y == Nodes[i].Y) break;
    Nodes[i] = n;
  }
}

int32_t T_AutoNestingClass::Fit_Tree::First(int16_t x, int16_t y, int32_t last) const {
  // Down the tree, the lower places first, into every range that may hold a copy that fits; a range
  // whose least width and least height belong to different copies may hold none.
  struct Range {
    int32_t node, first, span;
  };
  // A range is looked into only when it may hold one: its children are tested before they are kept,
  // the lower one gone into at once and the upper one kept for when the lower holds none.
  auto may = [&](int32_t node) {
    const Node& n = Nodes[static_cast<std::size_t>(node)];
    return n.X <= x && n.Y <= y;
  };
  if (last < 0 || !may(1)) return 0;
  Range stack[64];
  int32_t depth = 0;
  Range r{1, 0, Leaves};
  for (;;) {
    if (r.span == 1) return r.first;
    const int32_t half = r.span / 2;
    const int32_t low = 2 * r.node, high = low + 1, upper = r.first + half;
    const bool high_may = upper <= last && may(high);
    if (may(low)) {
      if (high_may) stack[depth++] = {high, upper, half};
      r = {low, r.first, half};
    } else if (high_may) {
      r = {high, upper, half};
    } else {
      if (depth == 0) return 0;
      r = stack[--depth];
    }
  }
}

int32_t T_AutoNestingClass::Fit_Tree::FirstHeld(const T_AntSheetClass& sheet, bool turn, int32_t from,
                                                 int32_t last) const {
  // As First, a range passed over when no listed rectangle holds its least width and height at once:
  // a copy of the range that one holds is at least that wide and high. A single place is held exactly
  // when its copy is. The search starts at the place `from` and climbs, looking into the ranges right
  // of it nearest first: a round asks again from just past the copy it placed, and the ranges above
  // that place, whose least sizes are held all the more often, are not looked at each time.
  if (from < 1) from = 1;
  if (from > last) return 0;
  auto held = [&](std::size_t node) {
    const Node& n = Nodes[node];
    return n.X != INT16_MAX && sheet.ListHolds(n.X, n.Y, turn);
  };
  // The first place held within the range of `node`, whose first place is `first`, up to `last`.
  auto within = [&](std::size_t node, int32_t first, int32_t span) {
    struct Range {
      std::size_t node;
      int32_t first, span;
    };
    // As in First, the children tested before they are kept.
    if (first > last || !held(node)) return 0;
    Range stack[64];
    int32_t depth = 0;
    Range r{node, first, span};
    for (;;) {
      if (r.span == 1) return r.first;
      const int32_t half = r.span / 2;
      const std::size_t low = 2 * r.node, high = low + 1;
      const int32_t upper = r.first + half;
      const bool high_held = upper <= last && held(high);
      if (held(low)) {
        if (high_held) stack[depth++] = {high, upper, half};
        r = {low, r.first, half};
      } else if (high_held) {
        r = {high, upper, half};
      } else {
        if (depth == 0) return 0;
        r = stack[--depth];
      }
    }
  };
  std::size_t node = static_cast<std::size_t>(Leaves + from);
  if (held(node)) return from;
  int32_t first = from, span = 1;
  while (node > 1) {
    if (node % 2 == 0) {
      // The range right of this one, of the same span.
      const int32_t right = first + span;
      if (right > last) return 0;
      if (const int32_t found = within(node + 1, right, span); found != 0) return found;
    } else {
      first -= span;
    }
    node /= 2;
    span *= 2;
  }
  return 0;
}

void T_AutoNestingClass::Place_Count::Build(int32_t count) {
  Total = count;
  const std::size_t ends = static_cast<std::size_t>(count) + 2;
  Prev.resize(ends);
  Next.resize(ends);
  for (std::size_t i = 0; i < ends; ++i) {
    Prev[i] = static_cast<int32_t>(i) - 1;
    Next[i] = static_cast<int32_t>(i) + 1;
  }
  Prev[0] = 0;
}

void T_AutoNestingClass::Place_Count::Remove(int32_t place) {
  --Total;
  const auto at = static_cast<std::size_t>(place);
  Next[static_cast<std::size_t>(Prev[at])] = Next[at];
  Prev[static_cast<std::size_t>(Next[at])] = Prev[at];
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
  int32_t i = std::max(1, NewSheetFrom);
  for (; i <= kAntSheetSlots; ++i) {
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
  if (NewSheetFrom > 0) NewSheetFrom = i;
  SheetLimitHit = 0;
  found->SetSize(UsableW, UsableH);
  found->Copies = &Copies;
  found->Order = &Order;
  found->UseState = 1;
  CurrentSheet = found;
  ++PassSheets;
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
  bool scored = false;
  PassBound = BestLength;
  const int32_t n = PassRounds(a, turn, d, e, f, rect_first, scored);
  if (scored) Evaluate(n);
  return n;
}

int32_t T_AutoNestingClass::PassRounds(int32_t a, bool turn, int32_t d, int32_t e, int32_t f, bool rect_first,
                                       bool& scored) {
  scored = false;
  NewSheetFrom = 1;
  struct Pass_End {
    int32_t& from;
    ~Pass_End() { from = 0; }
  } pass_end{NewSheetFrom};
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
  // No group is made during a pass: without a leader as it starts there is none to re-form, place,
  // release or dissolve. The copies waiting are then always those of the order list, in their sizes
  // as listed, for a copy is turned only as it is placed: the list stays sorted as it loses the copies
  // placed, and a new sheet or a round without placement takes it as it stands.
  bool leaders = false;
  for (std::size_t i = 1; i < Copies.size() && !leaders; ++i) leaders = Copies[i]->IsLeader();
  // The copies still waiting need at least their area over the sheet height of used length: they lie
  // apart from each other within the used length and the height of their sheets.
  PassGivenUp = false;
  int64_t waiting_area = 0;
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    const T_AntPartsClass& c = *Copies[i];
    if (c.IsWaiting()) waiting_area += static_cast<int64_t>(c.W) * c.H;
  }
  PassLength = PassArea = 0;
  PassSheets = 0;
  // No sheet holding the best result is freed while a pass runs.
  const int32_t free_sheet_slots = FreeSheetSlots();
  bool first_sheet = true;
  std::size_t memo_start = SIZE_MAX;
  // A pass without groups is traced (see PassTraces): the sheets it takes from an earlier pass and those
  // it fills itself, on which the passes of other rectangle modes still to run are followed until the
  // first copy for which they would choose another rectangle. It keeps the passes of the same start
  // that have left the same copies waiting as it has so far.
  const int32_t modes = e * 5 + f;
  bool traced = false;
  Pass_Trace trace{};
  std::vector<const Pass_Trace*> in_step;
  std::vector<int32_t> to_run, following;
  std::shared_ptr<Traced_Sheet> filling;
  // Listed rectangles with their sort keys in each size mode and each position mode: in a part-first
  // round the holders of a copy, the rectangle chosen and those after it that hold it too; in a
  // rectangle-first round the whole list.
  struct Holder {
    uint16_t Slot;
    uint64_t Size[5], Position[5];
  };
  std::vector<Holder> holders;
  auto Holder_Of = [](const T_AntSheetClass& sheet, int32_t i) {
    const T_AntWorkClass& r = *sheet.Rects[sheet.List[i]];
    Holder hd{sheet.List[i], {}, {}};
    for (int32_t mode = 0; mode < 5; ++mode) {
      hd.Size[mode] = T_AntSheetClass::ListKey(mode, 0, r);
      hd.Position[mode] = T_AntSheetClass::ListKey(0, mode, r);
    }
    return hd;
  };
  // In a rectangle-first round, each pass followed runs through the rectangles in its own order: those
  // slots, and how far it has come.
  std::vector<std::vector<T_AntSheetClass::List_Key>> own_lists;
  std::vector<int32_t> own_at;
  // Rounds are counted over the pass, so that a copy placed on an earlier sheet never counts as one of
  // the round's own.
  int32_t round = 0;
  while (n > 0) {
    if (first_sheet || leaders) {
      // A new sheet: turns made on the sheet before are undone.
      if (!first_sheet && !standing) {
        RegroupAll(false);
        SetOrientationAll(a);
      }
      if (first_sheet && !leaders) {
        n = CollectWaitingStart(d, turn);
      } else {
        n = CollectWaiting(d);
        ListOrderSizes(turn);
      }
    }
    if (first_sheet && !leaders && !standing) {
      // A pass that begins as one before it did comes out as that one did: it was not kept then and is
      // not now, the best only getting better. Unless it might run out of sheets here, which would end
      // the run, it is not run again.
      memo_start = PassStartOf();
      for (const Pass_Memo& m : PassMemos) {
        if (m.Start != memo_start || m.A != a || m.E != e || m.F != f || m.RectFirst != rect_first || m.Turn != turn)
          continue;
        const int32_t sheets = m.GivenUp ? m.Sheets + m.Unplaced + 1 : m.Sheets;
        if (sheets > free_sheet_slots) break;
        PassLength = m.Length;
        PassArea = m.Area;
        PassSheets = m.Sheets;
        PassGivenUp = m.GivenUp;
        scored = true;
        return m.Unplaced;
      }
      traced = e >= 0 && e <= 4 && f >= 0 && f <= 4;
      if (traced) {
        trace.Start = memo_start;
        trace.A = a;
        trace.RectFirst = rect_first;
        trace.Turn = turn;
        trace.Modes = modes;
        // Those of another orientation serve no pass of this one, and a method runs the passes of each
        // orientation together.
        PassTraces.erase(std::remove_if(PassTraces.begin(), PassTraces.end(), [&](const Pass_Trace& t) { return t.A != a; }),
                         PassTraces.end());
        std::array<bool, kListModes> ran{};
        for (const Pass_Trace& t : PassTraces) {
          if (t.Start != memo_start || t.A != a || t.RectFirst != rect_first || t.Turn != turn) continue;
          ran[static_cast<std::size_t>(t.Modes)] = true;
          in_step.push_back(&t);
        }
        for (int32_t m = 0; m < kListModes; ++m)
          if (m != modes && !ran[static_cast<std::size_t>(m)]) to_run.push_back(m);
      }
    }
    first_sheet = false;
    if (NewSheet()) {
      DropPlacedFromOrder();
      return n;  // every nesting sheet is in use: no score for this pass
    }
    T_AntSheetClass& sheet = *CurrentSheet;
    // A round runs through the list as it stood when the round began, without the copies placed in
    // the rounds before: up to its n-th copy, n dropping by one with every copy placed. Free rectangles
    // only ever shrink or split while a sheet fills, so a copy that no listed rectangle holds is held
    // by none later on that sheet: the rounds of a part-first pass look only at those held, found in
    // order through the tree.
    int32_t last = 0;
    auto round_start = [&] {
      ++round;
      for (const int32_t k : RoundPlaced) RoundCount.Remove(k);
      RoundPlaced.clear();
      last = RoundCount.Last();
    };
    auto mark_placed = [&](int32_t k) {
      OrderRound[static_cast<std::size_t>(k)] = round;
      waiting_area -= static_cast<int64_t>(OrderW[static_cast<std::size_t>(k)]) * OrderH[static_cast<std::size_t>(k)];
      --n;
      RoundTree.Remove(k);
      RoundPlaced.push_back(k);
    };
    auto next_fit_time = [&] {
      if (++FitTime != 0) return;
      std::fill(FitSeen.begin(), FitSeen.end(), 0);
      FitTime = 1;
    };
    // The round's last place moves to the counted place before it with every copy the round places.
    auto take = [&](int32_t k) {
      mark_placed(k);
      last = RoundCount.Before(last);
    };
    // The next sheet of a pass in step that this one fills alike.
    std::shared_ptr<const Traced_Sheet> taken;
    const std::size_t at_sheet = trace.Sheets.size();
    for (const Pass_Trace* t : in_step) {
      if (t->Sheets.size() > at_sheet && (t->Sheets[at_sheet]->Alike >> modes & 1) != 0) {
        taken = t->Sheets[at_sheet];
        break;
      }
    }
    if (taken) {
      round_start();
      for (const Traced_Place& p : taken->Places) {
        T_AntPartsClass& c = *Copies[Order[static_cast<std::size_t>(p.Place)]];
        if (p.Turned) c.Rotate();
        sheet.PlaceAlike(c, p.X, p.Y);
        mark_placed(p.Place);
      }
    } else {
      if (traced) {
        filling = std::make_shared<Traced_Sheet>();
        // Followed are the passes to run that fill one of the last two sheets alike: one that fills
        // neither is unlikely to have left the same copies waiting.
        uint32_t recent = ~0u;
        if (at_sheet >= 2) recent = trace.Sheets[at_sheet - 1]->Alike | trace.Sheets[at_sheet - 2]->Alike;
        following.clear();
        for (const int32_t m : to_run)
          if ((recent >> m & 1) != 0) following.push_back(m);
      }
      for (;;) {
        round_start();
        int32_t placed = 0;
        if (!rect_first) {
          // Listed anew after each copy placed.
          int32_t count = sheet.CollectFreeRects(e, f);
          sheet.KeepFrontier();
          for (int32_t from = 1; from <= last;) {
            const int32_t k = RoundTree.FirstHeld(sheet, turn, from, last);
            if (k == 0) break;
            from = k + 1;
            const int16_t w = OrderW[static_cast<std::size_t>(k)], h = OrderH[static_cast<std::size_t>(k)];
            auto holds = [&](int32_t i) {
              const T_AntSheetClass::Listed_Rect& r = sheet.ListRects[static_cast<std::size_t>(i)];
              return r.Open && ((r.W >= w && r.H >= h) || (turn && r.W >= h && r.H >= w));
            };
            // The list stands as collected until a copy is placed: the first rectangle the copy fits, as
            // it lies or turned, is the one PlaceWithTurn places it in.
            int32_t chosen = 0;
            for (int32_t i = 1; i <= count && chosen == 0; ++i)
              if (holds(i)) chosen = i;
            if (chosen == 0) continue;
            if (!following.empty()) {
              // A pass of other modes lists the holders in another order and chooses the first of them
              // in its own.
              holders.clear();
              for (int32_t i = chosen; i <= count; ++i) {
                if (holds(i)) holders.push_back(Holder_Of(sheet, i));
              }
              if (holders.size() > 1) {
                std::size_t kept = 0;
                for (const int32_t m : following) {
                  const Holder* first = &holders[0];
                  uint64_t least = first->Position[m % 5] | first->Size[m / 5];
                  for (const Holder& hd : holders) {
                    const uint64_t key = hd.Position[m % 5] | hd.Size[m / 5];
                    if (key < least || (key == least && hd.Slot < first->Slot)) {
                      least = key;
                      first = &hd;
                    }
                  }
                  if (first == &holders[0]) following[kept++] = m;
                }
                following.resize(kept);
              }
            }
            T_AntPartsClass& c = *Copies[Order[static_cast<std::size_t>(k)]];
            const double angle = c.Angle;
            if (!PlaceWithTurn(chosen, k, turn)) continue;
            if (filling) filling->Places.push_back({static_cast<uint16_t>(k), c.X, c.Y, c.Angle != angle});
            take(k);
            ++placed;
            count = sheet.CollectFreeRects(e, f);
            sheet.KeepFrontier();
          }
        } else {
          const int32_t count = sheet.CollectFreeRects(e, f);
          next_fit_time();
          // The copy that goes into the rectangle of a slot as it stands, 0 for none.
          auto fit = [&](uint16_t slot) {
            if (FitSeen.size() <= slot) {
              FitSeen.resize(static_cast<std::size_t>(slot) + 1, 0);
              FitFound.resize(static_cast<std::size_t>(slot) + 1, 0);
            }
            if (FitSeen[slot] != FitTime) {
              FitSeen[slot] = FitTime;
              const T_AntWorkClass& r = *sheet.Rects[slot];
              const int16_t x = turn ? std::min(r.W, r.H) : r.W, y = turn ? std::max(r.W, r.H) : r.H;
              // A rectangle marked as no copy's goes without one.
              FitFound[slot] = (r.State & 1) == 0 ? 0 : RoundTree.First(x, y, last);
            }
            return FitFound[slot];
          };
          // A pass followed keeps following through the round while the first rectangle in its order
          // that takes a copy is, each time, the one this pass puts its next copy into.
          own_lists.resize(following.size());
          own_at.assign(following.size(), 0);
          if (!following.empty()) {
            holders.clear();
            for (int32_t i = 1; i <= count; ++i) holders.push_back(Holder_Of(sheet, i));
          }
          for (std::size_t j = 0; j < following.size(); ++j) {
            const int32_t m = following[j];
            std::vector<T_AntSheetClass::List_Key>& own = own_lists[j];
            own.clear();
            for (const Holder& hd : holders) own.push_back({hd.Position[m % 5] | hd.Size[m / 5], hd.Slot});
            std::sort(own.begin(), own.end(), [](const T_AntSheetClass::List_Key& x, const T_AntSheetClass::List_Key& y) {
              return x.Key != y.Key ? x.Key < y.Key : x.Slot < y.Slot;
            });
          }
          // Those whose own order comes to a rectangle taking a copy before `slot` (0: before the end)
          // stop following.
          auto follow_to = [&](uint16_t slot) {
            std::size_t kept = 0;
            for (std::size_t j = 0; j < following.size(); ++j) {
              const std::vector<T_AntSheetClass::List_Key>& own = own_lists[j];
              int32_t& at = own_at[j];
              bool alike = slot == 0;
              for (; at < static_cast<int32_t>(own.size()); ++at) {
                const uint16_t s = own[static_cast<std::size_t>(at)].Slot;
                if (s == slot) {
                  alike = true;
                  ++at;
                  break;
                }
                if (last > 0 && fit(s) != 0) {
                  alike = false;
                  break;
                }
              }
              if (!alike) continue;
              following[kept] = following[j];
              own_lists[kept].swap(own_lists[j]);
              own_at[kept] = at;
              ++kept;
            }
            following.resize(kept);
          };
          for (int32_t i = 1; i <= count && last > 0; ++i) {
            // A rectangle changes only when a copy is placed, and the search for it ends there.
            const uint16_t slot = sheet.List[i];
            const int32_t k = fit(slot);
            if (k == 0) continue;
            if (!following.empty()) follow_to(slot);
            T_AntPartsClass& c = *Copies[Order[static_cast<std::size_t>(k)]];
            const double angle = c.Angle;
            if (!PlaceWithTurn(i, k, turn)) {
              // Never so, as the copy found fits; those followed would not have come past it.
              following.clear();
              continue;
            }
            if (filling) filling->Places.push_back({static_cast<uint16_t>(k), c.X, c.Y, c.Angle != angle});
            take(k);
            next_fit_time();
            ++placed;
          }
          if (!following.empty()) follow_to(0);
        }
        bool dissolved = false;
        if (placed == 0 && !standing && leaders) {
          const int32_t listed = CollectLeaders(d);
          if (listed == 0) {
            n = CollectWaiting(d);
            ListOrderSizes(turn);
            break;
          }
          for (int32_t k = 1; k <= listed && !dissolved; ++k) dissolved = Untie(k) == 2;
          n = CollectWaiting(d);
          ListOrderSizes(turn);
        }
        if (placed == 0 && !dissolved) break;
        if (n == 0) break;
      }
    }
    // Closing the sheet; on a sheet still empty nothing more can be placed and the pass ends.
    if (sheet.PlacedCount == 0) break;
    if (filling) {
      // What it leaves for the sheets after it, and who fills it alike.
      for (const Traced_Place& p : filling->Places)
        filling->Taken.push_back(static_cast<uint16_t>(p.Place * 2 + (p.Turned ? 1 : 0)));
      std::sort(filling->Taken.begin(), filling->Taken.end());
      filling->Alike = 1u << modes;
      for (const int32_t m : following) filling->Alike |= 1u << m;
      taken = std::move(filling);
    }
    if (traced) {
      // In step still: those whose sheet here left the same copies waiting.
      std::size_t kept = 0;
      for (const Pass_Trace* t : in_step) {
        if (t->Sheets.size() > at_sheet && (t->Sheets[at_sheet] == taken || t->Sheets[at_sheet]->Taken == taken->Taken))
          in_step[kept++] = t;
      }
      in_step.resize(kept);
      trace.Sheets.push_back(std::move(taken));
    }
    AddSheetTotals();
    if (!standing && leaders) PlaceGroups();
    // Given up when it can no longer be kept. Without groups it changes nothing for the passes after
    // it by stopping here, and with a sheet left for every copy still waiting and one more, it cannot
    // run out of sheets either, which would have ended the run.
    if (n > 0 && !leaders && PassBound != INT32_MAX && UsableH > 0 &&
        PassSheets + n + 1 <= free_sheet_slots &&
        PassLength + (waiting_area + UsableH - 1) / UsableH > PassBound) {
      PassGivenUp = true;
      break;
    }
  }
  // The list without the copies placed, in its order.
  DropPlacedFromOrder();
  if (!standing && leaders) ReleaseLeaders();
  if (memo_start != SIZE_MAX)
    PassMemos.push_back({memo_start, a, e, f, rect_first, turn, n, PassLength, PassArea, PassSheets, PassGivenUp});
  if (traced) PassTraces.push_back(std::move(trace));
  scored = true;
  return n;
}

std::unique_ptr<Pass_Result> T_AutoNestingClass::TakePassResult() {
  // Every copy on a sheet lies on one the pass opened (the sheets in use by it, in slot order, which
  // is the order it opened them in, all the others standing empty before it); anything else is left
  // for the run to do again.
  std::unordered_map<const T_AntSheetClass*, std::size_t> sheet_place;
  for (std::size_t i = 1; i < Sheets.size(); ++i)
    if (Sheets[i]->UseState == 1) sheet_place.emplace(Sheets[i].get(), sheet_place.size() + 1);
  if (static_cast<int32_t>(sheet_place.size()) != PassSheets) return nullptr;
  if (PassSheets > 0 && sheet_place.count(CurrentSheet) == 0) return nullptr;
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    const T_AntSheetClass* on = Copies[i]->Sheet;
    if (on != nullptr && sheet_place.count(on) == 0) return nullptr;
  }
  auto r = std::make_unique<Pass_Result>();
  r->copies.resize(Copies.size());
  r->links.resize(Copies.size());
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    const T_AntPartsClass& c = *Copies[i];
    r->copies[i] = c;
    r->links[i] = {Slot_Of(Copies, c.Next), Slot_Of(Copies, c.Prev),
                   c.Sheet != nullptr ? sheet_place.at(c.Sheet) : 0};
  }
  if (PassSheets > 0) r->current = sheet_place.at(CurrentSheet);
  for (std::size_t i = 1; i < Sheets.size(); ++i) {
    if (Sheets[i]->UseState != 1) continue;
    r->sheets.push_back(std::move(Sheets[i]));
    Sheets[i] = std::make_unique<T_AntSheetClass>();
    Sheets[i]->Number = static_cast<uint16_t>(i);
    Sheets[i]->SetSize(UsableW, UsableH);
  }
  r->order = Order;
  r->order_count = OrderCount;
  r->length = PassLength;
  r->area = PassArea;
  r->sheet_count = PassSheets;
  return r;
}

bool T_AutoNestingClass::AdoptPass(Pass_Result& r, int32_t unplaced) {
  if (r.copies.size() != Copies.size()) return false;
  // The slots the pass would have opened here, as NewSheet opens them: the free ones from the first on,
  // new ones past the end.
  std::vector<std::size_t> slots;
  for (std::size_t i = 1; i <= static_cast<std::size_t>(kAntSheetSlots) && slots.size() < r.sheets.size(); ++i)
    if (i >= Sheets.size() || Sheets[i]->UseState == 0) slots.push_back(i);
  if (slots.size() < r.sheets.size()) return false;
  std::vector<T_AntSheetClass*> mine;
  for (std::size_t j = 0; j < slots.size(); ++j) {
    const std::size_t i = slots[j];
    if (i >= Sheets.size()) {
      Sheets.push_back(std::make_unique<T_AntSheetClass>());
      ++SheetsMade;
    }
    // The engine's own sheet takes the pass's: the copies and the best result know a sheet by its
    // object, so that stays the one a run on this engine would have used.
    T_AntSheetClass& s = *Sheets[i];
    s = std::move(*r.sheets[j]);
    s.Number = static_cast<uint16_t>(i);
    s.Copies = &Copies;
    s.Order = &Order;
    for (std::unique_ptr<T_AntWorkClass>& rect : s.Rects)
      if (rect) rect->Sheet = &s;
    mine.push_back(&s);
  }
  for (std::size_t i = 1; i < Copies.size(); ++i) {
    T_AntPartsClass& c = *Copies[i];
    const Pass_Result::Links& l = r.links[i];
    c = r.copies[i];
    c.Next = l.next != 0 ? Copies[l.next].get() : nullptr;
    c.Prev = l.prev != 0 ? Copies[l.prev].get() : nullptr;
    c.Sheet = l.sheet != 0 ? mine[l.sheet - 1] : nullptr;
  }
  if (r.current != 0) CurrentSheet = mine[r.current - 1];
  Order = r.order;
  OrderCount = r.order_count;
  PassLength = r.length;
  PassArea = r.area;
  PassSheets = r.sheet_count;
  SheetLimitHit = 0;
  Evaluate(unplaced);
  return true;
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
  // The copies hold whole millimetres from the sheet's origin corner, and a part whose box starts at a
  // fraction (a round piece), or a sheet whose origin is another corner, would come back away from where it
  // stood, its marking with it; each part record made again takes its own former position, so that
  // releasing a sheet's NC data moves nothing and the programs made again are those made before.
  std::vector<DPoint> positions;
  store.ForEachParts([&](ShapeRecord p) {
    if (PartsDataOfHandle(p.U32(kPartData)) != nullptr) positions.push_back({p.Double(kPartX), p.Double(kPartY)});
  });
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
    const ShapeRecord p = store.PlaceSavedParts(entry);
    if (!p || i > positions.size()) continue;
    const DPoint& at = positions[i - 1];
    p.SetDouble(kPartX, at.x);
    p.SetDouble(kPartY, at.y);
    p.SetDouble(kPartSavedX, at.x);
    p.SetDouble(kPartSavedY, at.y);
  }
  return 0;
}

}  // namespace nest
