// The report engine end to end: a list printable over three sources with one document per
// resource written to PDF, read back by pdftotext and pdfinfo; the protection checked with
// pdftotext and qpdf; copies laid on one sheet for cutting; debug zones; the printer target
// through QPrinter's PDF output; block placement and its locked-block error.

#include "printing/rapports/Cibles.h"

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "printing/commun/ExceptionsImpression.h"
#include "printing/rapports/DessinImp.h"
#include "printing/rapports/ProtectionPdf.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void Application() {
    static QGuiApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "tlx";
        static char* argv[] = {nom, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
}

TDateTime HorlogeEssai() { return EncodeDateTime(2024, 9, 5, 10, 15, 0, 0); }

std::string Sortie(const std::string& ACommande, int& AStatut) {
    std::string s;
    FILE* p = popen((ACommande + " 2>&1").c_str(), "r");
    if (!p) return s;
    char t[4096];
    size_t n;
    while ((n = fread(t, 1, sizeof t, p)) > 0) s.append(t, n);
    const int e = pclose(p);
    AStatut = WIFEXITED(e) ? WEXITSTATUS(e) : -1;
    return s;
}
std::string Texte(const std::string& APdf, const std::string& AOptions = "") {
    int s = -1;
    return Sortie("pdftotext -layout " + AOptions + " '" + APdf + "' -", s);
}
int Pages(const std::string& APdf) {
    int s = -1;
    const std::string info = Sortie("pdfinfo '" + APdf + "'", s);
    const size_t p = info.find("Pages:");
    return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
}
size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
    size_t n = 0;
    for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1)) ++n;
    return n;
}

class TSourceNom : public TSourceImprimable {
public:
    explicit TSourceNom(String ANom) : Nom(std::move(ANom)) {}
    String Nom;
};

// Blocks of half the page's width and a third of its height, each holding one text; a zone for
// the page number under the first block of each page.
class TImprimableListe : public TImprimable {
public:
    TImprimableListe(TRapport* R, int32_t ABlocs) : TImprimable(R), FBlocs(ABlocs) {}
    void Initialiser() override {
        TImprimable::Initialiser();
        FRang = 0;
    }
    void Avancer() override { ++FRang; }
    bool EstEpuise() override { return FRang >= FBlocs; }
    void TailleBloc(bool, bool, QSize& ATaille, TypeOptionsBlocImp& AOptions) override {
        AOptions = {impBlocHauteurFixe};
        ATaille = Rapport().DecoupageRegulierDeLaPage(2, 3, Options().GouttieresBlocs);
    }
    bool Imprimer(TBlocImpression& B, bool APageVierge) override {
        AffecterPoliceParDefaut(B);
        B.EncadrerRect(B.Rect().adjusted(0, 0, -1, -1), 1 << impTraitCadre);
        EcrireTexteAjusteAvecMarges(B.Canvas(), B.Rect(), Nom() + u" bloc " + IntToStr(FRang + 1), 0, taCenter, taCenter);
        FNoms[Rapport().NombrePagesApercu()] = Nom();
        if (APageVierge) {
            auto& res = Rapport().ReservationRectsNumeroPage();
            if (res.AjouterPage(Rapport().NombrePagesApercu()))
                res.SetDernierRect(QRect(B.Rect().left(), B.Rect().bottom() - 60, B.Rect().width(), 60));
        }
        return true;
    }
    // Pages are finished after their source is done: the printable names them by number.
    bool NouveauDocument(int32_t ANumeroPage, String& ANom) override {
        const auto it = FNoms.find(ANumeroPage);
        ANom = it == FNoms.end() ? String() : it->second;
        return true;
    }
    String Nom() const {
        const auto* s = dynamic_cast<const TSourceNom*>(SourceImprimable());
        return s ? s->Nom : String(u"Liste");
    }

private:
    int32_t FBlocs;
    int32_t FRang = 0;
    std::map<int32_t, String> FNoms;
};

