#include "ui/controls/VqInfoColonneClientGraphique.h"

#include "ui/controls/CanevasListe.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqbsSkinData.h"

#include <QFontMetrics>

namespace {
constexpr TColor Gris = 0x808080;
constexpr TColor Blanc = 0xFFFFFF;
} // namespace

TColor TVqInfoColonneClientGraphique::CouleurNonEditable() const { return Gris; }

TCanevasListe& TVqInfoColonneClientGraphique::Canevas() const { return *TlxStringList->GetCanvasDessin(); }

void TVqInfoColonneClientGraphique::InitialiserParametresCellule(TypeInfosCellule& AInfosCellule, int32_t ACol,
                                                                 int32_t ARow, const QRect& ARect,
                                                                 TListTlxDrawState AState) {
    AInfosCellule = {ACol, ARow, ARect, AState};
}

void TVqInfoColonneClientGraphique::RestituerParametresCellule(QRect& ARect, const TypeInfosCellule& AInfosCellule) {
    ARect = AInfosCellule.Rect;
}

void TVqInfoColonneClientGraphique::InitialiserParametresEdition(TypeInfosEdition& AInfosEdition, int32_t ACol,
                                                                 int32_t ARow, TypeToucheDeValidation AToucheFinale,
                                                                 bool AContinuerEdition, bool ATrier) {
    AInfosEdition = {ACol, ARow, AToucheFinale, AContinuerEdition, ATrier};
}

void TVqInfoColonneClientGraphique::RestituerParametresEdition(TypeToucheDeValidation& AToucheFinale,
                                                               bool& AContinuerEdition,
                                                               const TypeInfosEdition& AInfosEdition) {
    AToucheFinale = AInfosEdition.ToucheFinale;
    AContinuerEdition = AInfosEdition.ContinuerEdition;
}

void TVqInfoColonneClientGraphique::CouleurNonEditableSiBesoin(const TypeInfosCellule& AInfosCellule,
                                                               bool ACouleurNonEditable) {
    if (ACouleurNonEditable && !AInfosCellule.State.Contains(gdSelected))
        Canevas().CouleurPinceau = VersQColor(CouleurNonEditable());
}

void TVqInfoColonneClientGraphique::AfficherTitre(const QRect& ARect, const QString& AChaine) {
    AfficherTitreEnCouleurSurFondEnCouleur(ARect, AChaine, Canevas().CouleurPolice, Canevas().CouleurPinceau);
}

void TVqInfoColonneClientGraphique::AfficherTitreEnCouleurSurFondEnCouleur(const QRect& ARect, const QString& AChaine,
                                                                           const QColor& ACouleurTexte,
                                                                           const QColor& ACouleurFond) {
    TCanevasListe& c = Canevas();
    c.Police.setBold(true);
    c.CouleurPinceau = ACouleurFond;
    c.PinceauVide = false;
    c.FillRect(ARect);
    const int format = Qt::AlignCenter | Qt::TextWordWrap;
    if (TlxStringList->isEnabled()) {
        c.CouleurPolice = ACouleurTexte;
        c.TextRect(ARect, AChaine, format);
        return;
    }
    // Disabled: embossed, the highlight one pixel down-right under the shadow.
    const QPalette palette = TlxStringList->palette();
    c.CouleurPolice = palette.color(QPalette::Light);
    c.TextRect(ARect.translated(1, 1), AChaine, format);
    c.CouleurPolice = palette.color(QPalette::Dark);
    c.TextRect(ARect, AChaine, format);
}

void TVqInfoColonneClientGraphique::AfficherChaine(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                                   const QString& ATexte, int AFormat) {
    CouleurNonEditableSiBesoin(AInfosCellule, ACouleurNonEditable);
    DessinerTexteCellule(Canevas(), AInfosCellule.Rect, 2, AFormat, ATexte, 2);
}

void TVqInfoColonneClientGraphique::AfficherChaineEnGras(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                                         bool AConditionGras, const QString& ATexte, int AFormat) {
    if (AConditionGras) Canevas().Police.setBold(true);
    AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexte, AFormat);
}

void TVqInfoColonneClientGraphique::AfficherChaineEnCouleur(const TypeInfosCellule& AInfosCellule,
                                                            bool ACouleurNonEditable, const QColor& ACouleurTexte,
                                                            bool AConditionCouleurTxt, const QString& ATexte,
                                                            int AFormat) {
    if (AConditionCouleurTxt) Canevas().CouleurPolice = ACouleurTexte;
    AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexte, AFormat);
}

