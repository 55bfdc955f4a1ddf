#include "mrx6/cadlink/fill/fill_frame.h"

#include <array>
#include <cmath>

#include "mrx6/cadlink/fill/fill_parts.h"
#include "mrx6/cadlink/import/cadlinkerr_f.h"
#include "mrx6/cadlink/import/import_run.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/import/member_codes.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/shape_recalc.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

std::string Link_ClosureName;

namespace {

// The dispatch: the member codes of each group, in group order. No code is in two groups.
struct Fill_Group {
  std::array<double, 12> codes;
};
constexpr Fill_Group kGroups[] = {
    {{30001, 30010}},                                                   // 1 straight duct
    {{30002, 30003, 70006}},                                            // 2 hopper
    {{10011, 10012, 10004, 10005, 10006, 10008}},                       // 3 elbow
    {{10010, 10018}},                                                   // 4 inner-taper elbow
    {{10001, 10002, 10009, 10100, 10101, 10103}},                       // 5 variable elbow (radius)
    {{20001}},                                                          // 6 S-pipe R
    {{20011, 10020301}},                                                // 7 S-pipe with square corners
    {{20015}},                                                          // 8 S-pipe R with straight middle
    {{70002}},                                                          // 9 box
    {{70003}},                                                          // 10 chamber
    {{70008, 71001}},                                                   // 11 closing plate
    {{80001, 60111}},                                                   // 12 square-to-round
    {{20003, 40101}},                                                   // 13 wrap
    {{10007, 10013, 10010701, 10011301}},                               // 14 silencer elbow
    {{50004, 50015, 50018, 50017, 10050401, 10050601, 10050701}},       // 15 tee
    {{10050501}},                                                       // 16 tee with taper branch
    {{70001}},                                                          // 17 hopper with side plates
    {{40005, 40006, 40007}},                                            // 18 cross
    {{50002, 50401, 10050201, 10050301, 10050302}},                     // 19 two-way branch
    {{50012, 50001, 50100}},                                            // 20 two-way branch R-S
    {{50011, 50111}},                                                   // 21 two-way branch R-S with angle
    {{50402, 10050202}},                                                // 22 two-way branch KR-KR
    {{40001}},                                                          // 23 three-way
    {{50301, 50302, 50303, 50304}},                                     // 24 tee
    {{111001, 111002, 111003}},                                         // 25 cross
    {{40011}},                                                          // 26 three-way with radius
    {{10099}},                                                          // 27 variable elbow (inner)
    {{271201}},                                                         // 28 two-way branch S-S
    {{10010102, 10010302, 10010502, 10010602, 10010902, 10011102}},     // 29 variable elbow (centre)
    {{10020101}},                                                       // 30 S-pipe
    {{10010101, 10010301, 10010501, 10010601}},                         // 31 elbow
    {{10010901, 10011101}},                                             // 32 inner-taper elbow
    {{10040301, 10040201, 10040401}},                                   // 33 cross
    {{10070101}},                                                       // 34 hopper
    {{10070501}},                                                       // 35 S-pipe
    {{10080101}},                                                       // 36 square-to-round
    {{10020201}},                                                       // 37 wrap
    {{10050101}},                                                       // 38 two-way branch R-S
    {{10055101}},                                                       // 39 two-way branch straight
    {{99930002}},                                                       // 40 hopper
    {{99910011}},                                                       // 41 elbow
    {{99910012}},                                                       // 42 inner-taper elbow
    {{99910001}},                                                       // 43 variable elbow
    {{99910201}},                                                       // 44 square-to-round
    {{99910101}},                                                       // 45 S-pipe
    {{99910102}},                                                       // 46 S-pipe
    {{99910103}},                                                       // 47 S-pipe
    {{99910301}},                                                       // 48 tee
    {{99910302, 99910304, 99910303}},                                   // 49 tee
    {{99950101}},                                                       // 50 hopper
    {{99950103}},                                                       // 51 hopper
    {{99950201}},                                                       // 52 elbow
    {{99950202}},                                                       // 53 inner-taper elbow
    {{99950210}},                                                       // 54 variable elbow
    {{99950301, 99950302}},                                             // 55 S-pipe
    {{99950401}},                                                       // 56 square-to-round
    {{99950501, 99950502, 99950503, 99950505, 99950506, 99950507}},     // 57 tee
    {{99950701, 99950702, 99950703, 99950601, 99950602}},               // 58 the second filling
};
std::array<Fill_Family, std::size(kGroups) + 1> Families{};

// Members whose recalculation is the specification refresh alone (their families took the sizes back).
constexpr double kRefreshOnly[] = {40001, 40011, 50001, 50002, 50012, 50100, 50402, 10050101, 10050202, 99950701};
// Members whose joints the tail leaves as their shape set them.
constexpr double kOwnJoints[] = {70002, 70008, 77778, 71001, 99950601, 99950602};
// Members that carry a second seam.
constexpr double kSecondSeam[] = {
    10001, 10002, 10004, 10005, 10006, 10007, 10008, 10009, 10010, 10011, 10012, 10013, 10018, 10099, 10100,
    10101, 10103, 40001, 40011, 50001, 50002, 50004, 50011, 50012, 50015, 50017, 50018, 50100, 50111, 50301,
    50302, 50303, 50304, 50401, 50402, 271201, 10010101, 10010102, 10010301, 10010302, 10010501, 10010502,
    10010601, 10010602, 10010701, 10010901, 10010902, 10011101, 10011102, 10011301, 10050101, 10050201,
    10050202, 10050301, 10050302, 10050401, 10050501, 10050601, 10050701, 99950201, 99950202, 99950210,
    99950501, 99950502, 99950503, 99950505, 99950506, 99950507, 99950702, 99950703,
};

Input_F_Entry& Form() { return *Input_F_E; }

// A value of the entry form's running state put back as it was when the scope ends, however it ends.
template <typename T>
class Kept {
 public:
  explicit Kept(T& value) : value_(value), was_(value) {}
  ~Kept() { value_ = was_; }
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;

