#include "tables/timetable/TableBrv_StructurePRV.h"

#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"

TLX_CLASS_IMPL(TXiStructurePRV_Base)
TLX_CLASS_IMPL(TXiStructurePRV)

TXiStructurePRV_Base::TXiStructurePRV_Base(TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
                                           TXiPonderation* APonderations)
    : FDisciplines(ADisciplines), FMatieres(AMatieres), FNiveaux(ANiveaux), FPonderations(APonderations) {
    IndexCombinaison =
        DeclarerIndex(true, {u"NumeroNiveau", u"NumeroMatiere", u"Modalite", u"NumeroSousMatiere", u"NumeroDiscipline",
                             u"GenreDuree", u"DureeMEF", u"NumeroPonderation"});
    IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
    IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
    IndexSousMatiere = DeclarerIndex(false, {u"NumeroSousMatiere"});
    IndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
}

void TXiStructurePRV_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDisciplines) DeclarerReferencement(u"NumeroDiscipline", FDisciplines, true);
    if (FMatieres) {
        DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
        DeclarerReferencement(u"NumeroSousMatiere", FMatieres, false);
    }
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, true);
    if (FPonderations) DeclarerReferencement(u"NumeroPonderation", FPonderations, false);
}

void TXiStructurePRV_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (FMatieres && FMatieres->NumeroMatiereVide() != 0) {
        DeclarerValeurInterdite(u"NumeroMatiere", FMatieres->NumeroMatiereVide());
        DeclarerValeurInterdite(u"NumeroSousMatiere", FMatieres->NumeroMatiereVide());
    }
}

uint32_t TXiStructurePRV::ChercherStructure(uint32_t ANiveau, uint32_t AMatiere, TypeModaliteDElection AModalite,
                                            uint32_t ASousMatiere, uint32_t ADiscipline,
                                            TypeGenreDureePrev AGenreDuree, TypeDuree ADureeMEF,
                                            uint32_t APonderation) {
    TypeStructurePRV cle{};
    cle.NumeroNiveau = ANiveau;
    cle.NumeroMatiere = AMatiere;
    cle.Modalite = AModalite;
    cle.NumeroSousMatiere = ASousMatiere;
    cle.NumeroDiscipline = ADiscipline;
    cle.GenreDuree = AGenreDuree;
    cle.DureeMEF = ADureeMEF;
    cle.NumeroPonderation = APonderation;
    return IndexCombinaison->Chercher(cle);
}

uint32_t TXiStructurePRV::NombreClassesOuGroupes(uint32_t AStructure, bool AGroupes) const {
    TArticle<TypeStructurePRV>* structure;
    if (!TryGetArticle(AStructure, structure)) return 0;
    return AGroupes ? structure->Contenu().NombreGroupes : structure->Contenu().NombreClasses;
}
