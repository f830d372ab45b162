#include "exchange/framework/ChampsStandards.h"
#include "exchange/framework/SimulationImport.h"
#include "exchange/timetable/ImportAvecRapportDetaille.h"
#include "exchange/timetable/RapportDetaille.h"
#include "foundation/files/Path.h"
#include "foundation/rtl/Streams.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Pupils: a name of 5 characters at most and a first name (both mandatory), an age, and a
// guardian of whom one of two names is needed. A pupil named "Refus" is refused by the import.
class TImportEleveRapportEssai : public TImportAvecRapportDetaille {
    TLX_CLASS(TImportEleveRapportEssai, TImportAvecRapportDetaille)
public:
    void DeclarerChamps() override {
        AjouterChamp(Nom = new TChampImportString(u"NOM", true, 5));
        AjouterChamp(Prenom = new TChampImportString(u"PRENOM", true));
        AjouterChamp(Age = new TChampImportInteger(u"AGE", false, 0, 20));
        AjouterChamp(new TChampImportExport(
            u"RESPONSABLE", true,
            {new TChampImportString(u"PERE", false), new TChampImportString(u"MERE", false)}));
    }
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                      const TypeHandlerImportExport& AHandlerErreur) override {
        TImportAvecRapportDetaille::ValiderTuple(ANumeroLigne, ACorresp, AHandlerErreur);
        if (FEnSimulation) return true;
        if (Nom->FVal == u"Refus") {
            AjouterErreurLigne(u"Elève refusé");
            return false;
        }
        AjouterCreationEntite(u"Elève", ++Dernier, {u"NOM", Nom->FVal, u"AGE", Age->StrValeur()});
        return true;
    }
    void EnregistrerRapportImport() override { ++Enregistrements; }

    using TImportAvecRapportDetaille::AJouterChampModifie;
    using TImportAvecRapportDetaille::AjouterErreurChamp;
    using TImportAvecRapportDetaille::AjouterErreurCreationChamp;
    using TImportAvecRapportDetaille::AjouterErreurModificationChamp;
    using TImportAvecRapportDetaille::AjouterModificationEntite;
    using TImportAvecRapportDetaille::AuMoinsUnChampModifie;

    TChampImportString* Nom = nullptr;
    TChampImportString* Prenom = nullptr;
    TChampImportInteger* Age = nullptr;
    uint32_t Dernier = 0;
    int32_t Enregistrements = 0;
};

// The import of a text (";" between values, five on the first line), the columns mapped in order.
struct TImportElevesRapport {
    TMemoryStream Flux;
    TViewImportSimulation Vue{tsiTexteAvecSeparateur};
    TViewImportExportTable Table{u"Elèves",
                                 ClassOf<TImportEleveRapportEssai>(),
                                 {{u"NOM", u"Nom", 5},
                                  {u"PRENOM", u"Prénom", 20},
                                  {u"AGE", u"Age", 3},
                                  {u"PERE", u"Père", 20},
                                  {u"MERE", u"Mère", 20}},
                                 {}};
    TCorrespondanceImport Correspondance{true};
    TRapportDetaille Rapport;
    TImportEleveRapportEssai* Import = dynamic_cast<TImportEleveRapportEssai*>(Table.Table());
    std::unique_ptr<TSourceImport> Source;

    explicit TImportElevesRapport(const std::string& ATexte) {
        Flux.WriteBuffer(ATexte.data(), int32_t(ATexte.size()));
        Flux.SetPosition(0);
        Vue.ViewSourceTxt()->FSeparateurChamps = u';';
        Vue.ViewSourceTxt()->FAvecEntete = false;
        Vue.SetFichier(&Flux, u"eleves.txt");
        Source = Vue.InitSourceImport(false);
        TCorrespondanceImport* correspondance = &Correspondance;
        Source->InitialiserCorrespondance(correspondance);
        const char16_t* champs[] = {u"NOM", u"PRENOM", u"AGE", u"PERE", u"MERE"};
        for (int i = 0; i < 5; ++i)
            Correspondance.Associer(IntToStr(i + 1), Import->ChercherChampParNom(champs[i]));
        Rapport.DefinitionTable(&Vue, &Table, &Correspondance);
        Rapport.DefinirEntitePrincipale(u"Elève", u"ELEVE");
        Import->SetRapportDetaille(&Rapport);
    }
    int32_t Lancer() { return Import->LancerImport(Source.get(), &Correspondance, nullptr); }
    String Ligne(int32_t ANumero) {
        for (const TNoeudXML& l : Rapport.Document().DocumentElement().SelectNodes(u"Lecture/Ligne"))
            if (l.GetAttribute(u"numero") == IntToStr(ANumero)) return l.Xml();
        return {};
    }
};

} // namespace

