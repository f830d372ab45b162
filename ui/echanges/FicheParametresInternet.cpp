#include "ui/echanges/FicheParametresInternet.h"

#include "declarations/messaging/ServiceProfilsMessagerie.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/Progression.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "host/JournalEvenementsHTML.h"
#include "host/Patience.h"
#include "messaging/ClientSmtp.h"
#include "messaging/EnvoiCourriersHtml.h"
#include "messaging/GestionProfilsMessagerie.h"
#include "messaging/GestionnaireSMS.h"
#include "messaging/ParametresSmtp.h"
#include "transport/invocation/Interlocuteurs.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/LongueurSaisie.h"
#include "ui/controls/SaisieValeur.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqGroupBox.h"
#include "ui/controls/VqLabelVerrMaj.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqPuceTitre.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QApplication>
#include <cstdlib>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void Information(const String& ATexte) {
    MessageSimple(true, ATexte, String(), GMS_Information, {BMS_OK}, nullptr, true, true);
}
void Erreur(const String& ATexte) {
    MessageSimple(true, ATexte, String(), GMS_Erreur, {BMS_OK}, nullptr, true, true);
}

// Shows the message and gives the focus to the edit when it is empty.
bool Renseigne(QLineEdit* AEdit, const char16_t* AMessage) {
    if (!AEdit->text().isEmpty()) return true;
    Information(AMessage);
    AEdit->setFocus();
    return false;
}

TVqbsSkinEdit* Edit(QWidget* AParent, const char* ANom) {
    auto* e = new TVqbsSkinEdit(AParent);
    e->setObjectName(QString::fromLatin1(ANom));
    return e;
}

// Room for the caption and the skin's rounded ends.
QSize TailleBouton(const QWidget* ABouton) {
    const QSize t = ABouton->sizeHint();
    return {std::max(t.width() + 24, 80), std::max(t.height(), 22)};
}

// The log of the SMTP test, created for its owner alone (a link in its place is not followed),
// and emptied.
bool PreparerFichierTrace(const String& AChemin) {
    namespace fs = std::filesystem;
    const fs::path chemin(ToUtf8(AChemin));
    std::error_code erreur;
    if (!fs::exists(chemin.parent_path(), erreur)) {
        fs::create_directories(chemin.parent_path(), erreur);
        fs::permissions(chemin.parent_path(), fs::perms::owner_all, fs::perm_options::replace, erreur);
    }
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}

} // namespace

// TFrameParametresMessagerie ------------------------------------------------------------------

TFrameParametresMessagerie::TFrameParametresMessagerie(QWidget* AOwner) : TVqSkinFrame(AOwner) {
    // Built here, not by the frame's layout function, which runs before this class exists.
    Construire();
    setObjectName(QStringLiteral("FrameParametresMessagerie"));
    MettreAJourLabelValeurTimeout();
}

