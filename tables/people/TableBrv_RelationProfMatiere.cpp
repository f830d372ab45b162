#include "tables/people/TableBrv_RelationProfMatiere.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TXiRelationProfMatiere_Base)
TLX_CLASS_IMPL(TXiRelationProfMatiere)

TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs)
    : FMatieres(AMatieres), FProfesseurs(AProfesseurs) {
    IndexProfPrincipaleMatiere = DeclarerIndex(false, {u"NumeroProf", u"!MatierePrincipale", u"NumeroMatiere"});
    IndexMatiereProf = DeclarerIndex(true, {u"NumeroMatiere", u"NumeroProf"});
}

void TXiRelationProfMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProf", FProfesseurs, false);
}

void TXiRelationProfMatiere_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t vide = FMatieres ? FMatieres->NumeroMatiereVide() : 0)
        DeclarerValeurInterdite(u"NumeroMatiere", vide);
    if (const uint32_t reserve = FProfesseurs ? FProfesseurs->NumeroProfesseurReserve() : 0)
        DeclarerValeurInterdite(u"NumeroProf", reserve);
}

uint32_t TXiRelationProfMatiere::RelationPourMatiereEtProf(uint32_t AProfesseur, uint32_t AMatiere) {
    TypeRelationProfMatiere cle{};
    cle.NumeroProf = AProfesseur;
    cle.NumeroMatiere = AMatiere;
    return IndexMatiereProf->Chercher(cle);
}
