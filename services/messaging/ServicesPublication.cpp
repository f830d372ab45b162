#include "services/messaging/ServicesPublication.h"

#include "data/valuetypes/UtilitaireDate.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "storedtables/tables/NetTableBrv_Publication.h"
#include "tables/timetable/TableBrv_Calendrier.h"

TLX_CLASS_IMPL(TServicePublication)
TLX_CLASS_IMPL(TServicePublicationSurInternet)
TLX_CLASS_IMPL(TServiceStatsPageInternet)
TLX_CLASS_IMPL(TServiceStatsUtilisateurInternet)

namespace {

// The tables the base associates with each value of the enumeration G.
template <class G>
std::vector<TXiClientServeur_*> TablesDuGenrePublication(TBaseXiBrv* ABase) {
    if (const auto* tables = ABase->AssocGenre()->TablesDeGenre(TypeInfo<G>())) return *tables;
    return {};
}

void DaterSemainesPublication(TypePublication& APublication, TDateTime ADate, const TypeDomaine& ADomaine) {
    const TDateTime date = TUtilitaireDate::DateTimeExecution(ADate);
    for (uint32_t w = 1; w <= NombreSemainesPublication; ++w)
        if (ADomaine.Contient(w)) APublication.SetDatePublication(w, date);
}

// The rule that keeps a program's definition and a user's override apart: written (true) unless
// the value is there already and either the change is a user's or the default agrees.
template <class V>
bool SurchargerReglage(V& AValeur, V& ADefaut, bool& AModifie, const V& ANouvelle, bool AParUtilisateur) {
    if (AValeur == ANouvelle && (AParUtilisateur || ADefaut == ANouvelle)) return false;
    AValeur = ANouvelle;
    if (!AParUtilisateur) ADefaut = ANouvelle;
    AModifie = AParUtilisateur;
    return true;
}

} // namespace

// Timetable publications --------------------------------------------------------------------

void TServicePublication::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiPublication* t = b->XiPublication();
    const TDeclarationService& d = IServicePublication::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroPublication", t},
                                  {u"ATableauPublications", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroCalendrier", b->XiCalendrier()}},
                                 {{u"APublication", t}});
    articles.push_back({u"Creer", u"ANumeroRessource", nullptr, false, u"AGenreRessourceEx",
                        TablesDuGenrePublication<TypeGenreRessourceEx>(b)});
    EnregistrerService(d, 10, articles);
}

void TServicePublication::CreerSurModele(TypePublication& APublication, uint32_t& ANumeroCree) {
    for (TDateTime& date : APublication.DatesPublication) date = TUtilitaireDate::DateTimeExecution(date);
    ANumeroCree = Base()->XiPublication()->CreerArticle(APublication);
}

void TServicePublication::Creer(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
                                TypeGenrePublication AGenrePublication, const TDateTime& ADate,
                                const TypeDomaine& ADomaine, uint32_t ANumeroCalendrier,
                                uint32_t& ANumeroCree) {
    TXiPublication* t = Base()->XiPublication();
    TypePublication p{};
    t->RemplirArticleDefaut(p);
    p.GenreRessourceEx = AGenreRessourceEx;
    p.NumeroRessource = ANumeroRessource;
    p.GenrePublication = AGenrePublication;
    p.NumeroCalendrier = ANumeroCalendrier;
    for (TDateTime& date : p.DatesPublication) date = TDateTime(0);
    DaterSemainesPublication(p, ADate, ADomaine);
    ANumeroCree = t->CreerArticle(p);
}

void TServicePublication::ModifierDates(uint32_t ANumeroPublication, const TDateTime& ADate,
                                        const TypeDomaine& ADomaine) {
    ModifierLigneLue<TypePublication>(Base()->XiPublication(), ANumeroPublication, [&](TypePublication& p) {
        DaterSemainesPublication(p, ADate, ADomaine);
    });
}

