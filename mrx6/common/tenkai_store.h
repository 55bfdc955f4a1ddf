// Services of the development-settings store (展開Data.mdb) that the database management form of
// common calls. The store itself lives in the development library, above common; these are its setting and the
// hooks it points at its procedures, kept here because their caller is in common.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace mrx6 {

// Default orientation of rectangular shapes: "1" 通常（左）, "2" （右）; stored as 初期形状向き of 設定_NEST.
extern std::string Shape_Dire_Init;
// -1 when Shape_Dire_Init is "2", 0 when it is "1".
extern int16_t Shape_Dire_Right;

// "Open" / "Close" the development-settings database of Tenkai_Folder. Hook: does nothing unless set.
extern std::function<void(std::string& mode)> TenkaiDB_Open;
// Copies the development-settings folder under the name given. Hook: does nothing unless set.
extern std::function<void(const std::string& name)> TenkaiDB_Copy;
// "LOAD" / "SAVE" the row of 設定_NEST. Hook: does nothing unless set.
extern std::function<void(const std::string& mode)> TenkaiSet_Nest;

void Reset_Tenkai_Store_State();

}  // namespace mrx6
