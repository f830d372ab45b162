#include "tables/schoollife/TableBrv_Dispense.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TXiDispense_Base)
TLX_CLASS_IMPL(TXiDispense)

TXiDispense_Base::TXiDispense_Base(TXiEleve* AEleves, TXiMatiere* AMatieres)
    : FEleves(AEleves), FMatieres(AMatieres) {
    IndexEleveMatiereDates =
        DeclarerIndex(true, {u"NumeroEleve", u"NumeroMatiere", u"DateDebut", u"DateFin"});
    IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
    IndexDates = DeclarerIndex(false, {u"DateDebut", u"DateFin"});
}

void TXiDispense_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
}

TypeEnsembleCardinal TXiDispense::DispensesCommencantOuFinissantEntre(TDateTime ADebut, TDateTime AFin) {
    TypeEnsembleCardinal resultat;
    for (auto p = GetEnumerator(); p.Suivant();) {
        const TypeDispense& d = p.Article();
        const bool debutDedans = d.DateDebut >= ADebut && d.DateDebut <= AFin;
        const bool finDedans = d.DateFin >= ADebut && d.DateFin <= AFin;
        if (debutDedans || finDedans) resultat.Add(p.Numero());
    }
    return resultat;
}
