#include "storedtables/pattern/LoginsLecture.h"

#include "queries/personnes/RequetesAuthentifiant.h"

TypeAuthentifiant NouveauLoginDePersonne(TRequetesAuthentifiant* ARequetes, TXiAuthentifiant* ALogins,
                                         TypeGenreAuthentifiant AGenre, const String& ANom, const String& APrenom) {
    if (!ARequetes || !ALogins) throw Exception(u"Pas de requêtes des identifiants.");
    TypeAuthentifiant login = ALogins->InitialiserAuthentifiant(ARequetes->GenreConnexion(), AGenre);
    ARequetes->CalculerLoginChiffre(ANom, APrenom, AGenre, 0, login.Login);
    ARequetes->CalculerMotDePasseChiffre(AGenre, login.MotDePasse);
    login.MD5MotDePasse = TypeEmpreinteMD5{};
    return login;
}

uint32_t CreerLoginDePersonne(TRequetesAuthentifiant* ARequetes, TXiAuthentifiant* ALogins,
                              TypeGenreAuthentifiant AGenre, const String& ANom, const String& APrenom) {
    try {
        TypeAuthentifiant login = NouveauLoginDePersonne(ARequetes, ALogins, AGenre, ANom, APrenom);
        return ALogins->CreerArticle(login);
    } catch (const Exception&) {
        return 0;
    }
}

TypeMotDePasseChiffre MotDePasseLoginLu(TRequetesAuthentifiant* ARequetes) {
    TypeMotDePasseChiffre motDePasse;
    if (ARequetes) ARequetes->MotDePasseAleatoire(cLongueurMotDePasseLoginLu, motDePasse);
    return motDePasse;
}

TypeMotDePasseChiffre MotDePasseNouveauLoginLu(TRequetesAuthentifiant* ARequetes, TypeGenreAuthentifiant AGenre) {
    if (AGenre == GAut_Brivel) return MotDePasseLoginLu(ARequetes);
    TypeMotDePasseChiffre motDePasse;
    if (ARequetes) ARequetes->CalculerMotDePasseChiffre(AGenre, motDePasse);
    return motDePasse;
}

uint32_t CreerLoginLu(TRequetesAuthentifiant* ARequetes, TXiAuthentifiant* ALogins, const String& ANom,
                      const String& APrenom, TypeGenreAuthentifiant AGenre, bool AMasquerMDP, TypeLoginChiffre ALogin,
                      TypeMotDePasseChiffre AMotDePasse, TypeLoginLuPris APris) {
    if (!ARequetes || !ALogins) return 0;
    try {
        bool vide = true;
        try {
            vide = ALogin.EnChaine().empty();
        } catch (const Exception&) {
        }
        if (vide) {
            if (AGenre == GAut_CAS) return 0;
            ARequetes->CalculerLoginChiffre(ANom, APrenom, AGenre, 0, ALogin);
            AMotDePasse = MotDePasseNouveauLoginLu(ARequetes, AGenre);
        }
        TypeAuthentifiant ligne = ALogins->InitialiserAuthentifiant(ARequetes->GenreConnexion(), AGenre);
        ligne.Login = ALogin;
        ligne.MotDePasse = AMotDePasse;
        ligne.MD5MotDePasse = TypeEmpreinteMD5{};
        ligne.MasquerMDP = AMasquerMDP;
        if (ARequetes->LoginDejaPris(ligne.Login, AGenre, 0)) {
            if (APris == TypeLoginLuPris::Refuser) return 0;
            ARequetes->CalculerLoginChiffre(ANom, APrenom, AGenre, 0, ligne.Login);
        }
        return ALogins->CreerArticle(ligne);
    } catch (const Exception&) {
        return 0;
    }
}
