#pragma once
// The direct substitute service: the one writer of substitute courses (status 2, 3 or 4) and of
// the cancellations they bring. A substitute replaces a normal course on some weeks (a
// substitution link) or stands alone (an exceptional course); the normal course itself keeps its
// record and is only marked replaced or cancelled on those weeks.
//
// Making room at a place (FairePlaceSubstitut) cancels the normal courses in the way for the
// cause cacPourFairePlace and takes the weeks off the substitutes in the way (deleting one left
// without weeks, after telling the clients). Such room-making cancellations are lifted again by
// MettreAJourAnnulationsPourFairePlace where nothing conflicts any more; multi-step operations
// hold that update (Verrouiller/DeverrouillerMajAnnulationsPourFairePlace) so that it runs once
// over the union of the weeks concerned when the outermost one releases it.
//
// Cancelling a course for an absence may create automatic substitutes: the parts of the course
// outside the absence, and the course without the absent resources over the absence's time.
// Lifting the cancellation removes them and makes room for the course again.
//
// The temporary substitutes (models and trials) come from the substitute service
// (IServiceSubstitut), which this service calls in process and which calls it back.
//
// Substitutes are kept tidy: every operation that makes or changes one ends by merging into it
// the substitutes identical to it apart from their weeks (CompacterSubstitut), and a change that
// concerns some of a substitute's weeks first splits those weeks off into an identical substitute
// (FractionnerSubstitut).

#include "declarations/courses/ServiceSubstitutDirect.h"
#include "services/courses/ServiceAccesCoursDirect.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <array>
#include <map>
#include <vector>

class TAnalyseurSuperposition;

// What makes two substitutes one course apart from their weeks: per resource genre the resource
// numbers of its links, sorted (a resource linked twice counts twice), and the subject each
// teacher gives in it.
struct TRessourcesParGenreCours {
    std::array<std::vector<uint32_t>, 5> Ressources;
    std::map<uint32_t, uint32_t> MatieresDesProfesseurs;
    bool operator==(const TRessourcesParGenreCours&) const = default;
};

// Hides a course from the overlap analysis on some weeks (its weeks and its links' weeks written
// without control) and puts everything back when asked or when it goes.
class TModifCoursLocal : public TObject {
    TLX_CLASS(TModifCoursLocal, TObject)
public:
    explicit TModifCoursLocal(TBaseXiBrv* ABase) : FBaseXi(ABase) {}
    ~TModifCoursLocal() override;
    TModifCoursLocal(const TModifCoursLocal&) = delete;
    TModifCoursLocal& operator=(const TModifCoursLocal&) = delete;

    // A second call for the same article keeps the value recorded first.
    void IgnorerCours(uint32_t ANoCours, const TypeDomaine& ADomaine);
    void ToutRetablir();

private:
    TBaseXiBrv* FBaseXi;
    std::map<uint32_t, TypeDomaine> FAssocRelations; // link -> its weeks before the first change
    std::map<uint32_t, TypeDomaine> FAssocCours;     // course -> its weeks before the first change
};

class TServiceSubstitutDirect : public TServiceAccesCoursDirect, public virtual IServiceSubstitutDirect {
    TLX_CLASS(TServiceSubstitutDirect, TServiceAccesCoursDirect)
    TLX_INTERFACES(IServiceSubstitutDirect)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;
    void DeclarerProxies() override;

