#include "services/people/ServiceResponsable.h"

#include "declarations/staff/ServicesPersonnels.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesCoordonnees.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_Ville.h"

TLX_CLASS_IMPL(TServiceResponsable)

TXiResponsable* TServiceResponsable::Table() const {
    return Base()->XiResponsable();
}

void TServiceResponsable::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiResponsable* t = Table();
    const TDeclarationService& d = IServiceResponsable::Declaration();
    // AffecterAuthentifiantInitialDeGenre takes the guardian as a plain number.
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroResponsable", t},
                                  {u"ATableauResponsables", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroCivilite", b->XiCivilite()},
                                  {u"ANumeroSituation", b->XiSituation()},
                                  {u"ANumeroProfession", b->XiProfession()},
                                  {u"ANumeroVille", b->XiVille()},
                                  {u"ANumeroPays", b->XiPays()},
                                  {u"ANumeroCoordonnees", b->XiCoordonnees()},
                                  {u"ATableauEleves", b->XiEleve()}},
                                 {{u"AResponsable", t},
                                  {u"ACoordonnees", b->XiCoordonnees()},
                                  {u"AAuthentifiant", b->XiAuthentifiant()},
                                  {u"AAuthentifiantENT", b->XiAuthentifiant()},
                                  {u"AAuthentifiantCAS", b->XiAuthentifiant()}});
    std::erase_if(articles, [](const TParametreArticle& a) {
        return a.Methode == u"AffecterAuthentifiantInitialDeGenre" && a.Chemin == u"ANumeroResponsable";
    });
    EnregistrerService(d, TypesDeClientPersonnes, articles);
}

TypeResponsable TServiceResponsable::Lire(uint32_t ANumero) const {
    TypeResponsable r;
    Table()->LireArticle(ANumero, r);
    return r;
}

void TServiceResponsable::ModifierChamp(uint32_t ANumero, bool AVerifier,
                                        const std::function<void(TypeResponsable&)>& AChangement) {
    if (AVerifier) VerifierModificationAutorisee(Table(), ANumero);
    ModifierLigneLue<TypeResponsable>(Table(), ANumero, AChangement);
}

ComPtr<IResultat> TServiceResponsable::Tableau(std::span<const uint32_t> ANumeros,
                                               TypeOptionOperationTableau AOption,
                                               const std::function<void(uint32_t)>& AOperation,
                                               bool ASuppression, TypeCollecteTableau ACollecte) {
    return ExecuterTableau(Table(), ASuppression, ANumeros, AOption, ACollecte, AOperation);
}

ComPtr<IServiceAuthentifiant> TServiceResponsable::Authentifiants() const {
    ComPtr<IServiceAuthentifiant> logins;
    GetServiceAuthentifiant(GetListeProxiesServices(), logins);
    return logins;
}

void TServiceResponsable::VerifierIdentite(const String& ANom, const String& APrenoms, uint32_t ACivilite,
                                           const String& AAdresse1, uint32_t AExclu) const {
    const uint32_t meme = Table()->ChercherParIdentiteEtAdresse(ANom, APrenoms, AAdresse1, ACivilite, false);
    if (meme != 0 && meme != AExclu) LeverModificationImpossible(Table());
}

TypeAuthentifiant TServiceResponsable::AuthentifiantParDefaut(TypeGenreAuthentifiant AGenre,
                                                              const String& ANom, const String& APrenoms) {
    TRequetesAuthentifiant* requetes = Base()->RequetesAuthentifiantResponsable();
    // Both values are set below: the defaults would only encipher empty texts for nothing.
    TypeAuthentifiant a = Base()->XiAuthentifiant()->InitialiserAuthentifiantSansValeurs(GConnex_Resp, AGenre);
    if (AGenre == GAut_Brivel) {
        requetes->CalculerLoginChiffre(ANom, APrenoms, GAut_Brivel, 0, a.Login);
        requetes->MotDePasseAleatoire(LongueurMotDePasse, a.MotDePasse);
    } else {
        requetes->CalculerLoginChiffre(String(), String(), AGenre, 0, a.Login);
        a.MotDePasse.DeChaine(u"");
    }
    a.MD5MotDePasse = TypeEmpreinteMD5{};
    return a;
}

