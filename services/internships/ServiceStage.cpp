#include "services/internships/ServiceStage.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/studentlife/ServicesRepasInternat.h"
#include "queries/absences/RequetesRegimeEleve.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/stages/RequetesStage.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/internships/TableBrv_DatesStage.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_OffreDeStage.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableBrv_RelationStageProfesseur.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"

#include <algorithm>
#include <cmath>

TLX_CLASS_IMPL(TServiceStage)

void TServiceStage::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiStage* t = b->XiStage();
    const TDeclarationService& d = IServiceStage::Declaration();
    EnregistrerService(
        d, 10,
        ParametresArticlesParNom(d,
                                 {{u"ANumeroStage", t},
                                  {u"ATableauStage", t},
                                  {u"ATableauStages", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroSessionDeStage", b->XiSessionDeStage()},
                                  {u"ANumeroEleve", b->XiEleve()},
                                  {u"ANumeroEntreprise", b->XiEntreprise()},
                                  {u"ANumeroSujetDeStage", b->XiSujetDeStage()},
                                  {u"ANumeroOffreDeStage", b->XiOffreDeStage()},
                                  {u"ANumeroSessionStageHistorique", b->XiSessionDeStageHistorique()}},
                                 {{u"AStage", t}}));
}

void TServiceStage::CreerSurModele(TypeStage& AStage, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiStage()->CreerArticle(AStage);
}

void TServiceStage::Creer(uint32_t ANumeroSessionDeStage, uint32_t ANumeroEleve, uint32_t ANumeroEntreprise,
                          uint32_t ANumeroSujetDeStage, uint32_t& ANumeroCree) {
    TypeStage s{};
    Base()->XiStage()->RemplirArticleDefaut(s);
    s.NumeroSessionDeStage = ANumeroSessionDeStage;
    s.NumeroEleve = ANumeroEleve;
    s.NumeroEntreprise = ANumeroEntreprise;
    s.NumeroSujetDeStage = ANumeroSujetDeStage;
    CreerSurModele(s, ANumeroCree);
}

void TServiceStage::ModifierNumeroSessionDeStage(uint32_t ANumeroStage, uint32_t ANumeroSessionDeStage,
                                                 bool AAvecGestionRelationsRessources) {
    TBaseXiBrv* b = Base();
    TXiStage* t = b->XiStage();
    VerifierModificationAutorisee(t, ANumeroStage);
    VerifierReferenceOuZero(b->XiSessionDeStage(), ANumeroSessionDeStage);
    TypeStage s;
    t->LireArticle(ANumeroStage, s);
    // The internship leaves the old session before the old links go: a link is refused deletion
    // while a dated internship of its session belongs to a pupil of its class.
    EnTransaction([&] {
        std::vector<uint32_t> aSupprimer;
        if (AAvecGestionRelationsRessources) {
            TXiRelationSessionDeStageRessource* liens = b->XiRelationSessionDeStageRessource();
            const uint32_t ancienne = s.NumeroSessionDeStage, nouvelle = ANumeroSessionDeStage;
            const TParametresAnnee* annee = b->ParametresAnnee();
            ComPtr<IServiceRelationSessionDeStageRessource> service;
            for (uint32_t classe : b->RequetesEleve()->ClassesDeLEleve(s.NumeroEleve, annee->PremiereDate(),
                                                                       annee->DerniereDate())) {
                if (nouvelle == 0 || liens->NumeroDeRelation(nouvelle, Classe, classe) != 0) {
                    // Given the session it is in, the internship leaves nothing: that link is
                    // the new session's own.
                    if (ancienne == 0 || ancienne == nouvelle ||
                        b->RequetesStage()->ElevesDeLaClasseEnStage(ancienne, classe).Count() != 1)
                        continue;
                    if (const uint32_t lien = liens->NumeroDeRelation(ancienne, Classe, classe))
                        aSupprimer.push_back(lien);
                } else {
                    if (!service) service = Fournisseur<IServiceRelationSessionDeStageRessource>();
                    uint32_t cree = 0;
                    service->Creer(nouvelle, Classe, classe, cree);
                }
            }
        }
        s.NumeroSessionDeStage = ANumeroSessionDeStage;
        t->ModifierArticle(ANumeroStage, s);
        if (!aSupprimer.empty())
            Fournisseur<IServiceRelationSessionDeStageRessource>()->SupprimerTableau(aSupprimer,
                                                                                     OOT_ContinuerSiErreur);
    });
}

