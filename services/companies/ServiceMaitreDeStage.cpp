#include "services/companies/ServiceMaitreDeStage.h"

#include "declarations/internships/ServicesStagesEleves.h"
#include "declarations/lessonbook/ServicesInternet.h"
#include "declarations/messaging/ServicesLettreEnvoyee.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/studentlife/ServicesSMSEnvoyes.h"
#include "declarations/studentlife/ServicesStatsInternet.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_FonctionEntreprise.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/internships/TableBrv_RelationStageMaitreDeStage.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"

#include <tuple>

TLX_CLASS_IMPL(TServiceMaitreDeStage)

TXiMaitreDeStage* TServiceMaitreDeStage::Table() const { return Base()->XiMaitreDeStage(); }

void TServiceMaitreDeStage::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiMaitreDeStage* t = Table();
    const TDeclarationService& d = IServiceMaitreDeStage::Declaration();
    EnregistrerService(d, TypesDeClientPersonnes,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroMaitreDeStage", t},
                                                 {u"ATableauMaitresDeStage", t},
                                                 {u"ATableauMaitreDeStage", t},
                                                 {u"ATableauContacts", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroCivilite", b->XiCivilite()},
                                                 {u"ANumeroFonctionEntreprise", b->XiFonctionEntreprise()},
                                                 {u"ANumeroEntreprise", b->XiEntreprise()}},
                                                {{u"AMaitreDeStage", t},
                                                 {u"ACoordonnees", b->XiCoordonnees()},
                                                 {u"AAuthentifiant", b->XiAuthentifiant()}}));
}

TypeMaitreDeStage TServiceMaitreDeStage::Lire(uint32_t ANumero) const {
    TypeMaitreDeStage m{};
    Table()->LireArticle(ANumero, m);
    return m;
}

bool TServiceMaitreDeStage::AuthentifiantExiste(uint32_t ANumero) const {
    return Base()->XiAuthentifiant()->Existe(ANumero);
}

void TServiceMaitreDeStage::ModifierChamp(uint32_t ANumero,
                                          const std::function<void(TypeMaitreDeStage&)>& AChangement) {
    EnTransaction([&] { ModifierLigneLue<TypeMaitreDeStage>(Table(), ANumero, AChangement); });
}

ComPtr<IResultat> TServiceMaitreDeStage::Tableau(std::span<const uint32_t> ANumeros,
                                                 TypeOptionOperationTableau AOption,
                                                 const std::function<void(uint32_t)>& AOperation,
                                                 bool ASuppression) {
    ComPtr<IResultat> r;
    EnTransaction(
        [&] { r = ExecuterTableau(Table(), ASuppression, ANumeros, AOption, CT_ToutesExceptions, AOperation); });
    return r;
}

void TServiceMaitreDeStage::VerifierSesAuthentifiants(uint32_t ANumero) const {
    // No teacher or staff connection is of the company persons' kind.
    constexpr uint8_t genreLigneMaitreDeStage = 0;
    VerifierAuthentifiantsDeSaPropreLigne(genreLigneMaitreDeStage, Table()->IdentDeNumero(ANumero));
}

// ---------------------------------------------------------------------------------------------
// Creation

void TServiceMaitreDeStage::CreerAuthentifiantInitial(TypeMaitreDeStage& AMaitre, TypeGenreAuthentifiant AGenre) {
    if (AGenre == GAut_CAS) {
        AMaitre.NumeroAuthentifiantCAS = 0;
        return;
    }
    // The password comes from the login queries' generator (random bytes of the system).
    const uint32_t n = ::CreerAuthentifiantInitial(*this, Base()->XiAuthentifiant(),
                                                   Base()->RequetesAuthentifiantMaitreDeStage(), AMaitre.Nom,
                                                   AMaitre.Prenoms, AGenre);
    (AGenre == GAut_ENT ? AMaitre.NumeroAuthentifiantENT : AMaitre.NumeroAuthentifiant) = n;
}

