// Older bases read into a base that has its services: the converters make and change rows
// through the services (which add what they add: the logins of a new staff member, the journal
// of each change), nothing of what the tables' own writes gave is lost, the base written and read
// again holds the same rows, and broken sections are still refused.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "storedtables/tables/NetTableBrv_Cours.h"
#include "storedtables/tables/NetTableBrv_Lieux.h"
#include "storedtables/tests/BasesAnciennesEssai.h"
#include "storedtables/tests/BasesCompetencesEssai.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "storedtables/tests/BasesEvaluationsEssai.h"
#include "storedtables/tests/BasesLecturesAnciennesEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "storedtables/tests/BasesNotationEssai.h"
#include "storedtables/tests/BasesOrientationEssai.h"
#include "storedtables/tests/BasesStagesEssai.h"
#include "storedtables/tests/BasesVieScolaireEssai.h"
#include "storedtables/tests/BasesWebEssai.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "verification/tests/BaseServicesEssai.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace anciennes_essai;

using TypeNombresLignes = std::map<std::string, uint32_t>;

// The rows of every table of the base, by table class.
TypeNombresLignes NombresLignes(TBaseXi& ABase) {
    TypeNombresLignes nombres;
    for (int32_t i = 0; i < ABase.NombreTables(); ++i) {
        TXiClientServeur_* table = ABase.GetTableFromIndex(i);
        nombres[ToUtf8(table->ClassName())] = table->NombreArticles();
    }
    return nombres;
}

// The couple made ready to read a file of that product and version, as a base reads one: its
// journal and commands off until the read ends (the changes of a read reach the disk with the
// save that follows it).
void VersionLueEssai(TCoupleBrvEssai& ACouple, TypeProduitVeltrane AProduit, const TypeVersion& AVersion) {
    ACouple.Net->SetJournalActif(false);
    ACouple.Net->SetCommandesActives(false);
    stockees_essai::VersionEssai(ACouple, AProduit, AVersion);
}

// The older base's sections read by the couple in their order, then the converters run once the
// whole base is read; the reports that are not nil.
std::vector<std::string> LireBaseAncienne(TCoupleBrvEssai& ACouple, const TypeBaseAncienne& ABase) {
    VersionLueEssai(ACouple, ABase.Produit,
                    TypeVersion({uint8_t(ABase.Version[0]), uint8_t(ABase.Version[1]),
                                 uint8_t(ABase.Version[2]), uint8_t(ABase.Version[3])}));
    std::vector<std::string> rapports;
    for (const TypeSectionAncienne& s : ABase.Sections)
        if (const ComPtr<IResultat> r = stockees_essai::LireSection(ACouple, FromUtf8(s.Nom), s.Contenu))
            rapports.push_back(s.Nom + ": " + ToUtf8(net_essai::Arbre(r.get())));
    if (TDictionnaireConvertisseurs* dictionnaire = ACouple.Net->DictionnaireConvertisseurs()) {
        ComPtr<IResultat> r;
        dictionnaire->TraiterPostLecture(r);
        if (r) rapports.push_back("post-read: " + ToUtf8(net_essai::Arbre(r.get())));
    }
    return rapports;
}

std::vector<TypeBaseAncienne> BasesAnciennesEssai() {
    TBytes ressources;
    {
        TCoupleBrvEssai a;
        a.Net->InitialiserBaseVide({}, false);
        ressources = RessourcesEssai(*a.Net);
    }
    std::vector<TypeBaseAncienne> bases = BasesAnciennes(ressources);
    for (auto&& groupe : {BasesLecturesAnciennes(), BasesVieScolaireAnciennes(), BasesNotationAnciennes(),
                          BasesCompetencesAnciennes(), BasesOrientationAnciennes(), BasesStagesAnciennes(),
                          BasesWebAnciennes()})
        bases.insert(bases.end(), groupe.begin(), groupe.end());
    return bases;
}

// One older base read into a couple over its file, saved in today's layouts (as the server
// saves a base it converted) and read again.
struct TypeConversionEssai {
    std::vector<std::string> Rapports;
    TypeNombresLignes Lues;
    String Enregistrement;
    TypeNombresLignes Relues;
};

TypeConversionEssai ConvertirEtRelire(TCoupleBrvEssai& ACouple, const String& AFichier,
                                      const TypeBaseAncienne& ABase) {
    TypeConversionEssai c;
    c.Rapports = LireBaseAncienne(ACouple, ABase);
    c.Lues = NombresLignes(*ACouple.BaseXi);
    TypeVersion programme;
    ACouple.Net->GetVersionProgramme(programme);
    stockees_essai::VersionEssai(ACouple, PVQ_BRIVEL, programme);
    ComPtr<IResultat> enregistrement;
    ACouple.Net->Enregistrer(nullptr, enregistrement);
    // The report without the file's folder.
    c.Enregistrement = net_essai::Arbre(enregistrement.get());
    for (size_t i; (i = c.Enregistrement.find(AFichier)) != String::npos;)
        c.Enregistrement.replace(i, AFichier.size(), u"<base>");
    ACouple.Net->Fermer(false);
    TCoupleBrvEssai relue;
    relue.Lire(AFichier);
    c.Relues = NombresLignes(*relue.BaseXi);
    return c;
}

