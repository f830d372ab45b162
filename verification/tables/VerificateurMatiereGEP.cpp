#include "verification/tables/VerificateurMatiereGEP.h"

#include "declarations/mirrors/ServicesGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/SuppressionParService.h"
#include "verification/tables/IdentiteSansBlancs.h"

TLX_CLASS_IMPL(TVerificateurMatiereGEP_Base)
TLX_CLASS_IMPL(TVerificateurMatiereGEP)
TLX_CLASS_IMPL(TVerificateurCodeEtLibelleMatiereGEPSansTrim)
TLX_VERIFICATEUR_TABLE(TVerificateurMatiereGEP, TXiMatiereGEP)

void TVerificateurMatiereGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroEtablissementBase"}, [this] {
        return static_cast<TBaseXiBrv*>(FBaseXi)->XiEtablissementBase()->NumeroEtablissementPrincipal();
    });
}

void TVerificateurMatiereGEP::AjouterVerificateurs() {
    TVerificateurMatiereGEP_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurCodeEtLibelleMatiereGEPSansTrim);
}

namespace verificateur_matiere_gep {

// Whether another subject of the establishment than AMatiere holds the code.
bool CodePris(TXiMatiereGEP* ATable, uint32_t AMatiere, uint32_t AEtablissement, const String& ACode) {
    const uint32_t detenteur = ATable->ChercherParEtablissementEtCode(AEtablissement, ACode);
    return detenteur != 0 && detenteur != AMatiere;
}

} // namespace verificateur_matiere_gep

void TVerificateurCodeEtLibelleMatiereGEPSansTrim::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                          ComPtr<IErreur>& AResultat) {
    const TypeMatiereGEP matiere = Article<TypeMatiereGEP>(ANumeroArticle);
    if (!TIdentiteSansBlancs::AvecBlancs({&matiere.Code, &matiere.Libelle})) return;
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (verificateur_matiere_gep::CodePris(BaseXiBrv()->XiMatiereGEP(), ANumeroArticle, matiere.NumeroEtablissementBase,
                                          Trim(matiere.Code)))
        AResultat = new TErreur(u"La matière GEP numéro " + numero + u" existe déjà avec code sans espace");
    else
        AResultat = new TErreur(u"La matière GEP numéro " + numero + u" contient des espaces sur code et/ou libellé");
}

void TVerificateurCodeEtLibelleMatiereGEPSansTrim::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                            ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceMatiereGEP> matieres = TFournisseurVerification::Service<IServiceMatiereGEP>(BaseXiBrv());
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (AOptions.NombreCorrections == 1) {
        TypeMatiereGEP matiere = Article<TypeMatiereGEP>(ANumeroArticle);
        if (TIdentiteSansBlancs::AvecBlancs({&matiere.Code})) {
            TXiMatiereGEP* table = BaseXiBrv()->XiMatiereGEP();
            String code = matiere.Code;
            TIdentiteSansBlancs::Rendre({&code}, [&](const String& ASuffixe) {
                return !verificateur_matiere_gep::CodePris(table, ANumeroArticle, matiere.NumeroEtablissementBase,
                                                           code + ASuffixe);
            }, 98);
            matieres->ModifierCode(ANumeroArticle, code);
        }
        if (TIdentiteSansBlancs::AvecBlancs({&matiere.Libelle})) matieres->ModifierLibelle(ANumeroArticle, Trim(matiere.Libelle));
        AResultat = new TErreur(u"Correction d'espaces pour la matière GEP numéro " + numero);
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceMatiereGEP>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression du MatiereGEP numéro ", true);
}
