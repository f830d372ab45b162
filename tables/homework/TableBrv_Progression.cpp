#include "tables/homework/TableBrv_Progression.h"

#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TXiProgression_Base)
TLX_CLASS_IMPL(TXiProgression)

TXiProgression_Base::TXiProgression_Base(TXiMatiere* AMatieres, TXiNiveau* ANiveaux)
    : FMatieres(AMatieres), FNiveaux(ANiveaux) {
    IndexTitreNiveauMatiere = DeclarerIndex(false, {u"Titre", u"NumeroNiveau", u"NumeroMatiere"});
    IndexNiveauMatiere = DeclarerIndex(false, {u"NumeroNiveau", u"NumeroMatiere"});
    IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiProgression_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, false);
}

void TXiProgression_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t vide = FMatieres ? FMatieres->NumeroMatiereVide() : 0)
        DeclarerValeurInterdite(u"NumeroMatiere", vide);
}

std::vector<uint32_t> TXiProgression::ProgressionsDuNiveauEtDeLaMatiere(uint32_t ANiveau, uint32_t AMatiere) {
    TypeProgression cle{};
    cle.NumeroNiveau = ANiveau;
    cle.NumeroMatiere = AMatiere;
    return IndexNiveauMatiere->NumerosCorrespondants(cle, 2);
}
