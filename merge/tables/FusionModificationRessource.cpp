#include "merge/tables/FusionModificationRessource.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Salle.h"

namespace fusion_modification_ressource {

// Nil for the kinds that are not merged.
TClassXiCS ClasseDuGenre(TypeGenreRessourceEx AGenre) {
    switch (AGenre) {
    case ProfesseurEx:
        return ClassOf<TXiProfesseur>();
    case GroupeEx:
        return ClassOf<TXiGroupe>();
    case ClasseEx:
        return ClassOf<TXiClasse>();
    case PartieEx:
        return ClassOf<TXiPartieDeClasse>();
    case SalleEx:
        return ClassOf<TXiSalle>();
    case EleveEx:
        return ClassOf<TXiEleve>();
    case ResponsableEx:
        return ClassOf<TXiResponsable>();
    default:
        return nullptr;
    }
}

} // namespace fusion_modification_ressource

void TFusionModificationRessource::FusionnerArticleType(uint32_t ANumeroSrc,
                                                        const TypeModificationRessource& AArticle,
                                                        ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeModificationRessource m = AArticle;
    const TClassXiCS classe = fusion_modification_ressource::ClasseDuGenre(m.GenreRessourceEx);
    if (!classe || !FusionBases()->TranslaterCle(classe, m.NumeroRessource, true)) return;
    TrouverOuCreer(FTableDestT->IndexRessourceGenre, ANumeroSrc, m, 0, AErreur);
}