// Every older-layout fixture, read without services, then with them: the same reports, no row of
// any table lost (the logins aside: the staff service deletes a new base's example staff with
// their logins, the table's deletion leaves them), the same rows refused by the save (the
// fixtures' rows name tables these bases do not hold), and every table read back row for row.
TEST(ConversionsAnciennesParServices, EveryOlderFixtureKeepsItsRowsThroughTheServices) {
    for (const TypeBaseAncienne& base : BasesAnciennesEssai()) {
        SCOPED_TRACE(base.Nom);
        TDossierBrvEssai dossier;
        TCoupleBrvEssai tables;
        tables.Creer(dossier.Nom("tables.tlx"));
        const TypeConversionEssai sans = ConvertirEtRelire(tables, dossier.Nom("tables.tlx"), base);

        TBaseServicesEssai S;
        const TypeConversionEssai avec = ConvertirEtRelire(S.Couple, S.Dossier.Nom("ecole.tlx"), base);
        EXPECT_EQ(avec.Rapports, sans.Rapports);
        for (const auto& [table, nombre] : sans.Lues) {
            if (table != "TXiAuthentifiant") {
                EXPECT_GE(avec.Lues.at(table), nombre) << table;
            }
        }
        EXPECT_EQ(avec.Enregistrement, sans.Enregistrement);
        // Read again, each table has the rows it was saved with, give or take the predefined rows a
        // read makes when the file lacks them, as the base converted by the tables' writes.
        for (const auto& [table, nombre] : avec.Relues)
            EXPECT_EQ(int64_t(nombre) - int64_t(avec.Lues.at(table)),
                      int64_t(sans.Relues.at(table)) - int64_t(sans.Lues.at(table)))
                << table;
    }
}

// What the services add to the rows the converters of this product's early bases make: the staff
// service gives each new member the classes of the base and deletes a new base's example staff
// with their logins, and once the base is read every member follows every class but the empty
// one, whichever way they were made; the rows are in the base saved and read again.
TEST(ConversionsAnciennesParServices, ConvertedRowsAreMadeByTheServices) {
    const TypeBaseAncienne base = BasesLecturesAnciennes().front();
    ASSERT_EQ(base.Nom, "lectures-tlx-15");
    auto verifier = [](TBaseXiBrv& B, bool AParServices) {
        const uint32_t classes = B.XiClasse()->NombreClassesNonReservees();
        for (const char16_t* nom : {u"Roux", u"Durand"}) {
            SCOPED_TRACE(ToUtf8(nom));
            const uint32_t numero = B.XiPersonnel()->ChercherParNomEtPrenom(nom, u"");
            ASSERT_NE(numero, 0u);
            const TypePersonnel p = B.XiPersonnel()->GetArticleExistant(numero)->Contenu();
            EXPECT_TRUE(B.XiAuthentifiant()->Existe(p.NumeroAuthentifiant));
            EXPECT_TRUE(B.XiAuthentifiant()->Existe(p.NumeroAuthentifiantENT));
        }
        EXPECT_EQ(B.XiRelationPersonnelRessource()->NombreArticles(),
                  B.XiPersonnel()->NombreArticles() * classes);
        EXPECT_EQ(B.XiPersonnel()->ChercherPersonnelPredefini(OCPe_Expl_CPE), 0u) << "examples deleted";
        // Every login left belongs to someone: the examples' went with them.
        if (AParServices) {
            EXPECT_EQ(B.XiAuthentifiant()->NombreArticles(), 10u);
        }
        const uint32_t etablissement = B.XiEtablissement()->ChercherParRNE(u"0290001A");
        ASSERT_NE(etablissement, 0u);
        EXPECT_NE(B.XiEtablissement()->GetArticleExistant(etablissement)->Contenu().NumeroCoordonnees, 0u);
        EXPECT_EQ(B.XiEtablissementBase()->NombreArticles(), 1u);
    };
    {
        TDossierBrvEssai dossier;
        TCoupleBrvEssai tables;
        tables.Creer(dossier.Nom("ecole.tlx"));
        LireBaseAncienne(tables, base);
        verifier(*tables.BaseXi, false);
    }
    TBaseServicesEssai S;
    LireBaseAncienne(S.Couple, base);
    verifier(*S.Base(), true);
    TypeVersion programme;
    S.Couple.Net->GetVersionProgramme(programme);
    stockees_essai::VersionEssai(S.Couple, PVQ_BRIVEL, programme);
    S.Couple.Enregistrer();
    const std::unique_ptr<TCoupleBrvEssai> relue = S.Relire();
    verifier(*relue->BaseXi, true);
}

