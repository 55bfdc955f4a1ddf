// 展開Data.mdb, the development settings of the shop: its connection, the materials of the per-material
// tables, and the opening that compacts, checks, upgrades and loads every settings table into memory.
// The developments read only the in-memory copies; the settings dialogs change them and save at once.
//
//   std::string mode = "Open";
//   TenkaiDB_Open(mode);            // the hook of tenkai_store.h, pointed at Tenkai_Open_Close
//   ... every TenkaiSet_ member has loaded its table ...
//   int16_t id = Lookup_Int(TenkaiDB_Lookup("[材質（ﾀﾞｸﾄ）]", "ﾀﾞｸﾄ材質ID", "材質名", item.material));
#pragma once
#include <cstdint>
#include <array>
#include <string>
#include <string_view>

#include "platform/db/connection.h"
#include "platform/db/value.h"

namespace mrx6 {

// The open connection to 展開Data.mdb (closed until start-up opens it).
extern db::Connection Tenkai_Con;
// The file the last "Open" opened (what was an Access connection string, less its provider and password).
extern std::string Tenkai_ConStr;
// Suffixes of the per-material tables, entries 1-4: "亜鉛鉄板", "SUS", "塩ﾋﾞ", "鋼板" (0 unused).
extern std::array<std::string, 5> Zai_Names;
// The last component of the settings folder, shown on the main menu.
extern std::string Tenkai_FolderName;

// What TenkaiDB_Open runs. "Open": the file of Tenkai_Folder (made with its starting rows when the default
// folder has none) is compacted, opened, its version checked and raised to the current one, every
// settings table loaded, the folder shown on the main menu and put into DataInf_Rec. A version of 20 or
// less shows message 65, closes both databases, loads nothing and throws Program_End. A compaction that
// fails leaves the file as it was and is reported, and the opening goes on with the file as it is; a
// file that will not open is reported and stays closed. "Close": closes it and empties the menu's label.
// Any other word (also "open") does nothing.
void Tenkai_Open_Close(std::string_view mode);

// Ver_No of the first row of ﾊﾞｰｼﾞｮﾝ番号 on Tenkai_Con, read as text, to a number and rounded; a table
// without a row is an error.
void TenkaiDB_VerNo_Get(int16_t& version);

// Raises the open file from the version read to the current one, every step at this one opening: 22 gets
// the two face rows of 内共板詳細設定, 23 the flag row of ﾊｾﾞｶｯﾄ設定. Each step writes its rows (only those
// the table lacks) and its version in one transaction, so a failure leaves the file at the version before
// that step. Other versions change nothing.
void TenkaiDB_Upgrade(int16_t version);

// Sets Zai_Names and runs every settings member with "LOAD" in the loading order. A member whose table is
// short or missing loads nothing and the others still load; the tables that failed are reported to the
// user once, by name.
void TenkaiDB_LoadAll();

// The material-and-thickness code of 設定_材質板厚ｺｰﾄﾞ for the ID and an exact thickness of 0.5, 0.6, 0.8,
// 1.0, 1.2, 1.5, 1.6 or 2.3 mm; 0 for any other thickness, when no row has the ID or the code is empty.
int16_t ZaiItaCode_Get(int16_t zai_itaatsu_id, double thickness);

// The value column of the first row of the table whose key column equals the key, or Null (VB's
// Empty) when no row matches or the query fails. The table may be written in Jet's brackets; the key is
// bound, never spliced into the query.
db::Value TenkaiDB_Lookup(std::string_view table, std::string_view value_column, std::string_view key_column,
                          std::string_view key);
db::Value TenkaiDB_Lookup_Num(std::string_view table, std::string_view value_column, std::string_view key_column,
                              int16_t key);

void Reset_Tenkai_DB_State();

}  // namespace mrx6
