#include "mrx6/common/opening_state.h"

namespace mrx6 {

std::array<std::array<Kaikou_Rec, 10>, 8> Kaikou_List;
std::vector<Kaikou_Rec> Kaikou_Rows(10);
std::array<std::string, 3> Kaikou_Kiten_Names;

namespace {

// Empties a record in place. Copying or moving an empty record over it, as a fill does, costs several
// times as much for each of the eighty entries, and the checks and the entry form's reset empty the list
// on every item. The binding names every field of the record: a field added to it stops the build here
// until it is emptied too.
void Empty(Kaikou_Rec& rec) {
  auto& [men, keijyou, x, y, x2, y2, w, h, keijyou_id, kijyun, kiten] = rec;
  keijyou.clear();
  x = y = x2 = y2 = w = h = 0;
  men = keijyou_id = kijyun = kiten = 0;
}

}  // namespace

void Kaikou_List_Erase() {
  for (auto& face : Kaikou_List)
    for (Kaikou_Rec& rec : face) Empty(rec);
}

void Kaikou_Rows_New() {
  if (Kaikou_Rows.size() != 10) {
    Kaikou_Rows.assign(10, Kaikou_Rec{});
    return;
  }
  for (Kaikou_Rec& rec : Kaikou_Rows) Empty(rec);
}

void Reset_Opening_State() {
  Kaikou_List_Erase();
  Kaikou_Rows_New();
  Kaikou_Kiten_Names = {};
}

}  // namespace mrx6
