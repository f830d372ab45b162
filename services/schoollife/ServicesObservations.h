#pragma once
// Observations on pupils: the kinds of observation, the observations teachers and staff write
// (at most one forgotten-notebook observation per pupil and day) and the kinds offered to each
// teacher. The predefined kinds are neither changed nor deleted; deleting a kind deletes its
// observations (with their summons events) and its links to teachers.

#include "declarations/studentlife/ServicesObservations.h"
#include "services/ServiceBrivel.h"

class TServiceObservation : public TServiceBrivel, public virtual IServiceObservation {
    TLX_CLASS(TServiceObservation, TServiceBrivel)
    TLX_INTERFACES(IServiceObservation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeObservation& AObservation, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroObservation, TypeObservation& AObservation) override;
    void Modifier(uint32_t ANumeroObservation, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroObservation) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauObservations,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceObservationProfesseurEleve : public TServiceBrivel,
                                           public virtual IServiceObservationProfesseurEleve {
    TLX_CLASS(TServiceObservationProfesseurEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceObservationProfesseurEleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeObservationProfesseurEleve& AObservationProfesseurEleve,
                        uint32_t& ANumeroCree) override;
    void CreerDefautDeCarnetEleveALaDateTime(uint32_t ANumeroEleve, uint32_t ANumeroIndividu,
                                             TypeGenreIndividu AGenreIndividu, const TDateTime& ADateTime,
                                             uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroObservationProfesseurEleve,
                           TypeObservationProfesseurEleve& AObservationProfesseurEleve) override;
    void ModifierPunition(uint32_t ANumeroObservationProfesseurEleve, uint32_t ANumeroPunition) override;
    ComPtr<IResultat> ModifierTableauObsProfElevePunitions(std::span<const uint32_t> ATableauObsProfEleves,
                                                           uint32_t ANumeroPunition,
                                                           TypeOptionOperationTableau AOption) override;
    void ModifierDTVisuWeb(uint32_t ANumeroObservationProfesseurEleve, const TDateTime& ADTVisuWeb) override;
    void Supprimer(uint32_t ANumeroObservationProfesseurEleve) override;
};

class TServiceRelationObservationProfesseur : public TServiceBrivel,
                                              public virtual IServiceRelationObservationProfesseur {
    TLX_CLASS(TServiceRelationObservationProfesseur, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationObservationProfesseur)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationObservationProfesseur& ARelationObservationProfesseur,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroObservation, uint32_t& ANumeroCree) override;
    ComPtr<IResultat> CreerTableau(uint32_t ANumeroProfesseur, std::span<const uint32_t> AObservations,
                                   TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationObservationProfesseur,
                                       TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationObservationProfesseur) override;
};
