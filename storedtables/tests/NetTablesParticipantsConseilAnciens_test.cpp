// The council participants and presidents of this product's bases before 20, made staff members
// as they are read, and the presidents convoked to their councils once the base is read.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "storedtables/tables/NetTableBrv_Cours.h"
#include "storedtables/tables/NetTableBrv_ParticipantsConseilAnciens.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/LecteursAnciensCassesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;
using stockes_essai::OctetsEnregistrement;

TEST(NetTablesParticipantsConseilAnciens, RecordsHaveTheirExactBytes) {
    TypeNetAutreParticipantConseilTLXAvant16 autre{};
    autre.Ident = 1;
    autre.IdentCivilite = 2;
    autre.Nom = u"Roux";
    autre.Prenom = u"Luc";
    autre.Fonction = u"Parent";
    autre.Adresse3 = u"BP";
    autre.CodePostal = u"29000";
    autre.IdentVille = 3;
    autre.IdentPays = 4;
    autre.EMail = u"l@r";
    autre.Telephone = u"02";
    autre.TelephonePortable = u"06";
    autre.AvecSMS = true;
    Octets a;
    a.U32(1).U32(2);
    ChaineCourte(a, 30, "Roux");
    ChaineCourte(a, 30, "Luc");
    ChaineCourte(a, 16, "Parent");
    ChaineCourte(a, 32, "");
    ChaineCourte(a, 32, "");
    ChaineCourte(a, 32, "BP");
    ChaineCourte(a, 32, "");
    ChaineCourte(a, 5, "29000");
    a.U32(3).U32(4);
    ChaineCourte(a, 50, "l@r");
    ChaineCourte(a, 20, "02");
    ChaineCourte(a, 20, "06");
    a.U8(1);
    EXPECT_EQ(OctetsEnregistrement(autre).size(), 637u);
    EXPECT_EQ(OctetsEnregistrement(autre), TBytes(a));

    TypeNetPresidentConseilTLXAvant1600 president{};
    president.Ident = 1;
    president.Nom = u"Roux";
    president.AvecSMS = true;
    Octets p;
    p.U32(1).U32(0);
    ChaineCourte(p, 30, "Roux");
    ChaineCourte(p, 30, "");
    for (int i = 0; i < 4; ++i) ChaineCourte(p, 32, "");
    ChaineCourte(p, 5, "");
    p.U32(0).U32(0);
    ChaineCourte(p, 50, "");
    ChaineCourte(p, 20, "");
    ChaineCourte(p, 20, "");
    p.U8(1);
    EXPECT_EQ(OctetsEnregistrement(president).size(), 603u);
    EXPECT_EQ(OctetsEnregistrement(president), TBytes(p));

    EXPECT_EQ(OctetsEnregistrement(TypeNetParticipantConseilTLXAvantBrivel{5, 6, u"Roux", u"Luc", u"Maire", 7}),
              TBytes(Octets().U32(5).U32(6).Chaine("Roux").Chaine("Luc").Chaine("Maire").U32(7)));
}

TEST(NetTablesParticipantsConseilAnciens, FactoriesPickTheLayoutOfTheBaseRead) {
    const struct {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        std::string Classe;
    } cas[] = {
        {PVQ_TLX, {15, 9, 0, 0}, u"AUTREPARTICIPANTCONSEIL", "TNetAutreParticipantConseilTLXAvant1600"},
        {PVQ_TLX, {16, 0, 0, 0}, u"AUTREPARTICIPANTCONSEIL", "TNetAutreParticipantConseilTLXAvantBrivel"},
        {PVQ_TLX, {19, 9, 0, 0}, u"AUTREPARTICIPANTCONSEIL", "TNetAutreParticipantConseilTLXAvantBrivel"},
        {PVQ_TLX, {20, 0, 0, 0}, u"AUTREPARTICIPANTCONSEIL", "-"},
        {PVQ_VARENTA, {15, 0, 0, 0}, u"AUTREPARTICIPANTCONSEIL", "-"},
        {PVQ_TLX, {15, 0, 0, 0}, u"PRESIDENTCONSEILTLXAVANTBRIVEL", "TNetPresidentConseilTLXAvant1600"},
        {PVQ_TLX, {16, 0, 0, 0}, u"PRESIDENTCONSEILTLXAVANTBRIVEL", "TNetPresidentConseilTLXAvantBRIVEL"},
        {PVQ_TLX, {20, 0, 0, 0}, u"PRESIDENTCONSEILTLXAVANTBRIVEL", "-"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, u"PRESIDENTCONSEILTLXAVANTBRIVEL", "-"},
    };
    for (const auto& k : cas)
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, k.Table), k.Classe)
            << ToUtf8(k.Table) << " " << ToUtf8(k.Version.EnChaine(u"."));
}

