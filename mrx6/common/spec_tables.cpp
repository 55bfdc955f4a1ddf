/*
 * Moves the specification sets between the job database's tables and the global arrays that hold
 * them in memory. Each public LoadSave function hands Spec_LoadSave its table, its array and a
 * lambda naming the value columns; Spec_LoadSave walks rows and positions in step and handles the
 * set name itself. The lambda serves both directions, because the RowIO passed to it knows whether
 * to read or write. Saving relies on the arrays having been filled first, since the first unnamed
 * position ends it.
 */
#include "mrx6/common/spec_tables.h"

#include "mrx6/common/job_db.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace mrx6 {

std::array<Siyo_Main_Type, Siyo_Set_Count + 1> Siyo_Main_Ary;
std::array<Siyo_ItaThick_Type, Siyo_Set_Count + 1> Siyo_ItaThick_Ary;
std::array<Siyo_Kouhou_Type, Siyo_Set_Count + 1> Siyo_Kouhou_Ary;
std::array<Siyo_Hokyo_Type, Siyo_Set_Count + 1> Siyo_Hokyo_Ary;
std::array<Siyo_Pak_Type, Siyo_Set_Count + 1> Siyo_Pak_Ary;
std::array<Siyo_Angle_Type, Siyo_Set_Count + 1> Siyo_Angle_Ary;
std::array<Siyo_Sonota_Type, Siyo_Set_Count + 1> Siyo_Sonota_Ary;
std::array<Siyo_Slit_Type, Siyo_Slit_Count + 1> Siyo_Slit_Ary;
std::array<Siyo_Heibei_Type, Siyo_Heibei_Count + 1> Siyo_Heibei_Ary;
double FG_Hosei = 0;

namespace {

// A Yes/No column held as a 16-bit flag, -1 true and 0 false.
struct Flag {
  // A reference, so loading writes straight into the array element. The wrapper type is what
  // selects the Yes/No overload of RowIO; a bare int16_t would be moved as a number.
  int16_t& v;
};

// Moves the value columns of one row into an array element (LOAD) or out of it (SAVE), each converted
// as its type says; a Null cell loads as 0 (false).
class RowIO {
 public:
  RowIO(db::Recordset& rs, bool load) : rs_(rs), load_(load) {}
  bool Loading() const { return load_; }

  void operator()(std::string_view column, int16_t& v) {
    // A fractional cell rounds to the nearest integer, halves to the even one: 2.5 loads as 2 and
    // 3.5 as 4.
    if (load_) v = rs_[column].AsInt16(0); else rs_[column] = v;
  }
  void operator()(std::string_view column, double& v) {
    if (load_) v = rs_[column].AsDouble(0); else rs_[column] = v;
  }
  void operator()(std::string_view column, Flag f) {
    // Any nonzero flag is saved as true, but loading yields only -1 or 0, so a flag set to 1 comes
    // back as -1.
    if (load_) f.v = rs_[column].AsBool(false) ? -1 : 0; else rs_[column] = f.v != 0;
  }
  // Pairs columns[i] with values[i]. Both arrays share K, so a column list of another length than
  // the field does not compile.
  template <typename T, std::size_t K>
  void operator()(const std::array<const char*, K>& columns, std::array<T, K>& values) {
    for (std::size_t i = 0; i < K; ++i) (*this)(columns[i], values[i]);
  }