class Rapport : public ::testing::Test {
protected:
    void SetUp() override {
        Application();
        DefinirHorloge(&HorlogeEssai);
        Dossier = fs::temp_directory_path() / ("tlx-rapport-" + std::to_string(getpid()));
        fs::create_directories(Dossier);
        R.Options().EnteteGauche = u"Lycée Essai";
        R.Options().Pied = {u"Pied de page"};
        R.Options().NomDuJob = u"Emplois";
        R.Options().Orientation = poPortrait;
    }
    void TearDown() override {
        DefinirHorloge(nullptr);
        std::error_code e;
        if (!getenv("TLX_GARDER")) fs::remove_all(Dossier, e);
    }
    void TroisSources(int32_t ABlocs) {
        new TImprimableListe(&R, ABlocs);
        for (const char16_t* nom : {u"Martin", u"Durand", u"Petit"}) R.AjouterSourceImprimable(std::make_unique<TSourceNom>(nom));
    }
    std::unique_ptr<TCibleRapportPDF> Pdf() {
        auto pdf = std::make_unique<TCibleRapportPDF>(&R);
        pdf->OptionsPDF().Repertoire = FromUtf8(Dossier.string());
        pdf->OptionsPDF().PDFModifiable = true;
        R.SetCibleRapport(pdf.get(), impCiblePDF);
        return pdf;
    }
    std::string Fichier(const char* ANom) const { return (Dossier / ANom).string(); }

    TRapport R;
    fs::path Dossier;
};

