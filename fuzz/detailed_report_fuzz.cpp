// A stored detailed import report, as a client may have replaced it: the input's bytes read back
// by the report (size, depth and document-type limits; every number the queries read checked),
// then every query of the report window asked of every row of every kind, the other entities'
// trees unfolded and folded again, and the report saved anew.

#include "exchange/timetable/RapportDetaille.h"
#include "exchange/timetable/tests/RapportDetailleEssai.h"
#include "fuzz/CibleFuzz.h"

TLX_CLASS_IMPL(TImportMatiereEssai)

namespace {

void InterrogerRapportFuzz(TRapportDetaille& R) {
    R.GetOrigineSource();
    R.GetStrDate();
    R.GetNomFichierSource();
    R.GetRepertoireFichierSource();
    R.GetEntiteCode();
    R.EstEntiteMasculin();
    R.GetEntitePluriel();
    const std::vector<String> colonnes = R.ListeColonnesEntitePrincipale();
    for (int32_t k = tlrCreation; k <= tlrExistants; ++k) {
        const auto type = TypeLigneDeRapport(k);
        for (int32_t ligne = 1; ligne <= R.GetNombrePourTypeLigne(type) + 1; ++ligne)
            for (const String& c : colonnes) {
                R.GetValeurLigneColonne(type, ligne, c);
                R.GetValeurCorrigeeLigneColonne(type, ligne, c);
                R.GetHintLigneColonne(type, ligne, c);
                R.GetNomIconeLigneColonne(type, ligne, c);
                R.ExisteMessageLigneColonne(type, ligne, c);
                R.GetSolutionLigneColonne(type, ligne, c);
                R.GetMessageValeurLigneColonne(type, ligne, c);
                R.ExisteModificationLigneColonne(type, ligne, c);
                R.GetLibelleColonne(c);
            }
    }
    for (const TypeLigneDeRapport type : {tlrCreationAutre, tlrModificationAutre}) {
        for (int32_t e = 0; e < R.GetNombrePourTypeLigne(type, u"", false); ++e) {
            const String entite = R.GetNomAutreEntiteLigne(type, e);
            R.GetQuantiteAutreEntiteLigne(type, e);
            const std::vector<String> siennes = R.ListeColonnesEntite(type, entite);
            R.AvecDeploiementAutreEntite(type, entite);
            R.DeployerAutreEntite(type, entite, true);
            for (int32_t ligne = 1; ligne <= R.GetNombrePourTypeLigne(type, entite, true) + 1; ++ligne) {
                TypeAffichageRapport article;
                R.GetElementAutreEntite(type, entite, ligne, article);
                for (const String& c : siennes) {
                    R.GetValeurLigneColonne(type, entite, ligne, c);
                    R.ExisteModificationLigneColonne(type, entite, ligne, c);
                }
            }
            R.DeployerAutreEntiteLigne(type, entite, 1);
            R.DeployerAutreEntite(type, entite, false);
        }
    }
    R.Octets();
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(detailed_report)(const uint8_t* AData, size_t ATaille) {
    try {
        TRapportDetaille rapport;
        if (rapport.RestaurerDepuisOctets(std::string(reinterpret_cast<const char*>(AData), ATaille)))
            InterrogerRapportFuzz(rapport);
    } catch (const Exception&) {
    }
    return 0;
}

// The reports of the tests: the two-line subject import, and the same with every kind of line.
void TLX_FUZZ_GRAINES(detailed_report)(std::vector<TGraine>& AGraines) {
    TImportMatiereRapport deux(TexteDeuxMatieres());
    const std::string simple = deux.Rapport.Octets();
    AGraines.push_back({"deux_matieres.xml", TBytes(simple.begin(), simple.end())});
    CompleterRapport(deux.Rapport);
    const std::string complet = deux.Rapport.Octets();
    AGraines.push_back({"rapport_complet.xml", TBytes(complet.begin(), complet.end())});
}
