#include "tables/people/TableBrv_Authentifiant.h"

#include "foundation/rtl/DateTime.h"

TLX_CLASS_IMPL(TXiAuthentifiant_Base)
TLX_CLASS_IMPL(TXiAuthentifiant)

namespace {

// Clear texts ignoring case (1) and accents (2).
constexpr uint32_t ModeLoginIndex = 3;

template <class E>
int32_t ComparerOrdinaux(E A, E B) {
    return A < B ? -1 : A > B ? 1 : 0;
}

// Login, then authentication kind, then person kind; N leading keys (0: all).
int32_t ComparerLoginEtGenres(void*, const void* AA, const void* AB, int32_t N) {
    const auto& a = *static_cast<const TypeAuthentifiant*>(AA);
    const auto& b = *static_cast<const TypeAuthentifiant*>(AB);
    int32_t r = TypeLoginChiffre::ComparerPourIndex(a.Login, b.Login, ModeLoginIndex);
    if (r != 0 || N == 1) return r;
    r = ComparerOrdinaux(a.GenreAuthentifiant, b.GenreAuthentifiant);
    if (r != 0 || N == 2) return r;
    return ComparerOrdinaux(a.GenreConnexion, b.GenreConnexion);
}

std::vector<TChampXi> Champs(std::initializer_list<StringView> ANoms) {
    std::vector<TChampXi> champs;
    for (StringView nom : ANoms) champs.push_back(FournisseurChampsXi().Champ(TypeInfo<TypeAuthentifiant>(), nom));
    return champs;
}

} // namespace

TXiAuthentifiant_Base::TXiAuthentifiant_Base() {
    // The login's own comparison is given to the index: logins have no field comparer.
    IndexLogin = new TIndexComparaison<TypeAuthentifiant>(this, nullptr, DeclIndex(true), &ComparerLoginEtGenres,
                                                          nullptr,
                                                          Champs({u"Login", u"GenreAuthentifiant", u"GenreConnexion"}));
    IndexGenres = DeclarerIndex(false, {u"GenreAuthentifiant", u"GenreConnexion"});
}

void TXiAuthentifiant::RemplirSansValeurs(TypeAuthentifiant& ARecord) {
    TXiAuthentifiant_Base::RemplirArticleDefaut(ARecord);
    ARecord.MasquerMDP = false;
    ARecord.GenreModifMDP = TMMDP_Initialisation;
    ARecord.DateModifMDP = Now();
}

void TXiAuthentifiant::RemplirArticleDefaut(TypeAuthentifiant& ARecord) {
    RemplirSansValeurs(ARecord);
    ARecord.Login.DeChaine(u"");
    ARecord.MotDePasse.DeChaine(u"");
}

uint32_t TXiAuthentifiant::ChercherParLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenreAuthentifiant,
                                            TypeGenreConnexion AGenreConnexion) {
    TypeAuthentifiant cle{};
    cle.Login = ALogin;
    cle.GenreAuthentifiant = AGenreAuthentifiant;
    cle.GenreConnexion = AGenreConnexion;
    return IndexLogin->Chercher(cle);
}

uint32_t TXiAuthentifiant::ChercherParLoginVerifie(const TypeLoginChiffre& ALogin,
                                                   TypeGenreAuthentifiant AGenreAuthentifiant,
                                                   TypeGenreConnexion AGenreConnexion) {
    const uint32_t numero = ChercherParLogin(ALogin, AGenreAuthentifiant, AGenreConnexion);
    if (numero == 0 || ALogin.FModeComparaison == ModeLoginIndex) return numero;
    return GetArticleExistant(numero)->Contenu().Login.MemeValeurQue(ALogin) ? numero : 0;
}

TypeAuthentifiant TXiAuthentifiant::InitialiserAuthentifiant(TypeGenreConnexion AGenreConnexion,
                                                             TypeGenreAuthentifiant AGenreAuthentifiant) {
    TypeAuthentifiant r{};
    RemplirArticleDefaut(r);
    r.GenreConnexion = AGenreConnexion;
    r.GenreAuthentifiant = AGenreAuthentifiant;
    return r;
}

TypeAuthentifiant TXiAuthentifiant::InitialiserAuthentifiantSansValeurs(TypeGenreConnexion AGenreConnexion,
                                                                        TypeGenreAuthentifiant AGenreAuthentifiant) {
    TypeAuthentifiant r{};
    RemplirSansValeurs(r);
    r.GenreConnexion = AGenreConnexion;
    r.GenreAuthentifiant = AGenreAuthentifiant;
    return r;
}
