#include "data/verification/VerificationUnitaire.h"

#include "data/verification/ChainageErreurs.h"
#include "data/verification/SuiviSuppressions.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(TVerificationUnitaire)
TLX_CLASS_IMPL(TVerificationArticle)
TLX_CLASS_IMPL(TVerificationTable)

namespace {
constexpr const char16_t* SSuppressionEffectuee = u"Suppression article effectuée";
constexpr const char16_t* SSuppressionImpossible = u"Suppression article impossible (%s)";
constexpr const char16_t* SModificationEffectuee = u"Modification article effectuée";
constexpr const char16_t* SModificationImpossible = u"Modification article impossible (%s)";
constexpr const char16_t* SExceptionTest = u"EXCEPTION SUR TEST VÉRIFICATEUR : ";
constexpr const char16_t* SExceptionCorrection = u"EXCEPTION SUR CORRECTION VÉRIFICATEUR : ";
} // namespace

// Operations on articles -----------------------------------------------------------------------

void SuppressionArticle(TXiClientServeur_* AXi, uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) {
    try {
        AXi->Supprimer(ANumeroArticle);
        AResultat = new TErreur(SSuppressionEffectuee);
    } catch (const Exception& e) {
        AResultat = new TErreur(Format(SSuppressionImpossible, e.Message()));
    }
}

void ModificationArticle(TXiClientServeur_* AXi, uint32_t ANumeroArticle, void* ARecord,
                         ComPtr<IErreur>& AResultat) {
    try {
        AXi->Modifier(ANumeroArticle, ARecord);
        AResultat = new TErreur(SModificationEffectuee);
    } catch (const Exception& e) {
        AResultat = new TErreur(Format(SModificationImpossible, e.Message()));
    }
}

// Rules ----------------------------------------------------------------------------------------

void TVerificationUnitaire::GenerationErreurStandard(const String& AInfos, uint32_t ANumeroArticle,
                                                     ComPtr<IErreur>& AResultat) {
    const String table = FXiObj ? FXiObj->ClassName() : String();
    AResultat = new TErreur(ANumeroArticle == 0
                                ? Format(u"%s (Table %s)", AInfos, table)
                                : Format(u"%s (Table %s ArticleNumero %d)", AInfos, table, ANumeroArticle));
}

void TVerificationUnitaire::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
    FBaseXi = ABaseXi;
    FXiObj = AXi;
}

void TVerificationUnitaire::SuppressionArticle(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) {
    ::SuppressionArticle(FXiObj, ANumeroArticle, AResultat);
}

void TVerificationUnitaire::ModificationArticle(uint32_t ANumeroArticle, void* ARecord,
                                                ComPtr<IErreur>& AResultat) {
    ::ModificationArticle(FXiObj, ANumeroArticle, ARecord, AResultat);
}

void TVerificationArticle::GenerationErreurStandard(const String& AInfos, uint32_t ANumeroArticle,
                                                    ComPtr<IErreur>& AResultat) {
    if (ANumeroArticle == 0) {
        AResultat = nullptr;
        return;
    }
    TVerificationUnitaire::GenerationErreurStandard(AInfos, ANumeroArticle, AResultat);
}

void TVerificationArticle::Tester(uint32_t, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
}

void TVerificationArticle::Corriger(uint32_t, TOptionsVerificationArticle& AOptions,
                                    ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.Continuer = false;
}

void TVerificationTable::Tester(TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
}

void TVerificationTable::Corriger(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.Continuer = false;
}

// Checking one article ------------------------------------------------------------------------

namespace {

// Whether the text holds the number as a number of its own (not inside a longer one).
bool NommeLArticle(const String& ATexte, uint32_t ANumero) {
    const String numero = IntToStr(int32_t(ANumero));
    auto chiffre = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    for (size_t p = ATexte.find(numero); p != String::npos; p = ATexte.find(numero, p + 1)) {
        const size_t fin = p + numero.size();
        if ((p == 0 || !chiffre(ATexte[p - 1])) && (fin == ATexte.size() || !chiffre(ATexte[fin]))) return true;
    }
    return false;
}

} // namespace

void VerifierLArticleNumero(TVerificationArticle* AVerificateur, uint32_t ANumeroArticle, String& AStrErreur,
                            TOptionsVerificationArticle& AOptions) {
    AOptions.NombreCorrections = 0;
    AOptions.Continuer = true;
    TXiClientServeur_* table = AVerificateur->XiObj();
    while (AOptions.Continuer && !AOptions.GetArretDemande() && table->Existe(ANumeroArticle)) {
        ComPtr<IErreur> erreur;
        bool exception = false;
        try {
            AVerificateur->Tester(ANumeroArticle, AOptions, erreur);
        } catch (const Exception& e) {
            erreur = new TErreur(SExceptionTest + e.Message());
            exception = true;
        }
        if (!erreur) return;
        // Whether the finding names the article by its number: its deletion need not be named
        // again below (nor when the correction's outcome does).
        bool nomme = NommeLArticle(TexteResultats(erreur.get(), false, u"\r\n"), ANumeroArticle);
        ChainerErreurEtDetruireErreurFille(AStrErreur, erreur);
        if (exception) return;
        if (AOptions.Contient(OV_ArretSurErreur)) {
            AOptions.SetArretDemande(true);
            return;
        }
        if (!AOptions.Contient(OV_AvecCorrection)) {
            AOptions.Continuer = false;
            continue;
        }
        if (AOptions.NombreCorrections >= NombreMaximalCorrections) {
            ComPtr<IErreur> abandon(new TErreur(Format(SCorrectionAbandonneeArticle, AVerificateur->ClassName(),
                                                       ANumeroArticle, NombreMaximalCorrections)));
            ChainerErreurEtDetruireErreurFille(AStrErreur, abandon);
            AOptions.Continuer = false;
            return;
        }
        ++AOptions.NombreCorrections;
        ComPtr<IErreur> correction;
        TSuiviSuppressions suivi(AVerificateur->BaseXi());
        try {
            AVerificateur->Corriger(ANumeroArticle, AOptions, correction);
        } catch (const Exception& e) {
            correction = new TErreur(SExceptionCorrection + e.Message());
            AOptions.Continuer = false;
        }
        nomme = nomme || (correction && NommeLArticle(TexteResultats(correction.get(), false, u"\r\n"), ANumeroArticle));
        ChainerErreurEtDetruireErreurFille(AStrErreur, correction);
        suivi.Chainer(AStrErreur, nomme ? table : nullptr, ANumeroArticle);
    }
}
