#include "services/people/ServicesCoordonnees.h"

#include "declarations/internships/ServicesStages.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/references/TableBrv_Coordonnees.h"

TLX_CLASS_IMPL(TServiceCivilite)
TLX_CLASS_IMPL(TServiceCoordonnees)
TLX_CLASS_IMPL(TServiceCoordonneesMemoire)
TLX_CLASS_IMPL(TServiceDepartement)

// ---------------------------------------------------------------------------------------------
// Civilities

void TServiceCivilite::DeclarerProxies() {
    TXiCivilite* t = Base()->XiCivilite();
    EnregistrerService(IServiceCivilite::Declaration(), TypesDeClientPersonnes,
                       {{u"CreerSurModele", u"ACivilite", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"ModifierNom", u"ANumeroCivilite", t},
                        {u"ModifierOrigineCreation", u"ANumeroCivilite", t},
                        {u"Supprimer", u"ANumeroCivilite", t}});
}

void TServiceCivilite::CreerSurModele(TypeCivilite& ACivilite, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiCivilite()->CreerArticle(ACivilite);
}

void TServiceCivilite::Creer(const String& ANomCivilite, uint32_t& ANumeroCree) {
    TypeCivilite c{};
    Base()->XiCivilite()->RemplirArticleDefaut(c);
    c.Nom = ANomCivilite;
    CreerSurModele(c, ANumeroCree);
}

void TServiceCivilite::ModifierNom(uint32_t ANumeroCivilite, const String& ANom) {
    TXiCivilite* t = Base()->XiCivilite();
    VerifierModificationAutorisee(t, ANumeroCivilite);
    TypeCivilite c;
    t->LireArticle(ANumeroCivilite, c);
    c.Nom = ANom;
    t->ModifierArticle(ANumeroCivilite, c);
}

void TServiceCivilite::ModifierOrigineCreation(uint32_t ANumeroCivilite, TypeOrigineCreationCivilite AOrigineCreation) {
    TXiCivilite* t = Base()->XiCivilite();
    VerifierModificationAutorisee(t, ANumeroCivilite);
    TypeCivilite c;
    t->LireArticle(ANumeroCivilite, c);
    c.OrigineCreation = AOrigineCreation;
    t->ModifierArticle(ANumeroCivilite, c);
}

namespace {
// The persons of a kind lose their civility through the kind's service (none called for none).
template <class I>
void ViderCivilite(IListeServicesInvocables* AListe, const std::vector<uint32_t>& APersonnes) {
    if (APersonnes.empty()) return;
    ComPtr<I> service;
    GetServiceDeListe(AListe, service);
    service->ModifierCiviliteTableau(APersonnes, 0, OOT_AnnulerSiErreur);
}
} // namespace

void TServiceCivilite::Supprimer(uint32_t ANumeroCivilite) {
    TBaseXiBrv* b = Base();
    TXiCivilite* t = b->XiCivilite();
    t->VerifierArticle(ANumeroCivilite, false);
    VerifierSuppressionAutorisee(t, ANumeroCivilite);
    IListeServicesInvocables* liste = GetListeProxiesServices();
    EnTransaction([&] {
        // Each kind clears the civility of its persons through its own array setter.
        ViderCivilite<IServiceInspecteurPedagogique>(
            liste, NumerosParChamp(b->XiInspecteurPedagogique()->IndexCivilite,
                                   &TypeInspecteurPedagogique::NumeroCivilite, ANumeroCivilite));
        ViderCivilite<IServiceResponsable>(
            liste, NumerosParChamp(b->XiResponsable()->IndexCivilite, &TypeResponsable::NumeroCivilite, ANumeroCivilite));
        ViderCivilite<IServicePersonnel>(
            liste, NumerosParChamp(b->XiPersonnel()->IndexCivilite, &TypePersonnel::NumeroCivilite, ANumeroCivilite));
        ViderCivilite<IServiceProfesseur>(
            liste, NumerosParChamp(b->XiProfesseur()->IndexCivilite, &TypeProfesseur::NumeroCivilite, ANumeroCivilite));
        ViderCivilite<IServiceResponsableGEP>(
            liste, NumerosParChamp(b->XiResponsableGEP()->IndexCivilite, &TypeResponsableGEP::NumeroCivilite,
                                   ANumeroCivilite));
        ViderCivilite<IServiceMaitreDeStage>(
            liste, NumerosParChamp(b->XiMaitreDeStage()->IndexCivilite, &TypeMaitreDeStage::NumeroCivilite,
                                   ANumeroCivilite));
        t->Supprimer(ANumeroCivilite);
    });
}

