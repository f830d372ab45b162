// The address and login operations of the pupil service: the pupil's address record and login
// records change only through the address and login services; a pupil without an address gets
// one on the first change of it.

#include "declarations/staff/ServicesPersonnels.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServiceEleve.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"

void TServiceEleve::ModifierAdresse(uint32_t ANumeroEleve,
                                   const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
                                   const std::function<void(TypeCoordonnees&)>& ANouvelle) {
    EnTransaction([&] {
        TypeEleve e;
        Eleves()->LireArticle(ANumeroEleve, e);
        if (ModifierAdresseDeLaPersonne(*this, e.NumeroCoordonnees, AExistante, ANouvelle))
            Eleves()->ModifierArticle(ANumeroEleve, e);
    });
}

// A setter of one field of the address, the address service's operation of the same field.
#define ADRESSE_ELEVE(Nom, TypeValeur, Operation, Champ)                                                     \
    void TServiceEleve::Nom(uint32_t ANumeroEleve, TypeValeur v) {                                           \
        ModifierAdresse(                                                                                     \
            ANumeroEleve, [&](IServiceCoordonnees* s, uint32_t a) { s->Operation(a, v); },                   \
            [&](TypeCoordonnees& c) { c.Champ = v; });                                                       \
    }
#define TABLEAU_ADRESSE_ELEVE(Nom, TypeValeur)                                                               \
    ComPtr<IResultat> TServiceEleve::Nom##Tableau(std::span<const uint32_t> ATableauEleves, TypeValeur v,     \
                                                  TypeOptionOperationTableau AOption) {                      \
        return Tableau(ATableauEleves, AOption, [&](uint32_t n) { Nom(n, v); });                            \
    }

ADRESSE_ELEVE(ModifierAdresse1, const String&, ModifierAdresse1, Adresse1)
ADRESSE_ELEVE(ModifierAdresse2, const String&, ModifierAdresse2, Adresse2)
ADRESSE_ELEVE(ModifierAdresse3, const String&, ModifierAdresse3, Adresse3)
ADRESSE_ELEVE(ModifierAdresse4, const String&, ModifierAdresse4, Adresse4)
ADRESSE_ELEVE(ModifierCodePostal, const String&, ModifierCodePostal, CodePostal)
ADRESSE_ELEVE(ModifierEmailAutorise, bool, ModifierEmailAutorise, EmailAutorise)
TABLEAU_ADRESSE_ELEVE(ModifierEmailAutorise, bool)
ADRESSE_ELEVE(ModifierSMSAutorise, bool, ModifierSMSAutorise, SMSAutorise)
TABLEAU_ADRESSE_ELEVE(ModifierSMSAutorise, bool)
ADRESSE_ELEVE(ModifierAccepteCourrier, bool, ModifierCourrierPapierAutorise, CourrierPapierAutorise)
TABLEAU_ADRESSE_ELEVE(ModifierAccepteCourrier, bool)
TABLEAU_ADRESSE_ELEVE(ModifierPays, uint32_t)

#undef TABLEAU_ADRESSE_ELEVE
#undef ADRESSE_ELEVE

void TServiceEleve::ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) {
    VerifierReferenceOuZero(Base()->XiVille(), ANumeroVille);
    ModifierAdresse(
        ANumeroEleve, [&](IServiceCoordonnees* s, uint32_t a) { s->ModifierNumeroVille(a, ANumeroVille); },
        [&](TypeCoordonnees& c) { c.NumeroVille = ANumeroVille; });
}

void TServiceEleve::ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) {
    VerifierReferenceOuZero(Base()->XiPays(), ANumeroPays);
    ModifierAdresse(
        ANumeroEleve, [&](IServiceCoordonnees* s, uint32_t a) { s->ModifierNumeroPays(a, ANumeroPays); },
        [&](TypeCoordonnees& c) { c.NumeroPays = ANumeroPays; });
}

// A new address starts empty, then takes the e-mail as an existing one would.
void TServiceEleve::ModifierEmail(uint32_t ANumeroEleve, const String& AEmail, bool ACorrDefautEmailAutorise) {
    EnTransaction([&] {
        TypeEleve e;
        Eleves()->LireArticle(ANumeroEleve, e);
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        if (!Base()->XiCoordonnees()->Existe(e.NumeroCoordonnees)) {
            TypeCoordonnees c{};
            Base()->XiCoordonnees()->RemplirArticleDefaut(c);
            adresses->CreerSurModele(c, e.NumeroCoordonnees);
            Eleves()->ModifierArticle(ANumeroEleve, e);
        }
        adresses->ModifierEmail(e.NumeroCoordonnees, AEmail, ACorrDefautEmailAutorise);
    });
}

void TServiceEleve::ModifierPartieTelephonePortable(uint32_t ANumeroEleve, String TypeTelephonePortable::*APartie,
                                                    const String& AValeur) {
    ModifierAdresse(
        ANumeroEleve,
        [&](IServiceCoordonnees* s, uint32_t a) {
            TypeCoordonnees c;
            Base()->XiCoordonnees()->LireArticle(a, c);
            TypeTelephonePortable t = c.TelephonePortable;
            t.*APartie = AValeur;
            s->ModifierTelephonePortable(a, t);
        },
        [&](TypeCoordonnees& c) { c.TelephonePortable.*APartie = AValeur; });
}

void TServiceEleve::ModifierTelephonePortable(uint32_t ANumeroEleve, const String& ATelephonePortable) {
    ModifierPartieTelephonePortable(ANumeroEleve, &TypeTelephonePortable::Numero, ATelephonePortable);
}

