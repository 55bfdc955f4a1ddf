#include "mrx6/sketch/entry_reset.h"

#include <initializer_list>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/sketch/item_working_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tanpin_no.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/sketch/lang_spec.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

int16_t Tenchi_Busy = 0;

namespace {

constexpr vb::Color Box_Grey = vb::RGB(224, 224, 224);
constexpr vb::Color Box_White = vb::RGB(255, 255, 255);
// Where a parked box and a parked label wait, hidden, at the picture's left edge.
constexpr double Parked_Box_Left = 360;
constexpr double Parked_Label_Left = 120;

void Offer_Openings(bool on) {
  Input_F->CB_Kaikou.Enabled = on;
  Kaikou_On = on ? -1 : 0;
}

bool End1_Level() { return Tenchi_Top[0] == 0 && Tenchi_Bottom[0] == 0; }

// Applies an opening rule; a rule that leaves the button unchanged touches neither it nor Kaikou_On.
void Apply_Opening(Openings_Rule rule) {
  switch (rule) {
    case Openings_Rule::Always:
      Offer_Openings(true);
      return;
    case Openings_Rule::Never:
      Offer_Openings(false);
      return;
    case Openings_Rule::Closed_End2_While_Shown:
      if (Input_F->Visible) Offer_Openings(Setu_Names.size() > 1 && Setu_Names[1] == Stored_Close);
      return;
    case Openings_Rule::By_Division:
      if (Bunkatu_Su[0] == 1) Offer_Openings(true);
      else if (Bunkatu_Su[0] == 2) Offer_Openings(false);
      return;
    case Openings_Rule::By_Division_Level_End1:
      if (Bunkatu_Su[0] == 1) Offer_Openings(End1_Level());
      else if (Bunkatu_Su[0] == 2) Offer_Openings(false);
      return;
    case Openings_Rule::Level_End1:
      Offer_Openings(End1_Level());
      return;
  }
}

// A shape no family holds is not offered openings.
void Opening_Rule(bool for_reset) {
  const Openings_Offer& offer = Family_Rows_Of(Shape_Name).entry_sketch.openings;
  Apply_Opening(for_reset ? offer.on_reset : offer.on_clear);
}

}  // namespace

void Sketch_Clear() {
  Input_F_Form& f = *Input_F;
  f.Pic1.Cls();
  // Each box and label looked up once: every load of an item clears the sketch twice.
  for (int16_t i = 0; i <= 25; ++i) {
    vb::TextBox& box = f.Size[i];
    box.Left = Parked_Box_Left;
    box.Visible = false;
    vb::Label& label = f.LabelN[i];
    label.Left = Parked_Label_Left;
    label.Visible = false;
  }
  for (vb::Label& sign : f.Fugou) {
    sign.Left = Parked_Label_Left;
    sign.Visible = false;
  }
  for (vb::Label& label : f.L_Name) label.Visible = false;
  for (vb::Label& label : f.L_SetuNum) label.Visible = false;
}

void Pic_Clear() {
  Sketch_Clear();
  Opening_Rule(false);
  Kaikou_Rows_New();
}

namespace {
bool Resets_Held = false;
}  // namespace

Reset_Held::Reset_Held(bool held) : was_(Resets_Held) { Resets_Held = was_ || held; }
Reset_Held::~Reset_Held() { Resets_Held = was_; }

