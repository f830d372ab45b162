#include "ui/principale/ActionsFichierBase.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/JournauxEvenements.h"
#include "ui/controls/ChainesQt.h"
#include "ui/principale/AboutBox.h"
#include "ui/shell/FenetresAttente.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

namespace ta = textes_actions_base;

IAdministrationServeur* Serveur() {
    TFenetrePrincipale* fenetre = FenetrePrincipale();
    return fenetre ? fenetre->Serveur() : nullptr;
}

// The messages of these routines tell a failure; a check refused before anything was written
// only informs.
void Erreur(const String& AMessage, TypeGenreMessageSimple AGenre = GMS_Erreur) {
    MessageSimple(true, AMessage, String(), AGenre, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

void Journaliser(const String& APriorite, const QString& ATexteCourt, const QString& ATexte) {
    JournaliserEvenement(ta::SCategorieSauvegarde, APriorite, STexte(ATexteCourt), STexte(ATexte), 1);
}

// The wait screen while a file is written; gone when the routine ends, whatever happens.
class TEcranEnregistrement {
public:
    TEcranEnregistrement() : FPatience(CreerPatience(ta::SEnregistrementEnCours)) {
        if (FPatience) FPatience->Demarrer();
    }
    ~TEcranEnregistrement() { Fermer(); }
    void Fermer() {
        if (FPatience) FPatience->Arreter();
        FPatience = nullptr;
    }

private:
    ComPtr<IProgression> FPatience;
};

} // namespace

bool LanceParLesOutilsDeTest() {
    for (QString argument : QCoreApplication::arguments().mid(1)) {
        while (argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1Char('/'))) argument.remove(0, 1);
        if (argument.compare(QLatin1String("UnitTests"), Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

bool EnregistrerBase() {
    IAdministrationServeur* serveur = Serveur();
    if (!serveur || !serveur->BaseChargee()) return false;
    TEcranEnregistrement ecran;
    const TypeEcritureBase ecriture = serveur->EcrireBase();
    if (ecriture.Reussie) return true;
    if (ecriture.ControlePreEcriture) {
        ecran.Fermer();
        Erreur(ecriture.Message, GMS_Information);
        return false;
    }
    // A failure reported by the base is treated as one raised: the data must end somewhere.
    Journaliser(priorites_journal::Anomalie,
                ecriture.Rapport ? QStringLiteral("Exception EResultat levée à l'écriture")
                                 : QStringLiteral("Exception générique levée à l'ecriture"),
                QTexte(ecriture.Message));
    ecran.Fermer();
    if (ecriture.DisqueNonPret && !ecriture.Message.empty()) Erreur(ecriture.Message);
    Erreur(ta::SEchecEnregistrement);
    if (EnregistrerSous(QString(), false)) return true;
    EcritureForceeEnLocal();
    return false;
}

bool EnregistrerBaseEtActualiser() {
    const bool enregistree = EnregistrerBase();
    if (TFenetrePrincipale* fenetre = FenetrePrincipale()) fenetre->Actualiser();
    return enregistree;
}

bool EnregistrerSous(const QString& AFichier, bool ARetenter) {
    TFenetrePrincipale* fenetre = FenetrePrincipale();
    IAdministrationServeur* serveur = Serveur();
    if (!serveur || !serveur->BaseChargee()) return false;
    // The user asked to see the base's details before each save as.
    if (AfficherAProposAvantEnregistrerSous) TAboutBox::MontrerBaseModale(fenetre);
    QString fichier = AFichier;
    // The user's cancellation answers False silently.
    if (!fenetre->ChoisirFichier(true, fichier)) return false;
    TypeEcritureBase ecriture;
    {
        TEcranEnregistrement ecran;
        ecriture = serveur->EcrireBaseSous(STexte(fichier));
    }
    if (ecriture.Reussie) {
        fenetre->Actualiser();
        return true;
    }
    if (ecriture.ControlePreEcriture) {
        Erreur(ecriture.Message, GMS_Information);
        return false;
    }
    Journaliser(priorites_journal::Anomalie, QStringLiteral("Exception levée à l'enregistrement sous"),
                fichier + QStringLiteral(" : ") + QTexte(ecriture.Message));
    Erreur(ta::SEchecEnregistrement);
    if (!ARetenter) return false;
    if (EnregistrerSous(fichier, false)) return true;
    EcritureForceeEnLocal();
    return false;
}

TypeEcritureBase EcrireCopieBase(const QString& AFichier, bool AConfirmer) {
    IAdministrationServeur* serveur = Serveur();
    if (!serveur || !serveur->BaseChargee()) return TypeEcritureBase{false};
    if (QFileInfo::exists(AFichier)) {
        if (AConfirmer) {
            String question = ta::SRemplacerFichier;
            question.replace(question.find(u"%s"), 2, u"\r\n");
            if (MessageSimple(true, question, String(), GMS_Question, TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr,
                              false, true) != 6)
                return TypeEcritureBase{false};
        }
        QFile::remove(AFichier);
    }
    return serveur->EcrireCopieBase(STexte(AFichier));
}

QString DossierRestauration() {
    QString racine;
    if (ComPtr<IInformationApplication> information = GetInformationApplication()) {
        String dossier;
        information->GetRepertoire(GR_DonneesUtilisateur, 2, dossier, true);
        racine = QTexte(dossier);
    }
    if (racine.isEmpty()) racine = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString dossier = QDir(racine).filePath(QStringLiteral("Restore"));
    QDir().mkpath(dossier);
    return dossier;
}

QString EcritureForceeEnLocal() {
    IAdministrationServeur* serveur = Serveur();
    if (!serveur) return {};
    const QString entete = QString::fromUtf16(ta::SEcritureForcee);
    try {
        const QString base = QTexte(serveur->NomFichierBase());
        Journaliser(priorites_journal::Informations, entete + QStringLiteral(" INIT"), QStringLiteral("Nom Base : ") + base);
        const QString fichier =
            QDir(DossierRestauration())
                .filePath(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) + QLatin1Char('_') +
                          QFileInfo(base).fileName());
        const QString texte = fichier + QStringLiteral(" sur ") + NomOrdinateur();
        Journaliser(priorites_journal::Informations, entete + QStringLiteral(" Tentative d'écriture"), texte);
        const TypeEcritureBase ecriture = EcrireCopieBase(fichier, false);
        Journaliser(ecriture.Reussie ? priorites_journal::Informations : priorites_journal::Anomalie,
                    entete + (ecriture.Reussie ? QStringLiteral(" SUCCES") : QStringLiteral(" ECHEC")), texte);
        return ecriture.Reussie ? fichier : QString();
    } catch (const std::exception& e) {
        Journaliser(priorites_journal::Anomalie, entete + QStringLiteral(" Echec non géré"), QString::fromUtf8(e.what()));
        return {};
    }
}

bool DemanderEnregistrement(bool& AEnregistre) {
    AEnregistre = false;
    IAdministrationServeur* serveur = Serveur();
    if (!serveur || !serveur->BaseChargee() || !serveur->Modifiee() || LanceParLesOutilsDeTest()) return true;
    const int32_t reponse = MessageSimple(true, ta::SEnregistrerModifications, String(), GMS_Question,
                                          TypeBoutonsMessageSimple{BMS_Oui, BMS_Non, BMS_Annuler}, nullptr, false, true);
    if (reponse == 7) return true;
    if (reponse != 6) return false; // Cancel, or the box closed
    AEnregistre = true;
    // A save that did not happen keeps the base open with its changes.
    return FenetrePrincipale()->Enregistrer(nullptr);
}

bool DemanderFermetureBase() {
    bool enregistre = false;
    if (!DemanderEnregistrement(enregistre)) return false;
    IAdministrationServeur* serveur = Serveur();
    if (serveur && serveur->BaseChargee()) {
        FenetrePrincipale()->AvantFermetureBase();
        FermerBase(true);
    }
    return true;
}

void FermerBase(bool) {
    if (IAdministrationServeur* serveur = Serveur()) serveur->FermerBase();
}

bool CreerBase(const QString& AFichier, bool) {
    IAdministrationServeur* serveur = Serveur();
    if (!serveur) return false;
    TEcranEnregistrement ecran;
    return serveur->CreerBase(STexte(AFichier));
}

bool OuvrirFichierBase(const QString& AFichier, bool, bool AVerifierFormat, TypeOptionsOuvertureBase) {
    IAdministrationServeur* serveur = Serveur();
    if (!serveur || !DemanderFermetureBase()) return false;
    if (!serveur->OuvrirBase(STexte(AFichier))) return false;
    // A file of another format is kept as it was: the base is written under a new name at once.
    if (AVerifierFormat && QFileInfo(AFichier).suffix().compare(QLatin1String("tlx"), Qt::CaseInsensitive) != 0 &&
        !EnregistrerSous(QString(), true)) {
        serveur->FermerBase();
        return false;
    }
    return true;
}

QString NomOrdinateur() { return QSysInfo::machineHostName().left(15); }
