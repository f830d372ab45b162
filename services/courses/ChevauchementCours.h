#pragma once
// Whether two courses meet in time: their places overlap and their week kinds can meet (a
// week-A course never meets a week-B one; every other pairing can).

#include "tables/timetable/TableBrv_Cours.h"

class TBaseXiBrv;

class TChevauchementCours {
public:
    static bool Existe(const TypeCours& ACoursA, const TypeCours& ACoursB);
    // False when either course does not exist.
    static bool Existe(TBaseXiBrv* ABaseXi, uint32_t ANumeroCoursA, uint32_t ANumeroCoursB);
};
