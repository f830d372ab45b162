#include "services/teaching/ServicesProfesseursImportes.h"

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/teaching/LiensModifies.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/references/TableBrv_Civilite.h"

#include <vector>

TLX_CLASS_IMPL(TServiceProfesseurGEP)
TLX_CLASS_IMPL(TServiceRelationProfesseurProfesseurGEP)
TLX_CLASS_IMPL(TServiceProfesseurHistorique)

// Imported teachers ----------------------------------------------------------------------------

void TServiceProfesseurGEP::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiProfesseurGEP* t = b->XiProfesseurGEP();
    EnregistrerService(IServiceProfesseurGEP::Declaration(), 10,
                       ParametresArticlesParNom(IServiceProfesseurGEP::Declaration(),
                                                {{u"ANumeroProfesseurGEP", t},
                                                 {u"ATableauProfesseursGEP", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroDiscipline", b->XiDisciplineGEP()},
                                                 {u"ANumeroEtablissementBase", b->XiEtablissementBase()}},
                                                {{u"AProfesseurGEP", t}}));
}

void TServiceProfesseurGEP::CreerSurModele(TypeProfesseurGEP& AProfesseurGEP, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiProfesseurGEP()->CreerArticle(AProfesseurGEP);
}

void TServiceProfesseurGEP::ModifierDisciplineSconet(uint32_t ANumeroProfesseurGEP, uint32_t ANumeroDiscipline) {
    Base()->XiDisciplineGEP()->VerifierArticle(ANumeroDiscipline, true);
    ModifierLigneLue<TypeProfesseurGEP>(Base()->XiProfesseurGEP(), ANumeroProfesseurGEP,
                                        [&](auto& r) { r.NumeroDiscipline = ANumeroDiscipline; });
}

void TServiceProfesseurGEP::ModifierNom(uint32_t ANumeroProfesseurGEP, const String& ANom) {
    ModifierLigneLue<TypeProfesseurGEP>(Base()->XiProfesseurGEP(), ANumeroProfesseurGEP,
                                        [&](auto& r) { r.Nom = ANom; });
}

void TServiceProfesseurGEP::ModifierPrenom(uint32_t ANumeroProfesseurGEP, const String& APrenom) {
    ModifierLigneLue<TypeProfesseurGEP>(Base()->XiProfesseurGEP(), ANumeroProfesseurGEP,
                                        [&](auto& r) { r.Prenom = APrenom; });
}

void TServiceProfesseurGEP::ModifierTraite(uint32_t ANumeroProfesseurGEP, bool ATraite) {
    ModifierLigneLue<TypeProfesseurGEP>(Base()->XiProfesseurGEP(), ANumeroProfesseurGEP,
                                        [&](auto& r) { r.Traite = ATraite; });
}

ComPtr<IResultat> TServiceProfesseurGEP::ModifierTraiteTableau(std::span<const uint32_t> ATableauProfesseursGEP,
                                                               bool ATraite, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiProfesseurGEP(), false, ATableauProfesseursGEP, AOption, true,
                                  [&](uint32_t n) { ModifierTraite(n, ATraite); });
}

void TServiceProfesseurGEP::ModifierEtablissementBase(uint32_t ANumeroProfesseurGEP,
                                                      uint32_t ANumeroEtablissementBase) {
    Base()->XiEtablissementBase()->VerifierArticle(ANumeroEtablissementBase, false);
    ModifierLigneLue<TypeProfesseurGEP>(Base()->XiProfesseurGEP(), ANumeroProfesseurGEP,
                                        [&](auto& r) { r.NumeroEtablissementBase = ANumeroEtablissementBase; });
}

