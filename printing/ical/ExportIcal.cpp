#include "printing/ical/ExportIcal.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "exchange/exports/ExportationVarenta.h"
#include "foundation/calendar/MethodesCalendrier.h"
#include "foundation/objects/Progression.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/HorlogeUtc.h"
#include "platform/ConfinedFiles.h"
#include "platform/FileSystem.h"
#include "printing/ical/FuseauHoraire.h"
#include "printing/ical/ICalTexte.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "queries/visu/RequetesVisuIndividus.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

// --- TExportIcal -------------------------------------------------------------------------------

TExportIcal::TExportIcal(const TypeDomaine& ADomaine, String ARepertoire, bool AAvecDateCreation,
                         bool AGestionFuseauHoraire)
    : FuseauHoraire(TMethodesFuseauHoraire::FuseauMachine()), FAvecDateCreation(AAvecDateCreation),
      FDomaine(ADomaine), FRepertoire(std::move(ARepertoire)), FGestionFuseauHoraire(AGestionFuseauHoraire) {}

TExportIcal::~TExportIcal() = default;

String TExportIcal::ParametreLangue() { return String(u";LANGUAGE=") + ical_messages::RS_LangueExportIcal; }

String TExportIcal::ProprieteTexte(StringView ANom, StringView ATexte) {
    static const String langue = ParametreLangue();
    const String texte = ical::EchapperTexte(ATexte);
    String r;
    r.reserve(ANom.size() + langue.size() + 1 + texte.size());
    r.append(ANom).append(langue).append(u":").append(texte);
    return r;
}

String TExportIcal::ConcatenerSiNonVide(const String& A, const String& B, StringView ASeparateur) {
    // Blank: nothing a trim would keep.
    const auto blanc = [](const String& s) { return std::all_of(s.begin(), s.end(), [](char16_t c) { return c <= u' '; }); };
    const bool aBlanc = blanc(A), bBlanc = blanc(B);
    if (!aBlanc && !bBlanc) return A + String(ASeparateur) + B;
    if (!bBlanc) return B;
    return A;
}

bool TExportIcal::EstHeureMinuit(StringView AHeure) { return AHeure == u"00h00" || AHeure == u"0h00"; }

const TZoneHoraire& TExportIcal::Zone() const {
    if (!FZone || FZone->Nom() != FuseauHoraire) FZone = std::make_unique<TZoneHoraire>(FuseauHoraire);
    return *FZone;
}

String TExportIcal::TexteStamp(TDateTime ALocal) const {
    return ical::TexteUtc(Zone().TempsEnTempsUtcTolerant(ALocal));
}

String TExportIcal::TexteMaintenant() const {
    const TDateTime maintenant = NowUtc();
    const int64_t seconde = int64_t(std::llround(maintenant.Valeur * 86400.0));
    if (seconde != FSecondeMaintenant || FStampMaintenant.empty()) {
        FStampMaintenant = ical::TexteUtc(maintenant);
        FSecondeMaintenant = seconde;
    }
    return FStampMaintenant;
}

String TExportIcal::TexteSequence(TDateTime ADerniereModif) const {
    const TDateTime maintenant = NowUtc();
    const double modif = double(ADerniereModif) > 0 ? double(Zone().TempsEnTempsUtcTolerant(ADerniereModif)) : 0.0;
    const double revision = std::max(modif, double(maintenant));
    const double origine = double(EncodeDate(2000, 1, 1)) - 14.0 / 24;
    const double secondes = std::round((revision - origine) * 86400.0);
    return IntToStr(secondes > 0 && secondes < 2147483647.0 ? int64_t(secondes) : 0);
}

// --- TExportIcalBrv ----------------------------------------------------------------------------

TExportIcalBrv::TExportIcalBrv(TBaseXiBrv* ABase, const TypeDomaine& ADomaine, TRenduCoursBRV* ARenduCours,
                               String ARepertoire, bool AAvecDateCreation, bool AGestionFuseauHoraire,
                               bool AAvecCoursAnnules, bool AIgnorerCalendrierVide, bool AInterdireInterruption)
    : TExportIcal(ADomaine, std::move(ARepertoire), AAvecDateCreation, AGestionFuseauHoraire),
      InterdireInterruption(AInterdireInterruption), FXiBase(ABase), FRenduCours(ARenduCours),
      FAvecCoursAnnules(AAvecCoursAnnules), FIgnorerCalendrierVide(AIgnorerCalendrierVide) {}