void TServiceResponsable::CompleterAuthentifiants(TypeResponsable& AResponsable) {
    TXiAuthentifiant* logins = Base()->XiAuthentifiant();
    if (!logins->Existe(AResponsable.NumeroAuthentifiant)) {
        TypeAuthentifiant a = AuthentifiantParDefaut(GAut_Brivel, AResponsable.Nom, AResponsable.Prenoms);
        Authentifiants()->Creer(a, AResponsable.NumeroAuthentifiant);
    }
    if (!logins->Existe(AResponsable.NumeroAuthentifiantENT)) {
        TypeAuthentifiant a = AuthentifiantParDefaut(GAut_ENT, AResponsable.Nom, AResponsable.Prenoms);
        Authentifiants()->Creer(a, AResponsable.NumeroAuthentifiantENT);
    }
    if (!logins->Existe(AResponsable.NumeroAuthentifiantCAS)) AResponsable.NumeroAuthentifiantCAS = 0;
}

// ---------------------------------------------------------------------------------------------
// Creation

void TServiceResponsable::Creer(const String& ANom, const String& APrenoms, const String& AAdresse1,
                                uint32_t ANumeroCivilite, uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    VerifierReferenceOuZero(Base()->XiCivilite(), ANumeroCivilite);
    EnTransaction([&] {
        TypeResponsable r{};
        Table()->RemplirArticleDefaut(r);
        r.Nom = ANom;
        r.Prenoms = APrenoms;
        r.NumeroCivilite = ANumeroCivilite;
        r.EstExtrait = true;
        VerifierIdentite(ANom, APrenoms, ANumeroCivilite, AAdresse1, 0);
        TypeCoordonnees c{};
        Base()->XiCoordonnees()->RemplirArticleDefaut(c);
        c.Adresse1 = AAdresse1;
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        adresses->CreerSurModele(c, r.NumeroCoordonnees);
        CompleterAuthentifiants(r);
        ANumeroCree = Table()->CreerArticle(r);
    });
}

namespace {
TypeResponsable ResponsableDesInfos(TXiResponsable* ATable, const String& ANom, const String& APrenoms,
                                    uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
                                    uint32_t ANumeroProfession, uint32_t AIdPrv, bool AEstDelegue,
                                    bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge,
                                    uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
                                    uint32_t AIdentSconet) {
    TypeResponsable r{};
    ATable->RemplirArticleDefaut(r);
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.NumeroSituation = ANumeroSituation;
    r.NumeroCivilite = ANumeroCivilite;
    r.NumeroProfession = ANumeroProfession;
    r.IdPrv = AIdPrv;
    r.EstDelegue = AEstDelegue;
    r.DestinataireInfosGenerales = ADestinataireInfosGenerales;
    r.NbEnfantsACharge = ANbEnfantsACharge;
    r.NbEnfantsSecondDegre = ANbEnfantsSecondDegre;
    r.NbEnfantsEtablissement = ANbEnfantsEtablissement;
    r.IdentSconet = AIdentSconet;
    return r;
}
} // namespace

void TServiceResponsable::CreerAvecInfosComplet(
    const String& ANom, const String& APrenoms, uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
    uint32_t ANumeroProfession, uint32_t AIdPrv, bool AEstDelegue, bool ADestinataireInfosGenerales,
    uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
    uint32_t AIdentSconet, TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant,
    TypeAuthentifiant& AAuthentifiantENT, uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    EnTransaction([&] {
        TypeResponsable r =
            ResponsableDesInfos(Table(), ANom, APrenoms, ANumeroSituation, ANumeroCivilite, ANumeroProfession,
                                AIdPrv, AEstDelegue, ADestinataireInfosGenerales, ANbEnfantsACharge,
                                ANbEnfantsSecondDegre, ANbEnfantsEtablissement, AIdentSconet);
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        adresses->CreerSurModele(ACoordonnees, r.NumeroCoordonnees);
        Authentifiants()->Creer(AAuthentifiant, r.NumeroAuthentifiant);
        Authentifiants()->Creer(AAuthentifiantENT, r.NumeroAuthentifiantENT);
        TypeCoordonnees creees;
        Base()->XiCoordonnees()->LireArticle(r.NumeroCoordonnees, creees);
        VerifierIdentite(ANom, APrenoms, ANumeroCivilite, creees.Adresse1, 0);
        CompleterAuthentifiants(r);
        ANumeroCree = Table()->CreerArticle(r);
    });
}

