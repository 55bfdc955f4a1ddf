#include "mrx6/development/core/item_setup.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "mrx6/common/shape_family.h"
#include "mrx6/common/spec_name_id.h"
#include "mrx6/development/core/roundness.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/startup.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

double Item_Quantity = 0;
double Item_NyuryokuID = 0;
int16_t Item_MaterialID = 0;
std::string Item_GenbaName;
std::string Item_TanpinNo1;
double Item_TanpinNo2 = 0;
std::string Marking_ItemText;
std::string Marking_Sep1, Marking_Sep2;
std::array<double, 4> Hikae_Leg{};
double Maru_CutWidth = 0;
int16_t Rib_Pitch_Count = 0;
double Rib_Pitch_Margin = 0;
std::function<void(const Size_View&, int16_t)> Making_TyokkanBox;
std::function<void(const Size_View& sizes)> Tenkai_Size_Set_Hook;

namespace {


double Hikae_Of(const std::string& thickness) {
  const Mata23_Rec& m = Mata23_Set;
  if (thickness == "0.5") return m.控え寸法05;
  if (thickness == "0.6") return m.控え寸法06;
  if (thickness == "0.8") return m.控え寸法08;
  if (thickness == "1.0") return m.控え寸法10;
  if (thickness == "1.2") return m.控え寸法12;
  return m.控え寸法16;
}

// The item's thickness class: 0.5 1, 0.6 2, 0.8 3, 1.0 4, 1.2 5, any other 6.
int16_t Thickness_Class() { return ItaAtsu_Code_Of(Development_Item().thicknesses[0]); }

// The round marking option turns the print setting: not printed (0) moves texts-only and nothing to the
// settings with ribs, printed (1) back.
int16_t Round_Print_Setting(int16_t setting) {
  if (Maru_Marking_Mode == 0) {
    if (setting == 0) return 2;
    if (setting == 1) return 3;
  } else if (Maru_Marking_Mode == 1) {
    if (setting == 2) return 0;
    if (setting == 3) return 1;
  }
  return setting;
}

// A report text: the name cut or filled to the report's 40 characters. The site name is the job's for
// every part, and an item's number the same for each of its parts, so each field keeps its last name and
// that name's text, makes the text again only for another name and hands it over into the room the
// report keeps, where a text made anew at every part cost a few allocations.
struct Report_Text {
  std::string name, text;
  bool made = false;
  const std::string& Of(const std::string& n) {
    if (!made || n != name) {
      text = vb::FixedLength(n, 40);
      name = n;
      made = true;
    }
    return text;
  }
};
Report_Text Report_Site, Report_Item_No;

}  // namespace

double Piece_Thick(int16_t p) {
  if (p < 0 || p > 3) throw Tenkai_Error(Tenkai_Msg::Internal, "Part_Thickness " + std::to_string(p));
  // Part 0 is the item as a whole, which names no thickness of its own.
  return p == 0 ? 0 : vb::Val(Development_Item().thicknesses[static_cast<std::size_t>(p - 1)]);
}

int16_t Development_Division_Count(const Item& item) {
  const int8_t pieces = Family_Rows_Of(item.shape).division.drawn_pieces;
  return pieces > 0 ? int16_t{pieces} : item.options.divisions;
}

void Development_Run_State_Set(const Item& item) {
  for (std::size_t k = 0; k < item.ends.size(); ++k) {
    Tenchi_Top[k] = item.ends[k].top_offset;
    Tenchi_Bottom[k] = item.ends[k].bottom_offset;
  }
  // The ends' joints are not set here: the run reads them from the item (Development_Joint), and the
  // entry's copies (Setu_Names, the margins' names) stay the entry form's, whose checks read them.
  const Item_Options& o = item.options;
  Muki_LR = Muki_LR2 = Muki_LR3 = o.direction;
  Koubai_Muki = o.slope;
  // The end plate's split as the development window stored it, for the shapes that keep it in L1 and L2;
  // none for the others, which split in the middle.
  if (Family_Rows_Of(item.shape).load.end_plate_split) TumaLong_Split = {item.sizes[Sym::L1], item.sizes[Sym::L2]};
  else TumaLong_Split = {0, 0};
  Muki_Tate = o.branch_elbow_direction;
  Fure_Kind = o.flange_kind;
  Bunkatu_Su[0] = Development_Division_Count(item);
  BL_Bunkatu[0] = o.box_divisions;
  Bunkatu_Kouhou = o.division_joints;
  Guide_Ari = o.guide ? int16_t{-1} : int16_t{0};
  Rib_Ari = item.rib == "無" ? int16_t{0} : int16_t{-1};
}