void InputF_Reset() {
  if (Resets_Held) return;
  // A new shape starts from a blank sketch: a shape whose figure only places its boxes must not stand
  // on the last shape's drawing.
  Sketch_Clear();
  Input_F_Form& f = *Input_F;
  // A new shape is a new item: its size block starts empty, as on a new start. Sita2 (slot 39, where a
  // divided elbow also keeps its second division angle) and UP (slot 40) outlive the completing clear of
  // the block so that the same item keeps them between its check runs, and until that clear the block
  // holds every size of the last item: a classification run while the new item's sizes are proposed
  // (Enter) took the last item's widths for its own and chose the fixture plate taking by them.
  Item_Size& sizes = f.Sizes();
  sizes.fill(0.0);
  // Nor its drops, division joints, steel or reinforcement kind: whoever stores, checks or develops the
  // new item reads its own.
  Item_Working_State_New();
  // A text box given the text it holds does nothing, not even Change: a box the last item left empty
  // is passed by, rather than handed an empty text to compare.
  auto empty = [](vb::EditControl& box) {
    if (!box.Text->empty()) box.Text = "";
  };
  for (int16_t i = 0; i <= 25; ++i) {
    vb::TextBox& box = f.Size[i];
    box.Left = Parked_Box_Left;
    box.Visible = false;
    empty(box);
    box.BackColor = Box_Grey;
    box.Locked = false;
  }
  empty(f.Size[99]);
  f.Size[26].BackColor = Box_White;
  empty(f.Size[26]);
  // The reinforcement kind list shows no kind until this item's completion, joint or shop chooses one,
  // as its working state holds none: the kind the last item chose let a reinforcement this item was
  // never given a kind for be registered.
  empty(f.CB_Yoko_Ho);

  // The option frames, notes and legends of every shape, hidden in this order.
  vb::Control* const frames[] = {
      &f.F_EruTeper, &f.F_Box, &f.F_Box_BL, &f.F_Mekura, &f.F_TKan[0], &f.F_KhenEru, &f.F_HBox, &f.F_S,
      &f.F_Muki, &f.F_S_90, &f.F_S_Erubo, &f.F_2_Mata, &f.F_Fure, &f.F_Erubo, &f.F_Tsuba, &f.F_Hood,
      &f.F_Choku, &f.F_Incline, &f.F_IncLine_Erubo_L, &f.F_IncLine_Erubo_R, &f.F_IncLine_Erubo_KT,
      &f.F_Erubo_K, &f.PBox_Incline, &f.F_HopHago, &f.F_Yoko_Ho, &f.F_Tate_Ho, &f.F_Choku_Size,
      &f.F_Uchibari, &f.F_Hopper_Itabun[0], &f.F_Hopper_Itabun[1], &f.F_Maru_Erubo, &f.F_Maru_Skan,
      &f.F_Maru_Ykan, &f.F_Maru_RTkan, &f.F_Maru_Nipple, &f.F_Food, &f.F_Jingasa, &f.F_FErubo_K,
      &f.F_Heisi_K, &f.F_Garari_K, &f.F_L_UchitomoMen, &f.F_R_UchitomoMen};
  for (vb::Control* c : frames) c->Visible = false;
  for (vb::Label& note : f.LB_Caution) note.Visible = false;
  for (vb::Frame* c : {&f.F_KiriIta, &f.F_SotoR, &f.F_KiguTan}) c->Visible = false;
  for (vb::Label& legend : f.LB_InfR) legend.Visible = false;
  for (vb::Frame* c : {&f.F_BunSita, &f.F_Doren}) c->Visible = false;

  First_Pass = vb::Text_True;
  Next_Size_Index = 99;
  Set_SizeSlots(sizes);
  Size_Index = 0;

  for (vb::ComboBox& combo : f.CB_Kuti) combo.Visible = false;
  for (int16_t k = 0; k < 4; ++k) {
    f.F_Tenchi[k].Visible = false;
    f.CBox_Tenchi[k].Text = Word_Tenchi_None;
    empty(f.TB_Tenchi[k]);
    f.TB_Tenchi[k].Visible = true;
  }
  for (vb::Label& arrow : f.L_Tenchi) arrow.Visible = false;

  Opening_Rule(true);
  Kaikou_Rows_New();
  Kaikou_List_Erase();

  // Offered for every shape: pressed on one the viewer does not build, it tells the shop so, as it tells
  // of an item not yet complete, rather than standing greyed without a word.
  f.CB_3D.Enabled = !Shape_Name.empty();

  f.CB_Out.Caption = Cap_Touroku;
  f.CB_Tenkai.Enabled = false;
  f.F_Setu.Visible = false;
  for (vb::Label& label : f.L_Bunkatu) label.Visible = false;

  TumaIta_Bunkatu = 0;
  TumaLong_Split = {0, 0};

  Next_TanpinNo();
  Sumi_Size_Clear();
  Pic_RLegend();
  for (vb::Label& label : f.L_Num) label.Visible = false;
}

void InputMF_Clear() {
  InputMF_F_Form& f = *InputMF_F;
  f.Pic1.Cls();
  for (int16_t i = 0; i <= 12; ++i) {
    f.Size[i].Left = Parked_Box_Left;
    f.Size[i].Visible = false;
  }
  for (int16_t i = 0; i <= 11; ++i) {
    f.LabelN[i].Left = Parked_Label_Left;
    f.LabelN[i].Visible = false;
  }
  for (vb::Label& sign : f.Fugou) {
    sign.Left = Parked_Label_Left;
    sign.Visible = false;
  }
}

void InputMF_Reset() {
  InputMF_F_Form& f = *InputMF_F;
  for (int16_t i = 0; i <= 12; ++i) {
    vb::TextBox& box = f.Size[i];
    box.Left = Parked_Box_Left;
    box.Visible = false;
    box.Text = "";
    box.BackColor = Box_Grey;
  }
  f.Size[13].Text = "";
  f.Size[99].Text = "";
  f.Size[13].BackColor = Box_White;
  First_Pass = vb::Text_True;
  Next_Size_Index = 99;
  Set_SizeSlots(f.Sizes());
  Size_Index = 0;
  f.CB_Out.Caption = Cap_Touroku;
  f.F_Siyo[0].Visible = true;
  f.L_Kg[0].Visible = false;
  f.L_Kg[1].Visible = false;
}

void Pic_RLegend() {
  const uint8_t labels = Family_Rows_Of(Shape_Name).entry_sketch.radius_legend;
  for (int16_t label = 0; label <= 5; ++label)
    if ((labels >> label & 1) != 0) Input_F->LB_InfR[label].Visible = true;
}

void Tenchi_Default(int16_t n) {
  Input_F_Form& f = *Input_F;
  vb::ComboBox& combo = f.CBox_Tenchi[n - 1];
  if (!f.F_Tenchi[n - 1].Visible || Stored_Name(kTopBottom, combo) != Stored_Tenchi_None) return;
  // 上下芯 (centres level) for a shape whose ends stand centred, 地平 (bottoms level) for every other.
  const int16_t entry = Family_Rows_Of(Shape_Name).entry_sketch.ends_centred ? 1 : 2;
  struct Busy {
    Busy() { Tenchi_Busy = -1; }
    ~Busy() { Tenchi_Busy = 0; }
  } busy;
  combo.ListIndex = entry;
}

void Form_MoveLeft(vb::Form& form, double left) {
  form.Left = left;
  form.Top = static_cast<double>(form.Height);
}

void Reset_Entry_Reset_State() { Tenchi_Busy = 0; }

}  // namespace mrx6
