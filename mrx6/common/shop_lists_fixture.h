// The shop's own name lists in place of those a new Data.mdb ships: for the tests and developer tools
// whose fixtures write a shop's lists and masters of their own. Header only.
#pragma once
#include <string>

#include "platform/db/connection.h"

namespace mrx6::testing {

// Takes out of `con` what a new installation ships in the name lists and the masters beside them, so that
// the rows a fixture writes next are the shop's whole lists: every list of 仕様_名称 and its English twin is
// emptied but the joint list 工法 (its two entries are MRX6's own), leaving rows 1 and 2, and the masters
// lose the shipped names above their row 0, the row a job without the name points to. Ribs and angle paints
// have no such row (their ids are the header's list positions from 0), so they lose every row. The counters
// start again after the rows left, as in a database that never held the shipped names. The plate materials
// stay: the new development settings know them by id.
inline void Replace_Shipped_Lists(db::Connection& con) {
  for (const char* table : {"仕様_名称", "仕様_名称_英語"}) {
    const std::string t = std::string("[") + table + "]";
    con.Execute("UPDATE " + t +
                " SET ﾊｾﾞ名称 = NULL, ﾘﾌﾞ名称 = NULL, ｱﾝｸﾞﾙ色 = NULL, ｱﾝｸﾞﾙｻｲｽﾞ = NULL, ｱﾝｸﾞﾙ材質 = NULL, "
                "ﾌﾚｷ種類1 = NULL, ﾌﾚｷ種類2 = NULL, 板圧 = NULL, ﾊﾟｯｷﾝ = NULL, ﾊﾟｯｷﾝｻｲｽﾞ = NULL, ｼｰﾙ = NULL, "
                "消耗品材質 = NULL, 鉄板材質 = NULL, 養生 = NULL");
    con.Execute("DELETE FROM " + t + " WHERE 工法 IS NULL");
  }
  struct Master {
    const char* table;
    const char* id;
    int first;  // the first shipped id
  };
  constexpr Master masters[] = {
      {"Spec_ﾘﾌﾞ", "ﾘﾌﾞID", 0},          {"Spec_ｱﾝｸﾞﾙ塗装", "ｱﾝｸﾞﾙ塗装ID", 0},
      {"Spec_補強_材質", "補強材質ＩＤ", 1}, {"Spec_消耗品材質", "消耗品材質ＩＤ", 1},
      {"Spec_ｼｰﾙ", "ｼｰﾙＩＤ", 1},          {"Spec_ﾊﾟｯｷﾝ種類", "ﾊﾟｯｷﾝ種類ＩＤ", 1},
      {"Spec_ﾊﾟｯｷﾝｻｲｽﾞ", "ﾊﾟｯｷﾝｻｲｽﾞＩＤ", 1}, {"Spec_補強_ｻｲｽﾞ", "補強鋼材ｻｲｽﾞＩＤ", 1},
      {"Spec_補強名称", "補強ID", 1},       {"Spec_ﾌﾚｷ種類名", "ﾌﾚｷ種類ID", 1},
  };
  for (const Master& m : masters) {
    con.Execute(std::string("DELETE FROM [") + m.table + "] WHERE [" + m.id + "] >= ?", {m.first});
    con.Execute("DELETE FROM sqlite_sequence WHERE name = ?", {m.table});
  }
}

}  // namespace mrx6::testing
