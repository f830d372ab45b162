#include "ui/echanges/FicheImportSconet.h"

#include "exchange/nationalimport/SelectionFichiersSconet.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/FormatSettings.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinShellCtrls.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

TLX_CLASS_IMPL(TFicheImportSconet)

using namespace selection_fichiers_sconet_messages;

namespace fiche_import_sconet {

constexpr int cLargeurs[6] = {120, 140, 73, 63, 155, 100};
constexpr int cHauteurs[7] = {57, 53, 57, 72, 36, 36, 36};
const QColor cCouleurListe(0xF0, 0xF0, 0xF0);

QString Lignes(const std::vector<String>& ALignes) {
    QStringList l;
    for (const String& s : ALignes) l << QTexte(s);
    return l.join(u'\n');
}

QColor Couleur(TypeCouleurSconet ACouleur) {
    switch (ACouleur) {
    case CS_Noir: return Qt::black;
    case CS_Rouge: return Qt::red;
    case CS_Gris: break;
    }
    return Qt::gray;
}

} // namespace fiche_import_sconet

TFicheImportSconet::TFicheImportSconet(QWidget* AOwner, TSelectionFichiersSconet& ASelection, uint8_t AMode,
                                       bool AAvecTraces)
    : TFicheModaleEchange(AOwner), FSelection(ASelection), FMode(AMode) {
    setObjectName(QStringLiteral("FicheImportSconet"));
    SetCaption(QTexte(FSelection.Titre()));
    ConstruireControles(AAvecTraces);
    MettreAJourOptions();
    Redessiner();
}

TFicheImportSconet::~TFicheImportSconet() = default;

