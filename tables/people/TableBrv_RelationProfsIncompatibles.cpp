#include "tables/people/TableBrv_RelationProfsIncompatibles.h"

#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TXiRelationProfsIncompatibles_Base)
TLX_CLASS_IMPL(TXiRelationProfsIncompatibles)

TXiRelationProfsIncompatibles_Base::TXiRelationProfsIncompatibles_Base(TXiProfesseur* AProfesseurs)
    : FProfesseurs(AProfesseurs) {
    IndexProf1Prof2 = DeclarerIndex(true, {u"NumeroProf1", u"NumeroProf2"});
    IndexProf2Prof1 = DeclarerIndex(false, {u"NumeroProf2", u"NumeroProf1"});
}

void TXiRelationProfsIncompatibles_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (!FProfesseurs) return;
    DeclarerReferencement(u"NumeroProf1", FProfesseurs, false);
    DeclarerReferencement(u"NumeroProf2", FProfesseurs, false);
}

void TXiRelationProfsIncompatibles_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t reserve = FProfesseurs ? FProfesseurs->NumeroProfesseurReserve() : 0) {
        DeclarerValeurInterdite(u"NumeroProf1", reserve);
        DeclarerValeurInterdite(u"NumeroProf2", reserve);
    }
}

std::vector<uint32_t> TXiRelationProfsIncompatibles::NumerosIncompatibilitesDeProfesseur(uint32_t AProfesseur) {
    std::vector<uint32_t> numeros = NumerosIncompatibilitesCommeProf1(AProfesseur);
    const std::vector<uint32_t> seconds = NumerosIncompatibilitesCommeProf2(AProfesseur);
    numeros.insert(numeros.end(), seconds.begin(), seconds.end());
    return numeros;
}
