#pragma once
// The parents' meeting sessions: their settings, written one by one (none moves or unplaces a
// meeting by itself: the client asks the meetings service for that), and their deletion with
// everything that hangs on them, in one transaction.

#include "declarations/studentlife/ServicesSessionsRencontre.h"
#include "services/ServiceBrivel.h"

class TServiceSessionRencontre : public TServiceBrivel, public virtual IServiceSessionRencontre {
    TLX_CLASS(TServiceSessionRencontre, TServiceBrivel)
    TLX_INTERFACES(IServiceSessionRencontre)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The table refuses a label already used.
    void CreerSurModele(TypeSessionRencontre& ASessionRencontre, uint32_t& ANumeroCree) override;
    // The default record and every field given; the two gaps stay 0.
    void Creer(const String& ALibelle, const TDateTime& AJour, uint32_t ADebutSession, uint32_t ADuree,
               uint32_t ADureeRencontre, uint32_t ANumeroPeriodeCalendrier, bool AAvecCoursExceptionnels,
               bool ADoublerDureeRencontreParDefaut, TypeGenreChoixMatiereRencontre AChoixMatiereRencontre,
               TypeGenreChoixClasseRencontre AChoixClasseRencontre, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroSessionRencontre, const String& ALibelle) override;
    void ModifierJour(uint32_t ANumeroSessionRencontre, const TDateTime& AJour) override;
    void ModifierDebut(uint32_t ANumeroSessionRencontre, uint32_t ADebutSession) override;
    void ModifierDuree(uint32_t ANumeroSessionRencontre, uint32_t ADuree) override;
    // The period must exist (0 refused).
    void ModifierPeriodeCalendrier(uint32_t ANumeroSessionRencontre, uint32_t ANumeroPeriodeCalendrier) override;
    ComPtr<IResultat> ModifierPeriodeCalendrierTableau(std::span<const uint32_t> ATableauSessionsRencontre,
                                                       uint32_t ANumeroPeriodeCalendrier,
                                                       TypeOptionOperationTableau AOption) override;
    void ModifierDureeRencontre(uint32_t ANumeroSessionRencontre, uint32_t ADuree) override;
    void ModifierDureeInterRencontresProfesseurs(uint32_t ANumeroSessionRencontre,
                                                 uint32_t ADureeInterRencontresProfesseurs) override;
    void ModifierDureeInterRencontresResponsables(uint32_t ANumeroSessionRencontre,
                                                  uint32_t ADureeInterRencontresResponsables) override;
    void ModifierDoublerDureeRencontreParDefaut(uint32_t ANumeroSessionRencontre,
                                                bool ADoublerDureeRencontreParDefaut) override;
    void ModifierAvecCoursExceptionnels(uint32_t ANumeroSessionRencontre, bool AAvecCoursExceptionnels) override;
    void ModifierChoixMatiereRencontre(uint32_t ANumeroSessionRencontre,
                                       TypeGenreChoixMatiereRencontre AChoixMatiereRencontre) override;
    void ModifierChoixClasseRencontre(uint32_t ANumeroSessionRencontre,
                                      TypeGenreChoixClasseRencontre AChoixClasseRencontre) override;
    // Its unavailability records and those naming it, its meetings with their links, its class
    // and teacher/room links, then the session; the first failure undoes it all.
    void Supprimer(uint32_t ANumeroSessionRencontre) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSessionsRencontre,
                                       TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void ModifierChamp(uint32_t ANumeroSessionRencontre, F&& AChangement);
};