void TServiceMaitreDeStage::CompleterAuthentifiants(TypeMaitreDeStage& AMaitre) {
    if (!AuthentifiantExiste(AMaitre.NumeroAuthentifiant)) CreerAuthentifiantInitial(AMaitre, GAut_Brivel);
    if (!AuthentifiantExiste(AMaitre.NumeroAuthentifiantENT)) CreerAuthentifiantInitial(AMaitre, GAut_ENT);
    if (!AuthentifiantExiste(AMaitre.NumeroAuthentifiantCAS)) CreerAuthentifiantInitial(AMaitre, GAut_CAS);
}

uint32_t TServiceMaitreDeStage::CreerAvecAuthentifiants(TypeMaitreDeStage& AMaitre) {
    CompleterAuthentifiants(AMaitre);
    return Table()->CreerArticle(AMaitre);
}

void TServiceMaitreDeStage::CreerAvecInfosCompletAuthDefaut(
    const String& ANom, const String& APrenoms, uint32_t ANumeroCivilite, uint32_t ANumeroFonctionEntreprise,
    uint32_t ANumeroEntreprise, bool ADestinataireBulletin, bool ADestinataireLettre, bool AEstMaitreDeStage,
    bool AEstResponsableEntreprise, TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    EnTransaction([&] {
        TypeMaitreDeStage m{};
        Table()->RemplirArticleDefaut(m);
        m.Nom = ANom;
        m.Prenoms = APrenoms;
        m.NumeroCivilite = ANumeroCivilite;
        m.NumeroFonctionEntreprise = ANumeroFonctionEntreprise;
        m.NumeroEntreprise = ANumeroEntreprise;
        m.DestinataireBulletin = ADestinataireBulletin;
        m.DestinataireLettre = ADestinataireLettre;
        m.EstMaitreDeStage = AEstMaitreDeStage;
        m.EstResponsableEntreprise = AEstResponsableEntreprise;
        Fournisseur<IServiceCoordonnees>()->CreerSurModele(ACoordonnees, m.NumeroCoordonnees);
        ANumeroCree = CreerAvecAuthentifiants(m);
    });
}

void TServiceMaitreDeStage::Creer(uint32_t ANumeroEntreprise, const String& ANom, const String& APrenoms,
                                  uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    EnTransaction([&] {
        TypeMaitreDeStage m{};
        Table()->RemplirArticleDefaut(m);
        m.NumeroEntreprise = ANumeroEntreprise;
        m.Nom = ANom;
        m.Prenoms = APrenoms;
        ANumeroCree = CreerAvecAuthentifiants(m);
    });
}

// ---------------------------------------------------------------------------------------------
// Model updates

void TServiceMaitreDeStage::AppliquerModele(uint32_t ANumero, TypeMaitreDeStage& AModele) {
    EnTransaction([&] {
        const TypeMaitreDeStage courant = Lire(ANumero);
        Fournisseur<IServiceCoordonnees>()->FaireSurChangement(courant.NumeroCoordonnees, AModele.NumeroCoordonnees,
                                                               true);
        ComPtr<IServiceAuthentifiant> logins = Fournisseur<IServiceAuthentifiant>();
        if (AuthentifiantExiste(AModele.NumeroAuthentifiant))
            logins->FaireSurChangement(courant.NumeroAuthentifiant, AModele.NumeroAuthentifiant);
        if (AuthentifiantExiste(AModele.NumeroAuthentifiantCAS) || !AuthentifiantExiste(courant.NumeroAuthentifiantCAS))
            logins->FaireSurChangement(courant.NumeroAuthentifiantCAS, AModele.NumeroAuthentifiantCAS);
        else
            AModele.NumeroAuthentifiantCAS = courant.NumeroAuthentifiantCAS;
        // A record handed over is deleted through the login service, which gives the person a
        // fresh one of that genre while the row still names the old one: the model replaces the
        // row, so such a fresh record would belong to nobody.
        const TypeMaitreDeStage apres = Lire(ANumero);
        AModele.Ident = courant.Ident;
        Table()->ModifierArticle(ANumero, AModele);
        TXiAuthentifiant* t = Base()->XiAuthentifiant();
        for (const auto& [avant, frais, garde] :
             {std::tuple{courant.NumeroAuthentifiant, apres.NumeroAuthentifiant, AModele.NumeroAuthentifiant},
              std::tuple{courant.NumeroAuthentifiantCAS, apres.NumeroAuthentifiantCAS, AModele.NumeroAuthentifiantCAS}})
            if (frais != avant && frais != garde && t->Existe(frais) && t->NombreReferences(frais) == 0)
                t->Supprimer(frais);
    });
}

