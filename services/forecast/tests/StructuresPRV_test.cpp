// The forecast structures of a level: made from a subject-MEF link (kind and duration of the
// link's establishment durations), their class and group positions brought to their counts, and
// a structure going with its last subject-MEF link; then the same through the data server, each
// call one commit the other client receives and a restart replays, refusals changing nothing.

#include "services/forecast/tests/PrevisionnelEssai.h"
#include "services/subjects/ServiceMatiere.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The rows the structures are made from: a subject taught in a 5th-form study code (3 h whole
// class, 1 h split, no reduced group) with a discipline, and the service of each table.
struct TBaseStructuresPRVEssai : TBasePrevisionnelEssai {
    TBaseStructuresPRVEssai() {
        Maths = Matiere(u"MATHS");
        Anglais = Matiere(u"ANG");
        Mef = MEF(u"5GEN", 50);
        TypeDiscipline d{};
        Base()->XiDiscipline()->RemplirArticleDefaut(d);
        d.Nom = d.Libelle = u"SCIENCES";
        Sciences = Base()->XiDiscipline()->CreerArticle(d);
        Lien = MatiereMEF(Maths, Mef, 3, 1, 0);
        TypeRelationMatiereMEF r;
        Base()->XiRelationMatiereMEF()->LireArticle(Lien, r);
        r.NumeroDiscipline = Sciences;
        Base()->XiRelationMatiereMEF()->ModifierArticle(Lien, r);
    }
    TypeStructurePRV StructurePRV(uint32_t AStructure) const {
        TypeStructurePRV s;
        Base()->XiStructurePRV()->LireArticle(AStructure, s);
        return s;
    }
    // The positions of that kind, in order, with their disciplines.
    std::vector<std::pair<uint32_t, uint32_t>> Positions(uint32_t AStructure, TypeGenreStructure AGenre) const {
        std::vector<std::pair<uint32_t, uint32_t>> p;
        TXiRelationDisciplineStructurePRV* t = Base()->XiRelationDisciplineStructurePRV();
        for (uint32_t l : t->LiensDeStructureDeGenre(AStructure, AGenre)) {
            const TypeRelationDisciplineStructurePRV& r = t->GetArticleExistant(l)->Contenu();
            p.emplace_back(r.IndiceStructure, r.NumeroDiscipline);
        }
        return p;
    }
    uint32_t Maths = 0, Anglais = 0, Mef = 0, Sciences = 0, Lien = 0;
};

class StructuresPRV : public ::testing::Test {
protected:
    void SetUp() override {
        Structures = B.Service<IServiceStructurePRV>();
        Positions = B.Service<IServiceRelationDisciplineStructurePRV>();
        Liens = B.Service<IServiceRelationStructureMatiereMEF>();
    }
    uint32_t DuLien(uint32_t ALien, TypeGenreDureePrev AGenre) {
        uint32_t n = 0;
        Structures->CreerDeRelationMatiereMEF(ALien, AGenre, n);
        return n;
    }
    // A structure of the link with that many class positions of no discipline.
    uint32_t AvecPositions(uint32_t ANombre, bool ALiee) {
        const uint32_t s = DuLien(B.Lien, gdpClasse);
        uint32_t n = 0;
        for (uint32_t i = 1; i <= ANombre; ++i) Positions->Creer(s, i, 0, GS_Classe, n);
        if (ALiee) Liens->Creer(s, B.Lien, n);
        return s;
    }

    TBaseStructuresPRVEssai B;
    ComPtr<IServiceStructurePRV> Structures;
    ComPtr<IServiceRelationDisciplineStructurePRV> Positions;
    ComPtr<IServiceRelationStructureMatiereMEF> Liens;
};

} // namespace

