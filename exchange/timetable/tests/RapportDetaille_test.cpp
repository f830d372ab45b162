#include "exchange/timetable/RapportDetaille.h"
#include "exchange/timetable/tests/RapportDetailleEssai.h"
#include "foundation/files/Path.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "platform/FileSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

TLX_CLASS_IMPL(TImportMatiereEssai)

namespace {

TDateTime HorlogeRapportEssai() {
    return EncodeDateTime(2026, 9, 3, 8, 15, 30, 0);
}

// The two-line example's report, made at a fixed time.
struct TRapportDeuxMatieres {
    TRapportDeuxMatieres() {
        DefinirHorloge(&HorlogeRapportEssai);
        Essai = std::make_unique<TImportMatiereRapport>(TexteDeuxMatieres());
        DefinirHorloge(nullptr);
    }
    TRapportDetaille& Rapport() { return Essai->Rapport; }
    std::unique_ptr<TImportMatiereRapport> Essai;
};

struct TFichierRapportEssai {
    String Nom = TPath::CheminTemporaire() + u"rapport_" + IntToStr(getpid()) + u".xml";
    ~TFichierRapportEssai() { std::remove(ToUtf8(Nom).c_str()); }
};

} // namespace

TEST(RapportDetaille, OctetsDUnImportDeDeuxMatieres) {
    TRapportDeuxMatieres r;
    EXPECT_EQ(
        r.Rapport().Octets(),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<Import><Table>Matières</Table><Date>03/09/2026 08:15:30</Date>"
        "<Parametres><Origine>0</Origine><Fichier_source>/donnees/matieres.txt</Fichier_source>"
        "<Lignes_entete>0</Lignes_entete><Separateur_champ>;</Separateur_champ>"
        "<Nb_champs_source>2</Nb_champs_source><Nb_champs_associes>2</Nb_champs_associes>"
        "<Encodage_source>UTF-8</Encodage_source>"
        "<Entite_principale nom=\"Matière\" code=\"MATIERE\"/></Parametres>"
        "<Associations><Champ numero=\"1\"><Nom>CODE</Nom><Libelle>Code</Libelle></Champ>"
        "<Champ numero=\"2\"><Nom>LIBELLE</Nom><Libelle>Libellé</Libelle></Champ></Associations>"
        "<Lecture>"
        "<Ligne numero=\"1\" erreur=\"0\"><Texte>MATH;Mathématiques</Texte>"
        "<Champ nom=\"CODE\" Valeur=\"MATH\"/><Champ nom=\"LIBELLE\" Valeur=\"Mathématiques\"/>"
        "<Creation entite=\"Matière\"><Article>12</Article><Champ nom=\"CODE\"/><Champ "
        "nom=\"LIBELLE\"/></Creation>"
        "</Ligne>"
        "<Ligne numero=\"2\" erreur=\"1\"><Texte>;Anglais</Texte>"
        "<Champ nom=\"CODE\" Valeur=\"\"><Corrigee/></Champ><Solution>4</Solution>"
        "<Erreur>Le champ obligatoire \"Code\" est vide</Erreur><Champ nom=\"LIBELLE\" Valeur=\"Anglais\"/>"
        "</Ligne>"
        "</Lecture></Import>\r\n");
    EXPECT_TRUE(r.Rapport().UneErreur());
}