ComPtr<IResultat> TServicePublication::ModifierDatesTableau(std::span<const uint32_t> ATableauPublications,
                                                            const TDateTime& ADate,
                                                            const TypeDomaine& ADomaine,
                                                            TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            Base()->XiPublication(), false, ATableauPublications, AOption, CT_ToutesExceptions,
            [&](uint32_t n) { ModifierDates(n, ADate, ADomaine); }, false);
    });
    return r;
}

void TServicePublication::Supprimer(uint32_t ANumeroPublication) {
    TXiPublication* t = Base()->XiPublication();
    t->VerifierArticle(ANumeroPublication, false);
    t->Supprimer(ANumeroPublication);
}

ComPtr<IResultat> TServicePublication::SupprimerTableau(std::span<const uint32_t> ATableauPublications,
                                                        TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            Base()->XiPublication(), true, ATableauPublications, AOption, CT_ToutesExceptions,
            [&](uint32_t n) { Supprimer(n); }, false);
    });
    return r;
}

// Settings of the web space -----------------------------------------------------------------

void TServicePublicationSurInternet::DeclarerProxies() {
    TXiPublicationSurInternet* t = Base()->XiPublicationSurInternet();
    const TDeclarationService& d = IServicePublicationSurInternet::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroPublicationSurInternet", t}, {u"ANumeroCree", t}},
                                                {{u"APublicationSurInternet", t}}));
}

void TServicePublicationSurInternet::CreerSurModele(TypePublicationSurInternet& APublicationSurInternet,
                                                    uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiPublicationSurInternet()->CreerArticle(APublicationSurInternet);
}

void TServicePublicationSurInternet::Creer(uint32_t AIdentPere, const String& ANom, uint32_t AIndice,
                                           TypeHttpVariable ATypeVariable, const String& AValeur,
                                           uint32_t ARangPublication, bool APublie, uint32_t& ANumeroCree) {
    TXiPublicationSurInternet* t = Base()->XiPublicationSurInternet();
    TypePublicationSurInternet p{};
    t->RemplirArticleDefaut(p);
    p.IdentPere = AIdentPere;
    p.Nom = ANom;
    p.Indice = AIndice;
    p.TypeVariable = ATypeVariable;
    p.Valeur = p.ValeurParDefaut = AValeur;
    p.Rang = p.RangParDefaut = ARangPublication;
    p.Publie = p.PublieParDefaut = APublie;
    p.ValeurModifie = p.RangModifie = p.PublieModifie = false;
    ANumeroCree = t->CreerArticle(p);
}

void TServicePublicationSurInternet::Modifier(uint32_t ANumeroPublicationSurInternet,
                                              TypePublicationSurInternet& APublicationSurInternet) {
    TXiPublicationSurInternet* t = Base()->XiPublicationSurInternet();
    VerifierModificationAutorisee(t, ANumeroPublicationSurInternet);
    APublicationSurInternet.Ident = t->IdentDeNumero(ANumeroPublicationSurInternet);
    t->ModifierArticle(ANumeroPublicationSurInternet, APublicationSurInternet);
}

namespace {

template <class F>
void SurchargerLigne(TServicesBase& AService, TXiPublicationSurInternet* ATable, uint32_t ANumero,
                     F&& ARegle) {
    AService.VerifierModificationAutorisee(ATable, ANumero);
    TypePublicationSurInternet p;
    ATable->LireArticle(ANumero, p);
    if (ARegle(p)) ATable->ModifierArticle(ANumero, p);
}

} // namespace

void TServicePublicationSurInternet::ModifierValeur(uint32_t ANumeroPublicationSurInternet,
                                                    const String& AValeur, bool AValeurModifie) {
    SurchargerLigne(*this, Base()->XiPublicationSurInternet(), ANumeroPublicationSurInternet,
                    [&](TypePublicationSurInternet& p) {
                        return SurchargerReglage(p.Valeur, p.ValeurParDefaut, p.ValeurModifie, AValeur,
                                                 AValeurModifie);
                    });
}

