// Addresses, the establishments of the directory and those of the base.

#include "queries/calendrier/tests/CalendrierEssai.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"

namespace {

class EtablissementEssai : public CalendrierEssai {
protected:
    void SetUp() override {
        CalendrierEssai::SetUp();
        TypeDepartement d{};
        d.Code = u"69";
        Rhone = Inserer(B->XiDepartement(), d);
        Lyon = Ville(u"Lyon", Rhone);
        Paris = Ville(u"Paris", 0);
        TypePays p{};
        p.Nom = u"France";
        France = Inserer(B->XiPays(), p);
    }
    uint32_t Ville(const String& ALibelle, uint32_t ADepartement) {
        TypeVille v{};
        v.Libelle = ALibelle;
        v.NumeroDepartement = ADepartement;
        return Inserer(B->XiVille(), v);
    }
    uint32_t Contact(uint32_t AVille, const String& ATelephone) {
        TypeCoordonnees c;
        B->XiCoordonnees()->InitialiserArticle(&c);
        c.Adresse1 = u"1 rue des Lilas";
        c.CodePostal = u"69001";
        c.NumeroVille = AVille;
        c.NumeroPays = France;
        c.TelephoneFixe = ATelephone;
        c.TelephonePortable.Numero = u"0600000000";
        c.AutreTelephone = u"0400000001";
        c.Email = u"vie@ecole.test";
        c.AdressePrivee = true;
        return Inserer(B->XiCoordonnees(), c);
    }
    uint32_t Etablissement(const String& ANom, const String& ARNE, uint32_t AContact,
                           TypeStatutEtablissement AStatut = SE_Public) {
        TypeEtablissement e;
        B->XiEtablissement()->InitialiserArticle(&e);
        e.Nom = ANom;
        e.NumeroRNE = ARNE;
        e.NumeroCoordonnees = AContact;
        e.Statut = AStatut;
        return Inserer(B->XiEtablissement(), e);
    }

