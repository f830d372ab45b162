#include "exchange/exports/ExportationVarenta.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/xi/TransactionBase.h"
#include "declarations/ServicesEnProcessus.h"
#include "engine/client/AppelsServices.h"
#include "engine/meetings/DomainesAnnee.h"
#include "exchange/exports/ClesPartenaires.h"
#include "exchange/exports/ContexteTablesVarenta.h"
#include "exchange/framework/SourcesCiblesTexte.h"
#include "exchange/exports/DiagnosticCoursVarenta.h"
#include "exchange/exports/EnsembleTablesVarenta.h"
#include "exchange/exports/ExportCharlemagne.h"
#include "exchange/exports/ExportDBF.h"
#include "exchange/exports/FichierDBase.h"
#include "exchange/exports/TablesPersonnelsVarenta.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "host/ApplicationServeurTlx.h"
#include "host/CablageServeur.h"
#include "host/ModeCommit.h"
#include "host/Patience.h"
#include "host/PreferencesSession.h"
#include "foundation/objects/Progression.h"
#include "server/taches/TachesAuto.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/taches/ExportAuto.h"
#include "tables/common/PartenairesENT.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "transport/FluxCrypteExport.h"
#include "users/GestionBaseUtilisateurs.h"
#include "platform/FileSystem.h"

#include <cerrno>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

String TExportationVarenta::RacineExports;
TConstructeurTablesVarenta TExportationVarenta::ConstructeurTablesVarenta =
    static_cast<bool (*)(const TContexteTablesVarenta&, uint8_t, TypeSocleEntPartenaire, ICollectionFluxImportExport&)>(
        ConstruireTablesVarenta);

namespace exportation_varenta {

constexpr const char16_t* SNomIni = u"BaseTlx.ini";
constexpr const char16_t* SExportEchoue = u"L'export automatisé n'a pas abouti.";
constexpr const char16_t* STitreSocle = u"Export vers socle ENT impossible";
constexpr const char16_t* SSocleRefuse = u"Votre établissement n'est pas autorisé à exporter vers le socle ENT choisi.";
constexpr const char16_t* SDossierRefuse =
    u"Le dossier d'export %s n'est pas sous le dossier des exports autorisé (%s).";
constexpr const char16_t* SAucuneTable = u"Aucune table à exporter.";

namespace fs = std::filesystem;

fs::path Chemin(const String& ATexte) { return fs::path(ToUtf8(ATexte)); }

// The sections of an ini file, in file order, each with its keys in order.
class TFichierIni {
public:
    explicit TFichierIni(fs::path AChemin) : FChemin(std::move(AChemin)) {
        std::ifstream f(FChemin, std::ios::binary);
        const std::string octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        // Read as a text import reads its file: an editor's byte-order mark, UTF-16 with or
        // without one, UTF-8, else the ANSI code page the program wrote in its Windows years (the
        // establishments' labels with their accents); kept in UTF-8 when written again.
        TPointerStream flux(octets.data(), int64_t(octets.size()));
        TTextStreamReader lecteur(&flux, nullptr);
        TSection* courante = nullptr;
        try {
            while (!lecteur.Eof()) {
                const std::string ligne = ToUtf8(lecteur.ReadLine());
                if (ligne.size() > 1 && ligne.front() == '[' && ligne.back() == ']') {
                    courante = &Section(ligne.substr(1, ligne.size() - 2));
                } else if (const size_t egal = ligne.find('='); courante && egal != std::string::npos) {
                    courante->emplace_back(ligne.substr(0, egal), ligne.substr(egal + 1));
                }
            }
        } catch (const Exception&) {
            // No text (a marked text that does not decode, a binary file): no section of it is read.
        }
    }
    String Lire(const String& ASection, const String& ACle, const String& ADefaut) {
        for (const auto& [cle, valeur] : Section(ToUtf8(ASection)))
            if (cle == ToUtf8(ACle)) return FromUtf8(valeur);
        return ADefaut;
    }
    void Ecrire(const String& ASection, const String& ACle, const String& AValeur) {
        TSection& s = Section(ToUtf8(ASection));
        for (auto& [cle, valeur] : s)
            if (cle == ToUtf8(ACle)) {
                valeur = ToUtf8(AValeur);
                return;
            }
        s.emplace_back(ToUtf8(ACle), ToUtf8(AValeur));
    }
    void Supprimer(const String& ASection, const String& ACle) {
        TSection& s = Section(ToUtf8(ASection));
        std::erase_if(s, [&](const auto& p) { return p.first == ToUtf8(ACle); });
    }
    // Private to the user whatever an older file allowed, put in place in one step; a link in
    // its place is replaced, not followed.
    void Enregistrer() {
        std::string texte;
        for (const auto& [nom, cles] : FSections) {
            texte += "[" + nom + "]\r\n";
            for (const auto& [cle, valeur] : cles) texte += cle + "=" + valeur + "\r\n";
        }
        if (!platform::ReplaceFileContent(FChemin.string(), texte.data(), texte.size(), 0600, false))
            throw EFCreateError(
                Format(rtl_messages::SFCreateErrorEx, FromUtf8(FChemin.string()), SysErrorMessage(errno)));
    }

private:
    using TSection = std::vector<std::pair<std::string, std::string>>;
    TSection& Section(const std::string& ANom) {
        for (auto& s : FSections)
            if (s.first == ANom) return s.second;
        return FSections.emplace_back(ANom, TSection{}).second;
    }
    fs::path FChemin;
    std::vector<std::pair<std::string, TSection>> FSections;
};

// The section records the base and its establishments, renumbered; the keys above the new
// count are removed.
void MemoriserEtablissementsExportes(TFichierIni& AIni, const String& ASection, const std::vector<String>& ALibelles,
                                     const String& ANomCompletBase) {
    const int32_t ancien = StrToIntDef(AIni.Lire(ASection, u"NbreEtab", u"0"), 0);
    AIni.Ecrire(ASection, u"NomCompletBase", ANomCompletBase);
    int32_t n = 0;
    for (const String& libelle : ALibelles)
        if (!libelle.empty()) AIni.Ecrire(ASection, u"Etab" + IntToStr(++n), libelle);
    AIni.Ecrire(ASection, u"NbreEtab", IntToStr(n));
    for (int32_t i = n + 1; i <= ancien; ++i) AIni.Supprimer(ASection, u"Etab" + IntToStr(i));
}

constexpr const char16_t* SHebergeAnnule = u"L'export vers un serveur hébergé a été annulé";
constexpr const char16_t* SQuestionBase =
    u"Le dernier export automatisé vers VARENTA concernait la base :\r\n%s\r\nConfirmez-vous l'export vers VARENTA "
    u"de la base ouverte :\r\n%s ?\r\nEn cas de non confirmation, l'export automatisé vers VARENTA sera désactivé "
    u"pour la base ouverte.";

constexpr const char16_t* SPatienceSocle = u" Génération de la base socle ENT %s %s en cours...";
constexpr const char16_t* SPatienceVarenta = u" Génération de la base VARENTA%s en cours...";
constexpr const char16_t* SEtapePreparation = u"Préparation des données";
constexpr const char16_t* SEtapeEcriture = u"Écriture du fichier xml";
constexpr const char16_t* STitreEcrasement = u"Attention fichier d'export existant";

} // namespace exportation_varenta

