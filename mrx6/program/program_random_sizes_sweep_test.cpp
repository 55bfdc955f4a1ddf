// Sizes a shop may type, drawn at random inside what each check accepts: on a new installation with the
// shop's first specification and job made in the editors, every shape the entry form offers and the
// development knows is entered again and again, each time with its proposed sizes first and then a size
// drawn at random typed into each box, after a click into it or where the Enter chain brings the user.
// A size the check refuses is drawn again inside the bounds its refusal states ("S1 入力エラー！ ～ 221",
// "200 ～", "30以上を入力して下さい！"), as a user who reads the message does. Each item the check lets
// through is registered (its plates are developed for its plasma area) and at the end of the shape the
// job is handed over. A check either refuses with its message and leaves no refused size in its box, or
// leaves sizes that develop: no item is registered without its plasma area (a plate whose contour does not
// come back to its start is such an item: its development refuses it), none is refused at 登録 for sizes
// the check let through, and none is left out of the hand-over.
// A refused size left in its box is a fault too (HELMCAM_SWEEP_REFUSALS=0 sets it aside, to see first
// whether the other draws of a seed develop): a box whose own value, which it
// showed and the check had accepted or proposed, is refused when typed back with the focus kept there
// (named with the boxes changed since it took that value, whose checks let them through); two refusals
// of one box, the other boxes standing, whose bounds hold no size (the least above the most); and a
// refused size kept in its box by Enter that the item is then registered with (a correction the refusal
// writes into the box is the check's own proposal: the next Enter takes it, unless it is refused in turn).
// The draws are fixed by a seed per shape and way of typing, so a fault found is found again. Other draws
// are made by setting HELMCAM_SWEEP_SEED=<n> (a whole number, mixed into each shape's seed) when the test
// is run; without it the committed draws are made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/program/item_outputs_fixture.h"
#include "mrx6/program/sweeps/fresh_installs_fixture.h"
#include "platform/db/recordset.h"
#include "platform/files/text_file.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace random_sizes_sweep_test {
namespace {

namespace fs = std::filesystem;

// Draws of one shape for each way of typing: 60 a shape in all.
constexpr int kDraws = 30;

struct Sweep_Case {
  std::string family;
  std::string shape;
  bool click = false;  // typed after a click into each box; else along the Enter chain
  // A branch whose elbow the entry lets turn up or down: the elbow's direction and the item's side
  // chosen before the sizes (empty: as the shape's button leaves them, lying).
  std::string direction, side;
};

// Whether a development row of the catalogue names the shape.
bool Developed(const std::string& shape) {
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Tenkai_Row& row : family.tenkai)
      for (const char* name : row.names)
        if (name != nullptr && shape == name) return true;
  return false;
}

// The shapes the entry form offers (those with an input check) that the development knows, in the
// catalogue's order, each typed both ways; then each branch that offers its elbow turned up or down,
// turned each way on each side (after the rest, so that the cases before keep their names).
std::vector<Sweep_Case> Developed_Entry_Shapes() {
  std::vector<Sweep_Case> out;
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Family_Shape& shape : family.shapes)
      if (shape.check != nullptr && Developed(shape.name))
        for (const bool click : {true, false}) out.push_back({family.stem, shape.name, click});
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Family_Shape& shape : family.shapes)
      if (shape.check != nullptr && Developed(shape.name) && shape.branch_setup.show_turn)
        for (const char* direction : {"立上げ", "立下げ"})
          for (const char* side : {"左", "右"})
            for (const bool click : {true, false}) out.push_back({family.stem, shape.name, click, direction, side});
  return out;
}

// The bound a refusal states: the number before 以上 (the least) or 以下 (the most), else a range's first
// or second number ("20 ～ 360"), or the one number of a range open at its foot ("～ 221", a most) or at
// its top ("200 ～", a least).
std::optional<double> Stated_Bound(const std::string& message, bool least) {
  static const std::regex one("(-?[0-9]+(?:\\.[0-9]+)?)(?:\\s|　|°)*(以上|以下)");
  static const std::regex range("(-?[0-9]+(?:\\.[0-9]+)?)?(?:\\s|　|°)*(?:～|~)(?:\\s|　)*(-?[0-9]+(?:\\.[0-9]+)?)?");
  for (std::sregex_iterator it(message.begin(), message.end(), one), end; it != end; ++it)
    if (((*it)[2] == "以上") == least) return vb::Val((*it)[1].str());
  for (std::sregex_iterator it(message.begin(), message.end(), range), end; it != end; ++it) {
    const std::smatch& m = *it;
    if (!m[1].matched && !m[2].matched) continue;
    if (least && m[1].matched) return vb::Val(m[1].str());
    if (!least && m[2].matched) return vb::Val(m[2].str());
    return std::nullopt;
  }
  return std::nullopt;
}

