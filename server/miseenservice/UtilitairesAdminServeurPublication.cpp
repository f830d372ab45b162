#include "server/miseenservice/UtilitairesAdminServeurPublication.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/options/OptionsCommunProduits.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Resultat.h"
#include "server/application/GestionBaseDemarrageServeur.h"
#include "server/donnees/ModuleServeurDonnees.h"
#include "server/etat/ControleurEtatApplication.h"
#include "server/taches/CopieBase.h"
#include "storage/NetParametresBase.h"
#include "transport/ContexteDesactivation.h"
#include "transport/ExceptionsReseau.h"
#include "transport/Serveur.h"
#include "users/BasesUtilisateurs.h"

#include <algorithm>
#include <filesystem>

using namespace mise_en_service_messages;

namespace {

TProcedureOuvrirBase g_ouvrirBaseDemarrage = nullptr;
// The last refusal of PeutMettreEnService, and why the last start left no base in service.
String g_refusMiseEnService;
String g_motifHorsService;

// A message on one line: the journal's and the service manager's status line.
String SurUneLigne(String ATexte) {
    for (size_t p = ATexte.find(u"\r\n"); p != String::npos; p = ATexte.find(u"\r\n", p)) ATexte.replace(p, 2, u" ");
    std::replace(ATexte.begin(), ATexte.end(), u'\n', u' ');
    return ATexte;
}

void ErreurMiseEnService(const String& AMessage) {
    MessageSimple(true, AMessage, String(), GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

// The application-state checks report a failure.
bool EchecControlesEtat() {
    ComPtr<IControleurEtatApplication> controleur = ExtensionDe<IControleurEtatApplication>();
    if (!controleur) return false;
    ComPtr<IResultat> resultat;
    controleur->VerifierAvantMiseEnService(resultat);
    return resultat && resultat->EstErreur();
}

bool DossierExisteMiseEnService(const String& ADossier) {
    std::error_code erreur;
    return !ADossier.empty() && std::filesystem::is_directory(ToUtf8(ADossier), erreur);
}

// Like every folder of the service, private to its account (0700), missing parents included.
void CreerDossierMiseEnService(const String& ADossier) {
    CreerRepertoireCopies(ADossier);
}

// The folder repair shared by the backup and the archive: the default folder when it is empty,
// or missing for an inactive task; the default folder created when the task uses it.
void ReparerDossierTache(String& ADossier, bool AActive, const String& ADefaut) {
    if (ADossier.empty() || (!AActive && !DossierExisteMiseEnService(ADossier))) {
        ADossier = ADefaut;
        CreerDossierMiseEnService(ADossier);
    } else if (AActive && !DossierExisteMiseEnService(ADossier) && SameText(ADossier, ADefaut)) {
        CreerDossierMiseEnService(ADossier);
    }
}

bool EstChiffresMiseEnService(StringView ATexte) {
    for (char16_t c : ATexte)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace

bool EstNomArchive(const String& ANomFichier) {
    const String nom = ExtractFileName(ANomFichier);
    if (SameText(ExtractFileExt(nom), u".arch")) return true;
    const String sansExtension = ChangeFileExt(nom, u"");
    const StringView marque = u"_ArchDu";
    const size_t p = sansExtension.rfind(marque);
    if (p == String::npos || p == 0) return false;
    const StringView date = StringView(sansExtension).substr(p + marque.size());
    return date.size() == 13 && date[8] == u'A' && EstChiffresMiseEnService(date.substr(0, 8)) &&
           EstChiffresMiseEnService(date.substr(9));
}

void PreparerRepertoiresTachesAuto(TNetBase* ANetBase) {
    auto* taches = ANetBase ? ParametresDeClasse<TParametresTachesAuto>(ANetBase->BaseXi()) : nullptr;
    if (!taches) return;
    // The server's settings are those of the client-server use.
    constexpr size_t cs = 1;
    TypeParametresSauvegarde sauvegarde = taches->Valeurs().SauvegardeTlx[cs];
    ReparerDossierTache(sauvegarde.RepertoireSauvegarde, sauvegarde.SauvegardeActive,
                        TParametresTachesAuto::RepertoireSauvegardesParDefaut());
    if (!sauvegarde.SauvegardeActive && DossierExisteMiseEnService(sauvegarde.RepertoireSauvegarde))
        sauvegarde.SauvegardeActive = true;
    taches->SetSauvegardeTlx(true, sauvegarde);

    TypeArchivageAutomatiqueTlx archivage = taches->Valeurs().ArchivageTlx[cs];
    ReparerDossierTache(archivage.Repertoire, archivage.Activation, TParametresTachesAuto::RepertoireArchivesParDefaut());
    if ((!archivage.Activation || !archivage.OptionsArchivage.Contains(oaQuotidien)) &&
        DossierExisteMiseEnService(archivage.Repertoire)) {
        archivage.Activation = true;
        archivage.OptionsArchivage.Include(oaQuotidien);
    }
    taches->SetArchivageTlx(true, archivage);
}

bool PeutMettreEnService(const String&, bool AAvecMessages, bool AEnregistrementAutorise) {
    TNetBase* base = NetBaseChargee(0) ? GetNetBase(0) : nullptr;
    if (!base) return false;
    auto refuser = [&](const String& AMessage) {
        g_refusMiseEnService = AMessage;
        if (AAvecMessages) ErreurMiseEnService(AMessage);
        return false;
    };
    g_refusMiseEnService.clear();
    if (!base->Reouvrir(false)) return refuser(SFichierInaccessible);
    const bool anterieure = TypeVersion(base->GetVersion(), 3) < TypeVersion(base->GetVersionProgramme(), 3);
    if (anterieure && AAvecMessages) return refuser(SVersionAnterieure);
    if (EstNomArchive(base->NomFichier())) return refuser(SArchive);

    if (EchecControlesEtat()) PreparerRepertoiresTachesAuto(base);
    if (anterieure || NetBaseModifiee(0)) {
        if (!AEnregistrementAutorise) {
            g_refusMiseEnService = SVersionAnterieure;
            return false;
        }
        ComPtr<IResultat> resultat;
        base->Enregistrer(nullptr, resultat);
        if (resultat && resultat->EstErreur()) return refuser(TexteResultats(resultat.get(), false, u"\r\n"));
    }
    if (EchecControlesEtat()) return refuser(SParametrerTaches);
    return true;
}

TypeComptesArretServeur ComptesArretServeur(const TypeCompteursConnexionsProfil& ACompteurs) {
    TypeComptesArretServeur c;
    for (size_t i = 4; i <= 9; ++i) c.Utilisateurs += ACompteurs[i];
    c.ServeursPublication = ACompteurs[1];
    c.ServeursNotes = ACompteurs[0];
    return c;
}

String TexteConfirmationArret(const TypeComptesArretServeur& AComptes, const String& ANomPublication,
                              const String& ANomNotes) {
    String texte;
    if (AComptes.Utilisateurs == 1)
        texte += u"Un utilisateur est connecté.\r\n";
    else if (AComptes.Utilisateurs > 1)
        texte += UIntToStr(AComptes.Utilisateurs) + u" utilisateurs sont connectés.\r\n";
    if (AComptes.ServeursPublication == 1)
        texte += Format(u"La base est publiée sur Internet avec %s.", ANomPublication) + u"\r\n";
    else if (AComptes.ServeursPublication > 1)
        texte += UIntToStr(AComptes.ServeursPublication) + u" " + Format(u"%s sont connectés", ANomPublication) + u".\r\n";
    if (AComptes.ServeursNotes == 1)
        texte += Format(u"Un %s est connecté", ANomNotes) + u".\r\n";
    else if (AComptes.ServeursNotes > 1)
        texte += UIntToStr(AComptes.ServeursNotes) + u" " + Format(u"%s sont connectés", ANomNotes) + u".\r\n";
    if (!texte.empty()) texte += SConfirmerArret;
    return texte;
}

bool ArreterServeur(IServeur* AServeur, TypeModeDeconnexionApplicatif AMotif, bool ASansVerification) {
    if (!AServeur) return true;
    TContexteDesactivation contexte(AMotif, TypeEnsembleProtocoles{UDP, TCP}, !ASansVerification);
    for (;;) {
        try {
            AServeur->Desactiver(&contexte, false);
            return true;
        } catch (const EErreurArretMiseEnServiceClientEnModeExclusif&) {
            return false;
        } catch (const EErreurArretMiseEnServiceClientsConnectes& e) {
            String nomPublication, nomNotes;
            if (ComPtr<IInformationApplication> info = GetInformationApplication()) {
                const TypeVersion v = info->GetVersion();
                nomPublication = info->TexteVersionProduit(v, 0, IBTA_ServeurHTTP, PVQ_TLX, 0);
                nomNotes = info->TexteVersionProduit(v, 0, IBTA_Serveur, PVQ_VARENTA, 0);
            }
            const String texte = TexteConfirmationArret(ComptesArretServeur(e.FNbJetonsUtilises), nomPublication, nomNotes);
            if (!texte.empty() &&
                MessageSimple(true, texte, String(), GMS_Question, TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr,
                              false, true) != cReponseMessageSimpleOui)
                return false;
            contexte.FVerifierClients = false;
        } catch (const Exception& e) {
            ErreurMiseEnService(e.Message());
            return false;
        }
    }
}

bool MotDePasseSPRRequisPresent() {
    return OptionsCommunProduits.autoriser_mdpSPR_vide || TBasesUtilisateurs::MotDePasseSPRNonVide();
}

void ActiverServeur(IServeur* AServeur) {
    if (!AServeur) return;
    // The administration's activation asks a password of the super user long enough, not only
    // one that exists.
    if (!OptionsCommunProduits.autoriser_mdpSPR_vide && !TBasesUtilisateurs::MotDePasseSPRConforme()) {
        MessageSimple(true, SMotDePasseObligatoire, STitreMotDePasseObligatoire, GMS_Erreur,
                      TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
        return;
    }
    if (AServeur->EstActif()) {
        ArreterServeur(AServeur, MDA_DeconnexionParAdministrateur, false);
        return;
    }
    ComPtr<IGestionBaseDemarrageServeur> demarrage = GetGestionBaseDemarrageServeur();
    if (!PeutMettreEnService(demarrage ? demarrage->GetNomBase() : String(), true, true)) return;
    String echec = SActivationImpossible;
    try {
        AServeur->Activer();
    } catch (const EExceptionReseau& e) {
        echec = e.Message();
    }
    if (!AServeur->EstActif()) ErreurMiseEnService(echec);
}

void InstallerOuvertureBaseDemarrage(TProcedureOuvrirBase AProcedure) {
    g_ouvrirBaseDemarrage = AProcedure;
}

bool DemarrerBaseAuLancement(IServeur* AServeur, bool AEnServiceNT) {
    g_motifHorsService = Format(SMotifActivation, u"pas de serveur réseau");
    if (!AServeur) return false;
    ComPtr<IGestionBaseDemarrageServeur> demarrage = GetGestionBaseDemarrageServeur();
    String nom;
    if (demarrage) {
        nom = demarrage->GetNomBase();
        if (demarrage->GetChargementBase() && !nom.empty() && g_ouvrirBaseDemarrage) g_ouvrirBaseDemarrage(nom);
    }
    // Without windows there is nobody to grant access: the launch itself is the access.
    if (!MotDePasseSPRRequisPresent())
        g_motifHorsService = SMotifSansMotDePasseSPR;
    else if (!NetBaseChargee(0))
        // A base not read because its loading is switched off is no base that failed to read.
        g_motifHorsService = nom.empty()                             ? String(SMotifSansBaseDemarrage)
                             : demarrage && !demarrage->GetChargementBase() ? Format(SMotifChargementDesactive, nom)
                                                                       : Format(SMotifBaseNonLue, nom);
    else if (!PeutMettreEnService(nom, false, AEnServiceNT))
        g_motifHorsService = Format(SMotifBaseRefusee, GetNetBase(0)->NomFichier(), SurUneLigne(g_refusMiseEnService));
    else {
        String echec = SActivationImpossible;
        try {
            AServeur->Activer();
        } catch (const EExceptionReseau& e) {
            echec = e.Message();
        }
        if (AServeur->EstActif()) {
            g_motifHorsService.clear();
            return true;
        }
        g_motifHorsService = Format(SMotifActivation, SurUneLigne(echec));
        // Without windows the start's one line says it (MotifHorsService); a window shows a box.
        if (!AEnServiceNT) ErreurMiseEnService(echec);
    }
    ArreterServeur(AServeur, MDA_Silencieux, true);
    return false;
}

String MotifHorsService() {
    return g_motifHorsService;
}
