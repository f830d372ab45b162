#pragma once
// Families: free labels that group elements of the genres they accept. A genre still used by the
// family's links cannot be removed, and a family never loses its last genre. A deletion takes the
// family's sub-families and links through their services, in one transaction.

#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "services/ServiceBrivel.h"

class TServiceFamille : public TServiceBrivel, public virtual IServiceFamille {
    TLX_CLASS(TServiceFamille, TServiceBrivel)
    TLX_INTERFACES(IServiceFamille)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ANom, const TypeGenresFamille& AGenresFamille, uint32_t& ANumeroCree) override;
    void AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamille AGenreFamille) override;
    void EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamille AGenreFamille) override;
    void ModifierNom(uint32_t ANumeroFamille, const String& ANom) override;
    ComPtr<IResultat> ModifierGenres(uint32_t ANumeroFamille, const TypeGenresFamille& AGenresAjoutes,
                                     const TypeGenresFamille& AGenresSoustraits,
                                     TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierGenresTableau(std::span<const uint32_t> ATableauFamilles,
                                            const TypeGenresFamille& AGenresAjoutes,
                                            const TypeGenresFamille& AGenresSoustraits,
                                            TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroFamille) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauFamilles,
                                       TypeOptionOperationTableau AOption) override;
};
