#pragma once
// The parents' meetings: their creation, their fields, their subjects and guardians, their
// generation for a pupil, a class or a whole session (the working object of
// InternesServiceRencontre.h), the unplacing of meetings a change made wrong, and their deletion
// with their links. Subject and guardian links are written through their own services; the
// meetings calculator, when one is registered in the process, tells whether a placed meeting
// collides and unplaces it (without one, those steps are skipped).

#include "declarations/studentlife/ServiceRencontre.h"
#include "services/ServiceBrivel.h"

class TServiceRencontre : public TServiceBrivel, public virtual IServiceRencontre {
    TLX_CLASS(TServiceRencontre, TServiceBrivel)
    TLX_INTERFACES(IServiceRencontre)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRencontre& ARencontre, uint32_t& ANumeroCree) override;
    // The table's default record, the three numbers and the session's default length.
    void Creer(uint32_t ANumeroSessionRencontre, uint32_t ANumeroEleve, uint32_t ANumeroProfesseur,
               uint32_t& ANumeroCree) override;
    // Unplaced, with the source's subjects and no guardian.
    void Dupliquer(uint32_t ANumeroRencontreSrc, uint32_t& ANumeroCree) override;
    void ModifierMatiere(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere) override;
    ComPtr<IResultat> ModifierMatiereTableau(std::span<const uint32_t> ATableauRencontres, uint32_t ANumeroMatiere,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierPlace(uint32_t ANumeroRencontre, uint32_t APlace) override;
    // Outside 3 to 30 minutes: nothing changes.
    void ModifierDuree(uint32_t ANumeroRencontre, uint32_t ADuree) override;
    ComPtr<IResultat> ModifierDureeTableau(std::span<const uint32_t> ATableauRencontres, uint32_t ADuree,
                                           TypeOptionOperationTableau AOption) override;
    void ModifierMeilleurePlace(uint32_t ANumeroRencontre, uint32_t AMeilleurePlace) override;
    void ModifierNonUrgence(uint32_t ANumeroRencontre, int32_t ANonUrgence) override;
    void ModifierEtat(uint32_t ANumeroRencontre, TypeEtatCours AEtat) override;
    ComPtr<IResultat> ModifierEtatTableau(std::span<const uint32_t> ATableauRencontres, TypeEtatCours AEtat,
                                          TypeOptionOperationTableau AOption) override;
    // The wish, then whether the meeting is indispensable; one that no longer is and is placed
    // is unplaced.
    void ModifierVoeuEleve(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuEleve) override;
    ComPtr<IResultat> ModifierVoeuEleveTableau(std::span<const uint32_t> ATableauRencontres,
                                               TypeVoeuRencontre AVoeuEleve,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierVoeuProfesseur(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuProfesseur) override;
    ComPtr<IResultat> ModifierVoeuProfesseurTableau(std::span<const uint32_t> ATableauRencontres,
                                                    TypeVoeuRencontre AVoeuProfesseur,
                                                    TypeOptionOperationTableau AOption) override;
    void ModifierEstIndispensable(uint32_t ANumeroRencontre, bool AEstIndispensable) override;
    void ModifierCreationManuelle(uint32_t ANumeroRencontre, bool ACreationManuelle) override;
    // The empty subject stands for none.
    void ModifierMatiereUtilisateur(uint32_t ANumeroRencontre, uint32_t ANumeroMatiereUtilisateur) override;
    ComPtr<IResultat> ModifierMatiereUtilisateurTableau(std::span<const uint32_t> ATableauRencontres,
                                                        uint32_t ANumeroMatiereUtilisateur,
                                                        TypeOptionOperationTableau AOption) override;
    void ModifierMatieresUtilisateur(uint32_t ANumeroRencontre, std::span<const uint32_t> AMatieresUtilisateurs,
                                     std::span<const uint32_t> AMatieresUtilisateursAConserver) override;
    ComPtr<IResultat> ModifierMatieresUtilisateurTableau(std::span<const uint32_t> ATableauRencontres,
                                                         std::span<const uint32_t> AMatieresUtilisateur,
                                                         std::span<const uint32_t> AMatieresUtilisateursAConserver,
                                                         TypeOptionOperationTableau AOption) override;
    // Sessions after today only.
    void RemplacerResponsableAVenirDEleve(uint32_t ANumeroEleve, uint32_t ANumeroAncienResponsable,
                                          uint32_t ANumeroNouveauResponsable) override;
    void MAJDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession, uint32_t AChoixResponsable) override;
    void ActualiserDeClassePourSession(uint32_t ANumeroClasse, uint32_t ANumeroSession) override;
    void SeparerResponsablesDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession) override;
    void ReunirResponsablesDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession) override;
    void ActualiserDeSession(uint32_t ANumeroSession) override;
    void DepositionnerHorsSession(uint32_t ANumeroSession) override;
    void DepositionnerSession(uint32_t ANumeroSession) override;
    // To be called before the session's start changes.
    void RecalerPlaceApresModifDebutSession(uint32_t ANumeroSession, uint32_t ADebut) override;
    void Supprimer(uint32_t ANumeroRencontre) override;
    // A meeting of one guardian goes whoever is named.
    void SupprimerOuDetacherResponsable(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRencontres,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerOuDetacherResponsableTableau(std::span<const uint32_t> ATableauRencontre,
                                                            uint32_t ANumeroResponsable,
                                                            TypeOptionOperationTableau AOption) override;

    // The meeting unplaced by the calculator; nothing without one.
    void Deposer(uint32_t ANumeroRencontre);
    // Whether the placed meeting collides with another commitment of the guardian; False
    // without a calculator.
    bool EnConflitPourResponsable(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable);

private:
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, bool ASuppression, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);
    void ModifierVoeu(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeu, bool ADeLEleve);
    // The user subject of every link of the meeting, the links that carry nothing then removed.
    void AppliquerMatiereUtilisateur(uint32_t ANumeroRencontre, uint32_t AMatiere);
    void ViderRencontresDeClasse(uint32_t ANumeroClasse, uint32_t ANumeroSession);
    void SupprimerRencontresNonEnseignees(uint32_t ANumeroSession);
};
