#include "host/ApplicationCommuneVeltrane.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Resultat.h"
#include "host/ApplicationQt.h"
#include "host/CmdLine.h"
#include "host/ModeCommit.h"
#include "host/ServiceNTVeltrane.h"

TLX_CLASS_IMPL(TApplicationDBVeltrane)
TLX_CLASS_IMPL(TApplicationCommuneVeltrane)

namespace {

constexpr const char16_t* SParametreManquant = u"Paramètre \"%s\" manquant";
constexpr const char16_t* SCommutateurInconnu = u"Paramètre \"%s\" inconnu sur la ligne de commande";

enum class TVerbe { Aucun, Installation, Desinstallation, DesinstallationParCritere };

// A switch's value; a switch that is absent or has no value is missing when required.
String Parametre(const char16_t* ANom, bool AObligatoire) {
    String valeur;
    if (!TCmdLine::ValeurParam(ANom, valeur) && !AObligatoire) return valeur;
    if (valeur.empty() && AObligatoire) throw Exception(Format(SParametreManquant, ANom));
    return valeur;
}

// What the console shows of a simple message.
int32_t MessageConsole(const String& AMessage, const String& ATitre, TypeGenreMessageSimple AGenre) {
    String texte = ATitre.empty() ? AMessage : ATitre + u" : " + AMessage;
    TApplicationQt::AfficherBoite(texte, AGenre == GMS_Erreur ? TApplicationQt::mbErreur
                                                              : TApplicationQt::mbInformation);
    return cReponseMessageSimpleOui;
}

void MessageConsoleSansRetour(const String& AMessage, const String& ATitre, TypeGenreMessageSimple AGenre) {
    MessageConsole(AMessage, ATitre, AGenre);
}

} // namespace

String TexteErreurDetaille(IResultat* AResultat) {
    if (!AResultat) return String();
    String texte;
    AResultat->GetLibelle(texte);
    IResultats details;
    AResultat->GetResultats(details);
    if (details.empty()) return texte;
    texte += u"\r\n\r\nDétail :\r\n";
    for (auto& d : details) {
        String ligne;
        if (d) d->GetLibelle(ligne);
        texte += u"\r\n" + ligne;
    }
    return texte;
}

void TApplicationCommuneVeltrane::SignalerErreurBase(IInterface* AErreur) {
    AfficherMessage(u"Erreur Base de données", TexteErreurDetaille(Supports<IResultat>(AErreur).get()));
}

int32_t TApplicationCommuneVeltrane::TraiterCommutateursServiceNT() {
    int32_t r = TApplicationDBVeltrane::TraiterCommutateursServiceNT();
    if (r != 0) return r;

    String inconnu;
    if (TCmdLine::CommutateurInconnu(inconnu)) {
        TApplicationQt::AfficherBoite(Format(SCommutateurInconnu, inconnu), TApplicationQt::mbErreur);
        DefinirCodeSortie(2);
        return 1;
    }

    String v;
    TVerbe verbe = TCmdLine::ValeurParam(commutateurs::DesinstallerServicesNTVeltrane, v)
                       ? TVerbe::DesinstallationParCritere
                   : TCmdLine::ValeurParam(commutateurs::DesinstallerServiceNT, v) ? TVerbe::Desinstallation
                   : TCmdLine::ValeurParam(commutateurs::InstallerServiceNT, v)    ? TVerbe::Installation
                                                                                   : TVerbe::Aucun;
    if (verbe == TVerbe::Aucun) return 0;
    try {
        bool installation = verbe == TVerbe::Installation;
        bool parIdentifiant = verbe != TVerbe::DesinstallationParCritere;
        TServiceNTVeltrane& service = ServiceNTVeltrane();
        String critere, nomApplication;
        if (parIdentifiant) service.SetIdentifiant(Parametre(commutateurs::Identifiant, true));
        if (installation) {
            service.SetTitre(Parametre(commutateurs::Titre, true));
            service.FDescription = Parametre(commutateurs::Descriptif, true);
        }
        service.SetGroupe(Parametre(commutateurs::Groupe, false));
        if (parIdentifiant) nomApplication = Parametre(commutateurs::NomApplication, true);
        if (!parIdentifiant) critere = Parametre(commutateurs::Critere, true);

        // What else the command line holds goes to the service's own command line.
        String extra;
        for (int32_t i = 1; i <= TCmdLine::ParamCount(); ++i) {
            if (TCmdLine::IemeParametreEst(i, commutateurs::InstallerServiceNT) ||
                TCmdLine::IemeParametreEst(i, commutateurs::DesinstallerServiceNT))
                continue;
            bool avecValeur = false;
            for (auto* nom : {commutateurs::Identifiant, commutateurs::Titre, commutateurs::Descriptif,
                              commutateurs::Groupe, commutateurs::NomApplication, commutateurs::Critere})
                avecValeur = avecValeur || TCmdLine::IemeParametreEst(i, nom);
            if (avecValeur) {
                ++i;
                continue;
            }
            String p;
            TCmdLine::ParamStr(i, p);
            extra += TServiceNTVeltrane::ParametreLigneDeCommande(p);
        }
        service.FParametresLigneDeCommande = extra;

        switch (verbe) {
        case TVerbe::Installation:
            InstallerServiceNTNomme(nomApplication);
            break;
        case TVerbe::Desinstallation:
            DesinstallerServiceNTNomme(nomApplication);
            break;
        default:
            DesinstallerServicesNTVeltrane(critere);
            break;
        }
    } catch (const Exception& e) {
        TApplicationQt::AfficherBoite(e.Message(), TApplicationQt::mbErreur);
        DefinirCodeSortie(2);
    }
    return 1;
}

void TApplicationCommuneVeltrane::DesinstallerServicesNTVeltrane(const String& ACritere) {
    String message;
    TServiceControlManager::DesinstallerServicesVeltrane(ACritere, message);
    if (!message.empty()) TApplicationQt::AfficherBoite(message, TApplicationQt::mbInformation);
}

void TApplicationCommuneVeltrane::Initialiser() {
    // The console's message service, before anything that may have to show a message.
    if (!GetPileGestionMessageSimple()) {
        ComPtr<IGestionMessageSimple> console(
            new TGestionMessageSimpleCallback(MessageConsole, false, MessageConsoleSansRetour));
        ComPtr<IPileGestionMessageSimple> pile(new TPileGestionMessageSimple(console.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    }
    TApplicationDBVeltrane::Initialiser();
}

void TApplicationCommuneVeltrane::LancerApplication() {
    TApplicationDBVeltrane::LancerApplication();
    if (!GetModeCommit()) {
        ComPtr<IModeCommit> mode(new TModeCommitApplication());
        TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, mode.get());
    }
}

void TApplicationCommuneVeltrane::TerminerApplication() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
    TApplicationDBVeltrane::TerminerApplication();
}
