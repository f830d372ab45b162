#pragma once
// The automatic backup and archive of the base in service: whether each is on, how often a
// backup is made, when archives are made, their folders and how many archives are kept. The
// panel keeps no copy: every change is written at once into the base's automatic tasks, which
// program themselves from it.

#include "data/settings/Type_TachesAuto.h"

#include <QWidget>

#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
struct IServiceInfosFichiersServeur;
class TTachesAutoTlx;
class TVqbsSkinButton;
class TVqbsSkinComboBox;
class TVqbsSkinEdit;
class TVqbsSkinSpinEdit;
class TVqSkinCheckBox;

// Where the panel reads and writes the two settings.
struct TAccesParametresSauvegarde {
    std::function<TypeParametresSauvegarde()> LireSauvegarde;
    std::function<void(const TypeParametresSauvegarde&)> EcrireSauvegarde;
    std::function<TypeArchivageAutomatiqueTlx()> LireArchivage;
    std::function<void(const TypeArchivageAutomatiqueTlx&)> EcrireArchivage;
    // The server's file-information service (not owned): with it the server's panel checks the
    // folders on the server, offers to create a missing one and takes the default folders
    // beside the server's program; without it every folder is taken as it is.
    IServiceInfosFichiersServeur* Fichiers = nullptr;
    // The single workstation's backup file, shown by its panel.
    std::function<String()> FichierSauvegarde;
    // Whether the logged user holds a product right (by number); by default the console's rights.
    std::function<bool(uint8_t)> Droit;
    // Those of the automatic tasks of a base.
    static TAccesParametresSauvegarde DeTaches(TTachesAutoTlx* ATaches);
};

namespace parametres_sauvegarde {
// The frequency's rank in "1 heure" ... "24 heures" and back: 24, 12, 6, 4, 2, 1 a day.
int RangFrequence(int32_t AParJour);
int32_t FrequenceDuRang(int ARang);
// "8h00" for 480 minutes; and back, false when the text is no time of the day.
QString TexteHeure(uint32_t AMinutes);
bool LireHeure(const QString& ATexte, uint32_t& AMinutes);
} // namespace parametres_sauvegarde

// The server's panel writes into the server's tasks and checks the folders on the server; the
// client-server and single-workstation ones word the folders' problems plainly, and only the
// single workstation shows its title and its backup file in place of the backup folder.
enum class TypeVarianteParametresSauvegarde : uint8_t { Monoposte, ClientServeur, Serveur };

class TFicheParametreSauvegarde : public QWidget {
public:
    // AInterdireDesactivation: neither can be turned off from here.
    TFicheParametreSauvegarde(TAccesParametresSauvegarde AAcces, bool AInterdireDesactivation, QWidget* AParent = nullptr,
                              TypeVarianteParametresSauvegarde AVariante = TypeVarianteParametresSauvegarde::Serveur);

    // Shows the settings as they are now.
    void Actualiser();

    // "Voir les sauvegardes et les archives": shown when set; the window opens the backups and
    // archives of the base there.
    std::function<void()> Voir;
    // The messages (errors and warnings) and the yes/no questions (true: yes); by default the
    // simple-message service.
    std::function<void(const QString&)> Avertir;
    std::function<bool(const QString&)> Questionner;
    // The double click on a folder's label: creates the folder when it is missing on the server.
    void DoubleCliquerRepertoire(bool AArchive);

    // The folder chosen for backups (false) or archives (true); empty: cancelled. By default the
    // folder dialog.
    std::function<QString(bool AArchive)> ChoisirRepertoire;
    // The default folder of backups or archives ("Par défaut", a setting turned on without a
    // folder): by default those of the base's automatic-task settings, where the server's tasks
    // write when no folder is set ("SAUVEGARDES" or "ARCHIVES" in the program's data folder).
    std::function<QString(bool AArchive)> RepertoireParDefaut;

    TVqSkinCheckBox* CBSauvegardeAuto() const { return FCBSauvegarde; }
    TVqbsSkinComboBox* ComboDelaiSauvegarde() const { return FComboDelai; }
    TVqSkinCheckBox* CBArchivageAuto() const { return FCBArchivage; }
    TVqSkinCheckBox* CBArchivageQuotidien() const { return FCBQuotidien; }
    TVqbsSkinEdit* EditHeureArchivage() const { return FEditHeure; }
    TVqbsSkinSpinEdit* EditNombreArchives() const { return FEditNombre; }
    QLabel* LabelRepertoire(bool AArchive) const {
        return AArchive ? FLabelRepertoireArchivage : FLabelRepertoireSauvegarde;
    }
    TVqbsSkinButton* BtnVoir() const { return FBtnVoir; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    // The archive's time typed: written when it is one, else refused, said under the field and
    // the time held shown again.
    void ValiderHeure();
    bool Verification() const;
    // The folder is there on the server (true too when the service cannot tell).
    bool RepertoireExiste(const String& ARepertoire);
    // Creates the folder on the server, after the question when asked; true when it was made.
    bool CreerRepertoire(const String& ARepertoire, bool ADemander);
    // The label shows the folder, red with the problem as its hint; true when acceptable.
    bool VerifierLabelRepertoire(QLabel* ALabel, bool AActif, const String& ARepertoire);
    // A folder chosen in the dialog: the first problem is told; a missing one may be created.
    bool ValiderRepertoireChoisi(const String& ARepertoire);
    String RepertoireDefaut(bool AArchive);
    void ChoisirRepertoireDe(bool AArchive, bool ADefaut);
    // A setting turned on without a folder takes the default one, created when the question is
    // answered yes.
    void ActiverAvecRepertoireDefaut(bool AArchive);
    void CocherOption(TypeOptionArchivage AOption, bool ACoche);

    // Writes a change after the console's authentication, then shows what holds.
    void ModifierSauvegarde(const std::function<void(TypeParametresSauvegarde&)>& AChangement);
    void ModifierArchivage(const std::function<void(TypeArchivageAutomatiqueTlx&)>& AChangement);

    TAccesParametresSauvegarde FAcces;
    bool FInterdireDesactivation;
    TypeVarianteParametresSauvegarde FVariante;
    // The right to set the automatic copies: without it both settings are shown, disabled.
    bool FDroitParametrer;
    bool FMiseAJour = false;
    QGroupBox* FGroupeSauvegarde;
    QGroupBox* FGroupeArchivage;
    QLabel* FLabelFrequence;
    TVqSkinCheckBox* FCBSauvegarde;
    TVqbsSkinComboBox* FComboDelai;
    QLabel* FLabelRepertoireSauvegarde;
    TVqSkinCheckBox* FCBArchivage;
    TVqSkinCheckBox* FCBALOuverture;
    TVqSkinCheckBox* FCBUneFois;
    TVqSkinCheckBox* FCBQuotidien;
    TVqbsSkinEdit* FEditHeure;
    QLabel* FLabelRepertoireArchivage;
    TVqbsSkinSpinEdit* FEditNombre;
    QWidget* FPanelSauvegardeServeur;
    QWidget* FPanelSauvegardeMonoposte;
    QLabel* FLabelFichierMonoposte;
    std::vector<QWidget*> FControlesSauvegarde;
    std::vector<QWidget*> FControlesArchivage;
    TVqbsSkinButton* FBtnVoir;
};
