#pragma once
// The clock times of the places of class-council sessions: one time per session, place of the
// day and start or end; the table refuses a second time at the same key and an unknown session.

#include "declarations/courses/ServicesCours.h"
#include "services/ServiceBrivel.h"

class TServiceHoraireSession : public TServiceBrivel, public virtual IServiceHoraireSession {
    TLX_CLASS(TServiceHoraireSession, TServiceBrivel)
    TLX_INTERFACES(IServiceHoraireSession)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeHoraireSession& AHoraireSession, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroSession, uint32_t APlaceDansJour, TypePositionPlage APositionPlage, const TDateTime& AHoraire,
               uint32_t& ANumeroCree) override;
    void ModifierHoraire(uint32_t ANumeroHoraireSession, const TDateTime& AHoraire) override;
    void Supprimer(uint32_t ANumeroHoraireSession) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauHorairesSession,
                                       TypeOptionOperationTableau AOption) override;
};
