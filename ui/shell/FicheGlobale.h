#pragma once
// What several windows share: the file dialogs for bases and configuration files (Qt's own
// dialogs, not the system's, so that tests drive them), the file-state component, the data
// popup menu, the colour dialog's settings and the user's archive folders, kept in the user's
// preferences.

#include "foundation/text/TypesAffichage.h"

#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class TVqbsSkinData;
class TVqPopupMenu;

// The user's preferences as the program keeps them (the session's preferences file).
struct IPreferencesUtilisateur {
    virtual ~IPreferencesUtilisateur() = default;
    virtual QString Lire(const QString& ANom) = 0;
    virtual bool Ecrire(const QString& ANom, const QString& AValeur) = 0;
};

// The state of one file a window works on; each setter fires its event on a change only.
class TFichier {
public:
    bool Consulte = false;
    bool Charge() const { return FCharge; }
    bool Modifie() const { return FModifie; }
    bool Active() const { return FActive; }
    const QString& Repertoire() const { return FRepertoire; }
    const QString& NomFichier() const { return FNomFichier; }
    // Unloading also drops the unsaved mark.
    void SetCharge(bool AValeur);
    void SetModifie(bool AValeur);
    void SetActive(bool AValeur);
    // Kept without its trailing "/", the root excepted.
    void SetRepertoire(const QString& AValeur);
    void SetNomFichier(const QString& AValeur);

    std::function<void(TFichier*)> OnCharge;
    std::function<void(TFichier*)> OnModifie;
    std::function<void(TFichier*)> OnNomFichier;
    std::function<void(TFichier*, bool)> OnActivation;

private:
    bool FCharge = false;
    bool FModifie = false;
    bool FActive = false;
    QString FRepertoire;
    QString FNomFichier;
};

// The colour dialog's settings: its colour, its skin and twelve custom colours (white).
class TVqbsSkinColorDialog {
public:
    TColor Color = clBlack;
    QPointer<QObject> SkinData;
    std::array<TColor, 12> CouleursPersonnalisees;
    TVqbsSkinColorDialog() { CouleursPersonnalisees.fill(clWhite); }
};

class TFicheGlobale : public QObject {
public:
    static constexpr int NombreMaxDossiersArchivage = 50;

    // APreferences: where the archive folders live (the caller's; may be null).
    explicit TFicheGlobale(IPreferencesUtilisateur* APreferences, QObject* AParent = nullptr);
    ~TFicheGlobale() override;

    // The filters again, after a change of language.
    void ConstruireFiltres();
    void ChargerDossiersArchivage();
    // Adds the folder (nothing beyond 50) and writes the whole list back.
    void AjouterUnDossierDArchivage(const QString& ADossier);
    const QStringList& DossiersArchivage() const { return FDossiersArchivage; }

    // The open-a-base dialog, starting on the proposed name when that file exists.
    bool ChoisirBaseAOuvrir(QString& ANomFichier);
    // The name proposed (the program gives the one of its list of recent bases).
    std::function<QString()> NomFichierParDefaut;
    // Shows a dialog and answers whether it was accepted; tests answer it themselves.
    std::function<bool(QFileDialog&)> ExecuterDialogue = [](QFileDialog& d) { return d.exec() == QDialog::Accepted; };

    QFileDialog& OpenDialogTlx() { return FOpenDialogTlx; }
    QFileDialog& SaveDialogTLX() { return FSaveDialogTLX; }
    QFileDialog& OpenDialogDAT() { return FOpenDialogDAT; }
    QFileDialog& OpenDialogCFG() { return FOpenDialogCFG; }
    QFileDialog& SaveDialogCFG() { return FSaveDialogCFG; }
    TFichier FichierResCal;
    // Opened by the windows that fill it, never on its own.
    TVqPopupMenu& PopUpDonnees() { return *FPopUpDonnees; }
    TVqbsSkinColorDialog ColorDialog;

private:
    IPreferencesUtilisateur* FPreferences;
    QStringList FDossiersArchivage;
    QFileDialog FOpenDialogTlx;
    QFileDialog FSaveDialogTLX;
    QFileDialog FOpenDialogDAT;
    QFileDialog FOpenDialogCFG;
    QFileDialog FSaveDialogCFG;
    std::unique_ptr<TVqPopupMenu> FPopUpDonnees;
};

// The folder of the running executable, with its trailing "/".
QString RepertoireApplication();
