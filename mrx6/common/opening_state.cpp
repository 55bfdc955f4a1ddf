#include "mrx6/common/opening_state.h"

namespace mrx6 {

std::array<std::array<Kaikou_Rec, 10>, 8> Kaikou_List;
std::vector<Kaikou_Rec> Kaikou_Rows(10);
std::array<std::string, 3> Kaikou_Kiten_Names;

namespace {

// Empties a record in place. Copying an empty record over it, as a fill does, assigns the shape name
// through the library's out-of-line string copy for each of the eighty entries, and the checks and
// the entry form's reset empty the list on every item.
// A field added to the record must be emptied here too.
static_assert(sizeof(Kaikou_Rec) == 96, "Empty() clears every field of Kaikou_Rec");
void Empty(Kaikou_Rec& rec) {
  rec.Men = 0;
  rec.Keijyou.clear();
  rec.X = rec.Y = rec.X2 = rec.Y2 = rec.W = rec.H = 0;
  rec.Keijyou_ID = rec.Kijyun = rec.Kiten = 0;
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
