#pragma once
// The ranges of session places on which a participant of a council session (a teacher, pupil,
// guardian or staff member, by genre and number) cannot attend. Adding a range merges it with
// those it meets or touches; removing one splits those it crosses; a move with the session's
// dates is clipped to the session's places, a range left outside them deleted.

#include "declarations/assessment/ServiceIndisponibiliteParticipantConseil.h"
#include "services/ServiceBrivel.h"
#include "services/councils/PlagesIndisponibles.h"

class TServiceIndisponibiliteParticipantConseil : public TServiceBrivel,
                                                  public virtual IServiceIndisponibiliteParticipantConseil {
    TLX_CLASS(TServiceIndisponibiliteParticipantConseil, TServiceBrivel)
    TLX_INTERFACES(IServiceIndisponibiliteParticipantConseil)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroSession, uint32_t APlaceDebut, uint32_t APlaceFin,
               TypeParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant, uint32_t& ANumeroCree) override;
    void ModifierPlaces(uint32_t ANumeroIndisponibiliteParticipantConseil, uint32_t APlaceDebut,
                        uint32_t APlaceFin) override;
    // Moved back by the offset's days, clipped to the places the session holds; deleted when
    // none of it is left there.
    void DecalerSurModification(uint32_t ANumeroIndisponibiliteParticipantConseil, int32_t AOffSetDateDebut,
                                int32_t ADureeParJourSession) override;
    ComPtr<IResultat> DecalerTableauSurModification(std::span<const uint32_t> ATableauIndisposParticipant,
                                                    int32_t AOffSetDateDebut, int32_t ADureeParJourSession,
                                                    TypeOptionOperationTableau AOption) override;
    void EnleverAuParticipantConseil(uint32_t ANumeroSession, TypeParticipantConseil AGenreParticipant,
                                     uint32_t ANumeroParticipant, uint32_t AEffaceDebut, uint32_t AEffaceFin) override;
    void AjouterAuParticipantConseil(uint32_t ANumeroSession, TypeParticipantConseil AGenreParticipant,
                                     uint32_t ANumeroParticipant, uint32_t AAjoutDebut, uint32_t AAjoutFin) override;
    void Supprimer(uint32_t ANumeroIndisponibiliteParticipantConseil) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauIndisponibilitesParticipantConseil,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The session (none allowed) and the participant checked; his ranges in that session.
    TPlagesIndisponibles PlagesDuParticipant(uint32_t ASession, TypeParticipantConseil AGenre, uint32_t AParticipant);
};
