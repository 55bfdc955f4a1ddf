// The draws of the option sweep, shared by the sweeps that enter items as it does: a new installation
// with the shop's first specification and job, each shape chosen as the item list's loader chooses it,
// its proposals taken, its joints, seams, top/bottom settings, divisions and options frames drawn from
// the entry form's own lists and its sizes drawn about the proposals, by a seed per shape and round, and
// beside them, where `axes` asks, every further control, bound and way of typing the option sweep's second
// walk draws; the block form's and the secondary-material form's lists drawn the same way; every message
// answered with its first button; the job's items handed over by thickness group. Header only, for the
// sweeps.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/input_blk_k_f_entry.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/handover/nest_folders.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/program/sweeps/fresh_installs_fixture.h"
#include "mrx6/program/stated_bounds.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/files/text_file.h"
#include "platform/forms/forms.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace option_draws {

namespace fs = std::filesystem;
using fresh_installs::Developed;
using fresh_installs::Hopper_Splits;
using fresh_installs::Split_Path;

// Draws of one shape: half with the options chosen before the sizes, half after.
constexpr int kDraws = 24;

struct Sweep_Case {
  std::string family, shape;
};
inline void PrintTo(const Sweep_Case& c, std::ostream* os) { *os << c.shape; }

inline std::vector<Sweep_Case> Developed_Entry_Shapes() {
  std::vector<Sweep_Case> out;
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Family_Shape& shape : family.shapes)
      if (shape.check != nullptr && Developed(shape.name)) out.push_back({family.stem, shape.name});
  return out;
}

// The rounds a shape is walked through. Round 0 is the seed of the shape's name alone; round r mixes r in.
inline std::vector<uint32_t> Sweep_Rounds() {
  if (const char* extra = std::getenv("HELMCAM_SWEEP_SEED"); extra != nullptr && *extra != '\0')
    return {static_cast<uint32_t>(std::strtoul(extra, nullptr, 10))};
  // Mixes 1-7, then mixes whose draws once reached a fault, one or two for each kind of item they found it on.
  return {0, 1, 2, 3, 4, 5, 6, 7, 18, 22, 27, 31, 32, 46, 47, 55, 60, 64, 88, 106, 133, 137, 142, 801, 859, 961, 992, 1042, 1213, 1313};
}

inline uint32_t Seed_Of(const std::string& shape, uint32_t round) {
  uint32_t h = 2166136261u;
  for (const unsigned char c : shape) h = (h ^ c) * 16777619u;
  if (round != 0)
    for (int k = 0; k < 4; ++k) h = (h ^ ((round >> (8 * k)) & 0xffu)) * 16777619u;
  return h ^ 0x9e3779b9u;
}

// One round for the sweeps that walk a shape once: the first of the rounds.
inline uint32_t Seed_Of(const std::string& shape) { return Seed_Of(shape, Sweep_Rounds().front()); }

// The rounds of the sweeps that draw on every axis: the seed of the shape's name, then mixed with 1 to 7.
inline std::vector<uint32_t> Axes_Rounds() {
  if (const char* extra = std::getenv("HELMCAM_SWEEP_SEED"); extra != nullptr && *extra != '\0')
    return {static_cast<uint32_t>(std::strtoul(extra, nullptr, 10))};
  return {0, 1, 2, 3, 4, 5, 6, 7};
}

// The faults a sweep found, one to a line, for its failure message.
inline std::string Listed(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "\n  " + line;
  return all;
}

// What the sweep draws beyond the form's lists and the sizes about the proposals: each an axis of its own,
// so that a shape whose draws on one axis still reach a fault is left out of that axis alone.
enum Axis : unsigned {
  kControls = 1,  // the direction, slope, face, lining, plate-size, tick, rib, steel, sealant and BL buttons
  kAmounts = 2,   // top/bottom amounts anywhere the box takes
  kBounds = 4,    // sizes at and between the bounds a check states
  kChain = 8,     // sizes typed along the Enter chain
  kRetyped = 16,  // a size typed again after the check has set the others
  kPutBack = 32,  // a size a check puts back confirmed, which the check must take
};
constexpr unsigned kEveryAxis = 63;