void TFrameParametresMessagerie::Construire() {
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(0, 0, 0, 0);
    LabelServeurSMTP = new QLabel(QTexte(u"Courrier sortant (SMTP) :"), this);
    EditSmtp = Edit(this, "EditSmtp");
    LabelPortSMTP = new QLabel(QTexte(u"Numéro de port du courrier sortant (SMTP) :"), this);
    EditPortSmtp = Edit(this, "EditPortSmtp");
    EditPortSmtp->setMaximumWidth(70);
    // A port only: a key or a paste that makes it anything else is refused and said under it.
    LimiterSaisieEntier(EditPortSmtp, 1, 65535,
                        [this] { AvisSousChamp(EditPortSmtp, QTexte(textes_saisie_valeur::SRefusPort)); });
    LabelTimeout = new QLabel(QTexte(u"Délai d'attente du serveur :"), this);
    RegletteTimeout = new TVqbsSkinSlider(Qt::Horizontal, this);
    RegletteTimeout->setObjectName(QStringLiteral("RegletteTimeout"));
    RegletteTimeout->setRange(10, 60);
    RegletteTimeout->setValue(10);
    LabelValeurTimeout = new QLabel(this);
    LabelValeurTimeout->setObjectName(QStringLiteral("LabelValeurTimeout"));
    LabelValeurTimeout->setMinimumWidth(80);
    CheckBoxRequiertAuthentification = new TVqSkinCheckBox(this);
    CheckBoxRequiertAuthentification->setObjectName(QStringLiteral("CheckBoxRequiertAuthentification"));
    CheckBoxRequiertAuthentification->SetCaption(QTexte(u"Mon serveur requiert une authentification"));

    PanelAuthentificationSMTP = new QWidget(this);
    auto* auth = new QGridLayout(PanelAuthentificationSMTP);
    auth->setContentsMargins(20, 0, 0, 0);
    LabelNomCompteSMTP = new QLabel(QTexte(u"Nom de compte :"), PanelAuthentificationSMTP);
    EditNomCompteSMTP = Edit(PanelAuthentificationSMTP, "EditNomCompteSMTP");
    LabelMotDePasseSMTP = new QLabel(QTexte(u"Mot de passe :"), PanelAuthentificationSMTP);
    EditMotDePasseSMTP = new TVqbsSkinPasswordEdit(PanelAuthentificationSMTP);
    EditMotDePasseSMTP->setObjectName(QStringLiteral("EditMotDePasseSMTP"));
    EditMotDePasseSMTP->setEchoMode(QLineEdit::Password);
    LabelVerrMaj = new TVqLabelVerrMaj(PanelAuthentificationSMTP);
    auth->addWidget(LabelNomCompteSMTP, 0, 0);
    auth->addWidget(EditNomCompteSMTP, 0, 1);
    auth->addWidget(LabelMotDePasseSMTP, 1, 0);
    auth->addWidget(EditMotDePasseSMTP, 1, 1);
    auth->addWidget(LabelVerrMaj, 2, 1);

    GroupBoxTLS = new TVqSkinGroupBox(this);
    GroupBoxTLS->SetCaption(QTexte(u"Chiffrement de la communication avec TLS (SSL)"));
    auto* tls = new QVBoxLayout(GroupBoxTLS);
    tls->setSpacing(2);
    tls->setContentsMargins(6, 4, 6, 2);
    auto radio = [&](const char* ANom, const char16_t* ACaption) {
        auto* r = new TVqSkinRadioButton(GroupBoxTLS);
        r->setObjectName(QString::fromLatin1(ANom));
        r->SetCaption(QTexte(ACaption));
        r->setFixedHeight(20);
        tls->addWidget(r);
        return r;
    };
    rbTLSImplicite = radio("rbTLSImplicite", u"Communication chiffrée dès la connexion");
    rbTLSExplicite = radio("rbTLSExplicite", u"Communication chiffrée sur demande du serveur (commande STARTTLS)");
    rbIgnorerStartTls = radio("rbIgnorerStartTls", u"Communication non chiffrée");
    rbTLSExplicite->SetChecked(true);

    grille->addWidget(LabelServeurSMTP, 0, 0);
    grille->addWidget(EditSmtp, 0, 1, 1, 2);
    grille->addWidget(LabelPortSMTP, 1, 0);
    grille->addWidget(EditPortSmtp, 1, 1, Qt::AlignLeft);
    grille->addWidget(LabelTimeout, 2, 0);
    grille->addWidget(RegletteTimeout, 2, 1);
    grille->addWidget(LabelValeurTimeout, 2, 2);
    grille->addWidget(CheckBoxRequiertAuthentification, 3, 0, 1, 3);
    grille->addWidget(PanelAuthentificationSMTP, 4, 0, 1, 3);
    grille->addWidget(GroupBoxTLS, 5, 0, 1, 3);
    CheckBoxRequiertAuthentification->setMinimumHeight(20);
    // As high as its three choices need, under its caption's band.
    GroupBoxTLS->setFixedHeight(GroupBoxTLS->sizeHint().height());

    QObject::connect(RegletteTimeout, &QSlider::valueChanged, this, [this] {
        MettreAJourLabelValeurTimeout();
        if (OnChangement) OnChangement();
    });
    CheckBoxRequiertAuthentification->OnClick = [this] {
        PanelAuthentificationSMTP->setEnabled(CheckBoxRequiertAuthentification->Checked());
        if (OnChangement) OnChangement();
    };
    for (TVqSkinRadioButton* r : {rbTLSImplicite, rbTLSExplicite, rbIgnorerStartTls})
        r->OnClick = [this] {
            if (OnChangement) OnChangement();
        };
    PanelAuthentificationSMTP->setEnabled(false);
    resize(sizeHint().expandedTo(QSize(520, 0)));
}

