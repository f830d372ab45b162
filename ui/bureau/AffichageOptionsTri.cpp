#include "ui/bureau/AffichageOptionsTri.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"

void TAffichageOptionsTri::RemplirMenuOptionsTri(const TypesOptionsTri& AOptionsTris, TypeGenreFamille AGenreFamille) {
    FOptionsMenuTri.clear();
    if (AOptionsTris.Contains(toptDefaut)) FOptionsMenuTri.push_back({u"Sans cumul", cOptionTriSansCumul});
    if (AOptionsTris.Contains(toptNom)) FOptionsMenuTri.push_back({u"Nom (initiale)", cOptionTriInitiale});
    if (AOptionsTris.Contains(toptFamille) && FBaseXi)
        for (uint32_t famille : FBaseXi->XiFamille()->FamillesDuGenre(AGenreFamille))
            FOptionsMenuTri.push_back({FBaseXi->XiFamille()->GetArticleExistant(famille)->Contenu().Nom,
                                       int32_t(famille)});
}

std::vector<String> TAffichageOptionsTri::Libelles() const {
    std::vector<String> libelles;
    for (const TEntree& e : FOptionsMenuTri) libelles.push_back(e.Libelle);
    return libelles;
}

std::vector<String> TAffichageOptionsTri::GetNomsCategorieDeClassement(const String& ANom,
                                                                       uint32_t ANumeroRessourceDeFamille,
                                                                       TypeGenreFamille AGenreFamilleRessource,
                                                                       int32_t ANoOptionTriChoisie,
                                                                       int32_t& AValeurCategorieTriSpeciale) const {
    AValeurCategorieTriSpeciale = 0;
    std::vector<String> noms;
    if (ANoOptionTriChoisie < 0 || size_t(ANoOptionTriChoisie) >= FOptionsMenuTri.size()) return noms;
    const int32_t code = FOptionsMenuTri[size_t(ANoOptionTriChoisie)].Code;
    if (code == cOptionTriInitiale) {
        if (!ANom.empty()) noms.push_back(AnsiUpperCase(ANom.substr(0, 1)));
    } else if (code > 0 && FBaseXi) {
        TXiRelationFamille* relations = FBaseXi->XiRelationFamille();
        for (uint32_t r : relations->RelationsDeLElementDansLaFamille(uint32_t(code), ANumeroRessourceDeFamille,
                                                                      AGenreFamilleRessource)) {
            const uint32_t sousFamille = relations->GetArticleExistant(r)->Contenu().NumeroSousFamille;
            noms.push_back(FBaseXi->XiSousFamille()->GetArticleExistant(sousFamille)->Contenu().Nom);
        }
        if (noms.empty()) {
            noms.push_back(u"Sans rubrique");
            AValeurCategorieTriSpeciale = 1;
        }
    }
    return noms;
}
