// The pupils' validations behind the data server, called by logged-in clients over real loopback
// connections: pillar validations with their brevet records, competence results in bulk, element
// and sub-item results, level changes over an array with a missing element and a validation
// deleted with what hangs from it are each one commit the other logged-in client receives and a
// copy of the base file replays; refusals come back decoded with the base unchanged.

#include "services/competences/tests/ValidationsEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class ValidationsServeur : public essai_services::TServeurBaseEssai<TBaseValidationsEssai> {};

TEST_F(ValidationsServeur, ValidationsAndTheirResultsAreOneCommitEachAndReplayed) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    auto unCommit = [&](const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), vues + 1) << AQuoi;
        vues = Notifications(autre);
    };
    const std::vector<uint32_t>& eleves = B.Eleves;
    ComPtr<IServiceRelationElevePilierDeCompetence> piliers = Distant<IServiceRelationElevePilierDeCompetence>(auteur);

    // A validation of pillar A makes the brevet record, which names no validation; one of the
    // modern-language pillar then makes it name that one.
    uint32_t validationA = 0, validationLVE = 0;
    piliers->Creer(eleves[0], B.PilierA, B.Palier, 0, validationA);
    unCommit("a validation of pillar A");
    EXPECT_EQ(B.Brevet(eleves[0]).NumeroRelationElevePilier, 0u);
    piliers->Creer(eleves[0], B.PilierLVE, B.Palier, B.Maths, validationLVE);
    unCommit("a modern-language validation");
    EXPECT_EQ(B.Brevet(eleves[0]).NumeroRelationElevePilier, validationLVE);
    EXPECT_EQ(B.Validation(validationLVE).NumeroService, B.Maths);
    uint32_t validationB = 0;
    piliers->Creer(eleves[1], B.PilierB, B.Palier, 0, validationB);
    unCommit("a validation of pillar B for another pupil");

    // The competence results of the first pupil in bulk, with the day their lock was set.
    TTypeRelationEleveCompetenceDynArray lot;
    for (uint32_t item : B.ItemsA) {
        TypeRelationEleveCompetence r{};
        b->XiRelationEleveCompetence()->RemplirArticleDefaut(r);
        r.NumeroEleve = eleves[0];
        r.NumeroCompetence = item;
        r.NumeroRelationElevePilier = validationA;
        r.NumeroNiveauDAcquisition = B.Acquis;
        r.GenreIndividu = tGI_Professeur;
        r.NumeroIndividu = B.Professeur;
        lot.push_back(r);
    }
    Distant<IServiceRelationEleveCompetence>(auteur)->CreerListe(lot);
    unCommit("two competence results in bulk");
    const std::vector<uint32_t> resultats = b->XiRelationEleveCompetence()->NumerosResultatsDeLaValidation(validationA);
    ASSERT_EQ(resultats.size(), 2u);
    for (uint32_t r : resultats) {
        const auto x = B.Lire<TypeRelationEleveCompetence>(b->XiRelationEleveCompetence(), r);
        EXPECT_EQ(x.DateVerrou, Date());
        EXPECT_EQ(x.NumeroIndividu, B.Professeur);
    }
    uint32_t element = 0, sousItem = 0;
    Distant<IServiceRelationEleveElementPilier>(auteur)->Creer(eleves[0], B.ElementA, validationA, B.Acquis,
                                                               TDateTime(45000.0), element);
    unCommit("an element result");
    Distant<IServiceRelationEleveSousItem>(auteur)->Creer(eleves[0], B.SousItemA, validationA, B.Acquis,
                                                          TDateTime(45000.0), tGI_Professeur, B.Professeur, sousItem);
    unCommit("a sub-item result");

    // Levels over an array whose second element is missing: the others change, the missing one
    // is listed.
    const uint32_t niveau = B.Niveaux.back();
    const uint32_t trois[] = {validationA, 0, validationB};
    ComPtr<IResultat> r = piliers->ModifierNiveauDAcquisitionTableau(trois, niveau, OOT_ContinuerSiErreur);
    unCommit("two levels of three");
    ASSERT_TRUE(r);
    EXPECT_EQ(Supports<IResultatOperationTableau>(r)->NombreErreurs(), 1);
    EXPECT_EQ(B.Validation(validationA).NumeroNiveauDAcquisition, niveau);
    EXPECT_EQ(B.Validation(validationB).NumeroNiveauDAcquisition, niveau);

    // The second pupil's only validation at the stage goes with his brevet record, deleted by
    // the other client.
    const uint32_t identB = b->XiRelationElevePilierDeCompetence()->IdentDeNumero(validationB);
    ASSERT_NE(b->XiInfosBrevetEleve()->ChercherInfos(eleves[1], B.Palier), 0u);
    Distant<IServiceRelationElevePilierDeCompetence>(autre)->Supprimer(validationB);
    unCommit("a validation deleted by another client");
    EXPECT_EQ(b->XiInfosBrevetEleve()->ChercherInfos(eleves[1], B.Palier), 0u);

    const uintmax_t taille = TailleBase();
    const size_t validations = b->XiRelationElevePilierDeCompetence()->NombreArticles(),
                 items = b->XiRelationEleveCompetence()->NombreArticles();
    ComPtr<IServiceRelationElevePilierDeCompetence> brut = Distant<IServiceRelationElevePilierDeCompetence>(auteur, true);
    ComPtr<IServiceRelationEleveSousItem> sousItemsBruts = Distant<IServiceRelationEleveSousItem>(auteur, true);
    const uint32_t identSousItem = b->XiRelationEleveSousItem()->IdentDeNumero(sousItem),
                   identProfesseur = b->XiProfesseur()->IdentDeNumero(B.Professeur);
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message;
    };
    const Cas cas[] = {
        {"a consulting user",
         [&] { Distant<IServiceRelationElevePilierDeCompetence>(lecteur)->ModifierDate(validationA, Date()); },
         nullptr},
        {"a competence of pillar A under a validation of pillar B",
         [&] {
             uint32_t cree = 0;
             Distant<IServiceRelationEleveCompetence>(auteur)->Creer(eleves[0], B.ItemB, validationA, Date(), B.Acquis,
                                                                     false, tGI_Professeur, B.Professeur, cree);
         },
         u"Erreur logique metier"},
        {"an unknown ident", [&] { brut->ModifierDate(0x7FFFFFF0u, Date()); }, nullptr},
        {"a teacher's ident given as a staff member's",
         [&] { sousItemsBruts->ModifierIndividu(identSousItem, tGI_Personnel, identProfesseur); }, nullptr},
        {"a genre beyond its enumeration",
         [&] {
             Distant<IServiceRelationEleveSousItem>(auteur)->ModifierIndividu(sousItem, TypeGenreIndividu(9),
                                                                              B.Professeur);
         },
         nullptr},
        {"a validation another client deleted", [&] { brut->Supprimer(identB); }, nullptr},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const String refus = MessageDuRefus(k.Appel);
        EXPECT_FALSE(refus.empty());
        if (k.Message) {
            EXPECT_EQ(ToUtf8(refus), ToUtf8(String(k.Message)));
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiRelationElevePilierDeCompetence()->NombreArticles(), validations);
    EXPECT_EQ(b->XiRelationEleveCompetence()->NombreArticles(), items);

    // The first pupil's validation of pillar A goes with its element, competence and sub-item
    // results; his brevet record stays (the modern-language one remains).
    piliers->Supprimer(validationA);
    unCommit("a validation deleted with its results");
    EXPECT_EQ(b->XiRelationEleveCompetence()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationEleveElementPilier()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationEleveSousItem()->NombreArticles(), 0u);
    EXPECT_EQ(B.Brevet(eleves[0]).NumeroRelationElevePilier, validationLVE);

    auto relue = Relue("copie-validations.tlx");
    TBaseXiBrv* x = relue->BaseXi.get();
    EXPECT_EQ(x->XiRelationElevePilierDeCompetence()->NombreArticles(), 1u);
    EXPECT_EQ(x->XiInfosBrevetEleve()->NombreArticles(), 1u);
    EXPECT_EQ(x->XiRelationEleveCompetence()->NombreArticles(), 0u);
    EXPECT_NE(x->XiRelationElevePilierDeCompetence()->NumeroDeIdent(
                  b->XiRelationElevePilierDeCompetence()->IdentDeNumero(validationLVE)),
              0u);
}

} // namespace