void TServicePublicationSurInternet::ModifierRang(uint32_t ANumeroPublicationSurInternet,
                                                  uint32_t ARangPublication, bool ARangModifie) {
    SurchargerLigne(*this, Base()->XiPublicationSurInternet(), ANumeroPublicationSurInternet,
                    [&](TypePublicationSurInternet& p) {
                        return SurchargerReglage(p.Rang, p.RangParDefaut, p.RangModifie, ARangPublication,
                                                 ARangModifie);
                    });
}

void TServicePublicationSurInternet::ModifierIndice(uint32_t ANumeroPublicationSurInternet,
                                                    uint32_t AIndice) {
    SurchargerLigne(*this, Base()->XiPublicationSurInternet(), ANumeroPublicationSurInternet,
                    [&](TypePublicationSurInternet& p) {
                        if (p.Indice == AIndice) return false;
                        p.Indice = AIndice;
                        return true;
                    });
}

void TServicePublicationSurInternet::ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie,
                                                    bool APublieModifie) {
    SurchargerLigne(*this, Base()->XiPublicationSurInternet(), ANumeroPublicationSurInternet,
                    [&](TypePublicationSurInternet& p) {
                        return SurchargerReglage(p.Publie, p.PublieParDefaut, p.PublieModifie, APublie,
                                                 APublieModifie);
                    });
}

void TServicePublicationSurInternet::Supprimer(uint32_t ANumeroPublicationSurInternet) {
    TXiPublicationSurInternet* t = Base()->XiPublicationSurInternet();
    t->VerifierArticle(ANumeroPublicationSurInternet, false);
    t->Supprimer(ANumeroPublicationSurInternet);
}

// Page visits -------------------------------------------------------------------------------

void TServiceStatsPageInternet::DeclarerProxies() {
    TXiStatsPageInternet* t = Base()->XiStatsPageInternet();
    const TDeclarationService& d = IServiceStatsPageInternet::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d, {{u"ANumeroStatsPageInternet", t}, {u"ANumeroCree", t}},
                                                {{u"AStatsPageInternet", t}}));
}

void TServiceStatsPageInternet::CreerSurModele(TypeStatsPageInternet& AStatsPageInternet,
                                               uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiStatsPageInternet()->CreerArticle(AStatsPageInternet);
}

void TServiceStatsPageInternet::Creer(TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace,
                                      const TDateTime& ADate, uint32_t ANombreDAcces,
                                      uint32_t ANombreDeVisualisation, const TDateTime& ATempsSurPage,
                                      uint32_t& ANumeroCree) {
    TXiStatsPageInternet* t = Base()->XiStatsPageInternet();
    TypeStatsPageInternet s{};
    t->RemplirArticleDefaut(s);
    s.Onglet = AOnglet;
    s.Espace = AEspace;
    s.Date = TDate(ADate);
    s.NombreDAcces = ANombreDAcces;
    s.NombreDeVisualisation = ANombreDeVisualisation;
    s.TempsSurPage = ATempsSurPage;
    ANumeroCree = t->CreerArticle(s);
}

void TServiceStatsPageInternet::ModifierNombreDAcces(uint32_t ANumeroStatsPageInternet,
                                                     uint32_t ANombreDAcces) {
    ModifierLigneLue<TypeStatsPageInternet>(
        Base()->XiStatsPageInternet(), ANumeroStatsPageInternet,
        [&](TypeStatsPageInternet& s) { s.NombreDAcces = ANombreDAcces; });
}

void TServiceStatsPageInternet::Supprimer(uint32_t ANumeroStatsPageInternet) {
    TXiStatsPageInternet* t = Base()->XiStatsPageInternet();
    t->VerifierArticle(ANumeroStatsPageInternet, false);
    t->Supprimer(ANumeroStatsPageInternet);
}

// Users' connections ------------------------------------------------------------------------

void TServiceStatsUtilisateurInternet::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiStatsUtilisateurInternet* t = b->XiStatsUtilisateurInternet();
    const TDeclarationService& d = IServiceStatsUtilisateurInternet::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d, {{u"ANumeroStatsUtilisateurInternet", t}, {u"ANumeroCree", t}}, {});
    articles.push_back({u"Creer", u"ANumeroArticleEspace", nullptr, false, u"AEspace",
                        TablesDuGenrePublication<TypeGenreEspace>(b)});
    EnregistrerService(d, 10, articles);
}

