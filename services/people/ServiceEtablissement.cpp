#include "services/people/ServiceEtablissement.h"

#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/orientation/ServicesOrientation.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/appraisals/ServiceOrientationEleve.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesCoordonnees.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"

TLX_CLASS_IMPL(TServiceEtablissement)

TXiEtablissement* TServiceEtablissement::Table() const {
    return Base()->XiEtablissement();
}

void TServiceEtablissement::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiEtablissement* t = Table();
    std::vector<TParametreArticle> articles = {
        {u"CreerSurModele", u"AEtablissement", t, true},
        {u"CreerSurModele", u"ANumeroCree", t},
        {u"Creer", u"ANumeroCree", t},
        {u"ModifierSurModele", u"AEtablissement", t, true},
        {u"SupprimerTableau", u"ATableauEtablissements.Elements", t},
        {u"ModifierGenreEtablissement", u"ANumeroGenreEtablissement", b->XiGenreEtablissement()},
        {u"ModifierZone", u"ANumeroZone", b->XiZone()},
        {u"ModifierVille", u"ANumeroVille", b->XiVille()},
        {u"ModifierCoordonnees", u"ACoordonnees.NumeroVille", b->XiVille()},
        {u"ModifierDepartement", u"ANumeroDepartement", b->XiDepartement()},
        {u"ModifierCoordonnees", u"ACoordonnees.NumeroDepartement", b->XiDepartement()},
        {u"ModifierPays", u"ANumeroPays", b->XiPays()},
        {u"ModifierCoordonnees", u"ACoordonnees.NumeroPays", b->XiPays()},
    };
    for (const char16_t* m : {u"ModifierSurModele",
                              u"ModifierNom",
                              u"ModifierAbreviation",
                              u"ModifierSigle",
                              u"ModifierGenreEtablissement",
                              u"ModifierAcademie",
                              u"ModifierZone",
                              u"ModifierStatut",
                              u"ModifierUtilisation",
                              u"ModifierNumeroRNE",
                              u"ModifierCoordonnees",
                              u"ModifierAdresse1",
                              u"ModifierAdresse2",
                              u"ModifierAdresse3",
                              u"ModifierAdresse4",
                              u"ModifierCodePostal",
                              u"ModifierVille",
                              u"ModifierDepartement",
                              u"ModifierPays",
                              u"ModifierTelSecretariat",
                              u"ModifierTelScolarite",
                              u"ModifierFax",
                              u"ModifierEmail",
                              u"ModifierSiteInternet",
                              u"Supprimer"})
        articles.push_back({m, u"ANumeroEtablissement", t});
    EnregistrerService(IServiceEtablissement::Declaration(), TypesDeClientPersonnes, articles);
    // Asked by the server's own services before they offer a deletion; never by a peer.
    EnregistrerServiceLocal(IServiceIntegriteEtablissement::IID);
}

void TServiceEtablissement::CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) {
    // An address record belongs to one establishment: a copy starts without.
    AEtablissement.NumeroCoordonnees = 0;
    ANumeroCree = Table()->CreerArticle(AEtablissement);
}

void TServiceEtablissement::Creer(const String& ANom, const String& ANumeroRNE,
                                  const TypeUtilisationsEtablissement& AUtilisation, uint32_t& ANumeroCree) {
    TypeEtablissement e{};
    Table()->RemplirArticleDefaut(e);
    e.Nom = ANom;
    e.NumeroRNE = ANumeroRNE;
    e.Utilisation = AUtilisation;
    ANumeroCree = Table()->CreerArticle(e);
}

void TServiceEtablissement::ModifierSurModele(uint32_t ANumeroEtablissement,
                                              const TypeEtablissement& AEtablissement) {
    TypeEtablissement actuel;
    Table()->LireArticle(ANumeroEtablissement, actuel);
    TypeEtablissement e = AEtablissement;
    e.Ident = actuel.Ident;
    e.NumeroCoordonnees = actuel.NumeroCoordonnees;
    Table()->ModifierArticle(ANumeroEtablissement, e);
}

void TServiceEtablissement::ModifierChamp(uint32_t ANumero,
                                          const std::function<void(TypeEtablissement&)>& AModifier) {
    VerifierModificationAutorisee(Table(), ANumero);
    TypeEtablissement e;
    Table()->LireArticle(ANumero, e);
    AModifier(e);
    Table()->ModifierArticle(ANumero, e);
}

