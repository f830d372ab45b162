#include "ui/administration/FicStand.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "foundation/rtl/FormatSettings.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "ui/administration/ChoixPeriodesBrv.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/CurseursTlx.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqGrille.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

TLX_CLASS_IMPL(TFicheStandard)

namespace {

// Plain and hatch colours: wish, optional, hard; the colour-blind mode's are one set for both.
const QColor cCouleurs[3] = {QColor(0x00, 0x80, 0x00), QColor(0xFF, 0xBF, 0x00), QColor(0xFF, 0x00, 0x00)};
const QColor cHachures[3] = {QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0x00, 0x00)};
const QColor cCouleursDaltonien[3] = {QColor(0x00, 0xCC, 0x00), QColor(0xFF, 0xCC, 0x00), QColor(0x99, 0x00, 0x00)};
constexpr int cPhases[3] = {3, 7, 11};
// The brushes' cursors: wish, optional, hard.
constexpr int cCurseurs[3] = {23, 21, 22};

// The rows' least height: the fewer places a sequence has, the higher each.
int HauteurMinimaleLigne(uint32_t APlacesParSequence) {
    return APlacesParSequence <= 1 ? 22 : APlacesParSequence == 2 ? 11 : APlacesParSequence <= 4 ? 6 : 5;
}

} // namespace