void TFrameParametresMessagerie::MettreAJourLabelValeurTimeout() {
    LabelValeurTimeout->setText(QTexte(Format(u"%d secondes", {RegletteTimeout->value()})));
}

void TFrameParametresMessagerie::AfficherParametres(const TypeParametresSmtp& AParametres) {
    EditSmtp->setText(QTexte(AParametres.NomServeur));
    EditPortSmtp->setText(QString::number(AParametres.PortIpServeur));
    CheckBoxRequiertAuthentification->SetCheckedSansClic(AParametres.AvecAuthentification);
    EditNomCompteSMTP->clear();
    EditMotDePasseSMTP->clear();
    if (AParametres.AvecAuthentification) try {
            EditNomCompteSMTP->setText(QTexte(EnClair(AParametres.Identifiant)));
            EditMotDePasseSMTP->setText(QTexte(EnClair(AParametres.MotDePasse)));
        } catch (const Exception&) {
            EditNomCompteSMTP->clear();
            EditMotDePasseSMTP->clear();
        }
    if (AParametres.IgnorerStartTls) rbIgnorerStartTls->SetChecked(true);
    else if (AParametres.TLSImplicite) rbTLSImplicite->SetChecked(true);
    else rbTLSExplicite->SetChecked(true);
    PanelAuthentificationSMTP->setEnabled(AParametres.AvecAuthentification);
    RegletteTimeout->setValue(int(AParametres.TimeOut / 1000));
    FAuthentificationSansTLS = AParametres.AuthentificationSansTLS;
}

void TFrameParametresMessagerie::LireParametres(TypeParametresSmtp& AParametres) const {
    AParametres = ParametresSmtpParDefaut();
    AParametres.NomServeur = Trim(STexte(EditSmtp->text()));
    const int32_t port = StrToInt(STexte(EditPortSmtp->text()));
    if (port < 1 || port > 65535)
        throw EConvertError(Format(u"'%s' n'est pas un numéro de port", {STexte(EditPortSmtp->text())}));
    AParametres.PortIpServeur = uint16_t(port);
    AParametres.AvecAuthentification = CheckBoxRequiertAuthentification->Checked();
    AParametres.Identifiant.DeChaine(STexte(EditNomCompteSMTP->text()));
    AParametres.Identifiant.FModeComparaison = 0;
    AParametres.MotDePasse.DeChaine(STexte(EditMotDePasseSMTP->text()));
    AParametres.TLSImplicite = rbTLSImplicite->Checked();
    AParametres.IgnorerStartTls = rbIgnorerStartTls->Checked();
    AParametres.TimeOut = uint32_t(RegletteTimeout->value()) * 1000;
    AParametres.AuthentificationSansTLS = FAuthentificationSansTLS;
}

