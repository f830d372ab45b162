#include "ui/controls/VqListeSelec.h"

#include "ui/controls/CanevasListe.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/DessinTexteCellule.h"
#include "ui/controls/TlxPanel.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/controls/VqbsSkinData.h"

#include <QApplication>
#include <QDateTime>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr int cTailleCoche = 13;
constexpr int cHauteurPanelTri = 17;

// A tick picture: green or grey, with or without its frame; empty with its frame only.
QImage ImageCoche(QColor ACouleur, bool ACadre, bool AVide = false) {
    QImage image(cTailleCoche, cTailleCoche, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (ACadre) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(0.5, 0.5, cTailleCoche - 1, cTailleCoche - 1));
    }
    if (!AVide) {
        p.setPen(QPen(ACouleur, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF trait[] = {{3, 6.5}, {5.5, 9.5}, {10, 3.5}};
        p.drawPolyline(trait, 3);
    }
    return image;
}

// Texts compared without case or accents.
QString Normaliser(const QString& ATexte) {
    QString sans;
    for (QChar c : ATexte.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) sans += c;
    return sans.toLower();
}

// The busy notifications come in pairs, also when an exception passes.
struct TOccupation {
    TOccupation(IContainerListeSelec* AContainer, TListeSelec* AListe) : Container(AContainer), Liste(AListe) {
        if (Container) Container->Occupee(Liste, true);
    }
    ~TOccupation() {
        if (Container) Container->Occupee(Liste, false);
    }
    IContainerListeSelec* Container;
    TListeSelec* Liste;
};

} // namespace

bool TContenuSelec::DessinerCaseCoche(TListeSelec* AListe, int32_t ARow, const QRect& ARect, uint8_t, TCanevasListe& ACanevas) {
    if (!CaseCocheEnTexte(ARow)) return true;
    const int32_t element = AListe->ElementDeLigne(ARow);
    QString texte;
    if (element >= 0) {
        bool lecture = false;
        Texte(AListe, AListe->ColonneDeGrille(AListe->Options().Contains(olsCases) ? 1 : 0), element, lecture, texte);
    }
    DessinerTexteCellule(ACanevas, ARect, 2, DT_CENTER, texte, 2);
    return false;
}

void TContenuSelec::Hint(TListeSelec* AListe, int32_t AColonne, int32_t ARow, QString& ATexte) {
    ATexte.clear();
    if (ARow >= 0) {
        bool lecture = false;
        Texte(AListe, AColonne, ARow, lecture, ATexte);
    } else if (ARow == (AListe->Options().Contains(olsCreation) ? -2 : -1)) {
        TexteEntete(AListe, AColonne, ATexte);
    }
}

TListeSelec::TListeSelec(QWidget* AOwner, IContainerListeSelec* AContainer)
    : QWidget(AOwner), TAvecSkinnable<TVqCustomSkinnable>(this), FListeChoix(new TVqSkinListe(this)), FContainer(AContainer),
      FCoche(ImageCoche(QColor(0x1e, 0x9e, 0x2e), false)), FCocheCadre(ImageCoche(QColor(0x1e, 0x9e, 0x2e), true)),
      FGrise(ImageCoche(QColor(0x90, 0x90, 0x90), false)), FGriseCadre(ImageCoche(QColor(0x90, 0x90, 0x90), true)),
      FVideCadre(ImageCoche(Qt::transparent, true, true)), FPanelTri(new TTlxPanel(this)),
      FBoutonTri(new TVqFlatBoutonImage(FPanelTri)), FLabelPar(new QLabel(QStringLiteral("Cumul par : "), FPanelTri)),
      FLabelTri(new QLabel(FPanelTri)), FMenuTri(new TVqPopupMenu(this)) {
    Horloge = [] { return QDateTime::currentMSecsSinceEpoch(); };
    resize(226, 304);
    FPanelTri->hide();
    FBoutonTri->SetImage(CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, QStringLiteral("ChoixFamille")));
    FBoutonTri->setGeometry(0, 0, 25, cHauteurPanelTri);
    FBoutonTri->OnClick = [this] {
        const QPoint coin = FListeChoix->mapToGlobal(QPoint(0, 0));
        FMenuTri->Popup(coin.x(), coin.y());
    };
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) {
        if (!ASkin) return;
        if (QImage* image = ASkin->ChercherImage(QStringLiteral("ChoixFamille"))) FBoutonTri->SetImage(*image);
        const TJeuxCouleurs& j = ASkin->SkinJeuxCouleurs();
        FMenuTri->Color = j.CouleurLight;
        FMenuTri->BarColor = FMenuTri->SelectedBorderColor = FMenuTri->SelectedColor = j.CouleurMoyen1;
        FMenuTri->EndGradientColor = j.CouleurMoyen2;
        FPanelTri->BevelOuterLightColor = FPanelTri->BevelOuterShadowColor = j.CouleurMoyen1;
        FPanelTri->update();
    });
    TTlxStringList& L = *FListeChoix->Liste();
    L.SetDefaultRowHeight(18);
    L.SetFixedCols(0);
    FListeChoix->SetScrollBars(ssVertical);
    FListeChoix->SetAvecBoutonExportCSV(false);
    FListeChoix->LibelleExtraction().SetVisible(false);
    FListeChoix->LibelleSelection().SetVisible(false);
    PlacerEnfants();
    L.viewport()->installEventFilter(this);
    L.installEventFilter(this);
    L.SurParseur = [this](TTlxCustomAbstractList*, const QString& ATexte) { return Rechercher(ATexte); };
    FListeChoix->SurSelection = [this](QObject*) { SelectionListeChangee(); };
    FListeChoix->SurAccederHint = [this](QObject*, int ARang, int ALigne, QString&, int&) {
        if (!FContenu || !(FOptions.Contains(olsHint) || FOptions.Contains(olsHintAutorise))) return QString();
        const int32_t colonne = ColonneDeGrille(ARang - 1);
        const int32_t element = ALigne - 1;
        if (colonne < 0 || element >= FNombre) return QString();
        QString texte;
        FContenu->Hint(this, colonne, element, texte);
        return texte;
    };
    FListeChoix->SurTrierColonnes = [this](TVqSkinListe*, TypeTrisChanges ANiveaux) { TriChangeDansLaListe(ANiveaux); };
    FListeChoix->OnBoutonPoubelleClick = [this](QObject*) { Supprimer(); };
    FListeChoix->OnBoutonCrayonClick = [this](QObject*) { Modifier(); };
    ConstruireColonnes();
}