    // Room and weeks.
    void FairePlaceSubstitut(uint32_t ANumeroSubstitut, const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                             bool AForcer, uint32_t ACousinGenantNormal, const TypeDomaine& ADomaineGenantNormal,
                             bool APourCoursBidon) override;
    void FairePlaceRessource(TypeGenreRessource AGenre, uint32_t ANoRessource, const TypeDomaine& ADomaine,
                             uint32_t APlace, uint32_t ADuree, uint32_t ANoCoursGenantNormal, bool AForcer) override;
    void FairePlaceTousSubstituts(const TypeDomaine& ADomaine) override;
    void VerrouillerMajAnnulationsPourFairePlace() override;
    void DeverrouillerMajAnnulationsPourFairePlace() override;
    void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) override;
    // The weeks actually taken off a substitute that survives (none when it is deleted).
    TypeDomaine EnleverDomaineSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine, uint32_t ADeposePar,
                                        bool AForcerVerrou) override;
    void ModifierDomaineSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine) override;

    // Creation and placement.
    void CreerSubstitutPlace(uint32_t ANoCoursNormal, const TypeDomaine& ADomaineAnnule,
                             const TypeDomaine& ADomaineSubstitue, uint32_t APlace, uint32_t ADuree, bool AForcer,
                             uint32_t& ANoSubstitutCree, bool APourPermanence,
                             bool AEnleverRessourcesGenantes) override;
    uint32_t PoserModeleSubstitutTmp(const TypeModeleSubstitutTmp& AModeleSubstitut,
                                     const TypeRecModelesRCRTmp& AModeleRCRs,
                                     const TypeRecModelePrecisionsDroitsTmp& APrecisionsDroitPour,
                                     uint32_t& ANoCoursRef, uint32_t APlace, const TypeDomaine& ADomaineRemplace,
                                     bool AAutoriserEnleverDerniereRessource, bool AForcer) override;
    // PoserModeleSubstitutTmp with whole links: each keeps what the model cannot name (its own
    // subject, weighting, group name, obligation), as the server's own code hands them over.
    uint32_t PoserSubstitutTmpAvecLiens(const TypeModeleSubstitutTmp& AModeleSubstitut,
                                        const std::vector<TypeRelationCoursRessource>& ALiens,
                                        const TypeRecModelePrecisionsDroitsTmp& APrecisionsDroitPour,
                                        uint32_t& ANoCoursRef, uint32_t APlace,
                                        const TypeDomaine& ADomaineRemplace,
                                        bool AAutoriserEnleverDerniereRessource, bool AForcer);
    // The pupils of the source on its weeks moved into a substitute of the target, which replaces
    // the source; 0 when nothing was placed.
    uint32_t TransfererElevesVersCours(uint32_t ANoSource, uint32_t ANoCible, const TypeDomaine& ADomaineSource,
                                       const TypeDomaine& ADomaineCible, bool ARemplacerSalles,
                                       uint32_t ANoSalleRemplacante, bool AForcer) override;

    // A substitute of the model with one resource replaced (and its rooms, when asked), merged
    // with the contiguous substitutes of the same course holding the same resources; 0 when
    // nothing was placed.
    uint32_t ModifierRessourceSubstitut(uint32_t ANoCoursModele, TypeGenreRessource AGenreRessource,
                                        uint32_t ANumeroRessourceRemplacee, uint32_t ANumeroRessourceRemplacante,
                                        bool ARemplacerSalles, uint32_t ANoSalleRemplacante,
                                        const TypeDomaine& ADomaineRemplace, const TypeDomaine& ADomaineRemplacant,
                                        uint32_t APlace, uint32_t ADuree, bool AForcer,
                                        const TypeOptionsModificationRessourceCours& AOptions) override;

    // Two courses swap places on the weeks, each through a substitute (rooms dropped on the side
    // asked).
    void PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible, bool ASourceSansSalles,
                            bool ACibleSansSalles, const TypeDomaine& ADomainePermutation,
                            uint32_t& ARemplacantSource, uint32_t& ARemplacantCible) override;

    // A resource of a course replaced for an absence inside a zone, then the course cancelled,
    // given automatic substitutes or put in study hall there as asked; a substitute of the same
    // course in the way is cleared when the option allows.
    uint32_t RemplacerRessource(uint32_t ANoCours, TypeGenreRessource AGenreRessource, uint32_t ANoRemplace,
                                TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation, uint32_t ANoRemplacant,
                                uint32_t ANoAbsence, const TypeDomaine& ADomaineInitial,
                                const TypePlaceEtDuree& AZonePossible,
                                TypeOptionForcageRemplacement AOptionForcage) override;

    // A group of courses moved by the same number of places on some weeks, all or nothing: one
    // substitute per placed course (0 for an unplaced one), in the order they were moved.
    TCardinalDynArray DeplacerCoursSolidairement(std::span<const uint32_t> AListeCours,
                                                 std::span<const uint32_t> ACoursPotentiellementAnnules,
                                                 const TypeDomaine& ADomaineRemplace,
                                                 const TypeDomaine& ADomaineRemplacant, int32_t ADeltaPlace,
                                                 bool AGarderPotentielsAnnules, bool AForcer) override;

    // Cancellations.
    void AnnulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                      TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
                      const TypeOptionsAnnulationCours& AOptions, TypeDomaine& ADomaineAnnule,
                      TCardinalDynArray& ASubstitutsCrees) override;
    bool DesannulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                         TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
                         bool ASupprimerSubstitutsStandardSiAbsence) override;
    ComPtr<IResultat> AnnulerOuSupprimer(std::span<const uint32_t> ANumerosCours, const TypeDomaine& ADomaine,
                                         TypeCauseAnnulationCours AGenreCauseAnnulation,
                                         uint32_t ANumeroCauseAnnulation, TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> DesannulerListeCours(std::span<const uint32_t> ANumerosCours, const TypeDomaine& ADomaine,
                                           TypeCauseAnnulationCours AGenreCauseAnnulation,
                                           uint32_t ANumeroCauseAnnulation,
                                           TypeOptionOperationTableau AOption) override;

    // Substitute changes on some weeks, compaction, transfers and removals of arrangements.
    void ModifierMatiereSubstitut(uint32_t ANoCoursModele, uint32_t AMatiere, uint32_t APourProf,
                                  const TypeDomaine& ADomaine, uint32_t& ACoursResultat) override;
    void PermanenceSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine, bool ADomaineAAjouter) override;
    void ModifierPonderationSubstitut(uint32_t ANoSubstitut, uint32_t APonderation,
                                      const TypeDomaine& ADomaine) override;
    void TransfererAmenagementsCours(uint32_t ADepuisCours, uint32_t AVersCours, const TypeDomaine& ADomaine) override;
    void CompacterTousSubstituts() override;
    void CompacterSubstitut(uint32_t ANoSubstitut) override;
    void SupprimerCoursDeSubstitutionEtAnnulations(const TypeNumerosEtDomaines& ACoursEtDomaines,
                                                   const TypeNumerosEtDomaines& AAnnulationsEtDomaines) override;
    void TransformerCoursDeSubstitutionEnExceptionnels(const TypeNumerosEtDomaines& ACoursEtDomaines) override;
    void SupprimerAmenagementsALaSemaine(uint32_t ANumeroCours, bool AConserverLesAnnulations,
                                         bool AConserverLesMemos, bool AConserverAnnulationsPourFairePlace,
                                         const TypeDomaine& ADomaineConcerne) override;

    // The weeks ADomaine of a substitute taken off into a new identical substitute, linked to
    // ANoCoursNormal (0: to the substitute's own normal course); 0 when the course could not be
    // made.
    uint32_t FractionnerSubstitut(uint32_t ASubstitut, const TypeDomaine& ADomaine, uint32_t ANoCoursNormal);

    static bool EstSubstitut(TypeStatutCours AStatut) {
        return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule ||
               AStatut == EnseignementPermanence;
    }

