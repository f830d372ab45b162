#pragma once
// The lesson contents of the lesson book and of progression folders: their creation in an entry,
// their copies with their documents, their placement from a progression into the entries of
// courses week by week, their setters, and their deletion with their documents, links and the
// entries they leave empty.

#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "services/ServiceBrivel.h"

class TServiceContenuDeCours : public TServiceBrivel, public virtual IServiceContenuDeCours {
    TLX_CLASS(TServiceContenuDeCours, TServiceBrivel)
    TLX_INTERFACES(IServiceContenuDeCours)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeContenuDeCours& AContenuDeCours, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroCategorie, const String& ATitre, const String& ALibelle, uint32_t& ANumeroCree) override;
    void CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCategorie, const String& ATitre,
                              const String& ALibelle, uint32_t& ANumeroCree) override;
    void CreerDeDossierProgression(uint32_t ANumeroDossierProgression, const String& ATitre,
                                   uint32_t& ANumeroCree) override;
    void CopierSurCahierDeTexte(uint32_t ANumeroContenu, uint32_t ANumeroCahier, uint32_t& ANumeroCree) override;
    void CopierSurDossierProgression(uint32_t ANumeroContenu, uint32_t ANumeroDossierProgression,
                                     uint32_t& ANumeroCree) override;
    void AffecterAuCoursEtDomaine(uint32_t ANumeroProfesseur, uint32_t ANumeroElement,
                                  TypeOptionTitreContenu AOptionTitre,
                                  const TypeCoursDomaine& ATableauCoursDomaine) override;
    void ModifierSurModele(uint32_t ANumeroContenuDeCours, const TypeContenuDeCours& AContenuDeCours) override;
    void ModifierTitre(uint32_t ANumeroContenuDeCours, const String& ATitre) override;
    void ModifierLibelle(uint32_t ANumeroContenuDeCours, const String& ALibelle) override;
    void ModifierCategorie(uint32_t ANumeroContenuDeCours, uint32_t ANumeroCategorie) override;
    void Supprimer(uint32_t ANumeroContenuDeCours, bool ASuppressionFichierExterne) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauContenusDeCours,
                                       bool ASuppressionFichierExterne, TypeOptionOperationTableau AOption) override;
};
