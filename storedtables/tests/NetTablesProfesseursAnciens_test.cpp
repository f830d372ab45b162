// The teachers of early bases: this product's below 16 with their constraints, address, three
// logins and inspector made while reading; the marks product's below 12 with their past
// teachers moved to the history, their logins and information taken from the teacher
// information, "1RAZ" logins computed anew, and what cannot be made reported on one teacher.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/tables/NetTableBrv_LecturesTlxAnciennes.h"
#include "storedtables/tables/NetTableBrv_Professeur.h"
#include "storedtables/tables/NetTableBrv_ProfesseurAncien.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

struct ProfesseurTlx15 {
    uint32_t Ident = 1;
    std::string Nom = "Martin", Prenom = "Lea", EMail;
    uint32_t Civilite = 0, Discipline = 0, Statut = 0;
    uint32_t MaxHeuresParJour = 6;
    std::string NomInspecteur;
    bool AccepteSMS = false;
    uint8_t JoursDemiPension = 0x05;
    uint32_t EtablissementVS = 0;
};

Octets OctetsTlx15(const ProfesseurTlx15& P) {
    Octets o;
    o.U32(P.Ident);
    ChaineCourte(o, 30, P.Nom);
    ChaineCourte(o, 16, P.Prenom);
    ChaineCourte(o, 5, "LM");
    ChaineCourte(o, 40, "");
    ChaineCourte(o, 60, P.EMail);
    o.U32(1).U32(P.Civilite).U32(P.Discipline);
    ChaineCourte(o, 10, "");
    o.U8(1).F64(18).F64(18).F64(0);        // half days, three durations
    o.U32(P.MaxHeuresParJour).U32(4).U32(3); // per day, morning, afternoon
    o.F64(0).U32(5).U32(4).U32(1).U32(2);  // services, mornings, afternoons, free days and half days
    o.U32(P.Statut).U8(0).U32(0).F64(0);
    ChaineCourte(o, 30, "");
    ChaineCourte(o, 60, "Agregation");
    o.U32(P.EtablissementVS).F64(0);
    ChaineCourte(o, 255, "");
    ChaineCourte(o, 13, "");
    o.F64(0).F64(14.5);
    ChaineCourte(o, 60, P.NomInspecteur);
    o.U32(0).U8(P.AccepteSMS).U32(1).U32(2).U32(3).U32(4).U8(P.JoursDemiPension);
    return o;
}

TEST(NetTablesProfesseursAnciens, FactoriesPickTheEarlyLayouts) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Classe;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 9, 0, 0}, &TNetProfesseurTlxAvant1600::ClassInfo},
        {PVQ_TLX, {16, 0, 0, 0}, &TNetProfesseurBRVAvant20_0_0::ClassInfo},
        {PVQ_VARENTA, {11, 9, 0, 0}, &TNetProfesseurVRTAvant12_0_0::ClassInfo},
        {PVQ_VARENTA, {12, 0, 0, 0}, &TNetProfesseurBRVAvant20_0_0::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* net = c.Net->GetNetTableParNom(u"PROFESSEUR");
        EXPECT_EQ(net ? net->ClassType() : nullptr, k.Classe);
    }
}

