#pragma once
// The subject groups of a school base (French, mathematics, the modern languages... and the
// school's own). The predefined groups keep their rows: only their colour and pillar change,
// or a forced rewrite. Deleting a group detaches its subjects and hands its level, exam,
// teacher, appraisal, pupil and history links to their owners, in one transaction.

#include "declarations/subjects/ServicesMatieres.h"
#include "services/ServiceBrivel.h"

class TServiceMetaMatiere : public TServiceBrivel, public virtual IServiceMetaMatiere {
    TLX_CLASS(TServiceMetaMatiere, TServiceBrivel)
    TLX_INTERFACES(IServiceMetaMatiere)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The record's origin, or the user's when a group already has that predefined one (a copy).
    void CreerSurModele(TypeMetaMatiere& AMetaMatiere, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, const String& ALibelleLong, uint32_t ANumeroPilierDeCompetence,
               uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroMetaMatiere, TypeMetaMatiere& AMetaMatiere, bool AForcerModification) override;
    void ModifierLibelle(uint32_t ANumeroMetaMatiere, const String& ALibelle) override;
    void ModifierCouleur(uint32_t ANumeroMetaMatiere, TColor ACouleur) override;
    ComPtr<IResultat> ModifierCouleurTableau(std::span<const uint32_t> ATableauMetaMatieres, TColor ACouleur,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierPilierDeCompetence(uint32_t ANumeroMetaMatiere, uint32_t ANumeroPilierDeCompetence) override;
    void Supprimer(uint32_t ANumeroMetaMatiere) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMetaMatieres,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerInutilisees(TypeOptionOperationTableau AOption) override;

private:
    TypeMetaMatiere Lire(uint32_t ANumeroMetaMatiere) const;
    void Changer(uint32_t ANumeroMetaMatiere, bool AVerifier, const std::function<void(TypeMetaMatiere&)>& AChangement);
};