TListeSelec::~TListeSelec() {
    TTlxStringList& L = *FListeChoix->Liste();
    L.viewport()->removeEventFilter(this);
    L.removeEventFilter(this);
    L.SurParseur = nullptr;
    FListeChoix->SurSelection = nullptr;
}

int32_t TListeSelec::ElementDeLigne(int32_t ARow) const { return ARow - FListeChoix->Liste()->FixedRows(); }

int32_t TListeSelec::NumeroEntete(int32_t ARow) const {
    const int32_t element = ElementDeLigne(ARow);
    return FOptions.Contains(olsCreation) ? -element - 2 : -element - 1;
}

int32_t TListeSelec::ColonneDeGrille(int32_t ACol) const {
    const int32_t i = FOptions.Contains(olsCases) ? ACol - 1 : ACol;
    if (i < 0) return -1;
    return size_t(i) < FColonnes.size() ? FColonnes[size_t(i)] : -2;
}

// --- Opening and loading

bool TListeSelec::Ouvrir(TContenuSelec* AContenu, OptionsListeSelec AOptions) {
    if (AOptions.Contains(olsCases)) {
        AOptions.Include(olsSansSelection);
        AOptions.Exclude(olsMultiSelection);
    }
    FOptions = AOptions;
    FContenu = AContenu;
    FContenu->Attacher(this);
    if (FTri1 >= 0) FContenu->TriModifie(nullptr, FTri1, FTri2);
    TypeEnsembleInteger selection, decoches;
    int32_t nombre = 0;
    if (FContenu->Charger(this, selection, decoches, nombre, false) == 1) return false;
    FCoches = selection;
    FDecoches = decoches;
    FNombre = nombre;
    FEtatGlobal = FContenu->EtatGlobal(this);
    ConfigurerListe();
    if (FTri1 >= 0) FListeChoix->SetNomColParNumTri(1, NomDeColonne(FTri1));
    if (FTri2 >= 0) FListeChoix->SetNomColParNumTri(2, NomDeColonne(FTri2));
    return true;
}

QString TListeSelec::NomDeColonne(int32_t AColonne) const {
    QString nom;
    if (FContenu) FContenu->NomColonne(AColonne, nom);
    return nom.isEmpty() ? QStringLiteral("TListeSelec_%1").arg(AColonne) : nom;
}

void TListeSelec::SetColonnesTri(int32_t ATri1, int32_t ATri2) {
    FTri1 = ATri1;
    FTri2 = ATri2;
}

void TListeSelec::TriChangeDansLaListe(uint8_t ANiveaux) {
    if (!FContenu) return;
    for (int niveau : {1, 2}) {
        if (!(ANiveaux & (niveau == 1 ? cTri1 : cTri2))) continue;
        int32_t& tri = niveau == 1 ? FTri1 : FTri2;
        const QString nom = FListeChoix->GetNomColParNumTri(niveau);
        const auto it = std::find_if(FColonnes.begin(), FColonnes.end(), [&](int32_t AId) { return NomDeColonne(AId) == nom; });
        if (it != FColonnes.end())
            tri = *it;
        else if (tri >= 0)
            // Not a column of the elements (the check column): the cursor goes back.
            FListeChoix->SetNomColParNumTri(niveau, NomDeColonne(tri));
    }
    FContenu->TriModifie(this, FTri1, FTri2);
    Recharger(true);
}

bool TListeSelec::Recharger(bool AGarderSelection) {
    if (!FContenu) return false;
    TypeEnsembleInteger selection = FCoches, decoches = FDecoches;
    int32_t nombre = FNombre;
    if (FContenu->Charger(this, selection, decoches, nombre, AGarderSelection) == 1) return false;
    FCoches = selection;
    FDecoches = decoches;
    FNombre = nombre;
    SelectionModifiee(true);
    Dimensionner(0, false);
    return true;
}

