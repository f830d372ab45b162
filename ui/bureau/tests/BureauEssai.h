#pragma once
// The desktop windows' tests over a school base with every service of a loaded base, served by a
// server in the test's process on a free loopback port (Temoin: a client watching the commits): classes,
// families and their rubrics made through the services.

#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "services/structure/ServiceClasse.h"
#include "verification/tests/VerificationServeurEssai.h"

namespace essai_bureau {

using namespace essai_services;

class TBureauEssai : public TVerificationServeurEssai<> {
protected:
    TBaseXiBrv* Base() const { return B.Base(); }
    uint32_t Classe(const String& ANom) {
        uint32_t n = 0;
        Base()->GetService<IServiceClasse>()->Creer(ANom, false, n);
        return n;
    }
    uint32_t Famille(const String& ANom, TypeGenreFamille AGenre) {
        uint32_t n = 0;
        Base()->GetService<IServiceFamille>()->Creer(ANom, TypeGenresFamille{AGenre}, n);
        return n;
    }
    uint32_t Rubrique(const String& ANom, uint32_t AFamille) {
        uint32_t n = 0;
        Base()->GetService<IServiceSousFamille>()->Creer(ANom, AFamille, n);
        return n;
    }
    void Ranger(uint32_t ARubrique, uint32_t AClasse) {
        uint32_t n = 0;
        Base()->GetService<IServiceRelationFamille>()->Creer(ARubrique, FAM_Classe, AClasse, n);
    }
};

} // namespace essai_bureau
