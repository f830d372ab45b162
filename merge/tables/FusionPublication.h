#pragma once
// The publications of resources' timetables, written through the destination's publication
// service. A publication the destination already holds has its resource published again there
// in every kind; a publication of a kind of resource without a table (staff members, invalid
// resources) is left out. A publication the service refuses is left out, an article error of
// the run with the service's refusal.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_Publication.h"

class TFusionPublication : public TFusionTable<TypePublication, TXiPublication> {
public:
    explicit TFusionPublication(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypePublication& AArticle,
                              ComPtr<IErreur>& AErreur) override;

    // The table of a kind of resource; nil for a kind that has none.
    static TClassXiCS ClasseRessource(TypeGenreRessourceEx AGenre);

private:
    // The destination publication's resource published anew in each kind, over all weeks.
    void Republier(const TypePublication& APublication);
};

namespace fusion_publication {
inline constexpr const char16_t* RS_Publication = u"la publication %d de la base source";
} // namespace fusion_publication