 private:
  db::Recordset& rs_;
  bool load_;
};

constexpr std::array<const char*, 5> Thick5 = {"05t", "06t", "08t", "10t", "12t"};

// LOAD or SAVE of one spec table over positions 1..N of its array. `walk(element, n, io)` names the
// value columns of the table in their order. SAVE runs as one transaction, so a failing row leaves the
// whole table as it was.
template <typename T, std::size_t M, typename Walk>
void Spec_LoadSave(std::string_view mode, std::string_view table, std::array<T, M>& ary, Walk walk) {
  // M counts the unused element 0: an array of 21 elements gives positions 1 to 20.
  constexpr int N = static_cast<int>(M) - 1;
  db::Recordset rs;
  rs.OpenTable(Data_Con, table);
  // The mode is compared exactly, capitals included, so "load" enters neither branch.
  if (mode == "LOAD") {
    // Every position is cleared before any row is read. Otherwise sets of a previously opened
    // database would remain behind the point where the loop below stops.
    for (int n = 1; n <= N; ++n) ary[n] = T{};
    for (int n = 1; n <= N; ++n) {
      if (rs.Eof() || rs["仕様名"].IsNull()) break;
      ary[n].仕様名 = rs["仕様名"].AsString();
      RowIO io(rs, true);
      walk(ary[n], n, io);
      rs.MoveNext();
    }
  } else if (mode == "SAVE") {
    // Leaving this scope by an exception skips Commit, and the rows already updated are rolled
    // back.
    db::Transaction tr(Data_Con);
    for (int n = 1; n <= N; ++n) {
      // Rows from the first unnamed position on are not written and keep what they hold, so
      // emptying a name in memory does not clear its stored row.
      if (ary[n].仕様名.empty()) break;
      // Saving overwrites existing rows and adds none, so a named position without a row is an
      // error.
      if (rs.Eof())
        throw db::Error(std::string(table) + " holds fewer rows than the sets to save (" + std::to_string(n) +
                        " sets)");
      rs["仕様名"] = ary[n].仕様名;
      RowIO io(rs, false);
      walk(ary[n], n, io);
      rs.Update();
      rs.MoveNext();
    }
    tr.Commit();
  }
  rs.Close();
}

}  // namespace

void Siyo_Main_LoadSave(std::string_view mode) {
  Spec_LoadSave(mode, "仕様_総合設定", Siyo_Main_Ary, [](Siyo_Main_Type& e, int, RowIO& f) {
    f("板厚ID", e.板厚ID);
    f("工法ID", e.工法ID);
    f("補強ID", e.補強ID);
    f("ｱﾝｸﾞﾙID", e.ｱﾝｸﾞﾙID);
    f("ﾊｾﾞID", e.ﾊｾﾞID);
  });
}

void Siyo_ItaThick_LoadSave(std::string_view mode) {
  Spec_LoadSave(mode, "仕様_板厚区分", Siyo_ItaThick_Ary,
                [](Siyo_ItaThick_Type& e, int, RowIO& f) { f(Thick5, e.板厚); });
}

void Siyo_Kouhou_LoadSave(std::string_view mode) {
  Spec_LoadSave(mode, "仕様_工法設定", Siyo_Kouhou_Ary, [](Siyo_Kouhou_Type& e, int, RowIO& f) {
    f(std::array<const char*, 5>{"低圧 05t", "低圧 06t", "低圧 08t", "低圧 10t", "低圧 12t"}, e.低圧);
    f(std::array<const char*, 5>{"高圧 05t", "高圧 06t", "高圧 08t", "高圧 10t", "高圧 12t"}, e.高圧);
  });
}

void Siyo_Hokyo_LoadSave(std::string_view mode) {
  Spec_LoadSave(mode, "仕様_補強設定", Siyo_Hokyo_Ary, [](Siyo_Hokyo_Type& e, int, RowIO& f) {
    f("横補強　低圧", e.横補強_低圧);
    f("横補強　高圧", e.横補強_高圧);
    f("横補強　間隔", e.横補強_間隔);
    f(std::array<const char*, 3>{"縦補強　低圧0本", "縦補強　低圧1本", "縦補強　低圧2本"}, e.縦補強_低圧);
    f(std::array<const char*, 3>{"縦補強　高圧0本", "縦補強　高圧1本", "縦補強　高圧2本"}, e.縦補強_高圧);
  });
}

void Siyo_Pak_LoadSave(std::string_view mode) {
  Spec_LoadSave(mode, "仕様_ﾊﾟｯｷﾝ設定", Siyo_Pak_Ary, [](Siyo_Pak_Type& e, int, RowIO& f) {
    f("共板　材質", e.共板_材質);
    f("共板　ｻｲｽﾞ", e.共板_ｻｲｽﾞ);
    f("FG　材質", e.FG_材質);
    f(std::array<const char*, 4>{"FG　ｻｲｽﾞ1", "FG　ｻｲｽﾞ2", "FG　ｻｲｽﾞ3", "FG　ｻｲｽﾞ4"}, e.FG_ｻｲｽﾞ);
  });
}

