#pragma once
// The logins of the people who connect to the base: unique logins built from a person's names
// or drawn at random, random passwords, the person behind a login and a person's login record.
// One object per kind of person; each knows its person table, its connection kind and the
// authenticator kinds its people hold. A person is an article number of that table, 0 for none.
//
// Every random login, password and filler digit comes from the system's generator
// (Aleatoire.h). Logins and passwords are handled only enciphered outside the building of a
// new one, and are never written to any trace.

#include "foundation/collections/EnsembleDe.h"
#include "queries/frame/CadreRequetes.h"
#include "tables/people/TableBrv_Authentifiant.h"

class TParametresConfiguration;
class TXiEleve;
class TXiInspecteurPedagogique;
class TXiMaitreDeStage;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;

inline constexpr const char16_t* RS_IdentifiantUniqueImpossible = u"Impossible de générer un identifiant unique.";

class TRequetesAuthentifiant : public TRequetesXi {
    TLX_CLASS(TRequetesAuthentifiant, TRequetesXi)
public:
    TRequetesAuthentifiant(TXiAuthentifiant* AAuthentifiants, TParametresConfiguration* AConfiguration,
                           TypeGenreConnexion AGenreConnexion, std::initializer_list<TypeGenreAuthentifiant> AGenres);

    // The person's login article of that kind; 0 when the person cannot be read or holds no
    // such kind.
    virtual uint32_t NumeroAuthentifiantDePersonne(uint32_t APersonne, TypeGenreAuthentifiant AGenre) = 0;
    // The one person whose login of that kind is the article; 0 when none or several.
    virtual uint32_t PersonneDeNumeroAuthentifiant(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) = 0;
    // Raises EExceptionArticleInexistant for a missing person.
    virtual void NomEtPrenomDePersonne(uint32_t APersonne, String& ANom, String& APrenom) = 0;

    TypeGenreConnexion GenreConnexion() const { return FGenreConnexion; }
    bool GereGenre(TypeGenreAuthentifiant AGenre) const;

    static int32_t LongueurMinimaleLogin(TypeGenreAuthentifiant AGenre) { return AGenre == GAut_ENT ? 16 : 5; }
    // Whether a login of that kind, whatever the connection kind, is held by an article other
    // than AIgnore.
    bool LoginDejaPris(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre, uint32_t AIgnore);
    // The first free login among the text, then the text followed by 1 to 999; raises
    // Exception (RS_IdentifiantUniqueImpossible) when all are taken.
    void RendreLoginUnique(const String& ATexte, TypeGenreAuthentifiant AGenre, uint32_t APersonne,
                           TypeLoginChiffre& ALogin);
    void LoginDepuisNom(TypeGenreAuthentifiant AGenre, const String& ANom, const String& APrenom, uint32_t APersonne,
                        TypeLoginChiffre& ALogin);
    void LoginTroisLettresNomDeuxLettresPrenom(TypeGenreAuthentifiant AGenre, const String& ANom,
                                               const String& APrenom, uint32_t APersonne, TypeLoginChiffre& ALogin);
    void LoginAleatoire(TypeGenreAuthentifiant AGenre, TypeLoginChiffre& ALogin);
    void GenererLoginPersonne(uint32_t APersonne, TypeModeCalculLogin AMode, TypeGenreAuthentifiant AGenre,
                              TypeLoginChiffre& ALogin);
    void CalculerLoginChiffre(const String& ANom, const String& APrenom, TypeGenreAuthentifiant AGenre,
                              uint32_t APersonne, TypeLoginChiffre& ALogin);
    void MotDePasseAleatoire(int32_t ANombreCaracteres, TypeMotDePasseChiffre& AMotDePasse);
    void CalculerMotDePasseChiffre(TypeGenreAuthentifiant AGenre, TypeMotDePasseChiffre& AMotDePasse);
    void MotDePasseAleatoireLong(TypeMotDePasseChiffre& AMotDePasse) { MotDePasseAleatoire(12, AMotDePasse); }

