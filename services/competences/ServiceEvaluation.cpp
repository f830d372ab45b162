#include "services/competences/ServiceEvaluation.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/competences/ArticlesCompetences.h"
#include "services/competences/DroitEvaluations.h"
#include "services/teaching/LiensModifies.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TServiceEvaluation)

void TServiceEvaluation::DeclarerProxies() {
    const TDeclarationService& d = IServiceEvaluation::Declaration();
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiEvaluation();
    auto articles = ParametresArticlesParNom(d,
                                             {{u"ANumeroEvaluation", t},
                                              {u"ATableauEvaluations", t},
                                              {u"ANumeroCree", t},
                                              {u"ANumeroService", b->XiService()},
                                              {u"ANumeroServiceLVE", b->XiService()},
                                              {u"ANumeroMatiere", b->XiMatiere()}},
                                             {{u"AEvaluation", t}});
    TArticlesCompetences::AjouterParGenre(articles, d, b, TypeInfo<TypeGenreIndividu>(), u"ANumeroIndividu",
                                          u"AGenreIndividu");
    TArticlesCompetences::AjouterParGenre(articles, d, b, TypeInfo<TypeGenreRessource>(), u"ANumeroRessource",
                                          u"AGenreRessource");
    EnregistrerService(d, 10, articles);
}

void TServiceEvaluation::CreerSurModele(TypeEvaluation& AEvaluation, uint32_t& ANumeroCree) {
    const TDroitNotes::TAccord accord = TDroitNotes::Service(Base(), AEvaluation.NumeroService);
    EnTransaction([&] { ANumeroCree = Base()->XiEvaluation()->CreerArticle(AEvaluation); });
}

uint32_t TServiceEvaluation::CreerAvecGUIDUnique(const std::function<void(TypeEvaluation&)>& AValeurs) {
    TXiEvaluation* t = Base()->XiEvaluation();
    uint32_t cree = 0;
    EnTransaction([&] {
        TypeEvaluation e{};
        t->RemplirArticleDefaut(e);
        AValeurs(e);
        t->RendreGUIDUnique(0, e);
        cree = t->CreerArticle(e);
    });
    return cree;
}

void TServiceEvaluation::CreerDeProfesseur(TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                                           uint32_t ANumeroService, const String& ALibelle, uint32_t& ANumeroCree) {
    VerifierEnumeration(AGenreIndividu, tGI_PersonnelHistorique);
    const TDroitNotes::TAccord accord = TDroitNotes::Service(Base(), ANumeroService);
    ANumeroCree = CreerAvecGUIDUnique([&](TypeEvaluation& e) {
        e.GenreIndividu = AGenreIndividu;
        e.NumeroIndividu = ANumeroIndividu;
        e.NumeroService = ANumeroService;
        e.Libelle = ALibelle;
    });
}

void TServiceEvaluation::CreerDePersonnel(TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                                          TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                          uint32_t ANumeroMatiere, const String& ALibelle, uint32_t& ANumeroCree) {
    VerifierEnumeration(AGenreIndividu, tGI_PersonnelHistorique);
    VerifierEnumeration(AGenreRessource, TypeGenreRessource(TypeInfo<TypeGenreRessource>()->MaxValue));
    ANumeroCree = CreerAvecGUIDUnique([&](TypeEvaluation& e) {
        e.GenreIndividu = AGenreIndividu;
        e.NumeroIndividu = ANumeroIndividu;
        e.GenreRessource = AGenreRessource;
        e.NumeroRessource = ANumeroRessource;
        e.NumeroMatiere = ANumeroMatiere;
        e.Libelle = ALibelle;
    });
}

void TServiceEvaluation::Modifier(uint32_t ANumeroEvaluation, const std::function<void(TypeEvaluation&)>& AChangement) {
    const TDroitNotes::TAccord accord = TDroitEvaluations::Evaluation(Base(), tGE_Evaluation, ANumeroEvaluation);
    TXiEvaluation* t = Base()->XiEvaluation();
    VerifierModificationAutorisee(t, ANumeroEvaluation);
    EnTransaction([&] { ModifierLigneLue<TypeEvaluation>(t, ANumeroEvaluation, AChangement); });
}

void TServiceEvaluation::ModifierLibelle(uint32_t ANumeroEvaluation, const String& ALibelle) {
    Modifier(ANumeroEvaluation, [&](TypeEvaluation& e) { e.Libelle = ALibelle; });
}

void TServiceEvaluation::ModifierDescriptif(uint32_t ANumeroEvaluation, const String& ADescriptif) {
    Modifier(ANumeroEvaluation, [&](TypeEvaluation& e) { e.Descriptif = ADescriptif; });
}

void TServiceEvaluation::ModifierDateValidation(uint32_t ANumeroEvaluation, const TDateTime& ADateValidation) {
    Modifier(ANumeroEvaluation, [&](TypeEvaluation& e) { e.DateValidation = ADateValidation; });
}

void TServiceEvaluation::ModifierAcquiseParDefaut(uint32_t ANumeroEvaluation, bool AAcquiseParDefaut) {
    // The results it fills are the evaluation's.
    const TDroitNotes::TAccord accord = TDroitEvaluations::Evaluation(Base(), tGE_Evaluation, ANumeroEvaluation);
    EnTransaction([&] {
        bool avant = false;
        Modifier(ANumeroEvaluation, [&](TypeEvaluation& e) {
            avant = e.AcquiseParDefaut;
            e.AcquiseParDefaut = AAcquiseParDefaut;
        });
        if (AAcquiseParDefaut && !avant)
            Fournisseur<IServiceRelationEvaluationSousItem>()->PostTraitementSurAcquisParDefaut(tGE_Evaluation,
                                                                                                ANumeroEvaluation, 0);
    });
}

void TServiceEvaluation::ModifierServiceLVE(uint32_t ANumeroEvaluation, uint32_t ANumeroServiceLVE) {
    TDroitNotes::VerifierService(Base(), ANumeroServiceLVE);
    Modifier(ANumeroEvaluation, [&](TypeEvaluation& e) {
        if (e.GenreIndividu == tGI_Personnel) e.NumeroService = ANumeroServiceLVE;
    });
}

void TServiceEvaluation::ModifierDatePublication(uint32_t ANumeroEvaluation, const TDateTime& ADatePublication) {
    Modifier(ANumeroEvaluation, [&](TypeEvaluation& e) { e.DatePublication = ADatePublication; });
}

void TServiceEvaluation::ModifierPrive(uint32_t ANumeroEvaluation, bool APrive) {
    Modifier(ANumeroEvaluation, [&](TypeEvaluation& e) { e.Prive = APrive; });
}

void TServiceEvaluation::Supprimer(uint32_t ANumeroEvaluation) {
    const TDroitNotes::TAccord accord = TDroitEvaluations::Evaluation(Base(), tGE_Evaluation, ANumeroEvaluation);
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiEvaluation(), ANumeroEvaluation);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationEvaluationSousItem>(
            *this, b->XiRelationEvaluationSousItem()->NumerosRelationsDeLEvaluation(tGE_Evaluation, ANumeroEvaluation));
        b->XiEvaluation()->Supprimer(ANumeroEvaluation);
    });
}

ComPtr<IResultat> TServiceEvaluation::SupprimerTableau(std::span<const uint32_t> ATableauEvaluations,
                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiEvaluation(), true, ATableauEvaluations, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}
