#pragma once
// The class correspondence window of a national pupil import: the divisions the import found
// without a class, and for each what the user says: the class of the base it corresponds to
// (keeping the class's name or taking the division's), a class to create from it, or nothing.
// Editing a row's class opens the class selection (TFicheSelectionClassesTlx); a double click on
// the chosen name of a corresponding row toggles it. The rows are TTableAff_CorrespondanceClasse's,
// applied by the caller when the window closes with "Valider".

#include "ui/echanges/FicheModaleEchange.h"

#include <cstdint>
#include <vector>

class QLabel;
class QTableWidget;
class TBaseXiBrv;
class TTableAff_CorrespondanceClasse;
class TVqSkinCheckBox;
class TVqSkinMemo;
class TVqSkinRadioButton;
class TVqbsSkinButton;

// The class selection of one division's row: the base's classes not chosen by another row (with
// the box, only those without a division), and what the row becomes.
class TFicheSelectionClassesTlx : public TFicheModaleEchange {
    TLX_CLASS(TFicheSelectionClassesTlx, TFicheModaleEchange)
public:
    TFicheSelectionClassesTlx(QWidget* AOwner, TBaseXiBrv* ABase, const TTableAff_CorrespondanceClasse& ATable,
                              bool ASansCorrespondant);

    // The classes listed, in their order.
    const std::vector<uint32_t>& Classes() const { return FClasses; }
    // The selected class; 0 for none.
    uint32_t ClasseChoisie() const;
    bool SansCorrespondant() const;
    QTableWidget* Liste() const { return FListe; }
    TVqSkinCheckBox* CaseSansCorrespondant() const { return FCaseSansCorrespondant; }
    TVqSkinRadioButton* RadioCorrespondance() const { return FRadios[0]; }
    TVqSkinRadioButton* RadioNomTlx() const { return FRadios[1]; }
    TVqSkinRadioButton* RadioNomGEP() const { return FRadios[2]; }
    TVqSkinRadioButton* RadioCreer() const { return FRadios[3]; }
    TVqSkinRadioButton* RadioIgnorer() const { return FRadios[4]; }
    TVqbsSkinButton* BoutonOK() const { return FBtnOK; }
    TVqbsSkinButton* BoutonAnnuler() const { return FBtnAnnuler; }

private:
    void Remplir();

    TBaseXiBrv* FBase;
    const TTableAff_CorrespondanceClasse& FTable;
    std::vector<uint32_t> FClasses;
    QTableWidget* FListe = nullptr;
    TVqSkinCheckBox* FCaseSansCorrespondant = nullptr;
    TVqSkinRadioButton* FRadios[5] = {};
    TVqbsSkinButton* FBtnOK = nullptr;
    TVqbsSkinButton* FBtnAnnuler = nullptr;
};

class TFicheCorrespondanceClasse : public TFicheModaleEchange {
    TLX_CLASS(TFicheCorrespondanceClasse, TFicheModaleEchange)
public:
    // ASource: the pupils' system's name ("SIECLE").
    TFicheCorrespondanceClasse(QWidget* AOwner, TBaseXiBrv* ABase, TTableAff_CorrespondanceClasse& ATable,
                               const QString& ASource);
    ~TFicheCorrespondanceClasse() override;

    // Column of the class chosen, and of the name used.
    static constexpr int ColNomTlx = 3;
    static constexpr int ColNomChoisi = 6;

    // The class selection over the line's row; true when it answered OK (the row then changed).
    bool EditerClasse(int ALigne);
    // A corresponding row's name choice toggled.
    void BasculerNom(int ALigne);
    void Redessiner();

    // The selection window while it shows (tests answer it); null otherwise.
    TFicheSelectionClassesTlx* Selection() const { return FSelection; }
    QTableWidget* Liste() const { return FListe; }
    TVqSkinMemo* MemoInstructions() const { return FMemo; }
    QLabel* LabelEntete() const { return FEntete; }
    TVqbsSkinButton* BoutonValider() const { return FBtnValider; }
    TVqbsSkinButton* BoutonAnnuler() const { return FBtnAnnuler; }

private:
    TBaseXiBrv* FBase;
    TTableAff_CorrespondanceClasse& FTable;
    QString FSource;
    // Remembered between two openings of the selection.
    bool FSansCorrespondant = true;
    TFicheSelectionClassesTlx* FSelection = nullptr;
    TVqSkinMemo* FMemo = nullptr;
    QLabel* FEntete = nullptr;
    QTableWidget* FListe = nullptr;
    TVqbsSkinButton* FBtnValider = nullptr;
    TVqbsSkinButton* FBtnAnnuler = nullptr;
};