void TListeSelec::Valider() {
    int code = 0;
    try {
        if (!FContenu->Accepter(this, FCoches, FDecoches)) {
            TypeEnsembleInteger selection, decoches;
            int32_t nombre = 0;
            if (FContenu->Charger(this, selection, decoches, nombre, false) == 1) {
                code = 1;
            } else {
                code = 2;
                FCoches = selection;
                FDecoches = decoches;
                FNombre = nombre;
                Dimensionner(0, false);
            }
        }
    } catch (...) {
        if (FContainer) FContainer->ListeValidee(this, code);
        throw;
    }
    if (FContainer) FContainer->ListeValidee(this, code);
}

void TListeSelec::ConfigurerListe() {
    TTlxStringList& L = *FListeChoix->Liste();
    TTlxOptions options;
    if (FOptions.Contains(olsSansSelection))
        options.Include(SansSelection);
    else if (FOptions.Contains(olsMultiSelection))
        options.Include(AvecMultiSelec);
    if (FOptions.Contains(olsModification) && !FOptions.Contains(olsCases)) options.Include(AvecModification);
    if (FOptions.Contains(olsSuppressionListe)) options.Include(AvecSuppression);
    if (FOptions.Contains(olsCreation)) {
        options.Include(AvecCreation);
        L.LibelleCreation = QStringLiteral("Nouveau");
        L.LibelleCreationLong = QStringLiteral("Nouveau");
    }
    L.SetTlxOptions(options);
    FListeChoix->SetAvecBoutonCrayon(FOptions.Contains(olsBoutonCrayon));
    FListeChoix->SetAvecBoutonPoubelle(FOptions.Contains(olsBoutonPoubelle));
    if (FOptions.Contains(olsCases)) FListeChoix->LibelleSelection().SetAutomatique(false);
    ConstruireColonnes();
    Dimensionner(0, false);
}

void TListeSelec::DefinirLignesFixes(const std::vector<double>& AFacteurs) { FLignesFixes = AFacteurs; }

void TListeSelec::DefinirChoixTri(const QStringList& ALibelles, int AInitial, TSurChoixTri ASurChoix, const QString& APrefixe) {
    FMenuTri->clear();
    FLabelTri->clear();
    if (!APrefixe.isEmpty()) FLabelPar->setText(APrefixe);
    FLibellesTri = ALibelles;
    FSurChoixTri = std::move(ASurChoix);
    for (int i = 0; i < ALibelles.size(); ++i) {
        QAction* action = FMenuTri->AjouterElement(ALibelles[i], [this, i] { ChoisirTri(i); });
        action->setData(i);
    }
    if (AInitial >= 0 && AInitial < ALibelles.size()) FLabelTri->setText(ALibelles[AInitial]);
    FPanelTri->setVisible(!ALibelles.isEmpty());
    PlacerEnfants();
}

void TListeSelec::ChoisirTri(int AEntree) {
    if (AEntree < 0 || AEntree >= FLibellesTri.size()) return;
    FLabelTri->setText(FLibellesTri[AEntree]);
    PlacerEnfants();
    if (FSurChoixTri) FSurChoixTri(this, AEntree);
}

void TListeSelec::PlacerEnfants() {
    int haut = 0;
    if (!FPanelTri->isHidden()) {
        FPanelTri->setGeometry(0, 0, width(), cHauteurPanelTri);
        FLabelPar->adjustSize();
        FLabelTri->adjustSize();
        FLabelPar->move(FBoutonTri->geometry().right() + 1 + 3, (cHauteurPanelTri - FLabelPar->height()) / 2);
        FLabelTri->move(FLabelPar->geometry().right() + 1 + 3, (cHauteurPanelTri - FLabelTri->height()) / 2);
        haut = cHauteurPanelTri;
    }
    FListeChoix->setGeometry(0, haut, width(), std::max(0, height() - haut));
}

void TListeSelec::DefinirRecherche(bool AProgressive, int32_t APremier, int32_t AColonne) {
    FRechercheProgressive = AProgressive;
    FRecherchePremier = APremier;
    FRechercheColonne = AColonne;
}

// --- Columns and size

int TListeSelec::LargeurFixe() const {
    const int ligne = FListeChoix->Liste()->ListLineWidth();
    int fixe = int(FColonnes.size()) * ligne + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (FOptions.Contains(olsCases)) fixe += cTailleCoche + ligne + 2;
    return fixe;
}

void TListeSelec::DefinirColonnes(const std::vector<int32_t>& AIdentifiants, const std::vector<int32_t>& ALargeurs) {
    std::vector<int32_t> largeurs(AIdentifiants.size(), 0);
    for (size_t i = 0; i < AIdentifiants.size(); ++i) {
        const int32_t donnee = i < ALargeurs.size() ? ALargeurs[i] : 0;
        int32_t l = (donnee != 0 || i >= FLargeurs.size()) ? donnee : FLargeurs[i];
        if (std::abs(l) < FLargeurColMin) l = l < 0 ? -FLargeurColMin : FLargeurColMin;
        largeurs[i] = l;
    }
    FColonnes = AIdentifiants;
    FLargeurs = largeurs;
    const auto present = [&](int32_t AId) { return std::find(FColonnes.begin(), FColonnes.end(), AId) != FColonnes.end(); };
    if (!FColonnes.empty()) {
        if (FTri1 >= 0 && !present(FTri1)) FTri1 = FColonnes[0];
        if (FTri2 >= 0 && !present(FTri2))
            FTri2 = FColonnes.size() < 2 ? -1 : (FColonnes[0] == FTri1 ? FColonnes[1] : FColonnes[0]);
    }
    int total = LargeurFixe();
    for (int32_t l : FLargeurs) total += std::abs(l);
    // Narrower than the frame may be: the last shared column takes the rest.
    if (total < minimumWidth())
        if (const auto derniere = std::find_if(FLargeurs.rbegin(), FLargeurs.rend(), [](int32_t l) { return l > 0; });
            derniere != FLargeurs.rend()) {
            *derniere += minimumWidth() - total;
            total = minimumWidth();
        }
    ConstruireColonnes();
    resize(total, height());
}

