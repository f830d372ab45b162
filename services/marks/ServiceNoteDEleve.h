#pragma once
// The pupils' marks, one per pupil and assignment. A caller that asks for it has the
// assignment's average and deviations recomputed in the same transaction; a mark's masks go
// with it.

#include "declarations/assessment/ServicesNotesEleves.h"
#include "services/ServiceBrivel.h"

class TServiceNoteDEleve : public TServiceBrivel, public virtual IServiceNoteDEleve {
    TLX_CLASS(TServiceNoteDEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceNoteDEleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The pupil and the assignment must exist (0 refused).
    void Creer(uint16_t ANote, uint32_t ANumeroEleve, uint32_t ANumeroDevoir, bool AMAJDevoir,
               uint32_t& ANumeroCree) override;
    void ModifierValeur(uint32_t ANumeroNoteDEleve, uint16_t ANote, bool AMAJDevoir) override;
    void Supprimer(uint32_t ANumeroNoteDEleve, bool AAvecMAJDevoir) override;

private:
    void RecalculerDevoir(uint32_t ANumeroDevoir);
    static void VerifierValeur(uint16_t ANote);
};