void TVqInfoColonneClientGraphique::AfficherChaineSurFondDeCouleur(const TypeInfosCellule& AInfosCellule,
                                                                   bool ACouleurNonEditable, const QColor& ACouleurFond,
                                                                   bool AConditionCouleurFond, const QString& ATexte,
                                                                   int AFormat, bool AGras) {
    TCanevasListe& c = Canevas();
    const QColor sauvee = c.CouleurPinceau;
    if (AConditionCouleurFond) c.CouleurPinceau = ACouleurFond;
    c.Police.setBold(AGras);
    AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexte, AFormat);
    c.CouleurPinceau = sauvee;
}

QStringList TVqInfoColonneClientGraphique::DecomposerTexte(const QFont& APolice, const QString& ATexte, int ALargeurMax) {
    QStringList lignes;
    if (ATexte.isEmpty()) return lignes;
    const QFontMetrics mesures(APolice);
    for (const QString& paragraphe : QString(ATexte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n')) {
        QString ligne;
        for (const QString& mot : paragraphe.split(u' ')) {
            const QString essai = ligne.isEmpty() ? mot : ligne + u' ' + mot;
            if (!ligne.isEmpty() && mesures.horizontalAdvance(essai) > ALargeurMax) {
                lignes << ligne;
                ligne = mot;
            } else {
                ligne = essai;
            }
        }
        lignes << ligne;
    }
    return lignes;
}

void TVqInfoColonneClientGraphique::AfficherChaineMultiLigne(const TypeInfosCellule& AInfosCellule,
                                                             bool ACouleurNonEditable, const QString& ATexte,
                                                             int AFormat) {
    TCanevasListe& c = Canevas();
    c.Police.setBold(false);
    c.Police.setItalic(false);
    c.Police.setUnderline(false);
    const QStringList lignes = DecomposerTexte(c.Police, ATexte, Largeur - 4);
    CouleurNonEditableSiBesoin(AInfosCellule, ACouleurNonEditable);
    if (lignes.isEmpty()) {
        c.PinceauVide = false;
        c.FillRect(AInfosCellule.Rect);
        return;
    }
    const int pas = TlxStringList->DefaultRowHeight();
    for (int n = 0; n < lignes.size(); ++n) {
        QRect r = AInfosCellule.Rect;
        r.setTop(r.top() + n * pas);
        if (r.top() > AInfosCellule.Rect.bottom()) break;
        DessinerTexteCellule(c, r, 2, AFormat, lignes[n], 2);
    }
}

void TVqInfoColonneClientGraphique::AfficherCouleur(const TypeInfosCellule& AInfosCellule, const QColor& ACouleur) {
    TCanevasListe& c = Canevas();
    c.CouleurPinceau = ACouleur;
    c.PinceauVide = false;
    c.FillRect(AInfosCellule.Rect);
}

void TVqInfoColonneClientGraphique::RemplirCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable) {
    CouleurNonEditableSiBesoin(AInfosCellule, ACouleurNonEditable);
    Canevas().FillRect(AInfosCellule.Rect);
}

void TVqInfoColonneClientGraphique::AfficherImage(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                                  const QImage* AImage) {
    RemplirCouleur(AInfosCellule, ACouleurNonEditable);
    if (!AImage || AImage->isNull()) return;
    const QRect& r = AInfosCellule.Rect;
    Canevas().Draw(r.left() + (r.width() - AImage->width()) / 2, r.top() + (r.height() - AImage->height()) / 2, *AImage);
}

void TVqInfoColonneClientGraphique::AfficherImageGauche(TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                                        const QImage* AImage) {
    RemplirCouleur(AInfosCellule, ACouleurNonEditable);
    if (!AImage || AImage->isNull()) return;
    QRect& r = AInfosCellule.Rect;
    Canevas().Draw(r.left() + 3, r.top() + (r.height() - AImage->height()) / 2, *AImage);
    r.setLeft(r.left() + AImage->width() + 5);
}

TColor TVqInfoColonneSkinnee::CouleurNonEditable() const {
    // The nearest skinned ancestor of the list.
    for (QWidget* w = TlxStringList ? TlxStringList->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* skinnable = dynamic_cast<ISkinnable*>(w)) {
            TVqbsSkinData* skin = skinnable->GetVqSkinData();
            return skin ? skin->SkinJeuxCouleurs().CouleurLight : Gris;
        }
    return Blanc;
}
