// The connections of MRX6 to its job database Data.mdb (one for the whole run, Data_Con) and to the 3D
// hand-over database 3DData.mdb in the home folder. Every opening of Data.mdb compacts the file first,
// checks its data version (27 is brought up to 28, older ones are refused) and loads every spec and
// settings table into memory.
//
//   DB_OpenClose("Open");                 // Data_Folder from DataInf.txt
//   db::Recordset rs;
//   rs.Open(Data_Con, "SELECT 入力ＩＤ FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ?", {Bukken_ID});
//   ... Siyo_Main_Ary[n] (spec_tables.h) is loaded and ready ...
//   DB_OpenClose("Close");
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/db/connection.h"
#include "platform/text/error.h"

namespace mrx6 {

// The one connection to Data.mdb of Data_Folder; closed until DB_OpenClose "Open".
extern db::Connection Data_Con;
// The Data.mdb file that the last "Open" opened (what was an Access connection string, less its
// provider and password parts); empty before the first "Open".
extern std::string Data_ConStr;

// The connection to 3DData.mdb of the home folder; Data3D_Open is -1 when it opened, 0 when not.
extern db::Connection Data3D_Con;
extern int16_t Data3D_Open;
// The largest 入力ＩＤ of Data_角_単体設定 of 3DData.mdb, read right after an item was written there.
extern double Data3D_No;

// The opening of the job database cannot go on and the program must end (an older data version, a
// file that does not compact or open). The user has been told already; the start-up and the menu let
// it end the run in order.
class Program_End : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

// The main menu's data-folder label (Start_F.L_DBName): the last folder name of Data_Folder while
// Data.mdb is open, empty otherwise. The main menu wires its label here.
extern std::function<void(const std::string&)> Show_DBName;

// "Open": closes any earlier connection, creates Data.mdb (and 3DData.mdb) when the default data
// folder has none on a machine that has never opened one (else message 123 asks first), takes the
// folder's lock, compacts the file, opens it, checks and upgrades its version, shows the folder, puts
// Data_Folder into DataInf_Rec and loads every spec and settings table. A folder without the free space
// of a compaction opens uncompacted (message 120); one this program cannot write opens read only
// (message 121, Data_Read_Only), every write refused with message 122's text. A version below 27 shows
// message 39, a folder another MRX6 holds message 103, a file that will not compact or open message
// 124, and so does one short of a table or column (Job_Tables_Check), one whose spec or settings tables do
// not read, or a folder under its name, message 124 saying so; each closes everything and throws
// Program_End, with Data.mdb left as it was.
// "Close": closes Data_Con and empties the label; the folder's lock stays with the run. Any other word
// (also "open") does nothing.
void DB_OpenClose(std::string_view kind);

// True while Data.mdb is open read only (its folder or file cannot be written by this program).
extern bool Data_Read_Only;

// While one lives, an opening of another data folder keeps the locks of the folders opened before: the
// run goes back to its own folder after working on another one (the copy it trims), and no other MRX6
// may take its folder in between.
class Data_Folder_Lock_Keep {
 public:
  Data_Folder_Lock_Keep();
  ~Data_Folder_Lock_Keep();
  Data_Folder_Lock_Keep(const Data_Folder_Lock_Keep&) = delete;
  Data_Folder_Lock_Keep& operator=(const Data_Folder_Lock_Keep&) = delete;
};

// True when a folder stands at the path, whatever its read-only or hidden state; false for a file,
// a missing path or any error.
bool Folder_Exists(std::string_view path);

// Why a database file of MRX6 (Data.mdb, 展開Data.mdb) does not open, in the user's language, for what
// the opening sees itself: a folder standing under its name, a file of 0 bytes, or the cause of a database
// error (another program holding it, damaged, gone, a full disk); "" where the error tells no cause.
std::string Database_Folder_Reason();
std::string Database_Empty_Reason();
std::string Database_Error_Reason(const helmcam::Error& e, const std::filesystem::path& file);
// Whether a file of 0 bytes stands under the name: a database the engine would take as a new, empty one.
bool Database_File_Empty(const std::filesystem::path& file);

// A table of Data.mdb that a reader cannot use: missing, without a column it reads, or with a number
// column holding a text that is no number. Reason() says so in UI_Language, naming the table (and the
// column and the value); what() is the log's.
class Data_Table_Error : public db::Error {
 public:
  enum class Problem { Table_Missing, Column_Missing, Not_A_Number, Unreadable };
  Data_Table_Error(const std::string& what, std::filesystem::path file, std::string table, std::string column,
                   Problem problem, std::string value = {});
  const std::string& Table() const { return table_; }
  const std::string& Column() const { return column_; }
  Problem What_Is_Wrong() const { return problem_; }
  std::string Reason() const;

 private:
  std::string table_, column_, value_;
  Problem problem_;
};

// Loads the name and length lists, the shape names, the nine spec tables and the two settings tables
// from Data_Con, in that order. A table that does not read is a Data_Table_Error naming it and what in it
// keeps it from being read; a file that cannot be read at all, its db::Error.
void Spec_LoadAll();

// Every table of the data version is in Data_Con (those the opening makes where a file lacks them aside:
// the round, block and report tables and the take-off's), and the job table and the square items' tables,
// whose rows are written by position, have their columns; else a Data_Table_Error naming the first that
// is not.
void Job_Tables_Check(int16_t version);

// Brings data version 27 up to 28: the four square shapes 161-164 and the version, in one
// transaction, adding only shapes the table lacks. Any other version is left untouched.
void DB_Upgrade(int16_t version);

// Ver_No of the first row of ﾊﾞｰｼﾞｮﾝ番号 on Data_Con, read as text, to a number and rounded; a table
// without a row is an error.
void DataDB_VerNo_Get(int16_t& version);

// Compacts Data.mdb (kind 0) or 展開Data.mdb (kind 1) of its folder in place: copied compacted and
// swapped in one step, so a failure (a db::Error saying why) leaves the file as it was. The file must
// not be open; the connection of Data.mdb is refused as an error while open. Other kinds do nothing.
void Data_Compact(int16_t kind);

// "Open" tries 3DData.mdb of the home folder without a message and sets Data3D_Open; "Close" closes
// it when it had opened.
void DB3D_OpenClose(std::string_view kind);
// Data3D_No from 3DData.mdb.
void Last_3D_NyuryokuID();

// Closes both connections and clears the state of this module.
void Reset_Job_DB_State();

}  // namespace mrx6
