#include "ui/branchement/CommandesEchangesPrincipal.h"

#include "exchange/echangenational/ImportExportSTS.h"
#include "engine/display/UtilitaireMoteurAffichage.h"
#include "exchange/exports/ExportCLOEE.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "ui/branchement/ServeurFenetrePrincipale.h"
#include "ui/controls/ChainesQt.h"
#include "ui/echanges/FenetresImportSconet.h"
#include "ui/echanges/FicSTSWEBAssistantExport.h"
#include "ui/echanges/FicSaisieEtablissement.h"
#include "ui/echanges/FicheExportCloeeActualise.h"
#include "ui/echanges/FicheExportIcalAuto.h"
#include "ui/echanges/FicheExportation.h"
#include "ui/echanges/FicheExportationAutoVarenta.h"
#include "ui/echanges/FicheVisionneurSTS.h"
#include "ui/echanges/PatienceImport.h"
#include "ui/echanges/importtexte/FicheNewImport.h"
#include "foundation/files/NomsFichiers.h"
#include "ui/principale/ActionsFichierBase.h"
#include "ui/principale/DialogueFichiers.h"
#include "ui/principale/DialoguesEtendus.h"
#include "ui/principale/FicheServeurPrincipal.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>

#include <functional>
#include <initializer_list>

namespace {

namespace sf = serveur_fenetre;
namespace en = echange_national;
namespace t = textes_echanges_principal;

// The exchange's dialogues in the main window: its files are chosen in the file dialogs, an
// export's in the export dialog.
class TDialoguesSTSPrincipal : public TDialoguesSTSFenetres {
public:
    explicit TDialoguesSTSPrincipal(TypeImportExport AMode) : FMode(AMode) {}

    bool ChoisirFichier(const String& ATitre, const String& AFichierInitial, String& AChemin) override {
        if (!Fichier.empty()) return TDialoguesSTSFenetres::ChoisirFichier(ATitre, AFichierInitial, AChemin);
        if (ExportAdministration) {
            AChemin = AFichierInitial;
            return TFicheExportation::ChoisirFichierExportAdministration(*ExportAdministration, AChemin);
        }
        QString fichier = QTexte(AFichierInitial);
        if (!TVqDialogueFichiers::ChoisirFichier(fichier, QTexte(Filtre()), QStringLiteral("xml"),
                                                 QFileInfo(fichier).absolutePath(),
                                                 ATitre.empty() ? QTexte(Titre()) : QTexte(ATitre), QString(), {},
                                                 FenetrePrincipale()))
            return false;
        AChemin = STexte(fichier);
        return true;
    }
    // The teachers' file with its two choices: update the teachers known, import the others.
    bool ChoisirFichierProfesseurs(const String& AFichierInitial, bool AMiseAJourPossible, String& AChemin,
                                   uint8_t& AModeRecuperation) override {
        if (!Fichier.empty())
            return TDialoguesSTSFenetres::ChoisirFichierProfesseurs(AFichierInitial, AMiseAJourPossible, AChemin,
                                                                   AModeRecuperation);
        TCustomCheckBoxOpenDialog dialogue(FenetrePrincipale());
        dialogue.setObjectName(QStringLiteral("DialogueFichierProfesseurs"));
        dialogue.setWindowTitle(QTexte(t::STitreFichierSTS));
        dialogue.setNameFilter(QTexte(t::SFiltreFichierXml));
        dialogue.setFileMode(QFileDialog::ExistingFile);
        dialogue.SetNombreDeParametre(2);
        dialogue.GroupBoxParametre()->setTitle(QStringLiteral(" Paramètres "));
        dialogue.Parametre(1)->setText(QStringLiteral("Importer les nouveaux professeurs"));
        dialogue.Parametre(1)->setChecked(true);
        dialogue.Parametre(2)->setText(QStringLiteral("Mettre à jour les données des professeurs"));
        dialogue.Parametre(2)->setChecked(AMiseAJourPossible);
        dialogue.Parametre(2)->setEnabled(AMiseAJourPossible);
        if (!AFichierInitial.empty()) dialogue.selectFile(QTexte(AFichierInitial));
        if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
        AChemin = STexte(dialogue.selectedFiles().front());
        AModeRecuperation = uint8_t((dialogue.Parametre(1)->isChecked() ? en::recuperation_professeurs::Importer : 0) |
                                    (dialogue.Parametre(2)->isChecked() ? en::recuperation_professeurs::MettreAJour : 0));
        return true;
    }

