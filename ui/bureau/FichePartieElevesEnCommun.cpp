#include "ui/bureau/FichePartieElevesEnCommun.h"

#include "ui/bureau/PartiesElevesEnCommunFenetre.h"

#include "engine/client/AppelsServices.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/pupils/PartiesElevesEnCommun.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "tables/common/ServicesBase.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

TLX_CLASS_IMPL(TFichePartieElevesEnCommun)

namespace fiche_parties_en_commun {

constexpr int cHauteurLigne = 20;
TFichePartieElevesEnCommun* g_ouverte = nullptr;

// The small pictures of the lists, drawn here: a pupil, a link between two parts, a green tick.
QPixmap Bonhomme() {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xC0, 0x30, 0x30));
    g.drawEllipse(QRectF(5, 1, 6, 6));
    g.drawRoundedRect(QRectF(3, 8, 10, 7), 3, 3);
    return p;
}
QPixmap Lien() {
    QPixmap p(22, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x30, 0x60, 0xA0), 2));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRectF(2, 5, 10, 6), 3, 3);
    g.drawRoundedRect(QRectF(10, 5, 10, 6), 3, 3);
    return p;
}
QPixmap Coche() {
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x20, 0xA0, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPolyline(QPolygonF({QPointF(2, 7), QPointF(5.5, 11), QPointF(12, 3)}));
    return p;
}

QLabel* Ligne(const QString& ATexte, QWidget* AParent, const QPixmap& AImage = {}, const QString& ASuite = {}) {
    auto* l = new QLabel(AParent);
    if (AImage.isNull()) l->setText(ATexte);
    else {
        // The picture inside the sentence, as the user sees it in the lists.
        QPixmap composee(l->fontMetrics().horizontalAdvance(ATexte) + AImage.width() + 6 +
                             l->fontMetrics().horizontalAdvance(ASuite) + 4,
                         std::max(AImage.height(), l->fontMetrics().height()) + 2);
        composee.fill(Qt::transparent);
        QPainter g(&composee);
        g.setFont(l->font());
        g.setPen(l->palette().color(QPalette::WindowText));
        const int base = (composee.height() + l->fontMetrics().ascent() - l->fontMetrics().descent()) / 2;
        g.drawText(0, base, ATexte);
        const int x = l->fontMetrics().horizontalAdvance(ATexte) + 3;
        g.drawPixmap(x, (composee.height() - AImage.height()) / 2, AImage);
        g.drawText(x + AImage.width() + 3, base, ASuite);
        g.end();
        l->setPixmap(composee);
    }
    return l;
}

QTableWidget* Liste(int AColonnes, QWidget* AParent) {
    auto* l = new QTableWidget(0, AColonnes, AParent);
    l->verticalHeader()->hide();
    l->verticalHeader()->setDefaultSectionSize(cHauteurLigne);
    l->horizontalHeader()->setFixedHeight(cHauteurLigne);
    l->horizontalHeader()->setSectionsClickable(false);
    QFont gras = l->horizontalHeader()->font();
    gras.setBold(true);
    l->horizontalHeader()->setFont(gras);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return l;
}

