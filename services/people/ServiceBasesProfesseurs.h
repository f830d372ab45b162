#pragma once
// The teacher base records: one per copy of the base a teacher took away or brought back, with
// the generation, how it travelled and what the export and the import counted. Created from a
// model or from the counts of one action, rewritten from a model (its ident kept), deleted.

#include "declarations/staff/ServiceBasesProfesseurs.h"
#include "services/people/ServicesPersonnes.h"

class TXiBasesProfesseurs;

class TServiceBasesProfesseurs : public TServiceBrivel, public virtual IServiceBasesProfesseurs {
    TLX_CLASS(TServiceBasesProfesseurs, TServiceBrivel)
    TLX_INTERFACES(IServiceBasesProfesseurs)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerBaseKelvoraProfesseurSurModele(TypeBasesProfesseurs& ABaseKelvoraProfesseur, uint32_t& ANumeroCree) override;
    // The counts go to the action's entry only; the other keeps the default.
    void CreerInfosBaseProf(uint32_t ANumeroProfesseur, uint32_t ANoGeneration, TypeVecteurBaseProfesseur AVecteur,
                            TypeGenreImportExport AGenreAction, uint32_t ANbDevoirs, uint32_t ANbNotes,
                            uint32_t ANbAppreciations, uint32_t ANbOrientationsEleve, const String& ANomExecuteur,
                            const TDateTime& ADate, uint32_t& ANumeroCree) override;
    void ModifierInfosBaseProf(uint32_t ANumeroBasesProfesseurs, TypeBasesProfesseurs& ABaseKelvoraProfesseur) override;
    void SupprimerInfosBaseProf(uint32_t ANumeroBasesProfesseurs) override;
    ComPtr<IResultat> SupprimerTableauInfosBaseProf(std::span<const uint32_t> ATableauBasesProfesseurs,
                                                    TypeOptionOperationTableau AOption) override;

private:
    TXiBasesProfesseurs* Table() const;
};
