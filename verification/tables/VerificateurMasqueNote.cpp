#include "verification/tables/VerificateurMasqueNote.h"

#include "tables/marks/TableBrv_MasqueNote.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurMasqueNote_Base)
TLX_CLASS_IMPL(TVerificateurMasqueNote)
TLX_CLASS_IMPL(TVerificateurValeurMasqueNote)
TLX_VERIFICATEUR_TABLE(TVerificateurMasqueNote, TXiMasqueNote)

void TVerificateurMasqueNote_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroNoteDEleve"});
}

void TVerificateurMasqueNote::AjouterVerificateurs() {
    TVerificateurMasqueNote_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurValeurMasqueNote);
}

void TVerificateurValeurMasqueNote::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                           ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    // -3 and -7 as signed 16-bit values.
    const uint16_t masque = Article<TypeMasqueNote>(ANumeroArticle).Masque;
    if (masque != 0xFFFD && masque != 0xFFF9)
        GenerationErreurStandard(u"Valuer du masque incorrect", ANumeroArticle, AResultat);
}