void TFicheImportSconet::ConstruireControles(bool AAvecTraces) {
    namespace f = fiche_import_sconet;
    auto* ligne = new QHBoxLayout(Client());
    ligne->setContentsMargins(8, 8, 8, 8);
    ligne->setSpacing(10);

    // The explorer.
    auto* explorateur = new QVBoxLayout;
    auto* navigation = new QHBoxLayout;
    FCombo = new TVqbsSkinShellComboBox(Client());
    FCombo->setObjectName(QStringLiteral("ComboDossiers"));
    FBtnPrecedent = fabrique::Bouton(QStringLiteral("<"), "BtnDossierPrecedent", Client());
    FBtnPrecedent->setMinimumWidth(28);
    FBtnPrecedent->setMaximumWidth(28);
    FBtnPrecedent->setToolTip(QStringLiteral("Dossier précédent"));
    FBtnParent = fabrique::Bouton(QStringLiteral("^"), "BtnDossierParent", Client());
    FBtnParent->setMinimumWidth(28);
    FBtnParent->setMaximumWidth(28);
    FBtnParent->setToolTip(QStringLiteral("Dossier parent"));
    navigation->addWidget(FCombo, 1);
    navigation->addWidget(FBtnPrecedent);
    navigation->addWidget(FBtnParent);
    explorateur->addLayout(navigation);
    FListe = new TVqbsSkinFileListView(Client());
    FListe->setObjectName(QStringLiteral("ListeFichiers"));
    FListe->SetMasques({QStringLiteral("*.xml"), QStringLiteral("*.zip")});
    FListe->SetShellComboBox(FCombo);
    FListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FListe->setEditTriggers(QAbstractItemView::NoEditTriggers); // renaming is refused
    FListe->setMinimumWidth(250);
    FListe->setMinimumHeight(220);
    explorateur->addWidget(FListe, 1);
    FLabelDescriptions = new QLabel(Client());
    FLabelDescriptions->setObjectName(QStringLiteral("LabelDescriptions"));
    FLabelDescriptions->setWordWrap(true);
    FLabelDescriptions->setTextFormat(Qt::RichText);
    FLabelDescriptions->setMinimumHeight(64);
    FLabelDescriptions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FLabelDescriptions->setMaximumWidth(250);
    explorateur->addWidget(FLabelDescriptions);
    FBtnValiderSelection =
        fabrique::Bouton(QStringLiteral("Valider la selection"), "BtnValiderSelection", Client());
    FBtnValiderSelection->setEnabled(false);
    explorateur->addWidget(FBtnValiderSelection, 0, Qt::AlignRight);
    ligne->addLayout(explorateur);

    // The options, the table and the buttons.
    auto* droite = new QVBoxLayout;
    droite->setSpacing(4);
    if (FMode == 0) {
        const QString libelles[5] = {QTexte(RS_ImporterNouveaux), QTexte(RS_MettreAJourDonnees),
                                     QTexte(RS_SupprimerVides), QTexte(FSelection.LibelleIgnorerSortis()),
                                     QTexte(RS_AvecGroupes)};
        const char* noms[5] = {"CBImporter", "CBMettreAJour", "CBSupprimer", "CBIgnorerSortis", "CBAvecGroupes"};
        for (int i = 0; i < 5; ++i) {
            FOptions[i] =
                fabrique::Case<TVqSkinCheckBox>(libelles[i], QString::fromLatin1(noms[i]), Client());
            droite->addWidget(FOptions[i]);
        }
        FOptions[0]->OnClick = [this] {
            FSelection.CocherImporter(FOptions[0]->Checked());
            MettreAJourOptions();
            Redessiner();
        };
        FOptions[1]->OnClick = [this] {
            FSelection.CocherMettreAJour(FOptions[1]->Checked());
            MettreAJourOptions();
            Redessiner();
        };
        FOptions[2]->OnClick = [this] { FSelection.CocherSuppression(FOptions[2]->Checked()); };
        FOptions[3]->OnClick = [this] { FSelection.CocherIgnorerSortis(FOptions[3]->Checked()); };
        FOptions[4]->OnClick = [this] {
            FSelection.CocherAvecGroupes(FOptions[4]->Checked());
            MettreAJourOptions();
            Redessiner();
        };
        droite->addSpacing(6);
    }
    FTable = new QTableWidget(TSelectionFichiersSconet::NombreLignes, 6, Client());
    FTable->setObjectName(QStringLiteral("TableFichiers"));
    FTable->setHorizontalHeaderLabels({QStringLiteral("Format xml"), QStringLiteral("Fichier sélectionné"),
                                       QStringLiteral("Date export"), QStringLiteral("UAJ"),
                                       QStringLiteral("Données récupérées"), QStringLiteral("Formats liés")});
    QFont gras = FTable->horizontalHeader()->font();
    gras.setBold(true);
    FTable->horizontalHeader()->setFont(gras);
    FTable->verticalHeader()->hide();
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FTable->setWordWrap(true);
    FTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int largeur = 2 * FTable->frameWidth(), hauteur = 2 * FTable->frameWidth();
    for (int c = 0; c < 6; ++c) {
        FTable->setColumnWidth(c, f::cLargeurs[c]);
        largeur += f::cLargeurs[c];
    }
    for (int r = 0; r < TSelectionFichiersSconet::NombreLignes; ++r) {
        FTable->setRowHeight(r, f::cHauteurs[r]);
        hauteur += f::cHauteurs[r];
    }
    FTable->horizontalHeader()->setFixedHeight(22);
    FTable->setFixedSize(largeur, hauteur + 22);
    droite->addWidget(FTable);
    auto* boutons = new QHBoxLayout;
    FAvecTraces = fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Avec traces"),
                                                  QStringLiteral("CBAvecTraces"), Client());
    FAvecTraces->setVisible(AAvecTraces);
    boutons->addWidget(FAvecTraces);
    boutons->addStretch();
    FBtnConstruire =
        fabrique::Bouton(QTexte(FSelection.LibelleBoutonConstruire()), "BtnConstruire", Client());
    FBtnConstruire->SetDefault(true);
    FBtnAnnuler = fabrique::Bouton(QStringLiteral("Annuler"), "BtnAnnuler", Client());
    FBtnAnnuler->SetCancel(true);
    FBtnReinitialiser =
        fabrique::Bouton(QStringLiteral("Réinitialiser le tableau"), "BtnReinitialiser", Client());
    boutons->addWidget(FBtnConstruire);
    boutons->addWidget(FBtnAnnuler);
    boutons->addWidget(FBtnReinitialiser);
    droite->addLayout(boutons);
    droite->addStretch();
    ligne->addLayout(droite);

    FCombo->OnDossierChange = [this](const QString& ADossier) { ChangementDossier(ADossier, false); };
    QObject::connect(FBtnPrecedent, &QAbstractButton::clicked, FBtnPrecedent, [this] { DossierPrecedent(); });
    QObject::connect(FBtnParent, &QAbstractButton::clicked, FBtnParent, [this] { DossierParent(); });
    QObject::connect(FBtnValiderSelection, &QAbstractButton::clicked, FBtnValiderSelection,
                     [this] { ValiderSelection(); });
    QObject::connect(FBtnReinitialiser, &QAbstractButton::clicked, FBtnReinitialiser, [this] { Reinitialiser(); });
    QObject::connect(FBtnConstruire, &QAbstractButton::clicked, FBtnConstruire, [this] { Construire(); });
    QObject::connect(FBtnAnnuler, &QAbstractButton::clicked, FBtnAnnuler, [this] { Terminer(cModalAnnuler); });
    QObject::connect(FListe->selectionModel(), &QItemSelectionModel::selectionChanged, FListe,
                     [this] { ChangementSelection(); });
    // A double click on a file validates when the button allows it; on a folder, the list opens it.
    FListe->OnFichierChoisi = [this](const QString&) {
        if (FBtnValiderSelection->isEnabled()) ValiderSelection();
    };
    QObject::connect(FListe, &QAbstractItemView::doubleClicked, FListe, [this](const QModelIndex&) {
        if (FListe->Dossier() != Dossier()) ChangementDossier(FListe->Dossier(), false);
    });
    SetClientWidth(ligne->sizeHint().width());
    SetClientHeight(ligne->sizeHint().height());
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
}

