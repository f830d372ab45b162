#pragma once
// The sanctions of pupils and the precedents whose suspension a later sanction revokes. A
// sanction counts days (halves allowed), may be partly or wholly suspended, and reaches outside
// its table: an exclusion marks the pupil absent from the planned meals of its days, a definitive
// one makes the pupil leave the establishment, and a sanction belongs to an incident file. A click
// on a pupil's day in the day grid adds that day to a matching sanction or takes it out.

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "services/ServiceBrivel.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"

class TServiceSanction : public TServiceBrivel, public virtual IServiceSanction {
    TLX_CLASS(TServiceSanction, TServiceBrivel)
    TLX_INTERFACES(IServiceSanction)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(TypeSanction& ASanction, uint32_t& ANumeroCree) override;
    void CreerAvecDossier(TypeSanction& ASanction, uint32_t ANumeroObjetDossier, uint32_t ANumeroProfesseur,
                          uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroSanction, TypeSanction& ASanction) override;
    void ModifierIndividu(uint32_t ANumeroSanction, TypeGenreIndividu AGenreIndividu,
                          uint32_t ANumeroIndividu) override;
    void ModifierDateEffective(uint32_t ANumeroSanction, const TDateTime& ADate) override;
    void ModifierLettreType(uint32_t ANumeroSanction, uint32_t ANumeroLettreType) override;
    ComPtr<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauSanctions,
                                                uint32_t ANumeroLettreType,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierSMSType(uint32_t ANumeroSanction, uint32_t ANumeroSMSType) override;
    ComPtr<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauSanctions,
                                             uint32_t ANumeroSMSType,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierObjetDossier(uint32_t ANumeroSanction, uint32_t ANumeroObjetDossier) override;
    void ModifierNature(uint32_t ANumeroSanction, uint32_t ANumeroNatureSanction) override;
    void ModifierPersonnel(uint32_t ANumeroSanction, uint32_t ANumeroPersonnel) override;
    void ModifierDateDemande(uint32_t ANumeroSanction, const TDateTime& ADate) override;
    void ModifierDateDebut(uint32_t ANumeroSanction, const TDateTime& ADate,
                           bool ARecalculDateDeFin) override;
    void ModifierDateFin(uint32_t ANumeroSanction, const TDateTime& ADate) override;
    void ModifierCommentaire(uint32_t ANumeroSanction, const String& ACommentaire) override;
    void ModifierEtatLettreEnvoyee(uint32_t ANumeroSanction, bool ALettreEnvoyee) override;
    ComPtr<IResultat> ModifierEtatLettreEnvoyeeDuTableau(std::span<const uint32_t> ATableauSanctions,
                                                         bool ALettreEnvoyee,
                                                         TypeOptionOperationTableau AOption) override;
    void ModifierEtatSMSEnvoye(uint32_t ANumeroSanction, bool ASMSEnvoye) override;
    ComPtr<IResultat> ModifierEtatSMSEnvoyeDuTableau(std::span<const uint32_t> ATableauSanctions,
                                                     bool ASMSEnvoye,
                                                     TypeOptionOperationTableau AOption) override;
    void ModifierNombreDeJour(uint32_t ANumeroSanction, float ANombredeJours,
                              bool ARecalculDateDeFin) override;
    void ModifierDemiJourneeDebut(uint32_t ANumeroSanction, TypeDemiJournee ADemiJourneeDebut) override;
    void ModifierSursis(uint32_t ANumeroSanction, TypeGenreSursis ASursis) override;
    void ModifierDureeSursis(uint32_t ANumeroSanction, float ADureeSursis) override;
    void ModifierDateDeFinDeSursis(uint32_t ANumeroSanction, const TDateTime& ADateDeFinDeSursis) override;
    void ModifierCirconstances(uint32_t ANumeroSanction, const String& ACirconstance) override;
    void ModifierStructureAccueil(uint32_t ANumeroSanction, uint32_t ANumeroStructureAccueil) override;
    void AjouterModifierOuSupprimerDeLEleveALaDate(uint32_t ANumeroEleve, const TDateTime& ADate,
                                                   uint32_t ANumeroNatureSanction,
                                                   uint32_t ANumeroObjetDossier,
                                                   uint32_t ANumeroProfesseur) override;
    void DepersonnaliserTableau(std::span<const uint32_t> ATableauSanctions,
                                TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroSanction) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSanctions,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

private:
    // The end date a temporary exclusion gets from its days, the suspended days and the days its
    // precedents' revoked suspensions add; for another sanction, an end before the start moved to
    // start plus days. ANumero is the stored sanction (its nature decides), ASanction the record.
    void AppliquerRegleDateFin(uint32_t ANumero, TypeSanction& ASanction) const;
    TypeSanction Lire(uint32_t ANumero) const;
    float JoursRevoques(uint32_t ANumero, std::vector<uint32_t>* APrecedentes = nullptr) const;
    // The pupil's planned meal absences of the sanction's days taken away or put in place.
    void SynchroniserRepas(uint32_t ANumero, TypeGenreActionEtatAbsenceRepas AAction);
    void ConsequencesExclusionDefinitive(uint32_t ANumero);
    // ARendreSortie: a definitive exclusion deleted gives the pupil back the exit date it set.
    void SupprimerSanction(uint32_t ANumero, bool ARendreSortie);
    // After a definitive exclusion's deletion: its pupil has not left, when the exit date is still
    // the one it set and no other definitive exclusion of his remains.
    void RendreSortieExclusionDefinitive(const TypeSanction& ASanction);
    // NombreDeJours from the worked days between the dates.
    void RecompterJours(uint32_t ANumero);
    // The meals taken away from the stored sanction, the change written, the meals of the written
    // sanction put in place; in one transaction.
    template <class F>
    void ModifierAvecRepas(uint32_t ANumero, F&& AChangement);
    template <class F>
    void ModifierChamp(uint32_t ANumero, bool AVerifierModification, F&& AChangement);
    void RetirerDesDossiers(uint32_t ANumero);
};

class TServiceRelationSanctionSanctionsPrecedentes
    : public TServiceBrivel,
      public virtual IServiceRelationSanctionSanctionsPrecedentes {
    TLX_CLASS(TServiceRelationSanctionSanctionsPrecedentes, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationSanctionSanctionsPrecedentes)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationSanctionSanctionsPrecedentes& ARelation, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroSanction, uint32_t ANumeroSanctionPrecedente, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationSanctionSanctionsPrecedentes) override;
    void SupprimerTableau(std::span<const uint32_t> ATableauRelationsSanctionSanctionsPrecedentes,
                          TypeOptionOperationTableau AOption) override;
};