bool TListeSelec::AjusterLargeurColonnes(int ALargeur, bool ASansFixe, int AMinimum) {
    int F = 0, P = 0;
    for (int32_t l : FLargeurs) (l > 0 ? P : F) += std::abs(l);
    int w = ASansFixe ? ALargeur : ALargeur - LargeurFixe();
    w = std::max(w, std::max(minimumWidth(), AMinimum) - LargeurFixe());
    const int libre = std::max(w, F) - F;
    if (P == 0) return true;
    std::vector<int32_t> nouvelles = FLargeurs;
    int somme = 0, derniere = -1;
    for (size_t i = 0; i < nouvelles.size(); ++i) {
        if (nouvelles[i] <= 0) continue;
        // Rounded half to even.
        const int v = int(std::nearbyint(double(nouvelles[i]) / P * libre));
        if (v < FLargeurColMin) return false;
        nouvelles[i] = v;
        somme += v;
        derniere = int(i);
    }
    if (libre - somme > 0 && derniere >= 0) nouvelles[size_t(derniere)] += libre - somme;
    FLargeurs = nouvelles;
    ConstruireColonnes();
    return true;
}

void TListeSelec::ConstruireColonnes() {
    TTlxStringList& L = *FListeChoix->Liste();
    const QString tri1 = FListeChoix->GetNomColParNumTri(1), tri2 = FListeChoix->GetNomColParNumTri(2);
    L.ViderColonnes();
    if (FOptions.Contains(olsCases))
        FListeChoix->AjouterColonne(
            QStringLiteral("Check"), cTailleCoche + 2, [this](TTlxStringList*, int, int ARow, QRect& R, TListTlxDrawState) { DessinerCoche(ARow, R); },
            [this](TTlxStringList*, int, int ARow, QRect& R, TListTlxDrawState) { DessinerCoche(ARow, R); },
            [this](TTlxStringList*, int, int ARow, QRect& R, TListTlxDrawState) { DessinerCoche(ARow, R); }, {});
    for (size_t i = 0; i < FColonnes.size(); ++i) {
        const int32_t id = FColonnes[i];
        const QString nom = NomDeColonne(id);
        QString hint;
        if (FContenu) FContenu->HintColonne(this, id, hint);
        if (!hint.isEmpty()) FListeChoix->AvecHintTitres = true;
        FListeChoix->AjouterColonne(
            nom, std::abs(FLargeurs[i]), [this, id](TTlxStringList*, int, int ARow, QRect& R, TListTlxDrawState) { DessinerCellule(id, ARow, R); },
            [this, id](TTlxStringList*, int, int ARow, QRect& R, TListTlxDrawState) { DessinerCellule(id, ARow, R); },
            [this, id](TTlxStringList*, int, int ARow, QRect& R, TListTlxDrawState) { DessinerCellule(id, ARow, R); }, {}, hint);
    }
    if (!tri1.isEmpty()) FListeChoix->SetNomColParNumTri(1, tri1);
    if (!tri2.isEmpty()) FListeChoix->SetNomColParNumTri(2, tri2);
}

int TListeSelec::HauteurHorsLignes() const {
    TTlxStringList& L = *FListeChoix->Liste();
    const int ligne = L.ListLineWidth();
    int hauteur = (FPanelTri->isHidden() ? 0 : cHauteurPanelTri) + FListeChoix->HauteurPanneauTri() + 2;
    for (size_t i = 0; i < FLignesFixes.size(); ++i) hauteur += L.GetRowHeights(int32_t(i)) + ligne;
    if (FOptions.Contains(olsCreation)) hauteur += L.DefaultRowHeight() + ligne;
    return hauteur + ligne;
}

