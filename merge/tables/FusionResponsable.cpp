#include "merge/tables/FusionResponsable.h"

#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Situation.h"

void TFusionResponsable::FusionnerArticleType(uint32_t ANumeroSrc, const TypeResponsable& AArticle,
                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    const String adresse1 = FTableSrcT->GetPremiereLigneAdresse(ANumeroSrc);
    TypeResponsable r = AArticle;
    TFusionBases* f = FusionBases();
    const bool traduit = f->TranslaterCle(ClassOf<TXiCivilite>(), r.NumeroCivilite, false) &&
                         f->TranslaterCle(ClassOf<TXiCoordonnees>(), r.NumeroCoordonnees, false) &&
                         f->TranslaterCle(ClassOf<TXiSituation>(), r.NumeroSituation, false) &&
                         f->TranslaterCle(ClassOf<TXiProfession>(), r.NumeroProfession, false) &&
                         f->TranslaterCle(ClassOf<TXiAuthentifiant>(), r.NumeroAuthentifiant, true) &&
                         f->TranslaterCle(ClassOf<TXiAuthentifiant>(), r.NumeroAuthentifiantENT, true) &&
                         f->TranslaterCle(ClassOf<TXiAuthentifiant>(), r.NumeroAuthentifiantCAS, false);
    if (!traduit) return;
    if (const uint32_t trouve =
            FTableDestT->ChercherParIdentiteEtAdresse(r.Nom, r.Prenoms, adresse1, r.NumeroCivilite, false)) {
        CreerTranslationIdent(ANumeroSrc, trouve);
        return;
    }
    CreerArticleDest(ANumeroSrc, r, AErreur);
}
