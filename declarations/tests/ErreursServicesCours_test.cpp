// The refusals of the course, substitute and enrolment services cross the connection as
// objects: read back, each is of its own class, under its parent, with its text; those of a
// substitute in the way carry the courses in the way as the receiver's numbers.

#include "declarations/ErreursServicesCours.h"
#include "declarations/tests/DeuxBasesEssai.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ErreursServicesCours, ReadBackAsTheirClassUnderTheirParent) {
    struct TCas {
        TClasseExceptionSerialisable Classe;
        TClass Parent;
    };
    const TCas cas[] = {
        {&ERessourceRefuseeDansCours::ClassInfo, &EOperationNonApplicable::ClassInfo},
        {&EDomaineRefusePourCours::ClassInfo, &EOperationNonApplicable::ClassInfo},
        {&ENommageRessource::ClassInfo, &EExceptionSerialisable::ClassInfo},
        {&ERepartitionCoursComplexe::ClassInfo, &EExceptionSerialisable::ClassInfo},
        {&EErreurPoseSubstitut::ClassInfo, &EExceptionSerialisable::ClassInfo},
        {&EErreurPoseSubstitutHorsDomaineCours::ClassInfo, &EErreurPoseSubstitut::ClassInfo},
        {&EErreurPoseSubstitutSansRessource::ClassInfo, &EErreurPoseSubstitut::ClassInfo},
        {&EErreurDatesIncoherentes::ClassInfo, &EExceptionSerialisable::ClassInfo},
        {&EErreurSansClasse::ClassInfo, &EExceptionSerialisable::ClassInfo},
        {&EErreurClasse::ClassInfo, &EExceptionSerialisable::ClassInfo},
    };
    for (const TCas& c : cas) {
        std::unique_ptr<TObject> envoyee(c.Classe->Construire(u"Substitut non créé car sans ressource"));
        TMemoryStream flux;
        TBinaryFormatter ecrivain(nullptr, true, &flux, false);
        ecrivain.WriteObject(envoyee.get(), &TFSComplet::ClassInfo);
        flux.SetPosition(0);
        TBinaryFormatter lecteur(nullptr, true, &flux, false);
        std::unique_ptr<TObject> lu(lecteur.ReadObject(&TFSComplet::ClassInfo));
        ASSERT_TRUE(lu) << ToUtf8(c.Classe->Name);
        EXPECT_EQ(lu->ClassName(), c.Classe->Name);
        EXPECT_TRUE(lu->InheritsFrom(c.Parent)) << ToUtf8(c.Classe->Name);
        auto* exception = dynamic_cast<EExceptionSerialisable*>(lu.get());
        ASSERT_TRUE(exception);
        EXPECT_EQ(exception->Message(), u"Substitut non créé car sans ressource");
    }
}

TEST(ErreursServicesCours, ASubstituteInTheWaySaysWhatBlocksIt) {
    const struct {
        TypeObstaclesSuperposition Conditions;
        const char16_t* Message;
    } cas[] = {
        {{rasRessourceAbsente}, u"Certains profs sont absents"},
        {{rasGenantsSimples}, u"Certains cours gênants ne sont pas dépositionnables\r\n"},
        {{}, u"Certains cours gênants ne sont pas dépositionnables\r\n"},
        {{rasGenantsSimples, rasRessourceAbsente, rasJourFerie},
         u"Certains cours gênants ne sont pas dépositionnables\r\nCertains profs sont absentsPrésence de jour férié"},
        {{rasJourFerie}, u"Certains cours gênants ne sont pas dépositionnables\r\nPrésence de jour férié"},
    };
    for (const auto& c : cas) EXPECT_EQ(EErreurPoseSubstitutGeneral(nullptr, {}, c.Conditions).Message(), c.Message);
}