void TServiceResponsable::CreerAvecInfosCompletAuthDefaut(
    const String& ANom, const String& APrenoms, uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
    uint32_t ANumeroProfession, uint32_t AIdPrv, bool AEstDelegue, bool ADestinataireInfosGenerales,
    uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
    uint32_t AIdentSconet, TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    EnTransaction([&] {
        TypeResponsable r =
            ResponsableDesInfos(Table(), ANom, APrenoms, ANumeroSituation, ANumeroCivilite, ANumeroProfession,
                                AIdPrv, AEstDelegue, ADestinataireInfosGenerales, ANbEnfantsACharge,
                                ANbEnfantsSecondDegre, ANbEnfantsEtablissement, AIdentSconet);
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        adresses->CreerSurModele(ACoordonnees, r.NumeroCoordonnees);
        TypeCoordonnees creees;
        Base()->XiCoordonnees()->LireArticle(r.NumeroCoordonnees, creees);
        VerifierIdentite(ANom, APrenoms, ANumeroCivilite, creees.Adresse1, 0);
        CompleterAuthentifiants(r);
        ANumeroCree = Table()->CreerArticle(r);
    });
}

// ---------------------------------------------------------------------------------------------
// Replacement

void TServiceResponsable::ModifierSurModele(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) {
    EnTransaction([&] {
        const TypeResponsable c = Lire(ANumeroResponsable);
        TypeCoordonnees adresse{};
        if (Base()->XiCoordonnees()->Existe(AResponsable.NumeroCoordonnees))
            Base()->XiCoordonnees()->LireArticle(AResponsable.NumeroCoordonnees, adresse);
        VerifierIdentite(AResponsable.Nom, AResponsable.Prenoms, AResponsable.NumeroCivilite,
                         adresse.Adresse1, ANumeroResponsable);
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        adresses->FaireSurChangement(c.NumeroCoordonnees, AResponsable.NumeroCoordonnees, true);
        TXiAuthentifiant* logins = Base()->XiAuthentifiant();
        auto suivre = [&](uint32_t AAncien, uint32_t& ANouveau) {
            if (!logins->Existe(ANouveau) && logins->Existe(AAncien))
                ANouveau = AAncien;
            else
                Authentifiants()->FaireSurChangement(AAncien, ANouveau);
        };
        suivre(c.NumeroAuthentifiant, AResponsable.NumeroAuthentifiant);
        suivre(c.NumeroAuthentifiantENT, AResponsable.NumeroAuthentifiantENT);
        suivre(c.NumeroAuthentifiantCAS, AResponsable.NumeroAuthentifiantCAS);
        AResponsable.Ident = c.Ident;
        Table()->ModifierArticle(ANumeroResponsable, AResponsable);
    });
}

void TServiceResponsable::ModifierSurModeleAvecCoordonnees(uint32_t ANumeroResponsable,
                                                           TypeResponsable& AResponsable,
                                                           TypeCoordonnees& ACoordonnees) {
    EnTransaction([&] {
        const TypeResponsable c = Lire(ANumeroResponsable);
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        if (Base()->XiCoordonnees()->Existe(c.NumeroCoordonnees)) {
            adresses->ModifierSurModele(c.NumeroCoordonnees, ACoordonnees);
            AResponsable.NumeroCoordonnees = c.NumeroCoordonnees;
        } else {
            adresses->CreerSurModele(ACoordonnees, AResponsable.NumeroCoordonnees);
        }
        ModifierSurModele(ANumeroResponsable, AResponsable);
    });
}

// ---------------------------------------------------------------------------------------------
// Plain fields

