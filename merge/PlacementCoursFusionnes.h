#pragma once
// The merged courses are taken out of the timetable while they are merged; once every table is
// in, each is placed again at the place the source had it, through the destination's course and
// substitution services, or left unplaced with the reason of the refusal. Each course's steps
// commit together: one transaction of the destination for each course.

class TCustomFusionBasesTlx;

void PlacerCoursFusionnes(TCustomFusionBasesTlx& AFusion);
