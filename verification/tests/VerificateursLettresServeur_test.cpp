// The letters' repairs on a base the data server serves. A whole-base verification with the
// family's rules on the sent letters, sent SMS and letterheads reports a missing principal
// letterhead and letters or SMS whose recipient or target is gone, writing nothing; its
// correcting run makes the principal letterhead in one commit that a logged-in client receives and
// the journal replays, and keeps those letters and SMS (the record of what the school sent),
// reported still. Each letters' table verifier's repair, run alone, travels likewise.

#include "data/verification/OptionsVerification.h"
#include "data/xi/TransactionBase.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "verification/VerificateurBaseBrv.h"
#include "verification/tables/VerificateurCommunication.h"
#include "verification/tables/VerificateurLettreEnvoyeeCP.h"
#include "verification/tables/VerificateurSMSEnvoyeCP.h"
#include "verification/tables/VerificateurSuiviStage.h"
#include "verification/tests/BaseServicesEssai.h"
#include "verification/tests/VerificationServeurEssai.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace essai_verificateurs_lettres_serveur {

using namespace essai_serveur;

constexpr uint32_t Absent = 999;

struct TBaseLettresServeur : TBaseVerificationServeurEssai {
    TBaseLettresServeur() {
        Base()->GetService<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), Eleve);
        Base()->GetService<IServiceResponsable>()->Creer(u"Martin", u"Jean", u"1 rue Haute", 0, Responsable);
    }
    // Rows written past the tables' checks, as a damaged base holds them.
    template <class T, class X>
    uint32_t Ecrire(X* ATable, T ARecord) {
        ARecord.Ident = ATable->ProchainIdent();
        const uint32_t n = ATable->CreerArticleSansControle(ARecord);
        EXPECT_NE(n, 0u);
        return n;
    }
    uint32_t Lettre(int32_t AGenreDestinataire, uint32_t ADestinataire, int32_t AGenreCible, uint32_t ACible) {
        TypeLettreEnvoyeeCP l{};
        Base()->XiLettreEnvoyee()->RemplirArticleDefaut(l);
        l._GenreDestinataire = AGenreDestinataire;
        l.NumeroDestinataire = ADestinataire;
        l._GenreCible = AGenreCible;
        l.NumeroCible = ACible;
        return Ecrire(Base()->XiLettreEnvoyee(), l);
    }
    uint32_t SMS(int32_t AGenreDestinataire, uint32_t ADestinataire, int32_t AGenreCible, uint32_t ACible) {
        TypeSMSEnvoyeCP s{};
        Base()->XiSMSEnvoye()->RemplirArticleDefaut(s);
        s.VASMID = u"SMS" + IntToStr(int32_t(Base()->XiSMSEnvoye()->NombreArticles() + 1));
        s._GenreDestinataire = AGenreDestinataire;
        s.NumeroDestinataire = ADestinataire;
        s._GenreCible = AGenreCible;
        s.NumeroCible = ACible;
        return Ecrire(Base()->XiSMSEnvoye(), s);
    }

    uint32_t Eleve = 0, Responsable = 0;
};

class VerificateursLettresServeur : public TVerificationServeurEssai<TBaseLettresServeur> {
public:
    // A whole-base verification, in one transaction when it corrects; its report.
    String VerifierBase(bool ACorriger) {
        auto verificateur =
            TVerificateurBase::Creer<TVerificateurBaseBrv>(B.Base(), false, TypeOptionsVerification{OV_AvecMessage});
        TypeOptionsVerification options{OV_AvecMessage, OV_InvocationManuelle};
        if (ACorriger) options.Include(OV_AvecCorrection);
        ComPtr<ITransactionBase> transaction;
        if (ACorriger) B.Base()->DebuterTransaction(false, transaction);
        ComPtr<IErreur> resultat;
        verificateur->Verifier(CreerOptionsVerification(options).get(), resultat);
        if (transaction) transaction->Valider();
        return resultat ? TexteResultats(resultat.get(), true, u"\r\n") : String();
    }
    // One table verifier, with the rules named (those the base verifier adds), corrects its
    // table in one transaction: its references, then its rules.
    template <class V>
    String CorrigerTable(TXiClientServeur_* ATable, std::initializer_list<const char16_t*> ARegles = {}) {
        ComPtr<ITransactionBase> transaction;
        B.Base()->DebuterTransaction(false, transaction);
        const String rapport = RapportVerificateurEssai<V>(B.Base(), ATable, true, {}, true, ARegles);
        transaction->Valider();
        return rapport;
    }
};