void TListeSelec::Dimensionner(int AHauteur, bool ARecalculerLignes) {
    FDimensionnement = true;
    FPanelTri->setVisible(!FLibellesTri.isEmpty());
    TTlxStringList& L = *FListeChoix->Liste();
    const int32_t fixes = int32_t(FLignesFixes.size()) + (FOptions.Contains(olsCreation) ? 1 : 0);
    const int32_t haut = L.TopRow();
    // The fixed rows need a row under them.
    L.SetRowCount(std::max(L.RowCount(), fixes + 1));
    L.SetFixedRows(fixes);
    L.DefinirNombreLignes(FNombre, 0, 0);
    if (haut >= fixes && haut < L.RowCount()) L.DefinirLigneHaut(haut);
    L.EffacerSelection();
    for (size_t i = 0; i < FLignesFixes.size(); ++i)
        if (FLignesFixes[i] >= 1.4e-45) L.SetRowHeights(int32_t(i), int32_t(std::floor(L.DefaultRowHeight() * FLignesFixes[i] + 1.4e-45)));
    TListOptions lignes{goFixedHorzLine, goHorzLine, goRangeSelect, goThumbTracking};
    if (!FOptions.Contains(olsSansTraitsVerticaux)) {
        lignes.Include(goVertLine);
        lignes.Include(goFixedVertLine);
    }
    L.SetOptions(lignes);
    if (!FOptions.Contains(olsCases))
        for (int32_t e : FCoches)
            if (e >= 0 && e < FNombre) L.AjouterLigneSelection(uint32_t(e + 1));
    const int ligne = L.ListLineWidth();
    int largeur = LargeurFixe();
    for (int32_t l : FLargeurs) largeur += std::abs(l);
    int hauteur = HauteurHorsLignes() + std::max(FLignesMin, std::min(int(FNombre), FLignesVisibles)) * (L.DefaultRowHeight() + ligne);
    if (AHauteur > 0) hauteur = AHauteur;
    hauteur = std::clamp(hauteur, MinimumHauteur, std::max(MinimumHauteur, MaximumHauteur));
    largeur = std::min(largeur, MaximumLargeur);
    if (FContainer)
        FContainer->RedimensionnerListe(this, largeur, hauteur);
    else
        resize(largeur, hauteur);
    if (!FOptions.Contains(olsLargeurFixe)) AjusterLargeurColonnes(width(), false, 0);
    PlacerEnfants();
    if (ARecalculerLignes)
        FLignesVisibles = std::max(FLignesMin, (height() - HauteurHorsLignes()) / (L.DefaultRowHeight() + ligne));
    FDimensionnement = false;
    Repeindre();
}

void TListeSelec::resizeEvent(QResizeEvent* AEvent) {
    QWidget::resizeEvent(AEvent);
    PlacerEnfants();
    if (!FDimensionnement && !FOptions.Contains(olsLargeurFixe)) AjusterLargeurColonnes(width(), false, 0);
}

void TListeSelec::Repeindre() { FListeChoix->Liste()->InvaliderTout(); }

// --- Drawing

void TListeSelec::DessinerCellule(int32_t AColonne, int32_t ARow, QRect& ARect) {
    TTlxStringList& L = *FListeChoix->Liste();
    TCanevasListe& c = *L.GetCanvasDessin();
    const int32_t element = ElementDeLigne(ARow);
    const bool creation = FOptions.Contains(olsCreation) && ARow == L.FixedRows() - 1;
    if (!FContenu || element >= FNombre) return;
    // The provider's changes of font and fill last for this cell only.
    const QFont police = c.Police;
    const QColor pinceau = c.CouleurPinceau;
    int format = FOptions.Contains(olsCentre) ? DT_CENTER : 0;
    QString texte;
    if (element >= 0 || creation) {
        bool lecture = element >= 0 && FContenu->EstLectureSeule(this, element);
        if (creation)
            texte = L.LibelleCreation;
        else
            FContenu->Texte(this, AColonne, element, lecture, texte);
        const bool selectionnee = !FOptions.Contains(olsCases) && element >= 0 && L.EstLigneSelectionnee(uint32_t(element + 1));
        const bool editable = std::find(ColonnesEditables.begin(), ColonnesEditables.end(), AColonne) != ColonnesEditables.end();
        if (!selectionnee && !creation &&
            (lecture || !(FOptions.Contains(olsModification) || FOptions.Contains(olsBoutonCrayon)) || !editable)) {
            const TVqbsSkinData* skin = FListeChoix->GetVqSkinData();
            c.CouleurPinceau = skin ? VersQColor(skin->SkinJeuxCouleurs().CouleurLegere) : QColor(0xF4, 0xF4, 0xF4);
        }
        if (!creation) FContenu->PreparerCellule(this, AColonne, element, selectionnee, c.Police, c.CouleurPinceau, texte, ARect, format);
        DessinerTexteCellule(c, ARect, 2, format, texte, 2);
        if (!creation) FContenu->ApresDessinCellule(this, AColonne, element, selectionnee, c, ARect);
    } else {
        if (!FOptions.Contains(olsCentre)) format = DT_CENTER;
        if (FOptions.Contains(olsEntetesGras)) c.Police.setBold(true);
        const int32_t entete = NumeroEntete(ARow);
        if (!FOptions.Contains(olsSansTexteEntete)) {
            if (entete == 0) FContenu->TexteEntete(this, AColonne, texte);
            FContenu->PreparerEntete(this, entete, AColonne, c.Police, c.CouleurPinceau, texte, ARect, format);
            DessinerTexteCellule(c, ARect, 2, format, texte, 2);
        } else
            c.FillRect(ARect);
        FContenu->ApresDessinEntete(this, entete, AColonne, c, ARect);
    }
    c.Police = police;
    c.CouleurPinceau = pinceau;
}