 private:
  T& value_;
  const T was_;
};

int16_t Box_Of(int symbol) {
  if (symbol < 0 || symbol >= Size_Symbol_Count) throw helmcam::Error("No dimension symbol " + std::to_string(symbol));
  return Size_Map[static_cast<std::size_t>(symbol)];
}

}  // namespace

// An ordinary elbow of equal widths whose radius is small against its straight legs is made of pieces by
// the job's pitch. A pitch of 0 (end 1 neither 共板 nor FG, or a job without one) divides nothing: the
// elbow stays one piece and the list says so.
void CADLink_ElbowDivision() {
  Input_F_Entry& f = Form();
  const std::string joint = f.CB_Kuti[0].Text;
  double pitch = 0;
  if (joint == Word_TFD)
    pitch = Job_Length[3];
  else if (joint == Word_FG)
    pitch = Job_Length[4];
  if (Slot(Sym::W1) != Slot(Sym::W2)) {
    Bunkatu_Su[0] = 1;
    return;
  }
  if (Slot(Sym::R1) - Max_Of(Slot(Sym::F1), Slot(Sym::F2)) >= 200) return;
  if (!(pitch > 0)) {
    Bunkatu_Su[0] = 1;
    CADLink_ErrAdd_Member("警告　エルボ分割");
    return;
  }
  const double pieces = std::floor(MaxSize_List[0] / pitch) + 1;
  if (!(pieces >= 1 && pieces <= 32767)) {
    Bunkatu_Su[0] = 1;
    CADLink_ErrAdd_Member("警告　エルボ分割");
    return;
  }
  const int16_t n = static_cast<int16_t>(pieces);
  Bunkatu_Su[0] = n;
  if (n <= 1) return;
  Slot(38) = 90.0 / n;
  Slot(39) = 90 - (n - 1) * (90.0 / n);
  if (n - 1 < f.CB_Bunkatu.ListCount()) f.CB_Bunkatu.ListIndex = static_cast<int16_t>(n - 1);
  f.CB_Kuti[6].Text = f.CB_Kuti[0].Text.get();
  if (f.CB_Kuti[1].Visible) {
    f.CB_Kuti[7].Text = f.CB_Kuti[1].Text.get();
    f.CB_Kuti[8].Text = f.CB_Kuti[2].Text.get();
  }
}

