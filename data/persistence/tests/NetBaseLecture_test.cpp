#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/tests/NetBaseEssai.h"
#include "data/verification/ServiceVerifiables.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "host/ServicesApplication.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;
using net_essai::Arbre;
using net_essai::ArbreException;

namespace {

// Notes the initial-article runs of the pupils.
class TArticlesInitiauxPupilles : public TGestionnaireArticlesInitiaux {
public:
    explicit TArticlesInitiauxPupilles(std::vector<String>* AJournal) : FJournal(AJournal) {}
    void Preparer(bool ARechercheSeule) override {
        FJournal->push_back(Format(u"ArticlesInitiaux %d", int32_t(ARechercheSeule)));
    }

private:
    std::vector<String>* FJournal;
};

class TControleurRefus : public TObjetInterfacable, public virtual IControleurPostLecture {
public:
    TControleurRefus() : TObjetInterfacable(true) {}
    void Controler() override {
        throw EExceptionAbandonLecture(ResterSilencieux, ComPtr<IResultat>(new TErreur(u"refusée")).get());
    }
};

class TCompactageEssai : public TObjetInterfacable, public virtual ICompactageNetBase {
public:
    TCompactageEssai() : TObjetInterfacable(true) {}
    bool Compacter(const String&, TypeProduitVeltrane, IProgression*, const TypeVersion& AVersion) override {
        Appels.push_back(AVersion.EnChaine(u"."));
        return Reussit;
    }
    std::vector<String> Appels;
    bool Reussit = true;
};

// Files of the test format: the Word 5715, then the version byte.
class NetBaseLecture : public NetBase {
protected:
    void SetUp() override {
        NetBase::SetUp();
        FDossier = fs::temp_directory_path() / ("tlx_netbaselecture_" + std::to_string(getpid()));
        fs::remove_all(FDossier);
        fs::create_directories(FDossier);
        BaseXi->DeclarerGestionnaireArticlesInitiaux(ClassOf<TXiPupilles>(),
                                                     new TArticlesInitiauxPupilles(&Appels));
        Perso.Fichier.TablesLues = {u"TXiPupilles"};
    }
    void TearDown() override { fs::remove_all(FDossier); }

