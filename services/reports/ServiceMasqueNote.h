#pragma once
// The masks attached to a pupil's mark (at most one per mark, the table holds it). The marks'
// service deletes a mark's masks through this one.

#include "declarations/assessment/ServicesNotesEleves.h"
#include "services/ServiceBrivel.h"

class TServiceMasqueNote : public TServiceBrivel, public virtual IServiceMasqueNote {
    TLX_CLASS(TServiceMasqueNote, TServiceBrivel)
    TLX_INTERFACES(IServiceMasqueNote)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The mark must exist (the table's reference refuses any other, 0 included).
    void Creer(uint32_t ANumeroNoteDEleve, uint16_t AMasque, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroMasqueNote, uint16_t AMasqueNote) override;
    void Supprimer(uint32_t ANumeroMasqueNote) override;
};