TEST(RapportDetaille, ReluDepuisUnFichierIlRepondAuxRequetes) {
    TRapportDeuxMatieres r;
    TFichierRapportEssai fichier;
    ASSERT_TRUE(r.Rapport().EnregistrerRapport(fichier.Nom));
    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisFichier(fichier.Nom));
    EXPECT_EQ(relu.Octets(), r.Rapport().Octets());
    EXPECT_EQ(relu.EntitePrincipale(), u"Matière");
    EXPECT_EQ(relu.GetEntiteCode(), u"MATIERE");
    EXPECT_EQ(relu.GetStrDate(), u"03/09/2026 08:15:30");
    EXPECT_EQ(relu.GetOrigineSource(), int32_t(tsiTexteAvecSeparateur));
    EXPECT_EQ(relu.GetNomFichierSource(), u"matieres.txt");
    EXPECT_EQ(relu.GetRepertoireFichierSource(), u"/donnees/");
    const int32_t comptes[] = {1, 0, 0, 0, 1, 0, 0, 0};
    for (int32_t k = tlrCreation; k <= tlrModificationAutre; ++k)
        EXPECT_EQ(relu.GetNombrePourTypeLigne(TypeLigneDeRapport(k)), comptes[k]) << k;
    EXPECT_EQ(relu.ListeColonnesEntitePrincipale(), (std::vector<String>{u"CODE", u"LIBELLE"}));
    EXPECT_EQ(relu.GetLibelleColonne(u"LIBELLE"), u"Libellé");
    EXPECT_EQ(relu.GetValeurLigneColonne(tlrCreation, 1, u"LIBELLE"), u"Mathématiques");
    EXPECT_EQ(relu.GetValeurLigneColonne(tlrRefus, 1, u"LIBELLE"), u"Anglais");
    EXPECT_EQ(relu.GetValeurCorrigeeLigneColonne(tlrRefus, 1, u"CODE"), u"<vide>");
    EXPECT_EQ(relu.GetMessageLigneColonne(tlrRefus, 1, u"LIBELLE"),
              (std::vector<String>{u"Le champ obligatoire \"Code\" est vide"}));
    EXPECT_EQ(relu.GetSolutionLigneColonne(tlrRefus, 1, u"LIBELLE"), 4);
    EXPECT_EQ(relu.GetValeurLigneColonne(tlrRefus, 2, u"LIBELLE"), u"");
}

