#include "ui/utilisateurs/DialoguesMotDePasse.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "ui/controls/BoucleModale.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/LongueurSaisie.h"
#include "ui/controls/SaisieDynamique.h"
#include "ui/controls/VqLabelVerrMaj.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A copy of a typed password, wiped when it goes.
class TTexteSecret {
public:
    explicit TTexteSecret(const QLineEdit* AChamp) : FTexte(AChamp->text().toStdU16String()) {}
    ~TTexteSecret() { std::fill(FTexte.begin(), FTexte.end(), u'\0'); }
    TTexteSecret(const TTexteSecret&) = delete;
    TTexteSecret& operator=(const TTexteSecret&) = delete;
    const String& Texte() const { return FTexte; }

private:
    String FTexte;
};

TypeMotDePasseChiffre Chiffrer(const QLineEdit* AChamp) {
    TTexteSecret texte(AChamp);
    TypeMotDePasseChiffre m;
    m.DeChaine(texte.Texte());
    return m;
}

// A stored value that does not decipher matches nothing.
bool MemeMotDePasse(const TypeMotDePasseChiffre& AReference, const QLineEdit* AChamp) {
    TTexteSecret texte(AChamp);
    try {
        return AReference.MemeValeurQue(StringView(texte.Texte()));
    } catch (const Exception&) {
        return false;
    }
}

// A value never set is no password; one that does not decipher is taken as one, so that it
// is asked for (and never matched).
bool AvecMotDePasse(const TypeMotDePasseChiffre& AMotDePasse) {
    if (AMotDePasse.FValeurChiffree.empty()) return false;
    try {
        return !AMotDePasse.MemeValeurQue(StringView(u""));
    } catch (const Exception&) {
        return true;
    }
}

int LongueurUtile(const QLineEdit* AChamp) {
    TTexteSecret texte(AChamp);
    String utile = Trim(texte.Texte());
    const int n = int(utile.size());
    std::fill(utile.begin(), utile.end(), u'\0');
    return n;
}

// Every message of these windows refuses what was typed.
void Message(const String& ATexte) {
    MessageSimple(true, ATexte, String(), GMS_Erreur, {BMS_OK}, nullptr, false, true);
}

TVqbsSkinPasswordEdit* ChampMotDePasse(QWidget* AParent, const char* ANom, const char16_t* ALibelle) {
    auto* champ = new TVqbsSkinPasswordEdit(AParent);
    champ->setObjectName(QLatin1String(ANom));
    champ->setAccessibleName(QTexte(ALibelle));
    champ->setEchoMode(QLineEdit::Password);
    return champ;
}

} // namespace

void EffacerSaisieSecrete(QLineEdit* AChamp) {
    if (!AChamp) return;
    QString texte = AChamp->text(); // shares the field's characters
    // setText, not clear(): setting the text drops the field's undo history, whereas clearing
    // records the removed characters in it.
    AChamp->setText(QString());
    // The copy is now the only holder: overwritten in place, no other copy made.
    std::fill(texte.data(), texte.data() + texte.size(), QChar(u'\0'));
}

// ---------------------------------------------------------------------------------------

TFormeMotDePasseModale::TFormeMotDePasseModale(QWidget* AOwner) : TVqSkinFormArrondie(AOwner) {
    // Each box sizes itself to its fields (SetClientHeight): a window manager's resize must not
    // cut them.
    SetTailleMinimale(TTailleMinimale::Taille);
}

int TFormeMotDePasseModale::ShowModal() {
    FModalResult = 0;
    setWindowModality(Qt::ApplicationModal);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
    show();
    TBoucleModale boucle(this);
    FBoucle = &boucle;
    if (FModalResult == 0) boucle.Executer();
    FBoucle = nullptr;
    hide();
    // Hidden from outside (the program's end hides every window): cancelled.
    if (FModalResult == 0) FModalResult = mrCancelMotDePasse;
    return FModalResult;
}

void TFormeMotDePasseModale::Terminer(int AModalResult) {
    FModalResult = AModalResult;
    if (FBoucle) FBoucle->Quitter();
}