// ---------------------------------------------------------------------------------------------
// Addresses

String IndicatifCorrige(const String& AIndicatif, const String& ANumero) {
    if (ANumero.size() < 4) return AIndicatif;
    String chiffres;
    for (char16_t c : ANumero)
        if (c != u' ') chiffres += c;
    static const struct {
        const char16_t* Prefixe;
        const char16_t* Indicatif;
    } kOutreMer[] = {{u"0694", u"+594"}, {u"0690", u"+590"}, {u"0696", u"+596"}, {u"0692", u"+262"}, {u"0693", u"+262"}};
    for (const auto& o : kOutreMer)
        if (chiffres.compare(0, 4, o.Prefixe) == 0) return o.Indicatif;
    return AIndicatif;
}

bool CreerCoordonneesSiAucune(IServiceCoordonnees* AAdresses, TXiCoordonnees* ATable, uint32_t& ANumeroCoordonnees,
                              const std::function<void(TypeCoordonnees&)>& ANouvelle) {
    if (ATable->Existe(ANumeroCoordonnees)) return false;
    TypeCoordonnees c{};
    ATable->RemplirArticleDefaut(c);
    if (ANouvelle) ANouvelle(c);
    AAdresses->CreerSurModele(c, ANumeroCoordonnees);
    return true;
}

TXiCoordonnees* TServiceCoordonnees::Table() const { return Base()->XiCoordonnees(); }

void TServiceCoordonnees::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiCoordonnees* t = Table();
    std::vector<TParametreArticle> articles = {
        {u"CreerSurModele", u"ACoordonnees", t, true},
        {u"CreerSurModele", u"ANumeroCree", t},
        {u"ModifierSurModele", u"ACoordonnees", t, true},
        {u"FaireSurChangement", u"AOldNumeroCoordonnees", t},
        {u"FaireSurChangement", u"ANewNumeroCoordonnees", t},
        {u"ModifierNumeroVille", u"ANumeroVille", b->XiVille()},
        {u"ModifierNumeroVilleTableau", u"ANumeroVille", b->XiVille()},
        {u"ModifierNumeroDepartement", u"ANumeroDepartement", b->XiDepartement()},
        {u"ModifierNumeroDepartementTableau", u"ANumeroDepartement", b->XiDepartement()},
        {u"ModifierNumeroPays", u"ANumeroPays", b->XiPays()},
        {u"ModifierNumeroPaysTableau", u"ANumeroPays", b->XiPays()},
    };
    // Every other operation takes its address first, or an array of them.
    for (const TDeclarationMethode& m : IServiceCoordonnees::Declaration().Methodes) {
        const String nom = m.Nom;
        if (nom.ends_with(u"Tableau"))
            articles.push_back({m.Nom, u"ATableauCoordonnees.Elements", t});
        else if (nom != u"CreerSurModele" && nom != u"FaireSurChangement" && nom != u"MettreAJourIndicatifsTelephonique")
            articles.push_back({m.Nom, u"ANumeroCoordonnees", t});
    }
    EnregistrerService(IServiceCoordonnees::Declaration(), TypesDeClientPersonnes, articles);
}

void TServiceCoordonnees::CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
    ANumeroCree = Table()->CreerArticle(ACoordonnees);
}

void TServiceCoordonnees::ModifierSurModele(uint32_t ANumeroCoordonnees, const TypeCoordonnees& ACoordonnees) {
    TypeCoordonnees stocke;
    Table()->LireArticle(ANumeroCoordonnees, stocke);
    TypeCoordonnees copie = ACoordonnees;
    copie.Ident = stocke.Ident;
    Table()->ModifierArticle(ANumeroCoordonnees, copie);
}

void TServiceCoordonnees::ModifierChamp(uint32_t ANumero, const std::function<void(TypeCoordonnees&)>& AChangement) {
    VerifierModificationAutorisee(Table(), ANumero);
    TypeCoordonnees c;
    Table()->LireArticle(ANumero, c);
    AChangement(c);
    Table()->ModifierArticle(ANumero, c);
}

