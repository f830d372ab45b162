#pragma once
// The links between parts of different partitions of one class (one row per direction): made when
// the parts may share pupils (same class, not two GAEV parts of one partition, no group in common,
// no course in common nor at the same time, substitute courses in the way cut when asked), made
// mandatory only for parts that do share pupils, undone unless they share pupils or one is GAEV.
// The checks also answer, without effect, the server's own integrity interface.

#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesClasses.h"
#include "services/ServiceBrivel.h"

class TServiceGestionParties : public TServiceBrivel,
                               public virtual IServiceGestionParties,
                               public virtual IServiceIntegriteGestionParties {
    TLX_CLASS(TServiceGestionParties, TServiceBrivel)
    TLX_INTERFACES(IServiceGestionParties, IServiceIntegriteGestionParties)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void LierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire, bool ACreationManuelle,
                        bool AForcerSuppressionSubstituts) override;
    ComPtr<IResultat> LierLaPartieAuxParties(uint32_t ANumeroPartie, std::span<const uint32_t> ATableauPartiesDeClasse,
                                             bool AObligatoire, bool ACreationManuelle, bool AForcerSuppressionSubstituts,
                                             TypeOptionOperationTableau AOption) override;
    void DelierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) override;
    void RendreObligatoireOuPasLeLienEntreLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                                     bool AObligatoire) override;
    void TraiterDesactivationEleves() override;

    int32_t TesterLienParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, TCardinalDynArray& AGroupesCommuns,
                              TCardinalDynArray& ACoursNormauxCommuns, TCardinalDynArray& ACoursNormauxSimultanes) override;
    uint16_t CodeErreurLienParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) override;
    void PartiesNonLiables(uint32_t ANumeroPartie, TCardinalDynArray& AParties) override;

private:
    // Raises the first refusal; in analysis the course lists are complete. Without analysis the
    // substitute courses noted for removal lose their weeks in the way when AForcer allows it.
    void VerifierLienParties(uint32_t AP1, uint32_t AP2, bool AAnalyse, bool AForcer);
    void VerifierObligatoire(uint32_t AP1, uint32_t AP2, bool AObligatoire);
    void VerifierSuppressionLien(uint32_t AP1, uint32_t AP2);
    // The rows of the pair, both directions; raises unless there are exactly two.
    std::vector<uint32_t> VerifierLienExiste(uint32_t AP1, uint32_t AP2);
    void EcrireLien(uint32_t AP1, uint32_t AP2, bool AObligatoire, bool AManuel);
    bool ElevesCommuns(uint32_t AP1, uint32_t AP2);
    // The code bit of what a check raised (0 when none); the check must change nothing.
    int32_t CodeDe(const std::function<void()>& AVerification);
};