TEST(RapportDetaille, RequetesDUnRapportComplet) {
    TRapportDeuxMatieres r;
    CompleterRapport(r.Rapport());
    TRapportDetaille R;
    ASSERT_TRUE(R.RestaurerDepuisOctets(r.Rapport().Octets()));
    EXPECT_EQ(R.Octets(), r.Rapport().Octets());

    const int32_t comptes[] = {1, 1, 1, 1, 2, 1};
    for (int32_t k = tlrCreation; k <= tlrExistants; ++k)
        EXPECT_EQ(R.GetNombrePourTypeLigne(TypeLigneDeRapport(k)), comptes[k]) << k;
    EXPECT_EQ(R.GetNombrePourTypeLigne(tlrCreationAutre, u"", false),
              1); // the Famille without article is in no list
    EXPECT_EQ(R.GetNombrePourTypeLigne(tlrModificationAutre, u"", false), 1);
    EXPECT_EQ(R.GetNombrePourTypeLigne(tlrCreationAutre, u"Famille", false), 0);
    EXPECT_TRUE(R.EstEntiteMasculin(u"Professeur"));
    EXPECT_FALSE(R.EstEntiteMasculin(u"Classe et partie"));
    EXPECT_EQ(R.GetEntitePluriel(u"Classe et partie"), u"Classes et parties");
    EXPECT_EQ(R.GetEntitePluriel(u"Famille"), u"");

    struct Cas {
        TypeLigneDeRapport Type;
        int32_t Ligne;
        const char16_t* Colonne;
        const char16_t* Valeur;
        const char16_t* Corrigee;
        int32_t Solution;
        const char16_t* MessageValeur;
    } cas[] = {
        {tlrCreationAvecCorrection, 1, u"CODE", u"PHYSIQUE", u"PHYSIQ", 1, u"[ Valeur lue = \"PHYSIQUE\" ]"},
        {tlrCreationAvecCorrection, 1, u"LIBELLE", u"Physique", u"", 0, u""},
        {tlrModification, 1, u"LIBELLE", u"Histoire-géo", u"", 0, u""},
        {tlrRefus, 1, u"CODE", u"", u"<vide>", 4, u""},
        {tlrRefus, 2, u"LIBELLE", u"  ", u"<vide>", 2, u"[ Valeur lue = \"<vide>\" ]"},
        {tlrExistants, 1, u"PROF", u"Durand", u"", 0, u""}, // kind 5 has no solution
        {tlrSuppression, 1, u"CODE", u"", u"", 0, u""},
        {tlrRefus, 3, u"CODE", u"", u"", 0, u""}, // beyond the count
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Type) << "/" << c.Ligne << "/" << ToUtf8(c.Colonne));
        EXPECT_EQ(R.GetValeurLigneColonne(c.Type, c.Ligne, c.Colonne), c.Valeur);
        EXPECT_EQ(R.GetValeurCorrigeeLigneColonne(c.Type, c.Ligne, c.Colonne), c.Corrigee);
        EXPECT_EQ(R.GetSolutionLigneColonne(c.Type, c.Ligne, c.Colonne), c.Solution);
        EXPECT_EQ(R.GetMessageValeurLigneColonne(c.Type, c.Ligne, c.Colonne), c.MessageValeur);
    }
    EXPECT_EQ(R.GetMessageLigneColonne(tlrCreationAvecCorrection, 1, u"CODE"),
              (std::vector<String>{u"Trop longue"}));
    EXPECT_FALSE(R.ExisteMessageLigneColonne(tlrCreationAvecCorrection, 1, u"LIBELLE"));
    EXPECT_FALSE(R.ExisteMessageLigneColonne(tlrCreation, 1, u"CODE")); // kind 0 shows no message
    EXPECT_TRUE(R.ExisteMessageLigneColonne(tlrRefus, 2, u"LIBELLE"));
    EXPECT_TRUE(R.ExisteModificationLigneColonne(tlrModification, 1, u"LIBELLE"));
    EXPECT_FALSE(R.ExisteModificationLigneColonne(tlrModification, 1, u"CODE"));

    // The classes and parts: "3A" with two parts of level 3 under it, "4B" with a coloured part.
    const String classes = u"Classe et partie";
    EXPECT_EQ(R.GetNomAutreEntiteLigne(tlrCreationAutre, 0), classes);
    EXPECT_EQ(R.GetNomAutreEntiteLigne(tlrCreationAutre, 1), u"");
    EXPECT_EQ(R.GetQuantiteAutreEntiteLigne(tlrCreationAutre, 0), 3);
    EXPECT_TRUE(R.AvecDeploiementAutreEntite(tlrCreationAutre, classes));
    EXPECT_EQ(R.ListeColonnesEntite(tlrCreationAutre, classes), (std::vector<String>{u"Groupe"}));
    const auto visibles = [&] {
        std::vector<std::tuple<String, int32_t, int32_t, bool>> rangs; // sort text, level, children, created
        TypeAffichageRapport a;
        for (int32_t i = 1; R.GetElementAutreEntite(tlrCreationAutre, classes, i, a); ++i)
            rangs.emplace_back(a.ValeurTriChaine, a.Niveau, a.NombreFils, a.EstCree);
        return rangs;
    };
    using TRang = std::tuple<String, int32_t, int32_t, bool>;
    EXPECT_EQ(visibles(), (std::vector<TRang>{{u"3A", 1, 2, false}, {u"4B", 1, 1, false}}));
    EXPECT_EQ(R.GetNombrePourTypeLigne(tlrCreationAutre, classes, true), 2);
    EXPECT_EQ(R.GetValeurLigneColonne(tlrCreationAutre, classes, 1, u"Groupe"), u"3A");
    R.DeployerAutreEntiteLigne(tlrCreationAutre, classes, 1);
    EXPECT_EQ(visibles(), (std::vector<TRang>{{u"3A", 1, 2, false},
                                              {u"3AG1Latin", 3, 0, true},
                                              {u"3AG2Grec", 3, 0, true},
                                              {u"4B", 1, 1, false}}));
    EXPECT_EQ(R.GetValeurLigneColonne(tlrCreationAutre, classes, 3, u"Groupe"), u"Grec");
    R.DeployerAutreEntiteLigne(tlrCreationAutre, classes, 1);
    EXPECT_EQ(R.GetNombrePourTypeLigne(tlrCreationAutre, classes, true), 2);
    R.DeployerAutreEntite(tlrCreationAutre, classes, true);
    ASSERT_EQ(R.GetNombrePourTypeLigne(tlrCreationAutre, classes, true), 7);
    TypeAffichageRapport partie;
    ASSERT_TRUE(R.GetElementAutreEntite(tlrCreationAutre, classes, 5, partie));
    EXPECT_EQ(partie.ValeurTriChaine, u"4BG3G3");
    EXPECT_EQ(partie.CouleurTri, 16711935u);
    EXPECT_EQ(partie.NumeroLigne, 3);
    EXPECT_EQ(partie.Occurence, 2u);
    R.DeployerAutreEntite(tlrCreationAutre, classes, false);
    EXPECT_EQ(R.GetNombrePourTypeLigne(tlrCreationAutre, classes, true), 2);
    // A report read back is coloured again like a new one.
    R.AjouterCouleurTri(7, u"65280");
    EXPECT_NE(R.Octets().find("<Tri numero=\"7\" couleur=\"65280\">G3</Tri>"), std::string::npos);

    // The teacher changed on the side: his column read through its alias, marked changed.
    EXPECT_EQ(R.GetNomAutreEntiteLigne(tlrModificationAutre, 0), u"Professeur");
    EXPECT_FALSE(R.AvecDeploiementAutreEntite(tlrModificationAutre, u"Professeur"));
    EXPECT_EQ(R.ListeColonnesEntite(tlrModificationAutre, u"Professeur"), (std::vector<String>{u"NOM"}));
    EXPECT_EQ(R.GetLibelleColonne(u"NOM"), u"Nom du professeur");
    EXPECT_EQ(R.GetValeurLigneColonne(tlrModificationAutre, u"Professeur", 1, u"NOM"), u"Durand");
    EXPECT_TRUE(R.ExisteModificationLigneColonne(tlrModificationAutre, u"Professeur", 1, u"NOM"));
    EXPECT_FALSE(R.ExisteModificationLigneColonne(tlrModificationAutre, u"Professeur", 2, u"NOM"));
}