void TFormeMotDePasseModale::closeEvent(QCloseEvent* AEvent) {
    // Escape and the band's close button cancel.
    if (FModalResult == 0) Terminer(mrCancelMotDePasse);
    AEvent->ignore();
    hide();
}

// ---------------------------------------------------------------------------------------

TDlgVerificationMDP::TDlgVerificationMDP(QWidget* AOwner) : TFormeMotDePasseModale(AOwner) {
    setObjectName(QStringLiteral("DlgVerificationMDP"));
    SetCaption(QTexte(u"Connexion"));
    QWidget* client = Client();
    auto* grille = new QGridLayout;
    LUserName = new QLabel(QTexte(u"Identifiant"), client);
    PUserName = new TVqbsSkinEdit(client);
    PUserName->setEnabled(false);
    Label1 = new QLabel(QTexte(u"Mot de passe :"), client);
    // A stored password of any length is typed here (the start's file may give a longer one).
    EditMotDePasse = ChampMotDePasse(client, "EditMotDePasse", u"Mot de passe");
    EditMotDePasse->installEventFilter(this);
    VqLabelVerrMaj1 = new TVqLabelVerrMaj(client);
    grille->addWidget(LUserName, 0, 0);
    grille->addWidget(PUserName, 0, 1);
    grille->addWidget(Label1, 1, 0);
    grille->addWidget(EditMotDePasse, 1, 1);
    grille->addWidget(VqLabelVerrMaj1, 2, 1);

    PanelBouton = new QWidget(client);
    auto* rangee = new QHBoxLayout(PanelBouton);
    rangee->addStretch();
    BtnCancel = new TVqbsSkinButton(PanelBouton);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->SetCaption(QTexte(u"Annuler"));
    BtnCancel->SetCancel(true);
    BtnCancel->SetModalResult(mrCancelMotDePasse);
    BtnOK = new TVqbsSkinButton(PanelBouton);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->SetCaption(QTexte(u"OK"));
    BtnOK->SetDefault(true);
    BtnOK->SetModalResult(mrOkMotDePasse);
    rangee->addWidget(BtnCancel);
    rangee->addWidget(BtnOK);
    for (TVqbsSkinButton* b : {BtnCancel, BtnOK}) b->installEventFilter(this);
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });

    auto* colonne = new QVBoxLayout(client);
    colonne->addLayout(grille);
    colonne->addWidget(PanelBouton);
    SetClientWidth(330);
    SetClientHeight(client->sizeHint().height());
}

TDlgVerificationMDP::~TDlgVerificationMDP() { EffacerSaisieSecrete(EditMotDePasse); }

void TDlgVerificationMDP::showEvent(QShowEvent* AEvent) {
    TFormeMotDePasseModale::showEvent(AEvent);
    FormShow();
}

void TDlgVerificationMDP::FormShow() {
    Label1->setText(QTexte(u"Mot de passe") + QTexte(u" :"));
    BtnOK->SetCaption(QTexte(u"Valider"));
    BtnCancel->SetCaption(QTexte(u"Annuler"));
    LUserName->setText(QTexte(u"Identifiant de connexion") + QTexte(u" :"));
    AutoriserSaisie();
    EditMotDePasse->setFocus();
}

void TDlgVerificationMDP::AutoriserSaisie() {
    for (QWidget* w : std::initializer_list<QWidget*>{BtnOK, BtnCancel, EditMotDePasse, this}) w->setEnabled(true);
}

void TDlgVerificationMDP::InterdireSaisie() {
    for (QWidget* w : std::initializer_list<QWidget*>{BtnOK, BtnCancel, EditMotDePasse}) w->setEnabled(false);
}

void TDlgVerificationMDP::BtnOKClick() {
    InterdireSaisie();
    Terminer(mrOkMotDePasse);
}

void TDlgVerificationMDP::BtnCancelClick() { Terminer(mrCancelMotDePasse); }

