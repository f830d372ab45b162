#pragma once
// The parts of a class, each in one partition: created plainly, by generation (the value checked
// against its kind) or from a whole record; a new part linked with the parts of the class's other
// partitions (mandatorily with a GAEV one) and the first part of a partition colouring the class's
// partitions; its setters; its deletion with everything that refers to it, the partition that
// loses its last part going with it.

#include "declarations/classes/ServicesClasses.h"
#include "services/ServiceBrivel.h"

class TServicePartieDeClasse : public TServiceBrivel, public virtual IServicePartieDeClasse {
    TLX_CLASS(TServicePartieDeClasse, TServiceBrivel)
    TLX_INTERFACES(IServicePartieDeClasse)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypePartieDeClasse& APartieDeClasse, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition, bool AOptionsCreerRelations,
               uint32_t& ANumeroCree) override;
    void CreerParGenerationAuto(const String& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
                                TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique,
                                uint32_t AValeurGeneration, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroPartieDeClasse, const String& ANom) override;
    void ModifierEffectif(uint32_t ANumeroPartieDeClasse, uint32_t AEffectif) override;
    ComPtr<IResultat> ModifierEffectifTableau(std::span<const uint32_t> ATableauPartiesDeClasse, uint32_t AEffectif,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierHorsEnseignement(uint32_t ANumeroPartieDeClasse, bool AHorsEnseignement) override;
    void ModifierGenerationAutomatique(uint32_t ANumeroPartieDeClasse,
                                       TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                                       uint32_t AValeurGeneration) override;
    void ModifierGenerationAutomatiqueMatiere(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroMatiere) override;
    void ModifierDivisionGEP(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroDivisionGEP,
                             bool AUpdateNomDivisionGEP) override;
    void ModifierNomDivisionGEP(uint32_t ANumeroPartieDeClasse, const String& ANomDivisionGEP) override;
    void Supprimer(uint32_t ANumeroPartieDeClasse, bool AGestionParEleve) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPartiesDeClasse, bool AGestionParEleve,
                                       TypeOptionOperationTableau AOption) override;

    // Whether a generated part of that kind may carry that value ("valeur génération invalide"
    // otherwise).
    bool ValeurGenerationAcceptee(TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur) const;

private:
    // The part's record created, and the partitions coloured when it is its partition's first.
    uint32_t CreerPartie(TypePartieDeClasse& APartie);
    void LierAuxAutresPartitions(uint32_t APartie, bool AObligatoireHorsGaev);
    void ModifierChamp(uint32_t ANumeroPartieDeClasse, bool AVerifier,
                       const std::function<void(TypePartieDeClasse&)>& AChangement);
};
