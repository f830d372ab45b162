#include "ui/principale/AboutBox.h"

#include "ui/principale/ContactVeltrane.h"
#include "foundation/product/PaysDistribution.h"
#include "foundation/product/TypesProduit.h"
#include "foundation/objects/InformationApplication.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QUrl>
#include "ui/controls/BoucleModale.h"
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

bool AfficherAProposAvantEnregistrerSous = false;
QString CommentaireInitial;

namespace {

std::function<TDonneesAProposBase()>& SourceDonneesAProposBase() {
    static std::function<TDonneesAProposBase()> source;
    return source;
}

} // namespace

namespace {

std::function<TypePaysDistribution()>& PaysDistributionContact() {
    static std::function<TypePaysDistribution()> pays;
    return pays;
}

} // namespace

void DefinirPaysDistributionContact(std::function<TypePaysDistribution()> APays) {
    PaysDistributionContact() = std::move(APays);
}

void RemplirInfosVeltrane(TypeInfosVeltrane& AInfos) {
    AInfos = {};
    struct TContact {
        TypePaysDistribution Pays;
        const char16_t* Nom;
        const char16_t* Adresse2;
        const char16_t* Tlx;
        const char16_t* Varenta;
        const char16_t* Stelvar;
    };
    // The head office answers for every product, abroad with the country's name; the office and
    // distributors abroad are named without an address of their own, Stelvar's support staying
    // at the head office for the distributors.
    static constexpr TContact cContacts[] = {
        {FRANCE, SNomVeltrane, u"", SAdresseAssistance, SAdresseAssistance, SAdresseAssistance},
        {SUISSE, SNomVeltrane, u"Suisse", SAdresseAssistance, SAdresseAssistance, SAdresseAssistance},
        {ALLEMAGNE, SNomVeltrane, u"Allemagne", SAdresseAssistance, SAdresseAssistance, SAdresseAssistance},
        {ANGLETERRE, SNomVeltrane, u"Angleterre", SAdresseAssistance, SAdresseAssistance, SAdresseAssistance},
        {MAROC, SNomVeltrane, u"Maroc", SAdresseAssistance, SAdresseAssistance, SAdresseAssistance},
        {ITALIE, SNomVeltraneItalie, u"", u"", u"", u""},
        {BELGIQUE, SNomDistributeurBelgique, u"", u"", u"", SAdresseAssistance},
        {PAYSBAS, SNomDistributeurPaysBas, u"", u"", u"", SAdresseAssistance},
    };
    const TypePaysDistribution pays = PaysDistributionContact() ? PaysDistributionContact()() : FRANCE;
    for (const TContact& c : cContacts) {
        if (c.Pays != pays) continue;
        AInfos.Nom = QString::fromUtf16(c.Nom);
        AInfos.Adresse2 = QString::fromUtf16(c.Adresse2);
        AInfos.AdresseMailSAV[PVQ_TLX] = QString::fromUtf16(c.Tlx);
        AInfos.AdresseMailSAV[PVQ_VARENTA] = QString::fromUtf16(c.Varenta);
        AInfos.AdresseMailSAV[PVQ_STV] = QString::fromUtf16(c.Stelvar);
    }
}

std::function<void(const QString& ALien)> OuvrirLienAPropos = [](const QString& ALien) {
    QDesktopServices::openUrl(QUrl(ALien));
};

namespace {

// A value of the contact that opens its link when clicked.
class TLabelLien : public QLabel {
public:
    TLabelLien(const QString& ATexte, QString APrefixe, QWidget* AParent)
        : QLabel(ATexte, AParent), FPrefixe(std::move(APrefixe)) {
        setCursor(Qt::PointingHandCursor);
        QFont souligne = font();
        souligne.setUnderline(true);
        setFont(souligne);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* AEvent) override {
        QLabel::mouseReleaseEvent(AEvent);
        if (OuvrirLienAPropos) OuvrirLienAPropos(FPrefixe + text());
    }

private:
    QString FPrefixe;
};

// The product face's contact: who to contact, then each known line; the captions as wide as the
// widest, each value 5 pixels after its caption.
QWidget* PanelPropos(QWidget* AParent) {
    TypeInfosVeltrane infos;
    RemplirInfosVeltrane(infos);
    auto* panel = new QWidget(AParent);
    panel->setObjectName(QStringLiteral("PanelPropos"));
    panel->setFixedWidth(391);
    auto* grille = new QGridLayout(panel);
    grille->setContentsMargins(0, 0, 0, 0);
    grille->setHorizontalSpacing(5);
    grille->setVerticalSpacing(2);
    int ligne = 0;
    auto texte = [&](const QString& ATexte, const char* ANom, bool AGras = false) {
        if (ATexte.trimmed().isEmpty()) return;
        auto* label = new QLabel(ATexte, panel);
        label->setObjectName(QLatin1String(ANom));
        if (AGras) {
            QFont gras = label->font();
            gras.setBold(true);
            label->setFont(gras);
        }
        grille->addWidget(label, ligne++, 0, 1, 2);
    };
    texte(QString::fromUtf16(textes_apropos::SCommentaires), "Commentaires");
    texte(infos.Nom, "Societe", true);
    texte(infos.Adresse1, "LabelAdresse1");
    texte(infos.Adresse2, "LabelAdresse2");
    auto valeur = [&](const char16_t* ATitre, const char* ANomTitre, QLabel* AValeur, const char* ANom) {
        if (AValeur->text().isEmpty()) {
            delete AValeur;
            return;
        }
        auto* titre = new QLabel(QString::fromUtf16(ATitre), panel);
        titre->setObjectName(QLatin1String(ANomTitre));
        AValeur->setObjectName(QLatin1String(ANom));
        grille->addWidget(titre, ligne, 0);
        grille->addWidget(AValeur, ligne++, 1);
    };
    valeur(textes_apropos::STelephone, "LabelTelephone", new QLabel(infos.Telephone, panel), "LabelNoTelephone");
    valeur(textes_apropos::SFax, "LabelFax", new QLabel(infos.Fax, panel), "LabelNoFax");
    valeur(textes_apropos::SEmail, "LabelMail", new TLabelLien(infos.AdresseMailSAV[PVQ_TLX], QStringLiteral("mailto:"), panel),
           "LabelEMail");
    valeur(textes_apropos::SSiteWeb, "LabelSiteWeb", new TLabelLien(infos.SiteWEB, QString(), panel), "LabelWeb");
    grille->setColumnStretch(1, 1);
    return panel;
}

} // namespace