    void LireAuthentifiantPersonne(uint32_t APersonne, TypeGenreAuthentifiant AGenre, TypeAuthentifiant& AAuthentifiant);
    void LireAuthentifiant(uint32_t APersonne, TypeAuthentifiant& A) { LireAuthentifiantPersonne(APersonne, GAut_Brivel, A); }
    void LireAuthentifiantENT(uint32_t APersonne, TypeAuthentifiant& A) { LireAuthentifiantPersonne(APersonne, GAut_ENT, A); }
    void LireAuthentifiantCAS(uint32_t APersonne, TypeAuthentifiant& A) { LireAuthentifiantPersonne(APersonne, GAut_CAS, A); }
    void LoginChiffreDePersonne(uint32_t APersonne, TypeGenreAuthentifiant AGenre, TypeLoginChiffre& ALogin);
    void LoginChiffrePropre(uint32_t APersonne, TypeLoginChiffre& ALogin) {
        LoginChiffreDePersonne(APersonne, GAut_Brivel, ALogin);
    }
    void MotDePasseChiffreDePersonne(uint32_t APersonne, TypeGenreAuthentifiant AGenre,
                                     TypeMotDePasseChiffre& AMotDePasse);
    void MotDePasseChiffrePropre(uint32_t APersonne, TypeMotDePasseChiffre& AMotDePasse) {
        MotDePasseChiffreDePersonne(APersonne, GAut_Brivel, AMotDePasse);
    }
    void MotDePasseChiffreKelvora(uint32_t APersonne, TypeMotDePasseChiffre& AMotDePasse) {
        MotDePasseChiffreDePersonne(APersonne, GAut_Kelvora, AMotDePasse);
    }
    // "*****" when the password is not to be shown.
    static void MotDePasseAffichable(const TypeAuthentifiant& AAuthentifiant, TypeMotDePasseChiffre& AMotDePasse);
    void MotDePasseAffichableDePersonne(uint32_t APersonne, TypeMotDePasseChiffre& AMotDePasse);
    // Raises EExceptionArticleInexistant for a missing login article.
    bool PersonneDeLAuthentifiant(uint32_t AAuthentifiant, uint32_t& APersonne);
    uint32_t PersonneDuLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre);
    uint32_t PersonneDuLoginPropre(const TypeLoginChiffre& ALogin) { return PersonneDuLogin(ALogin, GAut_Brivel); }
    uint32_t PersonneDuLoginENT(const TypeLoginChiffre& ALogin) { return PersonneDuLogin(ALogin, GAut_ENT); }
    // Only logins of this object's connection kind count here.
    bool LoginUtiliseParUnAutre(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre, uint32_t APersonne,
                                uint32_t& AAuthentifiant);
    bool LoginDisponible(TypeGenreAuthentifiant AGenre, const TypeLoginChiffre& ALogin, uint32_t APersonne) {
        uint32_t a = 0;
        return !LoginUtiliseParUnAutre(ALogin, AGenre, APersonne, a);
    }

protected:
    TXiAuthentifiant* FAuthentifiants;
    TParametresConfiguration* FConfiguration;
    TypeGenreConnexion FGenreConnexion;
    uint8_t FGenres = 0; // bit per TypeGenreAuthentifiant

private:
    String CompleterParChiffres(String ATexte, int32_t ALongueur) const;
};

#define TLX_REQUETES_AUTHENTIFIANT(NomClasse, TTable)                                                              \
    class NomClasse : public TRequetesAuthentifiant {                                                              \
        TLX_CLASS(NomClasse, TRequetesAuthentifiant)                                                               \
    public:                                                                                                        \
        NomClasse(TXiAuthentifiant* AAuthentifiants, TTable* APersonnes, TParametresConfiguration* AConfiguration); \
        uint32_t NumeroAuthentifiantDePersonne(uint32_t APersonne, TypeGenreAuthentifiant AGenre) override;        \
        uint32_t PersonneDeNumeroAuthentifiant(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) override;  \
        void NomEtPrenomDePersonne(uint32_t APersonne, String& ANom, String& APrenom) override;                     \
                                                                                                                   \
    private:                                                                                                       \
        TTable* FPersonnes;                                                                                        \
    };

TLX_REQUETES_AUTHENTIFIANT(TRequetesAuthentifiantPersonnel, TXiPersonnel)
TLX_REQUETES_AUTHENTIFIANT(TRequetesAuthentifiantProfesseur, TXiProfesseur)
TLX_REQUETES_AUTHENTIFIANT(TRequetesAuthentifiantResponsable, TXiResponsable)
TLX_REQUETES_AUTHENTIFIANT(TRequetesAuthentifiantEleve, TXiEleve)
TLX_REQUETES_AUTHENTIFIANT(TRequetesAuthentifiantInspecteur, TXiInspecteurPedagogique)
TLX_REQUETES_AUTHENTIFIANT(TRequetesAuthentifiantMaitreDeStage, TXiMaitreDeStage)
#undef TLX_REQUETES_AUTHENTIFIANT