namespace {

// The exports root (canonical) and the folder asked (absolute, ".." resolved by the text alone),
// when the one lies under the other.
bool SousRacineExportsIcal(const String& ARepertoire, fs::path& ARacine, fs::path& ADemande) {
    if (ARepertoire.empty()) return false;
    std::error_code e;
    ARacine = fs::canonical(fs::path(ToUtf8(TExportationVarenta::RacineExports)), e);
    if (e || !fs::is_directory(ARacine, e)) return false;
    ADemande = fs::absolute(fs::path(ToUtf8(ARepertoire)), e).lexically_normal();
    if (e) return false;
    const auto [fin, _] = std::mismatch(ARacine.begin(), ARacine.end(), ADemande.begin(), ADemande.end());
    return fin == ARacine.end();
}

// The longest name of a file before its extension, in bytes of UTF-8.
constexpr size_t cOctetsMaxNomIcal = 200;

// The longest start of the text that holds in AOctets bytes of UTF-8, cut between two
// characters (a surrogate pair stays whole).
String CouperEnOctetsUtf8(StringView ATexte, size_t AOctets) {
    size_t octets = 0, i = 0;
    while (i < ATexte.size()) {
        const bool paire = ATexte[i] >= 0xD800 && ATexte[i] <= 0xDBFF && i + 1 < ATexte.size() &&
                           ATexte[i + 1] >= 0xDC00 && ATexte[i + 1] <= 0xDFFF;
        const size_t n = paire ? 2 : 1;
        const size_t taille = ToUtf8(ATexte.substr(i, n)).size();
        if (octets + taille > AOctets) break;
        octets += taille;
        i += n;
    }
    return String(ATexte.substr(0, i));
}

} // namespace

bool TExportIcalBrv::DossierSousRacineExports(const String& ARepertoire) {
    fs::path racine, demande;
    return SousRacineExportsIcal(ARepertoire, racine, demande);
}

String TExportIcalBrv::DossierSur() const {
    // Below the root once ".." are resolved by the text alone, then created folder by folder
    // without following a link, then canonical and still the same path.
    fs::path racine, demande;
    if (!SousRacineExportsIcal(FRepertoire, racine, demande)) return {};
    std::error_code e;
    fs::path relatif = demande.lexically_relative(racine);
    std::string texteRelatif = relatif.generic_string();
    while (!texteRelatif.empty() && texteRelatif.back() == '/') texteRelatif.pop_back();
    if (!texteRelatif.empty() && texteRelatif != "." &&
        !platform::CreateConfinedFolder(racine.string(), texteRelatif, 0700))
        return {};
    const fs::path canonique = fs::canonical(demande, e);
    if (e || !fs::is_directory(canonique, e)) return {};
    std::string attendu = demande.string();
    while (attendu.size() > 1 && attendu.back() == '/') attendu.pop_back();
    if (canonique.string() != attendu) return {};
    return FromUtf8(canonique.string());
}

String TExportIcalBrv::PrefixeUid() const {
    String ecole;
    if (TXiEtablissementBase* bases = FXiBase->XiEtablissementBase()) ecole = Trim(bases->NumeroRNEPrincipal());
    if (ecole.empty())
        if (TNetBase* net = GetNetBase(FXiBase->NumeroBase())) ecole = net->GetIdentifiantBase();
    return ecole.empty() ? String() : ecole + u" - ";
}

