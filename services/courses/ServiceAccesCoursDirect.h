#pragma once
// The one path through which courses, their father-child links and their course-resource links
// are written: reference checks first, then the table's checked writes (or, for the temporary
// courses of simulations, its primitive ones), the cascades that keep the dependent tables in
// step (cancellations trimmed with a link's weeks, a father's child rows, the dependants of a
// deleted course handed to their own services), the marks of the resources of changed courses
// and the notifications the rest of the server listens to. Every course service derives from
// TServiceAccesCoursDirect; TServiceCoursLocal (ServiceCoursLocal.h) offers the path to the
// server's own code.
//
// Bulk writes buffer the marks: between BufferiserMajCours and the outermost
// LibererBufferMajCours each course's weeks are united, and each course still there is marked
// once at the release.

#include "data/valuetypes/AssociationsCardinal.h"
#include "data/valuetypes/TypesTraitementEmploiDuTemps.h"
#include "data/xi/Publisher.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "foundation/rtl/Exceptions.h"
#include "services/ServiceBrivel.h"

#include <memory>
#include <optional>

class TServiceAccesCoursDirect;

// Abandons a course operation with refusal codes; the operation that started the work catches
// it and answers the codes. It never leaves the server.
class ETransmetteurRefus : public Exception {
public:
    explicit ETransmetteurRefus(TypeCodeRefus ACode);
    explicit ETransmetteurRefus(std::initializer_list<TypeCodeRefus> ACodes);
    TypeRefus Codes;
};

// The buffer of course marks of a base: one per base, kept by the base once made.
class TGestionMajCours : public TObject {
    TLX_CLASS(TGestionMajCours, TObject)
public:
    explicit TGestionMajCours(TServiceAccesCoursDirect* AService) : FService(AService) {}
    bool EstModeBufferise() const { return FBufferMajCours != nullptr; }
    // Unites the weeks with those already buffered for the course.
    void DoBufferiser(uint32_t ACours, const TypeDomaine& ADomaine);

private:
    friend class TServiceAccesCoursDirect;
    std::unique_ptr<TAssociationCardinalDomaine> FBufferMajCours;
    TServiceAccesCoursDirect* FService;
};

class TServiceAccesCoursDirect : public TServiceBrivel {
    TLX_CLASS(TServiceAccesCoursDirect, TServiceBrivel)
public:
    using TServiceBrivel::TServiceBrivel;

    // The course's number; the record comes back with its identifier, automatic alternation
    // and father filled. ALocal: a temporary course written without the table's checks.
    uint32_t CreerCours(TypeCours& AContenuCours, bool ALocal);
    void ModifierCours(uint32_t ANumeroCours, TypeCours& AContenuCours);
    void ModifierCoursLocal(uint32_t ANumeroCours, const TypeCours& AContenuCours);
    // Deletes the course with its links and dependants; its child courses stay.
    void SupprimerCours(uint32_t ANumeroCours, bool ALocal);

    uint32_t CreerRelation(TypeRelationCoursRessource& AContenuRelation);
    // CreerCours and CreerRelation within the caller's level, for a caller whose level an
    // exception takes back whole (no level of their own to roll back alone).
    // AAlternanceDuCours: the alternation the record's weeks, period, state and calendar give it
    // (RequetesAlternance::AlternanceDuCours), when the caller has it already; asked otherwise.
    uint32_t CreerCoursDansNiveau(TypeCours& AContenuCours, bool ALocal,
                                  std::optional<uint32_t> AAlternanceDuCours = std::nullopt);
    uint32_t CreerRelationDansNiveau(TypeRelationCoursRessource& AContenuRelation);
    void ModifierRelation(uint32_t ANumeroRelation, TypeRelationCoursRessource& AContenuRelation);
    void SupprimerRelation(uint32_t ANumeroRelation);
    ComPtr<IResultat> SupprimerRelations(std::span<const uint32_t> AListeRelations, TypeOptionOperationTableau AOption);

    // Raises EReferenceInvalide "accès cours" when the number is no course.
    void LireCours(uint32_t ANumeroCours, TypeCours& ACours) const;
    bool TryLireCours(uint32_t ANumeroCours, TypeCours& ACours) const;
    bool CoursExiste(uint32_t ANumeroCours) const;
    // Raises EReferenceInvalide "passage en argument" unless the number is an article of the
    // table (or 0 when allowed).
    static void VerifierReferenceArgument(const TXi* ATable, uint32_t ANumero, bool ANilAutorise);
    // The closed weeks of the course's calendar (of every calendar without one); empty for a
    // missing course.
    TypeDomaine DomaineClotureDuCours(uint32_t ANumeroCours) const;

    // Marks the course's resources on the weeks (buffered while a buffering is open).
    void MajCours(uint32_t ACours, const TypeDomaine& ADomaine);
    void BufferiserMajCours(bool& ABufferDejaEnCours);
    void LibererBufferMajCours(bool ABufferDejaEnCours);

protected:
    void VerifierReferencesCours(const TypeCours& ACours) const;
    void VerifierReferencesRelation(const TypeRelationCoursRessource& ARelation) const;
    void NotifierCoursConseil(uint32_t ANumeroCours, TypeOperationEvenement AOperation, TypeCours& ACours);
    // The course stamped, its resources marked on the weeks when placed, and a father's
    // undistributed-resources flag refreshed.
    void ActualiserCoursSurModificationRelation(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
    void NotifierChangementTlx();

private:
    void SupprimerDependancesCours(uint32_t ANumeroCours, bool ALocal);
    void PreparerSuppressionRelation(uint32_t ANumeroRelation);
    // The absence cancellations of the link's course lifted on the weeks the link loses.
    void AjusterAnnulationsSurReductionRelation(uint32_t ANumeroRelation, const TypeDomaine& ADomaine);
    TGestionMajCours* GestionMajCours() const;
    // MajCours on the course's record as read.
    void MarquerCours(uint32_t ACours, const TypeCours& ACoursLu, const TypeDomaine& ADomaine);
    // The marks of the buffered courses on their weeks (the missing ones left out), each resource
    // marked once.
    void MarquerCoursBufferises(const std::vector<TypeNumeroEtDomaine>& AMarques);
};
