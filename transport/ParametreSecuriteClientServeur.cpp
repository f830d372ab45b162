#include "transport/ParametreSecuriteClientServeur.h"

#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/xml/FonctionsDOM.h"
#include "host/FormateurTexte.h"
#include "host/Minuterie.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/LimitationDemandeDePresence.h"
#include "transport/TexteParametresSecurite.h"
#include "transport/TraceSimple.h"

#include <algorithm>
#include <filesystem>

TLX_CLASS_IMPL(TParametreSecuriteClientServeur)

namespace {

constexpr uint32_t IntervalleLog = 1800000;
constexpr uint32_t IntervalleLogNiveau4 = 600000;
constexpr TDateTime cUneSeconde = 1.0 / 86400;

// The head of a new log: a byte-order mark, the style of the report's cells, the title line.
String EnteteLog(TDateTime AJour) {
    return u"\uFEFF<HTML><HEAD><META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
           u"<STYLE type=\"text/css\">"
           u".body{font-family:Verdana;font-size:10px;}"
           u".titre{font-family:Verdana;font-size:10px;font-weight:bold;border:1px solid black;}"
           u".titreborddroit{font-family:Verdana;font-size:10px;font-weight:bold;border:1px solid black;}"
           u".contenu{font-family:Verdana;font-size:10px;border:1px solid gray;}"
           u".contenuborddroit{font-family:Verdana;font-size:10px;border-top:1px solid gray;"
           u"border-right:1px solid gray;border-bottom:1px solid gray;}"
           u".contenubordgauche{font-family:Verdana;font-size:10px;border:1px solid gray;}"
           u"</STYLE></HEAD><BODY class=body>" +
           Format(u"Suivi des connexions du %s<BR><BR>", DateToStr(AJour));
}

uint32_t Multiplier(uint32_t AValeur, uint32_t AFacteur) {
    const uint64_t r = uint64_t(AValeur) * AFacteur;
    return r > UINT32_MAX ? UINT32_MAX : uint32_t(r);
}

} // namespace

TParametreSecuriteClientServeur::TParametreSecuriteClientServeur(IPersistanceParametresApplicatif* APersistance,
                                                                 bool AMalusConnexionReduit)
    : TObjetInterfacable(true),
      DossierBase(DossierJournauxTransport()),
      FPersistance(APersistance),
      FMalusConnexionReduit(AMalusConnexionReduit),
      FMinuterie(std::make_unique<TMinuterie>(IntervalleLog, false)) {
    FTousParametres = TexteParDefaut();
    FMinuterie->OnTimer = Methode<&TParametreSecuriteClientServeur::SurMinuterie>(this);
    LireParametresPersistants();
}

TParametreSecuriteClientServeur::~TParametreSecuriteClientServeur() = default;

String TParametreSecuriteClientServeur::TexteParDefaut() const {
    return Format(u"%s;%s:%d;%s:%s:%d;%s:%s:%d;", PremierItemParametresSecurite, ItemNiveauSecurite, FNiveauSecurite,
                  ItemBooleen, NomGererParInterdiction, FGererParInterdiction ? 1 : 0, ItemBooleen,
                  NomFiltrageDesApplications, FFiltrageDesApplications ? 1 : 0);
}

void TParametreSecuriteClientServeur::DefinirObjets(TClassBlackListageClientServeur* ABlackList,
                                                    TClassLimitationDemandeDePresence* ALimitation) {
    FBlackListe = ABlackList;
    FLimitation = ALimitation;
    FLimiteMachineConnue = false;
    AppliquerABlackListage();
    AppliquerALimitation();
}

void TParametreSecuriteClientServeur::Charger() {
    LireParametresPersistants();
    SetTousParametres(FTousParametres);
}

void TParametreSecuriteClientServeur::ActualiserMinuterie() {
    FMinuterie->SetIntervalle(FNiveauSecurite == 4 ? IntervalleLogNiveau4 : IntervalleLog);
    FMinuterie->SetActive(FNiveauSecurite >= 2 && FNiveauSecurite <= 4);
}

