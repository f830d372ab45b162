#pragma once
// The service through which clients and the server's own code create, duplicate, split, modify
// and delete courses, with the business checks the low-level course path leaves out. Its parent
// TServicePartielCoursDirect offers the repair of bases the low-level writes without checks.

#include "declarations/family/ServicesCoursDirects.h"
#include "services/courses/ServiceAccesCoursDirect.h"

#include <functional>
#include <optional>

class TServicePartielCoursDirect : public TServiceAccesCoursDirect,
                                   public virtual IServiceCorrectionCoursDirect {
    TLX_CLASS(TServicePartielCoursDirect, TServiceAccesCoursDirect)
    TLX_INTERFACES(IServiceCorrectionCoursDirect)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

    uint32_t DoCreerCours_Corr(TypeCours& AContenuCours) override;
    void DoModifierCours_Corr(uint32_t ANumeroCours, TypeCours& AContenuCours) override;
    void DoSupprimerCours_Corr(uint32_t ANumeroCours) override;
    uint32_t DoCreerRelationCoursRessource_Corr(TypeRelationCoursRessource& AContenuRelation) override;
    void DoModifierRelationCoursRessource_Corr(uint32_t ANumeroRelation,
                                               TypeRelationCoursRessource& AContenuRelation) override;
    void DoSupprimerRelationCoursRessource_Corr(uint32_t ANumeroRelation) override;
};

class TServiceCoursDirect : public TServicePartielCoursDirect, public virtual IServiceCoursDirect {
    TLX_CLASS(TServiceCoursDirect, TServicePartielCoursDirect)
    TLX_INTERFACES(IServiceCoursDirect)
public:
    using TServicePartielCoursDirect::TServicePartielCoursDirect;
    void DeclarerProxies() override;

    // Creation of simple courses, child sessions and imported courses.
    TCardinalDynArray CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                        const TypeDomaineHebdomadaire& ADomainePotentiel, uint32_t ADuree,
                                        uint32_t AMatiere, std::span<const uint32_t> ANumerosRessources,
                                        TypeGenreRessource AGenreRessources, uint32_t ACalendrier,
                                        bool AAutoriserCreationVide, uint32_t AIdentifiantCours) override;
    uint32_t CreerFils(uint32_t ACoursPere, TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative,
                       uint32_t ADuree, uint32_t AMatiere, uint32_t AAlternance,
                       uint32_t APonderation) override;
    TCardinalDynArray CreerCoursImportCoenseignement(uint32_t ADureeAGenerer, uint32_t AMatiereGenerique,
                                                     std::span<const uint32_t> AClasses,
                                                     std::span<const uint32_t> AProfs,
                                                     std::span<const uint32_t> AMatieresPrecisees,
                                                     uint32_t AModalite,
                                                     const String& ANomGroupeGEP) override;
    TCardinalDynArray CreerCoursImportNonCoenseignement(uint32_t AMatiere, std::span<const uint32_t> AClasses,
                                                        std::span<const uint32_t> AProfs,
                                                        std::span<const uint32_t> ADurees, uint32_t AModalite,
                                                        const String& ANomGroupeGEP) override;

    // Field changes over week domains, deletion, calendars and locks.
    TypeRefusMultiple Supprimer(std::span<const uint32_t> AListeCours,
                                const TypeOptionsSuppressionCours& AOptions) override;
    void ModifierSurModele(uint32_t ANumeroCours, const TypeCours& AModele) override;
    TypeRefusMultiple ModifierCoEnseignement(std::span<const uint32_t> AListeCours,
                                             const TypeDomaineHebdomadaire& ADomaine, bool AValeur) override;
    TypeRefusMultiple ModifierAvecInterClasse(std::span<const uint32_t> AListeCours,
                                              const TypeDomaineHebdomadaire& ADomaine, bool AValeur) override;
    TypeRefusMultiple ModifierSite(std::span<const uint32_t> AListeCours,
                                   const TypeDomaineHebdomadaire& ADomaine, uint32_t ASite) override;
    TypeRefusMultiple ModifierPonderation(std::span<const uint32_t> AListeCours,
                                          const TypeDomaineHebdomadaire& ADomaine,
                                          uint32_t APonderation) override;
    TypeRefusMultiple ModifierAlternance(std::span<const uint32_t> AListeCours,
                                         const TypeDomaineHebdomadaire& ADomaine,
                                         uint32_t AAlternance) override;
    TypeRefusMultiple ModifierModalite(std::span<const uint32_t> AListeCours,
                                       const TypeDomaineHebdomadaire& ADomaine, uint32_t AModalite) override;
    TypeRefusMultiple ModifierLibelle(std::span<const uint32_t> AListeCours,
                                      const TypeDomaineHebdomadaire& ADomaine, uint32_t ALibelle) override;
    TypeRefusMultiple ModifierStatutExportationSTS(std::span<const uint32_t> AListeCours,
                                                   TypeStatutExportationSTSWEB AValeur,
                                                   const TypeDomaineHebdomadaire& ADomaine) override;
    TypeRefusMultiple ModifierChoixSemaine(std::span<const uint32_t> AListeCours,
                                           const TypeChoixSemaine& AValeur,
                                           const TypeDomaineHebdomadaire& ADomaine) override;
    TypeRefusMultiple ModifierModeRepartitionReel(std::span<const uint32_t> AListeCours,
                                                  TypeModeRepartition AMode) override;
    TypeRefusMultiple ModifierStatutExportationVarenta(std::span<const uint32_t> AListeCours,
                                                       TypeStatusExportationVarenta AStatutExport) override;
    TypeRefusMultiple ModifierImpressionMonoBloc(std::span<const uint32_t> AListeCours,
                                                 const TypeImpsMonoBloc& AMode) override;
    TypeRefusMultiple ModifierImpressionSeancesProfs(std::span<const uint32_t> AListeCours,
                                                     TypeImpSeancesProfs AMode) override;
    TypeRefusMultiple ModifierCalendrier(std::span<const uint32_t> AListeCours,
                                         uint32_t ACalendrier) override;
    TypeRefusMultiple ModifierMatiere(std::span<const uint32_t> AListeCours, uint32_t AMatiere,
                                      TypeModaliteDElection AModaliteDElection) override;
    void ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, int32_t ASemaine,
                                         bool ASaisieProfesseur) override;
    TypeRefusMultiple ModifierVerrou(std::span<const uint32_t> AListeCours, TypeVerrou AVerrou) override;
    TypeRefusMultiple ModifierVerrouSurDomaine(std::span<const uint32_t> AListeCours,
                                               const TypeDomaineHebdomadaire& ADomaine,
                                               TypeVerrou AVerrou) override;
    TypeRefusMultiple SetVerrouJaune(std::span<const uint32_t> AListeCours, bool AVal) override;
    TypeRefusMultiple ModifierRaisonEchec(std::span<const uint32_t> AListeCours,
                                          TypeRaisonEchec ARaison) override;
    TypeRefusMultiple ModifierFractionnabilite(std::span<const uint32_t> AListeCours,
                                               bool AFractionnable) override;
    TypeRefusMultiple RemplacerCalendrier(uint32_t ACalendrierInitial,
                                          uint32_t ACalendrierRemplacant) override;