TEST_F(VerificateursLettresServeur, AWholeVerificationPromotesThePrincipalLetterheadAndKeepsTheSentLetters) {
    TBaseXiBrv* b = B.Base();
    EXPECT_EQ(ToUtf8(VerifierBase(false)), "") << "a sound base";
    const uint32_t lettreSaine = B.Lettre(GIM_Responsable, B.Responsable, GIM_Eleve, B.Eleve);
    const uint32_t smsSain = B.SMS(GIM_Responsable, B.Responsable, GIM_Eleve, B.Eleve);
    // Recipients that no longer exist (0 names nobody) about a pupil who does, and a target
    // pupil who is gone.
    const uint32_t lettre = B.Lettre(GIM_Responsable, 0, GIM_Eleve, B.Eleve);
    const uint32_t sms = B.SMS(GIM_Responsable, 0, GIM_Eleve, B.Eleve);
    const uint32_t smsSansCible = B.SMS(GIM_Responsable, B.Responsable, GIM_Eleve, Absent);
    // The principal letterhead made younger than another one and of a user's origin, the
    // principal number naming nothing: the older one is to become the principal one.
    TXiEntete* entetes = b->XiEntete();
    uint32_t ancienne = 0;
    b->GetService<IServiceEntete>()->Creer(u"Ancienne", ancienne);
    TypeEnteteCP principale{};
    entetes->LireArticle(entetes->NumeroEntetePrincipal(), principale);
    principale.Ident = 1000;
    principale.OrigineCreation = OCE_Utilisateur;
    entetes->ModifierArticleSansControle(entetes->NumeroEntetePrincipal(), principale);
    entetes->SetNumeroEntetePrincipal(Absent);
    B.Couple.Enregistrer();

    const String fichier = B.Couple.Net->NomFichier();
    const std::string octets = OctetsFichierEssai(fichier);
    const String tirets = u"---------------------------";
    const String references = u"DETECTION PROBLEMES !!\r\nDETECTION DE PROBLEMES DE REFERENCEMENTS\r\n" + tirets +
                              u"\r\nTABLE TXiSMSEnvoye\r\n" + tirets + u"\r\n" +
                              Format(u"Article numéro %d : Erreur de référencement\r\n", smsSansCible);
    const String metiers = u"DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurEnteteCP)\r\n"
                           u"Entete principal inexistant (Table TXiEntete)\r\n";
    const String lettreSansDestinataire =
        Format(u"NumeroDestinataire incorrect (Table TXiLettreEnvoyee ArticleNumero %d)\r\n", lettre);
    const String smsSansDestinataire = Format(u"NumeroDestinataire incorrect (Table TXiSMSEnvoye ArticleNumero %d)", sms);
    EXPECT_EQ(ToUtf8(VerifierBase(false)),
              ToUtf8(references + u"\r\n" + metiers + lettreSansDestinataire + smsSansDestinataire +
                     Format(u"TVerificateurSMSEnvoyeCP - Article n°%d non vérifié à cause d'erreurs de "
                            u"référencements\r\n",
                            smsSansCible)));
    EXPECT_TRUE(OctetsFichierEssai(fichier) == octets) << "a check-only run wrote to the base file";

    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);
    const String smsCibleAbsente = Format(u"NumeroCible incorrect (Table TXiSMSEnvoye ArticleNumero %d)", smsSansCible);
    EXPECT_EQ(ToUtf8(VerifierBase(true)),
              ToUtf8(references + u"\r\n" + metiers + lettreSansDestinataire + smsSansDestinataire + u"\r\n" +
                     smsCibleAbsente + u"\r\nVérification après correction : 3 problème(s) restant(s)"));
    EXPECT_TRUE(b->XiLettreEnvoyee()->Existe(lettre));
    EXPECT_TRUE(b->XiSMSEnvoye()->Existe(sms));
    EXPECT_TRUE(b->XiSMSEnvoye()->Existe(smsSansCible));
    EXPECT_TRUE(b->XiLettreEnvoyee()->Existe(lettreSaine));
    EXPECT_TRUE(b->XiSMSEnvoye()->Existe(smsSain));
    EXPECT_EQ(entetes->NumeroEntetePrincipal(), ancienne);
    TypeEnteteCP promue{};
    entetes->LireArticle(ancienne, promue);
    EXPECT_EQ(promue.OrigineCreation, OCE_Pre_Principal);
    VerifierUnCommit(temoin, vues);
    EXPECT_EQ(ToUtf8(VerifierBase(false)),
              ToUtf8(references + u"\r\n" + u"DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurLettreEnvoyeeCP)\r\n" +
                     lettreSansDestinataire + smsSansDestinataire +
                     Format(u"TVerificateurSMSEnvoyeCP - Article n°%d non vérifié à cause d'erreurs de "
                            u"référencements\r\n",
                            smsSansCible)))
        << "the letters and SMS are still reported";

    // The base read again (which numbers its rows afresh) has every letter and SMS, and the older
    // letterhead as its principal one.
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiLettreEnvoyee()->NombreArticles(), 2u);
    EXPECT_EQ(r->XiSMSEnvoye()->NombreArticles(), 3u);
    const uint32_t principalRelu = r->XiEntete()->TrouverOuCreerEntetePrincipal(true);
    ASSERT_NE(principalRelu, 0u);
    TypeEnteteCP relu{};
    r->XiEntete()->LireArticle(principalRelu, relu);
    EXPECT_EQ(relu.Libelle, u"Ancienne");
}