void TFicheImportSconet::OuvrirDossier(const QString& ADossier) {
    ChangementDossier(ADossier, false);
}

QString TFicheImportSconet::Dossier() const {
    return FHistorique.isEmpty() ? QString() : FHistorique.back();
}

void TFicheImportSconet::ChangementDossier(const QString& ADossier, bool ARetour) {
    const QString dossier = QDir::cleanPath(ADossier);
    if (!ARetour && (FHistorique.isEmpty() || FHistorique.back() != dossier)) FHistorique << dossier;
    if (FListe->Dossier() != dossier) FListe->SetDossier(dossier);
    if (FCombo->Dossier() != dossier) FCombo->SetDossier(dossier);
    FBtnPrecedent->setEnabled(FHistorique.size() > 1);
    FBtnParent->setEnabled(!QDir(dossier).isRoot());
    FBtnValiderSelection->setEnabled(false);
    FDescriptions.clear();
    FLabelDescriptions->clear();
}

void TFicheImportSconet::DossierPrecedent() {
    if (FHistorique.size() <= 1) return;
    FHistorique.removeLast();
    ChangementDossier(FHistorique.back(), true);
}

void TFicheImportSconet::DossierParent() {
    QDir d(Dossier());
    if (d.isRoot() || !d.cdUp()) return;
    ChangementDossier(d.absolutePath(), false);
}

QStringList TFicheImportSconet::Selection() const {
    QModelIndexList lignes = FListe->selectionModel()->selectedIndexes();
    std::sort(lignes.begin(), lignes.end(), [](const QModelIndex& A, const QModelIndex& B) { return A.row() < B.row(); });
    QStringList chemins;
    for (const QModelIndex& i : lignes)
        if (i.column() == 0 && !FListe->EstDossier(i.row())) chemins << FListe->Chemin(i.row());
    return chemins;
}

void TFicheImportSconet::ChangementSelection() {
    const QStringList chemins = Selection();
    bool valide = false;
    FDescriptions.clear();
    QStringList html;
    for (const QString& chemin : chemins) {
        if (!ExtensionSconet(STexte(chemin))) continue;
        valide = true;
        const TDescriptionFichierSconet d = FSelection.Decrire(STexte(chemin));
        const QString nom = QFileInfo(chemin).fileName();
        QString ligne;
        if (d.Ligne != 0) {
            const TLigneSelectionSconet r = FSelection.Ligne(d.Ligne);
            QStringList donnees;
            for (const String& s : d.DonneesRecuperees) donnees << QTexte(s).trimmed();
            ligne = nom + QStringLiteral(" : ") + QTexte(r.Format.front()) + QStringLiteral(" (") +
                    donnees.join(QStringLiteral(", ")) + u')';
            html << ligne.toHtmlEscaped();
        } else if (!d.Message.empty()) {
            ligne = nom + QStringLiteral(" : mis de côté, ") + QTexte(d.Message);
            html << QStringLiteral("<span style=\"color:#c00000\">%1</span>").arg(ligne.toHtmlEscaped());
        } else {
            ligne = nom + QStringLiteral(" : ignoré (archive d'une autre forme)");
            html << QStringLiteral("<span style=\"color:#808080\">%1</span>").arg(ligne.toHtmlEscaped());
        }
        FDescriptions << ligne;
    }
    FLabelDescriptions->setText(html.join(QStringLiteral("<br>")));
    FBtnValiderSelection->setEnabled(valide);
}

void TFicheImportSconet::ValiderSelection() {
    std::vector<String> chemins;
    for (const QString& c : Selection()) chemins.push_back(STexte(c));
    FSelection.ValiderSelection(chemins);
    MettreAJourOptions();
    Redessiner();
}

void TFicheImportSconet::Reinitialiser() {
    FSelection.Reinitialiser();
    MettreAJourOptions();
    Redessiner();
}

void TFicheImportSconet::Construire() {
    if (FSelection.Construire()) Terminer(cModalOK);
}

