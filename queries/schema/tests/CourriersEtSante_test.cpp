// The school-life tables of letters and messages, health, meals and boarding in a school base:
// their places, their predefined rows and protections, the recognisers of older labels, the
// checks that tie them together, and the lookups over days and spans.

#include "data/xi/Referencements.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_ActeMedical.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_ControleDemiPension.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/schoollife/TableBrv_InfoMedicale.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_Media.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationActeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationDossierInfoMedical.h"
#include "tables/schoollife/TableBrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_SMSType.h"
#include "tables/schoollife/TableBrv_SymptomeMedical.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TNumeros = std::vector<uint32_t>;

class CourriersEtSante : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = TBaseXi::Creer<TBaseXiTlx>(0);
        B = FBase.get();
        // A pupil's row names the base's default exit regime.
        InitialiserArticlesEssai(*B);
    }

    uint32_t Login(TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre) {
        TypeAuthentifiant login = B->XiAuthentifiant()->InitialiserAuthentifiant(AConnexion, AGenre);
        login.Login.DeChaine(Format(u"courrier%d", int32_t(++FLogins)));
        return B->XiAuthentifiant()->CreerArticle(login);
    }
    uint32_t Eleve(const String& ANom) {
        TypeEleve e;
        B->XiEleve()->InitialiserArticle(&e);
        e.Nom = ANom;
        e.NumeroAuthentifiant = Login(GConnex_Eleves, GAut_Brivel);
        e.NumeroAuthentifiantENT = Login(GConnex_Eleves, GAut_ENT);
        return B->XiEleve()->CreerArticle(e);
    }
    uint32_t Responsable(const String& ANom) {
        TypeResponsable r;
        B->XiResponsable()->InitialiserArticle(&r);
        r.Nom = ANom;
        r.NumeroAuthentifiant = Login(GConnex_Resp, GAut_Brivel);
        r.NumeroAuthentifiantENT = Login(GConnex_Resp, GAut_ENT);
        return B->XiResponsable()->CreerArticle(r);
    }
    uint32_t Document() {
        TypeFichierExterne f{0, TXiLettreType::GenreFichierLettresTypes, Format(u"lettre%d.COU", ++FDocuments), 0, u""};
        return B->XiFichierExterne()->CreerArticle(f);
    }
    uint32_t LettreType(const String& ALibelle, TypeGenreIndividuMessage ADestinataire, uint32_t ASuivante = 0) {
        TypeLettreTypeCP l;
        B->XiLettreType()->InitialiserArticle(&l);
        l.Libelle = ALibelle;
        l._GenreDestinataire = ADestinataire;
        l._GenreCible = GIM_Eleve;
        l.NumeroFichierExterne = Document();
        l.IdentLettreTypeSuivante = ASuivante;
        return B->XiLettreType()->CreerArticle(l);
    }
    uint32_t Lettre(int32_t AGenreDestinataire, uint32_t ADestinataire, int32_t AGenreCible = GIM_Eleve,
                    uint32_t ACible = 0) {
        TypeLettreEnvoyeeCP l;
        B->XiLettreEnvoyee()->InitialiserArticle(&l);
        l._GenreDestinataire = AGenreDestinataire;
        l.NumeroDestinataire = ADestinataire;
        l.NomDestinataire = u"Durand";
        l._GenreCible = AGenreCible;
        l.NumeroCible = ACible;
        return B->XiLettreEnvoyee()->CreerArticle(l);
    }
    uint32_t Passage(uint32_t AEleve, double ADepart, double ARetour) {
        TypePassageInfirmerie p;
        B->XiPassageInfirmerie()->InitialiserArticle(&p);
        p.NumeroEleve = AEleve;
        p.HeureDepart = ADepart;
        p.HeureRetour = ARetour;
        return B->XiPassageInfirmerie()->CreerArticle(p);
    }
    uint32_t AbsenceInternat(uint32_t AEleve, double ADebut, double AFin) {
        TypeAbsenceInternat a;
        B->XiAbsenceInternat()->InitialiserArticle(&a);
        a.NumeroEleve = AEleve;
        a.DateDebut = ADebut;
        a.DateFin = AFin;
        return B->XiAbsenceInternat()->CreerArticle(a);
    }
    uint32_t AbsenceRepas(uint32_t AEleve, double AJour, TypeSetEtatAbsenceRepas AMidi, TypeSetEtatAbsenceRepas ASoir) {
        TypeAbsenceRepas a;
        B->XiAbsenceRepas()->InitialiserArticle(&a);
        a.NumeroEleve = AEleve;
        a.DateRepas = AJour;
        a.GenreAbsenceRepas[RepasMidi] = AMidi;
        a.GenreAbsenceRepas[RepasSoir] = ASoir;
        return B->XiAbsenceRepas()->CreerArticle(a);
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
    int32_t FLogins = 0;
    int32_t FDocuments = 0;
};

