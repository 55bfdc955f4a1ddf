// Every shape of the catalogue as a new shop meets it, in Japanese and in English: on a new installation
// with the shop's first specification and job made in the editors, each shape the entry form offers is
// chosen by the buttons that choose it, its sizes taken as its check proposes them (Enter in each box),
// completed with "+", registered, loaded back from the item list, developed in the development window
// when the development knows the shape, handed over to the nesting and printed on the report's
// single-item sheet. The shapes are read from the program's own catalogue, the buttons from the
// program's own palette rows (the reselection presses them as the user does). Besides the proposed sizes,
// each shape is walked on the smallest and on the largest sizes its check accepts, typed after a click into
// each box and typed where the Enter chain brings the user: the bounds are the ones the check's own
// refusals state ("30以上を入力して下さい！", "W2入力エラー 20 ～ 360"), found as a user finds them, by
// typing a size beyond them. The item the form holds when 登録 is pressed is the item the load puts back
// on the form and the item its stored rows give, field by field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/dataselectmf_f.h"
#include "mrx6/forms/dataselectmf_f.h"
#include "mrx6/entry/input_blk_k_f_entry.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/kaikou_f_entry.h"
#include "mrx6/entry/mf_rows.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/program/item_outputs_fixture.h"
#include "mrx6/program/item_value_fixture.h"
#include "mrx6/program/stated_bounds.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/db/recordset.h"
#include "platform/files/text_file.h"
#include "platform/sheet/testing/sheet_readback.h"
#include "platform/sheet/workbook.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace catalogue_sweep_test {
namespace {

namespace fs = std::filesystem;
using testing::Own_Refusal;
using testing::Stated_Bound;
using testing::As_Compared;
using testing::Item_Differences;

// The sizes a walk enters: those the check proposes, or the smallest or the largest the check accepts,
// each typed after a click into its box or where the Enter chain brings the user.
enum class Sizes { Proposed, Smallest_By_Click, Smallest_By_Enter, Largest_By_Click, Largest_By_Enter };
constexpr Sizes Every_Sizes[] = {Sizes::Proposed, Sizes::Smallest_By_Click, Sizes::Smallest_By_Enter,
                                 Sizes::Largest_By_Click, Sizes::Largest_By_Enter};
const char* Sizes_Name(Sizes s) {
  switch (s) {
    case Sizes::Proposed: return "proposed";
    case Sizes::Smallest_By_Click: return "smallest_by_click";
    case Sizes::Smallest_By_Enter: return "smallest_by_enter";
    case Sizes::Largest_By_Click: return "largest_by_click";
    case Sizes::Largest_By_Enter: return "largest_by_enter";
  }
  return "";
}
bool Smallest(Sizes s) { return s == Sizes::Smallest_By_Click || s == Sizes::Smallest_By_Enter; }
bool By_Click(Sizes s) { return s == Sizes::Smallest_By_Click || s == Sizes::Largest_By_Click; }

struct Sweep_Case {
  const char* language;  // HELMCAM_LANG
  std::string shape;
  Sizes sizes = Sizes::Proposed;
};

// The shapes the entry form offers (those with an input check), in the catalogue's order, each in both
// languages, with each kind of sizes.
// The shapes the entry form offers, in Japanese, on their proposed sizes.
std::vector<Sweep_Case> Order_Shapes() {
  std::vector<Sweep_Case> out;
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Family_Shape& shape : family.shapes)
      if (shape.check != nullptr) out.push_back({"ja", shape.name, Sizes::Proposed});
  return out;
}

std::vector<Sweep_Case> Entry_Shapes() {
  std::vector<Sweep_Case> out;
  for (const Sizes sizes : Every_Sizes)
    for (const char* language : {"ja", "en"})
      for (const Shape_Family& family : MRX6_Catalogue())
        for (const Family_Shape& shape : family.shapes)
          if (shape.check != nullptr) out.push_back({language, shape.name, sizes});
  return out;
}

// The boxes whose check refuses the very bound its message names, by the check's own rule: the divided S
// pipes' sizes ("50以上" with 50 itself refused), the fixture ducts' sizes ("30以上", 30 refused), the
// divided BL box's C1 and C2 (their range names F2 + 50, the rule takes only sizes above it) and the
// sloped box's L2 (taken only longer than L1, though its message says 以上). No box named: every box of
// the shape.
struct Exclusive {
  const char* shape;
  const char* box;
};
constexpr Exclusive Exclusive_Bounds[] = {
    {"S管_2分割", nullptr}, {"S管_3分割", nullptr}, {"器具短管ﾌﾚ", nullptr}, {"器具短管ﾌﾚ内ﾋｮｯﾄｺ", nullptr},
    {"BL6面ﾎﾞｯｸｽ分割", nullptr}, {"勾配ﾎﾞｯｸｽ", "L2"},
};
bool Exclusive_Bound(const std::string& shape, const std::string& box) {
  for (const Exclusive& e : Exclusive_Bounds)
    if (shape == e.shape && (e.box == nullptr || box == e.box)) return true;
  return false;
}

// Whether a development row of the catalogue names the shape.
bool Developed(const std::string& shape) {
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Tenkai_Row& row : family.tenkai)
      for (const char* name : row.names)
        if (name != nullptr && shape == name) return true;
  return false;
}

// Whether a text holds a Japanese letter: kana (full- or half-width) or a kanji. The signs a sketch draws
// in both languages (θ, φ, ×, °, ←, ①) are none.
bool Holds_Japanese(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    char32_t cp = c;
    std::size_t n = 1;
    if (c >= 0xF0) cp = c & 0x07, n = 4;
    else if (c >= 0xE0) cp = c & 0x0F, n = 3;
    else if (c >= 0xC0) cp = c & 0x1F, n = 2;
    for (std::size_t k = 1; k < n && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
    i += n;
    if ((cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xFF66 && cp <= 0xFF9F))
      return true;
  }
  return false;
}

// Texts the sketches draw for which the program's word lists hold no English word: they stand as the
// sketch gives them in either language. Any other Japanese on an English sketch is a word left behind.
constexpr std::string_view Texts_Without_A_Word[] = {
    "天地板分割", "ﾂﾏ板分割", "NPキザミ幅", "板分割", "0=無 1=有", "分割長さ", "天", "板", "地", "左板", "右板",
    "0=ｶｯﾄ無 1=ｶｯﾄ有", "主管板取り", "1枚取・2枚取", "キザミ幅", "キザミシロ", "キザミシロはL寸にプラスされます",
    "A_W1ﾊｾﾞ", "B_W2.W3ﾊｾﾞ", "C_W2W3ﾊｾﾞ", "D_W3W2ﾊｾﾞ", "E_W2W1ﾊｾﾞ", "F_W3W1ﾊｾﾞ", "左側ﾊｾﾞ", "右側ﾊｾﾞ", "繋ぎ位置",
    "下側＝1 上側＝2", "0でW1展開削除", "0でW2展開削除", "0でW4展開削除",
    // 内 and 外 before the cuff seam's word: the word is English, the side is not.
    "内_Cuff seam", "外_Cuff seam"};