bool TFicheImportSconet::AvecTraces() const {
    return FAvecTraces->Checked();
}

void TFicheImportSconet::SetAvecTraces(bool AValeur) {
    FAvecTraces->SetCheckedSansClic(AValeur);
}

void TFicheImportSconet::showEvent(QShowEvent* AEvent) {
    if (FHistorique.isEmpty()) ChangementDossier(QDir::homePath(), false);
    TFicheModaleEchange::showEvent(AEvent);
}

void TFicheImportSconet::keyPressEvent(QKeyEvent* AEvent) {
    if (AEvent->key() == Qt::Key_Delete && FTable->hasFocus() && FTable->currentRow() >= 0) {
        if (FSelection.SupprimerLigne(FTable->currentRow() + 1)) {
            MettreAJourOptions();
            Redessiner();
        }
        return;
    }
    TFicheModaleEchange::keyPressEvent(AEvent);
}

void TFicheImportSconet::MettreAJourOptions() {
    if (FMode == 0) {
        const bool coches[5] = {FSelection.ImporterCoche(), FSelection.MettreAJourCoche(),
                                FSelection.SuppressionCochee(), FSelection.IgnorerSortisCoche(),
                                FSelection.AvecGroupesCoche()};
        const bool actifs[5] = {true, FSelection.MettreAJourActif(), FSelection.SuppressionActive(),
                                FSelection.IgnorerSortisActif(), FSelection.AvecGroupesActif()};
        for (int i = 0; i < 5; ++i) {
            FOptions[i]->SetCheckedSansClic(coches[i]);
            FOptions[i]->setEnabled(actifs[i]);
        }
    }
    FBtnConstruire->setEnabled(FSelection.BoutonConstruireActif());
    FBtnReinitialiser->setEnabled(FSelection.BoutonReinitialiserActif());
}

void TFicheImportSconet::Redessiner() {
    namespace f = fiche_import_sconet;
    for (int r = 0; r < TSelectionFichiersSconet::NombreLignes; ++r) {
        const TLigneSelectionSconet l = FSelection.Ligne(r + 1);
        const QColor fond = l.AImporter ? QColor(Qt::white) : f::cCouleurListe;
        const auto cellule = [&](int AColonne, const QString& ATexte, const QColor& ACouleur) {
            QTableWidgetItem* item = FTable->item(r, AColonne);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                FTable->setItem(r, AColonne, item);
            }
            item->setText(ATexte);
            item->setBackground(fond);
            item->setForeground(ACouleur);
            return item;
        };
        QTableWidgetItem* format = cellule(0, f::Lignes(l.Format), Qt::black);
        QFont police = FTable->font();
        if (l.Format.size() == 1) police.setBold(true);
        format->setFont(police);
        QTableWidgetItem* fichier = cellule(1, QTexte(l.Fichier), Qt::black);
        fichier->setToolTip(QTexte(l.CheminComplet));
        cellule(2, QTexte(l.DateExport), l.DateEnRouge ? QColor(Qt::red) : QColor(Qt::black));
        cellule(3, QTexte(l.UAJ), l.UAJEnRouge ? QColor(Qt::red) : QColor(Qt::black));
        cellule(4, f::Lignes(l.DonneesRecuperees), f::Couleur(l.CouleurDonnees));
        cellule(5, f::Lignes(l.FormatsLies), Qt::black);
        if (r == 1)
            for (int c = 0; c < 6; ++c)
                if (c != 1) FTable->item(r, c)->setToolTip(QTexte(RS_ResponsablesSansEleves));
    }
    // The first line of the format in bold: a label over the cell draws it as rich text.
    for (int r = 0; r < TSelectionFichiersSconet::NombreLignes; ++r) {
        const TLigneSelectionSconet l = FSelection.Ligne(r + 1);
        auto* label = qobject_cast<QLabel*>(FTable->cellWidget(r, 0));
        if (!label) {
            label = new QLabel(FTable);
            label->setTextFormat(Qt::RichText);
            label->setContentsMargins(3, 0, 3, 0);
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            FTable->setCellWidget(r, 0, label);
        }
        QStringList lignes;
        for (size_t i = 0; i < l.Format.size(); ++i)
            lignes << (i == 0 ? QStringLiteral("<b>%1</b>") : QStringLiteral("%1")).arg(QTexte(l.Format[i]).toHtmlEscaped());
        label->setText(lignes.join(QStringLiteral("<br>")));
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, l.AImporter ? QColor(Qt::white) : f::cCouleurListe);
        label->setPalette(p);
        FTable->item(r, 0)->setText(QString());
        FTable->item(r, 0)->setData(Qt::UserRole, lignes.join(u'\n'));
    }
}
