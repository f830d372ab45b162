#pragma once
// The mentions a class council gives a pupil for a period. The predefined ones are renamed and
// deleted like the users' own; a mention that a pupil/period record still carries is not
// deleted (the record requires one, and keeps the council's comment).

#include "declarations/assessment/ServicesConseils.h"
#include "services/ServiceBrivel.h"

class TServiceMention : public TServiceBrivel, public virtual IServiceMention {
    TLX_CLASS(TServiceMention, TServiceBrivel)
    TLX_INTERFACES(IServiceMention)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The record's origin, or the user's when a mention already has that predefined one (a copy).
    void CreerSurModele(TypeMention& AMention, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroMention, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroMention) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMentions,
                                       TypeOptionOperationTableau AOption) override;
};
