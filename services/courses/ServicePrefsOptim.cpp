#include "services/courses/ServicePrefsOptim.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"

TLX_CLASS_IMPL(TServicePrefsOptim)

void TServicePrefsOptim::DeclarerProxies() {
    TXiPrefsOptim* t = Base()->XiPrefsOptim();
    EnregistrerService(IServicePrefsOptim::Declaration(), 10,
                       {{u"Creer", u"APrefsOptim", t, true},
                        {u"Modifier", u"APrefsOptim", t, true},
                        {u"CreerOuModifier", u"APrefsOptim", t, true},
                        {u"Creer", u"ANumeroCree", t},
                        {u"Modifier", u"ANumeroPrefsOptim", t},
                        {u"Supprimer", u"ANumeroPrefsOptim", t},
                        {u"SupprimerTableau", u"ATableauArticles.Elements", t}});
}

void TServicePrefsOptim::Creer(TypePrefsOptim& APrefsOptim, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiPrefsOptim()->CreerArticle(APrefsOptim);
}

void TServicePrefsOptim::Modifier(uint32_t ANumeroPrefsOptim, TypePrefsOptim& APrefsOptim) {
    TXiPrefsOptim* t = Base()->XiPrefsOptim();
    TypePrefsOptim p;
    t->LireArticle(ANumeroPrefsOptim, p);
    APrefsOptim.Ident = p.Ident;
    t->ModifierArticle(ANumeroPrefsOptim, APrefsOptim);
}

void TServicePrefsOptim::CreerOuModifier(TypePrefsOptim& APrefsOptim) {
    const std::vector<uint32_t> existantes =
        Base()->XiPrefsOptim()->PrefsDeRessource(APrefsOptim.NumeroRessource, APrefsOptim.GenreRessource);
    if (existantes.empty()) {
        uint32_t cree = 0;
        Creer(APrefsOptim, cree);
    } else {
        Modifier(existantes.front(), APrefsOptim);
    }
}

void TServicePrefsOptim::Supprimer(uint32_t ANumeroPrefsOptim) {
    TXiPrefsOptim* t = Base()->XiPrefsOptim();
    t->VerifierArticle(ANumeroPrefsOptim, false);
    t->Supprimer(ANumeroPrefsOptim);
}

ComPtr<IResultat> TServicePrefsOptim::SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                                       TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiPrefsOptim(), true, ATableauArticles, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