// The texts an English sketch draws in Japanese, each once, but those no word stands for: what the figure
// printed on the entry form's picture and the captions of the labels standing on it.
std::vector<std::string> Japanese_Drawn(const Input_F_Form& f) {
  std::vector<std::string> out;
  const auto keep = [&](const std::string& text) {
    if (std::find(std::begin(Texts_Without_A_Word), std::end(Texts_Without_A_Word), text) != std::end(Texts_Without_A_Word))
      return;
    if (Holds_Japanese(text) && std::find(out.begin(), out.end(), text) == out.end()) out.push_back(text);
  };
  for (const vb::DrawOp& op : f.Pic1.DisplayList())
    if (const auto* text = std::get_if<vb::TextOp>(&op.op)) keep(text->text);
  for (const int16_t i : f.LabelN.Indexes())
    if (f.LabelN[i].Visible) keep(f.LabelN[i].Caption);
  return out;
}

// The seam questions some shapes ask while their sizes are checked ("手折になります。…三井ハゼにしますか？"),
// answered as a shop answers them, OK; every other box goes on to the test's scripted host.
class Seam_Answers : public vb::DialogHost {
 public:
  explicit Seam_Answers(vb::ScriptedDialogHost& next) : next_(next) {}
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    if (typing_own_sizes && (buttons & 7) == vb::vbOKOnly) {
      refusals.push_back(title + ": " + prompt);
      return vb::vbOK;
    }
    // The entry's own check at 登録: sizes the job's specification gives no thickness or joint for leave
    // those lists empty, and the box names them ("以上の項目にエラーがあるため登録・修正できません。").
    // 登録's question is answered OK here, where that refusal may come before it.
    if (registering != 0 && prompt == Msg_Text(77)) {
      refusals.push_back(title + ": " + prompt);
      return vb::vbOK;
    }
    if (registering != 0 && prompt == Msg_Text(34)) return registering;
    if (title != "ハゼ" && title != "Seam") return next_.ShowMessage(prompt, buttons, title);
    asked.push_back(prompt);
    return (buttons & 7) == vb::vbYesNo ? vb::vbYes : vb::vbOK;
  }
  // While sizes the check proposes nothing for are typed, the check's refusals of them (boxes with OK
  // alone), which end the entry.
  bool typing_own_sizes = false;
  // While a walk on the smallest or largest sizes registers, the answer that is OK to 登録's question:
  // the entry's refusal of sizes its lists hold nothing for is then the check's own.
  int registering = 0;
  std::vector<std::string> refusals;
  // The check's message that took the walked shape's split back while a size beyond its bounds was typed.
  std::string switched;
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest& r) override { return next_.OpenFileDialog(r); }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest& r) override { return next_.SaveFileDialog(r); }
  std::optional<std::string> SelectFolder(const std::string& title, const std::string& folder) override {
    return next_.SelectFolder(title, folder);
  }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest& r) override { return next_.PrintDialog(r); }
  std::vector<std::string> asked;

 private:
  vb::ScriptedDialogHost& next_;
};

// The hopper's divided shapes are the plain hopper with its split options pressed: top and bottom, the
// ends, both.
struct Split_Path {
  const char* shape;
  bool top_bottom, ends;
};
constexpr Split_Path Hopper_Splits[] = {
    {"ﾎｯﾊﾟｰ天地分割", true, false}, {"ﾎｯﾊﾟｰﾂﾏ分割", false, true}, {"ﾎｯﾊﾟｰ縦分割", true, true}};

class CatalogueSweepTest : public testing::FreshCADLinkTest, public ::testing::WithParamInterface<Sweep_Case> {
 protected:
  void SetUp() override {
    ::setenv("HELMCAM_LANG", GetParam().language, 1);
    FreshCADLinkTest::SetUp();
    First_Specification();
    First_Job();
    // Ruza's stand-in on PATH: the hand-over starts it when its files are written; the suite's folder after
    // it, where the report template is shipped beside MRX6.
    const fs::path ruza = home / "bin" / "ruza";
    fs::create_directories(ruza.parent_path());
    vb::WriteFileBytes(ruza, "#!/bin/sh\nexit 0\n");
    fs::permissions(ruza, fs::perms::owner_all);
    old_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    ::setenv("PATH", ((home / "bin").string() + ":" + MRX6_PROGRAM_FOLDER + ":" + old_path).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", old_path.c_str(), 1);
    Silent_Check = 0;
    FreshCADLinkTest::TearDown();
    ::unsetenv("HELMCAM_LANG");
    // Some three hundred homes with their databases and hand-over files: only a failed one is kept to
    // look at.
    std::error_code ec;
    if (!HasFailure()) fs::remove_all(home, ec);
  }

  // The entry form on the shape, as the buttons that choose it leave it.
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
  static bool English() { return std::string_view(GetParam().language) == "en"; }
  static int OK() { return English() ? vb::vbYes : vb::vbOK; }

  // The size boxes walked with Enter from the first, each proposal taken; then each box the check left
  // empty (it proposes nothing there) clicked into and given a small plain size, an angle 45. False when
  // the check refused such a size with its own message.
  static bool Sizes_Walked(Seam_Answers& host) {
    Input_F_Entry& f = *Input_F_E;
    Sizes_Typed({});
    host.typing_own_sizes = true;
    for (int16_t i = 0; i <= 25 && host.refusals.empty(); ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible || !box.Text.get().empty()) continue;
      box.UserClick();
      box.Type(std::string(f.LabelN[i].Caption.get() == "θ" ? "45" : "100") + "\r");
    }
    host.typing_own_sizes = false;
    return host.refusals.empty();
  }

  // A size typed into box `i`: after a click into it, or, by Enter, where the chain stands (the box is
  // current and its text selected, so typing replaces it).
  static void Typed_Into(int16_t i, const std::string& text, bool click) {
    vb::TextBox& box = Input_F_E->Size[i];
    if (click || Size_Index != i) box.UserClick();
    box.Type(text + "\r");
  }

