// Communications with families and attached documents verified by their references: a row about
// a missing pupil, or of a missing stored file or teacher, is deleted; a missing medium or staff
// member is forgotten and the row keeps its other data.

#include "verification/tables/VerificateurCommunication.h"
#include "verification/tables/VerificateurDocJointEtablissement.h"
#include "verification/tables/VerificateurDocumentJoint.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/pupils/ServiceEleve.h"
#include "tables/homework/TableBrv_DocumentJoint.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/web/TableBrv_DocJointEtablissement.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct TBaseCommunicationsEssai : TBaseServicesEssai {
    static constexpr uint32_t Absent = 999;

    TBaseCommunicationsEssai() { Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), Eleve); }
    uint32_t Communication(const std::function<void(TypeCommunication&)>& ARemplir) {
        TXiCommunication* t = Base()->XiCommunication();
        TypeCommunication c{};
        t->RemplirArticleDefaut(c);
        c.Ident = t->ProchainIdent();
        c.NumeroEleve = Eleve;
        c.Commentaire = u"Appel";
        ARemplir(c);
        return t->CreerArticleSansControle(c);
    }

    uint32_t Eleve = 0;
};

} // namespace

TEST(VerificateurCommunication, AMissingPupilDeletesTheRowOtherReferencesAreForgotten) {
    struct Cas {
        const char* Nom;
        std::function<void(TypeCommunication&)> Abimer;
        bool Supprimee;
        uint32_t TypeCommunication::* Remis;
    };
    constexpr uint32_t absent = TBaseCommunicationsEssai::Absent;
    const std::vector<Cas> cas = {
        {"pupil deleted", [](TypeCommunication& c) { c.NumeroEleve = absent; }, true, nullptr},
        {"staff member deleted", [](TypeCommunication& c) { c.NumeroPersonnel = absent; }, false,
         &TypeCommunication::NumeroPersonnel},
        {"medium deleted", [](TypeCommunication& c) { c.NumeroMedia = absent; }, false, &TypeCommunication::NumeroMedia},
        {"letter sent deleted", [](TypeCommunication& c) { c.NumeroLettreEnvoyee = absent; }, false,
         &TypeCommunication::NumeroLettreEnvoyee},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseCommunicationsEssai b;
        TXiCommunication* t = b.Base()->XiCommunication();
        const uint32_t sain = b.Communication([](TypeCommunication&) {});
        EXPECT_EQ(ToUtf8(b.Verifier<TVerificateurCommunication>(t, false)), "");
        const uint32_t n = b.Communication(c.Abimer);
        ASSERT_NE(n, 0u);
        const std::string octets = b.OctetsFichier();
        const String rapport = b.Verifier<TVerificateurCommunication>(t, false);
        EXPECT_NE(rapport.find(u"Article numéro " + IntToStr(int32_t(n)) + u" : Erreur de référencement"), String::npos)
            << ToUtf8(rapport);
        EXPECT_EQ(b.OctetsFichier(), octets) << "a check writes nothing";
        b.Verifier<TVerificateurCommunication>(t, true);
        EXPECT_TRUE(t->Existe(sain));
        EXPECT_EQ(t->Existe(n), !c.Supprimee);
        if (c.Remis) {
            const TypeCommunication lue = b.Lire<TypeCommunication>(t, n);
            EXPECT_EQ(lue.*c.Remis, 0u);
            EXPECT_EQ(lue.NumeroEleve, b.Eleve);
            EXPECT_EQ(lue.Commentaire, u"Appel");
        }
        EXPECT_EQ(ToUtf8(b.Verifier<TVerificateurCommunication>(t, false)), "");
    }
}

// The stored file is named inside the document's external link.
TEST(VerificateurDocumentJoint, ADocumentOfAMissingStoredFileIsDeleted) {
    TBaseCommunicationsEssai b;
    TXiDocJointEtablissement* etablissement = b.Base()->XiDocJointEtablissement();
    TypeDocJointEtablissement d{};
    etablissement->RemplirArticleDefaut(d);
    d.Ident = etablissement->ProchainIdent();
    d.LienExterne.NumeroFichierExterne = TBaseCommunicationsEssai::Absent;
    const uint32_t n = etablissement->CreerArticleSansControle(d);
    ASSERT_NE(n, 0u);
    EXPECT_NE(b.Verifier<TVerificateurDocJointEtablissement>(etablissement, false).find(u"Erreur de référencement"),
              String::npos);
    b.Verifier<TVerificateurDocJointEtablissement>(etablissement, true);
    EXPECT_FALSE(etablissement->Existe(n));

    TXiDocumentJoint* documents = b.Base()->XiDocumentJoint();
    TypeDocumentJoint j{};
    documents->RemplirArticleDefaut(j);
    j.Ident = documents->ProchainIdent();
    j.LienExterne.NumeroFichierExterne = TBaseCommunicationsEssai::Absent;
    const uint32_t m = documents->CreerArticleSansControle(j);
    ASSERT_NE(m, 0u);
    b.Verifier<TVerificateurDocumentJoint>(documents, true);
    EXPECT_FALSE(documents->Existe(m));
    EXPECT_EQ(ToUtf8(b.Verifier<TVerificateurDocumentJoint>(documents, false)), "");
}