void Siyo_Angle_LoadSave(std::string_view mode) {
  Spec_LoadSave(mode, "仕様_ｱﾝｸﾞﾙ設定", Siyo_Angle_Ary, [](Siyo_Angle_Type& e, int, RowIO& f) {
    f(std::array<const char*, 5>{"サイズ区分 1", "サイズ区分 2", "サイズ区分 3", "サイズ区分 4", "サイズ区分 5"},
      e.サイズ区分);
    f(std::array<const char*, 5>{"ｱﾝｸﾞﾙ区分 1", "ｱﾝｸﾞﾙ区分 2", "ｱﾝｸﾞﾙ区分 3", "ｱﾝｸﾞﾙ区分 4", "ｱﾝｸﾞﾙ区分 5"},
      e.ｱﾝｸﾞﾙ区分);
  });
}

void Siyo_Sonota_LoadSave(std::string_view mode) {
  Spec_LoadSave(mode, "仕様_その他設定", Siyo_Sonota_Ary, [](Siyo_Sonota_Type& e, int n, RowIO& f) {
    f("ﾀﾞｸﾄ長辺", e.ﾀﾞｸﾄ長辺);
    f("共板　R曲長さ", e.共板_R曲長さ);
    f("FG　R曲長さ", e.FG_R曲長さ);
    f("ﾌﾞﾛｯｸ　短管L", e.ﾌﾞﾛｯｸ_短管L);
    f("ﾌﾞﾛｯｸ　ﾀﾞｸﾄ伸び", e.ﾌﾞﾛｯｸ_ﾀﾞｸﾄ伸び);
    f("三井ﾊｾﾞ変換L", e.三井ﾊｾﾞ変換L);
    f("最低内R", e.最低内R);
    // The position is passed to the lambda for this case: on later sets both fields stay 0 after a
    // load, and a save leaves their cells alone.
    if (n == 1) {  // the steel weight and the FG correction are kept on the first set only
      f("鋼板重量", e.鋼板重量);
      f("FG補正値", e.FG補正値);
      // Only a load of a named first set gets here. A save, or a load that finds row 1 unnamed,
      // leaves FG_Hosei as it was.
      if (f.Loading()) FG_Hosei = e.FG補正値;
    }
  });
}

void Siyo_Slit_LoadSave(std::string_view mode) {
  Spec_LoadSave(mode, "仕様_定尺設定", Siyo_Slit_Ary, [](Siyo_Slit_Type& e, int, RowIO& f) {
    f("ｻｲｽﾞ 共板", e.ｻｲｽﾞ_共板);
    f("ｻｲｽﾞ FG", e.ｻｲｽﾞ_FG);
    f("使用ﾌﾗｸﾞ", Flag{e.使用ﾌﾗｸﾞ});
    f("初期ﾌﾗｸﾞ", Flag{e.初期ﾌﾗｸﾞ});
  });
}

void Siyo_Heibei_LoadSave(std::string_view mode) {
  Spec_LoadSave(mode, "仕様_㎡係数", Siyo_Heibei_Ary, [](Siyo_Heibei_Type& e, int, RowIO& f) {
    // Has its own list because this table goes on to 16t, one column past Thick5.
    f(std::array<const char*, 6>{"05t", "06t", "08t", "10t", "12t", "16t"}, e.係数);
  });
}

// Empties every array and also zeroes FG_Hosei, which a load does not do when the first set is
// unnamed.
void Reset_Spec_Tables_State() {
  Siyo_Main_Ary = {};
  Siyo_ItaThick_Ary = {};
  Siyo_Kouhou_Ary = {};
  Siyo_Hokyo_Ary = {};
  Siyo_Pak_Ary = {};
  Siyo_Angle_Ary = {};
  Siyo_Sonota_Ary = {};
  Siyo_Slit_Ary = {};
  Siyo_Heibei_Ary = {};
  FG_Hosei = 0;
}

}  // namespace mrx6
