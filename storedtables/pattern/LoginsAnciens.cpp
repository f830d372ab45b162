#include "storedtables/pattern/LoginsAnciens.h"

#include "foundation/crypto/Aleatoire.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/text/Encodages.h"

namespace {

constexpr size_t cLongueurLoginNomAncien = 5;

String NomPourLoginAncien(const String& ATexte) {
    String s = UpperCase(ATexte);
    String r;
    for (char16_t c : s)
        if (c != u'-' && c != u'_' && c != u',' && c != u'\'') r.push_back(c);
    return r;
}

// Any login of that kind and that text, whatever the person's kind.
bool LoginAncienPris(TXiAuthentifiant& ALogins, const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre) {
    for (TypeGenreConnexion connexion : TEnumInfo<TypeGenreConnexion>::Valeurs)
        if (ALogins.ChercherParLogin(ALogin, AGenre, connexion) != 0) return true;
    return false;
}

} // namespace

TypeLoginChiffre CalculerLoginAncien(TXiAuthentifiant& ALogins, const String& ANom, const String& APrenom,
                                     TypeGenreAuthentifiant AGenre) {
    TypeLoginChiffre login;
    if (AGenre == GAut_ENT) {
        login.DeChaine(ChaineAleatoire(16, true, true, false));
        return login;
    }
    if (AGenre != GAut_Brivel) {
        login.DeChaine(String());
        return login;
    }
    String r = NomPourLoginAncien(ANom);
    if (r.size() < cLongueurLoginNomAncien) {
        r += NomPourLoginAncien(APrenom).substr(0, cLongueurLoginNomAncien - r.size());
        while (r.size() < cLongueurLoginNomAncien) {
            uint8_t octet = 0;
            OctetsAleatoires(&octet, 1);
            r.push_back(char16_t(u'0' + octet % 9));
        }
    }
    r = FiltrerParEncodage(r, *TEncoding::ASCII());
    for (int32_t i = 0; i < 1000; ++i) {
        login.DeChaine(i == 0 ? r : r + IntToStr(i));
        if (!LoginAncienPris(ALogins, login, AGenre)) return login;
    }
    throw Exception(u"Impossible de générer un identifiant unique.");
}

TypeMotDePasseChiffre MotDePasseLoginAncien() {
    TypeMotDePasseChiffre motDePasse;
    motDePasse.DeChaine(ChaineAleatoire(cLongueurMotDePasseLoginAncien, true, true, false));
    return motDePasse;
}

uint32_t CreerLoginAncien(TXiAuthentifiant* ALogins, const String& ANom, const String& APrenom,
                          TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion, bool AMasquerMDP,
                          TypeLoginChiffre ALogin, TypeMotDePasseChiffre AMotDePasse) {
    if (!ALogins) return 0;
    try {
        bool vide = true;
        try {
            vide = ALogin.EnChaine().empty();
        } catch (const Exception&) {
        }
        if (vide) {
            if (AGenre == GAut_CAS) return 0;
            ALogin = CalculerLoginAncien(*ALogins, ANom, APrenom, AGenre);
            AMotDePasse = MotDePasseLoginAncien();
        }
        TypeAuthentifiant ligne = ALogins->InitialiserAuthentifiant(AConnexion, AGenre);
        ligne.Login = ALogin;
        ligne.MotDePasse = AMotDePasse;
        ligne.MD5MotDePasse = TypeEmpreinteMD5{};
        ligne.MasquerMDP = AMasquerMDP;
        if (LoginAncienPris(*ALogins, ligne.Login, AGenre))
            ligne.Login = CalculerLoginAncien(*ALogins, ANom, APrenom, AGenre);
        return ALogins->CreerArticle(ligne);
    } catch (const Exception&) {
        return 0;
    }
}