void DefinirDonneesAProposBase(std::function<TDonneesAProposBase()> ASource) {
    SourceDonneesAProposBase() = std::move(ASource);
}

TAboutBox::TAboutBox(QWidget* AOwner, int AModeAPropos, const TDonneesAProposBase& ABase)
    : TVqSkinFormArrondie(AOwner), FBase(ABase), FModeAPropos(AModeAPropos) {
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
    FProduit = new QLabel(QTexte(produit), Client());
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
    if (AModeAPropos == 0) colonne->addWidget(PanelPropos(Client()));
    if (AModeAPropos != 0) {
        auto* base = new QWidget(Client());
        base->setObjectName(QStringLiteral("PanelProposBase"));
        base->setFixedWidth(391);
        auto* grille = new QGridLayout(base);
        grille->setContentsMargins(0, 0, 0, 0);
        grille->setVerticalSpacing(2);
        const QString& nomFichier = FBase.Fichier;
        const QFileInfo fichier(nomFichier);
        // A long path breaks after its separators.
        QString nom = AModeAPropos == 1 ? nomFichier : fichier.fileName();
        nom.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
        FNomDeLaBase = new QLabel(nom, base);
        FNomDeLaBase->setObjectName(QStringLiteral("NomDeLaBase"));
        FNomDeLaBase->setWordWrap(true);
        QFont grasBase = FNomDeLaBase->font();
        grasBase.setBold(true);
        FNomDeLaBase->setFont(grasBase);
        int ligneGrille = 0;
        auto ajouterLigne = [&](const char16_t* ATitre, const char* ANomTitre, QWidget* AValeur) {
            auto* titre = new QLabel(QString::fromUtf16(ATitre), base);
            titre->setObjectName(QLatin1String(ANomTitre));
            grille->addWidget(titre, ligneGrille, 0, Qt::AlignTop);
            grille->addWidget(AValeur, ligneGrille, 1);
            ++ligneGrille;
        };
        ajouterLigne(u"Base :", "Label1", FNomDeLaBase);
        FVersion = new QLabel(FBase.Version, base);
        FVersion->setObjectName(QStringLiteral("Label10"));
        ajouterLigne(textes_apropos::SVersionDeLaBase, "Label3", FVersion);
        if (AModeAPropos == 1 && fichier.exists()) {
            const qint64 taille = fichier.size();
            const QString texteTaille = taille >= 1024 ? QString::number(taille / 1024 + 1) + QString::fromUtf16(textes_apropos::SKo)
                                                       : QString::number(taille);
            auto* date = new QLabel(QLocale().toString(fichier.lastModified(), QLocale::ShortFormat), base);
            date->setObjectName(QStringLiteral("Label11"));
            auto* poids = new QLabel(texteTaille, base);
            poids->setObjectName(QStringLiteral("Label13"));
            ajouterLigne(u"Dernière modification :", "Label5", date);
            ajouterLigne(u"Taille du fichier :", "Label6", poids);
        }
        grille->setColumnStretch(1, 1);
        auto* titreCommentaire = new QLabel(QString::fromUtf16(textes_apropos::SCommentaire), base);
        titreCommentaire->setObjectName(QStringLiteral("Label7"));
        grille->addWidget(titreCommentaire, ligneGrille++, 0, 1, 2);
        FMemoApropos = new QPlainTextEdit(base);
        FMemoApropos->setObjectName(QStringLiteral("MemoApropos"));
        FMemoApropos->setFixedHeight(60);
        QPalette blanc = FMemoApropos->palette();
        blanc.setColor(QPalette::Base, Qt::white);
        blanc.setColor(QPalette::Text, Qt::black);
        FMemoApropos->setPalette(blanc);
        FMemoApropos->setAutoFillBackground(true);
        FMemoApropos->setPlainText(FBase.Commentaire.left(cLongueurMaxCommentaire));
        // The base keeps at most 255 characters: what is typed or pasted beyond is cut.
        connect(FMemoApropos, &QPlainTextEdit::textChanged, this, [this] {
            const QString texte = FMemoApropos->toPlainText();
            if (texte.size() <= cLongueurMaxCommentaire) return;
            QTextCursor curseur = FMemoApropos->textCursor();
            const int position = std::min<int>(curseur.position(), cLongueurMaxCommentaire);
            const QSignalBlocker bloqueur(FMemoApropos);
            FMemoApropos->setPlainText(texte.left(cLongueurMaxCommentaire));
            curseur = FMemoApropos->textCursor();
            curseur.setPosition(position);
            FMemoApropos->setTextCursor(curseur);
        });
        grille->addWidget(FMemoApropos, ligneGrille++, 0, 1, 2);
        CommentaireInitial = FMemoApropos->toPlainText();
        FPanelHistorique = new QWidget(base);
        FPanelHistorique->setObjectName(QStringLiteral("PanelHistorique"));
        FPanelHistorique->setFixedHeight(220);
        auto* historique = new QVBoxLayout(FPanelHistorique);
        historique->setContentsMargins(0, 0, 0, 0);
        grille->addWidget(FPanelHistorique, ligneGrille++, 0, 1, 2);
        FCheckBoxAfficherAPropos =
            new QCheckBox(QString::fromUtf16(textes_apropos::SMasquerCetteFenetre), base);
        FCheckBoxAfficherAPropos->setObjectName(QStringLiteral("CheckBoxAfficherAPropos"));
        FCheckBoxAfficherAPropos->setChecked(!AfficherAProposAvantEnregistrerSous);
        grille->addWidget(FCheckBoxAfficherAPropos, ligneGrille++, 0, 1, 2);
        colonne->addWidget(base);
    }
    auto* ligne = new QHBoxLayout;
    ligne->addStretch(1);
    FBtnOk = new TVqbsSkinButton(Client());
    FBtnOk->setObjectName(QStringLiteral("BtnOk"));
    FBtnOk->SetCaption(QString::fromUtf16(textes_apropos::SFermer));
    connect(FBtnOk, &QPushButton::clicked, this, [this] {
        if (FModeAPropos != 0) BtnOKClick();
        close();
    });
    ligne->addWidget(FBtnOk);
    colonne->addLayout(ligne);
    SetClientWidth(411);
    adjustSize();
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
}

