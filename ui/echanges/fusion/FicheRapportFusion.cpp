#include "ui/echanges/fusion/FicheRapportFusion.h"

#include "foundation/rtl/Format.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/echanges/FicheModaleEchange.h"
#include "ui/echanges/fusion/FicheChoixOptionsFusion.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

TFicheRapportFusion::TFicheRapportFusion(const TRapportFusion& R, QWidget* AOwner)
    : TFormeArrondieModale(AOwner) {
    setObjectName(QStringLiteral("FicheRapportFusion"));
    SetCaption(R.Conversion ? QStringLiteral("Rapport de conversion") : QStringLiteral("Rapport de fusion"));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(12, 10, 12, 10);
    colonne->setSpacing(10);

    auto* infos = new QWidget(Client());
    infos->setObjectName(QStringLiteral("PanelInfos"));
    auto* li = new QVBoxLayout(infos);
    li->setContentsMargins(0, 0, 0, 0);
    li->setSpacing(2);
    LabelInfo1 = fabrique::Libelle(R.Conversion ? QStringLiteral("La base suivante a été convertie")
                                                : QStringLiteral("Les données de la base"),
                                   infos, "LabelInfo1");
    LabelNomBase1 = fabrique::LibelleGras(QTexte(R.NomSource), infos, "LabelNomBase1");
    LabelInfo2 = fabrique::Libelle(
        R.NomPeriode.empty()
            ? QStringLiteral("ont été importées dans la base")
            : QTexte(Format(u"ont été importées dans la période %s de la base", {R.NomPeriode})),
        infos, "LabelInfo2");
    LabelNomBase2 = fabrique::LibelleGras(QTexte(R.NomDestination), infos, "LabelNomBase2");
    for (QLabel* l : {LabelInfo1, LabelNomBase1, LabelInfo2, LabelNomBase2}) li->addWidget(l);
    LabelInfo2->setVisible(!R.Conversion);
    LabelNomBase2->setVisible(!R.Conversion);
    colonne->addWidget(infos);

    // A conversion's grid settings; each shown when it changed, "Aucune" when none did.
    PanelModifSurConversion = new QWidget(Client());
    PanelModifSurConversion->setObjectName(QStringLiteral("PanelModifSurConversion"));
    auto* lm = new QGridLayout(PanelModifSurConversion);
    lm->setContentsMargins(0, 0, 0, 0);
    lm->setHorizontalSpacing(8);
    lm->addWidget(fabrique::LibelleGras(QStringLiteral("Modifications effectuées"), PanelModifSurConversion,
                                        "LabelModificationsTitre"),
                  0, 0, 1, 2);
    bool aucune = true;
    int ligne = 1;
    for (const TModificationConversion& m : R.Modifications) {
        auto* libelle = fabrique::Libelle(QTexte(m.Libelle), PanelModifSurConversion, "LabelModification");
        auto* valeur = fabrique::Libelle(QTexte(m.Valeur), PanelModifSurConversion, "LabelValeur");
        libelle->setVisible(m.Modifie);
        valeur->setVisible(m.Modifie);
        lm->addWidget(libelle, ligne, 0);
        lm->addWidget(valeur, ligne++, 1);
        PanelsModifications.push_back(valeur);
        aucune = aucune && !m.Modifie;
    }
    auto* labelAucune =
        fabrique::Libelle(QStringLiteral("Aucune"), PanelModifSurConversion, "PanelAucuneModification");
    labelAucune->setVisible(aucune);
    lm->addWidget(labelAucune, ligne, 0, 1, 2);
    PanelsModifications.push_back(labelAucune);
    PanelModifSurConversion->setVisible(R.Conversion);
    colonne->addWidget(PanelModifSurConversion);

    // The counts, a fixed first column and grid lines.
    auto* cadre = new QFrame(Client());
    cadre->setObjectName(QStringLiteral("ListeDonnees"));
    cadre->setFrameShape(QFrame::Box);
    ListeDonnees = cadre;
    FGrille = new QGridLayout(cadre);
    FGrille->setContentsMargins(1, 1, 1, 1);
    FGrille->setSpacing(1);
    const std::vector<QString> entetes =
        R.Conversion ? std::vector<QString>{QStringLiteral("Nombre de données"), QStringLiteral("Avant conversion"),
                                            QStringLiteral("Après conversion")}
                     : std::vector<QString>{QStringLiteral("Nombre de données"), QStringLiteral("Initiales"),
                                            QStringLiteral("A fusionner"), QStringLiteral("Après la fusion")};
    FColonnes = int(entetes.size());
    const auto cellule = [&](const QString& ATexte, int L, int C, bool AGras, bool AValeur) {
        auto* l = (AGras ? fabrique::LibelleGras : fabrique::Libelle)(ATexte, cadre, "Cellule");
        l->setAutoFillBackground(true);
        l->setContentsMargins(6, 2, 6, 2);
        l->setAlignment(AValeur ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, L == 0 || C == 0 ? QColor(0xE8, 0xEA, 0xD8) : QColor(Qt::white));
        l->setPalette(p);
        FGrille->addWidget(l, L, C);
        return l;
    };
    for (int c = 0; c < FColonnes; ++c) cellule(entetes[size_t(c)], 0, c, true, false);
    FLignes = 1;
    for (int i = 0; i < cNombreRubriquesFusion; ++i) {
        if (!R.Affichees[size_t(i)]) continue;
        const TypeDonneeRapport& d = R.Donnees[size_t(i)];
        const auto rubrique = TypeRubriqueFusion(i);
        const bool echec = rubrique == rfCoursEchec || rubrique == rfConseilEchec || rubrique == rfRencontreEchec;
        QLabel* libelle = cellule(QTexte(d.Libelle), FLignes, 0, false, false);
        if (echec) {
            QFont fo = libelle->font();
            fo.setItalic(true);
            libelle->setFont(fo);
        }
        int c = 1;
        if (!R.Conversion) cellule(QString::number(d.NbDestAvant), FLignes, c++, false, true);
        cellule(QString::number(d.NbSource), FLignes, c++, false, true);
        QLabel* apres = cellule(QString::number(d.NbDestApres), FLignes, c, false, true);
        if (R.ApresDifferent(rubrique)) {
            QPalette p = apres->palette();
            p.setColor(QPalette::WindowText, Qt::red);
            apres->setPalette(p);
        }
        ++FLignes;
    }
    FGrille->setColumnMinimumWidth(0, 170);
    for (int c = 1; c < FColonnes; ++c) FGrille->setColumnMinimumWidth(c, 100);
    colonne->addWidget(cadre);

    auto* autre = new QWidget(Client());
    autre->setObjectName(QStringLiteral("PanelAutre"));
    auto* la = new QVBoxLayout(autre);
    la->setContentsMargins(0, 0, 0, 0);
    LabelCoursNonImportes = fabrique::Libelle(
        QTexte(Format(u"%d cours, dont les classes ont un découpage incompatible, n'ont pas été importés.",
                      {int32_t(R.NbCoursCalendrierIncompatible)})),
        autre, "LabelCoursNonImportes");
    LabelRelationSallesNonImportees = fabrique::Libelle(
        QStringLiteral(
            "Certains groupes de salles n'ont pas été modifiés, leur définition (nombre de salles, salles "
            "affectées) est incompatible d'une base à l'autre."),
        autre, "LabelRelationSallesNonImportees");
    for (QLabel* l : {LabelCoursNonImportes, LabelRelationSallesNonImportees}) {
        l->setWordWrap(true);
        la->addWidget(l);
    }
    LabelCoursNonImportes->setVisible(R.NbCoursCalendrierIncompatible != 0);
    LabelRelationSallesNonImportees->setVisible(R.FusionRelationSallesEnErreur);
    // What the mergers left out, each with why, in a list that scrolls.
    LabelDonneesNonFusionnees =
        fabrique::LibelleGras(QStringLiteral("Données non fusionnées :"), autre, "LabelDonneesNonFusionnees");
    ListeDonneesNonFusionnees = new QPlainTextEdit(autre);
    ListeDonneesNonFusionnees->setObjectName(QStringLiteral("ListeDonneesNonFusionnees"));
    ListeDonneesNonFusionnees->setReadOnly(true);
    ListeDonneesNonFusionnees->setFixedHeight(90);
    QStringList lignes;
    for (const String& d : R.DonneesNonFusionnees) lignes.append(QTexte(d));
    ListeDonneesNonFusionnees->setPlainText(lignes.join(QLatin1Char('\n')));
    la->addWidget(LabelDonneesNonFusionnees);
    la->addWidget(ListeDonneesNonFusionnees);
    LabelDonneesNonFusionnees->setVisible(!R.DonneesNonFusionnees.empty());
    ListeDonneesNonFusionnees->setVisible(!R.DonneesNonFusionnees.empty());
    autre->setVisible(!LabelCoursNonImportes->isHidden() || !LabelRelationSallesNonImportees->isHidden() ||
                      !R.DonneesNonFusionnees.empty());
    colonne->addWidget(autre);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    BtnFermer = new TVqbsSkinButton(Client());
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->SetCaption(QStringLiteral("Fermer"));
    BtnFermer->SetDefault(true);
    BtnFermer->setMinimumWidth(90);
    QObject::connect(BtnFermer, &QPushButton::clicked, this, [this] { SetModalResult(cResultatOK); });
    boutons->addWidget(BtnFermer);
    colonne->addLayout(boutons);
    AjusterClient(*this, colonne, 0);
}

QLabel* TFicheRapportFusion::Cellule(int ALigne, int AColonne) const {
    QLayoutItem* item = FGrille->itemAtPosition(ALigne, AColonne);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}
