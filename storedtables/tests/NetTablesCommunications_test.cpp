// The stored log of the exchanges with families: the layout chosen by product and version, its
// bytes, a round trip through a real file by ident, the marks product's older layouts (staff
// translated, past pupils' communications left out, a missing pupil reported) and broken
// records.

#include "data/persistence/SerialiseurParametre.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/tables/NetTableBrv_Communication.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "storedtables/tests/BasesVieScolaireEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/schoollife/TableBrv_Media.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

uint32_t LoginCommunication(TBaseXiBrvEssai& B, TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre,
                            const String& ATexte) {
    TypeAuthentifiant login = B.XiAuthentifiant()->InitialiserAuthentifiant(AConnexion, AGenre);
    login.Login.DeChaine(ATexte);
    return B.XiAuthentifiant()->CreerArticle(login);
}

uint32_t EleveCommunication(TBaseXiBrvEssai& B, const char16_t* APrenom) {
    TypeEleve eleve;
    B.XiEleve()->RemplirArticleDefaut(eleve);
    eleve.Nom = u"Maes";
    eleve.Prenom = APrenom;
    eleve.NumeroAuthentifiant = LoginCommunication(B, GConnex_Eleves, GAut_Brivel, String(u"MAES") + APrenom);
    eleve.NumeroAuthentifiantENT = LoginCommunication(B, GConnex_Eleves, GAut_ENT, String(u"ENT") + APrenom);
    return B.XiEleve()->CreerArticle(eleve);
}

uint32_t PersonnelCommunication(TBaseXiBrvEssai& B) {
    TypePersonnel personnel;
    B.XiPersonnel()->RemplirArticleDefaut(personnel);
    personnel.Nom = u"Wouters";
    personnel.Prenom = u"Els";
    personnel.NumeroAuthentifiant = LoginCommunication(B, GConnex_PersonnelProfs, GAut_Brivel, u"WOUTERS");
    personnel.NumeroAuthentifiantENT = LoginCommunication(B, GConnex_PersonnelProfs, GAut_ENT, u"ENTWOUTERS");
    return B.XiPersonnel()->CreerArticle(personnel);
}

TypeCommunication LueCommunication(TBaseXiBrvEssai& B, uint32_t AIdent) {
    const uint32_t numero = B.XiCommunication()->NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return B.XiCommunication()->GetArticleExistant(numero)->Contenu();
}

const TClassInfo* ClasseCommunication(TCoupleBrvEssai& C) {
    TNetXi* net = C.Net->GetNetTableParNom(u"COMMUNICATION");
    return net ? net->ClassType() : nullptr;
}

} // namespace

TEST(NetTablesCommunications, FactoryPicksTheLayoutOfTheBaseRead) {
    const struct {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Classe; // nil: not stored
    } cas[] = {
        {PVQ_VARENTA, {10, 0, 0, 0}, &TNetCommunicationVRTAvant12_0_0::ClassInfo},
        {PVQ_VARENTA, {11, 5, 0, 0}, &TNetCommunicationVRTAvant12_0_0::ClassInfo},
        {PVQ_VARENTA, {12, 0, 0, 0}, &TNetCommunicationVRTAvantBrivel::ClassInfo},
        {PVQ_VARENTA, {19, 9, 0, 0}, &TNetCommunicationVRTAvantBrivel::ClassInfo},
        {PVQ_VARENTA, {20, 0, 0, 0}, &TNetCommunication::ClassInfo},
        {PVQ_TLX, {19, 0, 0, 0}, nullptr},
        {PVQ_TLX, {20, 0, 0, 0}, &TNetCommunication::ClassInfo},
        {PVQ_BRIVEL, {19, 0, 0, 0}, nullptr},
        {PVQ_BRIVEL, {22, 0, 1, 0}, &TNetCommunication::ClassInfo},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " product " + std::to_string(int(k.Produit)));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_EQ(ClasseCommunication(c), k.Classe);
    }
}

// The current record, field by field: idents as u32, the date as a real, strings counted.
TEST(NetTablesCommunications, TheCurrentRecordHasItsExactBytes) {
    TypeNetCommunication s{};
    s.Ident = 7;
    s.IdentEleve = 12;
    s.Date = TDateTime(45000.5);
    s.IdentMedia = 3;
    s.IdentPersonnel = 4;
    s.IdentLettreEnvoyee = 5;
    s.IdentSMSType = 6;
    s.Interlocuteur = u"Mère";
    s.Commentaire = u"RDV";
    s.PublicationWeb = true;
    Octets attendu;
    attendu.U32(7).U32(12).F64(45000.5).U32(3).U32(4).U32(5).U32(6).Chaine("M\xC3\xA8re").Chaine("RDV").U8(1);
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(s), TBytes(attendu));
}

