#pragma once
// The visas put on lesson-book entries: one per person and entry, dated, with a comment.

#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "services/ServiceBrivel.h"

class TServiceVisaCahierDeTexte : public TServiceBrivel, public virtual IServiceVisaCahierDeTexte {
    TLX_CLASS(TServiceVisaCahierDeTexte, TServiceBrivel)
    TLX_INTERFACES(IServiceVisaCahierDeTexte)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeVisaCahierDeTexte& AVisaCahierDeTexte, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroCahierDeTexte, TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
               const TDateTime& ADateVisa, uint32_t& ANumeroCree) override;
    void ModifierDateVisa(uint32_t ANumeroVisaCahierDeTexte, const TDateTime& ADateVisa) override;
    ComPtr<IResultat> ModifierDateVisaTableau(std::span<const uint32_t> ATableauVisasCahierDeTexte,
                                              const TDateTime& ADateVisa, TypeOptionOperationTableau AOption) override;
    void ModifierCommentaire(uint32_t ANumeroVisaCahierDeTexte, const String& ACommentaire) override;
    ComPtr<IResultat> ModifierCommentaireTableau(std::span<const uint32_t> ATableauVisasCahierDeTexte,
                                                 const String& ACommentaire,
                                                 TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroVisaCahierDeTexte) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauVisasCahierDeTexte,
                                       TypeOptionOperationTableau AOption) override;
};
