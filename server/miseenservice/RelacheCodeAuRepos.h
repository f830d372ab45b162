#pragma once
// Once a server without windows has started and sits idle, the code that ran only while it
// started is let go (platform::RelacherCodeProgramme): its pages stay in the system's file
// cache and come back, a minor fault each, if they run again. Idle: under 1 % of a processor in
// each of AIntervallesCalmes intervals of AIntervalleMs in a row, asked on the event loop; a
// server still busy after ten minutes keeps its code resident as it is.

void RelacherCodeDemarrageAuRepos(int AIntervalleMs = 500, int AIntervallesCalmes = 4);
