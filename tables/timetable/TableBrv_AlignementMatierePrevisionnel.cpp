#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"

#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TXiAlignementMatierePrevisionnel_Base)
TLX_CLASS_IMPL(TXiAlignementMatierePrevisionnel)

TXiAlignementMatierePrevisionnel_Base::TXiAlignementMatierePrevisionnel_Base(
    TXiAlignementPrevisionnel* AAlignements, TXiMatiere* AMatieres)
    : FAlignements(AAlignements), FMatieres(AMatieres) {
    IndexMatiereAlignement = DeclarerIndex(true, {u"NumeroMatiere", u"NumeroAlignementPrev"});
    IndexAlignementMatiere = DeclarerIndex(false, {u"NumeroAlignementPrev", u"NumeroMatiere"});
}

void TXiAlignementMatierePrevisionnel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FAlignements) DeclarerReferencement(u"NumeroAlignementPrev", FAlignements, false);
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
}

void TXiAlignementMatierePrevisionnel_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (FMatieres && FMatieres->NumeroMatiereVide() != 0)
        DeclarerValeurInterdite(u"NumeroMatiere", FMatieres->NumeroMatiereVide());
}

uint32_t TXiAlignementMatierePrevisionnel::ChercherAlignementMatiere(uint32_t AMatiere,
                                                                     uint32_t AAlignement) {
    TypeAlignementMatierePrevisionnel cle{0, AMatiere, AAlignement};
    return IndexMatiereAlignement->Chercher(cle);
}