void TServiceStatsUtilisateurInternet::Creer(TypeGenreEspace AEspace, uint32_t ANumeroArticleEspace,
                                             const TypeTableauFixeDeDomaineJour& AConnexion,
                                             uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TXi::VerifierArticle(b->AssocGenre()->TableDuGenre(TypeInfo<TypeGenreEspace>(), int64_t(AEspace)),
                         ANumeroArticleEspace, false);
    TXiStatsUtilisateurInternet* t = b->XiStatsUtilisateurInternet();
    TypeStatsUtilisateurInternet s{};
    t->RemplirArticleDefaut(s);
    s.Espace = AEspace;
    s.NumeroUtilisateur = ANumeroArticleEspace;
    s.RangUtilisateur = 0;
    s.Connexion = AConnexion;
    ANumeroCree = t->CreerArticle(s);
}

void TServiceStatsUtilisateurInternet::ModifierConnexion(uint32_t ANumeroStatsUtilisateurInternet,
                                                         const TypeTableauFixeDeDomaineJour& AConnexion) {
    ModifierLigneLue<TypeStatsUtilisateurInternet>(
        Base()->XiStatsUtilisateurInternet(), ANumeroStatsUtilisateurInternet,
        [&](TypeStatsUtilisateurInternet& s) { s.Connexion = AConnexion; });
}

void TServiceStatsUtilisateurInternet::Supprimer(uint32_t ANumeroStatsUtilisateurInternet) {
    TXiStatsUtilisateurInternet* t = Base()->XiStatsUtilisateurInternet();
    t->VerifierArticle(ANumeroStatsUtilisateurInternet, false);
    t->Supprimer(ANumeroStatsUtilisateurInternet);
}

// The stored settings tree's manager -------------------------------------------------------

namespace {

// The settings service of the base's list; nil when it has none.
ComPtr<IServicePublicationSurInternet> ServiceReglagesDeLaBase(TBaseXi* ABase) {
    return ABase ? ABase->GetService<IServicePublicationSurInternet>() : nullptr;
}

// The predefined tree's manager makes, sets and prunes its nodes through the settings service.
struct TInstallationReglagesPublication {
    TInstallationReglagesPublication() {
        TypeAppelsServicePublicationSurInternet appels;
        appels.Creer = [](TBaseXi* ABase, const TypePublicationSurInternet& ANoeud, uint32_t& ANumeroCree) {
            const auto s = ServiceReglagesDeLaBase(ABase);
            if (s)
                s->Creer(ANoeud.IdentPere, ANoeud.Nom, ANoeud.Indice, ANoeud.TypeVariable, ANoeud.Valeur,
                         ANoeud.Rang, ANoeud.Publie, ANumeroCree);
            return bool(s);
        };
        appels.ModifierValeur = [](TBaseXi* ABase, uint32_t ANumero, const String& AValeur) {
            const auto s = ServiceReglagesDeLaBase(ABase);
            if (s) s->ModifierValeur(ANumero, AValeur, false);
            return bool(s);
        };
        appels.ModifierRang = [](TBaseXi* ABase, uint32_t ANumero, uint32_t ARang) {
            const auto s = ServiceReglagesDeLaBase(ABase);
            if (s) s->ModifierRang(ANumero, ARang, false);
            return bool(s);
        };
        appels.ModifierPublie = [](TBaseXi* ABase, uint32_t ANumero, bool APublie) {
            const auto s = ServiceReglagesDeLaBase(ABase);
            if (s) s->ModifierPublie(ANumero, APublie, false);
            return bool(s);
        };
        appels.Supprimer = [](TBaseXi* ABase, uint32_t ANumero) {
            const auto s = ServiceReglagesDeLaBase(ABase);
            if (s) s->Supprimer(ANumero);
            return bool(s);
        };
        InstallerAppelsServicePublicationSurInternet(appels);
    }
} const kInstallationReglagesPublication;

} // namespace