TEST(RapportDetaille, RegleDEcritureDesValeursEtDesEntites) {
    TRapportDeuxMatieres r;
    TRapportDetaille& R = r.Rapport();
    TNoeudXML l = R.AjouterLigneLue(3, u"X");
    TypeValeur v;
    v.InitIcone(3, u"icone", u"aide");
    R.AjouterValeurLigneLue(l, u"C", v, SEI_Modification, u"m1", u"a");
    R.AjouterValeurLigneLue(l, u"C", u"autre", SEI_ValeurDefaut, u"m2", u"b");
    R.AjouterValeurLigneLue(l, u"C", u"", SEI_ImportImpossible, u"ignoré", u"c");
    R.AjouterValeurLigneLue(99, u"C", SEI_PasDeSolution, u"sans ligne"); // no such line: nothing
    EXPECT_EQ(l.Xml(), u"<Ligne numero=\"3\" erreur=\"1\"><Texte>X</Texte>"
                       u"<Champ nom=\"C\" Valeur=\"3\" Icone=\"icone\" Hint=\"aide\"><Corrigee>b</Corrigee>"
                       u"<Erreur>m1</Erreur><Solution>3</Solution><Erreur>m2</Erreur></Champ></Ligne>");
    l = R.AjouterLigneLue(4, u"Y");
    R.AjouterCreationEntite(u"Famille", 0, {u"Nom", u"Langues"});
    R.AjouterCreationEntite(u"Classe et partie", 2, 3,
                            {u"Classe", u"3A", u"Groupe", u"Latin"}); // too few for links
    R.ChampsModifies().Ajouter(u"NOM", u"x", true);
    R.AjouterModificationEntite(u"Professeur", 3, {u"PRENOM", u"Paul"});
    EXPECT_EQ(R.ChampsModifies().NombreElements(), 1); // left alone by the array form
    R.AjouterModificationEntite(u"Professeur", 3);
    EXPECT_EQ(R.ChampsModifies().NombreElements(), 0);
    EXPECT_EQ(l.Xml(),
              u"<Ligne numero=\"4\" erreur=\"0\"><Texte>Y</Texte><Creation_autre entite=\"Famille\"/>"
              u"<Creation entite=\"Classe et partie\" niveau=\"3\"><Article>2</Article>"
              u"<Champ nom=\"Classe\" Valeur=\"3A\"/><Champ nom=\"Groupe\" Valeur=\"Latin\"/></Creation>"
              u"<Modification entite=\"Professeur\"><Article>3</Article>"
              u"<Champ nom=\"PRENOM\" modif=\"1\" Valeur=\"Paul\"/></Modification>"
              u"<Modification entite=\"Professeur\"><Article>3</Article>"
              u"<Champ nom=\"NOM\" modif=\"1\" Valeur=\"x\"/></Modification></Ligne>");
    // Without a current line the entity operations write nothing.
    R.SetNumeroLigne(50);
    const std::string avant = R.Octets();
    R.AjouterCreationEntite(u"Matière", 20, {u"CODE", u"Z"});
    R.AjouterSuppressionEntite(u"Matière", 20);
    EXPECT_EQ(R.Octets(), avant);
}