bool TExportIcalBrv::GenererICAL(const TListeExportIcal* AListeAExporter, TypeOptionsFiltreCours AFiltreCours) {
    FFichiersEcrits.clear();
    FDossierCanonique = DossierSur();
    FDossierRefuse = FDossierCanonique.empty();
    if (FDossierRefuse) return false;
    if (!AListeAExporter) return false;
    const auto* liste = dynamic_cast<const TListeExportIcalBrv*>(AListeAExporter);
    if (!liste) throw EInvalidCast(u"Transtypage de classe incorrect");
    FFiltreCours = AFiltreCours;
    bool resultat = false;
    if (Progression) {
        Progression->SetTitre(ical_messages::RS_ExportICALEnCours);
        Progression->SetMaximum(int32_t(liste->Liste.size()));
        Progression->Demarrer();
    }
    try {
        for (const TypeRessourceImp& r : liste->Liste) {
            resultat = GenererFichierRessource(r) || resultat;
            if (!InterdireInterruption && InterruptionDemandee && InterruptionDemandee()) break;
            if (Progression) Progression->Avancer(1);
        }
    } catch (...) {
        if (Progression) Progression->Arreter();
        throw;
    }
    if (Progression) Progression->Arreter();
    return resultat;
}

bool TExportIcalBrv::GenererFluxICAL(const TypeRessourceImp& ARessource, TypeOptionsFiltreCours AFiltreCours,
                                     std::vector<String>& ATabFlux) {
    FFiltreCours = AFiltreCours;
    ATabFlux.assign(1, GenererCalendrier(ARessource));
    return !(FAucunEvenement && FIgnorerCalendrierVide);
}

std::string TExportIcalBrv::GenererOctetsICAL(const TypeRessourceImp& ARessource, TypeOptionsFiltreCours AFiltreCours) {
    FFiltreCours = AFiltreCours;
    RemplirCalendrier(ARessource);
    std::string octets = ical::EnOctets(FSourceCalendrier);
    FSourceCalendrier.clear();
    return octets;
}

String TExportIcalBrv::GenererCalendrier(const TypeRessourceImp& ARessource) {
    RemplirCalendrier(ARessource);
    const std::string octets = ical::EnOctets(FSourceCalendrier);
    FSourceCalendrier.clear();
    return FromUtf8(octets);
}

void TExportIcalBrv::RemplirCalendrier(const TypeRessourceImp& ARessource) {
    FNumeroRessourcePrincipale = ARessource.Numero;
    FGenreRessourcePrincipale = ARessource.Genre;
    FSourceCalendrier.clear();
    try {
        AjouterLigne(u"BEGIN:VCALENDAR");
        AjouterEntete(ARessource);
        AjouterEvenements(ARessource);
        AjouterLigne(u"END:VCALENDAR");
    } catch (...) {
        FSourceCalendrier.clear();
        throw;
    }
}

bool TExportIcalBrv::GenererFichierRessource(const TypeRessourceImp& ARessource) {
    RemplirCalendrier(ARessource);
    const std::string octets = ical::EnOctets(FSourceCalendrier);
    FSourceCalendrier.clear();
    if (FAucunEvenement && FIgnorerCalendrierVide) return false;
    String nom = NomFichierRessource(ARessource);
    if (FAvecDateCreation) nom += u"_" + FormatDateTime(u"dd-mm-yyyy", Date());
    nom += u".ics";
    String propre;
    for (char16_t c : nom)
        // The characters no file name holds, and the control characters that would hide one.
        if (c >= 0x20 && String(u"?*,\"~/\\<>:|").find(c) == String::npos) propre += c;
    // A long name (a class's full title, a pupil's names in accented letters) would pass the
    // file system's 255 bytes and stop the run: the name is cut between two characters within
    // 200 bytes of UTF-8, its date and extension kept.
    const size_t date = FAvecDateCreation ? 11 : 0, suffixe = date + 4;
    if (propre.size() >= suffixe)
        propre = CouperEnOctetsUtf8(StringView(propre).substr(0, propre.size() - suffixe), cOctetsMaxNomIcal - date) +
                 propre.substr(propre.size() - suffixe);
    const std::string chemin = ToUtf8(FDossierCanonique) + "/" + ToUtf8(propre);
    if (!platform::ReplaceFileContent(chemin, octets.data(), octets.size(), 0600, false))
        throw EFCreateError(Format(u"Impossible de créer le fichier %s", FromUtf8(chemin)));
    FFichiersEcrits.push_back(propre);
    return true;
}