// Every message answered as a shop answers it: a refusal (OK alone) read and taken, a question (the seam
// questions, 登録's) answered OK or Yes. What the messages said is kept, the refusals apart.
class Shop_Answers : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    said.push_back(title + ": " + prompt);
    if ((buttons & 7) == vb::vbOKOnly) refusals.push_back(prompt);
    if (title == "展開エラー") undeveloped.push_back(prompt);
    switch (buttons & 7) {
      case vb::vbYesNo:
      case vb::vbYesNoCancel: return vb::vbYes;
      case vb::vbRetryCancel: return vb::vbCancel;
      default: return vb::vbOK;
    }
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  void Clear() {
    said.clear();
    refusals.clear();
    undeveloped.clear();
  }
  std::vector<std::string> said, refusals, undeveloped;
};

// The hopper's divided shapes are the plain hopper with its split options pressed.
struct Split_Path {
  const char* shape;
  bool top_bottom, ends;
};
constexpr Split_Path Hopper_Splits[] = {
    {"ﾎｯﾊﾟｰ天地分割", true, false}, {"ﾎｯﾊﾟｰﾂﾏ分割", false, true}, {"ﾎｯﾊﾟｰ縦分割", true, true}};

// A seed of its own for each shape and way of typing (FNV-1a of the name; a turned branch's of its name,
// direction and side), with HELMCAM_SWEEP_SEED mixed in when it is set.
uint32_t Seed_Of(const std::string& shape, bool click) {
  uint32_t h = 2166136261u;
  for (const unsigned char c : shape) h = (h ^ c) * 16777619u;
  if (const char* extra = std::getenv("HELMCAM_SWEEP_SEED"); extra != nullptr && *extra != '\0') {
    const uint32_t n = static_cast<uint32_t>(std::strtoul(extra, nullptr, 10));
    for (int k = 0; k < 4; ++k) h = (h ^ ((n >> (8 * k)) & 0xffu)) * 16777619u;
  }
  return click ? h : h ^ 0x5bd1e995u;
}

class RandomSizesSweepTest : public fresh_installs::Fresh_Installs, public ::testing::WithParamInterface<Sweep_Case> {
 protected:
  void SetUp() override {
    Fresh_Installs::SetUp();
    First_Specification();
    First_Job();
    // Ruza's stand-in on PATH: the hand-over starts it when its files are written.
    Ruza_Stand_In();
  }

  // The entry form on the shape, as the buttons that choose it leave it, its elbow turned and its side
  // chosen as the case asks.
  static void Chosen(const std::string& shape, const Sweep_Case& c) {
    Chosen(shape);
    if (c.direction.empty() || Shape_Name != shape) return;
    Input_F_E->CBox_R_Muki.UserSelect(c.direction);
    Input_F_E->OB_Muki[c.side == "右" ? 0 : 1].UserClick();
  }
  static void Chosen(const std::string& shape) {
    const Split_Path* split = nullptr;
    for (const Split_Path& p : Hopper_Splits)
      if (shape == p.shape) split = &p;
    Shape_Name = split != nullptr ? "ﾎｯﾊﾟｰ" : shape;
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    if (split == nullptr) return;
    if (split->top_bottom) Input_F_E->CB_Tenbun[1].UserClick();
    if (split->ends) Input_F_E->CB_TumaBun[1].UserClick();
  }

  // A whole size drawn from `lo` to `hi`.
  double Draw(double lo, double hi) {
    if (hi < lo) std::swap(lo, hi);
    const double u = static_cast<double>(rng() % 1000000u) / 1000000.0;
    return std::round(lo + (hi - lo) * u);
  }
  // A size drawn about the one the box holds: from a fifth of it to three times it (an empty or zero box
  // from 0 to 300; an angle from 1 to 180).
  double Draw_About(const std::string& symbol, double now) {
    if (symbol.rfind("θ", 0) == 0) return Draw(1, 180);
    if (now <= 0) return Draw(0, 300);
    return Draw(now / 5, now * 3);
  }

  static std::string Text_Of(double v) { return vb::CStr(v); }

  // A size typed into box `i`: after a click into it, or, by Enter, where the chain stands.
  static void Typed_Into(int16_t i, const std::string& text, bool click) {
    vb::TextBox& box = Input_F_E->Size[i];
    if (click || Size_Index != i) box.UserClick();
    box.Type(text + "\r");
  }