bool TFrameParametresMessagerie::ParametresValides() {
    if (EditPortSmtp->text().isEmpty()) EditPortSmtp->setText(QStringLiteral("25"));
    if (!Renseigne(EditSmtp, u"Vous devez spécifier le nom ou l'adresse IP du serveur de messagerie.")) return false;
    if (CheckBoxRequiertAuthentification->Checked() &&
        !Renseigne(EditNomCompteSMTP, u"Vous devez spécifier un identifiant pour la connexion au serveur de messagerie."))
        return false;
    return true;
}

// TFicheParametresInternet --------------------------------------------------------------------

std::function<void(const String&)> TFicheParametresInternet::OuvrirFichierTrace = [](const String& AChemin) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QTexte(AChemin)));
};

TFicheParametresInternet::TFicheParametresInternet(QWidget* AOwner) : TFormeArrondieModale(AOwner) {
    setObjectName(QStringLiteral("FicheParametresInternet"));
    SetCaption(QTexte(u"Paramètres de connexion"));
    QWidget* client = Client();

    GroupBoxSmtp = new TVqSkinGroupBox(client);
    GroupBoxSmtp->SetCaption(QTexte(u"Envoi d'e-mails"));
    PanelUtilisateur = new QWidget(GroupBoxSmtp);
    auto* utilisateur = new QGridLayout(PanelUtilisateur);
    utilisateur->setContentsMargins(8, 0, 8, 4);
    PuceParametresUtilisateurs = new TVqSkinPuceTitre(PanelUtilisateur);
    PuceParametresUtilisateurs->SetCaption(QTexte(u"Paramètres utilisateurs"));
    PuceParametresUtilisateurs->setMinimumHeight(20);
    LabelNom = new QLabel(QTexte(u"Nom :"), PanelUtilisateur);
    EditName = Edit(PanelUtilisateur, "EditName");
    LabelEmail = new QLabel(QTexte(u"Adresse de messagerie :"), PanelUtilisateur);
    EditEmail = Edit(PanelUtilisateur, "EditEmail");
    LabelReply = new QLabel(QTexte(u"Adresse de réponse :"), PanelUtilisateur);
    EditReplyTo = Edit(PanelUtilisateur, "EditReplyTo");
    CBConserverUneCopie = new TVqSkinCheckBox(PanelUtilisateur);
    CBConserverUneCopie->setObjectName(QStringLiteral("CBConserverUneCopie"));
    CBConserverUneCopie->SetCaption(QTexte(u"Conserver une copie des e-mails envoyés dans la boite mail :"));
    CBConserverUneCopie->setMinimumHeight(20);
    EditAdresseDesCopies = Edit(PanelUtilisateur, "EditAdresseDesCopies");
    CBEnCopieCachee = new TVqSkinCheckBox(PanelUtilisateur);
    CBEnCopieCachee->setObjectName(QStringLiteral("CBEnCopieCachee"));
    CBEnCopieCachee->SetCaption(QTexte(u"Masquer les adresses des destinataires des e-mails (Copie Cachée)"));
    CBEnCopieCachee->setMinimumHeight(20);
    utilisateur->addWidget(PuceParametresUtilisateurs, 0, 0, 1, 2);
    utilisateur->addWidget(LabelNom, 1, 0);
    utilisateur->addWidget(EditName, 1, 1);
    utilisateur->addWidget(LabelEmail, 2, 0);
    utilisateur->addWidget(EditEmail, 2, 1);
    utilisateur->addWidget(LabelReply, 3, 0);
    utilisateur->addWidget(EditReplyTo, 3, 1);
    utilisateur->addWidget(CBConserverUneCopie, 4, 0, 1, 2);
    utilisateur->addWidget(EditAdresseDesCopies, 5, 1);
    utilisateur->addWidget(CBEnCopieCachee, 6, 0, 1, 2);

    PanelServeurSMTP = new QWidget(GroupBoxSmtp);
    PuceParametresServeurSMTP = new TVqSkinPuceTitre(PanelServeurSMTP);
    PuceParametresServeurSMTP->SetCaption(QTexte(u"Paramètres du serveur de messagerie"));
    BtnRecuperationProfils =
        fabrique::Bouton(QTexte(u"Récupérer un profil de messagerie"), "BtnRecuperationProfils", PanelServeurSMTP);
    BtnRecuperationProfils->hide();
    FFrameMessagerie = new TFrameParametresMessagerie(PanelServeurSMTP);
    FFrameMessagerie->OnChangement = [this] { MettreAJourAvertissementTLS(); };
    LabelAvertissementTLS = new QLabel(GroupBoxSmtp);
    LabelAvertissementTLS->setObjectName(QStringLiteral("LabelAvertissementTLS"));
    LabelAvertissementTLS->setWordWrap(true);
    LabelAvertissementTLS->setStyleSheet(QStringLiteral("color: #c00000;"));
    LabelAvertissementTLS->setText(
        QTexte(u"Attention : le nom de compte et le mot de passe seront envoyés sans chiffrement lorsque la "
          u"communication avec le serveur n'est pas protégée par TLS."));
    LabelAvertissementTLS->hide();
    BtnTesterSmtp =
        fabrique::Bouton(QTexte(u"Tester les paramètres de messagerie"), "BtnTesterSmtp", GroupBoxSmtp);

    GroupBoxSMS = new TVqSkinGroupBox(client);
    GroupBoxSMS->SetCaption(QTexte(u"Envoi de SMS"));
    BtnTesterSMS = fabrique::Bouton(QTexte(u"Tester l'envoi de SMS"), "BtnTesterSMS", GroupBoxSMS);

    PanelBoutons = new QWidget(client);
    auto* rangee = new QHBoxLayout(PanelBoutons);
    rangee->setContentsMargins(0, 4, 8, 4);
    rangee->addStretch();
    BtnAnnuler = fabrique::Bouton(QTexte(u"Annuler"), "BtnAnnuler", PanelBoutons);
    BtnAnnuler->SetCancel(true);
    BtnValider = fabrique::Bouton(QTexte(u"Valider"), "BtnValider", PanelBoutons);
    BtnValider->SetDefault(true);
    rangee->addWidget(BtnAnnuler);
    rangee->addWidget(BtnValider);
    PopupChoixChoixProfil = new TVqSkinPopupMenu(BtnRecuperationProfils);

    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { SetModalResult(cResultatAnnuler); });
    QObject::connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
    QObject::connect(BtnTesterSmtp, &QPushButton::clicked, this, [this] {
        TesterSmtp(QGuiApplication::keyboardModifiers() == (Qt::ControlModifier | Qt::AltModifier));
    });
    QObject::connect(BtnTesterSMS, &QPushButton::clicked, this, [this] { TesterServeurSMS(); });
    QObject::connect(BtnRecuperationProfils, &QPushButton::clicked, this, [this] { BtnRecuperationProfilsClick(); });

    SetClientWidth(600);
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
    DefinirServiceProfils(nullptr);
}

