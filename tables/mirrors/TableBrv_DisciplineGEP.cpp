#include "tables/mirrors/TableBrv_DisciplineGEP.h"

TLX_CLASS_IMPL(TXiDisciplineGEP_Base)
TLX_CLASS_IMPL(TXiDisciplineGEP)

uint32_t TXiDisciplineGEP::ChercherParNom(const String& ANom) {
    TypeDisciplineGEP cle{};
    cle.Nom = ANom;
    return IndexNom->Chercher(cle);
}
