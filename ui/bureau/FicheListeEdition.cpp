#include "ui/bureau/FicheListeEdition.h"

#include "declarations/references/ServicesReferences.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/LongueurSaisie.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

TLX_CLASS_IMPL(TFicheListeEdition)

namespace fiche_liste_edition {

constexpr int cHauteurLigne = 19;
constexpr int cHauteurBoutons = 31;
constexpr int cLongueurLibelle = 25;
constexpr uint8_t cGenreGenresEtablissement = 7;
constexpr uint8_t cFonctionGenresEtablissement = 47;

TFicheListeEdition* g_ouverte = nullptr;
TXiEdition g_table;
uint32_t g_pointeurSauve = 0;

// The cell's in-place entry: at most 25 characters (a longer key or paste refused whole and told,
// never cut), empty on the creation line, the whole label selected on a line; the text validated
// goes to the window, never into the cell.
class TDelegueEdition : public QStyledItemDelegate {
public:
    explicit TDelegueEdition(TFicheListeEdition* AFiche) : QStyledItemDelegate(AFiche), FFiche(AFiche) {}
    QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* e = new QLineEdit(AParent);
        LimiterLongueurSaisie(e, cLongueurLibelle,
                              [e] { AvisSousChamp(e, TexteLimiteLongueurSaisie(cLongueurLibelle)); });
        e->setFrame(false);
        return e;
    }
    void setEditorData(QWidget* AEditeur, const QModelIndex& AIndex) const override {
        auto* e = static_cast<QLineEdit*>(AEditeur);
        e->setText(AIndex.row() == 0 && FFiche->LignesFixes() > 0 ? QString() : AIndex.data().toString());
        e->selectAll();
    }
    void setModelData(QWidget* AEditeur, QAbstractItemModel*, const QModelIndex& AIndex) const override {
        const QString texte = static_cast<QLineEdit*>(AEditeur)->text();
        // An empty text cancels the entry.
        if (texte.isEmpty()) return;
        const int ligne = AIndex.row() + 1 - FFiche->LignesFixes();
        QMetaObject::invokeMethod(FFiche, [f = FFiche, ligne, texte] { f->Saisir(ligne, texte); }, Qt::QueuedConnection);
    }
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
        if (AIndex.row() == 0 && FFiche->LignesFixes() > 0) {
            APainter->save();
            APainter->fillRect(AOption.rect, QColor(0xF2, 0xF2, 0xEA));
            QFont f = AOption.font;
            f.setItalic(true);
            APainter->setFont(f);
            APainter->setPen(QColor(0x70, 0x70, 0x70));
            APainter->drawText(AOption.rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                               QStringLiteral("Nouveau"));
            APainter->restore();
            return;
        }
        QStyleOptionViewItem o = AOption;
        o.rect.adjust(2, 0, 0, 0);
        QStyledItemDelegate::paint(APainter, o, AIndex);
    }

private:
    TFicheListeEdition* FFiche;
};

bool Appeler(const std::function<void()>& AAppel) {
    try {
        AAppel();
        return true;
    } catch (...) {
        return false;
    }
}

int32_t Message(const String& ATexte, const String& ATitre, TypeGenreMessageSimple AGenre,
                TypeBoutonsMessageSimple ABoutons) {
    return MessageSimple(true, ATexte, ATitre, AGenre, ABoutons, nullptr, false, true);
}

} // namespace fiche_liste_edition

// --- The working table

void TXiEdition::Ajouter(const TypeEdition& ALigne) {
    const auto avant = [](const TypeEdition& A, const TypeEdition& B) {
        return A.ValeurTriEdition != B.ValeurTriEdition ? A.ValeurTriEdition < B.ValeurTriEdition
                                                        : A.NumeroPointeur < B.NumeroPointeur;
    };
    FLignes.insert(std::upper_bound(FLignes.begin(), FLignes.end(), ALigne, avant), ALigne);
}

