#include "ui/branchement/CommandesServeurPrincipal.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/NetFormatter.h"
#include "data/persistence/PersonnalisationNetBase.h"
#include "data/settings/OptionsBrivel.h"
#include "data/settings/ParametresBrv.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/verification/EnvironnementVerification.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/options/OptionsCommunProduits.h"
#include "foundation/options/OptionsWrapperLibrairies.h"
#include "foundation/options/WinOptions.h"
#include "host/ModeCommit.h"
#include "host/Patience.h"
#include "merge/BaseSourceFusion.h"
#include "merge/DialoguesFusion.h"
#include "merge/FusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/application/GestionDernieresBasesOuvertes.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "server/taches/TachesAuto.h"
#include "tables/common/ServicesBase.h"
#include "ui/administration/FrameInformationBase.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "ui/branchement/CommandesEchangesPrincipal.h"
#include "ui/branchement/ServeurFenetrePrincipale.h"
#include "ui/bureau/FicheTraceCalcul.h"
#include "ui/bureau/FicheTraceCalculMenu.h"
#include "ui/bureau/MenuDernieresBasesOuvertes.h"
#include "ui/controls/ChainesQt.h"
#include "ui/echanges/GuidePratique.h"
#include "ui/echanges/fusion/FenetresFusion.h"
#include "ui/echanges/fusion/GrilleConversion.h"
#include "ui/formes/FicheParametrageVeltrane.h"
#include "ui/principale/AboutBox.h"
#include "ui/principale/ActionsFichierBase.h"
#include "ui/principale/DialoguesFichiers.h"
#include "ui/principale/FicheServeurPrincipal.h"
#include "verification/MenuVeltraneApplicationAvecBase.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <memory>

