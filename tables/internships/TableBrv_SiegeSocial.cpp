#include "tables/internships/TableBrv_SiegeSocial.h"

#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Coordonnees.h"

TLX_CLASS_IMPL(TXiSiegeSocial_Base)
TLX_CLASS_IMPL(TXiSiegeSocial)

TXiSiegeSocial_Base::TXiSiegeSocial_Base(TXiCompagnieAssurance* ACompagnies, TXiCoordonnees* ACoordonnees)
    : FCompagnies(ACompagnies), FCoordonnees(ACoordonnees) {
    IndexNom = DeclarerIndex(false, {u"Nom"});
    IndexCompagnieAssurance = DeclarerIndex(false, {u"NumeroCompagnieAssurance"});
    IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
}

void TXiSiegeSocial_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCompagnies) DeclarerReferencement(u"NumeroCompagnieAssurance", FCompagnies, true);
    if (FCoordonnees) DeclarerReferencement(u"NumeroCoordonnees", FCoordonnees, true);
}
