#pragma once
// The links of an existing base's entities to the mirror of the national data re-established
// without building anything: a link kept while its mirror row still matches, else moved to the
// mirror row that matches, else removed. Each change goes through the entity's service; running
// them again changes nothing.

class TBaseXiBrv;

// Each base discipline to the mirror discipline of its short name.
void CorrespondancesDisciplines(TBaseXiBrv* ABase);
// Each base MEF to the mirror MEF of its two codes (formation and speciality).
void CorrespondancesMEF(TBaseXiBrv* ABase);
