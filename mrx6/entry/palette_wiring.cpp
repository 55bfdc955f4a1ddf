// The palettes' Click events pointed at the handlers of input_palette.cpp.
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/palette_tables.h"

namespace mrx6 {

namespace {

using palette::Form;

// Ties the palette controls of the entry form to the member functions that answer their clicks.
// Two constant tables pair pointers to members, a control with its handler, so they belong to the
// class and hold no form of their own. Wire_Palette walks both tables on a given form and stores
// in each control's Click a closure that calls the paired handler on that form; the few controls
// outside the tables follow by hand. Until it has run, a press does not reach these handlers
// through Click, though code may still call them directly.
struct Square_Wire {
  vb::CommandButton Form::*button;
  void (Form::*handler)();
};
// Row order carries no meaning, since each row sets a different button. The compiler checks only
// the types: two rows with their handlers swapped would still build, so keep each button beside
// its own handler.
constexpr Square_Wire Square_Wiring[] = {
    {&Form::CB_Tyoku, &Form::CB_Tyoku_Click},
    {&Form::CBb_Erubo, &Form::CBb_Erubo_Click},
    {&Form::CB_Hopper, &Form::CB_Hopper_Click},
    {&Form::CBb_S, &Form::CBb_S_Click},
    {&Form::CB_FErubo, &Form::CB_FErubo_Click},
    {&Form::CBF_Box, &Form::CBF_Box_Click},
    {&Form::CBb_S_Erubo, &Form::CBb_S_Erubo_Click},
    {&Form::CBb_HBox, &Form::CBb_HBox_Click},
    {&Form::CBF_Mekura, &Form::CBF_Mekura_Click},
    {&Form::CB_Cyanba, &Form::CB_Cyanba_Click},
    {&Form::CBb_Doren, &Form::CBb_Doren_Click},
    {&Form::CB_Garari, &Form::CB_Garari_Click},
    {&Form::CB_Kakumaru, &Form::CB_Kakumaru_Click},
    {&Form::CB_TKan, &Form::CB_TKan_Click},
    {&Form::CBb_Hari, &Form::CBb_Hari_Click},
    {&Form::CBb_KiriIta, &Form::CBb_KiriIta_Click},
    {&Form::CBb_KiguTan, &Form::CBb_KiguTan_Click},
    {&Form::CBb_Koubai, &Form::CBb_Koubai_Click},
    {&Form::CBb_Sonota, &Form::CBb_Sonota_Click},
    {&Form::CB_Cross, &Form::CB_Cross_Click},
    {&Form::CB_Sleeb, &Form::CB_Sleeb_Click},
};

// For control arrays one Click serves every element, so the handler takes the index of the pressed
// one.
struct Array_Wire {
  vb::ControlArray<vb::CommandButton> Form::*array;
  void (Form::*handler)(int16_t);
};
// Pressing CB_Tenbun[1], for example, runs CB_Tenbun_Click(1). The handler of CB_Kigu is spelled
// with a small k, CB_kigu_Click.
constexpr Array_Wire Array_Wiring[] = {
    {&Form::CB_Maru_Nipple, &Form::CB_Maru_Nipple_Click},
    {&Form::CB_Maru_RKan, &Form::CB_Maru_RKan_Click},
    {&Form::CB_Maru_Erubo, &Form::CB_Maru_Erubo_Click},
    {&Form::CB_Maru_SKan, &Form::CB_Maru_SKan_Click},
    {&Form::CB_Maru_IkeiErubo, &Form::CB_Maru_IkeiErubo_Click},
    {&Form::CB_Maru_IkeiSkan, &Form::CB_Maru_IkeiSkan_Click},
    {&Form::CB_Maru_TKan, &Form::CB_Maru_TKan_Click},
    {&Form::CB_Maru_YKan, &Form::CB_Maru_YKan_Click},
    {&Form::CB_Maru_RTKan, &Form::CB_Maru_RTKan_Click},
    {&Form::CB_Maru_CrossKan, &Form::CB_Maru_CrossKan_Click},
    {&Form::CB_Maru_WRTYB, &Form::CB_Maru_WRTYB_Click},
    {&Form::CB_Maru_WRE, &Form::CB_Maru_WRE_Click},
    {&Form::CB_Maru_Pinky, &Form::CB_Maru_Pinky_Click},
    {&Form::CB_Maru_FG, &Form::CB_Maru_FG_Click},
    {&Form::CB_Maru_HKan, &Form::CB_Maru_HKan_Click},
    {&Form::CB_Maru_Ocollar, &Form::CB_Maru_Ocollar_Click},
    {&Form::CB_Maru_Opinky, &Form::CB_Maru_Opinky_Click},
    {&Form::CB_Maru_WOT, &Form::CB_Maru_WOT_Click},
    {&Form::CB_Maru_RB, &Form::CB_Maru_RB_Click},
    {&Form::CBs_Choku, &Form::CBs_Choku_Click},
    {&Form::CB_EruTeper, &Form::CB_EruTeper_Click},
    {&Form::CB_Doren, &Form::CB_Doren_Click},
    {&Form::CB_Erubo_K, &Form::CB_Erubo_K_Click},
    {&Form::CBs_FErubo_K, &Form::CBs_FErubo_K_Click},
    {&Form::CB_HopHago, &Form::CB_HopHago_Click},
    {&Form::CB_Tenbun, &Form::CB_Tenbun_Click},
    {&Form::CB_TumaBun, &Form::CB_TumaBun_Click},
    {&Form::CB_Garari_K, &Form::CB_Garari_K_Click},
    {&Form::CB_KhenEru, &Form::CB_KhenEru_Click},
    {&Form::CBs_Keijo, &Form::CBs_Keijo_Click},
    {&Form::CBs_S_Erubo, &Form::CBs_S_Erubo_Click},
    {&Form::CB_Box, &Form::CB_Box_Click},
    {&Form::CBs_HBox, &Form::CBs_HBox_Click},
    {&Form::CB_Mekura, &Form::CB_Mekura_Click},
    {&Form::CB_Heisi_K, &Form::CB_Heisi_K_Click},
    {&Form::CBs_KiriIta_Kaku, &Form::CBs_KiriIta_Kaku_Click},
    {&Form::CB_Tsuba, &Form::CB_Tsuba_Click},
    {&Form::CB_Kigu, &Form::CB_kigu_Click},
    {&Form::CBs_S, &Form::CBs_S_Click},
    {&Form::CBs_Food, &Form::CBs_Food_Click},
    {&Form::CBs_Jingasa, &Form::CBs_Jingasa_Click},
    {&Form::CB_Maru_Erubo_Kei, &Form::CB_Maru_Erubo_Kei_Click},
    {&Form::CB_Maru_Skan_Kei, &Form::CB_Maru_Skan_Kei_Click},
    {&Form::CB_Maru_Ykan_Kei, &Form::CB_Maru_Ykan_Kei_Click},
    {&Form::CB_Maru_RTkan_Kei, &Form::CB_Maru_RTkan_Kei_Click},
    {&Form::CB_Maru_Nipple_Kei, &Form::CB_Maru_Nipple_Kei_Click},
};

}  // namespace

void Input_F_Entry::Wire_Palette() {
  for (const Square_Wire& w : Square_Wiring) {
    vb::CommandButton& b = this->*w.button;
    // The handler pointer is copied into the closure, which therefore does not depend on the loop
    // variable. The form is held as a bare this, so it must outlive its buttons' events and stay
    // at the same address.
    b.Click = [this, h = w.handler] { (this->*h)(); };
  }
  for (const Array_Wire& w : Array_Wiring) {
    // The reference matters: a plain auto would ask for a copy, and Click would not be set on the
    // form's own array.
    auto& array = this->*w.array;
    array.Click = [this, h = w.handler](int16_t Index) { (this->*h)(Index); };
  }
  // A table row accepts only a member of exactly its declared type; any other control needs a line
  // of its own like these.
  CBs_Hood.Click = [this](int16_t Index) { CBs_Hood_Click(Index); };
  OB_TKanL.Click = [this](int16_t Index) { OB_TKanL_Click(Index); };
  OB_TKanR.Click = [this](int16_t Index) { OB_TKanR_Click(Index); };
  CB_Choku_Size.Click = [this] { CB_Choku_Size_Click(); };
}

}  // namespace mrx6
