#include "ui/echanges/FenetresImportSconet.h"

#include "exchange/nationalbuild/CorrespondanceClasses.h"
#include "exchange/nationalimport/BaseDbXMLSconetTlx.h"
#include "exchange/nationalimport/SelectionFichiersSconet.h"
#include "foundation/options/WinOptions.h"
#include "ui/echanges/FicheCorrespondanceClasse.h"
#include "ui/echanges/FicheImportSconet.h"
#include "ui/echanges/PatienceImport.h"
#include "ui/formes/VqEcranPatience.h"

#include <QDir>

struct TFenetresImportSconet::TImpl : IFenetreChoixFichiersSconet, IFenetreCorrespondanceClasses {
    explicit TImpl(TFenetresImportSconet& AFenetres) : Fenetres(AFenetres) {}

    bool Choisir(TBaseDbXMLSconetTlx* AImport, std::vector<std::unique_ptr<TFichierXML>>& AFichiers, uint8_t AMode,
                 bool& AAvecTraces, const String& ADossier) override {
        TSelectionFichiersSconet selection(AImport, AFichiers, AMode);
        TFicheImportSconet fiche(nullptr, selection, AMode, Fenetres.OptionTraces);
        const QString memorise = QTexte(ADossier);
        if (!memorise.isEmpty() && QDir(memorise).exists()) fiche.OuvrirDossier(memorise);
        else if (!Fenetres.DossierDepart.isEmpty()) fiche.OuvrirDossier(Fenetres.DossierDepart);
        fiche.SetAvecTraces(AAvecTraces);
        Fenetres.FChoix = &fiche;
        const bool ok = fiche.ShowModal() == cModalOK;
        Fenetres.FChoix = nullptr;
        AAvecTraces = fiche.AvecTraces();
        if (ok) {
            // The reading's wait window, shown on the wait screen until the import is over.
            TEcranPatienceImport* ecran = AImport->EcranPatience();
            const auto* sconet = dynamic_cast<TEcranPatienceImportSconet*>(ecran);
            const QString titre = sconet ? QTexte(sconet->Titre) : QString();
            TPatienceImport* patience = Fenetres.FPatience.get();
            ecran->OnActualiser = [patience, titre](const TEcranPatienceImport& AEcran) {
                patience->Suivre(AEcran, titre);
            };
            ecran->OnFinTraitement = [patience](const TEcranPatienceImport&) {
                if (TFichePatience* fiche = patience->Fiche()) fiche->FinTraitement();
            };
        }
        return ok;
    }

    bool Montrer(TTableAff_CorrespondanceClasse& ATable) override {
        // Only the pupil run of an import started here asks it.
        if (!Base) return false;
        TFicheCorrespondanceClasse fiche(nullptr, Base, ATable, QStringLiteral("SIECLE"));
        Fenetres.FCorrespondance = &fiche;
        const bool ok = fiche.ShowModal() == cModalOK;
        Fenetres.FCorrespondance = nullptr;
        return ok;
    }

    TFenetresImportSconet& Fenetres;
    TBaseXiBrv* Base = nullptr;
    IFenetreChoixFichiersSconet* ChoixAvant = nullptr;
    IFenetreCorrespondanceClasses* CorrespondanceAvant = nullptr;
};

TFenetresImportSconet::TFenetresImportSconet()
    : OptionTraces(OptionsVeltrane.menu_debug_calcul), F(std::make_unique<TImpl>(*this)),
      FPatience(std::make_unique<TPatienceImport>()) {
    F->ChoixAvant = FenetreChoixFichiersSconet();
    F->CorrespondanceAvant = FenetreCorrespondanceClasses();
    FenetreChoixFichiersSconet() = F.get();
    FenetreCorrespondanceClasses() = F.get();
}

TFenetresImportSconet::~TFenetresImportSconet() {
    FenetreChoixFichiersSconet() = F->ChoixAvant;
    FenetreCorrespondanceClasses() = F->CorrespondanceAvant;
}

bool TFenetresImportSconet::Importer(TBaseXiBrv* ABase, uint8_t AMode) {
    // Whatever happens, the wait screen goes and the windows forget the base.
    struct TFin {
        TFenetresImportSconet& Fenetres;
        ~TFin() {
            Fenetres.FPatience->Terminer();
            Fenetres.F->Base = nullptr;
        }
    } fin{*this};
    F->Base = ABase;
    bool abandon = false;
    TBaseDbXMLSconetTlx import(ABase);
    import.SetModeTraitement(AMode);
    ComPtr<IErreurStatut> erreur;
    import.Importer(abandon, erreur);
    return !abandon;
}