// The converting readers, given a base with its services, still refuse a record cut short, a
// count beyond the section, a negative count and a short string's length beyond its capacity.
TEST(ConversionsAnciennesParServices, BrokenSectionsAreStillRefused) {
    using stockes_essai::OctetsEnregistrement;
    TypeNetAutreParticipantConseilTLXAvant16 autre{};
    autre.Ident = 1;
    autre.Nom = u"Roux";
    TypeNetPresidentConseilTLXAvant1600 president{};
    president.Ident = 1;
    president.Nom = u"Durand";
    TypeNetEtablissementTLXAvantBrivel etablissement{};
    etablissement.Ident = 1;
    etablissement.Nom = u"Lycée";
    TypeNetEtablissementVSTLXAvant1600 vs{};
    vs.Ident = 1;
    vs.Nom = u"Collège";
    TypeNetFonctionVRTAvant12_0_0 fonction{};
    fonction.Ident = 1;
    fonction.Nom = u"Proviseur";
    TypeNetInfosAgentAvant12_0_0 infos{};
    infos.Ident = 1;
    TypeNetAgentVRTAvant12_0_0 agent{};
    agent.Ident = 1;
    agent.Nom = u"CPE";
    TypeNetEtablissementVrtAvantBrivel eleves{};
    eleves.Ident = 1;
    eleves.Nom = u"Collège";
    const struct {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Article;
        size_t PlaceLongueur;
    } lecteurs[] = {
        {"other participants",
         PVQ_TLX,
         {15, 0, 0, 0},
         u"AUTREPARTICIPANTCONSEIL",
         OctetsEnregistrement(autre),
         8},
        {"presidents",
         PVQ_TLX,
         {15, 0, 0, 0},
         u"PRESIDENTCONSEILTLXAVANTBRIVEL",
         OctetsEnregistrement(president),
         8},
        {"base establishments",
         PVQ_TLX,
         {15, 0, 0, 0},
         u"ETABLISSEMENTTLXAVANTBRIVEL",
         OctetsEnregistrement(etablissement),
         4},
        {"school-life establishments",
         PVQ_TLX,
         {15, 0, 0, 0},
         u"ETABLISSEMENTVSTLXAVANTBRIVEL",
         OctetsEnregistrement(vs),
         4},
        {"guardians",
         PVQ_TLX,
         {19, 0, 0, 0},
         u"RESPONSABLESELEVE",
         OctetsEnregistrement(TypeNetResponsablesEleveTLXAvantBrivel{}),
         0},
        {"functions", PVQ_VARENTA, {11, 0, 0, 0}, u"FONCTION", OctetsEnregistrement(fonction), 4},
        {"agent details", PVQ_VARENTA, {11, 0, 0, 0}, u"INFOSAGENT", OctetsEnregistrement(infos), 4},
        {"agents", PVQ_VARENTA, {11, 0, 0, 0}, u"AGENT", OctetsEnregistrement(agent), 8},
        {"pupils' establishments",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         u"ETABLISSEMENTVRTAVANTBRIVEL",
         OctetsEnregistrement(eleves),
         4},
    };
    for (const auto& l : lecteurs) {
        SCOPED_TRACE(l.Nom);
        stockes_essai::VerifierSectionsCasseesEssai(
            l.Article, 3, l.PlaceLongueur,
            [&](const TBytes& AContenu) {
                TBaseServicesEssai S;
                VersionLueEssai(S.Couple, l.Produit, l.Version);
                return net_essai::Arbre(stockees_essai::LireSection(S.Couple, l.Table, AContenu).get());
            },
            TNetXiCommunProduits::AvecCanaris(l.Produit, l.Version));
    }
}

