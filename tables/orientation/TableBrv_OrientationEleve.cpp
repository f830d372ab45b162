#include "tables/orientation/TableBrv_OrientationEleve.h"

#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/orientation/TableBrv_Option.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_Spe.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TXiOrientationEleve_Base)
TLX_CLASS_IMPL(TXiOrientationEleve)

TXiOrientationEleve_Base::TXiOrientationEleve_Base(TXiEleve* AEleves, TXiEtablissement* AEtablissements,
                                                   TXiOption* AOptions, TXiOrientation* AOrientations,
                                                   TXiSpecialite* ASpecialites, TXiZone* AZones)
    : FEleves(AEleves), FEtablissements(AEtablissements), FOptions(AOptions), FOrientations(AOrientations),
      FSpecialites(ASpecialites), FZones(AZones) {
    IndexEleveGenreOrdre = DeclarerIndex(true, {u"NumeroEleve", u"GenreOrientation", u"Ordre"});
    IndexEtablissement = DeclarerIndex(false, {u"NumeroEtablissement"});
    IndexOption = DeclarerIndex(false, {u"NumeroOption"});
    IndexOrientation = DeclarerIndex(false, {u"NumeroOrientation"});
    IndexSpecialite = DeclarerIndex(false, {u"NumeroSpecialite"});
    IndexZone = DeclarerIndex(false, {u"NumeroZone"});
}

void TXiOrientationEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FEtablissements) DeclarerReferencement(u"NumeroEtablissement", FEtablissements, true);
    if (FOptions) DeclarerReferencement(u"NumeroOption", FOptions, true);
    if (FOrientations) DeclarerReferencement(u"NumeroOrientation", FOrientations, true);
    if (FSpecialites) DeclarerReferencement(u"NumeroSpecialite", FSpecialites, true);
    if (FZones) DeclarerReferencement(u"NumeroZone", FZones, true);
}

uint32_t TXiOrientationEleve::NumeroDOrientationEleve(uint32_t AEleve, TypeGenreOrientation AGenre,
                                                      uint32_t AOrdre) {
    TypeOrientationEleve cle{};
    cle.NumeroEleve = AEleve;
    cle.GenreOrientation = AGenre;
    cle.Ordre = AOrdre;
    return IndexEleveGenreOrdre->Chercher(cle);
}