using namespace exportation_varenta;

std::function<bool(TExportationVarenta&)> TExportationVarenta::ChoixCible;
String TExportationVarenta::DossierDonnees = u"/var/lib/tlx";
String TExportationVarenta::IdentifiantCompte;
String TExportationVarenta::CleCompte1;
String TExportationVarenta::CleCompte2;

void TExportationVarenta::ChargerParametres() {
    for (const auto& [nom, valeur] : {std::pair<const char16_t*, String*>{u"RacineExports", &RacineExports},
                                      {u"DossierDonnees", &DossierDonnees},
                                      {u"IdentifiantCompte", &IdentifiantCompte},
                                      {u"CleCompte1", &CleCompte1},
                                      {u"CleCompte2", &CleCompte2},
                                      {u"HoteEditeur", &TExportDBF::HoteEditeur}}) {
        const String lu = Trim(LireReglageApplicatif(cSectionParametres, nom));
        if (!lu.empty()) *valeur = lu;
    }
    if (RacineExports.empty()) RacineExports = RacineExportsParDefaut();
    // The teachers' national number is as wide as this installation's registry makes it; a
    // character field of a dBase table holds at most 254.
    const int32_t largeurInsee = StrToIntDef(Trim(LireReglageApplicatif(cSectionParametres, u"LargeurNumeroInsee")), 0);
    if (largeurInsee >= 1 && largeurInsee <= 254) LargeurNumeroInseeVarenta = largeurInsee;
    ChargerClesPartenaires();
}

String TExportationVarenta::RacineExportsParDefaut() {
    const String donnees = TGestionBaseUtilisateurs::RepertoireParDefaut();
    return donnees.empty() ? String() : FromUtf8((fs::path(ToUtf8(donnees)) / "EXPORTS").string());
}

void TExportationVarenta::PreparerRacineExports() {
    if (RacineExports.empty()) return;
    const fs::path racine = Chemin(RacineExports);
    std::error_code e;
    if (!fs::exists(racine, e) && !platform::CreatePrivateFolders(racine.string())) {
        JournaliserEvenement(u"Export", priorites_journal::Anomalie, u"Dossier des exports non créé",
                             Format(rtl_messages::SFCreateErrorEx, RacineExports, SysErrorMessage(errno)));
        return;
    }
    const fs::path canonique = fs::canonical(racine, e);
    if (!e) RacineExports = FromUtf8(canonique.string());
}