#define CHAMP_ETABLISSEMENT(Nom, TypeValeur, Champ)                                                          \
    void TServiceEtablissement::Nom(uint32_t ANumeroEtablissement, TypeValeur v) {                           \
        ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& e) { e.Champ = v; });                     \
    }
CHAMP_ETABLISSEMENT(ModifierNom, const String&, Nom)
CHAMP_ETABLISSEMENT(ModifierAbreviation, const String&, Abreviation)
CHAMP_ETABLISSEMENT(ModifierSigle, const String&, Sigle)
CHAMP_ETABLISSEMENT(ModifierGenreEtablissement, uint32_t, NumeroGenreEtablissement)
CHAMP_ETABLISSEMENT(ModifierAcademie, const String&, Academie)
CHAMP_ETABLISSEMENT(ModifierZone, uint32_t, NumeroZone)
CHAMP_ETABLISSEMENT(ModifierStatut, TypeStatutEtablissement, Statut)
CHAMP_ETABLISSEMENT(ModifierUtilisation, const TypeUtilisationsEtablissement&, Utilisation)
CHAMP_ETABLISSEMENT(ModifierNumeroRNE, const String&, NumeroRNE)
#undef CHAMP_ETABLISSEMENT

void TServiceEtablissement::ModifierCoordonnees(uint32_t ANumeroEtablissement,
                                                const TypeCoordonneesEtablissement& ACoordonnees) {
    VerifierModificationAutorisee(Table(), ANumeroEtablissement);
    TypeEtablissement e;
    Table()->LireArticle(ANumeroEtablissement, e);
    EnTransaction([&] {
        TypeCoordonnees c{};
        Base()->XiCoordonnees()->RemplirArticleDefaut(c);
        c.Adresse1 = ACoordonnees.Adresse1;
        c.Adresse2 = ACoordonnees.Adresse2;
        c.Adresse3 = ACoordonnees.Adresse3;
        c.Adresse4 = ACoordonnees.Adresse4;
        c.CodePostal = ACoordonnees.CodePostal;
        c.NumeroVille = ACoordonnees.NumeroVille;
        c.NumeroDepartement = ACoordonnees.NumeroDepartement;
        c.NumeroPays = ACoordonnees.NumeroPays;
        c.TelephoneFixe = ACoordonnees.TelSecretariat;
        c.TelephonePortable.Numero = ACoordonnees.TelScolarite;
        c.AutreTelephone = ACoordonnees.Fax;
        c.SiteInternet = ACoordonnees.SiteInternet;
        c.Email = ACoordonnees.EMail;
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        if (e.NumeroCoordonnees != 0) {
            adresses->ModifierSurModele(e.NumeroCoordonnees, c);
        } else {
            adresses->CreerSurModele(c, e.NumeroCoordonnees);
            Table()->ModifierArticle(ANumeroEtablissement, e);
        }
    });
}

void TServiceEtablissement::ModifierAdresse(
    uint32_t ANumero, const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
    const std::function<void(TypeCoordonnees&)>& ANouvelle) {
    VerifierModificationAutorisee(Table(), ANumero);
    TypeEtablissement e;
    Table()->LireArticle(ANumero, e);
    EnTransaction([&] {
        if (ModifierAdresseDeLaPersonne(*this, e.NumeroCoordonnees, AExistante, ANouvelle))
            Table()->ModifierArticle(ANumero, e);
    });
}

#define ADRESSE_ETABLISSEMENT(Nom, TypeValeur, Operation, Champ)                                             \
    void TServiceEtablissement::Nom(uint32_t ANumeroEtablissement, TypeValeur v) {                           \
        ModifierAdresse(                                                                                     \
            ANumeroEtablissement, [&](IServiceCoordonnees* s, uint32_t a) { s->Operation(a, v); },           \
            [&](TypeCoordonnees& c) { c.Champ = v; });                                                       \
    }