void TServiceResponsable::ModifierNom(uint32_t ANumeroResponsable, const String& ANom) {
    ModifierChamp(ANumeroResponsable, false, [&](TypeResponsable& r) { r.Nom = ANom; });
}
void TServiceResponsable::ModifierPrenoms(uint32_t ANumeroResponsable, const String& APrenoms) {
    ModifierChamp(ANumeroResponsable, false, [&](TypeResponsable& r) { r.Prenoms = APrenoms; });
}
void TServiceResponsable::ModifierIdPrv(uint32_t ANumeroResponsable, uint32_t AIdPrv) {
    ModifierChamp(ANumeroResponsable, false, [&](TypeResponsable& r) { r.IdPrv = AIdPrv; });
}
void TServiceResponsable::ModifierIdentSconet(uint32_t ANumeroResponsable, uint32_t AIdentSconet) {
    ModifierChamp(ANumeroResponsable, false, [&](TypeResponsable& r) { r.IdentSconet = AIdentSconet; });
}
void TServiceResponsable::ModifierNbEnfantsACharge(uint32_t ANumeroResponsable, uint32_t ANbEnfantsACharge) {
    ModifierChamp(ANumeroResponsable, false,
                  [&](TypeResponsable& r) { r.NbEnfantsACharge = ANbEnfantsACharge; });
}
void TServiceResponsable::ModifierNbEnfantsSecondDegre(uint32_t ANumeroResponsable,
                                                       uint32_t ANbEnfantsSecondDegre) {
    ModifierChamp(ANumeroResponsable, false,
                  [&](TypeResponsable& r) { r.NbEnfantsSecondDegre = ANbEnfantsSecondDegre; });
}
void TServiceResponsable::ModifierNbEnfantsEtablissement(uint32_t ANumeroResponsable,
                                                         uint32_t ANbEnfantsEtablissement) {
    ModifierChamp(ANumeroResponsable, false,
                  [&](TypeResponsable& r) { r.NbEnfantsEtablissement = ANbEnfantsEtablissement; });
}

void TServiceResponsable::ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite) {
    VerifierReferenceOuZero(Base()->XiCivilite(), ANumeroCivilite);
    ModifierChamp(ANumeroResponsable, false, [&](TypeResponsable& r) { r.NumeroCivilite = ANumeroCivilite; });
}
ComPtr<IResultat> TServiceResponsable::ModifierCiviliteTableau(std::span<const uint32_t> ATableauResponsables,
                                                               uint32_t ANumeroCivilite,
                                                               TypeOptionOperationTableau AOption) {
    return Tableau(ATableauResponsables, AOption, [&](uint32_t n) { ModifierCivilite(n, ANumeroCivilite); });
}

void TServiceResponsable::ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroSituation) {
    VerifierReferenceOuZero(Base()->XiSituation(), ANumeroSituation);
    ModifierChamp(ANumeroResponsable, false,
                  [&](TypeResponsable& r) { r.NumeroSituation = ANumeroSituation; });
}
ComPtr<IResultat>
TServiceResponsable::ModifierSituationTableau(std::span<const uint32_t> ATableauResponsables,
                                              uint32_t ANumeroSituation, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauResponsables, AOption,
                   [&](uint32_t n) { ModifierSituation(n, ANumeroSituation); });
}

void TServiceResponsable::ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroProfession) {
    VerifierReferenceOuZero(Base()->XiProfession(), ANumeroProfession);
    ModifierChamp(ANumeroResponsable, false,
                  [&](TypeResponsable& r) { r.NumeroProfession = ANumeroProfession; });
}
ComPtr<IResultat>
TServiceResponsable::ModifierProfessionTableau(std::span<const uint32_t> ATableauResponsables,
                                               uint32_t ANumeroProfession,
                                               TypeOptionOperationTableau AOption) {
    return Tableau(ATableauResponsables, AOption,
                   [&](uint32_t n) { ModifierProfession(n, ANumeroProfession); });
}

void TServiceResponsable::ModifierEstDelegue(uint32_t ANumeroResponsable, bool AEstDelegue) {
    ModifierChamp(ANumeroResponsable, true, [&](TypeResponsable& r) { r.EstDelegue = AEstDelegue; });
}
ComPtr<IResultat>
TServiceResponsable::ModifierEstDelegueTableau(std::span<const uint32_t> ATableauResponsables,
                                               bool AEstDelegue, TypeOptionOperationTableau AOption) {
    return Tableau(
        ATableauResponsables, AOption, [&](uint32_t n) { ModifierEstDelegue(n, AEstDelegue); }, false,
        CT_ResultatsSeulement);
}