void TServiceMaitreDeStage::ModifierSurModeleAvecCoordonnees(uint32_t ANumeroMaitreDeStage,
                                                             TypeMaitreDeStage& AMaitreDeStage,
                                                             TypeCoordonnees& ACoordonnees) {
    EnTransaction([&] {
        const TypeMaitreDeStage courant = Lire(ANumeroMaitreDeStage);
        ComPtr<IServiceCoordonnees> adresses = Fournisseur<IServiceCoordonnees>();
        if (Base()->XiCoordonnees()->Existe(courant.NumeroCoordonnees)) {
            adresses->ModifierSurModele(courant.NumeroCoordonnees, ACoordonnees);
            AMaitreDeStage.NumeroCoordonnees = courant.NumeroCoordonnees;
        } else {
            adresses->CreerSurModele(ACoordonnees, AMaitreDeStage.NumeroCoordonnees);
        }
        AppliquerModele(ANumeroMaitreDeStage, AMaitreDeStage);
    });
}

void TServiceMaitreDeStage::ModifierSurModeleAvecCoordonneesEtAuthentifiant(
    uint32_t ANumeroMaitreDeStage, TypeMaitreDeStage& AMaitreDeStage, TypeCoordonnees& ACoordonnees,
    TypeAuthentifiant& AAuthentifiant, bool AActualiserDateAuthentifiant) {
    VerifierSesAuthentifiants(ANumeroMaitreDeStage);
    EnTransaction([&] {
        const TypeMaitreDeStage courant = Lire(ANumeroMaitreDeStage);
        ComPtr<IServiceAuthentifiant> logins = Fournisseur<IServiceAuthentifiant>();
        if (AuthentifiantExiste(courant.NumeroAuthentifiant)) {
            logins->Modifier(courant.NumeroAuthentifiant, AAuthentifiant, AActualiserDateAuthentifiant);
            AMaitreDeStage.NumeroAuthentifiant = courant.NumeroAuthentifiant;
        } else {
            logins->Creer(AAuthentifiant, AMaitreDeStage.NumeroAuthentifiant);
        }
        ModifierSurModeleAvecCoordonnees(ANumeroMaitreDeStage, AMaitreDeStage, ACoordonnees);
    });
}

// ---------------------------------------------------------------------------------------------
// Identity and flags

void TServiceMaitreDeStage::ModifierCivilite(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroCivilite) {
    ModifierChamp(ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.NumeroCivilite = ANumeroCivilite; });
}
ComPtr<IResultat> TServiceMaitreDeStage::ModifierCiviliteTableau(std::span<const uint32_t> ATableauMaitresDeStage,
                                                                 uint32_t ANumeroCivilite,
                                                                 TypeOptionOperationTableau AOption) {
    return Tableau(ATableauMaitresDeStage, AOption, [&](uint32_t n) { ModifierCivilite(n, ANumeroCivilite); });
}

void TServiceMaitreDeStage::ModifierEntreprise(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroEntreprise) {
    ModifierChamp(ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.NumeroEntreprise = ANumeroEntreprise; });
}
ComPtr<IResultat> TServiceMaitreDeStage::ModifierEntrepriseTableau(std::span<const uint32_t> ATableauMaitresDeStage,
                                                                   uint32_t ANumeroEntreprise,
                                                                   TypeOptionOperationTableau AOption) {
    return Tableau(ATableauMaitresDeStage, AOption, [&](uint32_t n) { ModifierEntreprise(n, ANumeroEntreprise); });
}
void TServiceMaitreDeStage::ModifierNumeroEntreprise(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroEntreprise) {
    ModifierEntreprise(ANumeroMaitreDeStage, ANumeroEntreprise);
}

