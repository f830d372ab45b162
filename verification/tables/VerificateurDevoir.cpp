#include "verification/tables/VerificateurDevoir.h"

#include "declarations/assessment/ServicesConseils.h"
#include "declarations/assessment/ServicesNotesEleves.h"
#include "foundation/rtl/Format.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Service.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"

#include <algorithm>

TLX_CLASS_IMPL(TVerificateurDevoir_Base)
TLX_CLASS_IMPL(TVerificateurDevoir)
TLX_CLASS_IMPL(TVerificateurRelationsDevoirServiceDeDevoir)
TLX_CLASS_IMPL(TVerificateurServiceDeDevoir)
TLX_VERIFICATEUR_TABLE(TVerificateurDevoir, TXiDevoir)
TLX_OPERATION_VERIFICATEUR(TVerificateurDevoir, VerifierRelationDevoirServiceDeDevoir)
TLX_OPERATION_VERIFICATEUR(TVerificateurDevoir, VerifierServiceDeDevoir)

void TVerificateurDevoir_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroService"});
}

void TVerificateurDevoir::AjouterVerificateurs() {
    // The links' rule stands on both sides of the inherited correctors: checking reports missing
    // links twice; correcting, the first run's stop request keeps the second from running.
    AjouterVerificationArticle(new TVerificateurRelationsDevoirServiceDeDevoir);
    TVerificateurDevoir_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurRelationsDevoirServiceDeDevoir);
}

void TVerificateurDevoir::VerifierRelationDevoirServiceDeDevoir(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    CorrigerUnitaire<TVerificateurDevoir>(base, base->XiDevoir(), AErreurMere,
                                          {new TVerificateurRelationsDevoirServiceDeDevoir});
}

void TVerificateurDevoir::VerifierServiceDeDevoir(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    CorrigerUnitaire<TVerificateurDevoir>(base, base->XiDevoir(), AErreurMere, {new TVerificateurServiceDeDevoir});
}

void TVerificateurRelationsDevoirServiceDeDevoir::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                         ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    FListeServicesSansRelationsDevoirService.clear();
    TBaseXiBrv* base = BaseXiBrv();
    TypeDevoir d;
    if (!base->XiDevoir()->TryLireArticle(ANumeroArticle, d)) return;
    TXiService* services = base->XiService();
    TypeService s;
    std::vector<uint32_t> concernes{d.NumeroService};
    if (services->TryLireArticle(d.NumeroService, s) && s.NumeroClasse == 0)
        concernes = services->NumerosServicesFils(d.NumeroService);
    std::sort(concernes.begin(), concernes.end());
    for (uint32_t service : concernes)
        if (base->XiRelationDevoirService()->NumeroDeRelation(ANumeroArticle, service) == 0)
            FListeServicesSansRelationsDevoirService.push_back(service);
    if (!FListeServicesSansRelationsDevoirService.empty())
        GenerationErreurStandard(Format(u"%d RelationsDevoirService manquantes",
                                        int32_t(FListeServicesSansRelationsDevoirService.size())),
                                 ANumeroArticle, AResultat);
}

void TVerificateurRelationsDevoirServiceDeDevoir::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                           ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
    TBaseXiBrv* base = BaseXiBrv();
    ComPtr<IServiceRelationDevoirService> liens =
        TFournisseurVerification::Service<IServiceRelationDevoirService>(base);
    int32_t creees = 0, echecs = 0;
    for (uint32_t service : FListeServicesSansRelationsDevoirService) {
        TypeService s;
        TypeClasse c;
        if (!base->XiService()->TryLireArticle(service, s) || !base->XiClasse()->TryLireArticle(s.NumeroClasse, c))
            continue;
        TypePeriodeNotationOfficielle officielle = PremierTrimestre;
        if (c.GenreNotation == TypeGenreNotation::Semestrielle)
            officielle = PremierSemestre;
        else if (c.GenreNotation == TypeGenreNotation::Annuelle)
            officielle = PeriodeContinue;
        try {
            uint32_t cree = 0;
            liens->AffecterDevoirAuService(ANumeroArticle, service,
                                           base->XiPeriodeNotation()->GetPeriodeOfficielle(officielle), 0, cree);
            ++creees;
        } catch (const Exception&) {
            ++echecs;
        }
    }
    if (creees > 0)
        GenerationErreurStandard(Format(u"%d RelationDevoirService créée(s). ", creees), ANumeroArticle, AResultat);
    if (echecs > 0)
        GenerationErreurStandard(Format(u"%d RelationDevoirService non créées.", echecs), ANumeroArticle, AResultat);
}

void TVerificateurServiceDeDevoir::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                          ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeDevoir d;
    if (BaseXiBrv()->XiDevoir()->TryLireArticle(ANumeroArticle, d) && !BaseXiBrv()->XiService()->Existe(d.NumeroService))
        GenerationErreurStandard(u"Le service du devoir est inexistant.", ANumeroArticle, AResultat);
}

bool TVerificateurServiceDeDevoir::ServiceConvient(uint32_t ADevoir, const TypeService& AService) const {
    TBaseXiBrv* base = BaseXiBrv();
    TypeDevoir d;
    if (!base->XiDevoir()->TryLireArticle(ADevoir, d)) return false;
    const std::vector<uint32_t> eleves = base->XiNoteDEleve()->ElevesNotesDuDevoir(ADevoir);
    if (AService.NumeroGroupe != 0)
        return base->RequetesEleve()->ElevesTousDansLaRessourceALaDate(eleves, AService.NumeroGroupe, Groupe,
                                                                       d.DateDevoir);
    return base->RequetesEleve()->ElevesTousDansLaRessourceALaDate(eleves, AService.NumeroClasse, Classe,
                                                                   d.DateDevoir);
}

void TVerificateurServiceDeDevoir::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                            ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
    TBaseXiBrv* base = BaseXiBrv();
    TXiService* services = base->XiService();
    ComPtr<IServiceDevoir> devoirs = TFournisseurVerification::Service<IServiceDevoir>(base);
    for (uint32_t p : base->XiRelationDevoirService()->ServicesDuDevoir(ANumeroArticle)) {
        TypeService s;
        if (!services->TryLireArticle(p, s)) continue;
        if (s.NumeroGroupe != 0) {
            // A part's service answers for the whole group above it: its father, or its
            // father's father when the father hangs under another.
            const uint32_t pere = services->NumeroServicePere(p);
            const uint32_t dessus = services->NumeroServicePere(pere) == pere ? pere : services->NumeroServicePere(pere);
            if (!services->TryLireArticle(dessus, s)) continue;
        }
        if (!ServiceConvient(ANumeroArticle, s)) continue;
        try {
            devoirs->ModifierService(ANumeroArticle, p);
            GenerationErreurStandard(u"Le champs NumeroService a été corrigé pour le devoir", ANumeroArticle, AResultat);
        } catch (const Exception&) {
            GenerationErreurStandard(u"La correction du devoir n'a pas pu être faite.", ANumeroArticle, AResultat);
        }
        return;
    }
    try {
        devoirs->Supprimer(ANumeroArticle);
        GenerationErreurStandard(u"Suppression du devoir.", ANumeroArticle, AResultat);
    } catch (const Exception&) {
        GenerationErreurStandard(u"La correction du devoir n'a pas pu être faite.", ANumeroArticle, AResultat);
    }
}