// The converters' own rules hold when the services make the rows: a table of older sections read
// into a base with its services, each case with what it must give.
TEST(ConversionsAnciennesParServices, ConvertersRulesHoldThroughTheServices) {
    using stockees_essai::Section;
    using stockes_essai::OctetsEnregistrement;
    auto participant = [](uint32_t AIdent, const char16_t* ANom) {
        TypeNetAutreParticipantConseilTLXAvant16 r{};
        r.Ident = AIdent;
        r.Nom = ANom;
        return OctetsEnregistrement(r);
    };
    auto president = [](uint32_t AIdent, const char16_t* ANom) {
        TypeNetPresidentConseilTLXAvant1600 r{};
        r.Ident = AIdent;
        r.Nom = ANom;
        return OctetsEnregistrement(r);
    };
    auto fonction = [](uint32_t AIdent, const char16_t* ANom, TypeGenrePersonnelAvantBrivel AGenre) {
        TypeNetFonctionVRTAvant12_0_0 r{};
        r.Ident = AIdent;
        r.Nom = ANom;
        r.GenrePersonnel = AGenre;
        r.GenreFonction = FCT_Encadrement;
        return OctetsEnregistrement(r);
    };
    auto agent = [](uint32_t AIdent, const char16_t* ANom, uint32_t AFonction) {
        TypeNetAgentVRTAvant12_0_0 r{};
        r.Ident = AIdent;
        r.Nom = ANom;
        r.IdentFonction = AFonction;
        return OctetsEnregistrement(r);
    };
    auto accueil = [](uint32_t AIdent, const char16_t* ACode) {
        TypeNetEtablissementAccueilAvant12_0_0 r{};
        r.Ident = AIdent;
        r.Code = ACode;
        r.Nom = u"Lycée de la Mer";
        return OctetsEnregistrement(r);
    };
    auto ville = [](uint32_t AIdent, const char16_t* ALibelle, const char16_t* ADepartement) {
        TypeNetVilleTlxAvantBrivel r{};
        r.Ident = AIdent;
        r.Libelle = ALibelle;
        r.CodeDepartement = ADepartement;
        return OctetsEnregistrement(r);
    };
    const bool canarisTlx = TNetXiCommunProduits::AvecCanaris(PVQ_TLX, {15});
    const bool canarisVrt = TNetXiCommunProduits::AvecCanaris(PVQ_VARENTA, {11});
    using TSections = std::vector<std::pair<const char16_t*, TBytes>>;
    const struct {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        std::function<void(TBaseXiBrv&)> Preparer;
        TSections Sections;
        std::function<void(TBaseXiBrv&, TDictionnaireConvertisseurs&)> Verifier;
    } cas[] = {
        {"a participant named as a president is made anew with '_'",
         PVQ_TLX,
         {15, 0, 0, 0},
         nullptr,
         {{u"PRESIDENTCONSEILTLXAVANTBRIVEL", Section({president(1, u"Durand")}, canarisTlx, -1, 1)},
          {u"AUTREPARTICIPANTCONSEIL", Section({participant(1, u"Durand")}, canarisTlx, -1, 1)}},
         [](TBaseXiBrv& B, TDictionnaireConvertisseurs& D) {
             const uint32_t souligne = B.XiPersonnel()->ChercherParNomEtPrenom(u"_Durand", u"");
             ASSERT_NE(souligne, 0u);
             EXPECT_FALSE(B.XiPersonnel()->GetArticleExistant(souligne)->Contenu().PresidentConseil);
             EXPECT_EQ(D.Translater(cTranslationAutreParticipantConseil, 1), souligne);
             const uint32_t chef = D.Translater(cTranslationPresidentConseil, 1);
             ASSERT_NE(chef, 0u);
             EXPECT_TRUE(B.XiPersonnel()->GetArticleExistant(chef)->Contenu().PresidentConseil);
         }},
        {"two participants of one name are one staff member",
         PVQ_TLX,
         {15, 0, 0, 0},
         nullptr,
         {{u"AUTREPARTICIPANTCONSEIL",
           Section({participant(1, u"Roux"), participant(2, u"Roux")}, canarisTlx, -1, 2)}},
         [](TBaseXiBrv& B, TDictionnaireConvertisseurs& D) {
             const uint32_t roux = B.XiPersonnel()->ChercherParNomEtPrenom(u"Roux", u"");
             ASSERT_NE(roux, 0u);
             EXPECT_EQ(D.Translater(cTranslationAutreParticipantConseil, 1), roux);
             EXPECT_EQ(D.Translater(cTranslationAutreParticipantConseil, 2), roux);
         }},
        {"an agent named cpe in any case is staff of that origin; an inspector's agent is an inspector",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         // A base read from a file has no example staff member, whose origin this agent takes.
         [](TBaseXiBrv& B) {
             B.XiPersonnel()->Supprimer(B.XiPersonnel()->ChercherPersonnelPredefini(OCPe_Expl_CPE));
         },
         {{u"FONCTION",
           Section({fonction(1, u"Inspection", TP_IPR), fonction(2, u"Gestion", TP_PersonnelEtablissement)},
                   canarisVrt, -1, 2)},
          {u"AGENT", Section({agent(1, u"cpe", 2), agent(2, u"Martin", 1)}, canarisVrt, -1, 2)}},
         [](TBaseXiBrv& B, TDictionnaireConvertisseurs& D) {
             const uint32_t cpe =
                 B.XiPersonnel()->NumeroDeIdent(D.Translater(STranslationAgentVrtEnPersonnel, 1));
             ASSERT_NE(cpe, 0u);
             const TypePersonnel p = B.XiPersonnel()->GetArticleExistant(cpe)->Contenu();
             EXPECT_EQ(p.OrigineCreation, OCPe_Expl_CPE);
             ASSERT_NE(p.NumeroFonction, 0u);
             const TypeFonctionPersonnel f =
                 B.XiFonctionPersonnel()->GetArticleExistant(p.NumeroFonction)->Contenu();
             EXPECT_EQ(f.Nom, u"Gestion");
             EXPECT_EQ(f.GenreFonction, FP_Encadrement);
             EXPECT_EQ(D.Translater(STranslationAgentVrtEnPersonnel, 2), 0u);
             const uint32_t ipr = B.XiInspecteurPedagogique()->NumeroDeIdent(
                 D.Translater(STranslationAgentVrtEnInspecteurPedagogique, 2));
             ASSERT_NE(ipr, 0u);
             EXPECT_EQ(B.XiInspecteurPedagogique()->GetArticleExistant(ipr)->Contenu().Nom, u"Martin");
         }},
        {"a host establishment of a pupils' one's code gains the host use and keeps the other",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         [](TBaseXiBrv& B) {
             TypeEtablissement e;
             B.XiEtablissement()->RemplirArticleDefaut(e);
             e.Nom = u"Collège";
             e.NumeroRNE = u"0290001A";
             e.Utilisation = TypeUtilisationsEtablissement{UE_Eleve};
             B.XiEtablissement()->CreerArticle(e);
         },
         {{u"ETABLISSEMENTACCUEIL",
           Section({accueil(1, u"0290001A"), accueil(2, u"0290009Z")}, canarisVrt, -1, 2)}},
         [](TBaseXiBrv& B, TDictionnaireConvertisseurs&) {
             const uint32_t trouve = B.XiEtablissement()->ChercherParRNE(u"0290001A");
             EXPECT_EQ(B.XiEtablissement()->GetArticleExistant(trouve)->Contenu().Utilisation,
                       (TypeUtilisationsEtablissement{UE_Eleve, UE_Accueil}));
             const uint32_t cree = B.XiEtablissement()->ChercherParRNE(u"0290009Z");
             ASSERT_NE(cree, 0u);
             EXPECT_EQ(B.XiEtablissement()->GetArticleExistant(cree)->Contenu().Utilisation,
                       TypeUtilisationsEtablissement{UE_Accueil});
         }},
        {"once a base before 21 is read, its staff follow every class but the empty one",
         PVQ_BRIVEL,
         {20, 0, 0, 0},
         // The new base's example staff, one of them linked to the empty class.
         [](TBaseXiBrv& B) {
             ASSERT_GT(B.XiPersonnel()->NombreArticles(), 0u);
             TypeRelationPersonnelRessource vide{0, *B.XiPersonnel()->begin(), Classe,
                                                 B.XiClasse()->NumeroClasseVide()};
             B.XiRelationPersonnelRessource()->CreerArticle(vide);
             TypeContraintesClasse contraintes;
             B.XiContraintesClasse()->RemplirArticleDefaut(contraintes);
             TypeClasse classe;
             B.XiClasse()->RemplirArticleDefaut(classe);
             classe.Nom = u"6A";
             classe.NumeroContraintes = B.XiContraintesClasse()->CreerArticle(contraintes);
             B.XiClasse()->CreerArticle(classe);
         },
         {},
         [](TBaseXiBrv& B, TDictionnaireConvertisseurs&) {
             TXiRelationPersonnelRessource& liens = *B.XiRelationPersonnelRessource();
             const uint32_t classe = B.XiClasse()->ChercherParNom(u"6A");
             for (uint32_t personnel : *B.XiPersonnel()) {
                 EXPECT_NE(liens.ChercherRelation(personnel, Classe, classe), 0u);
                 EXPECT_EQ(liens.ChercherRelation(personnel, Classe, B.XiClasse()->NumeroClasseVide()), 0u);
             }
         }},
        {"the B2I pillars of a marks-product base before 12 go with their elements",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         [](TBaseXiBrv& B) {
             TypePalier palier;
             B.XiPalier()->RemplirArticleDefaut(palier);
             palier.Libelle = u"Palier essai";
             palier.Code = u"PE";
             palier.Ordre = 900;
             const uint32_t numeroPalier = B.XiPalier()->CreerArticle(palier);
             TypePilierDeCompetence pilier;
             B.XiPilierDeCompetence()->RemplirArticleDefaut(pilier);
             pilier.Code = u"B2I Collège";
             pilier.Libelle = u"B2I Collège";
             pilier.Ordre = 900;
             const uint32_t numeroPilier = B.XiPilierDeCompetence()->CreerArticle(pilier);
             TypeElementPilierDeCompetence element;
             B.XiElementPilierDeCompetence()->RemplirArticleDefaut(element);
             element.NumeroPilierDeCompetence = numeroPilier;
             element.NumeroPalier = numeroPalier;
             element.Libelle = u"B2I.1";
             B.XiElementPilierDeCompetence()->CreerArticle(element);
         },
         {},
         [](TBaseXiBrv& B, TDictionnaireConvertisseurs&) {
             EXPECT_EQ(B.XiPilierDeCompetence()->ChercherParCode(u"B2I Collège", false), 0u);
             EXPECT_EQ(B.XiElementPilierDeCompetence()->NombreArticles(), 0u);
          }},
        {"an older town's unknown department is made under its normalised code",
         PVQ_TLX,
         {15, 0, 0, 0},
         nullptr,
         {{u"VILLE", Section({ville(1, u"Brest", u"29")}, canarisTlx, -1, 1)}},
         [](TBaseXiBrv& B, TDictionnaireConvertisseurs&) {
             const uint32_t departement = B.XiDepartement()->ChercherParCode(u"029");
             ASSERT_NE(departement, 0u);
             EXPECT_EQ(B.XiDepartement()->GetArticleExistant(departement)->Contenu().Libelle, u"29");
             const uint32_t brest = B.XiVille()->NumeroDeIdent(1);
             ASSERT_NE(brest, 0u);
             EXPECT_EQ(B.XiVille()->GetArticleExistant(brest)->Contenu().NumeroDepartement, departement);
         }},
        {"a timetable base of 15 loses its nameless civility",
         PVQ_TLX,
         {15, 0, 0, 0},
         [](TBaseXiBrv& B) {
             TypeCivilite c;
             B.XiCivilite()->RemplirArticleDefaut(c);
             c.Nom.clear();
             B.XiCivilite()->CreerArticle(c);
         },
         {},
         [](TBaseXiBrv& B, TDictionnaireConvertisseurs&) {
             EXPECT_EQ(B.XiCivilite()->ChercherParNom(String()), 0u);
         }},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        TBaseServicesEssai S;
        if (k.Preparer) k.Preparer(*S.Base());
        VersionLueEssai(S.Couple, k.Produit, k.Version);
        for (const auto& [table, contenu] : k.Sections)
            EXPECT_EQ(net_essai::Arbre(stockees_essai::LireSection(S.Couple, table, contenu).get()), u"nil")
                << ToUtf8(table);
        TDictionnaireConvertisseurs& dictionnaire = *S.Couple.Net->DictionnaireConvertisseurs();
        ComPtr<IResultat> apres;
        dictionnaire.TraiterPostLecture(apres);
        k.Verifier(*S.Base(), dictionnaire);
    }
}