void TParametreSecuriteClientServeur::SetTousParametres(const String& ATexte) {
    FTousParametres = ATexte;
    EcrireParametresPersistants();
    if (FBlackListe) FBlackListe->EffacerIP();
    String reste = ATexte;
    if (ExtrairePartie(reste, u';') == PremierItemParametresSecurite) {
        while (!reste.empty()) {
            String item = ExtrairePartie(reste, u';');
            // An empty item (";;") ends nothing: what follows it is still read.
            if (item.empty()) continue;
            const String genre = ExtrairePartie(item, u':');
            if (genre == ItemIP) {
                const String debut = ExtrairePartie(item, u':');
                const String fin = ExtrairePartie(item, u':');
                const TypeParametreSecuriteClientServeur type = ParametreSecuriteDeNom(ExtrairePartie(item, u':'));
                const TypeParametreSecuriteClientServeur refus = ParametreSecuriteDeNom(ExtrairePartie(item, u':'));
                if (!FBlackListe) continue;
                if (!debut.empty() || !fin.empty())
                    FBlackListe->AutorisationPlageIP(debut, fin, type);
                else
                    FBlackListe->InterdictionApplication(type, refus);
            } else if (genre == ItemBooleen) {
                const String nom = ExtrairePartie(item, u':');
                const bool valeur = StrToInt(item) != 0;
                if (nom == NomGererParInterdiction) {
                    FGererParInterdiction = valeur;
                    if (FBlackListe) FBlackListe->FGererParInterdiction = valeur;
                } else if (nom == NomFiltrageDesApplications) {
                    FFiltrageDesApplications = valeur;
                    if (FBlackListe) FBlackListe->FFiltrageDesApplications = valeur;
                }
            } else if (genre == ItemNiveauSecurite) {
                FNiveauSecurite = StrToInt(item);
                AppliquerALimitation();
            }
        }
        AppliquerABlackListage();
        AppliquerALimitation();
    }
    ActualiserMinuterie();
}

void TParametreSecuriteClientServeur::SetModePasDeBlacklistage(bool AValeur) {
    FModePasDeBlacklistage = AValeur;
    if (FBlackListe) {
        FBlackListe->EffacerBlacklist();
        AppliquerABlackListage();
    }
    EcrireParametresPersistants();
}

void TParametreSecuriteClientServeur::SetModeMachine(bool AValeur) {
    FModeMachine = AValeur;
    if (FBlackListe) {
        FBlackListe->EffacerBlacklist();
        AppliquerABlackListage();
    }
    EcrireParametresPersistants();
}

void TParametreSecuriteClientServeur::AppliquerABlackListage() {
    if (!FBlackListe) return;
    TClassBlackListageClientServeur& b = *FBlackListe;
    b.FBLackListageUniquementParIP = !FModeMachine;
    b.FModePasDeBlacklistage = FModePasDeBlacklistage;
    b.FGererParInterdiction = FGererParInterdiction;
    b.FFiltrageDesApplications = FFiltrageDesApplications;
    if (!FLimiteMachineConnue) {
        FLimiteMachine = b.GetLimiteBlackListage(EntiteMachine);
        FLimiteMachineConnue = true;
    }
    struct TNiveau {
        TDateTime DelaiIP, DelaiMachine, Permanence;
        int32_t NombreEnregistrements;
        uint32_t Malus, LimiteMachine, PointsRestants;
    };
    static const TNiveau niveaux[] = {
        {119 * cUneSeconde, 59 * cUneSeconde, 31.0 / 1440, 1000, 5, 500, 300},
        {119 * cUneSeconde, 59 * cUneSeconde, 31.0 / 1440, 1000, 20, 300, 200},
        {10.0 / 1440, 5.0 / 1440, 11.0 / 1440, 500, 20, 300, 200},
    };
    if (FNiveauSecurite == 1) {
        b.FDesactiverLaBlackListe = true;
        b.FDelaiDePermanenceDansLaBlackListe = 59.0 / 1440;
    } else if (FNiveauSecurite >= 2 && FNiveauSecurite <= 4) {
        const TNiveau& n = niveaux[FNiveauSecurite - 2];
        b.FDesactiverLaBlackListe = false;
        b.SetDelaiSortieBlackList(EntiteIP, n.DelaiIP);
        b.SetDelaiSortieBlackList(EntiteMachine, n.DelaiMachine);
        b.FDelaiDePermanenceDansLaBlackListe = n.Permanence;
        b.FLimiteNombreEnregistrementBlackList = n.NombreEnregistrements;
        FLimiteMachine = n.LimiteMachine;
        b.SetValeurSortieBlacklistage(EntiteIP, n.PointsRestants);
        b.SetValeurSortieBlacklistage(EntiteMachine, n.PointsRestants);
        b.DeclarerEvenement(u"Connexion", false, true, FMalusConnexionReduit ? 1 : n.Malus, 0);
        b.DeclarerEvenement(u"IdentificationMachine", true, false, n.Malus, 0);
        b.DeclarerEvenement(u"Identification", true, true, 100, 0);
        b.DeclarerEvenement(u"Authentification", true, true, 100, n.Malus);
        b.DeclarerEvenement(u"EchangeDonnées", true, true, 500, 0);
    }
    // Whatever the level: the address follows the machine, and nobody is banned in practice
    // without blacklisting. Both derive from the level's own limit, never from their last
    // result.
    uint32_t limiteIP;
    if (!FModeMachine) {
        limiteIP = FLimiteMachine;
        b.SetDelaiSortieBlackList(EntiteIP, b.GetDelaiSortieBlackList(EntiteMachine));
        b.SetValeurSortieBlacklistage(EntiteIP, b.GetValeurSortieBlacklistage(EntiteMachine));
    } else {
        limiteIP = Multiplier(FLimiteMachine, 10);
    }
    const uint32_t facteur = FModePasDeBlacklistage ? 1000 : 1;
    b.SetLimiteBlackListage(EntiteMachine, Multiplier(FLimiteMachine, facteur));
    b.SetLimiteBlackListage(EntiteIP, Multiplier(limiteIP, facteur));
}

