#include "ui/bureau/FicheEnvoiCourrierAssistance.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/JournauxEvenements.h"
#include "host/Patience.h"
#include "merge/BaseSourceFusion.h"
#include "messaging/ClientSmtp.h"
#include "messaging/ParametresSmtp.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "ui/bureau/CourrierAssistance.h"
#include "ui/controls/GardeClic.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/SaisieValeur.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/principale/DialogueFichiers.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

TLX_CLASS_IMPL(TFicheEnvoiCourrierAssistance)

namespace fiche_courrier_assistance {

TFicheEnvoiCourrierAssistance* g_ouverte = nullptr;

QLineEdit* Edit(const char* ANom, QWidget* AParent, int ALongueur = 200) {
    auto* e = new QLineEdit(AParent);
    e->setObjectName(QString::fromLatin1(ANom));
    e->setMaxLength(ALongueur);
    return e;
}
void Refus(const String& ATexte) {
    MessageSimple(true, ATexte, u"Envoi impossible !", GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false,
                  true);
}

} // namespace fiche_courrier_assistance

TFicheEnvoiCourrierAssistance* FicheEnvoiCourrierAssistanceOuverte() {
    return fiche_courrier_assistance::g_ouverte;
}

TFicheEnvoiCourrierAssistance::TFicheEnvoiCourrierAssistance(TCourrierAssistance* ACourrier, int AOptions, QWidget* AOwner)
    : TVqSkinFormArrondie(AOwner), FCourrier(ACourrier), FOptions(AOptions) {
    namespace f = fiche_courrier_assistance;
    setObjectName(QStringLiteral("FicheEnvoiCourrierAssistance"));
    SetCaption(QStringLiteral("Poser une question au service d'assistance"));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(10, 8, 10, 8);
    auto* champs = new QFormLayout;
    EditNomEtablissement = f::Edit("EditNomEtablissement", Client());
    champs->addRow(QStringLiteral("Nom de l'établissement :"), EditNomEtablissement);
    EditNomExpediteur = f::Edit("EditNomExpediteur", Client());
    // The customer's reference beside the sender's name, when there is one.
    const QString reference = QTexte(Trim(ACourrier->InformationClient.NumeroClient));
    champs->addRow(reference.isEmpty() ? QStringLiteral("Nom de l'expéditeur : *")
                                       : QStringLiteral("Nom de l'expéditeur (Réf. client : %1) : *").arg(reference),
                   EditNomExpediteur);
    auto* telephone = new QHBoxLayout;
    EditTelephone = f::Edit("EditTelephone", Client(), 17);
    EditTelephone->setInputMask(QStringLiteral("99 99 99 99 99 99;-"));
    EditTelephone->setFixedWidth(130);
    // A click anywhere in it types where the number goes on.
    CurseurAuPremierVide(EditTelephone);
    RBDirect = fabrique::Case<TVqSkinRadioButton>(QStringLiteral("Direct"), "RBDirect", Client());
    RBStandard = fabrique::Case<TVqSkinRadioButton>(QStringLiteral("Standard"), "RBStandard", Client());
    RBDirect->SetGroupeIndex(1);
    RBStandard->SetGroupeIndex(1);
    telephone->addWidget(EditTelephone);
    telephone->addWidget(RBDirect);
    telephone->addWidget(RBStandard);
    telephone->addStretch();
    champs->addRow(QStringLiteral("Téléphone : *"), telephone);
    EditContact = f::Edit("EditContact", Client());
    champs->addRow(QStringLiteral("Nom de votre contact :"), EditContact);
    EditEmailDest = f::Edit("EditEmailDest", Client());
    champs->addRow(QStringLiteral("E-Mail du destinataire : *"), EditEmailDest);
    colonne->addLayout(champs);
    CBAvecBase = fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Joindre une base de données"), "CBAvecBase",
                                                 Client());
    colonne->addWidget(CBAvecBase);
    auto* fichier = new QHBoxLayout;
    EditNomFichier = f::Edit("EditNomFichier", Client(), 4096);
    fichier->addWidget(EditNomFichier, 1);
    BtnParcourir = new TVqbsSkinButton(Client());
    BtnParcourir->setObjectName(QStringLiteral("BtnParcourir"));
    BtnParcourir->SetCaption(QStringLiteral("Parcourir..."));
    BtnParcourir->setFixedSize(85, 24);
    fichier->addWidget(BtnParcourir);
    colonne->addLayout(fichier);
    colonne->addWidget(new QLabel(QStringLiteral("Description du problème : *"), Client()));
    MemoDescription = new QPlainTextEdit(Client());
    MemoDescription->setObjectName(QStringLiteral("MemoDescription"));
    MemoDescription->setMinimumHeight(140);
    // Tab goes on to the next control, as in every other field of the form: a tab typed in the
    // description would keep the keyboard from reaching the buttons.
    MemoDescription->setTabChangesFocus(true);
    colonne->addWidget(MemoDescription, 1);
    CBAvecCaptureEcran =
        fabrique::Case<TVqSkinCheckBox>(QStringLiteral("Insérer la capture écran (Vous pouvez faire une "
                                                       "capture à tout moment avec [Ctrl + Impr. écran])"),
                                        "CBAvecCaptureEcran", Client());
    CBAvecCaptureEcran->setVisible(AOptions & 2);
    colonne->addWidget(CBAvecCaptureEcran);
    auto* bas = new QHBoxLayout;
    bas->addWidget(new QLabel(QStringLiteral("Les champs marqués d'un astérisque (*) sont obligatoires."), Client()));
    bas->addStretch();
    BtnAnnuler = new TVqbsSkinButton(Client());
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->SetCaption(QStringLiteral("Annuler"));
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->setFixedSize(85, 24);
    BtnValider = new TVqbsSkinButton(Client());
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->SetCaption(QStringLiteral("Envoyer"));
    BtnValider->setFixedSize(85, 24);
    bas->addWidget(BtnAnnuler);
    bas->addWidget(BtnValider);
    colonne->addLayout(bas);

    // Filled from the mail.
    EditNomEtablissement->setText(QTexte(ACourrier->NomEtablissement));
    EditNomExpediteur->setText(QTexte(ACourrier->NomExpediteur));
    EditTelephone->setText(
        QTexte(TCourrierAssistance::FormatageTelephonePourAffichage(ACourrier->Telephone())));
    (ACourrier->TelephoneDirect ? RBDirect : RBStandard)->SetCheckedSansClic(true);
    EditContact->setText(QTexte(ACourrier->NomContact));
    EditEmailDest->setText(QTexte(ACourrier->EMailContact));
    const bool base = TCourrierAssistance::VerificationExistenceBase(ACourrier->NomBase);
    CBAvecBase->SetCheckedSansClic(ACourrier->AvecBase && base);
    CBAvecBase->setEnabled(base);
    EditNomFichier->setText(AOptions & 1 ? QFileInfo(QTexte(ACourrier->NomBase)).fileName()
                                         : QTexte(ACourrier->NomBase));
    EditNomFichier->setEnabled(!(AOptions & 1));
    BtnParcourir->setEnabled(!(AOptions & 1));
    BtnParcourir->setVisible(!(AOptions & 1));
    QString description;
    for (const String& l : ACourrier->Description) description += QTexte(l) + QLatin1Char('\n');
    MemoDescription->setPlainText(description.trimmed());
    // Off at first; as the administrator left it when the form comes back after a failed send.
    CBAvecCaptureEcran->SetCheckedSansClic(ACourrier->InclureCaptureEcran && !ACourrier->CaptureEcran.empty());
    CBAvecCaptureEcran->setEnabled(!ACourrier->CaptureEcran.empty());

    // One mail per click: a double click never sends it twice.
    ConnecterClicGarde(BtnValider, this, [this] { Envoyer(); });
    // Enter in the phone number goes on to the contact.
    QObject::connect(EditTelephone, &QLineEdit::returnPressed, this, [this] { EditContact->setFocus(); });
    QObject::connect(BtnParcourir, &QAbstractButton::clicked, this, [this] { Parcourir(); });
    QObject::connect(EditNomFichier, &QLineEdit::editingFinished, this, [this] { QuitterNomFichier(); });
    QObject::connect(BtnAnnuler, &QAbstractButton::clicked, this, [this] { Annuler(); });
    Client()->layout()->activate();
    SetClientWidth(std::max(550, colonne->sizeHint().width()));
    SetClientHeight(std::max(468, colonne->sizeHint().height()));
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void TFicheEnvoiCourrierAssistance::Lire() {
    namespace f = fiche_courrier_assistance;
    TCourrierAssistance& c = *FCourrier;
    c.NomEtablissement = STexte(EditNomEtablissement->text());
    c.NomExpediteur = STexte(EditNomExpediteur->text());
    c.SetTelephone(STexte(EditTelephone->text().remove(QLatin1Char('-'))));
    c.TelephoneDirect = RBDirect->Checked();
    c.NomContact = STexte(EditContact->text());
    c.EMailContact = STexte(EditEmailDest->text().trimmed());
    c.AvecBase = CBAvecBase->Checked();
    if (!(FOptions & 1)) c.NomBase = STexte(EditNomFichier->text().trimmed());
    c.Description.clear();
    for (const QString& l : MemoDescription->toPlainText().split(QLatin1Char('\n')))
        c.Description.push_back(STexte(l));
    c.InclureCaptureEcran = CBAvecCaptureEcran->Checked();
}

