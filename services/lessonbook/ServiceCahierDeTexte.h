#pragma once
// The lesson-book entries: one per course and week domain (a second for the same pair is
// refused at creation and copy), made alone or with a first content or homework item, copied with
// their elements onto another course and domain, merged, detached from their course and attached
// again, kept in step with the school year's first Monday and last date, and deleted with their
// elements and visas.

#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "services/ServiceBrivel.h"

class TServiceCahierDeTexte : public TServiceBrivel, public virtual IServiceCahierDeTexte {
    TLX_CLASS(TServiceCahierDeTexte, TServiceBrivel)
    TLX_INTERFACES(IServiceCahierDeTexte)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeCahierDeTexte& ACahierDeTexte, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t& ANumeroCree) override;
    void CreerAvecContenu(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t ANumeroCategorie,
                          const String& ATitre, const String& ALibelle, uint32_t& ANumeroContenuCree,
                          uint32_t& ANumeroCree) override;
    void CreerAvecTravailAFaire(uint32_t ANumeroCours, const TypeDomaine& ADomaine, const TDateTime& ADate,
                                const String& ALibelle, TypeGenreTravailAFaire AGenreTAF, uint32_t& ANumeroTAFCree,
                                uint32_t& ANumeroCree) override;
    void CopierSurCoursEtDomaine(uint32_t ANumeroCahier, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                 bool AAvecVisa, bool AActualiserDateTAF, bool ACopierRelationTAFEleve,
                                 uint32_t& ANumeroCree) override;
    void Fusionner(uint32_t ANumeroCahierSrce, uint32_t ANumeroCahierDest, bool AAvecVisa, bool AActualiserDateTAF,
                   bool ACopierRelationTAFEleve) override;
    void Modifier(uint32_t ANumeroCahierDeTexte, TypeCahierDeTexte& ACahierDeTexte) override;
    void ModifierCours(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCours) override;
    void DetacherCoursTemporairement(uint32_t ANumeroCahier, const TypeDomaine& ADomaine,
                                     uint32_t& ACahierDetache) override;
    void RattacherCours(uint32_t ANumeroCahier, uint32_t ANumeroCours, const TypeDomaine& ADomaine) override;
    void ModifierPublication(uint32_t ANumeroCahierDeTexte, bool APublie) override;
    void ModifierCommentairePrive(uint32_t ANumeroCahierDeTexte, const String& ACommentairePrive) override;
    void ModifierDomaineSurModificationPremierLundi(uint32_t ANumeroCahierDeTexte, int32_t ADecalageDomaine,
                                                    const TypeDomaine& ADomaineAnnee) override;
    ComPtr<IResultat> VerifierTableauSurModificationDerniereDate(std::span<const uint32_t> ATableauCahierDeTexte,
                                                                 const TypeDomaine& ADomaineAnnee,
                                                                 TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroCahierDeTexte, bool ASuppressionFichierExterne) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCahierDeTexte,
                                       bool ASuppressionFichierExterne,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The entry of the pair made from the default record; a pair that has one is refused (an
    // entry without course is never refused: those make no pair).
    uint32_t CreerPourCoursEtDomaine(uint32_t ACours, const TypeDomaine& ADomaine);
    void VerifierCoupleLibre(uint32_t ACours, const TypeDomaine& ADomaine);
    // The source's elements copied into the destination, after its own.
    void CopierElements(uint32_t ASource, uint32_t ADestination, bool AAvecVisa, bool AActualiserDateTAF,
                        bool ACopierRelationTAFEleve);
    // A new entry for the course (0: none) and domain holding copies of the entry's elements.
    uint32_t CopierSurCours(uint32_t ACahier, uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecVisa,
                            bool AActualiserDateTAF, bool ACopierRelationTAFEleve);
};
