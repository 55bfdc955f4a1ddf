/*
 * Holds the settings-database state; the reset closes the connection and puts the material names
 * back.
 */
#include "mrx6/development/tenkai_db.h"

namespace mrx6 {

db::Connection Tenkai_Con;
std::array<std::string, 5> Zai_Names = {"", "亜鉛鉄板", "SUS", "塩ﾋﾞ", "鋼板"};
std::string Tenkai_FolderName;

void Reset_Tenkai_DB_State() {
  Tenkai_Con.Close();
  Zai_Names = {"", "亜鉛鉄板", "SUS", "塩ﾋﾞ", "鋼板"};
  Tenkai_FolderName.clear();
}

}  // namespace mrx6