void TListeSelec::DessinerCoche(int32_t ARow, QRect& ARect) {
    TCanevasListe& c = *FListeChoix->Liste()->GetCanvasDessin();
    const int32_t element = ElementDeLigne(ARow);
    if (element >= FNombre) return;
    c.FillRect(ARect);
    const bool creation = FOptions.Contains(olsCreation) && ARow == FListeChoix->Liste()->FixedRows() - 1;
    if (creation || !FContenu) return;
    if (element < 0) FLigneEnteteCoche = ARow;
    const uint8_t etat = element < 0 ? FEtatGlobal : EtatElement(element);
    if (!FContenu->DessinerCaseCoche(this, ARow, ARect, etat, c)) return;
    const QImage* image = nullptr;
    if (element < 0)
        image = etat == cNonCoche ? &FVideCadre : etat == cGris ? &FGriseCadre : &FCocheCadre;
    else
        image = etat == cCoche || etat == cCocheEntete ? &FCoche : etat == cGris ? &FGrise : nullptr;
    if (image) c.Draw(ARect.left() + (ARect.width() - image->width()) / 2, ARect.top() + (ARect.height() - image->height()) / 2, *image);
}

// --- Sets

TypeEnsembleInteger TListeSelec::GetSelection() {
    TypeEnsembleInteger s = FCoches;
    if (FOptions.Contains(olsCases) && FContenu)
        for (int32_t e = 0; e < FNombre; ++e)
            if (!FDecoches.Contains(e) && FContenu->EtatParDefaut(this, e) == cCoche) s.Add(e);
    return s;
}

void TListeSelec::SetSelection(const TypeEnsembleInteger& AElements) {
    const TypeEnsembleInteger actuelle = GetSelection();
    bool change = false;
    for (int32_t e = 0; e < FNombre; ++e)
        if (actuelle.Contains(e) != AElements.Contains(e)) {
            BasculerElement(e, 1);
            change = true;
        }
    if (!change && FContenu) FEtatGlobal = FContenu->EtatGlobal(this);
    if (FOptions.Contains(olsCases)) FListeChoix->LibelleSelection().SetCaption(QString::number(FCoches.FCount));
    Repeindre();
}

uint8_t TListeSelec::EtatElement(int32_t AElement) {
    if (AElement < 0) return FEtatGlobal;
    if (FCoches.Contains(AElement)) return cCoche;
    if (FDecoches.Contains(AElement)) return cNonCoche;
    return FContenu ? FContenu->EtatParDefaut(this, AElement) : cNonCoche;
}

bool TListeSelec::PeutValider() {
    return FOptions.Contains(olsToujoursValidable) || (FContenu && FContenu->PeutValider(this, FCoches, FDecoches));
}

TContenuSelec* TListeSelec::RetirerContenu() {
    TContenuSelec* c = FContenu;
    FContenu = nullptr;
    return c;
}

void TListeSelec::BasculerElement(int32_t AElement, int AMode) {
    const uint8_t d = FContenu->EtatParDefaut(this, AElement);
    uint8_t s = d;
    if (FCoches.Remove(AElement))
        s = cCoche;
    else if (FDecoches.Remove(AElement)) {
        s = cNonCoche;
        if (AMode != 1) DecocherIncompatibles(AElement);
    }
    if (s == cCoche && d != cNonCoche)
        FDecoches.Add(AElement);
    else if ((s == cGris && d != cCoche) || (s == cNonCoche && d == cNonCoche)) {
        FCoches.Add(AElement);
        if (AMode != 1) DecocherIncompatibles(AElement);
    }
    if (AMode == 1) {
        SelectionModifiee(s == cNonCoche || s == cGris);
        return;
    }
    if (SelectionModifiee(s == cNonCoche || s == cGris))
        Recharger(true);
    else
        Repeindre();
    if (FOptions.Contains(olsCases)) FListeChoix->LibelleSelection().SetCaption(QString::number(FCoches.FCount));
}

void TListeSelec::DecocherIncompatibles(int32_t AElement) {
    for (int32_t i = 0; i < FNombre; ++i) {
        if (i == AElement) continue;
        const uint8_t etat = EtatElement(i);
        if ((etat != cCoche && etat != cGris) || FContenu->EstCompatible(this, i, AElement)) continue;
        if (FContenu->EtatParDefaut(this, i) != cNonCoche)
            FDecoches.Add(i);
        else
            FCoches.Remove(i);
    }
}

bool TListeSelec::SelectionModifiee(bool ACoche) {
    const bool rep = FContenu && FContenu->AjusterSelection(this, ACoche, FCoches, FDecoches);
    if (!FOptions.Contains(olsCases)) {
        TTlxStringList& L = *FListeChoix->Liste();
        L.EffacerSelection();
        for (int32_t e : FCoches)
            if (e >= 0 && e < FNombre) L.AjouterLigneSelection(uint32_t(e + 1));
    }
    if (FContenu) FEtatGlobal = FContenu->EtatGlobal(this);
    if (FContainer) FContainer->ListeModifiee(this);
    return rep;
}

void TListeSelec::SelectionListeChangee() {
    if (!FContenu || FOptions.Contains(olsSansSelection)) return;
    TTlxStringList& L = *FListeChoix->Liste();
    const int32_t avant = FCoches.FCount;
    const bool etait = FAncre >= 0 && FCoches.Contains(FAncre);
    FCoches = {};
    FDecoches = {};
    std::vector<uint32_t> retirees;
    for (uint32_t ligne : L.Selection()) {
        const int32_t e = int32_t(ligne) - 1;
        if (e < 0 || e >= FNombre) continue;
        if (FAncre >= 0 && e != FAncre && !FContenu->EstCompatible(this, FAncre, e)) {
            retirees.push_back(ligne);
            continue;
        }
        FCoches.Add(e);
    }
    for (uint32_t ligne : retirees) L.RetirerLigneSelection(ligne);
    const bool coche = (FCoches.FCount == 1 && !etait) || FCoches.FCount >= avant;
    if (SelectionModifiee(coche)) Recharger(true);
    Repeindre();
}