// A marks-product base before 12 read with its services: the pupil-competence link kept of two
// periods takes, through the pupils' competence service, the later period's level and that
// period's end date; its sub-item link is made by the sub-items' service and the B2I pillar goes
// by the pillars' service, which takes its element with it.
TEST(ConversionsAnciennesParServices, PupilResultsBefore12AreFoldedThroughTheServices) {
    using stockees_essai::Section;
    using stockes_essai::OctetsEnregistrement;
    TBaseServicesEssai S;
    TBaseXiBrvEssai& B = *S.Couple.BaseXi;
    VersionLueEssai(S.Couple, PVQ_VARENTA, {11, 0, 0, 0});
    const evaluations_essai::TReferentielEvaluationsEssai r(B);
    TypePilierDeCompetence b2i{};
    B.XiPilierDeCompetence()->RemplirArticleDefaut(b2i);
    b2i.Code = u"B2I Collège";
    b2i.Libelle = u"B2I";
    b2i.Ordre = 9;
    const uint32_t pilierB2I = B.XiPilierDeCompetence()->CreerArticle(b2i);
    TypeElementPilierDeCompetence elementB2I{0, pilierB2I, r.P3, 1, u"B2I.1", u"Internet", false};
    B.XiElementPilierDeCompetence()->CreerArticle(elementB2I);
    const uint32_t identEva = B.XiEleve()->IdentDeNumero(evaluations_essai::EleveEvaluation(B, u"EVA"));
    TDictionnaireConvertisseurs& dictionnaire = *S.Couple.Net->DictionnaireConvertisseurs();
    auto* piliers = dynamic_cast<TConvertisseurPilier*>(dictionnaire.Get(TConvertisseurPilier::Nom));
    ASSERT_NE(piliers, nullptr);
    piliers->Ajouter(70, B.XiPilierDeCompetence()->IdentDeNumero(r.Pilier),
                     B.XiPalier()->IdentDeNumero(r.P3));
    TXiPeriodeNotation& periodes = *B.XiPeriodeNotation();
    const uint32_t t1 = periodes.GetPeriodeOfficielle(0), t2 = periodes.GetPeriodeOfficielle(1);
    ASSERT_LT(t1, t2);
    auto resultat = [&](uint32_t AIdent, uint32_t APeriode, TypeEvaluationCompetenceAvantBrivel AEvaluation) {
        return OctetsEnregistrement(TypeNetRelationEleveCompetenceVRTAvant12_0_0{
            AIdent, identEva, B.XiCompetence()->IdentDeNumero(r.Competence), 1,
            periodes.IdentDeNumero(APeriode), 0, AEvaluation, false, 0, TDateTime(0), 0, false});
    };
    stockees_essai::LireSection(
        S.Couple, u"RELATIONELEVEPILIERDECOMPETENCE",
        Section({OctetsEnregistrement(
                    TypeNetRelationElevePilierDeCompetenceVRTAvant12_0_0{1, identEva, 70, 0, TEC_Acquis, 0})},
                true));
    stockees_essai::LireSection(
        S.Couple, u"RELATIONELEVECOMPETENCE",
        Section({resultat(10, t1, TEC_NonAcquis), resultat(11, t2, TEC_Acquis)}, true));
    TXiRelationEleveCompetence& resultats = *B.XiRelationEleveCompetence();
    ASSERT_EQ(resultats.NombreArticles(), 1u);
    ComPtr<IResultat> apres;
    dictionnaire.TraiterPostLecture(apres);

    const TypeRelationEleveCompetence plie =
        resultats.GetArticleExistant(resultats.NumeroDeIdent(10))->Contenu();
    EXPECT_EQ(plie.NumeroNiveauDAcquisition, r.Acquis);
    EXPECT_EQ(plie.DateEvaluation, B.ParametresAnnee()->GetDateFinPeriodeNotation(SecondTrimestre));
    ASSERT_EQ(B.XiRelationEleveSousItem()->NombreArticles(), 1u);
    const TypeRelationEleveSousItem lien =
        B.XiRelationEleveSousItem()->GetArticleExistant(*B.XiRelationEleveSousItem()->begin())->Contenu();
    EXPECT_EQ(lien.NumeroSousItem, r.SousItem);
    EXPECT_EQ(lien.NumeroNiveauDAcquisition, r.Acquis);
    EXPECT_EQ(B.XiPilierDeCompetence()->ChercherParCode(u"B2I Collège", false), 0u);
    EXPECT_EQ(B.XiElementPilierDeCompetence()->NombreArticles(), 1u); // the reference's own
}

