// 展開Data.mdb, the development settings of the shop: its connection, the materials of the per-material
// tables, and the opening that compacts, checks, upgrades and loads every settings table into memory.
// The developments read only the in-memory copies; the settings dialogs change them and save at once.
#pragma once
#include <cstdint>
#include <array>
#include <string>

#include "platform/db/connection.h"

namespace mrx6 {

// The open connection to 展開Data.mdb (closed until start-up opens it).
extern db::Connection Tenkai_Con;
// Suffixes of the per-material tables, entries 1-4: "亜鉛鉄板", "SUS", "塩ﾋﾞ", "鋼板" (0 unused).
extern std::array<std::string, 5> Zai_Names;
// The last component of the settings folder, shown on the main menu.
extern std::string Tenkai_FolderName;

void Reset_Tenkai_DB_State();

}  // namespace mrx6
