#include "mrx6/common/opening_state.h"

namespace mrx6 {

std::array<std::array<Kaikou_Rec, 10>, 8> Kaikou_List;
std::vector<Kaikou_Rec> Kaikou_Rows(10);
std::array<std::string, 3> Kaikou_Kiten_Names;

namespace {

// Empties a record, keeping the room of its shape name: a plain copy of an empty record over it, as a fill
// does, assigns the name through the library's out-of-line string copy for each of the eighty entries, and
// the checks and the entry form's reset empty the list on every item. The record is assigned whole, so a
// field added to it later is emptied too.
void Empty(Kaikou_Rec& rec) {
  std::string name = std::move(rec.Keijyou);
  name.clear();
  rec = Kaikou_Rec{};
  rec.Keijyou = std::move(name);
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