// The course converters of marks-product bases, given a base with its services: a council's
// cancellation before 20 labels its course through the label links' service, and before 22 a
// course of two teachers goes into co-teaching and over the year's weeks through the courses'
// correction and cancellation services, its resources over every week.
TEST(ConversionsAnciennesParServices, MarksCoursesAreConvertedThroughTheCourseServices) {
    auto creerCours = [](TBaseXiBrv& B, uint32_t ADebut, uint32_t AFin) {
        TypeCours ligne;
        B.XiCours()->RemplirArticleDefaut(ligne);
        ligne.DomaineCours.AjouterIntervalle(ADebut, AFin);
        ligne.DomainePotentiel = ligne.DomaineCours;
        return B.XiCours()->CreerArticle(ligne);
    };
    {
        TBaseServicesEssai S;
        TBaseXiBrv& B = *S.Base();
        const uint32_t cours = creerCours(B, 1, 10);
        VersionLueEssai(S.Couple, PVQ_VARENTA, {11, 0, 0, 0});
        const TypeNetAnnulationCoursVRTAvantBrivel conseil{
            6, B.XiCours()->IdentDeNumero(cours), -3,
            TypeDomaine::DepuisBits(TypeDomaine::BitsIntervalle(3, 5))};
        EXPECT_EQ(net_essai::Arbre(
                      stockees_essai::LireSection(
                          S.Couple, u"ANNULATIONCOURS",
                          stockees_essai::Section({stockes_essai::OctetsEnregistrement(conseil)}, true))
                          .get()),
                  u"nil");
        ComPtr<IResultat> apres;
        S.Couple.Net->DictionnaireConvertisseurs()->TraiterPostLecture(apres);
        const uint32_t etiquette = B.XiEtiquetteCours()->GetNumeroStd(OCEC_Pre_AnnuleParConseil);
        for (uint32_t semaine : {3u, 4u, 5u})
            EXPECT_EQ(B.XiRelationCoursEtiquette()->EtiquetteDuCoursEnSemaine(cours, semaine), etiquette)
                << semaine;
        EXPECT_EQ(B.XiRelationCoursEtiquette()->NombreArticles(), 3u);
    }
    TBaseServicesEssai S;
    TBaseXiBrv& B = *S.Base();
    const uint32_t cours = creerCours(B, 1, 10);
    uint32_t ident = 500;
    for (uint32_t professeur :
         {B.XiProfesseur()->NumeroProfesseurReserve(), B.XiProfesseur()->NumeroProfesseurNonDesigne()}) {
        const TypeCours c = B.XiCours()->GetArticleExistant(cours)->Contenu();
        TypeRelationCoursRessource r;
        B.XiRelationCoursRessource()->RemplirArticleDefaut(r);
        r.Ident = ++ident;
        r.NumeroCours = cours;
        r.NumeroMatiere = c.NumeroMatiere;
        r.NumeroAlternance = c.NumeroAlternance;
        r.NumeroPonderation = c.NumeroPonderation;
        r.NumeroRessource = professeur;
        r.GenreRessource = Professeur;
        r.DomaineRelation.AjouterIntervalle(1, 10);
        B.XiRelationCoursRessource()->CreerArticleSansControle(r);
    }
    VersionLueEssai(S.Couple, PVQ_VARENTA, {21, 0, 0, 0});
    TDictionnaireConvertisseurs& dictionnaire = *S.Couple.Net->DictionnaireConvertisseurs();
    dictionnaire.TraiterPostTable(ClassOf<TXiAnnulationCours>());
    dictionnaire.TraiterPostTable(ClassOf<TXiRelationCoursRessource>());
    ComPtr<IResultat> apres;
    dictionnaire.TraiterPostLecture(apres);
    const TypeCours lu = B.XiCours()->GetArticleExistant(cours)->Contenu();
    const TypeDomaine annee = ParametresDeClasse<TParametresAnnee>(&B)->DomaineAnnee();
    EXPECT_TRUE(lu.CoEnseignement);
    EXPECT_TRUE(lu.DomaineCours == annee);
    EXPECT_TRUE(lu.DomainePotentiel == CDomainePlein);
    TypeDomaine dix;
    dix.AjouterIntervalle(1, 10);
    ASSERT_EQ(B.XiAnnulationCours()->NombreArticles(), 1u);
    for (uint32_t n : *B.XiAnnulationCours()) {
        const TypeAnnulationCours a = B.XiAnnulationCours()->GetArticleExistant(n)->Contenu();
        EXPECT_EQ(a.GenreCauseAnnulation, cacVarenta);
        EXPECT_TRUE(a.DomaineAnnulation == annee - dix);
    }
    for (uint32_t n : *B.XiRelationCoursRessource())
        EXPECT_TRUE(B.XiRelationCoursRessource()->GetArticleExistant(n)->Contenu().DomaineRelation ==
                    CDomainePlein);
}