struct BaseTlx15 {
    BaseTlx15() { VersionEssai(C, PVQ_TLX, {15, 0, 0, 0}); }
    TBaseXiBrvEssai& B() { return *C.BaseXi; }
    TypePersonnel Traduit(const char16_t* AConvertisseur, uint32_t AIdent) {
        const uint32_t numero = C.Net->DictionnaireConvertisseurs()->Translater(AConvertisseur, AIdent);
        if (numero == 0) throw Exception(u"Sans traduction");
        return B().XiPersonnel()->GetArticleExistant(numero)->Contenu();
    }
    TCoupleBrvEssai C;
};

TypeNetAutreParticipantConseilTLXAvant16 Autre(uint32_t AIdent, const char16_t* ANom, const char16_t* AFonction) {
    TypeNetAutreParticipantConseilTLXAvant16 r{};
    r.Ident = AIdent;
    r.Nom = ANom;
    r.Prenom = u"Jo";
    r.Fonction = AFonction;
    return r;
}

// Participants and presidents found by name or made: an incompatible namesake gives "_" and the
// surname, the same name twice one staff member, a nameless civility none, text messages alone
// an address, a label with blanks the function of the trimmed name, an empty label none.
TEST(NetTablesParticipantsConseilAnciens, ParticipantsBecomeStaffMembers) {
    BaseTlx15 b;
    TBaseXiBrvEssai& B = b.B();
    TypeCivilite sansNom{0, TypeOrigineCreationCivilite{}, u" "};
    const uint32_t civiliteVide = B.XiCivilite()->IdentDeNumero(B.XiCivilite()->CreerArticle(sansNom));
    TypeFonctionPersonnel maire;
    B.XiFonctionPersonnel()->RemplirArticleDefaut(maire);
    maire.Nom = u"Maire";
    const uint32_t fonctionMaire = B.XiFonctionPersonnel()->CreerArticle(maire);

    TypeNetPresidentConseilTLXAvant1600 president{};
    president.Ident = 1;
    president.Nom = u"Durand";
    president.Prenom = u"Jo";
    EXPECT_EQ(Arbre(LireSection(b.C, u"PRESIDENTCONSEILTLXAVANTBRIVEL", Section({OctetsEnregistrement(president)}, false))
                        .get()),
              u"nil");
    TypeNetAutreParticipantConseilTLXAvant16 homonyme = Autre(1, u"Durand", u"Parent"),
                                             maireBlancs = Autre(2, u"Petit", u"  Maire "),
                                             memeNom = Autre(3, u"Petit", u""), sms = Autre(4, u"Morel", u"");
    maireBlancs.IdentCivilite = civiliteVide;
    sms.AvecSMS = true;
    EXPECT_EQ(Arbre(LireSection(b.C, u"AUTREPARTICIPANTCONSEIL",
                                Section({OctetsEnregistrement(homonyme), OctetsEnregistrement(maireBlancs),
                                         OctetsEnregistrement(memeNom), OctetsEnregistrement(sms)},
                                        false))
                        .get()),
              u"nil");

    const TypePersonnel p = b.Traduit(cTranslationPresidentConseil, 1);
    EXPECT_EQ(p.Nom, u"Durand");
    EXPECT_TRUE(p.PresidentConseil);
    const TypePersonnel h = b.Traduit(cTranslationAutreParticipantConseil, 1);
    EXPECT_EQ(h.Nom, u"_Durand");
    EXPECT_FALSE(h.PresidentConseil);
    const uint32_t parent = B.XiFonctionPersonnel()->ChercherParNom(u"Parent");
    ASSERT_NE(parent, 0u);
    EXPECT_EQ(h.NumeroFonction, parent);
    EXPECT_EQ(B.XiFonctionPersonnel()->GetArticleExistant(parent)->Contenu().GenreFonction, FP_Autre);
    const TypePersonnel m = b.Traduit(cTranslationAutreParticipantConseil, 2);
    EXPECT_EQ(m.NumeroFonction, fonctionMaire);
    EXPECT_EQ(m.NumeroCivilite, 0u);
    EXPECT_EQ(m.NumeroCoordonnees, 0u);
    EXPECT_EQ(B.XiPersonnel()->NumeroDeIdent(b.Traduit(cTranslationAutreParticipantConseil, 3).Ident),
              B.XiPersonnel()->NumeroDeIdent(m.Ident));
    const TypePersonnel s = b.Traduit(cTranslationAutreParticipantConseil, 4);
    EXPECT_EQ(s.NumeroFonction, 0u);
    ASSERT_NE(s.NumeroCoordonnees, 0u);
    const TypeCoordonnees c = B.XiCoordonnees()->GetArticleExistant(s.NumeroCoordonnees)->Contenu();
    EXPECT_TRUE(c.SMSAutorise);
    EXPECT_FALSE(c.EmailAutorise);

    // A president whose name is a plain staff member's is made anew.
    TypeNetPresidentConseilTLXAvant1600 second = president;
    second.Ident = 2;
    second.Nom = u"Morel";
    EXPECT_EQ(Arbre(LireSection(b.C, u"PRESIDENTCONSEILTLXAVANTBRIVEL", Section({OctetsEnregistrement(second)}, false))
                        .get()),
              u"nil");
    EXPECT_EQ(b.Traduit(cTranslationPresidentConseil, 2).Nom, u"_Morel");
}