  // Each shown box given the smallest (or the largest) size the check accepts there: a size beyond any
  // bound is typed (1, or 99999), and the bound the check's refusal states is typed in its place; a box
  // whose check states no bound gets its size back as it was. A stated bound the check then refuses with
  // the same message is a fault. Returns the boxes given a bound.
  int Bounds_Entered(Seam_Answers& host, Sizes sizes) {
    Input_F_Entry& f = *Input_F_E;
    const bool least = Smallest(sizes), click = By_Click(sizes);
    const std::string beyond = least ? "1" : "99999";
    int bounded = 0;
    std::set<int16_t> probed;
    host.typing_own_sizes = true;
    // One box: the size beyond, then the stated bound or the size as it was.
    const auto probe = [&](int16_t i) {
      probed.insert(i);
      const std::string before = f.Size[i].Text.get();
      const std::string shape = Shape_Name;
      host.refusals.clear();
      Typed_Into(i, beyond, click);
      if (Shape_Name != shape && host.switched.empty() && !host.refusals.empty()) host.switched = host.refusals.front();
      // A refusal that empties the box leaves it to the user, who types the size back.
      struct Refill {
        vb::TextBox& box;
        const std::string& before;
        ~Refill() {
          if (box.Text->empty() && !before.empty()) {
            box.UserClick();
            box.Type(before + "\r");
          }
        }
      } refill{f.Size[i], before};
      if (host.refusals.empty()) {
        Typed_Into(i, before, true);
        return;
      }
      // A refusal that sends the user to another box is that size's, which the one typed here moved:
      // this box states no bound, and gets its size back.
      if (Size_Index != i) {
        host.refusals.clear();
        Typed_Into(i, before, true);
        return;
      }
      const std::string said = Own_Refusal(host.refusals, least);
      const std::optional<std::string> bound = Stated_Bound(said, least);
      if (!bound) return;  // the check put its own size back
      const int16_t refused = i;
      host.refusals.clear();
      Typed_Into(refused, *bound, click);
      ++bounded;
      // The bound refused again by the same message is a bound the check states and does not accept;
      // another message is another of its rules, which the sizes typed so far leave no room for, and
      // a refusal that leaves the focus in another box is that box's.
      if (!host.refusals.empty() && Size_Index == refused && Own_Refusal(host.refusals, least) == said) {
        const std::string label = f.LabelN[refused].Caption.get();
        if (!least || !Exclusive_Bound(Shape_Name, label)) {
          ADD_FAILURE() << "box " << label << ": the bound " << *bound << " stated by \"" << said
                        << "\" is refused again";
          return;
        }
        // A check whose rule leaves out the bound its message names: the least it takes is the next
        // whole size up.
        host.refusals.clear();
        Typed_Into(refused, vb::CStr(vb::Val(*bound) + 1), click);
        if (!host.refusals.empty() && Size_Index == refused)
          ADD_FAILURE() << "box " << label << ": " << vb::Val(*bound) + 1 << ", above the bound " << *bound
                        << " its check leaves out, is refused too: " << host.refusals.front();
      }
    };
    if (click) {
      for (int16_t i = 0; i <= 25; ++i)
        if (f.Size[i].Visible) probe(i);
    } else {
      // The chain from the first box; a box it brings the user back to is passed with Enter.
      int16_t first = 0;
      while (first <= 25 && !f.Size[first].Visible) ++first;
      if (first <= 25) f.Size[first].UserClick();
      for (int steps = 0; Size_Index <= 25 && steps < 80; ++steps) {
        const int16_t i = Size_Index;
        if (probed.count(i) != 0) {
          host.refusals.clear();
          f.Size[i].Type("\r");
          if (Size_Index == i) break;  // refused where the walk has been: no way on by Enter
        } else {
          probe(i);
        }
      }
    }
    host.typing_own_sizes = false;
    host.refusals.clear();
    return bounded;
  }

  // 作成 of the report menu with only single-item sheet `box` ticked: the rows of its sheet `sheet` in
  // the job's workbook, -1 when no workbook was made.
  int32_t Printed_Rows(int16_t box, const char* sheet_name) {
    Start_F->Command1.UserClick();
    for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = i == box ? vb::vbChecked : vb::vbUnchecked;
    dialogs.Answer(vb::vbOK, std::nullopt, English() ? "Confirmation" : "確認");
    Print_F->CB_Make.UserClick();
    const fs::path book = fs::path(Data_Folder) / Report_Book_Name;
    if (!fs::exists(book)) {
      ADD_FAILURE() << book << ": " << dialogs.Transcript().back().prompt;
      return -1;
    }
    if (outputs_folder) fs::copy_file(book, *outputs_folder / "report.xlsx", fs::copy_options::overwrite_existing);
    return sheet::Workbook::Open(book)->Sheet(sheet_name).LastRow();
  }

  // 登録 answered OK (by the script, or by the host that answers it): true when the item was stored.
  bool Registered(bool scripted = true) {
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    if (scripted) dialogs.Answer(OK(), Msg_Text(34));
    Input_F_E->CB_Out.UserClick();
    return Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32() > before;
  }

  void Walk(const std::string& shape, Seam_Answers& host);

  std::string old_path;
  // Where the case copies what it hands over and prints, when a run asks for it (HELMCAM_SWEEP_OUTPUTS).
  std::optional<fs::path> outputs_folder;
};

// The entered shape is registered with its proposed sizes, loaded back on the same shape, developed
// into plates, handed over (flagged) and printed.
TEST_P(CatalogueSweepTest, EachShapeIsEnteredRegisteredLoadedDevelopedHandedOverAndPrinted) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape + " (" + GetParam().language + ", " + Sizes_Name(GetParam().sizes) + ")");
  Seam_Answers seams(dialogs);
  vb::ScopedDialogHost seam_guard(seams);
  const testing::Item_Outputs_Case outputs(
      "catalogue", std::string(Sizes_Name(GetParam().sizes)) + "_" + GetParam().language + "_" + shape);
  outputs_folder = outputs.folder;
  try {
    Walk(shape, seams);
  } catch (const std::exception& e) {
    ADD_FAILURE() << shape << ": " << e.what();
  }
}

