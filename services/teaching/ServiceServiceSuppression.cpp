// Deleting a teaching service with what hangs on it: its sub-services and class parts, the
// attachments to it, its assignments, appraisals and grading-period links, the subject-group
// links it alone kept, and the co-teaching of its father when it was a co-teacher's sub-service.

#include "services/teaching/ServiceService.h"

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesNotesEleves.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/assessment/ServicesAppreciations.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ServicesBase.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_AppreciationAnnuelle.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"

#include <algorithm>

void TServiceService::Supprimer(uint32_t ANumeroService) {
    TBaseXiBrv* b = Base();
    TXiService* t = b->XiService();
    t->VerifierArticle(ANumeroService, false);
    EnTransaction([&] {
        const TypeService s = Lire(ANumeroService);
        const bool partie = s.NumeroClasse != 0 && s.NumeroGroupe != 0;
        const uint32_t pere = t->NumeroServicePereDuRecord(s);
        if (s.GenreService == GS_SousMatiere && !partie) {
            uint32_t serviceDeMatiere = pere;
            if (pere != 0 && t->NumeroServicePere(pere) != pere) serviceDeMatiere = t->NumeroServicePere(pere);
            DeplacerDevoirs(ANumeroService, serviceDeMatiere, false);
        }
        const TypeEnsembleCardinal sousServices = t->EnsembleSousServices(ANumeroService);
        if (sousServices.Count() != 0)
            SupprimerTableau(sousServices.Items(), OOT_AnnulerSiErreur);
        if (s.NumeroClasse == 0) {
            const auto parties = t->NumerosServicesFils(ANumeroService);
            if (!parties.empty()) SupprimerTableau(parties, OOT_AnnulerSiErreur);
        }
        if (s.GenreService == GS_Matiere && s.NumeroClasse != 0 && s.NumeroGroupe == 0)
            for (uint32_t r : t->NumerosServicesRattaches(ANumeroService)) AffecterRattachement(r, 0);

        // The assignments' links with the service go through their service (with the marks of
        // its class), then its appraisals and yearly appraisals through theirs.
        SupprimerParLeurService<IServiceRelationDevoirService>(
            *this, b->XiRelationDevoirService()->RelationsDuService(ANumeroService));
        SupprimerParLeurService<IServiceAppreciation>(*this, b->XiAppreciation()->AppreciationsDuService(ANumeroService));
        const std::vector<uint32_t> annuelles = b->XiAppreciationAnnuelle()->AppreciationsAnnuellesDuService(ANumeroService);
        AppelerSiReferencants<IServiceAppreciationAnnuelle>(*this, annuelles, [&](auto* AAnnuelles) {
            for (uint32_t n : annuelles) AAnnuelles->Supprimer(n);
        });
        if (!partie) SupprimerParLeurService<IServiceDevoir>(*this, b->XiDevoir()->DevoirsDuService(ANumeroService));
        const auto periodes = b->XiRelationPeriodeNotationService()->RelationsDuService(ANumeroService);
        AppelerSiReferencants<IServiceRelationPeriodeNotationService>(*this, periodes, [&](auto* ALiens) {
            for (uint32_t l : periodes) ALiens->Supprimer(l);
        });

        const uint32_t niveau = s.NumeroClasse != 0 ? NiveauDeLaClasse(s.NumeroClasse) : 0;
        const uint32_t meta = t->NumeroMetaMatiereDuService(ANumeroService);
        if (niveau != 0 && meta != 0) {
            if (const uint32_t lien = b->XiRelationProfMetaMatiere()->NumeroDeRelation(meta, niveau, s.NumeroProfesseur);
                lien != 0 && !ResteServiceDuNiveauEtMetaMatiere(niveau, meta, s.NumeroProfesseur, ANumeroService))
                Fournisseur<IServiceRelationProfMetaMatiere>()->Supprimer(lien);
            if (const uint32_t lien = b->XiRelationNiveauMetaMatiere()->NumeroDeRelation(meta, niveau);
                s.GenreService == GS_Matiere && lien != 0 &&
                !ResteServiceDuNiveauEtMetaMatiere(niveau, meta, 0, ANumeroService))
                Fournisseur<IServiceRelationNiveauMetaMatiere>()->Supprimer(lien);
        }
        SupprimerParLeurService<IServiceEvaluation>(*this, b->XiEvaluation()->NumerosEvaluationsDuService(ANumeroService));
        SupprimerParLeurService<IServiceRelationElevePilierDeCompetence>(
            *this, b->XiRelationElevePilierDeCompetence()->NumerosValidationsDuService(ANumeroService));

        t->Supprimer(ANumeroService);

        // A co-teacher's sub-service gone: the father keeps co-teaching only with two teachers
        // left, and a responsible teacher among them.
        if (s.GenreService != GS_SousMatiere || partie || pere == 0 || !t->Existe(pere)) return;
        if (!t->EstEnCoEnseignementEffectif(pere) ||
            t->EnsembleSousServicesDuProfesseur(pere, s.NumeroProfesseur).Count() > 1)
            return;
        TypeEnsembleCardinal professeurs;
        for (uint32_t u : t->EnsembleSousServices(pere)) professeurs.Add(t->NumeroProfesseurDuService(u));
        const bool plusieurs = professeurs.Count() > 1;
        const uint32_t responsable = t->NumeroProfesseurDuService(pere);
        const bool perdu = professeurs.Count() != 0 && !professeurs.Contains(responsable);
        if (plusieurs && !perdu) return;
        ModifierStatutCoEnseignement(pere, plusieurs);
        if (plusieurs) ModifierProfesseurResponsable(pere, perdu ? *professeurs.begin() : responsable);
    });
}

ComPtr<IResultat> TServiceService::SupprimerTableau(std::span<const uint32_t> ATableauServices,
                                                    TypeOptionOperationTableau AOption) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    TXiService* t = Base()->XiService();
    // A list naming a service and its sub-services or class parts (all the services of a class,
    // say): those the deletion of an earlier element took with it are done, not missing.
    std::vector<uint32_t> existants;
    for (uint32_t n : ATableauServices)
        if (t->Existe(n)) existants.push_back(n);
    return ExecuterTableauParElement(t, true, ATableauServices, AOption, CT_ToutesExceptions, [&](uint32_t n) {
        if (!t->Existe(n) && std::find(existants.begin(), existants.end(), n) != existants.end()) return;
        Supprimer(n);
    });
}
