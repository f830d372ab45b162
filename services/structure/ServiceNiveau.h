#pragma once
// The levels of a school base (6EME up to TERMINALE, and the school's own): created, renamed,
// their informative text set, and deleted with what depends on them. A predefined level keeps its
// name and cannot be deleted. Deleting a level takes it away from the classes, groups, study
// codes and forecast data that name it and deletes its links, appraisals, history entries and
// progressions, each through its owner's service, in one transaction: a refusal anywhere leaves
// everything as it was.

#include "declarations/classes/ServicesClasses.h"
#include "services/ServiceBrivel.h"

class TServiceNiveau : public TServiceBrivel, public virtual IServiceNiveau {
    TLX_CLASS(TServiceNiveau, TServiceBrivel)
    TLX_INTERFACES(IServiceNiveau)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeNiveau& ANiveau, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroNiveau, TypeNiveau& ANiveau) override;
    void ModifierLibelle(uint32_t ANumeroNiveau, const String& ALibelle) override;
    void ModifierTexteInformatif(uint32_t ANumeroNiveau, const String& ATexteInformatif) override;
    void ModifierPublierTexteInformatif(uint32_t ANumeroNiveau, bool APublierTexteInformatif) override;
    void Supprimer(uint32_t ANumeroNiveau) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauNiveaux,
                                       TypeOptionOperationTableau AOption) override;

private:
    TypeNiveau Lire(uint32_t ANumeroNiveau) const;
    // A level of the school's own, else the default-article result.
    void VerifierNiveauPropre(uint32_t ANumeroNiveau, bool ASuppression);
};