void CatalogueSweepTest::Walk(const std::string& shape, Seam_Answers& host) {
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Chosen(shape);
  ASSERT_EQ(Shape_Name, shape);
  // A shape whose name only the stored items and the CAD link give (the bare T and cross pipes, the
  // tapered elbow's family name, the hidden 山形 kind) leaves the form without its size boxes.
  if (!f.Size[0].Visible) GTEST_SKIP() << shape << ": no button of the palettes offers it";
  if (!Sizes_Walked(host)) {
    // Refused by its own check, with its message: the sizes a shop must choose for it are its own.
    RecordProperty("refused", host.refusals.front());
    return;
  }
  if (GetParam().sizes != Sizes::Proposed) {
    RecordProperty("bounded boxes", Bounds_Entered(host, GetParam().sizes));
    // A split the check's own rule takes back for sizes beyond it ("フレが大きすぎて天地板分割できません！")
    // leaves the shape a shop then gets, which the sweep walks as a shape of its own.
    if (Shape_Name != shape) {
      ASSERT_FALSE(host.switched.empty()) << shape << " became " << Shape_Name << " without a message";
      RecordProperty("refused", host.switched);
      return;
    }
    // "+" checks the whole set of bounds once more: a refusal there is the check's own, for sizes that
    // stand together beyond what it accepts.
    host.typing_own_sizes = true;
    f.Size[26].Type("1+");
    host.typing_own_sizes = false;
    if (!host.refusals.empty()) {
      RecordProperty("refused", host.refusals.front());
      return;
    }
  } else {
    f.Size[26].Type("1+");
  }
  ASSERT_EQ(Figure_Ready, -1);
  // In English the sketch draws its words in English.
  if (English() && GetParam().sizes == Sizes::Proposed) {
    std::string drawn;
    for (const std::string& text : Japanese_Drawn(*Input_F)) drawn += " [" + text + "]";
    EXPECT_TRUE(drawn.empty()) << shape << " draws Japanese in English:" << drawn;
  }
  const bool bounded = GetParam().sizes != Sizes::Proposed;
  host.registering = bounded ? OK() : 0;
  const Item typed = Item_Of_Entry_Form(*Input_F);
  const bool registered = Registered(!bounded);
  host.registering = 0;
  if (!host.refusals.empty()) {
    RecordProperty("refused", host.refusals.front());
    return;
  }
  ASSERT_TRUE(registered);
  const double id = Nyuryoku_ID;

  f.CB_ReDel.UserClick();
  ASSERT_TRUE(DataSelect_F.IsLoaded());
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(Shape_Name, shape);
  EXPECT_EQ(Item_Differences(typed, As_Compared(Item_Of_Entry_Form(*Input_F), typed)), std::vector<std::string>{})
      << "typed / loaded";
  // The stored rows keep the item, not the form's layout of it.
  Item stored = As_Compared(Item_Of_Stored(id), typed);
  stored.layout = typed.layout;
  EXPECT_EQ(Item_Differences(typed, stored), std::vector<std::string>{}) << "typed / stored";
  if (Developed(shape)) {
    ASSERT_TRUE(f.CB_Tenkai.Enabled);
    f.CB_Tenkai.UserClick();
    ASSERT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
    EXPECT_GT(Stored_Plates(), 0);
    // 戻る on an item being corrected asks whether to store it with the window's settings: the walk keeps
    // the item as it was registered (Cancel in Japanese, No in English).
    dialogs.Answer(English() ? vb::vbNo : vb::vbCancel, std::nullopt, English() ? "Setting preservation selection" : "設定保存選択");
    Purazuma_F->CB_Cancel.UserClick();
  }
  f.CB_Cancel.UserClick();

  if (Developed(shape)) {
    Start_F->CB_Purazuma.UserClick();
    SelectNest_F->CB_Send.UserClick();
    if (outputs_folder) testing::Item_Outputs_Copy_Handover(*outputs_folder / "handover");
    EXPECT_TRUE(Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsBool(false));
  }

  EXPECT_GT(Printed_Rows(0, "単品図_角"), 0);
}

// Every kind button of the secondary-material form's four groups (the plasma-cut and the ready-made
// round fittings, the flexible ducts, the flanges and the other materials), taken from the form's own
// button arrays: each kind chosen on the new job, its size boxes clicked into and filled (a box the kind
// leaves empty takes 100, an angle 45), completed with "+" and registered; its stored size row holds a
// size for each symbol the kind uses and 0 for every other. The single-item sheet then prints them.
class SecondaryMaterialSweepTest : public CatalogueSweepTest {};