void TParametreSecuriteClientServeur::AppliquerALimitation() {
    if (!FLimitation || FNiveauSecurite < 1 || FNiveauSecurite > 4) return;
    static const uint32_t parSeconde[] = {1000, 200, 100, 50};
    static const uint32_t periode[] = {0, 5, 20, 30};
    FLimitation->FNombreSignalerPresenceParSecondeMaximum = parSeconde[FNiveauSecurite - 1];
    FLimitation->FDelaiLimitationPourLesDemandesDePresenceEnSecondes = periode[FNiveauSecurite - 1];
}

String TParametreSecuriteClientServeur::GetStatistiques() {
    return u"IPPosteConnecte?" + (FBlackListe ? FBlackListe->ProduireChainePourAffichageBlackListIP() : String()) +
           u"?PosteConnecteIdentifie??DateHeureSaturation?" +
           (FLimitation ? FLimitation->ProduireChainePourAffichageEvenementLimitationDemandeDePresence() : String()) +
           u"?";
}

// Persistence -----------------------------------------------------------------------------------

void TParametreSecuriteClientServeur::LireParametresPersistants() {
    if (!FPersistance) return;
    TNoeudXML section;
    int32_t version = 0;
    bool recupere = false;
    if (!FPersistance->ChercherNoeud(SectionParametresSecurite, section, version, recupere) || version != 1) return;
    if (ExisteNoeud(section, u"TOUSPARAMETRES")) FTousParametres = LireTexte(section, u"TOUSPARAMETRES", FTousParametres);
    if (ExisteNoeud(section, u"MODEPASDEBLACKLISTAGE"))
        FModePasDeBlacklistage = LireBooleen(section, u"MODEPASDEBLACKLISTAGE", FModePasDeBlacklistage);
    if (ExisteNoeud(section, u"MODEMACHINE")) SetModeMachine(LireBooleen(section, u"MODEMACHINE", FModeMachine));
    // Taken over from an older version: kept in the current file at once.
    if (recupere) EcrireParametresPersistants();
}

void TParametreSecuriteClientServeur::EcrireParametresPersistants() {
    if (!FPersistance) return;
    TNoeudXML section;
    FPersistance->DonnerNoeud(SectionParametresSecurite, 1, section, true);
    AjouterElementDOM(section, u"TOUSPARAMETRES", FTousParametres);
    AjouterElementBooleen(section, u"MODEPASDEBLACKLISTAGE", FModePasDeBlacklistage);
    AjouterElementBooleen(section, u"MODEMACHINE", FModeMachine);
    FPersistance->Enregistrer();
}

// The connection-monitoring log --------------------------------------------------------------------

String TParametreSecuriteClientServeur::CheminLog(TDateTime AJour, bool ACreer) {
    String dossier = IncludeTrailingPathDelimiter(DossierBase) + DossierLog + PathDelim + SousDossierLog;
    if (!DossierLogSupplementaire.empty()) dossier += PathDelim + DossierLogSupplementaire;
    if (ACreer) std::filesystem::create_directories(CheminSysteme(dossier));
    return dossier + PathDelim + FormatDateTime(u"yyyy'-'mm'-'dd", AJour) + u".log";
}

String TParametreSecuriteClientServeur::NomFichierLogVeille() {
    return CheminLog(Date() - 1, false);
}

void TParametreSecuriteClientServeur::SurMinuterie(TMinuterie*) {
    if (DossierLogSupplementaire.empty() != LogActif) EcrireLog();
}

void TParametreSecuriteClientServeur::EcrireLog() {
    const TDateTime maintenant = Now();
    const String chemin = CheminLog(maintenant, true);
    TFileStream flux(chemin, TFile::Exists(chemin) ? uint16_t(fmOpenWrite | fmShareDenyWrite) : fmCreate);
    flux.Seek(0, soEnd);
    TFormateurTexte texte(TEncoding::UTF8(), false, &flux, true, EnteteLog(maintenant), String());
    texte.EcrireTexte(u"<br><hr align=\"left\" width=\"800px\">" + FormatDateTime(u"tt", maintenant) + u"<br>");
    if (FLimitation) texte.EcrireTexte(FLimitation->ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence());
    texte.EcrireTexte(u"<table><tr><td width=440px class=body valign=\"top\">Adresses IP connectées");
    texte.EcrireTexte((FBlackListe ? FBlackListe->ProduireChainePourAffichageHTMLBlackListIP() : String()) +
                      u"</td><td class=body valign=\"top\">");
    texte.EcrireTexte(u"Postes connectés identifiés");
    texte.EcrireTexte(u"</td></tr></table>");
}
