#include "tables/messaging/TableCP_SMSEnvoye.h"

#include "tables/schoollife/TableCP_SMSType.h"

TLX_CLASS_IMPL(TXiSMSEnvoyeCP_Base)
TLX_CLASS_IMPL(TXiSMSEnvoyeCP)

TXiSMSEnvoyeCP_Base::TXiSMSEnvoyeCP_Base(TXiSMSTypeCP* ASMSTypes) : FSMSTypes(ASMSTypes) {
    IndexVASMID = DeclarerIndex(true, {u"VASMID"});
    IndexDateEnvoi = DeclarerIndex(false, {u"DateEnvoi"});
    IndexStatutErreur = DeclarerIndex(false, {u"CodeStatut", u"Erreur"});
    IndexGenreDestinataireDate = DeclarerIndex(false, {u"_GenreDestinataire", u"DateEnvoi"});
    IndexGenreNumeroDestinataire = DeclarerIndex(false, {u"_GenreDestinataire", u"NumeroDestinataire"});
    IndexProduitDate = DeclarerIndex(false, {u"ProduitEnvoyeur", u"DateEnvoi"});
    IndexDestinataire = DeclarerIndex(false, {u"NumeroDestinataire", u"_GenreDestinataire"});
    IndexCible = DeclarerIndex(false, {u"NumeroCible", u"_GenreCible"});
    IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiSMSEnvoyeCP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FSMSTypes) DeclarerReferencement(u"NumeroSMSType", FSMSTypes, true);
}

std::vector<uint32_t> TXiSMSEnvoyeCP::NumerosSMSEnvoyesDeModele(uint32_t ASMSType) {
    return NumerosParChamp(IndexSMSType, &TypeSMSEnvoyeCP::NumeroSMSType, ASMSType);
}

std::vector<uint32_t> TXiSMSEnvoyeCP::NumerosSMSEnvoyesADestinataire(uint32_t ADestinataire, int32_t AGenre) {
    TypeSMSEnvoyeCP cle{};
    cle.NumeroDestinataire = ADestinataire;
    cle._GenreDestinataire = AGenre;
    return IndexDestinataire->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiSMSEnvoyeCP::NumerosSMSEnvoyesSurCible(uint32_t ACible, int32_t AGenre) {
    TypeSMSEnvoyeCP cle{};
    cle.NumeroCible = ACible;
    cle._GenreCible = AGenre;
    return IndexCible->NumerosCorrespondants(cle, 2);
}

uint32_t TXiSMSEnvoyeCP::SMSEnvoyeDeVASMID(const String& AVASMID) {
    TypeSMSEnvoyeCP cle{};
    cle.VASMID = AVASMID;
    return IndexVASMID->Chercher(cle, 1);
}
