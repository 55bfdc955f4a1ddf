// Test fixture of the MRX4 record writers: the transfer fixture with every family's writers installed
// as the program's start-up installs them, items set up column by column, and the run whose files the
// tests read.
#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/transfers/mrx4_records.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfers_fixture.h"
#include "mrx6/transfers/writers/catalogue.h"

namespace mrx6::testing {

class WritersTest : public TransfersTest {
 protected:
  using Columns = std::vector<std::pair<const char*, db::Value>>;
  using Fields = std::vector<std::pair<int, int>>;  // offset, 16-bit value

  void SetUp() override {
    TransfersTest::SetUp();
    mrx4::Install_MRX4_Writers();
    folder = dir / "転送先";
    std::filesystem::create_directories(folder);
  }

  // A square item of the shape with these columns, each set in whichever item table holds it.
  double Item(const std::string& shape, std::initializer_list<std::pair<const char*, db::Value>> columns,
              const char* nbr1 = "SA", double nbr2 = 1) {
    db::Transaction tr(Data_Con);  // the item and its columns in one commit
    const double id = Square(shape, 0, nbr1, nbr2);
    for (const auto& [column, value] : columns) Column(id, column, value);
    tr.Commit();
    return id;
  }
  static void Column(double id, const char* column, const db::Value& value) {
    for (const char* table : {"Data_角_ｻｲｽﾞ", "Data_角_接続口", "Data_角_単体設定", "Data_角_天平地平"})
      if (Data_Con.Scalar("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?", {table, column}).AsInt32() > 0) {
        Set(table, column, value, id);
        return;
      }
    ADD_FAILURE() << "no item table has the column " << column;
  }

  // The run over the group; the records of Inpfile.ent as it was written.
  std::string Run() {
    mrx4::Tensou_Sets_Open();
    mrx4::MRX変換_Init(folder.string());
    result = mrx4::MRX変換_Main();
    return Bytes(Src() / "Inpfile.ent");
  }
  // Record n (from 1) of the bytes of a file of 256-byte records.
  static std::string Record(const std::string& file, int n) {
    return file.substr(static_cast<std::size_t>(n - 1) * mrx4::MRX4_Rec_Len, mrx4::MRX4_Rec_Len);
  }
  std::string List_Entry(int n) const { return Record(Bytes(Src() / "List.ent"), n); }
  std::string Hole_Entry(int n) const { return Record(Bytes(Src() / "Hole.ent"), n); }

  // Hand-built record images: the pieces in file order, padded with zero bytes to 256.
  static std::string I16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
  static std::string Zero(std::size_t n) { return std::string(n, '\0'); }
  static std::string Image(std::initializer_list<std::string> pieces) {
    std::string s;
    for (const std::string& p : pieces) s += p;
    EXPECT_LE(s.size(), static_cast<std::size_t>(mrx4::MRX4_Rec_Len));
    s.resize(mrx4::MRX4_Rec_Len, '\0');
    return s;
  }
  // The 16-bit fields of a record at their offsets.
  static void Expect_Fields(const std::string& rec, const Fields& fields) {
    for (const auto& [offset, value] : fields) EXPECT_EQ(Int16_At(rec, offset), value) << "at " << offset;
  }
  // The 18-byte shape label of a list entry, as CP932 bytes.
  static std::string Label_Of(const std::string& entry) { return entry.substr(55, 18); }
  static int Quantity_Of(const std::string& entry) { return static_cast<uint8_t>(entry.at(89)); }

  std::filesystem::path folder;
  mrx4::MRX4_Run_Result result;
};

}  // namespace mrx6::testing
