#pragma once
// Class structures: each comes in under the destination service its first source link names
// (a service that can carry structures), meeting the structure of the same kind of duration
// that service already has, else as a new one. One whose service did not come in is left out.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"

class TFusionStructureClassePrev : public TFusionTable<TypeStructureClassePrev, TXiStructureClassePrev> {
public:
    explicit TFusionStructureClassePrev(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeStructureClassePrev& AArticle,
                              ComPtr<IErreur>& AErreur) override;

private:
    // The destination service of the source structure's first link, when it can carry
    // structures.
    bool ServiceDestDeStructure(uint32_t ANumeroSrc, uint32_t& ANumeroService) const;
    // The smallest destination structure of that kind linked to the service.
    bool StructureDestDuService(uint32_t ANumeroService, TypeGenreDureePrev AGenreDuree,
                                uint32_t& ANumeroStructure) const;
};
