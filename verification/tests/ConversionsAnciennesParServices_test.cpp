// Older bases read into a base that has its services: the converters make and change rows
// through the services (which add what they add: the logins of a new staff member, the journal
// of each change), nothing of what the tables' own writes gave is lost, the base written and read
// again holds the same rows, and broken sections are still refused.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "storedtables/tests/BasesAnciennesEssai.h"
#include "storedtables/tests/BasesCompetencesEssai.h"
#include "storedtables/tests/BasesLecturesAnciennesEssai.h"
#include "storedtables/tests/BasesNotationEssai.h"
#include "storedtables/tests/BasesOrientationEssai.h"
#include "storedtables/tests/BasesStagesEssai.h"
#include "storedtables/tests/BasesVieScolaireEssai.h"
#include "storedtables/tests/BasesWebEssai.h"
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

// The older base's sections read by the couple in their order, then the converters run once the
// whole base is read; the reports that are not nil.
std::vector<std::string> LireBaseAncienne(TCoupleBrvEssai& ACouple, const TypeBaseAncienne& ABase) {
    stockees_essai::VersionEssai(ACouple, ABase.Produit,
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
        for (const auto& [table, nombre] : avec.Relues) EXPECT_EQ(avec.Lues.at(table), nombre) << table;
    }
}

// What the services add to the rows the converters of this product's early bases make: the staff
// service gives each new member the classes of the base and deletes a new base's example staff
// with their logins; the rows are in the base saved and read again.
TEST(ConversionsAnciennesParServices, ConvertedRowsAreMadeByTheServices) {
    const TypeBaseAncienne base = BasesLecturesAnciennes().front();
    ASSERT_EQ(base.Nom, "lectures-tlx-15");
    auto verifier = [](TBaseXiBrv& B, bool AParServices) {
        const uint32_t classes = B.XiClasse()->NombreArticles();
        ASSERT_GT(classes, 0u);
        for (const char16_t* nom : {u"Roux", u"Durand"}) {
            SCOPED_TRACE(ToUtf8(nom));
            const uint32_t numero = B.XiPersonnel()->ChercherParNomEtPrenom(nom, u"");
            ASSERT_NE(numero, 0u);
            const TypePersonnel p = B.XiPersonnel()->GetArticleExistant(numero)->Contenu();
            EXPECT_TRUE(B.XiAuthentifiant()->Existe(p.NumeroAuthentifiant));
            EXPECT_TRUE(B.XiAuthentifiant()->Existe(p.NumeroAuthentifiantENT));
        }
        EXPECT_EQ(B.XiRelationPersonnelRessource()->NombreArticles(), AParServices ? 2 * classes : 0u);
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

} // namespace
