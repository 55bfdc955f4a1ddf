// Test fixture of the hand-over reader: a fresh home folder, every nest/exchange state reset, a part list
// that builds pieces as the part list window does, and helpers that lay out hand-over files byte by byte.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/handover_files.h"
#include "nest/exchange/exchange_state_reset.h"
#include "nest/exchange/handover_reader.h"
#include "nest/exchange/parts_list_stand_in.h"
#include "nest/shape/shape_data.h"
#include "nest/shell/message_log.h"
#include "platform/db/connection.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"

namespace nest::testing {

class HandoverReaderTest : public ::testing::Test {
 public:
  void SetUp() override {
    Reset_Nest_Exchange_State();
    home = vb::testing::FreshTestFolder();
    folder = home / "NESTData" / "1";
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { Reset_Nest_Exchange_State(); }

  // Texts of the log, oldest first.
  static std::vector<std::string> LogLines() {
    std::vector<std::string> out;
    for (auto it = MessageLog.rbegin(); it != MessageLog.rend(); ++it) out.push_back(it->Caption);
    return out;
  }
  static bool Logged(const std::string& text) {
    for (const LogItem& item : MessageLog) {
      if (item.Caption == text) return true;
    }
    return false;
  }

  static std::string Bytes(const std::vector<double>& values) {
    std::string out(values.size() * sizeof(double), '\0');
    if (!values.empty()) std::memcpy(out.data(), values.data(), out.size());
    return out;
  }
  void Put(const std::string& name, const std::string& bytes) const { vb::WriteFileBytes(folder / name, bytes); }

  // A job database with the columns the reader takes, in MRX6's column order, and DBAddress.dat naming
  // its folder, padded with blanks as MRX6 pads it.
  void PutJobDatabase(const std::vector<int>& item_ids, bool with_area_table = true) const {
    const std::filesystem::path data = home / "Data" / "Main";
    std::filesystem::create_directories(data);
    db::Connection con;
    con.Open(data / "Data.mdb", db::OpenMode::Create);
    con.Execute(
        "CREATE TABLE Data_角_単体設定 (入力ＩＤ INTEGER, ﾃﾞｰﾀＩＤ REAL, 形状名ID INTEGER, ﾀﾞｸﾄ材質ＩＤ INTEGER, "
        "板厚ＩＤ1 INTEGER, 板厚ＩＤ2 INTEGER, 板厚ＩＤ3 INTEGER, 開口ﾌﾗｸﾞ INTEGER, 単品予備 TEXT, 分割数 INTEGER, "
        "数量 REAL, ﾊｾﾞＩＤ INTEGER, 内ﾊｾﾞID INTEGER, ﾘﾌﾞＩＤ INTEGER, ｼｰﾙＩＤ INTEGER, 内貼ID INTEGER, 向きID INTEGER, "
        "BL分割数 REAL, BL分割接続工法 INTEGER, 単品番号1 TEXT, 単品番号2 REAL)");
    con.Execute("CREATE TABLE Data_角_ｻｲｽﾞ (入力ＩＤ INTEGER, W1 REAL, H1 REAL)");
    con.Execute("CREATE TABLE Data_角_天平地平 (入力ＩＤ INTEGER)");
    if (with_area_table) con.Execute("CREATE TABLE Data_角_㎡数 (入力ＩＤ INTEGER, ㎡数 REAL, ﾌﾟﾗｽﾞﾏ㎡数 REAL)");
    con.Execute(
        "CREATE TABLE Data_ﾒｲﾝ_設定 (ﾃﾞｰﾀＩＤ INTEGER, 客先名ID INTEGER, 発注者ID INTEGER, 物件No TEXT, 納期 TEXT, "
        "伝票番号 TEXT)");
    con.Execute("CREATE TABLE Spec_客先名 (客先名ID INTEGER, 客先名 TEXT)");
    con.Execute("CREATE TABLE Spec_発注者名称 (発注者ID INTEGER, 名称 TEXT)");
    con.Execute("INSERT INTO Data_ﾒｲﾝ_設定 VALUES (7, 1, 2, ' K-100 ', '2026/12/24', 'D-5')");
    con.Execute("INSERT INTO Spec_客先名 VALUES (1, '北空調')");
    con.Execute("INSERT INTO Spec_発注者名称 VALUES (2, '南設備')");
    for (int id : item_ids) {
      con.Execute("INSERT INTO Data_角_単体設定 (入力ＩＤ, ﾃﾞｰﾀＩＤ, 分割数, ﾊｾﾞＩＤ, 単品番号2) VALUES (?, 7, 2, 3, ?)",
                  {id, id + 100});
      if (with_area_table) con.Execute("INSERT INTO Data_角_㎡数 VALUES (?, 1.25, 0.75)", {id});
    }
    con.Close();
    std::string address = data.string();
    address.resize(200, ' ');
    Put("DBAddress.dat", address);
  }

  // 種類.dat: one record per item id, material 1 thickness 1, two pieces of 0.5 and 0.25 m².
  void PutKinds(const std::vector<int>& item_ids, int mirror = 0) const {
    std::vector<double> v;
    int n = 0;
    for (int id : item_ids) {
      // Double 0 marks the record; double k is its value k. Pieces are numbered from 1.
      std::vector<double> r(formats::Kind_Record_Doubles, 0.0);
      r[0] = 99;
      r[1] = ++n;
      r[2] = 2;
      r[3] = id;
      r[4] = 1;
      r[5] = 1;
      r[7] = 11;
      r[9] = 0.5;
      r[10] = 0.25;
      r[20] = mirror;
      r[38] = 254;
      v.insert(v.end(), r.begin(), r.end());
    }
    v.push_back(255.0);
    Put("種類.dat", Bytes(v));
  }

  std::filesystem::path home;
  std::filesystem::path folder;
  PartsListStandIn list;
};

}  // namespace nest::testing