void TServiceCoordonnees::ModifierAdresse1(uint32_t ANumeroCoordonnees, const String& AAdresse1) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.Adresse1 = AAdresse1; });
}
void TServiceCoordonnees::ModifierAdresse2(uint32_t ANumeroCoordonnees, const String& AAdresse2) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.Adresse2 = AAdresse2; });
}
void TServiceCoordonnees::ModifierAdresse3(uint32_t ANumeroCoordonnees, const String& AAdresse3) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.Adresse3 = AAdresse3; });
}
void TServiceCoordonnees::ModifierAdresse4(uint32_t ANumeroCoordonnees, const String& AAdresse4) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.Adresse4 = AAdresse4; });
}
void TServiceCoordonnees::ModifierCodePostal(uint32_t ANumeroCoordonnees, const String& ACodePostal) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.CodePostal = ACodePostal; });
}
void TServiceCoordonnees::ModifierNumeroVille(uint32_t ANumeroCoordonnees, uint32_t ANumeroVille) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.NumeroVille = ANumeroVille; });
}
ComPtr<IResultat> TServiceCoordonnees::ModifierNumeroVilleTableau(std::span<const uint32_t> ATableauCoordonnees,
                                                                  uint32_t ANumeroVille,
                                                                  TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), false, ATableauCoordonnees, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { ModifierNumeroVille(n, ANumeroVille); });
}
void TServiceCoordonnees::ModifierNumeroDepartement(uint32_t ANumeroCoordonnees, uint32_t ANumeroDepartement) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.NumeroDepartement = ANumeroDepartement; });
}
ComPtr<IResultat> TServiceCoordonnees::ModifierNumeroDepartementTableau(std::span<const uint32_t> ATableauCoordonnees,
                                                                        uint32_t ANumeroDepartement,
                                                                        TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), false, ATableauCoordonnees, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { ModifierNumeroDepartement(n, ANumeroDepartement); });
}
void TServiceCoordonnees::ModifierNumeroPays(uint32_t ANumeroCoordonnees, uint32_t ANumeroPays) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.NumeroPays = ANumeroPays; });
}
ComPtr<IResultat> TServiceCoordonnees::ModifierNumeroPaysTableau(std::span<const uint32_t> ATableauCoordonnees,
                                                                 uint32_t ANumeroPays,
                                                                 TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), false, ATableauCoordonnees, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { ModifierNumeroPays(n, ANumeroPays); });
}
void TServiceCoordonnees::ModifierAdressePrivee(uint32_t ANumeroCoordonnees, bool AAdressePrivee) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.AdressePrivee = AAdressePrivee; });
}
void TServiceCoordonnees::ModifierTelephoneFixe(uint32_t ANumeroCoordonnees, const String& ATelephoneFixe) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.TelephoneFixe = ATelephoneFixe; });
}
void TServiceCoordonnees::ModifierTelephonePortable(uint32_t ANumeroCoordonnees,
                                                    const TypeTelephonePortable& ATelephonePortable) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) {
        c.TelephonePortable = ATelephonePortable;
        c.TelephonePortable.Indicatif = IndicatifCorrige(ATelephonePortable.Indicatif, ATelephonePortable.Numero);
    });
}
void TServiceCoordonnees::ModifierSMSAutorise(uint32_t ANumeroCoordonnees, bool ASMSAutorise) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.SMSAutorise = ASMSAutorise; });
}
void TServiceCoordonnees::ModifierAutreTelephone(uint32_t ANumeroCoordonnees, const String& AAutreTelephone) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.AutreTelephone = AAutreTelephone; });
}
void TServiceCoordonnees::ModifierEmail(uint32_t ANumeroCoordonnees, const String& AEmail,
                                        bool ACorrDefautEmailAutorise) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) {
        const bool avaitEmail = !c.Email.empty();
        c.Email = AEmail;
        if (ACorrDefautEmailAutorise && (!avaitEmail || AEmail.empty())) c.EmailAutorise = !AEmail.empty();
    });
}
void TServiceCoordonnees::ModifierEmailAutorise(uint32_t ANumeroCoordonnees, bool AEmailAutorise) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.EmailAutorise = AEmailAutorise; });
}
void TServiceCoordonnees::ModifierCourrierPapierAutorise(uint32_t ANumeroCoordonnees, bool ACourrierPapierAutorise) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.CourrierPapierAutorise = ACourrierPapierAutorise; });
}
void TServiceCoordonnees::ModifierSiteInternet(uint32_t ANumeroCoordonnees, const String& ASiteInternet) {
    ModifierChamp(ANumeroCoordonnees, [&](TypeCoordonnees& c) { c.SiteInternet = ASiteInternet; });
}