void Box_Set(int symbol, double v) { Form().Size[Box_Of(symbol)].Text = Box_Text(v); }

void Box_Enter(int symbol, double v) {
  const int16_t box = Box_Of(symbol);
  Form().Size[box].Text = Box_Text(v);
  Size_Index = box;
  NumSet_Call(Form_Sizes());
}

Item_Size& Form_Sizes() { return Input_F->Sizes(); }

double& Slot(int k) { return Form_Sizes().at(static_cast<std::size_t>(k)); }

double Box_Val(int symbol) { return vb::Val(Form().Size[Box_Of(symbol)].Text.get()); }

void Boxes_Set(Size_Fields boxes) {
  for (const Size_Field& b : boxes) Box_Set(b.place, Link_Size.*b.member);
}

void Boxes_Enter(Size_Fields boxes) {
  for (const Size_Field& b : boxes) Box_Enter(b.place, Link_Size.*b.member);
}

void Slots_Set(Size_Fields slots) {
  for (const Size_Field& k : slots) Slot(k.place) = Link_Size.*k.member;
}

void Slots_Take(Size_Fields slots) {
  for (const Size_Field& k : slots) Link_Size.*k.member = Slot(k.place);
}

void Slots_Clear(std::initializer_list<int> slots) {
  for (int k : slots) Slot(k) = 0;
}

void Fill_Register(int16_t group, Fill_Family family) {
  if (group < 1 || group >= static_cast<int16_t>(Families.size()))
    throw helmcam::Error("No filling group " + std::to_string(group));
  Families[static_cast<std::size_t>(group)] = family;
}

Fill_Family Fill_Registered(int16_t group) {
  return group >= 1 && group < static_cast<int16_t>(Families.size()) ? Families[static_cast<std::size_t>(group)] : nullptr;
}

int16_t Fill_Group_Of(double code) {
  if (code == 0) return 0;
  for (std::size_t g = 0; g < std::size(kGroups); ++g)
    if (Code_In(kGroups[g].codes, code)) return static_cast<int16_t>(g + 1);
  return 0;
}

void CADLink_InputSet() {
  Input_F_Entry& f = Form();
  // The shape selection silences the checks for the filling; a member registered or refused leaves them
  // as they were, so that the next entry (the user's own after the run) checks, sizes and draws.
  const Kept<int16_t> silent(Silent_Check);
  // Set-up.
  Kaikou_List_Erase();
  if (CADLink_Settings.閉止板種類 == 1) Link_ClosureName = "閉止板";
  if (CADLink_Settings.閉止板種類 == 2) Link_ClosureName = "切板角角";
  f.TB_TanpinNbr1.Text = Link_Member.Keitou_Name;
  f.TB_TanpinNbr2.Text = Box_Text(Link_Member.Keitou_No);
  f.CB_Tepp_Size[0].Text = Box_Text(Link_Member.Board_Thickness);
  int16_t filled = 0;
  CADLink_Tenchi = {};
  Tenchi_Top = {};
  Tenchi_Bottom = {};
  // A reason held from an earlier member is not this one's.
  Msg_Held.clear();
  // Every member places its openings by its own faces.
  Link_FaceSize = {};
  // A divided elbow's piece angles stay in the item's size block after its 登録. A user's next item
  // loses them to the new shape's reset and the clearing of a completed entry; the filling completes its
  // members without that clearing, so the next member would be stored with a division not its own.
  Slot(Sym::Sita1) = 0;
  Slot(Sym::Sita2) = 0;
  // The dispatch.
  if (const Fill_Family family = Fill_Registered(Fill_Group_Of(CADLink_BuzaiCode))) family(filled);
  CADLink_InputSet_Tail(filled);
}

