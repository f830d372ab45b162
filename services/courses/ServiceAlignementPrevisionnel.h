#pragma once
// Next year's forecast alignments: subjects taught at the same time to several classes or
// groups, named by a subject and shown in a colour. Two alignments merge into one, which keeps
// one alignment subject per subject, the teachers of both sides and one forecast course.

#include "declarations/forecast/ServicesPrevisions.h"
#include "services/ServiceBrivel.h"

class TServiceAlignementPrevisionnel : public TServiceBrivel, public virtual IServiceAlignementPrevisionnel {
    TLX_CLASS(TServiceAlignementPrevisionnel, TServiceBrivel)
    TLX_INTERFACES(IServiceAlignementPrevisionnel)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeAlignementPrevisionnel& AAlignementPrevisionnel, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroMatiere, TColor ACouleur, uint32_t& ANumeroCree) override;
    void ModifierMatiere(uint32_t ANumeroAlignementPrevisionnel, uint32_t ANumeroMatiere) override;
    ComPtr<IResultat> ModifierMatiereTableau(std::span<const uint32_t> ATableauAlignementsPrevisionnel,
                                             uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) override;
    void ModifierCouleur(uint32_t ANumeroAlignementPrevisionnel, TColor ACouleur) override;
    void RegrouperAvecCible(uint32_t ANumeroAlignementPrevisionnel, uint32_t ANumeroAlignementsPrevisionnelCible,
                            uint32_t ANumeroMatiere, TColor ACouleur) override;
    ComPtr<IResultat> RegrouperTableauAvecCible(std::span<const uint32_t> ATableauAlignementsPrevisionnel,
                                                uint32_t ANumeroAlignementPrevisionnelCible, uint32_t ANumeroMatiere,
                                                TColor ACouleur, TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroAlignementPrevisionnel) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAlignementsPrevisionnel,
                                       TypeOptionOperationTableau AOption) override;

private:
    // Moves the source's alignment subject into the target (its subject made there when
    // missing): the teachers of both sides, then its services.
    void ReporterAlignementMatiere(uint32_t AAlignementMatiere, uint32_t ACible, uint32_t ACoursCible);
};