TEST_P(SecondaryMaterialSweepTest, EachKindButtonIsEnteredRegisteredAndPrinted) {
  const testing::Item_Outputs_Case outputs("forms", std::string("secondary_materials_") + GetParam().language);
  outputs_folder = outputs.folder;
  Seam_Answers host(dialogs);
  vb::ScopedDialogHost guard(host);
  Start_F->CB_MFINput.UserClick();
  InputMF_F_Entry& mf = InputMF_F_E();
  int number = 0;
  int registered = 0;
  struct Stored {
    std::string kind;
    std::vector<std::string> sizes;  // boxes 0-12 as registered, "" for a hidden box
    double id;                       // its 丸副入力ID
  };
  std::vector<Stored> stored;
  for (vb::ControlArray<vb::CommandButton>* group : {&mf.CB_Maru, &mf.CB_Maru_Kisei, &mf.CB_Fureki, &mf.CB_FG}) {
    for (const int16_t index : group->Indexes()) {
      const std::string button = (*group)[index].FullName();
      SCOPED_TRACE(button);
      try {
        mf.TB_TanpinNbr1.Text = "M";
        mf.TB_TanpinNbr2.Text = std::to_string(++number);
        (*group)[index].UserClick();
        std::string kind;
        int16_t kind_group = 0;
        kind = MF_Kind_Name(kind_group);
        ASSERT_FALSE(kind.empty());
        host.refusals.clear();
        host.typing_own_sizes = true;
        for (int16_t b = 0; b <= 12 && host.refusals.empty(); ++b) {
          vb::TextBox& box = mf.Size[b];
          if (!box.Visible) continue;
          box.UserClick();
          box.Type((box.Text.get().empty() ? std::string(mf.LabelN[b].Caption.get() == "θ" ? "45" : "100")
                                           : std::string()) + "\r");
        }
        host.typing_own_sizes = false;
        if (!host.refusals.empty()) {
          RecordProperty("refused " + kind, host.refusals.front());
          continue;
        }
        mf.Size[13].Text = "";
        mf.Size[13].Type("3+");
        ASSERT_EQ(Figure_Ready, -1) << kind;
        const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_丸副_単体設定").AsInt32();
        dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
        mf.CB_Out.UserClick();
        ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_丸副_単体設定").AsInt32(), before + 1) << kind;
        ++registered;
        // The size row by position: 1-21 hold W1 H1 L1 W2 H2 L2 W3 H3 L3 C1-C6 F1 F2 S1 S2 Sita R1.
        static constexpr const char* columns[] = {"W1", "H1", "L1", "W2", "H2", "L2", "W3", "H3", "L3", "C1", "C2",
                                                  "C3", "C4", "C5", "C6", "F1", "F2", "S1", "S2", "Sita1", "R1"};
        db::Recordset rs;
        const double rs_id = Data_Con.Scalar("SELECT MAX(丸副入力ＩＤ) FROM Data_丸副_ｻｲｽﾞ").AsDouble(0);
        rs.Open(Data_Con, "SELECT * FROM Data_丸副_ｻｲｽﾞ WHERE 丸副入力ＩＤ = ?", {rs_id});
        ASSERT_FALSE(rs.Eof());
        for (int p = 1; p <= 21; ++p) {
          const int symbol = Size_Symbol_Index(columns[p - 1]);
          if (Size_Map[static_cast<std::size_t>(symbol)] == Spare_Box)
            EXPECT_EQ(rs[p].AsDouble(0), 0) << kind << " stores a " << columns[p - 1] << " it does not use";
        }
        rs.Close();
        std::vector<std::string> entered;
        for (int16_t b = 0; b <= 12; ++b) entered.push_back(mf.Size[b].Visible ? mf.Size[b].Text.get() : "");
        stored.push_back({kind, entered, rs_id});
      } catch (const std::exception& e) {
        ADD_FAILURE() << button << ": " << e.what();
      }
    }
  }
  // 修正 lists the job's items: each, chosen on its row and loaded, is its kind with the sizes it was
  // registered with.
  for (std::size_t k = 0; k < stored.size(); ++k) {
    SCOPED_TRACE(stored[k].kind);
    mf.CB_ReDel.UserClick();
    ASSERT_TRUE(DataSelectMF_F.IsLoaded());
    ASSERT_EQ(DataSelectMF_F->List_Data.ListCount(), static_cast<int16_t>(stored.size()));
    const std::vector<double>& rows = DataSelectMF_F_E().List_IDs;
    const auto row = std::find(rows.begin(), rows.end(), stored[k].id);
    ASSERT_NE(row, rows.end());
    DataSelectMF_F->List_Data.UserSelect(static_cast<int16_t>(row - rows.begin()));
    DataSelectMF_F->CB_Load.UserClick();
    int16_t loaded_group = 0;
    EXPECT_EQ(MF_Kind_Name(loaded_group), stored[k].kind);
    for (int16_t b = 0; b <= 12; ++b) {
      const std::string& was = stored[k].sizes[static_cast<std::size_t>(b)];
      if (!was.empty())
        EXPECT_EQ(vb::Val(mf.Size[b].Text.get()), vb::Val(was)) << "box " << mf.LabelN[b].Caption.get();
    }
  }
  mf.CB_Cancel.UserClick();
  EXPECT_GT(registered, 0);
  RecordProperty("registered", registered);

  EXPECT_GT(Printed_Rows(1, "単品図_丸副"), 0);

  // The sheet draws the items it prints, whatever the secondary-material form holds: printed again with
  // the form open on the first item loaded back, and on the first kind chosen afresh, every sketch is the
  // one printed with the form closed. The workbook goes before each print (a second 作成 adds its sheets
  // to the one that stands), and the case's outputs keep the first print.
  ASSERT_FALSE(stored.empty());
  const fs::path book = fs::path(Data_Folder) / Report_Book_Name;
  const std::vector<std::string> closed = sheet::testing::Pictures(book);
  ASSERT_FALSE(closed.empty());
  outputs_folder.reset();
  auto printed_again = [&](const char* context) {
    fs::remove(book);
    ASSERT_GT(Printed_Rows(1, "単品図_丸副"), 0) << context;
    EXPECT_TRUE(sheet::testing::Pictures(book) == closed) << "the sketches differ " << context;
  };
  Start_F->CB_MFINput.UserClick();
  InputMF_F_E().CB_ReDel.UserClick();
  ASSERT_TRUE(DataSelectMF_F.IsLoaded());
  const std::vector<double>& rows = DataSelectMF_F_E().List_IDs;
  const auto first = std::find(rows.begin(), rows.end(), stored.front().id);
  ASSERT_NE(first, rows.end());
  DataSelectMF_F->List_Data.UserSelect(static_cast<int16_t>(first - rows.begin()));
  DataSelectMF_F->CB_Load.UserClick();
  printed_again("with the first item loaded");
  InputMF_F_E().CB_Cancel.UserClick();
  Start_F->CB_MFINput.UserClick();
  InputMF_F_Entry& again = InputMF_F_E();
  again.CB_Maru[again.CB_Maru.Indexes().front()].UserClick();
  printed_again("with a kind chosen");
  again.CB_Cancel.UserClick();
}

// Every kind button of the block form, from the form's own button array: each kind chosen on the new job,
// its size boxes clicked into and typed (a plain 500, an angle 45; what the check proposes is kept),
// completed with "+" on the settings the new specification gives and registered, then printed on the
// block's single-item sheet.
TEST_P(SecondaryMaterialSweepTest, EachBlockKindIsEnteredRegisteredAndPrinted) {
  const testing::Item_Outputs_Case outputs("forms", std::string("blocks_") + GetParam().language);
  outputs_folder = outputs.folder;
  Seam_Answers host(dialogs);
  vb::ScopedDialogHost guard(host);
  Start_F->CB_Blk_K_Input.UserClick();
  Input_Blk_K_F_Entry& b = Input_Blk_K_F_E();
  int number = 0;
  int registered = 0;
  for (const int16_t index : b.CB_Blk_K.Indexes()) {
    SCOPED_TRACE(b.CB_Blk_K[index].FullName());
    try {
      b.TB_TanpinNbr1.Text = "B";
      b.TB_TanpinNbr2.Text = std::to_string(++number);
      b.CB_Blk_K[index].UserClick();
      const std::string kind = Shape_Name;
      host.refusals.clear();
      host.typing_own_sizes = true;
      for (int16_t i = 0; i <= 12 && host.refusals.empty(); ++i) {
        vb::TextBox& box = b.Size[i];
        if (!box.Visible) continue;
        box.UserClick();
        box.Type((box.Text.get().empty() ? std::string(b.LabelN[i].Caption.get() == "θ" ? "45" : "500")
                                         : std::string()) + "\r");
      }
      host.typing_own_sizes = false;
      if (!host.refusals.empty()) {
        RecordProperty("refused " + kind, host.refusals.front());
        continue;
      }
      b.Size[13].Text = "";
      b.Size[13].Type("1+");
      ASSERT_EQ(Figure_Ready, -1) << kind;
      const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾌﾞﾛｯｸ_単体設定").AsInt32();
      dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
      b.CB_Out.UserClick();
      ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾌﾞﾛｯｸ_単体設定").AsInt32(), before + 1) << kind;
      ++registered;
    } catch (const std::exception& e) {
      ADD_FAILURE() << b.CB_Blk_K[index].FullName() << ": " << e.what();
    }
  }
  b.CB_Cancel.UserClick();
  EXPECT_GT(registered, 0);

  EXPECT_GT(Printed_Rows(2, "単品図_ﾌﾞﾛｯｸ"), 0);
}

