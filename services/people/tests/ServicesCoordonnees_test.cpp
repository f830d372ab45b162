// The login records, addresses, civilities and departments of a school base: what each
// operation writes, the rules of dialling codes and e-mail consent, the reassignment of a login
// record's person before its deletion, and the moves of a deleted department's towns.

#include "data/settings/ParametresBrv_Contact.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "services/settings/ServicesParametres.h"
#include "services/people/ServiceAuthentifiant.h"
#include "services/people/ServicesCoordonnees.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "services/people/tests/PersonnesEssai.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Ville.h"

#include <gtest/gtest.h>

namespace {

class ServicesCoordonnees : public ::testing::Test {
protected:
    uint32_t Adresse(const String& AIndicatif = u"", const String& AEmail = u"") {
        TypeCoordonnees c{};
        B.Base()->XiCoordonnees()->RemplirArticleDefaut(c);
        c.TelephonePortable.Indicatif = AIndicatif;
        c.Email = AEmail;
        uint32_t n = 0;
        Adresses->CreerSurModele(c, n);
        return n;
    }
    uint32_t Eleve(const String& ANom) {
        uint32_t n = 0;
        B.Service<IServiceEleve>()->Creer(ANom, u"Anne", TDateTime(40000), n);
        return n;
    }

    TBasePersonnesEssai B;
    ComPtr<IServiceCoordonnees> Adresses = B.Service<IServiceCoordonnees>();
    ComPtr<IServiceAuthentifiant> Logins = B.Service<IServiceAuthentifiant>();
};

} // namespace

TEST_F(ServicesCoordonnees, TheMobilesDiallingCodeFollowsOverseasPrefixesOnly) {
    struct Cas {
        const char16_t *Indicatif, *Numero, *Attendu;
    };
    const Cas cas[] = {
        {u"+33", u"0692 11 22 33", u"+262"}, {u"+33", u"06 93 11 22 33", u"+262"}, {u"+33", u"0694112233", u"+594"},
        {u"+33", u"0690112233", u"+590"},    {u"+33", u"0696112233", u"+596"},      {u"+33", u"0612 11 22 33", u"+33"},
        {u"+44", u"069", u"+44"},            {u"", u"0 6 9 2 1", u"+262"},
    };
    const uint32_t a = Adresse();
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Numero));
        Adresses->ModifierTelephonePortable(a, {c.Indicatif, c.Numero});
        EXPECT_EQ(B.Coordonnees(a).TelephonePortable.Indicatif, c.Attendu);
        EXPECT_EQ(B.Coordonnees(a).TelephonePortable.Numero, c.Numero) << "the number as given";
    }
}

TEST_F(ServicesCoordonnees, TheEmailConsentFollowsAnEmailGivenOrTaken) {
    struct Cas {
        const char16_t *Avant, *Apres;
        bool Autorise, Correction, Attendu;
    };
    const Cas cas[] = {
        {u"", u"a@b.fr", false, true, true},      {u"a@b.fr", u"", true, true, false},
        {u"a@b.fr", u"c@d.fr", false, true, false}, {u"", u"a@b.fr", false, false, false},
    };
    for (const Cas& c : cas) {
        const uint32_t a = Adresse(u"", c.Avant);
        Adresses->ModifierEmailAutorise(a, c.Autorise);
        Adresses->ModifierEmail(a, c.Apres, c.Correction);
        EXPECT_EQ(B.Coordonnees(a).Email, c.Apres);
        EXPECT_EQ(B.Coordonnees(a).EmailAutorise, c.Attendu) << ToUtf8(c.Avant) << " -> " << ToUtf8(c.Apres);
    }
}

TEST_F(ServicesCoordonnees, DiallingCodesChangeOnlyWhereEqual) {
    const uint32_t egal = Adresse(u"+33"), casse = Adresse(u"+33"), prefixe = Adresse(u"+331"), autre = Adresse(u"+44");
    ComPtr<IResultat> r = Adresses->MettreAJourIndicatifsTelephonique(u"+33", u"+262", OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->EstErreur());
    EXPECT_EQ(B.Coordonnees(egal).TelephonePortable.Indicatif, u"+262");
    EXPECT_EQ(B.Coordonnees(casse).TelephonePortable.Indicatif, u"+262");
    EXPECT_EQ(B.Coordonnees(prefixe).TelephonePortable.Indicatif, u"+331");
    EXPECT_EQ(B.Coordonnees(autre).TelephonePortable.Indicatif, u"+44");
}

