#pragma once
// The form "Export automatisé vers VARENTA" (or "... vers socle ENT") in which the administrator
// sets the server's own exports to the marks product, the hosted marks product or a workspace
// platform: whether they run, which changes start them (the timetable, absences, support
// groups, pupils moving), when (on every close or save, at a fixed hour, every period), and per
// establishment the target folder (or hosting number). The settings go to the base's
// automatic-task settings through their service, the targets to the establishments through
// theirs, on "Valider" only. Every folder must exist, be writable and lie under the exports root
// (TExportationVarenta::DossierExportSur); a refused one is named in a hint while typed and
// stops the validation while the automation is on.

#include "foundation/product/TypesProduit.h"
#include "foundation/rtl/String.h"
#include "ui/impression/FormeModale.h"

#include <cstdint>
#include <map>
#include <vector>

class QLabel;
class TBaseXiBrv;
class TVqbsSkinButton;
class TVqbsSkinComboBox;
class TVqbsSkinEdit;
class TVqEditHeure;
class TVqSkinCheckBox;
class TVqSkinRadioButton;

enum TypeModeExportAutoVarenta : uint8_t { MEAV_Varenta, MEAV_Heberge, MEAV_SocleENT };

class TFicheExportationAutoVarenta : public TFormeArrondieModale {
public:
    // The rows of the choice of one set for all establishments and of a base of one.
    static constexpr uint32_t cCleTousEtabs = 0x7FFFFFFE;
    static constexpr uint32_t cCleEtabUnique = 0x7FFFFFFF;

    // AGenre: the program's kind, which decides the triggers offered (a server or its
    // controller: the hour and the period only).
    TFicheExportationAutoVarenta(TBaseXiBrv* ABase, TypeModeExportAutoVarenta AMode = MEAV_Varenta,
                                 TypeGenreProcess AGenre = GP_Serveur, QWidget* AOwner = nullptr);
    ~TFicheExportationAutoVarenta() override;

    // The menus' entry: the form shown modally; True when validated.
    static bool Executer(TBaseXiBrv* ABase, TypeModeExportAutoVarenta AMode, TypeGenreProcess AGenre = GP_Serveur);

    struct TypeComposantsEtabs {
        TVqSkinCheckBox* Coche = nullptr;
        QLabel* Libelle = nullptr;
        QLabel* LabelHebergement = nullptr;
        TVqbsSkinEdit* Edit = nullptr;
        TVqbsSkinButton* Parcourir = nullptr;
        QLabel* DejaHeberge = nullptr;
    };
    const std::map<uint32_t, TypeComposantsEtabs>& Etablissements() const { return FEtabs; }
    // The base establishment a row stores for.
    uint32_t EtablissementDeLigne(uint32_t ACle) const;
    std::vector<uint32_t> EtablissementsSelectionnes() const;

    // The reactions, as the controls call them.
    void AppliquerActivation();
    void ActualiserAvertissements();
    void BtnValiderClick();
    void ParcourirClick(uint32_t ACle);
    // The time picker on the hour shown; the hour chosen shown.
    void ChoixHeureClick();

    // The interval of a list item (5, 15, 30 minutes, then item - 2 hours) and the item of an
    // interval (2 hours when none matches).
    static double DureeItem(int AItem);
    static int ItemDuree(double ADuree);

    QLabel* LabelExplication;
    QLabel* LabelChoixSocleENT;
    QLabel* LabelMessageSocleENT;
    TVqbsSkinComboBox* ComboBoxSocleENT;
    TVqSkinCheckBox* CBActiver;
    QLabel* LabelSi;
    TVqSkinCheckBox* CBModifTLX;
    TVqSkinCheckBox* CBModifABS;
    TVqSkinCheckBox* CBModifGAEV;
    TVqSkinCheckBox* CBModifRESS;
    TVqSkinRadioButton* RBChaqueFermeture;
    TVqSkinRadioButton* RBChaqueEnregistrement;
    TVqSkinRadioButton* RBHeureFixe;
    TVqEditHeure* EditHeure;
    TVqbsSkinButton* BtnChoixHeure;
    TVqSkinRadioButton* RBToutesLes;
    TVqbsSkinComboBox* CBPeriode;
    QLabel* LabelExporterVers;
    TVqSkinRadioButton* RBUnSeulJeu = nullptr;
    TVqSkinRadioButton* RBUnJeuParEtab = nullptr;
    QLabel* LabelDejaHeberge = nullptr;
    TVqbsSkinButton* BtnAnnuler;
    TVqbsSkinButton* BtnValider;

private:
    void ConstruireEtablissements(int& AY);
    TypeComposantsEtabs& Ligne(uint32_t ACle, const QString& ALibelle, int& AY, bool AAvecCoche);
    void Afficher();
    // The folder accepted (messages while the automation is on).
    bool VerifierDossierAvecMessages(const String& ADossier) const;
    // The establishment's target stored through the base's establishments' service (a folder
    // clearing the hosting number); a refusal is told and gives False.
    bool StockerCible(uint32_t AEtablissement, const String& ACible) const;
    bool DejaVersHeberge() const;
    // The hour typed, in minutes from midnight.
    uint32_t HeureSaisie() const;

    TBaseXiBrv* FBase;
    TypeModeExportAutoVarenta FMode;
    TypeGenreProcess FGenre;
    std::map<uint32_t, TypeComposantsEtabs> FEtabs;
    std::vector<uint8_t> FPartenaires;
    std::vector<bool> FActivables;
    bool FDejaHeberge = false;
    bool FDansAvertissements = false;
};

// The findings of a target folder, as the hints and the validation name them: empty, missing,
// outside the exports root, not writable; none when it is accepted.
enum TypeRefusDossierExport : uint8_t { RDE_Aucun, RDE_Vide, RDE_Inexistant, RDE_HorsRacine, RDE_PasDroitEcriture };
TypeRefusDossierExport VerifierDossierExportAuto(const String& ADossier);