private:
    // Creation and field changes (helpers of the creation and modification operations).
    // The calendar a new course takes: the one asked, else the base's default or its first
    // resource's when the base has calendars.
    uint32_t CalendrierDeCreation(uint32_t ACalendrier, std::span<const uint32_t> ARessources,
                                  TypeGenreRessource AGenre) const;
    // The resources added to new courses; a refusal raises ERessourceRefuseeDansCours(ARefus).
    void AjouterRessourcesCrees(std::span<const uint32_t> ACours, TypeGenreRessource AGenre,
                                std::span<const uint32_t> ARessources, const TypeDomaine& ADomaine,
                                const char16_t* ARefus);
    // The resources added to courses this call has just created, over ADomaine: written straight
    // when the courses stand as created (LierRessourcesCoursNeufs), else through the resource
    // change. False when a course refused one.
    bool AjouterRessourcesCoursNeufs(std::span<const uint32_t> ACours, TypeGenreRessource AGenre,
                                     std::span<const uint32_t> ARessources, const TypeDomaine& ADomaine);
    // The links the resource change makes when it adds distinct classes or teachers to normal
    // simple courses not placed, in a base without substitute courses, written in the caller's
    // level (which a refusal, raised by the caller, takes back whole): the same checks, records
    // and changes, without the change's levels and its look-ups for what such a course cannot
    // hold. The courses are new ones this call made, which hold no link of that kind yet.
    // Nullopt, having changed nothing, when a course is in another state or would be split;
    // false when a course refused a resource.
    std::optional<bool> LierRessourcesCoursNeufs(std::span<const uint32_t> ACours, TypeGenreRessource AGenre,
                                                 std::span<const uint32_t> ARessources, const TypeDomaine& ADomaine);
    // In simulation the links are written straight: each resource on each course over ADomaine,
    // a group with its components; any refusal raises ERessourceRefuseeDansCours.
    void LierRessourcesCreesEnSimulation(std::span<const uint32_t> ACours, TypeGenreRessource AGenre,
                                         std::span<const uint32_t> ARessources, const TypeDomaine& ADomaine);
    // CreerCoursSimples with the modality a course takes (0: the table's default). When the
    // course's calendar holds every week of its potential domain, its alternation and modality
    // are written with the record itself; otherwise the alternation is given afterwards (which
    // splits the course on its calendar's periods) and the modality is left to the caller:
    // AModaliteEcrite tells which. ADansNiveauAppelant: the caller's level, which a failure takes
    // back whole, holds the writes (no level of their own).
    TCardinalDynArray CreerCoursSimplesAvecModalite(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                                    const TypeDomaineHebdomadaire& ADomainePotentiel, uint32_t ADuree,
                                                    uint32_t AMatiere, std::span<const uint32_t> ANumerosRessources,
                                                    TypeGenreRessource AGenreRessources, uint32_t ACalendrier,
                                                    bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
                                                    uint32_t AModalite, bool& AModaliteEcrite, bool ADansNiveauAppelant);
    // Over every week, one simple course per piece of the length (a day at most), the classes
    // as resources and the modality given; the courses whose modality could not be written with
    // them are added to AModaliteADonner. Called within the caller's level.
    TCardinalDynArray CreerCoursImport(uint32_t ADuree, uint32_t AMatiere, std::span<const uint32_t> AClasses,
                                       uint32_t AModalite, const char16_t* ARefus,
                                       TCardinalDynArray& AModaliteADonner);
    void NommerGroupeDuProfesseur(std::span<const uint32_t> ACours, uint32_t AProf, const String& ANomGroupe);

    // The change a setter makes on a course (AFils: a child following its father); True when
    // the record changed.
    using TChangementCours = std::function<bool(TypeCours& ACours, bool AFils)>;
    // Whether the course may take the change over the weeks; none: every course may.
    using TAutorisationCours = std::function<bool(uint32_t ACours, const TypeDomaine& ADomaine)>;
    // The setters over week domains: each course split first when its weeks reach beyond the
    // periods the weeks touch, changed, its children after it; then the modified courses
    // offered to recompaction. In one transaction.
    TypeRefusMultiple ModifierCoursSurDomaine(std::span<const uint32_t> AListeCours, const TypeDomaine& ADomaine,
                                              const TAutorisationCours& AAutorisation,
                                              const TChangementCours& AChangement);
    // The direct setters: each listed course read (a missing one counted as code 1) and handed
    // to AChangement, which answers its refusal (CODE_REFUS_OK when done). In one transaction,
    // or one per course with AParCours.
    TypeRefusMultiple ModifierChaqueCours(std::span<const uint32_t> AListeCours,
                                          const std::function<TypeCodeRefus(uint32_t, TypeCours&)>& AChangement,
                                          bool AParCours = false);
    // The calling connection's right on every listed course that exists.
    void VerifierDroitListe(std::span<const uint32_t> AListeCours, bool ASuppression) const;
    // The course and, for a father, its children given the change, each written when the
    // change reports it changed.
    void ModifierAvecFils(uint32_t ANumeroCours, TypeCours& ACours, const TChangementCours& AChangement);