void TServiceMaitreDeStage::ModifierNom(uint32_t ANumeroMaitreDeStage, const String& ANom) {
    ModifierChamp(ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.Nom = ANom; });
}
void TServiceMaitreDeStage::ModifierPrenoms(uint32_t ANumeroMaitreDeStage, const String& APrenom) {
    ModifierChamp(ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.Prenoms = APrenom; });
}

void TServiceMaitreDeStage::ModifierEstMaitreDeStage(uint32_t ANumeroMaitreDeStage, bool AEstMaitreDeStage) {
    ModifierChamp(ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.EstMaitreDeStage = AEstMaitreDeStage; });
}
void TServiceMaitreDeStage::ModifierEstResponsableEntreprise(uint32_t ANumeroMaitreDeStage,
                                                             bool AEstResponsableEntreprise) {
    ModifierChamp(ANumeroMaitreDeStage,
                  [&](TypeMaitreDeStage& m) { m.EstResponsableEntreprise = AEstResponsableEntreprise; });
}
ComPtr<IResultat> TServiceMaitreDeStage::ModifierEstResponsableEntrepriseTableau(
    std::span<const uint32_t> ATableauContacts, bool AEstResponsableEntreprise, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauContacts, AOption,
                   [&](uint32_t n) { ModifierEstResponsableEntreprise(n, AEstResponsableEntreprise); });
}

void TServiceMaitreDeStage::ModifierDestinataireBulletin(uint32_t ANumeroMaitreDeStage, bool ADestinataireBulletin) {
    ModifierChamp(ANumeroMaitreDeStage,
                  [&](TypeMaitreDeStage& m) { m.DestinataireBulletin = ADestinataireBulletin; });
}
void TServiceMaitreDeStage::ModifierDestinataireCourrier(uint32_t ANumeroMaitreDeStage, bool ADestinataireLettre) {
    ModifierChamp(ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.DestinataireLettre = ADestinataireLettre; });
}

void TServiceMaitreDeStage::ModifierFonctionEntreprise(uint32_t ANumeroMaitreDeStage,
                                                       uint32_t ANumeroFonctionEntreprise) {
    VerifierModificationAutorisee(Table(), ANumeroMaitreDeStage);
    ModifierChamp(ANumeroMaitreDeStage,
                  [&](TypeMaitreDeStage& m) { m.NumeroFonctionEntreprise = ANumeroFonctionEntreprise; });
}

// ---------------------------------------------------------------------------------------------
// Contact data, in the address record

void TServiceMaitreDeStage::ModifierAdresse(uint32_t ANumero,
                                            const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
                                            const std::function<void(TypeCoordonnees&)>& ANouvelle) {
    TypeMaitreDeStage m = Lire(ANumero);
    EnTransaction([&] {
        if (ModifierAdresseDeLaPersonne(*this, m.NumeroCoordonnees, AExistante, ANouvelle))
            Table()->ModifierArticle(ANumero, m);
    });
}

void TServiceMaitreDeStage::ModifierTelFixe(uint32_t ANumeroMaitreDeStage, const String& ATelFixe) {
    ModifierAdresse(
        ANumeroMaitreDeStage, [&](IServiceCoordonnees* s, uint32_t a) { s->ModifierTelephoneFixe(a, ATelFixe); },
        [&](TypeCoordonnees& c) { c.TelephoneFixe = ATelFixe; });
}
void TServiceMaitreDeStage::ModifierNumeroFax(uint32_t ANumeroMaitreDeStage, const String& ANumeroFax) {
    ModifierAdresse(
        ANumeroMaitreDeStage, [&](IServiceCoordonnees* s, uint32_t a) { s->ModifierAutreTelephone(a, ANumeroFax); },
        [&](TypeCoordonnees& c) { c.AutreTelephone = ANumeroFax; });
}
void TServiceMaitreDeStage::ModifierSMSAutorise(uint32_t ANumeroMaitreDeStage, bool ASMSAutorise) {
    ModifierAdresse(
        ANumeroMaitreDeStage, [&](IServiceCoordonnees* s, uint32_t a) { s->ModifierSMSAutorise(a, ASMSAutorise); },
        [&](TypeCoordonnees& c) { c.SMSAutorise = ASMSAutorise; });
}
void TServiceMaitreDeStage::ModifierDestMail(uint32_t ANumeroMaitreDeStage, bool AEmailAutorise) {
    ModifierAdresse(
        ANumeroMaitreDeStage,
        [&](IServiceCoordonnees* s, uint32_t a) { s->ModifierEmailAutorise(a, AEmailAutorise); },
        [&](TypeCoordonnees& c) { c.EmailAutorise = AEmailAutorise; });
}

