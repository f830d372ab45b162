#include "foundation/objects/JournauxEvenements.h"
#include "foundation/objects/tests/JournauxEssai.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/options/OptionsCommunProduits.h"
#include "foundation/options/OptionsInternes.h"
#include "foundation/options/OptionsWrapperLibrairies.h"
#include "foundation/options/OptionsWrapperTest.h"
#include "foundation/options/WinOptions.h"
#include "foundation/product/DialogueAssertion.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using TypeValeurProp = TProprietes::TypeValeurProp;

// The message boxes asked, and the answer they get.
struct Questions {
    static inline int32_t Reponse = IDYES;
    static inline std::vector<String> Textes;
    static int32_t Afficher(const String&, const String& ATexte, uint32_t, const TypeNomsBoutons&) {
        Textes.push_back(ATexte);
        return Reponse;
    }
};

class OptionsWrapper : public ::testing::Test {
protected:
    void SetUp() override {
        FDossier = fs::temp_directory_path() / ("tlx_options_" + std::to_string(getpid()));
        fs::create_directories(FDossier);
        TOptionsWrapper::DefinirRepertoireOptions(FromUtf8(FDossier.string()));
        Questions::Reponse = IDYES;
        Questions::Textes.clear();
        DefinirAfficheurMessageBox(&Questions::Afficher);
    }
    void TearDown() override {
        DefinirAfficheurMessageBox(nullptr);
        TOptionsWrapper::DefinirRepertoireOptions({});
        OptionsLibrairies = TypeOptionsLibrairies{};
        OptionsVeltrane = TypeOptionsVeltrane{};
        OptionsCommunProduits = TypeOptionsCommunProduits{};
        TestOptionsParametrables = TypeTestOptionsParametrables{};
        fs::remove_all(FDossier);
    }
    void Ecrire(const char* ANom, const std::string& AContenu) const {
        std::ofstream(FDossier / ANom, std::ios::binary) << AContenu;
    }
    std::string Lire(const char* ANom) const {
        std::ifstream f(FDossier / ANom, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    bool Existe(const char* ANom) const { return fs::exists(FDossier / ANom); }

    // The number of the option at the path.
    static int32_t Numero(const TOptionsWrapper& AOptions, StringView APath) {
        for (int32_t n = 0; n < AOptions.GetNbOptions(); ++n)
            if (AOptions.GetStrIdentifiant(n) == APath) return n;
        ADD_FAILURE() << "option absente : " << ToUtf8(APath);
        return -1;
    }

    fs::path FDossier;
};

TEST_F(OptionsWrapper, DeclaredOptionsAreFoundWithTheirTypes) {
    TOptionsWrapperLibrairies lib;
    EXPECT_EQ(lib.NomOptions(), u"Options Librairies");
    EXPECT_EQ(lib.FichierSauvegarde(), FromUtf8((FDossier / "Options Librairies.xml").string()));
    ASSERT_EQ(lib.InfosOptions().size(), 20u);
    EXPECT_EQ(lib.InfosOptions()[7].Name, u"assertions.asm_int_3");
    EXPECT_EQ(lib.InfosOptions()[7].Offset, offsetof(TypeOptionsLibrairies, assertions.asm_int_3));
    lib.Initialiser();
    EXPECT_EQ(lib.GetNbOptions(), 20);

    const int32_t assertion = Numero(lib, u"assertions.asm_int_3");
    EXPECT_EQ(lib.GetStrType(assertion), u"TypeOptionAssert");
    EXPECT_EQ(lib.GetStrValeur(assertion), u"cAssertStd");
    EXPECT_EQ(lib.GetStrDescription(assertion), u"Point d'arrêt automatique sur assertion fausse");
    EXPECT_EQ(lib.AutreInfo(u"ASSERTIONS.ASM_INT_3")->ListeEnum.Count(), 3);
    const int32_t profondeur = Numero(lib, u"resultatbase.profondeurpileappels");
    EXPECT_EQ(lib.GetStrType(profondeur), u"Integer");
    EXPECT_EQ(lib.GetStrValeur(profondeur), u"-1");
    EXPECT_EQ(lib.GetStrType(Numero(lib, u"reseau.TaillePaquetsFlux")), u"Cardinal");
    EXPECT_EQ(lib.GetStrType(Numero(lib, u"debug")), u"Boolean");
    for (int32_t n = 0; n < lib.GetNbOptions(); ++n) EXPECT_TRUE(lib.GetEstValeurParDefaut(n));

    TOptionsWrapperTlx tlx;
    tlx.Initialiser();
    EXPECT_EQ(tlx.GetNbOptions(), 55);
    EXPECT_EQ(tlx.GetStrIdentifiant(0), u"affichage.nouvelaffichage_CoursNonAssuresPourCours");
    const int32_t gaev = Numero(tlx, u"dev.Ulo_GAEV");
    EXPECT_EQ(tlx.GetStrType(gaev), u"TypeParametresGAEV");
    EXPECT_EQ(tlx.GetStrValeur(gaev), u"[OGAEV_IgnorerCoursGAEVRencontres, OGAEV_SymboleGAEVFicheCours, "
                                      u"OGAEV_ForcerAffichageCoursSimpleGAEV]");
    EXPECT_EQ(tlx.GetStrType(Numero(tlx, u"NetSynchro.CheminTache")), u"STRING");

    TOptionsWrapperCommunProduits commun;
    commun.Initialiser();
    EXPECT_EQ(commun.NomOptions(), u"Options CommunProduits");
    EXPECT_EQ(commun.GetNbOptions(), 29);
}

TEST_F(OptionsWrapper, DisplayAndEditingOfEachKind) {
    struct Editeur : TObjetInterfacable, virtual IOptionSaisiesDiverses {
        using inherited = TObjetInterfacable;
        TLX_INTERFACES(IOptionSaisiesDiverses)
    public:
        Editeur() : TObjetInterfacable(true) {}
        String Caption;
        TypeListeString Noms;
        bool Confirme = true;
        bool SaisirValeur(TypeValeurProp& AValeur, const String& ACaption, const TypeListeString& AListeEnum,
                          void*) override {
            Caption = ACaption;
            Noms = AListeEnum;
            if (!Confirme) return false;
            AValeur = TypeValeurProp(int32_t(Six));
            return true;
        }
    };
    TOptionsWrapperTest test;
    test.SetNomOptions(u"Test");
    test.Initialiser();
    ASSERT_EQ(test.GetNbOptions(), 11);
    struct Cas {
        const char16_t* Chemin;
        const char16_t* Type;
        const char16_t* Valeur;
    };
    const Cas cas[] = {
        {u"MesOptions.MaChaine", u"STRING", u"Yep"},
        {u"MesOptions.MesSemaines", u"Set", u"[1..52]"},
        {u"MesOptions.MonEnum", u"TypeEnumPourTest", u"Deux"},
        {u"MesOptions.UnCardinal", u"Cardinal", u"1500"},
        {u"MesOptions.UnExtended", u"Extended", u"3,14159265358979"},
        {u"MesOptions.UnInt64", u"Int64", u"99999999999"},
        {u"NotreBool", u"Boolean", u"FALSE"},
        {u"NotreInt", u"Integer", u"3"},
        {u"TesOptions.TonSetOfNonType", u"Set", u"[1..3,8..9]"},
        {u"TesOptions.TonSetOfType", u"TypeSetOfPourTest", u"[Un, Quatre]"},
        {u"TesOptions.UneDate", u"TDateTime", u"05/11/2001"},
    };
    for (int32_t n = 0; n < 11; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(test.GetStrIdentifiant(n), cas[n].Chemin);
        EXPECT_EQ(test.GetStrType(n), cas[n].Type);
        EXPECT_EQ(test.GetStrValeur(n), cas[n].Valeur);
    }

    // A Boolean toggles without any editor; the live record changes on Valider.
    const int32_t booleen = Numero(test, u"NotreBool");
    EXPECT_TRUE(test.EditerOptionNumero(booleen, nullptr));
    EXPECT_EQ(test.GetStrValeur(booleen), u"TRUE");
    EXPECT_FALSE(test.GetEstValeurParDefaut(booleen));
    EXPECT_FALSE(TestOptionsParametrables.NotreBool);
    test.Valider();
    EXPECT_TRUE(TestOptionsParametrables.NotreBool);

    // Other kinds go through the editor, with the option's value names.
    const int32_t enumeration = Numero(test, u"MesOptions.MonEnum");
    test.EditerOptionNumero(enumeration, nullptr); // no editor: nothing changes
    EXPECT_EQ(test.GetStrValeur(enumeration), u"Deux");
    ComPtr<Editeur> editeur(new Editeur);
    test.SetOptionSaisiesDiverses(editeur);
    test.EditerOptionNumero(enumeration, nullptr);
    EXPECT_EQ(editeur->Caption, u"Modification de MesOptions.MonEnum (TypeEnumPourTest)");
    EXPECT_EQ(editeur->Noms.Count(), 7);
    EXPECT_EQ(test.GetStrValeur(enumeration), u"Six");
    test.Valider();
    EXPECT_EQ(TestOptionsParametrables.MesOptions.MonEnum, Six);
    // A cancelled edit changes nothing, nor does a number without option.
    editeur->Confirme = false;
    test.EditerOptionNumero(Numero(test, u"NotreInt"), nullptr);
    EXPECT_EQ(editeur->Caption, u"Modification de NotreInt (Integer)");
    EXPECT_EQ(test.GetStrValeur(Numero(test, u"NotreInt")), u"3");
    editeur->Confirme = true;
    test.EditerOptionNumero(test.GetNbOptions(), nullptr);
    EXPECT_EQ(test.GetNbOptions(), 11);
    EXPECT_EQ(test.GetStrIdentifiant(test.GetNbOptions()), u"");

    // Ordinals without a name show as numbers.
    test.ValeurOptions().Affecter(u"MesOptions.MonEnum", 7);
    EXPECT_EQ(test.GetStrValeur(enumeration), u"7");
    test.ValeurOptions().Affecter(u"MesOptions.MonEnum", -1);
    EXPECT_EQ(test.GetStrValeur(enumeration), u"-1");
    const TSet<uint8_t, 0, 7> horsNoms{0, 7};
    test.ValeurOptions().AffecterSet(u"TesOptions.TonSetOfType", horsNoms.Data(), 1);
    EXPECT_EQ(test.GetStrValeur(Numero(test, u"TesOptions.TonSetOfType")), u"[Un, 7]");

    // Back to the defaults.
    for (int32_t n = 0; n < test.GetNbOptions(); ++n) test.AffecterValeurParDefautAOptionNumero(n);
    for (int32_t n = 0; n < test.GetNbOptions(); ++n) EXPECT_TRUE(test.GetEstValeurParDefaut(n));

    // A set with names and no member shows the brackets alone.
    TestOptionsParametrables.TesOptions.TonSetOfType.Clear();
    test.Initialiser();
    EXPECT_EQ(test.GetStrValeur(Numero(test, u"TesOptions.TonSetOfType")), u"[]");
    // An option that the defaults lack.
    test.ValeurOptions().Ajouter(u"ZZ", 1);
    EXPECT_THROW(test.GetEstValeurParDefaut(test.GetNbOptions() - 1), EExceptionProprieteInexistante);
    EXPECT_THROW(test.AffecterValeurParDefautAOptionNumero(test.GetNbOptions() - 1),
                 EExceptionProprieteInexistante);
}

TEST_F(OptionsWrapper, SavedDefaultsFollowTheNestedRecordsAndLoadBackUnchanged) {
    TOptionsWrapperTlx tlx;
    tlx.Initialiser();
    tlx.ToFile();
    const std::string texte = Lire("Options Tlx.xml");
    const std::string debut = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                              "<Options>\r\n"
                              "  <Proprietes nom=\"affichage\">\r\n"
                              "    <Boolean nom=\"nouvelaffichage_CoursNonAssuresPourCours\" val=\"0\"/>\r\n"
                              "    <Boolean nom=\"NouvelleSelectionRessourceSubstitut\" val=\"-1\"/>\r\n"
                              "    <Boolean nom=\"numero_cours\" val=\"0\"/>\r\n";
    EXPECT_EQ(texte.substr(0, debut.size()), debut);
    EXPECT_NE(texte.find("    <String nom=\"CheminSupp\">/netsync/api/flux</String>\r\n"), std::string::npos);
    EXPECT_NE(texte.find("<Set nom=\"Ulo_GAEV\">4003"), std::string::npos);

    // Loading the file back: the live record takes the file's values, which are the defaults.
    OptionsVeltrane.debug = true;
    OptionsVeltrane.NetSynchro.CheminTache = u"autre";
    OptionsVeltrane.dev.Ulo_GAEV.Clear();
    TOptionsWrapper::ChargerDepuisFichier(ClassOf<TOptionsWrapperTlx>());
    EXPECT_FALSE(OptionsVeltrane.debug);
    EXPECT_EQ(OptionsVeltrane.NetSynchro.CheminTache, u"/tache/");
    EXPECT_EQ(OptionsVeltrane.dev.Ulo_GAEV, TypeOptionsVeltrane{}.dev.Ulo_GAEV);
    EXPECT_TRUE(Existe("Options Tlx.xml"));
    ASSERT_EQ(Questions::Textes.size(), 1u);
    EXPECT_EQ(
        Questions::Textes[0],
        u"Voulez-vous lire le fichier xml (TOptionsWrapperTlx) d'options alors que le logiciel a été compilé "
        u"en mode release\r\net que le fichier xml ne contient pas forcément les options de production ?");
    tlx.DeleteFile();
    EXPECT_FALSE(Existe("Options Tlx.xml"));
}

TEST_F(OptionsWrapper, WithoutFilesTheDefaultsStayAndNothingIsAsked) {
    ChargerOptionsInternes();
    EXPECT_TRUE(Questions::Textes.empty());
    EXPECT_TRUE(OptionsLibrairies.xi.IgnoreCheckCurrent);
    EXPECT_EQ(OptionsCommunProduits.SMS.PortServeurTest, 80);
    EXPECT_TRUE(OptionsVeltrane.creation_bloc_locale);
}

TEST_F(OptionsWrapper, FilesThatDoNotApplyAreSetAsideAndJournalled) {
    const char* fichier = "Options Librairies.xml";
    // An entry that is no option is left aside; the others apply.
    Ecrire(fichier,
           "<Options><Boolean nom=\"debug\" val=\"-1\"/><Integer nom=\"inconnue\" val=\"5\"/>"
           "<Proprietes nom=\"reseau\"><Cardinal nom=\"TaillePaquetsFlux\" val=\"128\"/></Proprietes>"
           "<Proprietes nom=\"assertions\"><Integer nom=\"asm_int_3\" val=\"2\"/></Proprietes></Options>");
    TOptionsWrapperLibrairies().FromFile();
    EXPECT_TRUE(OptionsLibrairies.debug);
    EXPECT_EQ(OptionsLibrairies.reseau.TaillePaquetsFlux, 128u);
    EXPECT_EQ(OptionsLibrairies.assertions.asm_int_3, cAssertDialogue);
    EXPECT_TRUE(Existe(fichier));

    // An entry of another kind than its option's: what came before it applies, the file goes.
    OptionsLibrairies = TypeOptionsLibrairies{};
    Ecrire(fichier, "<Options><Boolean nom=\"debug\" val=\"-1\"/>"
                    "<Proprietes nom=\"xi\"><Integer nom=\"debugxi\" val=\"1\"/></Proprietes></Options>");
    TOptionsWrapperLibrairies().FromFile();
    EXPECT_TRUE(OptionsLibrairies.debug);
    EXPECT_FALSE(Existe(fichier));

    const char* fautes[] = {"<Options><Boolean nom=\"debug\"",
                            "<Options><Float nom=\"debug\" val=\"1\"/></Options>",
                            "<Options><Integer nom=\"x\" val=\"abc\"/></Options>", ""};
    for (const char* faute : fautes) {
        SCOPED_TRACE(faute);
        Ecrire(fichier, faute);
        TOptionsWrapperLibrairies().FromFile();
        EXPECT_FALSE(Existe(fichier));
        EXPECT_EQ(Lire("Options Librairies.xml.invalide"), faute); // kept aside, the latest
    }

    // Nothing is lost of what happened: the events wait for the journals.
    TJournauxEssai journaux;
    EcrireEvenementsEnAttente(&journaux);
    ASSERT_EQ(journaux.Lignes.size(), 5u);
    const String chemin = FromUtf8((FDossier / fichier).string());
    EXPECT_EQ(journaux.Lignes[0].rfind(u"Application|Avertissement|Fichier d'options invalide|Le fichier "
                                       u"d'options " +
                                           chemin + u" n'a pu être appliqué (",
                                       0),
              0u);
    EXPECT_NE(journaux.Lignes[0].find(u"il a été renommé en " + chemin + u".invalide."), String::npos);

    // The user may refuse: nothing is read and the file stays.
    OptionsLibrairies = TypeOptionsLibrairies{};
    Ecrire(fichier, "<Options><Boolean nom=\"debug\" val=\"-1\"/></Options>");
    Questions::Reponse = IDNO;
    TOptionsWrapperLibrairies().FromFile();
    EXPECT_FALSE(OptionsLibrairies.debug);
    EXPECT_TRUE(Existe(fichier));
}

} // namespace
