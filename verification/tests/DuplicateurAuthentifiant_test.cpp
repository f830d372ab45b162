// A login record shared by several people, split so that each has its own, through the real
// people services of a base.

#include "verification/correcteurs/DuplicateurAuthentifiant.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"

#include "services/ServiceBrivel.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A pupil service that detaches people through the real one but refuses every login.
class TElevesRefusantLesLogins : public TObjetInterfacable, public virtual IConcentrateurAppels {
public:
    explicit TElevesRefusantLesLogins(ComPtr<IServiceEleve> AReel)
        : TObjetInterfacable(false), Souche(IServiceEleve::Declaration().CreerSouche(this)), Reel(std::move(AReel)) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IConcentrateurAppels>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void Invoquer(int32_t ANumero, TCadreAppel ACadre) override {
        const String nom = IServiceEleve::Declaration().Methodes[size_t(ANumero - 3)].Nom;
        if (nom == u"AffecterAuthentifiantInitialDeGenre")
            Reel->AffecterAuthentifiantInitialDeGenre(*static_cast<const uint32_t*>(ACadre[1]),
                                                      *static_cast<const TypeGenreAuthentifiant*>(ACadre[2]));
        if (nom == u"ModifierLogin") {
            ++Refus;
            throw Exception(u"Identifiant déjà utilisé");
        }
        if (nom == u"ModifierMotDePasse") ++MotsDePasse;
    }
    std::unique_ptr<TSoucheService> Souche;
    ComPtr<IServiceEleve> Reel;
    int Refus = 0, MotsDePasse = 0;
};

class DuplicateurAuthentifiant : public ::testing::Test {
protected:
    uint32_t Eleve(const String& ANom) {
        uint32_t n = 0;
        B.Service<IServiceEleve>()->Creer(ANom, u"Anne", TDateTime(40000), n);
        return n;
    }
    TypeEleve LireEleve(uint32_t ANumero) const {
        TypeEleve e;
        B.Base()->XiEleve()->LireArticle(ANumero, e);
        return e;
    }
    TypeAuthentifiant Login(uint32_t ANumero) const {
        TypeAuthentifiant a;
        B.Base()->XiAuthentifiant()->LireArticle(ANumero, a);
        return a;
    }
    // The shared record: the first pupil's, given the login and password in clear here.
    uint32_t Partager(const std::vector<uint32_t>& AEleves, const String& ALogin) {
        const uint32_t partage = LireEleve(AEleves.front()).NumeroAuthentifiant;
        TypeAuthentifiant a = Login(partage);
        a.Login.DeChaine(ALogin);
        a.MotDePasse.DeChaine(u"secret");
        B.Base()->XiAuthentifiant()->ModifierArticle(partage, a);
        for (size_t i = 1; i < AEleves.size(); ++i) {
            TypeEleve e = LireEleve(AEleves[i]);
            e.NumeroAuthentifiant = partage;
            B.Base()->XiEleve()->ModifierArticle(AEleves[i], e);
        }
        return partage;
    }

    TBaseServicesEssai B;
    TDuplicateurAuthentifiant Duplicateur;
};

} // namespace

// Three pupils on one record: each ends with its own, the login taken by the first, the next
// ones numbered on from the last refused ("x", "x1", "x12"), the password kept; the shared
// record is gone and the base file replays the same.
TEST_F(DuplicateurAuthentifiant, PupilsSharingTheirLoginEachGetTheirOwnNumberedOnAfterRefusals) {
    const std::vector<uint32_t> eleves = {Eleve(u"Alpha"), Eleve(u"Beta"), Eleve(u"Gamma")};
    const uint32_t partage = Partager(eleves, u"x");
    Duplicateur.DupliquerLAuthentifiant(partage, B.Base());
    EXPECT_EQ(Duplicateur.Rapport(), u"");
    EXPECT_FALSE(B.Base()->XiAuthentifiant()->Existe(partage));
    const std::vector<String> attendus = {u"x", u"x1", u"x12"};
    std::set<uint32_t> records;
    for (size_t i = 0; i < eleves.size(); ++i) {
        const TypeAuthentifiant a = Login(LireEleve(eleves[i]).NumeroAuthentifiant);
        records.insert(LireEleve(eleves[i]).NumeroAuthentifiant);
        EXPECT_EQ(a.Login.EnChaine(), attendus[i]);
        EXPECT_EQ(a.MotDePasse.EnChaine(), u"secret");
        EXPECT_EQ(a.GenreAuthentifiant, GAut_Brivel);
        EXPECT_EQ(a.GenreConnexion, GConnex_Eleves);
    }
    EXPECT_EQ(records.size(), 3u);
    EXPECT_FALSE(B.Base()->EnTransaction());

    auto relue = B.Relire();
    for (size_t i = 0; i < eleves.size(); ++i) {
        TypeEleve e;
        relue->BaseXi->XiEleve()->LireArticle(eleves[i], e);
        TypeAuthentifiant a;
        relue->BaseXi->XiAuthentifiant()->LireArticle(e.NumeroAuthentifiant, a);
        EXPECT_EQ(a.Login.EnChaine(), attendus[i]) << "replayed from the journal";
    }
}