protected:
    ComPtr<IServiceSubstitut> Substituts() const;
    // FairePlaceSubstitut's removal of weeks from a substitute in the way.
    TypeDomaine EnleverDomaineSubstitutCoeur(uint32_t ANoSubstitut, const TypeDomaine& ADomaine, uint32_t ADeposePar,
                                             bool AForcerVerrou);
    // Deletes a substitute that gives way to another course, telling the clients first when it is
    // on the grid.
    void SupprimerSubstitutPar(uint32_t ASubstitut, uint32_t ADeposePar);
    // Frees the zone's time from a substitute on the zone's weeks, keeping its parts outside it.
    void DegagerSubstitutDeZone(uint32_t ASubstitut, const TypePlaceEtDuree& AZone);
    uint32_t PoserSubstitutTmpDirect(uint32_t ASubstitutTmp, uint32_t& ANoCoursRef, const TypeDomaine& ADomaineRemplace,
                                     uint32_t APlace, bool AAutoriserEnleverDerniereRessource, bool AForcer);

private:
    // Automatic substitutes of a cancellation for an absence, made (ACreer) or removed.
    TCardinalDynArray GererFractionsAbsence(bool ACreer, uint32_t ACours, const TypeDomaine& ASemaines,
                                            uint32_t AAbsence);
    TCardinalDynArray GererFractionsAbsenceSemaine(bool ACreer, uint32_t ACours, uint32_t ASemaine,
                                                   uint32_t ADebut, uint32_t AFin);
    TCardinalDynArray GererSubstitutsSansAbsents(bool ACreer, uint32_t ACours, const TypeDomaine& ASemaines,
                                                 uint32_t AAbsence);
    uint32_t GererSubstitutSansAbsentsFenetre(bool ACreer, uint32_t ACours, uint32_t AAbsence,
                                              const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin);
    bool SubstitutsSansAbsentsApplicables(uint32_t ACours, uint32_t AAbsence, const TypeDomaine& ASemaines);
    bool EstCoEnseignementSimpleDuNormal(uint32_t ACours);
    void SupprimerSubstitutsIdentiques(uint32_t ACours, uint32_t AModele, uint32_t ADuree, uint32_t APlace,
                                       const TypeDomaine& ASemaines);
    // Compaction: a substitute whose first substitution link covers exactly its weeks (or that has
    // none) is aligned; only aligned substitutes are merged.
    bool SubstitutAligne(uint32_t ASubstitut);
    // APlaceCible and ADureeCible stand for the target's effective place and duration.
    bool SubstitutsCompactables(const TypeCours& ACible, uint32_t APlaceCible, uint32_t ADureeCible,
                                const TRessourcesParGenreCours& ARessourcesCible, uint32_t ASource,
                                const TypeCours& ALuSource);
    TRessourcesParGenreCours RessourcesParGenreDuCours(uint32_t ACours, const TypeCours& ALu);
    void CompacterSubstitutCoeur(uint32_t ANoSubstitut);
    // Substitute changes on ADomaine: the other weeks split off, the change written, compacted.
    void ModifierSubstitutSurDomaine(uint32_t ANoSubstitut, const TypeDomaine& ADomaine,
                                     const std::function<void(TypeCours&)>& AModification);
    // The arrangements of one course moved to another on some weeks.
    void TransfererAnnulations(uint32_t ASource, uint32_t ACible, const TypeDomaine& ADomaine);
    bool TransfererSubstitutions(uint32_t ASource, uint32_t ACible, const TypeDomaine& ADomaine);
    // A normal course cancelled for absence on the weeks one of its resources is absent at its place.
    void AnnulerCoursSurAbsences(uint32_t ACours);
    // Raises a serialisable exception again, and any other when the debugging switch is on.
    static bool ExceptionAvalee(const std::exception& AErreur);
};

// The parts of a course interval [p, p+d) left around an absence interval [r, r+q): none when
// they do not meet or the absence covers the course, else the part before and the part after
// where they are not empty, as (place, duration).
std::vector<std::pair<uint32_t, uint32_t>> DecouperAutourAbsence(uint32_t APlace, uint32_t ADuree, uint32_t ADebut,
                                                                 uint32_t ALongueur);

// The base's INotifieurCSSubstitut: every subscriber told (the published base's proxy carries
// it to the clients); a base without a client-server manager tells nobody.
ComPtr<INotifieurCSSubstitut> GetNotifieurCSSubstitut(TBaseXi* ABase);
