#pragma once
// Teachers, matched by surname and first name: a teacher both bases hold is the destination's,
// whose record is left as it is; the source's links then come to it.

#include "merge/FusionBases.h"
#include "tables/people/TableBrv_Professeur.h"

class TFusionProfesseur : public TFusionTable<TypeProfesseur, TXiProfesseur> {
public:
    explicit TFusionProfesseur(TypeModesFusion AModes) : TFusionTable(AModes) {}

    // A teacher whose status, preferred subject, rights, constraints or one of the three
    // required logins has no translation is left out, and with him whatever names him.
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeProfesseur& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