// Teachers of this product below 16: constraints always, an address only with an e-mail or
// text messages, three logins, the inspector found or made by name (case ignored), a nameless
// civility or discipline dropped.
TEST(NetTablesProfesseursAnciens, EarlyTeachersGetWhatTheyNowReferTo) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    TBaseXiBrvEssai& C = *c.BaseXi;
    TypeCivilite sansNom{0, TypeOrigineCreationCivilite{}, u" "};
    const uint32_t civiliteVide = C.XiCivilite()->IdentDeNumero(C.XiCivilite()->CreerArticle(sansNom));
    TypeDiscipline nommee{0, u"MATHS", 0, u"Mathématiques"}, vide{0, u"", 0, u""};
    const uint32_t maths = C.XiDiscipline()->CreerArticle(nommee);
    const uint32_t disciplineVide = C.XiDiscipline()->IdentDeNumero(C.XiDiscipline()->CreerArticle(vide));
    TypeStatut statut;
    C.XiStatut()->RemplirArticleDefaut(statut);
    statut.Libelle = u"Titulaire";
    const uint32_t identStatut = C.XiStatut()->IdentDeNumero(C.XiStatut()->CreerArticle(statut));

    ProfesseurTlx15 sansAdresse;
    sansAdresse.Discipline = C.XiDiscipline()->IdentDeNumero(maths);
    sansAdresse.Statut = identStatut;
    sansAdresse.NomInspecteur = "  Durand   Paul ";
    ProfesseurTlx15 courriel = sansAdresse;
    courriel.Ident = 2;
    courriel.Nom = "Bernard";
    courriel.EMail = "bernard@college.fr";
    courriel.NomInspecteur = "DURAND paul";
    courriel.Civilite = civiliteVide;
    ProfesseurTlx15 sms = sansAdresse;
    sms.Ident = 3;
    sms.Nom = "Petit";
    sms.AccepteSMS = true;
    sms.Discipline = disciplineVide;
    sms.NomInspecteur = "";

    TNetXi* net = c.Net->GetNetTableParNom(u"PROFESSEUR");
    ComPtr<IResultat> avant;
    net->TraitementComplementaire(avant);
    EXPECT_EQ(Arbre(LireSection(c, u"PROFESSEUR",
                                Section({OctetsTlx15(sansAdresse), OctetsTlx15(courriel), OctetsTlx15(sms)}, false))
                        .get()),
              u"nil");
    TXiProfesseur& professeurs = *C.XiProfesseur();
    auto lu = [&](uint32_t AIdent) { return professeurs.GetArticleExistant(professeurs.NumeroDeIdent(AIdent))->Contenu(); };
    const TypeProfesseur a = lu(1), b = lu(2), s = lu(3);

    EXPECT_EQ(a.NumeroCoordonnees, 0u);
    EXPECT_EQ(a.NumeroDiscipline, maths);
    EXPECT_EQ(a.NumeroAutorisation, C.XiAutorisationProfesseur()->NumeroProfil1());
    EXPECT_NE(a.NumeroAutorisation, 0u);
    EXPECT_EQ(a.Diplome, u"Agregation");
    EXPECT_EQ(a.NoteInspection, 14.5);
    const TypeContraintesProfesseur contraintes =
        C.XiContraintesProfesseur()->GetArticleExistant(a.NumeroContraintes)->Contenu();
    EXPECT_TRUE(contraintes.TravailEnDemiJournee);
    EXPECT_EQ(contraintes.MaxHeuresParJour, 6u);
    EXPECT_EQ(contraintes.MaxHeuresApresMidi, 3u);
    EXPECT_EQ(contraintes.DemiJoursLibresGarantis, 2u);
    EXPECT_EQ(contraintes.NombreHeuresEcourteesAuPlusTard, 4u);
    EXPECT_EQ(contraintes.JoursConcernesDemiPension, (TypeJoursSemaine{uint8_t(0), uint8_t(2)}));
    const struct {
        uint32_t Numero;
        TypeGenreAuthentifiant Genre;
    } logins[] = {{a.NumeroAuthentifiant, GAut_Brivel},
                  {a.NumeroAuthentifiantENT, GAut_ENT},
                  {a.NumeroAuthentifiantKelvora, GAut_Kelvora}};
    for (const auto& l : logins) {
        ASSERT_NE(l.Numero, 0u);
        const TypeAuthentifiant login = C.XiAuthentifiant()->GetArticleExistant(l.Numero)->Contenu();
        EXPECT_EQ(login.GenreAuthentifiant, l.Genre);
        EXPECT_EQ(login.GenreConnexion, GConnex_PersonnelProfs);
        if (l.Genre != GAut_ENT) { EXPECT_TRUE(login.Login.EnChaine().starts_with(u"MARTIN")); }
    }
    ASSERT_NE(a.NumeroInspecteur, 0u);
    const TypeInspecteurPedagogique inspecteur =
        C.XiInspecteurPedagogique()->GetArticleExistant(a.NumeroInspecteur)->Contenu();
    EXPECT_EQ(inspecteur.Nom, u"Durand");
    EXPECT_EQ(inspecteur.Prenom, u"Paul");
    EXPECT_NE(inspecteur.NumeroAuthentifiant, 0u);

    EXPECT_EQ(b.NumeroInspecteur, a.NumeroInspecteur);
    EXPECT_EQ(b.NumeroCivilite, 0u);
    ASSERT_NE(b.NumeroCoordonnees, 0u);
    const TypeCoordonnees adresse = C.XiCoordonnees()->GetArticleExistant(b.NumeroCoordonnees)->Contenu();
    EXPECT_EQ(adresse.Email, u"bernard@college.fr");
    EXPECT_TRUE(adresse.EmailAutorise);
    EXPECT_FALSE(adresse.SMSAutorise);

    EXPECT_EQ(s.NumeroInspecteur, 0u);
    EXPECT_EQ(s.NumeroDiscipline, 0u);
    ASSERT_NE(s.NumeroCoordonnees, 0u);
    const TypeCoordonnees sansCourriel = C.XiCoordonnees()->GetArticleExistant(s.NumeroCoordonnees)->Contenu();
    EXPECT_TRUE(sansCourriel.SMSAutorise);
    EXPECT_FALSE(sansCourriel.EmailAutorise);
    EXPECT_EQ(C.XiInspecteurPedagogique()->NombreArticles(), 1u);
    EXPECT_EQ(C.XiContraintesProfesseur()->NombreArticles(), 3u);
}

