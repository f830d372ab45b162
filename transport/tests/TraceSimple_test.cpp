#include "transport/TraceSimple.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/registry/Registre.h"
#include "foundation/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TDateTime HorlogeFixe() {
    return EncodeDateTime(2024, 3, 5, 14, 7, 9, 42);
}

class TraceSimple : public testing::Test {
protected:
    void SetUp() override {
        FDossier = fs::temp_directory_path() / ("tlx_trace_" + std::to_string(getpid()));
        fs::remove_all(FDossier);
        fs::create_directories(FDossier);
        DefinirHorloge(&HorlogeFixe);
        DefinirDossierRegistre(Chemin("registre"));
        LibererTracesTransport(); // those another test's sending made
    }
    void TearDown() override {
        DefinirHorloge(nullptr);
        DefinirDossierRegistre(String());
        fs::remove_all(FDossier);
    }
    String Chemin(const std::string& ANom) const { return CheminDeSysteme((FDossier / ANom).string()); }
    std::string Lire(const std::string& ANom) const {
        std::ifstream f(FDossier / ANom, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    bool Existe(const std::string& ANom) const { return fs::exists(FDossier / ANom); }

    fs::path FDossier;
};

TEST_F(TraceSimple, LinesAtOrBelowTheLevel) {
    TTraceSimple t(u"Essai", Chemin("sous/dossier/essai.traces"), false, 9, false);
    t.Tracer(u"éteinte", 1);
    EXPECT_FALSE(Existe("sous"));
    t.Activer(3);
    t.Tracer(u"niveau 3", 3);
    t.Tracer(u"niveau 4", 4);
    // Not written, so not formatted either: the mismatched directive would raise.
    t.FormatterEtTracer(u"%d", {u"pas un nombre"}, 4);
    t.FormatterEtTracer(u"%s reçus (%d octets)", {u"CM_DEMANDER_HOST", 0}, 2);
    t.TracerSi(u"non", false, 1);
    t.TracerSi(u"oui", true, 1);
    t.Indenter();
    t.Indenter();
    t.Tracer(u"indentée", 1);
    t.Desindenter();
    t.Tracer(u"moins", 1);
    t.Desindenter();
    t.Desindenter();
    EXPECT_EQ(t.NiveauIndentation(), 0);
    EXPECT_EQ(Lire("sous/dossier/essai.traces"),
              "niveau 3\r\nCM_DEMANDER_HOST re\xC3\xA7us (0 octets)\r\noui\r\n    indent\xC3\xA9""e\r\n  moins\r\n");
}

TEST_F(TraceSimple, DatedLinesAndControlLines) {
    auto* t = new TTraceSimple(u"Datee", Chemin("datee.traces"), true, 9, true);
    t->Activer(2);
    t->Activer(2); // the same level writes nothing
    t->Tracer(u"connexion", 2);
    t->Activer(0);
    t->Tracer(u"perdue", 1);
    t->Activer(1);
    delete t; // deactivates
    EXPECT_EQ(Lire("datee.traces"), "05/03/2024 14:07:09:042 : Trace activ\xC3\xA9""e (2).\r\n"
                                    "05/03/2024 14:07:09:042 : connexion\r\n"
                                    "05/03/2024 14:07:09:042 : Trace d\xC3\xA9sactiv\xC3\xA9""e.\r\n"
                                    "05/03/2024 14:07:09:042 : Trace activ\xC3\xA9""e (1).\r\n"
                                    "05/03/2024 14:07:09:042 : Trace d\xC3\xA9sactiv\xC3\xA9""e.\r\n");
}

TEST_F(TraceSimple, ByNameAndDeletedFiles) {
    TTraceSimple premiere(u"Nom", Chemin("a.traces"), false, 9, false);
    TTraceSimple seconde(u"Nom", Chemin("b.traces"), false, 9, false);
    EXPECT_EQ(TTraceSimple::Trouver(u"Nom"), &premiere);
    EXPECT_EQ(TTraceSimple::Trouver(u"nom"), nullptr);
    TTraceSimple::Activer(u"Nom", 9);
    TTraceSimple::Tracer(u"Nom", u"un", 9);
    TTraceSimple::FormatterEtTracer(u"Nom", u"%s", {u"deux"}, 9);
    // Names that no trace bears do nothing.
    TTraceSimple::Tracer(u"ClientsMorts", u"rien", 1);
    TTraceSimple::Activer(u"ClientsMorts", 9);
    TTraceSimple::Effacer(u"ClientsMorts");
    EXPECT_EQ(Lire("a.traces"), "un\r\ndeux\r\n");
    EXPECT_FALSE(Existe("b.traces"));
    // A file deleted while the program runs is made again by the next line.
    TTraceSimple::Effacer(u"Nom");
    EXPECT_FALSE(Existe("a.traces"));
    premiere.Tracer(u"trois", 1);
    EXPECT_EQ(Lire("a.traces"), "trois\r\n");
}

TEST_F(TraceSimple, TransportTracesTakeTheirLevelsFromTheSettingsStore) {
    TTraceSimple *reseau, *temps;
    CreerTracesTransport(Chemin("tlxserveur"), reseau, temps);
    EXPECT_EQ(reseau->NiveauActivation(), 0);
    reseau->Tracer(u"message", 1);
    delete reseau;
    delete temps;
    EXPECT_FALSE(Existe("tlxserveur.Reseau.traces"));

    fs::create_directories(FDossier / "registre");
    std::ofstream(FDossier / "registre" / "HKEY_LOCAL_MACHINE.xml")
        << R"(<Registre><Cle Nom="Software"><Cle Nom="Veltrane"><Cle Nom="Traces">)"
           R"(<Valeur Nom="Reseau" Type="REG_DWORD">9</Valeur></Cle></Cle></Cle></Registre>)";
    CreerTracesTransport(Chemin("tlxserveur"), reseau, temps);
    EXPECT_EQ(reseau->NiveauActivation(), 9);
    EXPECT_EQ(temps->NiveauActivation(), 0);
    EXPECT_EQ(TTraceSimple::Trouver(NomTraceTempsTransfertFlux), temps);
    EXPECT_EQ(reseau->GetNomFichier(), Chemin("tlxserveur.Reseau.traces"));
    EXPECT_EQ(temps->GetNomFichier(), Chemin("tlxserveur.TempsTransfertFlux.traces"));
    delete reseau;
    delete temps;
    EXPECT_EQ(Lire("tlxserveur.Reseau.traces"), "05/03/2024 14:07:09:042 : Trace activ\xC3\xA9""e (9).\r\n"
                                                "05/03/2024 14:07:09:042 : Trace d\xC3\xA9sactiv\xC3\xA9""e.\r\n");
    EXPECT_FALSE(Existe("tlxserveur.TempsTransfertFlux.traces"));
}

} // namespace