void TServiceResponsable::ModifierDestinataireInfosGenerales(uint32_t ANumeroResponsable,
                                                             bool ADestinataireInfosGenerales) {
    ModifierChamp(ANumeroResponsable, true,
                  [&](TypeResponsable& r) { r.DestinataireInfosGenerales = ADestinataireInfosGenerales; });
}
ComPtr<IResultat>
TServiceResponsable::ModifierDestinataireInfosGeneralesTableau(std::span<const uint32_t> ATableauResponsables,
                                                               bool ADestinataireInfosGenerales,
                                                               TypeOptionOperationTableau AOption) {
    return Tableau(
        ATableauResponsables, AOption,
        [&](uint32_t n) { ModifierDestinataireInfosGenerales(n, ADestinataireInfosGenerales); }, false,
        CT_ResultatsSeulement);
}

void TServiceResponsable::ModifierCoordonnees(uint32_t ANumeroResponsable, uint32_t ANumeroCoordonnees,
                                              bool AAvecSuppression) {
    VerifierModificationAutorisee(Table(), ANumeroResponsable);
    EnTransaction([&] {
        TypeResponsable r = Lire(ANumeroResponsable);
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        adresses->FaireSurChangement(r.NumeroCoordonnees, ANumeroCoordonnees, AAvecSuppression);
        r.NumeroCoordonnees = ANumeroCoordonnees;
        Table()->ModifierArticle(ANumeroResponsable, r);
    });
}

// ---------------------------------------------------------------------------------------------
// Address fields

void TServiceResponsable::ModifierAdresse(
    uint32_t ANumero, const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
    const std::function<void(TypeCoordonnees&)>& ANouvelle) {
    TypeResponsable r = Lire(ANumero);
    EnTransaction([&] {
        if (ModifierAdresseDeLaPersonne(*this, r.NumeroCoordonnees, AExistante, ANouvelle))
            Table()->ModifierArticle(ANumero, r);
    });
}

void TServiceResponsable::ModifierAdresse1(uint32_t ANumeroResponsable, const String& AAdresse1) {
    const TypeResponsable r = Lire(ANumeroResponsable);
    VerifierIdentite(r.Nom, r.Prenoms, r.NumeroCivilite, AAdresse1, ANumeroResponsable);
    ModifierAdresse(
        ANumeroResponsable, [&](IServiceCoordonnees* s, uint32_t c) { s->ModifierAdresse1(c, AAdresse1); },
        [&](TypeCoordonnees& c) { c.Adresse1 = AAdresse1; });
}

#define TLX_ADRESSE_RESPONSABLE(Operation, TypeValeur, Champ, OperationAdresse)                              \
    void TServiceResponsable::Operation(uint32_t ANumeroResponsable, TypeValeur AValeur) {                   \
        ModifierAdresse(                                                                                     \
            ANumeroResponsable,                                                                              \
            [&](IServiceCoordonnees* s, uint32_t c) { s->OperationAdresse(c, AValeur); },                    \
            [&](TypeCoordonnees& c) { c.Champ = AValeur; });                                                 \
    }
