// The iCal writer on a small school base in service: the exact bytes of one calendar, the text
// forms (escaping, folding), one file per resource read back by Python's icalendar, local times
// of a zone across both daylight-saving changes, the renderings' texts, empty calendars, dated
// names, and the folder that must lie under the exports root.

#include "printing/ical/ExportIcalEmploi.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "exchange/exports/ExportationVarenta.h"
#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/HorlogeUtc.h"
#include "printing/commun/RenduCoursBRV.h"
#include "printing/ical/FuseauHoraire.h"
#include "printing/ical/ICalTexte.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>

using namespace essai_tables_export;
using namespace essai_tables_varenta;
namespace fs = std::filesystem;

namespace {

// Thursday 5 September 2024, 10:15:30 local time: the clock of every calendar below.
TDateTime HorlogeEssai() { return EncodeDateTime(2024, 9, 5, 10, 15, 30, 0); }
// A clock a test moves on from one run to the next.
TDateTime g_heureReglable;
TDateTime HorlogeReglable() { return g_heureReglable; }

// The process's local zone for the time of a test, as a server in Paris has it.
class TZoneLocaleEssai {
public:
    explicit TZoneLocaleEssai(const char* AZone) {
        if (const char* ancien = getenv("TZ")) FAncien = ancien;
        setenv("TZ", AZone, 1);
        tzset();
    }
    ~TZoneLocaleEssai() {
        if (FAncien)
            setenv("TZ", FAncien->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TZoneLocaleEssai(const TZoneLocaleEssai&) = delete;
    TZoneLocaleEssai& operator=(const TZoneLocaleEssai&) = delete;

private:
    std::optional<std::string> FAncien;
};

TEST(ICalTexte, EchappementEtRepliement) {
    EXPECT_EQ(ical::EchapperTexte(u"a,b;c\\d\r\ne\nf"), u"a\\,b\\;c\\\\d\\ne\\nf");
    // TEXT holds no control character but the tab: a reader would refuse the line.
    const struct {
        String Texte;
        std::string Ligne;
    } controles[] = {
        {u"a\x01" u"b", "SUMMARY;LANGUAGE=fr:ab\r\n"},
        {String(u"a\0b\x1F\x7F", 5), "SUMMARY;LANGUAGE=fr:ab\r\n"},
        {u"a\tb\x0B" u"c\x0C", "SUMMARY;LANGUAGE=fr:a\tbc\r\n"},
        {u"\x80\u00E9", "SUMMARY;LANGUAGE=fr:\xC2\x80\xC3\xA9\r\n"},
    };
    for (const auto& c : controles)
        EXPECT_EQ(ical::EnOctets({u"SUMMARY;LANGUAGE=fr:" + ical::EchapperTexte(c.Texte)}), c.Ligne);
    struct TCas {
        String Ligne;
        std::string Octets;
    };
    const String x75(75, u'x');
    const TCas cas[] = {
        {x75, std::string(75, 'x') + "\r\n"},
        {x75 + u"y", std::string(75, 'x') + "\r\n y\r\n"},
        // 74 octets then a two-octet letter: it goes whole to the next line.
        {String(74, u'x') + u"é" + u"z", std::string(74, 'x') + "\r\n \xC3\xA9z\r\n"},
        {String(160, u'a'), std::string(75, 'a') + "\r\n " + std::string(74, 'a') + "\r\n " + std::string(11, 'a') + "\r\n"},
    };
    for (const TCas& c : cas) {
        std::string o;
        ical::AjouterLigneRepliee(o, c.Ligne);
        EXPECT_EQ(o, c.Octets);
    }
}

TEST(FuseauHoraire, HeuresLocalesEtUtc) {
    TDateTime utc;
    ASSERT_TRUE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(EncodeDateTime(2024, 9, 5, 8, 30, 0, 0), u"Europe/Paris", utc));
    EXPECT_EQ(ical::TexteUtc(utc), u"20240905T063000Z");
    ASSERT_TRUE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(EncodeDateTime(2024, 12, 5, 8, 30, 0, 0), u"Europe/Paris", utc));
    EXPECT_EQ(ical::TexteUtc(utc), u"20241205T073000Z");
    // The hour skipped in spring and the hour repeated in autumn have no single meaning.
    EXPECT_FALSE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(EncodeDateTime(2025, 3, 30, 2, 30, 0, 0), u"Europe/Paris", utc));
    EXPECT_FALSE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(EncodeDateTime(2024, 10, 27, 2, 30, 0, 0), u"Europe/Paris", utc));
    EXPECT_THROW(TMethodesFuseauHoraire::TempsEnTempsUtc(EncodeDateTime(2025, 3, 30, 2, 30, 0, 0), u"Europe/Paris"),
                 Exception);
    EXPECT_FALSE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(EncodeDateTime(2024, 9, 5, 8, 0, 0, 0), u"Nulle/Part", utc));
    const auto vtz = TMethodesFuseauHoraire::LignesVTimeZone(u"Europe/Paris", EncodeDate(2024, 9, 2));
    ASSERT_FALSE(vtz.empty());
    EXPECT_EQ(vtz.front(), u"BEGIN:VTIMEZONE");
    EXPECT_EQ(vtz[1], u"TZID:Europe/Paris");
    EXPECT_EQ(vtz.back(), u"END:VTIMEZONE");
}