TFicheParametresInternet::~TFicheParametresInternet() = default;

void TFicheParametresInternet::DefinirServiceProfils(IServiceProfilsMessagerie* AService) {
    FServiceProfils = AService;
    FProfils.clear();
    if (AService) try {
            FProfils = AService->RecupererListe();
        } catch (const Exception&) {
            FProfils.clear();
        }
    BtnRecuperationProfils->setVisible(!FProfils.empty());
    Disposer();
}

void TFicheParametresInternet::Disposer() {
    const int largeur = ClientWidth() - 8;
    const int haut = GroupBoxSmtp->HauteurTitre();
    GroupBoxSmtp->setGeometry(4, 4, largeur, GroupBoxSmtp->height());
    PanelUtilisateur->setGeometry(0, haut, largeur, PanelUtilisateur->sizeHint().height());
    const int yServeur = PanelUtilisateur->geometry().bottom() + 1;
    PuceParametresServeurSMTP->setGeometry(8, 0, largeur - 16, 20);
    int yFrame = PuceParametresServeurSMTP->geometry().bottom() + 1;
    if (!BtnRecuperationProfils->isHidden()) {
        const QSize t = TailleBouton(BtnRecuperationProfils);
        BtnRecuperationProfils->setGeometry(8, yFrame + 4, t.width(), t.height());
        yFrame += t.height() + 4;
    }
    yFrame += 4;
    FFrameMessagerie->setGeometry(8, yFrame, largeur - 24, FFrameMessagerie->sizeHint().height());
    PanelServeurSMTP->setGeometry(0, yServeur, largeur, FFrameMessagerie->geometry().bottom() + 1);
    int y = PanelServeurSMTP->geometry().bottom() + 1;
    if (!LabelAvertissementTLS->isHidden()) {
        LabelAvertissementTLS->setGeometry(16, y + 2, largeur - 32, LabelAvertissementTLS->heightForWidth(largeur - 32));
        y = LabelAvertissementTLS->geometry().bottom() + 1;
    }
    const QSize t = TailleBouton(BtnTesterSmtp);
    BtnTesterSmtp->setGeometry(largeur - t.width() - 12, y + 4, t.width(), t.height());
    GroupBoxSmtp->resize(largeur, BtnTesterSmtp->geometry().bottom() + 9);
    int yBoutons;
    if (!GroupBoxSMS->isHidden()) {
        const QSize s = TailleBouton(BtnTesterSMS);
        BtnTesterSMS->setGeometry(largeur - s.width() - 12, GroupBoxSMS->HauteurTitre() + 4, s.width(), s.height());
        GroupBoxSMS->setGeometry(4, GroupBoxSmtp->geometry().bottom() + 5, largeur, BtnTesterSMS->geometry().bottom() + 9);
        yBoutons = GroupBoxSMS->geometry().bottom() + 5;
    } else {
        yBoutons = GroupBoxSMS->geometry().top() + 4;
    }
    PanelBoutons->setGeometry(0, yBoutons, ClientWidth(), PanelBoutons->sizeHint().height());
    SetClientHeight(PanelBoutons->geometry().bottom() + 1);
}

