#pragma once
// The substitute interface of the server's own code (IServiceSubstitut): most operations go to
// the direct substitute service with the base's API events held until they end; the temporary
// substitutes, the models of a substitute, the lists of replacements and the filling of the
// lunch services work on the tables here. Local-only: a peer never reaches it.

#include "declarations/courses/ServiceSubstitut.h"
#include "services/ServiceBrivel.h"

#include <functional>

class TAPISubstitut : public TServiceBrivel, public virtual IServiceSubstitut {
    TLX_CLASS(TAPISubstitut, TServiceBrivel)
    TLX_INTERFACES(IServiceSubstitut)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    template <class T>
    using E = TPassageEntree<T>;
    using TDomaine = E<TypeDomaine>;

    void MettreAJourAnnulationsPourFairePlace(TDomaine ADomaine) override;
    void FairePlaceTousSubstituts(TDomaine ADomaine) override;
    void VerrouillerMajAnnulationsPourFairePlace() override;
    void DeverrouillerMajAnnulationsPourFairePlace() override;
    void AnnulerCours(E<uint32_t> ACoursInitial, TDomaine ADomaine,
                      E<TypeCauseAnnulationCours> AGenreCauseAnnulation, E<uint32_t> ANumeroCauseAnnulation,
                      E<TypeOptionsAnnulationCours> AOptions) override;
    bool DesannulerCours(E<uint32_t> ACoursInitial, TDomaine ADomaine,
                         E<TypeCauseAnnulationCours> AGenreCauseAnnulation,
                         E<uint32_t> ANumeroCauseAnnulation,
                         E<bool> ASupprimerSubstitutsStandardSiAbsence) override;
    ComPtr<IResultat> AnnulerOuSupprimer(E<std::span<const uint32_t>> ANumerosCours, TDomaine ADomaine,
                                         E<TypeCauseAnnulationCours> AGenreCauseAnnulation,
                                         E<uint32_t> ANumeroCauseAnnulation,
                                         E<TypeOptionOperationTableau> AOption) override;
    ComPtr<IResultat> DesannulerListeCours(E<std::span<const uint32_t>> ANumerosCours, TDomaine ADomaine,
                                           E<TypeCauseAnnulationCours> AGenreCauseAnnulation,
                                           E<uint32_t> ANumeroCauseAnnulation,
                                           E<TypeOptionOperationTableau> AOption) override;
    uint32_t CreerSubstitutPlace(E<uint32_t> ACoursNormal, TDomaine ADomaineAnnule,
                                 TDomaine ADomaineSubstitue, E<uint32_t> APlace, E<uint32_t> ADuree,
                                 E<bool> AForcer, E<bool> APourPermanence,
                                 E<bool> AEnleverRessourcesGenantes) override;
    uint32_t CreerSubstitutTmp(E<uint32_t> ACoursModele, TDomaine ADomaineModele, TDomaine ADomainePotentiel,
                               E<uint32_t> ADuree) override;
    uint32_t CreerSubstitutTmpAvecDroitSuppression(E<uint32_t> ACoursModele, TDomaine ADomaineModele,
                                                   TDomaine ADomainePotentiel, E<uint32_t> ADuree,
                                                   E<TypePrecisionDroitPour> ADroitPour) override;
    void LibererSubstitutTmp(E<uint32_t> ASubstitut) override;
    uint32_t PlacerSubstitut(E<uint32_t> ACoursModele, TDomaine ADomaineRemplace, TDomaine ADomaineRemplacant,
                             E<uint32_t> APlace, E<uint32_t> ADuree, E<bool> AForcer) override;
    void PermuterSubstituts(E<uint32_t> ANumeroSource, E<uint32_t> ANumeroCible, E<bool> ASourceSansSalles,
                            E<bool> ACibleSansSalles, TDomaine ADomainePermutation,
                            uint32_t& ARemplacantSource, uint32_t& ARemplacantCible) override;
    uint32_t ModifierRessourceSubstitut(E<uint32_t> ACoursModele, E<TypeGenreRessource> AGenreRessource,
                                        E<uint32_t> ANumeroRessourceRemplacee,
                                        E<uint32_t> ANumeroRessourceRemplacante,
                                        E<uint32_t> ASalleRemplacante, TDomaine ADomaineRemplace,
                                        TDomaine ADomaineRemplacant, E<uint32_t> APlace, E<uint32_t> ADuree,
                                        E<bool> AForcer,
                                        E<TypeOptionsModificationRessourceCours> AOptions) override;
    uint32_t ModifierMatiere(E<uint32_t> ACoursModele, E<uint32_t> AMatiere, E<uint32_t> APourProf,
                             TDomaine ADomaine) override;
    void FairePlaceRessource(E<TypeGenreRessource> AGenre, E<uint32_t> ARessource, TDomaine ADomaine,
                             E<uint32_t> APlace, E<uint32_t> ADuree, E<uint32_t> ACoursGenantNormal,
                             E<bool> AForcer) override;
    bool SubstitutTmpEstPlacable(E<uint32_t> ASubstitut, E<uint32_t> APlace, E<uint32_t> ACoursGenantAccepte,
                                 TDomaine ADomaineOuCoursGenantAccepte) override;
    uint32_t CreerSubstitutComplementaire(E<uint32_t> ACoursInitial, E<uint32_t> ASemaine,
                                          E<bool> AForcer) override;
    uint32_t PoserSubstitutTmp(E<uint32_t> ANumeroSubstitut, uint32_t& ANoCoursRef, TDomaine ADomaineRemplace,
                               E<uint32_t> APlace, E<bool> AAutoriserEnleverDerniereRessource,
                               E<bool> AForcer) override;
    bool EnleverDomaineSubstitut(E<uint32_t> ASubstitut, TDomaine ADomaine, E<uint32_t> ADeposePar) override;
    void EnleverDomaineSubstitutMemeVerrouille(E<uint32_t> ASubstitut, TDomaine ADomaine,
                                               E<uint32_t> ADeposePar) override;
    void EvaluerSubstitut(E<uint32_t> ANumeroCours, E<TypeModeEvaluationCours> AModeEvaluation,
                          E<bool> AAvecDiagnostic, E<TypeDiagnostics> ADiagnosticsInactifs,
                          E<uint32_t> ADureeEvaluee, TDomaine ADomaineSubstitution,
                          TDomaine ADomaineEvaluation) override;
    void EvaluerSubstitut(E<uint32_t> ANumeroCours, E<TypeModeEvaluationCours> AModeEvaluation,
                          E<bool> AAvecDiagnostic, E<TypeDiagnostics> ADiagnosticsInactifs,
                          E<uint32_t> ADureeEvaluee, TDomaine ADomaine) override;
    TCardinalDynArray RemplacantsSurPlacePourCours(E<uint32_t> ANoCoursInitial, TDomaine ADomaine) override;
    void AjouterRemplacantsPourCours(E<uint32_t> ACoursNormal, TDomaine ADomaine,
                                     E<TypeDeterminationRemplacement> ADeterminationRemplacement,
                                     E<TMultiAssociationCardinalCardinal*> ASubstitutsParRemplacant,
                                     E<TTableauIndices*> AListeRemplacants,
                                     E<TTableauIndices*> AListeMatieres) override;
    uint32_t GetMatierePourSubstitut(E<uint32_t> AProf, E<uint32_t> ASubstitut) override;
    uint32_t MettreEnPermanence(E<uint32_t> ACours, TDomaine ADomaine, E<uint32_t> APlace,
                                E<uint32_t> ADuree) override;
    void EnleverPermanence(E<uint32_t> ASubstitut, TDomaine ADomaine) override;
    void MettreSubstitutEnPermanence(E<uint32_t> ASubstitut, TDomaine ADomaine) override;
    void ModifierPonderationSubstitut(E<uint32_t> ASubstitut, E<uint32_t> APonderation,
                                      TDomaine ADomaine) override;
    void SupprimerAmenagementsALaSemaine(E<uint32_t> ANumeroCours, E<bool> AConserverLesAnnulations,
                                         E<bool> AConserverLesMemos,
                                         E<bool> AConserverAnnulationsPourFairePlace,
                                         TDomaine ADomaineConcerne) override;
    uint32_t TransfererElevesVersCours(E<uint32_t> ACoursSource, E<uint32_t> ACoursCible,
                                       TDomaine ADomaineSource, TDomaine ADomaineCible,
                                       E<uint32_t> ASalleRemplacante, E<bool> AForcer) override;
    TypeTableauRemplissage GetRemplissageServices(TDomaine ADomaine) override;
    void TransfererRelationsCoursRessource(E<uint32_t> ANoSource, E<uint32_t> ANoCible,
                                           TDomaine ADomaineDepart, TDomaine ADomaineCible,
                                           E<bool> ACibleEstLocalTmp) override;
    void TransfererRelationsCoursRessourceSauf(E<uint32_t> ANoSource, E<uint32_t> ANoCible,
                                               TDomaine ADomaineDepart, TDomaine ADomaineCible,
                                               E<TypeEnsemblesRessources> ASaufRessources,
                                               E<bool> ACibleEstLocalTmp) override;
    TCardinalDynArray DeplacerCoursSolidairement(E<std::span<const uint32_t>> AListeCours,
                                                 E<std::span<const uint32_t>> ACoursPotentiellementAnnules,
                                                 TDomaine ADomaineRemplace, TDomaine ADomaineRemplacant,
                                                 E<int32_t> ADeltaPlace, E<bool> AGarderPotentielsAnnules,
                                                 E<bool> AForcer) override;
    TCardinalDynArray DeplacerCoursSolidairementSurJour(
        E<std::span<const uint32_t>> AListeCours, E<std::span<const uint32_t>> ACoursPotentiellementAnnules,
        TDomaine ADomaineRemplace, TDomaine ADomaineRemplacant, E<int32_t> AJourCible,
        E<bool> AGarderPotentielsAnnules, E<bool> AForcer) override;
    TCardinalDynArray DeplacerCoursSolidairementSurJourAHeure(
        E<std::span<const uint32_t>> AListeCours, E<std::span<const uint32_t>> ACoursPotentiellementAnnules,
        TDomaine ADomaineRemplace, TDomaine ADomaineRemplacant, E<int32_t> AJourCible,
        E<int32_t> APartirDePlace, E<bool> AGarderPotentielsAnnules, E<bool> AForcer) override;
    void SupprimerCoursDeSubstitutionEtAnnulations(
        E<TAssociationCardinalDomaine*> ACoursEtDomaines,
        E<TAssociationCardinalDomaine*> AAnnulationsEtDomaines) override;
    void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
        E<TDateTime> ADateMin, E<TDateTime> ADateMax,
        E<TypeCausesAnnulationCours> AFiltreAnnulation) override;
    void
    TransformerCoursDeSubstitutionEnExceptionnels(E<TAssociationCardinalDomaine*> ACoursEtDomaines) override;
    void RemplacementCoursRefEnAnnulationCoursNormal(E<uint32_t> ACoursRef, TDomaine ADomaineRemplacement,
                                                     uint32_t& ACoursNormal,
                                                     TypeDomaine& ADomaineAnnulation) override;
    TypeDomaine DomaineNonVerrouille(TDomaine ADomaine) override;
    uint32_t RemplacerRessource(E<uint32_t> ANoCours, E<TypeGenreRessource> AGenreRessource,
                                E<uint32_t> ANoRemplace,
                                E<TypeGenreAnnulationRemplacementProfesseur> ATypeAnnulation,
                                E<uint32_t> ANoRemplacant, E<uint32_t> ANoAbsence, TDomaine ADomaineInitial,
                                E<TypePlaceEtDuree> AZonePossible,
                                E<TypeOptionForcageRemplacement> AOptionForcage) override;

private:
    // "Le cours est invalide" for a course that does not exist or is a father course.
    void VerifierCoursValide(uint32_t ACours) const;
    // AOperation between the blocking and the unblocking of the base's API events.
    void SousApiBloquee(const std::function<void()>& AOperation);
};
