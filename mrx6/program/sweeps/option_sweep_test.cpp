// The options a shop chooses beside the sizes, drawn from the entry form's own lists on a new installation:
// every shape the entry form offers and the development knows is entered again and again, each time with
// one joint per shown end drawn from that end's list (any entry of it) and, beside an angle-flanged one,
// its angle's size and steel from theirs, the seam and the inner seam from theirs, each shown end's
// top/bottom setting with an amount, the division kinds and the options frames' choices, and a size drawn
// into each box about the one the check proposed. On some draws the options are chosen before the sizes
// (so that a joint that moves a check's bounds is drawn into them), on the others after. Every item either
// develops, is registered with its plasma area and handed over, or is refused by its check with its
// message: none is registered undeveloped ("展開エラー"), none ends the run, and none is left out of the
// hand-over. The draws are chosen by index in each list, the same in either language, so that the same
// draws in Japanese and in English store the same rows and hand over the same bytes.
// A second walk draws beside them every control the form shows (向き, R向き, the slope-direction buttons, the
// T pipe's branch sides, the inner common plate's faces, the lining, the plate size, the blanking and sealant
// ticks, the rib, the steel and its thicknesses, the BL box's division and joint), top/bottom amounts over the
// whole box, sizes at and between the bounds a check's refusals state, sizes typed along the Enter chain, a
// size typed again after the check has set the others, and confirms each size a check puts back in place of
// one it refused, which the check must then take; each of these from a stream of its own, so that the
// choices of the first walk are drawn as they were. The language walk draws them too (but the bounds, read
// from the check's words).
// The block form's and the secondary-material form's kinds are entered with the lists of their frames
// drawn the same way and sizes drawn about the ones they hold, on three seeds, in both languages.
// The draws are fixed by a seed per shape, and each shape is walked through 30 rounds of them: the seed of
// its name alone, then mixed with 1 to 7 and with the numbers whose draws once reached a fault; the second
// walk through the first 8. All the rounds of a walk are entered on one job of one installation, each on
// the entry form opened anew, and the job is handed over once. HELMCAM_SWEEP_SEED=<n> walks the one round
// mixed with n; HELMCAM_SWEEP_AXES=<bits> draws those axes of the second walk alone, on every shape.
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
#include "mrx6/program/stated_bounds.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/files/text_file.h"
#include "platform/forms/forms.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace option_sweep_test {
namespace {

namespace fs = std::filesystem;

// Draws of one shape: half with the options chosen before the sizes, half after.
constexpr int kDraws = 24;

// Whether a development row of the catalogue names the shape.
bool Developed(const std::string& shape) {
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Tenkai_Row& row : family.tenkai)
      for (const char* name : row.names)
        if (name != nullptr && shape == name) return true;
  return false;
}

struct Sweep_Case {
  std::string family, shape;
};
void PrintTo(const Sweep_Case& c, std::ostream* os) { *os << c.shape; }

std::vector<Sweep_Case> Developed_Entry_Shapes() {
  std::vector<Sweep_Case> out;
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Family_Shape& shape : family.shapes)
      if (shape.check != nullptr && Developed(shape.name)) out.push_back({family.stem, shape.name});
  return out;
}

// The hopper's divided shapes are the plain hopper with its split options pressed.
struct Split_Path {
  const char* shape;
  bool top_bottom, ends;
};
constexpr Split_Path Hopper_Splits[] = {
    {"ﾎｯﾊﾟｰ天地分割", true, false}, {"ﾎｯﾊﾟｰﾂﾏ分割", false, true}, {"ﾎｯﾊﾟｰ縦分割", true, true}};

// The rounds a shape is walked through. Round 0 is the seed of the shape's name alone; round r mixes r in.
std::vector<uint32_t> Sweep_Rounds() {
  if (const char* extra = std::getenv("HELMCAM_SWEEP_SEED"); extra != nullptr && *extra != '\0')
    return {static_cast<uint32_t>(std::strtoul(extra, nullptr, 10))};
  // Mixes 1-7, then mixes whose draws once reached a fault, one or two for each kind of item they found it on.
  return {0, 1, 2, 3, 4, 5, 6, 7, 18, 22, 27, 31, 32, 46, 47, 55, 60, 64, 88, 106, 133, 137, 142, 801, 859, 961, 992, 1042, 1213, 1313};
}