// The layouts from 16 name their address by ident.
TEST(NetTablesParticipantsConseilAnciens, LaterLayoutsTakeTheirAddress) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {19, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    TypeCoordonnees adresse;
    B.XiCoordonnees()->RemplirArticleDefaut(adresse);
    adresse.Adresse1 = u"1 place";
    const uint32_t numero = B.XiCoordonnees()->CreerArticle(adresse);
    const TypeNetParticipantConseilTLXAvantBrivel r{7, 0, u"Blanc", u"Eve", u"Maire", B.XiCoordonnees()->IdentDeNumero(numero)};
    EXPECT_EQ(Arbre(LireSection(c, u"AUTREPARTICIPANTCONSEIL",
                                Section({OctetsEnregistrement(r)}, TNetXiCommunProduits::AvecCanaris(PVQ_TLX, {19})))
                        .get()),
              u"nil");
    const uint32_t staff = TraduireAutreParticipantConseilTLX(c.Net->GetNetTableParNom(u"AUTREPARTICIPANTCONSEIL"), 7);
    ASSERT_NE(staff, 0u);
    EXPECT_EQ(B.XiPersonnel()->GetArticleExistant(staff)->Contenu().NumeroCoordonnees, numero);
}

// The older course reader hands each council course's president; after the read, each president
// made gets one mandatory convocation per council, one never made none.
TEST(NetTablesParticipantsConseilAnciens, PresidentsAreConvokedToTheirCouncils) {
    BaseTlx15 b;
    TBaseXiBrvEssai& B = b.B();
    TypeNetCoursTlxAvant1600 conseil{}, normal{};
    conseil.Ident = 40;
    conseil.StatutCours = ConseilDeClasse;
    conseil.IdentPresident = 1;
    normal.Ident = 41;
    normal.IdentPresident = 1;
    LireSection(b.C, u"COURS", Section({OctetsEnregistrement(conseil), OctetsEnregistrement(normal)}, false));
    auto* presidents = dynamic_cast<TConvertisseurPresidentsConseilsTLXAvantBrivel*>(
        b.C.Net->DictionnaireConvertisseurs()->Get(cTranslationPresidentConseil));
    ASSERT_NE(presidents, nullptr);
    EXPECT_EQ(presidents->Conseils(), (std::map<uint32_t, std::set<uint32_t>>{{1, {40}}}));

    B.CreerArticlesInitiaux(nullptr, false);
    const uint32_t session = conseils_essai::Session(B, u"T1");
    const uint32_t cours1 = conseils_essai::Cours(B, true, false), cours2 = conseils_essai::Cours(B, true, false);
    const uint32_t conseil1 = conseils_essai::Conseil(B, session, cours1),
                   conseil2 = conseils_essai::Conseil(B, session, cours2);
    TypeNetPresidentConseilTLXAvant1600 president{};
    president.Ident = 5;
    president.Nom = u"Durand";
    LireSection(b.C, u"PRESIDENTCONSEILTLXAVANTBRIVEL", Section({OctetsEnregistrement(president)}, false));
    presidents->AjouterConseil(5, B.XiCours()->IdentDeNumero(cours1));
    presidents->AjouterConseil(5, B.XiCours()->IdentDeNumero(cours2));
    presidents->AjouterConseil(6, B.XiCours()->IdentDeNumero(cours2)); // never made
    presidents->AjouterConseil(0, B.XiCours()->IdentDeNumero(cours2)); // none
    const uint32_t avant = B.XiConvocationConseil()->NombreArticles();
    ComPtr<IResultat> resultat;
    presidents->TraiterPostLecture(resultat);
    EXPECT_EQ(B.XiConvocationConseil()->NombreArticles(), avant + 2);
    const uint32_t personnel = b.C.Net->DictionnaireConvertisseurs()->Translater(cTranslationPresidentConseil, 5);
    for (uint32_t numeroConseil : {conseil1, conseil2}) {
        const uint32_t convocation =
            B.XiConvocationConseil()->NumeroDeConvocation(GCC_President, personnel, numeroConseil);
        ASSERT_NE(convocation, 0u);
        EXPECT_TRUE(B.XiConvocationConseil()->GetArticleExistant(convocation)->Contenu().EstObligatoire);
    }
}

