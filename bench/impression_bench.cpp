// Printing against the plainest way of writing the same output, in one run.
//
// Rows:
// - RapportPdf: a list report of 200 pages (40 lines a page, a header with the date, the page
//   and the establishment, one footer line) laid out by the report engine and written as a PDF
//   file through the PDF target, against the same texts drawn straight onto a QPdfWriter at the
//   same places, page after page, and written to a file the same way. Ratio rapport_sur_pdfwriter:
//   at most 2x.
// - Calendriers: the iCal calendars of every teacher and class of the large scaled school
//   (bench/EcoleEchelleBanc.h: 10,000 placed courses, about 25 a resource, over four weeks), as
//   the writer makes their bytes with its default renderings, against the same events written
//   with a plain string builder straight from the tables (the same links, labels and names; no
//   renderings, the clock read once). Ratio calendriers_sur_chaine: at most 2x.
// Each round times both sides one after the other, in thread processor time (bench/RatiosBanc.h);
// the ratio is the median of the rounds', printed with its spread.
//
//     build-bench/bench/tlx_bench_impression
//     TLX_BANC_TOURS=3 build-bench/bench/tlx_bench_impression      (a quick look)

#include "bench/EcoleEchelleBanc.h"
#include "bench/RatiosBanc.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "foundation/calendar/MethodesCalendrier.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Utf8.h"
#include "printing/commun/RenduCoursBRV.h"
#include "printing/ical/ExportIcalEmploi.h"
#include "printing/rapports/Cibles.h"
#include "printing/rapports/DessinImp.h"
#include "printing/rapports/ProtectionPdf.h"
#include "queries/visu/RequetesVisuIndividus.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <QBuffer>
#include <QDateTime>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int32_t cPages = 200;
constexpr int32_t cLignesParPage = 40;
constexpr int32_t cNumeroBase = 8;

void Application() {
    static QGuiApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "bench";
        static char* argv[] = {nom, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
}

fs::path DossierBanc() {
    const char* tmp = std::getenv("TMPDIR");
    const fs::path d =
        fs::path(tmp && *tmp ? tmp : "/tmp") / ("tlx-bench-impression-" + std::to_string(getpid()));
    fs::create_directories(d);
    return d;
}

String LigneListe(int32_t ANumero) {
    return Format(u"%d  DURAND Marie-Claire  6A  Histoire-géographie  S12  lundi 8h00 - 9h00", ANumero);
}

// --- The report ------------------------------------------------------------------------------

// One block a line, the page's width and a fortieth of its height, one line of text each.
class TImprimableListeBanc : public TImprimable {
public:
    explicit TImprimableListeBanc(TRapport* R) : TImprimable(R) {
        Options().GouttieresBlocs = TGouttieres(0, 0);
    }
    void Initialiser() override {
        TImprimable::Initialiser();
        FLigne = 0;
    }
    void Avancer() override { ++FLigne; }
    bool EstEpuise() override { return FLigne >= cPages * cLignesParPage; }
    void TailleBloc(bool, bool, QSize& ATaille, TypeOptionsBlocImp& AOptions) override {
        AOptions = {impBlocHauteurFixe, impBlocAGauche};
        ATaille = Rapport().DecoupageRegulierDeLaPage(1, cLignesParPage, Options().GouttieresBlocs);
    }
    bool Imprimer(TBlocImpression& B, bool) override {
        AffecterPoliceParDefaut(B);
        TDessinImp::EcrireTexte(B.Canvas(), B.Rect(), LigneListe(FLigne + 1), taLeftJustify, taCenter, false,
                                u"");
        return true;
    }

private:
    int32_t FLigne = 0;
};

struct TRapportBanc {
    TRapportBanc(const fs::path& ADossier) : Pdf(&R) {
        R.Options().EnteteGauche = u"Lycée du Banc";
        R.Options().Pied = {u"Document de travail"};
        R.Options().NomDuJob = u"Liste";
        R.Options().Orientation = poPortrait;
        new TImprimableListeBanc(&R);
        Pdf.OptionsPDF().Repertoire = FromUtf8(ADossier.string());
        Pdf.OptionsPDF().PDFModifiable = true;
        R.SetCibleRapport(&Pdf, impCiblePDF);
    }
    TRapport R;
    TCibleRapportPDF Pdf;
};

// The same page's texts at the same places, drawn straight on the writer.
std::string PdfDirect(int32_t AResolution) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&tampon);
        w.setResolution(AResolution);
        w.setCreator(QStringLiteral("Veltrane"));
        w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&w);
        const double ppp = AResolution / 2.54;
        const int32_t marge = int32_t(std::lround(ppp));
        const int32_t largeur = w.width() - 2 * marge;
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(int32_t(std::lround(8 * AResolution / 72.0)));
        p.setFont(f);
        const QFontMetrics m(f);
        const int32_t bande = f.pixelSize();
        const int32_t haut = marge + bande;
        const int32_t hauteurLigne =
            (w.height() - 2 * marge - 2 * bande - int32_t(std::lround(0.3 * ppp))) / cLignesParPage;
        const QString date = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
        for (int32_t page = 0; page < cPages; ++page) {
            if (page > 0) w.newPage();
            const QString droite = date + QStringLiteral(" - Page %1").arg(page + 1);
            p.drawText(marge + largeur - m.horizontalAdvance(droite), marge + m.ascent(), droite);
            p.drawText(marge, marge + m.ascent(), QStringLiteral("Lycée du Banc"));
            for (int32_t l = 0; l < cLignesParPage; ++l)
                p.drawText(marge, haut + l * hauteurLigne + (hauteurLigne - m.height()) / 2 + m.ascent(),
                           EnQString(LigneListe(page * cLignesParPage + l + 1)));
            p.drawText(marge, w.height() - marge - bande + m.ascent(), QStringLiteral("Document de travail"));
        }
    }
    return std::string(octets.constData(), size_t(octets.size()));
}

