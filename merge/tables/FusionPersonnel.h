#pragma once
// Staff members who are not teachers, matched by surname and first name; the example staff
// members the system creates, one per role, are matched by their role first, whatever their
// names. A staff member whose two main logins were not merged is left out.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_Personnel.h"

class TFusionPersonnel : public TFusionTable<TypePersonnel, TXiPersonnel> {
public:
    explicit TFusionPersonnel(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypePersonnel& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
