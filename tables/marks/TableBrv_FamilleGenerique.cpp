#include "tables/marks/TableBrv_FamilleGenerique.h"

#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TXiFamilleGenerique_Base)
TLX_CLASS_IMPL(TXiFamilleGenerique)

TXiFamilleGenerique_Base::TXiFamilleGenerique_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {
    IndexGenreLibelleProfesseur = DeclarerIndex(true, {u"Genre", u"Libelle", u"NumeroProfesseur"});
    IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiFamilleGenerique_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, true);
}
