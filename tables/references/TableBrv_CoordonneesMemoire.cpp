#include "tables/references/TableBrv_CoordonneesMemoire.h"

TLX_CLASS_IMPL(TXiCoordonneesMemoire_Base)
TLX_CLASS_IMPL(TXiCoordonneesMemoire)

TXiCoordonneesMemoire_Base::TXiCoordonneesMemoire_Base(TXiDepartement* ADepartements, TXiPays* APays,
                                                       TXiVille* AVilles)
    : TXiClientServeur(modeNonUnique), FLieux{ADepartements, APays, AVilles} {
    IndexDepartement = DeclarerIndex(false, {u"NumeroDepartement"});
    IndexPays = DeclarerIndex(false, {u"NumeroPays"});
    IndexVille = DeclarerIndex(false, {u"NumeroVille"});
}