// Every message answered with its first button (OK, Yes), as in either language; the refusals (OK alone)
// and the development's errors kept.
class Shop_Answers : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    said.push_back(title + ": " + prompt);
    if ((buttons & 7) == vb::vbOKOnly) refusals.push_back(prompt);
    if (title == "展開エラー" || title == "Development error") undeveloped.push_back(prompt);
    switch (buttons & 7) {
      case vb::vbYesNo:
      case vb::vbYesNoCancel: return vb::vbYes;
      case vb::vbRetryCancel: return vb::vbRetry;
      default: return vb::vbOK;
    }
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> said, refusals, undeveloped;
};

// What one run of a shape's draws left.
struct Outcome {
  std::vector<std::string> faults;
  int registered = 0, developed = 0;
  std::map<std::string, std::string> rows, files;
};

class Option_Draws : public fresh_installs::Fresh_Installs {
 protected:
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

  static bool Reachable(const vb::Control& c) { return c.EffectiveVisible(false) && c.EffectiveEnabled(); }
  static bool Shown(const vb::Control& c) { return c.EffectiveVisible(false); }

  // A choice among `count`: drawn, or while choices are being made again the one made before.
  int Pick(int count) {
    if (replay_at < replay.size()) return replay[replay_at++];
    const int at = count <= 0 ? 0 : static_cast<int>(rng() % static_cast<uint32_t>(count));
    picks.push_back(at);
    return at;
  }

  // A choice of an angle flange's size or steel: from a stream of its own, so that the other choices
  // are drawn as they were without them.
  int Pick_Flange(int count) {
    if (flange_replay_at < flange_replay.size()) return flange_replay[flange_replay_at++];
    const int at = count <= 0 ? 0 : static_cast<int>(flange_rng() % static_cast<uint32_t>(count));
    flange_picks.push_back(at);
    return at;
  }

  // A choice of the controls the sweep drew later (directions, slope and face buttons, ticks, steel, the
  // amounts over their whole range, the sizes at a check's bounds, the Enter chain): from a third stream,
  // so that the choices of the two others are drawn as they were without them.
  bool Drawing(Axis axis) const { return (axes & axis) != 0; }

  int Pick_More(int count) {
    if (more_replay_at < more_replay.size()) return more_replay[more_replay_at++];
    const int at = count <= 0 ? 0 : static_cast<int>(more_rng() % static_cast<uint32_t>(count));
    more_picks.push_back(at);
    return at;
  }
  enum class Stream { main, flange, more };
  int Pick_From(Stream stream, int count) {
    return stream == Stream::flange ? Pick_Flange(count) : stream == Stream::more ? Pick_More(count) : Pick(count);
  }

  // One entry of the list drawn, by its place in the list; the choice written as "name #index".
  void Drawn_From(vb::ComboBox& box, const std::string& name, std::string& chosen, bool flange = false) {
    Drawn_From(box, name, chosen, flange ? Stream::flange : Stream::main);
  }
  void Drawn_From(vb::ComboBox& box, const std::string& name, std::string& chosen, Stream stream) {
    if (!Reachable(box) || box.ListCount() == 0) return;
    // A choice made again on a list that has changed since is taken at its place in the list it meets.
    int16_t at = static_cast<int16_t>(Pick_From(stream, box.ListCount()) % box.ListCount());
    if (at >= 0) box.UserSelect(at);
    chosen += name + " #" + std::to_string(at) + ", ";
  }