ComPtr<IResultat> TServiceCoordonnees::MettreAJourIndicatifsTelephonique(const String& AAncienIndicatif,
                                                                         const String& ANouvelIndicatif,
                                                                         TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> numeros;
    for (auto p = Table()->GetEnumerator(); p.Suivant();) numeros.push_back(p.Numero());
    return ExecuterTableau(Table(), false, numeros, AOption, CT_ToutesExceptions, [&](uint32_t n) {
        VerifierModificationAutorisee(Table(), n);
        TypeCoordonnees c;
        Table()->LireArticle(n, c);
        if (!AnsiSameText(c.TelephonePortable.Indicatif, AAncienIndicatif)) return;
        c.TelephonePortable.Indicatif = ANouvelIndicatif;
        Table()->ModifierArticle(n, c);
    });
}

void TServiceCoordonnees::FaireSurChangement(uint32_t AOldNumeroCoordonnees, uint32_t ANewNumeroCoordonnees,
                                             bool AAvecSuppression) {
    if (AOldNumeroCoordonnees == ANewNumeroCoordonnees) return;
    if (Table()->Existe(ANewNumeroCoordonnees) && Table()->NombreReferences(ANewNumeroCoordonnees) > 0)
        LeverModificationImpossible(Table());
    if (AAvecSuppression && Table()->Existe(AOldNumeroCoordonnees)) {
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        adresses->Supprimer(AOldNumeroCoordonnees);
    }
}

void TServiceCoordonnees::Supprimer(uint32_t ANumeroCoordonnees) {
    VerifierSuppressionAutorisee(Table(), ANumeroCoordonnees);
    TBaseXiBrv* b = Base();
    IListeServicesInvocables* liste = GetListeProxiesServices();
    EnTransaction([&] {
        TXiEtablissement* etablissements = b->XiEtablissement();
        const auto etablissementsDeLAdresse =
            NumerosParChamp(etablissements->IndexCoordonnees, &TypeEtablissement::NumeroCoordonnees, ANumeroCoordonnees);
        if (!etablissementsDeLAdresse.empty()) {
            TypeEtablissement e;
            etablissements->LireArticle(etablissementsDeLAdresse.front(), e);
            e.NumeroCoordonnees = 0;
            etablissements->ModifierArticle(etablissementsDeLAdresse.front(), e);
        }
        auto premier = [](const std::vector<uint32_t>& ANumeros) { return ANumeros.empty() ? 0u : ANumeros.front(); };
        if (uint32_t p = premier(NumerosParChamp(b->XiPersonnel()->IndexCoordonnees, &TypePersonnel::NumeroCoordonnees, ANumeroCoordonnees))) {
            ComPtr<IServicePersonnel> s;
            GetServicePersonnel(liste, s);
            s->ModifierReferenceCoordonnees(p, 0, false);
        }
        if (uint32_t p = premier(b->XiEleve()->NumerosElevesDesCoordonnees(ANumeroCoordonnees))) {
            ComPtr<IServiceEleve> s;
            GetServiceEleve(liste, s);
            s->ModifierCoordonnees(p, 0, false);
        }
        if (uint32_t p = premier(NumerosParChamp(b->XiResponsable()->IndexCoordonnees, &TypeResponsable::NumeroCoordonnees,
                                                 ANumeroCoordonnees))) {
            ComPtr<IServiceResponsable> s;
            GetServiceResponsable(liste, s);
            s->ModifierCoordonnees(p, 0, false);
        }
        if (uint32_t p = premier(NumerosParChamp(b->XiProfesseur()->IndexCoordonnees, &TypeProfesseur::NumeroCoordonnees,
                                                 ANumeroCoordonnees))) {
            ComPtr<IServiceProfesseur> s;
            GetServiceProfesseur(liste, s);
            s->ModifierNumeroCoordonnees(p, 0, false);
        }
        Table()->Supprimer(ANumeroCoordonnees);
    });
}

ComPtr<IResultat> TServiceCoordonnees::SupprimerTableau(std::span<const uint32_t> ATableauCoordonnees,
                                                        TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), true, ATableauCoordonnees, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}

// ---------------------------------------------------------------------------------------------
// Addresses of the imported data

TXiCoordonneesMemoire* TServiceCoordonneesMemoire::Table() const { return Base()->XiCoordonneesMemoire(); }

void TServiceCoordonneesMemoire::DeclarerProxies() {
    EnregistrerServiceLocal(IServiceCoordonneesMemoire::IID);
}