uint32_t EtablissementEssai(TBaseXiBrvEssai& B, const char16_t* ANom) {
    TypeEtablissement e;
    B.XiEtablissement()->RemplirArticleDefaut(e);
    e.Nom = ANom;
    return B.XiEtablissement()->CreerArticle(e);
}

// The layouts that name a school-life establishment link the teacher to it once the teacher
// exists; the current one and the marks product's early one have no such field.
TEST(NetTablesProfesseursAnciens, OlderLayoutsCarryTheSchoolLifeEstablishmentAction) {
    const struct {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        bool Action;
    } cas[] = {{PVQ_TLX, {15, 0, 0, 0}, true},    {PVQ_VARENTA, {11, 0, 0, 0}, false},
               {PVQ_TLX, {19, 0, 0, 0}, true},    {PVQ_BRIVEL, {20, 5, 0, 0}, true},
               {PVQ_TLX, {21, 0, 0, 0}, true},    {PVQ_BRIVEL, {22, 0, 1, 1}, false}};
    for (const auto& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        auto* avec = CoucheDe<TAvecEtablissementVS>(c.Net->GetNetTableParNom(u"PROFESSEUR"));
        EXPECT_EQ(avec && avec->ActionEtablissementVS(), k.Action);
    }
}

// Early teachers of this product name their establishment by the ident it had before its own
// reader renumbered it: an ident it translated gives one link, 0 or an unknown one none, silently.
TEST(NetTablesProfesseursAnciens, EarlyTeachersAreLinkedToTheirTranslatedEstablishment) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    TBaseXiBrvEssai& C = *c.BaseXi;
    const uint32_t lycee = EtablissementEssai(C, u"Lycée Voltaire");
    c.Net->DictionnaireConvertisseurs()->AjouterTranslation(STranslationEtablissementVSAvantBrivel, 70,
                                                            C.XiEtablissement()->IdentDeNumero(lycee));
    ProfesseurTlx15 lie, sans, inconnu;
    lie.EtablissementVS = 70;
    sans.Ident = 2;
    sans.Nom = "Bernard";
    inconnu.Ident = 3;
    inconnu.Nom = "Petit";
    inconnu.EtablissementVS = 71;
    TNetXi* net = c.Net->GetNetTableParNom(u"PROFESSEUR");
    ComPtr<IResultat> avant;
    net->TraitementComplementaire(avant);
    // The references these rows leave empty are reported; nothing about establishments is.
    const String rapport = Arbre(
        LireSection(c, u"PROFESSEUR", Section({OctetsTlx15(lie), OctetsTlx15(sans), OctetsTlx15(inconnu)}, false))
            .get());
    EXPECT_EQ(rapport.find(u"tablissement"), String::npos) << ToUtf8(rapport);
    TXiRelationProfesseurEtablissementVS& liens = *C.XiRelationProfesseurEtablissementVS();
    ASSERT_EQ(liens.NombreArticles(), 1u);
    const uint32_t martin = C.XiProfesseur()->NumeroDeIdent(1);
    EXPECT_EQ(liens.ChercherLienProfesseurEtablissement(martin, lycee) != 0, true);
}

