// Letters and SMS sent verified over a base with its services: a recipient or a target missing
// from the table of its kind, or of a kind outside the enumeration, is reported, and the letter
// or SMS kept even by a correcting run (it is the record of what the school sent); a letter
// without a target is not looked at.

#include "verification/tables/VerificateurLettreEnvoyeeCP.h"
#include "verification/tables/VerificateurSMSEnvoyeCP.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "foundation/rtl/Format.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct TBaseLettresEssai : TBaseServicesEssai {
    static constexpr uint32_t Absent = 999;

    TBaseLettresEssai() {
        Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), Eleve);
        Service<IServiceResponsable>()->Creer(u"Martin", u"Jean", u"1 rue Haute", 0, Responsable);
    }
    // A letter or SMS sent to a person of a kind about another, written past the table's checks.
    uint32_t Lettre(int32_t AGenreDestinataire, uint32_t ADestinataire, int32_t AGenreCible, uint32_t ACible) {
        TXiLettreEnvoyee* t = Base()->XiLettreEnvoyee();
        TypeLettreEnvoyeeCP l{};
        t->RemplirArticleDefaut(l);
        l.Ident = t->ProchainIdent();
        l._GenreDestinataire = AGenreDestinataire;
        l.NumeroDestinataire = ADestinataire;
        l._GenreCible = AGenreCible;
        l.NumeroCible = ACible;
        return t->CreerArticleSansControle(l);
    }
    uint32_t SMS(int32_t AGenreDestinataire, uint32_t ADestinataire, int32_t AGenreCible, uint32_t ACible) {
        TXiSMSEnvoye* t = Base()->XiSMSEnvoye();
        TypeSMSEnvoyeCP s{};
        t->RemplirArticleDefaut(s);
        s.Ident = t->ProchainIdent();
        s.VASMID = u"SMS" + IntToStr(int32_t(s.Ident));
        s._GenreDestinataire = AGenreDestinataire;
        s.NumeroDestinataire = ADestinataire;
        s._GenreCible = AGenreCible;
        s.NumeroCible = ACible;
        return t->CreerArticleSansControle(s);
    }
    String VerifierLettres(bool ACorriger) {
        return Verifier<TVerificateurLettreEnvoyeeCP>(
            Base()->XiLettreEnvoyee(), ACorriger,
            {u"TVerificateurDestinataireDeLettreEnvoyee", u"TVerificateurCibleDeLettreEnvoyee"});
    }
    String VerifierSMS(bool ACorriger) {
        return Verifier<TVerificateurSMSEnvoyeCP>(Base()->XiSMSEnvoye(), ACorriger,
                                                  {u"TVerificateurDestinataireDeSMSEnvoye", u"TVerificateurCibleDeSMSEnvoye"});
    }

    uint32_t Eleve = 0, Responsable = 0;
};

} // namespace

namespace {

enum class RapportLettre { Aucun, Reference, Destinataire };

String RapportLettreAttendu(RapportLettre ARapport, const String& ATable, const String& AVerificateur, uint32_t ANumero) {
    const String tirets = u"---------------------------";
    switch (ARapport) {
    case RapportLettre::Aucun: return {};
    case RapportLettre::Reference:
        return tirets + u"\r\nTABLE " + ATable + u"\r\n" + tirets + u"\r\n" +
               Format(u"Article numéro %d : Erreur de référencement\r\n\r\n", ANumero) + AVerificateur +
               Format(u" - Article n°%d non vérifié à cause d'erreurs de référencements\r\n", ANumero);
    case RapportLettre::Destinataire:
        return Format(u"NumeroDestinataire incorrect (Table %s ArticleNumero %d)", ATable, ANumero);
    }
    return {};
}

} // namespace