namespace {

namespace t = textes_commandes_serveur;

void MessageCommande(const String& AMessage, TypeGenreMessageSimple AGenre, const String& ATitre = {}) {
    MessageSimple(true, AMessage, ATitre, AGenre, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

// What the base face shows of the open base: its file, stored version, comment and history;
// the comment goes back through the base's configuration service, as a client's would.
TDonneesAProposBase DonneesAProposBaseOuverte() {
    TDonneesAProposBase donnees;
    donnees.Fichier = QTexte(serveur_fenetre::NomFichierBaseOuverte());
    TNetBase* net = serveur_fenetre::NetBaseOuverte();
    if (ComPtr<IInformationApplication> information = GetInformationApplication(); information && net)
        donnees.Version =
            QTexte(Trim(information->TexteVersion(net->GetVersion(), 4, TexteVersionSansNom)));
    TBaseXiBrv* base = serveur_fenetre::BaseOuverte();
    if (base && base->ParametresConfiguration())
        donnees.Commentaire = QTexte(base->ParametresConfiguration()->Valeurs().CommentaireBase);
    TXiInformationBase* historique = base ? base->XiInformationBase() : nullptr;
    donnees.Historique = [historique](QWidget* APanel) -> QWidget* {
        if (!historique) return nullptr;
        return new TFrameBrvInformationBase(
            APanel, QString::fromUtf16(textes_information_base::STitreLabelHistorique), historique);
    };
    donnees.ModifierCommentaire = [](const QString& ACommentaire) {
        ComPtr<IInterface> service;
        if (IListeServicesInvocables* services = serveur_fenetre::ServicesBaseOuverte())
            services->GetService(IServiceParametresConfiguration::IID, service);
        if (ComPtr<IServiceParametresConfiguration> configuration =
                Supports<IServiceParametresConfiguration>(service))
            configuration->ModifierCommentaireBase(STexte(ACommentaire));
    };
    donnees.NotifierModification = [] {
        if (TNetBase* ouverte = serveur_fenetre::NetBaseOuverte();
            ouverte && ouverte->ControleurModifications())
            ouverte->ControleurModifications()->NotifierModification();
    };
    return donnees;
}

// "Convertir les paramètres de la grille horaire": a base file chosen, its grid adapted in the
// grid window, then the open base closed (its changes saved or not as the administrator
// answers), a new base created in the file the administrator names with that grid, and the
// chosen base converted into it under the wait window, its report shown; the new base stays
// open, or closes unsaved when nothing could be converted. Cancelled on the way, the open base
// stays as it was.
void ConvertirBaseGrilleHoraire(TFormServeurPrincipal& AFiche) {
    QFileDialog dialogue(&AFiche);
    dialogue.setObjectName(QStringLiteral("DialogueConversionBase"));
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setNameFilter(QString::fromUtf16(rapport_fusion::RS_FiltreBases));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return;
    const String source = STexte(dialogue.selectedFiles().first());
    // What the conversion would refuse is refused before anything opens or closes.
    if (fusion_bases_tlx::EstBaseStructures(source)) {
        MessageCommande(fusion_bases_tlx::RS_BaseStructures, GMS_Erreur);
        return;
    }
    // The grid of the chosen base, read from it opened aside, read-only.
    TypeParametresGrilleNouvelleBase grille;
    {
        TBaseSourceFusion lue{int32_t(NumeroBaseCourante)};
        if (!lue.Ouvrir(source, {TBaseSourceFusion::cEtatLectureSeule})) return;
        auto* base = lue.NetBase() ? dynamic_cast<TBaseXiBrv*>(lue.NetBase()->BaseXi()) : nullptr;
        if (!base || !base->ParametresGrille()) return;
        grille = GrilleDeBase(*base->ParametresGrille());
    }
    double coefficient = 1.0;
    int sequencesDebut = 0;
    if (!ChoisirGrilleConversion(grille, coefficient, sequencesDebut)) return;
    QString destination;
    // The open base closed (its changes saved or not as asked) only once everything is chosen.
    if (!ChoisirFichierBase(&AFiche, true, destination)) return;
    // The new base written over its source would leave nothing to convert, the source lost.
    const QString sourceCanonique = QFileInfo(QTexte(source)).canonicalFilePath();
    if (!sourceCanonique.isEmpty() && QFileInfo(destination).canonicalFilePath() == sourceCanonique) {
        MessageCommande(fusion_bases_tlx::RS_BaseOuverte, GMS_Erreur);
        return;
    }
    if (!DemanderFermetureBase() || !CreerBase(destination, true)) return;
    TBaseXiBrv* base = serveur_fenetre::BaseOuverte();
    if (base && base->ParametresGrille()) {
        EcrireGrilleDansBase(base, grille);
        // The converted courses come out extracted, as every conversion leaves them (in the base
        // as the conversion left it open).
        if (ConvertirSousPatience(&AFiche, base, source, coefficient, sequencesDebut)) {
            serveur_fenetre::MarquerCoursExtraits(serveur_fenetre::BaseOuverte());
            return;
        }
    }
    // Nothing converted (the new base without a grid to write, or the source unreadable): the new
    // base, empty, is no conversion of it and does not stay open as one; it closes unsaved.
    if (!serveur_fenetre::NetBaseOuverte()) return;
    AFiche.AvantFermetureBase();
    FermerBase(false);
}

// "Ouvrir une copie": a base file copied beside itself under "_tmp_" and its name, and the copy
// opened; the original is never touched.
void OuvrirCopieBase(TFormServeurPrincipal& AFiche) {
    QString fichier;
    if (!ChoisirFichierBase(&AFiche, false, fichier)) return;
    const QFileInfo original(fichier);
    const QString copie = original.absoluteDir().filePath(QTexte(t::SPrefixeCopie) + original.fileName());
    if (QFile::exists(copie) && !QFile::remove(copie)) return;
    if (!QFile::copy(fichier, copie)) return;
    AFiche.OuvrirBase(copie, true, true, 0);
}

// The Control key held down, as the verifier asks at the end of a read, or the application
// setting that stands for it.
bool ToucheControleFenetre() {
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) return true;
    return SameText(Trim(LireReglageApplicatif(SSectionVerificationBase, SReglageToucheControle, u"false")),
                    u"true");
}

} // namespace

bool RouvrirBaseRecente(TFormServeurPrincipal& AFiche, const String& AFichier) {
    if (AFichier.empty() || !QFileInfo::exists(QTexte(AFichier))) {
        MessageCommande(t::SBaseInaccessible, GMS_Erreur);
        AFiche.Actualiser();
        return false;
    }
    const bool ouverte = AFiche.OuvrirBase(QTexte(AFichier), true, true, 0);
    AFiche.Actualiser();
    return ouverte;
}

void BrancherCommandesServeurPrincipal(TFormServeurPrincipal& AFiche) {
    TFormServeurPrincipal* fiche = &AFiche;
    auto definir = [fiche](std::initializer_list<const char*> ANoms, std::function<void()> ACommande) {
        for (const char* nom : ANoms)
            fiche->DefinirCommande(QLatin1String(nom), [fiche, ACommande] {
                if (!AutoriserActionAdministration()) return;
                ACommande();
                fiche->Actualiser();
            });
    };

    // The internal-use menus: the developers' option or the machine's switch.
    fiche->DefinirMenusInternes(OptionsVeltrane.debug || TMenuVeltrane::EstVisible(),
                                OptionsVeltrane.menu_debug_calcul);

    // The recent bases, listed each time a re-open menu opens.
    ComPtr<IGestionDernieresBasesOuvertes> dernieres;
    EssayerGestionDernieresBasesOuvertes(dernieres);
    std::vector<QMenu*> menus;
    if (QAction* item = fiche->Item(QStringLiteral("RouvrirUneBase")); item && item->menu()) menus.push_back(item->menu());
    auto recentes = std::make_shared<TGestionMenuDernieresBasesOuvertes>(
        dernieres.get(), std::vector<QMenu*>{}, menus, [fiche](const String& AFichier) {
            if (AutoriserActionAdministration()) RouvrirBaseRecente(*fiche, AFichier);
        });
    for (QMenu* menu : menus)
        QObject::connect(menu, &QMenu::aboutToShow, fiche,
                         [recentes, dernieres] { recentes->ActualiserMenus(); });
    recentes->ActualiserMenus();

    definir({"CmdConvertirunebase"}, [fiche] { ConvertirBaseGrilleHoraire(*fiche); });
    definir({"cmdGuidePratiqueCharge"}, [fiche] {
        if (ComPtr<IInformationApplication> information = GetInformationApplication())
            OuvrirGuidePratique(*information, fiche);
    });
    // The base face reads the open base when it opens, from this command as from the save as.
    DefinirDonneesAProposBase(DonneesAProposBaseOuverte);
    // The product face's contact is the one of the program's distribution country.
    DefinirPaysDistributionContact(&GetPaysDistribution);
    QObject::connect(fiche, &QObject::destroyed, [] {
        DefinirDonneesAProposBase({});
        DefinirPaysDistributionContact({});
    });
    definir({"CmdAProposDeLaBase"},
            [fiche] { TAboutBox::MontrerBase(fiche, DonneesAProposBaseOuverte(), 1); });

    // The open base's verifier, with the Control key of this keyboard.
    TEnvironnementVerification environnement;
    environnement.ToucheControleEnfoncee = &ToucheControleFenetre;
    TEnvironnementVerification::Definir(&environnement);
    QObject::connect(fiche, &QObject::destroyed, [] { TEnvironnementVerification::Definir(nullptr); });
    auto verificateur = std::make_shared<TMenuVeltraneApplicationAvecBase>();
    auto surBase = [verificateur] {
        verificateur->SetBaseOuverte(GetNetBase(int32_t(NumeroBaseCourante)));
        return verificateur;
    };
    // The item's tick follows the verifier however it was switched (a manual check that finds
    // damage switches it off): it is read at each refresh, and the command inverts what it shows.
    definir({"CmdVerificationBase"}, [surBase] {
        if (!VerifierBaseIci()) return;
        TMenuVeltraneApplicationAvecBase& menu = *surBase();
        menu.SetVerificationBaseActiveCochee(menu.VerificationBaseActive());
        ActiverDesactiverVerificateurBaseMenu(menu);
    });
    fiche->DefinirCoche(QStringLiteral("CmdVerificationBase"), [surBase] { return surBase()->VerificationBaseActive(); });
    definir({"CmdVerifierBaseManuellement"}, [surBase] {
        if (VerifierBaseIci()) VerifierBaseManuellementMenu(*surBase());
    });
    definir({"CmdCorrigerbase"}, [surBase] {
        if (VerifierBaseIci()) CorrigerBaseMenu(*surBase());
    });

    // The four option sets, changed at once.
    fiche->DefinirCommande(QStringLiteral("CmdOptionDebug2"), [fiche] {
        std::vector<std::unique_ptr<TOptionsWrapper>> jeux;
        jeux.push_back(std::make_unique<TOptionsWrapperTlx>());
        jeux.push_back(std::make_unique<TOptionsWrapperBrivel>());
        jeux.push_back(std::make_unique<TOptionsWrapperCommunProduits>());
        jeux.push_back(std::make_unique<TOptionsWrapperLibrairies>());
        TVqFicheParametrageVeltrane::OuvrirParametrage(std::move(jeux), QString::fromUtf16(t::STitreOptions), true, fiche);
    });
    fiche->DefinirCommande(QStringLiteral("CmdVoirJournal"), [] {
        try {
            if (ComPtr<IJournauxEvenements> journaux = GetJournauxEvenements()) journaux->Afficher(0);
        } catch (const std::exception&) {
            // Nothing to show.
        }
    });
    // The version written in the open base's file, as its header gives it.
    fiche->DefinirCommande(QStringLiteral("CmdVersionLueBase"), [] {
        if (!AutoriserActionAdministration() || !VerifierBaseIci()) return;
        TNetBase* base = GetNetBase(int32_t(NumeroBaseCourante));
        if (!base || !base->ListeNetFormatterClass() || base->NomFichier().empty()) return;
        TClasseNetFormatter classe = nullptr;
        TypeProduitVeltrane produit = PVQ_NONASSIGNE;
        TypeVersion version;
        base->ListeNetFormatterClass()->LireVersionFichier(base->NomFichier(), classe, produit, version);
        MessageSimple(true, version.EnChaine(u"."), t::STitreVersionLue, GMS_Question,
                      TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
    });
    definir({"CmdDbgCalculTraces"}, [] { AfficherFicheTraceCalcul(); });
    definir({"CmdDbgCalculOuvrirCopie"}, [fiche] { OuvrirCopieBase(*fiche); });
}
