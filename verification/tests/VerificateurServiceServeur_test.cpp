// The teaching services' verifier on a base the data server serves: its repair through the
// teaching service travels as the commit of the transaction it runs in, which a logged-in client
// receives and the base's journal replays.

#include "declarations/classes/ServicesClasses.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Service.h"
#include "verification/tables/VerificateurService.h"
#include "verification/tests/VerificationServeurEssai.h"

#include <gtest/gtest.h>

namespace essai_verificateur_service_serveur {

using namespace essai_serveur;

class VerificateurServiceServeur : public TVerificationServeurEssai<> {};

TEST_F(VerificateurServiceServeur, TheRepairReachesAClientAndARestart) {
    TBaseXiBrv* b = B.Base();
    TXiService* services = b->XiService();
    uint32_t classe = 0, professeur = 0, service = 0, autre = 0;
    B.Service<IServiceClasse>()->Creer(u"6A", false, classe);
    B.Service<IServiceProfesseur>()->Creer(u"Martin", u"Anne", professeur);
    TypeMatiere m{};
    b->XiMatiere()->RemplirArticleDefaut(m);
    m.Libelle = m.Code = u"Français";
    const uint32_t matiere = b->XiMatiere()->CreerArticle(m);
    m.Libelle = m.Code = u"Anglais";
    const uint32_t anglais = b->XiMatiere()->CreerArticle(m);
    for (auto [numero, sujet] : {std::pair{&service, matiere}, std::pair{&autre, anglais}}) {
        TypeService s{};
        services->RemplirArticleDefaut(s);
        s.NumeroMatiere = sujet;
        s.NumeroClasse = classe;
        s.NumeroProfesseur = professeur;
        B.Service<IServiceService>()->Creer(s, {}, *numero);
    }
    // A whole-class service fathered by another.
    TypeService s{};
    services->LireArticle(service, s);
    const uint32_t ident = s.Ident;
    TypeService a{};
    services->LireArticle(autre, a);
    s.IdentServicePere = a.Ident;
    services->ModifierArticleSansControle(service, s);
    B.Couple.Enregistrer();

    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);

    const ComPtr<IErreur> resultat = Corriger<TVerificateurService>(services);
    ASSERT_TRUE(resultat);
    services->LireArticle(service, s);
    EXPECT_EQ(s.IdentServicePere, ident);

    VerifierUnCommit(temoin, vues);

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    TypeService lu{};
    ASSERT_TRUE(relue->BaseXi->XiService()->TryLireArticle(service, lu));
    EXPECT_EQ(lu.IdentServicePere, ident);
}

} // namespace essai_verificateur_service_serveur
