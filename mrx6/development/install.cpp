/*
 * Assigns the development functions to the hooks that other parts of the program call through,
 * then lets the marking texts and the settings forms install their own. Several hooks carry an
 * argument the development does not need; a lambda drops it, and the work is done on shared state
 * instead. Nothing is developed here: the functions run when a hook is called.
 */
#include "mrx6/development/install.h"

#include "mrx6/common/development_state.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/settings/copy.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/joint_margins.h"
#include "mrx6/development/marking/marking.h"
#include "mrx6/development/marking/texts.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/settings/hoon_f_handlers.h"
#include "mrx6/development/settings/maru_cut_settei_f_handlers.h"
#include "mrx6/development/settings/maru_duct_settei_f_handlers.h"
#include "mrx6/development/handover/zahyou_rewrite.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/opening_face_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"

namespace mrx6 {

void Tenkai_Settings_Install() {
  TenkaiDB_Open = [](std::string& mode) { Tenkai_Open_Close(mode); };
  TenkaiDB_Copy = [](const std::string& name) { Tenkai_Folder_Copy(name); };
  TenkaiSet_Nest = TenkaiSet_Nest_Member;
  // The caller's number is ignored; the calculation takes the item that Development_Item() returns
  // at the moment of the call.
  Heibei_Calc = [](int16_t&) { Heibei_Calc_Item(Development_Item()); };
  Tenkai_Not_Laid = Tenkai_Not_Laid_Item;
  Menu_Hooks.ItaSize_Save = ItaSize_Save;
  Menu_Hooks.Syurui_Read = Syurui_Read;
  Menu_Hooks.Zahyou_Rewrite_Nest = Zahyou_Rewrite_Nest;
  // The caller's reference is neither read nor written, so it holds the same value after the run.
  Tenkai_Call = [](int16_t&) { Tenkai_Call_Item(); };
  Kei_Classify = [](const Item& item) { Kei_Classify_Item(item); };
  Kei_Classify_Ends = [](const Item& item) { Ends_Classify_Item(item); };
  HazeSiro_Set = [](const std::string&) { HazeSiro_Set_Item(); };
  TyokuSun_Set = TyokuSun_Set_Item;
  Naikyou_Set = Naikyou_Set_Item;
  Naikyou_Pattern_Get = Naikyou_Pattern_Get_Item;
  // The end-plate faces of the opening sketch draw their flanges by the stored end-plate settings.
  Kaikou_Heisi_Settings = [] {
    // The settings are read at each call, not at installation, so a later change shows the next
    // time the sketch asks for them.
    return Kaikou_Heisi_Values{Heishiban_Set.共板立上シロ, Heishiban_Set.共板返しシロ, Heishiban_Set.フランジふかしシロ,
                               Tomo_Heishiban_Kind};
  };
  Marking_Install();
  Marking_Texts_Install();
  Hoon_F_Install();
  展開丸ダクト設定_F_Install();
  展開丸カット設定_F_Install();
}

}  // namespace mrx6
