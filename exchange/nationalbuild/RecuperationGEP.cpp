#include "exchange/nationalbuild/RecuperationGEP.h"

#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/people/TableBrv_Eleve.h"

#include <algorithm>

TRecuperationGEP& RecuperationGEP() {
    static TRecuperationGEP etat;
    return etat;
}

bool TRecuperationGEP::EtablissementATraiter(TBaseXiBrv* ABase, uint32_t AEtablissement,
                                             uint32_t AEtablissementSelectionne) const {
    if (!EtablissementsATraiter) return AEtablissement == AEtablissementSelectionne;
    if (ABase && ABase->XiEtablissementBase()->NombreArticles() == 1) return true;
    return std::find(EtablissementsATraiter->begin(), EtablissementsATraiter->end(), AEtablissement) !=
           EtablissementsATraiter->end();
}

namespace recuperation_gep {

// The line of a count: none, one, several.
String LigneCompte(int32_t ANombre, const char16_t* AAucun, const char16_t* AUn, const char16_t* APlusieurs) {
    if (ANombre == 0) return AAucun;
    return Format(ANombre == 1 ? AUn : APlusieurs, ANombre);
}

} // namespace recuperation_gep

String TexteRapportRecuperationEleves(TypeModesRecuperationGEP AMode, int32_t AImportes, int32_t AMisAJour,
                                      const std::vector<String>& AElevesEnEchec, int32_t ADernierEnEchec) {
    std::vector<String> lignes;
    if (AMode.Contains(MRG_ImporterEleves))
        lignes.push_back(recuperation_gep::LigneCompte(AImportes, u"Aucun élève n'a été importé.",
                                                       u"%d élève extrait a été importé.",
                                                       u"%d élèves extraits ont été importés."));
    if (AMode.Contains(MRG_MettreAJourEleves))
        lignes.push_back(recuperation_gep::LigneCompte(AMisAJour, u"Aucun élève n'a été mis à jour.",
                                                       u"%d élève extrait a été mis à jour.",
                                                       u"%d élèves extraits ont été mis à jour."));
    if (ADernierEnEchec != -1) {
        lignes.push_back(Format(u"%d élève(s) en échec :", ADernierEnEchec + 1));
        for (int32_t i = 0; i <= ADernierEnEchec && size_t(i) < AElevesEnEchec.size(); ++i)
            lignes.push_back(u"   " + AElevesEnEchec[size_t(i)]);
    }
    String texte;
    for (const String& ligne : lignes) texte += (texte.empty() ? u"" : u"\r\n") + ligne;
    return texte;
}

std::vector<uint32_t> ElevesExtraits(TBaseXiBrv* ABase) {
    return ABase->XiEleve()->NumerosElevesExtraits();
}

bool RetablirElevesExtraits(TBaseXiBrv* ABase, const std::vector<uint32_t>& AExtraitsAvant) {
    TXiEleve* eleves = ABase->XiEleve();
    if (!eleves->NumerosElevesExtraits().empty()) return true;
    for (const uint32_t numero : AExtraitsAvant) {
        TypeEleve eleve;
        if (!eleves->TryLireArticle(numero, eleve)) continue; // gone during the run
        eleve.EstExtrait = true;
        eleves->ModifierArticle(numero, eleve);
    }
    return false;
}