TFicheStandard::TFicheStandard(QWidget* AOwner, uint32_t AJoursParSemaine, uint32_t APlacesParJour,
                               uint32_t APlacesParSequence, const TypeDomaine& ADomaineAnnee, TLecture ALire,
                               TEcriture AEcrire)
    : TVqSkinFormArrondie(AOwner), FPlacesParSequence(std::max(1u, APlacesParSequence)), FDomaineAnnee(ADomaineAnnee),
      FDomaineEdite(ADomaineAnnee), FLire(std::move(ALire)), FEcrire(std::move(AEcrire)),
      FEdition(std::make_unique<TAffTlx_EditionIndispo>(AJoursParSemaine, APlacesParJour, ADomaineAnnee)),
      FEditionAvantTrace(std::make_unique<TAffTlx_EditionIndispo>(*FEdition)) {
    setObjectName(QStringLiteral("FicheStandard"));
    auto* colonne = new QVBoxLayout(Client());
    auto* pinceaux = new QHBoxLayout;
    const QString noms[3] = {QStringLiteral("BtnVoeux"), QStringLiteral("BtnOptionnelles"),
                             QStringLiteral("BtnIndisponibilites")};
    const QString libelles[3] = {QStringLiteral("Voeux"), QStringLiteral("Indisponibilités optionnelles"),
                                 QStringLiteral("Indisponibilités")};
    for (int k : {indDure, indSouple, indVoeu}) {
        FBoutons[k] = new TVqbsSkinButton(Client());
        FBoutons[k]->setObjectName(noms[k]);
        FBoutons[k]->setText(libelles[k]);
        QObject::connect(FBoutons[k], &QAbstractButton::clicked, this,
                         [this, k] { ChoisirPinceau(TypeAffDispo(k)); });
        pinceaux->addWidget(FBoutons[k]);
    }
    pinceaux->addStretch();
    colonne->addLayout(pinceaux);

    FGrille = new TVqCustomGrille(Client());
    FGrille->setObjectName(QStringLiteral("GrilleStandard"));
    FGrille->SetColCount(int32_t(AJoursParSemaine));
    FGrille->SetRowCount(int32_t(APlacesParJour));
    const int32_t colonnesVisibles = std::min<int32_t>(6, int32_t(AJoursParSemaine));
    const int32_t lignesVisibles = std::min<int32_t>(20, int32_t(APlacesParJour));
    FGrille->SetVisibleCol(colonnesVisibles);
    FGrille->SetVisibleRow(lignesVisibles);
    FGrille->SetColWidth(83);
    FGrille->SetRowHeight(16);
    FGrille->SetMinRowHeight(HauteurMinimaleLigne(FPlacesParSequence));
    FGrille->SetEpaisseurTitreColonnes(25);
    FGrille->SetEpaisseurTitreLignes(40);
    // Room for the rows shown at their height: the grid shares its height among them.
    FGrille->setMinimumSize(40 + colonnesVisibles * 83 + 20,
                            25 + lignesVisibles * std::max(16, HauteurMinimaleLigne(FPlacesParSequence)) + 20);
    FGrille->SetCellulesParLigne(int32_t(FPlacesParSequence));
    // One title per day (short names from the first day of the week, Monday here), and the
    // sequences' numbers on the middle place of each.
    QStringList jours;
    const auto& nomsJours = FormatSettings().ShortDayNames; // from Sunday
    for (uint32_t j = 0; j < AJoursParSemaine; ++j) {
        const String& nom = nomsJours[(j + 1) % 7];
        jours << QTexte(nom);
    }
    FGrille->CadreColonnes()->SetLibelles(jours);
    QStringList lignes;
    for (uint32_t r = 0; r < APlacesParJour; ++r)
        lignes << (r % FPlacesParSequence == FPlacesParSequence / 2 || FPlacesParSequence == 1
                       ? QStringLiteral("S%1").arg(r / FPlacesParSequence + 1)
                       : QString());
    FGrille->CadreLignes()->SetLibelles(lignes);
    FGrille->OnDrawCell = [this](TCustomGrille*, int32_t ACol, int32_t ARow, const QRect& ARect) {
        DessinerCellule(ACol, ARow, ARect);
    };
    FGrille->SurGrilleMouseDown = [this](TCustomGrille*, Qt::MouseButton AButton, Qt::KeyboardModifiers, int, int,
                                         const TCoordonneeGrille& c) {
        if (AButton == Qt::LeftButton) DebuterTrace(c.Ligne, c.Colonne);
    };
    FGrille->SurGrilleMouseMove = [this](TCustomGrille*, Qt::KeyboardModifiers, int, int, const TCoordonneeGrille& c) {
        if (FTraceEnCours) Tracer(c.Ligne, c.Colonne);
    };
    FGrille->SurGrilleMouseUp = [this](TCustomGrille*, Qt::MouseButton, Qt::KeyboardModifiers, int, int,
                                       const TCoordonneeGrille&) { TerminerTrace(); };
    FGrille->SurRequeteSeparateurGrille = [this](TCustomGrille*, TDirectionStyle, const TCoordonneeGrille& c) {
        // Sequence boundaries full, half sequences dashed, the other places dotted.
        const int p = int(FPlacesParSequence);
        const int n = c.Ligne % p;
        return n == 0 ? ssPlein : n == p / 2 ? ssDemi : ssTiers;
    };
    colonne->addWidget(FGrille, 1);

    FLabelCommentaire = new QLabel(Client());
    FLabelCommentaire->setObjectName(QStringLiteral("LabelCommentaire"));
    colonne->addWidget(FLabelCommentaire);
    FPanelChoixPeriodes = new QWidget(Client());
    FPanelChoixPeriodes->setObjectName(QStringLiteral("PanelChoixPeriodes"));
    auto* periodes = new QVBoxLayout(FPanelChoixPeriodes);
    periodes->setContentsMargins(0, 0, 0, 0);
    FChoixPeriodes = new TVqChoixPeriodesBrivel(FPanelChoixPeriodes);
    periodes->addWidget(FChoixPeriodes);
    FChoixPeriodes->SurSelectionPeriode = [this](QObject*, int, TypeDomaine& ADomaine) {
        // The label unselects the periods: the whole year again.
        TypeDomaine complet;
        complet.AjouterIntervalle(1, 52);
        SetDomaineEdite(ADomaine.EstVide() ? complet : ADomaine);
    };
    FPanelChoixPeriodes->hide();
    colonne->addWidget(FPanelChoixPeriodes);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    auto* valider = new TVqbsSkinButton(Client());
    valider->setObjectName(QStringLiteral("BtnValider"));
    valider->setText(QStringLiteral("Valider"));
    auto* fermer = new TVqbsSkinButton(Client());
    fermer->setObjectName(QStringLiteral("BtnFermer"));
    fermer->setText(QStringLiteral("Annuler"));
    boutons->addWidget(valider);
    boutons->addWidget(fermer);
    colonne->addLayout(boutons);
    QObject::connect(valider, &QAbstractButton::clicked, this, [this] { BtnValiderClick(); });
    QObject::connect(fermer, &QAbstractButton::clicked, this, [this] { BtnAnnulerClick(); });
    ChoisirPinceau(indDure);
    SetGenre(GA_Professeur);
    AjusterTaille();
    // Laid out for its grid: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Disposition);
}

void TFicheStandard::AjusterTaille() {
    Client()->layout()->activate();
    SetClientWidth(Client()->layout()->minimumSize().width());
    SetClientHeight(Client()->layout()->minimumSize().height());
}

TFicheStandard::~TFicheStandard() = default;

void TFicheStandard::SetTitres(const QStringList& AColonnes, const QStringList& ALignes) {
    FGrille->CadreColonnes()->SetLibelles(AColonnes);
    FGrille->CadreLignes()->SetLibelles(ALignes);
}

