#include "merge/tables/FusionPrecisionDroit.h"

#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Salle.h"

void TFusionPrecisionDroit::FusionnerArticleType(uint32_t ANumeroSrc, const TypePrecisionDroit& AArticle,
                                                 ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypePrecisionDroit p = AArticle;
    TClassXiCS pour = nullptr;
    switch (p.Pour.Genre) {
    case GPDP_GroupeUtilisateur:
        pour = ClassOf<TXiCopieGroupeUtilisateur>();
        break;
    case GPDP_Utilisateur:
        pour = ClassOf<TXiCopieUtilisateur>();
        break;
    case GPDP_ProfilProfesseur:
        pour = ClassOf<TXiAutorisationProfesseur>();
        break;
    case GPDP_Professeur:
        pour = ClassOf<TXiProfesseur>();
        break;
    }
    TClassXiCS sur = nullptr;
    switch (p.Sur.Genre) {
    case GPDS_Cours:
        sur = ClassOf<TXiCours>();
        break;
    case GPDS_Salle:
        sur = ClassOf<TXiSalle>();
        break;
    }
    if (!pour || !sur || !FusionBases()->TranslaterCle(pour, p.Pour.NumeroPour, true) ||
        !FusionBases()->TranslaterCle(sur, p.Sur.NumeroSur, true))
        return;
    TrouverOuCreer(FTableDestT->IndexSurPourGenre, ANumeroSrc, p, 0, AErreur);
}