TEST_F(ServicesCoordonnees, AnAddressInUseCannotBeTakenByAnotherPerson) {
    const uint32_t a = Eleve(u"A"), b = Eleve(u"B");
    auto eleves = B.Service<IServiceEleve>();
    eleves->ModifierCodePostal(a, u"75001");
    const uint32_t adresse = B.Eleve(a).NumeroCoordonnees;
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] { eleves->ModifierCoordonnees(b, adresse, true); }));
    EXPECT_EQ(B.Eleve(b).NumeroCoordonnees, 0u);
    // The same address again: nothing to do.
    Adresses->FaireSurChangement(adresse, adresse, true);
    EXPECT_TRUE(B.Base()->XiCoordonnees()->Existe(adresse));
    // Deleting it detaches the pupil first.
    Adresses->Supprimer(adresse);
    EXPECT_EQ(B.Eleve(a).NumeroCoordonnees, 0u);
}

TEST_F(ServicesCoordonnees, ADepartmentsCodeIsNormalisedAtCreationOnly) {
    auto departements = B.Service<IServiceDepartement>();
    struct Cas {
        const char16_t *Code, *Attendu;
    };
    const Cas cas[] = {{u" 5 ", u"005"}, {u"75", u"075"}, {u"2a", u"2A"}, {u"976", u"976"}, {u"", u""}};
    for (const Cas& c : cas) {
        uint32_t n = 0;
        departements->Creer(c.Code, String(u"D") + c.Code, n);
        EXPECT_EQ(B.Base()->XiDepartement()->GetArticle(n, 1)->Contenu().Code, c.Attendu) << ToUtf8(c.Code);
    }
    uint32_t n = 0;
    departements->Creer(u"12", u"Aveyron", n);
    departements->ModifierCode(n, u"5");
    EXPECT_EQ(B.Base()->XiDepartement()->GetArticle(n, 1)->Contenu().Code, u"5");
}

// A town of the deleted department with a namesake without department hands its references over
// and goes; one without stays, without department.
TEST_F(ServicesCoordonnees, ADeletedDepartmentsTownsGoToTheirNamesakes) {
    auto& villes = B.Remplacer<IServiceVille>();
    TXiVille* tv = B.Base()->XiVille();
    villes.Actions[IServiceVille::kNumero_Supprimer] = [&](TCadreAppel c) { tv->Supprimer(*static_cast<uint32_t*>(c[1])); };
    villes.Actions[IServiceVille::kNumero_ModifierDepartement] = [&](TCadreAppel c) {
        TypeVille v;
        tv->LireArticle(*static_cast<uint32_t*>(c[1]), v);
        v.NumeroDepartement = *static_cast<uint32_t*>(c[2]);
        tv->ModifierArticle(*static_cast<uint32_t*>(c[1]), v);
    };
    uint32_t departement = 0;
    B.Service<IServiceDepartement>()->Creer(u"12", u"Aveyron", departement);
    auto ville = [&](const String& ALibelle, uint32_t ADepartement) {
        TypeVille v{};
        tv->RemplirArticleDefaut(v);
        v.Libelle = ALibelle;
        v.NumeroDepartement = ADepartement;
        return tv->CreerArticle(v);
    };
    const uint32_t rodez = ville(u"Rodez", departement), jumelle = ville(u"Rodez", 0), millau = ville(u"Millau", departement);
    const uint32_t a = Adresse();
    Adresses->ModifierNumeroVille(a, rodez);
    Adresses->ModifierNumeroDepartement(a, departement);
    const uint32_t e = Eleve(u"A");
    B.Service<IServiceEleve>()->ModifierVilleNaissance(e, rodez);

    B.Service<IServiceDepartement>()->Supprimer(departement);
    EXPECT_FALSE(tv->Existe(rodez));
    EXPECT_EQ(B.Coordonnees(a).NumeroVille, jumelle);
    EXPECT_EQ(B.Coordonnees(a).NumeroDepartement, 0u);
    EXPECT_EQ(B.Eleve(e).InfoNaissance.NumeroVilleNaissance, jumelle);
    ASSERT_TRUE(tv->Existe(millau));
    EXPECT_EQ(tv->GetArticle(millau, 1)->Contenu().NumeroDepartement, 0u);
    EXPECT_FALSE(B.Base()->XiDepartement()->Existe(departement));
}