// A day and a time of day.
constexpr double Jour(int32_t AJour, double AHeure = 0) {
    return 46000 + AJour + AHeure / 24;
}

TEST_F(CourriersEtSante, TablesSitAtTheirPlacesAndPupilsNameCheckedMedicalRecords) {
    const std::vector<String> nosTables = {
        u"TXiAbsenceInternat",   u"TXiAbsenceRepas",
        u"TXiActeMedical",       u"TXiCommunication",
        u"TXiControleDemiPension", u"TXiDossierMedical",
        u"TXiInfoMedicale",      u"TXiLettreEnvoyee",
        u"TXiLettreType",        u"TXiMedia",
        u"TXiPassageInfirmerie", u"TXiRelationActeMedicalPassageInfirmerie",
        u"TXiRelationDossierInfoMedical", u"TXiRelationSymptomeMedicalPassageInfirmerie",
        u"TXiSMSType",           u"TXiSymptomeMedical"};
    auto estNotre = [&](const String& ANom) {
        return std::find(nosTables.begin(), nosTables.end(), ANom) != nosTables.end();
    };
    std::vector<String> attendu, obtenu;
    for (const TEntreeTable& e : SchemaTablesBrv())
        if (estNotre(e.Classe)) attendu.push_back(e.Classe);
    for (int32_t i = 0; i < B->NombreTables(); ++i) {
        const String nom = B->GetTableFromIndex(i)->ClassType()->Name;
        if (estNotre(nom)) obtenu.push_back(nom);
    }
    EXPECT_EQ(obtenu, attendu);
    EXPECT_EQ(obtenu.size(), nosTables.size());

    // Letters sent name their people by genre.
    const struct {
        TypeGenreIndividuMessage Genre;
        TXiClientServeur_* Table;
    } genres[] = {{GIM_Professeur, B->XiProfesseur()}, {GIM_Responsable, B->XiResponsable()},
                  {GIM_Eleve, B->XiEleve()},           {GIM_Personnel, B->XiPersonnel()},
                  {GIM_IPR, B->XiInspecteurPedagogique()}};
    for (const auto& g : genres) {
        SCOPED_TRACE(int(g.Genre));
        ASSERT_NE(g.Table, nullptr);
        EXPECT_EQ(B->AssocGenre()->TableDuGenre(TypeInfo<TypeGenreIndividuMessage>(), g.Genre), g.Table);
    }

    // A pupil's medical record must exist; none is allowed.
    const uint32_t eleve = Eleve(u"Martin");
    TypeEleve e;
    B->XiEleve()->LireArticle(eleve, e);
    e.NumeroDossierMedical = 7;
    EXPECT_THROW(B->XiEleve()->ModifierArticle(eleve, e), EExceptionReferencementInvalide);
    TypeDossierMedical d{0, u"Dr Leroy", u"0102030405", true, u"", u""};
    e.NumeroDossierMedical = B->XiDossierMedical()->CreerArticle(d);
    EXPECT_NO_THROW(B->XiEleve()->ModifierArticle(eleve, e));
    EXPECT_EQ(B->XiEleve()->NumerosElevesDuDossierMedical(e.NumeroDossierMedical), TNumeros{eleve});
}