  // The options of the shape drawn from the form's lists: each shown end's joint, the seams, each shown
  // end's top/bottom setting and amount, the division kinds, the options frames' あり/なし.
  std::string Options_Drawn() {
    Input_F_Entry& f = *Input_F_E;
    std::string chosen;
    // An end with an angle flange offers its angle's size and steel beside its joint.
    for (int16_t end = 0; end < 4; ++end) {
      Drawn_From(f.CB_Kuti[static_cast<int16_t>(3 * end)], "joint " + std::to_string(end + 1), chosen);
      Drawn_From(f.CB_Kuti[static_cast<int16_t>(3 * end + 1)], "flange " + std::to_string(end + 1), chosen, true);
      Drawn_From(f.CB_Kuti[static_cast<int16_t>(3 * end + 2)], "steel " + std::to_string(end + 1), chosen, true);
    }
    if (Shown(f.Frame1[1])) Drawn_From(f.CB_Haze, "seam", chosen);
    if (Shown(f.F_Haze2)) Drawn_From(f.CB_Haze2, "inner seam", chosen);
    for (int16_t end = 0; end < 4; ++end) {
      if (!Shown(f.F_Tenchi[end])) continue;
      Drawn_From(f.CBox_Tenchi[end], "top/bottom " + std::to_string(end + 1), chosen);
      if (Reachable(f.TB_Tenchi[end])) {
        // Half of the amounts in steps of 10 up to 50, the others anywhere the box takes, up to 999.
        const int step = Pick(6);
        const int any = Drawing(kAmounts) && Pick_More(2) == 1 ? Pick_More(1000) : -1;
        const std::string amount = std::to_string(any >= 0 ? any : 10 * step);
        f.TB_Tenchi[end].UserClick();
        f.TB_Tenchi[end].Text = "";
        f.TB_Tenchi[end].Type(amount + "\r");
        chosen += "amount " + amount + ", ";
      }
    }
    if (Shown(f.F_BunKatu)) Drawn_From(f.CB_Bunkatu, "division 1", chosen);
    if (Shown(f.F_Bunkatu2)) Drawn_From(f.CB_Bunkatu2, "division 2", chosen);
    if (Shown(f.F_Yoko_Ho)) Drawn_From(f.CB_Yoko_Ho, "reinforcement", chosen);
    const auto either = [&](vb::Frame& frame, vb::OptionButton& yes, vb::OptionButton& no, const char* name) {
      if (!Shown(frame) || !Reachable(yes) || !Reachable(no)) return;
      const bool on = Pick(2) == 1;
      (on ? yes : no).UserClick();
      chosen += std::string(name) + (on ? " on, " : " off, ");
    };
    either(f.F_Yoko_Ho, f.OB_Ho_Yoko_Ari, f.OB_Ho_Yoko_Nasi, "reinforcement across");
    either(f.F_Tate_Ho, f.OB_Ho_Tate_Ari, f.OB_Ho_Tate_Nasi, "reinforcement along");
    either(f.F_Guide, f.OB_Guide_Ari, f.OB_Guide_Nasi, "guide");
    either(f.F_Thilot, f.OB_Ho_Thilot_Ari, f.OB_Ho_Thilot_Nasi, "pilot");
    if (Drawing(kControls)) More_Options_Drawn(chosen);
    return chosen;
  }

  // One of the buttons of `buttons` the user can press, pressed.
  template <typename Button>
  void One_Pressed(vb::ControlArray<Button>& buttons, const char* name, std::string& chosen) {
    std::vector<int16_t> reachable;
    for (const int16_t i : buttons.Indexes())
      if (Reachable(buttons[i])) reachable.push_back(i);
    if (reachable.empty()) return;
    const int16_t at = reachable[static_cast<std::size_t>(Pick_More(static_cast<int>(reachable.size()))) % reachable.size()];
    buttons[at].UserClick();
    chosen += std::string(name) + " #" + std::to_string(at) + ", ";
  }
  void Ticked(vb::CheckBox& box, const std::string& name, std::string& chosen) {
    if (!Reachable(box)) return;
    const bool on = Pick_More(2) == 1;
    if ((box.Value == vb::vbChecked) != on) box.UserClick();
    chosen += name + (on ? " on, " : " off, ");
  }