bool TDlgVerificationMDP::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AObjet == EditMotDePasse && AEvent->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(AEvent)->key();
        // Enter goes to OK and presses it.
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            BtnOK->setFocus();
            if (BtnOK->isEnabled()) BtnOK->ExecuterClic();
            return true;
        }
    }
    if ((AObjet == BtnOK || AObjet == BtnCancel) && AEvent->type() == QEvent::MouseButtonPress)
        TerminerSaisieDynamique(false);
    return TFormeMotDePasseModale::eventFilter(AObjet, AEvent);
}

bool VerifierMotDePasse(const String& AStrMessage, const TypeMotDePasseChiffre& AMotDePasseReference,
                        const TypeLoginChiffre& ALogin) {
    TDlgVerificationMDP dlg;
    dlg.SetCaption(AStrMessage.empty() ? QTexte(u"Identification") : QString::fromStdU16String(AStrMessage));
    dlg.PUserName->setText(QString::fromStdU16String(ALogin.EnChaineOuVide()));
    dlg.EditMotDePasse->clear();
    bool resultat = false;
    for (int essai = 0; essai < 3 && !resultat; ++essai) {
        dlg.AutoriserSaisie();
        if (dlg.ShowModal() != mrOkMotDePasse) break;
        resultat = MemeMotDePasse(AMotDePasseReference, dlg.EditMotDePasse);
        EffacerSaisieSecrete(dlg.EditMotDePasse);
        if (!resultat) MessageSimpleSansRetour(u"Mot de passe incorrect !", String(), 2500, GMS_Erreur, {}, true);
    }
    return resultat;
}

// ---------------------------------------------------------------------------------------