const TypeEdition* TXiEdition::LigneAuRang(int32_t ARang) const {
    return ARang >= 1 && ARang <= int32_t(FLignes.size()) ? &FLignes[size_t(ARang - 1)] : nullptr;
}

void TXiEdition::SupprimerRang(int32_t ARang) {
    if (LigneAuRang(ARang)) FLignes.erase(FLignes.begin() + (ARang - 1));
}

int32_t TXiEdition::RangDuPointeur(uint32_t ANumero) const {
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].NumeroPointeur == ANumero) return int32_t(i) + 1;
    return 0;
}

TXiEdition& TableEdition() {
    return fiche_liste_edition::g_table;
}

std::function<bool(TypeActionDroitListe, uint8_t)>& DroitsListeEdition() {
    static std::function<bool(TypeActionDroitListe, uint8_t)> droits;
    return droits;
}

TFicheListeEdition* FicheListeEditionOuverte() {
    return fiche_liste_edition::g_ouverte;
}

// --- The window

TFicheListeEdition::TFicheListeEdition(QWidget* AOwner) : TVqSkinFormArrondie(AOwner) {
    namespace f = fiche_liste_edition;
    setObjectName(QStringLiteral("FicheListeEdition"));
    SetCaption(QStringLiteral("Edition "));
    setMinimumSize(100, 100);
    // Sized to its lines, with a list of a fixed size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(4, 4, 4, 4);
    colonne->setSpacing(4);
    FListe = new QTableWidget(0, 1, Client());
    FListe->setObjectName(QStringLiteral("ListeEdition"));
    FListe->verticalHeader()->hide();
    FListe->horizontalHeader()->hide();
    FListe->verticalHeader()->setDefaultSectionSize(f::cHauteurLigne + 1);
    FListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    FListe->setSelectionMode(QAbstractItemView::SingleSelection);
    FListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FListe->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FListe->setItemDelegate(new f::TDelegueEdition(this));
    FListe->installEventFilter(this);
    colonne->addWidget(FListe, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    FBtnQuitter = new TVqbsSkinButton(Client());
    FBtnQuitter->setObjectName(QStringLiteral("BtnQuitter"));
    FBtnQuitter->SetCaption(QStringLiteral("Fermer"));
    FBtnQuitter->setFixedSize(75, 24);
    FBtnValider = new TVqbsSkinButton(Client());
    FBtnValider->setObjectName(QStringLiteral("BtnValider"));
    FBtnValider->SetCaption(QStringLiteral("Valider"));
    FBtnValider->setFixedSize(110, 24);
    boutons->addWidget(FBtnQuitter);
    boutons->addWidget(FBtnValider);
    colonne->addLayout(boutons);
    QObject::connect(FBtnValider, &QAbstractButton::clicked, this, [this] { Fermer(1); });
    QObject::connect(FBtnQuitter, &QAbstractButton::clicked, this, [this] { Fermer(2); });
    QObject::connect(FListe, &QTableWidget::itemSelectionChanged, this, [this] {
        if (FRemplissage) return;
        if (const int ligne = LigneSelectionnee(); ligne > 0 && Hooks.Selection) Hooks.Selection(ligne);
    });
}

TFicheListeEdition::~TFicheListeEdition() {
    TableEdition().Vider();
}

void TFicheListeEdition::AjouterColonne(const QString& ANom, int ALargeur, std::function<QString(int)> ATexte,
                                        std::function<bool(int, const QString&)> AEditer) {
    FListe->horizontalHeaderItem(0) ? FListe->horizontalHeaderItem(0)->setText(ANom)
                                    : FListe->setHorizontalHeaderItem(0, new QTableWidgetItem(ANom));
    FListe->setColumnWidth(0, ALargeur);
    FTexte = std::move(ATexte);
    FEditer = std::move(AEditer);
}

void TFicheListeEdition::ViderColonnes() {
    FTexte = {};
    FEditer = {};
}

void TFicheListeEdition::AppliquerDroits(int ALignesFixes, uint8_t AOptions, uint8_t ANumeroFonction) {
    const auto accorde = [&](TypeActionDroitListe AAction) {
        return !DroitsListeEdition() || DroitsListeEdition()(AAction, ANumeroFonction);
    };
    if (!accorde(TypeActionDroitListe::Gerer)) AOptions &= uint8_t(~AvecSuppression);
    if (!accorde(TypeActionDroitListe::Modifier)) AOptions &= uint8_t(~AvecModification);
    if (!accorde(TypeActionDroitListe::Creer) && (AOptions & AvecCreation)) {
        AOptions &= uint8_t(~AvecCreation);
        if (ALignesFixes > 0) --ALignesFixes;
    }
    FOptions = AOptions;
    FLignesFixes = ALignesFixes;
    FListe->setEditTriggers(FOptions & (AvecCreation | AvecModification)
                                ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed
                                : QAbstractItemView::NoEditTriggers);
}

int TFicheListeEdition::NombreLignes() const {
    return FListe->rowCount();
}

int TFicheListeEdition::LignesVisibles() const {
    const int n = NombreLignes();
    return n <= 7 ? 8 : (n <= 12 ? n : 12);
}

void TFicheListeEdition::Redessiner() {
    FRemplissage = true;
    const QSignalBlocker bloque(FListe);
    const int garde = LigneSelectionnee();
    const int lignes = TableEdition().NombreArticles();
    FListe->clearContents();
    FListe->setRowCount(lignes + FLignesFixes);
    for (int r = 0; r < FListe->rowCount(); ++r) {
        const int ligne = r + 1 - FLignesFixes;
        auto* item = new QTableWidgetItem(ligne >= 1 && FTexte ? FTexte(ligne) : QString());
        Qt::ItemFlags drapeaux = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if ((ligne == 0 && (FOptions & AvecCreation)) || (ligne >= 1 && (FOptions & AvecModification)))
            drapeaux |= Qt::ItemIsEditable;
        if (ligne == 0) drapeaux &= ~Qt::ItemIsSelectable;
        item->setFlags(drapeaux);
        FListe->setItem(r, 0, item);
    }
    if (garde >= 1 && garde <= lignes) FListe->selectRow(garde - 1 + FLignesFixes);
    FRemplissage = false;
}

void TFicheListeEdition::AjusterTaille() {
    namespace f = fiche_liste_edition;
    Redessiner();
    const int hauteurListe = LignesVisibles() * (f::cHauteurLigne + 1) + 2 * FListe->frameWidth();
    const bool barre = NombreLignes() > LignesVisibles();
    const int largeur = FListe->columnWidth(0) + 2 * FListe->frameWidth() + (barre ? 16 : 0);
    FListe->setFixedSize(largeur, hauteurListe);
    Client()->layout()->activate();
    SetClientWidth(std::max(largeur + 8, FBtnValider->width() + 8));
    SetClientHeight(hauteurListe + f::cHauteurBoutons + 8);
}

void TFicheListeEdition::PositionnerFiche(const QPoint& APosition) {
    AjusterTaille();
    move(APosition);
    FBtnQuitter->hide();
    FBtnValider->SetCaption(QStringLiteral("Quitter l'édition"));
}

int TFicheListeEdition::LigneSelectionnee() const {
    const QList<QTableWidgetSelectionRange> plages = FListe->selectedRanges();
    if (plages.isEmpty()) return 0;
    const int ligne = plages.front().topRow() + 1 - FLignesFixes;
    return ligne >= 1 ? ligne : 0;
}

int TFicheListeEdition::NombreLignesSelectionnees() const {
    return LigneSelectionnee() > 0 ? 1 : 0;
}

void TFicheListeEdition::SelectionnerLigne(int ALigne) {
    FListe->selectRow(ALigne - 1 + FLignesFixes);
}

bool TFicheListeEdition::Saisir(int ALigne, const QString& ATexte) {
    if (ALigne == 0 && !(FOptions & AvecCreation)) return false;
    if (ALigne > 0 && !(FOptions & AvecModification)) return false;
    const bool ok = FEditer && FEditer(ALigne, ATexte);
    AjusterTaille();
    return ok;
}

void TFicheListeEdition::SupprimerSelection() {
    if (!(FOptions & AvecSuppression)) return;
    if (const int ligne = LigneSelectionnee(); ligne > 0 && Hooks.Suppression) Hooks.Suppression(ligne);
}

int TFicheListeEdition::ShowModal() {
    FResultat = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    fiche_liste_edition::g_ouverte = this;
    QEventLoop boucle;
    while (FResultat == 0 && isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    fiche_liste_edition::g_ouverte = nullptr;
    hide();
    if (FResultat == 0) FResultat = 2;
    return FResultat;
}

void TFicheListeEdition::Fermer(int AResultat) {
    FResultat = AResultat;
    hide();
}

void TFicheListeEdition::closeEvent(QCloseEvent* AEvent) {
    // The title band's close button: cancelled.
    if (FResultat == 0) FResultat = 2;
    TVqSkinFormArrondie::closeEvent(AEvent);
}

bool TFicheListeEdition::eventFilter(QObject* AObjet, QEvent* AEvenement) {
    if (AObjet == FListe && AEvenement->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_Delete) {
        SupprimerSelection();
        return true;
    }
    return TVqSkinFormArrondie::eventFilter(AObjet, AEvenement);
}

// --- The entry routine and the establishment kinds' list

namespace fiche_liste_edition {

void RemplirGenresEtablissement(TBaseXiBrv* ABase) {
    TXiEdition& t = TableEdition();
    t.Vider();
    TXiGenreEtablissement* genres = ABase->XiGenreEtablissement();
    int32_t rang = 0;
    for (TParcoursIndex<TypeGenreEtablissement> p = genres->IndexLibelle->GetEnumerator(); p.Suivant();) {
        ++rang;
        if (p.Numero() == genres->NumeroGenreVide()) continue;
        t.Ajouter({p.Numero(), rang});
    }
}

void Remplir(TBaseXiBrv* ABase, uint8_t AGenre) {
    if (AGenre == cGenreGenresEtablissement) RemplirGenresEtablissement(ABase);
    else TableEdition().Vider();
}

String Libelle(TBaseXiBrv* ABase, uint32_t ANumero) {
    TypeGenreEtablissement g;
    return ANumero != 0 && ABase->XiGenreEtablissement()->TryLireArticle(ANumero, g) ? g.Libelle : String();
}

void PreparerGenresEtablissement(TFicheListeEdition& AFiche) {
    TBaseXiBrv* base = AFiche.Base();
    TXiGenreEtablissement* genres = base->XiGenreEtablissement();
    TFicheListeEdition* fiche = &AFiche;
    AFiche.AppliquerDroits(1, AvecCreation | AvecSuppression | AvecModification, cFonctionGenresEtablissement);
    AFiche.ViderColonnes();
    const auto numero = [](int ALigne) {
        const TypeEdition* e = TableEdition().LigneAuRang(ALigne);
        return e ? e->NumeroPointeur : 0u;
    };
    AFiche.AjouterColonne(
        QStringLiteral("0"), 171,
        [base, numero](int ALigne) { return QTexte(Libelle(base, numero(ALigne))); },
        [base, genres, fiche, numero](int ALigne, const QString& ATexte) {
            const uint32_t n = ALigne > 0 ? numero(ALigne) : 0;
            if (ALigne > 0 && n == 0) return true;
            const String texte = Trim(STexte(ATexte));
            if (texte.empty()) return true;
            genres->Courant().Sauver();
            ComPtr<IServiceGenreEtablissement> service;
            uint32_t cree = 0;
            const bool ok = Appeler([&] {
                GetServiceGenreEtablissement(base->ListeServices(), service);
                if (ALigne == 0) service->Creer(texte, cree);
                else service->ModifierLibelle(n, texte);
            });
            genres->Courant().Restaurer();
            if (!ok) {
                QApplication::beep();
                Message(u"Ce type d'établissement existe déjà.", u"", GMS_Information, TypeBoutonsMessageSimple{BMS_OK});
                return false;
            }
            Remplir(base, cGenreGenresEtablissement);
            // A creation makes the new kind the current one.
            if (cree != 0) genres->Courant().Acceder(cree);
            fiche->Redessiner();
            return true;
        });
    AFiche.Hooks.Selection = [genres, numero](int ALigne) {
        if (const uint32_t n = numero(ALigne)) genres->Courant().Acceder(n);
    };
    AFiche.Hooks.SauverPointeurs = [genres] { g_pointeurSauve = genres->Courant().NumeroArticleCourant(); };
    AFiche.Hooks.RestaurerPointeurs = [genres] { genres->Courant().Acceder(g_pointeurSauve); };
    AFiche.Hooks.TexteFantome = [base, genres] { return Libelle(base, genres->Courant().NumeroArticleCourant()); };
    AFiche.Hooks.Suppression = [base, genres, fiche, numero](int ALigne) {
        const uint32_t n = numero(ALigne);
        if (n == 0) return;
        TypeGenreEtablissement g;
        if (!genres->TryLireArticle(n, g)) return;
        if (g.OrigineCreation != OCGE_Utilisateur) {
            Message(u"Ce type d'établissement est défini par défaut", u"Suppression impossible !", GMS_Information,
                    TypeBoutonsMessageSimple{BMS_OK});
            return;
        }
        if (!base->XiEtablissement()->NumerosParGenreEtablissement(n).empty()) {
            Message(u"Ce type d'établissement est utilisé.", u"Suppression impossible !", GMS_Information,
                    TypeBoutonsMessageSimple{BMS_OK});
            return;
        }
        if (Message(u"Confirmez-vous la suppression de ce type d'établissement ?", u"", GMS_Question,
                    TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}) != cReponseMessageSimpleOui)
            return;
        ComPtr<IServiceGenreEtablissement> service;
        if (!Appeler([&] {
                GetServiceGenreEtablissement(base->ListeServices(), service);
                service->Supprimer(n);
            }))
            return;
        TableEdition().SupprimerRang(ALigne);
        fiche->AjusterTaille();
        if (const int l = fiche->LigneSelectionnee(); l > 0 && fiche->Hooks.Selection) fiche->Hooks.Selection(l);
    };
}

} // namespace fiche_liste_edition

int EditerListe(TBaseXiBrv* ABase, const QPoint& APosition, const QString& ACaption,
                const std::function<void(TFicheListeEdition&)>& ASetup, uint8_t AGenre, int& ANombreSelectionnees) {
    namespace f = fiche_liste_edition;
    ANombreSelectionnees = 0;
    if (!ASetup) return 2;
    TFicheListeEdition fiche;
    fiche.FBase = ABase;
    fiche.FGenre = AGenre;
    fiche.SetCaption(ACaption);
    f::Remplir(ABase, AGenre);
    fiche.ViderColonnes();
    ASetup(fiche);
    fiche.AjusterTaille();
    fiche.PositionnerFiche(APosition);
    const int resultat = fiche.ShowModal();
    ANombreSelectionnees = fiche.NombreLignesSelectionnees();
    return resultat;
}

bool EditerEtSelectionnerGenreEtablissement(TBaseXiBrv* ABase, const QPoint& APosition) {
    namespace f = fiche_liste_edition;
    int n = 0;
    const int resultat = EditerListe(ABase, APosition, QStringLiteral("Types d'établissement"),
                                     f::PreparerGenresEtablissement, f::cGenreGenresEtablissement, n);
    return resultat == 1 && n > 0;
}
