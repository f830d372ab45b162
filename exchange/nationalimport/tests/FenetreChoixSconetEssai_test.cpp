// The stand-in of the file choice window (FenetreChoixSconetEssai.h): a file of the test program
// so that it is built on the import side, where the base tables are not seen.

#include "exchange/nationalimport/tests/FenetreChoixSconetEssai.h"

#include "exchange/nationalimport/BaseDbXMLSconetTlx.h"
#include "exchange/nationalimport/SelectionFichiersSconet.h"

struct TFenetreChoixSconetEssai::TImpl : IFenetreChoixFichiersSconet {
    String Dossier;
    TOptionsImportSconet Options;
    IFenetreChoixFichiersSconet* Precedente = nullptr;
    int32_t Ouvertures = 0;
    std::vector<String> Selectionnes;

    bool Choisir(TBaseDbXMLSconetTlx* AImport, std::vector<std::unique_ptr<TFichierXML>>& AFichiers, uint8_t AMode,
                 bool& AAvecTraces, const String&) override {
        ++Ouvertures;
        TSelectionFichiersSconet selection(AImport, AFichiers, AMode);
        std::vector<String> chemins;
        for (const TElementDossierSconet& e : ListerDossierSconet(Dossier))
            if (!e.EstDossier) {
                chemins.push_back(e.Chemin);
                Selectionnes.push_back(e.Nom);
            }
        selection.ValiderSelection(chemins);
        if (AMode == 0) {
            selection.CocherImporter(Options.ImporterEleves);
            selection.CocherMettreAJour(Options.MettreAJourEleves);
            selection.CocherSuppression(Options.SupprimerVides);
            selection.CocherIgnorerSortis(Options.IgnorerSortis);
            selection.CocherAvecGroupes(Options.AvecGroupes);
        }
        AAvecTraces = Options.AvecTraces;
        return selection.BoutonConstruireActif() && selection.Construire();
    }
};

TFenetreChoixSconetEssai::TFenetreChoixSconetEssai(const String& ADossier, const TOptionsImportSconet& AOptions)
    : F(std::make_unique<TImpl>()) {
    F->Dossier = ADossier;
    F->Options = AOptions;
    F->Precedente = FenetreChoixFichiersSconet();
    FenetreChoixFichiersSconet() = F.get();
}

TFenetreChoixSconetEssai::~TFenetreChoixSconetEssai() { FenetreChoixFichiersSconet() = F->Precedente; }

int32_t TFenetreChoixSconetEssai::Ouvertures() const { return F->Ouvertures; }

std::vector<String> TFenetreChoixSconetEssai::Selectionnes() const { return F->Selectionnes; }