// The e-mail always goes through the address service, which also sets its default permission: a
// record made for it starts from the defaults unchanged.
void TServiceMaitreDeStage::ModifierEmail(uint32_t ANumeroMaitreDeStage, const String& AEmail) {
    TypeMaitreDeStage m = Lire(ANumeroMaitreDeStage);
    EnTransaction([&] {
        auto email = [&](IServiceCoordonnees* s, uint32_t a) { s->ModifierEmail(a, AEmail, true); };
        if (ModifierAdresseDeLaPersonne(*this, m.NumeroCoordonnees, email, {})) {
            email(Fournisseur<IServiceCoordonnees>().get(), m.NumeroCoordonnees);
            Table()->ModifierArticle(ANumeroMaitreDeStage, m);
        }
    });
}

void TServiceMaitreDeStage::ModifierTelephonePortable(
    uint32_t ANumero, const std::function<void(TypeTelephonePortable&)>& AChangement) {
    ModifierAdresse(
        ANumero,
        [&](IServiceCoordonnees* s, uint32_t a) {
            TypeCoordonnees c{};
            Base()->XiCoordonnees()->LireArticle(a, c);
            TypeTelephonePortable portable = c.TelephonePortable;
            AChangement(portable);
            s->ModifierTelephonePortable(a, portable);
        },
        [&](TypeCoordonnees& c) { AChangement(c.TelephonePortable); });
}
void TServiceMaitreDeStage::ModifierTelPort(uint32_t ANumeroMaitreDeStage, const String& ATelPort) {
    ModifierTelephonePortable(ANumeroMaitreDeStage, [&](TypeTelephonePortable& p) { p.Numero = ATelPort; });
}
void TServiceMaitreDeStage::ModifierIndicatif(uint32_t ANumeroMaitreDeStage, const String& AIndicatif) {
    ModifierTelephonePortable(ANumeroMaitreDeStage, [&](TypeTelephonePortable& p) { p.Indicatif = AIndicatif; });
}

// ---------------------------------------------------------------------------------------------
// Logins

void TServiceMaitreDeStage::AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroMaitreDeStage,
                                                                TypeGenreAuthentifiant AGenreAuthentifiant) {
    VerifierEnumeration(AGenreAuthentifiant, GAut_CAS);
    TypeMaitreDeStage m = Lire(ANumeroMaitreDeStage);
    VerifierSesAuthentifiants(ANumeroMaitreDeStage);
    EnTransaction([&] {
        CreerAuthentifiantInitial(m, AGenreAuthentifiant);
        Table()->ModifierArticle(ANumeroMaitreDeStage, m);
    });
}

void TServiceMaitreDeStage::ModifierLogin(uint32_t ANumeroMaitreDeStage, const String& ALogin) {
    TypeLoginChiffre login;
    login.DeChaineHexa(ALogin);
    const TypeMaitreDeStage m = Lire(ANumeroMaitreDeStage);
    VerifierSesAuthentifiants(ANumeroMaitreDeStage);
    EnTransaction([&] {
        if (!AuthentifiantExiste(m.NumeroAuthentifiant)) LeverModificationImpossible(Base()->XiAuthentifiant());
        Fournisseur<IServiceAuthentifiant>()->ModifierLoginEnHexa(m.NumeroAuthentifiant, login.EnChaineHexa());
    });
}