// One damage per letters' verifier: what makes it on the served base and tells the repair on any
// base (the served one after its run, the one read back from the file, which numbers its rows
// afresh), and the correcting run.
struct TCasLettreServeur {
    const char* Nom;
    std::function<std::function<bool(TBaseXiBrv*)>(TBaseLettresServeur&)> Abimer;
    std::function<String(VerificateursLettresServeur&, TBaseXiBrv*)> Corriger;
};

// The communication of that comment; a zero-filled one when there is none.
TypeCommunication CommunicationDe(TBaseXiBrv* ABase, const String& ACommentaire) {
    for (uint32_t n : ABase->XiCommunication()->TousLesNumeros()) {
        TypeCommunication c{};
        if (ABase->XiCommunication()->TryLireArticle(n, c) && c.Commentaire == ACommentaire) return c;
    }
    return {};
}

TEST_F(VerificateursLettresServeur, EachLettersRepairReachesAClientAndARestart) {
    using F = TBaseLettresServeur;
    using V = VerificateursLettresServeur;
    const std::vector<TCasLettreServeur> cas = {
        {"a communication of a deleted staff member forgets them and keeps its pupil",
         [](F& b) {
             TypeCommunication c{};
             b.Base()->XiCommunication()->RemplirArticleDefaut(c);
             c.NumeroEleve = b.Eleve;
             c.NumeroPersonnel = Absent;
             c.Commentaire = u"Appel";
             b.Ecrire(b.Base()->XiCommunication(), c);
             return [](TBaseXiBrv* ABase) {
                 const TypeCommunication lue = CommunicationDe(ABase, u"Appel");
                 return lue.NumeroEleve != 0 && lue.NumeroPersonnel == 0;
             };
         },
         [](V& v, TBaseXiBrv* b) { return v.CorrigerTable<TVerificateurCommunication>(b->XiCommunication()); }},
        {"an internship follow-up naming a deleted letter template forgets it",
         [](F& b) {
             TBaseXiBrv* base = b.Base();
             TypeStage s{};
             base->XiStage()->RemplirArticleDefaut(s);
             s.NumeroEleve = b.Eleve;
             TypeObjetDossier o{};
             base->XiObjetDossier()->RemplirArticleDefaut(o);
             o.Libelle = u"Convention";
             TypeSuiviStage suivi{};
             base->XiSuiviStage()->RemplirArticleDefaut(suivi);
             suivi.NumeroStage = b.Ecrire(base->XiStage(), s);
             suivi.NumeroObjetDossier = b.Ecrire(base->XiObjetDossier(), o);
             suivi.NumeroLettreType = Absent;
             b.Ecrire(base->XiSuiviStage(), suivi);
             return [](TBaseXiBrv* ABase) {
                 const std::vector<uint32_t> suivis = ABase->XiSuiviStage()->TousLesNumeros();
                 TypeSuiviStage lu{};
                 return suivis.size() == 1 && ABase->XiSuiviStage()->TryLireArticle(suivis[0], lu) &&
                        lu.NumeroLettreType == 0;
             };
         },
         [](V& v, TBaseXiBrv* b) { return v.CorrigerTable<TVerificateurSuiviStage>(b->XiSuiviStage()); }},
    };
    std::vector<std::function<bool(TBaseXiBrv*)>> repares;
    for (const TCasLettreServeur& c : cas) {
        repares.push_back(c.Abimer(B));
        EXPECT_FALSE(repares.back()(B.Base())) << c.Nom << ": damaged";
    }
    B.Couple.Enregistrer();

    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);
    for (size_t i = 0; i < cas.size(); ++i) {
        SCOPED_TRACE(cas[i].Nom);
        vues = Notifications(temoin);
        const String rapport = cas[i].Corriger(*this, B.Base());
        EXPECT_FALSE(rapport.empty());
        EXPECT_TRUE(repares[i](B.Base())) << ToUtf8(rapport);
        VerifierUnCommit(temoin, vues);
    }

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    for (size_t i = 0; i < cas.size(); ++i) EXPECT_TRUE(repares[i](relue->BaseXi.get())) << cas[i].Nom << ": replayed";
}

} // namespace essai_verificateurs_lettres_serveur