  // The direction, slope-direction and face buttons, the T pipe's branch sides, the lining, the plate
  // size, the blanking ticks, the rib, the steel and its thicknesses, the sealant ticks and the BL box's
  // division and joint, wherever the form shows them.
  void More_Options_Drawn(std::string& chosen) {
    Input_F_Entry& f = *Input_F_E;
    if (Shown(f.F_Muki)) One_Pressed(f.OB_Muki, "direction", chosen);
    if (Shown(f.F_Erubo)) Drawn_From(f.CBox_R_Muki, "R direction", chosen, Stream::more);
    if (Shown(f.F_Incline)) One_Pressed(f.CB_Incline, "slope", chosen);
    if (Shown(f.F_IncLine_Erubo_L)) One_Pressed(f.CB_Incline_E, "slope L", chosen);
    if (Shown(f.F_IncLine_Erubo_R)) One_Pressed(f.CB_Incline_ER, "slope R", chosen);
    if (Shown(f.F_IncLine_Erubo_KT)) One_Pressed(f.CB_Incline_Ekt, "slope KT", chosen);
    if (Shown(f.F_TKan[0])) {
      One_Pressed(f.OB_TKanL, "branch left", chosen);
      One_Pressed(f.OB_TKanR, "branch right", chosen);
    }
    if (Shown(f.F_L_UchitomoMen)) One_Pressed(f.CB_L_SelectMen, "inner plate faces L", chosen);
    if (Shown(f.F_R_UchitomoMen)) One_Pressed(f.CB_R_SelectMen, "inner plate faces R", chosen);
    if (Shown(f.F_Uchibari)) One_Pressed(f.OB_Uchibari, "lining", chosen);
    if (Shown(f.F_Choku_Size)) Drawn_From(f.CB_Choku_Size, "plate size", chosen, Stream::more);
    for (const int16_t k : f.CK_Mekura.Indexes()) Ticked(f.CK_Mekura[k], "blank " + std::to_string(k + 1), chosen);
    if (Shown(f.Frame1[3])) Drawn_From(f.CB_Lib, "rib", chosen, Stream::more);
    Drawn_From(f.CB_Tepp_Zai, "steel", chosen, Stream::more);
    if (Shown(f.F_Tepp_Size))
      for (const int16_t k : f.CB_Tepp_Size.Indexes())
        Drawn_From(f.CB_Tepp_Size[k], "steel size " + std::to_string(k + 1), chosen, Stream::more);
    for (const int16_t k : f.Chk_Siel.Indexes()) Ticked(f.Chk_Siel[k], "sealant " + std::to_string(k + 1), chosen);
    if (Shown(f.F_Box_BL)) {
      Drawn_From(f.CBox_Bun, "BL division", chosen, Stream::more);
      Drawn_From(f.CBox_Setu, "BL joint", chosen, Stream::more);
    }
  }

