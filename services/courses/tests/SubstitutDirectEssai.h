#pragma once
// What the tests of the direct substitute service stand on: the real service with the substitute
// service of the server's own code and the substitution links' service, on a base holding the
// course API, the direct course service and the lock counters.

#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/foundations/UtilitaireCoursTemporaires.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/APISubstitut.h"
#include "services/courses/ServiceSubstitutDirect.h"
#include "services/courses/ServicesRelationsSubstitution.h"
#include "services/courses/tests/CoursDirectEssai.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

struct TBaseSubstitutsEssai : TBaseCoursDirectEssai {
    TBaseSubstitutsEssai() {
        TServiceInvocable::Creer<TAPICoursNormal>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationCoursSubstitut>(Liste.get(), Base());
        TServiceInvocable::Creer<TAPISubstitut>(Liste.get(), Base());
        Direct = TServiceInvocable::Creer<TServiceSubstitutDirect>(Liste.get(), Base());
        TCompteursVerrouillagesBrivel::Creer(Base(), std::make_unique<TGestionCompteurVerrouillage>(),
                                             std::make_unique<TGestionCompteurVerrouillage>());
    }
    // No temporary course is left once an operation has returned.
    bool SansCoursTemporaire() {
        return PremierIdentTemporaireLibre(Base(), Base()->XiCours()) == CIdentTemporaireMax;
    }
    TServiceSubstitutDirect* Direct = nullptr;
};