TEST_F(CourriersEtSante, PredefinedRowsAreFoundOrMadeOnceAndProtectedAsEachTableSays) {
    // A user's symptom under a predefined label becomes that predefined row.
    TypeSymptomeMedical coupure{0, OCSM_Utilisateur, u"Coupure"};
    const uint32_t coupureUtilisateur = B->XiSymptomeMedical()->CreerArticle(coupure);
    const TNumeros sms = B->XiSMSType()->TrouverOuCreerSMSTypesPredefinis(false);
    const TNumeros medias = B->XiMedia()->TrouverOuCreerMediasPredefinis(false);
    const TNumeros symptomes = B->XiSymptomeMedical()->TrouverOuCreerSymptomesPredefinis(false);
    const TNumeros infos = B->XiInfoMedicale()->TrouverOuCreerInfosPredefinies(false);
    EXPECT_EQ(symptomes[1], coupureUtilisateur);
    EXPECT_EQ(B->XiSMSType()->NombreArticles(), 5u);
    EXPECT_EQ(B->XiMedia()->NombreArticles(), 12u);
    EXPECT_EQ(B->XiSymptomeMedical()->NombreArticles(), 7u);
    EXPECT_EQ(B->XiInfoMedicale()->NombreArticles(), 23u);
    // A second pass finds them all and makes nothing.
    EXPECT_EQ(B->XiSMSType()->TrouverOuCreerSMSTypesPredefinis(false), sms);
    EXPECT_EQ(B->XiMedia()->TrouverOuCreerMediasPredefinis(false), medias);
    EXPECT_EQ(B->XiSymptomeMedical()->TrouverOuCreerSymptomesPredefinis(true), symptomes);
    EXPECT_EQ(B->XiInfoMedicale()->TrouverOuCreerInfosPredefinies(false), infos);
    EXPECT_EQ(B->XiMedia()->NombreArticles(), 12u);

    TypeSMSTypeCP bonneRentree;
    B->XiSMSType()->LireArticle(sms[4], bonneRentree);
    EXPECT_EQ(bonneRentree.Texte, u"«CivNomProf.»\r\nJe vous souhaite une bonne rentrée !");
    EXPECT_EQ(bonneRentree._GenreDestinataire, GIM_Professeur);

    const uint32_t lettre = LettreType(u"Retenue", GIM_Responsable);
    B->XiLettreType()->AjouterLettreTypeProtegee(lettre);
    const uint32_t lettreUtilisateur = LettreType(u"Convocation", GIM_Responsable);
    TypeMedia m{0, OCM_Utilisateur, 9, u"Pig", u"Pigeon", true};
    const uint32_t mediaUtilisateur = B->XiMedia()->CreerArticle(m);
    TypeSymptomeMedical s{0, OCSM_Utilisateur, u"Nausée"};
    const uint32_t symptomeUtilisateur = B->XiSymptomeMedical()->CreerArticle(s);
    TypeInfoMedicale i{0, OCIFM_Utilisateur, u"Kiwi", IFM_Allergie, true};
    const uint32_t infoUtilisateur = B->XiInfoMedicale()->CreerArticle(i);

    const struct {
        const char* Cas;
        TXiClientServeur_* Table;
        uint32_t Numero;
        bool Modifiable, Supprimable;
    } cas[] = {
        {"predefined letter template", B->XiLettreType(), lettre, true, false},
        {"user's letter template", B->XiLettreType(), lettreUtilisateur, true, true},
        {"first predefined SMS template", B->XiSMSType(), sms[0], false, false},
        {"fourth predefined SMS template", B->XiSMSType(), sms[3], false, false},
        {"welcome SMS template", B->XiSMSType(), sms[4], true, true},
        {"predefined medium sent", B->XiMedia(), medias[0], false, false},
        {"predefined medium received", B->XiMedia(), medias[11], false, false},
        {"user's medium", B->XiMedia(), mediaUtilisateur, true, true},
        {"missing medium", B->XiMedia(), 999, false, false},
        {"predefined symptom", B->XiSymptomeMedical(), symptomes[2], false, false},
        {"symptom a user made before", B->XiSymptomeMedical(), coupureUtilisateur, false, false},
        {"user's symptom", B->XiSymptomeMedical(), symptomeUtilisateur, true, true},
        {"predefined medical item", B->XiInfoMedicale(), infos[22], false, false},
        {"user's medical item", B->XiInfoMedicale(), infoUtilisateur, true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        ASSERT_NE(c.Numero, 0u);
        EXPECT_EQ(c.Table->EstModifiable(c.Numero), c.Modifiable);
        EXPECT_EQ(c.Table->EstSupprimable(c.Numero), c.Supprimable);
    }

    // Emptying forgets the registries: a new row under a formerly protected number is free.
    for (TXiClientServeur_* t : {static_cast<TXiClientServeur_*>(B->XiLettreType()),
                                 static_cast<TXiClientServeur_*>(B->XiSMSType()),
                                 static_cast<TXiClientServeur_*>(B->XiInfoMedicale())})
        t->Vider();
    EXPECT_TRUE(B->XiLettreType()->EstSupprimable(lettre));
    EXPECT_TRUE(B->XiSMSType()->EstModifiable(sms[0]));
    EXPECT_TRUE(B->XiInfoMedicale()->EstModifiable(infos[0]));
}

TEST_F(CourriersEtSante, APredefinedSMSTemplateWhoseNameAnotherRecipientHoldsIsLeftOut) {
    TypeSMSTypeCP s{};
    s.Libelle = u"SMS retard";
    s._Categorie = CM_Retard;
    s._GenreDestinataire = GIM_Eleve;
    const uint32_t eleves = B->XiSMSType()->CreerArticle(s);
    const TNumeros sms = B->XiSMSType()->TrouverOuCreerSMSTypesPredefinis(false);
    EXPECT_EQ(sms[3], 0u);
    EXPECT_NE(sms[2], 0u);
    EXPECT_TRUE(B->XiSMSType()->EstSupprimable(eleves));
}

TEST(CourriersEtSanteLibelles, OlderLabelsAreRecognisedAsWritten) {
    const struct {
        const char16_t* Libelle;
        TypeOrigineCreationMedia Origine;
    } medias[] = {{u"e-mail", OCM_Pre_Mail},         {u"Tél", OCM_Utilisateur},     {u"TÉLÉPHONE", OCM_Pre_Telephone},
                  {u"courrier", OCM_Pre_Lettre},     {u"Mail", OCM_Utilisateur},    {u"SMS ", OCM_Utilisateur}};
    for (const auto& c : medias) {
        SCOPED_TRACE(ToUtf8(c.Libelle));
        EXPECT_EQ(TXiMedia::OrigineDuLibelle(c.Libelle), c.Origine);
    }
    const struct {
        const char16_t* Libelle;
        TypeOrigineCreationSymptomeMedical Origine;
    } symptomes[] = {{u"fièvre", OCSM_Pre_Fievre},          {u"Fièvre", OCSM_Pre_Fievre},
                     {u"fievre", OCSM_Utilisateur},         {u"Fièvre ", OCSM_Utilisateur},
                     {u"MAUX DE TÊTE", OCSM_Pre_MauxDeTete}, {u"Membre cassé", OCSM_Pre_MembreCasse}};
    for (const auto& c : symptomes) {
        SCOPED_TRACE(ToUtf8(c.Libelle));
        EXPECT_EQ(TXiSymptomeMedical::OrigineCreationDeLibelle(c.Libelle), c.Origine);
    }
    const struct {
        const char16_t* Libelle;
        TypeGenreInfoMedicale Type;
        TypeOrigineCreationInfoMedicale Origine;
    } infos[] = {{u"hépatite b ", IFM_Vaccination, OCIFM_Pre_Vaccin_HepatiteB},
                 {u"hépatite b ", IFM_Allergie, OCIFM_Utilisateur},
                 {u"HALÂL", IFM_Restriction, OCIFM_Pre_Restriction_Halal},
                 {u"Arachides", IFM_Allergie, OCIFM_Utilisateur}};
    for (const auto& c : infos) {
        SCOPED_TRACE(ToUtf8(c.Libelle));
        EXPECT_EQ(TXiInfoMedicale::OrigineDuLibelle(c.Libelle, c.Type), c.Origine);
    }
}

TEST_F(CourriersEtSante, RowsThatBreakAReferenceOrAUniqueKeyAreRefused) {
    const uint32_t eleve = Eleve(u"Martin");
    const uint32_t responsable = Responsable(u"Martin");
    const uint32_t lettreType = LettreType(u"Retenue", GIM_Responsable);
    const TNumeros medias = B->XiMedia()->TrouverOuCreerMediasPredefinis(false);
    B->XiSymptomeMedical()->TrouverOuCreerSymptomesPredefinis(false);
    const uint32_t passage = Passage(eleve, Jour(1, 10), Jour(1, 11));
    TypeActeMedical acte{0, u"Pansement"};
    const uint32_t pansement = B->XiActeMedical()->CreerArticle(acte);
    TypeDossierMedical d{};
    const uint32_t dossier = B->XiDossierMedical()->CreerArticle(d);
    TypeInfoMedicale i{0, OCIFM_Utilisateur, u"Kiwi", IFM_Allergie, true};
    const uint32_t kiwi = B->XiInfoMedicale()->CreerArticle(i);
    AbsenceRepas(eleve, Jour(1), {EAR_Prevue}, {});
    AbsenceInternat(eleve, Jour(3), Jour(5));
    TypeControleDemiPension controle{};
    controle.Date = Jour(1);
    B->XiControleDemiPension()->CreerArticle(controle);

    enum TypeIssue { Accepte, ReferenceRefusee, CleRefusee };
    const struct {
        const char* Cas;
        std::function<void()> Action;
        TypeIssue Issue;
    } cas[] = {
        {"letter to a guardian", [&] { Lettre(GIM_Responsable, responsable, GIM_Eleve, eleve); }, Accepte},
        {"letter to a name typed by hand", [&] { Lettre(GIM_Responsable, 0); }, Accepte},
        {"letter to a missing guardian", [&] { Lettre(GIM_Responsable, 99); }, ReferenceRefusee},
        {"letter about a missing pupil", [&] { Lettre(GIM_Responsable, responsable, GIM_Eleve, 99); },
         ReferenceRefusee},
        {"letter to a missing internship tutor", [&] { Lettre(GIM_MaitreDeStage, 5); }, ReferenceRefusee},
        {"letter to the head of a missing company", [&] { Lettre(GIM_RespEntreprise, 5); }, ReferenceRefusee},
        {"letter to a recipient kind out of range", [&] { Lettre(7, responsable); }, ReferenceRefusee},
        // 258 is not the pupils' kind 2, whatever its low byte.
        {"letter to a kind whose low byte names pupils", [&] { Lettre(258, eleve); }, ReferenceRefusee},
        {"letter about a target kind out of range", [&] { Lettre(GIM_Responsable, 0, -1, eleve); },
         ReferenceRefusee},
        {"letter of a missing template",
         [&] {
             TypeLettreEnvoyeeCP l{};
             l.NumeroLettreType = 99;
             B->XiLettreEnvoyee()->CreerArticle(l);
         },
         ReferenceRefusee},
        {"letter template without document",
         [&] {
             TypeLettreTypeCP l{};
             l.Libelle = u"Sans document";
             B->XiLettreType()->CreerArticle(l);
         },
         ReferenceRefusee},
        {"letter template of a taken name, another recipient", [&] { LettreType(u"Retenue", GIM_Eleve); },
         Accepte},
        {"letter template of a taken name and recipient", [&] { LettreType(u"Retenue", GIM_Responsable); },
         CleRefusee},
        {"letter template following a missing one", [&] { LettreType(u"Rappel", GIM_Responsable, 999); },
         ReferenceRefusee},
        {"SMS template of a taken name and category, another recipient",
         [&] {
             TypeSMSTypeCP s{};
             s.Libelle = u"SMS absence";
             s._Categorie = CM_Absence;
             s._GenreDestinataire = GIM_Eleve;
             B->XiSMSType()->CreerArticle(s);
             s._GenreDestinataire = GIM_Responsable;
             B->XiSMSType()->CreerArticle(s);
         },
         CleRefusee},
        {"communication without medium, staff, letter or template",
         [&] {
             TypeCommunication c{};
             c.NumeroEleve = eleve;
             B->XiCommunication()->CreerArticle(c);
         },
         Accepte},
        {"communication without pupil",
         [&] {
             TypeCommunication c{};
             c.NumeroMedia = medias[0];
             B->XiCommunication()->CreerArticle(c);
         },
         ReferenceRefusee},
        {"user's medium under a predefined label, same direction",
         [&] {
             TypeMedia m{0, OCM_Utilisateur, 0, u"F", u"Fax", true};
             B->XiMedia()->CreerArticle(m);
         },
         CleRefusee},
        {"second predefined medium of a kind and direction",
         [&] {
             TypeMedia m{0, OCM_Pre_Fax, 0, u"F", u"Télécopie", false};
             B->XiMedia()->CreerArticle(m);
         },
         CleRefusee},
        {"second visit at one departure time", [&] { Passage(eleve, Jour(1, 10), Jour(1, 12)); }, CleRefusee},
        {"second visit on the same day", [&] { Passage(eleve, Jour(1, 14), Jour(1, 15)); }, Accepte},
        {"visit without pupil", [&] { Passage(0, Jour(2, 10), Jour(2, 11)); }, ReferenceRefusee},
        {"visit accompanied by a missing pupil",
         [&] {
             TypePassageInfirmerie p{};
             p.NumeroEleve = eleve;
             p.HeureDepart = Jour(4);
             p.NumeroAccompagnateur = 99;
             B->XiPassageInfirmerie()->CreerArticle(p);
         },
         ReferenceRefusee},
        {"same act twice on a visit",
         [&] {
             TypeRelationActeMedicalPassageInfirmerie r{0, passage, pansement};
             B->XiRelationActeMedicalPassageInfirmerie()->CreerArticle(r);
             B->XiRelationActeMedicalPassageInfirmerie()->CreerArticle(r);
         },
         CleRefusee},
        {"symptom link to a missing symptom",
         [&] {
             TypeRelationSymptomeMedicalPassageInfirmerie r{0, passage, 99};
             B->XiRelationSymptomeMedicalPassageInfirmerie()->CreerArticle(r);
         },
         ReferenceRefusee},
        {"second predefined symptom of an origin",
         [&] {
             TypeSymptomeMedical s{0, OCSM_Pre_Coupure, u"Entaille"};
             B->XiSymptomeMedical()->CreerArticle(s);
         },
         CleRefusee},
        {"user's symptoms of distinct labels",
         [&] {
             for (const char16_t* l : {u"Nausée", u"Vertige"}) {
                 TypeSymptomeMedical s{0, OCSM_Utilisateur, l};
                 B->XiSymptomeMedical()->CreerArticle(s);
             }
         },
         Accepte},
        {"second medical item of one kind and label",
         [&] {
             TypeInfoMedicale x{0, OCIFM_Utilisateur, u"Kiwi", IFM_Allergie, false};
             B->XiInfoMedicale()->CreerArticle(x);
         },
         CleRefusee},
        {"record's item twice",
         [&] {
             TypeRelationDossierInfoMedical r{0, dossier, kiwi, 0};
             B->XiRelationDossierInfoMedical()->CreerArticle(r);
             B->XiRelationDossierInfoMedical()->CreerArticle(r);
         },
         CleRefusee},
        {"record's item without record",
         [&] {
             TypeRelationDossierInfoMedical r{0, 0, kiwi, 0};
             B->XiRelationDossierInfoMedical()->CreerArticle(r);
         },
         ReferenceRefusee},
        {"second meal absence of a day", [&] { AbsenceRepas(eleve, Jour(1), {}, {EAR_Prevue}); }, CleRefusee},
        {"meal absence of a missing template",
         [&] {
             TypeAbsenceRepas a{};
             a.NumeroEleve = eleve;
             a.DateRepas = Jour(2);
             a.NumeroSMSType = 99;
             B->XiAbsenceRepas()->CreerArticle(a);
         },
         ReferenceRefusee},
        {"boarding absence with a letter template",
         [&] {
             TypeAbsenceInternat a{};
             a.NumeroEleve = eleve;
             a.DateDebut = Jour(10);
             a.NumeroLettreType = lettreType;
             B->XiAbsenceInternat()->CreerArticle(a);
         },
         Accepte},
        {"second boarding absence of one start", [&] { AbsenceInternat(eleve, Jour(3), Jour(4)); }, CleRefusee},
        {"boarding absence without pupil", [&] { AbsenceInternat(0, Jour(6), Jour(7)); }, ReferenceRefusee},
        {"second half-board check of a day",
         [&] {
             TypeControleDemiPension c{};
             c.Date = Jour(1);
             B->XiControleDemiPension()->CreerArticle(c);
         },
         CleRefusee},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        switch (c.Issue) {
        case Accepte:
            EXPECT_NO_THROW(c.Action());
            break;
        case ReferenceRefusee:
            EXPECT_THROW(c.Action(), EExceptionReferencementInvalide);
            break;
        case CleRefusee:
            EXPECT_THROW(c.Action(), EExceptionCreationImpossible);
            break;
        }
    }
}

TEST_F(CourriersEtSante, LettersAreFoundByTemplateRecipientAndTarget) {
    const uint32_t eleve = Eleve(u"Martin");
    const uint32_t responsable = Responsable(u"Martin");
    ASSERT_EQ(eleve, responsable); // one number in two tables
    const uint32_t aLEleve = Lettre(GIM_Eleve, eleve);
    const uint32_t auResponsable = Lettre(GIM_Responsable, responsable, GIM_Eleve, eleve);
    TXiLettreEnvoyee& l = *B->XiLettreEnvoyee();
    EXPECT_EQ(l.LettresDuDestinataire(eleve, GIM_Eleve), TNumeros{aLEleve});
    EXPECT_EQ(l.LettresDuDestinataire(responsable, GIM_Responsable), TNumeros{auResponsable});
    EXPECT_EQ(l.LettresDeLaCible(eleve, GIM_Eleve), TNumeros{auResponsable});
    try {
        l.LettresDuDestinataire(eleve, TypeGenreIndividuMessage(7));
        ADD_FAILURE() << "a kind out of range is looked up";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), u"Valeur hors limites");
    }
    // A row's kind is its low byte.
    TypeLettreEnvoyeeCP ligne{};
    ligne._GenreDestinataire = 0x103;
    EXPECT_EQ(TXiLettreEnvoyee::GenreDestinataireDe(ligne), GIM_Personnel);

    // The reminders: the templates that name a follow-up, and with 0 those that name none.
    const uint32_t rappel = LettreType(u"Rappel", GIM_Responsable);
    const uint32_t premier = LettreType(u"Premier envoi", GIM_Responsable, B->XiLettreType()->IdentDeNumero(rappel));
    EXPECT_EQ(B->XiLettreType()->LettresTypesPrecedentes(B->XiLettreType()->IdentDeNumero(rappel)), TNumeros{premier});
    EXPECT_EQ(B->XiLettreType()->LettresTypesPrecedentes(0), TNumeros{rappel});
}