void TFicheParametresInternet::MettreAJourAvertissementTLS() {
    TypeParametresSmtp p;
    bool avertir = false;
    try {
        FFrameMessagerie->LireParametres(p);
        // AUTH may go in clear only when the setting allows it and no TLS is sure to protect it.
        avertir = p.AvecAuthentification && p.AuthentificationSansTLS && !p.TLSImplicite;
    } catch (const Exception&) {
    }
    if (avertir == !LabelAvertissementTLS->isHidden()) return;
    LabelAvertissementTLS->setVisible(avertir);
    Disposer();
}

void TFicheParametresInternet::AfficherParametres(const TypeParametresSmtp& AParametres) {
    FFrameMessagerie->AfficherParametres(AParametres);
    FConfirmes = AParametres.Confirmes;
    EditName->setText(QTexte(AParametres.NomExpediteur));
    EditEmail->setText(QTexte(AParametres.AdresseExpediteur));
    EditReplyTo->setText(QTexte(AParametres.AdresseReponse));
    CBConserverUneCopie->SetCheckedSansClic(AParametres.ConserverUneCopie);
    EditAdresseDesCopies->setText(QTexte(AParametres.AdresseDesCopies));
    CBEnCopieCachee->SetCheckedSansClic(AParametres.TousEnCopieCachee);
    MettreAJourAvertissementTLS();
}

void TFicheParametresInternet::LireParametres(TypeParametresSmtp& AParametres) const {
    FFrameMessagerie->LireParametres(AParametres);
    AParametres.Confirmes = FConfirmes;
    AParametres.NomExpediteur = STexte(EditName->text());
    AParametres.AdresseExpediteur = STexte(EditEmail->text());
    AParametres.AdresseReponse = STexte(EditReplyTo->text());
    AParametres.ConserverUneCopie = CBConserverUneCopie->Checked();
    AParametres.AdresseDesCopies = STexte(EditAdresseDesCopies->text());
    AParametres.TousEnCopieCachee = CBEnCopieCachee->Checked();
}

