/*
 * Connects the function hooks that the rest of the program calls to the development routines, then
 * runs the installers of the marking and the two windows. A hook assigned here does its work only
 * when it is called, so this must run before the first such call. Lambdas adapt the routines whose
 * parameters differ from those of their hook.
 */
#include "mrx6/development/tenkai_settings_install.h"

#include "mrx6/common/development_state.h"
#include "mrx6/development/purazuma_f_window.h"
#include "mrx6/development/purazuma_setup.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/development/tenkai_classify.h"
#include "mrx6/development/tenkai_copy.h"
#include "mrx6/development/tenkai_db.h"
#include "mrx6/development/tenkai_handover_files.h"
#include "mrx6/development/tenkai_heibei.h"
#include "mrx6/development/tenkai_joint_margins.h"
#include "mrx6/development/tenkai_marking.h"
#include "mrx6/development/tenkai_marking_elbows.h"
#include "mrx6/development/tenkai_marking_texts.h"
#include "mrx6/development/tenkai_nest_settings.h"
#include "mrx6/development/tenkai_plate_settings.h"
#include "mrx6/development/tenkai_run.h"
#include "mrx6/development/tenkai_seam_allowances.h"
#include "mrx6/development/tenkai_settei_f_handlers.h"
#include "mrx6/development/tenkai_zahyou_rewrite.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/item_options.h"
#include "mrx6/entry/opening_sketch.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"

namespace mrx6 {

void Tenkai_Settings_Install() {
  TenkaiDB_Open = [](std::string& mode) { Tenkai_Open_Close(mode); };
  // The copy closes and reopens the database through TenkaiDB_Open, so it depends on the hook set
  // just above.
  TenkaiDB_Copy = [](const std::string& name) { Tenkai_Folder_Copy(name); };
  TenkaiSet_Nest = TenkaiSet_Nest_Member;
  // The argument is dropped because the item routine takes none; the caller's variable comes back
  // unchanged. The other lambdas with an unnamed parameter work the same way.
  Heibei_Calc = [](int16_t&) { Heibei_Calc_Item(); };
  Menu_Hooks.ItaSize_Save = ItaSize_Save;
  Menu_Hooks.Syurui_Read = Syurui_Read;
  Menu_Hooks.Zahyou_Rewrite_Nest = Zahyou_Rewrite_Nest;
  Tenkai_Call = [](int16_t&) { Tenkai_Call_Item(); };
  Kei_Classify = [](int16_t) { Kei_Classify_Item(); };
  HazeSiro_Set = [](const std::string&) { HazeSiro_Set_Item(); };
  TyokuSun_Set = TyokuSun_Set_Item;
  Naikyou_Set = Naikyou_Set_Item;
  Naikyou_Pattern_Get = Naikyou_Pattern_Get_Item;
  Purazuma_Setup = [](int16_t&) { Purazuma_Setup_Run(); };
  // The end-plate faces of the opening sketch draw their flanges by the stored end-plate settings.
  Kaikou_Heisi_Settings = [] {
    // The values are read at each call, so a sketch gets the settings as they stand then. They are
    // matched by position, so their order must follow that of Kaikou_Heisi_Values.
    return Kaikou_Heisi_Values{Heishiban_Set.共板立上シロ, Heishiban_Set.共板返しシロ, Heishiban_Set.フランジふかしシロ,
                               Tomo_Heishiban_Kind};
  };
  Marking_Install();
  Marking_Texts_Install();
  Marking_Elbows_Install();
  展開設定_F_Install();
  Purazuma_F_Install();
}

}  // namespace mrx6