TEST_F(CourriersEtSante, VisitsAndBoardingAbsencesAreFoundBySpanAndDay) {
    const uint32_t eleve = Eleve(u"Martin");
    const uint32_t autre = Eleve(u"Petit");
    const uint32_t matin = Passage(eleve, Jour(1, 9), Jour(1, 10));
    const uint32_t soir = Passage(eleve, Jour(1, 16), Jour(1, 17));
    const uint32_t lendemain = Passage(eleve, Jour(2, 9), Jour(2, 10));
    Passage(autre, Jour(1, 9), Jour(1, 10));
    TXiPassageInfirmerie& p = *B->XiPassageInfirmerie();
    const struct {
        const char* Cas;
        double Debut, Fin;
        TNumeros Passages;
    } spans[] = {
        {"the whole first day", Jour(1), Jour(2), {matin, soir}},
        {"from the morning visit's return", Jour(1, 10), Jour(1, 16.5), {soir}},
        {"to the evening visit's departure", Jour(1, 8), Jour(1, 16), {matin}},
        {"between two visits", Jour(1, 11), Jour(1, 15), {}},
        {"over both days", Jour(0), Jour(3), {matin, soir, lendemain}},
    };
    for (const auto& s : spans) {
        SCOPED_TRACE(s.Cas);
        EXPECT_EQ(p.PassagesDEleveEntre(eleve, s.Debut, s.Fin), s.Passages);
    }
    EXPECT_EQ(p.PassagesDEleveLeJour(eleve, Jour(1, 23)), (TNumeros{matin, soir}));
    EXPECT_EQ(p.PassageDEleveAHeure(eleve, Jour(1, 16)), soir);
    EXPECT_EQ(p.PassagesJusquAu(Jour(1, 12), false).size(), 0u);
    EXPECT_EQ(p.PassagesJusquAu(Jour(1, 12), true).size(), 3u);
    EXPECT_EQ(p.PassagesJusquAu(Jour(2), true).size(), 4u);

    const uint32_t du3au5 = AbsenceInternat(eleve, Jour(3), Jour(5));
    const uint32_t du8au9 = AbsenceInternat(eleve, Jour(8), Jour(9));
    AbsenceInternat(autre, Jour(4), Jour(6));
    TXiAbsenceInternat& a = *B->XiAbsenceInternat();
    const struct {
        const char* Cas;
        double Date;
        uint32_t Absence;
    } dates[] = {{"on its first day", Jour(3), du3au5}, {"on its last day", Jour(5), du3au5},
                 {"the day after", Jour(6), 0},          {"the day before", Jour(2), 0},
                 {"in the second", Jour(8, 12), du8au9}};
    for (const auto& d : dates) {
        SCOPED_TRACE(d.Cas);
        EXPECT_EQ(a.AbsenceInternatDEleveALaDate(eleve, d.Date), d.Absence);
    }
    EXPECT_EQ(a.AbsencesInternatDEleveEntre(eleve, Jour(5), Jour(8)), (TNumeros{du3au5, du8au9}));
    EXPECT_EQ(a.AbsencesInternatDEleveEntre(eleve, Jour(6), Jour(7)), TNumeros{});
    EXPECT_EQ(a.AbsencesInternatDEleve(eleve), (TNumeros{du3au5, du8au9}));
    EXPECT_EQ(a.AbsencesInternatJusquAu(Jour(4, 12), false).size(), 1u);
    EXPECT_EQ(a.AbsencesInternatJusquAu(Jour(4, 12), true).size(), 2u);
}