TEST(ErreursServicesCours, CoursesInTheWayTravelAsIdentsWithThePlace) {
    TDeuxBasesLien bases;
    const uint32_t genants[] = {bases.B, bases.A};
    TypeDomaine semaines;
    semaines.AjouterSemaine(1);
    EErreurPoseSubstitutFairePlace envoyee(bases.TableEmetteur(), genants, {rasGenantsSimples, rasJourFerie},
                                           InitPlaceEtDuree(0x10, 2, SemaineQ, semaines));
    const TBytes octets = bases.Ecrire(envoyee);
    EXPECT_EQ(octets, Chaine(ToUtf8(envoyee.Message())) + Chaine("ARTICLES") + Hex("08 04") +
                          Hex("02 00 00 00 02 00 00 00 01 00 00 00") + Hex("10 00 00 00 02 00 00 00 03 00 00 00") +
                          Hex("02 00 00 00 00 00 00"));

    EErreurPoseSubstitutFairePlace recue;
    bases.Lire(recue, octets);
    EXPECT_EQ(recue.Message(), envoyee.Message());
    EXPECT_EQ(recue.FTableCOurs, bases.Recepteur.BaseXi->Articles);
    EXPECT_EQ(recue.CoursGenants, (std::vector<uint32_t>{bases.BRecu, bases.ARecu}));
    EXPECT_TRUE(recue.ConditionsBloquantes == envoyee.ConditionsBloquantes);
    EXPECT_TRUE(recue.Emplacement == envoyee.Emplacement);

    // What a peer sent wrong fails the read.
    const TBytes debut = Chaine("m") + Chaine("ARTICLES") + Hex("08 04");
    const struct {
        const char* Cas;
        TBytes Octets;
    } endommages[] = {
        {"unknown ident", debut + Hex("01 00 00 00 09 00 00 00") + Hex("10 00 00 00 02 00 00 00 03 00 00 00") +
                              Hex("02 00 00 00 00 00 00")},
        {"count past the bytes left", debut + Hex("09 00 00 00 01 00 00 00")},
        {"week kind beyond its enumeration",
         debut + Hex("00 00 00 00") + Hex("10 00 00 00 02 00 00 00 04 00 00 00") + Hex("02 00 00 00 00 00 00")},
    };
    for (const auto& c : endommages) {
        EErreurPoseSubstitutFairePlace lue;
        EXPECT_THROW(bases.Lire(lue, c.Octets), Exception) << c.Cas;
    }
}

// Three courses in the way, numbered otherwise in the receiving base: the sender's 3, 1, 4 are
// the receiver's 1, 3, 5.
TEST(ErreursServicesCours, ThreeCoursesInTheWayComeBackAsTheReceiversNumbers) {
    TDeuxBasesLien bases;
    const uint32_t c = bases.Emetteur.AjouterValide(u"C", 0), d = bases.Emetteur.AjouterValide(u"D", 0);
    bases.Recepteur.BaseXi->Articles->SetCompteurIdent(9);
    bases.Recepteur.AjouterValide(u"Z", 0);
    bases.Recepteur.BaseXi->Articles->SetCompteurIdent(3);
    const uint32_t dRecu = bases.Recepteur.AjouterValide(u"D", 0);
    ASSERT_EQ((std::vector<uint32_t>{c, bases.A, d}), (std::vector<uint32_t>{3, 1, 4}));
    ASSERT_EQ((std::vector<uint32_t>{bases.CRecu, bases.ARecu, dRecu}), (std::vector<uint32_t>{1, 3, 5}));

    const uint32_t genants[] = {c, bases.A, d};
    TypeDomaine semaines;
    semaines.AjouterSemaine(2);
    semaines.AjouterSemaine(9);
    EErreurPoseSubstitutFairePlace envoyee(bases.TableEmetteur(), genants, {rasGenantsSimples, rasJourFerie},
                                           InitPlaceEtDuree(0x21, 3, SemaineB, semaines));
    const TBytes octets = bases.Ecrire(envoyee);
    EXPECT_EQ(octets, Chaine(ToUtf8(envoyee.Message())) + Chaine("ARTICLES") + Hex("08 04") +
                          Hex("03 00 00 00 03 00 00 00 01 00 00 00 04 00 00 00") +
                          Hex("21 00 00 00 03 00 00 00 01 00 00 00") + Hex("04 02 00 00 00 00 00"));

    EErreurPoseSubstitutFairePlace recue;
    bases.Lire(recue, octets);
    EXPECT_EQ(recue.CoursGenants, (std::vector<uint32_t>{1, 3, 5}));
    EXPECT_TRUE(recue.Emplacement == envoyee.Emplacement);
}

// Substitutes that could not follow their course: read back by class name as that class, with
// what blocked them and the courses in the way.
TEST(ErreursServicesCours, SubstitutesNotMovedTogetherReadBackAsTheirClass) {
    TDeuxBasesLien bases;
    const uint32_t genants[] = {bases.A};
    EErreurDeplacerSolidairementPoseSubstituts envoyee(bases.TableEmetteur(), genants, {rasGenantsSimples});
    std::unique_ptr<TObject> lu = bases.Transmettre(envoyee);
    auto* recue = dynamic_cast<EErreurDeplacerSolidairementPoseSubstituts*>(lu.get());
    ASSERT_TRUE(recue);
    EXPECT_EQ(recue->ClassName(), u"EErreurDeplacerSolidairementPoseSubstituts");
    EXPECT_EQ(recue->Message(), u"Certains cours gênants ne sont pas dépositionnables\r\n");
    EXPECT_EQ(recue->CoursGenants, (std::vector<uint32_t>{bases.ARecu}));
    EXPECT_TRUE(recue->ConditionsBloquantes == TypeObstaclesSuperposition{rasGenantsSimples});
}
