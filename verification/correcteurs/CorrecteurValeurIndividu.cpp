#include "verification/correcteurs/CorrecteurValeurIndividu.h"

#include "data/valuetypes/GenreIndividu.h"
#include "data/xi/TamponXi.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Format.h"

#include <cstring>

TLX_CLASS_IMPL(TCorrecteurValeurIndividu)

bool TCorrecteurValeurIndividu::Preparer(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
    FInfoGenre = {};
    if (!TCorrecteurArticle::Preparer(ABaseXi, AXi)) return false;
    FInfoGenre = FournisseurChampsXi().Champ(AXi->InfosArticle().TypeInfo, u"GenreIndividu");
    return bool(FInfoGenre);
}

void TCorrecteurValeurIndividu::Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) {
    String texte = FTexteEchec;
    try {
        if (FXiObj && FInfoChamp && FInfoGenre && FXiObj->Existe(ANumeroArticle)) {
            TTamponXi tampon(FXiObj);
            FXiObj->CopierRecord(FXiObj->RecordDe(ANumeroArticle), tampon.Record());
            char* record = static_cast<char*>(tampon.Record());
            const uint32_t aucun = 0;
            const TypeGenreIndividu genre = tGI_Administratif;
            std::memcpy(record + FInfoChamp.Position, &aucun, sizeof aucun);
            std::memcpy(record + FInfoGenre.Position, &genre, sizeof genre);
            FXiObj->Modifier(ANumeroArticle, record);
            texte = FTexteReussite;
        }
    } catch (const Exception&) {
        texte = FTexteEchec;
    }
    AResultat = new TErreur(Format(u"%s (Table %s ArticleNumero %d)", texte, FXiObj ? FXiObj->ClassName() : String(),
                                   ANumeroArticle));
}