ComPtr<IResultat> TServiceStage::Tableau(bool ASuppression, std::span<const uint32_t> AStages,
                                         TypeOptionOperationTableau AOption,
                                         const std::function<void(uint32_t)>& AOperation) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiStage(), ASuppression, AStages, AOption, CT_ToutesExceptions,
                            AOperation);
    });
    return r;
}

ComPtr<IResultat> TServiceStage::ModifierNumerosSessionDeStageTableau(std::span<const uint32_t> ATableauStage,
                                                                      uint32_t ANumeroSessionDeStage,
                                                                      bool AAvecGestionRelationsRessources,
                                                                      TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableauStage, AOption, [&](uint32_t n) {
        ModifierNumeroSessionDeStage(n, ANumeroSessionDeStage, AAvecGestionRelationsRessources);
    });
}

// The walk is kept to the school year's days: no meal is planned outside it, and a range sent
// with a far end would otherwise walk millions of days.
void TServiceStage::MarquerRepas(uint32_t AEleve, const TypeIntervalDateTime& APlage, bool AAjout) {
    TBaseXiBrv* b = Base();
    const double debutAnnee = std::floor(double(b->ParametresAnnee()->PremiereDate()));
    const double finAnnee = std::floor(double(b->ParametresAnnee()->DerniereDate()));
    double d = double(APlage.DateDebut);
    if (d < debutAnnee) d += std::ceil(debutAnnee - d);
    ComPtr<IServiceAbsenceRepas> absences;
    for (; d <= double(APlage.DateFin) && std::floor(d) <= finAnnee; d += 1.0) {
        for (TypeGenreRepasEleve repas : {RepasMidi, RepasSoir}) {
            if (!b->RequetesRegimeEleve()->EleveMangeALaDate(AEleve, repas, TDateTime(d))) continue;
            if (!absences) absences = Fournisseur<IServiceAbsenceRepas>();
            absences->CreerSupprimerOuModifierPourEleveNumeroALaDate(
                AEleve, TDateTime(d), repas, EAR_Prevue, AAjout ? tGEAR_Ajoute : tGEAR_Enleve, true);
        }
    }
}

void TServiceStage::ModifierDates(uint32_t ANumeroStage, const TIntervalDatetimeDynArray& ADates) {
    TBaseXiBrv* b = Base();
    TXiStage* t = b->XiStage();
    VerifierModificationAutorisee(t, ANumeroStage);
    TypeStage s;
    t->LireArticle(ANumeroStage, s);
    for (const TypeIntervalDateTime& i : ADates)
        if (i.DateFin < i.DateDebut)
            throw EArgumentInvalide(u"La date de fin ne peut être anterieure à la date de début");
    TypeEleve eleve;
    if (!b->XiEleve()->TryLireArticle(s.NumeroEleve, eleve)) return;
    TXiDatesStage* dates = b->XiDatesStage();
    EnTransaction([&] {
        // Only a range over before the year's first day is a former year's: one that reaches into
        // the year from before it (over the summer) is replaced, else it would stay beside the
        // new one with the lunches it planned absent.
        const TDateTime debutAnnee = b->ParametresAnnee()->PremiereDate();
        for (uint32_t n : dates->DatesDuStage(ANumeroStage)) {
            TypeDatesStage plage;
            dates->LireArticle(n, plage);
            if (plage.DateFin < debutAnnee) continue;
            MarquerRepas(s.NumeroEleve, {plage.DateDebut, plage.DateFin}, false);
            dates->Supprimer(n);
        }
        for (const TypeIntervalDateTime& i : ADates) {
            TypeDatesStage plage{};
            dates->RemplirArticleDefaut(plage);
            plage.NumeroStage = ANumeroStage;
            plage.DateDebut = i.DateDebut;
            plage.DateFin = i.DateFin;
            dates->CreerArticle(plage);
            MarquerRepas(s.NumeroEleve, i, true);
        }
    });
}