  // The texts of the boxes on show, by box (a hidden box as empty).
  static std::vector<std::string> Texts_Shown() {
    std::vector<std::string> out(26);
    for (int16_t i = 0; i <= 25; ++i)
      if (Input_F_E->Size[i].Visible) out[static_cast<std::size_t>(i)] = Input_F_E->Size[i].Text.get();
    return out;
  }
  // The boxes other than `i` whose texts differ from `then`, as "W2 290 → 310".
  static std::string Changed_Since(const std::vector<std::string>& then, int16_t i) {
    const std::vector<std::string> now = Texts_Shown();
    std::string out;
    for (int16_t k = 0; k <= 25; ++k) {
      const auto ku = static_cast<std::size_t>(k);
      if (k != i && now[ku] != then[ku])
        out += (out.empty() ? "" : ", ") + Input_F_E->LabelN[k].Caption.get() + " " + then[ku] + " → " + now[ku];
    }
    return out;
  }

  // A box the user cannot leave: its own value, which it showed and the check had accepted or proposed,
  // refused when typed back with the focus kept there. Where other boxes changed since it was last
  // accepted, the value is theirs to have refused or adjusted, and the fault is named so.
  void Not_Left(int16_t i, const std::string& value, const std::string& said) {
    const std::string symbol = Input_F_E->LabelN[i].Caption.get();
    const std::string changed = Changed_Since(accepted[static_cast<std::size_t>(i)], i);
    Refusal_Fault(symbol + " " + value + ", its own value, refused when typed back and kept in its box" +
                  (changed.empty() ? "" : " after " + changed + " (their check let that through)") + ": " +
                  Sizes_Shown() + said);
  }

  // One box given a drawn size; a refusal that keeps the focus in the box draws again inside the bounds
  // it states, twice, then the size the box had is typed back. A refused size left in its box is a fault:
  // the size the box had refused when typed back, two refusals of the box, the other boxes standing as
  // they were, whose bounds hold no size (the least above the most), or a refused size the user leaves
  // in its box and registers (see One_Draw).
  void Drawn_Into(int16_t i, bool click) {
    Input_F_Entry& f = *Input_F_E;
    const std::string symbol = f.LabelN[i].Caption.get();
    const std::string before = f.Size[i].Text.get();
    const double now = vb::Val(before);
    double lo = now / 5, hi = now > 0 ? now * 3 : 300;
    std::optional<double> said_least, said_most;
    std::vector<std::string> others = Texts_Shown();
    std::string typed = Text_Of(Draw_About(symbol, now));
    for (int attempt = 0; attempt < 3; ++attempt) {
      // A box the check hid meanwhile (another size changed the shape's variant) is no longer the user's.
      if (!f.Size[i].Visible) return;
      host.refusals.clear();
      Typed_Into(i, typed, click);
      if (host.refusals.empty()) {
        Accepted(i);
        return;
      }
      const std::string said = host.refusals.back();
      if (Size_Index != i) return;  // another box's refusal: the user goes on there
      if (attempt == 2) {
        Not_Left(i, typed, said);
        return;
      }
      if (!Changed_Since(others, i).empty()) said_least.reset(), said_most.reset();
      others = Texts_Shown();
      // A range of one message may be written either way round ("245～100間"): only the least of one
      // message and the most of another are held against each other.
      const auto least = Stated_Bound(said, true), most = Stated_Bound(said, false);
      if (least && most) {
        said_least.reset(), said_most.reset();
      } else if (least || most) {
        (least ? said_least : said_most) = least ? least : most;
        if (said_least && said_most && *said_least > *said_most)
          Refusal_Fault(symbol + " refused at least " + Text_Of(*said_least) + " and at most " +
                        Text_Of(*said_most) + ", no size between: " + Sizes_Shown() + said);
      }
      if (least) lo = *least, hi = std::max(hi, lo);
      if (most) hi = *most, lo = std::min(lo, hi);
      typed = attempt == 1 ? before : Text_Of(Draw(lo, hi));
      if (typed.empty()) return;
    }
  }

  // The box's value taken: what the others showed then, and no refusal left standing in it.
  void Accepted(int16_t i) {
    accepted[static_cast<std::size_t>(i)] = Texts_Shown();
    left_refused.erase(i);
  }
  // A refusal that kept the focus in box `k`: its text, refused, stands until the box takes a value.
  void Left_Refused(int16_t k, const std::string& said) {
    if (k >= 0 && k <= 25) left_refused[k] = {Input_F_E->Size[k].Text.get(), said};
  }