public:
    // Duplication, splitting, father sessions and their dissolution into simple courses.
    TCardinalDynArray Dupliquer(std::span<const uint32_t> AListeCoursModeles, uint32_t ACoursPereDuplicata,
                                const TypeDomaineHebdomadaire& ADomainePotentielDuplicata, uint32_t ADuree,
                                TypeModeDuplicationCours AMode) override;
    uint32_t DupliquerFils(uint32_t ACoursFils) override;
    TypeRefusMultiple AncrerSeancesPere(uint32_t ACours, bool AAncrer) override;
    TypeRefusMultiple CoursFilsEnSimples(std::span<const uint32_t> AListeCoursPeres,
                                         TCardinalDynArray& ACoursSimplesFinaux) override;
    TypeRefusMultiple CoursPeresEnSimples(std::span<const uint32_t> AListeCoursPeres,
                                          bool AAutoriserDepose) override;
    TCardinalDynArray DupliquerPermuter(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine) override;
    TypeRefus Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                          uint32_t& ANumeroCree) override;
    void FractionnerCoursDuTableau(std::span<const uint32_t> ATableauCours,
                                   uint32_t ANumeroPeriodeFraction) override;

    // The courses of a calendar carried over to its periods' new weeks.
    void MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                    const TypeDomaine& AAncienDomaine1,
                                                    const TypeDomaine& ANouveauDomaine1,
                                                    const TypeDomaine& AAncienDomaine2,
                                                    const TypeDomaine& ANouveauDomaine2,
                                                    bool AForcerSuppressionSubstituts) override;

    // The compaction hold and the merge of courses split by weeks.
    void VerrouillerCompactage(int32_t ASens, std::span<const uint32_t> ACours,
                               uint32_t AIdentifiantConnexionVuDuServeur) override;
    void DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) override;
    bool ForcerCompactageCours(uint32_t ACours1, uint32_t ACours2) override;
};

// Holds the course service's compaction for a scope, so that no merge of split courses runs
// between the steps of an operation that creates, removes or rewrites several; released however
// the scope ends, a failing release never hiding the operation's own outcome.
class TMaintienCompactageCours {
public:
    explicit TMaintienCompactageCours(IServiceCoursDirect* AService) : FService(AService) {
        FService->VerrouillerCompactage(1, {}, 0);
    }
    ~TMaintienCompactageCours() {
        try {
            FService->VerrouillerCompactage(-1, {}, 0);
        } catch (...) {
        }
    }
    TMaintienCompactageCours(const TMaintienCompactageCours&) = delete;
    TMaintienCompactageCours& operator=(const TMaintienCompactageCours&) = delete;

private:
    IServiceCoursDirect* FService;
};
