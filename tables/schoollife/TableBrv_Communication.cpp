#include "tables/schoollife/TableBrv_Communication.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_Media.h"
#include "tables/schoollife/TableBrv_SMSType.h"

TLX_CLASS_IMPL(TXiCommunication_Base)
TLX_CLASS_IMPL(TXiCommunication)

TXiCommunication_Base::TXiCommunication_Base(const TypeTablesCommunication& ATables) : FTables(ATables) {
    IndexDate = DeclarerIndex(false, {u"Date"});
    IndexEleveDate = DeclarerIndex(false, {u"NumeroEleve", u"Date"});
    IndexEleveLettreDate = DeclarerIndex(false, {u"NumeroEleve", u"NumeroLettreEnvoyee", u"Date"});
    IndexLettreEnvoyee = DeclarerIndex(false, {u"NumeroLettreEnvoyee"});
    IndexMedia = DeclarerIndex(false, {u"NumeroMedia"});
    IndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnel"});
    IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiCommunication_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement(u"NumeroEleve", FTables.Eleves, false);
    DeclarerReferencement(u"NumeroLettreEnvoyee", FTables.LettresEnvoyees, true);
    DeclarerReferencement(u"NumeroMedia", FTables.Medias, true);
    DeclarerReferencement(u"NumeroPersonnel", FTables.Personnels, true);
    DeclarerReferencement(u"NumeroSMSType", FTables.SMSTypes, true);
}

std::vector<uint32_t> TXiCommunication::CommunicationsDeLEleve(uint32_t AEleve) {
    return NumerosParChamp(IndexEleveLettreDate, &TypeCommunication::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiCommunication::CommunicationsDeLaLettre(uint32_t ALettreEnvoyee) {
    return NumerosParChamp(IndexLettreEnvoyee, &TypeCommunication::NumeroLettreEnvoyee, ALettreEnvoyee);
}

std::vector<uint32_t> TXiCommunication::CommunicationsDuMedia(uint32_t AMedia) {
    return NumerosParChamp(IndexMedia, &TypeCommunication::NumeroMedia, AMedia);
}

std::vector<uint32_t> TXiCommunication::CommunicationsDuPersonnel(uint32_t APersonnel) {
    return NumerosParChamp(IndexPersonnel, &TypeCommunication::NumeroPersonnel, APersonnel);
}