  // The proposals taken (Enter in each box, a plain size in an empty one), then in each box a size drawn
  // from a fifth of it to three times it (from 0 to 300 where it is 0); a size its check refuses is typed
  // back as the box had it.
  static void Proposals_Taken() {
    Input_F_Entry& f = *Input_F_E;
    Sizes_Typed({});
    for (int16_t i = 0; i <= 25; ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible || !box.Text.get().empty()) continue;
      box.UserClick();
      box.Type(std::string(f.LabelN[i].Caption.get() == "θ" ? "45" : "100") + "\r");
    }
  }
  static bool Drawn_Box(int16_t i) {
    const Input_F_Entry& f = *Input_F_E;
    return f.Size[i].Visible && f.LabelN[i].Caption.get().rfind("θ", 0) != 0;
  }
  // A size drawn from a fifth of the box's size to three times it (from 0 to 300 where it is 0).
  static double About(double now, double u) { return now <= 0 ? std::round(300 * u) : std::round(now / 5 + (now * 3 - now / 5) * u); }
  double More_Unit() { return static_cast<double>(Pick_More(1000000)) / 1000000.0; }

  // `typed` entered in box i (clicked first, or where the Enter chain left the focus). A refusal that
  // leaves the focus in the box is answered as a user does: a size the check put back in its place is
  // confirmed with Enter, and the check must take it; else the size the box had is typed back. Whether
  // the box's own check refused it.
  bool Size_Entered(int16_t i, const std::string& typed, const std::string& before, bool click) {
    Input_F_Entry& f = *Input_F_E;
    vb::TextBox& box = f.Size[i];
    host.refusals.clear();
    typed_refusals.clear();
    if (!box.Visible) return false;  // hidden by the size typed before
    if (click) box.UserClick();
    box.Text = "";
    box.Type(typed + "\r");
    typed_refusals = host.refusals;
    if (host.refusals.empty() || Size_Index != i) return false;
    const std::string said = host.refusals.back();
    const std::string left = box.Text.get();
    if (Drawing(kPutBack) && !left.empty() && vb::Val(left) != vb::Val(typed)) {
      host.refusals.clear();
      box.Type("\r");
      if (host.refusals.empty() || Size_Index != i) return true;
      size_faults.push_back(f.LabelN[i].Caption.get() + " " + typed + " refused (" + said + "), " + left +
                            " put back in its place, then refused: " + host.refusals.back());
    }
    box.Text = "";
    box.Type(before + "\r");
    return true;
  }

  // The size typed in box i: the one drawn about its size, or, on some draws, the least or the most its
  // check states (found by typing 1 or 99999 beyond it, as a user finds it) or a size between that bound
  // and the one drawn.
  void Size_Drawn(int16_t i, double u, bool click) {
    Input_F_Entry& f = *Input_F_E;
    vb::TextBox& box = f.Size[i];
    const std::string before = box.Text.get();
    const double drawn = About(vb::Val(before), u);
    const int way = Drawing(kBounds) ? Pick_More(8) - 4 : 0;
    if (way >= 2) {
      const bool least = way == 2;
      std::vector<std::string> texts;
      for (int16_t k = 0; k <= 25; ++k) texts.push_back(f.Size[k].Text.get());
      if (Size_Entered(i, least ? "1" : "99999", before, click)) {
        if (const auto bound = testing::Stated_Bound(testing::Own_Refusal(typed_refusals, least), least)) {
          const double b = vb::Val(*bound);
          const double at = Pick_More(2) == 0 ? b : std::round(b + (drawn - b) * More_Unit());
          // A copy: Size_Entered empties the box before it types, and would type back an empty one.
          const std::string held = box.Text.get();
          if (!(least ? at < b : at > b)) Size_Entered(i, vb::CStr(at), held, true);
          return;
        }
      } else {
        // Taken beyond any bound: the sizes the check set from it typed back as they were, then the size
        // drawn in its place.
        for (int16_t k = 0; k <= 25; ++k)
          if (k != i && f.Size[k].Visible && f.Size[k].Text.get() != texts[static_cast<std::size_t>(k)])
            Size_Entered(k, texts[static_cast<std::size_t>(k)], texts[static_cast<std::size_t>(k)], true);
        Size_Entered(i, vb::CStr(drawn), before, true);
        return;
      }
    }
    Size_Entered(i, vb::CStr(drawn), before, click || way >= 2);
  }

  // In each box a size drawn about the one it holds, typed after a click into each box or, on some draws,
  // along the Enter chain from the first box; then, on some draws, one box typed again once the check has
  // set the others.
  void Sizes_Drawn() {
    Input_F_Entry& f = *Input_F_E;
    if (Drawing(kChain) && Pick_More(3) == 0) {
      int16_t first = 0;
      while (first <= 25 && !f.Size[first].Visible) ++first;
      if (first > 25) return;
      f.Size[first].UserClick();
      for (int steps = 0; steps < 40 && Size_Index <= 25; ++steps) {
        const int16_t i = Size_Index;
        if (!Drawn_Box(i)) {
          f.Size[i].Type("\r");
        } else {
          Size_Drawn(i, More_Unit(), false);
        }
        if (Size_Index == i) break;  // refused again: left for the completion to tell
      }
    } else {
      for (int16_t i = 0; i <= 25; ++i) {
        if (!Drawn_Box(i)) continue;
        Size_Drawn(i, static_cast<double>(rng() % 1000000u) / 1000000.0, true);
      }
    }
    if (!Drawing(kRetyped) || Pick_More(2) == 0) return;
    std::vector<int16_t> boxes;
    for (int16_t i = 0; i <= 25; ++i)
      if (Drawn_Box(i)) boxes.push_back(i);
    if (boxes.empty()) return;
    const int16_t i = boxes[static_cast<std::size_t>(Pick_More(static_cast<int>(boxes.size())))];
    Size_Drawn(i, More_Unit(), true);
  }

  // One draw up to 登録: the item numbered `letters`-`number` (draw + 1 where none is given), its shape
  // chosen, its sizes and options drawn and the item completed; what was drawn, or nothing when its check
  // refused the item. Choosing a shape presets the item numbers that continue the job's numbering: a
  // number typed before it is kept only where `number_after_shape` types it after.
  std::optional<std::string> Item_Drawn(const std::string& shape, int draw, const std::string& letters = "OP",
                                        bool number_after_shape = false, int number = 0) {
    Input_F_Entry& f = *Input_F_E;
    const std::string typed = std::to_string(number > 0 ? number : draw + 1);
    if (!number_after_shape) Item_Number(letters, typed);
    Chosen(shape);
    if (Shape_Name != shape || !f.Size[0].Visible) return std::nullopt;
    if (number_after_shape) Item_Number(letters, typed);
    host.refusals.clear();
    host.undeveloped.clear();
    // The joints and settings are offered once the item is complete ("+"): chosen first, they are chosen
    // on the item the proposals complete, and the sizes drawn after them are completed again.
    const bool options_first = draw % 2 == 0;
    const auto completed = [&] {
      if (Shape_Name != shape) return false;
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
      return Figure_Ready == -1;  // else refused at completion, with its message
    };
    std::string chosen;
    picks.clear();
    replay.clear();
    replay_at = 0;
    flange_picks.clear();
    flange_replay.clear();
    flange_replay_at = 0;
    more_picks.clear();
    more_replay.clear();
    more_replay_at = 0;
    Proposals_Taken();
    std::vector<int> options_more_picks;
    if (options_first) {
      if (!completed()) return std::nullopt;
      chosen = Options_Drawn();
      options_more_picks = more_picks;
    }
    Sizes_Drawn();
    if (Figure_Ready != -1) {
      // The sizes changed make the item incomplete; completed again, it is given the same choices back
      // where the completion put its defaults in their place.
      if (!completed()) return std::nullopt;
      if (options_first) {
        replay = picks;
        replay_at = 0;
        flange_replay = flange_picks;
        flange_replay_at = 0;
        more_replay = options_more_picks;
        more_replay_at = 0;
        Options_Drawn();
        replay.clear();
        flange_replay.clear();
        more_replay.clear();
      }
    }
    if (!options_first) chosen = Options_Drawn();
    if (Figure_Ready != -1 && !completed()) return std::nullopt;
    std::ostringstream sizes;
    for (int16_t i = 0; i <= 25; ++i)
      if (f.Size[i].Visible) sizes << f.LabelN[i].Caption.get() << ' ' << f.Size[i].Text.get() << ", ";
    std::string joints;
    for (int16_t end = 0; end < 4; ++end)
      if (f.CB_Kuti[static_cast<int16_t>(3 * end)].Visible)
        joints += f.CB_Kuti[static_cast<int16_t>(3 * end)].Text.get() + " ";
    return "draw " + std::to_string(draw) + (options_first ? " (options first)" : "") + ": " + sizes.str() + chosen +
           "[" + joints + "]";
  }

  // One draw: the item registered, or refused by its check with its message.
  void One_Draw(const std::string& shape, int draw, int number, Outcome& out) {
    Input_F_Entry& f = *Input_F_E;
    const std::optional<std::string> drawn = Item_Drawn(shape, draw, "OP", false, number);
    if (!drawn) return;
    const std::string what = round_name + *drawn;
    host.undeveloped.clear();
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    f.CB_Out.UserClick();
    if (Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32() <= before) return;
    ++out.registered;
    if (host.undeveloped.empty()) {
      ++out.developed;
      ids.emplace_back(Nyuryoku_ID, what);
      return;
    }
    for (const std::string& said : host.undeveloped) {
      const std::string fault = "registered undeveloped: " + what + " " + said;
      out.faults.push_back(fault);
    }
  }

  // The lists of the block form's and of the secondary-material form's frames.
  static std::vector<vb::ComboBox*> Lists_Of_Block() {
    Input_Blk_K_F_Form& b = *Input_Blk_K_F;
    return {&b.CB_Haze, &b.CB_Lib, &b.CB_Choku_Size, &b.CB_Tankan_Size, &b.CB_Nobi, &b.CB_Kouhou,
            &b.CB_Angle_Size, &b.CB_Angle_Zai};
  }
  static std::vector<vb::ComboBox*> Lists_Of_Secondary() {
    InputMF_F_Form& m = *InputMF_F;
    std::vector<vb::ComboBox*> out = {&m.CB_Maru_Bun, &m.CB_Maru_Kouhou, &m.CB_Ana_Basyo, &m.CB_Ana_Kazu,
                                      &m.CB_Hood_Kata, &m.CB_Hood_Kuchi, &m.CB_Hood_Siage, &m.CB_Hood_Bun,
                                      &m.CB_Kyan_Zai, &m.CB_Kyan_Spec, &m.CB_Angle_Zai, &m.CB_Angle_Size};
    for (int16_t k = 0; k <= 3; ++k) out.push_back(&m.CB_Kisei_Kouhou[k]);
    for (int16_t k = 0; k <= 1; ++k) out.push_back(&m.CB_Kuti[k]), out.push_back(&m.CB_Ana_Size[k]),
                                      out.push_back(&m.CB_Ana_Point[k]);
    return out;
  }
  // Each reachable list's entry drawn; the choices written as Drawn_From writes them.
  std::string Lists_Drawn(const std::vector<vb::ComboBox*>& lists) {
    std::string chosen;
    for (vb::ComboBox* box : lists) Drawn_From(*box, box->FullName(), chosen);
    return chosen;
  }
  // In each box that holds a size, one drawn from a fifth of it to three times it; a size its check
  // refuses gives way to the bound the refusal states, or else to the size the box had.
  template <typename Form>
  void Form_Sizes_Drawn(Form& f) {
    for (int16_t i = 0; i <= 12; ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible || f.LabelN[i].Caption.get().rfind("θ", 0) == 0 || vb::Val(box.Text.get()) <= 0) continue;
      const std::string before = box.Text.get();
      const auto typed = [&](const std::string& size) {
        host.refusals.clear();
        box.UserClick();
        box.Text = "";
        box.Type(size + "\r");
        return host.refusals.empty();
      };
      if (typed(vb::CStr(About(vb::Val(before), More_Unit())))) continue;
      const std::string said = host.refusals.back();
      std::optional<std::string> bound = testing::Stated_Bound(said, true);
      if (!bound) bound = testing::Stated_Bound(said, false);
      if (bound && typed(*bound)) continue;
      typed(before);
    }
  }


  // One kind of the block or secondary-material form pressed, its empty boxes filled with `fill` (45 for
  // an angle), a size drawn into each box, the item completed with `complete` and its frames' lists
  // drawn; with `options_before` its sizes typed again after the choices and the item completed again.
  // False where the form refused to complete it.
  template <typename Form>
  bool Form_Kind_Drawn(Form& f, vb::CommandButton& kind, const std::string& fill, const std::string& complete,
                       const std::vector<vb::ComboBox*>& lists, bool options_before) {
    kind.UserClick();
    for (int16_t i = 0; i <= 12; ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible) continue;
      box.UserClick();
      box.Type((box.Text.get().empty() ? std::string(f.LabelN[i].Caption.get() == "θ" ? "45" : fill)
                                       : std::string()) + "\r");
    }
    const auto completed = [&] {
      f.Size[13].Text = "";
      f.Size[13].Type(complete);
      return Figure_Ready == -1;
    };
    Form_Sizes_Drawn(f);
    if (!completed()) return false;
    form_chosen = Lists_Drawn(lists);
    if (!options_before) return true;
    // The sizes typed again after the choices, and the item completed again.
    for (int16_t i = 0; i <= 12; ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible || vb::Val(box.Text.get()) <= 0) continue;
      const std::string before = box.Text.get();
      box.UserClick();
      box.Text = "";
      box.Type(vb::CStr(std::round(vb::Val(before) * (1 + Pick(5) / 10.0))) + "\r");
    }
    return completed();
  }

  // The shop's first specification and job, on which every round of draws is entered.
  void Job_Ready() {
    host = Shop_Answers();
    ids.clear();
    Time_Now = [] { return std::string("10:11:12"); };
    Ruza_Stand_In();
    First_Specification();
    First_Job();
  }

  // The draws of the shape's round seeded and the entry form opened anew.
  void Round_Begun(const std::string& shape, uint32_t round) {
    rng.seed(Seed_Of(shape, round));
    flange_rng.seed(Seed_Of(shape, round) ^ 0x5bd1e995u);
    more_rng.seed(Seed_Of(shape, round) ^ 0x27d4eb2fu);
    round_name = "round " + std::to_string(round) + ", ";
    Start_F->CB_KakuInput.UserClick();
  }

  // One round of the shape's draws on the entry form opened anew, numbered from `first_number` on.
  void Round_Drawn(const std::string& shape, int draws, uint32_t round, int first_number, Outcome& out) {
    Round_Begun(shape, round);
    for (int draw = 0; draw < draws; ++draw) {
      size_faults.clear();
      try {
        One_Draw(shape, draw, first_number + draw, out);
      } catch (const std::exception& e) {
        out.faults.push_back(round_name + "draw " + std::to_string(draw) + " ended by " + e.what());
      }
      for (const std::string& fault : size_faults)
        out.faults.push_back(round_name + "draw " + std::to_string(draw) + ": " + fault);
    }
    Input_F_E->CB_Cancel.UserClick();
  }

  // Each thickness group handed over once, with every item the rounds registered; with `keep_files` the
  // files each group wrote are kept. A group of more pieces than its transfer limit has its limit raised
  // in the form first, as a shop with a big job does.
  void Handed_Over(Outcome& out, bool keep_files) {
    if (ids.empty()) return;
    for (int16_t group = 0; group <= 2; ++group) {
      if (!SelectNest_F.IsLoaded() || !SelectNest_F->Visible) Start_F->CB_Purazuma.UserClick();
      SelectNest_F->CB_ItaBun[group].UserClick();
      if (vb::Val(SelectNest_F->TB_Limitt[group].Text.get()) < static_cast<double>(ids.size())) {
        SelectNest_F->TB_Limitt[group].UserClick();
        SelectNest_F->TB_Limitt[group].Text = "";
        SelectNest_F->TB_Limitt[group].Type("32767");
        SelectNest_F->CB_Limitt_Save.UserClick();
      }
      if (SelectNest_F->List_Data.ListCount() == 0) continue;
      SelectNest_F->CB_CKOnOFF[0].UserClick();
      SelectNest_F->CB_Send.UserClick();
      if (keep_files && !NestPath_Text.empty() && fs::is_directory(NestPath_Text))
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(NestPath_Text)))
          out.files[std::to_string(group + 1) + "/" + e.path().filename().string()] = vb::ReadFileBytes(e.path());
    }
    if (SelectNest_F.IsLoaded() && SelectNest_F->Visible) SelectNest_F->CB_Exit.UserClick();
    for (const auto& [id, what] : ids)
      if (!Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsBool(false))
        out.faults.push_back("not handed over: " + what);
  }

  // One job of the shape's draws in one round, handed over, with every table's rows and the files.
  Outcome Walked(const std::string& shape, int draws, uint32_t round = Sweep_Rounds().front()) {
    Outcome out;
    vb::ScopedDialogHost guard(host);
    Job_Ready();
    Round_Drawn(shape, draws, round, 1, out);
    Handed_Over(out, true);
    out.rows = All_Rows();
    return out;
  }

  Shop_Answers host;
  std::mt19937 rng, flange_rng, more_rng;
  std::vector<int> picks, replay, flange_picks, flange_replay, more_picks, more_replay;
  std::size_t replay_at = 0, flange_replay_at = 0, more_replay_at = 0;
  std::vector<std::string> size_faults, typed_refusals;
  unsigned axes = 0;
  std::vector<std::pair<double, std::string>> ids;
  std::string round_name;
  std::string form_chosen;  // the lists Form_Kind_Drawn drew last
};

}  // namespace option_draws
}  // namespace mrx6
