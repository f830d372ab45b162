#pragma once
// The rooms of room groups. A source room joins its translated group when the destination
// already lists it there, or when the group is a multi-occurrence room of the destination that
// can take it (same site, enough capacity, free of any other group, occurrences left). Its
// priority then comes after the highest the destination gives in that group. A room that
// cannot join is no error of the run: it takes the availabilities of its topmost source group
// instead, and the run's results say that some room stayed out.

#include "foundation/collections/Associations.h"
#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_RelationSalles.h"

#include <map>
#include <utility>
#include <vector>

class TBaseXiBrv;

class TFusionRelationSalles : public TFusionTable<TypeRelationSalles, TXiRelationSalles> {
public:
    explicit TFusionRelationSalles(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void PreparerFusion(ComPtr<IErreur>& AErreur) override;
    void TerminerFusion(ComPtr<IErreur>& AErreur) override;
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationSalles& AArticle,
                              ComPtr<IErreur>& AErreur) override;

    // Whether room ASalle may join group AGroupe of ABase: it exists and is not the group, has
    // no other site, no smaller non-zero capacity, belongs to no group, fits in the occurrences
    // the group has left, is not a multi-occurrence room going into a group that is itself in a
    // group, holds no multi-occurrence room as a group of its own, and none of its availabilities
    // other than wishes meets a place where the group is unavailable, and none of its courses
    // takes the group's occurrences already, nor, placed, falls where the group is unavailable
    // or makes it hold more courses than its occurrences at some week and place.
    static bool SalleAdmissibleDansGroupe(TBaseXiBrv* ABase, uint32_t ASalle, uint32_t AGroupe);

private:
    // The group's unavailabilities (soft or hard).
    static std::vector<TypeDisponibilite> Indisponibilites(TBaseXiBrv* ABase, uint32_t ASalle);
    // A course of normal teaching of the room (of its members too when it has several
    // occurrences) breaks the group's occupation: it already takes the group's occurrences
    // with the room's, or, placed (fathers aside), it falls in some week and place where the
    // group is unavailable or where the group's placed courses and the room's exceed the
    // group's occurrences (the room counts as one course unless it has several occurrences).
    static bool CoursEnConflit(TBaseXiBrv* ABase, uint32_t ASalle, uint32_t AGroupe, int32_t AOccurrencesSalle,
                               int32_t AOccurrencesGroupe);
    // A non-wish availability of the room meets an unavailability of the group, in any week.
    static bool DisponibilitesEnConflit(TBaseXiBrv* ABase, uint32_t ASalle, uint32_t AGroupe);
    // Destination group -> the highest priority of its rooms; the run's local parameter for
    // the pass, owned here.
    TAssociationCardinalCardinal* PrioritesMaximales() const;
    // The refused room takes the availabilities of its source group.
    void ReporterDisponibilitesDuGroupe(uint32_t ASalleSrc, uint32_t ASalleDest);
};
