#include "verification/tables/VerificateurMatiere.h"

#include "declarations/subjects/ServicesMatieres.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/SuppressionParService.h"
#include "verification/tables/IdentiteSansBlancs.h"

TLX_CLASS_IMPL(TVerificateurMatiere_Base)
TLX_CLASS_IMPL(TVerificateurMatiere)
TLX_CLASS_IMPL(TVerificateurCodeEtLibelleMatiereSansTrim)
TLX_VERIFICATEUR_TABLE(TVerificateurMatiere, TXiMatiere)

void TVerificateurMatiere_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroDiscipline"});
}

void TVerificateurMatiere::AjouterVerificateurs() {
    TVerificateurMatiere_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurCodeEtLibelleMatiereSansTrim);
}

void TVerificateurCodeEtLibelleMatiereSansTrim::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                       ComPtr<IErreur>& AResultat) {
    const TypeMatiere matiere = Article<TypeMatiere>(ANumeroArticle);
    if (!TIdentiteSansBlancs::AvecBlancs({&matiere.Code, &matiere.Libelle})) return;
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (BaseXiBrv()->XiMatiere()->ChercherParLibelleEtCode(Trim(matiere.Libelle), Trim(matiere.Code)) != 0)
        AResultat = new TErreur(u"La matiere numéro " + numero + u" existe déjà sans espace");
    else
        AResultat = new TErreur(u"Le code ou libellé de la matière " + numero + u" contient des espaces");
}

void TVerificateurCodeEtLibelleMatiereSansTrim::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                         ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceMatiere> matieres = TFournisseurVerification::Service<IServiceMatiere>(BaseXiBrv());
    if (AOptions.NombreCorrections == 1) {
        TypeMatiere matiere = Article<TypeMatiere>(ANumeroArticle);
        TXiMatiere* table = BaseXiBrv()->XiMatiere();
        TIdentiteSansBlancs::Rendre({&matiere.Code, &matiere.Libelle}, [&](const String& ASuffixe) {
            return table->ChercherParLibelleEtCode(matiere.Libelle + ASuffixe, matiere.Code + ASuffixe) == 0;
        });
        matieres->ModifierCodeEtLibelle(ANumeroArticle, matiere.Code, matiere.Libelle);
        AResultat = new TErreur(u"Correction Code ou/et Libelle pour la matière numéro " + IntToStr(int32_t(ANumeroArticle)));
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceMatiere>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression du Matiere numéro ");
}