// The shapes of the catalogue entered one after another on the proposed sizes, as a shop enters its
// items: each registered as item SA-`number`.
class EntryOrderTest : public CatalogueSweepTest {
 protected:
  // The shape entered with its proposed sizes and registered: its 入力ＩＤ, or none when the entry form
  // does not offer it or its check or registration refused the proposed sizes. `proposed` gets each shown
  // box's label and text as the walk left them.
  std::optional<double> Entered(const std::string& shape, int number, Seam_Answers& host,
                                std::string* proposed = nullptr) {
    Item_Number("SA", std::to_string(number));
    Chosen(shape);
    if (!Input_F_E->Size[0].Visible || Shape_Name != shape) return std::nullopt;
    host.refusals.clear();
    if (!Sizes_Walked(host)) return std::nullopt;
    if (proposed != nullptr) {
      proposed->clear();
      for (int16_t i = 0; i <= 25; ++i)
        if (Input_F_E->Size[i].Visible)
          *proposed += Input_F_E->LabelN[i].Caption.get() + "=" + Input_F_E->Size[i].Text.get() + " ";
    }
    Input_F_E->Size[26].Type("1+");
    if (Figure_Ready != -1 || !Registered() || !host.refusals.empty()) return std::nullopt;
    return Nyuryoku_ID;
  }
  // The stored size row of an item, its id left out.
  static std::string Stored_Sizes(double id) {
    db::Recordset rs;
    rs.Open(Data_Con, "SELECT * FROM Data_角_ｻｲｽﾞ WHERE 入力ＩＤ = ?", {id});
    std::string text;
    for (int c = 0; c < rs.FieldCount(); ++c)
      if (rs.FieldName(c) != "入力ＩＤ") text += rs.FieldName(c) + "=" + rs[c].AsString("") + " ";
    return text;
  }
};

// The shapes entered before another in the same run: a standard length of the proposed sizes, a branch
// whose sketch starts its checks afresh, the U pipe, a wide-angle elbow. Between them they leave in the
// entry's working sizes and the size block most of what a shape may hold: the U pipe's and the elbow's
// bend angles, the branch's leg sizes.
constexpr const char* Sheet_Predecessors[] = {"定尺", "２又_S-S", "U字管", "広角ｴﾙﾎﾞ"};

// A new shape is a new item: the sizes the entry form proposes for it, and those 登録 stores, are the
// same whichever shape was entered before it.
TEST_P(EntryOrderTest, AShapeProposesAndStoresTheSameSizesAfterAnotherShape) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  Seam_Answers seams(dialogs);
  vb::ScopedDialogHost seam_guard(seams);
  Start_F->CB_KakuInput.UserClick();
  int number = 1;
  std::string proposed_first;
  const std::optional<double> first = Entered(shape, number++, seams, &proposed_first);
  if (!first) GTEST_SKIP() << shape << ": not entered on its proposed sizes";
  const std::string stored_first = Stored_Sizes(*first);
  for (const char* predecessor : Sheet_Predecessors) {
    if (predecessor == shape || !Entered(predecessor, number++, seams)) continue;
    std::string proposed;
    const std::optional<double> again = Entered(shape, number++, seams, &proposed);
    ASSERT_TRUE(again.has_value()) << shape << " after " << predecessor;
    EXPECT_EQ(proposed, proposed_first) << shape << " proposed after " << predecessor;
    EXPECT_EQ(Stored_Sizes(*again), stored_first) << shape << " stored after " << predecessor;
  }
  Input_F_E->CB_Cancel.UserClick();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EntryOrderTest, ::testing::ValuesIn(Order_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) { return std::to_string(info.index); });

// Each two-way branch chosen on a new installation proposes, and stores, its inlet 300 high and its
// outlets as high as the inlet: none starts with a height of 0.
class BranchHeightTest : public EntryOrderTest {};

TEST_P(BranchHeightTest, ABranchChosenFirstIsThreeHundredHigh) {
  const std::string& shape = GetParam().shape;
  Seam_Answers seams(dialogs);
  vb::ScopedDialogHost seam_guard(seams);
  Start_F->CB_KakuInput.UserClick();
  std::string proposed;
  const std::optional<double> id = Entered(shape, 1, seams, &proposed);
  ASSERT_TRUE(id.has_value()) << shape;
  EXPECT_NE(proposed.find("H1=300 "), std::string::npos) << proposed;
  const std::string stored = Stored_Sizes(*id);
  for (const char* height : {"H1=300 ", "H2=300 ", "H3=300 "})
    EXPECT_NE(stored.find(height), std::string::npos) << height << " in " << stored;
}

INSTANTIATE_TEST_SUITE_P(Branches, BranchHeightTest,
                         ::testing::Values(Sweep_Case{"ja", "２又_S-S"}, Sweep_Case{"ja", "２又_S-C"},
                                           Sweep_Case{"ja", "２又_R-S"}, Sweep_Case{"ja", "２又_R-R"}),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) { return std::to_string(info.index); });

// A shop prints its items one after another: the sketch of an item on the single-item sheet is the one
// printed for it alone, whatever item was drawn before it in the same run. The job holds the item, then
// each predecessor followed by the item again; the sheet prints them in that order, and every picture of
// the item is the first one, which the sheet drew right after the item's own entry (the entry proposes
// and stores the same item after each predecessor, as the test above holds).
class SheetOrderTest : public EntryOrderTest {};