void TitresGrilleStandard(TBaseXiBrv* ABase, QStringList& AColonnes, QStringList& ALignes) {
    AColonnes.clear();
    ALignes.clear();
    const TParametresGrille* grille = ABase ? ABase->ParametresGrille() : nullptr;
    if (!grille) return;
    const auto& noms = FormatSettings().ShortDayNames; // from Sunday
    for (uint32_t rang = 0; rang < grille->JoursParSemaine(); ++rang)
        AColonnes << QTexte(noms[(grille->JourGrilleEnJourSemaine(grille->JourGrilleDuRangOuvre(rang)) + 6) % 7]);
    const TParametresLibelle* libelles = ABase->ParametresLibelle();
    const uint32_t places = grille->PlacesParJour(), p = std::max(1u, grille->PlacesParSequence());
    const bool sequences = ABase->ParametresConfiguration() && ABase->ParametresConfiguration()->Valeurs().AfficherSequences;
    for (uint32_t r = 0; r < places; ++r) {
        QString titre;
        if (libelles && sequences) {
            if (r % p == p / 2 && libelles->GetAffichageSequence(r / p, Ecran)) titre = QTexte(libelles->GetStrSequence(r / p));
        } else if (libelles && libelles->GetAffichageHeureLibelleHoraire(H_Debut, r, Ecran)) {
            titre = QTexte(libelles->GetStrHeureLibelleHoraire(H_Debut, r));
        }
        ALignes << titre;
    }
}

void TFicheStandard::SetGenre(TypeGenreArticleDispo AGenre, uint32_t ANumeroArticleStandard) {
    FGenreArticle = AGenre == GA_Classe ? GA_Classe : GA_Professeur;
    FNumeroArticleStandard = ANumeroArticleStandard;
    const bool classes = FGenreArticle == GA_Classe;
    SetCaption(classes ? QStringLiteral("Grille standard des indisponibilités des classes")
                       : QStringLiteral("Grille standard des indisponibilités des professeurs"));
    FLabelCommentaire->setText(classes
                                   ? QStringLiteral("Cette grille sera appliquée par défaut à la création d'une nouvelle classe")
                                   : QStringLiteral("Cette grille sera appliquée par défaut à la création d'un nouveau professeur"));
    FEdition->Charger(FLire ? FLire(FGenreArticle) : TTypeDisponibiliteDynArray{});
    FGrille->PanneauCellules()->update();
}

void TFicheStandard::SetDomaineEdite(const TypeDomaine& ADomaine) {
    FDomaineEdite = TypeDomaine::DepuisBits(ADomaine.Bits() & FDomaineAnnee.Bits());
    FEdition->SetDomaineEdition(FDomaineEdite);
    FEditionAvantTrace->SetDomaineEdition(FDomaineEdite);
    FGrille->PanneauCellules()->update();
}

void TFicheStandard::SetChoixPeriodes(TBaseXiBrv* ABase, uint32_t APeriode) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 52);
    TXiPeriodeCalendrier* periodes = ABase ? ABase->XiPeriodeCalendrier() : nullptr;
    if (periodes && APeriode != 0 && periodes->Existe(APeriode)) {
        TypePeriodeCalendrier p;
        periodes->LireArticle(APeriode, p);
        semaines = p.DomainePeriode;
    }
    SetDomaineEdite(semaines);
    const bool visible = FChoixPeriodes->InitialiserDepuisBase(ABase, APeriode);
    FPanelChoixPeriodes->setVisible(visible);
    if (visible) FPanelChoixPeriodes->setFixedHeight(22 * FChoixPeriodes->NombreCalendrier() + 8);
    // The strips below the grid, not over its last rows.
    AjusterTaille();
}

void TFicheStandard::ChoisirPinceau(TypeAffDispo APinceau) {
    FPinceau = APinceau;
    for (int k = 0; k < 3; ++k) FBoutons[k]->SetDown(k == APinceau);
    FGrille->PanneauCellules()->setCursor(CurseurTlx(cCurseurs[APinceau]));
}

void TFicheStandard::DebuterTrace(int ALigne, int AColonne) {
    FLigneDebut = ALigne;
    FColonneDebut = AColonne;
    // Starting on a cell that holds the brush's kind erases.
    FPeindre = FEdition->GetCoord(uint32_t(ALigne), uint32_t(AColonne), FPinceau).EstVide();
    FEditionAvantTrace->Assign(*FEdition);
    FTraceEnCours = true;
    Tracer(ALigne, AColonne);
}

void TFicheStandard::Tracer(int ALigne, int AColonne) {
    FEdition->Assign(*FEditionAvantTrace);
    const TypeDomaine domaine = FPeindre ? FDomaineEdite : TypeDomaine{};
    for (int c = std::min(FColonneDebut, AColonne); c <= std::max(FColonneDebut, AColonne); ++c)
        for (int r = std::min(FLigneDebut, ALigne); r <= std::max(FLigneDebut, ALigne); ++r)
            FEdition->SetCoord(uint32_t(r), uint32_t(c), FPinceau, domaine);
    FGrille->PanneauCellules()->update();
}

