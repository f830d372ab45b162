#include "merge/tables/FusionRelationFamille.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Salle.h"

TClassXiCS TFusionRelationFamille::ClasseDuGenre(TypeGenreFamille AGenre) {
    switch (AGenre) {
    case FAM_Classe:
        return ClassOf<TXiClasse>();
    case FAM_Eleve:
        return ClassOf<TXiEleve>();
    case FAM_Matiere:
        return ClassOf<TXiMatiere>();
    case FAM_Professeur:
        return ClassOf<TXiProfesseur>();
    case FAM_Groupe:
        return ClassOf<TXiGroupe>();
    case FAM_Salle:
        return ClassOf<TXiSalle>();
    case FAM_Cours:
        return ClassOf<TXiCours>();
    case FAM_Aucun:
        break;
    }
    return nullptr;
}

void TFusionRelationFamille::FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationFamille& AArticle,
                                                  ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationFamille r = AArticle;
    TFusionBases* f = FusionBases();
    const TClassXiCS classeElement = ClasseDuGenre(r.GenreFamilleElement);
    if (!classeElement) return;
    if (!(f->TranslaterCle(ClassOf<TXiFamille>(), r.NumeroFamille, true) &&
          f->TranslaterCle(ClassOf<TXiSousFamille>(), r.NumeroSousFamille, true) &&
          f->TranslaterCle(classeElement, r.NumeroElement, true)))
        return;
    TrouverOuCreer(FTableDestT->IndexSousFamilleElementGenre, ANumeroSrc, r, 0, AErreur);
}
