#include "mrx6/cadlink/cadlink_install.h"

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/cadlink_inf_f.h"
#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/cadlink/csvlink_read.h"
#include "mrx6/cadlink/daitec_inf_f.h"
#include "mrx6/cadlink/fill/cadlink_ck_f.h"
#include "mrx6/cadlink/fill/fill_frame.h"
#include "mrx6/cadlink/import/cadlink_f.h"
#include "mrx6/cadlink/import/cadlinkerr_f.h"
#include "mrx6/cadlink/import/size_conv.h"
#include "mrx6/cadlink/powersp_read.h"
#include "mrx6/cadlink/rebro_read.h"
#include "mrx6/cadlink/revit_read.h"

namespace mrx6 {

void CADLink_Install() {
  // The windows' default instances register their names when first reached.
  (void)CADLink_SOFT_F;
  (void)CADLinkInf_F;
  (void)DAITEC_Inf_F;
  CADLink_Hooks.CSVLink_Read = [] { CSVLink_Read(); };
  CADLink_Hooks.PowerSP_Read = [] { PowerSP_Read(); };
  CADLink_Hooks.XML_Read = [] { XML_Read(); };
  CADLink_Hooks.Rebro_Run = [] { Rebro_Read(); };
  CADLink_Hooks.DAITEC_Show = [] { DAITEC_Inf_F->Show(vb::vbModeless); };
  // The readers lead on to the list of the members read, and show what they could not read in the error
  // list; the settings window's 修　正 rebuilds the list with the new settings.
  (void)CADLink_F;
  (void)CADLinkERR_F;
  (void)CADLink_CK_F;
  CADLink_Hooks.SelectList_Make = [] {
    CADLink_F->SelectList_Make();
    CADLink_F->Show(vb::vbModeless);
  };
  CADLink_Hooks.SelectList_Rebuild = [] { CADLink_F->SelectList_Make(); };
  CADLink_Hooks.ErrList_Visible = [] { return CADLinkERR_F.IsLoaded() && CADLinkERR_F->Visible.get(); };
  CADLink_ShowErrList = [] { CADLinkERR_F->Show(vb::vbModeless); };
  SizeConv_Install();
  // The filling of the entry form with each imported member.
  CADLink_Fill_Install();
}

}  // namespace mrx6