  // The sizes of the item as the form shows them, by symbol.
  static std::string Sizes_Shown() {
    Input_F_Entry& f = *Input_F_E;
    std::ostringstream out;
    for (int16_t i = 0; i <= 25; ++i)
      if (f.Size[i].Visible) out << f.LabelN[i].Caption.get() << ' ' << f.Size[i].Text.get() << ", ";
    return out.str();
  }

  // A refused size left in its box: a fault unless the switch sets it aside.
  void Refusal_Fault(const std::string& what) {
    static const bool held = [] {
      const char* off = std::getenv("HELMCAM_SWEEP_REFUSALS");
      return off == nullptr || std::string_view(off) != "0";
    }();
    if (held) Fault(what);
  }
  void Fault(const std::string& what) { faults.push_back("draw " + std::to_string(draw) + ": " + what); }

  // One draw of the shape: the item registered, or the check's refusal taken. The id of the item stored.
  std::optional<double> One_Draw(const Sweep_Case& c) {
    const std::string& shape = c.shape;
    const bool click = c.click;
    Input_F_Entry& f = *Input_F_E;
    Item_Number("SA", std::to_string(draw + 1));
    Chosen(shape, c);
    if (Shape_Name != shape || !f.Size[0].Visible) return std::nullopt;
    host.Clear();
    // The proposals first (Enter in each box), a plain size in each box left empty.
    Sizes_Typed({});
    for (int16_t i = 0; i <= 25; ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible || !box.Text.get().empty()) continue;
      box.UserClick();
      box.Type(std::string(f.LabelN[i].Caption.get() == "θ" ? "45" : "100") + "\r");
    }
    if (!host.refusals.empty()) return std::nullopt;
    accepted.assign(26, Texts_Shown());
    left_refused.clear();
    if (click) {
      std::vector<int16_t> order;
      for (int16_t i = 0; i <= 25; ++i)
        if (f.Size[i].Visible) order.push_back(i);
      for (std::size_t k = order.size(); k > 1; --k) std::swap(order[k - 1], order[rng() % k]);
      for (const int16_t i : order)
        if (Shape_Name == shape && f.Size[i].Visible) Drawn_Into(i, true);
    } else {
      int16_t first = 0;
      while (first <= 25 && !f.Size[first].Visible) ++first;
      if (first <= 25) f.Size[first].UserClick();
      std::vector<bool> drawn(26, false);
      for (int steps = 0; Size_Index <= 25 && steps < 80 && Shape_Name == shape; ++steps) {
        const int16_t i = Size_Index;
        if (drawn[static_cast<std::size_t>(i)]) {
          host.refusals.clear();
          const std::string own = f.Size[i].Text.get();
          f.Size[i].Type("\r");
          if (host.refusals.empty()) Accepted(i);
          if (Size_Index != i) continue;
          // A refusal that wrote its correction into the box leaves no refused value there: Enter takes
          // the correction, as the user reading the message does, unless the check refuses it too.
          if (!host.refusals.empty() && f.Size[i].Text.get() != own) {
            const std::string said = host.refusals.back();
            host.refusals.clear();
            f.Size[i].Type("\r");
            if (host.refusals.empty()) Accepted(i);
            else if (Size_Index == i) Left_Refused(i, said + " / " + host.refusals.back());
            break;
          }
          // The box's own value refused by Enter, the focus kept: the user leaves it by a click.
          if (!host.refusals.empty()) Left_Refused(i, host.refusals.back());
          break;
        } else {
          drawn[static_cast<std::size_t>(i)] = true;
          Drawn_Into(i, false);
        }
      }
    }
    // A split its check takes back for the sizes drawn is another shape, walked on its own.
    if (Shape_Name != shape) return std::nullopt;
    host.refusals.clear();
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    if (!host.refusals.empty() || Figure_Ready != -1) return std::nullopt;  // refused at completion
    const std::string sizes = Sizes_Shown();
    last_sizes = sizes;
    for (int16_t end = 0; end < 4; ++end) {
      vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
      if (joint.Visible && joint.Enabled && joint.Text.get().empty()) joint.UserSelect(std::string_view(Word_TFD));
    }
    // A refused size the user left in its box and went on from (the check let the item complete).
    std::vector<std::string> standing;
    for (const auto& [k, refused] : left_refused)
      if (f.Size[k].Visible && f.Size[k].Text.get() == refused.first)
        standing.push_back(f.LabelN[k].Caption.get() + " " + refused.first + " refused (" + refused.second +
                           "), left in its box and registered: ");
    host.Clear();
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    f.CB_Out.UserClick();
    const bool stored = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32() > before;
    if (stored)
      for (const std::string& one : standing) Refusal_Fault(one + sizes);
    for (const std::string& said : host.undeveloped) Fault("registered undeveloped: " + sizes + said);
    if (!stored) {
      // The entry's own refusal of sizes the job's lists hold nothing for is the shop's to mend.
      static const std::string no_list = "以上の項目にエラーがあるため登録・修正できません。";
      for (const std::string& said : host.refusals)
        if (said.find(no_list) == std::string::npos) Fault("accepted, then refused at 登録: " + sizes + said);
      return std::nullopt;
    }
    return host.undeveloped.empty() ? std::optional<double>(Nyuryoku_ID) : std::nullopt;
  }

  Shop_Answers host;
  std::mt19937 rng;
  int draw = 0;
  std::vector<std::string> faults;
  std::string last_sizes;  // the sizes of the item last completed
  // By box: what the boxes showed when it last took a value; the refused text left standing in it, and
  // the refusal.
  std::vector<std::vector<std::string>> accepted;
  std::map<int16_t, std::pair<std::string, std::string>> left_refused;
};

