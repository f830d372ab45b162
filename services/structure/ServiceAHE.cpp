#include "services/structure/ServiceAHE.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"

TLX_CLASS_IMPL(TServiceAHE)

void TServiceAHE::DeclarerProxies() {
    TXiAHE* t = Base()->XiAHE();
    EnregistrerService(IServiceAHE::Declaration(), 10,
                       ParametresArticlesParNom(IServiceAHE::Declaration(),
                                                {{u"ANumeroCree", t}, {u"ANumeroAHE", t}, {u"ATableauAHE", t}},
                                                {{u"AAHE", t}}));
}

void TServiceAHE::CreerSurModele(TypeAHE& AAHE, uint32_t& ANumeroCree) {
    TypeAHE a = AAHE;
    ANumeroCree = Base()->XiAHE()->CreerArticle(a);
}

// The activities' fields are set as given, without the modification check.
void TServiceAHE::ModifierChamp(uint32_t ANumeroAHE, const std::function<void(TypeAHE&)>& AChangement) {
    TXiAHE* t = Base()->XiAHE();
    TypeAHE a;
    if (!t->TryLireArticle(ANumeroAHE, a)) LeverArticleInexistant(t);
    AChangement(a);
    t->ModifierArticle(ANumeroAHE, a);
}

void TServiceAHE::ModifierCode(uint32_t ANumeroAHE, const String& ACode) {
    ModifierChamp(ANumeroAHE, [&](TypeAHE& a) { a.Code = ACode; });
}
void TServiceAHE::ModifierLibelle(uint32_t ANumeroAHE, const String& ALibelle) {
    ModifierChamp(ANumeroAHE, [&](TypeAHE& a) { a.Libelle = ALibelle; });
}
void TServiceAHE::ModifierLibelleLong(uint32_t ANumeroAHE, const String& ALibelleLong) {
    ModifierChamp(ANumeroAHE, [&](TypeAHE& a) { a.LibelleLong = ALibelleLong; });
}
void TServiceAHE::ModifierGenre(uint32_t ANumeroAHE, TypeGenreAHE AGenre) {
    ModifierChamp(ANumeroAHE, [&](TypeAHE& a) { a.Genre = AGenre; });
}
void TServiceAHE::ModifierDepuisGEP(uint32_t ANumeroAHE, bool ADepuisGEP) {
    ModifierChamp(ANumeroAHE, [&](TypeAHE& a) { a.DepuisGEP = ADepuisGEP; });
}

ComPtr<IResultat> TServiceAHE::ModifierGenreTableau(std::span<const uint32_t> ATableauAHE, TypeGenreAHE AGenre,
                                                    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiAHE(), false, ATableauAHE, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierGenre(n, AGenre); });
    });
    return r;
}

ComPtr<IResultat> TServiceAHE::ModifierDepuisGEPTableau(std::span<const uint32_t> ATableauAHE, bool ADepuisGEP,
                                                        TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiAHE(), false, ATableauAHE, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierDepuisGEP(n, ADepuisGEP); });
    });
    return r;
}

void TServiceAHE::Supprimer(uint32_t ANumeroAHE) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiAHE(), ANumeroAHE);
    EnTransaction([&] {
        const auto liens = b->XiRelationProfAHE()->NumerosProfesseursDAHE(ANumeroAHE);
        AppelerSiReferencants<IServiceRelationProfAHE>(*this, liens,
                                                       [&](auto* s) { s->SupprimerTableau(liens, OOT_AnnulerSiErreur); });
        b->XiAHE()->Supprimer(ANumeroAHE);
    });
}