TEST_F(ServicesCoordonnees, LoginRecordsKeepTheirOtherFieldsAndAreReassignedBeforeDeletion) {
    const uint32_t e = Eleve(u"A");
    const uint32_t principal = B.Eleve(e).NumeroAuthentifiant;
    TypeAuthentifiant modele = B.Authentifiant(principal);
    modele.DateModifMDP = TDateTime(100);
    Logins->Modifier(principal, modele, false);
    EXPECT_EQ(double(B.Authentifiant(principal).DateModifMDP), 100) << "the model's date, not the stored one";
    Logins->ModifierLoginEnHexa(principal, B.LoginHexa(u"autre"));
    EXPECT_EQ(double(B.Authentifiant(principal).DateModifMDP), 100) << "a login change keeps the date";
    TypeAuthentifiant avecEmpreinte = B.Authentifiant(principal);
    avecEmpreinte.MD5MotDePasse.Valeur[0] = 7;
    Logins->Modifier(principal, avecEmpreinte, false);
    Logins->ModifierMotDePasseEnHexa(principal, B.MotDePasseHexa(u"secret"));
    EXPECT_EQ(B.Authentifiant(principal).MD5MotDePasse, TypeEmpreinteMD5{});
    EXPECT_GT(double(B.Authentifiant(principal).DateModifMDP), 100);
    EXPECT_THROW(Logins->ModifierMotDePasseEnHexa(principal, u"zz"), Exception);

    // The pupil gets a fresh record before the old one goes; a CAS record just leaves it.
    Logins->Supprimer(principal);
    EXPECT_FALSE(B.Base()->XiAuthentifiant()->Existe(principal));
    EXPECT_NE(B.Eleve(e).NumeroAuthentifiant, principal);
    EXPECT_TRUE(B.Base()->XiAuthentifiant()->Existe(B.Eleve(e).NumeroAuthentifiant));
    B.Service<IServiceEleve>()->ModifierLoginCAS(e, B.LoginHexa(u"cas.a"));
    const uint32_t cas = B.Eleve(e).NumeroAuthentifiantCAS;
    const size_t logins = B.Base()->XiAuthentifiant()->NombreArticles();
    Logins->Supprimer(cas);
    EXPECT_EQ(B.Eleve(e).NumeroAuthentifiantCAS, 0u);
    EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins - 1);

    // A record used by nobody simply goes; a record in use cannot be taken by another.
    TypeAuthentifiant libre = B.Base()->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, GAut_Brivel);
    libre.Login.DeChaine(u"libre");
    uint32_t n = 0;
    Logins->Creer(libre, n);
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>(
        [&] { Logins->FaireSurChangement(n, B.Eleve(e).NumeroAuthentifiant); }));
    Logins->FaireSurChangement(0, n);
    EXPECT_TRUE(B.Base()->XiAuthentifiant()->Existe(n));
    Logins->Supprimer(n);
    EXPECT_FALSE(B.Base()->XiAuthentifiant()->Existe(n));
}

TEST_F(ServicesCoordonnees, ACivilityInUseIsClearedThroughEachKindsService) {
    auto civilites = B.Service<IServiceCivilite>();
    uint32_t c = 0;
    civilites->Creer(u"Docteur", c);
    const uint32_t e = Eleve(u"A");
    B.Service<IServiceEleve>()->ModifierCivilite(e, c);
    // No kind of person here carries it but the pupil, whom this deletion does not look at.
    auto& responsables = B.Remplacer<IServiceResponsable>();
    auto& inspecteurs = B.Remplacer<IServiceInspecteurPedagogique>();
    civilites->ModifierNom(c, u"Dr");
    EXPECT_EQ(B.Base()->XiCivilite()->GetArticle(c, 1)->Contenu().Nom, u"Dr");
    EXPECT_THROW(civilites->Supprimer(c), Exception) << "still carried by the pupil";
    EXPECT_TRUE(B.Base()->XiCivilite()->Existe(c));
    B.Service<IServiceEleve>()->ModifierCivilite(e, 0);
    civilites->Supprimer(c);
    EXPECT_FALSE(B.Base()->XiCivilite()->Existe(c));
    EXPECT_TRUE(responsables.Appels.empty());
    EXPECT_TRUE(inspecteurs.Appels.empty());
}

