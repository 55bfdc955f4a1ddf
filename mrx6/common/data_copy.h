// Copies of the data folder: a whole copy under a new name (a backup), or an extract that keeps only
// the chosen jobs (data for use elsewhere). The job database is closed while its folder is copied and
// opened again afterwards, whatever happened.
#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrx6 {

// The root the copy goes into, or empty for the Data folder of the home folder; set by the database
// management form's drive choice.
extern std::string Copy_Drive;
// The ﾃﾞｰﾀＩＤ of the jobs an extract keeps: entry 0 and the entries after it up to the first 0.
extern std::vector<double> Copy_Keep_IDs;

// True when the name can only be a plain folder name: not blank, not "." or "..", and without a
// separator, a drive colon or a control character.
bool Plain_Folder_Name(std::string_view name);
// What the user is told when a copy's folder name is not plain.
extern const char* const Bad_Folder_Name_Text;
// The most bytes of a folder name the program makes from a typed name: a name of the file systems holds
// 255 bytes, and the copy builds its folder beside the target as ".<name>.copying-<n>".
inline constexpr std::size_t Max_Folder_Name_Bytes = 240;
// Why `name` cannot be the name of a folder the program makes, in the user's language; empty when it can
// (a plain name of at most Max_Folder_Name_Bytes bytes).
std::string Folder_Name_Refusal(std::string_view name);
// The refusal of a typed file or folder name longer than Max_Folder_Name_Bytes, in the user's language.
std::string Name_Too_Long_Text(bool folder);
// The title of the box that tells it, as the message catalogue titles an input error.
std::string Input_Error_Title();

// The folder a copy of that name goes to (Copy_Drive / name, or <home>/Data/name), or nothing when the
// name cannot be a plain folder name (a separator, ".", "..", a drive colon, control characters) or
// the folder would be the data folder, lie inside it or contain it. `why` receives the reason.
std::optional<std::filesystem::path> Copy_Target_Folder(std::string_view name, std::string* why = nullptr);

// The folder `name` under `base`, or nothing when the name is not plain or the folder would be the folder
// `current`, lie inside it or contain it; `why` then receives the reason (`around_text` for the second).
// The rule of every copy of a settings or data folder under a name typed into a box.
std::optional<std::filesystem::path> Copy_Target_Under(const std::filesystem::path& base, std::string_view name,
                                                       const std::filesystem::path& current,
                                                       std::string_view around_text, std::string* why = nullptr);
// An existing folder that a copy may replace: an empty folder, or one holding the database `db_name`.
// Anything else (a file, a folder of other data) is never deleted on a name typed into a box.
bool Copy_Replaceable(const std::filesystem::path& target, std::string_view db_name);
// Copies the folder `source` with its contents to `target`. The copy is built beside the target (after
// `prepare` has worked on it), flushed to the disk and put in its place whole; an existing target
// (`replace_old`) changes places with it in one step and is removed after (where the file system cannot
// exchange folders, Copy_Move_Entries_Into puts the new copy into the old one). On failure the
// unfinished copy is removed and the error goes on; `stranded` then names where an old copy was left
// when it could not be put back.
void Copy_Folder_Whole(const std::filesystem::path& source, const std::filesystem::path& target, bool replace_old,
                       std::optional<std::filesystem::path>& stranded,
                       const std::function<void(const std::filesystem::path&)>& prepare = {});

// Where folders cannot be exchanged (a FAT stick, some network folders): the entries of the whole new copy
// `from` are moved into the old copy `into` one by one, each file renamed over its old one in one step
// and a sub-folder the old copy lacks moved whole; then what the old copy has and the new one has not is
// removed, and `from` with it. The target's name holds a folder at every moment, each file in it whole
// (old or new); a copy killed on the way leaves the rest of the new one in its hidden folder, which
// Copy_Leftovers_Clear removes, and the next copy finishes the target.
void Copy_Move_Entries_Into(const std::filesystem::path& from, const std::filesystem::path& into);

// Clears what copies cut off by a kill or a power cut left in `parent` (for the target `only`, or for
// every target when empty): an old copy moved aside goes back in its target's place when that is
// missing; a copy being built, or an old one already replaced, is removed.
void Copy_Leftovers_Clear(const std::filesystem::path& parent, std::string_view only = {});

// The rest of a copy once its target folder is known, as every copy of a data or settings folder does it:
// an existing target is replaced only on the user's Yes (message 13; No shows message 37) and only when it
// is such a folder (holding `db_name`, else the user is told it is no `folder_kind` folder); the database is
// closed ("Close") around the copy and opened again ("Open") whatever happened; message 38 when done, else
// the failure and what became of an existing copy. What an earlier copy to the target cut off left
// beside it is cleared first.
void Copy_Folder_Asked(const std::filesystem::path& source, const std::filesystem::path& target,
                       std::string_view db_name, std::string_view folder_kind,
                       const std::function<void(const char*)>& open_close,
                       const std::function<void(const std::filesystem::path&)>& prepare = {});

// Copies Data_Folder to the folder of that name (message 13 when it exists; Yes replaces it, No shows
// message 37). With `extract`, the copy keeps only the jobs of Copy_Keep_IDs. The copy is built beside
// the target and put in its place whole, so an existing copy stays until the new one is complete.
// Message 38 when done; on any failure the unfinished copy is removed, an existing copy is left as it
// was and the failure is shown. A refused name changes nothing.
void DB_Copy(std::string_view name, bool extract);

// In the open database: removes the rows of every job not kept, for one kind: "角入力", "丸・副入力",
// "ﾌﾞﾛｯｸ入力" or "Data_ﾒｲﾝ_設定". Other words do nothing.
void DB_Copy_Delete(std::string_view kind);

// One delete of the rows of `part_table` whose item (joined part_key = item_key) belongs to a job not
// kept; with an empty item table, the rows of `part_table` itself whose job is not kept.
void Delete_Rows_Join(std::string_view part_table, std::string_view item_table, std::string_view item_key,
                      std::string_view part_key);

void Reset_Data_Copy_State();

}  // namespace mrx6
