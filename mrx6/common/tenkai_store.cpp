/*
 * Defines the default shape orientation and three replaceable hooks that start as empty functions;
 * the reset restores only the orientation and leaves the hooks set.
 */
#include "mrx6/common/tenkai_store.h"

namespace mrx6 {

std::string Shape_Dire_Init = "1";
int16_t Shape_Dire_Right = 0;

std::function<void(std::string&)> TenkaiDB_Open = [](std::string&) {};
std::function<void(const std::string&)> TenkaiDB_Copy = [](const std::string&) {};
std::function<void(const std::string&)> TenkaiSet_Nest = [](const std::string&) {};

void Reset_Tenkai_Store_State() {
  Shape_Dire_Init.assign(1, '1');
  Shape_Dire_Right = 0;
}

}  // namespace mrx6