TEST_F(CourriersEtSante, MealAbsencesAndHalfBoardChecksAnswerPerMeal) {
    const uint32_t eleve = Eleve(u"Martin");
    const uint32_t effectifMidiPrevuSoir = AbsenceRepas(eleve, Jour(2), {EAR_Effective}, {EAR_Prevue});
    const uint32_t prevuMidi = AbsenceRepas(eleve, Jour(4), {EAR_Prevue}, {});
    const uint32_t valide = AbsenceRepas(eleve, Jour(1), {}, {EAR_Effective, EAR_Validee});
    TXiAbsenceRepas& r = *B->XiAbsenceRepas();
    EXPECT_EQ(r.AbsencesRepasPrevuesDEleveDepuis(eleve, Jour(1)), (TNumeros{effectifMidiPrevuSoir, prevuMidi}));
    EXPECT_EQ(r.AbsencesRepasPrevuesDEleveDepuis(eleve, Jour(3)), TNumeros{prevuMidi});
    EXPECT_EQ(r.AbsencesRepasPrevuesDEleveDepuisPourRepas(eleve, RepasSoir, Jour(1)), TNumeros{effectifMidiPrevuSoir});
    EXPECT_EQ(r.AbsencesRepasPrevuesDEleveDepuisPourRepas(eleve, RepasMidi, Jour(1)), TNumeros{prevuMidi});
    EXPECT_TRUE(r.EstRepasPrevuAbsent(eleve, RepasSoir, Jour(2)));
    EXPECT_FALSE(r.EstRepasPrevuAbsent(eleve, RepasMidi, Jour(2)));
    EXPECT_TRUE(r.EstAbsenceRepasValidee(valide));
    EXPECT_FALSE(r.EstAbsenceRepasValidee(prevuMidi));
    EXPECT_FALSE(r.EstAbsenceRepasValidee(999));
    EXPECT_EQ(r.AbsencesRepasDEleve(eleve), (TNumeros{valide, effectifMidiPrevuSoir, prevuMidi}));
    EXPECT_EQ(r.AbsencesRepasJusquAu(Jour(2), false), TNumeros{valide});
    EXPECT_EQ(r.AbsencesRepasJusquAu(Jour(2, 20), true), (TNumeros{valide, effectifMidiPrevuSoir}));

    TypeControleDemiPension c{};
    c.Date = Jour(1);
    c.NombreInscrits[RepasSoir] = 40;
    c.Verrouille[RepasMidi] = true;
    const uint32_t controle = B->XiControleDemiPension()->CreerArticle(c);
    TXiControleDemiPension& d = *B->XiControleDemiPension();
    const struct {
        const char* Cas;
        TypeGenreRepasEleve Repas;
        double Date;
        uint32_t Numero;
        bool Effectifs;
    } cas[] = {{"a day without check", RepasSoir, Jour(2), 0, false},
               {"a meal whose counts are 0", RepasMidi, Jour(1), controle, false},
               {"a meal with registered pupils", RepasSoir, Jour(1), controle, true}};
    for (const auto& x : cas) {
        SCOPED_TRACE(x.Cas);
        uint32_t numero = 77;
        EXPECT_EQ(d.ControleAvecEffectifs(x.Repas, x.Date, numero), x.Effectifs);
        EXPECT_EQ(numero, x.Numero);
    }
    EXPECT_TRUE(d.EstRepasVerrouille(RepasMidi, Jour(1)));
    EXPECT_FALSE(d.EstRepasVerrouille(RepasSoir, Jour(1)));
    EXPECT_FALSE(d.EstRepasVerrouille(RepasMidi, Jour(2)));
}

