#pragma once
// Every table merger of a timetable run, registered on the run with the modes it takes part in.
// The run walks the source's tables in their own order, so the order here is only a reading aid.

class TFusionBases;

void AjouterFusionsTablesTlx(TFusionBases& AFusion);
