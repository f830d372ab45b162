#include "tables/remaining/TableCP_RapportDImport.h"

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
    TypeFichierExterne fichier;
    String nom;
    if (FichiersExternes()->TryLireArticle(rapport.NumeroFichierExterne, fichier)) {
        const size_t fin = fichier.CheminRelatif.find_last_of(u"\\:");
        nom = fin == String::npos ? fichier.CheminRelatif : fichier.CheminRelatif.substr(fin + 1);
    }
    return FichiersExternes()->ExisteFichier(GenreFichierRapport, nom);
}