void Tenkai_ItemSetup(const Size_View& sizes) {
  const int16_t piece = Part_Count[1];

  const Family_Shape& developed = Family_Rows_Of(Tenkai_Shape);
  std::optional<int16_t> shape_id = Spec_NameToID("[Spec_形状名(角）]", "形状名ＩＤ", "形状名", Tenkai_Shape);
  // The shape master spells a few shapes its own way (the top-sloped elbow without the voiced mark).
  if (!shape_id && developed.master_name != nullptr)
    shape_id = Spec_NameToID("[Spec_形状名(角）]", "形状名ＩＤ", "形状名", developed.master_name);
  if (!shape_id) {
    // Ruza finds a part's shape by this id; a part without one would be handed over as nothing.
    throw Tenkai_Error(Tenkai_Msg::Shape_No_Row, Tenkai_Shape);
  }

  // A forked duct's leg takes the thickness of its own part; an item that is not split (part 0) and any
  // other shape take part 1's.
  const bool leg = Family_Rows_Of(Development_Item().shape).fork_parts != nullptr && piece >= 1;
  const double thickness = Piece_Thick(leg ? piece : int16_t{1});
  int16_t code = ZaiItaCode_Get(Item_MaterialID, thickness);
  if (Nest_Mode == 0 && code >= 70) code = static_cast<int16_t>(code % 10 + 10);

  // The running part number that follows the part's 98 header, and the second counter beside it.
  Kind_Now[1] = Tenkai_Item_Seq;
  Kind_Now[2] = Item_Quantity;
  Kind_Now[3] = Item_NyuryokuID;
  Kind_Now[4] = *shape_id;
  Kind_Now[5] = piece;
  Kind_Now[6] = Part_Serial;
  Kind_Now[7] = code;
  Kind_Now[0] = 99.0;
  for (std::size_t s = 9; s <= 16; ++s) Kind_Now[s] = 0;

  Kind_Now[19] = Rib_Ari == -1 ? 1.0 : 0.0;
  if (Maru_Kei_Check(Tenkai_Shape) != 0 || developed.no_rib_mark) Kind_Now[19] = 0.0;
  // The cut face: the outer face up hands over 0, the inner face up 1.
  if (Hanten_Sentaku == -1) {
    Kind_Now[20] = 0.0;
  } else if (Hanten_Sentaku == 0) {
    Kind_Now[20] = 1.0;
  }
  Kind_Now[38] = 254.0;

  if (piece >= 1) {
    // A whole number's text is its digits: the part number needs no general number formatting.
    Marking_ItemText = Item_TanpinNo1 + Marking_Sep1 + vb::CStr(Item_TanpinNo2) + Marking_Sep2 + std::to_string(piece);
  }

  const Marking_Values& ms = Marking_Settings;
  Marking_Now.ﾏｰｷﾝｸﾞ横 = ms.ﾏｰｷﾝｸﾞ横;
  Marking_Now.ﾏｰｷﾝｸﾞ縦 = ms.ﾏｰｷﾝｸﾞ縦;
  Marking_Now.印刷表示横 = ms.印刷_表示横;
  Marking_Now.印刷表示縦 = ms.印刷_表示縦;
  Marking_Now.Part_Total = Part_Serial;
  Marking_Now.Mark = 99.0;
  Marking_Now.ﾏｰｷﾝｸﾞ印字設定 = ms.ﾏｰｷﾝｸﾞ印字設定;
  if (Maru_Kei_Check(Tenkai_Shape) != 0) Marking_Now.ﾏｰｷﾝｸﾞ印字設定 = Round_Print_Setting(Marking_Now.ﾏｰｷﾝｸﾞ印字設定);
  Marking_Now.End_Mark = 254.0;

  Report_Now.単品番号1 = Report_Item_No.Of(Item_TanpinNo1);
  Report_Now.単品番号2 = Item_TanpinNo2;
  Report_Now.現場名 = Report_Site.Of(Item_GenbaName);

  Order_Now.fill(0);
  Order_Now[1] = Tenkai_Item_Seq;
  Order_Now[0] = 99.0;
  Order_Now[2] = Item_NyuryokuID;
  Order_Now[129] = 254.0;

  // The branch remap of the sizes reads the set-backs, so they are this item's before the sizes are made.
  for (std::size_t leg = 1; leg <= 3; ++leg) Hikae_Leg[leg] = Hikae_Of(Development_Item().thicknesses[leg - 1]);
  Maru_CutWidth = Maru_Duct.切幅[static_cast<std::size_t>(Thickness_Class())];

  if (Tenkai_Size_Set_Hook) Tenkai_Size_Set_Hook(sizes);

  Heibei_Entries_Clear();
  Setu_SiroRec_Open = 0;
  Setu_SiroRec_Cnt = 0;
}