    String FichierBase(const std::string& ANom, uint8_t AVersion) {
        std::ofstream(FDossier / ANom, std::ios::binary) << std::string("\x53\x16", 2) << char(AVersion);
        return Chemin(ANom);
    }
    String Chemin(const std::string& ANom) const { return FromUtf8((FDossier / ANom).string()); }
    std::string Lire(const std::string& ANom) const {
        std::ifstream f(FDossier / ANom, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    fs::path FDossier;
    std::vector<String> Appels;
};

TEST_F(NetBaseLecture, AFileIsReadFromAMemoryCopyOfTheLockedFileInOrder) {
    const String nom = FichierBase("Lycee.tlx", 3);
    bool dictionnairePendantLaLecture = false;
    Perso.Fichier.SurLireTout = [&](ComPtr<IResultat>&) {
        dictionnairePendantLaLecture = Base->DictionnaireConvertisseurs() != nullptr;
        EXPECT_TRUE(Base->EtatInclus(etats_netbase::LectureDonnees));
    };
    ComPtr<IResultat> resultat;
    Base->LireBase(nom, {}, nullptr, resultat);

    EXPECT_EQ(resultat.get(), nullptr);
    EXPECT_TRUE(Base->EstChargee());
    EXPECT_FALSE(Base->EtatInclus(etats_netbase::LectureDonnees));
    EXPECT_EQ(Base->NomFichier(), nom);
    EXPECT_EQ(Base->ModeOuverture(), 2); // the customisation's first mode
    EXPECT_EQ(Base->GetVersionEcriture(), TypeVersion{3});
    EXPECT_EQ(Base->GetVersion(), (TypeVersion{3, 1, 0, 0}));
    EXPECT_EQ(Base->ProduitEcriture(), PVQ_BRIVEL);
    // An older file converts: a dictionary during the read, freed after it.
    EXPECT_TRUE(dictionnairePendantLaLecture);
    EXPECT_EQ(Base->DictionnaireConvertisseurs(), nullptr);
    // The blocks of the file's version read it; those of the current layouts replace them.
    EXPECT_EQ(Perso.Fichier.Journal, (std::vector<String>{u"Bloc ELEVES", u"Fermer", u"Ouvrir 2",
                                                          u"LireTout copie", u"Bloc ELEVES"}));
    EXPECT_EQ(Evenements,
              (std::vector<String>{u"evt_NomBaseChange", u"evt_AvantLectureDonnees", u"evt_FinLectureDonnees",
                                   u"evt_ChargementBaseChange", u"evt_FinLectureBase"}));
    // The file held the pupils: no initial articles.
    EXPECT_TRUE(Appels.empty());
    // The base of tables was emptied and reset before the data came in.
    EXPECT_EQ(BaseXi->Vidages, 1);
}

TEST_F(NetBaseLecture, OnlyTheHeaderIsReadOfAFileOpenedForSharedReading) {
    EXPECT_TRUE(Base->LireParametresFichier(FichierBase("Lycee.tlx", 3)));
    EXPECT_EQ(Base->GetVersionEcriture(), TypeVersion{3});
    EXPECT_EQ(Base->ModeOuverture(), 1);
    EXPECT_EQ(std::count(Perso.Fichier.Journal.begin(), Perso.Fichier.Journal.end(), u"Ouvrir 1"), 1);
    EXPECT_FALSE(Base->EstChargee());

    EXPECT_FALSE(Base->LireParametresFichier(Chemin("Absent.tlx")));
    EXPECT_FALSE(Base->LireParametresFichier(FichierBase("Futur.tlx", 4)));
}

TEST_F(NetBaseLecture, EachReadInstallsTheVerifierOfTheCustomisationInPlaceOfThePreviousOne) {
    Perso.AvecVerificateur = true;
    ComPtr<IResultat> resultat;
    Base->LireBase(FichierBase("Lycee.tlx", 3), {}, nullptr, resultat);
    TVerificateurBase* premier = Base->Verificateur();
    ASSERT_NE(premier, nullptr);
    // Registered: a second registration is refused.
    EXPECT_FALSE(TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(premier)));

    Base->LireBase(FichierBase("Lycee.tlx", 3), {}, nullptr, resultat);
    TVerificateurBase* second = Base->Verificateur();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(second)));

    // A base created without initial articles installs none.
    Base->InclureEtat(etats_netbase::SansArticlesInitiaux);
    Base->LireBase(FichierBase("Lycee.tlx", 3), {}, nullptr, resultat);
    EXPECT_EQ(Base->Verificateur(), second);

    // The base takes its verifier off the service before the service goes.
    Base.reset();
    TSingletonVerifiables::Finaliser();
    TServicesApplication::Finaliser();
}

TEST_F(NetBaseLecture, ATableTheFileDoesNotHoldGetsItsInitialArticles) {
    Perso.Fichier.TablesLues = {};
    ComPtr<IResultat> resultat;
    Base->LireBase(FichierBase("Lycee.tlx", 3), {}, nullptr, resultat);
    EXPECT_EQ(Appels, std::vector<String>{u"ArticlesInitiaux 0"});
}

TEST_F(NetBaseLecture, AFileOfTheBaseVersionNeedsNoConverters) {
    Base->SetVersion({3}, false);
    bool dictionnaire = true;
    Perso.Fichier.SurLireTout = [&](ComPtr<IResultat>&) {
        dictionnaire = Base->DictionnaireConvertisseurs();
    };
    ComPtr<IResultat> resultat;
    Base->LireBase(FichierBase("Lycee.tlx", 3), {}, nullptr, resultat);
    EXPECT_FALSE(dictionnaire);
}

