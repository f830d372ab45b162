#include "verification/tables/VerificateurAlternance.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurAlternance_Base)
TLX_CLASS_IMPL(TVerificateurAlternance)
TLX_CLASS_IMPL(TVerificateurNumerateurAlternance)
TLX_CLASS_IMPL(TVerificateurDomaineAlternance)
TLX_CLASS_IMPL(TVerificateurChoixFrequenceAlternance)
TLX_VERIFICATEUR_TABLE(TVerificateurAlternance, TXiAlternance)

namespace verificateur_alternance {

String TexteChoix(const TypeChoixFrequencePlace& AChoix) {
    static constexpr const char16_t* Noms[] = {u"H", u"Qz1", u"Qz2"};
    String texte = u"[";
    for (TypeFrequencePlace f : {H, QZ1, QZ2}) {
        if (!AChoix.Contains(f)) continue;
        if (texte.size() > 1) texte += u",";
        texte += Noms[f];
    }
    return texte + u"]";
}

} // namespace verificateur_alternance

void TVerificateurAlternance_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
}

void TVerificateurAlternance::AjouterVerificateurs() {
    TVerificateurAlternance_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurNumerateurAlternance);
    AjouterVerificationArticle(new TVerificateurDomaineAlternance);
    AjouterVerificationArticle(new TVerificateurChoixFrequenceAlternance);
}

void TVerificateurNumerateurAlternance::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                               ComPtr<IErreur>& AResultat) {
    if (int64_t(Article<TypeAlternance>(ANumeroArticle).Numerateur) > BaseXiBrv()->ParametresAnnee()->NombreSemaines())
        AResultat = TMessageVerification::AvecNumero(u"Numérateur incorrect pour l'alternance numéro ", ANumeroArticle);
}

void TVerificateurNumerateurAlternance::CorrigerArticle(void* ARecord) {
    static_cast<TypeAlternance*>(ARecord)->Numerateur = uint32_t(BaseXiBrv()->ParametresAnnee()->NombreSemaines());
}

void TVerificateurDomaineAlternance::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                            ComPtr<IErreur>& AResultat) {
    const TypeAlternance a = Article<TypeAlternance>(ANumeroArticle);
    FDomaineAlternance = a.Code.empty()
                             ? CDomaineVide
                             : BaseXiBrv()->XiRelationAlternancePeriodeCalendrierCalendrier()->DomaineDeLAlternance(ANumeroArticle);
    if (!(a.DomaineAlternance == FDomaineAlternance))
        AResultat = TMessageVerification::Texte(
            Format(u"Domaine incorrect pour l'alternance %d\r\ncode : %s, dom : %s, domaine attendu : %s", ANumeroArticle,
                   a.Code, a.DomaineAlternance.ToString(), FDomaineAlternance.ToString()));
}

void TVerificateurDomaineAlternance::CorrigerArticle(void* ARecord) {
    static_cast<TypeAlternance*>(ARecord)->DomaineAlternance = FDomaineAlternance;
}

TypeChoixFrequencePlace TVerificateurChoixFrequenceAlternance::ChoixAttendu(uint32_t ANumeroArticle) const {
    TXiAlternance* alternances = BaseXiBrv()->XiAlternance();
    if (FAlternanceLieeAAnnee) {
        if (ANumeroArticle == alternances->NumeroAlternancePredefinie(OCA_Pre_Q)) return {QZ1, QZ2};
        if (ANumeroArticle == alternances->NumeroAlternancePredefinie(OCA_Pre_Q1)) return {QZ1};
        if (ANumeroArticle == alternances->NumeroAlternancePredefinie(OCA_Pre_Q2)) return {QZ2};
    }
    return {H};
}

void TVerificateurChoixFrequenceAlternance::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                   ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    const TypeAlternance a = Article<TypeAlternance>(ANumeroArticle);
    FAlternanceLieeAAnnee = true;
    for (TypeOrigineCreationAlternance origine : {OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2})
        if (ANumeroArticle == base->XiAlternance()->NumeroAlternancePredefinie(origine))
            FAlternanceLieeAAnnee = base->XiRelationAlternancePeriodeCalendrierCalendrier()->ChercherRelationAPCC(
                                        ANumeroArticle, 0, base->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete()) != 0;
    const TypeChoixFrequencePlace attendu = ChoixAttendu(ANumeroArticle);
    if (!(a.ChoixFrequence == attendu))
        AResultat = TMessageVerification::Texte(
            Format(u"Frequence incorrecte pour l'alternance %d\r\n  code : %s, choixfrequence : %s - choix calculé : %s",
                   ANumeroArticle, a.Code, verificateur_alternance::TexteChoix(a.ChoixFrequence),
                   verificateur_alternance::TexteChoix(attendu)));
}

bool TVerificateurChoixFrequenceAlternance::CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) {
    static_cast<TypeAlternance*>(ARecord)->ChoixFrequence = ChoixAttendu(ANumeroArticle);
    return true;
}
