#pragma once
// The class structures of the forecast: one per duration kind of an active father service,
// shared by several services when their needs are grouped (their leaves then aligned).

#include "declarations/forecast/ServicesPrevisions.h"
#include "services/ServiceBrivel.h"

class TServiceStructureClassePrev : public TServiceBrivel, public virtual IServiceStructureClassePrev {
    TLX_CLASS(TServiceStructureClassePrev, TServiceBrivel)
    TLX_INTERFACES(IServiceStructureClassePrev)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeStructureClassePrev& AStructureClassePrev, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroDiscipline, TypeGenreDureePrev AGenreDuree, uint32_t ANombreStructures,
               uint32_t& ANumeroCree) override;
    void ModifierDiscipline(uint32_t ANumeroStructureClassePrev, uint32_t ANumeroDiscipline) override;
    ComPtr<IResultat> ModifierDisciplineTableau(std::span<const uint32_t> ATableauStructuresClassePrev,
                                                uint32_t ANumeroDiscipline,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierEffectif(uint32_t ANumeroStructureClassePrev, int32_t AEffectif) override;
    void ModifierNombreStructures(uint32_t ANumeroStructureClassePrev, uint32_t ANombreStructures) override;
    ComPtr<IResultat> ModifierNombreStructuresTableau(std::span<const uint32_t> ATableauStructuresClassePrev,
                                                      uint32_t ANombreStructures,
                                                      TypeOptionOperationTableau AOption) override;
    void CreerDeServicePrevPourGenresDuree(uint32_t ANumeroServicePrev,
                                           const TypeGenresDureePrev& AGenresDureePrev) override;
    void Regrouper(std::span<const uint32_t> ATableauStructuresClassePrev,
                   uint32_t& ANumeroStructure) override;
    void SupprimerLeRegroupement(uint32_t ANumeroStructureClassePrev) override;
    void SupprimerDeServicePrevPourGenresDuree(uint32_t ANumeroServicePrev,
                                               const TypeGenresDureePrev& AGenresDureePrev) override;
    void Supprimer(uint32_t ANumeroStructureClassePrev) override;

    static constexpr uint32_t NombreAutomatique = 4294967195u; // -101

private:
    // The leaves of the services whose leaves are aligned: the children not made by hand, plus
    // an only child, that carry hours of the structure's kind.
    std::vector<uint32_t> FeuillesDesServices(std::span<const uint32_t> AServices, TypeGenreDureePrev AGenre);
};