bool TFicheParametresInternet::ParametresValides() {
    if (!Renseigne(EditName, u"Vous devez spécifier le nom de l'expéditeur.")) return false;
    if (!Renseigne(EditEmail, u"Vous devez spécifier l'adresse électronique de l'expéditeur.")) return false;
    if (CBConserverUneCopie->Checked() &&
        !Renseigne(EditAdresseDesCopies, u"Vous devez spécifier l'adresse électronique de destination des copies."))
        return false;
    return FFrameMessagerie->ParametresValides();
}

void TFicheParametresInternet::BtnValiderClick() {
    if (!ParametresValides()) return;
    // A port that is no number is refused here, not after the dialog closed.
    try {
        TypeParametresSmtp p;
        LireParametres(p);
    } catch (const Exception& e) {
        Information(e.Message());
        FFrameMessagerie->EditPortSmtp->setFocus();
        return;
    }
    FConfirmes = true;
    SetModalResult(cResultatOK);
}

void TFicheParametresInternet::BtnRecuperationProfilsClick() {
    PopupChoixChoixProfil->clear();
    for (size_t i = 0; i < FProfils.size(); ++i) {
        QAction* action = PopupChoixChoixProfil->addAction(QTexte(FProfils[i].Nom));
        QObject::connect(action, &QAction::triggered, this, [this, i] { SurChoixProfil(i); });
    }
    BtnRecuperationProfils->setDown(true);
    const QPoint coin = BtnRecuperationProfils->mapToGlobal(QPoint(0, BtnRecuperationProfils->height()));
    PopupChoixChoixProfil->Popup(coin.x(), coin.y());
    BtnRecuperationProfils->setDown(false);
}

void TFicheParametresInternet::SurChoixProfil(size_t AIndice) {
    if (AIndice < FProfils.size()) FFrameMessagerie->AfficherParametres(FProfils[AIndice].Parametres);
    MettreAJourAvertissementTLS();
}

String TFicheParametresInternet::CheminFichierTestSmtp() {
    const String dossier = TJournalEvenementsHTML::DossierDonneesUtilisateur();
    return dossier.empty() ? String() : dossier + u"/" + SNomFichierTestSmtp;
}

void TFicheParametresInternet::TesterSmtp(bool ATraceFichier) {
    if (!ParametresValides()) return;
    std::unique_ptr<TCustomTraceur> traceFichier;
    String chemin;
    if (ATraceFichier) {
        chemin = CheminFichierTestSmtp();
        if (!chemin.empty() && PreparerFichierTrace(chemin)) traceFichier = std::make_unique<TCustomTraceur>(chemin);
    }
    TCustomTraceur* traceur = traceFichier ? traceFichier.get() : FTraceur;
    ComPtr<IProgression> patience =
        CreerPatienceSkinnee(QTexte(u"Test des paramètres de messagerie en cours...").toStdU16String());
    const bool confirmes = FConfirmes;
    FConfirmes = true;
    String echec;
    bool reussi = false;
    try {
        TypeParametresSmtp parametres;
        LireParametres(parametres);
        FConfirmes = confirmes;
        TClientSmtp client(parametres, nullptr, traceur);
        client.Tester();
        reussi = true;
    } catch (const Exception& e) {
        FConfirmes = confirmes;
        echec = e.Message();
    }
    patience = nullptr;
    if (reussi) Information(u"La connexion avec le serveur de messagerie a pu être établie à partir de ce poste.");
    else Erreur(String(u"La connexion avec le serveur de messagerie a échoué") + u"\r\n\r\n" + echec);
    if (traceFichier) {
        traceFichier.reset();
        if (OuvrirFichierTrace) OuvrirFichierTrace(chemin);
    }
}