// An entity's field leaves out its value when it is the value read on its line, whatever the
// order the fields come in, and only against the current line's values: a line read before
// with the same fields does not count.
TEST(RapportDetaille, UneEntiteSeCompareAuxValeursDeSaLigne) {
    TRapportDeuxMatieres r;
    TRapportDetaille& R = r.Rapport();
    TNoeudXML l = R.AjouterLigneLue(3, u"a;b;c;d");
    for (const char16_t* champ : {u"A", u"B", u"C", u"D"}) R.AjouterValeurLigneLue(l, champ, String(champ).append(u"1"));
    l = R.AjouterLigneLue(4, u"a;b");
    R.AjouterValeurLigneLue(l, u"A", u"A2");
    R.AjouterValeurLigneLue(l, u"B", u"B2");
    R.AjouterValeurLigneLue(l, u"A", u"A3"); // the first value read stays
    R.AjouterCreationEntite(u"Professeur", 5, {u"B", u"B2", u"C", u"C1", u"A", u"A2", u"B", u"x"});
    R.AjouterValeurLigneLue(3, u"D", SEI_AIgnorer, u"plus tard"); // an earlier line, by its number
    EXPECT_EQ(l.Xml(), u"<Ligne numero=\"4\" erreur=\"0\"><Texte>a;b</Texte>"
                       u"<Champ nom=\"A\" Valeur=\"A2\"/><Champ nom=\"B\" Valeur=\"B2\"/>"
                       u"<Creation entite=\"Professeur\"><Article>5</Article><Champ nom=\"B\"/>"
                       u"<Champ nom=\"C\" Valeur=\"C1\"/><Champ nom=\"A\"/><Champ nom=\"B\" Valeur=\"x\"/>"
                       u"</Creation></Ligne>");
    EXPECT_EQ(l.PreviousSibling().Xml(),
              u"<Ligne numero=\"3\" erreur=\"1\"><Texte>a;b;c;d</Texte><Champ nom=\"A\" Valeur=\"A1\"/>"
              u"<Champ nom=\"B\" Valeur=\"B1\"/><Champ nom=\"C\" Valeur=\"C1\"/>"
              u"<Champ nom=\"D\" Valeur=\"D1\"><Corrigee/><Erreur>plus tard</Erreur><Solution>2</Solution></Champ></Ligne>");
}

TEST(RapportDetaille, UnTexteQueXMLNePeutTenirEstRemplaceParLeMessage) {
    TRapportDeuxMatieres r;
    TRapportDetaille& R = r.Rapport();
    TNoeudXML l = R.AjouterLigneLue(3, String(u"A\0B", 3));
    R.AjouterValeurLigneLue(l, u"CODE", u"\x01");
    R.AjouterValeurLigneLue(l, u"LIBELLE", u"a\rb\U0001F600");
    EXPECT_EQ(
        l.Xml(),
        u"<Ligne numero=\"3\" erreur=\"0\"><Texte>Le texte contient un caractère interdit (code 0)</Texte>"
        u"<Champ nom=\"CODE\" Valeur=\"Le texte contient un caractère interdit (code 1)\"/>"
        u"<Champ nom=\"LIBELLE\" Valeur=\"a&#13;b\U0001F600\"/></Ligne>");
    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisOctets(R.Octets()));
    EXPECT_EQ(relu.GetValeurLigneColonne(tlrExistants, 1, u"LIBELLE"), u"a\rb\U0001F600");
    // A character refused or admitted wherever it stands in a longer text.
    const struct {
        char16_t Caractere;
        bool Admis;
    } cas[] = {{0x01, false}, {0x1F, false}, {0xFFFE, false}, {0xDC00, false}, {0xD800, false},
               {0x09, true},  {0x20, true},  {0x7FFF, true},  {0x8000, true},  {0xE000, true}};
    for (const auto& c : cas)
        for (size_t position = 0; position < 10; ++position) {
            SCOPED_TRACE(testing::Message() << int(c.Caractere) << " at " << position);
            String texte = u"abcdefghij";
            texte[position] = c.Caractere;
            R.AjouterValeurLigneLue(R.AjouterLigneLue(9, u"x"), u"CODE", texte);
            const TNoeudXML champ = R.Document().DocumentElement().SelectSingleNode(u"Lecture/Ligne[last()]/Champ");
            EXPECT_EQ(champ.GetAttribute(u"Valeur"),
                      c.Admis ? texte : Format(rapport_messages::RS_CaractereInterdit, int32_t(c.Caractere)));
        }
}