// What the action does with the teacher just made: a link to an establishment that exists,
// nothing for 0, the missing article reported for an ident no establishment has, and its own
// error, naming the teacher, when the link cannot be made.
TEST(NetTablesProfesseursAnciens, TheEstablishmentActionReportsWhatItCannotLink) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    TBaseXiBrvEssai& C = *c.BaseXi;
    const uint32_t college = EtablissementEssai(C, u"Collège Jaurès");
    const uint32_t identCollege = C.XiEtablissement()->IdentDeNumero(college);
    LireSection(c, u"PROFESSEUR", Section({OctetsTlx15(ProfesseurTlx15{})}, false));
    const uint32_t martin = C.XiProfesseur()->NumeroDeIdent(1);
    ASSERT_NE(martin, 0u);
    auto* avec = CoucheDe<TAvecEtablissementVS>(c.Net->GetNetTableParNom(u"PROFESSEUR"));
    ASSERT_TRUE(avec && avec->ActionEtablissementVS());
    TActionPLAConversionEtablissementVS& action = *avec->ActionEtablissementVS();
    auto executer = [&](uint32_t AIdent) {
        action.Init();
        action.SetInfos(AIdent);
        ComPtr<IResultat> resultat;
        action.DoExecuter(martin, resultat);
        return resultat ? TexteResultats(resultat.get(), false, u"|") : String(u"nil");
    };
    EXPECT_EQ(executer(0), u"nil");
    EXPECT_EQ(executer(identCollege), u"nil");
    EXPECT_EQ(C.XiRelationProfesseurEtablissementVS()->NombreArticles(), 1u);
    EXPECT_NE(executer(identCollege + 100).find(u"Article inexistant"), String::npos);
    EXPECT_EQ(executer(identCollege),
              u"Erreur à la récupération de l'établissement VS du professeur No " + UIntToStr(martin));
    EXPECT_EQ(C.XiRelationProfesseurEtablissementVS()->NombreArticles(), 1u);
}

Octets OctetsVrt11(uint32_t AIdent, std::string_view ANom, bool AHistorique, uint32_t AInfos, bool AMasquer = true) {
    Octets o;
    o.U32(AIdent).U32(0);
    ChaineCourte(o, 30, ANom);
    ChaineCourte(o, 16, "Jo");
    o.U32(0).U32(7);
    TypeMotDePasseChiffreV1 motDePasse{};
    for (size_t i = 0; i < 7; ++i) motDePasse[i] = uint32_t(0x02020202u * (i + 3));
    for (uint32_t mot : motDePasse) o.U32(mot);
    o.U8(AMasquer).U8(AHistorique).U32(AInfos).U32(0);
    return o;
}