void TFicheEnvoiCourrierAssistance::Envoyer() {
    namespace f = fiche_courrier_assistance;
    Lire();
    switch (FCourrier->VerificationConformiteInfos()) {
    case TECIAucun:
        break;
    case TECIBase:
        if (FOptions & 1) break; // the copy in memory is missing: sent without it
        f::Refus(u"La base de données n'existe pas ou le chemin d'accès n'est pas correct.");
        EditNomFichier->setFocus();
        return;
    case TECIDescription:
        f::Refus(u"Un des champs obligatoires n'est pas rempli.");
        MemoDescription->setFocus();
        return;
    case TECINomExpediteur:
        f::Refus(u"Un des champs obligatoires n'est pas rempli.");
        EditNomExpediteur->setFocus();
        return;
    case TECITelephone:
        f::Refus(u"Un des champs obligatoires n'est pas rempli.");
        EditTelephone->setFocus();
        return;
    case TECIEmail:
        f::Refus(u"Un des champs obligatoires n'est pas rempli.");
        EditEmailDest->setFocus();
        return;
    }
    FResultat = 1;
    hide();
}

void TFicheEnvoiCourrierAssistance::Parcourir() {
    namespace f = fiche_courrier_assistance;
    const QString saisi = EditNomFichier->text().trimmed();
    QString nom = saisi.isEmpty() ? QString() : QFileInfo(saisi).fileName();
    const QString dossier = saisi.isEmpty() ? TVqDialogueFichiers::RepertoireFichierLocalParDefaut(QStringLiteral("tlx"))
                                            : QFileInfo(saisi).absolutePath();
    if (!TVqDialogueFichiers::ChoisirFichier(
            nom, TVqDialogueFichiers::FiltreQt(QTexte(FCourrier->FiltreRecherche)), QStringLiteral("tlx"),
            dossier, QString(), QString(), {}, this))
        return;
    FCourrier->NomBase = STexte(nom);
    EditNomFichier->setText(nom);
    ActualiserDonneesBase();
    const bool existe = TCourrierAssistance::VerificationExistenceBase(FCourrier->NomBase);
    CBAvecBase->setEnabled(existe);
    if (!existe) CBAvecBase->SetCheckedSansClic(false);
}

