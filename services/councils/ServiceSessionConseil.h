#pragma once
// Council sessions: a range of dates with a daily window of places in which class councils are
// placed. Every change of dates or of the window is carried over to the session's councils,
// their unavailabilities and its participants' unavailabilities, which all count places from
// the session's first working day.

#include "declarations/assessment/ServiceSessionConseil.h"
#include "services/ServiceBrivel.h"

class TServiceSessionConseil : public TServiceBrivel, public virtual IServiceSessionConseil {
    TLX_CLASS(TServiceSessionConseil, TServiceBrivel)
    TLX_INTERFACES(IServiceSessionConseil)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSessionConseil& ASessionConseil, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, const TDateTime& ADateDebut, const TDateTime& ADateFin,
               uint32_t APlaceRelativeATlx, uint32_t APlacesParSequence, uint32_t ADureeParJour,
               uint32_t AJoursDansSession, uint32_t APlacesDansSession, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroSessionConseil, TypeSessionConseil& ASessionConseil) override;
    void ModifierLibelle(uint32_t ANumeroSessionConseil, const String& ALibelle) override;
    void ModifierDates(uint32_t ANumeroSessionConseil, const TDateTime& ADateDebut,
                       const TDateTime& ADateFin) override;
    void ModifierJoursEtPlaces(uint32_t ANumeroSessionConseil, uint32_t AJoursDansSession,
                               uint32_t APlacesDansSession) override;
    void ModifierPeriodeNotation(uint32_t ANumeroSessionConseil, uint32_t ANumeroPeriodeNotation) override;
    ComPtr<IResultat> ModifierPeriodeNotationTableau(std::span<const uint32_t> ATableauSessionsConseil,
                                                     uint32_t ANumeroPeriodeNotation,
                                                     TypeOptionOperationTableau AOption) override;
    void TraiterSurModificationPlageDates(uint32_t ANumeroSessionConseil, const TDateTime& ADateDebut,
                                          const TDateTime& ADateFin,
                                          bool ASansVerificationVerrouillage) override;
    void TraiterSurModificationPlageHoraire(uint32_t ANumeroSessionConseil, uint32_t ANouvellePlaceDebut,
                                            uint32_t ANouvellePlaceFin,
                                            uint32_t ANouvellePlaceParSequence) override;
    ComPtr<IResultat>
    TraiterTableauSurModificationPlageHoraire(std::span<const uint32_t> ATableauSessionConseil,
                                              uint32_t ANouvellePlaceDebut, uint32_t ANouvellePlaceFin,
                                              uint32_t ANouvellePlaceParSequence,
                                              TypeOptionOperationTableau AOption) override;
    void TraiterSurChangementAnneeScolaire(uint32_t ANumeroSessionConseil, bool AConserverLesConseils,
                                           bool ADepositionnerLesConseils,
                                           const TDateTime& AAnciennePremiereDate) override;
    ComPtr<IResultat>
    TraiterTableauSurChangementAnneeScolaire(std::span<const uint32_t> ATableauSessionConseil,
                                             bool AConserverLesConseils, bool ADepositionnerLesConseils,
                                             const TDateTime& AAnciennePremiereDate,
                                             TypeOptionOperationTableau AOption) override;
    void TraiterSurModification(uint32_t ANumeroSessionConseil, const TypeSessionConseil& ASessionConseil,
                                int32_t APlaceDebut, int32_t APlaceFin) override;
    void Dupliquer(uint32_t ANumeroSessionConseil, const String& ANouveauLibelle,
                   const TDateTime& ANouvelleDate, bool ASupprimerIndispos, bool ADepositionnerConseils,
                   uint32_t& ANoSessionCree) override;
    void Supprimer(uint32_t ANumeroSessionConseil) override;
    void ModifierProfsObligatoiresSurAjoutConseil(uint32_t ANumeroSessionConseil,
                                                  bool AProfsObligatoiresSurAjoutConseil) override;

private:
    template <class F>
    void ModifierSession(uint32_t ASession, F&& AChangement);
};
