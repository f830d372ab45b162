#pragma once
// The competence importer's writes of stages, pillars and their placements at stages made
// through the base's own services (their checks, their journaled commands), installed once for
// every base the server serves; a base without those services keeps the tables' writes.

#include "storedtables/conversion/ImportateurCompetences.h"

class TEcrituresReferentielServices {
public:
    static TEcrituresReferentiel Ecritures();
};
