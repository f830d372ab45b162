#include "queries/personnes/RequetesAuthentifiant.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "foundation/crypto/Aleatoire.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/text/Encodages.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "platform/Locale.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(TRequetesAuthentifiant)
TLX_CLASS_IMPL(TRequetesAuthentifiantPersonnel)
TLX_CLASS_IMPL(TRequetesAuthentifiantProfesseur)
TLX_CLASS_IMPL(TRequetesAuthentifiantResponsable)
TLX_CLASS_IMPL(TRequetesAuthentifiantEleve)
TLX_CLASS_IMPL(TRequetesAuthentifiantInspecteur)
TLX_CLASS_IMPL(TRequetesAuthentifiantMaitreDeStage)

namespace {

// Names in capitals (accented letters stay accented capitals) without "-", "_", "," and "'".
String NomNettoyeAuthentifiant(StringView ATexte) {
    String s = String(platform::ToUpper(ATexte));
    String r;
    r.reserve(s.size());
    for (char16_t c : s)
        if (c != u'-' && c != u'_' && c != u',' && c != u'\'') r.push_back(c);
    return r;
}

// Through US-ASCII: an accented letter becomes the same letter without accent, the ligatures
// of French names their two letters (no accent removal splits them), any other character
// outside ASCII a question mark.
String EnAsciiAuthentifiant(StringView ATexte) {
    // A text already in ASCII is its own: neither step would change it.
    if (std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c < 0x80; })) return String(ATexte);
    String r;
    r.reserve(ATexte.size() + 2);
    for (char16_t c : platform::RemoveAccents(ATexte)) {
        switch (c) {
        case u'Œ': r += u"OE"; break;
        case u'œ': r += u"oe"; break;
        case u'Æ': r += u"AE"; break;
        case u'æ': r += u"ae"; break;
        default: r.push_back(c);
        }
    }
    return FiltrerParEncodage(r, *TEncoding::ASCII());
}

// A digit from 0 to 8, uniformly.
char16_t ChiffreAleatoireAuthentifiant() {
    for (;;) {
        uint8_t o = 0;
        OctetsAleatoires(&o, 1);
        if (o < 252) return char16_t(u'0' + o % 9);
    }
}

String DebutAuthentifiant(StringView S, size_t N) { return String(S.substr(0, std::min(N, S.size()))); }

} // namespace

TRequetesAuthentifiant::TRequetesAuthentifiant(TXiAuthentifiant* AAuthentifiants,
                                               TParametresConfiguration* AConfiguration,
                                               TypeGenreConnexion AGenreConnexion,
                                               std::initializer_list<TypeGenreAuthentifiant> AGenres)
    : FAuthentifiants(AAuthentifiants), FConfiguration(AConfiguration), FGenreConnexion(AGenreConnexion) {
    for (TypeGenreAuthentifiant g : AGenres) FGenres |= uint8_t(1u << g);
}

bool TRequetesAuthentifiant::GereGenre(TypeGenreAuthentifiant AGenre) const {
    return AGenre <= GAut_Kelvora && (FGenres & (1u << AGenre)) != 0;
}

bool TRequetesAuthentifiant::LoginDejaPris(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre,
                                           uint32_t AIgnore) {
    TypeAuthentifiant cle{};
    cle.Login = ALogin;
    cle.GenreAuthentifiant = AGenre;
    int32_t premier = 0;
    const int32_t nombre = FAuthentifiants->IndexLogin->CompterEgaux(cle, 2, premier);
    if (nombre == 0) return false;
    if (nombre == 1) return FAuthentifiants->IndexLogin->NumeroDeRang(premier) != AIgnore;
    return true;
}

void TRequetesAuthentifiant::RendreLoginUnique(const String& ATexte, TypeGenreAuthentifiant AGenre,
                                               uint32_t APersonne, TypeLoginChiffre& ALogin) {
    const uint32_t ignore = APersonne != 0 ? NumeroAuthentifiantDePersonne(APersonne, AGenre) : 0;
    for (int32_t i = 0; i < 1000; ++i) {
        TypeLoginChiffre candidat;
        candidat.DeChaine(i == 0 ? ATexte : ATexte + IntToStr(i));
        if (!LoginDejaPris(candidat, AGenre, ignore)) {
            ALogin = std::move(candidat);
            return;
        }
    }
    ALogin = TypeLoginChiffre();
    throw Exception(RS_IdentifiantUniqueImpossible);
}

String TRequetesAuthentifiant::CompleterParChiffres(String ATexte, int32_t ALongueur) const {
    while (int32_t(ATexte.size()) < ALongueur) ATexte.push_back(ChiffreAleatoireAuthentifiant());
    return ATexte;
}