// Teachers' details of this product's early bases written by the teachers' service: the career
// field, the address and the own login kept, or computed when another person holds it; the old
// password kept either way.
TEST(ConversionsAnciennesParServices, TeacherDetailsGoThroughTheTeachersService) {
    TBaseServicesEssai S;
    TBaseXiBrv& B = *S.Base();
    uint32_t martin = 0, petit = 0;
    S.Service<IServiceProfesseur>()->Creer(u"Martin", u"Luc", martin);
    S.Service<IServiceProfesseur>()->Creer(u"Petit", u"Eva", petit);
    TypeDiscipline maths{0, u"MATHS", 0, u"Mathématiques"};
    const uint32_t discipline = B.XiDiscipline()->CreerArticle(maths);
    // Martin's own login is the one both records carry.
    uint32_t loginV1[17], motDePasseV1[7];
    for (size_t i = 0; i < 17; ++i) loginV1[i] = uint32_t(0x01010101u * (i + 2));
    for (size_t i = 0; i < 7; ++i) motDePasseV1[i] = uint32_t(0x01010101u * (i + 5));
    const uint32_t loginMartin = B.XiProfesseur()->GetArticleExistant(martin)->Contenu().NumeroAuthentifiant;
    TypeAuthentifiant l = B.XiAuthentifiant()->GetArticleExistant(loginMartin)->Contenu();
    l.Login = TypeLoginChiffre(loginV1);
    B.XiAuthentifiant()->ModifierArticle(loginMartin, l);

    VersionLueEssai(S.Couple, PVQ_TLX, {15, 0, 0, 0});
    auto record = [&](uint32_t AIdent, uint32_t AProfesseur, const char16_t* AAdresse) {
        TypeNetInfosProfesseurTLXAvant1600 r{};
        r.Ident = AIdent;
        r.IdentProfesseur = B.XiProfesseur()->IdentDeNumero(AProfesseur);
        r.NomJeuneFille = u"Roux";
        r.Adresse1 = AAdresse;
        r.IdentDisciplineRecrut = B.XiDiscipline()->IdentDeNumero(discipline);
        std::copy(std::begin(loginV1), std::end(loginV1), std::begin(r.Login));
        std::copy(std::begin(motDePasseV1), std::end(motDePasseV1), std::begin(r.MotDePasseInternet));
        return stockes_essai::OctetsEnregistrement(r);
    };
    EXPECT_EQ(net_essai::Arbre(
                  stockees_essai::LireSection(
                      S.Couple, u"INFOSPROFESSEUR",
                      stockees_essai::Section({record(1, martin, u"3 quai"), record(2, petit, u"")}, false))
                      .get()),
              u"nil");
    for (const auto& [numero, adresse, loginGarde] :
         {std::tuple{martin, u"3 quai", true}, std::tuple{petit, u"", false}}) {
        const TypeProfesseur p = B.XiProfesseur()->GetArticleExistant(numero)->Contenu();
        SCOPED_TRACE(ToUtf8(p.Nom));
        EXPECT_EQ(p.NomJeuneFille, u"Roux");
        EXPECT_EQ(p.NumeroDisciplineRecrut, discipline);
        if (*adresse) {
            ASSERT_NE(p.NumeroCoordonnees, 0u);
            EXPECT_EQ(B.XiCoordonnees()->GetArticleExistant(p.NumeroCoordonnees)->Contenu().Adresse1,
                      adresse);
        }
        const TypeAuthentifiant login =
            B.XiAuthentifiant()->GetArticleExistant(p.NumeroAuthentifiant)->Contenu();
        EXPECT_EQ(login.Login.EnChaine() == TypeLoginChiffre(loginV1).EnChaine(), loginGarde);
        EXPECT_EQ(login.MotDePasse.EnChaine(), TypeMotDePasseChiffre(motDePasseV1).EnChaine());
    }
}