TLX_ADRESSE_RESPONSABLE(ModifierAdresse2, const String&, Adresse2, ModifierAdresse2)
TLX_ADRESSE_RESPONSABLE(ModifierAdresse3, const String&, Adresse3, ModifierAdresse3)
TLX_ADRESSE_RESPONSABLE(ModifierAdresse4, const String&, Adresse4, ModifierAdresse4)
TLX_ADRESSE_RESPONSABLE(ModifierCodePostal, const String&, CodePostal, ModifierCodePostal)
TLX_ADRESSE_RESPONSABLE(ModifierVille, uint32_t, NumeroVille, ModifierNumeroVille)
TLX_ADRESSE_RESPONSABLE(ModifierPays, uint32_t, NumeroPays, ModifierNumeroPays)
TLX_ADRESSE_RESPONSABLE(ModifierAdressePrivee, bool, AdressePrivee, ModifierAdressePrivee)
TLX_ADRESSE_RESPONSABLE(ModifierTelephoneFixe, const String&, TelephoneFixe, ModifierTelephoneFixe)
TLX_ADRESSE_RESPONSABLE(ModifierTelephoneBureau, const String&, AutreTelephone, ModifierAutreTelephone)
TLX_ADRESSE_RESPONSABLE(ModifierAutorisationEmail, bool, EmailAutorise, ModifierEmailAutorise)
TLX_ADRESSE_RESPONSABLE(ModifierAutorisationSMS, bool, SMSAutorise, ModifierSMSAutorise)
TLX_ADRESSE_RESPONSABLE(ModifierAutorisationCourrierPapier, bool, CourrierPapierAutorise,
                        ModifierCourrierPapierAutorise)
#undef TLX_ADRESSE_RESPONSABLE

void TServiceResponsable::ModifierPortable(uint32_t ANumero,
                                           const std::function<void(TypeTelephonePortable&)>& AChangement) {
    ModifierAdresse(
        ANumero,
        [&](IServiceCoordonnees* s, uint32_t c) {
            TypeCoordonnees actuelles;
            Base()->XiCoordonnees()->LireArticle(c, actuelles);
            AChangement(actuelles.TelephonePortable);
            s->ModifierTelephonePortable(c, actuelles.TelephonePortable);
        },
        [&](TypeCoordonnees& c) { AChangement(c.TelephonePortable); });
}

void TServiceResponsable::ModifierTelephonePortable(uint32_t ANumeroResponsable,
                                                    const String& ATelephonePortable) {
    ModifierPortable(ANumeroResponsable, [&](TypeTelephonePortable& t) { t.Numero = ATelephonePortable; });
}

void TServiceResponsable::ModifierIndicatif(uint32_t ANumeroResponsable, const String& AAIndicatif) {
    ModifierPortable(ANumeroResponsable, [&](TypeTelephonePortable& t) { t.Indicatif = AAIndicatif; });
}

// Without an address, an empty one is made from the defaults and the caller's flag applies;
// on an existing address the flag passed is always true.
void TServiceResponsable::ModifierEmail(uint32_t ANumeroResponsable, const String& AEmail,
                                        bool ACorrDefautEmailAutorise) {
    TypeResponsable r = Lire(ANumeroResponsable);
    EnTransaction([&] {
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        if (Base()->XiCoordonnees()->Existe(r.NumeroCoordonnees)) {
            adresses->ModifierEmail(r.NumeroCoordonnees, AEmail, true);
            return;
        }
        TypeCoordonnees c{};
        Base()->XiCoordonnees()->RemplirArticleDefaut(c);
        adresses->CreerSurModele(c, r.NumeroCoordonnees);
        Table()->ModifierArticle(ANumeroResponsable, r);
        adresses->ModifierEmail(r.NumeroCoordonnees, AEmail, ACorrDefautEmailAutorise);
    });
}

#define TLX_ADRESSE_TABLEAU_RESPONSABLE(Operation, TypeValeur)                                               \
    ComPtr<IResultat> TServiceResponsable::Operation##Tableau(                                               \
        std::span<const uint32_t> ATableauResponsables, TypeValeur AValeur,                                  \
        TypeOptionOperationTableau AOption) {                                                                \
        return Tableau(ATableauResponsables, AOption, [&](uint32_t n) { Operation(n, AValeur); });           \
    }
TLX_ADRESSE_TABLEAU_RESPONSABLE(ModifierAutorisationEmail, bool)
TLX_ADRESSE_TABLEAU_RESPONSABLE(ModifierAutorisationSMS, bool)
TLX_ADRESSE_TABLEAU_RESPONSABLE(ModifierAutorisationCourrierPapier, bool)
TLX_ADRESSE_TABLEAU_RESPONSABLE(ModifierPays, uint32_t)
TLX_ADRESSE_TABLEAU_RESPONSABLE(ModifierIndicatif, const String&)
#undef TLX_ADRESSE_TABLEAU_RESPONSABLE
