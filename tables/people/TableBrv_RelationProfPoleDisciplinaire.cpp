#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"

TLX_CLASS_IMPL(TXiRelationProfPoleDisciplinaire_Base)
TLX_CLASS_IMPL(TXiRelationProfPoleDisciplinaire)

TXiRelationProfPoleDisciplinaire_Base::TXiRelationProfPoleDisciplinaire_Base(TXiPoleDisciplinaire* APoles,
                                                                             TXiProfesseur* AProfesseurs)
    : FPoles(APoles), FProfesseurs(AProfesseurs) {
    IndexPoleProf = DeclarerIndex(true, {u"NumeroPole", u"NumeroProf"});
    IndexProfPole = DeclarerIndex(false, {u"NumeroProf", u"NumeroPole"});
}

void TXiRelationProfPoleDisciplinaire_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FPoles) DeclarerReferencement(u"NumeroPole", FPoles, false);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProf", FProfesseurs, false);
}

void TXiRelationProfPoleDisciplinaire_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t reserve = FProfesseurs ? FProfesseurs->NumeroProfesseurReserve() : 0)
        DeclarerValeurInterdite(u"NumeroProf", reserve);
}
