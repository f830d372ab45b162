#pragma once
// The graded assignments of the teaching services. Each assignment carries the average of its
// marks and the mean deviations above and below it, recomputed whenever a caller asks for it (the
// marks' service does after a mark changes); the same recomputation keeps its teacher's running
// sums per subject group and level. The assignment's links with teaching services and grading
// periods and its marks are written through their own services.

#include "declarations/assessment/ServicesConseils.h"
#include "services/ServiceBrivel.h"

struct TypeRelationProfMetaMatiere;

class TServiceDevoir : public TServiceBrivel, public virtual IServiceDevoir {
    TLX_CLASS(TServiceDevoir, TServiceBrivel)
    TLX_INTERFACES(IServiceDevoir)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // Written as sent: no check, no default record.
    void CreerSurModele(TypeDevoir& ADevoir, uint32_t& ANumeroCree) override;
    void CreerSimple(uint32_t ANumeroService, const TDateTime& ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                     bool AFacultatif, bool ABonus, const String& ACommentaire, uint16_t ABareme, bool ARamenerSur20,
                     const TDateTime& ADatePublication, uint32_t& ANumeroCree) override;
    // The i-th elements of the three arrays describe one link; a count beyond any of them is
    // refused before anything is read.
    void Creer(uint32_t ANumeroService, const TDateTime& ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
               bool AFacultatif, bool ABonus, const String& ACommentaire, uint16_t ABareme, bool ARamenerSur20,
               const TDateTime& ADatePublication, uint32_t ANombreServices, std::span<const uint32_t> ATableauServices,
               std::span<const uint32_t> ATableauPeriodesNotation1, std::span<const uint32_t> ATableauPeriodesNotation2,
               uint32_t& ANumeroCree) override;
    // Keeps the stored ident and creation stamp (sent back in ADevoir); every other field,
    // the computed ones included, is the caller's.
    void Modifier(uint32_t ANumeroDevoir, TypeDevoir& ADevoir) override;
    void ModifierService(uint32_t ANumeroDevoir, uint32_t ANumeroService) override;
    // The publication date never stays before the assignment's date.
    void ModifierDate(uint32_t ANumeroDevoir, const TDateTime& ADate) override;
    void ModifierDatePublication(uint32_t ANumeroDevoir, const TDateTime& ADatePublication) override;
    void ModifierDateDevoirEtDatePublication(uint32_t ANumeroDevoir, const TDateTime& ADateDevoir,
                                             const TDateTime& ADatePublication) override;
    // Nothing changes while the assignment cannot be changed (locked or closed in a period).
    void ModifierCoefficient(uint32_t ANumeroDevoir, uint16_t ACoefficient) override;
    void ModifierCommentaire(uint32_t ANumeroDevoir, const String& ACommentaire) override;
    // Marks above the new scale are brought down to it; the average is not recomputed.
    void ModifierBareme(uint32_t ANumeroDevoir, uint16_t ABareme) override;
    void ModifierRamenerSur20(uint32_t ANumeroDevoir, bool ARamenerSur20) override;
    void ModifierModificationClient(uint32_t ANumeroDevoir, bool AModificationClient) override;
    ComPtr<IResultat> ModifierModificationClientTableau(std::span<const uint32_t> ATableauDevoirs,
                                                        bool AModificationClient,
                                                        TypeOptionOperationTableau AOption) override;
    void ModifierFaculatif(uint32_t ANumeroDevoir, bool AFacultatif, bool AEstBonus) override;
    ComPtr<IResultat> ModifierFacultatifTableau(std::span<const uint32_t> ATableauDevoirs, bool AFacultatif,
                                                bool AEstBonus, TypeOptionOperationTableau AOption) override;
    void ModifierVerrouillage(uint32_t ANumeroDevoir, bool AVerrouiller) override;
    ComPtr<IResultat> ModifierVerrouillageTableau(std::span<const uint32_t> ATableauDevoirs, bool AVerrouiller,
                                                  TypeOptionOperationTableau AOption) override;
    // Every link of an unlocked assignment takes the period.
    void ModifierPeriode(uint32_t ANumeroDevoir, bool AEstPeriodeNotationPrincipale,
                         uint32_t ANumeroPeriodeNotation) override;
    ComPtr<IResultat> ModifierPeriodeTableau(std::span<const uint32_t> ATableauDevoirs,
                                             bool AEstPeriodeNotationPrincipale, uint32_t ANumeroPeriodeNotation,
                                             TypeOptionOperationTableau AOption) override;
    // The setters one after the other, the coefficient first (so under the lock held before
    // the call), then the links' periods and the recomputation.
    void ModifierParametrage(uint32_t ANumeroDevoir, const TDateTime& ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                             bool AFacultatif, bool ABonus, const String& ACommentaire, uint16_t ABareme,
                             bool ARamenerSur20, const TDateTime& ADatePublication,
                             std::span<const uint32_t> ATableauServices,
                             std::span<const uint32_t> ATableauPeriodesNotation1,
                             std::span<const uint32_t> ATableauPeriodesNotation2) override;
    void CalculerMoyenneEtEcartType(uint32_t ANumeroDevoir) override;
    // With its links and marks; the teacher's sums are left as they are.
    void Supprimer(uint32_t ANumeroDevoir) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDevoirs,
                                       TypeOptionOperationTableau AOption) override;

private:
    static void VerifierBareme(uint16_t ABareme);
    TypeDevoir Lire(uint32_t ANumero) const;
    template <class F>
    void Changer(uint32_t ANumero, F&& AChangement);
    // The teacher's link of the assignment's teaching service, created when the service exists
    // and has none; 0 when there is no service.
    uint32_t LienProfesseurDuDevoir(uint32_t ANumeroDevoir, const TypeDevoir& ADevoir);
    // The array form over assignments.
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              bool ASuppression, const std::function<void(uint32_t)>& AOperation);
};
