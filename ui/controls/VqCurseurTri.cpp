// The skinned list's sort cursors and the list's side of them.

#include "ui/controls/VqSkinListe.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/SaisieDynamique.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqbsSkinControles.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The marker: the program's picture "TriCurseur" (a small downward arrow), in one colour with
// its transparency kept.
QImage ImageCurseur(TColor ACouleur) {
    QImage image = CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("TriCurseur"));
    image.convertTo(QImage::Format_ARGB32);
    const QColor couleur = VersQColor(ACouleur);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ligne[x] = qRgba(couleur.red(), couleur.green(), couleur.blue(), qAlpha(ligne[x]));
    }
    return image;
}

} // namespace

TCurseurTri::TCurseurTri(TVqSkinListe* AListe, QWidget* APanneau, int ANumero)
    : QWidget(APanneau), FListe(AListe), FNumero(ANumero), FImage(ImageCurseur(0x737373)) {
    setGeometry(0, 1, FImage.width(), std::max(0, APanneau->height() - 2));
}

void TCurseurTri::Recolorer(TColor ACouleur) {
    FImage = ImageCurseur(ACouleur);
    update();
}

void TCurseurTri::SetLibelle(const QString& AValue) {
    FLibelle = AValue;
    Placer();
}

void TCurseurTri::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, (height() - FImage.height()) / 2, FImage);
    if (!FLibelle.isEmpty()) {
        p.setPen(Qt::black);
        p.drawText(QRect(FImage.width() + 3, 0, width() - FImage.width() - 3, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   FLibelle);
    }
}

void TCurseurTri::Placer() {
    const int libelle = FLibelle.isEmpty() ? 0 : fontMetrics().horizontalAdvance(FLibelle);
    const int largeur = FImage.width() + 3 + libelle;
    if (FColonne <= 0) {
        resize(largeur, height());
        return;
    }
    const QString nom = FListe->GetNomColParNum(FColonne);
    const int x = FListe->XPanneauTriDepuisListe(FListe->XColonneParNom(nom));
    setGeometry(x + (FListe->GetLargeurColParNum(FColonne) - FImage.width()) / 2, y(), largeur, height());
}

void TCurseurTri::DeplacerParNom(const QString& ANom) {
    if (FColonne > 0) FListe->TrisChanges = 0;
    DeplacerVersColonne(FListe->GetNumColParNom(ANom));
}

void TCurseurTri::DeplacerVersColonne(int ANumero) {
    TTlxStringList& L = *FListe->Liste();
    if (ANumero <= 0 || ANumero > L.GetNombreColonnes()) return;
    int cible = ANumero;
    if (cible == FExclue || !L.GetColVisibleParNum(cible)) {
        const auto convient = [&](int ARang) {
            const int n = L.GetNumColParRang(ARang);
            return n > 0 && n != FExclue && L.GetColVisibleParNum(n) ? n : 0;
        };
        const int rang = L.GetRangColParNum(cible);
        cible = 0;
        for (int r = rang; r >= 1 && !cible; --r) cible = convient(r);
        for (int r = rang + 1; r <= L.GetNombreColonnes() && !cible; ++r) cible = convient(r);
        if (!cible) return;
    }
    const int ancienne = FColonne;
    FColonne = cible;
    Placer();
    if (ancienne == cible && !FListe->ChoixUtilisateurTri) return;
    FListe->TrisChanges |= TypeTrisChanges(1u << (FNumero - 1));
    FListe->NotifierTri(this, false, ancienne, cible);
}

int TCurseurTri::CentreBorne(int ACentre, bool ADefiler) {
    const int demi = FImage.width() / 2;
    const bool barre = !FListe->BarreBas()->Barre()->isHidden();
    if (ACentre <= demi) {
        ACentre = demi + 1;
        if (ADefiler && barre) FListe->DefilerColonne(-1);
    } else if (ACentre - demi > parentWidget()->width() - width()) {
        ACentre = parentWidget()->width() - width() + demi;
        if (ADefiler && barre) FListe->DefilerColonne(1);
    }
    return ACentre;
}