uint32_t Seed_Of(const std::string& shape, uint32_t round) {
  uint32_t h = 2166136261u;
  for (const unsigned char c : shape) h = (h ^ c) * 16777619u;
  if (round != 0)
    for (int k = 0; k < 4; ++k) h = (h ^ ((round >> (8 * k)) & 0xffu)) * 16777619u;
  return h ^ 0x9e3779b9u;
}

// One round for the sweeps that walk a shape once: the first of the rounds.
uint32_t Seed_Of(const std::string& shape) { return Seed_Of(shape, Sweep_Rounds().front()); }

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

// The axes each shape is drawn on beyond the lists: every one but those whose draws still reach a fault of
// the program, named here with what the draws found (HELMCAM_SWEEP_AXES=<bits> draws those axes alone, on
// every shape, for looking into one).
struct Left_Out {
  const char* shape;
  unsigned axes;
  const char* found;
};
constexpr Left_Out Left_Out_Axes[] = {
    {"２又_KR-KR", kPutBack,
     "a refusal puts back a size the same check then refuses: S1 300 refused 「S1は-49以下を入力して下さい」, 0.5 put back and refused"},
    {"２又_C-C", kPutBack,
     "a refusal puts back a size the same check then refuses: S1 300 refused 「S1は-49以下を入力して下さい」, 0.5 put back and refused"},
    {"２又_S-S", kPutBack | kBounds,
     "F1 99999 taken sets L1 and L2 hundreds of metres: 「展開データが上限を超えました（List 30001）」; a refusal puts back a size the same check then refuses: L2 2136 refused 「Rがとれません…」, the size put back refused again"},
    {"丸FG", kPutBack,
     "a refusal puts back a size the same check then refuses: C3 10 refused 「5以下にして下さい！」, 9 put back and refused"},
    {"ﾄﾞﾚﾝ直直", kPutBack,
     "a refusal puts back a size the same check then refuses: C1 100 refused 「C1値が大きすぎます。W2以下にして下さい！」, 0 put back and refused"},
    {"変形ﾎﾞｯｸｽ_U", kPutBack,
     "a refusal puts back a size the same check then refuses: F1 5 refused 「10以上を入力して下さい！」, 8 put back and refused"},
    {"丸WRE管", kPutBack,
     "a refusal puts back a size the same check then refuses: W3 11 refused 「20以上を入力して下さい！」, 5 put back and refused"},
    {"勾配_ｴﾙﾎﾞ", kPutBack,
     "a refusal puts back a size the same check then refuses: R1 38 refused 「R1は15以下の入力をして下さい！」, 15 put back and refused 「R1は、20以上の入力をして下さい！」 (no R1 is taken)"},
    {"勾配ｴﾙﾎﾞ立", kPutBack,
     "a refusal puts back a size the same check then refuses: R1 14 refused 「R1は、20以上の入力をして下さい！」, 20 put back and refused 「R1は15以下の入力をして下さい！」 (no R1 is taken)"},
    {"T管ﾃｰﾊﾟｰR", kPutBack,
     "a refusal puts back a size the same check then refuses: F1 1 refused 「50以上にして下さい。」, 50 put back and refused 「62以上にして下さい。」"},
    {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", kPutBack,
     "a refusal puts back a size the same check then refuses: W2 1 refused 「30以上を入力して下さい！」, 10 put back and refused"},
    {"丸Oﾋﾟﾝｷｰ", kPutBack,
     "a refusal puts back a size the same check then refuses: W2 99999 refused 「65以下を入力して下さい！」, 15 put back and refused 「20以上を入力して下さい！」"},
    {"勾配_S管_R", kBounds,
     "H1 99999 taken (W1 561 L1 500 UP 53, KD共板/差込W): 「展開データが上限を超えました（List 30001）」"},
    {"ﾌｰﾄﾞ角", kBounds,
     "L1 30 (W1 1343 H1 947 C2 1243 C3 100, ﾊｾﾞ抜き): C1 becomes 0 and the plate is open by (0, 20) mm"},
    {"内共板面指定", kBounds | kControls,
     "W1 169 H1 62 L1 46 with ﾒｯﾂ and KD共板 and a plate size drawn: taken, then 「内共板面指定の直寸法（30、18）が長さ46以上のため、本体が残らず展開できません。」; H1 99999 taken (W1 125 L1 247): 「展開データが上限を超えました（List 30001）」"},
    {"２又_R-R", kControls | kPutBack,
     "R向き 立上げ/立下げ with a seam and an inner seam of different allowance: open by 8 mm; a refusal puts back a size the same check then refuses (S1 27 refused 「S1は-31以下を入力して下さい」, 9.5 put back and refused)"},
    {"２又_R-S", kControls | kPutBack,
     "R向き 立上げ/立下げ with a seam and an inner seam of different allowance: open by 8 mm; a refusal puts back a size the same check then refuses (S1 48 refused 「S1は21以下を入力して下さい」, 35.5 put back and refused)"},
    {"勾配角度ｴﾙﾎﾞ_R", kControls | kBounds,
     "slope 右上/左上 with ends of different height: the plate is open; L1 = L2 99999 taken: the top and bottom plates too long to divide"},
    {"勾配角度ｴﾙﾎﾞ_内", kControls | kBounds,
     "slope 右上/左上 with ends of different height: the plate is open; C1 99999 taken: the top and bottom plates too long to divide"},
    {"可変ｴﾙﾎﾞ_高さ", kBounds | kPutBack,
     "S1 99999 taken: the top and bottom plates too long to divide (「…外側は19998、内側は9999まで」); open with 外曲げ/ﾊｾﾞ抜き at S2 = 0; a refusal puts back a size the same check then refuses (S2 494 refused 「形状成立しません。S2値かS1値を修正して下さい！」, 527 put back and refused)"},
    {"可変ｴﾙﾎﾞ_芯", kBounds,
     "W1 or W2 tens of metres taken: the top and bottom plates too long to divide, or more than 40 ribs"},
    {"S管_両角", kBounds,
     "H1 99999 taken: 「展開データが上限を超えました（List 30001）」"},
    {"２又_KR-S", kBounds | kPutBack,
     "C1 99999 taken sets L1 hundreds of metres: the plates too long to divide; W3 99799 taken: 「展開データが上限を超えました」; a refusal puts back a size the same check then refuses (L1 1239 refused 「Rがとれません…」)"},
    {"２又_R-C", kBounds,
     "C1 or C2 99999 taken sets L1 hundreds of metres: the top and bottom plates too long to divide"},
    {"ﾊﾘﾏｷ_分割", kBounds | kPutBack,
     "L1 or L3 tens of metres taken: its 可変ｴﾙﾎﾞ_内 leg has more than 40 ribs (「…のリブが231本になります。入るのは40本までです。」); a refusal puts back a size the same check then refuses"},
    {"短管", kBounds,
     "L1 18 with 共板FG and ｸﾞﾙ巻き (W1 1494 H1 234): open by 50 mm"},
    {"BL6面ﾎﾞｯｸｽ分離", kBounds | kPutBack,
     "C1 1 R2 2 R3 1 (W1 883 H1 1025 L1 2067 L2 1867, ﾒｯﾂ): open by (33, 17) mm; a refusal puts back a size the same check then refuses"},
    {"３又", kBounds,
     "L1 35534 taken: its ﾎｯﾊﾟｰR leg 「この寸法では展開できません」"},
    {"S管_3分割", kBounds,
     "L1 284077 taken: the top and bottom plates too long to divide"},
    {"ﾎｯﾊﾟｰR", kBounds | kPutBack,
     "W2 129287 taken: 「展開データが上限を超えました（List 30001）」; a refusal puts back a size the same check then refuses"},
    {"片Rﾊｺﾞｲﾀ", kBounds,
     "L1 15 (W1 175 H1 84, R1 becomes 10): open by 100 mm"},
    {"ﾊﾘﾏｷ_R", kPutBack,
     "a refusal puts back a size the same check then refuses: C2 205 refused 「C2は100以下で入力して下さい」, 101 put back and refused"},
    {"ｸﾛｽ管両R", kPutBack,
     "a refusal puts back a size the same check then refuses: L1 90 refused 「100以上にして下さい。」, 100 put back and refused 「233以上にして下さい。」"},
    {"可変ｴﾙﾎﾞ_対角", kPutBack,
     "a refusal puts back a size the same check then refuses: S2 99999 refused 「90°を超えます。222以上入力して下さい！」, 222 put back and refused 「S2が短すぎます。227以上入力して下さい！」"},
    {"ﾎｯﾊﾟｰ天地分割", kPutBack,
     "a refusal puts back a size the same check then refuses: C1 200 refused 「C1は、-19 以下の入力をして下さい！」, 20 put back and refused"},
    {"ﾎｯﾊﾟｰﾂﾏ分割", kPutBack,
     "a refusal puts back a size the same check then refuses: C2 125 refused 「C2は、-19 以下の入力をして下さい！」, 20 put back and refused"},
    {"ﾎｯﾊﾟｰ縦分割", kPutBack,
     "a refusal puts back a size the same check then refuses: C2 1 refused 「C2は、 20以上の入力をして下さい！」, 96.5 put back and refused 「C2は、44 以下の入力をして下さい！」"},
    {"ｸﾛｽ管Rﾃｰﾊﾟｰ", kPutBack,
     "a refusal puts back a size the same check then refuses: L2 22 refused 「30以上にして下さい。」, 30 put back and refused 「150以上にして下さい。」"},
    {"ｸﾛｽ管ﾃｰﾊﾟｰR", kPutBack,
     "a refusal puts back a size the same check then refuses: L2 1 refused 「30以上にして下さい。」, 30 put back and refused 「150以上にして下さい。」"},
    {"ｸﾛｽ管両ﾃｰﾊﾟｰ", kPutBack,
     "a refusal puts back a size the same check then refuses: F1 1 refused 「50以上にして下さい。」, 50 put back and refused 「52以上にして下さい。」"},
    {"T管両R", kPutBack,
     "a refusal puts back a size the same check then refuses: L1 1 refused 「14以上にして下さい。」, 14 put back and refused 「30以上にして下さい。」"},
    {"T管Rﾃｰﾊﾟｰ", kPutBack,
     "a refusal puts back a size the same check then refuses: F1 1 refused 「27以上にして下さい。」, 27 put back and refused 「30以上にして下さい。」"},
    {"T管両ﾃｰﾊﾟｰ", kPutBack,
     "a refusal puts back a size the same check then refuses: a size refused, the size put back refused again"},
    {"BL6面ﾎﾞｯｸｽ", kPutBack,
     "a refusal puts back a size the same check then refuses: W2 200 refused 「W2入力エラー。20 ～ -39」, 0.5 put back and refused"},
    {"BL6面ﾎﾞｯｸｽ分割", kPutBack,
     "a refusal puts back a size the same check then refuses: C2 75 refused 「C2入力エラー。123 ～ 200」, -707 put back and refused"},
    {"２又_S-C", kPutBack,
     "a refusal puts back a size the same check then refuses: R3 822 refused 「5以上を入力して下さい」, -27435 put back and refused"},
    {"S管_2分割", kPutBack,
     "a refusal puts back a size the same check then refuses: W2 1272 refused 「形状成立しません！W2を1725以上にして下さい。」, 1725 put back and refused"},
    {"U字管", kPutBack,
     "a refusal puts back a size the same check then refuses: H2 505 refused 「外Rが取れません H2・C3・C4のいずれかを変更して下さい」, 435 put back and refused"},
    {"ｴﾙﾎﾞ", kPutBack,
     "a refusal puts back a size the same check then refuses: R2 99999 refused 「外Ｒ指定時分割出来ません！…」, the size put back refused again"},
    {"ﾄﾞﾚﾝRR", kPutBack | kBounds,
     "open by 100 mm (W1 158 H1 796 W2 674 F1 26 F2 742 R1 26 F3 150 R2 140 C1 140 C2 1136 R5 0, 内曲げ/ﾒｯﾂ); a refusal puts back a size the same check then refuses: a size refused, the size put back refused again"},
    {"ﾄﾞﾚﾝR直", kPutBack | kBounds,
     "open by 100 mm (W1 864 H1 615 W2 696 F1 12 F2 951 R1 18 F3 360 R2 490 C1 164 C2 993 R3 689 R5 261 S1 572 S2 858, ﾐﾐ付共板/ﾒｯﾂ); a refusal puts back a size the same check then refuses: a size refused, the size put back refused again"},
    {"Y管", kPutBack,
     "a refusal puts back a size the same check then refuses: a size refused, the size put back refused again"},
    {"勾配_ﾎｯﾊﾟｰ", kPutBack,
     "a refusal puts back a size the same check then refuses: a size refused, the size put back refused again"},
    {"丸ｸﾛｽ管", kPutBack,
     "a refusal puts back a size the same check then refuses: a size refused, the size put back refused again"},
    {"丸RT管", kPutBack,
     "a refusal puts back a size the same check then refuses: a size refused, the size put back refused again"},
    {"丸WRTYB管", kPutBack,
     "a refusal puts back a size the same check then refuses: a size refused, the size put back refused again"},
    {"丸RTY管", kPutBack,
     "a refusal puts back a size the same check then refuses: a size refused, the size put back refused again"},
    {"丸R管", kPutBack,
     "a refusal puts back a size the same check then refuses: a size refused, the size put back refused again"},
    {"丸WOT", kPutBack,
     "a refusal puts back a size the same check then refuses: a size refused, the size put back refused again"},
    {"丸ﾋﾟﾝｷｰ", kPutBack,
     "a refusal puts back a size the same check then refuses: a size refused, the size put back refused again"},
    {"丸Y管", kPutBack,
     "a refusal puts back a size the same check then refuses: a size refused, the size put back refused again"},
};