    // A construction keeps the open base until the new one is made: the grid's dialog asks then
    // whether to save it, once every question of the exchange is answered and its file read.
    bool FermerBaseOuverte() override { return true; }
    bool CreerNouvelleBase(TBaseXiBrv*& ABase) override {
        if (!OnCreerBase || !OnCreerBase()) return false;
        ABase = sf::BaseOuverte();
        return ABase != nullptr;
    }

    const char16_t* Titre() const { return FMode == IE_PROECO ? t::STitreFichierPROECO : t::STitreFichierSTS; }
    // The new empty base's dialog (grid and file); False when cancelled.
    std::function<bool()> OnCreerBase;
    // The export under way, whose file the export dialog asks.
    en::TImportExport* ExportAdministration = nullptr;
    static const char16_t* Filtre() { return t::SFiltreFichierXml; }

private:
    TypeImportExport FMode;
};

// One processing of the exchange's controller on the open base, for the establishment (0: the
// main one); the wait screen goes once it is over. A construction needs no open base.
bool ImporterEchange(TDialoguesSTSPrincipal& ADialogues, TypeImportExport AMode, TypeTraitementGEP ATraitement,
                     uint32_t AEtablissement = 0) {
    TBaseXiBrv* base = sf::BaseOuverte();
    if (!base && ATraitement != TG_ConstruireBase) return false;
    struct TFin {
        TPatienceImport& Patience;
        ~TFin() { Patience.Terminer(); }
    } fin{ADialogues.Patience()};
    en::TImportExport controleur(base, &ADialogues);
    controleur.FNumeroEtablissementBase = AEtablissement;
    return controleur.Importer(AMode, ATraitement);
}

// A base built from the national file or the staff application's export: the data chosen, the
// file chosen, its date confirmed and the file read first; only then the new base's grid and file
// asked, the open base closed (its changes saved or not as asked), and the base built into the
// new one. A question declined or a file refused leaves the open base as it was.
void ConstruireBase(TFormServeurPrincipal& AFiche, TypeImportExport AMode) {
    TDialoguesSTSPrincipal dialogues(AMode);
    dialogues.OnCreerBase = [&AFiche] { return AFiche.OnCreerBaseVide && AFiche.OnCreerBaseVide(); };
    ImporterEchange(dialogues, AMode, TG_ConstruireBase);
}

void EtablirCorrespondances(TypeImportExport AMode, uint32_t AEtablissement) {
    TDialoguesSTSPrincipal dialogues(AMode);
    ImporterEchange(dialogues, AMode, TG_EtablirCorrespondances, AEtablissement);
}

void ExporterEchange(TypeImportExport AMode, TypeTraitementGEP ATraitement, uint32_t AEtablissement) {
    TBaseXiBrv* base = sf::BaseOuverte();
    if (!base) return;
    TDialoguesSTSPrincipal dialogues(AMode);
    struct TFin {
        TPatienceImport& Patience;
        ~TFin() { Patience.Terminer(); }
    } fin{dialogues.Patience()};
    en::TImportExport controleur(base, &dialogues);
    controleur.FDossierBase = ExtractFilePath(sf::NomFichierBaseOuverte());
    dialogues.ExportAdministration = &controleur;
    controleur.Exporter(AMode, ATraitement, AEtablissement);
}

// The school software's text file of the courses of the year (tag 0), of chosen weeks (1) or of
// the pupils' classes and groups (2), in a file the administrator names.
void ExporterCLOEE(int32_t ATag) {
    if (!sf::BaseOuverte() || ATag < 0 || ATag > 2) return;
    // The courses are those of the period the window shows; told first when there are several.
    const uint32_t periode = PeriodeCouranteAffichage();
    if (ATag != 1)
        if (const String note = NotePeriodeCLOEE(*sf::BaseOuverte(), periode); !note.empty())
            MessageSimple(true, note, String(), GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false,
                          true);
    const char16_t* defaut = ATag == 0   ? TExportCLOEE::cFichierParDefaut
                             : ATag == 1 ? TExportCLOEEActualise::cFichierParDefaut
                                         : TExportCLOEEElevesAppartenance::cFichierParDefaut;
    QString fichier = QFileInfo(QTexte(sf::NomFichierBaseOuverte())).absoluteDir().filePath(QTexte(defaut));
    if (ATag == 1) {
        // The weeks are chosen first; the form asks the file.
        String chemin = STexte(fichier);
        TypeDomaine semaines;
        if (TFicheExportCloeeActualise::Executer(*sf::BaseOuverte(), chemin, semaines, FenetrePrincipale()))
            TExportCLOEEActualise::Exporter(chemin, semaines);
        return;
    }
    if (!TVqDialogueFichiers::ChoisirFichierPourSauvegarde(fichier, QTexte(t::SFiltreTexte), QStringLiteral("TXT"),
                                                           QString(), QTexte(t::STitreExportCLOEE), QTexte(u"&Exporter"),
                                                           {}, FenetrePrincipale()))
        return;
    if (ATag == 0)
        TExportCLOEE::Exporter(STexte(fichier), periode);
    else
        TExportCLOEEElevesAppartenance::Exporter(STexte(fichier));
}

} // namespace

