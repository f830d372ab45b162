#pragma once
// The course operations of the server's own code (IServiceCours). Each forwards to the direct
// course, placement or course-resource service of the base and tells the subscribers of the
// base's publisher about the courses concerned: "API", "APICoursNormal", the operation
// (before and after creation, modification or deletion) and the course, with its record.
// Nothing is told while the base works in simulation. Local-only: a peer never reaches it.

#include "declarations/ServicesEnProcessus.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "services/ServiceBrivel.h"

#include <vector>

// A duplication that should have made one course made several: the message, and the courses.
class ETropCoursCrees : public EExceptionSerialisable {
    TLX_EXCEPTION(ETropCoursCrees, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
    ETropCoursCrees(const String& AMessage, TCardinalDynArray AListeCours);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TCardinalDynArray FListeCours;
};

// The argument of a resource event ("API", "RESSOURCE", operation): the resources of one genre
// that the courses hold (or that a change replaced and put in).
struct TEvenementRessourcesCours {
    TypeGenreRessource Genre;
    std::vector<uint32_t> Ressources;
    std::vector<uint32_t> Remplacantes;
};

class TAPICoursNormal : public TServiceBrivel, public virtual IServiceCours {
    TLX_CLASS(TAPICoursNormal, TServiceBrivel)
    TLX_INTERFACES(IServiceCours)
public:
    // AIdentifiantConnexion: the connection whose share the compaction holds count in (0 for
    // the server's own instance).
    TAPICoursNormal(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase, uint32_t AIdentifiantConnexion = 0)
        : TServiceBrivel(AListe, ABase), FIdentifiantConnexion(AIdentifiantConnexion) {}
    void DeclarerProxies() override;