// Seven blocks a source: six on the first page (two across, three down), one on the second.
TEST_F(Rapport, UnPdfParRessourceAvecEnteteBasDePageEtNumeros) {
    TroisSources(7);
    auto pdf = Pdf();
    pdf->OptionsPDF().UnDocumentParRessource = true;
    ASSERT_TRUE(R.Lancer());
    ASSERT_EQ(pdf->FichiersEcrits.size(), 3u);
    for (const char* nom : {"Martin", "Durand", "Petit"}) {
        const std::string chemin = Fichier((std::string("Emplois_") + nom + ".pdf").c_str());
        SCOPED_TRACE(chemin);
        struct stat st {};
        ASSERT_EQ(stat(chemin.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(Pages(chemin), 2);
        const std::string t = Texte(chemin);
        const std::string n = nom;
        for (int b = 1; b <= 7; ++b) EXPECT_EQ(Occurrences(t, n + " bloc " + std::to_string(b)), 1u) << t;
        // Left to right, top to bottom: blocks 1 and 2 share the first line.
        const size_t l1 = t.find(n + " bloc 1"), l2 = t.find(n + " bloc 2"), l3 = t.find(n + " bloc 3");
        EXPECT_LT(l2, t.find('\n', l1));
        EXPECT_GT(l3, t.find('\n', l2));
        EXPECT_EQ(Occurrences(t, "Lycée Essai"), 2u);
        EXPECT_EQ(Occurrences(t, "Pied de page"), 2u);
        EXPECT_NE(t.find("05/09/2024 10:15"), std::string::npos);
        EXPECT_NE(t.find("Page 1/2"), std::string::npos);
        EXPECT_NE(t.find("Page 2/2"), std::string::npos);
        EXPECT_EQ(t.find("debug"), std::string::npos);
        // The header comes before the blocks, the footer after them.
        EXPECT_LT(t.find("Lycée Essai"), l1);
        EXPECT_GT(t.find("Pied de page"), l3);
    }
}

// A resource whose name comes again after another one's (two teachers named Martin) adds its
// pages to its document: their headers go on counting that document's pages, where they took
// the count of the last document made (Durand's).
TEST_F(Rapport, UnNomRevenuContinueLesPagesDeSonDocument) {
    new TImprimableListe(&R, 7);
    for (const char16_t* nom : {u"Martin", u"Durand", u"Martin"})
        R.AjouterSourceImprimable(std::make_unique<TSourceNom>(nom));
    auto pdf = Pdf();
    pdf->OptionsPDF().UnDocumentParRessource = true;
    ASSERT_TRUE(R.Lancer());
    ASSERT_EQ(pdf->FichiersEcrits.size(), 2u);
    EXPECT_EQ(Pages(Fichier("Emplois_Martin.pdf")), 4);
    const std::string t = Texte(Fichier("Emplois_Martin.pdf"));
    for (int page = 1; page <= 4; ++page) {
        EXPECT_EQ(Occurrences(t, "10:15 - Page " + std::to_string(page)), 1u) << page << "\n" << t;
        EXPECT_EQ(Occurrences(t, "Page " + std::to_string(page) + "/4"), 1u) << page << "\n" << t;
    }
}

// Teachers without courses print nothing and leave no page, the first one as the others: the
// first page, made before anything was printed, was kept blank with its header and footer.
TEST_F(Rapport, UneRessourceSansRienAImprimerNeLaissePasDePage) {
    struct TSansCours : TImprimableListe {
        using TImprimableListe::TImprimableListe;
        bool EstEpuise() override { return Nom() == u"Sans cours" || TImprimableListe::EstEpuise(); }
    };
    new TSansCours(&R, 2);
    for (const char16_t* nom : {u"Sans cours", u"Martin", u"Sans cours", u"Durand"})
        R.AjouterSourceImprimable(std::make_unique<TSourceNom>(nom));
    auto pdf = Pdf();
    ASSERT_TRUE(R.Lancer());
    EXPECT_EQ(Pages(Fichier("Emplois.pdf")), 2);
    const std::string premiere = Texte(Fichier("Emplois.pdf"), "-f 1 -l 1");
    EXPECT_NE(premiere.find("Martin bloc 2"), std::string::npos) << premiere;
    EXPECT_NE(Texte(Fichier("Emplois.pdf"), "-f 2 -l 2").find("Durand bloc 2"), std::string::npos);
}

// Documents named in Cyrillic and Chinese characters keep their letters in their file names;
// two documents whose names differ only by what a file name cannot hold go to two files. Each
// file is the document's, as pdftotext reads it, and its author and producer are the maker's.
TEST_F(Rapport, LesNomsDesFichiersGardentLeursLettresEtNeSeConfondentPas) {
    new TImprimableListe(&R, 1);
    for (const char16_t* nom : {u"Иванов Пётр", u"山田 太郎", u"Петров", u"Петров?"})
        R.AjouterSourceImprimable(std::make_unique<TSourceNom>(nom));
    auto pdf = Pdf();
    pdf->OptionsPDF().UnDocumentParRessource = true;
    ASSERT_TRUE(R.Lancer());
    const std::vector<std::pair<std::string, std::string>> attendus = {
        {"Emplois_Иванов_Пётр.pdf", "Иванов Пётр bloc 1"},
        {"Emplois_山田_太郎.pdf", "山田 太郎 bloc 1"},
        {"Emplois_Петров.pdf", "Петров bloc 1"},
        {"Emplois_Петров_2.pdf", "Петров? bloc 1"},
    };
    ASSERT_EQ(pdf->FichiersEcrits.size(), attendus.size());
    for (size_t i = 0; i < attendus.size(); ++i) {
        const auto& [nom, texte] = attendus[i];
        SCOPED_TRACE(nom);
        EXPECT_EQ(ToUtf8(pdf->FichiersEcrits[i]), Fichier(nom.c_str()));
        EXPECT_NE(Texte(Fichier(nom.c_str())).find(texte), std::string::npos) << Texte(Fichier(nom.c_str()));
    }
    int s = -1;
    const std::string info = Sortie("pdfinfo '" + Fichier("Emplois_Петров.pdf") + "'", s);
    EXPECT_NE(info.find("Author:          Veltrane\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Producer:        Veltrane\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         Veltrane\n"), std::string::npos) << info;
}

// One file per resource and no job name: each file takes its resource's name alone (it began
// with "_"), and resources whose names meet (in another case, or none left) keep a file each.
TEST_F(Rapport, SansNomDeTravailChaqueRessourceGardeSonFichier) {
    new TImprimableListe(&R, 1);
    for (const char16_t* nom : {u"Martin", u"martin", u"", u"?", u"Lefèvre Hélène"})
        R.AjouterSourceImprimable(std::make_unique<TSourceNom>(nom));
    auto pdf = Pdf();
    pdf->OptionsPDF().UnDocumentParRessource = true;
    for (const char16_t* job : {u"", u"  "}) {
        SCOPED_TRACE(ToUtf8(job));
        fs::remove_all(Dossier);
        fs::create_directories(Dossier);
        R.Options().NomDuJob = job;
        ASSERT_TRUE(R.Lancer());
        std::vector<String> attendus;
        for (const char* nom : {"Martin.pdf", "martin_2.pdf", "DocumentSansNom.pdf", "Document.pdf", "Lefèvre_Hélène.pdf"})
            attendus.push_back(FromUtf8(Fichier(nom)));
        EXPECT_EQ(pdf->FichiersEcrits, attendus);
        size_t fichiers = 0;
        for (const auto& f : fs::directory_iterator(Dossier)) fichiers += f.is_regular_file();
        EXPECT_EQ(fichiers, attendus.size()) << "no file replaced by another resource's";
        EXPECT_NE(Texte(Fichier("martin_2.pdf")).find("martin bloc 1"), std::string::npos);
    }
}

TEST_F(Rapport, ProtectionParMotDePasseEtPermissions) {
    TroisSources(1);
    auto pdf = Pdf();
    pdf->OptionsPDF().PDFModifiable = false;
    pdf->OptionsPDF().PDFImprimable = false;
    pdf->OptionsPDF().PDFProtegeParMdp = true;
    pdf->OptionsPDF().PDFMotDePasse = u"S3cret!";
    ASSERT_TRUE(R.Lancer());
    const std::string chemin = Fichier("Emplois.pdf");
    int s = -1;
    Sortie("pdftotext '" + chemin + "' -", s);
    EXPECT_NE(s, 0);
    EXPECT_NE(Texte(chemin, "-upw 'S3cret!'").find("Martin bloc 1"), std::string::npos);
    const std::string chiffrement = Sortie("qpdf --show-encryption --password='S3cret!' '" + chemin + "'", s);
    EXPECT_NE(chiffrement.find("print low resolution: not allowed"), std::string::npos) << chiffrement;
    EXPECT_NE(chiffrement.find("modify other: not allowed"), std::string::npos) << chiffrement;
    EXPECT_NE(chiffrement.find("extract for any purpose: not allowed"), std::string::npos) << chiffrement;
    // Printable, no password: opens without asking, still encrypted with its restrictions.
    TRapport r2;
    new TImprimableListe(&r2, 1);
    TCibleRapportPDF libre(&r2);
    libre.OptionsPDF().Repertoire = FromUtf8(Dossier.string());
    libre.OptionsPDF().PDFProtegeParMdp = true;
    r2.Options().NomDuJob = u"Libre";
    r2.SetCibleRapport(&libre, impCiblePDF);
    ASSERT_TRUE(r2.Lancer());
    Sortie("pdftotext '" + Fichier("Libre.pdf") + "' -", s);
    EXPECT_EQ(s, 0);
    const std::string c2 = Sortie("qpdf --show-encryption '" + Fichier("Libre.pdf") + "'", s);
    EXPECT_NE(c2.find("print high resolution: allowed"), std::string::npos) << c2;
    EXPECT_NE(c2.find("modify other: not allowed"), std::string::npos) << c2;
}

// Four copies of each page on one sheet, two across and two down; debug zones only when asked.
TEST_F(Rapport, CopiesPourMassicotageEtZonesDeDebug) {
    new TImprimableListe(&R, 1);
    R.Options().NbRepetitionsPourMassicotage = 4;
    R.Options().DebugTrace = true;
    auto pdf = Pdf();
    ASSERT_TRUE(R.Lancer());
    const std::string t = Texte(Fichier("Emplois.pdf"));
    EXPECT_EQ(Pages(Fichier("Emplois.pdf")), 1);
    EXPECT_EQ(Occurrences(t, "Liste bloc 1"), 4u) << t;
    EXPECT_EQ(Occurrences(t, "Pied de page"), 4u);
    EXPECT_GE(Occurrences(t, "debug"), 4u);
}

// Each copy laid on the sheet for cutting carries its page's number: the numbers, drawn once
// every page is made, went to the first copy alone.
TEST_F(Rapport, ChaqueCopiePourMassicotagePorteSonNumero) {
    new TImprimableListe(&R, 7);
    R.Options().NbRepetitionsPourMassicotage = 4;
    auto pdf = Pdf();
    ASSERT_TRUE(R.Lancer());
    const std::string t = Texte(Fichier("Emplois.pdf"));
    EXPECT_EQ(Pages(Fichier("Emplois.pdf")), 2);
    EXPECT_EQ(Occurrences(t, "Page 1/2"), 4u) << t;
    EXPECT_EQ(Occurrences(t, "Page 2/2"), 4u) << t;
    EXPECT_EQ(Occurrences(t, "Liste bloc 7"), 4u) << t;
}

TEST_F(Rapport, CibleImprimanteParLaSortiePdfDeQPrinter) {
    TroisSources(2);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(Fichier("imprimante.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    TCibleRapportImprimante cible(&R, &printer);
    cible.OptionsImprimante().NbCopies = 2;
    cible.OptionsImprimante().CopiesTriees = true;
    R.SetCibleRapport(&cible, impCibleImprimante);
    R.GenererPages();
    // Pages 2 and 3 of the three.
    R.SetRangePage(2, 3);
    ASSERT_TRUE(R.Lancer());
    const std::string t = Texte(Fichier("imprimante.pdf"));
    EXPECT_EQ(Pages(Fichier("imprimante.pdf")), 4);
    EXPECT_EQ(Occurrences(t, "Martin bloc"), 0u) << t;
    EXPECT_EQ(Occurrences(t, "Durand bloc 1"), 2u) << t;
    EXPECT_EQ(Occurrences(t, "Petit bloc 2"), 2u);
}

// The printer's settings as the options ask for the report, and as they were once its pages go,
// however often it was configured; read back after the user changed them in the printer's
// dialog.
TEST_F(Rapport, ReglagesDeLImprimanteSauvesPuisRestaures) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(Fichier("reglages.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setResolution(600);
    printer.setCopyCount(1);
    printer.setCollateCopies(false);
    printer.setColorMode(QPrinter::Color);
    TCibleRapportImprimante cible(&R, &printer);
    R.SetCibleRapport(&cible, impCibleImprimante);
    TOptionsCibleImprimante& o = cible.OptionsImprimante();
    o.NbCopies = 3;
    o.Qualite = 300;
    o.CopiesTriees = true;
    o.NoirEtBlanc = true;
    o.FormatPapier = 8;
    R.Options().Orientation = poLandscape;
    cible.ConfigurerCible();
    EXPECT_EQ(printer.copyCount(), 3);
    EXPECT_EQ(printer.resolution(), 300);
    EXPECT_TRUE(printer.collateCopies());
    EXPECT_EQ(printer.colorMode(), QPrinter::GrayScale);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(R.TaillePapier(), QSize(4200, 2970));
    // Configured again before the pages go (the preview does, before its output): what comes
    // back is still the user's settings, not the report's.
    cible.ConfigurerCible();
    cible.RestaurerCible();
    EXPECT_EQ(printer.copyCount(), 1);
    EXPECT_EQ(printer.resolution(), 600);
    EXPECT_FALSE(printer.collateCopies());
    EXPECT_EQ(printer.colorMode(), QPrinter::Color);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);

    // The dialog chose Letter and two copies: read into the options and the report's paper.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setCopyCount(2);
    bool modifiee = false;
    cible.LireConfigurationCible(modifiee);
    EXPECT_TRUE(modifiee);
    EXPECT_EQ(o.FormatPapier, 1);
    EXPECT_EQ(o.NbCopies, 2);
    EXPECT_EQ(o.Qualite, 600);
    EXPECT_FALSE(o.CopiesTriees);
    EXPECT_FALSE(o.NoirEtBlanc);
    EXPECT_EQ(R.TaillePapier(), QSize(2159, 2794));
    cible.LireConfigurationCible(modifiee);
    EXPECT_FALSE(modifiee);
}

TEST_F(Rapport, FormatsDePapierDeLImprimante) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    TCibleRapportImprimante cible(&R, &printer);
    TOptionsCibleImprimante& o = cible.OptionsImprimante();
    // Sorted by name; a size without a paper code is not offered; none reported, the list stays.
    std::vector<std::pair<String, int16_t>> formats = {{u"ancien", 70}};
    TCibleRapportImprimante::LireFormatsPapier({}, formats);
    EXPECT_EQ(formats, (std::vector<std::pair<String, int16_t>>{{u"ancien", 70}}));
    TCibleRapportImprimante::LireFormatsPapier({QPageSize(QPageSize::A5), QPageSize(QPageSize::A3),
                                                QPageSize(QSizeF(123, 45), QPageSize::Millimeter),
                                                QPageSize(QPageSize::A4)},
                                               formats);
    EXPECT_EQ(formats, (std::vector<std::pair<String, int16_t>>{{u"A3", 8}, {u"A4", 9}, {u"A5", 11}}));
    struct TCas {
        std::vector<std::pair<String, int16_t>> Disponibles;
        int16_t Avant, Apres;
        bool Modifie;
    };
    const TCas cas[] = {{formats, 8, 8, false},
                        {formats, 70, 9, true},
                        {{{u"Letter", 1}, {u"A3", 8}}, 70, 1, true},
                        {{}, 70, 70, false}};
    for (const TCas& c : cas) {
        o.FormatPapierDisponible = c.Disponibles;
        o.FormatPapier = c.Avant;
        bool modifie = false;
        cible.ControlerConfigurationCible(modifie);
        EXPECT_EQ(o.FormatPapier, c.Apres) << c.Avant;
        EXPECT_EQ(modifie, c.Modifie) << c.Avant;
    }
}

// The save dialog of the windows: refused, nothing is written; otherwise the folder and name
// chosen, the folder kept and shown; one file per resource asks for no overwrite.
TEST_F(Rapport, DialogueDEnregistrementDuPdf) {
    struct TDialogues : IDialoguesFichiersPDF {
        bool EnregistrerLeFichierSous(String& ADossier, String& ANom, const String& AFiltre,
                                      const String& AExtension, bool AConfirmerEcrasement) override {
            ++Appels;
            Recu = ADossier + u"|" + ANom + u"|" + AFiltre + u"|" + AExtension;
            Confirmer = AConfirmerEcrasement;
            if (!Accepter) return false;
            ADossier = Dossier;
            ANom = Nom;
            return true;
        }
        void OuvertureExplorateur(const String& ADossier) override { Ouvert = ADossier; }
        bool Accepter = false, Confirmer = false;
        int32_t Appels = 0;
        String Recu, Dossier, Nom, Ouvert;
    } dialogues;
    TroisSources(1);
    auto pdf = Pdf();
    pdf->Dialogues = &dialogues;
    const String dossier = FromUtf8(Dossier.string());
    EXPECT_FALSE(R.Lancer());
    EXPECT_EQ(dialogues.Recu, dossier + u"|Emplois|pdf|pdf");
    EXPECT_TRUE(dialogues.Confirmer);
    EXPECT_TRUE(pdf->FichiersEcrits.empty());
    EXPECT_FALSE(fs::exists(Dossier / "Emplois.pdf"));

    const fs::path choisi = Dossier / "choisi";
    fs::create_directories(choisi);
    dialogues.Accepter = true;
    dialogues.Dossier = FromUtf8(choisi.string());
    dialogues.Nom = FromUtf8((choisi / "Mon rapport").string());
    pdf->OptionsPDF().OuvertureDossier = true;
    ASSERT_TRUE(R.Lancer());
    EXPECT_EQ(pdf->FichiersEcrits, std::vector<String>{FromUtf8((choisi / "Mon_rapport.pdf").string())});
    EXPECT_NE(Texte((choisi / "Mon_rapport.pdf").string()).find("Martin bloc 1"), std::string::npos);
    EXPECT_EQ(pdf->OptionsPDF().Repertoire, dialogues.Dossier);
    EXPECT_EQ(dialogues.Ouvert, dialogues.Dossier);

    pdf->OptionsPDF().UnDocumentParRessource = true;
    ASSERT_TRUE(R.Lancer());
    EXPECT_FALSE(dialogues.Confirmer);
    EXPECT_EQ(pdf->FichiersEcrits.size(), 3u);
    EXPECT_TRUE(fs::exists(choisi / "Mon_rapport_Durand.pdf"));
    // Without confirmation asked, no dialog: the options' folder and the job's name.
    pdf->OptionsPDF().ConfirmationRepertoire = false;
    pdf->OptionsPDF().UnDocumentParRessource = false;
    R.Options().NomDuJob = u"Direct";
    ASSERT_TRUE(R.Lancer());
    EXPECT_EQ(dialogues.Appels, 3);
    EXPECT_TRUE(fs::exists(choisi / "Direct.pdf"));
}

TEST_F(Rapport, RienAImprimerEtBlocVerrouille) {
    class TVide : public TImprimableListe {
    public:
        using TImprimableListe::TImprimableListe;
        bool Imprimer(TBlocImpression&, bool) override { return false; }
    };
    new TVide(&R, 2);
    auto pdf = Pdf();
    EXPECT_THROW(R.GenererPages(), EExceptionImpressionAucuneDonnee);
    EXPECT_EQ(R.NombrePagesApercu(), 0);

    TRapport r2;
    TCibleRapportEcran ecran(&r2);
    r2.SetCibleRapport(&ecran, impCibleAucune);
    struct TDeuxBlocs : TImprimableListe {
        using TImprimableListe::TImprimableListe;
        bool Imprimer(TBlocImpression& B, bool) override {
            TGouttieres g;
            Rapport().GetBloc(&g, QSize(10, 10), false);
            return B.Rect().isValid();
        }
    };
    new TDeuxBlocs(&r2, 1);
    EXPECT_THROW(r2.GenererPages(), EExceptionImpression);
}

// A title over the list of the same source: both printables share the first page, which gets
// one header and one footer; laid twice on the sheet for cutting, each copy holds the title and
// the list's blocks. The page was finished when the list started: its header and footer were
// drawn twice, and its copies laid before the list's blocks, which went to a second sheet.
TEST_F(Rapport, UnTitreEtUneListeSurLaMemePage) {
    struct TTitre : TImprimable {
        using TImprimable::TImprimable;
        bool Fait = false;
        void Initialiser() override {
            TImprimable::Initialiser();
            Fait = false;
        }
        void Avancer() override { Fait = true; }
        bool EstEpuise() override { return Fait; }
        void TailleBloc(bool, bool, QSize& ATaille, TypeOptionsBlocImp& AOptions) override {
            AOptions = {impBlocHauteurFixe};
            ATaille = Rapport().DecoupageRegulierDeLaPage(1, 6, Options().GouttieresBlocs);
        }
        bool Imprimer(TBlocImpression& B, bool) override {
            AffecterPoliceParDefaut(B);
            EcrireTexteAjusteAvecMarges(B.Canvas(), B.Rect(), u"Titre de la liste", 0, taCenter, taCenter);
            return true;
        }
    };
    new TTitre(&R);
    new TImprimableListe(&R, 3);
    R.AjouterSourceImprimable(std::make_unique<TSourceNom>(u"Martin"));
    for (const int32_t copies : {1, 2}) {
        SCOPED_TRACE(copies);
        R.Options().NbRepetitionsPourMassicotage = copies;
        auto pdf = Pdf();
        ASSERT_TRUE(R.Lancer());
        const std::string t = Texte(Fichier("Emplois.pdf"), "-raw");
        EXPECT_EQ(Pages(Fichier("Emplois.pdf")), 1) << t;
        for (const char* attendu :
             {"Lycée Essai", "Pied de page", "Titre de la liste", "Martin bloc 1", "Martin bloc 3"})
            EXPECT_EQ(Occurrences(t, attendu), size_t(copies)) << attendu << "\n" << t;
    }
}

// A list in landscape after a portrait one, in a portrait report: its pages are landscape to the
// last, header included. The last page was put in its document once the report's orientation
// was back, and came out portrait with its header's right side off the sheet.
TEST_F(Rapport, LaDernierePageGardeLOrientationDeSonImprimable) {
    struct TPaysage : TImprimableListe {
        using TImprimableListe::TImprimableListe;
        TPrinterOrientation GetOrientationCourante() override { return poLandscape; }
    };
    new TImprimableListe(&R, 1);
    new TPaysage(&R, 7);
    auto pdf = Pdf();
    ASSERT_TRUE(R.Lancer());
    int s = -1;
    const std::string info = Sortie("pdfinfo -f 1 -l 3 '" + Fichier("Emplois.pdf") + "'", s);
    EXPECT_NE(info.find("Page    1 size:  595 x 842 pts (A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("Page    2 size:  842 x 595 pts (A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("Page    3 size:  842 x 595 pts (A4)"), std::string::npos) << info;
    const std::string t = Texte(Fichier("Emplois.pdf"));
    EXPECT_NE(t.find("05/09/2024 10:15 - Page 3"), std::string::npos) << t;
    EXPECT_EQ(Occurrences(t, "Liste bloc 7"), 1u) << t;
    EXPECT_EQ(R.Options().Orientation, poPortrait);
}

// The line grid of a block: cells counted from the reference line, the free lines above the
// reserve; columns from their offsets; the page-number reservations.
TEST(BlocImpression, GrilleColonnesEtNumerosDePage) {
    TBlocImpression b;
    b.Reset(nullptr, QRect(10, 20, 200, 100));
    b.Reserve = 20;
    b.SetHauteurCellule(10);
    b.AvancerLigneRef(2, true);
    b.SetHauteurCellule(-1);
    EXPECT_EQ(b.HauteurCellule(), 60);
    b.AvancerALaReserve();
    EXPECT_EQ(b.PosLigneRef, 80);
    EXPECT_EQ(b.NumLigneRef, 0);
    EXPECT_EQ(b.HauteurCellule(), 20);

    b.Reset(nullptr, QRect(10, 20, 200, 100));
    b.SetHauteurCellule(10);
    b.NumLigneRef = 2;
    b.PosLigneRef = 40;
    EXPECT_EQ(b.GetLignes(3, 1), QRect(10, 70, 200, 10));
    EXPECT_EQ(b.GetNbLignesLibres(), 6);
    b.AvancerLigneRef(0.55);
    EXPECT_EQ(b.PosLigneRef, 45);
    EXPECT_EQ(b.NumLigneRef, 2);
    b.PosLigneRef = 40;
    struct TColonnes : TColonnesImprimable {
        int32_t GetNbColonnes() const override { return 3; }
        int32_t GetOffsetColonne(int32_t ANum) const override { return std::array{0, 50, 120, 200}[size_t(ANum)]; }
        int32_t GetLargeurColonne(int32_t ANum) const override {
            return GetOffsetColonne(ANum + 1) - GetOffsetColonne(ANum);
        }
        int32_t Visible() const { return FLargeurVisible; }
    } colonnes;
    b.SetColonnes(&colonnes);
    EXPECT_EQ(colonnes.Visible(), 200);
    EXPECT_EQ(b.GetCellule(2, 0), QRect(10, 60, 50, 10));
    EXPECT_EQ(b.GetCellulesParRange(2, 1, 3, 2), QRect(60, 60, 150, 20));
    EXPECT_EQ(b.GetCellulesParNombre(2, 1, 1, -1), QRect(60, 60, 150, 10));
    // A frame outside the block is refused, unless it draws no edge.
    EXPECT_NO_THROW(b.EncadrerRect(QRect(0, 0, 500, 500), 0));
    EXPECT_THROW(b.EncadrerRect(QRect(0, 0, 500, 500), 1 << impTraitCadre), EExceptionImpressionAnnoncee);

    TReservationRectsNumeroPage r;
    EXPECT_TRUE(r.AjouterPage(5));
    EXPECT_FALSE(r.AjouterPage(5));
    r.SetDernierRect(QRect(1, 2, 3, 4));
    EXPECT_EQ(r.GetRectPageNumero(5), QRect(1, 2, 3, 4));
    EXPECT_EQ(r.GetRectPageNumero(6), QRect());
    const std::bitset<256> exacts = TRepartiteurBloc::NbExactsPourRepartirBlocs();
    EXPECT_TRUE(exacts[15] && exacts[64] && exacts[1]);
    EXPECT_FALSE(exacts[14] || exacts[65] || exacts[0]);
}

TEST(RepartiteurBloc, CopiesParFeuille) {
    const TRepartiteurBloc r;
    EXPECT_EQ(r.RepartirBlocs(4, poPortrait), QSize(2, 2));
    EXPECT_EQ(r.RepartirBlocs(6, poLandscape), QSize(3, 2));
    EXPECT_EQ(r.RepartirBlocs(17, poPortrait), QSize(3, 6));
    EXPECT_EQ(r.RepartirBlocs(65, poPortrait), QSize(1, 1));
    EXPECT_EQ(r.RepartirBlocs(0, poPortrait), QSize(1, 1));
}

} // namespace

// Margins wider or taller than the paper (centimetres typed for millimetres) leave no room for
// any block: the run says so and writes no file, where it wrote pages holding only their header
// and footer, every block lost, and answered that it had succeeded.
TEST_F(Rapport, DesMargesPlusGrandesQueLaPageSontDitesSansRienEcrire) {
    TroisSources(2);
    for (const TMarges& marges : {TMarges(1, 15, 1, 15), TMarges(11, 1, 11, 1)}) {
        SCOPED_TRACE(double(marges.Haut()));
        R.Options().MargesPage = marges;
        auto pdf = Pdf();
        try {
            R.Lancer();
            ADD_FAILURE() << "no error";
        } catch (const EExceptionImpressionAnnoncee& e) {
            EXPECT_EQ(e.Message(), impression_messages::RS_ZoneTropPetite);
        }
        EXPECT_TRUE(pdf->FichiersEcrits.empty());
        EXPECT_FALSE(fs::exists(Fichier("Emplois.pdf")));
        EXPECT_EQ(R.NombrePagesApercu(), 0);
    }
}
