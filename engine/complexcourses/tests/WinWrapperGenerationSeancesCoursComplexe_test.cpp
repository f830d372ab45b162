// A session-generation request as a client sends it: its exact bytes, and the server's proxy
// refusing every malformed one (counts beyond the bytes, positions out of range, unknown
// numbers) before the service creates anything.

#include "engine/complexcourses/WinWrapperGenerationSeancesCoursComplexe.h"

#include "declarations/ErreursServicesCours.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/RequeteGenerationSeancesEssai.h"
#include "engine/tests/ServicesCoursComplexeEssai.h"
#include "foundation/serialisation/tests/Octets.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TBytes Cardinal(uint32_t A) { return {uint8_t(A), uint8_t(A >> 8), uint8_t(A >> 16), uint8_t(A >> 24)}; }

// What the client's stub writes, byte for byte, and what the server reads back.
TEST(RequeteCreerSeancesCours, ExactBytesReadBack) {
    const TypeRequeteCreerSeancesCours requete = RequeteGenerationSeancesFixe();
    const TBytes octets = OctetsRequeteCreerSeancesCours(requete);
    const TBytes attendu =
        Hex("07 00 00 00") + Hex("0E 00 00 00 00 00 00 00") + Hex("03") // course 7, weeks 1-3, alternation
        + Hex("01 00 00 00") + Hex("0C 00 00 00") + Hex("02") + Chaine("Moitiés") + Hex("00") // one partition
        + Hex("01 00 00 00") + Chaine("Ang") + Hex("0C 00 00 00") + Hex("05 00 00 00") + Hex("01") +
        Hex("09 00 00 00") // one subject part of partition 5
        + Hex("01 00 00 00") + Chaine("G") + Hex("0C 00 00 00") + Hex("00 00 00 00") + Hex("02") +
        Hex("01 00 00 00") // one half of the partition to create
        + Hex("00 00 00 00") + Hex("01 00 00 00 0B 00 00 00") + Hex("00 00 00 00") + Hex("00 00 00 00") +
        Hex("00 00 00 00") // resources: group 11
        + Hex("01 00 00 00") + Hex("01") + Hex("00 00 00 00") // permutation: the group's first
        + Hex("01 00 00 00") + Hex("03 00 00 00 09 00 00 00 00 00 00 00 00 00 00 00") +
        Hex("01 00 00 00 04 00 00 00") // teacher 3, subject 9, room 4
        + Hex("01 00 00 00") + Chaine("GA") + Hex("00 00 00 00") + Hex("02 00 00 00") + Hex("01 00 00 00 00") +
        Hex("00 01 00 00 00"); // one session: the group, then the second part to create
    EXPECT_EQ(octets, attendu);

    TypeRequeteCreerSeancesCours relue;
    LireRequeteCreerSeancesCours(octets, relue);
    EXPECT_EQ(OctetsRequeteCreerSeancesCours(relue), octets);
    EXPECT_EQ(relue.PrecisionsGroupe.at(0).LstEleves.at(1).Ref, 1);
    EXPECT_EQ(relue.RessEleves.NumerosGroupe, TCardinalDynArray{11});
}

class ServeurCoursComplexe : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        Services = std::make_unique<TServicesCoursComplexeEssai>(B);
        Requete = RequeteGenerationSeancesValide(B);
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceCoursComplexe::Declaration()));
        Serveur = new TProxyServeurCoursComplexe(B, info.get(), -1);
        Serveur->SetService(static_cast<IServiceCoursComplexe*>(Services.get()));
    }
    void TearDown() override {
        Serveur = nullptr;
        Services.reset();
        BaseMoteurEssai::TearDown();
    }
    void Envoyer(const TBytes& AOctets) {
        TBytes reponse;
        Serveur->Invoquer(CMethodeCreerSeancesCours, nullptr, AOctets, reponse);
    }

    std::unique_ptr<TServicesCoursComplexeEssai> Services;
    TypeRequeteCreerSeancesCours Requete;
    ComPtr<TProxyServeurCoursComplexe> Serveur;

};

TEST_F(ServeurCoursComplexe, AValidRequestReachesTheService) {
    Envoyer(OctetsRequeteCreerSeancesCours(Requete));
    ASSERT_EQ(Services->Creations.size(), 1u);
    EXPECT_EQ(Services->Creations[0].Cours, Requete.NoCoursRacine);
    EXPECT_EQ(Services->Creations[0].Groupes.size(), Requete.PrecisionsGroupe.size());
}

