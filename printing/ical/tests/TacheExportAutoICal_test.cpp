// The scheduled iCal export on a small school base in a file, the way the server runs it: its
// options in the parameters file written through the server's service, its schedule in the
// base's settings, both read again after the base is closed and read back; the task made by
// the maker the container calls, run by its timer when the test's clock reaches the hour, in
// a process that maps no graphics library; every file read by Python's icalendar.

#include "printing/ical/ExportIcalAutomatique.h"
#include "printing/ical/TacheExportAutoICal.h"

#include "data/settings/FluxSerialisable.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "exchange/exports/ExportationVarenta.h"
#include "exchange/exports/tests/BaseTablesVarentaEssai.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/properties/Proprietes.h"
#include "host/ApplicationQt.h"
#include "host/Minuterie.h"
#include "printing/commun/OptionsCibleICALBrv.h"
#include "server/core/ServicesInvocables.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "transport/invocation/Interlocuteurs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>

using namespace essai_tables_export;
using namespace essai_tables_varenta;
namespace fs = std::filesystem;

namespace {

TDateTime g_horlogeICalAuto = 0;
TDateTime HorlogeICalAuto() { return g_horlogeICalAuto; }
constexpr double cHeureICal = 1.0 / 24;
// Thursday 5 September 2024.
const TDateTime cJeudi = EncodeDate(2024, 9, 5);

// The open bases of the server: the one in service at 0.
class TBasesServeurICal : public TListeBasesEssai {
public:
    TBasesServeurICal(TBaseXi* ABase, TNetBase* ANet) : TListeBasesEssai(ABase, 0), Net(ANet) {}
    TNetBase* GetNetBase(int32_t ANumero) override { return ANumero == 0 ? Net : nullptr; }
    TNetBase* Net;
};

// Interlocutor 1, whose list holds the server's own services.
class TInterlocuteurServeurICal : public TInterlocuteur {
public:
    explicit TInterlocuteurServeurICal(TListeProxiesServicesInvocables* AListe) : TInterlocuteur(1, nullptr), Liste(AListe) {}
    TListeProxiesServicesInvocables* GetListeProxiesParDefaut() override { return Liste; }
    TListeProxiesServicesInvocables* Liste;
};

class TacheExportAutoICal : public TBaseTablesVarentaEssai {
protected:
    void SetUp() override {
        g_horlogeICalAuto = cJeudi + 9.5 * cHeureICal;
        DefinirHorloge(&HorlogeICalAuto);
        TApplicationQt::DefinirSortieMessages([](const String&, TApplicationQt::TypeBoite) {});
        Qt = std::make_unique<TApplicationQt>(Argc, Argv);
        TBaseTablesVarentaEssai::SetUp();
        MettreEnService(Couple);
        TServiceInvocable::Creer<TServiceParametresExportICAL>(Liste.get());
        Registre->Ajouter({1}, ComPtr<IInterlocuteur>(new TInterlocuteurServeurICal(Liste.get())).get());
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, Registre.get());
        FAncienneRacine = TExportationVarenta::RacineExports;
        TExportationVarenta::RacineExports = FromUtf8(Racine.Chemin().string());
    }
    void TearDown() override {
        TExportationVarenta::RacineExports = FAncienneRacine;
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
        Registre->Vider();
        Liste->Vider();
        EnService.reset();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        Bases.reset();
        Qt.reset();
        TApplicationQt::DefinirSortieMessages(nullptr);
        DefinirHorloge(nullptr);
    }

    // The base the server has in service.
    void MettreEnService(TCoupleBrvEssai& ACouple) {
        EnService.reset();
        if (Bases) TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        Bases = std::make_unique<TBasesServeurICal>(ACouple.BaseXi.get(), ACouple.Net.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Bases.get());
        EnService.emplace();
    }

