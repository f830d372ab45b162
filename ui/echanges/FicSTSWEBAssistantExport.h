#pragma once
// The export wizard "STSWEB plus facile avec Tlx": a fixed sequence of pages that checks the
// establishment's base against what the national system accepts, shows the services as they
// will be sent, asks for the file and writes it or, in its sending mode, sends the document to the
// academy's synchronisation server. A check that passes is not shown; one that fails stops the
// wizard on its page, which explains it and offers to extract the rows found. There is no going
// back. The checks themselves are exchange/echangenational/ControlesExportSTS.h's, the services
// list's rows ServicesSTS.h's; the controller writes and sends.
//
// Entry function: AssistantExportSTS (the menu's "Exporter avec l'assistant" and "Synchroniser
// avec l'académie").

#include "exchange/echangenational/ControlesExportSTS.h"
#include "exchange/echangenational/ServicesSTS.h"
#include "ui/echanges/FicheModaleEchange.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class TEtape;
class TBaseXiBrv;
class TDialoguesSTSFenetres;
class TVqbsSkinButton;
class TVqbsSkinComboBox;
class TVqbsSkinEdit;
class TVqbsSkinGauge;
class TVqSkinListe;
class TVqSkinMemo;
class TVqSkinRadioButton;

namespace echange_national {
class TImportExport;
}

// Where the main window goes when the wizard closed to change the base's school year or its
// establishment number: the parameters form's group and page.
inline constexpr const char16_t* cAdresseParametresAnnee = u"PARAMETRES.ETAB.ANNEESCO";
inline constexpr const char16_t* cAdresseParametresIdentite = u"PARAMETRES.ETAB.IDENT";

class TFicheSTSWEBAssistantExport : public TFicheModaleEchange {
    TLX_CLASS(TFicheSTSWEBAssistantExport, TFicheModaleEchange)
public:
    enum TypeComportementPageSTSWEB : uint8_t {
        CPSW_AfficheToujours = 1,
        CPSW_AfficheSiErreur = 2,
        CPSW_AfficheProgression = 4,
        CPSW_AfficheDemandeUser = 8,
    };
    using TypeComportementsPageSTSWEB = uint8_t;
    using TypeFonctionTraitement = std::function<bool()>;

    struct TDefinitionComportementPage {
        int32_t FNiveauEtape = 0;
        QLabel* FLabelEtape = nullptr;
        QWidget* FPageAssistant = nullptr;
        QLabel* FLabelTitrePage = nullptr;
        TypeComportementsPageSTSWEB FComportementsPage = 0;
        std::function<void()> FOnShow;
        TypeFonctionTraitement FTraitement;
    };

    explicit TFicheSTSWEBAssistantExport(QWidget* AOwner = nullptr);
    ~TFicheSTSWEBAssistantExport() override;

    void SetImportExport(echange_national::TImportExport* AImportExport, uint32_t AEtablissementBase);
    void SetEnvoiDonnees(bool AEnvoi) { FEnvoiDonnees = AEnvoi; }
    void SetAcademie(const String& AAcademie) { FAcademie = AAcademie; }
    // Builds the page sequence; once, after the mode is set and before the window shows.
    void Initialiser();
    // Off, showing the window does not enter the sequence (a page is then shown by AfficherPage).
    void SetEntreeAuto(bool AEntree) { FEntre = !AEntree; }

    void Avancer(int32_t ADelta);
    bool AfficherPage(TDefinitionComportementPage& ADefinition);
    TDefinitionComportementPage* ChercherDefinitionPage(QWidget* APage, int32_t& APosition);
    void PlacerBoutons();

    // The page shown (null before the first), its step, the step list's labels shown.
    QWidget* PageCourante() const;
    int32_t NiveauCourant() const;
    std::vector<QLabel*> LabelsEtapes() const;
    QWidget* Page(const char* ANom) const;
    const std::vector<TDefinitionComportementPage>& DefinitionsPages() const { return FDefinitionsPages; }
    const echange_national::TControlesExportSTS* Controles() const { return FControles.get(); }
    const echange_national::TAffTlxServicesSTS* TableServices() const { return FTableServices.get(); }
    const String& CheminFichier() const { return FCheminFichier; }
    // The wizard closed to establish the correspondences from the national data again.
    bool CorrespondancesDemandees() const { return FCorrespondancesDemandees; }
    // The group correction list's rows, four cells each.
    const std::vector<echange_national::TLigneCorrectionGroupe>& CellulesCorrectionGroupe() const {
        return FCellulesCorrectionGroupe;
    }