void TServiceEleve::ModifierIndicatifTelephonique(uint32_t ANumeroEleve, const String& AIndicatif) {
    ModifierPartieTelephonePortable(ANumeroEleve, &TypeTelephonePortable::Indicatif, AIndicatif);
}

void TServiceEleve::ModifierCoordonnees(uint32_t ANumeroEleve, uint32_t ANumeroCoordonnees, bool AAvecSuppression) {
    EnTransaction([&] {
        TypeEleve e;
        Eleves()->LireArticle(ANumeroEleve, e);
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        adresses->FaireSurChangement(e.NumeroCoordonnees, ANumeroCoordonnees, AAvecSuppression);
        e.NumeroCoordonnees = ANumeroCoordonnees;
        Eleves()->ModifierArticle(ANumeroEleve, e);
    });
}

// ---------------------------------------------------------------------------------------------
// Logins

void TServiceEleve::ModifierLogin(uint32_t ANumeroEleve, const String& ALogin) {
    TypeLoginChiffre login;
    login.DeChaineHexa(ALogin);
    uint32_t autre = 0;
    if (Base()->RequetesAuthentifiantEleve()->LoginUtiliseParUnAutre(login, GAut_Brivel, ANumeroEleve, autre))
        LeverLoginDejaUtilise();
    TypeEleve e;
    Eleves()->LireArticle(ANumeroEleve, e);
    if (!AuthentifiantExiste(e.NumeroAuthentifiant)) LeverModificationImpossible(Base()->XiAuthentifiant());
    ComPtr<IServiceAuthentifiant> logins;
    GetServiceAuthentifiant(GetListeProxiesServices(), logins);
    logins->ModifierLoginEnHexa(e.NumeroAuthentifiant, login.EnChaineHexa());
}

// The CAS login, when there is one, goes: the digital workspace's login takes its place.
void TServiceEleve::ModifierLoginENT(uint32_t ANumeroEleve, const String& ALoginENT) {
    TypeLoginChiffre login;
    login.DeChaineHexa(ALoginENT);
    EnTransaction([&] {
        TypeEleve e;
        Eleves()->LireArticle(ANumeroEleve, e);
        if (!AuthentifiantExiste(e.NumeroAuthentifiantENT)) LeverModificationImpossible(Base()->XiAuthentifiant());
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(GetListeProxiesServices(), logins);
        if (AuthentifiantExiste(e.NumeroAuthentifiantCAS)) logins->Supprimer(e.NumeroAuthentifiantCAS);
        logins->ModifierLoginEnHexa(e.NumeroAuthentifiantENT, login.EnChaineHexa());
    });
}

ComPtr<IResultat> TServiceEleve::ModifierLoginENTTableau(std::span<const uint32_t> ATableauEleves,
                                                         TypeOptionOperationTableau AOption) {
    return Tableau(ATableauEleves, AOption, [&](uint32_t n) {
        TypeLoginChiffre login;
        Base()->RequetesAuthentifiantEleve()->LoginAleatoire(GAut_ENT, login);
        ModifierLoginENT(n, login.EnChaineHexa());
    });
}

void TServiceEleve::ModifierLoginCAS(uint32_t ANumeroEleve, const String& ALoginCAS) {
    TypeLoginChiffre login;
    login.DeChaineHexa(ALoginCAS);
    TypeEleve e;
    Eleves()->LireArticle(ANumeroEleve, e);
    EnTransaction([&] {
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(GetListeProxiesServices(), logins);
        if (AuthentifiantExiste(e.NumeroAuthentifiantCAS)) {
            logins->ModifierLoginEnHexa(e.NumeroAuthentifiantCAS, login.EnChaineHexa());
            return;
        }
        TypeAuthentifiant a = Base()->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, GAut_CAS);
        a.Login = login;
        logins->Creer(a, e.NumeroAuthentifiantCAS);
        Eleves()->ModifierArticle(ANumeroEleve, e);
    });
}

// One transaction for the whole array: the first failure undoes every deletion.
ComPtr<IResultat> TServiceEleve::SupprimerLoginCASTableau(std::span<const uint32_t> ATableauEleves,
                                                          TypeOptionOperationTableau) {
    EnTransaction([&] {
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(GetListeProxiesServices(), logins);
        for (uint32_t n : ATableauEleves) {
            TypeEleve e;
            if (!Eleves()->TryLireArticle(n, e) || e.NumeroAuthentifiantCAS == 0) continue;
            logins->Supprimer(e.NumeroAuthentifiantCAS);
        }
    });
    return nullptr;
}

void TServiceEleve::ModifierMotDePasse(uint32_t ANumeroEleve, const String& AMotDePasse, bool AMasquerLeMot) {
    TypeEleve e;
    Eleves()->LireArticle(ANumeroEleve, e);
    EnTransaction([&] {
        if (!AuthentifiantExiste(e.NumeroAuthentifiant)) LeverModificationImpossible(Base()->XiAuthentifiant());
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(GetListeProxiesServices(), logins);
        logins->ModifierMotDePasseEnHexa(e.NumeroAuthentifiant, AMotDePasse);
        logins->ModifierMasquerMotDePasse(e.NumeroAuthentifiant, AMasquerLeMot);
    });
}

void TServiceEleve::AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroEleve,
                                                        TypeGenreAuthentifiant AGenreAuthentifiant) {
    EnTransaction([&] {
        TypeEleve e;
        Eleves()->LireArticle(ANumeroEleve, e);
        CreerAuthentifiantInitial(e, AGenreAuthentifiant);
        Eleves()->ModifierArticle(ANumeroEleve, e);
    });
}
