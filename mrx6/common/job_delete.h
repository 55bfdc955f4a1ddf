// Deletion of one job: every square, round or secondary-material and block item of the job with all
// their part rows, then the job's header row, as one transaction on Data_Con.
#pragma once

namespace mrx6 {

// Deletes the job and leaves no job current (Bukken_ID 0, the main menu's job name empty). A job id of 0
// or below would address every row: it is refused as a vb::RuntimeError before anything is touched. A
// database error rolls the whole deletion back and reaches the caller.
void Data_DeleteJob(double job_id);

}  // namespace mrx6