TEST_F(NetBaseLecture, ANewerFileIsRefusedBeforeItIsOpened) {
    ComPtr<IResultat> resultat;
    try {
        Base->LireBase(FichierBase("Lycee.tlx", 4), {}, nullptr, resultat);
        FAIL() << "EExceptionNet expected";
    } catch (const EExceptionNet& e) {
        EXPECT_EQ(e.Message(), u"Lecture de base ultérieure impossible");
    }
    EXPECT_EQ(std::count(Perso.Fichier.Journal.begin(), Perso.Fichier.Journal.end(), u"Ouvrir 2"), 0);

    try {
        Base->LireBase(Chemin("Absent.tlx"), {}, nullptr, resultat);
        FAIL() << "EExceptionNet expected";
    } catch (const EExceptionNet& e) {
        EXPECT_EQ(e.Message(), u"Le fichier n'existe pas !");
    }
}

TEST_F(NetBaseLecture, AFailedReadClearsTheBaseAndCarriesTheWholeReport) {
    Perso.Fichier.SurLireTout = [](ComPtr<IResultat>& AResultat) {
        AResultat = ComPtr<IResultat>(new TErreur(u"article illisible"));
        throw EExceptionLectureFichier(ComPtr<IResultat>(new TErreur(u"section tronquée")).get());
    };
    ComPtr<IResultat> resultat;
    try {
        Base->LireBase(FichierBase("Lycee.tlx", 3), {}, nullptr, resultat);
        FAIL() << "EExceptionAbandonLecture expected";
    } catch (const EExceptionAbandonLecture& e) {
        EXPECT_EQ(e.Cause(), ErreurInconnue);
        EXPECT_EQ(ArbreException(e), u"Erreur lecture base{section tronquée}");
    }
    EXPECT_FALSE(Base->EstChargee());
    EXPECT_EQ(Base->NomFichier(), u"");
    EXPECT_EQ(Perso.Fichier.FichierReseau, nullptr);
    EXPECT_EQ(Evenements.back(), u"evt_NomBaseChange");
    EXPECT_NE(std::find(Evenements.begin(), Evenements.end(), u"evt_AvantFermetureBase"), Evenements.end());
}

TEST_F(NetBaseLecture, AReadThatFailsBeforeItsDataKeepsNoConverters) {
    // The file is held by another process: the read fails at the open.
    Perso.Fichier.ModesRefuses = {1, 2};
    ComPtr<IResultat> resultat;
    EXPECT_THROW(Base->LireBase(FichierBase("Lycee.tlx", 3), {}, nullptr, resultat),
                 EExceptionAbandonLecture);
    EXPECT_EQ(Base->DictionnaireConvertisseurs(), nullptr);
    ASSERT_EQ(Base->NombreNetTables(), 1);
    EXPECT_EQ(Base->GetNetTableParNum(0)->DictionnaireConvertisseurs(), nullptr);

    // A version read after another of the same layout replaces the dictionary: the blocks kept
    // never point at the one freed.
    Base->SetVersion({2}, true);
    Base->SetVersion({2, 0, 0, 1}, true);
    ASSERT_EQ(Base->NombreNetTables(), 1);
    TDictionnaireConvertisseurs* dictionnaire = Base->GetNetTableParNum(0)->DictionnaireConvertisseurs();
    EXPECT_TRUE(dictionnaire == nullptr || dictionnaire == Base->DictionnaireConvertisseurs());
}

