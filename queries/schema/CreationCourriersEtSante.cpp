#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_ActeMedical.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_ControleDemiPension.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/schoollife/TableBrv_InfoMedicale.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_Media.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationActeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationDossierInfoMedical.h"
#include "tables/schoollife/TableBrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_SMSType.h"
#include "tables/schoollife/TableBrv_SymptomeMedical.h"

using C = TCreateursBrv;

// The pupils' absence reasons come earlier in the list; while their table is not built, the
// reason of a boarding absence is not checked.
TXiClientServeur_* C::XiAbsenceInternat(TBaseXiBrv& B) {
    return B.FXiAbsenceInternat = new TXiAbsenceInternat(Recu(B.FXiEleve), Recu(B.FXiLettreType),
                                                         TableDeNomClasse(B, u"TXiMotifAbsenceEleve"),
                                                         Recu(B.FXiSMSType));
}

TXiClientServeur_* C::XiAbsenceRepas(TBaseXiBrv& B) {
    return B.FXiAbsenceRepas = new TXiAbsenceRepas(Recu(B.FXiEleve), Recu(B.FXiLettreType), Recu(B.FXiSMSType));
}

TXiClientServeur_* C::XiActeMedical(TBaseXiBrv& B) {
    return B.FXiActeMedical = new TXiActeMedical;
}

TXiClientServeur_* C::XiCommunication(TBaseXiBrv& B) {
    TypeTablesCommunication tables;
    tables.Eleves = Recu(B.FXiEleve);
    tables.LettresEnvoyees = Recu(B.FXiLettreEnvoyee);
    tables.Medias = Recu(B.FXiMedia);
    tables.Personnels = Recu(B.FXiPersonnel);
    tables.SMSTypes = Recu(B.FXiSMSType);
    return B.FXiCommunication = new TXiCommunication(tables);
}

TXiClientServeur_* C::XiControleDemiPension(TBaseXiBrv& B) {
    return B.FXiControleDemiPension = new TXiControleDemiPension;
}

TXiClientServeur_* C::XiDossierMedical(TBaseXiBrv& B) {
    return B.FXiDossierMedical = new TXiDossierMedical;
}

TXiClientServeur_* C::XiInfoMedicale(TBaseXiBrv& B) {
    return B.FXiInfoMedicale = new TXiInfoMedicale;
}

TXiClientServeur_* C::XiLettreEnvoyee(TBaseXiBrv& B) {
    return B.FXiLettreEnvoyee =
               new TXiLettreEnvoyee(Recu(B.FXiEntete), Recu(B.FXiFichierExterne), Recu(B.FXiLettreType));
}

TXiClientServeur_* C::XiLettreType(TBaseXiBrv& B) {
    return B.FXiLettreType = new TXiLettreType(Recu(B.FXiEntete), Recu(B.FXiFichierExterne));
}

TXiClientServeur_* C::XiMedia(TBaseXiBrv& B) {
    return B.FXiMedia = new TXiMedia;
}

TXiClientServeur_* C::XiPassageInfirmerie(TBaseXiBrv& B) {
    return B.FXiPassageInfirmerie = new TXiPassageInfirmerie(Recu(B.FXiEleve));
}

TXiClientServeur_* C::XiRelationActeMedicalPassageInfirmerie(TBaseXiBrv& B) {
    return B.FXiRelationActeMedicalPassageInfirmerie =
               new TXiRelationActeMedicalPassageInfirmerie(Recu(B.FXiActeMedical), Recu(B.FXiPassageInfirmerie));
}

TXiClientServeur_* C::XiRelationDossierInfoMedical(TBaseXiBrv& B) {
    return B.FXiRelationDossierInfoMedical =
               new TXiRelationDossierInfoMedical(Recu(B.FXiDossierMedical), Recu(B.FXiInfoMedicale));
}

TXiClientServeur_* C::XiRelationSymptomeMedicalPassageInfirmerie(TBaseXiBrv& B) {
    return B.FXiRelationSymptomeMedicalPassageInfirmerie = new TXiRelationSymptomeMedicalPassageInfirmerie(
               Recu(B.FXiPassageInfirmerie), Recu(B.FXiSymptomeMedical));
}

TXiClientServeur_* C::XiSMSType(TBaseXiBrv& B) {
    return B.FXiSMSType = new TXiSMSType;
}

TXiClientServeur_* C::XiSymptomeMedical(TBaseXiBrv& B) {
    return B.FXiSymptomeMedical = new TXiSymptomeMedical;
}

// The medical records that no pupil references go, each after its items.
void TBaseXiBrv::SupprimerArticlesOrphelins() {
    TBaseXi::SupprimerArticlesOrphelins();
    if (!FXiDossierMedical || !FXiEleve) return;
    std::vector<uint32_t> dossiers;
    FXiDossierMedical->TousLesNumeros(dossiers);
    for (uint32_t dossier : dossiers) {
        if (FXiDossierMedical->EstReference(dossier, FXiEleve)) continue;
        if (FXiRelationDossierInfoMedical)
            for (uint32_t relation : FXiRelationDossierInfoMedical->RelationsDeDossierMedical(dossier))
                FXiRelationDossierInfoMedical->Supprimer(relation);
        FXiDossierMedical->Supprimer(dossier);
    }
}