TLX_CLASS_IMPL(TImportEleveRapportEssai)

TEST(ImportAvecRapportDetaille, ChaqueValeurEtChaqueEchecDansLeRapport) {
    TImportElevesRapport essai("Dupontel;Jean;x;Paul;\r\n"
                               "Martin;Luc\r\n"
                               ";Anne;12;;Marie\r\n"
                               "Refus;Eve;9;Paul;\r\n"
                               "Petit;Léa;7;;Marie\r\n");
    EXPECT_EQ(essai.Lancer(), 2);
    EXPECT_EQ(essai.Import->Enregistrements, 1);
    // Corrected values: the name cut, the age back to its default; the pupil created.
    EXPECT_EQ(
        essai.Ligne(1),
        u"<Ligne numero=\"1\" erreur=\"1\"><Texte>Dupontel;Jean;x;Paul;</Texte>"
        u"<Champ nom=\"NOM\" Valeur=\"Dupontel\"><Corrigee>Dupon</Corrigee>"
        u"<Erreur>La valeur \"Dupontel\" est trop longue (5 caractères maximum)</Erreur>"
        u"<Solution>1</Solution></Champ>"
        u"<Champ nom=\"PRENOM\" Valeur=\"Jean\"/>"
        u"<Champ nom=\"AGE\" Valeur=\"x\"><Corrigee>0</Corrigee>"
        u"<Erreur>La valeur \"x\" n'est pas un nombre entier valide.</Erreur><Solution>3</Solution></Champ>"
        u"<Champ nom=\"PERE\" Valeur=\"Paul\"/><Champ nom=\"MERE\" Valeur=\"\"/>"
        u"<Creation entite=\"Elève\"><Article>1</Article><Champ nom=\"NOM\" Valeur=\"Dupon\"/>"
        u"<Champ nom=\"AGE\" Valeur=\"0\"/></Creation></Ligne>");
    // A short line: the missing values read as empty; neither guardian is given, each is
    // ignored and the line refused.
    EXPECT_EQ(
        essai.Ligne(2),
        u"<Ligne numero=\"2\" erreur=\"1\"><Texte>Martin;Luc</Texte>"
        u"<Champ nom=\"NOM\" Valeur=\"Martin\"><Corrigee>Marti</Corrigee>"
        u"<Erreur>La valeur \"Martin\" est trop longue (5 caractères "
        u"maximum)</Erreur><Solution>1</Solution></Champ>"
        u"<Champ nom=\"PRENOM\" Valeur=\"Luc\"/><Champ nom=\"AGE\" Valeur=\"\"/>"
        u"<Champ nom=\"PERE\" Valeur=\"\"><Corrigee/><Erreur>Le champ obligatoire \"Père\" est vide</Erreur>"
        u"<Solution>2</Solution></Champ>"
        u"<Champ nom=\"MERE\" Valeur=\"\"><Corrigee/><Erreur>Le champ obligatoire \"Mère\" est vide</Erreur>"
        u"<Solution>2</Solution></Champ>"
        u"<Solution>4</Solution><Erreur>Le champ obligatoire \"Père\" est vide</Erreur>"
        u"<Erreur>Le champ obligatoire \"Mère\" est vide</Erreur></Ligne>");
    // An empty mandatory name has no remedy.
    EXPECT_EQ(essai.Ligne(3),
              u"<Ligne numero=\"3\" erreur=\"1\"><Texte>;Anne;12;;Marie</Texte>"
              u"<Champ nom=\"NOM\" Valeur=\"\"><Corrigee/></Champ><Solution>4</Solution>"
              u"<Erreur>Le champ obligatoire \"Nom\" est vide</Erreur><Champ nom=\"PRENOM\" Valeur=\"Anne\"/>"
              u"<Champ nom=\"AGE\" Valeur=\"12\"/><Champ nom=\"PERE\" Valeur=\"\"/>"
              u"<Champ nom=\"MERE\" Valeur=\"Marie\"/></Ligne>");
    // Refused by the import's own validation.
    EXPECT_EQ(
        essai.Ligne(4),
        u"<Ligne numero=\"4\" erreur=\"1\"><Texte>Refus;Eve;9;Paul;</Texte>"
        u"<Champ nom=\"NOM\" Valeur=\"Refus\"/><Champ nom=\"PRENOM\" Valeur=\"Eve\"/>"
        u"<Champ nom=\"AGE\" Valeur=\"9\"/><Champ nom=\"PERE\" Valeur=\"Paul\"/>"
        u"<Champ nom=\"MERE\" Valeur=\"\"/><Solution>4</Solution><Erreur>Elève refusé</Erreur></Ligne>");

    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisOctets(essai.Rapport.Octets()));
    const int32_t comptes[] = {1, 1, 0, 0, 3, 0};
    for (int32_t k = tlrCreation; k <= tlrExistants; ++k)
        EXPECT_EQ(relu.GetNombrePourTypeLigne(TypeLigneDeRapport(k)), comptes[k]) << k;
}