TEST_F(NetBaseLecture, AFailureOfTheStandardLibraryFailsAReadOrAWriteLikeAnyOther) {
    Perso.Fichier.SurLireTout = [](ComPtr<IResultat>&) { throw std::length_error("longueur"); };
    ComPtr<IResultat> resultat;
    try {
        Base->LireBase(FichierBase("Lycee.tlx", 3), {}, nullptr, resultat);
        FAIL() << "EExceptionAbandonLecture expected";
    } catch (const EExceptionAbandonLecture& e) {
        EXPECT_EQ(ArbreException(e), u"Erreur lecture base{longueur}");
    }
    EXPECT_FALSE(Base->EtatInclus(etats_netbase::LectureDonnees));
    EXPECT_EQ(Perso.Fichier.FichierReseau, nullptr);
    EXPECT_EQ(Base->NomFichier(), u"");

    Perso.Fichier.SurLireTout = nullptr;
    Base->LireBase(FichierBase("Lycee.tlx", 3), {}, nullptr, resultat);
    Perso.Modifiee = true;
    Perso.Fichier.SurEcrireTout = [](ComPtr<IResultat>&) { throw std::bad_alloc(); };
    try {
        Base->Enregistrer(nullptr, resultat);
        FAIL() << "EExceptionEcritureFichier expected";
    } catch (const EExceptionEcritureFichier& e) {
        EXPECT_EQ(ArbreException(e), u"Erreur écriture base{std::bad_alloc}");
    }
    EXPECT_FALSE(Base->EtatInclus(etats_netbase::Ecriture));
    EXPECT_TRUE(Perso.Modifiee);
}

TEST_F(NetBaseLecture, APostReadControllerRefusesTheBaseWithTheReport) {
    Perso.Fichier.SurLireTout = [](ComPtr<IResultat>& AResultat) {
        AResultat = ComPtr<IResultat>(new TErreur(u"article illisible"));
    };
    Base->AjouterControleursPostLecture({ComPtr<IControleurPostLecture>(new TControleurRefus)});
    ComPtr<IResultat> resultat;
    try {
        Base->LireBase(FichierBase("Lycee.tlx", 3), {}, nullptr, resultat);
        FAIL() << "EExceptionAbandonLecture expected";
    } catch (const EExceptionAbandonLecture& e) {
        EXPECT_EQ(ArbreException(e), u"Erreur lecture base{article illisible, refusée}");
    }
    EXPECT_FALSE(Base->EstChargee());
}

TEST_F(NetBaseLecture, AJournalThatCannotBeReplayedAfterConversionIsCompactedOnce) {
    ComPtr<IResultat> resultat;
    int32_t lectures = 0;
    int32_t refus = 1;
    Perso.Fichier.SurLireTout = [&](ComPtr<IResultat>&) {
        if (++lectures <= refus)
            throw EExceptionLectureCommandesSurConversion(ComPtr<IResultat>(new TErreur(u"commande")).get());
    };
    // Without a compactor, the read is abandoned.
    EXPECT_THROW(Base->LireBase(FichierBase("Lycee.tlx", 3), {}, nullptr, resultat),
                 EExceptionAbandonLecture);

    ComPtr<TCompactageEssai> handler(new TCompactageEssai);
    TCompactageEssai& compactage = *handler;
    Base->SetCompactage(handler.get());
    lectures = 0;
    Base->LireBase(FichierBase("Lycee.tlx", 3), {}, nullptr, resultat);
    EXPECT_EQ(lectures, 2);
    EXPECT_EQ(compactage.Appels, std::vector<String>{u"3"});
    EXPECT_TRUE(Base->EstChargee());

    // A file that still cannot be read after its compaction is not compacted again.
    lectures = 0;
    refus = 1000;
    compactage.Appels.clear();
    EXPECT_THROW(Base->LireBase(FichierBase("Lycee.tlx", 3), {}, nullptr, resultat),
                 EExceptionAbandonLecture);
    EXPECT_EQ(lectures, 2);
    EXPECT_EQ(compactage.Appels.size(), 1u);

    compactage.Reussit = false;
    lectures = 0;
    refus = 1;
    EXPECT_THROW(Base->LireBase(FichierBase("Lycee.tlx", 3), {}, nullptr, resultat),
                 EExceptionAbandonLecture);
}

