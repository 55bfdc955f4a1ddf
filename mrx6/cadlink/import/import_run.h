// The CAD-link import run: the chosen members of LINKBUZAI, row by row, read into the member record,
// converted, and handed to the filling of the entry form, which registers each as a square-duct item of
// the current job. The entry form is prepared but never shown. At the end the error list shows the
// members that were not transferred, or "CADデータの転送終了" says that all went through.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace db {
class Connection;
class Recordset;
}

namespace mrx6 {

// The rows of LINKBUZAI in their stored order, each with its key in the first column `Link_RowKey`.
void LinkBuzai_Open_Rows(db::Recordset& rs, db::Connection& con);
inline constexpr const char* Link_RowKey = "Link_RowKey";
int64_t LinkBuzai_RowKey(db::Recordset& rs);

// The record set the run walks; open only during a run.
extern db::Recordset& LinkBuzai_RS;

// The filling of the entry form with the member being imported, its transfer check and 登録. Pointed by
// the filling's installer; without it no member is filled, and each is listed as not transferable.
extern std::function<void()> CADLink_Fill;

// 転送開始's run, with CADLink_Running already -1: no job, or no BUZAI.MDB, ends it with the message.
void CADLink_Start();
// The walk over the rows of the open BUZAI.MDB.
void CADLink_Main();
// The face codes of the openings of a member from a source other than Revit turned into face numbers.
void CADLink_KaikouMen();
// The angle material of the item and the angle size of each flanged end, by the job's size classes. An
// end larger than every class, or a class the angle-size list does not hold, keeps its combo and leaves a
// "警告" entry naming the member.
void CADLink_KutiSizeSet();

void Reset_Import_Run_State();

}  // namespace mrx6