ComPtr<IResultat> TServiceMaitreDeStage::ModifierLoginSelonModeTableau(
    std::span<const uint32_t> ATableauMaitresDeStage, TypeModeCalculLogin AMode, TypeOptionOperationTableau AOption) {
    VerifierEnumeration(AMode, MCL_Aleatoire);
    TRequetesAuthentifiant* requetes = Base()->RequetesAuthentifiantMaitreDeStage();
    return Tableau(ATableauMaitresDeStage, AOption, [&](uint32_t n) {
        TypeLoginChiffre login;
        requetes->GenererLoginPersonne(n, AMode, GAut_Brivel, login);
        ModifierLogin(n, login.EnChaineHexa());
    });
}

void TServiceMaitreDeStage::ModifierLoginCAS(uint32_t ANumeroMaitreDeStage, const String& ALoginCAS) {
    TypeLoginChiffre login;
    login.DeChaineHexa(ALoginCAS);
    TypeMaitreDeStage m = Lire(ANumeroMaitreDeStage);
    VerifierSesAuthentifiants(ANumeroMaitreDeStage);
    EnTransaction([&] {
        ComPtr<IServiceAuthentifiant> logins = Fournisseur<IServiceAuthentifiant>();
        if (AuthentifiantExiste(m.NumeroAuthentifiantCAS)) {
            logins->ModifierLoginEnHexa(m.NumeroAuthentifiantCAS, login.EnChaineHexa());
            return;
        }
        TypeAuthentifiant a = Base()->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_MaitresStages, GAut_CAS);
        a.Login = login;
        logins->Creer(a, m.NumeroAuthentifiantCAS);
        Table()->ModifierArticle(ANumeroMaitreDeStage, m);
    });
}

// Setting the workspace login ends the CAS login: the login service, deleting the CAS record,
// empties the person's CAS field.
void TServiceMaitreDeStage::ModifierLoginENT(uint32_t ANumeroMaitreDeStage, const String& ALoginENT) {
    TypeLoginChiffre login;
    login.DeChaineHexa(ALoginENT);
    if (!Table()->Existe(ANumeroMaitreDeStage)) LeverModificationImpossible(Table());
    VerifierSesAuthentifiants(ANumeroMaitreDeStage);
    EnTransaction([&] {
        const TypeMaitreDeStage m = Lire(ANumeroMaitreDeStage);
        if (!AuthentifiantExiste(m.NumeroAuthentifiantENT)) LeverModificationImpossible(Base()->XiAuthentifiant());
        ComPtr<IServiceAuthentifiant> logins = Fournisseur<IServiceAuthentifiant>();
        if (AuthentifiantExiste(m.NumeroAuthentifiantCAS)) logins->Supprimer(m.NumeroAuthentifiantCAS);
        logins->ModifierLoginEnHexa(m.NumeroAuthentifiantENT, login.EnChaineHexa());
    });
}

ComPtr<IResultat> TServiceMaitreDeStage::ModifierLoginENTTableau(std::span<const uint32_t> ATableauMaitreDeStage,
                                                                 TypeOptionOperationTableau AOption) {
    TRequetesAuthentifiant* requetes = Base()->RequetesAuthentifiantMaitreDeStage();
    return Tableau(ATableauMaitreDeStage, AOption, [&](uint32_t n) {
        TypeLoginChiffre login;
        requetes->GenererLoginPersonne(n, MCL_Aleatoire, GAut_ENT, login);
        ModifierLoginENT(n, login.EnChaineHexa());
    });
}

void TServiceMaitreDeStage::ModifierMotDePasse(uint32_t ANumeroMaitreDeStage, const String& AMotDePasse,
                                               bool AMasquerMotDePasse) {
    const TypeMaitreDeStage m = Lire(ANumeroMaitreDeStage);
    VerifierSesAuthentifiants(ANumeroMaitreDeStage);
    EnTransaction([&] {
        if (!AuthentifiantExiste(m.NumeroAuthentifiant)) return;
        ComPtr<IServiceAuthentifiant> logins = Fournisseur<IServiceAuthentifiant>();
        logins->ModifierMotDePasseEnHexa(m.NumeroAuthentifiant, AMotDePasse);
        logins->ModifierMasquerMotDePasse(m.NumeroAuthentifiant, AMasquerMotDePasse);
    });
}