    void Remplir(TBaseXiBrvEssai& b) override {
        b.ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
        Martin = liens_essai::ProfesseurLiens(b, u"Martin");
        Durand = liens_essai::ProfesseurLiens(b, u"Durand");
        C6A = CreerClasse(b, u"6/A", "c6a");
        C5B = CreerClasse(b, u"5/B", "c5b");
        TypeClasse cachee = Defaut(*b.XiClasse());
        cachee.Nom = u"4/C";
        cachee.Visible = false;
        cachee.NumeroContraintes = Creer(*b.XiContraintesClasse(), Defaut(*b.XiContraintesClasse()), "k4c");
        Creer(*b.XiClasse(), cachee, "c4c");
        const auto partie = [&](const char16_t* ANom, uint32_t AClasse, const char* AIdent) {
            TypePartieDeClasse p = Defaut(*b.XiPartieDeClasse());
            p.Nom = ANom;
            p.NumeroClasse = AClasse;
            return Creer(*b.XiPartieDeClasse(), p, AIdent);
        };
        G1 = partie(u"G1", C6A, "g1");
        G2 = partie(u"G2", C6A, "g2");
        H1 = partie(u"H1", C5B, "h1");
        TypeGroupe groupe = Defaut(*b.XiGroupe());
        groupe.NomTlx = groupe.NomVarenta = u"3A1";
        Groupe = Creer(*b.XiGroupe(), groupe, "grp");
        for (const auto& [genre, numero] : {std::pair{Classe, C5B}, std::pair{PartieDivision, G1}}) {
            TypeRelationGroupeComposante r = Defaut(*b.XiRelationGroupeComposante());
            r.NumeroGroupe = Groupe;
            r.GenreComposante = genre;
            r.NumeroComposante = numero;
            b.XiRelationGroupeComposante()->CreerArticle(r);
        }
        TypeSalle salle = Defaut(*b.XiSalle());
        salle.Nom = u"S1";
        S1 = Creer(*b.XiSalle(), salle, "s1");
        TypeMatiere matiere = Defaut(*b.XiMatiere());
        matiere.Code = u"HG";
        matiere.Libelle = u"Histoire";
        const uint32_t hg = Creer(*b.XiMatiere(), matiere, "hg");
        // Monday 8h00, one hour, weeks 1 and 2.
        TypeCours cours = Defaut(*b.XiCours());
        cours.NumeroMatiere = hg;
        cours.Etat = Pose;
        cours.Place = 0;
        cours.Duree = 2;
        cours.DansDomaine = true;
        cours.DerniereModif = EncodeDateTime(2024, 8, 30, 9, 0, 0, 0);
        for (uint32_t s : {1u, 2u}) cours.DomaineCours.AjouterSemaine(s);
        cours.DomainePotentiel = cours.DomaineCours;
        const uint32_t numero = Creer(*b.XiCours(), cours, "cours");
        for (const auto& [genre, ressource] : {std::pair{Professeur, Martin}, std::pair{Classe, C6A},
                                               std::pair{PartieDivision, G1}, std::pair{Salle, S1}}) {
            TypeRelationCoursRessource r = Defaut(*b.XiRelationCoursRessource());
            r.NumeroCours = numero;
            r.GenreRessource = genre;
            r.NumeroRessource = ressource;
            r.DomaineRelation = cours.DomaineCours;
            b.XiRelationCoursRessource()->CreerArticle(r);
        }
    }