class ExportIcal : public TBaseTablesVarentaEssai {
protected:
    void SetUp() override {
        TBaseTablesVarentaEssai::SetUp();
        EnService.emplace(Couple.BaseXi.get(), 6);
        // The server's clock tells the local time of the zone its calendars are written in.
        ZoneLocale.emplace("Europe/Paris");
        DefinirHorloge(&HorlogeEssai);
        FAncienneRacine = TExportationVarenta::RacineExports;
        TExportationVarenta::RacineExports = FromUtf8(Racine.Chemin().string());
    }
    void TearDown() override {
        TExportationVarenta::RacineExports = FAncienneRacine;
        DefinirHorloge(nullptr);
        DefinirHorlogeUtc(nullptr);
        ZoneLocale.reset();
        EnService.reset();
    }

    void Remplir(TBaseXiBrvEssai& b) override {
        b.ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
        Martin = liens_essai::ProfesseurLiens(b, u"Martin");
        Durand = liens_essai::ProfesseurLiens(b, u"Durand");
        TypeProfesseur p = b.XiProfesseur()->GetArticleExistant(Durand)->Contenu();
        p.AbreviationNom = u"DUR";
        b.XiProfesseur()->ModifierArticle(Durand, p);
        C6A = CreerClasse(b, u"6/A", "c6a");
        TypeMatiere matiere = Defaut(*b.XiMatiere());
        matiere.Code = u"HG";
        matiere.Libelle = u"Histoire, géographie";
        const uint32_t hg = Creer(*b.XiMatiere(), matiere, "hg");
        TypeSalle salle = Defaut(*b.XiSalle());
        salle.Nom = u"S1";
        S1 = Creer(*b.XiSalle(), salle, "s1");
        TypePartieDeClasse partie = Defaut(*b.XiPartieDeClasse());
        partie.Nom = u"G1";
        partie.NumeroClasse = C6A;
        P1 = Creer(*b.XiPartieDeClasse(), partie, "p1");
        TypeGroupe groupe = Defaut(*b.XiGroupe());
        groupe.NomTlx = u"3A1";
        groupe.NomVarenta = u"3A1";
        G = Creer(*b.XiGroupe(), groupe, "g");

        // Monday 8h00, two places (one hour), weeks 1 and 2 (2 and 9 September 2024) and the
        // weeks around both clock changes: 8, 9 (21 and 28 October) and 30, 31 (24 and 31 March).
        TypeCours cours = Defaut(*b.XiCours());
        cours.NumeroMatiere = hg;
        cours.Etat = Pose;
        cours.Place = 0;
        cours.Duree = 2;
        cours.DansDomaine = true;
        cours.DerniereModif = EncodeDateTime(2024, 8, 30, 9, 0, 0, 0);
        for (uint32_t s : {1u, 2u, 8u, 9u, 30u, 31u}) cours.DomaineCours.AjouterSemaine(s);
        cours.DomainePotentiel = cours.DomaineCours;
        Cours = Creer(*b.XiCours(), cours, "cours");
        const auto lien = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
            TypeRelationCoursRessource r = Defaut(*b.XiRelationCoursRessource());
            r.NumeroCours = Cours;
            r.GenreRessource = AGenre;
            r.NumeroRessource = ARessource;
            r.DomaineRelation = cours.DomaineCours;
            b.XiRelationCoursRessource()->CreerArticle(r);
        };
        lien(Professeur, Martin);
        lien(Professeur, Durand);
        lien(Classe, C6A);
        lien(PartieDivision, P1);
        lien(Groupe, G);
        lien(Salle, S1);
        // All Saints' Day (a Friday) and the Christmas holidays.
        for (const auto& [d, f, nom] : {std::tuple{EncodeDate(2024, 11, 1), EncodeDate(2024, 11, 1), "toussaint"},
                                        std::tuple{EncodeDate(2024, 12, 21), EncodeDate(2025, 1, 5), "noel"}}) {
            TypeJourFerie ferie = Defaut(*b.XiJourFerie());
            ferie.DateDebut = d;
            ferie.DateFin = f;
            Creer(*b.XiJourFerie(), ferie, nom);
        }
    }

    static TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines) {
        TypeDomaine d;
        for (uint32_t s : ASemaines) d.AjouterSemaine(s);
        return d;
    }

    // A writer over the weeks, with the renderings of the test.
    std::unique_ptr<TExportIcalEmploi> Ecrivain(const TypeDomaine& ADomaine, bool AFuseau = false,
                                                bool AIgnorerVide = false, bool ADate = false,
                                                const String& ADossier = u"") {
        auto e = std::make_unique<TExportIcalEmploi>(Couple.BaseXi.get(), ADomaine, &Titre, &Details,
                                                     ADossier.empty() ? Dossier() : ADossier, ADate, AFuseau, false,
                                                     AIgnorerVide);
        e->FuseauHoraire = u"Europe/Paris";
        return e;
    }
    String Dossier() const { return FromUtf8((Racine.Chemin() / "ical").string()); }
    std::string Calendrier(TExportIcalEmploi& AEcrivain, TypeRessourceImp ARessource) {
        return AEcrivain.GenererOctetsICAL(ARessource, TypeOptionsFiltreCours{impAvecClassePourClasse});
    }
    // What Python's icalendar reads of a file: one line per component.
    static std::string LuParIcalendar(const std::string& AChemin) {
        int statut = -1;
        const std::string sortie = Sortie(
            "/usr/bin/python3 -c \"import sys,icalendar,datetime\n"
            "c=icalendar.Calendar.from_ical(open(sys.argv[1],'rb').read())\n"
            "for e in c.walk('VEVENT'):\n"
            " s=e.decoded('DTSTART')\n"
            " t=s.astimezone(datetime.timezone.utc).strftime('%Y%m%dT%H%MZ') if hasattr(s,'tzinfo') and s.tzinfo else str(s)\n"
            " print(t, str(e.get('SUMMARY')))\" '" + AChemin + "' 2>&1", statut);
        return statut == 0 ? sortie : "python3 failed: " + sortie;
    }

    uint32_t Martin = 0, Durand = 0, C6A = 0, S1 = 0, P1 = 0, G = 0, Cours = 0;
    TRenduCoursBRV Titre, Details;
    std::optional<TBaseEnServiceEssai> EnService;
    std::optional<TZoneLocaleEssai> ZoneLocale;
    TDossierEssai Racine{"tlx-ical-"};
    String FAncienneRacine;
};

