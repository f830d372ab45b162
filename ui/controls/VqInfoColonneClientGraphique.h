#pragma once
// The column of the windows' lists with the drawing routines its descendants call from their
// cell callbacks: a title, a text (plain, bold, coloured, on a coloured ground, on several
// lines), a colour swatch or a picture, with the same margins everywhere, and cells that cannot
// be edited shown on a background of their own (never a selected cell). The skinned column
// takes that background from the skin of the list's skinned owner.

#include "ui/controls/TlxStringList.h"

struct TypeInfosCellule {
    int32_t Col = 0;
    int32_t Row = 0;
    QRect Rect;
    TListTlxDrawState State;
};

struct TypeInfosEdition {
    int32_t Col = 0;
    int32_t Row = 0;
    TypeToucheDeValidation ToucheFinale{};
    bool ContinuerEdition = false;
    bool Trier = false;
};

class TVqInfoColonneClientGraphique : public TInfoColonne {
public:
    using TInfoColonne::TInfoColonne;

    // The background of cells that cannot be edited: grey.
    virtual TColor CouleurNonEditable() const;

    static void InitialiserParametresCellule(TypeInfosCellule& AInfosCellule, int32_t ACol, int32_t ARow,
                                             const QRect& ARect, TListTlxDrawState AState);
    static void RestituerParametresCellule(QRect& ARect, const TypeInfosCellule& AInfosCellule);
    static void InitialiserParametresEdition(TypeInfosEdition& AInfosEdition, int32_t ACol, int32_t ARow,
                                             TypeToucheDeValidation AToucheFinale, bool AContinuerEdition, bool ATrier);
    static void RestituerParametresEdition(TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition,
                                           const TypeInfosEdition& AInfosEdition);

    void AfficherTitre(const QRect& ARect, const QString& AChaine);
    void AfficherTitreEnCouleurSurFondEnCouleur(const QRect& ARect, const QString& AChaine, const QColor& ACouleurTexte,
                                                const QColor& ACouleurFond);
    // AFormat: Qt alignment flags.
    void AfficherChaine(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, const QString& ATexte,
                        int AFormat);
    void AfficherChaineEnGras(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, bool AConditionGras,
                              const QString& ATexte, int AFormat);
    void AfficherChaineEnCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                 const QColor& ACouleurTexte, bool AConditionCouleurTxt, const QString& ATexte,
                                 int AFormat);
    void AfficherChaineSurFondDeCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                        const QColor& ACouleurFond, bool AConditionCouleurFond, const QString& ATexte,
                                        int AFormat, bool AGras);
    // Lines split on line breaks and between words at the column's width - 4, line n drawn n
    // default row heights down.
    void AfficherChaineMultiLigne(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                  const QString& ATexte, int AFormat);
    void AfficherCouleur(const TypeInfosCellule& AInfosCellule, const QColor& ACouleur);
    void RemplirCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable);
    void AfficherImage(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, const QImage* AImage);
    // The picture at the left; the cell's left then moves past it (its width + 5), so that a
    // text drawn next starts after it. Without picture the rectangle stays.
    void AfficherImageGauche(TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, const QImage* AImage);

    // The lines of a text as AfficherChaineMultiLigne splits them.
    static QStringList DecomposerTexte(const QFont& APolice, const QString& ATexte, int ALargeurMax);

protected:
    TCanevasListe& Canevas() const;
    void CouleurNonEditableSiBesoin(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable);
};

// The background of non-editable cells is the skin's light colour of the list's skinned owner.
class TVqInfoColonneSkinnee : public TVqInfoColonneClientGraphique {
public:
    using TVqInfoColonneClientGraphique::TVqInfoColonneClientGraphique;
    // Grey without skin data, white when the list has no skinned owner.
    TColor CouleurNonEditable() const override;
};
