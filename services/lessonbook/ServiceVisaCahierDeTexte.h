#pragma once
// The visas put on lesson-book entries: one per person and entry, dated, with a comment.
//
// A visa is its signer's word: a teacher's connection creates only visas in its own name and
// changes or deletes only its own, else "Droits insuffisants", before anything changes (any
// other connection passes). The visas that go with their entry keep their signers: copied with
// it (copy, merge, detachment) or deleted with it, TVisasAvecLEntree lifts the check meanwhile.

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

    struct TVisasAvecLEntree {
        TVisasAvecLEntree() { ++FAvecLEntree; }
        ~TVisasAvecLEntree() { --FAvecLEntree; }
        TVisasAvecLEntree(const TVisasAvecLEntree&) = delete;
        TVisasAvecLEntree& operator=(const TVisasAvecLEntree&) = delete;
    };

private:
    void VerifierSignataire(TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu) const;
    void VerifierVisa(uint32_t ANumeroVisaCahierDeTexte) const;
    static inline int32_t FAvecLEntree = 0;
};
