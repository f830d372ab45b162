#include "tables/remaining/TableBrv_BasesProfesseurs.h"

#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TXiBasesProfesseurs_Base)
TLX_CLASS_IMPL(TXiBasesProfesseurs)

TXiBasesProfesseurs_Base::TXiBasesProfesseurs_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {
    IndexProfesseurGenerationExport =
        DeclarerIndex(true, {u"NumeroProfesseur", u"NoGeneration", u"InfosRecuperees[ExportBaseProfesseur].Date"});
    IndexProfesseurImportDecroissant =
        DeclarerIndex(false, {u"NumeroProfesseur", u"!InfosRecuperees[ImportBaseProfesseur].Date"});
    IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiBasesProfesseurs_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, false);
}