TEST(NetTablesCommunications, CommunicationsRoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("communications.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const uint32_t premier = EleveCommunication(A, u"Jan");
    const uint32_t second = EleveCommunication(A, u"Lies");
    A.XiEleve()->Supprimer(premier); // the pupils' numbers and idents no longer agree
    const uint32_t eleve = EleveCommunication(A, u"Tom");
    const auto [tom, lies] = vie_scolaire_essai::RemplirCommunicationsEssai(A, eleve, second);
    a.Enregistrer();
    const TBytes octets = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, octets);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto eleveDansB = [&](uint32_t ANumero) { return B.XiEleve()->NumeroDeIdent(A.XiEleve()->IdentDeNumero(ANumero)); };
    const TypeCommunication t = LueCommunication(B, A.XiCommunication()->IdentDeNumero(tom));
    EXPECT_EQ(t.NumeroEleve, eleveDansB(eleve));
    EXPECT_NE(t.NumeroEleve, 0u);
    EXPECT_EQ(t.Date, TDateTime(45123.25));
    EXPECT_EQ(t.Interlocuteur, u"Le père");
    EXPECT_EQ(t.Commentaire, u"Absences répétées");
    EXPECT_TRUE(t.PublicationWeb);
    EXPECT_EQ(t.NumeroMedia, 0u);
    const TypeCommunication l = LueCommunication(B, A.XiCommunication()->IdentDeNumero(lies));
    EXPECT_EQ(l.NumeroEleve, eleveDansB(second));
    EXPECT_FALSE(l.PublicationWeb);

    b.Enregistrer();
    const TSqueletteEssai s1(octets), s2(LireFichierCatalogueEssai(copie));
    ASSERT_EQ(s2.Noms(), SectionsBaseEssai());
    EXPECT_FALSE(s1.Element(u"COMMUNICATION").empty());
    for (const char16_t* table : cSectionsTablesEssai) EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
}