// --- Creation, deletion, search

void TListeSelec::Creer() {
    if (!FContenu) return;
    bool encore = true;
    while (encore) {
        encore = false;
        TOccupation occupee(FContainer, this);
        try {
            FContenu->ModificationCreation(this, 2);
            int resultat = 0;
            for (int32_t id : ColonnesCreation) {
                resultat = FContenu->Editer(this, 2, -1, id, QRect());
                if (resultat != 1) break;
            }
            FContenu->ModificationCreation(this, resultat);
            if (resultat == 1) {
                if (FContainer) FContainer->ElementNotifie(this, 0, -1);
                Recharger(true);
                encore = FOptions.Contains(olsCreationsEnChaine);
            }
        } catch (const std::exception& e) {
            if (!FContenu->GererErreur(2, e)) throw;
        }
    }
}

void TListeSelec::Modifier() {
    const TypeEnsembleInteger selection = GetSelection();
    TTlxStringList& L = *FListeChoix->Liste();
    if (!FContenu || L.EditionEnCours() || selection.FCount != 1) return;
    const int32_t element = *selection.begin();
    if (!FContenu->ModificationElement(this, 2, element)) return;
    bool recharger = false;
    {
        TOccupation occupee(FContainer, this);
        try {
            int resultat = 0;
            for (int32_t id : ColonnesEditables) {
                if (FContenu->EstLectureSeule(this, element)) break;
                const auto it = std::find(FColonnes.begin(), FColonnes.end(), id);
                if (it == FColonnes.end()) break;
                const int32_t col = int32_t(it - FColonnes.begin()) + (FOptions.Contains(olsCases) ? 1 : 0);
                const QRect cellule = L.RectangleCellule(col, element + L.FixedRows());
                resultat = FContenu->Editer(this, 1, element, id, QRect(L.viewport()->mapTo(this, cellule.topLeft()), cellule.size()));
                if (resultat == 0) break;
                if (FContainer) FContainer->ElementNotifie(this, 1, element);
                Repeindre();
            }
            recharger = FContenu->ModificationElement(this, resultat, element);
            if (recharger && FContainer) FContainer->ElementNotifie(this, 1, element);
        } catch (const std::exception& e) {
            if (!FContenu->GererErreur(1, e)) throw;
        }
    }
    if (recharger) Recharger(true);
}

void TListeSelec::Supprimer() {
    const TypeEnsembleInteger selection = GetSelection();
    if (!FContenu || selection.FCount == 0) return;
    TOccupation occupee(FContainer, this);
    try {
        if (FContenu->Supprimer(this, selection)) {
            if (FContainer) FContainer->ElementNotifie(this, 2, INT32_MIN);
            FCoches = {};
            FDecoches = {};
            Recharger(false);
        }
    } catch (const std::exception& e) {
        if (!FContenu->GererErreur(3, e)) throw;
    }
}

int32_t TListeSelec::Rechercher(const QString& ATexte) {
    if (!FContenu || FOptions.Contains(olsSansRecherche) || FNombre == 0 || ATexte.isEmpty()) return -1;
    int32_t trouve = FContenu->Rechercher(this, ATexte);
    if (trouve == -2) {
        const QString cherche = Normaliser(ATexte);
        const int32_t colonne = FRechercheColonne >= 0 ? FRechercheColonne : FColonnes.front();
        trouve = -1;
        int32_t premier = -1;
        for (int32_t e = std::max(0, FRecherchePremier); e < FNombre; ++e) {
            if (!FContenu->Filtrer(this, e)) continue;
            if (premier < 0) premier = e;
            bool lecture = false;
            QString texte;
            FContenu->Texte(this, colonne, e, lecture, texte);
            const QString n = Normaliser(texte);
            if (FRechercheProgressive ? n.compare(cherche) >= 0 : n.startsWith(cherche)) {
                trouve = e;
                break;
            }
        }
        if (trouve < 0 && FRechercheProgressive) trouve = premier;
    }
    if (trouve < 0) return trouve;
    if (!FOptions.Contains(olsCases)) return trouve + 1;
    // A check list selects no row: the element found is told and shown.
    FContenu->ElementTrouve(this, trouve);
    TTlxStringList& L = *FListeChoix->Liste();
    L.RendreVisible({L.LeftCol(), trouve + L.FixedRows()});
    return -1;
}

// --- Mouse and keys