TEST_P(SheetOrderTest, AnItemsSketchIsTheSameAfterAnotherItemsSketch) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  Seam_Answers seams(dialogs);
  vb::ScopedDialogHost seam_guard(seams);
  Start_F->CB_KakuInput.UserClick();
  int number = 1;
  const std::optional<double> first = Entered(shape, number++, seams);
  if (!first) GTEST_SKIP() << shape << ": not entered on its proposed sizes";
  // The predecessors placed, each followed by the item again.
  std::vector<std::string> before;
  for (const char* predecessor : Sheet_Predecessors) {
    if (predecessor == shape || !Entered(predecessor, number++, seams)) continue;
    ASSERT_TRUE(Entered(shape, number++, seams).has_value()) << shape << " after " << predecessor;
    before.emplace_back(predecessor);
  }
  Input_F_E->CB_Cancel.UserClick();
  ASSERT_GT(Printed_Rows(0, "単品図_角"), 0);
  const std::vector<std::string> pictures = sheet::testing::Pictures(fs::path(Data_Folder) / Report_Book_Name);
  ASSERT_EQ(pictures.size(), 1 + 2 * before.size());
  // A picture that differs is kept beside the first for a person to compare.
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  for (std::size_t i = 0; i < before.size(); ++i) {
    const std::string& predecessor = before[i];
    if (pictures[2 + 2 * i] == pictures[0]) continue;
    ADD_FAILURE() << shape << " after " << predecessor;
    if (out == nullptr || *out == '\0') continue;
    vb::WriteFileBytes(fs::path(out) / ("sheet_order_" + shape + ".png"), pictures[0]);
    vb::WriteFileBytes(fs::path(out) / ("sheet_order_" + shape + "_after_" + predecessor + ".png"), pictures[2 + 2 * i]);
  }
}

// A printed sheet draws the stored item it prints, whatever the program did before it: the sketch of an
// item printed right after its registration (the entry form emptied for the next item) is the one
// printed with the entry form closed, while another shape is half typed in it, while the item itself is
// loaded back into it, and after the item was developed and handed over to the nesting, on either
// language's screen. A sketch that differs is kept beside the first for a person to compare.
class SheetContextTest : public EntryOrderTest {
 protected:
  // The sketch of the job's one item on the single-item sheet. The workbook goes after: a second 作成
  // adds its sheets to the workbook that stands, beside the first.
  std::string Sketch() {
    if (Printed_Rows(0, "単品図_角") <= 0) return {};
    const std::vector<std::string> pictures = sheet::testing::Pictures(fs::path(Data_Folder) / Report_Book_Name);
    fs::remove(fs::path(Data_Folder) / Report_Book_Name);
    return pictures.empty() ? std::string() : pictures.front();
  }
  void Compare(const std::string& shape, const std::string& first, const char* context) {
    const std::string after = Sketch();
    if (after == first) return;
    ADD_FAILURE() << shape << ": its sketch differs " << context;
    const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
    if (out == nullptr || *out == '\0') return;
    vb::WriteFileBytes(fs::path(out) / ("sheet_context_" + shape + ".png"), first);
    vb::WriteFileBytes(fs::path(out) / ("sheet_context_" + shape + "_" + context + ".png"), after);
  }
};

TEST_P(SheetContextTest, AnItemsSketchIsTheSameWhateverTheProgramDidBefore) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  Seam_Answers seams(dialogs);
  vb::ScopedDialogHost seam_guard(seams);
  Start_F->CB_KakuInput.UserClick();
  if (!Entered(shape, 1, seams)) GTEST_SKIP() << shape << ": not entered on its proposed sizes";
  const std::string first = Sketch();
  ASSERT_FALSE(first.empty());
  Input_F_E->CB_Cancel.UserClick();
  Compare(shape, first, "with_the_entry_form_closed");

  // Another shape half typed: chosen, its sizes proposed, not registered.
  Start_F->CB_KakuInput.UserClick();
  Chosen(shape == "丸短管" ? "定尺" : "丸短管");
  Compare(shape, first, "with_another_shape_typed");
  Input_F_E->CB_Cancel.UserClick();

  Start_F->CB_KakuInput.UserClick();
  Input_F_E->CB_ReDel.UserClick();
  ASSERT_TRUE(DataSelect_F.IsLoaded());
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(Shape_Name, shape);
  Compare(shape, first, "with_the_item_loaded");
  if (Developed(shape)) {
    ASSERT_TRUE(Input_F_E->CB_Tenkai.Enabled);
    Input_F_E->CB_Tenkai.UserClick();
    ASSERT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
    // 戻る keeps the item as it was registered.
    dialogs.Answer(English() ? vb::vbNo : vb::vbCancel, std::nullopt,
                   English() ? "Setting preservation selection" : "設定保存選択");
    Purazuma_F->CB_Cancel.UserClick();
  }
  Input_F_E->CB_Cancel.UserClick();
  if (!Developed(shape)) return;
  Start_F->CB_Purazuma.UserClick();
  SelectNest_F->CB_Send.UserClick();
  Compare(shape, first, "after_a_hand_over");
}

// The shapes the entry form offers, each on the Japanese and on the English screen.
std::vector<Sweep_Case> Sheet_Context_Shapes() {
  std::vector<Sweep_Case> out = Order_Shapes();
  for (const Sweep_Case& c : Order_Shapes()) out.push_back({"en", c.shape, c.sizes});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SheetContextTest, ::testing::ValuesIn(Sheet_Context_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           return std::string(info.param.language) + "_" + std::to_string(info.index);
                         });

// A shop prints while an item is half typed: each sheet of the report menu (its own boxes, one at a time)
// prints the job's stored items, a square duct with an opening, a round fitting and a block, and the
// block form's 印刷 prints its picture; the entry form that is open keeps the sizes typed into it, block
// and boxes, whichever sheet drew its items meanwhile.
class PrintedSheetsTest : public CatalogueSweepTest {
 protected:
  // The size block the entry forms share, with the texts of the open form's shown boxes.
  struct Typed {
    Item_Size block;
    std::vector<std::string> boxes;
  };
  template <class Form>
  static Typed Typed_On(Form& form, int16_t last) {
    Typed typed{Input_F->Sizes(), {}};
    for (int16_t i = 0; i <= last; ++i) typed.boxes.push_back(form.Size[i].Visible ? form.Size[i].Text.get() : "");
    return typed;
  }
  static bool Block_Kept(const Typed& typed, const std::string& after) {
    for (int k = 0; k < Item_Size_Slots; ++k)
      EXPECT_EQ(Input_F->Sizes()[static_cast<std::size_t>(k)], typed.block[static_cast<std::size_t>(k)])
          << "slot " << k << " after " << after;
    return Input_F->Sizes() == typed.block;
  }
  // Each box of the report menu ticked alone and 作成 pressed, every input date chosen, each on a workbook
  // of its own: the open form keeps what was typed; a single-item sheet draws the items it holds. The
  // first sheet that loses a size ends the walk (every later one would only repeat the loss).
  template <class Form>
  void Every_Sheet_Keeps(Form& form, int16_t last) {
    const Typed typed = Typed_On(form, last);
    ASSERT_NE(std::count_if(typed.block.begin(), typed.block.end(), [](double v) { return v != 0; }), 0);
    for (const int16_t box : Print_F->CBox_Print.Indexes()) {
      Start_F->Command1.UserClick();
      vb::ListBox& dates = Print_F->PrintList_Data;
      for (int16_t i = 0; i < dates.ListCount(); ++i)
        if (!dates.Selected(i)) dates.UserSelect(i);
      const std::string sheet = Print_F->CBox_Print[box].Caption.get();
      for (const int16_t i : Print_F->CBox_Print.Indexes())
        Print_F->CBox_Print[i].Value = i == box ? vb::vbChecked : vb::vbUnchecked;
      dialogs.Answer(vb::vbOK, std::nullopt, "確認");
      Print_F->CB_Make.UserClick();
      const fs::path book = fs::path(Data_Folder) / Report_Book_Name;
      ASSERT_TRUE(fs::is_regular_file(book)) << sheet;
      if (sheet.rfind("単品図", 0) == 0) EXPECT_FALSE(sheet::testing::Pictures(book).empty()) << sheet;
      fs::remove(book);
      EXPECT_EQ(Typed_On(form, last).boxes, typed.boxes) << sheet;
      if (!Block_Kept(typed, sheet)) return;
    }
  }
};

