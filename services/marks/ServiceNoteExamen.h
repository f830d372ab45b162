#pragma once
// Pupils' exam marks, one per pupil and subject group, with a grading period or none. Creation
// asks nothing of the pupil, the subject group or the period beyond their existence.

#include "declarations/assessment/ServiceNoteExamen.h"
#include "services/ServiceBrivel.h"

class TServiceNoteExamen : public TServiceBrivel, public virtual IServiceNoteExamen {
    TLX_CLASS(TServiceNoteExamen, TServiceBrivel)
    TLX_INTERFACES(IServiceNoteExamen)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroMetaMatiere, uint32_t ANumeroPeriodeNotation,
               uint16_t ANote, uint32_t& ANumeroCree) override;
    void CreerSurModele(TypeNoteExamen& ANoteExamen, uint32_t& ANumeroCree) override;
    void ModifierValeur(uint32_t ANumeroNoteExamen, uint16_t ANote) override;
    // The row sent replaces the stored one, which keeps its ident.
    void ModifierValeurSurModele(uint32_t ANumeroNoteExamen, TypeNoteExamen& ANoteExamen) override;
    void Supprimer(uint32_t ANumeroNoteExamen) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauNoteExamen,
                                       TypeOptionOperationTableau AOption) override;
};