TEST_P(RandomSizesSweepTest, SizesDrawnInsideTheChecksRangesDevelopAndAreHandedOver) {
  const Sweep_Case& c = GetParam();
  SCOPED_TRACE(c.shape + (c.direction.empty() ? "" : " " + c.direction + " " + c.side) +
               (c.click ? " (typed after clicks)" : " (typed along the Enter chain)"));
  vb::ScopedDialogHost guard(host);
  rng.seed(Seed_Of(c.shape + c.direction + c.side, c.click));
  // Named by shape, not by its place in the catalogue, so that two builds' folders pair up by shape.
  const testing::Item_Outputs_Case outputs(
      "random_sizes", c.family + (c.click ? "_click_" : "_enter_") + c.shape + c.direction + c.side);
  Start_F->CB_KakuInput.UserClick();
  std::vector<std::pair<double, std::string>> stored;
  for (draw = 0; draw < kDraws; ++draw) {
    try {
      if (const auto id = One_Draw(c)) stored.emplace_back(*id, last_sizes);
    } catch (const std::exception& e) {
      Fault(std::string("ended by ") + e.what() + ": " + Sizes_Shown());
    }
  }
  const int registered = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
  Input_F_E->CB_Cancel.UserClick();
  // An item registered without its plates ends the hand-over of its thickness group: the others are
  // handed over once every draw develops.
  if (!stored.empty() && faults.empty()) {
    host.Clear();
    // Each thickness group in turn, every row of its list ticked (ON).
    for (int16_t group = 0; group <= 2; ++group) {
      if (!SelectNest_F.IsLoaded() || !SelectNest_F->Visible) Start_F->CB_Purazuma.UserClick();
      SelectNest_F->CB_ItaBun[group].UserClick();
      if (SelectNest_F->List_Data.ListCount() == 0) continue;
      SelectNest_F->CB_CKOnOFF[0].UserClick();
      SelectNest_F->CB_Send.UserClick();
      if (outputs.folder)
        testing::Item_Outputs_Copy_Handover(*outputs.folder / ("handover_" + std::to_string(group + 1)));
    }
    if (SelectNest_F.IsLoaded() && SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();
    for (const auto& [id, sizes] : stored)
      if (!Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsBool(false)) {
        std::string why;
        for (const std::string& said : host.said) why += " [" + said + "]";
        faults.push_back("not handed over: " + sizes + why);
      }
  }
  RecordProperty("registered", registered);
  RecordProperty("developed", static_cast<int>(stored.size()));
  std::string all;
  for (const std::string& fault : faults) all += "\n  " + fault;
  EXPECT_TRUE(faults.empty()) << c.shape << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RandomSizesSweepTest, ::testing::ValuesIn(Developed_Entry_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           const Sweep_Case& c = info.param;
                           const std::string turned =
                               c.direction.empty() ? ""
                                                   : std::string(c.direction == "立上げ" ? "_rising" : "_falling") +
                                                         (c.side == "右" ? "_right" : "_left");
                           return c.family + turned + (c.click ? "_click_" : "_enter_") + std::to_string(info.index);
                         });

}  // namespace
}  // namespace random_sizes_sweep_test
}  // namespace mrx6

