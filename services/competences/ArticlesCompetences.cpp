#include "services/competences/ArticlesCompetences.h"

#include "queries/schema/BaseXiBrv.h"

std::vector<TServiceBrivel::TParametreArticle>
TArticlesCompetences::ParNom(const TDeclarationService& ADeclaration,
                             std::initializer_list<std::pair<const char16_t*, TXiClientServeur_*>> ANumeros) {
    std::vector<TServiceBrivel::TParametreArticle> articles =
        ParametresArticlesParNom(ADeclaration, ANumeros, {});
    TServiceBrivel::DevelopperArticles(articles);
    for (TServiceBrivel::TParametreArticle& a : articles)
        if (a.Methode == u"CreerListe") {
            a.Chemin = a.Chemin.Texte() + u".Elements";
            a.Ligne = true;
        }
    return articles;
}

void TArticlesCompetences::AjouterParGenre(std::vector<TServiceBrivel::TParametreArticle>& AArticles,
                                           const TDeclarationService& ADeclaration, TBaseXiBrv* ABase,
                                           const TTypeInfo* AType, const char16_t* ANumero, const char16_t* AGenre) {
    const std::vector<TXiClientServeur_*>* tables = ABase->AssocGenre()->TablesDeGenre(AType);
    if (!tables) return;
    size_t premier = 0;
    for (const TDeclarationMethode& m : ADeclaration.Methodes) {
        for (int32_t k = 0; k < m.NombreParametres; ++k)
            if (String(ADeclaration.Parametres[premier + size_t(k)].Nom) == ANumero)
                AArticles.push_back({m.Nom, ANumero, nullptr, false, AGenre, *tables});
        premier += size_t(m.NombreParametres);
    }
}