TFicheMotDePasse::TFicheMotDePasse(QWidget* AOwner) : TFormeMotDePasseModale(AOwner) {
    setObjectName(QStringLiteral("FicheMotDePasse"));
    QWidget* client = Client();
    auto* colonne = new QVBoxLayout(client);

    PanelInitial = new QWidget(client);
    auto* initial = new QVBoxLayout(PanelInitial);
    Label1 = new QLabel(QTexte(u"Vous pouvez définir un mot de passe"), PanelInitial);
    Label3 = new QLabel(QTexte(u"pour l'application"), PanelInitial);
    Label4 = new QLabel(QTexte(u"en mode chef d'établissement :"), PanelInitial);
    for (QLabel* l : {Label1, Label3, Label4}) initial->addWidget(l);

    PanelPassword = new QWidget(client);
    auto* actuel = new QVBoxLayout(PanelPassword);
    LabelPassword = new QLabel(QTexte(u"Mot de passe :"), PanelPassword);
    LabelPassword->setAlignment(Qt::AlignCenter);
    // The current password as it is stored, whatever its length: one given by the start's file
    // may be longer than the new ones this form makes.
    Password = ChampMotDePasse(PanelPassword, "Password", u"Mot de passe actuel");
    actuel->addWidget(LabelPassword);
    actuel->addWidget(Password);

    PanelNewPassword = new QWidget(client);
    auto* nouveau = new QGridLayout(PanelNewPassword);
    LabelNouveau = new QLabel(QTexte(u"Nouveau mot de passe :"), PanelNewPassword);
    Label2 = new QLabel(QTexte(u"Confirmation du mot de passe :"), PanelNewPassword);
    NewPassword = ChampMotDePasse(PanelNewPassword, "NewPassword", u"Nouveau mot de passe");
    ConfirmPassword = ChampMotDePasse(PanelNewPassword, "ConfirmPassword", u"Confirmation du mot de passe");
    LabelLongueur = new QLabel(PanelNewPassword);
    LabelLongueur->setObjectName(QStringLiteral("LabelLongueurMotDePasse"));
    LabelLongueur->setWordWrap(true);
    // Room for the refusal's two lines, so that the form keeps its size when it shows.
    LabelLongueur->setMinimumHeight(2 * LabelLongueur->fontMetrics().lineSpacing() + 2);
    for (QLineEdit* champ : std::initializer_list<QLineEdit*>{NewPassword, ConfirmPassword}) {
        LimiterLongueurSaisie(champ, LongueurMaximale, [this] { MontrerLongueur(true); });
        connect(champ, &QLineEdit::textEdited, this, [this] { MontrerLongueur(false); });
    }
    MontrerLongueur(false);
    nouveau->addWidget(LabelNouveau, 0, 0);
    nouveau->addWidget(NewPassword, 0, 1);
    nouveau->addWidget(Label2, 1, 0);
    nouveau->addWidget(ConfirmPassword, 1, 1);
    nouveau->addWidget(LabelLongueur, 2, 1);

    PanelBouton = new QWidget(client);
    auto* rangee = new QHBoxLayout(PanelBouton);
    VqLabelVerrMaj1 = new TVqLabelVerrMaj(PanelBouton);
    rangee->addWidget(VqLabelVerrMaj1);
    rangee->addStretch();
    BtnOk = new TVqbsSkinButton(PanelBouton);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->SetCaption(QTexte(u"Valider"));
    BtnCancel = new TVqbsSkinButton(PanelBouton);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->SetCaption(QTexte(u"Annuler"));
    BtnCancel->SetCancel(true);
    BtnCancel->SetModalResult(mrCancelMotDePasse);
    rangee->addWidget(BtnOk);
    rangee->addWidget(BtnCancel);

    for (QWidget* p : {PanelInitial, PanelPassword, PanelNewPassword, PanelBouton}) colonne->addWidget(p);
    colonne->addStretch();

    Password->installEventFilter(this);
    NewPassword->installEventFilter(this);
    connect(NewPassword, &QLineEdit::textChanged, this, [this] { NewPasswordChange(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });
    SetClientWidth(380);
}

TFicheMotDePasse::~TFicheMotDePasse() {
    for (QLineEdit* champ : std::initializer_list<QLineEdit*>{Password, NewPassword, ConfirmPassword})
        EffacerSaisieSecrete(champ);
}

void TFicheMotDePasse::showEvent(QShowEvent* AEvent) {
    TFormeMotDePasseModale::showEvent(AEvent);
    FormShow();
}

void TFicheMotDePasse::FormShow() {
    FEnregistre = false;
    if (Mode == 0) {
        Terminer(mrCancelMotDePasse);
        return;
    }
    const bool avecActuel = AvecMotDePasse(Compte.MotDePasse);
    PanelPassword->setVisible(Mode == 2 && avecActuel);
    PanelInitial->setVisible(Mode == 1);
    PanelNewPassword->setVisible(true);
    if (Mode == 1) {
        SetCaption(QTexte(u"Définition d'un mot de passe"));
        LabelNouveau->setText(QTexte(u"Mot de passe :"));
        Label1->setText(QTexte(u"Définissez le mot de passe du SPR"));
        Label3->hide();
        Label4->hide();
        NewPassword->setFocus();
    } else {
        if (Compte.SuperUtilisateur) {
            SetCaption(avecActuel ? QTexte(u"Modification du mot de passe de l'administrateur")
                                  : QTexte(u"Définition du mot de passe de l'administrateur"));
            LabelPassword->setText(QTexte(u"Mot de passe de l'administrateur") + QTexte(u" ") +
                                   QTexte(u" :"));
        } else {
            const QString login = QString::fromStdU16String(Compte.Login.EnChaineOuVide());
            SetCaption((avecActuel ? QTexte(u"Modification du mot de passe de")
                                   : QTexte(u"Définition du mot de passe de")) +
                       QTexte(u" ") + login);
            LabelPassword->setText(QTexte(u"Mot de passe de") + QTexte(u" ") + login + QTexte(u" :"));
        }
        LabelNouveau->setText(QTexte(u"Nouveau mot de passe :"));
        (avecActuel ? Password : NewPassword)->setFocus();
    }
    BtnOk->setEnabled(false);
    // The visible panels with the layout's margins and spacings: every field at its own height.
    Client()->layout()->invalidate();
    SetClientHeight(Client()->layout()->sizeHint().height());
}

void TFicheMotDePasse::PasswordKeyPress() {
    if (Mode != 2) return;
    if (!MemeMotDePasse(Compte.MotDePasse, Password))
        Message(u"Mot de passe actuel incorrect !");
    else
        NewPassword->setFocus();
}

// Valider is enabled, and Enter presses it, once the new password is long enough.
void TFicheMotDePasse::NewPasswordChange() {
    const bool assez = LongueurUtile(NewPassword) >= LongueurMinimale;
    BtnOk->setEnabled(assez);
    BtnOk->SetDefault(assez);
}

void TFicheMotDePasse::MontrerLongueur(bool ARefus) {
    LabelLongueur->setText(ARefus ? TexteLimiteLongueurSaisie(LongueurMaximale)
                                  : QTexte(Format(u"De %d à %d caractères.", LongueurMinimale, LongueurMaximale)));
    QPalette palette = LabelLongueur->palette();
    palette.setColor(QPalette::WindowText, ARefus ? QColor(0xB0, 0x20, 0x20) : QColor(0x55, 0x55, 0x55));
    LabelLongueur->setPalette(palette);
    QFont police = LabelLongueur->font();
    police.setBold(ARefus);
    LabelLongueur->setFont(police);
}

void TFicheMotDePasse::NewPasswordKeyPress() {
    if (LongueurUtile(NewPassword) < LongueurMinimale) {
        Message(u"Le mot de passe doit contenir au minimum" + String(u" ") + IntToStr(LongueurMinimale) + u" " +
                u"caractères");
        BtnOk->SetDefault(false);
    } else {
        ConfirmPassword->setFocus();
        BtnOk->SetDefault(true);
    }
}

void TFicheMotDePasse::BtnOkClick() {
    const bool avecActuel = AvecMotDePasse(Compte.MotDePasse);
    if (Mode == 2 && !MemeMotDePasse(Compte.MotDePasse, Password)) {
        Message(u"Mot de passe incorrect");
        Password->setFocus();
        return;
    }
    {
        TTexteSecret nouveau(NewPassword), confirmation(ConfirmPassword);
        if (nouveau.Texte() != confirmation.Texte()) {
            if (!confirmation.Texte().empty()) {
                Message(u"Le nouveau mot de passe et sa confirmation sont différents !");
            } else {
                Message(u"Veuillez confirmer votre nouveau mot de passe !");
                ConfirmPassword->setFocus();
            }
            return;
        }
        if (Mode == 2 && avecActuel) {
            TTexteSecret actuel(Password);
            if (nouveau.Texte() == actuel.Texte()) {
                Terminer(mrOkMotDePasse);
                return;
            }
        }
    }
    // The current password goes with the new one: the service checks it again.
    const TypeMotDePasseChiffre actuel = Mode == 2 && avecActuel ? Chiffrer(Password) : Compte.MotDePasse;
    const TypeMotDePasseChiffre nouveau = Chiffrer(NewPassword);
    if (Enregistrer && Enregistrer(actuel, nouveau)) {
        FEnregistre = true;
        for (QLineEdit* champ : std::initializer_list<QLineEdit*>{Password, NewPassword, ConfirmPassword})
            EffacerSaisieSecrete(champ);
        Terminer(mrOkMotDePasse);
    }
}

void TFicheMotDePasse::BtnCancelClick() { Terminer(mrCancelMotDePasse); }

bool TFicheMotDePasse::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AEvent->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(AEvent)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            if (AObjet == Password) {
                PasswordKeyPress();
                return true;
            }
            if (AObjet == NewPassword) {
                NewPasswordKeyPress();
                return true;
            }
        }
    }
    return TFormeMotDePasseModale::eventFilter(AObjet, AEvent);
}

bool ChangerMotDePasse(int AMode, const TypeCompteMotDePasse* ACompte, const TEnregistrerMotDePasse& AEnregistrer) {
    if (!ACompte) return false;
    if (!ACompte->MDPModifiable) {
        Message(u"Votre mot de passe est verrouillé, vous ne pouvez pas le modifier.");
        return false;
    }
    TFicheMotDePasse fiche;
    fiche.Mode = AMode;
    fiche.Compte = *ACompte;
    fiche.Enregistrer = AEnregistrer;
    return fiche.ShowModal() == mrOkMotDePasse;
}
