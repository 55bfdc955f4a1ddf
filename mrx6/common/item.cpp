/*
 * Holds the one item the development reads, replaced whole by each set, beside plate and
 * sheet-area globals that setting the item leaves alone.
 */
#include "mrx6/common/item.h"

namespace mrx6 {

namespace {
Item Developing;
}  // namespace

const Item& Development_Item() { return Developing; }
void Development_Item_Set(const Item& item) { Developing = item; }
const std::string& Development_Joint(int end) {
  // Static, so the reference returned for an end out of range stays valid.
  static const std::string none;
  return end >= 1 && end <= 4 ? Developing.ends[static_cast<std::size_t>(end - 1)].joint : none;
}

std::array<std::string, 4> Tenkai_ItaAtsu;
int16_t Tenkai_ItaAtsu_Code = 0;
int16_t ItaAtsu_Code = 0;
std::array<double, 2> BunSita_Kakudo{};

int16_t ItaAtsu_Code_Of(std::string_view name) {
  static constexpr std::string_view names[] = {"0.5", "0.6", "0.8", "1.0", "1.2"};
  // The text must match exactly: "1.0" at index 3 gives 4, while "1" gives 6.
  for (int16_t k = 0; k < 5; ++k)
    if (name == names[k]) return static_cast<int16_t>(k + 1);
  return 6;
}

double Plasma_Heibei = 0;
int16_t Plasma_Heibei_NG = 0;

void Reset_Item_Value_State() {
  Developing = {};
  Tenkai_ItaAtsu = {};
  Tenkai_ItaAtsu_Code = 0;
  ItaAtsu_Code = 0;
  BunSita_Kakudo = {};
  Plasma_Heibei = 0;
  Plasma_Heibei_NG = 0;
}

}  // namespace mrx6
