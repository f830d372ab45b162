#include "ui/principale/AboutBox.h"

#include "foundation/objects/InformationApplication.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

QString TexteAPropos(const String& ATexte) { return QString::fromUtf16(ATexte.data(), qsizetype(ATexte.size())); }

} // namespace

TAboutBox::TAboutBox(QWidget* AOwner, int AModeAPropos, const QString& AFichier)
    : TVqSkinFormArrondie(AOwner), FModeAPropos(AModeAPropos) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowFlag(Qt::Window);
    SetCaption(QString::fromUtf16(AModeAPropos == 0 ? textes_apropos::SAPropos : textes_apropos::SAproposDeLaBase));
    SetFermer(true);
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(10, 5, 10, 5);
    colonne->setSpacing(5);
    String produit = u"TLX Serveur";
    if (ComPtr<IInformationApplication> information = GetInformationApplication())
        produit = information->GetNomProduitLong() + u" " + information->GetTexteVersion(4, TexteVersionSansNom);
    FProduit = new QLabel(TexteAPropos(produit), Client());
    FProduit->setObjectName(QStringLiteral("Produit"));
    QFont gras = FProduit->font();
    gras.setBold(true);
    gras.setPointSize(gras.pointSize() + 3);
    FProduit->setFont(gras);
    FNotice = new QLabel(QString::fromUtf16(textes_apropos::SNotice), Client());
    FNotice->setObjectName(QStringLiteral("Notice"));
    FNotice->setWordWrap(true);
    FNotice->setFixedWidth(391);
    colonne->addWidget(FProduit);
    colonne->addWidget(FNotice);
    if (AModeAPropos != 0) {
        auto* base = new QWidget(Client());
        base->setObjectName(QStringLiteral("PanelProposBase"));
        base->setFixedWidth(391);
        auto* grille = new QGridLayout(base);
        grille->setContentsMargins(0, 0, 0, 0);
        grille->setVerticalSpacing(2);
        const QFileInfo fichier(AFichier);
        // A long path breaks after its separators.
        QString nom = AModeAPropos == 1 ? AFichier : fichier.fileName();
        nom.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
        FNomDeLaBase = new QLabel(nom, base);
        FNomDeLaBase->setObjectName(QStringLiteral("NomDeLaBase"));
        FNomDeLaBase->setWordWrap(true);
        QFont grasBase = FNomDeLaBase->font();
        grasBase.setBold(true);
        FNomDeLaBase->setFont(grasBase);
        grille->addWidget(new QLabel(QStringLiteral("Base :"), base), 0, 0, Qt::AlignTop);
        grille->addWidget(FNomDeLaBase, 0, 1);
        if (AModeAPropos == 1 && fichier.exists()) {
            const qint64 taille = fichier.size();
            const QString texteTaille = taille >= 1024 ? QString::number(taille / 1024 + 1) + QString::fromUtf16(textes_apropos::SKo)
                                                       : QString::number(taille);
            auto* date = new QLabel(QLocale().toString(fichier.lastModified(), QLocale::ShortFormat), base);
            date->setObjectName(QStringLiteral("Label11"));
            auto* poids = new QLabel(texteTaille, base);
            poids->setObjectName(QStringLiteral("Label13"));
            grille->addWidget(new QLabel(QStringLiteral("Dernière modification :"), base), 1, 0);
            grille->addWidget(date, 1, 1);
            grille->addWidget(new QLabel(QStringLiteral("Taille du fichier :"), base), 2, 0);
            grille->addWidget(poids, 2, 1);
        }
        grille->setColumnStretch(1, 1);
        FPanelHistorique = new QWidget(base);
        FPanelHistorique->setObjectName(QStringLiteral("PanelHistorique"));
        FPanelHistorique->setFixedHeight(220);
        auto* historique = new QVBoxLayout(FPanelHistorique);
        historique->setContentsMargins(0, 0, 0, 0);
        grille->addWidget(FPanelHistorique, 3, 0, 1, 2);
        colonne->addWidget(base);
    }
    auto* ligne = new QHBoxLayout;
    ligne->addStretch(1);
    FBtnOk = new TVqbsSkinButton(Client());
    FBtnOk->setObjectName(QStringLiteral("BtnOk"));
    FBtnOk->SetCaption(QString::fromUtf16(textes_apropos::SFermer));
    connect(FBtnOk, &QPushButton::clicked, this, [this] { close(); });
    ligne->addWidget(FBtnOk);
    colonne->addLayout(ligne);
    SetClientWidth(411);
    adjustSize();
}

TAboutBox* TAboutBox::MontrerBase(QWidget* AOwner, const QString& AFichier,
                                  const std::function<QWidget*(QWidget* APanel)>& AHistorique) {
    auto* boite = new TAboutBox(AOwner, 1, AFichier);
    if (AHistorique)
        if (QWidget* historique = AHistorique(boite->FPanelHistorique)) boite->FPanelHistorique->layout()->addWidget(historique);
    boite->Client()->layout()->activate();
    boite->SetClientHeight(boite->Client()->layout()->sizeHint().height());
    boite->setAttribute(Qt::WA_DeleteOnClose);
    boite->setWindowModality(Qt::ApplicationModal);
    boite->show();
    boite->FBtnOk->setFocus();
    return boite;
}

TAboutBox* TAboutBox::Montrer(QWidget* AOwner) {
    auto* boite = new TAboutBox(AOwner);
    boite->setAttribute(Qt::WA_DeleteOnClose);
    boite->setWindowModality(Qt::ApplicationModal);
    boite->show();
    boite->FBtnOk->setFocus();
    return boite;
}
