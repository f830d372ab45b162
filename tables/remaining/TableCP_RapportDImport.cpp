#include "tables/remaining/TableCP_RapportDImport.h"

#include "tables/establishment/CheminFichierExterne.h"
#include "tables/establishment/TableCP_FichierExterne.h"

TLX_CLASS_IMPL(TXiRapportDImport_Base)
TLX_CLASS_IMPL(TXiRapportDImport)

TXiRapportDImport_Base::TXiRapportDImport_Base(TXiFichierExterne* AFichiersExternes)
    : FFichiersExternes(AFichiersExternes) {
    IndexLibelleDate = DeclarerIndex(false, {u"Libelle", u"Date"});
    IndexFichierExterne = DeclarerIndex(false, {u"NumeroFichierExterne"});
}

void TXiRapportDImport_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement(u"NumeroFichierExterne", FFichiersExternes, true);
}

uint32_t TXiRapportDImport::PremierRapportDeLibelle(const String& ALibelle) {
    TypeRapportDImport cle{};
    cle.Libelle = ALibelle;
    return IndexLibelleDate->ChercherPremier(cle, 1);
}

bool TXiRapportDImport::FichierDuRapportPresent(uint32_t ANumero) {
    TypeRapportDImport rapport;
    if (!TryLireArticle(ANumero, rapport) || !FichiersExternes()) return false;
    // The name part of the report's file (empty when that file is gone), under the one rule of
    // external file names: a name the rule refuses ("..", a drive) is no file of the reports.
    const String nom = FichiersExternes()->NomFichier(rapport.NumeroFichierExterne);
    return NomRelatifFichierExterneSur(nom) && FichiersExternes()->ExisteFichier(GenreFichierRapport, nom);
}
