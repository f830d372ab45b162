#include "tables/marks/TableBrv_CoursGenantSession.h"

#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TXiCoursGenantSession_Base)
TLX_CLASS_IMPL(TXiCoursGenantSession)

TXiCoursGenantSession_Base::TXiCoursGenantSession_Base(TXiCours* ACours, TXiSessionConseil* ASessions)
    : FCours(ACours), FSessions(ASessions) {
    IndexSessionCours = DeclarerIndex(true, {u"NumeroSession", u"NumeroCours"});
    IndexCoursSession = DeclarerIndex(false, {u"NumeroCours", u"NumeroSession"});
    IndexSessionPrioriteCours = DeclarerIndex(false, {u"NumeroSession", u"Priorite", u"NumeroCours"});
}

void TXiCoursGenantSession_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCours) DeclarerReferencement(u"NumeroCours", FCours, false);
    if (FSessions) DeclarerReferencement(u"NumeroSession", FSessions, false);
}

uint32_t TXiCoursGenantSession::NumeroDeLien(uint32_t ASession, uint32_t ACours) {
    TypeCoursGenantSession cle{};
    cle.NumeroSession = ASession;
    cle.NumeroCours = ACours;
    return IndexSessionCours->Chercher(cle);
}

uint32_t TXiCoursGenantSession::NumeroDeLienParCours(uint32_t ACours, uint32_t ASession) {
    TypeCoursGenantSession cle{};
    cle.NumeroCours = ACours;
    cle.NumeroSession = ASession;
    return IndexCoursSession->ChercherPremier(cle, 2);
}

std::vector<uint32_t> TXiCoursGenantSession::CoursDeLaSession(uint32_t ASession) {
    std::vector<uint32_t> cours;
    for (uint32_t lien : NumerosParChamp(IndexSessionCours, &TypeCoursGenantSession::NumeroSession, ASession))
        cours.push_back(GetArticle(lien, 2)->Contenu().NumeroCours);
    return cours;
}

TypePrioriteCoursGenant TXiCoursGenantSession::PrioriteDuCours(uint32_t ACours, uint32_t ASession) {
    const uint32_t lien = NumeroDeLien(ASession, ACours);
    return lien == 0 ? pcgAnnule : GetArticle(lien, 2)->Contenu().Priorite;
}

std::vector<uint32_t> TXiCoursGenantSession::CoursPouvantGenerUneSession() const {
    std::vector<uint32_t> cours;
    if (!FCours) return cours;
    for (TParcoursIndex<TypeCours> p = FCours->GetEnumerator(); p.Suivant();)
        if (p.Article().StatutCours != ConseilDeClasse && p.Article().Parente != CoursPere)
            cours.push_back(p.Numero());
    return cours;
}
