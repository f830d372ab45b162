#include "services/calendar/NettoyageCoursChangementAnnee.h"

#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "tables/common/ServicesBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <vector>

void NettoyerSubstitutionsEtAnnulations(TBaseXiBrv* ABase) {
    std::vector<uint32_t> substituts, annulations;
    if (TXiCours* cours = ABase->XiCours()) {
        std::vector<uint32_t> numeros;
        cours->TousLesNumeros(numeros);
        for (uint32_t n : numeros) {
            TypeCours c;
            if (!cours->TryLireArticle(n, c)) continue;
            if (c.StatutCours == EnseignementRemplacement || c.StatutCours == EnseignementAnnule ||
                c.StatutCours == EnseignementPermanence)
                substituts.push_back(n);
        }
    }
    if (TXiAnnulationCours* table = ABase->XiAnnulationCours()) table->TousLesNumeros(annulations);
    if (substituts.empty() && annulations.empty()) return;

    ComPtr<IServiceSubstitut> substitut;
    GetServiceSubstitut(ABase->ListeServices(), substitut);
    substitut->VerrouillerMajAnnulationsPourFairePlace();
    try {
        TypeCours c;
        for (uint32_t n : substituts) {
            // An earlier removal may have taken this one with it.
            if (!ABase->XiCours()->TryLireArticle(n, c)) continue;
            try {
                substitut->EnleverDomaineSubstitut(n, CDomainePlein, 0);
            } catch (...) {
            }
        }
        std::vector<uint32_t> restantes;
        ABase->XiAnnulationCours()->TousLesNumeros(restantes);
        if (!restantes.empty()) {
            try {
                ComPtr<IServiceAnnulationCoursDirect> direct;
                GetServiceDeListe(ABase->ListeServices(), direct);
                direct->SupprimerTableau(restantes, OOT_ContinuerSiErreur);
            } catch (...) {
            }
        }
    } catch (...) {
        substitut->DeverrouillerMajAnnulationsPourFairePlace();
        throw;
    }
    substitut->DeverrouillerMajAnnulationsPourFairePlace();
}