struct BaseVrt11 {
    BaseVrt11() {
        VersionEssai(C, PVQ_VARENTA, {11, 0, 0, 0});
        // The table the reader of the older teacher information adds for such a base.
        Infos = C.BaseXi->GetTableDeClasse<TXiInfosProfesseurVrtAvantBrivel>();
        Net = C.Net->GetNetTableParNom(u"PROFESSEUR");
        ComPtr<IResultat> avant;
        Net->TraitementComplementaire(avant);
    }
    TXiAuthentifiant& Logins() { return *C.BaseXi->XiAuthentifiant(); }
    uint32_t Login(TypeGenreAuthentifiant AGenre, const String& ATexte) {
        TypeAuthentifiant l = Logins().InitialiserAuthentifiant(GConnex_PersonnelProfs, AGenre);
        l.Login.DeChaine(ATexte);
        l.GenreModifMDP = TMMDP_Utilisateur;
        return Logins().CreerArticle(l);
    }
    // An information row with those logins; its ident.
    uint32_t Info(uint32_t ALogin, uint32_t AENT, uint32_t ACAS = 0) {
        TypeInfosProfesseurVrtAvantBrivel info{};
        info.NumeroAuthentifiant = ALogin;
        info.NumeroAuthentifiantENT = AENT;
        info.NumeroAuthentifiantCAS = ACAS;
        info.NUMEN = u"12E3456789ABC";
        info.DestinataireInfosParents = true;
        info.TentativeConnexionCompteAvecEchec[3] = 9;
        return Infos->IdentDeNumero(Infos->CreerArticle(info));
    }
    TConvertisseurRessourceHistorique* Separateur() {
        return dynamic_cast<TConvertisseurRessourceHistorique*>(
            C.Net->DictionnaireConvertisseurs()->Get(convertisseurs_historique::SSeparationProfesseur));
    }

    TCoupleBrvEssai C;
    TXiInfosProfesseurVrtAvantBrivel* Infos = nullptr;
    TNetXi* Net = nullptr;
};