TEST_F(ServeurCoursComplexe, MalformedRequestsAreRefusedAndChangeNothing) {
    using TModif = std::function<void(TypeRequeteCreerSeancesCours&)>;
    using TOctets = std::function<void(TBytes&)>;
    struct Cas {
        const char* Quoi;
        TModif Modif;
        TOctets Octets;
        bool Lecture; // refused as unreadable, else as a bad distribution
    };
    const uint32_t inconnu = 999;
    const uint32_t autrePartition = UnePartition(Requete.PartitionsACreer[0].NoClasse);
    // Offset of the partitions' count: course 4, weeks 8, mode 1.
    constexpr size_t CCompte = 13;
    auto compte = [](size_t AOu, uint32_t AValeur) {
        return [=](TBytes& O) { std::copy_n(Cardinal(AValeur).begin(), 4, O.begin() + std::ptrdiff_t(AOu)); };
    };
    const Cas cas[] = {
        {"partitions counted beyond the bytes", {}, compte(CCompte, 0x7FFFFFFF), true},
        {"partitions counted one beyond", {}, compte(CCompte, uint32_t(Requete.PartitionsACreer.size() + 1)), true},
        {"a negative count", {}, compte(CCompte, 0xFFFFFFFF), true},
        {"the last pupil entities counted beyond",
         {},
         [&](TBytes& O) {
             const size_t n = Requete.PrecisionsGroupe.back().LstEleves.size();
             compte(O.size() - 4 - 5 * n, uint32_t(n + 1))(O);
         },
         true},
        {"cut short", {}, [](TBytes& O) { O.pop_back(); }, true},
        {"a byte too many", {}, [](TBytes& O) { O.push_back(0); }, true},
        {"unknown course", [&](auto& R) { R.NoCoursRacine = inconnu; }, {}, false},
        {"unknown mode", [](auto& R) { R.Mode = TypeModeRepartitionCours(7); }, {}, false},
        {"unknown class of a partition", [&](auto& R) { R.PartitionsACreer[0].NoClasse = inconnu; }, {}, false},
        {"unknown kind of partition",
         [](auto& R) { R.PartitionsACreer[0].Genre = TypeGenreGenerationAutomatiquePartie(200); }, {}, false},
        {"unknown partition of a part", [&](auto& R) { R.PartiesACreerMat[0].NoPartition = inconnu; }, {}, false},
        {"a partition of another class", [&](auto& R) { R.PartiesACreerMat[0].NoPartition = autrePartition; }, {},
         false},
        {"a new part without a partition to create",
         [](auto& R) { R.PartiesACreerSaufMat[0].NoClasseMere = R.PartiesACreerMat[0].NoClasseMere; }, {}, false},
        {"unknown subject of a subject part", [&](auto& R) { R.PartiesACreerMat[0].ValeurAuto = inconnu; }, {}, false},
        {"unknown pupil resource", [&](auto& R) { R.RessEleves.NumerosGroupe[0] = inconnu; }, {}, false},
        {"permutation beyond its kind", [](auto& R) { R.RessEleves.Permutation[0].Indice = 5; }, {}, false},
        {"permutation of an unknown kind",
         [](auto& R) { R.RessEleves.Permutation[0].Genre = TypeGenreRessource(9); }, {}, false},
        {"unknown teacher", [&](auto& R) { R.PrecisionsProf[0].NoProf = inconnu; }, {}, false},
        {"unknown subject", [&](auto& R) { R.PrecisionsProf[0].NoMatiere = inconnu; }, {}, false},
        {"unknown alternation", [&](auto& R) { R.PrecisionsProf[0].NoAlternance = inconnu; }, {}, false},
        {"unknown weighting", [&](auto& R) { R.PrecisionsProf[0].NoPonderation = inconnu; }, {}, false},
        {"unknown room", [&](auto& R) { R.PrecisionsProf[0].Salles.push_back(inconnu); }, {}, false},
        {"unknown reused group", [&](auto& R) { R.PrecisionsGroupe[0].GroupeReutilise = inconnu; }, {}, false},
        {"an existing entity beyond the resources",
         [](auto& R) { R.PrecisionsGroupe[0].LstEleves.push_back({true, 1}); }, {}, false},
        {"a part entity beyond the parts", [](auto& R) { R.PrecisionsGroupe[0].LstEleves.push_back({false, 2}); },
         {}, false},
        {"a negative entity", [](auto& R) { R.PrecisionsGroupe[0].LstEleves.push_back({false, -1}); }, {}, false},
    };
    const uint32_t groupes = B->XiGroupe()->NombreArticles();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        TypeRequeteCreerSeancesCours requete = Requete;
        if (c.Modif) c.Modif(requete);
        TBytes octets = OctetsRequeteCreerSeancesCours(requete);
        if (c.Octets) c.Octets(octets);
        if (c.Lecture)
            EXPECT_THROW(Envoyer(octets), EReadError);
        else
            EXPECT_THROW(Envoyer(octets), ERepartitionCoursComplexe);
        EXPECT_TRUE(Services->Creations.empty());
        EXPECT_EQ(B->XiGroupe()->NombreArticles(), groupes);
    }
}

} // namespace
