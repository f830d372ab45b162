// The academy upload of the export document: one PUT of the document with the establishment's
// client certificate, then a GET of the task's state after each wait until the server reports
// success or failure (or the polls' bound is reached).

#include "exchange/echangenational/ImportExportSTS.h"

#include "exchange/echangenational/CertificatSynchro.h"
#include "exchange/echangenational/SynchroSconet.h"
#include "exchange/echangenational/base/ExportBaseSTS.h"
#include "foundation/options/WinOptions.h"
#include "foundation/rtl/Format.h"
#include "host/ClientHttp.h"
#include "host/UrlDecomposee.h"

#include <openssl/crypto.h>

#include <chrono>
#include <thread>

namespace echange_national {

namespace {

// The answers of the server are small task replies.
constexpr size_t TailleMaxReponseSynchro = 1u << 20;

bool StatutEnvoiValide(TypeStatutTacheSynchro AStatut) {
    return AStatut == ST_EN_ATTENTE || AStatut == ST_EN_COURS || AStatut == ST_REUSSI;
}

// The key in clear lives no longer than the requests it signs.
struct TCertificatDeLEnvoi {
    std::optional<TCertificatSynchro> Certificat;
    ~TCertificatDeLEnvoi() {
        if (Certificat && !Certificat->Client.ClePriveePem.empty())
            OPENSSL_cleanse(Certificat->Client.ClePriveePem.data(), Certificat->Client.ClePriveePem.size());
    }
};

} // namespace

void TImportExport::EnvoyerDocument(const TBytes& ADocument, String& ADetails, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    ADetails.clear();
    bool ok = true;
    TListeErreursSynchroSconet erreurs;
    TypeStatutTacheSynchro statut = ST_AUCUN;
    TEcranPatienceSTS* ecran = FDialogues->EcranPatience();
    const auto etape = [&](const String& ATexte) {
        if (!ecran) return;
        ecran->Texte = ATexte;
        ecran->Etapes.push_back(ATexte);
        ++ecran->Position;
    };
    if (ecran) {
        ecran->Titre = Format(u"Envoi des données vers le serveur de synchronisation de l'académie (%s)", FUrlImportExport);
        ecran->Maximum = 10;
        ecran->Position = 0;
        ecran->Visible = true;
    }
    etape(u"Génération des données à exporter");

    TCertificatDeLEnvoi certificat;
    try {
        TypeErreursCertificatSynchro erreursCertificat;
        String url;
        certificat.Certificat =
            base_sts::CertificatClient(FBase, FNumeroEtablissementBase, Now(), erreursCertificat, url);
        ok = certificat.Certificat.has_value();
        if (!ok)
            erreurs.AjouterErreur(String(), ETS_CONNEXION,
                                  TCertificatsSynchroSconet::ErreursCertificatEnChaine(
                                      erreursCertificat, base_sts::NumeroRNE(FBase, FNumeroEtablissementBase), String()),
                                  String());
    } catch (const ExceptionSynchroSconet& e) {
        ok = false;
        erreurs.AjouterErreur(String(), ETS_CONNEXION, e.Message(), String());
    } catch (...) {
        // The certificate's own failure (its password, its bytes) is not told: it may hold a secret.
        ok = false;
        erreurs.AjouterErreur(String(), ETS_AUCUN, u"Erreur inconnue", u"Erreur inconnue lors de la recherche du certificat");
        statut = ST_ERREUR;
    }

    int32_t erreursMontrees = 0;
    String id;
    try {
        TypeUrlDecomposee adresse;
        adresse.SetUrlComplete(FUrlImportExport);
        TClientHttp client(nullptr, adresse.NomServeur, adresse.PortIp);
        etape(u"Envoi en cours");
        const auto requete = [&](const String& AMethode, const String& AChemin, const String& AEntetes,
                                 const TBytes& ACorps) {
            TRequeteHttp r(&client, AMethode, AChemin, adresse.Https);
            if (certificat.Certificat) r.AjouterCertificatClient(&certificat.Certificat->Client);
            r.LimiterReponse(TailleMaxReponseSynchro);
            bool reussi = TUtilitaireSynchroSconet::ExecuterRequete(r, AMethode, erreurs, statut, AEntetes, ACorps);
            if (reussi) TUtilitaireSynchroSconet::GetInfosStreamStatutExport(r.FReponse, id, erreurs, statut);
            return reussi;
        };
        const auto& chemins = OptionsVeltrane.NetSynchro;
        // The upload is sent even without certificate: the server's refusal then tells why too.
        const String entetes = u"Code-Rne: " + base_sts::NumeroRNE(FBase, FNumeroEtablissementBase) +
                               u"\r\nContexte-Annee-Scolaire: " + IntToStr(base_sts::AnneeDebutScolaire(FBase)) +
                               u"\r\nContent-Type: application/xml; charset=\"iso-8859-15\"";
        const bool envoye = requete(u"PUT", chemins.CheminSupp + chemins.CheminExport + u"/sco-et/", entetes, ADocument);
        ok = envoye && StatutEnvoiValide(statut);
        ADetails += u"\r\nEnvoi des données\r\n" + TUtilitaireSynchroSconet::StrInfos(statut, erreurs, erreursMontrees);
        etape(u"Données en attente de traitement par le serveur de l'académie");
        for (int32_t interrogations = 0; ok && statut != ST_REUSSI; ++interrogations) {
            if (interrogations >= FNombreMaxInterrogations) {
                ok = false;
                break;
            }
            if (FAttenteInterrogation) FAttenteInterrogation(2500);
            else std::this_thread::sleep_for(std::chrono::milliseconds(2500));
            const bool lu = requete(u"GET", chemins.CheminSupp + chemins.CheminTache + id, String(), TBytes());
            ok = lu && (statut == ST_AUCUN || StatutEnvoiValide(statut));
            ADetails += u"\r\n\r\n Etat de la tâche : " + id + u"\r\n" +
                        TUtilitaireSynchroSconet::StrInfos(statut, erreurs, erreursMontrees);
        }
    } catch (const Exception& e) {
        ok = false;
        erreurs.AjouterErreur(String(), ETS_CONNEXION, e.Message(), String());
        ADetails += u"\r\n" + TUtilitaireSynchroSconet::StrInfos(ST_ERREUR, erreurs, erreursMontrees);
    }
    if (ecran) ecran->Visible = false;
    if (ok) return;
    const String echec =
        Format(u"L'envoi des emplois du temps vers le serveur de synchronisation de l'académie (%s) a échoué.",
               FUrlImportExport);
    FDialogues->AfficherMessage(echec, messages_sts::RS_TraitementImpossible);
    AErreur = ErreurSTS(echec, statut_sts::ErreurLectureAffichee);
}

} // namespace echange_national