void TFicheEnvoiCourrierAssistance::ActualiserDonneesBase() {
    // Reading the file may ask a question, which takes the focus from the file name's edit.
    FQuitteNomFichier = true;
    const bool lue = FCourrier->ActualiserVersionBase();
    FQuitteNomFichier = false;
    // Unread, the name typed stays.
    if (lue) EditNomEtablissement->setText(QTexte(FCourrier->NomEtablissement));
}

void TFicheEnvoiCourrierAssistance::QuitterNomFichier() {
    namespace f = fiche_courrier_assistance;
    if ((FOptions & 1) || FQuitteNomFichier) return;
    const QString nom = EditNomFichier->text().trimmed();
    if (nom.isEmpty() || TCourrierAssistance::VerificationExistenceBase(STexte(nom))) {
        // Another file: its own establishment and version.
        const bool autre = !nom.isEmpty() && STexte(nom) != FCourrier->NomBase;
        FCourrier->NomBase = STexte(nom);
        if (autre) ActualiserDonneesBase();
        CBAvecBase->setEnabled(!nom.isEmpty());
        if (nom.isEmpty()) CBAvecBase->SetCheckedSansClic(false);
    } else if (QApplication::focusWidget() != BtnAnnuler) {
        // The box takes the focus from the edit, which would end its entry a second time.
        FQuitteNomFichier = true;
        MessageSimple(true, u"Vérifier le nom et le chemin d'accès de la base.", u"Base de données inexistante !",
                      GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
        FQuitteNomFichier = false;
        CBAvecBase->SetCheckedSansClic(false);
        CBAvecBase->setEnabled(false);
        EditNomFichier->setFocus();
    }
    EditNomFichier->setText(QTexte(FCourrier->NomBase));
}

void TFicheEnvoiCourrierAssistance::Annuler() {
    FResultat = 2;
    hide();
}

int TFicheEnvoiCourrierAssistance::ShowModal() {
    FResultat = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    fiche_courrier_assistance::g_ouverte = this;
    QEventLoop boucle;
    while (FResultat == 0 && isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    fiche_courrier_assistance::g_ouverte = nullptr;
    hide();
    return FResultat == 0 ? 2 : FResultat;
}

String NomEtablissementPrincipal(TNetBase* ABase, String* AReference) {
    auto* base = ABase ? dynamic_cast<TBaseXiBrv*>(ABase->BaseXi()) : nullptr;
    if (!base || !base->XiEtablissementBase()) return {};
    TXiEtablissementBase* etablissements = base->XiEtablissementBase();
    const uint32_t numero = etablissements->NumeroEtablissementPrincipal();
    if (numero == 0 || !etablissements->Existe(numero)) return {};
    TypeEtablissementBase principal{};
    etablissements->LireArticle(numero, principal);
    if (AReference) *AReference = principal.ReferenceClient;
    TXiEtablissement* annuaires = etablissements->Etablissements();
    if (!annuaires || !annuaires->Existe(principal.NumeroEtablissement)) return {};
    TypeEtablissement annuaire{};
    annuaires->LireArticle(principal.NumeroEtablissement, annuaire);
    return annuaire.Nom;
}

bool LancerCourrierAssistance(const TParametresCourrierAssistance& AParametres) {
    // The connection tested first; while it fails the parameters are asked again (the caller's
    // editor), until they pass or the administrator gives up.
    TypeParametresSmtp smtp;
    for (;;) {
        if (!AParametres.ParametresSmtp || !AParametres.ParametresSmtp(smtp)) return false;
        try {
            ExecuterAvecPatience(u"Vérification de la connexion au serveur de messagerie",
                                 [&] { TClientSmtp(smtp, nullptr, nullptr).Tester(); });
            break;
        } catch (const Exception& e) {
            MessageSimple(true,
                          u"La connexion avec le serveur SMTP a échoué (" + e.Message() +
                              u"). \nVeuillez compléter vos paramètres de connexion.",
                          u"", GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
        }
    }
    TCourrierAssistance courrier;
    TNetBase* chargee = AParametres.BaseChargee;
    const String nomChargee = chargee ? chargee->NomFichier() : String();
    courrier.InformationClient = AParametres.Client;
    if (!AParametres.NomApplication.empty()) courrier.NomApplication = AParametres.NomApplication;
    courrier.NomProduit = AParametres.NomProduit;
    courrier.VersionLogiciel = AParametres.VersionLogiciel;
    courrier.EMailContact = AParametres.EMailAssistance;
    courrier.NomBase = AParametres.NomBase.empty() ? nomChargee : AParametres.NomBase;
    courrier.NomEtablissement = AParametres.NomEtablissement;
    courrier.VersionBase = AParametres.VersionBase;
    courrier.AvecVersionBase = !AParametres.VersionBase.empty() && AParametres.VersionBase != AParametres.VersionLogiciel;
    courrier.CaptureEcran = AParametres.CaptureEcran;
    courrier.LireDonneesBase = AParametres.LireDonneesBase;
    courrier.FiltreRecherche = u"Bases TLX  (*.tlx)|*.tlx|Bases TLX (*.bak)|*.bak|Bases TLX (*.tmp)|*.tmp";
    const auto informer = [](const String& ATexte) {
        MessageSimple(true, ATexte, u"", GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
    };
    const auto oui = [](const String& ATexte, const String& ATitre) {
        return MessageSimple(true, ATexte, ATitre, GMS_Question, TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, false,
                             true) == cReponseMessageSimpleOui;
    };
    const auto copier = [&courrier, chargee] {
        String copie;
        ExecuterAvecPatience(u"Copie de la base", [&] { copie = courrier.CopierBase(chargee); });
        return copie;
    };
    if (AParametres.EnvoiBaseEnMemoire) {
        // The loaded base as it stands in memory, written into the mail's private folder.
        courrier.NomBase = copier();
        if (courrier.NomBase.empty()) {
            informer(SCopieBaseImpossible);
            return false;
        }
    }
    // A mail that could not be sent brings the form back with everything typed in it: the
    // administrator mends what the failure names, or gives up with Annuler.
    for (;;) {
        {
            TFicheEnvoiCourrierAssistance fiche(&courrier, 2 | (AParametres.EnvoiBaseEnMemoire ? 1 : 0));
            if (fiche.ShowModal() != 1) return false;
        }
        const String nomSaisi = courrier.NomBase;
        courrier.NomFichierZip.clear();
        // The base holds the users' passwords: it goes only when the administrator says so again.
        bool avecBase = courrier.AvecBase && TCourrierAssistance::VerificationExistenceBase(courrier.NomBase);
        if (avecBase) avecBase = oui(SAvertissementBaseAvecMotsDePasse, u"Envoi de la base");
        String annexes;
        if (avecBase && !AParametres.EnvoiBaseEnMemoire && chargee &&
            AnsiSameText(ExpandFileName(courrier.NomBase), ExpandFileName(nomChargee))) {
            const bool modifiee = AParametres.BaseModifiee
                                      ? AParametres.BaseModifiee()
                                      : chargee->ControleurModifications() && chargee->ControleurModifications()->GetModifiee();
            if (modifiee && AParametres.EnregistrerBase && oui(SEnregistrerAvantEnvoi, u"")) AParametres.EnregistrerBase();
            // Never the file the server appends its commits to: a copy from memory, with the
            // companions that lie beside the loaded base.
            const String copie = copier();
            if (copie.empty()) {
                informer(SCopieBaseImpossible);
                avecBase = false;
            } else {
                courrier.NomBase = copie;
                annexes = nomChargee;
            }
        }
        if (avecBase)
            ExecuterAvecPatience(u"Compactage de la base en cours ...",
                                 [&] { courrier.Compacter(avecBase, AParametres.Journal, annexes); });
        String resultat;
        bool envoye = false;
        ExecuterAvecPatience(u"Envoi de l'e-mail en cours", [&] { envoye = courrier.EnvoyerMailAssistance(smtp, &resultat); });
        MessageSimple(true, resultat, u"", envoye ? GMS_Information : GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr,
                      false, true);
        if (envoye) return true;
        // The form shows the base chosen, never the copy made for this mail.
        courrier.NomBase = nomSaisi;
    }
}

bool LancerCourrierAssistanceBaseChargee(bool AEnvoiBaseEnMemoire,
                                         const std::function<bool(TypeParametresSmtp&)>& AEditerParametres,
                                         const std::function<bool()>& AEnregistrerBase) {
    TParametresCourrierAssistance p;
    p.EMailAssistance = SAdresseAssistance;
    p.EnvoiBaseEnMemoire = AEnvoiBaseEnMemoire;
    p.EnregistrerBase = AEnregistrerBase;
    const ComPtr<IInformationApplication> information = GetInformationApplication();
    if (information) {
        p.VersionLogiciel = information->GetTexteVersion(4, TexteVersionSansNom);
        p.NomApplication = information->GetNomApplication();
        p.NomProduit = information->GetNomProduitLong();
    }
    const ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    if (liste && liste->NetBaseChargee(0)) {
        p.BaseChargee = liste->GetNetBase(0);
        p.BaseModifiee = [liste] { return liste->NetBaseModifiee(0); };
        if (information) p.VersionBase = information->TexteVersion(p.BaseChargee->GetVersion(), 4, TexteVersionSansNom);
        p.NomEtablissement = NomEtablissementPrincipal(p.BaseChargee, &p.Client.NumeroClient);
    }
    // Another base file chosen in the form: read aside, read-only, never saved. The loaded
    // base's own file gives what is in memory.
    const String chargee = p.BaseChargee ? p.BaseChargee->NomFichier() : String();
    const String etablissementCharge = p.NomEtablissement, versionChargee = p.VersionBase;
    p.LireDonneesBase = [chargee, etablissementCharge, versionChargee, information](
                            const String& AFichier, String& AEtablissement, String& AVersion) {
        if (!chargee.empty() && AnsiSameText(ExpandFileName(AFichier), ExpandFileName(chargee))) {
            AEtablissement = etablissementCharge;
            AVersion = versionChargee;
            return true;
        }
        TBaseSourceFusion lue{int32_t(NumeroBaseCourante)};
        if (!lue.Ouvrir(AFichier, {TBaseSourceFusion::cEtatLectureSeule}) || !lue.NetBase()) return false;
        AEtablissement = NomEtablissementPrincipal(lue.NetBase());
        // The version the file was written with, not the one a read converts it to.
        const TypeVersion ecrite = lue.NetBase()->GetVersionEcriture();
        AVersion = information ? information->TexteVersion(ecrite == TypeVersion() ? lue.NetBase()->GetVersion() : ecrite,
                                                           4, TexteVersionSansNom)
                               : String();
        return true;
    };
    if (const ComPtr<IJournauxEvenements> journaux = GetJournauxEvenements()) journaux->GetNomFichier(0, p.Journal);
    if (const QClipboard* presse = QGuiApplication::clipboard(); presse && !presse->image().isNull()) {
        QByteArray png;
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        presse->image().save(&tampon, "PNG");
        p.CaptureEcran.assign(png.constData(), size_t(png.size()));
    }
    // The stored parameters first; after a failed test, as the administrator edits them.
    auto demandes = std::make_shared<int>(0);
    p.ParametresSmtp = [demandes, AEditerParametres](TypeParametresSmtp& AParametres) {
        if ((*demandes)++ == 0) {
            ChargerParametresSmtp(AParametres);
            return true;
        }
        if (!AEditerParametres || !AEditerParametres(AParametres)) return false;
        EnregistrerParametresSmtp(AParametres);
        return true;
    };
    return LancerCourrierAssistance(p);
}