void TServiceProfesseurGEP::Supprimer(uint32_t ANumeroProfesseurGEP, bool ADeleteRelationsGEP) {
    TBaseXiBrv* b = Base();
    const uint32_t g = ANumeroProfesseurGEP;
    b->XiProfesseurGEP()->VerifierArticle(g, false);
    EnTransaction([&] {
        const std::vector<uint32_t> classes = b->XiDivisionGEP()->NumerosParProfPrincipal(g);
        AppelerSiReferencants<IServiceDivisionGEP>(
            *this, classes, [&](auto* s) { s->ModifierProfesseurGEPTableau(classes, 0, OOT_AnnulerSiErreur); });
        const std::vector<uint32_t> liens = b->XiRelationProfesseurProfesseurGEP()->NumerosRelationsDeProfesseurGEP(g);
        AppelerSiReferencants<IServiceRelationProfesseurProfesseurGEP>(*this, liens, [&](auto* s) {
            if (ADeleteRelationsGEP)
                s->SupprimerTableau(liens, OOT_AnnulerSiErreur);
            else
                s->DeferencerGEPTableau(liens, OOT_AnnulerSiErreur);
        });
        std::vector<uint32_t> services;
        b->XiServiceGEP()->NumerosParProfesseur(g, services);
        SupprimerParLeurService<IServiceServiceGEP>(*this, services);
        b->XiProfesseurGEP()->Supprimer(g);
    });
}

ComPtr<IResultat> TServiceProfesseurGEP::SupprimerTableau(std::span<const uint32_t> ATableauProfesseursGEP,
                                                          bool ADeleteRelationsGEP, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiProfesseurGEP(), true, ATableauProfesseursGEP, AOption, true,
                                  [&](uint32_t n) { Supprimer(n, ADeleteRelationsGEP); });
}

// Matches of the base's teachers with imported teachers ---------------------------------------

void TServiceRelationProfesseurProfesseurGEP::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationProfesseurProfesseurGEP* t = b->XiRelationProfesseurProfesseurGEP();
    EnregistrerService(IServiceRelationProfesseurProfesseurGEP::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationProfesseurProfesseurGEP::Declaration(),
                                                {{u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumeroProfesseurGEP", b->XiProfesseurGEP()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationProfesseurProfesseurGEP", t},
                                                 {u"ATableauRelations", t}},
                                                {{u"ARelationProfesseurProfesseurGEP", t}}));
}

void TServiceRelationProfesseurProfesseurGEP::DonnerNumeroIndividu(uint32_t AProfesseur, const String& ANumeroIndividu) {
    TXiProfesseur* profs = Base()->XiProfesseur();
    TypeProfesseur p{};
    // A teacher created with the number already holds it: nothing to write.
    if (!profs->TryLireArticle(AProfesseur, p) || p.NumeroIndividu == ANumeroIndividu) return;
    p.NumeroIndividu = ANumeroIndividu;
    profs->ModifierArticle(AProfesseur, p);
}

void TServiceRelationProfesseurProfesseurGEP::CreerSurModele(
    TypeRelationProfesseurProfesseurGEP& ARelationProfesseurProfesseurGEP, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationProfesseurProfesseurGEP()->CreerArticle(ARelationProfesseurProfesseurGEP);
}

void TServiceRelationProfesseurProfesseurGEP::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroProfesseurGEP,
                                                    const String& AIndividuGEP, uint32_t& ANumeroCree) {
    TXiRelationProfesseurProfesseurGEP* t = Base()->XiRelationProfesseurProfesseurGEP();
    EnTransaction([&] {
        TypeRelationProfesseurProfesseurGEP r{};
        t->RemplirArticleDefaut(r);
        r.NumeroProfesseur = ANumeroProfesseur;
        r.NumeroProfesseurGEP = ANumeroProfesseurGEP;
        r.NumeroIndividuGEP = AIndividuGEP;
        ANumeroCree = t->CreerArticle(r);
        DonnerNumeroIndividu(ANumeroProfesseur, AIndividuGEP);
    });
}

void TServiceRelationProfesseurProfesseurGEP::DeferencerGEP(uint32_t ANumeroRelationProfesseurProfesseurGEP) {
    TXiRelationProfesseurProfesseurGEP* t = Base()->XiRelationProfesseurProfesseurGEP();
    VerifierModificationAutorisee(t, ANumeroRelationProfesseurProfesseurGEP);
    ModifierLigneLue<TypeRelationProfesseurProfesseurGEP>(t, ANumeroRelationProfesseurProfesseurGEP,
                                                          [](auto& r) { r.NumeroProfesseurGEP = 0; });
}

