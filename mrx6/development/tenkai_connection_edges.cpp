/*
 * Defines the joint inputs of an item and its end-1 corner allowances, with one reset that also
 * closes any open record.
 */
#include "mrx6/development/tenkai_connection_edges.h"

namespace mrx6 {

std::array<std::string, 5> Setu_Kouhou{};
std::array<double, 5> Metz_Siro{};
std::array<Setu_SiroRec_Type, Setu_SiroRec_Size> Setu_SiroRec{};
int16_t Setu_SiroRec_Cnt = 0;
int16_t Setu_SiroRec_Open = 0;

void Reset_Tenkai_Connection_Edges_State() {
  Setu_Kouhou = {};
  Metz_Siro = {};
  Setu_SiroRec = {};
  Setu_SiroRec_Cnt = 0;
  Setu_SiroRec_Open = 0;
}

}  // namespace mrx6
