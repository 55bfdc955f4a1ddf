// The report texts of the current input check. The shape dispatcher owns them (it empties both before
// each check run); they stand here until the dispatcher lands and takes them over.
#pragma once
#include <string>

namespace mrx6 {

// The condition part of the check's report ("外角 の時 "); message 83 writes its text here.
extern std::string Check_Cond_Text;
// The problem part of the check's report ("  W1<>W2"); message 84 shows it.
extern std::string Check_Error_Text;

void Reset_Check_State();

}  // namespace mrx6
