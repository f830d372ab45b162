#include "services/councils/ServiceConvocationConseil.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Responsable.h"

TLX_CLASS_IMPL(TServiceConvocationConseil)

void TServiceConvocationConseil::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiConvocationConseil();
    const TDeclarationService& d = IServiceConvocationConseil::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroConvocationConseil", t},
                                  {u"ATableauConvocations", t},
                                  {u"ATableauConvocationsConseil", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroConseil", b->XiConseilDeClasse()}},
                                 {{u"AConvocationConseil", t}});
    const std::vector<TXiClientServeur_*> convoques = {b->XiPersonnel(), b->XiEleve(), b->XiResponsable(),
                                                       b->XiPersonnel()};
    for (const char16_t* m :
         {u"Creer", u"CreerObligatoire", u"ModifierRessourceConvoquee", u"ModifierRessourceConvoqueeTableau",
          u"ModifierRessourceConvoqueeEtObligatoire"})
        articles.push_back({m, u"ANumeroConvoque", nullptr, false, u"AGenreConvoque", convoques});
    EnregistrerService(d, 10, articles);
}

TXiClientServeur_* TServiceConvocationConseil::TableDuConvoque(TypeGenreConvocationConseil AGenre) const {
    switch (AGenre) {
    case GCC_President:
    case GCC_AutrePersonnel:
        return Base()->XiPersonnel();
    case GCC_Eleve:
        return Base()->XiEleve();
    case GCC_Responsable:
        return Base()->XiResponsable();
    }
    LeverValeurHorsLimites(AGenre);
}

// A staff member is either the council's president or one of its other staff.
void TServiceConvocationConseil::VerifierPresident(uint32_t AConseil, TypeGenreConvocationConseil AGenre,
                                                   uint32_t APersonne) {
    TXiConvocationConseil* t = Base()->XiConvocationConseil();
    if ((AGenre == GCC_President && t->NumeroDeConvocation(GCC_AutrePersonnel, APersonne, AConseil) != 0) ||
        (AGenre == GCC_AutrePersonnel && t->NumeroDeConvocation(GCC_President, APersonne, AConseil) != 0))
        LeverModificationImpossible(t);
}

uint32_t TServiceConvocationConseil::CreerConvocation(uint32_t AConseil, TypeGenreConvocationConseil AGenre,
                                                      uint32_t APersonne, const bool* AObligatoire) {
    TableDuConvoque(AGenre)->VerifierArticle(APersonne, false);
    VerifierPresident(AConseil, AGenre, APersonne);
    TXiConvocationConseil* t = Base()->XiConvocationConseil();
    TypeConvocationConseil c{};
    t->RemplirArticleDefaut(c);
    c.NumeroConseil = AConseil;
    c.GenreConvoque = AGenre;
    c.NumeroConvoque = APersonne;
    if (AObligatoire) c.EstObligatoire = *AObligatoire;
    return t->CreerArticle(c);
}

void TServiceConvocationConseil::CreerSurModele(TypeConvocationConseil& AConvocationConseil,
                                                uint32_t& ANumeroCree) {
    TableDuConvoque(AConvocationConseil.GenreConvoque);
    ANumeroCree = Base()->XiConvocationConseil()->CreerArticle(AConvocationConseil);
}

void TServiceConvocationConseil::Creer(uint32_t ANumeroConseil, TypeGenreConvocationConseil AGenreConvoque,
                                       uint32_t ANumeroConvoque, uint32_t& ANumeroCree) {
    if (AGenreConvoque == GCC_President) {
        CreerObligatoire(ANumeroConseil, AGenreConvoque, ANumeroConvoque, ANumeroCree);
        return;
    }
    ANumeroCree = CreerConvocation(ANumeroConseil, AGenreConvoque, ANumeroConvoque, nullptr);
}

void TServiceConvocationConseil::CreerObligatoire(uint32_t ANumeroConseil,
                                                  TypeGenreConvocationConseil AGenreConvoque,
                                                  uint32_t ANumeroConvoque, uint32_t& ANumeroCree) {
    const bool oui = true;
    ANumeroCree = CreerConvocation(ANumeroConseil, AGenreConvoque, ANumeroConvoque, &oui);
}

void TServiceConvocationConseil::ModifierRessourceConvoquee(uint32_t ANumeroConvocationConseil,
                                                            TypeGenreConvocationConseil AGenreConvoque,
                                                            uint32_t ANumeroConvoque) {
    TableDuConvoque(AGenreConvoque)->VerifierArticle(ANumeroConvoque, false);
    ModifierLigneLue<TypeConvocationConseil>(Base()->XiConvocationConseil(), ANumeroConvocationConseil,
                                             [&](TypeConvocationConseil& c) {
                                                 c.GenreConvoque = AGenreConvoque;
                                                 c.NumeroConvoque = ANumeroConvoque;
                                             });
}

ComPtr<IResultat> TServiceConvocationConseil::ModifierRessourceConvoqueeTableau(
    std::span<const uint32_t> ATableauConvocations, TypeGenreConvocationConseil AGenreConvoque,
    uint32_t ANumeroConvoque, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            Base()->XiConvocationConseil(), false, ATableauConvocations, AOption, CT_ToutesExceptions,
            [&](uint32_t n) { ModifierRessourceConvoquee(n, AGenreConvoque, ANumeroConvoque); }, false);
    });
    return r;
}

void TServiceConvocationConseil::ModifierRessourceConvoqueeEtObligatoire(
    uint32_t ANumeroConvocationConseil, TypeGenreConvocationConseil AGenreConvoque, uint32_t ANumeroConvoque,
    bool AEstObligatoire) {
    TableDuConvoque(AGenreConvoque)->VerifierArticle(ANumeroConvoque, false);
    ModifierLigneLue<TypeConvocationConseil>(Base()->XiConvocationConseil(), ANumeroConvocationConseil,
                                             [&](TypeConvocationConseil& c) {
                                                 c.GenreConvoque = AGenreConvoque;
                                                 c.NumeroConvoque = ANumeroConvoque;
                                                 c.EstObligatoire = AEstObligatoire;
                                             });
}

void TServiceConvocationConseil::ModifierEstObligatoire(uint32_t ANumeroConvocationConseil,
                                                        bool AEstObligatoire) {
    ModifierLigneLue<TypeConvocationConseil>(
        Base()->XiConvocationConseil(), ANumeroConvocationConseil,
        [&](TypeConvocationConseil& c) { c.EstObligatoire = AEstObligatoire; });
}

void TServiceConvocationConseil::Supprimer(uint32_t ANumeroConvocationConseil) {
    TXiConvocationConseil* t = Base()->XiConvocationConseil();
    t->VerifierArticle(ANumeroConvocationConseil, false);
    t->Supprimer(ANumeroConvocationConseil);
}

ComPtr<IResultat>
TServiceConvocationConseil::SupprimerTableau(std::span<const uint32_t> ATableauConvocationsConseil,
                                             TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            Base()->XiConvocationConseil(), true, ATableauConvocationsConseil, AOption, CT_ToutesExceptions,
            [&](uint32_t n) { Supprimer(n); }, false);
    });
    return r;
}
