#pragma once
// The establishment entry form of a further establishment's import: the name, national number
// (at most 8 characters) and kind of an establishment. It is the entry the exchange's import
// calls (ISaisieEtablissement): given a base establishment, it edits that (main) establishment
// and, validated, writes its name, kind and number through the establishment service; given 0,
// it asks for the second establishment's data, which the caller reads back. "Valider" needs a
// name and a number.

#include "exchange/echangenational/DialoguesSTS.h"
#include "tables/common/ImportExport.h"
#include "ui/echanges/FicheModaleEchange.h"

#include <cstdint>
#include <vector>

class QLabel;
class TVqbsSkinButton;
class TVqbsSkinComboBox;
class TVqbsSkinEdit;

class TFicheSaisieEtablissement : public TFicheModaleEchange, public echange_national::ISaisieEtablissement {
    TLX_CLASS(TFicheSaisieEtablissement, TFicheModaleEchange)
public:
    explicit TFicheSaisieEtablissement(QWidget* AOwner = nullptr);

    // Shows the form modally for that base establishment (0: the second establishment's entry,
    // starting from the name given); the values entered come back when it is validated.
    bool SaisirEtablissement(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ACaption, String& ANom,
                             String& ANumero, uint32_t& AGenre) override;
    // The form set up for the base and establishment, as it shows (FormShow).
    void Preparer(TBaseXiBrv* ABase, uint32_t AEtablissementBase);

    const String& NomEtablissement() const { return FNomEtablissement; }
    const String& NumeroEtablissement() const { return FNumeroEtablissement; }
    uint32_t GenreEtablissement() const { return FGenreEtablissement; }
    // The kinds in the combo box's order.
    const std::vector<uint32_t>& Genres() const { return FGenres; }

    void BtnValiderClick();
    // The kinds chosen from in the selection window (ChoisirType), the combo box then refilled.
    void BtnTypeEtablissementClick();
    // The kind of a line of the selection window (from 0): "Aucun" for the reserved kind.
    QString DessinerTypeEtablissement(int ALigne) const;

    QLabel* LabelTitre() const { return FLabelTitre; }
    TVqbsSkinEdit* EditNomEtab() const { return FEditNom; }
    TVqbsSkinEdit* EditNumero() const { return FEditNumero; }
    TVqbsSkinComboBox* CBTypeEtablissement() const { return FCBType; }
    TVqbsSkinButton* BtnTypeEtablissement() const { return FBtnType; }
    TVqbsSkinButton* BtnValider() const { return FBtnValider; }
    TVqbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }

private:
    void MettreAJour();
    void RemplirTypes();
    void SelectionnerType();
    void ChoisirType();
    // The base's kinds in the order of their table's key.
    std::vector<uint32_t> GenresDeLaBase() const;
    QString LibelleGenre(uint32_t AGenre) const;

    TBaseXiBrv* FBase = nullptr;
    String FNomEtablissement;
    String FNumeroEtablissement;
    uint32_t FGenreEtablissement = 0;
    uint32_t FEtablissementBase = 0;
    std::vector<uint32_t> FGenres;
    // The combo box filled or set by the form: no choice of the user.
    bool FRemplissage = false;

    QLabel* FLabelTitre = nullptr;
    TVqbsSkinEdit* FEditNom = nullptr;
    TVqbsSkinEdit* FEditNumero = nullptr;
    TVqbsSkinComboBox* FCBType = nullptr;
    TVqbsSkinButton* FBtnType = nullptr;
    TVqbsSkinButton* FBtnValider = nullptr;
    TVqbsSkinButton* FBtnAnnuler = nullptr;
};

class TPatienceImport;

// The exchange's dialogues in window mode: the establishment entry is the form above, the choice
// of the data to import and the construction report their windows, the wait window shows on the
// wait screen, the messages and questions are message boxes; the rest answers as the headless
// dialogues do (the file given...).
class TDialoguesSTSFenetres : public echange_national::TDialoguesSTSSansFenetre {
public:
    TDialoguesSTSFenetres();
    ~TDialoguesSTSFenetres() override;

    bool SaisirEtablissement(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ACaption, String& ANom,
                             String& ANumero, uint32_t& AGenre) override;
    bool Confirmer(const String& AMessage) override;
    void AfficherMessage(const String& AMessage, const String& ATitre) override;
    // The choice of the data to import and the construction report (FicheChoixImportSTS.h).
    bool ChoisirDonneesAImporter(bool AModeProEco, uint8_t& AChoix) override;
    void AfficherRapport(const String& ATitre, const std::vector<String>& ALignes) override;
    // Each time the exchange reaches its wait window, the screen takes what it wrote before.
    echange_national::TEcranPatienceSTS* EcranPatience() override;
    // One processing of the exchange's controller on the base with these dialogues; the screen
    // goes once it is over. True when it succeeded, was cancelled or had nothing to do.
    bool Importer(TBaseXiBrv* ABase, TypeImportExport AMode, TypeTraitementGEP ATraitement);

    TPatienceImport& Patience() const { return *FPatience; }
    // The form while it shows; null otherwise.
    TFicheSaisieEtablissement* Fiche() const { return FFiche; }

private:
    std::unique_ptr<TPatienceImport> FPatience;
    TFicheSaisieEtablissement* FFiche = nullptr;
};
