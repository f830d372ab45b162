#pragma once
// The two windows of a staff-and-services import around its reading: the choice of the data to
// import ("Choix des données à importer", the frame TFrameChoixImportSTSWEB in its dialog box),
// and the construction report ("Rapport de construction") of what the import brought.
//
// Entry functions: ChoisirDonneesImportSTS (the choice, as IDialoguesSTS::ChoisirDonneesAImporter
// answers it) and AfficherRapportSTS (the report's lines as the controller wrote them).

#include "foundation/rtl/String.h"
#include "ui/echanges/FicheModaleEchange.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class TVqSkinCheckBox;
class TVqSkinCheckBoxGroupBox;
class TVqbsSkinButton;

// The kinds of data to take from the national file, each choice enabling the ones it carries.
class TFrameChoixImportSTSWEB : public QWidget {
public:
    explicit TFrameChoixImportSTSWEB(QWidget* AParent = nullptr);

    // For the other school system's file: no MEF, its name in the texts.
    void ActiverModeProEco();
    // The answer: the choix_import_sts bits (DialoguesSTS.h).
    uint8_t DonneesChoisies() const;

    void CheckClasseClick();
    void CheckGroupesClick();
    void CheckEnseignantClick();
    void CheckServicesCBClick();
    void CheckServicesSurActivation();

    QLabel* LabelExplication() const { return FLabelExplication; }
    TVqSkinCheckBox* CheckMEF() const { return FCheckMEF; }
    TVqSkinCheckBox* CheckEnseignant() const { return FCheckEnseignant; }
    TVqSkinCheckBoxGroupBox* CheckServices() const { return FCheckServices; }
    TVqSkinCheckBox* CheckAvecEnseignants() const { return FCheckAvecEnseignants; }
    TVqSkinCheckBox* CheckClasse() const { return FCheckClasse; }
    TVqSkinCheckBox* CheckGroupes() const { return FCheckGroupes; }

private:
    void Textes();

    bool FModeProEco = false;
    QLabel* FLabelExplication = nullptr;
    TVqSkinCheckBox* FCheckMEF = nullptr;
    TVqSkinCheckBox* FCheckEnseignant = nullptr;
    TVqSkinCheckBoxGroupBox* FCheckServices = nullptr;
    TVqSkinCheckBox* FCheckAvecEnseignants = nullptr;
    TVqSkinCheckBox* FCheckClasse = nullptr;
    TVqSkinCheckBox* FCheckGroupes = nullptr;
};

class TFicheChoixImportSTS : public TFicheModaleEchange {
    TLX_CLASS(TFicheChoixImportSTS, TFicheModaleEchange)
public:
    explicit TFicheChoixImportSTS(QWidget* AOwner = nullptr);
    TFrameChoixImportSTSWEB* Frame() const { return FFrame; }
    TVqbsSkinButton* BtnOK() const { return FBtnOK; }
    TVqbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }

private:
    TFrameChoixImportSTSWEB* FFrame = nullptr;
    TVqbsSkinButton* FBtnOK = nullptr;
    TVqbsSkinButton* FBtnAnnuler = nullptr;
};

// The construction report: the title line, then each heading (a main one in bold, a secondary
// one as written, "  - " first); "Fermer" closes it.
class TFicheRapportSTSWEB : public TFicheModaleEchange {
    TLX_CLASS(TFicheRapportSTSWEB, TFicheModaleEchange)
public:
    explicit TFicheRapportSTSWEB(QWidget* AOwner = nullptr);
    void Remplir(const String& ATitre, const std::vector<String>& ALignes);
    QLabel* LabelTitre() const { return FLabelTitre; }
    // The headings' labels in order.
    const std::vector<QLabel*>& Rubriques() const { return FRubriques; }
    TVqbsSkinButton* BtnFermer() const { return FBtnFermer; }

private:
    QLabel* FLabelTitre = nullptr;
    QWidget* FZone = nullptr;
    std::vector<QLabel*> FRubriques;
    TVqbsSkinButton* FBtnFermer = nullptr;
};

// The choice dialog shown modally; false when it is not confirmed. AChoix: the answer's bits.
bool ChoisirDonneesImportSTS(bool AModeProEco, uint8_t& AChoix);
// The report form shown modally.
void AfficherRapportSTS(const String& ATitre, const std::vector<String>& ALignes);
