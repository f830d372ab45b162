#include "merge/tables/FusionRelationPersonnelRessource.h"

#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Salle.h"

void TFusionRelationPersonnelRessource::FusionnerArticleType(uint32_t ANumeroSrc,
                                                             const TypeRelationPersonnelRessource& AArticle,
                                                             ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationPersonnelRessource r = AArticle;
    TClassXiCS classe = ClassOf<TXiProfesseur>();
    switch (r.GenreRessource) {
    case Groupe:
        classe = ClassOf<TXiGroupe>();
        break;
    case Classe:
        classe = ClassOf<TXiClasse>();
        break;
    case PartieDivision:
        classe = ClassOf<TXiPartieDeClasse>();
        break;
    case Salle:
        classe = ClassOf<TXiSalle>();
        break;
    default:
        break;
    }
    if (!FusionBases()->TranslaterCle(classe, r.NumeroRessource, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiPersonnel>(), r.NumeroPersonnel, true))
        return;
    TrouverOuCreer(FTableDestT->IndexPersonnelRessource, ANumeroSrc, r, 0, AErreur);
}