void TFicheStandard::DessinerCellule(int ACol, int ARow, const QRect& ARect) {
    QPainter* canevas = FGrille->Canvas();
    if (!canevas) return;
    QPainter& p = *canevas;
    p.save();
    struct TRestaurer {
        QPainter& P;
        ~TRestaurer() { P.restore(); }
    } restaurer{p};
    p.setClipRect(ARect);
    TypeDomaine kinds[3];
    bool uni = true;
    for (int k = 0; k < 3; ++k) {
        kinds[k] = FEdition->GetCoord(uint32_t(ARow), uint32_t(ACol), TypeAffDispo(k));
        if (!kinds[k].EstVide() && kinds[k].Bits() != FDomaineEdite.Bits()) uni = false;
    }
    const bool daltonien = ModeDaltonien();
    if (uni) {
        QColor fond = Qt::white;
        for (int k = 0; k < 3; ++k)
            if (!kinds[k].EstVide()) fond = daltonien ? cCouleursDaltonien[k] : cCouleurs[k];
        p.fillRect(ARect, fond);
        return;
    }
    p.fillRect(ARect, Qt::white);
    for (int k = 0; k < 3; ++k) {
        if (kinds[k].EstVide()) continue;
        p.setPen(QPen(daltonien ? cCouleursDaltonien[k] : cHachures[k], 2));
        // Diagonals every 12 pixels, in phase with the cell's place so that they run across cells.
        for (int x = ARect.left() - ARect.height() + (cPhases[k] - ARect.left() - ARect.top()) % 12; x < ARect.right();
             x += 12)
            p.drawLine(x, ARect.bottom(), x + ARect.height(), ARect.top());
    }
}

void TFicheStandard::BtnValiderClick() {
    bool ecrit = false;
    try {
        ecrit = FEcrire && FEcrire(FGenreArticle, FEdition->GetListeArticles(FGenreArticle, FNumeroArticleStandard));
    } catch (const Exception&) {
        ecrit = false;
    }
    FModalResult = ecrit ? 1 : 3;
    close();
}

void TFicheStandard::BtnAnnulerClick() {
    FModalResult = 2;
    close();
}

int AfficherGrilleStandard(TBaseXiBrv* ABase, TypeGenreArticleDispo AGenre, uint32_t APeriode, QWidget* AOwner) {
    const TParametresGrille* grille = ABase ? ABase->ParametresGrille() : nullptr;
    if (!grille) return 2;
    const TypeGenreArticleDispo genre = AGenre == GA_Classe ? GA_Classe : GA_Professeur;
    const uint32_t standard = genre == GA_Classe ? (ABase->XiClasse() ? ABase->XiClasse()->NumeroClasseVide() : 0)
                                                 : (ABase->XiProfesseur() ? ABase->XiProfesseur()->NumeroProfesseurReserve() : 0);
    const auto lire = [ABase, standard](TypeGenreArticleDispo AGenreLu) {
        TTypeDisponibiliteDynArray lignes;
        if (TXiDisponibilite* table = ABase->XiDisponibilite(); table && standard != 0)
            for (uint32_t n : table->NumerosDisponibilitesDeLArticle(standard, AGenreLu)) {
                TypeDisponibilite d;
                table->LireArticle(n, d);
                lignes.push_back(d);
            }
        return lignes;
    };
    const auto ecrire = [ABase](TypeGenreArticleDispo AGenreEcrit, const TTypeDisponibiliteDynArray& ALignes) {
        ComPtr<IServiceDisponibilite> service;
        GetServiceDeListe(ABase->ListeServices(), service);
        if (!service) return false;
        service->AffecterValeursStandards(AGenreEcrit, ALignes);
        return true;
    };
    const TypeDomaine annee = ABase->ParametresAnnee() ? ABase->ParametresAnnee()->DomaineAnnee() : TypeDomaine{};
    TFicheStandard fiche(AOwner, grille->JoursParSemaine(), grille->PlacesParJour(), grille->PlacesParSequence(), annee,
                         lire, ecrire);
    fiche.SetGenre(genre, standard);
    QStringList colonnes, lignes;
    TitresGrilleStandard(ABase, colonnes, lignes);
    fiche.SetTitres(colonnes, lignes);
    fiche.SetChoixPeriodes(ABase, APeriode);
    fiche.setWindowModality(Qt::ApplicationModal);
    fiche.show();
    QEventLoop boucle;
    while (fiche.ModalResult() == 0 && fiche.isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    return fiche.ModalResult() == 0 ? 2 : fiche.ModalResult();
}
