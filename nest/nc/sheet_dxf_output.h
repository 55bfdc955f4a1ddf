// The sheet's DXF output through Ruza's one DXF writer: the sheet operations write a sheet through this.
#pragma once

namespace nest {

// Points the sheet operations' DXF seam at the writer. A header template that is not where the sheet
// looks is taken from Ruza's folder, where start-up writes it; a missing DXF folder or an unreadable
// template is told to the user with the folder or file, and nothing counts as written.
void Install_Sheet_DXF_Output();

}  // namespace nest