void TServiceStage::ModifierTexte(uint32_t ANumeroStage, String TypeStage::*AChamp, const String& AValeur) {
    TXiStage* t = Base()->XiStage();
    VerifierModificationAutorisee(t, ANumeroStage);
    ModifierLigneLue<TypeStage>(t, ANumeroStage, [&](TypeStage& s) { s.*AChamp = AValeur; });
}

void TServiceStage::ModifierSujetDetaille(uint32_t ANumeroStage, const String& ASujetDetaille) {
    ModifierTexte(ANumeroStage, &TypeStage::SujetDetaille, ASujetDetaille);
}
void TServiceStage::ModifierModalitesConcertation(uint32_t ANumeroStage,
                                                  const String& AModalitesConcertation) {
    ModifierTexte(ANumeroStage, &TypeStage::ModalitesConcertation, AModalitesConcertation);
}
void TServiceStage::ModifierObjectifs(uint32_t ANumeroStage, const String& AObjectifs) {
    ModifierTexte(ANumeroStage, &TypeStage::Objectifs, AObjectifs);
}
void TServiceStage::ModifierActivitesPrevues(uint32_t ANumeroStage, const String& AActivitesPrevues) {
    ModifierTexte(ANumeroStage, &TypeStage::ActivitesPrevues, AActivitesPrevues);
}
void TServiceStage::ModifierCompetencesVisees(uint32_t ANumeroStage, const String& ACompetencesVisees) {
    ModifierTexte(ANumeroStage, &TypeStage::CompetencesVisees, ACompetencesVisees);
}
void TServiceStage::ModifierModalitesEvaluation(uint32_t ANumeroStage, const String& AModalitesEvaluation) {
    ModifierTexte(ANumeroStage, &TypeStage::ModalitesEvaluation, AModalitesEvaluation);
}
void TServiceStage::ModifierCommentaire(uint32_t ANumeroStage, const String& ACommentaire) {
    ModifierTexte(ANumeroStage, &TypeStage::Commentaire, ACommentaire);
}

void TServiceStage::ModifierSignatureConvention(uint32_t ANumeroStage, bool ASignatureConvention) {
    ModifierLigneLue<TypeStage>(Base()->XiStage(), ANumeroStage,
                                [&](TypeStage& s) { s.SignatureConvention = ASignatureConvention; });
}

void TServiceStage::ModifierOffreDeStage(uint32_t ANumeroStage, uint32_t ANumeroOffreDeStage) {
    Base()->XiStage()->VerifierArticle(ANumeroStage, false);
    VerifierReferenceOuZero(Base()->XiOffreDeStage(), ANumeroOffreDeStage);
    ModifierLigneLue<TypeStage>(Base()->XiStage(), ANumeroStage,
                                [&](TypeStage& s) { s.NumeroOffreDeStage = ANumeroOffreDeStage; });
}

void TServiceStage::ModifierSujetDeStage(uint32_t ANumeroStage, uint32_t ANumeroSujetDeStage) {
    Base()->XiStage()->VerifierArticle(ANumeroStage, false);
    VerifierReferenceObligatoire(Base()->XiSujetDeStage(), ANumeroSujetDeStage);
    ModifierLigneLue<TypeStage>(Base()->XiStage(), ANumeroStage,
                                [&](TypeStage& s) { s.NumeroSujetDeStage = ANumeroSujetDeStage; });
}

void TServiceStage::ModifierEntreprise(uint32_t ANumeroStage, uint32_t ANumeroEntreprise) {
    Base()->XiStage()->VerifierArticle(ANumeroStage, false);
    VerifierReferenceObligatoire(Base()->XiEntreprise(), ANumeroEntreprise);
    ModifierLigneLue<TypeStage>(Base()->XiStage(), ANumeroStage,
                                [&](TypeStage& s) { s.NumeroEntreprise = ANumeroEntreprise; });
}

void TServiceStage::ModifierDateInterruption(uint32_t ANumeroStage, const TDateTime& ADateInterruption) {
    ModifierLigneLue<TypeStage>(Base()->XiStage(), ANumeroStage,
                                [&](TypeStage& s) { s.DateInterruption = ADateInterruption; });
}