// A teacher's teacher-side record that is also a guardian's workspace record: each gets its own
// of its kind, with its table's kind of connection.
TEST_F(DuplicateurAuthentifiant, ATeacherSideAndAWorkspaceRecordSplitByKind) {
    uint32_t prof = 0, resp = 0;
    B.Service<IServiceProfesseur>()->Creer(u"Durand", u"Paul", prof);
    B.Service<IServiceResponsable>()->Creer(u"Martin", u"Jean", u"1 rue Haute", 0, resp);
    TypeProfesseur p;
    B.Base()->XiProfesseur()->LireArticle(prof, p);
    TypeResponsable r;
    B.Base()->XiResponsable()->LireArticle(resp, r);
    TXiAuthentifiant* logins = B.Base()->XiAuthentifiant();
    TypeAuthentifiant a = logins->InitialiserAuthentifiant(GConnex_PersonnelProfs, GAut_Kelvora);
    a.Login.DeChaine(u"partage");
    a.MotDePasse.DeChaine(u"secret");
    const uint32_t partage = logins->CreerArticle(a);
    p.NumeroAuthentifiantKelvora = partage;
    B.Base()->XiProfesseur()->ModifierArticle(prof, p);
    r.NumeroAuthentifiantENT = partage;
    B.Base()->XiResponsable()->ModifierArticle(resp, r);

    Duplicateur.DupliquerLAuthentifiant(partage, B.Base());
    EXPECT_FALSE(logins->Existe(partage));
    B.Base()->XiProfesseur()->LireArticle(prof, p);
    B.Base()->XiResponsable()->LireArticle(resp, r);
    ASSERT_NE(p.NumeroAuthentifiantKelvora, r.NumeroAuthentifiantENT);
    const TypeAuthentifiant duProf = Login(p.NumeroAuthentifiantKelvora), duResp = Login(r.NumeroAuthentifiantENT);
    EXPECT_EQ(duProf.GenreAuthentifiant, GAut_Kelvora);
    EXPECT_EQ(duProf.GenreConnexion, GConnex_PersonnelProfs);
    EXPECT_EQ(duProf.Login.EnChaine(), u"partage");
    EXPECT_EQ(duResp.GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(duResp.GenreConnexion, GConnex_Resp);
    EXPECT_EQ(duResp.Login.EnChaine(), u"partage");
}

// A service that refuses for ever: the numbered attempts stop at 99, the pupil keeps what its
// detachment gave it, and the report says so without the login.
TEST_F(DuplicateurAuthentifiant, AServiceRefusingForEverGetsNinetyNineNumberedAttemptsPerPersonThenAReportLine) {
    const std::vector<uint32_t> eleves = {Eleve(u"Alpha"), Eleve(u"Beta")};
    const uint32_t partage = Partager(eleves, u"identifiant");
    const ComPtr<IProxyServiceInvocable> reel = B.Liste->GetProxy(IServiceEleve::IID);
    TElevesRefusantLesLogins refusant(B.Service<IServiceEleve>());
    ComPtr<IProxyServiceInvocable> proxy(new TProxyServiceLocal(IServiceEleve::IID));
    proxy->SetService(static_cast<IInterface*>(refusant.Souche.get()));
    B.Liste->AjouterProxy(proxy.get());

    Duplicateur.DupliquerLAuthentifiant(partage, B.Base());
    B.Liste->AjouterProxy(reel.get());
    EXPECT_EQ(refusant.Refus, 2 * (1 + TDuplicateurAuthentifiant::NombreMaxNumerosLogin)) << "the bound is per person";
    EXPECT_EQ(refusant.MotsDePasse, 0);
    EXPECT_FALSE(B.Base()->XiAuthentifiant()->Existe(partage));
    EXPECT_NE(LireEleve(eleves[0]).NumeroAuthentifiant, LireEleve(eleves[1]).NumeroAuthentifiant)
        << "each keeps the record its detachment gave it";
    const String rapport = Duplicateur.Rapport();
    EXPECT_NE(rapport.find(u"TXiEleve n°" + IntToStr(int32_t(eleves[0]))), String::npos) << ToUtf8(rapport);
    EXPECT_NE(rapport.find(u"TXiEleve n°" + IntToStr(int32_t(eleves[1]))), String::npos) << ToUtf8(rapport);
    EXPECT_NE(rapport.find(u"identifiant refusé après 99 essais numérotés"), String::npos) << ToUtf8(rapport);
    EXPECT_EQ(rapport.find(u"secret"), String::npos);
    EXPECT_EQ(rapport.find(u"identifiant1"), String::npos);
}