bool TListeSelec::eventFilter(QObject* AObjet, QEvent* AEvent) {
    TTlxStringList& L = *FListeChoix->Liste();
    if (AObjet == L.viewport()) {
        if (AEvent->type() == QEvent::ContextMenu && SurMenuContextuel) {
            if (TVqPopupMenu* menu = SurMenuContextuel(this, FCoches, FDecoches)) {
                const QPoint p = static_cast<QContextMenuEvent*>(AEvent)->globalPos();
                menu->Popup(p.x(), p.y());
            }
            return true;
        }
        if (AEvent->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(AEvent);
            const TListCoord c = L.CelluleALaPosition(m->position().toPoint().x(), m->position().toPoint().y());
            if (m->button() == Qt::RightButton && SurClicDroit) {
                SurClicDroit(this, ElementDeLigne(c.Y), ColonneDeGrille(c.X));
                return true;
            }
            const bool creation = FOptions.Contains(olsCreation) && c.Y == L.FixedRows() - 1;
            if (creation && m->button() == Qt::LeftButton) {
                Creer();
                return true;
            }
            if (FOptions.Contains(olsSansSelection)) {
                Presser(m->position().toPoint(), m->button());
                return true;
            }
            if (c.Y >= 0 && c.Y < L.FixedRows()) {
                if (FContenu) FContenu->ClicEntete(this, NumeroEntete(c.Y), ColonneDeGrille(c.X));
                return true;
            }
            FAncre = ElementDeLigne(c.Y);
        } else if (AEvent->type() == QEvent::MouseButtonDblClick) {
            auto* m = static_cast<QMouseEvent*>(AEvent);
            DoubleCliquer(m->position().toPoint(), m->modifiers());
            return true;
        }
    } else if (AObjet == &L && AEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(AEvent);
        if (k->key() == Qt::Key_F2) {
            Modifier();
            return true;
        }
        if (k->key() == Qt::Key_Delete && FOptions.Contains(olsToucheSuppr) && !FOptions.Contains(olsSuppressionListe)) {
            Supprimer();
            return true;
        }
    }
    return QWidget::eventFilter(AObjet, AEvent);
}

void TListeSelec::Presser(QPoint APoint, Qt::MouseButton ABouton) {
    if (!FContenu || ABouton != Qt::LeftButton) return;
    TTlxStringList& L = *FListeChoix->Liste();
    const TListCoord c = L.CelluleALaPosition(APoint.x(), APoint.y());
    if (c.Y < 0 || c.X < 0 || c.Y >= L.RowCount()) return;
    const int32_t element = ElementDeLigne(c.Y);
    const int32_t colonne = ColonneDeGrille(c.X);
    if (!FOptions.Contains(olsCases)) {
        if (element >= 0 && element < FNombre) FContenu->AutoriserSelection(this, element, colonne, false);
        return;
    }
    if (!FContenu->AutoriserSelection(this, element, colonne, false)) {
        FClicEnregistre = false;
        return;
    }
    if (element < 0) {
        if (colonne == -1 && c.Y == FLigneEnteteCoche) {
            TypeEnsembleInteger elements;
            if (FContenu->BasculerTout(this, FEtatGlobal, elements)) {
                SetSelection(elements);
                Recharger(true);
            }
            return;
        }
        FContenu->ClicEntete(this, NumeroEntete(c.Y), colonne);
        return;
    }
    if (element >= FNombre) return;
    FHeureClicCoche = Horloge();
    FClicEnregistre = true;
    const auto dans = [](const std::vector<int32_t>& AListe, int32_t AId) {
        return std::find(AListe.begin(), AListe.end(), AId) != AListe.end();
    };
    if (!(FOptions.Contains(olsModification) && dans(ColonnesEditables, colonne))) {
        FAucuneAvantClic = GetSelection().FCount == 0;
        BasculerElement(element, 0);
    } else if (dans(ColonnesClicEdition, colonne)) {
        EditerCellule(element, colonne);
    }
}

bool TListeSelec::EditerCellule(int32_t AElement, int32_t AColonne) {
    const auto it = std::find(FColonnes.begin(), FColonnes.end(), AColonne);
    if (!FContenu || AElement < 0 || AElement >= FNombre || it == FColonnes.end()) return false;
    TTlxStringList& L = *FListeChoix->Liste();
    const int32_t col = int32_t(it - FColonnes.begin()) + (FOptions.Contains(olsCases) ? 1 : 0);
    const QRect cellule = L.RectangleCellule(col, AElement + L.FixedRows());
    int resultat = 0;
    {
        TOccupation occupee(FContainer, this);
        try {
            resultat = FContenu->Editer(this, 0, AElement, AColonne, QRect(L.viewport()->mapTo(this, cellule.topLeft()), cellule.size()));
        } catch (const std::exception& e) {
            if (!FContenu->GererErreur(0, e)) throw;
            return true;
        }
        if (resultat == 1 && FContainer) FContainer->ElementNotifie(this, 1, AElement);
    }
    if (resultat == 1 && isVisible()) Recharger(true);
    return resultat != 0;
}

void TListeSelec::DoubleCliquer(QPoint APoint, Qt::KeyboardModifiers AModifs) {
    TTlxStringList& L = *FListeChoix->Liste();
    const TListCoord c = L.CelluleALaPosition(APoint.x(), APoint.y());
    const int32_t element = ElementDeLigne(c.Y);
    if (!FContenu || element < 0 || element >= FNombre) return;
    if (FOptions.Contains(olsCases)) {
        const bool valide = FClicEnregistre && FAucuneAvantClic && FCoches.FCount == 1 && FDecoches.FCount == 0 &&
                            Horloge() - FHeureClicCoche <= QApplication::doubleClickInterval() && PeutValider();
        FClicEnregistre = false;
        if (valide) Valider();
        return;
    }
    if (AModifs & (Qt::ShiftModifier | Qt::ControlModifier)) return;
    if (PeutValider()) Valider();
}