// The marks product's older layouts: short strings give their texts; before 12 the staff member
// comes through the agents' translator. A communication of a pupil moved to the past pupils is
// left out and noted once; one whose pupil is missing (or 0) is kept without pupil, without
// an error.
TEST(NetTablesCommunications, OlderCommunicationsOfTheMarksProduct) {
    for (const TypeVersion& version : {TypeVersion{11, 0, 0, 0}, TypeVersion{19, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        const bool avant12 = version < TypeVersion{12};
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        B.CreerArticlesInitiaux(nullptr, false);
        const uint32_t eleve = EleveCommunication(B, u"An");
        const uint32_t personnel = PersonnelCommunication(B);
        TypeMedia media{0, OCM_Utilisateur, 1, u"TEL", u"Appel", true};
        const uint32_t appel = B.XiMedia()->CreerArticle(media);
        TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
        ASSERT_NE(dictionnaire, nullptr);
        auto* separateur = dynamic_cast<TConvertisseurEleveHistorique*>(
            dictionnaire->Get(convertisseurs_historique::SSeparationEleve));
        ASSERT_NE(separateur, nullptr);
        separateur->AjouterTranslationAvecIndicateur(B.XiEleve()->IdentDeNumero(eleve),
                                                     B.XiEleve()->IdentDeNumero(eleve), false);
        separateur->AjouterTranslationAvecIndicateur(800, 1, true); // became a past pupil
        if (avant12) // the translator the agents' reader of such a base registers
            dictionnaire->AjouterTranslation(u"AgentVrtEnPersonnel", 55, B.XiPersonnel()->IdentDeNumero(personnel));

        struct Article {
            uint32_t Ident;
            uint32_t IdentEleve;
            uint32_t Agent; // the stored staff ident (before 12: the agent's)
            const char* Commentaire;
        };
        const Article articles[] = {
            {1, B.XiEleve()->IdentDeNumero(eleve), avant12 ? 55u : B.XiPersonnel()->IdentDeNumero(personnel),
             "Convocation"},
            {2, 800, 0, "Past"},
            {3, 800, 0, "Past again"},
            {4, 999, 0, "Nobody"},
            {5, 0, 0, "No pupil"},
        };
        std::vector<TBytes> octets;
        for (const Article& k : articles) {
            Octets o;
            o.U32(k.Ident).U32(k.IdentEleve).F64(44000).U32(B.XiMedia()->IdentDeNumero(appel)).U32(k.Agent).U32(0).U32(0);
            ChaineCourte(o, 80, "Mme Peeters");
            ChaineCourte(o, 50, k.Commentaire);
            o.U8(1);
            octets.push_back(o);
        }
        const String erreurs = Arbre(LireSection(c, u"COMMUNICATION", Section(octets, true)).get());

        const TypeCommunication lue = LueCommunication(B, 1);
        EXPECT_EQ(lue.NumeroEleve, eleve);
        EXPECT_EQ(lue.NumeroPersonnel, personnel);
        EXPECT_EQ(lue.NumeroMedia, appel);
        EXPECT_EQ(lue.Date, TDateTime(44000));
        EXPECT_EQ(lue.Interlocuteur, u"Mme Peeters");
        EXPECT_EQ(lue.Commentaire, u"Convocation");
        EXPECT_TRUE(lue.PublicationWeb);
        EXPECT_EQ(B.XiCommunication()->NumeroDeIdent(2), 0u);
        EXPECT_EQ(B.XiCommunication()->NumeroDeIdent(3), 0u);
        EXPECT_EQ(separateur->Communications(), (std::vector<uint32_t>{2, 3}));
        EXPECT_EQ(LueCommunication(B, 4).NumeroEleve, 0u);
        EXPECT_EQ(LueCommunication(B, 5).NumeroEleve, 0u);
        // Neither the missing pupils nor the past pupils' communications are reported.
        EXPECT_EQ(erreurs, u"nil");
        EXPECT_EQ(B.XiCommunication()->NombreArticles(), 3u);
    }
}

// A past pupil's communication met twice (a journal replaying it) is noted once.
TEST(NetTablesCommunications, APastPupilsCommunicationIsNotedOnce) {
    TConvertisseurEleveHistorique separateur;
    separateur.AjouterCommunication(4);
    separateur.AjouterCommunication(2);
    separateur.AjouterCommunication(4);
    EXPECT_EQ(separateur.Communications(), (std::vector<uint32_t>{4, 2}));
}

// Records cut short, short strings whose length word passes their capacity, negative and
// oversized counts, a huge string: the read fails or reports, reading nothing past the bytes.
// Each record names the base's first pupil (ident 1), so a whole record reads cleanly.
TEST(NetTablesCommunications, BrokenRecordsFailTheRead) {
    struct Cas {
        const char* Nom;
        TypeVersion Version;
        TBytes Contenu;
        bool Sain = false; // read cleanly, one article
        bool Negatif = false; // a negative count: read no further than the bytes hold
    };
    TypeNetCommunicationVRTAvantBrivel ancien{};
    ancien.Ident = 4;
    ancien.IdentEleve = 1;
    ancien.Interlocuteur = u"Jansen";
    const TBytes ancienEntier = stockes_essai::OctetsEnregistrement(ancien);
    const TBytes ancienCoupe(ancienEntier.begin(), ancienEntier.end() - 9);
    TBytes ancienLongueur = ancienEntier;
    ancienLongueur[32] = 81; // the person's length word above its 80 characters
    ancienLongueur[33] = 0;
    TypeNetCommunicationVRTAvant12_0_0 agent{};
    agent.Ident = 4;
    agent.IdentEleve = 1;
    const TBytes agentEntier = stockes_essai::OctetsEnregistrement(agent);
    TBytes agentLongueur = agentEntier;
    agentLongueur[32 + 2 + 160] = 0xFF; // the comment's length word far above its 50 characters
    agentLongueur[32 + 2 + 160 + 1] = 0xFF;
    TypeNetCommunication courant{};
    courant.Ident = 4;
    courant.IdentEleve = 1;
    const TBytes courantEntier = stockes_essai::OctetsEnregistrement(courant);
    Octets chaineGeante;
    chaineGeante.U32(4).U32(1).F64(0).U32(0).U32(0).U32(0).U32(0).I32(0x7FFFFFF0).Texte("Jansen");
    const Cas cas[] = {
        {"before 20 whole", {19, 0, 0, 0}, Section({ancienEntier}, true), true},
        {"before 12 whole", {11, 0, 0, 0}, Section({agentEntier}, true), true},
        {"current whole", {22, 0, 0, 0}, Section({courantEntier}, true), true},
        {"before 20 cut short", {19, 0, 0, 0}, Section({ancienCoupe}, true)},
        {"before 20 with a long person", {19, 0, 0, 0}, Section({ancienLongueur}, true)},
        {"before 20 counted negative", {19, 0, 0, 0}, Section({ancienEntier}, true, -3), false, true},
        {"before 20 counted past the section", {19, 0, 0, 0}, Section({ancienEntier}, true, 5000000)},
        {"before 12 cut short", {11, 0, 0, 0}, Section({TBytes(20, 0)}, true)},
        {"before 12 with a long comment", {11, 0, 0, 0}, Section({agentLongueur}, true)},
        {"before 12 counted past the section", {11, 0, 0, 0}, Section({agentEntier}, true, 0x7FFFFFFF)},
        {"current counted negative", {22, 0, 0, 0}, Section({courantEntier}, true, -2), false, true},
        {"current named by a huge string", {22, 0, 0, 0}, Section({chaineGeante}, true)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, k.Version);
        c.BaseXi->CreerArticlesInitiaux(nullptr, false);
        ASSERT_EQ(c.BaseXi->XiEleve()->IdentDeNumero(EleveCommunication(*c.BaseXi, u"An")), 1u);
        String erreurs;
        try {
            erreurs = Arbre(LireSection(c, u"COMMUNICATION", k.Contenu).get());
        } catch (const Exception&) {
            erreurs = u"exception";
        }
        if (k.Sain) {
            EXPECT_EQ(erreurs, u"nil");
            EXPECT_EQ(c.BaseXi->XiCommunication()->NombreArticles(), 1u);
        } else if (k.Negatif) {
            EXPECT_LE(c.BaseXi->XiCommunication()->NombreArticles(), 1u);
        } else {
            EXPECT_NE(erreurs, u"nil");
        }
    }
}