void CADLink_InputSet_Tail(int16_t& filled) {
  Input_F_Entry& f = Form();
  const auto code = [] { return CADLink_BuzaiCode; };
  CADLink_TransCheck(filled);
  if (filled != -1) return;
  // A member whose first end has no width or no height is no duct: its plates would be cut with no width.
  // The form takes such a size as it is typed, so the import refuses the member with the size it lacks.
  for (const int symbol : {Sym::W1, Sym::H1}) {
    if (Size_Map[static_cast<std::size_t>(symbol)] == 99 || Box_Val(symbol) > 0) continue;
    CADLink_ErrAdd_Member(std::string("不可　入力サイズ ") + std::string(Size_Symbol_Name(symbol)) + " " + Box_Text(Box_Val(symbol)));
    filled = 0;
    return;
  }
  f.Size[26].Text = Box_Text(Link_Member.Num);
  // The member's sizes are all there: the item is complete, as after the user's "+", before its figure is
  // worked out again (a cut plate shows its area only then). As the "+" raises these flags for its own
  // pass only, they are put back once the member is registered or refused: left raised, they would make
  // every later entry clear its sizes and draw no sketch.
  const Kept<int16_t> size_entered(Size_Entered), option_changed(Option_Changed), figure_ready(Figure_Ready);
  Size_Entered = Option_Changed = Figure_Ready = -1;
  if (Code_In(kRefreshOnly, code())) {
    Siyo_Refresh(Form_Sizes());
    CADLink_KutiSizeSet();
  } else {
    Link_Size_ToLoad();
    Shape_Recalc(Form_Sizes());
    Siyo_Refresh(Form_Sizes());
    CADLink_KutiSizeSet();
    if (Bunkatu_Su[0] > 1) {
      Slot(38) = 90.0 / Bunkatu_Su[0];
      Slot(39) = 90.0 / Bunkatu_Su[0];
    }
  }
  if (CADLink_Settings.CAD設定3 == 0) {
    if (code() == 77778)
      CADLink_KaikouSet_Shift();
    else
      CADLink_KaikouSet();
  }
  if (!Code_In(kOwnJoints, code())) {
    CADLink_KutiSet();
    Link_Size_ToLoad();
    Shape_Recalc(Form_Sizes());
  }
  if (CADLink_Settings.CAD設定2 == 1 && Family_Rows_Of(Shape_Name).link_pitch_division) CADLink_ElbowDivision();
  CADLink_TeppSizeSet();
  if (Link_Member.Zai > 0) CADLink_ZaiSet(Link_Member.Zai);
  CADLink_Haze2No = 0;
  const int16_t second = Code_In(kSecondSeam, code()) ? -1 : 0;
  if (Link_Member.Haze > 0) CADLink_HazeSet(Link_Member.Haze, second);
  Classify_Entry_Item();
  if (code() == 30001) Buzai_TeisyakuSet();
  CADLink_CheckListAdd(second);
  // What the square-item writer stores with an imported item.
  CADLink_MukiID = Link_Member.CADLink_DirFlag;
  CADLink_RMukiID = Link_Member.Mata_Kind;
  CADLink_HazeNo = Link_Member.Haze > 0 ? Link_Member.Haze : 0;
  CADLink_UchibariAtsu = Link_Size.TW;
  // 登録 without its question: the import asks nobody.
  const int16_t confirm_before = No_Confirm;
  No_Confirm = -1;
  Touroku_Done = 0;
  Msg_Held.clear();
  try {
    if (f.CB_Out.Click) f.CB_Out.Click();
  } catch (...) {
    No_Confirm = confirm_before;
    throw;
  }
  No_Confirm = confirm_before;
  // A member the form's own rules refused (an empty choice, a number taken, a name its records lack) is
  // listed with the form's reason, not lost.
  if (Touroku_Done != -1) CADLink_ErrAdd_Member(CADLink_With_Reason("不可　転送不可"));
}

void CADLink_Fill_Install() {
  CADLink_Fill = [] { CADLink_InputSet(); };
  Fill_Plain_Install();
  Fill_Elbow_Install();
  Fill_SPipe_Install();
  Fill_Branch_Install();
  Fill_Transition_Install();
}

void Reset_Fill_Frame_State() { Link_ClosureName.clear(); }

}  // namespace mrx6
