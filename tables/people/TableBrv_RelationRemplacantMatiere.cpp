#include "tables/people/TableBrv_RelationRemplacantMatiere.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TXiRelationRemplacantMatiere_Base)
TLX_CLASS_IMPL(TXiRelationRemplacantMatiere)

TXiRelationRemplacantMatiere_Base::TXiRelationRemplacantMatiere_Base(TXiMatiere* AMatieres,
                                                                     TXiProfesseur* AProfesseurs)
    : FMatieres(AMatieres), FProfesseurs(AProfesseurs) {
    IndexRemplacantMatiere = DeclarerIndex(true, {u"NumeroRemplacant", u"NumeroMatiere"});
    IndexMatiereRemplacant = DeclarerIndex(false, {u"NumeroMatiere", u"NumeroRemplacant"});
}

void TXiRelationRemplacantMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
    if (FProfesseurs) DeclarerReferencement(u"NumeroRemplacant", FProfesseurs, false);
}

void TXiRelationRemplacantMatiere_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t vide = FMatieres ? FMatieres->NumeroMatiereVide() : 0)
        DeclarerValeurInterdite(u"NumeroMatiere", vide);
    if (const uint32_t reserve = FProfesseurs ? FProfesseurs->NumeroProfesseurReserve() : 0)
        DeclarerValeurInterdite(u"NumeroRemplacant", reserve);
}

uint32_t TXiRelationRemplacantMatiere::RelationPourRemplacantEtMatiere(uint32_t ARemplacant, uint32_t AMatiere) {
    TypeRelationRemplacantMatiere cle{};
    cle.NumeroRemplacant = ARemplacant;
    cle.NumeroMatiere = AMatiere;
    return IndexRemplacantMatiere->Chercher(cle);
}
