// The openings of the current item, as the entry form's reset empties them. The opening entry is a library
// above common; the list lives in common because the entry-form reset and the item records, both at or
// above common, read and clear it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

// One opening: face number (0 = empty entry), shape name, centre position, remaining distances, width
// (or diameter), height, shape id, reference corner and opening reference.
struct Kaikou_Rec {
  int16_t Men = 0;
  std::string Keijyou;
  double X = 0;
  double Y = 0;
  double X2 = 0;
  double Y2 = 0;
  double W = 0;
  double H = 0;
  int16_t Keijyou_ID = 0;
  int16_t Kijyun = 0;
  int16_t Kiten = 0;

  bool operator==(const Kaikou_Rec&) const = default;
};

// The item's openings by face (index 0-7, face 0 unused) and position 0-9 on the face.
extern std::array<std::array<Kaikou_Rec, 10>, 8> Kaikou_List;
// Ten loose opening rows (0-9), re-created empty when a new item starts.
extern std::vector<Kaikou_Rec> Kaikou_Rows;

// The words the alternative opening form offers for an opening's base point, elements 1 and 2 ("芯" and
// "角" as its load sets them, "1" and "2" after the English captions).
extern std::array<std::string, 3> Kaikou_Kiten_Names;

// Every entry of Kaikou_List back to empty.
void Kaikou_List_Erase();
// Kaikou_Rows re-created as ten empty rows.
void Kaikou_Rows_New();

void Reset_Opening_State();

}  // namespace mrx6
