#pragma once
// Modifications of resources and replacement requests for the tests and the fuzz seeds: a
// teacher's modification dated in every week, and a request to replace a teacher in a
// cancelled course.

#include "foundation/rtl/DateTime.h"
#include "storedtables/tables/NetTableBrv_ModificationRessource.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_Site.h"

namespace modifications_essai {

// The first teacher's modification, its 52 dates with fractions of a day; returns it as made.
inline TypeModificationRessource RemplirModificationEssai(TBaseXiBrvEssai& B) {
    TypeModificationRessource modification{};
    modification.GenreRessourceEx = ProfesseurEx;
    modification.NumeroRessource = *B.XiProfesseur()->begin();
    modification.GenreModification = gmrTlxActualise;
    for (uint32_t s = 1; s <= 52; ++s) modification.SetDateModification(s, TDateTime(46000.0 + s / 7.0));
    modification.Ident =
        B.XiModificationRessource()->IdentDeNumero(B.XiModificationRessource()->CreerArticle(modification));
    return modification;
}

// A manual cancellation of a new course.
inline uint32_t AnnulationDemandeEssai(TBaseXiBrvEssai& B) {
    TypeCours cours;
    B.XiCours()->RemplirArticleDefaut(cours);
    cours.NumeroSite = B.XiSite()->NumeroSitePrincipal();
    const uint32_t numero = B.XiCours()->CreerArticle(cours);
    TypeAnnulationCours annulation{0, numero, cacManuelle, 0, {}};
    annulation.DomaineAnnulation.AjouterIntervalle(10, 12);
    return B.XiAnnulationCours()->CreerArticle(annulation);
}

// The rows made by RemplirDemandeEssai: the cancellation and the teacher by their numbers, the
// request by its ident.
struct TypeDemandeEssai {
    uint32_t Annulation = 0;
    uint32_t Professeur = 0;
    uint32_t Ident = 0;
};

// A cancellation dropped so that numbers and idents part, then the request of week 11 on the
// cancellation kept, the first teacher excluded, no letter sent.
inline TypeDemandeEssai RemplirDemandeEssai(TBaseXiBrvEssai& B) {
    TypeDemandeEssai r;
    const uint32_t jetee = AnnulationDemandeEssai(B);
    r.Annulation = AnnulationDemandeEssai(B);
    B.XiAnnulationCours()->Supprimer(jetee);
    r.Professeur = *B.XiProfesseur()->begin();
    TypeInfosDemandeRemplacement demande{0, r.Annulation, 11, r.Professeur, true, 0};
    r.Ident = B.XiInfosDemandeRemplacement()->IdentDeNumero(B.XiInfosDemandeRemplacement()->CreerArticle(demande));
    return r;
}

} // namespace modifications_essai