void TCurseurTri::mousePressEvent(QMouseEvent* AEvent) {
    if (AEvent->button() != Qt::LeftButton) return;
    // A press while an in-place entry runs only ends it.
    if (TerminerSaisieDynamique(false)) return;
    const int x = int(AEvent->position().x());
    FDecalage = FImage.width() / 2 - x;
    raise();
    setCursor(Qt::BlankCursor);
    FGlisse = true;
}

void TCurseurTri::mouseMoveEvent(QMouseEvent* AEvent) {
    if (!FGlisse) return;
    const int centre = CentreBorne(int(AEvent->position().x()) + x() + FDecalage, true);
    move(centre - FImage.width() / 2, y());
}

void TCurseurTri::mouseReleaseEvent(QMouseEvent* AEvent) {
    if (!FGlisse) return;
    unsetCursor();
    FGlisse = false;
    const int centre = CentreBorne(int(AEvent->position().x()) + x() + FDecalage, false);
    FListe->ChoixUtilisateurTri = true;
    DeplacerParNom(FListe->NomColonneEnX(FListe->XListeDepuisPanneauTri(centre)));
    FListe->ChoixUtilisateurTri = false;
    Placer();
}

void TCurseurTri::mouseDoubleClickEvent(QMouseEvent* AEvent) {
    if (AEvent->button() != Qt::LeftButton || AEvent->position().x() >= FImage.width()) return;
    FListe->TrisChanges = TypeTrisChanges(1u << (FNumero - 1));
    FListe->NotifierTri(this, true, FColonne, FColonne);
}

// --- The list's side

TCurseurTri* TVqSkinListe::CreerCurseur(int ANumero) {
    TCurseurTri*& c = FCurseurs[size_t(ANumero - 1)];
    if (!c) {
        c = new TCurseurTri(this, FPanneauTri, ANumero);
        c->Recolorer(FCouleurImages);
        c->setVisible(ANumero <= FNombreTris);
    }
    return c;
}

void TVqSkinListe::SetNombreTris(int AValue) {
    AValue = std::clamp(AValue, 0, 2);
    if (AValue != FNombreTris) {
        FNombreTris = AValue;
        for (int n = 1; n <= 2; ++n) {
            if (n <= AValue) CreerCurseur(n)->show();
            else if (TCurseurTri* c = Curseur(n)) c->hide();
        }
        FPanneauTri->setVisible(AValue > 0);
        Disposer();
        FBarreV->RecalculerPlage();
    }
    ReconstruireMenuTri();
}

QString TVqSkinListe::GetNomColParNumTri(int ANumero) const {
    TCurseurTri* c = Curseur(ANumero);
    return c && c->Colonne() > 0 ? GetNomColParNum(c->Colonne()) : QString();
}

void TVqSkinListe::SetNomColParNumTri(int ANumero, const QString& AValue) {
    if (ANumero != 1 && ANumero != 2) return;
    CreerCurseur(ANumero)->DeplacerParNom(AValue);
}

QString TVqSkinListe::GetLibelleParNumTri(int ANumero) const {
    TCurseurTri* c = Curseur(ANumero);
    return c ? c->Libelle() : QString();
}

void TVqSkinListe::SetLibelleParNumTri(int ANumero, const QString& AValue) {
    if (ANumero != 1 && ANumero != 2) return;
    CreerCurseur(ANumero)->SetLibelle(AValue);
    ReconstruireMenuTri();
}

void TVqSkinListe::ActualiserCurseursTri() {
    TCurseurTri* c1 = FCurseurs[0];
    TCurseurTri* c2 = FCurseurs[1];
    if (FNombreTris == 2 && c1 && c2) {
        c1->FExclue = c2->Colonne();
        c2->FExclue = c1->Colonne();
    }
    for (TCurseurTri* c : FCurseurs)
        if (c) c->DeplacerVersColonne(c->Colonne());
    for (TCurseurTri* c : FCurseurs)
        if (c) c->FExclue = 0;
}

