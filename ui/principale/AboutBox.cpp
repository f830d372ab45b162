#include "ui/principale/AboutBox.h"

#include "foundation/objects/InformationApplication.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString TexteAPropos(const String& ATexte) { return QString::fromUtf16(ATexte.data(), qsizetype(ATexte.size())); }

} // namespace

TAboutBox::TAboutBox(QWidget* AOwner) : TVqSkinFormArrondie(AOwner) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowFlag(Qt::Window);
    SetCaption(QString::fromUtf16(textes_apropos::SAPropos));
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

TAboutBox* TAboutBox::Montrer(QWidget* AOwner) {
    auto* boite = new TAboutBox(AOwner);
    boite->setAttribute(Qt::WA_DeleteOnClose);
    boite->setWindowModality(Qt::ApplicationModal);
    boite->show();
    boite->FBtnOk->setFocus();
    return boite;
}
