/*
 * Holds the chosen job's values and two replaceable menu hooks as globals.
 */
#include "mrx6/common/current_job.h"

namespace mrx6 {

double Bukken_ID = 0;
std::string Job_Keitou;
std::string Tanpin_Prefix;
double Auto_Input_ID = 0;
std::vector<double> Select_BukkenIDs;
std::string Select_GenbaName;

// An empty lambda, because calling an unset std::function throws std::bad_function_call.
std::function<void(const std::string&)> Start_F_L_BName = [](const std::string&) {};
std::function<void(int16_t&)> Start_F_Load_DBTxt = [](int16_t&) {};

// Clears the job values only; both hooks keep their current targets.
void Reset_Current_Job_State() {
  Bukken_ID = 0;
  Job_Keitou.clear();
  Tanpin_Prefix.clear();
  Auto_Input_ID = 0;
  Select_BukkenIDs.clear();
  Select_GenbaName.clear();
}

}  // namespace mrx6