TEST_F(NetBaseLecture, WritingTheBaseLocksAndResetsTheModificationController) {
    const String nom = FichierBase("Lycee.tlx", 3);
    ComPtr<IResultat> resultat;
    Base->LireBase(nom, {}, nullptr, resultat);
    Perso.Modifiee = true;
    bool verrou = false;
    Perso.Fichier.SurEcrireTout = [&](ComPtr<IResultat>&) {
        verrou = Base->EtatInclus(etats_netbase::Ecriture);
    };
    Base->Enregistrer(nullptr, resultat);
    EXPECT_EQ(resultat.get(), nullptr);
    EXPECT_TRUE(verrou);
    EXPECT_FALSE(Base->EtatInclus(etats_netbase::Ecriture));
    EXPECT_FALSE(Perso.Modifiee);

    Perso.Modifiee = true;
    Perso.Fichier.SurEcrireTout = [](ComPtr<IResultat>&) { throw EWriteError(u"disque plein"); };
    try {
        Base->Enregistrer(nullptr, resultat);
        FAIL() << "EExceptionEcritureFichier expected";
    } catch (const EExceptionEcritureFichier& e) {
        EXPECT_EQ(ArbreException(e), u"Erreur écriture base{disque plein}");
    }
    EXPECT_TRUE(Perso.Modifiee);
    EXPECT_FALSE(Base->EtatInclus(etats_netbase::Ecriture));

    // An error returned by the file, not raised: reported, and the changes stay pending.
    Perso.Fichier.SurEcrireTout = [](ComPtr<IResultat>& AResultat) {
        AResultat = ComPtr<IResultat>(new TErreur(u"Aucune classe d'écriture trouvée"));
    };
    Base->Enregistrer(nullptr, resultat);
    ASSERT_NE(resultat.get(), nullptr);
    EXPECT_TRUE(Perso.Modifiee);
}

TEST_F(NetBaseLecture, ANewBaseIsCreatedWrittenReadBackAndWrittenAgain) {
    const String nom = Chemin("Nouveau.tlx");
    Base->InitialiserBaseVide({}, false);
    EXPECT_EQ(Appels, std::vector<String>{u"ArticlesInitiaux 0"});
    EXPECT_EQ(Base->GetIdentifiantBase().size(), 38u);
    Perso.Fichier.Journal.clear();
    Base->CreerFichier(nom, {}, nullptr);
    EXPECT_TRUE(Base->EstChargee());
    EXPECT_FALSE(Base->EtatInclus(etats_netbase::CreationFichier));
    EXPECT_EQ(Perso.Fichier.Journal,
              (std::vector<String>{u"Fermer", u"Creer 2", u"EcrireTout", u"LireTout copie", u"EcrireTout"}));
    EXPECT_EQ(Lire("Nouveau.tlx"), "BASEBASE");
    EXPECT_EQ(Evenements.back(), u"evt_FinLectureParametresUtilisateurs");
}

TEST_F(NetBaseLecture, ACreationThatFailsLeavesNoFileBehind) {
    Base->InitialiserBaseVide({}, false);
    Perso.Fichier.SurEcrireTout = [](ComPtr<IResultat>&) { throw EWriteError(u"disque plein"); };
    EXPECT_THROW(Base->CreerFichier(Chemin("Nouveau.tlx"), {}, nullptr), EExceptionEcritureFichier);
    EXPECT_FALSE(fs::exists(FDossier / "Nouveau.tlx"));
    EXPECT_FALSE(Base->EstChargee());

    // A file that could not be opened was not made by the creation: it stays.
    Perso.Fichier.SurEcrireTout = nullptr;
    Perso.Fichier.ModesRefuses = {1, 2};
    const String existant = FichierBase("Existant.tlx", 3);
    EXPECT_THROW(Base->CreerFichier(existant, {}, nullptr), EExceptionVerrouillageFichier);
    EXPECT_EQ(Lire("Existant.tlx"), std::string("\x53\x16\x03", 3));

    // Nor is a file that was opened and failed to be written: it stays, and nothing is left
    // beside it.
    Perso.Fichier.ModesRefuses = {};
    Perso.Fichier.SurEcrireTout = [](ComPtr<IResultat>&) { throw EWriteError(u"disque plein"); };
    EXPECT_THROW(Base->CreerFichier(existant, {}, nullptr), EExceptionEcritureFichier);
    EXPECT_EQ(Lire("Existant.tlx"), std::string("\x53\x16\x03", 3));
    EXPECT_EQ(std::distance(fs::directory_iterator(FDossier), fs::directory_iterator()), 1);
}