    TVqbsSkinButton* BtnRetour() const { return FBtnRetour; }
    TVqbsSkinButton* BtnFermer() const { return FBtnFermer; }
    TVqbsSkinButton* BtnSuivant() const { return FBtnSuivant; }
    TVqbsSkinButton* BtnCtrlGroupeShow() const { return FBtnCtrlGroupeShow; }
    TVqbsSkinButton* BtnAfficherEtatsEnvoi() const { return FBtnAfficherEtatsEnvoi; }
    TVqSkinRadioButton* RadioCtrlMEF(int ATag) const { return FRadiosMEF[size_t(ATag - 1)]; }
    TVqSkinRadioButton* RadioCorrectionGroupeOui() const { return FRadioCorrectionOui; }
    TVqSkinListe* ListeServices() const { return FListeServices; }
    TVqbsSkinComboBox* CbbProfs() const { return FCbbProfs; }
    TVqbsSkinComboBox* CbbClasses() const { return FCbbClasses; }
    TVqSkinListe* ListeCorrectionGroupe() const { return FListeCorrection; }
    TVqbsSkinEdit* EditChoixFichierFilePath() const { return FEditChemin; }
    TVqSkinMemo* MemoResultatInfos() const { return FMemoResultatInfos; }
    TVqSkinMemo* MemoEtapesSynchro() const { return FMemoEtapesSynchro; }

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    struct TPage;
    TPage& NouvellePage(const char* ANom, const QString& ATitre);
    void CreerPages();
    void CreerDefinitionsPages();
    void AddDefinitionComportementPage(int32_t AEtape, TypeComportementsPageSTSWEB AComportements,
                                       QLabel* ATitre, QWidget* APage, QLabel* ALabelEtape,
                                       std::function<void()> AOnShow = {},
                                       TypeFonctionTraitement ATraitement = {});
    void Bouton(TVqbsSkinButton* ABouton, bool AVisible, const QString& ACaption,
                std::function<void()> AClic);
    void Suivant() { Avancer(1); }
    void Interrompre();
    void InitialiserControle(TPage& APage);
    void Jauge(TPage& APage, int32_t APourcentage, size_t AJauge = 0);
    void Echec(TPage& APage, const QString& AResultat);

    bool ControlerAnneeEtRNE();
    void AfficherAccueil();
    bool ControlerDates();
    bool ControlerCours();
    bool ControlerConformite();
    bool ControlerAHE();
    bool ControlerMEF();
    bool ControlerGroupes();
    void AfficherCorrectionGroupes();
    bool ControlerContrats();
    void ExtraireCours();
    void ExtraireDonneesNonConformes();
    void AfficherServices();
    void RemplirListeServices();
    void AfficherChoixFichier();
    void BtnChoixFichierParcourirClick();
    void InitialiserEcriture();
    bool EcrireFichier();
    void InitialiserEnvoi();
    bool EnvoyerDonnees();
    void AfficherEtapesSynchro(bool AAffiche);
    void Patience(const QString& ATexte, bool AVisible);

    bool FEnvoiDonnees = false;
    echange_national::TImportExport* FImportExport = nullptr;
    uint32_t FNumeroEtablissementBase = 0;
    std::vector<TDefinitionComportementPage> FDefinitionsPages;
    int32_t FIndicePage = -1;
    std::unique_ptr<echange_national::TControlesExportSTS> FControles;
    String FCheminFichier;
    String FAcademie;
    std::vector<echange_national::TLigneCorrectionGroupe> FCellulesCorrectionGroupe;
    std::unique_ptr<echange_national::TAffTlxServicesSTS> FTableServices;
    bool FEtapesSynchroAffichees = false;
    bool FEnvoiTermine = false;
    bool FEntre = false;
    bool FCorrespondancesDemandees = false;

    std::vector<std::unique_ptr<TPage>> FPages;
    QWidget* FPanelListeEtape = nullptr;
    TEtape* FEtapeAssistant = nullptr;
    QWidget* FPanelParent = nullptr;
    QWidget* FPageEtapes = nullptr;
    TVqbsSkinButton* FBtnRetour = nullptr;
    TVqbsSkinButton* FBtnFermer = nullptr;
    TVqbsSkinButton* FBtnSuivant = nullptr;
    TVqbsSkinButton* FBtnCtrlGroupeShow = nullptr;
    TVqbsSkinButton* FBtnAfficherEtatsEnvoi = nullptr;
    TVqbsSkinButton* FBtnChangerAnnee = nullptr;
    TVqbsSkinButton* FBtnChangerRNE = nullptr;
    TVqSkinRadioButton* FRadiosMEF[3] = {};
    TVqSkinRadioButton* FRadioCorrectionOui = nullptr;
    TVqSkinRadioButton* FRadioCorrectionNon = nullptr;
    TVqSkinListe* FListeServices = nullptr;
    TVqSkinListe* FListeCorrection = nullptr;
    TVqbsSkinComboBox* FCbbProfs = nullptr;
    TVqbsSkinComboBox* FCbbClasses = nullptr;
    TVqbsSkinEdit* FEditChemin = nullptr;
    TVqSkinMemo* FMemoResultatInfos = nullptr;
    TVqSkinMemo* FMemoEtapesSynchro = nullptr;
};

// The wizard run for that base establishment of the base, with the window layer's dialogues: the
// export to a file (AEnvoi false, the file proposed in ADossierBase) or the sending to the academy's
// server AUrlAcademie. Answers where the administration window goes next: after an extraction the
// display's address ("GEP.MAT", "TLXANNUEL.COURS.LISTE"...), to change the year or the number one
// of the parameters addresses above; empty otherwise. When the wizard closed to establish the
// correspondences, that import runs before it answers. The main window's menu calls it.
String AssistantExportSTS(TBaseXiBrv* ABase, uint32_t AEtablissementBase, bool AEnvoi,
                          const String& ADossierBase, const String& AUrlAcademie = {});
// The same with those dialogues (their wait screen shows while the document is written or sent).
String AssistantExportSTS(TDialoguesSTSFenetres& ADialogues, TBaseXiBrv* ABase, uint32_t AEtablissementBase,
                          bool AEnvoi, const String& ADossierBase, const String& AUrlAcademie = {});
