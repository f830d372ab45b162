#include "services/people/ServicePrecisionDroit.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_PrecisionDroit.h"

TLX_CLASS_IMPL(TServicePrecisionDroit)

TXiPrecisionDroit* TServicePrecisionDroit::Table() const { return Base()->XiPrecisionDroit(); }

void TServicePrecisionDroit::DeclarerProxies() {
    TXiPrecisionDroit* t = Table();
    TAssocParGenreValeurEtTable* assoc = Base()->AssocGenre();
    auto tables = [&](const TTypeInfo* AGenre) {
        const std::vector<TXiClientServeur_*>* declarees = assoc ? assoc->TablesDeGenre(AGenre) : nullptr;
        return declarees ? *declarees : std::vector<TXiClientServeur_*>{};
    };
    const std::vector<TXiClientServeur_*> pour = tables(TypeInfo<TypeGenrePrecisionDroitPour>());
    const std::vector<TXiClientServeur_*> sur = tables(TypeInfo<TypeGenrePrecisionDroitSur>());
    std::vector<TParametreArticle> articles = {
        {u"Creer", u"ANumeroCree", t},
        {u"ModifierPour", u"ANumeroPrecisionDroit", t},
        {u"ModifierTableauPour", u"ATableauArticles.Elements", t},
        {u"Supprimer", u"ANumeroPrecisionDroit", t},
        {u"SupprimerTableau", u"ATableauArticles.Elements", t},
    };
    for (const char16_t* m : {u"Creer", u"ModifierPour", u"ModifierTableauPour"})
        articles.push_back({m, u"APour.NumeroPour", nullptr, false, u"APour.Genre", pour});
    articles.push_back({u"Creer", u"ASur.NumeroSur", nullptr, false, u"ASur.Genre", sur});
    EnregistrerService(IServicePrecisionDroit::Declaration(), TypesDeClientPersonnes, articles);
}

void TServicePrecisionDroit::Creer(TypeGenrePrecisionDroit AGenre, const TypePrecisionDroitPour& APour,
                                   const TypePrecisionDroitSur& ASur, uint32_t& ANumeroCree) {
    TypePrecisionDroit p{};
    Table()->RemplirArticleDefaut(p);
    p.Genre = AGenre;
    p.Pour = APour;
    p.Sur = ASur;
    ANumeroCree = Table()->CreerArticle(p);
}

void TServicePrecisionDroit::ModifierPour(uint32_t ANumeroPrecisionDroit, const TypePrecisionDroitPour& APour) {
    VerifierModificationAutorisee(Table(), ANumeroPrecisionDroit);
    TypePrecisionDroit p;
    Table()->LireArticle(ANumeroPrecisionDroit, p);
    p.Pour = APour;
    Table()->ModifierArticle(ANumeroPrecisionDroit, p);
}

ComPtr<IResultat> TServicePrecisionDroit::ModifierTableauPour(std::span<const uint32_t> ATableauArticles,
                                                              const TypePrecisionDroitPour& APour,
                                                              TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), false, ATableauArticles, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { ModifierPour(n, APour); });
}

ComPtr<IResultat> TServicePrecisionDroit::Supprimer(uint32_t ANumeroPrecisionDroit) {
    VerifierSuppressionAutorisee(Table(), ANumeroPrecisionDroit);
    Table()->Supprimer(ANumeroPrecisionDroit);
    return {};
}

ComPtr<IResultat> TServicePrecisionDroit::SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                                           TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), true, ATableauArticles, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}
