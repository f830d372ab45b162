// Internships verified over a base with its services: a pupil in none of the session's groups and
// classes gets their last class linked to the session, or loses the internship when they have
// no class; dates are judged against the year.

#include "verification/tables/VerificateurStage.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/internships/ServicesEntreprises.h"
#include "declarations/internships/ServicesStagesEleves.h"
#include "declarations/pupils/ServiceEleve.h"
#include "foundation/rtl/Format.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "tables/internships/TableBrv_DatesStage.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

namespace verificateur_stage_test {

class VerificateurStage : public ::testing::Test {
protected:
    VerificateurStage() {
        B.Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), Eleve);
        B.Service<IServiceClasse>()->Creer(u"6B", false, Classe);
        B.Service<IServiceGroupe>()->Creer(u"Latin", false, false, Groupe);
        B.Service<IServiceSessionDeStage>()->Creer(u"Session de mai", Session);
        B.Service<IServiceEntreprise>()->Creer(u"Menuiserie Roux", Entreprise);
        B.Service<IServiceSujetDeStage>()->Creer(u"Atelier", Sujet);
    }
    double Debut() const { return double(B.Base()->ParametresAnnee()->PremiereDate()); }
    double Fin() const { return double(B.Base()->ParametresAnnee()->DerniereDate()); }
    void DansLaClasse() {
        TXiRelationRessourceEleve* t = B.Base()->XiRelationRessourceEleve();
        TypeRelationRessourceEleve r{};
        t->RemplirArticleDefaut(r);
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = Classe;
        r.NumeroEleve = Eleve;
        r.DateDebut = TDateTime(Debut());
        r.DateFin = TDateTime(Fin());
        ASSERT_NE(t->CreerArticle(r), 0u);
    }
    // The session's link with the group, written past the table's checks.
    void SessionDuGroupe() {
        TXiRelationSessionDeStageRessource* t = B.Base()->XiRelationSessionDeStageRessource();
        TypeRelationSessionDeStageRessource r{0, Session, TypeGenreRessource::Groupe, Groupe};
        r.Ident = t->ProchainIdent();
        ASSERT_NE(t->CreerArticleSansControle(r), 0u);
    }
    uint32_t Stage(std::initializer_list<std::pair<double, double>> ADates = {}) {
        TXiStage* t = B.Base()->XiStage();
        TypeStage s{};
        t->RemplirArticleDefaut(s);
        s.Ident = t->ProchainIdent();
        s.NumeroEleve = Eleve;
        s.NumeroSessionDeStage = Session;
        s.NumeroEntreprise = Entreprise;
        s.NumeroSujetDeStage = Sujet;
        const uint32_t n = t->CreerArticleSansControle(s);
        EXPECT_NE(n, 0u);
        for (auto [debut, fin] : ADates) {
            TXiDatesStage* d = B.Base()->XiDatesStage();
            TypeDatesStage r{d->ProchainIdent(), n, TDateTime(debut), TDateTime(fin)};
            EXPECT_NE(d->CreerArticleSansControle(r), 0u);
        }
        return n;
    }
    String Verifier(bool ACorriger) { return B.Verifier<TVerificateurStage>(B.Base()->XiStage(), ACorriger); }
    String NomEleve() const { return B.Base()->RequetesVisuEleve()->LibelleEleve(Eleve, MNP_Nom_Prenom); }
    String Absent(uint32_t AStage) const {
        return Format(u"L'élève %s n'est présent dans aucune des ressources de la session Session de mai du stage. "
                      u"(Table TXiStage ArticleNumero %d)",
                      NomEleve(), AStage);
    }
    std::vector<uint32_t> ClassesDeLaSession() const {
        return B.Base()->XiRelationSessionDeStageRessource()->RessourcesDeLaSession(Session, TypeGenreRessource::Classe);
    }

    TBaseServicesEssai B;
    uint32_t Eleve = 0, Classe = 0, Groupe = 0, Session = 0, Entreprise = 0, Sujet = 0;
};