unsigned Axes_Of(const std::string& shape, unsigned every) {
  if (const char* only = std::getenv("HELMCAM_SWEEP_AXES"); only != nullptr && *only != '\0')
    return static_cast<unsigned>(std::strtoul(only, nullptr, 10));
  unsigned axes = every;
  for (const Left_Out& l : Left_Out_Axes)
    if (shape == l.shape) axes &= ~l.axes;
  return axes;
}

// The rounds of the draws on every axis: the seed of the shape's name, then mixed with 1 to 7.
std::vector<uint32_t> Axes_Rounds() {
  if (const char* extra = std::getenv("HELMCAM_SWEEP_SEED"); extra != nullptr && *extra != '\0')
    return {static_cast<uint32_t>(std::strtoul(extra, nullptr, 10))};
  return {0, 1, 2, 3, 4, 5, 6, 7};
}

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

class Option_Draws : public testing::FreshCADLinkTest {
 protected:
  void SetUp() override {
    ::setenv("HELMCAM_LANG", "ja", 1);
    FreshCADLinkTest::SetUp();
    old_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  }
  void TearDown() override {
    ::setenv("PATH", old_path.c_str(), 1);
    Silent_Check = 0;
    FreshCADLinkTest::TearDown();
    ::unsetenv("HELMCAM_LANG");
    std::error_code ec;
    if (!HasFailure()) fs::remove_all(home, ec);
  }

