#include "services/competences/ServiceRelationEleveCompetence.h"

#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/competences/ArticlesCompetences.h"
#include "services/teaching/LiensModifies.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TServiceRelationEleveCompetence)

void TServiceRelationEleveCompetence::DeclarerProxies() {
    const TDeclarationService& d = IServiceRelationEleveCompetence::Declaration();
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationEleveCompetence();
    auto articles = TArticlesCompetences::ParNom(
        d, {{u"ANumeroRelationEleveCompetence", t},
            {u"ATableauRelationsEleveCompetence", t},
            {u"ANumeroCree", t},
            {u"ANumeroEleve", b->XiEleve()},
            {u"ANumeroCompetence", b->XiCompetence()},
            {u"ANumeroRelationElevePilier", b->XiRelationElevePilierDeCompetence()},
            {u"ANumeroNiveauDAcquisition", b->XiNiveauDAcquisition()}});
    articles.push_back({u"CreerSurModele", u"ARelationEleveCompetence", t, true});
    TArticlesCompetences::AjouterParGenre(articles, d, b, TypeInfo<TypeGenreIndividu>(), u"ANumeroIndividu",
                                          u"AGenreIndividu");
    EnregistrerService(d, 10, articles);
}

void TServiceRelationEleveCompetence::VerifierReferences(const TypeRelationEleveCompetence& ARelation) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiEleve(), ARelation.NumeroEleve);
    VerifierReferenceObligatoire(b->XiCompetence(), ARelation.NumeroCompetence);
    VerifierReferenceObligatoire(b->XiRelationElevePilierDeCompetence(), ARelation.NumeroRelationElevePilier);
    VerifierEnumeration(ARelation.GenreIndividu, tGI_PersonnelHistorique);
}

void TServiceRelationEleveCompetence::VerifierPilier(const TypeRelationEleveCompetence& ARelation) {
    TBaseXiBrv* b = Base();
    TypeCompetence competence{};
    b->XiCompetence()->LireArticle(ARelation.NumeroCompetence, competence);
    TypeElementPilierDeCompetence element{};
    b->XiElementPilierDeCompetence()->LireArticle(competence.NumeroElementPilierDeCompetence, element);
    TypeRelationElevePilierDeCompetence validation{};
    b->XiRelationElevePilierDeCompetence()->LireArticle(ARelation.NumeroRelationElevePilier, validation);
    if (element.NumeroPilierDeCompetence != validation.NumeroPilierDeCompetence) {
        ComPtr<IResultat> r(new TResultatErreurLogiqueMetier);
        r->Declencher();
        throw Exception(u"Erreur logique metier");
    }
}

void TServiceRelationEleveCompetence::CreerSurModele(TypeRelationEleveCompetence& ARelation, uint32_t& ANumeroCree) {
    ARelation.DateVerrou = Date();
    VerifierReferences(ARelation);
    VerifierPilier(ARelation);
    EnTransaction([&] { ANumeroCree = Base()->XiRelationEleveCompetence()->CreerArticle(ARelation); });
}

void TServiceRelationEleveCompetence::Creer(uint32_t ANumeroEleve, uint32_t ANumeroCompetence,
                                            uint32_t ANumeroRelationElevePilier, const TDateTime& ADateEvaluation,
                                            uint32_t ANumeroNiveauDAcquisition, bool AImportee,
                                            TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                                            uint32_t& ANumeroCree) {
    TypeRelationEleveCompetence r{};
    Base()->XiRelationEleveCompetence()->RemplirArticleDefaut(r);
    r.NumeroEleve = ANumeroEleve;
    r.NumeroCompetence = ANumeroCompetence;
    r.NumeroRelationElevePilier = ANumeroRelationElevePilier;
    r.DateEvaluation = ADateEvaluation;
    r.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
    r.DateVerrou = Date();
    r.Importee = AImportee;
    r.GenreIndividu = AGenreIndividu;
    r.NumeroIndividu = ANumeroIndividu;
    VerifierReferences(r);
    VerifierPilier(r);
    EnTransaction([&] { ANumeroCree = Base()->XiRelationEleveCompetence()->CreerArticle(r); });
}

void TServiceRelationEleveCompetence::Modifier(uint32_t ANumeroRelation, bool AVerifier,
                                               const std::function<void(TypeRelationEleveCompetence&)>& AChangement) {
    TXiRelationEleveCompetence* t = Base()->XiRelationEleveCompetence();
    if (AVerifier) VerifierModificationAutorisee(t, ANumeroRelation);
    EnTransaction([&] { ModifierLigneLue<TypeRelationEleveCompetence>(t, ANumeroRelation, AChangement); });
}