// Weeks 1 and 2, floating local times; the stamps in UTC (10:15:30 in Paris is 08:15:30 UTC).
TEST_F(ExportIcal, LesOctetsDUnCalendrier) {
    auto e = Ecrivain(Semaines({1, 2}));
    const std::string stamp = "20240905T081530Z";
    const std::string cours = AvecIdents("#cours");
    const std::string octets = Calendrier(*e, {Martin, ProfesseurImp});
    const std::string attendu =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Veltrane//Tlx//FR\r\n"
        "X-CALSTART:20240902T000000\r\nX-CALEND:20240914T000000\r\n";
    EXPECT_EQ(octets.substr(0, attendu.size()), attendu);
    // The last line is followed by CR LF; no line is longer than 75 octets.
    ASSERT_GE(octets.size(), 15u);
    EXPECT_EQ(octets.substr(octets.size() - 15), "END:VCALENDAR\r\n");
    for (size_t debut = 0, fin; (fin = octets.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        EXPECT_LE(fin - debut, 75u);
    const std::string premier =
        "BEGIN:VEVENT\r\nCATEGORIES:Emploi du Temps\r\nDTSTAMP:" + stamp +
        "\r\nLAST-MODIFIED:20240830T070000Z\r\nUID:\xC2\xA9Veltrane Cours - " + cours +
        " - 1\r\nSEQUENCE:778889730\r\nDTSTART:20240902T080000\r\nDTEND:20240902T090000\r\n"
        "SUMMARY;LANGUAGE=fr:Histoire\\, g\xC3\xA9ographie - Durand - [3A1] - 6/A - <G1>\r\n"
        "LOCATION;LANGUAGE=fr:S1\r\n";
    EXPECT_NE(octets.find(premier), std::string::npos) << octets;
    EXPECT_NE(octets.find(" - " + cours + " - 2\r\nSEQUENCE:778889730\r\nDTSTART:20240909T080000\r\n"),
              std::string::npos);
    const std::string toussaint = "UID:\xC2\xA9Veltrane F\xC3\xA9ri\xC3\xA9 - " + AvecIdents("#toussaint") +
                                  "\r\nSEQUENCE:778889730\r\nDTSTART;VALUE=DATE:20241101\r\n"
                                  "DTEND;VALUE=DATE:20241102\r\n"
                                  "SUMMARY;LANGUAGE=fr:F\xC3\xA9ri\xC3\xA9\r\nEND:VEVENT\r\n";
    EXPECT_NE(octets.find(toussaint), std::string::npos);
    EXPECT_NE(octets.find("DTSTART;VALUE=DATE:20241221\r\nDTEND;VALUE=DATE:20250106\r\n"
                          "SUMMARY;LANGUAGE=fr:Vacances\r\n"),
              std::string::npos);
    EXPECT_EQ(octets.find("VTIMEZONE"), std::string::npos);
}

// A year that starts on a Tuesday (1 September 2026): its week 1 starts on Monday 31 August, the
// day before. The Monday course of week 2 is on 7 September, not a week late; the Monday of
// week 1 is before the year and has no lesson; the calendar starts on the year's first date.
TEST_F(ExportIcal, UneAnneeQuiCommenceUnMardiGardeSesLundis) {
    TBaseXiBrvEssai& b = *Couple.BaseXi;
    ComPtr<ITransactionBase> t;
    b.DebuterTransaction(false, t);
    b.ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 2), EncodeDate(2026, 9, 1));
    // A holiday on Monday 14 September, week 3.
    TypeJourFerie ferie = Defaut(*b.XiJourFerie());
    ferie.DateDebut = ferie.DateFin = EncodeDate(2026, 9, 14);
    Creer(*b.XiJourFerie(), ferie, "lundi14");
    TypeCours cours = b.XiCours()->GetArticleExistant(Cours)->Contenu();
    cours.DomaineCours.AjouterSemaine(3);
    cours.DomainePotentiel = cours.DomaineCours;
    b.XiCours()->ModifierArticle(Cours, cours);
    t->Valider();
    ASSERT_EQ(b.ParametresAnnee()->DateDebutPremiereSemaine(), EncodeDate(2026, 8, 31));

    auto e = Ecrivain(Semaines({1, 2, 3}));
    const std::string o = Calendrier(*e, {Martin, ProfesseurImp});
    EXPECT_NE(o.find("\r\nX-CALSTART:20260901T000000\r\n"), std::string::npos) << o.substr(0, 200);
    EXPECT_NE(o.find("\r\nDTSTART:20260907T080000\r\nDTEND:20260907T090000\r\n"), std::string::npos) << o;
    for (const char* absent : {"DTSTART:20260831", "DTSTART:20260914", "DTSTART:20260921"})
        EXPECT_EQ(o.find(absent), std::string::npos) << absent;
    // One lesson: week 1's Monday is before the year, week 3's a holiday.
    size_t lecons = 0;
    for (size_t p = 0; (p = o.find("CATEGORIES:Emploi du Temps\r\n", p)) != std::string::npos; ++p) ++lecons;
    EXPECT_EQ(lecons, 1u);
    EXPECT_TRUE(e->EstJourFerieDansSemaine(0, Semaines({3})));
    EXPECT_FALSE(e->EstJourFerieDansSemaine(1, Semaines({3})));
}