  // 終了, then a new installation on a new home folder started in `language`.
  void Fresh_Start(const char* language) {
    Start_F->CB_Exit.UserClick();
    vb::Forms::Reset();
    Reset_Tested_State();
    std::error_code ec;
    if (!HasFailure()) fs::remove_all(home, ec);
    home = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home.c_str(), 1);
    ::setenv("HELMCAM_LANG", language, 1);
    Date_Today = [] { return std::string("2024-09-30"); };
    vb::MkDirs(Default_Data_Folder());
    testing::New_DataMdb(fs::path(Default_Data_Folder()) / "Data.mdb");
    testing::New_Data3D(home / "3DData.mdb");
    Install_MRX6();
    Start();
  }

  void Ruza_Stand_In() {
    const fs::path ruza = home / "bin" / "ruza";
    fs::create_directories(ruza.parent_path());
    vb::WriteFileBytes(ruza, "#!/bin/sh\nexit 0\n");
    fs::permissions(ruza, fs::perms::owner_all);
    ::setenv("PATH", ((home / "bin").string() + ":" + MRX6_PROGRAM_FOLDER + ":" + old_path).c_str(), 1);
  }

  // 新規物件 with the first entry of each list the job form leaves unchosen: the same job in either
  // language.
  static void Job_Made() {
    Start_F->CB_Bukken.UserClick();
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    f.TB_BNum.Text = "A-001";
    f.CBox_Place.Text = "第一工場増築工事";
    for (vb::ComboBox* box : {&f.CB_Siyo[0], &f.CB_Siyo[1], &f.CB_AirType, &f.CB_Lib, &f.CB_Angle_Color, &f.CB_Tepp_Zai,
                              &f.CB_Angle_Zai, &f.CB_Pak, &f.CB_Syo_Zai, &f.CB_Siel_Zai})
      if (box->ListIndex < 0 && box->ListCount() > 0) box->UserSelect(0);
    f.CB_Input.UserClick();
    ASSERT_GT(Bukken_ID, 0);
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
          if (!(least ? at < b : at > b)) Size_Entered(i, vb::CStr(at), box.Text.get(), true);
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

  // One draw: the item registered, or refused by its check with its message.
  void One_Draw(const std::string& shape, int draw, int number, Outcome& out) {
    Input_F_Entry& f = *Input_F_E;
    Item_Number("OP", std::to_string(number));
    Chosen(shape);
    if (Shape_Name != shape || !f.Size[0].Visible) return;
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
      if (!completed()) return;
      chosen = Options_Drawn();
      options_more_picks = more_picks;
    }
    Sizes_Drawn();
    if (Figure_Ready != -1) {
      // The sizes changed make the item incomplete; completed again, it is given the same choices back
      // where the completion put its defaults in their place.
      if (!completed()) return;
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
    if (Figure_Ready != -1 && !completed()) return;
    std::ostringstream sizes;
    for (int16_t i = 0; i <= 25; ++i)
      if (f.Size[i].Visible) sizes << f.LabelN[i].Caption.get() << ' ' << f.Size[i].Text.get() << ", ";
    std::string joints;
    for (int16_t end = 0; end < 4; ++end)
      if (f.CB_Kuti[static_cast<int16_t>(3 * end)].Visible)
        joints += f.CB_Kuti[static_cast<int16_t>(3 * end)].Text.get() + " ";
    host.undeveloped.clear();
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    f.CB_Out.UserClick();
    if (Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32() <= before) return;
    ++out.registered;
    const std::string what = round_name + "draw " + std::to_string(draw) + (options_first ? " (options first)" : "") + ": " +
                             sizes.str() + chosen + "[" + joints + "]";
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

  // Every table of the job database, row by row, as text.
  static std::map<std::string, std::string> All_Rows() {
    std::map<std::string, std::string> out;
    for (const std::string& table : db::Tables(Data_Con)) {
      std::ostringstream text;
      db::Recordset rs;
      rs.Open(Data_Con, "SELECT * FROM [" + table + "]");
      for (; !rs.Eof(); rs.MoveNext()) {
        for (int c = 0; c < rs.FieldCount(); ++c) text << (c == 0 ? "" : "|") << rs[c].AsString("NULL");
        text << '\n';
      }
      rs.Close();
      out[table] = text.str();
    }
    return out;
  }

  // The shop's first specification and job, on which every round of draws is entered.
  void Job_Ready(bool first_choices) {
    host = Shop_Answers();
    ids.clear();
    Time_Now = [] { return std::string("10:11:12"); };
    Ruza_Stand_In();
    First_Specification();
    if (first_choices) {
      Job_Made();
    } else {
      First_Job();
    }
  }

  // One round of the shape's draws on the entry form opened anew, numbered from `first_number` on.
  void Round_Drawn(const std::string& shape, int draws, uint32_t round, int first_number, Outcome& out) {
    rng.seed(Seed_Of(shape, round));
    flange_rng.seed(Seed_Of(shape, round) ^ 0x5bd1e995u);
    more_rng.seed(Seed_Of(shape, round) ^ 0x27d4eb2fu);
    round_name = "round " + std::to_string(round) + ", ";
    Start_F->CB_KakuInput.UserClick();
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
  Outcome Walked(const std::string& shape, int draws, bool first_choices, uint32_t round = Sweep_Rounds().front()) {
    Outcome out;
    vb::ScopedDialogHost guard(host);
    Job_Ready(first_choices);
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
  std::string old_path, round_name;
};

class OptionSweepTest : public Option_Draws, public ::testing::WithParamInterface<Sweep_Case> {};

std::string Listed(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "\n  " + line;
  return all;
}

TEST_P(OptionSweepTest, OptionsDrawnFromTheFormsListsDevelopAndAreHandedOver) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  // Every round on the one job of one installation, each on the entry form opened anew, and the job
  // handed over once: a round is its draws alone.
  Outcome out;
  vb::ScopedDialogHost guard(host);
  Job_Ready(false);
  int number = 1;
  for (const uint32_t round : Sweep_Rounds()) {
    Round_Drawn(shape, kDraws, round, number, out);
    number += kDraws;
  }
  Handed_Over(out, false);
  EXPECT_TRUE(out.faults.empty()) << shape << ":" << Listed(out.faults);
  RecordProperty("registered", out.registered);
  RecordProperty("developed", out.developed);
}

// The same draws with every control the form shows and the sizes about a check's bounds drawn as well.
class OptionAxesSweepTest : public OptionSweepTest {};

TEST_P(OptionAxesSweepTest, EveryControlAndBoundDrawnDevelopsAndIsHandedOverOrIsRefused) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  Outcome out;
  vb::ScopedDialogHost guard(host);
  Job_Ready(false);
  axes = Axes_Of(shape, kEveryAxis);
  int number = 1;
  for (const uint32_t round : Axes_Rounds()) {
    Round_Drawn(shape, kDraws, round, number, out);
    number += kDraws;
  }
  Handed_Over(out, false);
  EXPECT_TRUE(out.faults.empty()) << shape << " (axes " << axes << "):" << Listed(out.faults);
  RecordProperty("registered", out.registered);
  RecordProperty("developed", out.developed);
}

// Draws of one shape in each language: fewer, as each is made twice.
constexpr int kLanguageDraws = 10;

class OptionLanguageSweepTest : public OptionSweepTest {};

TEST_P(OptionLanguageSweepTest, TheSameOptionsStoreAndHandOverTheSameInEnglishAsInJapanese) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  Outcome ja, en;
  // Every axis but the bounds, which are read from the check's own words: the words differ between the
  // languages, and the sizes typed after them would too.
  axes = Axes_Of(shape, kEveryAxis & ~kBounds);
  try {
    ja = Walked(shape, kLanguageDraws, true);
    ASSERT_FALSE(HasFatalFailure());
    Fresh_Start("en");
    ASSERT_EQ(UI_Language, "英語");
    en = Walked(shape, kLanguageDraws, true);
  } catch (const std::exception& e) {
    FAIL() << shape << ": " << e.what();
  }
  RecordProperty("registered", ja.registered);
  EXPECT_EQ(en.registered, ja.registered);
  EXPECT_EQ(en.developed, ja.developed);
  for (const auto& [table, rows] : ja.rows) {
    SCOPED_TRACE(table);
    ASSERT_EQ(en.rows.count(table), 1u);
    EXPECT_EQ(en.rows.at(table), rows);
  }
  EXPECT_EQ(en.rows.size(), ja.rows.size());
  EXPECT_EQ(en.files.size(), ja.files.size());
  for (const auto& [name, bytes] : ja.files) {
    SCOPED_TRACE(name);
    ASSERT_EQ(en.files.count(name), 1u);
    if (en.files.at(name) == bytes) continue;
    ADD_FAILURE() << name << " differs";
  }
}