TEST_P(PrintedSheetsTest, EverySheetLeavesTheSizesTypedInTheOpenEntryForm) {
  Seam_Answers host(dialogs);
  vb::ScopedDialogHost guard(host);
  // The square duct, with an opening on its first face.
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  Item_Number("SA", "1");
  Chosen("短管");
  ASSERT_TRUE(Sizes_Walked(host));
  f.Size[26].Type("1+");
  ASSERT_TRUE(f.CB_Kaikou.Enabled);
  f.CB_Kaikou.UserClick();
  Kaikou_F_Entry& k = Kaikou_F_E();
  k.CBox_Kei[0].Text = "四角";
  k.CBox_Kei[0].Type("\r");
  for (vb::TextBox* box : {&k.TB_X[0], &k.TB_Y[0], &k.TB_Size1[0], &k.TB_Size2[0]}) box->Type("50\r");
  k.CB_Exit.UserClick();
  ASSERT_TRUE(Registered());
  f.CB_Cancel.UserClick();

  // A plasma-cut round fitting.
  Start_F->CB_MFINput.UserClick();
  InputMF_F_Entry& mf = InputMF_F_E();
  const auto type_mf = [](InputMF_F_Entry& form) {
    for (int16_t b = 0; b <= 12; ++b) {
      vb::TextBox& box = form.Size[b];
      if (!box.Visible) continue;
      box.UserClick();
      box.Type((box.Text.get().empty() ? std::string(form.LabelN[b].Caption.get() == "θ" ? "45" : "150")
                                       : std::string()) + "\r");
    }
  };
  mf.TB_TanpinNbr1.Text = "M";
  mf.TB_TanpinNbr2.Text = "1";
  mf.CB_Maru[mf.CB_Maru.Indexes().front()].UserClick();
  type_mf(mf);
  mf.Size[13].Text = "";
  mf.Size[13].Type("3+");
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  mf.CB_Out.UserClick();
  ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_丸副_単体設定").AsInt32(), 1);
  mf.CB_Cancel.UserClick();

  // A block.
  Start_F->CB_Blk_K_Input.UserClick();
  Input_Blk_K_F_Entry& b = Input_Blk_K_F_E();
  const auto type_block = [&b] {
    for (int16_t i = 0; i <= 12; ++i) {
      vb::TextBox& box = b.Size[i];
      if (!box.Visible) continue;
      box.UserClick();
      box.Type((box.Text.get().empty() ? std::string(b.LabelN[i].Caption.get() == "θ" ? "45" : "500")
                                       : std::string()) + "\r");
    }
  };
  b.TB_TanpinNbr1.Text = "B";
  b.TB_TanpinNbr2.Text = "1";
  b.CB_Blk_K[b.CB_Blk_K.Indexes().front()].UserClick();
  type_block();
  b.Size[13].Text = "";
  b.Size[13].Type("1+");
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  b.CB_Out.UserClick();
  ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾌﾞﾛｯｸ_単体設定").AsInt32(), 1);
  // The next block typed, not registered, and its picture printed by the form's 印刷 (which empties the
  // form's boxes for the next block, by design, but leaves the block it typed into).
  b.TB_TanpinNbr2.Text = "2";
  b.CB_Blk_K[b.CB_Blk_K.Indexes().front()].UserClick();
  type_block();
  {
    const Typed typed = Typed_On(b, 12);
    b.CB_Print.UserClick();
    Block_Kept(typed, "the block form's 印刷");
  }
  b.CB_Cancel.UserClick();

  // A square duct typed and not registered, a size of it typed over after the check's proposal; then
  // every sheet printed while the form stands open.
  {
    SCOPED_TRACE("the square entry form");
    Start_F->CB_KakuInput.UserClick();
    Input_F_Entry& square = *Input_F_E;
    Item_Number("SA", "2");
    Chosen("短管");
    ASSERT_TRUE(Sizes_Walked(host));
    square.Size[0].UserClick();
    square.Size[0].Type("640\r");
    ASSERT_EQ(Input_F->Sizes()[0], 640);
    Every_Sheet_Keeps(square, 25);
    square.CB_Cancel.UserClick();
  }
  // The same with a round fitting typed on the secondary-material form.
  {
    SCOPED_TRACE("the secondary-material form");
    Start_F->CB_MFINput.UserClick();
    InputMF_F_Entry& round = InputMF_F_E();
    round.TB_TanpinNbr2.Text = "2";
    round.CB_Maru[round.CB_Maru.Indexes().front()].UserClick();
    type_mf(round);
    Every_Sheet_Keeps(round, 12);
    round.CB_Cancel.UserClick();
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, PrintedSheetsTest, ::testing::Values(Sweep_Case{"ja", ""}),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) { return std::string(info.param.language); });

INSTANTIATE_TEST_SUITE_P(Catalogue, SheetOrderTest, ::testing::ValuesIn(Order_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) { return std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(Forms, SecondaryMaterialSweepTest,
                         ::testing::Values(Sweep_Case{"ja", ""}, Sweep_Case{"en", ""}),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) { return std::string(info.param.language); });

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueSweepTest, ::testing::ValuesIn(Entry_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           return std::string(Sizes_Name(info.param.sizes)) + "_" + info.param.language + "_" +
                                  std::to_string(info.index);
                         });

}  // namespace
}  // namespace catalogue_sweep_test
}  // namespace mrx6
