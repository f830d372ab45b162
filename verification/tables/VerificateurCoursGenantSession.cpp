#include "verification/tables/VerificateurCoursGenantSession.h"

#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurCoursGenantSession_Base)
TLX_CLASS_IMPL(TVerificateurCoursGenantSession)
TLX_CLASS_IMPL(TVerificateurParenteCoursDeCoursGenantSession)
TLX_VERIFICATEUR_TABLE(TVerificateurCoursGenantSession, TXiCoursGenantSession)

void TVerificateurCoursGenantSession_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroSession", u"NumeroCours"});
}

void TVerificateurCoursGenantSession::AjouterVerificateurs() {
    TVerificateurCoursGenantSession_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurParenteCoursDeCoursGenantSession);
}

void TVerificateurParenteCoursDeCoursGenantSession::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                           ComPtr<IErreur>& AResultat) {
    const TypeCoursGenantSession lien = Article<TypeCoursGenantSession>(ANumeroArticle);
    const TypeCours cours = ArticleDe<TypeCours>(BaseXiBrv()->XiCours(), lien.NumeroCours);
    const bool statutGenant = cours.StatutCours == EnseignementNormal || cours.StatutCours == EnseignementRemplacement ||
                              cours.StatutCours == EnseignementAnnule || cours.StatutCours == EnseignementPermanence;
    if (!statutGenant || cours.Parente == CoursPere)
        AResultat = TMessageVerification::Texte(Format(u"Statut Cours incorrect pour le CoursGenantSession %d (cours=%d)",
                                                       ANumeroArticle, lien.NumeroCours));
}