    TCardinalDynArray CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                        const TypeDomaineHebdomadaire& ADomainePotentiel, uint32_t ADuree,
                                        uint32_t AMatiere, std::span<const uint32_t> ANumerosRessources,
                                        TypeGenreRessource AGenreRessources, uint32_t ACalendrier,
                                        bool AAutoriserCreationVide, uint32_t AIdentifiantCours) override;
    TCardinalDynArray CreerCoursSimplesParRessource(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                                    const TypeDomaineHebdomadaire& ADomainePotentiel,
                                                    uint32_t ADuree, uint32_t AMatiere,
                                                    std::span<const uint32_t> ANumerosRessources,
                                                    TypeGenreRessource AGenreRessources, uint32_t ACalendrier,
                                                    bool AAutoriserCreationVide, uint32_t AIdentifiantCours) override;
    uint32_t CreerCoursSimple(TypeGenrePeriode AQuinzainesPotentielles, const TypeDomaineHebdomadaire& ADomainePotentiel,
                              uint32_t ADuree, uint32_t AMatiere, std::span<const uint32_t> ANumerosRessources,
                              TypeGenreRessource AGenreRessources, uint32_t ACalendrier, bool AAutoriserCreationVide,
                              uint32_t AIdentifiantCours) override;
    TypeRefusMultiple Supprimer(std::span<const uint32_t> AListeCours,
                                const TypeOptionsSuppressionCours& AOptions) override;
    TypeRefus SupprimerCours(uint32_t ACours, const TypeOptionsSuppressionCours& AOptions) override;
    uint32_t DupliquerUnique(uint32_t ACoursModele, const TypeDomaineHebdomadaire& ADomainePotentielDuplicata,
                             uint32_t ADuree, bool ASansLesSalles) override;
    TCardinalDynArray Dupliquer(std::span<const uint32_t> AListeCoursModeles,
                                const TypeDomaineHebdomadaire& ADomainePotentielDuplicata, uint32_t ADuree,
                                bool ASansLesSalles) override;
    uint32_t DupliquerCoursEnSimple(uint32_t ACoursModele, const TypeDomaineHebdomadaire& ADomainePotentielDuplicata,
                                    uint32_t ADuree) override;
    uint32_t CreerFils(uint32_t ACoursPere, TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative, uint32_t ADuree,
                       uint32_t AMatiere, uint32_t AAlternance, uint32_t APonderation) override;
    uint32_t DupliquerFils(uint32_t ACoursFils) override;
    TCardinalDynArray CreerCoursImportCoenseignement(uint32_t ADureeAGenerer, uint32_t AMatiereGenerique,
                                                     std::span<const uint32_t> AClasses,
                                                     std::span<const uint32_t> AProfs,
                                                     std::span<const uint32_t> AMatieresPrecisees, uint32_t AModalite,
                                                     const String& ANomGroupeGEP) override;
    TCardinalDynArray CreerCoursImportNonCoenseignement(uint32_t AMatiere, std::span<const uint32_t> AClasses,
                                                        std::span<const uint32_t> AProfs,
                                                        std::span<const uint32_t> ADurees, uint32_t AModalite,
                                                        const String& ANomGroupeGEP) override;
    TypeRefusMultiple ModifierLibelle(std::span<const uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                      uint32_t ALibelle) override;
    TypeRefusMultiple ModifierSite(std::span<const uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                   uint32_t ASite) override;
    TypeRefusMultiple ModifierPonderation(std::span<const uint32_t> AListeCours,
                                          const TypeDomaineHebdomadaire& ADomaine, uint32_t APonderation) override;
    TypeRefusMultiple ModifierAlternance(std::span<const uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                         uint32_t AAlternance) override;
    TypeRefusMultiple ModifierModalite(std::span<const uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                       uint32_t AModalite) override;
    TypeRefusMultiple ModifierCoEnseignement(std::span<const uint32_t> AListeCours,
                                             const TypeDomaineHebdomadaire& ADomaine, bool AValeur) override;
    TypeRefusMultiple ModifierAvecInterClasse(std::span<const uint32_t> AListeCours,
                                              const TypeDomaineHebdomadaire& ADomaine, bool AValeur) override;
    TypeRefusMultiple ModifierModeRepartitionReel(std::span<const uint32_t> AListeCours,
                                                  TypeModeRepartition AMode) override;
    TypeRefusMultiple ModifierCalendrier(std::span<const uint32_t> AListeCours, uint32_t ACalendrier) override;
    TypeRefusMultiple ModifierStatutExportationVarenta(std::span<const uint32_t> AListeCours,
                                                       TypeStatusExportationVarenta AStatutExport) override;
    TypeRefusMultiple ModifierStatutExportationSTS(std::span<const uint32_t> AListeCours,
                                                   TypeStatutExportationSTSWEB AValeur,
                                                   const TypeDomaineHebdomadaire& ADomaine) override;
    TypeRefusMultiple ModifierImpressionMonoBloc(std::span<const uint32_t> AListeCours,
                                                 const TypeImpsMonoBloc& AMode) override;
    TypeRefusMultiple ModifierImpressionSeancesProfs(std::span<const uint32_t> AListeCours,
                                                     TypeImpSeancesProfs AMode) override;
    TypeRefusMultiple ModifierRaisonEchec(std::span<const uint32_t> AListeCours, TypeRaisonEchec ARaison) override;
    TypeRefusMultiple ModifierFractionnabilite(std::span<const uint32_t> AListeCours, bool AFractionnable) override;
    TypeRefusMultiple ModifierMatiere(std::span<const uint32_t> AListeCours, uint32_t AMatiere,
                                      TypeModaliteDElection AModaliteDElection) override;
    TypeRefusMultiple ModifierVerrou(std::span<const uint32_t> AListeCours, TypeVerrou AVerrou) override;
    TypeRefusMultiple ModifierVerrouSurDomaine(std::span<const uint32_t> AListeCours,
                                               const TypeDomaineHebdomadaire& ADomaine, TypeVerrou AVerrou) override;
    TypeRefusMultiple SetVerrouJaune(std::span<const uint32_t> AListeCours, bool AVal) override;
    TypeRefus ModifierChoixSemaineCours(uint32_t ACours, const TypeChoixSemaine& AValeur,
                                        const TypeDomaineHebdomadaire& ADomaine) override;
    TypeRefusMultiple AncrerSeancesPere(uint32_t ACours, bool AAncrer) override;
    TypeRefus ModifierPonderationCours(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                       uint32_t APonderation) override;
    TypeRefus ModifierAlternanceCours(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                      uint32_t AAlternance) override;
    TypeRefus ModifierCoEnseignementCours(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                          bool AValeur) override;
    TypeRefus ModifierModeRepartitionReelCours(uint32_t ACours, TypeModeRepartition AMode) override;
    TypeRefus ModifierMatiereCours(uint32_t ACours, uint32_t AMatiere, TypeModaliteDElection AModaliteDElection) override;
    TypeRefus ModifierVerrouCours(uint32_t ACours, TypeVerrou AVerrou) override;
    TypeRefus ModifierVerrouSurDomaineCours(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                            TypeVerrou AVerrou) override;
    TypeRefus SetVerrouJauneCours(uint32_t ACours, bool AVal) override;
    TypeRefus ModifierRaisonEchecCours(uint32_t ACours, TypeRaisonEchec ARaison) override;
    TypeRefus ModifierFractionnabiliteCours(uint32_t ACours, bool AFractionnable) override;
    void MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier, const TypeDomaine& AAncienDomaine1,
                                                    const TypeDomaine& ANouveauDomaine1,
                                                    const TypeDomaine& AAncienDomaine2,
                                                    const TypeDomaine& ANouveauDomaine2,
                                                    bool AForcerSuppressionSubstituts) override;
    void MajAlternancesCoursDuCalendrier(const TypeDomaine& ADomaine, uint32_t ACalendrier, bool AForcer) override;
    TypeRefusMultiple RemplacerCalendrier(uint32_t ACalendrierInitial, uint32_t ACalendrierRemplacant) override;
    TypeRefusMultiple CoursFilsEnSimples(std::span<const uint32_t> AListeCoursPeres,
                                         TCardinalDynArray& ACoursSimplesFinaux) override;
    TypeRefusMultiple CoursPeresEnSimples(std::span<const uint32_t> AListeCoursPeres, bool AAutoriserDepose) override;
    TypeRefus CoursPereEnSimple(uint32_t ACoursPere, bool AAutoriserDepose) override;
    TCardinalDynArray DupliquerPermuter(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine) override;
    TypeRefus Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine, uint32_t& ANumeroCree) override;
    void FractionnerSurDomaine(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine, TypeRefus& ARefus,
                               uint32_t& ANumeroCree) override;
    void FractionnerCoursDuTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroPeriodeFraction) override;
    void VerrouillerCompactage() override;
    void DeverrouillerCompactageCours(std::span<const uint32_t> ACours) override;
    void DeverrouillerCompactage() override;
    void RecompacterCours(std::span<const uint32_t> ACours) override;
    void RecompacterTousCours() override;
    void DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) override;
    bool ForcerCompactageCours(uint32_t ACours1, uint32_t ACours2) override;
    void Placer(uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                const TypeDomaine& ADomaine, const TypeOptionsPlacementCours& AOptions,
                TypeResultatPlacement& AResultat) override;
    void PlacerSurEmplacement(uint32_t ACours, const TypePlaceEtDuree& AEmplacement,
                              const TypeOptionsPlacementCours& AOptions, TypeResultatPlacement& AResultat) override;
    void PoserFils(uint32_t ACoursFils, uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                   const TypeOptionsPlacementCours& AOptions, TypeResultatPlacement& AResultat) override;
    TypeRefusMultiple Deposer(std::span<const uint32_t> AListeCours, const TypeDomaine& ADomaine,
                              const TypeOptionsDeposeCours& AOptions) override;
    TypeRefus DeposerCours(uint32_t ACours, const TypeDomaine& ADomaine, const TypeOptionsDeposeCours& AOptions) override;
    TypeRefusMultiple ModifierDomaine(std::span<const uint32_t> AListeCours, const TypeDomaine& ADomainePotentielAjoute,
                                      const TypeDomaine& ADomainePotentielEnleve, uint32_t ACalendrier,
                                      bool APourFractionnementSansDepose, bool AAutoriserReductionVerrouilles) override;
    TypeRefus ModifierDomaineCours(uint32_t ACours, const TypeDomaine& ADomainePotentielAjoute,
                                   const TypeDomaine& ADomainePotentielEnleve, uint32_t ACalendrier,
                                   bool APourFractionnementSansDepose, bool AAutoriserReductionVerrouilles) override;
    void ActiverViolations(TypeOptionViolation AAction) override;
    void MettreAJourViolations(std::span<const uint32_t> ACours, const TypeDomaine& ADomaineModifie,
                               uint32_t AAnciennePlaceVraie) override;
    TypeRefusMultiple ModifierRessources(std::span<const uint32_t> AListeCours, TypeGenreRessource AGenreRessources,
                                         const TCardinalDynArray& ARessourcesRemplacees,
                                         const TCardinalDynArray& ARessourcesRemplacantes,
                                         const TypeDomaineHebdomadaire& ADomaine,
                                         const TypeOptionsModifRessource& AOptions) override;
    TypeRefus ModifierRessourceCours(uint32_t ACours, TypeGenreRessource AGenreRessources, uint32_t ARessourceRemplacee,
                                     uint32_t ARessourceRemplacante, const TypeDomaineHebdomadaire& ADomaine,
                                     const TypeOptionsModifRessource& AOptions) override;
    void AppliquerSubstitutionRessources(TSubstitutionRessources* ASubst) override;
    TypeRefus SetDomaineRelationCoursRessource(uint32_t ARelation, const TypeDomaineHebdomadaire& ADomaine,
                                               TypeGenreRessource AGenreRessourcesRemplacantes,
                                               std::span<const uint32_t> ANumerosRessourcesRemplacantes,
                                               const TypeOptionsModifRessource& AOptions) override;
    void ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) override;
    void ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, int32_t ASemaine, bool ASaisieProfesseur) override;
    TypeRefus DifferencierGaev(uint32_t ANoCours, uint32_t ANoGroupeRemplace, uint32_t& ANoGroupeRemplacant,
                               const String& ANouveauNom, const TypeDomaine& ADomaine, bool AGroupeCreeDansTLX) override;
    void FairePlacePourSubstitut(uint32_t ACours, const TypePlaceEtDuree& AEmplacement, const TypeDomaine& ADomaine,
                                 uint32_t AOptions, TypeResultatPlacement& AResultat) override;

    uint32_t IdentifiantConnexion() const { return FIdentifiantConnexion; }

private:
    class TCadre;
    // The operation inside the notification frame of kind AGenre (creation, modification or
    // deletion) over the courses known before; a creation's courses are those it answers.
    template <class F>
    auto Encadrer(int32_t AGenre, std::span<const uint32_t> ACours, F&& AOperation);
    template <class F>
    auto EncadrerCreation(F&& AOperation);
    // One resource event per genre with what the courses hold over the weeks.
    void NotifierRessourcesDesCours(std::span<const uint32_t> ACours, const TypeDomaine& ADomaine, int32_t AOperation);
    void NotifierRessources(TypeGenreRessource AGenre, std::vector<uint32_t> ARessources,
                            std::vector<uint32_t> ARemplacantes, int32_t AOperation);
    bool EnSimulation() const;
    // The substitutes' part before courses are unplaced (the placement does what it needs).
    void PreparerSubstitutsAvantDepose(std::span<const uint32_t> ACours);
    ComPtr<IServiceCoursDirect> Direct();
    ComPtr<IServicePlacementCoursDirect> Placement();
    ComPtr<IServiceRessourceCoursDirect> Ressources();

    uint32_t FIdentifiantConnexion;
};
