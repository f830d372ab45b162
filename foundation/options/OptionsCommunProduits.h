#pragma once
// The options common to the maker's products, "Options CommunProduits": test addresses of
// the web services, traces of the automatic tasks, SMS sending, network notifications.

#include "foundation/options/OptionsWrapperRTTI.h"

// The defaults are the member initialisers; test addresses point at reserved names.
struct TypeOptionsCommunProduits {
    bool debug = false;
    bool autoriser_mdpSPR_vide = false;
    struct {
        bool compactagebase = false;
        int32_t niveauarchivagebase = 1;
        int32_t niveausauvegardebase = 1;
    } tracetacheauto;
    bool autoriser_motdepasseadminvide = false;
    struct {
        bool urltestactive = false;
        String urltest = u"https://test.example/demandeexportsts";
    } demandeexportsts;
    struct {
        bool urltestactive = false;
        String urltest = u"https://test.example/demandeexportent";
    } demandeexportent;
    struct {
        bool actif = true;
        bool testserveurmaj = false;
        bool urltestactive = false;
        String urltest = u"https://test.example/majauto";
        uint32_t timersleep = 0; // ms
    } majautoserviceweb;
    struct {
        bool urltestactive = false;
        String urltest = u"https://test.example/infosdyn";
    } infosdynserviceweb;
    struct {
        bool Envoyer = true;
        bool TracerEnvoi = false;
        bool TracerReponse = false;
        bool ModeTest = false;
        String NomServeurTest = u"sms-test.example";
        int32_t PortServeurTest = 80;
        int32_t VersionGestionnaireSMS = 30;
    } SMS;
    bool VerifRegistreMenuVeltrane = true;
    struct {
        int32_t Seuil = 20;
        int32_t NbNotifications = 10;
    } NotifiantReseau;
    struct {
        bool TracesThreadEcoute = false;
        bool ActiverGenerationCertificat = false;
    } serveurhttp;
};

// The common options of the process, holding the defaults until the option file is loaded.
extern TypeOptionsCommunProduits OptionsCommunProduits;

class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<TypeOptionsCommunProduits> {
    TLX_CLASS(TOptionsWrapperCommunProduits, TOptionsWrapperRTTI<TypeOptionsCommunProduits>)
public:
    TOptionsWrapperCommunProduits();
};

template <>
struct TOptionsDeclarees<TypeOptionsCommunProduits> {
    using T = TypeOptionsCommunProduits;
    static constexpr DeclNomOptions NomOptions{u"Options CommunProduits"};
    static constexpr TypeOptionDeclaree Options[] = {
        TLX_OPTION(T, debug, u"active le mode de debug"),
        TLX_OPTION(T, autoriser_mdpSPR_vide, u"autorise un mot de passe vide pour SPR"),
        TLX_OPTION(T, tracetacheauto.compactagebase, u"active les traces de la tache de compactage"),
        TLX_OPTION(T, tracetacheauto.niveauarchivagebase,
                   u"Niveau des traces de la tache d'archivage (1 = normal, 2 = détaillé"),
        TLX_OPTION(T, tracetacheauto.niveausauvegardebase,
                   u"Niveau des traces de la tache de sauvegarde (1 = normal, 2 = détaillé"),
        TLX_OPTION(T, autoriser_motdepasseadminvide,
                   u"supprime le contrôle sur la taille du mot de passe administrateur"),
        TLX_OPTION(T, demandeexportsts.urltestactive,
                   u"activation url de test de demande d'export Tlx vers STS"),
        TLX_OPTION(T, demandeexportsts.urltest, u"url de test de demande d'export Tlx vers STS"),
        TLX_OPTION(T, demandeexportent.urltestactive,
                   u"activation url de test de demande d'export Tlx vers les ENT"),
        TLX_OPTION(T, demandeexportent.urltest, u"url de test de demande d'export Tlx vers les ENT"),
        TLX_OPTION(T, majautoserviceweb.actif,
                   u"mise à jour automatique par le service web (sinon par le logiciel de transfert)"),
        TLX_OPTION(T, majautoserviceweb.testserveurmaj, u"activation du serveur-test d'install des MAJ"),
        TLX_OPTION(T, majautoserviceweb.urltestactive,
                   u"activation url de test du service web de MAJ Automatique"),
        TLX_OPTION(T, majautoserviceweb.urltest, u"url de test du service web de MAJ Automatique"),
        TLX_OPTION(T, majautoserviceweb.timersleep,
                   u"Temps (en ms) que l'application va mettre pour quitter"),
        TLX_OPTION(T, infosdynserviceweb.urltestactive,
                   u"activation url de test du service web des infos dynamiques"),
        TLX_OPTION(T, infosdynserviceweb.urltest, u"url de test du service web des infos dynamiques"),
        TLX_OPTION(T, SMS.Envoyer, u"Désactiver cette option pour tests"),
        TLX_OPTION(T, SMS.TracerEnvoi, u"Tracer la requête émise"),
        TLX_OPTION(T, SMS.TracerReponse, u"Tracer la réponse"),
        TLX_OPTION(T, SMS.ModeTest, u"Utiliser le serveur sms de test"),
        TLX_OPTION(T, SMS.NomServeurTest, u"Nom du Serveur SMS de test"),
        TLX_OPTION(T, SMS.PortServeurTest, u"Port du Serveur SMS de test"),
        TLX_OPTION(T, SMS.VersionGestionnaireSMS,
                   u"Numero de version du gestionnaire de SMS (par défaut 30 = 3.0)"),
        TLX_OPTION(
            T, VerifRegistreMenuVeltrane,
            u"Spécifie s'il faut vérifier dans le registre du programme qu'on peut afficher le menu veltrane"),
        TLX_OPTION(T, NotifiantReseau.Seuil, u"Seuil de déclenchement d'envoi des notifications"),
        TLX_OPTION(T, NotifiantReseau.NbNotifications, u"Nombre de notifications simultanné"),
        TLX_OPTION(T, serveurhttp.TracesThreadEcoute, u""),
        TLX_OPTION(T, serveurhttp.ActiverGenerationCertificat,
                   u"Permet de générer un certificat bidon pour le poste"),
    };
};