    uint32_t Rhone = 0, Lyon = 0, Paris = 0, France = 0;
};

TEST_F(EtablissementEssai, Adresses) {
    const uint32_t contact = Contact(Lyon, u"0400000000");
    TypeInfosAdresse a;
    B->RequetesCoordonnees()->InfosAdresse(contact, a);
    EXPECT_EQ(a.Adresse1, u"1 rue des Lilas");
    EXPECT_EQ(a.CodePostal, u"69001");
    EXPECT_EQ(a.Ville, u"Lyon");
    EXPECT_EQ(a.Pays, u"France");
    EXPECT_EQ(a.CodeDepartement, u"69") << "the town's department when the record names none";
    EXPECT_EQ(a.NumeroDepartement, Rhone);
    EXPECT_EQ(a.NumeroVille, Lyon);
    EXPECT_TRUE(a.AdressePrivee);
    B->RequetesCoordonnees()->InfosAdresse(999, a);
    EXPECT_TRUE(a.Adresse1.empty() && a.Ville.empty() && a.Pays.empty() && a.CodeDepartement.empty());
    EXPECT_EQ(a.NumeroVille, 0u);
}

TEST_F(EtablissementEssai, EtablissementsDeLAnnuaire) {
    const uint32_t lyon = Contact(Lyon, u"0400000000"), paris = Contact(Paris, u"0100000000");
    const uint32_t a = Etablissement(u"Lycée Ampère", u"0690001A", lyon);
    const uint32_t homonyme = Etablissement(u"Lycée Ampère", u"", paris);
    const uint32_t b = Etablissement(u"Collège Bellecour", u"0690002B", lyon);
    Etablissement(u"Sans adresse", u"", 0);
    TRequetesEtablissement* R = B->RequetesEtablissement();

    const struct {
        const char* Nom;
        String RNE, NomEtablissement, Ville;
        uint32_t Attendu;
    } cas[] = {
        {"by UAI, whatever the case; name and town ignored", u"0690001a", u"X", u"Y", a},
        {"an unknown UAI", u"9999999Z", u"Lycée Ampère", u"Lyon", 0},
        {"by name and town", u"", u"lycée ampère", u"PARIS", homonyme},
        {"the other town", u"", u"Lycée Ampère", u"Lyon", a},
        {"a town without it", u"", u"Lycée Ampère", u"Marseille", 0},
        {"no town", u"", u"Lycée Ampère", u"", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(R->ChercherEtablissement(c.RNE, c.NomEtablissement, c.Ville), c.Attendu);
    }
    EXPECT_EQ(R->ChercherEtablissement(u"", u"Lycée Ampère", Paris), homonyme);
    EXPECT_EQ(R->ChercherEtablissement(u"", u"Lycée Ampère", 999u), 0u);
    EXPECT_EQ(R->EtablissementsDeLaVille(Lyon), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(R->NombreEtablissementsDeLaVille(Paris), 1u);

    TypeCoordonneesEtablissement c;
    R->CoordonneesEtablissement(a, c);
    EXPECT_EQ(c.TelSecretariat, u"0400000000");
    EXPECT_EQ(c.TelScolarite, u"0600000000");
    EXPECT_EQ(c.Fax, u"0400000001");
    EXPECT_EQ(c.EMail, u"vie@ecole.test");
    EXPECT_EQ(c.NumeroVille, Lyon);
    String secretariat, scolarite, fax;
    R->TelephonesEtablissement(homonyme, secretariat, scolarite, fax);
    EXPECT_EQ(secretariat, u"0100000000");
    TypeCoordonneesEtablissement vides;
    R->CoordonneesEtablissementVides(vides);
    R->CoordonneesEtablissement(999, c);
    EXPECT_TRUE(c.Adresse1 == vides.Adresse1 && c.TelSecretariat.empty() && c.NumeroVille == 0);
    TypeInfosAdresse adresse;
    R->AdresseEtablissement(a, adresse);
    EXPECT_EQ(adresse.Ville, u"Lyon");
}

TEST_F(EtablissementEssai, EtablissementsDeLaBase) {
    TRequetesEtablissementBase* R = B->RequetesEtablissementBase();
    const uint32_t principal = B->XiEtablissementBase()->NumeroEtablissementPrincipal();
    ASSERT_NE(principal, 0u);
    EXPECT_TRUE(R->RNEPrincipalVide());
    EXPECT_EQ(R->NombreEtablissementsAvecRNE(), 0u);
    EXPECT_TRUE(R->SansDateFichiersSconet());
    EXPECT_EQ(R->EtablissementBaseDeRNE(u""), 0u) << "an empty UAI names no establishment";

    const uint32_t e = Etablissement(u"Annexe", u"0690003C", Contact(Lyon, u"0400000000"), SE_Prive);
    TypeEtablissementBase b;
    B->XiEtablissementBase()->InitialiserArticle(&b);
    b.Rang = Et_Secondaire;
    b.NumeroEtablissement = e;
    b.DateFichiersSconet = 0;
    const uint32_t annexe = Inserer(B->XiEtablissementBase(), b);
    EXPECT_EQ(R->NombreEtablissementsAvecRNE(), 1u);
    EXPECT_EQ(R->EtablissementBaseDeRNE(u"0690003c"), annexe);
    EXPECT_EQ(R->NumeroRNE(annexe), u"0690003C");
    EXPECT_EQ(R->NumeroRNEDuRang(Et_Secondaire), u"0690003C");
    EXPECT_EQ(R->StatutEtablissement(annexe), SE_Prive);
    EXPECT_EQ(R->StatutEtablissementPrincipal(), SE_Public);
    EXPECT_EQ(R->NumeroEtablissementDeBase(annexe), e);
    EXPECT_EQ(R->NumeroEtablissementDeBase(999), 0u);
    TypeEtablissement lu;
    EXPECT_FALSE(R->LireEtablissement(999, lu));
    TypeCoordonneesEtablissement c;
    R->CoordonneesEtablissementBase(annexe, c);
    EXPECT_EQ(c.TelSecretariat, u"0400000000");
    R->CoordonneesEtablissementBase(999, c);
    EXPECT_TRUE(c.Adresse1.empty() && c.TelSecretariat.empty());

    b = B->XiEtablissementBase()->GetArticleExistant(annexe)->Contenu();
    b.DateFichiersSconet = EncodeDate(2025, 9, 2);
    B->XiEtablissementBase()->ModifierArticleSansControle(annexe, b);
    EXPECT_FALSE(R->SansDateFichiersSconet());

    uint32_t numero = 0;
    ASSERT_TRUE(R->LireEtablissementEtNumero(principal, lu, numero));
    lu.NumeroRNE = u"0690000P";
    lu.Statut = SE_Prive;
    B->XiEtablissement()->ModifierArticleSansControle(numero, lu);
    EXPECT_FALSE(R->RNEPrincipalVide());
    EXPECT_EQ(R->NumeroRNEPrincipal(), u"0690000P");
    EXPECT_EQ(R->StatutEtablissementPrincipal(), SE_Prive);
}

} // namespace
