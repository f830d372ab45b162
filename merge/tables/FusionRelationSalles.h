#pragma once
// The rooms of room groups. A source room joins its translated group when the destination
// already lists it there, or when the group is a multi-occurrence room of the destination that
// can take it (same site, enough capacity, free of any other group, occurrences left). Its
// priority then comes after the highest the destination gives in that group. A room that
// cannot join is no error of the run: it takes the availabilities of its topmost source group
// instead, and the run's results say that some room stayed out.

#include "foundation/collections/Associations.h"
#include "merge/FusionBases.h"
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
    // other than wishes meets a place where the group is unavailable, and its placed courses do
    // not make the group hold more courses than its occurrences at some week and place.
    static bool SalleAdmissibleDansGroupe(TBaseXiBrv* ABase, uint32_t ASalle, uint32_t AGroupe);

private:
    // A non-wish availability of the room meets an unavailability of the group, in any week.
    // Placed courses of normal teaching (fathers aside) of the rooms: (week, place) -> count.
    static std::map<std::pair<uint32_t, uint32_t>, int32_t> Occupation(TBaseXiBrv* ABase,
                                                                       const std::vector<uint32_t>& ASalles);
    // At some week and place, the group's placed courses and the room's exceed the group's
    // occurrences (the room counts as one course unless it has several occurrences, then its
    // own and its members' courses count).
    static bool OccupationDepassee(TBaseXiBrv* ABase, uint32_t ASalle, uint32_t AGroupe,
                                   int32_t AOccurrencesSalle, int32_t AOccurrencesGroupe);
    static bool DisponibilitesEnConflit(TBaseXiBrv* ABase, uint32_t ASalle, uint32_t AGroupe);
    // Destination group -> the highest priority of its rooms; the run's local parameter for
    // the pass, owned here.
    TAssociationCardinalCardinal* PrioritesMaximales() const;
    // The refused room takes the availabilities of its source group.
    void ReporterDisponibilitesDuGroupe(uint32_t ASalleSrc, uint32_t ASalleDest);
};
