// The automatic iCal export form over a school base in a file that a server has in service, its
// parameters file kept through the server's service: the options chosen are read again after the
// base is closed and read back, and "Tester" writes the teachers' calendars at once, which
// Python's icalendar reads; a folder outside the exports root gets nothing.

#include "ui/echanges/tests/serveur/PiloteEchangesEssai.h"

#include "exchange/exports/ExportationVarenta.h"
#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "foundation/files/NomsFichiers.h"
#include "host/ApplicationQt.h"
#include "server/core/ServicesInvocables.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/xi/TransactionBase.h"
#include "services/settings/ServicesParametres.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "transport/invocation/Interlocuteurs.h"

#include "storedtables/tests/BaseBrvEssai.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

using namespace essai_tables_export;
using namespace essai_tables_varenta;
namespace fs = std::filesystem;

namespace {

class TBasesServeurFiche : public TListeBasesEssai {
public:
    TBasesServeurFiche(TBaseXi* ABase, TNetBase* ANet) : TListeBasesEssai(ABase, 0), Net(ANet) {}
    TNetBase* GetNetBase(int32_t ANumero) override { return ANumero == 0 ? Net : nullptr; }
    TNetBase* Net;
};

// Interlocutor 1, whose list holds the server's own services.
class TInterlocuteurServeurFiche : public TInterlocuteur {
public:
    explicit TInterlocuteurServeurFiche(TListeProxiesServicesInvocables* AListe) : TInterlocuteur(1, nullptr), Liste(AListe) {}
    TListeProxiesServicesInvocables* GetListeProxiesParDefaut() override { return Liste; }
    TListeProxiesServicesInvocables* Liste;
};

class ExportIcalAuto : public TBaseTablesVarentaEssai {
protected:
    void SetUp() override {
        TApplicationQt::DefinirSortieMessages([](const String&, TApplicationQt::TypeBoite) {});
        Qt = std::make_unique<TApplicationQt>(Argc, Argv);
        TBaseTablesVarentaEssai::SetUp();
        MettreEnService(Couple);
        TServiceInvocable::Creer<TServiceParametresExportICAL>(Liste.get());
        Registre->Ajouter({1}, ComPtr<IInterlocuteur>(new TInterlocuteurServeurFiche(Liste.get())).get());
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, Registre.get());
        FAncienneRacine = TExportationVarenta::RacineExports;
        TExportationVarenta::RacineExports = FromUtf8(Racine.Chemin().string());
    }
    void TearDown() override {
        TExportationVarenta::RacineExports = FAncienneRacine;
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
        Registre->Vider();
        Liste->Vider();
        LacherServicesBase();
        EnService.reset();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        Bases.reset();
        Qt.reset();
        TApplicationQt::DefinirSortieMessages(nullptr);
    }
    void MettreEnService(TCoupleBrvEssai& ACouple) {
        // The base's settings services, through which the form stores the schedule: the net
        // base's own list, as the server has it. A list set on the base of tables alone would
        // make it a client's copy: its transactions would run as simulations, and the net base
        // would put its own list back at their end.
        LacherServicesBase();
        ServicesBase = std::make_unique<TListeProxiesServicesInvocables>();
        TServiceInvocable::Creer<TServiceParametresTachesAuto>(ServicesBase.get(), ACouple.BaseXi.get());
        ACouple.Net->SetListeServicesPropre(ServicesBase.get());
        BaseAvecServices = ACouple.Net.get();
        EnService.reset();
        if (Bases) TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        Bases = std::make_unique<TBasesServeurFiche>(ACouple.BaseXi.get(), ACouple.Net.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Bases.get());
        EnService.emplace();
    }
    void Remplir(TBaseXiBrvEssai& b) override {
        b.ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
        const uint32_t martin = liens_essai::ProfesseurLiens(b, u"Martin");
        liens_essai::ProfesseurLiens(b, u"Durand");
        const uint32_t c6a = CreerClasse(b, u"6/A", "c6a");
        TypeMatiere matiere = Defaut(*b.XiMatiere());
        matiere.Code = u"HG";
        matiere.Libelle = u"Histoire";
        const uint32_t hg = Creer(*b.XiMatiere(), matiere, "hg");
        TypeCours cours = Defaut(*b.XiCours());
        cours.NumeroMatiere = hg;
        cours.Etat = Pose;
        cours.Place = 0;
        cours.Duree = 2;
        cours.DansDomaine = true;
        for (uint32_t s : {1u, 2u}) cours.DomaineCours.AjouterSemaine(s);
        cours.DomainePotentiel = cours.DomaineCours;
        const uint32_t numero = Creer(*b.XiCours(), cours, "cours");
        for (const auto& [genre, ressource] : {std::pair{Professeur, martin}, std::pair{Classe, c6a}}) {
            TypeRelationCoursRessource r = Defaut(*b.XiRelationCoursRessource());
            r.NumeroCours = numero;
            r.GenreRessource = genre;
            r.NumeroRessource = ressource;
            r.DomaineRelation = cours.DomaineCours;
            b.XiRelationCoursRessource()->CreerArticle(r);
        }
    }
    // The base no longer points at the list, which goes.
    void LacherServicesBase() {
        if (BaseAvecServices) BaseAvecServices->SetListeServicesPropre(nullptr);
        BaseAvecServices = nullptr;
        if (ServicesBase) ServicesBase->Vider();
        ServicesBase.reset();
    }
    std::string Dossier(const char* ANom) const { return (Racine.Chemin() / ANom).string(); }
    static std::vector<std::string> Fichiers(const std::string& ADossier) {
        std::vector<std::string> noms;
        std::error_code e;
        for (const auto& f : fs::directory_iterator(ADossier, e)) noms.push_back(f.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }

    int Argc = 1;
    char Nom[8] = "test";
    char* Argv[2] = {Nom, nullptr};
    std::unique_ptr<TApplicationQt> Qt;
    std::unique_ptr<TBasesServeurFiche> Bases;
    struct TNumeroCourant {
        TNumeroCourant() {
            EmpilerNumeroBaseCourante();
            SetNumeroBaseCourante(0);
        }
        ~TNumeroCourant() { DepilerNumeroBaseCourante(); }
    };
    std::optional<TNumeroCourant> EnService;
    std::unique_ptr<TListeProxiesServicesInvocables> Liste{new TListeProxiesServicesInvocables()};
    std::unique_ptr<TListeProxiesServicesInvocables> ServicesBase;
    TNetBase* BaseAvecServices = nullptr;
    ComPtr<TGestionnaireInterlocuteurs> Registre{new TGestionnaireInterlocuteurs};
    TDossierEssai Racine{"tlx-fiche-ical-"};
    String FAncienneRacine;
};

TEST_F(ExportIcalAuto, TheOptionsChosenSurviveARestart) {
    const String dossier = FromUtf8(Dossier("classes")) + u"/";
    ChoisirOptionsICalClasses(Couple.BaseXi.get(), dossier);
    // The server stops and starts again: the base is read back from its file.
    const String nomBase = Couple.Net->NomFichier();
    Couple.Net->Fermer(false);
    TCoupleBrvEssai relu;
    relu.Lire(nomBase);
    MettreEnService(relu);
    const TypeParametresExportAutoICal programme = relu.BaseXi->ParametresTachesAuto()->GetParametresExportAutoICal(teiCal_Classe);
    EXPECT_TRUE(programme.Activer);
    EXPECT_FALSE(programme.HeureFixe);
    EXPECT_NEAR(double(programme.PeriodeExport), 4.0 / 24, 1e-9);
    VerifierOptionsICalClasses(relu.BaseXi.get(), dossier);
    LacherServicesBase();
}

TEST_F(ExportIcalAuto, TesterWritesTheCalendarsNowAndNothingOutsideTheExportsRoot) {
    const std::string profs = Dossier("profs");
    fs::create_directories(profs);
    EXPECT_EQ(TesterExportICalProfesseurs(Couple.BaseXi.get(), FromUtf8(profs) + u"/", true),
              std::vector<String>{u"Export terminé"});
    const std::vector<std::string> fichiers = Fichiers(profs);
    ASSERT_EQ(fichiers.size(), 2u) << "one calendar per teacher";
    std::string commande = "/usr/bin/python3 -c \"import sys,icalendar\n"
                           "for f in sys.argv[1:]:\n"
                           " c=icalendar.Calendar.from_ical(open(f,'rb').read())\n"
                           " print(len(list(c.walk('VEVENT'))))\"";
    for (const std::string& f : fichiers) commande += " '" + profs + "/" + f + "'";
    int statut = -1;
    const std::string lus = Sortie(commande + " 2>&1", statut);
    // Durand's calendar without events, Martin's with his two weeks.
    if (statut == 0) EXPECT_EQ(lus, "0\n2\n");
    else if (lus.find("No module named") == std::string::npos) ADD_FAILURE() << lus;

    // A folder beyond the exports root: refused by the writer, nothing there; the answer names
    // the folder and the one exports must lie under, never a lack of data.
    const fs::path dehors = fs::temp_directory_path() / ("tlx-hors-racine-" + std::to_string(getpid()));
    fs::create_directories(dehors);
    const String dossierDehors = FromUtf8(dehors.string()) + u"/";
    const std::vector<String> messages = TesterExportICalProfesseurs(Couple.BaseXi.get(), dossierDehors, false);
    EXPECT_EQ(messages, std::vector<String>{u"Le répertoire " + dossierDehors +
                                            u" est refusé.\r\nLes exports du serveur doivent se trouver sous le dossier " +
                                            TExportationVarenta::RacineExports + u"."});
    EXPECT_TRUE(Fichiers(dehors.string()).empty());
    fs::remove_all(dehors);
}

// On a base managed per pupil the pupils come last in the list, and their page writes one
// calendar per pupil; on another, the list has four kinds.
TEST_F(ExportIcalAuto, ThePupilsCalendarsAreOfferedOnABaseManagedPerPupil) {
    EXPECT_EQ(GenresExportICal(Couple.BaseXi.get()),
              (std::vector<String>{u"Professeurs", u"Classes", u"Groupes", u"Salles"}));
    ComPtr<ITransactionBase> t;
    Couple.BaseXi->DebuterTransaction(false, t);
    Couple.BaseXi->ParametresConfiguration()->SetGestionParEleves(true);
    liens_essai::EleveLiens(*Couple.BaseXi, u"Bernard");
    liens_essai::EleveLiens(*Couple.BaseXi, u"Anne");
    t->Valider();
    EXPECT_EQ(GenresExportICal(Couple.BaseXi.get()),
              (std::vector<String>{u"Professeurs", u"Classes", u"Groupes", u"Salles", u"Elèves"}));
    const std::string eleves = Dossier("eleves");
    fs::create_directories(eleves);
    EXPECT_EQ(TesterExportICalEleves(Couple.BaseXi.get(), FromUtf8(eleves) + u"/"),
              std::vector<String>{u"Export terminé"});
    const std::vector<std::string> fichiers = Fichiers(eleves);
    ASSERT_EQ(fichiers.size(), 2u) << "one calendar per pupil";
    std::string commande = "/usr/bin/python3 -c \"import sys,icalendar\n"
                           "for f in sys.argv[1:]: icalendar.Calendar.from_ical(open(f,'rb').read()); print('ok')\"";
    for (const std::string& f : fichiers) commande += " '" + eleves + "/" + f + "'";
    int statut = -1;
    const std::string lus = Sortie(commande + " 2>&1", statut);
    if (statut == 0) EXPECT_EQ(lus, "ok\nok\n");
    else if (lus.find("No module named") == std::string::npos) ADD_FAILURE() << lus;
}

} // namespace