TEST_F(StructuresPRV, MadeFromALinkWithTheDurationOfTheKindAskedOrAWholeClassOfNone) {
    // A daughter of the link, of another subject: the structure's subject is its mother's.
    TypeRelationMatiereMEF fille;
    B.Base()->XiRelationMatiereMEF()->LireArticle(B.Lien, fille);
    fille.NumeroMatiere = B.Anglais;
    const uint32_t lienFille = B.Base()->XiRelationMatiereMEF()->CreerArticle(fille);
    const struct {
        const char* Libelle;
        uint32_t Lien;
        TypeGenreDureePrev Demande, Genre;
        double Heures;
        uint32_t SousMatiere;
    } cas[] = {
        {"whole class", B.Lien, gdpClasse, gdpClasse, 3, B.Maths},
        {"split", B.Lien, gdpDedoublee, gdpDedoublee, 1, B.Maths},
        {"a reduced group of no duration", B.Lien, gdpReduite, gdpClasse, 0, B.Maths},
        {"a daughter's split", lienFille, gdpDedoublee, gdpDedoublee, 1, B.Anglais},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t n = DuLien(c.Lien, c.Demande);
        ASSERT_NE(n, 0u);
        const TypeStructurePRV s = B.StructurePRV(n);
        EXPECT_EQ(s.NumeroNiveau, B.Base()->XiNiveau()->Niveau5EME());
        EXPECT_EQ(s.NumeroMatiere, B.Maths);
        EXPECT_EQ(s.NumeroSousMatiere, c.SousMatiere);
        EXPECT_EQ(s.NumeroDiscipline, B.Sciences);
        EXPECT_EQ(s.GenreDuree, c.Genre);
        EXPECT_TRUE(s.DureeMEF == HeurePrevisionnel * c.Heures);
    }
    // The same values again break the table's unique combination.
    EXPECT_ANY_THROW(DuLien(B.Lien, gdpClasse));

    // A study code of no level gives nothing.
    TypeMEF m;
    B.Base()->XiMEF()->LireArticle(B.Mef, m);
    m.NumeroNiveau = 0;
    B.Base()->XiMEF()->ModifierArticle(B.Mef, m);
    const size_t avant = B.Base()->XiStructurePRV()->NombreArticles();
    EXPECT_EQ(DuLien(B.Lien, gdpReduite), 0u);
    EXPECT_EQ(B.Base()->XiStructurePRV()->NombreArticles(), avant);
}

