#include "services/courses/ServicePrefsOptim.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"

TLX_CLASS_IMPL(TServicePrefsOptim)

namespace {
// The wire carries any byte for the genre and the preference; only a class's or a teacher's
// row and one of the known arrangements are kept.
void VerifierValeursPrefsOptim(const TypePrefsOptim& APrefs) {
    if (APrefs.GenreRessource != TypeGenreRessource::Classe && APrefs.GenreRessource != TypeGenreRessource::Professeur)
        throw EArgumentInvalide(u"Préférences d'optimisation : genre de ressource invalide");
    if (int64_t(APrefs.Preference) < int64_t(TEnumInfo<TypePrefAmenagementOptim>::Min) ||
        int64_t(APrefs.Preference) > int64_t(TEnumInfo<TypePrefAmenagementOptim>::Max))
        throw EArgumentInvalide(u"Préférences d'optimisation : préférence invalide");
}
} // namespace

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
    VerifierValeursPrefsOptim(APrefsOptim);
    ANumeroCree = Base()->XiPrefsOptim()->CreerArticle(APrefsOptim);
}

void TServicePrefsOptim::Modifier(uint32_t ANumeroPrefsOptim, TypePrefsOptim& APrefsOptim) {
    VerifierValeursPrefsOptim(APrefsOptim);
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