namespace {

// count groups (99, 253) at the list's count; a list without room ends the run.
void Blank_Groups(Tenkai_List& list, double& count, int16_t n, const char* what) {
  for (int16_t i = 1; i <= n; ++i) {
    if (!(count >= 0) || count + 2 > static_cast<double>(Tenkai_List_Size)) {
      throw Tenkai_Error(Tenkai_Msg::List_Full, std::string(what));
    }
    list[static_cast<std::size_t>(count)] = 99.0;
    list[static_cast<std::size_t>(count) + 1] = 253.0;
    count += 2;
  }
}

}  // namespace

void Ori_Blank_Add(int16_t count) { Blank_Groups(Ori_List, Ori_Cnt, count, "fold lines"); }
void Rib_Blank_Add(int16_t count) { Blank_Groups(Rib_List, Rib_Cnt, count, "rib lines"); }

void Rib_Pitch_Set(const double& length) {
  Rib_Pitch_Count = vb::CInt(std::floor(length / 300 + 0.99999) - 1);
  // The span from the first rib to the last is worked in doubles: in a 16-bit word it would pass its range
  // from 111 ribs on (a piece longer than 33.3 m), which the checks let a shop enter.
  Rib_Pitch_Margin = (length - (Rib_Pitch_Count - 1) * 300.0) / 2;
}

void Marking_Clear() {
  // Every number 0 and every text character NUL: an entry no builder writes reaches the file as zero bytes,
  // which tells Ruza it was never written. The texts are filled where they stand, in the room the record
  // keeps from part to part: a text made anew for each of the eighteen entries was an allocation apiece at
  // every part of every item.
  Marking_Now.Clear();
  for (auto* entries : {&Marking_Now.Print, &Marking_Now.Marking}) {
    for (Tenkai_Marking_Entry& e : *entries) {
      e.Text1.assign(40, '\0');
      e.Text2.assign(40, '\0');
    }
  }
}

void Reset_Tenkai_Item_Setup_State() {
  Item_Quantity = 0;
  Item_NyuryokuID = 0;
  Item_MaterialID = 0;
  Item_GenbaName.clear();
  Item_TanpinNo1.clear();
  Item_TanpinNo2 = 0;
  Marking_ItemText.clear();
  Marking_Sep1.clear();
  Marking_Sep2.clear();
  Hikae_Leg = {};
  Maru_CutWidth = 0;
  Rib_Pitch_Count = 0;
  Rib_Pitch_Margin = 0;
  Making_TyokkanBox = [](const Size_View&, int16_t) {};
  Report_Site = {};
  Report_Item_No = {};
  Tenkai_Item_Setup_Install();
}

void Tenkai_Item_Setup_Install() {
  Tenkai_Size_Set_Hook = [](const Size_View& sizes) {
    Tenkai_Size_Set(Development_Item(), sizes.slot, sizes.Copies());
  };
}

}  // namespace mrx6
