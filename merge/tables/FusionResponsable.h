#pragma once
// Guardians, recognised in the destination by surname, first names, civility and first address
// line, each as written or trimmed of edge blanks, names with either apostrophe; one found keeps
// its destination record. A guardian whose two main logins did not come in is left out.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_Responsable.h"

class TFusionResponsable : public TFusionTable<TypeResponsable, TXiResponsable> {
public:
    explicit TFusionResponsable(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeResponsable& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
