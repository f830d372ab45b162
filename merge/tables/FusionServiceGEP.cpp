#include "merge/tables/FusionServiceGEP.h"

#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"

void TFusionServiceGEP::FusionnerArticleType(uint32_t ANumeroSrc, const TypeServiceGEP& AArticle,
                                             ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeServiceGEP s = AArticle;
    const TClassXiCS groupes = ServiceGEPEstGroupe(s) ? ClassOf<TXiGroupeGEP>() : ClassOf<TXiDivisionGEP>();
    if (!FusionBases()->TranslaterCle(ClassOf<TXiModaliteGEP>(), s.NumeroModalite, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiMatiereGEP>(), s.NumeroMatiere, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiProfesseurGEP>(), s.NumeroProfesseur, false) ||
        !FusionBases()->TranslaterCle(groupes, s.NumeroGroupe, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiDisciplineGEP>(), s.NumeroDiscipline, false) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiEtablissementBase>(), s.NumeroEtablissement, true))
        return;
    uint32_t dest = 0;
    TrouverOuCreerMultiIndex({FTableDestT->IndexCombinaison, FTableDestT->IndexMatricule}, AErreur, dest, {},
                             s, ANumeroSrc);
}
