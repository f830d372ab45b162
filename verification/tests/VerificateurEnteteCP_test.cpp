// The principal letterhead verified over a base with its services: made when the base has no
// letterhead, the oldest one promoted when the principal number names a letterhead that is gone,
// and a promotion that the table refuses ended by the bound of corrections with a report line.

#include "verification/tables/VerificateurEnteteCP.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "foundation/rtl/Format.h"
#include "tables/establishment/TableBrv_Entete.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

struct TBaseEntetesEssai : TBaseServicesEssai {
    static constexpr uint32_t Absent = 999;

    TXiEntete* Entetes() const { return Base()->XiEntete(); }
    uint32_t Entete(const String& ALibelle) {
        uint32_t n = 0;
        Service<IServiceEntete>()->Creer(ALibelle, n);
        return n;
    }
    // The principal letterhead made younger than the others (of a higher Ident), of a user's
    // origin unless AGarderOrigine, the principal number naming nothing.
    uint32_t DegraderPrincipale(bool AGarderOrigine = false) {
        const uint32_t principale = Entetes()->NumeroEntetePrincipal();
        Abimer<TypeEnteteCP>(Entetes(), principale, [&](TypeEnteteCP& e) {
            e.Ident = 1000;
            if (!AGarderOrigine) e.OrigineCreation = OCE_Utilisateur;
        });
        Entetes()->SetNumeroEntetePrincipal(Absent);
        return principale;
    }
    String Verifier(bool ACorriger) {
        return TBaseServicesEssai::Verifier<TVerificateurEnteteCP>(Entetes(), ACorriger,
                                                                   {u"TVerificateurExistenceEntetePrincipal"});
    }
};

} // namespace

TEST(VerificateurEnteteCP, TheBaseAlwaysHasAPrincipalLetterhead) {
    const String inexistant = u"Entete principal inexistant (Table TXiEntete)";
    struct Cas {
        const char* Nom;
        // Damages the base; the letterhead expected to become the principal one (0: a new one).
        std::function<uint32_t(TBaseEntetesEssai&)> Abimer;
    };
    const std::vector<Cas> cas = {
        {"no letterhead at all",
         [](TBaseEntetesEssai& b) {
             b.Entetes()->Vider();
             return 0u;
         }},
        // The oldest letterhead is the one of the lowest Ident, not of the lowest number.
        {"principal number naming a letterhead that is gone",
         [](TBaseEntetesEssai& b) {
             const uint32_t ancienne = b.Entete(u"Ancienne");
             b.DegraderPrincipale();
             return ancienne;
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseEntetesEssai b;
        EXPECT_EQ(ToUtf8(b.Verifier(false)), "");
        const uint32_t attendue = c.Abimer(b);
        std::vector<uint32_t> autres = b.Entetes()->TousLesNumeros();
        std::erase(autres, attendue);
        const std::string octets = b.OctetsFichier();
        EXPECT_EQ(ToUtf8(b.Verifier(false)), ToUtf8(inexistant));
        EXPECT_EQ(b.OctetsFichier(), octets) << "a check writes nothing";
        EXPECT_EQ(ToUtf8(b.Verifier(true)), ToUtf8(inexistant));
        const uint32_t principale = b.Entetes()->NumeroEntetePrincipal();
        ASSERT_TRUE(b.Entetes()->Existe(principale));
        if (attendue) {
            EXPECT_EQ(principale, attendue);
        } else {
            EXPECT_EQ(b.Lire<TypeEnteteCP>(b.Entetes(), principale).Libelle, u"Principal");
        }
        EXPECT_EQ(b.Lire<TypeEnteteCP>(b.Entetes(), principale).OrigineCreation, OCE_Pre_Principal);
        for (uint32_t n : autres) EXPECT_EQ(b.Lire<TypeEnteteCP>(b.Entetes(), n).OrigineCreation, OCE_Utilisateur) << n;
        EXPECT_EQ(ToUtf8(b.Verifier(false)), "");
    }
}

// The promotion goes through the letterhead service: the base read again from its file (which
// numbers its rows afresh) has the oldest letterhead of principal origin, the other of a user's.
TEST(VerificateurEnteteCP, ThePromotionIsJournaled) {
    TBaseEntetesEssai b;
    b.Entete(u"Ancienne");
    b.DegraderPrincipale();
    b.Couple.Enregistrer();
    b.Verifier(true);
    const auto relue = b.Relire();
    TXiEntete* entetes = relue->BaseXi->XiEntete();
    std::map<std::string, TypeOrigineCreationEntete> origines;
    for (uint32_t n : entetes->TousLesNumeros()) {
        TypeEnteteCP e{};
        entetes->TryLireArticle(n, e);
        origines[ToUtf8(e.Libelle)] = e.OrigineCreation;
    }
    EXPECT_EQ(origines, (std::map<std::string, TypeOrigineCreationEntete>{{"Ancienne", OCE_Pre_Principal},
                                                                         {"Principal", OCE_Utilisateur}}));
}

// The oldest letterhead cannot be promoted while another one holds the principal origin: every
// correction reports its failure and leaves the number invalid, until the bound ends the run.
TEST(VerificateurEnteteCP, AFailedPromotionEndsWithTheBoundOfCorrections) {
    TBaseEntetesEssai b;
    const uint32_t ancienne = b.Entete(u"Ancienne");
    b.DegraderPrincipale(true);
    const String inexistant = u"Entete principal inexistant (Table TXiEntete)\r\n";
    const String echec = u"Impossible de modifier un entete \"utilisateur\" en \"principal\" alors que "
                         u"XiEntete.NumeroEntetePrincipal n'existe pas. XiEntete.NumeroEntetePrincipal invalide ? "
                         u"(Table TXiEntete)\r\n";
    EXPECT_EQ(ToUtf8(b.Verifier(true)),
              ToUtf8(inexistant + echec + inexistant + echec + inexistant + echec + inexistant +
                     u"TVerificateurExistenceEntetePrincipal : correction abandonnée, table TXiEntete toujours en "
                     u"erreur après 3 corrections"));
    EXPECT_EQ(b.Entetes()->NumeroEntetePrincipal(), TBaseEntetesEssai::Absent);
    EXPECT_EQ(b.Lire<TypeEnteteCP>(b.Entetes(), ancienne).OrigineCreation, OCE_Utilisateur);
}