void TRequetesAuthentifiant::LoginDepuisNom(TypeGenreAuthentifiant AGenre, const String& ANom, const String& APrenom,
                                            uint32_t APersonne, TypeLoginChiffre& ALogin) {
    ALogin = TypeLoginChiffre();
    const String s = NomNettoyeAuthentifiant(ANom);
    const String f = NomNettoyeAuthentifiant(APrenom);
    const int32_t l = LongueurMinimaleLogin(AGenre);
    String r = s;
    if (int32_t(s.size()) < l) r = CompleterParChiffres(s + DebutAuthentifiant(f, size_t(l) - s.size()), l);
    RendreLoginUnique(EnAsciiAuthentifiant(r), AGenre, APersonne, ALogin);
}

void TRequetesAuthentifiant::LoginTroisLettresNomDeuxLettresPrenom(TypeGenreAuthentifiant AGenre, const String& ANom,
                                                                   const String& APrenom, uint32_t APersonne,
                                                                   TypeLoginChiffre& ALogin) {
    ALogin = TypeLoginChiffre();
    const String r = CompleterParChiffres(
        DebutAuthentifiant(NomNettoyeAuthentifiant(ANom), 3) + DebutAuthentifiant(NomNettoyeAuthentifiant(APrenom), 2),
        LongueurMinimaleLogin(AGenre));
    RendreLoginUnique(EnAsciiAuthentifiant(r), AGenre, APersonne, ALogin);
}

void TRequetesAuthentifiant::LoginAleatoire(TypeGenreAuthentifiant AGenre, TypeLoginChiffre& ALogin) {
    const int32_t l = LongueurMinimaleLogin(AGenre);
    for (int32_t i = 0; i < 1000; ++i) {
        ALogin.DeChaine(ChaineAleatoire(l, true, AGenre == GAut_ENT, false));
        if (!LoginDejaPris(ALogin, AGenre, 0)) return;
    }
}

void TRequetesAuthentifiant::GenererLoginPersonne(uint32_t APersonne, TypeModeCalculLogin AMode,
                                                  TypeGenreAuthentifiant AGenre, TypeLoginChiffre& ALogin) {
    String nom, prenom;
    NomEtPrenomDePersonne(APersonne, nom, prenom);
    switch (AMode) {
    case MCL_Nom:
        LoginDepuisNom(AGenre, nom, prenom, APersonne, ALogin);
        break;
    case MCL_3LettresNomEt2LettresPrenom:
        LoginTroisLettresNomDeuxLettresPrenom(AGenre, nom, prenom, APersonne, ALogin);
        break;
    case MCL_Aleatoire:
        LoginAleatoire(AGenre, ALogin);
        break;
    }
}

void TRequetesAuthentifiant::CalculerLoginChiffre(const String& ANom, const String& APrenom,
                                                  TypeGenreAuthentifiant AGenre, uint32_t APersonne,
                                                  TypeLoginChiffre& ALogin) {
    switch (AGenre) {
    case GAut_Brivel:
        LoginDepuisNom(GAut_Brivel, ANom, APrenom, APersonne, ALogin);
        break;
    case GAut_ENT:
        LoginAleatoire(GAut_ENT, ALogin);
        break;
    case GAut_CAS:
        ALogin.DeChaine(u"");
        break;
    case GAut_Kelvora:
        LoginDepuisNom(GAut_Kelvora, ANom, String(), APersonne, ALogin);
        break;
    }
}

void TRequetesAuthentifiant::MotDePasseAleatoire(int32_t ANombreCaracteres, TypeMotDePasseChiffre& AMotDePasse) {
    const int32_t t = FConfiguration->Valeurs().TailleMinMotDePasse;
    const int32_t taille = t >= 0 && ANombreCaracteres < t ? t : ANombreCaracteres;
    AMotDePasse.DeChaine(ChaineAleatoire(taille, true, true, false));
}

void TRequetesAuthentifiant::CalculerMotDePasseChiffre(TypeGenreAuthentifiant AGenre,
                                                       TypeMotDePasseChiffre& AMotDePasse) {
    switch (AGenre) {
    case GAut_Brivel:
        MotDePasseAleatoire(0, AMotDePasse);
        break;
    case GAut_ENT:
    case GAut_CAS:
    case GAut_Kelvora:
        AMotDePasse.DeChaine(u"");
        break;
    }
}

void TRequetesAuthentifiant::LireAuthentifiantPersonne(uint32_t APersonne, TypeGenreAuthentifiant AGenre,
                                                       TypeAuthentifiant& AAuthentifiant) {
    const uint32_t a = NumeroAuthentifiantDePersonne(APersonne, AGenre);
    if (a != 0 && FAuthentifiants->TryLireArticle(a, AAuthentifiant)) return;
    FAuthentifiants->RemplirArticleDefaut(AAuthentifiant);
    AAuthentifiant.GenreAuthentifiant = AGenre;
    AAuthentifiant.GenreConnexion = FGenreConnexion;
}