TDateTime TExportIcalBrv::DebutPremiereSemaine() const {
    // Week 1 starts on the grid's first day of the week on or before the year's first date: in a
    // year that starts on a Tuesday, the Monday of week 1 is the day before, and counting the
    // days from the first date would put every Monday one week late.
    const TParametresAnnee* annee = FXiBase->ParametresAnnee();
    return annee->DateDebutPremiereSemaine().Valeur > 0 ? annee->DateDebutPremiereSemaine() : annee->PremiereDate();
}

TDateTime TExportIcalBrv::DateDeSemaine(uint32_t ASemaine, int32_t AJourSemaine) const {
    return TMethodesCalendrier::Date(int32_t(ASemaine), AJourSemaine, DebutPremiereSemaine());
}

void TExportIcalBrv::AjouterEvenementFerie(uint32_t ANumeroFerie) {
    TypeJourFerie ferie{};
    if (!FXiBase->XiJourFerie()->TryLireArticle(ANumeroFerie, ferie)) return;
    const TDateTime debut = DateOf(ferie.DateDebut), fin = DateOf(ferie.DateFin);
    AjouterLigne(u"BEGIN:VEVENT");
    AjouterLigne(u"CATEGORIES:Tlx");
    AjouterLigne(u"DTSTAMP:" + TexteMaintenant());
    AjouterLigne(String(u"UID:©Veltrane ") + ical_messages::RS_ExportICALFerie + u" - " + PrefixeUid() +
                 UIntToStr(ferie.Ident));
    AjouterLigne(u"SEQUENCE:" + TexteSequence());
    AjouterLigne(u"DTSTART;VALUE=DATE:" + ical::TexteDate(debut));
    AjouterLigne(u"DTEND;VALUE=DATE:" + ical::TexteDate(IncDay(fin, 1)));
    AjouterLigne(ProprieteTexte(u"SUMMARY", debut == fin ? ical_messages::RS_ExportICALFerie
                                                         : ical_messages::RS_ExportICALVacances));
    AjouterLigne(u"END:VEVENT");
}

String TExportIcalBrv::LibelleRessource(const TypeRessourceImp& ARessource) const {
    const uint32_t n = ARessource.Numero;
    switch (ARessource.Genre) {
    case ProfesseurImp:
        return Trim(FXiBase->RequetesVisuProfesseur()->LibelleProfesseur(n, MNP_Nom_Prenom));
    case GroupeImp:
        return Trim(FXiBase->RequetesVisuRessource()->NomGroupe(n, false));
    case ClasseImp:
        return Trim(FXiBase->RequetesVisuRessource()->NomClasse(n));
    case PartieImp:
        return Trim(FXiBase->RequetesVisuRessource()->LibellePartieDeClasse(n, 3, false));
    case SalleImp:
        return Trim(FXiBase->RequetesVisuRessource()->NomSalle(n));
    case EleveImp: {
        return Trim(FXiBase->RequetesVisuEleve()->LibelleEleve(n, MNP_Nom_Prenom) + u" " +
                    FXiBase->RequetesVisuEleve()->DateNaissanceEleve(n));
    }
    default:
        return {};
    }
}

uint8_t TExportIcalBrv::GenreRessourceDeGenreImp(TypeGenreRessourceImp AGenre) {
    switch (AGenre) {
    case GroupeImp:
        return Groupe;
    case ClasseImp:
    case EleveImp:
        return Classe;
    case PartieImp:
        return PartieDivision;
    case SalleImp:
        return Salle;
    default:
        return Professeur;
    }
}

TypeGenreRessourceImp TExportIcalBrv::GenreImpDeGenreRessource(uint8_t AGenre) {
    switch (TypeGenreRessource(AGenre)) {
    case Groupe:
        return GroupeImp;
    case Classe:
        return ClasseImp;
    case PartieDivision:
        return PartieImp;
    case Salle:
        return SalleImp;
    default:
        return ProfesseurImp;
    }
}