TEST(RapportDetaille, SansLigneSesColonnesSontLesNumerosAssocies) {
    TRapportDeuxMatieres r;
    const std::string octets = r.Rapport().Octets();
    const size_t debut = octets.find("<Lecture>"), fin = octets.find("</Lecture>");
    TRapportDetaille relu;
    ASSERT_TRUE(relu.RestaurerDepuisOctets(octets.substr(0, debut) + "<Lecture/>" + octets.substr(fin + 10)));
    EXPECT_EQ(relu.ListeColonnesEntitePrincipale(), (std::vector<String>{u"1", u"2"}));
    EXPECT_EQ(relu.GetLibelleColonne(u"2"), u"Libellé");
}

TEST(RapportDetaille, SansEntitePrincipaleRienNEstEcrit) {
    TRapportDetaille R;
    TFichierRapportEssai fichier;
    EXPECT_TRUE(R.EnregistrerRapport(fichier.Nom));
    EXPECT_FALSE(TPath::Exists(fichier.Nom));
    TRapportDeuxMatieres r;
    EXPECT_THROW(r.Rapport().EnregistrerRapport(u"/dossier/absent/rapport.xml"), EFCreateError);
}

TEST(RapportDetaille, UnRapportMalFormeEstRefuseSansLever) {
    TRapportDeuxMatieres r;
    const std::string bon = r.Rapport().Octets();
    const auto remplacer = [&](const std::string& ADe, const std::string& APar) {
        std::string s = bon;
        const size_t p = s.find(ADe);
        EXPECT_NE(p, std::string::npos) << ADe;
        return p == std::string::npos ? s : s.replace(p, ADe.size(), APar);
    };
    std::string imbrique = "<?xml version=\"1.0\"?><Import>";
    for (int i = 0; i < 100000; ++i) imbrique += "<a>";
    std::string profond = bon;
    profond.insert(profond.find("</Import>"), "<a><b><c><d><e><f><g><h></h></g></f></e></d></c></b></a>");
    struct Cas {
        const char* Nom;
        std::string Octets;
    } cas[] = {
        {"vide", ""},
        {"pas du XML", "Import;Table"},
        {"coupé", bon.substr(0, bon.size() / 2)},
        {"autre racine", remplacer("<Import>", "<Export>")},
        {"numéro de ligne", remplacer("<Ligne numero=\"2\"", "<Ligne numero=\"deux\"")},
        {"niveau", remplacer("<Creation entite", "<Creation niveau=\"1x\" entite")},
        {"solution de ligne", remplacer("<Solution>4</Solution>", "<Solution>quatre</Solution>")},
        {"origine", remplacer("<Origine>0</Origine>", "<Origine>zéro</Origine>")},
        {"couleur", remplacer("</Creation>", "<Tri numero=\"1\" couleur=\"rouge\">x</Tri></Creation>")},
        {"100 000 éléments imbriqués", imbrique},
        {"plus profond qu'un rapport", profond},
        {"entités", "<?xml version=\"1.0\"?><!DOCTYPE Import [<!ENTITY a \"aaaa\">]><Import>&a;</Import>"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TRapportDetaille relu;
        EXPECT_FALSE(relu.RestaurerDepuisOctets(c.Octets));
        EXPECT_EQ(relu.GetNombrePourTypeLigne(tlrRefus), 0);
        EXPECT_EQ(relu.EntitePrincipale(), u"");
    }
    TRapportDetaille relu;
    EXPECT_FALSE(relu.RestaurerDepuisFichier(u"/dossier/absent/rapport.xml"));
}