ADRESSE_ETABLISSEMENT(ModifierAdresse1, const String&, ModifierAdresse1, Adresse1)
ADRESSE_ETABLISSEMENT(ModifierAdresse2, const String&, ModifierAdresse2, Adresse2)
ADRESSE_ETABLISSEMENT(ModifierAdresse3, const String&, ModifierAdresse3, Adresse3)
ADRESSE_ETABLISSEMENT(ModifierAdresse4, const String&, ModifierAdresse4, Adresse4)
ADRESSE_ETABLISSEMENT(ModifierCodePostal, const String&, ModifierCodePostal, CodePostal)
ADRESSE_ETABLISSEMENT(ModifierVille, uint32_t, ModifierNumeroVille, NumeroVille)
ADRESSE_ETABLISSEMENT(ModifierDepartement, uint32_t, ModifierNumeroDepartement, NumeroDepartement)
ADRESSE_ETABLISSEMENT(ModifierPays, uint32_t, ModifierNumeroPays, NumeroPays)
ADRESSE_ETABLISSEMENT(ModifierTelSecretariat, const String&, ModifierTelephoneFixe, TelephoneFixe)
ADRESSE_ETABLISSEMENT(ModifierFax, const String&, ModifierAutreTelephone, AutreTelephone)
ADRESSE_ETABLISSEMENT(ModifierSiteInternet, const String&, ModifierSiteInternet, SiteInternet)
#undef ADRESSE_ETABLISSEMENT

void TServiceEtablissement::ModifierTelScolarite(uint32_t ANumeroEtablissement,
                                                 const String& ATelephoneScolarite) {
    const TypeTelephonePortable telephone{String(), ATelephoneScolarite};
    ModifierAdresse(
        ANumeroEtablissement,
        [&](IServiceCoordonnees* s, uint32_t a) { s->ModifierTelephonePortable(a, telephone); },
        [&](TypeCoordonnees& c) { c.TelephonePortable = telephone; });
}

void TServiceEtablissement::ModifierEmail(uint32_t ANumeroEtablissement, const String& AEmail,
                                          bool ACorrDefautEmailAutorise) {
    VerifierModificationAutorisee(Table(), ANumeroEtablissement);
    TypeEtablissement e;
    Table()->LireArticle(ANumeroEtablissement, e);
    EnTransaction([&] {
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        if (CreerCoordonneesSiAucune(adresses.get(), Base()->XiCoordonnees(), e.NumeroCoordonnees))
            Table()->ModifierArticle(ANumeroEtablissement, e);
        adresses->ModifierEmail(e.NumeroCoordonnees, AEmail, ACorrDefautEmailAutorise);
    });
}

