#pragma once
// Complex courses divided into child courses (sessions).
//
// A father is homogeneous in occupation when its children, taken together, occupy exactly the
// teachers, classes, class parts and rooms of the father at every place of the father and in
// every week kind (a weekly course covers the kinds A and B). A class of the father is also
// covered where the children hold all the parts of one of its partitions that is linked to the
// class's other parts. Groups play no part. The father further keeps its subject and its site
// when every child does.

#include "tables/timetable/TableBrv_Cours.h"

#include <cstdint>

class TBaseXiBrv;

class TRepartiteurCoursComplexe {
public:
    // hHomogeneOccupation (with hHomogeneMatiere and hHomogeneSite when they hold), or the empty
    // set; callers add hHomogene. Reads the tables only; the current course is put back.
    static TypeHomogeneiteCours AnalyserCoursPere(TBaseXiBrv* ABase, uint32_t ACoursPere);
};

// A partition holding every part of its class, or whose parts each have as many part links as
// the class has parts outside the partition.
bool PartitionLieeAuxAutresParties(TBaseXiBrv* ABase, uint32_t APartition);