TypeListeRessourceImp TExportIcalBrv::RessourcesAssociees(uint32_t ANumero, TypeGenreRessourceImp AGenre,
                                                           TypeOptionsFiltreCours AFiltre,
                                                           const TypeDomaine& ADomaine) const {
    TypeListeRessourceImp liste;
    const auto ajouter = [&](TypeGenreRessource g, uint32_t n) { liste.push_back({n, GenreImpDeGenreRessource(g)}); };
    const TParametresGrille* grille = FXiBase->ParametresGrille();
    const TDateTime d1 = DateDeSemaine(ADomaine.PremiereSemaine(), int32_t(grille->JourGrilleEnJourSemaine(0)));
    const int32_t dernier = std::max(grille->DernierJourOuvre(), 0);
    const TDateTime d2 =
        DateDeSemaine(ADomaine.DerniereSemaine(), int32_t(grille->JourGrilleEnJourSemaine(uint32_t(dernier))));
    switch (AGenre) {
    case ProfesseurImp:
        ajouter(Professeur, ANumero);
        break;
    case GroupeImp:
        ajouter(Groupe, ANumero);
        if (AFiltre.Contains(impAvecComposantePourGroupe))
            for (const auto& c : FXiBase->XiRelationGroupeComposante()->ComposantesDuGroupe(ANumero).Items())
                ajouter(c.Genre, c.Numero);
        break;
    case ClasseImp:
        if (AFiltre.Contains(impAvecClassePourClasse)) ajouter(Classe, ANumero);
        if (AFiltre.Contains(impAvecGroupePourClasse))
            for (uint32_t g : FXiBase->RequetesGroupe()->GroupesDesElevesDeLaClasse(ANumero, d1, d2).Items())
                ajouter(Groupe, g);
        if (AFiltre.Contains(impAvecPartiePourClasse))
            for (uint32_t p : FXiBase->XiPartieDeClasse()->NumerosPartiesDeLaClasse(ANumero)) ajouter(PartieDivision, p);
        break;
    case PartieImp:
        ajouter(PartieDivision, ANumero);
        if (AFiltre.Contains(impAvecPartiePourPartie))
            for (uint32_t p : FXiBase->XiRelationPartiesDeClasse()->NumerosPartiesLiees(ANumero))
                ajouter(PartieDivision, p);
        if (AFiltre.Contains(impAvecClassePourPartie))
            ajouter(Classe, FXiBase->XiPartieDeClasse()->GetNumeroClasse(ANumero));
        break;
    case SalleImp:
        ajouter(Salle, ANumero);
        break;
    case EleveImp: {
        TXiRelationRessourceEleve* relations = FXiBase->XiRelationRessourceEleve();
        std::set<uint32_t> classes, parties, groupes;
        for (uint32_t c : relations->NumerosRessourcesDeLEleve(Classe, ANumero, d1, d2).Items()) {
            classes.insert(c);
            for (uint32_t p : FXiBase->XiPartieDeClasse()->NumerosPartiesGaevDeLaClasse(c).Items()) parties.insert(p);
        }
        if (AFiltre.Contains(impAvecGroupePourClasse))
            for (uint32_t g : relations->NumerosRessourcesDeLEleve(Groupe, ANumero, d1, d2).Items()) groupes.insert(g);
        for (uint32_t p : relations->NumerosRessourcesDeLEleve(PartieDivision, ANumero, d1, d2).Items())
            parties.insert(p);
        for (uint32_t c : classes) liste.push_back({c, ClasseImp});
        for (uint32_t p : parties) liste.push_back({p, PartieImp});
        for (uint32_t g : groupes) liste.push_back({g, GroupeImp});
        break;
    }
    default:
        break;
    }
    return liste;
}

bool TExportIcalBrv::EstJourFerieDansSemaine(uint32_t AJour, const TypeDomaine& ADomaine) const {
    const TParametresGrille* grille = FXiBase->ParametresGrille();
    const double date = double(DebutPremiereSemaine()) + 7.0 * (double(ADomaine.PremiereSemaine()) - 1) +
                        grille->JourGrilleDuRangOuvre(AJour);
    return FXiBase->XiJourFerie()->EstJourFerie(TDateTime(double(int64_t(date))));
}