void TServiceEtablissement::Supprimer(uint32_t ANumeroEtablissement) {
    TBaseXiBrv* b = Base();
    TXiEtablissement* t = Table();
    VerifierSuppressionAutorisee(t, ANumeroEtablissement);
    TypeEtablissement e;
    t->LireArticle(ANumeroEtablissement, e);
    auto referencants = [&](TXiClientServeur_* ATable, const char16_t* AChamp) {
        return ReferencantsDeLaPersonne(t, ANumeroEtablissement, ATable, AChamp);
    };
    EnTransaction([&] {
        if (e.NumeroCoordonnees != 0) {
            ComPtr<IServiceCoordonnees> adresses;
            GetServiceCoordonnees(GetListeProxiesServices(), adresses);
            adresses->Supprimer(e.NumeroCoordonnees);
        }
        const std::vector<uint32_t> orientations =
            referencants(b->XiRelationOrientationEtablissement(), u"NumeroEtablissement");
        AppelerSiReferencants<IServiceRelationOrientationEtablissement>(
            *this, orientations, [&](IServiceRelationOrientationEtablissement* s) {
                for (uint32_t r : orientations) s->Supprimer(r);
            });
        const std::vector<uint32_t> specialites =
            referencants(b->XiRelationSpecialiteEtablissement(), u"NumeroEtablissement");
        AppelerSiReferencants<IServiceRelationSpecialiteEtablissement>(
            *this, specialites, [&](IServiceRelationSpecialiteEtablissement* s) {
                for (uint32_t r : specialites) s->Supprimer(r);
            });
        const std::vector<uint32_t> options =
            referencants(b->XiRelationOptionEtablissement(), u"NumeroEtablissement");
        AppelerSiReferencants<IServiceRelationOptionEtablissement>(
            *this, options, [&](IServiceRelationOptionEtablissement* s) {
                s->SupprimerTableau(options, OOT_AnnulerSiErreur);
            });
        const std::vector<uint32_t> langues =
            referencants(b->XiRelationEtablissementLV1(), u"NumeroEtablissement");
        AppelerSiReferencants<IServiceRelationEtablissementLV1>(
            *this, langues,
            [&](IServiceRelationEtablissementLV1* s) { s->SupprimerTableau(langues, OOT_AnnulerSiErreur); });
        TServiceOrientationEleve::Oublier(*this, referencants(b->XiOrientationEleve(), u"NumeroEtablissement"),
                                          &TypeOrientationEleve::NumeroEtablissement);
        const std::vector<uint32_t> eleves = referencants(b->XiEleve(), u"NumeroDernierEtablissement");
        AppelerSiReferencants<IServiceEleve>(*this, eleves, [&](IServiceEleve* s) {
            for (uint32_t n : eleves) s->ModifierDernierEtablissement(n, 0);
        });
        // The school a pupil came from, in the base's pupils and in the imported ones: named by
        // their previous schooling, which the pupils' table would not let go otherwise.
        const std::vector<uint32_t> venus = referencants(b->XiEleve(), u"ScolaritePrecedente.NumeroEtablissement");
        AppelerSiReferencants<IServiceEleve>(*this, venus, [&](IServiceEleve* s) {
            s->ModifierEtablissementAnneePrecedenteTableau(venus, 0, OOT_AnnulerSiErreur);
        });
        TXiEleveGEP* importes = b->XiEleveGEP();
        const std::vector<uint32_t> importesVenus =
            referencants(importes, u"InfoAnneePrecedente.NumeroEtablissement");
        AppelerSiReferencants<IServiceEleveGEPDirect>(*this, importesVenus, [&](IServiceEleveGEPDirect* s) {
            for (uint32_t n : importesVenus) {
                TypeEleveGEP ligne;
                importes->LireArticle(n, ligne);
                ligne.InfoAnneePrecedente.NumeroEtablissement = 0;
                s->ModifierSurModele(n, ligne);
            }
        });
        // Deleting one entry may take others with it: each is looked at when its turn comes.
        const std::vector<uint32_t> historiques = referencants(b->XiHistorique(), u"NumeroEtablissement");
        AppelerSiReferencants<IServiceHistorique>(*this, historiques, [&](IServiceHistorique* s) {
            for (uint32_t h : historiques)
                if (b->XiHistorique()->Existe(h)) s->Supprimer(h);
        });
        const std::vector<uint32_t> professeurs =
            referencants(b->XiRelationProfesseurEtablissementVS(), u"NumeroEtablissement");
        AppelerSiReferencants<IServiceRelationProfesseurEtablissementVS>(
            *this, professeurs, [&](IServiceRelationProfesseurEtablissementVS* s) {
                s->SupprimerTableau(professeurs, OOT_AnnulerSiErreur);
            });
        t->Supprimer(ANumeroEtablissement);
    });
}

ComPtr<IResultat> TServiceEtablissement::SupprimerTableau(std::span<const uint32_t> ATableauEtablissements,
                                                          TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Table(), true, ATableauEtablissements, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}

bool TServiceEtablissement::EstSupprimable(uint32_t ANumeroEtablissement,
                                           bool& AEstUtiliseParEleveOuHistorique) {
    TBaseXiBrv* b = Base();
    TXiEtablissement* t = Table();
    auto nomme = [&](TXiClientServeur_* ATable) {
        return !ReferencantsDeLaPersonne(t, ANumeroEtablissement, ATable).empty();
    };
    AEstUtiliseParEleveOuHistorique = nomme(b->XiEleve()) || nomme(b->XiHistorique());
    if (!t->EstSupprimable(ANumeroEtablissement)) return false;
    for (TXiClientServeur_* table : std::initializer_list<TXiClientServeur_*>{
             b->XiEtablissementBase(), b->XiRelationProfesseurEtablissementVS(),
             b->XiRelationOrientationEtablissement(), b->XiRelationOptionEtablissement(),
             b->XiRelationEtablissementLV1(), b->XiOrientationEleve()})
        if (nomme(table)) return false;
    return true;
}