TEST_F(NetBaseLecture, ABaseSentAsOneStreamIsReadFromIt) {
    TMemoryStream envoi;
    {
        TMemoryStream base;
        base.Write("\x53\x16\x03", 3);
        TBinaryFormatterWithSize(nullptr, true, &envoi, false).WriteStream(&base);
    }
    envoi.SetPosition(0);
    TBinaryFormatterWithSize formateur(nullptr, true, &envoi, false);
    Perso.Fichier.TablesLues = {};
    ComPtr<IResultat> resultat;
    Base->LireBaseDepuisStream(&formateur, nullptr, nullptr, resultat);
    EXPECT_TRUE(Base->EstChargee());
    EXPECT_EQ(Perso.Fichier.Journal.back(), u"LireTout copie");
    EXPECT_FALSE(Base->EtatInclus(etats_netbase::LectureFlux));
    // Read with the initial-articles flag: the missing table's articles are only searched.
    EXPECT_EQ(Appels, std::vector<String>{u"ArticlesInitiaux 1"});
    EXPECT_EQ(Evenements.back(), u"evt_FinLectureBase");
}

TEST_F(NetBaseLecture, ABaseWithoutAFileFailsToReadAStream) {
    auto base = TNetBase::Creer<TNetBaseEleves>(0, &Invocateurs, nullptr, TypeModesNetBase{}, BaseXi.get());
    TMemoryStream envoi;
    {
        TMemoryStream contenu;
        contenu.Write("\x53\x16\x03", 3);
        TBinaryFormatterWithSize(nullptr, true, &envoi, false).WriteStream(&contenu);
    }
    envoi.SetPosition(0);
    TBinaryFormatterWithSize formateur(nullptr, true, &envoi, false);
    ComPtr<IResultat> resultat;
    EXPECT_THROW(base->LireBaseDepuisStream(&formateur, nullptr, nullptr, resultat),
                 EExceptionAbandonLecture);
    EXPECT_FALSE(base->EstChargee());
    EXPECT_FALSE(base->EtatInclus(etats_netbase::LectureFlux));
}

TEST_F(NetBaseLecture, ACopyIsWrittenUnderAnotherNameWithItsCompanionFiles) {
    const String nom = FichierBase("Lycee.tlx", 3);
    ComPtr<IResultat> resultat;
    Base->LireBase(nom, {}, nullptr, resultat);
    std::ofstream(FDossier / "Lycee.bak") << "sauvegarde";

    Base->EnregistrerUneCopieSous(Chemin("LYCEE.TLX"), resultat, false, {});
    EXPECT_EQ(Arbre(resultat.get()), u"Appel EnregistrerUneCopieSous avec même fichier que la base source");

    TypeOptionsFichiersAnnexes annexes;
    annexes.Extensions = {u".bak"};
    Base->EnregistrerUneCopieSous(Chemin("Copie.tlx"), resultat, true, annexes);
    EXPECT_EQ(resultat.get(), nullptr);
    EXPECT_EQ(Lire("Copie.tlx"), "BASE");
    EXPECT_EQ(Lire("Copie.bak"), "sauvegarde");
    // The copy registers its own blocks with its file, then writes through them.
    EXPECT_EQ(Perso.FichierCopie.Journal,
              (std::vector<String>{u"Bloc ELEVES", u"Creer 2", u"EcrireTout source", u"Fermer"}));
    // The base itself is unchanged.
    EXPECT_EQ(Base->NomFichier(), nom);
    EXPECT_TRUE(Base->EstChargee());
}

