// The Rebro reader: a link archive (*.RebroLinkToBrenmore, a password-protected zip) read in process.
// Only its entry RebroLinkToBrenmore.xml is taken, into memory: nothing of the archive is written to
// disk, so no entry name can reach a file of the shop and nothing needs cleaning up. Each "Parts" child
// of the first "root" element is one member, read by position; Link設定_Rebro.mdb (home folder) gives
// per Rebro shape id the member code, the value count, the ends to map and the slot of every dimension.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "mrx6/cadlink/rebro_geometry.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace mrx6 {

inline constexpr const char* Rebro_LinkDB_Name = "Link設定_Rebro.mdb";
inline constexpr const char* Rebro_Entry_Name = "RebroLinkToBrenmore.xml";
// The link file is a few megabytes for a large floor; an entry that says it is larger is refused
// before anything is unpacked.
inline constexpr std::uint64_t Rebro_Max_Entry_Bytes = 256u << 20;
// The setting file with the archive password of the Rebro export: in the home folder (the first start
// copies it there from the installation), else the installation's own copy.
inline constexpr const char* Rebro_Password_File = "rebro_link_password";

std::string Rebro_ZipPassword();

// The bytes of the link entry of an archive held in `archive`; false with the cause in `error`.
bool Rebro_Archive_Entry(std::string_view archive, const std::string& password, std::string& xml,
                         std::string& error);

// A shape row as stored (positions 5, 6, 7 and 9-38).
struct Rebro_ShapeRow {
  double code = 0, N = 0, End_Count = 0;
  std::array<double, RD_Count> slot{};
};
// Where a member's ids come from: Link設定_Rebro.mdb in the run; nullopt for a key without a row.
struct Rebro_Lookups {
  std::function<std::optional<Rebro_ShapeRow>(double shape_id)> shape;
  std::function<std::optional<int16_t>(double method_id)> method;
  std::function<std::optional<int16_t>(double material_id)> material;
};
// One Parts node's groups read, adjusted and checked into `d`. False for a member that does not fit
// its layout or its rows; `d` then holds the code it is written with (0, or 99950211 for an elbow
// whose limits cannot be computed) and what could be read; `reason`, when given, names a mapping row
// the member lacks (empty for any other refusal).
bool Rebro_Member_Read(const std::vector<pugi::xml_node>& groups, const Rebro_Lookups& lookups, Rebro_Data_Type& d,
                       std::string* reason = nullptr);

std::filesystem::path Rebro_LinkDB_Path();
std::vector<db::TableDef> Rebro_LinkDB_Defs();
extern db::Connection Rebro_LinkDB_Con;
// "Open" (made with empty tables on a fresh home folder) / "Close" (exact words).
void Rebro_LinkDB_OpenClose(const std::string& mode);

// One run over the archive CADLink_FileName.
void Rebro_Read();

void Reset_Rebro_Read_State();

}  // namespace mrx6
