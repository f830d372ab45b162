#pragma once
// The automatic backup and archive of the base in service: whether each is on, how often a
// backup is made, when archives are made, their folders and how many archives are kept. The
// panel keeps no copy: every change is written at once into the base's automatic tasks, which
// program themselves from it.

#include "data/settings/Type_TachesAuto.h"

#include <QWidget>

#include <functional>

class QLabel;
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

class TFicheParametreSauvegarde : public QWidget {
public:
    // AInterdireDesactivation: neither can be turned off from here.
    TFicheParametreSauvegarde(TAccesParametresSauvegarde AAcces, bool AInterdireDesactivation, QWidget* AParent = nullptr);

    // Shows the settings as they are now.
    void Actualiser();

    // The folder chosen for backups (false) or archives (true); empty: cancelled. By default the
    // folder dialog.
    std::function<QString(bool AArchive)> ChoisirRepertoire;
    // The default folder of backups or archives: "SAUVEGARDES" or "ARCHIVES" beside the server.
    std::function<QString(bool AArchive)> RepertoireParDefaut;

    TVqSkinCheckBox* CBSauvegardeAuto() const { return FCBSauvegarde; }
    TVqbsSkinComboBox* ComboDelaiSauvegarde() const { return FComboDelai; }
    TVqSkinCheckBox* CBArchivageAuto() const { return FCBArchivage; }
    TVqSkinCheckBox* CBArchivageQuotidien() const { return FCBQuotidien; }
    TVqbsSkinEdit* EditHeureArchivage() const { return FEditHeure; }
    TVqbsSkinSpinEdit* EditNombreArchives() const { return FEditNombre; }

private:
    // Writes a change after the console's authentication, then shows what holds.
    void ModifierSauvegarde(const std::function<void(TypeParametresSauvegarde&)>& AChangement);
    void ModifierArchivage(const std::function<void(TypeArchivageAutomatiqueTlx&)>& AChangement);

    TAccesParametresSauvegarde FAcces;
    bool FInterdireDesactivation;
    bool FMiseAJour = false;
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
};