TEST_F(CourriersEtSante, ThePurgeDropsMedicalRecordsNoPupilNamesWithTheirItems) {
    TypeDossierMedical d{};
    const uint32_t garde = B->XiDossierMedical()->CreerArticle(d);
    const uint32_t orphelin = B->XiDossierMedical()->CreerArticle(d);
    TypeInfoMedicale i{0, OCIFM_Utilisateur, u"Kiwi", IFM_Allergie, true};
    const uint32_t kiwi = B->XiInfoMedicale()->CreerArticle(i);
    for (uint32_t dossier : {garde, orphelin}) {
        TypeRelationDossierInfoMedical r{0, dossier, kiwi, 0};
        B->XiRelationDossierInfoMedical()->CreerArticle(r);
    }
    const uint32_t eleve = Eleve(u"Martin");
    TypeEleve e;
    B->XiEleve()->LireArticle(eleve, e);
    e.NumeroDossierMedical = garde;
    B->XiEleve()->ModifierArticle(eleve, e);

    B->SupprimerArticlesOrphelins();
    EXPECT_TRUE(B->XiDossierMedical()->Existe(garde));
    EXPECT_FALSE(B->XiDossierMedical()->Existe(orphelin));
    EXPECT_EQ(B->XiRelationDossierInfoMedical()->RelationsDInfoMedicale(kiwi).size(), 1u);
    EXPECT_EQ(B->XiRelationDossierInfoMedical()->RelationsDeDossierMedical(orphelin), TNumeros{});
}

} // namespace