void BM_RapportPdf(benchmark::State& AEtat) {
    Application();
    const fs::path dossier = DossierBanc();
    const std::string direct = (dossier / "direct.pdf").string();
    int32_t pagesRapport = 0;
    const auto rapport = [&] {
        TRapportBanc r(dossier);
        const double debut = TempsProcesseur();
        if (!r.R.Lancer()) AEtat.SkipWithError("the report wrote no file");
        const double duree = TempsProcesseur() - debut;
        pagesRapport = r.Pdf.FichiersEcrits.size() == 1 ? cPages : 0;
        return duree;
    };
    const auto reference = [&] {
        const double debut = TempsProcesseur();
        std::string erreur;
        if (!EcrirePdfProtege(direct, PdfDirect(300), TypeProtectionPdf{}, erreur))
            AEtat.SkipWithError("no direct file");
        return TempsProcesseur() - debut;
    };
    for (auto _ : AEtat)
        PublierRatioAlterne(AEtat, ToursBanc(7), rapport, reference, "rapport_sur_pdfwriter", 2.0,
                            "rapport_s", "pdfwriter_s");
    AEtat.counters["pages"] = pagesRapport;
    fs::remove_all(dossier);
}

// --- The calendars ---------------------------------------------------------------------------

class TEcoleCalendriers : public TEcoleEchelleBanc {
public:
    TEcoleCalendriers(int32_t ACours, int32_t ACoursParRessource)
        : TEcoleEchelleBanc(uint32_t(70 + ACours), ACours, ACoursParRessource, 6, 16) {}
};

TypeDomaine Semaines() {
    TypeDomaine d;
    for (uint32_t s = 1; s <= 4; ++s) d.AjouterSemaine(s);
    return d;
}

std::vector<TypeRessourceImp> RessourcesCalendriers(const TEcoleCalendriers& AEcole) {
    std::vector<TypeRessourceImp> r;
    for (uint32_t p : AEcole.Ecole.Professeurs) r.push_back({p, ProfesseurImp});
    for (uint32_t c : AEcole.Ecole.Classes) r.push_back({c, ClasseImp});
    return r;
}

size_t Evenements(const std::string& AOctets) {
    size_t n = 0;
    for (size_t p = AOctets.find("BEGIN:VEVENT"); p != std::string::npos;
         p = AOctets.find("BEGIN:VEVENT", p + 1))
        ++n;
    return n;
}

// The plain writer: every line built by appending, escaped and folded by hand.
class TChaineCalendrier {
public:
    explicit TChaineCalendrier(TBaseXiBrv* B) : FB(B) {
        const TDateTime maintenant = Now();
        FStamp = ToUtf8(FormatDateTime(u"yyyymmdd\"T\"hhnnss", maintenant)) + "Z";
    }

