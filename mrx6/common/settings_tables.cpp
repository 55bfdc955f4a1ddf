#include "mrx6/common/settings_tables.h"

#include <initializer_list>

#include "mrx6/common/job_db.h"
#include "platform/db/recordset.h"

namespace mrx6 {

std::array<int16_t, 3> Hiroi_Setting{};
int16_t Hyouji_Koumoku = 0;

namespace {

struct Setting_Column {
  const char* column;
  int16_t* value;
};

// LOAD reads the first row (a table without a row leaves the values as they are); SAVE writes it, and
// gives a table that has lost its one row a new one, so a change is never dropped.
void Settings_LoadSave(std::string_view mode, std::string_view table, std::initializer_list<Setting_Column> columns) {
  db::Recordset rs;
  rs.OpenTable(Data_Con, table);
  if (mode == "LOAD") {
    if (!rs.Eof())
      for (const Setting_Column& c : columns) *c.value = rs[c.column].AsInt16(0);
  } else if (mode == "SAVE") {
    if (rs.Eof()) rs.AddNew();
    for (const Setting_Column& c : columns) rs[c.column] = *c.value;
    rs.Update();
  }
  rs.Close();
}

}  // namespace

void HiroiTensou_LoadSave(std::string_view mode) {
  Settings_LoadSave(mode, "拾い転送_設定",
                    {{"転送㎡", &Hiroi_Setting[Hiroi_転送M2]},
                     {"㎡制限", &Hiroi_Setting[Hiroi_M2制限]},
                     {"1㎡以下の追加", &Hiroi_Setting[Hiroi_1M2以下の追加]}});
}

void HyoujiKoumoku_LoadSave(std::string_view mode) {
  Settings_LoadSave(mode, "MRX6設定", {{"表示項目追加", &Hyouji_Koumoku}});
}

void Reset_Settings_Tables_State() {
  Hiroi_Setting = {};
  Hyouji_Koumoku = 0;
}

}  // namespace mrx6
