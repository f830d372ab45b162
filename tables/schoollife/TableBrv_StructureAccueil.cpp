#include "tables/schoollife/TableBrv_StructureAccueil.h"

#include "tables/references/TableBrv_Coordonnees.h"

TLX_CLASS_IMPL(TXiStructureAccueil_Base)
TLX_CLASS_IMPL(TXiStructureAccueil)

TXiStructureAccueil_Base::TXiStructureAccueil_Base(TXiCoordonnees* ACoordonnees)
    : FCoordonnees(ACoordonnees) {
    IndexNom = DeclarerIndex(true, {u"Nom"});
    IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
}

void TXiStructureAccueil_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCoordonnees) DeclarerReferencement(u"NumeroCoordonnees", FCoordonnees, true);
}
