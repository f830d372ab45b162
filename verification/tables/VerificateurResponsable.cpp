#include "verification/tables/VerificateurResponsable.h"

#include "declarations/pupils/ServicesResponsables.h"
#include "verification/rules/FournisseurVerification.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/correcteurs/CorrecteurParService.h"
#include "verification/rules/SuppressionParService.h"
#include "verification/tables/IdentiteSansBlancs.h"

#include <cstring>

TLX_CLASS_IMPL(TVerificateurResponsable_Base)
TLX_CLASS_IMPL(TVerificateurResponsable)
TLX_CLASS_IMPL(TVerificateurSMSAutorise)
TLX_CLASS_IMPL(TVerificateurClesUniquesDeResponsableSansTrim)
TLX_VERIFICATEUR_TABLE(TVerificateurResponsable, TXiResponsable)

void TVerificateurResponsable_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroSituation", u"NumeroCivilite", u"NumeroProfession", u"NumeroCoordonnees",
                           u"NumeroAuthentifiantCAS", u"NumeroRazeVer"});
    DeclarerCorrecteur(new TCorrecteurAuthentifiantDeResponsable(u"NumeroAuthentifiant"));
    DeclarerCorrecteur(new TCorrecteurAuthentifiantENTDeResponsable(u"NumeroAuthentifiantENT"));
}

void TVerificateurResponsable::AjouterVerificateurs() {
    TVerificateurResponsable_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurSMSAutorise);
    AjouterVerificationArticle(new TVerificateurClesUniquesDeResponsableSansTrim);
}

namespace verificateur_responsable {

// The byte as stored, which a damaged base may hold outside 0 and 1.
uint8_t OctetSMSAutorise(const TypeCoordonnees& ACoordonnees) {
    uint8_t octet = 0;
    std::memcpy(&octet, &ACoordonnees.SMSAutorise, 1);
    return octet;
}

} // namespace verificateur_responsable

void TVerificateurSMSAutorise::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    TypeCoordonnees c{};
    BaseXiBrv()->XiResponsable()->GetCoordonnees(ANumeroArticle, c);
    if (verificateur_responsable::OctetSMSAutorise(c) <= 1) return;
    AResultat = new TErreur(u"Valeur Coordonnee.SMSAutorise non initialisée pour le responsable numéro " +
                            IntToStr(int32_t(ANumeroArticle)));
}

void TVerificateurSMSAutorise::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                        ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceResponsable> responsables = TFournisseurVerification::Service<IServiceResponsable>(BaseXiBrv());
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (AOptions.NombreCorrections == 1) {
        TypeCoordonnees c{};
        BaseXiBrv()->XiResponsable()->GetCoordonnees(ANumeroArticle, c);
        responsables->ModifierAutorisationSMS(ANumeroArticle, !c.TelephonePortable.Numero.empty());
        AResultat = new TErreur(u"Valeur Coordonnee.SMSAutorise corrigée pour le responsable numéro " + numero);
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceResponsable>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression du Responsable numéro ");
}

void TVerificateurClesUniquesDeResponsableSansTrim::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                           ComPtr<IErreur>& AResultat) {
    TXiResponsable* table = BaseXiBrv()->XiResponsable();
    const auto r = Article<TypeResponsable>(ANumeroArticle);
    const String adresse = table->GetPremiereLigneAdresse(ANumeroArticle);
    if (!TIdentiteSansBlancs::AvecBlancs({&r.Nom, &r.Prenoms, &adresse})) return;
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (table->ChercherParIdentiteEtAdresse(Trim(r.Nom), Trim(r.Prenoms), Trim(adresse), r.NumeroCivilite, false) != 0)
        AResultat = new TErreur(u"Le responsable numéro " + numero + u" existe déjà sans espace");
    else
        AResultat = new TErreur(u"Une des clés uniques du responsable numéro " + numero + u" contient des espaces");
}

void TVerificateurClesUniquesDeResponsableSansTrim::Corriger(uint32_t ANumeroArticle,
                                                             TOptionsVerificationArticle& AOptions,
                                                             ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceResponsable> responsables = TFournisseurVerification::Service<IServiceResponsable>(BaseXiBrv());
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (AOptions.NombreCorrections == 1) {
        TXiResponsable* table = BaseXiBrv()->XiResponsable();
        auto r = Article<TypeResponsable>(ANumeroArticle);
        TypeCoordonnees c{};
        table->GetCoordonnees(ANumeroArticle, c);
        TIdentiteSansBlancs::Rendre({&r.Nom, &r.Prenoms, &c.Adresse1}, [&](const String& ASuffixe) {
            return table->ChercherParIdentiteEtAdresse(r.Nom + ASuffixe, r.Prenoms + ASuffixe, c.Adresse1 + ASuffixe,
                                                       r.NumeroCivilite, false) == 0;
        });
        responsables->ModifierSurModeleAvecCoordonnees(ANumeroArticle, r, c);
        AResultat = new TErreur(u"Trim sur clés uniques du responsable numéro " + numero);
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceResponsable>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression du Responsable numéro ");
}
