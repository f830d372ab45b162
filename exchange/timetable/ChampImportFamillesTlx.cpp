#include "exchange/timetable/ChampImportFamillesTlx.h"

#include "exchange/timetable/RapportDetaille.h"
#include "exchange/timetable/UtilitaireImport.h"

TLX_CLASS_IMPL(TChampImportFamillesTlx)

void TChampImportFamillesTlx::CreerEtAssocierFamille(const String& AValeur, uint32_t ARessource) {
    namespace m = champ_familles_messages;
    String nomFamille, nomSousFamille;
    DecomposerFamille(AValeur, nomFamille, nomSousFamille);
    if (nomSousFamille.empty()) return;
    if (nomFamille.empty()) nomFamille = m::RS_FamilleARenommer;
    TUtilitaireImport& u = TUtilitaireImport::Instance();
    bool cree = false;
    const uint32_t famille = u.ChercherOuCreerFamille(nomFamille, FGenre, cree);
    if (!famille) return;
    if (cree) {
        ++FNbCreationFamille;
        if (FRapport) FRapport->AjouterCreationEntite(m::RS_EntiteFamille, famille, {FNom, nomFamille});
    }
    const uint32_t sousFamille = u.ChercherOuCreerSousFamille(nomSousFamille, famille, cree);
    if (!sousFamille) return;
    if (cree) {
        ++FNbCreationSousFamille;
        if (FRapport)
            FRapport->AjouterCreationEntite(m::RS_EntiteFamille, sousFamille,
                                            {FNom, nomFamille, FNom, nomSousFamille});
    }
    u.ChercherOuCreerRelationFamille(famille, sousFamille, ARessource, cree, FGenre);
    if (cree && FRapport) FRapport->ChampsModifies().Ajouter(FNomSousChamp, AValeur, true);
}
