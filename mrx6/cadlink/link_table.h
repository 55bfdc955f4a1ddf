// BUZAI.MDB and its table LINKBUZAI: the CAD-link member table that every CAD-link reader fills and the
// CAD-link import lists. One row per CAD duct member; the column order is an outside format (a POWER-SP
// link database holds the same table and is copied into this one column by column), so the layout below
// is fixed by position, not only by name.
//
// A reader run:
//   LinkBuzai_OpenClose("OPEN");       // opens BUZAI.MDB, empties LINKBUZAI, starts the run's transaction
//   if (!BuzaiDB_Open) return;         // the message was shown; nothing was touched
//   ... fill CADLink_Data_Inf / CADLink_Size_Inf / the offset, rise and opening lists, LinkBuzai_AddRow() ...
//   LinkBuzai_OpenClose("CLOSE");      // stores the rows and closes BUZAI.MDB
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace mrx6 {

inline constexpr const char* BuzaiDB_Name = "BUZAI.MDB";
inline constexpr const char* LinkBuzai_Table = "LINKBUZAI";

// Positions (from 0) of the groups that writers address by position.
inline constexpr int LinkBuzai_OpenInfo_Pos = 36;   // kind, width, height, diameter of openings 1-10
inline constexpr int LinkBuzai_OpenSize_Pos = 76;   // face, X, Y of openings 1-10
inline constexpr int LinkBuzai_Num_Pos = 175;       // Num, the last column
inline constexpr int LinkBuzai_Layout_Columns = 175;  // the CAD-link layout before Num was added

// The whole table as a new BUZAI.MDB gets it (176 columns, Num last); `with_num` false gives the older
// 175-column layout.
db::TableDef LinkBuzai_Def(bool with_num = true);
// <home>/BUZAI.MDB.
std::filesystem::path BuzaiDB_Path();
// Makes BUZAI.MDB with an empty LINKBUZAI when the home folder has none yet (a fresh installation); an
// existing file is left alone.
void BuzaiDB_Create_If_Missing();

// The one connection to BUZAI.MDB of all CAD-link code, and whether it is open (-1) or not (0).
extern db::Connection BuzaiDB_Con;
extern int16_t BuzaiDB_Open;
// "Open" / "Close" (exact words): opens BUZAI.MDB (a failure shows "CADLinkファイルがありません。" and
// leaves BuzaiDB_Open 0) and adds Num to an older table; closes it. Other words do nothing.
void BuzaiDB_Conn(const std::string& mode);
// Appends Num to a LINKBUZAI of exactly the 175 layout columns; any other table is left as it is.
void LinkBuzai_AddNum();

// ---- The member record that the CADEWA and Tfas readers fill and LinkBuzai_AddRow writes.
struct CADLink_Data_Rec {
  double Buzai_Code = 0;
  double Num = 0;
  std::string Kei_Str1;  // system name
  std::string Kei_Str2;  // system number, as the file gave it
  double Haze = 0;
  std::array<int16_t, 4> Shape_FgA{};
  std::array<int16_t, 4> Shape_FgB{};
  std::array<double, 4> Thick{};
  std::array<double, 4> Material{};
};
struct CADLink_Size_Rec {
  double WA = 0, WB = 0, WC = 0, WD = 0, HA = 0, HB = 0, HC = 0, HD = 0;
  double La = 0, Lb = 0, Lc = 0, Ld = 0, Lx = 0, Ly = 0, Ri = 0, Ro = 0;
  double L1 = 0, L2 = 0, L3 = 0, L4 = 0, ra = 0, ra1 = 0, RA2 = 0, TW = 0, no = 0;
  double NA = 0, Nb = 0, Db = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, SB = 0, SD = 0, Sa = 0, Ta = 0;
};
struct LinkOpening {
  int16_t Face = 0;
  std::string Kind;  // "1" round, "2" rectangular
  double X = 0, Y = 0, X2 = 0, Y2 = 0;
  double Size1 = 0;  // width, or the diameter of a round opening
  double Size2 = 0;  // height, 0 for a round opening
};

// Whether every size of the record, and every place and size of the opening, is a number a double holds:
// a reader refuses a member whose numbers, or the sizes it works out from them, are not.
bool Link_Size_Finite(const CADLink_Size_Rec& s);
bool Link_Opening_Finite(const LinkOpening& o);

extern CADLink_Data_Rec CADLink_Data_Inf;
extern CADLink_Size_Rec CADLink_Size_Inf;
extern std::array<double, 5> Fure_Fg, Fure_Size, Agari_Fg, Agari_Size;  // elements 1-3 are written
extern std::array<LinkOpening, 15> CADEWA_Openings;  // 1-14
extern std::array<LinkOpening, 11> DAITEC_Kaikou;    // 1-10

// ---- Run-wide values.
extern std::string CADLink_Soft;     // "CADEWA", "DAITEC" or "Revit": where the rows now in LINKBUZAI came from
extern std::string CADLink_RebroFlag;  // "Rebro" after the Rebro reader, "" after the Revit reader
extern int32_t LinkBuzai_NextID;     // ID of the next row
extern int16_t KeitouNo_Warned;      // -1 once this run's system-number warning was shown
// The not-transferred and warning texts of the last reader run, listed by the error list window.
extern std::vector<std::string> CADLink_ErrList;
extern double CADLink_ErrCount;
// Stores one text of the error list.
void CADLink_ErrAdd(const std::string& text);
void CADLink_ErrClear();

// "OPEN": BUZAI.MDB opened, LINKBUZAI emptied and the run's rows held in one transaction; when BUZAI.MDB
// cannot be opened the message is shown and nothing else happens (BuzaiDB_Open stays 0). "CLOSE": the
// rows are stored and BUZAI.MDB closed. Other words do nothing.
void LinkBuzai_OpenClose(const std::string& mode);
// Writes the current member record as one row, then counts LinkBuzai_NextID up.
void LinkBuzai_AddRow();
// Adds one row of the run with only the given columns set (by name); every other column stays empty.
void LinkBuzai_AddValues(const std::vector<std::pair<std::string, db::Value>>& columns);

void Reset_LinkTable_State();

}  // namespace mrx6