ComPtr<IResultat> TServiceStage::ModifierSujetDeStageTableau(std::span<const uint32_t> ATableauStages,
                                                             uint32_t ANumeroSujetDeStage,
                                                             TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableauStages, AOption,
                   [&](uint32_t n) { ModifierSujetDeStage(n, ANumeroSujetDeStage); });
}

void TServiceStage::ModifierNumeroSessionStageHistorique(uint32_t ANumeroStage,
                                                         uint32_t ANumeroSessionStageHistorique) {
    TXiStage* t = Base()->XiStage();
    VerifierModificationAutorisee(t, ANumeroStage);
    VerifierReferenceOuZero(Base()->XiSessionDeStageHistorique(), ANumeroSessionStageHistorique);
    ModifierLigneLue<TypeStage>(t, ANumeroStage, [&](TypeStage& s) {
        s.NumeroSessionStageHistorique = ANumeroSessionStageHistorique;
    });
}

ComPtr<IResultat>
TServiceStage::ModifierNumeroSessionStageHistoriqueTableau(std::span<const uint32_t> ATableauStages,
                                                           uint32_t ANumeroSessionStageHistorique,
                                                           TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableauStages, AOption, [&](uint32_t n) {
        ModifierNumeroSessionStageHistorique(n, ANumeroSessionStageHistorique);
    });
}

void TServiceStage::EnleverSessionDeStage(uint32_t ANumeroStage) {
    TXiStage* t = Base()->XiStage();
    VerifierModificationAutorisee(t, ANumeroStage);
    TypeStage s;
    t->LireArticle(ANumeroStage, s);
    if (s.NumeroSessionStageHistorique == 0) return Supprimer(ANumeroStage);
    s.NumeroSessionDeStage = 0;
    t->ModifierArticle(ANumeroStage, s);
}

ComPtr<IResultat> TServiceStage::EnleverSessionDeTableauStages(std::span<const uint32_t> ATableauStages,
                                                               TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableauStages, AOption, [&](uint32_t n) { EnleverSessionDeStage(n); });
}

void TServiceStage::EnleverSessionDeStageHistorique(uint32_t ANumeroStage) {
    TXiStage* t = Base()->XiStage();
    VerifierModificationAutorisee(t, ANumeroStage);
    TypeStage s;
    t->LireArticle(ANumeroStage, s);
    if (s.NumeroSessionDeStage == 0) return Supprimer(ANumeroStage);
    s.NumeroSessionStageHistorique = 0;
    t->ModifierArticle(ANumeroStage, s);
}

ComPtr<IResultat>
TServiceStage::EnleverSessionHistoriqueDeTableauStages(std::span<const uint32_t> ATableauStages,
                                                       TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableauStages, AOption, [&](uint32_t n) { EnleverSessionDeStageHistorique(n); });
}

// The meal absences of its days stay: they may have been entered or kept for other reasons.
void TServiceStage::Supprimer(uint32_t ANumeroStage) {
    TBaseXiBrv* b = Base();
    b->XiStage()->VerifierArticle(ANumeroStage, false);
    EnTransaction([&] {
        for (uint32_t n : b->XiDatesStage()->DatesDuStage(ANumeroStage)) b->XiDatesStage()->Supprimer(n);
        SupprimerParLeurService<IServiceRelationStageMaitreDeStage>(
            *this, b->XiRelationStageMaitreDeStage()->RelationsDuStage(ANumeroStage));
        SupprimerParLeurService<IServiceRelationStageProfesseur>(
            *this, b->XiRelationStageProfesseur()->RelationsDuStage(ANumeroStage));
        SupprimerParLeurService<IServiceSuiviStage>(*this, b->XiSuiviStage()->SuivisDuStage(ANumeroStage));
        SupprimerParLeurService<IServiceRelationStagePeriodeNotation>(
            *this, b->XiRelationStagePeriodeNotation()->RelationsDuStage(ANumeroStage));
        b->XiStage()->Supprimer(ANumeroStage);
    });
}

ComPtr<IResultat> TServiceStage::SupprimerTableau(std::span<const uint32_t> ATableauStages,
                                                  TypeOptionOperationTableau AOption) {
    return Tableau(true, ATableauStages, AOption, [&](uint32_t n) { Supprimer(n); });
}
