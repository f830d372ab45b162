#pragma once
// What the server keeps to publish timetables and run its web space: per resource, the date each
// week of its timetable was published; the settings tree of the web space, whose values, ranks
// and published flags the program's own definition moves together with their defaults and a
// user overrides alone; the page-visit counters per tab, space and day; the days each user of a
// space connected. None opens a transaction of its own: each call writes one row.

#include "declarations/lessonbook/ServicesInternet.h"
#include "declarations/studentlife/ServicePublication.h"
#include "declarations/studentlife/ServicesStatsInternet.h"
#include "services/ServiceBrivel.h"

class TServicePublication : public TServiceBrivel, public virtual IServicePublication {
    TLX_CLASS(TServicePublication, TServiceBrivel)
    TLX_INTERFACES(IServicePublication)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // A "not set" date stands for now, here as in every date given below.
    void CreerSurModele(TypePublication& APublication, uint32_t& ANumeroCree) override;
    // ADate on the weeks 1 to 52 of ADomaine, 0 on the others.
    void Creer(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
               TypeGenrePublication AGenrePublication, const TDateTime& ADate, const TypeDomaine& ADomaine,
               uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) override;
    // ADate on the weeks 1 to 52 of ADomaine; the other weeks keep theirs.
    void ModifierDates(uint32_t ANumeroPublication, const TDateTime& ADate,
                       const TypeDomaine& ADomaine) override;
    // Its summary counts the failures only.
    ComPtr<IResultat> ModifierDatesTableau(std::span<const uint32_t> ATableauPublications,
                                           const TDateTime& ADate, const TypeDomaine& ADomaine,
                                           TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroPublication) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPublications,
                                       TypeOptionOperationTableau AOption) override;
};

class TServicePublicationSurInternet : public TServiceBrivel, public virtual IServicePublicationSurInternet {
    TLX_CLASS(TServicePublicationSurInternet, TServiceBrivel)
    TLX_INTERFACES(IServicePublicationSurInternet)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypePublicationSurInternet& APublicationSurInternet, uint32_t& ANumeroCree) override;
    // Value, rank and flag with their defaults alike, none marked as changed by a user.
    void Creer(uint32_t AIdentPere, const String& ANom, uint32_t AIndice, TypeHttpVariable ATypeVariable,
               const String& AValeur, uint32_t ARangPublication, bool APublie,
               uint32_t& ANumeroCree) override;
    // The caller's record takes the setting's own ident, then replaces it.
    void Modifier(uint32_t ANumeroPublicationSurInternet,
                  TypePublicationSurInternet& APublicationSurInternet) override;
    // A user's change (AValeurModifie) moves the value alone and marks it; the program's own
    // (not AValeurModifie) moves value and default and clears the mark. Nothing is written when
    // the value is already there and either it is a user's change or the default is that value
    // too. The same for the rank and the published flag.
    void ModifierValeur(uint32_t ANumeroPublicationSurInternet, const String& AValeur,
                        bool AValeurModifie) override;
    void ModifierRang(uint32_t ANumeroPublicationSurInternet, uint32_t ARangPublication,
                      bool ARangModifie) override;
    // Written only when the index differs.
    void ModifierIndice(uint32_t ANumeroPublicationSurInternet, uint32_t AIndice) override;
    void ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie, bool APublieModifie) override;
    // The children stay.
    void Supprimer(uint32_t ANumeroPublicationSurInternet) override;
};

class TServiceStatsPageInternet : public TServiceBrivel, public virtual IServiceStatsPageInternet {
    TLX_CLASS(TServiceStatsPageInternet, TServiceBrivel)
    TLX_INTERFACES(IServiceStatsPageInternet)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeStatsPageInternet& AStatsPageInternet, uint32_t& ANumeroCree) override;
    void Creer(TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace, const TDateTime& ADate,
               uint32_t ANombreDAcces, uint32_t ANombreDeVisualisation, const TDateTime& ATempsSurPage,
               uint32_t& ANumeroCree) override;
    void ModifierNombreDAcces(uint32_t ANumeroStatsPageInternet, uint32_t ANombreDAcces) override;
    void Supprimer(uint32_t ANumeroStatsPageInternet) override;
};

class TServiceStatsUtilisateurInternet : public TServiceBrivel,
                                         public virtual IServiceStatsUtilisateurInternet {
    TLX_CLASS(TServiceStatsUtilisateurInternet, TServiceBrivel)
    TLX_INTERFACES(IServiceStatsUtilisateurInternet)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The user must be a row of the space's table of people (a space without one has none).
    void Creer(TypeGenreEspace AEspace, uint32_t ANumeroArticleEspace,
               const TypeTableauFixeDeDomaineJour& AConnexion, uint32_t& ANumeroCree) override;
    void ModifierConnexion(uint32_t ANumeroStatsUtilisateurInternet,
                           const TypeTableauFixeDeDomaineJour& AConnexion) override;
    void Supprimer(uint32_t ANumeroStatsUtilisateurInternet) override;
};
