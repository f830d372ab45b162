#include "tables/establishment/TableBrv_Etablissement.h"

#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/references/TableBrv_Coordonnees.h"

TLX_CLASS_IMPL(TXiEtablissement_Base)
TLX_CLASS_IMPL(TXiEtablissement)

TXiEtablissement_Base::TXiEtablissement_Base(TXiCoordonnees* ACoordonnees, TXiGenreEtablissement* AGenres,
                                             TXiZone* AZones)
    : FCoordonnees(ACoordonnees), FGenres(AGenres), FZones(AZones) {
    IndexRNE = DeclarerIndexFiltre({u"NumeroRNE"});
    IndexNom = DeclarerIndex(false, {u"Nom"});
    IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
    IndexGenreEtablissement = DeclarerIndex(false, {u"NumeroGenreEtablissement"});
    IndexZone = DeclarerIndex(false, {u"NumeroZone"});
}

void TXiEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCoordonnees) DeclarerReferencement(u"NumeroCoordonnees", FCoordonnees, true);
    if (FGenres) DeclarerReferencement(u"NumeroGenreEtablissement", FGenres, true);
    if (FZones) DeclarerReferencement(u"NumeroZone", FZones, true);
}

uint32_t TXiEtablissement::ChercherParRNE(const String& ANumeroRNE) {
    if (ANumeroRNE.empty()) return 0;
    TypeEtablissement cle{};
    cle.NumeroRNE = ANumeroRNE;
    return IndexRNE->Chercher(cle);
}

std::vector<uint32_t> TXiEtablissement::NumerosParNom(const String& ANom) {
    return NumerosParChamp(IndexNom, &TypeEtablissement::Nom, ANom);
}

std::vector<uint32_t> TXiEtablissement::NumerosParCoordonnees(uint32_t ANumero) {
    return NumerosParChamp(IndexCoordonnees, &TypeEtablissement::NumeroCoordonnees, ANumero);
}

std::vector<uint32_t> TXiEtablissement::NumerosParGenreEtablissement(uint32_t ANumero) {
    return NumerosParChamp(IndexGenreEtablissement, &TypeEtablissement::NumeroGenreEtablissement, ANumero);
}

std::vector<uint32_t> TXiEtablissement::NumerosParZone(uint32_t ANumero) {
    return NumerosParChamp(IndexZone, &TypeEtablissement::NumeroZone, ANumero);
}

String TXiEtablissement::GetNumeroRNE(uint32_t ANumero) const {
    return GetArticle(ANumero, 2)->Contenu().NumeroRNE;
}