void TRequetesAuthentifiant::LoginChiffreDePersonne(uint32_t APersonne, TypeGenreAuthentifiant AGenre,
                                                    TypeLoginChiffre& ALogin) {
    TypeAuthentifiant a;
    LireAuthentifiantPersonne(APersonne, AGenre, a);
    ALogin = a.Login;
}

void TRequetesAuthentifiant::MotDePasseChiffreDePersonne(uint32_t APersonne, TypeGenreAuthentifiant AGenre,
                                                         TypeMotDePasseChiffre& AMotDePasse) {
    TypeAuthentifiant a;
    LireAuthentifiantPersonne(APersonne, AGenre, a);
    AMotDePasse = a.MotDePasse;
}

void TRequetesAuthentifiant::MotDePasseAffichable(const TypeAuthentifiant& AAuthentifiant,
                                                  TypeMotDePasseChiffre& AMotDePasse) {
    if (AAuthentifiant.MasquerMDP)
        AMotDePasse.DeChaine(u"*****");
    else
        AMotDePasse = AAuthentifiant.MotDePasse;
}

void TRequetesAuthentifiant::MotDePasseAffichableDePersonne(uint32_t APersonne, TypeMotDePasseChiffre& AMotDePasse) {
    TypeAuthentifiant a;
    LireAuthentifiantPersonne(APersonne, GAut_Brivel, a);
    MotDePasseAffichable(a, AMotDePasse);
}

bool TRequetesAuthentifiant::PersonneDeLAuthentifiant(uint32_t AAuthentifiant, uint32_t& APersonne) {
    TypeAuthentifiant a;
    FAuthentifiants->LireArticle(AAuthentifiant, a);
    APersonne = PersonneDeNumeroAuthentifiant(AAuthentifiant, a.GenreAuthentifiant);
    return APersonne != 0;
}

uint32_t TRequetesAuthentifiant::PersonneDuLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre) {
    const uint32_t a = FAuthentifiants->ChercherParLogin(ALogin, AGenre, FGenreConnexion);
    return a != 0 ? PersonneDeNumeroAuthentifiant(a, AGenre) : 0;
}

bool TRequetesAuthentifiant::LoginUtiliseParUnAutre(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre,
                                                    uint32_t APersonne, uint32_t& AAuthentifiant) {
    AAuthentifiant = FAuthentifiants->ChercherParLogin(ALogin, AGenre, FGenreConnexion);
    if (AAuthentifiant == 0) return false;
    if (APersonne != 0 && AAuthentifiant == NumeroAuthentifiantDePersonne(APersonne, AGenre)) return false;
    return true;
}

// The subclasses -----------------------------------------------------------------------------

namespace {

template <class T>
struct TChampAuthentifiant {
    uint32_t T::*Champ = nullptr;
    TIndexComparaison<T>* Index = nullptr;
};

template <class T, class TTable>
TChampAuthentifiant<T> ChampCommun(TTable* ATable, TypeGenreAuthentifiant AGenre) {
    switch (AGenre) {
    case GAut_Brivel:
        return {&T::NumeroAuthentifiant, ATable->IndexAuthentifiant};
    case GAut_ENT:
        return {&T::NumeroAuthentifiantENT, ATable->IndexAuthentifiantENT};
    case GAut_CAS:
        return {&T::NumeroAuthentifiantCAS, ATable->IndexAuthentifiantCAS};
    default:
        return {};
    }
}

TChampAuthentifiant<TypePersonnel> ChampDe(TXiPersonnel* T, TypeGenreAuthentifiant G) {
    return ChampCommun<TypePersonnel>(T, G);
}
TChampAuthentifiant<TypeProfesseur> ChampDe(TXiProfesseur* T, TypeGenreAuthentifiant G) {
    if (G == GAut_Kelvora) return {&TypeProfesseur::NumeroAuthentifiantKelvora, T->IndexAuthentifiantKelvora};
    return ChampCommun<TypeProfesseur>(T, G);
}
TChampAuthentifiant<TypeResponsable> ChampDe(TXiResponsable* T, TypeGenreAuthentifiant G) {
    return ChampCommun<TypeResponsable>(T, G);
}
TChampAuthentifiant<TypeEleve> ChampDe(TXiEleve* T, TypeGenreAuthentifiant G) { return ChampCommun<TypeEleve>(T, G); }
TChampAuthentifiant<TypeInspecteurPedagogique> ChampDe(TXiInspecteurPedagogique* T, TypeGenreAuthentifiant G) {
    return ChampCommun<TypeInspecteurPedagogique>(T, G);
}
TChampAuthentifiant<TypeMaitreDeStage> ChampDe(TXiMaitreDeStage* T, TypeGenreAuthentifiant G) {
    return ChampCommun<TypeMaitreDeStage>(T, G);
}

const String& PrenomDe(const TypePersonnel& R) { return R.Prenom; }
const String& PrenomDe(const TypeProfesseur& R) { return R.Prenom; }
const String& PrenomDe(const TypeResponsable& R) { return R.Prenoms; }
const String& PrenomDe(const TypeEleve& R) { return R.Prenom; }
const String& PrenomDe(const TypeInspecteurPedagogique& R) { return R.Prenom; }
const String& PrenomDe(const TypeMaitreDeStage& R) { return R.Prenoms; }

template <class T, class TTable>
uint32_t NumeroAuthentifiantDe(TTable* ATable, uint32_t APersonne, TypeGenreAuthentifiant AGenre) {
    const TChampAuthentifiant<T> champ = ChampDe(ATable, AGenre);
    T r;
    if (!champ.Champ || APersonne == 0 || !ATable->TryLireArticle(APersonne, r)) return 0;
    return r.*champ.Champ;
}

template <class T, class TTable>
uint32_t PersonneDeNumeroDe(TTable* ATable, uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) {
    const TChampAuthentifiant<T> champ = ChampDe(ATable, AGenre);
    if (!champ.Champ) return 0;
    const std::vector<uint32_t> numeros = NumerosParChamp(champ.Index, champ.Champ, AAuthentifiant);
    return numeros.size() == 1 ? numeros[0] : 0;
}

template <class T, class TTable>
void NomEtPrenomDe(TTable* ATable, uint32_t APersonne, String& ANom, String& APrenom) {
    T r;
    ATable->LireArticle(APersonne, r);
    ANom = r.Nom;
    APrenom = PrenomDe(r);
}

} // namespace