String TExportationVarenta::NomCompletBase() const {
    if (!FNomCompletBase.empty()) return FNomCompletBase;
    TNetBase* net = GetNetBase(FBase->NumeroBase());
    return net ? net->NomFichier() : String();
}

bool TExportationVarenta::ExporterVersServeurHeberge(bool AManuel, bool AAfficherSucces) {
    TExportDBF client(FAdresseServiceWeb.empty() ? TExportDBF::AdresseServiceParDefaut : FAdresseServiceWeb);
    String hebergement = FNumeroHebergement;
    if (!AManuel || hebergement.empty()) {
        const uint32_t numero = FNumeroEtablissement == uint32_t(-1)
                                    ? FBase->XiEtablissementBase()->NumeroEtablissementPrincipal()
                                    : FNumeroEtablissement;
        TypeEtablissementBase base{};
        if (FBase->XiEtablissementBase()->TryLireArticle(numero, base) && !base.NumeroHebergement.empty())
            hebergement = base.NumeroHebergement;
    }
    client.FUserName = IdentifiantCompte + u"$" + hebergement;
    client.FPassword = CleCompte1 + u"$" + CleCompte2;
    bool envoye = false;
    String rapport, pertes;
    try {
        if (client.ServeurActif()) {
            client.FCheminCompletBaseDeTravail = NomCompletBase();
            if (!client.LExportConcerneLaBaseCourante() &&
                MessageSimple(true, Format(SQuestionBase, client.FCheminCompletBaseLastExport, NomCompletBase()),
                              u"Attention", GMS_Question, TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, false,
                              true) != cReponseMessageSimpleOui) {
                Signaler(SHebergeAnnule, GetTitre());
                return false;
            }
            ComPtr<ICollectionFluxImportExport> flux(new TCollectionFluxImportExport);
            if (!GenererFluxTables(*flux, 0, u"VARENTA")) {
                Signaler(SAucuneTable, GetTitre());
                return false;
            }
            pertes = RapportPertesDBase(*flux);
            TFichierIni ini(Chemin(DossierDonnees) / ToUtf8(SNomIni));
            MemoriserEtablissementsExportes(ini, u"SectionVARENTA", LibellesEtablissements(GetEtablissementsBaseTraites()),
                                            NomCompletBase());
            ini.Enregistrer();
            TExportVarenta zip;
            for (int32_t i = 0; i < flux->Count(); ++i) {
                ComPtr<IFluxImportExport> f;
                flux->GetItem(i, f);
                zip.AjouterDonnee(f->GetNom(), *f->GetFlux());
            }
            client.FNbFichiersZippes = uint32_t(zip.NombreFichiers());
            client.FNomFichier = IdentifiantCompte + u".zip";
            envoye = client.EnvoiFlux(zip.Flux());
        }
        rapport = client.ConstruitMessageIntelligible(nullptr);
    } catch (const Exception& e) {
        rapport = client.ConstruitMessageIntelligible(&e);
    }
    if (!pertes.empty()) {
        SignalerPertes(pertes, false);
        rapport += u"\r\n\r\n" + pertes;
    }
    if (client.FCodeStatut == 0)
        Signaler(rapport, GetTitre());
    else if (AAfficherSucces)
        MessageSimple(true, rapport, GetTitre(), GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
    return envoye && client.FCodeStatut == 1;
}

TExportationVarenta::TExportationVarenta(TBaseXiBrv* ABase, TypeModeImportExport AType)
    : FTypeExport(AType), FBase(ABase) {
    SetDateValiditeExportationVarenta(Date());
}

void TExportationVarenta::SetDateValiditeExportationVarenta(TDateTime ADate) {
    const TDateTime premiere = FBase->ParametresAnnee()->PremiereDate();
    const TDateTime derniere = FBase->ParametresAnnee()->DerniereDate();
    FDateValiditeExportationVARENTA = ADate > derniere ? derniere : ADate < premiere ? premiere : ADate;
}

void TExportationVarenta::Signaler(const String& AMessage, const String& ATitre) const {
    MessageSimple(true, AMessage, ATitre, GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

void TExportationVarenta::SetNumeroEtablissement(uint32_t ANumero) {
    FNumeroEtablissement = ANumero;
    FAvecFiltreEtablissement = ANumero != uint32_t(-1) && FBase->XiEtablissementBase()->EstMultiEtablissement();
}

std::vector<uint32_t> TExportationVarenta::GetEtablissementsBaseTraites() const {
    if (FAvecFiltreEtablissement) return {FNumeroEtablissement};
    std::vector<uint32_t> etablissements;
    auto parcours = FBase->XiEtablissementBase()->GetEnumerator();
    while (parcours.Suivant()) etablissements.push_back(parcours.Numero());
    return etablissements;
}

String TExportationVarenta::GetTitre() const {
    if (FTypeExport == TypeModeImportExport::ExportDBase) return FDestinationExport == DEV_SocleENT ? u"Export vers socle ENT" : u"Export vers VARENTA";
    return FTypeExport == TypeModeImportExport::ExportCharlemagne ? u"Export vers Charlemagne" : u"";
}

String TExportationVarenta::NomFichierExport(const String& ADossier, const String& ADestinataire) {
    return FromUtf8((Chemin(ADossier) / ("TLX_" + ToUtf8(ADestinataire) + ".xml")).string());
}

bool TExportationVarenta::VerifierCoherenceDepartementPourSocleEntPartenaire(
    TypeSocleEntPartenaire APartenaire, const std::vector<uint32_t>& AEtablissements, bool AAvecMessages) const {
    TypeEnsembleString departements;
    if (!DepartementsPartenaire(APartenaire, departements)) return true;
    for (uint32_t e : AEtablissements) {
        TypeEtablissementBase base{};
        if (!FBase->XiEtablissementBase()->TryLireArticle(e, base)) continue;
        String uai = base.NumeroRNESconet;
        if (uai.empty()) uai = FBase->XiEtablissement()->GetNumeroRNE(base.NumeroEtablissement);
        if (!departements.Contains(uai.substr(0, 3))) {
            if (AAvecMessages) Signaler(SSocleRefuse, STitreSocle);
            return false;
        }
    }
    return true;
}

bool TExportationVarenta::ExportENTPossible(TypeSocleEntPartenaire APartenaire,
                                             const std::vector<uint32_t>& AEtablissements, bool AAvecMessages) const {
    TypeInfosDestinataireExport destinataire;
    return InfosDestinataireExport(APartenaire, destinataire) &&
           VerifierCoherenceDepartementPourSocleEntPartenaire(APartenaire, AEtablissements, AAvecMessages);
}

bool TExportationVarenta::Exporter(bool AManuel, bool AAfficherSucces) {
    if (FTypeExport == TypeModeImportExport::ExportCharlemagne) {
        // Without a file, the window layer's choice gives it and the period; headless, the
        // writer refuses the empty name itself.
        if (FFileOrPathToExport.empty() && ChoixCible && !ChoixCible(*this)) return false;
        return ExporterCharlemagne(FBase, FFileOrPathToExport, FNumeroPeriodeCalendrierExport);
    }
    if (FTypeExport != TypeModeImportExport::ExportDBase) return false;
    // A scheduled hosted upload finds its hosting number in the establishment; a manual one
    // has it confirmed in the window layer's choice, or goes with it headless.
    const bool cibleConnue =
        !FFileOrPathToExport.empty() ||
        (FDestinationExport == DEV_Distant && (!AManuel || (!ChoixCible && !FNumeroHebergement.empty())));
    if (!cibleConnue && !(AManuel && ChoixCible && ChoixCible(*this))) return false;
    if (FFileOrPathToExport.empty() && FDestinationExport != DEV_Distant) return false;
    FManuel = AManuel;
    if (FDestinationExport == DEV_Distant) return ExporterVersServeurHeberge(AManuel, AAfficherSucces);
    return ExporterVersFichier(AManuel);
}

bool TExportationVarenta::DossierExportSur(const String& ADossier, String& ACanonique) {
    std::error_code e;
    const fs::path demande = fs::absolute(Chemin(ADossier), e).lexically_normal();
    const fs::path canonique = fs::canonical(demande, e);
    if (e || !fs::is_directory(canonique, e)) return false;
    // A link on the way would let the folder lead elsewhere than it reads.
    String texteDemande = FromUtf8(demande.string());
    while (texteDemande.size() > 1 && texteDemande.back() == u'/') texteDemande.pop_back();
    if (FromUtf8(canonique.string()) != texteDemande) return false;
    const fs::path racine = fs::canonical(Chemin(RacineExports), e);
    if (e) return false;
    const auto [fin, _] = std::mismatch(racine.begin(), racine.end(), canonique.begin(), canonique.end());
    if (fin != racine.end()) return false;
    ACanonique = FromUtf8(canonique.string());
    return true;
}

bool TExportationVarenta::LireEtablissement(uint32_t AEtablissementBase, TypeEtablissement& AEtablissement) const {
    TypeEtablissementBase base{};
    return FBase->XiEtablissementBase()->TryLireArticle(AEtablissementBase, base) &&
           FBase->XiEtablissement()->TryLireArticle(base.NumeroEtablissement, AEtablissement);
}

std::vector<String> TExportationVarenta::LibellesEtablissements(const std::vector<uint32_t>& AEtablissements) const {
    std::vector<String> libelles;
    for (uint32_t e : AEtablissements) {
        TypeEtablissement etablissement{};
        if (!LireEtablissement(e, etablissement)) continue;
        TypeGenreEtablissement genre{};
        FBase->XiGenreEtablissement()->TryLireArticle(etablissement.NumeroGenreEtablissement, genre);
        libelles.push_back(Trim(genre.Libelle + u" " + etablissement.Nom + u" - " + etablissement.NumeroRNE));
    }
    return libelles;
}

bool TExportationVarenta::GenererFluxTables(ICollectionFluxImportExport& AFlux, uint8_t AOption,
                                            const String& ADestinataire) {
    if (!ConstructeurTablesVarenta) return false;
    // The wait window of a manual export, closed when the run ends whatever happens.
    ComPtr<IProgression> patience;
    String texte;
    if (FManuel) {
        String libelle;
        if (FAvecFiltreEtablissement) {
            const std::vector<String> libelles = LibellesEtablissements({FNumeroEtablissement});
            if (!libelles.empty()) libelle = u" " + libelles.front();
        }
        texte = FDestinationExport == DEV_SocleENT ? Format(SPatienceSocle, ADestinataire, libelle)
                                                   : Format(SPatienceVarenta, libelle);
        patience = CreerPatienceSkinnee(texte);
    }
    struct TFinPatience {
        IProgression* P;
        ~TFinPatience() {
            if (P) P->Arreter();
        }
    } fin{patience.get()};
    const auto etape = [&](const char16_t* AEtape) {
        if (patience) patience->SetTitre(texte + u"\r\n" + AEtape);
    };
    if (patience) patience->Demarrer();
    etape(SEtapePreparation);
    // What the run changes for the export (export statuses, in-period marks, groups) is undone at the end.
    ComPtr<ITransactionBase> simulation;
    FBase->DebuterTransaction(true, simulation);
    try {
        // The run's establishment, not the program's: a scheduled export names its own.
        const uint32_t etablissement = FAvecFiltreEtablissement ? FNumeroEtablissement : 0;
        // Each course diagnosed once: the walk over the base reads what the list found.
        TDiagnosticsCoursVarenta diagnostics;
        CalculerCausesNonExportation(ListerCoursAExporter(FBase, false, etablissement, &diagnostics), diagnostics);
        // The whole year as the default period sees it; the table set gives the courses their
        // groups before it writes them.
        CalculerDansDomaineTousCours(FBase);
        TContexteTablesVarenta contexte;
        contexte.Base = FBase;
        contexte.PlusieursEtablissements = FAvecFiltreEtablissement;
        contexte.EtablissementATraiter = FNumeroEtablissement;
        contexte.DateExport = FDateValiditeExportationVARENTA;
        contexte.InfosComplementaires = &FCausesNonExportationCours;
        etape(SEtapeEcriture);
        const bool construit = ConstructeurTablesVarenta(contexte, AOption, FSocleEntPartenaire, AFlux);
        simulation->Annuler();
        return construit && AFlux.Count() > 0;
    } catch (...) {
        simulation->Annuler();
        throw;
    }
}

void TExportationVarenta::CalculerCausesNonExportation(const std::vector<uint32_t>& ACoursNonExportes) {
    TDiagnosticsCoursVarenta diagnostics;
    CalculerCausesNonExportation(ACoursNonExportes, diagnostics);
}

void TExportationVarenta::CalculerCausesNonExportation(const std::vector<uint32_t>& ACoursNonExportes,
                                                       TDiagnosticsCoursVarenta& ADiagnostics) {
    FCausesNonExportationCours.clear();
    TXiCours& tableCours = *FBase->XiCours();
    std::vector<uint32_t> nonExportes(ACoursNonExportes.begin(), ACoursNonExportes.end());
    std::vector<uint32_t> seulementNotation;
    for (uint32_t n : tableCours.TousLesNumeros()) {
        TypeCours c{};
        if (!tableCours.TryLireArticle(n, c) || c.StatutCours != EnseignementNormal ||
            c.Parente == CoursFils || c.StatusExportationVarenta == SVA_NonExporte)
            continue;
        const TypeInfosComplementairesVarenta causes = DiagnosticCoursVarenta(*FBase, n, ADiagnostics);
        const bool nonExportable = !(causes * CInfosNonExportableVarenta).Empty();
        if (!nonExportable && !causes.Contains(TICP_NonExportable_NonPlaceExportService)) continue;
        std::vector<uint32_t>& cible = nonExportable ? nonExportes : seulementNotation;
        std::vector<uint32_t> famille{n};
        if (c.Parente == CoursPere) {
            const std::vector<uint32_t> fils = tableCours.NumerosCoursFils(n);
            famille.insert(famille.end(), fils.begin(), fils.end());
        }
        for (uint32_t membre : famille) {
            FCausesNonExportationCours[membre] = causes;
            cible.push_back(membre);
        }
    }
    // A given course is met again in the walk: each course goes once.
    std::sort(nonExportes.begin(), nonExportes.end());
    nonExportes.erase(std::unique(nonExportes.begin(), nonExportes.end()), nonExportes.end());
    if (!nonExportes.empty())
        AppelerService(&IServiceCours::ModifierStatutExportationVarenta,
                       std::span<const uint32_t>(nonExportes), SVA_NonExporte);
    if (!seulementNotation.empty())
        AppelerService(&IServiceCours::ModifierStatutExportationVarenta,
                       std::span<const uint32_t>(seulementNotation), SVA_ExporterSeulementNotation);
}

bool TExportationVarenta::ExporterVersFichier(bool AManuel) {
    String dossier;
    if (!DossierExportSur(FFileOrPathToExport, dossier)) {
        Signaler(Format(SDossierRefuse, FFileOrPathToExport, RacineExports), GetTitre());
        return false;
    }
    std::vector<TypeInfosDestinataireExport> destinataires(1);
    std::vector<TypeSocleEntPartenaire> partenaires{TSEP_VELTRANE};
    InfosDestinataireExport(TSEP_VELTRANE, destinataires[0]);
    const std::vector<uint32_t> etablissements = GetEtablissementsBaseTraites();
    String nom = u"VARENTA";
    if (FDestinationExport == DEV_SocleENT) {
        TypeInfosDestinataireExport partenaire;
        if (!InfosDestinataireExport(FSocleEntPartenaire, partenaire) ||
            !ExportENTPossible(FSocleEntPartenaire, etablissements, true))
            return false;
        destinataires.push_back(partenaire);
        partenaires.push_back(FSocleEntPartenaire);
        nom = partenaire.Nom;
    } else {
        TypeInfosDestinataireExport varenta;
        if (InfosDestinataireExport(TSEP_VARENTA, varenta)) {
            destinataires.push_back(varenta);
            partenaires.push_back(TSEP_VARENTA);
            if (!varenta.Nom.empty()) nom = varenta.Nom;
        }
    }
    // Without its recipients' keys the container cannot be enciphered: said, nothing written. A
    // key put in its file since the start is read now, without a restart.
    if (std::any_of(destinataires.begin(), destinataires.end(),
                    [](const TypeInfosDestinataireExport& D) { return !ClePartenaireDefinie(D); })) {
        ChargerClesPartenaires();
        for (size_t i = 0; i < destinataires.size(); ++i) InfosDestinataireExport(partenaires[i], destinataires[i]);
    }
    for (const TypeInfosDestinataireExport& d : destinataires)
        if (!ClePartenaireDefinie(d)) {
            Signaler(MessageClePartenaireAbsente(d.Nom), GetTitre());
            return false;
        }
    const String fichier = NomFichierExport(dossier, nom);
    const String section = u"Section" + nom;
    std::error_code e;
    // A link planted in the name of the export or of the ini file (written last, once the export
    // is in place) is not written through: the run stops, said, before anything is written.
    if (fs::is_symlink(Chemin(fichier), e)) {
        Signaler(Format(rtl_messages::SFCreateErrorEx, fichier, SysErrorMessage(ELOOP)), GetTitre());
        return false;
    }
    const fs::path cheminIni = Chemin(dossier) / ToUtf8(SNomIni);
    if (fs::is_symlink(cheminIni, e)) {
        Signaler(Format(rtl_messages::SFCreateErrorEx, FromUtf8(cheminIni.string()), SysErrorMessage(ELOOP)),
                 GetTitre());
        return false;
    }
    if (!ConfirmerEcrasementFichier(AManuel, fichier, FromUtf8(cheminIni.string()), LibellesEtablissements(etablissements),
                                    section))
        return false;
    String pertes;
    try {
        TCollectionFluxImportExport* collection = new TCollectionFluxImportExport;
        ComPtr<ICollectionFluxImportExport> flux(collection);
        // The partner's option byte: its tables as XML files rather than dBase ones.
        const uint8_t option =
            OptionExportPartenaire(FDestinationExport == DEV_SocleENT ? FSocleEntPartenaire : TSEP_VARENTA) ? 1 : 0;
        if (!GenererFluxTables(*flux, option, nom)) {
            Signaler(SAucuneTable, GetTitre());
            return false;
        }
        pertes = RapportPertesDBase(*flux);
        TMemoryStream contenu;
        ZipperFlux(*flux, contenu);
        // The envelope names the establishments the file holds, as the recipient files it: one
        // establishment of several is that one, not the principal.
        // The three lists keep one place per establishment, an empty value included.
        String rne, noms, codesPostaux;
        bool premier = true;
        for (uint32_t e : etablissements) {
            TypeEtablissement etablissement{};
            if (!LireEtablissement(e, etablissement)) continue;
            if (!premier) {
                rne += u';';
                noms += u';';
                codesPostaux += u';';
            }
            premier = false;
            rne += etablissement.NumeroRNE;
            noms += etablissement.Nom;
            codesPostaux += CoordonneesVarenta(*FBase, etablissement.NumeroCoordonnees).CodePostal;
        }
        TFluxCrypteExport crypte(SEEIE_ExportENTV1, String(), String(), rne, String(), noms, codesPostaux);
        crypte.FBlob = &contenu;
        for (const auto& d : destinataires) crypte.AjouterDestinataireExport(d);
        // The new file is written whole and synced beside the previous one first: a write that
        // fails (a full disk) stops the run with the previous files as they were.
        const fs::path cible = Chemin(fichier);
        TMemoryStream envoi;
        crypte.ProduireDansStreamXML(envoi);
        platform::PreparedReplacement nouveau;
        if (!nouveau.Prepare(cible.string(), envoi.Memory(), size_t(envoi.Size()), 0600, false))
            throw EFCreateError(Format(rtl_messages::SFCreateErrorEx, fichier, SysErrorMessage(errno)));
        // The previous export is kept aside, private as well; when it cannot be, the run stops
        // with the previous file where it was.
        fs::path bak = cible;
        bak.replace_extension(".BAK");
        if (fs::exists(cible, e)) {
            if (fs::is_symlink(bak, e)) fs::remove(bak, e);
            fs::rename(cible, bak, e);
            if (e)
                throw EFCreateError(
                    Format(rtl_messages::SFCreateErrorEx, FromUtf8(bak.string()), SysErrorMessage(e.value())));
            ::chmod(bak.c_str(), 0600);
        }
        if (!nouveau.Commit()) {
            const int erreur = errno;
            std::error_code retour;
            if (!fs::exists(cible, retour)) fs::rename(bak, cible, retour);
            throw EFCreateError(Format(rtl_messages::SFCreateErrorEx, fichier, SysErrorMessage(erreur)));
        }
        TFichierIni ini(cheminIni);
        MemoriserEtablissementsExportes(ini, section, LibellesEtablissements(etablissements), NomCompletBase());
        ini.Enregistrer();
    } catch (const Exception& ex) {
        Signaler(ex.Message(), GetTitre());
        return false;
    }
    if (!pertes.empty()) SignalerPertes(pertes, true);
    return true;
}

void TExportationVarenta::SignalerPertes(const String& APertes, bool AAfficher) const {
    JournaliserApplication(u"Anomalie", GetTitre(), APertes);
    if (AAfficher)
        MessageSimple(true, APertes, GetTitre(), GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

bool TExportationVarenta::ConfirmerEcrasementFichier(bool AManuel, const String& AFichier, const String& ACheminIni,
                                                     const std::vector<String>& ALibelles, const String& ASection) const {
    std::error_code e;
    if (!AManuel || !fs::exists(Chemin(AFichier), e)) return true;
    TFichierIni ini(Chemin(ACheminIni));
    std::vector<String> autres;
    const int32_t nombre = StrToIntDef(ini.Lire(ASection, u"NbreEtab", u"0"), 0);
    for (int32_t i = 1; i <= nombre; ++i) {
        const String libelle = Trim(ini.Lire(ASection, u"Etab" + IntToStr(i), String()));
        if (!libelle.empty() && std::find(ALibelles.begin(), ALibelles.end(), libelle) == ALibelles.end())
            autres.push_back(libelle);
    }
    std::sort(autres.begin(), autres.end());
    autres.erase(std::unique(autres.begin(), autres.end()), autres.end());
    if (autres.empty()) return true;
    const bool un = autres.size() == 1;
    String message = un ? u"L'établissement :\r\n" : u"Les établissements :\r\n";
    for (const String& a : autres) message += u"- " + a + u"\r\n";
    message += un ? u"était exporté dans le fichier existant.\r\n" : u"étaient exportés dans ce fichier existant.\r\n";
    message += u"\r\nConfirmez-vous l'écrasement du fichier d'export ?";
    return MessageSimple(true, message, STitreEcrasement, GMS_Question, TypeBoutonsMessageSimple{BMS_Oui, BMS_Non},
                         nullptr, false, true) == cReponseMessageSimpleOui;
}

bool TExportationVarenta::EstUneAdresseHttpDeServiceWeb(const String& ATexte) {
    const String debut = UpperCase(ATexte.substr(0, 8));
    return debut.starts_with(u"HTTP://") || debut.starts_with(u"HTTPS://");
}

String TExportationVarenta::GetFileOrPathParDefaut() const {
    if (FTypeExport == TypeModeImportExport::ExportCharlemagne) {
        // The file of the last export when its folder still exists, else one named after the
        // base beside it.
        const String prefere = LirePreferenceSession(u"Export Charlemagne");
        std::error_code e;
        if (!prefere.empty() && fs::is_directory(Chemin(prefere).parent_path(), e)) return prefere;
        const String base = NomCompletBase();
        return base.empty() ? String() : FromUtf8(Chemin(base).replace_extension(".TXT").string());
    }
    if (FTypeExport != TypeModeImportExport::ExportDBase) return String();
    const String prefere =
        LirePreferenceSession(FDestinationExport == DEV_SocleENT ? u"Export Socle ENT" : u"Export Varenta");
    // Only a folder the export takes is proposed: one under the exports root, else the root.
    String sur;
    if (EstUneAdresseHttpDeServiceWeb(prefere) || (!prefere.empty() && DossierExportSur(prefere, sur))) return prefere;
    const String base = NomCompletBase();
    const String dossierBase = base.empty() ? String() : FromUtf8(Chemin(base).parent_path().string() + "/");
    if (!dossierBase.empty() && DossierExportSur(dossierBase, sur)) return dossierBase;
    String racine = RacineExports;
    if (!racine.empty() && racine.back() != u'/') racine += u'/';
    return racine;
}

TypeComptesCoursStatut TExportationVarenta::CompterCoursParStatut() const {
    TypeComptesCoursStatut comptes;
    TXiCours& tableCours = *FBase->XiCours();
    for (uint32_t n : tableCours.TousLesNumeros()) {
        TypeCours c{};
        if (!tableCours.TryLireArticle(n, c) || c.StatutCours != EnseignementNormal || c.Parente == CoursFils) continue;
        if (FAvecFiltreEtablissement && !FBase->RequetesCours()->CoursConcerneClasse(n, FNumeroEtablissement)) continue;
        ++comptes.Total;
        if (size_t(c.StatusExportationVarenta) < 4) ++comptes.ParStatut[size_t(c.StatusExportationVarenta)];
    }
    return comptes;
}

bool TExportationVarenta::LancerExportation(TBaseXiBrv* ABase, TypeModeImportExport AType, uint32_t AEtablissement,
                                            bool AVersSocleENT, bool AVersHeberge) {
    TExportationVarenta export_(ABase, AType);
    export_.SetNumeroEtablissement(AEtablissement ? AEtablissement
                                                  : ABase->XiEtablissementBase()->NumeroEtablissementPrincipal());
    if (AVersHeberge) {
        export_.FDestinationExport = DEV_Distant;
        TypeEtablissementBase base{};
        const uint32_t numero = export_.FNumeroEtablissement == uint32_t(-1)
                                    ? ABase->XiEtablissementBase()->NumeroEtablissementPrincipal()
                                    : export_.FNumeroEtablissement;
        if (ABase->XiEtablissementBase()->TryLireArticle(numero, base)) export_.FNumeroHebergement = base.NumeroHebergement;
    } else {
        export_.FDestinationExport = AVersSocleENT ? DEV_SocleENT : DEV_Local;
    }
    // The scheduled backups and archives wait for the end of the export.
    TTachesAutoTlx* taches = GetTachesAutoTlx(ABase);
    if (taches) taches->Bloquer(true);
    struct TFinBlocage {
        TTachesAutoTlx* T;
        ~TFinBlocage() {
            if (T) T->Bloquer(false);
        }
    } fin{taches};
    return export_.Exporter(true, true);
}

// The locator's exporter ---------------------------------------------------------------------

namespace exportation_varenta {

class TExportateurVarenta : public TObjetInterfacable, public virtual IExportateur {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IExportateur)
public:
    TExportateurVarenta() : TObjetInterfacable(false) {}
    void Exporter(TExportation* AExportation) override {
        auto* base = dynamic_cast<TBaseXiBrv*>(AExportation->Base);
        if (!base) throw Exception(u"Aucune base à exporter");
        TExportationVarenta export_(base, TypeModeImportExport::ExportDBase);
        export_.SetNumeroEtablissement(uint32_t(AExportation->NumeroEtablissement()));
        export_.FFileOrPathToExport = AExportation->FichierOuChemin;
        export_.FNumeroHebergement = AExportation->NumeroHebergement;
        export_.FAdresseServiceWeb = AExportation->AdresseServiceWeb;
        export_.FSocleEntPartenaire = AExportation->Partenaire;
        export_.FDestinationExport = AExportation->Destination == DE_Distant     ? DEV_Distant
                                     : AExportation->Destination == DE_SocleENT ? DEV_SocleENT
                                                                                : DEV_Local;
        // A refusal whose message went to no one is still the task's failure, for its journal.
        if (!export_.Exporter(false, false)) throw Exception(SExportEchoue);
    }
};

// Never destroyed: the locator may release it after the program's static objects are gone.
TExportateurVarenta& Exportateur() {
    static TExportateurVarenta* exportateur = new TExportateurVarenta;
    return *exportateur;
}

} // namespace exportation_varenta

void EnregistrerExportateurVarenta() {
    if (!TSingletonDictionnaireExtensions::GetExtension(IExportateur::IID))
        TSingletonDictionnaireExtensions::AjouterExtension(IExportateur::IID, static_cast<IExportateur*>(&Exportateur()));
}

namespace {
// A program that links the exports is the scheduled exports' exporter from its start, and a
// server reads the exports' settings as it starts.
const bool g_exportateurVarenta = [] {
    EnregistrerExportateurVarenta();
    InstallerCablageServeur(ECS_ParametresExports, &TExportationVarenta::ChargerParametres);
    InstallerCablageServeur(ECS_RacineExports, &TExportationVarenta::PreparerRacineExports);
    return true;
}();
} // namespace