QTableWidgetItem* Cellule(const QString& ATexte) {
    auto* item = new QTableWidgetItem(ATexte);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace fiche_parties_en_commun

TFichePartieElevesEnCommun* FichePartieElevesEnCommunOuverte() {
    return fiche_parties_en_commun::g_ouverte;
}

void InstallerFichePartieElevesEnCommun() {
    InstallerFenetrePartiesElevesEnCommun([] {
        TFichePartieElevesEnCommun fiche;
        fiche.InitialiserAffichageListeDePartiesEleveEnCommun();
        fiche.SelectionnerPremierePaire();
        fiche.ShowModal();
        return true;
    });
}

TFichePartieElevesEnCommun::TFichePartieElevesEnCommun(QWidget* AOwner)
    : TVqSkinFormArrondie(AOwner), FBase(BaseXiMoteur()) {
    namespace f = fiche_parties_en_commun;
    setObjectName(QStringLiteral("FichePartieElevesEnCommun"));
    SetCaption(QStringLiteral("  Mise en conformité des liens en fonction des élèves"));
    FLien = f::Lien();
    FBonhomme = f::Bonhomme();
    FCoche = f::Coche();
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(10, 8, 10, 8);
    colonne->setSpacing(3);
    colonne->addWidget(f::Ligne(QStringLiteral("L'activation de la gestion des élèves a mis en évidence que des parties "
                                               "sans lien ont des élèves en commun"),
                                Client(), FBonhomme, QStringLiteral(".")));
    colonne->addWidget(f::Ligne(QStringLiteral("Pour pouvoir activer la gestion des élèves vous devez :"), Client()));
    colonne->addWidget(f::Ligne(QStringLiteral("- soit rétablir le lien"), Client(), FLien, QStringLiteral("d'un double clic.")));
    colonne->addWidget(f::Ligne(QStringLiteral("  (Tlx vous informera s'il a été nécessaire de dépositionner ou de modifier "
                                               "le contenu de certains cours)"),
                                Client()));
    colonne->addWidget(f::Ligne(QStringLiteral("- soit enlever tous les élèves en commun d'une des parties en les décochant "
                                               "pour faire disparaître l'icone"),
                                Client(), FBonhomme, QStringLiteral(".")));
    colonne->addSpacing(6);

    auto* listes = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;
    auto* titreParties = new QLabel(QStringLiteral("  Liste des parties ayant des élèves en commun"), Client());
    titreParties->setObjectName(QStringLiteral("TitreListeDePartie"));
    QFont gras = titreParties->font();
    gras.setBold(true);
    titreParties->setFont(gras);
    gauche->addWidget(titreParties);
    FParties = f::Liste(3, Client());
    FParties->setObjectName(QStringLiteral("ListeDeParties"));
    FParties->setFixedSize(424, 303);
    gauche->addWidget(FParties);
    auto* droite = new QVBoxLayout;
    FTitreEleves = new QLabel(Client());
    FTitreEleves->setObjectName(QStringLiteral("TitreEleveConcerne"));
    FTitreEleves->setFont(gras);
    droite->addWidget(FTitreEleves);
    FEleves = f::Liste(3, Client());
    FEleves->setObjectName(QStringLiteral("ListeEleves"));
    FEleves->setFixedSize(344, 303);
    droite->addWidget(FEleves);
    listes->addLayout(gauche);
    listes->addLayout(droite);
    colonne->addLayout(listes);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    FBoutonAnnuler = new TVqbsSkinButton(Client());
    FBoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
    FBoutonAnnuler->SetCaption(QStringLiteral("Annuler"));
    FBoutonAnnuler->SetCancel(true);
    FBoutonAnnuler->setFixedSize(90, 24);
    FBoutonValider = new TVqbsSkinButton(Client());
    FBoutonValider->setObjectName(QStringLiteral("BoutonValider"));
    FBoutonValider->SetCaption(QStringLiteral("Valider"));
    FBoutonValider->setFixedSize(90, 24);
    FBoutonValider->setEnabled(false);
    boutons->addWidget(FBoutonAnnuler);
    boutons->addWidget(FBoutonValider);
    colonne->addLayout(boutons);

    QObject::connect(FBoutonValider, &QAbstractButton::clicked, this, [this] { Valider(); });
    QObject::connect(FBoutonAnnuler, &QAbstractButton::clicked, this, [this] { Annuler(); });
    QObject::connect(FParties, &QTableWidget::cellClicked, this, [this](int ARow, int) { SelectionnerPaire(ARow + 1); });
    QObject::connect(FParties, &QTableWidget::cellDoubleClicked, this, [this](int ARow, int AColonne) {
        if (AColonne == 1) BasculerLien(ARow + 1);
    });
    QObject::connect(FEleves, &QTableWidget::cellClicked, this,
                     [this](int ARow, int AColonne) { CliquerEleve(ARow + 1, AColonne); });
    Client()->layout()->activate();
    SetClientWidth(std::max(780, colonne->sizeHint().width()));
    SetClientHeight(std::max(474, colonne->sizeHint().height()));
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

QString TFichePartieElevesEnCommun::NomPartie(uint32_t APartition, uint32_t APartie) const {
    if (!FBase) return {};
    TypePartition partition;
    TypePartieDeClasse partie;
    TypeClasse classe;
    const bool lus = FBase->XiPartition()->TryLireArticle(APartition, partition) &&
                     FBase->XiPartieDeClasse()->TryLireArticle(APartie, partie) &&
                     FBase->XiClasse()->TryLireArticle(partie.NumeroClasse, classe);
    if (!lus) return {};
    return QStringLiteral("<%1> %2 %3").arg(QTexte(classe.Nom), QTexte(partition.Nom),
                                            QTexte(partie.Nom));
}

void TFichePartieElevesEnCommun::InitialiserAffichageListeDePartiesEleveEnCommun() {
    namespace f = fiche_parties_en_commun;
    TXiPartieEleveEnCommun* paires = XiPartieEleveEnCommun();
    const QSignalBlocker bloque(FParties);
    FParties->clear();
    FParties->setHorizontalHeaderLabels({QStringLiteral("Partie 1"), QStringLiteral("Lien"), QStringLiteral("Partie 2")});
    FParties->setColumnWidth(0, 178);
    FParties->setColumnWidth(1, 60);
    FParties->setColumnWidth(2, 178);
    if (!paires) {
        FParties->setRowCount(0);
        return;
    }
    const std::vector<uint32_t> ordre = paires->NumerosDansOrdre();
    FParties->setRowCount(int(ordre.size()));
    const QColor clair(0xF4, 0xF4, 0xEC), surligne(0xD8, 0xDC, 0xC0);
    for (int r = 0; r < int(ordre.size()); ++r) {
        const TypePartieEleveEnCommun p = paires->Lire(ordre[size_t(r)]);
        if (p.NumeroPartie1 == 0 && p.NumeroPartie2 == 0) {
            TypeClasse classe;
            const QString nom = FBase && FBase->XiClasse()->TryLireArticle(p.NumeroClasse, classe)
                                    ? QTexte(classe.Nom)
                                    : QString();
            for (int c = 0; c < 3; ++c) {
                auto* item = f::Cellule(c == 0 ? QStringLiteral("Classe <%1>").arg(nom) : QString());
                QFont gras = item->font();
                gras.setBold(true);
                item->setFont(gras);
                item->setBackground(surligne);
                item->setFlags(Qt::ItemIsEnabled); // a class row cannot be selected
                FParties->setItem(r, c, item);
            }
            continue;
        }
        // The partition's parts marked: fuchsia when of the shared palette's yellow, lime otherwise.
        const auto partie = [&](uint32_t APartition, uint32_t APartie) {
            auto* item = f::Cellule(NomPartie(APartition, APartie));
            item->setBackground(clair);
            QPixmap carre(8, 8);
            const bool jaune = FBase && FBase->XiPartition()->GetCouleurParties(APartition) == 0xFFFF80;
            carre.fill(jaune ? QColor(0xFF, 0x00, 0xFF) : QColor(0x00, 0xFF, 0x00));
            item->setIcon(QIcon(carre));
            return item;
        };
        FParties->setItem(r, 0, partie(p.NumeroPartition1, p.NumeroPartie1));
        auto* lien = f::Cellule(QString());
        if (p.EtatDuLien == TypeEtatDuLien::Bonhomme) lien->setData(Qt::DecorationRole, FBonhomme);
        else if (p.EtatDuLien == TypeEtatDuLien::Lien) lien->setData(Qt::DecorationRole, FLien);
        lien->setData(Qt::UserRole, int(p.EtatDuLien));
        lien->setTextAlignment(Qt::AlignCenter);
        FParties->setItem(r, 1, lien);
        FParties->setItem(r, 2, partie(p.NumeroPartition2, p.NumeroPartie2));
    }
    if (paires->NumeroCourant() != 0) {
        const auto i = std::find(ordre.begin(), ordre.end(), paires->NumeroCourant());
        if (i != ordre.end()) {
            FParties->selectRow(int(i - ordre.begin()));
            FParties->scrollToItem(FParties->item(int(i - ordre.begin()), 0));
        }
    }
}

void TFichePartieElevesEnCommun::InitialiserAffichageListeEleveEnCommun() {
    namespace f = fiche_parties_en_commun;
    TXiPartieEleveEnCommun* paires = XiPartieEleveEnCommun();
    TXiEleveEnCommun* eleves = XiEleveEnCommun();
    const QSignalBlocker bloque(FEleves);
    FEleves->clear();
    FEleves->setRowCount(0);
    FTitreEleves->setText(QStringLiteral("  Élèves concernés : ") + QTexte(TexteCompteElevesEnCommun()));
    if (!paires || !eleves || paires->NumeroCourant() == 0) return;
    const TypePartieEleveEnCommun p = paires->Lire(paires->NumeroCourant());
    // Read as they stand: a part deleted meanwhile has no name to show, never an exception.
    const auto nomPartie = [this](uint32_t APartie) {
        TypePartieDeClasse partie;
        return FBase && FBase->XiPartieDeClasse()->TryLireArticle(APartie, partie) ? QTexte(partie.Nom) : QString();
    };
    const QString partie1 = nomPartie(p.NumeroPartie1);
    const QString partie2 = nomPartie(p.NumeroPartie2);
    FEleves->setHorizontalHeaderLabels({QStringLiteral("Élèves"), partie1, partie2});
    FEleves->setColumnWidth(0, 140);
    FEleves->setColumnWidth(1, 98);
    FEleves->setColumnWidth(2, 98);
    const std::vector<uint32_t> rangees = eleves->NumerosDeLaPartie(paires->NumeroCourant());
    FEleves->setRowCount(int(rangees.size()));
    const QColor clair(0xF4, 0xF4, 0xEC);
    for (int r = 0; r < int(rangees.size()); ++r) {
        const TypeEleveEnCommun e = eleves->Lire(rangees[size_t(r)]);
        TypeEleve eleve;
        const QString nom = FBase && FBase->XiEleve()->TryLireArticle(e.NumeroEleve, eleve)
                                ? QTexte(eleve.Nom) + QStringLiteral(" ") + QTexte(eleve.Prenom)
                                : QString();
        auto* item = f::Cellule(nom.trimmed());
        const bool commun = e.EtatCoches == cCocheDeuxParties;
        const uint32_t etat = commun ? e.EtatCochesEdites : e.EtatCoches;
        if (!commun) item->setBackground(clair);
        else if (p.EtatDuLien != TypeEtatDuLien::Lien) item->setForeground(QColor(0xD0, 0x00, 0x00));
        FEleves->setItem(r, 0, item);
        for (int c = 1; c <= 2; ++c) {
            auto* coche = f::Cellule(QString());
            const uint32_t bit = c == 1 ? cCochePartie1 : cCochePartie2;
            if (etat & bit) coche->setData(Qt::DecorationRole, FCoche);
            coche->setData(Qt::UserRole, (etat & bit) != 0);
            if (!commun) coche->setBackground(clair);
            FEleves->setItem(r, c, coche);
        }
    }
}

void TFichePartieElevesEnCommun::SelectionnerPremierePaire() {
    TXiPartieEleveEnCommun* paires = XiPartieEleveEnCommun();
    if (!paires || paires->NombreArticles() < 2) return;
    paires->Acceder(paires->NumerosDansOrdre()[1]);
    InitialiserAffichageListeDePartiesEleveEnCommun();
    InitialiserAffichageListeEleveEnCommun();
}

bool TFichePartieElevesEnCommun::PartiesToujoursPresentes() {
    TXiPartieEleveEnCommun* paires = XiPartieEleveEnCommun();
    if (!paires || !FBase) return true;
    bool presentes = true;
    for (uint32_t n : paires->NumerosDansOrdre()) {
        const TypePartieEleveEnCommun p = paires->Lire(n);
        if (p.NumeroPartie1 == 0 && p.NumeroPartie2 == 0) continue;
        presentes = presentes && FBase->XiPartieDeClasse()->Existe(p.NumeroPartie1) &&
                    FBase->XiPartieDeClasse()->Existe(p.NumeroPartie2);
    }
    if (presentes) return true;
    MessageSimple(true,
                  u"Des parties de classe ont été supprimées pendant la mise en conformité des liens : la gestion "
                  u"des élèves n'est pas activée.",
                  u"", GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
    close();
    return false;
}

void TFichePartieElevesEnCommun::SelectionnerPaire(int ALigne) {
    TXiPartieEleveEnCommun* paires = XiPartieEleveEnCommun();
    if (!paires || !PartiesToujoursPresentes()) return;
    const std::vector<uint32_t> ordre = paires->NumerosDansOrdre();
    if (ALigne < 1 || size_t(ALigne) > ordre.size()) return;
    const TypePartieEleveEnCommun p = paires->Lire(ordre[size_t(ALigne - 1)]);
    // A class row cannot be selected: the pair stays.
    if (p.NumeroPartie1 == 0 && p.NumeroPartie2 == 0) return;
    paires->Acceder(ordre[size_t(ALigne - 1)]);
    InitialiserAffichageListeEleveEnCommun();
}

void TFichePartieElevesEnCommun::RafraichirLiens() {
    TXiPartieEleveEnCommun* paires = XiPartieEleveEnCommun();
    if (!paires) return;
    const std::vector<uint32_t> ordre = paires->NumerosDansOrdre();
    for (int r = 0; r < int(ordre.size()) && r < FParties->rowCount(); ++r) {
        QTableWidgetItem* lien = FParties->item(r, 1);
        if (!lien || !lien->data(Qt::UserRole).isValid()) continue;
        const TypeEtatDuLien etat = paires->Lire(ordre[size_t(r)]).EtatDuLien;
        lien->setData(Qt::UserRole, int(etat));
        lien->setData(Qt::DecorationRole, etat == TypeEtatDuLien::Bonhomme ? QVariant(FBonhomme)
                                          : etat == TypeEtatDuLien::Lien   ? QVariant(FLien)
                                                                           : QVariant());
    }
}

void TFichePartieElevesEnCommun::BasculerLien(int ALigne) {
    TXiPartieEleveEnCommun* paires = XiPartieEleveEnCommun();
    if (!paires || !PartiesToujoursPresentes()) return;
    const std::vector<uint32_t> ordre = paires->NumerosDansOrdre();
    if (ALigne < 1 || size_t(ALigne) > ordre.size()) return;
    const TypePartieEleveEnCommun p = paires->Lire(ordre[size_t(ALigne - 1)]);
    if (p.NumeroPartie1 == 0 && p.NumeroPartie2 == 0) return;
    paires->Acceder(ordre[size_t(ALigne - 1)]);
    BasculerLienARetablir();
    RafraichirLiens();
    InitialiserAffichageListeEleveEnCommun();
    MettreAJourValider();
}

void TFichePartieElevesEnCommun::CliquerEleve(int ALigne, int AColonne) {
    TXiPartieEleveEnCommun* paires = XiPartieEleveEnCommun();
    TXiEleveEnCommun* eleves = XiEleveEnCommun();
    if (!paires || !eleves || paires->NumeroCourant() == 0 || (AColonne != 1 && AColonne != 2)) return;
    if (!PartiesToujoursPresentes()) return;
    const std::vector<uint32_t> rangees = eleves->NumerosDeLaPartie(paires->NumeroCourant());
    if (ALigne < 1 || size_t(ALigne) > rangees.size()) return;
    AccederEleveDeRang(ALigne);
    // Only a common pupil's ticks react.
    if (eleves->Lire(rangees[size_t(ALigne - 1)]).EtatCoches != cCocheDeuxParties) return;
    BasculerCocheEleve(AColonne);
    RafraichirLiens();
    InitialiserAffichageListeEleveEnCommun();
    MettreAJourValider();
}

void TFichePartieElevesEnCommun::MettreAJourValider() {
    FBoutonValider->setEnabled(!ExisteLienEnConflit());
}

void TFichePartieElevesEnCommun::Valider() {
    if (ExisteLienEnConflit() || !PartiesToujoursPresentes()) return;
    FValidee = true;
    ValiderPartiesElevesEnCommun();
    close();
}

void TFichePartieElevesEnCommun::Annuler() {
    close();
}

int TFichePartieElevesEnCommun::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    FFermee = false;
    show();
    fiche_parties_en_commun::g_ouverte = this;
    QEventLoop boucle;
    while (!FFermee && isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    fiche_parties_en_commun::g_ouverte = nullptr;
    hide();
    // However it closed without validation, pupil management goes back off.
    if (!FValidee) AppelerService(&IServiceParametresConfiguration::ModifierGestionParEleves, false);
    return FValidee ? 1 : 2;
}

void TFichePartieElevesEnCommun::closeEvent(QCloseEvent* AEvent) {
    FFermee = true;
    TVqSkinFormArrondie::closeEvent(AEvent);
}
