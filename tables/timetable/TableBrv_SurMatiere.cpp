#include "tables/timetable/TableBrv_SurMatiere.h"

TLX_CLASS_IMPL(TXiSurMatiere_Base)
TLX_CLASS_IMPL(TXiSurMatiere)

TXiSurMatiere_Base::TXiSurMatiere_Base() { IndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

uint32_t TXiSurMatiere::ChercherParLibelle(const String& ALibelle) {
    TypeSurMatiere cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle);
}