// The guardians of pupils of this product's early layouts, read into a base without services and
// into one with them: the same report (the unknown pupil), the pupil's separate-meetings flag and
// the same links, field by field.
TEST(ConversionsAnciennesParServices, GuardiansOfPupilsAreTheSameThroughTheServices) {
    using stockes_essai::OctetsEnregistrement;
    struct TypeGuardiansLus {
        String Rapport;
        bool Separees = false;
        std::vector<std::string> Liens;
        bool operator==(const TypeGuardiansLus&) const = default;
    };
    auto lire = [](TCoupleBrvEssai& C, const TypeVersion& AVersion) {
        TBaseXiBrvEssai& B = *C.BaseXi;
        const uint32_t eleve = liens_essai::EleveLiens(B, u"Leroy");
        const uint32_t seul = liens_essai::EleveLiens(B, u"Morel");
        const uint32_t pere = conseils_essai::Responsable(B, u"Leroy Paul");
        const uint32_t mere = conseils_essai::Responsable(B, u"Leroy Anne");
        TypeLienParente parente;
        B.XiLienParente()->RemplirArticleDefaut(parente);
        parente.LibelleLong = u"Mère";
        const uint32_t lienMere = B.XiLienParente()->CreerArticle(parente);
        VersionLueEssai(C, PVQ_TLX, AVersion);
        auto id = [](TXiClientServeur_* T, uint32_t N) { return N ? T->IdentDeNumero(N) : 0; };
        auto record = [&](uint32_t AIdent, uint32_t AEleve, uint32_t AResp1, uint32_t AResp2) {
            TypeNetResponsablesEleveTLXAvantBrivel r{};
            r.Ident = AIdent;
            r.IdentResponsable1 = id(B.XiResponsable(), AResp1);
            r.Responsable1Convoque = true;
            r.IdentResponsable2 = id(B.XiResponsable(), AResp2);
            r.IdentLienParente2 = id(B.XiLienParente(), lienMere);
            r.IdentEleve = AEleve;
            r.RencontresSeparees = true;
            r.DestinataireInfosEleve2 = true;
            if (AVersion >= TypeVersion{16}) return OctetsEnregistrement(r);
            return OctetsEnregistrement(TypeNetResponsablesEleveTLXAvant1600{
                r.Ident, 0, r.IdentResponsable1, r.IdentLienParente1, r.Responsable1Convoque,
                r.IdentResponsable2, r.IdentLienParente2, r.Responsable2Convoque, r.IdentEleve,
                r.RencontresSeparees});
        };
        TypeGuardiansLus lu;
        lu.Rapport = net_essai::Arbre(
            stockees_essai::LireSection(
                C, u"RESPONSABLESELEVE",
                stockees_essai::Section({record(1, id(B.XiEleve(), eleve), pere, mere),
                                         record(2, id(B.XiEleve(), seul), 0, mere), record(3, 999, pere, 0)},
                                        TNetXiCommunProduits::AvecCanaris(PVQ_TLX, AVersion)))
                .get());
        lu.Separees = B.XiEleve()->GetArticleExistant(eleve)->Contenu().RencontresSepareesDesResponsables;
        auto nom = [](auto* T, uint32_t N) {
            return N ? ToUtf8(T->GetArticleExistant(N)->Contenu().Nom) : "-";
        };
        for (auto p = B.XiRelationEleveResponsable()->GetEnumerator(); p.Suivant();) {
            const TypeRelationEleveResponsable& r = p.Article();
            lu.Liens.push_back(
                nom(B.XiEleve(), r.NumeroEleve) + " " + nom(B.XiResponsable(), r.NumeroResponsable) + " " +
                (r.NumeroLienParente
                     ? ToUtf8(
                           B.XiLienParente()->GetArticleExistant(r.NumeroLienParente)->Contenu().LibelleLong)
                     : "-") +
                " legal " + std::to_string(r.ResponsableLegal) + " flags " +
                std::to_string(r.DestinataireBulletin) + std::to_string(r.DestinataireInfosEleve) +
                std::to_string(r.DestinataireInfosProfesseur) + std::to_string(r.DestinataireInfosRencontre) +
                std::to_string(r.AccesEspaceParents));
        }
        std::sort(lu.Liens.begin(), lu.Liens.end());
        return lu;
    };
    for (const TypeVersion& version : {TypeVersion{15, 0, 0, 0}, TypeVersion{19, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        TDossierBrvEssai dossier;
        TCoupleBrvEssai tables;
        tables.Creer(dossier.Nom("tables.tlx"));
        const TypeGuardiansLus sans = lire(tables, version);
        TBaseServicesEssai S;
        const TypeGuardiansLus avec = lire(S.Couple, version);
        EXPECT_NE(sans.Rapport.find(u"999"), String::npos) << ToUtf8(sans.Rapport);
        EXPECT_TRUE(sans.Separees);
        EXPECT_EQ(sans.Liens.size(), 3u);
        EXPECT_EQ(avec.Rapport, sans.Rapport);
        EXPECT_EQ(avec.Separees, sans.Separees);
        EXPECT_EQ(avec.Liens, sans.Liens);
    }
}

} // namespace
