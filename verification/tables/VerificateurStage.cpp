#include "verification/tables/VerificateurStage.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/valuetypes/IntervalDateTime.h"
#include "declarations/internships/ServicesStagesEleves.h"
#include "foundation/rtl/Format.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "tables/internships/TableBrv_DatesStage.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"

TLX_CLASS_IMPL(TVerificateurStage_Base)
TLX_CLASS_IMPL(TVerificateurStage)
TLX_CLASS_IMPL(TVerificateurElevePresentRessourceSession)
TLX_CLASS_IMPL(TVerificateurCoherenceStageClasseEtGroupe)
TLX_VERIFICATEUR_TABLE(TVerificateurStage, TXiStage)

void TVerificateurStage_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEleve"});
    DeclarerModifications({u"NumeroSessionDeStage"});
    DeclarerSuppressions({u"NumeroOffreDeStage", u"NumeroEntreprise", u"NumeroSujetDeStage"});
    DeclarerModifications({u"NumeroSessionStageHistorique"});
}

void TVerificateurStage::AjouterVerificateurs() {
    TVerificateurStage_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurElevePresentRessourceSession);
    AjouterVerificationArticle(new TVerificateurCoherenceStageClasseEtGroupe);
}

void TVerificateurElevePresentRessourceSession::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                       ComPtr<IErreur>& AResultat) {
    FNumeroClasseAAjouter = 0;
    FNumeroSessionAModifier = 0;
    FChaineSession.clear();
    TBaseXiBrv* base = BaseXiBrv();
    const TypeStage stage = Article<TypeStage>(ANumeroArticle);
    const TDateTime debut = base->ParametresAnnee()->PremiereDate(), fin = base->ParametresAnnee()->DerniereDate();
    for (TypeGenreRessource genre : {Groupe, Classe})
        for (uint32_t ressource :
             base->XiRelationSessionDeStageRessource()->RessourcesDeLaSession(stage.NumeroSessionDeStage, genre))
            if (base->RequetesEleve()->EleveDansLaRessource(stage.NumeroEleve, genre, ressource, debut, fin, 0)) return;
    FChaineEleve = base->RequetesVisuEleve()->LibelleEleve(stage.NumeroEleve, MNP_Nom_Prenom);
    FChaineSession = ArticleDe<TypeSessionDeStage>(base->XiSessionDeStage(), stage.NumeroSessionDeStage).Libelle;
    GenerationErreurStandard(Format(u"L'élève %s n'est présent dans aucune des ressources de la session %s du stage.",
                                    FChaineEleve, FChaineSession),
                             ANumeroArticle, AResultat);
    FNumeroSessionAModifier = stage.NumeroSessionDeStage;
    FNumeroClasseAAjouter = base->RequetesEleve()->DerniereClasseDeLEleveSurLAnnee(stage.NumeroEleve);
}

void TVerificateurElevePresentRessourceSession::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                         ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    TypeClasse classe;
    if (base->XiClasse()->TryLireArticle(FNumeroClasseAAjouter, classe)) {
        // The internship is tested again: linked, it passes; when the link is refused, the
        // per-article bound on corrections ends the attempts with its report line.
        try {
            uint32_t lien = 0;
            TFournisseurVerification::Service<IServiceRelationSessionDeStageRessource>(base)->Creer(
                FNumeroSessionAModifier, Classe, FNumeroClasseAAjouter, lien);
            GenerationErreurStandard(
                Format(u"La classe %s a été ajoutée à la session %s du stage.", classe.Nom, FChaineSession),
                ANumeroArticle, AResultat);
        } catch (const std::exception&) {
            GenerationErreurStandard(
                Format(u"La classe %s n'a pas été ajoutée à la session %s du stage.", classe.Nom, FChaineSession),
                ANumeroArticle, AResultat);
        }
        return;
    }
    AOptions.SetArretDemande(true);
    try {
        TFournisseurVerification::Service<IServiceStage>(base)->Supprimer(ANumeroArticle);
        GenerationErreurStandard(Format(u"Suppression du stage car l'élève %s n'a pas de classe.", FChaineEleve),
                                 ANumeroArticle, AResultat);
    } catch (const std::exception&) {
        GenerationErreurStandard(u"La suppresion du stage n'a pu être effectuée.", ANumeroArticle, AResultat);
    }
}

void TVerificateurCoherenceStageClasseEtGroupe::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                       ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    TypeStage stage;
    if (!base->XiStage()->TryLireArticle(ANumeroArticle, stage)) return;
    FDatesStageParStage.erase(ANumeroArticle);
    const TDateTime debutAnnee = base->ParametresAnnee()->PremiereDate(), finAnnee = base->ParametresAnnee()->DerniereDate();
    TXiRelationSessionDeStageRessource* liens = base->XiRelationSessionDeStageRessource();
    for (uint32_t n : base->XiDatesStage()->DatesDuStage(ANumeroArticle)) {
        TypeDatesStage dates;
        if (!base->XiDatesStage()->TryLireArticle(n, dates)) continue;
        const std::vector<uint32_t> relations = liens->RelationsDeLaSession(stage.NumeroSessionDeStage);
        if (relations.empty()) continue;
        bool coherent = double(debutAnnee) > double(dates.DateFin);
        for (uint32_t r : relations) {
            if (coherent) break;
            TypeRelationSessionDeStageRessource lien;
            coherent = liens->TryLireArticle(r, lien) &&
                       base->RequetesEleve()->EleveDansLaRessource(stage.NumeroEleve, lien.GenreRessource,
                                                                   lien.NumeroRessource, debutAnnee, finAnnee, 0);
        }
        if (!coherent) FDatesStageParStage[ANumeroArticle].insert(n);
    }
    if (FDatesStageParStage.contains(ANumeroArticle))
        GenerationErreurStandard(Format(u"Il n'y a pas de ressource liée à l'élève %s dans les dates du stage",
                                        base->RequetesVisuEleve()->LibelleEleve(stage.NumeroEleve, MNP_Nom_Prenom)),
                                 ANumeroArticle, AResultat);
}

void TVerificateurCoherenceStageClasseEtGroupe::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                         ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    auto entree = FDatesStageParStage.find(ANumeroArticle);
    if (entree == FDatesStageParStage.end()) return;
    TBaseXiBrv* base = BaseXiBrv();
    TIntervalDatetimeDynArray gardees;
    for (uint32_t n : base->XiDatesStage()->DatesDuStage(ANumeroArticle)) {
        TypeDatesStage dates;
        if (entree->second.contains(n) || !base->XiDatesStage()->TryLireArticle(n, dates)) continue;
        gardees.push_back({dates.DateDebut, dates.DateFin});
    }
    TFournisseurVerification::Service<IServiceStage>(base)->ModifierDates(ANumeroArticle, gardees);
    GenerationErreurStandard(u"Suppression des dates du stage incohérentes", ANumeroArticle, AResultat);
    AOptions.SetArretDemande(true);
    FDatesStageParStage.erase(entree);
}