    std::string Calendrier(const TypeRessourceImp& ARessource, const TypeDomaine& ADomaine) {
        FSortie.clear();
        const TParametresGrille* grille = FB->ParametresGrille();
        const TParametresLibelle* libelles = FB->ParametresLibelle();
        const TDateTime premiere = FB->ParametresAnnee()->PremiereDate();
        const uint32_t n = std::max(grille->PlacesParJour(), 1u);
        const TypeGenreRessource genre = ARessource.Genre == ProfesseurImp ? Professeur : Classe;
        const String nom = Nom(genre, ARessource.Numero);
        Ligne("BEGIN:VCALENDAR");
        Ligne("VERSION:2.0");
        Ligne("PRODID:-//Veltrane//Tlx//FR");
        Ligne("METHOD:PUBLISH");
        Ligne("X-CALSTART:" + ToUtf8(FormatDateTime(u"yyyymmdd", TMethodesCalendrier::Date(1, 2, premiere))) +
              "T000000");
        Ligne("X-CALEND:" + ToUtf8(FormatDateTime(u"yyyymmdd", TMethodesCalendrier::Date(4, 7, premiere))) +
              "T000000");
        Ligne("X-WR-CALNAME;LANGUAGE=fr:" + Echapper(u"Emploi du Temps - " + nom));
        // The resource's links: a course counts in the weeks of its link; councils are not
        // timetable events.
        std::map<uint32_t, TypeDomaine> cours;
        TXiRelationCoursRessource* relations = FB->XiRelationCoursRessource();
        for (uint32_t lien : relations->NumerosRelationsDeLaRessource(ARessource.Numero, genre)) {
            const TypeRelationCoursRessource& r = relations->GetArticleExistant(lien)->Contenu();
            cours[r.NumeroCours] = cours[r.NumeroCours] + r.DomaineRelation;
        }
        for (uint32_t semaine = 1; semaine <= 55; ++semaine) {
            if (!ADomaine.Contient(semaine)) continue;
            for (const auto& [c, domaine] : cours) {
                TypeCours k{};
                if (!domaine.Contient(semaine) || !FB->XiCours()->TryLireArticle(c, k) ||
                    k.StatutCours == ConseilDeClasse || (k.Etat != Pose && k.Etat != Impose) || k.Parente == CoursPere ||
                    !k.DomaineCours.Contient(semaine))
                    continue;
                const uint32_t jour = k.Place / n, heure = k.Place % n;
                const TDateTime date = TMethodesCalendrier::Date(
                    int32_t(semaine), int32_t(grille->JourGrilleEnJourSemaine(jour)), premiere);
                const std::string d = ToUtf8(FormatDateTime(u"yyyymmdd", date));
                Ligne("BEGIN:VEVENT");
                Ligne("CATEGORIES:Emploi du Temps");
                Ligne("DTSTAMP:" + FStamp);
                Ligne("LAST-MODIFIED:" + ToUtf8(FormatDateTime(u"yyyymmdd\"T\"hhnnss", k.DerniereModif)) +
                      "Z");
                Ligne("UID: \xC2\xA9Veltrane Cours - " + FStamp + " - " + std::to_string(k.Ident) + " - " +
                      std::to_string(semaine));
                Ligne("DTSTART:" + d + "T" + Heure(libelles->GetStrHeureLibelleHoraire(H_Debut, heure)) +
                      "00");
                Ligne("DTEND:" + d + "T" +
                      Heure(libelles->GetStrHeureLibelleHoraire(H_Fin, heure + std::max(k.Duree, 1u) - 1)) +
                      "00");
                Textes(c, k, genre, ARessource.Numero);
                Ligne("END:VEVENT");
            }
        }
        Ligne("END:VCALENDAR");
        return FSortie;
    }

private:
    String Nom(TypeGenreRessource AGenre, uint32_t ANumero) const {
        switch (AGenre) {
        case Professeur:
            return FB->RequetesVisuProfesseur()->LibelleProfesseur(ANumero, MNP_Nom_Prenom);
        case Classe:
            return FB->RequetesVisuRessource()->NomClasse(ANumero);
        case PartieDivision:
            return u"<" + FB->RequetesVisuRessource()->LibellePartieDeClasse(ANumero, 0, false) + u">";
        case Groupe:
            return u"[" + FB->RequetesVisuRessource()->NomGroupe(ANumero, false) + u"]";
        case Salle:
            return FB->RequetesVisuRessource()->NomSalle(ANumero);
        default:
            return {};
        }
    }
    // The summary, the rooms and the description of the course, from its links.
    void Textes(uint32_t ACours, const TypeCours& ACoursLu, TypeGenreRessource AGenre, uint32_t APrincipal) {
        String matiere;
        TypeMatiere m{};
        if (FB->XiMatiere()->TryLireArticle(ACoursLu.NumeroMatiere, m)) matiere = m.Libelle;
        String profs, classes, salles;
        TXiRelationCoursRessource* relations = FB->XiRelationCoursRessource();
        String autresProfs;
        for (uint32_t lien : relations->NumerosRelationsDuCours(ACours)) {
            const TypeRelationCoursRessource& r = relations->GetArticleExistant(lien)->Contenu();
            String& liste = r.GenreRessource == Professeur ? profs
                            : r.GenreRessource == Salle    ? salles
                                                           : classes;
            const String nom = Nom(r.GenreRessource, r.NumeroRessource);
            if (!liste.empty()) liste += u", ";
            liste += nom;
            // A teacher's own calendar leaves him out of the summary.
            if (r.GenreRessource == Professeur && !(AGenre == Professeur && r.NumeroRessource == APrincipal))
                autresProfs += (autresProfs.empty() ? u"" : u", ") + nom;
        }
        String resume = matiere;
        for (const String* t : {&autresProfs, &classes})
            if (!t->empty()) resume += (resume.empty() ? u"" : u" - ") + *t;
        if (!resume.empty()) Ligne("SUMMARY;LANGUAGE=fr:" + Echapper(resume));
        if (!salles.empty()) Ligne("LOCATION;LANGUAGE=fr:" + Echapper(salles));
        String description = u"Matière : " + matiere + u" \n ";
        if (!profs.empty()) description += u"Professeur : " + profs + u" \n ";
        if (!classes.empty()) description += u"Classe : " + classes + u" \n ";
        if (!salles.empty()) description += u"Salle : " + salles + u" \n ";
        Ligne("DESCRIPTION;LANGUAGE=fr:" + Echapper(description));
    }
    static std::string Heure(const String& ALibelle) {
        std::string h;
        for (char16_t c : ALibelle)
            if (c != u'h' && c != u' ') h += char(c);
        if (h.size() == 3) h = "0" + h;
        return h;
    }
    static std::string Echapper(const String& ATexte) {
        std::string r = ToUtf8(ATexte), e;
        for (char c : r) {
            if (c == '\\' || c == ';' || c == ',') e += '\\';
            e += c;
        }
        return e;
    }
    // Folded at 75 octets, never inside a character.
    void Ligne(const std::string& ALigne) {
        size_t debut = 0, place = 75;
        while (ALigne.size() - debut > place) {
            size_t fin = debut + place;
            while (fin > debut && (static_cast<unsigned char>(ALigne[fin]) & 0xC0) == 0x80) --fin;
            FSortie.append(ALigne, debut, fin - debut);
            FSortie += "\r\n ";
            debut = fin;
            place = 74;
        }
        FSortie.append(ALigne, debut, std::string::npos);
        FSortie += "\r\n";
    }