void TAboutBox::BtnOKClick() {
    if (FBase.ModifierCommentaire) try {
            FBase.ModifierCommentaire(FMemoApropos->toPlainText());
        } catch (...) {
            // The box closes whatever the base answered.
        }
    AfficherAProposAvantEnregistrerSous = !FCheckBoxAfficherAPropos->isChecked();
}

void TAboutBox::FormHide() {
    if (FModeAPropos == 0 || FCacheTraite) return;
    FCacheTraite = true;
    if (FMemoApropos->toPlainText() != CommentaireInitial && FBase.NotifierModification)
        FBase.NotifierModification();
}

void TAboutBox::hideEvent(QHideEvent* AEvent) {
    TVqSkinFormArrondie::hideEvent(AEvent);
    FormHide();
}

TAboutBox* TAboutBox::MontrerBase(QWidget* AOwner, const TDonneesAProposBase& ABase, int AModeAPropos) {
    auto* boite = new TAboutBox(AOwner, AModeAPropos == 2 ? 2 : 1, ABase);
    if (ABase.Historique)
        if (QWidget* historique = ABase.Historique(boite->FPanelHistorique))
            boite->FPanelHistorique->layout()->addWidget(historique);
    boite->Client()->layout()->activate();
    boite->SetClientHeight(boite->Client()->layout()->sizeHint().height());
    boite->setAttribute(Qt::WA_DeleteOnClose);
    boite->setWindowModality(Qt::ApplicationModal);
    boite->show();
    boite->FBtnOk->setFocus();
    return boite;
}

void TAboutBox::MontrerBaseModale(QWidget* AOwner) {
    const auto& source = SourceDonneesAProposBase();
    if (!source) return;
    // Until it is closed, or hidden by the program's stop.
    TBoucleModale(MontrerBase(AOwner, source(), 1)).Executer();
}

TAboutBox* TAboutBox::Montrer(QWidget* AOwner) {
    auto* boite = new TAboutBox(AOwner);
    boite->setAttribute(Qt::WA_DeleteOnClose);
    boite->setWindowModality(Qt::ApplicationModal);
    boite->show();
    boite->FBtnOk->setFocus();
    return boite;
}