#define TLX_REQUETES_AUTHENTIFIANT_IMPL(NomClasse, TTable, T, AGenreConnexion, ...)                           \
    NomClasse::NomClasse(TXiAuthentifiant* AAuthentifiants, TTable* APersonnes,                              \
                         TParametresConfiguration* AConfiguration)                                           \
        : TRequetesAuthentifiant(AAuthentifiants, AConfiguration, AGenreConnexion, {__VA_ARGS__}),           \
          FPersonnes(APersonnes) {}                                                                          \
    uint32_t NomClasse::NumeroAuthentifiantDePersonne(uint32_t APersonne, TypeGenreAuthentifiant AGenre) {   \
        return NumeroAuthentifiantDe<T>(FPersonnes, APersonne, AGenre);                                      \
    }                                                                                                        \
    uint32_t NomClasse::PersonneDeNumeroAuthentifiant(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) { \
        return PersonneDeNumeroDe<T>(FPersonnes, AAuthentifiant, AGenre);                                    \
    }                                                                                                        \
    void NomClasse::NomEtPrenomDePersonne(uint32_t APersonne, String& ANom, String& APrenom) {               \
        NomEtPrenomDe<T>(FPersonnes, APersonne, ANom, APrenom);                                              \
    }

TLX_REQUETES_AUTHENTIFIANT_IMPL(TRequetesAuthentifiantPersonnel, TXiPersonnel, TypePersonnel, GConnex_PersonnelProfs,
                                GAut_Brivel, GAut_ENT, GAut_CAS)
TLX_REQUETES_AUTHENTIFIANT_IMPL(TRequetesAuthentifiantProfesseur, TXiProfesseur, TypeProfesseur,
                                GConnex_PersonnelProfs, GAut_Brivel, GAut_ENT, GAut_CAS, GAut_Kelvora)
TLX_REQUETES_AUTHENTIFIANT_IMPL(TRequetesAuthentifiantResponsable, TXiResponsable, TypeResponsable, GConnex_Resp,
                                GAut_Brivel, GAut_ENT, GAut_CAS)
TLX_REQUETES_AUTHENTIFIANT_IMPL(TRequetesAuthentifiantEleve, TXiEleve, TypeEleve, GConnex_Eleves, GAut_Brivel,
                                GAut_ENT, GAut_CAS)
TLX_REQUETES_AUTHENTIFIANT_IMPL(TRequetesAuthentifiantInspecteur, TXiInspecteurPedagogique,
                                TypeInspecteurPedagogique, GConnex_Academie, GAut_Brivel, GAut_ENT, GAut_CAS)
TLX_REQUETES_AUTHENTIFIANT_IMPL(TRequetesAuthentifiantMaitreDeStage, TXiMaitreDeStage, TypeMaitreDeStage,
                                GConnex_MaitresStages, GAut_Brivel, GAut_ENT, GAut_CAS)
#undef TLX_REQUETES_AUTHENTIFIANT_IMPL