void TFicheParametresInternet::TesterServeurSMS() {
    TypeEnteteSMS entete;
    entete.NoClient = u"12345";
    entete.NoEtablissement = u"1234567A";
    entete.Produit = u"TLX";
    bool reussi = false;
    try {
        std::unique_ptr<TGestionnaireSMS> gestionnaire = TGestionnaireSMS::CreerGestionnaireSMS();
        TDateTime date = 0;
        CodeRetourServeurSMS code{};
        String texte, titre;
        gestionnaire->GetDateEcheance(entete, date, code, texte, titre);
        reussi = true;
    } catch (const Exception&) {
    }
    if (reussi) {
        Information(u"La communication avec le serveur de SMS a pu être établie à partir de ce poste\r\n\r\n"
                    u"Pensez à renseigner le numéro d'identification de l'établissement dans « Paramètres > "
                    u"Etablissement > Identité ».");
        return;
    }
    // The proxies are the environment's (http_proxy, https_proxy), not settings of a desktop: a
    // proxy an older version kept in its own settings and the environment lacks is named, so
    // that the user can declare it there.
    const String programme = STexte(QCoreApplication::applicationName());
    TypeParametresProxy ancien;
    ChargerParametresProxy(ancien);
    const bool proxyEnvironnement = [] {
        for (const char* nom : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
            if (const char* valeur = std::getenv(nom); valeur && *valeur) return true;
        return false;
    }();
    const String declarer = u"- Si vous utilisez un proxy, vérifiez que ce dernier est bien déclaré au serveur : les "
                            u"variables http_proxy et https_proxy de son environnement.";
    const String ancienProxy =
        ancien.NomProxy.empty() || proxyEnvironnement
            ? String(u"\r\n\r\n")
            : Format(u"\r\nDans une version précédente vous aviez déclaré le proxy : %0:s sur le port %1:d\r\n"
                     u"Ce dernier n'est pas déclaré dans l'environnement du serveur.\r\n"
                     u"Reportez-y l'adresse et le numéro de port ci-dessus avant de relancer le test d'envoi de "
                     u"SMS.\r\n\r\n",
                     {ancien.NomProxy, int32_t(ancien.PortIpProxy)});
    Erreur(String(u"L'envoi de SMS est impossible\r\n\r\n") + declarer + ancienProxy +
           Format(u"- Vérifiez que votre anti-virus ne bloque pas le processus "
                  u"%0:s.\r\n\r\n- Vérifiez que le pare-feu de votre ordinateur autorise le processus %0:s à "
                  u"utiliser le port http (80).\r\n\r\n- Le cas échéant, vérifiez que le pare-feu de votre réseau "
                  u"ne filtre pas ce qui transite par le port http (80).",
                  {programme}));
}

// TDemandeParametresInternet -----------------------------------------------------------------

bool TDemandeParametresInternet::EditerParametres(TypeParametresSmtp& AParametres, TCustomTraceur* ATraceur) {
    TFicheParametresInternet fiche(nullptr);
    fiche.AfficherParametres(AParametres);
    fiche.SetTraceur(ATraceur);
    ComPtr<IServiceProfilsMessagerie> service;
    if (TListeProxiesServicesInvocables* liste = GetListeProxiesInterlocuteur(InterlocuteurProfilsMessagerie))
        service = ObtenirServiceProfilsMessagerie(liste);
    fiche.DefinirServiceProfils(service.get());
    const bool valide = fiche.ShowModal() == cResultatOK;
    if (valide) fiche.LireParametres(AParametres);
    return valide;
}

void TDemandeParametresInternet::Installer() {
    DefinirEditeurParametresSmtp([](TypeParametresSmtp& AParametres) {
        return TDemandeParametresInternet::EditerParametres(AParametres, nullptr);
    });
}