TEST_F(NetBaseLecture, ACopyWhoseWriteFailsLeavesNoFileBehind) {
    ComPtr<IResultat> resultat;
    Base->LireBase(FichierBase("Lycee.tlx", 3), {}, nullptr, resultat);
    struct Cas {
        const char* Nom;
        std::function<void(ComPtr<IResultat>&)> Ecriture;
        String Message;
    } const cas[] = {
        {"raised", [](ComPtr<IResultat>&) { throw EWriteError(u"disque plein"); }, u"disque plein"},
        {"returned",
         [](ComPtr<IResultat>& AResultat) { AResultat = ComPtr<IResultat>(new TErreur(u"bloc illisible")); },
         u"bloc illisible"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Perso.FichierCopie.SurEcrireTout = c.Ecriture;
        Base->EnregistrerUneCopieSous(Chemin("Copie.tlx"), resultat, false, {});
        EXPECT_EQ(Arbre(resultat.get()), c.Message);
        EXPECT_FALSE(fs::exists(FDossier / "Copie.tlx"));
    }
}

TEST_F(NetBaseLecture, ClearingTheSameNamedFilesOfATargetSparesTheOpenBaseFile) {
    // A target named like the base with another extension: the base's own file is among the
    // target's same-named files.
    const String nom = FichierBase("Lycee.tlx", 3);
    ComPtr<IResultat> resultat;
    Base->LireBase(nom, {}, nullptr, resultat);
    std::ofstream(FDossier / "Lycee.sav") << "ancienne copie";
    Base->EnregistrerUneCopieSous(Chemin("Lycee.sav"), resultat, true, {});
    EXPECT_EQ(resultat.get(), nullptr);
    EXPECT_EQ(Lire("Lycee.sav"), "BASE");
    EXPECT_EQ(Lire("Lycee.tlx"), std::string("\x53\x16\x03", 3));

    std::ofstream(FDossier / "Lycee.sauv") << "ancienne sauvegarde";
    TInfosFichierEnregistrerSous infos;
    infos.InitChoixImpose(Chemin("Lycee.sauv"));
    Base->EnregistrerSous({}, nullptr, resultat, nullptr, &infos);
    EXPECT_EQ(resultat.get(), nullptr);
    EXPECT_EQ(Lire("Lycee.sauv"), "BASE");
    EXPECT_EQ(Lire("Lycee.tlx"), std::string("\x53\x16\x03", 3));
}

TEST_F(NetBaseLecture, SavingUnderAnotherNameMovesTheBaseThere) {
    const String nom = FichierBase("Lycee.tlx", 3);
    ComPtr<IResultat> resultat;
    Base->LireBase(nom, {}, nullptr, resultat);
    Evenements.clear();
    TInfosFichierEnregistrerSous infos;
    infos.InitChoixImpose(Chemin("College.tlx"));
    Base->EnregistrerSous({}, nullptr, resultat, nullptr, &infos);
    EXPECT_EQ(resultat.get(), nullptr);
    EXPECT_EQ(Base->NomFichier(), Chemin("College.tlx"));
    EXPECT_EQ(Perso.Fichier.Nom, Chemin("College.tlx"));
    EXPECT_EQ(Lire("College.tlx"), "BASE");
    EXPECT_EQ(Lire("Lycee.tlx"), std::string("\x53\x16\x03", 3));
    EXPECT_FALSE(Base->EtatInclus(etats_netbase::EnregistrementSous));
    EXPECT_EQ(Evenements, (std::vector<String>{u"evt_NomBaseChange", u"evt_DebutEnregistrerSous",
                                               u"evt_FinEnregistrerSous"}));

    // No one to ask: the user's choice is refused.
    EXPECT_THROW(Base->EnregistrerSous({}, nullptr, resultat, nullptr, nullptr),
                 EExceptionAbandonUtilisateur);
}

} // namespace