TEST(ImportAvecRapportDetaille, AidesDesImportsDerives) {
    TImportElevesRapport essai("Petit;Lea;7;;Marie\r\nGrand;Tom;8;Paul;\r\n");
    essai.Lancer();
    TImportEleveRapportEssai& import = *essai.Import;
    TRapportDetaille& R = essai.Rapport;
    // A preview validates its own tuples: the report's current line stays.
    import.FEnSimulation = true;
    import.TImportAvecRapportDetaille::ValiderTuple(1, &essai.Correspondance, nullptr);
    EXPECT_EQ(R.NumeroLigne(), 2);
    import.FEnSimulation = false;
    import.TImportAvecRapportDetaille::ValiderTuple(1, &essai.Correspondance, nullptr);
    EXPECT_EQ(R.NumeroLigne(), 1);
    EXPECT_FALSE(import.AuMoinsUnChampModifie());
    import.Nom->FVal = u"Petit";
    import.AJouterChampModifie(import.Nom);
    import.AJouterChampModifie(import.Nom); // modified entries are never merged
    import.AJouterChampModifie({u"AGE", u"8"});
    EXPECT_TRUE(import.AuMoinsUnChampModifie());
    import.AjouterModificationEntite(u"Elève", 1);
    EXPECT_FALSE(import.AuMoinsUnChampModifie());
    import.AjouterErreurChamp(u"AGE", u"Age hors classe");
    import.AjouterErreurModificationChamp(import.Prenom);
    import.AjouterErreurCreationChamp(import.Age);
    EXPECT_EQ(
        essai.Ligne(1),
        u"<Ligne numero=\"1\" erreur=\"1\"><Texte>Petit;Lea;7;;Marie</Texte>"
        u"<Champ nom=\"NOM\" Valeur=\"Petit\"/><Champ nom=\"PRENOM\" Valeur=\"Lea\">"
        u"<Corrigee/><Erreur>Echec de la mise à jour</Erreur><Solution>2</Solution></Champ>"
        u"<Champ nom=\"AGE\" Valeur=\"7\"><Corrigee/><Erreur>Age hors classe</Erreur><Solution>2</Solution>"
        u"<Erreur>Echec de la création</Erreur></Champ>"
        u"<Champ nom=\"PERE\" Valeur=\"\"/><Champ nom=\"MERE\" Valeur=\"Marie\"/>"
        u"<Creation entite=\"Elève\"><Article>1</Article><Champ nom=\"NOM\"/><Champ nom=\"AGE\"/></Creation>"
        u"<Modification entite=\"Elève\"><Article>1</Article><Champ nom=\"NOM\" modif=\"1\"/>"
        u"<Champ nom=\"NOM\" modif=\"1\"/><Champ nom=\"AGE\" modif=\"1\" "
        u"Valeur=\"8\"/></Modification></Ligne>");
}

