#include "merge/tables/FusionProfesseurPrevisionnel.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"

void TFusionProfesseurPrevisionnel::FusionnerArticleType(uint32_t ANumeroSrc, const TypeProfesseurPrevisionnel& AArticle,
                                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeProfesseurPrevisionnel p = AArticle;
    TFusionBases* f = FusionBases();
    if (!f->TranslaterCle(ClassOf<TXiDiscipline>(), p.NumeroDiscipline, false) ||
        !f->TranslaterCle(ClassOf<TXiProfesseur>(), p.NumeroProfPropose, false) ||
        !f->TranslaterCle(ClassOf<TXiProfesseur>(), p.NumeroProfSouhaite, false) ||
        !f->TranslaterCle(ClassOf<TXiAlignementMatierePrevisionnel>(), p.NumeroAlignementMatiere, false))
        return;
    // A teacher of a subject alignment the destination lacks would name nothing.
    if (p.NumeroAlignementMatiere != 0 && !FTableDestT->AlignementsMatiere()->Existe(p.NumeroAlignementMatiere))
        return;
    CreerArticleDest(ANumeroSrc, p, AErreur);
}
