#include "ui/shell/FicheGlobale.h"

#include "foundation/text/ChainesRessources.h"
#include "ui/controls/VqPopupMenu.h"

#include <QCoreApplication>
#include <QFileInfo>

TLX_RESOURCESTRING(Chaines_Tlx, RS_EcranPriBases, u"Bases")
TLX_RESOURCESTRING(FicGlobale, RS_DefautExtTlx, u"tlx")
TLX_RESOURCESTRING(FicGlobale, RS_FilterCFG, u"Fichier CFG (*.CFG)")
TLX_RESOURCESTRING(FicGlobale, RS_DefautExtCFG, u"CFG")

namespace fiche_globale {

QString Texte(const TChaineRessource& AChaine) {
    return QString::fromStdU16String(String(AChaine));
}

// A dialog of Qt's own, so that it behaves the same everywhere and tests can drive it.
void Preparer(QFileDialog& ADialogue, QFileDialog::AcceptMode AMode, QFileDialog::FileMode AFichiers) {
    ADialogue.setOption(QFileDialog::DontUseNativeDialog);
    ADialogue.setAcceptMode(AMode);
    ADialogue.setFileMode(AFichiers);
}

} // namespace fiche_globale

// TFichier -------------------------------------------------------------------------------------------

void TFichier::SetCharge(bool AValeur) {
    if (AValeur == FCharge) return;
    FCharge = AValeur;
    if (OnCharge) OnCharge(this);
    if (!AValeur) SetModifie(false);
}

void TFichier::SetModifie(bool AValeur) {
    if (AValeur == FModifie) return;
    FModifie = AValeur;
    if (OnModifie) OnModifie(this);
}

void TFichier::SetActive(bool AValeur) {
    if (AValeur == FActive) return;
    FActive = AValeur;
    if (OnActivation) OnActivation(this, AValeur);
}

void TFichier::SetRepertoire(const QString& AValeur) {
    QString dossier = AValeur;
    while (dossier.size() > 1 && dossier.endsWith(u'/')) dossier.chop(1);
    if (dossier == FRepertoire) return;
    FRepertoire = dossier;
    if (OnNomFichier) OnNomFichier(this);
}

void TFichier::SetNomFichier(const QString& AValeur) {
    if (AValeur == FNomFichier) return;
    FNomFichier = AValeur;
    if (OnNomFichier) OnNomFichier(this);
}

// TFicheGlobale ----------------------------------------------------------------------------------------

TFicheGlobale::TFicheGlobale(IPreferencesUtilisateur* APreferences, QObject* AParent)
    : QObject(AParent), FPreferences(APreferences) {
    using fiche_globale::Preparer;
    Preparer(FOpenDialogTlx, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    Preparer(FSaveDialogTLX, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    FSaveDialogTLX.setDefaultSuffix(QStringLiteral("Tlx"));
    FSaveDialogTLX.setNameFilter(QStringLiteral("Bases TLX (*.Tlx)"));
    Preparer(FOpenDialogDAT, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    FOpenDialogDAT.setDefaultSuffix(QStringLiteral("DAT"));
    FOpenDialogDAT.setNameFilter(QStringLiteral("FichierDAT (*.DAT *.Dat)"));
    Preparer(FOpenDialogCFG, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    Preparer(FSaveDialogCFG, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    FPopUpDonnees = std::make_unique<TVqPopupMenu>();
    TVqPopupMenu& menu = *FPopUpDonnees;
    menu.MenuItemHeight = 21;
    menu.SeparatorHeight = 21;
    menu.BarWidth = 20;
    menu.FlatMenu = true;
    menu.RayonCourbure = 8;
    menu.Degrade = false;
    menu.UseSystemFont = false;
    menu.Police = QFont(QStringLiteral("Arial"), 9);
    menu.FontMenuTitre.setFamily(QStringLiteral("Arial"));
    menu.FontMenuTitre.setBold(true);
    ConstruireFiltres();
    ChargerDossiersArchivage();
}

TFicheGlobale::~TFicheGlobale() = default;

void TFicheGlobale::ConstruireFiltres() {
    using fiche_globale::Texte;
    const QString bases = Texte(RS_EcranPriBases);
    FOpenDialogTlx.setNameFilters({QStringLiteral("%1 TLX (*.tlx)").arg(bases), QStringLiteral("%1 TLX (*.bak)").arg(bases),
                                   QStringLiteral("%1 TLX (*.tmp)").arg(bases), QStringLiteral("%1 TLX (*.arch)").arg(bases)});
    FOpenDialogTlx.setDefaultSuffix(Texte(RS_DefautExtTlx));
    for (QFileDialog* d : {&FOpenDialogCFG, &FSaveDialogCFG}) {
        d->setNameFilter(Texte(RS_FilterCFG));
        d->setDefaultSuffix(Texte(RS_DefautExtCFG));
    }
}

void TFicheGlobale::ChargerDossiersArchivage() {
    FDossiersArchivage.clear();
    if (!FPreferences) return;
    bool nombre = false;
    const int n = FPreferences->Lire(QStringLiteral("NombreRepertoiresArchives")).toInt(&nombre);
    if (!nombre) return;
    for (int i = 1; i <= n; ++i) {
        const QString dossier = FPreferences->Lire(QStringLiteral("RepArch%1").arg(i));
        if (!dossier.isEmpty() && !FDossiersArchivage.contains(dossier)) FDossiersArchivage << dossier;
    }
    FDossiersArchivage.sort();
}

void TFicheGlobale::AjouterUnDossierDArchivage(const QString& ADossier) {
    if (FDossiersArchivage.size() >= NombreMaxDossiersArchivage) return;
    if (!ADossier.isEmpty() && !FDossiersArchivage.contains(ADossier)) {
        FDossiersArchivage << ADossier;
        FDossiersArchivage.sort();
    }
    if (!FPreferences) return;
    FPreferences->Ecrire(QStringLiteral("NombreRepertoiresArchives"), QString::number(FDossiersArchivage.size()));
    for (int i = 0; i < FDossiersArchivage.size(); ++i)
        FPreferences->Ecrire(QStringLiteral("RepArch%1").arg(i + 1), FDossiersArchivage[i]);
}

bool TFicheGlobale::ChoisirBaseAOuvrir(QString& ANomFichier) {
    const QString propose = NomFichierParDefaut ? NomFichierParDefaut() : QString();
    const QFileInfo fichier(propose);
    if (!propose.isEmpty() && fichier.exists()) {
        FOpenDialogTlx.setDirectory(fichier.absolutePath());
        FOpenDialogTlx.selectFile(fichier.fileName());
    } else {
        FOpenDialogTlx.setDirectory(QString());
        FOpenDialogTlx.selectFile(QString());
    }
    FOpenDialogTlx.selectNameFilter(FOpenDialogTlx.nameFilters().value(0));
    if (!ExecuterDialogue(FOpenDialogTlx)) return false;
    const QStringList choisis = FOpenDialogTlx.selectedFiles();
    if (choisis.isEmpty()) return false;
    ANomFichier = choisis.first();
    return true;
}

QString RepertoireApplication() {
    static const QString dossier = QCoreApplication::applicationDirPath() + u'/';
    return dossier;
}
