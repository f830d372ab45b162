#pragma once
// The people summoned to a class council: its president, delegate pupils, guardians and other
// staff. A staff member is summoned either as president or as other staff, never both.

#include "declarations/assessment/ServicesConseils.h"
#include "services/ServiceBrivel.h"

class TServiceConvocationConseil : public TServiceBrivel, public virtual IServiceConvocationConseil {
    TLX_CLASS(TServiceConvocationConseil, TServiceBrivel)
    TLX_INTERFACES(IServiceConvocationConseil)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeConvocationConseil& AConvocationConseil, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroConseil, TypeGenreConvocationConseil AGenreConvoque, uint32_t ANumeroConvoque,
               uint32_t& ANumeroCree) override;
    void CreerObligatoire(uint32_t ANumeroConseil, TypeGenreConvocationConseil AGenreConvoque,
                          uint32_t ANumeroConvoque, uint32_t& ANumeroCree) override;
    void ModifierRessourceConvoquee(uint32_t ANumeroConvocationConseil,
                                    TypeGenreConvocationConseil AGenreConvoque,
                                    uint32_t ANumeroConvoque) override;
    ComPtr<IResultat> ModifierRessourceConvoqueeTableau(std::span<const uint32_t> ATableauConvocations,
                                                        TypeGenreConvocationConseil AGenreConvoque,
                                                        uint32_t ANumeroConvoque,
                                                        TypeOptionOperationTableau AOption) override;
    void ModifierRessourceConvoqueeEtObligatoire(uint32_t ANumeroConvocationConseil,
                                                 TypeGenreConvocationConseil AGenreConvoque,
                                                 uint32_t ANumeroConvoque, bool AEstObligatoire) override;
    void ModifierEstObligatoire(uint32_t ANumeroConvocationConseil, bool AEstObligatoire) override;
    void Supprimer(uint32_t ANumeroConvocationConseil) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauConvocationsConseil,
                                       TypeOptionOperationTableau AOption) override;

private:
    TXiClientServeur_* TableDuConvoque(TypeGenreConvocationConseil AGenre) const;
    void VerifierPresident(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t APersonne);
    uint32_t CreerConvocation(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t APersonne,
                              const bool* AObligatoire);
};