// Marks bases below 12: a past teacher goes to the history (translation flagged), a current
// one keeps its ident and takes its logins and information from its information row, a login
// starting with "1RAZ" computed anew, a login of the teacher-side product with the old password,
// a constraint set; a current one without information row is reported and gets neither.
TEST(NetTablesProfesseursAnciens, MarksTeachersSeparatePastOnesAndTakeTheirInformation) {
    BaseVrt11 b;
    const uint32_t raz = b.Login(GAut_Brivel, u"1RAZMARTIN");
    const uint32_t pasRaz = b.Login(GAut_ENT, u"X1RAZ0000000000A");
    const uint32_t info = b.Info(raz, pasRaz);
    ComPtr<IResultat> lu = LireSection(b.C, u"PROFESSEUR",
                                       Section({OctetsVrt11(4, "Ancien", true, 0), OctetsVrt11(5, "Martin", false, info),
                                                OctetsVrt11(6, "Sansinfo", false, 999)},
                                               true));
    const String arbre = Arbre(lu.get());
    EXPECT_NE(arbre.find(u"Récupération des données infos Professeur non faites"), String::npos) << ToUtf8(arbre);
    EXPECT_EQ(arbre.find(u"Ancien"), String::npos) << ToUtf8(arbre);

    TBaseXiBrvEssai& C = *b.C.BaseXi;
    TXiProfesseur& professeurs = *C.XiProfesseur();
    EXPECT_EQ(professeurs.NumeroDeIdent(4), 0u);
    ASSERT_EQ(C.XiProfesseurHistorique()->NombreArticles(), 1u);
    const uint32_t passe = *C.XiProfesseurHistorique()->begin();
    EXPECT_EQ(C.XiProfesseurHistorique()->GetArticleExistant(passe)->Contenu().Nom, u"Ancien");
    const auto t4 = b.Separateur()->TranslaterAvecIndicateur(4);
    EXPECT_EQ(t4.Nouveau, C.XiProfesseurHistorique()->IdentDeNumero(passe));
    EXPECT_TRUE(t4.Indicateur);
    const auto t5 = b.Separateur()->TranslaterAvecIndicateur(5);
    EXPECT_EQ(t5.Nouveau, 5u);
    EXPECT_FALSE(t5.Indicateur);

    const TypeProfesseur martin = professeurs.GetArticleExistant(professeurs.NumeroDeIdent(5))->Contenu();
    EXPECT_EQ(martin.NumeroAuthentifiant, raz);
    EXPECT_EQ(martin.NumeroAuthentifiantENT, pasRaz);
    EXPECT_EQ(martin.NUMEN, u"12E3456789ABC");
    EXPECT_TRUE(martin.DestinataireInfosParent);
    EXPECT_EQ(martin.TentativeConnexionCompteAvecEchec[3], 9);
    EXPECT_EQ(martin.NumeroAutorisation, C.XiAutorisationProfesseur()->NumeroProfil1());
    EXPECT_NE(martin.NumeroContraintes, 0u);
    // The layout names no subject: until the subjects are read the teacher refers to none.
    EXPECT_EQ(martin.NumeroMatierePref, 0u);
    const TypeAuthentifiant renouvele = b.Logins().GetArticleExistant(raz)->Contenu();
    EXPECT_TRUE(renouvele.Login.EnChaine().starts_with(u"MARTIN")) << ToUtf8(renouvele.Login.EnChaine());
    EXPECT_EQ(renouvele.GenreModifMDP, TMMDP_Initialisation);
    const TypeAuthentifiant garde = b.Logins().GetArticleExistant(pasRaz)->Contenu();
    EXPECT_EQ(garde.Login.EnChaine(), u"X1RAZ0000000000A");
    EXPECT_EQ(garde.GenreModifMDP, TMMDP_Utilisateur);
    ASSERT_NE(martin.NumeroAuthentifiantKelvora, 0u);
    const TypeAuthentifiant kelvora = b.Logins().GetArticleExistant(martin.NumeroAuthentifiantKelvora)->Contenu();
    EXPECT_EQ(kelvora.GenreAuthentifiant, GAut_Kelvora);
    EXPECT_EQ(kelvora.Login.EnChaine(), u"MARTIN");
    EXPECT_EQ(kelvora.MotDePasse.FModeComparaison, 3u);
    TypeMotDePasseChiffreV1 motDePasse{};
    for (size_t i = 0; i < 7; ++i) motDePasse[i] = uint32_t(0x02020202u * (i + 3));
    EXPECT_EQ(kelvora.MotDePasse.EnChaine(), TypeMotDePasseChiffre(motDePasse).EnChaine());
    EXPECT_TRUE(kelvora.MasquerMDP);

    const TypeProfesseur sansInfo = professeurs.GetArticleExistant(professeurs.NumeroDeIdent(6))->Contenu();
    EXPECT_EQ(sansInfo.NumeroAuthentifiantKelvora, 0u);
    EXPECT_EQ(sansInfo.NumeroContraintes, 0u);

    // Once the subjects are read, the teachers read before them take the empty subject.
    ComPtr<IResultat> matieres;
    b.C.Net->GetNetTableParNom(u"MATIERE")->TraiterPostLecture(matieres);
    const uint32_t vide = C.XiMatiere()->NumeroMatiereVide();
    ASSERT_NE(vide, 0u);
    for (uint32_t ident : {5u, 6u})
        EXPECT_EQ(
            professeurs.GetArticleExistant(professeurs.NumeroDeIdent(ident))->Contenu().NumeroMatierePref,
            vide)
            << ident;
}

