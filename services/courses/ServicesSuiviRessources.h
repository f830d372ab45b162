#pragma once
// Two record services of the course area: the replacement requests of cancelled courses (which
// teacher was asked, or excluded, for a week, and the letter sent to him), and the per-week
// dates at which each resource's timetable last changed, by kind of change, so that the rest
// of the server can tell which timetables changed and when. An array form runs in one
// transaction, so that a client's call is one commit; an element that fails leaves no change.

#include "declarations/courses/ServicesCours.h"
#include "services/ServiceBrivel.h"

class TServiceInfosDemandeRemplacement : public TServiceBrivel, public virtual IServiceInfosDemandeRemplacement {
    TLX_CLASS(TServiceInfosDemandeRemplacement, TServiceBrivel)
    TLX_INTERFACES(IServiceInfosDemandeRemplacement)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroAnnulation, uint32_t ASemaineRemplacement, uint32_t ANumeroProfesseur,
               bool AEstProfesseurExclu, uint32_t ANumeroLettreEnvoyee, uint32_t& ANumeroCree) override;
    void CreerSurModele(TypeInfosDemandeRemplacement& AInfosDemandeRemplacement, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroInfosDemandeRemplacement,
                           TypeInfosDemandeRemplacement& AInfosDemandeRemplacement) override;
    // Modifies the request when the number designates one, else creates it from the record.
    void ModifierSinonCreerSurModele(uint32_t ANumeroInfosDemandeRemplacement,
                                     TypeInfosDemandeRemplacement& AInfosDemandeRemplacement,
                                     uint32_t& ANumeroInfosDemandeRemplacementCree) override;
    void ModifierEstProfesseurExclu(uint32_t ANumeroInfosDemandeRemplacement, bool AEstProfesseurExclu) override;
    void ModifierLettreEnvoyee(uint32_t ANumeroInfosDemandeRemplacement, uint32_t ANumeroLettreEnvoyee) override;
    ComPtr<IResultat> ModifierLettreEnvoyeeTableau(std::span<const uint32_t> ATableauInfosDemandesRemplacement,
                                                   uint32_t ANumeroLettreEnvoyee,
                                                   TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroInfosDemandeRemplacement) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauInfosDemandesRemplacement,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceModificationRessource : public TServiceBrivel, public virtual IServiceModificationRessource {
    TLX_CLASS(TServiceModificationRessource, TServiceBrivel)
    TLX_INTERFACES(IServiceModificationRessource)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeModificationRessource& AModificationRessource, uint32_t& ANumeroCree) override;
    // The weeks of the domain dated now, every other week 0.
    void Creer(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
               TypeGenreModificationRessource AGenreModification, const TypeDomaine& ADomaineTraitement,
               uint32_t& ANumeroCree) override;
    // The weeks of the domain dated now; the others keep their dates.
    void ModifierDatesModification(uint32_t ANumeroModificationRessource, const TypeDomaine& ADomaineTraitement) override;
    ComPtr<IResultat> ModifierDatesModificationTableau(std::span<const uint32_t> ATableauModificationsRessource,
                                                       const TypeDomaine& ADomaineTraitement,
                                                       TypeOptionOperationTableau AOption) override;
    // For each kind asked, the resource's row of that kind dated now on the domain's weeks
    // (created when it has none).
    void MarquerModifieeALaDateRessourceDuGenre(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
                                                const TypeGenresModificationRessource& AGenresModification,
                                                const TypeDomaine& ADomaine) override;
    // Each resource of the course's links that meet the domain, marked on the weeks common to
    // its link, the domain and the school year.
    void MarquerModifieeALaDateRessourcesDeCours(uint32_t ANumeroCours,
                                                 const TypeGenresModificationRessource& AGenresModification,
                                                 const TypeDomaine& ADomaine) override;
    void Supprimer(uint32_t ANumeroModificationRessource) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauModificationsRessource,
                                       TypeOptionOperationTableau AOption) override;

private:
    void Marquer(TypeGenreRessourceEx AGenre, uint32_t ARessource, TypeGenresModificationRessource AGenres,
                 const TypeDomaine& ADomaine, TDateTime AMaintenant);
};