ComPtr<IResultat> TServiceRelationEleveCompetence::Tableau(bool ASuppression, std::span<const uint32_t> ANumeros,
                                                           TypeOptionOperationTableau AOption,
                                                           const std::function<void(uint32_t)>& AOperation) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationEleveCompetence(), ASuppression, ANumeros, AOption, true,
                                  AOperation);
}

void TServiceRelationEleveCompetence::ModifierNiveauDAcquisition(uint32_t ANumeroRelation,
                                                                 uint32_t ANumeroNiveauDAcquisition) {
    Modifier(ANumeroRelation, true, [&](TypeRelationEleveCompetence& r) {
        r.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
        r.DateVerrou = Date();
    });
}

ComPtr<IResultat> TServiceRelationEleveCompetence::ModifierNiveauDAcquisitionTableau(
    std::span<const uint32_t> ATableau, uint32_t ANumeroNiveauDAcquisition, TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableau, AOption, [&](uint32_t n) { ModifierNiveauDAcquisition(n, ANumeroNiveauDAcquisition); });
}

void TServiceRelationEleveCompetence::ModifierDateEvaluation(uint32_t ANumeroRelation, const TDateTime& ADateEvaluation) {
    Modifier(ANumeroRelation, false, [&](TypeRelationEleveCompetence& r) { r.DateEvaluation = ADateEvaluation; });
}

ComPtr<IResultat> TServiceRelationEleveCompetence::ModifierDateEvaluationTableau(std::span<const uint32_t> ATableau,
                                                                                 const TDateTime& ADateEvaluation,
                                                                                 TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableau, AOption, [&](uint32_t n) { ModifierDateEvaluation(n, ADateEvaluation); });
}

void TServiceRelationEleveCompetence::ModifierDonneeImportee(uint32_t ANumeroRelation, bool AImportee) {
    Modifier(ANumeroRelation, false, [&](TypeRelationEleveCompetence& r) { r.Importee = AImportee; });
}

void TServiceRelationEleveCompetence::ModifierIndividu(uint32_t ANumeroRelation, TypeGenreIndividu AGenreIndividu,
                                                       uint32_t ANumeroIndividu) {
    VerifierEnumeration(AGenreIndividu, tGI_PersonnelHistorique);
    Modifier(ANumeroRelation, true, [&](TypeRelationEleveCompetence& r) {
        r.GenreIndividu = AGenreIndividu;
        r.NumeroIndividu = ANumeroIndividu;
    });
}

ComPtr<IResultat> TServiceRelationEleveCompetence::ModifierIndividuTableau(std::span<const uint32_t> ATableau,
                                                                           TypeGenreIndividu AGenreIndividu,
                                                                           uint32_t ANumeroIndividu,
                                                                           TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableau, AOption,
                   [&](uint32_t n) { ModifierIndividu(n, AGenreIndividu, ANumeroIndividu); });
}

void TServiceRelationEleveCompetence::ModifierNumeroRelElevePilier(uint32_t ANumeroRelation,
                                                                   uint32_t ANumeroRelationElevePilier) {
    Modifier(ANumeroRelation, true,
             [&](TypeRelationEleveCompetence& r) { r.NumeroRelationElevePilier = ANumeroRelationElevePilier; });
}

void TServiceRelationEleveCompetence::CreerListe(const TTypeRelationEleveCompetenceDynArray& ATableau) {
    EnTransaction([&] {
        for (TypeRelationEleveCompetence r : ATableau) {
            r.DateVerrou = Date();
            VerifierReferences(r);
            Base()->XiRelationEleveCompetence()->CreerArticle(r);
        }
    });
}

void TServiceRelationEleveCompetence::Supprimer(uint32_t ANumeroRelation) {
    TXiRelationEleveCompetence* t = Base()->XiRelationEleveCompetence();
    VerifierReferenceObligatoire(t, ANumeroRelation);
    EnTransaction([&] { t->Supprimer(ANumeroRelation); });
}

ComPtr<IResultat> TServiceRelationEleveCompetence::SupprimerTableau(std::span<const uint32_t> ATableau,
                                                                    TypeOptionOperationTableau AOption) {
    return Tableau(true, ATableau, AOption, [&](uint32_t n) { Supprimer(n); });
}