    // The options of a kind as the form stores them: the whole tree, through the service.
    void EcrireOptions(std::initializer_list<std::pair<TypeExportICal, TOptionsCibleICALAutoBrv*>> AOptions) {
        TProprietes arbre;
        for (const auto& [genre, options] : AOptions) {
            arbre.Ajouter(CleExportAutoICal(genre), static_cast<TProprietes*>(nullptr));
            options->EcrireProps(*arbre.Get<TProprietes*>(CleExportAutoICal(genre), nullptr));
        }
        const auto flux = FluxProprietesExportICal(arbre);
        ServiceParametres()->EcrireParametres(flux.get());
    }
    ComPtr<IServiceParametresExportICAL> ServiceParametres() {
        return ServiceDeListe<IServiceParametresExportICAL>(Liste.get());
    }
    // The kind's schedule as the settings service stores it, in a transaction of the base.
    static void EcrireProgramme(TCoupleBrvEssai& ACouple, TypeExportICal AGenre, const TypeParametresExportAutoICal& A) {
        ComPtr<ITransactionBase> t;
        ACouple.BaseXi->DebuterTransaction(false, t);
        ACouple.BaseXi->ParametresTachesAuto()->SetParametresExportAutoICal(AGenre, A);
        t->Valider();
    }
    static std::unique_ptr<TTacheExportAutoICAL> Tache(TCoupleBrvEssai& ACouple, TypeExportICal AGenre) {
        auto& fabrique = TFabriqueTachesAutoTlx::Instance().ExportICal;
        if (!fabrique) return nullptr;
        std::unique_ptr<TTacheAutoExportICal> tache =
            fabrique(ACouple.BaseXi.get(), uint8_t(AGenre), &ACouple.Invocateurs, ACouple.Net.get());
        return std::unique_ptr<TTacheExportAutoICAL>(dynamic_cast<TTacheExportAutoICAL*>(tache.release()));
    }
    std::string Dossier(const char* ANom) const { return (Racine.Chemin() / ANom).string(); }
    static std::vector<std::string> Fichiers(const std::string& ADossier) {
        std::vector<std::string> noms;
        std::error_code e;
        for (const auto& f : fs::directory_iterator(ADossier, e)) noms.push_back(f.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }
    // What Python's icalendar reads of each file: its name and its number of events.
    static std::string LusParIcalendar(const std::string& ADossier, const std::vector<std::string>& ANoms) {
        std::string commande = "/usr/bin/python3 -c \"import sys,icalendar\n"
                               "for f in sys.argv[1:]:\n"
                               " c=icalendar.Calendar.from_ical(open(f,'rb').read())\n"
                               " print(f.split('/')[-1], len(list(c.walk('VEVENT'))))\"";
        for (const std::string& nom : ANoms) commande += " '" + ADossier + "/" + nom + "'";
        int statut = -1;
        const std::string sortie = Sortie(commande + " 2>&1", statut);
        return statut == 0 ? sortie : "python3 failed: " + sortie;
    }

    uint32_t Martin = 0, Durand = 0, C6A = 0, C5B = 0, G1 = 0, G2 = 0, H1 = 0, Groupe = 0, S1 = 0;
    int Argc = 1;
    char Nom[8] = "test";
    char* Argv[2] = {Nom, nullptr};
    std::unique_ptr<TApplicationQt> Qt;
    std::unique_ptr<TBasesServeurICal> Bases;
    struct TNumeroCourant {
        TNumeroCourant() {
            EmpilerNumeroBaseCourante();
            SetNumeroBaseCourante(0);
        }
        ~TNumeroCourant() { DepilerNumeroBaseCourante(); }
    };
    std::optional<TNumeroCourant> EnService;
    std::unique_ptr<TListeProxiesServicesInvocables> Liste{new TListeProxiesServicesInvocables()};
    ComPtr<TGestionnaireInterlocuteurs> Registre{new TGestionnaireInterlocuteurs};
    TDossierEssai Racine{"tlx-ical-auto-"};
    String FAncienneRacine;
};

TEST_F(TacheExportAutoICal, TheOptionsSurviveARestartAndTheExportRunsAtItsHourWithoutGraphics) {
    TOptionsCibleICALAutoBrv classes;
    classes.Repertoire = FromUtf8(Dossier("classes"));
    classes.AvecGenerationComposantes = true;
    classes.AjoutDateNomFichier = true; // never for a scheduled run
    TOptionsCibleICALAutoBrv profs;
    profs.Repertoire = FromUtf8(Dossier("profs"));
    EcrireOptions({{teiCal_Classe, &classes}, {teiCal_Prof, &profs}});
    const std::string fichier = ToUtf8(ChangeFileExt(Couple.Net->NomFichier(), u"")) + "/ICAL/ExportAutoIcal.xml";
    struct stat st {};
    ASSERT_EQ(stat(fichier.c_str(), &st), 0) << fichier;
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    TypeParametresExportAutoICal programme = TParametresTachesAuto::InitialiserExportAutoICal();
    programme.Activer = true; // daily at 8:00
    EcrireProgramme(Couple, teiCal_Classe, programme);

    // The server stops and starts again: the base is read back from its file.
    const String nomBase = Couple.Net->NomFichier();
    Couple.Net->Fermer(false);
    TCoupleBrvEssai relu;
    relu.Lire(nomBase);
    MettreEnService(relu);
    auto tache = Tache(relu, teiCal_Classe);
    ASSERT_TRUE(tache) << "no maker registered for the calendar exports";
    EXPECT_FALSE(tache->GetActive()) << "inactive until the base is read";
    tache->ChargerParametres(false);
    EXPECT_EQ(tache->Parametres(), programme);
    EXPECT_TRUE(tache->GetActive());
    // Read at 9:30, 8:00 is tomorrow's.
    EXPECT_EQ(tache->GetDateProchaineExecution(), cJeudi + 1 + 8 * cHeureICal);
    ASSERT_NE(tache->Minuterie(), nullptr);
    tache->Minuterie()->Declencher();
    EXPECT_TRUE(Fichiers(Dossier("classes")).empty()) << "not before its hour";

    g_horlogeICalAuto = cJeudi + 1 + 8 * cHeureICal + 1.0 / 1440;
    tache->Minuterie()->Declencher();
    // Every class with its parts (4/C too: a class read back is visible, its visibility is not
    // stored).
    const std::vector<std::string> ecrits = Fichiers(Dossier("classes"));
    EXPECT_EQ(ecrits, (std::vector<std::string>{"Emploi du Temps 4C.ics", "Emploi du Temps 5B  H1.ics",
                                                "Emploi du Temps 5B.ics", "Emploi du Temps 6A  G1.ics",
                                                "Emploi du Temps 6A  G2.ics", "Emploi du Temps 6A.ics"}));
    for (const std::string& nom : ecrits) {
        ASSERT_EQ(stat((Dossier("classes") + "/" + nom).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << nom;
    }
    EXPECT_FALSE(fs::exists(Dossier("profs"))) << "another kind's task";
    // The next run, tomorrow at 8:00 again.
    EXPECT_EQ(tache->GetDateProchaineExecution(), cJeudi + 2 + 8 * cHeureICal);

    // Headless: nothing of this process drew or could draw.
    std::ifstream cartes("/proc/self/maps");
    const std::string carte((std::istreambuf_iterator<char>(cartes)), std::istreambuf_iterator<char>());
    EXPECT_EQ(carte.find("libQt6Gui"), std::string::npos);
    EXPECT_EQ(carte.find("libQt6Widgets"), std::string::npos);

    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    // The course's two weeks in the calendars of its class and its part, none in the others.
    EXPECT_EQ(LusParIcalendar(Dossier("classes"), ecrits),
              "Emploi du Temps 4C.ics 0\nEmploi du Temps 5B  H1.ics 0\nEmploi du Temps 5B.ics 0\n"
              "Emploi du Temps 6A  G1.ics 2\nEmploi du Temps 6A  G2.ics 0\nEmploi du Temps 6A.ics 2\n");
}

TEST_F(TacheExportAutoICal, TheCalendarsOfEachKindInOrder) {
    struct TCas {
        TypeExportICal Genre;
        bool AvecComposantes;
        TypeListeRessourceImp Attendu;
    };
    const TCas cas[] = {
        {teiCal_Prof, false, {{Durand, ProfesseurImp}, {Martin, ProfesseurImp}}},
        // The hidden class 4/C is left out.
        {teiCal_Classe, false, {{C5B, ClasseImp}, {C6A, ClasseImp}}},
        {teiCal_Classe, true, {{C5B, ClasseImp}, {H1, PartieImp}, {C6A, ClasseImp}, {G1, PartieImp}, {G2, PartieImp}}},
        {teiCal_Groupe, false, {{Groupe, GroupeImp}}},
        {teiCal_Groupe, true, {{Groupe, GroupeImp}, {C5B, ClasseImp}, {G1, PartieImp}}},
        {teiCal_Eleve, false, {}},
        {teiCal_Salle, false, {{S1, SalleImp}}},
        {teiCal_Conseil, false, {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(::testing::Message() << int(c.Genre) << " " << c.AvecComposantes);
        const TypeListeRessourceImp liste = RessourcesExportAutoICal(*Couple.BaseXi, c.Genre, c.AvecComposantes);
        ASSERT_EQ(liste.size(), c.Attendu.size());
        for (size_t i = 0; i < liste.size(); ++i) {
            EXPECT_EQ(liste[i].Numero, c.Attendu[i].Numero) << i;
            EXPECT_EQ(liste[i].Genre, c.Attendu[i].Genre) << i;
        }
    }
    // No pupil, no file; a kind beyond rooms has no export.
    EXPECT_FALSE(ExportICalAutomatique(Couple.BaseXi.get(), teiCal_Eleve));
    EXPECT_EQ(CleExportAutoICal(teiCal_Conseil), u"");
}

// The scheduled run twice, the course moved between them: each lesson keeps its UID and the
// moved ones get a higher SEQUENCE. A calendar reader that imports both runs (by UID, the higher
// SEQUENCE winning) holds each lesson once, at its new place. The calendar ends with the school
// year however far the weeks run, and carries no METHOD (it names no organiser).
TEST_F(TacheExportAutoICal, TwoRunsImportedOneAfterTheOtherHoldEachLessonOnce) {
    TOptionsCibleICALAutoBrv classes;
    classes.Repertoire = FromUtf8(Dossier("classes"));
    EcrireOptions({{teiCal_Classe, &classes}});
    const std::string fichier = Dossier("classes") + "/Emploi du Temps 6A.ics";
    const auto lire = [](const std::string& AChemin) {
        std::ifstream f(AChemin, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    // The school's UAI in every UID: two schools' idents never meet.
    TXiEtablissementBase* bases = Couple.BaseXi->XiEtablissementBase();
    const uint32_t principal = bases->TrouverOuCreerEtablissementPrincipal(false);
    ASSERT_NE(principal, 0u);
    const uint32_t etablissement = bases->GetArticleExistant(principal)->Contenu().NumeroEtablissement;
    TypeEtablissement e = Couple.BaseXi->XiEtablissement()->GetArticleExistant(etablissement)->Contenu();
    e.NumeroRNE = u"0350001A";
    Couple.BaseXi->XiEtablissement()->ModifierArticle(etablissement, e);
    ASSERT_TRUE(ExportICalAutomatique(Couple.BaseXi.get(), teiCal_Classe));
    const std::string premier = lire(fichier);
    std::ofstream(Dossier("premier.ics"), std::ios::binary) << premier;
    EXPECT_NE(premier.find("\r\nX-CALEND:20250704T000000\r\n"), std::string::npos) << premier.substr(0, 300);
    EXPECT_EQ(premier.find("METHOD:"), std::string::npos);

    // Moved to Tuesday 9h00 an hour later, as the placement stamps it.
    g_horlogeICalAuto = g_horlogeICalAuto + cHeureICal;
    TXiCours* cours = Couple.BaseXi->XiCours();
    ASSERT_EQ(cours->NombreArticles(), 1u);
    const uint32_t numero = *cours->begin();
    TypeCours c = cours->GetArticleExistant(numero)->Contenu();
    c.Place = Couple.BaseXi->ParametresGrille()->PlacesParJour() + 2;
    c.DerniereModif = g_horlogeICalAuto;
    cours->ModifierArticle(numero, c);
    ASSERT_TRUE(ExportICalAutomatique(Couple.BaseXi.get(), teiCal_Classe));
    std::ofstream(Dossier("second.ics"), std::ios::binary) << lire(fichier);

    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    int statut = -1;
    const std::string lu = Sortie(
        "/usr/bin/python3 -c \"import sys,icalendar\n"
        "lecons={}\n"
        "for f in sys.argv[1:]:\n"
        " evenements=list(icalendar.Calendar.from_ical(open(f,'rb').read()).walk('VEVENT'))\n"
        " print(len(evenements))\n"
        " for e in evenements:\n"
        "  uid=str(e['UID']); seq=int(e.get('SEQUENCE',0))\n"
        "  if uid not in lecons or seq>lecons[uid][0]: lecons[uid]=(seq,e.decoded('DTSTART').isoformat())\n"
        "  elif seq==lecons[uid][0]: print('same', uid)\n"
        "for u in sorted(lecons): print(u, lecons[u][1])\" '" +
            Dossier("premier.ics") + "' '" + Dossier("second.ics") + "' 2>&1",
        statut);
    ASSERT_EQ(statut, 0) << lu;
    EXPECT_EQ(lu, "2\n2\n"
                  "\xC2\xA9Veltrane Cours - 0350001A - " + AvecIdents("#cours") + " - 1 2024-09-03T09:00:00\n"
                  "\xC2\xA9Veltrane Cours - 0350001A - " + AvecIdents("#cours") + " - 2 2024-09-10T09:00:00\n");
}

// Whatever the parameters file holds, a run goes on with what it can read; a folder outside the
// exports root gets nothing.
TEST_F(TacheExportAutoICal, ABadParametersFileOrAFolderOutsideTheRootWritesNothing) {
    TDossierEssai ailleurs("tlx-ical-auto-ailleurs-");
    TOptionsCibleICALAutoBrv dehors;
    dehors.Repertoire = FromUtf8(ailleurs.Chemin().string());
    TOptionsCibleICALAutoBrv remonte;
    remonte.Repertoire = FromUtf8(Dossier("salles/../../x"));
    TOptionsCibleICALAutoBrv bon;
    bon.Repertoire = FromUtf8(Dossier("salles"));
    // Under the root, but a file stands where a folder on the way should be made.
    std::ofstream(Dossier("bloque")) << "x";
    TOptionsCibleICALAutoBrv bloque;
    bloque.Repertoire = FromUtf8(Dossier("bloque/salles"));
    // Under the root by its text, out of it through a link.
    fs::create_symlink(ailleurs.Chemin(), Dossier("lien"));
    TOptionsCibleICALAutoBrv parLien;
    parLien.Repertoire = FromUtf8(Dossier("lien/salles"));
    const auto octets = [](TOptionsCibleICALAutoBrv& AOptions) {
        TProprietes arbre;
        arbre.Ajouter(CleExportAutoICal(teiCal_Salle), static_cast<TProprietes*>(nullptr));
        AOptions.EcrireProps(*arbre.Get<TProprietes*>(CleExportAutoICal(teiCal_Salle), nullptr));
        const auto flux = FluxProprietesExportICal(arbre);
        return std::string(static_cast<const char*>(flux->Memory()), size_t(flux->Size()));
    };
    std::string autreRacine = octets(bon);
    autreRacine.replace(autreRacine.find("EXPORTICAL_TLX"), 14, "EXPORTICAL_XYZ");
    autreRacine.replace(autreRacine.rfind("EXPORTICAL_TLX"), 14, "EXPORTICAL_XYZ");
    // A folder refused is named, with the root, in what the run raises; one that cannot be
    // made is said to be out of reach.
    const auto horsRacine = [](const String& ADossier) {
        return Format(ical_messages::RS_DossierHorsRacine, ADossier, TExportationVarenta::RacineExports);
    };
    struct TCas {
        const char* Nom;
        std::string Octets;
        bool Ecrit;
        String Refus;
    } cas[] = {
        {"no file", "", false, {}},
        {"not XML", "<EXPORTICAL_TLX><Proprietes", false, {}},
        {"another root", autreRacine, false, {}},
        {"outside the root", octets(dehors), false, horsRacine(dehors.Repertoire)},
        {"back out of the root", octets(remonte), false, horsRacine(remonte.Repertoire)},
        {"through a link", octets(parLien), false, horsRacine(parLien.Repertoire)},
        {"a file in the way", octets(bloque), false, ical_messages::RS_RepertoireExportInaccessible},
        {"under the root", octets(bon), true, {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TFluxSerialisable flux;
        if (!c.Octets.empty()) flux.WriteBuffer(c.Octets.data(), int32_t(c.Octets.size()));
        ServiceParametres()->EcrireParametres(&flux);
        if (c.Refus.empty()) {
            EXPECT_EQ(ExportICalAutomatique(Couple.BaseXi.get(), teiCal_Salle), c.Ecrit);
        } else {
            try {
                ExportICalAutomatique(Couple.BaseXi.get(), teiCal_Salle);
                ADD_FAILURE() << "refused without a word";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), c.Refus);
            }
        }
        EXPECT_EQ(Fichiers(Dossier("salles")).size(), c.Ecrit ? 1u : 0u);
    }
    EXPECT_TRUE(fs::is_empty(ailleurs.Chemin()));
}

// The schedule as read at a given time: a table of records and clocks.
TEST_F(TacheExportAutoICal, TheScheduleFollowsItsRecordOrTheDefaults) {
    const TypeParametresExportAutoICal defaut = TParametresTachesAuto::InitialiserExportAutoICal();
    const auto record = [&](bool AHeureFixe, uint32_t AHeure, double APeriode) {
        TypeParametresExportAutoICal p = defaut;
        p.Activer = true;
        p.HeureFixe = AHeureFixe;
        p.HeureExport = AHeure;
        p.PeriodeExport = TypeDuree(APeriode);
        return p;
    };
    struct TCas {
        const char* Nom;
        double Heure; // of the clock, on Thursday
        TypeParametresExportAutoICal Record;
        bool Suspendre;
        bool Actif;
        TDateTime Prochaine;
        double Periode;
    };
    const TCas cas[] = {
        {"8:00 read at 9:30: tomorrow", 9.5, record(true, 480, 1), false, true, cJeudi + 1 + 8 * cHeureICal, 1},
        {"8:00 read at 7:00: today", 7, record(true, 480, 1), false, true, cJeudi + 8 * cHeureICal, 1},
        {"suspended", 7, record(true, 480, 1), true, false, cJeudi + 8 * cHeureICal, 1},
        {"every 6 hours from now", 7, record(false, 480, 0.25), false, true, cJeudi + 13 * cHeureICal, 0.25},
        {"an hour past 14400 minutes", 7, record(true, 14401, 1), false, false, cJeudi + 8 * cHeureICal, 1},
        {"a period of two days", 7, record(false, 480, 2), false, false, cJeudi + 8 * cHeureICal, 1},
        {"a period of ten seconds", 7, record(false, 480, 10.0 / 86400), false, false, cJeudi + 8 * cHeureICal, 1},
    };
    auto tache = Tache(Couple, teiCal_Salle);
    ASSERT_TRUE(tache);
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        g_horlogeICalAuto = cJeudi + c.Heure * cHeureICal;
        EcrireProgramme(Couple, teiCal_Salle, c.Record);
        tache->RechargerParametres(c.Suspendre);
        EXPECT_EQ(tache->GetActive(), c.Actif);
        EXPECT_EQ(tache->Parametres().Activer, c.Actif || c.Suspendre);
        EXPECT_NEAR(tache->GetDateProchaineExecution().Valeur, c.Prochaine.Valeur, 1e-9);
        TypeDuree periode;
        tache->GetPeriode(periode);
        EXPECT_NEAR(periode.FValeur, c.Periode, 1e-12);
    }
}

} // namespace
