#include "verification/tables/VerificateurResponsableGEP.h"

#include "declarations/mirrors/ServicesGEP.h"
#include "verification/rules/FournisseurVerification.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/pattern/RechercheTolerante.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/SuppressionParService.h"
#include "verification/tables/IdentiteSansBlancs.h"

TLX_CLASS_IMPL(TVerificateurResponsableGEP_Base)
TLX_CLASS_IMPL(TVerificateurResponsableGEP)
TLX_CLASS_IMPL(TVerificateurClesUniquesDeResponsableGEPSansTrim)
TLX_VERIFICATEUR_TABLE(TVerificateurResponsableGEP, TXiResponsableGEP)

void TVerificateurResponsableGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroPays", u"NumeroCivilite", u"NumeroSituation", u"NumeroProfession"});
}

void TVerificateurResponsableGEP::AjouterVerificateurs() {
    TVerificateurResponsableGEP_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurClesUniquesDeResponsableGEPSansTrim);
}

namespace verificateur_responsable_gep {

// Whether a guardian other than AResponsable bears the identity, compared as the table's
// tolerant search does (case, accents and surrounding blanks aside). The guardian itself,
// whose keys differ from their trimmed form by blanks alone, always matches that search: it
// does not make the trimmed identity taken.
bool IdentitePrise(TXiResponsableGEP* ATable, uint32_t AResponsable, const String& ANom, const String& APrenoms,
                   uint32_t ACivilite, const String& AAdresse1) {
    TypeResponsableGEP cle{};
    cle.Nom = CleRechercheTolerante(ANom);
    cle.Prenoms = CleRechercheTolerante(APrenoms);
    cle.Adresse1 = CleRechercheTolerante(AAdresse1);
    cle.NumeroCivilite = ACivilite;
    for (auto p = ATable->IndexIdentite->ParcoursDepuisCle(cle); p.Suivant();) {
        const TypeResponsableGEP& r = p.Article();
        if (!NomsEquivalents(r.Nom, ANom)) return false;
        if (p.Numero() != AResponsable && NomsEquivalents(r.Prenoms, APrenoms) &&
            NomsEquivalents(r.Adresse1, AAdresse1) && r.NumeroCivilite == ACivilite)
            return true;
    }
    return false;
}

} // namespace verificateur_responsable_gep

void TVerificateurClesUniquesDeResponsableGEPSansTrim::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                              ComPtr<IErreur>& AResultat) {
    const auto r = Article<TypeResponsableGEP>(ANumeroArticle);
    if (!TIdentiteSansBlancs::AvecBlancs({&r.Nom, &r.Prenoms, &r.Adresse1})) return;
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (verificateur_responsable_gep::IdentitePrise(BaseXiBrv()->XiResponsableGEP(), ANumeroArticle, Trim(r.Nom),
                                                    Trim(r.Prenoms), r.NumeroCivilite, Trim(r.Adresse1)))
        AResultat = new TErreur(u"Le responsable gep numéro " + numero + u" existe déjà sans espace");
    else
        AResultat = new TErreur(u"Une des clés uniques du responsable gep numéro " + numero + u" contient des espaces");
}

void TVerificateurClesUniquesDeResponsableGEPSansTrim::Corriger(uint32_t ANumeroArticle,
                                                                TOptionsVerificationArticle& AOptions,
                                                                ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceResponsableGEP> responsables = TFournisseurVerification::Service<IServiceResponsableGEP>(BaseXiBrv());
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (AOptions.NombreCorrections == 1) {
        auto r = Article<TypeResponsableGEP>(ANumeroArticle);
        TXiResponsableGEP* table = BaseXiBrv()->XiResponsableGEP();
        TIdentiteSansBlancs::Rendre({&r.Nom, &r.Prenoms, &r.Adresse1}, [&](const String& ASuffixe) {
            return !verificateur_responsable_gep::IdentitePrise(table, ANumeroArticle, r.Nom + ASuffixe,
                                                                r.Prenoms + ASuffixe, r.NumeroCivilite,
                                                                r.Adresse1 + ASuffixe);
        });
        responsables->ModifierSurModele(ANumeroArticle, r);
        AResultat = new TErreur(u"Trim sur clés uniques du responsable gep numéro " + numero);
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceResponsableGEP>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression du ResponsableGEP numéro ");
}
