// The reselection table: for every shape name of the entry form, the palette it sits on, the palette (or
// pad) button that chooses its family and the kind button that chooses it within the family. Where the
// kind buttons run the common kind sequence, the index comes from the palette's own kind rows
// (palette_tables.h) so the two can never disagree; the kind buttons with steps of their own keep their
// index here.
#include "mrx6/entry/shape_reselect.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/palette_tables.h"
#include "mrx6/entry/shape_pads.h"
#include "mrx6/shell/startup.h"

namespace mrx6 {

namespace {

using F = Input_F_Entry;
using Plain = void (F::*)();
using Indexed = void (F::*)(int16_t);
using palette::Fam;

enum class Pal : uint8_t { Square, Round };

// The first press: a palette handler of Input_F, an indexed one (round palette arrays, the sloped angle
// elbow's kind 内), or a button of one of the two shape pads.
struct First_Press {
  Plain plain = nullptr;
  Indexed indexed = nullptr;
  int8_t index = 0;
  void (Btn1_F_Form::*pad1)() = nullptr;  // a button of Btn1_F
  void (Btn2_F_Form::*pad2)() = nullptr;  // a button of Btn2_F
};
constexpr First_Press P(Plain h) { return {h}; }
constexpr First_Press P(Indexed h, int8_t index) { return {nullptr, h, index}; }
constexpr First_Press Pad1(void (Btn1_F_Form::*button)()) { return {nullptr, nullptr, 0, button}; }
constexpr First_Press Pad2(void (Btn2_F_Form::*button)()) { return {nullptr, nullptr, 0, nullptr, button}; }

// The kind step: its handler and, for the kinds that follow the common kind sequence, their family in
// the palette tables.
struct Kind_Step {
  Indexed handler = nullptr;
  int8_t family = -1;
};
constexpr Kind_Step K(Indexed h) { return {h}; }
constexpr Kind_Step K(Indexed h, Fam family) { return {h, static_cast<int8_t>(family)}; }

constexpr int8_t None = -1;     // no kind step for this name
constexpr int8_t By_Kind = -2;  // the index of this name among its family's kind rows

struct Name_Step {
  const char* name = nullptr;
  int8_t index = None;
};

enum class Extra : uint8_t {
  None,
  Branch_Sides,  // the T and cross pipes: the two branch-end options by the name's ending
  Face_Reset,    // 内共板面指定: the eight face buttons back to plain 共板
};

struct Reselect_Row {
  Pal pal;
  First_Press first;
  Kind_Step kind;
  std::array<Name_Step, 8> names;
  Extra extra = Extra::None;
};

constexpr Reselect_Row Rows[] = {
    // 1
    {Pal::Square, P(&F::CB_Tyoku_Click), K(&F::CBs_Choku_Click), {{{"定尺", 0}, {"短管", 1}, {"短管_管末勾配", 2}}}},
    {Pal::Square, P(&F::CBb_Erubo_Click), K(&F::CB_EruTeper_Click, Fam::EruTeper),
     {{{"ｴﾙﾎﾞ", None}, {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", By_Kind}, {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", By_Kind}, {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", By_Kind}}}},
    {Pal::Square, P(&F::CB_FErubo_Click), K(&F::CB_KhenEru_Click, Fam::KhenEru),
     {{{"可変ｴﾙﾎﾞ_内", By_Kind}, {"可変ｴﾙﾎﾞ_半径", By_Kind}, {"可変ｴﾙﾎﾞ_芯", By_Kind}, {"可変ｴﾙﾎﾞ_高さ", By_Kind},
       {"可変ｴﾙﾎﾞ_対角", By_Kind}, {"広角ｴﾙﾎﾞ", By_Kind}, {"広角内角ｴﾙﾎﾞ", By_Kind}}}},
    {Pal::Square, P(&F::CBF_Box_Click), K(&F::CB_Box_Click, Fam::Box),
     {{{"6面ﾎﾞｯｸｽ", By_Kind}, {"5面ﾎﾞｯｸｽ", By_Kind}, {"BL5面ﾎﾞｯｸｽ", By_Kind}, {"BL6面ﾎﾞｯｸｽ", By_Kind},
       {"BL6面ﾎﾞｯｸｽ分割", By_Kind}, {"BL6面ﾎﾞｯｸｽ分離", By_Kind}}}},
    // 5
    {Pal::Square, P(&F::CBb_S_Click), K(&F::CBs_S_Click),
     {{{"S管_R", 0}, {"S管_内角", 1}, {"S管_両角", 2}, {"S管_ﾀｲｺ", 3}, {"S管_R_中直", 4}, {"S管_2分割", 5},
       {"S管_3分割", 6}, {"S90", 7}}}},
    {Pal::Square, P(&F::CBb_2_Mata_Click), K(&F::CBs_2_Mata_Click),
     {{{"２又_R-S", 0}, {"２又_R-R", 1}, {"２又_S-S", 2}, {"２又_C-C", 3}, {"２又_KR-KR", 4}, {"２又_KR-S", 5},
       {"２又_R-C", 6}, {"２又_S-C", 7}}}},
    {Pal::Square, P(&F::CBb_3_Mata_Click), {}, {{{"３又"}}}},
    {Pal::Square, P(&F::CBb_S_90_Click), {}, {{{"90°S管_R"}, {"90°S管_内角"}, {"90°S管_両角"}}}},
    {Pal::Square, P(&F::CBb_Hari_Click), K(&F::CBs_Keijo_Click),
     {{{"ﾊﾘﾏｷ_R", 0}, {"ﾊﾘﾏｷ_内角", 1}, {"ﾊﾘﾏｷ_両角", 2}, {"U字管", 3}, {"ﾊﾘﾏｷ_分割", 4}}}},
    // 10
    {Pal::Square, P(&F::CBb_HBox_Click), K(&F::CBs_HBox_Click, Fam::HBox),
     {{{"変形ﾎﾞｯｸｽ_U", By_Kind}, {"変形ﾎﾞｯｸｽ_L", By_Kind}, {"変形ﾎﾞｯｸｽ_T", By_Kind}, {"変形ﾎﾞｯｸｽ_山", By_Kind}}}},
    {Pal::Square, P(&F::CB_Kakumaru_Click), {}, {{{"角丸"}}}},
    {Pal::Square, P(&F::CBb_Hood_Click), K(&F::CBs_Hood_Click, Fam::Hood),
     {{{"ﾌｰﾄﾞ箱形", By_Kind}, {"ﾌｰﾄﾞ山形", By_Kind}, {"ﾌｰﾄﾞ囲い"}, {"ﾌｰﾄﾞ二重_下面ｽﾛｯﾄﾙ"}, {"ﾌｰﾄﾞ二重_側面ｽﾛｯﾄﾙ"}}}},
    {Pal::Square, P(&F::CB_Sleeb_Click), K(&F::CB_Tsuba_Click, Fam::Tsuba),
     {{{"ｽﾘｰﾌﾞ_ﾂﾊﾞ無", By_Kind}, {"ｽﾘｰﾌﾞ_ﾂﾊﾞ付", By_Kind}}}},
    {Pal::Square, P(&F::CBF_Mekura_Click), K(&F::CB_Mekura_Click, Fam::Mekura),
     {{{"閉止板FG", By_Kind}, {"閉止板共板", By_Kind}, {"閉止板丸"}}}},
    // 15
    {Pal::Square, P(&F::CBb_Mekura_K_Click), K(&F::CB_Heisi_K_Click, Fam::Heisi_K),
     {{{"勾配閉止板_FG", By_Kind}, {"勾配閉止板_共板", By_Kind}}}},
    {Pal::Square, P(&F::CBb_KiriIta_Click), K(&F::CBs_KiriIta_Kaku_Click, Fam::KiriIta),
     {{{"切板_角", By_Kind}, {"切板_丸", By_Kind}, {"切板_角角", By_Kind}, {"切板_角直", By_Kind}, {"切板_角R", By_Kind}}}},
    {Pal::Square, P(&F::CBb_KiguTan_Click), K(&F::CB_kigu_Click, Fam::Kigu),
     {{{"器具短管", By_Kind}, {"器具短管ﾌﾚ", By_Kind}, {"器具短管内ﾋｮｯﾄｺ", By_Kind}, {"器具短管ﾌﾚ内ﾋｮｯﾄｺ", By_Kind}}}},
    {Pal::Square, P(&F::CB_TKan_Click), {}, {{{"T管両R"}, {"T管Rﾃｰﾊﾟｰ"}, {"T管ﾃｰﾊﾟｰR"}, {"T管両ﾃｰﾊﾟｰ"}}},
     Extra::Branch_Sides},
    {Pal::Square, P(&F::CB_Cross_Click), {}, {{{"ｸﾛｽ管両R"}, {"ｸﾛｽ管Rﾃｰﾊﾟｰ"}, {"ｸﾛｽ管ﾃｰﾊﾟｰR"}, {"ｸﾛｽ管両ﾃｰﾊﾟｰ"}}},
     Extra::Branch_Sides},
    // 20
    {Pal::Square, P(&F::CB_Cyanba_Click), {}, {{{"ﾁｬﾝﾊﾞｰ"}}}},
    {Pal::Square, P(&F::CB_Garari_Click), K(&F::CB_Garari_K_Click, Fam::Garari),
     {{{"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", By_Kind}, {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", By_Kind}}}},
    // The divided hoppers start as a plain hopper: kind 0 also clears both splits.
    {Pal::Square, P(&F::CB_Hopper_Click), K(&F::CB_HopHago_Click, Fam::HopHago),
     {{{"ﾎｯﾊﾟｰ", By_Kind}, {"ﾊｺﾞｲﾀ", By_Kind}, {"ﾎｯﾊﾟｰR", By_Kind}, {"ﾎｯﾊﾟｰ2枚取り", By_Kind}, {"ﾎｯﾊﾟｰ天地分割", 0},
       {"ﾎｯﾊﾟｰﾂﾏ分割", 0}, {"ﾎｯﾊﾟｰ縦分割", 0}}}},
    {Pal::Square, P(&F::CB_Hopper_Click), K(&F::CB_HopHago_Click, Fam::HopHago), {{{"角度ﾎｯﾊﾟｰ", By_Kind}}}},
    {Pal::Square, P(&F::CB_Tyoku_K_Click), K(&F::CBs_Choku_Click), {{{"勾配_直管", 0}, {"勾配_短管"}}}},
    // 25
    {Pal::Square, P(&F::CBb_Erubo_K_Click), K(&F::CB_Erubo_K_Click), {{{"勾配_ｴﾙﾎﾞ", 0}, {"勾配ｴﾙﾎﾞ立", 1}}}},
    // The sloped angle elbow has no palette button: its kind 内 is the first press.
    {Pal::Square, P(&F::CBs_FErubo_K_Click, 0), K(&F::CBs_FErubo_K_Click),
     {{{"勾配角度ｴﾙﾎﾞ_内", 0}, {"勾配角度ｴﾙﾎﾞ_R", 1}}}},
    {Pal::Square, P(&F::CBb_S_K_Click), {}, {{{"勾配_S管_R"}}}},
    {Pal::Square, P(&F::CB_Hopper_K_Click), {}, {{{"勾配_ﾎｯﾊﾟｰ"}}}},
    {Pal::Square, P(&F::CBb_S_Erubo_Click), K(&F::CBs_S_Erubo_Click, Fam::S_Erubo),
     {{{"消音ｴﾙﾎﾞ内Ｒ", By_Kind}, {"消音ｴﾙﾎﾞ内角", By_Kind}, {"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", By_Kind},
       {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", By_Kind}, {"消音短管", By_Kind}}}},
    // 30. No box kind button stands for an opening box: any of them would put the form on another
    // shape. The palette press alone, with the name held, leaves the form on the stored box.
    {Pal::Square, P(&F::CBF_Box_Click), {},
     {{{"6面ﾎﾞｯｸｽ_開口"}, {"5面ﾎﾞｯｸｽ_開口"}, {"BL6面ﾎﾞｯｸｽ_開口"}, {"BL5面ﾎﾞｯｸｽ_開口"}}}},
    {Pal::Square, P(&F::CBb_Doren_Click), K(&F::CB_Doren_Click, Fam::Doren),
     {{{"ﾄﾞﾚﾝRR", By_Kind}, {"ﾄﾞﾚﾝR直", By_Kind}, {"ﾄﾞﾚﾝ直直", By_Kind}}}},
    {Pal::Square, Pad2(&Btn2_F_Form::CBb_KataR_Hago_Click), {}, {{{"片Rﾊｺﾞｲﾀ"}}}},
    {Pal::Square, Pad2(&Btn2_F_Form::CBb_Hanen_Hago_Click), {}, {{{"半円ﾊｺﾞｲﾀ"}}}},
    {Pal::Square, Pad2(&Btn2_F_Form::CB_Gakubuchi_Click), {}, {{{"額縁"}}}},
    // 35
    {Pal::Square, Pad2(&Btn2_F_Form::CB_YKan_Click), {}, {{{"Y管"}}}},
    {Pal::Square, Pad1(&Btn1_F_Form::CBb_K_Box_Click), {}, {{{"勾配ﾎﾞｯｸｽ"}}}},
    {Pal::Square, Pad2(&Btn2_F_Form::CB_Food_Click), K(&F::CBs_Food_Click, Fam::Food), {{{"ﾌｰﾄﾞR", By_Kind}}}},
    {Pal::Square, Pad2(&Btn2_F_Form::CB_Food_Click), K(&F::CBs_Food_Click, Fam::Food), {{{"ﾌｰﾄﾞ角", By_Kind}}}},
    {Pal::Square, Pad2(&Btn2_F_Form::CB_JinGasa_Click), K(&F::CBs_Jingasa_Click, Fam::Jingasa),
     {{{"陣笠_丸", By_Kind}}}},
    // 40
    {Pal::Square, Pad2(&Btn2_F_Form::CB_JinGasa_Click), K(&F::CBs_Jingasa_Click, Fam::Jingasa),
     {{{"陣笠_角", By_Kind}}}},
    {Pal::Square, P(&F::CB_Tyoku_Click), K(&F::CBs_Choku_Click), {{{"変形短管", 3}}}},
    {Pal::Square, P(&F::CB_Tyoku_Click), K(&F::CBs_Choku_Click), {{{"内共板面指定", 4}}}, Extra::Face_Reset},
    {Pal::Round, P(&F::CB_Maru_Erubo_Click, 0), K(&F::CB_Maru_Erubo_Kei_Click, Fam::M_Erubo),
     {{{"丸ｴﾙﾎﾞ_内繋ぎ", By_Kind}, {"丸ｴﾙﾎﾞ_内外繋ぎ", By_Kind}, {"丸ｴﾙﾎﾞ_一筆書き", By_Kind},
       {"丸ｴﾙﾎﾞ_外繋ぎ", By_Kind}, {"丸ｴﾙﾎﾞ_横繋ぎ", By_Kind}}}},
    {Pal::Round, P(&F::CB_Maru_IkeiErubo_Click, 0), {}, {{{"丸異径ｴﾙﾎﾞ"}}}},
    // 45
    {Pal::Round, P(&F::CB_Maru_RKan_Click, 0), {}, {{{"丸R管"}}}},
    {Pal::Round, P(&F::CB_Maru_TKan_Click, 0), {}, {{{"丸T管"}}}},
    {Pal::Round, P(&F::CB_Maru_CrossKan_Click, 0), {}, {{{"丸ｸﾛｽ管"}}}},
    {Pal::Round, P(&F::CB_Maru_SKan_Click, 0), K(&F::CB_Maru_Skan_Kei_Click, Fam::M_Skan),
     {{{"丸S管", By_Kind}, {"丸S管_一筆書き", By_Kind}}}},
    {Pal::Round, P(&F::CB_Maru_Pinky_Click, 0), {}, {{{"丸ﾋﾟﾝｷｰ"}}}},
    // 50
    {Pal::Round, P(&F::CB_Maru_IkeiSkan_Click, 0), {}, {{{"丸異径S管"}}}},
    {Pal::Round, P(&F::CB_Maru_FG_Click, 1), {}, {{{"丸FG"}}}},
    {Pal::Round, P(&F::CB_Maru_WRTYB_Click, 0), {}, {{{"丸WRTYB管"}}}},
    {Pal::Round, P(&F::CB_Maru_WRE_Click, 0), {}, {{{"丸WRE管"}}}},
    {Pal::Round, P(&F::CB_Maru_WOT_Click, 0), {}, {{{"丸WOT"}}}},
    // 55
    {Pal::Round, P(&F::CB_Maru_Opinky_Click, 0), {}, {{{"丸Oﾋﾟﾝｷｰ"}}}},
    {Pal::Round, P(&F::CB_Maru_Ocollar_Click, 0), {}, {{{"丸Oｶﾗｰ"}}}},
    {Pal::Round, P(&F::CB_Maru_YKan_Click, 0), K(&F::CB_Maru_Ykan_Kei_Click, Fam::M_Ykan),
     {{{"丸Y管", By_Kind}, {"丸TY管", By_Kind}}}},
    {Pal::Round, P(&F::CB_Maru_RTKan_Click, 0), K(&F::CB_Maru_RTkan_Kei_Click, Fam::M_RTkan),
     {{{"丸RT管", By_Kind}, {"丸RTY管", By_Kind}}}},
    {Pal::Round, P(&F::CB_Maru_Nipple_Click, 0), K(&F::CB_Maru_Nipple_Kei_Click, Fam::M_Nipple),
     {{{"丸短管", By_Kind}, {"丸両角度短管", By_Kind}}}},
    // 60
    {Pal::Round, P(&F::CB_Maru_HKan_Click, 0), {}, {{{"丸H管"}}}},
};

// The branch-end options of a T or cross pipe by the ending of its name: left end, right end
// (0 "角・丸", a radius end; 1 "ﾃｰﾊﾟｰ").
struct Branch_Ends {
  std::string_view ending;
  int16_t left, right;
};
constexpr Branch_Ends Branch_Options[] = {
    {"両R", 0, 0},
    {"Rﾃｰﾊﾟｰ", 0, 1},
    {"ﾃｰﾊﾟｰR", 1, 0},
    {"両ﾃｰﾊﾟｰ", 1, 1},
};

constexpr vb::Color Face_Yellow = vb::RGB(255, 255, 0);

void Press(F& f, const First_Press& p) {
  if (p.plain) {
    (f.*p.plain)();
  } else if (p.indexed) {
    (f.*p.indexed)(p.index);
  } else if (p.pad1) {
    // The pad is loaded for the press and unloads itself after it; it is never shown.
    ((*Btn1_F).*p.pad1)();
  } else if (p.pad2) {
    ((*Btn2_F).*p.pad2)();
  }
}

int16_t Kind_Index(const Reselect_Row& row, const Name_Step& step) {
  if (step.index != By_Kind) return step.index;
  const palette::Kind_Family& fam = palette::Families[row.kind.family];
  for (int16_t i = 0; i < fam.count; ++i)
    if (step.name == std::string_view(fam.rows[i].name)) return i;
  return None;
}

void Branch_Sides(F& f, std::string_view name) {
  for (const Branch_Ends& b : Branch_Options) {
    if (!name.ends_with(b.ending)) continue;
    f.OB_TKanL[b.left].Value = true;
    f.OB_TKanR[b.right].Value = true;
    return;
  }
}

// The face buttons of both ends plain (yellow, 共板 captions), no face chosen. The right end's buttons 2
// and 3 carry its right and left faces.
void Face_Reset(F& f) {
  static constexpr int16_t Right_Order[] = {0, 1, 3, 2};
  for (int16_t i = 0; i <= 3; ++i) {
    f.CB_L_SelectMen[i].BackColor = Face_Yellow;
    f.CB_L_SelectMen[i].Caption = Tomo_Men_Names[static_cast<std::size_t>(i)];
  }
  for (int16_t i = 0; i <= 3; ++i) {
    f.CB_R_SelectMen[i].BackColor = Face_Yellow;
    f.CB_R_SelectMen[i].Caption = Tomo_Men_Names[static_cast<std::size_t>(Right_Order[i])];
  }
  UchiTomo_Men_L = {};
  UchiTomo_Men_R = {};
}

}  // namespace

void Shape_Reselect() {
  const std::string entry = Shape_Name;
  for (const Reselect_Row& row : Rows) {
    const Name_Step* step = nullptr;
    for (const Name_Step& s : row.names)
      if (s.name != nullptr && entry == s.name) step = &s;
    if (step == nullptr) continue;

    F& f = *Input_F_E;
    // A stored or imported item is not a sloped shape entered by hand: the upright sloped elbow's
    // kind button must not ask whether to drop the hand entry.
    if (Silent_Check == -1) Koubai_New_Entry = 0;
    if (row.pal == Pal::Round) f.Select_Input_Kind("丸ダクト入力");
    Press(f, row.first);
    const int16_t index = row.kind.handler ? Kind_Index(row, *step) : None;
    if (index >= 0) (f.*row.kind.handler)(index);
    if (row.extra == Extra::Branch_Sides) Branch_Sides(f, entry);
    if (row.extra == Extra::Face_Reset) Face_Reset(f);
    return;
  }
}

}  // namespace mrx6
