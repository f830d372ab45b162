#include "tables/schoollife/TableCP_LettreEnvoyee.h"

#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/schoollife/TableCP_LettreType.h"

TLX_CLASS_IMPL(TXiLettreEnvoyeeCP_Base)
TLX_CLASS_IMPL(TXiLettreEnvoyeeCP)

TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes,
                                                 TXiLettreTypeCP* ALettresTypes)
    : FEntetes(AEntetes), FFichiersExternes(AFichiersExternes), FLettresTypes(ALettresTypes) {
    IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
    IndexDestinataireDate = DeclarerIndex(false, {u"_GenreDestinataire", u"DateEnvoi"});
    IndexGenreNumeroDestinataire = DeclarerIndex(false, {u"_GenreDestinataire", u"NumeroDestinataire"});
    IndexProduitDate = DeclarerIndex(false, {u"ProduitEnvoyeur", u"DateEnvoi"});
    IndexDestinataire = DeclarerIndex(false, {u"NumeroDestinataire", u"_GenreDestinataire"});
    IndexCible = DeclarerIndex(false, {u"NumeroCible", u"_GenreCible"});
    IndexEntete = DeclarerIndex(false, {u"NumeroEntete"});
    IndexFichierExterne = DeclarerIndex(false, {u"NumeroFichierExterne"});
}

void TXiLettreEnvoyeeCP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement(u"NumeroEntete", FEntetes, true);
    DeclarerReferencement(u"NumeroFichierExterne", FFichiersExternes, true);
    DeclarerReferencement(u"NumeroLettreType", FLettresTypes, true);
}

std::vector<uint32_t> TXiLettreEnvoyeeCP::LettresDuModele(uint32_t ALettreType) {
    return NumerosParChamp(IndexLettreType, &TypeLettreEnvoyeeCP::NumeroLettreType, ALettreType);
}

std::vector<uint32_t> TXiLettreEnvoyeeCP::LettresDuDestinataire(uint32_t ADestinataire, int32_t AGenre) {
    TypeLettreEnvoyeeCP cle{};
    cle.NumeroDestinataire = ADestinataire;
    cle._GenreDestinataire = AGenre;
    return IndexDestinataire->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiLettreEnvoyeeCP::LettresDeLaCible(uint32_t ACible, int32_t AGenre) {
    TypeLettreEnvoyeeCP cle{};
    cle.NumeroCible = ACible;
    cle._GenreCible = AGenre;
    return IndexCible->NumerosCorrespondants(cle, 2);
}