TEST(VerificateursLettresEnvoyees, AMissingRecipientOrTargetIsReportedAndTheLetterOrSMSKept) {
    struct Cas {
        const char* Nom;
        bool EstSMS;
        int32_t GenreDestinataire;
        bool DestinataireExiste;
        uint32_t NumeroDestinataire; // used when the recipient is not the guardian made
        int32_t GenreCible;
        bool CibleExiste;
        uint32_t NumeroCible; // used when the target is not the pupil made
        RapportLettre Attendu;
    };
    const std::vector<Cas> cas = {
        {"letter to a deleted guardian about a pupil", false, GIM_Responsable, false, TBaseLettresEssai::Absent, GIM_Eleve, true, 0,
         RapportLettre::Reference},
        {"letter to a recipient of kind 9 about a pupil", false, 9, true, 0, GIM_Eleve, true, 0, RapportLettre::Reference},
        {"letter about a target of kind 9", false, GIM_Responsable, true, 0, 9, false, 1, RapportLettre::Reference},
        {"letter to nobody about a pupil", false, GIM_Responsable, false, 0, GIM_Eleve, true, 0, RapportLettre::Destinataire},
        {"letter to nobody about nobody", false, 9, false, 0, GIM_Eleve, false, 0, RapportLettre::Aucun},
        {"SMS about a deleted pupil", true, GIM_Responsable, true, 0, GIM_Eleve, false, TBaseLettresEssai::Absent, RapportLettre::Reference},
        {"SMS to nobody about a pupil", true, GIM_Responsable, false, 0, GIM_Eleve, true, 0, RapportLettre::Destinataire},
        {"SMS to a recipient of kind 9 about a pupil", true, 9, true, 0, GIM_Eleve, true, 0, RapportLettre::Reference},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseLettresEssai b;
        const auto ecrire = [&](int32_t AGenreDestinataire, uint32_t ADestinataire, int32_t AGenreCible,
                                uint32_t ACible) {
            return c.EstSMS ? b.SMS(AGenreDestinataire, ADestinataire, AGenreCible, ACible)
                            : b.Lettre(AGenreDestinataire, ADestinataire, AGenreCible, ACible);
        };
        TXiClientServeur_* table = c.EstSMS ? static_cast<TXiClientServeur_*>(b.Base()->XiSMSEnvoye())
                                            : static_cast<TXiClientServeur_*>(b.Base()->XiLettreEnvoyee());
        const auto verifier = [&](bool ACorriger) { return c.EstSMS ? b.VerifierSMS(ACorriger) : b.VerifierLettres(ACorriger); };
        const uint32_t sain = ecrire(GIM_Responsable, b.Responsable, GIM_Eleve, b.Eleve);
        EXPECT_EQ(ToUtf8(verifier(false)), "");
        ASSERT_NE(sain, 0u);
        const uint32_t n = ecrire(c.GenreDestinataire, c.DestinataireExiste ? b.Responsable : c.NumeroDestinataire,
                                  c.GenreCible, c.CibleExiste ? b.Eleve : c.NumeroCible);
        ASSERT_NE(n, 0u);
        const std::string octets = b.OctetsFichier();
        EXPECT_EQ(ToUtf8(verifier(false)),
                  ToUtf8(RapportLettreAttendu(c.Attendu, table->ClassName(),
                                 c.EstSMS ? u"TVerificateurSMSEnvoyeCP" : u"TVerificateurLettreEnvoyeeCP", n)));
        EXPECT_EQ(b.OctetsFichier(), octets) << "a check writes nothing";
        const String rapport = verifier(false);
        verifier(true);
        EXPECT_EQ(b.OctetsFichier(), octets) << "a correcting run deletes nothing";
        EXPECT_TRUE(table->Existe(sain));
        EXPECT_TRUE(table->Existe(n));
        EXPECT_EQ(ToUtf8(verifier(false)), ToUtf8(rapport)) << "still reported";
    }
}

// A correcting run over the base's file keeps the letter without a recipient: the base read again
// from its file holds both letters.
TEST(VerificateursLettresEnvoyees, ACorrectingRunKeepsTheLettersInTheFile) {
    TBaseLettresEssai b;
    b.Lettre(GIM_Responsable, b.Responsable, GIM_Eleve, b.Eleve);
    b.Lettre(GIM_Responsable, 0, GIM_Eleve, b.Eleve);
    b.SMS(GIM_Responsable, TBaseLettresEssai::Absent, GIM_Eleve, b.Eleve);
    b.Couple.Enregistrer();
    b.VerifierLettres(true);
    b.VerifierSMS(true);
    const auto relue = b.Relire();
    EXPECT_EQ(relue->BaseXi->XiLettreEnvoyee()->TousLesNumeros().size(), 2u);
    EXPECT_EQ(relue->BaseXi->XiSMSEnvoye()->TousLesNumeros().size(), 1u);
}