void TServiceCoordonneesMemoire::CreerMemoireSurModele(TypeCoordonnees& ACoordonneesMemoire, uint32_t& ANumeroCree) {
    ANumeroCree = Table()->CreerArticle(ACoordonneesMemoire);
}

void TServiceCoordonneesMemoire::ModifierMemoireSurModele(uint32_t ANumeroCoordonneesMemoire,
                                                          const TypeCoordonnees& ACoordonneesMemoire) {
    TypeCoordonnees stocke;
    Table()->LireArticle(ANumeroCoordonneesMemoire, stocke);
    TypeCoordonnees copie = ACoordonneesMemoire;
    copie.Ident = stocke.Ident;
    Table()->ModifierArticle(ANumeroCoordonneesMemoire, copie);
}

void TServiceCoordonneesMemoire::ModifierVilleMemoire(uint32_t ANumeroCoordonneesMemoire, uint32_t ANumeroVille) {
    VerifierModificationAutorisee(Table(), ANumeroCoordonneesMemoire);
    TypeCoordonnees c;
    Table()->LireArticle(ANumeroCoordonneesMemoire, c);
    c.NumeroVille = ANumeroVille;
    Table()->ModifierArticle(ANumeroCoordonneesMemoire, c);
}

ComPtr<IResultat> TServiceCoordonneesMemoire::ModifierVilleTableauMemoire(
    std::span<const uint32_t> ATableauCoordonneesMemoire, uint32_t ANumeroVille, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), false, ATableauCoordonneesMemoire, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { ModifierVilleMemoire(n, ANumeroVille); });
}

void TServiceCoordonneesMemoire::ModifierPaysMemoire(uint32_t ANumeroCoordonneesMemoire, uint32_t ANumeroPays) {
    VerifierModificationAutorisee(Table(), ANumeroCoordonneesMemoire);
    TypeCoordonnees c;
    Table()->LireArticle(ANumeroCoordonneesMemoire, c);
    c.NumeroPays = ANumeroPays;
    Table()->ModifierArticle(ANumeroCoordonneesMemoire, c);
}

ComPtr<IResultat> TServiceCoordonneesMemoire::ModifierPaysTableauMemoire(
    std::span<const uint32_t> ATableauCoordonneesMemoire, uint32_t ANumeroPays, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), false, ATableauCoordonneesMemoire, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { ModifierPaysMemoire(n, ANumeroPays); });
}

void TServiceCoordonneesMemoire::SupprimerMemoire(uint32_t ANumeroCoordonneesMemoire) {
    VerifierSuppressionAutorisee(Table(), ANumeroCoordonneesMemoire);
    Table()->Supprimer(ANumeroCoordonneesMemoire);
}

ComPtr<IResultat> TServiceCoordonneesMemoire::SupprimerTableauMemoire(
    std::span<const uint32_t> ATableauCoordonneesMemoire, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), true, ATableauCoordonneesMemoire, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { SupprimerMemoire(n); });
}

// ---------------------------------------------------------------------------------------------
// Departments

void TServiceDepartement::DeclarerProxies() {
    TXiDepartement* t = Base()->XiDepartement();
    EnregistrerService(IServiceDepartement::Declaration(), TypesDeClientPersonnes,
                       {{u"CreerSurModele", u"ADepartement", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"Modifier", u"ANumeroDepartement", t},
                        {u"Modifier", u"ADepartement", t, true},
                        {u"ModifierCode", u"ANumeroDepartement", t},
                        {u"ModifierLibelle", u"ANumeroDepartement", t},
                        {u"Supprimer", u"ANumeroDepartement", t},
                        {u"SupprimerTableau", u"ATableauDepartements.Elements", t}});
}

void TServiceDepartement::CreerSurModele(TypeDepartement& ADepartement, uint32_t& ANumeroCree) {
    ADepartement.Code = TXiDepartement::NormaliserCode(ADepartement.Code);
    ANumeroCree = Base()->XiDepartement()->CreerArticle(ADepartement);
}

void TServiceDepartement::Creer(const String& ACode, const String& ALibelle, uint32_t& ANumeroCree) {
    TypeDepartement d{};
    Base()->XiDepartement()->RemplirArticleDefaut(d);
    d.Code = ACode;
    d.Libelle = ALibelle;
    CreerSurModele(d, ANumeroCree);
}