TEST_F(StructuresPRV, PositionsFollowTheCountsWhenAsked) {
    using P = std::vector<std::pair<uint32_t, uint32_t>>;
    const struct {
        const char* Libelle;
        uint32_t Existantes;
        bool Liee, Actualiser;
        P Attendues;
    } cas[] = {
        {"those beyond the count deleted", 5, true, true, P{{1, 0}, {2, 0}, {3, 0}}},
        {"the missing ones made with the link's discipline", 1, true, true,
         P{{1, 0}, {2, B.Sciences}, {3, B.Sciences}}},
        {"none made without a subject-MEF link", 1, false, true, P{{1, 0}}},
        {"the count alone", 5, true, false, P{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t s = AvecPositions(c.Existantes, c.Liee);
        Structures->ModifierNombreClasses(s, 3, c.Actualiser);
        EXPECT_EQ(B.StructurePRV(s).NombreClasses, 3u);
        EXPECT_EQ(B.Positions(s, GS_Classe), c.Attendues);
        EXPECT_TRUE(B.Positions(s, GS_Groupe).empty());
        Structures->Supprimer(s);
    }
    // A new group count refreshes the positions of both kinds.
    const uint32_t s = AvecPositions(2, true);
    Structures->ModifierNombreGroupes(s, 2, true);
    EXPECT_EQ(B.StructurePRV(s).NombreGroupes, 2u);
    EXPECT_EQ(B.Positions(s, GS_Groupe), (P{{1, B.Sciences}, {2, B.Sciences}}));
    EXPECT_TRUE(B.Positions(s, GS_Classe).empty()) << "the class positions follow their count too, 0";
}

TEST_F(StructuresPRV, AStructureGoesWithItsLastLink) {
    const uint32_t autreLien = B.MatiereMEF(B.Maths, B.MEF(u"5BIS", 20), 3, 0, 0);
    const uint32_t s = AvecPositions(2, false);
    uint32_t premier = 0, second = 0;
    Liens->Creer(s, B.Lien, premier);
    Liens->Creer(s, autreLien, second);
    TXiRelationStructureMatiereMEF* liens = B.Base()->XiRelationStructureMatiereMEF();

    Liens->DetacherStructure(premier);
    EXPECT_FALSE(liens->Existe(premier));
    ASSERT_TRUE(B.Base()->XiStructurePRV()->Existe(s)) << "another link still needs it";
    EXPECT_EQ(B.Positions(s, GS_Classe).size(), 2u);

    Liens->DetacherStructure(second);
    EXPECT_FALSE(liens->Existe(second));
    EXPECT_FALSE(B.Base()->XiStructurePRV()->Existe(s));
    EXPECT_EQ(B.Base()->XiRelationDisciplineStructurePRV()->NombreArticles(), 0u);
    EXPECT_EQ(liens->NombreArticles(), 0u);
}

TEST_F(StructuresPRV, ASubjectsNewDisciplineReachesThePositionsThatHadItsOldOne) {
    TServiceInvocable::Creer<TServiceMatiere>(B.Liste.get(), nullptr, B.Base(), B.Dossier.Nom("Matieres.dbf"));
    const uint32_t s = AvecPositions(2, false);
    uint32_t autre = 0;
    Positions->Creer(s, 1, B.Sciences, GS_Groupe, autre);
    B.Service<IServiceMatiere>()->ModifierDiscipline(B.Maths, B.Sciences);
    using P = std::vector<std::pair<uint32_t, uint32_t>>;
    EXPECT_EQ(B.Positions(s, GS_Classe), (P{{1, B.Sciences}, {2, B.Sciences}}));
    EXPECT_EQ(B.Positions(s, GS_Groupe), (P{{1, B.Sciences}}));
}

namespace {

using namespace essai_serveur;

class StructuresPRVServeur : public essai_services::TServeurBaseEssai<TBaseStructuresPRVEssai> {
protected:
    size_t Lignes() const {
        TBaseXiBrv* b = B.Base();
        return b->XiStructurePRV()->NombreArticles() + b->XiRelationDisciplineStructurePRV()->NombreArticles() +
               b->XiRelationStructureMatiereMEF()->NombreArticles();
    }
};

} // namespace

TEST_F(StructuresPRVServeur, ClientsMakeAndShapeAStructureOneCommitEachAndRefusalsChangeNothing) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceStructurePRV> structures = Distant<IServiceStructurePRV>(auteur);
    ComPtr<IServiceRelationStructureMatiereMEF> liens = Distant<IServiceRelationStructureMatiereMEF>(auteur);
    ComPtr<IServiceRelationDisciplineStructurePRV> positions =
        Distant<IServiceRelationDisciplineStructurePRV>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    uint32_t s = 0, lien = 0, position = 0;
    structures->CreerDeRelationMatiereMEF(B.Lien, gdpDedoublee, s);
    ASSERT_TRUE(unCommit());
    ASSERT_NE(s, 0u);
    liens->Creer(s, B.Lien, lien);
    ASSERT_TRUE(unCommit());
    structures->ModifierNombreClasses(s, 2, true);
    ASSERT_TRUE(unCommit());
    using P = std::vector<std::pair<uint32_t, uint32_t>>;
    EXPECT_EQ(B.Positions(s, GS_Classe), (P{{1, B.Sciences}, {2, B.Sciences}}));
    positions->Creer(s, 1, 0, GS_Groupe, position);
    ASSERT_TRUE(unCommit());
    structures->ModifierSousMatiere(s, B.Anglais);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.StructurePRV(s).NumeroSousMatiere, B.Anglais);

    const size_t lignes = Lignes();
    {
        std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
        TBaseXiBrv* r = relue->BaseXi.get();
        EXPECT_EQ(r->XiStructurePRV()->NombreArticles(), 1u);
        EXPECT_EQ(r->XiRelationDisciplineStructurePRV()->NombreArticles(), 3u);
        EXPECT_EQ(r->XiRelationStructureMatiereMEF()->NombreArticles(), 1u);
    }

    ComPtr<IServiceStructurePRV> structuresBrut = Distant<IServiceStructurePRV>(auteur, true);
    ComPtr<IServiceRelationStructureMatiereMEF> liensBrut =
        Distant<IServiceRelationStructureMatiereMEF>(auteur, true);
    const uint32_t identStructure = B.Base()->XiStructurePRV()->IdentDeNumero(s);
    const uint32_t identMatiere = B.Base()->XiMatiere()->IdentDeNumero(B.Maths);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const std::function<void()> refus[] = {
        [&] { Distant<IServiceStructurePRV>(lecteur)->ModifierNombreClasses(s, 5, true); },
        [&] { structuresBrut->Supprimer(999999); },
        [&] {
            uint32_t n;
            liensBrut->Creer(identStructure, identMatiere, n);
        },
        [&] { liensBrut->ModifierRelationMatiereMEF(B.Base()->XiRelationStructureMatiereMEF()->IdentDeNumero(lien), 0); },
        [&] { structures->ModifierSousMatiere(s, 0); },
        [&] {
            uint32_t n;
            structures->CreerDeRelationMatiereMEF(B.Lien, TypeGenreDureePrev(3), n);
        },
        [&] {
            uint32_t n;
            positions->Creer(s, 2, 0, TypeGenreStructure(2), n);
        },
        [&] {
            uint32_t n;
            positions->Creer(s, 1, 0, GS_Groupe, n);
        },
        [&] { structures->SupprimerTableau(std::vector<uint32_t>{s}, TypeOptionOperationTableau(7)); },
    };
    for (size_t i = 0; i < std::size(refus); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(MessageDuRefus(refus[i]).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(Lignes(), lignes);
    EXPECT_EQ(B.StructurePRV(s).NombreClasses, 2u);

    // Its last link detached, the structure goes with its positions.
    liens->DetacherStructure(lien);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(Lignes(), 0u);
}