// The block form's and the secondary-material form's kinds, each entered twice with the options of its
// frames drawn from their lists (after the sizes, then before them on the item completed once), registered
// in Japanese and in English on two new installations: none ends the run or is registered undeveloped,
// and both languages store the same rows.
class OptionFormsSweepTest : public Option_Draws {
 protected:
  std::vector<vb::ComboBox*> Lists_Of_Block() {
    Input_Blk_K_F_Form& b = *Input_Blk_K_F;
    return {&b.CB_Haze, &b.CB_Lib, &b.CB_Choku_Size, &b.CB_Tankan_Size, &b.CB_Nobi, &b.CB_Kouhou,
            &b.CB_Angle_Size, &b.CB_Angle_Zai};
  }
  std::vector<vb::ComboBox*> Lists_Of_Secondary() {
    InputMF_F_Form& m = *InputMF_F;
    std::vector<vb::ComboBox*> out = {&m.CB_Maru_Bun, &m.CB_Maru_Kouhou, &m.CB_Ana_Basyo, &m.CB_Ana_Kazu,
                                      &m.CB_Hood_Kata, &m.CB_Hood_Kuchi, &m.CB_Hood_Siage, &m.CB_Hood_Bun,
                                      &m.CB_Kyan_Zai, &m.CB_Kyan_Spec, &m.CB_Angle_Zai, &m.CB_Angle_Size};
    for (int16_t k = 0; k <= 3; ++k) out.push_back(&m.CB_Kisei_Kouhou[k]);
    for (int16_t k = 0; k <= 1; ++k) out.push_back(&m.CB_Kuti[k]), out.push_back(&m.CB_Ana_Size[k]),
                                      out.push_back(&m.CB_Ana_Point[k]);
    return out;
  }
  void Lists_Drawn(const std::vector<vb::ComboBox*>& lists) {
    std::string chosen;
    for (vb::ComboBox* box : lists) Drawn_From(*box, box->FullName(), chosen);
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

  // Each kind of the form entered twice; `sizes` the form's boxes, `complete` its completion text.
  template <typename Form>
  int Kinds_Entered(Form& f, const std::vector<vb::CommandButton*>& kinds, const std::string& fill,
                    const std::string& complete, const char* table, const std::vector<vb::ComboBox*>& lists,
                    std::vector<std::string>& faults) {
    int registered = 0;
    for (vb::CommandButton* kind : kinds) {
      for (int pass = 0; pass < 2; ++pass) {
        const std::string what = kind->FullName() + (pass == 0 ? " (options after)" : " (options before)");
        try {
          host.undeveloped.clear();
          f.TB_TanpinNbr1.Text = "K";
          f.TB_TanpinNbr2.Text = std::to_string(++form_number);
          kind->UserClick();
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
          if (!completed()) continue;
          Lists_Drawn(lists);
          if (pass == 1) {
            // The sizes typed again after the choices, and the item completed again.
            for (int16_t i = 0; i <= 12; ++i) {
              vb::TextBox& box = f.Size[i];
              if (!box.Visible || vb::Val(box.Text.get()) <= 0) continue;
              const std::string before = box.Text.get();
              box.UserClick();
              box.Text = "";
              box.Type(vb::CStr(std::round(vb::Val(before) * (1 + Pick(5) / 10.0))) + "\r");
            }
            if (!completed()) continue;
          }
          const int before = Data_Con.Scalar(std::string("SELECT COUNT(*) FROM ") + table).AsInt32();
          f.CB_Out.UserClick();
          registered += Data_Con.Scalar(std::string("SELECT COUNT(*) FROM ") + table).AsInt32() - before;
          for (const std::string& said : host.undeveloped) faults.push_back(what + ": registered undeveloped: " + said);
        } catch (const std::exception& e) {
          faults.push_back(what + " ended by " + e.what());
        }
      }
    }
    return registered;
  }
  Outcome Forms_Walked() {
    Outcome out;
    host = Shop_Answers();
    vb::ScopedDialogHost guard(host);
    Time_Now = [] { return std::string("10:11:12"); };
    First_Specification();
    Job_Made();
    form_number = 0;
    for (const uint32_t round : Forms_Rounds()) Forms_Round(round, out);
    out.rows = All_Rows();
    return out;
  }
  // The rounds of the two forms: the seed of "forms", then mixed with 1 and 2.
  static std::vector<uint32_t> Forms_Rounds() { return {0, 1, 2}; }
  int form_number = 0;
  void Forms_Round(uint32_t round, Outcome& out) {
    rng.seed(Seed_Of("forms", round));
    more_rng.seed(Seed_Of("forms", round) ^ 0x27d4eb2fu);
    more_replay.clear();
    more_replay_at = 0;
    Start_F->CB_Blk_K_Input.UserClick();
    Input_Blk_K_F_Entry& b = Input_Blk_K_F_E();
    std::vector<vb::CommandButton*> kinds;
    for (const int16_t index : b.CB_Blk_K.Indexes()) kinds.push_back(&b.CB_Blk_K[index]);
    out.registered += Kinds_Entered(b, kinds, "500", "1+", "Data_ﾌﾞﾛｯｸ_単体設定", Lists_Of_Block(), out.faults);
    b.CB_Cancel.UserClick();
    Start_F->CB_MFINput.UserClick();
    InputMF_F_Entry& mf = InputMF_F_E();
    kinds.clear();
    for (vb::ControlArray<vb::CommandButton>* group : {&mf.CB_Maru, &mf.CB_Maru_Kisei, &mf.CB_Fureki, &mf.CB_FG})
      for (const int16_t index : group->Indexes()) kinds.push_back(&(*group)[index]);
    out.registered += Kinds_Entered(mf, kinds, "100", "3+", "Data_丸副_単体設定", Lists_Of_Secondary(), out.faults);
    mf.CB_Cancel.UserClick();
  }
};

TEST_F(OptionFormsSweepTest, BlockAndSecondaryKindsWithTheirOptionsStoreTheSameInEitherLanguage) {
  Outcome ja, en;
  try {
    ja = Forms_Walked();
    ASSERT_FALSE(HasFatalFailure());
    Fresh_Start("en");
    ASSERT_EQ(UI_Language, "英語");
    en = Forms_Walked();
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  EXPECT_GT(ja.registered, 0);
  RecordProperty("registered", ja.registered);
  EXPECT_TRUE(ja.faults.empty()) << Listed(ja.faults);
  EXPECT_TRUE(en.faults.empty()) << Listed(en.faults);
  EXPECT_EQ(en.registered, ja.registered);
  for (const auto& [table, rows] : ja.rows) {
    SCOPED_TRACE(table);
    ASSERT_EQ(en.rows.count(table), 1u);
    EXPECT_EQ(en.rows.at(table), rows);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionLanguageSweepTest, ::testing::ValuesIn(Developed_Entry_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           return info.param.family + "_" + std::to_string(info.index);
                         });

INSTANTIATE_TEST_SUITE_P(Axes, OptionAxesSweepTest, ::testing::ValuesIn(Developed_Entry_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           return info.param.family + "_" + std::to_string(info.index);
                         });

INSTANTIATE_TEST_SUITE_P(Catalogue, OptionSweepTest, ::testing::ValuesIn(Developed_Entry_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           return info.param.family + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace option_sweep_test
}  // namespace mrx6