void TServiceDepartement::Modifier(uint32_t ANumeroDepartement, TypeDepartement& ADepartement) {
    TypeDepartement stocke;
    Base()->XiDepartement()->LireArticle(ANumeroDepartement, stocke);
    ADepartement.Ident = stocke.Ident;
    Base()->XiDepartement()->ModifierArticle(ANumeroDepartement, ADepartement);
}

void TServiceDepartement::ModifierCode(uint32_t ANumeroDepartement, const String& ACode) {
    TypeDepartement d;
    Base()->XiDepartement()->LireArticle(ANumeroDepartement, d);
    d.Code = ACode;
    Base()->XiDepartement()->ModifierArticle(ANumeroDepartement, d);
}

void TServiceDepartement::ModifierLibelle(uint32_t ANumeroDepartement, const String& ALibelle) {
    TypeDepartement d;
    Base()->XiDepartement()->LireArticle(ANumeroDepartement, d);
    d.Libelle = ALibelle;
    Base()->XiDepartement()->ModifierArticle(ANumeroDepartement, d);
}

void TServiceDepartement::Supprimer(uint32_t ANumeroDepartement) {
    TBaseXiBrv* b = Base();
    b->XiDepartement()->VerifierArticle(ANumeroDepartement, false);
    IListeServicesInvocables* liste = GetListeProxiesServices();
    EnTransaction([&] {
        TXiVille* villes = b->XiVille();
        for (uint32_t ville : villes->NumerosParDepartement(ANumeroDepartement)) {
            TypeVille v;
            villes->LireArticle(ville, v);
            const uint32_t jumelle = villes->ChercherParLibelleEtDepartement(v.Libelle, 0);
            if (jumelle == 0 || jumelle == ville) {
                ComPtr<IServiceVille> s;
                GetServiceVille(liste, s);
                s->ModifierDepartement(ville, 0);
                continue;
            }
            if (villes->NombreReferences(ville) > 0) {
                const std::vector<uint32_t> adresses = b->XiCoordonnees()->NumerosParVille(ville);
                if (!adresses.empty()) {
                    ComPtr<IServiceCoordonnees> s;
                    GetServiceCoordonnees(liste, s);
                    s->ModifierNumeroVilleTableau(adresses, jumelle, OOT_AnnulerSiErreur);
                }
                TypeEleve cleEleve{};
                cleEleve.InfoNaissance.NumeroVilleNaissance = ville;
                const std::vector<uint32_t> eleves = b->XiEleve()->IndexVilleNaissance->NumerosCorrespondants(cleEleve, 1);
                if (!eleves.empty()) {
                    ComPtr<IServiceEleve> s;
                    GetServiceEleve(liste, s);
                    s->ModifierVilleNaissanceTableau(eleves, jumelle, OOT_AnnulerSiErreur);
                }
                TypeEleveGEP cleGEP{};
                cleGEP.InfoNaissance.NumeroVilleNaissance = ville;
                for (uint32_t e : b->XiEleveGEP()->IndexVilleNaissance->NumerosCorrespondants(cleGEP, 1)) {
                    TypeEleveGEP importe;
                    b->XiEleveGEP()->LireArticle(e, importe);
                    importe.InfoNaissance.NumeroVilleNaissance = jumelle;
                    ComPtr<IServiceEleveGEPDirect> s;
                    GetServiceEleveGEPDirect(liste, s);
                    s->ModifierSurModele(e, importe);
                }
                const std::vector<uint32_t> memoire = b->XiCoordonneesMemoire()->NumerosParVille(ville);
                if (!memoire.empty()) {
                    ComPtr<IServiceCoordonneesMemoire> s;
                    GetServiceCoordonneesMemoire(liste, s);
                    s->ModifierVilleTableauMemoire(memoire, jumelle, OOT_AnnulerSiErreur);
                }
            }
            ComPtr<IServiceVille> s;
            GetServiceVille(liste, s);
            s->Supprimer(ville);
        }
        const std::vector<uint32_t> adresses = b->XiCoordonnees()->NumerosParDepartement(ANumeroDepartement);
        if (!adresses.empty()) {
            ComPtr<IServiceCoordonnees> s;
            GetServiceCoordonnees(liste, s);
            s->ModifierNumeroDepartementTableau(adresses, 0, OOT_AnnulerSiErreur);
        }
        b->XiDepartement()->Supprimer(ANumeroDepartement);
    });
}

ComPtr<IResultat> TServiceDepartement::SupprimerTableau(std::span<const uint32_t> ATableauDepartements,
                                                        TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiDepartement(), true, ATableauDepartements, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}
