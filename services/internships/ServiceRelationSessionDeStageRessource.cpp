#include "services/internships/ServiceRelationSessionDeStageRessource.h"

#include "data/persistence/ResultatBase.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/stages/RequetesStage.h"
#include "services/people/ServicesPersonnes.h"

TLX_CLASS_IMPL(TServiceRelationSessionDeStageRessource)

void TServiceRelationSessionDeStageRessource::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationSessionDeStageRessource* t = b->XiRelationSessionDeStageRessource();
    const TDeclarationService& d = IServiceRelationSessionDeStageRessource::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroRelationSessionDeStageRessource", t},
                                  {u"ATableauRelationsSessionDeStageRessource", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroSessionDeStage", b->XiSessionDeStage()}},
                                 {{u"ARelationSessionDeStageRessource", t}});
    std::vector<TXiClientServeur_*> ressources;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreRessource>()))
        ressources = *tables;
    articles.push_back({u"Creer", u"ANumeroRessource", nullptr, false, u"AGenreRessource", ressources});
    articles.push_back(
        {u"CreerTableau", u"ATableauRessources.Elements", nullptr, false, u"AGenreRessource", ressources});
    EnregistrerService(d, 10, articles);
}

void TServiceRelationSessionDeStageRessource::CreerSurModele(
    TypeRelationSessionDeStageRessource& ARelationSessionDeStageRessource, uint32_t& ANumeroCree) {
    VerifierEnumeration(ARelationSessionDeStageRessource.GenreRessource, Salle);
    ANumeroCree = Base()->XiRelationSessionDeStageRessource()->CreerArticle(ARelationSessionDeStageRessource);
}

void TServiceRelationSessionDeStageRessource::Creer(uint32_t ANumeroSessionDeStage,
                                                    TypeGenreRessource AGenreRessource,
                                                    uint32_t ANumeroRessource, uint32_t& ANumeroCree) {
    TypeRelationSessionDeStageRessource r{};
    Base()->XiRelationSessionDeStageRessource()->RemplirArticleDefaut(r);
    r.NumeroSessionDeStage = ANumeroSessionDeStage;
    r.GenreRessource = AGenreRessource;
    r.NumeroRessource = ANumeroRessource;
    CreerSurModele(r, ANumeroCree);
}

// Each resource in its own transaction: one that fails is left out, the others made.
ComPtr<IResultat> TServiceRelationSessionDeStageRessource::CreerTableau(
    uint32_t ANumeroSessionDeStage, TypeGenreRessource AGenreRessource,
    std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau) {
    VerifierEnumeration(AGenreRessource, Salle);
    EnTransaction([&] {
        for (uint32_t ressource : ATableauRessources) {
            try {
                EnTransaction([&] {
                    uint32_t cree = 0;
                    Creer(ANumeroSessionDeStage, AGenreRessource, ressource, cree);
                });
            } catch (const Exception&) {
            }
        }
    });
    return nullptr;
}

void TServiceRelationSessionDeStageRessource::Supprimer(uint32_t ANumeroRelationSessionDeStageRessource) {
    TBaseXiBrv* b = Base();
    TXiRelationSessionDeStageRessource* t = b->XiRelationSessionDeStageRessource();
    EnTransaction([&] {
        TypeRelationSessionDeStageRessource r;
        const TParametresAnnee* annee = b->ParametresAnnee();
        if (!t->TryLireArticle(ANumeroRelationSessionDeStageRessource, r) ||
            b->RequetesStage()
                    ->StagesDeLaSessionPourRessource(r.NumeroSessionDeStage, r.NumeroRessource,
                                                     r.GenreRessource, annee->PremiereDate(),
                                                     annee->DerniereDate())
                    .Count() != 0) {
            TCustomNetTable* table;
            String nom;
            TableStockee(t, table, nom);
            ComPtr<IResultat>(new TResultatBaseSuppressionImpossible(table, nom))->Declencher();
        }
        t->Supprimer(ANumeroRelationSessionDeStageRessource);
    });
}

ComPtr<IResultat> TServiceRelationSessionDeStageRessource::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsSessionDeStageRessource, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationSessionDeStageRessource(), true,
                            ATableauRelationsSessionDeStageRessource, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
