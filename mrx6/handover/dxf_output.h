// The DXF drawing of the developed parts: the transfer form's "DXF転送" opens DXF_Name_F, whose 作成 runs
// the ordinary hand-over with Nest_DXF_Flag set, and the hand-over ends here in place of starting Ruza.
// DXF_Output reads the rebuilt cut path 座標.dat of the work folder and writes <home>/DXF/<name>.dxf:
// the header lines of the template DXFBefore.dxf, one LINE or CIRCLE per drawing command, the parts
// laid side by side along x, then ENDSEC and EOF.
//
// A cut path that breaks off, holds values that are no numbers, or a template that is missing or has no
// "EOF" line, writes nothing: the user is told why and an older drawing of that name stays as it was.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mrx6 {

// The name typed in DXF_Name_F, without extension, as typed.
extern std::string DXF_FileName;

// <home>/DXF, made when missing.
void DXF_Folder_Make();

// Writes the drawing of the work folder's 座標.dat; clears Nest_DXF_Flag. "DXF出力終了" when written, a
// message naming the fault when not. True when the drawing stands under its name.
bool DXF_Output();

// The drawing's lines: the template lines before its first "EOF" line, the entities of the cut-path
// values, the closing lines. A RuntimeError when the template has no "EOF" line or the values end before
// the end command 255 or hold a value that is no finite number where a coordinate stands.
std::vector<std::string> DXF_Drawing_Lines(const std::vector<std::string>& template_lines,
                                           const std::vector<double>& cut_path);

// The doubles of a cut-path file's bytes (8-byte little-endian values; a broken last value is dropped).
std::vector<double> Cut_Path_Values(std::string_view bytes);

// True when `name` can stand as a file name in the DXF folder: not empty, no path separator, no "..",
// no control character.
bool DXF_Name_Usable(std::string_view name);

void Reset_DXF_Output_State();

}  // namespace mrx6
