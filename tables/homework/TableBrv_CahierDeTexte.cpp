#include "tables/homework/TableBrv_CahierDeTexte.h"

#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TXiCahierDeTexte_Base)
TLX_CLASS_IMPL(TXiCahierDeTexte)

TXiCahierDeTexte_Base::TXiCahierDeTexte_Base(TXiCours* ACours) : FCours(ACours) {
    IndexCoursDomaine = DeclarerIndex(false, {u"NumeroCours", u"Domaine"});
}

void TXiCahierDeTexte_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCours) DeclarerReferencement(u"NumeroCours", FCours, true);
}

uint32_t TXiCahierDeTexte::CahierDeTexteDuCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeCahierDeTexte cle{};
    cle.NumeroCours = ACours;
    cle.Domaine = ADomaine;
    return IndexCoursDomaine->ChercherPremier(cle, 2);
}