    TBaseXiBrv* FB;
    std::string FStamp;
    std::string FSortie;
};

void BM_Calendriers(benchmark::State& AEtat) {
    TEcoleCalendriers& ecole = EcoleEnCache<TEcoleCalendriers>(10000, 25);
    TBaseEnServiceEssai service(ecole.B, cNumeroBase);
    const std::vector<TypeRessourceImp> ressources = RessourcesCalendriers(ecole);
    const TypeDomaine semaines = Semaines();
    TRenduCoursBRV titre, details;
    size_t evenementsEcrivain = 0, evenementsChaine = 0, octetsEcrivain = 0, octetsChaine = 0;
    const auto ecrivain = [&] {
        const double debut = TempsProcesseur();
        TExportIcalEmploi e(ecole.B, semaines, &titre, &details, u"", false, false, false, false);
        evenementsEcrivain = octetsEcrivain = 0;
        for (const TypeRessourceImp& r : ressources) {
            const std::string o = e.GenererOctetsICAL(r, TypeOptionsFiltreCours{impAvecClassePourClasse});
            evenementsEcrivain += Evenements(o);
            octetsEcrivain += o.size();
        }
        return TempsProcesseur() - debut;
    };
    const auto chaine = [&] {
        const double debut = TempsProcesseur();
        TChaineCalendrier c(ecole.B);
        evenementsChaine = octetsChaine = 0;
        for (const TypeRessourceImp& r : ressources) {
            const std::string o = c.Calendrier(r, semaines);
            evenementsChaine += Evenements(o);
            octetsChaine += o.size();
        }
        return TempsProcesseur() - debut;
    };
    for (auto _ : AEtat)
        PublierRatioAlterne(AEtat, ToursBanc(7), ecrivain, chaine, "calendriers_sur_chaine", 2.0,
                            "ecrivain_s", "chaine_s");
    if (evenementsEcrivain == 0 || evenementsEcrivain != evenementsChaine) {
        static std::string erreur;
        erreur = "the two sides wrote different events: " + std::to_string(evenementsEcrivain) + " and " +
                 std::to_string(evenementsChaine);
        AEtat.SkipWithError(erreur.c_str());
    }
    AEtat.counters["calendriers"] = double(ressources.size());
    AEtat.counters["evenements"] = double(evenementsEcrivain);
    AEtat.counters["octets_ecrivain"] = double(octetsEcrivain);
    AEtat.counters["octets_chaine"] = double(octetsChaine);
}

} // namespace

BENCHMARK(BM_RapportPdf)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_Calendriers)->Iterations(1)->Unit(benchmark::kSecond);