TEST(ImportAvecRapportDetaille, LeRapportParDefautVaDansLeDossierTemporaire) {
    // The table's label makes one part of the file's name: it cannot climb out of the folder.
    // Two imports of the same table each create a file of their own, for their owner only.
    const String dossier = TPath::CheminTemporaire() + u"rapport_import_" + IntToStr(getpid());
    ASSERT_EQ(system(("mkdir -p " + ToUtf8(dossier)).c_str()), 0);
    const char* ancien = getenv("TMPDIR");
    const std::string ancienTmp = ancien ? ancien : "";
    setenv("TMPDIR", ToUtf8(dossier).c_str(), 1);
    struct TImportParDefaut : TImportAvecRapportDetaille {
        void DeclarerChamps() override {}
        void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}
    };
    for (const char* ligne : {"Petit;Lea;7;;Marie\r\n", "Grand;Paul;8;;Marie\r\n"}) {
        TImportParDefaut import;
        TImportElevesRapport essai(ligne);
        TViewImportExportTable table(u"../Elèves", nullptr, {}, {});
        essai.Rapport.DefinitionTable(&essai.Vue, &table, &essai.Correspondance);
        essai.Rapport.DefinirEntitePrincipale(u"Elève", u"ELEVE");
        import.SetRapportDetaille(&essai.Rapport);
        import.FinaliserImport();
    }
    std::vector<std::filesystem::path> fichiers;
    for (const auto& e : std::filesystem::directory_iterator(ToUtf8(dossier))) fichiers.push_back(e.path());
    ASSERT_EQ(fichiers.size(), 2u);
    for (const auto& f : fichiers) {
        const std::string nom = f.filename().string();
        EXPECT_EQ(nom.rfind("Import__._Elèves_", 0), 0u) << nom;
        EXPECT_EQ(nom.size(), std::string("Import__._Elèves_XXXXXX.Xml").size()) << nom;
        EXPECT_TRUE(nom.ends_with(".Xml")) << nom;
        EXPECT_EQ(std::filesystem::status(f).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        TRapportDetaille relu;
        EXPECT_TRUE(relu.RestaurerDepuisFichier(FromUtf8(f.string())));
        EXPECT_EQ(relu.TableContenue(), u"../Elèves");
        std::filesystem::remove(f);
    }
    rmdir(ToUtf8(dossier).c_str());
    if (ancien)
        setenv("TMPDIR", ancienTmp.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

TEST(ImportAvecRapportDetaille, EntreesHostiles) {
    // A 1 MB value (over the source's cap: the line is refused and the value never copied whole),
    // a NUL (written as the document model's refusal, removed by the correction), a lone CR that
    // ends its line.
    std::string texte = "Long" + std::string(1 << 20, 'x') + ";Jean;1;Paul;\r\n";
    texte += std::string("Ni\0l;Jean;2;Paul;\r\n", 19);
    texte += "Cr;Jean;3;Paul;\rCr2;Luc;4;Paul;\r\n";
    TImportElevesRapport essai(texte);
    EXPECT_EQ(essai.Lancer(), 3);
    const std::string octets = essai.Rapport.Octets();
    EXPECT_LT(octets.size(), 16000u);
    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisOctets(octets));
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrRefus), 1);
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrCreationAvecCorrection), 1);
    EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrCreation), 2);
    EXPECT_EQ(relu.GetValeurLigneColonne(tlrCreationAvecCorrection, 1, u"NOM"),
              u"Le texte contient un caractère interdit (code 0)");
    EXPECT_EQ(relu.GetValeurCorrigeeLigneColonne(tlrCreationAvecCorrection, 1, u"NOM"), u"Nil");
    EXPECT_EQ(relu.GetValeurLigneColonne(tlrCreation, 1, u"NOM"), u"Cr");
    EXPECT_EQ(relu.GetValeurLigneColonne(tlrCreation, 2, u"NOM"), u"Cr2");
}
