/*
 * Wires the settings hub: a constant table pairs buttons with functions that show a dialog, and
 * the constructor hands each function to its button's Click. Loading the hub only applies its
 * captions. The dialogs are reached through their own form objects, so the hub keeps no record of
 * what it opened and closes none of them when it unloads.
 */
#include "mrx6/development_window/settei_f_handlers.h"

#include "mrx6/development/settings/duct_size_settei_f.h"
#include "mrx6/development/settings/hazecut_settei_f.h"
#include "mrx6/development/settings/hazesiro_settei_f.h"
#include "mrx6/development/settings/kirihaba_hosei_settei_f.h"
#include "mrx6/development/settings/lsun_size_settei_f.h"
#include "mrx6/development/settings/maru_duct_settei_f_handlers.h"
#include "mrx6/development/settings/marking_settei_f.h"
#include "mrx6/development/settings/bl_box_form.h"
#include "mrx6/development/settings/box_form.h"
#include "mrx6/development/settings/enko_bun_form.h"
#include "mrx6/development/settings/heishiban_form.h"
#include "mrx6/development/settings/hoon_f_handlers.h"
#include "mrx6/development/settings/itatori_form.h"
#include "mrx6/development/settings/ita_size_form.h"
#include "mrx6/development/settings/joint_cut_form.h"
#include "mrx6/development/settings/joint_size_form.h"
#include "mrx6/development/settings/m2_settei_f.h"
#include "mrx6/development/settings/naikyou_form.h"
#include "mrx6/development/settings/rib_form.h"
#include "mrx6/development/settings/setudan_form.h"
#include "mrx6/development/settings/straight_length_form.h"
#include "mrx6/development/settings/tuma_form.h"

namespace mrx6 {

namespace {

// Each button and the dialog it shows, without arguments, that is modeless. A button whose dialog is not
// written yet has no row and does nothing.
struct Hub_Dialog {
  // A pointer to member names the button within the form class, not in one particular hub, so the
  // table can be constant and serve whichever instance is being constructed.
  vb::CommandButton 展開設定_F_Form::*button;
  void (*show)();
};

using F = 展開設定_F_Form;
// The lambdas capture nothing, which lets them convert to the plain function pointer; a captured
// variable would not compile here. Each dialog is looked up at the click, not when the table is
// built. Keep one row per button, since a later row for the same button would replace the earlier
// one's Click.
constexpr Hub_Dialog Hub_Dialogs[] = {
    {&F::CB_HazeZai, [] { 展開ハゼシロ設定_F->Show(); }},
    {&F::CB_HazeCut, [] { 展開ハゼカット設定_F->Show(); }},
    {&F::CB_SetuSize, [] { 展開接合部サイズ設定_F->Show(); }},
    {&F::CB_TyokuSun, [] { 展開接合部形状別直寸法設定_F->Show(); }},
    {&F::CB_KoubaiCut, [] { 展開接合部設定_F->Show(); }},
    {&F::CB_UtiTomo, [] { 展開内共板設定_F->Show(); }},
    {&F::CB_KeiInf, [] { 展開形状別詳細設定_F->Show(); }},
    {&F::CB_Tuma, [] { 展開ツマ板設定_F->Show(); }},
    {&F::CB_ItaSet, [] { 展開板取り設定_F->Show(); }},
    {&F::CB_ItaSetBox, [] { 展開ボックス板取り設定_F->Show(); }},
    {&F::CB_ItaSetBL, [] { 展開BLボックス板取り設定_F->Show(); }},
    {&F::CB_ItaSize, [] { 展開切断板サイズ_F->Show(); }},
    {&F::CB_EnkoBun, [] { 展開円弧分割設定_F->Show(); }},
    {&F::CB_Setudan, [] { 展開切断設定_F->Show(); }},
    {&F::CB_Heibei, [] { 展開M2設定1_F->Show(); }},
    {&F::CB_Kirihaba, [] { 展開切幅補正設定_F->Show(); }},
    {&F::CB_SizeHosei, [] { 展開ダクトサイズ設定_F->Show(); }},
    {&F::CB_LSunHosei, [] { 展開L寸サイズ設定_F->Show(); }},
    {&F::CB_Rib, [] { 展開リブ設定_F->Show(); }},
    {&F::CB_MarkingInf, [] { 展開マーキング設定_F->Show(); }},
    {&F::CB_Hoon, [] { Hoon_F->Show(); }},
    {&F::Command3, [] { 展開丸ダクト設定_F->Show(); }},
};

}  // namespace

展開設定_F_Handlers::展開設定_F_Handlers() {
  Load = [this] { Form_Load(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  // For the CB_Rib row this sets this->CB_Rib.Click to the function that shows 展開リブ設定_F.
  for (const Hub_Dialog& d : Hub_Dialogs) (this->*d.button).Click = d.show;
}

void 展開設定_F_Handlers::Form_Load() { Lang_展開設定_F(); }

void 展開設定_F_Handlers::CB_Exit_Click() { vb::Unload(*this); }

void 展開設定_F_Install() { 展開設定_F.Build_As<展開設定_F_Handlers>(); }

}  // namespace mrx6