TEST_F(VerificateurStage, AnInternshipOfAPupilInItsSessionsResourcesPasses) {
    DansLaClasse();
    Stage();
    B.Service<IServiceRelationSessionDeStageRessource>()->Creer(Session, TypeGenreRessource::Classe, Classe, Groupe);
    EXPECT_EQ(Verifier(false), u"");
}

// The pupil's class 6B is linked to the session through its service; the link is journaled.
TEST_F(VerificateurStage, ThePupilsLastClassIsLinkedToTheSession) {
    DansLaClasse();
    SessionDuGroupe();
    // Dates in the year where the pupil is in no resource of the session, and dates ending
    // before the year, never judged.
    const uint32_t n = Stage({{Debut() + 30, Debut() + 40}, {Debut() - 40, Debut() - 30}});
    const std::string octets = B.OctetsFichier();
    EXPECT_EQ(Verifier(false),
              Absent(n) + Format(u"\r\nIl n'y a pas de ressource liée à l'élève %s dans les dates du stage (Table "
                                 u"TXiStage ArticleNumero %d)",
                                 NomEleve(), n));
    EXPECT_EQ(B.OctetsFichier(), octets) << "a check writes nothing";

    const String rapport = Verifier(true);
    EXPECT_NE(rapport.find(Format(u"La classe 6B a été ajoutée à la session Session de mai du stage. (Table TXiStage "
                                  u"ArticleNumero %d)",
                                  n)),
              String::npos)
        << ToUtf8(rapport);
    EXPECT_EQ(ClassesDeLaSession(), std::vector<uint32_t>{Classe});
    EXPECT_TRUE(B.Base()->XiStage()->Existe(n));
    EXPECT_EQ(B.Base()->XiDatesStage()->DatesDuStage(n).size(), 2u) << "coherent once the class is linked";
    EXPECT_EQ(Verifier(false), u"");

    auto relue = B.Relire();
    EXPECT_EQ(relue->BaseXi->XiRelationSessionDeStageRessource()->RessourcesDeLaSession(Session, TypeGenreRessource::Classe),
              std::vector<uint32_t>{Classe})
        << "replayed from the journal";
}

TEST_F(VerificateurStage, TheInternshipOfAPupilWithoutAClassIsDeleted) {
    const uint32_t sans = Stage();
    const std::string octets = B.OctetsFichier();
    EXPECT_EQ(Verifier(false), Absent(sans));
    EXPECT_EQ(B.OctetsFichier(), octets);
    const String rapport = Verifier(true);
    EXPECT_NE(rapport.find(Format(u"Suppression du stage car l'élève %s n'a pas de classe. (Table TXiStage ArticleNumero %d)",
                                  NomEleve(), sans)),
              String::npos)
        << ToUtf8(rapport);
    EXPECT_FALSE(B.Base()->XiStage()->Existe(sans));
    EXPECT_TRUE(ClassesDeLaSession().empty());
    EXPECT_EQ(Verifier(false), u"");
}

// Without a session the class cannot be linked: the attempts end at the bound on corrections,
// with its report line, and the internship is left as it was.
TEST_F(VerificateurStage, ARefusedLinkEndsAtTheBoundOnCorrections) {
    DansLaClasse();
    const uint32_t n = Stage();
    B.Abimer<TypeStage>(B.Base()->XiStage(), n, [](TypeStage& s) { s.NumeroSessionDeStage = 0; });
    const String rapport = Verifier(true);
    EXPECT_NE(rapport.find(Format(u"La classe 6B n'a pas été ajoutée à la session  du stage. (Table TXiStage ArticleNumero %d)", n)),
              String::npos)
        << ToUtf8(rapport);
    EXPECT_NE(rapport.find(Format(SCorrectionAbandonneeArticle, TVerificateurElevePresentRessourceSession::ClassInfo.ClassName(),
                                  n, NombreMaximalCorrections)),
              String::npos)
        << ToUtf8(rapport);
    EXPECT_TRUE(B.Base()->XiStage()->Existe(n));
    EXPECT_TRUE(B.Base()->XiRelationSessionDeStageRessource()->RelationsDeLaSession(0).empty());
}

} // namespace verificateur_stage_test