uint32_t EtablissementDeLItem(const TFormServeurPrincipal& AFiche, bool AZeroPourPrincipal) {
    if (sf::EtablissementsBaseOuverte().size() > 1)
        return AFiche.TagCourant() == cTagTousEtablissements ? uint32_t(-1) : uint32_t(AFiche.TagCourant());
    return AZeroPourPrincipal ? 0 : sf::EtablissementPrincipalBaseOuverte();
}

bool VerifierBaseIci() {
    TFenetrePrincipale* fenetre = FenetrePrincipale();
    if (!fenetre || !fenetre->Serveur() || fenetre->Serveur()->AdresseServeurPilote().empty()) return true;
    MessageSimple(true, t::SBaseDuServeurPilote, String(), GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false,
                  true);
    return false;
}

bool VerifierOrigineBase(const String& AApplication) {
    if (sf::BaseOuverteDepuisSTS()) return true;
    MessageSimple(true, Format(t::SOrigineRequise, AApplication, AApplication, AApplication), String(), GMS_Erreur,
                  TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
    return false;
}

void BrancherCommandesEchangesPrincipal(TFormServeurPrincipal& AFiche) {
    TFormServeurPrincipal* fiche = &AFiche;
    // Every command asks the console's authentication first, and the window is refreshed after.
    auto definir = [fiche](std::initializer_list<const char*> ANoms, std::function<void()> ACommande) {
        for (const char* nom : ANoms)
            fiche->DefinirCommande(QLatin1String(nom), [fiche, ACommande] {
                if (!AutoriserActionAdministration() || !VerifierBaseIci()) return;
                ACommande();
                fiche->Actualiser();
            });
    };
    definir({"CmdApartirdeSTS", "STSWEBConstruireBase"},
            [fiche] { ConstruireBase(*fiche, IE_STSWEB); });
    definir({"ConstruireUneBaseDepuisPROSEC1", "CmdCreerDepuisPROSEC"}, [fiche] { ConstruireBase(*fiche, IE_PROECO); });
    definir({"CmdImporterDonneesPROSEC"}, [] { EtablirCorrespondances(IE_PROECO, sf::EtablissementPrincipalBaseOuverte()); });
    definir({"CmdExporterVersPROSEC"}, [] {
        if (VerifierOrigineBase(u"PROECO"))
            ExporterEchange(IE_PROECO, TG_ExporterSansAssistant, sf::EtablissementPrincipalBaseOuverte());
    });
    definir({"STSWEBEtablirCorrespondances"},
            [fiche] { EtablirCorrespondances(IE_STSWEB, EtablissementDeLItem(*fiche, false)); });
    // A further establishment's data: its entry form when the main one has no national number yet,
    // and again for the establishment when its file carries none.
    definir({"STSWEBImporter2Base"}, [] {
        TDialoguesSTSPrincipal dialogues(IE_STSWEB);
        ImporterEchange(dialogues, IE_STSWEB, TG_ImporterBaseGEPSupplementaire);
    });
    definir({"CmdRecupererProfSTS"}, [] {
        TDialoguesSTSPrincipal dialogues(IE_STSWEB);
        ImporterEchange(dialogues, IE_STSWEB, TG_ImporterVSEnseignants);
    });
    definir({"ExporteraveclassistantSTSWEB"}, [fiche] {
        TBaseXiBrv* base = sf::BaseOuverte();
        if (!base || !VerifierOrigineBase(u"STSWEB")) return;
        TDialoguesSTSPrincipal dialogues(IE_STSWEB);
        AssistantExportSTS(dialogues, base, EtablissementDeLItem(*fiche, false), false,
                           ExtractFilePath(sf::NomFichierBaseOuverte()));
        dialogues.Patience().Terminer();
    });
    definir({"ExportersanslassistantSTSWEB"}, [fiche] {
        if (VerifierOrigineBase(u"STSWEB"))
            ExporterEchange(IE_STSWEB, TG_ExporterSansAssistant, EtablissementDeLItem(*fiche, false));
    });
    definir({"STSWEBVisualiserXML"}, [] {
        ComPtr<IErreurStatut> erreur;
        VisionnerDocumentSTSWeb(erreur);
    });
    // The national pupil files, in the mode of the item's tag.
    definir({"CmdRecupererElevesSCONET"}, [fiche] {
        TBaseXiBrv* base = sf::BaseOuverte();
        const int32_t tag = fiche->TagCourant();
        if (!base || (tag != 1 && tag != 2)) return;
        TFenetresImportSconet fenetres;
        fenetres.Importer(base, uint8_t(tag - 1));
    });
    // The marks product's export without the wizard, to it or to its hosted form, and to the
    // workspace platforms, for the item's establishment.
    definir({"CmdPreparerBasePourVarenta", "CmdPreparerBasePourVarentaAv5"}, [fiche] {
        if (TBaseXiBrv* base = sf::BaseOuverte()) ExecuterExportation(base, EtablissementDeLItem(*fiche, true), false, false);
    });
    definir({"CmdPreparerBasePourVarentaH"}, [fiche] {
        if (TBaseXiBrv* base = sf::BaseOuverte()) ExecuterExportation(base, EtablissementDeLItem(*fiche, true), false, true);
    });
    definir({"CmdExporterVersSocleENT"}, [fiche] {
        if (TBaseXiBrv* base = sf::BaseOuverte()) ExecuterExportation(base, EtablissementDeLItem(*fiche, true), true, false);
    });
    definir({"CmdConfigExportAutoVarenta"}, [] {
        if (TBaseXiBrv* base = sf::BaseOuverte()) TFicheExportationAutoVarenta::Executer(base, MEAV_Varenta);
    });
    definir({"CmdConfigExportAutoVarentaH"}, [] {
        if (TBaseXiBrv* base = sf::BaseOuverte()) TFicheExportationAutoVarenta::Executer(base, MEAV_Heberge);
    });
    definir({"CmdConfigExportAutoSocleENT"}, [] {
        if (TBaseXiBrv* base = sf::BaseOuverte()) TFicheExportationAutoVarenta::Executer(base, MEAV_SocleENT);
    });
    definir({"CmdExporterVersCLOEE"}, [fiche] { ExporterCLOEE(fiche->TagCourant()); });
    // The text import from a file (tag 1) or from the clipboard (tag 2).
    definir({"CmdImporterASCII"}, [fiche] {
        const int32_t tag = fiche->TagCourant();
        if (tag == 1 || tag == 2) ImporterDonneesTexte(tag == 2, fiche);
    });
    definir({"CmdExporterAutoICAL"}, [fiche] {
        TBaseXiBrv* base = sf::BaseOuverte();
        if (!base) return;
        TFicheExportIcalAuto fenetre(base, teiCal_Prof, fiche);
        fenetre.ShowModal();
    });
}
