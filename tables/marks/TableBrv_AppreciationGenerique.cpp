#include "tables/marks/TableBrv_AppreciationGenerique.h"

#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TXiAppreciationGenerique_Base)
TLX_CLASS_IMPL(TXiAppreciationGenerique)

TXiAppreciationGenerique_Base::TXiAppreciationGenerique_Base(TXiFamilleGenerique* AFamilles,
                                                             TXiProfesseur* AProfesseurs)
    : FFamilles(AFamilles), FProfesseurs(AProfesseurs) {
    IndexFamilleProfesseurLibelle =
        DeclarerIndex(true, {u"NumeroFamilleGenerique", u"NumeroProfesseur", u"Libelle"});
    IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiAppreciationGenerique_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FFamilles) DeclarerReferencement(u"NumeroFamilleGenerique", FFamilles, false);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, true);
}
