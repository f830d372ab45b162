#include "verification/tables/VerificateurMemoCours.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurMemoCours_Base)
TLX_CLASS_IMPL(TVerificateurMemoCours)
TLX_CLASS_IMPL(TVerificateurDomaineMemoCours)
TLX_CLASS_IMPL(TVerificateurTypeCoursMemoCours)
TLX_CLASS_IMPL(TVerificateurLibelleMemoCours)
TLX_VERIFICATEUR_TABLE(TVerificateurMemoCours, TXiMemoCours)

void TVerificateurMemoCours_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroCours"});
}

void TVerificateurMemoCours::AjouterVerificateurs() {
    TVerificateurMemoCours_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurDomaineMemoCours);
    AjouterVerificationArticle(new TVerificateurTypeCoursMemoCours);
    AjouterVerificationArticle(new TVerificateurLibelleMemoCours);
}

void TVerificateurDomaineMemoCours::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                           ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    TypeMemoCours memo{};
    TypeCours cours{};
    if (!base->XiMemoCours()->TryLireArticle(ANumeroArticle, memo) ||
        !base->XiCours()->TryLireArticle(memo.NumeroCours, cours))
        return;
    const String n = IntToStr(int32_t(ANumeroArticle));
    if (memo.Domaine.Bits() == 0)
        AResultat = TMessageVerification::Texte(u"Domaine du Mémo " + n + u" vide ");
    else if (!(memo.Domaine <= cours.DomaineCours))
        AResultat = TMessageVerification::Texte(u"Domaine du Mémo " + n + u" incompatible avec le cours " +
                                                IntToStr(int32_t(memo.NumeroCours)));
}

void TVerificateurTypeCoursMemoCours::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                             ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    TypeMemoCours memo{};
    TypeCours cours{};
    if (!base->XiMemoCours()->TryLireArticle(ANumeroArticle, memo) ||
        !base->XiCours()->TryLireArticle(memo.NumeroCours, cours))
        return;
    // The last fault found is the one reported.
    if (cours.Parente == CoursPere)
        AResultat = TMessageVerification::AvecNumero(u"Mémo sur cours père ", ANumeroArticle);
    else if (cours.StatutCours == ConseilDeClasse)
        AResultat = TMessageVerification::AvecNumero(u"Mémo sur cours de type conseil de classe ", ANumeroArticle);
}

void TVerificateurLibelleMemoCours::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                           ComPtr<IErreur>& AResultat) {
    TXiMemoCours* memos = BaseXiBrv()->XiMemoCours();
    TypeMemoCours memo{};
    if (!memos->TryLireArticle(ANumeroArticle, memo)) return;
    const String libelle = Trim(memo.Libelle);
    const String c = IntToStr(int32_t(memo.NumeroCours));
    uint32_t memes = 0;
    for (uint32_t autre : memos->MemosDeCours(memo.NumeroCours)) {
        TypeMemoCours m{};
        if (memos->TryLireArticle(autre, m) && Trim(m.Libelle) == libelle) ++memes;
    }
    // The last fault found is the one reported.
    if (memes > 1)
        AResultat = TMessageVerification::Texte(u"Plusieurs mémos sur le cours " + c + u" avec le libellés : " + memo.Libelle);
    else if (libelle.empty())
        AResultat = TMessageVerification::Texte(u"Un mémos sur le cours " + c + u" a un libellé vide");
}
