#include "verification/correcteurs/CorrecteurValeurIndividu.h"

#include "data/valuetypes/GenreIndividu.h"
#include "data/xi/ChampsXi.h"
#include "data/xi/TamponXi.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Erreur.h"

#include <cstring>

TLX_CLASS_IMPL(TCorrecteurValeurIndividu)

bool TCorrecteurValeurIndividu::Preparer(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
    if (!TCorrecteurArticle::Preparer(ABaseXi, AXi)) return false;
    FGenre = FournisseurChampsXi().Champ(AXi->InfosArticle().TypeInfo, u"GenreIndividu");
    return bool(FGenre);
}

void TCorrecteurValeurIndividu::Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) {
    bool faite = false;
    try {
        if (FXiObj && FXiObj->Existe(ANumeroArticle)) {
            TTamponXi tampon(FXiObj);
            FXiObj->CopierRecord(FXiObj->RecordDe(ANumeroArticle), tampon.Record());
            char* record = static_cast<char*>(tampon.Record());
            const uint32_t aucun = 0;
            const TypeGenreIndividu administration = tGI_Administratif;
            std::memcpy(record + FInfoChamp.Position, &aucun, sizeof aucun);
            std::memcpy(record + FGenre.Position, &administration, sizeof administration);
            faite = FXiObj->Modifier(ANumeroArticle, tampon.Record());
        }
    } catch (const Exception&) {
        faite = false;
    }
    AResultat = new TErreur(Format(u"%s (Table %s ArticleNumero %d)", faite ? FEffectuee : FImpossible,
                                   FXiObj ? FXiObj->ClassName() : String(), ANumeroArticle));
}
