#include "exchange/nationalimport/ImportSconetTlx.h"

#include "exchange/nationalimport/ArticlesDbSconetBEETlx.h"
#include "exchange/nationalimport/BaseDbXMLSconetTlx.h"

namespace import_sconet_tlx {

// The import whose message boxes go to the report.
class TImportSansFenetre : public TBaseDbXMLSconetTlx {
public:
    using TBaseDbXMLSconetTlx::TBaseDbXMLSconetTlx;
    void AfficherMessage(const String& AMessage, const String& ATitre) override {
        Messages.emplace_back(AMessage, ATitre);
    }
    // Reached only when the transfer ended without error.
    void TerminerImport(ComPtr<IErreurStatut>& AErreur) override {
        TBaseDbXMLSconetTlx::TerminerImport(AErreur);
        Termine = true;
    }
    // The folder of the previous import is the window's business.
    String GetRepertoireMemorise() override { return String(); }
    void MemoriserRepertoire(const String&) override {}

    std::vector<std::pair<String, String>> Messages;
    bool Termine = false;
};

} // namespace import_sconet_tlx

TRapportImportSconet ImporterSconet(TBaseXiBrv* ABase, const TOptionsImportSconet& AOptions) {
    import_sconet_tlx::TImportSansFenetre import(ABase);
    import.SetModeTraitement(AOptions.Mode);
    import.FichiersAChoisir = AOptions.Fichiers;
    import.CasesAChoisir = {AOptions.ImporterEleves, AOptions.MettreAJourEleves, AOptions.SupprimerVides,
                            AOptions.IgnorerSortis, AOptions.AvecGroupes};
    import.AvecTraces = AOptions.AvecTraces;
    TRapportImportSconet rapport;
    ComPtr<IErreurStatut> erreur;
    import.Importer(rapport.Abandon, erreur);
    rapport.Reussi = import.Termine && !rapport.Abandon;
    rapport.Messages = std::move(import.Messages);
    rapport.Journal = import.LignesJournal;
    rapport.RapportEleves = import.RapportEleves;
    rapport.ElevesEcartes = import.ElevesEcartes.NombreElements();
    rapport.ElevesEnErreur = import.NomsElevesEnErreur();
    rapport.EtablissementsTraites = import.EtablissementsTraites;
    return rapport;
}