ComPtr<IResultat> TServiceRelationProfesseurProfesseurGEP::DeferencerGEPTableau(
    std::span<const uint32_t> ATableauRelations, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationProfesseurProfesseurGEP(), false, ATableauRelations,
                                  AOption, false, [&](uint32_t n) { DeferencerGEP(n); });
}

void TServiceRelationProfesseurProfesseurGEP::Supprimer(uint32_t ANumeroRelationProfesseurProfesseurGEP) {
    TXiRelationProfesseurProfesseurGEP* t = Base()->XiRelationProfesseurProfesseurGEP();
    EnTransaction([&] {
        t->VerifierArticle(ANumeroRelationProfesseurProfesseurGEP, false);
        const uint32_t professeur = t->GetArticleExistant(ANumeroRelationProfesseurProfesseurGEP)->Contenu().NumeroProfesseur;
        t->Supprimer(ANumeroRelationProfesseurProfesseurGEP);
        DonnerNumeroIndividu(professeur, String());
    });
}

ComPtr<IResultat> TServiceRelationProfesseurProfesseurGEP::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                                            TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationProfesseurProfesseurGEP(), true, ATableauRelations,
                                  AOption, false, [&](uint32_t n) { Supprimer(n); });
}

// Former teachers ------------------------------------------------------------------------------

void TServiceProfesseurHistorique::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiProfesseurHistorique* t = b->XiProfesseurHistorique();
    EnregistrerService(IServiceProfesseurHistorique::Declaration(), 10,
                       ParametresArticlesParNom(IServiceProfesseurHistorique::Declaration(),
                                                {{u"ANumeroCivilite", b->XiCivilite()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroProfesseurHistorique", t},
                                                 {u"ATableauProfesseursHistoriques", t}},
                                                {}));
}

void TServiceProfesseurHistorique::Creer(const String& ANom, const String& APrenom, uint32_t ANumeroCivilite,
                                         uint32_t& ANumeroCree) {
    TXiProfesseurHistorique* t = Base()->XiProfesseurHistorique();
    TypeProfesseurHistorique h{};
    t->RemplirArticleDefaut(h);
    h.Nom = ANom;
    h.Prenom = APrenom;
    h.NumeroCivilite = ANumeroCivilite;
    ANumeroCree = t->CreerArticle(h);
}

void TServiceProfesseurHistorique::Supprimer(uint32_t ANumeroProfesseurHistorique) {
    TBaseXiBrv* b = Base();
    const uint32_t h = ANumeroProfesseurHistorique;
    VerifierSuppressionAutorisee(b->XiProfesseurHistorique(), h);
    EnTransaction([&] {
        const auto competences = b->XiRelationEleveCompetence()->NumerosResultatsDeLIndividu(h, tGI_ProfesseurHistorique);
        AppelerSiReferencants<IServiceRelationEleveCompetence>(*this, competences, [&](auto* s) {
            s->ModifierIndividuTableau(competences, tGI_Administratif, 0, OOT_ContinuerSiErreur);
        });
        const auto sousItems = b->XiRelationEleveSousItem()->NumerosResultatsDeLIndividu(h, tGI_ProfesseurHistorique);
        AppelerSiReferencants<IServiceRelationEleveSousItem>(*this, sousItems, [&](auto* s) {
            s->ModifierIndividuTableau(sousItems, tGI_Administratif, 0, OOT_ContinuerSiErreur);
        });
        const auto evaluations = b->XiEvaluationHistorique()->NumerosEvaluationsDeLIndividu(h, tGI_ProfesseurHistorique);
        AppelerSiReferencants<IServiceEvaluationHistorique>(
            *this, evaluations, [&](auto* s) { s->SupprimerTableau(evaluations, OOT_ContinuerSiErreur); });
        b->XiProfesseurHistorique()->Supprimer(h);
    });
}

ComPtr<IResultat> TServiceProfesseurHistorique::SupprimerTableau(std::span<const uint32_t> ATableauProfesseursHistoriques,
                                                                 TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiProfesseurHistorique(), true, ATableauProfesseursHistoriques,
                                  AOption, true, [&](uint32_t n) { Supprimer(n); });
}