// A past teacher the history refuses and a teacher whose login of the teacher-side product
// cannot be made unique are each reported on that teacher; the read goes on and the teachers
// after them are read whole.
TEST(NetTablesProfesseursAnciens, ATeacherThatCannotBeConvertedDoesNotFailTheBase) {
    BaseVrt11 b;
    b.Login(GAut_Kelvora, u"MARTIN");
    for (int32_t i = 1; i < 1000; ++i) b.Login(GAut_Kelvora, u"MARTIN" + IntToStr(i));
    const uint32_t i1 = b.Info(b.Login(GAut_Brivel, u"MARTIN"), b.Login(GAut_ENT, u"ABCDEFHJKMNPQRS1"));
    const uint32_t i2 = b.Info(b.Login(GAut_Brivel, u"PETIT"), b.Login(GAut_ENT, u"ABCDEFHJKMNPQRS2"));
    ComPtr<IResultat> lu;
    ASSERT_NO_THROW(lu = LireSection(b.C, u"PROFESSEUR",
                                     Section({OctetsVrt11(4, "Ancien", true, 0), OctetsVrt11(5, "Ancien", true, 0),
                                              OctetsVrt11(6, "Martin", false, i1), OctetsVrt11(7, "Petit", false, i2)},
                                             true)));
    const String arbre = Arbre(lu.get());
    EXPECT_NE(arbre.find(u"Création du professeur historique impossible"), String::npos) << ToUtf8(arbre);
    EXPECT_NE(arbre.find(u"Créetion de AuthentifiantKelvora imposssible"), String::npos) << ToUtf8(arbre);

    TBaseXiBrvEssai& C = *b.C.BaseXi;
    TXiProfesseur& professeurs = *C.XiProfesseur();
    EXPECT_EQ(C.XiProfesseurHistorique()->NombreArticles(), 1u);
    // The refused past teacher stays, as a current one, under its own ident.
    EXPECT_NE(professeurs.NumeroDeIdent(5), 0u);
    EXPECT_FALSE(b.Separateur()->TranslaterAvecIndicateur(5).Indicateur);
    const TypeProfesseur martin = professeurs.GetArticleExistant(professeurs.NumeroDeIdent(6))->Contenu();
    EXPECT_EQ(martin.NumeroAuthentifiantKelvora, 0u);
    const TypeProfesseur petit = professeurs.GetArticleExistant(professeurs.NumeroDeIdent(7))->Contenu();
    EXPECT_NE(petit.NumeroAuthentifiantKelvora, 0u);
    EXPECT_NE(petit.NumeroContraintes, 0u);
}

TEST(NetTablesProfesseursAnciens, BrokenEarlyTeacherSectionsFailTheRead) {
    const Octets tlx = OctetsTlx15(ProfesseurTlx15{});
    const Octets vrt = OctetsVrt11(5, "Martin", false, 0);
    Octets longueurGeante;
    longueurGeante.U32(1);
    ChaineCourte(longueurGeante, 30, "Martin", 900);
    longueurGeante.Bloc(TBytes(tlx.B.begin() + 4 + 62, tlx.B.end()));
    Octets negatif;
    negatif.U32(100).I32(-5).U32(0x69547241).Bloc(vrt);
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"teacher of 15 cut short", PVQ_TLX, {15, 0, 0, 0}, Section({TBytes(tlx.B.begin(), tlx.B.end() - 1)}, false)},
        {"teachers of 15 beyond the articles", PVQ_TLX, {15, 0, 0, 0}, Section({tlx}, false, 0x7FFFFFFF)},
        {"marks teacher cut short", PVQ_VARENTA, {11, 0, 0, 0}, Section({TBytes(vrt.B.begin(), vrt.B.end() - 2)}, true)},
        {"marks teachers beyond the articles", PVQ_VARENTA, {11, 0, 0, 0}, Section({vrt}, true, 3)},
        {"a negative count of marks teachers", PVQ_VARENTA, {11, 0, 0, 0}, negatif},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, u"PROFESSEUR", k.Contenu), EExceptionNet);
    }
    // A length word above its short string's room: reported, the text cut, nothing read beyond.
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    EXPECT_NE(Arbre(LireSection(c, u"PROFESSEUR", Section({longueurGeante}, false)).get()), u"nil");
}

} // namespace