// The teachers and staff members carrying a deleted civility lose it through their own services,
// and no other kind's service is called.
TEST_F(ServicesCoordonnees, ADeletedCivilityIsTakenFromTheTeachersAndStaffCarryingIt) {
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    B.Remplacer<IServiceRelationPersonnelRessource>();
    auto& responsables = B.Remplacer<IServiceResponsable>();
    auto civilites = B.Service<IServiceCivilite>();
    auto professeurs = B.Service<IServiceProfesseur>();
    auto personnels = B.Service<IServicePersonnel>();
    uint32_t c = 0, autre = 0, prof = 0, personnel = 0, garde = 0;
    civilites->Creer(u"Docteur", c);
    civilites->Creer(u"Maître", autre);
    professeurs->Creer(u"Dupont", u"Jean", prof);
    professeurs->Creer(u"Martin", u"Paul", garde);
    personnels->Creer(u"Durand", u"Marie", personnel);
    professeurs->ModifierCivilite(prof, c);
    professeurs->ModifierCivilite(garde, autre);
    personnels->ModifierCivilite(personnel, c);
    civilites->Supprimer(c);
    EXPECT_FALSE(B.Base()->XiCivilite()->Existe(c));
    EXPECT_EQ(B.Base()->XiProfesseur()->GetArticle(prof, 1)->Contenu().NumeroCivilite, 0u);
    EXPECT_EQ(B.Base()->XiPersonnel()->GetArticle(personnel, 1)->Contenu().NumeroCivilite, 0u);
    EXPECT_EQ(B.Base()->XiProfesseur()->GetArticle(garde, 1)->Contenu().NumeroCivilite, autre);
    EXPECT_TRUE(responsables.Appels.empty());
}

// The base's dialling code changed with its data: the mobiles stored under the old code follow.
TEST_F(ServicesCoordonnees, TheBasesDiallingCodeCarriesTheStoredMobilesWhenAsked) {
    CreerServicesParametres(B.Liste.get(), B.Base());
    auto contact = B.Service<IServiceParametresContact>();
    contact->ModifierIndicatifTelephonique(u"+33", false);
    const uint32_t a = Adresse(u"+33"), b = Adresse(u"+44");
    contact->ModifierIndicatifTelephonique(u"+262", false);
    EXPECT_EQ(B.Coordonnees(a).TelephonePortable.Indicatif, u"+33");
    EXPECT_EQ(B.Base()->Contact->IndicatifTelephonique(), u"+262");
    contact->ModifierIndicatifTelephonique(u"+33", false);
    contact->ModifierIndicatifTelephonique(u"+590", true);
    EXPECT_EQ(B.Coordonnees(a).TelephonePortable.Indicatif, u"+590");
    EXPECT_EQ(B.Coordonnees(b).TelephonePortable.Indicatif, u"+44");
    EXPECT_EQ(B.Base()->Contact->IndicatifTelephonique(), u"+590");
}

// An address two staff members share: its deletion detaches the first, then fails on the second's
// reference and rolls back whole.
TEST_F(ServicesCoordonnees, DeletingAnAddressTwoStaffMembersShareChangesNothing) {
    B.Remplacer<IServiceRelationPersonnelRessource>();
    auto personnels = B.Service<IServicePersonnel>();
    uint32_t a = 0, b = 0;
    personnels->Creer(u"Durand", u"Marie", a);
    personnels->Creer(u"Petit", u"Jean", b);
    const uint32_t adresse = Adresse();
    TXiPersonnel* table = B.Base()->XiPersonnel();
    for (uint32_t n : {a, b}) {
        TypePersonnel p = table->GetArticle(n, 1)->Contenu();
        p.NumeroCoordonnees = adresse;
        table->ModifierArticleSansControle(n, p);
    }
    EXPECT_THROW(Adresses->Supprimer(adresse), Exception);
    EXPECT_TRUE(B.Base()->XiCoordonnees()->Existe(adresse));
    EXPECT_EQ(table->GetArticle(a, 1)->Contenu().NumeroCoordonnees, adresse);
    EXPECT_EQ(table->GetArticle(b, 1)->Contenu().NumeroCoordonnees, adresse);
    EXPECT_FALSE(B.Base()->EnTransaction());
}
