#include "tables/marks/TableBrv_ConseilDeClasse.h"

#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TXiConseilDeClasse_Base)
TLX_CLASS_IMPL(TXiConseilDeClasse)

TXiConseilDeClasse_Base::TXiConseilDeClasse_Base(TXiCours* ACours, TXiSessionConseil* ASessions)
    : FCours(ACours), FSessions(ASessions) {
    IndexSessionCours = DeclarerIndex(false, {u"NumeroSession", u"NumeroCours"});
    IndexCours = DeclarerIndex(true, {u"NumeroCours"});
    IndexSessionExtrait = DeclarerIndex(false, {u"NumeroSession", u"!EstExtrait"});
}

void TXiConseilDeClasse_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCours) DeclarerReferencement(u"NumeroCours", FCours, false);
    if (FSessions) DeclarerReferencement(u"NumeroSession", FSessions, false);
}

void TXiConseilDeClasse::RemplirArticleDefaut(TypeConseilDeClasse& ARecord) {
    TXiConseilDeClasse_Base::RemplirArticleDefaut(ARecord);
    ARecord.EstExtrait = true;
    ARecord.CouleurConseil = CouleurFaceBouton;
}

uint32_t TXiConseilDeClasse::ConseilDuCours(uint32_t ACours) {
    TypeConseilDeClasse cle{};
    cle.NumeroCours = ACours;
    return IndexCours->Chercher(cle);
}