TEST(NetTablesParticipantsConseilAnciens, BrokenRecordsFailTheRead) {
    const stockes_essai::TypeLecteurAncienEssai lecteurs[] = {
        {"participants before 16", u"AUTREPARTICIPANTCONSEIL", {15, 0, 0, 0},
         OctetsEnregistrement(Autre(1, u"Roux", u"Maire")), 8},
        {"presidents before 16", u"PRESIDENTCONSEILTLXAVANTBRIVEL", {15, 0, 0, 0},
         OctetsEnregistrement(TypeNetPresidentConseilTLXAvant1600{}), 8},
        {"participants before 20", u"AUTREPARTICIPANTCONSEIL", {19, 0, 0, 0},
         OctetsEnregistrement(TypeNetParticipantConseilTLXAvantBrivel{1, 0, u"Roux", u"Luc", u"", 0}), 8},
        {"presidents before 20", u"PRESIDENTCONSEILTLXAVANTBRIVEL", {19, 0, 0, 0},
         OctetsEnregistrement(TypeNetParticipantConseilTLXAvantBrivel{1, 0, u"Roux", u"Luc", u"", 0}), 8},
    };
    stockes_essai::VerifierLecteursAnciensCassesEssai(PVQ_TLX, lecteurs);
}

} // namespace
