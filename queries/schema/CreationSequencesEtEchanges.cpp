#include "queries/schema/CreateursBrv.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/remaining/TableBrv_AbsenceFormatGEP.h"
#include "tables/remaining/TableBrv_AnneePrecedente.h"
#include "tables/remaining/TableBrv_BasesProfesseurs.h"
#include "tables/remaining/TableBrv_Correspondance.h"
#include "tables/remaining/TableCP_SourceImportAuto.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/schoollife/TableBrv_SequenceAbsence.h"
#include "tables/timetable/TableBrv_Sequence.h"
#include "tables/timetable/TableBrv_SequenceGrille.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiAbsenceFormatGEP(TBaseXiBrv& B) {
    return B.FXiAbsenceFormatGEP =
               new TXiAbsenceFormatGEP(Recu(B.FXiEleve), Recu(B.FXiMotifAbsenceEleve), Recu(B.FXiMotifRetard));
}

TXiClientServeur_* C::XiAHE(TBaseXiBrv& B) { return B.FXiAHE = new TXiAHE; }

TXiClientServeur_* C::XiAnneePrecedente(TBaseXiBrv& B) { return B.FXiAnneePrecedente = new TXiAnneePrecedente; }

TXiClientServeur_* C::XiBasesProfesseurs(TBaseXiBrv& B) {
    return B.FXiBasesProfesseurs = new TXiBasesProfesseurs(Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiCorrespondance(TBaseXiBrv& B) {
    return B.FXiCorrespondance = new TXiCorrespondance(Recu(B.FXiClasse), Recu(B.FXiGroupe), Recu(B.FXiMatiere),
                                                       Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiSequence(TBaseXiBrv& B) { return B.FXiSequence = new TXiSequence; }

TXiClientServeur_* C::XiSequenceAbsence(TBaseXiBrv& B) { return B.FXiSequenceAbsence = new TXiSequenceAbsence; }

TXiClientServeur_* C::XiSequenceGrille(TBaseXiBrv& B) { return B.FXiSequenceGrille = new TXiSequenceGrille; }

TXiClientServeur_* C::XiSourceImportAuto(TBaseXiBrv& B) { return B.FXiSourceImportAuto = new TXiSourceImportAuto; }