void TVqSkinListe::NotifierTri(TCurseurTri* ACurseur, bool AForce, int AAncienne, int ANouvelle) {
    if (FNombreTris == 0 || (ACurseur->Numero() == 2 && FNombreTris == 1)) return;
    const bool meme = !AForce && AAncienne == ANouvelle;
    TCurseurTri* c1 = FCurseurs[0];
    TCurseurTri* c2 = FCurseurs[1];
    const bool valide = c1 && c1->Colonne() > 0 && (FNombreTris < 2 || (c2 && c2->Colonne() > 0));
    if (FNombreTris == 2 && c1 && c2 && c1->Colonne() == c2->Colonne()) {
        // Two keys never share a column: the partner takes the mover's former one. A key placed
        // for the first time has none to give: no sort is asked on a column the keys share.
        TCurseurTri* autre = ACurseur == c1 ? c2 : c1;
        autre->FExclue = ANouvelle;
        autre->DeplacerVersColonne(AAncienne);
        autre->FExclue = 0;
        // The partner notified with both keys changed.
        return;
    }
    if (!valide && !meme) return;
    if (meme && ChoixUtilisateurTri) {
        if (SurInverserTri) SurInverserTri(this, TrisChanges);
    } else if (SurTrierColonnes) {
        SurTrierColonnes(this, TrisChanges);
    }
    ChoixUtilisateurTri = false;
    FListe->InvaliderTout();
    FListe->RendreSelectionVisible();
}

int TVqSkinListe::XListeDepuisPanneauTri(int AX) const {
    InfosDessin info;
    FListe->CalculerInfosDessin(info);
    if (AX < info.LimiteFixeH) return AX;
    int decalage = 0;
    for (int32_t c = FListe->FixedCols(); c < FListe->LeftCol(); ++c) decalage += FListe->GetColWidths(c) + info.LargeurLigneH;
    return AX + decalage;
}

int TVqSkinListe::XPanneauTriDepuisListe(int AX) const {
    InfosDessin info;
    FListe->CalculerInfosDessin(info);
    if (AX < info.LimiteFixeH) return AX;
    int decalage = 0;
    for (int32_t c = FListe->FixedCols(); c < FListe->LeftCol(); ++c) decalage += FListe->GetColWidths(c) + info.LargeurLigneH;
    return AX - decalage;
}

void TVqSkinListe::DefilerColonne(int ASens) {
    const int32_t col = FListe->LeftCol() + ASens;
    InfosDessin info;
    FListe->CalculerInfosDessin(info);
    const TListCoord max = FListe->CalculerHautGaucheMax({FListe->ColCount() - FListe->RightFixedCols() - 1, FListe->RowCount() - 1}, info);
    if (col >= FListe->FixedCols() && col <= std::max(max.X, FListe->FixedCols())) FListe->DefinirColonneGauche(col);
}

void TVqSkinListe::ClicPanneauTri(QPoint APoint) {
    FColonneClicTri = NomColonneEnX(XListeDepuisPanneauTri(APoint.x()));
    if (FNombreTris == 1) {
        ChoixUtilisateurTri = true;
        SetNomColParNumTri(1, FColonneClicTri);
        ChoixUtilisateurTri = false;
    } else if (FNombreTris == 2 && FMenuTri) {
        FMenuTri->Popup(FPanneauTri->mapToGlobal(APoint).x(), FPanneauTri->mapToGlobal(APoint).y());
    }
}

void TVqSkinListe::ReconstruireMenuTri() {
    if (FNombreTris < 2) return;
    if (!FMenuTri) {
        FMenuTri = new TVqSkinPopupMenu(this);
        FMenuTri->BarWidth = 10;
        FVqSkinInformations.InitSiNecessaire();
    }
    FMenuTri->clear();
    for (int n = 1; n <= 2; ++n) {
        const QString libelle = GetLibelleParNumTri(n);
        FMenuTri->AjouterElement(libelle.isEmpty() ? QStringLiteral("Trier") : libelle, [this, n] {
            ChoixUtilisateurTri = true;
            SetNomColParNumTri(n, FColonneClicTri);
            ChoixUtilisateurTri = false;
        });
    }
}