// With time-zone handling: local times of the zone and its VTIMEZONE; the same 8h00 is 06:00
// UTC in summer time and 07:00 in winter time, on both sides of both changes.
TEST_F(ExportIcal, HeuresDuFuseauDePartEtDAutreDesChangementsDHeure) {
    auto e = Ecrivain(Semaines({8, 9, 30, 31}), true);
    const TListeExportIcalBrv liste({{Martin, ProfesseurImp}});
    ASSERT_TRUE(e->GenererICAL(&liste, {impAvecClassePourClasse}));
    const fs::path fichier = Racine.Chemin() / "ical" / "Emploi du Temps Martin.ics";
    const std::string octets = LireFichierEssai(fichier.string());
    EXPECT_NE(octets.find("DTSTART;TZID=Europe/Paris:20241021T080000\r\n"), std::string::npos);
    EXPECT_NE(octets.find("BEGIN:VTIMEZONE\r\nTZID:Europe/Paris\r\n"), std::string::npos);
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    const std::string lu = LuParIcalendar(fichier.string());
    for (const char* utc : {"20241021T0600Z", "20241028T0700Z", "20250324T0700Z", "20250331T0600Z"})
        EXPECT_NE(lu.find(utc), std::string::npos) << lu;
}

// One file per resource, private, named after the resource (its "/" removed); every file read by
// Python's icalendar; the events are the course's occurrences over the weeks, then the holidays.
TEST_F(ExportIcal, UnFichierParRessourceLuParIcalendar) {
    auto e = Ecrivain(Semaines({1, 2, 8}));
    const TListeExportIcalBrv liste({{Martin, ProfesseurImp}, {C6A, ClasseImp}, {S1, SalleImp}, {G, GroupeImp}});
    ASSERT_TRUE(e->GenererICAL(&liste, {impAvecClassePourClasse}));
    EXPECT_EQ(e->FichiersEcrits(), (std::vector<String>{u"Emploi du Temps Martin.ics", u"Emploi du Temps 6A.ics",
                                                        u"Emploi du Temps S1.ics", u"Emploi du Temps 3A1.ics"}));
    struct stat st {};
    for (const String& nom : e->FichiersEcrits()) {
        const std::string chemin = (Racine.Chemin() / "ical" / ToUtf8(nom)).string();
        ASSERT_EQ(stat(chemin.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        if (access("/usr/bin/python3", X_OK) != 0) continue;
        const std::string lu = LuParIcalendar(chemin);
        EXPECT_EQ(lu.find("python3 failed"), std::string::npos) << lu;
        EXPECT_NE(lu.find("2024-09-02 08:00:00 "), std::string::npos) << lu;
        EXPECT_NE(lu.find("2024-09-09 08:00:00 "), std::string::npos) << lu;
        EXPECT_NE(lu.find("2024-10-21 08:00:00 "), std::string::npos) << lu;
        EXPECT_NE(lu.find("2024-11-01 Férié"), std::string::npos) << lu;
        EXPECT_NE(lu.find("2024-12-21 Vacances"), std::string::npos) << lu;
        // Three courses and two holidays.
        EXPECT_EQ(std::count(lu.begin(), lu.end(), '\n'), 5) << lu;
    }
    struct stat dossier {};
    ASSERT_EQ(stat((Racine.Chemin() / "ical").c_str(), &dossier), 0);
    EXPECT_EQ(dossier.st_mode & 0777, 0700u);
}

// The renderings decide the texts: a table of (label rendering, details rendering) choices.
TEST_F(ExportIcal, TextesSelonLesChoixDeRendu) {
    struct TCas {
        const char* Nom;
        std::function<void(TRenduCoursBRV& ATitre, TRenduCoursBRV& ADetails)> Choisir;
        TypeRessourceImp Ressource;
        const char* Resume;
        const char* Lieu;
        const char* Description;
    };
    const TCas cas[] = {
        {"defaults, the teacher's own calendar leaves him out of the summary",
         [](TRenduCoursBRV&, TRenduCoursBRV&) {}, {Martin, ProfesseurImp},
         "Histoire\\, géographie - Durand - [3A1] - 6/A - <G1>", "S1",
         "Matière : Histoire\\, géographie \\n Professeurs : Durand\\, Martin \\n Groupe : [3A1] \\n Classe : 6/A \\n "
         "Partie de classe : <G1> \\n Salle : S1 \\n "},
        {"the code, the abbreviation, no room in the label",
         [](TRenduCoursBRV& t, TRenduCoursBRV& d) {
             t.MettreRenduMatiere(TRenduCoursBRV::impAffCode, true);
             t.MettreRenduMatiere(TRenduCoursBRV::impAffLibelle, false);
             t.MettreRenduProf(TRenduCoursBRV::impAffProfAbrev, true);
             t.ClasseGroupePartie.Activer(false);
             t.Salle.Activer(false);
             d.Effacer();
             d.Matiere.Activer(true);
             d.MettreRenduMatiere(TRenduCoursBRV::impAffCode, true);
         },
         {C6A, ClasseImp}, "HG - DUR\\, Martin", nullptr, "Matière : HG Histoire\\, géographie \\n "},
        {"the room first, then the subject; the subject item with no subject still labelled",
         [](TRenduCoursBRV& t, TRenduCoursBRV& d) {
             t.Effacer();
             t.Salle.Activer(true);
             d.Effacer();
             d.Salle.Activer(true);
             d.Matiere.Activer(true);
             d.OrdreContenu.Inserer(impContenuSalle, impContenuMatiere, true);
         },
         {S1, SalleImp}, nullptr, "S1", "Salle : S1 \\n Matière : Histoire\\, géographie \\n "},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Titre.Assign(TRenduCoursBRV());
        Details.Assign(TRenduCoursBRV());
        c.Choisir(Titre, Details);
        auto e = Ecrivain(Semaines({1}));
        const std::string o = Calendrier(*e, c.Ressource);
        // The course's event, unfolded, to read whole values.
        std::string d;
        for (size_t i = 0; i < o.find("END:VEVENT"); ++i) {
            if (o.compare(i, 3, "\r\n ") == 0) {
                i += 2;
                continue;
            }
            d += o[i];
        }
        const auto valeur = [&](const std::string& APropriete) -> std::string {
            const size_t p = d.find("\r\n" + APropriete + ";LANGUAGE=fr:");
            if (p == std::string::npos) return "(none)";
            const size_t debut = d.find(':', p) + 1;
            return d.substr(debut, d.find("\r\n", debut) - debut);
        };
        EXPECT_EQ(valeur("SUMMARY"), c.Resume ? c.Resume : "(none)");
        EXPECT_EQ(valeur("LOCATION"), c.Lieu ? c.Lieu : "(none)");
        EXPECT_EQ(valeur("DESCRIPTION"), c.Description ? c.Description : "(none)");
    }
}

// A class's details: its parts in the table's order (by partition, then name: not as their names
// read), the weighting as its coefficient, the alternation with its weeks over the year's, and
// the head count of the course's group, class and parts as entered on them.
TEST_F(ExportIcal, OrdreDesPartiesPonderationAlternanceEtEffectif) {
    TBaseXiBrvEssai& b = *Couple.BaseXi;
    ComPtr<ITransactionBase> t;
    b.DebuterTransaction(false, t);
    TypeCours cours = b.XiCours()->GetArticleExistant(Cours)->Contenu();
    // Two partitions of 6/A, Z made first; the part B in Z and the part A2 in A.
    for (const auto& [partition, nomPartie, nom] :
         {std::tuple{u"Z", u"B", "pz"}, std::tuple{u"A", u"A2", "pa"}}) {
        TypePartition p = Defaut(*b.XiPartition());
        p.Nom = partition;
        p.NumeroClasse = C6A;
        TypePartieDeClasse partie = Defaut(*b.XiPartieDeClasse());
        partie.Nom = nomPartie;
        partie.NumeroClasse = C6A;
        partie.NumeroPartition = Creer(*b.XiPartition(), p, nom);
        TypeRelationCoursRessource r = Defaut(*b.XiRelationCoursRessource());
        r.NumeroCours = Cours;
        r.GenreRessource = PartieDivision;
        r.NumeroRessource = Creer(*b.XiPartieDeClasse(), partie, (std::string("partie") + nom).c_str());
        r.DomaineRelation = cours.DomaineCours;
        b.XiRelationCoursRessource()->CreerArticle(r);
    }
    TypePonderation ponderation{0, 1.5, 1, false};
    cours.NumeroPonderation = b.XiPonderation()->IndexNumerateurDenominateur->Chercher(&ponderation, 0);
    if (cours.NumeroPonderation == 0)
        cours.NumeroPonderation = Creer(*b.XiPonderation(), ponderation, "ponderation");
    TypeAlternance alternance = Defaut(*b.XiAlternance());
    alternance.Code = u"S3";
    alternance.Numerateur = 3;
    cours.NumeroAlternance = Creer(*b.XiAlternance(), alternance, "s3");
    b.XiCours()->ModifierArticle(Cours, cours);
    const auto effectifs = [&](uint32_t AGroupe, uint32_t AClasse, uint32_t APartie) {
        TypeGroupe g = b.XiGroupe()->GetArticleExistant(G)->Contenu();
        g.Effectif = AGroupe;
        b.XiGroupe()->ModifierArticle(G, g);
        TypeClasse c = b.XiClasse()->GetArticleExistant(C6A)->Contenu();
        c.Effectif = AClasse;
        b.XiClasse()->ModifierArticle(C6A, c);
        TypePartieDeClasse p = b.XiPartieDeClasse()->GetArticleExistant(P1)->Contenu();
        p.Effectif = APartie;
        b.XiPartieDeClasse()->ModifierArticle(P1, p);
    };
    effectifs(5, 24, 12);
    t->Valider();

    Details.Effacer();
    for (TypeRenduInfoCours* i :
         {&Details.ClasseGroupePartie, &Details.Ponderation, &Details.Alternance, &Details.Effectif})
        i->Activer(true);
    const auto description = [&] {
        auto e = Ecrivain(Semaines({1}));
        const std::string o = Calendrier(*e, {C6A, ClasseImp});
        const size_t p = o.find("DESCRIPTION;LANGUAGE=fr:");
        if (p == std::string::npos) return std::string("(none)");
        std::string d;
        for (size_t i = p + 24; i < o.size() && o.compare(i, 3, "\r\nE") != 0; ++i) {
            if (o.compare(i, 3, "\r\n ") == 0)
                i += 2;
            else
                d += o[i];
        }
        return d;
    };
    const std::string annee = std::to_string(b.ParametresAnnee()->NombreSemaines());
    const std::string debut = "Parties de classe : <G1>\\, <B>\\, <A2> \\n Ponderation : " +
                              ToUtf8(ical::EchapperTexte(FloatToStr(1.5))) + " \\n Alternance : S3 (3/" +
                              annee + ") \\n ";
    EXPECT_EQ(description(), debut + "Eleves : 41 \\n ");
    b.DebuterTransaction(false, t);
    effectifs(1, 0, 0);
    t->Valider();
    EXPECT_EQ(description(), debut + "Eleve : 1 \\n ");
}

// A course cancelled in a week: left out, or with the option written "ANNULE".
TEST_F(ExportIcal, CoursAnnules) {
    TypeAnnulationCours annulation{0, Cours, cacManuelle, 0, {}};
    annulation.DomaineAnnulation.AjouterSemaine(2);
    ComPtr<ITransactionBase> t;
    Couple.BaseXi->DebuterTransaction(false, t);
    Couple.BaseXi->XiAnnulationCours()->CreerArticle(annulation);
    t->Valider();
    auto sans = Ecrivain(Semaines({1, 2}));
    const std::string o = Calendrier(*sans, {Martin, ProfesseurImp});
    EXPECT_EQ(o.find("DTSTART:20240909"), std::string::npos);
    EXPECT_NE(o.find("DTSTART:20240902"), std::string::npos);
    auto avec = std::make_unique<TExportIcalEmploi>(Couple.BaseXi.get(), Semaines({2}), &Titre, &Details, Dossier(),
                                                    false, false, true, false);
    avec->FuseauHoraire = u"Europe/Paris";
    const std::string a = Calendrier(*avec, {Martin, ProfesseurImp});
    EXPECT_NE(a.find("DTSTART:20240909T080000\r\n"), std::string::npos);
    EXPECT_NE(a.find("SUMMARY;LANGUAGE=fr:ANNULE : Histoire"), std::string::npos);
    EXPECT_NE(a.find("DESCRIPTION;LANGUAGE=fr:ANNULE \\n Mati"), std::string::npos);
}

// A program that holds a lesson takes a new version only under a higher SEQUENCE: the
// cancellation, then its removal, each reach it though the course itself never changed; the
// cancelled version says so as programs read it.
TEST_F(ExportIcal, UneAnnulationPuisSonRetraitMontentLaSequence) {
    DefinirHorloge(&HorlogeReglable);
    const std::string debutEvenement = " - " + AvecIdents("#cours") + " - 2\r\nSEQUENCE:";
    // The SEQUENCE of the lesson of week 2, and whether it is marked cancelled.
    const auto exporter = [&](TDateTime AHeure, bool& AAnnule) {
        g_heureReglable = AHeure;
        TExportIcalEmploi e(Couple.BaseXi.get(), Semaines({2}), &Titre, &Details, Dossier(), false, false,
                            true, false);
        e.FuseauHoraire = u"Europe/Paris";
        const std::string o = Calendrier(e, {Martin, ProfesseurImp});
        const size_t debut = o.find(debutEvenement);
        if (debut == std::string::npos) {
            ADD_FAILURE() << o;
            return int64_t(-1);
        }
        const size_t valeur = debut + debutEvenement.size();
        const size_t fin = o.find("\r\n", valeur);
        AAnnule = o.substr(fin, 18) == "\r\nSTATUS:CANCELLED";
        return int64_t(std::stoll(o.substr(valeur, fin - valeur)));
    };
    const auto transaction = [&](const std::function<void(TBaseXiBrv&)>& AFaire) {
        ComPtr<ITransactionBase> t;
        Couple.BaseXi->DebuterTransaction(false, t);
        AFaire(*Couple.BaseXi);
        t->Valider();
    };
    bool annule = true;
    const int64_t avant = exporter(EncodeDateTime(2024, 9, 5, 10, 0, 0, 0), annule);
    EXPECT_FALSE(annule);
    uint32_t numero = 0;
    transaction([&](TBaseXiBrv& b) {
        TypeAnnulationCours annulation{0, Cours, cacManuelle, 0, {}};
        annulation.DomaineAnnulation.AjouterSemaine(2);
        numero = b.XiAnnulationCours()->CreerArticle(annulation);
    });
    const int64_t annulee = exporter(EncodeDateTime(2024, 9, 6, 7, 30, 0, 0), annule);
    EXPECT_TRUE(annule);
    EXPECT_GT(annulee, avant);
    transaction([&](TBaseXiBrv& b) { b.XiAnnulationCours()->Supprimer(numero); });
    const int64_t rendue = exporter(EncodeDateTime(2024, 9, 6, 18, 0, 0, 0), annule);
    EXPECT_FALSE(annule);
    EXPECT_GT(rendue, annulee);
}

// In the hour the autumn change repeats (Paris, 25 October 2026, 02:00 to 03:00 twice), an
// export in its second pass reads an earlier local time than one in its first: it still stamps
// the time it ran at in UTC, and its SEQUENCE is the higher, so that a calendar program takes
// the later version. Both stay past the count an export made from local time an hour before.
TEST_F(ExportIcal, LHeureRepeteeDeLAutomneGardeLeStampEnUtcEtFaitMonterLaSequence) {
    DefinirHorloge(nullptr);
    DefinirHorlogeUtc(&HorlogeReglable);
    const std::string debutEvenement = " - " + AvecIdents("#cours") + " - 2\r\nSEQUENCE:";
    const auto exporter = [&](TDateTime AUtc, std::string& AStamp) {
        g_heureReglable = AUtc;
        TExportIcalEmploi e(Couple.BaseXi.get(), Semaines({2}), &Titre, &Details, Dossier(), false, false,
                            true, false);
        e.FuseauHoraire = u"Europe/Paris";
        const std::string o = Calendrier(e, {Martin, ProfesseurImp});
        const size_t debut = o.find(debutEvenement), stamp = o.find("DTSTAMP:");
        if (debut == std::string::npos || stamp == std::string::npos) {
            ADD_FAILURE() << o;
            return int64_t(-1);
        }
        AStamp = o.substr(stamp + 8, o.find("\r\n", stamp) - stamp - 8);
        const size_t valeur = debut + debutEvenement.size();
        return int64_t(std::stoll(o.substr(valeur, o.find("\r\n", valeur) - valeur)));
    };
    std::string stamp;
    // 02:40 in summer time, then 02:10 in winter time, half an hour later.
    const int64_t premiere = exporter(EncodeDateTime(2026, 10, 25, 0, 40, 0, 0), stamp);
    ASSERT_EQ(double(Now()), double(EncodeDateTime(2026, 10, 25, 2, 40, 0, 0)));
    EXPECT_EQ(stamp, "20261025T004000Z");
    const int64_t seconde = exporter(EncodeDateTime(2026, 10, 25, 1, 10, 0, 0), stamp);
    ASSERT_EQ(double(Now()), double(EncodeDateTime(2026, 10, 25, 2, 10, 0, 0)));
    EXPECT_EQ(stamp, "20261025T011000Z");
    EXPECT_EQ(seconde - premiere, 30 * 60);
    // The count of 01:45 local time (summer), as an export once made it.
    const int64_t ancienne = int64_t(std::llround((double(EncodeDateTime(2026, 10, 25, 1, 45, 0, 0)) -
                                                   double(EncodeDate(2000, 1, 1))) * 86400.0));
    EXPECT_GT(premiere, ancienne);
}

// A calendar with holidays but no course counts as empty: skipped on request; dated names.
TEST_F(ExportIcal, CalendriersVidesEtNomsDates) {
    const uint32_t sansCours = [&] {
        ComPtr<ITransactionBase> t;
        Couple.BaseXi->DebuterTransaction(false, t);
        const uint32_t n = liens_essai::ProfesseurLiens(*Couple.BaseXi, u"Petit");
        t->Valider();
        return n;
    }();
    const TListeExportIcalBrv liste({{sansCours, ProfesseurImp}, {Martin, ProfesseurImp}});
    auto ignorer = Ecrivain(Semaines({1}), false, true, true);
    ASSERT_TRUE(ignorer->GenererICAL(&liste, {impAvecClassePourClasse}));
    EXPECT_EQ(ignorer->FichiersEcrits(), std::vector<String>{u"Emploi du Temps Martin_05-09-2024.ics"});
    auto garder = Ecrivain(Semaines({1}));
    ASSERT_TRUE(garder->GenererICAL(&liste, {impAvecClassePourClasse}));
    EXPECT_EQ(garder->FichiersEcrits().size(), 2u);
    const std::string vide =
        LireFichierEssai((Racine.Chemin() / "ical" / "Emploi du Temps Petit.ics").string());
    EXPECT_EQ(vide.find("Emploi du Temps\r\n"), std::string::npos);
    EXPECT_NE(vide.find("SUMMARY;LANGUAGE=fr:Vacances"), std::string::npos);
    // An empty list writes nothing.
    const TListeExportIcalBrv aucune({});
    EXPECT_FALSE(garder->GenererICAL(&aucune, {impAvecClassePourClasse}));
}

// A name in accented letters past the file system's 255 bytes is cut between two characters
// within 200 bytes, its date and extension kept: the file is written and the run goes on.
TEST_F(ExportIcal, UnNomTropLongEstCoupeEntreDeuxCaracteres) {
    const uint32_t long_ = [&] {
        ComPtr<ITransactionBase> t;
        Couple.BaseXi->DebuterTransaction(false, t);
        const uint32_t n = liens_essai::ProfesseurLiens(*Couple.BaseXi, String(150, u'é').c_str());
        t->Valider();
        return n;
    }();
    const TListeExportIcalBrv liste({{long_, ProfesseurImp}, {Martin, ProfesseurImp}});
    // "Emploi du Temps " is 16 bytes: 92 letters of two bytes fill 200; with the date's 11
    // bytes, 86 letters (199 bytes), the 87th would pass.
    for (const bool date : {false, true}) {
        SCOPED_TRACE(date);
        const String attendu = u"Emploi du Temps " + String(date ? 86 : 92, u'é') +
                               (date ? u"_05-09-2024.ics" : u".ics");
        auto e = Ecrivain(Semaines({1}), false, false, date);
        ASSERT_TRUE(e->GenererICAL(&liste, {impAvecClassePourClasse}));
        ASSERT_EQ(e->FichiersEcrits().size(), 2u);
        EXPECT_EQ(e->FichiersEcrits()[0], attendu);
        EXPECT_TRUE(fs::is_regular_file(Racine.Chemin() / "ical" / ToUtf8(attendu)));
    }
}

// The folder must lie under the exports root: outside it, or through a link, nothing is written.
TEST_F(ExportIcal, LeDossierDoitEtreSousLaRacineDesExports) {
    const TListeExportIcalBrv liste({{Martin, ProfesseurImp}});
    TDossierEssai ailleurs("tlx-ical-ailleurs-");
    for (const String& dossier : {FromUtf8(ailleurs.Chemin().string()),
                                  FromUtf8((Racine.Chemin() / "ical" / ".." / ".." / "x").string())}) {
        auto e = Ecrivain(Semaines({1}), false, false, false, dossier);
        EXPECT_FALSE(e->GenererICAL(&liste, {impAvecClassePourClasse})) << ToUtf8(dossier);
    }
    fs::create_symlink(ailleurs.Chemin(), Racine.Chemin() / "lien");
    auto parLien = Ecrivain(Semaines({1}), false, false, false, FromUtf8((Racine.Chemin() / "lien" / "sous").string()));
    EXPECT_FALSE(parLien->GenererICAL(&liste, {impAvecClassePourClasse}));
    EXPECT_TRUE(fs::is_empty(ailleurs.Chemin()));
    // A link planted in a file's place is replaced, not written through.
    fs::create_directories(Racine.Chemin() / "ical");
    const std::string cible = ailleurs.Ecrire("cible", "ailleurs");
    fs::create_symlink(cible, Racine.Chemin() / "ical" / "Emploi du Temps Martin.ics");
    auto e = Ecrivain(Semaines({1}));
    ASSERT_TRUE(e->GenererICAL(&liste, {impAvecClassePourClasse}));
    EXPECT_EQ(LireFichierEssai(cible), "ailleurs");
    EXPECT_FALSE(fs::is_symlink(Racine.Chemin() / "ical" / "Emploi du Temps Martin.ics"));
}

} // namespace