ComPtr<IResultat> TServiceMaitreDeStage::ModifierMotDePasseAleatoireTableau(
    std::span<const uint32_t> ATableauMaitresDeStage, TypeOptionOperationTableau AOption) {
    TRequetesAuthentifiant* requetes = Base()->RequetesAuthentifiantMaitreDeStage();
    return Tableau(ATableauMaitresDeStage, AOption, [&](uint32_t n) {
        // Of the configured minimal length, from the login queries' generator.
        TypeMotDePasseChiffre motDePasse;
        requetes->MotDePasseAleatoire(0, motDePasse);
        ModifierMotDePasse(n, motDePasse.EnChaineHexa(), false);
    });
}

// ---------------------------------------------------------------------------------------------
// Deletion
//
// What names the person goes through its owner's service: its internship links, statistics and
// news audiences go, the letters and messages sent keep their rows without its number, and the
// internship follow-ups that name it as contact keep theirs without it.

void TServiceMaitreDeStage::Supprimer(uint32_t ANumeroMaitreDeStage) {
    VerifierSuppressionAutorisee(Table(), ANumeroMaitreDeStage);
    TXi::VerifierArticle(Table(), ANumeroMaitreDeStage, false);
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        const uint32_t s = ANumeroMaitreDeStage;
        const TypeMaitreDeStage m = Lire(s);
        {
            const auto stats = b->XiStatsUtilisateurInternet()->NumerosParUtilisateur(Espace_Entreprise, s);
            AppelerSiReferencants<IServiceStatsUtilisateurInternet>(*this, stats, [&](auto* service) {
                for (uint32_t n : stats) service->Supprimer(n);
            });
        }
        SupprimerParLeurService<IServiceRelationStageMaitreDeStage>(
            *this, b->XiRelationStageMaitreDeStage()->RelationsDuMaitreDeStage(s));
        AppelerSiReferencants<IServiceLettreEnvoyee>(
            *this, ReferencantsDeLaPersonne(Table(), s, b->XiLettreEnvoyee()),
            [&](IServiceLettreEnvoyee* service) { service->GererSuppressionCibleOuDestinataire(GIM_MaitreDeStage, s); });
        AppelerSiReferencants<IServiceSMSEnvoye>(
            *this, ReferencantsDeLaPersonne(Table(), s, b->XiSMSEnvoye()),
            [&](IServiceSMSEnvoye* service) { service->GererSuppressionCibleOuDestinataire(GIM_MaitreDeStage, s); });
        SupprimerParLeurService<IServiceInternetRelationActualitePublic>(
            *this, b->XiInternetRelationActualitePublic()->NumerosRelationsDuPublic(s, InternetPublic_MaitreDeStage));
        {
            const std::vector<uint32_t> suivis = ReferencantsDeLaPersonne(Table(), s, b->XiSuiviStage());
            AppelerSiReferencants<IServiceSuiviStage>(*this, suivis, [&](IServiceSuiviStage* service) {
                for (uint32_t n : suivis) service->ModifierMaitreDeStage(n, 0);
            });
        }

        Table()->Supprimer(s);
        if (b->XiCoordonnees()->Existe(m.NumeroCoordonnees))
            Fournisseur<IServiceCoordonnees>()->Supprimer(m.NumeroCoordonnees);
        TXiAuthentifiant* logins = b->XiAuthentifiant();
        for (uint32_t login : {m.NumeroAuthentifiant, m.NumeroAuthentifiantCAS, m.NumeroAuthentifiantENT})
            if (logins->Existe(login)) logins->Supprimer(login);
    });
}

ComPtr<IResultat> TServiceMaitreDeStage::SupprimerTableau(std::span<const uint32_t> ATableauMaitresDeStage,
                                                          TypeOptionOperationTableau AOption) {
    return Tableau(
        ATableauMaitresDeStage, AOption, [&](uint32_t n) { Supprimer(n); }, true);
}
