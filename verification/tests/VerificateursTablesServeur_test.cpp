// Table verifiers' repairs on a base the data server serves: each correcting run, in the
// transaction it is given, travels as one commit that a logged-in client receives, and the
// base's journal replays it when the file is read again.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/verification/OptionsVerification.h"
#include "data/xi/TransactionBase.h"
#include "declarations/forecast/ServicesPrevisions.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "verification/tables/VerificateurAnnulationCours.h"
#include "verification/tables/VerificateurGroupe.h"
#include "verification/tables/VerificateurJourFerie.h"
#include "verification/tables/VerificateurRelationCoursEtiquette.h"
#include "verification/tables/VerificateurRelationCoursRessource.h"
#include "verification/tables/VerificateurRelationMatiereMEF.h"
#include "verification/tables/VerificateurServicePrevisionnel.h"
#include "verification/tests/BaseServicesEssai.h"
#include "verification/tests/VerificationServeurEssai.h"

#include <functional>
#include <gtest/gtest.h>

namespace essai_verificateurs_tables_serveur {

using namespace essai_serveur;

struct TBaseVerifieeServeur : TBaseVerificationEssai {
    TBaseVerifieeServeur() { Base()->ParametresAnnee()->SetDomaineFrequence(H, CDomainePlein); }

    // A simple course placed on every week.
    uint32_t CoursPlace() {
        TypeCours c{};
        Base()->XiCours()->RemplirArticleDefaut(c);
        c.Etat = Pose;
        c.Duree = 1;
        c.Periode = SemaineAB;
        c.DomainePotentiel = c.DomaineCours = CDomainePlein;
        c.IdentifiantCours = Base()->XiCours()->NouvelIdentifiantCours();
        const uint32_t n = Ecrire(Base()->XiCours(), c);
        c = Base()->XiCours()->GetArticleExistant(n)->Contenu();
        c.NumeroCoursPere = n;
        Base()->XiCours()->ModifierArticleSansControle(n, c);
        return n;
    }
    uint32_t Lien(uint32_t ACours, uint32_t ARessource, TypeGenreRessource AGenre) {
        TypeRelationCoursRessource r{};
        Base()->XiRelationCoursRessource()->RemplirArticleDefaut(r);
        r.NumeroCours = ACours;
        r.NumeroRessource = ARessource;
        r.GenreRessource = AGenre;
        r.DomaineRelation = CDomainePlein;
        return Ecrire(Base()->XiRelationCoursRessource(), r);
    }
    // The verifier of class V corrects its table in one transaction of the base.
    template <class V>
    String Corriger(TXiClientServeur_* ATable) {
        ComPtr<ITransactionBase> transaction;
        Base()->DebuterTransaction(false, transaction);
        const String rapport = Verifier<V>(ATable, true);
        transaction->Valider();
        return rapport;
    }
};

class VerificateursTablesServeur : public TVerificationServeurEssai<TBaseVerifieeServeur> {};

// One damage per verifier: what makes it (on the served base) and tells the repair on any base
// (the served one after its run, the one read back from the file), and the correcting run.
struct TCasServeur {
    const char* Nom;
    std::function<std::function<bool(TBaseXiBrv*)>(TBaseVerifieeServeur&)> Abimer;
    std::function<String(TBaseVerifieeServeur&)> Corriger;
};

TEST_F(VerificateursTablesServeur, EachRepairReachesAClientAndARestart) {
    using F = TBaseVerifieeServeur;
    const std::vector<TCasServeur> cas = {
        {"a label on a week its course runs normally is deleted",
         [](F& b) {
             TypeEtiquetteCours e{};
             b.Base()->XiEtiquetteCours()->RemplirArticleDefaut(e);
             e.Code = u"ANN";
             const uint32_t etiquette = b.Ecrire(b.Base()->XiEtiquetteCours(), e);
             const uint32_t n =
                 b.Ecrire(b.Base()->XiRelationCoursEtiquette(), TypeRelationCoursEtiquette{0, b.CoursPlace(), etiquette, 8});
             return [n](TBaseXiBrv* ABase) { return !ABase->XiRelationCoursEtiquette()->Existe(n); };
         },
         [](F& b) { return b.Corriger<TVerificateurRelationCoursEtiquette>(b.Base()->XiRelationCoursEtiquette()); }},
        {"a group's national name with a trailing blank is trimmed by the group service",
         [](F& b) {
             TypeGroupe g{};
             b.Base()->XiGroupe()->RemplirArticleDefaut(g);
             g.NomTlx = u"B";
             g.NomVarenta = u"B ";
             g.CreeDansTlx = true;
             const uint32_t n = b.Ecrire(b.Base()->XiGroupe(), g);
             return [n](TBaseXiBrv* ABase) {
                 TypeGroupe lu{};
                 return ABase->XiGroupe()->TryLireArticle(n, lu) && lu.NomVarenta == u"B";
             };
         },
         [](F& b) { return b.Corriger<TVerificateurGroupe>(b.Base()->XiGroupe()); }},
        {"a teacher of one occurrence twice in a course loses the later link",
         [](F& b) {
             TypeProfesseur p{};
             b.Base()->XiProfesseur()->RemplirArticleDefaut(p);
             p.Nom = u"MARTIN";
             const uint32_t prof = b.Ecrire(b.Base()->XiProfesseur(), p);
             const uint32_t cours = b.CoursPlace();
             const uint32_t premier = b.Lien(cours, prof, Professeur), second = b.Lien(cours, prof, Professeur);
             return [premier, second](TBaseXiBrv* ABase) {
                 return ABase->XiRelationCoursRessource()->Existe(premier) &&
                        !ABase->XiRelationCoursRessource()->Existe(second);
             };
         },
         [](F& b) { return b.Corriger<TVerificateurRelationCoursRessource>(b.Base()->XiRelationCoursRessource()); }},
        {"a forecast father counting one child less gets its count back",
         [](F& b) {
             const uint32_t maths = b.Matiere(u"MATHS");
             const uint32_t classe = b.ClassePrev(u"5A");
             const uint32_t mef = b.MEF(u"5GEN", 50);
             // Three hours exactly would be a duration the subject-MEF verifier resets.
             b.MatiereMEF(maths, mef, 2, 1, 0);
             uint32_t r = 0;
             b.Service<IServiceRelationClassePrevMEF>()->Creer(classe, mef, 25, r);
             const uint32_t racine = b.Racines(classe, maths).at(0);
             TypeServicePrevisionnel s = b.ServicePrev(racine);
             s.NombreDeFils = 1;
             b.Base()->XiServicePrevisionnel()->ModifierArticleSansControle(racine, s);
             return [racine](TBaseXiBrv* ABase) {
                 TypeServicePrevisionnel s{};
                 return ABase->XiServicePrevisionnel()->TryLireArticle(racine, s) && s.NombreDeFils == 2;
             };
         },
         [](F& b) { return b.Corriger<TVerificateurServicePrevisionnel>(b.Base()->XiServicePrevisionnel()); }},
        {"a subject-MEF relation's maximum of exactly three hours is emptied",
         [](F& b) {
             const uint32_t n = b.MatiereMEF(b.Matiere(u"FRANC"), b.MEF(u"5G", 24), 1, 0, 0);
             TypeRelationMatiereMEF r = b.Base()->XiRelationMatiereMEF()->GetArticleExistant(n)->Contenu();
             r.Desactivee = true;
             r.DureeMaximum = HeurePrevisionnel * 3;
             b.Base()->XiRelationMatiereMEF()->ModifierArticleSansControle(n, r);
             return [n](TBaseXiBrv* ABase) {
                 TypeRelationMatiereMEF r{};
                 return ABase->XiRelationMatiereMEF()->TryLireArticle(n, r) && double(r.DureeMaximum) == 0.0;
             };
         },
         [](F& b) { return b.Corriger<TVerificateurRelationMatiereMEF>(b.Base()->XiRelationMatiereMEF()); }},
        {"a temporary cancellation left in the base is deleted",
         [](F& b) {
             TypeDomaine semaine;
             semaine.AjouterSemaine(2);
             const uint32_t n = b.Ecrire(b.Base()->XiAnnulationCours(),
                                         TypeAnnulationCours{0, b.CoursPlace(), cacTemporaire, 0, semaine});
             return [n](TBaseXiBrv* ABase) { return !ABase->XiAnnulationCours()->Existe(n); };
         },
         [](F& b) { return b.Corriger<TVerificateurAnnulationCours>(b.Base()->XiAnnulationCours()); }},
        {"a holiday after the year is deleted",
         [](F& b) {
             const double p = b.Base()->ParametresAnnee()->PremiereDate();
             const uint32_t n = b.Ecrire(b.Base()->XiJourFerie(), TypeJourFerie{0, p + 365, p + 365, u"F"});
             return [n](TBaseXiBrv* ABase) { return !ABase->XiJourFerie()->Existe(n); };
         },
         [](F& b) { return b.Corriger<TVerificateurJourFerie>(b.Base()->XiJourFerie()); }},
    };
    std::vector<std::function<bool(TBaseXiBrv*)>> repares;
    for (const TCasServeur& c : cas) {
        repares.push_back(c.Abimer(B));
        EXPECT_FALSE(repares.back()(B.Base())) << c.Nom << ": damaged";
    }
    B.Couple.Enregistrer();

    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    for (size_t i = 0; i < cas.size(); ++i) {
        SCOPED_TRACE(cas[i].Nom);
        const size_t vues = Notifications(temoin);
        const String rapport = cas[i].Corriger(B);
        EXPECT_FALSE(rapport.empty());
        EXPECT_TRUE(repares[i](B.Base())) << ToUtf8(rapport);
        for (size_t j = 0; j < i; ++j) EXPECT_TRUE(repares[j](B.Base())) << cas[j].Nom << " stays repaired";
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + 1; })) << "the client is told";
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(temoin), vues + 1) << "one commit";
    }

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    for (size_t i = 0; i < cas.size(); ++i) EXPECT_TRUE(repares[i](relue->BaseXi.get())) << cas[i].Nom << ": replayed";
}

} // namespace essai_verificateurs_tables_serveur
